// The menu bar: commands straight on the bar and one kind of drop-down, the access keys that the
// program chose shown and taken with Alt+letter, and the bar's keyboard mode (Alt alone or F10).
'use strict';

(() => {
  let bar = null;
  let active = null;     // the bar item the keyboard is on, in the bar's keyboard mode
  let openSlot = null;   // the drop-down whose menu is shown
  let savedFocus = null; // where the focus goes back to when the bar is left
  let altAlone = false;  // Alt went down and nothing else has since

  const enabled = (item) => item.getAttribute('aria-disabled') !== 'true';
  const barItems = () => [...bar.children].map((entry) => entry.item ?? entry);
  const popupItems = () => (openSlot ? [...openSlot.content.children] : []);

  function menuItem(handle) {
    const item = page.div('menuitem', 'menuitem');
    item.tabIndex = -1;
    item.caption = '';
    item.setCaption = (caption) => {
      item.caption = caption;
      item.textContent = caption;
    };
    item.addEventListener('pointerdown', (event) => event.preventDefault());
    item.handle = handle;
    return item;
  }

  page.kinds.menubar = (handle, window) => {
    bar = page.div('menubar', 'menubar');
    bar.setAttribute('aria-label', 'Menu');
    window.prepend(bar);
    return bar;
  };

  page.kinds.command = (handle) => {
    const item = menuItem(handle);
    item.setEnabled = (on) => item.setAttribute('aria-disabled', String(!on));
    item.addEventListener('click', () => choose(item));
    item.addEventListener('pointerenter', () => {
      if (item.parentElement !== bar) highlight(item);
    });
    return item;
  };

  page.kinds.dropdown = (handle) => {
    const slot = page.div('menu-slot', 'none');
    const title = menuItem(handle);
    title.setAttribute('aria-haspopup', 'menu');
    title.setAttribute('aria-expanded', 'false');
    const popup = page.div('menu-popup', 'menu');
    popup.hidden = true;
    slot.append(title, popup);
    slot.item = title;
    title.dropDown = slot;
    slot.content = popup;
    slot.setCaption = (caption) => {
      title.setCaption(caption);
      popup.setAttribute('aria-label', caption);
    };
    title.addEventListener('click', () => {
      if (openSlot === slot) leave(true);
      else {
        enter(title);
        open(slot, false);
      }
    });
    return slot;
  };

  // The access key the program chose for an item (a command, or a drop-down's title): the
  // character at `at` of its caption, underlined, and `key`, its upper case.
  function setAccessKey(entry, at, key) {
    const item = entry.item ?? entry;
    const characters = [...item.caption];
    item.key = key;
    const mark = document.createElement('span');
    mark.className = 'access-key';
    mark.textContent = characters[at];
    item.replaceChildren(characters.slice(0, at).join(''), mark, characters.slice(at + 1).join(''));
    item.setAttribute('aria-keyshortcuts', entry.parentNode === bar ? 'Alt+' + key : key);
  }

  function highlight(item) {
    for (const other of [...barItems(), ...popupItems()]) other.classList.toggle('active', other === item);
    if (openSlot && item !== openSlot.item) openSlot.item.classList.add('active');
    item.focus({ preventScroll: true });
    if (item.parentElement === bar || item.dropDown) active = item;
  }

  function enter(item) {
    if (!active) savedFocus = document.activeElement;
    highlight(item);
  }

  function open(slot, withFirstItem) {
    openSlot = slot;
    slot.content.hidden = false;
    slot.item.setAttribute('aria-expanded', 'true');
    slot.item.classList.add('active');
    const first = popupItems().find(enabled);
    if (withFirstItem && first) highlight(first);
  }

  function closePopup() {
    if (!openSlot) return;
    for (const item of popupItems()) item.classList.remove('active');
    openSlot.content.hidden = true;
    openSlot.item.setAttribute('aria-expanded', 'false');
    openSlot = null;
  }

  // Leaves the bar's keyboard mode and any open menu, the focus going back where it was.
  function leave(restoreFocus) {
    closePopup();
    if (bar) for (const item of barItems()) item.classList.remove('active');
    const back = savedFocus;
    const wasActive = active;
    active = null;
    savedFocus = null;
    if (!restoreFocus || !wasActive) return;
    if (back && back.isConnected && back !== document.body && page.focusable(back)) back.focus({ preventScroll: true });
    else document.activeElement?.blur();
  }

  // A command runs once the menu is left, so that a window it opens takes the focus from there.
  // The program hears of enabled commands alone: this is where their state is checked.
  function choose(item) {
    if (!enabled(item)) return;
    if (item.dropDown) {
      enter(item);
      open(item.dropDown, true);
      return;
    }
    leave(true);
    program.clicked(item.handle);
  }

  function neighbour(items, from, step) {
    const usable = items.filter((item) => enabled(item) || item.dropDown);
    if (usable.length === 0) return null;
    const at = usable.indexOf(from);
    return usable[(at + step + usable.length) % usable.length];
  }

  // The item a key chooses among `items`: the one whose access key is the character the key
  // typed, else the letter or digit of the physical key (code), so that Option+S on a Mac, which
  // types "ß", does what Alt+S does. AltGr chooses none: it types the Polish letters ("ś" on S),
  // and comes as Ctrl+Alt on Windows, as AltGraph elsewhere.
  function matching(items, event) {
    if (event.getModifierState('AltGraph') || (event.ctrlKey && event.altKey)) return undefined;
    const typed = event.key.length === 1 ? event.key.toUpperCase() : null;
    const physical = /^(?:Key|Digit)(.)$/.exec(event.code)?.[1];
    return items.find((item) => item.key === typed) ?? items.find((item) => item.key === physical);
  }

  function keyDown(event) {
    if (!bar) return;
    if (event.key === 'Alt') {
      altAlone = !event.repeat;
      return;
    }
    altAlone = false;
    const plain = !event.altKey && !event.ctrlKey && !event.metaKey && !event.shiftKey;
    if (event.key === 'F10' && plain) {
      event.preventDefault();
      if (active) leave(true);
      else enter(barItems()[0]);
      return;
    }
    if (event.altKey && !event.ctrlKey && !event.metaKey) {
      const item = matching(popupItems(), event) ?? matching(barItems(), event);
      if (!item) return;
      event.preventDefault();
      if (item.dropDown || !openSlot) leave(false);
      choose(item);
      return;
    }
    if (!active) return;
    const inPopup = popupItems().find((item) => item.classList.contains('active'));
    const handled = inPopup ? popupKey(event, inPopup) : barKey(event);
    if (handled) event.preventDefault();
  }

  function barKey(event) {
    switch (event.key) {
      case 'ArrowLeft':
      case 'ArrowRight': {
        const next = neighbour(barItems(), active, event.key === 'ArrowLeft' ? -1 : 1);
        closePopup();
        if (next) highlight(next);
        return true;
      }
      case 'Enter':
      case ' ':
      case 'ArrowDown':
      case 'ArrowUp':
        choose(active);
        return true;
      case 'Escape':
        leave(true);
        return true;
      default: {
        const item = matching(barItems(), event);
        if (item) choose(item);
        return Boolean(item) || event.key.length === 1;
      }
    }
  }

  function popupKey(event, current) {
    switch (event.key) {
      case 'ArrowDown':
      case 'ArrowUp': {
        const next = neighbour(popupItems().filter(enabled), current, event.key === 'ArrowUp' ? -1 : 1);
        if (next) highlight(next);
        return true;
      }
      case 'Enter':
      case ' ':
        choose(current);
        return true;
      case 'Escape': {
        const title = openSlot.item;
        closePopup();
        highlight(title);
        return true;
      }
      case 'ArrowLeft':
      case 'ArrowRight': {
        const next = neighbour(barItems(), openSlot.item, event.key === 'ArrowLeft' ? -1 : 1);
        closePopup();
        if (next) highlight(next);
        return true;
      }
      default: {
        const item = matching(popupItems(), event);
        if (item) choose(item);
        return Boolean(item) || event.key.length === 1;
      }
    }
  }

  function keyUp(event) {
    if (event.key !== 'Alt' || !altAlone || !bar || page.topWindow()?.classList.contains('dialog')) return;
    altAlone = false;
    event.preventDefault();
    if (active) leave(true);
    else enter(barItems()[0]);
  }

  document.addEventListener('keyup', keyUp);
  document.addEventListener('pointerdown', (event) => {
    if (active && !bar?.contains(event.target)) leave(true);
  });

  page.menu = { keyDown, leave };
  SprezolinPage.setAccessKey = (handle, character, letter) => setAccessKey(page.element(handle), character, letter);
})();
