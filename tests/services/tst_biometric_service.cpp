/*
 * Checks the biometric login service against a scripted verifier in place of the platform's own.
 * Before each test and each data row, init makes a new profile and verifier, and the service
 * reaches the verifier through the shared UserVerification instance. A test scripts the answers,
 * runs a coroutine of the service to its end with QCoro::waitFor, then examines the result, the
 * reasons handed to the verifier and the stored preferences. An answer has to be scripted before
 * the call it is meant to influence.
 */
#include "platform/preferences_store.h"
#include "services/biometric_service.h"
#include "support/isolated_profile.h"
#include "support/log_capture.h"
#include "support/scripted_user_verification.h"

#include <QFile>
#include <QTest>

#include <QCoroTask>

class TestBiometricService : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        _profile = std::make_unique<IsolatedProfile>();
        _verifier = std::make_shared<ScriptedUserVerification>();
        UserVerification::setInstance(_verifier);
    }
    void cleanup()
    {
        // The instance is global, so it is taken out here; otherwise the scripted answers of one
        // test would stay installed after it.
        UserVerification::setInstance(nullptr);
        _profile.reset();
    }

    void supportFollowsTheService_data()
    {
        // Either capability alone is enough for support, but a failing service outweighs both: the
        // last row has both flags true and still expects false.
        QTest::addColumn<bool>("canCheck");
        QTest::addColumn<bool>("deviceSupported");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<bool>("supported");
        QTest::newRow("biometrics") << true << false << false << true;
        QTest::newRow("pin only") << false << true << false << true;
        QTest::newRow("nothing") << false << false << false << false;
        QTest::newRow("service failure") << true << true << true << false;
    }
    void supportFollowsTheService()
    {
        QFETCH(bool, canCheck);
        QFETCH(bool, deviceSupported);
        QFETCH(bool, fails);
        QFETCH(bool, supported);
        _verifier->canCheck = canCheck;
        _verifier->deviceSupported = deviceSupported;
        _verifier->fails = fails;
        QCOMPARE(QCoro::waitFor(BiometricService::instance().isSupported()), supported);
    }

    void thisPlatformHasNoVerifier()
    {
        // Replaces the verifier that init installed with none. Support and the list of biometrics
        // then come back negative and empty, while the display name is still given.
        UserVerification::setInstance(nullptr);
        QVERIFY(!QCoro::waitFor(BiometricService::instance().isSupported()));
        QVERIFY(QCoro::waitFor(BiometricService::instance().getAvailableBiometrics()).isEmpty());
        QCOMPARE(QCoro::waitFor(BiometricService::instance().getBiometricName()), QStringLiteral("Windows Hello"));
    }

    void enableStoresTheTokenProtected()
    {
        QVERIFY(QCoro::waitFor(
            BiometricService::instance().enable(QStringLiteral("ana@exemplo.pt"), QStringLiteral("tok-bio"))));
        // Comparing the whole list also proves that enabling asks for verification exactly once.
        QCOMPARE(_verifier->reasons, QStringList{"Confirma a tua identidade para activar o login biométrico"});
        QVERIFY(BiometricService::instance().isEnabled());
        QCOMPARE(BiometricService::instance().getSavedEmail(), QStringLiteral("ana@exemplo.pt"));
        QCOMPARE(BiometricService::instance().getSavedToken(), QStringLiteral("tok-bio"));
        // Reads the preferences file itself, because getSavedToken returns the readable token and
        // could not show whether it was written in plain text.
        QFile file(_profile->appDataDir() + QStringLiteral("/preferences.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().contains("tok-bio"));
    }

    void cancelledVerificationStoresNothing()
    {
        _verifier->verifies = false;
        QVERIFY(!QCoro::waitFor(BiometricService::instance().enable(QStringLiteral("a@b.pt"), QStringLiteral("t"))));
        QVERIFY(!BiometricService::instance().isEnabled());
        // Looks at the raw entry as well as isEnabled, since a token could be left behind even
        // with the feature switched off.
        QVERIFY(!PreferencesStore::instance().contains(QStringLiteral("biometric_token")));
    }

    void loginReasons_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("verifies");
        QTest::addColumn<bool>("withToken");
        QTest::addColumn<QString>("error"); // empty: success
        QTest::newRow("switched off") << false << true << true << "Biometria não activada";
        QTest::newRow("cancelled") << true << false << true << "Autenticação cancelada";
        QTest::newRow("no token") << true << true << false << "Credenciais não encontradas";
        QTest::newRow("success") << true << true << true << "";
    }
    void loginReasons()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, verifies);
        QFETCH(bool, withToken);
        QFETCH(QString, error);
        // Each row starts from a complete, successful enable and then spoils one condition, so the
        // expected error has a single cause. In "no token", for example, the flag stays true and
        // verification passes, but the token entry is removed.
        QVERIFY(QCoro::waitFor(BiometricService::instance().enable(QStringLiteral("a@b.pt"), QStringLiteral("tok"))));
        PreferencesStore& preferences = PreferencesStore::instance();
        preferences.setBool(QStringLiteral("biometric_enabled"), enabled);
        if (!withToken) {
            preferences.remove(QStringLiteral("biometric_token"));
        }
        // Set only after enable, which asks the verifier too: with a refusal scripted earlier, the
        // "cancelled" row would already stop at the setup above.
        _verifier->verifies = verifies;
        const BiometricLoginResult result = QCoro::waitFor(BiometricService::instance().login());
        QCOMPARE(result.success, error.isEmpty());
        QCOMPARE(result.error.value_or(QString()), error);
        // An absent token and an absent error both become an empty string here, so one comparison
        // serves the failing and the successful rows.
        QCOMPARE(result.token.value_or(QString()), error.isEmpty() ? QStringLiteral("tok") : QString());
        // The reason is compared only where login is expected to get as far as the verifier; with
        // the feature switched off it is not examined.
        if (enabled) {
            QCOMPARE(_verifier->reasons.last(), QStringLiteral("Autentica-te para aceder à app"));
        }
    }

    void verifierFailureIsLogged()
    {
        _verifier->fails = true;
        LogCapture log;
        QVERIFY(!QCoro::waitFor(BiometricService::instance().authenticate()));
        // The failure must reach the caller as a plain false and leave exactly one log line, with
        // nothing else logged during the call.
        QCOMPARE(log.lines(), QStringList{"[Biometric] Error: NotAvailable: the verifier is not ready"});
    }

    void disableForgetsEverything()
    {
        QVERIFY(QCoro::waitFor(BiometricService::instance().enable(QStringLiteral("a@b.pt"), QStringLiteral("tok"))));
        BiometricService::instance().disable();
        QVERIFY(!BiometricService::instance().isEnabled());
        // Email and token must hold no value at all, which is different from holding an empty
        // string.
        QVERIFY(!BiometricService::instance().getSavedEmail());
        QVERIFY(!BiometricService::instance().getSavedToken());
        QCOMPARE(PreferencesStore::instance().getBool(QStringLiteral("biometric_enabled")), false);
    }

private:
    std::unique_ptr<IsolatedProfile> _profile;
    // Shared with UserVerification; the test keeps its own pointer to change the answers and read
    // the reasons while the service uses the same object.
    std::shared_ptr<ScriptedUserVerification> _verifier;
};

QTEST_GUILESS_MAIN(TestBiometricService)
#include "tst_biometric_service.moc"
