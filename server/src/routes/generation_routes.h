#pragma once

namespace server {

class HttpServer;
struct ServiceContext;

// /predict/next: simple and multiple keys from the engine the request names.
namespace GenerationRoutes {

void install(HttpServer& http, ServiceContext& context);

} // namespace GenerationRoutes

} // namespace server
