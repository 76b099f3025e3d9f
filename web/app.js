// The page around its panels: the tab strip, the help line, the Enter rule
// and the loading of the core. The panels are written when the site is built;
// each one with a data-module is run by its own module, pages/<name>.js,
// whose default export receives the panel and the services below. No text,
// title or rule of the calculator lives here.
import { announce, boxOpen, failureTitle, showBox } from './boxes.js';

const tabs = [...document.querySelectorAll('#tabs [role="tab"]')];
const panels = tabs.map((tab) => document.getElementById(tab.getAttribute('aria-controls')));
const helpLine = document.getElementById('help-line');
const loadFailure = document.getElementById('load-failure');

// The decimal separator of the browser's language, read again when the
// language changes.
function readSeparator() {
  const parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
  const decimal = parts.find((part) => part.type === 'decimal');
  return decimal ? decimal.value : '.';
}
let separator = readSeparator();
window.addEventListener('languagechange', () => { separator = readSeparator(); });

// The help line shows the help text of what the mouse is over or what has
// the focus; an element without one leaves the line as it is.
function helpOf(node) {
  const id = node instanceof Element ? node.dataset.help : undefined;
  const text = id && document.getElementById(id);
  return text ? text.textContent : undefined;
}
function followHelp(event) {
  const text = helpOf(event.target);
  if (text !== undefined && helpLine.textContent !== text) helpLine.textContent = text;
}
document.getElementById('panels').addEventListener('mouseover', followHelp);
document.getElementById('panels').addEventListener('focusin', followHelp);

// The tab strip: arrows go round, Home and End go to the first and last.
function selectTab(index, moveFocus) {
  tabs.forEach((tab, i) => {
    const selected = i === index;
    tab.setAttribute('aria-selected', String(selected));
    tab.tabIndex = selected ? 0 : -1;
    panels[i].hidden = !selected;
  });
  tabs[index].scrollIntoView({ block: 'nearest', inline: 'nearest' });
  if (moveFocus) tabs[index].focus();
}
tabs.forEach((tab, index) => {
  tab.addEventListener('click', () => selectTab(index, false));
  tab.addEventListener('keydown', (event) => {
    const last = tabs.length - 1;
    const to = { ArrowRight: (index + 1) % tabs.length, ArrowLeft: (index + last) % tabs.length, Home: 0, End: last }[event.key];
    if (to !== undefined) {
      event.preventDefault();
      selectTab(to, true);
    }
  });
});
selectTab(tabs.findIndex((tab) => tab.getAttribute('aria-selected') === 'true'), false);

// Enter on a field, a solve-for button, a tab or a Bereken button clicks the
// Bereken button of the page shown; with Shift, Ctrl or Alt nothing.
document.addEventListener('keydown', (event) => {
  if (event.key !== 'Enter' || boxOpen()) return;
  if (!event.target.matches('input[type="text"], input[type="radio"], .tab, .bereken')) return;
  event.preventDefault();
  if (event.shiftKey || event.ctrlKey || event.altKey || event.metaKey) return;
  const bereken = panels.find((panel) => !panel.hidden)?.querySelector('.bereken');
  if (bereken) bereken.click();
});

// The core: its loader script, then its WebAssembly, streamed while the page
// is already drawn. A failure is said with a button to try again.
function loadScript() {
  return new Promise((resolve, reject) => {
    const script = document.createElement('script');
    script.src = 'tolvana_core.js';
    script.onload = resolve;
    script.onerror = () => {
      script.remove();
      reject(new Error('tolvana_core.js could not be loaded'));
    };
    document.head.append(script);
  });
}
async function instantiate() {
  if (typeof WebAssembly !== 'object') throw new Error('this browser runs no WebAssembly');
  if (typeof window.TolvanaCore !== 'function') await loadScript();
  return window.TolvanaCore();
}
let core = null;
let loading = null;
function loadCore() {
  loadFailure.hidden = true;
  loading = instantiate().then((module) => {
    core = module;
    window.tolvanaCore = module; // for the tests, which compare it with the desktop's core
    performance.mark('tolvana-ready');
    document.body.dataset.ready = 'true';
    return module;
  }, (error) => {
    sayLoadFailure(error);
    return null;
  });
  return loading;
}
function sayLoadFailure(error) {
  document.getElementById('load-failure-detail').textContent = String(error && error.message ? error.message : error);
  loadFailure.hidden = false;
}
let modulesFailed = false;
document.getElementById('retry').addEventListener('click', () => {
  if (modulesFailed) window.location.reload(); // a page's own script is missing: start again
  else if (!core) loadCore();
});

// The core, once it has arrived; null (and the failure said) if it cannot.
async function whenCore() {
  const module = core || await loading;
  if (!module) document.getElementById('retry').focus();
  return module;
}

// An exception in a click becomes the failure report, never silence; the
// core writes its text as the window would, if it still can.
function showFailure(error) {
  let message = String(error && error.message ? error.message : error);
  try {
    message = core.report(message);
  } catch {
    // the message as it is
  }
  return showBox({ title: failureTitle, titleLang: 'en', message, messageLang: 'en' });
}

// The services a page's module gets with its panel.
const services = {
  separator: () => separator,
  showBox,
  announce,
  core: whenCore, // the core once it has arrived, or null (the failure said)
  // A page's Bereken handler around its computation: one click at a time,
  // none while a box is open, run once the core is there; an exception in it
  // becomes the failure report.
  clicked(compute) {
    let running = false;
    return async () => {
      if (running || boxOpen()) return;
      running = true;
      try {
        const module = await whenCore();
        if (module) await compute(module);
      } catch (error) {
        await showFailure(error);
      } finally {
        running = false;
      }
    };
  },
};

loadCore();
for (const panel of panels) {
  const name = panel.dataset.module;
  if (name) {
    import(`./pages/${name}.js`).then((module) => module.default(panel, services), (error) => {
      modulesFailed = true;
      sayLoadFailure(error);
    });
  }
}
