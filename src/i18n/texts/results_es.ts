<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>results</name>
    <message id="results_stale_one">
        <source>Results not up to date since {date}: 1 draw is missing.</source>
        <translation>Resultados sin actualizar desde el {date}: falta 1 sorteo.</translation>
    </message>
    <message id="results_stale_many">
        <source>Results not up to date since {date}: {count} draws are missing.</source>
        <translation>Resultados sin actualizar desde el {date}: faltan {count} sorteos.</translation>
    </message>
</context>
</TS>
