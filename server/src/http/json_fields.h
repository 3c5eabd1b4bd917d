#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <optional>
#include <vector>

namespace server {

// Typed access to the members of a request body. A member of the wrong JSON
// kind or out of range ends the request with 422 and a detail naming it.
class JsonFields {
public:
    explicit JsonFields(QJsonObject object)
        : _object(std::move(object))
    {
    }

    const QJsonObject& object() const { return _object; }
    bool has(const char* name) const;

    QString requiredString(const char* name, int maxLength) const;
    // Absent or null: nullopt.
    std::optional<QString> optionalString(const char* name, int maxLength) const;
    std::optional<int> optionalInt(const char* name, int min, int max) const;
    int requiredInt(const char* name, int min, int max) const;
    // A list of distinct integers in [min, max] with a size in [minCount, maxCount], returned ascending.
    std::vector<int> distinctInts(const char* name, int min, int max, int minCount, int maxCount) const;
    std::vector<QString> stringList(const char* name, int maxCount, int maxLength) const;
    // A list of at most maxCount elements of any kind, for callers that judge each element on its own.
    QJsonArray list(const char* name, int maxCount) const;

private:
    QJsonObject _object;
};

} // namespace server
