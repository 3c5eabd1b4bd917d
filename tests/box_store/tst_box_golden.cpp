#include "box_store/box_store.h"
#include "box_test_support.h"

#include <QTemporaryDir>
#include <QTest>

using namespace BoxTest;
namespace fs = std::filesystem;

namespace {

// A log written out by hand from the format's tables (FORMAT.md); the
// checksums were computed with zlib. Five frames:
//   integer key 0 → a key record (map)      add(record)
//   text key "language" → "pt"              put("language", "pt")
//   text key "device_id" → text             put("device_id", "qv_1741370000123_456")
//   integer key 1 → integer 42              add(42)
//   deletion of text key "language"         remove({"language"})
const QByteArray kGolden = QByteArray::fromHex(
    // frame 1: 238 bytes, integer key 0
    "ee000000"
    "00 00000000"
    "0b 07000000" // map, 7 entries
    "04 07000000 6e756d62657273"
    "06 05000000 0000000000000840 0000000000002e40 0000000000003640 0000000000804440 0000000000004940"
    "04 05000000 7374617273"
    "06 02000000 0000000000000040 0000000000002240"
    "04 04000000 64617465"
    "04 0a000000 323032352d30332d3037"
    "04 06000000 736f75726365"
    "04 05000000 6c6f63616c"
    "04 0f000000 6d6174636865645f6e756d62657273"
    "00"
    "04 0a000000 637265617465645f6174"
    "04 17000000 323032352d30332d30375431383a30333a31322e333435"
    "04 10000000 73796e6365645f746f5f736572766572"
    "03 00"
    "e2f6c873"
    // frame 2: 25 bytes, text key "language" → text "pt"
    "19000000"
    "01 08 6c616e6775616765"
    "04 02000000 7074"
    "3442322a"
    // frame 3: 44 bytes, text key "device_id" → text
    "2c000000"
    "01 09 6465766963655f6964"
    "04 14000000 71765f313734313337303030303132335f343536"
    "d398b45a"
    // frame 4: 22 bytes, integer key 1 → integer 42 (a double)
    "16000000"
    "00 01000000"
    "01 0000000000004540"
    "c618fb76"
    // frame 5: 18 bytes, deletion of text key "language"
    "12000000"
    "01 08 6c616e6775616765"
    "fce684b3");

BoxValue goldenRecord()
{
    return BoxValue::Map{
        {"numbers", BoxValue::IntList{3, 15, 22, 41, 50}},
        {"stars", BoxValue::IntList{2, 9}},
        {"date", "2025-03-07"},
        {"source", "local"},
        {"matched_numbers", nullptr},
        {"created_at", "2025-03-07T18:03:12.345"},
        {"synced_to_server", false},
    };
}

} // namespace

class TestBoxGolden : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> _dir;
    fs::path folder() const { return toPath(_dir->path()); }

private slots:
    void init()
    {
        _dir = std::make_unique<QTemporaryDir>();
        QVERIFY(_dir->isValid());
    }

    void goldenLogOpensWithItsEntries()
    {
        QCOMPARE(kGolden.size(), 238 + 25 + 44 + 22 + 18);
        writeFile(folder() / "local_keys.box", kGolden);
        LogLines log;
        BoxStore store(folder());
        store.setLogSink([&log](std::string_view line) { log.lines.emplace_back(line); });
        Box& box = store.openBox("local_keys");
        QVERIFY(log.lines.empty());
        QCOMPARE(box.size(), std::size_t{3});
        QCOMPARE(box.keyAt(0), BoxKey(0));
        QCOMPARE(box.keyAt(1), BoxKey(1));
        QCOMPARE(box.keyAt(2), BoxKey("device_id"));
        QVERIFY(box.valueAt(0) == goldenRecord());
        QCOMPARE(box.valueAt(0).find("created_at")->asText(), std::string("2025-03-07T18:03:12.345"));
        QCOMPARE(box.valueAt(1).type(), BoxValue::Type::Integer);
        QCOMPARE(box.valueAt(1).asInt(), std::int64_t{42});
        QCOMPARE(box.valueAt(2).asText(), std::string("qv_1741370000123_456"));
        QVERIFY(!box.contains("language"));
        QCOMPARE(box.obsoleteFrames(), 1U);
        QCOMPARE(box.add(nullptr), 2U);
    }

    void sameOperationsWriteTheGoldenBytes()
    {
        {
            BoxStore store(folder());
            Box& box = store.openBox("local_keys");
            QCOMPARE(box.add(goldenRecord()), 0U);
            box.put("language", "pt");
            box.put("device_id", "qv_1741370000123_456");
            QCOMPARE(box.add(42), 1U);
            box.remove({"language"});
        }
        QCOMPARE(readFile(folder() / "local_keys.box").toHex(' '), kGolden.toHex(' '));
    }
};

QTEST_APPLESS_MAIN(TestBoxGolden)
#include "tst_box_golden.moc"
