// Making and keeping keys against the real service: from the menu to the
// generate page, a multiple bet of two keys with the engine chosen in the
// selector, one key saved as a personal key, and that key on the personal keys
// page with its "Já ganhou?" panel over the whole draw history kept on the device.
#include "controls/dialog_frame.h"
#include "controls/key_check_panel.h"
#include "controls/motor_selector_popup.h"
#include "controls/personal_key_card.h"
#include "i18n/translations.h"
#include "screens/app_navigator.h"
#include "screens/app_screens.h"
#include "screens/generate_screen.h"
#include "screens/home_screen.h"
#include "screens/my_keys_screen.h"
#include "services/draw_history_service.h"
#include "services/local_database.h"
#include "support/isolated_profile.h"

#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <QCoroTask>

namespace {

struct NoNavigation final : AppNavigator {
    void showShell() override {}
    void showSignIn() override {}
};

} // namespace

class TestKeysEndToEnd : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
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
        AppTranslations::setLanguage(QStringLiteral("pt"));
    }

    void cleanupTestCase()
    {
        _server.terminate();
        _server.waitForFinished(5000);
    }

    void multipleBetSavedAndCheckedAsPersonalKey()
    {
        IsolatedProfile profile(_backend);
        // The draw history the device keeps, filled from the service's draw list.
        const std::optional<int> added = QCoro::waitFor(DrawHistoryService::instance().sync());
        QVERIFY(added);
        QVERIFY2(*added > 1900, qPrintable(QString::number(*added)));

        NoNavigation navigator;
        HomeScreen shell(navigator, AppScreens::application().pages, {false});
        shell.resize(1280, 900);
        shell.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shell));
        const auto openPage = [&shell](const char* id) {
            auto* item = shell.findChild<QWidget*>(QStringLiteral("navItem_") + QLatin1String(id));
            QVERIFY2(item, id);
            QTest::mouseClick(item, Qt::LeftButton);
            QTRY_COMPARE(shell.selectedPage(), QLatin1String(id));
        };

        // The generate page from the menu: a multiple bet of two keys of 7 numbers and 2 stars.
        openPage("generate");
        GenerateScreen* generate = nullptr;
        QTRY_VERIFY((generate = qobject_cast<GenerateScreen*>(shell.currentPage())));
        generate->selectMode(GenerateScreen::Multiple);
        const auto click = [generate](const char* name) {
            auto* button = generate->findChild<QPushButton*>(QLatin1String(name));
            QVERIFY2(button, name);
            QTest::mouseClick(button, Qt::LeftButton);
        };
        click("keyCountStepperPlus");
        click("numbersStepperPlus");
        click("numbersStepperPlus");
        QCOMPARE(generate->findChild<QLabel*>(QStringLiteral("genCombinations"))->text(), QStringLiteral("21"));
        // Two keys of 21 combinations at €2.50 each.
        QCOMPARE(generate->findChild<QLabel*>(QStringLiteral("genEstimatedCost"))->text(), QStringLiteral("€105.00"));
        click("genMultipleButton");

        // The first generation asks for the engine; the service's engines are offered and the best confirmed.
        QPointer<MotorSelectorPopup> selector;
        QTRY_VERIFY((selector = qobject_cast<MotorSelectorPopup*>(DialogFrame::current(generate))));
        QTRY_VERIFY_WITH_TIMEOUT(!selector->isLoading(), 10000);
        QVERIFY(!selector->choice().offline);
        QVERIFY(!selector->choice().engines.isEmpty());
        QVERIFY(selector->choice().best);
        QTest::mouseClick(selector->findChild<QPushButton*>(QStringLiteral("motorSelectorConfirm")), Qt::LeftButton);

        QTRY_VERIFY_WITH_TIMEOUT(generate->shownKeys().size() == 2 && !generate->isGenerating(), 20000);
        for (const GeneratedKey& key : generate->shownKeys()) {
            QCOMPARE(key.numbers().size(), 7);
            QCOMPARE(key.stars().size(), 2);
        }
        QCOMPARE(LocalDatabase::instance().getLocalKeys().size(), 2);
        const GeneratedKey saved = generate->shownKeys().first();
        click("saveFavoriteButton");
        QTRY_COMPARE(LocalDatabase::instance().getFavoriteKeys().size(), 1);

        // The personal keys page from the menu: the key, and whether it ever won over the whole history.
        openPage("my_keys");
        MyKeysScreen* myKeys = nullptr;
        QTRY_VERIFY((myKeys = qobject_cast<MyKeysScreen*>(shell.currentPage())));
        QTRY_VERIFY_WITH_TIMEOUT(!myKeys->isLoading(), 10000);
        const auto cards = myKeys->findChildren<PersonalKeyCard*>();
        QCOMPARE(cards.size(), 1);
        QCOMPARE(cards.first()->key().numbers(), saved.numbers());
        QCOMPARE(cards.first()->key().stars(), saved.stars());
        QVERIFY(myKeys->latestDraw());
        QVERIFY(cards.first()->findChild<QWidget*>(QStringLiteral("lastDrawResult")));
        KeyCheckPanel* panel = cards.first()->checkPanel();
        QVERIFY(panel);
        QCOMPARE(panel->result().drawsChecked, *added);
        QVERIFY(!panel->findChild<QLabel*>(QStringLiteral("keyCheckSummary"))->text().isEmpty());
        // A multiple bet of 7 numbers and 2 stars is checked as its 21 single keys: each tier counts at least
        // the wins of any one of them.
        QCOMPARE(panel->result().singleKeys, 21);
        const KeyCheckResult single =
            KeyCheck::check(saved.numbers().mid(2, 5), saved.stars(), DrawHistoryService::instance().index());
        for (int tier = 1; tier <= PrizeTier::kCount; ++tier) {
            QVERIFY(panel->result().byTier[tier] >= single.byTier[tier]);
        }
    }

private:
    QTemporaryDir _serverData;
    QProcess _server;
    QUrl _backend;
};

QTEST_MAIN(TestKeysEndToEnd)
#include "tst_keys_end_to_end.moc"
