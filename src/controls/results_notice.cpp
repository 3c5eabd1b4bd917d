#include "controls/results_notice.h"

#include "controls/card.h"
#include "theme/icons.h"
#include "theme/tokens.h"

#include <QHBoxLayout>
#include <QLabel>

namespace ResultsNotice {

QWidget* forStatus(const ResultsFreshness::Status& status)
{
    const QString text = ResultsFreshness::notice(status);
    if (text.isEmpty()) {
        return nullptr;
    }
    auto* card = new Card(Card::Look::Tinted);
    card->setObjectName(QStringLiteral("resultsStaleCard"));
    card->setTint(Colour::kWarning);
    card->setRadius(Radius::kControl);
    card->setPadding(Space::kL, Space::kM);
    auto* row = new QHBoxLayout;
    row->setSpacing(Space::kM);
    row->addWidget(Icons::label(QStringLiteral("update"), Colour::kWarning, 20), 0, Qt::AlignTop);
    auto* label = new QLabel(text);
    label->setObjectName(QStringLiteral("resultsStaleNotice"));
    label->setWordWrap(true);
    Theme::setText(label, Font::kBodySmall, Colour::kText);
    row->addWidget(label, 1);
    card->body()->addLayout(row);
    return card;
}

} // namespace ResultsNotice
