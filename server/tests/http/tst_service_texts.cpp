// Every text the service writes for people is made by its identifier and has its text in all six
// languages: the identifiers are read from the service's own sources, so a new text without its
// six forms fails here.

#include "http/service_texts.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace server;

namespace {

struct SourceUse {
    QSet<QString> ids;  // identifiers given to serviceText as literals
    int calls = 0;      // every serviceText( in the sources
    QString unreadable; // a call whose identifier is not a literal
};

SourceUse useInSources()
{
    static const QRegularExpression literal(QStringLiteral(R"(\bserviceText\(\s*"([a-z0-9_]+)\")"));
    static const QRegularExpression call(QStringLiteral(R"(\bserviceText\()"));
    SourceUse use;
    QDirIterator files(QStringLiteral(QUINTARA_SERVER_SOURCE_DIR), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                       QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (path.endsWith(QLatin1String("http/service_texts.h"))) {
            continue; // the maker itself
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QString source = QString::fromUtf8(file.readAll());
        int literals = 0;
        for (const auto& match : literal.globalMatch(source)) {
            use.ids.insert(match.captured(1));
            ++literals;
        }
        int calls = 0;
        for (const auto& match : call.globalMatch(source)) {
            Q_UNUSED(match);
            ++calls;
        }
        use.calls += calls;
        if (calls != literals) {
            use.unreadable = path;
        }
    }
    return use;
}

QSet<QString> placeholdersOf(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    QSet<QString> found;
    for (const auto& match : placeholder.globalMatch(text)) {
        found.insert(match.captured());
    }
    return found;
}

} // namespace

class TestServiceTexts : public QObject {
    Q_OBJECT

private slots:
    void everyTextMadeHasItsSixForms_data()
    {
        QTest::addColumn<QString>("id");
        const SourceUse use = useInSources();
        // The reading above finds the service's texts (a broken pattern would find none and pass).
        QVERIFY2(use.ids.size() >= 120, qPrintable(QString::number(use.ids.size())));
        // Every text is made from a literal identifier, which this test can read.
        QVERIFY2(use.unreadable.isEmpty(), qPrintable(use.unreadable));
        for (const QString& id : use.ids) {
            QTest::newRow(qPrintable(id)) << id;
        }
    }
    void everyTextMadeHasItsSixForms()
    {
        QFETCH(QString, id);
        const std::optional<QString> portuguese = ServiceTexts::pattern(id, QStringLiteral("pt"));
        QVERIFY2(portuguese, "not in the catalogue");
        for (const QString& language : ServiceTexts::languages()) {
            const std::optional<QString> text = ServiceTexts::pattern(id, language);
            QVERIFY2(text, qPrintable(QStringLiteral("no %1 text").arg(language)));
            QCOMPARE(placeholdersOf(*text), placeholdersOf(*portuguese));
            // A sentence left in Portuguese is not a translation (single words such as names may agree).
            if (language != QLatin1String("pt") && portuguese->count(u' ') >= 3) {
                QVERIFY2(*text != *portuguese, qPrintable(QStringLiteral("%1 is the Portuguese").arg(language)));
            }
        }
    }

    // The catalogue holds no text that nothing sends.
    void everyCatalogueTextIsMade()
    {
        const QSet<QString> made = useInSources().ids;
        const QStringList ids = ServiceTexts::identifiers();
        for (const QString& id : ids) {
            QVERIFY2(made.contains(id), qPrintable(id));
        }
        // One entry per identifier.
        QCOMPARE(QSet<QString>(ids.cbegin(), ids.cend()).size(), ids.size());
    }

    // Values take each language's way of writing dates and decimals; texts and whole numbers stay as given.
    void placeholdersAreFilledInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("chance");
        QTest::addColumn<QString>("minutes");
        QTest::newRow("pt") << "pt"
                            << "Saiu no último sorteio (13/02/2004)."
                            << "Como qualquer estrela, tem 16,7% de probabilidade de sair no próximo sorteio; a "
                               "confiança mede a preferência do motor, não uma previsão."
                            << "Demasiadas tentativas falhadas. Tenta novamente dentro de 15 minutos.";
        QTest::newRow("en") << "en"
                            << "Drawn in the latest draw (13/02/2004)."
                            << "Like any star, it has a 16.7% chance of being drawn next; the confidence measures the "
                               "engine's preference, not a prediction."
                            << "Too many failed attempts. Try again in 15 minutes.";
        QTest::newRow("de") << "de"
                            << "In der letzten Ziehung gezogen (13.02.2004)."
                            << "Wie jeder Stern wird er mit 16,7 % Wahrscheinlichkeit in der nächsten Ziehung gezogen; "
                               "die Zuversicht misst die Vorliebe der Engine, keine Vorhersage."
                            << "Zu viele Fehlversuche. Versuche es in 15 Minuten erneut.";
        QTest::newRow("fr") << "fr"
                            << "Sorti au dernier tirage (13/02/2004)."
                            << "Comme toute étoile, elle a 16,7 % de probabilité de sortir au prochain tirage ; la "
                               "confiance mesure la préférence du moteur, pas une prédiction."
                            << "Trop de tentatives échouées. Réessayez dans 15 minutes.";
        // A language the service does not speak gets Portuguese.
        QTest::newRow("nl") << "nl"
                            << "Saiu no último sorteio (13/02/2004)."
                            << "Como qualquer estrela, tem 16,7% de probabilidade de sair no próximo sorteio; a "
                               "confiança mede a preferência do motor, não uma previsão."
                            << "Demasiadas tentativas falhadas. Tenta novamente dentro de 15 minutos.";
    }
    void placeholdersAreFilledInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, date);
        QFETCH(QString, chance);
        QFETCH(QString, minutes);
        QCOMPARE(ServiceTexts::text(serviceText("explain_last_draw", QDate(2004, 2, 13)), language), date);
        QCOMPARE(ServiceTexts::text(serviceText("explain_chance_star", Decimal{200.0 / 12}), language), chance);
        QCOMPARE(ServiceTexts::text(serviceText("throttle_wait_minutes", 15), language), minutes);
    }

    // A value is put in as it is, even when it looks like a placeholder; a whole decimal has no decimals.
    void valuesAreNotReadAgain()
    {
        QCOMPARE(ServiceTexts::text(serviceText("field_too_long", QStringLiteral("%2"), 40), QStringLiteral("en")),
                 QStringLiteral("The field \"%2\" exceeds 40 characters."));
        QCOMPARE(ServiceTexts::text(serviceText("explain_chance_number", Decimal{10.0}), QStringLiteral("en")),
                 QStringLiteral("Like any number, it has a 10% chance of being drawn next; the confidence measures "
                                "the engine's preference, not a prediction."));
    }

    // An identifier the catalogue lacks comes back as itself: the checks above can fail.
    void anUnknownIdentifierIsNotAText()
    {
        QVERIFY(!ServiceTexts::pattern(QStringLiteral("no_such_text"), QStringLiteral("pt")));
        QCOMPARE(ServiceTexts::text(serviceText("no_such_text"), QStringLiteral("en")), QStringLiteral("no_such_text"));
    }
};

QTEST_GUILESS_MAIN(TestServiceTexts)
#include "tst_service_texts.moc"
