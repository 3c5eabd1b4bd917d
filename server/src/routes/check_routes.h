#pragma once

namespace server {

class HttpServer;
struct ServiceContext;

// /public/draws/check: has a key ever won? The key against every draw of the
// history, with the prize tiers the application uses.
namespace CheckRoutes {

void install(HttpServer& http, ServiceContext& context);

} // namespace CheckRoutes

} // namespace server
