#include "controls/card.h"
#include "controls/snack_bar.h"
#include "controls/xai_number_display.h"
#include "theme/app_theme.h"
#include "theme/tokens.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <QVBoxLayout>

#include <cmath>

namespace {

// WCAG 2 relative luminance and contrast ratio.
double luminance(QRgb colour)
{
    // Undoes the sRGB curve for one channel. Values up to 10 take the linear branch (10 / 255 =
    // 0.0392) and 11 upwards take the power branch (11 / 255 = 0.0431).
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so white gives 1 and black gives 0.
    return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) + 0.0722 * channel(qBlue(colour));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter colour goes on top, so the order of arguments does not matter. Black and white
    // give 1.05 / 0.05 = 21, and two equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QRgb mix(QRgb a, QRgb b)
{
    // The midpoint of two colours, rounded down per channel (255 and 0 give 127) and always
    // opaque.
    return qRgb((qRed(a) + qRed(b)) / 2, (qGreen(a) + qGreen(b)) / 2, (qBlue(a) + qBlue(b)) / 2);
}

// Whether the outer band of a widget, where the focus ring is drawn, looks different in the two images.
bool edgesDiffer(const QImage& a, const QImage& b, int band)
{
    // Sizes that differ count as a difference, and the loops below can then use the same
    // coordinates for both images.
    if (a.size() != b.size()) {
        return true;
    }
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            // With a band of 3 in an image 100 wide, columns 0 to 2 and 97 to 99 count, and rows
            // likewise. Changes further inside are ignored.
            const bool edge = x < band || y < band || x >= a.width() - band || y >= a.height() - band;
            if (edge && a.pixel(x, y) != b.pixel(x, y)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

class TestAppTheme : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this slot once before the others, so widgets created later already get the
    // theme.
    void initTestCase() { AppTheme::apply(*qApp); }

    void paletteCarriesTheBrandColours()
    {
        // Reads the theme's own palette, not the application's, so this test does not depend on
        // apply().
        const QPalette palette = AppTheme::darkTheme().palette;
        QCOMPARE(palette.color(QPalette::Window).rgba(), AppTheme::kBackground);
        QCOMPARE(palette.color(QPalette::Base).rgba(), AppTheme::kSurface);
        QCOMPARE(palette.color(QPalette::Text).rgba(), AppTheme::kOnSurface);
        QCOMPARE(palette.color(QPalette::Highlight).rgba(), AppTheme::kPrimary);
    }

    // QFontInfo reports the font actually found, where QFont would only repeat the requested name.
    // A missing Inter that falls back to another family therefore fails here.
    void interIsInstalledAndUsed() { QCOMPARE(QFontInfo(qApp->font()).family(), QStringLiteral("Inter")); }

    void raisedButtonsAreIndigoWithWhiteText()
    {
        QWidget window;
        // The button has no layout above it, so the size set here stays and the sampled point
        // below is predictable.
        auto* button = new QPushButton(QStringLiteral("Gerar Nova Chave"), &window);
        button->resize(220, 44);
        window.resize(400, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage image = button->grab().toImage();
        // Sample the fill above the label, inside the focus ring's band.
        const QColor fill = image.pixelColor(image.width() / 2, 5);
        // At a device pixel ratio of 1 the point is (110, 5) in the 220 by 44 button. Using rgb()
        // leaves alpha out of the comparison.
        QCOMPARE(fill.rgb(), Theme::colour(Colour::kPrimaryFill).rgb());
        QCOMPARE(QFontInfo(button->font()).weight(), 600);
    }

    // Every text colour the screens draw on each background they draw it on, translucent
    // backgrounds taken over what lies beneath; gradients at the colour under the text.
    // Each pair in both themes.
    void textPairsMeetWcagAA_data()
    {
        QTest::addColumn<QRgb>("text");
        QTest::addColumn<QRgb>("background");
        QTest::addColumn<bool>("large"); // 24 px, or 18.66 px bold: 3:1 is enough
        const bool wasLight = Theme::isLight();
        for (const bool light : {false, true}) {
            Theme::setLight(light);
            addTextPairs(light ? "light: " : "dark: ");
        }
        Theme::setLight(wasLight);
    }
    static void addTextPairs(const char* theme)
    {
        using namespace Colour;
        const QRgb card = Theme::over(kCardFill, kBackground);
        const QRgb glass = Theme::over(kGlassTop, kBackground);
        const auto row = [theme](const char* name, QRgb text, QRgb background, bool large = false) {
            QTest::newRow((QByteArray(theme) + name).constData()) << text << background << large;
        };
        row("text on page", kText, kBackground);
        row("text on surface", kText, kSurface);
        row("text on card", kText, card);
        row("text on field", kText, Theme::over(kFieldFill, kSurfaceHigh));
        row("secondary on page", kTextSecondary, kBackground);
        row("secondary on surface", kTextSecondary, kSurface);
        row("secondary on card", kTextSecondary, card);
        row("secondary on chip", kTextSecondary, Theme::over(kChip, card));
        row("secondary on chrome", kTextSecondary, kChrome);
        row("secondary on status bar", kTextSecondary, kStatusBar);
        row("secondary on sign-in bottom", kTextSecondary, kSurfaceHigh);
        row("soft on chrome", kTextSoft, kChrome);
        row("soft on drawer", kTextSoft, kDrawer);
        row("soft on sign-in bottom", kTextSoft, kSurfaceHigh);
        row("white on primary fill", kTextOnPrimary, kPrimaryFill);
        row("white on primary hover", kTextOnPrimary, kPrimaryFillHover);
        row("white on primary pressed", kTextOnPrimary, kPrimaryFillPressed);
        row("white on gradient middle", kTextOnPrimary, mix(kGradientStart, kGradientEnd));
        row("white on gradient end", kTextOnPrimary, kGradientEnd);
        row("white on gradient hover end", kTextOnPrimary, kGradientEndHover);
        row("strong on drawer selection", kTextStrong, Theme::over(kSelectionTint, kDrawer));
        row("white on the sidebar selection", kTextOnPrimary, kGradientStart);
        row("strong on page", kTextStrong, kBackground);
        row("soft on card", kTextSoft, card);
        row("soft on settings panel", kTextSoft, Theme::over(kPanelFill, kPageGradientMiddle));
        row("secondary on settings panel", kTextSecondary, Theme::over(kPanelFill, kPageGradientEnd));
        row("white on a short message", kTextOnStar, SnackBar::background(SnackBar::Kind::Info));
        row("white on a success message", kTextOnStar, SnackBar::background(SnackBar::Kind::Success));
        row("white on a warning message", kTextOnStar, SnackBar::background(SnackBar::Kind::Warning));
        row("white on an error message", kTextOnStar, SnackBar::background(SnackBar::Kind::Error));
        row("engine preference on its badge", kTextLavender, Card::tintedFill(kTextLavender, kSurface));
        row("violet on settings panel", kTextViolet, Theme::over(kPanelFill, kPageGradientStart));
        row("white on success fill", kTextOnPrimary, kSuccessFill);
        row("white on success hover", kTextOnPrimary, kSuccessFillHover);
        row("ink on amber", kTextOnAccent, kAmber);
        row("ink on amber hover", kTextOnAccent, kAmberHover);
        row("ink on orange", kTextOnAccent, kWarning);
        row("ink on orange hover", kTextOnAccent, kWarningHover);
        row("amber on sign-in top", kAmber, kSignInTop);
        row("amber on sign-in bottom", kAmber, kSurfaceHigh);
        row("amber on surface", kAmber, kSurface);
        row("green on sign-in bottom", kSuccess, kSurfaceHigh);
        row("orange on surface", kWarning, kSurface);
        row("gold on status bar", kGold, kStatusBar);
        row("violet figures on card", kTextViolet, card, true);
        row("lavender on violet pill", kTextLavender, Theme::over(kPillTint, glass));
        row("error text on error box", kErrorText, Card::tintedFill(kDanger, kSurfaceHigh));
        row("error text on surface", kErrorText, kSurface);
        row("theme error on page", kError, kBackground);
        row("ink on gold ball", kBallText, kBall);
        row("ink on small ball end", kBallText, kBallDeep);
        row("white on star middle", kTextOnStar, kStarMiddle);
        row("white on small star middle", kTextOnStar, mix(kStar, kStarBottom));
        row("white on a hit ball", kTextOnStar, mix(kSuccessFill, kHitGreenDeep));
        row("light blue on its tint", kInfoBlue, Card::tintedFill(kInfoBlue, card));
        row("amber on its tint", kAmber, Card::tintedFill(kAmber, card));
        row("green on its tint", kSuccess, Card::tintedFill(kSuccess, card));
        row("half white on its tint", Theme::over(kTextHalf, Card::tintedFill(kTextHalf, card)),
            Card::tintedFill(kTextHalf, card));
        row("gold on its tint", kGold, Card::tintedFill(kGold, card));
        row("orange on its tint in a sheet", kWarning, Card::tintedFill(kWarning, kSurface));
        row("light blue on its tint in a sheet", kInfoBlue, Card::tintedFill(kInfoBlue, kSurface));
        row("red accent on its tint", kRedAccent, Card::tintedFill(kRedAccent, kSurface));
        row("rate green on its tint", kRateHigh, Card::tintedFill(kRateHigh, kSurface));
        row("lavender on a violet chip", kTextLavender, Card::tintedFill(kSecondary, Theme::over(kPillTint, kSurface)));
        row("soft on the cyan box", kTextSoft, Card::tintedFill(kCyan, kSurface));
        row("white on the coming-soon badge", kTextOnPrimary, kStarBottom);
        row("white on an explained star", kTextOnStar, kExplainStarTop);
        row("white on orange fill", kTextOnPrimary, kWarningFill);
        row("white on danger fill", kTextOnPrimary, kDangerFill);
        row("white on danger hover", kTextOnPrimary, kDangerFillHover);
        // The explanation hint at the low point of its pulse, on the generated key's card.
        const QColor hint = Theme::colour(XAINumberDisplay::kHintColour);
        row("hint at its faintest",
            Theme::over(qRgba(hint.red(), hint.green(), hint.blue(), qRound(255 * XAINumberDisplay::kHintLowOpacity)),
                        card),
            card);
        row("white on a statistics star ball top", kTextOnStar, kStarBallTop);
        row("white on a statistics star ball bottom", kTextOnStar, kStarBallBottom);
        // Secondary lines in tinted boxes, on a page, on a card and in a dialog.
        for (const QRgb tint : {kWarning, kInfoBlue, kAmber, kSuccess, kDanger, kCyan, kGold, kPrimary, kSecondary}) {
            for (const QRgb base : {QRgb(kBackground), card, QRgb(kSurface)}) {
                QTest::addRow("%ssecondary on %s tint over %s", theme, qPrintable(Theme::css(tint)),
                              qPrintable(Theme::css(base)))
                    << QRgb(kTextSecondary) << Card::tintedFill(tint, base) << false;
            }
        }
    }

    // Boundaries of controls (a field's border, a switch that is off) against
    // what is around them: 3:1.
    void componentBoundariesMeetWcagAA_data()
    {
        QTest::addColumn<QRgb>("part");
        QTest::addColumn<QRgb>("around");
        using namespace Colour;
        const bool wasLight = Theme::isLight();
        for (const bool light : {false, true}) {
            Theme::setLight(light);
            const char* theme = light ? "light" : "dark";
            const QRgb card = Theme::over(kCardFill, kBackground);
            for (const QRgb base : {QRgb(kBackground), card, QRgb(kSurface), QRgb(kSurfaceHigh)}) {
                QTest::addRow("%s: field border outside, on %s", theme, qPrintable(Theme::css(base)))
                    << Theme::over(kFieldBorder, base) << base;
                QTest::addRow("%s: field border inside, on %s", theme, qPrintable(Theme::css(base)))
                    << Theme::over(kFieldBorder, base) << Theme::over(kFieldFill, base);
            }
            QTest::addRow("%s: switch off on a page", theme) << QRgb(kSwitchTrack) << QRgb(kBackground);
            QTest::addRow("%s: switch off on a card", theme) << QRgb(kSwitchTrack) << card;
            QTest::addRow("%s: switch off in a dialog", theme) << QRgb(kSwitchTrack) << QRgb(kSurface);
            QTest::addRow("%s: knob on the track", theme) << QRgb(kSwitchKnob) << QRgb(kSwitchTrack);
        }
        Theme::setLight(wasLight);
    }
    void componentBoundariesMeetWcagAA()
    {
        QFETCH(QRgb, part);
        QFETCH(QRgb, around);
        const double ratio = contrast(part, around);
        QVERIFY2(
            ratio >= 3.0,
            qPrintable(
                QStringLiteral("%1 against %2: %3:1").arg(Theme::css(part), Theme::css(around)).arg(ratio, 0, 'f', 2)));
    }

    // Text sizes are points that follow the system font, and none is under 10 points.
    void textSizesFollowTheSystemFont_data()
    {
        QTest::addColumn<qreal>("system");
        QTest::addColumn<int>("design");
        QTest::addColumn<qreal>("points");
        QTest::newRow("body at the usual 9 pt") << 9.0 << 14 << 10.5;
        QTest::newRow("title at the usual 9 pt") << 9.0 << 26 << 19.5;
        QTest::newRow("body at 12 pt") << 12.0 << 14 << 14.0;
        QTest::newRow("title at 12 pt") << 12.0 << 26 << 26.0;
        QTest::newRow("countdown unit raised to 10 pt") << 9.0 << 8 << 10.0;
        QTest::newRow("caption raised to 10 pt") << 9.0 << 12 << 10.0;
        QTest::newRow("caption at 15 pt") << 15.0 << 12 << 15.0;
        QTest::newRow("small system font keeps 10 pt") << 7.0 << 11 << 10.0;
    }
    void textSizesFollowTheSystemFont()
    {
        QFETCH(qreal, system);
        QFETCH(int, design);
        QFETCH(qreal, points);
        Theme::setSystemPointSize(system);
        QCOMPARE(Theme::points(design), points);
        QCOMPARE(Theme::font(TextStyle{design, QFont::Normal}).pointSizeF(), points);
        QVERIFY(Theme::css(TextStyle{design, QFont::Bold}).contains(QStringLiteral("font-size: %1pt").arg(points)));
        Theme::setSystemPointSize(Theme::kReferencePoints);
    }

    void styleSheetSizesAreInPoints()
    {
        QVERIFY(!qApp->styleSheet().contains(QRegularExpression(QStringLiteral("font-size: *\\d+px"))));
        QVERIFY(qApp->styleSheet().contains(QStringLiteral("font-size: 11.25pt"))); // buttons: 15 design pixels
    }
    void textPairsMeetWcagAA()
    {
        QFETCH(QRgb, text);
        QFETCH(QRgb, background);
        QFETCH(bool, large);
        const double ratio = contrast(text, background);
        QVERIFY2(
            ratio >= (large ? 3.0 : 4.5),
            qPrintable(
                QStringLiteral("%1 on %2: %3:1").arg(Theme::css(text), Theme::css(background)).arg(ratio, 0, 'f', 2)));
    }

    // A known failing pair, so that the computation above is known to refuse one.
    void whiteOnOrangeFails() { QVERIFY(contrast(0xFFFFFFFF, Colour::kWarning.dark()) < 4.5); }

    // Switching the theme restyles the running application and every token reads the new value.
    void switchingTheThemeRestylesTheApplication()
    {
        AppTheme::setLight(true);
        const QRgb lightWindow = qApp->palette().color(QPalette::Window).rgba();
        const QString lightSheet = qApp->styleSheet();
        const QRgb lightText = Colour::kText;
        AppTheme::setLight(false);
        QCOMPARE(lightWindow, Colour::kBackground.light());
        QCOMPARE(lightText, Colour::kText.light());
        QVERIFY(lightSheet.contains(Theme::css(Colour::kText.light())));
        QVERIFY(lightSheet.contains(QStringLiteral("expand_more_light.png")));
        QCOMPARE(qApp->palette().color(QPalette::Window).rgba(), AppTheme::kBackground);
        QCOMPARE(static_cast<QRgb>(Colour::kText), AppTheme::kOnSurface);
        QVERIFY(qApp->styleSheet().contains(Theme::css(AppTheme::kOnSurface)));
    }

    void everyFocusableControlShowsTheRing_data()
    {
        QTest::addColumn<QString>("control");
        // These names are passed to Theme::setKind() on a push button. The names in the second
        // list choose another widget class, so a name added there also needs its own branch in the
        // test.
        for (const char* kind : {"primary", "gradient", "accent", "accentOutline", "success", "successOutline",
                                 "warning", "outline", "ghost", "icon"}) {
            QTest::newRow(kind) << QString::fromLatin1(kind);
        }
        for (const char* other : {"lineEdit", "comboBox", "tabBar", "checkBox", "list"}) {
            QTest::newRow(other) << QString::fromLatin1(other);
        }
    }
    void everyFocusableControlShowsTheRing()
    {
        QFETCH(QString, control);
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        // A second place for the focus, so that the tested widget can be drawn without it.
        auto* other = new QLineEdit;
        QWidget* widget = nullptr;
        if (control == u"lineEdit") {
            widget = new QLineEdit(QStringLiteral("ana@exemplo.pt"));
        } else if (control == u"comboBox") {
            auto* combo = new QComboBox;
            combo->addItems({QStringLiteral("PT +351"), QStringLiteral("ES +34")});
            widget = combo;
        } else if (control == u"tabBar") {
            auto* tabs = new QTabBar;
            tabs->addTab(QStringLiteral("Entrar"));
            tabs->addTab(QStringLiteral("Registar"));
            widget = tabs;
        } else if (control == u"checkBox") {
            widget = new QCheckBox(QStringLiteral("Notificações"));
        } else if (control == u"list") {
            widget = new QListWidget;
            static_cast<QListWidget*>(widget)->addItems({QStringLiteral("Português"), QStringLiteral("English")});
        } else {
            widget = new QPushButton(QStringLiteral("Entrar"));
            // The temporary byte array lives until the end of this statement, so the pointer is
            // valid only during the call.
            Theme::setKind(widget, control.toLatin1().constData());
        }
        column->addWidget(widget);
        column->addWidget(other);
        window.resize(320, 240);
        window.show();
        // Exposure is not enough here: hasFocus() is true only for a widget in the active window.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // A newly shown window may give its first widget the focus, so it is moved away
        // explicitly. The check that follows ensures the first image really is the unfocused one.
        other->setFocus(Qt::TabFocusReason);
        QVERIFY(!widget->hasFocus());
        const QImage unfocused = widget->grab().toImage();
        widget->setFocus(Qt::TabFocusReason);
        QVERIFY(widget->hasFocus());
        const QImage focused = widget->grab().toImage();
        // Only the outer 3 pixels count, so a change inside the control, such as a text cursor,
        // cannot pass for the ring.
        QVERIFY(edgesDiffer(unfocused, focused, 3));
    }
};

// Creates the QApplication that qApp refers to in the tests. The moc include below is needed
// because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestAppTheme)
#include "tst_app_theme.moc"
