#pragma once

#include <QString>
#include <QTemporaryDir>
#include <QUrl>

// A fresh user profile for one test: documents and application-data folders in
// a temporary directory, the backend at the given address, and every shared
// service started anew. Undone when it goes out of scope.
class IsolatedProfile {
public:
    explicit IsolatedProfile(const QUrl& backend = QUrl(QStringLiteral("http://127.0.0.1:1")));
    ~IsolatedProfile();
    IsolatedProfile(const IsolatedProfile&) = delete;
    IsolatedProfile& operator=(const IsolatedProfile&) = delete;

    // The application quits and starts again on this profile: every shared
    // service starts anew from what is kept on disk.
    void restart() { resetServices(); }

    QString path() const { return _dir.path(); }
    QString documentsDir() const;
    QString appDataDir() const;

private:
    static void resetServices();
    QTemporaryDir _dir;
};
