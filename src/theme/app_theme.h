#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

class QApplication;

// The program's themes: the dark one (the default, with the brand colours
// below) and a light one; the colour tokens hold both.
struct AppTheme {
    static constexpr QRgb kBackground = 0xFF0A0E17;
    static constexpr QRgb kPrimary = 0xFF6366F1;   // indigo
    static constexpr QRgb kSecondary = 0xFF8B5CF6; // violet
    static constexpr QRgb kError = 0xFFCF6679;
    static constexpr QRgb kSurface = 0xFF141E32;
    static constexpr QRgb kOnSurface = 0xFFF0F4FF;
    static constexpr QRgb kSecondaryText = 0xFF8892B0;
    static constexpr int kButtonRadius = 12;

    static QString fontFamily() { return QStringLiteral("Inter"); }

    struct Theme {
        QPalette palette;
        QString styleSheet;
        QFont font;
    };

    static Theme darkTheme();
    static Theme lightTheme();
    // The theme in use (Theme::isLight()).
    static Theme currentTheme();
    // Switches the theme in use and restyles the running application; widgets
    // that took colours from the tokens show the new theme once rebuilt.
    static void setLight(bool light);
    // Style, palette, font, embedded faces and style sheet for the whole application.
    static void apply(QApplication& app);
    // The two halves of apply, for the start-up: the first frame (the splash's
    // background, no text, no styled control) needs only the style, palette
    // and font; the embedded faces and the style sheet follow once it is on screen.
    static void applyForFirstFrame(QApplication& app);
    static void applyAfterFirstFrame(QApplication& app);
};
