#pragma once
#include <QString>

// Hands a web address to the desktop, which opens it in the default browser.
// The address is handed over as a URL, never through a command line; the
// outcome is not reported.
void ShellOpenUrl(const QString& address);
