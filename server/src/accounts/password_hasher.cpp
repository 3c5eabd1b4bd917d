/*
 * Hashes and checks passwords with libsodium, holding one of two slots during each call so that a
 * third caller waits. The constructor hashes a decoy at the configured cost, and verifyNothing
 * checks against it to do the same work as a real verification.
 */
#include "accounts/password_hasher.h"

#include <QByteArray>

#include <sodium.h>

#include <stdexcept>

namespace server {

namespace {

class Slot {
public:
    explicit Slot(std::counting_semaphore<2>& pool)
        : _slots(pool)
    {
        // Blocks until a slot is free; the destructor gives it back, also when hash throws.
        _slots.acquire();
    }
    ~Slot() { _slots.release(); }
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;

private:
    std::counting_semaphore<2>& _slots;
};

} // namespace

PasswordHasher::PasswordHasher(Cost cost)
    : _ops(cost == Cost::Interactive ? crypto_pwhash_OPSLIMIT_INTERACTIVE : crypto_pwhash_OPSLIMIT_MIN)
    , _memory(cost == Cost::Interactive ? crypto_pwhash_MEMLIMIT_INTERACTIVE : crypto_pwhash_MEMLIMIT_MIN)
{
    // Must come before the first hash. A positive result means the library was already
    // initialised, so only a negative one is a failure.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium could not be initialised");
    // Calls hash, so cost and slots must be set up by now.
    _decoy = hash(QStringLiteral("decoy password, never used"));
}

QString PasswordHasher::hash(const QString& password)
{
    const QByteArray utf8 = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    Slot slot(_slots);
    if (crypto_pwhash_str(out, utf8.constData(), static_cast<unsigned long long>(utf8.size()), _ops, _memory) != 0)
        throw std::runtime_error("out of memory while hashing a password");
    return QString::fromLatin1(out);
}

bool PasswordHasher::verify(const QString& storedHash, const QString& password)
{
    const QByteArray stored = storedHash.toLatin1();
    const QByteArray utf8 = password.toUtf8();
    Slot slot(_slots);
    return crypto_pwhash_str_verify(stored.constData(), utf8.constData(),
                                    static_cast<unsigned long long>(utf8.size())) == 0;
}

void PasswordHasher::verifyNothing(const QString& password)
{
    verify(_decoy, password);
}

} // namespace server
