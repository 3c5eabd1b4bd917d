#include "screens/settings_screen.h"

#include "controls/accessibility.h"
#include "controls/brand.h"
#include "controls/dialog_frame.h"
#include "controls/page_background.h"
#include "controls/settings_tiles.h"
#include "controls/snack_bar.h"
#include "controls/toggle_switch.h"
#include "i18n/app_texts.h"
#include "i18n/translations.h"
#include "platform/app_config.h"
#include "screens/home_screen.h"
#include "screens/support_dialogs.h"
#include "screens/update_dialog.h"
#include "screens/walkthrough_screen.h"
#include "services/auth_service.h"
#include "services/biometric_service.h"
#include "services/local_database.h"
#include "services/log_line.h"
#include "services/settings.h"
#include "services/version_service.h"
#include "theme/app_theme.h"
#include "theme/icons.h"
#include "theme/labels.h"
#include "theme/tokens.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {

using Theme::translated;

// Starts a page's asynchronous step; the step guards itself against the page going away.
void launch(QCoro::Task<>&& task)
{
    // A QCoro task runs as soon as it is called, so the step has already reached its first wait
    // here. Taking it into a local and dropping it releases only the handle; the coroutine goes
    // on. Nobody awaits the result, so a step has to catch and report its own errors.
    QCoro::Task<> running = std::move(task);
}

// The sign-out question: red icon and button; "cancel", or a click beside it, answers no.
class SignOutDialog final : public DialogFrame {
public:
    explicit SignOutDialog(QWidget* anchor)
        : DialogFrame(anchor)
    {
        setObjectName(QStringLiteral("signOutDialog"));
        setCardWidth(380);
        addTitle(translated("auth_logout"), QStringLiteral("logout"), Colour::kDanger);
        auto* text = new QLabel(translated("auth_logout_confirm"));
        text->setObjectName(QStringLiteral("signOutQuestion"));
        text->setWordWrap(true);
        Theme::setText(text, Font::kBody, Colour::kText);
        body()->addWidget(text);
        QHBoxLayout* row = addButtonRow();
        auto* cancel = new QPushButton(translated("cancel"));
        cancel->setObjectName(QStringLiteral("signOutCancel"));
        Theme::setKind(cancel, "ghost");
        auto* confirm = new QPushButton(translated("auth_logout"));
        confirm->setObjectName(QStringLiteral("signOutConfirm"));
        Theme::setKind(confirm, "danger");
        row->addStretch(1);
        row->addWidget(cancel);
        row->addWidget(confirm);
        connect(cancel, &QPushButton::clicked, this, &DialogFrame::reject);
        connect(confirm, &QPushButton::clicked, this, &DialogFrame::accept);
        setDefaultButton(cancel);
    }
};

} // namespace

SettingsScreen::SettingsScreen(std::function<void()> onLanguageChanged, QWidget* parent)
    : QWidget(parent)
    , _onLanguageChanged(std::move(onLanguageChanged))
{
    setObjectName(QStringLiteral("settingsScreen"));
    // Has to come before `_build`, which copies the version into the label of the about card.
    _version = AppConfig::instance().appVersion;
    // Also before `_build`: the labels are translated once, as they are created, and the language
    // menu selects its entry from `_language`.
    _loadLanguage();
    _build();
    // After `_build`, since the answer is written into the biometric switch and decides whether
    // its section is shown.
    launch(_loadBiometricStatus());
    // Notifications are not supported here: the switch shows off as soon as the page opens.
    _notifications = false;
    // `_build` made the switch from the initial value, which is on. Setting it from code emits no
    // clicked signal, so the message about missing support does not appear here.
    _notificationsSwitch->setChecked(false);
}

void SettingsScreen::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PageBackground::paint(painter, rect());
}

void SettingsScreen::_loadLanguage()
{
    // The language in use is the starting point and stays in force if nothing is saved, if the
    // saved code is not supported or if the database cannot be opened.
    _language = AppTranslations::currentLanguage();
    try {
        LocalDatabase& database = LocalDatabase::instance();
        database.init();
        if (const auto saved = database.getLanguage(); saved && AppTranslations::isSupported(*saved)) {
            _language = *saved;
            AppTranslations::setLanguage(*saved);
        }
    } catch (const std::exception& error) {
        logLine(QStringLiteral("[Settings] Saved language unavailable: ") + errorText(error));
    }
}

void SettingsScreen::_build()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("settingsScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFocusPolicy(Qt::NoFocus);
    outer->addWidget(scroll);

    auto* canvas = new QWidget;
    auto* centre = new QHBoxLayout(canvas);
    centre->setContentsMargins(Space::kL, Space::kXXL, Space::kL, Space::kXXL);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("settingsColumn"));
    content->setMaximumWidth(PageBackground::kColumnWidth);
    centre->addWidget(content);
    scroll->setWidget(canvas);

    _column = new QVBoxLayout(content);
    _column->setContentsMargins(0, 0, 0, 0);
    _column->setSpacing(Space::kXL);
    auto* title = new QLabel(translated("set_title"));
    title->setObjectName(QStringLiteral("settingsTitle"));
    Theme::setText(title, Font::kTitleLarge, Colour::kTextStrong);
    _column->addWidget(title);
    _column->addWidget(_buildAccountSection());
    _securitySection = _buildSecuritySection();
    _securitySection->setVisible(false);
    _column->addWidget(_securitySection);
    _column->addWidget(_buildGeneralSection());
    _column->addWidget(_buildSupportSection());
    _column->addWidget(_buildNewsSection());
    _column->addWidget(_buildLinksSection());
    _column->addWidget(_buildAboutCard());
    _column->addStretch(1);
}

// Puts a heading above the cards in the order given. Adding a card to the layout makes the section
// its parent, so the callers create cards with plain new and never delete them.
QWidget* SettingsScreen::_buildSection(const QString& emoji, const QString& title, const QList<QWidget*>& cards)
{
    auto* section = new QWidget;
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Space::kM - 2);
    column->addWidget(SettingsTiles::sectionTitle(emoji, title));
    for (QWidget* card : cards) {
        column->addWidget(card);
    }
    return section;
}

QWidget* SettingsScreen::_buildAccountSection()
{
    auto* signOut = new ActionCard(QStringLiteral("logout"), translated("auth_logout"),
                                   AppTexts::get("settings_sign_out_subtitle"));
    signOut->setObjectName(QStringLiteral("signOutCard"));
    connect(signOut, &ActionCard::clicked, this, [this] { launch(_signOut()); });
    return _buildSection(QStringLiteral("👤"), translated("auth_account"), {signOut});
}

QWidget* SettingsScreen::_buildSecuritySection()
{
    _biometricSwitch = new ToggleSwitch;
    _biometricSwitch->setObjectName(QStringLiteral("biometricSwitch"));
    _biometricSwitch->setAccent(Colour::kSuccess);
    _biometricSwitch->setAccessibleName(translated("set_biometric_login"));
    connect(_biometricSwitch, &QAbstractButton::clicked, this, [this](bool on) { launch(_onBiometricToggled(on)); });
    auto* card = new SettingCard(QStringLiteral("fingerprint"), translated("set_biometric_login"), _biometricSwitch);
    return _buildSection(QStringLiteral("🔐"), translated("set_security_section"), {card});
}

QWidget* SettingsScreen::_buildGeneralSection()
{
    _languageMenu = new QComboBox;
    _languageMenu->setObjectName(QStringLiteral("languageMenu"));
    _languageMenu->setAccessibleName(translated("set_language"));
    for (const auto& language : AppTranslations::availableLanguages()) {
        _languageMenu->addItem(language.name, language.code);
    }
    _languageMenu->setCurrentIndex(std::max(0, _languageMenu->findData(_language)));
    connect(_languageMenu, &QComboBox::activated, this, &SettingsScreen::_onLanguageChosen);

    _notificationsSwitch = new ToggleSwitch;
    _notificationsSwitch->setObjectName(QStringLiteral("notificationsSwitch"));
    _notificationsSwitch->setAccessibleName(translated("set_notifications"));
    _notificationsSwitch->setChecked(_notifications);
    connect(_notificationsSwitch, &QAbstractButton::clicked, this, &SettingsScreen::_onNotificationsToggled);

    _darkModeSwitch = new ToggleSwitch;
    _darkModeSwitch->setObjectName(QStringLiteral("darkModeSwitch"));
    _darkModeSwitch->setAccessibleName(translated("set_dark_mode"));
    _darkModeSwitch->setChecked(_darkMode);
    connect(_darkModeSwitch, &QAbstractButton::clicked, this, &SettingsScreen::_onDarkModeToggled);

    return _buildSection(
        QStringLiteral("⚙️"), translated("set_general"),
        {new SettingCard(QStringLiteral("language"), translated("set_language"), _languageMenu),
         new SettingCard(QStringLiteral("notifications"), translated("set_notifications"), _notificationsSwitch),
         new SettingCard(QStringLiteral("dark_mode"), translated("set_dark_mode"), _darkModeSwitch)});
}

QWidget* SettingsScreen::_buildSupportSection()
{
    auto* faq = new ActionCard(QStringLiteral("help_outline"), translated("faq_title"), translated("faq_subtitle"));
    faq->setObjectName(QStringLiteral("faqCard"));
    connect(faq, &ActionCard::clicked, this, [this] { SupportDialogs::showFAQDialog(this); });
    auto* contact = new ActionCard(QStringLiteral("mail"), translated("support_contact_title"),
                                   translated("support_contact_subtitle"));
    contact->setObjectName(QStringLiteral("contactCard"));
    connect(contact, &ActionCard::clicked, this, [this] { SupportDialogs::showContactDialog(this); });
    auto* bug =
        new ActionCard(QStringLiteral("bug_report"), translated("bug_report_title"), translated("bug_report_subtitle"));
    bug->setObjectName(QStringLiteral("bugReportCard"));
    connect(bug, &ActionCard::clicked, this, [this] { SupportDialogs::showBugReportDialog(this); });
    // No chat and no social pages exist: the page offers only what works.
    auto* tour =
        new ActionCard(QStringLiteral("school"), translated("walkthrough_title"), translated("walkthrough_subtitle"));
    tour->setObjectName(QStringLiteral("tourCard"));
    connect(tour, &ActionCard::clicked, this, &SettingsScreen::_openTour);
    return _buildSection(QStringLiteral("🆘"), translated("set_support_section"), {faq, contact, bug, tour});
}

QWidget* SettingsScreen::_buildNewsSection()
{
    auto* changes =
        new ActionCard(QStringLiteral("new_releases"), translated("changelog_title"), translated("changelog_subtitle"));
    changes->setObjectName(QStringLiteral("changelogCard"));
    connect(changes, &ActionCard::clicked, this, [this] { SupportDialogs::showChangelogDialog(this); });
    return _buildSection(QStringLiteral("📢"), translated("set_news_section"), {changes});
}

QWidget* SettingsScreen::_buildLinksSection()
{
    const QUrl site = AppConfig::instance().websiteUrl;
    const bool siteUsable = AppConfig::isAllowedWebsite(site);
    auto* website = new ActionCard(QStringLiteral("public"), translated("link_website"),
                                   siteUsable ? site.toDisplayString() : AppTexts::get("support_website_unavailable"),
                                   ActionCard::Mark::External);
    website->setObjectName(QStringLiteral("websiteCard"));
    if (siteUsable) {
        connect(website, &ActionCard::clicked, this,
                [this] { QCoro::connect(SupportDialogs::openWebsite(), this, [](bool) {}); });
    } else {
        website->setUnavailable();
    }
    QList<QWidget*> cards{website};
    return _buildSection(QStringLiteral("🔗"), translated("set_links_section"), cards);
}

QWidget* SettingsScreen::_buildAboutCard()
{
    auto* card = new Card(Card::Look::Panel);
    card->setObjectName(QStringLiteral("aboutCard"));
    card->setPadding(Space::kXXL, Space::kXXL);
    card->body()->setSpacing(Space::kS);
    auto* logo = new QLabel;
    logo->setPixmap(Brand::logo(80));
    Accessibility::setDecorative(logo);
    logo->setAlignment(Qt::AlignCenter);
    auto* name = new QLabel(translated("app_title"));
    name->setAlignment(Qt::AlignCenter);
    Theme::setText(name, Font::kTitleSmall, Colour::kTextStrong);
    auto* version = new QLabel(translated("set_version") + QLatin1Char(' ') + _version);
    version->setObjectName(QStringLiteral("aboutVersion"));
    version->setAlignment(Qt::AlignCenter);
    Theme::setText(version, Font::kBody, Colour::kTextSoft);
    auto* subtitle = new QLabel(translated("app_subtitle"));
    subtitle->setAlignment(Qt::AlignCenter);
    subtitle->setWordWrap(true);
    Theme::setText(subtitle, Font::kBodySmall, Colour::kTextSecondary);
    _updateButton = new QPushButton(AppTexts::get("settings_check_updates"));
    _updateButton->setObjectName(QStringLiteral("checkUpdatesButton"));
    _updateButton->setIcon(Icons::icon(QStringLiteral("system_update"), Theme::colour(Colour::kTextSoft)));
    Theme::setKind(_updateButton, "outline");
    connect(_updateButton, &QPushButton::clicked, this, [this] { launch(_checkForUpdates()); });
    for (QWidget* widget : {static_cast<QWidget*>(logo), static_cast<QWidget*>(name), static_cast<QWidget*>(version),
                            static_cast<QWidget*>(subtitle)}) {
        card->body()->addWidget(widget);
    }
    card->body()->addSpacing(Space::kS);
    card->body()->addWidget(_updateButton, 0, Qt::AlignHCenter);
    return card;
}

// Collects the three answers in locals and touches the page only after the last wait. One check of
// `self` is therefore enough, but a member used between the two waits would need a check of its
// own.
QCoro::Task<> SettingsScreen::_loadBiometricStatus()
{
    const QPointer<SettingsScreen> self(this);
    BiometricService& biometric = BiometricService::instance();
    const bool supported = co_await biometric.isSupported();
    const bool enabled = biometric.isEnabled();
    const QString name = co_await biometric.getBiometricName();
    if (!self) {
        co_return;
    }
    _biometricSupported = supported;
    _biometricEnabled = enabled;
    _biometricName = name;
    // Does not count as a click, so showing the stored state does not try to enable anything.
    _biometricSwitch->setChecked(enabled);
    // Comes last, when the state and the name are in place, so the handler of the switch can count
    // on `_biometricName` being filled in.
    _securitySection->setVisible(supported);
}

void SettingsScreen::_onLanguageChosen(int index)
{
    const QString code = _languageMenu->itemData(index).toString();
    if (code.isEmpty()) {
        return;
    }
    if (const auto problem = changeLanguage(code)) {
        _languageMenu->setCurrentIndex(std::max(0, _languageMenu->findData(_language)));
        SnackBar::show(this, *problem, SnackBar::Kind::Error);
        return;
    }
    _language = code;
    // The rebuild deletes this page: it runs once the menu's signal has returned.
    if (_onLanguageChanged) {
        QTimer::singleShot(0, _languageMenu->window(), _onLanguageChanged);
    } else if (HomeScreen* shell = HomeScreen::of(this)) {
        shell->requestLanguageRebuild(_languageMenu->objectName());
    }
}

void SettingsScreen::_onDarkModeToggled(bool on)
{
    _darkMode = on;
    if (!Settings::write(Settings::kDarkMode, on)) {
        // The theme changes for this session all the same; the next start opens in the previous one.
        logLine(QStringLiteral("[Settings] Theme preference not stored"));
        SnackBar::show(this, AppTexts::get("settings_theme_not_saved"), SnackBar::Kind::Warning);
    }
    AppTheme::setLight(!on);
    // Every page takes its colours when it is built: the shell builds itself and this page anew.
    if (HomeScreen* shell = HomeScreen::of(this)) {
        shell->requestLanguageRebuild(_darkModeSwitch->objectName());
    } else if (_onLanguageChanged) {
        QTimer::singleShot(0, _darkModeSwitch->window(), _onLanguageChanged);
    } else {
        update();
    }
}

// Writes to two stores that cannot be changed in one step: the database first, then the
// preferences together with the language in use. If the first write throws, the second is never
// tried, so only a failure of the second needs undoing. Returns nullopt on success. It uses no
// page state, so it can be called without a settings page.
std::optional<QString> SettingsScreen::changeLanguage(const QString& code)
{
    // Both old values have to be read before the first write. They can differ: the language in use
    // may come from the system while nothing is saved.
    const QString previous = AppTranslations::currentLanguage();
    std::optional<QString> previousSaved;
    LocalDatabase& database = LocalDatabase::instance();
    try {
        database.init();
        previousSaved = database.getLanguage();
        database.setLanguage(code);
    } catch (const std::exception& error) {
        logLine(QStringLiteral("[Settings] Language not stored: ") + errorText(error));
        return AppTexts::get("settings_language_failed", {{"error", errorText(error)}});
    }
    if (AppTranslations::setAndSaveLanguage(code)) {
        return std::nullopt;
    }
    // Half a change would show one language now and another at the next start: undo it.
    logLine(QStringLiteral("[Settings] Language preference not stored"));
    // The result is not checked, as the preferences have just refused a write and the failure is
    // reported below in any case.
    AppTranslations::setAndSaveLanguage(previous);
    try {
        // If "pt" was saved, "pt" is written back. If nothing was saved and "en" was in use, "en"
        // is stored, so the database ends with an entry it did not have before.
        database.setLanguage(previousSaved.value_or(previous));
    } catch (const std::exception& error) {
        logLine(QStringLiteral("[Settings] Language not restored: ") + errorText(error));
    }
    return AppTexts::get("settings_language_failed", {{"error", AppTexts::get("settings_preferences_unwritable")}});
}

void SettingsScreen::_onNotificationsToggled()
{
    // The click has already flipped the switch, so it is turned off again before the user is told
    // why.
    _notificationsSwitch->setChecked(false);
    SnackBar::show(this, AppTexts::get("settings_notifications_unsupported"));
}

QCoro::Task<> SettingsScreen::_onBiometricToggled(bool on)
{
    const QPointer<SettingsScreen> self(this);
    // The switch shows the stored state until the change has happened.
    _biometricSwitch->setChecked(_biometricEnabled);
    if (_busy) {
        co_return;
    }
    BiometricService& biometric = BiometricService::instance();
    if (!on) {
        _busy = true;
        biometric.disable();
        _busy = false;
        _biometricEnabled = false;
        _biometricSwitch->setChecked(false);
        SnackBar::show(this, _biometricName + QLatin1Char(' ') + AppTexts::get("set_biometric_disabled"),
                       SnackBar::Kind::Success);
        co_return;
    }
    std::optional<QString> email;
    try {
        email = LocalDatabase::instance().getUserEmail();
    } catch (const std::exception& error) {
        logLine(QStringLiteral("[Settings] User e-mail unavailable: ") + errorText(error));
    }
    const auto token = AuthService::instance().getToken();
    logLine(QStringLiteral("[Biometric] Enable attempt - email: ") + email.value_or(QStringLiteral("null")) +
            QStringLiteral(", token exists: ") + (token ? QStringLiteral("true") : QStringLiteral("false")));
    if (!email || email->isEmpty() || !token || token->isEmpty()) {
        SnackBar::show(this, AppTexts::get("set_biometric_login_first"), SnackBar::Kind::Warning);
        co_return;
    }
    _busy = true;
    const bool enabled = co_await biometric.enable(*email, *token);
    if (!self) {
        co_return;
    }
    _busy = false;
    if (enabled) {
        _biometricEnabled = true;
        _biometricSwitch->setChecked(true);
        SnackBar::show(this, _biometricName + QLatin1Char(' ') + AppTexts::get("set_biometric_enabled"),
                       SnackBar::Kind::Success);
    } else {
        SnackBar::show(this, AppTexts::get("set_biometric_enable_error"), SnackBar::Kind::Error);
    }
}

QCoro::Task<> SettingsScreen::_signOut()
{
    const QPointer<SettingsScreen> self(this);
    const int answer = co_await DialogFrame::ask(new SignOutDialog(this));
    // A page that vanished while the question was open counts as a no, just like cancel.
    if (!self || answer != DialogFrame::Accepted) {
        co_return;
    }
    // Awaited before the sign-in screen is shown, so that screen does not appear while the logout
    // is still under way.
    co_await AuthService::instance().logout();
    if (!self) {
        co_return;
    }
    // The shell goes, and this page with it: nothing may follow.
    if (HomeScreen* shell = HomeScreen::of(this)) {
        shell->showSignIn();
    }
}

QCoro::Task<> SettingsScreen::_checkForUpdates()
{
    const QPointer<SettingsScreen> self(this);
    const QString label = _updateButton->text();
    _updateButton->setEnabled(false);
    _updateButton->setText(AppTexts::get("settings_checking_updates"));
    const VersionService::Check result = co_await VersionService::instance().check();
    if (!self) {
        co_return;
    }
    _updateButton->setEnabled(true);
    _updateButton->setText(label);
    switch (result.outcome) {
    case VersionService::Check::Outcome::UpdateAvailable:
        (new UpdateDialog(*result.update, this))->open();
        break;
    case VersionService::Check::Outcome::Current:
        SnackBar::show(this, AppTexts::get("settings_up_to_date", {{"version", _version}}), SnackBar::Kind::Success);
        break;
    case VersionService::Check::Outcome::Failed:
        SnackBar::show(this, AppTexts::get("settings_update_check_failed"), SnackBar::Kind::Error);
        break;
    }
}

void SettingsScreen::_openTour()
{
    // A revisit: no completion action, the tour closes itself.
    WalkthroughScreen::openOver(this, {});
}
