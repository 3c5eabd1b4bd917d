#include "screens/app_screens.h"

#include "controls/block_window_dialog.h"
#include "i18n/app_texts.h"
#include "screens/app_navigator.h"
#include "screens/auth/auth_screen.h"
#include "screens/auth/biometric_prompt.h"
#include "screens/auth/code_dialog.h"
#include "screens/dashboard_screen.h"
#include "screens/history_screen.h"
#include "screens/home_screen.h"
#include "screens/splash_screen.h"
#include "screens/update_dialog.h"

#include <QTabBar>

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
    screens.pages.insert(QStringLiteral("history"), [] { return new HistoryScreen; });
    return screens;
}

namespace {

// A screen with one of its dialogs open over it.
Snapshot::Entry dialogOver(const QString& name, std::function<QWidget*()> screen, std::function<void(QWidget*)> open)
{
    return {name, std::move(screen), 1500, std::move(open)};
}

} // namespace

QList<Snapshot::Entry> AppScreens::snapshots(AppNavigator& nowhere)
{
    const AppWindow::Screens screens = application();
    const auto shell = [screens, &nowhere](const QString& page) {
        return [screens, &nowhere, page] {
            auto* home = new HomeScreen(nowhere, screens.pages, {true});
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
    entries.append(dialogOver(QStringLiteral("update_dialog"), shell(QStringLiteral("home")), [](QWidget* window) {
        (new UpdateDialog({QStringLiteral(QUINTARA_VERSION),
                           QStringLiteral("2.6.0"),
                           {},
                           {QStringLiteral("Novo ecrã de estatísticas"), QStringLiteral("Sincronização mais rápida")}},
                          window))
            ->open();
    }));
    const auto historyPage = [](QWidget* window) {
        return static_cast<HistoryScreen*>(static_cast<HomeScreen*>(window)->currentPage());
    };
    entries.append(
        {QStringLiteral("history_archive"), shell(QStringLiteral("history")), 2500, [historyPage](QWidget* window) {
             auto* page = historyPage(window);
             page->_onArchiveYearSelected(page->years().value(1));
         }});
    entries.append(
        {QStringLiteral("history_with_prize"), shell(QStringLiteral("history")), 2500, [historyPage](QWidget* window) {
             historyPage(window)->setPrizeOnly(true);
         }});
    entries.append(
        {QStringLiteral("history_today"), shell(QStringLiteral("history")), 2500, [historyPage](QWidget* window) {
             historyPage(window)->setPeriodFilter(KeyHistory::Period::Today);
         }});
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
    return entries;
}
