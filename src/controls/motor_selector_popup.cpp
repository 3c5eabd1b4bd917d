#include "controls/motor_selector_popup.h"

#include "controls/accessibility.h"
#include "controls/busy_indicator.h"
#include "controls/card.h"
#include "i18n/app_texts.h"
#include "i18n/translations.h"
#include "models/engine_view.h"
#include "theme/icons.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kRadio = 18;
constexpr int kListMaxHeight = 300;

QLabel* plainLabel(const QString& text, const TextStyle& style, QRgb colour, const QString& name = {})
{
    auto* label = new QLabel(text);
    label->setObjectName(name);
    Theme::setText(label, style, colour);
    // Mouse events pass through the label to the row under it, so a press on the text is a press
    // on the row.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// Low leaves the switch for the final return, which also gives a colour to a value outside the
// three bands.
QRgb bandColour(EngineChoice::Band band)
{
    switch (band) {
    case EngineChoice::Band::High:
        return Colour::kRateHigh;
    case EngineChoice::Band::Medium:
        return Colour::kSecondary;
    case EngineChoice::Band::Low:
        break;
    }
    return Colour::kWarning;
}

// A tint of `colour` under text of that colour; violet text is lightened to stay legible.
QWidget* chip(const QString& text, QRgb colour, const QString& name)
{
    auto* label = plainLabel(text, Font::kLabel, colour == Colour::kSecondary ? Colour::kTextLavender : colour, name);
    // setStyleSheet replaces the whole sheet, so the chip's rules are appended to what the label
    // already carries. RGB_MASK clears the alpha byte before the tint's own is put there: with an
    // alpha of 0x20, 0xff102030 would become 0x20102030.
    label->setStyleSheet(label->styleSheet() +
                         QStringLiteral("padding: 3px 8px; border-radius: 8px; background: %1;")
                             .arg(Theme::css((colour & RGB_MASK) | (static_cast<QRgb>(Card::kTintAlpha) << 24))));
    return label;
}

} // namespace

EngineOptionRow::EngineOptionRow(const EngineChoice::Option& option, bool automatic, bool best, QWidget* parent)
    : QAbstractButton(parent)
    , _engineId(option.id)
{
    setObjectName(QStringLiteral("engineOption_") + option.id);
    setCheckable(true);
    setAutoExclusive(true);
    Accessibility::setRole(this, QAccessible::RadioButton);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(Space::kM + kRadio + Space::kM, Space::kS + 2, Space::kM, Space::kS + 2);
    row->setSpacing(Space::kS + 2);
    row->addWidget(plainLabel(option.icon, TextStyle{20, QFont::Normal}, Colour::kTextStrong));

    auto* text = new QVBoxLayout;
    text->setSpacing(Space::kXXS);
    auto* nameRow = new QHBoxLayout;
    nameRow->setSpacing(Space::kXS + 2);
    const QString name = automatic ? AppTexts::get("generate_engine_auto")
                                   : QStringLiteral("\"%1\"").arg(EngineView::engineName(option.id, option.name)) +
                                         (best ? QStringLiteral(" ⭐") : QString());
    _name = plainLabel(name, Font::kBodyStrong, Colour::kTextStrong, QStringLiteral("engineName"));
    _name->setWordWrap(true);
    // The name wraps between its words, never inside one ("AUTOMATISCH" beside its badge).
    const QFontMetrics metrics(Theme::font(Font::kBodyStrong));
    int longestWord = 0;
    for (const QString& word : name.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        longestWord = std::max(longestWord, metrics.horizontalAdvance(word));
    }
    _name->setMinimumWidth(longestWord + 1);
    nameRow->addWidget(_name);
    if (automatic) {
        nameRow->addWidget(
            chip(AppTexts::get("generate_engine_recommended"), Colour::kRateHigh, QStringLiteral("engineRecommended")));
    }
    nameRow->addStretch(1);
    text->addLayout(nameRow);
    auto* line = plainLabel(automatic ? AppTexts::get("generate_engine_auto_line") : EngineChoice::codeOf(option.id),
                            Font::kCaption, Colour::kTextSecondary, QStringLiteral("engineLine"));
    line->setWordWrap(true);
    text->addWidget(line);
    row->addLayout(text, 1);

    if (option.hitRate) {
        row->addWidget(chip(EngineChoice::rateText(*option.hitRate), bandColour(EngineChoice::bandOf(*option.hitRate)),
                            QStringLiteral("engineRate")));
    }
    if (best) {
        setToolTip(AppTexts::get("generate_engine_best"));
    }
    setAccessibleName(name);
    connect(this, &QAbstractButton::toggled, this, &EngineOptionRow::_refresh);
    _refresh();
}

// The painted radio mark is counted here too, because its room is part of the layout's margins.
QSize EngineOptionRow::sizeHint() const
{
    return layout()->sizeHint();
}

QSize EngineOptionRow::minimumSizeHint() const
{
    return layout()->totalMinimumSize();
}

int EngineOptionRow::heightForWidth(int width) const
{
    return layout()->totalHeightForWidth(width);
}

// The list scrolls: a row held to the height its width needs makes the list taller instead of squeezing the row.
void EngineOptionRow::resizeEvent(QResizeEvent* event)
{
    QAbstractButton::resizeEvent(event);
    const int needed = heightForWidth(width());
    // A new minimum height makes the parent layout resize the row again; the comparison ends that
    // round once the height fits the width.
    if (minimumHeight() != needed) {
        setMinimumHeight(needed);
    }
}

void EngineOptionRow::_refresh()
{
    QFont font = _name->font();
    // Only the name's weight is stored state; box and radio mark follow isChecked() in paintEvent,
    // hence the update() below.
    font.setWeight(isChecked() ? QFont::Bold : QFont::DemiBold);
    _name->setFont(font);
    update();
}

void EngineOptionRow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The 2 px pen reaches 1 px to either side of its path, so the box is inset by 1 to keep the
    // border inside the widget.
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
    const bool selected = isChecked();
    QColor fill = Theme::colour(selected ? Colour::kPillTint : Colour::kCardFill);
    painter.setBrush(fill);
    // Focus wins over selection in the border colour, and either one makes the border 2 px wide. A
    // focused row that is selected still shows it by its fill and radio mark.
    painter.setPen(QPen(Theme::colour(hasFocus() ? Colour::kFocusRing
                                      : selected ? Colour::kSecondary
                                                 : Colour::kCardBorder),
                        selected || hasFocus() ? 2 : 1));
    painter.drawRoundedRect(box, Radius::kControl, Radius::kControl);

    // Centred vertically: in a row 60 high the mark starts at (60 - 18) / 2 = 21.
    const QRectF radio(Space::kM, (height() - kRadio) / 2.0, kRadio, kRadio);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Theme::colour(selected ? Colour::kSecondary : Colour::kTextSecondary), 2));
    painter.drawEllipse(radio.adjusted(1, 1, -1, -1));
    if (selected) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Theme::colour(Colour::kSecondary));
        // An inset of 5 leaves a disc of 18 - 10 = 8 px inside the 16 px ring.
        painter.drawEllipse(radio.adjusted(5, 5, -5, -5));
    }
}

MotorSelectorPopup::MotorSelectorPopup(QWidget* anchor, Loader load)
    : DialogFrame(anchor)
    , _load(std::move(load))
{
    setObjectName(QStringLiteral("motorSelector"));
    setCardWidth(kWidth);
    setCardMaxHeight(kMaxHeight);
    setDismissible(false);
    card()->setBorder(Colour::kSecondary);
    _buildHeader();
    _buildInfoMessage();
    body()->addWidget(_buildEngineList(), 1);
    _buildFooter();
    initState();
}

QCoro::Task<std::optional<QString>> MotorSelectorPopup::choose(QWidget* anchor, Loader load)
{
    // The keyboard goes back to the control that opened the selector once it closes.
    const QPointer<QWidget> opener = QApplication::focusWidget();
    auto* popup = new MotorSelectorPopup(anchor, std::move(load));
    auto chosen = std::make_shared<std::optional<QString>>();
    connect(popup, &DialogFrame::accepted, popup, [popup, chosen] { *chosen = popup->selectedEngine(); });
    const int result = co_await DialogFrame::ask(popup);
    if (opener && opener->isVisible()) {
        opener->setFocus(Qt::PopupFocusReason);
    }
    co_return result == DialogFrame::Accepted ? *chosen : std::nullopt;
}

void MotorSelectorPopup::initState()
{
    _selected = EngineChoice::kAuto;
    // The returned task is dropped on purpose of running detached: a QCoro task starts at once and
    // carries on without its handle.
    _loadEngines();
}

QCoro::Task<> MotorSelectorPopup::_loadEngines()
{
    QPointer self(this);
    _loading = true;
    EngineChoice choice = co_await _load();
    if (!self) {
        co_return;
    }
    _choice = std::move(choice);
    _loading = false;
    QScrollArea* spinner = _scroll;
    QWidget* engines = _buildEngineList();
    delete body()->replaceWidget(spinner, engines);
    delete spinner;
    _refreshHeader();
    emit loaded();
}

void MotorSelectorPopup::_buildHeader()
{
    auto* row = new QHBoxLayout;
    row->setSpacing(Space::kM);
    auto* brain = new QLabel(QStringLiteral("🧠"));
    brain->setFixedSize(44, 44);
    brain->setAlignment(Qt::AlignCenter);
    brain->setStyleSheet(
        QStringLiteral("font-size: 22px; border-radius: 12px; background: %1;").arg(Theme::css(Colour::kPillTint)));
    row->addWidget(brain, 0, Qt::AlignTop);
    auto* column = new QVBoxLayout;
    column->setSpacing(Space::kXXS);
    auto* title = new QLabel(AppTexts::get("generate_engine_title"));
    title->setObjectName(QStringLiteral("dialogTitle"));
    title->setWordWrap(true);
    Theme::setText(title, Font::kHeadline, Colour::kTextStrong);
    setTitleLabel(title);
    column->addWidget(title);
    _count = new QLabel;
    _count->setObjectName(QStringLiteral("engineCount"));
    _count->setWordWrap(true);
    Theme::setText(_count, Font::kCaption, Colour::kTextSecondary);
    column->addWidget(_count);
    row->addLayout(column, 1);
    auto* close = new QPushButton;
    close->setObjectName(QStringLiteral("motorSelectorClose"));
    close->setIcon(Icons::icon(QStringLiteral("close"), Theme::colour(Colour::kTextSoft)));
    close->setAccessibleName(AppTranslations::get(QStringLiteral("close")));
    close->setFocusPolicy(Qt::TabFocus);
    Theme::setKind(close, "icon");
    connect(close, &QPushButton::clicked, this, &DialogFrame::reject);
    row->addWidget(close, 0, Qt::AlignTop);
    body()->addLayout(row);
    _refreshHeader();
}

void MotorSelectorPopup::_refreshHeader()
{
    // An empty list after loading reads the same as one still loading: the count is unknown, not
    // zero.
    if (_loading || _choice.engines.isEmpty()) {
        _count->setText(AppTexts::get("generate_engine_count_unknown"));
    } else if (_choice.count() == 1) {
        _count->setText(AppTexts::get("generate_engine_count_one"));
    } else {
        _count->setText(AppTexts::get("generate_engine_count", {{"count", QString::number(_choice.count())}}));
    }
    // The first call comes from _buildHeader, before _buildInfoMessage has made this label. The
    // notice appears only once loading is over, with its own text when there are not even kept
    // engines to offer.
    if (_offline) {
        _offline->setVisible(!_loading && _choice.offline);
        _offline->setText(
            AppTexts::get(_choice.engines.isEmpty() ? "generate_engine_offline_none" : "generate_engine_offline"));
    }
}

void MotorSelectorPopup::_buildInfoMessage()
{
    auto* info = new Card(Card::Look::Tinted);
    info->setObjectName(QStringLiteral("engineInfo"));
    info->setTint(Colour::kCyan);
    auto* row = new QHBoxLayout;
    row->setSpacing(Space::kS);
    row->addWidget(Icons::label(QStringLiteral("info"), Colour::kCyan, 18), 0, Qt::AlignTop);
    auto* text = new QLabel(AppTexts::get("generate_engine_info"));
    text->setWordWrap(true);
    Theme::setText(text, Font::kCaption, Colour::kTextSoft);
    row->addWidget(text, 1);
    info->body()->addLayout(row);
    body()->addWidget(info);

    _offline = new QLabel;
    _offline->setObjectName(QStringLiteral("engineOffline"));
    _offline->setWordWrap(true);
    Theme::setText(_offline, Font::kCaption, Colour::kWarning);
    // Stays hidden and without text until _refreshHeader finds the loaded choice to be offline.
    _offline->hide();
    body()->addWidget(_offline);
}

QWidget* MotorSelectorPopup::_buildEngineList()
{
    _scroll = new QScrollArea;
    _scroll->setObjectName(QStringLiteral("engineList"));
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _scroll->setFocusPolicy(Qt::NoFocus);
    _scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    _scroll->viewport()->setAutoFillBackground(false);
    auto* list = new QWidget;
    list->setAutoFillBackground(false);
    // As wide as the view, never wider: long names wrap instead of pushing the figures out of sight.
    list->setMinimumWidth(1);
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, Space::kXS, 0);
    column->setSpacing(Space::kS);
    if (_loading) {
        auto* busy = new BusyIndicator(28, Colour::kSecondary);
        column->addStretch(1);
        column->addWidget(busy, 0, Qt::AlignHCenter);
        column->addStretch(1);
        _scroll->setMinimumHeight(96);
        _scroll->setWidget(list);
        return _scroll;
    }
    EngineChoice::Option automatic{EngineChoice::kAuto, QString(), QStringLiteral("⚡"), _choice.autoHitRate()};
    column->addWidget(_buildEngineOption(automatic, true));
    if (!_choice.engines.isEmpty()) {
        auto* divider = new QFrame;
        divider->setFixedHeight(1);
        divider->setStyleSheet(QStringLiteral("background: %1;").arg(Theme::css(Colour::kDivider)));
        column->addWidget(divider);
    }
    for (const EngineChoice::Option& option : _choice.engines) {
        column->addWidget(_buildEngineOption(option, false));
    }
    if (!_choice.offline && !_choice.rateMeaning.isEmpty()) {
        QLabel* meaning = plainLabel(_choice.rateMeaning, Font::kCaption, Colour::kTextSecondary,
                                     QStringLiteral("engineRateMeaning"));
        meaning->setWordWrap(true);
        column->addWidget(meaning);
    }
    column->addStretch(1);
    _scroll->setWidget(list);
    _scroll->setMinimumHeight(std::min(kListMaxHeight, list->sizeHint().height()));
    return _scroll;
}

EngineOptionRow* MotorSelectorPopup::_buildEngineOption(const EngineChoice::Option& option, bool automatic)
{
    auto* row = new EngineOptionRow(option, automatic, !automatic && _choice.best == option.id);
    // Set before the connection below, so restoring the check does not write _selected.
    row->setChecked(option.id == _selected);
    // The identifier is copied into the lambda because `option` may be a local of
    // _buildEngineList. A change of row fires toggled twice, with false from the old row and true
    // from the new one; reacting to true alone makes their order irrelevant.
    connect(row, &QAbstractButton::toggled, this, [this, id = option.id](bool checked) {
        if (checked) {
            _selected = id;
        }
    });
    return row;
}

// The button also works while the engines are loading. _selected is kAuto until a row is picked,
// so confirming early returns the automatic choice.
void MotorSelectorPopup::_buildFooter()
{
    auto* confirm = new QPushButton(AppTexts::get("generate_engine_confirm"));
    confirm->setObjectName(QStringLiteral("motorSelectorConfirm"));
    confirm->setIcon(Icons::icon(QStringLiteral("check"), Theme::colour(Colour::kTextOnPrimary)));
    Theme::setKind(confirm, "gradient");
    connect(confirm, &QPushButton::clicked, this, &DialogFrame::accept);
    setDefaultButton(confirm);
    QHBoxLayout* row = addButtonRow();
    row->addWidget(confirm, 1);
}

void MotorSelectorPopup::keyPressEvent(QKeyEvent* event)
{
    // A tap beside the card does not close the selector; Escape does.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        reject();
        return;
    }
    // On the list, the arrow keys pick the option above or below and Return confirms the one picked.
    if (auto* current = qobject_cast<EngineOptionRow*>(QApplication::focusWidget()); current && isAncestorOf(current)) {
        // The rows were added to one parent from top to bottom, so their index here is their place
        // on screen, with the automatic row at 0.
        const QList<EngineOptionRow*> rows = findChildren<EngineOptionRow*>();
        const int step = event->key() == Qt::Key_Down ? 1 : event->key() == Qt::Key_Up ? -1 : 0;
        if (step != 0) {
            event->accept();
            const auto next = rows.indexOf(current) + step;
            // The list does not wrap: with three rows, Up on row 0 gives -1 and Down on row 2
            // gives 3, and both leave focus and selection alone. The key still counts as handled.
            if (next >= 0 && next < rows.size()) {
                rows[next]->setChecked(true);
                rows[next]->setFocus(Qt::TabFocusReason);
                _scroll->ensureWidgetVisible(rows[next]);
            }
            return;
        }
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            event->accept();
            // The focused row need not be the checked one, for instance after Tab. Checking it
            // first updates _selected before accept() lets choose() read it.
            current->setChecked(true);
            accept();
            return;
        }
    }
    DialogFrame::keyPressEvent(event);
}
