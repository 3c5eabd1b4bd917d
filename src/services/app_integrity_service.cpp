#include "services/app_integrity_service.h"

#include "services/log_line.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>

// Nothing is awaited here, so the file is read and hashed on the calling thread before control
// returns.
QCoro::Task<> AppIntegrityService::verifyAppIntegrity()
{
    try {
        const QString path = QCoreApplication::applicationFilePath();
        QFile executable(path);
        if (!executable.open(QIODevice::ReadOnly)) {
            logLine(QStringLiteral("[AppIntegrity] Cannot read the program file: ") + executable.errorString());
            co_return;
        }
        QCryptographicHash hash(QCryptographicHash::Sha256);
        // Reads from the current position to the end, which is the whole file as nothing was read
        // before.
        hash.addData(&executable);
        logLine(QStringLiteral("[AppIntegrity] Program: %1, version %2, SHA-256 %3")
                    .arg(path, QCoreApplication::applicationVersion(), QString::fromLatin1(hash.result().toHex())));
#ifdef Q_OS_WIN
        logLine(QStringLiteral("[AppIntegrity] Authenticity rests on the installer's code signature"));
#else
        logLine(QStringLiteral("[AppIntegrity] Authenticity rests on the package that installed the program"));
#endif
    } catch (const std::exception& error) {
        logLine(QStringLiteral("[AppIntegrity] Check failed: ") + errorText(error));
    }
}
