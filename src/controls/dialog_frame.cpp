#include "controls/dialog_frame.h"

#include "controls/accessibility.h"
#include "controls/card.h"
#include "controls/focus.h"
#include "theme/icons.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <coroutine>

namespace {

constexpr int kWindowMargin = Space::kL;

// Open dialogs of all windows, in the order they were opened; current() relies on that order.
QList<QPointer<DialogFrame>>& openDialogs()
{
    static QList<QPointer<DialogFrame>> dialogs;
    return dialogs;
}

std::function<std::optional<int>(DialogFrame*)>& testAnswer()
{
    static std::function<std::optional<int>(DialogFrame*)> answer;
    return answer;
}

// Resumes the awaiting coroutine with the dialog's result once it finishes, or
// with Rejected when it is destroyed unanswered. The resumption is queued so
// that it never runs inside the dialog's own teardown.
class DialogAnswer {
public:
    explicit DialogAnswer(DialogFrame* dialog)
        : _dialog(dialog)
    {
    }

    // A dialog that is already gone is not waited for, and the result stays Rejected.
    bool await_ready() const noexcept { return !_dialog; }

    void await_suspend(std::coroutine_handle<> waiter)
    {
        // Both connections are cut on the first signal. Otherwise the deletion that follows done()
        // would emit destroyed and resume the same coroutine a second time.
        const auto answer = [this, waiter](int result) {
            QObject::disconnect(_finished);
            QObject::disconnect(_destroyed);
            _result = result;
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [waiter] { waiter.resume(); }, Qt::QueuedConnection);
        };
        _finished = QObject::connect(_dialog, &DialogFrame::finished, answer);
        _destroyed = QObject::connect(_dialog, &QObject::destroyed, [answer] { answer(DialogFrame::Rejected); });
    }

    int await_resume() const noexcept { return _result; }

private:
    QPointer<DialogFrame> _dialog;
    int _result = DialogFrame::Rejected;
    QMetaObject::Connection _finished;
    QMetaObject::Connection _destroyed;
};

} // namespace

DialogFrame::DialogFrame(QWidget* anchor)
    : QWidget(anchor->window())
    , _anchor(anchor)
{
    Accessibility::install();
    setObjectName(QStringLiteral("dialogFrame"));
    setFocusPolicy(Qt::NoFocus);
    hide();
    _card = new Card(Card::Look::Solid, this);
    _card->setObjectName(QStringLiteral("dialogCard"));
    _card->setPadding(Space::kXXL, Space::kXL);
    _card->body()->setSpacing(Space::kM + 2);
    parentWidget()->installEventFilter(this);
    _card->installEventFilter(this);
    if (anchor != parentWidget()) {
        connect(anchor, &QObject::destroyed, this, [this] { done(Rejected); });
    }
}

DialogFrame::~DialogFrame()
{
    // Covers a dialog that is deleted while open, for instance with its window, without passing
    // through done().
    openDialogs().removeAll(this);
}

QVBoxLayout* DialogFrame::body() const
{
    return _card->body();
}

void DialogFrame::setDismissible(bool dismissible)
{
    _dismissible = dismissible;
}

void DialogFrame::setCardWidth(int width)
{
    _cardWidth = width;
    _placeCard();
}

void DialogFrame::setCardMaxHeight(int height)
{
    _cardMaxHeight = height;
    _placeCard();
}

void DialogFrame::setPlacement(Placement placement)
{
    _placement = placement;
    if (placement == Placement::Sheet) {
        // The bottom corners sit below the window's edge.
        const QMargins margins = _card->body()->contentsMargins();
        _card->body()->setContentsMargins(margins.left(), margins.top(), margins.right(),
                                          margins.bottom() + _card->radius());
    }
    _placeCard();
}

void DialogFrame::setDefaultButton(QPushButton* button)
{
    _defaultButton = button;
}

QLabel* DialogFrame::addTitle(const QString& text, const QString& icon, QRgb iconColour)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(Space::kM - 2);
    if (!icon.isEmpty()) {
        row->addWidget(Icons::label(icon, iconColour, 26), 0, Qt::AlignTop);
    }
    auto* title = new QLabel(text);
    title->setObjectName(QStringLiteral("dialogTitle"));
    title->setWordWrap(true);
    Theme::setText(title, Font::kHeadline, Colour::kTextStrong);
    row->addWidget(title, 1, Qt::AlignVCenter);
    body()->addLayout(row);
    _title = title;
    return title;
}

void DialogFrame::setTitleLabel(QLabel* title)
{
    _title = title;
}

QLabel* DialogFrame::titleLabel() const
{
    if (_title) {
        return _title;
    }
    for (QLabel* label : _card->findChildren<QLabel*>()) {
        if (!label->text().trimmed().isEmpty() && !label->isHidden()) {
            return label;
        }
    }
    return nullptr;
}

QHBoxLayout* DialogFrame::addButtonRow()
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, Space::kS, 0, 0);
    row->setSpacing(Space::kM);
    body()->addLayout(row);
    return row;
}

void DialogFrame::open()
{
    if (_open || _finished) {
        return;
    }
    _open = true;
    QWidget* focused = QApplication::focusWidget();
    if (focused && focused->window() == window() && !isAncestorOf(focused)) {
        _previousFocus = focused;
    }
    openDialogs().append(this);
    setGeometry(parentWidget()->rect());
    raise();
    show();
    _placeCard();
    // Assistive technology now sees the dialog alone in the window.
    QAccessibleEvent reorder(parentWidget(), QAccessible::ObjectReorder);
    Accessibility::send(reorder);
    QAccessibleEvent start(this, QAccessible::DialogStart);
    Accessibility::send(start);
    Focus::moveToFirstField(_card);
    if (testAnswer()) {
        if (const std::optional<int> result = testAnswer()(this)) {
            QTimer::singleShot(0, this, [this, value = *result] { done(value); });
        }
    }
}

void DialogFrame::done(int result)
{
    if (_finished) {
        return;
    }
    _finished = true;
    _open = false;
    openDialogs().removeAll(this);
    hide();
    QAccessibleEvent end(this, QAccessible::DialogEnd);
    Accessibility::send(end);
    QAccessibleEvent reorder(parentWidget(), QAccessible::ObjectReorder);
    Accessibility::send(reorder);
    if (_previousFocus && _previousFocus->isVisible()) {
        _previousFocus->setFocus(Qt::OtherFocusReason);
    }
    emit finished(result);
    if (result == Accepted) {
        emit accepted();
    } else {
        emit rejected();
    }
    deleteLater();
}

// The dialog must not be null. The awaiter takes its pointer before open() but connects only at
// co_await, which works because open() never finishes the dialog itself.
QCoro::Task<int> DialogFrame::ask(DialogFrame* dialog)
{
    DialogAnswer answer(dialog);
    dialog->open();
    co_return co_await answer;
}

DialogFrame* DialogFrame::current(const QWidget* anchor)
{
    const QWidget* window = anchor ? anchor->window() : nullptr;
    const auto& dialogs = openDialogs();
    // Searched from the end, so the dialog opened last in the window wins. A null anchor matches
    // none, since a dialog always has a parent.
    for (auto it = dialogs.crbegin(); it != dialogs.crend(); ++it) {
        if (*it && (*it)->parentWidget() == window) {
            return *it;
        }
    }
    return nullptr;
}

void DialogFrame::setAnswerForTests(std::function<std::optional<int>(DialogFrame*)> answer)
{
    testAnswer() = std::move(answer);
}

void DialogFrame::_placeCard()
{
    if (!isVisible()) {
        return;
    }
    const bool sheet = _placement == Placement::Sheet;
    const QRect area = sheet ? rect().adjusted(0, kWindowMargin, 0, _card->radius())
                             : rect().adjusted(kWindowMargin, kWindowMargin, -kWindowMargin, -kWindowMargin);
    const int width = std::min(_cardWidth, area.width());
    int height = _card->hasHeightForWidth() ? _card->heightForWidth(width) : _card->sizeHint().height();
    height =
        std::clamp(std::max(height, _card->minimumSizeHint().height()), 0, std::min(area.height(), _cardMaxHeight));
    const int top = sheet ? area.bottom() + 1 - height : area.top() + (area.height() - height) / 2;
    _card->setGeometry(area.left() + (area.width() - width) / 2, top, width, height);
}

void DialogFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Theme::colour(Colour::kScrim));
    // A soft shadow under the card.
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card = _card->geometry();
    // Eight filled shapes, each a pixel larger all round and moved down by 4. They overlap most
    // near the card and only the largest reaches the rim, so the shadow fades outwards; the eighth
    // extends 4 above the card and 12 below.
    for (int i = 1; i <= 8; ++i) {
        QPainterPath ring;
        ring.addRoundedRect(card.adjusted(-i, -i + 4, i, i + 4), Radius::kCard + i, Radius::kCard + i);
        painter.fillPath(ring, Theme::colour(Colour::kShadow));
    }
}

void DialogFrame::keyPressEvent(QKeyEvent* event)
{
    // Nothing reaches the window beneath while the dialog is open.
    event->accept();
    switch (event->key()) {
    case Qt::Key_Escape:
        if (_dismissible) {
            reject();
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A focused button inside the dialog takes precedence over the default one, so Enter on a
        // Cancel button cancels.
        if (auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
            button && isAncestorOf(button)) {
            button->click();
        } else if (_defaultButton && _defaultButton->isEnabled()) {
            _defaultButton->click();
        }
        break;
    default:
        break;
    }
}

void DialogFrame::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    // Presses on the card that its children leave unhandled also arrive here, hence the test of
    // the position.
    if (_dismissible && !_card->geometry().contains(event->position().toPoint())) {
        reject();
    }
}

bool DialogFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize && _open) {
        setGeometry(parentWidget()->rect());
        _placeCard();
    } else if (watched == _card && event->type() == QEvent::LayoutRequest) {
        // Queued so that the card's layout has processed the request before its new height is
        // read. This is how the card follows content that changes while open.
        QTimer::singleShot(0, this, &DialogFrame::_placeCard);
    }
    // Both events are only observed; the base class result lets them go on to their own receivers.
    return QWidget::eventFilter(watched, event);
}

QList<QWidget*> DialogFrame::_focusChain() const
{
    QList<QWidget*> chain;
    // Qt's focus chain is a ring through the whole window, so the walk starts after the dialog,
    // ends on coming back to it, and keeps only descendants that Tab could reach.
    for (QWidget* widget = nextInFocusChain(); widget && widget != this; widget = widget->nextInFocusChain()) {
        if (isAncestorOf(widget) && widget->isVisibleTo(this) && widget->isEnabled() &&
            (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy()) {
            chain.append(widget);
        }
    }
    return chain;
}

// Always reports the move as handled, even with nothing to focus, because false would let Tab go
// on to widgets beneath the scrim.
bool DialogFrame::focusNextPrevChild(bool next)
{
    const QList<QWidget*> chain = _focusChain();
    if (chain.isEmpty()) {
        return true;
    }
    const qsizetype at = chain.indexOf(QApplication::focusWidget());
    const qsizetype count = chain.size();
    // Wraps at both ends: with three widgets, forward from index 2 gives (2 + 1) % 3 = 0 and back
    // from 0 gives (0 + 2) % 3 = 2. If the focus is elsewhere, it enters at the first or last
    // widget.
    const qsizetype target = at < 0 ? (next ? 0 : count - 1) : (at + (next ? 1 : count - 1)) % count;
    chain.at(target)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}
