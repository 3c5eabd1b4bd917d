#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <functional>

// A double click as the window system delivers it: press and release, then the
// event loop runs (here until `between` holds, e.g. the first click's work has
// ended), then the second press as a double-click event and its release.
inline void doubleClickWithPause(QWidget* widget, const std::function<bool()>& between)
{
    QTest::mouseClick(widget, Qt::LeftButton);
    QTRY_VERIFY(between());
    const QPointF at = QRectF(widget->rect()).center();
    QMouseEvent second(QEvent::MouseButtonDblClick, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
    QApplication::sendEvent(widget, &second);
    QTest::mouseRelease(widget, Qt::LeftButton);
}
