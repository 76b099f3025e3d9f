// What a tab keeps for itself in the browser's synchronous storage, so that
// nothing is lost to a reload, a crashed tab or an update of the site in the
// moment before the store has taken it:
// - its journal, in localStorage under a key of its own: the engine as this
//   tab has it now, with the name and note still being typed, written at
//   every change and dropped once the store holds it. Read back at the start
//   by every tab (a journal's edits carry their stamps, so joining one into
//   the stored engine is always safe, whichever tab wrote it; one of an
//   engine deleted since is let go);
// - in sessionStorage, which is the tab's own and outlives its reloads: the
//   tab's id and the engine it works on, so that opening another engine in
//   one tab does not take the other tab with it.
export const PREFIX = 'tolvana.engine-journal'; // the key of a build before tabs had their own: this alone

function session(key, make) {
  try {
    let value = window.sessionStorage.getItem(key);
    if (value === null && make) {
      value = make();
      window.sessionStorage.setItem(key, value);
    }
    return value;
  } catch {
    return make ? make() : null;
  }
}

const randomId = () => (crypto.randomUUID ? crypto.randomUUID() : `${Date.now()}-${Math.random().toString(36).slice(2)}`);
let own = `${PREFIX}.${session('tolvana.tab', randomId)}`;

// A duplicated tab starts with a copy of its original's sessionStorage, the
// tab's id with it, and the two would write one journal (each dropping what
// the other has not saved yet). The tab holding the id's lock keeps it; the
// other takes a new one. Settled before the first journal is read or written.
export const claimed = claim();

async function claim() {
  const locks = globalThis.navigator?.locks;
  if (!locks) return;
  const held = (name) => new Promise((resolve) => {
    locks.request(name, { ifAvailable: true }, (lock) => {
      resolve(Boolean(lock));
      return lock ? new Promise(() => {}) : undefined; // held while the tab lives
    }).catch(() => resolve(true));
  });
  if (await held(own)) return;
  const id = randomId();
  try {
    window.sessionStorage.setItem('tolvana.tab', id);
  } catch {
    // this page's own id, then, until it is closed
  }
  own = `${PREFIX}.${id}`;
  await held(own);
}

// The engine worked on in this tab, across its reloads; null in a new tab.
export function tabCurrent() {
  return session('tolvana.current');
}
export function setTabCurrent(id) {
  try {
    window.sessionStorage.setItem('tolvana.current', id);
  } catch {
    // a new tab's choice, then: the engine last opened anywhere
  }
}

// `typed`: {name, note} typed and not yet taken (checked by the core).
export function write(engine, typed) {
  try {
    window.localStorage.setItem(own, JSON.stringify({ engine, typed }));
  } catch {
    // the store's own saving still runs
  }
}

export function drop() {
  try {
    window.localStorage.removeItem(own);
  } catch {
    // read again at the next start, and found already in the store
  }
}

// A journal's text as an entry: {engine, typed, stamped}; null if it is none.
// A journal of the build before is the engine alone, without stamps.
export function entryOf(text) {
  try {
    const kept = JSON.parse(text ?? 'null');
    const engine = kept?.engine ?? kept;
    if (!engine || typeof engine !== 'object' || typeof engine.id !== 'string') return null;
    return { engine, typed: kept.engine ? kept.typed ?? {} : {}, stamped: Boolean(kept.engine) };
  } catch {
    return null;
  }
}

// Every journal kept, each with its key and text; this tab's own marked.
export function all() {
  const found = [];
  try {
    for (let i = 0; i < window.localStorage.length; i += 1) {
      const key = window.localStorage.key(i);
      if (key !== PREFIX && !key.startsWith(`${PREFIX}.`)) continue;
      const text = window.localStorage.getItem(key);
      const entry = entryOf(text);
      if (entry) found.push({ ...entry, key, text, own: key === own });
    }
  } catch {
    // no journal can be read: the store's engines are all there is
  }
  return found;
}

// A journal the store now holds, dropped unless its tab wrote it again since.
export function dropIfUnchanged({ key, text }) {
  try {
    if (window.localStorage.getItem(key) === text) window.localStorage.removeItem(key);
  } catch {
    // read again next time, and found in the store
  }
}
