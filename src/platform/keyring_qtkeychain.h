#pragma once

#include "platform/data_protection_sodium.h"

#include <QString>

#include <memory>

// The master key's slot in the operating system's keyring (Secret Service,
// KWallet, macOS Keychain) through QtKeychain.
//
// The keyring answers asynchronously. Its requests run on a thread of their
// own, and the slot is read as soon as the object is made, so that the answer
// is normally there before a credential is needed. A caller that comes earlier
// waits for the answer without running its own event loop: nothing else of the
// interface thread runs meanwhile. Silence for `timeoutMs` after a request
// started counts as no answer.
class QtKeychainKeyring final : public SodiumDataProtection::Keyring {
public:
    static constexpr int kDefaultTimeoutMs = 2000;

    explicit QtKeychainKeyring(QString service = QStringLiteral("Quintara Pro"),
                               QString key = QStringLiteral("master-key"), int timeoutMs = kDefaultTimeoutMs);
    ~QtKeychainKeyring() override;

    QtKeychainKeyring(const QtKeychainKeyring&) = delete;
    QtKeychainKeyring& operator=(const QtKeychainKeyring&) = delete;

    Lookup read(QByteArray& key) override;
    bool write(const QByteArray& key) override;

    struct Answer;

private:
    std::shared_ptr<Answer> startRead();

    QString _service;
    QString _key;
    int _timeoutMs;
    std::shared_ptr<Answer> _read;
};
