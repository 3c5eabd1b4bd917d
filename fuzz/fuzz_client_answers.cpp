// The backend's answers as the program reads them: the body decoded by the
// declared charset and parsed as JSON, then handed to every record decoder.
// The first input byte picks the declared content type.
#include "models/draw_record.h"
#include "models/draw_result.h"
#include "models/draw_statistics.h"
#include "models/engine_records.h"
#include "models/generated_key.h"
#include "models/key_explanation.h"
#include "models/randomness_report.h"
#include "services/api_records.h"
#include "services/auth_service.h"
#include "services/http_client.h"

#include <QCoreApplication>
#include <QJsonArray>

#include <cstdint>
#include <exception>
#include <functional>

namespace {

const QByteArray kContentTypes[] = {
    "application/json",          "application/json; charset=utf-8", "application/json; charset=ISO-8859-1",
    "text/html; charset=utf-16", "application/problem+json",        "text/plain"};

template <typename Decode> void attempt(Decode&& decode)
{
    try {
        decode();
    } catch (const std::exception&) {
        // Every refusal of a malformed answer is an exception the services catch.
    }
}

void decodeObject(const QJsonObject& object)
{
    const QJsonValue value(object);
    RecordSkips skips;
    attempt([&] { DrawRecord::fromJson(value); });
    attempt([&] { DrawRecord::fromStored(object); });
    attempt([&] { NextJackpot::fromJson(value); });
    attempt([&] { DrawResult::fromJson(object); });
    attempt([&] { DrawStatistics::fromJson(value, skips); });
    attempt([&] { EngineData::fromJson(object); });
    attempt([&] { EngineOption::fromJson(object); });
    attempt([&] { EngineComparison::fromJson(value, QString()); });
    attempt([&] { ScientificComparison::fromJson(value, skips); });
    attempt([&] { BattleDraw::fromJson(value, QString()); });
    attempt([&] { EngineBattleEntry::fromJson(value, QString()); });
    attempt([&] { BattleResult::fromJson(value, skips); });
    attempt([&] { GeneratedKey::fromJson(object); });
    attempt([&] { GeneratedKey::fromStoredRecord(object); });
    attempt([&] { KeyExplanation::fromJson(value, skips); });
    attempt([&] { RandomnessReport::fromJson(value, skips); });
    attempt([&] { M1lhaoResult::fromJson(object); });
    attempt([&] { M1lhaoSearchResult::fromJson(object, skips); });
    attempt([&] { UserProfile::fromJson(object).toJson(); });
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    HttpResponse response;
    response.status = 200;
    response.contentType = kContentTypes[data[0] % std::size(kContentTypes)];
    response.body = QByteArray(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    attempt([&] { response.text(); });
    QJsonValue answer;
    try {
        answer = response.json();
    } catch (const HttpError&) {
        return 0;
    }
    if (answer.isObject()) {
        decodeObject(answer.toObject());
    } else if (answer.isArray()) {
        // Lists of records: each element on its own, as the services read them.
        for (const QJsonValue& element : answer.toArray()) {
            attempt([&] { DrawRecord::fromJson(element, QStringLiteral("[0]")); });
            attempt([&] { EngineData::fromJson(element, QStringLiteral("[0]")); });
            attempt([&] { M1lhaoResult::fromJson(element, QStringLiteral("[0]")); });
            if (element.isObject()) {
                decodeObject(element.toObject());
            }
        }
    }
    return 0;
}
