#include "services/connection_state.h"

#include <memory>

namespace {

std::unique_ptr<ConnectionState>& slot()
{
    static std::unique_ptr<ConnectionState> state;
    return state;
}

} // namespace

ConnectionState& ConnectionState::instance()
{
    if (!slot()) {
        slot() = std::make_unique<ConnectionState>();
    }
    return *slot();
}

void ConnectionState::resetForTests()
{
    slot().reset();
}

void ConnectionState::report(bool answered)
{
    const bool changedNow = _answering != answered;
    _answering = answered;
    if (changedNow) {
        emit changed(answered);
    }
}
