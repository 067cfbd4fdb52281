#pragma once
// What the drawing code takes from the desktop, as the desktop has it: the system colours and the
// user-interface face for new canvases. The page's style sheet gets the same colours.
void load_system_settings();
