#include "box_store/box_store.h"
#include "models/generated_key.h"
#include "services/box_records.h"
#include "support/test_environment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>

using TestEnvironment::local;
using TestEnvironment::utc;

namespace {

QJsonObject parseObject(const char* text)
{
    // Text that does not parse gives an empty object rather than an error, so a typing slip in a
    // literal would look like a key with all its entries missing.
    return QJsonDocument::fromJson(text).object();
}

GeneratedKey fullKey()
{
    GeneratedKey::Fields f;
    f.numbers = {3, 15, 22, 41, 50};
    f.stars = {2, 9};
    f.date = QStringLiteral("2025-03-07");
    f.source = QStringLiteral("cloud");
    f.matchedNumbers = 2;
    f.matchedStars = 1;
    // The fraction is in microseconds and does not end in zeros, so a form that kept only
    // milliseconds would return 345000 and fail the round trip.
    f.createdAt = local(2025, 3, 7, 18, 3, 12, 345678);
    f.targetDrawDate = local(2025, 3, 7, 20, 0);
    f.exclusivityScore = 0.876;
    f.exclusivityLevel = QStringLiteral("GOOD");
    f.drawNumber = QStringLiteral("019/2025");
    f.machine = QStringLiteral("M2");
    f.ballSet = QStringLiteral("B7");
    return GeneratedKey(std::move(f));
}

} // namespace

Q_DECLARE_METATYPE(BoxValue)

class TestGeneratedKey : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // The zone is set first because the pinned time on the next line is given as local time.
        TestEnvironment::setTimeZone("Europe/Lisbon");
        TestEnvironment::pinClock(local(2026, 12, 15, 19, 59));
    }
    // Runs after each test, also after a failed one, so a clock moved inside hasDrawOccurred()
    // does not reach the next test.
    void cleanup() { TestEnvironment::releaseClock(); }

    void appFormWritesAllThirteenEntriesInOrder()
    {
        // Neither createdAt nor source is set. The expected text shows what stands in for them:
        // the pinned time, 19:59, and the source local. Unset optional entries are written as
        // null, not left out.
        GeneratedKey::Fields f;
        f.numbers = {1, 2, 3, 4, 5};
        f.stars = {1, 2};
        const GeneratedKey key(f);
        QCOMPARE(key.toJson().toJsonText(),
                 QByteArray(R"({"numbers":[1,2,3,4,5],"stars":[1,2],"date":null,"source":"local",)"
                            R"("matchedNumbers":null,"matchedStars":null,"createdAt":"2026-12-15T19:59:00.000",)"
                            R"("targetDrawDate":null,"exclusivityScore":null,"exclusivityLevel":null,)"
                            R"("drawNumber":null,"machine":null,"ballSet":null})"));
    }

    void appFormRoundTrips()
    {
        const GeneratedKey key = fullKey();
        const GeneratedKey back = GeneratedKey::fromJson(key.toJson().toObject());
        QCOMPARE(back, key);
        QCOMPARE(back.createdAt().microsecond(), 345678);
    }

    void appFormReadsMissingEntries()
    {
        // An unreadable createdAt falls back to the pinned clock instead of failing the read, and
        // the whole number 1 is accepted as a score of 1.0. A missing source reads as cloud here,
        // while the stored form reads it as local.
        const GeneratedKey key = GeneratedKey::fromJson(parseObject(R"({"createdAt":"garbage","exclusivityScore":1})"));
        QVERIFY(key.numbers().isEmpty());
        QVERIFY(key.stars().isEmpty());
        QCOMPARE(key.source(), QStringLiteral("cloud"));
        QCOMPARE(key.createdAt().toIsoString(), QStringLiteral("2026-12-15T19:59:00.000"));
        QVERIFY(!key.targetDrawDate());
        QCOMPARE(key.exclusivityScore(), 1.0);
    }

    void storedFormReadsMissingSourceAsLocal()
    {
        // The stored form has its own entry names, with underscores, and accepts a space between
        // date and time. A target date that cannot be read becomes no target, not an error.
        const GeneratedKey key = GeneratedKey::fromStoredRecord(
            parseObject(R"({"numbers":[1,2,3,4,5],"stars":[3,4],"created_at":"2025-03-07 18:03:12",)"
                        R"("target_draw_date":"bad","matched_numbers":2})"));
        QCOMPARE(key.source(), QStringLiteral("local"));
        QCOMPARE(key.createdAt().toIsoString(), QStringLiteral("2025-03-07T18:03:12.000"));
        QVERIFY(!key.targetDrawDate());
        QCOMPARE(key.matchedNumbers(), 2);
        QVERIFY(!key.matchedStars());
    }

    void storedFormWritesItsEntriesInOrder()
    {
        const OrderedRecord record = fullKey().toStoredRecord();
        QStringList names;
        for (const auto& entry : record.entries()) {
            names << entry.name;
        }
        // The stored form holds eight of the thirteen entries. The exclusivity score and level,
        // draw number, machine and ball set are not written, so a key read back from it cannot
        // equal fullKey().
        QCOMPARE(names, QStringList({"numbers", "stars", "date", "source", "matched_numbers", "matched_stars",
                                     "created_at", "target_draw_date"}));
        QCOMPARE(record.value(QStringLiteral("created_at")).toString(), QStringLiteral("2025-03-07T18:03:12.345678"));
    }

    void mistypedEntriesFailTheRead_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("stored");
        QTest::newRow("numbers text") << QByteArray(R"({"numbers":"1,2"})") << false;
        QTest::newRow("star not integer") << QByteArray(R"({"stars":[1.5,2]})") << false;
        QTest::newRow("source number") << QByteArray(R"({"source":3})") << false;
        QTest::newRow("matched text") << QByteArray(R"({"matched_numbers":"2"})") << true;
        // A value of the wrong JSON type throws, unlike a time given as unreadable text, which is
        // tolerated. The second column chooses the reader, since the two forms name their entries
        // differently.
        QTest::newRow("date list") << QByteArray(R"({"date":[]})") << true;
    }
    void mistypedEntriesFailTheRead()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, stored);
        const QJsonObject object = QJsonDocument::fromJson(json).object();
        QVERIFY_THROWS_EXCEPTION(RecordFormatError,
                                 stored ? GeneratedKey::fromStoredRecord(object) : GeneratedKey::fromJson(object));
    }

    // The local key box is read straight from its values: the same key, or
    // the same refusal, as through the record's JSON form.
    void boxValueReadsLikeItsJsonForm_data()
    {
        using V = BoxValue;
        const auto record = [](std::initializer_list<std::pair<const char*, BoxValue>> entries) {
            V::Map map;
            for (const auto& [name, value] : entries) {
                map.push_back({V(name), value});
            }
            return V(std::move(map));
        };
        QTest::addColumn<BoxValue>("value");
        QTest::addColumn<bool>("refused");
        QTest::newRow("as written") << record({{"numbers", V(V::IntList{3, 15, 22, 41, 50})},
                                               {"stars", V(V::IntList{2, 9})},
                                               {"date", V("2025-03-07")},
                                               {"source", V("cloud")},
                                               {"matched_numbers", V(2)},
                                               {"matched_stars", V(nullptr)},
                                               {"created_at", V("2025-03-07T18:03:12.345678")},
                                               {"target_draw_date", V("2025-03-07T20:00:00.000")},
                                               {"synced_to_server", V(false)},
                                               {"hash", V("3-15-22-41-50_2-9_2025-03-07T18:03:12.345678")}})
                                    << false;
        QTest::newRow("missing entries") << record({{"created_at", V(" 2025-03-07 18:03 ")}}) << false;
        QTest::newRow("lists of any values and reals")
            << record({{"numbers", V(V::List{V(1), V(2.0), V(3)})}, {"stars", V(V::RealList{4.0, 5.0})}}) << false;
        QTest::newRow("a name twice: the last") << record({{"source", V("cloud")}, {"source", V("local")}}) << false;
        QTest::newRow("unparsable dates")
            << record({{"created_at", V("soon")}, {"target_draw_date", V("2025-13-01")}}) << false;
        QTest::newRow("non-ASCII date text") << record({{"created_at", V("2025-03-07T18:03:12\u00e9")}}) << false;
        QTest::newRow("empty text list as numbers") << record({{"numbers", V(V::TextList{})}}) << false;
        QTest::newRow("not a map") << V(V::IntList{1, 2}) << true;
        QTest::newRow("entry name not a text") << V(V::Map{{V(1), V("x")}}) << true;
        QTest::newRow("numbers a text") << record({{"numbers", V("1,2")}}) << true;
        QTest::newRow("a star a real") << record({{"stars", V(V::List{V(1.5)})}}) << true;
        QTest::newRow("a number too large") << record({{"numbers", V(V::IntList{4'294'967'296})}}) << true;
        QTest::newRow("a null number") << record({{"numbers", V(V::List{V(nullptr)})}}) << true;
        QTest::newRow("texts as stars") << record({{"stars", V(V::TextList{"1"})}}) << true;
        QTest::newRow("count a text") << record({{"matched_stars", V("2")}}) << true;
        QTest::newRow("count a real") << record({{"matched_numbers", V(2.5)}}) << true;
        QTest::newRow("date a list") << record({{"date", V(V::IntList{})}}) << true;
        QTest::newRow("created_at a flag") << record({{"created_at", V(true)}}) << true;
    }
    void boxValueReadsLikeItsJsonForm()
    {
        QFETCH(BoxValue, value);
        QFETCH(bool, refused);
        // Also as a box holds it, its entry names shared with the box's other
        // maps of the same names: read twice, the second read goes by what
        // the first learnt of those names (the rows before had other names).
        QTemporaryDir dir;
        BoxStore store(std::filesystem::path(dir.path().toStdU16String()));
        Box& box = store.openBox("keys");
        box.put(0, value);
        if (refused) {
            QVERIFY_THROWS_EXCEPTION(RecordFormatError, BoxRecords::storedKey(value));
            QVERIFY_THROWS_EXCEPTION(RecordFormatError, GeneratedKey::fromStoredRecord(BoxRecords::toObject(value)));
            QVERIFY_THROWS_EXCEPTION(RecordFormatError, BoxRecords::storedKey(box.viewAt(0)));
            return;
        }
        const GeneratedKey direct = BoxRecords::storedKey(value);
        QCOMPARE(direct, GeneratedKey::fromStoredRecord(BoxRecords::toObject(value)));
        QCOMPARE(direct.createdAt().toIsoString(),
                 GeneratedKey::fromStoredRecord(BoxRecords::toObject(value)).createdAt().toIsoString());
        for (int read = 0; read < 2; ++read) {
            QCOMPARE(BoxRecords::storedKey(box.viewAt(0)), direct);
        }
    }

    void aStoredDrawDateIsReadInTheZoneOfTheMoment()
    {
        // Keys of one draw share its date text: read again after the zone
        // changed, the same text is another moment.
        using V = BoxValue;
        const V value(V::Map{{V("numbers"), V(V::IntList{3, 15, 22, 41, 50})},
                             {V("stars"), V(V::IntList{2, 9})},
                             {V("target_draw_date"), V("2026-07-14T20:00:00.000")}});
        TestEnvironment::setTimeZone("UTC");
        const DateTime inUtc = *BoxRecords::storedKey(value).targetDrawDate();
        TestEnvironment::setTimeZone("Europe/Lisbon");
        const DateTime inLisbon = *BoxRecords::storedKey(value).targetDrawDate();
        QCOMPARE(inUtc.toUtc().hour(), 20);
        QCOMPARE(inLisbon.toUtc().hour(), 19); // summer time
        QCOMPARE(BoxRecords::storedKey(value).targetDrawDate()->microsSinceEpoch(), inLisbon.microsSinceEpoch());
    }

    void copyWithChangesOnlyTheCounts()
    {
        const GeneratedKey key = fullKey();
        // nullopt clears the star count; it does not mean that the old one is kept. Putting 2 and
        // 1 back must then give a key equal to the first, which shows that no other compared field
        // changed.
        const GeneratedKey copy = key.copyWith(5, std::nullopt);
        QCOMPARE(copy.matchedNumbers(), 5);
        QVERIFY(!copy.matchedStars());
        QCOMPARE(copy.copyWith(2, 1), key);
    }

    void formatting()
    {
        GeneratedKey::Fields f;
        f.createdAt = utc(2025, 7, 4, 8, 5); // 09:05 in Lisbon summer time
        f.targetDrawDate = local(2025, 3, 7, 20, 0);
        const GeneratedKey key(f);
        QCOMPARE(key.formattedTime(), QStringLiteral("09:05"));
        QCOMPARE(key.formattedDateTime(), QStringLiteral("04/07/2025 09:05"));
        // 7 March 2025 is a Friday. The text carries the Portuguese day name with day and month,
        // but neither year nor time.
        QCOMPARE(key.targetDrawFormatted(), QStringLiteral("Sexta-feira 07/03"));
        QCOMPARE(GeneratedKey().targetDrawFormatted(), QString());
    }

    void dayNames()
    {
        const QStringList expected{"Segunda-feira", "Terça-feira", "Quarta-feira", "Quinta-feira",
                                   "Sexta-feira",   "Sábado",      "Domingo"};
        // 14 December 2026 is a Monday, so i runs from Monday to Sunday in step with the expected
        // names.
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(GeneratedKey::getDayName(local(2026, 12, 14 + i)), expected[i]);
        }
    }

    void hasDrawOccurred()
    {
        GeneratedKey::Fields f;
        // A key without a target counts as already drawn. With a target at 20:00 the pinned 19:59
        // is too early, and one microsecond past 20:00 is enough; the exact moment itself is not
        // tested.
        QVERIFY(GeneratedKey(f).hasDrawOccurred());
        f.targetDrawDate = local(2026, 12, 15, 20, 0);
        QVERIFY(!GeneratedKey(f).hasDrawOccurred());
        TestEnvironment::pinClock(local(2026, 12, 15, 20, 0, 0, 1));
        QVERIFY(GeneratedKey(f).hasDrawOccurred());
    }

    void exclusivityColors_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<uint>("color");
        QTest::newRow("excellent") << "EXCELLENT" << 0xFF00E676u;
        QTest::newRow("good") << "GOOD" << 0xFF4CAF50u;
        QTest::newRow("average") << "AVERAGE" << 0xFFFFC107u;
        QTest::newRow("popular") << "POPULAR" << 0xFFFF9800u;
        QTest::newRow("crowded") << "CROWDED" << 0xFFE91E63u;
        // The match is case-sensitive: lower-case good gets the same fallback colour as an unknown
        // level and as no level.
        QTest::newRow("lower case") << "good" << 0xFF9E9E9Eu;
        QTest::newRow("unknown") << "RARE" << 0xFF9E9E9Eu;
    }
    void exclusivityColors()
    {
        QFETCH(QString, level);
        QFETCH(uint, color);
        QCOMPARE(GeneratedKey::getExclusivityColor(level), color);
        QCOMPARE(GeneratedKey::getExclusivityColor(std::nullopt), 0xFF9E9E9Eu);
    }
};

QTEST_APPLESS_MAIN(TestGeneratedKey)
#include "tst_generated_key.moc"
