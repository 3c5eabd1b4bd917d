#include "controls/accessibility.h"
#include "controls/dial_code_menu.h"
#include "controls/dialog_frame.h"
#include "controls/key_display.h"
#include "controls/settings_tiles.h"
#include "controls/snack_bar.h"
#include "i18n/translations.h"
#include "theme/app_theme.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

using OptionalKey = std::optional<QList<int>>;
Q_DECLARE_METATYPE(OptionalKey)

namespace {

struct Heard {
    QAccessible::Event type;
    QObject* object;
    QString name;
};

QList<Heard>& heard()
{
    static QList<Heard> events;
    return events;
}

void listen(QAccessibleEvent* event)
{
    QAccessibleInterface* iface = event->accessibleInterface();
    heard().append({event->type(), event->object(), iface ? iface->text(QAccessible::Name) : QString()});
}

QAccessibleInterface* accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// Every object below `iface` that assistive technology can reach.
QList<QObject*> reachable(QAccessibleInterface* iface)
{
    QList<QObject*> objects;
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        objects.append(child->object());
        objects.append(reachable(child));
    }
    return objects;
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        AppTheme::apply(*qApp);
        Accessibility::install();
        Accessibility::setObserverForTests(listen);
    }

    void init()
    {
        heard().clear();
        AppTranslations::setLanguage(QStringLiteral("pt"));
    }

    void dialogIsAModalDialogNamedByItsTitleAndHidesThePage()
    {
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        auto* field = new QLineEdit;
        field->setAccessibleName(QStringLiteral("Email"));
        column->addWidget(field);
        window.resize(800, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        auto* dialog = new DialogFrame(field);
        dialog->addTitle(QStringLiteral("Terminar sessão"), QStringLiteral("logout"));
        auto* ok = new QPushButton(QStringLiteral("OK"));
        dialog->addButtonRow()->addWidget(ok);
        dialog->open();

        QAccessibleInterface* frame = accessible(dialog);
        QCOMPARE(frame->role(), QAccessible::Dialog);
        QCOMPARE(frame->text(QAccessible::Name), QStringLiteral("Terminar sessão"));
        QVERIFY(frame->state().modal);
        const QList<QObject*> open = reachable(accessible(&window));
        QVERIFY(open.contains(ok));
        QVERIFY(!open.contains(field));
        QCOMPARE(accessible(&window)->childCount(), 1);
        QCOMPARE(accessible(&window)->indexOfChild(frame), 0);
        const bool started = std::any_of(heard().cbegin(), heard().cend(), [dialog](const Heard& event) {
            return event.type == QAccessible::DialogStart && event.object == dialog;
        });
        QVERIFY(started);

        dialog->reject();
        QVERIFY(reachable(accessible(&window)).contains(field));
    }

    void keyReadsAsOnePhrase_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<OptionalKey>("numbers");
        QTest::addColumn<OptionalKey>("stars");
        QTest::addColumn<QString>("name");
        using Key = OptionalKey;
        QTest::newRow("pt") << "pt" << Key({10, 14, 15, 19, 45}) << Key({4, 12})
                            << "números 10 14 15 19 45, estrelas 04 12";
        QTest::newRow("en") << "en" << Key({3, 7, 22, 40, 50}) << Key({1, 9}) << "numbers 03 07 22 40 50, stars 01 09";
        QTest::newRow("multiple bet") << "en" << Key({1, 2, 3, 4, 5, 6}) << Key({1, 2, 3})
                                      << "numbers 01 02 03 04 05 06, stars 01 02 03";
        QTest::newRow("no key") << "pt" << Key() << Key() << "Ainda sem chave";
        QTest::newRow("stars missing") << "en" << Key({1, 2, 3, 4, 5}) << Key() << "No key yet";
    }

    void keyReadsAsOnePhrase()
    {
        QFETCH(QString, language);
        QFETCH(OptionalKey, numbers);
        QFETCH(OptionalKey, stars);
        QFETCH(QString, name);
        AppTranslations::setLanguage(language);
        KeyDisplay key(numbers, stars);
        QAccessibleInterface* iface = accessible(&key);
        QCOMPARE(iface->text(QAccessible::Name), name);
        // No ball, star or label is read again on its own.
        QCOMPARE(iface->childCount(), 0);
    }

    void newKeyIsAnnouncedByName()
    {
        KeyDisplay key;
        heard().clear();
        key.setKey(QList<int>{1, 2, 3, 4, 5}, QList<int>{6, 7});
        const bool renamed = std::any_of(heard().cbegin(), heard().cend(), [&key](const Heard& event) {
            return event.type == QAccessible::NameChanged && event.object == &key &&
                   event.name == QStringLiteral("números 01 02 03 04 05, estrelas 06 07");
        });
        QVERIFY(renamed);
    }

    void announcementIsAnAlertWithTheText()
    {
        QLabel notice(QStringLiteral("Email ou password incorretos"));
        Accessibility::announce(&notice);
        QCOMPARE(accessible(&notice)->role(), QAccessible::AlertMessage);
        QCOMPARE(heard().size(), 2);
        QCOMPARE(heard().last().type, QAccessible::Alert);
        QCOMPARE(heard().last().name, QStringLiteral("Email ou password incorretos"));

        heard().clear();
        Accessibility::announce(&notice, QStringLiteral("Código encontrado"));
        QCOMPARE(heard().last().type, QAccessible::Alert);
        QCOMPARE(heard().last().name, QStringLiteral("Código encontrado"));
    }

    void snackBarIsAnnounced()
    {
        QWidget window;
        window.resize(600, 400);
        window.show();
        SnackBar::show(&window, QStringLiteral("Chave guardada nas tuas chaves pessoais"));
        const bool alerted = std::any_of(heard().cbegin(), heard().cend(), [](const Heard& event) {
            return event.type == QAccessible::Alert &&
                   event.name == QStringLiteral("Chave guardada nas tuas chaves pessoais");
        });
        QVERIFY(alerted);
    }

    void plainNameDropsEmojiAndMarkup_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::newRow("emoji") << QStringLiteral("📋 Todos") << QStringLiteral("Todos");
        QTest::newRow("joined emoji") << QStringLiteral("👨‍👩‍👧 Família") << QStringLiteral("Família");
        QTest::newRow("symbol") << QStringLiteral("✅ Passou") << QStringLiteral("Passou");
        QTest::newRow("rich text") << QStringLiteral("<b>Último</b> sorteio") << QStringLiteral("Último sorteio");
        QTest::newRow("accents kept") << QStringLiteral("Estatísticas — 2024") << QStringLiteral("Estatísticas — 2024");
    }

    void plainNameDropsEmojiAndMarkup()
    {
        QFETCH(QString, text);
        QFETCH(QString, name);
        QCOMPARE(Accessibility::plainName(text), name);
    }

    void rolesAndStatesComeFromTheSetters()
    {
        QPushButton chip(QStringLiteral("📋 Todos"));
        chip.setCheckable(true);
        chip.setChecked(true);
        QCOMPARE(accessible(&chip)->role(), QAccessible::CheckBox); // Qt's own interface first
        Accessibility::setRole(&chip, QAccessible::RadioButton);
        QAccessibleInterface* iface = accessible(&chip);
        QCOMPARE(iface->role(), QAccessible::RadioButton);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Todos"));
        QVERIFY(iface->state().checkable);
        QVERIFY(iface->state().checked);
        QVERIFY(iface->actionInterface());
        QCOMPARE(iface->actionInterface()->actionNames().value(0), QAccessibleActionInterface::toggleAction());

        QWidget card;
        Accessibility::setExpanded(&card, false);
        QVERIFY(accessible(&card)->state().expandable);
        QVERIFY(accessible(&card)->state().collapsed);
        Accessibility::setExpanded(&card, true);
        QVERIFY(accessible(&card)->state().expanded);
        QVERIFY(!accessible(&card)->state().collapsed);

        QLabel picture;
        Accessibility::setDecorative(&picture);
        QVERIFY(accessible(&picture)->state().invisible);
    }

    void labelIsReadWithoutItsSymbols()
    {
        QWidget box;
        auto* title = new QLabel(QStringLiteral("📊 Estatísticas"), &box);
        auto* caption = new QLabel(QStringLiteral("🔐 Password"), &box);
        auto* field = new QLineEdit(&box);
        caption->setBuddy(field);
        auto* plain = new QLabel(QStringLiteral("Último sorteio"), &box);
        QCOMPARE(accessible(title)->text(QAccessible::Name), QStringLiteral("Estatísticas"));
        QCOMPARE(accessible(title)->role(), QAccessible::StaticText);
        QCOMPARE(accessible(plain)->text(QAccessible::Name), QStringLiteral("Último sorteio"));
        const auto labelled = accessible(caption)->relations(QAccessible::Labelled);
        QCOMPARE(labelled.size(), 1);
        QCOMPARE(labelled.first().first->object(), field);
    }

    // The settings and account tiles are push buttons that screen readers can press.
    void actionTileIsAPushButtonWithPress()
    {
        ActionCard tile(QStringLiteral("logout"), QStringLiteral("Sair"), QStringLiteral("Terminar sessão"));
        QAccessibleInterface* iface = accessible(&tile);
        QCOMPARE(iface->role(), QAccessible::Button);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Sair"));
        QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("Terminar sessão"));
        QVERIFY(iface->actionInterface());
        QCOMPARE(iface->actionInterface()->actionNames().value(0), QAccessibleActionInterface::pressAction());
        int clicks = 0;
        connect(&tile, &ActionCard::clicked, this, [&clicks] { ++clicks; });
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicks, 1);
        tile.setUnavailable();
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicks, 1);
    }

    void toolTipIsNotReadAgainAfterTheName()
    {
        QPushButton close;
        close.setAccessibleName(QStringLiteral("Fechar"));
        close.setToolTip(QStringLiteral("Fechar"));
        Accessibility::setRole(&close, QAccessible::Button);
        QCOMPARE(accessible(&close)->text(QAccessible::Description), QString());
        close.setToolTip(QStringLiteral("Fecha a janela sem enviar"));
        QCOMPARE(accessible(&close)->text(QAccessible::Description), QStringLiteral("Fecha a janela sem enviar"));
    }

    // A menu is read by its name, else by its choice, never with the choice's flag;
    // the choice is its value, and a tool tip that says the name is not read again.
    void menuIsNamedWithoutEmojiAndTipsAreNotRepeated()
    {
        DialCodeMenu dialCode;
        dialCode.setCode(QStringLiteral("+351"));
        QCOMPARE(dialCode.currentText(), QStringLiteral("🇵🇹 Portugal (+351)"));
        QCOMPARE(accessible(&dialCode)->role(), QAccessible::ComboBox);
        QCOMPARE(accessible(&dialCode)->text(QAccessible::Name), QStringLiteral("Portugal (+351)"));
        QCOMPARE(accessible(&dialCode)->text(QAccessible::Value), QStringLiteral("Portugal (+351)"));
        // Its list: every entry without its flag.
        QCOMPARE(accessible(&dialCode)->childCount(), 1);
        QAccessibleInterface* list = accessible(&dialCode)->child(0);
        QCOMPARE(list->object(), dialCode.view());
        QStringList entries;
        for (int i = 0; i < list->childCount(); ++i) {
            entries << list->child(i)->text(QAccessible::Name);
        }
        QVERIFY2(entries.contains(QStringLiteral("Espanha (+34)")), qPrintable(entries.join(QLatin1Char('|'))));
        for (const QString& entry : entries) {
            QCOMPARE(Accessibility::plainName(entry), entry);
        }

        QComboBox country;
        country.addItems({QStringLiteral("Automático"), QStringLiteral("Portugal")});
        country.setAccessibleName(QStringLiteral("País"));
        country.setToolTip(QStringLiteral("País"));
        QCOMPARE(accessible(&country)->text(QAccessible::Name), QStringLiteral("País"));
        QCOMPARE(accessible(&country)->text(QAccessible::Value), QStringLiteral("Automático"));
        QCOMPARE(accessible(&country)->text(QAccessible::Description), QString());
        country.setToolTip(QStringLiteral("O país dos resultados"));
        QCOMPARE(accessible(&country)->text(QAccessible::Description), QStringLiteral("O país dos resultados"));
        QVERIFY(accessible(&country)->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::showMenuAction()));
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
