#include "platform/preferences_store.h"
#include "services/local_database.h"
#include "services/settings.h"
#include "support/isolated_profile.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTest>

namespace {

template <typename... Handlers> struct Overloaded : Handlers... {
    using Handlers::operator()...;
};

// What the preferences file and the settings box of an earlier version hold:
// every entry under its stored name, in its stored form.
QJsonObject earlierPreferences()
{
    return QJsonObject{
        {QStringLiteral("quintara.auth_token"), QStringLiteral("protected-token")},
        {QStringLiteral("quintara.auth_user"), QStringLiteral("{\"email\":\"ana@exemplo.pt\"}")},
        {QStringLiteral("quintara.biometric_enabled"), true},
        {QStringLiteral("quintara.biometric_email"), QStringLiteral("ana@exemplo.pt")},
        {QStringLiteral("quintara.biometric_token"), QStringLiteral("protected-token")},
        {QStringLiteral("quintara.detected_country_code"), QStringLiteral("PT")},
        {QStringLiteral("quintara.last_country_detection"), 1735689600000.0},
        {QStringLiteral("quintara.latest_draw_result"), QStringLiteral("{}")},
        {QStringLiteral("quintara.preferred_language"), QStringLiteral("de")},
        {QStringLiteral("quintara.dark_mode"), false},
        {QStringLiteral("quintara.window_geometry"), QStringLiteral("10,20,900,700")},
        {QStringLiteral("quintara.window_maximized"), true},
        {QStringLiteral("quintara.generated_keys_cache"), QStringLiteral("[]")},
        {QStringLiteral("quintara.has_seen_motor_popup"), true},
        {QStringLiteral("quintara.preferred_engine"), QStringLiteral("nn4")},
        {QStringLiteral("quintara.kept_engines"), QStringLiteral("[]")},
        {QStringLiteral("quintara.home_win_seen_draw"), QStringLiteral("2025-03-04")},
        {QStringLiteral("quintara.m1lhao_country"), QStringLiteral("FR")},
    };
}

const QList<std::pair<const char*, const char*>> kEarlierBoxSettings{
    {"device_id", "qv_1_2"},          {"last_key_sync", "2025-03-04T10:00:00"},
    {"last_cloud_key_count", "3"},    {"language", "fr"},
    {"walkthrough_seen", "true"},     {"onboarding_seen", "true"},
    {"user_email", "ana@exemplo.pt"}, {"user_first_name", "Ana"},
    {"user_last_name", "Silva"},      {"user_phone", "912345678"},
    {"user_country_code", "+33"},
};

QString other(const char* name)
{
    return QStringLiteral("stored ") + QLatin1String(name);
}

} // namespace

class TestSettings : public QObject {
    Q_OBJECT

private slots:
    void everyNameIsDeclaredOnce()
    {
        QSet<QString> names;
        for (const Settings::Row& row : Settings::table()) {
            const QString name = QLatin1String(Settings::nameOf(row));
            QVERIFY2(!name.isEmpty(), "an entry without a name");
            QVERIFY2(!names.contains(name), qPrintable(name + QStringLiteral(" is declared twice")));
            names.insert(name);
            const char* owner = std::visit([](const auto* entry) { return entry->owner; }, row);
            QVERIFY2(owner && *owner, qPrintable(name + QStringLiteral(" has no owner")));
        }
    }

    void everyAccessorRoundTripsWithItsDefault_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < Settings::table().size(); ++i) {
            QTest::newRow(Settings::nameOf(Settings::table().at(i))) << i;
        }
    }

    // Nothing stored reads the default; a stored value reads back in the next
    // session; forgetting it reads the default again.
    void everyAccessorRoundTripsWithItsDefault()
    {
        QFETCH(int, index);
        IsolatedProfile profile;
        LocalDatabase::instance().init();
        const auto restart = [&profile] {
            profile.restart();
            LocalDatabase::instance().init();
        };
        std::visit(Overloaded{
                       [&](const Settings::TextPreference* entry) {
                           QCOMPARE(Settings::read(*entry), entry->fallback);
                           QCOMPARE(Settings::find(*entry), std::nullopt);
                           QVERIFY(Settings::write(*entry, other(entry->name)));
                           restart();
                           QCOMPARE(Settings::read(*entry), other(entry->name));
                           QVERIFY(Settings::isStored(*entry));
                           QVERIFY(Settings::forget(*entry));
                           QCOMPARE(Settings::read(*entry), entry->fallback);
                           QVERIFY(!Settings::isStored(*entry));
                       },
                       [&](const Settings::FlagPreference* entry) {
                           QCOMPARE(Settings::read(*entry), entry->fallback);
                           QVERIFY(Settings::write(*entry, !entry->fallback));
                           restart();
                           QCOMPARE(Settings::read(*entry), !entry->fallback);
                           QVERIFY(Settings::forget(*entry));
                           QCOMPARE(Settings::read(*entry), entry->fallback);
                       },
                       [&](const Settings::NumberPreference* entry) {
                           QCOMPARE(Settings::read(*entry), entry->fallback);
                           QVERIFY(Settings::write(*entry, entry->fallback + 86'400'000));
                           restart();
                           QCOMPARE(Settings::read(*entry), entry->fallback + 86'400'000);
                           QVERIFY(Settings::forget(*entry));
                           QCOMPARE(Settings::read(*entry), entry->fallback);
                       },
                       [&](const Settings::BoxText* entry) {
                           LocalDatabase& database = LocalDatabase::instance();
                           QCOMPARE(database.setting(*entry), entry->fallback);
                           QCOMPARE(database.getSetting(*entry), std::nullopt);
                           database.setSetting(*entry, other(entry->name));
                           restart();
                           QCOMPARE(LocalDatabase::instance().setting(*entry), other(entry->name));
                       },
                       [&](const Settings::BoxFlag* entry) {
                           QCOMPARE(LocalDatabase::instance().setting(*entry), entry->fallback);
                           LocalDatabase::instance().setSetting(*entry, !entry->fallback);
                           restart();
                           QCOMPARE(LocalDatabase::instance().setting(*entry), !entry->fallback);
                           LocalDatabase::instance().setSetting(*entry, entry->fallback);
                           QCOMPARE(LocalDatabase::instance().setting(*entry), entry->fallback);
                       },
                   },
                   Settings::table().at(index));
    }

    // A user's files from before keep every entry: no entry of the table was
    // renamed or stored in another form.
    void earlierFilesStillRead()
    {
        IsolatedProfile profile;
        QFile file(profile.appDataDir() + QStringLiteral("/preferences.json"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(earlierPreferences()).toJson());
        file.close();
        LocalDatabase::instance().init();
        for (const auto& [name, value] : kEarlierBoxSettings) {
            LocalDatabase::instance().setSetting(Settings::BoxText{name, {}, "earlier version"},
                                                 QString::fromUtf8(value));
        }
        profile.restart();
        LocalDatabase::instance().init();

        QStringList unread;
        for (const Settings::Row& row : Settings::table()) {
            const bool stored = std::visit(
                Overloaded{
                    [](const Settings::TextPreference* entry) { return Settings::find(*entry).has_value(); },
                    [](const Settings::FlagPreference* entry) { return Settings::read(*entry) != entry->fallback; },
                    [](const Settings::NumberPreference* entry) { return Settings::read(*entry) != entry->fallback; },
                    [](const Settings::BoxText* entry) {
                        return LocalDatabase::instance().getSetting(*entry).has_value();
                    },
                    [](const Settings::BoxFlag* entry) {
                        return LocalDatabase::instance().setting(*entry) != entry->fallback;
                    },
                },
                row);
            if (!stored) {
                unread.append(QLatin1String(Settings::nameOf(row)));
            }
        }
        QCOMPARE(unread, QStringList());
        QCOMPARE(Settings::read(Settings::kPreferredEngine), QStringLiteral("nn4"));
        QCOMPARE(LocalDatabase::instance().setting(Settings::kUserCountryCode), QStringLiteral("+33"));
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
