<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>engines</name>
    <message id="engines_name_auto">
        <source>Auto-Select</source>
        <translation>Automatische Wahl</translation>
    </message>
    <message id="engines_name_nn1">
        <source>Historical Frequency</source>
        <translation>Historische Häufigkeit</translation>
    </message>
    <message id="engines_name_nn4">
        <source>Gap</source>
        <translation>Abstand</translation>
    </message>
    <message id="engines_name_nn3">
        <source>Anti-Crowd</source>
        <translation>Anti-Masse</translation>
    </message>
    <message id="engines_name_ens1">
        <source>Ensemble</source>
        <translation>Ensemble</translation>
    </message>
    <message id="engines_name_baseline">
        <source>Pure Random</source>
        <translation>Reiner Zufall</translation>
    </message>
    <message id="engines_desc_nn1">
        <source>Gives more weight to the balls drawn most often in the last 200 draws.</source>
        <translation>Gewichtet die Kugeln stärker, die in den letzten 200 Ziehungen am häufigsten gezogen wurden.</translation>
    </message>
    <message id="engines_desc_nn4">
        <source>Gives more weight to the balls that have been out for the most draws.</source>
        <translation>Gewichtet die Kugeln stärker, die seit den meisten Ziehungen nicht gezogen wurden.</translation>
    </message>
    <message id="engines_desc_nn3">
        <source>Draws 16 keys at random and keeps the one players choose least.</source>
        <translation>Zieht 16 Tipps zufällig und behält den, den Spieler am seltensten wählen.</translation>
    </message>
    <message id="engines_desc_ens1">
        <source>Mixes the frequency, gap and equal weights, draws 16 keys with them and keeps the least played.</source>
        <translation>Mischt Häufigkeits-, Abstands- und gleiche Gewichte, zieht damit 16 Tipps und behält den am wenigsten gespielten.</translation>
    </message>
    <message id="engines_desc_baseline">
        <source>Picks numbers at random (reference)</source>
        <translation>Wählt Zahlen zufällig (Referenz)</translation>
    </message>
</context>
</TS>
