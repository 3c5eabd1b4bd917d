<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>home</name>
    <message id="home_draw_not_updated">
        <source>Not yet updated: no connection to the server</source>
        <translation>Pas encore mis à jour : pas de connexion au serveur</translation>
    </message>
    <message id="home_draw_unavailable">
        <source>Last draw unavailable: no connection to the server.</source>
        <translation>Dernier tirage indisponible : pas de connexion au serveur.</translation>
    </message>
    <message id="home_retry">
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message id="home_key_pill_random">
        <source>Random key</source>
        <translation>Clé au hasard</translation>
    </message>
</context>
</TS>
