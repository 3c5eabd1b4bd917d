<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en">
<context>
    <name>engines</name>
    <message id="engines_name_auto">
        <source>Auto-Select</source>
        <translation>Seleção automática</translation>
    </message>
    <message id="engines_name_nn1">
        <source>Historical Frequency</source>
        <translation>Frequência Histórica</translation>
    </message>
    <message id="engines_name_nn4">
        <source>Gap</source>
        <translation>Atraso</translation>
    </message>
    <message id="engines_name_nn3">
        <source>Anti-Crowd</source>
        <translation>Anti-Multidão</translation>
    </message>
    <message id="engines_name_ens1">
        <source>Ensemble</source>
        <translation>Conjunto</translation>
    </message>
    <message id="engines_name_baseline">
        <source>Pure Random</source>
        <translation>Aleatório Puro</translation>
    </message>
    <message id="engines_desc_nn1">
        <source>Gives more weight to the balls drawn most often in the last 200 draws.</source>
        <translation>Dá mais peso às bolas que mais saíram nos últimos 200 sorteios.</translation>
    </message>
    <message id="engines_desc_nn4">
        <source>Gives more weight to the balls that have been out for the most draws.</source>
        <translation>Dá mais peso às bolas que não saem há mais sorteios.</translation>
    </message>
    <message id="engines_desc_nn3">
        <source>Draws 16 keys at random and keeps the one players choose least.</source>
        <translation>Tira 16 chaves ao acaso e fica com a que menos jogadores costumam escolher.</translation>
    </message>
    <message id="engines_desc_ens1">
        <source>Mixes the frequency, gap and equal weights, draws 16 keys with them and keeps the least played.</source>
        <translation>Mistura os pesos de frequência, de atraso e iguais, tira 16 chaves com eles e fica com a menos jogada.</translation>
    </message>
    <message id="engines_desc_baseline">
        <source>Picks numbers at random (reference)</source>
        <translation>Escolhe números ao acaso (referência)</translation>
    </message>
</context>
</TS>
