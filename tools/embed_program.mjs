// Writes sprezolin.js for the page: emscripten's script with the WebAssembly written after it, in
// base64, as createSprezolin.wasm. The page decodes it with the browser's own decoder where there
// is one (page.bytesFromBase64); emscripten's single-file build decodes it in a script loop, which
// took about 5 ms of the page's start.
//   node tools/embed_program.mjs <out.js> <emscripten's sprezolin.js> <sprezolin.wasm>
import { readFileSync, writeFileSync } from 'node:fs';

const [out, script, module] = process.argv.slice(2);
const code = readFileSync(script, 'utf8').trimEnd();
if (!/^var createSprezolin\b/m.test(code)) throw new Error(`${script} does not define createSprezolin`);
const wasm = readFileSync(module).toString('base64');
writeFileSync(out, `${code}\ncreateSprezolin.wasm="${wasm}";\n`);
