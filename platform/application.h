#pragma once
// Ends the program: the windows are closed and destroyed, then the process ends with `status`.
void application_terminate(int status);
