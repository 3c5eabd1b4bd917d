#pragma once

#include "models/engine_choice.h"

#include <QList>
#include <QString>

#include <optional>
#include <variant>

class PreferencesStore;

// Every entry the application keeps between sessions, declared once: its
// name, type, default and the class that owns it. Preferences live in the
// preferences file (PreferencesStore, member "quintara." + name); box settings
// in the local box "settings" (LocalDatabase, text values, a flag as "true").
// The names and the stored forms are what existing users' files hold: an entry
// is never renamed or retyped, only added.
namespace Settings {

template <typename T> struct Preference {
    const char* name = nullptr;
    T fallback{};
    const char* owner = nullptr;
};

template <typename T> struct BoxSetting {
    const char* name = nullptr;
    T fallback{};
    const char* owner = nullptr;
};

using TextPreference = Preference<QString>;
using FlagPreference = Preference<bool>;
using NumberPreference = Preference<qint64>;
using BoxText = BoxSetting<QString>;
using BoxFlag = BoxSetting<bool>;

// Preferences.
inline const TextPreference kAuthToken{"auth_token", {}, "AuthService"};
inline const TextPreference kAuthUser{"auth_user", {}, "AuthService"};
inline const FlagPreference kBiometricEnabled{"biometric_enabled", false, "BiometricService"};
inline const TextPreference kBiometricEmail{"biometric_email", {}, "BiometricService"};
inline const TextPreference kBiometricToken{"biometric_token", {}, "BiometricService"};
inline const TextPreference kDetectedCountry{"detected_country_code", {}, "CountryDetectionService"};
inline const NumberPreference kCountryDetectedAt{"last_country_detection", 0, "CountryDetectionService"};
inline const TextPreference kLatestDraw{"latest_draw_result", {}, "DrawSyncService"};
inline const TextPreference kPreferredLanguage{"preferred_language", {}, "AppTranslations"};
inline const FlagPreference kDarkMode{"dark_mode", true, "AppTheme"};
inline const TextPreference kWindowGeometry{"window_geometry", {}, "AppWindow"};
inline const FlagPreference kWindowMaximized{"window_maximized", false, "AppWindow"};
inline const TextPreference kGeneratedKeysCache{"generated_keys_cache", {}, "GenerateKeys"};
inline const FlagPreference kSeenEngineSelector{"has_seen_motor_popup", false, "GenerateScreen"};
inline const TextPreference kPreferredEngine{"preferred_engine", EngineChoice::kAuto, "GenerateScreen"};
inline const TextPreference kKeptEngines{"kept_engines", {}, "GenerateKeys"};
inline const TextPreference kHomeWinSeen{"home_win_seen_draw", {}, "DashboardScreen"};
inline const TextPreference kM1lhaoCountry{"m1lhao_country", {}, "M1lhaoScreen"};

// Box settings.
inline const BoxText kDeviceId{"device_id", {}, "LocalDatabase"};
inline const BoxText kLastKeySync{"last_key_sync", {}, "KeySyncService"};
inline const BoxText kLastCloudKeyCount{"last_cloud_key_count", {}, "KeySyncService"};
inline const BoxText kLanguage{"language", {}, "SettingsScreen"};
inline const BoxFlag kWalkthroughSeen{"walkthrough_seen", false, "HomeScreen"};
inline const BoxFlag kOnboardingSeen{"onboarding_seen", false, "HomeScreen"};
inline const BoxText kUserEmail{"user_email", {}, "AuthService"};
inline const BoxText kUserFirstName{"user_first_name", {}, "AuthService"};
inline const BoxText kUserLastName{"user_last_name", {}, "AuthService"};
inline const BoxText kUserPhone{"user_phone", {}, "AuthService"};
inline const BoxText kUserCountryCode{"user_country_code", QStringLiteral("+351"), "AuthService"};

// One row of the table: the entry itself, with its type.
using Row =
    std::variant<const TextPreference*, const FlagPreference*, const NumberPreference*, const BoxText*, const BoxFlag*>;
// Every entry above, once.
const QList<Row>& table();
const char* nameOf(const Row& row);

// The preferences, read and written through PreferencesStore::instance() or
// the store given. `read` gives the default where nothing of the entry's type
// is stored; `find` gives only what is stored. Writes return whether the
// change reached the disk (PreferencesStore).
QString read(const TextPreference& entry);
bool read(const FlagPreference& entry);
qint64 read(const NumberPreference& entry);
std::optional<QString> find(const TextPreference& entry);
std::optional<QString> find(const TextPreference& entry, PreferencesStore& store);
std::optional<bool> find(const FlagPreference& entry);
bool write(const TextPreference& entry, const QString& value);
bool write(const TextPreference& entry, const QString& value, PreferencesStore& store);
bool write(const FlagPreference& entry, bool value);
bool write(const NumberPreference& entry, qint64 value);
template <typename T> bool isStored(const Preference<T>& entry);
template <typename T> bool forget(const Preference<T>& entry);

namespace detail {
bool isStored(const char* name);
bool forget(const char* name);
} // namespace detail

template <typename T> bool isStored(const Preference<T>& entry)
{
    return detail::isStored(entry.name);
}

// Whether the removal reached the disk.
template <typename T> bool forget(const Preference<T>& entry)
{
    return detail::forget(entry.name);
}

} // namespace Settings
