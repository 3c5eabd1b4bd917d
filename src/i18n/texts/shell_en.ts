<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>shell</name>
    <message id="shell_connected_local">
        <source>Connected to: Local AI</source>
        <translation>Connected to: Local AI</translation>
    </message>
    <message id="shell_connected_server">
        <source>Connected to: AI Server</source>
        <translation>Connected to: AI Server</translation>
    </message>
    <message id="shell_menu">
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
</context>
</TS>
