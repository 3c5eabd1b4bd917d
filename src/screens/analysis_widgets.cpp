#include "screens/analysis_widgets.h"

#include "controls/accessibility.h"
#include "controls/busy_indicator.h"
#include "controls/card.h"
#include "i18n/app_texts.h"
#include "i18n/local_format.h"
#include "theme/icons.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QToolButton>

namespace {

// Tabs that fit a narrow room: their labels take two lines, and if that is not enough they
// also leave out their icons; given the room, they go back to one line with icons.
class FittingTabBar final : public QTabBar {
public:
    void addLabelledTab(const QIcon& icon, const QString& label)
    {
        _labels.append(label);
        _icons.append(icon);
        addTab(icon, label);
        setAccessibleTabName(static_cast<int>(_labels.size()) - 1, label);
        _widths.clear();
    }

    QSize sizeHint() const override
    {
        // As wide as the labels on one line: given that width, they go back to one line.
        QSize hint = QTabBar::sizeHint();
        if (!_widths.isEmpty()) {
            hint.setWidth(_widths.first());
        }
        return hint;
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QTabBar::resizeEvent(event);
        if (_widths.isEmpty()) {
            // The width each form needs, measured once the style has sized the tabs.
            for (int form = 0; form < kForms; ++form) {
                _apply(form);
                _widths.append(QTabBar::sizeHint().width());
            }
            _form = -1;
        }
        int form = 0;
        while (form < kForms - 1 && _widths.at(form) > width()) {
            ++form;
        }
        if (form != _form) {
            _apply(form);
            _form = form;
            updateGeometry();
        }
    }

private:
    static constexpr int kForms = 3; // one line; two lines; two lines without icons

    void _apply(int form)
    {
        for (int i = 0; i < count(); ++i) {
            setTabText(i, form > 0 ? inTwoLines(_labels.at(i)) : _labels.at(i));
            setTabIcon(i, form > 1 ? QIcon() : _icons.at(i));
        }
    }

    // The label broken at the space nearest its middle.
    static QString inTwoLines(QString label)
    {
        qsizetype best = -1;
        for (qsizetype at = label.indexOf(QLatin1Char(' ')); at >= 0; at = label.indexOf(QLatin1Char(' '), at + 1)) {
            if (best < 0 || std::abs(label.size() / 2 - at) < std::abs(label.size() / 2 - best)) {
                best = at;
            }
        }
        if (best > 0) {
            label[best] = QLatin1Char('\n');
        }
        return label;
    }

    QStringList _labels;
    QList<QIcon> _icons;
    QList<int> _widths;
    int _form = 0;
};

} // namespace

namespace AnalysisWidgets {

// Creates a themed label that wraps by default; callers that need a single line switch wrapping
// off afterwards.
QLabel* text(const QString& value, const TextStyle& style, QRgb colour, const QString& objectName)
{
    auto* label = new QLabel(value);
    Theme::setText(label, style, colour);
    label->setWordWrap(true);
    // QLabel would otherwise detect rich text by itself. Plain text shows any markup in a value
    // literally, which matters for strings that come from the service.
    label->setTextFormat(Qt::PlainText);
    if (!objectName.isEmpty()) {
        label->setObjectName(objectName);
    }
    return label;
}

QLabel* pageTitle(const QString& value, const QString& objectName)
{
    QLabel* label = text(value, Font::kTitle, Colour::kTextStrong, objectName);
    label->setWordWrap(false);
    return label;
}

QLabel* sectionTitle(const QString& symbol, const QString& value, const QString& objectName)
{
    QLabel* label = text(symbol + QLatin1Char(' ') + value, Font::kSubtitle, Colour::kTextStrong, objectName);
    label->setAccessibleName(value); // the symbol is decoration
    label->setContentsMargins(0, Space::kS, 0, 0);
    return label;
}

QWidget* explanationItem(const QString& symbol, const QString& value)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(Space::kS);
    QLabel* mark = text(symbol, Font::kBody, Colour::kText);
    mark->setWordWrap(false);
    mark->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    mark->setFixedWidth(22);
    Accessibility::setDecorative(mark);
    layout->addWidget(mark, 0, Qt::AlignTop);
    layout->addWidget(text(value, Font::kBodySmall, Colour::kTextSoft), 1);
    return row;
}

// Each pair holds the symbol first and its text second. An empty list leaves a card with just the
// title.
Card* explanationCard(const QString& title, const QList<QPair<QString, QString>>& items, const QString& objectName)
{
    auto* card = new Card(Card::Look::Tinted);
    card->setTint(Colour::kPrimary);
    card->setPadding(Space::kL, Space::kM);
    if (!objectName.isEmpty()) {
        card->setObjectName(objectName);
    }
    card->body()->setSpacing(Space::kS);
    card->body()->addWidget(text(title, Font::kBodyStrong, Colour::kTextStrong));
    for (const auto& [symbol, value] : items) {
        card->body()->addWidget(explanationItem(symbol, value));
    }
    return card;
}

QScrollArea* scrollColumn(QVBoxLayout*& column, const QString& objectName)
{
    auto* scroll = new QScrollArea;
    scroll->setObjectName(objectName);
    // The page scrolls with the focus (and PageUp/PageDown); the area itself is no Tab stop.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    auto* page = new QWidget;
    page->setAutoFillBackground(false);
    column = new QVBoxLayout(page);
    column->setContentsMargins(Space::kL, Space::kL, Space::kL, Space::kXXL);
    column->setSpacing(Space::kM);
    scroll->setWidget(page);
    return scroll;
}

// Equal stretches above and below keep the indicator in the vertical centre of whatever height the
// state is given.
QWidget* busyState(const QString& objectName)
{
    auto* state = new QWidget;
    state->setObjectName(objectName);
    auto* layout = new QVBoxLayout(state);
    layout->addStretch(1);
    layout->addWidget(new BusyIndicator(36, Colour::kPrimary), 0, Qt::AlignCenter);
    layout->addStretch(1);
    return state;
}

// Builds a centred message with optional icon, detail and button; an empty string leaves the part
// out. Parts are named after objectName, so "aiLabBattleEmpty" gives "aiLabBattleEmptyMessage".
QWidget* messageState(const QString& icon, QRgb iconColour, const QString& message, const QString& detail,
                      const QString& buttonText, QPushButton** button, const QString& objectName)
{
    auto* state = new QWidget;
    state->setObjectName(objectName);
    auto* layout = new QVBoxLayout(state);
    layout->setContentsMargins(Space::kXXL, Space::kXXL, Space::kXXL, Space::kXXL);
    layout->setSpacing(Space::kM);
    layout->addStretch(1);
    if (!icon.isEmpty()) {
        layout->addWidget(Icons::label(icon, iconColour, 48), 0, Qt::AlignHCenter);
    }
    QLabel* main = text(message, Font::kSubtitle, Colour::kText, objectName + QStringLiteral("Message"));
    main->setAlignment(Qt::AlignHCenter);
    layout->addWidget(main);
    if (!detail.isEmpty()) {
        QLabel* second = text(detail, Font::kBodySmall, Colour::kTextSecondary, objectName + QStringLiteral("Detail"));
        second->setAlignment(Qt::AlignHCenter);
        layout->addWidget(second);
    }
    if (!buttonText.isEmpty()) {
        auto* action = new QPushButton(buttonText);
        action->setObjectName(objectName + QStringLiteral("Button"));
        action->setCursor(Qt::PointingHandCursor);
        Theme::setKind(action, "outline");
        layout->addWidget(action, 0, Qt::AlignHCenter);
        // The caller's pointer is written only when a button was made, so it should be initialised
        // before the call. Connecting the button is left to the caller.
        if (button) {
            *button = action;
        }
    }
    // Twice the stretch used at the top places the content above the middle: of 300 spare pixels,
    // 100 go above and 200 below.
    layout->addStretch(2);
    return state;
}

Card* keptBanner(const DateTime& receivedAt, const QString& objectName)
{
    auto* card = new Card(Card::Look::Tinted);
    card->setTint(Colour::kWarning);
    card->setObjectName(objectName);
    card->setPadding(Space::kM, Space::kS);
    auto* row = new QHBoxLayout;
    row->setSpacing(Space::kS);
    row->addWidget(Icons::label(QStringLiteral("cloud_off"), Colour::kWarning, 18));
    const QDateTime local = receivedAt.toLocal().toQDateTime();
    row->addWidget(text(AppTexts::get("analysis_kept_from", {{"date", LocalFormat::dateTime(local)}}), Font::kBodySmall,
                        Colour::kText, objectName + QStringLiteral("Text")),
                   1);
    card->body()->addLayout(row);
    return card;
}

QTabBar* tabBar(const QList<QPair<QString, QString>>& iconsAndLabels, const QString& objectName)
{
    auto* tabs = new FittingTabBar;
    tabs->setObjectName(objectName);
    tabs->setAccessibleName(AppTexts::get("a11y_sections"));
    tabs->setDrawBase(false);
    tabs->setExpanding(false);
    tabs->setUsesScrollButtons(true);
    tabs->setIconSize(QSize(18, 18));
    for (const auto& [icon, label] : iconsAndLabels) {
        tabs->addLabelledTab(Icons::icon(icon, Theme::colour(Colour::kTextSoft), 18), label);
    }
    // On narrow windows the tabs scroll: plain arrows over the page's background, not filled buttons.
    for (QToolButton* arrow : tabs->findChildren<QToolButton*>()) {
        arrow->setIcon(Icons::icon(arrow->arrowType() == Qt::RightArrow ? QStringLiteral("chevron_right")
                                                                        : QStringLiteral("chevron_left"),
                                   Theme::colour(Colour::kTextStrong), 20));
        arrow->setArrowType(Qt::NoArrow);
        arrow->setStyleSheet(
            QStringLiteral("QToolButton { background: %1; border: none; border-radius: 0; padding: 0; }"
                           "QToolButton:hover { background: %2; }")
                .arg(Theme::css(Colour::kBackground), Theme::css(Colour::kSurfaceHigh)));
    }
    return tabs;
}

QString date(const QDate& value)
{
    return LocalFormat::date(value);
}

} // namespace AnalysisWidgets
