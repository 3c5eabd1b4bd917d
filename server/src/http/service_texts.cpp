#include "http/service_texts.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <array>
#include <vector>

namespace server::ServiceTexts {

namespace {

// The position of a code here is the column of its texts in every catalogue entry, so both orders
// must change together. Portuguese has to stay at 0: translate() treats that index as needing no
// translation.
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
    {"O campo \"%1\" contém um carácter nulo.", "The field \"%1\" contains a null character.",
     "Le champ « %1 » contient un caractère nul.", "Das Feld „%1“ enthält ein Nullzeichen.",
     "Il campo \"%1\" contiene un carattere nullo.", "El campo \"%1\" contiene un carácter nulo."},
    {"O campo \"%1\" deve ser um inteiro entre %2 e %3.", "The field \"%1\" must be a whole number from %2 to %3.",
     "Le champ « %1 » doit être un entier entre %2 et %3.", "Das Feld „%1“ muss eine ganze Zahl von %2 bis %3 sein.",
     "Il campo \"%1\" deve essere un intero tra %2 e %3.", "El campo \"%1\" debe ser un entero entre %2 y %3."},
    {"O campo \"%1\" deve ser uma lista de %2 a %3 inteiros distintos entre %4 e %5.",
     "The field \"%1\" must be a list of %2 to %3 different whole numbers from %4 to %5.",
     "Le champ « %1 » doit être une liste de %2 à %3 entiers différents entre %4 et %5.",
     "Das Feld „%1“ muss eine Liste von %2 bis %3 verschiedenen ganzen Zahlen von %4 bis %5 sein.",
     "Il campo \"%1\" deve essere un elenco da %2 a %3 interi diversi tra %4 e %5.",
     "El campo \"%1\" debe ser una lista de %2 a %3 enteros distintos entre %4 y %5."},
    {"O campo \"%1\" deve ser uma lista de até %2 textos.", "The field \"%1\" must be a list of up to %2 texts.",
     "Le champ « %1 » doit être une liste d'au plus %2 textes.",
     "Das Feld „%1“ muss eine Liste von höchstens %2 Texten sein.",
     "Il campo \"%1\" deve essere un elenco di al massimo %2 testi.",
     "El campo \"%1\" debe ser una lista de hasta %2 textos."},
    {"O campo \"%1\" deve ser uma lista de até %2 elementos.", "The field \"%1\" must be a list of up to %2 items.",
     "Le champ « %1 » doit être une liste d'au plus %2 éléments.",
     "Das Feld „%1“ muss eine Liste von höchstens %2 Elementen sein.",
     "Il campo \"%1\" deve essere un elenco di al massimo %2 elementi.",
     "El campo \"%1\" debe ser una lista de hasta %2 elementos."},
    {"JSON inválido: %1 (posição %2).", "Invalid JSON: %1 (position %2).", "JSON non valide : %1 (position %2).",
     "Ungültiges JSON: %1 (Position %2).", "JSON non valido: %1 (posizione %2).", "JSON no válido: %1 (posición %2)."},
    {"O corpo do pedido deve ser um objeto JSON.", "The request body must be a JSON object.",
     "Le corps de la requête doit être un objet JSON.", "Der Anfragekörper muss ein JSON-Objekt sein.",
     "Il corpo della richiesta deve essere un oggetto JSON.", "El cuerpo de la petición debe ser un objeto JSON."},
    {"O parâmetro \"%1\" deve ser um inteiro entre %2 e %3.",
     "The parameter \"%1\" must be a whole number from %2 to %3.",
     "Le paramètre « %1 » doit être un entier entre %2 et %3.",
     "Der Parameter „%1“ muss eine ganze Zahl von %2 bis %3 sein.",
     "Il parametro \"%1\" deve essere un intero tra %2 e %3.", "El parámetro \"%1\" debe ser un entero entre %2 y %3."},
    {"O parâmetro \"%1\" deve ser uma data aaaa-mm-dd.", "The parameter \"%1\" must be a date yyyy-mm-dd.",
     "Le paramètre « %1 » doit être une date aaaa-mm-jj.", "Der Parameter „%1“ muss ein Datum jjjj-mm-tt sein.",
     "Il parametro \"%1\" deve essere una data aaaa-mm-gg.", "El parámetro \"%1\" debe ser una fecha aaaa-mm-dd."},
    {"Indique o código a procurar (parâmetro \"code\").", "Give the code to look for (parameter \"code\").",
     "Indiquez le code à rechercher (paramètre « code »).", "Gib den gesuchten Code an (Parameter „code“).",
     "Indica il codice da cercare (parametro \"code\").", "Indique el código que busca (parámetro \"code\")."},
    {"O código só pode ter letras, algarismos e espaços (até %1 caracteres).",
     "The code may only have letters, digits and spaces (up to %1 characters).",
     "Le code ne peut contenir que des lettres, des chiffres et des espaces (jusqu'à %1 caractères).",
     "Der Code darf nur Buchstaben, Ziffern und Leerzeichen enthalten (bis zu %1 Zeichen).",
     "Il codice può contenere solo lettere, cifre e spazi (fino a %1 caratteri).",
     "El código solo puede tener letras, dígitos y espacios (hasta %1 caracteres)."},
    {"País desconhecido: \"%1\" (use %2).", "Unknown country: \"%1\" (use %2).", "Pays inconnu : « %1 » (utilisez %2).",
     "Unbekanntes Land: „%1“ (verwende %2).", "Paese sconosciuto: \"%1\" (usa %2).",
     "País desconocido: \"%1\" (use %2)."},
    {"O parâmetro \"end_date\" não pode ser anterior a \"start_date\".",
     "The parameter \"end_date\" cannot be before \"start_date\".",
     "Le paramètre « end_date » ne peut pas précéder « start_date ».",
     "Der Parameter „end_date“ darf nicht vor „start_date“ liegen.",
     "Il parametro \"end_date\" non può precedere \"start_date\".",
     "El parámetro \"end_date\" no puede ser anterior a \"start_date\"."},
    {"O parâmetro \"start_date\" (aaaa-mm-dd) é obrigatório.", "The parameter \"start_date\" (yyyy-mm-dd) is required.",
     "Le paramètre « start_date » (aaaa-mm-jj) est obligatoire.",
     "Der Parameter „start_date“ (jjjj-mm-tt) ist erforderlich.",
     "Il parametro \"start_date\" (aaaa-mm-gg) è obbligatorio.",
     "El parámetro \"start_date\" (aaaa-mm-dd) es obligatorio."},
    {"O parâmetro \"%1\" deve ter %2 números distintos de 1 a %3, separados por vírgulas.",
     "The parameter \"%1\" must have %2 different numbers from 1 to %3, separated by commas.",
     "Le paramètre « %1 » doit contenir %2 nombres différents de 1 à %3, séparés par des virgules.",
     "Der Parameter „%1“ muss %2 verschiedene Zahlen von 1 bis %3 enthalten, durch Kommas getrennt.",
     "Il parametro \"%1\" deve avere %2 numeri diversi da 1 a %3, separati da virgole.",
     "El parámetro \"%1\" debe tener %2 números distintos del 1 al %3, separados por comas."},
    {"O parâmetro \"%1\" deve ter de %2 a %3 números distintos de 1 a %4, separados por vírgulas.",
     "The parameter \"%1\" must have from %2 to %3 different numbers from 1 to %4, separated by commas.",
     "Le paramètre « %1 » doit contenir de %2 à %3 nombres différents de 1 à %4, séparés par des virgules.",
     "Der Parameter „%1“ muss %2 bis %3 verschiedene Zahlen von 1 bis %4 enthalten, durch Kommas getrennt.",
     "Il parametro \"%1\" deve avere da %2 a %3 numeri diversi da 1 a %4, separati da virgole.",
     "El parámetro \"%1\" debe tener de %2 a %3 números distintos del 1 al %4, separados por comas."},
    {"Indique a data do sorteio em \"date\" (AAAA-MM-DD).", "Give the draw's date in \"date\" (YYYY-MM-DD).",
     "Indiquez la date du tirage dans « date » (AAAA-MM-JJ).", "Gib das Datum der Ziehung in „date“ an (JJJJ-MM-TT).",
     "Indica la data dell'estrazione in \"date\" (AAAA-MM-GG).",
     "Indica la fecha del sorteo en \"date\" (AAAA-MM-DD)."},
    {"Ainda não há sorteios registados.", "No draws are recorded yet.", "Aucun tirage n'est encore enregistré.",
     "Es sind noch keine Ziehungen erfasst.", "Non ci sono ancora estrazioni registrate.",
     "Todavía no hay sorteos registrados."},
    {"Nenhum jackpot conhecido.", "No jackpot is known.", "Aucun jackpot connu.", "Kein Jackpot bekannt.",
     "Nessun jackpot noto.", "No se conoce ningún bote."},
    {"A data do sorteio deve ser escrita aaaa-mm-dd.", "The draw date must be written yyyy-mm-dd.",
     "La date du tirage doit s'écrire aaaa-mm-jj.", "Das Ziehungsdatum muss als jjjj-mm-tt geschrieben werden.",
     "La data dell'estrazione deve essere scritta aaaa-mm-gg.", "La fecha del sorteo debe escribirse aaaa-mm-dd."},
    {"Não há nenhum sorteio a %1.", "There is no draw on %1.", "Il n'y a aucun tirage le %1.",
     "Am %1 gibt es keine Ziehung.", "Non c'è nessuna estrazione il %1.", "No hay ningún sorteo el %1."},
    {"O sorteio de %1 faz parte do histórico inicial dos motores e não tem previsões.",
     "The draw of %1 belongs to the engines' starting history and has no predictions.",
     "Le tirage du %1 fait partie de l'historique initial des moteurs et n'a pas de prédictions.",
     "Die Ziehung vom %1 gehört zum Anfangsverlauf der Engines und hat keine Vorhersagen.",
     "L'estrazione del %1 fa parte dello storico iniziale dei motori e non ha previsioni.",
     "El sorteo del %1 forma parte del historial inicial de los motores y no tiene predicciones."},
    {"Com %1 números, uma aposta múltipla admite no máximo %2 estrelas.",
     "With %1 numbers, a multiple bet allows at most %2 stars.",
     "Avec %1 numéros, un pari multiple admet au plus %2 étoiles.",
     "Mit %1 Zahlen erlaubt eine Mehrfachwette höchstens %2 Sterne.",
     "Con %1 numeri, una scommessa multipla ammette al massimo %2 stelle.",
     "Con %1 números, una apuesta múltiple admite como máximo %2 estrellas."},
    {"O campo \"bet_type\" deve ser \"simples\" ou \"multipla\".",
     "The field \"bet_type\" must be \"simples\" or \"multipla\".",
     "Le champ « bet_type » doit valoir « simples » ou « multipla ».",
     "Das Feld „bet_type“ muss „simples“ oder „multipla“ sein.",
     "Il campo \"bet_type\" deve essere \"simples\" o \"multipla\".",
     "El campo \"bet_type\" debe ser \"simples\" o \"multipla\"."},
    {"Uma aposta simples tem 5 números e 2 estrelas.", "A simple bet has 5 numbers and 2 stars.",
     "Un pari simple a 5 numéros et 2 étoiles.", "Eine einfache Wette hat 5 Zahlen und 2 Sterne.",
     "Una scommessa semplice ha 5 numeri e 2 stelle.", "Una apuesta simple tiene 5 números y 2 estrellas."},
    {"Com %1 números, uma aposta admite no máximo %2 estrelas.", "With %1 numbers, a bet allows at most %2 stars.",
     "Avec %1 numéros, un pari admet au plus %2 étoiles.", "Mit %1 Zahlen erlaubt eine Wette höchstens %2 Sterne.",
     "Con %1 numeri, una scommessa ammette al massimo %2 stelle.",
     "Con %1 números, una apuesta admite como máximo %2 estrellas."},
    {"Este histórico pertence a outra conta.", "This history belongs to another account.",
     "Cet historique appartient à un autre compte.", "Dieser Verlauf gehört zu einem anderen Konto.",
     "Questo storico appartiene a un altro account.", "Este historial pertenece a otra cuenta."},
    {"Falta o identificador do dispositivo (\"device_id\").", "The device identifier (\"device_id\") is missing.",
     "L'identifiant de l'appareil (« device_id ») manque.", "Die Gerätekennung („device_id“) fehlt.",
     "Manca l'identificativo del dispositivo (\"device_id\").",
     "Falta el identificador del dispositivo (\"device_id\")."},
    {"O campo \"generated_at\" deve ser uma data-hora ISO-8601.",
     "The field \"generated_at\" must be an ISO-8601 date and time.",
     "Le champ « generated_at » doit être une date-heure ISO-8601.",
     "Das Feld „generated_at“ muss Datum und Uhrzeit nach ISO-8601 sein.",
     "Il campo \"generated_at\" deve essere una data-ora ISO-8601.",
     "El campo \"generated_at\" debe ser una fecha-hora ISO-8601."},
    {"O campo \"generated_at\" está fora do período possível.",
     "The field \"generated_at\" is outside the possible period.",
     "Le champ « generated_at » est hors de la période possible.",
     "Das Feld „generated_at“ liegt außerhalb des möglichen Zeitraums.",
     "Il campo \"generated_at\" è fuori dal periodo possibile.",
     "El campo \"generated_at\" está fuera del periodo posible."},
    {"O campo \"source\" deve ser um identificador (ex.: local, cloud).",
     "The field \"source\" must be an identifier (e.g. local, cloud).",
     "Le champ « source » doit être un identifiant (p. ex. local, cloud).",
     "Das Feld „source“ muss eine Kennung sein (z. B. local, cloud).",
     "Il campo \"source\" deve essere un identificativo (es.: local, cloud).",
     "El campo \"source\" debe ser un identificador (p. ej.: local, cloud)."},
    {"O parâmetro \"since\" deve ser uma data-hora ISO-8601.",
     "The parameter \"since\" must be an ISO-8601 date and time.",
     "Le paramètre « since » doit être une date-heure ISO-8601.",
     "Der Parameter „since“ muss Datum und Uhrzeit nach ISO-8601 sein.",
     "Il parametro \"since\" deve essere una data-ora ISO-8601.",
     "El parámetro \"since\" debe ser una fecha-hora ISO-8601."},
};

// A catalogue text with placeholders as a pattern that captures their values.
QRegularExpression patternOf(const QString& text)
{
    // Escaping comes first so that full stops and other punctuation in the sentence match
    // literally; escaping after the replacement would also disable the capture groups. The
    // backslash is optional in the search, so the placeholder is found whether or not escape() put
    // one before the percent sign. Groups are numbered by position, not by the digit in the
    // placeholder, so the Portuguese text must use %1 before %2. The translations may place them
    // in any order.
    QString pattern = QRegularExpression::escape(text);
    // escape() turns "%1" into "\%1".
    pattern.replace(QRegularExpression(QStringLiteral("\\\\?%[1-9]")), QStringLiteral("(.*)"));
    // The anchors demand that the whole message fits; without them a sentence found inside a
    // longer one would match and the rest would be lost. The option lets a captured value contain
    // line breaks.
    return QRegularExpression(QLatin1Char('^') + pattern + QLatin1Char('$'),
                              QRegularExpression::DotMatchesEverythingOption);
}

// A catalogue entry made ready for lookup, with its strings decoded from UTF-8 and its pattern
// built, so that no request pays for that again.
struct Compiled {
    QString portuguese;
    // Left default-constructed for fixed texts; translate() recognises those by the empty pattern
    // string.
    QRegularExpression pattern; // only for texts with placeholders
    // Indexed like kLanguages, with the Portuguese text repeated at 0.
    std::array<QString, 6> texts;
};

const std::vector<Compiled>& catalogue()
{
    // The initialisation of a local static runs once even when several threads arrive together, so
    // worker and network threads can share the list without a lock. The first call that needs a
    // translation bears the cost of compiling the patterns.
    static const std::vector<Compiled> compiled = [] {
        std::vector<Compiled> list;
        for (const Entry& entry : kCatalogue) {
            Compiled item;
            item.portuguese = QString::fromUtf8(entry[0]);
            // A percent sign anywhere marks the text as having placeholders. A fixed text with a
            // literal one, such as "50%", would also get a pattern, which then matches just that
            // text.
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

// Compares exactly, so the code must already be in lower case and without a region: "en" gives 1,
// while "EN" and "en-GB" give -1.
int indexOf(const QString& language)
{
    for (std::size_t i = 0; i < kLanguages.size(); ++i)
        if (language == QLatin1String(kLanguages[i]))
            return static_cast<int>(i);
    return -1;
}

} // namespace

// For "de;q=0.5, fr-CH, en;q=0.8, ja" the candidates are de at 0.5, fr at 1.0 and en at 0.8; ja is
// dropped as unsupported, and the result is "fr". The result is one of the codes in kLanguages,
// whatever the header holds.
QString languageOf(const QString& acceptLanguage)
{
    struct Choice {
        QString language;
        double weight;
        int order;
    };
    std::vector<Choice> choices;
    // An empty header, or one of commas alone, gives no parts and so ends at the Portuguese
    // fallback.
    const QStringList parts = acceptLanguage.split(u',', Qt::SkipEmptyParts);
    for (int order = 0; order < parts.size(); ++order) {
        const QStringList pieces = parts[order].split(u';');
        // Regional variants fold into their base language: "pt-BR" and "PT" both become "pt". The
        // trim matters because a space usually follows each comma.
        const QString language = pieces.first().trimmed().section(u'-', 0, 0).toLower();
        // A language without a q parameter has full weight, as HTTP defines it.
        double weight = 1.0;
        // Piece 0 is the language itself; parameters other than q are passed over.
        for (int i = 1; i < pieces.size(); ++i) {
            const QString parameter = pieces[i].trimmed();
            if (parameter.startsWith(QLatin1String("q="))) {
                bool ok = false;
                weight = parameter.mid(2).toDouble(&ok);
                // An unreadable weight such as "q=abc" counts as 0, which drops that language
                // below instead of giving it full preference.
                if (!ok)
                    weight = 0;
            }
        }
        // In HTTP a weight of 0 means "not acceptable", so such a language must not be chosen even
        // when it is the only one listed. The wildcard "*" is not in kLanguages and is dropped
        // here too.
        if (weight > 0 && indexOf(language) >= 0)
            choices.push_back({language, weight, order});
    }
    if (choices.empty())
        return QStringLiteral("pt");
    // The sort must be stable: languages of equal weight keep the order of the header, so "it, es"
    // gives "it". The strict comparison is required too, since std::stable_sort needs a strict
    // weak ordering.
    std::stable_sort(choices.begin(), choices.end(),
                     [](const Choice& a, const Choice& b) { return a.weight > b.weight; });
    return choices.front().language;
}

// Expects the finished message, with its values already filled in, and returns it unchanged when
// the language or the text is unknown. A missing translation therefore never turns into an error
// or an empty answer.
QString translate(const QString& portuguese, const QString& language)
{
    const int index = indexOf(language);
    // Covers both -1, an unsupported language, and 0, Portuguese. Returning here also spares those
    // calls the walk through the catalogue.
    if (index <= 0)
        return portuguese;
    // The entries are tried in catalogue order and the first match ends the search.
    for (const Compiled& item : catalogue()) {
        // A default-constructed expression is valid but has an empty pattern, which marks a fixed
        // text. Testing this first matters because an empty pattern matches every string, so the
        // first fixed entry would otherwise answer for any message. A pattern that failed to
        // compile is compared as plain text as well.
        if (!item.pattern.isValid() || item.pattern.pattern().isEmpty()) {
            if (item.portuguese == portuguese)
                return item.texts[index];
            continue;
        }
        const QRegularExpressionMatch match = item.pattern.match(portuguese);
        if (!match.hasMatch())
            continue;
        // Works on a copy, since the catalogue is shared by all callers.
        QString text = item.texts[index];
        // Group 0 is the whole match, so the values start at 1. With "en", the message 'O campo
        // "nome" excede 80 caracteres.' captures "nome" and "80" and becomes 'The field "nome"
        // exceeds 80 characters.' The field name is a value and stays as it was. In "%%1" the
        // arg() call replaces the inner %1 with the group number and leaves the first percent
        // sign, giving "%1" and then "%2".
        for (int group = 1; group <= match.lastCapturedIndex(); ++group)
            text.replace(QStringLiteral("%%1").arg(group), match.captured(group));
        return text;
    }
    // Texts without an entry end here, among them the list messages of JsonFields, and reach the
    // client in Portuguese.
    return portuguese;
}

} // namespace server::ServiceTexts
