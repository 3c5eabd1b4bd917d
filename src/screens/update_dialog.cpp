/*
 * Builds the update prompt: a title, a notice with both version numbers, a short changelog and the
 * buttons that download or put off the update. The constructor first decides whether the prompt
 * may be dismissed and then adds the parts from top to bottom. _buildButtons() reads that decision
 * back through isDismissible(), so it has to run after setDismissible(). Both builders work from
 * _info, the dialog's own copy of the version record, which the download handler still reads at
 * click time.
 */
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
    // Chooses the wording as well as the lock. A mandatory update without a usable address keeps
    // the mandatory title and notice, yet still gets the "later" button.
    const bool mandatory = info.isMandatory();
    setObjectName(QStringLiteral("updateDialog"));
    // Without an address to download from, even a mandatory update cannot hold the user here.
    setDismissible(!mandatory || !VersionService::isDownloadAddress(info.updateUrlWindows));
    setCardWidth(440);
    QLabel* title = addTitle(AppTexts::get(mandatory ? "update_title" : "updates_available_title"),
                             QStringLiteral("system_update"), Colour::kWarning);
    title->setObjectName(QStringLiteral("updateTitle"));
    title->setStyleSheet(Theme::textCss(Font::kHeadline, Colour::kWarning));

    auto* notice = new Card(Card::Look::Tinted);
    notice->setObjectName(QStringLiteral("updateNoticeBox"));
    notice->setTint(Colour::kWarning);
    auto* row = new QHBoxLayout;
    row->setSpacing(Space::kM - 2);
    row->addWidget(Icons::label(QStringLiteral("info"), Colour::kWarning, 20), 0, Qt::AlignTop);
    auto* text = new QLabel(AppTexts::get(mandatory ? "update_outdated" : "updates_optional",
                                          {{"current", info.currentVersion}, {"latest", info.latestVersion}}));
    text->setObjectName(QStringLiteral("updateNotice"));
    text->setWordWrap(true);
    Theme::setText(text, Font::kBody, Colour::kText);
    row->addWidget(text, 1);
    notice->body()->addLayout(row);
    body()->addWidget(notice);

    _buildChangelog();
    _buildButtons();
}

void UpdateDialog::_buildChangelog()
{
    auto* heading = new QLabel(AppTexts::get("update_whats_new"));
    heading->setObjectName(QStringLiteral("updateWhatsNew"));
    Theme::setText(heading, Font::kBodyStrong, Colour::kTextStrong);
    body()->addWidget(heading);
    // The heading stays for an empty changelog, with one line saying there are no notes; the loop
    // below then runs zero times.
    if (_info.changelog.isEmpty()) {
        auto* none = new QLabel(AppTexts::get("updates_no_notes"));
        none->setObjectName(QStringLiteral("changelogEmpty"));
        Theme::setText(none, Font::kBodySmall, Colour::kTextSecondary);
        body()->addWidget(none);
    }
    // mid() copes with shorter lists: three lines give three entries, eight give the first five,
    // and the rest are dropped without a hint.
    for (const QString& line : _info.changelog.mid(0, kMaxChangelogLines)) {
        // The coloured bullet needs rich text, so the line itself is escaped and a "<b>" in it
        // shows as typed. It is appended after arg() has run, so a "%1" in a note is not taken for
        // a placeholder.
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

void UpdateDialog::_buildButtons()
{
    auto* download = new QPushButton(AppTexts::get("update_download"));
    download->setObjectName(QStringLiteral("downloadButton"));
    Theme::setKind(download, "warning");
    download->setIcon(Icons::icon(QStringLiteral("download"), Theme::colour(Colour::kTextOnAccent),
                                  Theme::colour(Colour::kTextSecondary)));
    download->setIconSize(QSize(20, 20));
    download->setMinimumHeight(46);
    // Must stay the same test as in the constructor. If the two differed, a mandatory prompt could
    // end up with a disabled download and no way to close it.
    const bool usable = VersionService::isDownloadAddress(_info.updateUrlWindows);
    download->setEnabled(usable);
    connect(download, &QPushButton::clicked, this,
            [this] { VersionService::instance().openDownloadUrl(_info.updateUrlWindows); });
    if (!usable) {
        auto* why = new QLabel(AppTexts::get("updates_no_address"));
        why->setObjectName(QStringLiteral("downloadUnavailable"));
        why->setWordWrap(true);
        Theme::setText(why, Font::kBodySmall, Colour::kTextSecondary);
        body()->addWidget(why);
    }
    QHBoxLayout* buttons = addButtonRow();
    if (isDismissible()) {
        auto* later = new QPushButton(AppTexts::get("updates_later"));
        later->setObjectName(QStringLiteral("laterButton"));
        Theme::setKind(later, "ghost");
        later->setMinimumHeight(46);
        connect(later, &QPushButton::clicked, this, &DialogFrame::reject);
        buttons->addWidget(later);
        // An unusable address makes the prompt dismissible, so "later" exists whenever the
        // download is disabled, and one of the two buttons becomes the default in either case.
        if (!usable) {
            setDefaultButton(later);
        }
    }
    buttons->addWidget(download, 1);
    if (usable) {
        setDefaultButton(download);
    }
}
