<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>transparency</name>
    <message id="transp_load_error">
        <source>Error loading data</source>
        <translation>Fehler beim Laden der Daten</translation>
    </message>
    <message id="transp_retry">
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message id="transp_draws_analyzed">
        <source>{count} draws analysed, {from} to {to}</source>
        <translation>{count} Ziehungen analysiert, {from} bis {to}</translation>
    </message>
    <message id="transp_randomness_explanation">
        <source>We analysed the {count} draws from {from} to {to} with recognised statistical tests (chi-squared, runs test, autocorrelation). If EuroMillions were manipulated or biased, these tests would find significant statistical patterns.</source>
        <translation>Wir haben die {count} Ziehungen vom {from} bis {to} mit anerkannten statistischen Tests (Chi-Quadrat, Runs-Test, Autokorrelation) untersucht. Wäre EuroMillions manipuliert oder verzerrt, fänden diese Tests signifikante statistische Muster.</translation>
    </message>
    <message id="transp_randomness_explanation_plain">
        <source>The published draws are analysed with recognised statistical tests (chi-squared, runs test, autocorrelation). If EuroMillions were manipulated or biased, these tests would find significant statistical patterns.</source>
        <translation>Die veröffentlichten Ziehungen werden mit anerkannten statistischen Tests (Chi-Quadrat, Runs-Test, Autokorrelation) untersucht. Wäre EuroMillions manipuliert oder verzerrt, fänden diese Tests signifikante statistische Muster.</translation>
    </message>
    <message id="transp_number_frequency_ok">
        <source>Verified: the counts of numbers 1–50 differ only as much as chance makes them differ. None comes out detectably more than the others.</source>
        <translation>Geprüft: Die Häufigkeiten der Zahlen 1–50 unterscheiden sich nur so, wie der Zufall sie unterscheidet. Keine kommt erkennbar öfter als die anderen.</translation>
    </message>
    <message id="transp_star_frequency_ok">
        <source>Verified: in each star period (1–9, 1–11, 1–12) the counts differ only as much as chance makes them differ. No favourites.</source>
        <translation>Geprüft: In jedem Sternzeitraum (1–9, 1–11, 1–12) unterscheiden sich die Häufigkeiten nur so, wie der Zufall sie unterscheidet. Keine Favoriten.</translation>
    </message>
    <message id="transp_pvalue_title">
        <source>Each test: p-value against its level α</source>
        <translation>Jeder Test: p-Wert gegen sein Niveau α</translation>
    </message>
    <message id="transp_pvalue_note">
        <source>Logarithmic scale. A p-value left of the α mark would be a result chance rarely gives.</source>
        <translation>Logarithmische Skala. Ein p-Wert links der α-Marke wäre ein Ergebnis, das der Zufall selten liefert.</translation>
    </message>
    <message id="transp_above_alpha">
        <source>above α</source>
        <translation>über α</translation>
    </message>
    <message id="transp_below_alpha">
        <source>below α</source>
        <translation>unter α</translation>
    </message>
    <message id="transp_comparison_explanation">
        <source>For each of the {count} draws from {from} to {to}, each engine made a key using only the draws before that date. We then counted its matches against the real result and compared them with what random keys would match in the same draws.</source>
        <translation>Für jede der {count} Ziehungen vom {from} bis {to} erstellte jeder Motor einen Tipp nur aus den Ziehungen vor diesem Datum. Dann haben wir seine Treffer gegen das echte Ergebnis gezählt und mit dem verglichen, was Zufallstipps in denselben Ziehungen treffen würden.</translation>
    </message>
    <message id="transp_comparison_explanation_plain">
        <source>For each scored draw, each engine made a key using only the earlier draws. We then counted its matches against the real result and compared them with what random keys would match in the same draws.</source>
        <translation>Für jede bewertete Ziehung erstellte jeder Motor einen Tipp nur aus den früheren Ziehungen. Dann haben wir seine Treffer gegen das echte Ergebnis gezählt und mit Zufallstipps verglichen.</translation>
    </message>
    <message id="transp_comparison_help">
        <source>Grade: how strong the evidence of matching more than chance is — A (p &lt; 0.001), B (p &lt; 0.01), C (p &lt; 0.05); D: more matches than chance expects, but within what chance gives; F: no more than chance. Hits: the share of predicted balls that were drawn, beside that of random keys. p: the probability that random keys do at least as well. Diversity: how evenly the engine uses the 50 numbers (100% = all equally).</source>
        <translation>Note: wie stark der Hinweis ist, öfter als der Zufall zu treffen — A (p &lt; 0,001), B (p &lt; 0,01), C (p &lt; 0,05); D: mehr Treffer als der Zufall erwarten lässt, aber im Rahmen des Zufalls; F: nicht mehr als der Zufall. Treffer: der Anteil der vorhergesagten Kugeln, die gezogen wurden, neben dem von Zufallstipps. p: die Wahrscheinlichkeit, dass Zufallstipps mindestens so gut abschneiden. Vielfalt: wie gleichmäßig der Motor die 50 Zahlen nutzt (100 % = alle gleich).</translation>
    </message>
    <message id="transp_hit_rate_vs_chance">
        <source>Hits {rate} · at random {chance}</source>
        <translation>Treffer {rate} · zufällig {chance}</translation>
    </message>
    <message id="transp_diversity">
        <source>Diversity: {value}%</source>
        <translation>Vielfalt: {value} %</translation>
    </message>
    <message id="transp_conclusion_title">
        <source>The service's conclusion</source>
        <translation>Fazit des Dienstes</translation>
    </message>
    <message id="transp_none_beats_chance">
        <source>No engine matches more than chance.</source>
        <translation>Kein Motor trifft öfter als der Zufall.</translation>
    </message>
    <message id="transp_some_beat_chance">
        <source>Some engines are above chance (p &lt; 0.05); with several engines compared, such a result may still be luck.</source>
        <translation>Einige Motoren liegen über dem Zufall (p &lt; 0,05); bei mehreren verglichenen Motoren kann ein solches Ergebnis noch Glück sein.</translation>
    </message>
    <message id="transp_truth_impossible">
        <source>The draw machine is a chaotic system: tiny variations in air, temperature, ball rotation make the result TRULY random. Our statistical tests on the {count} draws since {from} confirm: there are no exploitable patterns. If there were, casinos and operators would have fixed it.</source>
        <translation>Die Ziehungsmaschine ist ein chaotisches System: Kleinste Schwankungen von Luft, Temperatur und Kugeldrehung machen das Ergebnis WIRKLICH zufällig. Unsere statistischen Tests der {count} Ziehungen seit {from} bestätigen: Es gibt keine ausnutzbaren Muster. Gäbe es sie, hätten Casinos und Betreiber sie längst behoben.</translation>
    </message>
    <message id="transp_truth_impossible_plain">
        <source>The draw machine is a chaotic system: tiny variations in air, temperature, ball rotation make the result TRULY random. Every combination has the same probability in every draw, whatever the history.</source>
        <translation>Die Ziehungsmaschine ist ein chaotisches System: Kleinste Schwankungen von Luft, Temperatur und Kugeldrehung machen das Ergebnis WIRKLICH zufällig. Jede Kombination hat in jeder Ziehung dieselbe Wahrscheinlichkeit, unabhängig von der Vorgeschichte.</translation>
    </message>
    <message id="transparency_disclaimer_same_chance">
        <source>No engine raises the chance of winning: every key has the same. The engines avoid much-played combinations, which only matters for how a prize is shared.</source>
        <translation>Keine Engine erhöht die Gewinnchance: Jeder Schlüssel hat dieselbe. Die Engines meiden oft gespielte Kombinationen; das zählt nur dafür, wie ein Gewinn geteilt wird.</translation>
    </message>
    <message id="transparency_fair_same_chance">
        <source>The lottery is statistically random: no key is more likely to be drawn than another, whoever makes it.</source>
        <translation>Die Lotterie ist statistisch zufällig: Kein Schlüssel wird eher gezogen als ein anderer, gleich wer ihn erstellt.</translation>
    </message>
    <message id="transparency_review_needed">
        <source>Some tests suggest possible patterns. May warrant additional analysis.</source>
        <translation>Einige Tests deuten auf mögliche Muster hin. Eine weitere Analyse kann sinnvoll sein.</translation>
    </message>
    <message id="transparency_tests_explained">
        <source>Each test checks if the draw is truly random. Green result = test passed.</source>
        <translation>Jeder Test prüft, ob die Ziehung wirklich zufällig ist. Grünes Ergebnis = Test bestanden.</translation>
    </message>
    <message id="transparency_what_is_test">
        <source>What is this test?</source>
        <translation>Was ist dieser Test?</translation>
    </message>
    <message id="transparency_what_is_comparison">
        <source>How does the comparison work?</source>
        <translation>Wie funktioniert der Vergleich?</translation>
    </message>
    <message id="transparency_truth_tab">
        <source>The Truth</source>
        <translation>Die Wahrheit</translation>
    </message>
    <message id="transparency_truth_title">
        <source>The Scientific Truth</source>
        <translation>Die wissenschaftliche Wahrheit</translation>
    </message>
    <message id="transparency_truth_subtitle">
        <source>What no other lottery app tells you</source>
        <translation>Was andere Lotterie-Apps nicht sagen</translation>
    </message>
    <message id="transparency_truth_math_title">
        <source>The Math Is Clear</source>
        <translation>Die Mathematik ist eindeutig</translation>
    </message>
    <message id="transparency_truth_math">
        <source>EuroMillions has 139,838,160 possible combinations. Each combination has EXACTLY the same probability of winning: 1 in 139 million. This is an immutable mathematical fact, not an opinion. No algorithm, AI, or "secret system" can change these probabilities.</source>
        <translation>EuroMillions hat 139.838.160 mögliche Kombinationen. Jede hat GENAU dieselbe Gewinnwahrscheinlichkeit: 1 zu 139 Millionen. Das ist eine unveränderliche mathematische Tatsache, keine Meinung. Kein Algorithmus, keine KI und kein „geheimes System“ kann diese Wahrscheinlichkeiten ändern.</translation>
    </message>
    <message id="transparency_truth_impossible_title">
        <source>Why Nobody Can Predict</source>
        <translation>Warum niemand vorhersagen kann</translation>
    </message>
    <message id="transparency_truth_scam_title">
        <source>Beware of Fraudulent Apps</source>
        <translation>Vorsicht vor betrügerischen Apps</translation>
    </message>
    <message id="transparency_truth_scam">
        <source>If any app promises to "predict winning numbers" or "increase your chances of winning", it is LYING. Ask yourself: if it worked, why sell it for €5 instead of winning millions? These apps exploit confirmation bias - they only show "hits" and hide thousands of failures.</source>
        <translation>Wenn eine App verspricht, „Gewinnzahlen vorherzusagen“ oder „deine Gewinnchancen zu erhöhen“, LÜGT sie. Frag dich: Wenn das funktionierte, warum sie für 5 € verkaufen, statt Millionen zu gewinnen? Solche Apps nutzen den Bestätigungsfehler: Sie zeigen nur „Treffer“ und verschweigen Tausende Fehlschläge.</translation>
    </message>
    <message id="transparency_truth_approach_title">
        <source>What We Do (Honestly)</source>
        <translation>Was wir tun (ehrlich)</translation>
    </message>
    <message id="transparency_truth_approach">
        <source>We don't promise miracles. Our AI analyzes WHICH combinations are popular and helps you AVOID THEM. Why? Because if you win with popular numbers, you share the prize with more people. The probability of winning is the same, but the potential prize is bigger.</source>
        <translation>Wir versprechen keine Wunder. Unsere Engines erkennen, WELCHE Kombinationen beliebt sind, und helfen, sie zu MEIDEN. Warum? Wer mit beliebten Zahlen gewinnt, teilt den Gewinn mit mehr Menschen. Die Gewinnwahrscheinlichkeit bleibt gleich, aber der mögliche Gewinn ist größer.</translation>
    </message>
    <message id="transparency_truth_conclusion">
        <source>We are the only app that tells you the truth: you cannot beat mathematics. But you can be smart about HOW you choose your numbers.</source>
        <translation>Wir sagen dir die Wahrheit: Die Mathematik lässt sich nicht schlagen. Aber man kann klug wählen, WIE man seine Zahlen spielt.</translation>
    </message>
    <message id="transparency_test_numbers">
        <source>All Numbers Come Out Equally</source>
        <translation>Alle Zahlen kommen gleich oft</translation>
    </message>
    <message id="transparency_test_stars">
        <source>All Stars Come Out Equally</source>
        <translation>Alle Sterne kommen gleich oft</translation>
    </message>
    <message id="transparency_test_sequences">
        <source>Draws Are Independent</source>
        <translation>Die Ziehungen sind unabhängig</translation>
    </message>
    <message id="transparency_test_time">
        <source>No Time Patterns</source>
        <translation>Keine Muster über die Zeit</translation>
    </message>
    <message id="transparency_test_sequences_ok">
        <source>Verified: the result of one draw doesn't affect the next. They are independent.</source>
        <translation>Geprüft: Das Ergebnis einer Ziehung beeinflusst die nächste nicht. Sie sind unabhängig.</translation>
    </message>
    <message id="transparency_test_time_ok">
        <source>Verified: there are no cycles or predictable patterns over time.</source>
        <translation>Geprüft: Es gibt keine Zyklen oder vorhersagbaren Muster über die Zeit.</translation>
    </message>
    <message id="transparency_test_passed">
        <source>Test passed ✓</source>
        <translation>Test bestanden ✓</translation>
    </message>
    <message id="transparency_test_review">
        <source>This test needs more analysis.</source>
        <translation>Dieser Test braucht eine genauere Analyse.</translation>
    </message>
</context>
</TS>
