<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>analysis</name>
    <message id="analysis_kept_from">
        <source>No connection to the service: showing the data of {date}</source>
        <translation>Pas de connexion au service : affichage des données du {date}</translation>
    </message>
    <message id="analysis_unreachable">
        <source>The data could not be fetched from the service.</source>
        <translation>Impossible d'obtenir les données du service.</translation>
    </message>
    <message id="analysis_retry">
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
</context>
</TS>
