#include "controls/card.h"
#include "theme/app_theme.h"
#include "theme/tokens.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

class TestCard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { AppTheme::apply(*qApp); }

    void looks_data()
    {
        QTest::addColumn<int>("look");
        QTest::addColumn<QRgb>("centre");
        const QRgb page = Colour::kBackground;
        QTest::newRow("plain") << int(Card::Look::Plain) << Theme::over(Colour::kCardFill, page);
        QTest::newRow("solid") << int(Card::Look::Solid) << QRgb(Colour::kSurface);
        QTest::newRow("tinted orange") << int(Card::Look::Tinted) << Card::tintedFill(Colour::kWarning, page);
    }
    // The card fills its rounded shape and leaves the corners to what lies beneath.
    void looks()
    {
        QFETCH(int, look);
        QFETCH(QRgb, centre);
        QWidget page;
        page.setAutoFillBackground(true);
        auto* column = new QVBoxLayout(&page);
        column->setContentsMargins(0, 0, 0, 0);
        auto* card = new Card(static_cast<Card::Look>(look));
        card->setTint(Colour::kWarning);
        column->addWidget(card);
        page.resize(200, 120);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const QImage image = page.grab().toImage();
        const auto near = [](QRgb a, QRgb b) {
            return std::abs(qRed(a) - qRed(b)) <= 2 && std::abs(qGreen(a) - qGreen(b)) <= 2 &&
                   std::abs(qBlue(a) - qBlue(b)) <= 2;
        };
        QVERIFY(near(image.pixel(100, 60), centre));
        QVERIFY(near(image.pixel(1, 1), Colour::kBackground));
    }

    void bodyIsInsetByThePadding()
    {
        Card card;
        card.setPadding(24, 10);
        auto* label = new QLabel(QStringLiteral("Último Sorteio"));
        card.body()->addWidget(label);
        card.resize(300, 100);
        card.show();
        QVERIFY(QTest::qWaitForWindowExposed(&card));
        // The label's left and top must equal the horizontal and vertical padding, 24 and 10, with
        // no extra layout margin.
        QCOMPARE(label->geometry().left(), 24);
        QCOMPARE(label->geometry().top(), 10);
    }
};

QTEST_MAIN(TestCard)
#include "tst_card.moc"
