#pragma once

#include "platform/data_protection.h"

// Data protection by Windows itself (DPAPI): values are bound to the current
// Windows user and unprotect only for that user.
class DpapiDataProtection final : public DataProtection {
public:
    QByteArray protect(const QByteArray& plain) override;
    std::optional<QByteArray> unprotect(const QByteArray& protectedBytes) override;
};
