#pragma once

#include "controls/card.h"
#include "theme/tokens.h"

#include <QPointer>
#include <QWidget>

#include <QCoroTask>

#include <functional>
#include <optional>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The one dialog of the interface: a rounded card in the middle of the window
// over a dimmed view of it. It is a child widget covering the window, not a
// window of its own, so it looks the same with or without a compositor.
//
// While open it takes every click and keeps the keyboard focus among its own
// controls; Tab cycles inside the card. Opening puts the focus on its first
// field (else its first control); closing gives it back. A dismissible dialog
// (the default) closes as Rejected on Escape or a click beside the card. Return
// presses the focused button, else the default button.
//
// A dialog ends once, through done(); it then hides, emits finished() and
// deletes itself. It also ends (Rejected) when the widget it was opened for
// goes away. Subclasses fill body().
class DialogFrame : public QWidget {
    Q_OBJECT

public:
    enum Result { Rejected = 0, Accepted = 1 };

    // The dialog belongs to `anchor` and covers anchor's window.
    explicit DialogFrame(QWidget* anchor);
    ~DialogFrame() override;

    void setDismissible(bool dismissible);
    bool isDismissible() const { return _dismissible; }
    // The card's width where the window allows; narrower windows get a narrower card.
    void setCardWidth(int width);
    // The card's greatest height; the window's height when not set.
    void setCardMaxHeight(int height);
    // Centre: a card in the middle of the window. Sheet: a card that rises from
    // the bottom edge, only its top corners rounded.
    enum class Placement { Centre, Sheet };
    void setPlacement(Placement placement);

    Card* card() const { return _card; }
    QVBoxLayout* body() const;

    // A title row: the icon (an Icons name) in its colour, then the text.
    QLabel* addTitle(const QString& text, const QString& icon = {}, QRgb iconColour = Colour::kPrimary);
    // The label that names the dialog (for screen readers): the one addTitle()
    // made, or one a subclass sets; else the first text of the card.
    QLabel* titleLabel() const;
    void setTitleLabel(QLabel* title);
    // A row for buttons at the bottom, laid out by the caller.
    QHBoxLayout* addButtonRow();
    // The button Return presses when the focus is not on a button.
    void setDefaultButton(QPushButton* button);

    void open();
    bool isOpen() const { return _open; }

    // Opens `dialog` and waits for its result; Rejected if it goes away unanswered.
    static QCoro::Task<int> ask(DialogFrame* dialog);

    // The dialog on top of `anchor`'s window, if one is open.
    static DialogFrame* current(const QWidget* anchor);
    // Test seam: every dialog opened from now on is handed to `answer`; a value ends it with that result.
    static void setAnswerForTests(std::function<std::optional<int>(DialogFrame*)> answer);

public slots:
    void done(int result);
    void accept() { done(Accepted); }
    void reject() { done(Rejected); }

signals:
    void finished(int result);
    void accepted();
    void rejected();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void _placeCard();
    QList<QWidget*> _focusChain() const;

    QPointer<QWidget> _anchor;
    QPointer<QWidget> _previousFocus;
    QPointer<QPushButton> _defaultButton;
    QPointer<QLabel> _title;
    Card* _card = nullptr;
    int _cardWidth = 400;
    int _cardMaxHeight = QWIDGETSIZE_MAX;
    Placement _placement = Placement::Centre;
    bool _dismissible = true;
    bool _open = false;
    bool _finished = false;
};
