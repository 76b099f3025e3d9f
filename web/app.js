// The page: builds the five pages from the core's descriptions, sends every
// Bereken click to the core, and shows its answer. No calculation or text
// rule lives here.
'use strict';

(() => {
  const tabList = document.getElementById('tabs');
  const panelHolder = document.getElementById('panels');
  const helpLine = document.getElementById('help-line');
  const box = document.getElementById('box');
  let core = null;
  let texts = null;
  let current = 4; // the information page, as the desktop window opens
  const pages = []; // per calculation page: its inputs and solve-for buttons
  const tabs = [];

  // The decimal separator of the browser's language, read again when the
  // language changes.
  function readSeparator() {
    const parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
    const decimal = parts.find((part) => part.type === 'decimal');
    return decimal ? decimal.value : '.';
  }
  let separator = readSeparator();
  window.addEventListener('languagechange', () => { separator = readSeparator(); });

  function element(tag, attributes = {}, children = []) {
    const node = document.createElement(tag);
    for (const [name, value] of Object.entries(attributes)) {
      if (name === 'text') node.textContent = value;
      else node.setAttribute(name, value);
    }
    for (const child of children) node.append(child);
    return node;
  }

  function setHelp(text) {
    if (helpLine.textContent !== text) helpLine.textContent = text;
  }
  function helpOn(node, name) {
    const text = texts.help[name];
    if (text === undefined) return;
    node.addEventListener('mouseenter', () => setHelp(text));
    node.addEventListener('focus', () => setHelp(text));
  }

  // The two boxes: modal, plain text, OK takes the focus and gives it back.
  let boxClosed = null;
  function showBox(title, message) {
    const returnTo = document.activeElement;
    document.getElementById('box-title').textContent = title;
    document.getElementById('box-text').textContent = message;
    box.showModal();
    document.getElementById('box-ok').focus();
    return new Promise((resolve) => {
      boxClosed = () => {
        boxClosed = null;
        if (returnTo && returnTo.isConnected) returnTo.focus();
        resolve();
      };
    });
  }
  document.getElementById('box-ok').addEventListener('click', () => box.close());
  box.addEventListener('close', () => { if (boxClosed) boxClosed(); });

  async function calculate(index) {
    if (!core || box.open) return;
    const page = pages[index];
    const checked = page.testingOrder.findIndex((name) => page.solveFor[name].checked);
    const answer = core.click(index, page.inputs.map((input) => input.value), checked, separator);
    if (answer.outcome === 'computed') {
      answer.texts.forEach((text, i) => {
        if (page.inputs[i].value !== text) page.inputs[i].value = text;
      });
    } else if (answer.outcome === 'blank') {
      await showBox(texts.errorTitle, answer.message);
    } else if (answer.outcome === 'conversion' || answer.outcome === 'fault') {
      await showBox(texts.applicationTitle, answer.message);
    }
  }

  function selectTab(index, moveFocus) {
    current = index;
    tabs.forEach((tab, i) => {
      const selected = i === index;
      tab.setAttribute('aria-selected', String(selected));
      tab.tabIndex = selected ? 0 : -1;
      document.getElementById(tab.getAttribute('aria-controls')).hidden = !selected;
    });
    if (moveFocus) tabs[index].focus();
  }

  function addTab(caption, panel, index) {
    const tab = element('button', {
      type: 'button', role: 'tab', class: 'tab', id: `tab-${index}`, 'aria-controls': panel.id, text: caption,
    });
    tab.addEventListener('click', () => selectTab(index, false));
    tab.addEventListener('keydown', (event) => {
      const step = { ArrowRight: 1, ArrowLeft: -1 }[event.key];
      if (step) {
        event.preventDefault();
        selectTab((index + step + tabs.length) % tabs.length, true);
      }
    });
    panel.setAttribute('role', 'tabpanel');
    panel.setAttribute('aria-labelledby', tab.id);
    tabs.push(tab);
    tabList.append(tab);
    panelHolder.append(panel);
  }

  function buildCalculationPage(description, index) {
    const panel = element('section', { class: description.highlighted ? 'panel highlighted' : 'panel', id: `panel-${index}` });
    const page = { inputs: [], solveFor: {}, testingOrder: description.testingOrder };
    for (const row of description.rows) {
      const id = `field-${row.field}`;
      const input = element('input', {
        type: 'text', id, name: row.field, inputmode: 'decimal', autocomplete: 'off', spellcheck: 'false',
        'aria-describedby': 'help-line',
      });
      input.value = row.defaultText;
      helpOn(input, row.field);
      const label = element('label', { for: id, text: row.label });
      helpOn(label, row.labelName);
      const unit = element('span', { class: 'unit', text: row.unit });
      if (row.unitName) helpOn(unit, row.unitName);
      const solve = element('span', { class: 'solve' });
      if (row.solveFor) {
        const radio = element('input', {
          type: 'radio', name: `solve-${index}`, id: `solve-${row.solveFor}`, 'aria-label': row.solveForName,
        });
        page.solveFor[row.solveFor] = radio;
        solve.append(radio);
      }
      panel.append(element('div', { class: 'row' }, [solve, label, element('div', { class: 'input-and-unit' }, [input, unit])]));
      page.inputs.push(input);
    }
    const bereken = element('button', { type: 'button', class: 'button bereken', id: description.button, text: texts.buttonCaption });
    bereken.addEventListener('click', () => calculate(index));
    panel.append(element('div', { class: 'actions' }, [bereken]));
    // Over the page's bare background, the page's own help text.
    panel.addEventListener('mouseover', (event) => {
      if (event.target === panel) setHelp(texts.help[description.sheet] || '');
    });
    pages.push(page);
    addTab(description.caption, panel, index);
  }

  function buildInformationPage(information, index) {
    const panel = element('section', { class: 'panel information', id: `panel-${index}` });
    const banner = element('a', { class: 'banner', href: information.website, target: '_blank', rel: 'noopener' }, [
      element('img', { src: 'banner.png', srcset: 'banner.png 1x, banner@2x.png 2x', alt: 'www.brenlo.nl', width: '337', height: '41' }),
    ]);
    helpOn(banner, 'Image1');
    panel.append(banner);
    information.lines.forEach((line, i) => {
      const paragraph = element('p');
      const at = i === information.linkLine ? line.indexOf(information.linkWord) : -1;
      if (at >= 0) {
        const link = element('a', {
          class: 'link-word', href: information.informationPage, target: '_blank', rel: 'noopener', text: information.linkWord,
        });
        paragraph.append(line.slice(0, at), link, line.slice(at + information.linkWord.length));
      } else {
        paragraph.textContent = line || '\u00a0';
      }
      panel.append(paragraph);
    });
    panel.append(element('p', { class: 'copyright', text: information.copyright }));
    panel.addEventListener('mouseover', (event) => {
      if (event.target === panel) setHelp(texts.help.TabSheet5 || '');
    });
    addTab(information.caption, panel, index);
  }

  // Enter on a field, a solve-for button, a tab or a Bereken button clicks
  // the Bereken button of the page shown; with Shift, Ctrl or Alt nothing.
  function onKey(event) {
    if (event.key !== 'Enter' || box.open) return;
    if (!event.target.matches('input[type="text"], input[type="radio"], .tab, .bereken')) return;
    event.preventDefault();
    if (event.shiftKey || event.ctrlKey || event.altKey || event.metaKey) return;
    if (current < pages.length) calculate(current);
  }

  function build() {
    texts.pages.forEach((description, i) => buildCalculationPage(description, i));
    buildInformationPage(texts.information, texts.pages.length);
    document.addEventListener('keydown', onKey);
    selectTab(texts.pages.length, false);
    document.getElementById('loading').remove();
    document.body.dataset.ready = 'true';
    performance.mark('tolvana-ready'); // the first click can compute: bench/web-speed times it
  }

  window.TolvanaCore().then((module) => {
    core = module;
    texts = module.describe();
    window.tolvanaCore = module; // for the tests, which compare it with the desktop's core
    build();
  });

  if ('serviceWorker' in navigator) {
    navigator.serviceWorker.register('sw.js').catch(() => {});
  }
})();
