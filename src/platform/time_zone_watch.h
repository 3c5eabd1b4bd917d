#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

class QFileSystemWatcher;

// Tells LocalTime when the system's time zone changes while the program runs,
// without polling: the folder holding the zone link is watched, and a change
// there that moves the link or replaces the zone file reads the zone again.
class TimeZoneWatch : public QObject {
    Q_OBJECT

public:
    // `zoneFile` is the system's zone file (/etc/localtime).
    explicit TimeZoneWatch(const QString& zoneFile, QObject* parent = nullptr);

    // What identifies the zone file now: its link target, size and time.
    static QString signatureOf(const QString& zoneFile);

signals:
    void zoneChanged();

private:
    void check();

    QString _zoneFile;
    QString _signature;
    QFileSystemWatcher* _watcher;
};

// Windows' counterpart: the system tells every window of the program that its
// clock or its zone changed (WM_TIMECHANGE), and this filter of the
// application's native events then reads the zone again. Lets every event
// through; elsewhere it does nothing.
class SystemTimeChangeFilter final : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
};
