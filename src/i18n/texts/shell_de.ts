<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>shell</name>
    <message id="shell_connected_local">
        <source>Connected to: Local AI</source>
        <translation>Verbunden mit: lokale KI</translation>
    </message>
    <message id="shell_connected_server">
        <source>Connected to: AI Server</source>
        <translation>Verbunden mit: KI-Server</translation>
    </message>
    <message id="shell_menu">
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
</context>
</TS>
