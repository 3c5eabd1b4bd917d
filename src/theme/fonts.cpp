#include "theme/fonts.h"

#include "services/log_line.h"

#include <QFontDatabase>

bool Fonts::registerEmbedded()
{
    static const bool registered = [] {
        bool all = true;
        for (const char* face : {"Inter-Regular.otf", "Inter-Medium.otf", "Inter-SemiBold.otf", "Inter-Bold.otf",
                                 "Inter-ExtraBold.otf", "Inter-Black.otf", "MaterialIcons-Regular.ttf"}) {
            const QString path = QStringLiteral(":/assets/fonts/") + QLatin1String(face);
            if (QFontDatabase::addApplicationFont(path) < 0) {
                logLine(QStringLiteral("[Fonts] Cannot load ") + path);
                all = false;
            }
        }
        return all;
    }();
    return registered;
}

QString Fonts::textFamily()
{
    return QStringLiteral("Inter");
}

QString Fonts::iconFamily()
{
    return QStringLiteral("Material Icons");
}
