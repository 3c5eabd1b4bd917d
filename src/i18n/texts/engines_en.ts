<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>engines</name>
    <message id="engines_name_auto">
        <source>Auto-Select</source>
        <translation>Automatic choice</translation>
    </message>
    <message id="engines_name_nn1">
        <source>Historical Frequency</source>
        <translation>Historical Frequency</translation>
    </message>
    <message id="engines_name_nn4">
        <source>Gap</source>
        <translation>Gap</translation>
    </message>
    <message id="engines_name_nn3">
        <source>Anti-Crowd</source>
        <translation>Anti-Crowd</translation>
    </message>
    <message id="engines_name_ens1">
        <source>Ensemble</source>
        <translation>Ensemble</translation>
    </message>
    <message id="engines_name_baseline">
        <source>Pure Random</source>
        <translation>Pure Random</translation>
    </message>
    <message id="engines_desc_nn1">
        <source>Gives more weight to the balls drawn most often in the last 200 draws.</source>
        <translation>Gives more weight to the balls drawn most often in the last 200 draws.</translation>
    </message>
    <message id="engines_desc_nn4">
        <source>Gives more weight to the balls that have been out for the most draws.</source>
        <translation>Gives more weight to the balls that have been out for the most draws.</translation>
    </message>
    <message id="engines_desc_nn3">
        <source>Draws 16 keys at random and keeps the one players choose least.</source>
        <translation>Draws 16 keys at random and keeps the one players choose least.</translation>
    </message>
    <message id="engines_desc_ens1">
        <source>Mixes the frequency, gap and equal weights, draws 16 keys with them and keeps the least played.</source>
        <translation>Mixes the frequency, gap and equal weights, draws 16 keys with them and keeps the least played.</translation>
    </message>
    <message id="engines_desc_baseline">
        <source>Picks numbers at random (reference)</source>
        <translation>Picks numbers at random (reference)</translation>
    </message>
</context>
</TS>
