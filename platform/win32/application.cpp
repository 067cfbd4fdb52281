#include "platform/application.h"

#include "win32_api.h"

// The message loop ends and the program's entry destroys the windows, then returns the status.
void application_terminate(int status) { PostQuitMessage(status); }
