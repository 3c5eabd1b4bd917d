<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>home</name>
    <message id="home_draw_not_updated">
        <source>Not yet updated: no connection to the server</source>
        <translation>Noch nicht aktualisiert: keine Verbindung zum Server</translation>
    </message>
    <message id="home_draw_unavailable">
        <source>Last draw unavailable: no connection to the server.</source>
        <translation>Letzte Ziehung nicht verfügbar: keine Verbindung zum Server.</translation>
    </message>
    <message id="home_retry">
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message id="home_win_prizes">
        <source>{count} prizes: {tiers}</source>
        <translation>{count} Gewinne: {tiers}</translation>
    </message>
    <message id="home_win_title">
        <source>You have prizes in the draw of {date}</source>
        <translation>Du hast Gewinne in der Ziehung vom {date}</translation>
    </message>
    <message id="home_win_personal">
        <source>Personal key</source>
        <translation>Persönlicher Schlüssel</translation>
    </message>
    <message id="home_win_more">
        <source>And {count} more keys with prizes.</source>
        <translation>Und {count} weitere Schlüssel mit Gewinn.</translation>
    </message>
    <message id="home_win_open">
        <source>See the keys</source>
        <translation>Schlüssel ansehen</translation>
    </message>
    <message id="home_personal_title">
        <source>Your personal keys in the latest draw</source>
        <translation>Deine persönlichen Schlüssel in der letzten Ziehung</translation>
    </message>
    <message id="home_personal_none">
        <source>You have no personal keys yet. Save a key to see it compared with each draw here.</source>
        <translation>Du hast noch keine persönlichen Schlüssel. Speichere einen Schlüssel, um ihn hier mit jeder Ziehung verglichen zu sehen.</translation>
    </message>
    <message id="home_personal_more">
        <source>And {count} more on the personal keys page.</source>
        <translation>Und {count} weitere auf der Seite der persönlichen Schlüssel.</translation>
    </message>
    <message id="home_key_pill_random">
        <source>Random key</source>
        <translation>Zufälliger Schlüssel</translation>
    </message>
</context>
</TS>
