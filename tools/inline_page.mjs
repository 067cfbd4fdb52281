// Writes the page's index.html with the style sheets and scripts its template marks data-inline
// written into it, so that the browser has them with the page itself instead of asking for each:
//   node tools/inline_page.mjs <out.html> <template.html> <name>=<file>...
// <link rel="stylesheet" href="name" data-inline> becomes a <style>, <script src="name"
// data-inline></script> a <script>, each with the file given for its name. Scripts marked
// data-inline="group" that follow one another with the same group become one script, so that the
// browser runs them in one task: the parser may stop between two scripts and let a frame in. The
// page's Content-Security-Policy then allows exactly these: the hash of each is added to its
// style-src or script-src.
import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';

const [out, template, ...pairs] = process.argv.slice(2);
const files = new Map(pairs.map((pair) => [pair.slice(0, pair.indexOf('=')), pair.slice(pair.indexOf('=') + 1)]));
const hashes = { 'style-src': [], 'script-src': [] };

function content(name, closing) {
  if (!files.has(name)) throw new Error(`${template}: no file given for ${name}`);
  const text = readFileSync(files.get(name), 'utf8').trimEnd();
  if (text.toLowerCase().includes(closing)) throw new Error(`${files.get(name)} holds ${closing}, which would end it early`);
  return text;
}
const hash = (text) => `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;

let html = readFileSync(template, 'utf8');
html = html.replace(/<link rel="stylesheet" href="([^"]+)" data-inline>/g, (_, name) => {
  const text = content(name, '</style');
  hashes['style-src'].push(hash(text));
  return `<style>${text}</style>`;
});
const script = /<script src="([^"]+)" data-inline(?:="([^"]+)")?><\/script>/g;
const runs = [];
for (const tag of html.matchAll(script)) {
  const last = runs.at(-1);
  const joined = last && tag[2] && last.group === tag[2] && !html.slice(last.end, tag.index).trim();
  if (joined) {
    last.names.push(tag[1]);
    last.end = tag.index + tag[0].length;
  } else {
    runs.push({ start: tag.index, end: tag.index + tag[0].length, group: tag[2], names: [tag[1]] });
  }
}
let written = '';
let at = 0;
for (const run of runs) {
  const text = run.names.map((name) => content(name, '</script')).join('\n');
  hashes['script-src'].push(hash(text));
  written += `${html.slice(at, run.start)}<script>${text}</script>`;
  at = run.end;
}
html = written + html.slice(at);
for (const [directive, list] of Object.entries(hashes)) {
  if (list.length === 0) continue;
  const before = html;
  html = html.replace(new RegExp(`(Content-Security-Policy" content="[^"]*\\b${directive} [^;"]*)`), `$1 ${list.join(' ')}`);
  if (html === before) throw new Error(`${template}: its policy has no ${directive} to allow the inlined ones`);
}
writeFileSync(out, html);
