#include "controls/generate_mode_card.h"

#include "i18n/translations.h"
#include "theme/icons.h"
#include "theme/labels.h"
#include "theme/tokens.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using Theme::textLabel;
using Theme::translated;

QWidget* feature(const QString& icon, const char* textKey)
{
    auto* feature = new QWidget;
    auto* row = new QHBoxLayout(feature);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(Space::kM);
    row->addWidget(Icons::label(icon, Colour::kPink, 20));
    row->addWidget(textLabel(translated(textKey), Font::kBody, Colour::kText), 1);
    return feature;
}

} // namespace

GenerateModeCard::GenerateModeCard(const QString& icon, const QString& title, const QString& description,
                                   QWidget* parent)
    : Card(Card::Look::Glass, parent)
{
    setObjectName(QStringLiteral("genModeCard"));
    setPadding(Space::kXL);
    body()->setSpacing(Space::kM);
    auto* head = new QHBoxLayout;
    head->setSpacing(Space::kM);
    head->addWidget(Icons::label(icon, Colour::kTextViolet, 28), 0, Qt::AlignTop);
    auto* text = new QVBoxLayout;
    text->setSpacing(Space::kXS);
    text->addWidget(textLabel(title, Font::kSubtitle, Colour::kTextStrong, QStringLiteral("genModeTitle")));
    text->addWidget(textLabel(description, Font::kBodySmall, Colour::kTextSecondary));
    head->addLayout(text, 1);
    body()->addLayout(head);
}

GenerateModeCard* GenerateModeCard::enterpriseTeaser(const std::function<void()>& contact)
{
    auto* card = new GenerateModeCard(QStringLiteral("business_center"), translated("enterprise_title"),
                                      translated("enterprise_desc"));
    auto* badge = new QLabel(translated("coming_soon"));
    badge->setObjectName(QStringLiteral("comingSoonBadge"));
    badge->setStyleSheet(
        Theme::textCss(Font::kLabel, Colour::kTextOnPrimary) +
        QStringLiteral("padding: 4px 10px; border-radius: 10px; background: %1;").arg(Theme::css(Colour::kStarBottom)));
    card->body()->insertWidget(0, badge, 0, Qt::AlignLeft);
    card->body()->addWidget(feature(QStringLiteral("api"), "enterprise_api"));
    card->body()->addWidget(feature(QStringLiteral("dynamic_feed"), "enterprise_batch"));
    card->body()->addWidget(feature(QStringLiteral("support_agent"), "enterprise_support"));
    auto* button = new QPushButton(Icons::icon(QStringLiteral("email"), Theme::colour(Colour::kPink), 18),
                                   translated("contact_us"));
    button->setObjectName(QStringLiteral("enterpriseContact"));
    button->setCursor(Qt::PointingHandCursor);
    Theme::setKind(button, "outline");
    QObject::connect(button, &QPushButton::clicked, card, contact);
    card->body()->addWidget(button, 0, Qt::AlignLeft);
    return card;
}
