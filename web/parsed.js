// The end of the page's body: its elements are all there, and sprezolin.js, a script of its head,
// has run or failed to come. The page's own scripts start the program now (start.js); they share
// no name with this script, which only says so.
'use strict';

document.dispatchEvent(new Event('sprezolin-parsed'));
