// The page as a screen reader finds it: its controls, in document order, as plain records
// ({ role, name, description, now, min, max, text, readonly, starts, expanded, disabled, focused }),
// each from the engine's own accessibility computation as far as its driver offers one:
//   chromium  everything from its accessibility tree (the DevTools protocol's
//             Accessibility.getFullAXTree), but a slider's text, which that tree leaves empty
//             whatever aria-valuetext says: it is read from the element;
//   firefox   which elements are exposed, with which role and name, from its accessibility tree
//             through BiDi's accessibility locator (which leaves out inert and aria-hidden
//             content); the rest from the elements' ARIA attributes and the focus;
//   webkit    the role and name of each from WebKit (WebDriver's computed role and label), which
//             elements are exposed (not inert, hidden or aria-hidden) and the rest from the
//             elements' ARIA attributes and the focus.
const CONTROLS = ['menubar', 'menu', 'menuitem', 'slider', 'image', 'dialog', 'alertdialog', 'button', 'textbox', 'link', 'alert'];
// What a text box's text starts with: enough to tell which it is.
const STARTS = 30;

// Runs in the page: the controls the page exposes as its markup says, by their places in
// document.querySelectorAll('*'), with their states.
function markedControls([controls, starts], { fold, roleOf, nameOf, hiddenFromReaders, disabled }) {
  const found = [];
  for (const [place, el] of [...document.querySelectorAll('*')].entries()) {
    const role = roleOf(el) === 'img' ? 'image' : roleOf(el);
    if (!controls.includes(role) || hiddenFromReaders(el) || el.closest('[inert]')) continue;
    const c = { place, role, name: nameOf(el) };
    const describedBy = el.getAttribute('aria-describedby');
    const description = describedBy ? fold(describedBy.split(/\s+/).map((id) => document.getElementById(id)?.textContent).join(' '))
      : fold(el.getAttribute('aria-description'));
    if (description) c.description = description;
    const number = (attribute) => Number(el.getAttribute(attribute));
    if (role === 'slider') {
      Object.assign(c, { now: number('aria-valuenow'), min: number('aria-valuemin'), max: number('aria-valuemax'),
        text: el.getAttribute('aria-valuetext') });
    }
    if (role === 'textbox') {
      Object.assign(c, { readonly: el.readOnly === true || el.getAttribute('aria-readonly') === 'true',
        starts: String(el.value ?? el.innerText).trim().slice(0, starts) });
    }
    if (el.hasAttribute('aria-expanded')) c.expanded = el.getAttribute('aria-expanded') === 'true';
    if (disabled(el)) c.disabled = true;
    if (el === document.activeElement) c.focused = true;
    found.push(c);
  }
  return found;
}

const withoutPlace = ({ place, ...record }) => record;

async function chromiumControls(page) {
  const cdp = await page.tab.cdp();
  // The tree leaves a slider's valuetext empty (so it does on a page of one bare slider too),
  // while screen readers get the attribute through the platform's interface; a text box's text
  // is its children's, read here from the element.
  const fromElement = async (backendNodeId, functionDeclaration, arg) => {
    const { object } = await cdp.send('DOM.resolveNode', { backendNodeId });
    const { result } = await cdp.send('Runtime.callFunctionOn', {
      objectId: object.objectId, arguments: [{ value: arg }], returnByValue: true, functionDeclaration,
    });
    await cdp.send('Runtime.releaseObject', { objectId: object.objectId });
    return result.value;
  };
  const record = async (node) => {
    const p = Object.fromEntries((node.properties ?? []).map((q) => [q.name, q.value.value]));
    const c = { role: node.role.value, name: node.name?.value ?? '' };
    if (node.description?.value) c.description = node.description.value;
    if (c.role === 'slider') {
      // The tree keeps these numbers as single-precision floats (0.01 as 0.0099999998).
      const single = (v) => (v === undefined ? v : Number(v.toPrecision(7)));
      Object.assign(c, { now: single(node.value?.value), min: single(p.valuemin), max: single(p.valuemax),
        text: await fromElement(node.backendDOMNodeId, 'function (name) { return this.getAttribute(name); }', 'aria-valuetext') });
    }
    if (c.role === 'textbox') {
      Object.assign(c, { readonly: p.readonly === true,
        starts: await fromElement(node.backendDOMNodeId, 'function (n) { return this.innerText.trim().slice(0, n); }', STARTS) });
    }
    if (p.expanded !== undefined) c.expanded = p.expanded;
    if (p.disabled) c.disabled = true;
    if (p.focused) c.focused = true;
    return c;
  };
  try {
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    const byId = new Map(nodes.map((n) => [n.nodeId, n]));
    const found = [];
    const walk = async (node) => {
      if (!node.ignored && CONTROLS.includes(node.role?.value)) found.push(await record(node));
      for (const child of node.childIds ?? []) if (byId.has(child)) await walk(byId.get(child));
    };
    await walk(nodes[0]);
    return found;
  } finally {
    await cdp.detach();
  }
}

async function firefoxControls(page) {
  const marked = new Map((await page.evaluate(markedControls, [CONTROLS, STARTS])).map((c) => [c.place, c]));
  // Firefox answers these queries side by side faster than one after another.
  const byRole = await Promise.all(CONTROLS.map(async (role) => (await page.tab.accessible(role)).map((place) => ({ place, role }))));
  const exposed = byRole.flat().sort((a, b) => a.place - b.place);
  return Promise.all(exposed.map(async ({ place, role }) => {
    const { name, ...states } = marked.get(place) ?? { name: '' };
    // BiDi finds by name but does not say one: the markup's is checked against Firefox's.
    const named = (await page.tab.accessible(role, name)).includes(place);
    return withoutPlace({ ...states, role, name: named ? name : `(Firefox's name is not "${name}")` });
  }));
}

async function webkitControls(page) {
  const marked = await page.evaluate(markedControls, [CONTROLS, STARTS]);
  const computed = await page.tab.computedRolesAndNames(marked.map((c) => c.place));
  return marked.map((c, i) => withoutPlace({ ...c, ...computed[i] }));
}

export const screenReaderControls = (page) =>
  ({ chromium: chromiumControls, firefox: firefoxControls, webkit: webkitControls })[page.engine](page);

// Whether the element with the keyboard focus shows it: an outline that draws (the page's own
// :focus outline is transparent) or a box shadow.
export const focusShown = (page) => page.evaluate(() => {
  const el = document.activeElement;
  if (!el || el === document.body) return { shown: false, on: 'nothing' };
  const s = getComputedStyle(el);
  const outline = s.outlineStyle !== 'none' && parseFloat(s.outlineWidth) > 0 && !/^rgba\(.*, 0\)$|^transparent$/.test(s.outlineColor);
  return { shown: outline || s.boxShadow !== 'none', on: el.getAttribute('aria-label') ?? el.textContent };
});
