/*
 * Builds the message carrying the code that confirms an account's new e-mail address. It only
 * fills in a MailMessage and leaves the sending to the caller.
 */
#include "mail/email_change_mail.h"

namespace server::EmailChangeMail {

MailMessage compose(const QString& code, const QString& language, const QString& from, const QString& to)
{
    MailMessage message;
    message.from = from;
    message.to = to;
    message.kind = QStringLiteral("email-change");
    // Only the exact text "en" selects English; any other value, such as "fr" or an empty text,
    // gets the Portuguese message.
    if (language == QLatin1String("en")) {
        message.subject = QStringLiteral("Confirm your new Quintara Pro e-mail address");
        // The ten minutes and the single use are fixed wording, not derived from the code, so a
        // change to either rule must be made in both bodies.
        message.body = QStringLiteral("Hello,\n\nTo make this address the e-mail of your Quintara Pro account, "
                                      "enter this code in the application: %1\n\n"
                                      "It is valid for 10 minutes and can be used once. "
                                      "If you did not ask for it, ignore this message: nothing changes.\n\n"
                                      "Quintara Pro\n")
                           .arg(code);
    } else {
        message.subject = QStringLiteral("Confirma o novo email da tua conta Quintara Pro");
        message.body = QStringLiteral("Olá,\n\nPara que este endereço passe a ser o email da tua conta Quintara Pro, "
                                      "introduz este código na aplicação: %1\n\n"
                                      "É válido durante 10 minutos e só pode ser usado uma vez. "
                                      "Se não pediste esta alteração, ignora esta mensagem: nada muda.\n\n"
                                      "Quintara Pro\n")
                           .arg(code);
    }
    return message;
}

} // namespace server::EmailChangeMail
