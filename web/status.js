// Status messages for screen readers (platform/web/status_message.cpp): one polite live region,
// hidden from sight, in the page from its start, so that the first message is heard too. Each
// message goes in as a new text, so that the same message twice is announced twice.
'use strict';

(() => {
  const page = SprezolinPage;
  const region = page.div('for-screen-readers', 'status');
  region.setAttribute('aria-live', 'polite');
  document.addEventListener('DOMContentLoaded', () => document.body.append(region));

  page.announce = (text) => {
    const message = document.createElement('span');
    message.textContent = text;
    region.replaceChildren(message);
  };
})();
