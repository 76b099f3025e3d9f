// The whole pipe from the side, to one scale: every section as the outline
// of its mid-thickness diameters along the axis from the flange, numbered
// by its row, and the tuned length from the flange as a dashed line across
// with its value. The viewBox is in the pipe's millimetres and the picture
// takes the width it is given, so its words are sized from that width to
// stay readable on a phone; what the numbers stand for is said in words
// beside the picture (sideViewLegend), which the page sets as text.
import { el, n } from './svg.js';

const FONT_PX = 13; // the words' height on screen, CSS pixels
const FALLBACK_PX = 600; // the width assumed when the picture is not laid out yet

// result: what clickPipe returns for a computed click; labels: the page
// table's result and section result rows by key ({tunedFromFlange: {label,
// unit}, length: {label, unit}, ...}); title: the picture's title;
// pixelWidth: the width in CSS pixels the picture is shown at.
export function pipeSideView(result, labels, title, pixelWidth) {
  const sections = result.sections;
  const tuned = result.numbers.tunedFromFlange;
  const length = Math.max(result.numbers.totalLength, tuned, 1);
  const widest = Math.max(1, ...sections.map((s) => Math.max(s.inlet, s.outlet)));
  // One text size for the whole picture, in pipe mm: FONT_PX on screen once
  // the viewBox, length + 3 text wide, is drawn pixelWidth wide.
  const shown = pixelWidth > 8 * FONT_PX ? pixelWidth : FALLBACK_PX;
  const text = (FONT_PX * length) / (shown - 3 * FONT_PX);
  const pad = text * 1.5;
  const lineHeight = text * 1.25;
  const stroke = text / 8;
  const top = -widest / 2 - pad - lineHeight;
  const labelTop = widest / 2 + pad / 2 + text;
  const bottom = labelTop + lineHeight * 1.25;

  // Each section's number under its middle, on the upper band unless the
  // number before it there stands too close; kept inside the picture.
  const last = [-Infinity, -Infinity];
  const shapes = sections.map((s) => {
    const x0 = s.start;
    const x1 = s.start + s.length;
    const points = [
      [x0, -s.inlet / 2],
      [x1, -s.outlet / 2],
      [x1, s.outlet / 2],
      [x0, s.inlet / 2],
    ];
    const number = String(s.row + 1);
    const half = (number.length * text * 0.6) / 2;
    const x = Math.min(Math.max((x0 + x1) / 2, -pad + half), length + pad - half);
    const gap = 2 * half + text / 2;
    const band = x - last[0] >= gap ? 0 : x - last[1] >= gap ? 1 : last[0] <= last[1] ? 0 : 1;
    last[band] = x;
    return el('g', { class: 'section' }, [
      el('polygon', {
        points: points.map(([px, py]) => `${n(px)},${n(py)}`).join(' '),
        fill: 'none',
        stroke: 'currentColor',
        'stroke-width': n(stroke),
      }),
      el('text', { x: n(x), y: n(labelTop + band * lineHeight), 'font-size': n(text), 'text-anchor': 'middle' }, number),
    ]);
  });

  const tunedValue = `${result.results.tunedFromFlange} ${labels.tunedFromFlange.unit}`;
  return el(
    'svg',
    {
      viewBox: `${n(-pad)} ${n(top)} ${n(length + 2 * pad)} ${n(bottom - top)}`,
      width: '100%',
      role: 'img',
      'font-family': 'sans-serif',
      class: 'pipe-side-view',
    },
    [
      el('title', {}, title),
      el('desc', {}, sideViewLegend(result, labels).join('; ')),
      el('line', { x1: 0, y1: 0, x2: n(length), y2: 0, stroke: 'currentColor', 'stroke-width': n(stroke / 2), 'stroke-dasharray': `${n(text)} ${n(text / 2)}` }),
      ...shapes,
      el('line', {
        class: 'tuned',
        x1: n(tuned),
        y1: n(-widest / 2 - pad / 2),
        x2: n(tuned),
        y2: n(widest / 2 + pad / 4),
        stroke: 'currentColor',
        'stroke-width': n(stroke),
        'stroke-dasharray': `${n(text / 2)} ${n(text / 3)}`,
      }),
      el(
        'text',
        {
          x: n(tuned),
          y: n(-widest / 2 - pad / 2 - text / 3),
          'font-size': n(text),
          'text-anchor': tuned > length / 2 ? 'end' : 'start',
        },
        tunedValue,
      ),
    ],
  );
}

// The words for the picture, one line each: every section with its number,
// length and mid-plate diameters as the core wrote them, then the tuned
// length and, where a section narrows, where the baffle cone begins.
export function sideViewLegend(result, labels) {
  const line = (key) => `${labels[key].label} ${result.results[key]} ${labels[key].unit}`;
  const lines = result.sections.map((s) => s.sideViewLine);
  lines.push(line('tunedFromFlange'));
  if (result.results.baffleStart) lines.push(line('baffleStart'));
  return lines;
}
