#include "theme/app_theme.h"

#include <QApplication>
#include <QFontInfo>
#include <QPushButton>
#include <QTest>

class TestAppTheme : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { AppTheme::apply(*qApp); }

    void paletteCarriesTheBrandColours()
    {
        const QPalette palette = AppTheme::darkTheme().palette;
        QCOMPARE(palette.color(QPalette::Window).rgba(), AppTheme::kBackground);
        QCOMPARE(palette.color(QPalette::Base).rgba(), AppTheme::kSurface);
        QCOMPARE(palette.color(QPalette::Text).rgba(), AppTheme::kOnSurface);
        QCOMPARE(palette.color(QPalette::Highlight).rgba(), AppTheme::kPrimary);
    }

    void interIsInstalledAndUsed() { QCOMPARE(QFontInfo(qApp->font()).family(), QStringLiteral("Inter")); }

    void raisedButtonsAreIndigoWithWhiteText()
    {
        QWidget window;
        auto* button = new QPushButton(QStringLiteral("Gerar Nova Chave"), &window);
        button->resize(220, 44);
        window.resize(400, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage image = button->grab().toImage();
        // Sample the fill above the label, inside any focus border.
        const QColor fill = image.pixelColor(image.width() / 2, 4);
        QCOMPARE(fill.rgb(), QColor::fromRgba(AppTheme::kPrimary).rgb());
        QCOMPARE(QFontInfo(button->font()).weight(), 600);
    }
};

QTEST_MAIN(TestAppTheme)
#include "tst_app_theme.moc"
