#include "controls/return_key.h"

#include "controls/dialog_frame.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

namespace {

class ReturnPresses final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
            return false;
        }
        // A field menu opens, as it does with Space.
        if (auto* menu = qobject_cast<QComboBox*>(watched);
            menu && menu->hasFocus() && menu->isEnabled() && !menu->isEditable() && !insideDialog(menu)) {
            if (!key->isAutoRepeat()) {
                QTimer::singleShot(0, menu, [target = QPointer<QComboBox>(menu)] {
                    if (target && target->isEnabled()) {
                        target->showPopup();
                    }
                });
            }
            return true;
        }
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (!button || !button->hasFocus() || !button->isEnabled() || insideDialog(button)) {
            return false;
        }
        if (!key->isAutoRepeat()) {
            // Once the key's event has been handled: the click may delete the button.
            QTimer::singleShot(0, button, [target = QPointer<QAbstractButton>(button)] {
                if (target && target->isEnabled()) {
                    target->click();
                }
            });
        }
        return true;
    }

private:
    static bool insideDialog(const QWidget* widget)
    {
        for (const QWidget* at = widget->parentWidget(); at; at = at->parentWidget()) {
            if (qobject_cast<const DialogFrame*>(at)) {
                return true;
            }
        }
        return false;
    }
};

} // namespace

void ReturnKey::install(QApplication& app)
{
    static QPointer<QObject> installed;
    if (installed && installed->parent() == &app) {
        return;
    }
    installed = new ReturnPresses(&app);
    app.installEventFilter(installed);
}
