// The pipe page's binding in the web-only pages' WebAssembly module, in Chromium: a computed
// pipe with everything the pictures draw from, a rejected field by its id
// and Dutch message, the conversion failure, each section's DXF and its
// outline as SVG path data, and the baffle cone's start. The drawing
// modules then draw the binding's own answer in Node, as the page will.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';

import { serve, launch } from './harness.js';
import { toText } from '../../web/pictures/svg.js';
import { templateSheets, patternDrawing } from '../../web/pictures/cone_template.js';
import { pipeSideView } from '../../web/pictures/pipe_side_view.js';

let server;
let browser;
let page;

before(async () => {
  server = await serve();
  browser = await launch();
  page = await browser.newPage();
  const base = `http://127.0.0.1:${server.address().port}`;
  await page.goto(`${base}/manifest.webmanifest`); // any document of the site's origin
  await page.addScriptTag({ url: `${base}/tolvana_pages.js` }); // the web-only pages' module
  await page.evaluate(async () => {
    window.core = await window.TolvanaPages();
  });
});

after(async () => {
  await browser?.close();
  server?.close();
});

const click = (texts, separator = ',') =>
  page.evaluate(([t, s]) => window.core.clickPipe(t, s), [texts, separator]);

const moped = {
  UitlaatduurEdit: '190', ToerentalEdit: '9000', GastemperatuurEdit: '500', PoortlengteEdit: '30',
  PlaatdikteEdit: '1', NaadtoeslagEdit: '6', DiameterZijdeBox: 'binnen', PapierBox: 'A4',
  SectieNaamEdit1: 'Bochtje', SectieInlaatEdit1: '26', SectieUitlaatEdit1: '30', SectieLengteEdit1: '120',
  SectieNaamEdit2: 'Diffusor', SectieInlaatEdit2: '30', SectieUitlaatEdit2: '70', SectieLengteEdit2: '420',
  SectieNaamEdit3: '', SectieInlaatEdit3: '70', SectieUitlaatEdit3: '70', SectieLengteEdit3: '150',
  SectieNaamEdit4: 'Tegenconus', SectieInlaatEdit4: '70', SectieUitlaatEdit4: '22', SectieLengteEdit4: '180',
};

test('a computed pipe: written results, sections, patterns, sheets and DXF', async () => {
  const r = await click(moped);
  assert.equal(r.outcome, 'computed', r.message);
  assert.deepEqual(r.results, {
    speedOfSound: '557,4', tunedFromPiston: '980,5', tunedFromFlange: '950,5', totalLength: '870,0',
    difference: '-80,5', baffleStart: '690,0', baffleDifference: '-260,5',
  });
  assert.equal(r.numbers.baffleStart, 690);
  assert.equal(r.sections.length, 4);
  const [bend, diffuser, belly, baffle] = r.sections;
  assert.equal(belly.name, 'Sectie 3');
  assert.equal(belly.texts.kind, 'cilinder');
  assert.equal(baffle.texts.kind, 'kegel, nauwer wordend');
  assert.equal(bend.texts.inlet, '27,00'); // inside + thickness
  assert.equal(diffuser.sheets.windows.length, 4);
  assert.equal(diffuser.sheets.windows[1].caption, 'Vel 2 van 4 (rij 1, kolom 2)');
  assert.ok(diffuser.sheets.windows.every((w) => Array.isArray(w.marks)));
  assert.ok(baffle.dxf.startsWith('0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1009\n'));
  assert.ok(baffle.dxf.includes('\nTegenconus\n'));
  assert.equal((baffle.dxf.match(/\nARC\n/g) || []).length, 2);
  // The outline as the core writes it for SVG: one closed walk in the
  // pattern's millimetres; the fold its own path, none without a seam.
  assert.match(baffle.pattern.outlinePath, /^M [\d.]+ [\d.]+ L .* A [\d.]+ [\d.]+ 0 0 1 .* A [\d.]+ [\d.]+ 0 0 0 .* Z$/);
  assert.match(baffle.pattern.foldPath, /^M [\d.]+ [\d.]+ L [\d.]+ [\d.]+$/);
  assert.equal(baffle.pattern.outline, undefined);
  assert.equal(baffle.sideViewLine, '4 Tegenconus: lengte 180,00 mm, \u2300 71,00 \u2192 23,00 mm (hart plaat)');

  // The pictures draw from exactly this answer.
  const labels = {
    tunedFromFlange: { label: 'Gestemde lengte vanaf de flens:', unit: 'mm' },
    totalLength: { label: 'Lengte van de secties samen:', unit: 'mm' },
    baffleStart: { label: 'Begin van de tegenconus vanaf de flens:', unit: 'mm' },
    length: { label: 'Lengte:', unit: 'mm' },
  };
  const side = toText(pipeSideView(r, labels, 'Zijaanzicht', 340));
  assert.equal((side.match(/<polygon /g) || []).length, 4);
  for (const section of r.sections) {
    const sheets = templateSheets(section, 'Liniaal van 100 mm').map((s) => toText(s));
    assert.equal(sheets.length, section.sheets.windows.length);
    assert.ok(sheets.every((s) => s.includes('width="210mm" height="297mm" viewBox="0 0 210 297"')));
    assert.ok(toText(patternDrawing(section)).includes('class="outline"'));
  }
});

test('Letter paper and the point separator', async () => {
  const r = await click({ ...moped, PapierBox: 'Letter', UitlaatduurEdit: '190.0' }, '.');
  assert.equal(r.outcome, 'computed', r.message);
  assert.equal(r.results.tunedFromFlange, '950.5');
  assert.equal(r.sections[0].sheets.paper, 'Letter');
  assert.equal(r.sections[0].sheets.width, 215.9);
});

test('without a narrowing section there is no baffle cone to compare', async () => {
  const r = await click({ ...moped, SectieInlaatEdit4: '', SectieUitlaatEdit4: '', SectieLengteEdit4: '' });
  assert.equal(r.outcome, 'computed', r.message);
  assert.equal(r.results.baffleStart, '');
  assert.equal(r.results.baffleDifference, '');
  assert.equal(r.numbers.baffleStart, null);
});

test('a rejected field: its id and one Dutch message, nothing computed', async () => {
  const r = await click({ ...moped, DiameterZijdeBox: 'buiten', PlaatdikteEdit: '7,5' });
  assert.equal(r.outcome, 'rejected');
  assert.equal(r.title, 'Tolvana');
  assert.equal(r.field, 'SectieUitlaatEdit4');
  assert.equal(r.message, 'De uitlaatdiameter van sectie 4 is een buitenmaat en moet groter zijn dan drie keer de '
    + 'plaatdikte, zodat de binnenmaat groter is dan de plaatdikte; een nauwere buis laat zich niet uit deze plaat rollen.');
  assert.equal(r.sections, undefined);
  // Inside measures: a bore no wider than the sheet is thick is refused too.
  const inside = await click({ ...moped, PlaatdikteEdit: '22' });
  assert.equal(inside.field, 'SectieUitlaatEdit4');
  assert.equal(inside.message, 'De uitlaatdiameter van sectie 4 is een binnenmaat en moet groter zijn dan de '
    + 'plaatdikte; een nauwere buis laat zich niet uit deze plaat rollen.');
  // Too large for the sheets: the diameter that makes it so is named.
  const wide = await click({ ...moped, SectieInlaatEdit3: '100000', SectieUitlaatEdit3: '100000' });
  assert.equal(wide.field, 'SectieInlaatEdit3');
  assert.equal(wide.message, 'De uitslag van sectie 3 past niet op 100 vellen; de inlaatdiameter van sectie 3 maakt haar te breed.');
  const blank = await click({ ...moped, ToerentalEdit: '' });
  assert.equal(blank.field, 'ToerentalEdit');
  assert.equal(blank.message, 'Vul het toerental in.');
});

test('a text that is no number, or past the doubles: a Dutch message naming its field', async () => {
  const r = await click({ ...moped, SectieLengteEdit2: '42O' });
  assert.equal(r.outcome, 'rejected');
  assert.equal(r.message, "De lengte van sectie 2: '42O' is geen getal.");
  assert.equal(r.field, 'SectieLengteEdit2');
  assert.equal(r.messageLang, 'nl');
  const big = await click({ ...moped, GastemperatuurEdit: '1E400' });
  assert.equal(big.outcome, 'rejected');
  assert.equal(big.message, 'De gastemperatuur: het getal is te groot.');
  assert.equal(big.field, 'GastemperatuurEdit');
});
