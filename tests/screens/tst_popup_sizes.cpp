// Menus and calendars that open over a page, in a narrow window: every entry of a field's menu is
// in sight without scrolling and with room around its text, and the month grid shows all its weeks.

#include "controls/dialog_frame.h"
#include "i18n/translations.h"
#include "screens/settings_screen.h"
#include "screens/stats_range_dialog.h"
#include "screens/support_dialogs.h"
#include "support/isolated_profile.h"
#include "theme/app_theme.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QScrollBar>
#include <QTest>

#include <functional>

Q_DECLARE_METATYPE(std::function<QComboBox*(QWidget*)>)

class TestPopupSizes : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { AppTheme::apply(*qApp); }
    void cleanup() { AppTranslations::setLanguage(QStringLiteral("pt")); }

    void menusShowEveryEntryWithRoom_data()
    {
        using Open = std::function<QComboBox*(QWidget*)>;
        QTest::addColumn<QString>("language");
        QTest::addColumn<Open>("open");
        const Open languages = [](QWidget* window) -> QComboBox* {
            auto* settings = new SettingsScreen;
            settings->setParent(window);
            settings->resize(window->size());
            settings->show();
            return settings->findChild<QComboBox*>(QStringLiteral("languageMenu"));
        };
        const Open topics = [](QWidget* window) -> QComboBox* {
            SupportDialogs::showContactDialog(window);
            DialogFrame* contact = DialogFrame::current(window);
            return contact ? contact->findChild<QComboBox*>(QStringLiteral("contactTopic")) : nullptr;
        };
        for (const char* language : {"pt", "de"}) {
            QTest::addRow("language menu, %s", language) << QString::fromLatin1(language) << languages;
            QTest::addRow("contact topic, %s", language) << QString::fromLatin1(language) << topics;
        }
    }
    void menusShowEveryEntryWithRoom()
    {
        QFETCH(QString, language);
        QFETCH(std::function<QComboBox*(QWidget*)>, open);
        IsolatedProfile profile;
        AppTranslations::setLanguage(language);
        QWidget window;
        window.resize(480, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QComboBox* menu = open(&window);
        QVERIFY(menu);
        QTRY_VERIFY(menu->isVisible());
        menu->showPopup();
        QAbstractItemView* list = menu->view();
        QTRY_VERIFY(list->isVisible());
        QCOMPARE(list->verticalScrollBar()->maximum(), 0);
        const QRect inSight = list->viewport()->rect();
        const QFontMetrics metrics(list->font());
        for (int row = 0; row < menu->count(); ++row) {
            const QRect entry = list->visualRect(list->model()->index(row, 0));
            QVERIFY2(inSight.contains(entry), qPrintable(menu->itemText(row)));
            QVERIFY2(entry.height() >= 2 * metrics.height(), qPrintable(menu->itemText(row)));
            QVERIFY2(metrics.horizontalAdvance(menu->itemText(row)) + 8 <= entry.width(),
                     qPrintable(menu->itemText(row)));
        }
        menu->hidePopup();
    }

    // The range dialog's calendar: the sixth week's row lies inside the grid.
    void rangeCalendarShowsEveryWeek_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QDate>("month");
        QTest::newRow("pt, six weeks") << QStringLiteral("pt") << QDate(2020, 8, 1);
        QTest::newRow("de, six weeks") << QStringLiteral("de") << QDate(2020, 8, 1);
    }
    void rangeCalendarShowsEveryWeek()
    {
        QFETCH(QString, language);
        QFETCH(QDate, month);
        IsolatedProfile profile;
        AppTranslations::setLanguage(language);
        QWidget window;
        window.resize(480, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* dialog = new StatsRangeDialog(&window, month, QDate(2024, 1, 1));
        dialog->open();
        auto* from = dialog->findChild<QDateEdit*>(QStringLiteral("statsRangeFrom"));
        QTRY_VERIFY(from->isVisible());
        QTest::mouseClick(from, Qt::LeftButton, {}, QPoint(from->width() - 12, from->height() / 2));
        QCalendarWidget* calendar = from->calendarWidget();
        QTRY_VERIFY(calendar->isVisible());
        auto* grid = calendar->findChild<QAbstractItemView*>();
        QVERIFY(grid);
        const QAbstractItemModel* days = grid->model();
        const QRect lastRow = grid->visualRect(days->index(days->rowCount() - 1, days->columnCount() - 1));
        QVERIFY2(grid->viewport()->rect().contains(lastRow),
                 qPrintable(QStringLiteral("%1 in %2 high").arg(lastRow.bottom()).arg(grid->viewport()->height())));
        // The month is named in the interface's language.
        QCOMPARE(calendar->locale().language(), QLocale(language).language());
        calendar->window()->hide();
    }
};

QTEST_MAIN(TestPopupSizes)
#include "tst_popup_sizes.moc"
