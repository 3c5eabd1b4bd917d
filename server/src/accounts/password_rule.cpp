#include "accounts/password_rule.h"

#include <array>

namespace server::PasswordRule {

namespace {

// The passwords found most often in published breach lists.
constexpr std::array<const char*, 40> kCommon = {
    "123456",    "1234567",  "12345678", "123456789",   "1234567890", "password", "password1", "qwerty",
    "qwerty123", "abc123",   "111111",   "000000",      "123123",     "654321",   "666666",    "121212",
    "112233",    "123321",   "iloveyou", "admin",       "admin123",   "welcome",  "letmein",   "monkey",
    "dragon",    "football", "sunshine", "princess",    "qwertyuiop", "azerty",   "passw0rd",  "senha123",
    "benfica",   "sporting", "portugal", "euromilhoes", "quintara",   "1q2w3e4r", "aaaaaa",    "asdfgh",
};

} // namespace

std::optional<ServiceText> problem(const QString& password)
{
    if (password.size() < kMinimumLength)
        return serviceText("password_too_short");
    const QString folded = password.toLower();
    for (const char* common : kCommon)
        if (folded == QLatin1String(common))
            return serviceText("password_too_common");
    return std::nullopt;
}

} // namespace server::PasswordRule
