#include "box_store/box_crc32.h"
#include "box_store/box_store.h"
#include "box_test_support.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using namespace BoxTest;
namespace fs = std::filesystem;

Q_DECLARE_METATYPE(BoxValue)

namespace {

struct Run {
    // Stays -1 when the tool did not start, hung or crashed, so such a run matches none of the
    // exit codes 0, 1 and 2 that the tests expect.
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Run runTool(const QList<QByteArray>& arguments)
{
    QStringList texts;
    for (const QByteArray& argument : arguments) {
        // The arguments travel as a list without a shell, so the quotes and spaces in the JSON
        // need no escaping.
        texts << QString::fromUtf8(argument);
    }
    QProcess process;
    process.start(QStringLiteral(QUINTARA_BOX_TOOL), texts);
    // waitForFinished also returns false when the program could not be started, so a failed start
    // ends here just like a run of over 30 seconds.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit) {
        return {};
    }
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

} // namespace

class TestBoxTool : public QObject {
    Q_OBJECT

private:
    // Replacing the pointer deletes the previous directory with everything in it, so no data row
    // finds a box left by an earlier one.
    std::unique_ptr<QTemporaryDir> _dir;
    QByteArray _box; // the log file's path

    fs::path boxPath() const { return fs::path(_box.toStdString()); }

private slots:
    void init()
    {
        _dir = std::make_unique<QTemporaryDir>();
        QVERIFY(_dir->isValid());
        _box = _dir->filePath(QStringLiteral("local_keys.box")).toUtf8();
    }

    // The keys "0" and "10" come back as integers and "language" as a text. The dump puts both
    // integers before the text, although "language" was stored before 10. The compact record
    // returns byte for byte, while the spaces inside the stored list are gone.
    void putDumpAndDelete()
    {
        const QByteArray record =
            "{\"numbers\":[3,15,22,41,50],\"stars\":[2,9],\"date\":\"2025-03-07\",\"source\":\"local\","
            "\"matched_numbers\":null,\"synced_to_server\":false}";
        QCOMPARE(runTool({"put", _box, "0", record}).exitCode, 0);
        QCOMPARE(runTool({"put", _box, "language", "\"pt\""}).exitCode, 0);
        QCOMPARE(runTool({"put", _box, "10", "[1.5, \"a\", null]"}).exitCode, 0);

        const Run dump = runTool({"dump", _box});
        QCOMPARE(dump.exitCode, 0);
        QCOMPARE(dump.out, QByteArray("{\"key\":0,\"value\":") + record + "}\n" +
                               "{\"key\":10,\"value\":[1.5,\"a\",null]}" + "\n" +
                               "{\"key\":\"language\",\"value\":\"pt\"}" + "\n");

        QCOMPARE(runTool({"delete", _box, "language"}).exitCode, 0);
        QVERIFY(!runTool({"dump", _box}).out.contains("language"));
        QCOMPARE(runTool({"verify", _box}).exitCode, 0);
    }

    void jsonBecomesTheValueTypesOfTheFormat_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<BoxValue>("value");
        QTest::newRow("whole number") << "7" << BoxValue(7);
        QTest::newRow("negative whole number") << "-12" << BoxValue(-12);
        QTest::newRow("2^53") << "9007199254740992" << BoxValue(std::int64_t{9007199254740992});
        QTest::newRow("-2^53") << "-9007199254740992" << BoxValue(std::int64_t{-9007199254740992});
        QTest::newRow("surrogate pair") << "\"\\ud83d\\ude00\"" << BoxValue("\xf0\x9f\x98\x80");
        QTest::newRow("fraction") << "7.25" << BoxValue(7.25);
        // The notation decides the type: an exponent gives a double even for a whole value, so 1e3
        // is expected as 1000.0 while 7 stays an integer.
        QTest::newRow("exponent") << "1e3" << BoxValue(1000.0);
        QTest::newRow("true") << "true" << BoxValue(true);
        QTest::newRow("null") << "null" << BoxValue();
        QTest::newRow("escaped text") << "\"a\\\"\\u00e9\\n\"" << BoxValue("a\"é\n");
        QTest::newRow("integers") << "[3, 15]" << BoxValue(BoxValue::IntList{3, 15});
        // One fraction turns the whole list into doubles, so the 3 is stored as 3.0.
        QTest::newRow("numbers") << "[3, 1.5]" << BoxValue(BoxValue::RealList{3, 1.5});
        QTest::newRow("booleans") << "[true, false]" << BoxValue(BoxValue::BoolList{true, false});
        QTest::newRow("texts") << "[\"a\", \"b\"]" << BoxValue(BoxValue::TextList{"a", "b"});
        // A null fits none of the typed lists, so the value falls back to the general list.
        QTest::newRow("integers and a null") << "[1, null]" << BoxValue(BoxValue::List{1, nullptr});
        QTest::newRow("mixed") << "[1, \"a\", [2]]" << BoxValue(BoxValue::List{1, "a", BoxValue::IntList{2}});
        // Nothing in an empty array tells its element type; the integer list is the expected
        // choice.
        QTest::newRow("empty array") << "[]" << BoxValue(BoxValue::IntList{});
        QTest::newRow("object keeps member order")
            << "{\"z\": 1, \"a\": {\"stars\": [1, 12]}}"
            << BoxValue(BoxValue::Map{{"z", 1}, {"a", BoxValue::Map{{"stars", BoxValue::IntList{1, 12}}}}});
    }

    void jsonBecomesTheValueTypesOfTheFormat()
    {
        QFETCH(QString, json);
        QFETCH(BoxValue, value);
        const Run put = runTool({"put", _box, "v", json.toUtf8()});
        QVERIFY2(put.exitCode == 0, put.err.constData());
        BoxStore store(toPath(_dir->path()));
        const std::optional<BoxValue> stored = store.openBox("local_keys").get("v");
        QVERIFY(stored.has_value());
        QCOMPARE(int(stored->type()), int(value.type()));
        QVERIFY(*stored == value);
    }

    void jsonThatNoBoxValueHoldsExactlyIsRefused_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QByteArray>("error");
        // Doubles near here are two apart: 2^53 + 1 lies between 2^53 and 2^53 + 2, so a parser
        // that goes through double would silently change it.
        QTest::newRow("2^53 + 1") << QByteArray("9007199254740993") << QByteArray("beyond ±2^53");
        QTest::newRow("-(2^53 + 1)") << QByteArray("-9007199254740993") << QByteArray("beyond ±2^53");
        QTest::newRow("beyond 64 bits in a list")
            << QByteArray("[1, 123456789012345678901234567890]") << QByteArray("beyond ±2^53");
        QTest::newRow("lone high surrogate") << QByteArray("\"a\\ud83d b\"") << QByteArray("lone UTF-16 surrogate");
        QTest::newRow("high surrogate at the end") << QByteArray("\"\\ud83d\"") << QByteArray("lone UTF-16 surrogate");
        QTest::newRow("lone low surrogate") << QByteArray("\"\\ude00\"") << QByteArray("lone UTF-16 surrogate");
    }

    void jsonThatNoBoxValueHoldsExactlyIsRefused()
    {
        QFETCH(QByteArray, json);
        QFETCH(QByteArray, error);
        const Run put = runTool({"put", _box, "v", json});
        QCOMPARE(put.exitCode, 2);
        QVERIFY2(put.err.contains(error), put.err.constData());
        // The directory was empty at the start, so a file here would mean that the tool created
        // the box before it had checked the JSON.
        QVERIFY(!fs::exists(boxPath()));
    }

    void verifyTellsIntactDamagedAndUnreadable()
    {
        QCOMPARE(runTool({"put", _box, "1", "\"one\""}).exitCode, 0);
        QCOMPARE(runTool({"put", _box, "2", "\"two\""}).exitCode, 0);
        const Run intact = runTool({"verify", _box});
        QCOMPARE(intact.exitCode, 0);
        QVERIFY(intact.out.startsWith("intact: 2 entries"));

        const std::uint64_t frame = fs::file_size(boxPath()) / 2; // two frames of one size
        // Takes two bytes off the second frame and leaves the first whole. Reading must then stop
        // at the offset equal to one frame's size, with frame - 2 bytes dropped.
        truncateFile(boxPath(), 2 * frame - 2);
        // Kept to show further down that neither verify nor dump repairs or otherwise changes a
        // damaged file.
        const QByteArray damagedBytes = readFile(boxPath());
        const Run damaged = runTool({"verify", _box});
        QCOMPARE(damaged.exitCode, 1);
        QVERIFY2(damaged.out.startsWith("damaged tail: reading stops at offset " + QByteArray::number(frame)),
                 damaged.out.constData());
        const Run dump = runTool({"dump", _box});
        // A torn tail does not make dump fail: it prints the entries before the tear, then one
        // more line about what was dropped.
        QCOMPARE(dump.exitCode, 0);
        QCOMPARE(dump.out, "{\"key\":1,\"value\":\"one\"}"
                           "\n"
                           "{\"recovery_offset\":" +
                               QByteArray::number(frame) + ",\"reason\":\"short frame\",\"dropped_bytes\":" +
                               QByteArray::number(frame - 2) + "}\n");
        QCOMPARE(readFile(boxPath()), damagedBytes);

        // A frame with a valid checksum and an unknown value type.
        QByteArray unknownType = QByteArray::fromHex("0e000000 00 01000000 0c");
        // The checksum covers the 10 bytes present so far, so it has to be computed before the
        // append. It then goes in at offset 10, little-endian, which makes a frame of 14 bytes.
        const auto crc = BoxCrc32::value(reinterpret_cast<const std::uint8_t*>(unknownType.constData()),
                                         static_cast<std::size_t>(unknownType.size()));
        unknownType.append(QByteArray(4, '\0'));
        qToLittleEndian<quint32>(crc, unknownType.data() + 10);
        writeFile(boxPath(), unknownType);
        const Run unreadable = runTool({"verify", _box});
        // The matching checksum rules out a damaged tail, which would give 1. Content that cannot
        // be interpreted gives 2, as does the missing file below.
        QCOMPARE(unreadable.exitCode, 2);
        QVERIFY2(unreadable.out.contains("Cannot read, unknown typeId: 12."), unreadable.out.constData());
        QCOMPARE(runTool({"verify", _dir->filePath(QStringLiteral("missing.box")).toUtf8()}).exitCode, 2);
    }

    void editsTakeTheBoxLock()
    {
        BoxStore store(toPath(_dir->path()));
        // Opening the box here takes its lock and keeps it while the tool, a separate process,
        // tries to write.
        store.openBox("local_keys").put("k", "v");
        const Run put = runTool({"put", _box, "k", "\"other\""});
        QCOMPARE(put.exitCode, 2);
        QVERIFY(put.err.contains("locked"));
        store.closeAll();
        // The same command succeeds once the store is closed, so the lock alone caused the refusal
        // above.
        QCOMPARE(runTool({"put", _box, "k", "\"other\""}).exitCode, 0);
    }
};

QTEST_GUILESS_MAIN(TestBoxTool)
#include "tst_box_tool.moc"
