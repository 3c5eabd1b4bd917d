// The pages whose content only comes with data (statistics of the whole draw history, the key
// history with keys made for past draws, M1lhão's results, the personal keys checked against the
// draws, the home page's prizes, a key of the service's engines and their selector), against the real service and its
// shipped draw history, in each of the six languages, wide and narrow: the page keeps the window's width, every text is
// whole, no text is one that only another language's catalogue holds, and no date is written the way another language
// writes it.
#include "i18n/translations.h"
#include "models/key_history_model.h"
#include "page_texts.h"
#include "screens/app_navigator.h"
#include "screens/app_screens.h"
#include "screens/history_screen.h"
#include "screens/m1lhao_screen.h"
#include "screens/my_keys_screen.h"
#include "screens/stats_screen.h"
#include "support/isolated_profile.h"
#include "theme/app_theme.h"

#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

using namespace PageTexts;

namespace {

class NoNavigation final : public AppNavigator {
public:
    void showShell() override {}
    void showSignIn() override {}
};

template <typename Page> Page* pageOf(QWidget* window)
{
    auto* page = qobject_cast<Page*>(window);
    return page ? page : window->findChild<Page*>();
}

bool shows(const QWidget* window, const char* name)
{
    const auto* widget = window->findChild<QWidget*>(QLatin1String(name));
    return widget && widget->isVisible();
}

// A date written the way another language writes it: 22/11/2024 on a German page, 22.11.2024 elsewhere.
QRegularExpression foreignDate(const QString& language)
{
    return QRegularExpression(language == u"de" ? QStringLiteral(R"((?<!\d)\d{2}/\d{2}/\d{4}(?!\d))")
                                                : QStringLiteral(R"((?<!\d)\d{2}\.\d{2}\.\d{4}(?!\d))"));
}

// A snapshot state with data, when it has its data on screen, and the tab bar whose tabs each show more.
struct State {
    const char* entry;
    std::function<bool(QWidget*)> ready;
    const char* tabs = nullptr;
};

const QList<State>& states()
{
    static const QList<State> list{
        {"shell_stats",
         [](QWidget* window) {
             const auto* page = pageOf<StatsScreen>(window);
             return page && !page->isLoading() && page->statistics() && page->statistics()->period.totalDraws > 1000;
         },
         "statsTabs"},
        {"history_wins",
         [](QWidget* window) {
             const auto* page = pageOf<HistoryScreen>(window);
             return page && !page->isLoading() && !page->isSyncing() && page->model().rowCount() >= 3;
         }},
        {"history_archive",
         [](QWidget* window) {
             const auto* page = pageOf<HistoryScreen>(window);
             return page && page->isArchiveMode() && !page->isArchiveLoading();
         }},
        {"shell_m1lhao",
         [](QWidget* window) {
             const auto* page = pageOf<M1lhaoScreen>(window);
             return page && !page->isLoading() && page->latestResult() && page->history().size() >= 2;
         }},
        {"m1lhao_search_found",
         [](QWidget* window) {
             const auto* page = pageOf<M1lhaoScreen>(window);
             return page && !page->isSearching() && page->searchResult() && page->searchResult()->found;
         }},
        {"add_key_dialog",
         [](QWidget* window) {
             return shows(window, "addKeyDialog");
         }},
        {"motor_selector",
         [](QWidget* window) {
             return shows(window, "engineRate");
         }},
        {"generate_keys",
         [](QWidget* window) {
             return shows(window, "exclusivityCaption");
         }},
        {"home_wins",
         [](QWidget* window) {
             return shows(window, "homeWinTitle");
         }},
        {"home_prize_table",
         [](QWidget* window) {
             return shows(window, "prizeTableTitle");
         }},
        {"my_keys_check_open",
         [](QWidget* window) {
             const auto* page = pageOf<MyKeysScreen>(window);
             return page && !page->isLoading() && page->keys().size() >= 3 && page->latestDraw();
         }},
    };
    return list;
}

} // namespace

class TestPagesWithData : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        AppTheme::apply(*qApp);
        QVERIFY(_serverData.isValid());
        _server.setProgram(QStringLiteral(QUINTARA_SERVER_EXECUTABLE));
        _server.setArguments({QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--data-dir"),
                              _serverData.filePath(QStringLiteral("data")), QStringLiteral("--mail-outbox"),
                              _serverData.filePath(QStringLiteral("outbox"))});
        _server.setProcessChannelMode(QProcess::MergedChannels);
        _server.start();
        QVERIFY(_server.waitForStarted());
        const QRegularExpression listening(QStringLiteral("listening on (http://127\\.0\\.0\\.1:\\d+)"));
        QString output;
        QTRY_VERIFY_WITH_TIMEOUT((output += QString::fromUtf8(_server.readAll()), listening.match(output).hasMatch()),
                                 20000);
        // One profile for the whole walk: the keys the states keep are kept once.
        _profile = std::make_unique<IsolatedProfile>(QUrl(listening.match(output).captured(1)));
    }

    void cleanupTestCase()
    {
        _profile.reset();
        _server.terminate();
        _server.waitForFinished(5000);
        AppTranslations::setLanguage(QStringLiteral("pt"));
    }

    void everyTextWholeAndInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("width");
        for (const char* language : {"pt", "en", "fr", "de", "it", "es"}) {
            for (int state = 0; state < states().size(); ++state) {
                for (const int width : {1280, 480}) {
                    QTest::addRow("%s %s %d", language, states().at(state).entry, width)
                        << QString::fromLatin1(language) << state << width;
                }
            }
        }
    }
    void everyTextWholeAndInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(int, state);
        QFETCH(int, width);
        const State& shown = states().at(state);
        AppTranslations::setLanguage(language);
        const QSet<QString> catalogue = catalogueTexts(language);
        const QSet<QString> foreign = foreignTexts(language);

        NoNavigation nowhere;
        const QList<Snapshot::Entry> entries = AppScreens::snapshots(nowhere);
        const auto entry = std::find_if(entries.cbegin(), entries.cend(), [&shown](const Snapshot::Entry& candidate) {
            return candidate.name == QLatin1String(shown.entry);
        });
        QVERIFY(entry != entries.cend());
        std::unique_ptr<QWidget> window(entry->create());
        window->resize(width, 800);
        window->show();
        if (entry->prepare) {
            QTest::qWait(100);
            entry->prepare(window.get());
        }
        QTRY_VERIFY_WITH_TIMEOUT(shown.ready(window.get()), 20000);

        const auto check = [&](const QString& where) {
            QTest::qWait(200); // the content's layout settles
            QStringList faults;
            // The page fits the window: nothing widens it beyond the width asked for.
            if (window->width() != width) {
                faults << QStringLiteral("window %1 wide").arg(window->width());
            }
            faults << cutTexts(window.get(), catalogue);
            for (const QString& text : shownTexts(window.get())) {
                if (foreign.contains(text)) {
                    faults << QStringLiteral("\"%1\" of another language").arg(text);
                } else if (foreignDate(language).match(text).hasMatch()) {
                    faults << QStringLiteral("\"%1\" dated as another language").arg(text);
                }
            }
            faults.removeDuplicates();
            return faults.isEmpty() ? QStringList() : QStringList{where + QStringLiteral(": ") + faults.join(u'|')};
        };
        QStringList faults = check(QStringLiteral("first view"));
        if (shown.tabs) {
            auto* tabs = window->findChild<QTabBar*>(QLatin1String(shown.tabs));
            QVERIFY(tabs);
            for (int tab = 1; tab < tabs->count(); ++tab) {
                tabs->setCurrentIndex(tab);
                faults << check(QStringLiteral("tab %1").arg(tab));
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("\n"))));
    }

private:
    QTemporaryDir _serverData;
    QProcess _server;
    std::unique_ptr<IsolatedProfile> _profile;
};

QTEST_MAIN(TestPagesWithData)
#include "tst_pages_with_data.moc"
