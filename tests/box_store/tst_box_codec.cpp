#include "box_store/box_codec.h"
#include "box_store/box_store_error.h"
#include "box_test_support.h"

#include <QByteArray>
#include <QTest>

#include <cmath>
#include <limits>

// Lets a data column hold a BoxValue and QFETCH read it back. The macro specializes a Qt template,
// so it has to stand at global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(BoxValue)

namespace {

// A null value gives a deletion frame, which holds a key and nothing after it. The returned array
// is a copy, so it outlives the local vector.
QByteArray frameOf(const BoxKey& key, const BoxValue* value)
{
    std::vector<std::uint8_t> out;
    BoxCodec::appendFrame(out, key, value);
    return {reinterpret_cast<const char*>(out.data()), static_cast<qsizetype>(out.size())};
}

// Shifting the bits out from the low end gives little-endian order on any host. For 1.5, whose
// bits are 3FF8000000000000, the result is six zero bytes, then f8 and 3f.
QByteArray doubleBytes(double value)
{
    QByteArray bytes(8, '\0');
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, 8);
    for (int i = 0; i < 8; ++i) {
        bytes[i] = static_cast<char>(bits >> (8 * i));
    }
    return bytes;
}

} // namespace

class TestBoxCodec : public QObject {
    Q_OBJECT

private slots:
    void framesMatchTheWorkedExamples()
    {
        const BoxValue record(BoxValue::Map{{"numbers", BoxValue::IntList{3, 15, 22, 41, 50}}});
        // The leading 4b is 75, the size of the whole frame: 4 bytes for the length itself, 5 for
        // the integer key, 5 for the map's type and entry count, 12 for the text "numbers", 45 for
        // the list and 4 for the checksum. List integers are stored as doubles, so 3 appears as
        // 0000000000000840.
        QCOMPARE(frameOf(0, &record), QByteArray::fromHex("4b000000 00 00000000 0b 01000000"
                                                          "04 07000000 6e756d62657273"
                                                          "06 05000000"
                                                          "0000000000000840 0000000000002e40 0000000000003640"
                                                          "0000000000804440 0000000000004940"
                                                          "bd2b2f71"));
        // 11 bytes in all: length 4, key type 1, key length 1, the letter 1, checksum 4. No value
        // type follows the key, and that absence is what marks a deletion.
        QCOMPARE(frameOf("a", nullptr), QByteArray::fromHex("0b000000 01 01 61 3c8107bd"));
    }

    void listEncodingFollowsTheDeclaredElementType_data()
    {
        QTest::addColumn<BoxValue>("value");
        QTest::addColumn<int>("type");
        QTest::newRow("bytes") << BoxValue(BoxValue::Bytes{1, 2}) << 5;
        QTest::newRow("integers") << BoxValue(BoxValue::IntList{1, 2}) << 6;
        // With no elements to look at, the type byte can come only from the declared list type.
        QTest::newRow("no integers") << BoxValue(BoxValue::IntList{}) << 6;
        QTest::newRow("reals") << BoxValue(BoxValue::RealList{1.5}) << 7;
        QTest::newRow("booleans") << BoxValue(BoxValue::BoolList{true}) << 8;
        QTest::newRow("texts") << BoxValue(BoxValue::TextList{"a"}) << 9;
        // Stays 10 although both elements are integers: the encoder must not inspect the elements
        // and narrow the list to type 6.
        QTest::newRow("generic list of integers") << BoxValue(BoxValue::List{1, 2}) << 10;
        QTest::newRow("integers and a null") << BoxValue(BoxValue::List{1, nullptr}) << 10;
        QTest::newRow("map") << BoxValue(BoxValue::Map{{"a", 1}}) << 11;
    }

    void listEncodingFollowsTheDeclaredElementType()
    {
        QFETCH(BoxValue, value);
        QFETCH(int, type);
        std::vector<std::uint8_t> out;
        BoxCodec::appendValue(out, value);
        QCOMPARE(int(out.at(0)), type);
    }

    // A batch's buffer is sized from these before anything is written.
    void frameSizeIsTheWrittenLength_data()
    {
        QTest::addColumn<BoxValue>("value");
        QTest::newRow("null") << BoxValue(nullptr);
        QTest::newRow("integer") << BoxValue(7);
        QTest::newRow("real") << BoxValue(1.5);
        QTest::newRow("boolean") << BoxValue(true);
        QTest::newRow("text") << BoxValue("2025-03-07T18:03:12.345");
        QTest::newRow("bytes") << BoxValue(BoxValue::Bytes{1, 2, 3});
        QTest::newRow("lists") << BoxValue(BoxValue::List{BoxValue::IntList{1, 2}, BoxValue::RealList{0.5},
                                                          BoxValue::BoolList{true, false},
                                                          BoxValue::TextList{"a", "bc"}, nullptr});
        QTest::newRow("dates and a big integer")
            << BoxValue(BoxValue::List{BoxValue::localDateTime(1.0), BoxValue::dateTime(2.0, true),
                                       BoxValue::bigInt("123456789012345678901234567890")});
        QTest::newRow("key record") << BoxValue(BoxValue::Map{{"numbers", BoxValue::IntList{3, 15, 22, 41, 50}},
                                                              {"source", "local"},
                                                              {"matched_stars", nullptr},
                                                              {"synced_to_server", false},
                                                              {"nested", BoxValue::Map{{1, "x"}}}});
    }
    void frameSizeIsTheWrittenLength()
    {
        QFETCH(BoxValue, value);
        for (const BoxKey& key : {BoxKey(42U), BoxKey("favourite-1")}) {
            std::vector<std::uint8_t> out{9, 9}; // appended after what is there
            const std::uint32_t length = BoxCodec::appendFrame(out, key, &value);
            QCOMPARE(out.size(), std::size_t{2} + length);
            QCOMPARE(BoxCodec::frameSize(key, &value), std::size_t{length});
            QCOMPARE(BoxCodec::frameSize(key, nullptr), std::size_t{BoxCodec::appendFrame(out, key, nullptr)});
        }
    }

    void integersAreReadBackByTruncation_data()
    {
        QTest::addColumn<double>("stored");
        QTest::addColumn<qint64>("integer");
        QTest::newRow("2.9") << 2.9 << qint64(2);
        QTest::newRow("-2.9") << -2.9 << qint64(-2);
        // Above 2^53 doubles are 2 apart, so this even number is still held exactly and must come
        // back unchanged.
        QTest::newRow("2^53 + 2") << 9007199254740994.0 << qint64(9007199254740994);
        // 1e19 lies beyond the 64-bit maximum of about 9.22e18. A plain cast would be undefined
        // behaviour here, so the expected result is clamping to the nearest limit, and 0 for NaN.
        QTest::newRow("1e19") << 1e19 << std::numeric_limits<qint64>::max();
        QTest::newRow("-1e19") << -1e19 << std::numeric_limits<qint64>::min();
        QTest::newRow("NaN") << std::nan("") << qint64(0);
    }

    void integersAreReadBackByTruncation()
    {
        QFETCH(double, stored);
        QFETCH(qint64, integer);
        const QByteArray bytes = QByteArray::fromHex("01") + doubleBytes(stored);
        std::size_t pos = 0;
        const BoxValue value = BoxCodec::decodeValue(reinterpret_cast<const std::uint8_t*>(bytes.constData()), 9, pos);
        QCOMPARE(value.asInt(), integer);
        // One type byte plus eight for the double: decoding must move pos just past the value,
        // since that is where a following value would start.
        QCOMPARE(pos, std::size_t{9});
    }

    void malformedBodiesAreRejected_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text key past the end") << QByteArray::fromHex("01 05 6162");
        QTest::newRow("integer key past the end") << QByteArray::fromHex("00 0000");
        QTest::newRow("text past the end") << QByteArray::fromHex("00 00000000 04 ffffff7f 61");
        QTest::newRow("huge list count") << QByteArray::fromHex("00 00000000 06 ffffffff 00");
        QTest::newRow("byte after the value") << QByteArray::fromHex("00 00000000 00 00");
        QTest::newRow("unknown type") << QByteArray::fromHex("00 00000000 0c");
        QTest::newRow("text list element past the end") << QByteArray::fromHex("00 00000000 09 01000000 05000000 61");
        QTest::newRow("map entry without its value") << QByteArray::fromHex("00 00000000 0b 01000000 04 01000000 61");
        QTest::newRow("big integer past the end") << QByteArray::fromHex("00 00000000 11 03 3132");
        QTest::newRow("lists nested too deeply") << QByteArray::fromHex("00 00000000") +
                                                        QByteArray::fromHex("0a 01000000").repeated(300) +
                                                        QByteArray(1, '\0');
    }

    void malformedBodiesAreRejected()
    {
        QFETCH(QByteArray, body);
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(body.constData());
        const auto size = static_cast<std::size_t>(body.size());
        BoxKey key(0U);
        std::optional<BoxValue> value;
        QVERIFY_THROWS_EXCEPTION(BoxStoreError, BoxCodec::decodeBody(bytes, size, key, value));
        // Opening checks a frame without decoding it, and refuses the same.
        QVERIFY_THROWS_EXCEPTION(BoxStoreError, BoxCodec::checkBody(bytes, size, key));
    }

    void checkingFindsWhereTheValueStarts_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("valueAt");
        QTest::newRow("integer key") << QByteArray::fromHex("00 07000000 04 02000000 6869") << 5;
        QTest::newRow("text key") << QByteArray::fromHex("01 02 6b6b 0b 01000000 04 01000000 61 00") << 4;
        QTest::newRow("deletion") << QByteArray::fromHex("01 02 6b6b") << 4;
    }
    void checkingFindsWhereTheValueStarts()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, valueAt);
        BoxKey key(0U);
        QCOMPARE(BoxCodec::checkBody(reinterpret_cast<const std::uint8_t*>(body.constData()),
                                     static_cast<std::size_t>(body.size()), key),
                 std::size_t(valueAt));
        QCOMPARE(key, body.startsWith('\1') ? BoxKey("kk") : BoxKey(7U));
    }

    void encodingRefusesWhatTheFormatCannotHold()
    {
        // A text key's length is stored in one byte, so 255 characters fit and 256 do not. The
        // refusal comes from the key's constructor, before any encoding.
        QVERIFY_THROWS_EXCEPTION(BoxStoreError, BoxKey(std::string(256, 'k')));
        QVERIFY_THROWS_EXCEPTION(BoxStoreError, BoxKey(-1));
        QCOMPARE(BoxKey(std::string(255, 'k')).text().size(), std::size_t{255});

        std::vector<std::uint8_t> out{1, 2, 3};
        const BoxValue tooLong = BoxValue::bigInt(std::string(256, '9'));
        // Building the 256-digit value succeeds; the refusal comes only when it is encoded. The
        // three bytes already in the buffer must then be all that is left, with no half-written
        // frame behind them.
        QVERIFY_THROWS_EXCEPTION(BoxStoreError, BoxCodec::appendFrame(out, "k", &tooLong));
        QCOMPARE(out, (std::vector<std::uint8_t>{1, 2, 3}));
    }

    void mapLookupAndUpdateKeepEntryOrder()
    {
        BoxValue record = BoxTest::keyRecord(3);
        QCOMPARE(record.find("stars")->asIntList(), (BoxValue::IntList{4, 12}));
        QVERIFY(record.find("hash") == nullptr);
        // Looking up a key in a value that is not a map gives null instead of throwing, unlike the
        // typed accessors such as asInt below.
        QVERIFY(BoxValue("text").find("stars") == nullptr);

        record.set("synced_to_server", true);
        record.set("hash", "1-2");
        const BoxValue::Map& entries = record.asMap();
        QCOMPARE(entries.size(), std::size_t{10});
        QCOMPARE(entries[8].key.asText(), std::string("synced_to_server"));
        QVERIFY(entries[8].value.asBool());
        // "hash" was absent before set(), so its place at index 9 of 10 shows that a new key goes
        // to the end.
        QCOMPARE(entries[9].key.asText(), std::string("hash"));
        QVERIFY_THROWS_EXCEPTION(BoxStoreError, entries[9].value.asInt());
    }
};

QTEST_APPLESS_MAIN(TestBoxCodec)
#include "tst_box_codec.moc"
