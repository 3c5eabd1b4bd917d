#include "controls/dialog_frame.h"
#include "theme/app_theme.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <QCoroTask>

namespace {

// A window with a field under the dialog, and a dialog with a text, a field and two buttons.
struct Fixture {
    // Owns the field and the page through Qt's parent links. A test may delete the page early: it
    // then leaves the window's children and is not deleted twice, but the page pointer below
    // dangles.
    QWidget window;
    QLineEdit* beneath = nullptr;
    QWidget* page = nullptr;

    explicit Fixture(QSize size = {800, 600})
    {
        auto* column = new QVBoxLayout(&window);
        beneath = new QLineEdit;
        beneath->setObjectName(QStringLiteral("beneath"));
        page = new QWidget;
        column->addWidget(beneath);
        column->addWidget(page, 1);
        window.resize(size);
        window.show();
        QApplication::setActiveWindow(&window);
        // Gives focus a known place, so that the tests can see it move into the dialog and return
        // here.
        beneath->setFocus();
    }

    // Returns a dialog created with the page as parent, so deleting the page takes the dialog with
    // it.
    DialogFrame* dialog(bool dismissible = true)
    {
        auto* frame = new DialogFrame(page);
        frame->setDismissible(dismissible);
        frame->addTitle(QStringLiteral("Janela de Bloqueio"), QStringLiteral("schedule"), 0xFFFF9800);
        auto* text = new QLabel(QStringLiteral("Não é possível gerar chaves entre as 19h e as 23h59."));
        text->setWordWrap(true);
        frame->body()->addWidget(text);
        auto* field = new QLineEdit;
        field->setObjectName(QStringLiteral("field"));
        frame->body()->addWidget(field);
        QHBoxLayout* row = frame->addButtonRow();
        for (const char* name : {"cancel", "ok"}) {
            auto* button = new QPushButton(QString::fromLatin1(name));
            button->setObjectName(QString::fromLatin1(name));
            row->addWidget(button);
        }
        // Only "ok" is wired up; "cancel" serves as a stop in the Tab order and closes nothing.
        QObject::connect(frame->findChild<QPushButton*>(QStringLiteral("ok")), &QPushButton::clicked, frame,
                         &DialogFrame::accept);
        return frame;
    }
};

QString focusName()
{
    QWidget* focused = QApplication::focusWidget();
    // With nothing focused this gives a marker text, so a comparison fails with a readable message
    // and no null pointer is followed.
    return focused ? focused->objectName() : QStringLiteral("<none>");
}

} // namespace

class TestDialogFrame : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { AppTheme::apply(*qApp); }
    // Runs after failed tests too, so a hook left behind cannot answer the dialogs of the next
    // test.
    void cleanup() { DialogFrame::setAnswerForTests({}); }

    void coversTheWindowWithADimmedBackdrop_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<int>("cardWidth");
        QTest::newRow("wide window: the card's own width") << QSize(1280, 800) << 400;
        // The window is too narrow for 400, so the card shrinks to leave a margin of kL on both
        // sides.
        QTest::newRow("narrow window: a narrower card") << QSize(360, 700) << 360 - 2 * Space::kL;
    }
    void coversTheWindowWithADimmedBackdrop()
    {
        QFETCH(QSize, window);
        QFETCH(int, cardWidth);
        Fixture fixture(window);
        QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
        DialogFrame* dialog = fixture.dialog();
        dialog->open();
        // The dialog is a child widget and not a window of its own, which is why grabbing the
        // window below also captures it.
        QVERIFY(!dialog->isWindow());
        QCOMPARE(dialog->geometry(), fixture.window.rect());
        QCOMPARE(dialog->card()->width(), cardWidth);
        QCOMPARE(dialog->card()->geometry().center().x(), fixture.window.rect().center().x());

        const QImage shot = fixture.window.grab().toImage();
        // Beside the card: the page under the scrim; in the card: the opaque surface.
        QCOMPARE(shot.pixel(2, 2), Theme::over(Colour::kScrim, Colour::kBackground));
        // Moves from the card's bottom left corner to the right and up, away from the rounding, to
        // hit the plain surface.
        const QPoint inCard = dialog->card()->geometry().bottomLeft() + QPoint(Space::kXXL / 2, -Space::kXXL);
        QCOMPARE(shot.pixel(inCard), Colour::kSurface);
        // Rounded corners: the very corner of the card shows the backdrop.
        QCOMPARE(shot.pixel(dialog->card()->geometry().topLeft()), Theme::over(Colour::kScrim, Colour::kBackground));
    }

    void focusGoesToTheFirstFieldAndComesBack()
    {
        Fixture fixture;
        QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
        QCOMPARE(focusName(), QStringLiteral("beneath"));
        // A QPointer turns null when the dialog is deleted, which the test waits for after closing
        // it.
        QPointer<DialogFrame> dialog = fixture.dialog();
        dialog->open();
        QCOMPARE(focusName(), QStringLiteral("field"));
        // Tab cycles inside the dialog and never reaches the window beneath.
        QStringList walk;
        // Three Tabs visit "cancel", "ok" and then "field" again; the fourth shows that the cycle
        // repeats.
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walk << focusName();
        }
        QCOMPARE(walk, (QStringList{"cancel", "ok", "field", "cancel"}));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(focusName(), QStringLiteral("field"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        // Retries while events are processed, since the deletion need not be complete when the key
        // press returns.
        QTRY_VERIFY(!dialog);
        QCOMPARE(focusName(), QStringLiteral("beneath"));
    }

    void waysToClose_data()
    {
        QTest::addColumn<bool>("dismissible");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("result"); // -1: stays open
        QTest::newRow("Escape, dismissible") << true << "escape" << int(DialogFrame::Rejected);
        QTest::newRow("Escape, not dismissible") << false << "escape" << -1;
        QTest::newRow("click beside, dismissible") << true << "beside" << int(DialogFrame::Rejected);
        QTest::newRow("click beside, not dismissible") << false << "beside" << -1;
        QTest::newRow("click in the card") << true << "card" << -1;
        QTest::newRow("Return on a focused button") << false << "return" << int(DialogFrame::Accepted);
        QTest::newRow("the page goes away") << false << "page" << int(DialogFrame::Rejected);
    }
    void waysToClose()
    {
        QFETCH(bool, dismissible);
        QFETCH(QString, action);
        QFETCH(int, result);
        Fixture fixture;
        QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
        QPointer<DialogFrame> dialog = fixture.dialog(dismissible);
        QSignalSpy finished(dialog.data(), &DialogFrame::finished);
        dialog->open();
        QCOMPARE(DialogFrame::current(fixture.page), dialog.data());
        if (action == u"escape") {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        } else if (action == u"beside") {
            QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(3, 3));
        } else if (action == u"card") {
            QTest::mouseClick(dialog->card(), Qt::LeftButton, {}, QPoint(5, 5));
        } else if (action == u"return") {
            dialog->findChild<QPushButton*>(QStringLiteral("ok"))->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        } else if (action == u"page") {
            delete fixture.page;
        }
        if (result < 0) {
            QCoreApplication::sendPostedEvents(); // what the action queued has run
            QVERIFY(dialog && dialog->isVisible());
            QCOMPARE(finished.size(), 0);
            return;
        }
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toInt(), result);
        QTRY_VERIFY(!dialog);
        QVERIFY(!DialogFrame::current(&fixture.window));
    }

    void keysDoNotReachTheWindowBeneath()
    {
        Fixture fixture;
        QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
        DialogFrame* dialog = fixture.dialog(false);
        dialog->open();
        // The keys go to whatever has focus, so the text ends up in the dialog's field only if
        // opening moved focus there.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("abc"));
        QCOMPARE(dialog->findChild<QLineEdit*>(QStringLiteral("field"))->text(), QStringLiteral("abc"));
        QVERIFY(fixture.beneath->text().isEmpty());
    }

    void askWaitsForTheAnswerAndTestsCanGiveIt()
    {
        Fixture fixture;
        QStringList seen;
        // Holds a reference to the local list, so the hook must be removed before this function
        // ends.
        DialogFrame::setAnswerForTests([&seen](DialogFrame* dialog) -> std::optional<int> {
            seen << dialog->objectName();
            return DialogFrame::Accepted;
        });
        DialogFrame* dialog = fixture.dialog();
        dialog->setObjectName(QStringLiteral("question"));
        // waitFor runs the event loop until the coroutine finishes; the hook's value becomes the
        // result without a click.
        QCOMPARE(QCoro::waitFor(DialogFrame::ask(dialog)), int(DialogFrame::Accepted));
        QCOMPARE(seen, QStringList{"question"});

        DialogFrame::setAnswerForTests({});
        DialogFrame* unanswered = fixture.dialog();
        // Without a hook nobody answers, so the dialog is deleted after 50 ms, while ask is
        // waiting. The wait must end with a rejection and not hang.
        QTimer::singleShot(50, unanswered, [unanswered] { delete unanswered; });
        QCOMPARE(QCoro::waitFor(DialogFrame::ask(unanswered)), int(DialogFrame::Rejected));
    }
};

QTEST_MAIN(TestDialogFrame)
#include "tst_dialog_frame.moc"
