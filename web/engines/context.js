// What the parts of the tab "Motoren" share: the table's words (written
// into the panel's hidden words when the site was built), the one status
// line, dates as the page's language writes them, the core's reading of a
// document, the boxes that say why one was refused, and the notice of a
// store that fails. Each part (current_view, list_view, arrivals,
// compare_view) adds what the others call.
import * as current from './current.js';
import { failureTitle } from '../boxes.js';

export function makeContext(root, page) {
  const words = {};
  for (const span of root.querySelectorAll('#engines-words [data-word]')) words[span.dataset.word] = span.textContent;
  const status = root.querySelector('#engines-status');
  const storage = document.getElementById('engines-storage');
  const dateText = new Intl.DateTimeFormat(document.documentElement.lang || 'nl', { dateStyle: 'medium', timeStyle: 'short' });

  const ctx = {
    root,
    page,
    maxBytes: Number(root.dataset.maxBytes),
    // A word with its {placeholders} filled with texts (never read as markup).
    say: (key, parts = {}) => words[key].replace(/\{(\w+)\}/g, (all, name) => (Object.hasOwn(parts, name) ? parts[name] : all)),
    tell: (text) => {
      status.textContent = text;
    },
    dated: (iso) => {
      const date = new Date(iso);
      return Number.isNaN(date.getTime()) ? iso : dateText.format(date);
    },
    // An engine as a new one starts: the build's form and program, every
    // quantity its default.
    blank: (name) => ({
      format: Number(root.dataset.format), program: root.dataset.program, name, note: '',
      changed: new Date().toISOString(), quantities: {},
    }),

    // A document read by the core: strictly from outside, leniently (`kept`)
    // from the browser's own store; null while the core cannot load (the
    // page says so itself).
    async readDocument(text, kept) {
      const core = await page.core();
      if (!core) return null;
      return core.readEngine({ text, separator: page.separator(), now: new Date().toISOString(), kept, language: page.language });
    },
    refusedBox: (answer, wordKey) => page.showBox({
      title: answer.title, titleLang: answer.titleLang, message: ctx.say(wordKey, { message: answer.message }),
      messageLang: answer.messageLang,
    }),
    // What no answer of the core says: a file that cannot be read, a link cut short.
    problemBox: (problem) => ctx.refusedBox({ title: failureTitle, message: ctx.say(problem), messageLang: 'nl' }, 'notOpened'),

    // A store that refuses, said above the tabs on every page; null: it works again.
    onFailure(kind) {
      if (!kind) {
        storage.hidden = true;
        storage.textContent = '';
        return;
      }
      const text = ctx.say(kind === 'full' ? 'storageFull' : 'storageOff');
      if (storage.textContent !== text) storage.textContent = text;
      storage.hidden = false;
    },
    async put(engine) {
      try {
        await current.theStore()?.put(engine);
      } catch (error) {
        ctx.onFailure(error.kind);
      }
    },

    // Every engine, the last changed first; the one worked on as it is now.
    async all() {
      const store = current.theStore();
      const here = current.current();
      let listed = [];
      if (store) listed = await store.list().catch(() => []);
      if (here && !listed.some((e) => e.id === here.id)) {
        listed.push(here); // not stored yet, or deleted in another tab: the store says which
        if (store) current.checkDeleted();
      }
      return listed.map((e) => (here && e.id === here.id ? here : e))
        .sort((a, b) => b.changed.localeCompare(a.changed) || a.name.localeCompare(b.name));
    },
  };
  return ctx;
}
