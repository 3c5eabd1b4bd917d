// Request bodies as the service's routes read them: parsed as a JSON object
// (400 otherwise), then every typed accessor on the members the routes name.
// A refusal must be a 4xx; anything else that escapes is a fault.
#include "http/api_error.h"
#include "http/api_request.h"
#include "http/http_request.h"

#include <QCoreApplication>

#include <cstdint>

namespace {

template <typename Read> void attempt(Read&& read)
{
    try {
        read();
    } catch (const server::ApiError& error) {
        if (error.status() < 400 || error.status() > 499) {
            __builtin_trap();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    server::HttpRequest request;
    request.method = "POST";
    request.setTarget("/api/keys/submit");
    request.headers = {{"Content-Type", "application/json"}};
    request.body.assign(reinterpret_cast<const char*>(data), size);
    const server::ApiRequest api(request);
    attempt([&] {
        const server::JsonFields body = api.jsonBody();
        for (const char* name : {"email", "password", "numbers", "stars", "hashes", "device_id", "code", "count",
                                 "selected_nums_count", "keys", "lang", "first_name"}) {
            attempt([&] { body.has(name); });
            attempt([&] { body.requiredString(name, 254); });
            attempt([&] { body.optionalString(name, 64); });
            attempt([&] { body.optionalInt(name, 0, 1000); });
            attempt([&] { body.requiredInt(name, -5, 5); });
            attempt([&] { body.distinctInts(name, 1, 50, 1, 11); });
            attempt([&] { body.stringList(name, 500, 64); });
            attempt([&] { body.list(name, 100); });
        }
    });
    return 0;
}
