// The exhaust pipe page: Bereken sends every field's text by its id to the
// core's pipe click and shows what comes back: the tuned lengths against the
// sections' length and the start of the baffle cone, each section's flat
// pattern in figures, the side view, the full-size sheets to print and each
// pattern as an SVG or DXF file. A failed click says why in the box and
// changes nothing on the page. What was typed is kept in the browser's
// storage for the next visit.
import { toDom, toText } from '../pictures/svg.js';
import { patternDrawing, templateSheets } from '../pictures/cone_template.js';
import { pipeSideView, sideViewLegend } from '../pictures/pipe_side_view.js';
import { keep, recall, showDefaults, valuesOf } from './form_fields.js';

const STORAGE_KEY = 'tolvana-pipe';

export default function pipePage(panel, page) {
  const texts = [...panel.querySelectorAll('input[type="text"]')];
  const radios = [...panel.querySelectorAll('input[type="radio"]')];
  const results = panel.querySelector('.pipe-results');
  const sheets = panel.querySelector('.template-sheets');
  const figure = results.querySelector('.side-view');
  const legend = figure.querySelector('.side-view-legend');
  const noBaffle = results.querySelector('.no-baffle');
  const sectionList = results.querySelector('.section-results');
  const sectionTemplate = results.querySelector('.section-template');
  const root = document.documentElement;

  showDefaults(texts, page.separator());

  // --- Remembering ------------------------------------------------------
  const values = () => valuesOf(texts, radios);
  const save = () => keep(STORAGE_KEY, texts, radios);
  recall(STORAGE_KEY, texts, radios);
  panel.addEventListener('input', save);
  panel.addEventListener('change', save);

  // --- The exhaust timing of the first page ------------------------------
  const take = panel.querySelector('.take-timing');
  const duration = panel.querySelector('input[name="UitlaatduurEdit"]');
  take.addEventListener('click', () => {
    const source = document.getElementById(take.dataset.from);
    const text = source ? source.value.trim() : '';
    if (text === '') {
      page.announce([{ text: document.getElementById('help-take-timing').textContent }]);
      return;
    }
    duration.value = text;
    duration.removeAttribute('aria-invalid');
    save();
    page.announce([{ text: `${duration.labels[0].textContent} ${text} ${unitOf(duration)}` }]);
  });

  function unitOf(field) {
    const unit = document.getElementById(`unit-${field.name}`);
    return unit ? unit.textContent : '';
  }

  // --- Downloads -----------------------------------------------------------
  let lastDownload = null;
  function download(text, type, name) {
    if (lastDownload) URL.revokeObjectURL(lastDownload);
    lastDownload = URL.createObjectURL(new Blob([text], { type }));
    const link = document.createElement('a');
    link.href = lastDownload;
    link.download = name;
    link.hidden = true;
    document.body.append(link);
    link.click();
    link.remove();
  }
  // "uitlaat-4-tegenconus": letters, digits and dashes only, whatever was typed.
  function fileName(section) {
    const words = section.name.normalize('NFC').toLowerCase().replace(/[^\p{L}\p{N}]+/gu, '-').replace(/^-+|-+$/g, '');
    return `uitlaat-${section.row + 1}${words ? `-${words.slice(0, 40).replace(/-+$/, '')}` : ''}`;
  }

  // --- Drawing an answer ---------------------------------------------------
  const labels = Object.fromEntries(
    [...panel.querySelectorAll('tr[data-key]'), ...sectionTemplate.content.querySelectorAll('tr[data-key]')].map((row) => [row.dataset.key, { label: row.dataset.label, unit: row.dataset.unit }]),
  );

  function fill(table, written) {
    for (const row of table.querySelectorAll('tr[data-key]')) {
      const text = written[row.dataset.key] ?? '';
      row.querySelector('.value').textContent = text;
      row.hidden = text === ''; // a cylinder has no radii, a cone no rolled width
    }
  }

  function sectionBlock(section) {
    const block = sectionTemplate.content.firstElementChild.cloneNode(true);
    block.querySelector('h3').textContent = section.name;
    fill(block.querySelector('table'), section.texts);
    const svg = block.querySelector('.download-svg');
    const dxf = block.querySelector('.download-dxf');
    for (const button of [svg, dxf]) button.textContent = button.textContent.replace('{name}', section.name);
    const name = fileName(section);
    svg.addEventListener('click', () => download(toText(patternDrawing(section)), 'image/svg+xml', `${name}.svg`));
    dxf.addEventListener('click', () => download(section.dxf, 'application/dxf', `${name}.dxf`));
    return block;
  }

  // The side view's words keep their size on screen: it is drawn for the
  // width it is shown at, and again when that changes (a phone turned, the
  // results first shown).
  let shownAnswer = null;
  let drawnWidth = 0;
  function sideView(answer) {
    drawnWidth = figure.clientWidth;
    return toDom(pipeSideView(answer, labels, figure.querySelector('figcaption').textContent, drawnWidth), document);
  }
  new ResizeObserver(() => {
    if (shownAnswer && Math.abs(figure.clientWidth - drawnWidth) >= 1) figure.querySelector('svg').replaceWith(sideView(shownAnswer));
  }).observe(figure);

  // Everything is built first and put in place at once, so a drawing that
  // fails leaves the page as it was.
  function show(answer) {
    const side = sideView(answer);
    const words = sideViewLegend(answer, labels).map((line) => Object.assign(document.createElement('li'), { textContent: line }));
    const blocks = answer.sections.map(sectionBlock);
    const rulerCaption = sheets.dataset.rulerCaption;
    const pages = answer.sections.flatMap((section) => templateSheets(section, rulerCaption).map((tree) => toDom(tree, document)));

    fill(results.querySelector('.pipe-totals'), answer.results);
    noBaffle.hidden = answer.results.baffleStart !== '';
    figure.querySelector('svg')?.remove();
    figure.prepend(side);
    legend.replaceChildren(...words);
    shownAnswer = answer;
    sectionList.replaceChildren(...blocks);
    sheets.replaceChildren(...pages);
    const paper = answer.sections.length ? answer.sections[0].sheets.paper : 'A4';
    root.classList.toggle('paper-letter', paper === 'Letter');
    root.classList.toggle('paper-a4', paper !== 'Letter');
    results.hidden = false;
    sheets.hidden = pages.length === 0;
    results.querySelector('.print-sheets').disabled = pages.length === 0;
    followPanel();
    const said = ['tunedFromFlange', 'totalLength', 'baffleStart'].filter((key) => answer.results[key] !== '');
    const say = said.map((key) => `${labels[key].label} ${answer.results[key]} ${labels[key].unit}`);
    page.announce([{ text: say.join('. ') }]);
  }

  // Printing shows only the sheets, and only while this page is the one shown.
  function followPanel() {
    root.classList.toggle('pipe-print', !panel.hidden && sheets.childElementCount > 0);
  }
  new MutationObserver(followPanel).observe(panel, { attributes: true, attributeFilter: ['hidden'] });
  results.querySelector('.print-sheets').addEventListener('click', () => {
    followPanel();
    window.print();
  });

  // --- The click -----------------------------------------------------------
  async function showRejected(answer) {
    const field = answer.field ? panel.querySelector(`[name="${CSS.escape(answer.field)}"]`) : null;
    if (field) field.setAttribute('aria-invalid', 'true');
    await page.showBox(answer);
    if (field) field.focus();
  }

  async function calculate(core) {
    for (const field of texts) field.removeAttribute('aria-invalid');
    const answer = core.clickPipe(values(), page.separator());
    if (answer.outcome === 'computed') show(answer);
    else await showRejected(answer);
  }

  panel.querySelector('.bereken').addEventListener('click', page.clicked(calculate));
  panel.addEventListener('input', (event) => event.target.removeAttribute?.('aria-invalid'));
}
