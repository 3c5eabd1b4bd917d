#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace server {

// A comma-separated file with a header line. Fields may be quoted with '"'
// (a doubled quote inside stands for one); blank lines are skipped.
class CsvTable {
public:
    struct Row {
        int line = 0; // 1-based line number in the file; the header is line 1
        QStringList fields;
    };

    // Reads the whole file; nullopt and *error set when it cannot be read.
    static std::optional<CsvTable> read(const QString& path, QString* error);
    static CsvTable parse(const QString& text);

    const QStringList& header() const { return _header; }
    const std::vector<Row>& rows() const { return _rows; }
    // Column index by header name, or -1.
    int column(const QString& name) const { return _columns.value(name, -1); }
    bool hasColumn(const QString& name) const { return _columns.contains(name); }

private:
    QStringList _header;
    QHash<QString, int> _columns;
    std::vector<Row> _rows;
};

} // namespace server
