#pragma once
// What the desktop program sets up after its QApplication and before its first window: the Fusion
// style, the desktop entry its windows belong to, title bars that follow the window flags, the
// system colours and the user-interface face read from the desktop, and windows activated by
// keyboard input. The probes and tools that must start and draw exactly as the program does
// (desktop_pictures, frame_digest, bake_glyphs) start the same way.
class QApplication;

void start_as_the_program(QApplication& app);
