#include "models/engine_choice.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

EngineData engine(const QString& id, double hitRate, bool offered)
{
    EngineData data;
    data.id = id;
    // The name differs from the id only in case, so nn3 must come back from the kept text as NN3.
    data.name = id.toUpper();
    data.icon = QStringLiteral("📈");
    data.hitRate = hitRate;
    data.offered = offered;
    return data;
}

QStringList ids(const EngineChoice& choice)
{
    QStringList out;
    for (const auto& option : choice.engines) {
        out << option.id;
    }
    return out;
}

} // namespace

Q_DECLARE_METATYPE(EngineChoice::Band)

class TestEngineChoice : public QObject {
    Q_OBJECT

private slots:
    void offeredEnginesInTheServicesOrder()
    {
        const QList<EngineData> list{engine(QStringLiteral("nn1"), 0.11, true),
                                     engine(QStringLiteral("base"), 0.1, false),
                                     engine(QStringLiteral("nn4"), 0.13, true)};
        // base is dropped because it is not offered, and the other two keep the list's order. The
        // automatic figure, 0.13, is the rate of nn4, the engine named best.
        const EngineChoice choice = EngineChoice::fromAnswers(list, QStringLiteral("nn4"), {});
        QCOMPARE(ids(choice), QStringList({"nn1", "nn4"}));
        QCOMPARE(choice.best, QStringLiteral("nn4"));
        QVERIFY(!choice.offline);
        QCOMPARE(choice.autoHitRate(), 0.13);
        QCOMPARE(choice.engines[0].hitRate, 0.11);
    }

    void bestNotListedMarksNothing()
    {
        const QList<EngineData> list{engine(QStringLiteral("nn1"), 0.11, true)};
        // A best engine that the list lacks is treated like no best at all: the optional stays
        // empty.
        QVERIFY(!EngineChoice::fromAnswers(list, QStringLiteral("base"), {}).best);
        QVERIFY(!EngineChoice::fromAnswers(list, std::nullopt, {}).best);
    }

    void noOfferedEngineGivesNoFigure()
    {
        const QList<EngineData> list{engine(QStringLiteral("base"), 0.1, false)};
        const EngineChoice choice = EngineChoice::fromAnswers(list, std::nullopt, {});
        QVERIFY(choice.engines.isEmpty());
        QVERIFY(!choice.autoHitRate());
    }

    void offlineOffersTheKeptEnginesWithoutFigures()
    {
        const QList<EngineData> list{engine(QStringLiteral("nn1"), 0.11, true),
                                     engine(QStringLiteral("nn3"), 0.12, true)};
        const EngineChoice online = EngineChoice::fromAnswers(list, QStringLiteral("nn3"), {});
        const QList<EngineChoice::Option> kept =
            EngineChoice::fromKept(QString::fromUtf8(EngineChoice::toKept(online.engines)));
        QCOMPARE(kept.size(), 2);
        QCOMPARE(kept[1].name, QStringLiteral("NN3"));
        QCOMPARE(kept[1].icon, QStringLiteral("📈"));

        // The null list is what makes the choice offline. Naming nn3 as best has no effect then,
        // and the kept engines come back without rates, so neither a best mark nor an automatic
        // figure is left.
        const EngineChoice offline = EngineChoice::fromAnswers(std::nullopt, QStringLiteral("nn3"), kept);
        QVERIFY(offline.offline);
        QCOMPARE(ids(offline), QStringList({"nn1", "nn3"}));
        QVERIFY(!offline.best);
        QVERIFY(!offline.autoHitRate());
        QVERIFY(!offline.engines[0].hitRate);

        const EngineChoice nothingKept = EngineChoice::fromAnswers(std::nullopt, std::nullopt, {});
        QVERIFY(nothingKept.offline && nothingKept.engines.isEmpty());
    }

    void keptTextThatCannotBeRead()
    {
        QVERIFY(EngineChoice::fromKept(QStringLiteral("not json")).isEmpty());
        // Only the last element counts: the others have an empty id, no id, or are not objects. An
        // id alone is enough, and bad elements do not spoil the good one.
        QCOMPARE(EngineChoice::fromKept(QStringLiteral(R"([{"id":""},{"name":"x"},7,{"id":"nn1"}])")).size(), 1);
    }

    void chipBands_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<EngineChoice::Band>("band");
        QTest::addColumn<QString>("text");
        QTest::newRow("0.75 green") << 0.75 << EngineChoice::Band::High << "75,0\u00A0%";
        QTest::newRow("0.6 violet") << 0.6 << EngineChoice::Band::Medium << "60,0\u00A0%";
        QTest::newRow("0.5999 orange") << 0.5999 << EngineChoice::Band::Low << "60,0\u00A0%";
        QTest::newRow("0.123 orange") << 0.123 << EngineChoice::Band::Low << "12,3\u00A0%";
    }
    void chipBands()
    {
        QFETCH(double, rate);
        QFETCH(EngineChoice::Band, band);
        QFETCH(QString, text);
        QCOMPARE(EngineChoice::bandOf(rate), band);
        QCOMPARE(EngineChoice::rateText(rate), text);
    }

    void codeLine() { QCOMPARE(EngineChoice::codeOf(QStringLiteral("nn1")), QStringLiteral("QV-NN1")); }
};

QTEST_GUILESS_MAIN(TestEngineChoice)
#include "tst_engine_choice.moc"
