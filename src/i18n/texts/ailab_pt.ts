<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en">
<context>
    <name>ailab</name>
    <message id="ailab_tab_engines">
        <source>Engines</source>
        <translation>Motores</translation>
    </message>
    <message id="ailab_tab_ranking">
        <source>Ranking</source>
        <translation>Ranking</translation>
    </message>
    <message id="ailab_tab_battle">
        <source>Battle</source>
        <translation>Batalha</translation>
    </message>
    <message id="ailab_real_data_desc">
        <source>The metrics shown are based on REAL data from {count} predictions checked against the official EuroMillions results, {from} to {to}.</source>
        <translation>As métricas apresentadas baseiam-se em dados REAIS de {count} previsões verificadas contra os resultados oficiais do Euromilhões, de {from} a {to}.</translation>
    </message>
    <message id="ailab_real_data_desc_plain">
        <source>The metrics shown are based on REAL data from {count} predictions checked against the official EuroMillions results.</source>
        <translation>As métricas apresentadas baseiam-se em dados REAIS de {count} previsões verificadas contra os resultados oficiais do Euromilhões.</translation>
    </message>
    <message id="ailab_engine_count">
        <source>{count} engines</source>
        <translation>{count} motores</translation>
    </message>
    <message id="ailab_verdict_none">
        <source>No engine does better than chance: the best rate, {rate} ({name}), compares with {chance} for keys picked at random.</source>
        <translation>Nenhum motor acerta mais do que o acaso: a melhor taxa, {rate} ({name}), compara com {chance} de chaves escolhidas ao acaso.</translation>
    </message>
    <message id="ailab_verdict_some">
        <source>Above chance (p &lt; 0.05): {names}. With several engines compared, such a result may still be luck.</source>
        <translation>Acima do acaso (p &lt; 0,05): {names}. Com vários motores comparados, um resultado assim ainda pode ser sorte.</translation>
    </message>
    <message id="ailab_preferred">
        <source>Preferred Engine</source>
        <translation>Motor Preferido</translation>
    </message>
    <message id="ailab_preferred_hint">
        <source>Choose which engine generates your keys</source>
        <translation>Escolhe qual motor usar para gerar chaves</translation>
    </message>
    <message id="ailab_how_it_picks">
        <source>How it picks</source>
        <translation>Como escolhe</translation>
    </message>
    <message id="ailab_chance">
        <source>At random</source>
        <translation>Ao acaso</translation>
    </message>
    <message id="ailab_chance_note">
        <source>· chance {chance}</source>
        <translation>· acaso {chance}</translation>
    </message>
    <message id="ailab_metric_hit_rate_desc">
        <source>Share of the predicted balls (5 numbers and 2 stars per key) that were drawn, over all of the engine's predictions. Keys picked at random hit {chance} on average.</source>
        <translation>Parte das bolas previstas (5 números e 2 estrelas por chave) que saíram, em todas as previsões do motor. Chaves escolhidas ao acaso acertam em média {chance}.</translation>
    </message>
    <message id="ailab_metric_vs_random_desc">
        <source>How many more hits (or, when negative, fewer) the engine had than keys picked at random in the same draws. 0% is exactly chance.</source>
        <translation>Quantos acertos a mais (ou, se negativo, a menos) o motor teve do que chaves escolhidas ao acaso nos mesmos sorteios. 0% é exatamente o acaso.</translation>
    </message>
    <message id="ailab_metric_consistency_desc">
        <source>How similar the hit rate is from one block of 50 predictions to the next (100% = always the same). It says nothing about hitting more.</source>
        <translation>Quão igual é a taxa de acertos de um bloco de 50 previsões para o seguinte (100% = sempre igual). Não diz nada sobre acertar mais.</translation>
    </message>
    <message id="ailab_trend">
        <source>Trend:</source>
        <translation>Tendência:</translation>
    </message>
    <message id="ailab_rolling_title">
        <source>Hit rate per block of 50 draws</source>
        <translation>Taxa de acertos por bloco de 50 sorteios</translation>
    </message>
    <message id="ailab_rolling_note">
        <source>Each point is the rate of a block of 50 consecutive predictions; the dashed line is what random keys would hit in the same draws.</source>
        <translation>Cada ponto é a taxa de um bloco de 50 previsões seguidas; a linha tracejada é o que chaves ao acaso acertariam nos mesmos sorteios.</translation>
    </message>
    <message id="ailab_ranking_title">
        <source>🏆 Performance Ranking</source>
        <translation>🏆 Ranking de Desempenho</translation>
    </message>
    <message id="ailab_ranking_basis">
        <source>Hit rate over {count} predictions per engine, {from} to {to}; random keys would have {chance}.</source>
        <translation>Taxa de acertos em {count} previsões por motor, de {from} a {to}; chaves ao acaso teriam {chance}.</translation>
    </message>
    <message id="ailab_battle_title">
        <source>Battle Mode</source>
        <translation>Modo Batalha</translation>
    </message>
    <message id="ailab_battle_subtitle">
        <source>Compare the {count} engines' predictions with the real result</source>
        <translation>Compare previsões dos {count} motores vs resultado real</translation>
    </message>
    <message id="ailab_battle_subtitle_plain">
        <source>Compare the engines' predictions with the real result</source>
        <translation>Compare previsões dos motores vs resultado real</translation>
    </message>
    <message id="ailab_select_draw">
        <source>Select Draw</source>
        <translation>Selecionar Sorteio</translation>
    </message>
    <message id="ailab_load_draws">
        <source>Load Draws</source>
        <translation>Carregar Sorteios</translation>
    </message>
    <message id="ailab_battle_run">
        <source>Battle!</source>
        <translation>Batalhar!</translation>
    </message>
    <message id="ailab_battle_empty">
        <source>Select a draw to see the battle</source>
        <translation>Selecione um sorteio para ver a batalha</translation>
    </message>
    <message id="ailab_actual_result">
        <source>🎯 Real Result</source>
        <translation>🎯 Resultado Real</translation>
    </message>
    <message id="ailab_battle_note">
        <source>Each prediction used only the draws before {date}.</source>
        <translation>Cada previsão usou apenas os sorteios anteriores a {date}.</translation>
    </message>
    <message id="ailab_engines_unavailable">
        <source>Engines unavailable: the service did not answer</source>
        <translation>Motores indisponíveis: o serviço não respondeu</translation>
    </message>
    <message id="ailab_hit_rate_meaning">
        <source>Hit rate: the share of the drawn balls (5 numbers and 2 stars per draw) that the engine named, over the {count} draws from {from} to {to}. It is not a chance of winning.</source>
        <translation>Taxa de acertos: a parte das bolas sorteadas (5 números e 2 estrelas por sorteio) que o motor indicou, nos {count} sorteios de {from} a {to}. Não é a probabilidade de ganhar.</translation>
    </message>
    <message id="ailab_hit_rate_meaning_undated">
        <source>Hit rate: the share of the drawn balls (5 numbers and 2 stars per draw) that the engine named in past draws. It is not a chance of winning.</source>
        <translation>Taxa de acertos: a parte das bolas sorteadas (5 números e 2 estrelas por sorteio) que o motor indicou nos sorteios passados. Não é a probabilidade de ganhar.</translation>
    </message>
    <message id="ailab_engine_count_baseline">
        <source>{count} engines and a pure-chance baseline</source>
        <translation>{count} motores e uma referência ao acaso puro</translation>
    </message>
    <message id="ailab_battle_subtitle_baseline">
        <source>Compare the predictions of the {count} engines and the pure-chance baseline with the real result</source>
        <translation>Compare as previsões dos {count} motores e da referência ao acaso com o resultado real</translation>
    </message>
</context>
</TS>
