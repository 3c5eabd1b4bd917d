#include "app/command_line.h"
#include "app/operator_import.h"
#include "app/quintara_service.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstdio>
#include <pthread.h>
#include <signal.h>
#include <thread>

using namespace server;

namespace {

void printLines(FILE* stream, const QStringList& lines)
{
    for (const QString& line : lines)
        std::fprintf(stream, "%s\n", line.toLocal8Bit().constData());
}

QString defaultSeedDir()
{
    // Installed layout first (bin/../share/quintara-server/data), then the source tree.
    const QString installed =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../share/quintara-server/data"));
    // The test is for a file, not the folder, so an empty data folder falls through to the source
    // tree. With the program in /usr/bin, cleanPath gives /usr/share/quintara-server/data.
    if (QFileInfo::exists(QDir(installed).filePath(QStringLiteral("euromillions_draws.csv"))))
        return QDir::cleanPath(installed);
    return QStringLiteral(QUINTARA_SERVER_SEED_DIR);
}

int report(const ImportReport& result, const QString& file)
{
    if (!result.ok()) {
        std::fprintf(stderr, "nothing imported from %s:\n", file.toLocal8Bit().constData());
        printLines(stderr, result.errors);
        return 1;
    }
    std::printf("imported %d rows from %s\n", result.written, file.toLocal8Bit().constData());
    return 0;
}

int serve(const CommandLine& line)
{
    QuintaraService::Settings settings;
    settings.dataDir = line.dataDir;
    settings.seedDir = line.seedDir;
    settings.outboxDir = line.outboxDir;
    settings.configPath = line.configPath;
    settings.database = line.database;
    for (const QString& proxy : line.trustedProxies)
        settings.http.trustedProxies.push_back(proxy.toStdString());
    settings.geoCountry = line.geoCountry;
    settings.http.workerThreads = line.threads;
    settings.http.maxConnectionsPerClient = line.maxConnectionsPerClient;
    settings.http.accessLog = line.accessLog;
    settings.initialise = line.initialise;

    // Termination signals are taken by one thread, which stops the server.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    QString error;
    const auto service = QuintaraService::create(settings, &error);
    if (!service) {
        std::fprintf(stderr, "quintara-server: %s\n", error.toLocal8Bit().constData());
        return 1;
    }
    const int port = service->bind(line.bindAddress, line.port);
    if (port < 0) {
        std::fprintf(stderr, "quintara-server: cannot listen on %s:%d\n", line.bindAddress.toLocal8Bit().constData(),
                     line.port);
        return 1;
    }
    std::thread stopper([&service, stopSignals] {
        int received = 0;
        sigwait(&stopSignals, &received);
        service->stop();
    });
    std::printf("listening on http://%s:%d\n", line.bindAddress.toLocal8Bit().constData(), port);
    std::fflush(stdout);
    const bool ok = service->run();
    pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quintara-server"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUINTARA_VERSION));

    QString error;
    auto line = CommandLine::parse(QCoreApplication::arguments(), &error);
    if (!line) {
        std::fprintf(stderr, "%s", error.toLocal8Bit().constData());
        return 2;
    }
    if (line->help) {
        std::printf("%s", CommandLine::usage().toLocal8Bit().constData());
        return 0;
    }
    if (line->dataDir.isEmpty())
        line->dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (line->seedDir.isEmpty())
        line->seedDir = defaultSeedDir();

    const QString database = QuintaraService::databaseUrl(line->database, line->dataDir);
    // An import never makes a new database where a service has run: that
    // one was lost, and the import would seed an empty one in its place.
    const bool refuseEmpty = QuintaraService::hasRunBefore(line->dataDir) && !line->initialise;
    switch (line->command) {
    case CommandLine::Command::ImportDraws:
        return report(OperatorImport::draws(database, line->seedDir, line->arguments[0], refuseEmpty),
                      line->arguments[0]);
    case CommandLine::Command::ImportPrizes:
        return report(OperatorImport::prizes(database, line->seedDir, line->arguments[0], refuseEmpty),
                      line->arguments[0]);
    case CommandLine::Command::ImportCodes:
        return report(OperatorImport::codes(database, line->seedDir, line->arguments[0].toUpper(), line->arguments[1],
                                            refuseEmpty),
                      line->arguments[1]);
    case CommandLine::Command::Serve:
        break;
    }
    return serve(*line);
}
