#pragma once

#include "controls/card.h"

#include <QString>

class QLabel;

// The pieces the settings and account pages are built from: section titles
// and panels that hold one setting or one action.
namespace SettingsTiles {

// A section title: the emoji, a blank and the text, white at 18 px.
QLabel* sectionTitle(const QString& emoji, const QString& text);

} // namespace SettingsTiles

// A panel with a violet icon, a title and a grey subtitle that acts when
// clicked or when Space or Return is pressed on it. Its trailing mark is a
// chevron (an action), an open-in-new-window mark (a link) or nothing. A card
// that is not available yet is drawn at half opacity with an orange subtitle
// and clock and does nothing.
class ActionCard final : public Card {
    Q_OBJECT

public:
    enum class Mark { Chevron, External, None };

    ActionCard(const QString& icon, const QString& title, const QString& subtitle, Mark mark = Mark::Chevron,
               QWidget* parent = nullptr);

    // Not available: faded, orange subtitle and clock, no focus, no action.
    void setUnavailable();
    bool isUnavailable() const { return _unavailable; }
    void setIconColour(QRgb colour);
    QString title() const;
    QString subtitle() const;

public slots:
    // What a click does (nothing while unavailable); the Press action of screen readers.
    void click();

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* _icon = nullptr;
    QLabel* _title = nullptr;
    QLabel* _subtitle = nullptr;
    QLabel* _mark = nullptr;
    QString _iconName;
    bool _unavailable = false;
};

// A panel with a violet icon and a label on the left and a control (a switch,
// a menu) on the right.
class SettingCard final : public Card {
    Q_OBJECT

public:
    SettingCard(const QString& icon, const QString& label, QWidget* control, QWidget* parent = nullptr);
};
