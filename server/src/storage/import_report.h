#pragma once

#include <QString>
#include <QStringList>

namespace server {

// Outcome of an operator import. Either every row was written (errors empty)
// or nothing was: the import runs in one transaction.
struct ImportReport {
    int rows = 0;       // data rows read
    int written = 0;    // rows inserted or updated
    QStringList errors; // "line N: ..." for each rejected row, or a file-level problem

    bool ok() const { return errors.isEmpty(); }
};

} // namespace server
