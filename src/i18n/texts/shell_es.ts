<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>shell</name>
    <message id="shell_connected_local">
        <source>Connected to: Local AI</source>
        <translation>Conectado a: IA local</translation>
    </message>
    <message id="shell_connected_server">
        <source>Connected to: AI Server</source>
        <translation>Conectado a: servidor IA</translation>
    </message>
    <message id="shell_menu">
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
</context>
</TS>
