// The web page as a person uses it, in Debian's Chromium: the worked
// examples typed in and read back under a Dutch and an English browser, the
// two boxes, the Enter rule, the help line, offline use, the accessibility
// check and screenshots; and the page's core against the desktop's on
// thousands of random clicks.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { serve, launch, open, shown, showPage, type, phone, desktop, root, shots } from './harness.js';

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

const P1 = 'Spoel-/uitlaattiming', P2 = 'Inlaattiming', P3 = 'Poortbreedte', P4 = 'Snelheid, toeren';
// [page, typed [label, text]..., solve-for button, field written, text written], texts with a comma.
const workedExamples = [
  [P1, [['Poorthoogte:', '23'], ['Deck:', '0,5']], 'Bereken timing', 'Timing:', '188,49'],
  [P1, [['Poorthoogte:', '34,2'], ['Deck:', '0,5']], 'Bereken timing', 'Timing:', '123,44'],
  [P1, [['Poorthoogte:', '28'], ['Deck:', '0']], 'Bereken timing', 'Timing:', '158,64'],
  [P1, [['Timing:', '190'], ['Deck:', '0,5']], 'Bereken poorthoogte', 'Poorthoogte:', '22,71'],
  [P1, [['Timing:', '125'], ['Deck:', '0,5']], 'Bereken poorthoogte', 'Poorthoogte:', '33,97'],
  [P2, [['Inlaathoogte:', '60'], ['Zuigerlengte:', '45'], ['Deck:', '0,5']], 'Bereken timing', 'Timing:', '129,74'],
  [P2, [['Inlaathoogte:', '62'], ['Zuigerlengte:', '45'], ['Deck:', '0,5']], 'Bereken timing', 'Timing:', '140,3'],
  [P2, [['Timing:', '140'], ['Zuigerlengte:', '45'], ['Deck:', '0,5']], 'Bereken inlaathoogte', 'Inlaathoogte:', '61,94'],
  [P2, [['Timing:', '140'], ['Inlaathoogte:', '62'], ['Deck:', '0,5']], 'Bereken zuigerlengte', 'Zuigerlengte:', '45,06'],
  [P3, [['Poortmapbreedte:', '30'], ['Boring:', '38']], 'Bereken werkelijke breedte', 'Werkelijke breedte:', '26,98'],
  [P3, [['Poortmapbreedte:', '20'], ['Boring:', '40']], 'Bereken werkelijke breedte', 'Werkelijke breedte:', '19,18'],
  [P3, [['Werkelijke breedte:', '30'], ['Boring:', '38']], 'Bereken poortmapbreedte', 'Poortmapbreedte:', '34,58'],
  [P3, [['Werkelijke breedte:', '26,98'], ['Boring:', '38']], 'Bereken poortmapbreedte', 'Poortmapbreedte:', '30'],
  [P3, [['Werkelijke breedte:', '38'], ['Boring:', '38']], 'Bereken poortmapbreedte', 'Poortmapbreedte:', '59,69'],
  [P3, [['Werkelijke breedte:', '37,99'], ['Boring:', '38']], 'Bereken poortmapbreedte', 'Poortmapbreedte:', '58,82'],
  [P4, [['Toeren:', '6000']], 'Bereken snelheid', 'Snelheid:', '39,7'],
  [P4, [['Snelheid:', '40']], 'Bereken toeren', 'Toeren:', '6045,05'],
  [P4, [['Snelheid:', '45'], ['Toeren:', '7000']], 'Bereken voortandwiel', 'Voortandwiel:', '14,57'],
  [P4, [['Snelheid:', '45'], ['Toeren:', '7000']], 'Bereken achtertandwiel', 'Achtertandwiel:', '46,32'],
];

for (const [locale, separator] of [['nl-NL', ','], ['en-US', '.']]) {
  test(`every worked example, typed under ${locale}`, async () => {
    const { context, page, problems } = await open(browser, address, { locale });
    const local = (text) => text.replace(',', separator);
    for (const [caption, typed, solveFor, target, written] of workedExamples) {
      await showPage(page, caption);
      if (caption === P4) { // the fields not named hold their texts at start
        await type(page, 'Voortandwiel:', '15');
        await type(page, 'Achtertandwiel:', '45');
        await type(page, 'Interne verhouding:', local('5,04762'));
        await type(page, 'Omtrek:', local('1,67'));
      }
      await type(page, target, '');
      for (const [label, text] of typed) await type(page, label, local(text));
      await shown(page).getByRole('radio', { name: solveFor, exact: true }).check();
      await shown(page).getByRole('button', { name: 'Bereken' }).click();
      assert.equal(await shown(page).getByLabel(target, { exact: true }).inputValue(), local(written),
        `${caption}: ${solveFor}`);
    }
    assert.deepEqual(problems, []);
    await context.close();
  });
}

test('the too-many-blank-fields box: title, Dutch text, OK, focus back', async () => {
  const { context, page } = await open(browser, address);
  await showPage(page, P3);
  const field = shown(page).getByLabel('Boring:');
  await field.focus();
  await page.keyboard.press('Enter');
  const box = page.getByRole('alertdialog');
  assert.equal(await box.getByRole('heading').textContent(), 'Error');
  assert.equal(await box.locator('#box-text').textContent(), 'Er zijn teveel velden leeg gelaten, vul deze alsnog in.');
  assert.equal(await page.evaluate(() => document.activeElement.textContent), 'OK');
  await page.keyboard.press('Enter');
  assert.equal(await box.isVisible(), false);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'field-BoringEdit');
  await context.close();
});

test('the failure report shows the text as typed, and a failure changes no field', async () => {
  const { context, page } = await open(browser, address);
  await showPage(page, P3);
  await type(page, 'Poortmapbreedte:', '30');
  await type(page, 'Boring:', '<b>12</b>');
  await shown(page).getByRole('radio', { name: 'Bereken werkelijke breedte' }).check();
  const before = await shown(page).locator('input[type="text"]').evaluateAll((inputs) => inputs.map((i) => i.value));
  await page.keyboard.press('Enter');
  const box = page.getByRole('alertdialog');
  assert.equal(await box.getByRole('heading').textContent(), 'Tolvana');
  assert.equal(await box.locator('#box-text').textContent(), "'<b>12</b>' is not a valid floating point value.");
  assert.equal(await box.locator('#box-text b').count(), 0);
  await box.getByRole('button', { name: 'OK' }).click();
  const afterwards = await shown(page).locator('input[type="text"]').evaluateAll((inputs) => inputs.map((i) => i.value));
  assert.deepEqual(afterwards, before);
  // A fault (a true width wider than the bore) changes nothing either.
  await type(page, 'Boring:', '38');
  await type(page, 'Werkelijke breedte:', '38,01');
  await shown(page).getByRole('radio', { name: 'Bereken poortmapbreedte' }).check();
  await type(page, 'Poortmapbreedte:', '12');
  await page.keyboard.press('Enter');
  assert.equal(await box.locator('#box-text').textContent(), 'Invalid floating point operation.');
  await page.keyboard.press('Escape');
  assert.equal(await shown(page).getByLabel('Poortmapbreedte:').inputValue(), '12');
  await context.close();
});

test('Enter computes from a field, a solve-for button or a tab; with Shift, Ctrl or Alt it does nothing', async () => {
  const { context, page } = await open(browser, address);
  await showPage(page, P4);
  await type(page, 'Toeren:', '6000');
  const speed = shown(page).getByLabel('Snelheid:');
  const radio = shown(page).getByRole('radio', { name: 'Bereken snelheid' });
  await radio.check();
  for (const modifier of ['Shift', 'Control', 'Alt']) {
    await shown(page).getByLabel('Toeren:').press(`${modifier}+Enter`);
    assert.equal(await speed.inputValue(), '');
  }
  await shown(page).getByRole('button', { name: 'Bereken' }).press('Shift+Enter');
  assert.equal(await speed.inputValue(), '');
  await shown(page).getByLabel('Toeren:').press('Enter');
  assert.equal(await speed.inputValue(), '39,7');
  await type(page, 'Snelheid:', '');
  await radio.press('Enter');
  assert.equal(await speed.inputValue(), '39,7');
  await type(page, 'Snelheid:', '');
  await page.getByRole('tab', { name: P4 }).press('Enter');
  assert.equal(await speed.inputValue(), '39,7');
  await context.close();
});

test('the solve-for buttons of a page exclude each other, and none is checked at start', async () => {
  const { context, page } = await open(browser, address);
  assert.equal(await page.locator('input[type="radio"]:checked').count(), 0);
  await showPage(page, P4);
  const names = ['Bereken snelheid', 'Bereken toeren', 'Bereken voortandwiel', 'Bereken achtertandwiel'];
  for (const name of names) {
    await shown(page).getByRole('radio', { name }).check();
    assert.equal(await page.locator('input[type="radio"]:checked').count(), 1);
  }
  await context.close();
});

test('the help line follows the focus (a phone has no hover)', async () => {
  const { context, page } = await open(browser, address);
  await showPage(page, P3);
  await shown(page).getByLabel('Poortmapbreedte:').focus();
  assert.equal(await page.locator('#help-line').textContent(),
    'De breedte van de poort gemeten bij een vlakliggende poortmap in millimeters.');
  await shown(page).getByLabel('Boring:').hover();
  assert.equal(await page.locator('#help-line').textContent(), 'De diameter van de cilinder in millimeters.');
  await context.close();
});

test('the information page: its text and two links, opened in a new tab', async () => {
  const { context, page } = await open(browser, address);
  const panel = shown(page);
  assert.match(await panel.textContent(), /Tolvana v2/);
  assert.match(await panel.textContent(), /Brenlo is niet aansprakelijk bij schade ontstaan door/);
  for (const link of await panel.getByRole('link').all()) {
    assert.equal(await link.getAttribute('target'), '_blank');
    assert.equal(await link.getAttribute('rel'), 'noopener');
  }
  assert.equal(await panel.getByRole('link', { name: 'hier' }).getAttribute('href'), 'https://www.brenlo.nl/tolvana/');
  assert.equal(await panel.getByRole('link', { name: 'www.brenlo.nl' }).getAttribute('href'), 'https://www.brenlo.nl/');
  await context.close();
});

test('the separator follows the browser language, also when it changes', async () => {
  const { context, page } = await open(browser, address, { locale: 'en-US' });
  await showPage(page, P3);
  await type(page, 'Poortmapbreedte:', '30');
  await type(page, 'Boring:', '38');
  await shown(page).getByRole('radio', { name: 'Bereken werkelijke breedte' }).check();
  await page.keyboard.press('Enter');
  assert.equal(await shown(page).getByLabel('Werkelijke breedte:').inputValue(), '26.98');
  await page.evaluate(() => {
    Object.defineProperty(navigator, 'language', { get: () => 'nl-NL', configurable: true });
    window.dispatchEvent(new Event('languagechange'));
  });
  await page.keyboard.press('Enter');
  const box = page.getByRole('alertdialog');
  assert.equal(await box.locator('#box-text').textContent(), "'26.98' is not a valid floating point value.");
  await context.close();
});

test('after one visit the page reloads and computes offline', async () => {
  const { context, page } = await open(browser, address);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.reload(); // now under the service worker
  await page.waitForSelector('body[data-ready="true"]');
  await context.setOffline(true);
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]');
  await showPage(page, P4);
  await type(page, 'Toeren:', '6000');
  await shown(page).getByRole('radio', { name: 'Bereken snelheid' }).check();
  await page.keyboard.press('Enter');
  assert.equal(await shown(page).getByLabel('Snelheid:').inputValue(), '39,7');
  await context.close();
});

// The native test program writes the expected texts of random clicks; the
// page's core must write every one the same.
test('the page writes the same texts as the desktop on random clicks', async () => {
  const program = process.env.TOLVANA_CLICK_TEXTS || path.join(root, 'build/tests/click_texts');
  const count = Number(process.env.TOLVANA_WEB_CLICKS || 5000);
  const lines = execFileSync(program, [String(count)], { maxBuffer: 1 << 28 }).toString().trimEnd().split('\n');
  const { context, page } = await open(browser, address);
  const mismatches = await page.evaluate((lines) => {
    const wrong = [];
    for (const line of lines) {
      const [head, tail] = line.split(' => ');
      const [pageNumber, checked, separator] = head.slice(0, head.indexOf(' |')).split(' ');
      const texts = head.slice(head.indexOf(' |') + 2, -1).split('|');
      const outcome = tail.slice(0, tail.indexOf(' |'));
      const rest = tail.slice(tail.indexOf(' |') + 2);
      const message = rest.slice(0, rest.indexOf('| '));
      const after = rest.slice(rest.indexOf('| ') + 2, -1).split('|');
      const answer = window.tolvanaCore.click(Number(pageNumber) - 1, texts, checked === '-' ? -1 : Number(checked), separator);
      const report = message === '' ? '' : message.replace(/([^.])$/, '$1.');
      // The native lines carry the message without the report's full stop,
      // and none for the too-many-blank-fields box.
      const same = answer.outcome === outcome && answer.texts.join('|') === after.join('|') &&
        (outcome === 'blank' || answer.message === report);
      if (!same) wrong.push({ line, answer: JSON.stringify(answer) });
    }
    return wrong;
  }, lines);
  assert.equal(lines.length, count);
  assert.deepEqual(mismatches.slice(0, 5), []);
  await context.close();
});

for (const [name, viewport] of [['phone', phone], ['desktop', desktop]]) {
  test(`no accessibility violations, and a screenshot of every page (${name}, ${viewport.width}x${viewport.height})`, async () => {
    const { context, page } = await open(browser, address, { viewport, bypassCSP: true }); // to add axe
    await page.addScriptTag({ path: path.join(root, 'tests/web/node_modules/axe-core/axe.min.js') });
    fs.mkdirSync(shots, { recursive: true });
    const captions = [P1, P2, P3, P4, 'Informatie'];
    for (const [i, caption] of captions.entries()) {
      await showPage(page, caption);
      await page.mouse.move(0, 0);
      const result = await page.evaluate(() => window.axe.run(document));
      assert.deepEqual(result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(', ')}`), [], caption);
      await page.screenshot({ path: path.join(shots, `${name}-page${i + 1}.png`), fullPage: true });
    }
    // A box, too, for the check and the picture.
    await showPage(page, P3);
    await shown(page).getByLabel('Boring:').press('Enter');
    const result = await page.evaluate(() => window.axe.run(document));
    assert.deepEqual(result.violations.map((v) => v.id), []);
    await page.screenshot({ path: path.join(shots, `${name}-box.png`) });
    await context.close();
  });
}

test('touch targets are at least 44 by 44 and text at least 16 px on the phone', async () => {
  const { context, page } = await open(browser, address, { viewport: phone });
  for (const caption of [P1, P2, P3, P4, 'Informatie']) {
    await showPage(page, caption);
    const small = await page.evaluate(() => {
      const visible = (e) => e.getClientRects().length > 0;
      const targets = [...document.querySelectorAll('button, input, a')].filter(visible);
      const tooSmall = targets.map((e) => {
        const box = (e.type === 'radio' ? e.parentElement : e).getBoundingClientRect();
        return { id: e.id || e.textContent, width: box.width, height: box.height };
      }).filter((b) => b.width < 44 || b.height < 44);
      const written = (e) => (e.tagName === 'INPUT' ? e.type === 'text' : e.textContent.trim() !== '');
      const texts = [...document.querySelectorAll('label, input, button, p, span, a, h1')].filter(visible)
        .filter(written).filter((e) => parseFloat(getComputedStyle(e).fontSize) < 16).map((e) => e.textContent);
      return { tooSmall, texts };
    });
    assert.deepEqual(small, { tooSmall: [], texts: [] }, caption);
  }
  await context.close();
});
