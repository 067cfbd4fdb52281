// Writes sprezolin.js for the page: emscripten's script with the WebAssembly written after it, in
// base64, as createSprezolin.wasm. The page decodes it with the browser's own decoder where there
// is one (page.bytesFromBase64); emscripten's single-file build decodes it in a script loop, which
// took about 5 ms of the page's start. The script's first line asks the browser to compile all
// its functions as it loads it, off the page's thread where it can: the page calls nearly all of
// them at the start, and compiling them one by one on first call took 0.7 ms more in Chromium.
//   node tools/embed_program.mjs <out.js> <emscripten's sprezolin.js> <sprezolin.wasm>
import { readFileSync, writeFileSync } from 'node:fs';

const [out, script, module] = process.argv.slice(2);
const code = readFileSync(script, 'utf8').trimEnd();
if (!/^var createSprezolin\b/m.test(code)) throw new Error(`${script} does not define createSprezolin`);
const wasm = readFileSync(module).toString('base64');
writeFileSync(out, `//# allFunctionsCalledOnLoad\n${code}\ncreateSprezolin.wasm="${wasm}";\n`);
