// The browser's store of engines: one IndexedDB database, "tolvana", with
// the engines by id and, apart, which one is being worked on and which were
// deleted. A deletion is kept (its id and when, "deleted:<id>" beside
// "current"), so that no tab that still holds a copy of the engine, in its
// fields, its journal or its list, writes it back: every write of an engine
// is refused in the transaction that would make it when its id was deleted,
// unless it is the undo of that delete, and an engine of a build before
// that wrote one back anyway is not listed. Every failure
// comes out as a StoreError whose kind says why, so the page can say it:
// 'full' (the quota) or 'off' (no IndexedDB, a private window that refuses
// it, a store the browser has blocked or lost).
const NAME = 'tolvana';
const VERSION = 1;
const ENGINES = 'motoren';
const STATE = 'staat';

export class StoreError extends Error {
  constructor(kind, cause) {
    super(`${kind}: ${cause && cause.name ? cause.name : cause}`);
    this.kind = kind;
  }
}

function kindOf(error) {
  return error && error.name === 'QuotaExceededError' ? 'full' : 'off';
}

function request(make) {
  return new Promise((resolve, reject) => {
    let r;
    try {
      r = make();
    } catch (error) {
      reject(new StoreError(kindOf(error), error));
      return;
    }
    r.onsuccess = () => resolve(r.result);
    r.onerror = () => reject(new StoreError(kindOf(r.error), r.error));
  });
}

// A write is done when its transaction is: a quota is often only refused there.
function written(database, stores, change) {
  return new Promise((resolve, reject) => {
    let transaction;
    try {
      transaction = database.transaction(stores, 'readwrite');
      change(typeof stores === 'string' ? transaction.objectStore(stores) : transaction);
    } catch (error) {
      reject(new StoreError(kindOf(error), error));
      return;
    }
    transaction.oncomplete = () => resolve();
    transaction.onerror = () => reject(new StoreError(kindOf(transaction.error), transaction.error));
    transaction.onabort = () => reject(new StoreError(kindOf(transaction.error), transaction.error));
  });
}

// What update() resolves with when the engine's id was deleted: nothing was written.
export const DELETED = Symbol('deleted');
const deletion = (id) => `deleted:${id}`;
const deletions = () => IDBKeyRange.bound('deleted:', 'deleted:\uffff');

export async function openStore() {
  if (typeof indexedDB === 'undefined' || !indexedDB) throw new StoreError('off', 'no IndexedDB');
  const database = await request(() => {
    const opening = indexedDB.open(NAME, VERSION);
    opening.onupgradeneeded = () => {
      const db = opening.result;
      if (!db.objectStoreNames.contains(ENGINES)) db.createObjectStore(ENGINES, { keyPath: 'id' });
      if (!db.objectStoreNames.contains(STATE)) db.createObjectStore(STATE, { keyPath: 'key' });
    };
    return opening;
  });
  // A newer build's page asking for a newer database: this one steps aside.
  database.onversionchange = () => database.close();
  const read = (store, work) => request(() => work(database.transaction(store).objectStore(store)));
  // The ids deleted, from one transaction with what is read beside them.
  const deletedIn = (transaction) => request(() => transaction.objectStore(STATE).getAllKeys(deletions()))
    .then((keys) => new Set(keys.map((key) => key.slice(deletion('').length))));
  return {
    async list() {
      const transaction = database.transaction([ENGINES, STATE]);
      const [all, deleted] = await Promise.all([
        request(() => transaction.objectStore(ENGINES).getAll()), deletedIn(transaction)]);
      return all.filter((e) => !deleted.has(e.id));
    },
    async get(id) {
      const transaction = database.transaction([ENGINES, STATE]);
      const [engine, gone] = await Promise.all([request(() => transaction.objectStore(ENGINES).get(id)),
        request(() => transaction.objectStore(STATE).get(deletion(id)))]);
      return gone ? undefined : engine;
    },
    // Whether the engine `id` was deleted (and not put back since).
    deleted: (id) => read(STATE, (s) => s.get(deletion(id))).then(Boolean),
    // Every deletion kept, by id: {id, name, deleted (the time)}.
    deletions: () => read(STATE, (s) => s.getAll(deletions())).then((all) => new Map(all.map((d) => [d.id, d]))),
    put: (engine) => written(database, [ENGINES, STATE], (t) => {
      const gone = t.objectStore(STATE).get(deletion(engine.id));
      gone.onsuccess = () => {
        if (!gone.result) t.objectStore(ENGINES).put(engine);
      };
    }),
    // The engine as stored (undefined if it is not) given to `change`, and
    // what it returns put in its place, in one transaction: no other tab
    // writes in between. Resolves with what was put (null: nothing), or
    // DELETED when the id was deleted: `change` is not asked. `undo`: the
    // undo of that delete, which writes it back and forgets the deletion.
    update(id, change, { undo = false } = {}) {
      let put = null;
      let refused = null; // a put refused at once (a full quota may be), which ends the transaction
      return written(database, [ENGINES, STATE], (t) => {
        const [engines, state] = [t.objectStore(ENGINES), t.objectStore(STATE)];
        const gone = state.get(deletion(id));
        gone.onsuccess = () => {
          if (gone.result && !undo) {
            put = DELETED;
            return;
          }
          if (gone.result) state.delete(deletion(id));
          const reading = engines.get(id);
          reading.onsuccess = () => {
            // An engine an older build wrote back after the delete is not the one put back.
            put = change(gone.result ? undefined : reading.result) ?? null;
            try {
              if (put) engines.put(put);
            } catch (error) {
              refused = error;
              t.abort();
            }
          };
        };
      }).then(() => put, (error) => {
        throw refused ? new StoreError(kindOf(refused), refused) : error;
      });
    },
    // The engine gone and its deletion kept, with its name, in one transaction.
    remove: (id, name = '') => written(database, [ENGINES, STATE], (t) => {
      t.objectStore(ENGINES).delete(id);
      t.objectStore(STATE).put({ key: deletion(id), id, name, deleted: new Date().toISOString() });
    }),
    currentId: () => read(STATE, (s) => s.get('current')).then((state) => state?.id ?? null),
    setCurrent: (id) => written(database, STATE, (s) => s.put({ key: 'current', id })),
  };
}
