#pragma once

#include "models/support_rules.h"

#include <QString>

#include <QCoroTask>

// Messages to support, as the contact and bug-report forms send them.
namespace SupportMessage {

// Sends the message with the signed-in user's e-mail and name when there is one.
QCoro::Task<SupportResult> send(SupportOutgoing outgoing);

// The attachment of a bug report: this run's last log lines and the system's description.
QString diagnostics();

} // namespace SupportMessage
