#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

// Protection of stored credentials for the current operating-system user: a
// protected value unprotects only for the user (and master key) it was made for.
// Synchronous; used on the interface thread.
class DataProtection {
public:
    virtual ~DataProtection() = default;

    // The protected form of `plain`; empty when it could not be protected, in
    // which case nothing should be stored.
    virtual QByteArray protect(const QByteArray& plain) = 0;
    // The original bytes, or nullopt when the value does not unprotect:
    // altered, truncated, garbage, another user's or made under another key.
    virtual std::optional<QByteArray> unprotect(const QByteArray& protectedBytes) = 0;

    // Text form for the preferences file: UTF-8, protected, then Base64.
    // Empty when the text could not be protected.
    QString protectText(const QString& plain);
    // nullopt when `stored` is not Base64, does not unprotect or is not UTF-8.
    std::optional<QString> unprotectText(const QString& stored);

    // The protection of this platform, created on first use.
    static DataProtection& instance();
    // Test seam: replaces the shared instance; nullptr brings back the platform's on next use.
    static void setInstanceForTests(std::shared_ptr<DataProtection> protection);
};
