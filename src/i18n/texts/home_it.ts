<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>home</name>
    <message id="home_draw_not_updated">
        <source>Not yet updated: no connection to the server</source>
        <translation>Non ancora aggiornato: nessuna connessione al server</translation>
    </message>
    <message id="home_draw_unavailable">
        <source>Last draw unavailable: no connection to the server.</source>
        <translation>Ultima estrazione non disponibile: nessuna connessione al server.</translation>
    </message>
    <message id="home_retry">
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message id="home_win_prizes">
        <source>{count} prizes: {tiers}</source>
        <translation>{count} premi: {tiers}</translation>
    </message>
    <message id="home_win_title">
        <source>You have prizes in the draw of {date}</source>
        <translation>Hai premi nell'estrazione del {date}</translation>
    </message>
    <message id="home_win_personal">
        <source>Personal key</source>
        <translation>Chiave personale</translation>
    </message>
    <message id="home_win_more">
        <source>And {count} more keys with prizes.</source>
        <translation>E altre {count} chiavi con premi.</translation>
    </message>
    <message id="home_win_open">
        <source>See the keys</source>
        <translation>Vedi le chiavi</translation>
    </message>
    <message id="home_personal_title">
        <source>Your personal keys in the latest draw</source>
        <translation>Le tue chiavi personali nell'ultima estrazione</translation>
    </message>
    <message id="home_personal_none">
        <source>You have no personal keys yet. Save a key to see it compared with each draw here.</source>
        <translation>Non hai ancora chiavi personali. Salva una chiave per vederla qui confrontata con ogni estrazione.</translation>
    </message>
    <message id="home_personal_more">
        <source>And {count} more on the personal keys page.</source>
        <translation>E altre {count} nella pagina delle chiavi personali.</translation>
    </message>
    <message id="home_key_pill_random">
        <source>Random key</source>
        <translation>Chiave a caso</translation>
    </message>
</context>
</TS>
