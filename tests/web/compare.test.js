// Two engines compared, in Debian's Chromium: engines that differ only in
// engine speed (every open time and time-area a quarter less, every angle the
// same, and no per cent of a crank position) and only in bore; the rows in
// the core's order with its differences and per cents; the timing diagram
// and the area curve drawn with both engines, named in the legend and in the
// text alternative; a refused engine said; an engine beside itself, no
// difference anywhere; at 360 px one engine below the other with the
// difference beside its per cent, at 1280 px a table; axe; the screenshot
// for the README.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { open, shown, showPage, phone, desktop, root, shots, readmePictures, smallTargetsAndTexts, servedSite } from './harness.js';
import { showEngines } from './engines_harness.js';

let browser;
let address;
servedSite(async (site) => {
  ({ browser, address } = site);
});

const field = (page, pageKey, key) => page.locator(`#field-${pageKey}-${key.replace(/\./g, '-')}`);
const TIME = ['Open tijd', 'Tijd', 'Tijd-oppervlak', 'Specifiek tijd-oppervlak'];

// Two engines: "Zündapp 9000" as the pages open but for `a`, and "Zündapp
// 12000" (a copy) with `b` typed over it; compared, A the first.
async function twoEngines(options, a, b) {
  const opened = await open(browser, address, options);
  const { page } = opened;
  await page.waitForFunction(() => document.querySelector('.engines-list li'));
  const type = async (texts) => {
    for (const [pageKey, key, text] of texts) {
      await showPage(page, pageKey === 'tijd-oppervlak' ? 'Tijd-oppervlak' : 'Cilinderkop en carter');
      await field(page, pageKey, key).fill(text);
    }
  };
  await type(a);
  let panel = await showEngines(page);
  await page.locator('#engine-name').fill('Zündapp 9000');
  await panel.getByRole('button', { name: 'Dupliceren', exact: true }).click();
  await page.waitForFunction(() => document.querySelector('#engine-name').value === 'Zündapp 9000 (kopie)');
  await page.locator('#engine-name').fill('Zündapp 12000');
  await type(b);
  panel = await showEngines(page);
  await page.waitForFunction(() => document.querySelector('.engines-item-current .engines-item-name')?.textContent === 'Zündapp 12000');
  const ids = await page.locator('#compare-a option').evaluateAll((options) => Object.fromEntries(options.map((o) => [o.textContent, o.value])));
  await page.selectOption('#compare-a', ids['Zündapp 9000']);
  await page.selectOption('#compare-b', ids['Zündapp 12000 (huidige motor)']);
  await panel.getByRole('button', { name: 'Vergelijk', exact: true }).click();
  await panel.locator('.compare-page').first().waitFor();
  return { ...opened, panel };
}

// A picture of the whole page on a screen as tall as the page: a
// comparison's pages, cards and pictures are drawn as they come near the
// screen, so a picture beyond the screen would show them empty.
async function wholePage(page, shot) {
  const size = page.viewportSize();
  const frames = () => page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  // Drawn, a part takes its own height in place of the one it was given: until the page's height holds.
  for (let height = size.height, taller; ; height = taller) {
    taller = await page.evaluate(() => document.documentElement.scrollHeight);
    if (taller <= height) break;
    await page.setViewportSize({ width: size.width, height: taller });
    await frames();
  }
  await page.screenshot({ fullPage: true, ...shot });
  await page.setViewportSize(size);
}

// The rows of a page's table: [where and caption, a, b, difference, per cent].
function tableRows(panel, title) {
  return panel.locator('.compare-page').filter({ has: panel.page().getByRole('heading', { name: title, exact: true }) })
    .locator('.compare-table tbody tr')
    .evaluateAll((rows) => rows.map((r) => [r.cells[0].querySelector('span:not(.compare-where):not(.form-unit)').textContent,
      ...[...r.cells].slice(1).map((c) => c.textContent)]));
}

test('engines differing only in speed: every time a quarter less, first; every angle the same', async () => {
  const { context, page, panel, problems } = await twoEngines({ viewport: desktop },
    [['tijd-oppervlak', 'toerental', '9000'], ['cilinderkop', 'toerental', '9000']],
    [['tijd-oppervlak', 'toerental', '12000'], ['cilinderkop', 'toerental', '12000']]);
  const rows = await tableRows(panel, 'Tijd-oppervlak');
  assert.ok(rows.length >= 20, `${rows.length} rows`);
  assert.deepEqual((await panel.locator('.compare-table').first().locator('thead th').allTextContents()),
    ['Resultaat', 'Zündapp 9000', 'Zündapp 12000', 'Verschil', 'Verschil (%)']);
  const times = rows.filter(([caption]) => TIME.includes(caption));
  const rest = rows.filter(([caption]) => !TIME.includes(caption));
  // The times lead, each about -25 % (the written texts' rounding aside), then the rest at 0.
  assert.deepEqual(rows.slice(0, times.length), times);
  for (const [caption, a, b, difference, percent] of times) {
    assert.ok(Math.abs(Number(percent.replace(',', '.')) + 25) <= 0.15, `${caption}: ${a} ${b} ${percent}`);
    assert.match(difference, /^-/, caption);
  }
  for (const [caption, a, b, difference, percent] of rest) {
    assert.equal(b, a, caption);
    assert.match(difference, /^0(,0+)?$/, caption);
    // Where a port opens or closes is counted from a dead centre: no per cent.
    assert.equal(percent, ['Opent', 'Sluit'].includes(caption) ? 'n.v.t.' : '0,0', caption);
  }
  // One exact row: the exhaust's open time, 180° at 9000 and 12000 rpm.
  assert.ok(rows.some((r) => r.join('|') === 'Open tijd|3,333|2,500|-0,833|-25,0'), JSON.stringify(times));

  // The pictures: both engines, one solid and one dashed, named in the legend and the text alternative.
  for (const name of ['Timingdiagram', 'Open oppervlak tegen krukhoek']) {
    const picture = panel.getByRole('img', { name }).first();
    const texts = await picture.locator('text').allTextContents();
    assert.ok(texts.includes('Zündapp 9000: doorgetrokken lijn'), `${name}: ${texts}`);
    assert.ok(texts.includes('Zündapp 12000: gestreepte lijn'), `${name}: ${texts}`);
    const description = await picture.locator('desc').textContent();
    assert.match(description, /^Zündapp 9000: .+ Zündapp 12000: .+/);
  }
  const curve = panel.getByRole('img', { name: 'Open oppervlak tegen krukhoek' }).first();
  const dashes = await curve.locator('path').evaluateAll((paths) => paths.map((p) => p.getAttribute('stroke-dasharray')));
  assert.equal(dashes.filter((d) => d === '6 4').length, 2, 'the other engine: exhaust and transfers dashed');
  assert.equal(dashes.filter((d) => d === null).length, 2, 'this engine: solid');
  assert.deepEqual(problems, []);
  await context.close();
});

test('engines differing in bore: the swept volume and the areas differ, the largest per cent first; a refused engine is said', async () => {
  const { context, page, panel } = await twoEngines({ viewport: desktop },
    [['tijd-oppervlak', 'boring', '40']], [['tijd-oppervlak', 'boring', '44']]);
  const rows = await tableRows(panel, 'Tijd-oppervlak');
  const swept = rows.find(([caption]) => caption === 'Slagvolume');
  // pi/4 * 40^2 * 39,2 and with 44: written 49,26 and 59,60; 10,34 / 49,26 is 20,99 %.
  assert.deepEqual(swept, ['Slagvolume', '49,26', '59,60', '+10,34', '+21,0']);
  const sizes = rows.filter((r) => r[4] !== 'n.v.t.').map((r) => Math.abs(Number(r[4].replace(',', '.'))));
  assert.deepEqual(sizes, [...sizes].sort((x, y) => y - x), 'largest first');

  // B made impossible on the head page: said with its name, A's page still drawn.
  await showPage(page, 'Cilinderkop en carter');
  await field(page, 'cilinderkop', 'spleet').fill('0,8x');
  await showEngines(page);
  await panel.getByRole('button', { name: 'Vergelijk', exact: true }).click();
  const head = panel.locator('.compare-page').filter({ has: page.getByRole('heading', { name: 'Cilinderkop en carter', exact: true }) });
  await head.locator('.form-warning').filter({ hasText: "Zündapp 12000: Squishspleet: '0,8x' is geen getal." }).waitFor();
  assert.equal(await head.locator('.compare-table').count(), 0);
  assert.equal(await panel.locator('.compare-page').first().locator('.compare-table tbody tr').count() > 0, true);
  await context.close();
});

test('printed from a phone, the comparison is one table on paper, every result drawn; the cards again on the screen', async () => {
  const { context, page, panel } = await twoEngines({ viewport: phone },
    [['tijd-oppervlak', 'toerental', '9000']], [['tijd-oppervlak', 'toerental', '12000']]);
  const layout = () => panel.locator('.compare-answer').evaluate((answer) => ({
    tables: answer.querySelectorAll('.compare-table').length,
    cards: answer.querySelectorAll('.compare-card').length,
    skipped: [...answer.querySelectorAll('.compare-page, .compare-card, .form-figure')]
      .filter((e) => getComputedStyle(e).contentVisibility !== 'visible').length,
  }));
  const pages = await panel.locator('.compare-page').filter({ has: page.locator('.compare-rows') }).count();
  const screen = await layout();
  assert.equal(screen.tables, 0);
  assert.ok(screen.cards > 100, `${screen.cards} cards`);
  await page.emulateMedia({ media: 'print' });
  await page.waitForFunction(() => document.querySelector('.compare-answer .compare-table'));
  assert.deepEqual(await layout(), { tables: pages, cards: 0, skipped: 0 });
  await page.emulateMedia({ media: 'screen' });
  await page.waitForFunction(() => document.querySelector('.compare-answer .compare-card'));
  assert.deepEqual(await layout(), screen);
  await context.close();
});

test('an engine compared with itself shows no difference anywhere', async () => {
  const { context, page, problems } = await open(browser, address, { viewport: desktop });
  await page.waitForFunction(() => document.querySelector('.engines-list li'));
  await page.locator('#engine-file').setInputFiles(path.join(root, 'tests/web/fixtures/engine-format-2.tolvana.json'));
  await page.waitForFunction(() => document.querySelector('#engine-name').value === 'Zündapp ZD 50, cilinder 2');
  const panel = await showEngines(page);
  const id = await page.locator('#compare-a').inputValue();
  await page.selectOption('#compare-b', id);
  await panel.getByRole('button', { name: 'Vergelijk', exact: true }).click();
  await panel.locator('.compare-page').first().waitFor();
  assert.equal(await panel.locator('.compare-page').count(), await page.locator('[data-module="form_page"]').count());
  for (const title of ['Tijd-oppervlak', 'Cilinderkop en carter']) {
    const rows = await tableRows(panel, title);
    assert.ok(rows.length > 5, `${title}: ${rows.length} rows`);
    for (const [caption, a, b, difference, percent] of rows) {
      assert.equal(b, a, `${title}: ${caption}`);
      assert.match(difference, /^0(,0+)?$/, `${title}: ${caption}`);
      assert.match(percent, /^(0,0|n\.v\.t\.)$/, `${title}: ${caption}`);
    }
  }
  assert.equal(await panel.locator('.compare-only').count(), 0);
  assert.equal(await panel.locator('.compare-answer .form-warning').count(), 0);
  assert.deepEqual(problems, []);
  await context.close();
});

test('at 360 px a card per result, one engine below the other, the difference beside its per cent; at 1280 a table; axe finds nothing', async () => {
  for (const viewport of [phone, desktop]) {
    const { context, page, panel } = await twoEngines({ viewport, bypassCSP: true },
      [['tijd-oppervlak', 'toerental', '9000'], ['tijd-oppervlak', 'uitlaat1.timing', '180']],
      [['tijd-oppervlak', 'toerental', '12000'], ['tijd-oppervlak', 'uitlaat1.timing', '186']]);
    const card = panel.locator('.compare-card').first();
    const table = panel.locator('.compare-table').first();
    assert.equal(await card.isVisible(), viewport === phone);
    assert.equal(await table.isVisible(), viewport === desktop);
    if (viewport === phone) {
      const [a, b, difference] = await card.locator('dl > div').evaluateAll((divs) => divs.map((d) => ({
        term: d.querySelector('dt').textContent, text: d.querySelector('dd').textContent, top: d.getBoundingClientRect().top,
      })));
      assert.deepEqual([a.term, b.term, difference.term], ['Zündapp 9000', 'Zündapp 12000', 'Verschil']);
      assert.ok(a.top < b.top && b.top < difference.top, 'A above B above the difference');
      assert.match(difference.text, /^[-+]?[\d,]+ \S+ \([-+]?\d+,\d %\)$|^[-+]?[\d,]+ \([-+]?\d+,\d %\)$/);
      const small = await smallTargetsAndTexts(panel.locator('.compare-answer'), { targets: 'button', texts: 'h4, dt, dd, p' });
      assert.deepEqual(small, { tooSmall: [], texts: [] });
    }
    const wide = await page.evaluate(() => {
      const right = document.documentElement.clientWidth;
      return [...document.querySelectorAll('.engines-panel *')].filter((e) => e.getClientRects().length > 0)
        .filter((e) => e.getBoundingClientRect().right > right + 0.5).map((e) => `${e.tagName}.${e.className}`);
    });
    assert.deepEqual(wide, [], `${viewport.width} px`);
    await page.addScriptTag({ path: path.join(root, 'tests/web/node_modules/axe-core/axe.min.js') });
    const result = await page.evaluate(() => window.axe.run(document.querySelector('.engines-compare')));
    assert.deepEqual(result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(', ')}`), [], `${viewport.width} px`);
    fs.mkdirSync(shots, { recursive: true });
    await wholePage(page, { path: path.join(shots, `compare-${viewport.width}.png`) });
    if (viewport === desktop) {
      // The choice, the first page's comparison and its two pictures.
      const part = await panel.locator('.engines-compare').evaluate((s) => ({
        top: s.getBoundingClientRect().top + window.scrollY,
        end: s.querySelector('.compare-page .form-pictures').getBoundingClientRect().bottom + window.scrollY,
      }));
      // The help line keeps to the screen's bottom: out of a picture of the whole page.
      await wholePage(page, { path: path.join(readmePictures(), 'web-compare.png'), style: '#help-line { visibility: hidden; }',
        clip: { x: 0, y: part.top - 8, width: viewport.width, height: part.end - part.top + 16 } });
    }
    await context.close();
  }
});
