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

MailMessage composeRegistration(const QString& language, const QString& from, const QString& to)
{
    MailMessage message;
    message.from = from;
    message.to = to;
    message.kind = QStringLiteral("registration");
    if (language == QLatin1String("en")) {
        message.subject = QStringLiteral("Confirm your Quintara Pro account");
        message.body = QStringLiteral(
            "Hello,\n\nA Quintara Pro account was registered with this address. To confirm it, sign in "
            "with a code within 24 hours: on the sign-in page enter this address and choose to sign in with "
            "a code sent by e-mail. Until then the password chosen at registration works for 24 hours only.\n\n"
            "If you did not register, sign in with a code all the same: the account becomes yours, the "
            "password chosen by whoever registered it stops working and their sessions end.\n\nQuintara Pro\n");
    } else {
        message.subject = QStringLiteral("Confirma a tua conta Quintara Pro");
        message.body = QStringLiteral(
            "Olá,\n\nFoi registada uma conta Quintara Pro com este endereço. Para a confirmar, inicia sessão "
            "com um código nas próximas 24 horas: na página de entrada indica este endereço e escolhe entrar "
            "com um código enviado por email. Até lá, a password escolhida no registo só serve durante 24 "
            "horas.\n\nSe não foste tu que a registaste, inicia sessão com um código na mesma: a conta passa "
            "a ser tua, a password de quem a registou deixa de valer e as sessões dessa pessoa terminam.\n\n"
            "Quintara Pro\n");
    }
    return message;
}

} // namespace server::SignInCodeMail
