// A desktop logout or a closing terminal sends SIGTERM or SIGHUP; dying then
// would lose every win of the session. These signals instead reach the event
// loop, where the game closes the way its close button does.
#pragma once

#include <functional>

// Routes SIGTERM, SIGINT and SIGHUP to `onSignal`, run from the event loop
// (also from a modal dialog's or message box's loop). The signal handler
// itself only writes one byte to a pipe. Installing again replaces the
// callback. Returns false where the platform has no such signals.
bool InstallShutdownSignals(std::function<void(int signal)> onSignal);
