#pragma once
// The program's message loop, and the loops of its modal windows inside it. Each hands keys to
// the dialog manager of the window they are for (Tab, Enter for the default button), and after
// each message gives the controls what its handling changed.
#include <functional>

// Runs until the program is told to end; returns the status it was given.
int run_message_loop();

// Runs until `done` says so, or until the program is told to end, which it leaves for the loop
// outside it. Returns false in that case.
bool run_messages_until(const std::function<bool()>& done);
