#pragma once

#include "platform/data_protection_sodium.h"

#include <QString>

// The master key's slot in the operating system's keyring (Secret Service,
// KWallet, macOS Keychain) through QtKeychain. The keyring answers
// asynchronously; each call waits for it in a local event loop, at most
// `timeoutMs`, and counts silence as no answer.
class QtKeychainKeyring final : public SodiumDataProtection::Keyring {
public:
    static constexpr int kDefaultTimeoutMs = 2000;

    explicit QtKeychainKeyring(QString service = QStringLiteral("Quintara Pro"),
                               QString key = QStringLiteral("master-key"), int timeoutMs = kDefaultTimeoutMs);

    Lookup read(QByteArray& key) override;
    bool write(const QByteArray& key) override;

private:
    QString _service;
    QString _key;
    int _timeoutMs;
};
