// The flat pattern of a pipe section at full size, from the core's numbers:
// the outline (points, arc centres, radii, angles), the sheets' windows onto
// it and their alignment marks. One scale: one unit of every viewBox is one
// millimetre, and the svg's width and height are given in millimetres, so a
// sheet printed at 100 % is the pattern itself. Pattern millimetres have y
// upwards; a sheet's have y downwards from its top edge; `place` below is
// the only map between them.
import { el, n } from './svg.js';

const LINE = 0.3; // mm: a cut line thin enough to follow with a scriber
const TEXT = 3.5; // mm: legible on paper

// An outline (edges walked end to end) as one path in sheet millimetres.
export function outlinePath(edges, place) {
  if (edges.length === 0) return '';
  const start = place(edges[0].from);
  const steps = [`M ${n(start.x)} ${n(start.y)}`];
  for (const edge of edges) {
    const to = place(edge.to);
    if (edge.kind === 'arc') {
      // Counter-clockwise with y up is clockwise with y down: SVG's sweep 1.
      const sweep = edge.clockwise ? 0 : 1;
      steps.push(`A ${n(edge.radius)} ${n(edge.radius)} 0 ${edge.largeArc ? 1 : 0} ${sweep} ${n(to.x)} ${n(to.y)}`);
    } else {
      steps.push(`L ${n(to.x)} ${n(to.y)}`);
    }
  }
  return steps.join(' ');
}

function edgesPath(edges, place) {
  return edges.map((edge) => outlinePath([edge], place)).join(' ');
}

// The 100 mm check ruler: a millimetre scale with a longer tick every 5 and
// 10 mm, numbered every 10, its left end at (x, y).
export function ruler(x, y, length) {
  const ticks = [];
  for (let mm = 0; mm <= length; mm += 1) {
    const tall = mm % 10 === 0 ? 4 : mm % 5 === 0 ? 3 : 2;
    ticks.push(`M ${n(x + mm)} ${n(y)} v ${n(-tall)}`);
  }
  const numbers = [];
  for (let mm = 0; mm <= length; mm += 10) {
    numbers.push(el('text', { x: n(x + mm), y: n(y - 4.6), 'font-size': 2.2, 'text-anchor': 'middle' }, String(mm)));
  }
  return el('g', { class: 'ruler' }, [
    el('path', { d: `M ${n(x)} ${n(y)} h ${n(length)} ${ticks.join(' ')}`, fill: 'none', stroke: 'black', 'stroke-width': 0.2 }),
    ...numbers,
  ]);
}

function mark(at, number) {
  const r = 2.5;
  const arm = 4.5; // within the 5 mm from the mark to the window's edge
  return el('g', { class: 'mark' }, [
    el('circle', { cx: n(at.x), cy: n(at.y), r, fill: 'none', stroke: 'black', 'stroke-width': 0.2 }),
    el('path', { d: `M ${n(at.x - arm)} ${n(at.y)} h ${2 * arm} M ${n(at.x)} ${n(at.y - arm)} v ${2 * arm}`, stroke: 'black', 'stroke-width': 0.2 }),
    el('text', { x: n(at.x + 1), y: n(at.y - 1), 'font-size': TEXT }, String(number)),
  ]);
}

// One printable sheet of a section: `section` as clickPipe returns it,
// `index` its window's place in section.sheets.windows, `rulerCaption` the
// page table's text under the ruler.
export function templateSheet(section, index, rulerCaption) {
  const s = section.sheets;
  const w = s.windows[index];
  const place = (p) => ({ x: s.margin + (p.x - w.left), y: s.margin + (w.bottom + w.height - p.y) });
  const clip = `clip-${section.row}-${index}`;
  const outline = outlinePath(section.pattern.outline, place);
  const folds = edgesPath(section.pattern.folds, place);
  const footer = s.footerTop;
  const lines = [...section.templateLines, w.caption];
  const title = `${section.name}: ${w.caption}`;
  return el(
    'svg',
    {
      width: `${n(s.width)}mm`,
      height: `${n(s.height)}mm`,
      viewBox: `0 0 ${n(s.width)} ${n(s.height)}`,
      class: 'template-sheet', // paper: black on white in either colour scheme
      role: 'img',
      'font-family': 'sans-serif',
    },
    [
      el('title', {}, title),
      el('desc', {}, lines.join('; ')),
      el('defs', {}, [
        el('clipPath', { id: clip }, [
          el('rect', { x: n(s.margin), y: n(s.margin), width: n(s.drawWidth), height: n(s.drawHeight) }),
        ]),
      ]),
      el('rect', {
        class: 'window',
        x: n(s.margin),
        y: n(s.margin),
        width: n(s.drawWidth),
        height: n(s.drawHeight),
        fill: 'none',
        stroke: '#999',
        'stroke-width': 0.1,
      }),
      el('g', { 'clip-path': `url(#${clip})` }, [
        el('path', { class: 'outline', d: outline, fill: 'none', stroke: 'black', 'stroke-width': LINE }),
        el('path', { class: 'fold', d: folds, fill: 'none', stroke: 'black', 'stroke-width': LINE, 'stroke-dasharray': '3 2' }),
      ]),
      // Unclipped: a mark lies 5 mm inside the window's edge, its number
      // may reach into the margin.
      ...w.marks.map((m) => mark(place(m), m.number)),
      ruler(s.margin, footer + 7, s.rulerLength),
      el('text', { x: n(s.margin), y: n(footer + 10.5), 'font-size': 2.5 }, rulerCaption),
      ...lines.map((line, i) => el('text', { x: n(s.margin), y: n(footer + 13.5 + i * 3), 'font-size': 2.6 }, line)),
    ],
  );
}

// Every sheet of a section, in reading order.
export function templateSheets(section, rulerCaption) {
  return section.sheets.windows.map((_, i) => templateSheet(section, i, rulerCaption));
}

// The whole pattern on one drawing at 1:1 with a 10 mm border, for a file
// to download (a cutting shop's program takes any size).
export function patternDrawing(section) {
  const p = section.pattern;
  const border = 10;
  const width = p.width + 2 * border;
  const height = p.height + 2 * border;
  const place = (q) => ({ x: border + q.x, y: border + (p.height - q.y) });
  return el(
    'svg',
    {
      width: `${n(width)}mm`,
      height: `${n(height)}mm`,
      viewBox: `0 0 ${n(width)} ${n(height)}`,
      class: 'pattern-drawing',
      role: 'img',
      'font-family': 'sans-serif',
    },
    [
      el('title', {}, section.name),
      el('desc', {}, section.templateLines.join('; ')),
      el('path', { class: 'outline', d: outlinePath(p.outline, place), fill: 'none', stroke: 'black', 'stroke-width': LINE }),
      el('path', { class: 'fold', d: edgesPath(p.folds, place), fill: 'none', stroke: 'black', 'stroke-width': LINE, 'stroke-dasharray': '3 2' }),
    ],
  );
}
