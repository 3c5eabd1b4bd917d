<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>splash</name>
    <message id="splash_connecting">
        <source>Connecting to the server…</source>
        <translation>Connessione al server…</translation>
    </message>
    <message id="splash_offline">
        <source>The server is not answering. Continuing offline…</source>
        <translation>Il server non risponde. Si continua offline…</translation>
    </message>
    <message id="splash_local_data_failed">
        <source>The local data could not be opened.</source>
        <translation>Impossibile aprire i dati locali.</translation>
    </message>
    <message id="splash_local_data_hint">
        <source>Close and reopen the app. If the error persists, check that there is free disk space and that the Documents folder can be opened.</source>
        <translation>Chiudi e riapri l'app. Se l'errore persiste, verifica che ci sia spazio libero su disco e che la cartella Documenti sia accessibile.</translation>
    </message>
</context>
</TS>
