// The time-area page: Bereken sends every field's text and every choice to
// the core's click, writes back the fields it computed from their partners,
// and shows the results (a table on a wide screen, one card per port on a
// phone), the blowdown, the compression and the two pictures. A failed click
// shows the failure box, marks the field it names and changes nothing else.
// What was typed is remembered in the browser across reloads.
import { toDom } from '../pictures/svg.js';
import { timingDiagram } from '../pictures/timing_diagram.js';
import { areaCurve } from '../pictures/area_curve.js';
import { keep, recall, showDefaults, valuesOf } from './form_fields.js';

const STORAGE_KEY = 'tolvana.time-area';
const COLUMNS = ['opens', 'closes', 'duration', 'milliseconds', 'angleArea', 'timeArea', 'specific'];
const BLOWDOWN = ['degrees', 'milliseconds', 'angleArea', 'timeArea', 'specific'];

function node(name, attributes = {}, text) {
  const e = document.createElement(name);
  for (const [key, value] of Object.entries(attributes)) e.setAttribute(key, value);
  if (text !== undefined) e.textContent = text;
  return e;
}

export default function timeAreaPage(panel, page) {
  const fields = [...panel.querySelectorAll('input[data-field]')]
    .sort((a, b) => Number(a.dataset.field) - Number(b.dataset.field));
  const radios = [...panel.querySelectorAll('input[type="radio"]')];
  const words = {};
  for (const span of panel.querySelectorAll('[data-word]')) words[span.dataset.word] = span.textContent;
  const results = panel.querySelector('.ta-results');
  const answerPlace = panel.querySelector('.ta-answer');
  const picturePlace = panel.querySelector('.ta-pictures');

  showDefaults(fields, page.separator());
  const remember = () => keep(STORAGE_KEY, fields, radios);
  recall(STORAGE_KEY, fields, radios);

  // A folded group opens when it holds anything but its default texts.
  for (const details of panel.querySelectorAll('details.ta-optional')) {
    const changed = [...details.querySelectorAll('input[data-field]')]
      .some((field) => field.value !== field.defaultValue);
    if (changed) details.open = true;
  }

  // Typing into one of a pair (timing or height, true or map width) makes it
  // the one given; the other is computed and written over.
  panel.addEventListener('input', (event) => {
    const field = event.target;
    if (!(field instanceof HTMLInputElement)) return;
    field.removeAttribute('aria-invalid');
    const row = field.closest('[data-choice]');
    if (row && field.type === 'text') {
      const radio = radios.find((r) => r.name === row.dataset.choice && r.value === row.dataset.option);
      if (radio) radio.checked = true;
    }
    remember();
  });
  panel.addEventListener('change', remember);

  // Stroke, rod and deck from the first page's fields, by the pairs the
  // page was built with.
  const takeOver = panel.querySelector('.ta-take');
  if (takeOver) {
    takeOver.addEventListener('click', () => {
      for (const pair of takeOver.dataset.take.split(' ')) {
        const [to, from] = pair.split('=').map((id) => document.getElementById(id));
        if (to && from) {
          to.value = from.value;
          to.removeAttribute('aria-invalid');
        }
      }
      remember();
      const spoken = takeOver.dataset.take.split(' ').map((pair) => {
        const to = document.getElementById(pair.split('=')[0]);
        return `${to.labels[0].textContent} ${to.value}`;
      });
      page.announce([{ text: spoken.join(', ') }]);
    });
  }

  function caption(prefix, key) {
    const unit = words[`${prefix}:${key}:unit`];
    return { text: words[`${prefix}:${key}:caption`], unit };
  }

  function portName(port, ports) {
    if (port.group !== -1) return port.groupName;
    const groups = ports.filter((p) => p.kind === port.kind && p.group !== -1).length;
    return groups > 1 ? words.kindTotal.replace('{name}', port.name) : port.name;
  }

  // The ports shown: each kind as a whole, and its groups when it has more
  // than one.
  function shownPorts(ports) {
    return ports.filter((port) => port.group === -1 ||
      ports.filter((p) => p.kind === port.kind && p.group !== -1).length > 1);
  }

  function table(ports) {
    const t = node('table', { class: 'ta-table' });
    const head = node('tr');
    head.append(node('th', { scope: 'col' }, words.portColumn));
    for (const key of COLUMNS) {
      const { text, unit } = caption('column', key);
      const th = node('th', { scope: 'col' }, text);
      th.append(node('span', { class: 'ta-unit' }, unit));
      head.append(th);
    }
    t.append(node('thead'));
    t.tHead.append(head);
    const body = node('tbody');
    for (const port of shownPorts(ports)) {
      const tr = node('tr', { class: `ta-${port.kind}${port.group === -1 ? ' ta-total' : ' ta-part'}` });
      tr.append(node('th', { scope: 'row' }, portName(port, ports)));
      for (const key of COLUMNS) tr.append(node('td', {}, port[key]));
      body.append(tr);
    }
    t.append(body);
    return t;
  }

  function list(lines) {
    const dl = node('dl', { class: 'ta-list' });
    for (const { text, unit, value } of lines) {
      const row = node('div');
      const dt = node('dt', {}, text);
      if (unit) dt.append(node('span', { class: 'ta-unit' }, unit));
      row.append(dt, node('dd', {}, value));
      dl.append(row);
    }
    return dl;
  }

  function cards(ports) {
    const all = node('div', { class: 'ta-cards' });
    for (const port of shownPorts(ports)) {
      const card = node('section', { class: `ta-card ta-${port.kind}${port.group === -1 ? ' ta-total' : ' ta-part'}` });
      card.append(node('h3', {}, portName(port, ports)));
      card.append(list(COLUMNS.map((key) => ({ ...caption('column', key), value: port[key] }))));
      all.append(card);
    }
    return all;
  }

  function showResults(answer) {
    const { ports, blowdown, compression, sweptVolume } = answer.results;
    const parts = [table(ports), cards(ports)];
    const blowdownPart = node('section', { class: 'ta-more' });
    blowdownPart.append(node('h3', {}, words.blowdownCaption));
    if (blowdown.transfersFirst) blowdownPart.append(node('p', { class: 'ta-warning' }, blowdown.message));
    else blowdownPart.append(list(BLOWDOWN.map((key) => ({ ...caption('blowdown', key), value: blowdown[key] }))));
    const compressionPart = node('section', { class: 'ta-more' });
    compressionPart.append(node('h3', {}, words.compressionCaption));
    const lines = [{ ...caption('compression', 'sweptVolume'), value: sweptVolume }];
    if (compression) {
      lines.push({ ...caption('compression', 'geometric'), value: compression.geometric });
      lines.push({ ...caption('compression', 'trapped'), value: compression.trapped });
    }
    compressionPart.append(list(lines));
    parts.push(blowdownPart, compressionPart);
    answerPlace.replaceChildren(...parts);

    const totals = Object.fromEntries(ports.filter((p) => p.group === -1).map((p) => [p.kind, p]));
    const blowdownTexts = blowdown.transfersFirst ? null : blowdown;
    const figures = [
      timingDiagram(answer.picture, totals, blowdownTexts, words),
      areaCurve(answer.picture, totals, blowdownTexts, words, page.separator()),
    ].map((tree) => {
      const figure = node('figure', { class: 'ta-figure' });
      figure.append(toDom(tree, document));
      return figure;
    });
    picturePlace.replaceChildren(...figures);
    results.hidden = false;
    // On a phone the results lie far below the fields: bring them up.
    const heading = results.querySelector('h2');
    if (heading.getBoundingClientRect().top > window.innerHeight) heading.scrollIntoView({ block: 'start' });

    const said = ports.filter((p) => p.group === -1)
      .map((p) => `${p.name} ${p.specific} ${caption('column', 'specific').unit}`);
    if (!blowdown.transfersFirst) said.push(`${words.blowdownCaption} ${blowdown.degrees}\u00b0`);
    page.announce([{ text: `${words.resultsCaption}: ${said.join(', ')}` }]);
  }

  async function calculate(core) {
    const answer = core.clickTimeArea(valuesOf(fields, radios), page.separator());
    if (answer.outcome === 'computed') {
      for (const field of fields) field.removeAttribute('aria-invalid');
      for (const [id, text] of Object.entries(answer.texts)) {
        const field = fields.find((f) => f.name === id);
        if (field && field.value !== text) field.value = text;
      }
      showResults(answer);
      remember();
      return;
    }
    const named = answer.field ? fields.find((f) => f.name === answer.field) : null;
    if (named) {
      named.setAttribute('aria-invalid', 'true');
      const folded = named.closest('details');
      if (folded) folded.open = true;
    }
    await page.showBox(answer);
    if (named) named.focus();
  }

  panel.querySelector('.bereken').addEventListener('click', page.clicked(calculate));
}
