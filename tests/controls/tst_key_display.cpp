#include "controls/exclusivity_badge.h"
#include "controls/key_display.h"
#include "controls/star_clipper.h"
#include "theme/app_theme.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <cmath>
#include <limits>
#include <optional>

using IntList = QList<int>;
using OptionalList = std::optional<QList<int>>;
using OptionalText = std::optional<QString>;

// Lets table columns hold an optional value, so that a row can pass an absent list or text as
// distinct from an empty one.
Q_DECLARE_METATYPE(OptionalList)
Q_DECLARE_METATYPE(OptionalText)

namespace {

// Gives 1 to count in order, and an empty list for 0. The size tests need only the right number of
// items, not a real key.
QList<int> range(int count)
{
    QList<int> values;
    for (int i = 1; i <= count; ++i) {
        values.append(i);
    }
    return values;
}

// Keeps the order in which findChildren returns the widgets, so the comparisons also check the
// order of the items in the row.
QStringList accessibleNames(const QList<QWidget*>& items)
{
    QStringList names;
    for (const QWidget* item : items) {
        names.append(item->accessibleName());
    }
    return names;
}

// Blends each channel linearly: t = 0 gives the first colour, t = 1 the second. fromRgb ignores
// alpha, so colours written without it, such as 0xFFE066, come out opaque.
QColor mix(QRgb from, QRgb to, double t)
{
    const QColor a = QColor::fromRgb(from);
    const QColor b = QColor::fromRgb(to);
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * static_cast<float>(t),
                            a.greenF() + (b.greenF() - a.greenF()) * static_cast<float>(t),
                            a.blueF() + (b.blueF() - a.blueF()) * static_cast<float>(t));
}

// Compares channel by channel and also requires an opaque pixel, so an unpainted transparent one
// cannot pass as black.
bool near(const QColor& actual, const QColor& expected, int tolerance = 10)
{
    return std::abs(actual.red() - expected.red()) <= tolerance &&
           std::abs(actual.green() - expected.green()) <= tolerance &&
           std::abs(actual.blue() - expected.blue()) <= tolerance && actual.alpha() == 255;
}

} // namespace

class TestKeyDisplay : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { AppTheme::apply(*qApp); }

    // Balls and stars shrink separately as their own counts grow: 10+5 has smaller balls than 8+5,
    // but the same stars of 42. In these rows the star's label is two below the ball label for an
    // equal side, for example 18 and not 20 at 56. The blur is 10 for sides from 46 up and 6 for
    // sides of 42 and less.
    void sizesFollowTheCounts_data()
    {
        QTest::addColumn<int>("numbers");
        QTest::addColumn<int>("stars");
        QTest::addColumn<bool>("compact");
        QTest::addColumn<int>("ball");
        QTest::addColumn<int>("ballLabel");
        QTest::addColumn<int>("ballBlur");
        QTest::addColumn<int>("star");
        QTest::addColumn<int>("starLabel");
        QTest::addColumn<int>("starBlur");

        QTest::newRow("5+2") << 5 << 2 << false << 52 << 20 << 10 << 56 << 18 << 10;
        QTest::newRow("5+2 compact") << 5 << 2 << true << 32 << 14 << 6 << 34 << 12 << 6;
        QTest::newRow("6+3") << 6 << 3 << false << 46 << 18 << 10 << 48 << 16 << 10;
        QTest::newRow("7+4 compact") << 7 << 4 << true << 28 << 12 << 6 << 30 << 10 << 6;
        QTest::newRow("8+5") << 8 << 5 << false << 40 << 16 << 6 << 42 << 14 << 6;
        QTest::newRow("9+6 compact") << 9 << 6 << true << 24 << 10 << 6 << 26 << 8 << 6;
        QTest::newRow("10+5") << 10 << 5 << false << 36 << 14 << 6 << 42 << 14 << 6;
        QTest::newRow("11+12") << 11 << 12 << false << 36 << 14 << 6 << 38 << 12 << 6;
        // The same sizes as for 9+6 compact: more items no longer shrink the row.
        QTest::newRow("11+7 compact") << 11 << 7 << true << 24 << 10 << 6 << 26 << 8 << 6;
    }

    void sizesFollowTheCounts()
    {
        QFETCH(int, numbers);
        QFETCH(int, stars);
        QFETCH(bool, compact);
        QFETCH(int, ball);
        QFETCH(int, ballLabel);
        QFETCH(int, ballBlur);
        QFETCH(int, star);
        QFETCH(int, starLabel);
        QFETCH(int, starBlur);

        QCOMPARE(KeyDisplay::ballDiameter(numbers, compact), ball);
        // Label and blur are derived from the diameter and not from the count, so the checks form
        // a chain from count to side to details.
        QCOMPARE(KeyDisplay::labelFontSize(ball), ballLabel);
        QCOMPARE(KeyDisplay::ballShadowBlur(ball), ballBlur);
        QCOMPARE(KeyDisplay::starSide(stars, compact), star);
        QCOMPARE(KeyDisplay::starLabelFontSize(star), starLabel);
        QCOMPARE(KeyDisplay::starShadowBlur(star), starBlur);

        // The widget draws its items at those sizes.
        const KeyDisplay display(range(numbers), range(stars), compact);
        // The widget is never shown here, so the items must have their final size right after
        // construction.
        const auto balls = display.findChildren<QWidget*>(QStringLiteral("keyBall"));
        const auto starItems = display.findChildren<QWidget*>(QStringLiteral("keyStar"));
        QCOMPARE(balls.size(), numbers);
        QCOMPARE(starItems.size(), stars);
        for (const QWidget* item : balls) {
            QCOMPARE(item->size(), QSize(ball, ball));
        }
        for (const QWidget* item : starItems) {
            QCOMPARE(item->size(), QSize(star, star));
        }
    }

    // The rows come in pairs around each step: 52 still gives 20 while 51 gives 18, and likewise
    // at 46, 40, 32 and 28. The first row shows that the label stops growing above 52.
    void labelSizeSteps_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("label");
        QTest::newRow("56") << 56 << 20;
        QTest::newRow("52") << 52 << 20;
        QTest::newRow("51") << 51 << 18;
        QTest::newRow("46") << 46 << 18;
        QTest::newRow("45") << 45 << 16;
        QTest::newRow("40") << 40 << 16;
        QTest::newRow("39") << 39 << 14;
        QTest::newRow("32") << 32 << 14;
        QTest::newRow("31") << 31 << 12;
        QTest::newRow("28") << 28 << 12;
        QTest::newRow("27") << 27 << 10;
        QTest::newRow("24") << 24 << 10;
    }

    void labelSizeSteps()
    {
        QFETCH(int, side);
        QFETCH(int, label);
        QCOMPARE(KeyDisplay::labelFontSize(side), label);
    }

    void labelsHaveTwoDigits()
    {
        QCOMPARE(KeyDisplay::twoDigitLabel(5), QStringLiteral("05"));
        // Two digits are left as they are; only values below ten get a leading zero.
        QCOMPARE(KeyDisplay::twoDigitLabel(50), QStringLiteral("50"));

        const KeyDisplay display(QList<int>{5, 7, 23, 41, 50}, QList<int>{3, 12});
        QCOMPARE(accessibleNames(display.findChildren<QWidget*>(QStringLiteral("keyBall"))),
                 (QStringList{"05", "07", "23", "41", "50"}));
        QCOMPARE(accessibleNames(display.findChildren<QWidget*>(QStringLiteral("keyStar"))), (QStringList{"03", "12"}));
    }

    // Both lists are needed for a key. If either is absent, the given one is ignored too.
    void placeholderRow_data()
    {
        QTest::addColumn<OptionalList>("numbers");
        QTest::addColumn<OptionalList>("stars");
        QTest::addColumn<bool>("empty");

        QTest::newRow("no key") << OptionalList() << OptionalList() << true;
        QTest::newRow("numbers without stars") << OptionalList(IntList{1, 2, 3, 4, 5, 6}) << OptionalList() << true;
        QTest::newRow("stars without numbers") << OptionalList() << OptionalList(IntList{1, 2, 3}) << true;
        QTest::newRow("a key") << OptionalList(IntList{1, 2, 3, 4, 5}) << OptionalList(IntList{1, 2}) << false;
    }

    void placeholderRow()
    {
        QFETCH(OptionalList, numbers);
        QFETCH(OptionalList, stars);
        QFETCH(bool, empty);

        const KeyDisplay display(numbers, stars);
        QCOMPARE(display.isEmpty(), empty);
        const QStringList balls = accessibleNames(display.findChildren<QWidget*>(QStringLiteral("keyBall")));
        const QStringList starLabels = accessibleNames(display.findChildren<QWidget*>(QStringLiteral("keyStar")));
        // The plus sign is there with and without a key.
        QCOMPARE(display.findChildren<QWidget*>(QStringLiteral("keyPlus")).size(), 1);
        if (empty) {
            // The placeholders are always five and two, even in the rows that supply six numbers
            // or three stars.
            QCOMPARE(balls, QStringList(5, QStringLiteral("--")));
            QCOMPARE(starLabels, QStringList(2, QStringLiteral("--")));
        } else {
            QVERIFY(!balls.contains(QStringLiteral("--")));
            QVERIFY(!starLabels.contains(QStringLiteral("--")));
        }
    }

    void rowWrapsAndCentresItsLines()
    {
        // Three 50-wide items and one 20-wide in 130: two per line, lines centred.
        const QList<QRect> rects = KeyDisplay::flow({QSize(50, 50), QSize(50, 40), QSize(50, 50), QSize(20, 30)}, 130);
        // Two 50-wide items with a gap of 6 take 106, and a third would need 162, more than 130.
        // The free 24 is halved, so the line starts at 12 and its second item at 12 + 50 + 6 = 68.
        // The lower item sits (50 - 40) / 2 = 5 down.
        QCOMPARE(rects.at(0), QRect(12, 0, 50, 50));
        QCOMPARE(rects.at(1), QRect(68, 5, 50, 40));
        // The second line starts 8 below the first, at 58. Its items take 50 + 6 + 20 = 76, so it
        // begins at (130 - 76) / 2 = 27, and the 30-high item is moved down by 10 to 68.
        QCOMPARE(rects.at(2), QRect(27, 58, 50, 50));
        QCOMPARE(rects.at(3), QRect(83, 68, 20, 30));

        const KeyDisplay display(range(5), range(2));
        // Everything fits on one line here, so the height is that of the stars, the tallest items,
        // plus the margin above and below.
        QCOMPARE(display.heightForWidth(2000), 56 + 2 * KeyDisplay::kShadowMarginY);
        // At most three balls fit into 200, since four need 226. The balls alone therefore take
        // two lines, and the stars need another.
        QVERIFY(display.heightForWidth(200) > 2 * 56 + KeyDisplay::kLineSpacing);
    }

    void plusAndStarsWrapTogether_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("oneLine");
        // Five 52 balls, "+" (about 20), two 56 stars, 6 apart: 284 for the balls, 434 for everything.
        QTest::newRow("room for all") << 1000 << true;
        // Balls, plus and one star need 284 + 6 + 20 + 6 + 56 = 372, so a plain item-by-item wrap
        // would leave the plus and a star on the first line. The whole group has to move down
        // instead.
        QTest::newRow("room for the balls, the plus and one star") << 420 << false;
        QTest::newRow("room for the balls only") << 300 << false;
    }
    void plusAndStarsWrapTogether()
    {
        QFETCH(int, width);
        QFETCH(bool, oneLine);
        KeyDisplay display(range(5), range(2));
        // The column gives the room for the items, so the shadow margins at both sides are added
        // to it.
        display.resize(width + 2 * KeyDisplay::kShadowMarginX, display.heightForWidth(width));
        display.show();
        QVERIFY(QTest::qWaitForWindowExposed(&display));
        // Items are centred vertically within their line, so equal centres mean the same line even
        // though balls and stars differ in height.
        const auto centreY = [&display](const char* name, int index) {
            return display.findChildren<QWidget*>(QLatin1String(name)).at(index)->geometry().center().y();
        };
        // Index 4 is the last of the five balls, the one next to the plus when all share a line.
        const int balls = centreY("keyBall", 4);
        const int plus = centreY("keyPlus", 0);
        QCOMPARE(centreY("keyStar", 0), plus);
        QCOMPARE(centreY("keyStar", 1), plus);
        QCOMPARE(plus == balls, oneLine);
        QVERIFY(plus >= balls);
    }

    // Ten vertices run clockwise from the top, 36 degrees apart, with outer points at even
    // indexes. For a side of 56 the outer radius is 28 and the inner one 0.55 * 28 = 15.4. Vertex
    // 1 is thus at 28 + 15.4 * sin 36° = 37.0519 across and 28 - 15.4 * cos 36° = 15.5411 down.
    void starOutlineVertices_data()
    {
        QTest::addColumn<QSizeF>("box");
        QTest::addColumn<int>("index");
        QTest::addColumn<QPointF>("vertex");

        QTest::newRow("square top point") << QSizeF(56, 56) << 0 << QPointF(28, 0);
        QTest::newRow("square first inner corner") << QSizeF(56, 56) << 1 << QPointF(37.0519, 15.5411);
        QTest::newRow("square right point") << QSizeF(56, 56) << 2 << QPointF(54.6296, 19.3475);
        QTest::newRow("square bottom inner corner") << QSizeF(56, 56) << 5 << QPointF(28, 43.4);
        QTest::newRow("square lower left point") << QSizeF(56, 56) << 6 << QPointF(11.5420, 50.6525);
        // The radius comes from the width, 40 / 2 = 20, around the box's centre (20, 30). The top
        // point therefore lies at 10 and not at the upper edge.
        QTest::newRow("tall top point") << QSizeF(40, 60) << 0 << QPointF(20, 10);
        QTest::newRow("tall lower right point") << QSizeF(40, 60) << 4 << QPointF(31.7557, 46.1803);
        QTest::newRow("tall left point") << QSizeF(40, 60) << 8 << QPointF(0.9789, 23.8197);
        QTest::newRow("tall last inner corner") << QSizeF(40, 60) << 9 << QPointF(13.5344, 21.1008);
    }

    void starOutlineVertices()
    {
        QFETCH(QSizeF, box);
        QFETCH(int, index);
        QFETCH(QPointF, vertex);

        const QPolygonF vertices = StarClipper().vertices(box);
        QCOMPARE(vertices.size(), 10);
        // The expected points are rounded to four decimals, so the distance may be up to a
        // thousandth.
        QVERIFY2(QLineF(vertices.at(index), vertex).length() < 1e-3, qPrintable(QStringLiteral("vertex %1 at %2,%3")
                                                                                    .arg(index)
                                                                                    .arg(vertices.at(index).x())
                                                                                    .arg(vertices.at(index).y())));
    }

    void starRadiiFollowTheWidth_data()
    {
        QTest::addColumn<QSizeF>("box");
        QTest::newRow("square") << QSizeF(34, 34);
        // Here the radius of 40 exceeds half the height, so the top point lies at 15 - 40 = -25,
        // outside the box. The height must not limit the star.
        QTest::newRow("wide") << QSizeF(80, 30);
        QTest::newRow("tall") << QSizeF(30, 80);
    }

    void starRadiiFollowTheWidth()
    {
        QFETCH(QSizeF, box);
        const QPointF centre(box.width() / 2, box.height() / 2);
        const QPolygonF vertices = StarClipper().vertices(box);
        for (int i = 0; i < vertices.size(); ++i) {
            // Even indexes are outer points at half the width, odd ones inner corners at 0.55 of
            // that.
            const double expected = i % 2 == 0 ? box.width() / 2 : 0.55 * box.width() / 2;
            QVERIFY(std::abs(QLineF(centre, vertices.at(i)).length() - expected) < 1e-9);
        }
        const QPainterPath clip = StarClipper().getClip(box);
        QVERIFY(clip.contains(centre));
        // A point near the box's corner is outside the star for all three shapes; in the wide box
        // it is about 41.4 from the centre, just over the radius of 40.
        QVERIFY(!clip.contains(QPointF(1, 1)));
        QCOMPARE(clip.elementCount(), 11); // move, nine lines, and the closing line
    }

    void exclusivityColours_data()
    {
        QTest::addColumn<OptionalText>("level");
        QTest::addColumn<QRgb>("colour");
        QTest::newRow("EXCELLENT") << OptionalText(QStringLiteral("EXCELLENT")) << QRgb(0xFF00E676);
        QTest::newRow("GOOD") << OptionalText(QStringLiteral("GOOD")) << QRgb(0xFF4CAF50);
        QTest::newRow("AVERAGE") << OptionalText(QStringLiteral("AVERAGE")) << QRgb(0xFFFFC107);
        QTest::newRow("POPULAR") << OptionalText(QStringLiteral("POPULAR")) << QRgb(0xFFFF9800);
        QTest::newRow("CROWDED") << OptionalText(QStringLiteral("CROWDED")) << QRgb(0xFFE91E63);
        // Levels match by exact case, so this row gets the same grey as an unknown or absent
        // level.
        QTest::newRow("lower case") << OptionalText(QStringLiteral("excellent")) << QRgb(0xFF9E9E9E);
        QTest::newRow("unknown") << OptionalText(QStringLiteral("RARE")) << QRgb(0xFF9E9E9E);
        QTest::newRow("absent") << OptionalText() << QRgb(0xFF9E9E9E);
    }

    void exclusivityColours()
    {
        QFETCH(OptionalText, level);
        QFETCH(QRgb, colour);
        QCOMPARE(ExclusivityBar::levelColor(level).rgba(), colour);

        const ExclusivityBar bar(0.5, level);
        const auto* percent = bar.findChild<QLabel*>(QStringLiteral("exclusivityPercent"));
        QVERIFY(percent);
        // name() gives the colour as lower-case #rrggbb without alpha, for example #00e676, so the
        // style sheet has to spell it that way.
        QVERIFY(percent->styleSheet().contains(QColor::fromRgba(colour).name()));
    }

    void percentageIsTruncated_data()
    {
        QTest::addColumn<double>("score");
        QTest::addColumn<QString>("text");
        QTest::newRow("0.876") << 0.876 << "87\u00A0%";
        QTest::newRow("0.999") << 0.999 << "99\u00A0%";
        QTest::newRow("0") << 0.0 << "0\u00A0%";
        QTest::newRow("0.29") << 0.29 << "29\u00A0%";
        QTest::newRow("1") << 1.0 << "100\u00A0%";
        QTest::newRow("above 1") << 1.7 << "100\u00A0%";
        QTest::newRow("below 0") << -0.3 << "0\u00A0%";
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << "0\u00A0%";
    }

    void percentageIsTruncated()
    {
        QFETCH(double, score);
        QFETCH(QString, text);
        QCOMPARE(ExclusivityBar::percentText(score), text);
        const ExclusivityBar bar(score, QStringLiteral("GOOD"));
        QCOMPARE(bar.findChild<QLabel*>(QStringLiteral("exclusivityPercent"))->text(), text);
    }

    void barFillsToTheScore_data()
    {
        QTest::addColumn<double>("score");
        QTest::newRow("empty") << 0.0;
        QTest::newRow("half") << 0.5;
        QTest::newRow("full") << 1.0;
    }

    void barFillsToTheScore()
    {
        QFETCH(double, score);
        ExclusivityBar bar(score, QStringLiteral("EXCELLENT"));
        bar.resize(200, bar.sizeHint().height());
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        auto* track = bar.findChild<QWidget*>(QStringLiteral("exclusivityTrack"));
        QVERIFY(track);
        QCOMPARE(track->height(), 6);
        // Grabs the track alone, so the sample positions are fractions of the track and not of the
        // whole bar.
        const QImage image = track->grab().toImage();
        const int y = image.height() / 2;
        const QColor fill = QColor::fromRgba(0xFF00E676);
        const QColor empty = QColor::fromRgba(0xFF424242);
        // The points avoid the rounded ends and the edge of the fill. At a score of 0.5 the first
        // two must be filled and the last two empty; at 0 none is filled, at 1 all four are.
        for (double at : {0.1, 0.4, 0.6, 0.9}) {
            const QColor pixel = image.pixelColor(static_cast<int>(at * image.width()), y);
            QVERIFY2(near(pixel, at < score ? fill : empty, 2),
                     qPrintable(QStringLiteral("at %1: %2").arg(at).arg(pixel.name())));
        }
    }

    void paintsGoldBallsAndPinkStars()
    {
        KeyDisplay display(QList<int>{5, 12, 23, 34, 45}, QList<int>{3, 11});
        // At its preferred size the row has room for the shadows around the items, which the test
        // samples too.
        display.resize(display.sizeHint());
        display.show();
        QVERIFY(QTest::qWaitForWindowExposed(&display));
        const QImage image = display.grab().toImage();
        const QColor background = QColor::fromRgba(AppTheme::kBackground);
        QCOMPARE(image.pixelColor(1, 1), background);

        const QRect ball = display.findChildren<QWidget*>(QStringLiteral("keyBall")).first()->geometry();
        // The sample offsets below hold only for this diameter, so a change of size fails here
        // first.
        QCOMPARE(ball.width(), 52);
        // Above the label, 15 % down the vertical gradient #FFE066 -> #FFD700 -> #E6A100.
        const QPoint ballSample(ball.center().x(), ball.top() + 8);
        const QColor ballPixel = image.pixelColor(ballSample);
        // The first half of the gradient spans 26 pixels, so 8 pixels down is 8/26 = 16/52 of the
        // way from the first stop to the second. That gives about red 255, green 221, blue 71.
        QVERIFY2(near(ballPixel, mix(0xFFE066, 0xFFD700, 16.0 / 52.0)), qPrintable(ballPixel.name()));
        // The ball is round: its bounding box's corner shows the background.
        QCOMPARE(image.pixelColor(ball.topLeft() + QPoint(2, 2)), background);
        // A gold drop shadow tints the background just below the ball.
        const QColor shadow = image.pixelColor(ball.center().x(), ball.bottom() + 3);
        // Gold has more red than blue, so the shadow must raise red by over 20 above the
        // background and keep it above blue. A grey or black shadow would fail.
        QVERIFY2(shadow.red() > background.red() + 20 && shadow.red() > shadow.blue(), qPrintable(shadow.name()));

        const QRect star = display.findChildren<QWidget*>(QStringLiteral("keyStar")).first()->geometry();
        QCOMPARE(star.width(), 56);
        // A quarter down the gradient #FF7EB3 -> #DB2777 -> #BE185D, inside the top point (the middle stop
        // is deeper than the brand pink so that the white label reads).
        const QColor starPixel = image.pixelColor(star.center().x(), star.top() + 14);
        // 14 pixels down is half of the 28 between the first two stops, hence 0.5: about red 237,
        // green 83, blue 149.
        QVERIFY2(near(starPixel, mix(0xFF7EB3, 0xDB2777, 0.5)), qPrintable(starPixel.name()));
        // Outside the outline, in the box's upper corners, the background shows.
        QCOMPARE(image.pixelColor(star.topLeft() + QPoint(4, 4)), background);
        // Exact equality is required, so neither the star's fill nor its shadow may reach these
        // points.
        QCOMPARE(image.pixelColor(star.topRight() + QPoint(-4, 4)), background);
    }
};

// Widgets, and the qApp used by initTestCase, need the QApplication that this macro creates.
QTEST_MAIN(TestKeyDisplay)
#include "tst_key_display.moc"
