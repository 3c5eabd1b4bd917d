#pragma once

#include <QString>

#include <semaphore>

namespace server {

// Argon2id password hashes (libsodium crypto_pwhash_str): the stored text
// carries its own salt and cost, so hashes of different costs verify alike.
// Hashing is memory-hard on purpose; at most two run at once, whatever the
// number of request threads, so that a burst of sign-ins cannot exhaust memory.
class PasswordHasher {
public:
    enum class Cost { Interactive, Minimal };

    explicit PasswordHasher(Cost cost);

    QString hash(const QString& password);
    bool verify(const QString& storedHash, const QString& password);
    // Spends the time of one verification; used when there is no account, so
    // that the answer's timing does not tell whether the e-mail is registered.
    void verifyNothing(const QString& password);

private:
    unsigned long long _ops;
    std::size_t _memory;
    std::counting_semaphore<2> _slots{2};
    QString _decoy;
};

} // namespace server
