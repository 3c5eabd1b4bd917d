#include "screens/app_screens.h"

#include "controls/block_window_dialog.h"
#include "controls/onboarding_dialog.h"
#include "controls/settings_tiles.h"
#include "controls/support_forms.h"
#include "i18n/app_texts.h"
#include "platform/app_config.h"
#include "screens/account_dialogs.h"
#include "screens/app_navigator.h"
#include "screens/auth/auth_screen.h"
#include "screens/auth/biometric_prompt.h"
#include "screens/auth/code_dialog.h"
#include "screens/dashboard_screen.h"
#include "screens/home_screen.h"
#include "screens/pro_account_screen.h"
#include "screens/settings_screen.h"
#include "screens/splash_screen.h"
#include "screens/support_dialogs.h"
#include "screens/update_dialog.h"
#include "screens/walkthrough_screen.h"

#include <QAbstractButton>
#include <QTabBar>
#include <QTimer>

#include <QCoroTask>

AppWindow::Screens AppScreens::application()
{
    AppWindow::Screens screens;
    screens.splash = [](AppNavigator& navigator) {
        return new SplashScreen(navigator);
    };
    screens.signIn = [](AppNavigator& navigator) {
        return new AuthScreen(navigator);
    };
    // The pages of the shell, by page identifier.
    screens.pages.insert(QStringLiteral("home"), [] { return new DashboardScreen; });
    screens.pages.insert(QStringLiteral("account"), [] { return new ProAccountScreen; });
    screens.pages.insert(QStringLiteral("settings"), [] { return new SettingsScreen; });
    return screens;
}

namespace {

// A screen with one of its dialogs open over it.
Snapshot::Entry dialogOver(const QString& name, std::function<QWidget*()> screen, std::function<void(QWidget*)> open)
{
    return {name, std::move(screen), 1500, std::move(open)};
}

} // namespace

namespace {

// The settings and account pages' states and dialogs, and the first-launch guides.
void appendSettingsSnapshots(QList<Snapshot::Entry>& entries,
                             const std::function<std::function<QWidget*()>(const QString&)>& shell)
{
    const auto settings = shell(QStringLiteral("settings"));
    const auto account = shell(QStringLiteral("account"));
    const auto page = [](QWidget* window, const char* name) {
        return window->findChild<QWidget*>(QLatin1String(name));
    };
    entries.append(dialogOver(QStringLiteral("settings_sign_out"), settings, [page](QWidget* window) {
        emit static_cast<ActionCard*>(page(window, "signOutCard"))->clicked();
    }));
    entries.append(dialogOver(QStringLiteral("support_faq"), settings, [page](QWidget* window) {
        SupportDialogs::showFAQDialog(page(window, "settingsScreen"));
        QTimer::singleShot(200, window, [window] {
            if (auto* question = window->findChild<QAbstractButton*>(QStringLiteral("faqQuestion"))) {
                question->click();
            }
        });
    }));
    entries.append(dialogOver(QStringLiteral("support_contact"), settings, [page](QWidget* window) {
        SupportDialogs::showContactDialog(page(window, "settingsScreen"));
    }));
    entries.append(dialogOver(QStringLiteral("support_bug_report"), settings, [page](QWidget* window) {
        SupportDialogs::showBugReportDialog(page(window, "settingsScreen"));
        QTimer::singleShot(200, window, [window] {
            if (auto* show = window->findChild<QAbstractButton*>(QStringLiteral("bugShowAttachment"))) {
                show->click();
            }
        });
    }));
    entries.append(dialogOver(QStringLiteral("support_changelog"), settings, [page](QWidget* window) {
        SupportDialogs::showChangelogDialog(page(window, "settingsScreen"));
    }));
    entries.append(dialogOver(QStringLiteral("support_sending"), settings,
                              [](QWidget* window) { (new SendingDialog(Colour::kSecondary, window))->open(); }));
    entries.append(dialogOver(QStringLiteral("account_editing"), account, [page](QWidget* window) {
        QTimer::singleShot(200, window, [window, page] {
            if (auto* edit = qobject_cast<QAbstractButton*>(page(window, "profileEdit"))) {
                edit->click();
            }
        });
    }));
    entries.append(dialogOver(QStringLiteral("account_email_change"), account, [](QWidget* window) {
        (new EmailChangeDialog(QStringLiteral("ana@exemplo.pt"), window))->open();
    }));
    entries.append(dialogOver(QStringLiteral("account_password"), account,
                              [](QWidget* window) { (new PasswordChangeDialog(true, window))->open(); }));
    entries.append(dialogOver(QStringLiteral("account_delete"), account,
                              [](QWidget* window) { (new DeleteAccountDialog(true, window))->open(); }));
    entries.append(dialogOver(QStringLiteral("onboarding"), shell(QStringLiteral("home")),
                              [](QWidget* window) { (new OnboardingDialog({}, window))->open(); }));
    entries.append(dialogOver(QStringLiteral("walkthrough_prompt"), shell(QStringLiteral("home")), [](QWidget* window) {
        QCoro::connect(showWalkthroughPrompt(window), window, [](bool) {});
    }));
    for (int index = 0; index < static_cast<int>(WalkthroughScreen::pages().size()); ++index) {
        entries.append(dialogOver(QStringLiteral("walkthrough_%1").arg(index + 1), shell(QStringLiteral("home")),
                                  [index](QWidget* window) {
                                      WalkthroughScreen* tour = WalkthroughScreen::openOver(window, {});
                                      for (int i = 0; i < index; ++i) {
                                          tour->_nextPage();
                                      }
                                  }));
    }
}

} // namespace

QList<Snapshot::Entry> AppScreens::snapshots(AppNavigator& nowhere)
{
    const AppWindow::Screens screens = application();
    const auto shell = [screens, &nowhere](const QString& page) {
        return [screens, &nowhere, page] {
            // The pages as a returning user sees them: no first-launch guides over them.
            auto* home = new HomeScreen(nowhere, screens.pages, {true, false});
            home->selectPage(page);
            return home;
        };
    };
    const auto signIn = [&nowhere] {
        return new AuthScreen(nowhere);
    };

    QList<Snapshot::Entry> entries{
        {QStringLiteral("splash"), [&nowhere] { return new SplashScreen(nowhere); }, 900, {}},
        {QStringLiteral("sign_in"), signIn, 600, {}},
        {QStringLiteral("sign_in_register"), signIn, 600,
         [](QWidget* window) {
             window->findChild<QTabBar*>(QStringLiteral("authTabs"))->setCurrentIndex(1);
         }},
    };
    for (const QString& page : screens.pages.keys()) {
        entries.append({QStringLiteral("shell_") + page, shell(page), 2500, {}});
    }
    entries.append({QStringLiteral("shell_drawer"), shell(QStringLiteral("home")), 1200, [](QWidget* window) {
                        static_cast<HomeScreen*>(window)->openDrawer();
                    }});
    const auto update = [](const QString& minimum, const QString& address) {
        VersionInfo info;
        info.currentVersion = AppConfig::instance().appVersion;
        info.latestVersion = QStringLiteral("2.6.0");
        info.minimumVersion = minimum;
        info.updateUrlWindows = address;
        info.changelog = {QStringLiteral("Novo ecrã de estatísticas"), QStringLiteral("Sincronização mais rápida")};
        return info;
    };
    const QString download = AppConfig::instance().websiteUrl.toString() + QStringLiteral("/download");
    entries.append(dialogOver(QStringLiteral("update_dialog_mandatory"), shell(QStringLiteral("home")),
                              [update, download](QWidget* window) {
                                  (new UpdateDialog(update(QStringLiteral("2.6.0"), download), window))->open();
                              }));
    entries.append(dialogOver(QStringLiteral("update_dialog_optional_no_address"), shell(QStringLiteral("home")),
                              [update](QWidget* window) {
                                  VersionInfo info = update(QStringLiteral("1.0.0"), QString());
                                  info.changelog.clear();
                                  (new UpdateDialog(info, window))->open();
                              }));
    entries.append(dialogOver(QStringLiteral("block_window_dialog"), shell(QStringLiteral("home")),
                              [](QWidget* window) { (new BlockWindowDialog(window))->open(); }));
    entries.append(dialogOver(QStringLiteral("code_dialog"), signIn, [](QWidget* window) {
        auto* dialog = new CodeDialog(window);
        dialog->open();
    }));
    entries.append(dialogOver(QStringLiteral("code_dialog_error"), signIn, [](QWidget* window) {
        auto* dialog = new CodeDialog(window);
        dialog->open();
        dialog->setCodeError(AppTexts::get("signin_code_invalid"));
    }));
    entries.append(dialogOver(QStringLiteral("login_confirmed"), signIn,
                              [](QWidget* window) { (new LoginConfirmedDialog(window))->open(); }));
    entries.append(dialogOver(QStringLiteral("biometric_prompt"), signIn, [](QWidget* window) {
        QCoro::connect(showBiometricSetupPrompt(window, QStringLiteral("ana@exemplo.pt"), QStringLiteral("snapshot")),
                       window, [](bool) {});
    }));
    appendSettingsSnapshots(entries, shell);
    return entries;
}
