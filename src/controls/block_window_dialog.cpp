#include "controls/block_window_dialog.h"

#include "controls/card.h"
#include "i18n/app_texts.h"
#include "i18n/translations.h"
#include "theme/icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

BlockWindowDialog::BlockWindowDialog(QWidget* anchor)
    : DialogFrame(anchor)
{
    setObjectName(QStringLiteral("blockWindowDialog"));
    setCardWidth(440);
    addTitle(AppTranslations::get(QStringLiteral("block_window_title")), QStringLiteral("schedule"), Colour::kWarning)
        ->setObjectName(QStringLiteral("blockWindowTitle"));

    auto* message = new QLabel(AppTranslations::get(QStringLiteral("block_window_msg")));
    message->setObjectName(QStringLiteral("blockWindowMessage"));
    message->setWordWrap(true);
    Theme::setText(message, Font::kBody, Colour::kText);
    body()->addWidget(message);

    auto* info = new Card(Card::Look::Tinted);
    info->setObjectName(QStringLiteral("blockWindowInfo"));
    info->setTint(Colour::kPrimary);
    auto* row = new QHBoxLayout;
    row->setSpacing(Space::kM - 2);
    row->addWidget(Icons::label(QStringLiteral("lightbulb"), Colour::kAmber, 20), 0, Qt::AlignTop);
    auto* reason = new QLabel(AppTexts::get("generate_block_window_why"));
    reason->setObjectName(QStringLiteral("blockWindowReason"));
    reason->setWordWrap(true);
    Theme::setText(reason, Font::kBodySmall, Colour::kTextSoft);
    row->addWidget(reason, 1);
    info->body()->addLayout(row);
    body()->addWidget(info);

    auto* ok = new QPushButton(AppTranslations::get(QStringLiteral("ok")));
    ok->setObjectName(QStringLiteral("blockWindowOk"));
    ok->setMinimumWidth(96);
    connect(ok, &QPushButton::clicked, this, &DialogFrame::accept);
    setDefaultButton(ok);
    QHBoxLayout* buttons = addButtonRow();
    buttons->addStretch(1);
    buttons->addWidget(ok);
}
