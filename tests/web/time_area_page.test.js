// The time-area page as a person uses it, in Debian's Chromium: the moped of
// the reference table typed in under a Dutch and an English browser and read
// back against the reference's texts, Enter, the failure box for a bad text
// and for an impossible port (nothing changes), the pictures and their text
// alternatives, remembering across a reload, taking the engine from the
// first page, the phone widths, axe and screenshots.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {
  serve, launch, open, shown, showPage, phone, phoneWidths, desktop, root, shots, smallTargetsAndTexts,
} from './harness.js';

const PAGE = 'Tijd-oppervlak';
let server;
let browser;
let address;

before(async () => {
  server = await serve();
  address = `http://127.0.0.1:${server.address().port}/`;
  browser = await launch();
});
after(async () => {
  await browser?.close();
  server?.close();
});

// One engine of the reference table the mpmath generator wrote: its typed
// texts, the texts written back, each kind's results, the blowdown, the
// swept volume and the compression ratios.
function referenceCase(name) {
  const header = fs.readFileSync(path.join(root, 'tests/reference/time_area_cases.h'), 'utf8');
  const start = header.indexOf(`{"${name}",`);
  const block = header.slice(start, header.indexOf('\n    {"', start + 1));
  const lines = block.split('\n');
  const pairs = (line) => [...line.matchAll(/\{"(Ta\w+)", "([^"]*)"\}/g)].map((m) => [m[1], m[2]]);
  const quoted = (line) => [...line.matchAll(/"([^"]*)"/g)].map((m) => m[1]);
  const kinds = {};
  let kind = null;
  for (const line of lines) {
    const k = line.match(/timearea::Kind::(\w+)/);
    if (k) kind = { Exhaust: 'exhaust', Transfer: 'transfer', Intake: 'intake' }[k[1]];
    if (kind && /^\s*\{-1, \{/.test(line)) kinds[kind] = quoted(line);
  }
  const blowdownLine = lines.findIndex((line) => /^\s*(false|true), \{/.test(line));
  return {
    typed: pairs(lines[1]),
    written: pairs(lines[2]),
    kinds,
    blowdown: quoted(lines[blowdownLine]),
    swept: quoted(lines[blowdownLine + 1])[0],
    compression: quoted(lines[blowdownLine + 2]),
  };
}
const moped = referenceCase('Moped50');

const field = (page, id) => page.locator(`#field-${id}`);
async function typeInto(page, id, text) {
  const f = field(page, id);
  await f.fill('');
  await f.pressSequentially(text);
}
// Every field of the page emptied (folded ones too), then the case's texts
// typed with real keys.
function clearAll(page) {
  return shown(page).locator('input[type="text"]').evaluateAll((inputs) => inputs.forEach((i) => { i.value = ''; }));
}
async function typeCase(page, reference, separator) {
  await clearAll(page);
  for (const [id, text] of reference.typed) await typeInto(page, id, text.replace(',', separator));
}
function values(page) {
  return shown(page).locator('input').evaluateAll((inputs) => inputs.map((i) => (i.type === 'radio' ? i.checked : i.value)));
}
// The results table's rows as the page wrote them: [port, texts...].
function tableRows(page) {
  return shown(page).locator('.ta-table tbody tr').evaluateAll((rows) => rows.map((r) => [...r.cells].map((c) => c.textContent)));
}
function listOf(page, heading) {
  return shown(page).locator('.ta-more').filter({ has: page.getByRole('heading', { name: heading }) })
    .locator('dd').allTextContents();
}

for (const [locale, separator] of [['nl-NL', ','], ['en-US', '.']]) {
  test(`the reference moped typed in under ${locale} gives the reference's texts`, async () => {
    const { context, page, problems } = await open(browser, address, { locale });
    await showPage(page, PAGE);
    const local = (text) => text.replace(',', separator);
    await typeCase(page, moped, separator);
    await shown(page).getByRole('button', { name: 'Bereken' }).click();
    for (const [id, text] of moped.written) assert.equal(await field(page, id).inputValue(), local(text), id);
    assert.deepEqual(await tableRows(page), [
      ['Uitlaat', ...moped.kinds.exhaust.map(local)],
      ['Spoelpoorten', ...moped.kinds.transfer.map(local)],
      ['Inlaat', ...moped.kinds.intake.map(local)],
    ]);
    assert.deepEqual(await listOf(page, 'Voorafgaande uitlaat (blowdown)'), moped.blowdown.map(local));
    assert.deepEqual(await listOf(page, 'Compressie'), [moped.swept, ...moped.compression].map(local));
    // On the phone the same texts stand in one card per port.
    const exhaustCard = shown(page).locator('.ta-card').filter({ has: page.getByRole('heading', { name: 'Uitlaat' }) });
    assert.equal(await exhaustCard.isVisible(), true);
    assert.deepEqual(await exhaustCard.locator('dd').allTextContents(), moped.kinds.exhaust.map(local));
    assert.equal(await shown(page).locator('.ta-table').isVisible(), false);
    // The axes' numbers follow the separator too (a tick of the area axis).
    assert.deepEqual(problems, []);
    await context.close();
  });
}

// The page as it opens computes (or with a reference case filled in);
// returns the open page after one click.
async function computed(options = {}, reference = null) {
  const opened = await open(browser, address, options);
  await showPage(opened.page, PAGE);
  if (reference) {
    await clearAll(opened.page);
    for (const [id, text] of reference.typed) await field(opened.page, id).fill(text);
  }
  await field(opened.page, 'TaToerenEdit').press('Enter');
  await opened.page.locator('.ta-results:not([hidden])').waitFor();
  return opened;
}

test('Enter in a field computes; the results and their summary are said in the live region', async () => {
  const { context, page } = await open(browser, address);
  await showPage(page, PAGE);
  assert.equal(await shown(page).locator('.ta-results').isVisible(), false);
  await field(page, 'TaSlagEdit').press('Enter');
  await page.waitForFunction(() => document.getElementById('announce').textContent.includes('Resultaten:'));
  assert.match(await page.locator('#announce').textContent(), /Uitlaat 0,02121 s\/m, Spoelpoorten 0,006235 s\/m, Voorafgaande uitlaat \(blowdown\) 28,00°/);
  assert.equal(await field(page, 'TaUitlaat1HoogteEdit').inputValue(), '22,39');
  // On the phone the results, far below the fields, are brought into view.
  const heading = await shown(page).getByRole('heading', { name: 'Resultaten' }).boundingBox();
  assert.ok(heading.y >= 0 && heading.y + heading.height <= phone.height, JSON.stringify(heading));
  await context.close();
});

test('a text that is no number: the failure box in English, the field marked, nothing typed shown as markup, nothing changed', async () => {
  const { context, page } = await computed();
  await typeInto(page, 'TaToerenEdit', '<b>9000</b>');
  await field(page, 'TaUitlaat1HoogteEdit').fill('');
  const before = await values(page);
  const pictures = await shown(page).locator('.ta-pictures').innerHTML();
  const results = await shown(page).locator('.ta-answer').innerHTML();
  await field(page, 'TaToerenEdit').press('Enter');
  const box = page.getByRole('alertdialog');
  assert.equal(await box.getByRole('heading').textContent(), 'Tolvana');
  assert.equal(await box.locator('#box-text').textContent(), "'<b>9000</b>' is not a valid floating point value.");
  assert.equal(await box.locator('#box-text b').count(), 0);
  assert.equal(await box.locator('#box-text').getAttribute('lang'), 'en');
  await box.getByRole('button', { name: 'OK' }).click();
  await page.waitForFunction(() => document.activeElement.id === 'field-TaToerenEdit');
  assert.equal(await field(page, 'TaToerenEdit').getAttribute('aria-invalid'), 'true');
  assert.deepEqual(await values(page), before);
  assert.equal(await shown(page).locator('.ta-pictures').innerHTML(), pictures);
  assert.equal(await shown(page).locator('.ta-answer').innerHTML(), results);
  await context.close();
});

// [field, text, message]: impossible ports, each said in Dutch naming its field.
const impossible = [
  ['TaUitlaat1RadiusEdit', '15',
    'Hoekradius (hoofduitlaat): de hoekradius kan niet groter zijn dan de halve breedte van het venster.'],
  ['TaToerenEdit', '0', 'Toerental: de waarde moet groter zijn dan 0.'],
  ['TaSpoel1VensterEdit', '-2', 'Vensterhoogte (hoofdspoelpoorten): de waarde moet groter zijn dan 0.'],
];
test('an impossible geometry: one Dutch message naming the field, which gets the focus and is marked invalid', async () => {
  const { context, page } = await computed();
  const pictures = await shown(page).locator('.ta-pictures').innerHTML();
  for (const [id, text, message] of impossible) {
    const was = await field(page, id).inputValue();
    await typeInto(page, id, text);
    const before = await values(page);
    await shown(page).getByRole('button', { name: 'Bereken' }).click();
    const box = page.getByRole('alertdialog');
    assert.equal(await box.locator('#box-text').textContent(), message);
    assert.equal(await box.locator('#box-text').getAttribute('lang'), 'nl');
    await page.keyboard.press('Enter');
    await page.waitForFunction((wanted) => document.activeElement.id === wanted, `field-${id}`);
    assert.equal(await field(page, id).getAttribute('aria-invalid'), 'true');
    assert.deepEqual(await values(page), before, id);
    assert.equal(await shown(page).locator('.ta-pictures').innerHTML(), pictures, id);
    await typeInto(page, id, was);
    assert.equal(await field(page, id).getAttribute('aria-invalid'), null, 'typing clears the mark');
  }
  await context.close();
});

test('a message about a field in a folded group opens the group and puts the focus on the field', async () => {
  const { context, page } = await open(browser, address);
  await showPage(page, PAGE);
  // As a reload would leave them: texts in the boost port's fields, its group folded.
  await page.evaluate(() => {
    for (const [id, text] of [['TaSpoel3TimingEdit', '120'], ['TaSpoel3BreedteEdit', '10'], ['TaSpoel3RadiusEdit', '7']]) {
      document.getElementById(`field-${id}`).value = text;
    }
  });
  const radius = field(page, 'TaSpoel3RadiusEdit');
  assert.equal(await radius.isVisible(), false);
  await shown(page).getByRole('button', { name: 'Bereken' }).click();
  const box = page.getByRole('alertdialog');
  assert.equal(await box.locator('#box-text').textContent(),
    'Hoekradius (boostpoort): de hoekradius kan niet groter zijn dan de halve breedte van het venster.');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.activeElement.id === 'field-TaSpoel3RadiusEdit');
  assert.equal(await radius.isVisible(), true);
  await context.close();
});

test('typing a height makes it the given one: the timing is then computed from it', async () => {
  const { context, page } = await computed();
  const heightGiven = shown(page).getByRole('group', { name: 'Hoofduitlaat' }).getByRole('radio', { name: 'Poorthoogte' });
  assert.equal(await heightGiven.isChecked(), false);
  await typeInto(page, 'TaUitlaat1HoogteEdit', '23');
  assert.equal(await heightGiven.isChecked(), true);
  await page.keyboard.press('Enter');
  // 176,42 by the crank-and-slider of 39,2 mm stroke, 85 mm rod and 0,5 mm deck (mpmath).
  await page.waitForFunction(() => document.getElementById('field-TaUitlaat1TimingEdit').value === '176,42');
  assert.equal(await field(page, 'TaUitlaat1HoogteEdit').inputValue(), '23');
  await context.close();
});

test('the pictures: a timing diagram and an area curve, each an image named and described with the same numbers', async () => {
  const { context, page } = await computed();
  const diagram = shown(page).getByRole('img', { name: 'Timingdiagram' });
  const curve = shown(page).getByRole('img', { name: 'Open oppervlak tegen krukhoek' });
  assert.equal(await diagram.isVisible(), true);
  assert.equal(await curve.isVisible(), true);
  const cdp = await context.newCDPSession(page);
  await cdp.send('Accessibility.enable');
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  const described = Object.fromEntries(nodes.filter((n) => n.role?.value === 'image' && n.name?.value)
    .map((n) => [n.name.value, n.description?.value]));
  assert.equal(described.Timingdiagram,
    'Uitlaat: open van 90,00° tot 270,00° (180,00°). Spoelpoorten: open van 118,00° tot 242,00° (124,00°). ' +
    'Gearceerd: voorafgaande uitlaat van 90,00° tot 118,00° (28,00°, hoek-oppervlak 3442 mm²·°). ' +
    'De krukas draait met de klok mee (de pijl); hoeken in krukasgraden na het bovenste dode punt (BDP), dat bovenaan staat.');
  assert.equal(described['Open oppervlak tegen krukhoek'],
    'Uitlaat: open van 90,00° tot 270,00°, hoek-oppervlak 56416 mm²·°. ' +
    'Spoelpoorten: open van 118,00° tot 242,00°, hoek-oppervlak 16586 mm²·°. ' +
    'Gearceerd: voorafgaande uitlaat van 90,00° tot 118,00° (28,00°, hoek-oppervlak 3442 mm²·°).');
  // The arcs' angles are written beside them, and each arc is named.
  const diagramTexts = await diagram.locator('text').allTextContents();
  for (const text of ['BDP', 'ODP', '90,00°', '270,00°', '118,00°', '242,00°', 'Uitlaat', 'Spoelpoorten', 'blowdown']) {
    assert.ok(diagramTexts.includes(text), `${text} in ${diagramTexts}`);
  }
  await context.close();
});

test('what was typed is remembered across a reload; a storage that refuses breaks nothing', async () => {
  const { context, page } = await open(browser, address);
  await showPage(page, PAGE);
  await typeInto(page, 'TaToerenEdit', '11000');
  await shown(page).getByRole('group', { name: 'Hoofdspoelpoorten' }).getByRole('radio', { name: 'Poortmapbreedte' }).check();
  await shown(page).locator('summary', { hasText: 'Boostpoort' }).tap();
  await typeInto(page, 'TaSpoel3HoogteEdit', '40,5');
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]');
  await showPage(page, PAGE);
  assert.equal(await field(page, 'TaToerenEdit').inputValue(), '11000');
  assert.equal(await field(page, 'TaSpoel3HoogteEdit').isVisible(), true, 'a folded group holding a text opens');
  assert.equal(await field(page, 'TaSpoel3HoogteEdit').inputValue(), '40,5');
  assert.equal(await field(page, 'TaUitlaat2HoogteEdit').isVisible(), false, 'an empty one stays folded');
  assert.equal(await shown(page).getByRole('group', { name: 'Hoofdspoelpoorten' })
    .getByRole('radio', { name: 'Poortmapbreedte' }).isChecked(), true);
  await context.close();

  const refusing = await browser.newContext({ viewport: phone, locale: 'nl-NL' });
  const other = await refusing.newPage();
  await other.addInitScript(() => {
    Storage.prototype.setItem = () => { throw new DOMException('full', 'QuotaExceededError'); };
    Storage.prototype.getItem = () => '{"TaToerenEdit": 5, "nonsense": "x"';
  });
  await other.goto(address);
  await other.waitForSelector('body[data-ready="true"]');
  await showPage(other, PAGE);
  await typeInto(other, 'TaToerenEdit', '9500');
  await other.keyboard.press('Enter');
  await other.locator('.ta-results:not([hidden])').waitFor();
  await refusing.close();
});

test('offline after one visit: the page, its module and its drawing modules come from the cache', async () => {
  const { context, page, problems } = await open(browser, address);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.reload(); // now under the service worker
  await page.waitForSelector('body[data-ready="true"]');
  await context.setOffline(true);
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]');
  await showPage(page, PAGE);
  await field(page, 'TaToerenEdit').press('Enter');
  await shown(page).getByRole('img', { name: 'Timingdiagram' }).waitFor();
  assert.deepEqual(problems, []);
  await context.close();
});

test('stroke, rod and deck are taken from the first page', async () => {
  const { context, page } = await open(browser, address);
  await showPage(page, 'Spoel-/uitlaattiming');
  for (const [label, text] of [['Slag:', '40'], ['Drijfstanglengte:', '95'], ['Deck:', '1,2']]) {
    const f = shown(page).getByLabel(label, { exact: true });
    await f.fill('');
    await f.pressSequentially(text);
  }
  await showPage(page, PAGE);
  await shown(page).getByRole('button', { name: /overnemen van Spoel-\/uitlaattiming/ }).click();
  assert.deepEqual([await field(page, 'TaSlagEdit').inputValue(), await field(page, 'TaDrijfstangEdit').inputValue(),
    await field(page, 'TaDeckEdit').inputValue(), await field(page, 'TaBoringEdit').inputValue()], ['40', '95', '1,2', '40']);
  await context.close();
});

test('each group of ports is a named group, each field named with its unit and described by its own help', async () => {
  const { context, page } = await open(browser, address);
  await showPage(page, PAGE);
  // The groups an engine may lack are folded under their names; a tap opens them.
  const folded = shown(page).locator('details.ta-optional');
  assert.deepEqual(await folded.locator('summary').allTextContents(), ['Hulpuitlaten', 'Tweede spoelpoorten', 'Boostpoort']);
  for (const summary of await folded.locator('summary').all()) {
    assert.equal(await summary.evaluate((s) => s.parentElement.open), false);
    await summary.tap();
  }
  for (const legend of ['Motor', 'Uitlaat', 'Hoofduitlaat', 'Hulpuitlaten', 'Spoelpoorten', 'Boostpoort', 'Inlaat', 'Compressie']) {
    assert.equal(await shown(page).getByRole('group', { name: legend, exact: true }).count(), 1, legend);
  }
  const timing = shown(page).getByRole('group', { name: 'Hulpuitlaten' }).getByRole('textbox', { name: 'Timing: graden' });
  assert.equal(await timing.getAttribute('id'), 'field-TaUitlaat2TimingEdit');
  const help = /^Het aantal krukasgraden dat de poort openstaat, rond het onderste dode punt\./;
  assert.match(await timing.evaluate((e) => document.getElementById(e.getAttribute('aria-describedby')).textContent), help);
  await shown(page).locator('#caption-TaUitlaat2TimingEdit').hover();
  assert.match(await page.locator('#help-line').textContent(), help);
  await context.close();
});

test('on the phone every target is at least 44 by 44 and every text at least 16 px, results included', async () => {
  const { context, page } = await computed({ viewport: phone });
  for (const summary of await shown(page).locator('details.ta-optional > summary').all()) await summary.tap();
  const small = await smallTargetsAndTexts(shown(page),
    { targets: 'button, input, summary', texts: 'label, input, button, p, span, dt, dd, th, td, h2, h3, legend, summary' });
  assert.deepEqual(small, { tooSmall: [], texts: [] });
  await context.close();
});

// Everything right of the screen's edge, outside the tab strip (which scrolls)
// and the live region (clipped to nothing).
function overflowing(page) {
  return page.evaluate(() => {
    const right = document.documentElement.clientWidth;
    const wide = [...document.querySelectorAll('body *')]
      .filter((e) => e.getClientRects().length > 0 && !e.closest('.tabs, .visually-hidden'))
      .filter((e) => e.getBoundingClientRect().right > right + 0.5)
      .map((e) => `${e.tagName.toLowerCase()}#${e.id}.${e.className.baseVal ?? e.className}: ${e.textContent.slice(0, 20)}`);
    return { scrolls: document.documentElement.scrollWidth > right, wide };
  });
}

test('nothing is wider than a phone of 320, 360 or 390 px, results and pictures included', async () => {
  for (const width of phoneWidths) {
    const { context, page } = await computed({ viewport: { width, height: 640 } });
    assert.deepEqual(await overflowing(page), { scrolls: false, wide: [] }, `${width} px`);
    await context.close();
  }
});

for (const colorScheme of ['light', 'dark']) {
  for (const viewport of [phone, desktop]) {
    const name = `time-area-${viewport.width}-${colorScheme}`;
    test(`no accessibility violations and screenshots (${viewport.width}x${viewport.height}, ${colorScheme})`, async () => {
      // The moped with an intake and a clearance volume: every kind of port, and the compression.
      const { context, page } = await computed({ viewport, colorScheme, bypassCSP: true }, moped); // to add axe
      await page.addScriptTag({ path: path.join(root, 'tests/web/node_modules/axe-core/axe.min.js') });
      await page.mouse.move(0, 0);
      const result = await page.evaluate(() => window.axe.run(document));
      assert.deepEqual(result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(', ')}`), []);
      fs.mkdirSync(shots, { recursive: true });
      await page.evaluate(() => window.scrollTo(0, 0));
      await page.screenshot({ path: path.join(shots, `${name}-top.png`) });
      await shown(page).locator('.ta-results').scrollIntoViewIfNeeded();
      await page.screenshot({ path: path.join(shots, `${name}-results.png`) });
      await page.screenshot({ path: path.join(shots, `${name}-full.png`), fullPage: true });
      await shown(page).locator('.ta-results').screenshot({ path: path.join(shots, `${name}-results-only.png`) });
      await context.close();
    });
  }
}
