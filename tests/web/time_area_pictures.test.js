// The time-area page's drawing modules in Node: the timing diagram's arcs
// start and end on their radius at the given crank angles (top dead centre
// at the top, clockwise), the angle labels never overlap and stay in the
// picture, the area curve's axes carry crank angles and the page's
// separator, the blowdown shading ends where the transfers open, and the
// text alternatives and every word are escaped text.
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { toText } from '../../web/pictures/svg.js';
import { timingDiagram, LABEL_SPACING } from '../../web/pictures/timing_diagram.js';
import { areaCurve } from '../../web/pictures/area_curve.js';

const words = {
  diagramTitle: 'Timingdiagram', curveTitle: 'Open oppervlak tegen krukhoek', topDeadCentre: 'BDP',
  bottomDeadCentre: 'ODP', rotation: 'Met de klok mee.', blowdownShort: 'blowdown',
  diagramKind: '{name}: {opens}-{closes} ({duration}).', curveKind: '{name}: {angleArea}.',
  blowdownShaded: 'Blowdown {opens}-{closes}.', angleAxis: 'Krukhoek (°)', areaAxis: 'Oppervlak (mm²)',
  'kind:exhaust': 'Uitlaat', 'kind:transfer': 'Spoelpoorten', 'kind:intake': 'Inlaat',
};

// A bell of area `peak` open from `opens` to `closes` (curve angles).
function bell(opens, closes, peak) {
  const points = [];
  for (let a = opens; a <= closes + 1e-9; a += 1) {
    points.push([a, peak * Math.sin((Math.PI * (a - opens)) / (closes - opens))]);
  }
  return points;
}
function kind(name, opens, closes, peak) {
  const run = closes < opens ? closes + 360 : closes;
  return { kind: name, opens, closes, groups: [], curve: bell(opens, run, peak) };
}
const texts = (opens, closes) => ({ opens: String(opens), closes: String(closes), duration: 'd', angleArea: 'A' });

function find(tree, test, found = []) {
  if (test(tree)) found.push(tree);
  if (Array.isArray(tree.content)) for (const child of tree.content) find(child, test, found);
  return found;
}
const viewBox = (svg) => svg.attributes.viewBox.split(' ').map(Number);
const numbers = (text) => text.match(/-?[\d.]+/g).map(Number);

test('the arcs begin and end on their radius at the crank angles, top dead centre up, turning clockwise', () => {
  const picture = { kinds: [kind('exhaust', 80, 280, 900), kind('transfer', 115, 245, 300), kind('intake', 290, 70, 400)], blowdown: { from: 80, to: 115 } };
  const totals = { exhaust: texts(80, 280), transfer: texts(115, 245), intake: texts(290, 70) };
  const svg = timingDiagram(picture, totals, { degrees: '35', angleArea: '1' }, words);
  const arcs = find(svg, (e) => e.attributes.class?.includes('ta-arc'));
  assert.equal(arcs.length, 3);
  const geometry = arcs.map((arc) => {
    const [x0, y0, r, , , large, clockwise, x1, y1] = numbers(arc.attributes.d);
    return { r, large, clockwise, start: [x0, y0], end: [x1, y1] };
  });
  // The centre is where the radii of the start points meet: the exhaust's
  // opening at 80 degrees lies right of it and a little above.
  const [ex, tr, inl] = geometry;
  const centre = [ex.start[0] - ex.r * Math.sin((80 * Math.PI) / 180), ex.start[1] + ex.r * Math.cos((80 * Math.PI) / 180)];
  for (const [g, opens, closes] of [[ex, 80, 280], [tr, 115, 245], [inl, 290, 70]]) {
    for (const [[x, y], phi] of [[g.start, opens], [g.end, closes]]) {
      const a = (phi * Math.PI) / 180;
      assert.ok(Math.abs(x - (centre[0] + g.r * Math.sin(a))) < 1e-3 && Math.abs(y - (centre[1] - g.r * Math.cos(a))) < 1e-3,
        `${phi} at ${x},${y}`);
    }
    assert.equal(g.clockwise, 1);
  }
  assert.deepEqual([ex.large, tr.large, inl.large], [1, 0, 0], 'only the 200-degree exhaust takes the long way');
  assert.ok(ex.r > tr.r && tr.r > inl.r, 'exhaust outside, then transfers, then intake');
  assert.ok(inl.start[1] < centre[1] && inl.end[1] < centre[1], 'the intake is open round top dead centre');
});

test('angle labels a degree apart are moved apart and stay inside the picture', () => {
  const picture = { kinds: [kind('exhaust', 100, 260, 900), kind('transfer', 101, 259, 300), kind('intake', 179, 181, 1)], blowdown: { from: 100, to: 101 } };
  const totals = { exhaust: texts(100, 260), transfer: texts(101, 259), intake: texts(179, 181) };
  const svg = timingDiagram(picture, totals, { degrees: '1', angleArea: '1' }, words);
  const [left, top, width, height] = viewBox(svg);
  const labels = find(svg, (e) => e.name === 'text' && /°$/.test(e.content))
    .map((e) => ({ x: Number(e.attributes.x), y: Number(e.attributes.y), anchor: e.attributes['text-anchor'] }));
  assert.equal(labels.length, 6);
  for (const side of ['start', 'end']) {
    const ys = labels.filter((l) => l.anchor === side).map((l) => l.y).sort((a, b) => a - b);
    for (let i = 1; i < ys.length; ++i) assert.ok(ys[i] - ys[i - 1] >= LABEL_SPACING - 1e-9, `${side}: ${ys}`);
  }
  for (const l of labels) assert.ok(l.x >= left && l.x <= left + width && l.y >= top && l.y <= top + height, JSON.stringify(l));
});

test('the area curve: crank angles on the axis past 360, the separator in the numbers, the blowdown ending where the transfers open', () => {
  const picture = { kinds: [kind('exhaust', 90, 270, 0.006), kind('transfer', 118, 242, 0.002), kind('intake', 290, 70, 0.004)], blowdown: { from: 90, to: 118 } };
  const totals = { exhaust: texts(90, 270), transfer: texts(118, 242), intake: texts(290, 70) };
  const svg = areaCurve(picture, totals, { degrees: '28', angleArea: '1' }, words, ',');
  const axisTexts = find(svg, (e) => e.name === 'text' && e.attributes['text-anchor'] === 'middle' && /^\d+$/.test(e.content)).map((e) => e.content);
  assert.deepEqual(axisTexts, ['90', '135', '180', '225', '270', '315', '0', '45', '90']);
  const areaTicks = find(svg, (e) => e.name === 'text' && e.attributes['text-anchor'] === 'end' && /\d/.test(e.content)).map((e) => e.content);
  assert.deepEqual(areaTicks, ['0,000', '0,002', '0,004', '0,006', '0,008']);
  // One scale: the blowdown's corners at 90 and 118 degrees lie on the
  // exhaust curve's own path.
  const shading = find(svg, (e) => e.name === 'polygon')[0].attributes.points.split(' ').map((p) => p.split(',').map(Number));
  const exhaustPath = find(svg, (e) => e.name === 'path' && e.attributes['stroke-width'] === '2.2')[0].attributes.d;
  const curvePoints = exhaustPath.split(/[ML]/).filter(Boolean).map((p) => p.split(',').map(Number));
  const at118 = curvePoints[28];
  const corner = shading[shading.length - 2];
  assert.ok(Math.abs(corner[0] - at118[0]) < 1e-3 && Math.abs(corner[1] - at118[1]) < 1e-3, `${corner} vs ${at118}`);
  assert.deepEqual(shading[0], [curvePoints[0][0], shading[shading.length - 1][1]]);
});

test('the text alternatives hold the click\'s texts, and a word with markup stays text', () => {
  const picture = { kinds: [kind('exhaust', 90, 270, 500), kind('transfer', 118, 242, 200)], blowdown: { from: 90, to: 118 } };
  const totals = { exhaust: texts('90,00', '270,00'), transfer: texts('118,00', '242,00') };
  const marked = { ...words, 'kind:exhaust': '<b>Uitlaat</b>' };
  for (const svg of [timingDiagram(picture, totals, { degrees: '28,00', angleArea: '3442' }, marked),
    areaCurve(picture, totals, { degrees: '28,00', angleArea: '3442' }, marked, ',')]) {
    const desc = find(svg, (e) => e.name === 'desc')[0].content;
    assert.match(desc, /<b>Uitlaat<\/b>: /);
    assert.match(desc, /Blowdown 90,00-118,00\./);
    const text = toText(svg);
    assert.ok(!text.includes('<b>') && text.includes('&lt;b&gt;Uitlaat'), 'escaped in the file text');
    assert.equal(svg.attributes.role, 'img');
  }
});
