// The settings and account pages driven by their controls against a scripted
// backend: the switches, sign-out, the language change that rebuilds the frame
// under the menu that asked for it, and a profile save that fails or succeeds.

#include "controls/dialog_frame.h"
#include "controls/snack_bar.h"
#include "i18n/app_texts.h"
#include "i18n/translations.h"
#include "models/changelog.h"
#include "platform/preferences_store.h"
#include "screens/app_navigator.h"
#include "screens/app_screens.h"
#include "screens/home_screen.h"
#include "screens/pro_account_screen.h"
#include "screens/settings_screen.h"
#include "screens/walkthrough_screen.h"
#include "services/auth_service.h"
#include "services/local_database.h"
#include "services/settings.h"
#include "support/fake_backend.h"
#include "support/isolated_profile.h"
#include "support/test_environment.h"
#include "theme/app_theme.h"
#include "theme/tokens.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <QCoroTask>

namespace {

// Replaces real navigation, so a test can count the requests for the sign-in page without another
// window opening. The shell request is ignored because these tests build the HomeScreen
// themselves.
class RecordingNavigator final : public AppNavigator {
public:
    int signIns = 0;
    void showShell() override {}
    void showSignIn() override { ++signIns; }
};

// Login and verify both answer with this same account. The profile test makes its saved version by
// replacing the exact bytes "last_name":null, so that pair has to stay spelled as it is here.
const QByteArray kUser = R"({"id":7,"email":"ana@exemplo.pt","first_name":"Ana","last_name":null,"phone":null,)"
                         R"("country_code":"+351","auth_provider":"password","created_at":"2026-09-01T10:00:00.000Z",)"
                         R"("has_password":true})";

// The text of the message shown at the bottom of the window, if any.
QString snackText(const QWidget* window)
{
    // The search starts at the top-level window, so a page shown alone and the whole shell can
    // both be passed. An empty result can mean that no message has been shown yet, which is why
    // callers poll it after asynchronous work.
    const auto* snack = window->window()->findChild<SnackBar*>();
    return snack ? snack->text() : QString();
}

} // namespace

class TestSettingsScreen : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // The order matters: the profile needs the address of a backend that already exists, and
        // the replies have to be registered before the login below asks for them.
        _backend = std::make_unique<FakeBackend>();
        _profile = std::make_unique<IsolatedProfile>(_backend->url());
        AppTranslations::setLanguage(QStringLiteral("pt"));
        LocalDatabase::instance().init();
        _backend->on("POST", "/api/auth/login",
                     FakeBackend::json(200, R"({"success":true,"token":"tok-1","user":)" + kUser + "}"));
        _backend->on("GET", "/api/auth/verify", FakeBackend::json(200, R"({"success":true,"user":)" + kUser + "}"));
        _backend->on("POST", "/api/auth/logout", FakeBackend::json(200, R"({"success":true})"));
        // waitFor runs an event loop until the login coroutine ends, so the session exists when
        // the test body starts. If this check fails, Qt Test does not run the test function.
        QVERIFY(
            QCoro::waitFor(AuthService::instance().login(QStringLiteral("ana@exemplo.pt"), QStringLiteral("segredo")))
                .success);
    }
    void cleanup()
    {
        // The answer function outlives the test that set it, and the first-launch test's one holds
        // a reference to a local list, so it must be dropped before another dialog can call it.
        DialogFrame::setAnswerForTests({});
        _profile.reset();
        _backend.reset();
    }

    void notificationsSwitchStaysOffWithItsMessage()
    {
        SettingsScreen page;
        page.resize(900, 800);
        page.show();
        auto* notifications = page.findChild<QAbstractButton*>(QStringLiteral("notificationsSwitch"));
        QVERIFY(notifications);
        // Starting unchecked is what gives the later check its meaning: the click would turn the
        // switch on, and the page has to turn it back before click() returns, since no event loop
        // runs in between.
        QVERIFY(!notifications->isChecked());
        notifications->click();
        QVERIFY(!notifications->isChecked());
        QCOMPARE(snackText(&page), AppTexts::get("settings_notifications_unsupported"));
    }

    // The switch says notifications are not supported: the news of changes claims none either.
    void changelogClaimsNoNotifications()
    {
        AppTranslations::setLanguage(QStringLiteral("en"));
        for (const ChangelogEntry& entry : changelog()) {
            QVERIFY(!entry.changeKeys.isEmpty());
            for (const QString& key : entry.changeKeys) {
                const QString text = AppTranslations::get(key);
                QVERIFY2(!text.contains(QStringLiteral("otification"), Qt::CaseInsensitive), qPrintable(text));
            }
        }
        AppTranslations::setLanguage(QStringLiteral("pt"));
    }

    void signOut_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("signedOut");
        QTest::newRow("cancelled") << int(DialogFrame::Rejected) << false;
        QTest::newRow("confirmed") << int(DialogFrame::Accepted) << true;
    }

    void signOut()
    {
        QFETCH(int, answer);
        QFETCH(bool, signedOut);
        DialogFrame::setAnswerForTests([answer](DialogFrame*) { return std::optional<int>(answer); });
        RecordingNavigator navigator;
        HomeScreen shell(navigator, AppScreens::application().pages, {false, false});
        shell.resize(1000, 800);
        shell.show();
        shell.selectPage(QStringLiteral("settings"));
        auto* card = shell.findChild<QWidget*>(QStringLiteral("signOutCard"));
        QVERIFY(card);
        QTest::mouseClick(card, Qt::LeftButton);
        QTRY_COMPARE(navigator.signIns, signedOut ? 1 : 0);
        QVERIFY(TestEnvironment::waitForServicesAtRest()); // the sign-out has run to its end
        QCOMPARE(navigator.signIns, signedOut ? 1 : 0);
        QCOMPARE(AuthService::instance().getToken().has_value(), !signedOut);
    }

    void languageChangeRebuildsTheFrameAfterTheMenuReturns()
    {
        RecordingNavigator navigator;
        HomeScreen shell(navigator, AppScreens::application().pages, {false, false});
        shell.resize(1000, 800);
        shell.show();
        shell.selectPage(QStringLiteral("settings"));
        // QPointer turns null when its object is destroyed, so the test can watch the old menu and
        // page disappear without touching freed memory.
        QPointer<QComboBox> menu = shell.findChild<QComboBox*>(QStringLiteral("languageMenu"));
        QVERIFY(menu);
        QPointer<QWidget> page = shell.currentPage();
        const int german = menu->findData(QStringLiteral("de"));
        menu->setCurrentIndex(german);
        // setCurrentIndex() alone does not emit activated(), which Qt keeps for a user's choice,
        // so the signal is emitted by hand.
        emit menu->activated(german);
        // Still there when the signal returns: the rebuild waits for the event loop.
        QVERIFY(menu);
        // Waiting for the old page to go also makes sure that the lookups below find the new
        // frame's widgets, not those being replaced.
        QTRY_VERIFY(!page);
        QCOMPARE(AppTranslations::currentLanguage(), QStringLiteral("de"));
        // The choice has to reach two stores, the local database and the preferences, with the
        // same code in both.
        QCOMPARE(LocalDatabase::instance().getLanguage(), std::optional<QString>(QStringLiteral("de")));
        QCOMPARE(PreferencesStore::instance().getString(QStringLiteral("preferred_language")),
                 std::optional<QString>(QStringLiteral("de")));
        QCOMPARE(shell.selectedPage(), QStringLiteral("settings"));
        auto* rebuilt = shell.findChild<QComboBox*>(QStringLiteral("languageMenu"));
        QVERIFY(rebuilt);
        QCOMPARE(rebuilt->currentData().toString(), QStringLiteral("de"));
        // By now the expected text is looked up in German, so a title that kept its Portuguese
        // wording would fail wherever the two texts differ.
        QCOMPARE(shell.findChild<QLabel*>(QStringLiteral("settingsTitle"))->text(),
                 AppTranslations::get(QStringLiteral("set_title")));
        AppTranslations::setLanguage(QStringLiteral("pt"));
    }

    // The dark-mode switch turns the light theme on and off at once, keeps the choice,
    // and the keyboard stays on the switch of the rebuilt page.
    void darkModeSwitchChangesAndKeepsTheTheme()
    {
        RecordingNavigator navigator;
        HomeScreen shell(navigator, AppScreens::application().pages, {false, false});
        shell.resize(1000, 800);
        shell.show();
        QVERIFY(QTest::qWaitForWindowActive(&shell));
        shell.selectPage(QStringLiteral("settings"));
        QTRY_VERIFY(shell.focusWidget());
        for (const bool dark : {false, true}) {
            QPointer<QAbstractButton> toggle = shell.findChild<QAbstractButton*>(QStringLiteral("darkModeSwitch"));
            QVERIFY(toggle);
            QCOMPARE(toggle->isChecked(), !dark);
            QPointer<QWidget> page = shell.currentPage();
            toggle->setFocus(Qt::TabFocusReason);
            QTest::keyClick(toggle, Qt::Key_Space);
            QTRY_VERIFY(!page);
            QCOMPARE(Theme::isLight(), !dark);
            QCOMPARE(PreferencesStore::instance().getBool(QLatin1String(Settings::kDarkMode.name)),
                     std::optional<bool>(dark));
            QCOMPARE(qApp->palette().color(QPalette::Window).rgba(),
                     dark ? Colour::kBackground.dark() : Colour::kBackground.light());
            auto* rebuilt = shell.findChild<QAbstractButton*>(QStringLiteral("darkModeSwitch"));
            QVERIFY(rebuilt);
            QCOMPARE(rebuilt->isChecked(), dark);
            // The window's focus child (the offscreen platform may leave the window inactive meanwhile).
            QTRY_COMPARE(shell.focusWidget(), rebuilt);
        }
    }

    void profileSaveReportsFailureAndKeepsTheForm()
    {
        ProAccountScreen page;
        page.resize(900, 800);
        page.show();
        auto* edit = page.findChild<QAbstractButton*>(QStringLiteral("profileEdit"));
        QTRY_VERIFY(edit && edit->isVisible());
        QTest::mouseClick(edit, Qt::LeftButton);
        auto* lastName = page.findChild<QLineEdit*>(QStringLiteral("lastNameField"));
        QTRY_VERIFY(lastName && lastName->isVisible());
        lastName->setText(QStringLiteral("  Silva "));

        _backend->on("POST", "/api/auth/profile", FakeBackend::json(500, R"({"detail":"Erro interno"})"));
        QTest::mouseClick(edit, Qt::LeftButton);
        QTRY_VERIFY(!snackText(&page).isEmpty());
        QVERIFY(snackText(&page) != AppTranslations::get(QStringLiteral("pro_data_saved")));
        QVERIFY(lastName->isVisible());
        QCOMPARE(lastName->text(), QStringLiteral("  Silva "));
        QCOMPARE(LocalDatabase::instance().getSetting(Settings::kUserLastName).value_or(QString()), QString());

        QByteArray saved = kUser;
        saved.replace(R"("last_name":null)", R"("last_name":"Silva")");
        _backend->on("POST", "/api/auth/profile",
                     FakeBackend::json(200, R"({"success":true,"message":"Dados guardados.","user":)" + saved + "}"));
        QTest::mouseClick(edit, Qt::LeftButton);
        QTRY_COMPARE(snackText(&page), AppTranslations::get(QStringLiteral("pro_data_saved")));
        QCOMPARE(page.findChild<QLabel*>(QStringLiteral("lastNameValue"))->text(), QStringLiteral("Silva"));
        QCOMPARE(LocalDatabase::instance().getSetting(Settings::kUserLastName),
                 std::optional<QString>(QStringLiteral("Silva")));
        const QByteArray sent = _backend->requests().constLast().body;
        QVERIFY(sent.contains(R"("last_name":"Silva")"));
        QVERIFY(!sent.contains("email"));
    }

    // The dial code alone is no number: without one the row shows a dash.
    void phoneRowShowsTheNumberOrADash_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no number") << QString() << QStringLiteral("-");
        QTest::newRow("a number") << QStringLiteral("912345678") << QStringLiteral("+351 912345678");
    }
    void phoneRowShowsTheNumberOrADash()
    {
        QFETCH(QString, phone);
        QFETCH(QString, shown);
        LocalDatabase::instance().setSetting(Settings::kUserPhone, phone);
        LocalDatabase::instance().setSetting(Settings::kUserCountryCode, QStringLiteral("+351"));
        ProAccountScreen page;
        page.resize(900, 800);
        page.show();
        QTRY_COMPARE(page.findChild<QLabel*>(QStringLiteral("emailValue"))->text(), QStringLiteral("ana@exemplo.pt"));
        QCOMPARE(page.findChild<QLabel*>(QStringLiteral("phoneValue"))->text(), shown);
    }

    void emailIsTheAccountsAndNotAnEditableField()
    {
        ProAccountScreen page;
        page.resize(900, 800);
        page.show();
        auto* edit = page.findChild<QAbstractButton*>(QStringLiteral("profileEdit"));
        QTRY_VERIFY(edit && edit->isVisible());
        QTRY_COMPARE(page.findChild<QLabel*>(QStringLiteral("emailValue"))->text(), QStringLiteral("ana@exemplo.pt"));
        QTest::mouseClick(edit, Qt::LeftButton);
        for (QLineEdit* field : page.findChildren<QLineEdit*>()) {
            // A hidden field may hold the address. The test fails only if a visible one shows it,
            // and then prints that field's name.
            QVERIFY2(!field->isVisible() || field->text() != QStringLiteral("ana@exemplo.pt"),
                     qPrintable(field->objectName()));
        }
        QVERIFY(page.findChild<QAbstractButton*>(QStringLiteral("changeEmailButton")));
    }

    void firstLaunchRunsOnboardingAfterTheUpdateCheck()
    {
        _backend->on("GET", "/health",
                     FakeBackend::json(200,
                                       R"({"status":"ok","app_version":{"latest_version":"9.0.0",)"
                                       R"("minimum_version":"1.0.0","update_url_windows":"https://quintara.pro/d",)"
                                       R"("update_url_android":null,"force_update":false,"changelog":null}})"));
        QStringList opened;
        QStringList titles; // of the onboarding's first page and of the tour question: not the same welcome twice
        DialogFrame::setAnswerForTests([&opened, &titles](DialogFrame* dialog) -> std::optional<int> {
            opened << dialog->objectName();
            for (const char* name : {"onboardingTitle", "walkthroughPromptTitle"}) {
                if (auto* title = dialog->findChild<QLabel*>(QLatin1String(name))) {
                    titles << title->text();
                }
            }
            if (dialog->objectName() == QLatin1String("onboardingDialog")) {
                return std::nullopt; // gone through below, page by page
            }
            return DialogFrame::Rejected; // "later", and no tour
        });
        RecordingNavigator navigator;
        HomeScreen shell(navigator, AppScreens::application().pages, {true, true});
        shell.resize(1000, 800);
        shell.show();
        QTRY_VERIFY_WITH_TIMEOUT(opened.contains(QStringLiteral("onboardingDialog")), 10000);
        for (int page = 0; page < 3; ++page) {
            auto* next = shell.findChild<QAbstractButton*>(QStringLiteral("onboardingNext"));
            QVERIFY(next);
            next->click();
        }
        QTRY_COMPARE(opened, (QStringList{"updateDialog", "onboardingDialog", "walkthroughPrompt"}));
        QCOMPARE(titles.size(), 2);
        QVERIFY2(titles.first() != titles.last(), qPrintable(titles.join(QLatin1String(" / "))));
        QVERIFY(LocalDatabase::instance().hasSeenOnboarding());
        QTRY_VERIFY(LocalDatabase::instance().hasSeenWalkthrough());
        QTRY_COMPARE(snackText(&shell),
                     QStringLiteral("Podes ver o tutorial quando quiseres em Configurações > Tutorial Guiado"));
    }

    // The arrows turn the tour's pages while its Next button has the focus.
    void tourTurnsPagesWithTheArrowKeys()
    {
        QWidget window;
        window.resize(1000, 800);
        window.show();
        // A widget gets keyboard focus only in an active window; without this, focusWidget() could
        // stay null and there would be nothing to send the keys to.
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        WalkthroughScreen* tour = WalkthroughScreen::openOver(&window, {});
        QTRY_VERIFY(QApplication::focusWidget() && tour->isAncestorOf(QApplication::focusWidget()));
        // The focus widget is read again for each key, since turning a page may move the focus.
        // From page 0 the keys lead to 1, 2 and back to 1.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(tour->currentPage(), 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(tour->currentPage(), 2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QCOMPARE(tour->currentPage(), 1);
    }

    // For a screen reader the tour is a modal dialog over the window, only its
    // page on show is there, and when it ends the focus goes back to the page.
    void tourIsADialogAndGivesTheFocusBackToThePage()
    {
        QWidget window;
        auto* page = new QWidget(&window);
        page->setProperty("pageId", QStringLiteral("settings"));
        auto* first = new QPushButton(QStringLiteral("Sair"), page);
        window.resize(1000, 800);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        WalkthroughScreen* tour = WalkthroughScreen::openOver(page, {});
        QTRY_VERIFY(QApplication::focusWidget() && tour->isAncestorOf(QApplication::focusWidget()));

        QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(&window);
        QCOMPARE(shown->childCount(), 1);
        QAccessibleInterface* dialog = shown->child(0);
        QCOMPARE(dialog->object(), tour);
        QCOMPARE(dialog->role(), QAccessible::Dialog);
        QVERIFY(dialog->state().modal);
        QCOMPARE(dialog->text(QAccessible::Name), AppTranslations::get(QStringLiteral("walkthrough_title")));
        const auto offscreen = [tour] {
            QList<bool> states;
            for (QWidget* each : tour->findChildren<QWidget*>(QStringLiteral("tourPage"))) {
                QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(each);
                states.append(iface->state().offscreen);
                if (iface->state().offscreen && iface->childCount() != 0) {
                    states.append(false); // an off-screen page that still lists its contents
                }
            }
            return states;
        };
        QCOMPARE(offscreen(), (QList<bool>{false, true, true, true}));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(offscreen(), (QList<bool>{true, false, true, true}));

        QTest::mouseClick(tour->findChild<QPushButton*>(QStringLiteral("tourSkip")), Qt::LeftButton);
        QTRY_VERIFY(!tour->isVisible());
        QCOMPARE(QApplication::focusWidget(), first);
        QVERIFY(QAccessible::queryAccessibleInterface(&window)->childCount() >= 1);
        QCOMPARE(QAccessible::queryAccessibleInterface(&window)->child(0)->object(), page);
    }

private:
    // Members are destroyed in reverse order, so keeping the backend first lets it outlive the
    // profile that was given its address.
    std::unique_ptr<FakeBackend> _backend;
    std::unique_ptr<IsolatedProfile> _profile;
};

QTEST_MAIN(TestSettingsScreen)
#include "tst_settings_screen.moc"
