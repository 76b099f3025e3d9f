// The engine being worked on: its quantities, each once by its key whatever
// page shows it (a field on two pages is one quantity, its value typed on one
// at once the other's), kept in the browser's store as they change (a short while after the last keystroke,
// and at once when the page is hidden or left), so that nothing typed is
// lost to a reload, a crashed tab or an update of the site.
//
// A page's module attaches its fields by its key (attach, below) and calls
// what it gets back whenever a field changes; this module fills the fields
// when an engine is opened and tells the panel with the event
// 'tolvana-engine-loaded'. It knows no page: only fields by name, choices by
// name and value, and the defaults the page was built with.
//
// Each tab has its own engine worked on; where two tabs work on the same
// one, every edit of either reaches the other at once (between_tabs.js) and
// is joined field by field, the newer edit of a field winning (merge.js),
// both there and in the store: a save joins what it writes with what is
// stored in one transaction, so no tab ever writes back an older copy. A
// field the other tab changed is filled in (the panel hears
// 'tolvana-engine-changed'), except the field the visitor is in: it takes
// the newer text when the visitor leaves it, unless the visitor has typed
// into it since, whose text is then the newer and goes to the other tab.
//
// An engine deleted in one tab stays deleted: the store refuses to write it
// again (store.js). A tab that was working on it hears of it at once, or
// learns it at its next save or when it is shown again; it saves nothing
// more of it and tells the panel (onGone), which opens another.
import { DELETED, openStore } from './store.js';
import { valuesOf as pageValues } from '../pages/form_fields.js';
import { edited, editedOver, merged, same, seen } from './merge.js';
import * as journal from './journal.js';
import { hearOthers, tellOthers } from './between_tabs.js';

const pages = new Map(); // page key -> { panel, fields, radios, held: the fields holding back a newer text }
const listeners = new Set();
const storedListeners = new Set();
const goneListeners = new Set();
let store = null;
let engine = null; // the current engine, as stored (with its id and stamps)
let loaded = false; // the engine's texts are in the fields: saving may begin
let dirty = false;
let timer = null;
let failed = null; // (kind) => void, for a store that refuses
const WAIT = 400; // ms after the last change
// Every change is also written at once to this tab's journal (journal.js),
// with the name and note being typed (`typed`, not yet taken).
let changes = 0;
let typed = {};
let heard = []; // engines other tabs sent before this one was started

function keepJournal() {
  if (engine && loaded) journal.write(engine, typed);
}

const valuesOf = ({ fields, radios }) => pageValues(fields, radios);

// The engine's quantities, and one of them (null: it has none). Every page
// reads the same ones; the page's key only says whose fields are filled.
const quantities = () => engine?.quantities ?? {};
function textOf(key, name) {
  const texts = quantities();
  return Object.hasOwn(texts, name) && typeof texts[name] === 'string' ? texts[name] : null;
}

// One quantity, one value: a page's fields (those named, or all) and its
// choices are at once the same-named fields and choices of every other page.
function spread(fromKey, names = null) {
  const from = pages.get(fromKey);
  if (!from) return;
  const values = valuesOf(from);
  const spreads = (name) => Object.hasOwn(values, name) && (!names || names.includes(name));
  for (const [key, page] of pages) {
    if (key === fromKey) continue;
    for (const field of page.fields) {
      if (spreads(field.name) && field.value !== values[field.name]) field.value = values[field.name];
    }
    for (const radio of page.radios) {
      if (spreads(radio.name)) radio.checked = radio.value === values[radio.name];
    }
  }
}

// The engine's texts into a page: a key it lacks is the field's default.
// 'start': only fields nothing has been typed into are filled (`skipped`:
// the texts the others would have had). 'heard': only what differs, and the
// field the visitor is in held back. `changed`: whether a field changed.
function fill(key, mode) {
  const page = pages.get(key);
  if (!page) return { skipped: new Map(), changed: false };
  if (mode !== 'heard') page.held.clear();
  const skipped = new Map();
  let changed = false;
  const want = (name, fallback) => textOf(key, name) ?? fallback;
  for (const field of page.fields) {
    const text = want(field.name, field.defaultValue);
    if (mode === 'start' && field.value !== field.defaultValue) {
      skipped.set(field.name, text);
      continue;
    }
    if (field.value === text) {
      page.held.delete(field);
    } else if (mode === 'heard' && field === document.activeElement) {
      page.held.add(field);
    } else {
      field.value = text;
      changed = true;
    }
  }
  const groups = new Set(page.radios.map((r) => r.name));
  for (const name of groups) {
    const group = page.radios.filter((r) => r.name === name);
    const chosen = group.find((r) => r.value === textOf(key, name));
    if (mode === 'start' && !group.every((r) => r.checked === r.defaultChecked)) {
      skipped.set(name, (chosen ?? group.find((r) => r.defaultChecked))?.value);
      continue;
    }
    for (const radio of group) {
      const checked = chosen ? radio === chosen : radio.defaultChecked;
      if (radio.checked !== checked) {
        radio.checked = checked;
        changed = true;
      }
    }
  }
  return { skipped, changed };
}

// The panel told: 'tolvana-engine-loaded' (another engine's texts are in its
// fields) or 'tolvana-engine-changed' (another tab's).
function told(key, what) {
  pages.get(key)?.panel.dispatchEvent(new CustomEvent(`tolvana-engine-${what}`));
}

function tell() {
  for (const listener of listeners) listener(engine);
}

// Every quantity now, over the engine's: the keys this build does not show
// kept as they were. The pages' fields agree (spread above); a field holding
// back a newer text counts with that text; `instead` (page key -> name ->
// text) puts texts in place of what the fields show.
function inputs(instead = new Map()) {
  const all = { ...quantities() };
  for (const [key, page] of pages) {
    Object.assign(all, valuesOf(page));
    for (const field of page.held) if (textOf(key, field.name) !== null) all[field.name] = textOf(key, field.name);
  }
  for (const texts of instead.values()) for (const [name, text] of texts) if (text !== undefined) all[name] = text;
  return all;
}

// The engine as the visitor changed it: stamped where it differs, journaled,
// sent to the other tabs and saved a moment later.
function change(next) {
  const after = edited(engine, next);
  if (after === engine) return false;
  engine = { ...after, changed: new Date().toISOString() };
  dirty = true;
  changes += 1;
  keepJournal();
  tellOthers({ engine });
  clearTimeout(timer);
  timer = setTimeout(() => save().catch(() => {}), WAIT);
  return true;
}

// An engine another tab or the store has: joined in, and what changed shown.
function absorb(record) {
  if (!engine || !record || record.id !== engine.id) return;
  seen(record);
  const next = merged(engine, record);
  if (same(next, engine)) return;
  engine = next;
  for (const key of pages.keys()) if (fill(key, 'heard').changed) told(key, 'changed');
  if (dirty) keepJournal();
  tell();
}

// The engine worked on was deleted in another tab: nothing more of it is
// saved or journaled, and the panel hears of it with this tab's copy (what
// was typed into it last included) to open another engine.
function deletedElsewhere() {
  if (!engine || !loaded) return;
  const copy = engine;
  loaded = false;
  dirty = false;
  clearTimeout(timer);
  timer = null;
  typed = {};
  journal.drop();
  for (const listener of goneListeners) listener({ name: copy.name, copy, moved: false });
}

// Asked of the store when another tab says it deleted an engine, when the
// tab is shown again (a tab that hears no others learns it here) and when
// the list is read without the engine worked on.
export async function checkDeleted() {
  const id = engine?.id;
  if (!store || !id || !loaded) return;
  if ((await store.deleted(id).catch(() => false)) && engine?.id === id) deletedElsewhere();
}

async function save() {
  clearTimeout(timer);
  timer = null;
  if (!loaded || !engine || !dirty) return;
  dirty = false;
  const saving = changes;
  const record = await put(engine);
  if (!loaded) return; // deleted in another tab
  absorb(record);
  tell();
  // Without a store the journal is all that keeps the engine across a reload.
  if (store && saving === changes && !Object.keys(typed).length) journal.drop();
}

// Joined with what is stored, in one transaction; what was stored comes
// back (null: nothing, the engine was deleted in another tab).
async function put(e) {
  if (!store) return null;
  try {
    const record = await store.update(e.id, (stored) => (stored ? merged(e, stored) : e));
    failed?.(null);
    if (record === DELETED) {
      if (e.id === engine?.id) deletedElsewhere();
      return null;
    }
    tellOthers({ stored: e.id, engine: record });
    return record;
  } catch (error) {
    failed?.(error.kind ?? 'off');
    throw error;
  }
}

function later() {
  if (loaded) change({ ...engine, quantities: inputs() });
}

// A page's module: its key, panel, text fields and radio buttons. Returns
// what the module calls after any change of its inputs: the change reaches
// the other pages at once, and the store a moment later.
export function attach(panel, key, fields, radios) {
  const held = new Set();
  pages.set(key, { panel, fields, radios, held });
  // Typed into: the visitor's own text is the newer. Left: the newer text.
  panel.addEventListener('input', (event) => { held.delete(event.target); });
  panel.addEventListener('focusout', (event) => {
    const field = event.target;
    if (!held.delete(field)) return;
    const text = textOf(key, field.name) ?? field.defaultValue;
    if (field.value === text) return;
    field.value = text;
    told(key, 'changed');
  });
  if (loaded && engine) {
    const { skipped } = fill(key, 'start');
    spread(key, [...skipped.keys()]);
    engine = { ...engine, quantities: inputs(new Map([[key, skipped]])) };
    later(); // what was typed before the page's script ran
    queueMicrotask(() => told(key, 'loaded')); // once the module listens
  }
  return () => {
    spread(key);
    later();
  };
}

export function onChange(listener) {
  listeners.add(listener);
}

// Another tab stored or deleted an engine (its id).
export function onStored(listener) {
  storedListeners.add(listener);
}

// The engine worked on was found deleted in another tab: `listener({name,
// copy, moved})` with this tab's copy of it (null: it had none left) and
// whether another engine is open already (at the start) or is to be opened.
export function onGone(listener) {
  goneListeners.add(listener);
}

hearOthers((message) => {
  if (message.engine && loaded) absorb(message.engine);
  else if (message.engine) heard.push(message.engine);
  if (message.deleted && message.deleted === engine?.id) checkDeleted();
  if (message.stored) for (const listener of storedListeners) listener(message.stored);
});

export function current() {
  return engine;
}

// The store, once it is open; null when the browser refuses one. An engine
// put through it is joined with the stored one as an edit of it (renamed
// from the list, a copy), and the other tabs hear of it; one deleted is not
// put (null), but by `restore`, the undo of its delete.
let shared = null;
export function theStore() {
  if (!store) return null;
  const putting = async (e, options) => {
    const record = await store.update(e.id, (stored) => (stored ? editedOver(stored, e) : e), options);
    if (record === DELETED) return null;
    tellOthers({ stored: e.id, engine: record });
    absorb(record);
    return record;
  };
  shared ??= {
    ...store,
    put: (e) => putting(e),
    restore: (e) => putting(e, { undo: true }),
    async remove(id, name) {
      await store.remove(id, name);
      tellOthers({ stored: id, deleted: id });
    },
  };
  return shared;
}

// Saved now: before another engine is opened, and as the page goes away.
export function flush() {
  return save().catch(() => {});
}
document.addEventListener('visibilitychange', () => {
  if (document.visibilityState === 'hidden') flush();
  else checkDeleted();
});
window.addEventListener('pagehide', () => { flush(); });

// Opens an engine: its texts into every page, it the one worked on in this
// tab. The engine before is saved first; the new one is stored (it may be
// new), joined with what another tab may have typed into it since it was
// listed.
export async function open(next) {
  await flush();
  const stored = store ? await store.get(next.id).catch(() => null) : null;
  engine = stored ? merged(next, stored) : next;
  seen(engine);
  typed = {};
  for (const key of pages.keys()) fill(key, 'open');
  for (const key of pages.keys()) told(key, 'loaded');
  loaded = true;
  engine = { ...engine, quantities: inputs() };
  journal.setTabCurrent(engine.id);
  tell();
  const record = await put(engine);
  if (!loaded) return; // deleted in another tab since it was listed
  absorb(record);
  await store?.setCurrent(engine.id).catch(() => {});
}

// The name and the note, changed by the visitor (checked by the caller).
export function describe({ name, note }) {
  if (!engine) return;
  if (change({ ...engine, name: name ?? engine.name, note: note ?? engine.note })) tell();
}

// The name and note as they are being typed, before they are checked and
// taken ({} once they are): journaled at once, given back by typed() after a
// reload of this tab.
export function typing(texts) {
  typed = { ...texts };
  changes += 1;
  keepJournal();
}
export function typedBack() {
  return { ...typed };
}

export function newId() {
  return crypto.randomUUID ? crypto.randomUUID() : `${Date.now()}-${Math.random().toString(36).slice(2)}`;
}

const byChanged = (a, b) => String(b.changed).localeCompare(String(a.changed));

// The store opened and the engine this tab worked on (or, in a new tab, the
// one last opened) put back into the fields, with every journal's edits
// joined in first; on the first visit after engines came, the inputs the
// pages kept before (`migrate` gives them as the first engine, or null)
// become the first. `onFailure(kind)` hears of a store that refuses
// ('full', 'off') and of one that works again (null).
// An engine a build before quantities kept, each page's inputs apart
// ({pages}): read again by the core (`upgrade`, null without one). Its
// stamps were of the pages' fields: none of them stands for a quantity.
async function upgraded(e, upgrade) {
  if (!e || e.quantities || !e.pages) return e;
  const up = await upgrade(e);
  return up ? { ...up, id: e.id, stamps: {} } : e;
}

export async function start({ pageKeys, blank, migrate, upgrade, onFailure }) {
  failed = onFailure;
  await journal.claimed;
  try {
    store = await openStore();
  } catch (error) {
    onFailure(error.kind ?? 'off');
  }
  let all = [];
  let lastOpened = null;
  let deletions = new Map();
  if (store) {
    try {
      [all, lastOpened, deletions] = await Promise.all([store.list(), store.currentId(), store.deletions()]);
    } catch (error) {
      onFailure(error.kind ?? 'off');
    }
  }
  all = await Promise.all(all.map(async (e) => {
    const up = await upgraded(e, upgrade);
    if (up !== e) await store.put(up).catch(() => {});
    return up;
  }));
  // Typed after the store last took it: a journal's edits are the newer;
  // but a journal of an engine deleted since is let go with it.
  const journals = await Promise.all(journal.all().map(async (k) => ({ ...k, engine: await upgraded(k.engine, upgrade) })));
  const kept = journals.filter((k) => !deletions.has(k.engine.id));
  for (const entry of journals) if (deletions.has(entry.engine.id)) journal.dropIfUnchanged(entry);
  // The engine this tab worked on, deleted in another while it was away.
  const lost = deletions.get(journal.tabCurrent());
  const lostCopy = journals.find((k) => k.own && k.engine.id === lost?.id)?.engine ?? null;
  const engines = new Map(all.map((e) => [e.id, e]));
  const toStore = new Set();
  for (const { engine: written, stamped } of kept) {
    seen(written);
    const stored = engines.get(written.id);
    const next = !stored ? written : stamped ? merged(stored, written) : editedOver(stored, written);
    if (!stored || !same(next, stored)) {
      engines.set(written.id, next);
      toStore.add(written.id);
    }
  }
  const chosen = [journal.tabCurrent(), lastOpened].find((id) => id && engines.has(id));
  engine = engines.get(chosen) ?? [...engines.values()].sort(byChanged)[0];
  if (!engine) {
    engine = (await migrate()) ?? blank();
    engine.id = newId();
    toStore.add(engine.id);
    engines.set(engine.id, engine);
  }
  seen(engine);
  typed = kept.find((k) => k.own && k.engine.id === engine.id)?.typed ?? {};
  // Every field filled but those typed into before this ran: their texts
  // are edits of the engine.
  // Not read again (the core did not load): shown, never saved over.
  const readable = Boolean(engine.quantities) || !engine.pages;
  const skipped = new Map(pageKeys.map((key) => [key, fill(key, 'start').skipped]));
  for (const [key, names] of skipped) spread(key, [...names.keys()]);
  for (const key of pageKeys) told(key, 'loaded');
  if (!readable) {
    tell();
    return engine;
  }
  loaded = true;
  engine = { ...engine, quantities: inputs(skipped) };
  if (change({ ...engine, quantities: inputs() })) toStore.add(engine.id);
  engines.set(engine.id, engine);
  tell();
  let stored = Boolean(store);
  for (const id of toStore) {
    try {
      const record = await put(id === engine.id ? engine : engines.get(id));
      if (id === engine.id) absorb(record);
    } catch {
      stored = false;
    }
  }
  // What the journals held is in the store now (unless a tab wrote again),
  // but for a name or note another tab is still typing.
  const typing = (entry) => !entry.own && Object.keys(entry.typed).length > 0;
  if (stored) for (const entry of kept) if (!typing(entry)) journal.dropIfUnchanged(entry);
  if (Object.keys(typed).length) keepJournal();
  const arrived = heard;
  heard = [];
  for (const record of arrived) absorb(record);
  journal.setTabCurrent(engine.id);
  // A new tab starts with the engine last opened in any tab: a reload does not change which.
  if (!engines.has(lastOpened)) await store?.setCurrent(engine.id).catch(() => {});
  if (lost) {
    for (const listener of goneListeners) listener({ name: lostCopy?.name ?? lost.name, copy: lostCopy, moved: true });
  }
  return engine;
}
