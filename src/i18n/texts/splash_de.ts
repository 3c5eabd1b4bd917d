<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>splash</name>
    <message id="splash_connecting">
        <source>Connecting to the server…</source>
        <translation>Verbindung zum Server…</translation>
    </message>
    <message id="splash_offline">
        <source>The server is not answering. Continuing offline…</source>
        <translation>Der Server antwortet nicht. Es geht offline weiter…</translation>
    </message>
    <message id="splash_local_data_failed">
        <source>The local data could not be opened.</source>
        <translation>Die lokalen Daten konnten nicht geöffnet werden.</translation>
    </message>
    <message id="splash_local_data_hint">
        <source>Close and reopen the app. If the error persists, check that there is free disk space and that the Documents folder can be opened.</source>
        <translation>Schließe die App und öffne sie erneut. Bleibt der Fehler, prüfe den freien Speicherplatz und den Zugriff auf den Ordner Dokumente.</translation>
    </message>
</context>
</TS>
