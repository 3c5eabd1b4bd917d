#pragma once

#include <QJsonObject>
#include <QString>

#include <memory>
#include <optional>

// The per-user preferences: one JSON object in the application-data folder
// whose member names are "quintara." followed by the entry name. Read once on
// first use; every change rewrites the whole file atomically (temporary file
// and rename), so a crash mid-write leaves the previous file intact. A file
// that cannot be read as a JSON object counts as empty and is moved aside to a
// ".corrupt-<ms>" backup before anything is written over it. A file that exists
// but cannot be opened (held by another program, no permission) is tried again
// a few times; if it still cannot be read, the store runs read-only for the
// session: changes are kept in memory and the file is never written over.
class PreferencesStore {
public:
    explicit PreferencesStore(QString filePath);

    // The store of this process, in AppConfig's application-data folder.
    static PreferencesStore& instance();
    // Test seam: the next instance() uses this file (a fresh store).
    static void resetForTests(const QString& filePath);
    // Test seam: the next `count` attempts to open a preferences file for
    // reading fail, as a file held open by another program would.
    static void failNextOpensForTests(int count);

    static constexpr int kOpenAttempts = 4;

    static constexpr const char* kFileName = "preferences.json";
    static constexpr const char* kPrefix = "quintara.";

    std::optional<QString> getString(const QString& name);
    std::optional<bool> getBool(const QString& name);
    std::optional<qint64> getInt(const QString& name);
    bool contains(const QString& name);

    // Each returns whether the change reached the disk (it is kept in memory either way).
    bool setString(const QString& name, const QString& value);
    bool setBool(const QString& name, bool value);
    bool setInt(const QString& name, qint64 value);
    bool remove(const QString& name);

    const QString& filePath() const { return _path; }
    // False when changes are no longer written, with the reason in the log.
    bool isWritable();

private:
    void ensureLoaded();
    void parse(const QByteArray& bytes);
    bool save();
    bool put(const QString& name, const QJsonValue& value);

    QString _path;
    QJsonObject _data;
    bool _loaded = false;
    bool _writable = true;
    QString _readOnlyReason;
};
