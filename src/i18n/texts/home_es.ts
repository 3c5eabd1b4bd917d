<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>home</name>
    <message id="home_draw_not_updated">
        <source>Not yet updated: no connection to the server</source>
        <translation>Aún sin actualizar: sin conexión con el servidor</translation>
    </message>
    <message id="home_draw_unavailable">
        <source>Last draw unavailable: no connection to the server.</source>
        <translation>Último sorteo no disponible: sin conexión con el servidor.</translation>
    </message>
    <message id="home_retry">
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message id="home_key_pill_random">
        <source>Random key</source>
        <translation>Clave al azar</translation>
    </message>
</context>
</TS>
