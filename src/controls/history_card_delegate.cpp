#include "controls/history_card_delegate.h"

#include "controls/ball_painter.h"
#include "i18n/app_texts.h"
#include "i18n/translations.h"
#include "models/key_history_model.h"
#include "theme/icons.h"
#include "theme/tokens.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

constexpr int kPadding = HistoryCardDelegate::kPadding;
constexpr int kBadgePadding = HistoryCardDelegate::kBadgePadding;
constexpr int kRowGap = 8;
constexpr int kHeaderHeight = 24;
constexpr int kLineHeight = 20;
constexpr int kResultHeight = 24;
constexpr int kIdentifiersHeight = 18;
constexpr int kBadgeHeight = 22;

QColor colour(QRgb rgba)
{
    return Theme::colour(rgba);
}

QColor withAlpha(QRgb rgba, int alpha)
{
    QColor c = Theme::colour(rgba);
    c.setAlpha(alpha);
    return c;
}

QRgb toneColour(KeyHistoryTexts::Tone tone)
{
    switch (tone) {
    case KeyHistoryTexts::Tone::High:
        return Colour::kMatchHigh;
    case KeyHistoryTexts::Tone::Middle:
        return Colour::kMatchMiddle;
    case KeyHistoryTexts::Tone::Low:
        return Colour::kMatchLow;
    case KeyHistoryTexts::Tone::None:
        break;
    }
    return Colour::kTextSecondary;
}

// Measures with the same label font paintBadge draws with, which lets paint reserve room for a
// badge before drawing it. A text 40 pixels wide gives 40 + 2 * 10 = 60.
int badgeWidth(const QString& text)
{
    return QFontMetrics(Theme::font(Font::kLabel)).horizontalAdvance(text) + 2 * kBadgePadding;
}

// A pill at (x, centre y); returns its width.
int paintBadge(QPainter& painter, int x, int centreY, const QString& text, const QColor& fill, const QColor& edge,
               const QColor& ink)
{
    // The half-pixel shift puts the 1-pixel border on pixel centres, so the straight edges stay
    // crisp. For x = 10 and a badge width of 60 the box runs from 10.5 to 69.5, and the return
    // value 59 + 1 is the full 60 again.
    const QRectF box(x + 0.5, centreY - kBadgeHeight / 2.0 + 0.5, badgeWidth(text) - 1, kBadgeHeight - 1);
    painter.setPen(QPen(edge, 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(box, kBadgeHeight / 2.0, kBadgeHeight / 2.0);
    painter.setPen(ink);
    painter.setFont(Theme::font(Font::kLabel));
    painter.drawText(box, Qt::AlignCenter, text);
    return static_cast<int>(box.width()) + 1;
}

int paintToneBadge(QPainter& painter, int x, int centreY, const QString& text, KeyHistoryTexts::Tone tone)
{
    if (tone == KeyHistoryTexts::Tone::None) {
        return paintBadge(painter, x, centreY, text, colour(Colour::kChip), colour(Colour::kDivider),
                          colour(Colour::kTextSecondary));
    }
    const QRgb c = toneColour(tone);
    return paintBadge(painter, x, centreY, text, withAlpha(c, Colour::kBadgeFillAlpha), colour(c), colour(c));
}

// Text from x on a line centred at centreY; returns its width.
int paintText(QPainter& painter, int x, int centreY, int maxWidth, const QString& text, const TextStyle& style,
              QRgb ink)
{
    const QFont font = Theme::font(style);
    const QFontMetrics metrics(font);
    // Text that is too long ends in an ellipsis, and the box is measured from the shortened text,
    // so the returned width is that of the text drawn plus one spare pixel.
    const QString shown = metrics.elidedText(text, Qt::ElideRight, maxWidth);
    painter.setFont(font);
    painter.setPen(colour(ink));
    const QRect box(x, centreY - metrics.height() / 2, metrics.horizontalAdvance(shown) + 1, metrics.height());
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, shown);
    return box.width();
}

int textWidth(const QString& text, const TextStyle& style)
{
    return QFontMetrics(Theme::font(style)).horizontalAdvance(text) + 1;
}

// How far the own-draw prize badge starts from the left edge of the result row
// (after the result against the latest draw when that stands beside it).
int prizeBadgeStart(const KeyHistoryEntry& entry, bool latestBeside)
{
    int x = 0;
    if (latestBeside) {
        const int n = entry.key.matchedNumbers().value_or(0);
        const int s = entry.key.matchedStars().value_or(0);
        x += textWidth(AppTexts::get("history_versus_latest") + QLatin1Char(':'), Font::kCaption) + Space::kS +
             badgeWidth(KeyHistoryTexts::matches(n, s)) + Space::kL;
    }
    const OwnDrawResult& own = *entry.own;
    x += textWidth(AppTexts::get("history_own_draw") + QLatin1Char(':'), Font::kCaption) + Space::kS;
    const QList<int> numbers = own.matchedNumbers();
    const QList<int> stars = own.matchedStars();
    if (numbers.isEmpty() && stars.isEmpty()) {
        x += textWidth(AppTexts::get("history_own_nothing"), Font::kCaption) + Space::kS;
    } else {
        const QList<QRect> boxes = BallPainter::layout(static_cast<int>(numbers.size()), static_cast<int>(stars.size()),
                                                       HistoryCardDelegate::kOwnBallSide, 10000);
        x += boxes.last().right() + 1 + Space::kS;
    }
    return x;
}

// Lines of at most `room` pixels: the prizes cut after ", " or ": " only, then
// " · amount" on the last line, or alone on a line of its own.
QStringList prizeLines(const QString& prizes, const QString& amount, int room)
{
    const QFontMetrics metrics(Theme::font(Font::kLabel));
    QStringList pieces;
    QString piece;
    for (qsizetype i = 0; i < prizes.size(); ++i) {
        piece += prizes.at(i);
        if ((prizes.at(i) == QLatin1Char(',') || prizes.at(i) == QLatin1Char(':')) && i + 1 < prizes.size() &&
            prizes.at(i + 1) == QLatin1Char(' ')) {
            pieces << piece;
            piece.clear();
            ++i; // the space starts no line
        }
    }
    pieces << piece;
    QStringList lines;
    QString line;
    for (const QString& next : pieces) {
        const QString joined = line.isEmpty() ? next : line + QLatin1Char(' ') + next;
        if (!line.isEmpty() && metrics.horizontalAdvance(joined) > room) {
            lines << line;
            line = next;
        } else {
            line = joined;
        }
    }
    const QString withAmount = line + QStringLiteral(" · ") + amount;
    if (metrics.horizontalAdvance(withAmount) <= room) {
        lines << withAmount;
    } else {
        lines << line << amount;
    }
    return lines;
}

int prizeBlockHeight(int lines)
{
    const int line = QFontMetrics(Theme::font(Font::kLabel)).height();
    return lines * line + (kBadgeHeight - line);
}

// The prize badge over several lines, from (x, top).
void paintPrizeBlock(QPainter& painter, int x, int top, const QStringList& lines)
{
    const QFont font = Theme::font(Font::kLabel);
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& line : lines) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    const QRgb c = toneColour(KeyHistoryTexts::Tone::High);
    const QRectF box(x + 0.5, top + 0.5, widest + 2 * kBadgePadding,
                     prizeBlockHeight(static_cast<int>(lines.size())) - 1);
    const qreal radius = std::min<qreal>(kBadgeHeight / 2.0, box.height() / 2.0);
    painter.setPen(QPen(colour(c), 1));
    painter.setBrush(withAlpha(c, Colour::kBadgeFillAlpha));
    painter.drawRoundedRect(box, radius, radius);
    painter.setPen(colour(c));
    painter.setFont(font);
    int y = top + (kBadgeHeight - metrics.height()) / 2;
    for (const QString& line : lines) {
        painter.drawText(QRect(x + kBadgePadding, y, widest + 1, metrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                         line);
        y += metrics.height();
    }
}

int paintIcon(QPainter& painter, int x, int centreY, const QString& name, QRgb ink, int size)
{
    painter.setFont(Icons::font(size));
    painter.setPen(colour(ink));
    painter.drawText(QRect(x, centreY - size / 2, size, size), Qt::AlignCenter, Icons::glyph(name));
    return size;
}

} // namespace

HistoryCardDelegate::HistoryCardDelegate(const KeyHistoryModel& model, QObject* parent)
    : QStyledItemDelegate(parent)
    , _model(model)
{
}

QStringList HistoryCardDelegate::wrappedPrize(const KeyHistoryEntry& entry, int width)
{
    if (!entry.own || !entry.own->tier) {
        return {};
    }
    const bool latestBeside =
        KeyHistory::latestResultOf(entry) == KeyHistory::LatestResult::Counted && width >= kSideBySideWidth;
    const int inner = width - 2 * kPadding;
    const QString prizes = KeyHistoryTexts::prizesWon(*entry.own);
    const QString amount = KeyHistoryTexts::amountWon(*entry.own);
    if (prizeBadgeStart(entry, latestBeside) + badgeWidth(prizes + QStringLiteral(" · ") + amount) <= inner) {
        return {};
    }
    return prizeLines(prizes, amount, inner - 2 * kBadgePadding);
}

HistoryCardDelegate::Rows HistoryCardDelegate::_rows(int row, int width) const
{
    const KeyHistoryEntry& entry = _model.entryAt(row);
    Rows rows;
    rows.jackpot = _model.jackpotAt(row).has_value();
    const KeyHistory::LatestResult latest = KeyHistory::latestResultOf(entry);
    rows.own = entry.own.has_value();
    rows.latest =
        latest == KeyHistory::LatestResult::Counted || (latest == KeyHistory::LatestResult::NotKnown && !rows.own);
    rows.stacked = rows.latest && rows.own && width < kSideBySideWidth;
    const int inner = width - 2 * kPadding;
    rows.balls = BallPainter::height(static_cast<int>(entry.key.numbers().size()),
                                     static_cast<int>(entry.key.stars().size()), kBallSide, inner);
    int height = kPadding + kHeaderHeight;
    if (rows.jackpot) {
        height += kRowGap + kLineHeight;
    }
    if (rows.latest || rows.own) {
        height += kRowGap + kResultHeight;
    }
    if (rows.stacked) {
        height += kRowGap / 2 + kResultHeight;
    }
    rows.prize = wrappedPrize(entry, width);
    if (!rows.prize.isEmpty()) {
        height += kRowGap / 2 + prizeBlockHeight(static_cast<int>(rows.prize.size()));
    }
    height += kRowGap + rows.balls + kRowGap + kIdentifiersHeight + kPadding;
    rows.height = height + kCardGap;
    return rows;
}

QSize HistoryCardDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    // Uses the stored width, while paint uses the width of the rectangle it is given. The view has
    // to make items _itemWidth wide, otherwise lines may wrap differently from the height reserved
    // here.
    return {_itemWidth, _rows(index.row(), _itemWidth).height};
}

void HistoryCardDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int row = index.row();
    const KeyHistoryEntry& entry = _model.entryAt(row);
    const Rows rows = _rows(row, option.rect.width());
    QPainter& p = *painter;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const QRect card = option.rect.adjusted(0, 0, 0, -kCardGap);
    const bool focused = (option.state & QStyle::State_HasFocus) && option.widget && option.widget->hasFocus();
    p.setPen(QPen(colour(focused ? Colour::kFocusRing : Colour::kCardBorder), focused ? 2 : 1));
    p.setBrush(colour((option.state & QStyle::State_MouseOver) ? Colour::kHover : Colour::kCardFill));
    const qreal inset = focused ? 1.0 : 0.5;
    p.drawRoundedRect(QRectF(card).adjusted(inset, inset, -inset, -inset), Radius::kLarge, Radius::kLarge);

    const int left = card.left() + kPadding;
    const int right = card.right() - kPadding;
    int y = card.top() + kPadding;

    // 1. Source icon, draw line, waiting badge.
    const bool cloud = entry.key.source() == u"cloud";
    int x = left +
            paintIcon(p, left, y + kHeaderHeight / 2, cloud ? QStringLiteral("cloud") : QStringLiteral("computer"),
                      cloud ? Colour::kCloudKey : Colour::kLocalKey, 20) +
            Space::kS;
    int titleRoom = right - x;
    if (!entry.drawOccurred) {
        const QString waiting = AppTranslations::get(QStringLiteral("history_waiting_draw"));
        const int width = badgeWidth(waiting);
        paintBadge(p, right - width, y + kHeaderHeight / 2, waiting, colour(Colour::kPillTint),
                   colour(Colour::kPillBorder), colour(Colour::kTextLavender));
        titleRoom -= width + Space::kS;
    }
    paintText(p, x, y + kHeaderHeight / 2, titleRoom, KeyHistoryTexts::title(entry.key), Font::kSubtitle,
              Colour::kTextStrong);
    y += kHeaderHeight;

    // 2. The jackpot of the key's own draw.
    if (rows.jackpot) {
        y += kRowGap;
        const int centre = y + kLineHeight / 2;
        x = left + paintIcon(p, left, centre, QStringLiteral("emoji_events"), Colour::kGold, 16) + Space::kXS;
        paintText(p, x, centre, right - x, KeyHistoryTexts::jackpot(*_model.jackpotAt(row)), Font::kBodySmall,
                  Colour::kTextSoft);
        y += kLineHeight;
    }

    // 3. Results: against the latest draw, and in the key's own draw.
    if (rows.latest || rows.own) {
        y += kRowGap;
        int centre = y + kResultHeight / 2;
        x = left;
        if (rows.latest) {
            if (KeyHistory::latestResultOf(entry) == KeyHistory::LatestResult::Counted) {
                const int n = entry.key.matchedNumbers().value_or(0);
                const int s = entry.key.matchedStars().value_or(0);
                x += paintText(p, x, centre, right - x, AppTexts::get("history_versus_latest") + QLatin1Char(':'),
                               Font::kCaption, Colour::kTextSecondary) +
                     Space::kS;
                x += paintToneBadge(p, x, centre, KeyHistoryTexts::matches(n, s), KeyHistoryTexts::toneOf(n, s));
            } else {
                x += paintToneBadge(p, x, centre, AppTexts::get("history_result_not_known"),
                                    KeyHistoryTexts::Tone::None);
            }
            if (rows.stacked) {
                y += kResultHeight + kRowGap / 2;
                centre = y + kResultHeight / 2;
                x = left;
            } else {
                x += Space::kL;
            }
        }
        if (rows.own) {
            const OwnDrawResult& own = *entry.own;
            x += paintText(p, x, centre, right - x, AppTexts::get("history_own_draw") + QLatin1Char(':'),
                           Font::kCaption, Colour::kTextSecondary) +
                 Space::kS;
            const QList<int> numbers = own.matchedNumbers();
            const QList<int> stars = own.matchedStars();
            if (numbers.isEmpty() && stars.isEmpty()) {
                x += paintText(p, x, centre, right - x, AppTexts::get("history_own_nothing"), Font::kCaption,
                               Colour::kTextSoft) +
                     Space::kS;
            } else {
                const QRect balls(x, centre - kOwnBallSide / 2, right - x, kOwnBallSide);
                const QList<QRect> boxes = BallPainter::layout(static_cast<int>(numbers.size()),
                                                               static_cast<int>(stars.size()), kOwnBallSide, 10000);
                BallPainter::key(p, balls, numbers, stars, kOwnBallSide);
                x += boxes.last().right() + 1 + Space::kS;
            }
            if (own.tier && rows.prize.isEmpty()) {
                paintToneBadge(p, x, centre,
                               KeyHistoryTexts::prizesWon(own) + QStringLiteral(" · ") +
                                   KeyHistoryTexts::amountWon(own),
                               KeyHistoryTexts::Tone::High);
            } else if (!own.tier) {
                paintToneBadge(p, x, centre, AppTexts::get("history_no_prize"), KeyHistoryTexts::Tone::None);
            }
        }
        y += kResultHeight;
        // A prize list too long for the row: on its own lines below, wrapped, nothing cut.
        if (!rows.prize.isEmpty()) {
            y += kRowGap / 2;
            paintPrizeBlock(p, left, y, rows.prize);
            y += prizeBlockHeight(static_cast<int>(rows.prize.size()));
        }
    }

    // 4. The key.
    y += kRowGap;
    BallPainter::key(p, QRect(left, y, right - left, rows.balls), entry.key.numbers(), entry.key.stars(), kBallSide);
    y += rows.balls;

    // 5. The draw's identifiers.
    y += kRowGap;
    const int centre = y + kIdentifiersHeight / 2;
    x = left + paintIcon(p, left, centre, QStringLiteral("info"), Colour::kTextSecondary, 14) + Space::kXS;
    paintText(p, x, centre, right - x, KeyHistoryTexts::identifiers(_model.identifiersAt(row)), Font::kCaption,
              Colour::kTextSecondary);
    p.restore();
}
