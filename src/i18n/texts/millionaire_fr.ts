<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>millionaire</name>
    <message id="millionaire_country">
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message id="millionaire_country_auto">
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message id="millionaire_country_pt">
        <source>Portugal</source>
        <translation>Portugal</translation>
    </message>
    <message id="millionaire_country_es">
        <source>Spain</source>
        <translation>Espagne</translation>
    </message>
    <message id="millionaire_country_fr">
        <source>France</source>
        <translation>France</translation>
    </message>
    <message id="millionaire_country_uk">
        <source>United Kingdom</source>
        <translation>Royaume-Uni</translation>
    </message>
    <message id="millionaire_country_chosen">
        <source>Results for {country} (your choice)</source>
        <translation>Résultats : {country} (votre choix)</translation>
    </message>
    <message id="millionaire_country_detected">
        <source>Results for {country} (detected country)</source>
        <translation>Résultats : {country} (pays détecté)</translation>
    </message>
    <message id="millionaire_country_language">
        <source>Results for {country} (from the app's language)</source>
        <translation>Résultats : {country} (selon la langue de l'application)</translation>
    </message>
    <message id="millionaire_refresh">
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message id="millionaire_clear">
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message id="millionaire_search_invalid">
        <source>A code has only letters, digits and spaces (up to 40 characters).</source>
        <translation>Un code ne contient que des lettres, des chiffres et des espaces (40 caractères au plus).</translation>
    </message>
    <message id="millionaire_search_unreachable">
        <source>The service could not be reached. Check your connection and try again.</source>
        <translation>Impossible de joindre le service. Vérifiez la connexion et réessayez.</translation>
    </message>
    <message id="millionaire_search_rejected">
        <source>The service refused the code {code}.</source>
        <translation>Le service a refusé le code {code}.</translation>
    </message>
    <message id="millionaire_search_service_error">
        <source>The service answered with an error ({status}). Try again later.</source>
        <translation>Le service a répondu par une erreur ({status}). Réessayez plus tard.</translation>
    </message>
    <message id="millionaire_search_malformed">
        <source>The service's answer could not be read. Try again later.</source>
        <translation>La réponse du service est illisible. Réessayez plus tard.</translation>
    </message>
    <message id="millionaire_not_found">
        <source>The code {code} is not among the recorded results.</source>
        <translation>Le code {code} ne figure pas parmi les résultats enregistrés.</translation>
    </message>
    <message id="millionaire_found_one">
        <source>Winning code in the draw of {date}.</source>
        <translation>Code gagnant au tirage du {date}.</translation>
    </message>
    <message id="millionaire_found_many">
        <source>Code found in {count} draws.</source>
        <translation>Code trouvé dans {count} tirages.</translation>
    </message>
</context>
</TS>
