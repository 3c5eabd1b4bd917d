#include "box_store/box_store.h"
#include "box_store/box_store_error.h"
#include "platform/app_config.h"
#include "services/app_services.h"
#include "services/box_records.h"
#include "services/local_database.h"
#include "services/settings.h"
#include "support/log_capture.h"
#include "support/test_environment.h"

#include <QTemporaryDir>
#include <QTest>

using TestEnvironment::local;

namespace {

// A date of std::nullopt leaves the key undated, which lets a test see what saving fills in.
GeneratedKey key(QList<int> numbers, QList<int> stars, std::optional<QString> date, QString source, DateTime createdAt)
{
    GeneratedKey::Fields f;
    f.numbers = std::move(numbers);
    f.stars = std::move(stars);
    f.date = std::move(date);
    f.source = std::move(source);
    f.createdAt = createdAt;
    return GeneratedKey(std::move(f));
}

// Keeps the stored order, so comparing the result with a list checks the sequence of the entries
// as well as their names. The record's keys must be text.
QStringList entryNames(const BoxValue& record)
{
    QStringList names;
    for (const BoxMapEntry& entry : record.asMap()) {
        names << QString::fromStdString(entry.key.asText());
    }
    return names;
}

} // namespace

class TestLocalDatabase : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        _dir = std::make_unique<QTemporaryDir>();
        AppConfig config = AppConfig::instance();
        config.documentsDir = _dir->path();
        AppConfig::setInstance(config);
        AppServices::resetForTests();
        TestEnvironment::setTimeZone("Europe/Lisbon");
        TestEnvironment::pinClock(local(2026, 12, 15, 19, 59, 0, 123456));
    }
    void cleanup()
    {
        AppServices::resetForTests();
        TestEnvironment::releaseClock();
    }

    void localRecordHasItsEntriesInOrder()
    {
        LocalDatabase& db = LocalDatabase::instance();
        GeneratedKey::Fields f;
        f.numbers = {3, 15, 22, 41, 50};
        f.stars = {2, 9};
        f.source = QStringLiteral("cloud"); // a local record is always "local"
        f.createdAt = local(2025, 1, 1);
        f.targetDrawDate = local(2026, 12, 15, 20, 0);
        db.saveLocalKey(GeneratedKey(f));
        AppServices::resetForTests();

        BoxStore store(_dir->path().toStdString());
        const BoxValue& record = store.openBox("local_keys").valueAt(0);
        QCOMPARE(entryNames(record),
                 QStringList({"numbers", "stars", "date", "source", "matched_numbers", "matched_stars", "created_at",
                              "target_draw_date", "synced_to_server"}));
        QCOMPARE(record.find("numbers")->type(), BoxValue::Type::IntList);
        QCOMPARE(record.find("date")->asText(), std::string("2026-12-15"));
        QCOMPARE(record.find("source")->asText(), std::string("local"));
        QVERIFY(record.find("matched_numbers")->isNull());
        QCOMPARE(record.find("created_at")->asText(), std::string("2026-12-15T19:59:00.123456"));
        QCOMPARE(record.find("target_draw_date")->asText(), std::string("2026-12-15T20:00:00.000"));
        QCOMPARE(record.find("synced_to_server")->asBool(), false);
    }

    void keysAreListedNewestDateFirst()
    {
        LocalDatabase& db = LocalDatabase::instance();
        db.saveLocalKey(
            key({1, 2, 3, 4, 5}, {1, 2}, QStringLiteral("2025-03-04"), QStringLiteral("local"), local(2025, 3, 4)));
        db.saveCloudKeys(
            {key({6, 7, 8, 9, 10}, {3, 4}, QStringLiteral("2025-03-07"), QStringLiteral("cloud"), local(2025, 3, 7))});
        // Created on 2025-01-01 but saved last and undated. It is listed first because the order
        // follows the date assigned on saving, not the creation time passed in.
        db.saveLocalKey(key({11, 12, 13, 14, 15}, {5, 6}, std::nullopt, QStringLiteral("local"), local(2025, 1, 1)));
        const QList<GeneratedKey> keys = db.getLocalKeys();
        QCOMPARE(keys.size(), 3);
        QCOMPARE(keys[0].date(), QStringLiteral("2026-12-15")); // undated: dated today when saved
        QCOMPARE(keys[1].date(), QStringLiteral("2025-03-07"));
        QCOMPARE(keys[1].source(), QStringLiteral("cloud"));
        QCOMPARE(keys[2].date(), QStringLiteral("2025-03-04"));
    }

    void keysOfOneDateKeepTheirBoxOrder()
    {
        // Two keys of one date side by side, a key of a later date, then one
        // more of the first date: the later date first, then the first date's
        // keys as the box holds them.
        const QString day = QStringLiteral("2025-03-04");
        const QString later = QStringLiteral("2025-03-07");
        LocalDatabase::instance().saveCloudKeys(
            {key({1, 2, 3, 4, 5}, {1, 2}, day, QStringLiteral("cloud"), local(2025, 3, 4)),
             key({6, 7, 8, 9, 10}, {1, 2}, day, QStringLiteral("cloud"), local(2025, 3, 4)),
             key({11, 12, 13, 14, 15}, {1, 2}, later, QStringLiteral("cloud"), local(2025, 3, 7)),
             key({16, 17, 18, 19, 20}, {1, 2}, day, QStringLiteral("cloud"), local(2025, 3, 4))});
        QList<int> firstNumbers;
        for (const GeneratedKey& k : LocalDatabase::instance().getLocalKeys()) {
            firstNumbers << k.numbers().first();
        }
        QCOMPARE(firstNumbers, (QList<int>{11, 1, 6, 16}));
    }

    void unsyncedKeysAndMarking()
    {
        LocalDatabase& db = LocalDatabase::instance();
        db.saveLocalKey(key({1, 2, 3, 4, 5}, {1, 2}, {}, QStringLiteral("local"), local(2025, 1, 1)));
        db.saveCloudKeys({key({6, 7, 8, 9, 10}, {3, 4}, {}, QStringLiteral("cloud"), local(2025, 3, 7))});
        db.saveLocalKey(key({11, 12, 13, 14, 15}, {5, 6}, {}, QStringLiteral("local"), local(2025, 1, 1)));

        const auto unsynced = db.getUnsyncedLocalKeys();
        QCOMPARE(unsynced.size(), 2);
        QCOMPARE(unsynced[0].index, 0);
        QCOMPARE(unsynced[1].index, 2);
        QCOMPARE(unsynced[1].numbers, QList<int>({11, 12, 13, 14, 15}));
        QCOMPARE(unsynced[0].createdAt.toString(), QStringLiteral("2026-12-15T19:59:00.123456"));

        db.markLocalKeysSynced({0, 2, 99});
        QVERIFY(db.getUnsyncedLocalKeys().isEmpty());
        AppServices::resetForTests();
        QVERIFY(LocalDatabase::instance().getUnsyncedLocalKeys().isEmpty());
        QCOMPARE(LocalDatabase::instance().getLocalKeys().size(), 3);
    }

    void cloudKeysAreDeduplicated()
    {
        LocalDatabase& db = LocalDatabase::instance();
        const GeneratedKey cloud =
            key({45, 3, 17, 22, 40}, {9, 2}, {}, QStringLiteral("cloud"), local(2025, 3, 7, 18, 3, 12, 345000));
        QCOMPARE(LocalDatabase::cloudKeyHash(cloud), QStringLiteral("3-17-22-40-45_2-9_2025-03-07T18:03:12.345"));
        QCOMPARE(db.saveCloudKeys({cloud, cloud}), 1);
        QCOMPARE(db.saveCloudKeys({cloud}), 0);
        // A local record is the same key as the service's copy of it (same
        // numbers, stars and creation time, whatever the source); the same
        // numbers made at another moment are another key.
        const LocalDatabase::StoredKey mine =
            db.saveLocalKey(key({1, 2, 3, 4, 5}, {1, 2}, {}, QStringLiteral("local"), local(2025, 1, 1)));
        QCOMPARE(db.saveCloudKeys({key({1, 2, 3, 4, 5}, {1, 2}, {}, QStringLiteral("local"), mine.key.createdAt())}),
                 0);
        QCOMPARE(db.saveCloudKeys(
                     {key({1, 2, 3, 4, 5}, {1, 2}, {}, QStringLiteral("cloud"), mine.key.createdAt().addMicros(1000))}),
                 1);
        // The known keys survive a reopen, the local record included.
        AppServices::resetForTests();
        QCOMPARE(LocalDatabase::instance().saveCloudKeys({cloud}), 0);
        QCOMPARE(LocalDatabase::instance().saveCloudKeys(
                     {key({1, 2, 3, 4, 5}, {1, 2}, {}, QStringLiteral("cloud"), mine.key.createdAt())}),
                 0);
        QCOMPARE(LocalDatabase::instance().getLocalKeys().size(), 3);
    }

    void deviceIdIsMadeOnceAndRemadeAfterAWipe()
    {
        const QString first = LocalDatabase::instance().getDeviceId();
        QCOMPARE(first, QStringLiteral("qv_1797364740123_456"));
        TestEnvironment::pinClock(local(2026, 12, 16, 10, 0));
        QCOMPARE(LocalDatabase::instance().getDeviceId(), first);
        AppServices::resetForTests();
        QFile::remove(_dir->filePath(QStringLiteral("settings.box")));
        QVERIFY(LocalDatabase::instance().getDeviceId() != first);
    }

    void settingsAndFlags()
    {
        LocalDatabase& db = LocalDatabase::instance();
        QVERIFY(!db.getLanguage());
        QCOMPARE(db.getEffectiveEmail(), QString());
        QVERIFY(!db.hasSeenWalkthrough());
        db.setLanguage(QStringLiteral("fr"));
        db.setWalkthroughSeen();
        db.setSetting(Settings::kUserEmail, QStringLiteral("ana@exemplo.pt"));
        db.setLastKeySyncTimestamp(local(2025, 3, 4, 10, 0, 0, 7));
        AppServices::resetForTests();
        LocalDatabase& again = LocalDatabase::instance();
        QCOMPARE(again.getLanguage(), QStringLiteral("fr"));
        QVERIFY(again.hasSeenWalkthrough());
        QVERIFY(!again.hasSeenOnboarding());
        QCOMPARE(again.getEffectiveEmail(), QStringLiteral("ana@exemplo.pt"));
        QCOMPARE(again.getLastKeySyncTimestamp()->toIsoString(), QStringLiteral("2025-03-04T10:00:00.000007"));
    }

    void favouriteKeys()
    {
        LocalDatabase& db = LocalDatabase::instance();
        const FavoriteKey older(QStringLiteral("1741370000000"), {1, 2, 3, 4, 5}, {1, 2}, std::nullopt,
                                local(2025, 3, 7));
        const FavoriteKey newer(QStringLiteral("1741370000001"), {10, 20, 30, 40, 50}, {3, 4},
                                QStringLiteral("Aniversário"), local(2025, 3, 8));
        db.saveFavoriteKey(older);
        db.saveFavoriteKey(newer);
        db.saveFavoriteKey(newer.copyWith(QStringLiteral("Renomeada")));
        QVERIFY(db.isFavorite({5, 1, 3, 2, 4}, {2, 1}));
        QVERIFY(!db.isFavorite({5, 1, 3, 2, 6}, {2, 1}));

        AppServices::resetForTests();
        const QList<FavoriteKey> keys = LocalDatabase::instance().getFavoriteKeys();
        QCOMPARE(keys.size(), 2);
        QCOMPARE(keys[0].name(), QStringLiteral("Renomeada"));
        QCOMPARE(keys[1].id(), older.id());
        QVERIFY(!keys[1].name());
        LocalDatabase::instance().deleteFavoriteKey(older.id());
        LocalDatabase::instance().deleteFavoriteKey(QStringLiteral("absent"));
        QCOMPARE(LocalDatabase::instance().getFavoriteKeys().size(), 1);
    }

    void favouriteRecordForm()
    {
        const FavoriteKey fav(QStringLiteral("1741370000000"), {45, 3, 17, 22, 40}, {9, 2}, std::nullopt,
                              local(2025, 3, 7, 18, 0, 0, 1));
        // The record keeps the numbers in the order they were given, whereas the hash below sorts
        // them, so only the hash is fit for comparing keys. The display text also keeps the given
        // order.
        QCOMPARE(fav.toMap().toJsonText(),
                 QByteArray(R"({"id":"1741370000000","numbers":[45,3,17,22,40],"stars":[9,2],"name":null,)"
                            R"("createdAt":"2025-03-07T18:00:00.000001","syncedToCloud":false})"));
        QCOMPARE(fav.hash(), QStringLiteral("3-17-22-40-45_2-9"));
        QCOMPARE(fav.displayString(), QStringLiteral("45, 3, 17, 22, 40 + 9, 2"));
        // A record with an unreadable createdAt and no numbers is refused with an exception rather
        // than filled with defaults.
        QVERIFY_THROWS_EXCEPTION(RecordFormatError,
                                 FavoriteKey::fromMap(QJsonObject{{QStringLiteral("id"), QStringLiteral("1")},
                                                                  {QStringLiteral("createdAt"), QStringLiteral("x")}}));
    }

    void generatedKeyIsKeptUndeliveredAndReadBackOnce()
    {
        LocalDatabase& db = LocalDatabase::instance();
        GeneratedKey::Fields f;
        f.numbers = {3, 15, 22, 41, 50};
        f.stars = {2, 9};
        f.date = QStringLiteral("2026-12-14");
        f.source = QStringLiteral("cloud");
        f.createdAt = local(2026, 12, 14, 10, 30, 0, 5000);
        f.exclusivityScore = 0.9;
        const GeneratedKey made = db.saveNewKey(GeneratedKey(f)).key;
        // The same key read back from the service's history adds nothing.
        QCOMPARE(db.saveCloudKeys({made}), 0);
        const std::string createdAt = made.createdAt().toIsoString().toStdString();
        AppServices::resetForTests();

        {
            BoxStore store(_dir->path().toStdString());
            Box& box = store.openBox("local_keys");
            QCOMPARE(box.size(), std::size_t(1));
            const BoxValue& record = box.valueAt(0);
            QCOMPARE(entryNames(record),
                     QStringList({"numbers", "stars", "date", "source", "matched_numbers", "matched_stars",
                                  "created_at", "target_draw_date", "synced_to_server"}));
            QCOMPARE(record.find("source")->asText(), std::string("cloud"));
            QCOMPARE(record.find("date")->asText(), std::string("2026-12-14"));
            QCOMPARE(record.find("created_at")->asText(), createdAt);
            QCOMPARE(record.find("synced_to_server")->asBool(), false);
        }
        QCOMPARE(LocalDatabase::instance().saveCloudKeys({made}), 0);
        QCOMPARE(LocalDatabase::instance().getLocalKeys().size(), 1);
    }

    void unreadablePersonalKeyIsLeftOutAndKept()
    {
        {
            BoxStore store(_dir->path().toStdString());
            Box& box = store.openBox("favorite_keys");
            BoxValue::Map broken{{BoxValue("id"), BoxValue("1741370000002")},
                                 {BoxValue("numbers"), BoxValue(BoxValue::IntList{1, 2, 3, 4, 5})},
                                 {BoxValue("createdAt"), BoxValue("ontem")}};
            box.put(BoxKey("1741370000002"), BoxValue(std::move(broken)));
            box.put(BoxKey("1741370000003"), BoxValue("not a record"));
        }
        LocalDatabase& db = LocalDatabase::instance();
        db.saveFavoriteKey(
            FavoriteKey(QStringLiteral("1741370000001"), {1, 2, 3, 4, 5}, {1, 2}, std::nullopt, local(2025, 3, 7)));
        LogCapture log;
        QStringList unreadable;
        const QList<FavoriteKey> keys = db.getFavoriteKeys(&unreadable);
        QCOMPARE(keys.size(), 1);
        QCOMPARE(keys.first().id(), QStringLiteral("1741370000001"));
        QCOMPARE(unreadable, QStringList({"1741370000002", "1741370000003"}));
        QCOMPARE(log.linesStartingWith(QStringLiteral("[MyKeys] Personal key ")).size(), 2);
        QVERIFY(db.isFavorite({5, 4, 3, 2, 1}, {2, 1}));
        AppServices::resetForTests();
        BoxStore store(_dir->path().toStdString());
        QCOMPARE(store.openBox("favorite_keys").size(), std::size_t(3));
    }

    void storeFailuresReachTheCaller()
    {
        // Another holder of the lock: opening fails and the error is not swallowed.
        BoxStore holder(_dir->path().toStdString());
        // The holder lives until the end of the test, so init() meets a store that is already in
        // use. After the exception the database must report itself as not open.
        holder.openBox("settings");
        QVERIFY_THROWS_EXCEPTION(BoxStoreError, LocalDatabase::instance().init());
        QVERIFY(!LocalDatabase::instance().isOpen());
    }

    void mistypedRecordFailsTheRead()
    {
        {
            BoxStore store(_dir->path().toStdString());
            BoxValue::Map record{{BoxValue("numbers"), BoxValue(BoxValue::IntList{1, 2, 3, 4, 5})},
                                 {BoxValue("created_at"), BoxValue(std::int64_t{12})}};
            store.openBox("local_keys").add(BoxValue(std::move(record)));
        }
        QVERIFY_THROWS_EXCEPTION(RecordFormatError, LocalDatabase::instance().getLocalKeys());
    }

private:
    // Owns the directory on disk: replacing or destroying the object deletes the database files of
    // the test.
    std::unique_ptr<QTemporaryDir> _dir;
};

QTEST_GUILESS_MAIN(TestLocalDatabase)
#include "tst_local_database.moc"
