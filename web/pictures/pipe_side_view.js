// The whole pipe from the side, to one scale: every section as the core
// laid it out along the centreline from the flange (a straight one as one
// outline of its mid-thickness walls, a bend as one per pie-cut segment),
// numbered by its row beside its middle, the centreline dashed and the
// tuned length from the flange as a dashed line across it with its value,
// where the method ends it in this pipe as a dot on the centreline, all as
// the core gave them: this module scales and draws, it places
// nothing by the pipe's geometry. The viewBox is in the pipe's millimetres
// and the picture takes the width it is given, so its words are sized from
// that width to stay readable on a phone, and it is drawn again when that
// width changes (a phone turned). What its numbers stand for is said in the
// core's words beside it, as a list, and in its text alternative. Beside
// another engine's pipe (the comparison), both are drawn on one scale, the
// other dashed.
import { el, followingWidth, n } from './svg.js';

const FONT_PX = 13; // the words' height on screen, CSS pixels
const FALLBACK_PX = 600; // the width assumed when the picture is not laid out yet

const pointsText = (points) => points.map((p) => `${n(p.x)},${n(p.y)}`).join(' ');

// One pipe's outlines and numbers, with `dash` for the other engine's.
function outlines(picture, text, lineHeight, stroke, dash) {
  // Each section's number beside the wall at its middle, a line further out
  // where the number before it stands too close.
  let last = null;
  return picture.sections.map((s) => {
    const out = (d) => ({ x: s.label.x + s.label.nx * d, y: s.label.y + s.label.ny * d + text * 0.35 });
    let at = out(text);
    const half = (s.number.length * text * 0.6) / 2;
    if (last && Math.abs(at.x - last.x) < 2 * half + text / 2 && Math.abs(at.y - last.y) < lineHeight) at = out(text + lineHeight);
    last = at;
    return el('g', { class: 'section' }, [
      ...s.outlines.map((quad) => el('polygon', {
        points: pointsText(quad),
        fill: 'none',
        stroke: 'currentColor',
        'stroke-width': n(stroke),
        'stroke-linejoin': 'round',
        'stroke-dasharray': dash ? `${n(text / 2)} ${n(text / 4)}` : undefined,
      })),
      dash ? null : el('text', { x: n(at.x), y: n(at.y), 'font-size': n(text), 'text-anchor': 'middle' }, s.number),
    ].filter(Boolean));
  });
}

// picture: the core's side view (sections with their number, outlines and
// the point beside their middle where the number goes; the centreline, the
// box of the outlines, the tuned length from the flange, where it crosses
// the centreline and its text, its description line by line); pixelWidth:
// the width in CSS pixels the picture is shown at; other: a second engine's.
export function pipeSideView(picture, pixelWidth, other = null, description = picture.description.join('; ')) {
  const pipes = other ? [picture, other] : [picture];
  const mark = picture.tunedAt;
  const widest = Math.max(1, ...pipes.flatMap((p) => p.sections.map((s) => Math.max(s.inlet, s.outlet))));
  const left = Math.min(0, ...pipes.map((p) => p.box.left), mark.x);
  const right = Math.max(1, ...pipes.map((p) => p.box.right), mark.x);
  const length = right - left;
  // One text size for the whole picture, in pipe mm: FONT_PX on screen once
  // the viewBox, length + 3 text wide, is drawn pixelWidth wide.
  const shown = pixelWidth > 8 * FONT_PX ? pixelWidth : FALLBACK_PX;
  const text = (FONT_PX * length) / (shown - 3 * FONT_PX);
  const pad = text * 1.5;
  const lineHeight = text * 1.25;
  const stroke = text / 8;
  // The tuned length's line across the centreline, its words beyond its top.
  const reach = widest / 2 + pad / 2;
  const ends = [-1, 1].map((side) => ({ x: mark.x + side * mark.nx * reach, y: mark.y + side * mark.ny * reach }));
  const top = Math.min(...pipes.map((p) => p.box.top), ...ends.map((e) => e.y)) - pad - lineHeight;
  const bottom = Math.max(...pipes.map((p) => p.box.bottom), ...ends.map((e) => e.y)) + pad + 2 * lineHeight;
  const shapes = pipes.flatMap((p, i) => outlines(p, text, lineHeight, stroke, i > 0));
  const upper = ends[0].y < ends[1].y ? ends[0] : ends[1];

  return el(
    'svg',
    {
      viewBox: `${n(left - pad)} ${n(top)} ${n(length + 2 * pad)} ${n(bottom - top)}`,
      width: '100%',
      role: 'img',
      'font-family': 'sans-serif',
      class: 'pipe-side-view',
    },
    [
      el('title', {}, picture.title),
      el('desc', {}, description),
      el('polyline', {
        class: 'centreline',
        points: pointsText(picture.centreline),
        fill: 'none',
        stroke: 'currentColor',
        'stroke-width': n(stroke / 2),
        'stroke-dasharray': `${n(text)} ${n(text / 2)}`,
      }),
      ...shapes,
      el('line', {
        class: 'tuned',
        x1: n(ends[0].x),
        y1: n(ends[0].y),
        x2: n(ends[1].x),
        y2: n(ends[1].y),
        stroke: 'currentColor',
        'stroke-width': n(stroke),
        'stroke-dasharray': `${n(text / 2)} ${n(text / 3)}`,
      }),
      // Where the method ends the tuned length in this pipe: a dot on the centreline.
      picture.methodEndAt == null ? null : el('circle', {
        class: 'method-end', cx: n(picture.methodEndAt.x), cy: n(picture.methodEndAt.y), r: n(text / 3), fill: 'currentColor',
      }),
      el(
        'text',
        {
          x: n(upper.x),
          y: n(upper.y - text / 3),
          'font-size': n(text),
          'text-anchor': mark.x > left + length / 2 ? 'end' : 'start',
        },
        picture.tunedText,
      ),
    ].filter(Boolean),
  );
}

// The page's part: the drawing, the list of what its numbers are and its
// caption, for the figure the page puts them in. The drawing follows the
// width it is shown at.
export default function drawSideView(picture, { panel, compare } = {}) {
  const other = compare?.other ?? null;
  const words = compare ? [...compare.legend, compare.description] : picture.description;
  const description = compare ? words.join(' ') : picture.description.join('; ');
  const svg = followingWidth((width) => pipeSideView(picture, width, other, description), panel, FALLBACK_PX);
  const legend = document.createElement('ul');
  legend.className = 'side-view-legend';
  legend.append(...words.map((line) => Object.assign(document.createElement('li'), { textContent: line })));
  const caption = Object.assign(document.createElement('figcaption'), { textContent: picture.title });
  const part = document.createDocumentFragment();
  part.append(svg, legend, caption);
  return part;
}
