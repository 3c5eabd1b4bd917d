/*
 * Finds where the keyboard should start by walking Qt's focus chain from the container, preferring
 * fields to other controls.
 */
#include "controls/focus.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTextEdit>
#include <QWidget>

namespace {

bool isField(const QWidget* widget)
{
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QTextEdit*>(widget) ||
           qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QComboBox*>(widget);
}

bool takesTab(const QWidget* container, const QWidget* widget)
{
    // A scroll area is where a page's controls lie, not one of them.
    if (qobject_cast<const QScrollArea*>(widget)) {
        return false;
    }
    // Visibility is judged relative to the container, so this works before it is shown. Widgets
    // with a focus proxy are passed over, as focus would go to the proxy.
    return container->isAncestorOf(widget) && widget->isVisibleTo(container) && widget->isEnabled() &&
           (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy();
}

} // namespace

QWidget* Focus::firstField(const QWidget* container)
{
    QWidget* firstControl = nullptr;
    const QWidget* start = container;
    // The chain is a ring through the whole window, so the walk ends back at the container and
    // takesTab drops widgets outside it.
    for (QWidget* widget = start->nextInFocusChain(); widget && widget != start; widget = widget->nextInFocusChain()) {
        if (!takesTab(container, widget)) {
            continue;
        }
        if (isField(widget)) {
            return widget;
        }
        if (!firstControl) {
            firstControl = widget;
        }
    }
    return firstControl;
}

bool Focus::moveToFirstField(const QWidget* container)
{
    QWidget* target = firstField(container);
    if (!target) {
        return false;
    }
    target->setFocus(Qt::TabFocusReason);
    return true;
}
