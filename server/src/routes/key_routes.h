#pragma once

namespace server {

class HttpServer;
struct ServiceContext;

// /api/keys/submit, /api/keys/history, /api/keys/favorites/sync.
namespace KeyRoutes {

void install(HttpServer& http, ServiceContext& context);

} // namespace KeyRoutes

} // namespace server
