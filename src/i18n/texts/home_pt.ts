<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en">
<context>
    <name>home</name>
    <message id="home_draw_not_updated">
        <source>Not yet updated: no connection to the server</source>
        <translation>Ainda não atualizado: sem ligação ao servidor</translation>
    </message>
    <message id="home_draw_unavailable">
        <source>Last draw unavailable: no connection to the server.</source>
        <translation>Último sorteio indisponível: sem ligação ao servidor.</translation>
    </message>
    <message id="home_retry">
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message id="home_key_pill_random">
        <source>Random key</source>
        <translation>Chave ao acaso</translation>
    </message>
</context>
</TS>
