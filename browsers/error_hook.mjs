// The script a page gets before its own where the driver does not report what the page does: it
// notes errors, refusals of the page's security policy, failed loads and the resources fetched,
// in window.__testRecord, which the driver empties (drainHook). WebKitWebDriver reports none of
// these; Firefox's BiDi reports no requests for file:// addresses, and gets the hook for the
// loads alone there. A record not yet emptied when the page goes away (a reload the page makes
// itself) is handed to the next document of the tab through window.name, which is no storage of
// the page's origin.
function hook(loadsAlone) {
  const MARK = 'sprezolin-test-record:';
  const record = [];
  if (window.name.startsWith(MARK)) record.push(...JSON.parse(window.name.slice(MARK.length)));
  window.name = '';
  Object.defineProperty(window, '__testRecord', { value: record });
  const note = (kind, fields) => record.push({ kind, ...fields });
  addEventListener('error', (e) => {
    if (e instanceof ErrorEvent) {
      if (!loadsAlone) note('pageerror', { text: `${e.message} (${e.filename}:${e.lineno})\n${e.error?.stack ?? ''}`.trim() });
    } else if (e.target?.src || e.target?.href) {
      note('failed', { url: e.target.src || e.target.href, reason: `<${e.target.localName}> failed to load` });
    }
  }, true);
  if (!loadsAlone) {
    addEventListener('unhandledrejection', (e) => note('pageerror', { text: `unhandled rejection: ${e.reason?.stack ?? e.reason}` }));
    document.addEventListener('securitypolicyviolation', (e) =>
      note('console', { text: `refused by the page's policy (${e.violatedDirective}): ${e.blockedURI}`, url: e.blockedURI }));
    const error = console.error;
    console.error = function (...args) {
      note('console', { text: args.map(String).join(' ') });
      return error.apply(this, args);
    };
  }
  new PerformanceObserver((list) => {
    for (const e of list.getEntries()) note('request', { url: e.name });
  }).observe({ type: 'resource', buffered: true });
  addEventListener('pagehide', () => { window.name = MARK + JSON.stringify(record.splice(0)); });
}

// The hook's file, with the test's own script for before the page's (initScript) after it.
export const hookScript = (initScript) => `(${hook})(false);\n${initScript ? `(${initScript})();\n` : ''}`;

// The hook for the loads alone, as a script to run before the page's.
export const loadsHookScript = `(${hook})(true);`;

// Hands what the hook has noted to report(); a page between two documents has nothing to give.
export async function drainHook(evaluate, report) {
  const record = await evaluate('window.__testRecord?.splice(0) ?? []').catch(() => []);
  for (const event of record) report(event);
}

// index.html with the hook's <script> before anything else the page loads: after its security
// policy, which lets the page run scripts of its own origin ('self'), or first in its head.
export function withHook(html, src) {
  const tag = `<script src="${src}"></script>`;
  const policy = /<meta http-equiv="Content-Security-Policy"[^>]*>/i;
  return policy.test(html) ? html.replace(policy, (meta) => `${meta}\n${tag}`) : html.replace(/<head>/i, `<head>\n${tag}`);
}
