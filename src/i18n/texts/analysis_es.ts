<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>analysis</name>
    <message id="analysis_kept_from">
        <source>No connection to the service: showing the data of {date}</source>
        <translation>Sin conexión con el servicio: se muestran los datos del {date}</translation>
    </message>
    <message id="analysis_unreachable">
        <source>The data could not be fetched from the service.</source>
        <translation>No se han podido obtener los datos del servicio.</translation>
    </message>
    <message id="analysis_retry">
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
</context>
</TS>
