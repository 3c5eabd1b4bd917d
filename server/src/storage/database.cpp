/*
 * Holds the parts of Statement and Database that are the same for both engines. The bind overloads
 * convert values for the backend and return the statement so calls can be chained, and the
 * optional readers test for NULL before reading. Database::open picks the engine by URL prefix.
 */
#include "storage/database.h"

#include "storage/postgres_db.h"
#include "storage/sqlite_db.h"

namespace server {

Statement& Statement::bind(int index, std::int64_t value)
{
    _backend->bindInt64(index, value);
    return *this;
}

Statement& Statement::bind(int index, double value)
{
    _backend->bindDouble(index, value);
    return *this;
}

Statement& Statement::bind(int index, const QString& text)
{
    _backend->bindText(index, text.toUtf8());
    return *this;
}

Statement& Statement::bind(int index, const QByteArray& blob)
{
    _backend->bindBlob(index, blob);
    return *this;
}

Statement& Statement::bindNull(int index)
{
    _backend->bindNull(index);
    return *this;
}

Statement& Statement::bind(int index, const std::optional<QString>& text)
{
    // An empty optional becomes NULL, while an optional holding an empty string is still bound as
    // text.
    return text ? bind(index, *text) : bindNull(index);
}

Statement& Statement::bind(int index, const std::optional<std::int64_t>& value)
{
    return value ? bind(index, *value) : bindNull(index);
}

void Statement::run()
{
    // Rows that a statement does return are stepped over and dropped.
    while (step()) {
    }
}

std::optional<QString> Statement::optionalText(int column) const
{
    if (isNull(column))
        return std::nullopt;
    return text(column);
}

std::optional<std::int64_t> Statement::optionalInt64(int column) const
{
    if (isNull(column))
        return std::nullopt;
    return int64(column);
}

QString Database::sqlitePath(const QString& url)
{
    // The prefix has seven characters: "sqlite:data.db" gives "data.db".
    return url.startsWith(QLatin1String("sqlite:")) ? url.mid(7) : QString();
}

bool Database::isPostgresUrl(const QString& url)
{
    return url.startsWith(QLatin1String("postgresql://")) || url.startsWith(QLatin1String("postgres://"));
}

std::unique_ptr<Database> Database::open(const QString& url)
{
    if (isPostgresUrl(url))
        return std::make_unique<PostgresDb>(url.toStdString());
    const QString path = sqlitePath(url);
    // Catches both an unknown scheme and "sqlite:" with nothing after it.
    if (path.isEmpty())
        throw DbError("the database must be sqlite:PATH or postgresql://...");
    return std::make_unique<SqliteDb>(path);
}

} // namespace server
