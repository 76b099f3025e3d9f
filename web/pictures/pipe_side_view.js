// The whole pipe from the side, to one scale: every section as the outline
// of its mid-thickness diameters along the axis from the flange, its name
// and length below it, and the tuned length from the flange as a dashed
// line across. The viewBox is in the pipe's millimetres; the picture takes
// the width it is given and keeps its proportions.
import { el, n } from './svg.js';

// result: what clickPipe returns for a computed click; labels: the page
// table's result and section result rows by key ({tunedFromFlange: {label,
// unit}, length: {label, unit}, ...}); title: the picture's title.
export function pipeSideView(result, labels, title) {
  const sections = result.sections;
  const tuned = result.numbers.tunedFromFlange;
  const length = Math.max(result.numbers.totalLength, tuned);
  const widest = Math.max(1, ...sections.map((s) => Math.max(s.inlet, s.outlet)));
  const text = Math.max(length, widest) / 45; // one text size for the whole picture, in pipe mm
  const pad = text * 2;
  const top = -widest / 2 - pad - text * 1.5;
  const bottom = widest / 2 + pad + text * 1.25 * 6;
  const stroke = text / 8;

  // Labels of neighbouring sections alternate between two bands, and stay
  // inside the picture by an estimate of their width (no text is measured).
  const lineHeight = text * 1.25;
  const labelTop = widest / 2 + pad;
  const estimatedHalf = (line) => (line.length * text * 0.55) / 2;
  const shapes = sections.map((s, i) => {
    const x0 = s.start;
    const x1 = s.start + s.length;
    const points = [
      [x0, -s.inlet / 2],
      [x1, -s.outlet / 2],
      [x1, s.outlet / 2],
      [x0, s.inlet / 2],
    ];
    const diameters = s.texts.inlet === s.texts.outlet ? s.texts.inlet : `${s.texts.inlet} \u2192 ${s.texts.outlet}`;
    const lines = [s.name, `L ${s.texts.length} ${labels.length.unit}`, `\u2300 ${diameters} ${labels.length.unit}`];
    const half = Math.max(...lines.map(estimatedHalf));
    const x = Math.min(Math.max((x0 + x1) / 2, -pad + half), length + pad - half);
    const band = (i % 2) * 3;
    return el('g', { class: 'section' }, [
      el('polygon', {
        points: points.map(([px, py]) => `${n(px)},${n(py)}`).join(' '),
        fill: 'none',
        stroke: 'currentColor',
        'stroke-width': n(stroke),
      }),
      ...lines.map((line, k) =>
        el('text', { x: n(x), y: n(labelTop + (band + k) * lineHeight), 'font-size': n(text), 'text-anchor': 'middle' }, line),
      ),
    ]);
  });

  const tunedLabel = `${labels.tunedFromFlange.label} ${result.results.tunedFromFlange} ${labels.tunedFromFlange.unit}`;
  const description = [
    `${labels.totalLength.label} ${result.results.totalLength} ${labels.totalLength.unit}`,
    tunedLabel,
    ...sections.map(
      (s) => `${s.name}: ${s.texts.kind}, ${s.texts.inlet} / ${s.texts.outlet} ${labels.length.unit}, ${s.texts.length} ${labels.length.unit}`,
    ),
  ];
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
      el('desc', {}, description.join('; ')),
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
        tunedLabel,
      ),
    ],
  );
}
