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
    <message id="home_win_prizes">
        <source>{count} prizes: {tiers}</source>
        <translation>{count} gains : {tiers}</translation>
    </message>
    <message id="home_win_title">
        <source>You have prizes in the draw of {date}</source>
        <translation>Vous avez des gains au tirage du {date}</translation>
    </message>
    <message id="home_win_personal">
        <source>Personal key</source>
        <translation>Clé personnelle</translation>
    </message>
    <message id="home_win_more">
        <source>And {count} more keys with prizes.</source>
        <translation>Et {count} autres clés gagnantes.</translation>
    </message>
    <message id="home_win_open">
        <source>See the keys</source>
        <translation>Voir les clés</translation>
    </message>
    <message id="home_personal_title">
        <source>Your personal keys in the latest draw</source>
        <translation>Vos clés personnelles au dernier tirage</translation>
    </message>
    <message id="home_personal_none">
        <source>You have no personal keys yet. Save a key to see it compared with each draw here.</source>
        <translation>Vous n'avez pas encore de clé personnelle. Enregistrez une clé pour la voir comparée ici à chaque tirage.</translation>
    </message>
    <message id="home_personal_more">
        <source>And {count} more on the personal keys page.</source>
        <translation>Et {count} autres sur la page des clés personnelles.</translation>
    </message>
    <message id="home_key_pill_random">
        <source>Random key</source>
        <translation>Clé au hasard</translation>
    </message>
</context>
</TS>
