#include "services/settings.h"

#include "platform/preferences_store.h"

namespace Settings {

namespace {

QString nameText(const char* name)
{
    return QLatin1String(name);
}

} // namespace

const QList<Row>& table()
{
    static const QList<Row> rows{
        &kAuthToken,         &kAuthUser,          &kBiometricEnabled,   &kBiometricEmail,     &kBiometricToken,
        &kDetectedCountry,   &kCountryDetectedAt, &kLatestDraw,         &kPreferredLanguage,  &kDarkMode,
        &kWindowGeometry,    &kWindowMaximized,   &kGeneratedKeysCache, &kSeenEngineSelector, &kPreferredEngine,
        &kKeptEngines,       &kHomeWinSeen,       &kM1lhaoCountry,      &kDeviceId,           &kLastKeySync,
        &kLastCloudKeyCount, &kLanguage,          &kWalkthroughSeen,    &kOnboardingSeen,     &kUserEmail,
        &kUserFirstName,     &kUserLastName,      &kUserPhone,          &kUserCountryCode,
    };
    return rows;
}

const char* nameOf(const Row& row)
{
    return std::visit([](const auto* entry) { return entry->name; }, row);
}

QString read(const TextPreference& entry)
{
    return find(entry).value_or(entry.fallback);
}

bool read(const FlagPreference& entry)
{
    return find(entry).value_or(entry.fallback);
}

qint64 read(const NumberPreference& entry)
{
    return PreferencesStore::instance().getInt(nameText(entry.name)).value_or(entry.fallback);
}

std::optional<QString> find(const TextPreference& entry)
{
    return find(entry, PreferencesStore::instance());
}

std::optional<QString> find(const TextPreference& entry, PreferencesStore& store)
{
    return store.getString(nameText(entry.name));
}

std::optional<bool> find(const FlagPreference& entry)
{
    return PreferencesStore::instance().getBool(nameText(entry.name));
}

bool write(const TextPreference& entry, const QString& value)
{
    return write(entry, value, PreferencesStore::instance());
}

bool write(const TextPreference& entry, const QString& value, PreferencesStore& store)
{
    return store.setString(nameText(entry.name), value);
}

bool write(const FlagPreference& entry, bool value)
{
    return PreferencesStore::instance().setBool(nameText(entry.name), value);
}

bool write(const NumberPreference& entry, qint64 value)
{
    return PreferencesStore::instance().setInt(nameText(entry.name), value);
}

bool detail::isStored(const char* name)
{
    return PreferencesStore::instance().contains(nameText(name));
}

bool detail::forget(const char* name)
{
    return PreferencesStore::instance().remove(nameText(name));
}

} // namespace Settings
