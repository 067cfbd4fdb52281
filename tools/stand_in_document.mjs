// A document for the page's scripts to build in under Node, and its markup: elements with their
// attributes, classes, inline styles and children, and no layout (every size is 0). It has what
// start_up_window.js, page.js, scroll_bar.js and menu.js use while the program starts; a method
// it lacks, or a selector it cannot match, throws, so that a start that needs more fails the
// build instead of writing a wrong window.
const kebab = (name) => name.replace(/[A-Z]/g, (c) => '-' + c.toLowerCase());
const escapeText = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
const escapeAttribute = (text) => escapeText(text).replace(/"/g, '&quot;');

// An element's inline style, read and written as el.style.left or through setProperty.
function styleOf() {
  const properties = new Map();
  const methods = {
    setProperty: (name, value) => {
      if (value === '' || value === null) properties.delete(name);
      else properties.set(name, String(value));
    },
    getPropertyValue: (name) => properties.get(name) ?? '',
    removeProperty: (name) => properties.delete(name),
    get cssText() {
      return [...properties].map(([name, value]) => `${name}: ${value};`).join(' ');
    },
  };
  return new Proxy(methods, {
    get: (target, key) => (key in target ? target[key] : target.getPropertyValue(kebab(key))),
    set: (target, key, value) => {
      if (key === 'cssText') throw new Error('the stand-in document sets no style as text');
      target.setProperty(kebab(key), value);
      return true;
    },
  });
}

// Compound selectors of a tag, classes and attributes ([name] or [name="value"]), in a list.
function matcher(selectors) {
  return selectors.split(',').map((selector) => {
    const text = selector.trim();
    const parts = text.match(/^([a-z]*)((?:\.[\w-]+|\[[\w-]+(?:="[^"]*")?\])*)$/);
    if (!parts) throw new Error(`the stand-in document matches no selector like ${text}`);
    const classes = [...parts[2].matchAll(/\.([\w-]+)/g)].map((m) => m[1]);
    const attributes = [...parts[2].matchAll(/\[([\w-]+)(?:="([^"]*)")?\]/g)].map((m) => [m[1], m[2]]);
    return (el) => (!parts[1] || el.localName === parts[1]) && classes.every((c) => el.classList.contains(c)) &&
      attributes.every(([name, value]) => (value === undefined ? el.hasAttribute(name) : el.getAttribute(name) === value));
  });
}

class Text {
  constructor(data) {
    this.data = data;
    this.parentNode = null;
  }
}

class Element {
  #attributes = new Map();

  constructor(document, localName) {
    this.ownerDocument = document;
    this.localName = localName;
    this.parentNode = null;
    this.childNodes = [];
    this.style = styleOf();
    this.dataset = new Proxy({}, {
      get: (_, key) => this.getAttribute('data-' + kebab(key)) ?? undefined,
      set: (_, key, value) => {
        this.setAttribute('data-' + kebab(key), value);
        return true;
      },
      deleteProperty: (_, key) => {
        this.removeAttribute('data-' + kebab(key));
        return true;
      },
    });
    const tokens = () => (this.getAttribute('class') ?? '').split(/\s+/).filter(Boolean);
    const write = (list) => this.setAttribute('class', list.join(' '));
    this.classList = {
      contains: (name) => tokens().includes(name),
      add: (...names) => write([...new Set([...tokens(), ...names])]),
      remove: (...names) => write(tokens().filter((t) => !names.includes(t))),
      toggle: (name, force = !tokens().includes(name)) => {
        if (force) this.classList.add(name);
        else this.classList.remove(name);
        return force;
      },
    };
  }

  get attributes() {
    return [...this.#attributes];
  }
  setAttribute(name, value) {
    this.#attributes.set(name, String(value));
  }
  getAttribute(name) {
    return this.#attributes.get(name) ?? null;
  }
  hasAttribute(name) {
    return this.#attributes.has(name);
  }
  removeAttribute(name) {
    this.#attributes.delete(name);
  }

  get className() {
    return this.getAttribute('class') ?? '';
  }
  set className(value) {
    this.setAttribute('class', value);
  }
  get id() {
    return this.getAttribute('id') ?? '';
  }
  set id(value) {
    this.setAttribute('id', value);
  }
  get tabIndex() {
    return Number(this.getAttribute('tabindex') ?? -1);
  }
  set tabIndex(value) {
    this.setAttribute('tabindex', value);
  }
  get hidden() {
    return this.hasAttribute('hidden');
  }
  set hidden(value) {
    if (value) this.setAttribute('hidden', '');
    else this.removeAttribute('hidden');
  }

  get children() {
    return this.childNodes.filter((node) => node instanceof Element);
  }
  get isConnected() {
    let node = this;
    while (node.parentNode) node = node.parentNode;
    return node === this.ownerDocument.documentElement;
  }
  get textContent() {
    return this.childNodes.map((node) => (node instanceof Text ? node.data : node.textContent)).join('');
  }
  set textContent(text) {
    this.replaceChildren(String(text));
  }

  #adopt(nodes) {
    return nodes.map((node) => {
      const child = typeof node === 'string' ? new Text(node) : node;
      if (child.parentNode) child.parentNode.childNodes.splice(child.parentNode.childNodes.indexOf(child), 1);
      child.parentNode = this;
      return child;
    });
  }
  append(...nodes) {
    this.childNodes.push(...this.#adopt(nodes));
  }
  prepend(...nodes) {
    this.childNodes.unshift(...this.#adopt(nodes));
  }
  replaceChildren(...nodes) {
    for (const child of this.childNodes) child.parentNode = null;
    this.childNodes = [];
    this.append(...nodes);
  }
  replaceWith(node) {
    const parent = this.parentNode;
    const [child] = parent.#adopt([node]);
    parent.childNodes.splice(parent.childNodes.indexOf(this), 1, child);
    this.parentNode = null;
  }

  closest(selectors) {
    const matches = matcher(selectors);
    for (let el = this; el instanceof Element; el = el.parentNode) if (matches.some((match) => match(el))) return el;
    return null;
  }
  querySelectorAll(selectors) {
    const matches = matcher(selectors);
    const found = [];
    const walk = (el) => {
      for (const child of el.children) {
        if (matches.some((match) => match(child))) found.push(child);
        walk(child);
      }
    };
    walk(this);
    return found;
  }
  querySelector(selectors) {
    return this.querySelectorAll(selectors)[0] ?? null;
  }

  focus() {
    this.ownerDocument.activeElement = this;
  }
  // The page's handlers need the program, which is not behind this document.
  addEventListener() {}

  // No layout here: the page places the windows again when it shows them.
  get offsetWidth() {
    return 0;
  }
  get offsetHeight() {
    return 0;
  }
  get clientWidth() {
    return 0;
  }
  get clientHeight() {
    return 0;
  }
}

export class HTMLCanvasElement extends Element {
  get width() {
    return Number(this.getAttribute('width') ?? 300);
  }
  set width(value) {
    this.setAttribute('width', value);
  }
  get height() {
    return Number(this.getAttribute('height') ?? 150);
  }
  set height(value) {
    this.setAttribute('height', value);
  }
}

// The document of index.html: #app, #dialogs and the icon links, as its template has them.
export class StandInDocument {
  constructor(icons) {
    this.documentElement = this.createElement('html');
    this.head = this.createElement('head');
    this.body = this.createElement('body');
    this.documentElement.append(this.head, this.body);
    for (const id of ['app', 'dialogs']) {
      const el = this.createElement('div');
      el.id = id;
      this.body.append(el);
    }
    this.icons = icons;
    this.title = '';
    this.activeElement = this.body;
  }

  createElement(localName) {
    return localName === 'canvas' ? new HTMLCanvasElement(this, localName) : new Element(this, localName);
  }
  getElementById(id) {
    return this.documentElement.querySelector(`[id="${id}"]`);
  }
  querySelectorAll(selectors) {
    if (selectors === 'link[rel="icon"]') return this.icons;
    return this.documentElement.querySelectorAll(selectors);
  }
  addEventListener() {}
}

// An element's children as markup. Each inline style goes instead to styles(el), which gives
// the element an id for a rule in a style sheet: the page's policy refuses style attributes.
export function markupOf(el, styles) {
  return el.childNodes.map((node) => {
    if (node instanceof Text) return escapeText(node.data);
    styles(node);
    const attributes = node.attributes.map(([name, value]) => (value === '' && name === 'hidden' ? ` ${name}` :
      ` ${name}="${escapeAttribute(value)}"`)).join('');
    return `<${node.localName}${attributes}>${markupOf(node, styles)}</${node.localName}>`;
  }).join('');
}
