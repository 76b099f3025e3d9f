// The site's comments taken out (scripts/web-shrink.mjs): nothing else of a
// script, a style or a document changes, however much it looks like one.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { root } from './harness.js';

function shrunk(files) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'tolvana-shrink-'));
  for (const [name, text] of Object.entries(files)) {
    fs.mkdirSync(path.dirname(path.join(folder, name)), { recursive: true });
    fs.writeFileSync(path.join(folder, name), text);
  }
  execFileSync(process.execPath, [path.join(root, 'scripts/web-shrink.mjs'), folder], { stdio: 'pipe' });
  const out = Object.fromEntries(Object.keys(files).map((name) => [name, fs.readFileSync(path.join(folder, name), 'utf8')]));
  fs.rmSync(folder, { recursive: true, force: true });
  return out;
}

test('a script keeps every text, template and regular expression that looks like a comment, and how its statements end', () => {
  const cases = [
    // [the source, what is sent]
    ['// why\nconst a = 1; // and why\n', 'const a = 1;\n'],
    ["const url = 'http://x/*y*/'; /* gone */\n", "const url = 'http://x/*y*/';\n"],
    ['const t = `a // b\n\n  /* c */  `;\n', 'const t = `a // b\n\n  /* c */  `;\n'],
    ['const r = /\\/\\*[^/]*/g; const q = 4 / 2 / 1;\n', 'const r = /\\/\\*[^/]*/g; const q = 4 / 2 / 1;\n'],
    ['function f() {\n  return /*\n*/ 1;\n}\n', 'function f() {\n  return \n 1;\n}\n'],
    ['let x = a /* between */+ b;\n', 'let x = a  + b;\n'],
    ['/**\n * A block over lines.\n */\nexport const z = 0;\n', 'export const z = 0;\n'],
  ];
  const files = Object.fromEntries(cases.map(([source], i) => [`s${i}.js`, source]));
  const out = shrunk(files);
  cases.forEach(([source, sent], i) => assert.equal(out[`s${i}.js`], sent, source));
  // What a return with a comment over lines returns, as before: nothing.
  assert.equal(new Function(`${out['s4.js']}; return f();`)(), undefined);
});

test('a style keeps a quoted comment; a document keeps its scripts and styles whole', () => {
  const out = shrunk({
    'a.css': '/* the page */\n.a::before { content: "/* kept */"; } /* gone */\n.b { color: red; }\n',
    'p/b.html': '<!-- why -->\n<p>x</p>\n<script>const s = "<!-- kept -->";</script>\n<pre>\n\n  kept  \n</pre><!-- gone -->\n',
  });
  assert.equal(out['a.css'], '.a::before { content: "/* kept */"; }\n.b { color: red; }\n');
  assert.equal(out['p/b.html'], '<p>x</p>\n<script>const s = "<!-- kept -->";</script>\n<pre>\n\n  kept  \n</pre>\n');
});
