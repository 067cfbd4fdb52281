// axe-core's audit of the page as it stands, in whichever engine shows it. axe's script is put
// into the page through the driver, as the page's policy would refuse it as a script of its own,
// and checks the whole document against its rules for WCAG 2.1 A and AA and its best practices.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';

// axe-core is one of the npm packages of browsers/, beside the drivers.
const AXE = readFileSync(createRequire(new URL('../../../browsers/package.json', import.meta.url)).resolve('axe-core/axe.min.js'), 'utf8');
const TAGS = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'best-practice'];

// Texts whose colours the program's look fixes, and which fall short of color-contrast's 4.5:1 on
// the window's grey (#efefef): the plot legend's words are the colours of their traces, red
// #ff0000 (3.47:1), green #008000 (4.46:1) and fuchsia #ff00ff (2.72:1), and the information
// windows' "Freeware" mark is red. Only this rule and only these texts are passed over.
const FIXED_COLOURS = ['Wychylenie', 'potencjalna', 'całkowita', 'Freeware'];

// The violations found, each as { rule, impact, help, nodes: [{ target, summary }] }; the rules
// in `skip` are not run.
export async function audit(page, { skip = [] } = {}) {
  await page.tab.evaluate(`(function () { if (!window.axe) { ${AXE}\n} return true; })()`);
  const rules = Object.fromEntries(skip.map((rule) => [rule, { enabled: false }]));
  return page.evaluate(([tags, rules, fixedColours]) => window.axe.run(document, { runOnly: { type: 'tag', values: tags }, rules })
    .then(({ violations }) => violations.map((v) => ({
      rule: v.id, impact: v.impact, help: v.help,
      nodes: v.nodes.filter((n) => v.id !== 'color-contrast' ||
        !fixedColours.includes(document.querySelector(n.target.join(' '))?.textContent))
        .map((n) => ({ target: n.target.join(' '), summary: n.failureSummary })),
    })).filter((v) => v.nodes.length > 0)), [TAGS, rules, FIXED_COLOURS]);
}
