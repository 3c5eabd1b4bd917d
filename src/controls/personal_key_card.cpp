#include "controls/personal_key_card.h"

#include "controls/accessibility.h"
#include "controls/key_check_panel.h"
#include "controls/key_display.h"
#include "i18n/app_texts.h"
#include "i18n/local_format.h"
#include "i18n/translations.h"
#include "models/key_history.h"
#include "models/last_draw_mark.h"
#include "models/prize_tier.h"
#include "theme/icons.h"
#include "theme/labels.h"
#include "theme/tokens.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using Theme::translated;

using Theme::textLabel;

// Blank leaves the switch by break and shares the final return, which also gives any value outside
// the cases a colour.
QRgb markColour(LastDrawMark mark)
{
    switch (mark) {
    case LastDrawMark::Party:
        return Colour::kSuccess;
    case LastDrawMark::Star:
        return Colour::kAmber;
    case LastDrawMark::Blue:
        return Colour::kInfoBlue;
    case LastDrawMark::Blank:
        break;
    }
    return Colour::kTextHalf;
}

// Counts the balls of the key found in the draw, in any order: 3, 7, 21 against 7, 21, 40 gives 2.
int hitsIn(const QList<int>& key, const QList<int>& drawn)
{
    return static_cast<int>(std::count_if(key.begin(), key.end(), [&](int ball) { return drawn.contains(ball); }));
}

} // namespace

PersonalKeyCard::PersonalKeyCard(const FavoriteKey& key, const std::optional<DrawRecord>& latestDraw,
                                 KeyCheckPanel::Checker check, QWidget* parent)
    : Card(Card::Look::Plain, parent)
    , _key(key)
{
    setObjectName(QStringLiteral("personalKeyCard"));
    // The card itself does nothing when clicked: naming and deleting have their buttons.
    body()->setSpacing(Space::kM);
    if (key.name()) {
        auto* row = new QHBoxLayout;
        row->setSpacing(Space::kS);
        row->addWidget(Icons::label(QStringLiteral("label"), Colour::kTextViolet, 18));
        row->addWidget(textLabel(*key.name(), Font::kBodyStrong, Colour::kTextViolet, QStringLiteral("keyName")), 1);
        body()->addLayout(row);
    }
    auto* balls = new KeyDisplay(key.numbers(), key.stars(), true);
    balls->setObjectName(QStringLiteral("keyDisplay"));
    body()->addWidget(balls);
    if (latestDraw) {
        body()->addWidget(_buildLastDrawResult(*latestDraw));
    }
    _check = new KeyCheckPanel(key.numbers(), key.stars(), std::move(check));
    body()->addWidget(_check);
    body()->addWidget(_buildBottomRow());
}

// Each count picks its own singular or plural, and only 1 is singular: 0 and 2 both take the
// plural word.
QString PersonalKeyCard::hitsText(int numbers, int stars)
{
    return QStringLiteral("%1 %2 + %3 %4")
        .arg(numbers)
        .arg(translated(numbers == 1 ? "history_number_singular" : "history_numbers_plural"))
        .arg(stars)
        .arg(translated(stars == 1 ? "history_star_singular" : "history_stars_plural"));
}

QString PersonalKeyCard::_formatDate(const DateTime& moment)
{
    return LocalFormat::date(moment.toQDateTime().toLocalTime().date());
}

QWidget* PersonalKeyCard::_buildLastDrawResult(const DrawRecord& draw)
{
    const int numberHits = hitsIn(_key.numbers(), draw.numbers);
    const int starHits = hitsIn(_key.stars(), draw.stars);
    const LastDrawMark mark = LastDrawMarks::markFor(numberHits, starHits);
    const QRgb colour = markColour(mark);

    auto* row = new Card(Card::Look::Tinted);
    row->setObjectName(QStringLiteral("lastDrawResult"));
    row->setTint(colour);
    auto* line = new QHBoxLayout;
    line->setSpacing(Space::kM);
    auto* emoji = textLabel(LastDrawMarks::emoji(mark), TextStyle{20, QFont::Normal}, Colour::kTextStrong,
                            QStringLiteral("lastDrawMark"));
    emoji->setWordWrap(false);
    Accessibility::setDecorative(emoji); // the lines beside it say the result
    line->addWidget(emoji);
    auto* text = new QVBoxLayout;
    text->setSpacing(Space::kXXS);
    const QString date = draw.date ? LocalFormat::date(*draw.date) : draw.dateText;
    text->addWidget(textLabel(
        AppTexts::get("mykeys_draw_line", {{"number", draw.displayNumber().value_or(QString())}, {"date", date}}),
        Font::kCaption, Colour::kTextSecondary, QStringLiteral("lastDrawLine")));
    QString hits = hitsText(numberHits, starHits);
    // A match that paid a prize on that draw says which, and how much.
    if (draw.isComplete()) {
        const OwnDrawResult won = KeyHistory::resultOn(_key.numbers(), _key.stars(), draw);
        if (won.tier) {
            hits += QStringLiteral(" · ") +
                    (won.multiple ? KeyHistoryTexts::prizesWon(won) : KeyCheckPanel::tierLabel(*won.tier)) +
                    QStringLiteral(" · ") + KeyHistoryTexts::amountWon(won);
        }
    }
    text->addWidget(textLabel(hits, Font::kBodyStrong, colour, QStringLiteral("lastDrawHits")));
    line->addLayout(text, 1);
    row->body()->addLayout(line);
    return row;
}

QWidget* PersonalKeyCard::_buildBottomRow()
{
    auto* bottom = new QWidget;
    auto* row = new QHBoxLayout(bottom);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(Space::kXS);
    row->addWidget(
        textLabel(_formatDate(_key.createdAt()), Font::kCaption, Colour::kTextSecondary, QStringLiteral("keyDate")));
    row->addStretch(1);
    auto* edit = new QPushButton;
    edit->setObjectName(QStringLiteral("editKeyButton"));
    edit->setIcon(Icons::icon(QStringLiteral("edit"), Theme::colour(Colour::kTextSoft)));
    Accessibility::setToolTip(edit, AppTexts::get("edit"));
    edit->setAccessibleName(AppTexts::get("edit"));
    Theme::setKind(edit, "icon");
    connect(edit, &QPushButton::clicked, this, [this] { emit editRequested(_key); });
    row->addWidget(edit);
    auto* remove = new QPushButton;
    remove->setObjectName(QStringLiteral("deleteKeyButton"));
    remove->setIcon(Icons::icon(QStringLiteral("delete_outline"), Theme::colour(Colour::kDanger)));
    Accessibility::setToolTip(remove, translated("delete"));
    remove->setAccessibleName(translated("delete"));
    Theme::setKind(remove, "icon");
    connect(remove, &QPushButton::clicked, this, [this] { emit deleteRequested(_key); });
    row->addWidget(remove);
    return bottom;
}
