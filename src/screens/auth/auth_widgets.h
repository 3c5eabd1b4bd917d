#pragma once

#include <QColor>
#include <QList>
#include <QPushButton>

class QAction;
class QLineEdit;
class QTimer;

// A push button that shows a small turning circle instead of its text while busy.
class BusyButton final : public QPushButton {
    Q_OBJECT

public:
    explicit BusyButton(const QString& text, const QColor& spinnerColor, QWidget* parent = nullptr);

    void setBusy(bool busy);
    bool isBusy() const { return _busy; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString _text;
    QColor _spinnerColor;
    QTimer* _spin = nullptr;
    int _angle = 0;
    bool _busy = false;
};

// A text field with its caption above it; the caption is the field's buddy.
QWidget* captioned(const QString& caption, QLineEdit* field);

// Adds the eye button at the end of `field`; it toggles whether `fields` show
// their text and shows a crossed-out eye while they do.
QAction* addVisibilityToggle(QLineEdit* field, const QList<QLineEdit*>& fields, const QString& objectName);
