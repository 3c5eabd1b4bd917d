#pragma once

#include "mail/outbox.h"

namespace server {

// The e-mails that carry a sign-in code and announce a registration, in the
// language of the request that asked for them (pt, en, fr, de, it, es).
namespace SignInCodeMail {

MailMessage compose(const QString& code, const QString& language, const QString& from, const QString& to);
// Tells the owner of an address that an account was registered with it, and
// that signing in with a code confirms it (and ends the registrant's password).
MailMessage composeRegistration(const QString& language, const QString& from, const QString& to);

} // namespace SignInCodeMail

} // namespace server
