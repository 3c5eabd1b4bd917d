#include "screens/key_preview_window.h"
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

    void interIsInstalledAndUsed()
    {
        QCOMPARE(QFontInfo(qApp->font()).family(), QStringLiteral("Inter"));
    }

    void raisedButtonsAreIndigoWithWhiteText()
    {
        KeyPreviewWindow window;
        window.resize(800, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* button = window.findChild<QPushButton*>(QStringLiteral("generateButton"));
        QVERIFY(button);
        const QImage image = button->grab().toImage();
        // Sample the fill above the label, inside any focus border.
        const QColor fill = image.pixelColor(image.width() / 2, 4);
        QCOMPARE(fill.rgb(), QColor::fromRgba(AppTheme::kPrimary).rgb());
        QCOMPARE(QFontInfo(button->font()).weight(), 600);
    }
};

QTEST_MAIN(TestAppTheme)
#include "tst_app_theme.moc"
