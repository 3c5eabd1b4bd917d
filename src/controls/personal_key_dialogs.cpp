#include "controls/personal_key_dialogs.h"

#include "controls/accessibility.h"
#include "i18n/translations.h"
#include "models/date_time.h"
#include "theme/labels.h"
#include "theme/tokens.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kCell = 34;
constexpr int kAddDialogWidth = 460;

using Theme::translated;

using Theme::textLabel;

// One round cell of a BallGrid.
class BallCell final : public QAbstractButton {
public:
    BallCell(int value, bool star, QWidget* parent)
        : QAbstractButton(parent)
        , _star(star)
    {
        setObjectName(
            QStringLiteral("%1%2").arg(star ? QStringLiteral("starCell") : QStringLiteral("numberCell")).arg(value));
        setText(star ? QStringLiteral("★%1").arg(value) : QString::number(value));
        setAccessibleName(Accessibility::ballName(value, star));
        setCheckable(true);
        setFixedSize(kCell, kCell);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::ClickFocus);
        setProperty("ball", value);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF circle = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
        const bool chosen = isChecked();
        painter.setBrush(chosen ? Theme::colour(_star ? Colour::kGold : Colour::kSecondary)
                                : Theme::colour(Colour::kChip));
        painter.setPen(QPen(Theme::colour(hasFocus() ? Colour::kFocusRing
                                          : chosen   ? (_star ? Colour::kGold : Colour::kSecondary)
                                                     : Colour::kFieldBorder),
                            hasFocus() ? 2 : 1));
        painter.drawEllipse(circle);
        painter.setFont(Theme::shapeFont(_star ? 11 : 13, chosen ? QFont::Bold : QFont::Normal));
        painter.setPen(Theme::colour(chosen ? (_star ? Colour::kBallText : Colour::kTextOnPrimary) : Colour::kText));
        painter.drawText(rect(), Qt::AlignCenter, text());
    }

private:
    bool _star;
};

} // namespace

BallGrid::BallGrid(const QString& name, int count, int columns, int limit, bool stars, QWidget* parent)
    : QWidget(parent)
    , _columns(columns)
    , _limit(limit)
{
    setObjectName(name);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    // Ten numbers a row fit a dialog on a 480-wide window, beside its scroll bar.
    grid->setSpacing(Space::kXS);
    for (int value = 1; value <= count; ++value) {
        auto* cell = new BallCell(value, stars, this);
        cell->installEventFilter(this);
        connect(cell, &QAbstractButton::clicked, this, [this, cell, value] {
            // The cell flips itself; the grid decides.
            cell->setChecked(_picked.contains(value));
            toggle(value);
        });
        grid->addWidget(cell, (value - 1) / columns, (value - 1) % columns);
        _cells.append(cell);
    }
    _cells.first()->setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(_cells.first());
}

// Takes a ball value, not an index: ball 1 is at index 0. Values outside the grid give nullptr,
// which toggle() relies on to ignore them.
QAbstractButton* BallGrid::cell(int value) const
{
    return value >= 1 && value <= _cells.size() ? _cells.at(value - 1) : nullptr;
}

// Removing is possible even at the limit, but adding is not, so a full grid needs one ball taken
// out before another goes in. The list keeps the order of picking. changed() is emitted only when
// the list really changed.
void BallGrid::toggle(int value)
{
    QAbstractButton* target = cell(value);
    if (!target) {
        return;
    }
    if (_picked.contains(value)) {
        _picked.removeAll(value);
    } else if (_picked.size() < _limit) {
        _picked.append(value);
    } else {
        return;
    }
    target->setChecked(_picked.contains(value));
    emit changed();
}

// Watches the cells for keys before they handle them. Returning true stops the key there, so
// Return or Enter picks the focused ball and does not travel on to the dialog and its default
// button. Other keys, Space among them, keep the button's normal behaviour.
bool BallGrid::eventFilter(QObject* watched, QEvent* event)
{
    auto* cell = qobject_cast<QAbstractButton*>(watched);
    const qsizetype at = cell ? _cells.indexOf(cell) : -1;
    if (at >= 0 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Left:
            _moveFocus(static_cast<int>(at), -1);
            return true;
        case Qt::Key_Right:
            _moveFocus(static_cast<int>(at), 1);
            return true;
        case Qt::Key_Up:
            _moveFocus(static_cast<int>(at), -_columns);
            return true;
        case Qt::Key_Down:
            _moveFocus(static_cast<int>(at), _columns);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // click() takes the same path as the mouse, through the clicked handler and toggle(),
            // so the limit holds for the keyboard too.
            cell->click();
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Works on indexes, not ball values, and does nothing when the target is outside the grid: in the
// 10-column grid, Up from index 4 gives -6 and focus stays. Left and Right run on across row ends,
// so Right from ball 10 reaches ball 11.
void BallGrid::_moveFocus(int from, int delta)
{
    const int to = from + delta;
    if (to < 0 || to >= _cells.size()) {
        return;
    }
    // All cells are reset first so that exactly one remains a Tab stop. A mouse click moves focus
    // without moving that stop, so it can be on a different cell from the one the arrow key
    // started from.
    for (QAbstractButton* cell : _cells) {
        cell->setFocusPolicy(Qt::ClickFocus);
    }
    QAbstractButton* next = _cells.at(to);
    next->setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(next);
    next->setFocus(Qt::TabFocusReason);
}

AddKeyDialog::AddKeyDialog(QWidget* anchor)
    : DialogFrame(anchor)
{
    setObjectName(QStringLiteral("addKeyDialog"));
    setCardWidth(kAddDialogWidth);
    addTitle(QStringLiteral("⭐ ") + translated("my_keys_add_title"));

    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("addKeyScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    scroll->viewport()->setAutoFillBackground(false);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    // Room on the right for the scroll bar.
    column->setContentsMargins(0, 0, Space::kS, 0);
    column->setSpacing(Space::kM);

    column->addWidget(textLabel(translated("my_keys_name_label"), Font::kCaption, Colour::kTextSecondary));
    _name = new QLineEdit;
    _name->setObjectName(QStringLiteral("addKeyName"));
    _name->setPlaceholderText(translated("my_keys_name_hint"));
    _name->setAccessibleName(translated("my_keys_name_label"));
    column->addWidget(_name);
    column->addWidget(_buildNumberGrid());
    column->addWidget(_buildStarsGrid());
    scroll->setWidget(content);
    scroll->setMinimumHeight(std::min(content->sizeHint().height(), 420));
    body()->addWidget(scroll, 1);

    auto* cancel = new QPushButton(translated("cancel"));
    cancel->setObjectName(QStringLiteral("addKeyCancel"));
    Theme::setKind(cancel, "ghost");
    connect(cancel, &QPushButton::clicked, this, &DialogFrame::reject);
    _add = new QPushButton(translated("my_keys_add"));
    _add->setObjectName(QStringLiteral("addKeyConfirm"));
    connect(_add, &QPushButton::clicked, this, &DialogFrame::accept);
    setDefaultButton(_add);
    QHBoxLayout* buttons = addButtonRow();
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(_add);
    _refresh();
}

// Shows the dialog and resumes when it is answered, giving no value if it was cancelled. The key
// is copied into shared storage when accepted fires, so the code after the wait reads that copy
// and never touches the dialog.
QCoro::Task<std::optional<FavoriteKey>> AddKeyDialog::ask(QWidget* anchor)
{
    auto* dialog = new AddKeyDialog(anchor);
    auto key = std::make_shared<std::optional<FavoriteKey>>();
    connect(dialog, &DialogFrame::accepted, dialog, [dialog, key] { *key = dialog->result(); });
    const int answer = co_await DialogFrame::ask(dialog);
    co_return answer == DialogFrame::Accepted ? *key : std::nullopt;
}

// Gives no value until exactly 5 numbers and 2 stars are picked. The picked lists are in the order
// of clicking, so copies are sorted: 44, 3, 17, 29, 8 becomes 3, 8, 17, 29, 44, and the grid's own
// list is left alone.
std::optional<FavoriteKey> AddKeyDialog::result() const
{
    if (_numbers->picked().size() != 5 || _stars->picked().size() != 2) {
        return std::nullopt;
    }
    QList<int> numbers = _numbers->picked();
    QList<int> stars = _stars->picked();
    std::sort(numbers.begin(), numbers.end());
    std::sort(stars.begin(), stars.end());
    // A name of spaces only trims to nothing and is stored as no name, not as an empty one.
    const QString name = _name->text().trimmed();
    const DateTime now = DateTime::now();
    // Microseconds divided by 1000 give whole milliseconds. The same clock reading is passed as
    // the moment, so the two agree.
    return FavoriteKey(QString::number(now.microsSinceEpoch() / 1000), numbers, stars,
                       name.isEmpty() ? std::nullopt : std::optional<QString>(name), now, false);
}

QWidget* AddKeyDialog::_buildNumberGrid()
{
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, Space::kS, 0, 0);
    column->setSpacing(Space::kS);
    _numbersHeading = textLabel(QString(), Font::kBodyStrong, Colour::kTextStrong, QStringLiteral("numbersHeading"));
    column->addWidget(_numbersHeading);
    // Balls 1 to 50 in rows of 10, at most 5 picked. Building the grid emits no changed(), so
    // _refresh() does not run while the star grid is still missing.
    _numbers = new BallGrid(QStringLiteral("numberGrid"), 50, 10, 5, false);
    _numbers->setAccessibleName(translated("my_keys_select_numbers"));
    connect(_numbers, &BallGrid::changed, this, &AddKeyDialog::_refresh);
    column->addWidget(_numbers, 0, Qt::AlignHCenter);
    return box;
}

QWidget* AddKeyDialog::_buildStarsGrid()
{
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, Space::kS, 0, 0);
    column->setSpacing(Space::kS);
    _starsHeading = textLabel(QString(), Font::kBodyStrong, Colour::kTextStrong, QStringLiteral("starsHeading"));
    column->addWidget(_starsHeading);
    // Stars 1 to 12 in two rows of 6, at most 2 picked.
    _stars = new BallGrid(QStringLiteral("starGrid"), 12, 6, 2, true);
    _stars->setAccessibleName(translated("my_keys_select_stars"));
    connect(_stars, &BallGrid::changed, this, &AddKeyDialog::_refresh);
    column->addWidget(_stars, 0, Qt::AlignHCenter);
    return box;
}

// Runs after each change in either grid, giving headings that end in, say, (3/5) and (1/2). The
// test for enabling the add button is the same as in result(); if the sizes change, both must
// change, or the button could accept a key that result() then refuses.
void AddKeyDialog::_refresh()
{
    _numbersHeading->setText(
        QStringLiteral("%1 (%2/5)").arg(translated("my_keys_select_numbers")).arg(_numbers->picked().size()));
    _starsHeading->setText(
        QStringLiteral("%1 (%2/2)").arg(translated("my_keys_select_stars")).arg(_stars->picked().size()));
    _add->setEnabled(_numbers->picked().size() == 5 && _stars->picked().size() == 2);
}

KeyNameDialog::KeyNameDialog(QWidget* anchor, const std::optional<QString>& name)
    : DialogFrame(anchor)
{
    setObjectName(QStringLiteral("keyNameDialog"));
    setCardWidth(420);
    addTitle(translated("my_keys_edit_name"), QStringLiteral("edit"));
    // A key without a name opens with an empty field, so the hint shows.
    _field = new QLineEdit(name.value_or(QString()));
    _field->setObjectName(QStringLiteral("keyNameField"));
    _field->setPlaceholderText(translated("my_keys_name_hint"));
    _field->setAccessibleName(translated("my_keys_edit_name"));
    body()->addWidget(_field);
    auto* cancel = new QPushButton(translated("cancel"));
    cancel->setObjectName(QStringLiteral("keyNameCancel"));
    Theme::setKind(cancel, "ghost");
    connect(cancel, &QPushButton::clicked, this, &DialogFrame::reject);
    auto* save = new QPushButton(translated("save"));
    save->setObjectName(QStringLiteral("keyNameSave"));
    connect(save, &QPushButton::clicked, this, &DialogFrame::accept);
    setDefaultButton(save);
    QHBoxLayout* buttons = addButtonRow();
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(save);
}

// Two answers must be told apart: cancelling gives no value, while accepting a blank field gives
// an empty string. A caller that treats them alike would lose the user's wish to clear the name.
QCoro::Task<std::optional<QString>> KeyNameDialog::ask(QWidget* anchor, const std::optional<QString>& name)
{
    auto* dialog = new KeyNameDialog(anchor, name);
    auto text = std::make_shared<QString>();
    connect(dialog, &DialogFrame::accepted, dialog, [dialog, text] { *text = dialog->field()->text().trimmed(); });
    const int answer = co_await DialogFrame::ask(dialog);
    co_return answer == DialogFrame::Accepted ? std::optional<QString>(*text) : std::nullopt;
}

// Shows the key's balls, and its name in quotes when it has one, so the user can tell which key is
// meant. It only answers accepted or rejected; the removal is up to the caller.
DeleteKeyDialog::DeleteKeyDialog(QWidget* anchor, const FavoriteKey& key)
    : DialogFrame(anchor)
{
    setObjectName(QStringLiteral("deleteKeyDialog"));
    setCardWidth(420);
    addTitle(translated("my_keys_delete_title"), QStringLiteral("delete_outline"), Colour::kDanger);
    body()->addWidget(
        textLabel(key.displayString(), Font::kBodyStrong, Colour::kTextStrong, QStringLiteral("deleteKeyText")));
    if (key.name()) {
        body()->addWidget(textLabel(QStringLiteral("\"%1\"").arg(*key.name()), Font::kBody, Colour::kTextSoft,
                                    QStringLiteral("deleteKeyName")));
    }
    auto* cancel = new QPushButton(translated("cancel"));
    cancel->setObjectName(QStringLiteral("deleteKeyCancel"));
    Theme::setKind(cancel, "ghost");
    connect(cancel, &QPushButton::clicked, this, &DialogFrame::reject);
    auto* remove = new QPushButton(translated("delete"));
    remove->setObjectName(QStringLiteral("deleteKeyConfirm"));
    Theme::setKind(remove, "danger");
    connect(remove, &QPushButton::clicked, this, &DialogFrame::accept);
    QHBoxLayout* buttons = addButtonRow();
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(remove);
    // The safe answer is the one Return gives.
    setDefaultButton(cancel);
}
