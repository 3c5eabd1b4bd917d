<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>engines</name>
    <message id="engines_name_auto">
        <source>Auto-Select</source>
        <translation>Selección automática</translation>
    </message>
    <message id="engines_name_nn1">
        <source>Historical Frequency</source>
        <translation>Frecuencia histórica</translation>
    </message>
    <message id="engines_name_nn4">
        <source>Gap</source>
        <translation>Retraso</translation>
    </message>
    <message id="engines_name_nn3">
        <source>Anti-Crowd</source>
        <translation>Anti-multitud</translation>
    </message>
    <message id="engines_name_ens1">
        <source>Ensemble</source>
        <translation>Conjunto</translation>
    </message>
    <message id="engines_name_baseline">
        <source>Pure Random</source>
        <translation>Aleatorio puro</translation>
    </message>
    <message id="engines_desc_nn1">
        <source>Gives more weight to the balls drawn most often in the last 200 draws.</source>
        <translation>Da más peso a las bolas que más salieron en los últimos 200 sorteos.</translation>
    </message>
    <message id="engines_desc_nn4">
        <source>Gives more weight to the balls that have been out for the most draws.</source>
        <translation>Da más peso a las bolas que llevan más sorteos sin salir.</translation>
    </message>
    <message id="engines_desc_nn3">
        <source>Draws 16 keys at random and keeps the one players choose least.</source>
        <translation>Saca 16 apuestas al azar y se queda con la que menos eligen los jugadores.</translation>
    </message>
    <message id="engines_desc_ens1">
        <source>Mixes the frequency, gap and equal weights, draws 16 keys with them and keeps the least played.</source>
        <translation>Mezcla los pesos de frecuencia, de retraso e iguales, saca 16 apuestas con ellos y se queda con la menos jugada.</translation>
    </message>
    <message id="engines_desc_baseline">
        <source>Picks numbers at random (reference)</source>
        <translation>Elige números al azar (referencia)</translation>
    </message>
</context>
</TS>
