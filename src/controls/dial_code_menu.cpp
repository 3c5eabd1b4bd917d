#include "controls/dial_code_menu.h"

#include "controls/accessibility.h"
#include "models/profile_rules.h"

#include <QStylePainter>

DialCodeMenu::DialCodeMenu(QWidget* parent)
    : QComboBox(parent)
{
    setObjectName(QStringLiteral("dialCodeMenu"));
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(5);
    for (const ProfileRules::DialCode& entry : ProfileRules::dialCodes()) {
        const QString label = ProfileRules::dialCodeLabel(entry.code);
        addItem(label, entry.code);
        // Read without the flag.
        setItemData(count() - 1, Accessibility::plainName(label), Qt::AccessibleTextRole);
    }
}

QString DialCodeMenu::code() const
{
    return currentData().toString();
}

void DialCodeMenu::setCode(const QString& code)
{
    int index = findData(code);
    // An unknown code becomes an entry of its own, so code() returns it unchanged; setting it
    // again finds that entry and adds no duplicate.
    if (index < 0) {
        addItem(code, code);
        index = count() - 1;
    }
    setCurrentIndex(index);
}

void DialCodeMenu::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // Swaps the label for the code in this style option only; the entries in the list keep their
    // full text.
    option.currentText = code();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
