/*
 * Damages a small log in known places and checks how far it can still be read. For each row,
 * init() writes four frames and notes their boundaries, damage() alters the closed file, and
 * BoxScan must report the stop reason and offset without touching it. Opening the same log through
 * BoxStore must then cut it at that offset, and a second open must find the surviving entries plus
 * one written after the cut.
 */
#include "box_store/box_scan.h"
#include "box_store/box_store.h"
#include "box_test_support.h"

#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace BoxTest;
namespace fs = std::filesystem;

Q_DECLARE_METATYPE(BoxStopReason)

namespace {

// The log every case starts from: four frames with these keys, in this order.
const std::vector<BoxKey> kFrameKeys{0, "a", 1, "b"};

enum class Damage { None, TruncateTo, AppendJunk, AppendZeros, FlipByte };

} // namespace

// Placed after the namespace is closed because the macro works only at global scope; Damage is
// still visible here.
Q_DECLARE_METATYPE(Damage)

class TestBoxScan : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> _dir;
    fs::path _log;
    std::vector<std::uint64_t> _frameStarts; // and the end of the last frame

    static BoxValue valueFor(const BoxKey& key)
    {
        // The value depends on the key alone, so the test can rebuild what a surviving key should
        // hold without keeping a copy.
        return key.isInt() ? keyRecord(static_cast<int>(key.intValue())) : BoxValue("text " + key.text());
    }

    // Damage positions name a frame start (index into _frameStarts) plus a delta.
    void damage(Damage kind, int frame, int delta)
    {
        // A delta of -1 becomes a huge unsigned number, but the addition wraps around and gives
        // the byte just before the boundary. Frame 4 with delta -1 is therefore the last byte of
        // the log.
        const std::uint64_t at = _frameStarts.at(static_cast<std::size_t>(frame)) + static_cast<std::uint64_t>(delta);
        switch (kind) {
        case Damage::None:
            break;
        case Damage::TruncateTo:
            truncateFile(_log, at);
            break;
        case Damage::AppendJunk:
            appendBytes(_log, "garbage!");
            break;
        case Damage::AppendZeros:
            appendBytes(_log, QByteArray(16, '\0'));
            break;
        case Damage::FlipByte:
            flipByte(_log, at);
            break;
        }
    }

private slots:
    // Runs before every data row, so damage from one row never reaches the next. The store is
    // local and is closed on return, before the file is altered.
    void init()
    {
        _dir = std::make_unique<QTemporaryDir>();
        QVERIFY(_dir->isValid());
        _log = toPath(_dir->path()) / "local_keys.box";
        BoxStore store(toPath(_dir->path()));
        Box& box = store.openBox("local_keys");
        // After the loop there are five offsets for four frames. Entry n is both the start of
        // frame n and the end of the first n frames, which lets goodFrames serve as an index for
        // the expected cut.
        _frameStarts = {0};
        for (const BoxKey& key : kFrameKeys) {
            box.put(key, valueFor(key));
            _frameStarts.push_back(box.logSize());
        }
    }

    void damagedTailIsReportedAndCutAtOpen_data()
    {
        QTest::addColumn<Damage>("kind");
        QTest::addColumn<int>("frame");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("goodFrames");
        QTest::addColumn<BoxStopReason>("reason");
        QTest::newRow("intact") << Damage::None << 0 << 0 << 4 << BoxStopReason::EndOfFile;
        QTest::newRow("last frame cut short by a byte")
            << Damage::TruncateTo << 4 << -1 << 3 << BoxStopReason::ShortFrame;
        // Leaves 2 of the 4 length bytes of the last frame, so there is no length to read at all,
        // unlike the row above, where the length is whole but the frame is not.
        QTest::newRow("last frame cut in its length field")
            << Damage::TruncateTo << 3 << 2 << 3 << BoxStopReason::TruncatedLength;
        // The first four letters are read as a little-endian length, 0x62726167, far more than the
        // file holds.
        QTest::newRow("junk appended") << Damage::AppendJunk << 0 << 0 << 4 << BoxStopReason::ShortFrame;
        // A length of 0 cannot cover even its own four bytes. Accepting it would leave the scan
        // standing at the same offset.
        QTest::newRow("zeros appended") << Damage::AppendZeros << 0 << 0 << 4 << BoxStopReason::ShortFrame;
        // Offset 8 follows 4 length bytes, 3 key bytes and the value's type, so it hits the text's
        // own length. The checksum has to catch this before the value is decoded. The two intact
        // frames behind it are given up too.
        QTest::newRow("byte flipped in the second frame's value")
            << Damage::FlipByte << 1 << 8 << 1 << BoxStopReason::BadChecksum;
        QTest::newRow("byte flipped in the third frame's checksum")
            << Damage::FlipByte << 3 << -1 << 2 << BoxStopReason::BadChecksum;
        // Offset 3 is the highest byte of the little-endian length, so a change there adds at
        // least 16 MiB and the frame runs past the end of the file.
        QTest::newRow("third frame's length made huge") << Damage::FlipByte << 2 << 3 << 2 << BoxStopReason::ShortFrame;
    }

    void damagedTailIsReportedAndCutAtOpen()
    {
        QFETCH(Damage, kind);
        QFETCH(int, frame);
        QFETCH(int, delta);
        QFETCH(int, goodFrames);
        QFETCH(BoxStopReason, reason);
        damage(kind, frame, delta);
        const QByteArray damaged = readFile(_log);
        const std::uint64_t goodEnd = _frameStarts.at(static_cast<std::size_t>(goodFrames));
        std::vector<BoxKey> expectedKeys(kFrameKeys.begin(), kFrameKeys.begin() + goodFrames);
        // Frames lie in the order written, but entries are sorted by key with integers before
        // text: three good frames 0, "a", 1 become 0, 1, "a".
        std::sort(expectedKeys.begin(), expectedKeys.end());

        const BoxScan scan = BoxScan::of(_log);
        QCOMPARE(scan.reason, reason);
        QCOMPARE(scan.stopOffset, goodEnd);
        QCOMPARE(scan.fileSize, static_cast<std::uint64_t>(damaged.size()));
        QCOMPARE(scan.frames, static_cast<std::uint64_t>(goodFrames));
        QCOMPARE(scan.entries.size(), expectedKeys.size());
        for (std::size_t i = 0; i < expectedKeys.size(); ++i) {
            QCOMPARE(scan.entries[i].first, expectedKeys[i]);
            QVERIFY(scan.entries[i].second == valueFor(expectedKeys[i]));
        }
        // Scanning only reads: the damaged bytes must still be there, since cutting them is left
        // to the open below.
        QCOMPARE(readFile(_log), damaged);

        LogLines log;
        {
            BoxStore store(toPath(_dir->path()));
            store.setLogSink([&log](std::string_view line) { log.lines.emplace_back(line); });
            Box& box = store.openBox("local_keys");
            QCOMPARE(box.keys(), expectedKeys);
            QCOMPARE(log.contains("Recovering corrupted box."), reason != BoxStopReason::EndOfFile);
            QCOMPARE(readFile(_log), damaged.left(static_cast<qsizetype>(goodEnd)));
            // Appended right at the cut. The block then closes the store, so the open below has to
            // read this entry from disk; damaged bytes left in front of it would stop that read
            // too early.
            box.put("after", "recovery");
        }
        BoxStore store(toPath(_dir->path()));
        const Box& box = store.openBox("local_keys");
        QCOMPARE(box.size(), expectedKeys.size() + 1);
        QCOMPARE(box.get("after")->asText(), std::string("recovery"));
        // No key was written twice or removed, so no frame is superseded, and the cut frames must
        // not be counted as such.
        QCOMPARE(box.obsoleteFrames(), 0U);
    }
};

QTEST_APPLESS_MAIN(TestBoxScan)
#include "tst_box_scan.moc"
