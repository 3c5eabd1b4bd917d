/*
 * Holds an integer within a range and shows it between two buttons that move it by one. Every
 * change of value or range is clamped first and then passed to _refresh(), which updates the label
 * and the buttons. Only _step(), reached from the two clicks, emits valueChanged, so code that
 * sets a value does not hear its own change back. The minimum must not exceed the maximum, because
 * std::clamp is undefined for such a range.
 */
#include "controls/number_stepper.h"

#include "theme/icons.h"
#include "theme/tokens.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kButton = 36;

QPushButton* stepButton(const QString& name, const QString& icon)
{
    auto* button = new QPushButton;
    button->setObjectName(name);
    button->setFixedSize(kButton, kButton);
    button->setIcon(Icons::icon(icon, Theme::colour(Colour::kTextStrong), Theme::colour(Colour::kTextSecondary), 18));
    button->setCursor(Qt::PointingHandCursor);
    Theme::setKind(button, "outline");
    // Zero padding leaves the whole 36 px square to the icon.
    button->setStyleSheet(QStringLiteral("padding: 0;"));
    return button;
}

} // namespace

NumberStepper::NumberStepper(const QString& name, const QString& label, int minimum, int maximum, int value,
                             QWidget* parent)
    : QWidget(parent)
    , _minimum(minimum)
    , _maximum(maximum)
    , _value(std::clamp(value, minimum, maximum))
{
    setObjectName(name);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Space::kS);
    auto* caption = new QLabel(label);
    caption->setObjectName(name + QStringLiteral("Label"));
    caption->setAlignment(Qt::AlignCenter);
    Theme::setText(caption, Font::kCaption, Colour::kTextSecondary);
    column->addWidget(caption);

    auto* row = new QHBoxLayout;
    row->setSpacing(Space::kS);
    _minus = stepButton(name + QStringLiteral("Minus"), QStringLiteral("remove"));
    _minus->setAccessibleName(label + QStringLiteral(" −"));
    _shown = new QLabel;
    _shown->setObjectName(name + QStringLiteral("Value"));
    _shown->setAlignment(Qt::AlignCenter);
    // While the digits fit into 32 px the buttons keep their places, as when 9 becomes 10.
    _shown->setMinimumWidth(32);
    Theme::setText(_shown, Font::kHeadline, Colour::kTextStrong);
    _plus = stepButton(name + QStringLiteral("Plus"), QStringLiteral("add"));
    _plus->setAccessibleName(label + QStringLiteral(" +"));
    row->addStretch(1);
    row->addWidget(_minus);
    row->addWidget(_shown);
    row->addWidget(_plus);
    row->addStretch(1);
    column->addLayout(row);

    connect(_minus, &QPushButton::clicked, this, [this] { _step(-1); });
    connect(_plus, &QPushButton::clicked, this, [this] { _step(1); });
    // Needs the label and both buttons to exist, so it comes at the end.
    _refresh();
}

void NumberStepper::setRange(int minimum, int maximum)
{
    _minimum = minimum;
    _maximum = maximum;
    // A value of 8 becomes 5 when the range shrinks to 1..5.
    _value = std::clamp(_value, minimum, maximum);
    _refresh();
}

void NumberStepper::setValue(int value)
{
    _value = std::clamp(value, _minimum, _maximum);
    _refresh();
}

void NumberStepper::_step(int delta)
{
    const int next = std::clamp(_value + delta, _minimum, _maximum);
    // A step against the limit changes nothing and emits nothing.
    if (next == _value) {
        return;
    }
    // The value is stored and shown before the signal goes out, so a slot that calls value() or
    // setRange() works on the new state.
    _value = next;
    _refresh();
    emit valueChanged(_value);
}

void NumberStepper::_refresh()
{
    _shown->setText(QString::number(_value));
    // A button about to be disabled hands the focus to its partner so the keyboard stays on the stepper.
    const bool minusEnabled = _value > _minimum;
    const bool plusEnabled = _value < _maximum;
    if (!minusEnabled && _minus->hasFocus() && plusEnabled) {
        _plus->setFocus();
    }
    if (!plusEnabled && _plus->hasFocus() && minusEnabled) {
        _minus->setFocus();
    }
    _minus->setEnabled(minusEnabled);
    _plus->setEnabled(plusEnabled);
}
