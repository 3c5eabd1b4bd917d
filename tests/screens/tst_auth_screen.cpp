#include "controls/accessibility.h"
#include "controls/dialog_frame.h"
#include "i18n/app_texts.h"
#include "i18n/translations.h"
#include "platform/preferences_store.h"
#include "screens/app_navigator.h"
#include "screens/auth/auth_screen.h"
#include "services/auth_service.h"
#include "services/biometric_service.h"
#include "services/http_client.h"
#include "services/local_database.h"
#include "services/settings.h"
#include "support/fake_backend.h"
#include "support/isolated_profile.h"
#include "support/log_capture.h"
#include "support/scripted_user_verification.h"
#include "theme/tokens.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <QCoroTask>
#include <QCoroTimer>

namespace {

const QByteArray kUser = R"({"id":7,"email":"ana@exemplo.pt","first_name":"Ana","last_name":null})";

// The token is spliced into the JSON unescaped, so it must not contain a quote or a backslash.
QByteArray signedIn(const QByteArray& token = "tok-abc")
{
    return R"({"success":true,"token":")" + token + R"(","user":)" + kUser + "}";
}

// Counts navigation requests instead of acting on them, so a test can tell "not yet" (0) from
// "exactly once" (1).
class RecordingNavigator final : public AppNavigator {
public:
    int shellShown = 0;
    int signInShown = 0;
    void showShell() override { ++shellShown; }
    void showSignIn() override { ++signInShown; }
};

// A dialog on show, found by its object name in the application's windows.
DialogFrame* shownDialog(const QString& name)
{
    // Searches the descendants of each top-level window, so a dialog counts only as a child of
    // one. Hidden dialogs are passed over because a closed one may still exist until its deferred
    // deletion runs. The pointer is borrowed and can dangle once events are processed after the
    // dialog closes.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        for (DialogFrame* dialog : window->findChildren<DialogFrame*>(name)) {
            if (dialog->isVisible()) {
                return dialog;
            }
        }
    }
    return nullptr;
}

// Gives back a pointer that callers use without checking. A missing child, or a null parent such
// as a dialog that is not on show, ends the whole test program through qFatal, so later tests do
// not run either.
template <typename T> T* childOf(QWidget* parent, const QString& name)
{
    T* child = parent ? parent->findChild<T*>(name) : nullptr;
    if (!child) {
        qFatal("no child named %s", qPrintable(name));
    }
    return child;
}

} // namespace

class TestAuthScreen : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function, and again for each data row. The backend has to
    // come first because the profile is built with its address. The language is put back here
    // since some rows switch to English.
    void init()
    {
        AppTranslations::setLanguage(QStringLiteral("pt"));
        _backend = std::make_unique<FakeBackend>();
        _profile = std::make_unique<IsolatedProfile>(_backend->url());
        _verification = std::make_shared<ScriptedUserVerification>();
        UserVerification::setInstance(_verification);
        // Assigning a new value zeroes the counters while keeping the same object, the one each
        // screen is given by reference.
        _navigator = RecordingNavigator{};
    }

    void cleanup()
    {
        _screen.reset();
        // A request a case left under way ends here, not in the next case.
        HttpClient::shared().abortAll();
        QTRY_VERIFY(!HttpClient::shared().hasRequestsUnderWay());
        UserVerification::setInstance(nullptr);
        _profile.reset();
        _backend.reset();
    }

    void validationMessages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("form"); // "login", "register" or "code"
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<QString>("expected");
        const QString fill = "Preenche todos os campos obrigatorios";
        QTest::newRow("login, nothing") << "pt"
                                        << "login"
                                        << ""
                                        << ""
                                        << "" << fill;
        QTest::newRow("login, blank e-mail") << "pt"
                                             << "login"
                                             << "   "
                                             << "segredo1"
                                             << "" << fill;
        QTest::newRow("login, no password") << "pt"
                                            << "login"
                                            << "ana@exemplo.pt"
                                            << ""
                                            << "" << fill;
        QTest::newRow("login, in English") << "en"
                                           << "login"
                                           << ""
                                           << "x"
                                           << ""
                                           << "Please fill all required fields";
        QTest::newRow("register, no e-mail and differing") << "pt"
                                                           << "register"
                                                           << ""
                                                           << "abcdef"
                                                           << "abcdeg" << fill;
        QTest::newRow("register, no password") << "pt"
                                               << "register"
                                               << "ana@exemplo.pt"
                                               << ""
                                               << "" << fill;
        QTest::newRow("register, differing") << "pt"
                                             << "register"
                                             << "ana@exemplo.pt"
                                             << "abcdef"
                                             << "abcdeF"
                                             << "As passwords nao coincidem";
        QTest::newRow("register, short and differing") << "pt"
                                                       << "register"
                                                       << "ana@exemplo.pt"
                                                       << "abc"
                                                       << "abd"
                                                       << "As passwords nao coincidem";
        QTest::newRow("register, five characters") << "pt"
                                                   << "register"
                                                   << "ana@exemplo.pt"
                                                   << "abcde"
                                                   << "abcde"
                                                   << "A password deve ter pelo menos 6 caracteres";
        QTest::newRow("register, in English") << "en"
                                              << "register"
                                              << "ana@exemplo.pt"
                                              << "abcde"
                                              << "abcde"
                                              << "Password must be at least 6 characters";
        QTest::newRow("code, blank e-mail") << "pt"
                                            << "code"
                                            << "  "
                                            << ""
                                            << ""
                                            << "Primeiro insere o teu email";
    }
    void validationMessages()
    {
        QFETCH(QString, language);
        QFETCH(QString, form);
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(QString, confirmation);
        QFETCH(QString, expected);
        AppTranslations::setLanguage(language);
        openScreen();
        if (form == QLatin1String("register")) {
            switchTab(1);
            type("registerEmail", email);
            type("registerPassword", password);
            type("registerConfirmPassword", confirmation);
            click("registerButton");
        } else {
            type("loginEmail", email);
            type("loginPassword", password);
            click(form == QLatin1String("code") ? "magicLinkButton" : "loginButton");
        }
        QCOMPARE(errorText(), expected);
        QVERIFY(!_screen->isLoading());
        // Refused before anything was sent: no request under way, none arrived.
        QVERIFY(!HttpClient::shared().hasRequestsUnderWay());
        QVERIFY(_backend->requests().isEmpty());
    }

    // An empty sign-in or registration form marks the fields it still needs, until they are typed into.
    void emptyFieldsAreMarked()
    {
        openScreen();
        type("loginEmail", QStringLiteral("ana@exemplo.pt"));
        click("loginButton");
        const auto missing = [this](const char* name) {
            return _screen->findChild<QLineEdit*>(QLatin1String(name))->property("missing").toBool();
        };
        QVERIFY(!missing("loginEmail"));
        QVERIFY(missing("loginPassword"));
        QTest::keyClicks(_screen->findChild<QLineEdit*>(QStringLiteral("loginPassword")), QStringLiteral("s"));
        QVERIFY(!missing("loginPassword"));
        switchTab(1);
        click("registerButton");
        QVERIFY(missing("registerEmail"));
        QVERIFY(missing("registerPassword"));
        QVERIFY(missing("registerConfirmPassword"));
    }

    // The mobile number takes digits and blanks only; a number too short or too long is refused
    // before anything is sent.
    void registrationChecksTheMobileNumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<bool>("refused");
        QTest::newRow("letters never enter") << "abc"
                                             << "" << false;
        QTest::newRow("digits and letters") << "91a2b"
                                            << "912" << true;
        QTest::newRow("too short") << "12345"
                                   << "12345" << true;
        QTest::newRow("too long") << "1234567890123456"
                                  << "1234567890123456" << true;
        QTest::newRow("a mobile number") << "912 345 678"
                                         << "912 345 678" << false;
    }
    void registrationChecksTheMobileNumber()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(bool, refused);
        openScreen();
        switchTab(1);
        auto* phone = _screen->findChild<QLineEdit*>(QStringLiteral("registerPhone"));
        QTest::keyClicks(phone, typed);
        QCOMPARE(phone->text(), kept);
        type("registerEmail", QStringLiteral("ana@exemplo.pt"));
        type("registerPassword", QStringLiteral("segredo1"));
        type("registerConfirmPassword", QStringLiteral("segredo1"));
        click("registerButton");
        if (refused) {
            QCOMPARE(errorText(), AppTexts::get("signin_phone_invalid"));
            QVERIFY(!HttpClient::shared().hasRequestsUnderWay());
            QVERIFY(_backend->requests().isEmpty());
        } else {
            QVERIFY(errorText() != AppTexts::get("signin_phone_invalid"));
        }
    }

    // The invitation to switch on the biometric login depends on two things: the device must
    // support it and it must not be on already. Only the two rows that meet both name a button to
    // press.
    void passwordSignIn_data()
    {
        QTest::addColumn<bool>("supported");
        QTest::addColumn<bool>("alreadyEnabled");
        QTest::addColumn<QString>("answer"); // the invitation's button, empty: no invitation expected
        QTest::newRow("no Windows Hello") << false << false << QString();
        QTest::newRow("invitation declined") << true << false << "biometricPromptLater";
        QTest::newRow("invitation accepted") << true << false << "biometricPromptActivate";
        QTest::newRow("already switched on") << true << true << QString();
    }
    void passwordSignIn()
    {
        QFETCH(bool, supported);
        QFETCH(bool, alreadyEnabled);
        QFETCH(QString, answer);
        _verification->canCheck = supported;
        _verification->deviceSupported = supported;
        if (alreadyEnabled) {
            QVERIFY(QCoro::waitFor(
                BiometricService::instance().enable(QStringLiteral("outro@exemplo.pt"), QStringLiteral("old"))));
            // Enabling asks for verification as well and records its reason. Clearing the list
            // leaves only what the sign-in itself asks for.
            _verification->reasons.clear();
        }
        _backend->on("POST", "/api/auth/login", FakeBackend::json(200, signedIn()));
        LogCapture log;
        openScreen();
        // The outer spaces are there to be treated differently: the request checked below carries
        // the e-mail trimmed and the password exactly as typed.
        type("loginEmail", QStringLiteral("  ana@exemplo.pt  "));
        type("loginPassword", QStringLiteral(" pw 1 "));
        // Submits with Return from the password field, so this test covers the keyboard path and
        // leaves the button to others.
        QTest::keyClick(childOf<QLineEdit>(_screen.get(), QStringLiteral("loginPassword")), Qt::Key_Return);

        if (answer.isEmpty()) {
            QTRY_COMPARE(_navigator.shellShown, 1);
            QVERIFY(!shownDialog(QStringLiteral("biometricPromptDialog")));
        } else {
            QTRY_VERIFY(shownDialog(QStringLiteral("biometricPromptDialog")));
            // The shell has to wait for the answer. Opening it at once would replace the screen
            // under the invitation.
            QCOMPARE(_navigator.shellShown, 0);
            clickIn(shownDialog(QStringLiteral("biometricPromptDialog")), answer);
            QTRY_COMPARE(_navigator.shellShown, 1);
        }
        QCOMPARE(_backend->requests().size(), 1);
        QCOMPARE(_backend->requests().first().body, QByteArray(R"({"email":"ana@exemplo.pt","password":" pw 1 "})"));
        QVERIFY(log.contains(QStringLiteral("[AuthScreen] Login success")));
        QCOMPARE(AuthService::instance().getToken(), QStringLiteral("tok-abc"));

        const bool activated = answer == QLatin1String("biometricPromptActivate");
        // On after the sign-in in two rows: the accepted invitation, and the one where it was on
        // before. Declining leaves it off.
        QCOMPARE(BiometricService::instance().isEnabled(), activated || alreadyEnabled);
        QCOMPARE(_verification->reasons,
                 activated ? QStringList{"Confirma a tua identidade para activar o login biométrico"} : QStringList{});
        if (activated) {
            QCOMPARE(BiometricService::instance().getSavedEmail(), QStringLiteral("ana@exemplo.pt"));
            QCOMPARE(BiometricService::instance().getSavedToken(), QStringLiteral("tok-abc"));
        } else if (alreadyEnabled) {
            QCOMPARE(BiometricService::instance().getSavedEmail(), QStringLiteral("outro@exemplo.pt"));
            QCOMPARE(BiometricService::instance().getSavedToken(), QStringLiteral("old"));
        }
        // Neither the token nor the password may reach the log. The search text "pw 1" has no
        // outer spaces, so it catches a trimmed copy of the password too.
        for (const QString& text : log.lines()) {
            QVERIFY2(!text.contains(QLatin1String("tok-abc")) && !text.contains(QLatin1String("pw 1")),
                     qPrintable(text));
        }
    }

    void signInFailureIsShownUntilTheTabChanges_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        QTest::newRow("server detail") << 401 << QByteArray(R"({"detail":"Email ou password incorretos"})")
                                       << "Email ou password incorretos";
        QTest::newRow("other detail") << 403 << QByteArray(R"({"detail":"Conta bloqueada"})") << "Conta bloqueada";
        QTest::newRow("not JSON") << 502 << QByteArray("<html>") << "Erro de ligação: ";
    }
    void signInFailureIsShownUntilTheTabChanges()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        _backend->on("POST", "/api/auth/login", FakeBackend::Reply{status, body, "application/json"});
        openScreen();
        QStringList alerts; // what a screen reader is told at once
        Accessibility::setObserverForTests([&alerts](QAccessibleEvent* event) {
            if (event->type() == QAccessible::Alert && event->accessibleInterface()) {
                alerts << event->accessibleInterface()->text(QAccessible::Name);
            }
        });
        type("loginEmail", QStringLiteral("ana@exemplo.pt"));
        type("loginPassword", QStringLiteral("errada"));
        click("loginButton");
        QTRY_VERIFY(!_screen->isLoading());
        Accessibility::setObserverForTests({});
        QVERIFY2(errorText().startsWith(expected), qPrintable(errorText()));
        QCOMPARE(alerts, QStringList{errorText()});
        if (!expected.endsWith(QLatin1Char(' '))) {
            QCOMPARE(errorText(), expected);
        }
        QCOMPARE(_navigator.shellShown, 0);
        QVERIFY(childOf<QPushButton>(_screen.get(), QStringLiteral("loginButton"))->isEnabled());

        switchTab(1);
        QVERIFY(!_screen->errorMessage());
        QVERIFY(!childOf<QWidget>(_screen.get(), QStringLiteral("authError"))->isVisible());
    }

    // While a request runs, the buttons that could start another are disabled, but the fields, the
    // tabs and the password toggle stay usable. The reply is a refusal, so the screen remains and
    // the buttons can be checked again afterwards.
    void loadingDisablesOnlyTheRequestButtons()
    {
        // Without this the biometric button would stay hidden, and its state during loading could
        // not be seen on a visible button.
        setBiometricOn();
        FakeBackend::Reply slow = FakeBackend::json(401, R"({"detail":"Email ou password incorretos"})");
        // Holds the reply back for 600 ms so that the checks between the click and the wait all
        // run while the request is still open.
        slow.delayMs = 600;
        _backend->on("POST", "/api/auth/login", slow);
        openScreen();
        QTRY_VERIFY(button("biometricButton")->isVisible());
        type("loginEmail", QStringLiteral("ana@exemplo.pt"));
        type("loginPassword", QStringLiteral("segredo"));
        click("loginButton");

        QVERIFY(_screen->isLoading());
        for (const char* name : {"loginButton", "magicLinkButton", "biometricButton", "registerButton"}) {
            QVERIFY2(!button(name)->isEnabled(), name);
        }
        // The label disappears during loading and has to be restored, which the last line of this
        // test confirms.
        QVERIFY(button("loginButton")->text().isEmpty());
        for (const char* name : {"loginEmail", "loginPassword", "registerPassword"}) {
            QVERIFY2(childOf<QLineEdit>(_screen.get(), QLatin1String(name))->isEnabled(), name);
        }
        QVERIFY(childOf<QTabBar>(_screen.get(), QStringLiteral("authTabs"))->isEnabled());
        auto* eye = childOf<QAction>(_screen.get(), QStringLiteral("loginPasswordToggle"));
        eye->trigger();
        QCOMPARE(childOf<QLineEdit>(_screen.get(), QStringLiteral("loginPassword"))->echoMode(), QLineEdit::Normal);
        // Enter while a request is under way starts nothing more.
        QTest::keyClick(childOf<QLineEdit>(_screen.get(), QStringLiteral("loginPassword")), Qt::Key_Return);

        QTRY_VERIFY(!_screen->isLoading());
        // One request after both the click and the Return key shows that the second attempt was
        // dropped, not queued.
        QCOMPARE(_backend->requests().size(), 1);
        for (const char* name : {"loginButton", "magicLinkButton", "biometricButton", "registerButton"}) {
            QVERIFY2(button(name)->isEnabled(), name);
        }
        QCOMPARE(button("loginButton")->text(), QStringLiteral("Entrar"));
    }

    // The single toggle on the registration form governs both of its password fields, so they
    // cannot show different states. The login field keeps its own.
    void passwordToggles()
    {
        openScreen();
        auto* password = childOf<QLineEdit>(_screen.get(), QStringLiteral("registerPassword"));
        auto* confirmation = childOf<QLineEdit>(_screen.get(), QStringLiteral("registerConfirmPassword"));
        auto* login = childOf<QLineEdit>(_screen.get(), QStringLiteral("loginPassword"));
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        QCOMPARE(confirmation->echoMode(), QLineEdit::Password);
        childOf<QAction>(_screen.get(), QStringLiteral("registerPasswordToggle"))->trigger();
        QCOMPARE(password->echoMode(), QLineEdit::Normal);
        QCOMPARE(confirmation->echoMode(), QLineEdit::Normal);
        QCOMPARE(login->echoMode(), QLineEdit::Password);
        childOf<QAction>(_screen.get(), QStringLiteral("registerPasswordToggle"))->trigger();
        QCOMPARE(confirmation->echoMode(), QLineEdit::Password);
    }

    // Follows a registration from the typed fields to the JSON body. Text fields are trimmed, a
    // name left blank is sent as null, and the passwords keep their inner space. The country entry
    // contributes only its dialling code, so "ES +34" becomes "+34".
    void registration()
    {
        _backend->on("POST", "/api/auth/register", FakeBackend::json(200, signedIn()));
        LogCapture log;
        openScreen();
        switchTab(1);
        // Spaces alone must count as no first name: the body below has null here, not an empty
        // string.
        type("registerFirstName", QStringLiteral("   "));
        type("registerLastName", QStringLiteral(" Silva "));
        type("registerEmail", QStringLiteral(" ana@exemplo.pt "));
        auto* country = childOf<QComboBox>(_screen.get(), QStringLiteral("registerCountry"));
        QCOMPARE(country->currentText(), QStringLiteral("PT +351"));
        QCOMPARE(country->count(), 8);
        country->setCurrentIndex(country->findText(QStringLiteral("ES +34")));
        // Only the outer spaces go; "912 345 678" keeps the inner ones.
        type("registerPhone", QStringLiteral(" 912 345 678 "));
        type("registerPassword", QStringLiteral("abc de"));
        type("registerConfirmPassword", QStringLiteral("abc de"));
        // The keypad Enter key, where the login test uses Return; both have to submit.
        QTest::keyClick(childOf<QLineEdit>(_screen.get(), QStringLiteral("registerConfirmPassword")), Qt::Key_Enter);

        // No support flag is set in this test, so the invitation relies on the scripted verifier
        // reporting support by default.
        QTRY_VERIFY(shownDialog(QStringLiteral("biometricPromptDialog")));
        QCOMPARE(_backend->requests().size(), 1);
        QCOMPARE(_backend->requests().first().body,
                 QByteArray(R"({"email":"ana@exemplo.pt","password":"abc de","first_name":null,)"
                            R"("last_name":"Silva","phone":"912 345 678","country_code":"+34"})"));
        QVERIFY(log.contains(QStringLiteral("[AuthScreen] Register success")));
        QCOMPARE(_navigator.shellShown, 0);
        clickIn(shownDialog(QStringLiteral("biometricPromptDialog")), QStringLiteral("biometricPromptLater"));
        QTRY_COMPARE(_navigator.shellShown, 1);
        QVERIFY(!BiometricService::instance().isEnabled());
    }

    // A refused registration shows the server's text and goes no further: no invitation and no
    // navigation, as nobody is signed in.
    void registrationRefused()
    {
        _backend->on("POST", "/api/auth/register", FakeBackend::json(409, R"({"detail":"Email já registado"})"));
        openScreen();
        switchTab(1);
        type("registerEmail", QStringLiteral("ana@exemplo.pt"));
        type("registerPassword", QStringLiteral("abcdef"));
        type("registerConfirmPassword", QStringLiteral("abcdef"));
        click("registerButton");
        QTRY_VERIFY(!_screen->isLoading());
        QCOMPARE(errorText(), QStringLiteral("Email já registado"));
        QCOMPARE(_navigator.shellShown, 0);
        QVERIFY(!shownDialog(QStringLiteral("biometricPromptDialog")));
    }

    void codeFlow_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("digits") << "123456";
        QTest::newRow("any characters") << "ab 1-Z";
    }
    void codeFlow()
    {
        QFETCH(QString, code);
        _backend->on("POST", "/api/auth/magic-link",
                     FakeBackend::json(200, R"({"success":true,"message":"Enviado","request_id":"r1"})"));
        _backend->on("POST", "/api/auth/verify-code", FakeBackend::json(400, R"({"detail":"Código expirado"})"));
        openScreen();
        type("loginEmail", QStringLiteral("  ana@exemplo.pt "));
        click("magicLinkButton");

        QTRY_VERIFY(shownDialog(QStringLiteral("codeDialog")));
        DialogFrame* dialog = shownDialog(QStringLiteral("codeDialog"));
        QCOMPARE(_backend->requests().first().body,
                 QByteArray(R"({"email":"ana@exemplo.pt","lang":"pt","platform":"desktop"})"));
        QVERIFY(_screen->isLoading());
        QVERIFY(!button("loginButton")->isEnabled());
        auto* field = childOf<QLineEdit>(dialog, QStringLiteral("codeField"));
        auto* confirm = childOf<QPushButton>(dialog, QStringLiteral("codeConfirm"));
        auto* error = childOf<QLabel>(dialog, QStringLiteral("codeError"));

        QTest::keyClicks(field, code.left(5));
        QVERIFY(!confirm->isEnabled());
        QVERIFY(!HttpClient::shared().hasRequestsUnderWay()); // the code request was answered; nothing else sent
        QCOMPARE(_backend->requests().size(), 1);

        QTest::keyClicks(field, code.mid(5));
        QTRY_VERIFY(error->isVisible());
        QCOMPARE(error->text(), QStringLiteral("Código expirado"));
        QCOMPARE(_backend->requests().size(), 2);
        QCOMPARE(_backend->requests().at(1).body,
                 QByteArray(R"({"email":"ana@exemplo.pt","code":")" + code.toUtf8() + R"("})"));
        QVERIFY(dialog->isVisible());

        QTest::keyClick(field, Qt::Key_Backspace);
        QVERIFY(!error->isVisible());
        QVERIFY(!confirm->isEnabled());

        // The confirmation's hold, released by hand.
        QList<std::chrono::milliseconds> holds;
        QTimer release;
        release.setSingleShot(true);
        release.start(std::chrono::hours(1));
        AuthScreen::setWaitForTests([&](std::chrono::milliseconds hold) -> QCoro::Task<> {
            holds << hold;
            co_await release;
        });
        const auto restore = qScopeGuard([] { AuthScreen::setWaitForTests({}); });
        _backend->on("POST", "/api/auth/verify-code", FakeBackend::json(200, signedIn()));
        QTest::keyClicks(field, code.right(1));
        QTRY_VERIFY(shownDialog(QStringLiteral("loginConfirmedDialog")));
        QVERIFY(!shownDialog(QStringLiteral("codeDialog")));
        DialogFrame* confirmed = shownDialog(QStringLiteral("loginConfirmedDialog"));
        QVERIFY(childOf<QLabel>(confirmed, QStringLiteral("confirmedTitle"))->text() == "Login Confirmado!");
        // It stays for its whole hold, and the shell opens only after it.
        QCOMPARE(holds, QList<std::chrono::milliseconds>{AuthScreen::kConfirmationTime});
        QVERIFY(AuthScreen::kConfirmationTime >= std::chrono::milliseconds(1300));
        QCoreApplication::processEvents();
        QCOMPARE(_navigator.shellShown, 0);
        QVERIFY(shownDialog(QStringLiteral("loginConfirmedDialog")));
        release.start(0);
        QTRY_COMPARE(_navigator.shellShown, 1);
        QVERIFY(!shownDialog(QStringLiteral("loginConfirmedDialog")));
        QVERIFY(!_screen->isLoading());
        QCOMPARE(AuthService::instance().getToken(), QStringLiteral("tok-abc"));
        // Never offered on this way in, although Windows Hello is there.
        QVERIFY(_verification->reasons.isEmpty());
        QVERIFY(!BiometricService::instance().isEnabled());
    }

    // A code sign-in that took over an account registered by someone else:
    // the owner is asked for a password of her own before the shell, and may
    // put it off.
    void takenOverAccountAsksForAPassword_data()
    {
        QTest::addColumn<bool>("choose");
        QTest::newRow("password chosen") << true;
        QTest::newRow("not now") << false;
    }
    void takenOverAccountAsksForAPassword()
    {
        QFETCH(bool, choose);
        _backend->on("POST", "/api/auth/magic-link",
                     FakeBackend::json(200, R"({"success":true,"message":"Enviado","request_id":"r1"})"));
        _backend->on("POST", "/api/auth/verify-code",
                     FakeBackend::json(200, R"({"success":true,"token":"tok-abc","password_discarded":true,"user":)" +
                                                kUser + "}"));
        _backend->on("POST", "/api/auth/password",
                     FakeBackend::json(200, R"({"success":true,"message":"Password alterada.","user":)" + kUser + "}"));
        openScreen();
        type("loginEmail", QStringLiteral("ana@exemplo.pt"));
        click("magicLinkButton");
        QTRY_VERIFY(shownDialog(QStringLiteral("codeDialog")));
        QTest::keyClicks(childOf<QLineEdit>(shownDialog(QStringLiteral("codeDialog")), QStringLiteral("codeField")),
                         QStringLiteral("123456"));

        QTRY_VERIFY_WITH_TIMEOUT(shownDialog(QStringLiteral("passwordChangeDialog")), 5000);
        DialogFrame* dialog = shownDialog(QStringLiteral("passwordChangeDialog"));
        QVERIFY(childOf<QLabel>(dialog, QStringLiteral("passwordIntro"))
                    ->text()
                    .contains(QStringLiteral("deixou de valer")));
        QVERIFY(!dialog->findChild<QLineEdit*>(QStringLiteral("currentPassword")));
        QCOMPARE(childOf<QPushButton>(dialog, QStringLiteral("accountDialogCancel"))->text(),
                 QStringLiteral("Agora não"));
        QCOMPARE(_navigator.shellShown, 0);
        if (choose) {
            QTest::keyClicks(childOf<QLineEdit>(dialog, QStringLiteral("newPassword")),
                             QStringLiteral("her own horse"));
            QTest::keyClicks(childOf<QLineEdit>(dialog, QStringLiteral("confirmNewPassword")),
                             QStringLiteral("her own horse"));
            clickIn(dialog, QStringLiteral("passwordSave"));
        } else {
            clickIn(dialog, QStringLiteral("accountDialogCancel"));
        }
        QTRY_COMPARE(_navigator.shellShown, 1);
        const auto& requests = _backend->requests();
        QCOMPARE(requests.size(), choose ? 3 : 2);
        if (choose) {
            QCOMPARE(requests.last().target, QByteArray("/api/auth/password"));
            QCOMPARE(requests.last().body, QByteArray(R"({"current_password":null,"new_password":"her own horse"})"));
            QCOMPARE(requests.last().header("Authorization"), QByteArray("Bearer tok-abc"));
        }
    }

    // Covers the ways out of the code dialog. Escape and a click beside the card leave it open,
    // the confirm button sends the same code again, and cancel closes it and ends loading.
    void codeDialogButtons()
    {
        _backend->on("POST", "/api/auth/magic-link", FakeBackend::json(200, R"({"success":true,"request_id":"r1"})"));
        // A refusal without a detail text, so the dialog has to supply its own message.
        _backend->on("POST", "/api/auth/verify-code", FakeBackend::json(400, "{}"));
        openScreen();
        type("loginEmail", QStringLiteral("ana@exemplo.pt"));
        click("magicLinkButton");
        QTRY_VERIFY(shownDialog(QStringLiteral("codeDialog")));
        DialogFrame* dialog = shownDialog(QStringLiteral("codeDialog"));
        auto* field = childOf<QLineEdit>(dialog, QStringLiteral("codeField"));
        QTest::keyClicks(field, QStringLiteral("654321"));
        auto* error = childOf<QLabel>(dialog, QStringLiteral("codeError"));
        QTRY_VERIFY(error->isVisible());
        QCOMPARE(error->text(), QStringLiteral("Código inválido"));

        clickIn(dialog, QStringLiteral("codeConfirm"));
        // The third request is the confirm click; the first asked for the code and the second was
        // sent when the sixth digit was typed.
        QTRY_COMPARE(_backend->requests().size(), 3);
        QCOMPARE(_backend->requests().at(2).body, QByteArray(R"({"email":"ana@exemplo.pt","code":"654321"})"));

        QTest::keyClick(dialog, Qt::Key_Escape);
        QVERIFY(dialog->isVisible());
        QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(2, 2)); // beside the card
        QVERIFY(dialog->isVisible());
        QVERIFY(_screen->isLoading());

        clickIn(dialog, QStringLiteral("codeCancel"));
        QTRY_VERIFY(!shownDialog(QStringLiteral("codeDialog")));
        // Cancel has to release the screen, which was loading for as long as the dialog was open;
        // otherwise its buttons would stay disabled.
        QVERIFY(!_screen->isLoading());
        QVERIFY(button("magicLinkButton")->isEnabled());
        QCOMPARE(_navigator.shellShown, 0);
    }

    // The dialog needs a request id. Without one even a successful reply ends on the login form,
    // with the server's message in the error box, and a refusal without any text gets a fallback
    // message.
    void codeRequestWithoutDialog_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        QTest::newRow("success without request id")
            << 200 << QByteArray(R"({"success":true,"message":"Enviado"})") << "Enviado";
        QTest::newRow("refused") << 429 << QByteArray(R"({"detail":"Demasiados pedidos"})") << "Demasiados pedidos";
        QTest::newRow("refused without text") << 500 << QByteArray("{}") << "Erro ao enviar email";
    }
    void codeRequestWithoutDialog()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        _backend->on("POST", "/api/auth/magic-link", FakeBackend::json(status, body));
        openScreen();
        type("loginEmail", QStringLiteral("ana@exemplo.pt"));
        click("magicLinkButton");
        QTRY_VERIFY(!_screen->isLoading());
        QCOMPARE(errorText(), expected);
        QVERIFY(!shownDialog(QStringLiteral("codeDialog")));
    }

    void biometricButtonShownOnlyWhenSupportedAndOn_data()
    {
        QTest::addColumn<bool>("supported");
        QTest::addColumn<bool>("failing");
        QTest::addColumn<bool>("switchedOn");
        QTest::addColumn<bool>("shown");
        QTest::newRow("supported and on") << true << false << true << true;
        QTest::newRow("supported, never switched on") << true << false << false << false;
        QTest::newRow("on, not supported") << false << false << true << false;
        QTest::newRow("on, verifier failing") << true << true << true << false;
    }
    void biometricButtonShownOnlyWhenSupportedAndOn()
    {
        QFETCH(bool, supported);
        QFETCH(bool, failing);
        QFETCH(bool, switchedOn);
        QFETCH(bool, shown);
        if (switchedOn) {
            setBiometricOn();
        }
        _verification->canCheck = supported;
        _verification->deviceSupported = supported;
        _verification->fails = failing;
        openScreen();
        QTRY_VERIFY(_screen->biometricStateKnown());
        QCOMPARE(button("biometricButton")->isVisible(), shown);
    }

    void biometricSignIn_data()
    {
        QTest::addColumn<bool>("verifies");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("error"); // empty: signed in
        QTest::newRow("token accepted") << true << 200 << QByteArray(R"({"success":true})") << QString();
        QTest::newRow("token refused") << true << 401 << QByteArray(R"({"detail":"Token inválido"})")
                                       << "Sessão expirada. Entra com o teu email e password";
        QTest::newRow("token no longer valid")
            << true << 200 << QByteArray(R"({"success":false})") << "Sessão expirada. Entra com o teu email e password";
        QTest::newRow("verification cancelled")
            << false << 200 << QByteArray(R"({"success":true})") << "Autenticação cancelada";
    }
    void biometricSignIn()
    {
        QFETCH(bool, verifies);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, error);
        setBiometricOn();
        _verification->verifies = verifies;
        _backend->on("GET", "/api/auth/verify", FakeBackend::json(status, body));
        LogCapture log;
        openScreen();
        QTRY_VERIFY(button("biometricButton")->isVisible());
        click("biometricButton");
        QTRY_VERIFY(!_screen->isLoading());

        QCOMPARE(_verification->reasons, QStringList{"Autentica-te para aceder à app"});
        if (error.isEmpty()) {
            QCOMPARE(_navigator.shellShown, 1);
            QCOMPARE(_backend->requests().size(), 1);
            QCOMPARE(_backend->requests().first().header("Authorization"), QByteArray("Bearer kept-tok"));
            QCOMPARE(AuthService::instance().getToken(), QStringLiteral("kept-tok"));
            QCOMPARE(LocalDatabase::instance().getSetting(Settings::kUserEmail), QStringLiteral("kept@exemplo.pt"));
            QVERIFY(log.contains(QStringLiteral("[AuthScreen] Biometric login success")));
            QVERIFY(!_screen->errorMessage());
        } else {
            QCOMPARE(_navigator.shellShown, 0);
            QCOMPARE(errorText(), error);
            QVERIFY(!AuthService::instance().getToken());
            QCOMPARE(_backend->requests().size(), verifies ? 1 : 0);
            QVERIFY(button("biometricButton")->isEnabled());
        }
    }

    // The column sits in the middle of the page when the page is taller than it, and opens on the e-mail field.
    void columnIsCentredAndStartsOnTheEmail()
    {
        openScreen();
        // Keyboard focus exists only in an active window, so focusWidget would return null without
        // this and the wait below.
        QApplication::setActiveWindow(_screen.get());
        QVERIFY(QTest::qWaitForWindowActive(_screen.get()));
        QTRY_COMPARE(QApplication::focusWidget(), childOf<QWidget>(_screen.get(), QStringLiteral("loginEmail")));
        auto* column = childOf<QWidget>(_screen.get(), QStringLiteral("authColumn"));
        // Converts the column's position to the screen's coordinates; its own would be relative to
        // its parent and not comparable with the page centre.
        const QRect placed(column->mapTo(_screen.get(), QPoint(0, 0)), column->size());
        // Guards the next check. With the page at 800 the column must be under 700, as one that
        // fills the page would be centred whatever the layout did.
        QVERIFY2(placed.height() < _screen->height() - 100, "the page is tall enough to centre the column");
        QVERIFY2(std::abs(placed.center().y() - _screen->rect().center().y()) <= Space::kXXXL,
                 qPrintable(QStringLiteral("column centre %1, page centre %2")
                                .arg(placed.center().y())
                                .arg(_screen->rect().center().y())));
        // One pixel is allowed because integer centres round when the widths differ in parity.
        QVERIFY(std::abs(placed.center().x() - _screen->rect().center().x()) <= 1);
    }

    // Walks both forms with the Tab key and expects the order in which the fields are laid out,
    // ending on the tab bar. The password toggles are not in the lists, so they must not take
    // focus. The starting field is left out as well, because only the stops after it are recorded.
    void tabOrderFollowsTheLayout()
    {
        // The biometric button is a stop only while visible, so it is switched on and waited for
        // before the walk.
        setBiometricOn();
        openScreen();
        QTRY_VERIFY(button("biometricButton")->isVisible());
        QApplication::setActiveWindow(_screen.get());
        QVERIFY(QTest::qWaitForWindowActive(_screen.get()));
        QCOMPARE(focusWalk("loginEmail", 5),
                 (QStringList{"loginPassword", "loginButton", "magicLinkButton", "biometricButton", "authTabs"}));
        switchTab(1);
        QCOMPARE(focusWalk("registerFirstName", 8),
                 (QStringList{"registerLastName", "registerEmail", "registerCountry", "registerPhone",
                              "registerPassword", "registerConfirmPassword", "registerButton", "authTabs"}));
    }

private:
    // Creates and shows the screen. Language, backend replies and verifier have to be set before
    // the call, as the screen starts using them when it opens. The check inside returns only from
    // this helper: on failure the row is marked failed, but the calling test carries on.
    void openScreen()
    {
        _screen = std::make_unique<AuthScreen>(_navigator);
        // A fixed size keeps the layout checks repeatable; the centring test counts on the 800
        // pixels of height.
        _screen->resize(480, 800);
        _screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(_screen.get()));
    }

    void setBiometricOn()
    {
        QVERIFY(QCoro::waitFor(
            BiometricService::instance().enable(QStringLiteral("kept@exemplo.pt"), QStringLiteral("kept-tok"))));
        _verification->reasons.clear();
    }

    QPushButton* button(const char* name) { return childOf<QPushButton>(_screen.get(), QLatin1String(name)); }

    // Sends one key event per character, so the field reacts as it does to a user. Existing text
    // is not cleared, and an empty string sends nothing.
    void type(const char* name, const QString& text)
    {
        QTest::keyClicks(childOf<QLineEdit>(_screen.get(), QLatin1String(name)), text);
    }

    void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }

    static void clickIn(QWidget* dialog, const QString& name)
    {
        QTest::mouseClick(childOf<QPushButton>(dialog, name), Qt::LeftButton);
    }

    void switchTab(int index)
    {
        auto* tabs = childOf<QTabBar>(_screen.get(), QStringLiteral("authTabs"));
        // Clicks the middle of the tab rather than setting the index, so the same path runs as for
        // a user.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
        QCOMPARE(tabs->currentIndex(), index);
    }

    QString errorText()
    {
        auto* box = childOf<QWidget>(_screen.get(), QStringLiteral("authError"));
        // The label may still hold an old text while the box is hidden. The placeholder makes a
        // comparison fail clearly instead of matching a message nobody can see.
        if (!box->isVisible()) {
            return QStringLiteral("<no error box>");
        }
        return childOf<QLabel>(_screen.get(), QStringLiteral("authErrorText"))->text();
    }

    // The object names focus passes through when Tab is pressed `steps` times from `start`.
    QStringList focusWalk(const char* start, int steps)
    {
        childOf<QWidget>(_screen.get(), QLatin1String(start))->setFocus(Qt::TabFocusReason);
        QStringList names;
        for (int i = 0; i < steps; ++i) {
            // Each press goes to the widget that has focus at that moment, so the walk follows the
            // real chain, including any unexpected stop.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focused = QApplication::focusWidget();
            // A widget without an object name is listed by its class, so a failed comparison still
            // shows where the focus went.
            names << (focused->objectName().isEmpty() ? QString::fromLatin1(focused->metaObject()->className())
                                                      : focused->objectName());
        }
        return names;
    }

    std::unique_ptr<FakeBackend> _backend;
    std::unique_ptr<IsolatedProfile> _profile;
    // Shared with UserVerification, and kept here so that a test can change the answers and read
    // the reasons while the screen is using it.
    std::shared_ptr<ScriptedUserVerification> _verification;
    RecordingNavigator _navigator;
    // Declared last so that it is destroyed first: it refers to the navigator above it.
    std::unique_ptr<AuthScreen> _screen;
};

QTEST_MAIN(TestAuthScreen)
#include "tst_auth_screen.moc"
