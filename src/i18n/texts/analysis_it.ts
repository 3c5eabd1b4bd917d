<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>analysis</name>
    <message id="analysis_kept_from">
        <source>No connection to the service: showing the data of {date}</source>
        <translation>Nessuna connessione al servizio: dati del {date}</translation>
    </message>
    <message id="analysis_unreachable">
        <source>The data could not be fetched from the service.</source>
        <translation>Impossibile ottenere i dati dal servizio.</translation>
    </message>
    <message id="analysis_retry">
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
</context>
</TS>
