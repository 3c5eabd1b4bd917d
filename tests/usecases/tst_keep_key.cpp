#include "box_store/box_store.h"
#include "platform/app_config.h"
#include "services/local_database.h"
#include "support/fake_backend.h"
#include "support/isolated_profile.h"
#include "support/log_capture.h"
#include "support/test_environment.h"
#include "usecases/keep_key.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using TestEnvironment::local;

namespace {

GeneratedKey keyFrom(const QString& source)
{
    GeneratedKey::Fields f;
    f.numbers = {3, 14, 25, 36, 47};
    f.stars = {4, 9};
    f.source = source;
    return GeneratedKey(f);
}

} // namespace

// Both pages that hand the user a new key keep it through this one call.
class TestKeepKey : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        TestEnvironment::setTimeZone("Europe/Lisbon");
        TestEnvironment::pinClock(local(2026, 12, 15, 12, 0));
        _backend = std::make_unique<FakeBackend>();
        _backend->on("POST", "/api/keys/submit", FakeBackend::json(200, R"({"ok":true})"));
        _profile = std::make_unique<IsolatedProfile>(_backend->url());
    }
    void cleanup()
    {
        _profile.reset();
        _backend.reset();
        TestEnvironment::releaseClock();
    }

    void keptWithItsSourceAndReportedOnce_data()
    {
        QTest::addColumn<QString>("source");
        QTest::newRow("made on this device") << QStringLiteral("local");
        QTest::newRow("made by the engines") << QStringLiteral("cloud");
    }
    void keptWithItsSourceAndReportedOnce()
    {
        QFETCH(QString, source);
        const KeepResult result = KeepKey::keep(keyFrom(source));
        QCOMPARE(result.outcome, KeepResult::Outcome::Kept);
        QVERIFY(result.reason.isEmpty());
        QVERIFY(result.stored);
        QCOMPARE(result.stored->position, 0);
        const QList<GeneratedKey> kept = LocalDatabase::instance().getLocalKeys();
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept.first().source(), source);
        QCOMPARE(kept.first().numbers(), (QList<int>{3, 14, 25, 36, 47}));
        // Reported with the creation time it is stored with, and marked delivered.
        QTRY_COMPARE(_backend->requests().size(), 1);
        const QJsonObject sent = QJsonDocument::fromJson(_backend->requests().first().body).object();
        QCOMPARE(sent.value(QStringLiteral("source")).toString(), source);
        QCOMPARE(sent.value(QStringLiteral("generated_at")).toString(), result.stored->key.createdAt().toIsoString());
        QTRY_VERIFY(LocalDatabase::instance().getUnsyncedLocalKeys().isEmpty());
    }

    void refusedKeyIsNotKeptWithTheReasonAndStillReported_data() { keptWithItsSourceAndReportedOnce_data(); }
    void refusedKeyIsNotKeptWithTheReasonAndStillReported()
    {
        QFETCH(QString, source);
        LogCapture log;
        {
            // Another holder of the box store: the key box cannot be opened.
            BoxStore holder(AppConfig::instance().documentsDir.toStdString());
            holder.openBox("local_keys");
            const KeepResult result = KeepKey::keep(keyFrom(source));
            QCOMPARE(result.outcome, KeepResult::Outcome::NotKept);
            QVERIFY(!result.kept());
            QVERIFY(!result.reason.isEmpty());
            QVERIFY(!result.stored);
            QCOMPARE(log.linesStartingWith(QStringLiteral("[Keys] Error saving key: ")).size(), 1);
        }
        QTRY_COMPARE(_backend->requests().size(), 1);
        const QJsonObject sent = QJsonDocument::fromJson(_backend->requests().first().body).object();
        QCOMPARE(sent.value(QStringLiteral("source")).toString(), source);
        QCOMPARE(LocalDatabase::instance().getLocalKeys().size(), 0);
    }

private:
    std::unique_ptr<FakeBackend> _backend;
    std::unique_ptr<IsolatedProfile> _profile;
};

QTEST_GUILESS_MAIN(TestKeepKey)
#include "tst_keep_key.moc"
