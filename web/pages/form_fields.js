// What the web edition's own pages share about their fields: the table's
// default texts, written with a comma, shown with the browser's separator;
// and what was typed kept in the browser's storage across reloads. A storage
// that refuses (private mode, a full quota, none at all) leaves the page
// working, only forgetful.

// The default text follows the separator; a field is changed only while
// nothing has been typed into it (the browser keeps a typed value).
export function showDefaults(fields, separator) {
  for (const field of fields) {
    if (field.defaultValue.includes(',')) field.defaultValue = field.defaultValue.replaceAll(',', separator);
  }
}

// Every field's text and every checked choice, by name.
export function valuesOf(fields, radios) {
  const values = {};
  for (const field of fields) values[field.name] = field.value;
  for (const radio of radios) if (radio.checked) values[radio.name] = radio.value;
  return values;
}

export function keep(key, fields, radios) {
  try {
    window.localStorage.setItem(key, JSON.stringify(valuesOf(fields, radios)));
  } catch {
    // not remembered this time
  }
}

// Only the page's own names with texts come back, and only into fields
// nothing has been typed into since the page was drawn.
export function recall(key, fields, radios) {
  let stored;
  try {
    stored = JSON.parse(window.localStorage.getItem(key) || '{}');
  } catch {
    return;
  }
  if (!stored || typeof stored !== 'object') return;
  const storedText = (name) => (Object.hasOwn(stored, name) && typeof stored[name] === 'string' ? stored[name] : null);
  for (const field of fields) {
    const text = storedText(field.name);
    if (text !== null && field.value === field.defaultValue) field.value = text;
  }
  for (const radio of radios) {
    if (storedText(radio.name) === radio.value) radio.checked = true;
  }
}
