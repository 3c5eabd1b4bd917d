#pragma once

#include <QUrl>

#include <memory>

// Opening an address in the user's default browser. The interface library
// installs the desktop implementation; without one nothing is opened.
class Browser {
public:
    virtual ~Browser() = default;
    virtual bool canOpen(const QUrl& url) = 0;
    virtual bool open(const QUrl& url) = 0;

    static Browser& instance();
    static void setInstance(std::shared_ptr<Browser> browser);
};
