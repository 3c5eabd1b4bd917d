<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>ailab</name>
    <message id="ailab_tab_engines">
        <source>Engines</source>
        <translation>Motores</translation>
    </message>
    <message id="ailab_tab_ranking">
        <source>Ranking</source>
        <translation>Clasificación</translation>
    </message>
    <message id="ailab_tab_battle">
        <source>Battle</source>
        <translation>Batalla</translation>
    </message>
    <message id="ailab_real_data_desc">
        <source>The metrics shown are based on REAL data from {count} predictions checked against the official EuroMillions results, {from} to {to}.</source>
        <translation>Las métricas mostradas se basan en datos REALES de {count} predicciones comprobadas con los resultados oficiales del EuroMillones, del {from} al {to}.</translation>
    </message>
    <message id="ailab_real_data_desc_plain">
        <source>The metrics shown are based on REAL data from {count} predictions checked against the official EuroMillions results.</source>
        <translation>Las métricas mostradas se basan en datos REALES de {count} predicciones comprobadas con los resultados oficiales del EuroMillones.</translation>
    </message>
    <message id="ailab_engine_count">
        <source>{count} engines</source>
        <translation>{count} motores</translation>
    </message>
    <message id="ailab_verdict_none">
        <source>No engine does better than chance: the best rate, {rate} ({name}), compares with {chance} for keys picked at random.</source>
        <translation>Ningún motor acierta más que el azar: la mejor tasa, {rate} ({name}), se compara con el {chance} de apuestas elegidas al azar.</translation>
    </message>
    <message id="ailab_verdict_some">
        <source>Above chance (p &lt; 0.05): {names}. With several engines compared, such a result may still be luck.</source>
        <translation>Por encima del azar (p &lt; 0,05): {names}. Al comparar varios motores, un resultado así aún puede ser suerte.</translation>
    </message>
    <message id="ailab_preferred">
        <source>Preferred Engine</source>
        <translation>Motor preferido</translation>
    </message>
    <message id="ailab_preferred_hint">
        <source>Choose which engine generates your keys</source>
        <translation>Elige qué motor genera tus apuestas</translation>
    </message>
    <message id="ailab_how_it_picks">
        <source>How it picks</source>
        <translation>Cómo elige</translation>
    </message>
    <message id="ailab_chance">
        <source>At random</source>
        <translation>Al azar</translation>
    </message>
    <message id="ailab_chance_note">
        <source>· chance {chance}</source>
        <translation>· azar {chance}</translation>
    </message>
    <message id="ailab_metric_hit_rate_desc">
        <source>Share of the predicted balls (5 numbers and 2 stars per key) that were drawn, over all of the engine's predictions. Keys picked at random hit {chance} on average.</source>
        <translation>Parte de las bolas previstas (5 números y 2 estrellas por apuesta) que salieron, en todas las predicciones del motor. Apuestas al azar aciertan de media el {chance}.</translation>
    </message>
    <message id="ailab_metric_vs_random_desc">
        <source>How many more hits (or, when negative, fewer) the engine had than keys picked at random in the same draws. 0% is exactly chance.</source>
        <translation>Cuántos aciertos más (o, si es negativo, menos) tuvo el motor que apuestas al azar en los mismos sorteos. 0% es exactamente el azar.</translation>
    </message>
    <message id="ailab_metric_consistency_desc">
        <source>How similar the hit rate is from one block of 50 predictions to the next (100% = always the same). It says nothing about hitting more.</source>
        <translation>Cuánto se parece la tasa de aciertos de un bloque de 50 predicciones al siguiente (100% = siempre igual). No dice nada sobre acertar más.</translation>
    </message>
    <message id="ailab_trend">
        <source>Trend:</source>
        <translation>Tendencia:</translation>
    </message>
    <message id="ailab_rolling_title">
        <source>Hit rate per block of 50 draws</source>
        <translation>Tasa de aciertos por bloque de 50 sorteos</translation>
    </message>
    <message id="ailab_rolling_note">
        <source>Each point is the rate of a block of 50 consecutive predictions; the dashed line is what random keys would hit in the same draws.</source>
        <translation>Cada punto es la tasa de un bloque de 50 predicciones seguidas; la línea discontinua es lo que apuestas al azar acertarían en los mismos sorteos.</translation>
    </message>
    <message id="ailab_ranking_title">
        <source>🏆 Performance Ranking</source>
        <translation>🏆 Clasificación de rendimiento</translation>
    </message>
    <message id="ailab_ranking_basis">
        <source>Hit rate over {count} predictions per engine, {from} to {to}; random keys would have {chance}.</source>
        <translation>Tasa de aciertos en {count} predicciones por motor, del {from} al {to}; apuestas al azar tendrían el {chance}.</translation>
    </message>
    <message id="ailab_battle_title">
        <source>Battle Mode</source>
        <translation>Modo batalla</translation>
    </message>
    <message id="ailab_battle_subtitle">
        <source>Compare the {count} engines' predictions with the real result</source>
        <translation>Compara las predicciones de los {count} motores con el resultado real</translation>
    </message>
    <message id="ailab_battle_subtitle_plain">
        <source>Compare the engines' predictions with the real result</source>
        <translation>Compara las predicciones de los motores con el resultado real</translation>
    </message>
    <message id="ailab_select_draw">
        <source>Select Draw</source>
        <translation>Seleccionar sorteo</translation>
    </message>
    <message id="ailab_load_draws">
        <source>Load Draws</source>
        <translation>Cargar sorteos</translation>
    </message>
    <message id="ailab_battle_run">
        <source>Battle!</source>
        <translation>¡Batallar!</translation>
    </message>
    <message id="ailab_battle_empty">
        <source>Select a draw to see the battle</source>
        <translation>Seleccione un sorteo para ver la batalla</translation>
    </message>
    <message id="ailab_actual_result">
        <source>🎯 Real Result</source>
        <translation>🎯 Resultado real</translation>
    </message>
    <message id="ailab_battle_note">
        <source>Each prediction used only the draws before {date}.</source>
        <translation>Cada predicción usó solo los sorteos anteriores al {date}.</translation>
    </message>
    <message id="ailab_engines_unavailable">
        <source>Engines unavailable: the service did not answer</source>
        <translation>Motores no disponibles: el servicio no respondió</translation>
    </message>
    <message id="ailab_hit_rate_meaning">
        <source>Hit rate: the share of the drawn balls (5 numbers and 2 stars per draw) that the engine named, over the {count} draws from {from} to {to}. It is not a chance of winning.</source>
        <translation>Tasa de aciertos: la parte de las bolas extraídas (5 números y 2 estrellas por sorteo) que el motor indicó, en los {count} sorteos del {from} al {to}. No es una probabilidad de ganar.</translation>
    </message>
    <message id="ailab_hit_rate_meaning_undated">
        <source>Hit rate: the share of the drawn balls (5 numbers and 2 stars per draw) that the engine named in past draws. It is not a chance of winning.</source>
        <translation>Tasa de aciertos: la parte de las bolas extraídas (5 números y 2 estrellas por sorteo) que el motor indicó en los sorteos pasados. No es una probabilidad de ganar.</translation>
    </message>
    <message id="ailab_engine_count_baseline">
        <source>{count} engines and a pure-chance baseline</source>
        <translation>{count} motores y una referencia de puro azar</translation>
    </message>
    <message id="ailab_battle_subtitle_baseline">
        <source>Compare the predictions of the {count} engines and the pure-chance baseline with the real result</source>
        <translation>Compara las predicciones de los {count} motores y de la referencia al azar con el resultado real</translation>
    </message>
</context>
</TS>
