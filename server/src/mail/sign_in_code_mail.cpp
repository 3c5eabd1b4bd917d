/*
 * Fills in a MailMessage for the sign-in code; sender, recipient and kind are the same in both
 * languages, and replyTo stays unset, so the mail gets no Reply-To header.
 */
#include "mail/sign_in_code_mail.h"

namespace server::SignInCodeMail {

MailMessage compose(const QString& code, const QString& language, const QString& from, const QString& to)
{
    MailMessage message;
    message.from = from;
    message.to = to;
    message.kind = QStringLiteral("login-code");
    // The match is exact: "EN" or "en-GB" gets the Portuguese text. Both bodies name 10 minutes,
    // which has to agree with the expires_in of 600 seconds that requestCode answers.
    if (language == QLatin1String("en")) {
        message.subject = QStringLiteral("Your Quintara Pro sign-in code");
        message.body = QStringLiteral("Hello,\n\nYour sign-in code is: %1\n\n"
                                      "It is valid for 10 minutes and can be used once. "
                                      "If you did not ask for it, ignore this message.\n\nQuintara Pro\n")
                           .arg(code);
    } else {
        message.subject = QStringLiteral("O teu código de acesso Quintara Pro");
        message.body = QStringLiteral("Olá,\n\nO teu código de acesso é: %1\n\n"
                                      "É válido durante 10 minutos e só pode ser usado uma vez. "
                                      "Se não pediste este código, ignora esta mensagem.\n\nQuintara Pro\n")
                           .arg(code);
    }
    return message;
}

} // namespace server::SignInCodeMail
