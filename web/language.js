// The decimal separator of the browser's language, which stands for the regional settings.
// Asking Intl for it costs some 10 to 40 ms the first time, so the page asks once it is idle
// after its first frame. Until then the program has a point, which nothing shows: the labels keep
// their layout captions until a slider first moves, and a slider asks first (settleLanguage).
'use strict';

(() => {
  const page = SprezolinPage;
  let known = null;  // the separator, once asked

  // The first of the browser's languages that Intl takes: WebKitGTK, where the environment sets
  // no language, reports "C", which Intl rejects. With none it takes, the point.
  function separator() {
    for (const tag of navigator.languages?.length ? navigator.languages : [navigator.language]) {
      if (!tag) continue;
      let format;
      try {
        format = new Intl.NumberFormat(tag);
      } catch (error) {
        if (error instanceof RangeError) continue;
        throw error;
      }
      return format.formatToParts(1.5).find((part) => part.type === 'decimal')?.value ?? '.';
    }
    return '.';
  }

  page.decimalSeparator = () => (known ?? '.').codePointAt(0);

  // Asks for the separator unless it is known, and tells the program when it is not its point.
  page.settleLanguage = () => {
    if (known !== null) return;
    known = separator();
    if (known !== '.') page.call('settings_changed');
  };

  window.addEventListener('languagechange', () => {
    known = separator();
    page.call('settings_changed');
  });
})();
