#pragma once

#include <QList>
#include <QString>

// The pages of the shell in menu order. A separator entry has an empty id.
struct PageEntry {
    QString id;
    QString labelKey;
    QString icon;

    bool isSeparator() const { return id.isEmpty(); }
};

namespace PageTable {

const QList<PageEntry>& entries();
// The identifier shown for any other: "home".
QString resolve(const QString& id, const QStringList& available);

} // namespace PageTable
