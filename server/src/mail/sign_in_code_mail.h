#pragma once

#include "mail/outbox.h"

namespace server {

// The e-mail that carries a sign-in code, in Portuguese or (for "en") English.
namespace SignInCodeMail {

MailMessage compose(const QString& code, const QString& language, const QString& from, const QString& to);
// Tells the owner of an address that an account was registered with it, and
// that signing in with a code confirms it (and ends the registrant's password).
MailMessage composeRegistration(const QString& language, const QString& from, const QString& to);

} // namespace SignInCodeMail

} // namespace server
