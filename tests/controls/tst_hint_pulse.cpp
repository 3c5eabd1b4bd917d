#include "controls/hint_pulse.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTest>

namespace {

// A hint like the explanation row's: a line of text inside a window.
struct Hint {
    Hint()
    {
        auto* row = new QHBoxLayout(&window);
        hint = new QWidget;
        auto* inner = new QHBoxLayout(hint);
        inner->addWidget(new QLabel(QStringLiteral("Tap a number to see why it was chosen")));
        row->addWidget(hint);
        pulse = new HintPulse(hint);
        window.resize(360, 60);
    }
    QWidget window;
    QWidget* hint = nullptr;
    HintPulse* pulse = nullptr;
};

} // namespace

class TestHintPulse : public QObject {
    Q_OBJECT

private slots:
    void opacityFollowsTheSlowCycle_data()
    {
        QTest::addColumn<int>("ms");
        QTest::addColumn<double>("opacity");
        QTest::newRow("start") << 0 << 0.6;
        QTest::newRow("half way up") << 750 << 0.8;
        QTest::newRow("top") << 1500 << 1.0;
        QTest::newRow("half way down") << 2250 << 0.8;
        QTest::newRow("back at the start") << 3000 << 0.6;
        QTest::newRow("next cycle") << 4500 << 1.0;
    }
    void opacityFollowsTheSlowCycle()
    {
        QFETCH(int, ms);
        QFETCH(double, opacity);
        QVERIFY(std::abs(HintPulse::opacityAt(ms) - opacity) < 1e-9);
    }

    void framesDrawOnePictureOfTheHint()
    {
        Hint h;
        h.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&h.window));
        h.window.repaint();
        const int first = h.pulse->pictures();
        QCOMPARE(first, 1);
        for (int ms = 0; ms <= 3000; ms += HintPulse::kFrameMs) {
            h.pulse->showPhase(ms);
            h.window.repaint();
        }
        QCOMPARE(h.pulse->pictures(), first);
        // A new size is a new picture. Wider than now: the window is never
        // narrower than its text, whose width depends on the fonts at hand.
        const QSize hintSize = h.hint->size();
        h.window.resize(h.window.size() + QSize(60, 0));
        QVERIFY(h.hint->size() != hintSize);
        h.pulse->showPhase(700);
        h.window.repaint();
        QCOMPARE(h.pulse->pictures(), first + 1);
    }

    void runsOnlyWhileOnScreen()
    {
        Hint h;
        QVERIFY(!h.pulse->isRunning());
        h.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&h.window));
        QVERIFY(h.pulse->isRunning());
        h.window.setWindowState(Qt::WindowMinimized);
        QVERIFY(!h.pulse->isRunning());
        h.window.setWindowState(Qt::WindowNoState);
        QVERIFY(h.pulse->isRunning());
        h.hint->hide();
        QVERIFY(!h.pulse->isRunning());
        h.hint->show();
        QVERIFY(h.pulse->isRunning());
        h.window.hide();
        QVERIFY(!h.pulse->isRunning());
    }
};

QTEST_MAIN(TestHintPulse)
#include "tst_hint_pulse.moc"
