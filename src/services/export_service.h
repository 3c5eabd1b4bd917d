#pragma once

#include "models/generated_key.h"
#include "models/key_history.h"

#include <QList>
#include <QString>

#include <optional>

// Writes the key history as a CSV file in the user's documents folder.
// Holds no state (one shared instance), so it may run on a worker thread.
class ExportService {
public:
    static ExportService& instance();

    // Writes "quintara_history_<ms since epoch>.csv" in AppConfig's documents
    // folder, replacing a file of that name, and returns its path (joined with
    // "/"). On failure logs "Error exporting to CSV: <reason>" and returns nullopt.
    std::optional<QString> exportToCSV(const QList<GeneratedKey>& keys);

    // The file's text: the header line, then one line per key in list order,
    // each ended by a line feed.
    static QString toCsv(const QList<GeneratedKey>& keys);

    static constexpr const char* kHeader = "Date,Numbers,Stars,Source,Matched Numbers,Matched Stars";

    // The listed keys with what each matched in its own draw, as
    // "quintara_history_view_<ms since epoch>.csv": the columns of the history
    // file, then the draw's date and number, the numbers and stars matched
    // there and the prize tier (0: no prize). The own-draw columns are empty
    // while that draw is not known.
    std::optional<QString> exportViewToCSV(const QList<KeyHistoryEntry>& entries);
    static QString toViewCsv(const QList<KeyHistoryEntry>& entries);

    static constexpr const char* kViewHeader = "Date,Numbers,Stars,Source,Matched Numbers,Matched Stars,"
                                               "Draw Date,Draw Number,Own Matched Numbers,Own Matched Stars,Tier";

private:
    static std::optional<QString> write(const QString& prefix, const QString& text);
};
