#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One version in the list of changes shown by the support dialogs.
struct ChangelogEntry {
    QString version;
    QString date;        // month and year as written, Portuguese abbreviations
    QStringList changes; // literal texts, shown after the keys
    QStringList changeKeys;
};

// Every version, newest first.
const QList<ChangelogEntry>& changelog();
