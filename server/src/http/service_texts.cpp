#include "http/service_texts.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <array>
#include <vector>

namespace server::ServiceTexts {

namespace {

constexpr std::array<const char*, 6> kLanguages = {"pt", "en", "fr", "de", "it", "es"};

// pt, en, fr, de, it, es.
using Entry = std::array<const char*, 6>;

const Entry kCatalogue[] = {
    {"Email ou password incorretos", "Incorrect e-mail or password", "E-mail ou mot de passe incorrect",
     "E-Mail oder Passwort falsch", "E-mail o password errati", "Correo o contraseña incorrectos"},
    {"Email inválido.", "Invalid e-mail address.", "Adresse e-mail invalide.", "Ungültige E-Mail-Adresse.",
     "Indirizzo e-mail non valido.", "Correo electrónico no válido."},
    {"Sessão inválida ou expirada.", "Invalid or expired session.", "Session invalide ou expirée.",
     "Ungültige oder abgelaufene Sitzung.", "Sessione non valida o scaduta.", "Sesión no válida o caducada."},
    {"Sessão iniciada.", "Signed in.", "Connexion réussie.", "Angemeldet.", "Accesso effettuato.", "Sesión iniciada."},
    {"Sessão terminada.", "Signed out.", "Déconnexion réussie.", "Abgemeldet.", "Disconnessione effettuata.",
     "Sesión cerrada."},
    {"Conta criada com sucesso.", "Account created.", "Compte créé.", "Konto erstellt.", "Account creato.",
     "Cuenta creada."},
    {"Já existe uma conta com este email.", "An account with this e-mail already exists.",
     "Un compte existe déjà avec cette adresse e-mail.", "Für diese E-Mail-Adresse gibt es bereits ein Konto.",
     "Esiste già un account con questa e-mail.", "Ya existe una cuenta con este correo."},
    {"A password deve ter pelo menos 6 caracteres", "Password must be at least 6 characters",
     "Le mot de passe doit contenir au moins 6 caractères", "Das Passwort muss mindestens 6 Zeichen haben",
     "La password deve avere almeno 6 caratteri", "La contraseña debe tener al menos 6 caracteres"},
    {"Essa password é uma das mais usadas. Escolhe outra.", "That password is one of the most used. Choose another.",
     "Ce mot de passe fait partie des plus utilisés. Choisissez-en un autre.",
     "Dieses Passwort gehört zu den meistbenutzten. Wähle ein anderes.",
     "Questa password è tra le più usate. Scegline un'altra.", "Esa contraseña es una de las más usadas. Elige otra."},
    {"Código inválido ou expirado.", "Invalid or expired code.", "Code invalide ou expiré.",
     "Ungültiger oder abgelaufener Code.", "Codice non valido o scaduto.", "Código no válido o caducado."},
    {"Enviámos um código de 6 dígitos para %1. É válido durante 10 minutos.",
     "We sent a 6-digit code to %1. It is valid for 10 minutes.",
     "Nous avons envoyé un code à 6 chiffres à %1. Il est valable 10 minutes.",
     "Wir haben einen 6-stelligen Code an %1 gesendet. Er ist 10 Minuten gültig.",
     "Abbiamo inviato un codice di 6 cifre a %1. È valido per 10 minuti.",
     "Hemos enviado un código de 6 dígitos a %1. Es válido durante 10 minutos."},
    {"Não foi possível enviar o email. Tenta novamente.", "The e-mail could not be sent. Try again.",
     "L'e-mail n'a pas pu être envoyé. Réessayez.", "Die E-Mail konnte nicht gesendet werden. Versuche es erneut.",
     "Non è stato possibile inviare l'e-mail. Riprova.", "No se pudo enviar el correo. Inténtalo de nuevo."},
    {"Demasiadas tentativas falhadas. Tenta novamente dentro de 1 minuto.",
     "Too many failed attempts. Try again in 1 minute.", "Trop de tentatives échouées. Réessayez dans 1 minute.",
     "Zu viele Fehlversuche. Versuche es in 1 Minute erneut.", "Troppi tentativi falliti. Riprova tra 1 minuto.",
     "Demasiados intentos fallidos. Inténtalo de nuevo en 1 minuto."},
    {"Demasiadas tentativas falhadas. Tenta novamente dentro de %1 minutos.",
     "Too many failed attempts. Try again in %1 minutes.", "Trop de tentatives échouées. Réessayez dans %1 minutes.",
     "Zu viele Fehlversuche. Versuche es in %1 Minuten erneut.", "Troppi tentativi falliti. Riprova tra %1 minuti.",
     "Demasiados intentos fallidos. Inténtalo de nuevo en %1 minutos."},
    {"Demasiados registos a partir deste endereço. Tenta novamente mais tarde.",
     "Too many registrations from this address. Try again later.",
     "Trop d'inscriptions depuis cette adresse. Réessayez plus tard.",
     "Zu viele Registrierungen von dieser Adresse. Versuche es später erneut.",
     "Troppe registrazioni da questo indirizzo. Riprova più tardi.",
     "Demasiados registros desde esta dirección. Inténtalo más tarde."},
    {"Demasiadas tentativas de registo com este email. Tenta novamente mais tarde.",
     "Too many registration attempts with this e-mail. Try again later.",
     "Trop de tentatives d'inscription avec cet e-mail. Réessayez plus tard.",
     "Zu viele Registrierungsversuche mit dieser E-Mail. Versuche es später erneut.",
     "Troppi tentativi di registrazione con questa e-mail. Riprova più tardi.",
     "Demasiados intentos de registro con este correo. Inténtalo más tarde."},
    {"Demasiados pedidos de código. Tenta novamente mais tarde.", "Too many code requests. Try again later.",
     "Trop de demandes de code. Réessayez plus tard.", "Zu viele Code-Anfragen. Versuche es später erneut.",
     "Troppe richieste di codice. Riprova più tardi.", "Demasiadas solicitudes de código. Inténtalo más tarde."},
    {"Demasiadas tentativas de início de sessão. Tenta novamente mais tarde.",
     "Too many sign-in attempts. Try again later.", "Trop de tentatives de connexion. Réessayez plus tard.",
     "Zu viele Anmeldeversuche. Versuche es später erneut.", "Troppi tentativi di accesso. Riprova più tardi.",
     "Demasiados intentos de inicio de sesión. Inténtalo más tarde."},
    {"Demasiadas mensagens enviadas. Tenta novamente mais tarde.", "Too many messages sent. Try again later.",
     "Trop de messages envoyés. Réessayez plus tard.", "Zu viele Nachrichten gesendet. Versuche es später erneut.",
     "Troppi messaggi inviati. Riprova più tardi.", "Demasiados mensajes enviados. Inténtalo más tarde."},
    {"Demasiadas chaves enviadas. Tenta novamente mais tarde.", "Too many keys sent. Try again later.",
     "Trop de clés envoyées. Réessayez plus tard.", "Zu viele Tipps gesendet. Versuche es später erneut.",
     "Troppe chiavi inviate. Riprova più tardi.", "Demasiadas claves enviadas. Inténtalo más tarde."},
    {"Demasiados pedidos. Tenta novamente mais tarde.", "Too many requests. Try again later.",
     "Trop de requêtes. Réessayez plus tard.", "Zu viele Anfragen. Versuche es später erneut.",
     "Troppe richieste. Riprova più tardi.", "Demasiadas solicitudes. Inténtalo más tarde."},
    {"Demasiados pedidos sobre a conta. Tenta novamente mais tarde.", "Too many account requests. Try again later.",
     "Trop de demandes sur le compte. Réessayez plus tard.", "Zu viele Anfragen zum Konto. Versuche es später erneut.",
     "Troppe richieste sull'account. Riprova più tardi.",
     "Demasiadas solicitudes sobre la cuenta. Inténtalo más tarde."},
    {"Os dados do serviço estão indisponíveis neste momento. Tenta novamente dentro de momentos.",
     "The service's data cannot be reached right now. Try again in a moment.",
     "Les données du service sont indisponibles pour le moment. Réessayez dans un instant.",
     "Die Daten des Dienstes sind gerade nicht erreichbar. Versuche es gleich noch einmal.",
     "I dati del servizio non sono disponibili in questo momento. Riprova tra poco.",
     "Los datos del servicio no están disponibles en este momento. Inténtalo de nuevo en un momento."},
    {"Esta conta ainda não foi confirmada. Entra com um código enviado para o teu email.",
     "This account is not confirmed yet. Sign in with a code sent to your e-mail.",
     "Ce compte n'est pas encore confirmé. Connectez-vous avec un code envoyé à votre e-mail.",
     "Dieses Konto ist noch nicht bestätigt. Melde dich mit einem Code an, der an deine E-Mail gesendet wird.",
     "Questo account non è ancora confermato. Accedi con un codice inviato alla tua e-mail.",
     "Esta cuenta aún no está confirmada. Inicia sesión con un código enviado a tu correo."},
    {"Demasiadas sincronizações de chaves pessoais. Tenta novamente mais tarde.",
     "Too many personal key synchronisations. Try again later.",
     "Trop de synchronisations de clés personnelles. Réessayez plus tard.",
     "Zu viele Synchronisierungen persönlicher Schlüssel. Versuche es später erneut.",
     "Troppe sincronizzazioni di chiavi personali. Riprova più tardi.",
     "Demasiadas sincronizaciones de claves personales. Inténtalo más tarde."},
    {"Demasiados dispositivos a sincronizar chaves pessoais a partir deste endereço.",
     "Too many devices synchronising personal keys from this address.",
     "Trop d'appareils synchronisent des clés personnelles depuis cette adresse.",
     "Zu viele Geräte synchronisieren persönliche Schlüssel von dieser Adresse aus.",
     "Troppi dispositivi sincronizzano chiavi personali da questo indirizzo.",
     "Demasiados dispositivos sincronizan claves personales desde esta dirección."},
    {"Serviço ocupado. Tenta novamente dentro de momentos.", "Service busy. Try again in a moment.",
     "Service occupé. Réessayez dans un instant.", "Dienst ausgelastet. Versuche es gleich noch einmal.",
     "Servizio occupato. Riprova tra poco.", "Servicio ocupado. Inténtalo de nuevo en unos momentos."},
    {"Falta o tema da mensagem.", "The message has no topic.", "Le message n'a pas de sujet.",
     "Der Nachricht fehlt das Thema.", "Manca l'argomento del messaggio.", "Falta el tema del mensaje."},
    {"Por favor, insira o assunto", "Please enter the subject", "Veuillez saisir l'objet", "Bitte gib den Betreff ein",
     "Inserisci l'oggetto", "Por favor, introduce el asunto"},
    {"Por favor, insira a mensagem", "Please enter the message", "Veuillez saisir le message",
     "Bitte gib die Nachricht ein", "Inserisci il messaggio", "Por favor, introduce el mensaje"},
    {"Mensagem enviada! Responderemos brevemente.", "Message sent! We will answer soon.",
     "Message envoyé ! Nous répondrons bientôt.", "Nachricht gesendet! Wir antworten bald.",
     "Messaggio inviato! Risponderemo presto.", "¡Mensaje enviado! Responderemos pronto."},
    {"Não foi possível registar a mensagem. Tenta novamente.", "The message could not be recorded. Try again.",
     "Le message n'a pas pu être enregistré. Réessayez.",
     "Die Nachricht konnte nicht gespeichert werden. Versuche es erneut.",
     "Non è stato possibile registrare il messaggio. Riprova.", "No se pudo registrar el mensaje. Inténtalo de nuevo."},
    {"O campo \"%1\" não é um endereço de email.", "The field \"%1\" is not an e-mail address.",
     "Le champ « %1 » n'est pas une adresse e-mail.", "Das Feld „%1“ ist keine E-Mail-Adresse.",
     "Il campo \"%1\" non è un indirizzo e-mail.", "El campo «%1» no es una dirección de correo."},
    {"O campo \"%1\" é obrigatório.", "The field \"%1\" is required.", "Le champ « %1 » est obligatoire.",
     "Das Feld „%1“ ist erforderlich.", "Il campo \"%1\" è obbligatorio.", "El campo «%1» es obligatorio."},
    {"O campo \"%1\" deve ser texto.", "The field \"%1\" must be text.", "Le champ « %1 » doit être du texte.",
     "Das Feld „%1“ muss Text sein.", "Il campo \"%1\" deve essere testo.", "El campo «%1» debe ser texto."},
    {"O campo \"%1\" excede %2 caracteres.", "The field \"%1\" exceeds %2 characters.",
     "Le champ « %1 » dépasse %2 caractères.", "Das Feld „%1“ überschreitet %2 Zeichen.",
     "Il campo \"%1\" supera %2 caratteri.", "El campo «%1» supera %2 caracteres."},
    {"O pedido não tem corpo JSON.", "The request has no JSON body.", "La requête n'a pas de corps JSON.",
     "Die Anfrage hat keinen JSON-Inhalt.", "La richiesta non ha un corpo JSON.", "La solicitud no tiene cuerpo JSON."},
    {"Dados guardados.", "Details saved.", "Données enregistrées.", "Daten gespeichert.", "Dati salvati.",
     "Datos guardados."},
    {"O novo email é igual ao atual.", "The new e-mail is the same as the current one.",
     "Le nouvel e-mail est identique à l'actuel.", "Die neue E-Mail ist die gleiche wie die aktuelle.",
     "La nuova e-mail è uguale a quella attuale.", "El nuevo correo es igual al actual."},
    {"Enviámos um código de 6 dígitos para %1 para confirmar o novo email. É válido durante 10 minutos.",
     "We sent a 6-digit code to %1 to confirm the new e-mail. It is valid for 10 minutes.",
     "Nous avons envoyé un code à 6 chiffres à %1 pour confirmer le nouvel e-mail. Il est valable 10 minutes.",
     "Wir haben einen 6-stelligen Code an %1 gesendet, um die neue E-Mail zu bestätigen. Er ist 10 Minuten gültig.",
     "Abbiamo inviato un codice di 6 cifre a %1 per confermare la nuova e-mail. È valido per 10 minuti.",
     "Hemos enviado un código de 6 dígitos a %1 para confirmar el nuevo correo. Es válido durante 10 minutos."},
    {"Email alterado.", "E-mail changed.", "E-mail modifié.", "E-Mail geändert.", "E-mail modificata.",
     "Correo cambiado."},
    {"Indica a password atual.", "Enter your current password.", "Saisissez votre mot de passe actuel.",
     "Gib dein aktuelles Passwort ein.", "Inserisci la password attuale.", "Introduce tu contraseña actual."},
    {"A password atual está incorreta.", "The current password is incorrect.", "Le mot de passe actuel est incorrect.",
     "Das aktuelle Passwort ist falsch.", "La password attuale non è corretta.", "La contraseña actual es incorrecta."},
    {"Password alterada.", "Password changed.", "Mot de passe modifié.", "Passwort geändert.", "Password modificata.",
     "Contraseña cambiada."},
    {"Confirma a eliminação da conta.", "Confirm the deletion of the account.", "Confirmez la suppression du compte.",
     "Bestätige das Löschen des Kontos.", "Conferma l'eliminazione dell'account.",
     "Confirma la eliminación de la cuenta."},
    {"Conta eliminada.", "Account deleted.", "Compte supprimé.", "Konto gelöscht.", "Account eliminato.",
     "Cuenta eliminada."},
};

// A catalogue text with placeholders as a pattern that captures their values.
QRegularExpression patternOf(const QString& text)
{
    QString pattern = QRegularExpression::escape(text);
    // escape() turns "%1" into "\%1".
    pattern.replace(QRegularExpression(QStringLiteral("\\\\?%[1-9]")), QStringLiteral("(.*)"));
    return QRegularExpression(QLatin1Char('^') + pattern + QLatin1Char('$'),
                              QRegularExpression::DotMatchesEverythingOption);
}

struct Compiled {
    QString portuguese;
    QRegularExpression pattern; // only for texts with placeholders
    std::array<QString, 6> texts;
};

const std::vector<Compiled>& catalogue()
{
    static const std::vector<Compiled> compiled = [] {
        std::vector<Compiled> list;
        for (const Entry& entry : kCatalogue) {
            Compiled item;
            item.portuguese = QString::fromUtf8(entry[0]);
            if (item.portuguese.contains(u'%'))
                item.pattern = patternOf(item.portuguese);
            for (std::size_t i = 0; i < entry.size(); ++i)
                item.texts[i] = QString::fromUtf8(entry[i]);
            list.push_back(std::move(item));
        }
        return list;
    }();
    return compiled;
}

int indexOf(const QString& language)
{
    for (std::size_t i = 0; i < kLanguages.size(); ++i)
        if (language == QLatin1String(kLanguages[i]))
            return static_cast<int>(i);
    return -1;
}

} // namespace

QString languageOf(const QString& acceptLanguage)
{
    struct Choice {
        QString language;
        double weight;
        int order;
    };
    std::vector<Choice> choices;
    const QStringList parts = acceptLanguage.split(u',', Qt::SkipEmptyParts);
    for (int order = 0; order < parts.size(); ++order) {
        const QStringList pieces = parts[order].split(u';');
        const QString language = pieces.first().trimmed().section(u'-', 0, 0).toLower();
        double weight = 1.0;
        for (int i = 1; i < pieces.size(); ++i) {
            const QString parameter = pieces[i].trimmed();
            if (parameter.startsWith(QLatin1String("q="))) {
                bool ok = false;
                weight = parameter.mid(2).toDouble(&ok);
                if (!ok)
                    weight = 0;
            }
        }
        if (weight > 0 && indexOf(language) >= 0)
            choices.push_back({language, weight, order});
    }
    if (choices.empty())
        return QStringLiteral("pt");
    std::stable_sort(choices.begin(), choices.end(),
                     [](const Choice& a, const Choice& b) { return a.weight > b.weight; });
    return choices.front().language;
}

QString translate(const QString& portuguese, const QString& language)
{
    const int index = indexOf(language);
    if (index <= 0)
        return portuguese;
    for (const Compiled& item : catalogue()) {
        if (!item.pattern.isValid() || item.pattern.pattern().isEmpty()) {
            if (item.portuguese == portuguese)
                return item.texts[index];
            continue;
        }
        const QRegularExpressionMatch match = item.pattern.match(portuguese);
        if (!match.hasMatch())
            continue;
        QString text = item.texts[index];
        for (int group = 1; group <= match.lastCapturedIndex(); ++group)
            text.replace(QStringLiteral("%%1").arg(group), match.captured(group));
        return text;
    }
    return portuguese;
}

} // namespace server::ServiceTexts
