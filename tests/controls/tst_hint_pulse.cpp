#include "controls/hint_pulse.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QTest>

namespace {

// Counts the paint events a widget receives.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

// A window that paints a backdrop of two colours, as a card under the hint.
struct Backdrop : QWidget {
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0x20, 0x30, 0x80));
        painter.fillRect(QRect(0, 0, width() / 2, height()), left);
    }
    QColor left{0x80, 0x20, 0x30};
};

// A display that keeps frames in memory and writes down what it shows.
struct FakeScreen : HintScreen {
    struct Shown {
        int key;
        QPoint origin;
        QRect visible;
    };
    bool accepts(QWidget*) override { return true; }
    bool keeps(int key) const override { return frames.contains(key); }
    void keep(int key, const QImage& frame) override
    {
        frames.insert(key, frame);
        ++made;
    }
    void show(int key, QWidget*, QPoint origin, const QRect& visible) override { shown.append({key, origin, visible}); }
    QImage lastShown() const { return frames.value(shown.constLast().key).convertToFormat(QImage::Format_RGB32); }
    void drop() override { frames.clear(); }
    QHash<int, QImage> frames;
    int made = 0;
    QList<Shown> shown;
};

// Runs what the event loop has queued, and what that queued in turn.
void settle()
{
    for (int turn = 0; turn < 3; ++turn) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// A hint like the explanation row's: a line of text inside a window.
struct Hint {
    explicit Hint(std::unique_ptr<HintScreen> display = nullptr)
    {
        screen = dynamic_cast<FakeScreen*>(display.get());
        auto* row = new QHBoxLayout(&window);
        hint = new QWidget;
        auto* inner = new QHBoxLayout(hint);
        inner->addWidget(new QLabel(QStringLiteral("Tap a number to see why it was chosen")));
        row->addWidget(hint);
        pulse = new HintPulse(hint, std::move(display));
        window.resize(360, 60);
    }
    // Shown, with both pictures made.
    void showSettled()
    {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.repaint();
        settle();
        QVERIFY(pulse->backgrounds() > 0);
    }
    // The hint as a paint puts it in the window at the pulse's opacity now.
    QImage painted() { return window.grab(hint->geometry()).toImage().convertToFormat(QImage::Format_RGB32); }
    Backdrop window;
    QWidget* hint = nullptr;
    HintPulse* pulse = nullptr;
    FakeScreen* screen = nullptr;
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

    void framesRepaintNothingBehindTheHint()
    {
        Hint h;
        h.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&h.window));
        h.window.repaint();
        QCoreApplication::processEvents();
        PaintCounter window;
        PaintCounter hint;
        h.window.installEventFilter(&window);
        h.hint->installEventFilter(&hint);
        const int backgrounds = h.pulse->backgrounds();
        for (int ms = 0; ms <= 3000; ms += HintPulse::kFrameMs) {
            h.pulse->showPhase(ms);
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        QVERIFY(hint.paints > 20);
        QCOMPARE(window.paints, 0);
        QCOMPARE(h.pulse->backgrounds(), backgrounds);
    }

    void looksLikeTheHintOverWhatIsBehindIt_data()
    {
        QTest::addColumn<int>("ms");
        QTest::newRow("low") << 0;
        QTest::newRow("between") << 700;
        QTest::newRow("high") << 1500;
    }
    void looksLikeTheHintOverWhatIsBehindIt()
    {
        QFETCH(int, ms);
        Hint h;
        h.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&h.window));
        h.pulse->showPhase(ms);
        h.window.repaint();
        QCoreApplication::processEvents();
        // Drawn from the picture of what lies behind it.
        QVERIFY(h.pulse->backgrounds() > 0);
        const QImage shown = h.window.grab().toImage().convertToFormat(QImage::Format_RGB32);

        // The same window without the pulse, with the hint laid over at the same opacity.
        Backdrop plain;
        auto* row = new QHBoxLayout(&plain);
        auto* hint = new QWidget;
        auto* inner = new QHBoxLayout(hint);
        inner->addWidget(new QLabel(QStringLiteral("Tap a number to see why it was chosen")));
        row->addWidget(hint);
        plain.resize(h.window.size());
        plain.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plain));
        QImage expected(plain.size(), QImage::Format_RGB32);
        hint->hide();
        plain.render(&expected);
        hint->show();
        plain.layout()->activate();
        QPixmap text(hint->size());
        text.fill(Qt::transparent);
        hint->render(&text, QPoint(), QRegion(), QWidget::DrawChildren);
        {
            QPainter painter(&expected);
            painter.setOpacity(HintPulse::opacityAt(ms));
            painter.drawPixmap(hint->geometry().topLeft(), text);
        }
        QCOMPARE(h.hint->geometry(), hint->geometry());
        QCOMPARE(shown, expected);
    }

    void aChangeBehindTheHintIsShown()
    {
        Hint h;
        h.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&h.window));
        h.window.repaint();
        // A corner of the hint that no text covers, in the backdrop's left half.
        const QPoint corner = h.hint->geometry().topLeft() + QPoint(1, 1);
        QCOMPARE(h.window.grab().toImage().pixelColor(corner), h.window.left);
        h.window.left = QColor(0x10, 0x90, 0x40);
        h.window.update();
        QCoreApplication::processEvents();
        h.pulse->showPhase(900);
        QCoreApplication::processEvents();
        QCOMPARE(h.window.grab().toImage().pixelColor(corner), h.window.left);
    }

    void keptFramesAreWhatAPaintShows_data()
    {
        QTest::addColumn<int>("ms");
        QTest::newRow("low") << 0;
        QTest::newRow("between") << 700;
        QTest::newRow("high") << 1500;
    }
    void keptFramesAreWhatAPaintShows()
    {
        QFETCH(int, ms);
        Hint h(std::make_unique<FakeScreen>());
        h.showSettled();
        PaintCounter hintPaints;
        h.hint->installEventFilter(&hintPaints);
        for (int t = HintPulse::kFrameMs; t <= 2 * 3000; t += HintPulse::kFrameMs) {
            h.pulse->showPhase(t);
            QCoreApplication::processEvents();
        }
        // Two rounds of the cycle: every frame laid from the display, each
        // made once and shown again in the second round.
        QCOMPARE(hintPaints.paints, 0);
        QSet<int> keys;
        for (const FakeScreen::Shown& shown : std::as_const(h.screen->shown)) {
            keys.insert(shown.key);
        }
        QCOMPARE(h.screen->made, keys.size());
        QVERIFY(h.screen->shown.size() > 40);
        QVERIFY(h.screen->made <= 31);
        const FakeScreen::Shown last = h.screen->shown.constLast();
        QCOMPARE(last.origin, h.hint->pos());
        QCOMPARE(last.visible, h.hint->geometry());

        // The same pixels a paint of the hint at that opacity gives.
        Hint painted;
        painted.showSettled();
        for (Hint* hint : {&h, &painted}) {
            hint->pulse->showPhase(ms == 0 ? 1500 : 0);
            hint->pulse->showPhase(ms);
        }
        QCOMPARE(h.screen->lastShown(), painted.painted());
    }

    void aChangeBehindTheHintMakesNewFrames()
    {
        Hint h(std::make_unique<FakeScreen>());
        h.showSettled();
        h.pulse->showPhase(900);
        // A corner of the hint that no text covers, in the backdrop's left half.
        const QPoint corner(1, 1);
        QCOMPARE(h.screen->lastShown().pixelColor(corner), h.window.left);
        h.window.left = QColor(0x10, 0x90, 0x40);
        h.window.update();
        settle();
        h.pulse->showPhase(0);
        h.pulse->showPhase(900);
        QCOMPARE(h.screen->lastShown().pixelColor(corner), h.window.left);
    }

    void onlyAHintInPlainViewIsLaidFromTheDisplay_data()
    {
        QTest::addColumn<QString>("around");
        QTest::addColumn<QRect>("visible");
        // The hint lies at (-10, 10) in the window, 200 x 30, inside a box at (10, 10), 100 x 40.
        QTest::newRow("alone") << "alone" << QRect(10, 10, 100, 30);
        QTest::newRow("a widget beside it") << "beside" << QRect(10, 10, 100, 30);
        QTest::newRow("a widget over it") << "over" << QRect();
        QTest::newRow("a widget over its box") << "over box" << QRect();
        QTest::newRow("a widget under it") << "under" << QRect(10, 10, 100, 30);
        QTest::newRow("an effect on its box") << "effect" << QRect();
        QTest::newRow("outside its box") << "outside" << QRect();
    }
    void onlyAHintInPlainViewIsLaidFromTheDisplay()
    {
        QFETCH(QString, around);
        QFETCH(QRect, visible);
        Backdrop window;
        window.resize(300, 100);
        if (around == "under") {
            // Made before the hint's box: beneath it.
            (new QLabel(QStringLiteral("under"), &window))->setGeometry(0, 0, 300, 100);
        }
        auto* box = new QWidget(&window);
        box->setGeometry(10, 10, 100, 40);
        auto* hint = new QWidget(box);
        new QLabel(QStringLiteral("Tap a number"), hint);
        hint->setGeometry(around == "outside" ? QRect(120, 0, 200, 30) : QRect(-20, 0, 200, 30));
        auto display = std::make_unique<FakeScreen>();
        FakeScreen* screen = display.get();
        auto* pulse = new HintPulse(hint, std::move(display));
        if (around == "beside") {
            (new QLabel(QStringLiteral("beside"), &window))->setGeometry(150, 10, 50, 30);
        } else if (around == "over") {
            (new QLabel(QStringLiteral("over"), box))->setGeometry(50, 5, 30, 20);
        } else if (around == "over box") {
            (new QLabel(QStringLiteral("over"), &window))->setGeometry(100, 30, 30, 20);
        } else if (around == "effect") {
            box->setGraphicsEffect(new QGraphicsOpacityEffect);
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.repaint();
        settle();
        QVERIFY(pulse->backgrounds() > 0);
        PaintCounter hintPaints;
        hint->installEventFilter(&hintPaints);
        pulse->showPhase(900);
        QCoreApplication::processEvents();
        if (visible.isEmpty()) {
            // Left to a paint, which draws under whatever lies over it.
            QVERIFY(screen->shown.isEmpty());
            QCOMPARE(hintPaints.paints > 0, around != "outside");
        } else {
            QCOMPARE(screen->shown.size(), 1);
            QCOMPARE(screen->shown.constFirst().visible, visible);
            QCOMPARE(screen->shown.constFirst().origin, QPoint(-10, 10));
            QCOMPARE(hintPaints.paints, 0);
        }
    }

    void runsOnlyWhileOnScreen_data()
    {
        QTest::addColumn<QString>("away");
        QTest::newRow("hint hidden") << "hint";
        QTest::newRow("window hidden") << "window";
        QTest::newRow("window minimised") << "minimised";
    }
    void runsOnlyWhileOnScreen()
    {
        QFETCH(QString, away);
        Hint h;
        QVERIFY(!h.pulse->isRunning());
        h.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&h.window));
        QVERIFY(h.pulse->isRunning());
        if (away == "hint") {
            h.hint->hide();
        } else if (away == "window") {
            h.window.hide();
        } else {
            h.window.setWindowState(Qt::WindowMinimized);
        }
        QCoreApplication::processEvents();
        QVERIFY(!h.pulse->isRunning());
        if (away == "hint") {
            h.hint->show();
        } else if (away == "window") {
            h.window.show();
        } else {
            h.window.setWindowState(Qt::WindowNoState);
        }
        QCoreApplication::processEvents();
        QVERIFY(h.pulse->isRunning());
    }
};

QTEST_MAIN(TestHintPulse)
#include "tst_hint_pulse.moc"
