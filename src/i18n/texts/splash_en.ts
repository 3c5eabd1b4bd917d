<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>splash</name>
    <message id="splash_connecting">
        <source>Connecting to the server…</source>
        <translation>Connecting to the server…</translation>
    </message>
    <message id="splash_offline">
        <source>The server is not answering. Continuing offline…</source>
        <translation>The server is not answering. Continuing offline…</translation>
    </message>
    <message id="splash_local_data_failed">
        <source>The local data could not be opened.</source>
        <translation>The local data could not be opened.</translation>
    </message>
    <message id="splash_local_data_hint">
        <source>Close and reopen the app. If the error persists, check that there is free disk space and that the Documents folder can be opened.</source>
        <translation>Close and reopen the app. If the error persists, check that there is free disk space and that the Documents folder can be opened.</translation>
    </message>
</context>
</TS>
