#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>

namespace server {

// A JSON answer: status and the encoded body.
struct Reply {
    int status = 200;
    QByteArray body;

    static Reply json(const QJsonObject& object, int status = 200);
    static Reply json(const QJsonArray& array, int status = 200);
    // An answer encoded once and kept (latest draw, statistics).
    static Reply encoded(QByteArray body) { return {200, std::move(body)}; }
};

} // namespace server
