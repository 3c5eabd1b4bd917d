#pragma once

namespace server {

class HttpServer;
struct ServiceContext;

// /public/draws/latest, /public/draws/resultados (limit, year, since), /public/draws/next-jackpot.
namespace DrawRoutes {

void install(HttpServer& http, ServiceContext& context);

} // namespace DrawRoutes

} // namespace server
