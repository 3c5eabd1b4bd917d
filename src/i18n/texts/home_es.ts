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
    <message id="home_win_prizes">
        <source>{count} prizes: {tiers}</source>
        <translation>{count} premios: {tiers}</translation>
    </message>
    <message id="home_win_title">
        <source>You have prizes in the draw of {date}</source>
        <translation>Tiene premios en el sorteo del {date}</translation>
    </message>
    <message id="home_win_personal">
        <source>Personal key</source>
        <translation>Clave personal</translation>
    </message>
    <message id="home_win_more">
        <source>And {count} more keys with prizes.</source>
        <translation>Y {count} claves más con premio.</translation>
    </message>
    <message id="home_win_open">
        <source>See the keys</source>
        <translation>Ver las claves</translation>
    </message>
    <message id="home_personal_title">
        <source>Your personal keys in the latest draw</source>
        <translation>Sus claves personales en el último sorteo</translation>
    </message>
    <message id="home_personal_none">
        <source>You have no personal keys yet. Save a key to see it compared with each draw here.</source>
        <translation>Aún no tiene claves personales. Guarde una clave para verla aquí comparada con cada sorteo.</translation>
    </message>
    <message id="home_personal_more">
        <source>And {count} more on the personal keys page.</source>
        <translation>Y {count} más en la página de claves personales.</translation>
    </message>
    <message id="home_key_pill_random">
        <source>Random key</source>
        <translation>Clave al azar</translation>
    </message>
</context>
</TS>
