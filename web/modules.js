// The page's two WebAssembly modules, each an Emscripten loader script (a
// factory) and its WebAssembly: the core of the calculation pages and the
// module of the web edition's own pages. The page's head also runs this
// module by itself, as soon as it has arrived, so the core is fetched,
// compiled and instantiated while the rest of the page is still parsed;
// app.js imports it and takes over from there.
export const modules = {
  core: { script: 'tolvana_core.js', factory: 'TolvanaCore', global: 'tolvanaCore' },
  pages: { script: 'tolvana_pages.js', factory: 'TolvanaPages', global: 'tolvanaPages' },
};

function loadScript(src) {
  return new Promise((resolve, reject) => {
    const script = document.createElement('script');
    script.src = src;
    script.onload = resolve;
    script.onerror = () => {
      script.remove();
      reject(new Error(`${src} could not be loaded`));
    };
    document.head.append(script);
  });
}

// A new instance of the module; rejects when it cannot be loaded.
export async function instantiate({ script, factory }) {
  if (typeof WebAssembly !== 'object') throw new Error('this browser runs no WebAssembly');
  if (typeof window[factory] !== 'function') await loadScript(script);
  return window[factory]();
}

// The core's first attempt, begun at once; app.js says how it ends.
modules.core.started = instantiate(modules.core);
modules.core.started.catch(() => {});
