// The tab "Motoren": the engine being worked on (name, note, new, duplicate,
// download, share, open a file), the list "Mijn motoren" (open, rename,
// duplicate, delete with one undo), an engine offered by a link, a file
// dropped anywhere on the page, and two engines compared. What is an engine
// and what is wrong with one the core says (readEngine); the comparison is
// the core's (comparePages). Every word is the table's, from the panel's
// hidden words; a name and a note are only ever text.
import * as current from '../engines/current.js';
import {
  documentOf, download, fileText, linkFragment, linkOf, textOfFragment, withoutFragment,
} from '../engines/document.js';
import { showComparison } from '../engines/compare_view.js';
import { failureTitle } from '../boxes.js';

export default function enginesPage(panel, page) {
  const root = panel.querySelector('#engines');
  const words = {};
  for (const span of root.querySelectorAll('#engines-words [data-word]')) words[span.dataset.word] = span.textContent;
  // A word with its {placeholders} filled with texts (never read as markup).
  const say = (key, parts = {}) => words[key].replace(/\{(\w+)\}/g, (all, name) => (Object.hasOwn(parts, name) ? parts[name] : all));
  const maxBytes = Number(root.dataset.maxBytes);
  const pageKeys = root.dataset.pages.split(' ').filter(Boolean);
  const nameField = root.querySelector('#engine-name');
  const noteField = root.querySelector('#engine-note');
  const changed = root.querySelector('#engine-changed');
  const status = root.querySelector('#engines-status');
  const listPlace = root.querySelector('.engines-list');
  const undoPlace = root.querySelector('.engines-undo');
  const sharePart = root.querySelector('.engines-share');
  const linkField = root.querySelector('#engine-link');
  const fileInput = root.querySelector('#engine-file');
  const storage = document.getElementById('engines-storage');
  const offer = document.getElementById('engines-offer');
  const drop = document.getElementById('engines-drop');
  const dateText = new Intl.DateTimeFormat(document.documentElement.lang || 'nl', { dateStyle: 'medium', timeStyle: 'short' });
  const dated = (iso) => {
    const date = new Date(iso);
    return Number.isNaN(date.getTime()) ? iso : dateText.format(date);
  };
  const tell = (text) => {
    status.textContent = text;
  };

  // --- The core: every document it reads, strictly from outside, leniently from the store.
  async function readDocument(text, kept) {
    const core = await page.core();
    if (!core) return null; // the page says the core failed to load
    return JSON.parse(core.readEngine(text, page.separator(), new Date().toISOString(), kept));
  }
  const refusedBox = (answer, wordKey) => page.showBox({
    title: answer.title, titleLang: answer.titleLang, message: say(wordKey, { message: answer.message }), messageLang: answer.messageLang,
  });
  // What no core answer says (a file that cannot be read, a link cut short).
  const problemBox = (problem) => refusedBox({ title: failureTitle, message: say(problem), messageLang: 'nl' }, 'notOpened');

  // --- The store's failures: said above the tabs, on every page.
  function onFailure(kind) {
    if (!kind) {
      storage.hidden = true;
      storage.textContent = '';
      return;
    }
    const text = say(kind === 'full' ? 'storageFull' : 'storageOff');
    if (storage.textContent !== text) storage.textContent = text;
    storage.hidden = false;
  }

  // --- The list ----------------------------------------------------------
  async function all() {
    const store = current.theStore();
    const here = current.current();
    let listed = [];
    if (store) listed = await store.list().catch(() => []);
    if (here && !listed.some((e) => e.id === here.id)) listed.push(here);
    return listed.map((e) => (here && e.id === here.id ? here : e))
      .sort((a, b) => b.changed.localeCompare(a.changed) || a.name.localeCompare(b.name));
  }

  // "Openen", named with its engine for a screen reader: "Openen: Zündapp".
  function itemButton(action, caption, name) {
    const button = document.createElement('button');
    button.type = 'button';
    button.className = 'button secondary';
    button.dataset.do = action;
    button.textContent = caption;
    button.setAttribute('aria-label', say('itemAction', { action: caption, name }));
    return button;
  }

  function item(engine, isCurrent) {
    const li = document.createElement('li');
    li.className = `engines-item${isCurrent ? ' engines-item-current' : ''}`;
    li.dataset.id = engine.id;
    const text = document.createElement('div');
    text.className = 'engines-item-text';
    const name = document.createElement('span');
    name.className = 'engines-item-name';
    name.textContent = engine.name;
    text.append(name);
    if (isCurrent) {
      const mark = document.createElement('span');
      mark.className = 'engines-item-mark';
      mark.textContent = say('current');
      text.append(' ', mark);
    }
    const date = document.createElement('time');
    date.className = 'engines-item-date';
    date.dateTime = engine.changed;
    date.textContent = dated(engine.changed);
    text.append(date);
    const buttons = document.createElement('div');
    buttons.className = 'engines-item-buttons';
    if (!isCurrent) buttons.append(itemButton('open', say('open'), engine.name));
    buttons.append(itemButton('rename', say('rename'), engine.name), itemButton('duplicate', say('duplicate'), engine.name));
    if (!isCurrent) buttons.append(itemButton('delete', say('delete'), engine.name));
    li.append(text, buttons);
    return li;
  }

  const selects = [root.querySelector('#compare-a'), root.querySelector('#compare-b')];
  let comparedCurrent = null;
  async function showList() {
    const engines = await all();
    const here = current.current();
    const focused = document.activeElement?.closest?.('.engines-item');
    const focus = focused && { id: focused.dataset.id, action: document.activeElement.dataset.do };
    listPlace.replaceChildren(...engines.map((e) => item(e, here && e.id === here.id)));
    if (focus) listPlace.querySelector(`[data-id="${CSS.escape(focus.id)}"] [data-do="${focus.action}"]`)?.focus();
    // The comparison's choices: A follows the engine worked on, B the last
    // other one changed, until the visitor picks.
    const chosen = selects.map((s) => s.value);
    const moved = here?.id !== comparedCurrent;
    comparedCurrent = here?.id;
    const valid = (id) => engines.some((e) => e.id === id);
    const other = engines.find((e) => e.id !== here?.id)?.id ?? here?.id ?? '';
    const values = [
      moved || !valid(chosen[0]) ? here?.id ?? '' : chosen[0],
      !valid(chosen[1]) || (moved && chosen[1] === here?.id) ? other : chosen[1],
    ];
    selects.forEach((select, i) => {
      select.replaceChildren(...engines.map((e) => {
        const option = document.createElement('option');
        option.value = e.id;
        option.textContent = here && e.id === here.id ? `${e.name} (${say('current')})` : e.name;
        return option;
      }));
      select.value = values[i];
    });
  }
  let listTimer = null;
  const showListSoon = () => {
    clearTimeout(listTimer);
    listTimer = setTimeout(() => showList().catch(() => {}), 150);
  };

  // --- The engine being worked on: its name and note -----------------------
  // The fields show the engine's name and note, except while the visitor's
  // own text in them is still to be taken (or was refused).
  let editing = false;
  function showCurrent(engine) {
    const mine = (field) => editing || document.activeElement === field || field.hasAttribute('aria-invalid');
    if (!mine(nameField)) nameField.value = engine.name;
    if (!mine(noteField)) noteField.value = engine.note;
    changed.dateTime = engine.changed;
    changed.textContent = dated(engine.changed);
    showListSoon();
  }
  current.onChange(showCurrent);

  function markField(field, message) {
    const error = root.querySelector(`#${field.id}-error`);
    if (message) {
      field.setAttribute('aria-invalid', 'true');
      error.textContent = message;
      error.hidden = false;
      field.setAttribute('aria-describedby', `help-${field.id} ${error.id}`);
    } else {
      field.removeAttribute('aria-invalid');
      error.hidden = true;
      error.textContent = '';
      field.setAttribute('aria-describedby', `help-${field.id}`);
    }
  }

  // A name or note is taken once the core finds nothing wrong with it; until
  // then the engine keeps the last one that was.
  let describeTimer = null;
  async function describe() {
    const engine = current.current();
    if (!engine) return;
    // Each checked beside the other's last good text, so each is told its own fault.
    const check = (name, note) => readDocument(JSON.stringify({ ...documentOf(engine), name, note, pages: {} }), true);
    const [named, noted] = await Promise.all([check(nameField.value, engine.note), check(engine.name, noteField.value)]);
    if (!named || !noted) return;
    markField(nameField, named.outcome === 'read' ? '' : named.message);
    markField(noteField, noted.outcome === 'read' ? '' : noted.message);
    const name = named.outcome === 'read' ? named.engine.name : undefined;
    const note = noted.outcome === 'read' ? noted.engine.note : undefined;
    if ((name !== undefined && name !== engine.name) || (note !== undefined && note !== engine.note)) {
      current.describe({ name, note });
    }
  }
  // A name or note typed a moment ago belongs to the engine before anything
  // is done with it.
  async function settle() {
    if (describeTimer === null) return;
    clearTimeout(describeTimer);
    describeTimer = null;
    try {
      await describe();
    } finally {
      editing = describeTimer !== null;
    }
  }
  for (const field of [nameField, noteField]) {
    field.addEventListener('input', () => {
      editing = true;
      clearTimeout(describeTimer);
      describeTimer = setTimeout(() => settle().catch(() => {}), 300);
    });
    field.addEventListener('change', () => {
      settle().catch(() => {});
    });
  }

  // --- Engines made, opened, added ------------------------------------------
  const blank = (name) => ({
    format: Number(root.dataset.format), program: root.dataset.program, name, note: '',
    changed: new Date().toISOString(), pages: {},
  });

  async function openEngine(engine, wordKey) {
    // Its name and note come into the fields with it (showCurrent), and the
    // visitor may type into them at once.
    markField(nameField, '');
    markField(noteField, '');
    editing = false;
    await current.open(engine);
    sharePart.hidden = true;
    await showList();
    tell(say(wordKey, { name: engine.name }));
  }

  // A copy's name: the name and the table's ending, within the name's length.
  function copyName(name) {
    const ending = [...say('copyName', { name: '' })].length;
    return say('copyName', { name: [...name].slice(0, Math.max(1, nameField.maxLength - ending)).join('').trim() });
  }

  async function duplicate(engine, open) {
    await current.flush();
    const copy = {
      ...structuredClone(documentOf(engine)), program: root.dataset.program, name: copyName(engine.name),
      changed: new Date().toISOString(), id: current.newId(),
    };
    if (open) {
      await openEngine(copy, 'opened');
      return;
    }
    try {
      await current.theStore()?.put(copy);
    } catch (error) {
      onFailure(error.kind);
    }
    await showList();
    tell(say('duplicated', { name: copy.name }));
  }

  // What came from outside (a file, a link), read whole by the core: added
  // to the list and opened; until then nothing of the current engine changes.
  async function adopt(engine) {
    await openEngine({ ...engine, id: current.newId() }, 'added');
  }

  async function openFile(file) {
    let text;
    try {
      text = await fileText(file, maxBytes);
    } catch (problem) {
      await problemBox(problem.kind ?? 'fileUnreadable');
      return;
    }
    const answer = await readDocument(text, false);
    if (!answer) return;
    if (answer.outcome !== 'read') {
      await refusedBox(answer, 'notOpened');
      return;
    }
    await adopt(answer.engine);
  }

  // The current engine as the core reads it from a file: a half-typed number
  // is said before it leaves the page, not when someone opens it.
  async function checked(wordKey) {
    await current.flush();
    const answer = await readDocument(JSON.stringify(documentOf(current.current())), false);
    if (!answer) return null;
    if (answer.outcome !== 'read') {
      await refusedBox(answer, wordKey);
      return null;
    }
    return answer.engine;
  }

  const actions = {
    async new() {
      await current.flush();
      await openEngine({ ...blank(say('newName')), id: current.newId() }, 'created');
    },
    duplicate: () => duplicate(current.current(), true),
    async download() {
      const engine = await checked('notDownloaded');
      if (engine) tell(say('downloaded', { name: engine.name, file: download(engine) }));
    },
    async share() {
      const engine = await checked('notShared');
      if (!engine) return;
      const link = await linkOf(engine);
      window.history.replaceState(window.history.state, '', link);
      linkField.value = link;
      sharePart.hidden = false;
      tell(say('linkReady'));
    },
    async copy() {
      try {
        await navigator.clipboard.writeText(linkField.value);
        tell(say('copied'));
      } catch {
        linkField.focus();
        linkField.select();
        tell(say('copyFailed'));
      }
    },
    'open-file': () => fileInput.click(),
    compare: () => compare(),
  };
  root.addEventListener('click', (event) => {
    const button = event.target.closest('button[data-action]');
    if (button && actions[button.dataset.action]) {
      settle().then(() => actions[button.dataset.action]()).catch((error) => tell(String(error)));
    }
  });
  fileInput.addEventListener('change', () => {
    const [file] = fileInput.files;
    fileInput.value = '';
    if (file) openFile(file);
  });

  // --- A listed engine: open, rename, duplicate, delete (asked; undone once)
  const deleteBox = root.querySelector('#engine-delete');
  const renameBox = root.querySelector('#engine-rename');
  const renameField = renameBox.querySelector('input');
  const renameError = renameBox.querySelector('#engine-rename-error');
  let deleted = null;

  function ask(dialog, onYes) {
    const buttons = dialog.querySelectorAll('button[value]');
    const closed = new Promise((resolve) => {
      const done = (value) => {
        for (const b of buttons) b.onclick = null;
        dialog.onclose = null;
        resolve(value);
      };
      for (const b of buttons) {
        b.onclick = async () => {
          if (b.value === 'yes' && onYes && !(await onYes())) return; // stays open: it says why
          dialog.close();
          done(b.value);
        };
      }
      dialog.onclose = () => done('no');
    });
    dialog.showModal();
    return closed;
  }

  function showUndo(engine) {
    const text = document.createElement('span');
    text.textContent = say('deleted', { name: engine.name });
    const undo = document.createElement('button');
    undo.type = 'button';
    undo.className = 'button secondary';
    undo.textContent = say('undo');
    undo.addEventListener('click', async () => {
      if (deleted !== engine) return;
      deleted = null;
      undoPlace.replaceChildren();
      try {
        await current.theStore()?.put(engine);
      } catch (error) {
        onFailure(error.kind);
      }
      await showList();
      tell(say('restored', { name: engine.name }));
    });
    undoPlace.replaceChildren(text, ' ', undo);
  }

  const itemActions = {
    async open(engine) {
      await openEngine(engine, 'opened');
    },
    async rename(engine, button) {
      renameField.value = engine.name;
      renameError.hidden = true;
      renameField.removeAttribute('aria-invalid');
      const answer = await ask(renameBox, async () => {
        const read = await readDocument(JSON.stringify({ ...documentOf(engine), name: renameField.value, pages: {} }), true);
        if (!read) return false;
        if (read.outcome !== 'read') {
          renameError.textContent = read.message;
          renameError.hidden = false;
          renameField.setAttribute('aria-invalid', 'true');
          renameField.setAttribute('aria-describedby', renameError.id);
          renameField.focus();
          return false;
        }
        const name = read.engine.name;
        if (engine.id === current.current()?.id) {
          current.describe({ name });
          nameField.value = name;
        } else {
          try {
            await current.theStore()?.put({ ...engine, name, changed: new Date().toISOString() });
          } catch (error) {
            onFailure(error.kind);
          }
        }
        return true;
      });
      await showList();
      if (answer !== 'yes') button.focus();
    },
    duplicate: (engine) => duplicate(engine, false),
    async delete(engine) {
      root.querySelector('#engine-delete-text').textContent = say('deleteQuestion', { name: engine.name });
      if ((await ask(deleteBox)) !== 'yes') return;
      try {
        await current.theStore()?.remove(engine.id);
      } catch (error) {
        onFailure(error.kind);
        return;
      }
      deleted = engine;
      showUndo(engine);
      await showList();
      undoPlace.querySelector('button').focus();
    },
  };
  listPlace.addEventListener('click', async (event) => {
    const button = event.target.closest('button[data-do]');
    if (!button) return;
    await settle();
    const id = button.closest('.engines-item').dataset.id;
    const engine = (await all()).find((e) => e.id === id);
    if (engine) await itemActions[button.dataset.do](engine, button);
  });

  // --- Comparing two engines -------------------------------------------------
  const comparePlace = root.querySelector('.compare-answer');
  const drawers = {};
  const drawer = (module) => {
    drawers[module] ??= import(`../pictures/${module}.js`).then((m) => m.default);
    return drawers[module];
  };
  async function compare() {
    await current.flush();
    const engines = await all();
    const [a, b] = selects.map((s) => engines.find((e) => e.id === s.value));
    if (!a || !b) return;
    const core = await page.core();
    if (!core) return;
    const answer = JSON.parse(core.comparePages(JSON.stringify(a.pages ?? {}), JSON.stringify(b.pages ?? {}), page.separator()));
    await showComparison(comparePlace, answer, [a.name, b.name], say, drawer);
    page.announce([{ text: `${root.querySelector('#engines-compare-title').textContent}: ${a.name}, ${b.name}` }]);
  }

  // --- A file dropped anywhere on the page -------------------------------------
  const carriesFiles = (event) => [...(event.dataTransfer?.types ?? [])].includes('Files');
  drop.querySelector('p').textContent = say('dropHere');
  document.addEventListener('dragover', (event) => {
    if (!carriesFiles(event)) return;
    event.preventDefault();
    event.dataTransfer.dropEffect = 'copy';
    drop.hidden = false;
  });
  document.addEventListener('dragleave', (event) => {
    if (!event.relatedTarget) drop.hidden = true;
  });
  document.addEventListener('drop', (event) => {
    if (!carriesFiles(event)) return;
    event.preventDefault();
    drop.hidden = true;
    const [file] = event.dataTransfer.files;
    if (file) openFile(file);
  });

  // --- An engine a link brings: offered, never taken unasked ------------------
  // The same texts by the same names, whatever their order.
  const sorted = (pages) => JSON.stringify(Object.keys(pages ?? {}).sort().map((key) => [key,
    Object.entries(pages[key] ?? {}).sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0))]));
  const samePages = (a, b) => sorted(a) === sorted(b);
  async function offerLink() {
    const fragment = linkFragment(window.location.hash);
    if (!fragment) return;
    let text;
    try {
      text = await textOfFragment(fragment, maxBytes);
    } catch (problem) {
      withoutFragment();
      await problemBox(problem.kind === 'tooLarge' ? 'tooLarge' : 'linkBroken');
      return;
    }
    const answer = await readDocument(text, false);
    if (!answer) return;
    if (answer.outcome !== 'read') {
      withoutFragment();
      await refusedBox(answer, 'notOpened');
      return;
    }
    // The visitor's own link, after Deel and a reload: nothing to offer.
    const here = current.current();
    if (here && answer.engine.name === here.name && samePages(answer.engine.pages, here.pages)) return;
    offer.querySelector('#engines-offer-text').textContent = say('linkOffer', { name: answer.engine.name });
    offer.hidden = false;
    const [yes, no] = offer.querySelectorAll('button');
    const decide = async (add) => {
      yes.onclick = null;
      no.onclick = null;
      offer.hidden = true;
      withoutFragment();
      if (add) await adopt(answer.engine);
    };
    yes.onclick = () => decide(true);
    no.onclick = () => decide(false);
    yes.focus();
    page.announce([{ text: offer.querySelector('#engines-offer-text').textContent }]);
  }
  window.addEventListener('hashchange', () => { offerLink().catch(() => {}); });

  // --- The start: the store, the inputs kept before, a link -------------------
  // The pages' inputs as the browser kept them before engines: as format 0,
  // which the core migrates (and the old time-area ids with it).
  const oldStores = (root.dataset.oldStores || '').split(' ').filter(Boolean).map((pair) => pair.split('='));
  const oldKeys = [...pageKeys.map((key) => [`tolvana.page.${key}`, key]), ...oldStores];
  function kept(key) {
    try {
      const value = JSON.parse(window.localStorage.getItem(key) || 'null');
      return value && typeof value === 'object' && !Array.isArray(value) ? value : null;
    } catch {
      return null;
    }
  }
  let migrated = false;
  async function migrate() {
    const pages = {};
    // The pages' own stores written last win over the older ones.
    for (const [key, pageKey] of [...oldKeys].reverse()) {
      const value = kept(key);
      if (value) pages[pageKey] = { ...value, ...(pages[pageKey] ?? {}) };
    }
    if (!Object.keys(pages).length) return null;
    const answer = await readDocument(JSON.stringify({ format: 0, pages }), true);
    if (!answer) throw new Error('the core is needed to move the inputs kept before');
    if (answer.outcome !== 'read') return null;
    migrated = true;
    return answer.engine;
  }

  (async () => {
    const engine = await current.start({ pageKeys, blank: () => blank(say('firstName')), migrate, onFailure });
    showCurrent(engine);
    await showList();
    // Moved, once the store holds them: the old keys go.
    if (migrated && (await current.theStore()?.get(engine.id).catch(() => null))) {
      for (const [key] of oldKeys) {
        try {
          window.localStorage.removeItem(key);
        } catch {
          // kept; read again never, as the store is no longer empty
        }
      }
    }
    await offerLink();
  })().catch((error) => tell(String(error)));
}
