<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en">
<context>
    <name>shell</name>
    <message id="shell_connected_local">
        <source>Connected to: Local AI</source>
        <translation>Ligado a: IA Local</translation>
    </message>
    <message id="shell_connected_server">
        <source>Connected to: AI Server</source>
        <translation>Ligado a: Servidor IA</translation>
    </message>
    <message id="shell_menu">
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
</context>
</TS>
