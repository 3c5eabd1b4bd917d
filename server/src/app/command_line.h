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
    enum class Command { Serve, ImportDraws, ImportCodes };

    Command command = Command::Serve;
    QStringList arguments; // the command's own arguments
    int port = 8765;
    QString bindAddress = QStringLiteral("127.0.0.1");
    QString dataDir;
    QString seedDir;
    QString outboxDir;
    QString configPath;
    QString geoCountry = QStringLiteral("PT");
    // Each open connection holds a worker thread while it stays open, so this
    // bounds the connections served at once (the others wait).
    int threads = 256;
    bool accessLog = false;

    // nullopt and *error (usage text included) when the arguments do not parse.
    static std::optional<CommandLine> parse(const QStringList& arguments, QString* error);
    static QString usage();
};

} // namespace server
