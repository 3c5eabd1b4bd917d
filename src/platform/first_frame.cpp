/*
 * Runs a callback once after a widget's first paint, using an event filter that removes itself.
 */
#include "platform/first_frame.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

class FirstPaintWatch final : public QObject {
public:
    // As the widget's child, the watch is destroyed with it, callback included.
    FirstPaintWatch(QWidget* widget, std::function<void()> then)
        : QObject(widget)
        , _then(std::move(then))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched == parent()) {
            // Removed at once: a second paint before the deferred deletion would post the emptied
            // callback.
            watched->removeEventFilter(this);
            // The painted frame is flushed to the window once the current paint pass ends.
            QTimer::singleShot(0, watched, std::move(_then));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> _then;
};

} // namespace

void afterFirstFrame(QWidget* widget, std::function<void()> then)
{
    new FirstPaintWatch(widget, std::move(then));
}
