<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en">
<context>
    <name>splash</name>
    <message id="splash_connecting">
        <source>Connecting to the server…</source>
        <translation>A ligar ao servidor…</translation>
    </message>
    <message id="splash_offline">
        <source>The server is not answering. Continuing offline…</source>
        <translation>O servidor não responde. A continuar sem ligação…</translation>
    </message>
    <message id="splash_local_data_failed">
        <source>The local data could not be opened.</source>
        <translation>Não foi possível abrir os dados locais.</translation>
    </message>
    <message id="splash_local_data_hint">
        <source>Close and reopen the app. If the error persists, check that there is free disk space and that the Documents folder can be opened.</source>
        <translation>Fecha e volta a abrir a aplicação. Se o erro continuar, confirma que há espaço livre no disco e acesso à pasta Documentos.</translation>
    </message>
</context>
</TS>
