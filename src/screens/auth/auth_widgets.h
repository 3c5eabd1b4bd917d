#pragma once

#include <QColor>
#include <QDialog>
#include <QIcon>
#include <QPixmap>
#include <QPushButton>

class QLabel;
class QLineEdit;
class QTimer;

// Colours of the sign-in page and its dialogs.
namespace AuthColors {
constexpr QRgb kAmber = 0xFFFFC107;
constexpr QRgb kGreen = 0xFF4CAF50;
constexpr QRgb kRed = 0xFFF44336;
constexpr QRgb kGradientTop = 0xFF0A1628;
constexpr QRgb kGradientBottom = 0xFF1A2744;
constexpr QRgb kDialog = 0xFF16213A;
constexpr QRgb kLightText = 0xB3FFFFFF;

// A colour as a style-sheet text, alpha included (#AARRGGBB).
inline QString css(QRgb rgb)
{
    return QColor::fromRgba(rgb).name(QColor::HexArgb);
}
} // namespace AuthColors

// The small pictures of the sign-in page, drawn in one colour.
enum class AuthGlyph { Dice, Envelope, Fingerprint, Error, Eye, EyeOff, CheckCircle };

QPixmap authPixmap(AuthGlyph glyph, const QColor& color, int size, qreal devicePixelRatio = 2.0);
QIcon authIcon(AuthGlyph glyph, const QColor& color, int size = 20);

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

// A rounded dialog drawn inside the window frame. It cannot be dismissed by
// Escape, by clicking beside it or by closing its window: only its own
// buttons end it (through done()).
class AuthDialog : public QDialog {
    Q_OBJECT

public:
    explicit AuthDialog(QWidget* parent);

public slots:
    void reject() override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
