// The seam between the program and the page, written from its one table (platform/web/page_calls.txt):
//   node tools/build/page_contract.mjs program <table> <folder>
//     writes page_calls.h and page_calls.cpp (the program's calls into the page, each writing itself
//     into the event's batch, and the module's exports, one an event) and exports.txt (their names,
//     for -sEXPORTED_FUNCTIONS=@exports.txt);
//   node tools/build/page_contract.mjs page <table> <page_calls.js> <page script>...
//     checks the page's scripts against the table and writes page_calls.js, the page's dispatch.
// The check reads the scripts as JavaScript (acorn, which Emscripten brings): every member of
// SprezolinPage that a script defines or reads must be a call of the table, and every call of the
// table defined by one script; every function of `program` that a script calls must be an event of
// the table, and every event sent by some script; the page's call of programEvents must give each
// part that comes with every event. A name used any other way (SprezolinPage[name]) fails too.
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

// Each kind's type in C++, and the function that reads one from a batch in page_calls.js.
const KINDS = {
  number: { cpp: 'int', js: 'number' },
  text: { cpp: 'std::string_view', js: 'text' },
  flag: { cpp: 'bool', js: 'flag' },
  numbers: { cpp: 'std::span<const int>', js: 'numbers' },
  bytes: { cpp: 'std::span<const std::uint8_t>', js: 'copiedBytes' },
  address: { cpp: 'const void*', js: 'number' },
  time: { cpp: 'double', js: 'time' },
};
// What an event's arguments may be: the page passes them as the export's own parameters.
const EVENT_KINDS = { number: 'int', time: 'double' };

const camel = (name) => name.replace(/_(.)/g, (_, c) => c.toUpperCase());

function readTable(file) {
  const table = { calls: [], events: [], context: null };
  const seen = new Set();
  readFileSync(file, 'utf8').split('\n').forEach((line, index) => {
    const where = `${file}:${index + 1}`;
    const words = line.replace(/#.*/, '').trim().split(/\s+/).filter(Boolean);
    if (words.length === 0) return;
    const argumentsOf = (list, allowed) => list.map((word) => {
      const [name, kind = 'number'] = word.split(':');
      if (!/^[a-z][a-z0-9_]*$/.test(name)) throw new Error(`${where}: "${name}" is no argument's name`);
      if (!(kind in allowed)) throw new Error(`${where}: ${name} has the kind "${kind}", not one of ${Object.keys(allowed).join(', ')}`);
      return { name, kind };
    });
    if (words.slice(0, 3).join(' ') === 'with every event') {
      if (table.context) throw new Error(`${where}: a second "with every event"`);
      table.context = argumentsOf(words.slice(3), EVENT_KINDS);
      return;
    }
    const [what, name, ...rest] = words;
    if (what !== 'call' && what !== 'event') throw new Error(`${where}: a line begins with call, event or "with every event"`);
    if (!/^[a-z][a-z0-9_]*$/.test(name ?? '')) throw new Error(`${where}: "${name}" is no name of a ${what}`);
    if (seen.has(`${what} ${name}`)) throw new Error(`${where}: ${what} ${name} a second time`);
    seen.add(`${what} ${name}`);
    (what === 'call' ? table.calls : table.events).push({ name, args: argumentsOf(rest, what === 'call' ? KINDS : EVENT_KINDS) });
  });
  table.context ??= [];
  return table;
}

// The table as the source tree names it, wherever the tree is.
const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const HEADER = (table) =>
  `Written by tools/build/page_contract.mjs from ${path.relative(root, path.resolve(table))}: edit that table, not this file.`;
const exportName = (event) => `sprezolin_${event.name}`;

function writeProgram(tablePath, folder) {
  const table = readTable(tablePath);
  const parameters = (args, types) => args.map((a) => `${types(a.kind)} ${a.name}`).join(', ');
  const callTypes = (kind) => KINDS[kind].cpp;
  const eventTypes = (kind) => EVENT_KINDS[kind];
  const header = `// ${HEADER(tablePath)}
#pragma once
#include <cstdint>
#include <span>
#include <string_view>

// The program's calls into the page (what each does is in the table): each is written into the
// batch of the event being handled (batch.h), which the page applies when the event returns.
namespace page {
${table.calls.map((c) => `void ${c.name}(${parameters(c.args, callTypes)});`).join('\n')}
}  // namespace page

// The events the page sends, each answered by the program's handler of its name, once what comes
// with every event has been taken (page::begin_event).
namespace event {
${table.events.map((e) => `void ${e.name}(${parameters(e.args, eventTypes)});`).join('\n')}
}  // namespace event
`;
  const call = (c, op) => `void page::${c.name}(${parameters(c.args, callTypes)}) {
  batch::call(${op});
${c.args.map((a) => `  batch::${a.kind}(${a.name});\n`).join('')}}
`;
  const contextNames = table.context.map((a) => a.name).join(', ');
  const exported = (e) => `std::int32_t ${exportName(e)}(${parameters([...table.context, ...e.args], eventTypes)}) {
  page::begin_event(${contextNames});
  event::${e.name}(${e.args.map((a) => a.name).join(', ')});
  return page::end_event();
}
`;
  const source = `// ${HEADER(tablePath)}
#include "page_calls.h"

#include "platform/web/batch.h"
#include "platform/web/page.h"

${table.calls.map(call).join('\n')}
// The module's exports, one an event: the page calls each with what comes with every event first,
// and is answered with the address of the event's batch.
extern "C" {

${table.events.map(exported).join('\n')}
}  // extern "C"
`;
  mkdirSync(folder, { recursive: true });
  writeFileSync(path.join(folder, 'page_calls.h'), header);
  writeFileSync(path.join(folder, 'page_calls.cpp'), source);
  writeFileSync(path.join(folder, 'exports.txt'), table.events.map((e) => `_${exportName(e)}\n`).join(''));
}

// acorn comes with Debian's Emscripten, in the folder NODE_PATH names (tools/dev.sh sets it).
function parserOf() {
  const require = createRequire(import.meta.url);
  for (const where of ['acorn', '/usr/share/nodejs/acorn']) {
    try {
      return { acorn: require(where), walk: require(where.replace(/acorn$/, 'acorn-walk')) };
    } catch {
      // the next place
    }
  }
  throw new Error('acorn cannot be loaded: install Debian\'s node-acorn (Emscripten brings it) and set NODE_PATH=/usr/share/nodejs');
}

// What the page's scripts do with the seam: { defined: Map(call -> [where]), used: [[name, where]],
// sent: Map(event -> [where]), context: [names] or null, problems: [...] }.
function readScripts(scripts) {
  const { acorn, walk } = parserOf();
  const found = { defined: new Map(), used: [], sent: new Map(), context: null, problems: [] };
  const note = (map, name, where) => map.set(name, [...(map.get(name) ?? []), where]);
  for (const script of scripts) {
    const source = readFileSync(script, 'utf8');
    const tree = acorn.parse(source, { ecmaVersion: 'latest', locations: true });
    const where = (node) => `${script}:${node.loc.start.line}`;
    const memberOf = (node, object) => node.type === 'MemberExpression' && node.object.type === 'Identifier' && node.object.name === object;
    walk.fullAncestor(tree, (node, ancestors) => {
      const parent = ancestors.at(-2);
      for (const object of ['SprezolinPage', 'program']) {
        if (!memberOf(node, object)) continue;
        if (node.computed) {
          found.problems.push(`${where(node)}: ${object}[...] names what the table cannot check; name it as ${object}.name`);
          continue;
        }
        const name = node.property.name;
        if (object === 'SprezolinPage') {
          if (parent?.type === 'AssignmentExpression' && parent.left === node) note(found.defined, name, where(node));
          else found.used.push([name, where(node)]);
        } else if (parent?.type === 'CallExpression' && parent.callee === node) {
          note(found.sent, name, where(node));
        } else {
          found.problems.push(`${where(node)}: program.${name} is used other than called: an event is sent, never kept or passed on`);
        }
      }
      if (node.type === 'CallExpression' && node.callee.type === 'Identifier' && node.callee.name === 'programEvents') {
        const given = node.arguments[1];
        if (given?.type !== 'ObjectExpression') found.problems.push(`${where(node)}: programEvents takes what comes with every event as an object of its own`);
        else found.context = given.properties.map((p) => p.key.name ?? p.key.value);
      }
    });
  }
  return found;
}

function writePage(tablePath, out, scripts) {
  const table = readTable(tablePath);
  const calls = new Map(table.calls.map((c) => [camel(c.name), c]));
  const events = new Map(table.events.map((e) => [camel(e.name), e]));
  const found = readScripts(scripts);
  const problems = [...found.problems];
  for (const [name, places] of found.defined) {
    if (!calls.has(name)) problems.push(`${places[0]}: SprezolinPage.${name} is defined, but the table has no call ${name}`);
    else if (places.length > 1) problems.push(`${places.join(', ')}: SprezolinPage.${name} is defined ${places.length} times`);
  }
  for (const [name, where] of found.used) if (!calls.has(name)) problems.push(`${where}: SprezolinPage.${name}, but the table has no call ${name}`);
  for (const name of calls.keys()) if (!found.defined.has(name)) problems.push(`${tablePath}: the call ${name} is defined by no page script`);
  for (const [name, places] of found.sent) if (!events.has(name)) problems.push(`${places[0]}: program.${name}, but the table has no event ${name}`);
  for (const name of events.keys()) if (!found.sent.has(name)) problems.push(`${tablePath}: the event ${name} is sent by no page script`);
  const context = table.context.map((a) => camel(a.name));
  if (found.context === null) problems.push(`${tablePath}: no page script calls programEvents`);
  else if (found.context.join() !== context.join()) {
    problems.push(`${tablePath}: every event comes with ${context.join(', ')}, and the page's programEvents gives ${found.context.join(', ')}`);
  }
  if (problems.length > 0) throw new Error(`the page and the table of its calls (${tablePath}) disagree:\n  ${problems.join('\n  ')}`);

  const cases = table.calls.map((c, op) =>
    `      case ${op}: SprezolinPage.${camel(c.name)}(${c.args.map((a) => `${KINDS[a.kind].js}()`).join(', ')}); break;`);
  const contextArgs = context.map((name) => `context.${name}()`);
  const sends = table.events.map((e) => {
    const own = e.args.map((a) => camel(a.name));
    return `    ${camel(e.name)}: (${own.join(', ')}) => send('_${exportName(e)}', ${[...contextArgs, ...own].join(', ')}),`;
  });
  writeFileSync(out, `// ${HEADER(tablePath)}
// The page's side of the seam: the batches of the program's calls applied to SprezolinPage, and
// the program's events. programEvents is a function declaration, there from the start of the
// page's block of scripts: page.js uses it before this file has run.
'use strict';

const textDecoder = new TextDecoder();

// Applies the batch that the program answered an event with: the address of its first word, which
// counts the words after it, in the module's memory. Each call comes as its number in the table
// and its arguments, a word each; a string, a list or bytes as its length and then its contents,
// a number of milliseconds as a double in two words. Strings and lists are read out at once,
// bytes copied: the batch is written afresh for the next event.
function applyBatch(memory, at) {
  const words = new Int32Array(memory);
  const bytes = new Uint8Array(memory);
  const view = new DataView(memory);
  let next = at >> 2;
  const end = next + 1 + words[next];
  ++next;
  const number = () => words[next++];
  const flag = () => words[next++] !== 0;
  const time = () => {
    const value = view.getFloat64(next * 4, true);
    next += 2;
    return value;
  };
  const run = (length) => {
    const from = next * 4;
    next += (length + 3) >> 2;
    return bytes.subarray(from, from + length);
  };
  const text = () => textDecoder.decode(run(words[next++]));
  const numbers = () => {
    const length = words[next++];
    next += length;
    return Array.from(words.subarray(next - length, next));
  };
  const copiedBytes = () => run(words[next++]).slice();
  while (next < end) {
    switch (words[next++]) {
${cases.join('\n')}
      default:
        throw new Error(\`the program's batch holds \${words[next - 1]} at word \${next - 1}, which is no call\`);
    }
  }
}

// The events, each a function that sends it through send(export, ...arguments): what comes with
// every event (context's functions) first, then its own arguments.
function programEvents(send, context) {
  return {
${sends.join('\n')}
  };
}
`);
}

const [mode, tablePath, out, ...scripts] = process.argv.slice(2);
if (mode === 'program') writeProgram(tablePath, out);
else if (mode === 'page') writePage(tablePath, out, scripts);
else throw new Error('usage: page_contract.mjs program <table> <folder> | page <table> <page_calls.js> <page script>...');
