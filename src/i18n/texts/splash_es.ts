<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>splash</name>
    <message id="splash_connecting">
        <source>Connecting to the server…</source>
        <translation>Conectando con el servidor…</translation>
    </message>
    <message id="splash_offline">
        <source>The server is not answering. Continuing offline…</source>
        <translation>El servidor no responde. Continuando sin conexión…</translation>
    </message>
    <message id="splash_local_data_failed">
        <source>The local data could not be opened.</source>
        <translation>No se pudieron abrir los datos locales.</translation>
    </message>
    <message id="splash_local_data_hint">
        <source>Close and reopen the app. If the error persists, check that there is free disk space and that the Documents folder can be opened.</source>
        <translation>Cierra y vuelve a abrir la aplicación. Si el error continúa, comprueba que hay espacio libre en disco y acceso a la carpeta Documentos.</translation>
    </message>
</context>
</TS>
