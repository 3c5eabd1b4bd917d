<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>engines</name>
    <message id="engines_name_auto">
        <source>Auto-Select</source>
        <translation>Scelta automatica</translation>
    </message>
    <message id="engines_name_nn1">
        <source>Historical Frequency</source>
        <translation>Frequenza storica</translation>
    </message>
    <message id="engines_name_nn4">
        <source>Gap</source>
        <translation>Ritardo</translation>
    </message>
    <message id="engines_name_nn3">
        <source>Anti-Crowd</source>
        <translation>Anti-folla</translation>
    </message>
    <message id="engines_name_ens1">
        <source>Ensemble</source>
        <translation>Insieme</translation>
    </message>
    <message id="engines_name_baseline">
        <source>Pure Random</source>
        <translation>Casuale puro</translation>
    </message>
    <message id="engines_desc_nn1">
        <source>Gives more weight to the balls drawn most often in the last 200 draws.</source>
        <translation>Dà più peso alle palline uscite più spesso nelle ultime 200 estrazioni.</translation>
    </message>
    <message id="engines_desc_nn4">
        <source>Gives more weight to the balls that have been out for the most draws.</source>
        <translation>Dà più peso alle palline che non escono da più estrazioni.</translation>
    </message>
    <message id="engines_desc_nn3">
        <source>Draws 16 keys at random and keeps the one players choose least.</source>
        <translation>Estrae 16 combinazioni a caso e tiene quella che i giocatori scelgono meno.</translation>
    </message>
    <message id="engines_desc_ens1">
        <source>Mixes the frequency, gap and equal weights, draws 16 keys with them and keeps the least played.</source>
        <translation>Mescola i pesi di frequenza, di ritardo e uguali, estrae 16 combinazioni e tiene la meno giocata.</translation>
    </message>
    <message id="engines_desc_baseline">
        <source>Picks numbers at random (reference)</source>
        <translation>Sceglie numeri a caso (riferimento)</translation>
    </message>
</context>
</TS>
