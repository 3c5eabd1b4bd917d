#include "controls/settings_tiles.h"

#include "controls/accessibility.h"
#include "theme/icons.h"
#include "theme/tokens.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

constexpr int kIconSize = 24;
constexpr int kMarkSize = 20;
constexpr int kMinimumHeight = 64;

QHBoxLayout* panelRow(Card* card)
{
    card->setPadding(Space::kL, Space::kM);
    auto* row = new QHBoxLayout;
    row->setSpacing(Space::kL);
    card->body()->addLayout(row);
    card->setMinimumHeight(kMinimumHeight);
    return row;
}

} // namespace

QLabel* SettingsTiles::sectionTitle(const QString& emoji, const QString& text)
{
    auto* title = new QLabel(emoji + QLatin1Char(' ') + text);
    title->setObjectName(QStringLiteral("sectionTitle"));
    title->setAccessibleName(text); // the emoji is decoration
    title->setWordWrap(true);
    Theme::setText(title, Font::kHeadline, Colour::kTextStrong);
    return title;
}

ActionCard::ActionCard(const QString& icon, const QString& title, const QString& subtitle, Mark mark, QWidget* parent)
    : Card(Look::Panel, parent)
    , _iconName(icon)
{
    setObjectName(QStringLiteral("actionCard"));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(title);
    setAccessibleDescription(subtitle);
    // Screen readers see a push button with the Press action (click()).
    Accessibility::setRole(this, QAccessible::Button);
    QHBoxLayout* row = panelRow(this);
    _icon = Icons::label(icon, Colour::kSecondary, kIconSize);
    row->addWidget(_icon);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(Space::kXXS);
    _title = new QLabel(title);
    _title->setObjectName(QStringLiteral("actionTitle"));
    _title->setWordWrap(true);
    Theme::setText(_title, Font::kBodyStrong, Colour::kTextStrong);
    _subtitle = new QLabel(subtitle);
    _subtitle->setObjectName(QStringLiteral("actionSubtitle"));
    _subtitle->setWordWrap(true);
    Theme::setText(_subtitle, Font::kBodySmall, Colour::kTextSecondary);
    texts->addWidget(_title);
    texts->addWidget(_subtitle);
    _subtitle->setVisible(!subtitle.isEmpty());
    row->addLayout(texts, 1);

    if (mark != Mark::None) {
        _mark = Icons::label(mark == Mark::Chevron ? QStringLiteral("chevron_right") : QStringLiteral("open_in_new"),
                             Colour::kTextSecondary, kMarkSize);
        row->addWidget(_mark);
    }
}

void ActionCard::setUnavailable()
{
    _unavailable = true;
    setEnabled(false);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
    Theme::setText(_subtitle, Font::kBodySmall, Colour::kWarning);
    // Null for Mark::None, so such a card gets no clock.
    if (_mark) {
        _mark->setPixmap(Icons::pixmap(QStringLiteral("schedule"), Theme::colour(Colour::kWarning), kMarkSize));
    }
    auto* fade = new QGraphicsOpacityEffect(this);
    fade->setOpacity(0.5);
    // The card owns the effect and deletes an earlier one, so calling this twice does not add up
    // two fades.
    setGraphicsEffect(fade);
}

void ActionCard::click()
{
    if (!_unavailable) {
        emit clicked();
    }
}

void ActionCard::setIconColour(QRgb colour)
{
    // The label holds a drawn picture, so another colour means drawing the icon again from the
    // kept name.
    _icon->setPixmap(Icons::pixmap(_iconName, Theme::colour(colour), kIconSize));
}

QString ActionCard::title() const
{
    return _title->text();
}

QString ActionCard::subtitle() const
{
    return _subtitle->text();
}

void ActionCard::mousePressEvent(QMouseEvent* event)
{
    // Accepted, so that the release comes here too.
    event->accept();
}

void ActionCard::mouseReleaseEvent(QMouseEvent* event)
{
    Card::mouseReleaseEvent(event);
    // The accepted press keeps the mouse with this card, so the release arrives even from outside
    // it; letting go outside rect() cancels the click.
    if (!_unavailable && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

void ActionCard::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!_unavailable) {
            emit clicked();
        }
        // Accepted even when unavailable, so that the key does not travel on to the parent.
        event->accept();
        return;
    default:
        Card::keyPressEvent(event);
    }
}

SettingCard::SettingCard(const QString& icon, const QString& label, QWidget* control, QWidget* parent)
    : Card(Look::Panel, parent)
{
    setObjectName(QStringLiteral("settingCard"));
    QHBoxLayout* row = panelRow(this);
    row->addWidget(Icons::label(icon, Colour::kSecondary, kIconSize));
    auto* text = new QLabel(label);
    text->setObjectName(QStringLiteral("settingLabel"));
    text->setWordWrap(true);
    // Ties the label to the control for assistive tools; it also makes an & in the label mark a
    // shortcut that focuses the control.
    text->setBuddy(control);
    Theme::setText(text, Font::kBodyStrong, Colour::kTextStrong);
    row->addWidget(text, 1);
    row->addWidget(control, 0, Qt::AlignVCenter);
}
