#pragma once

namespace server {

class HttpServer;
struct ServiceContext;

// /public/m1lhao/latest, resultados and search: the national add-on games'
// codes per country (PT, ES, FR, UK; GB is taken for UK, PT when none is named).
namespace AddonRoutes {

void install(HttpServer& http, ServiceContext& context);

} // namespace AddonRoutes

} // namespace server
