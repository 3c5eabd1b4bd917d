/*
 * Checks the table that turns matched numbers and stars into a LastDrawMark, one row at a time,
 * against LastDrawMarks::markFor.
 */
#include "models/last_draw_mark.h"

#include <QTest>

// Lets a data column hold the enum, so it has to stand before addColumn uses the type.
Q_DECLARE_METATYPE(LastDrawMark)

class TestLastDrawMark : public QObject {
    Q_OBJECT

private slots:
    void markOfTheHits_data()
    {
        QTest::addColumn<int>("numbers");
        QTest::addColumn<int>("stars");
        QTest::addColumn<LastDrawMark>("mark");
        QTest::newRow("2+1") << 2 << 1 << LastDrawMark::Party;
        QTest::newRow("5+2") << 5 << 2 << LastDrawMark::Party;
        // Two matches give Star as 2+0 or 1+1, but two stars alone (0+2) stay Blue.
        QTest::newRow("2+0") << 2 << 0 << LastDrawMark::Star;
        QTest::newRow("1+1") << 1 << 1 << LastDrawMark::Star;
        QTest::newRow("1+0") << 1 << 0 << LastDrawMark::Blue;
        QTest::newRow("0+2") << 0 << 2 << LastDrawMark::Blue;
        QTest::newRow("0+1") << 0 << 1 << LastDrawMark::Blue;
        QTest::newRow("0+0") << 0 << 0 << LastDrawMark::Blank;
    }
    void markOfTheHits()
    {
        QFETCH(int, numbers);
        QFETCH(int, stars);
        QFETCH(LastDrawMark, mark);
        QCOMPARE(LastDrawMarks::markFor(numbers, stars), mark);
    }
};

QTEST_GUILESS_MAIN(TestLastDrawMark)
#include "tst_last_draw_mark.moc"
