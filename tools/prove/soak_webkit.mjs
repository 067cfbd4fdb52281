// Whole runs in a row in WebKit (MiniBrowser under its driver), every fifth with both information
// windows opened and closed, and the page checked after each: the same document still there (a
// page process that dies takes its document with it), the run ended, no error reported. Prints
// what it did and exits 1 at the first failure.
//   node tools/prove/soak_webkit.mjs [runs]   (50 by default; tools/dev.sh soak-webkit)
// The engine is read when the test library loads, so it is set before that.
process.env.SPREZOLIN_BROWSER ??= 'webkit';
const { dialog, menuItem, runEnded, startRun } = await import('../../tests/web/lib/app.mjs');
const { withPage } = await import('../../browsers/with_page.mjs');
const { until } = await import('../../browsers/wait.mjs');
const runs = Number(process.argv[2] ?? 50);

async function openAndClose(page, letter, caption) {
  await page.alt('m');
  await until('the help drop-down', () => menuItem(page, caption).visible(), { timeout: 5000 });
  await page.press(letter);
  const window = dialog(page, caption);
  await window.waitFor('visible', 20_000);
  await window.role('button', 'OK').click();
  await window.waitFor('hidden', 5000);
}

const started = Date.now();
let done = 0;
let withWindows = 0;
try {
  await withPage(async (page, { reported }) => {
    await page.evaluate(() => { window.soakDocument = true; });
    for (let run = 1; run <= runs; ++run) {
      await startRun(page);
      await runEnded(page);
      if (run % 5 === 0) {
        await openAndClose(page, 'o', 'Opis programu');
        await openAndClose(page, 'p', 'O programie');
        ++withWindows;
      }
      if (!(await page.evaluate(() => window.soakDocument === true)))
        throw new Error(`after run ${run} the page's document is gone: its process died and the page was loaded anew`);
      const problems = await reported();
      if (problems.length > 0) throw new Error(`after run ${run} the page reported:\n  ${problems.join('\n  ')}`);
      done = run;
    }
  });
} catch (error) {
  console.error(`soak: FAILED after ${done} whole runs (${withWindows} with both information windows): ${error.message}`);
  process.exit(1);
}
const minutes = ((Date.now() - started) / 60_000).toFixed(1);
console.log(`soak: ${done} whole runs in ${process.env.SPREZOLIN_BROWSER}, ${withWindows} of them with both information ` +
  `windows opened and closed, in ${minutes} min: no crash, no error`);
