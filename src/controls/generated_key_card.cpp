#include "controls/generated_key_card.h"

#include "controls/exclusivity_badge.h"
#include "controls/xai_number_display.h"
#include "i18n/local_format.h"
#include "i18n/translations.h"
#include "theme/icons.h"
#include "theme/labels.h"
#include "theme/tokens.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using Theme::translated;

// Text in the full colour on a faint background of the same colour. The mask clears the colour's
// alpha and kTintAlpha takes its place in the top byte: 0xFFAA5500 with an alpha of 0x20 would
// become 0x20AA5500.
QLabel* pill(const QString& text, QRgb colour, const QString& name)
{
    auto* label = new QLabel(text);
    label->setObjectName(name);
    label->setStyleSheet(Theme::textCss(Font::kLabel, colour) +
                         QStringLiteral("padding: 4px 10px; border-radius: 10px; background: %1;")
                             .arg(Theme::css((colour & RGB_MASK) | (static_cast<QRgb>(Card::kTintAlpha) << 24))));
    return label;
}

} // namespace

GeneratedKeyCard::GeneratedKeyCard(const GeneratedKey& key, const QString& engineId,
                                   XAINumberDisplay::Explainer explain, QWidget* parent)
    : Card(Card::Look::Plain, parent)
    , _key(key)
{
    setObjectName(QStringLiteral("generatedKeyCard"));
    body()->setSpacing(Space::kM);
    body()->addWidget(_buildTopRow());
    _display = new XAINumberDisplay(key.numbers(), key.stars(), engineId, std::move(explain));
    body()->addWidget(_display);
    if (key.exclusivityScore()) {
        auto* bar = new ExclusivityBar(*key.exclusivityScore(), key.exclusivityLevel());
        bar->setObjectName(QStringLiteral("exclusivityBar"));
        body()->addWidget(bar);
    }
    if (key.matchedNumbers() && key.matchedStars()) {
        body()->addWidget(_buildHitsChip(), 0, Qt::AlignLeft);
    }
    body()->addWidget(_buildSaveFavoriteButton(), 0, Qt::AlignLeft);
}

// 3 and 1 give "3/5", the translated word for numbers, then "+ 1/2" and the star. The totals 5 and
// 2 are fixed in the text.
QString GeneratedKeyCard::hitsText(int numbers, int stars)
{
    return QStringLiteral("%1/5 %2 + %3/2 ⭐").arg(numbers).arg(translated("numbers")).arg(stars);
}

QWidget* GeneratedKeyCard::_buildTopRow()
{
    auto* top = new QWidget;
    auto* row = new QHBoxLayout(top);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(Space::kS);
    auto* badge = new QWidget;
    badge->setObjectName(QStringLiteral("cloudBadge"));
    auto* badgeRow = new QHBoxLayout(badge);
    badgeRow->setContentsMargins(0, 0, 0, 0);
    badgeRow->setSpacing(Space::kXS);
    badgeRow->addWidget(Icons::label(QStringLiteral("cloud"), Colour::kGold, 16));
    badgeRow->addWidget(pill(translated("gen_via_cloud"), Colour::kGold, QStringLiteral("cloudBadgeText")));
    row->addWidget(badge);
    row->addStretch(1);
    const DateTime local = _key.createdAt().toLocal();
    auto* when = new QLabel(LocalFormat::date(QDate(local.year(), local.month(), local.day())) + QLatin1Char(' ') +
                            _key.formattedTime());
    when->setObjectName(QStringLiteral("keyCreatedAt"));
    Theme::setText(when, Font::kCaption, Colour::kTextSecondary);
    row->addWidget(when);
    return top;
}

QWidget* GeneratedKeyCard::_buildHitsChip()
{
    return pill(hitsText(*_key.matchedNumbers(), *_key.matchedStars()), Colour::kSuccess, QStringLiteral("hitsChip"));
}

QPushButton* GeneratedKeyCard::_buildSaveFavoriteButton()
{
    _save = new QPushButton(translated("my_keys_save"));
    _save->setObjectName(QStringLiteral("saveFavoriteButton"));
    _save->setIcon(Icons::icon(QStringLiteral("star_outline"), Theme::colour(Colour::kAmber)));
    Theme::setKind(_save, "accentOutline");
    connect(_save, &QPushButton::clicked, this, [this] { emit saveRequested(_key); });
    return _save;
}
