// Every page of the shell in each of the six languages: no text on screen is one that only another
// language's catalogue holds (a French page showing an English or a Portuguese label), and no text
// is cut (shortened with "…", wider than its control, or pushed out of sight sideways).

#include "controls/nav_item.h"
#include "controls/sidebar.h"
#include "i18n/translations.h"
#include "screens/app_navigator.h"
#include "screens/app_screens.h"
#include "screens/home_screen.h"
#include "support/fake_backend.h"
#include "support/isolated_profile.h"
#include "support/test_environment.h"
#include "theme/app_theme.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <QTextDocument>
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

// The randomness tests answered, so that Transparency shows them by name.
void answerRandomnessTests(FakeBackend& backend)
{
    backend.on("GET", "/public/draws/ai/randomness-test",
               FakeBackend::json(200, R"({"overall_conclusion":"FAIR","total_draws":1974,"from":"2004-02-13",
"to":"2026-08-21","alpha":0.01,"tests":{"number_frequency":{"conclusion":"FAIR","p_value":0.45},
"star_frequency":{"conclusion":"FAIR","p_value":0.05},"runs_test":{"conclusion":"RANDOM","p_value":0.46},
"autocorrelation":{"conclusion":"INDEPENDENT","p_value":0.49}}})"));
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

// The part of `widget`'s width that its ancestors leave in sight: a row that scrolls sideways,
// or runs past the window's edge, hides what lies beyond. Vertical scrolling hides nothing here.
int widthInSight(const QWidget* widget)
{
    int left = 0;
    int right = widget->width();
    QPoint offset;
    for (const QWidget* child = widget; child->parentWidget() && !child->isWindow(); child = child->parentWidget()) {
        offset += child->pos();
        const QWidget* parent = child->parentWidget();
        left = std::max(left, -offset.x());
        right = std::min(right, parent->width() - offset.x());
    }
    return std::max(0, right - left);
}

int longestWord(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    // Lines break at spaces and after hyphens.
    static const QRegularExpression breaks(QStringLiteral("\\s+|(?<=-)"));
    for (const QString& word : text.split(breaks, Qt::SkipEmptyParts)) {
        widest = std::max(widest, metrics.horizontalAdvance(word));
    }
    return widest;
}

// A text shortened to fit: what is left of it, then "…", is the start of a longer text of the catalogue.
bool isShortened(const QString& text, const QSet<QString>& catalogue)
{
    if (!text.endsWith(QChar(0x2026)) || text.size() < 2) {
        return false;
    }
    const QString start = text.chopped(1).trimmed();
    return std::any_of(catalogue.begin(), catalogue.end(), [&](const QString& whole) {
        return whole.size() > text.size() && whole.startsWith(start) && whole != text;
    });
}

// Whether a label's text fits inside it: one line as wide as the label, or wrapped lines no
// word of which is wider than the label and no more lines than its height holds.
bool labelFits(const QLabel* label)
{
    const QRect room =
        label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    if (room.width() <= 0 || label->text().isEmpty()) {
        return true;
    }
    const int indent = label->indent() > 0 ? label->indent() : 0;
    const int width = room.width() - indent;
    const QFontMetrics metrics(label->font());
    if (Qt::mightBeRichText(label->text()) || label->textFormat() == Qt::RichText) {
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        document.setHtml(label->text());
        if (label->wordWrap()) {
            document.setTextWidth(width);
            return document.idealWidth() <= width + 1 && document.size().height() <= room.height() + 2;
        }
        return document.idealWidth() <= width + 1;
    }
    if (label->wordWrap()) {
        const int needed = metrics.boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, label->text()).height();
        return longestWord(metrics, label->text()) <= width && needed <= room.height() + 2;
    }
    const QStringList lines = label->text().split(QLatin1Char('\n'));
    return std::all_of(lines.begin(), lines.end(),
                       [&](const QString& line) { return metrics.horizontalAdvance(line) <= width + 1; });
}

// Every text of `window` that is not shown whole, with where it is.
QStringList cutTexts(const QWidget* window, const QSet<QString>& catalogue)
{
    QStringList cut;
    const auto report = [&cut](const QWidget* widget, const QString& text, const char* why) {
        cut << QStringLiteral("%1 \"%2\" (%3, %4 wide)")
                   .arg(widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                       : widget->objectName(),
                        text, QLatin1String(why))
                   .arg(widget->width());
    };
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        const QString text = plain(label->text());
        if (!label->isVisible() || text.isEmpty()) {
            continue;
        }
        if (isShortened(text, catalogue)) {
            report(label, text, "shortened");
        } else if (!labelFits(label)) {
            report(label, text, "wider than its label");
        } else if (widthInSight(label) < label->width() && label->sizeHint().width() > widthInSight(label)) {
            report(label, text, "partly out of sight");
        }
    }
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        const QString text = plain(button->text());
        if (!button->isVisible() || text.isEmpty()) {
            continue;
        }
        if (const auto* entry = qobject_cast<const NavItem*>(button)) {
            // A menu entry paints its own label, wrapped.
            const QRect room = entry->labelRect();
            const QFontMetrics metrics(entry->labelFont());
            const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, text);
            if (longestWord(metrics, text) > room.width() || needed.height() > room.height()) {
                report(button, text, "menu entry cut");
            }
            continue;
        }
        if (isShortened(text, catalogue)) {
            report(button, text, "shortened");
        } else if (button->sizeHint().width() > button->width() + 1) {
            report(button, text, "wider than its button");
        } else if (widthInSight(button) < button->width()) {
            report(button, text, "partly out of sight");
        }
    }
    for (const QTabBar* tabs : window->findChildren<QTabBar*>()) {
        for (int i = 0; tabs->isVisible() && i < tabs->count(); ++i) {
            const QRect tab = tabs->tabRect(i);
            if (tab.left() < 0 || tab.right() >= tabs->width() || widthInSight(tabs) < tabs->width()) {
                report(tabs, plain(tabs->tabText(i)), "tab out of sight");
            }
        }
    }
    for (const QComboBox* box : window->findChildren<QComboBox*>()) {
        if (box->isVisible() && !box->currentText().isEmpty() && box->sizeHint().width() > box->width() + 1 &&
            box->sizeAdjustPolicy() != QComboBox::AdjustToMinimumContentsLengthWithIcon) {
            report(box, box->currentText(), "wider than its menu");
        }
    }
    cut.removeDuplicates();
    return cut;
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
