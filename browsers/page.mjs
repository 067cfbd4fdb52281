// The page as every test sees it, whichever engine shows it: elements by role and name or by
// their text, keys, clicks and touches at points, screenshots, and functions run in the page. The
// engine's own driver (chromium.mjs, firefox.mjs, webkit.mjs) gives the few primitives below
// it: evaluate, keys, pointer input, screenshots of the viewport and the window's size.
//
// Keys are named as KeyboardEvent.key names them ('Tab', 'ArrowLeft', 'Home', 'PageUp', 'Enter',
// 'Escape', a letter) or 'Space', with modifiers before a '+' ('Shift+Tab').
import { expression } from './in_page.mjs';
import { until } from './wait.mjs';

const describe = (step) => {
  if (step.role) return step.name === undefined ? step.role : `${step.role} "${step.name}"`;
  if (step.text !== undefined) return `text "${step.text}"`;
  if (step.css) return step.css;
  if (step.parent) return 'parent';
  if (step.or) return step.or.map((steps) => steps.map(describe).join(' > ')).join(' or ');
  return `number ${step.nth}`;
};

class Locator {
  constructor(page, steps) {
    this.page = page;
    this.steps = steps;
  }

  toString() {
    return this.steps.map(describe).join(' > ');
  }

  extended(step) {
    return new Locator(this.page, [...this.steps, step]);
  }

  role(role, name) { return this.extended({ role, name }); }
  text(text) { return this.extended({ text }); }
  css(css) { return this.extended({ css }); }
  parent() { return this.extended({ parent: true }); }
  nth(index) { return this.extended({ nth: index }); }
  first() { return this.nth(0); }
  or(other) { return new Locator(this.page, [{ or: [this.steps, other.steps] }]); }

  // As an argument of page.evaluate: the one element, or all of them.
  get one() { return { locator: this.steps }; }
  get every() { return { locatorAll: this.steps }; }

  count() { return this.page.evaluate((all) => all.length, this.every); }
  async all() {
    return Array.from({ length: await this.count() }, (_, i) => this.nth(i));
  }

  // On the one element found; visible() is false when there is none.
  visible() {
    return this.page.evaluate((all, { visible }) => {
      if (all.length > 1) throw new Error(`${all.length} elements match`);
      return all.length === 1 && visible(all[0]);
    }, this.every);
  }
  disabled() { return this.evaluate((el, _, { disabled }) => disabled(el)); }
  focused() { return this.evaluate((el, _, { focused }) => focused(el)); }
  attribute(name) { return this.evaluate((el, name) => el.getAttribute(name), name); }
  innerText() { return this.evaluate((el) => el.innerText); }
  // Its box in CSS pixels of the viewport, or null while it is not shown.
  box() {
    return this.evaluate((el, _, { visible }) => {
      if (!visible(el)) return null;
      const { x, y, width, height } = el.getBoundingClientRect();
      return { x, y, width, height };
    });
  }

  // fn(element, arg, helpers) in the page.
  evaluate(fn, arg) {
    return this.page.evaluate(fn, this.one, arg).catch((error) => {
      throw new Error(`${this}: ${error.message}`, { cause: error });
    });
  }

  async waitFor(state = 'visible', timeout = 5000) {
    await until(`${this} to be ${state}`, async () => (await this.visible()) === (state === 'visible'), { timeout });
  }

  // A press and release in its middle, once it is shown.
  async click(timeout = 5000) {
    const b = await until(`${this} on screen to click`, () => this.box(), { timeout });
    await this.page.click(b.x + b.width / 2, b.y + b.height / 2);
  }
}

export class Page {
  constructor(tab) {
    this.tab = tab;
    this.engine = tab.engine;
  }

  role(role, name) { return new Locator(this, [{ role, name }]); }
  text(text) { return new Locator(this, [{ text }]); }
  css(css) { return new Locator(this, [{ css }]); }

  // fn(...args, helpers) in the page, a locator's .one or .every standing for its elements;
  // its result comes back as JSON.
  evaluate(fn, ...args) { return this.tab.evaluate(expression(fn, args)); }

  async press(...keys) {
    for (const key of keys) await this.tab.press(key);
  }
  // A menu command by its access key: Alt held while the letter goes down and up.
  alt(letter) { return this.tab.alt(letter); }
  click(x, y) { return this.tab.click(x, y); }
  tap(x, y) { return this.tab.tap(x, y); }
  // A finger from one point to another; two fingers pinching from `from` to `to` CSS pixels
  // either side of a point (Chromium alone); the mouse's left button held from one to the other.
  drag(from, to) { return this.tab.drag(from, to); }
  pinch(centre, from, to) { return this.tab.pinch(centre, from, to); }
  mouseDrag(from, to) { return this.tab.mouseDrag(from, to); }

  // The viewport's pixels within clip ({ x, y, width, height } in CSS pixels, whole numbers):
  // { width, height, rgba } in device pixels.
  screenshot(clip) { return this.tab.screenshot(clip); }
  // The page's clock, where the harness gave it the driver's (withPage's clock option).
  clock() { return this.tab.clock; }
  resize(width, height) { return this.tab.resize(width, height); }
  // Another pixel density for the same viewport, as a screen of its own gives it (Firefox alone).
  rescale(scale) { return this.tab.rescale(scale); }

  title() { return this.evaluate(() => document.title); }
  url() { return this.evaluate(() => location.href); }
  cookies() { return this.tab.cookies(); }
  goto(url) { return this.tab.goto(url); }
  reload() { return this.tab.reload(); }

  // Waits until the program has started or failed: the page keeps aria-busy on #app until then.
  started(timeout = 15_000) {
    return until('the program to start (or fail): #app without aria-busy', () =>
      this.evaluate(() => document.readyState === 'complete' && document.getElementById('app')?.getAttribute('aria-busy') !== 'true'),
    { timeout });
  }
}
