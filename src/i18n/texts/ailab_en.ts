<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>ailab</name>
    <message id="ailab_tab_engines">
        <source>Engines</source>
        <translation>Engines</translation>
    </message>
    <message id="ailab_tab_ranking">
        <source>Ranking</source>
        <translation>Ranking</translation>
    </message>
    <message id="ailab_tab_battle">
        <source>Battle</source>
        <translation>Battle</translation>
    </message>
    <message id="ailab_real_data_desc">
        <source>The metrics shown are based on REAL data from {count} predictions checked against the official EuroMillions results, {from} to {to}.</source>
        <translation>The metrics shown are based on REAL data from {count} predictions checked against the official EuroMillions results, {from} to {to}.</translation>
    </message>
    <message id="ailab_real_data_desc_plain">
        <source>The metrics shown are based on REAL data from {count} predictions checked against the official EuroMillions results.</source>
        <translation>The metrics shown are based on REAL data from {count} predictions checked against the official EuroMillions results.</translation>
    </message>
    <message id="ailab_engine_count">
        <source>{count} engines</source>
        <translation>{count} engines</translation>
    </message>
    <message id="ailab_verdict_none">
        <source>No engine does better than chance: the best rate, {rate} ({name}), compares with {chance} for keys picked at random.</source>
        <translation>No engine does better than chance: the best rate, {rate} ({name}), compares with {chance} for keys picked at random.</translation>
    </message>
    <message id="ailab_verdict_some">
        <source>Above chance (p &lt; 0.05): {names}. With several engines compared, such a result may still be luck.</source>
        <translation>Above chance (p &lt; 0.05): {names}. With several engines compared, such a result may still be luck.</translation>
    </message>
    <message id="ailab_preferred">
        <source>Preferred Engine</source>
        <translation>Preferred Engine</translation>
    </message>
    <message id="ailab_preferred_hint">
        <source>Choose which engine generates your keys</source>
        <translation>Choose which engine generates your keys</translation>
    </message>
    <message id="ailab_how_it_picks">
        <source>How it picks</source>
        <translation>How it picks</translation>
    </message>
    <message id="ailab_chance">
        <source>At random</source>
        <translation>At random</translation>
    </message>
    <message id="ailab_chance_note">
        <source>· chance {chance}</source>
        <translation>· chance {chance}</translation>
    </message>
    <message id="ailab_metric_hit_rate_desc">
        <source>Share of the predicted balls (5 numbers and 2 stars per key) that were drawn, over all of the engine's predictions. Keys picked at random hit {chance} on average.</source>
        <translation>Share of the predicted balls (5 numbers and 2 stars per key) that were drawn, over all of the engine's predictions. Keys picked at random hit {chance} on average.</translation>
    </message>
    <message id="ailab_metric_vs_random_desc">
        <source>How many more hits (or, when negative, fewer) the engine had than keys picked at random in the same draws. 0% is exactly chance.</source>
        <translation>How many more hits (or, when negative, fewer) the engine had than keys picked at random in the same draws. 0% is exactly chance.</translation>
    </message>
    <message id="ailab_metric_consistency_desc">
        <source>How similar the hit rate is from one block of 50 predictions to the next (100% = always the same). It says nothing about hitting more.</source>
        <translation>How similar the hit rate is from one block of 50 predictions to the next (100% = always the same). It says nothing about hitting more.</translation>
    </message>
    <message id="ailab_trend">
        <source>Trend:</source>
        <translation>Trend:</translation>
    </message>
    <message id="ailab_rolling_title">
        <source>Hit rate per block of 50 draws</source>
        <translation>Hit rate per block of 50 draws</translation>
    </message>
    <message id="ailab_rolling_note">
        <source>Each point is the rate of a block of 50 consecutive predictions; the dashed line is what random keys would hit in the same draws.</source>
        <translation>Each point is the rate of a block of 50 consecutive predictions; the dashed line is what random keys would hit in the same draws.</translation>
    </message>
    <message id="ailab_ranking_title">
        <source>🏆 Performance Ranking</source>
        <translation>🏆 Performance Ranking</translation>
    </message>
    <message id="ailab_ranking_basis">
        <source>Hit rate over {count} predictions per engine, {from} to {to}; random keys would have {chance}.</source>
        <translation>Hit rate over {count} predictions per engine, {from} to {to}; random keys would have {chance}.</translation>
    </message>
    <message id="ailab_battle_title">
        <source>Battle Mode</source>
        <translation>Battle Mode</translation>
    </message>
    <message id="ailab_battle_subtitle">
        <source>Compare the {count} engines' predictions with the real result</source>
        <translation>Compare the {count} engines' predictions with the real result</translation>
    </message>
    <message id="ailab_battle_subtitle_plain">
        <source>Compare the engines' predictions with the real result</source>
        <translation>Compare the engines' predictions with the real result</translation>
    </message>
    <message id="ailab_select_draw">
        <source>Select Draw</source>
        <translation>Select Draw</translation>
    </message>
    <message id="ailab_load_draws">
        <source>Load Draws</source>
        <translation>Load Draws</translation>
    </message>
    <message id="ailab_battle_run">
        <source>Battle!</source>
        <translation>Battle!</translation>
    </message>
    <message id="ailab_battle_empty">
        <source>Select a draw to see the battle</source>
        <translation>Select a draw to see the battle</translation>
    </message>
    <message id="ailab_actual_result">
        <source>🎯 Real Result</source>
        <translation>🎯 Real Result</translation>
    </message>
    <message id="ailab_battle_note">
        <source>Each prediction used only the draws before {date}.</source>
        <translation>Each prediction used only the draws before {date}.</translation>
    </message>
    <message id="ailab_engines_unavailable">
        <source>Engines unavailable: the service did not answer</source>
        <translation>Engines unavailable: the service did not answer</translation>
    </message>
    <message id="ailab_hit_rate_meaning">
        <source>Hit rate: the share of the drawn balls (5 numbers and 2 stars per draw) that the engine named, over the {count} draws from {from} to {to}. It is not a chance of winning.</source>
        <translation>Hit rate: the share of the drawn balls (5 numbers and 2 stars per draw) that the engine named, over the {count} draws from {from} to {to}. It is not a chance of winning.</translation>
    </message>
    <message id="ailab_hit_rate_meaning_undated">
        <source>Hit rate: the share of the drawn balls (5 numbers and 2 stars per draw) that the engine named in past draws. It is not a chance of winning.</source>
        <translation>Hit rate: the share of the drawn balls (5 numbers and 2 stars per draw) that the engine named in past draws. It is not a chance of winning.</translation>
    </message>
    <message id="ailab_engine_count_baseline">
        <source>{count} engines and a pure-chance baseline</source>
        <translation>{count} engines and a pure-chance baseline</translation>
    </message>
    <message id="ailab_battle_subtitle_baseline">
        <source>Compare the predictions of the {count} engines and the pure-chance baseline with the real result</source>
        <translation>Compare the predictions of the {count} engines and the pure-chance baseline with the real result</translation>
    </message>
</context>
</TS>
