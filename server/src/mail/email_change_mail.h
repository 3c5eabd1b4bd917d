#pragma once

#include "mail/outbox.h"

namespace server {

// The e-mail that carries the code confirming a new address of an account,
// in the language of the request that asked for it (pt, en, fr, de, it, es).
namespace EmailChangeMail {

MailMessage compose(const QString& code, const QString& language, const QString& from, const QString& to);

} // namespace EmailChangeMail

} // namespace server
