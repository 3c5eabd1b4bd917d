// Every page of the shell in each of the six languages: no text on screen is one that only another
// language's catalogue holds (a French page showing an English or a Portuguese label).

#include "i18n/translations.h"
#include "screens/app_navigator.h"
#include "screens/app_screens.h"
#include "screens/home_screen.h"
#include "support/fake_backend.h"
#include "support/isolated_profile.h"
#include "theme/app_theme.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <QTextDocumentFragment>

namespace {

class NoNavigation final : public AppNavigator {
public:
    void showShell() override {}
    void showSignIn() override {}
};

// The texts of one language in both catalogues, read from their sources.
QSet<QString> catalogueTexts(const QString& language)
{
    static const QRegularExpression translation(QStringLiteral("<translation[^>]*>([^<]*)</translation>"));
    QSet<QString> texts;
    QStringList files{QStringLiteral(QUINTARA_TS_DIR "/quintara_%1.ts").arg(language)};
    for (const QString& name :
         QDir(QStringLiteral(QUINTARA_TEXTS_DIR)).entryList({QStringLiteral("*_%1.ts").arg(language)}, QDir::Files)) {
        files << QStringLiteral(QUINTARA_TEXTS_DIR "/") + name;
    }
    for (const QString& path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QString source = QString::fromUtf8(file.readAll());
        for (const auto& match : translation.globalMatch(source)) {
            const QString text = QTextDocumentFragment::fromHtml(match.captured(1)).toPlainText().trimmed();
            if (!text.isEmpty()) {
                texts.insert(text);
            }
        }
    }
    return texts;
}

QString plain(const QString& text)
{
    return (Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text).trimmed();
}

// What the window shows in words: labels, buttons, tabs, field hints.
QStringList shownTexts(const QWidget* window)
{
    QStringList texts;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->isVisible()) {
            texts << plain(label->text());
        }
    }
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->isVisible()) {
            texts << plain(button->text());
        }
    }
    for (const QTabBar* tabs : window->findChildren<QTabBar*>()) {
        for (int i = 0; tabs->isVisible() && i < tabs->count(); ++i) {
            texts << plain(tabs->tabText(i));
        }
    }
    for (const QLineEdit* field : window->findChildren<QLineEdit*>()) {
        if (field->isVisible()) {
            texts << plain(field->placeholderText());
        }
    }
    texts.removeAll(QString());
    return texts;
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
        // The randomness tests answered, so that Transparency shows them by name.
        backend.on("GET", "/public/draws/ai/randomness-test",
                   FakeBackend::json(200, R"({"overall_conclusion":"FAIR","total_draws":1974,"from":"2004-02-13",
"to":"2026-08-21","alpha":0.01,"tests":{"number_frequency":{"conclusion":"FAIR","p_value":0.45},
"star_frequency":{"conclusion":"FAIR","p_value":0.05},"runs_test":{"conclusion":"RANDOM","p_value":0.46},
"autocorrelation":{"conclusion":"INDEPENDENT","p_value":0.49}}})"));
        IsolatedProfile profile(backend.url());
        AppTranslations::setLanguage(language);
        // The texts only other languages have.
        const QSet<QString> own = catalogueTexts(language);
        QSet<QString> foreign;
        for (const char* other : {"pt", "en", "fr", "de", "it", "es"}) {
            if (language != QLatin1String(other)) {
                foreign.unite(catalogueTexts(QString::fromLatin1(other)));
            }
        }
        foreign.subtract(own);
        QVERIFY(foreign.size() > 100);

        NoNavigation nowhere;
        HomeScreen shell(nowhere, AppScreens::application().pages, {false, false});
        shell.resize(1280, 800);
        shell.show();
        shell.selectPage(page);
        QTest::qWait(400); // the page's first answers (offline here) settle its content
        QStringList strays;
        for (const QString& text : shownTexts(&shell)) {
            if (foreign.contains(text)) {
                strays << text;
            }
        }
        strays.removeDuplicates();
        QVERIFY2(strays.isEmpty(), qPrintable(strays.join(QLatin1String(" | "))));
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
