#include "screens/stats_range_dialog.h"

#include "i18n/app_texts.h"
#include "i18n/local_format.h"
#include "i18n/translations.h"
#include "models/date_time.h"
#include "screens/analysis_widgets.h"
#include "services/draw_history_service.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

namespace {

// The month grid with room for its six weeks inside the grid's border (the focus ring).
class FittingCalendar final : public QCalendarWidget {
public:
    QSize sizeHint() const override { return _withFrame(QCalendarWidget::sizeHint()); }
    QSize minimumSizeHint() const override { return _withFrame(QCalendarWidget::minimumSizeHint()); }

private:
    QSize _withFrame(QSize size) const
    {
        if (const auto* grid = findChild<QAbstractItemView*>()) {
            size += QSize(2 * grid->frameWidth(), 2 * grid->frameWidth());
        }
        return size;
    }
};

QDateEdit* dateField(const QDate& value, const QString& objectName)
{
    auto* field = new QDateEdit(value);
    field->setObjectName(objectName);
    field->setCalendarPopup(true);
    auto* calendar = new FittingCalendar;
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // Month and weekday names in the interface's language.
    calendar->setLocale(QLocale(AppTranslations::currentLanguage()));
    field->setCalendarWidget(calendar);
    field->setDisplayFormat(LocalFormat::datePattern(AppTranslations::currentLanguage()));
    field->setMinimumDate(DrawHistoryService::kFirstDraw);
    field->setMaximumDate(DateTime::today());
    return field;
}

} // namespace

StatsRangeDialog::StatsRangeDialog(QWidget* anchor, const QDate& from, const QDate& to)
    : DialogFrame(anchor)
{
    setObjectName(QStringLiteral("statsRangeDialog"));
    setCardWidth(380);
    addTitle(AppTexts::get("statistics_range_title"), QStringLiteral("date_range"));
    body()->addWidget(
        AnalysisWidgets::text(AppTexts::get("statistics_range_hint"), Font::kBodySmall, Colour::kTextSecondary));

    _from = dateField(from, QStringLiteral("statsRangeFrom"));
    _to = dateField(to, QStringLiteral("statsRangeTo"));
    for (const auto& [caption, field] : {std::pair{"statistics_range_from", _from}, {"statistics_range_to", _to}}) {
        QLabel* label = AnalysisWidgets::text(AppTexts::get(caption), Font::kCaption, Colour::kTextSoft);
        // The buddy link ties each caption to its own field.
        label->setBuddy(field);
        body()->addWidget(label);
        body()->addWidget(field);
    }
    _error = AnalysisWidgets::text({}, Font::kBodySmall, Colour::kErrorText, QStringLiteral("statsRangeError"));
    _error->hide();
    body()->addWidget(_error);

    QHBoxLayout* buttons = addButtonRow();
    auto* cancel = new QPushButton(AppTranslations::get(QStringLiteral("cancel")));
    cancel->setObjectName(QStringLiteral("statsRangeCancel"));
    Theme::setKind(cancel, "ghost");
    auto* show = new QPushButton(AppTexts::get("statistics_range_show"));
    show->setObjectName(QStringLiteral("statsRangeShow"));
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(show);
    setDefaultButton(show);
    connect(cancel, &QPushButton::clicked, this, &DialogFrame::reject);
    connect(show, &QPushButton::clicked, this, &StatsRangeDialog::_confirm);
}

QDate StatsRangeDialog::from() const
{
    return _from->date();
}

QDate StatsRangeDialog::to() const
{
    return _to->date();
}

// Equal dates pass, which gives a range of one day. On failure the focus returns to the start
// field.
void StatsRangeDialog::_confirm()
{
    if (from() > to()) {
        _error->setText(AppTexts::get("statistics_range_invalid"));
        _error->show();
        _from->setFocus();
        return;
    }
    accept();
}
