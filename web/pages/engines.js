// The tab "Motoren": the engine being worked on (engines/current_view.js),
// the list "Mijn motoren" (engines/list_view.js), engines from a file, a
// drop or a link (engines/arrivals.js) and two engines compared
// (engines/compare_view.js), over one context of words, boxes and the core
// (engines/context.js). Here: the start. The store is opened and the engine
// last worked on put back into the pages; on the first visit after engines
// came, what the pages kept before becomes the first engine; then a link's
// engine is offered.
import * as current from '../engines/current.js';
import { makeContext } from '../engines/context.js';
import { currentView } from '../engines/current_view.js';
import { listView } from '../engines/list_view.js';
import { goneView } from '../engines/gone_view.js';
import { arrivals } from '../engines/arrivals.js';
import { comparison } from '../engines/compare_view.js';

// Where the browser kept each page's inputs before engines: its own store,
// and the older ones the panel names ("storage key=page key").
function oldStores(root, pageKeys) {
  const older = (root.dataset.oldStores || '').split(' ').filter(Boolean).map((pair) => pair.split('='));
  return [...pageKeys.map((key) => [`tolvana.page.${key}`, key]), ...older];
}

function kept(key) {
  try {
    const value = JSON.parse(window.localStorage.getItem(key) || 'null');
    return value && typeof value === 'object' && !Array.isArray(value) ? value : null;
  } catch {
    return null;
  }
}

export default function enginesPage(panel, page) {
  const root = panel.querySelector('#engines');
  const ctx = makeContext(root, page);
  const showCurrent = currentView(ctx);
  listView(ctx);
  goneView(ctx);
  const offerLink = arrivals(ctx);
  comparison(ctx);

  const pageKeys = root.dataset.pages.split(' ').filter(Boolean);
  const stores = oldStores(root, pageKeys);
  let migrated = false;
  // As format 0, which the core migrates (the old time-area ids with it); a
  // page's own store is newer than the older ones and wins where both hold a key.
  async function migrate() {
    const pages = {};
    for (const [key, pageKey] of stores) {
      const value = kept(key);
      if (value) pages[pageKey] = { ...value, ...(pages[pageKey] ?? {}) };
    }
    if (!Object.keys(pages).length) return null;
    const answer = await ctx.readDocument(JSON.stringify({ format: 0, pages }), true);
    if (!answer) throw new Error('the core is needed to move the inputs kept before');
    if (answer.outcome !== 'read') return null;
    migrated = true;
    return answer.engine;
  }

  // An engine a build before quantities kept, each page's inputs apart: read
  // by the core as a file of its form is (every text kept, two pages' texts
  // for one quantity joined, what was dropped said in its note). A name or a
  // note today's rules refuse gives way to the first name, then the note too,
  // rather than the engine. null while the core cannot load.
  async function upgrade(old) {
    const { id, format, program, name, note, changed, pages } = old;
    for (const [n, t] of [[name, note], [ctx.say('firstName'), note], [ctx.say('firstName'), '']]) {
      const answer = await ctx.readDocument(JSON.stringify({ format, program, name: n, note: t, changed, pages }), true);
      if (!answer) return null;
      if (answer.outcome === 'read') return { ...answer.engine, id };
    }
    return null;
  }

  (async () => {
    const engine = await current.start({
      pageKeys, blank: () => ctx.blank(ctx.say('firstName')), migrate, upgrade, onFailure: ctx.onFailure,
    });
    showCurrent(engine);
    ctx.resumeTyping();
    current.onStored(() => ctx.showListSoon());
    await ctx.showList();
    // Moved, once the store holds them: the old keys go.
    if (migrated && (await current.theStore()?.get(engine.id).catch(() => null))) {
      for (const [key] of stores) {
        try {
          window.localStorage.removeItem(key);
        } catch {
          // left; never read again, as the store is no longer empty
        }
      }
    }
    await offerLink();
  })().catch((error) => ctx.tell(String(error)));
}
