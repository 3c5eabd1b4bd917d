#include "box_store/box_crc32.h"
#include "box_store/box_file.h"
#include "box_store/box_scan.h"
#include "box_store/box_store.h"
#include "box_store/box_store_error.h"
#include "box_test_support.h"

#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string_view>
#ifdef Q_OS_WIN
#include <cstdio>
#include <iostream>
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace BoxTest;
namespace fs = std::filesystem;

// QFETCH and addColumn carry values through QVariant, which needs the type declared at global
// scope.
Q_DECLARE_METATYPE(BoxValue)

namespace {

// Joins keys into one text, so a failed comparison prints both whole lists. A braced list converts
// to keys on the way in: keyList({0, "z"}) mixes an integer and a text key.
std::string keyList(const std::vector<BoxKey>& keys)
{
    std::string text;
    for (const BoxKey& key : keys) {
        if (!text.empty()) {
            text += ' ';
        }
        text += key.toString();
    }
    return text;
}

} // namespace

class TestBox : public QObject {
    Q_OBJECT

private:
    // Held by pointer because a QTemporaryDir cannot be assigned: replacing the object deletes the
    // previous folder with its files.
    std::unique_ptr<QTemporaryDir> _dir;
    LogLines _log;

    fs::path folder() const { return toPath(_dir->path()); }
    fs::path file(const std::string& name) const { return folder() / name; }

    // Every call gives a separate store on the same folder, so a second call stands for a restart
    // of the program. The sink is set before a box is opened because recovery messages come during
    // the open. It captures this and copies each line, as a string_view does not own its text.
    std::unique_ptr<BoxStore> newStore()
    {
        auto store = std::make_unique<BoxStore>(folder());
        store->setLogSink([this](std::string_view line) { _log.lines.emplace_back(line); });
        return store;
    }

    // Everything a box holds, in key order.
    static std::vector<std::pair<BoxKey, BoxValue>> contents(const Box& box)
    {
        // Keys and values are copied, so the result is a snapshot that later writes to the box
        // cannot change.
        std::vector<std::pair<BoxKey, BoxValue>> entries;
        for (std::size_t i = 0; i < box.size(); ++i) {
            entries.emplace_back(box.keyAt(i), box.valueAt(i));
        }
        return entries;
    }

private slots:
    void init()
    {
        _dir = std::make_unique<QTemporaryDir>();
        QVERIFY(_dir->isValid());
        _log.lines.clear();
    }

    void everyValueTypeSurvivesReopen_data()
    {
        QTest::addColumn<BoxValue>("value");
        QTest::newRow("null") << BoxValue();
        QTest::newRow("integer") << BoxValue(-42);
        QTest::newRow("integer 2^53") << BoxValue(std::int64_t{1} << 53);
        QTest::newRow("real") << BoxValue(3.25);
        QTest::newRow("real -0") << BoxValue(-0.0);
        QTest::newRow("true") << BoxValue(true);
        QTest::newRow("false") << BoxValue(false);
        QTest::newRow("empty text") << BoxValue("");
        QTest::newRow("utf-8 text") << BoxValue("Euromilhões ⭐ 🎲");
        QTest::newRow("bytes") << BoxValue(BoxValue::Bytes{0, 255, 7, 0});
        QTest::newRow("int list") << BoxValue(BoxValue::IntList{3, 15, 22, 41, 50});
        QTest::newRow("empty int list") << BoxValue(BoxValue::IntList{});
        QTest::newRow("real list") << BoxValue(BoxValue::RealList{0.5, -1e300, 2});
        QTest::newRow("bool list") << BoxValue(BoxValue::BoolList{true, false, true});
        QTest::newRow("text list") << BoxValue(BoxValue::TextList{"a", "", "ção"});
        QTest::newRow("list with null") << BoxValue(BoxValue::List{1, nullptr, "x", BoxValue::IntList{2}});
        QTest::newRow("key record") << keyRecord(7);
        QTest::newRow("map with other keys")
            << BoxValue(BoxValue::Map{{1, "one"}, {nullptr, true}, {"nested", BoxValue::Map{{"x", 1.5}}}});
        // The three date-time rows cover a local time without a flag, one with the UTC flag set
        // and one with the flag written as false; the last also has a negative time.
        QTest::newRow("local date-time") << BoxValue::localDateTime(1741370592345.0);
        QTest::newRow("utc date-time") << BoxValue::dateTime(1741370592345.0, true);
        QTest::newRow("local date-time with flag") << BoxValue::dateTime(-1000.0, false);
        QTest::newRow("big integer") << BoxValue::bigInt("-123456789012345678901234567890");
    }

    void everyValueTypeSurvivesReopen()
    {
        QFETCH(BoxValue, value);
        newStore()->openBox("values").put("v", value);
        auto store = newStore();
        const std::optional<BoxValue> read = store->openBox("values").get("v");
        QVERIFY(read.has_value());
        QCOMPARE(read->type(), value.type());
        QVERIFY(*read == value);
    }

    void firstAddsOfNewBoxGetZeroThenOne()
    {
        auto store = newStore();
        Box& box = store->openBox("local_keys");
        QCOMPARE(box.add(keyRecord(0)), 0U);
        QCOMPARE(box.add(keyRecord(1)), 1U);
        QVERIFY(*box.get(1) == keyRecord(1));
    }

    // The explicit key 4 moves the counter, so the batch gets 5, 6, 7 and the next add gets 8. An
    // empty batch must not touch the file, which the unchanged size proves.
    void addAllTakesConsecutiveKeysInOneAppend()
    {
        auto store = newStore();
        Box& box = store->openBox("local_keys");
        box.put(4, keyRecord(4));
        const auto sizeBefore = fs::file_size(box.logPath());
        QVERIFY(box.addAll({}).empty());
        QCOMPARE(fs::file_size(box.logPath()), sizeBefore);
        const auto keys = box.addAll({keyRecord(5), keyRecord(6), keyRecord(7)});
        QCOMPARE(keys, (std::vector<std::uint32_t>{5, 6, 7}));
        QCOMPARE(box.add(keyRecord(8)), 8U);
        store.reset();
        auto reopened = newStore();
        QCOMPARE(keyList(reopened->openBox("local_keys").keys()), keyList({4, 5, 6, 7, 8}));
        QVERIFY(*reopened->openBox("local_keys").get(6) == keyRecord(6));
    }

    // The counter follows the highest integer key found in the log, even if that key was deleted:
    // after 0 and 10 are written and 10 is removed, the next key is 11, not 1. Reusing 10 would
    // give a new record the identity of a deleted one. Text keys have no effect on it.
    void addAfterReopenContinuesAfterHighestIntegerKeyEverWritten()
    {
        {
            auto store = newStore();
            Box& box = store->openBox("local_keys");
            box.add(keyRecord(0));
            box.put(10, keyRecord(10));
            box.put("z", "text keys do not count");
            box.remove({10});
        }
        auto store = newStore();
        Box& box = store->openBox("local_keys");
        QCOMPARE(keyList(box.keys()), keyList({0, "z"}));
        QCOMPARE(box.add(keyRecord(11)), 11U);
    }

    void keysAreListedIntegersFirstThenTextsByBytes()
    {
        // Text is ordered by unsigned byte: "B" (0x42) comes before "a" (0x61), and "é", which
        // starts with 0xC3 in UTF-8, comes last. Signed bytes would put it first. 4294967295 is
        // the largest 32-bit key and still sorts before every text.
        const std::vector<BoxKey> ordered{2, 10, 4294967295U, "B", "a", "b", "é"};
        {
            auto store = newStore();
            Box& box = store->openBox("order");
            for (const BoxKey& key :
                 {BoxKey("b"), BoxKey(10), BoxKey("é"), BoxKey(2), BoxKey("a"), BoxKey(4294967295U), BoxKey("B")}) {
                box.put(key, key.toString());
            }
            QCOMPARE(keyList(box.keys()), keyList(ordered));
        }
        auto store = newStore();
        const Box& box = store->openBox("order");
        QCOMPARE(keyList(box.keys()), keyList(ordered));
        for (std::size_t i = 0; i < ordered.size(); ++i) {
            QCOMPARE(box.keyAt(i), ordered[i]);
            QCOMPARE(box.valueAt(i).asText(), ordered[i].toString());
        }
        // The valid indexes end at size() - 1; one past them must throw and not read beyond the
        // list.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, box.keyAt(ordered.size()));
    }

    void deletionFramesAreWrittenOnlyForPresentKeys()
    {
        {
            auto store = newStore();
            Box& box = store->openBox("favorite_keys");
            box.putAll({{"a", 1}, {"b", 2}, {1, 3}});
            const std::uint64_t before = box.logSize();
            // The list holds an absent key and "a" twice. By the time the second "a" is reached
            // the key counts as gone, so only two frames are written.
            box.remove({"a", "absent", 1, "a"});
            // Two deletion frames: text key "a" (4 + 1 + 2 + 4 bytes), integer key 1 (4 + 1 + 4 + 4).
            QCOMPARE(box.logSize(), before + 11 + 13);
            // A removal counts once, though both the old frame and its deletion frame are now
            // dead: five frames in the log, one live, two obsolete. The count rebuilt on reopening
            // must agree, or compaction would start at another moment after a restart.
            QCOMPARE(box.obsoleteFrames(), 2U);
            box.remove({"absent"});
            QCOMPARE(box.logSize(), before + 24);
        }
        auto store = newStore();
        Box& box = store->openBox("favorite_keys");
        QCOMPARE(keyList(box.keys()), keyList({"b"}));
        QCOMPARE(box.obsoleteFrames(), 2U);
    }

    void putAllAppendsOnceAndLaterDuplicateWins()
    {
        auto store = newStore();
        Box& box = store->openBox("settings");
        box.putAll({{"language", "pt"}, {"device_id", "qv_1"}, {"language", "en"}});
        QCOMPARE(box.get("language")->asText(), std::string("en"));
        QCOMPARE(box.obsoleteFrames(), 1U);
        // The scan reads the file itself, so it checks the box's own counter against the disk. All
        // three frames are there, and the first "language" is the obsolete one.
        const BoxScan scan = BoxScan::of(box.logPath());
        QCOMPARE(scan.frames, 3U);
        QCOMPARE(scan.obsoleteFrames, 1U);
    }

    // The ratio is obsolete frames to live entries, not to all frames: 61 / 400 = 0.1525 compacts,
    // 61 / 407 = 0.1499 does not. Both conditions must hold, so a single entry replaced 60 times
    // (ratio 60) stays uncompacted. In the rows that compact, the last replacement is the one that
    // crosses the threshold, which is why the test can expect no obsolete frames at the end.
    void compactionNeedsMoreThanSixtyObsoleteAndRatioAbove_data()
    {
        QTest::addColumn<int>("live");
        QTest::addColumn<int>("replacements");
        QTest::addColumn<bool>("compacted");
        QTest::newRow("1 entry, 60 replaced") << 1 << 60 << false;
        QTest::newRow("1 entry, 61 replaced") << 1 << 61 << true;
        QTest::newRow("400 entries, 61 replaced: 0.1525") << 400 << 61 << true;
        QTest::newRow("407 entries, 61 replaced: 0.1499") << 407 << 61 << false;
        QTest::newRow("407 entries, 62 replaced: 0.1523") << 407 << 62 << true;
    }

    void compactionNeedsMoreThanSixtyObsoleteAndRatioAbove()
    {
        QFETCH(int, live);
        QFETCH(int, replacements);
        QFETCH(bool, compacted);
        auto store = newStore();
        Box& box = store->openBox("local_keys");
        std::vector<std::pair<BoxKey, BoxValue>> entries;
        for (int i = 0; i < live; ++i) {
            entries.emplace_back(i, keyRecord(i));
        }
        box.putAll(entries);
        // Taken while every frame is live. As each replacement has the same length as the frame it
        // replaces, a compacted log must return to exactly this size.
        const std::uint64_t liveBytes = box.logSize();
        for (int i = 1; i <= replacements; ++i) {
            box.put(0, keyRecord(i * 10)); // same shape, so the same frame length
        }
        const BoxScan scan = BoxScan::of(box.logPath());
        QCOMPARE(box.obsoleteFrames(), compacted ? 0U : static_cast<std::uint64_t>(replacements));
        QCOMPARE(scan.frames, static_cast<std::uint64_t>(compacted ? live : live + replacements));
        if (compacted) {
            QCOMPARE(scan.fileSize, liveBytes);
        }
        QVERIFY(*box.get(0) == keyRecord(replacements * 10));
    }

    void sixtyOneReplacementsCompactToOneFrameThatReopens()
    {
        {
            auto store = newStore();
            Box& box = store->openBox("settings");
            box.put("language", "pt");
            const std::uint64_t oneFrame = box.logSize();
            for (int i = 1; i <= 61; ++i) {
                // Both texts have two bytes, so every frame is as long as the first. The 61st
                // replacement is odd and leaves "en", and it is also the one that triggers the
                // compaction.
                box.put("language", i % 2 == 0 ? "pt" : "en");
            }
            QCOMPARE(box.logSize(), oneFrame);
            QCOMPARE(fs::file_size(box.logPath()), oneFrame);
            QVERIFY(!fs::exists(file("settings.cbox")));
            // The surviving frame has its new offset: compacting again copies the right bytes.
            box.put("device_id", "qv_1");
            box.put("device_id", "qv_2");
            // One obsolete frame is far below the automatic threshold; an explicit call compacts
            // all the same.
            box.compact();
            QCOMPARE(box.obsoleteFrames(), 0U);
        }
        auto store = newStore();
        Box& box = store->openBox("settings");
        QCOMPARE(box.get("language")->asText(), std::string("en"));
        QCOMPARE(box.get("device_id")->asText(), std::string("qv_2"));
    }

    void deletingEveryEntryCompactsToAnEmptyLog()
    {
        auto store = newStore();
        Box& box = store->openBox("favorite_keys");
        std::vector<BoxKey> keys;
        std::vector<std::pair<BoxKey, BoxValue>> entries;
        for (int i = 0; i < 61; ++i) {
            keys.emplace_back("fav" + std::to_string(i));
            entries.emplace_back(keys.back(), keyRecord(i));
        }
        box.putAll(entries);
        // All 61 removals go through one call, so the compaction starts with no live entry and has
        // to leave an empty log. The text keys never moved the counter, hence key 0 for the add
        // that follows.
        box.remove(keys);
        QCOMPARE(box.size(), 0U);
        QCOMPARE(fs::file_size(box.logPath()), 0U);
        QCOMPARE(box.add("after"), 0U);
    }

    void onlyCompactionFileIsRestored()
    {
        newStore()->openBox("settings").put("language", "fr");
        // Sets up the state in which the compacted file exists but the log does not. Opening has
        // to put it in the log's place, or the box would look empty.
        fs::rename(file("settings.box"), file("settings.cbox"));
        auto store = newStore();
        QCOMPARE(store->openBox("settings").get("language")->asText(), std::string("fr"));
        QVERIFY(_log.contains("Restoring compacted file."));
        QVERIFY(fs::exists(file("settings.box")));
        QVERIFY(!fs::exists(file("settings.cbox")));
    }

    void leftoverCompactionFileIsDeletedWhenLogExists()
    {
        newStore()->openBox("settings").put("language", "fr");
        {
            QTemporaryDir other;
            BoxStore otherStore(toPath(other.path()));
            // The leftover file holds a different language, so reading "fr" proves that the log
            // won. The other store is closed before its file is copied.
            otherStore.openBox("settings").put("language", "de");
            otherStore.closeAll();
            fs::copy_file(toPath(other.path()) / "settings.box", file("settings.cbox"));
        }
        auto store = newStore();
        QCOMPARE(store->openBox("settings").get("language")->asText(), std::string("fr"));
        QVERIFY(!fs::exists(file("settings.cbox")));
        QVERIFY(_log.lines.empty());
    }

    void openBoxReturnsTheOpenBoxAndLowerCasesNames()
    {
        auto store = newStore();
        Box& box = store->openBox("Local_Keys");
        // Addresses are compared: a second open under another spelling must give the same object,
        // since two objects on one log would each append at their own idea of its end.
        QCOMPARE(&store->openBox("local_keys"), &box);
        QCOMPARE(box.name(), std::string("local_keys"));
        QVERIFY(fs::exists(file("local_keys.box")));
        QVERIFY(fs::exists(file("local_keys.lock")));
        store->close("LOCAL_KEYS");
        QVERIFY(!store->isOpen("local_keys"));
        QVERIFY(!fs::exists(file("local_keys.lock")));
    }

    void secondStoreInSameProcessCannotOpenTheBox()
    {
        auto first = newStore();
        first->openBox("settings").put("language", "pt");
        auto second = newStore();
        QVERIFY_THROWS_EXCEPTION(BoxStoreError, second->openBox("settings"));
        first->closeAll();
        QCOMPARE(second->openBox("settings").get("language")->asText(), std::string("pt"));
    }

#ifdef Q_OS_WIN
    void lockHeldByAnotherProcessFailsTheOpen()
    {
        HelperProcess child({"--hold", folder().string()});
        QCOMPARE(child.readSome(), std::string("r")); // it holds the box

        auto store = newStore();
        QVERIFY_THROWS_EXCEPTION(BoxStoreError, store->openBox("settings"));

        child.closeInput();
        QCOMPARE(child.wait(), 0U);
        QCOMPARE(store->openBox("settings").get("language")->asText(), std::string("it"));
    }

    // Windows refuses to rename over a file that someone holds open without
    // sharing its deletion. The box's own handles and the support tool's share
    // it: compaction replaces the log under such a reader, which keeps reading
    // the old bytes.
    void compactionReplacesTheLogWhileAReaderHoldsIt()
    {
        auto store = newStore();
        Box& box = store->openBox("settings");
        box.putAll({{"language", "pt"}, { "device_id", "qv_1" }});
        box.put("language", "en");
        const QByteArray before = readFile(box.logPath());
        BoxFile reader = BoxFile::open(box.logPath(), BoxFile::Mode::ReadOnly);

        box.compact();

        QCOMPARE(box.obsoleteFrames(), 0U);
        QVERIFY(readFile(box.logPath()).size() < before.size());
        QByteArray held(before.size(), '\0');
        QCOMPARE(reader.readAt(0, held.data(), static_cast<std::size_t>(held.size())),
                 static_cast<std::size_t>(before.size()));
        QCOMPARE(held, before);
        reader.close();
        store->closeAll();
        // The old log went with its last reader.
        std::vector<std::string> left;
        for (const auto& entry : fs::directory_iterator(folder())) {
            left.push_back(entry.path().filename().string());
        }
        QCOMPARE(left, std::vector<std::string>{"settings.box"});
        auto reopened = newStore();
        QCOMPARE(reopened->openBox("settings").get("language")->asText(), std::string("en"));
    }

    // A reader that does not share deletion (another program, a scanner) makes
    // the rename fail: the old log stays in use, nothing is lost, and the next
    // compaction after the reader let go succeeds.
    void compactionRefusedByAReaderKeepsTheOldLogInUse()
    {
        auto store = newStore();
        Box& box = store->openBox("settings");
        box.putAll({{"language", "pt"}, { "device_id", "qv_1" }});
        box.put("language", "en");
        const QByteArray before = readFile(box.logPath());
        {
            std::FILE* reader = _wfopen(box.logPath().c_str(), L"rb"); // shares reading and writing only
            QVERIFY(reader != nullptr);
            QVERIFY_THROWS_EXCEPTION(BoxStoreError, box.compact());
            std::fclose(reader);
        }
        QCOMPARE(readFile(box.logPath()), before);
        QVERIFY(!fs::exists(file("settings.cbox")));
        QCOMPARE(box.obsoleteFrames(), 1U);
        box.put("language", "de");
        box.compact();
        store->closeAll();
        auto reopened = newStore();
        QCOMPARE(reopened->openBox("settings").get("language")->asText(), std::string("de"));
        QCOMPARE(reopened->openBox("settings").obsoleteFrames(), 0U);
    }

#else
    void lockHeldByAnotherProcessFailsTheOpen()
    {
        int ready[2];
        int release[2];
        QCOMPARE(pipe(ready), 0);
        QCOMPARE(pipe(release), 0);
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            close(ready[0]);
            close(release[1]);
            BoxStore store(folder());
            store.openBox("settings").put("language", "it");
            const char signal = 'r';
            (void)!write(ready[1], &signal, 1);
            char ignored = 0;
            (void)!read(release[0], &ignored, 1); // until the parent closes its end
            _exit(0);
        }
        close(ready[1]);
        close(release[0]);
        char signal = 0;
        QCOMPARE(read(ready[0], &signal, 1), ssize_t{1});
        close(ready[0]);

        auto store = newStore();
        QVERIFY_THROWS_EXCEPTION(BoxStoreError, store->openBox("settings"));

        close(release[1]);
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        QCOMPARE(store->openBox("settings").get("language")->asText(), std::string("it"));
    }

#endif

    // In the integer-key bodies the first byte is the key kind, then come four bytes of key and
    // the type byte: 0c is 12, 0d is 13. The nested row hides its unknown type c8 (200) inside a
    // list, so the check must also work below the top level.
    void unreadableFrameFailsTheOpenWithItsMessage_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        // Bodies after the length field; the test adds length and checksum.
        QTest::newRow("type 12") << QByteArray::fromHex("00 07000000 0c 00000000")
                                 << "Cannot read, unknown typeId: 12. Did you forget to register an adapter?";
        QTest::newRow("type 13") << QByteArray::fromHex("00 07000000 0d")
                                 << "Cannot read, unknown typeId: 13. Did you forget to register an adapter?";
        QTest::newRow("nested type 200") << QByteArray::fromHex("01 01 6b 0a 01000000 c8")
                                         << "Cannot read, unknown typeId: 200. Did you forget to register an adapter?";
        QTest::newRow("key kind 2") << QByteArray::fromHex("02 07000000 00")
                                    << "Unsupported key type. Frame might be corrupted.";
    }

    void unreadableFrameFailsTheOpenWithItsMessage()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        newStore()->openBox("bad").put(1, "good");
        QByteArray frame = QByteArray(4, '\0') + body + QByteArray(4, '\0');
        qToLittleEndian<quint32>(static_cast<quint32>(frame.size()), frame.data());
        const auto crc = static_cast<quint32>(
            BoxCrc32::value(reinterpret_cast<const std::uint8_t*>(frame.constData()), frame.size() - 4));
        qToLittleEndian<quint32>(crc, frame.data() + frame.size() - 4);
        appendBytes(file("bad.box"), frame);
        const QByteArray before = readFile(file("bad.box"));

        auto store = newStore();
        for (int attempt = 0; attempt < 2; ++attempt) { // the failed open released the lock
            try {
                store->openBox("bad");
                QFAIL("the open succeeded");
            } catch (const BoxStoreError& error) {
                QCOMPARE(QString::fromUtf8(error.what()), message);
            }
        }
        QCOMPARE(readFile(file("bad.box")), before);
    }

#ifndef Q_OS_WIN
    // A full disk made with a file-size limit, which Windows processes do not
    // have; the Windows run covers refused writes with a reader that blocks the
    // compaction's rename (above).
    void failedAppendLeavesFileAndBoxAsBefore_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<int>("bytesThatFit");
        const char* names[] = {"put new key", "put replacing", "putAll", "add", "remove"};
        for (int operation = 0; operation < 5; ++operation) {
            QTest::addRow("%s, nothing written", names[operation]) << operation << 0;
            QTest::addRow("%s, partly written", names[operation]) << operation << 9;
        }
    }

    void failedAppendLeavesFileAndBoxAsBefore()
    {
        QFETCH(int, operation);
        QFETCH(int, bytesThatFit);
        auto store = newStore();
        Box& box = store->openBox("local_keys");
        box.putAll({{0, keyRecord(0)}, {1, keyRecord(1)}, { "hash", "x" }});
        box.put(1, keyRecord(2));
        const QByteArray fileBefore = readFile(box.logPath());
        const auto contentsBefore = contents(box);
        const std::uint64_t obsoleteBefore = box.obsoleteFrames();

        const auto attempt = [&] {
            FileSizeLimit limit(box.logSize() + static_cast<std::uint64_t>(bytesThatFit));
            switch (operation) {
            case 0:
                box.put(7, keyRecord(7));
                break;
            case 1:
                box.put(0, keyRecord(8));
                break;
            case 2:
                box.putAll({{5, keyRecord(5)}, {0, keyRecord(9)}, { "hash", "y" }});
                break;
            case 3:
                box.add(keyRecord(3));
                break;
            default:
                box.remove({0, "hash"});
                break;
            }
        };
        QVERIFY_THROWS_EXCEPTION(BoxStoreError, attempt());

        QCOMPARE(readFile(box.logPath()), fileBefore);
        QVERIFY(contents(box) == contentsBefore);
        QCOMPARE(box.obsoleteFrames(), obsoleteBefore);

        // Later writes land right after the last good frame and survive a reopen.
        QCOMPARE(box.add(keyRecord(20)), 2U);
        box.put("after", "failure");
        store->closeAll();
        auto reopened = newStore();
        Box& again = reopened->openBox("local_keys");
        QVERIFY(_log.lines.empty());
        auto expected = contentsBefore;
        expected.insert(expected.begin() + 2, {2, keyRecord(20)});
        expected.insert(expected.begin() + 3, {"after", "failure"});
        QVERIFY(contents(again) == expected);
    }

    void failedCompactionKeepsTheOldLogInUse()
    {
        auto store = newStore();
        Box& box = store->openBox("settings");
        box.putAll({{"language", "pt"}, { "device_id", "qv_1" }});
        box.put("language", "en");
        const QByteArray before = readFile(box.logPath());
        {
            FileSizeLimit limit(10); // the compaction file cannot hold the live frames
            QVERIFY_THROWS_EXCEPTION(BoxStoreError, box.compact());
        }
        QCOMPARE(readFile(box.logPath()), before);
        QVERIFY(!fs::exists(file("settings.cbox")));
        QCOMPARE(box.obsoleteFrames(), 1U);
        box.put("language", "de");
        box.compact();
        store->closeAll();
        auto reopened = newStore();
        QCOMPARE(reopened->openBox("settings").get("language")->asText(), std::string("de"));
        QCOMPARE(reopened->openBox("settings").obsoleteFrames(), 0U);
    }

#endif

    void compactionOfAShortenedLogFailsWithUnexpectedEof()
    {
        auto store = newStore();
        Box& box = store->openBox("settings");
        box.putAll({{"language", "pt"}, {"device_id", "qv_1"}});
        box.put("language", "en");
        // The last frame is the live "language" entry, so losing its final three bytes hits data
        // that the compaction has to copy. The box still believes in the old size.
        truncateFile(box.logPath(), box.logSize() - 3); // behind the box's back
        const QByteArray before = readFile(box.logPath());
        try {
            box.compact();
            QFAIL("compaction succeeded");
        } catch (const BoxStoreError& error) {
            QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("Could not compact box: Unexpected EOF."));
        }
        QCOMPARE(readFile(box.logPath()), before);
        QVERIFY(!fs::exists(file("settings.cbox")));
    }

    void randomWritesMatchAMapAcrossReopenAndCompaction()
    {
        std::mt19937 random(20250307);
        std::map<BoxKey, BoxValue> model;
        auto store = newStore();
        Box* box = &store->openBox("model");
        const auto randomKey = [&]() -> BoxKey {
            const auto n = static_cast<int>(random() % 300);
            return n % 3 == 0 ? BoxKey(std::to_string(n) + "k") : BoxKey(n);
        };
        const auto check = [&] {
            QCOMPARE(box->size(), model.size());
            std::size_t i = 0;
            for (const auto& [key, value] : model) {
                QCOMPARE(box->keyAt(i), key);
                QVERIFY(box->valueAt(i) == value);
                QVERIFY(box->get(key).has_value() && *box->get(key) == value);
                ++i;
            }
        };
        for (int step = 0; step < 1500; ++step) {
            const unsigned choice = random() % 10;
            if (choice < 5) {
                const BoxKey key = randomKey();
                const BoxValue value = keyRecord(step);
                box->put(key, value);
                model.insert_or_assign(key, value);
            } else if (choice < 7) {
                std::vector<std::pair<BoxKey, BoxValue>> entries;
                for (int j = 0; j < 5; ++j) {
                    entries.emplace_back(randomKey(), BoxValue(step * 10 + j));
                    model.insert_or_assign(entries.back().first, entries.back().second);
                }
                box->putAll(entries);
            } else if (choice < 9) {
                const std::vector<BoxKey> keys{randomKey(), randomKey()};
                for (const BoxKey& key : keys) {
                    model.erase(key);
                }
                box->remove(keys);
            } else {
                const std::uint32_t key = box->add(step);
                QVERIFY(model.find(key) == model.end());
                model.emplace(key, step);
            }
            if (step % 250 == 249) {
                check();
                store = newStore();
                box = &store->openBox("model");
                check();
                if (QTest::currentTestFailed()) {
                    return;
                }
            }
        }
        QVERIFY(_log.lines.empty());
    }
};

int main(int argc, char* argv[])
{
#ifdef Q_OS_WIN
    // The other process of lockHeldByAnotherProcessFailsTheOpen: holds the box
    // until its input ends.
    if (argc == 3 && std::string_view(argv[1]) == "--hold") {
        BoxStore store(argv[2]);
        store.openBox("settings").put("language", "it");
        std::cout << 'r' << std::flush;
        std::cin.get();
        return 0;
    }
#endif
    TestBox test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_box.moc"
