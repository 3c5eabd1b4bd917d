/*
 * Passes links to the desktop services; open() does not repeat canOpen()'s http/https check.
 */
#include "platform/desktop_browser.h"

#include <QDesktopServices>

bool DesktopBrowser::canOpen(const QUrl& url)
{
    return url.isValid() && (url.scheme() == u"https" || url.scheme() == u"http");
}

bool DesktopBrowser::open(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}
