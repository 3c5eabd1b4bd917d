#include "screens/app_screens.h"

#include "controls/block_window_dialog.h"
#include "controls/motor_selector_popup.h"
#include "controls/personal_key_dialogs.h"
#include "controls/xai_number_display.h"
#include "i18n/app_texts.h"
#include "platform/preferences_store.h"
#include "screens/app_navigator.h"
#include "screens/auth/auth_screen.h"
#include "screens/auth/biometric_prompt.h"
#include "screens/auth/code_dialog.h"
#include "screens/dashboard_screen.h"
#include "screens/generate_screen.h"
#include "screens/history_screen.h"
#include "screens/home_screen.h"
#include "screens/my_keys_screen.h"
#include "screens/splash_screen.h"
#include "screens/update_dialog.h"
#include "services/draw_history_service.h"
#include "services/local_database.h"

#include <QPushButton>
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
    screens.pages.insert(QStringLiteral("generate"), [] { return new GenerateScreen; });
    screens.pages.insert(QStringLiteral("my_keys"), [] { return new MyKeysScreen; });
    screens.pages.insert(QStringLiteral("history"), [] { return new HistoryScreen; });
    return screens;
}

namespace {

// A screen with one of its dialogs open over it.
Snapshot::Entry dialogOver(const QString& name, std::function<QWidget*()> screen, std::function<void(QWidget*)> open)
{
    return {name, std::move(screen), 1500, std::move(open)};
}

// The generate page of a shell, with the engine already chosen so that its buttons generate at once.
GenerateScreen* generatePage(QWidget* window)
{
    PreferencesStore::instance().setBool(QLatin1String(GenerateScreen::kSeenSelectorEntry), true);
    return window->findChild<GenerateScreen*>();
}

// The personal keys page of a shell with a few keys kept, and the draw history being fetched.
MyKeysScreen* myKeysWithKeys(QWidget* window)
{
    LocalDatabase& database = LocalDatabase::instance();
    const DateTime now = DateTime::now();
    database.saveFavoriteKey(FavoriteKey(QStringLiteral("1765000000001"), {3, 17, 22, 40, 45}, {2, 9},
                                         QStringLiteral("Aniversário da Maria"), now));
    database.saveFavoriteKey(
        FavoriteKey(QStringLiteral("1765000000002"), {5, 11, 23, 28, 34, 41, 49}, {4, 10}, std::nullopt, now));
    database.saveFavoriteKey(FavoriteKey(QStringLiteral("1765000000003"), {10, 14, 15, 19, 45}, {4, 12},
                                         QStringLiteral("A do último sorteio"), now));
    DrawHistoryService::instance().requestSync();
    auto* page = window->findChild<MyKeysScreen*>();
    page->_loadFavorites();
    return page;
}

void clickLater(QWidget* window, const QString& name, int ms)
{
    QTimer::singleShot(ms, window, [window, name] {
        if (auto* button = window->findChild<QAbstractButton*>(name)) {
            button->click();
        }
    });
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
    entries.append({QStringLiteral("generate_multiple"), shell(QStringLiteral("generate")), 600, [](QWidget* window) {
                        generatePage(window)->selectMode(GenerateScreen::Multiple);
                    }});
    entries.append({QStringLiteral("generate_enterprise"), shell(QStringLiteral("generate")), 600, [](QWidget* window) {
                        generatePage(window)->selectMode(GenerateScreen::Enterprise);
                    }});
    entries.append({QStringLiteral("generate_keys"), shell(QStringLiteral("generate")), 3000, [](QWidget* window) {
                        generatePage(window)->findChild<QPushButton*>(QStringLiteral("genSimpleButton"))->click();
                    }});
    entries.append(
        {QStringLiteral("generate_multiple_keys"), shell(QStringLiteral("generate")), 4000, [](QWidget* window) {
             GenerateScreen* page = generatePage(window);
             page->selectMode(GenerateScreen::Multiple);
             for (const char* name :
                  {"keyCountStepperPlus", "keyCountStepperPlus", "numbersStepperPlus", "numbersStepperPlus"}) {
                 page->findChild<QPushButton*>(QLatin1String(name))->click();
             }
             page->findChild<QPushButton*>(QStringLiteral("genMultipleButton"))->click();
         }});
    entries.append({QStringLiteral("generate_progress"), shell(QStringLiteral("generate")), 150, [](QWidget* window) {
                        GenerateScreen* page = generatePage(window);
                        page->selectMode(GenerateScreen::Multiple);
                        for (int i = 0; i < 9; ++i) {
                            page->findChild<QPushButton*>(QStringLiteral("keyCountStepperPlus"))->click();
                        }
                        page->findChild<QPushButton*>(QStringLiteral("genMultipleButton"))->click();
                    }});
    entries.append({QStringLiteral("generate_cancelled"), shell(QStringLiteral("generate")), 1500, [](QWidget* window) {
                        GenerateScreen* page = generatePage(window);
                        page->selectMode(GenerateScreen::Multiple);
                        for (int i = 0; i < 9; ++i) {
                            page->findChild<QPushButton*>(QStringLiteral("keyCountStepperPlus"))->click();
                        }
                        page->findChild<QPushButton*>(QStringLiteral("genMultipleButton"))->click();
                        clickLater(window, QStringLiteral("genCancel"), 300);
                    }});
    entries.append(dialogOver(QStringLiteral("motor_selector"), shell(QStringLiteral("generate")),
                              [](QWidget* window) { (new MotorSelectorPopup(window))->open(); }));
    entries.append({QStringLiteral("explanation_sheet"), shell(QStringLiteral("generate")), 3500, [](QWidget* window) {
                        generatePage(window)->findChild<QPushButton*>(QStringLiteral("genSimpleButton"))->click();
                        clickLater(window, QStringLiteral("explainNumber"), 1500);
                    }});
    entries.append(
        {QStringLiteral("explanation_sheet_star"), shell(QStringLiteral("generate")), 3500, [](QWidget* window) {
             generatePage(window)->findChild<QPushButton*>(QStringLiteral("genSimpleButton"))->click();
             clickLater(window, QStringLiteral("explainStar"), 1500);
         }});
    entries.append({QStringLiteral("my_keys_loaded"), shell(QStringLiteral("my_keys")), 4000, [](QWidget* window) {
                        myKeysWithKeys(window);
                    }});
    entries.append({QStringLiteral("my_keys_check_open"), shell(QStringLiteral("my_keys")), 5000, [](QWidget* window) {
                        myKeysWithKeys(window);
                        clickLater(window, QStringLiteral("keyCheckToggle"), 3500);
                    }});
    entries.append(dialogOver(QStringLiteral("add_key_dialog"), shell(QStringLiteral("my_keys")), [](QWidget* window) {
        auto* dialog = new AddKeyDialog(window);
        dialog->open();
        for (int number : {7, 12, 23, 38, 44}) {
            dialog->numbers()->toggle(number);
        }
        dialog->stars()->toggle(3);
    }));
    entries.append(dialogOver(QStringLiteral("key_name_dialog"), shell(QStringLiteral("my_keys")), [](QWidget* window) {
        (new KeyNameDialog(window, QStringLiteral("Aniversário da Maria")))->open();
    }));
    entries.append(
        dialogOver(QStringLiteral("delete_key_dialog"), shell(QStringLiteral("my_keys")), [](QWidget* window) {
            (new DeleteKeyDialog(window, FavoriteKey(QStringLiteral("1765000000001"), {3, 17, 22, 40, 45}, {2, 9},
                                                     QStringLiteral("Aniversário da Maria"), DateTime::now())))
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
