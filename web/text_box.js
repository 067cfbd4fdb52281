// The read-only text boxes, the memo and the rich-text box: their text can be read with the
// caret, selected and copied, never changed. The caret is the browser's own, as an editable
// element's: screen readers read such a box line by line as the caret moves, and WebKitGTK, whose
// pages have no caret, would otherwise give them no line to read at all. So every edit is refused
// before it is made, and one that cannot be refused (an input method's composition in Chromium)
// is undone once made.
'use strict';

(() => {
  const page = SprezolinPage;

  function textBox(className) {
    const el = page.div('widget ' + className, 'textbox');
    el.tabIndex = 0;
    el.setAttribute('aria-readonly', 'true');
    el.setAttribute('aria-multiline', 'true');
    el.contentEditable = 'true';
    el.spellcheck = false;
    el.inputMode = 'none';  // no on-screen keyboard on a tablet
    el.dataset.keepsEnter = '';
    // A copy of what the program put in, as nodes: the page's policy lets no markup bring the
    // text's styles back.
    let kept = el.cloneNode(true);
    el.keepText = () => { kept = el.cloneNode(true); };
    el.addEventListener('beforeinput', (event) => event.preventDefault());
    el.addEventListener('input', () => {
      if (el.innerHTML !== kept.innerHTML) el.replaceChildren(...kept.cloneNode(true).childNodes);
    });
    // Reading starts at the beginning of the text when the box is entered from elsewhere.
    el.addEventListener('focus', () => {
      const selection = getSelection();
      if (!el.contains(selection.anchorNode)) selection.collapse(el, 0);
    });
    return el;
  }

  page.kinds.memo = () => textBox('memo');
  page.kinds.richedit = () => textBox('richedit');
})();
