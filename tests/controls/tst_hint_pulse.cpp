#include "controls/hint_pulse.h"

#include <QHBoxLayout>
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
    Backdrop window;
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
};

QTEST_MAIN(TestHintPulse)
#include "tst_hint_pulse.moc"
