// The cylinder wall unrolled, as the core gives it: the strip's border, the
// guide lines (the exhaust's centre line, the crown at both dead centres,
// the bore's bottom) and every window's outline are the core's SVG path data
// in the strip's millimetres, y upwards; this module draws no shape of its
// own. One scale: `place` below turns the strip's millimetres into the
// picture's (y downwards), and the words are sized from the width the
// picture is shown at, so that they stay readable on a phone. Each window is
// numbered on the map and named with its numbers in the list under it; a
// window a check names is drawn marked. The piston stands at the crank
// angle asked for, its crown a line, its skirt (where the intake's piston
// length is known) the end of its band.
import { el, followingWidth, n } from './svg.js';

const FONT_PX = 12; // the words' height on screen, CSS pixels
const FALLBACK_PX = 600;

export function portMap(picture, pixelWidth) {
  const { width, height } = picture;
  const shown = pixelWidth > 8 * FONT_PX ? pixelWidth : FALLBACK_PX;
  // The levels' words in a margin on the left, 3.4 words' heights wide.
  const text = (FONT_PX * width) / (shown - 4.4 * FONT_PX);
  const left = text * 3.4;
  const pad = text;
  const top = text * 2; // room for the angles above the deck line
  const stroke = text / 10;
  // The strip's (x, y upwards) in the picture: one transform for the
  // core's paths, the same map for single points.
  const transform = `matrix(1 0 0 -1 0 ${n(top + height)})`;
  const y = (strip) => top + height - strip;

  // Every angle the core gave where there is room for its words, else every other one.
  const room = picture.ticks.length > 1 ? picture.ticks[1].x - picture.ticks[0].x : width;
  const every = room < text * 3.2 ? 2 : 1;
  const ticks = picture.ticks.map((t, i) =>
    el('g', { class: 'tick' }, [
      el('line', { x1: n(t.x), y1: n(top - text * 0.4), x2: n(t.x), y2: n(top), stroke: 'currentColor', 'stroke-width': n(stroke) }),
      i % every ? null : el('text', {
        x: n(t.x),
        y: n(top - text * 0.7),
        'font-size': n(text * 0.85),
        'text-anchor': i === 0 ? 'start' : i === picture.ticks.length - 1 ? 'end' : 'middle',
        fill: 'currentColor',
      }, t.text),
    ].filter(Boolean)));
  // Each level's word beside the strip, kept from the one above it.
  let below = -Infinity;
  const levels = picture.levels.map((l) => {
    const at = Math.max(y(l.y) + text * 0.35, below + text);
    below = at;
    return el('g', { class: 'level' }, [
      el('line', { x1: n(-text * 0.4), y1: n(y(l.y)), x2: 0, y2: n(y(l.y)), stroke: 'currentColor', 'stroke-width': n(stroke) }),
      el('text', { x: n(-text * 0.6), y: n(at), 'font-size': n(text * 0.85), 'text-anchor': 'end', fill: 'currentColor' }, l.text),
    ]);
  });
  const piston = picture.piston;
  const skirt = piston.skirt ?? 0;
  const windows = picture.windows.map((w, i) =>
    el('g', { class: `window form-${w.kind}${w.marked ? ' marked' : ''}` }, [
      el('path', {
        d: w.path,
        transform,
        fill: 'currentColor',
        'fill-opacity': w.marked ? 0.35 : 0.15,
        stroke: 'currentColor',
        'stroke-width': n(w.marked ? stroke * 3 : stroke * 1.5),
        'stroke-dasharray': w.marked ? `${n(text / 2)} ${n(text / 4)}` : undefined,
      }),
      el('text', { x: n(w.at.x), y: n(y(w.at.y) + text * 0.35), 'font-size': n(text), 'text-anchor': 'middle', 'font-weight': 'bold', fill: 'currentColor' },
        String(i + 1)),
    ]));

  return el('svg', {
    viewBox: `${n(-left)} 0 ${n(width + left + pad)} ${n(top + height + pad)}`,
    width: '100%',
    role: 'img',
    class: 'form-picture port-map',
    'font-family': 'sans-serif',
  }, [
    el('title', {}, picture.title),
    el('desc', {}, picture.description.join(' ')),
    el('rect', {
      class: 'piston',
      x: 0,
      y: n(y(piston.crown)),
      width: n(width),
      height: n(Math.max(0, piston.crown - skirt)),
      fill: 'currentColor',
      'fill-opacity': 0.08,
    }),
    el('line', { class: 'crown', x1: 0, y1: n(y(piston.crown)), x2: n(width), y2: n(y(piston.crown)), stroke: 'currentColor', 'stroke-width': n(stroke * 2) }),
    el('path', { class: 'guides', d: picture.guides, transform, fill: 'none', stroke: 'currentColor', 'stroke-width': n(stroke), 'stroke-dasharray': `${n(text / 3)} ${n(text / 4)}` }),
    el('path', { class: 'border', d: picture.border, transform, fill: 'none', stroke: 'currentColor', 'stroke-width': n(stroke * 1.5) }),
    ...windows,
    ...ticks,
    ...levels,
  ]);
}

// The page's part: the map, the list of its windows by number and the
// piston's place, and its caption. The map follows the width it is shown at.
export default function drawPortMap(picture, { panel } = {}) {
  const svg = followingWidth((width) => portMap(picture, width), panel, FALLBACK_PX);
  // The first line says the map; then a line per window, by its number; the last the piston.
  const [first, ...rest] = picture.description;
  const list = document.createElement('ol');
  list.className = 'port-map-legend';
  rest.slice(0, picture.windows.length).forEach((line, i) => {
    const item = Object.assign(document.createElement('li'), { textContent: line });
    if (picture.windows[i].marked) item.classList.add('marked');
    list.append(item);
  });
  const said = (line) => Object.assign(document.createElement('p'), { className: 'port-map-said', textContent: line });
  const caption = Object.assign(document.createElement('figcaption'), { textContent: picture.title });
  const part = document.createDocumentFragment();
  part.append(svg, said(first), list, ...rest.slice(picture.windows.length).map(said), caption);
  return part;
}
