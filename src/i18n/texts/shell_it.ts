<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>shell</name>
    <message id="shell_connected_local">
        <source>Connected to: Local AI</source>
        <translation>Connesso a: IA locale</translation>
    </message>
    <message id="shell_connected_server">
        <source>Connected to: AI Server</source>
        <translation>Connesso a: server IA</translation>
    </message>
    <message id="shell_menu">
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
</context>
</TS>
