/*
 * Exercises SodiumDataProtection against real files in a temporary folder: sealing and opening
 * values, refusing altered ones, and choosing where the master key lives. Before each test the app
 * configuration is pointed at a fresh folder, and the protection objects take their key file from
 * there unless given a folder. Keyring cases use a fake whose state the test keeps hold of, so it
 * can set the answers beforehand and inspect the stored key and the call counts afterwards.
 * Protecting may create a key; unprotecting must not, and yields no value on failure.
 */
#include "platform/app_config.h"
#include "platform/data_protection_sodium.h"
#include "platform/preferences_store.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray randomBytes(qsizetype size)
{
    // The buffer starts with indeterminate content, so the loop has to write each byte.
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& byte : bytes) {
        byte = static_cast<char>(QRandomGenerator::global()->bounded(256));
    }
    return bytes;
}

// A file that can't be opened reads as empty, so a size or content check on the result fails
// instead of crashing.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    // The file is closed when this object goes out of scope, so the bytes are flushed before the
    // caller looks at the path.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void useAppDataFolder(const QString& folder)
{
    // Works on a copy and puts it back, so settings other than the folder stay as they were.
    AppConfig config = AppConfig::instance();
    config.appDataDir = folder;
    AppConfig::setInstance(config);
}

// A keyring whose content and behaviour a test sets; shared by every instance made from one state.
struct KeyringState {
    // Answers reads and stores normally. Silent gives no answer to a read and fails a write.
    // RefusesWrites still answers reads but stores nothing.
    enum Behaviour { Answers, Silent, RefusesWrites };
    Behaviour behaviour = Answers;
    QByteArray stored;
    int reads = 0;
    int writes = 0;
};

// The protection object takes ownership of the keyring, so the test can't reach it afterwards.
// Sharing the state lets the test go on seeing it, and lets a second keyring play the same store
// in a later run.
class FakeKeyring final : public SodiumDataProtection::Keyring {
public:
    explicit FakeKeyring(std::shared_ptr<KeyringState> state)
        : _state(std::move(state))
    {
    }

    // Keeps "no answer" apart from "no key", because the caller treats them differently: an empty
    // keyring may be given a key, a silent one leads to the key file. The argument is written only
    // when a key is found.
    Lookup read(QByteArray& key) override
    {
        ++_state->reads;
        if (_state->behaviour == KeyringState::Silent) {
            return Lookup::NoAnswer;
        }
        if (_state->stored.isEmpty()) {
            return Lookup::NotFound;
        }
        key = _state->stored;
        return Lookup::Found;
    }

    bool write(const QByteArray& key) override
    {
        // Counted before the outcome is decided, so refused attempts show up too.
        ++_state->writes;
        if (_state->behaviour != KeyringState::Answers) {
            return false;
        }
        _state->stored = key;
        return true;
    }

private:
    std::shared_ptr<KeyringState> _state;
};

} // namespace

class TestDataProtection : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> _root;
    // init only names this folder and doesn't create it, so the first protect has to.
    QString _appData;

    // Follows _appData, not the configured folder; tests that switch folders build the other path
    // themselves.
    QString keyFile() const { return _appData + QStringLiteral("/master.key"); }

private slots:
    // QTest runs this before each data row, not once per function, so no row sees a key made by
    // another.
    void init()
    {
        _root = std::make_unique<QTemporaryDir>();
        QVERIFY(_root->isValid());
        _appData = _root->filePath(QStringLiteral("app-data"));
        useAppDataFolder(_appData);
    }

    // Runs after each row, also when a check failed, so an instance installed by one test doesn't
    // carry over to the next. Dropping _root deletes the folder with its key files.
    void cleanup()
    {
        DataProtection::setInstanceForTests(nullptr);
        _root.reset();
    }

    void roundTrip_data()
    {
        QTest::addColumn<QByteArray>("plain");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("ascii") << QByteArray("eyJhbGciOiJIUzI1NiJ9.session-token.0123456789");
        QTest::newRow("utf-8") << QStringLiteral("Olá, ünïcødé € 𝄞 token").toUtf8();
        QTest::newRow("1 MB") << randomBytes(1024 * 1024);
    }
    void roundTrip()
    {
        QFETCH(QByteArray, plain);
        SodiumDataProtection protection;
        const QByteArray sealed = protection.protect(plain);
        // The ciphertext is as long as the plain value; the version byte, nonce and tag make up
        // the fixed overhead. An empty value therefore still seals to kOverhead bytes.
        QCOMPARE(sealed.size(), plain.size() + SodiumDataProtection::kOverhead);
        QCOMPARE(static_cast<unsigned char>(sealed.at(0)), SodiumDataProtection::kFormatVersion);
        // Each byte array contains the empty one, so this check would fail for the empty row.
        if (!plain.isEmpty()) {
            QVERIFY(!sealed.contains(plain.left(16)));
        }
        QCOMPARE(protection.unprotect(sealed), plain);
        // The key outlives the instance: a later run of the program opens the value.
        QCOMPARE(SodiumDataProtection().unprotect(sealed), plain);
    }

    void protectingTheSameValueTwiceDiffers()
    {
        SodiumDataProtection protection;
        const QByteArray plain("the same token");
        const QByteArray first = protection.protect(plain);
        const QByteArray second = protection.protect(plain);
        // The nonce follows the version byte. It must be new for each call; with a repeated nonce
        // under the same key, equal values would give equal output.
        QVERIFY(first.mid(1, SodiumDataProtection::kNonceSize) != second.mid(1, SodiumDataProtection::kNonceSize));
        QVERIFY(first.mid(1 + SodiumDataProtection::kNonceSize) != second.mid(1 + SodiumDataProtection::kNonceSize));
        QCOMPARE(protection.unprotect(first), plain);
        QCOMPARE(protection.unprotect(second), plain);
    }

    void alteredValueDoesNotUnprotect_data()
    {
        // Positions counted from the start, or from the end when negative.
        QTest::addColumn<int>("position");
        QTest::newRow("version") << 0;
        QTest::newRow("nonce, first byte") << 1;
        // Byte 0 is the version, so the nonce fills positions 1 to kNonceSize inclusive.
        QTest::newRow("nonce, last byte") << SodiumDataProtection::kNonceSize;
        QTest::newRow("ciphertext, first byte") << 1 + SodiumDataProtection::kNonceSize;
        // The tag takes the last kTagSize bytes, which puts the end of the ciphertext one position
        // before it.
        QTest::newRow("ciphertext, last byte") << -SodiumDataProtection::kTagSize - 1;
        QTest::newRow("tag, first byte") << -SodiumDataProtection::kTagSize;
        QTest::newRow("tag, last byte") << -1;
    }
    void alteredValueDoesNotUnprotect()
    {
        QFETCH(int, position);
        SodiumDataProtection protection;
        const QByteArray sealed = protection.protect("session-token-0123456789");
        // The untouched value must open first; otherwise the refusals below would prove nothing.
        QVERIFY(protection.unprotect(sealed));
        // Position -1 becomes size - 1, the last byte.
        const qsizetype at = position >= 0 ? position : sealed.size() + position;
        // Flips the lowest and then the highest bit, each on a fresh copy so that the changes
        // don't add up.
        for (const char mask : {'\x01', '\x80'}) {
            QByteArray altered = sealed;
            altered[at] = static_cast<char>(altered.at(at) ^ mask);
            QVERIFY(!protection.unprotect(altered));
        }
    }

    void malformedValueDoesNotUnprotect_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("empty") << 0;
        QTest::newRow("version byte only") << 1;
        QTest::newRow("header without tag") << 2;
        QTest::newRow("one byte short") << 3;
        QTest::newRow("one byte extra") << 4;
        QTest::newRow("garbage of a value's length") << 5;
        QTest::newRow("plain text") << 6;
    }
    void malformedValueDoesNotUnprotect()
    {
        QFETCH(int, kind);
        SodiumDataProtection protection;
        const QByteArray sealed = protection.protect("session-token-0123456789");
        QByteArray garbage = randomBytes(sealed.size());
        // With a valid version byte the garbage gets past a check of the format and has to be
        // refused for its content.
        garbage[0] = static_cast<char>(SodiumDataProtection::kFormatVersion);
        // The order must match the kind numbers in the data rows, since kind is the index.
        const QByteArray inputs[] = {QByteArray(),
                                     sealed.left(1),
                                     sealed.left(1 + SodiumDataProtection::kNonceSize),
                                     sealed.chopped(1),
                                     sealed + '\0',
                                     garbage,
                                     QByteArray("session-token-0123456789 in the clear, not protected")};
        QVERIFY(!protection.unprotect(inputs[kind]));
    }

    void missingKeyFileMeansNothingUnprotects()
    {
        // Sealed under a key in a separate folder, so it is well formed but belongs to a key this
        // test's folder never holds.
        const QByteArray foreign = SodiumDataProtection(nullptr, _root->filePath(QStringLiteral("other"))).protect("x");

        SodiumDataProtection protection;
        QVERIFY(!protection.unprotect(foreign));
        QVERIFY(!QFile::exists(keyFile())); // unprotecting never makes a key

        const QByteArray own = protection.protect("token");
        QVERIFY(QFile::exists(keyFile()));
        QCOMPARE(protection.unprotect(own), QByteArray("token"));
        // A key now exists but is the wrong one, a different reason to fail than the absent key
        // above.
        QVERIFY(!protection.unprotect(foreign));

        const QByteArray firstKey = readAll(keyFile());
        QVERIFY(QFile::remove(keyFile()));
        // The same object opened this value a moment ago. It must notice that the file is gone and
        // not go on with a key it remembers.
        QVERIFY(!protection.unprotect(own));
        QVERIFY(!protection.unprotect(own)); // still no key made
        QVERIFY(!QFile::exists(keyFile()));

        const QByteArray again = protection.protect("token");
        QCOMPARE(readAll(keyFile()).size(), SodiumDataProtection::kKeySize);
        QVERIFY(readAll(keyFile()) != firstKey);
        // The replacement key is random, so values sealed under the deleted one stay unreadable.
        QVERIFY(!protection.unprotect(own));
        QCOMPARE(protection.unprotect(again), QByteArray("token"));
    }

    void valueUnderAnotherMasterKeyDoesNotUnprotect()
    {
        SodiumDataProtection protection;
        const QByteArray inFirst = protection.protect("token");

        const QString second = _root->filePath(QStringLiteral("second-app-data"));
        useAppDataFolder(second);
        // The same object is used after the switch: the folder is looked up at each call, not
        // fixed at construction. Switching back below makes the first value readable again.
        const QByteArray inSecond = protection.protect("token");
        QVERIFY(QFile::exists(second + QStringLiteral("/master.key")));
        QVERIFY(!protection.unprotect(inFirst));

        useAppDataFolder(_appData);
        QCOMPARE(protection.unprotect(inFirst), QByteArray("token"));
        QVERIFY(!protection.unprotect(inSecond));
    }

    void keyFileIsPrivateAndItsFolderIsCreated()
    {
        const QString folder = _root->filePath(QStringLiteral("nested/deeper/app-data"));
        useAppDataFolder(folder);
        // A permissive umask must not loosen the key file.
        const mode_t previous = ::umask(0);
        const QByteArray sealed = SodiumDataProtection().protect("token");
        ::umask(previous);
        // The umask is restored before the first check, because a failed check returns at once and
        // would leave the open mask in force for later tests.
        QVERIFY(!sealed.isEmpty());

        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(folder + QStringLiteral("/master.key")).constData(), &info), 0);
        QVERIFY(S_ISREG(info.st_mode));
        // The mask 07777 includes the setuid, setgid and sticky bits, so those must be clear as
        // well.
        QCOMPARE(info.st_mode & 07777, mode_t{0600});
        QCOMPARE(info.st_size, off_t{SodiumDataProtection::kKeySize});
        // Hidden files are listed too, so a leftover temporary file beside the key would be
        // noticed.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("master.key")});
    }

    void malformedKeyFileIsKeptAsideWhenANewKeyIsNeeded()
    {
        const QByteArray foreign = SodiumDataProtection(nullptr, _root->filePath(QStringLiteral("other"))).protect("x");
        QVERIFY(QDir().mkpath(_appData));
        writeAll(keyFile(), "short");
        // Owner-only access makes the wrong length the one thing at fault; a file open to others
        // is refused for that reason instead.
        QVERIFY(QFile::setPermissions(keyFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        SodiumDataProtection protection;
        QVERIFY(!protection.unprotect(foreign));
        QCOMPARE(readAll(keyFile()), QByteArray("short")); // unprotecting leaves it alone

        // Has to come before the call that warns. The test also fails if the expected warning
        // doesn't appear.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[DataProtection\\] The key file")));
        const QByteArray sealed = protection.protect("token");
        QCOMPARE(protection.unprotect(sealed), QByteArray("token"));
        QCOMPARE(readAll(keyFile()).size(), SodiumDataProtection::kKeySize);
        const QStringList aside = QDir(_appData).entryList({QStringLiteral("master.key.corrupt-*")}, QDir::Files);
        // The old content is moved aside, not overwritten, so whatever the file held can still be
        // recovered.
        QCOMPARE(aside.size(), 1);
        QCOMPARE(readAll(_appData + QLatin1Char('/') + aside.first()), QByteArray("short"));
    }

    void keyFileOthersCanReachIsRefused_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("otherOwner");
        QTest::addColumn<QString>("why"); // empty: the key is used
        QTest::newRow("0600") << 0600 << false << QString();
        // Fewer rights than 0600 are fine: the owner only needs to read the key.
        QTest::newRow("0400") << 0400 << false << QString();
        QTest::newRow("readable by all") << 0644 << false << QStringLiteral("is open to other users (mode 644)");
        QTest::newRow("readable by the group") << 0640 << false << QStringLiteral("is open to other users (mode 640)");
        // Write access alone is enough for refusal, even though the group can't read the key.
        QTest::newRow("writable by the group") << 0620 << false << QStringLiteral("is open to other users (mode 620)");
        QTest::newRow("another user's") << 0600 << true << QStringLiteral("belongs to another user");
    }
    void keyFileOthersCanReachIsRefused()
    {
        QFETCH(int, mode);
        QFETCH(bool, otherOwner);
        QFETCH(QString, why);
        // Makes a valid key and a value under it first, so that mode or owner is the only reason
        // for a refusal.
        const QByteArray sealed = SodiumDataProtection().protect("token");
        QVERIFY(!sealed.isEmpty());
        const QByteArray path = QFile::encodeName(keyFile());
        if (otherOwner) {
            if (::geteuid() != 0) {
                QSKIP("only root can give a file to another user");
            }
            QCOMPARE(::chown(path.constData(), 65534, 65534), 0);
        }
        QCOMPARE(::chmod(path.constData(), static_cast<mode_t>(mode)), 0);
        // Taken after the change of mode and owner, to show below that the content stays the same.
        const QByteArray key = readAll(keyFile());

        SodiumDataProtection protection;
        if (why.isEmpty()) {
            QCOMPARE(protection.unprotect(sealed), QByteArray("token"));
            return;
        }
        // The reason contains parentheses, which would form a group in the pattern if they weren't
        // escaped.
        const QRegularExpression warning(QStringLiteral("^\\[DataProtection\\] The key file .*master\\.key ") +
                                         QRegularExpression::escape(why));
        QTest::ignoreMessage(QtWarningMsg, warning);
        QVERIFY(!protection.unprotect(sealed)); // as absent
        // Each ignoreMessage covers one message, and protect warns again on its own.
        QTest::ignoreMessage(QtWarningMsg, warning);
        QVERIFY(protection.protect("other").isEmpty()); // no credential is kept under it, none under a new key
        // Unlike a key of the wrong length, a refused one is neither moved aside nor replaced, and
        // its mode isn't repaired.
        QCOMPARE(readAll(keyFile()), key);
        struct stat info {};
        QCOMPARE(::stat(path.constData(), &info), 0);
        QCOMPARE(static_cast<int>(info.st_mode & 0777), mode);
        QCOMPARE(QDir(_appData).entryList(QDir::Files), QStringList{QStringLiteral("master.key")});
    }

    void textHelpersRoundTripThroughThePreferencesFile()
    {
        // The text helpers are reached through the shared instance here, so the test has to
        // install one; cleanup takes it out again.
        DataProtection::setInstanceForTests(std::make_shared<SodiumDataProtection>());
        const QString token = QStringLiteral("tok_Çé€_0123456789abcdef");
        const QString stored = DataProtection::instance().protectText(token);
        QVERIFY(!stored.isEmpty());

        const QString path = _appData + QStringLiteral("/preferences.json");
        QVERIFY(PreferencesStore(path).setString(QStringLiteral("auth_token"), stored));
        // A second store object reads the value, so it has to have come through the file and not
        // from memory.
        const std::optional<QString> readBack = PreferencesStore(path).getString(QStringLiteral("auth_token"));
        QVERIFY(readBack);
        QCOMPARE(DataProtection::instance().unprotectText(*readBack), token);

        const QByteArray onDisk = readAll(path);
        QVERIFY(onDisk.contains("auth_token"));
        QVERIFY(!onDisk.contains(token.toUtf8()));
        // The plain ASCII tail would show up even if the accented characters had been written as
        // JSON escapes.
        QVERIFY(!onDisk.contains("0123456789abcdef"));
        // Rules out a token that was merely encoded and not encrypted.
        QVERIFY(!onDisk.contains(token.toUtf8().toBase64()));
    }

    void textThatDoesNotUnprotectIsAbsent_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QByteArray>("protectedInner"); // protected by the test when `stored` is null
        QTest::newRow("empty") << QStringLiteral("") << QByteArray();
        QTest::newRow("not base64") << QStringLiteral("%%% not base64 %%%") << QByteArray();
        QTest::newRow("plaintext token") << QStringLiteral("tok_0123456789abcdef") << QByteArray();
        QTest::newRow("base64 of garbage") << QString::fromLatin1(randomBytes(60).toBase64()) << QByteArray();
        // The stored text can't be written down in advance, as it depends on the key, so a null
        // string asks the test to build it.
        QTest::newRow("protected bytes that are not UTF-8") << QString() << QByteArray("\xff\xfe\xfd");
    }
    void textThatDoesNotUnprotectIsAbsent()
    {
        QFETCH(QString, stored);
        QFETCH(QByteArray, protectedInner);
        SodiumDataProtection protection;
        // Creates the key first; without one each row would fail for lack of a key, whatever its
        // text.
        QVERIFY(!protection.protectText(QStringLiteral("a key exists")).isEmpty());
        // Null and empty differ here: the "empty" row holds a non-null empty string and is tested
        // as it is.
        if (stored.isNull()) {
            const QByteArray sealed = protection.protect(protectedInner);
            // The bytes open correctly, so the refusal below can only come from turning them into
            // text.
            QVERIFY(protection.unprotect(sealed));
            stored = QString::fromLatin1(sealed.toBase64());
        }
        QVERIFY(!protection.unprotectText(stored));
    }

    void masterKeyPlace_data()
    {
        // Passed as int and cast back later, which spares the enum a metatype declaration.
        QTest::addColumn<int>("behaviour");
        QTest::addColumn<bool>("keyringHoldsAKey");
        QTest::addColumn<bool>("keyFileBefore");
        QTest::addColumn<bool>("expectKeyFile");
        QTest::addColumn<bool>("expectKeyInKeyring");
        QTest::newRow("keyring holds the key") << int(KeyringState::Answers) << true << false << false << true;
        QTest::newRow("empty keyring is given a key") << int(KeyringState::Answers) << false << false << false << true;
        QTest::newRow("silent keyring: key file") << int(KeyringState::Silent) << false << false << true << false;
        // The keyring answers that it has no key but won't store one, so the new key must end up
        // in the file.
        QTest::newRow("keyring refuses the key: key file")
            << int(KeyringState::RefusesWrites) << false << false << true << false;
        // An existing key file stays in use and isn't copied to the keyring, which remains empty.
        QTest::newRow("key file from before an empty keyring")
            << int(KeyringState::Answers) << false << true << true << false;
        // Both places hold a key and both are kept, since values from before the keyring still
        // need the one in the file.
        QTest::newRow("key file from before, keyring with a key")
            << int(KeyringState::Answers) << true << true << true << true;
    }
    void masterKeyPlace()
    {
        QFETCH(int, behaviour);
        QFETCH(bool, keyringHoldsAKey);
        QFETCH(bool, keyFileBefore);
        QFETCH(bool, expectKeyFile);
        QFETCH(bool, expectKeyInKeyring);

        QByteArray older;
        if (keyFileBefore) {
            // Made without a keyring, so its key goes to the file. This stands for data left by an
            // earlier run.
            older = SodiumDataProtection().protect("made before the keyring");
        }
        auto state = std::make_shared<KeyringState>();
        state->behaviour = static_cast<KeyringState::Behaviour>(behaviour);
        if (keyringHoldsAKey) {
            state->stored = randomBytes(SodiumDataProtection::kKeySize);
        }
        // Copied before the protection object gets a chance to write to the shared state.
        const QByteArray keyringBefore = state->stored;

        SodiumDataProtection protection(std::make_unique<FakeKeyring>(state));
        QVERIFY(protection.usesKeyring());
        const QByteArray sealed = protection.protect("token");
        QCOMPARE(protection.unprotect(sealed), QByteArray("token"));
        QCOMPARE(QFile::exists(keyFile()), expectKeyFile);
        // A stored key counts only at full length, so an empty or cut-off one reads as no key.
        QCOMPARE(state->stored.size() == SodiumDataProtection::kKeySize, expectKeyInKeyring);
        if (keyringHoldsAKey) {
            QCOMPARE(state->stored, keyringBefore); // an existing key is never replaced
        }
        if (keyFileBefore) {
            // With keys in both places the older value must still open, whichever key seals new
            // ones.
            QCOMPARE(protection.unprotect(older), QByteArray("made before the keyring"));
        }
        // The key is kept where it was put: another run with the same keyring and folder opens the value.
        QCOMPARE(SodiumDataProtection(std::make_unique<FakeKeyring>(state)).unprotect(sealed), QByteArray("token"));
    }

    void silentKeyringIsAskedOnlyOnce()
    {
        // Kept by the test so that the call counts can be read after the keyring has been handed
        // over.
        auto state = std::make_shared<KeyringState>();
        state->behaviour = KeyringState::Silent;
        SodiumDataProtection protection(std::make_unique<FakeKeyring>(state));
        QTest::ignoreMessage(QtWarningMsg, "[DataProtection] No keyring answered; using the key file");
        const QByteArray sealed = protection.protect("a");
        // Neither this call nor the unprotect after it may go back to the keyring; the object has
        // to remember that it got no answer.
        QVERIFY(!protection.protect("b").isEmpty());
        QCOMPARE(protection.unprotect(sealed), QByteArray("a"));
        // Each question to a silent keyring costs a full wait.
        QCOMPARE(state->reads, 1);
        // With no answer to the read, storing a key isn't even tried.
        QCOMPARE(state->writes, 0);
    }

    void keyringCanBeSwitchedOff_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("usesKeyring");
        QTest::newRow("unset") << QByteArray() << true;
        QTest::newRow("1") << QByteArray("1") << false;
        // Being set isn't enough to switch the keyring off: the value 0 leaves it in use.
        QTest::newRow("0") << QByteArray("0") << true;
    }
    void keyringCanBeSwitchedOff()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, usesKeyring);
        // The real process environment is changed here, so presence and value are both saved; the
        // value alone can't tell unset from set to nothing.
        const bool wasSet = qEnvironmentVariableIsSet("QUINTARA_NO_KEYRING");
        const QByteArray previous = qgetenv("QUINTARA_NO_KEYRING");
        // A null array stands for the unset variable.
        if (value.isNull()) {
            qunsetenv("QUINTARA_NO_KEYRING");
        } else {
            qputenv("QUINTARA_NO_KEYRING", value);
        }
        // The answer is kept in a local and compared only after the environment is restored, since
        // a failed comparison returns at once.
        const bool uses = SodiumDataProtection::createDefault()->usesKeyring();
        if (wasSet) {
            qputenv("QUINTARA_NO_KEYRING", previous);
        } else {
            qunsetenv("QUINTARA_NO_KEYRING");
        }
        QCOMPARE(uses, usesKeyring);
    }
};

QTEST_APPLESS_MAIN(TestDataProtection)
#include "tst_data_protection.moc"
