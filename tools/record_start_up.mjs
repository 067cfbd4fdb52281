// Records what the program does to the page while it starts, for the page to do the same at once,
// before the program itself has loaded (web/page.js, showStartUp):
//   node tools/record_start_up.mjs <out.js> <sprezolin.js>
// sprezolin.js runs here in Node with a stand-in for the page that keeps every call; out.js
// defines sprezolinStartUp, the calls in order, the pictures kept as runs of equal pixels.
import { readFileSync, writeFileSync } from 'node:fs';
import vm from 'node:vm';

const [out, program] = process.argv.slice(2);

// What the page does while the program starts. Anything else (timeouts, dialogs, pictures to
// decode) would need the program behind it, so the start-up could not be shown without it.
const SHOWN = new Set(['setColourVariable', 'setTitle', 'setIcon', 'create', 'setGeometry', 'setStyle', 'setText',
  'setHtml', 'setAttribute', 'setEnabled', 'sliderState', 'assignAccessKeys', 'setTabOrder', 'focus', 'showWindow',
  'setId', 'paint']);

// A picture as [palette, runs]: its colours as RGBA words, and [count, colour, count, colour, ...]
// with each colour an index into the palette.
function runs(bytes) {
  const words = new Uint32Array(bytes.buffer, bytes.byteOffset, bytes.length / 4);
  const palette = [];
  const list = [];
  for (let i = 0; i < words.length;) {
    let j = i + 1;
    while (j < words.length && words[j] === words[i]) ++j;
    if (!palette.includes(words[i])) palette.push(words[i]);
    list.push(j - i, palette.indexOf(words[i]));
    i = j;
  }
  return [palette, list];
}

const calls = [];
globalThis.SprezolinPage = new Proxy({}, {
  get: (_, name) => (...args) => {
    if (name === 'decimalSeparator') return '.';  // the labels show their layout captions at start
    if (!SHOWN.has(name)) throw new Error(`the program's start calls ${name}, which the page cannot do before it has loaded`);
    if (name === 'paint') {
      const [handle, heap, at, width, height] = args;
      calls.push(['paint', handle, width, height, ...runs(heap.slice(at, at + width * height * 4))]);
    } else {
      calls.push([name, ...args]);
    }
    return undefined;
  },
});
vm.runInThisContext(readFileSync(program, 'utf8'), { filename: program });
const module = await globalThis.createSprezolin({ wasmBinary: Buffer.from(globalThis.sprezolinWasm, 'base64') });
module._sprezolin_start();
writeFileSync(out, `var sprezolinStartUp = ${JSON.stringify(calls)};\n`);
