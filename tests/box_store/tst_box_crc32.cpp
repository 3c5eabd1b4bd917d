/*
 * Checks BoxCrc32 in three ways: against fixed zlib results, against a slow bitwise reference, and
 * against itself when the input is split in two. The fixed values anchor the checksum to the
 * standard one, while the reference covers the many lengths and alignments that no table could
 * list.
 */
#include "box_store/box_crc32.h"

#include <QByteArray>
#include <QTest>

#include <vector>

namespace {

std::uint32_t crcOf(const QByteArray& bytes)
{
    return BoxCrc32::value(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                           static_cast<std::size_t>(bytes.size()));
}

// The bytes run 3, 10, 17 and so on, repeating after 256. The "1000 bytes" row holds the checksum
// of exactly this sequence, so changing the formula or the length means computing that value anew.
QByteArray pattern()
{
    QByteArray bytes(1000, '\0');
    for (int i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>((i * 7 + 3) & 0xFF);
    }
    return bytes;
}

// Bit by bit, straight from the definition.
std::uint32_t referenceCrc(const std::uint8_t* data, std::size_t size)
{
    std::uint32_t crc = 0xFFFFFFFFU;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) {
            // Bits are consumed from the low end, so the register shifts right and the polynomial
            // is in its bit-reversed form. With no input the loops are skipped and the final
            // inversion turns FFFFFFFF into 0, as the "empty" row expects.
            crc = (crc & 1U) != 0 ? (crc >> 1) ^ 0xEDB88320U : crc >> 1;
        }
    }
    return ~crc;
}

} // namespace

class TestBoxCrc32 : public QObject {
    Q_OBJECT

private slots:
    void matchesZlib_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<quint32>("crc");
        QTest::newRow("empty") << QByteArray() << 0x00000000U;
        QTest::newRow("a") << QByteArray("a") << 0xE8B7BE43U;
        QTest::newRow("check value") << QByteArray("123456789") << 0xCBF43926U;
        QTest::newRow("fox") << QByteArray("The quick brown fox jumps over the lazy dog") << 0x414FA339U;
        QTest::newRow("1000 bytes") << pattern() << 0x17BC2A46U;
    }

    void matchesZlib()
    {
        QFETCH(QByteArray, data);
        QFETCH(quint32, crc);
        QCOMPARE(crcOf(data), crc);
    }

    // Long inputs take a folding path on some processors; every length and
    // start alignment around its block sizes must agree with the definition.
    void matchesTheDefinitionForEveryLengthAndAlignment()
    {
        std::vector<std::uint8_t> data(600);
        // A fixed seed keeps the data the same on every run, so a failure can be repeated. The
        // multiplication wraps at 32 bits, and the top byte is taken because the low bits of such
        // a generator repeat quickly.
        std::uint32_t state = 12345;
        for (std::uint8_t& byte : data) {
            state = state * 1103515245U + 12345U;
            byte = static_cast<std::uint8_t>(state >> 24);
        }
        // Sixteen consecutive starts reach every offset within a 16-byte block, wherever the
        // vector happens to lie in memory. Size 0 is included.
        for (std::size_t start = 0; start < 16; ++start) {
            for (std::size_t size = 0; size + start <= 400; ++size) {
                QCOMPARE(BoxCrc32::value(data.data() + start, size), referenceCrc(data.data() + start, size));
            }
        }
        // Continues from a finished checksum over 500 more bytes, a longer run than the loop above
        // reaches and one that does not begin from the initial state.
        QCOMPARE(BoxCrc32::extend(BoxCrc32::value(data.data(), 100), data.data() + 100, 500),
                 referenceCrc(data.data(), 600));
    }

    void extendingEqualsTheWholeAtEverySplit()
    {
        const QByteArray data = pattern().left(37);
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(data.constData());
        // Both ends are included: split 0 extends the checksum of nothing by all 37 bytes, and
        // split 37 extends the full checksum by nothing, which must leave it unchanged.
        for (int split = 0; split <= data.size(); ++split) {
            const std::uint32_t head = BoxCrc32::value(bytes, static_cast<std::size_t>(split));
            QCOMPARE(BoxCrc32::extend(head, bytes + split, static_cast<std::size_t>(data.size() - split)), crcOf(data));
        }
    }
};

QTEST_APPLESS_MAIN(TestBoxCrc32)
#include "tst_box_crc32.moc"
