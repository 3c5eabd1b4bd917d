#pragma once

#include "models/draw_record.h"

#include <QList>

#include <QCoroTask>

// The official draws of one year, as the archive shows them.
namespace ArchiveYear {

struct Draws {
    // Newest first.
    QList<DrawRecord> draws;
    // The service could not be asked: these are the draws of that year kept on this computer.
    bool fromLocal = false;
    // Neither the service nor this computer had any.
    bool failed = false;
};

QCoro::Task<Draws> load(int year);

} // namespace ArchiveYear
