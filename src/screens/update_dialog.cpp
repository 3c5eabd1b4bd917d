#include "screens/update_dialog.h"

#include "controls/card.h"
#include "i18n/app_texts.h"
#include "theme/icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

UpdateDialog::UpdateDialog(const VersionInfo& info, QWidget* anchor)
    : DialogFrame(anchor)
    , _info(info)
{
    setObjectName(QStringLiteral("updateDialog"));
    setDismissible(false);
    setCardWidth(440);
    QLabel* title = addTitle(AppTexts::get("update_title"), QStringLiteral("system_update"), Colour::kWarning);
    title->setObjectName(QStringLiteral("updateTitle"));
    title->setStyleSheet(Theme::textCss(Font::kHeadline, Colour::kWarning));

    auto* notice = new Card(Card::Look::Tinted);
    notice->setObjectName(QStringLiteral("updateNoticeBox"));
    notice->setTint(Colour::kWarning);
    auto* row = new QHBoxLayout;
    row->setSpacing(Space::kM - 2);
    row->addWidget(Icons::label(QStringLiteral("info"), Colour::kWarning, 20), 0, Qt::AlignTop);
    auto* text = new QLabel(
        AppTexts::get("update_outdated", {{"current", info.currentVersion}, {"latest", info.latestVersion}}));
    text->setObjectName(QStringLiteral("updateNotice"));
    text->setWordWrap(true);
    Theme::setText(text, Font::kBody, Colour::kText);
    row->addWidget(text, 1);
    notice->body()->addLayout(row);
    body()->addWidget(notice);

    if (!info.changelog.isEmpty()) {
        auto* heading = new QLabel(AppTexts::get("update_whats_new"));
        Theme::setText(heading, Font::kBodyStrong, Colour::kTextStrong);
        body()->addWidget(heading);
        for (const QString& line : info.changelog.mid(0, kMaxChangelogLines)) {
            auto* entry =
                new QLabel(QStringLiteral("<span style='color:%1'>•&nbsp;</span>").arg(Theme::css(Colour::kSecondary)) +
                           line.toHtmlEscaped());
            entry->setObjectName(QStringLiteral("changelogLine"));
            entry->setTextFormat(Qt::RichText);
            entry->setWordWrap(true);
            Theme::setText(entry, Font::kBody, Colour::kText);
            body()->addWidget(entry);
        }
    }

    auto* download = new QPushButton(AppTexts::get("update_download"));
    download->setObjectName(QStringLiteral("downloadButton"));
    Theme::setKind(download, "warning");
    download->setIcon(Icons::icon(QStringLiteral("download"), Theme::colour(Colour::kTextOnAccent)));
    download->setIconSize(QSize(20, 20));
    download->setMinimumHeight(46);
    connect(download, &QPushButton::clicked, this,
            [this] { VersionService::instance().openDownloadUrl(_info.updateUrlWindows); });
    setDefaultButton(download);
    addButtonRow()->addWidget(download);
}
