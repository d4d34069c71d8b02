#include "Shell.h"

#include <QDesktopServices>
#include <QUrl>

void ShellOpenUrl(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (url.isValid())
        QDesktopServices::openUrl(url);
}
