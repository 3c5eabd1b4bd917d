// The second catalogue: its Linguist sources are complete and consistent, the compiled catalogue says the same as
// the sources, and the lookup falls back and fills placeholders as documented.

#include "i18n/app_texts.h"
#include "i18n/translations.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#ifndef QUINTARA_TEXTS_DIR
#error "QUINTARA_TEXTS_DIR must name the folder of the second catalogue's .ts files"
#endif
#ifndef QUINTARA_TS_DIR
#error "QUINTARA_TS_DIR must name the folder of the main catalogue's .ts files"
#endif

namespace {

// These codes are the only language suffixes readSources() accepts, and catalogueProblems()
// demands each key in each of them. A code added here therefore makes every existing key
// incomplete until its translation exists.
const QStringList kLanguages{"pt", "en", "fr", "de", "it", "es"};

struct Message {
    QString text;
    bool finished = true;
};

// One .ts file: message id -> translation.
QHash<QString, Message> readTs(const QString& path)
{
    // A file that cannot be opened gives an empty result and no error. Malformed XML ends the
    // loop, because atEnd() is also true after a parse error, and what was read up to there is
    // returned.
    QHash<QString, Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString id;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        // The id sits on the message element and the text on a translation element inside it, so
        // the id is carried over from one to the other. A message without an id resets it to empty
        // and its translation is skipped.
        if (xml.name() == u"message") {
            id = xml.attributes().value(QStringLiteral("id")).toString();
        } else if (xml.name() == u"translation" && !id.isEmpty()) {
            const QStringView type = xml.attributes().value(QStringLiteral("type"));
            Message message;
            // Any type attribute counts as not finished, not just "unfinished".
            message.finished = type.isEmpty();
            message.text = xml.readElementText();
            // When an id occurs twice in one file, the later message replaces the earlier one.
            messages.insert(id, message);
        }
    }
    return messages;
}

QSet<QString> mainCatalogueKeys()
{
    // The union over the languages: a key present in a single main file is already taken.
    QSet<QString> keys;
    for (const QString& language : kLanguages) {
        for (const QString& key : readTs(QStringLiteral(QUINTARA_TS_DIR "/quintara_%1.ts").arg(language)).keys()) {
            keys.insert(key);
        }
    }
    return keys;
}

QSet<QString> placeholders(const QString& text)
{
    // A name starts with a letter or underscore and needs both braces, so "{count} {1x" yields
    // only count. The result is a set, which lets a translation reorder or repeat its
    // placeholders.
    static const QRegularExpression pattern(QStringLiteral(R"(\{([A-Za-z_][A-Za-z0-9_]*)\})"));
    QSet<QString> names;
    for (const auto& match : pattern.globalMatch(text)) {
        names.insert(match.captured(1));
    }
    return names;
}

// area -> language -> messages
using Sources = QHash<QString, QHash<QString, QHash<QString, Message>>>;

// A file with a bad name is added to `problems` and skipped, and reading goes on with the next
// one.
Sources readSources(const QString& folder, QStringList& problems)
{
    Sources sources;
    // The area has neither underscore nor hyphen: "a_pt.ts" gives area "a" and language "pt",
    // while "a-b_pt.ts" does not match.
    static const QRegularExpression name(QStringLiteral(R"(^([a-z][a-z0-9]*)_([a-z]{2})\.ts$)"));
    for (const QString& file : QDir(folder).entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name)) {
        const auto match = name.match(file);
        if (!match.hasMatch() || !kLanguages.contains(match.captured(2))) {
            problems << file + QStringLiteral(": not named <area>_<language>.ts");
            continue;
        }
        sources[match.captured(1)][match.captured(2)] = readTs(folder + QLatin1Char('/') + file);
    }
    return sources;
}

// Everything that is wrong with the second catalogue in `folder`, one line each.
QStringList catalogueProblems(const QString& folder, const QSet<QString>& mainKeys)
{
    QStringList problems;
    const Sources sources = readSources(folder, problems);
    // Remembers across areas where a key was last seen. QHash has no defined order, so for a key
    // in two areas either one may be the one reported as the second.
    QHash<QString, QString> areaOfKey;
    for (auto area = sources.cbegin(); area != sources.cend(); ++area) {
        // Keys are gathered from all languages of the area first, so one that is absent from a
        // single file, even the English one, is still checked.
        QSet<QString> keys;
        for (const auto& messages : area.value()) {
            for (auto it = messages.cbegin(); it != messages.cend(); ++it) {
                keys.insert(it.key());
            }
        }
        for (const QString& key : keys) {
            const QString where = area.key() + QLatin1Char('/') + key;
            if (areaOfKey.contains(key)) {
                problems << where + QStringLiteral(": also in area ") + areaOfKey.value(key);
            }
            areaOfKey.insert(key, area.key());
            if (mainKeys.contains(key)) {
                problems << where + QStringLiteral(": collides with the main catalogue");
            }
            // English is the reference for placeholders. If the key has no English text the set is
            // empty, and translations that do contain placeholders are then reported as differing
            // as well.
            const QSet<QString> english = placeholders(area.value().value(QStringLiteral("en")).value(key).text);
            for (const QString& language : kLanguages) {
                const auto messages = area.value().value(language);
                const auto found = messages.constFind(key);
                // An absent, blank or unfinished text gives this one line only; placeholders are
                // compared just for usable texts, so a language adds at most one problem per key.
                if (found == messages.cend() || found->text.trimmed().isEmpty() || !found->finished) {
                    problems << where + QStringLiteral(": missing or empty in ") + language;
                } else if (placeholders(found->text) != english) {
                    problems << where + QStringLiteral(": placeholders of ") + language + QStringLiteral(" differ");
                }
            }
        }
    }
    return problems;
}

// Builds the smallest .ts text that readTs() understands. Key and text go in without XML escaping,
// so callers must pass strings free of markup characters.
QString tsFile(const QString& language, const QList<QPair<QString, QString>>& messages, bool unfinished = false)
{
    QString body;
    for (const auto& [key, text] : messages) {
        // The arg() overload with several strings replaces all markers in one pass, so a "%1"
        // inside a text would not be filled by a later argument.
        body += QStringLiteral("<message id=\"%1\"><source>x</source><translation%3>%2</translation></message>\n")
                    .arg(key, text, unfinished ? QStringLiteral(" type=\"unfinished\"") : QString());
    }
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TS version=\"2.1\" language=\"%1\">"
                          "<context><name>t</name>\n%2</context></TS>\n")
        .arg(language, body);
}

// Has to return void, because QVERIFY leaves the enclosing function with a plain return.
void write(const QString& path, const QString& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content.toUtf8());
}

} // namespace

class TestAppTexts : public QObject {
    Q_OBJECT

private slots:
    // The language is shared by the whole process, so it is put back after each test function and
    // data row; otherwise a lookup row would decide the language of the next test.
    void cleanup() { AppTranslations::setLanguage(QStringLiteral("pt")); }

    void sourcesAreCompleteAndConsistent()
    {
        QVERIFY(QDir(QStringLiteral(QUINTARA_TEXTS_DIR)).exists());
        const QStringList problems = catalogueProblems(QStringLiteral(QUINTARA_TEXTS_DIR), mainCatalogueKeys());
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // The check above on small faulty catalogues: each fault is reported.
    void faultsAreReported_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("expected");
        QTest::newRow("missing in one language") << "missing"
                                                 << "a/a_one: missing or empty in it";
        QTest::newRow("empty text") << "empty"
                                    << "a/a_one: missing or empty in de";
        QTest::newRow("unfinished translation") << "unfinished"
                                                << "a/a_one: missing or empty in es";
        // Names no area, since the iteration order decides whether a/a_one or b/a_one is reported.
        QTest::newRow("key in two areas") << "twice"
                                          << ": also in area ";
        QTest::newRow("key of the main catalogue") << "main"
                                                   << "a/nav_home: collides with the main catalogue";
        QTest::newRow("placeholders differ") << "placeholders"
                                             << "a/a_one: placeholders of fr differ";
        QTest::newRow("badly named file") << "name"
                                          << "a-b_pt.ts: not named <area>_<language>.ts";
    }
    // Writes a sound one-key catalogue in all six languages, with the one fault of the row worked
    // in, and expects exactly one problem. A second line would mean that a fault sets off an
    // unrelated check.
    void faultsAreReported()
    {
        QFETCH(QString, fault);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        for (const QString& language : kLanguages) {
            QList<QPair<QString, QString>> messages{{"a_one", "{count} ok"}};
            bool unfinished = false;
            if (fault == u"missing" && language == u"it") {
                // The Italian file is still written, only without messages; the key is known from
                // the other five languages and so is found missing here.
                messages.clear();
            } else if (fault == u"empty" && language == u"de") {
                // A single space, so the row also covers the trimming before the check for
                // emptiness.
                messages = {{"a_one", " "}};
            } else if (fault == u"unfinished" && language == u"es") {
                unfinished = true;
            } else if (fault == u"placeholders" && language == u"fr") {
                messages = {{"a_one", "{nombre} ok"}};
            }
            if (fault == u"main") {
                // Added in every language, so the collision is the only fault. The row relies on
                // nav_home being a key of the main catalogue.
                messages.append(qMakePair(QStringLiteral("nav_home"), QStringLiteral("x")));
            }
            write(dir.filePath(QStringLiteral("a_%1.ts").arg(language)), tsFile(language, messages, unfinished));
            if (fault == u"twice") {
                // Area b is complete and has the same placeholder in all languages, which leaves
                // the repeated key as its only problem.
                write(dir.filePath(QStringLiteral("b_%1.ts").arg(language)), tsFile(language, {{"a_one", "{count}"}}));
            }
        }
        if (fault == u"name") {
            // The name is rejected before the file is read, so its content does not matter.
            write(dir.filePath(QStringLiteral("a-b_pt.ts")), tsFile(QStringLiteral("pt"), {}));
        }
        const QStringList problems = catalogueProblems(dir.path(), mainCatalogueKeys());
        QVERIFY2(problems.size() == 1 && problems.first().contains(expected),
                 qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // Every source text reaches the embedded catalogue of its language.
    void compiledCatalogueMatchesTheSources()
    {
        // Collects badly named files as well as texts that differ, and either kind fails the test
        // at the end.
        QStringList problems;
        const Sources sources = readSources(QStringLiteral(QUINTARA_TEXTS_DIR), problems);
        QVERIFY(!sources.isEmpty());
        int checked = 0;
        for (const auto& languages : sources) {
            for (auto it = languages.cbegin(); it != languages.cend(); ++it) {
                for (auto message = it.value().cbegin(); message != it.value().cend(); ++message) {
                    // The language is passed in, so the comparison does not depend on the current
                    // one.
                    if (AppTexts::lookUp(it.key(), message.key()) != message.value().text) {
                        problems << it.key() + QLatin1Char('/') + message.key();
                    }
                    ++checked;
                }
            }
        }
        // Sources that were found but hold no messages would otherwise pass without a single
        // comparison.
        QVERIFY(checked > 0);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    void lookupFollowsTheCurrentLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("pt") << "pt"
                            << "shell_connected_server"
                            << "Ligado a: Servidor IA";
        QTest::newRow("en") << "en"
                            << "shell_connected_server"
                            << "Connected to: AI Server";
        QTest::newRow("de") << "de"
                            << "shell_connected_local"
                            << "Verbunden mit: lokale KI";
        QTest::newRow("unknown key yields the key") << "fr"
                                                    << "no_such_text"
                                                    << "no_such_text";
        // The collision row of faultsAreReported() needs this key in the main catalogue, so
        // getting the key back shows that get() does not search there.
        QTest::newRow("main-catalogue key is not looked up here") << "en"
                                                                  << "nav_home"
                                                                  << "nav_home";
    }
    void lookupFollowsTheCurrentLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        AppTranslations::setLanguage(language);
        QCOMPARE(AppTexts::get(key), expected);
    }

    void placeholdersAreFilled_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one value") << "{count} draws"
                                   << "12 draws";
        QTest::newRow("twice and two names") << "{count} of {total}, {count}"
                                             << "12 of 50, 12";
        QTest::newRow("unknown name stays") << "{count} {other}"
                                            << "12 {other}";
        // The value of name is itself "{count}" and must stay as it is: filled-in text is not
        // searched for placeholders, although count has a value too.
        QTest::newRow("a value is not read again") << "{name}!"
                                                   << "{count}!";
        // An empty pair of braces, a name that is never closed and one starting with a digit all
        // pass through unchanged.
        QTest::newRow("not placeholders") << "{} {count {1x"
                                          << "{} {count {1x";
    }
    void placeholdersAreFilled()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // Every row gets the same three values, so most rows also show that a value without a
        // placeholder in the text has no effect.
        QCOMPARE(AppTexts::fill(text, {{"count", "12"}, {"total", "50"}, {"name", "{count}"}}), expected);
    }
};

QTEST_MAIN(TestAppTexts)
#include "tst_app_texts.moc"
