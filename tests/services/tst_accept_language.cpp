// Every request to the service says which language the interface speaks, so that its messages come back in it.

#include "i18n/translations.h"
#include "services/api_service.h"
#include "services/auth_service.h"
#include "services/version_service.h"
#include "support/fake_backend.h"
#include "support/isolated_profile.h"

#include <QTest>

#include <QCoroTask>

#include <functional>

// Each case makes its own backend and profile as locals. The language is process-wide, so
// cleanup() puts Portuguese back even after a failed check.
class TestAcceptLanguage : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { AppTranslations::setLanguage(QStringLiteral("pt")); }

    void everyRequestCarriesTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("call");
        // Three languages times four calls give twelve rows, named for example "login, de".
        for (const char* language : {"pt", "en", "de"}) {
            for (const char* call : {"health", "draws", "login", "version"}) {
                QTest::addRow("%s, %s", call, language) << QString::fromLatin1(language) << QString::fromLatin1(call);
            }
        }
    }
    void everyRequestCarriesTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, call);
        // No reply is registered, because the results of the calls are ignored; only the request
        // that arrives matters.
        FakeBackend backend;
        IsolatedProfile profile(backend.url());
        AppTranslations::setLanguage(language);
        if (call == u"health") {
            QCoro::waitFor(ApiService::instance().checkHealth());
        } else if (call == u"draws") {
            QCoro::waitFor(ApiService::instance().getDrawsList(1));
        } else if (call == u"login") {
            QCoro::waitFor(AuthService::instance().login(QStringLiteral("ana@exemplo.pt"), QStringLiteral("pw")));
        } else {
            QCoro::waitFor(VersionService::instance().checkForUpdates());
        }
        // With exactly one request recorded, the first one is sure to belong to the call under
        // test.
        QCOMPARE(backend.requests().size(), 1);
        // The header is the bare code, such as "de", with no region or list of alternatives.
        QCOMPARE(backend.requests().first().header("Accept-Language"), language.toLatin1());
    }

    // A message the client writes itself follows the language too.
    void clientMessagesFollowTheLanguage()
    {
        // Nothing is expected to listen on this port, so no server can supply the message and the
        // text must come from the client.
        IsolatedProfile profile(QUrl(QStringLiteral("http://127.0.0.1:1")));
        AppTranslations::setLanguage(QStringLiteral("en"));
        const AuthResult result =
            QCoro::waitFor(AuthService::instance().login(QStringLiteral("ana@exemplo.pt"), QStringLiteral("pw")));
        QVERIFY(!result.success);
        // Only the start is compared, since the rest describes the network error and can vary.
        QVERIFY2(result.message.value_or(QString()).startsWith(QLatin1String("Connection error: ")),
                 qPrintable(result.message.value_or(QString())));
    }
};

QTEST_MAIN(TestAcceptLanguage)
#include "tst_accept_language.moc"
