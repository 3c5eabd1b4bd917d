#pragma once

#include <QAccessible>
#include <QList>
#include <QString>

#include <functional>

class QAction;
class QLineEdit;
class QWidget;

// What assistive technology (screen readers, through Qt's accessibility
// bridge) is told about the program's own controls.
//
// install() registers the interfaces of the shared controls: a DialogFrame is a
// modal dialog named by its title, and while one is open the window shows only
// it; a KeyDisplay is one phrase ("numbers 10 14 15 19 45, stars 04 12") with
// no child per ball. Other widgets take a role and states through the setters
// below, which work whether or not install() has run yet.
namespace Accessibility {

void install();

// The texts of the labels inside `widget`, in order, as one sentence.
QString textOf(const QWidget* widget);
// A plain-language name: the text without emoji and without the markup of a rich text.
QString plainName(const QString& text);

// "number 07" / "star 04".
QString ballName(int value, bool star);
// "numbers 10 14 15 19 45, stars 04 12"; the placeholder's name when either list is empty.
QString keyPhrase(const QList<int>& numbers, const QList<int>& stars);
QString emptyKeyName();

// The role `widget` reports instead of its own (a card that acts as a push
// button, exclusive chips that are radio buttons). A button, or a widget
// with a clicked() signal and a click() slot, gets the Press action.
void setRole(QWidget* widget, QAccessible::Role role);
// An expandable control: reports expandable and expanded/collapsed.
void setExpanded(QWidget* widget, bool expanded);
// A tool tip that is not read a second time when it says what the name says.
void setToolTip(QWidget* widget, const QString& tip);
// Names the button a text field shows for `action` (clear, show password), with
// `description` read after the name.
void nameFieldAction(QLineEdit* field, QAction* action, const QString& name, const QString& description = {});
// A part scrolled or slid out of view: not showing, its children not listed.
void setOffscreen(QWidget* widget, bool offscreen);
// An overlay covering its window (a full-window tour): while it is visible the
// window shows only it, as it does an open DialogFrame.
void setModalOverlay(QWidget* overlay);
// Hidden from assistive technology (decorations; what a parent already says).
void setDecorative(QWidget* widget);
// Tells assistive technology that `widget` is a live notice: it reports the
// alert role, and each call announces its current name (its text unless
// `text` is given).
void announce(QWidget* widget, const QString& text = {});

// Hands `event` to assistive technology (and to the observer of tests).
void send(QAccessibleEvent& event);
// Test seam: sees every event sent through send(), whether or not a screen reader listens.
void setObserverForTests(std::function<void(QAccessibleEvent*)> observer);

} // namespace Accessibility
