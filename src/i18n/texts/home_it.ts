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
    <message id="home_key_pill_random">
        <source>Random key</source>
        <translation>Chiave a caso</translation>
    </message>
</context>
</TS>
