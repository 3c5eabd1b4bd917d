/*
 * Holds the process-wide browser, which starts as one that refuses every address; setInstance()
 * replaces it, and a null argument brings the refusing one back.
 */
#include "platform/browser.h"

namespace {

class NoBrowser final : public Browser {
public:
    bool canOpen(const QUrl&) override { return false; }
    bool open(const QUrl&) override { return false; }
};

std::shared_ptr<Browser>& installed()
{
    static std::shared_ptr<Browser> browser = std::make_shared<NoBrowser>();
    return browser;
}

} // namespace

Browser& Browser::instance()
{
    return *installed();
}

void Browser::setInstance(std::shared_ptr<Browser> browser)
{
    installed() = browser ? std::move(browser) : std::make_shared<NoBrowser>();
}
