<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>ailab</name>
    <message id="ailab_tab_engines">
        <source>Engines</source>
        <translation>Moteurs</translation>
    </message>
    <message id="ailab_tab_ranking">
        <source>Ranking</source>
        <translation>Classement</translation>
    </message>
    <message id="ailab_tab_battle">
        <source>Battle</source>
        <translation>Bataille</translation>
    </message>
    <message id="ailab_real_data_desc">
        <source>The metrics shown are based on REAL data from {count} predictions checked against the official EuroMillions results, {from} to {to}.</source>
        <translation>Les mesures présentées reposent sur les données RÉELLES de {count} prédictions vérifiées avec les résultats officiels de l'EuroMillions, du {from} au {to}.</translation>
    </message>
    <message id="ailab_real_data_desc_plain">
        <source>The metrics shown are based on REAL data from {count} predictions checked against the official EuroMillions results.</source>
        <translation>Les mesures présentées reposent sur les données RÉELLES de {count} prédictions vérifiées avec les résultats officiels de l'EuroMillions.</translation>
    </message>
    <message id="ailab_engine_count">
        <source>{count} engines</source>
        <translation>{count} moteurs</translation>
    </message>
    <message id="ailab_verdict_none">
        <source>No engine does better than chance: the best rate, {rate} ({name}), compares with {chance} for keys picked at random.</source>
        <translation>Aucun moteur ne fait mieux que le hasard : le meilleur taux, {rate} ({name}), se compare aux {chance} de grilles choisies au hasard.</translation>
    </message>
    <message id="ailab_verdict_some">
        <source>Above chance (p &lt; 0.05): {names}. With several engines compared, such a result may still be luck.</source>
        <translation>Au-dessus du hasard (p &lt; 0,05) : {names}. Avec plusieurs moteurs comparés, un tel résultat peut encore être de la chance.</translation>
    </message>
    <message id="ailab_preferred">
        <source>Preferred Engine</source>
        <translation>Moteur préféré</translation>
    </message>
    <message id="ailab_preferred_hint">
        <source>Choose which engine generates your keys</source>
        <translation>Choisissez le moteur qui génère vos grilles</translation>
    </message>
    <message id="ailab_how_it_picks">
        <source>How it picks</source>
        <translation>Comment il choisit</translation>
    </message>
    <message id="ailab_chance">
        <source>At random</source>
        <translation>Au hasard</translation>
    </message>
    <message id="ailab_chance_note">
        <source>· chance {chance}</source>
        <translation>· hasard {chance}</translation>
    </message>
    <message id="ailab_metric_hit_rate_desc">
        <source>Share of the predicted balls (5 numbers and 2 stars per key) that were drawn, over all of the engine's predictions. Keys picked at random hit {chance} on average.</source>
        <translation>Part des boules prédites (5 numéros et 2 étoiles par grille) qui sont sorties, sur toutes les prédictions du moteur. Des grilles au hasard en touchent {chance} en moyenne.</translation>
    </message>
    <message id="ailab_metric_vs_random_desc">
        <source>How many more hits (or, when negative, fewer) the engine had than keys picked at random in the same draws. 0% is exactly chance.</source>
        <translation>Combien de bonnes boules en plus (ou, si négatif, en moins) le moteur a eues par rapport à des grilles au hasard sur les mêmes tirages. 0 % correspond exactement au hasard.</translation>
    </message>
    <message id="ailab_metric_consistency_desc">
        <source>How similar the hit rate is from one block of 50 predictions to the next (100% = always the same). It says nothing about hitting more.</source>
        <translation>À quel point le taux de réussite reste semblable d'un bloc de 50 prédictions au suivant (100 % = toujours pareil). Ne dit rien sur le fait de toucher plus.</translation>
    </message>
    <message id="ailab_trend">
        <source>Trend:</source>
        <translation>Tendance :</translation>
    </message>
    <message id="ailab_rolling_title">
        <source>Hit rate per block of 50 draws</source>
        <translation>Taux de réussite par bloc de 50 tirages</translation>
    </message>
    <message id="ailab_rolling_note">
        <source>Each point is the rate of a block of 50 consecutive predictions; the dashed line is what random keys would hit in the same draws.</source>
        <translation>Chaque point est le taux d'un bloc de 50 prédictions consécutives ; la ligne pointillée est ce que des grilles au hasard toucheraient sur les mêmes tirages.</translation>
    </message>
    <message id="ailab_ranking_title">
        <source>🏆 Performance Ranking</source>
        <translation>🏆 Classement des performances</translation>
    </message>
    <message id="ailab_ranking_basis">
        <source>Hit rate over {count} predictions per engine, {from} to {to}; random keys would have {chance}.</source>
        <translation>Taux de réussite sur {count} prédictions par moteur, du {from} au {to} ; des grilles au hasard auraient {chance}.</translation>
    </message>
    <message id="ailab_battle_title">
        <source>Battle Mode</source>
        <translation>Mode bataille</translation>
    </message>
    <message id="ailab_battle_subtitle">
        <source>Compare the {count} engines' predictions with the real result</source>
        <translation>Comparez les prédictions des {count} moteurs au résultat réel</translation>
    </message>
    <message id="ailab_battle_subtitle_plain">
        <source>Compare the engines' predictions with the real result</source>
        <translation>Comparez les prédictions des moteurs au résultat réel</translation>
    </message>
    <message id="ailab_select_draw">
        <source>Select Draw</source>
        <translation>Choisir un tirage</translation>
    </message>
    <message id="ailab_load_draws">
        <source>Load Draws</source>
        <translation>Charger les tirages</translation>
    </message>
    <message id="ailab_battle_run">
        <source>Battle!</source>
        <translation>Combattre !</translation>
    </message>
    <message id="ailab_battle_empty">
        <source>Select a draw to see the battle</source>
        <translation>Choisissez un tirage pour voir la bataille</translation>
    </message>
    <message id="ailab_actual_result">
        <source>🎯 Real Result</source>
        <translation>🎯 Résultat réel</translation>
    </message>
    <message id="ailab_battle_note">
        <source>Each prediction used only the draws before {date}.</source>
        <translation>Chaque prédiction n'a utilisé que les tirages antérieurs au {date}.</translation>
    </message>
    <message id="ailab_engines_unavailable">
        <source>Engines unavailable: the service did not answer</source>
        <translation>Moteurs indisponibles : le service n'a pas répondu</translation>
    </message>
    <message id="ailab_hit_rate_meaning">
        <source>Hit rate: the share of the drawn balls (5 numbers and 2 stars per draw) that the engine named, over the {count} draws from {from} to {to}. It is not a chance of winning.</source>
        <translation>Taux de réussite : la part des boules tirées (5 numéros et 2 étoiles par tirage) que le moteur a désignées, sur les {count} tirages du {from} au {to}. Ce n'est pas une probabilité de gagner.</translation>
    </message>
    <message id="ailab_hit_rate_meaning_undated">
        <source>Hit rate: the share of the drawn balls (5 numbers and 2 stars per draw) that the engine named in past draws. It is not a chance of winning.</source>
        <translation>Taux de réussite : la part des boules tirées (5 numéros et 2 étoiles par tirage) que le moteur a désignées lors des tirages passés. Ce n'est pas une probabilité de gagner.</translation>
    </message>
    <message id="ailab_engine_count_baseline">
        <source>{count} engines and a pure-chance baseline</source>
        <translation>{count} moteurs et une référence au pur hasard</translation>
    </message>
    <message id="ailab_battle_subtitle_baseline">
        <source>Compare the predictions of the {count} engines and the pure-chance baseline with the real result</source>
        <translation>Comparez les prédictions des {count} moteurs et de la référence au hasard avec le résultat réel</translation>
    </message>
</context>
</TS>
