// Writes the page's index.html with the style sheets and scripts its template marks data-inline
// written into it, so that the browser has them with the page itself instead of asking for each:
//   node tools/build/inline_page.mjs <out.html> <template.html> <name>=<file>...
// A <link rel="stylesheet" href="name" data-inline> becomes a <style>, a <script src="name"
// data-inline></script> a <script>, whatever the order of their attributes, each with the files
// given for its name one after another. A script's files go into one block, strict, so that they
// share their top-level names with each other and with no other script of the page; each must be
// strict already, its leading comments and its 'use strict' first (the first file's stay at the
// very top, where a compile hint among them still counts). The page's Content-Security-Policy then
// allows exactly these: the hash of each is added to its style-src or script-src.
import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';

const [out, template, ...pairs] = process.argv.slice(2);
const files = new Map();  // name -> its files, in order
for (const pair of pairs) {
  const name = pair.slice(0, pair.indexOf('='));
  files.set(name, [...(files.get(name) ?? []), pair.slice(pair.indexOf('=') + 1)]);
}
const hashes = { 'style-src': [], 'script-src': [] };
const used = new Set();

const attributes = (tag) => new Map([...tag.matchAll(/\s([\w-]+)(?:="([^"]*)")?/g)].map((a) => [a[1], a[2] ?? '']));
const hash = (text) => `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;

function inlined(name, element, directive) {
  if (!files.has(name)) throw new Error(`${template}: no file given for ${name}`);
  used.add(name);
  const parts = files.get(name).map((file) => {
    const part = readFileSync(file, 'utf8').trimEnd();
    if (part.toLowerCase().includes(`</${element}`)) throw new Error(`${file} holds </${element}, which would end it early`);
    if (element !== 'script') return { text: part };
    const strict = /^((?:\/\/.*\n)*)'use strict';\n/.exec(part);
    if (!strict) throw new Error(`${file} does not start with 'use strict'`);
    return { comments: `// ${path.basename(file)}\n${strict[1]}`, text: part.slice(strict[0].length) };
  });
  const text = element === 'script'
    ? `${parts[0].comments}'use strict';\n{\n${parts.map((p, i) => `${i > 0 ? p.comments : ''}${p.text}\n`).join('\n')}}\n`
    : parts.map((p) => `${p.text}\n`).join('\n');
  hashes[directive].push(hash(text));
  return `<${element}>${text}</${element}>`;
}

let html = readFileSync(template, 'utf8');
html = html.replace(/<link\b[^>]*>|<script\b[^>]*><\/script>/g, (tag) => {
  const a = attributes(tag);
  if (!a.has('data-inline')) return tag;
  return tag.startsWith('<link') ? inlined(a.get('href'), 'style', 'style-src') : inlined(a.get('src'), 'script', 'script-src');
});
for (const name of files.keys()) if (!used.has(name)) throw new Error(`${template}: nothing in it is ${name}`);
for (const [directive, list] of Object.entries(hashes)) {
  if (list.length === 0) continue;
  const before = html;
  html = html.replace(new RegExp(`(Content-Security-Policy" content="[^"]*\\b${directive} [^;"]*)`), `$1 ${list.join(' ')}`);
  if (html === before) throw new Error(`${template}: its policy has no ${directive} to allow the inlined ones`);
}
writeFileSync(out, html);
