// The two boxes of a click and the live region: a box is modal, shows plain
// text, takes the focus on OK and gives it back; whatever the page shows
// after a click is also said, politely, to a screen reader.
const box = document.getElementById('box');
const boxTitle = document.getElementById('box-title');
const boxText = document.getElementById('box-text');
const okButton = document.getElementById('box-ok');
const spoken = document.getElementById('announce');

// The title of a failure the core's answer does not describe (an exception).
export const failureTitle = box.dataset.failureTitle;

let boxClosed = null;
okButton.addEventListener('click', () => box.close());
box.addEventListener('close', () => { if (boxClosed) boxClosed(); });

export function boxOpen() {
  return box.open;
}

// Says `parts` ([{text, lang}]) in the live region; the same words twice are
// said twice.
export function announce(parts) {
  spoken.replaceChildren();
  requestAnimationFrame(() => {
    spoken.replaceChildren(...parts.map(({ text, lang }) => {
      const part = document.createElement('span');
      part.textContent = `${text} `;
      if (lang) part.lang = lang;
      return part;
    }));
  });
}

// Resolves when the user has closed the box.
export function showBox({ title, titleLang, message, messageLang }) {
  const returnTo = document.activeElement;
  boxTitle.textContent = title;
  boxTitle.lang = titleLang || '';
  boxText.textContent = message;
  boxText.lang = messageLang || '';
  box.showModal();
  okButton.focus();
  announce([{ text: title, lang: titleLang }, { text: message, lang: messageLang }]);
  return new Promise((resolve) => {
    boxClosed = () => {
      boxClosed = null;
      if (returnTo && returnTo.isConnected) returnTo.focus();
      resolve();
    };
  });
}
