#pragma once

#include <QString>

#include <optional>

namespace server {

// One add-on game code of one draw.
struct AddonResult {
    QString country;
    QString drawDate;                  // yyyy-MM-dd
    std::optional<QString> drawNumber; // as the source gives it, when known
    int position = 1;                  // several codes per draw in some countries
    QString code;                      // as published
    QString codeKey;                   // comparison form
};

} // namespace server
