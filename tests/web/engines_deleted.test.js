// An engine deleted in one tab stays deleted, in Debian's Chromium with two
// tabs of one browser (two pages of one context: one origin, one store): the
// other tab, whether the engine was its current one or only in its list,
// never writes it back with its save, its journal or a reload, and its own
// edit of another engine is kept. Where the other tab was working on it, it
// says so above the tabs in Dutch, moves to the engine changed last, and
// offers to keep its copy as a new engine; a tab that hears nothing of the
// other learns it at its next save. The undo in the deleting tab still
// brings the engine back. The notice at 360 and 1280 px, light and dark.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { servedSite, showPage, phone, desktop, shots, root, smallTargetsAndTexts } from './harness.js';
import { openTab, showEngines, listed, stored, storedWith } from './engines_harness.js';

let browser;
let address;
servedSite(async (site) => {
  ({ browser, address } = site);
});

const TA = 'tijd-oppervlak';
const field = (page, key) => page.locator(`#field-${TA}-${key.replace(/\./g, '-')}`);
const name = (page) => page.locator('#engine-name');
const notice = (page) => page.locator('#engines-gone');
const GONE = "De motor 'Nieuwe motor' is in een ander tabblad verwijderd. U werkt nu aan 'Mijn motor'.";

// Typed as a person types: the field's text selected and typed over, key by key.
async function typeOver(page, key, text) {
  await showPage(page, 'Tijd-oppervlak');
  const f = field(page, key);
  await f.click();
  await page.keyboard.press('ControlOrMeta+A');
  await f.pressSequentially(text);
}

async function reload(page) {
  await page.reload();
  await page.waitForSelector('body[data-ready="true"][data-prepared="true"]');
  await page.waitForFunction(() => document.querySelector('.engines-list li'));
}

// The list as it settles (it is drawn again a moment after the store has
// taken a change); a list that stays wrong fails.
async function listedAs(page, expected, why) {
  for (let tries = 0; tries < 50; tries += 1) {
    if (JSON.stringify(await listed(page)) === JSON.stringify(expected)) break;
    await page.waitForTimeout(100);
  }
  assert.deepEqual(await listed(page), expected, why);
}

const storedNames = async (page) => (await stored(page)).engines.map((e) => e.name).sort();

// A tab that hears nothing of the others: its channel says and hears
// nothing, the storage event never reaches it.
function deaf() {
  window.BroadcastChannel = class { postMessage() {} addEventListener() {} };
  window.addEventListener('storage', (event) => event.stopImmediatePropagation(), true);
}

// Two tabs on 'Mijn motor'; tab 1 makes 'Nieuwe motor' (X) and, where
// `twoOpensIt`, tab 2 opens it; tab 1 goes back to 'Mijn motor', so it may
// delete X.
async function twoTabsWithX({ twoOpensIt, twoInit = null, viewport = desktop, colorScheme = 'light', bypassCSP = false }) {
  const context = await browser.newContext({ locale: 'nl-NL', viewport, hasTouch: viewport.width < 700, colorScheme, bypassCSP });
  const one = await openTab(context, address);
  let two;
  if (twoInit) {
    two = await context.newPage();
    two.problems = [];
    two.on('pageerror', (error) => two.problems.push(String(error)));
    await two.addInitScript(twoInit);
    await two.goto(address);
    await two.waitForFunction(() => document.querySelector('.engines-list li'));
  } else {
    two = await openTab(context, address);
  }
  let panel = await showEngines(one);
  await panel.getByRole('button', { name: 'Nieuwe motor', exact: true }).click();
  await one.waitForFunction(() => document.querySelector('#engine-name').value === 'Nieuwe motor');
  await typeOver(one, 'boring', '39');
  await storedWith(one, 'Nieuwe motor', { [TA]: { boring: '39' } });
  if (twoInit) await reload(two); // hears nothing: reads the store again
  panel = await showEngines(two);
  await listedAs(two, ['Nieuwe motor', 'Mijn motor']);
  if (twoOpensIt) {
    await panel.getByRole('button', { name: 'Openen: Nieuwe motor', exact: true }).click();
    await two.waitForFunction(() => document.querySelector('#engine-name').value === 'Nieuwe motor');
  }
  panel = await showEngines(one);
  await panel.getByRole('button', { name: 'Openen: Mijn motor', exact: true }).click();
  await one.waitForFunction(() => document.querySelector('#engine-name').value === 'Mijn motor');
  return { context, one, two };
}

// Deleted from tab 1's list, as a person does: the button, then the question's "Verwijderen".
async function deleteX(one) {
  const panel = await showEngines(one);
  await panel.getByRole('button', { name: 'Verwijderen: Nieuwe motor', exact: true }).click();
  await one.locator('#engine-delete').getByRole('button', { name: 'Verwijderen', exact: true }).click();
  await one.locator('.engines-undo').filter({ hasText: "De motor 'Nieuwe motor' is verwijderd." }).waitFor();
}

test('deleted in tab 1 while only in tab 2\'s list: tab 2\'s list loses it at once, its save does not bring it back', async () => {
  const { context, one, two } = await twoTabsWithX({ twoOpensIt: false });
  await deleteX(one);
  await listedAs(two, ['Mijn motor'], 'tab 2 heard of the delete');
  await typeOver(two, 'boring', '38');
  await storedWith(two, 'Mijn motor', { [TA]: { boring: '38' } });
  await typeOver(one, 'slag', '41');
  await storedWith(one, 'Mijn motor', { [TA]: { boring: '38', slag: '41' } });
  for (const tab of [one, two]) {
    await reload(tab);
    await listedAs(tab, ['Mijn motor']);
    assert.deepEqual([await field(tab, 'boring').inputValue(), await field(tab, 'slag').inputValue()], ['38', '41']);
  }
  assert.deepEqual(await storedNames(one), ['Mijn motor']);
  assert.deepEqual([...one.problems, ...two.problems], []);
  await context.close();
});

test('deleted in tab 1 while tab 2 works on it: tab 2 says so, moves to the engine changed last, and writes nothing back', async () => {
  const { context, one, two } = await twoTabsWithX({ twoOpensIt: true });
  await showPage(two, 'Tijd-oppervlak');
  await deleteX(one);
  // Said above the tabs of the page tab 2 shows, and its fields are the other engine's.
  await notice(two).waitFor();
  assert.equal(await notice(two).locator('p').textContent(), GONE);
  assert.equal(await field(two, 'boring').inputValue(), '40');
  assert.equal(await name(two).inputValue(), 'Mijn motor');
  await listedAs(two, ['Mijn motor']);
  // Its next edit is the other engine's, and reaches tab 1.
  await typeOver(two, 'boring', '38');
  await one.waitForFunction(() => document.querySelector('#field-tijd-oppervlak-boring').value === '38');
  await storedWith(two, 'Mijn motor', { [TA]: { boring: '38' } });
  await two.locator('#engines-gone').getByRole('button', { name: 'Sluiten', exact: true }).click();
  assert.equal(await notice(two).isVisible(), false);
  for (const tab of [one, two]) {
    await reload(tab);
    await listedAs(tab, ['Mijn motor']);
    assert.equal(await field(tab, 'boring').inputValue(), '38');
    assert.equal(await notice(tab).isVisible(), false, 'said once');
  }
  assert.deepEqual(await storedNames(one), ['Mijn motor']);
  assert.deepEqual([...one.problems, ...two.problems], []);
  await context.close();
});

test('a tab that hears nothing, typing into the engine deleted elsewhere: its save is refused, it says so and can keep its copy as a new engine', async () => {
  const { context, one, two } = await twoTabsWithX({ twoOpensIt: true, twoInit: deaf });
  await deleteX(one);
  assert.equal(await name(two).inputValue(), 'Nieuwe motor', 'tab 2 has not heard of it');
  await typeOver(two, 'boring', '37');
  await notice(two).waitFor();
  assert.equal(await notice(two).locator('p').textContent(), GONE);
  assert.equal(await field(two, 'boring').inputValue(), '40');
  await one.waitForTimeout(600); // a save would have come by now
  assert.deepEqual(await storedNames(one), ['Mijn motor'], 'not written back');

  // Kept after all: a new engine of its own, with what was typed into it.
  await two.locator('#engines-gone').getByRole('button', { name: 'Bewaren als nieuwe motor', exact: true }).click();
  await two.waitForFunction(() => document.querySelector('#engine-name').value === 'Nieuwe motor');
  assert.equal(await field(two, 'boring').inputValue(), '37');
  assert.equal(await notice(two).isVisible(), false);
  const kept = await storedWith(two, 'Nieuwe motor', { [TA]: { boring: '37' } });
  await reload(one);
  await listedAs(one, ['Nieuwe motor', 'Mijn motor']);
  const ids = (await stored(one)).engines.map((e) => e.id);
  assert.equal(ids.length, 2);
  assert.ok(ids.includes(kept.id));
  assert.deepEqual(one.problems, []);
  await context.close();
});

// Reloaded after the delete, a tab that hears nothing finds it at its start:
// with a refused name still in its journal it has a copy to offer; with
// nothing left unsaved, only the name the deletion kept.
const reloadedCases = [
  { what: 'a refused name still in its journal', typesName: true, offers: true },
  { what: 'nothing unsaved', typesName: false, offers: false },
];
for (const { what, typesName, offers } of reloadedCases) {
  test(`a tab that hears nothing, with ${what}, reloaded after the delete: says so, and the engine does not come back`, async () => {
    const { context, one, two } = await twoTabsWithX({ twoOpensIt: true, twoInit: deaf });
    if (typesName) {
      await showEngines(two);
      await name(two).fill('');
      await name(two).pressSequentially('<b>Kreidler</b>'); // refused: it stays in the journal as typed
      await two.locator('#engine-name-error').filter({ hasText: /\S/ }).waitFor();
    }
    await deleteX(one);
    await reload(two);
    await notice(two).waitFor();
    assert.equal(await notice(two).locator('p').textContent(), GONE);
    assert.equal(await notice(two).getByRole('button', { name: 'Bewaren als nieuwe motor', exact: true }).isVisible(), offers);
    assert.equal(await name(two).inputValue(), 'Mijn motor');
    await reload(one);
    await listedAs(one, ['Mijn motor']);
    await listedAs(two, ['Mijn motor']);
    assert.deepEqual(await storedNames(one), ['Mijn motor']);
    await context.close();
  });
}

test('the undo in the deleting tab brings the engine back, for both tabs, and edits of it reach both again', async () => {
  const { context, one, two } = await twoTabsWithX({ twoOpensIt: false });
  await deleteX(one);
  await listedAs(two, ['Mijn motor']);
  const panel = await showEngines(one);
  await panel.getByRole('button', { name: 'Ongedaan maken', exact: true }).click();
  await listedAs(two, ['Nieuwe motor', 'Mijn motor']);
  await (await showEngines(two)).getByRole('button', { name: 'Openen: Nieuwe motor', exact: true }).click();
  await two.waitForFunction(() => document.querySelector('#engine-name').value === 'Nieuwe motor');
  assert.equal(await field(two, 'boring').inputValue(), '39');
  await typeOver(two, 'slag', '40,5');
  await storedWith(one, 'Nieuwe motor', { [TA]: { boring: '39', slag: '40,5' } });
  await reload(one);
  await listedAs(one, ['Nieuwe motor', 'Mijn motor']);
  await context.close();
});

test('the notice at 360 and 1280 px, light and dark: axe finds nothing, nothing wider than the screen, targets large enough', async () => {
  fs.mkdirSync(shots, { recursive: true });
  for (const viewport of [phone, desktop]) {
    for (const colorScheme of ['light', 'dark']) {
      const { context, one, two } = await twoTabsWithX({ twoOpensIt: true, viewport, colorScheme, bypassCSP: true }); // to add axe
      await showPage(two, 'Tijd-oppervlak');
      await deleteX(one);
      await notice(two).waitFor();
      await two.addScriptTag({ path: path.join(root, 'tests/web/node_modules/axe-core/axe.min.js') });
      const result = await two.evaluate(() => window.axe.run(document.querySelector('#engines-gone')));
      const where = `${viewport.width} px, ${colorScheme}`;
      assert.deepEqual(result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(', ')}`), [], where);
      const wide = await two.evaluate(() => {
        const right = document.documentElement.clientWidth;
        return [...document.querySelectorAll('#engines-gone, #engines-gone *')]
          .filter((e) => e.getBoundingClientRect().right > right + 0.5).map((e) => e.className || e.tagName);
      });
      assert.deepEqual(wide, [], where);
      if (viewport === phone) {
        assert.deepEqual(await smallTargetsAndTexts(notice(two), { targets: 'button', texts: 'p, button' }),
          { tooSmall: [], texts: [] }, where);
      }
      await two.screenshot({ path: path.join(shots, `engines-gone-${viewport.width}-${colorScheme}.png`) });
      await context.close();
    }
  }
});
