<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en">
<context>
    <name>results</name>
    <message id="results_stale_one">
        <source>Results not up to date since {date}: 1 draw is missing.</source>
        <translation>Resultados não atualizados desde {date}: falta 1 sorteio.</translation>
    </message>
    <message id="results_stale_many">
        <source>Results not up to date since {date}: {count} draws are missing.</source>
        <translation>Resultados não atualizados desde {date}: faltam {count} sorteios.</translation>
    </message>
</context>
</TS>
