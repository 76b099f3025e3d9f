// The list "Mijn motoren": every engine with the date it was last changed,
// the one worked on marked; open, rename, duplicate and delete. A delete is
// asked first and can be undone once (the last one only); a new name is
// taken once the core finds nothing wrong with it. The comparison's two
// choices follow the list. Adds to the context: showList, showListSoon,
// selects.
import * as current from './current.js';
import { documentOf } from './document.js';

// A modal question: resolves 'yes' or 'no'; `onYes` may keep it open by
// answering false (it says why inside).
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
        if (b.value === 'yes' && onYes && !(await onYes())) return;
        dialog.close();
        done(b.value);
      };
    }
    dialog.onclose = () => done('no');
  });
  dialog.showModal();
  return closed;
}

export function listView(ctx) {
  const { root, say, tell } = ctx;
  const listPlace = root.querySelector('.engines-list');
  const undoPlace = root.querySelector('.engines-undo');
  const deleteBox = root.querySelector('#engine-delete');
  const renameBox = root.querySelector('#engine-rename');
  const renameField = renameBox.querySelector('input');
  const renameError = renameBox.querySelector('#engine-rename-error');
  ctx.selects = [root.querySelector('#compare-a'), root.querySelector('#compare-b')];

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
    date.textContent = ctx.dated(engine.changed);
    text.append(date);
    const buttons = document.createElement('div');
    buttons.className = 'engines-item-buttons';
    // The one worked on is neither opened nor deleted: another is opened first.
    if (!isCurrent) buttons.append(itemButton('open', say('open'), engine.name));
    buttons.append(itemButton('rename', say('rename'), engine.name), itemButton('duplicate', say('duplicate'), engine.name));
    if (!isCurrent) buttons.append(itemButton('delete', say('delete'), engine.name));
    li.append(text, buttons);
    return li;
  }

  // The comparison's choices: A follows the engine worked on, B the last
  // other one changed, until the visitor picks.
  let comparedCurrent = null;
  function choose(engines, here) {
    const chosen = ctx.selects.map((s) => s.value);
    const moved = here?.id !== comparedCurrent;
    comparedCurrent = here?.id;
    const valid = (id) => engines.some((e) => e.id === id);
    const other = engines.find((e) => e.id !== here?.id)?.id ?? here?.id ?? '';
    const values = [
      moved || !valid(chosen[0]) ? here?.id ?? '' : chosen[0],
      !valid(chosen[1]) || (moved && chosen[1] === here?.id) ? other : chosen[1],
    ];
    ctx.selects.forEach((select, i) => {
      select.replaceChildren(...engines.map((e) => {
        const option = document.createElement('option');
        option.value = e.id;
        option.textContent = here && e.id === here.id ? `${e.name} (${say('current')})` : e.name;
        return option;
      }));
      select.value = values[i];
    });
  }

  ctx.showList = async () => {
    const engines = await ctx.all();
    const here = current.current();
    const focused = document.activeElement?.closest?.('.engines-item');
    const focus = focused && { id: focused.dataset.id, action: document.activeElement.dataset.do };
    listPlace.replaceChildren(...engines.map((e) => item(e, here && e.id === here.id)));
    if (focus) listPlace.querySelector(`[data-id="${CSS.escape(focus.id)}"] [data-do="${focus.action}"]`)?.focus();
    choose(engines, here);
  };
  let listTimer = null;
  ctx.showListSoon = () => {
    clearTimeout(listTimer);
    listTimer = setTimeout(() => ctx.showList().catch(() => {}), 150);
  };

  let deleted = null;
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
        await current.theStore()?.restore(engine);
      } catch (error) {
        ctx.onFailure(error.kind);
      }
      await ctx.showList();
      tell(say('restored', { name: engine.name }));
    });
    undoPlace.replaceChildren(text, ' ', undo);
  }

  async function rename(engine) {
    const read = await ctx.readDocument(JSON.stringify({ ...documentOf(engine), name: renameField.value, quantities: {} }), true);
    if (!read) return false;
    if (read.outcome !== 'read') {
      renameError.textContent = read.message;
      renameError.hidden = false;
      renameField.setAttribute('aria-invalid', 'true');
      renameField.setAttribute('aria-describedby', renameError.id);
      renameField.focus();
      return false;
    }
    if (engine.id === current.current()?.id) current.describe({ name: read.engine.name });
    else await ctx.put({ ...engine, name: read.engine.name, changed: new Date().toISOString() });
    return true;
  }

  const itemActions = {
    open: (engine) => ctx.openEngine(engine, 'opened'),
    async rename(engine, button) {
      renameField.value = engine.name;
      renameError.hidden = true;
      renameField.removeAttribute('aria-invalid');
      renameField.removeAttribute('aria-describedby');
      const answer = await ask(renameBox, () => rename(engine));
      await ctx.showList();
      if (answer !== 'yes') button.focus();
    },
    duplicate: (engine) => ctx.duplicate(engine, false),
    async delete(engine) {
      root.querySelector('#engine-delete-text').textContent = say('deleteQuestion', { name: engine.name });
      if ((await ask(deleteBox)) !== 'yes') return;
      try {
        await current.theStore()?.remove(engine.id, engine.name);
      } catch (error) {
        ctx.onFailure(error.kind);
        return;
      }
      deleted = engine;
      showUndo(engine);
      await ctx.showList();
      undoPlace.querySelector('button').focus();
    },
  };
  listPlace.addEventListener('click', async (event) => {
    const button = event.target.closest('button[data-do]');
    if (!button) return;
    await ctx.settle();
    const id = button.closest('.engines-item').dataset.id;
    const engine = (await ctx.all()).find((e) => e.id === id);
    if (engine) await itemActions[button.dataset.do](engine, button);
  });
}
