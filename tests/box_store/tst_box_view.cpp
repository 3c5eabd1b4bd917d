// Values read in place: a view of encoded bytes, and of a box's stored values
// (whose maps keep their entry names in a shape shared between records), must
// read exactly what decoding the same bytes gives.
#include "box_store/box_codec.h"
#include "box_store/box_store.h"
#include "box_store/box_store_error.h"
#include "box_store/box_view.h"
#include "box_test_support.h"

#include <QTemporaryDir>
#include <QTest>

#include <bit>
#include <stdexcept>

using namespace BoxTest;

Q_DECLARE_METATYPE(BoxValue)

namespace {

// Whether every accessor of `view` answers what `value` holds, down through
// lists and maps. Names the first difference in `why`.
bool reads(const BoxView& view, const BoxValue& value, std::string& why)
{
    using T = BoxValue::Type;
    const auto differ = [&why](const std::string& what) {
        why = what;
        return false;
    };
    if (view.type() != value.type()) {
        return differ("type " + std::to_string(int(view.type())) + " for " + std::to_string(int(value.type())));
    }
    switch (value.type()) {
    case T::Null:
        return view.isNull() || differ("not null");
    case T::Integer:
        return view.asInt() == value.asInt() || differ("integer");
    case T::Real:
        return std::bit_cast<std::uint64_t>(view.asReal()) == std::bit_cast<std::uint64_t>(value.asReal()) ||
               differ("real");
    case T::Bool:
        return view.asBool() == value.asBool() || differ("boolean");
    case T::Text:
        return view.asText() == value.asText() || differ("text");
    case T::LocalDateTime:
    case T::DateTime:
        return (view.dateTimeMs() == value.dateTimeMs() && view.isUtc() == value.isUtc()) || differ("date-time");
    case T::BigInt:
        return view.bigIntText() == value.bigIntText() || differ("big integer");
    default:
        break;
    }
    if (view.size() != (value.type() == T::Bytes      ? value.asBytes().size()
                        : value.type() == T::IntList  ? value.asIntList().size()
                        : value.type() == T::RealList ? value.asRealList().size()
                        : value.type() == T::BoolList ? value.asBoolList().size()
                        : value.type() == T::TextList ? value.asTextList().size()
                        : value.type() == T::List     ? value.asList().size()
                                                      : value.asMap().size())) {
        return differ("size");
    }
    for (std::size_t i = 0; i < view.size(); ++i) {
        const bool same = value.type() == T::Bytes      ? view.byteAt(i) == value.asBytes()[i]
                          : value.type() == T::IntList  ? view.intAt(i) == value.asIntList()[i]
                          : value.type() == T::RealList ? view.realAt(i) == value.asRealList()[i]
                          : value.type() == T::BoolList ? view.boolAt(i) == value.asBoolList()[i]
                          : value.type() == T::TextList ? view.textAt(i) == value.asTextList()[i]
                                                        : true;
        if (!same) {
            return differ("element " + std::to_string(i));
        }
    }
    if (value.type() == T::List) {
        std::size_t i = 0;
        for (const BoxView element : view.elements()) {
            if (!reads(element, value.asList()[i++], why)) {
                return false;
            }
        }
        return i == value.asList().size() || differ("element count");
    }
    if (value.type() == T::Map) {
        std::size_t i = 0;
        for (const BoxView::Entry entry : view.entries()) {
            const BoxMapEntry& expected = value.asMap()[i++];
            if (!reads(entry.key, expected.key, why) || !reads(entry.value, expected.value, why)) {
                why = "entry " + std::to_string(i - 1) + ": " + why;
                return false;
            }
            if (expected.key.type() == T::Text) {
                const std::optional<BoxView> found = view.find(expected.key.asText());
                if (!found || !reads(*found, *value.find(expected.key.asText()), why)) {
                    return differ("find(\"" + expected.key.asText() + "\")");
                }
            }
        }
        return i == value.asMap().size() || differ("entry count");
    }
    return true;
}

std::vector<std::uint8_t> encoded(const BoxValue& value)
{
    std::vector<std::uint8_t> bytes;
    BoxCodec::appendValue(bytes, value);
    return bytes;
}

} // namespace

class TestBoxView : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(_dir.isValid()); }

    void viewsReadWhatDecodingReads_data()
    {
        QTest::addColumn<BoxValue>("value");
        QTest::newRow("null") << BoxValue();
        QTest::newRow("integer") << BoxValue(-42);
        QTest::newRow("real") << BoxValue(-0.0);
        QTest::newRow("boolean") << BoxValue(true);
        QTest::newRow("text") << BoxValue("Euromilhões ⭐");
        QTest::newRow("bytes") << BoxValue(BoxValue::Bytes{0, 255, 7});
        QTest::newRow("int list") << BoxValue(BoxValue::IntList{3, -15, std::int64_t{1} << 53});
        QTest::newRow("real list") << BoxValue(BoxValue::RealList{0.5, -1e300});
        QTest::newRow("bool list") << BoxValue(BoxValue::BoolList{true, false, true});
        QTest::newRow("text list") << BoxValue(BoxValue::TextList{"a", "", "ção"});
        QTest::newRow("list of every kind")
            << BoxValue(BoxValue::List{1, nullptr, "x", BoxValue::IntList{2}, BoxValue::TextList{"p", "q"},
                                       BoxValue::List{BoxValue::List{}, 2.5}, BoxValue::Map{{"k", false}}});
        QTest::newRow("key record") << keyRecord(7);
        QTest::newRow("name given twice") << BoxValue(BoxValue::Map{{"a", 1}, {"b", "two"}, {"a", 3}});
        QTest::newRow("map with other keys")
            << BoxValue(BoxValue::Map{{1, "one"}, {nullptr, true}, {"nested", BoxValue::Map{{"x", 1.5}}}});
        QTest::newRow("map of nested maps and lists")
            << BoxValue(BoxValue::Map{{"m", BoxValue::Map{{"n", BoxValue::Map{{"o", BoxValue::IntList{1}}}}}},
                                      {"l", BoxValue::List{BoxValue::Map{{2, 3}}}},
                                      {"t", BoxValue::TextList{"x", "yz"}}});
        QTest::newRow("empty map") << BoxValue(BoxValue::Map{});
        QTest::newRow("date-times") << BoxValue(BoxValue::Map{{"local", BoxValue::localDateTime(1741370592345.0)},
                                                              {"utc", BoxValue::dateTime(-1000.0, true)},
                                                              {"big", BoxValue::bigInt("-12")}});
    }

    void viewsReadWhatDecodingReads()
    {
        QFETCH(BoxValue, value);
        std::string why;
        const std::vector<std::uint8_t> bytes = encoded(value);
        const BoxView view(bytes.data());
        QVERIFY2(reads(view, value, why), why.c_str());
        QVERIFY(view.decode() == value);

        // Stored in a box: as written, and as read back from the file.
        for (int reopened = 0; reopened < 2; ++reopened) {
            BoxStore store(toPath(_dir.path()));
            Box& box = store.openBox("values");
            if (reopened == 0) {
                box.putAll({{"a", "x"}, {"b", value}, {"c", keyRecord(1)}});
            }
            QVERIFY2(reads(box.viewAt(1), value, why), why.c_str());
            QVERIFY2(reads(*box.view("b"), value, why), why.c_str());
            QVERIFY(box.valueAt(1) == value);
            QVERIFY(box.viewAt(0).decode() == BoxValue("x"));
            QVERIFY(box.viewAt(2).decode() == keyRecord(1));
        }
    }

    void wrongTypesAndPositionsAreRefused()
    {
        const std::vector<std::uint8_t> text = encoded(BoxValue("x"));
        QVERIFY_THROWS_EXCEPTION(BoxStoreError, BoxView(text.data()).asInt());
        QVERIFY_THROWS_EXCEPTION(BoxStoreError, BoxView(text.data()).size());
        QVERIFY(!BoxView(text.data()).find("x"));

        const std::vector<std::uint8_t> numbers = encoded(BoxValue(BoxValue::IntList{1, 2}));
        QCOMPARE(BoxView(numbers.data()).intAt(1), std::int64_t{2});
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, BoxView(numbers.data()).intAt(2));
        QVERIFY_THROWS_EXCEPTION(BoxStoreError, BoxView(numbers.data()).realAt(0));

        BoxStore store(toPath(_dir.path()));
        Box& box = store.openBox("refusals");
        box.put(0, keyRecord(2));
        QVERIFY_THROWS_EXCEPTION(BoxStoreError, box.viewAt(0).asText());
        QVERIFY_THROWS_EXCEPTION(BoxStoreError, box.viewAt(0).elements());
        QVERIFY(!box.viewAt(0).find("hash"));
        QVERIFY(!box.view(1));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, box.viewAt(1));
    }

    void recordsOfDifferentNamesKeepTheirOwn()
    {
        // Maps that share some names, in another order, or one name fewer;
        // and more distinct sets of names than a box shares.
        std::vector<std::pair<BoxKey, BoxValue>> records{
            {0, BoxValue::Map{{"a", 1}, {"b", 2}}},
            {1, BoxValue::Map{{"a", 1}, {"c", 2}}},
            {2, BoxValue::Map{{"b", 2}, {"a", 1}}},
            {3, BoxValue::Map{{"a", 1}}},
            {4, BoxValue::Map{{"a", 1}, {"b", BoxValue::Map{{"a", 1}, {"b", 2}}}}},
            {5, BoxValue::Map{{"ab", 1}}},
            {6, BoxValue::Map{{"a", "b"}}},
        };
        for (int i = 0; i < 1100; ++i) {
            records.emplace_back(100 + i, BoxValue::Map{{"name " + std::to_string(i), i}, {"a", 1}});
        }
        const auto check = [&records](const Box& box) {
            QCOMPARE(box.size(), records.size());
            for (std::size_t i = 0; i < records.size(); ++i) {
                QVERIFY2(box.valueAt(i) == records[i].second, qPrintable(QString::number(i)));
            }
        };
        BoxStore store(toPath(_dir.path()));
        {
            Box& box = store.openBox("shapes");
            box.putAll(records);
            // One record replaced by a map of other names, one of the shared
            // ones deleted.
            records[3].second = BoxValue::Map{{"z", nullptr}};
            box.put(3, records[3].second);
            box.remove({BoxKey(0)});
            records.erase(records.begin());
            check(box);
        }
        store.close("shapes");
        check(store.openBox("shapes"));
    }

private:
    QTemporaryDir _dir;
};

QTEST_GUILESS_MAIN(TestBoxView)
#include "tst_box_view.moc"
