// Writes the program's start-up window into the page, so that the browser shows it as it parses
// the page, before the program itself has loaded:
//   node tools/start_up_window.mjs <out.html> <start_up.css> <start_up.js> <template.html>
//     <start_up_window.js> <page.js> <sprezolin.js>
// The program starts here in Node, with the page's own scripts (start_up_window.js, and page.js
// as the build bundles it) building its window in a stand-in document. out.html is the template
// with that window inside its #app and the program's title; start_up.css holds the window's
// inline styles, as rules for ids (the page's policy refuses style attributes) that hold only
// while #app is busy, since the program's window takes the ids it gives, and its colours;
// start_up.js shows the window (SprezolinStartUp.show: placed, made visible, the control with the
// focus focused). The canvases' first pictures go into the markup as inline SVG pictures.
import { readFileSync, writeFileSync } from 'node:fs';
import vm from 'node:vm';

import { HTMLCanvasElement, StandInDocument, markupOf } from './stand_in_document.mjs';

const [out, styleOut, scriptOut, template, startUpScript, pageScript, program] = process.argv.slice(2);

// What the page does while the program starts, and what its own scripts use of it. Anything else
// (timeouts, dialogs, pictures to decode) would need the program behind it, so the start-up
// window could not be shown without it.
const SHOWN = ['setColourVariable', 'setTitle', 'setIcon', 'create', 'setGeometry', 'setStyle', 'setText', 'setHtml',
  'setAttribute', 'setEnabled', 'sliderState', 'assignAccessKeys', 'setTabOrder', 'focus', 'showWindow', 'setId',
  'paint', 'decimalSeparator'];
const HELPERS = ['kinds', 'element', 'call', 'div', 'windowOf', 'focusable', 'topWindow', 'menu'];

// A picture as rectangles of one colour each: [[colour, [x, y, width, height, ...]], ...], the
// first its background, a rectangle as large as the picture. Runs of one colour that repeat the
// run above grow that run's rectangle downwards.
function rectangles(bytes, width, height) {
  const pixel = (x, y) => {
    const at = (y * width + x) * 4;
    if (bytes[at + 3] !== 255) throw new Error(`the start-up picture has a pixel that is not opaque at ${x}, ${y}`);
    return '#' + [...bytes.subarray(at, at + 3)].map((c) => c.toString(16).padStart(2, '0')).join('');
  };
  const counts = new Map();
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x) {
      const colour = pixel(x, y);
      counts.set(colour, (counts.get(colour) ?? 0) + 1);
    }
  }
  const background = [...counts].reduce((a, b) => (b[1] > a[1] ? b : a))[0];
  const groups = new Map([[background, [[0, 0, width, height]]]]);
  let above = new Map();  // "x,end,colour" of the row above -> its rectangle
  for (let y = 0; y < height; ++y) {
    const row = new Map();
    for (let x = 0; x < width;) {
      const colour = pixel(x, y);
      let end = x + 1;
      while (end < width && pixel(end, y) === colour) ++end;
      if (colour !== background) {
        const key = `${x},${end},${colour}`;
        let rect = above.get(key);
        if (rect) {
          ++rect[3];
        } else {
          rect = [x, y, end - x, 1];
          if (!groups.has(colour)) groups.set(colour, []);
          groups.get(colour).push(rect);
        }
        row.set(key, rect);
      }
      x = end;
    }
    above = row;
  }
  return [...groups].map(([colour, rects]) => [colour, rects.flat()]);
}

// The start-up window shows a canvas's picture as an SVG picture of the same size and attributes,
// one path of whole-pixel rectangles for each colour, drawn without smoothing: the same pixels.
// The window's first frame then paints them with the rest of the window, where a canvas costs
// that frame its 2d context, its bitmap and a layer of its own, and an image its decoding.
function asSvg(canvas, picture) {
  const svg = document.createElement('svg');
  for (const [name, value] of canvas.attributes) svg.setAttribute(name, value);
  svg.setAttribute('shape-rendering', 'crispEdges');
  svg.style = canvas.style;  // its place in the window: the stand-in's style is an object of its own
  for (const [colour, rects] of picture) {
    const path = document.createElement('path');
    path.setAttribute('fill', colour);
    let d = '';
    for (let i = 0; i < rects.length; i += 4) d += `M${rects[i]} ${rects[i + 1]}h${rects[i + 2]}v${rects[i + 3]}h-${rects[i + 2]}z`;
    path.setAttribute('d', d);
    svg.append(path);
  }
  canvas.replaceWith(svg);
}

let html = readFileSync(template, 'utf8');
const appTag = /<div id="app"[^>]*><\/div>/;
if (!appTag.test(html)) throw new Error(`${template} has no empty <div id="app"> for the start-up window`);
const iconTag = /<link rel="icon" type="image\/png" sizes="(\d+)x\d+" href="[^"]*">/g;
const icons = [...html.matchAll(iconTag)].map((m) => ({ sizes: { value: `${m[1]}x${m[1]}` }, href: '' }));

const document = new StandInDocument(icons);
Object.assign(globalThis, { document, HTMLCanvasElement });
for (const script of [startUpScript, pageScript]) vm.runInThisContext(readFileSync(script, 'utf8'), { filename: script });
const page = vm.runInThisContext('SprezolinPage');
for (const [name, value] of Object.entries(page)) {
  if (typeof value === 'function' && !SHOWN.includes(name) && !HELPERS.includes(name)) {
    page[name] = () => { throw new Error(`the program's start calls ${name}, which the page cannot do before it has loaded`); };
  }
}
page.decimalSeparator = () => '.';  // the labels show their layout captions at start
const pictures = new Map();  // canvas -> its rectangles, the last picture of each
page.paint = (handle, heap, at, width, height) => {
  pictures.set(page.element(handle), rectangles(heap.slice(at, at + width * height * 4), width, height));
};

vm.runInThisContext(readFileSync(program, 'utf8'), { filename: program });
const module = await globalThis.createSprezolin({ wasmBinary: Buffer.from(globalThis.sprezolinWasm, 'base64') });
module._sprezolin_start();
if (document.getElementById('dialogs').childNodes.length > 0) throw new Error('the program\'s start opens a dialog');

let ids = 0;
const idOf = (el) => {
  if (!el.id) el.id = `start-up-${++ids}`;
  return el.id;
};
for (const [canvas, picture] of pictures) asSvg(canvas, picture);
// Its id first, so that the markup has it.
const focus = document.activeElement === document.body ? null : idOf(document.activeElement);
const rules = [`:root { ${document.documentElement.style.cssText} }`];
const markup = markupOf(document.getElementById('app'), (el) => {
  const style = el.style.cssText;
  if (style) rules.push(`#app[aria-busy] #${idOf(el)} { ${style} }`);
});

html = html.replace(appTag, (tag) => tag.replace('</div>', `${markup}</div>`));
if (document.title) html = html.replace(/<title>[^<]*<\/title>/, `<title>${document.title.replace(/&/g, '&amp;').replace(/</g, '&lt;')}</title>`);
html = html.replace(iconTag, (tag, size) => {
  const icon = icons.find((i) => i.sizes.value === `${size}x${size}`);
  return icon.href ? tag.replace(/href="[^"]*"/, `href="${icon.href}"`) : tag;
});
writeFileSync(out, html);
writeFileSync(styleOut, `/* The start-up window's styles (tools/start_up_window.mjs). */\n${rules.join('\n')}\n`);
writeFileSync(scriptOut, `SprezolinStartUp.show(${JSON.stringify(focus)});\n`);
