// The open area of each kind of port against crank angle, on one pair of
// axes: angle in degrees after top dead centre across (the intake's run on
// past 360, written as the angle on the crank), area in mm^2 up; the
// blowdown shaded under the exhaust's curve; the dead centres marked. One
// scale: the data's box is mapped onto the plot's box in scaleX and scaleY,
// nowhere else.
import { el, n } from './svg.js';

const TEXT = 12;
const WIDTH = 360;
const LEFT = 44;
const RIGHT = 12;
const TOP = TEXT * 3;
const PLOT_HEIGHT = 200;
const BOTTOM = TOP + PLOT_HEIGHT;
const HEIGHT = BOTTOM + TEXT * 3.6;
const DASH = { exhaust: null, transfer: '7 4', intake: '2 3' };

// A round step giving about `count` intervals over `span`.
function niceStep(span, count) {
  const rough = span / count;
  const power = 10 ** Math.floor(Math.log10(rough));
  for (const m of [1, 2, 2.5, 5, 10]) if (m * power >= rough) return m * power;
  return 10 * power;
}

function tickText(value, step, separator) {
  const decimals = Math.max(0, -Math.floor(Math.log10(step) + 1e-9));
  return value.toFixed(decimals).replace('.', separator);
}

function fill(template, values) {
  return template.replace(/\{(\w+)\}/g, (whole, key) => (key in values ? values[key] : whole));
}

// picture: the click's picture; totals: {exhaust: port texts, ...};
// blowdownTexts: the click's blowdown texts; words: the page's words;
// separator: the decimal separator for the axes' numbers.
export function areaCurve(picture, totals, blowdownTexts, words, separator) {
  const curves = picture.kinds.filter((k) => k.curve.length > 0);
  const angles = curves.flatMap((k) => [k.curve[0][0], k.curve[k.curve.length - 1][0]]);
  const first = angles.length ? Math.min(...angles) : 0;
  const last = angles.length ? Math.max(...angles) : 360;
  const largest = Math.max(0, ...curves.flatMap((k) => k.curve.map(([, a]) => a)));
  const angleStep = last - first > 200 ? 45 : last - first > 60 ? 30 : niceStep(Math.max(last - first, 1e-9), 4);
  const lowAngle = Math.floor(first / angleStep) * angleStep;
  const highAngle = Math.ceil(last / angleStep) * angleStep;
  const areaStep = niceStep(largest > 0 ? largest : 1, 4);
  const highArea = Math.max(areaStep, Math.ceil((largest * 1.12) / areaStep) * areaStep);

  const scaleX = (angle) => LEFT + ((angle - lowAngle) / (highAngle - lowAngle || 1)) * (WIDTH - LEFT - RIGHT);
  const scaleY = (area) => BOTTOM - (area / highArea) * PLOT_HEIGHT;

  const parts = [];
  // Axes, ticks and their numbers.
  const axis = [];
  for (let a = lowAngle; a <= highAngle + 1e-9; a += angleStep) {
    const x = scaleX(a);
    const crank = ((a % 360) + 360) % 360;
    axis.push(el('line', { x1: n(x), y1: BOTTOM, x2: n(x), y2: BOTTOM + 4, stroke: 'currentColor', 'stroke-width': '1' }));
    axis.push(el('text', { x: n(x), y: n(BOTTOM + TEXT + 4), 'font-size': TEXT, 'text-anchor': 'middle', fill: 'currentColor' },
      tickText(crank, angleStep, separator)));
  }
  for (let v = 0; v <= highArea + 1e-9 * highArea; v += areaStep) {
    const y = scaleY(v);
    axis.push(el('line', { x1: LEFT, y1: n(y), x2: WIDTH - RIGHT, y2: n(y), stroke: 'currentColor', 'stroke-width': '0.5', 'stroke-opacity': '0.35' }));
    axis.push(el('text', { x: LEFT - 4, y: n(y + TEXT * 0.35), 'font-size': TEXT, 'text-anchor': 'end', fill: 'currentColor' },
      tickText(v, areaStep, separator)));
  }
  axis.push(el('polyline', {
    points: `${LEFT},${TOP - 4} ${LEFT},${BOTTOM} ${WIDTH - RIGHT},${BOTTOM}`, fill: 'none', stroke: 'currentColor', 'stroke-width': '1.2',
  }));
  axis.push(el('text', { x: n((LEFT + WIDTH - RIGHT) / 2), y: n(BOTTOM + TEXT * 2.7), 'font-size': TEXT, 'text-anchor': 'middle', fill: 'currentColor' },
    words.angleAxis));
  axis.push(el('text', { x: 4, y: n(TEXT * 1.1), 'font-size': TEXT, fill: 'currentColor' }, words.areaAxis));
  parts.push(el('g', { class: 'ta-axes' }, axis));

  // The dead centres within the range.
  for (let a = Math.ceil(lowAngle / 180) * 180; a <= highAngle; a += 180) {
    const x = scaleX(a);
    const name = (a / 180) % 2 === 0 ? words.topDeadCentre : words.bottomDeadCentre;
    parts.push(el('g', { class: 'ta-dead-centre' }, [
      el('line', { x1: n(x), y1: TOP - TEXT * 0.6, x2: n(x), y2: BOTTOM, stroke: 'currentColor', 'stroke-width': '1', 'stroke-dasharray': '3 3' }),
      el('text', { x: n(x), y: n(TOP - TEXT * 0.9), 'font-size': TEXT, 'text-anchor': 'middle', 'font-weight': 'bold', fill: 'currentColor' }, name),
    ]));
  }

  // The blowdown under the exhaust's curve, from its opening to the
  // transfers' opening.
  const exhaust = curves.find((k) => k.kind === 'exhaust');
  if (picture.blowdown && exhaust) {
    const { from, to } = picture.blowdown;
    const inside = exhaust.curve.filter(([a]) => a > from && a < to);
    const areaAt = (angle) => {
      const i = exhaust.curve.findIndex(([a]) => a >= angle);
      if (i <= 0) return exhaust.curve[Math.max(i, 0)][1];
      const [a0, v0] = exhaust.curve[i - 1];
      const [a1, v1] = exhaust.curve[i];
      return a1 === a0 ? v1 : v0 + ((angle - a0) / (a1 - a0)) * (v1 - v0);
    };
    const points = [[from, 0], [from, areaAt(from)], ...inside, [to, areaAt(to)], [to, 0]];
    parts.push(el('g', { class: 'ta-exhaust ta-blowdown' }, [
      el('polygon', { points: points.map(([a, v]) => `${n(scaleX(a))},${n(scaleY(v))}`).join(' '), fill: 'currentColor', 'fill-opacity': '0.25', stroke: 'none' }),
      // Its name above the shading's upper corner, where the rising
      // exhaust curve leaves room on the left.
      el('text', {
        x: n(Math.max(scaleX(to) - 6, LEFT + TEXT * 4.5)), y: n(scaleY(areaAt(to)) - 6), 'font-size': n(TEXT * 0.9),
        'text-anchor': 'end', fill: 'currentColor',
      }, words.blowdownShort),
    ]));
  }

  const description = [];
  for (const kind of curves) {
    const path = kind.curve.map(([a, v], i) => `${i ? 'L' : 'M'}${n(scaleX(a))},${n(scaleY(v))}`).join(' ');
    const peak = kind.curve.reduce((best, point) => (point[1] > best[1] ? point : best), kind.curve[0]);
    const name = words[`kind:${kind.kind}`];
    parts.push(el('g', { class: `ta-${kind.kind}` }, [
      el('path', { d: path, fill: 'none', stroke: 'currentColor', 'stroke-width': '2.2', 'stroke-dasharray': DASH[kind.kind], 'stroke-linejoin': 'round' }),
      el('text', { x: n(scaleX(peak[0])), y: n(scaleY(peak[1]) - 5), 'font-size': TEXT, 'text-anchor': 'middle', 'font-weight': 'bold', fill: 'currentColor' }, name),
    ]));
    description.push(fill(words.curveKind, { name, ...totals[kind.kind] }));
  }
  if (picture.blowdown && blowdownTexts) {
    description.push(fill(words.blowdownShaded, {
      opens: totals.exhaust.opens, closes: totals.transfer.opens,
      duration: blowdownTexts.degrees, angleArea: blowdownTexts.angleArea,
    }));
  }

  return el('svg', {
    viewBox: `0 0 ${WIDTH} ${n(HEIGHT)}`, width: '100%', role: 'img', class: 'ta-picture ta-curve', 'font-family': 'sans-serif',
  }, [el('title', {}, words.curveTitle), el('desc', {}, description.join(' ')), ...parts]);
}
