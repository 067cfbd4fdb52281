// Writes one of the page's scripts from several, so that the page asks for fewer files:
//   node tools/bundle_script.mjs <out.js> [--wasm <name> <file.wasm>] <script.js>...
// The scripts follow one another as they are: classic scripts share their top-level names
// anyway, and a 'use strict' of the first one holds for those after it, so each of them must be
// strict already. A WebAssembly file becomes the variable <name>, its bytes in base64: a page
// opened from a folder (file://) may not fetch it, but may read it from a script.
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';

const [out, ...rest] = process.argv.slice(2);
const parts = [];
for (let i = 0; i < rest.length; ++i) {
  if (rest[i] === '--wasm') {
    const [name, file] = [rest[i + 1], rest[i + 2]];
    parts.push(`// ${path.basename(file)}\nvar ${name} = "${readFileSync(file).toString('base64')}";\n`);
    i += 2;
  } else {
    parts.push(`// ${path.basename(rest[i])}\n${readFileSync(rest[i], 'utf8').trimEnd()}\n`);
  }
}
writeFileSync(out, parts.join('\n'));
