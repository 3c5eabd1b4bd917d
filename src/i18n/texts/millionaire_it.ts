<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>millionaire</name>
    <message id="millionaire_country">
        <source>Country</source>
        <translation>Paese</translation>
    </message>
    <message id="millionaire_country_auto">
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message id="millionaire_country_pt">
        <source>Portugal</source>
        <translation>Portogallo</translation>
    </message>
    <message id="millionaire_country_es">
        <source>Spain</source>
        <translation>Spagna</translation>
    </message>
    <message id="millionaire_country_fr">
        <source>France</source>
        <translation>Francia</translation>
    </message>
    <message id="millionaire_country_uk">
        <source>United Kingdom</source>
        <translation>Regno Unito</translation>
    </message>
    <message id="millionaire_country_chosen">
        <source>Results for {country} (your choice)</source>
        <translation>Risultati per {country} (scelto da te)</translation>
    </message>
    <message id="millionaire_country_detected">
        <source>Results for {country} (detected country)</source>
        <translation>Risultati per {country} (paese rilevato)</translation>
    </message>
    <message id="millionaire_country_language">
        <source>Results for {country} (from the app's language)</source>
        <translation>Risultati per {country} (dalla lingua dell'app)</translation>
    </message>
    <message id="millionaire_refresh">
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message id="millionaire_clear">
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message id="millionaire_search_invalid">
        <source>A code has only letters, digits and spaces (up to 40 characters).</source>
        <translation>Un codice contiene solo lettere, cifre e spazi (fino a 40 caratteri).</translation>
    </message>
    <message id="millionaire_search_unreachable">
        <source>The service could not be reached. Check your connection and try again.</source>
        <translation>Impossibile contattare il servizio. Controlla la connessione e riprova.</translation>
    </message>
    <message id="millionaire_search_rejected">
        <source>The service refused the code {code}.</source>
        <translation>Il servizio ha rifiutato il codice {code}.</translation>
    </message>
    <message id="millionaire_search_service_error">
        <source>The service answered with an error ({status}). Try again later.</source>
        <translation>Il servizio ha risposto con un errore ({status}). Riprova più tardi.</translation>
    </message>
    <message id="millionaire_search_malformed">
        <source>The service's answer could not be read. Try again later.</source>
        <translation>Impossibile leggere la risposta del servizio. Riprova più tardi.</translation>
    </message>
    <message id="millionaire_not_found">
        <source>The code {code} is not among the recorded results.</source>
        <translation>Il codice {code} non è tra i risultati registrati.</translation>
    </message>
    <message id="millionaire_found_one">
        <source>Winning code in the draw of {date}.</source>
        <translation>Codice vincente nell'estrazione del {date}.</translation>
    </message>
    <message id="millionaire_found_many">
        <source>Code found in {count} draws.</source>
        <translation>Codice trovato in {count} estrazioni.</translation>
    </message>
</context>
</TS>
