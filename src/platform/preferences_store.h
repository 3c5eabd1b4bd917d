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
// ".corrupt-<ms>" backup before anything is written over it.
class PreferencesStore {
public:
    explicit PreferencesStore(QString filePath);

    // The store of this process, in AppConfig's application-data folder.
    static PreferencesStore& instance();
    // Test seam: the next instance() uses this file (a fresh store).
    static void resetForTests(const QString& filePath);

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

private:
    void ensureLoaded();
    bool save();
    bool put(const QString& name, const QJsonValue& value);

    QString _path;
    QJsonObject _data;
    bool _loaded = false;
    bool _writable = true;
};
