// Times the web page against a blank page, both served by the same small
// server (gzip as a host would send it, Last-Modified and no Cache-Control,
// as Python's http.server), in Debian's Chromium through the DevTools
// protocol: first paint, first contentful paint and the moment the first
// click can compute (the first frame drawn after the page's performance mark
// 'tolvana-ready', and not before the first contentful paint; the blank page
// sets the mark in its only script), cold (a new profile) and warm (the next
// visit, with the service worker and the caches, the worker stopped as after
// a pause), at CPU speed 1x and 4x; the bytes a first visit transfers; and,
// on both visits, how long after its tab is chosen each web-only page, whose
// own code is loaded when it is first needed, can compute (from the click on
// its tab, or on the tab of its group for the group's first page, to the
// first frame drawn after the page's mark 'tolvana-ready:<its panel>'),
// Tijd-oppervlak's tab chosen as soon as the first page is ready, each next
// page's once the one before is; and on the warm visit every page's first
// click, from the click on its Bereken (on Motoren: Vergelijk, two engines
// compared) to the first frame drawn with the result (the frame in which the
// page announces it, which it does in the frame after writing it).
// Min, median and max of every figure.
// Usage: node bench/web_speed.mjs SITE [RUNS]   (bench/web-speed builds and runs it)
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

// The tests' own host and Debian's Chromium (playwright-core from tests/web).
import { host, launch } from '../tests/web/harness.js';

const site = path.resolve(process.argv[2]);
const runs = Number(process.argv[3] || 11);
const rates = [1, 4];
const viewport = { width: 360, height: 640 };

const blank = fs.mkdtempSync(path.join(os.tmpdir(), 'tolvana-blank-'));
fs.writeFileSync(path.join(blank, 'index.html'), `<!DOCTYPE html>
<html lang="nl">
<head><meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1"><title>Leeg</title></head>
<body><p>Tolvana</p><script>performance.mark('tolvana-ready');</script></body>
</html>
`);

const servers = { page: await host(site, { gzip: true }), blank: await host(blank, { gzip: true }) };
const address = (name) => `http://127.0.0.1:${servers[name].address().port}/`;
const browser = await launch();

// The first frame drawn after a mark: a task queued from that frame's
// animation callback runs once it is painted. Set in the page before its own
// scripts, so the mark is seen the moment it is made. The first tab chosen is
// marked at the time of its click event.
function markDrawn() {
  const mark = performance.mark.bind(performance);
  performance.mark = (name, ...rest) => {
    if (name === 'tolvana-ready' || name.startsWith('tolvana-ready:')) {
      requestAnimationFrame(() => {
        const channel = new MessageChannel();
        channel.port1.onmessage = () => mark(`${name}-drawn`);
        channel.port2.postMessage(null);
      });
    }
    return mark(name, ...rest);
  };
  // Said on the console once the first click can compute and something is
  // on the screen: the visit is waited for without evaluating anything in
  // the page while it loads (Playwright's own script, evaluated at the first
  // waitForFunction, took the loading page's main thread for 5 to 8 ms).
  const drawnAndPainted = () => performance.getEntriesByName('tolvana-ready-drawn', 'mark').length
    && performance.getEntriesByName('first-contentful-paint', 'paint').length;
  let said = false;
  const sayWhenMeasured = () => {
    if (!said && drawnAndPainted()) {
      said = true;
      console.debug('tolvana-measured');
    }
  };
  new PerformanceObserver(sayWhenMeasured).observe({ entryTypes: ['mark', 'paint'] });
  window.addEventListener('click', (event) => {
    if (event.target instanceof Element && event.target.closest('[role="tab"]')) {
      mark('tolvana-tab-chosen', { startTime: event.timeStamp });
    }
  }, true);
  // The next click's time until the frame in which its result is announced
  // has been drawn (a task posted from that frame's rendering runs after it).
  window.tolvanaNextClick = () => new Promise((resolve) => {
    let start;
    window.addEventListener('click', (event) => { start = event.timeStamp; }, { capture: true, once: true });
    const announce = document.getElementById('announce');
    new MutationObserver((changes, observer) => {
      if (start === undefined || !announce.childNodes.length) return;
      observer.disconnect();
      const channel = new MessageChannel();
      channel.port1.onmessage = () => resolve(performance.now() - start);
      channel.port2.postMessage(null);
    }).observe(announce, { childList: true });
  });
}

async function timedVisit(context, name, rate) {
  const page = await context.newPage();
  await page.addInitScript(markDrawn);
  const devtools = await context.newCDPSession(page);
  await devtools.send('Emulation.setCPUThrottlingRate', { rate });
  const measured = new Promise((resolve) => page.on('console', (message) => message.text() === 'tolvana-measured' && resolve()));
  await page.goto(address(name), { waitUntil: 'commit' });
  await measured;
  const times = await page.waitForFunction(() => {
    const paint = (kind) => performance.getEntriesByName(kind, 'paint')[0]?.startTime;
    const ready = performance.getEntriesByName('tolvana-ready-drawn', 'mark')[0]?.startTime;
    const first = paint('first-paint'), contentful = paint('first-contentful-paint');
    // Nothing can be clicked before something is on the screen.
    return first !== undefined && contentful !== undefined && ready !== undefined
      && { first, contentful, ready: Math.max(ready, contentful) };
  }, null, { polling: 50, timeout: 60000 }).then((handle) => handle.jsonValue());
  // The gzip bodies of what the page asked for before its mark.
  const bytes = await page.evaluate(() => {
    const mark = performance.getEntriesByName('tolvana-ready', 'mark')[0].startTime;
    const asked = performance.getEntriesByType('resource').filter((entry) => entry.startTime <= mark);
    return [...performance.getEntriesByType('navigation'), ...asked].reduce((sum, entry) => sum + entry.encodedBodySize, 0);
  });
  return { page, devtools, times, bytes };
}

// The pages in their order: the caption of the tab that opens each, and
// whether it is one of the web edition's own (its code loaded when needed).
function pagesOf(page) {
  return page.evaluate(() => [...document.querySelectorAll('#panels > [role="tabpanel"][data-module]')].map((panel) => {
    const tab = document.getElementById(panel.getAttribute('aria-labelledby'));
    return {
      panel: panel.id, tab: tab.id, caption: tab.textContent.trim(), own: Boolean(panel.dataset.core),
      engines: panel.dataset.module === 'engines',
    };
  }));
}
async function showTab(page, { tab: id }) {
  const tab = page.locator(`[id="${id}"]`);
  const group = await tab.evaluate((t) => t.closest('.subtabs')?.getAttribute('aria-labelledby') ?? null);
  if (group && !await tab.isVisible()) await page.locator(`[id="${group}"]`).click();
  else await tab.click();
  if (!await tab.evaluate((t) => t.getAttribute('aria-selected') === 'true')) await tab.click();
}
// Ms from the click on a web-only page's tab (its group's, for the group's
// first page) until that page can compute; its first opening.
async function openPage(page, target) {
  await showTab(page, target);
  return page.waitForFunction((panel) => {
    const chosen = performance.getEntriesByName('tolvana-tab-chosen', 'mark').at(-1)?.startTime;
    const ready = performance.getEntriesByName(`tolvana-ready:${panel}-drawn`, 'mark')[0]?.startTime;
    return chosen !== undefined && ready !== undefined && ready - chosen;
  }, target.panel, { polling: 10, timeout: 60000 }).then((handle) => handle.jsonValue());
}
async function openEveryPage(page) {
  const opened = {};
  for (const target of (await pagesOf(page)).filter((p) => p.own && !p.engines)) opened[target.caption] = await openPage(page, target);
  return opened;
}
// Every page's first click, in ms until its result is drawn: a calculation
// page with its texts as it opens and its first solve-for button, a web-only
// page as it opens, Motoren's comparison of the engine with its copy.
async function clickEveryPage(page) {
  const clicks = {};
  for (const target of await pagesOf(page)) {
    await showTab(page, target);
    await page.waitForFunction((panel) => performance.getEntriesByName(`tolvana-ready:${panel}`, 'mark').length, target.panel);
    const panel = page.locator(`#${target.panel}`);
    let button = panel.locator('.bereken').first();
    if (target.engines) {
      const name = await page.locator('#engine-name').inputValue();
      await panel.getByRole('button', { name: 'Dupliceren', exact: true }).click();
      await page.waitForFunction((before) => document.querySelector('#engine-name').value !== before, name);
      await page.waitForFunction(() => document.querySelectorAll('#compare-b option').length >= 2);
      const ids = await page.locator('#compare-b option').evaluateAll((options) => options.map((o) => o.value));
      await page.selectOption('#compare-a', ids[0]);
      await page.selectOption('#compare-b', ids[1]);
      button = panel.getByRole('button', { name: 'Vergelijk', exact: true });
    } else if (!target.own) {
      await panel.getByRole('radio').first().check();
    }
    const drawn = page.evaluate(() => window.tolvanaNextClick());
    await button.click();
    clicks[target.caption] = await drawn;
    if (await page.locator('#box').evaluate((box) => box.open)) await page.keyboard.press('Escape');
  }
  return clicks;
}

// One cold and one warm visit in a new profile; the bytes of the cold one
// until the first click can compute (what the page asked for before its
// mark), and until its service worker is active (what the host sent).
async function measure(name, rate) {
  const context = await browser.newContext({ viewport, locale: 'nl-NL' });
  servers[name].bytesSent = 0;
  const cold = await timedVisit(context, name, rate);
  const readyBytes = cold.bytes;
  const opening = {};
  if (name === 'page') opening.cold = await openEveryPage(cold.page);
  await cold.page.evaluate(async (hasWorker) => {
    if (!hasWorker) return; // the page registers its worker once it is idle, the blank page none
    const worker = (await navigator.serviceWorker.ready).active;
    if (worker.state !== 'activated') {
      await new Promise((resolve) => worker.addEventListener('statechange', () => worker.state === 'activated' && resolve()));
    }
  }, name === 'page');
  const visitBytes = servers[name].bytesSent;
  await cold.devtools.send('ServiceWorker.enable');
  await cold.devtools.send('ServiceWorker.stopAllWorkers');
  await cold.page.close();
  const warm = await timedVisit(context, name, rate);
  let clicks = {};
  if (name === 'page') {
    opening.warm = await openEveryPage(warm.page);
    clicks = await clickEveryPage(warm.page);
  }
  await context.close();
  return { cold: cold.times, warm: warm.times, readyBytes, visitBytes, opening, clicks };
}

const results = []; // { name, rate, cold, warm, readyBytes, visitBytes, opening, clicks }; kept in TOLVANA_SPEED_RAW if set
for (let run = 0; run < runs; run += 1) {
  for (const rate of rates) {
    const order = run % 2 ? ['page', 'blank'] : ['blank', 'page'];
    for (const name of order) results.push({ name, rate, ...(await measure(name, rate)) });
  }
  process.stderr.write(`run ${run + 1} of ${runs}\n`);
}
const version = browser.version();
if (process.env.TOLVANA_SPEED_RAW) fs.writeFileSync(process.env.TOLVANA_SPEED_RAW, JSON.stringify(results, null, 1));
await browser.close();
for (const server of Object.values(servers)) server.close();
fs.rmSync(blank, { recursive: true, force: true });

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}
const all = (name, rate, pick) => results.filter((r) => r.name === name && r.rate === rate).map(pick);
const of = (name, rate, pick) => median(all(name, rate, pick));
const spread = (values) => `${Math.min(...values).toFixed(0)} / ${median(values).toFixed(0)} / ${Math.max(...values).toFixed(0)}`;

// The aims: the page's time as a multiple of the blank page's.
const rows = [
  ['cold', 'first paint', (r) => r.cold.first, [1.3, null]],
  ['cold', 'first contentful paint', (r) => r.cold.contentful, [1.3, null]],
  ['cold', 'first click can compute', (r) => r.cold.ready, [1.8, 2.5]],
  ['warm', 'first paint', (r) => r.warm.first, [1.3, null]],
  ['warm', 'first contentful paint', (r) => r.warm.contentful, [1.3, null]],
  ['warm', 'first click can compute', (r) => r.warm.ready, [2.0, 2.5]],
];
console.log(`Chromium ${version}, ${viewport.width}x${viewport.height}, ${runs} runs, ms from navigation start, min / median / max`);
console.log('| visit | until | CPU | page | blank page | ratio of medians | aim |');
console.log('|---|---|---|---|---|---|---|');
for (const [visit, until, pick, aims] of rows) {
  rates.forEach((rate, i) => {
    const page = of('page', rate, pick), bare = of('blank', rate, pick);
    console.log(`| ${visit} | ${until} | ${rate}x | ${spread(all('page', rate, pick))} | ${spread(all('blank', rate, pick))}`
      + ` | ${(page / bare).toFixed(2)} | ${aims[i] ? `≤ ${aims[i]}` : '—'} |`);
  });
}
const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;
const bytes = (name, pick) => median(results.filter((r) => r.name === name).map(pick));
console.log(`\nBytes of a first visit, gzip (bodies as sent): ${kb(bytes('page', (r) => r.readyBytes))} until the first`
  + ` click can compute (aim ≤ 70 KB), ${kb(bytes('page', (r) => r.visitBytes))} with the service worker's install;`
  + ` blank page ${kb(bytes('blank', (r) => r.readyBytes))}`
  + ` (ratio ${(bytes('page', (r) => r.readyBytes) / bytes('blank', (r) => r.readyBytes)).toFixed(0)})`);
const pageRuns = results.filter((r) => r.name === 'page');
console.log('\nA web-only page opened for the first time, ms from its tab chosen until its first click can compute (aim ≤ 150 at 1x):');
console.log('| page | cold 1x | warm 1x | cold 4x | warm 4x |');
console.log('|---|---|---|---|---|');
for (const caption of Object.keys(pageRuns[0].opening.cold)) {
  const cells = rates.flatMap((rate) => ['cold', 'warm'].map((visit) => spread(all('page', rate, (r) => r.opening[visit][caption]))));
  console.log(`| ${caption} | ${cells[0]} | ${cells[1]} | ${cells[2]} | ${cells[3]} |`);
}
console.log('\nEvery page\'s first click on the warm visit, ms from the click until its result is drawn (aim ≤ 50 at 1x, ≤ 150 at 4x):');
console.log('| page | 1x | 4x |');
console.log('|---|---|---|');
for (const caption of Object.keys(pageRuns[0].clicks)) {
  console.log(`| ${caption} | ${rates.map((rate) => spread(all('page', rate, (r) => r.clicks[caption]))).join(' | ')} |`);
}
