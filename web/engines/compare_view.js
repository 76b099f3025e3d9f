// Two engines side by side, as the core compared them (comparePages): per
// page every result with each engine's text, the difference and the
// difference in per cent (none of a crank position counted from a dead
// centre), in the core's order (largest first); a table on a
// wide screen and a card per result on a phone, where the two engines stand
// one below the other and the difference with its per cent stays on one
// line; then the results only one engine has, and the page's pictures drawn
// with both engines, one solid and one dashed. Every number is the core's
// text; the names are the visitor's, always as text.
import * as current from './current.js';
import { documentOf } from './document.js';
import { toDom } from '../pictures/svg.js';

function node(name, attributes = {}, text) {
  const e = document.createElement(name);
  for (const [key, value] of Object.entries(attributes)) e.setAttribute(key, value);
  if (text !== undefined) e.textContent = text;
  return e;
}

// A text and its unit, as the results of the pages stand.
const withUnit = (text, unit) => (unit && text ? `${text} ${unit}` : text);

// "Poorten, Uitlaat": where a result stands on its page.
const whereOf = (row) => [row.block, row.row].filter(Boolean).join(', ');

function table(rows, names, say) {
  const t = node('table', { class: 'compare-table' });
  const head = node('tr');
  for (const caption of [say('result'), names[0], names[1], say('difference'), say('percent')]) {
    head.append(node('th', { scope: 'col' }, caption));
  }
  t.append(node('thead'));
  t.tHead.append(head);
  const body = node('tbody');
  for (const row of rows) {
    const tr = node('tr', row.tag ? { class: `form-${row.tag}` } : {});
    const th = node('th', { scope: 'row' });
    th.append(node('span', { class: 'compare-where' }, whereOf(row)), ' ', node('span', {}, row.caption));
    if (row.unit) th.append(' ', node('span', { class: 'form-unit' }, row.unit));
    tr.append(th, node('td', {}, row.a), node('td', {}, row.b), node('td', {}, row.difference),
      node('td', {}, row.percent || say('noPercent')));
    body.append(tr);
  }
  t.append(body);
  return t;
}

function cards(rows, names, say) {
  const all = node('div', { class: 'compare-cards' });
  for (const row of rows) {
    const card = node('section', { class: `compare-card${row.tag ? ` form-${row.tag}` : ''}` });
    card.append(node('h4', {}, row.caption), node('p', { class: 'compare-where' }, whereOf(row)));
    const dl = node('dl');
    const pair = (term, text, extra = {}) => {
      const div = node('div', extra);
      div.append(node('dt', {}, term), node('dd', {}, text));
      dl.append(div);
    };
    pair(names[0], withUnit(row.a, row.unit));
    pair(names[1], withUnit(row.b, row.unit));
    const difference = withUnit(row.difference, row.unit);
    pair(say('difference'), row.percent ? say('differenceLine', { difference, percent: row.percent })
      : say('differenceLineNoPercent', { difference }), { class: 'compare-difference' });
    card.append(dl);
    all.append(card);
  }
  return all;
}

function onlyList(only, engine, name, say) {
  const rows = only.filter((o) => o.engine === engine);
  if (!rows.length) return [];
  const dl = node('dl', { class: 'form-list compare-only' });
  for (const row of rows) {
    const div = node('div');
    const dt = node('dt', {}, [whereOf(row), row.caption].filter(Boolean).join(': '));
    div.append(dt, node('dd', {}, withUnit(row.text, row.unit)));
    dl.append(div);
  }
  return [node('h4', {}, say('onlyIn', { name })), dl];
}

// Only the layout the screen shows is built, a phone's cards or a wide
// screen's table (the width of the style's own rule), and the table on
// paper: a comparison holds a few hundred results, and both at once doubled
// what a click builds. The other is built when the screen turns, the window
// is widened or the page is printed.
const wide = matchMedia('(min-width: 40em)');
const paper = matchMedia('print');
let relayouts = []; // the shown comparison's
const relayout = () => relayouts.forEach((build) => build());
wide.addEventListener('change', relayout);
paper.addEventListener('change', relayout);
let printing = false;
addEventListener('beforeprint', () => { printing = true; relayout(); });
addEventListener('afterprint', () => { printing = false; relayout(); });
function rowsShown(rows, names, say, builds) {
  const part = node('div', { class: 'compare-rows' });
  let asTable;
  const build = () => {
    const wanted = wide.matches || paper.matches || printing;
    if (wanted === asTable) return;
    asTable = wanted;
    part.replaceChildren(asTable ? table(rows, names, say) : cards(rows, names, say));
  };
  build();
  builds.push(build);
  return part;
}

// Its parts' builders for another layout.
async function showComparison(place, answer, names, say, drawer) {
  const builds = [];
  const parts = [];
  for (const page of answer.pages) {
    const id = `compare-${page.key}`;
    const section = node('section', { class: 'compare-page', 'aria-labelledby': id });
    section.append(node('h3', { id }, page.title));
    for (const [engine, name] of [['a', names[0]], ['b', names[1]]]) {
      if (page[engine].outcome !== 'computed') {
        section.append(node('p', { class: 'form-warning', lang: answer.messageLang },
          say('refused', { name, message: page[engine].message })));
      }
    }
    if (page.rows.length) section.append(rowsShown(page.rows, names, say, builds));
    section.append(...onlyList(page.only, 'a', names[0], say), ...onlyList(page.only, 'b', names[1], say));
    const figures = node('div', { class: 'form-pictures' });
    for (const picture of page.pictures) {
      const draw = await drawer(picture.module);
      const drawn = draw(picture.a, {
        compare: {
          other: picture.b,
          legend: [say('solid', { name: names[0] }), say('dashed', { name: names[1] })],
          description: [
            say('described', { name: names[0], description: picture.a.description.join(' ') }),
            say('described', { name: names[1], description: picture.b.description.join(' ') }),
          ].join(' '),
        },
      });
      const figure = node('figure', { class: `form-figure form-figure-${picture.key}` });
      figure.append(drawn instanceof Node ? drawn : toDom(drawn, document));
      figures.append(figure);
    }
    if (page.pictures.length) section.append(figures);
    parts.push(section);
  }
  place.replaceChildren(...parts);
  return builds;
}

// The button "Vergelijk": the two engines chosen (the one worked on as it
// is now) compared by the core in one crossing, every page at once.
export function comparison(ctx) {
  const { root, page, say } = ctx;
  const place = root.querySelector('.compare-answer');
  const drawers = {};
  const drawer = (module) => {
    drawers[module] ??= import(`../pictures/${module}.js`).then((m) => m.default);
    return drawers[module];
  };
  ctx.actions.compare = async () => {
    await current.flush();
    const engines = await ctx.all();
    const [a, b] = ctx.selects.map((s) => engines.find((e) => e.id === s.value));
    if (!a || !b) return;
    const core = await page.core();
    if (!core) return;
    const answer = core.comparePages({ a: documentOf(a), b: documentOf(b), separator: page.separator(), language: page.language });
    relayouts = await showComparison(place, answer, [a.name, b.name], say, drawer);
    page.reveal(place);
    page.announce([{ text: `${root.querySelector('#engines-compare-title').textContent}: ${a.name}, ${b.name}` }]);
  };
  // Rehearsed once the browser is idle: two blank engines compared and drawn
  // out of sight, so that the core's comparison, this script and the
  // pictures' modules are compiled and loaded before the first Vergelijk
  // (which took half as long again the first time).
  const rehearse = async () => {
    const core = await page.core();
    if (!core || place.childElementCount) return;
    const answer = core.comparePages({ a: {}, b: {}, separator: page.separator(), language: page.language });
    const stage = Object.assign(document.createElement('div'), { hidden: true });
    place.after(stage);
    try {
      await showComparison(stage, answer, ['', ''], say, drawer);
    } finally {
      stage.remove();
    }
  };
  if ('requestIdleCallback' in window) window.requestIdleCallback(() => rehearse().catch(() => {}));
}
