// The build's check of the page against the seam's table (tools/build/page_contract.mjs page): on a
// small table and page, the page as the table has it passes, and each way of leaving the table
// fails the build, saying where.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import test from 'node:test';
import { fileURLToPath } from 'node:url';

const tool = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../tools/build/page_contract.mjs');

const TABLE = `call set_text handle text:text
call focus handle
with every event now:time focused
event clicked handle
`;

// A page as the table has it: both calls defined, the one event sent, the event's shared part given.
const PAGE = `'use strict';
const program = programEvents(send, { now: () => performance.now(), focused: () => 0 });
SprezolinPage.setText = (handle, text) => { element(handle).textContent = text; };
SprezolinPage.focus = (handle) => { SprezolinPage.setText(handle, ''); };
button.addEventListener('click', () => program.clicked(1));
`;

function check(page) {
  const folder = mkdtempSync(path.join(tmpdir(), 'sprezolin-contract-'));
  try {
    writeFileSync(path.join(folder, 'page_calls.txt'), TABLE);
    writeFileSync(path.join(folder, 'page.js'), page);
    const run = spawnSync(process.execPath, [tool, 'page', path.join(folder, 'page_calls.txt'), path.join(folder, 'page_calls.js'),
      path.join(folder, 'page.js')], { encoding: 'utf8' });
    return { status: run.status, stderr: run.stderr, dispatch: run.status === 0 ? readFileSync(path.join(folder, 'page_calls.js'), 'utf8') : '' };
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

test('the page as the table has it passes', () => {
  const { status, stderr, dispatch } = check(PAGE);
  assert.equal(status, 0, stderr);
  assert.match(dispatch, /function applyBatch/);
});

test('each way of leaving the table fails the build, naming what', () => {
  const cases = [
    ['a call the table lacks', PAGE + 'SprezolinPage.setTitle = () => {};\n', /page\.js:6: SprezolinPage\.setTitle is defined, but the table has no call/],
    ['a call of the table left undefined', PAGE.replace(/SprezolinPage\.focus = .*\n/, ''), /the call focus is defined by no page script/],
    ['a call defined twice', PAGE + 'SprezolinPage.focus = () => {};\n', /SprezolinPage\.focus is defined 2 times/],
    ['an internal of the page read from the interface', PAGE + 'SprezolinPage.element(1);\n', /page\.js:6: SprezolinPage\.element, but the table has no call/],
    ['a call named by a string', PAGE + 'SprezolinPage[name] = () => {};\n', /page\.js:6: SprezolinPage\[\.\.\.\] names what the table cannot check/],
    ['an event the table lacks', PAGE + 'program.closeBox(1);\n', /page\.js:6: program\.closeBox, but the table has no event/],
    ['an event of the table never sent', PAGE.replace(/button.*\n/, ''), /the event clicked is sent by no page script/],
    ['an event passed on, not sent', PAGE + 'const later = program.clicked;\n', /program\.clicked is used other than called/],
    ['what comes with every event left out', PAGE.replace(', focused: () => 0', ''), /every event comes with now, focused, and the page's programEvents gives now/],
  ];
  for (const [what, page, expected] of cases) {
    const { status, stderr } = check(page);
    assert.notEqual(status, 0, `${what}: the check passed`);
    assert.match(stderr, expected, what);
  }
});
