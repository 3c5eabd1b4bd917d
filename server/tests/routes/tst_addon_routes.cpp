/*
 * Reads the shipped code lists straight from their CSV files and holds the public m1lhao routes
 * against them. The lists are sorted the way the service is expected to answer, so the front
 * element is the expected latest code and the results can be compared index by index. Both the
 * data functions and the tests use these lists, which are loaded once per process. The requests
 * here only read, so the tests can share one server in any order.
 */
#include "test_server.h"

#include <QFile>
#include <QTest>
#include <QUrl>

namespace {

struct CsvCode {
    QString date;
    QString drawNumber;
    // Orders the codes of one date; it stays 1 for a list without such a column.
    int position = 1;
    QString code;
};

// The shipped code lists read straight from their files, newest first.
std::vector<CsvCode> shippedCodes(const char* file, int dateColumn, int numberColumn, int positionColumn,
                                  int codeColumn)
{
    QFile csv(QStringLiteral(QUINTARA_SERVER_SEED_DIR "/") + QLatin1String(file));
    // Ends the whole run, because the data functions take the front of these lists, which an empty
    // list does not have.
    if (!csv.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", file);
    // Skips the heading line, which would otherwise become a code.
    csv.readLine();
    std::vector<CsvCode> codes;
    while (!csv.atEnd()) {
        // A plain split at commas: each line must have all the requested columns and no quoted
        // field with a comma inside. Trimming removes the line end, which would otherwise stick to
        // the last column.
        const QStringList f = QString::fromUtf8(csv.readLine().trimmed()).split(u',');
        codes.push_back(
            {f[dateColumn], f[numberColumn], positionColumn >= 0 ? f[positionColumn].toInt() : 1, f[codeColumn]});
    }
    std::stable_sort(codes.begin(), codes.end(), [](const CsvCode& a, const CsvCode& b) {
        // Dates are compared as text, which is also their order in time when written year first:
        // "2024-11-22" sorts ahead of "2024-11-15". Within a date the lower position comes first,
        // and the stable sort keeps file order where both are equal.
        return a.date != b.date ? a.date > b.date : a.position < b.position;
    });
    return codes;
}

const std::vector<CsvCode>& portugueseCodes()
{
    // The -1 says that this file has no position column. The static list is filled on the first
    // call, so the returned reference stays valid for the rest of the run.
    static const auto codes = shippedCodes("m1lhao_pt_codes.csv", 0, 1, -1, 2);
    return codes;
}

const std::vector<CsvCode>& britishCodes()
{
    static const auto codes = shippedCodes("millionaire_maker_uk.csv", 0, 1, 2, 3);
    return codes;
}

void verifyTextFields(const QJsonObject& entry)
{
    // Fields that are absent pass; those present must be JSON strings. A failed check returns from
    // this helper only: the test is marked as failed, but the caller goes on.
    for (const char* name : {"draw_date", "code", "draw_number"})
        if (entry.contains(QLatin1String(name)))
            QVERIFY2(entry[QLatin1String(name)].isString(), name);
}

} // namespace

// The add-on games' codes: latest and recent results per country, and the code
// search with its normalised comparison, checked against the shipped lists.
class TestAddonRoutes : public QObject {
    Q_OBJECT

private slots:
    void latestIsTheNewestCodeOfTheCountry_data();
    void latestIsTheNewestCodeOfTheCountry();
    void resultsAreNewestFirstAndLimited_data();
    void resultsAreNewestFirstAndLimited();
    void searchComparesCodesNormalised_data();
    void searchComparesCodesNormalised();
    void badRequestsGetA4xxDetail_data();
    void badRequestsGetA4xxDetail();

private:
    TestServer _server;
};

void TestAddonRoutes::latestIsTheNewestCodeOfTheCountry_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("answered");
    QTest::addColumn<QString>("code"); // empty: null
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("drawNumber");

    // The front is the newest date and, within it, the lowest position.
    const CsvCode& pt = portugueseCodes().front();
    const CsvCode& uk = britishCodes().front();
    QTest::newRow("PT") << QStringLiteral("PT") << QStringLiteral("PT") << pt.code << pt.date << pt.drawNumber;
    QTest::newRow("UK") << QStringLiteral("UK") << QStringLiteral("UK") << uk.code << uk.date << uk.drawNumber;
    // GB is accepted as another name, but the answer names the country as UK.
    QTest::newRow("GB is the UK") << QStringLiteral("GB") << QStringLiteral("UK") << uk.code << uk.date
                                  << uk.drawNumber;
    QTest::newRow("ES, nothing imported")
        << QStringLiteral("ES") << QStringLiteral("ES") << QString() << QString() << QString();
    QTest::newRow("FR, nothing imported")
        << QStringLiteral("FR") << QStringLiteral("FR") << QString() << QString() << QString();
}

void TestAddonRoutes::latestIsTheNewestCodeOfTheCountry()
{
    QFETCH(QString, country);
    QFETCH(QString, answered);
    QFETCH(QString, code);
    QFETCH(QString, date);
    QFETCH(QString, drawNumber);
    const TestReply reply = _server.get(QStringLiteral("/public/m1lhao/latest?country=") + country);
    QCOMPARE(reply.status, 200);
    const QJsonObject latest = reply.object();
    QCOMPARE(latest[QStringLiteral("country")].toString(), answered);
    // The code must be there as an explicit null: a missing key reads as undefined, for which
    // isNull() is false. The other fields are not looked at in this case.
    if (code.isEmpty()) {
        QVERIFY(latest[QStringLiteral("code")].isNull());
        return;
    }
    verifyTextFields(latest);
    QCOMPARE(latest[QStringLiteral("code")].toString(), code);
    QCOMPARE(latest[QStringLiteral("draw_date")].toString(), date);
    QCOMPARE(latest[QStringLiteral("draw_number")].toString(), drawNumber);
}

void TestAddonRoutes::resultsAreNewestFirstAndLimited_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("expected");
    // Expects the complete list, which holds only while the Portuguese file has no more than 50
    // codes. The next row needs at least 50 British ones.
    QTest::newRow("PT, the client's 50") << QStringLiteral("PT") << 50 << static_cast<int>(portugueseCodes().size());
    QTest::newRow("UK, the client's 50") << QStringLiteral("UK") << 50 << 50;
    QTest::newRow("UK, 3") << QStringLiteral("UK") << 3 << 3;
    // A known country without codes gives an empty list, not an error.
    QTest::newRow("ES") << QStringLiteral("ES") << 50 << 0;
}

void TestAddonRoutes::resultsAreNewestFirstAndLimited()
{
    QFETCH(QString, country);
    QFETCH(int, limit);
    QFETCH(int, expected);
    const TestReply reply =
        _server.get(QStringLiteral("/public/m1lhao/resultados?limit=%1&country=%2").arg(limit).arg(country));
    QCOMPARE(reply.status, 200);
    const QJsonArray list = reply.array();
    QCOMPARE(list.size(), expected);
    // For ES this picks the British list, which does no harm: the answer is empty, so the loop
    // never runs.
    const auto& shipped = country == QLatin1String("PT") ? portugueseCodes() : britishCodes();
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QJsonObject entry = list[i].toObject();
        verifyTextFields(entry);
        // Comparing by index checks the order as well, including that of several codes with the
        // same date.
        QCOMPARE(entry[QStringLiteral("code")].toString(), shipped[static_cast<std::size_t>(i)].code);
        QCOMPARE(entry[QStringLiteral("draw_date")].toString(), shipped[static_cast<std::size_t>(i)].date);
    }
}

void TestAddonRoutes::searchComparesCodesNormalised_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("found"); // country:date of each match

    QTest::newRow("as published") << QStringLiteral("JTF 09481") << QStringList{QStringLiteral("PT:2024-11-22")};
    QTest::newRow("lower case, no space") << QStringLiteral("jtf09481") << QStringList{QStringLiteral("PT:2024-11-22")};
    // Spaces are ignored wherever they stand and case does not matter, so this text becomes
    // JTF09481, the same as the published code without its space.
    QTest::newRow("extra spaces") << QStringLiteral("  Jtf   0 9481 ") << QStringList{QStringLiteral("PT:2024-11-22")};
    QTest::newRow("UK code, spaced as the client sends")
        << QStringLiteral("KBF 921587") << QStringList{QStringLiteral("UK:2009-11-13")};
    QTest::newRow("not drawn") << QStringLiteral("ABC 12345") << QStringList{};
}

void TestAddonRoutes::searchComparesCodesNormalised()
{
    QFETCH(QString, query);
    QFETCH(QStringList, found);
    // The query holds spaces, which cannot stand in a URL as they are. The encoded form is pure
    // ASCII, so reading it as Latin-1 loses nothing.
    const TestReply reply = _server.get(QStringLiteral("/public/m1lhao/search?code=") +
                                        QString::fromLatin1(QUrl::toPercentEncoding(query)));
    QCOMPARE(reply.status, 200);
    const QJsonObject answer = reply.object();
    QCOMPARE(answer[QStringLiteral("found")].toBool(), !found.isEmpty());
    // Needed beside the comparison above, because toBool() also gives false for a field that is
    // missing or of another type.
    QVERIFY(answer[QStringLiteral("found")].isBool());
    QVERIFY(!answer[QStringLiteral("message")].toString().isEmpty());
    QStringList matched;
    for (const QJsonValue& v : answer[QStringLiteral("matches")].toArray()) {
        verifyTextFields(v.toObject());
        matched << v[QStringLiteral("country")].toString() + u':' + v[QStringLiteral("draw_date")].toString();
    }
    // Compares whole lists, so an additional match or another order fails too.
    QCOMPARE(matched, found);
}

void TestAddonRoutes::badRequestsGetA4xxDetail_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("search without code") << QStringLiteral("/public/m1lhao/search");
    // Decodes to two spaces, which leave nothing to search for.
    QTest::newRow("search with blank code") << QStringLiteral("/public/m1lhao/search?code=%20%20");
    QTest::newRow("search with punctuation") << QStringLiteral("/public/m1lhao/search?code=ABC%3B12345");
    // 41 letters, each of them acceptable in a code, so that only the length can be the reason for
    // the refusal.
    QTest::newRow("search with a long text") << QStringLiteral("/public/m1lhao/search?code=") + QString(41, u'A');
    QTest::newRow("latest for an unknown country") << QStringLiteral("/public/m1lhao/latest?country=DE");
    QTest::newRow("results for an unknown country") << QStringLiteral("/public/m1lhao/resultados?limit=5&country=XX");
    QTest::newRow("results with limit 0") << QStringLiteral("/public/m1lhao/resultados?limit=0&country=PT");
}

void TestAddonRoutes::badRequestsGetA4xxDetail()
{
    QFETCH(QString, path);
    const TestReply reply = _server.get(path);
    QCOMPARE(reply.status, 422);
    QVERIFY2(!reply.detail().isEmpty(), reply.body.constData());
}

QTEST_GUILESS_MAIN(TestAddonRoutes)
#include "tst_addon_routes.moc"
