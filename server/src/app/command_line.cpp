#include "app/command_line.h"

#include "storage/database.h"

#include <QHostAddress>
#include <QRegularExpression>

namespace server {

namespace {

// Moves the caller's index onto the value, so the loop's own increment then skips past it.
// Whatever follows is taken, even another option: "--port --bind" yields "--bind" as the port,
// which then fails as a number.
bool takeValue(const QStringList& args, qsizetype& i, QString* value)
{
    if (i + 1 >= args.size())
        return false;
    *value = args[++i];
    return true;
}

} // namespace

QString CommandLine::usage()
{
    return QStringLiteral("usage: quintara-server [options]\n"
                          "       quintara-server [options] import-draws FILE.csv\n"
                          "       quintara-server [options] import-prizes FILE.csv   (breakdowns or jackpot outcomes)\n"
                          "       quintara-server [options] import-codes COUNTRY FILE.csv   (COUNTRY: PT, ES, FR, UK)\n"
                          "options:\n"
                          "  --port N            port to listen on (default 8765; 0 picks a free port)\n"
                          "  --bind ADDRESS      address to listen on (default 127.0.0.1)\n"
                          "  --data-dir DIR      database and configuration (default: the user's data folder)\n"
                          "  --seed-dir DIR      the shipped CSV files loaded on first start\n"
                          "  --mail-outbox DIR   where e-mails are written as .eml files (default DATA-DIR/outbox)\n"
                          "  --config FILE       configuration file (default DATA-DIR/quintara-server.json)\n"
                          "  --database URL      sqlite:PATH (default: sqlite:DATA-DIR/quintara.sqlite3) or\n"
                          "                      postgresql://USER@HOST:PORT/DB shared by several instances\n"
                          "  --trusted-proxies LIST\n"
                          "                      comma-separated addresses of reverse proxies whose\n"
                          "                      X-Forwarded-For names the client (default: none)\n"
                          "  --geo-country CC    country answered by the geolocation stand-in /json (default PT)\n"
                          "  --threads N         worker threads for requests that do real work (default: 4 per "
                          "core, at least 8)\n"
                          "  --max-connections-per-client N\n"
                          "                      open connections one client address may hold (default 32)\n"
                          "  --access-log        log one line per request (method, path, status)\n"
                          "  --init              start with an empty database although this data folder was\n"
                          "                      used before (without it a missing or empty database beside\n"
                          "                      an existing server.key is refused)\n");
}

std::optional<CommandLine> CommandLine::parse(const QStringList& args, QString* error)
{
    CommandLine line;
    QStringList positional;
    const auto fail = [&](const QString& why) {
        *error = why + u'\n' + usage();
        return std::nullopt;
    };
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& arg = args[i];
        QString value;
        if (arg == QLatin1String("--access-log")) {
            line.accessLog = true;
        } else if (arg == QLatin1String("--init")) {
            line.initialise = true;
        } else if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            line.help = true;
            return line;
        } else if (arg.startsWith(QLatin1String("--"))) {
            if (!takeValue(args, i, &value))
                return fail(QStringLiteral("%1 needs a value").arg(arg));
            bool ok = true;
            if (arg == QLatin1String("--port")) {
                line.port = value.toInt(&ok);
                ok = ok && line.port >= 0 && line.port <= 65535;
            } else if (arg == QLatin1String("--threads")) {
                line.threads = value.toInt(&ok);
                ok = ok && line.threads >= 1 && line.threads <= 1024;
            } else if (arg == QLatin1String("--max-connections-per-client")) {
                line.maxConnectionsPerClient = value.toInt(&ok);
                ok = ok && line.maxConnectionsPerClient >= 1 && line.maxConnectionsPerClient <= 100000;
            } else if (arg == QLatin1String("--bind")) {
                line.bindAddress = value;
            } else if (arg == QLatin1String("--data-dir")) {
                line.dataDir = value;
            } else if (arg == QLatin1String("--seed-dir")) {
                line.seedDir = value;
            } else if (arg == QLatin1String("--mail-outbox")) {
                line.outboxDir = value;
            } else if (arg == QLatin1String("--config")) {
                line.configPath = value;
            } else if (arg == QLatin1String("--database")) {
                line.database = value;
                ok = !Database::sqlitePath(value).isEmpty() || Database::isPostgresUrl(value);
                if (!ok) // the URL may hold a password: never echoed
                    return fail(QStringLiteral("--database must be sqlite:PATH or postgresql://..."));
            } else if (arg == QLatin1String("--trusted-proxies")) {
                for (const QString& item : value.split(u',', Qt::SkipEmptyParts)) {
                    const QHostAddress address(item.trimmed());
                    ok = ok && !address.isNull();
                    line.trustedProxies << address.toString();
                }
            } else if (arg == QLatin1String("--geo-country")) {
                line.geoCountry = value;
                ok = QRegularExpression(QStringLiteral("^[A-Z]{2}$")).match(value).hasMatch();
            } else {
                return fail(QStringLiteral("unknown option %1").arg(arg));
            }
            if (!ok)
                return fail(QStringLiteral("invalid value for %1: %2").arg(arg, value));
        } else {
            positional << arg;
        }
    }
    if (positional.isEmpty())
        return line;
    const QString command = positional.takeFirst();
    if (command == QLatin1String("import-draws") && positional.size() == 1)
        line.command = Command::ImportDraws;
    else if (command == QLatin1String("import-prizes") && positional.size() == 1)
        line.command = Command::ImportPrizes;
    else if (command == QLatin1String("import-codes") && positional.size() == 2)
        line.command = Command::ImportCodes;
    else
        return fail(QStringLiteral("unknown command or wrong arguments: %1").arg(command));
    line.arguments = positional;
    return line;
}

} // namespace server
