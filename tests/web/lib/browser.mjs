// One page of the web edition in a fresh headless Chromium, served from the web build's folder.
// The test fails on any console error, page error, failed request, request outside the folder or
// answer of 400 or more, whatever else it checks.
import { webBuild, chromiumPath, requireEnvironment } from './paths.mjs';
import { serveFolder } from './server.mjs';

const ARGS = ['--no-sandbox', '--force-color-profile=srgb', '--disable-gpu', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];

async function playwright() {
  try {
    return await import('playwright-core');
  } catch (error) {
    throw new Error(`playwright-core cannot be loaded (${error.code}): run \`npm ci\` in tests/web ` +
      '(tools/dev.sh test does).');
  }
}

export async function launchChromium() {
  const { chromium } = await playwright();
  // launch() gives every browser a fresh, temporary profile.
  return chromium.launch({ executablePath: chromiumPath, args: ARGS });
}

function watch(page, origin, problems) {
  page.on('console', (m) => {
    if (m.type() === 'error') problems.push(`console error: ${m.text()} (${m.location().url}:${m.location().lineNumber})`);
  });
  page.on('pageerror', (e) => problems.push(`page error: ${e.stack ?? e}`));
  page.on('request', (r) => {
    const url = new URL(r.url());
    if (['data:', 'blob:', 'about:'].includes(url.protocol)) return;
    if (url.origin !== origin) problems.push(`request outside the page's folder: ${r.url()}`);
  });
  page.on('requestfailed', (r) => problems.push(`request failed: ${r.url()} (${r.failure()?.errorText})`));
  page.on('response', (r) => {
    if (r.status() >= 400) problems.push(`answer ${r.status()} for ${r.url()}`);
  });
}

// Opens the page and runs body(page, { server }); `locale` is the browser's language.
export async function withPage(body, { locale = 'en-US' } = {}) {
  requireEnvironment();
  const server = await serveFolder(webBuild);
  const browser = await launchChromium();
  const problems = [];
  let failure = null;
  try {
    const context = await browser.newContext({ viewport: { width: 1024, height: 768 }, deviceScaleFactor: 1, locale });
    const page = await context.newPage();
    watch(page, server.origin, problems);
    await page.goto(`${server.origin}/`, { waitUntil: 'load' });
    await body(page, { server });
  } catch (error) {
    failure = error;
  } finally {
    await browser.close();
    await server.close();
  }
  if (problems.length > 0) {
    const report = `the page reported:\n  ${problems.join('\n  ')}`;
    if (failure) failure.message += `\n${report}`;
    else failure = new Error(report);
  }
  if (failure) throw failure;
}
