// Writes the page's service worker from its template, with the files it keeps a copy of and, for
// the copy's name, a digest of their contents:
//   node tools/write_service_worker.mjs <out.js> <template.js> <page folder> <file>...
// The files are named relative to the page's folder; "./" stands for the folder's index.html.
import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';

const [out, template, folder, ...files] = process.argv.slice(2);
const digest = createHash('sha256');
for (const file of files) digest.update(file).update(readFileSync(path.join(folder, file === './' ? 'index.html' : file)));
const text = readFileSync(template, 'utf8')
  .replace('@DIGEST@', digest.digest('hex').slice(0, 16))
  .replace('@FILES@', JSON.stringify(files));
if (/@[A-Z]+@/.test(text)) throw new Error(`${template} holds a mark this tool does not fill`);
writeFileSync(out, text);
