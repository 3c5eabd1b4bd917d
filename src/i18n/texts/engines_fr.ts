<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>engines</name>
    <message id="engines_name_auto">
        <source>Auto-Select</source>
        <translation>Choix automatique</translation>
    </message>
    <message id="engines_name_nn1">
        <source>Historical Frequency</source>
        <translation>Fréquence historique</translation>
    </message>
    <message id="engines_name_nn4">
        <source>Gap</source>
        <translation>Retard</translation>
    </message>
    <message id="engines_name_nn3">
        <source>Anti-Crowd</source>
        <translation>Anti-foule</translation>
    </message>
    <message id="engines_name_ens1">
        <source>Ensemble</source>
        <translation>Ensemble</translation>
    </message>
    <message id="engines_name_baseline">
        <source>Pure Random</source>
        <translation>Aléatoire pur</translation>
    </message>
    <message id="engines_desc_nn1">
        <source>Gives more weight to the balls drawn most often in the last 200 draws.</source>
        <translation>Donne plus de poids aux boules les plus sorties lors des 200 derniers tirages.</translation>
    </message>
    <message id="engines_desc_nn4">
        <source>Gives more weight to the balls that have been out for the most draws.</source>
        <translation>Donne plus de poids aux boules absentes depuis le plus de tirages.</translation>
    </message>
    <message id="engines_desc_nn3">
        <source>Draws 16 keys at random and keeps the one players choose least.</source>
        <translation>Tire 16 grilles au hasard et garde celle que les joueurs choisissent le moins.</translation>
    </message>
    <message id="engines_desc_ens1">
        <source>Mixes the frequency, gap and equal weights, draws 16 keys with them and keeps the least played.</source>
        <translation>Mélange les poids de fréquence, de retard et égaux, tire 16 grilles avec eux et garde la moins jouée.</translation>
    </message>
    <message id="engines_desc_baseline">
        <source>Picks numbers at random (reference)</source>
        <translation>Choisit des numéros au hasard (référence)</translation>
    </message>
</context>
</TS>
