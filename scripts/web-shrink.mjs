// Takes the comments out of a built site's scripts, styles and documents,
// which the source keeps for the people who read it and a visitor's
// browser only downloads: a first visit carries about a twelfth less.
// Nothing else changes: a script is read by a real parser (acorn, which
// Debian's Emscripten brings), so a comment's marks inside a text, a
// template or a regular expression stay as they are, and a comment over
// several lines leaves a line break, so no statement ends differently.
//   node scripts/web-shrink.mjs build-web/site
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
const acorn = require(process.env.TOLVANA_ACORN || '/usr/share/nodejs/acorn');

// The text without its comments, each given as [start, end): a comment on
// lines of its own goes with its lines, one after code with the blanks
// before it; one between code on both sides leaves a blank, or a line
// break where it held one. Nothing else is touched, so a text, a template
// or a preformatted part keeps every blank and line it had.
function without(text, comments) {
  let out = '';
  let at = 0;
  for (const { start, end } of comments) {
    const lineStart = text.lastIndexOf('\n', start - 1) + 1;
    let lineEnd = text.indexOf('\n', end);
    if (lineEnd < 0) lineEnd = text.length;
    let from = start, to = end, by = '';
    if (lineStart >= at && text.slice(lineStart, start).trim() === '' && text.slice(end, lineEnd).trim() === '') {
      from = lineStart;
      to = Math.min(lineEnd + 1, text.length);
    } else if (text.slice(end, lineEnd).trim() === '') {
      while (from > at && (text[from - 1] === ' ' || text[from - 1] === '\t')) from -= 1;
    } else {
      by = text.slice(start, end).includes('\n') ? '\n' : ' ';
    }
    out += text.slice(at, from) + by;
    at = to;
  }
  return out + text.slice(at);
}

function script(text, file) {
  const comments = [];
  const options = { ecmaVersion: 'latest', allowHashBang: true, onComment: comments };
  try {
    acorn.parse(text, { ...options, sourceType: 'module' });
  } catch {
    comments.length = 0;
    try {
      acorn.parse(text, { ...options, sourceType: 'script' });
    } catch (error) {
      throw new Error(`${file}: ${error.message}`);
    }
  }
  return without(text, comments);
}

// A style's comments, outside its quoted texts.
function style(text) {
  const ranges = [];
  for (let i = 0; i < text.length; i += 1) {
    const c = text[i];
    if (c === '"' || c === "'") {
      for (i += 1; i < text.length && text[i] !== c; i += 1) if (text[i] === '\\') i += 1;
    } else if (c === '/' && text[i + 1] === '*') {
      const end = text.indexOf('*/', i + 2);
      if (end < 0) throw new Error('a comment that does not end');
      ranges.push({ start: i, end: end + 2 });
      i = end + 1;
    }
  }
  return without(text, ranges);
}

// A document's comments, outside its scripts and styles (which hold none
// of the document's kind: the generator writes its comments between elements).
function document(text) {
  const ranges = [];
  const pattern = /<(script|style)\b[\s\S]*?<\/\1>|<!--[\s\S]*?-->/g;
  for (const match of text.matchAll(pattern)) {
    if (match[0].startsWith('<!--')) ranges.push({ start: match.index, end: match.index + match[0].length });
  }
  return without(text, ranges);
}

const kinds = { '.js': script, '.mjs': script, '.css': style, '.html': document };
function* files(folder) {
  for (const entry of fs.readdirSync(folder, { withFileTypes: true })) {
    const file = path.join(folder, entry.name);
    if (entry.isDirectory()) yield* files(file);
    else if (entry.isFile() && kinds[path.extname(entry.name)]) yield file;
  }
}
const site = path.resolve(process.argv[2]);
let before = 0, after = 0;
for (const file of files(site)) {
  const text = fs.readFileSync(file, 'utf8');
  const shrunk = kinds[path.extname(file)](text, file);
  before += text.length;
  after += shrunk.length;
  fs.writeFileSync(file, shrunk);
}
process.stderr.write(`web-shrink: ${before} characters of script, style and document, ${after} without their comments\n`);
