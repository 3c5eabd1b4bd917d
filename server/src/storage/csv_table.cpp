/*
 * Turns CSV text into trimmed rows and a lookup from header name to column index. The text is cut
 * into lines before quotes are examined, so a record is one line. Rows may be shorter or longer
 * than the header, and readers must check the index.
 */
#include "storage/csv_table.h"

#include <QFile>

namespace server {

namespace {

QStringList splitLine(const QString& line)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            // Must be tested before the closing quote: "a ""b""" yields a "b".
            if (c == u'"' && i + 1 < line.size() && line[i + 1] == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    // No comma follows the last field, so it is added here; "a," gives two fields.
    fields << field;
    return fields;
}

} // namespace

std::optional<CsvTable> CsvTable::read(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    return parse(QString::fromUtf8(file.readAll()));
}

CsvTable CsvTable::parse(const QString& text)
{
    CsvTable table;
    QString body = text;
    // A byte order mark left in place would become part of the first column's name.
    if (body.startsWith(QChar(0xFEFF)))
        body.remove(0, 1);
    const QStringList lines = body.split(u'\n');
    bool haveHeader = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        QStringList fields = splitLine(line);
        for (QString& f : fields)
            f = f.trimmed();
        if (!haveHeader) {
            table._header = fields;
            for (qsizetype c = 0; c < fields.size(); ++c)
                table._columns.insert(fields[c], static_cast<int>(c));
            haveHeader = true;
            continue;
        }
        // Counts blank lines too, so messages point at the real line of the file.
        table._rows.push_back({static_cast<int>(i + 1), fields});
    }
    return table;
}

} // namespace server
