// The page's two WebAssembly modules, the core of the calculation pages and
// the module of the web edition's own pages, and the one way the page's
// scripts call them: each exported function takes a request object and gives
// its answer object, crossing as one JSON text each way (web/crossing.h).
// The core's compile is begun by the page's head (its first script), before
// anything else is parsed; the pages' module is fetched here when needed.
export const modules = {
  core: { wasm: 'tolvana_core.wasm', head: 'tolvanaCompiling', global: 'tolvanaCore' },
  // (V8 compiles a module's functions when they are first called: the
  // engines' page rehearses a comparison of two blank engines once the
  // browser is idle, which runs through every page's computation.)
  pages: { wasm: 'tolvana_pages.wasm', global: 'tolvanaPages' },
};

// The compiled module of `url`; streamed where the host says application/wasm,
// else from its bytes.
export async function compile(url) {
  const response = await fetch(url).catch(() => { throw new Error(`${url} could not be loaded`); });
  if (!response.ok) throw new Error(`${url} could not be loaded (${response.status})`);
  if (/^application\/wasm\b/.test(response.headers.get('Content-Type') ?? '')) {
    return WebAssembly.compileStreaming(response);
  }
  return WebAssembly.compile(await response.arrayBuffer());
}

// An instance of `compiled` with one method per function tolvana_<name> of
// the module: name(request) -> answer. A refused request is thrown as an Error.
export async function connect(compiled) {
  const { exports } = await WebAssembly.instantiate(await compiled, {
    env: { emscripten_notify_memory_growth: () => {} }, // the views below are made anew at every call
    wasi_snapshot_preview1: { proc_exit: (code) => { throw new Error(`the core stopped (${code})`); } },
  });
  const { memory } = exports;
  exports._initialize();
  const encoder = new TextEncoder();
  const decoder = new TextDecoder();
  const call = (fn, request) => {
    const bytes = encoder.encode(JSON.stringify(request));
    new Uint8Array(memory.buffer, exports.tolvana_request(bytes.length), bytes.length).set(bytes);
    const at = fn(bytes.length);
    const heap = new Uint8Array(memory.buffer);
    const answer = decoder.decode(heap.subarray(at, heap.indexOf(0, at)));
    if (answer.startsWith('!')) throw new Error(answer.slice(1));
    return JSON.parse(answer);
  };
  const core = {};
  for (const [name, fn] of Object.entries(exports)) {
    if (name.startsWith('tolvana_') && name !== 'tolvana_request') core[name.slice(8)] = (request) => call(fn, request);
  }
  return core;
}

// A new instance of the module; the core's first from the compile the head
// began, if that has not failed (a second attempt starts afresh). Rejects
// when it cannot be loaded.
export async function instantiate(module) {
  if (typeof WebAssembly !== 'object') throw new Error('this browser runs no WebAssembly');
  const begun = module.head && window[module.head];
  if (begun) window[module.head] = null;
  return connect(begun ? begun.catch(() => compile(module.wasm)) : compile(module.wasm));
}
