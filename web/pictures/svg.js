// SVG built as a small tree of plain objects, then either made into DOM
// nodes (createElementNS, setAttribute, textContent: nothing typed is ever
// parsed as markup) or written as the text of a file to download, with
// every attribute and text escaped.

export const SVG_NAMESPACE = 'http://www.w3.org/2000/svg';

// el('line', {x1: 0, ...}) or el('text', {...}, 'a text') or el('g', {}, [children]).
export function el(name, attributes = {}, content = []) {
  return { name, attributes, content };
}

// A length or coordinate in the picture's unit: four decimals, no exponent.
export function n(value) {
  const text = Number(value).toFixed(4).replace(/\.?0+$/, '');
  return text === '-0' ? '0' : text;
}

export function toDom(tree, document) {
  const node = document.createElementNS(SVG_NAMESPACE, tree.name);
  for (const [key, value] of Object.entries(tree.attributes)) {
    if (value !== undefined && value !== null) node.setAttribute(key, String(value));
  }
  if (typeof tree.content === 'string') node.textContent = tree.content;
  else for (const child of tree.content) node.appendChild(toDom(child, document));
  return node;
}

const ESCAPES = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&apos;' };
export function escape(text) {
  // Characters XML 1.0 cannot hold at all are dropped.
  return String(text)
    .replace(/[\u0000-\u0008\u000B\u000C\u000E-\u001F\uFFFE\uFFFF]/g, '')
    .replace(/[&<>"']/g, (c) => ESCAPES[c]);
}

export function toText(tree, top = true) {
  const attributes = { ...tree.attributes };
  if (top) attributes.xmlns = SVG_NAMESPACE;
  const written = Object.entries(attributes)
    .filter(([, value]) => value !== undefined && value !== null)
    .map(([key, value]) => ` ${key}="${escape(value)}"`)
    .join('');
  const inner =
    typeof tree.content === 'string' ? escape(tree.content) : tree.content.map((c) => toText(c, false)).join('');
  const open = `<${tree.name}${written}`;
  const element = inner === '' ? `${open}/>` : `${open}>${inner}</${tree.name}>`;
  return top ? `<?xml version="1.0" encoding="UTF-8"?>\n${element}\n` : element;
}

// A drawing on the page that follows the width it is shown at: `draw(px)`
// gives its tree for a width in pixels, first the panel's inner width (or
// `fallback` without a panel), then again whenever the drawing's own width
// changes by a pixel or more; let go once it has left the page. The node
// first drawn, to put in place.
export function followingWidth(draw, panel, fallback) {
  const estimate = () => {
    if (!panel) return fallback;
    const style = getComputedStyle(panel);
    return panel.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
  };
  let drawnWidth = estimate();
  let svg = toDom(draw(drawnWidth), document);
  const first = svg;
  let placed = false;
  const observer = new ResizeObserver(() => {
    // Gone with its answer once it was on the page: nothing more to follow.
    if (!svg.isConnected) {
      if (placed) observer.disconnect();
      return;
    }
    placed = true;
    const width = svg.getBoundingClientRect().width;
    if (width < 1 || Math.abs(width - drawnWidth) < 1) return;
    drawnWidth = width;
    const again = toDom(draw(width), document);
    observer.unobserve(svg);
    svg.replaceWith(again);
    svg = again;
    observer.observe(svg);
  });
  observer.observe(svg);
  return first;
}
