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
    <message id="home_key_pill_random">
        <source>Random key</source>
        <translation>Zufälliger Schlüssel</translation>
    </message>
</context>
</TS>
