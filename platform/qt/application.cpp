#include "platform/application.h"

#include <QCoreApplication>

// The event loop ends and main() returns the status after Qt's orderly shutdown.
void application_terminate(int status) { QCoreApplication::exit(status); }
