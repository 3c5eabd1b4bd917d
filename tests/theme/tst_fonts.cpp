// Text is drawn in the embedded Inter even where the system has no Inter (this test hides the system's copy from
// fontconfig); emoji come from the colour emoji font; icons are drawn from the embedded icon font by name.

#include "theme/app_theme.h"
#include "theme/fonts.h"
#include "theme/icons.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>

#include <algorithm>

namespace {

// The families that draw each run of `text` in `font`, in order.
QStringList familiesOf(const QString& text, const QFont& font)
{
    // Glyph runs exist only for lines that have been laid out, so the text must go through begin,
    // create and end before they are read. No width is set, so the single line takes the whole
    // text.
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    // A run holds glyphs of one raw font, so font fallback inside the text shows up as further
    // entries. A family can appear more than once.
    for (const QGlyphRun& run : layout.glyphRuns()) {
        families << run.rawFont().familyName();
    }
    return families;
}

} // namespace

class TestFonts : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the other slots. The text tests start from qApp->font(), so
    // they depend on the theme being applied first.
    void initTestCase() { AppTheme::apply(*qApp); }

    void systemHasNoInter()
    {
        // The fixture: only the embedded copy can answer for "Inter".
        QVERIFY(qEnvironmentVariable("FONTCONFIG_FILE").endsWith(QLatin1String("fonts.conf")));
        // Must still report success here, after initTestCase has applied the theme.
        QVERIFY(Fonts::registerEmbedded());
    }

    void latinTextIsDrawnInInter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("weight");
        QTest::newRow("words") << "Chave do Dia" << int(QFont::Bold);
        QTest::newRow("digits and separators") << "08 : 42 : 01  21/08/2026" << int(QFont::Black);
        QTest::newRow("accents") << "Último Sorteio • Definições" << int(QFont::Normal);
        QTest::newRow("semibold") << "Ligado a: Servidor IA" << int(QFont::DemiBold);
    }
    void latinTextIsDrawnInInter()
    {
        QFETCH(QString, text);
        QFETCH(int, weight);
        QFont font = qApp->font();
        font.setPixelSize(20);
        font.setWeight(static_cast<QFont::Weight>(weight));
        // QFontInfo reports the family actually matched, whereas font.family() would only echo the
        // one requested.
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("Inter"));
        const QStringList families = familiesOf(text, font);
        // With an empty list the loop below would check nothing and the test would pass.
        QVERIFY(!families.isEmpty());
        for (const QString& family : families) {
            QCOMPARE(family, QStringLiteral("Inter"));
        }
    }

    void emojiComeFromTheEmojiFont()
    {
#ifdef Q_OS_WIN
        // Windows has Segoe UI Emoji; Wine, where this suite runs on Linux, has no emoji font at all.
        const QStringList installed = QFontDatabase::families();
        if (std::none_of(installed.begin(), installed.end(),
                         [](const QString& family) { return family.contains(QLatin1String("Emoji")); })) {
            QSKIP("no emoji font installed (Wine)");
        }
#endif
        QFont font = qApp->font();
        font.setPixelSize(20);
        QStringList families = familiesOf(QStringLiteral("Gerar 🎲"), font);
        families.sort();
        QCOMPARE(families.size(), 2);
        QCOMPARE(families.first(), QStringLiteral("Inter"));
        QVERIFY2(families.last().contains(QLatin1String("Emoji")), qPrintable(families.last()));
    }

    void iconsAreDrawnByName_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : {"home",           "casino",
                                 "bar_chart",      "star",
                                 "trending_up",    "confirmation_number",
                                 "psychology",     "verified_user",
                                 "account_circle", "settings",
                                 "computer",       "hub",
                                 "menu",           "mail",
                                 "fingerprint",    "visibility",
                                 "visibility_off", "error",
                                 "check_circle",   "schedule",
                                 "lightbulb",      "system_update",
                                 "download",       "info",
                                 "emoji_events",   "hourglass_empty",
                                 "cloud_off",      "refresh"}) {
            QTest::newRow(name) << QString::fromLatin1(name);
        }
    }
    void iconsAreDrawnByName()
    {
        QFETCH(QString, name);
        QVERIFY(Icons::has(name));
        // Comparing the whole list demands a single run, so an empty glyph or one drawn by a
        // fallback font fails.
        QCOMPARE(familiesOf(Icons::glyph(name), Icons::font(24)), QStringList{"Material Icons"});
        const QImage image = Icons::pixmap(name, QColor(0xFF, 0xD7, 0x00), 24, 1.0).toImage();
        int painted = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // Only opaque pixels must match the colour exactly; on translucent edges,
                // premultiplied alpha can round the channels.
                if (pixel.alpha() == 255) {
                    QCOMPARE(pixel.rgb(), qRgb(0xFF, 0xD7, 0x00));
                }
                // Edge pixels count too, however faint. For a 24 by 24 image of 576 pixels, the
                // check below accepts 25 to 431.
                painted += pixel.alpha() > 0 ? 1 : 0;
            }
        }
        // A glyph, not a box or an empty square: a fair share of the square is covered.
        QVERIFY2(painted > 24 && painted < 24 * 24 * 3 / 4, qPrintable(QString::number(painted)));
    }

    void unknownIconDrawsNothing()
    {
        QVERIFY(!Icons::has(QStringLiteral("no_such_icon")));
        QVERIFY(Icons::glyph(QStringLiteral("no_such_icon")).isEmpty());
        // An unknown name still yields a pixmap of the requested size, with a transparent centre.
        const QImage image = Icons::pixmap(QStringLiteral("no_such_icon"), Qt::white, 16, 1.0).toImage();
        QCOMPARE(image.size(), QSize(16, 16));
        QCOMPARE(image.pixelColor(8, 8).alpha(), 0);
    }
};

// Written by hand because the environment must be set before QApplication exists. The directory is
// declared before the application, so it is removed only after the application is destroyed.
int main(int argc, char* argv[])
{
    // Hide every Inter the system has before the font database is built.
    QTemporaryDir dir;
    QFile conf(dir.filePath(QStringLiteral("fonts.conf")));
    if (!dir.isValid() || !conf.open(QIODevice::WriteOnly)) {
        return 2;
    }
    // The system's own configuration is included first, if present, so other fonts such as emoji
    // stay available. The glob is matched against the full path, so a file inside a folder named
    // "inter" is rejected whatever its own name.
    conf.write(R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <selectfont><rejectfont><glob>*/[Ii]nter*</glob></rejectfont></selectfont>
</fontconfig>
)");
    // Closing flushes the buffered text to disk, so fontconfig reads a complete file.
    conf.close();
    qputenv("FONTCONFIG_FILE", conf.fileName().toLocal8Bit());
    QApplication app(argc, argv);
    TestFonts test;
    // The result is the number of failed tests, so zero means success.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fonts.moc"
