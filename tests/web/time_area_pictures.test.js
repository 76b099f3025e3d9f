// The time-area page's drawing modules in Node, over picture data shaped as
// the core's click hands it over: the timing diagram's arcs start and end on
// their radius at the given crank angles (top dead centre at the top,
// clockwise), the angle labels never overlap and stay in the picture; the
// area curve maps ticks, dead centres, curves and the blowdown by one scale,
// writes the core's tick texts and no number of its own, and ends the
// blowdown where the transfers open; the text alternatives are the core's
// sentences and every word is escaped text.
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { toText } from '../../web/pictures/svg.js';
import timingDiagram, { LABEL_SPACING } from '../../web/pictures/timing_diagram.js';
import areaCurve from '../../web/pictures/area_curve.js';

const names = { exhaust: 'Uitlaat', transfer: 'Spoelpoorten', intake: 'Inlaat' };

// A kind of the timing picture, its angle texts written as the core would.
function arcKind(kind, opens, closes) {
  return { kind, name: names[kind], opens, closes, opensText: `${opens},00`, closesText: `${closes},00` };
}
function diagram(kinds, blowdown) {
  return {
    title: 'Timingdiagram', top: 'BDP', bottom: 'ODP', kinds, blowdown,
    description: ['Uitlaat: open.', 'De krukas draait met de klok mee.'],
  };
}

// A bell of area `peak` open from `opens` to `closes` (curve angles, the
// intake's past 360), as the flat [angle, area, ...] list of the core.
function bell(opens, closes, peak) {
  const points = [];
  for (let a = opens; a <= closes + 1e-9; a += 1) {
    points.push(a, peak * Math.sin((Math.PI * (a - opens)) / (closes - opens)));
  }
  return points;
}
function curveKind(kind, opens, closes, peak) {
  const run = closes < opens ? closes + 360 : closes;
  return { kind, name: names[kind], points: bell(opens, run, peak), peak: [(opens + run) / 2, peak] };
}
const areaAt = (opens, closes, peak, a) => peak * Math.sin((Math.PI * (a - opens)) / (closes - opens));
// The moped's picture: exhaust 90-270, transfers 118-242, intake 290-70;
// the axis from 90 to 450, written as the crank's angle.
function curve() {
  const ticks = [90, 135, 180, 225, 270, 315, 360, 405, 450];
  return {
    title: 'Open oppervlak tegen krukhoek',
    curves: [curveKind('exhaust', 90, 270, 0.006), curveKind('transfer', 118, 242, 0.002), curveKind('intake', 290, 70, 0.004)],
    blowdown: { from: 90, to: 118, fromArea: 0, toArea: areaAt(90, 270, 0.006, 118), label: 'blowdown' },
    angles: [90, 450], areas: [0, 0.008],
    angleTicks: ticks.map((value) => ({ value, text: String(value % 360) })),
    areaTicks: [0, 0.002, 0.004, 0.006, 0.008].map((value) => ({ value, text: value.toFixed(3).replace('.', ',') })),
    angleAxis: 'Krukhoek na BDP (°)', areaAxis: 'Open oppervlak (mm²)',
    deadCentres: [{ angle: 180, text: 'ODP' }, { angle: 360, text: 'BDP' }],
    description: ['Uitlaat: open van 90,00° tot 270,00°.', 'Gearceerd: voorafgaande uitlaat.'],
  };
}

function find(tree, test, found = []) {
  if (test(tree)) found.push(tree);
  if (Array.isArray(tree.content)) for (const child of tree.content) find(child, test, found);
  return found;
}
const viewBox = (svg) => svg.attributes.viewBox.split(' ').map(Number);
const numbers = (text) => text.match(/-?[\d.]+/g).map(Number);
const close = (a, b) => Math.abs(a - b) < 1e-3;

test('the arcs begin and end on their radius at the crank angles, top dead centre up, turning clockwise', () => {
  const svg = timingDiagram(diagram([arcKind('exhaust', 80, 280), arcKind('transfer', 115, 245), arcKind('intake', 290, 70)],
    { from: 80, to: 115, label: 'blowdown' }));
  const arcs = find(svg, (e) => e.attributes.class?.includes('form-arc'));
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
      assert.ok(close(x, centre[0] + g.r * Math.sin(a)) && close(y, centre[1] - g.r * Math.cos(a)), `${phi} at ${x},${y}`);
    }
    assert.equal(g.clockwise, 1);
  }
  assert.deepEqual([ex.large, tr.large, inl.large], [1, 0, 0], 'only the 200-degree exhaust takes the long way');
  assert.ok(ex.r > tr.r && tr.r > inl.r, 'exhaust outside, then transfers, then intake');
  assert.ok(inl.start[1] < centre[1] && inl.end[1] < centre[1], 'the intake is open round top dead centre');
  // The blowdown wedge: from the centre to the exhaust's radius at its opening, round to the transfers' opening.
  const wedge = find(svg, (e) => e.name === 'path' && e.attributes.class === undefined && /Z$/.test(e.attributes.d ?? ''))[0];
  const [cx, cy, x0, y0, , , , , , x1, y1] = numbers(wedge.attributes.d);
  assert.ok(close(cx, centre[0]) && close(cy, centre[1]), 'the wedge starts at the centre');
  assert.ok(close(x0, ex.start[0]) && close(y0, ex.start[1]), 'at the exhaust opening');
  assert.ok(close(x1, centre[0] + ex.r * Math.sin((115 * Math.PI) / 180)) && close(y1, centre[1] - ex.r * Math.cos((115 * Math.PI) / 180)),
    'up to the transfers opening');
});

test('angle labels a degree apart are moved apart and stay inside the picture; they are the core\'s texts', () => {
  const svg = timingDiagram(diagram([arcKind('exhaust', 100, 260), arcKind('transfer', 101, 259), arcKind('intake', 179, 181)],
    { from: 100, to: 101, label: 'blowdown' }));
  const [left, top, width, height] = viewBox(svg);
  const labels = find(svg, (e) => e.name === 'text' && /°$/.test(e.content))
    .map((e) => ({ x: Number(e.attributes.x), y: Number(e.attributes.y), anchor: e.attributes['text-anchor'], text: e.content }));
  assert.deepEqual(labels.map((l) => l.text).sort(),
    ['100,00°', '101,00°', '179,00°', '181,00°', '259,00°', '260,00°']);
  for (const side of ['start', 'end']) {
    const ys = labels.filter((l) => l.anchor === side).map((l) => l.y).sort((a, b) => a - b);
    for (let i = 1; i < ys.length; ++i) assert.ok(ys[i] - ys[i - 1] >= LABEL_SPACING - 1e-9, `${side}: ${ys}`);
  }
  for (const l of labels) assert.ok(l.x >= left && l.x <= left + width && l.y >= top && l.y <= top + height, JSON.stringify(l));
});

test('the area curve: one scale for ticks, dead centres, curves and the blowdown, which ends where the transfers open', () => {
  const picture = curve();
  const svg = areaCurve(picture);
  // The ticks' texts are the core's, in its order; the module writes no number.
  const angleTexts = find(svg, (e) => e.name === 'text' && e.attributes['text-anchor'] === 'middle' && /^\d+$/.test(e.content));
  assert.deepEqual(angleTexts.map((e) => e.content), ['90', '135', '180', '225', '270', '315', '0', '45', '90']);
  const areaTexts = find(svg, (e) => e.name === 'text' && e.attributes['text-anchor'] === 'end' && /\d/.test(e.content));
  assert.deepEqual(areaTexts.map((e) => e.content), ['0,000', '0,002', '0,004', '0,006', '0,008']);

  // The exhaust curve's own points: its first (90 degrees, no area) lies on
  // the first angle tick and the zero area tick; its 91st (180 degrees) under
  // the ODP mark; its peak level with the 0,006 tick.
  const exhaustPath = find(svg, (e) => e.name === 'path' && e.attributes['stroke-width'] === '2.2')[0].attributes.d;
  const curvePoints = exhaustPath.split(/[ML]/).filter(Boolean).map((p) => p.split(',').map(Number));
  const xOf = (text) => Number(angleTexts.find((e) => e.content === text).attributes.x);
  const gridLines = find(svg, (e) => e.name === 'line' && e.attributes['stroke-opacity'] === '0.35').map((e) => Number(e.attributes.y1));
  assert.ok(close(curvePoints[0][0], xOf('90')) && close(curvePoints[0][1], gridLines[0]), `${curvePoints[0]}`);
  assert.ok(close(curvePoints[90][0], xOf('180')), 'the exhaust at 180 degrees under the 180 tick');
  assert.ok(close(curvePoints[90][1], gridLines[3]), 'its peak level with the 0,006 line');
  const centres = find(svg, (e) => e.attributes.class === 'form-dead-centre').map((g) => g.content);
  assert.deepEqual(centres.map(([, text]) => text.content), ['ODP', 'BDP']);
  assert.ok(close(Number(centres[0][0].attributes.x1), xOf('180')));
  assert.ok(close(Number(centres[1][0].attributes.x1), Number(angleTexts[6].attributes.x)), 'BDP at 360, written 0');

  // The blowdown's corners at 90 and 118 degrees lie on the exhaust curve's path.
  const shading = find(svg, (e) => e.name === 'polygon')[0].attributes.points.split(' ').map((p) => p.split(',').map(Number));
  const at118 = curvePoints[28];
  const corner = shading[shading.length - 2];
  assert.ok(close(corner[0], at118[0]) && close(corner[1], at118[1]), `${corner} vs ${at118}`);
  assert.deepEqual(shading[0], [curvePoints[0][0], shading[shading.length - 1][1]]);
  assert.ok(close(shading[shading.length - 1][1], gridLines[0]), 'the shading stands on the zero line');
  // Its name, ending right of a short shading, stands clear above the curve
  // (a letter taken as wide as the font is high, to be safe).
  const name = find(svg, (e) => e.name === 'text' && e.content === 'blowdown')[0].attributes;
  const [end, baseline] = [Number(name.x), Number(name.y)];
  const start = end - Number(name['font-size']) * 'blowdown'.length;
  const crossed = curvePoints.filter(([x, y]) => x >= start && x <= end && y <= baseline);
  assert.deepEqual(crossed, [], `the name from ${start} to ${end} over the curve at ${baseline}`);
  // Every point of the drawing lies in its picture.
  const [left, top, width, height] = viewBox(svg);
  for (const [x, y] of [...curvePoints, ...shading]) assert.ok(x >= left && x <= left + width && y >= top && y <= top + height, `${x},${y}`);
});

test('the text alternatives are the core\'s sentences, and a word with markup stays text', () => {
  const marked = (picture) => {
    for (const k of picture.kinds ?? picture.curves) if (k.kind === 'exhaust') k.name = '<b>Uitlaat</b>';
    picture.description = ['<b>Uitlaat</b>: open van 90,00° tot 270,00°.', 'Blowdown 90,00-118,00.'];
    return picture;
  };
  for (const svg of [timingDiagram(marked(diagram([arcKind('exhaust', 90, 270), arcKind('transfer', 118, 242)], { from: 90, to: 118, label: 'blowdown' }))),
    areaCurve(marked(curve()))]) {
    assert.equal(find(svg, (e) => e.name === 'desc')[0].content, '<b>Uitlaat</b>: open van 90,00° tot 270,00°. Blowdown 90,00-118,00.');
    const text = toText(svg);
    assert.ok(!text.includes('<b>') && text.includes('&lt;b&gt;Uitlaat'), 'escaped in the file text');
    assert.equal(svg.attributes.role, 'img');
  }
});
