/*
 * Shows in a small badge whether the server is connected. Two flags, _connected and _narrow, hold
 * the whole state; setConnected() and resizeEvent() change them, and _refresh() derives text,
 * icon, colours and margins from both. Anything new that depends on either flag belongs in
 * _refresh(), so that the two paths stay in step.
 */
#include "controls/status_bar.h"

#include "i18n/app_texts.h"
#include "theme/icons.h"
#include "theme/tokens.h"

#include <QHBoxLayout>
#include <QLabel>

StatusBar::StatusBar(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("statusBar"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#statusBar { background: %1; border-top: 1px solid %2; }")
                      .arg(Theme::css(Colour::kStatusBar), Theme::css(Colour::kHairline)));
    auto* row = new QHBoxLayout(this);
    _badge = new QFrame;
    _badge->setObjectName(QStringLiteral("connectionBadge"));
    auto* badgeRow = new QHBoxLayout(_badge);
    badgeRow->setSpacing(Space::kXS + 2);
    _icon = new QLabel;
    _icon->setObjectName(QStringLiteral("connectionIcon"));
    _label = new QLabel;
    _label->setObjectName(QStringLiteral("connectionLabel"));
    badgeRow->addWidget(_icon);
    badgeRow->addWidget(_label);
    row->addWidget(_badge);
    row->addStretch(1);
    // Last, because it uses the layouts and labels made above. The wide style applies until a
    // resize says otherwise.
    _refresh();
}

void StatusBar::setConnected(bool connected)
{
    _connected = connected;
    _refresh();
}

QString StatusBar::labelText() const
{
    return AppTexts::get(_connected ? "shell_connected_server" : "shell_connected_local");
}

QString StatusBar::iconName() const
{
    return _connected ? QStringLiteral("hub") : QStringLiteral("computer");
}

void StatusBar::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    const bool narrow = width() < kNarrowWidth;
    // Styled again only when the limit is crossed: from 520 to 499 px it changes to narrow, from
    // 499 to 480 nothing is done, and 500 is wide again.
    if (narrow != _narrow) {
        _narrow = narrow;
        _refresh();
    }
}

// Sets every value anew instead of changing the old ones, so it can be called at any time and in
// any order of changes.
void StatusBar::_refresh()
{
    const QRgb colour = _connected ? Colour::kGold : Colour::kTextSecondary;
    const int iconSize = _narrow ? 14 : 16;
    layout()->setContentsMargins(_narrow ? Space::kS : Space::kL, _narrow ? Space::kXS : Space::kS - 2,
                                 _narrow ? Space::kS : Space::kL, _narrow ? Space::kXS : Space::kS - 2);
    _badge->layout()->setContentsMargins(_narrow ? Space::kS : Space::kM, _narrow ? Space::kXXS : Space::kXS,
                                         _narrow ? Space::kS : Space::kM, _narrow ? Space::kXXS : Space::kXS);
    _badge->setStyleSheet(QStringLiteral("QFrame#connectionBadge { border: 1px solid %1; border-radius: %2px; }")
                              .arg(Theme::css(colour))
                              .arg(Radius::kChip));
    _icon->setPixmap(Icons::pixmap(iconName(), Theme::colour(colour), iconSize));
    // Follows the picture's size, 14 or 16 px, so that the badge shrinks with it.
    _icon->setFixedSize(iconSize, iconSize);
    _label->setText(labelText());
    Theme::setText(_label, _narrow ? Font::kLabel : Font::kBodySmallStrong, colour);
}
