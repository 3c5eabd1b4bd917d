#include "controls/tour_examples.h"

#include "controls/card.h"
#include "i18n/app_texts.h"
#include "i18n/local_format.h"
#include "models/tour_figures.h"
#include "theme/icons.h"
#include "theme/labels.h"
#include "theme/tokens.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QLabel* label(const QString& content, const TextStyle& style, QRgb colour, const char* name = "")
{
    return Theme::textLabel(content, style, colour, QLatin1String(name));
}

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// A filled circle with its label, `text` coloured, on `fill`.
QLabel* circle(const QString& content, int size, QRgb fill, QRgb textColour, const TextStyle& style)
{
    auto* ball = new QLabel(content);
    ball->setFixedSize(size, size);
    ball->setAlignment(Qt::AlignCenter);
    ball->setStyleSheet(QStringLiteral("background: %1; border-radius: %2px; %3")
                            .arg(Theme::css(fill))
                            .arg(size / 2)
                            .arg(Theme::textCss(style, textColour).remove(QStringLiteral("background: transparent;"))));
    return ball;
}

Card* exampleCard(const QString& caption, bool example)
{
    auto* card = new Card(Card::Look::Panel);
    card->setObjectName(QStringLiteral("tourExample"));
    card->setPadding(Space::kXL, Space::kL);
    auto* header = new QHBoxLayout;
    header->addWidget(label(caption, Font::kSubtitle, Colour::kTextStrong, "tourCaption"), 1);
    if (example) {
        auto* badge = new QLabel(AppTexts::get("tour_example"));
        badge->setObjectName(QStringLiteral("tourExampleBadge"));
        badge->setStyleSheet(QStringLiteral("background: %1; border: 1px solid %2; border-radius: %3px; "
                                            "padding: 2px 8px; %4")
                                 .arg(Theme::css(Colour::kPillTint), Theme::css(Colour::kPillBorder))
                                 .arg(Radius::kChip)
                                 .arg(Theme::css(Font::kLabel) + QStringLiteral(" color: ") +
                                      Theme::css(Colour::kTextLavender) + QLatin1Char(';')));
        header->addWidget(badge, 0, Qt::AlignTop);
    }
    card->body()->addLayout(header);
    return card;
}

QLabel* numberBall(int number, int size = 44)
{
    return circle(QString::number(number), size, Colour::kTourVioletFill, Colour::kTextOnPrimary,
                  size >= 40 ? Font::kSubtitle : Font::kLabel);
}

QLabel* starBall(int number, int size = 44)
{
    return circle(QString::number(number), size, Colour::kGold, Colour::kBallText,
                  size >= 40 ? Font::kSubtitle : Font::kLabel);
}

QWidget* engineChip(const QString& content, QRgb colour, bool selected)
{
    auto* chip = new QFrame;
    chip->setObjectName(QStringLiteral("tourEngine"));
    QColor fill = Theme::colour(colour);
    fill.setAlpha(selected ? 46 : 14);
    QColor edge = Theme::colour(colour);
    edge.setAlpha(selected ? 200 : 60);
    chip->setStyleSheet(
        QStringLiteral("QFrame#tourEngine { background: %1; border: 1px solid %2; border-radius: %3px; }")
            .arg(fill.name(QColor::HexArgb), edge.name(QColor::HexArgb))
            .arg(Radius::kControl));
    auto* row = new QHBoxLayout(chip);
    row->setContentsMargins(Space::kL, Space::kM - 2, Space::kL, Space::kM - 2);
    row->addWidget(
        label(content, selected ? Font::kBodyStrong : Font::kBody, selected ? Colour::kTextStrong : Colour::kTextSoft),
        1);
    if (selected) {
        row->addWidget(Icons::label(QStringLiteral("check_circle"), colour, 20));
    }
    return chip;
}

QWidget* historyItem(const QString& date, const QList<int>& numbers, const QList<int>& stars, int numberHits,
                     int starHits)
{
    auto* item = new QWidget;
    item->setObjectName(QStringLiteral("tourHistoryItem"));
    auto* grid = new QGridLayout(item);
    grid->setContentsMargins(0, Space::kXS, 0, Space::kXS);
    grid->setHorizontalSpacing(Space::kXS);
    grid->addWidget(label(date, Font::kCaption, Colour::kTextSecondary), 0, 0, 1, 8);
    int column = 0;
    for (const int number : numbers) {
        grid->addWidget(numberBall(number, 26), 1, column++);
    }
    for (const int star : stars) {
        grid->addWidget(starBall(star, 26), 1, column++);
    }
    const bool good = numberHits >= 2;
    auto* chip = new QLabel(QStringLiteral("%1+%2").arg(numberHits).arg(starHits));
    chip->setObjectName(QStringLiteral("tourHitChip"));
    chip->setStyleSheet(QStringLiteral("background: %1; border-radius: %2px; padding: 3px 10px; %3")
                            .arg(Theme::css(good ? Colour::kSuccessFill : Colour::kDisabledFill))
                            .arg(Radius::kChip)
                            .arg(Theme::css(Font::kLabel) + QStringLiteral(" color: ") +
                                 Theme::css(good ? Colour::kTextOnPrimary : Colour::kTextSoft) + QLatin1Char(';')));
    grid->setColumnStretch(column, 1);
    grid->addWidget(chip, 1, column + 1, Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

QWidget* statNumber(int number, int count, QRgb colour)
{
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("tourStatNumber"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Space::kXS);
    column->addWidget(circle(twoDigits(number), 44, colour, Colour::kBallText, Font::kSubtitle), 0, Qt::AlignHCenter);
    QLabel* times = label(QString::number(count) + QStringLiteral("×"), Font::kCaption, Colour::kTextSoft);
    times->setAlignment(Qt::AlignCenter);
    column->addWidget(times);
    return box;
}

} // namespace

namespace TourExamples {

QWidget* keyGeneration()
{
    Card* card = exampleCard(AppTexts::get("tour_caption_key"), true);
    auto* balls = new QHBoxLayout;
    balls->setSpacing(Space::kS);
    balls->addStretch(1);
    for (const int number : {7, 15, 23, 31, 42}) {
        balls->addWidget(numberBall(number));
    }
    balls->addSpacing(Space::kS);
    for (const int star : {3, 9}) {
        balls->addWidget(starBall(star));
    }
    balls->addStretch(1);
    card->body()->addLayout(balls);
    return card;
}

QWidget* engines()
{
    Card* card = exampleCard(AppTexts::get("tour_caption_engines"), true);
    // The service's own engines (their real names), not invented ones.
    card->body()->addWidget(
        engineChip(QStringLiteral("🧩 ") + AppTexts::get("tour_engine_ensemble"), Colour::kTourPurple, true));
    card->body()->addWidget(
        engineChip(QStringLiteral("🎯 ") + AppTexts::get("tour_engine_crowd"), Colour::kInfoBlueDeep, false));
    card->body()->addWidget(
        engineChip(QStringLiteral("📊 ") + AppTexts::get("tour_engine_frequency"), Colour::kTourTeal, false));
    card->body()->addWidget(
        engineChip(QStringLiteral("⏳ ") + AppTexts::get("tour_engine_gap"), Colour::kTourOrange, false));
    return card;
}

QWidget* history()
{
    Card* card = exampleCard(AppTexts::get("tour_caption_history"), true);
    card->body()->addWidget(historyItem(QStringLiteral("14/12/2024"), {5, 12, 28, 33, 47}, {2, 8}, 2, 1));
    card->body()->addWidget(historyItem(QStringLiteral("13/12/2024"), {3, 17, 25, 38, 44}, {4, 11}, 1, 0));
    card->body()->addWidget(historyItem(QStringLiteral("10/12/2024"), {8, 19, 27, 35, 49}, {1, 7}, 3, 1));
    return card;
}

QWidget* stats(const QList<DrawRecord>& draws)
{
    // The design's example when the history holds too few draws, marked so.
    QList<QPair<int, int>> figures = TourFigures::mostDrawnNumbers(draws, 5);
    const bool example = figures.size() < 5;
    if (example) {
        figures = {{23, 187}, {44, 175}, {5, 168}, {17, 162}, {50, 159}};
    }
    Card* card = exampleCard(AppTexts::get("tour_caption_stats"), example);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    const QList<QRgb> colours{Colour::kDanger, Colour::kWarning, Colour::kYellow, Colour::kSuccess, Colour::kTourTeal};
    for (int i = 0; i < figures.size(); ++i) {
        row->addWidget(statNumber(figures[i].first, figures[i].second, colours.at(i)));
        row->addSpacing(Space::kS);
    }
    row->addStretch(1);
    card->body()->addLayout(row);
    QLabel* note = label(example ? AppTexts::get("tour_stats_example_note")
                                 : AppTexts::get("tour_stats_real", {{"count", LocalFormat::count(draws.size())}}),
                         Font::kCaption, Colour::kTextSecondary, "tourStatsNote");
    note->setAlignment(Qt::AlignCenter);
    card->body()->addWidget(note);
    auto* legend = new QHBoxLayout;
    legend->addStretch(1);
    legend->addWidget(Icons::label(QStringLiteral("thermostat"), Colour::kDanger, 18));
    legend->addWidget(label(AppTexts::get("tour_hot"), Font::kCaption, Colour::kErrorText));
    legend->addSpacing(Space::kL);
    legend->addWidget(Icons::label(QStringLiteral("ac_unit"), Colour::kInfoBlueDeep, 18));
    legend->addWidget(label(AppTexts::get("tour_cold"), Font::kCaption, Colour::kTextLavender));
    legend->addStretch(1);
    card->body()->addLayout(legend);
    return card;
}

} // namespace TourExamples
