<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>analysis</name>
    <message id="analysis_kept_from">
        <source>No connection to the service: showing the data of {date}</source>
        <translation>Keine Verbindung zum Dienst: Daten vom {date} werden angezeigt</translation>
    </message>
    <message id="analysis_unreachable">
        <source>The data could not be fetched from the service.</source>
        <translation>Die Daten konnten nicht vom Dienst abgerufen werden.</translation>
    </message>
    <message id="analysis_retry">
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
</context>
</TS>
