#pragma once
// What the program takes from Windows before it draws: the system colours, and the face that
// new canvases start with. Also the window classes and the controls' libraries.
void start_win32_program();

// The system colours read again, when Windows says that they changed.
void load_system_colours();
