#pragma once

#include "platform/data_protection.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <memory>
#include <optional>

// Data protection where the operating system offers none of its own: an
// XChaCha20-Poly1305 secret box under a 32-byte master key of the user.
//
// A protected value is: version byte (1), random nonce (24), ciphertext, tag (16);
// the version byte is authenticated with the ciphertext.
//
// The master key lives in the user's keyring when one answers, otherwise in the
// file "master.key" (mode 0600) of the key folder. Protecting makes a key when
// none exists; unprotecting never does, so a value whose key is gone stays absent.
class SodiumDataProtection final : public DataProtection {
public:
    // One slot of the operating system's keyring holding the master key.
    class Keyring {
    public:
        enum class Lookup { Found, NotFound, NoAnswer };
        virtual ~Keyring() = default;
        // NoAnswer: no keyring, no reply in time, or access refused.
        virtual Lookup read(QByteArray& key) = 0;
        virtual bool write(const QByteArray& key) = 0;
    };

    static constexpr unsigned char kFormatVersion = 1;
    static constexpr int kKeySize = 32;
    static constexpr int kNonceSize = 24;
    static constexpr int kTagSize = 16;
    static constexpr int kOverhead = 1 + kNonceSize + kTagSize;
    static constexpr const char* kKeyFileName = "master.key";

    // Without a keyring only the key file is used. An empty key folder means
    // AppConfig's application-data folder at the time of each call.
    explicit SodiumDataProtection(std::unique_ptr<Keyring> keyring = nullptr, QString keyFolder = {});
    ~SodiumDataProtection() override;

    SodiumDataProtection(const SodiumDataProtection&) = delete;
    SodiumDataProtection& operator=(const SodiumDataProtection&) = delete;

    // The process default: the system keyring unless QUINTARA_NO_KEYRING is set
    // (to anything but "0"), with the key file as fallback.
    static std::shared_ptr<SodiumDataProtection> createDefault();

    QByteArray protect(const QByteArray& plain) override;
    std::optional<QByteArray> unprotect(const QByteArray& protectedBytes) override;

    bool usesKeyring() const { return _keyring != nullptr; }
    QString keyFilePath() const;

private:
    struct MasterKey {
        std::array<unsigned char, kKeySize> bytes{};
        ~MasterKey();
        bool operator==(const MasterKey& other) const;
    };
    enum class FileKey { Present, Missing, Unreadable, Malformed };

    std::optional<MasterKey> keyringKey();
    FileKey readKeyFile(MasterKey& key) const;
    std::optional<MasterKey> keyForProtecting();
    std::optional<MasterKey> createKeyFile() const;

    std::unique_ptr<Keyring> _keyring;
    QString _keyFolder;
    bool _ready = false;
    bool _keyringUnusable = false;
    std::optional<MasterKey> _keyringKey;
};
