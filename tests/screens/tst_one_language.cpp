// Every page of the shell in each of the six languages: no text on screen is one that only another
// language's catalogue holds (a French page showing an English or a Portuguese label), and no text
// is cut (shortened with "…", wider than its control, or pushed out of sight sideways).

#include "controls/nav_item.h"
#include "controls/sidebar.h"
#include "i18n/translations.h"
#include "page_texts.h"
#include "screens/app_navigator.h"
#include "screens/app_screens.h"
#include "screens/home_screen.h"
#include "support/fake_backend.h"
#include "support/isolated_profile.h"
#include "support/test_environment.h"
#include "theme/app_theme.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace PageTexts;

namespace {

class NoNavigation final : public AppNavigator {
public:
    void showShell() override {}
    void showSignIn() override {}
};

// The randomness tests answered, so that Transparency shows them by name.
void answerRandomnessTests(FakeBackend& backend)
{
    backend.on("GET", "/public/draws/ai/randomness-test",
               FakeBackend::json(200, R"({"overall_conclusion":"FAIR","total_draws":1974,"from":"2004-02-13",
"to":"2026-08-21","alpha":0.01,"tests":{"number_frequency":{"conclusion":"FAIR","p_value":0.45},
"star_frequency":{"conclusion":"FAIR","p_value":0.05},"runs_test":{"conclusion":"RANDOM","p_value":0.46},
"autocorrelation":{"conclusion":"INDEPENDENT","p_value":0.49}}})"));
}

} // namespace

class TestOneLanguage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { AppTheme::apply(*qApp); }
    void cleanup() { AppTranslations::setLanguage(QStringLiteral("pt")); }

    void everyPageSpeaksOneLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("page");
        for (const char* language : {"pt", "en", "fr", "de", "it", "es"}) {
            for (const QString& page : AppScreens::application().pages.keys()) {
                QTest::addRow("%s %s", language, qPrintable(page)) << QString::fromLatin1(language) << page;
            }
        }
    }
    void everyPageSpeaksOneLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, page);
        FakeBackend backend;
        answerRandomnessTests(backend);
        IsolatedProfile profile(backend.url());
        AppTranslations::setLanguage(language);
        const QSet<QString> foreign = foreignTexts(language);
        QVERIFY(foreign.size() > 100);

        NoNavigation nowhere;
        HomeScreen shell(nowhere, AppScreens::application().pages, {false, false});
        shell.resize(1280, 800);
        shell.show();
        shell.selectPage(page);
        QVERIFY(TestEnvironment::waitForServicesAtRest()); // the page's first answers settle its content
        QStringList strays;
        for (const QString& text : shownTexts(&shell)) {
            if (foreign.contains(text)) {
                strays << text;
            }
        }
        strays.removeDuplicates();
        QVERIFY2(strays.isEmpty(), qPrintable(strays.join(QLatin1String(" | "))));
    }

    // Every page in each language, wide and narrow (the menu in the drawer): every text whole.
    void noTextIsCut_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("width");
        for (const char* language : {"pt", "en", "fr", "de", "it", "es"}) {
            for (const QString& page : AppScreens::application().pages.keys()) {
                for (const int width : {1280, 480}) {
                    QTest::addRow("%s %s %d", language, qPrintable(page), width)
                        << QString::fromLatin1(language) << page << width;
                }
            }
        }
    }
    void noTextIsCut()
    {
        QFETCH(QString, language);
        QFETCH(QString, page);
        QFETCH(int, width);
        FakeBackend backend;
        answerRandomnessTests(backend);
        IsolatedProfile profile(backend.url());
        AppTranslations::setLanguage(language);
        const QSet<QString> catalogue = catalogueTexts(language);

        NoNavigation nowhere;
        HomeScreen shell(nowhere, AppScreens::application().pages, {false, false});
        shell.resize(width, 800);
        shell.show();
        shell.selectPage(page);
        QVERIFY(TestEnvironment::waitForServicesAtRest()); // the page's first answers settle its content
        // The page fits the window: nothing widens it beyond the width asked for.
        QCOMPARE(shell.width(), width);
        QStringList cut = cutTexts(&shell, catalogue);
        if (width < 600) {
            shell.openDrawer();
            auto* drawer = shell.findChild<Sidebar*>(QStringLiteral("drawer"));
            QVERIFY(drawer);
            QTRY_VERIFY(drawer->isVisible());
            QTRY_COMPARE(drawer->pos(), QPoint(0, 0)); // slid in
            cut << cutTexts(drawer, catalogue);
        } else {
            QVERIFY(shell.findChild<Sidebar*>(QStringLiteral("sidebar"))->isVisible());
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1String(" | "))));
    }

    // The check finds each way a text is cut: shortened with "…", a one-line label narrower than
    // its text, a button narrower than its text, a chip pushed out of a row, a menu entry too narrow.
    void aCutTextIsFound_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("shortened label") << 0;
        QTest::newRow("narrow label") << 1;
        QTest::newRow("narrow button") << 2;
        QTest::newRow("chip out of the row") << 3;
        QTest::newRow("menu entry") << 4;
        QTest::newRow("wrapped label too low") << 5;
    }
    void aCutTextIsFound()
    {
        QFETCH(int, kind);
        AppTranslations::setLanguage(QStringLiteral("de"));
        const QSet<QString> catalogue = catalogueTexts(QStringLiteral("de"));
        const QString whole = AppTranslations::get(QStringLiteral("nav_results"));
        QWidget window;
        window.resize(400, 300);
        auto* row = new QWidget(&window);
        row->setGeometry(0, 0, 400, 300);
        QWidget* shown = nullptr;
        switch (kind) {
        case 0:
            shown = new QLabel(QFontMetrics(window.font()).elidedText(whole, Qt::ElideRight, 90), row);
            shown->resize(400, 30);
            break;
        case 1:
        case 5: {
            auto* label = new QLabel(whole + QStringLiteral(" ") + whole, row);
            label->setWordWrap(kind == 5);
            label->setGeometry(0, 0, 90, label->fontMetrics().height());
            shown = label;
            break;
        }
        case 2:
            shown = new QPushButton(whole, row);
            shown->setGeometry(0, 0, 40, 30);
            break;
        case 3:
            shown = new QPushButton(whole, row);
            shown->setGeometry(380, 0, shown->sizeHint().width(), 30);
            break;
        default: {
            auto* entry =
                new NavItem(QStringLiteral("history"), QStringLiteral("history"), whole, NavItem::Style::Sidebar, row);
            entry->setGeometry(0, 0, 90, entry->height());
            shown = entry;
        }
        }
        window.show();
        QVERIFY(shown->isVisible());
        QCOMPARE(cutTexts(&window, catalogue).size(), 1);
        // The same text with room is whole.
        shown->setGeometry(0, 0, 380, 200);
        if (kind == 0) {
            static_cast<QLabel*>(shown)->setText(whole);
        }
        QVERIFY2(cutTexts(&window, catalogue).isEmpty(), qPrintable(cutTexts(&window, catalogue).join(u'|')));
    }

    // The check above finds a label of another language: an English-only text on a French window.
    void aTextOfAnotherLanguageIsFound()
    {
        QSet<QString> foreign = catalogueTexts(QStringLiteral("en"));
        foreign.subtract(catalogueTexts(QStringLiteral("fr")));
        QWidget window;
        auto* label = new QLabel(QStringLiteral("What is this test?"), &window);
        window.show();
        QVERIFY(label->isVisible());
        const QStringList shown = shownTexts(&window);
        QVERIFY(std::any_of(shown.begin(), shown.end(),
                            [&foreign](const QString& text) { return foreign.contains(text); }));
    }
};

QTEST_MAIN(TestOneLanguage)
#include "tst_one_language.moc"
