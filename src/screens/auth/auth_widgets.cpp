#include "screens/auth/auth_widgets.h"

#include "controls/accessibility.h"
#include "i18n/app_texts.h"
#include "theme/icons.h"
#include "theme/tokens.h"

#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

BusyButton::BusyButton(const QString& text, const QColor& spinnerColor, QWidget* parent)
    : QPushButton(text, parent)
    , _text(text)
    , _spinnerColor(spinnerColor)
{
    _spin = new QTimer(this);
    _spin->setInterval(30);
    // Twelve degrees every 30 ms makes 30 ticks, about 0.9 s, for a full turn; 348 + 12 wraps to
    // 0.
    connect(_spin, &QTimer::timeout, this, [this] {
        _angle = (_angle + 12) % 360;
        update();
    });
}

void BusyButton::setBusy(bool busy)
{
    if (busy == _busy) {
        return;
    }
    _busy = busy;
    setText(busy ? QString() : _text);
    // Screen readers keep its name while the turning circle stands in for the text.
    if (!_text.isEmpty()) {
        setAccessibleName(busy ? _text : QString());
    }
    if (busy) {
        _spin->start();
    } else {
        _spin->stop();
    }
    update();
}

void BusyButton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    if (!_busy) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(_spinnerColor, 2.5, Qt::SolidLine, Qt::RoundCap));
    const QRectF circle(width() / 2.0 - 10, height() / 2.0 - 10, 20, 20);
    // Qt counts arcs in sixteenths of a degree, counter-clockwise: the minus turns the circle
    // clockwise, and the open quarter makes the turning visible.
    painter.drawArc(circle, -_angle * 16, 270 * 16);
}

QWidget* captioned(const QString& caption, QLineEdit* field)
{
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Space::kS - 2);
    auto* label = new QLabel(caption);
    label->setObjectName(QStringLiteral("fieldCaption"));
    Theme::setText(label, Font::kBodySmall, Colour::kTextSoft);
    label->setBuddy(field);
    column->addWidget(label);
    column->addWidget(field);
    return box;
}

QAction* addVisibilityToggle(QLineEdit* field, const QList<QLineEdit*>& fields, const QString& objectName)
{
    const QColor color = Theme::colour(Colour::kTextSoft);
    QAction* toggle = field->addAction(Icons::icon(QStringLiteral("visibility"), color), QLineEdit::TrailingPosition);
    toggle->setObjectName(objectName);
    toggle->setCheckable(true);
    // Named for screen readers and reachable from the keyboard: Alt+F8 in the field.
    toggle->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F8));
    toggle->setShortcutContext(Qt::WidgetShortcut);
    Accessibility::nameFieldAction(field, toggle, AppTexts::get("a11y_show_password"),
                                   toggle->shortcut().toString(QKeySequence::NativeText));
    QObject::connect(toggle, &QAction::toggled, field, [toggle, fields, color](bool visible) {
        for (QLineEdit* each : fields) {
            each->setEchoMode(visible ? QLineEdit::Normal : QLineEdit::Password);
        }
        toggle->setIcon(Icons::icon(visible ? QStringLiteral("visibility_off") : QStringLiteral("visibility"), color));
    });
    return toggle;
}
