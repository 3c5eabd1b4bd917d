#pragma once

#include <QString>
#include <QStringList>

// The fonts that travel inside the program: Inter in the weights the interface
// uses and the Material Icons font, with their licences beside them in
// assets/fonts. Registered before the text that needs them is drawn, so that
// text looks the same whether or not the system has them.
namespace Fonts {

enum class Faces {
    Splash, // the faces the splash draws its name with
    All,
};

// Adds the embedded faces to the application's font database; a face already
// added is not added again. False when a face could not be loaded (one log line each).
bool registerEmbedded(Faces faces = Faces::All);

// The family name of the embedded icon face.
QString iconFamily();

} // namespace Fonts
