// The page as a screen reader finds it: the controls in Chromium's accessibility tree (the
// DevTools protocol's Accessibility.getFullAXTree), in document order, as plain records.
const CONTROLS = new Set(['menubar', 'menu', 'menuitem', 'slider', 'image', 'img', 'dialog', 'alertdialog',
  'button', 'textbox', 'link', 'alert']);

// Chromium's tree leaves an ARIA slider's "valuetext" empty whatever its aria-valuetext says (so
// it does on a page of one bare slider too), while screen readers get the attribute through the
// platform's interface; it is read from the node's element.
async function attribute(cdp, backendNodeId, name) {
  const { object } = await cdp.send('DOM.resolveNode', { backendNodeId });
  const { result } = await cdp.send('Runtime.callFunctionOn', {
    objectId: object.objectId, arguments: [{ value: name }], returnByValue: true,
    functionDeclaration: 'function (name) { return this.getAttribute(name); }',
  });
  await cdp.send('Runtime.releaseObject', { objectId: object.objectId });
  return result.value;
}

async function record(cdp, node) {
  const p = Object.fromEntries((node.properties ?? []).map((q) => [q.name, q.value.value]));
  const c = { role: node.role.value, name: node.name?.value ?? '' };
  if (node.description?.value) c.description = node.description.value;
  if (c.role === 'slider')
    Object.assign(c, { now: node.value?.value, min: p.valuemin, max: p.valuemax,
      text: await attribute(cdp, node.backendDOMNodeId, 'aria-valuetext') });
  if (c.role === 'textbox') Object.assign(c, { readonly: p.readonly === true, starts: String(node.value?.value).slice(0, 30) });
  if (p.expanded !== undefined) c.expanded = p.expanded;
  if (p.disabled) c.disabled = true;
  if (p.focused) c.focused = true;
  return c;
}

export async function screenReaderControls(page) {
  const cdp = await page.context().newCDPSession(page);
  try {
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    const byId = new Map(nodes.map((n) => [n.nodeId, n]));
    const found = [];
    const walk = async (node) => {
      if (!node.ignored && CONTROLS.has(node.role?.value)) found.push(await record(cdp, node));
      for (const child of node.childIds ?? []) if (byId.has(child)) await walk(byId.get(child));
    };
    await walk(nodes[0]);
    return found;
  } finally {
    await cdp.detach();
  }
}

// Whether the element with the keyboard focus shows it: an outline or a box shadow.
export const focusShown = (page) => page.evaluate(() => {
  const el = document.activeElement;
  if (!el || el === document.body) return { shown: false, on: 'nothing' };
  const s = getComputedStyle(el);
  const outline = s.outlineStyle !== 'none' && parseFloat(s.outlineWidth) > 0;
  return { shown: outline || s.boxShadow !== 'none', on: el.getAttribute('aria-label') ?? el.textContent };
});
