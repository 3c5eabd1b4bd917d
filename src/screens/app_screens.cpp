#include "screens/app_screens.h"

#include "controls/block_window_dialog.h"
#include "controls/metric_bar.h"
#include "controls/motor_selector_popup.h"
#include "controls/onboarding_dialog.h"
#include "controls/personal_key_dialogs.h"
#include "controls/settings_tiles.h"
#include "controls/support_forms.h"
#include "controls/xai_number_display.h"
#include "i18n/app_texts.h"
#include "models/date_time.h"
#include "models/draw_calendar.h"
#include "platform/app_config.h"
#include "screens/account_dialogs.h"
#include "screens/ai_lab_screen.h"
#include "screens/app_navigator.h"
#include "screens/auth/auth_screen.h"
#include "screens/auth/biometric_prompt.h"
#include "screens/auth/code_dialog.h"
#include "screens/dashboard_screen.h"
#include "screens/generate_screen.h"
#include "screens/history_screen.h"
#include "screens/home_screen.h"
#include "screens/m1lhao_screen.h"
#include "screens/my_keys_screen.h"
#include "screens/pro_account_screen.h"
#include "screens/settings_screen.h"
#include "screens/splash_screen.h"
#include "screens/stats_screen.h"
#include "screens/support_dialogs.h"
#include "screens/transparency_screen.h"
#include "screens/update_dialog.h"
#include "screens/walkthrough_screen.h"
#include "services/api_service.h"
#include "services/draw_history_service.h"
#include "services/local_database.h"
#include "services/settings.h"
#include "usecases/first_launch.h"
#include "usecases/generate_keys.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTimer>

#include <QCoroTask>

// Returns factories rather than widgets: each call of one makes a new screen without a parent. The
// identifiers double as snapshot names and as arguments of selectPage(), so renaming one here also
// means changing the shell(...) calls in snapshots() that use it.
AppWindow::Screens AppScreens::application()
{
    AppWindow::Screens screens;
    screens.splash = [](AppNavigator& navigator) {
        return new SplashScreen(navigator);
    };
    // The splash and sign-in factories take the navigator when they are called, unlike the page
    // factories below, which take nothing.
    screens.signIn = [](AppNavigator& navigator) {
        return new AuthScreen(navigator);
    };
    // The pages of the shell, by page identifier.
    screens.pages.insert(QStringLiteral("home"), [] { return new DashboardScreen; });
    screens.pages.insert(QStringLiteral("generate"), [] { return new GenerateScreen; });
    screens.pages.insert(QStringLiteral("my_keys"), [] { return new MyKeysScreen; });
    screens.pages.insert(QStringLiteral("history"), [] { return new HistoryScreen; });
    screens.pages.insert(QStringLiteral("stats"), [] { return new StatsScreen; });
    screens.pages.insert(QStringLiteral("m1lhao"), [] { return new M1lhaoScreen; });
    screens.pages.insert(QStringLiteral("ai_lab"), [] { return new AILabScreen; });
    screens.pages.insert(QStringLiteral("transparency"), [] { return new TransparencyScreen; });
    screens.pages.insert(QStringLiteral("account"), [] { return new ProAccountScreen; });
    screens.pages.insert(QStringLiteral("settings"), [] { return new SettingsScreen; });
    return screens;
}

namespace {

// A screen with one of its dialogs open over it.
Snapshot::Entry dialogOver(const QString& name, std::function<QWidget*()> screen, std::function<void(QWidget*)> open)
{
    // Both functions are taken by value and moved into the entry, so a caller can pass the same
    // shell factory to many entries. The actions given here show dialogs with open() or a show
    // function and return at once; a blocking exec() would hold up the action until the dialog
    // closed.
    return {name, std::move(screen), 1500, std::move(open)};
}

// The generate page of a shell, with the engine already chosen so that its buttons generate at once.
GenerateScreen* generatePage(QWidget* window)
{
    Settings::write(Settings::kSeenEngineSelector, true);
    return window->findChild<GenerateScreen*>();
}

// A few personal keys, among them a 7+2 bet, and the draw history being fetched.
void keepPersonalKeys()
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
}

// The personal keys page of a shell with those keys kept.
MyKeysScreen* myKeysWithKeys(QWidget* window)
{
    keepPersonalKeys();
    auto* page = window->findChild<MyKeysScreen*>();
    page->_loadFavorites();
    return page;
}

// Presses the button called `name` after `ms` milliseconds. The search happens when the timer
// fires, not at the call, so the button may be created in the meantime. If it is not there by
// then, nothing happens. With `window` as context, the timer does nothing once the window is
// destroyed.
void clickLater(QWidget* window, const QString& name, int ms)
{
    QTimer::singleShot(ms, window, [window, name] {
        if (auto* button = window->findChild<QAbstractButton*>(name)) {
            button->click();
        }
    });
}

// Runs `action` on the page of `window` of type Page once it has stopped loading.
template <typename Page> void whenLoaded(QWidget* window, std::function<void(Page*)> action)
{
    // Polling needs no signal from the page, only isLoading(). The timer is a child of the window,
    // so a page that never finishes loading is polled until the window goes, and `action` never
    // runs.
    auto* poll = new QTimer(window);
    poll->setInterval(100);
    QObject::connect(poll, &QTimer::timeout, window, [window, poll, action] {
        // findChild() looks only below the window, not at the window itself. The cast covers
        // entries whose window is the page, such as StatsScreen created directly; the search
        // covers a page inside a shell.
        Page* page = qobject_cast<Page*>(window);
        if (!page) {
            page = window->findChild<Page*>();
        }
        if (!page || page->isLoading()) {
            return;
        }
        // Stopping before the action keeps it to a single run, even if it spins an event loop of
        // its own for longer than 100 ms.
        poll->stop();
        // The lambda is running from this timer's own signal, so deleting the timer directly would
        // destroy the captured `action` before its call on the next line. deleteLater() puts that
        // off until control is back in the event loop.
        poll->deleteLater();
        action(page);
    });
    poll->start();
}

// Shows tab `tab` of a page and scrolls its visible scroll area to `fraction` of its length.
void showTab(QWidget* page, const QString& tabBar, int tab, double fraction)
{
    // A missing tab bar leaves the tab as it is; the scrolling below is still done.
    if (auto* tabs = page->findChild<QTabBar*>(tabBar)) {
        tabs->setCurrentIndex(tab);
    }
    // The scroll range of a tab just shown is known only after its layout, so the position is set
    // 50 ms later, when maximum() belongs to the new content.
    QTimer::singleShot(50, page, [page, fraction] {
        for (auto* scroll : page->findChildren<QScrollArea*>()) {
            // Scroll areas on the hidden tabs are skipped. If several are visible, each is moved
            // to the same fraction.
            if (scroll->isVisible()) {
                QScrollBar* bar = scroll->verticalScrollBar();
                // The product is cut to a whole number: with a maximum of 1000, a fraction of 0.33
                // gives 330, 0.0 the top and 1.0 the very end. Content that fits has a maximum of
                // 0 and stays put.
                bar->setValue(static_cast<int>(bar->maximum() * fraction));
            }
        }
    });
}

// A page whose service cannot be reached: the client points at a closed port
// while the page sends its requests, and back once they are on their way.
std::function<QWidget*()> unreachable(std::function<QWidget*()> create)
{
    // Wraps a factory in another one, so the address is swapped when the window is created and not
    // when the entry is listed. Only requests sent before create() returns meet the closed port;
    // anything the page sends later goes to the real address again.
    return [create] {
        ApiService& api = ApiService::instance();
        const QUrl real = api.baseUrl();
        api.setBaseUrl(QUrl(QStringLiteral("http://127.0.0.1:9")));
        QWidget* window = create();
        api.setBaseUrl(real);
        return window;
    };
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
    entries.append(dialogOver(QStringLiteral("onboarding"), shell(QStringLiteral("home")), [](QWidget* window) {
        (new OnboardingDialog(&FirstLaunch::keptDraws, {}, window))->open();
    }));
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
    entries.append(dialogOver(QStringLiteral("motor_selector"), shell(QStringLiteral("generate")), [](QWidget* window) {
        (new MotorSelectorPopup(window, &GenerateKeys::engineOffer))->open();
    }));
    entries.append({QStringLiteral("explanation_sheet"), shell(QStringLiteral("generate")), 3500, [](QWidget* window) {
                        generatePage(window)->findChild<QPushButton*>(QStringLiteral("genSimpleButton"))->click();
                        clickLater(window, QStringLiteral("explainNumber"), 1500);
                    }});
    entries.append(
        {QStringLiteral("explanation_sheet_star"), shell(QStringLiteral("generate")), 3500, [](QWidget* window) {
             generatePage(window)->findChild<QPushButton*>(QStringLiteral("genSimpleButton"))->click();
             clickLater(window, QStringLiteral("explainStar"), 1500);
         }});
    entries.append({QStringLiteral("home_prize_table"), shell(QStringLiteral("home")), 3000, [](QWidget* window) {
                        clickLater(window, QStringLiteral("lastDrawPrizes"), 2000);
                    }});
    entries.append({QStringLiteral("my_keys_loaded"), shell(QStringLiteral("my_keys")), 4000, [](QWidget* window) {
                        myKeysWithKeys(window);
                    }});
    entries.append({QStringLiteral("my_keys_check_open"), shell(QStringLiteral("my_keys")), 5000, [](QWidget* window) {
                        myKeysWithKeys(window);
                        clickLater(window, QStringLiteral("keyCheckToggle"), 3500);
                    }});
    // The home page's notice of what those personal keys, and a 7+3 bet, won on the latest draw.
    entries.append({QStringLiteral("home_wins"),
                    [shell] {
                        keepPersonalKeys();
                        LocalDatabase::instance().saveFavoriteKey(FavoriteKey(QStringLiteral("1765000000004"),
                                                                              {3, 8, 10, 14, 15, 19, 22}, {4, 7, 9},
                                                                              std::nullopt, DateTime::now()));
                        return shell(QStringLiteral("home"))();
                    },
                    4000,
                    {}});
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
    // Keys made for past draws: a single key and a 7+3 bet that won, and one waiting for the next draw.
    const auto historyWithWins = [shell] {
        const auto saved = [](QList<int> numbers, QList<int> stars, const QDate& draw) {
            GeneratedKey::Fields f;
            f.numbers = std::move(numbers);
            f.stars = std::move(stars);
            f.createdAt = *DateTime::fromLocal(draw.year(), draw.month(), draw.day(), 9, 30);
            f.date = draw.toString(Qt::ISODate);
            f.targetDrawDate = *DateTime::fromLocal(draw.year(), draw.month(), draw.day(), 20, 0);
            LocalDatabase::instance().saveLocalKey(GeneratedKey(std::move(f)));
        };
        // Once for every language and width the entry is rendered in.
        static bool kept = false;
        if (!kept) {
            kept = true;
            saved({3, 17, 22, 40, 45}, {2, 9}, QDate(2026, 8, 18));
            saved({3, 8, 10, 14, 15, 19, 22}, {4, 7, 9}, QDate(2026, 8, 21));
            saved({5, 11, 23, 28, 34}, {1, 6}, DrawCalendar::nextDrawDate(DateTime::now()).toQDateTime().date());
        }
        DrawHistoryService::instance().requestSync();
        return shell(QStringLiteral("history"))();
    };
    entries.append({QStringLiteral("history_wins"), historyWithWins, 4000, {}});
    entries.append(
        {QStringLiteral("history_today"), shell(QStringLiteral("history")), 2500, [historyPage](QWidget* window) {
             historyPage(window)->setPeriodFilter(KeyHistory::Period::Today);
         }});
    const auto stats = [](const QString& name, int tab, double fraction) {
        return Snapshot::Entry{name, [] { return new StatsScreen; }, 2500,
                               [tab, fraction](QWidget* window) {
                                   whenLoaded<StatsScreen>(window, [tab, fraction](StatsScreen* page) {
                                       showTab(page, QStringLiteral("statsTabs"), tab, fraction);
                                   });
                               }};
    };
    entries.append(stats(QStringLiteral("stats_frequencies_charts"), 0, 0.33));
    entries.append(stats(QStringLiteral("stats_frequencies_table"), 0, 0.62));
    entries.append(stats(QStringLiteral("stats_frequencies_timeline"), 0, 1.0));
    entries.append(stats(QStringLiteral("stats_pairs"), 1, 0.0));
    entries.append(stats(QStringLiteral("stats_pairs_end"), 1, 1.0));
    entries.append(stats(QStringLiteral("stats_gaps"), 2, 0.0));
    entries.append(stats(QStringLiteral("stats_gaps_end"), 2, 1.0));
    entries.append(stats(QStringLiteral("stats_analysis"), 3, 0.0));
    entries.append(stats(QStringLiteral("stats_analysis_charts"), 3, 1.0));
    entries.append({QStringLiteral("stats_empty_period"), [] { return new StatsScreen; }, 2500,
                    [](QWidget* window) {
                        whenLoaded<StatsScreen>(window, [](StatsScreen* page) {
                            const QDate today = DateTime::today();
                            page->chooseRange(today, today);
                        });
                    }});
    entries.append({QStringLiteral("stats_offline"), unreachable([] { return new StatsScreen; }), 1500, {}});
    entries.append({QStringLiteral("stats_unreachable"),
                    unreachable([] {
                        auto* page = new StatsScreen;
                        page->chooseRange(QDate(2005, 1, 1), QDate(2005, 1, 2));
                        return page;
                    }),
                    1500,
                    {}});
    entries.append(dialogOver(
        QStringLiteral("stats_range_dialog"), [] { return new StatsScreen; },
        [](QWidget* window) { static_cast<StatsScreen*>(window)->openRangeDialog(); }));
    // Types a code into the M1lhão search and presses the search button.
    const auto search = [](const QString& name, std::function<QString(M1lhaoScreen*)> code) {
        return Snapshot::Entry{
            name, [] { return new M1lhaoScreen; }, 2000,
            [code](QWidget* window) {
                whenLoaded<M1lhaoScreen>(window, [code](M1lhaoScreen* page) {
                    page->findChild<QLineEdit*>(QStringLiteral("m1lhaoSearchField"))->setText(code(page));
                    page->findChild<QPushButton*>(QStringLiteral("m1lhaoSearchButton"))->click();
                });
            }};
    };
    entries.append(search(QStringLiteral("m1lhao_search_found"), [](M1lhaoScreen* page) {
        return page->latestResult() ? page->latestResult()->code.toLower() : QStringLiteral("abc12345");
    }));
    entries.append(
        search(QStringLiteral("m1lhao_search_not_found"), [](M1lhaoScreen*) { return QStringLiteral("zz 99999"); }));
    entries.append(
        search(QStringLiteral("m1lhao_search_invalid"), [](M1lhaoScreen*) { return QStringLiteral("ab-12#"); }));
    entries.append(
        {QStringLiteral("m1lhao_search_unreachable"), [] { return new M1lhaoScreen; }, 1500,
         [](QWidget* window) {
             whenLoaded<M1lhaoScreen>(window, [](M1lhaoScreen* page) {
                 page->findChild<QLineEdit*>(QStringLiteral("m1lhaoSearchField"))->setText(QStringLiteral("ABC 12345"));
                 ApiService& api = ApiService::instance();
                 const QUrl real = api.baseUrl();
                 api.setBaseUrl(QUrl(QStringLiteral("http://127.0.0.1:9")));
                 page->findChild<QPushButton*>(QStringLiteral("m1lhaoSearchButton"))->click();
                 api.setBaseUrl(real);
             });
         }});
    entries.append({QStringLiteral("m1lhao_unreachable"), unreachable([] { return new M1lhaoScreen; }), 1500, {}});
    const auto aiLab = [](const QString& name, int tab, double fraction, std::function<void(AILabScreen*)> then) {
        return Snapshot::Entry{name, [] { return new AILabScreen; }, 2500,
                               [tab, fraction, then](QWidget* window) {
                                   whenLoaded<AILabScreen>(window, [tab, fraction, then](AILabScreen* page) {
                                       if (then) {
                                           then(page);
                                       }
                                       showTab(page, QStringLiteral("aiLabTabs"), tab, fraction);
                                   });
                               }};
    };
    entries.append(aiLab(QStringLiteral("ai_lab_engines"), 0, 0.0, {}));
    entries.append(aiLab(QStringLiteral("ai_lab_engine_open"), 0, 0.7, [](AILabScreen* page) {
        if (!page->engines().isEmpty()) {
            page->toggleEngine(page->engines().constFirst().id);
        }
    }));
    entries.append(aiLab(QStringLiteral("ai_lab_ranking"), 1, 0.0, {}));
    entries.append(aiLab(QStringLiteral("ai_lab_ranking_chart"), 1, 1.0, {}));
    entries.append(aiLab(QStringLiteral("ai_lab_battle_empty"), 2, 0.0, {}));
    entries.append(aiLab(QStringLiteral("ai_lab_battle"), 2, 0.0, [](AILabScreen* page) {
        QCoro::connect(page->_loadBattleDraws(), page, [page] {
            auto* box = page->findChild<QComboBox*>(QStringLiteral("aiLabDrawBox"));
            if (box && box->count() > 0) {
                page->selectBattleDraw(box->itemData(0).toString());
                page->_runBattle();
            }
        });
    }));
    entries.append(aiLab(QStringLiteral("ai_lab_metric_help"), 0, 0.7, [](AILabScreen* page) {
        if (page->engines().isEmpty()) {
            return;
        }
        page->toggleEngine(page->engines().constFirst().id);
        if (auto* bar = page->findChild<MetricBar*>()) {
            bar->infoButton()->click();
        }
    }));
    entries.append({QStringLiteral("ai_lab_unreachable"), unreachable([] { return new AILabScreen; }), 1500, {}});
    const auto transparency = [](const QString& name, int tab, double fraction) {
        return Snapshot::Entry{name, [] { return new TransparencyScreen; }, 2500,
                               [tab, fraction](QWidget* window) {
                                   whenLoaded<TransparencyScreen>(window, [tab, fraction](TransparencyScreen* page) {
                                       showTab(page, QStringLiteral("transparencyTabs"), tab, fraction);
                                   });
                               }};
    };
    entries.append(transparency(QStringLiteral("transparency_randomness"), 0, 0.0));
    entries.append(transparency(QStringLiteral("transparency_randomness_end"), 0, 1.0));
    entries.append(transparency(QStringLiteral("transparency_comparison"), 1, 0.0));
    entries.append(transparency(QStringLiteral("transparency_comparison_end"), 1, 1.0));
    entries.append(transparency(QStringLiteral("transparency_truth"), 2, 0.0));
    entries.append(
        {QStringLiteral("transparency_unreachable"), unreachable([] { return new TransparencyScreen; }), 1500, {}});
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
    entries.append(dialogOver(QStringLiteral("sign_in_password_after_take_over"), signIn,
                              [](QWidget* window) { PasswordChangeDialog::afterTakeOver(window)->open(); }));
    entries.append(dialogOver(QStringLiteral("biometric_prompt"), signIn, [](QWidget* window) {
        QCoro::connect(showBiometricSetupPrompt(window, QStringLiteral("ana@exemplo.pt"), QStringLiteral("snapshot")),
                       window, [](bool) {});
    }));
    appendSettingsSnapshots(entries, shell);
    return entries;
}
