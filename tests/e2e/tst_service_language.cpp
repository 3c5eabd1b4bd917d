// The pages that show what the service writes for people (engine names, kinds, features and
// descriptions, the comparison's conclusion, the battle's note, the reasons of the explanation
// sheet), against the real service in each of the six languages: no text of the service's
// catalogue in another language appears on screen.
#include "http/service_text_catalogue.h"
#include "i18n/translations.h"
#include "screens/app_navigator.h"
#include "screens/app_screens.h"
#include "support/isolated_profile.h"
#include "support/test_environment.h"
#include "theme/app_theme.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>

#include <algorithm>
#include <memory>

namespace {

class NoNavigation final : public AppNavigator {
public:
    void showShell() override {}
    void showSignIn() override {}
};

const QStringList kLanguages{QStringLiteral("pt"), QStringLiteral("en"), QStringLiteral("fr"),
                             QStringLiteral("de"), QStringLiteral("it"), QStringLiteral("es")};

// A catalogue text as a pattern found inside a longer text (whole words; placeholders match any value).
QString patternOf(const QString& text)
{
    QString pattern = QRegularExpression::escape(text);
    pattern.replace(QRegularExpression(QStringLiteral(R"(\\?%[1-9])")), QStringLiteral(".+?"));
    return QStringLiteral(R"((?<!\w))") + pattern + QStringLiteral(R"((?!\w))");
}

// The service's texts that only other languages have, each with the identifier it belongs to.
QList<std::pair<QString, QRegularExpression>> foreignTexts(const QString& language)
{
    const auto index = static_cast<std::size_t>(kLanguages.indexOf(language));
    QList<std::pair<QString, QRegularExpression>> foreign;
    for (const auto& entry : server::ServiceTexts::catalogue()) {
        const QString own = QString::fromUtf8(entry.texts[index]);
        QStringList others;
        for (std::size_t i = 0; i < entry.texts.size(); ++i) {
            const QString text = QString::fromUtf8(entry.texts[i]);
            if (i != index && text != own && !others.contains(text)) {
                others.append(text);
            }
        }
        for (const QString& text : others) {
            foreign.append({QString::fromLatin1(entry.id) + QLatin1Char(' ') + text,
                            QRegularExpression(patternOf(text), QRegularExpression::UseUnicodePropertiesOption)});
        }
    }
    return foreign;
}

QString plain(const QString& text)
{
    return (Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text).trimmed();
}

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
    texts.removeAll(QString());
    return texts;
}

// The snapshot states that show the service's texts.
const QStringList kStates{QStringLiteral("transparency_comparison"), QStringLiteral("ai_lab_engine_open"),
                          QStringLiteral("ai_lab_battle"), QStringLiteral("explanation_sheet")};

} // namespace

class TestServiceLanguage : public QObject {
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
        _backend = QUrl(listening.match(output).captured(1));
    }

    void cleanupTestCase()
    {
        _server.terminate();
        _server.waitForFinished(5000);
        AppTranslations::setLanguage(QStringLiteral("pt"));
    }

    void theServiceSpeaksThePagesLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("state");
        for (const QString& language : kLanguages) {
            for (const QString& state : kStates) {
                QTest::addRow("%s %s", qPrintable(language), qPrintable(state)) << language << state;
            }
        }
    }
    void theServiceSpeaksThePagesLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, state);
        IsolatedProfile profile(_backend);
        AppTranslations::setLanguage(language);
        NoNavigation nowhere;
        const QList<Snapshot::Entry> entries = AppScreens::snapshots(nowhere);
        const auto entry = std::find_if(entries.cbegin(), entries.cend(),
                                        [&state](const Snapshot::Entry& candidate) { return candidate.name == state; });
        QVERIFY(entry != entries.cend());
        std::unique_ptr<QWidget> window(entry->create());
        window->resize(1280, 800);
        window->show();
        // The page's answers come first, then those of what the entry does on it.
        QVERIFY(TestEnvironment::waitForServicesAtRest());
        if (entry->prepare) {
            entry->prepare(window.get());
            QVERIFY(TestEnvironment::waitForServicesAtRest());
        }

        // The service's texts are on the page, in its language (a page without them would pass).
        const auto index = static_cast<std::size_t>(kLanguages.indexOf(language));
        const auto ownShown = [index](const QStringList& shown) {
            return std::count_if(shown.cbegin(), shown.cend(), [index](const QString& text) {
                const auto catalogue = server::ServiceTexts::catalogue();
                return std::any_of(catalogue.begin(), catalogue.end(), [&](const auto& item) {
                    const QString own = QString::fromUtf8(item.texts[index]);
                    return own.count(u' ') >= 2 &&
                           QRegularExpression(patternOf(own), QRegularExpression::UseUnicodePropertiesOption)
                               .match(text)
                               .hasMatch();
                });
            });
        };
        QTRY_VERIFY_WITH_TIMEOUT(ownShown(shownTexts(window.get())) > 0, 20000);
        const QStringList shown = shownTexts(window.get());
        QStringList strays;
        for (const auto& [what, pattern] : foreignTexts(language)) {
            for (const QString& text : shown) {
                if (pattern.match(text).hasMatch()) {
                    strays << what + QStringLiteral(" in \"") + text + QLatin1Char('"');
                }
            }
        }
        strays.removeDuplicates();
        QVERIFY2(strays.isEmpty(), qPrintable(strays.join(QLatin1String("\n"))));
    }

private:
    QTemporaryDir _serverData;
    QProcess _server;
    QUrl _backend;
};

QTEST_MAIN(TestServiceLanguage)
#include "tst_service_language.moc"
