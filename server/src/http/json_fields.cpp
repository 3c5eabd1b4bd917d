#include "http/json_fields.h"

#include "http/api_error.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

namespace server {

namespace {

QString fieldName(const char* name)
{
    return QString::fromLatin1(name);
}

// JSON has a single number type, read here as a double: 3.0 passes as 3, while 3.5, the string "3"
// and 2000000000 give nullopt.
std::optional<int> asInt(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // The 1e9 limit keeps the cast below within a 32-bit int; converting a double outside the
    // range of int is undefined behaviour.
    if (std::floor(number) != number || std::fabs(number) > 1e9)
        return std::nullopt;
    return static_cast<int>(number);
}

} // namespace

// True also for a member that is present but null, which the optional readers report as nullopt.
bool JsonFields::has(const char* name) const
{
    return _object.contains(fieldName(name));
}

QString JsonFields::requiredString(const char* name, int maxLength) const
{
    const auto value = optionalString(name, maxLength);
    if (!value)
        throw ApiError::invalid(serviceText("field_required", fieldName(name)));
    return *value;
}

std::optional<QString> JsonFields::optionalString(const char* name, int maxLength) const
{
    const QJsonValue value = _object.value(fieldName(name));
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    if (!value.isString())
        throw ApiError::invalid(serviceText("field_not_text", fieldName(name)));
    const QString text = value.toString();
    // No engine keeps a NUL inside a text the same way (PostgreSQL refuses it).
    if (text.contains(QChar(u'\0')))
        throw ApiError::invalid(serviceText("field_null_character", fieldName(name)));
    if (text.size() > maxLength)
        throw ApiError::invalid(serviceText("field_too_long", fieldName(name), maxLength));
    return text;
}

std::optional<int> JsonFields::optionalInt(const char* name, int min, int max) const
{
    const QJsonValue value = _object.value(fieldName(name));
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    const auto number = asInt(value);
    if (!number || *number < min || *number > max)
        throw ApiError::invalid(serviceText("field_integer_range", fieldName(name), min, max));
    return number;
}

int JsonFields::requiredInt(const char* name, int min, int max) const
{
    const auto value = optionalInt(name, min, max);
    if (!value)
        throw ApiError::invalid(serviceText("field_required", fieldName(name)));
    return *value;
}

std::vector<int> JsonFields::distinctInts(const char* name, int min, int max, int minCount, int maxCount) const
{
    const QJsonValue value = _object.value(fieldName(name));
    const auto refuse = [&] {
        return ApiError::invalid(serviceText("field_integer_list", fieldName(name), minCount, maxCount, min, max));
    };
    if (!value.isArray())
        throw refuse();
    const QJsonArray array = value.toArray();
    if (array.size() < minCount || array.size() > maxCount)
        throw refuse();
    std::vector<int> numbers;
    for (const auto& element : array) {
        const auto number = asInt(element);
        if (!number || *number < min || *number > max)
            throw refuse();
        numbers.push_back(*number);
    }
    std::sort(numbers.begin(), numbers.end());
    if (std::adjacent_find(numbers.begin(), numbers.end()) != numbers.end())
        throw refuse();
    return numbers;
}

std::vector<QString> JsonFields::stringList(const char* name, int maxCount, int maxLength) const
{
    const QJsonValue value = _object.value(fieldName(name));
    const auto refuse = [&] {
        return ApiError::invalid(serviceText("field_text_list", fieldName(name), maxCount));
    };
    const QJsonArray items = value.toArray();
    if (!value.isArray() || items.size() > maxCount)
        throw refuse();
    std::vector<QString> texts;
    for (const auto& element : items) {
        if (!element.isString() || element.toString().size() > maxLength)
            throw refuse();
        texts.push_back(element.toString());
    }
    return texts;
}

QJsonArray JsonFields::list(const char* name, int maxCount) const
{
    const QJsonValue value = _object.value(fieldName(name));
    if (!value.isArray() || value.toArray().size() > maxCount)
        throw ApiError::invalid(serviceText("field_list_too_long", fieldName(name), maxCount));
    return value.toArray();
}

} // namespace server
