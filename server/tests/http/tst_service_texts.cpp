// Every refusal and confirmation the service writes into an answer has its text in all six
// languages: the messages are read from the service's own sources, so a new one without
// translations fails here.

#include "http/service_texts.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace server;

namespace {

// The texts given to ApiError's constructors and to ApiRequest::text, as written (placeholders kept).
QSet<QString> messagesInSources()
{
    static const QRegularExpression call(QStringLiteral(
        R"((?:ApiError::\w+\(\s*(?:\w+,\s*)?|request\.text\()QStringLiteral\(((?:\s*"(?:[^"\\]|\\.)*")+)\s*\))"));
    static const QRegularExpression piece(QStringLiteral(R"re("((?:[^"\\]|\\.)*)")re"));
    QSet<QString> found;
    QDirIterator files(QStringLiteral(QUINTARA_SERVER_SOURCE_DIR), {QStringLiteral("*.cpp")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QString source = QString::fromUtf8(file.readAll());
        for (const auto& match : call.globalMatch(source)) {
            QString text;
            for (const auto& part : piece.globalMatch(match.captured(1))) {
                text += part.captured(1);
            }
            found.insert(text.replace(QStringLiteral("\\\""), QStringLiteral("\"")));
        }
    }
    return found;
}

// A message as sent: its placeholders filled.
QString filled(QString text)
{
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    return text.replace(placeholder, QStringLiteral("7"));
}

} // namespace

class TestServiceTexts : public QObject {
    Q_OBJECT

private slots:
    void everyMessageHasItsSixTexts_data()
    {
        QTest::addColumn<QString>("portuguese");
        const QSet<QString> messages = messagesInSources();
        // The reading above finds the service's messages (a broken pattern would find none and pass).
        QVERIFY2(messages.size() >= 40, qPrintable(QString::number(messages.size())));
        for (const QString& message : messages) {
            QTest::newRow(qPrintable(message)) << message;
        }
    }
    void everyMessageHasItsSixTexts()
    {
        QFETCH(QString, portuguese);
        const QString sent = filled(portuguese);
        QCOMPARE(ServiceTexts::translate(sent, QStringLiteral("pt")), sent);
        QSet<QString> texts{sent};
        for (const char* language : {"en", "fr", "de", "it", "es"}) {
            const QString text = ServiceTexts::translate(sent, QString::fromLatin1(language));
            QVERIFY2(text != sent, qPrintable(QStringLiteral("no %1 text").arg(QLatin1String(language))));
            QVERIFY2(!text.contains(u'%'), qPrintable(text));
            texts.insert(text);
        }
        // Six languages, six texts (none copied from another language).
        QCOMPARE(texts.size(), 6);
    }

    // A text the catalogue does not hold comes back as it is: the check above can fail.
    void anUnknownTextStaysPortuguese()
    {
        const QString unknown = QStringLiteral("Uma mensagem que ninguém traduziu.");
        QCOMPARE(ServiceTexts::translate(unknown, QStringLiteral("en")), unknown);
    }
};

QTEST_GUILESS_MAIN(TestServiceTexts)
#include "tst_service_texts.moc"
