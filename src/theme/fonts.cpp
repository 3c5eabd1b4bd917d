#include "theme/fonts.h"

#include "services/log_line.h"

#include <QFontDatabase>
#include <QSet>

namespace {

constexpr const char* kSplashFaces[] = {"Inter-ExtraBold.otf", "Inter-Bold.otf"};
constexpr const char* kLaterFaces[] = {"Inter-Regular.otf", "Inter-Medium.otf", "Inter-SemiBold.otf", "Inter-Black.otf",
                                       "MaterialIcons-Regular.ttf"};

// Faces already in the database, and whether every one loaded.
QSet<QString> registered;
bool allLoaded = true;

template <std::size_t N> void add(const char* const (&faces)[N])
{
    for (const char* face : faces) {
        const QString path = QStringLiteral(":/assets/fonts/") + QLatin1String(face);
        if (registered.contains(path)) {
            continue;
        }
        // Recorded before loading, so a face that fails is logged once and not retried;
        // registerEmbedded() keeps returning false from then on.
        registered.insert(path);
        if (QFontDatabase::addApplicationFont(path) < 0) {
            logLine(QStringLiteral("[Fonts] Cannot load ") + path);
            allLoaded = false;
        }
    }
}

} // namespace

bool Fonts::registerEmbedded(Faces faces)
{
    add(kSplashFaces);
    if (faces == Faces::All) {
        add(kLaterFaces);
    }
    return allLoaded;
}

QString Fonts::iconFamily()
{
    return QStringLiteral("Material Icons");
}
