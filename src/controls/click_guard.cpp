#include "controls/click_guard.h"

#include <QAbstractButton>
#include <QEvent>

namespace {

class DoubleClickFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick) {
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

namespace ClickGuard {

void singleClicks(QAbstractButton* button)
{
    button->installEventFilter(new DoubleClickFilter(button));
}

} // namespace ClickGuard
