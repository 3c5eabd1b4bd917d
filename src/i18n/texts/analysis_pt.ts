<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en">
<context>
    <name>analysis</name>
    <message id="analysis_kept_from">
        <source>No connection to the service: showing the data of {date}</source>
        <translation>Sem ligação ao serviço: a mostrar os dados de {date}</translation>
    </message>
    <message id="analysis_unreachable">
        <source>The data could not be fetched from the service.</source>
        <translation>Não foi possível obter os dados do serviço.</translation>
    </message>
    <message id="analysis_retry">
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
</context>
</TS>
