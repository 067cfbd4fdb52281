// The sliders: a horizontal scroll bar drawn as the desktop's, with its two end arrows, trough
// and thumb. The page only asks for positions; the C++ side keeps the position, runs OnChange
// when it really changes and sends the new state back (setState).
'use strict';

(() => {
  const page = SprezolinPage;
  const kArrow = 13;        // each end arrow, without the line between it and the trough
  const kThumb = 28;        // with its two edge lines, which lie on the trough's at the ends
  const kFirstDelay = 500;  // a held arrow or trough steps again after this, then every kRepeat
  const kRepeat = 50;

  // Where the thumb stands for a position, and the position nearest to a thumb offset, rounded
  // as Qt's styles round them.
  function offsetOf(min, max, value, span) {
    const range = max - min;
    if (span <= 0 || range <= 0) return 0;
    const p = value - min;
    if (range > span) return Math.floor((2 * p * span + range) / (2 * range));
    return p * Math.floor(span / range) + Math.floor((2 * p * (span % range) + range) / (2 * range));
  }
  function valueAt(min, max, offset, span) {
    if (span <= 0 || offset <= 0) return min;
    if (offset >= span) return max;
    return min + Math.floor((2 * offset * (max - min) + span) / (2 * span));
  }

  page.kinds.scrollbar = (handle) => {
    const el = page.div('widget scrollbar', 'slider');
    el.tabIndex = 0;
    el.setAttribute('aria-orientation', 'horizontal');
    const left = page.div('sb-arrow sb-left');
    const trough = page.div('sb-trough');
    const thumb = page.div('sb-thumb');
    const right = page.div('sb-arrow sb-right');
    el.append(left, trough, thumb, right);
    let state = { min: 0, max: 0, position: 0, enabled: true };

    // From the width it was given: the window may not be shown yet.
    const span = () => parseInt(el.style.width, 10) - 2 * kArrow - kThumb;
    const move = (position) => {
      const to = Math.min(state.max, Math.max(state.min, position));
      if (to === state.position) return;
      page.settleLanguage();  // the label that follows shows a number
      page.call('slider_moved', handle, to);
    };

    el.setState = (min, max, position, enabled) => {
      state = { min, max, position, enabled };
      el.setAttribute('aria-disabled', String(!enabled));
      el.tabIndex = enabled ? 0 : -1;
      if (!enabled && document.activeElement === el) el.blur();
      thumb.style.left = kArrow + offsetOf(min, max, position, span()) + 'px';
    };

    el.addEventListener('keydown', (event) => {
      if (!state.enabled || event.altKey || event.ctrlKey || event.metaKey) return;
      const steps = { ArrowLeft: -1, ArrowUp: -1, PageUp: -1, ArrowRight: 1, ArrowDown: 1, PageDown: 1 };
      if (event.key in steps) move(state.position + steps[event.key]);
      else if (event.key === 'Home') move(state.min);
      else if (event.key === 'End') move(state.max);
      else return;
      event.preventDefault();
    });

    // A press on an arrow or the trough steps by one at once, then again while it is held and
    // the pointer stays on that part (on the trough, until the thumb reaches the pointer).
    let repeat = null;
    const stopRepeat = () => {
      clearTimeout(repeat);
      repeat = null;
    };
    const holdStep = (event, direction, stillWanted) => {
      let x = event.clientX;
      let y = event.clientY;
      const track = (e) => {
        x = e.clientX;
        y = e.clientY;
      };
      const step = () => {
        if (stillWanted(x, y)) move(state.position + direction);
      };
      const again = (delay) => {
        repeat = setTimeout(() => {
          step();
          again(kRepeat);
        }, delay);
      };
      step();
      again(kFirstDelay);
      el.addEventListener('pointermove', track);
      const end = () => {
        stopRepeat();
        el.removeEventListener('pointermove', track);
      };
      el.addEventListener('pointerup', end, { once: true });
      el.addEventListener('pointercancel', end, { once: true });
    };
    const inside = (part) => (x, y) => {
      const r = part.getBoundingClientRect();
      return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
    };

    el.addEventListener('pointerdown', (event) => {
      if (event.button !== 0) return;
      event.preventDefault();
      if (!state.enabled) return;
      el.focus({ preventScroll: true });
      el.setPointerCapture(event.pointerId);
      stopRepeat();
      if (left.contains(event.target)) holdStep(event, -1, inside(left));
      else if (right.contains(event.target)) holdStep(event, 1, inside(right));
      else if (thumb.contains(event.target)) drag(event);
      else {
        const direction = event.clientX < thumb.getBoundingClientRect().left ? -1 : 1;
        holdStep(event, direction, (x, y) => {
          const t = thumb.getBoundingClientRect();
          return inside(trough)(x, y) && (direction < 0 ? x < t.left : x >= t.right);
        });
      }
    });

    // The thumb follows the pointer by whole positions, held where it was grabbed. The pointer
    // moves in the page's pixels, the thumb in the window's, which the page may show larger.
    function drag(event) {
      const grab = event.clientX - thumb.getBoundingClientRect().left;
      const follow = (e) => {
        const box = el.getBoundingClientRect();
        const offset = (e.clientX - box.left - grab) / (box.width / el.offsetWidth) - kArrow;
        move(valueAt(state.min, state.max, Math.round(offset), span()));
      };
      el.addEventListener('pointermove', follow);
      const end = () => el.removeEventListener('pointermove', follow);
      el.addEventListener('pointerup', end, { once: true });
      el.addEventListener('pointercancel', end, { once: true });
    }

    return el;
  };
})();
