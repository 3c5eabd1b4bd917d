#pragma once

#include "theme/fonts.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

class QApplication;

// The program's dark theme and brand colours.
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
    // Style, palette, font and style sheet for the whole application, with the
    // embedded faces it needs so far (the start-up registers the rest after the first frame).
    static void apply(QApplication& app, Fonts::Faces faces = Fonts::Faces::All);
};
