#include "controls/multiple_bet_form.h"

#include "controls/card.h"
#include "controls/number_stepper.h"
#include "i18n/app_texts.h"
#include "i18n/local_format.h"
#include "i18n/translations.h"
#include "models/multiple_bet.h"
#include "theme/tokens.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

MultipleBetForm::MultipleBetForm(int keys, int numbers, int stars, QWidget* parent)
    : QWidget(parent)
    , _keys(keys)
    , _numbers(numbers)
    , _stars(MultipleBet::clampStars(numbers, stars))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Space::kM);
    const auto stepper = [](const QString& name, const char* labelKey, int minimum, int maximum, int value) {
        return new NumberStepper(name, AppTranslations::get(QLatin1String(labelKey)), minimum, maximum, value);
    };
    _keyStepper =
        stepper(QStringLiteral("keyCountStepper"), "key_count", MultipleBet::kMinKeys, MultipleBet::kMaxKeys, _keys);
    _numbersStepper = stepper(QStringLiteral("numbersStepper"), "numbers", MultipleBet::kMinNumbers,
                              MultipleBet::kMaxNumbers, _numbers);
    _starsStepper = stepper(QStringLiteral("starsStepper"), "stars", MultipleBet::kMinStars,
                            MultipleBet::maxStarsFor(_numbers), _stars);
    connect(_keyStepper, &NumberStepper::valueChanged, this, [this](int value) {
        _keys = value;
        _refreshSummary();
    });
    connect(_numbersStepper, &NumberStepper::valueChanged, this, [this](int value) {
        _numbers = value;
        _stars = MultipleBet::clampStars(_numbers, _stars);
        _starsStepper->setRange(MultipleBet::kMinStars, MultipleBet::maxStarsFor(_numbers));
        _starsStepper->setValue(_stars);
        _refreshSummary();
    });
    connect(_starsStepper, &NumberStepper::valueChanged, this, [this](int value) {
        _stars = value;
        _refreshSummary();
    });
    _steppersBox = new QWidget;
    _steppersBox->setObjectName(QStringLiteral("genSteppers"));
    _steppers = new QGridLayout(_steppersBox);
    _steppers->setContentsMargins(0, Space::kS, 0, Space::kS);
    _steppers->setHorizontalSpacing(Space::kL);
    _steppers->setVerticalSpacing(Space::kL);
    _steppersBox->installEventFilter(this);
    _placeSteppers();
    column->addWidget(_steppersBox);
    column->addWidget(_buildSummary());
    _refreshSummary();
}

QWidget* MultipleBetForm::_buildSummary()
{
    auto* summary = new Card(Card::Look::Plain);
    summary->setObjectName(QStringLiteral("genSummary"));
    summary->setRadius(Radius::kControl);
    summary->setPadding(Space::kL, Space::kM);
    summary->body()->setSpacing(Space::kS);
    const auto label = [](const QString& text, const TextStyle& style, QRgb colour, const QString& name) {
        auto* shown = new QLabel(text);
        shown->setObjectName(name);
        Theme::setText(shown, style, colour);
        return shown;
    };
    const auto summaryRow = [summary, &label](const QString& text, QLabel*& value, const QString& name) {
        auto* row = new QHBoxLayout;
        QLabel* caption = label(text, Font::kBody, Colour::kTextSoft, QString());
        caption->setWordWrap(true);
        row->addWidget(caption);
        row->addStretch(1);
        value = label(QString(), Font::kBodyStrong, Colour::kTextStrong, name);
        row->addWidget(value);
        summary->body()->addLayout(row);
        return row;
    };
    summaryRow(AppTranslations::get(QStringLiteral("combinations")), _combinationsValue,
               QStringLiteral("genCombinations"));
    QHBoxLayout* costRow = summaryRow(AppTexts::get("estimated_cost"), _costValue, QStringLiteral("genEstimatedCost"));
    // With more than one key, what one of them costs stands beside the total.
    _costPerKey = label(QString(), Font::kBodySmall, Colour::kTextSecondary, QStringLiteral("genCostPerKey"));
    costRow->insertWidget(2, _costPerKey);
    costRow->insertSpacing(3, Space::kS);
    return summary;
}

void MultipleBetForm::_placeSteppers()
{
    const bool wide = _steppersBox->width() >= kSteppersSideBySide;
    if (_steppersWide == wide) {
        return;
    }
    _steppersWide = wide;
    for (QWidget* stepper : {static_cast<QWidget*>(_keyStepper), static_cast<QWidget*>(_numbersStepper),
                             static_cast<QWidget*>(_starsStepper)}) {
        _steppers->removeWidget(stepper);
    }
    if (wide) {
        _steppers->addWidget(_keyStepper, 0, 0);
        _steppers->addWidget(_numbersStepper, 0, 1);
        _steppers->addWidget(_starsStepper, 0, 2);
    } else {
        _steppers->addWidget(_keyStepper, 0, 0, 1, 2);
        _steppers->addWidget(_numbersStepper, 1, 0);
        _steppers->addWidget(_starsStepper, 1, 1);
    }
}

void MultipleBetForm::_refreshSummary()
{
    const double price = MultipleBet::estimatedPrice(_numbers, _stars);
    _combinationsValue->setText(QString::number(MultipleBet::combinations(_numbers, _stars)));
    // Everything the button will generate: keys × combinations × the price of one simple bet.
    _costValue->setText(MultipleBet::priceText(_keys * price));
    _costPerKey->setText(AppTexts::get("generate_cost_per_key", {{"price", LocalFormat::price(price)}}));
    _costPerKey->setVisible(_keys > 1);
    emit changed();
}

bool MultipleBetForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == _steppersBox && event->type() == QEvent::Resize) {
        _placeSteppers();
    }
    return QWidget::eventFilter(watched, event);
}
