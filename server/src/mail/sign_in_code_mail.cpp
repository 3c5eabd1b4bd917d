#include "mail/sign_in_code_mail.h"

#include "mail/mail_texts.h"

namespace server::SignInCodeMail {

namespace {

constexpr MailTexts::Texts kCodeSubjects = {
    "O teu código de acesso Quintara Pro",     "Your Quintara Pro sign-in code",
    "Votre code de connexion Quintara Pro",    "Dein Anmeldecode für Quintara Pro",
    "Il tuo codice di accesso a Quintara Pro", "Tu código de acceso a Quintara Pro",
};

constexpr MailTexts::Texts kCodeBodies = {
    "Olá,\n\nO teu código de acesso é: %1\n\nÉ válido durante 10 minutos e só pode ser usado uma vez. "
    "Se não pediste este código, ignora esta mensagem.\n\nQuintara Pro\n",
    "Hello,\n\nYour sign-in code is: %1\n\nIt is valid for 10 minutes and can be used once. "
    "If you did not ask for it, ignore this message.\n\nQuintara Pro\n",
    "Bonjour,\n\nVotre code de connexion est : %1\n\nIl est valable 10 minutes et ne peut servir qu'une fois. "
    "Si vous ne l'avez pas demandé, ignorez ce message.\n\nQuintara Pro\n",
    "Hallo,\n\ndein Anmeldecode lautet: %1\n\nEr ist 10 Minuten gültig und kann einmal verwendet werden. "
    "Wenn du ihn nicht angefordert hast, ignoriere diese Nachricht.\n\nQuintara Pro\n",
    "Ciao,\n\nil tuo codice di accesso è: %1\n\nÈ valido per 10 minuti e si può usare una sola volta. "
    "Se non l'hai richiesto, ignora questo messaggio.\n\nQuintara Pro\n",
    "Hola:\n\nTu código de acceso es: %1\n\nEs válido durante 10 minutos y solo se puede usar una vez. "
    "Si no lo has pedido, ignora este mensaje.\n\nQuintara Pro\n",
};

constexpr MailTexts::Texts kRegistrationSubjects = {
    "Confirma a tua conta Quintara Pro", "Confirm your Quintara Pro account",    "Confirmez votre compte Quintara Pro",
    "Bestätige dein Quintara-Pro-Konto", "Conferma il tuo account Quintara Pro", "Confirma tu cuenta de Quintara Pro",
};

constexpr MailTexts::Texts kRegistrationBodies = {
    "Olá,\n\nFoi registada uma conta Quintara Pro com este endereço. Para a confirmar, inicia sessão com um "
    "código nas próximas 24 horas: na página de entrada indica este endereço e escolhe entrar com um código "
    "enviado por email. Até lá, a password escolhida no registo só serve durante 24 horas.\n\nSe não foste tu "
    "que a registaste, inicia sessão com um código na mesma: a conta passa a ser tua, a password de quem a "
    "registou deixa de valer e as sessões dessa pessoa terminam.\n\nQuintara Pro\n",
    "Hello,\n\nA Quintara Pro account was registered with this address. To confirm it, sign in with a code "
    "within 24 hours: on the sign-in page enter this address and choose to sign in with a code sent by "
    "e-mail. Until then the password chosen at registration works for 24 hours only.\n\nIf you did not "
    "register, sign in with a code all the same: the account becomes yours, the password chosen by whoever "
    "registered it stops working and their sessions end.\n\nQuintara Pro\n",
    "Bonjour,\n\nUn compte Quintara Pro a été créé avec cette adresse. Pour le confirmer, connectez-vous avec "
    "un code dans les 24 heures : sur la page de connexion, saisissez cette adresse et choisissez de vous "
    "connecter avec un code envoyé par e-mail. D'ici là, le mot de passe choisi à l'inscription ne fonctionne "
    "que 24 heures.\n\nSi vous n'êtes pas à l'origine de cette inscription, connectez-vous quand même avec un "
    "code : le compte devient le vôtre, le mot de passe choisi par la personne qui l'a créé cesse de "
    "fonctionner et ses sessions prennent fin.\n\nQuintara Pro\n",
    "Hallo,\n\nmit dieser Adresse wurde ein Quintara-Pro-Konto registriert. Um es zu bestätigen, melde dich "
    "innerhalb von 24 Stunden mit einem Code an: Gib auf der Anmeldeseite diese Adresse ein und wähle die "
    "Anmeldung mit einem per E-Mail gesendeten Code. Bis dahin gilt das bei der Registrierung gewählte "
    "Passwort nur 24 Stunden lang.\n\nWenn du dich nicht registriert hast, melde dich trotzdem mit einem Code "
    "an: Das Konto gehört dann dir, das Passwort der Person, die es registriert hat, gilt nicht mehr und ihre "
    "Sitzungen enden.\n\nQuintara Pro\n",
    "Ciao,\n\nè stato registrato un account Quintara Pro con questo indirizzo. Per confermarlo, accedi con un "
    "codice entro 24 ore: nella pagina di accesso inserisci questo indirizzo e scegli di accedere con un "
    "codice inviato via e-mail. Fino ad allora la password scelta alla registrazione vale solo per 24 ore.\n\n"
    "Se non sei stato tu a registrarti, accedi comunque con un codice: l'account diventa tuo, la password "
    "scelta da chi l'ha registrato smette di funzionare e le sue sessioni terminano.\n\nQuintara Pro\n",
    "Hola:\n\nSe ha registrado una cuenta de Quintara Pro con esta dirección. Para confirmarla, inicia sesión "
    "con un código en las próximas 24 horas: en la página de acceso introduce esta dirección y elige entrar "
    "con un código enviado por correo. Hasta entonces, la contraseña elegida en el registro solo sirve "
    "durante 24 horas.\n\nSi no te registraste tú, inicia sesión con un código de todos modos: la cuenta pasa "
    "a ser tuya, la contraseña de quien la registró deja de valer y sus sesiones terminan.\n\nQuintara Pro\n",
};

} // namespace

MailMessage compose(const QString& code, const QString& language, const QString& from, const QString& to)
{
    MailMessage message;
    message.from = from;
    message.to = to;
    message.kind = QStringLiteral("login-code");
    message.subject = MailTexts::pick(kCodeSubjects, language);
    message.body = MailTexts::pick(kCodeBodies, language).arg(code);
    return message;
}

MailMessage composeRegistration(const QString& language, const QString& from, const QString& to)
{
    MailMessage message;
    message.from = from;
    message.to = to;
    message.kind = QStringLiteral("registration");
    message.subject = MailTexts::pick(kRegistrationSubjects, language);
    message.body = MailTexts::pick(kRegistrationBodies, language);
    return message;
}

} // namespace server::SignInCodeMail
