// The timing diagram: the crank circle with top dead centre at the top,
// each kind's open period as an arc (exhaust outermost, then transfers, then
// intake), its opening and closing angles written beside the arc's ends, the
// blowdown as a shaded wedge and the direction of rotation as an arrow in the
// middle. Angles are the click's numbers (degrees after top dead centre,
// clockwise); one scale: the viewBox is in picture units, the radii fixed.
import { el, n } from './svg.js';

const RADIUS = { exhaust: 100, transfer: 84, intake: 68 };
const RING = 9; // stroke of an arc
const TEXT = 13;
const LABEL_GAP = TEXT * 1.2; // the least distance between two angle labels
const LABEL_RADIUS = RADIUS.exhaust + 18;
const SIDE = 62; // room for an angle label beside the circle
const CX = LABEL_RADIUS + SIDE;
const CY = TEXT * 2 + LABEL_RADIUS;
const WIDTH = 2 * CX;

// A point at crank angle phi (degrees after top dead centre, clockwise).
function at(radius, phi) {
  const a = (phi * Math.PI) / 180;
  return [CX + radius * Math.sin(a), CY - radius * Math.cos(a)];
}

function sweep(opens, closes) {
  const s = (((closes - opens) % 360) + 360) % 360;
  return s === 0 && closes !== opens ? 360 : s;
}

function arcPath(radius, from, to) {
  if (sweep(from, to) >= 360) return `${arcPath(radius, from, from + 180)} ${arcPath(radius, from + 180, from)}`;
  const [x0, y0] = at(radius, from);
  const [x1, y1] = at(radius, to);
  const large = sweep(from, to) > 180 ? 1 : 0;
  return `M${n(x0)},${n(y0)} A${n(radius)},${n(radius)} 0 ${large} 1 ${n(x1)},${n(y1)}`;
}

// Labels beside the circle, on the side of their angle, moved apart
// vertically where they would overlap (down first, then back up from the
// lowest place), each with a leader to its arc end.
const LABEL_TOP = TEXT;
const LABEL_BOTTOM = CY + LABEL_RADIUS + TEXT;
export function placeLabels(labels) {
  for (const right of [true, false]) {
    const side = labels.filter((l) => l.right === right).sort((a, b) => a.y - b.y);
    side.forEach((label, i) => { label.y = Math.max(label.y, i ? side[i - 1].y + LABEL_GAP : LABEL_TOP); });
    for (let i = side.length - 1; i >= 0; --i) {
      side[i].y = Math.min(side[i].y, i === side.length - 1 ? LABEL_BOTTOM : side[i + 1].y - LABEL_GAP);
    }
  }
  return labels;
}
export const LABEL_SPACING = LABEL_GAP;

// picture: the click's picture "timing": {title, top, bottom, kinds: [{kind,
// name, opens, closes, opensText, closesText}], blowdown: null | {from, to,
// label}, description: [sentences]}; angles in degrees after top dead centre.
// With options.compare = {other, legend: [this engine's, the other's],
// description}, a second engine's diagram is drawn over this one (dashed),
// its blowdown left to the text, and the legend names both engines.
export default function timingDiagram(picture, { compare } = {}) {
  const parts = [];
  const labels = [];
  const legend = [];

  // The blowdown first, under the arcs.
  if (picture.blowdown && !compare) {
    const { from, to } = picture.blowdown;
    const [x0, y0] = at(RADIUS.exhaust, from);
    const [x1, y1] = at(RADIUS.exhaust, to);
    parts.push(el('g', { class: 'form-exhaust form-blowdown' }, [
      el('path', {
        d: `M${n(CX)},${n(CY)} L${n(x0)},${n(y0)} A${RADIUS.exhaust},${RADIUS.exhaust} 0 ${sweep(from, to) > 180 ? 1 : 0} 1 ${n(x1)},${n(y1)} Z`,
        fill: 'currentColor', 'fill-opacity': '0.22', stroke: 'none',
      }),
      (() => {
        const [tx, ty] = at(RADIUS.intake - 22, (from + to) / 2);
        return el('text', { x: n(tx), y: n(ty + TEXT * 0.35), 'font-size': n(TEXT * 0.85), 'text-anchor': 'middle', fill: 'currentColor' },
          picture.blowdown.label);
      })(),
    ]));
  }

  // The crank circle and the dead centres.
  parts.push(el('circle', { cx: CX, cy: CY, r: RADIUS.exhaust + RING, fill: 'none', stroke: 'currentColor', 'stroke-width': '1', 'stroke-opacity': '0.5' }));
  for (const [phi, name, dy] of [[0, picture.top, -6], [180, picture.bottom, TEXT + 4]]) {
    const [x0, y0] = at(RADIUS.intake - RING, phi);
    const [x1, y1] = at(RADIUS.exhaust + RING + 4, phi);
    parts.push(el('line', { x1: n(x0), y1: n(y0), x2: n(x1), y2: n(y1), stroke: 'currentColor', 'stroke-width': '1', 'stroke-dasharray': '3 3' }));
    parts.push(el('text', { x: n(x1), y: n(y1 + dy), 'font-size': n(TEXT), 'text-anchor': 'middle', 'font-weight': 'bold', fill: 'currentColor' }, name));
  }

  // Each kind's arc and its two angles; beside another engine, this one's
  // arcs on the outer half of the ring, solid, the other's on the inner
  // half, dashed.
  const HALF = RING / 2;
  const drawn = compare ? [[picture, HALF / 2, null], [compare.other, -HALF / 2, '5 3']] : [[picture, 0, null]];
  for (const [engine, shift, dash] of drawn) {
    for (const kind of engine.kinds) {
      const radius = RADIUS[kind.kind] + shift;
      const duration = sweep(kind.opens, kind.closes);
      if (duration > 0) {
        parts.push(el('path', {
          class: `form-${kind.kind} form-arc`, d: arcPath(radius, kind.opens, kind.closes),
          fill: 'none', stroke: 'currentColor', 'stroke-width': compare ? HALF : RING, 'stroke-linecap': 'butt',
          'stroke-dasharray': dash,
        }));
      }
      for (const [phi, text] of [[kind.opens, kind.opensText], [kind.closes, kind.closesText]]) {
        // An angle both engines share is written once.
        if (dash && labels.some((l) => !l.dash && l.kind === kind.kind && l.text === `${text}\u00b0`)) continue;
        const a = (((phi % 360) + 360) % 360);
        const right = a > 0 && a < 180 ? true : a > 180 ? false : a === 0;
        const [ex, ey] = at(radius + (compare ? HALF : RING) / 2, phi);
        const [, ly] = at(LABEL_RADIUS, phi);
        labels.push({ kind: kind.kind, right, y: ly, ex, ey, text: `${text}\u00b0`, dash });
      }
      if (!legend.some((item) => item.kind === kind.kind)) legend.push({ kind: kind.kind, name: kind.name });
    }
  }

  for (const label of placeLabels(labels)) {
    const x = label.right ? CX + LABEL_RADIUS * 0.92 : CX - LABEL_RADIUS * 0.92;
    const lx = label.right ? x + 2 : x - 2;
    parts.push(el('g', { class: `form-${label.kind}` }, [
      el('polyline', {
        points: `${n(label.ex)},${n(label.ey)} ${n(lx)},${n(label.y)}`,
        fill: 'none', stroke: 'currentColor', 'stroke-width': '1', 'stroke-dasharray': label.dash ? '3 2' : null,
      }),
      el('text', {
        x: n(label.right ? x + 5 : x - 5), y: n(label.y + TEXT * 0.35), 'font-size': n(TEXT),
        'text-anchor': label.right ? 'start' : 'end', fill: 'currentColor',
      }, label.text),
    ]));
  }

  // The direction of rotation: a clockwise arrow round the centre.
  const arrowR = 26;
  const [ax0, ay0] = at(arrowR, -60);
  const [ax1, ay1] = at(arrowR, 60);
  const [hx, hy] = at(arrowR, 60);
  const head = [at(arrowR + 6, 44), [hx, hy], at(arrowR - 6, 44)].map(([x, y]) => `${n(x)},${n(y)}`).join(' ');
  parts.push(el('g', { class: 'form-rotation' }, [
    el('path', { d: `M${n(ax0)},${n(ay0)} A${arrowR},${arrowR} 0 0 1 ${n(ax1)},${n(ay1)}`, fill: 'none', stroke: 'currentColor', 'stroke-width': '2' }),
    el('polyline', { points: head, fill: 'none', stroke: 'currentColor', 'stroke-width': '2', 'stroke-linejoin': 'round' }),
  ]));

  // The legend below: a piece of each arc and its name.
  let y = CY + LABEL_RADIUS + TEXT * 2.6;
  for (const item of legend) {
    parts.push(el('g', { class: `form-${item.kind}` }, [
      el('line', { x1: n(CX - 70), y1: n(y - TEXT * 0.35), x2: n(CX - 44), y2: n(y - TEXT * 0.35), stroke: 'currentColor', 'stroke-width': RING }),
      el('text', { x: n(CX - 36), y: n(y), 'font-size': n(TEXT), fill: 'currentColor' }, item.name),
    ]));
    y += TEXT * 1.5;
  }
  if (compare) {
    compare.legend.forEach((text, i) => {
      parts.push(el('g', { class: 'form-engine-legend' }, [
        el('line', {
          x1: n(CX - 70), y1: n(y - TEXT * 0.35), x2: n(CX - 44), y2: n(y - TEXT * 0.35), stroke: 'currentColor',
          'stroke-width': RING / 2, 'stroke-dasharray': i ? '5 3' : null,
        }),
        el('text', { x: n(CX - 36), y: n(y), 'font-size': n(TEXT), fill: 'currentColor' }, text),
      ]));
      y += TEXT * 1.5;
    });
  }
  if (picture.blowdown && !compare) {
    parts.push(el('g', { class: 'form-exhaust' }, [
      el('rect', { x: n(CX - 70), y: n(y - TEXT * 0.9), width: 26, height: n(TEXT), fill: 'currentColor', 'fill-opacity': '0.22', stroke: 'currentColor', 'stroke-width': '0.5' }),
      el('text', { x: n(CX - 36), y: n(y), 'font-size': n(TEXT), fill: 'currentColor' }, picture.blowdown.label),
    ]));
    y += TEXT * 1.5;
  }

  return el('svg', {
    viewBox: `0 0 ${n(WIDTH)} ${n(y)}`, width: '100%', role: 'img', class: 'form-picture form-diagram',
    'font-family': 'sans-serif',
  }, [el('title', {}, picture.title), el('desc', {}, compare ? compare.description : picture.description.join(' ')), ...parts]);
}
