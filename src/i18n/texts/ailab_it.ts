<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>ailab</name>
    <message id="ailab_tab_engines">
        <source>Engines</source>
        <translation>Motori</translation>
    </message>
    <message id="ailab_tab_ranking">
        <source>Ranking</source>
        <translation>Classifica</translation>
    </message>
    <message id="ailab_tab_battle">
        <source>Battle</source>
        <translation>Sfida</translation>
    </message>
    <message id="ailab_real_data_desc">
        <source>The metrics shown are based on REAL data from {count} predictions checked against the official EuroMillions results, {from} to {to}.</source>
        <translation>Le metriche mostrate si basano su dati REALI di {count} previsioni verificate con i risultati ufficiali dell'EuroMillions, dal {from} al {to}.</translation>
    </message>
    <message id="ailab_real_data_desc_plain">
        <source>The metrics shown are based on REAL data from {count} predictions checked against the official EuroMillions results.</source>
        <translation>Le metriche mostrate si basano su dati REALI di {count} previsioni verificate con i risultati ufficiali dell'EuroMillions.</translation>
    </message>
    <message id="ailab_engine_count">
        <source>{count} engines</source>
        <translation>{count} motori</translation>
    </message>
    <message id="ailab_verdict_none">
        <source>No engine does better than chance: the best rate, {rate} ({name}), compares with {chance} for keys picked at random.</source>
        <translation>Nessun motore fa meglio del caso: il tasso migliore, {rate} ({name}), si confronta con il {chance} di combinazioni scelte a caso.</translation>
    </message>
    <message id="ailab_verdict_some">
        <source>Above chance (p &lt; 0.05): {names}. With several engines compared, such a result may still be luck.</source>
        <translation>Sopra il caso (p &lt; 0,05): {names}. Confrontando più motori, un risultato così può ancora essere fortuna.</translation>
    </message>
    <message id="ailab_preferred">
        <source>Preferred Engine</source>
        <translation>Motore preferito</translation>
    </message>
    <message id="ailab_preferred_hint">
        <source>Choose which engine generates your keys</source>
        <translation>Scegli quale motore genera le tue combinazioni</translation>
    </message>
    <message id="ailab_how_it_picks">
        <source>How it picks</source>
        <translation>Come sceglie</translation>
    </message>
    <message id="ailab_chance">
        <source>At random</source>
        <translation>A caso</translation>
    </message>
    <message id="ailab_chance_note">
        <source>· chance {chance}</source>
        <translation>· caso {chance}</translation>
    </message>
    <message id="ailab_metric_hit_rate_desc">
        <source>Share of the predicted balls (5 numbers and 2 stars per key) that were drawn, over all of the engine's predictions. Keys picked at random hit {chance} on average.</source>
        <translation>Quota delle palline previste (5 numeri e 2 stelle per combinazione) uscite, su tutte le previsioni del motore. Combinazioni a caso ne indovinano in media il {chance}.</translation>
    </message>
    <message id="ailab_metric_vs_random_desc">
        <source>How many more hits (or, when negative, fewer) the engine had than keys picked at random in the same draws. 0% is exactly chance.</source>
        <translation>Quanti risultati in più (o, se negativo, in meno) il motore ha avuto rispetto a combinazioni a caso nelle stesse estrazioni. 0% è esattamente il caso.</translation>
    </message>
    <message id="ailab_metric_consistency_desc">
        <source>How similar the hit rate is from one block of 50 predictions to the next (100% = always the same). It says nothing about hitting more.</source>
        <translation>Quanto è simile il tasso di successo da un blocco di 50 previsioni al successivo (100% = sempre uguale). Non dice nulla sull'indovinare di più.</translation>
    </message>
    <message id="ailab_trend">
        <source>Trend:</source>
        <translation>Tendenza:</translation>
    </message>
    <message id="ailab_rolling_title">
        <source>Hit rate per block of 50 draws</source>
        <translation>Tasso di successo per blocco di 50 estrazioni</translation>
    </message>
    <message id="ailab_rolling_note">
        <source>Each point is the rate of a block of 50 consecutive predictions; the dashed line is what random keys would hit in the same draws.</source>
        <translation>Ogni punto è il tasso di un blocco di 50 previsioni consecutive; la linea tratteggiata è ciò che combinazioni a caso indovinerebbero nelle stesse estrazioni.</translation>
    </message>
    <message id="ailab_ranking_title">
        <source>🏆 Performance Ranking</source>
        <translation>🏆 Classifica delle prestazioni</translation>
    </message>
    <message id="ailab_ranking_basis">
        <source>Hit rate over {count} predictions per engine, {from} to {to}; random keys would have {chance}.</source>
        <translation>Tasso di successo su {count} previsioni per motore, dal {from} al {to}; combinazioni a caso avrebbero il {chance}.</translation>
    </message>
    <message id="ailab_battle_title">
        <source>Battle Mode</source>
        <translation>Modalità sfida</translation>
    </message>
    <message id="ailab_battle_subtitle">
        <source>Compare the {count} engines' predictions with the real result</source>
        <translation>Confronta le previsioni dei {count} motori con il risultato reale</translation>
    </message>
    <message id="ailab_battle_subtitle_plain">
        <source>Compare the engines' predictions with the real result</source>
        <translation>Confronta le previsioni dei motori con il risultato reale</translation>
    </message>
    <message id="ailab_select_draw">
        <source>Select Draw</source>
        <translation>Seleziona estrazione</translation>
    </message>
    <message id="ailab_load_draws">
        <source>Load Draws</source>
        <translation>Carica estrazioni</translation>
    </message>
    <message id="ailab_battle_run">
        <source>Battle!</source>
        <translation>Sfida!</translation>
    </message>
    <message id="ailab_battle_empty">
        <source>Select a draw to see the battle</source>
        <translation>Seleziona un'estrazione per vedere la sfida</translation>
    </message>
    <message id="ailab_actual_result">
        <source>🎯 Real Result</source>
        <translation>🎯 Risultato reale</translation>
    </message>
    <message id="ailab_battle_note">
        <source>Each prediction used only the draws before {date}.</source>
        <translation>Ogni previsione ha usato solo le estrazioni precedenti al {date}.</translation>
    </message>
    <message id="ailab_engines_unavailable">
        <source>Engines unavailable: the service did not answer</source>
        <translation>Motori non disponibili: il servizio non ha risposto</translation>
    </message>
    <message id="ailab_hit_rate_meaning">
        <source>Hit rate: the share of the drawn balls (5 numbers and 2 stars per draw) that the engine named, over the {count} draws from {from} to {to}. It is not a chance of winning.</source>
        <translation>Tasso di successo: la quota delle palline estratte (5 numeri e 2 stelle per estrazione) che il motore ha indicato, nelle {count} estrazioni dal {from} al {to}. Non è una probabilità di vincita.</translation>
    </message>
    <message id="ailab_hit_rate_meaning_undated">
        <source>Hit rate: the share of the drawn balls (5 numbers and 2 stars per draw) that the engine named in past draws. It is not a chance of winning.</source>
        <translation>Tasso di successo: la quota delle palline estratte (5 numeri e 2 stelle per estrazione) che il motore ha indicato nelle estrazioni passate. Non è una probabilità di vincita.</translation>
    </message>
    <message id="ailab_engine_count_baseline">
        <source>{count} engines and a pure-chance baseline</source>
        <translation>{count} motori e un riferimento al puro caso</translation>
    </message>
    <message id="ailab_battle_subtitle_baseline">
        <source>Compare the predictions of the {count} engines and the pure-chance baseline with the real result</source>
        <translation>Confronta le previsioni dei {count} motori e del riferimento casuale con il risultato reale</translation>
    </message>
</context>
</TS>
