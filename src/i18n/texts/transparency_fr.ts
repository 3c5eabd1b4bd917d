<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>transparency</name>
    <message id="transp_load_error">
        <source>Error loading data</source>
        <translation>Erreur lors du chargement des données</translation>
    </message>
    <message id="transp_retry">
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message id="transp_draws_analyzed">
        <source>{count} draws analysed, {from} to {to}</source>
        <translation>{count} tirages analysés, du {from} au {to}</translation>
    </message>
    <message id="transp_randomness_explanation">
        <source>We analysed the {count} draws from {from} to {to} with recognised statistical tests (chi-squared, runs test, autocorrelation). If EuroMillions were manipulated or biased, these tests would find significant statistical patterns.</source>
        <translation>Nous avons analysé les {count} tirages du {from} au {to} avec des tests statistiques reconnus (khi-deux, test des suites, autocorrélation). Si l'EuroMillions était manipulé ou biaisé, ces tests trouveraient des motifs statistiques significatifs.</translation>
    </message>
    <message id="transp_randomness_explanation_plain">
        <source>The published draws are analysed with recognised statistical tests (chi-squared, runs test, autocorrelation). If EuroMillions were manipulated or biased, these tests would find significant statistical patterns.</source>
        <translation>Les tirages publiés sont analysés avec des tests statistiques reconnus (khi-deux, test des suites, autocorrélation). Si l'EuroMillions était manipulé ou biaisé, ces tests trouveraient des motifs statistiques significatifs.</translation>
    </message>
    <message id="transp_number_frequency_ok">
        <source>Verified: the counts of numbers 1–50 differ only as much as chance makes them differ. None comes out detectably more than the others.</source>
        <translation>Vérifié : les comptes des numéros 1–50 ne diffèrent que de ce que le hasard produit. Aucun ne sort de façon détectable plus que les autres.</translation>
    </message>
    <message id="transp_star_frequency_ok">
        <source>Verified: in each star period (1–9, 1–11, 1–12) the counts differ only as much as chance makes them differ. No favourites.</source>
        <translation>Vérifié : dans chaque période d'étoiles (1–9, 1–11, 1–12), les comptes ne diffèrent que de ce que le hasard produit. Pas de favorites.</translation>
    </message>
    <message id="transp_pvalue_title">
        <source>Each test: p-value against its level α</source>
        <translation>Chaque test : valeur p face à son seuil α</translation>
    </message>
    <message id="transp_pvalue_note">
        <source>Logarithmic scale. A p-value left of the α mark would be a result chance rarely gives.</source>
        <translation>Échelle logarithmique. Une valeur p à gauche de la marque α serait un résultat que le hasard donne rarement.</translation>
    </message>
    <message id="transp_above_alpha">
        <source>above α</source>
        <translation>au-dessus de α</translation>
    </message>
    <message id="transp_below_alpha">
        <source>below α</source>
        <translation>en dessous de α</translation>
    </message>
    <message id="transp_comparison_explanation">
        <source>For each of the {count} draws from {from} to {to}, each engine made a key using only the draws before that date. We then counted its matches against the real result and compared them with what random keys would match in the same draws.</source>
        <translation>Pour chacun des {count} tirages du {from} au {to}, chaque moteur a fait une grille avec les seuls tirages antérieurs à cette date. Nous avons ensuite compté ses bons numéros face au résultat réel et comparé avec ce que des grilles au hasard obtiendraient sur les mêmes tirages.</translation>
    </message>
    <message id="transp_comparison_explanation_plain">
        <source>For each scored draw, each engine made a key using only the earlier draws. We then counted its matches against the real result and compared them with what random keys would match in the same draws.</source>
        <translation>Pour chaque tirage évalué, chaque moteur a fait une grille avec les seuls tirages antérieurs. Nous avons ensuite compté ses bons numéros face au résultat réel et comparé avec ce que des grilles au hasard obtiendraient.</translation>
    </message>
    <message id="transp_comparison_help">
        <source>Grade: how strong the evidence of matching more than chance is — A (p &lt; 0.001), B (p &lt; 0.01), C (p &lt; 0.05); D: more matches than chance expects, but within what chance gives; F: no more than chance. Hits: the share of predicted balls that were drawn, beside that of random keys. p: the probability that random keys do at least as well. Diversity: how evenly the engine uses the 50 numbers (100% = all equally).</source>
        <translation>Note : la force de l'indice d'un meilleur résultat que le hasard — A (p &lt; 0,001), B (p &lt; 0,01), C (p &lt; 0,05) ; D : plus de bons numéros que le hasard n'en prévoit, mais dans ce que le hasard donne ; F : pas mieux que le hasard. Réussite : la part des boules prédites qui sont sorties, à côté de celle de grilles au hasard. p : la probabilité que des grilles au hasard fassent au moins aussi bien. Diversité : l'égalité avec laquelle le moteur utilise les 50 numéros (100 % = tous également).</translation>
    </message>
    <message id="transp_hit_rate_vs_chance">
        <source>Hits {rate} · at random {chance}</source>
        <translation>Réussite {rate} · au hasard {chance}</translation>
    </message>
    <message id="transp_diversity">
        <source>Diversity: {value}%</source>
        <translation>Diversité : {value} %</translation>
    </message>
    <message id="transp_conclusion_title">
        <source>The service's conclusion</source>
        <translation>Conclusion du service</translation>
    </message>
    <message id="transp_none_beats_chance">
        <source>No engine matches more than chance.</source>
        <translation>Aucun moteur ne fait mieux que le hasard.</translation>
    </message>
    <message id="transp_some_beat_chance">
        <source>Some engines are above chance (p &lt; 0.05); with several engines compared, such a result may still be luck.</source>
        <translation>Des moteurs sont au-dessus du hasard (p &lt; 0,05) ; avec plusieurs moteurs comparés, un tel résultat peut encore être de la chance.</translation>
    </message>
    <message id="transp_truth_impossible">
        <source>The draw machine is a chaotic system: tiny variations in air, temperature, ball rotation make the result TRULY random. Our statistical tests on the {count} draws since {from} confirm: there are no exploitable patterns. If there were, casinos and operators would have fixed it.</source>
        <translation>La machine de tirage est un système chaotique : de petites variations de l'air, de la température, de la rotation des boules rendent le résultat VRAIMENT aléatoire. Nos tests statistiques sur les {count} tirages depuis le {from} le confirment : il n'existe pas de motifs exploitables. S'il y en avait, les casinos et les opérateurs les auraient déjà corrigés.</translation>
    </message>
    <message id="transp_truth_impossible_plain">
        <source>The draw machine is a chaotic system: tiny variations in air, temperature, ball rotation make the result TRULY random. Every combination has the same probability in every draw, whatever the history.</source>
        <translation>La machine de tirage est un système chaotique : de petites variations de l'air, de la température, de la rotation des boules rendent le résultat VRAIMENT aléatoire. Chaque combinaison a la même probabilité à chaque tirage, quel que soit l'historique.</translation>
    </message>
    <message id="transparency_disclaimer_same_chance">
        <source>No engine raises the chance of winning: every key has the same. The engines avoid much-played combinations, which only matters for how a prize is shared.</source>
        <translation>Aucun moteur n'augmente la chance de gagner : toutes les clés ont la même. Les moteurs évitent les combinaisons très jouées, ce qui ne compte que pour le partage d'un gain.</translation>
    </message>
    <message id="transparency_fair_same_chance">
        <source>The lottery is statistically random: no key is more likely to be drawn than another, whoever makes it.</source>
        <translation>La loterie est statistiquement aléatoire : aucune clé n'a plus de chances d'être tirée qu'une autre, quelle que soit sa provenance.</translation>
    </message>
    <message id="transparency_review_needed">
        <source>Some tests suggest possible patterns. May warrant additional analysis.</source>
        <translation>Certains tests suggèrent des motifs possibles. Une analyse supplémentaire peut être utile.</translation>
    </message>
    <message id="transparency_tests_explained">
        <source>Each test checks if the draw is truly random. Green result = test passed.</source>
        <translation>Chaque test vérifie si le tirage est vraiment aléatoire. Résultat vert = test réussi.</translation>
    </message>
    <message id="transparency_what_is_test">
        <source>What is this test?</source>
        <translation>Qu'est-ce que ce test ?</translation>
    </message>
    <message id="transparency_what_is_comparison">
        <source>How does the comparison work?</source>
        <translation>Comment fonctionne la comparaison ?</translation>
    </message>
    <message id="transparency_truth_tab">
        <source>The Truth</source>
        <translation>La vérité</translation>
    </message>
    <message id="transparency_truth_title">
        <source>The Scientific Truth</source>
        <translation>La vérité scientifique</translation>
    </message>
    <message id="transparency_truth_subtitle">
        <source>What no other lottery app tells you</source>
        <translation>Ce que les autres applications de loterie ne disent pas</translation>
    </message>
    <message id="transparency_truth_math_title">
        <source>The Math Is Clear</source>
        <translation>Les mathématiques sont claires</translation>
    </message>
    <message id="transparency_truth_math">
        <source>EuroMillions has 139,838,160 possible combinations. Each combination has EXACTLY the same probability of winning: 1 in 139 million. This is an immutable mathematical fact, not an opinion. No algorithm, AI, or "secret system" can change these probabilities.</source>
        <translation>L'EuroMillions compte 139 838 160 combinaisons possibles. Chacune a EXACTEMENT la même probabilité de gagner : 1 sur 139 millions. C'est un fait mathématique immuable, pas une opinion. Aucun algorithme, aucune IA ni aucun « système secret » ne peut changer ces probabilités.</translation>
    </message>
    <message id="transparency_truth_impossible_title">
        <source>Why Nobody Can Predict</source>
        <translation>Pourquoi personne ne peut prédire</translation>
    </message>
    <message id="transparency_truth_scam_title">
        <source>Beware of Fraudulent Apps</source>
        <translation>Méfiez-vous des applications frauduleuses</translation>
    </message>
    <message id="transparency_truth_scam">
        <source>If any app promises to "predict winning numbers" or "increase your chances of winning", it is LYING. Ask yourself: if it worked, why sell it for €5 instead of winning millions? These apps exploit confirmation bias - they only show "hits" and hide thousands of failures.</source>
        <translation>Si une application promet de « prédire les numéros gagnants » ou d'« augmenter vos chances de gagner », elle MENT. Demandez-vous : si cela marchait, pourquoi la vendre 5 € au lieu de gagner des millions ? Ces applications exploitent le biais de confirmation : elles ne montrent que les « réussites » et cachent des milliers d'échecs.</translation>
    </message>
    <message id="transparency_truth_approach_title">
        <source>What We Do (Honestly)</source>
        <translation>Ce que nous faisons (honnêtement)</translation>
    </message>
    <message id="transparency_truth_approach">
        <source>We don't promise miracles. Our AI analyzes WHICH combinations are popular and helps you AVOID THEM. Why? Because if you win with popular numbers, you share the prize with more people. The probability of winning is the same, but the potential prize is bigger.</source>
        <translation>Nous ne promettons pas de miracles. Nos moteurs repèrent QUELLES combinaisons sont populaires et aident à les ÉVITER. Pourquoi ? Parce qu'en gagnant avec des numéros populaires, on partage le gain avec plus de monde. La probabilité de gagner est la même, mais le gain possible est plus grand.</translation>
    </message>
    <message id="transparency_truth_conclusion">
        <source>We are the only app that tells you the truth: you cannot beat mathematics. But you can be smart about HOW you choose your numbers.</source>
        <translation>Nous vous disons la vérité : on ne bat pas les mathématiques. Mais on peut choisir intelligemment COMMENT jouer ses numéros.</translation>
    </message>
    <message id="transparency_test_numbers">
        <source>All Numbers Come Out Equally</source>
        <translation>Tous les numéros sortent autant</translation>
    </message>
    <message id="transparency_test_stars">
        <source>All Stars Come Out Equally</source>
        <translation>Toutes les étoiles sortent autant</translation>
    </message>
    <message id="transparency_test_sequences">
        <source>Draws Are Independent</source>
        <translation>Les tirages sont indépendants</translation>
    </message>
    <message id="transparency_test_time">
        <source>No Time Patterns</source>
        <translation>Aucun motif dans le temps</translation>
    </message>
    <message id="transparency_test_sequences_ok">
        <source>Verified: the result of one draw doesn't affect the next. They are independent.</source>
        <translation>Vérifié : le résultat d'un tirage n'influence pas le suivant. Ils sont indépendants.</translation>
    </message>
    <message id="transparency_test_time_ok">
        <source>Verified: there are no cycles or predictable patterns over time.</source>
        <translation>Vérifié : il n'y a ni cycles ni motifs prévisibles dans le temps.</translation>
    </message>
    <message id="transparency_test_passed">
        <source>Test passed ✓</source>
        <translation>Test réussi ✓</translation>
    </message>
    <message id="transparency_test_review">
        <source>This test needs more analysis.</source>
        <translation>Ce test demande une analyse plus poussée.</translation>
    </message>
</context>
</TS>
