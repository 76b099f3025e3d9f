import fs from 'node:fs';
import { host, launch } from '/work/wt-speed/tests/web/harness.js';
const site = process.argv[2];
const server = await host(site, { gzip: true });
const browser = await launch();
const context = await browser.newContext({ viewport: { width: 360, height: 640 }, locale: 'nl-NL' });
const cats = ['devtools.timeline', 'disabled-by-default-devtools.timeline', 'v8', 'v8.execute', 'v8.wasm', 'disabled-by-default-v8.wasm.detailed', 'blink.user_timing', 'loading', 'blink', 'netlog', 'ServiceWorker', 'toplevel', 'disabled-by-default-v8.compile', 'autofill', 'disabled-by-default-autofill', 'renderer'];
for (const visit of ['cold', 'warm']) {
  const page = await context.newPage();
  await browser.startTracing(page, { categories: cats });
  await page.goto(`http://127.0.0.1:${server.address().port}/`);
  await page.waitForSelector('body[data-ready="true"]');
  await page.waitForTimeout(500);
  const buf = await browser.stopTracing();
  fs.writeFileSync(`/tmp/trace/${visit}.json`, buf);
  if (visit === 'cold') {
    await page.evaluate(async () => { await navigator.serviceWorker.ready; });
    await page.waitForTimeout(1000);
    const cdp = await context.newCDPSession(page);
    await cdp.send('ServiceWorker.enable'); await cdp.send('ServiceWorker.stopAllWorkers');
  }
  await page.close();
}
await browser.close(); server.close();
