#include "controls/status_bar.h"

#include <QHBoxLayout>
#include <QLabel>

StatusBar::StatusBar(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("statusBar"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#statusBar { background: #0D1322; border-top: 1px solid rgba(255,255,255,0.06); }"));
    auto* row = new QHBoxLayout(this);
    _badge = new QLabel;
    _badge->setObjectName(QStringLiteral("connectionBadge"));
    row->addWidget(_badge);
    row->addStretch(1);
    _refresh();
}

void StatusBar::setConnected(bool connected)
{
    _connected = connected;
    _refresh();
}

QString StatusBar::labelText() const
{
    return _connected ? QStringLiteral("Ligado a: Servidor IA") : QStringLiteral("Ligado a: IA Local");
}

void StatusBar::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    const bool narrow = width() < kNarrowWidth;
    if (narrow != _narrow) {
        _narrow = narrow;
        _refresh();
    }
}

void StatusBar::_refresh()
{
    const QString icon = _connected ? QStringLiteral("🛰️") : QStringLiteral("💻");
    const QString colour = _connected ? QStringLiteral("#FFD700") : QStringLiteral("#8892B0");
    const int text = _narrow ? 11 : 13;
    layout()->setContentsMargins(_narrow ? 8 : 16, _narrow ? 4 : 6, _narrow ? 8 : 16, _narrow ? 4 : 6);
    _badge->setText(icon + QLatin1Char(' ') + labelText());
    _badge->setStyleSheet(QStringLiteral("QLabel { color: %1; font-size: %2px; font-weight: 600; padding: %3px %4px;"
                                         " border: 1px solid %1; border-radius: 10px; background: transparent; }")
                              .arg(colour)
                              .arg(text)
                              .arg(_narrow ? 2 : 4)
                              .arg(_narrow ? 8 : 12));
}
