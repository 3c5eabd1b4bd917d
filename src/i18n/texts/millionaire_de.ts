<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>millionaire</name>
    <message id="millionaire_country">
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message id="millionaire_country_auto">
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message id="millionaire_country_pt">
        <source>Portugal</source>
        <translation>Portugal</translation>
    </message>
    <message id="millionaire_country_es">
        <source>Spain</source>
        <translation>Spanien</translation>
    </message>
    <message id="millionaire_country_fr">
        <source>France</source>
        <translation>Frankreich</translation>
    </message>
    <message id="millionaire_country_uk">
        <source>United Kingdom</source>
        <translation>Vereinigtes Königreich</translation>
    </message>
    <message id="millionaire_country_chosen">
        <source>Results for {country} (your choice)</source>
        <translation>Ergebnisse für {country} (deine Wahl)</translation>
    </message>
    <message id="millionaire_country_detected">
        <source>Results for {country} (detected country)</source>
        <translation>Ergebnisse für {country} (erkanntes Land)</translation>
    </message>
    <message id="millionaire_country_language">
        <source>Results for {country} (from the app's language)</source>
        <translation>Ergebnisse für {country} (nach der Sprache der App)</translation>
    </message>
    <message id="millionaire_refresh">
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message id="millionaire_clear">
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message id="millionaire_search_invalid">
        <source>A code has only letters, digits and spaces (up to 40 characters).</source>
        <translation>Ein Code besteht nur aus Buchstaben, Ziffern und Leerzeichen (höchstens 40 Zeichen).</translation>
    </message>
    <message id="millionaire_search_unreachable">
        <source>The service could not be reached. Check your connection and try again.</source>
        <translation>Der Dienst ist nicht erreichbar. Prüfe die Verbindung und versuche es erneut.</translation>
    </message>
    <message id="millionaire_search_rejected">
        <source>The service refused the code {code}.</source>
        <translation>Der Dienst hat den Code {code} abgelehnt.</translation>
    </message>
    <message id="millionaire_search_service_error">
        <source>The service answered with an error ({status}). Try again later.</source>
        <translation>Der Dienst hat mit einem Fehler geantwortet ({status}). Versuche es später erneut.</translation>
    </message>
    <message id="millionaire_search_malformed">
        <source>The service's answer could not be read. Try again later.</source>
        <translation>Die Antwort des Dienstes war nicht lesbar. Versuche es später erneut.</translation>
    </message>
    <message id="millionaire_not_found">
        <source>The code {code} is not among the recorded results.</source>
        <translation>Der Code {code} ist nicht unter den erfassten Ergebnissen.</translation>
    </message>
    <message id="millionaire_found_one">
        <source>Winning code in the draw of {date}.</source>
        <translation>Gewinncode der Ziehung vom {date}.</translation>
    </message>
    <message id="millionaire_found_many">
        <source>Code found in {count} draws.</source>
        <translation>Code in {count} Ziehungen gefunden.</translation>
    </message>
</context>
</TS>
