// What runs in the page for the driver layer (page.mjs): elements found as a user finds them,
// by role and accessible name or by their text, the same way in every engine. A call is one
// expression, `(pageSide)(function, arguments)`, so that it needs no eval, which the page's
// security policy forbids.
//
// Steps of a locator, applied in turn to the elements found so far (the document at first):
//   { role, name }  descendants with that ARIA role (and accessible name, whitespace folded),
//                   leaving out what is hidden from assistive technology;
//   { text }        the innermost descendants whose text is exactly this;
//   { css }         descendants matching the selector;
//   { parent: true } the parent element;
//   { or: [a, b] }  the elements either list of steps finds, in document order;
//   { nth: i }      the i-th, from 0.
// An argument { locator: steps } becomes the one element they find (an error unless exactly
// one), one { locatorAll: steps } the array of them; the function gets the page's helpers as its
// last argument.
export function pageSide(fn, args) {
  const fold = (s) => (s ?? '').replace(/\s+/g, ' ').trim();
  const IMPLICIT = [['button', 'button'], ['a[href]', 'link'], ['textarea', 'textbox'], ['dialog', 'dialog'],
    ['input[type=range]', 'slider'], ['img[alt]:not([alt=""])', 'img'], ['h1,h2,h3,h4,h5,h6', 'heading']];
  const NAMED_BY_CONTENT = new Set(['button', 'link', 'menuitem', 'heading', 'tab', 'option', 'cell',
    'columnheader', 'rowheader', 'treeitem', 'tooltip', 'checkbox', 'radio', 'switch']);
  const roleOf = (el) => el.getAttribute('role')?.trim().split(/\s+/)[0] ||
    IMPLICIT.find(([selector]) => el.matches(selector))?.[1] || null;
  const nameOf = (el) => {
    const by = el.getAttribute('aria-labelledby');
    if (by) return fold(by.split(/\s+/).map((id) => document.getElementById(id)?.textContent).join(' '));
    if (fold(el.getAttribute('aria-label'))) return fold(el.getAttribute('aria-label'));
    if (el.localName === 'img') return fold(el.alt);
    if (NAMED_BY_CONTENT.has(roleOf(el))) return fold(el.textContent);
    return fold(el.getAttribute('title'));
  };
  const rendered = (el) => el.checkVisibility({ visibilityProperty: true });
  const hiddenFromReaders = (el) => !rendered(el) || el.closest('[aria-hidden="true"]') !== null;
  const visible = (el) => {
    const box = el.getBoundingClientRect();
    return rendered(el) && box.width > 0 && box.height > 0;
  };
  const disabled = (el) => el.matches(':disabled') || el.closest('[aria-disabled="true"]') !== null;
  const focused = (el) => el === document.activeElement || el.contains(document.activeElement);
  const below = (scope) => [...scope.querySelectorAll('*')];
  const inOrder = (elements) => [...new Set(elements)].sort((a, b) =>
    a === b ? 0 : a.compareDocumentPosition(b) & Node.DOCUMENT_POSITION_FOLLOWING ? -1 : 1);
  const SKIPPED = new Set(['head', 'script', 'style', 'template', 'noscript']);
  const hasText = (el, text) => !SKIPPED.has(el.localName) && fold(el.textContent) === text &&
    ![...el.children].some((child) => fold(child.textContent) === text);
  const step = (found, s) => {
    if (s.role) return inOrder(found.flatMap(below)).filter((el) => roleOf(el) === s.role && !hiddenFromReaders(el) &&
      (s.name === undefined || nameOf(el) === fold(s.name)));
    if (s.text !== undefined) return inOrder(found.flatMap(below)).filter((el) => hasText(el, s.text));
    if (s.css) return inOrder(found.flatMap((scope) => [...scope.querySelectorAll(s.css)]));
    if (s.parent) return inOrder(found.map((el) => el.parentElement).filter(Boolean));
    if (s.or) return inOrder(s.or.flatMap((steps) => find(steps, found)));
    if (s.nth !== undefined) return found.slice(s.nth, s.nth + 1);
    throw new Error(`unknown step ${JSON.stringify(s)}`);
  };
  const find = (steps, from = [document]) => steps.reduce(step, from);
  const one = (steps) => {
    const found = find(steps);
    if (found.length !== 1) throw new Error(`${found.length} elements match ${JSON.stringify(steps)}, not one`);
    return found[0];
  };
  const helpers = { fold, roleOf, nameOf, hiddenFromReaders, visible, disabled, focused };
  return fn(...args.map((a) => (a?.locator ? one(a.locator) : a?.locatorAll ? find(a.locatorAll) : a)), helpers);
}

// The expression that runs fn(...args) in the page.
export const expression = (fn, args) => `(${pageSide})(${fn}, ${JSON.stringify(args)})`;
