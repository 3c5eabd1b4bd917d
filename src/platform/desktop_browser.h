#pragma once

#include "platform/browser.h"

// The user's default browser, through the desktop services.
class DesktopBrowser final : public Browser {
public:
    bool canOpen(const QUrl& url) override;
    bool open(const QUrl& url) override;
};
