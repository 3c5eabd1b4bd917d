<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>results</name>
    <message id="results_stale_one">
        <source>Results not up to date since {date}: 1 draw is missing.</source>
        <translation>Résultats pas à jour depuis le {date} : il manque 1 tirage.</translation>
    </message>
    <message id="results_stale_many">
        <source>Results not up to date since {date}: {count} draws are missing.</source>
        <translation>Résultats pas à jour depuis le {date} : il manque {count} tirages.</translation>
    </message>
</context>
</TS>
