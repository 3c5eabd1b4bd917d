#include "theme/app_theme.h"

#include <QApplication>
#include <QStyleFactory>

namespace {

QString css(QRgb rgb)
{
    return QColor::fromRgba(rgb).name(QColor::HexRgb);
}

QString styleSheet()
{
    // Raised buttons: indigo, white text of weight 600, radius 12.
    return QStringLiteral(R"(
QWidget { color: %1; font-family: "%6", "Noto Color Emoji"; }
QMainWindow, QDialog { background: %2; }
QPushButton {
    background: %3; color: #FFFFFF; font-weight: 600; border: none;
    border-radius: %7px; padding: 10px 20px;
}
QPushButton:hover { background: %8; }
QPushButton:pressed { background: %9; }
QPushButton:disabled { background: #2A3350; color: %5; }
QPushButton:focus { outline: none; border: 2px solid %4; }
QLineEdit, QTextEdit, QPlainTextEdit, QComboBox, QSpinBox {
    background: %10; color: %1; border: 1px solid #26324F; border-radius: 10px; padding: 8px 10px;
    selection-background-color: %3;
}
QLineEdit:focus, QTextEdit:focus, QComboBox:focus { border: 1px solid %3; }
QToolTip { background: %10; color: %1; border: 1px solid %3; }
QScrollBar:vertical { background: transparent; width: 10px; }
QScrollBar::handle:vertical { background: #2A3350; border-radius: 5px; min-height: 24px; }
QScrollBar::add-line, QScrollBar::sub-line { height: 0; }
)")
        .arg(css(AppTheme::kOnSurface), css(AppTheme::kBackground), css(AppTheme::kPrimary), css(AppTheme::kSecondary),
             css(AppTheme::kSecondaryText), AppTheme::fontFamily())
        .arg(AppTheme::kButtonRadius)
        .arg(QColor::fromRgba(AppTheme::kPrimary).lighter(115).name(),
             QColor::fromRgba(AppTheme::kPrimary).darker(115).name(), css(AppTheme::kSurface));
}

} // namespace

AppTheme::Theme AppTheme::darkTheme()
{
    Theme theme;
    QPalette& p = theme.palette;
    const QColor background = QColor::fromRgba(kBackground);
    const QColor surface = QColor::fromRgba(kSurface);
    const QColor onSurface = QColor::fromRgba(kOnSurface);
    const QColor primary = QColor::fromRgba(kPrimary);
    const QColor secondaryText = QColor::fromRgba(kSecondaryText);

    p.setColor(QPalette::Window, background);
    p.setColor(QPalette::WindowText, onSurface);
    p.setColor(QPalette::Base, surface);
    p.setColor(QPalette::AlternateBase, background.lighter(130));
    p.setColor(QPalette::Text, onSurface);
    p.setColor(QPalette::PlaceholderText, secondaryText);
    p.setColor(QPalette::Button, primary);
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::Highlight, primary);
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, surface);
    p.setColor(QPalette::ToolTipText, onSurface);
    p.setColor(QPalette::Link, QColor::fromRgba(kSecondary));
    p.setColor(QPalette::BrightText, QColor::fromRgba(kError));
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        p.setColor(QPalette::Disabled, role, secondaryText);
    }

    theme.font = QFont(fontFamily());
    theme.font.setPointSizeF(10.5);
    theme.styleSheet = styleSheet();
    return theme;
}

void AppTheme::apply(QApplication& app)
{
    const Theme theme = darkTheme();
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    app.setPalette(theme.palette);
    app.setFont(theme.font);
    app.setStyleSheet(theme.styleSheet);
}
