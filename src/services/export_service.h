#pragma once

#include "models/draw_statistics.h"
#include "models/generated_key.h"
#include "models/key_history.h"

#include <QList>
#include <QString>

#include <optional>

// Writes the key history, or the statistics on show, as a CSV file, and the
// account's data as JSON, in the user's documents folder. Holds no state (one
// shared instance), so it may run on a worker thread.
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

    // Writes the account's data as "quintara_account_<ms since epoch>.json" in
    // the documents folder, readable by its owner only; its path, or nullopt
    // (logged) on failure.
    std::optional<QString> exportAccountData(const QByteArray& json);

    static constexpr const char* kHeader = "Date,Numbers,Stars,Source,Matched Numbers,Matched Stars";

    // The listed keys with what each matched in its own draw, as
    // "quintara_history_view_<ms since epoch>.csv": the columns of the history
    // file, then the draw's date and number, the numbers and stars matched
    // there, the best prize tier (0: no prize), the single keys won per tier
    // ("8x1;13x11": a multiple bet counts as its single keys) and the amount
    // won in euros (before tax, as published; empty while not known). The
    // own-draw columns are empty while that draw is not known; the latest-draw
    // match counts are empty for a key whose draw has not taken place.
    std::optional<QString> exportViewToCSV(const QList<KeyHistoryEntry>& entries);
    static QString toViewCsv(const QList<KeyHistoryEntry>& entries);

    static constexpr const char* kViewHeader = "Date,Numbers,Stars,Source,Matched Numbers,Matched Stars,"
                                               "Draw Date,Draw Number,Own Matched Numbers,Own Matched Stars,Tier,"
                                               "Prizes,Prize EUR";

    // Writes "quintara_statistics_<ms since epoch>.csv" the same way.
    std::optional<QString> exportStatisticsToCSV(const DrawStatistics& statistics);
    // Every figure of the statistics, one table per section (a header line,
    // then its rows), the tables separated by an empty line. Fractions and
    // expected counts keep the service's precision; absent values are empty.
    static QString statisticsCsv(const DrawStatistics& statistics);

private:
    // Writes `content` as `<baseName><ms since epoch><suffix>`; on failure logs failLine and the reason.
    static std::optional<QString> _write(const QString& baseName, const QByteArray& content,
                                         const QString& suffix = QStringLiteral(".csv"),
                                         const QString& failLine = QStringLiteral("Error exporting to CSV: "));
};
