#pragma once

#include <QObject>

#include <optional>

// Whether the service answers, as the last exchange with it showed: every
// request the backend client makes reports here (an answer, or a failure to
// get one: no connection, a time-out, a gateway that could not reach it).
class ConnectionState final : public QObject {
    Q_OBJECT

public:
    static ConnectionState& instance();

    // None until the first exchange has ended.
    std::optional<bool> answering() const { return _answering; }
    void report(bool answered);

signals:
    void changed(bool answering);

private:
    std::optional<bool> _answering;
};
