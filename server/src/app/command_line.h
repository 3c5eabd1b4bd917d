#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace server {

// The command line of quintara-server:
//   quintara-server [options]                          serve
//   quintara-server [options] import-draws FILE.csv
//   quintara-server [options] import-codes COUNTRY FILE.csv
struct CommandLine {
    enum class Command { Serve, ImportDraws, ImportPrizes, ImportCodes };

    Command command = Command::Serve;
    QStringList arguments; // the command's own arguments
    int port = 8765;
    QString bindAddress = QStringLiteral("127.0.0.1");
    QString dataDir;
    QString seedDir;
    QString outboxDir;
    QString configPath;
    QString database; // empty: SQLite in the data folder
    // Addresses of the reverse proxies whose X-Forwarded-For is believed.
    QStringList trustedProxies;
    QString geoCountry = QStringLiteral("PT");
    // Worker threads for the requests that do real work; 0: four per core.
    int threads = 0;
    int maxConnectionsPerClient = 32;
    bool accessLog = false;
    // --init: a data folder used before may start with an empty database.
    bool initialise = false;
    bool help = false; // --help: print the usage and exit

    // nullopt and *error (usage text included) when the arguments do not parse.
    static std::optional<CommandLine> parse(const QStringList& arguments, QString* error);
    static QString usage();
};

} // namespace server
