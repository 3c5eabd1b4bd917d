#include "platform/keyring_qtkeychain.h"

#include <QTest>
#include <QTimer>

// The system keyring through QtKeychain. The test machine has no keyring
// service, so every request ends without a key; what matters is how the
// interface thread waits for it.
class TestKeyring : public QObject {
    Q_OBJECT

private slots:
    // Waiting for the keyring must not run the caller's event loop: a timer or
    // a coroutine of the interface thread would otherwise run in the middle.
    void waitingRunsNothingElseOfTheCallingThread()
    {
        QtKeychainKeyring keyring(QStringLiteral("Quintara Pro tests"), QStringLiteral("master-key"));
        bool otherWorkRan = false;
        QTimer::singleShot(0, this, [&] { otherWorkRan = true; });
        QByteArray key;
        const auto lookup = keyring.read(key);
        QVERIFY(lookup != SodiumDataProtection::Keyring::Lookup::Found);
        QVERIFY(key.isEmpty());
        QVERIFY(keyring.read(key) == lookup);
        QVERIFY(!keyring.write(QByteArray(SodiumDataProtection::kKeySize, 'k')));
        QVERIFY(!otherWorkRan);
        QTRY_VERIFY(otherWorkRan);
    }
};

QTEST_GUILESS_MAIN(TestKeyring)
#include "tst_keyring.moc"
