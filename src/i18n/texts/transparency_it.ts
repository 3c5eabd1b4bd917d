<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>transparency</name>
    <message id="transp_load_error">
        <source>Error loading data</source>
        <translation>Errore nel caricamento dei dati</translation>
    </message>
    <message id="transp_retry">
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message id="transp_draws_analyzed">
        <source>{count} draws analysed, {from} to {to}</source>
        <translation>{count} estrazioni analizzate, dal {from} al {to}</translation>
    </message>
    <message id="transp_randomness_explanation">
        <source>We analysed the {count} draws from {from} to {to} with recognised statistical tests (chi-squared, runs test, autocorrelation). If EuroMillions were manipulated or biased, these tests would find significant statistical patterns.</source>
        <translation>Abbiamo analizzato le {count} estrazioni dal {from} al {to} con test statistici riconosciuti (chi quadrato, test delle sequenze, autocorrelazione). Se l'EuroMillions fosse manipolato o distorto, questi test troverebbero schemi statistici significativi.</translation>
    </message>
    <message id="transp_randomness_explanation_plain">
        <source>The published draws are analysed with recognised statistical tests (chi-squared, runs test, autocorrelation). If EuroMillions were manipulated or biased, these tests would find significant statistical patterns.</source>
        <translation>Le estrazioni pubblicate sono analizzate con test statistici riconosciuti (chi quadrato, test delle sequenze, autocorrelazione). Se l'EuroMillions fosse manipolato o distorto, questi test troverebbero schemi statistici significativi.</translation>
    </message>
    <message id="transp_number_frequency_ok">
        <source>Verified: the counts of numbers 1–50 differ only as much as chance makes them differ. None comes out detectably more than the others.</source>
        <translation>Verificato: i conteggi dei numeri 1–50 differiscono solo quanto li fa differire il caso. Nessuno esce in modo rilevabile più degli altri.</translation>
    </message>
    <message id="transp_star_frequency_ok">
        <source>Verified: in each star period (1–9, 1–11, 1–12) the counts differ only as much as chance makes them differ. No favourites.</source>
        <translation>Verificato: in ogni periodo di stelle (1–9, 1–11, 1–12) i conteggi differiscono solo quanto li fa differire il caso. Nessuna favorita.</translation>
    </message>
    <message id="transp_pvalue_title">
        <source>Each test: p-value against its level α</source>
        <translation>Ogni test: valore p rispetto al suo livello α</translation>
    </message>
    <message id="transp_pvalue_note">
        <source>Logarithmic scale. A p-value left of the α mark would be a result chance rarely gives.</source>
        <translation>Scala logaritmica. Un valore p a sinistra del segno α sarebbe un risultato che il caso dà raramente.</translation>
    </message>
    <message id="transp_above_alpha">
        <source>above α</source>
        <translation>sopra α</translation>
    </message>
    <message id="transp_below_alpha">
        <source>below α</source>
        <translation>sotto α</translation>
    </message>
    <message id="transp_comparison_explanation">
        <source>For each of the {count} draws from {from} to {to}, each engine made a key using only the draws before that date. We then counted its matches against the real result and compared them with what random keys would match in the same draws.</source>
        <translation>Per ciascuna delle {count} estrazioni dal {from} al {to}, ogni motore ha fatto una combinazione usando solo le estrazioni precedenti a quella data. Poi abbiamo contato i suoi centri rispetto al risultato reale e li abbiamo confrontati con quelli di combinazioni a caso nelle stesse estrazioni.</translation>
    </message>
    <message id="transp_comparison_explanation_plain">
        <source>For each scored draw, each engine made a key using only the earlier draws. We then counted its matches against the real result and compared them with what random keys would match in the same draws.</source>
        <translation>Per ogni estrazione valutata, ogni motore ha fatto una combinazione usando solo le estrazioni precedenti. Poi abbiamo contato i suoi centri rispetto al risultato reale e li abbiamo confrontati con combinazioni a caso.</translation>
    </message>
    <message id="transp_comparison_help">
        <source>Grade: how strong the evidence of matching more than chance is — A (p &lt; 0.001), B (p &lt; 0.01), C (p &lt; 0.05); D: more matches than chance expects, but within what chance gives; F: no more than chance. Hits: the share of predicted balls that were drawn, beside that of random keys. p: the probability that random keys do at least as well. Diversity: how evenly the engine uses the 50 numbers (100% = all equally).</source>
        <translation>Voto: quanto è forte l'indizio di fare centro più del caso — A (p &lt; 0,001), B (p &lt; 0,01), C (p &lt; 0,05); D: più centri di quanti il caso ne preveda, ma entro ciò che il caso dà; F: non più del caso. Centri: la quota di palline previste che sono uscite, accanto a quella di combinazioni a caso. p: la probabilità che combinazioni a caso facciano almeno altrettanto. Diversità: quanto uniformemente il motore usa i 50 numeri (100% = tutti allo stesso modo).</translation>
    </message>
    <message id="transp_hit_rate_vs_chance">
        <source>Hits {rate} · at random {chance}</source>
        <translation>Centri {rate} · a caso {chance}</translation>
    </message>
    <message id="transp_diversity">
        <source>Diversity: {value}%</source>
        <translation>Diversità: {value}%</translation>
    </message>
    <message id="transp_conclusion_title">
        <source>The service's conclusion</source>
        <translation>Conclusione del servizio</translation>
    </message>
    <message id="transp_none_beats_chance">
        <source>No engine matches more than chance.</source>
        <translation>Nessun motore fa centro più del caso.</translation>
    </message>
    <message id="transp_some_beat_chance">
        <source>Some engines are above chance (p &lt; 0.05); with several engines compared, such a result may still be luck.</source>
        <translation>Alcuni motori sono sopra il caso (p &lt; 0,05); con più motori confrontati, un risultato così può ancora essere fortuna.</translation>
    </message>
    <message id="transp_truth_impossible">
        <source>The draw machine is a chaotic system: tiny variations in air, temperature, ball rotation make the result TRULY random. Our statistical tests on the {count} draws since {from} confirm: there are no exploitable patterns. If there were, casinos and operators would have fixed it.</source>
        <translation>La macchina dell'estrazione è un sistema caotico: piccole variazioni di aria, temperatura, rotazione delle palline rendono il risultato VERAMENTE casuale. I nostri test statistici sulle {count} estrazioni dal {from} lo confermano: non esistono schemi sfruttabili. Se esistessero, casinò e operatori li avrebbero già corretti.</translation>
    </message>
    <message id="transp_truth_impossible_plain">
        <source>The draw machine is a chaotic system: tiny variations in air, temperature, ball rotation make the result TRULY random. Every combination has the same probability in every draw, whatever the history.</source>
        <translation>La macchina dell'estrazione è un sistema caotico: piccole variazioni di aria, temperatura, rotazione delle palline rendono il risultato VERAMENTE casuale. Ogni combinazione ha la stessa probabilità in ogni estrazione, qualunque sia lo storico.</translation>
    </message>
    <message id="transparency_disclaimer_same_chance">
        <source>No engine raises the chance of winning: every key has the same. The engines avoid much-played combinations, which only matters for how a prize is shared.</source>
        <translation>Nessun motore aumenta la probabilità di vincere: tutte le chiavi hanno la stessa. I motori evitano le combinazioni molto giocate, il che conta solo per come si divide un premio.</translation>
    </message>
    <message id="transparency_fair_same_chance">
        <source>The lottery is statistically random: no key is more likely to be drawn than another, whoever makes it.</source>
        <translation>La lotteria è statisticamente casuale: nessuna chiave ha più probabilità di essere estratta di un'altra, chiunque la crei.</translation>
    </message>
    <message id="transparency_review_needed">
        <source>Some tests suggest possible patterns. May warrant additional analysis.</source>
        <translation>Alcuni test suggeriscono possibili schemi. Potrebbe servire un'analisi aggiuntiva.</translation>
    </message>
    <message id="transparency_tests_explained">
        <source>Each test checks if the draw is truly random. Green result = test passed.</source>
        <translation>Ogni test verifica se l'estrazione è davvero casuale. Risultato verde = test superato.</translation>
    </message>
    <message id="transparency_what_is_test">
        <source>What is this test?</source>
        <translation>Che cos'è questo test?</translation>
    </message>
    <message id="transparency_what_is_comparison">
        <source>How does the comparison work?</source>
        <translation>Come funziona il confronto?</translation>
    </message>
    <message id="transparency_truth_tab">
        <source>The Truth</source>
        <translation>La verità</translation>
    </message>
    <message id="transparency_truth_title">
        <source>The Scientific Truth</source>
        <translation>La verità scientifica</translation>
    </message>
    <message id="transparency_truth_subtitle">
        <source>What no other lottery app tells you</source>
        <translation>Quello che le altre app della lotteria non dicono</translation>
    </message>
    <message id="transparency_truth_math_title">
        <source>The Math Is Clear</source>
        <translation>La matematica è chiara</translation>
    </message>
    <message id="transparency_truth_math">
        <source>EuroMillions has 139,838,160 possible combinations. Each combination has EXACTLY the same probability of winning: 1 in 139 million. This is an immutable mathematical fact, not an opinion. No algorithm, AI, or "secret system" can change these probabilities.</source>
        <translation>L'EuroMillions ha 139.838.160 combinazioni possibili. Ognuna ha ESATTAMENTE la stessa probabilità di vincere: 1 su 139 milioni. È un fatto matematico immutabile, non un'opinione. Nessun algoritmo, nessuna IA e nessun "sistema segreto" può cambiare queste probabilità.</translation>
    </message>
    <message id="transparency_truth_impossible_title">
        <source>Why Nobody Can Predict</source>
        <translation>Perché nessuno può prevedere</translation>
    </message>
    <message id="transparency_truth_scam_title">
        <source>Beware of Fraudulent Apps</source>
        <translation>Attenzione alle app fraudolente</translation>
    </message>
    <message id="transparency_truth_scam">
        <source>If any app promises to "predict winning numbers" or "increase your chances of winning", it is LYING. Ask yourself: if it worked, why sell it for €5 instead of winning millions? These apps exploit confirmation bias - they only show "hits" and hide thousands of failures.</source>
        <translation>Se un'app promette di "prevedere i numeri vincenti" o di "aumentare le probabilità di vincita", MENTE. Chiediti: se funzionasse, perché venderla a 5 € invece di vincere milioni? Queste app sfruttano il bias di conferma: mostrano solo i "successi" e nascondono migliaia di fallimenti.</translation>
    </message>
    <message id="transparency_truth_approach_title">
        <source>What We Do (Honestly)</source>
        <translation>Cosa facciamo (onestamente)</translation>
    </message>
    <message id="transparency_truth_approach">
        <source>We don't promise miracles. Our AI analyzes WHICH combinations are popular and helps you AVOID THEM. Why? Because if you win with popular numbers, you share the prize with more people. The probability of winning is the same, but the potential prize is bigger.</source>
        <translation>Non promettiamo miracoli. I nostri motori individuano QUALI combinazioni sono popolari e aiutano a EVITARLE. Perché? Perché se vinci con numeri popolari dividi il premio con più persone. La probabilità di vincere è la stessa, ma il premio possibile è più alto.</translation>
    </message>
    <message id="transparency_truth_conclusion">
        <source>We are the only app that tells you the truth: you cannot beat mathematics. But you can be smart about HOW you choose your numbers.</source>
        <translation>Ti diciamo la verità: la matematica non si batte. Ma puoi scegliere con criterio COME giocare i tuoi numeri.</translation>
    </message>
    <message id="transparency_test_numbers">
        <source>All Numbers Come Out Equally</source>
        <translation>Tutti i numeri escono allo stesso modo</translation>
    </message>
    <message id="transparency_test_stars">
        <source>All Stars Come Out Equally</source>
        <translation>Tutte le stelle escono allo stesso modo</translation>
    </message>
    <message id="transparency_test_sequences">
        <source>Draws Are Independent</source>
        <translation>Le estrazioni sono indipendenti</translation>
    </message>
    <message id="transparency_test_time">
        <source>No Time Patterns</source>
        <translation>Nessuno schema nel tempo</translation>
    </message>
    <message id="transparency_test_sequences_ok">
        <source>Verified: the result of one draw doesn't affect the next. They are independent.</source>
        <translation>Verificato: il risultato di un'estrazione non influisce sulla successiva. Sono indipendenti.</translation>
    </message>
    <message id="transparency_test_time_ok">
        <source>Verified: there are no cycles or predictable patterns over time.</source>
        <translation>Verificato: non ci sono cicli né schemi prevedibili nel tempo.</translation>
    </message>
    <message id="transparency_test_passed">
        <source>Test passed ✓</source>
        <translation>Test superato ✓</translation>
    </message>
    <message id="transparency_test_review">
        <source>This test needs more analysis.</source>
        <translation>Questo test richiede un'analisi più approfondita.</translation>
    </message>
</context>
</TS>
