#include "mail/email_change_mail.h"

#include "mail/mail_texts.h"

namespace server::EmailChangeMail {

namespace {

constexpr MailTexts::Texts kSubjects = {
    "Confirma o novo email da tua conta Quintara Pro",
    "Confirm your new Quintara Pro e-mail address",
    "Confirmez la nouvelle adresse e-mail de votre compte Quintara Pro",
    "Bestätige die neue E-Mail-Adresse deines Quintara-Pro-Kontos",
    "Conferma il nuovo indirizzo e-mail del tuo account Quintara Pro",
    "Confirma el nuevo correo de tu cuenta de Quintara Pro",
};

constexpr MailTexts::Texts kBodies = {
    "Olá,\n\nPara que este endereço passe a ser o email da tua conta Quintara Pro, introduz este código na "
    "aplicação: %1\n\nÉ válido durante 10 minutos e só pode ser usado uma vez. Se não pediste esta alteração, "
    "ignora esta mensagem: nada muda.\n\nQuintara Pro\n",
    "Hello,\n\nTo make this address the e-mail of your Quintara Pro account, enter this code in the "
    "application: %1\n\nIt is valid for 10 minutes and can be used once. If you did not ask for it, ignore "
    "this message: nothing changes.\n\nQuintara Pro\n",
    "Bonjour,\n\nPour que cette adresse devienne l'e-mail de votre compte Quintara Pro, saisissez ce code dans "
    "l'application : %1\n\nIl est valable 10 minutes et ne peut servir qu'une fois. Si vous n'avez pas demandé "
    "ce changement, ignorez ce message : rien ne change.\n\nQuintara Pro\n",
    "Hallo,\n\ndamit diese Adresse die E-Mail-Adresse deines Quintara-Pro-Kontos wird, gib diesen Code in der "
    "Anwendung ein: %1\n\nEr ist 10 Minuten gültig und kann einmal verwendet werden. Wenn du diese Änderung "
    "nicht angefordert hast, ignoriere diese Nachricht: Es ändert sich nichts.\n\nQuintara Pro\n",
    "Ciao,\n\nper fare di questo indirizzo l'e-mail del tuo account Quintara Pro, inserisci questo codice "
    "nell'applicazione: %1\n\nÈ valido per 10 minuti e si può usare una sola volta. Se non hai richiesto "
    "questa modifica, ignora questo messaggio: non cambia nulla.\n\nQuintara Pro\n",
    "Hola:\n\nPara que esta dirección pase a ser el correo de tu cuenta de Quintara Pro, introduce este código "
    "en la aplicación: %1\n\nEs válido durante 10 minutos y solo se puede usar una vez. Si no has pedido este "
    "cambio, ignora este mensaje: no cambia nada.\n\nQuintara Pro\n",
};

} // namespace

MailMessage compose(const QString& code, const QString& language, const QString& from, const QString& to)
{
    MailMessage message;
    message.from = from;
    message.to = to;
    message.kind = QStringLiteral("email-change");
    message.subject = MailTexts::pick(kSubjects, language);
    message.body = MailTexts::pick(kBodies, language).arg(code);
    return message;
}

} // namespace server::EmailChangeMail
