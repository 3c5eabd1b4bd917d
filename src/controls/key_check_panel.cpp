#include "controls/key_check_panel.h"

#include "controls/accessibility.h"
#include "controls/key_display.h"
#include "i18n/app_texts.h"
#include "i18n/local_format.h"
#include "models/date_time.h"
#include "models/key_history.h"
#include "models/multiple_bet.h"
#include "models/prize_tier.h"
#include "models/star_era.h"
#include "theme/icons.h"
#include "theme/labels.h"
#include "theme/tokens.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kMiniBall = 22;
constexpr int kMiniSpacing = 4;
constexpr int kTableMaxWidth = 560;

using Theme::textLabel;

QString shortDate(const QDate& date)
{
    return LocalFormat::date(date);
}

// The key's balls in a wrapping row, the ones a draw matched filled, the others outlined.
class MatchRow final : public QWidget {
public:
    MatchRow(const QList<int>& numbers, const QList<int>& stars, const KeyCheckWin& win)
    {
        setObjectName(QStringLiteral("winMatch"));
        for (int n : numbers) {
            _balls.append({n, false, win.matchedNumbers.contains(n)});
        }
        for (int s : stars) {
            _balls.append({s, true, win.matchedStars.contains(s)});
        }
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
        QStringList matched;
        for (const Ball& ball : _balls) {
            if (ball.matched) {
                matched << Accessibility::ballName(ball.value, ball.star);
            }
        }
        setAccessibleName(matched.join(QStringLiteral(", ")));
    }

    bool hasHeightForWidth() const override { return true; }
    // Runs the same rects() as painting, so the height reserved fits the lines drawn. Seven balls
    // take 7 * 22 + 6 * 4 = 178 pixels on one line; at width 100 they split into four and three,
    // and the height is 22 + 4 + 22 = 48. The + 1 is there because QRect::bottom() is the last row
    // inside the rectangle.
    int heightForWidth(int width) const override
    {
        int bottom = 0;
        for (const QRect& rect : rects(width)) {
            bottom = std::max(bottom, rect.bottom() + 1);
        }
        return bottom;
    }
    QSize sizeHint() const override
    {
        const auto count = static_cast<int>(_balls.size());
        const int width = count * kMiniBall + std::max(0, count - 1) * kMiniSpacing;
        return {width, kMiniBall};
    }
    QSize minimumSizeHint() const override { return {kMiniBall, kMiniBall}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setFont(Theme::shapeFont(10, QFont::Bold));
        const QList<QRect> places = rects(width());
        for (qsizetype i = 0; i < _balls.size(); ++i) {
            const Ball& ball = _balls.at(i);
            const QRectF box = QRectF(places.at(i)).adjusted(1, 1, -1, -1);
            const QRgb colour = ball.star ? Colour::kStar : Colour::kGold;
            if (ball.matched) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(Theme::colour(ball.star ? Colour::kStarMiddle : Colour::kGold));
            } else {
                painter.setPen(QPen(Theme::colour((colour & RGB_MASK) | 0x66000000), 1.5));
                painter.setBrush(Qt::NoBrush);
            }
            painter.drawEllipse(box);
            painter.setPen(Theme::colour(ball.matched ? (ball.star ? Colour::kTextOnStar : Colour::kBallText)
                                                      : Colour::kTextSecondary));
            painter.drawText(box, Qt::AlignCenter, KeyDisplay::twoDigitLabel(ball.value));
        }
    }

private:
    struct Ball {
        int value;
        bool star;
        bool matched;
    };

    QList<QRect> rects(int width) const
    {
        const QList<QSize> sizes(_balls.size(), QSize(kMiniBall, kMiniBall));
        QList<QRect> placed = KeyDisplay::flow(sizes, width, kMiniSpacing, kMiniSpacing);
        // Left-aligned: move each line to the left edge.
        int lineTop = -1;
        // KeyDisplay::flow centres each line, so the left edge of a line's first ball is the
        // offset to remove from the whole line. At width 100 a second line of three balls is 74
        // wide and starts at 13, which is then taken off all three. Comparing tops finds a new
        // line because the balls are equally tall, and -1 matches no line since flow starts at 0.
        int shift = 0;
        for (QRect& rect : placed) {
            if (rect.top() != lineTop) {
                lineTop = rect.top();
                shift = rect.left();
            }
            rect.translate(-shift, 0);
        }
        return placed;
    }

    QList<Ball> _balls;
};

} // namespace

KeyCheckPanel::KeyCheckPanel(QList<int> numbers, QList<int> stars, Checker check, QWidget* parent)
    : QWidget(parent)
    , _numbers(std::move(numbers))
    , _stars(std::move(stars))
    , _check(std::move(check))
{
    setObjectName(QStringLiteral("keyCheckPanel"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Space::kS);

    auto* head = new QHBoxLayout;
    head->setSpacing(Space::kS);
    head->addWidget(Icons::label(QStringLiteral("emoji_events"), Colour::kGold, 18), 0, Qt::AlignTop);
    auto* text = new QVBoxLayout;
    text->setSpacing(Space::kXXS);
    text->addWidget(textLabel(AppTexts::get("mykeys_check_title"), Font::kBodyStrong, Colour::kTextStrong,
                              QStringLiteral("keyCheckTitle")));
    _summary = textLabel(QString(), Font::kBodySmall, Colour::kTextSoft, QStringLiteral("keyCheckSummary"));
    text->addWidget(_summary);
    _best = textLabel(QString(), Font::kBodySmall, Colour::kGold, QStringLiteral("keyCheckBest"));
    text->addWidget(_best);
    _money = textLabel(QString(), Font::kBodySmall, Colour::kTextSoft, QStringLiteral("keyCheckMoney"));
    text->addWidget(_money);
    head->addLayout(text, 1);
    _toggle = new QPushButton;
    _toggle->setObjectName(QStringLiteral("keyCheckToggle"));
    Theme::setKind(_toggle, "ghost");
    connect(_toggle, &QPushButton::clicked, this, [this] { setExpanded(!_expanded); });
    head->addWidget(_toggle, 0, Qt::AlignTop);
    column->addLayout(head);

    refresh();
}

QString KeyCheckPanel::grouped(qint64 value)
{
    return LocalFormat::count(value);
}

QString KeyCheckPanel::tierLabel(int tier)
{
    return AppTexts::get("mykeys_tier", {{"tier", QString::number(tier)}});
}

QString KeyCheckPanel::matchLabel(int tier)
{
    const PrizeTier::MatchClass match = PrizeTier::matchClassOf(tier);
    return QStringLiteral("%1+%2").arg(match.numbers).arg(match.stars);
}

QString KeyCheckPanel::summaryText(const KeyCheckResult& result)
{
    // Nothing checked differs from nothing won, so it gives no text here; _refresh shows a syncing
    // or no-history message in that case.
    if (result.drawsChecked == 0) {
        return {};
    }
    const QString draws = grouped(result.drawsChecked);
    if (result.wins.isEmpty()) {
        return AppTexts::get("mykeys_check_never", {{"draws", draws}});
    }
    return AppTexts::get("mykeys_check_won", {{"wins", grouped(result.wins.size())}, {"draws", draws}});
}

std::int64_t KeyCheckPanel::priceCents()
{
    return std::llround(MultipleBet::kPricePerKey * 100);
}

QString KeyCheckPanel::totalText(const KeyCheckResult& result)
{
    if (result.drawsChecked == 0) {
        return {};
    }
    return AppTexts::get("prizes_total", {{"amount", KeyHistoryTexts::money(result.totalWonCents)},
                                          {"draws", grouped(result.drawsWithPrizes)}});
}

QString KeyCheckPanel::costText(const KeyCheckResult& result)
{
    if (result.drawsChecked == 0) {
        return {};
    }
    const std::int64_t cost = static_cast<std::int64_t>(result.drawsChecked) * result.singleKeys * priceCents();
    return AppTexts::get("prizes_cost", {{"draws", grouped(result.drawsChecked)},
                                         {"cost", KeyHistoryTexts::money(cost)},
                                         {"price", KeyHistoryTexts::money(priceCents())}});
}

QString KeyCheckPanel::bestText(const KeyCheckResult& result)
{
    const std::optional<int> best = result.bestTier();
    if (!best) {
        return {};
    }
    return AppTexts::get("mykeys_check_best", {{"tier", tierLabel(*best)}, {"match", matchLabel(*best)}});
}

void KeyCheckPanel::refresh()
{
    KeptHistoryCheck check = _check(_numbers, _stars);
    _result = std::move(check.result);
    _firstDraw = check.firstDraw;
    _lastDraw = check.lastDraw;
    const bool checked = _result.drawsChecked > 0;
    if (checked) {
        _summary->setText(summaryText(_result));
    } else {
        _summary->setText(AppTexts::get(check.syncing ? "mykeys_check_syncing" : "mykeys_check_no_history"));
    }
    const QString best = bestText(_result);
    _best->setText(best);
    _best->setVisible(!best.isEmpty());
    if (checked) {
        QStringList money{totalText(_result), costText(_result)};
        if (const int missing = _result.winsWithoutAmount()) {
            money << AppTexts::get("prizes_missing", {{"count", grouped(missing)}});
        }
        money << AppTexts::get("prizes_note");
        _money->setText(money.join(QLatin1Char('\n')));
    }
    _money->setVisible(checked);
    _toggle->setVisible(checked);
    if (!checked) {
        _expanded = false;
    }
    _toggle->setText(AppTexts::get(_expanded ? "mykeys_check_hide" : "mykeys_check_show"));
    Accessibility::setExpanded(_toggle, _expanded);
    delete _details;
    _details = nullptr;
    _winsColumn = nullptr;
    _more = nullptr;
    if (_expanded) {
        _details = _buildDetails();
        static_cast<QVBoxLayout*>(layout())->addWidget(_details);
    }
}

void KeyCheckPanel::mousePressEvent(QMouseEvent* event)
{
    // Reading the panel is not a tap on the card around it.
    event->accept();
}

// An accepted mouse event is not passed on to the parent widget; the release is held back like the
// press, so a parent that acts on either sees neither.
void KeyCheckPanel::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

void KeyCheckPanel::setExpanded(bool expanded)
{
    if (_expanded == expanded || (expanded && _result.drawsChecked == 0)) {
        return;
    }
    _expanded = expanded;
    refresh();
}

QWidget* KeyCheckPanel::_buildDetails()
{
    auto* details = new QWidget;
    details->setObjectName(QStringLiteral("keyCheckDetails"));
    auto* column = new QVBoxLayout(details);
    column->setContentsMargins(Space::kXL + 6, Space::kXS, 0, 0);
    column->setSpacing(Space::kM);
    if (_firstDraw && _lastDraw) {
        column->addWidget(textLabel(
            AppTexts::get("mykeys_check_by_tier", {{"from", shortDate(*_firstDraw)}, {"to", shortDate(*_lastDraw)}}),
            Font::kCaption, Colour::kTextSecondary, QStringLiteral("keyCheckPeriod")));
    }
    column->addWidget(_buildTierTable());
    if (_result.singleKeys > 1) {
        column->addWidget(
            textLabel(AppTexts::get("mykeys_check_multiple_note", {{"keys", grouped(_result.singleKeys)}}),
                      Font::kCaption, Colour::kTextSecondary, QStringLiteral("keyCheckMultipleNote")));
    }
    if (!_result.wins.isEmpty()) {
        column->addWidget(textLabel(AppTexts::get("mykeys_check_wins_title"), Font::kBodyStrong, Colour::kTextStrong));
        auto* wins = new QWidget;
        wins->setObjectName(QStringLiteral("keyCheckWins"));
        _winsColumn = new QVBoxLayout(wins);
        _winsColumn->setContentsMargins(0, 0, 0, 0);
        _winsColumn->setSpacing(Space::kS);
        column->addWidget(wins);
        _more = new QPushButton;
        _more->setObjectName(QStringLiteral("keyCheckMore"));
        Theme::setKind(_more, "outline");
        connect(_more, &QPushButton::clicked, this, &KeyCheckPanel::_showMoreWins);
        column->addWidget(_more, 0, Qt::AlignLeft);
        _winsShown = 0;
        _showMoreWins();
    }
    const QDate today = DateTime::now().toQDateTime().date();
    const int stars = StarEra::maxStarOn(today);
    column->addWidget(
        textLabel(AppTexts::get("mykeys_check_tiers_note", {{"since", shortDate(StarEra::ranges().back().from)},
                                                            {"pair_since", shortDate(PrizeTier::kTwoPlusNothingSince)},
                                                            {"stars", QString::number(stars)}}),
                  Font::kCaption, Colour::kTextSecondary, QStringLiteral("keyCheckNote")));
    return details;
}

QWidget* KeyCheckPanel::_buildTierTable()
{
    auto* table = new QWidget;
    table->setObjectName(QStringLiteral("keyCheckTiers"));
    table->setMaximumWidth(kTableMaxWidth);
    auto* grid = new QGridLayout(table);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(Space::kL);
    grid->setVerticalSpacing(Space::kXS);
    const auto header = [grid](const char* key, int column, Qt::Alignment alignment) {
        grid->addWidget(textLabel(AppTexts::get(key), Font::kLabel, Colour::kTextSecondary), 0, column, alignment);
    };
    header("mykeys_check_col_tier", 0, Qt::AlignLeft);
    header("mykeys_check_col_count", 1, Qt::AlignRight);
    header("mykeys_check_col_odds", 2, Qt::AlignRight);
    const QDate today = DateTime::now().toQDateTime().date();
    for (int tier = 1; tier <= PrizeTier::kCount; ++tier) {
        // byTier is indexed by the tier's own number, so tier 1 is at index 1; the same number is
        // the grid row, as row 0 holds the headers.
        const std::int64_t count = _result.byTier.at(static_cast<std::size_t>(tier));
        const QRgb colour = count > 0 ? Colour::kTextStrong : Colour::kTextSecondary;
        auto* label = textLabel(tierLabel(tier) + QStringLiteral(" · ") + matchLabel(tier), Font::kCaption, colour);
        label->setWordWrap(false);
        grid->addWidget(label, tier, 0);
        auto* wins = textLabel(grouped(count), count > 0 ? TextStyle{12, QFont::Bold} : Font::kCaption, colour,
                               QStringLiteral("tierCount%1").arg(tier));
        wins->setWordWrap(false);
        grid->addWidget(wins, tier, 1, Qt::AlignRight);
        // The odds are those for today's date, whatever the dates of the counted wins, and are
        // rounded to a whole "one in" number.
        const PrizeTier::Odds odds = PrizeTier::oddsOf(tier, today);
        auto* chance = textLabel(AppTexts::get("mykeys_check_odds", {{"odds", grouped(std::llround(odds.oneIn()))}}),
                                 Font::kCaption, Colour::kTextSecondary);
        chance->setWordWrap(false);
        grid->addWidget(chance, tier, 2, Qt::AlignRight);
    }
    grid->setColumnStretch(0, 1);
    return table;
}

QWidget* KeyCheckPanel::_buildWinRow(const KeyCheckWin& win)
{
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("keyCheckWin"));
    auto* column = new QVBoxLayout(row);
    column->setContentsMargins(0, Space::kXS, 0, Space::kXS);
    column->setSpacing(Space::kXS);
    QString line = shortDate(win.drawDate);
    if (win.drawNumber) {
        line += QStringLiteral(" · ") + AppTexts::get("mykeys_check_draw", {{"number", *win.drawNumber}});
    }
    line +=
        QStringLiteral(" · ") + tierLabel(win.tier) + QStringLiteral(" (") + matchLabel(win.tier) + QLatin1Char(')');
    if (_result.singleKeys > 1) {
        const std::int64_t singleWins = KeyCheck::winningKeys(win.singleKeysByTier);
        line += QStringLiteral(" · ") + AppTexts::get("mykeys_check_single_keys", {{"count", grouped(singleWins)}}) +
                QStringLiteral(": ") + KeyHistoryTexts::keysByTier(win.singleKeysByTier);
    }
    line += QStringLiteral(" · ") +
            (win.prizeCents ? KeyHistoryTexts::money(*win.prizeCents) : AppTexts::get("prizes_unknown"));
    column->addWidget(textLabel(line, Font::kCaption, Colour::kTextSoft, QStringLiteral("keyCheckWinLine")));
    column->addWidget(new MatchRow(_numbers, _stars, win));
    return row;
}

// Continues from _winsShown, counting back from the end of the list. With 23 wins the first call
// adds indexes 22 to 13 and offers 10 more, the second adds 12 to 3 and offers 3, the third adds 2
// to 0 and hides the button. It needs _winsColumn and _more, which exist only while the details
// are open and there are wins.
void KeyCheckPanel::_showMoreWins()
{
    const auto total = static_cast<int>(_result.wins.size());
    const int until = std::min(total, _winsShown + kWinsPage);
    // Newest first: the result lists them oldest first.
    for (int i = _winsShown; i < until; ++i) {
        _winsColumn->addWidget(_buildWinRow(_result.wins.at(total - 1 - i)));
    }
    _winsShown = until;
    const int left = total - _winsShown;
    _more->setVisible(left > 0);
    _more->setText(AppTexts::get("mykeys_check_more", {{"count", QString::number(std::min(left, kWinsPage))}}));
}
