#pragma once

#include "controls/nav_entry.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace PageTable {

// The pages of the shell in menu order, with separators.
const QList<NavEntry>& entries();
// The menu of the pages that exist: entries() without the others.
QList<NavEntry> menu(const QStringList& available);
// The identifier shown for any other: "home".
QString resolve(const QString& id, const QStringList& available);

} // namespace PageTable
