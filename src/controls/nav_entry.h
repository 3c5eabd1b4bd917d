#pragma once

#include <QString>

// One entry of the shell's menu. A separator entry has an empty id.
struct NavEntry {
    QString id;
    QString labelKey;
    QString icon; // an Icons name

    bool isSeparator() const { return id.isEmpty(); }
};
