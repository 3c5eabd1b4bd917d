#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>

#include <utility>
#include <vector>

namespace server {

// A JSON answer: status, extra headers and the encoded body.
struct Reply {
    int status = 200;
    QByteArray body;
    std::vector<std::pair<QByteArray, QByteArray>> headers;

    static Reply json(const QJsonObject& object, int status = 200);
    static Reply json(const QJsonArray& array, int status = 200);
    // An answer encoded once and kept (latest draw, statistics).
    static Reply encoded(QByteArray body) { return {200, std::move(body), {}}; }
    // {"detail": ...} with the status, as every refusal is answered.
    static Reply refusal(int status, const QString& detail);

    // Marks an answer that is the same for every client for `seconds`
    // (Cache-Control: public, max-age): a proxy in front may keep and serve it
    // that long. Only public data, never an answer that depends on who asks.
    Reply sharedFor(int seconds) &&
    {
        headers.emplace_back("Cache-Control", "public, max-age=" + QByteArray::number(seconds));
        return std::move(*this);
    }
};

} // namespace server
