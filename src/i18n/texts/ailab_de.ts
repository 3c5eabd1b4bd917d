<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>ailab</name>
    <message id="ailab_tab_engines">
        <source>Engines</source>
        <translation>Motoren</translation>
    </message>
    <message id="ailab_tab_ranking">
        <source>Ranking</source>
        <translation>Rangliste</translation>
    </message>
    <message id="ailab_tab_battle">
        <source>Battle</source>
        <translation>Duell</translation>
    </message>
    <message id="ailab_real_data_desc">
        <source>The metrics shown are based on REAL data from {count} predictions checked against the official EuroMillions results, {from} to {to}.</source>
        <translation>Die gezeigten Kennzahlen beruhen auf ECHTEN Daten von {count} Vorhersagen, geprüft gegen die offiziellen EuroMillions-Ergebnisse vom {from} bis {to}.</translation>
    </message>
    <message id="ailab_real_data_desc_plain">
        <source>The metrics shown are based on REAL data from {count} predictions checked against the official EuroMillions results.</source>
        <translation>Die gezeigten Kennzahlen beruhen auf ECHTEN Daten von {count} Vorhersagen, geprüft gegen die offiziellen EuroMillions-Ergebnisse.</translation>
    </message>
    <message id="ailab_engine_count">
        <source>{count} engines</source>
        <translation>{count} Motoren</translation>
    </message>
    <message id="ailab_verdict_none">
        <source>No engine does better than chance: the best rate, {rate} ({name}), compares with {chance} for keys picked at random.</source>
        <translation>Kein Motor trifft besser als der Zufall: Die beste Quote, {rate} ({name}), steht {chance} bei zufällig gewählten Tipps gegenüber.</translation>
    </message>
    <message id="ailab_verdict_some">
        <source>Above chance (p &lt; 0.05): {names}. With several engines compared, such a result may still be luck.</source>
        <translation>Über dem Zufall (p &lt; 0,05): {names}. Bei mehreren verglichenen Motoren kann so ein Ergebnis noch Glück sein.</translation>
    </message>
    <message id="ailab_preferred">
        <source>Preferred Engine</source>
        <translation>Bevorzugter Motor</translation>
    </message>
    <message id="ailab_preferred_hint">
        <source>Choose which engine generates your keys</source>
        <translation>Wähle, welcher Motor deine Tipps erzeugt</translation>
    </message>
    <message id="ailab_how_it_picks">
        <source>How it picks</source>
        <translation>Wie er wählt</translation>
    </message>
    <message id="ailab_chance">
        <source>At random</source>
        <translation>Zufällig</translation>
    </message>
    <message id="ailab_chance_note">
        <source>· chance {chance}</source>
        <translation>· Zufall {chance}</translation>
    </message>
    <message id="ailab_metric_hit_rate_desc">
        <source>Share of the predicted balls (5 numbers and 2 stars per key) that were drawn, over all of the engine's predictions. Keys picked at random hit {chance} on average.</source>
        <translation>Anteil der vorhergesagten Kugeln (5 Zahlen und 2 Sterne je Tipp), die gezogen wurden, über alle Vorhersagen des Motors. Zufällige Tipps treffen im Mittel {chance}.</translation>
    </message>
    <message id="ailab_metric_vs_random_desc">
        <source>How many more hits (or, when negative, fewer) the engine had than keys picked at random in the same draws. 0% is exactly chance.</source>
        <translation>Wie viele Treffer mehr (oder, wenn negativ, weniger) der Motor hatte als zufällige Tipps in denselben Ziehungen. 0 % ist genau der Zufall.</translation>
    </message>
    <message id="ailab_metric_consistency_desc">
        <source>How similar the hit rate is from one block of 50 predictions to the next (100% = always the same). It says nothing about hitting more.</source>
        <translation>Wie ähnlich die Trefferquote von einem Block aus 50 Vorhersagen zum nächsten ist (100 % = immer gleich). Sagt nichts über mehr Treffer aus.</translation>
    </message>
    <message id="ailab_trend">
        <source>Trend:</source>
        <translation>Tendenz:</translation>
    </message>
    <message id="ailab_rolling_title">
        <source>Hit rate per block of 50 draws</source>
        <translation>Trefferquote je Block aus 50 Ziehungen</translation>
    </message>
    <message id="ailab_rolling_note">
        <source>Each point is the rate of a block of 50 consecutive predictions; the dashed line is what random keys would hit in the same draws.</source>
        <translation>Jeder Punkt ist die Quote eines Blocks aus 50 aufeinanderfolgenden Vorhersagen; die gestrichelte Linie zeigt, was zufällige Tipps in denselben Ziehungen träfen.</translation>
    </message>
    <message id="ailab_ranking_title">
        <source>🏆 Performance Ranking</source>
        <translation>🏆 Leistungsrangliste</translation>
    </message>
    <message id="ailab_ranking_basis">
        <source>Hit rate over {count} predictions per engine, {from} to {to}; random keys would have {chance}.</source>
        <translation>Trefferquote über {count} Vorhersagen je Motor, {from} bis {to}; zufällige Tipps hätten {chance}.</translation>
    </message>
    <message id="ailab_battle_title">
        <source>Battle Mode</source>
        <translation>Duellmodus</translation>
    </message>
    <message id="ailab_battle_subtitle">
        <source>Compare the {count} engines' predictions with the real result</source>
        <translation>Vergleiche die Vorhersagen der {count} Motoren mit dem echten Ergebnis</translation>
    </message>
    <message id="ailab_battle_subtitle_plain">
        <source>Compare the engines' predictions with the real result</source>
        <translation>Vergleiche die Vorhersagen der Motoren mit dem echten Ergebnis</translation>
    </message>
    <message id="ailab_select_draw">
        <source>Select Draw</source>
        <translation>Ziehung wählen</translation>
    </message>
    <message id="ailab_load_draws">
        <source>Load Draws</source>
        <translation>Ziehungen laden</translation>
    </message>
    <message id="ailab_battle_run">
        <source>Battle!</source>
        <translation>Los!</translation>
    </message>
    <message id="ailab_battle_empty">
        <source>Select a draw to see the battle</source>
        <translation>Wähle eine Ziehung, um das Duell zu sehen</translation>
    </message>
    <message id="ailab_actual_result">
        <source>🎯 Real Result</source>
        <translation>🎯 Echtes Ergebnis</translation>
    </message>
    <message id="ailab_battle_note">
        <source>Each prediction used only the draws before {date}.</source>
        <translation>Jede Vorhersage nutzte nur die Ziehungen vor dem {date}.</translation>
    </message>
    <message id="ailab_engines_unavailable">
        <source>Engines unavailable: the service did not answer</source>
        <translation>Motoren nicht verfügbar: Der Dienst hat nicht geantwortet</translation>
    </message>
    <message id="ailab_hit_rate_meaning">
        <source>Hit rate: the share of the drawn balls (5 numbers and 2 stars per draw) that the engine named, over the {count} draws from {from} to {to}. It is not a chance of winning.</source>
        <translation>Trefferquote: der Anteil der gezogenen Kugeln (5 Zahlen und 2 Sterne je Ziehung), die der Motor genannt hat, über die {count} Ziehungen vom {from} bis {to}. Sie ist keine Gewinnwahrscheinlichkeit.</translation>
    </message>
    <message id="ailab_hit_rate_meaning_undated">
        <source>Hit rate: the share of the drawn balls (5 numbers and 2 stars per draw) that the engine named in past draws. It is not a chance of winning.</source>
        <translation>Trefferquote: der Anteil der gezogenen Kugeln (5 Zahlen und 2 Sterne je Ziehung), die der Motor in vergangenen Ziehungen genannt hat. Sie ist keine Gewinnwahrscheinlichkeit.</translation>
    </message>
    <message id="ailab_engine_count_baseline">
        <source>{count} engines and a pure-chance baseline</source>
        <translation>{count} Engines und eine Referenz aus reinem Zufall</translation>
    </message>
    <message id="ailab_battle_subtitle_baseline">
        <source>Compare the predictions of the {count} engines and the pure-chance baseline with the real result</source>
        <translation>Vergleiche die Vorhersagen der {count} Engines und der Zufallsreferenz mit dem echten Ergebnis</translation>
    </message>
</context>
</TS>
