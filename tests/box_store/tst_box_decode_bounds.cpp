// What decoding a frame, and holding an open box, may allocate. This program
// replaces the global allocation functions to measure the live heap while a
// frame is read, and to fail allocations beyond a set amount (memory running
// out, deterministically).
#include "box_store/box_codec.h"
#include "box_store/box_crc32.h"
#include "box_store/box_scan.h"
#include "box_store/box_store.h"
#include "box_store/box_store_error.h"
#include "box_test_support.h"

#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

// Every block carries its size in front, so that delete can count it.
constexpr std::size_t kHeader = alignof(std::max_align_t);

struct HeapMeter {
    bool on = false;
    std::size_t live = 0;
    std::size_t peak = 0;
    std::size_t limit = 0;  // 0: no limit
    std::size_t blocks = 0; // live blocks
};
HeapMeter meter;

// Measures the live heap while alive, and fails allocations that would take
// it above `limit` bytes (0: none).
class Measure {
public:
    explicit Measure(std::size_t limit = 0) { meter = HeapMeter{true, 0, 0, limit}; }
    ~Measure() { meter.on = false; }
    Measure(const Measure&) = delete;
    Measure& operator=(const Measure&) = delete;
    std::size_t peak() const { return meter.peak; }
    // The live heap, with the 16 bytes a block costs the allocator besides
    // what was asked for.
    std::size_t live() const { return meter.live + 16 * meter.blocks; }
};

} // namespace

void* operator new(std::size_t size)
{
    if (meter.on) {
        if (meter.limit != 0 && meter.live + size > meter.limit) {
            throw std::bad_alloc();
        }
        meter.live += size;
        meter.peak = std::max(meter.peak, meter.live);
        ++meter.blocks;
    }
    auto* block = static_cast<unsigned char*>(std::malloc(size + kHeader));
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    // A block counts as measured by a size above zero.
    *reinterpret_cast<std::size_t*>(block) = meter.on ? std::max<std::size_t>(size, 1) : 0;
    return block + kHeader;
}

void operator delete(void* p) noexcept
{
    if (p == nullptr) {
        return;
    }
    auto* block = static_cast<unsigned char*>(p) - kHeader;
    const std::size_t counted = *reinterpret_cast<std::size_t*>(block);
    if (meter.on && counted != 0) {
        meter.live -= std::min(counted, meter.live);
        meter.blocks -= std::min<std::size_t>(1, meter.blocks);
    }
    std::free(block);
}

void operator delete(void* p, std::size_t) noexcept
{
    operator delete(p);
}

namespace {

using namespace BoxTest;

void u32(QByteArray& out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) {
        out.append(static_cast<char>(value >> (8 * i)));
    }
}

// A frame of integer key 0 around `value`, with its length and checksum.
QByteArray frameAround(const QByteArray& value)
{
    QByteArray frame;
    u32(frame, static_cast<std::uint32_t>(4 + 5 + value.size() + 4));
    frame.append('\0');
    u32(frame, 0);
    frame.append(value);
    u32(frame, BoxCrc32::value(reinterpret_cast<const std::uint8_t*>(frame.constData()),
                               static_cast<std::size_t>(frame.size())));
    return frame;
}

// `levels` lists (type 10) or maps (type 11) inside one another, each
// announcing as many elements as there are bytes after its count; nulls fill
// the frame up to `valueSize` bytes.
QByteArray nestedClaims(char type, int levels, int valueSize)
{
    QByteArray value;
    for (int level = 0; level < levels; ++level) {
        value.append(type);
        const int after = valueSize - static_cast<int>(value.size()) - 4;
        u32(value, static_cast<std::uint32_t>(type == 11 ? after / 2 : after));
    }
    value.append(QByteArray(valueSize - value.size(), '\0'));
    return value;
}

// A list (type 10) of `count` nulls: sound, but many values for its bytes.
QByteArray listOfNulls(int count)
{
    QByteArray value(1, 10);
    u32(value, static_cast<std::uint32_t>(count));
    value.append(QByteArray(count, '\0'));
    return value;
}

} // namespace

class TestBoxDecodeBounds : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(_dir.isValid()); }

    void nestedCountsCannotClaimTheSameBytes_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("lists, 64 KB") << nestedClaims(10, 200, 64 * 1024);
        QTest::newRow("maps, 64 KB") << nestedClaims(11, 200, 64 * 1024);
        QTest::newRow("lists, 1 MB") << nestedClaims(10, 250, 1024 * 1024);
    }
    void nestedCountsCannotClaimTheSameBytes()
    {
        QFETCH(QByteArray, value);
        const QByteArray frame = frameAround(value);
        const auto* body = reinterpret_cast<const std::uint8_t*>(frame.constData()) + 4;
        const std::size_t bodySize = static_cast<std::size_t>(frame.size()) - 8;
        BoxKey key(0U);
        std::optional<BoxValue> decoded;
        {
            const Measure measure;
            QVERIFY_THROWS_EXCEPTION(BoxStoreError, BoxCodec::decodeBody(body, bodySize, key, decoded));
            // At most one value per byte of the frame, whatever the nesting.
            QVERIFY2(measure.peak() <= bodySize * sizeof(BoxValue),
                     qPrintable(
                         QStringLiteral("%1 bytes allocated for a frame of %2").arg(measure.peak()).arg(frame.size())));
        }

        // The same frame in a box file fails the open like any damaged frame.
        const std::filesystem::path log = toPath(_dir.filePath(QStringLiteral("crafted.box")));
        writeFile(log, frame);
        try {
            BoxScan::of(log);
            QFAIL("the crafted frame was accepted");
        } catch (const BoxStoreError& error) {
            QVERIFY2(std::string(error.what()).starts_with("Malformed frame"), error.what());
        }
    }

    void allocationFailureIsADamagedFrame()
    {
        // Sound frames: values need more memory than is left.
        const QByteArray frame = frameAround(listOfNulls(200000));
        const std::filesystem::path log = toPath(_dir.filePath(QStringLiteral("large.box")));
        writeFile(log, frame);
        {
            const Measure measure(2 * 1024 * 1024);
            QVERIFY_THROWS_EXCEPTION(BoxStoreError, BoxScan::of(log));
        }
        // With the memory there, the same file reads.
        const BoxScan scan = BoxScan::of(log);
        QCOMPARE(scan.entries.size(), std::size_t(1));
        QCOMPARE(scan.entries.front().second.asList().size(), std::size_t(200000));
        QVERIFY(scan.intact());
    }

    void openRecordsAreHeldCompactly()
    {
        // Key records as the program stores them, 306 bytes each in the file.
        constexpr int kRecords = 10000;
        const std::filesystem::path folder = toPath(_dir.filePath(QStringLiteral("records")));
        {
            BoxStore store(folder);
            std::vector<BoxValue> records;
            for (int i = 0; i < kRecords; ++i) {
                records.push_back(keyRecord(i));
            }
            store.openBox("local_keys").addAll(records);
        }
        BoxStore store(folder);
        const Measure measure;
        const Box& box = store.openBox("local_keys");
        QCOMPARE(box.size(), std::size_t{kRecords});
        const double perRecord = static_cast<double>(measure.live()) / kRecords;
        QVERIFY2(perRecord <= 400, qPrintable(QStringLiteral("%1 bytes a record").arg(perRecord)));
        QVERIFY(box.valueAt(kRecords - 1) == keyRecord(kRecords - 1));
    }

    void soundNestingStillDecodes()
    {
        // [[null, [null, null]], {1: [null]}]
        QByteArray value;
        value.append(10);
        u32(value, 2);
        value.append(10);
        u32(value, 2);
        value.append('\0');
        value.append(10);
        u32(value, 2);
        value.append(QByteArray(2, '\0'));
        value.append(11);
        u32(value, 1);
        value.append(1);
        value.append(QByteArray::fromHex("000000000000f03f"));
        value.append(10);
        u32(value, 1);
        value.append('\0');
        const QByteArray frame = frameAround(value);
        BoxKey key(0U);
        std::optional<BoxValue> decoded;
        BoxCodec::decodeBody(reinterpret_cast<const std::uint8_t*>(frame.constData()) + 4,
                             static_cast<std::size_t>(frame.size()) - 8, key, decoded);
        QVERIFY(decoded);
        QCOMPARE(decoded->asList().size(), std::size_t(2));
        QCOMPARE(decoded->asList()[0].asList()[1].asList().size(), std::size_t(2));
        QCOMPARE(decoded->asList()[1].asMap().size(), std::size_t(1));
    }

private:
    QTemporaryDir _dir;
};

QTEST_GUILESS_MAIN(TestBoxDecodeBounds)
#include "tst_box_decode_bounds.moc"
