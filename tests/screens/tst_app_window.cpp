/*
 * Checks where the application window is placed, first as pure arithmetic and then through a full
 * close and reopen. The table rows feed fitPlacement with a saved rectangle and a list of screens,
 * so no window or real monitor is involved. The restart test places one window, closes it, and
 * lets a second one read the placement back from the preferences of an isolated profile.
 */
#include "platform/preferences_store.h"
#include "screens/app_window.h"
#include "support/isolated_profile.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

// QTest keeps table cells as QVariant, so this optional type must be declared before it can be a
// column.
Q_DECLARE_METATYPE(std::optional<QRect>)

namespace {

AppWindow::Screens blankScreens()
{
    AppWindow::Screens screens;
    screens.splash = [](AppNavigator&) {
        return new QWidget;
    };
    return screens;
}

} // namespace

class TestAppWindow : public QObject {
    Q_OBJECT

private slots:
    void fitPlacement_data()
    {
        QTest::addColumn<std::optional<QRect>>("saved");
        QTest::addColumn<QList<QRect>>("screens");
        QTest::addColumn<QRect>("expected");
        const QRect laptop(0, 0, 1920, 1040);
        const QRect right(1920, 0, 2560, 1400);
        const QSize preferred(1280, 800);
        // Centring leaves equal margins: (1920 - 1280) / 2 = 320 and (1040 - 800) / 2 = 120.
        QTest::newRow("nothing saved: default size, centred")
            << std::optional<QRect>() << QList<QRect>{laptop} << QRect(320, 120, 1280, 800);
        QTest::newRow("saved and on screen: kept")
            << std::optional<QRect>(QRect(100, 80, 1000, 700)) << QList<QRect>{laptop} << QRect(100, 80, 1000, 700);
        QTest::newRow("on the second screen: kept there") << std::optional<QRect>(QRect(2100, 200, 1400, 900))
                                                          << QList<QRect>{laptop, right} << QRect(2100, 200, 1400, 900);
        QTest::newRow("the second screen is gone: centred on the first")
            << std::optional<QRect>(QRect(2100, 200, 1400, 900)) << QList<QRect>{laptop} << QRect(320, 120, 1280, 800);
        // The size is kept and only x gives way: 1920 - 1000 = 920.
        QTest::newRow("half off the right edge: moved in")
            << std::optional<QRect>(QRect(1500, 100, 1000, 700)) << QList<QRect>{laptop} << QRect(920, 100, 1000, 700);
        // The top is held at 32 rather than 0, which also limits the height in the next row to
        // 1040 - 32 = 1008.
        QTest::newRow("title bar above the screen: moved down")
            << std::optional<QRect>(QRect(100, -5, 1000, 700)) << QList<QRect>{laptop} << QRect(100, 32, 1000, 700);
        QTest::newRow("larger than the screen: shrunk to it")
            << std::optional<QRect>(QRect(0, 0, 2500, 1600)) << QList<QRect>{laptop} << QRect(0, 32, 1920, 1008);
        // Only 60 x 50 pixels of this rectangle overlap the screen, too little to be moved in like
        // the half-visible one.
        QTest::newRow("a sliver on screen counts as off-screen")
            << std::optional<QRect>(QRect(1860, 990, 1000, 700)) << QList<QRect>{laptop} << QRect(320, 120, 1280, 800);
    }
    void fitPlacement()
    {
        QFETCH(std::optional<QRect>, saved);
        QFETCH(QList<QRect>, screens);
        QFETCH(QRect, expected);
        QCOMPARE(AppWindow::fitPlacement(saved, screens, QSize(1280, 800)), expected);
    }

    void placementSurvivesARestart_data()
    {
        QTest::addColumn<bool>("maximized");
        QTest::newRow("normal") << false;
        QTest::newRow("maximised") << true;
    }
    void placementSurvivesARestart()
    {
        QFETCH(bool, maximized);
        IsolatedProfile profile;
        // Must fit without adjustment, or the exact comparison below fails: y is 36, above the
        // minimum of 32, and the bottom is 36 + 560 = 596.
        const QRect placed(40, 36, 500, 560); // the offscreen screen is 800 x 600
        {
            AppWindow window(blankScreens());
            window.showSplash();
            window.setGeometry(placed);
            if (maximized) {
                window.showMaximized();
            } else {
                window.show();
            }
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            window.close();
        }
        QVERIFY(PreferencesStore::instance().getString(QStringLiteral("window_geometry")));
        AppWindow again(blankScreens());
        again.showWithSavedPlacement();
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        QCOMPARE(again.isMaximized(), maximized);
        // A maximised window takes its size from the screen, so the placed rectangle is comparable
        // only in the normal case.
        if (!maximized) {
            QCOMPARE(again.geometry(), placed);
        }
        QVERIFY(QGuiApplication::primaryScreen()->geometry().intersects(again.geometry()));
    }
};

QTEST_MAIN(TestAppWindow)
#include "tst_app_window.moc"
