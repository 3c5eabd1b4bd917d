#include "controls/accessibility.h"

#include "controls/dialog_frame.h"
#include "controls/key_display.h"
#include "i18n/app_texts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPointer>
#include <QScrollBar>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QWidget>

#include <algorithm>

namespace {

constexpr const char* kRoleProperty = "_a11yRole";
constexpr const char* kExpandedProperty = "_a11yExpanded";
constexpr const char* kDecorativeProperty = "_a11yDecorative";
constexpr const char* kLiveProperty = "_a11yLive";
constexpr const char* kLiveTextProperty = "_a11yLiveText";
constexpr const char* kOwnProperty = "_a11yOwn";
constexpr const char* kOffscreenProperty = "_a11yOffscreen";
constexpr const char* kModalProperty = "_a11yModal";

std::function<void(QAccessibleEvent*)>& observer()
{
    static std::function<void(QAccessibleEvent*)> watcher;
    return watcher;
}

bool isEmojiOrJoiner(char32_t c)
{
    if (c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0x1F3FB && c <= 0x1F3FF)) {
        return true; // joiners, variation selectors, skin tones
    }
    if (c >= 0x1F000 && c <= 0x1FAFF) {
        return true; // pictographs, emoticons, transport, symbols and pictographs
    }
    if ((c >= 0x2600 && c <= 0x27BF) || (c >= 0x2B00 && c <= 0x2BFF)) {
        return true; // miscellaneous symbols, dingbats, arrows
    }
    return false;
}

bool hasSymbol(const QString& text)
{
    const QList<uint> characters = text.toUcs4();
    return std::any_of(characters.cbegin(), characters.cend(),
                       [](uint c) { return isEmojiOrJoiner(static_cast<char32_t>(c)); });
}

QString widgetText(const QWidget* widget)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return QString(button->text()).remove(QLatin1Char('&'));
    }
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        return label->text();
    }
    return {};
}

// The interface of a widget that took a role, states or a notice from the
// setters: reads them from the widget every time it is asked.
class OwnAccessible : public QAccessibleWidget {
public:
    explicit OwnAccessible(QWidget* widget, QAccessible::Role role = QAccessible::Client)
        : QAccessibleWidget(widget, role)
    {
    }

    QAccessible::Role role() const override
    {
        const QVariant role = widget()->property(kRoleProperty);
        if (role.isValid()) {
            return static_cast<QAccessible::Role>(role.toInt());
        }
        if (widget()->property(kLiveProperty).toBool()) {
            return QAccessible::AlertMessage;
        }
        if (qobject_cast<QAbstractButton*>(widget())) {
            return QAccessible::Button;
        }
        if (qobject_cast<QLabel*>(widget())) {
            return QAccessible::StaticText;
        }
        return QAccessibleWidget::role();
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: {
            QString name = widget()->property(kLiveTextProperty).toString();
            if (name.isEmpty()) {
                name = widget()->accessibleName();
            }
            if (name.isEmpty()) {
                name = widgetText(widget());
            }
            return Accessibility::plainName(name);
        }
        case QAccessible::Description: {
            // A tool tip that says the name again is not read twice.
            const QString description = widget()->accessibleDescription();
            if (!description.isEmpty()) {
                return description;
            }
            const QString tip = Accessibility::plainName(widget()->toolTip());
            return tip == text(QAccessible::Name) ? QString() : tip;
        }
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (widget()->property(kDecorativeProperty).toBool()) {
            state.invisible = true;
        }
        if (widget()->property(kOffscreenProperty).toBool()) {
            state.offscreen = true;
        }
        if (widget()->property(kModalProperty).toBool()) {
            state.modal = true;
        }
        const QVariant expanded = widget()->property(kExpandedProperty);
        if (expanded.isValid()) {
            state.expandable = true;
            state.expanded = expanded.toBool();
            state.collapsed = !expanded.toBool();
        }
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget())) {
            if (button->isCheckable()) {
                state.checkable = true;
                state.checked = button->isChecked();
            }
        }
        if (widget()->property(kLiveProperty).toBool()) {
            state.focusable = widget()->focusPolicy() != Qt::NoFocus;
        }
        return state;
    }

    int childCount() const override
    {
        const bool hidden =
            widget()->property(kDecorativeProperty).toBool() || widget()->property(kOffscreenProperty).toBool();
        return hidden ? 0 : QAccessibleWidget::childCount();
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (clickable()) {
            const QAccessible::Role r = role();
            names.prepend(r == QAccessible::CheckBox || r == QAccessible::RadioButton ? toggleAction() : pressAction());
        }
        return names;
    }

    void doAction(const QString& action) override
    {
        if ((action == pressAction() || action == toggleAction()) && clickable() && widget()->isEnabled()) {
            QMetaObject::invokeMethod(widget(), "click");
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    bool clickable() const
    {
        if (qobject_cast<QAbstractButton*>(widget())) {
            return true;
        }
        const QMetaObject* meta = widget()->metaObject();
        return meta->indexOfMethod("click()") >= 0;
    }
};

// A DialogFrame: a modal dialog named by its title.
class DialogAccessible final : public QAccessibleWidget {
public:
    explicit DialogAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Dialog)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            if (!widget()->accessibleName().isEmpty()) {
                return widget()->accessibleName();
            }
            if (const QLabel* title = static_cast<const DialogFrame*>(widget())->titleLabel()) {
                return Accessibility::plainName(title->text());
            }
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.modal = true;
        return state;
    }
};

// A plain widget of the program's own (a window, a page): while a dialog is
// open over it, the dialog is all it shows.
class PlainAccessible final : public QAccessibleWidget {
public:
    explicit PlainAccessible(QWidget* widget)
        : QAccessibleWidget(widget)
    {
    }

    QAccessible::Role role() const override
    {
        return widget()->isWindow() ? QAccessible::Window : QAccessibleWidget::role();
    }

    int childCount() const override { return dialog() ? 1 : QAccessibleWidget::childCount(); }

    QAccessibleInterface* child(int index) const override
    {
        if (QWidget* open = dialog()) {
            return index == 0 ? QAccessible::queryAccessibleInterface(open) : nullptr;
        }
        return QAccessibleWidget::child(index);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (QWidget* open = dialog()) {
            return child && child->object() == open ? 0 : -1;
        }
        return QAccessibleWidget::indexOfChild(child);
    }

private:
    QWidget* dialog() const
    {
        DialogFrame* open = DialogFrame::current(widget());
        if (open && open->parentWidget() == widget()) {
            return open;
        }
        const QObjectList& children = widget()->children();
        for (auto it = children.crbegin(); it != children.crend(); ++it) {
            auto* child = qobject_cast<QWidget*>(*it);
            if (child && child->isVisible() && child->property(kModalProperty).toBool()) {
                return child;
            }
        }
        return nullptr;
    }
};

// A label whose text carries an emoji or a symbol: read without it, and still
// the label of its buddy.
class SymbolLabelAccessible final : public QAccessibleWidget {
public:
    explicit SymbolLabelAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            const QString name = widget()->accessibleName();
            return Accessibility::plainName(name.isEmpty() ? static_cast<const QLabel*>(widget())->text() : name);
        }
        return QAccessibleWidget::text(t);
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override
    {
        auto found = QAccessibleWidget::relations(match);
        QWidget* buddy = static_cast<const QLabel*>(widget())->buddy();
        if (buddy && (match & QAccessible::Labelled)) {
            found.append({QAccessible::queryAccessibleInterface(buddy), QAccessible::Labelled});
        }
        return found;
    }
};

// A menu (combo box): named by its accessible name, else by its choice, and
// neither with its emoji; the choice is its value; a tool tip that says the name
// again is not read twice. (Qt's own interface names a menu by its choice on
// Linux, flag and all, whatever its accessible name.) Its child is the list it
// opens, as in Qt's own.
class MenuAccessible final : public QAccessibleWidget {
public:
    explicit MenuAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::ComboBox)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: {
            const QString name = widget()->accessibleName();
            return name.isEmpty() ? choice() : Accessibility::plainName(name);
        }
        case QAccessible::Value:
            return choice();
        case QAccessible::Description: {
            const QString description = widget()->accessibleDescription();
            if (!description.isEmpty()) {
                return description;
            }
            const QString tip = Accessibility::plainName(widget()->toolTip());
            return tip == text(QAccessible::Name) || tip == choice() ? QString() : tip;
        }
        default:
            return QAccessibleWidget::text(t);
        }
    }

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(menu()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() == menu()->view() ? 0 : -1;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& action) override
    {
        if ((action == showMenuAction() || action == pressAction()) && widget()->isEnabled()) {
            if (menu()->view()->isVisible()) {
                menu()->hidePopup();
            } else {
                menu()->showPopup();
            }
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QComboBox* menu() const { return static_cast<QComboBox*>(widget()); }
    QString choice() const { return Accessibility::plainName(menu()->currentText()); }
};

// A key: one phrase, no child per ball.
class KeyAccessible final : public QAccessibleWidget {
public:
    explicit KeyAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            const auto* key = static_cast<const KeyDisplay*>(widget());
            if (key->isEmpty()) {
                return Accessibility::emptyKeyName();
            }
            return Accessibility::keyPhrase(*key->numbers(), *key->stars());
        }
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
};

// A QWidget, or a class of the program's own made straight from QWidget: Qt's
// own controls (and ours made from them) keep their interfaces.
bool isPlainWidget(const QObject* object)
{
    for (const QMetaObject* meta = object->metaObject(); meta; meta = meta->superClass()) {
        const char* name = meta->className();
        if (name[0] == 'Q' && name[1] >= 'A' && name[1] <= 'Z') {
            return qstrcmp(name, "QWidget") == 0;
        }
    }
    return false;
}

bool usesOwnInterface(const QObject* object)
{
    return object->property(kOwnProperty).toBool() || object->property(kOffscreenProperty).isValid() ||
           object->property(kModalProperty).toBool() || object->property(kRoleProperty).isValid() ||
           object->property(kExpandedProperty).isValid() || object->property(kDecorativeProperty).toBool() ||
           object->property(kLiveProperty).toBool();
}

// Names the scroll bars Qt makes for scroll areas and lists, which nobody else names.
class ScrollBarNamer final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Polish) {
            if (auto* bar = qobject_cast<QScrollBar*>(watched); bar && bar->accessibleName().isEmpty()) {
                bar->setAccessibleName(AppTexts::get("a11y_scroll_bar"));
            }
        }
        return false;
    }
};

QAccessibleInterface* factory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType() || className != QLatin1String(object->metaObject()->className())) {
        return nullptr;
    }
    auto* widget = static_cast<QWidget*>(object);
    if (qobject_cast<DialogFrame*>(object)) {
        return new DialogAccessible(widget);
    }
    if (qobject_cast<KeyDisplay*>(object)) {
        return new KeyAccessible(widget);
    }
    if (qobject_cast<QComboBox*>(object)) {
        return new MenuAccessible(widget);
    }
    if (usesOwnInterface(object)) {
        return new OwnAccessible(widget);
    }
    if (auto* label = qobject_cast<QLabel*>(object); label && label->pixmap().isNull() && hasSymbol(label->text())) {
        return new SymbolLabelAccessible(widget);
    }
    if (isPlainWidget(object)) {
        return new PlainAccessible(widget);
    }
    return nullptr;
}

// Replaces an interface made before the widget took its settings.
void refresh(QWidget* widget)
{
    static bool installed = false;
    if (!installed) {
        Accessibility::install();
        installed = true;
    }
    if (qobject_cast<DialogFrame*>(widget) || qobject_cast<KeyDisplay*>(widget)) {
        return; // their own interfaces read the settings
    }
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    const bool current =
        dynamic_cast<OwnAccessible*>(iface) || (dynamic_cast<PlainAccessible*>(iface) && !usesOwnInterface(widget));
    if (iface && !current) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
    }
}

} // namespace

namespace Accessibility {

void install()
{
    static bool done = false;
    if (!done) {
        QAccessible::installFactory(factory);
        if (QCoreApplication* app = QCoreApplication::instance()) {
            app->installEventFilter(new ScrollBarNamer(app));
        }
        done = true;
    }
}

QString plainName(const QString& text)
{
    QString plain = Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
    QString result;
    result.reserve(plain.size());
    for (const char32_t c : plain.toUcs4()) {
        if (!isEmojiOrJoiner(c)) {
            result.append(QString::fromUcs4(&c, 1));
        }
    }
    return result.simplified();
}

QString textOf(const QWidget* widget)
{
    QStringList parts;
    for (const QLabel* label : widget->findChildren<QLabel*>()) {
        const QString text = plainName(label->text());
        if (!text.isEmpty() && !label->isHidden()) {
            parts.append(text);
        }
    }
    return parts.join(QStringLiteral(". "));
}

QString ballName(int value, bool star)
{
    return AppTexts::get(star ? "a11y_star" : "a11y_number", {{"value", KeyDisplay::twoDigitLabel(value)}});
}

QString keyPhrase(const QList<int>& numbers, const QList<int>& stars)
{
    if (numbers.isEmpty() || stars.isEmpty()) {
        return emptyKeyName();
    }
    const auto joined = [](const QList<int>& values) {
        QStringList labels;
        for (const int value : values) {
            labels.append(KeyDisplay::twoDigitLabel(value));
        }
        return labels.join(QLatin1Char(' '));
    };
    return AppTexts::get("a11y_key", {{"numbers", joined(numbers)}, {"stars", joined(stars)}});
}

QString emptyKeyName()
{
    return AppTexts::get("a11y_key_empty");
}

void setRole(QWidget* widget, QAccessible::Role role)
{
    widget->setProperty(kRoleProperty, static_cast<int>(role));
    refresh(widget);
}

void setExpanded(QWidget* widget, bool expanded)
{
    const bool changed = widget->property(kExpandedProperty) != QVariant(expanded);
    widget->setProperty(kExpandedProperty, expanded);
    refresh(widget);
    if (changed) {
        QAccessible::State states;
        states.expanded = true;
        states.collapsed = true;
        QAccessibleStateChangeEvent event(widget, states);
        send(event);
    }
}

void setToolTip(QWidget* widget, const QString& tip)
{
    widget->setToolTip(tip);
    widget->setProperty(kOwnProperty, true);
    refresh(widget);
}

void nameFieldAction(QLineEdit* field, QAction* action, const QString& name, const QString& description)
{
    action->setText(name);
    for (QToolButton* button : field->findChildren<QToolButton*>()) {
        if (button->defaultAction() == action) {
            button->setAccessibleName(name);
            button->setAccessibleDescription(description);
            button->setProperty(kOwnProperty, true);
            refresh(button);
        }
    }
}

void setOffscreen(QWidget* widget, bool offscreen)
{
    widget->setProperty(kOffscreenProperty, offscreen);
    refresh(widget);
    QAccessible::State states;
    states.offscreen = true;
    QAccessibleStateChangeEvent event(widget, states);
    send(event);
}

void setModalOverlay(QWidget* overlay)
{
    overlay->setProperty(kModalProperty, true);
    refresh(overlay);
    if (QWidget* window = overlay->parentWidget(); window && isPlainWidget(window)) {
        refresh(window); // it shows only the overlay while that is visible
    }
}

void setDecorative(QWidget* widget)
{
    widget->setProperty(kDecorativeProperty, true);
    refresh(widget);
}

void announce(QWidget* widget, const QString& text)
{
    widget->setProperty(kLiveProperty, true);
    widget->setProperty(kLiveTextProperty, text);
    refresh(widget);
    QAccessibleEvent nameChanged(widget, QAccessible::NameChanged);
    send(nameChanged);
    QAccessibleEvent alert(widget, QAccessible::Alert);
    send(alert);
}

void send(QAccessibleEvent& event)
{
    if (observer()) {
        observer()(&event);
    }
    QAccessible::updateAccessibility(&event);
}

void setObserverForTests(std::function<void(QAccessibleEvent*)> watcher)
{
    observer() = std::move(watcher);
}

} // namespace Accessibility
