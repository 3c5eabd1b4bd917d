#include "controls/prize_table_dialog.h"

#include "controls/card.h"
#include "i18n/app_texts.h"
#include "i18n/local_format.h"
#include "i18n/translations.h"
#include "models/key_history.h"
#include "theme/icons.h"
#include "theme/labels.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The table's texts keep to one line.
QLabel* lineLabel(const QString& text, const TextStyle& style, QRgb colour, const QString& name = {})
{
    QLabel* label = Theme::textLabel(text, style, colour, name);
    label->setWordWrap(false);
    return label;
}

QString grouped(std::int64_t value)
{
    return LocalFormat::count(static_cast<qint64>(value));
}

} // namespace

void PrizeTableDialog::showAnnounced(const Announced& nextJackpot)
{
    if (nextJackpot.drawDate <= _drawDate) {
        return;
    }
    _announced->setText(
        AppTexts::get("prizes_next_jackpot", {{"date", LocalFormat::date(nextJackpot.drawDate)},
                                              {"amount", KeyHistoryTexts::money(nextJackpot.euros * 100)}}));
    _announced->show();
}

QString PrizeTableDialog::outcomeText(const PrizeBreakdown& prizes)
{
    switch (prizes.outcome) {
    case PrizeBreakdown::Outcome::Won: {
        const PrizeBreakdown::Tier* top = prizes.find(1);
        if (!top || !top->winners || !top->prizeCents) {
            return {};
        }
        return AppTexts::get("prizes_outcome_won", {{"winners", grouped(*top->winners)},
                                                    {"amount", KeyHistoryTexts::money(*top->prizeCents)}});
    }
    case PrizeBreakdown::Outcome::RolledOver:
        return AppTexts::get("prizes_outcome_rolled_over");
    case PrizeBreakdown::Outcome::Capped:
        return AppTexts::get("prizes_outcome_capped");
    case PrizeBreakdown::Outcome::RolledDown:
        return AppTexts::get("prizes_outcome_rolled_down");
    case PrizeBreakdown::Outcome::Unknown:
        break;
    }
    return {};
}

PrizeTableDialog::PrizeTableDialog(QWidget* anchor, const QDate& drawDate, const std::optional<PrizeBreakdown>& prizes,
                                   bool keptOnDevice)
    : DialogFrame(anchor)
    , _drawDate(drawDate)
{
    setObjectName(QStringLiteral("prizeTableDialog"));
    setCardWidth(520);
    const QString date = LocalFormat::date(drawDate);
    addTitle(AppTexts::get("prizes_title", {{"date", date}}), QStringLiteral("emoji_events"), Colour::kGold)
        ->setObjectName(QStringLiteral("prizeTableTitle"));

    if (!prizes || prizes->tiers.isEmpty()) {
        auto* none = lineLabel(AppTexts::get("prizes_not_published"), Font::kBody, Colour::kTextSoft,
                               QStringLiteral("prizeTableNotPublished"));
        none->setWordWrap(true);
        body()->addWidget(none);
    } else {
        if (const QString outcome = outcomeText(*prizes); !outcome.isEmpty()) {
            auto* line = lineLabel(outcome, Font::kBodySmall, Colour::kTextSoft, QStringLiteral("prizeTableOutcome"));
            line->setWordWrap(true);
            body()->addWidget(line);
        }
        auto* table = new QWidget;
        table->setObjectName(QStringLiteral("prizeTable"));
        auto* grid = new QGridLayout(table);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setHorizontalSpacing(Space::kL);
        grid->setVerticalSpacing(Space::kXS);
        const char* headers[] = {"prizes_col_tier", "prizes_col_match", "prizes_col_winners", "prizes_col_amount"};
        for (int column = 0; column < 4; ++column) {
            grid->addWidget(lineLabel(AppTexts::get(headers[column]), Font::kLabel, Colour::kTextSecondary), 0, column,
                            column >= 2 ? Qt::AlignRight : Qt::AlignLeft);
        }
        int row = 1;
        for (const PrizeBreakdown::Tier& tier : prizes->tiers) {
            const bool nobody = tier.winners && *tier.winners == 0;
            grid->addWidget(lineLabel(AppTexts::get("prizes_tier_short", {{"tier", QString::number(tier.tier)}}),
                                      Font::kCaption, Colour::kTextStrong),
                            row, 0);
            grid->addWidget(lineLabel(PrizeMoney::matchText(tier.tier), Font::kCaption, Colour::kTextSoft), row, 1);
            const QString winners = tier.winners ? grouped(*tier.winners) : AppTexts::get("prizes_winners_unknown");
            grid->addWidget(
                lineLabel(winners, Font::kCaption, Colour::kTextSoft, QStringLiteral("prizeWinners%1").arg(tier.tier)),
                row, 2, Qt::AlignRight);
            // A tier nobody won paid nothing: its pool went to other tiers.
            const QString amount = tier.prizeCents ? KeyHistoryTexts::money(*tier.prizeCents)
                                   : nobody        ? AppTexts::get("prizes_nobody")
                                                   : QStringLiteral("—");
            QLabel* shown =
                lineLabel(amount, Font::kCaption, tier.prizeCents ? Colour::kTextStrong : Colour::kTextSecondary,
                          QStringLiteral("prizeAmount%1").arg(tier.tier));
            // The words for a pool passed on take two lines where the dialog is narrow.
            shown->setWordWrap(!tier.prizeCents);
            shown->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(shown, row, 3, Qt::AlignRight);
            ++row;
        }
        grid->setColumnStretch(1, 1);
        body()->addWidget(table);
        auto* note = lineLabel(AppTexts::get("prizes_note"), Font::kCaption, Colour::kTextSecondary,
                               QStringLiteral("prizeTableNote"));
        note->setWordWrap(true);
        body()->addWidget(note);
    }
    _announced = lineLabel(QString(), Font::kBodySmall, Colour::kGold, QStringLiteral("prizeTableNextJackpot"));
    _announced->hide();
    body()->addWidget(_announced);
    if (keptOnDevice) {
        auto* kept = lineLabel(AppTexts::get("prizes_kept", {{"date", date}}), Font::kCaption, Colour::kWarning,
                               QStringLiteral("prizeTableKept"));
        kept->setWordWrap(true);
        body()->addWidget(kept);
    }

    auto* ok = new QPushButton(AppTranslations::get(QStringLiteral("ok")));
    ok->setObjectName(QStringLiteral("prizeTableOk"));
    ok->setMinimumWidth(96);
    connect(ok, &QPushButton::clicked, this, &DialogFrame::accept);
    setDefaultButton(ok);
    QHBoxLayout* buttons = addButtonRow();
    buttons->addStretch(1);
    buttons->addWidget(ok);
}
