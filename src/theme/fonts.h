#pragma once

#include <QString>
#include <QStringList>

// The fonts that travel inside the program: Inter in the weights the interface
// uses and the Material Icons font, with their licences beside them in
// assets/fonts. Registered once, before any text is drawn, so that text looks
// the same whether or not the system has them.
namespace Fonts {

// Adds the embedded faces to the application's font database; later calls do
// nothing. False when a face could not be loaded (one log line each).
bool registerEmbedded();

// The family names of the embedded faces.
QString textFamily();
QString iconFamily();

} // namespace Fonts
