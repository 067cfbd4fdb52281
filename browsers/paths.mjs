// Where the browsers, their drivers and the web edition are, and which engine shows the page
// (SPREZOLIN_BROWSER: chromium, the default, firefox or webkit); each missing piece fails with what
// to do about it.
import { execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
export const root = path.resolve(here, '..');
export const webBuild = path.resolve(process.env.SPREZOLIN_WEB_BUILD ?? path.join(root, 'build/web'));

export const ENGINES = ['chromium', 'firefox', 'webkit'];
export const engine = process.env.SPREZOLIN_BROWSER ?? 'chromium';

export const chromiumPath = process.env.CHROMIUM ?? '/usr/bin/chromium';
export const firefoxPath = process.env.FIREFOX ?? '/usr/bin/firefox-esr';
export const webkitDriverPath = process.env.WEBKIT_DRIVER ?? '/usr/bin/WebKitWebDriver';
export const miniBrowserPath = process.env.MINIBROWSER ?? '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
export const xvfbPath = '/usr/bin/Xvfb';

// A browser driver's npm package, or an error that says how to get it.
export async function driverPackage(name) {
  try {
    return await import(name);
  } catch (error) {
    throw new Error(`${name} cannot be loaded (${error.code}): run \`npm ci\` in browsers/ (tools/dev.sh test does).`);
  }
}

export function requireFile(file, what, remedy) {
  if (!existsSync(file)) throw new Error(`${what} is missing: ${file} does not exist. ${remedy}`);
}

const BROWSERS = {
  chromium: [[chromiumPath, 'Chromium', 'Install Debian\'s package: `apt-get install chromium`.']],
  firefox: [[firefoxPath, 'Firefox ESR', 'Install Debian\'s package: `apt-get install firefox-esr`.']],
  webkit: [
    [webkitDriverPath, 'WebKitWebDriver', 'Install Debian\'s package: `apt-get install webkit2gtk-driver`.'],
    [miniBrowserPath, 'WebKitGTK\'s MiniBrowser', 'Install Debian\'s package: `apt-get install webkit2gtk-driver`.'],
    [xvfbPath, 'Xvfb (WebKit\'s display)', 'Install Debian\'s package: `apt-get install xvfb`.'],
  ],
};

export function requireEnvironment() {
  if (!ENGINES.includes(engine)) throw new Error(`SPREZOLIN_BROWSER is "${engine}": it names one of ${ENGINES.join(', ')}.`);
  requireFile(path.join(webBuild, 'index.html'), 'The web edition',
    'Build it with `bash tools/dev.sh web` (or set SPREZOLIN_WEB_BUILD to its folder).');
  for (const [file, what, remedy] of BROWSERS[engine]) requireFile(file, what, remedy);
}

// WebKit takes the browser's language from the locale of its environment, which glibc knows only
// when it is installed.
export function requireLocale(name) {
  const installed = execFileSync('locale', ['-a'], { encoding: 'utf8' }).split('\n').map((l) => l.toLowerCase().replace('utf-8', 'utf8'));
  if (!installed.includes(name.toLowerCase().replace('utf-8', 'utf8'))) {
    const [language] = name.split('.');
    throw new Error(`The locale ${name} is not installed, and WebKit shows the page in the browser's language only with it: ` +
      `\`localedef -i ${language} -f UTF-8 ${name}\` (package locales; tools/dev.sh test makes it).`);
  }
}
