#include "controls/archive_draw_list.h"

#include "controls/ball_painter.h"
#include "i18n/app_texts.h"
#include "i18n/local_format.h"
#include "models/key_history.h"
#include "theme/icons.h"
#include "theme/tokens.h"

#include <QPainter>
#include <QStringList>

namespace {

constexpr int kPadding = 14;
constexpr int kRowGap = 8;
constexpr int kHeaderHeight = 24;
constexpr int kBallSide = 30;
constexpr int kFooterHeight = 18;
constexpr int kBadgeHeight = 22;

QString orDash(const std::optional<QString>& value)
{
    // A missing value and an empty one look the same to the reader: both become a dash.
    return value && !value->isEmpty() ? *value : QStringLiteral("-");
}

} // namespace

void ArchiveDrawModel::setDraws(QList<DrawRecord> draws)
{
    // The list is swapped between the two reset calls, so attached views drop their old indexes
    // before they ask for rows of the new one.
    beginResetModel();
    _draws = std::move(draws);
    endResetModel();
}

int ArchiveDrawModel::rowCount(const QModelIndex& parent) const
{
    // A flat list has no children, so a valid parent has zero rows.
    return parent.isValid() ? 0 : static_cast<int>(_draws.size());
}

QVariant ArchiveDrawModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)) {
        return {};
    }
    const DrawRecord& draw = drawAt(index.row());
    QStringList balls;
    for (const int n : draw.numbers) {
        balls.append(QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
    }
    QStringList stars;
    for (const int s : draw.stars) {
        stars.append(QStringLiteral("%1").arg(s, 2, 10, QLatin1Char('0')));
    }
    return QStringList{dateText(draw),
                       drawBadge(draw),
                       balls.join(QLatin1Char(' ')) + QStringLiteral(" + ") + stars.join(QLatin1Char(' ')),
                       AppTexts::get("history_archive_machine", {{"machine", orDash(draw.machine)}}),
                       AppTexts::get("history_archive_ball_set", {{"set", orDash(draw.ballSet)}}),
                       jackpotText(draw),
                       outcomeText(draw)}
        .join(QStringLiteral(" · "));
}

QString ArchiveDrawModel::drawBadge(const DrawRecord& draw)
{
    const auto number = draw.displayNumber();
    return number && !number->isEmpty() ? AppTexts::get("history_draw_title", {{"draw", *number}}) : QString();
}

QString ArchiveDrawModel::dateText(const DrawRecord& draw)
{
    return draw.date ? LocalFormat::date(*draw.date) : draw.dateText;
}

QString ArchiveDrawModel::outcomeText(const DrawRecord& draw)
{
    if (!draw.prizes) {
        return AppTexts::get("prizes_card_not_published");
    }
    switch (draw.prizes->outcome) {
    case PrizeBreakdown::Outcome::Won:
        if (const PrizeBreakdown::Tier* top = draw.prizes->find(1); top && top->winners && top->prizeCents) {
            return AppTexts::get("prizes_card_won", {{"winners", QString::number(*top->winners)},
                                                     {"amount", KeyHistoryTexts::money(*top->prizeCents)}});
        }
        return {};
    case PrizeBreakdown::Outcome::RolledOver:
        return AppTexts::get("prizes_card_rolled_over");
    case PrizeBreakdown::Outcome::Capped:
        return AppTexts::get("prizes_card_capped");
    case PrizeBreakdown::Outcome::RolledDown:
        return AppTexts::get("prizes_card_rolled_down");
    case PrizeBreakdown::Outcome::Unknown:
        break;
    }
    return {};
}

QString ArchiveDrawModel::jackpotText(const DrawRecord& draw)
{
    return draw.jackpotEuros ? LocalFormat::euros(*draw.jackpotEuros) : QStringLiteral("€---");
}

QSize ArchiveDrawDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return {0, kPadding + kHeaderHeight + kRowGap + kBallSide + kRowGap + kFooterHeight + kRowGap / 2 + kFooterHeight +
                   kPadding + kCardGap};
}

void ArchiveDrawDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto* model = static_cast<const ArchiveDrawModel*>(index.model());
    const DrawRecord& draw = model->drawAt(index.row());
    QPainter& p = *painter;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);

    const QRect card = option.rect.adjusted(0, 0, 0, -kCardGap);
    const bool focused = (option.state & QStyle::State_HasFocus) && option.widget && option.widget->hasFocus();
    p.setPen(QPen(Theme::colour(focused ? Colour::kFocusRing : Colour::kCardBorder), focused ? 2 : 1));
    p.setBrush(Theme::colour(Colour::kCardFill));
    const qreal inset = focused ? 1.0 : 0.5;
    p.drawRoundedRect(QRectF(card).adjusted(inset, inset, -inset, -inset), Radius::kLarge, Radius::kLarge);

    const int left = card.left() + kPadding;
    const int right = card.right() - kPadding;
    int y = card.top() + kPadding;

    // Date, and the draw number on the right.
    p.setFont(Icons::font(18));
    p.setPen(Theme::colour(Colour::kPrimary));
    p.drawText(QRect(left, y, 18, kHeaderHeight), Qt::AlignCenter, Icons::glyph(QStringLiteral("calendar_today")));
    const QString badge = ArchiveDrawModel::drawBadge(draw);
    int badgeLeft = right;
    if (!badge.isEmpty()) {
        const QFont font = Theme::font(Font::kLabel);
        const int width = QFontMetrics(font).horizontalAdvance(badge) + 20;
        badgeLeft = right - width;
        const QRectF box(badgeLeft + 0.5, y + (kHeaderHeight - kBadgeHeight) / 2.0 + 0.5, width - 1, kBadgeHeight - 1);
        p.setPen(Theme::colour(Colour::kPillBorder));
        p.setBrush(Theme::colour(Colour::kPillTint));
        p.drawRoundedRect(box, kBadgeHeight / 2.0, kBadgeHeight / 2.0);
        p.setFont(font);
        p.setPen(Theme::colour(Colour::kTextLavender));
        p.drawText(box, Qt::AlignCenter, badge);
    }
    p.setFont(Theme::font(Font::kSubtitle));
    p.setPen(Theme::colour(Colour::kTextStrong));
    const QRect dateBox(left + 26, y, badgeLeft - left - 26 - Space::kS, kHeaderHeight);
    p.drawText(dateBox, Qt::AlignLeft | Qt::AlignVCenter,
               p.fontMetrics().elidedText(ArchiveDrawModel::dateText(draw), Qt::ElideRight, dateBox.width()));
    y += kHeaderHeight + kRowGap;

    BallPainter::key(p, QRect(left, y, right - left, kBallSide), draw.numbers, draw.stars, kBallSide);
    y += kBallSide + kRowGap;

    // Machine and ball set; the jackpot at the right end.
    const QString jackpot = ArchiveDrawModel::jackpotText(draw);
    const QFont jackpotFont = Theme::font(Font::kBodyStrong);
    const int jackpotWidth = QFontMetrics(jackpotFont).horizontalAdvance(jackpot);
    p.setFont(jackpotFont);
    p.setPen(Theme::colour(draw.jackpotEuros ? Colour::kMatchHigh : Colour::kTextSecondary));
    p.drawText(QRect(right - jackpotWidth, y, jackpotWidth + 1, kFooterHeight), Qt::AlignRight | Qt::AlignVCenter,
               jackpot);
    p.setFont(Theme::font(Font::kCaption));
    p.setPen(Theme::colour(Colour::kTextSecondary));
    const QString ids = AppTexts::get("history_archive_machine", {{"machine", orDash(draw.machine)}}) +
                        QStringLiteral("   ") +
                        AppTexts::get("history_archive_ball_set", {{"set", orDash(draw.ballSet)}});
    const QRect idsBox(left, y, right - jackpotWidth - Space::kM - left, kFooterHeight);
    p.drawText(idsBox, Qt::AlignLeft | Qt::AlignVCenter,
               p.fontMetrics().elidedText(ids, Qt::ElideRight, idsBox.width()));
    y += kFooterHeight + kRowGap / 2;

    // What became of the jackpot.
    const QString outcome = ArchiveDrawModel::outcomeText(draw);
    p.setFont(Theme::font(Font::kCaption));
    p.setPen(Theme::colour(draw.prizes && draw.prizes->outcome == PrizeBreakdown::Outcome::Won ? Colour::kGold
                                                                                               : Colour::kTextSoft));
    const QRect outcomeBox(left, y, right - left, kFooterHeight);
    p.drawText(outcomeBox, Qt::AlignLeft | Qt::AlignVCenter,
               p.fontMetrics().elidedText(outcome, Qt::ElideRight, outcomeBox.width()));
    p.restore();
}
