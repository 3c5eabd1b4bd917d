#pragma once

#include "http/service_texts.h"

#include <QString>

#include <optional>

namespace server {

// The one password rule of the application and the service: at least six
// characters, and none of the most common passwords (a short list shipped
// with the service, compared without regard to case).
namespace PasswordRule {

inline constexpr int kMinimumLength = 6;

// The refusal, or nothing when the password is acceptable.
std::optional<ServiceText> problem(const QString& password);

} // namespace PasswordRule

} // namespace server
