#pragma once

#include "models/generated_key.h"

#include <QList>
#include <QString>

#include <optional>

// Writes the key history as a CSV file, and the account's data as JSON, in the
// user's documents folder.
// Holds no state; one shared instance.
class ExportService {
public:
    static ExportService& instance();

    // Writes "quintara_history_<ms since epoch>.csv" in AppConfig's documents
    // folder, replacing a file of that name, and returns its path (joined with
    // "/"). On failure logs "Error exporting to CSV: <reason>" and returns nullopt.
    std::optional<QString> exportToCSV(const QList<GeneratedKey>& keys);

    // Writes the account's data as "quintara_account_<ms since epoch>.json" in
    // the documents folder, readable by its owner only; its path, or nullopt
    // (logged) on failure.
    std::optional<QString> exportAccountData(const QByteArray& json);

    // The file's text: the header line, then one line per key in list order,
    // each ended by a line feed.
    static QString toCsv(const QList<GeneratedKey>& keys);

    static constexpr const char* kHeader = "Date,Numbers,Stars,Source,Matched Numbers,Matched Stars";
};
