#include "platform/data_protection_sodium.h"

#include "platform/app_config.h"
#include "platform/clock.h"
#include "platform/keyring_qtkeychain.h"
#include "platform/private_files.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sodium.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Callers have checked that `bytes` holds exactly one key. GCC's -O3 bounds
// check cannot see that check and flags the copy from Qt's empty-array sentinel.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
template <typename Key> void copyKey(const QByteArray& bytes, Key& key)
{
    std::memcpy(key.bytes.data(), bytes.constData(), key.bytes.size());
}
#pragma GCC diagnostic pop

} // namespace

namespace {

void wipe(QByteArray& bytes)
{
    // The array should not be shared: data() detaches a shared QByteArray, and the wipe would then
    // reach only the new copy.
    if (!bytes.isEmpty()) {
        sodium_memzero(bytes.data(), static_cast<size_t>(bytes.size()));
    }
}

const unsigned char* bytesOf(const QByteArray& bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

QString errnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

bool writeAll(int fd, const unsigned char* data, size_t size)
{
    // write() may accept part of the data: if 20 of 32 bytes are taken, the next round offers the
    // remaining 12. An interruption by a signal is retried, not reported.
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

} // namespace

// The header states these sizes as plain numbers; the assertions tie them to the library, since
// both the buffer sizes and the stored layout depend on them.
static_assert(SodiumDataProtection::kKeySize == crypto_aead_xchacha20poly1305_ietf_KEYBYTES);
static_assert(SodiumDataProtection::kNonceSize == crypto_aead_xchacha20poly1305_ietf_NPUBBYTES);
static_assert(SodiumDataProtection::kTagSize == crypto_aead_xchacha20poly1305_ietf_ABYTES);

SodiumDataProtection::MasterKey::~MasterKey()
{
    // Keys are passed around by value, so each copy clears its own bytes when it is destroyed.
    sodium_memzero(bytes.data(), bytes.size());
}

bool SodiumDataProtection::MasterKey::operator==(const MasterKey& other) const
{
    // Compares in constant time, so the duration does not tell how many bytes match.
    return sodium_memcmp(bytes.data(), other.bytes.data(), bytes.size()) == 0;
}

SodiumDataProtection::SodiumDataProtection(std::unique_ptr<Keyring> keyring, QString keyFolder)
    : _keyring(std::move(keyring))
    , _keyFolder(std::move(keyFolder))
    , _ready(sodium_init() >= 0)
{
    // sodium_init() returns 1 when the library was already started, which counts as success. After
    // a negative result protect() returns empty and unprotect() returns nullopt.
    if (!_ready) {
        qWarning().noquote() << "[DataProtection] The cryptography library could not start; credentials are not kept";
    }
}

SodiumDataProtection::~SodiumDataProtection() = default;

std::shared_ptr<SodiumDataProtection> SodiumDataProtection::createDefault()
{
    // Unset and empty look the same here, and like "0" they leave the keyring in use.
    const QString noKeyring = qEnvironmentVariable("QUINTARA_NO_KEYRING");
    std::unique_ptr<Keyring> keyring;
    if (noKeyring.isEmpty() || noKeyring == u"0") {
        keyring = std::make_unique<QtKeychainKeyring>();
    }
    return std::make_shared<SodiumDataProtection>(std::move(keyring));
}

QString SodiumDataProtection::keyFilePath() const
{
    const QString folder = _keyFolder.isEmpty() ? AppConfig::instance().appDataDir : _keyFolder;
    // An empty path means there is no place for a key file: readKeyFile() reports it as Missing,
    // and createKeyFile() gives up.
    if (folder.isEmpty()) {
        return {};
    }
    return folder + QLatin1Char('/') + QLatin1String(kKeyFileName);
}

// A nullopt result has two meanings, told apart by _keyringUnusable. If the flag is still false,
// the keyring answered that it holds no key, and keyForProtecting() may store one there; if it is
// true, only the key file is left.
std::optional<SodiumDataProtection::MasterKey> SodiumDataProtection::keyringKey()
{
    if (!_keyring || _keyringUnusable) {
        return std::nullopt;
    }
    if (_keyringKey) {
        return _keyringKey;
    }
    QByteArray stored;
    const Keyring::Lookup lookup = _keyring->read(stored);
    // The size is checked before copyKey(), which copies a full key whatever the array holds.
    if (lookup == Keyring::Lookup::Found && stored.size() == kKeySize) {
        MasterKey key;
        copyKey(stored, key);
        wipe(stored);
        _keyringKey = key;
        return key;
    }
    wipe(stored);
    // This answer is not remembered, so a later call asks again and can find a key stored in the
    // meantime.
    if (lookup == Keyring::Lookup::NotFound) {
        return std::nullopt;
    }
    // Asked once per process: a keyring that did not answer is not waited for again.
    _keyringUnusable = true;
    qWarning().noquote() << (lookup == Keyring::Lookup::Found
                                 ? "[DataProtection] The keyring entry is not a master key; using the key file"
                                 : "[DataProtection] No keyring answered; using the key file");
    return std::nullopt;
}

// Fills `key` only when it returns Present. Missing and Malformed let keyForProtecting() go on to
// make a key, while Unreadable stops it.
SodiumDataProtection::FileKey SodiumDataProtection::readKeyFile(MasterKey& key) const
{
    const QString path = keyFilePath();
    if (path.isEmpty() || !QFile::exists(path)) {
        return FileKey::Missing;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "[DataProtection] Cannot read the key file" << path << ":" << file.errorString();
        return FileKey::Unreadable;
    }
    // A key that another user owns, or may read or change, protects nothing: it
    // is not used, and it is left as it is (no new key replaces it).
    struct stat info {};
    // Inspects the open handle instead of the path, so owner and mode belong to the very file that
    // is read below, even if the name is changed meanwhile.
    if (::fstat(file.handle(), &info) != 0) {
        qWarning().noquote() << "[DataProtection] Cannot inspect the key file" << path << ":" << errnoText(errno);
        return FileKey::Unreadable;
    }
    if (info.st_uid != ::geteuid()) {
        qWarning().noquote() << "[DataProtection] The key file" << path
                             << "belongs to another user; it is not used, and stored credentials count as absent";
        return FileKey::Unreadable;
    }
    // Mode 0600 passes; 0640 is refused because the group may read.
    if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        qWarning().noquote() << "[DataProtection] The key file" << path
                             << QStringLiteral("is open to other users (mode %1); it is not used until only its "
                                               "owner can read it (chmod 600)")
                                    .arg(info.st_mode & 0777, 3, 8, QLatin1Char('0'));
        return FileKey::Unreadable;
    }
    // Asks for one byte more than a key so that an overlong file shows up: 40 bytes on disk give
    // 33 here, which is not 32.
    QByteArray bytes = file.read(kKeySize + 1);
    const bool wellFormed = bytes.size() == kKeySize;
    if (wellFormed) {
        copyKey(bytes, key);
    }
    wipe(bytes);
    return wellFormed ? FileKey::Present : FileKey::Malformed;
}

std::optional<SodiumDataProtection::MasterKey> SodiumDataProtection::createKeyFile() const
{
    const QString path = keyFilePath();
    if (path.isEmpty()) {
        qWarning().noquote() << "[DataProtection] No application-data folder to keep the key file in";
        return std::nullopt;
    }
    const QString folder = QFileInfo(path).absolutePath();
    if (!PrivateFiles::makeFolder(folder)) {
        qWarning().noquote() << "[DataProtection] Cannot create the folder" << folder;
        return std::nullopt;
    }

    MasterKey key;
    randombytes_buf(key.bytes.data(), key.bytes.size());

    // The key is written in full to a private temporary file, then linked under
    // its name: no reader ever sees a partial key, and a key that another
    // process made meanwhile is never replaced.
    const QByteArray finalName = QFile::encodeName(path);
    QByteArray temporaryName = finalName + ".XXXXXX";
    const int fd = ::mkstemp(temporaryName.data());
    if (fd < 0) {
        qWarning().noquote() << "[DataProtection] Cannot create the key file" << path << ":" << errnoText(errno);
        return std::nullopt;
    }
    bool written =
        ::fchmod(fd, S_IRUSR | S_IWUSR) == 0 && writeAll(fd, key.bytes.data(), key.bytes.size()) && ::fsync(fd) == 0;
    int error = errno;
    written = (::close(fd) == 0) && written;
    int linkError = 0;
    if (written && ::link(temporaryName.constData(), finalName.constData()) != 0) {
        linkError = errno;
    }
    ::unlink(temporaryName.constData());
    if (!written) {
        qWarning().noquote() << "[DataProtection] Cannot write the key file" << path << ":" << errnoText(error);
        return std::nullopt;
    }
    if (linkError == 0) {
        return key;
    }
    if (linkError != EEXIST) {
        // A file system without hard links: create the name itself, exclusively and private from the start.
        const int direct =
            ::open(finalName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (direct >= 0) {
            const bool ok = ::fchmod(direct, S_IRUSR | S_IWUSR) == 0 &&
                            writeAll(direct, key.bytes.data(), key.bytes.size()) && ::fsync(direct) == 0;
            error = errno;
            if (::close(direct) == 0 && ok) {
                return key;
            }
            ::unlink(finalName.constData());
            qWarning().noquote() << "[DataProtection] Cannot write the key file" << path << ":" << errnoText(error);
            return std::nullopt;
        }
        linkError = errno;
    }
    if (linkError == EEXIST) {
        MasterKey existing;
        if (readKeyFile(existing) == FileKey::Present) {
            return existing;
        }
    }
    qWarning().noquote() << "[DataProtection] Cannot create the key file" << path << ":" << errnoText(linkError);
    return std::nullopt;
}

// Looks in the keyring, then in the key file, and creates a key only when neither has one. A valid
// key file is therefore used even while a working keyring is empty, and no second key is made.
std::optional<SodiumDataProtection::MasterKey> SodiumDataProtection::keyForProtecting()
{
    if (auto key = keyringKey()) {
        return key;
    }
    MasterKey fileKey;
    switch (readKeyFile(fileKey)) {
    case FileKey::Present:
        return fileKey;
    // A key file is there but cannot be used. Making another key would put new values under a
    // different key from the existing ones.
    case FileKey::Unreadable:
        return std::nullopt;
    case FileKey::Malformed: {
        // Nothing can be unprotected with it; keep it aside rather than destroy it.
        const QString path = keyFilePath();
        // Microseconds become milliseconds: 5000000 gives the suffix ".corrupt-5000".
        const QString aside = path + QStringLiteral(".corrupt-") + QString::number(Clock::current().nowMicros() / 1000);
        // The old file has to leave its name first; otherwise createKeyFile() would find the name
        // taken, read the malformed file back and fail.
        if (!QFile::rename(path, aside)) {
            qWarning().noquote() << "[DataProtection] The key file" << path << "is malformed and cannot be moved aside";
            return std::nullopt;
        }
        qWarning().noquote() << "[DataProtection] The key file was malformed; kept as" << aside;
        break;
    }
    case FileKey::Missing:
        break;
    }
    // Here the keyring has answered that it holds no key, and no usable key file exists, so a new
    // key is offered to the keyring first.
    if (_keyring && !_keyringUnusable) {
        MasterKey key;
        randombytes_buf(key.bytes.data(), key.bytes.size());
        QByteArray bytes(reinterpret_cast<const char*>(key.bytes.data()), kKeySize);
        const bool stored = _keyring->write(bytes);
        // This array is a separate copy of the key and does not clear itself as MasterKey does.
        wipe(bytes);
        if (stored) {
            _keyringKey = key;
            return key;
        }
        // From now on this process neither reads nor writes the keyring.
        _keyringUnusable = true;
        qWarning().noquote() << "[DataProtection] The keyring did not keep the master key; using the key file";
    }
    return createKeyFile();
}

QByteArray SodiumDataProtection::protect(const QByteArray& plain)
{
    if (!_ready) {
        return {};
    }
    const std::optional<MasterKey> key = keyForProtecting();
    if (!key) {
        return {};
    }
    // Uninitialized memory suffices because version, nonce, ciphertext and tag fill it completely.
    // Five bytes of text give 1 + 24 + 5 + 16 = 46; empty text still gives 41, so it cannot be
    // mistaken for the empty failure result.
    QByteArray sealed(kOverhead + plain.size(), Qt::Uninitialized);
    auto* out = reinterpret_cast<unsigned char*>(sealed.data());
    out[0] = kFormatVersion;
    unsigned char* nonce = out + 1;
    // A nonce must not repeat under one key. It is drawn at random for each value, and 24 bytes
    // make a repetition negligible.
    randombytes_buf(nonce, kNonceSize);
    unsigned long long sealedLength = 0;
    // The arguments `out, 1` pass the version byte as additional data: it stays readable, but
    // changing it makes decryption fail.
    crypto_aead_xchacha20poly1305_ietf_encrypt(out + 1 + kNonceSize, &sealedLength, bytesOf(plain),
                                               static_cast<unsigned long long>(plain.size()), out, 1, nullptr, nonce,
                                               key->bytes.data());
    Q_ASSERT(sealedLength == static_cast<unsigned long long>(plain.size() + kTagSize));
    return sealed;
}

std::optional<QByteArray> SodiumDataProtection::unprotect(const QByteArray& protectedBytes)
{
    // The length test comes first, so byte 0 exists when the version is read. The shortest
    // acceptable value is 41 bytes, which holds an empty text.
    if (!_ready || protectedBytes.size() < kOverhead || bytesOf(protectedBytes)[0] != kFormatVersion) {
        return std::nullopt;
    }
    std::vector<MasterKey> keys;
    if (auto key = keyringKey()) {
        keys.push_back(*key);
    }
    // A key file from a time without a keyring still opens the values made then.
    MasterKey fileKey;
    // Both keys are needed when values were made before and after a keyring became available. An
    // identical file key is left out, as it would only repeat the same attempt.
    if (readKeyFile(fileKey) == FileKey::Present && (keys.empty() || !(keys.front() == fileKey))) {
        keys.push_back(fileKey);
    }

    const unsigned char* in = bytesOf(protectedBytes);
    const unsigned char* nonce = in + 1;
    const unsigned char* sealed = in + 1 + kNonceSize;
    // Counts ciphertext and tag together: a 46-byte value gives 21, that is 5 bytes of text and 16
    // of tag.
    const auto sealedLength = static_cast<unsigned long long>(protectedBytes.size() - 1 - kNonceSize);
    QByteArray plain(protectedBytes.size() - kOverhead, Qt::Uninitialized);
    // A wrong key fails the tag check, so the first success identifies the right one. With no key
    // at all the loop does not run and the value counts as absent.
    for (const MasterKey& key : keys) {
        unsigned long long plainLength = 0;
        if (crypto_aead_xchacha20poly1305_ietf_decrypt(reinterpret_cast<unsigned char*>(plain.data()), &plainLength,
                                                       nullptr, sealed, sealedLength, in, 1, nonce,
                                                       key.bytes.data()) == 0) {
            return plain;
        }
    }
    return std::nullopt;
}
