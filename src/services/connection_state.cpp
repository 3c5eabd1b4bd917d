#include "services/connection_state.h"

void ConnectionState::report(bool answered)
{
    const bool changedNow = _answering != answered;
    _answering = answered;
    if (changedNow) {
        emit changed(answered);
    }
}
