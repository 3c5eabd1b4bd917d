<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>transparency</name>
    <message id="transp_load_error">
        <source>Error loading data</source>
        <translation>Error al cargar los datos</translation>
    </message>
    <message id="transp_retry">
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message id="transp_draws_analyzed">
        <source>{count} draws analysed, {from} to {to}</source>
        <translation>{count} sorteos analizados, del {from} al {to}</translation>
    </message>
    <message id="transp_randomness_explanation">
        <source>We analysed the {count} draws from {from} to {to} with recognised statistical tests (chi-squared, runs test, autocorrelation). If EuroMillions were manipulated or biased, these tests would find significant statistical patterns.</source>
        <translation>Analizamos los {count} sorteos del {from} al {to} con pruebas estadísticas reconocidas (chi cuadrado, prueba de rachas, autocorrelación). Si el EuroMillones estuviera manipulado o sesgado, estas pruebas encontrarían patrones estadísticos significativos.</translation>
    </message>
    <message id="transp_randomness_explanation_plain">
        <source>The published draws are analysed with recognised statistical tests (chi-squared, runs test, autocorrelation). If EuroMillions were manipulated or biased, these tests would find significant statistical patterns.</source>
        <translation>Los sorteos publicados se analizan con pruebas estadísticas reconocidas (chi cuadrado, prueba de rachas, autocorrelación). Si el EuroMillones estuviera manipulado o sesgado, estas pruebas encontrarían patrones estadísticos significativos.</translation>
    </message>
    <message id="transp_number_frequency_ok">
        <source>Verified: the counts of numbers 1–50 differ only as much as chance makes them differ. None comes out detectably more than the others.</source>
        <translation>Verificado: los recuentos de los números 1–50 solo difieren lo que el azar los hace diferir. Ninguno sale de forma detectable más que los demás.</translation>
    </message>
    <message id="transp_star_frequency_ok">
        <source>Verified: in each star period (1–9, 1–11, 1–12) the counts differ only as much as chance makes them differ. No favourites.</source>
        <translation>Verificado: en cada periodo de estrellas (1–9, 1–11, 1–12) los recuentos solo difieren lo que el azar los hace diferir. No hay favoritas.</translation>
    </message>
    <message id="transp_pvalue_title">
        <source>Each test: p-value against its level α</source>
        <translation>Cada prueba: valor p frente a su nivel α</translation>
    </message>
    <message id="transp_pvalue_note">
        <source>Logarithmic scale. A p-value left of the α mark would be a result chance rarely gives.</source>
        <translation>Escala logarítmica. Un valor p a la izquierda de la marca α sería un resultado que el azar rara vez da.</translation>
    </message>
    <message id="transp_above_alpha">
        <source>above α</source>
        <translation>por encima de α</translation>
    </message>
    <message id="transp_below_alpha">
        <source>below α</source>
        <translation>por debajo de α</translation>
    </message>
    <message id="transp_comparison_explanation">
        <source>For each of the {count} draws from {from} to {to}, each engine made a key using only the draws before that date. We then counted its matches against the real result and compared them with what random keys would match in the same draws.</source>
        <translation>Para cada uno de los {count} sorteos del {from} al {to}, cada motor hizo una combinación usando solo los sorteos anteriores a esa fecha. Después contamos sus aciertos frente al resultado real y los comparamos con los que combinaciones al azar tendrían en los mismos sorteos.</translation>
    </message>
    <message id="transp_comparison_explanation_plain">
        <source>For each scored draw, each engine made a key using only the earlier draws. We then counted its matches against the real result and compared them with what random keys would match in the same draws.</source>
        <translation>Para cada sorteo evaluado, cada motor hizo una combinación usando solo los sorteos anteriores. Después contamos sus aciertos frente al resultado real y los comparamos con combinaciones al azar.</translation>
    </message>
    <message id="transp_comparison_help">
        <source>Grade: how strong the evidence of matching more than chance is — A (p &lt; 0.001), B (p &lt; 0.01), C (p &lt; 0.05); D: more matches than chance expects, but within what chance gives; F: no more than chance. Hits: the share of predicted balls that were drawn, beside that of random keys. p: the probability that random keys do at least as well. Diversity: how evenly the engine uses the 50 numbers (100% = all equally).</source>
        <translation>Nota: cuán fuerte es la evidencia de acertar más que el azar — A (p &lt; 0,001), B (p &lt; 0,01), C (p &lt; 0,05); D: más aciertos de los que el azar espera, pero dentro de lo que el azar da; F: no más que el azar. Aciertos: la parte de las bolas predichas que salieron, junto a la de combinaciones al azar. p: la probabilidad de que combinaciones al azar lo hagan al menos igual de bien. Diversidad: cuán por igual usa el motor los 50 números (100% = todos por igual).</translation>
    </message>
    <message id="transp_hit_rate_vs_chance">
        <source>Hits {rate} · at random {chance}</source>
        <translation>Aciertos {rate} · al azar {chance}</translation>
    </message>
    <message id="transp_diversity">
        <source>Diversity: {value}%</source>
        <translation>Diversidad: {value}%</translation>
    </message>
    <message id="transp_conclusion_title">
        <source>The service's conclusion</source>
        <translation>Conclusión del servicio</translation>
    </message>
    <message id="transp_none_beats_chance">
        <source>No engine matches more than chance.</source>
        <translation>Ningún motor acierta más que el azar.</translation>
    </message>
    <message id="transp_some_beat_chance">
        <source>Some engines are above chance (p &lt; 0.05); with several engines compared, such a result may still be luck.</source>
        <translation>Algunos motores están por encima del azar (p &lt; 0,05); con varios motores comparados, un resultado así aún puede ser suerte.</translation>
    </message>
    <message id="transp_truth_impossible">
        <source>The draw machine is a chaotic system: tiny variations in air, temperature, ball rotation make the result TRULY random. Our statistical tests on the {count} draws since {from} confirm: there are no exploitable patterns. If there were, casinos and operators would have fixed it.</source>
        <translation>La máquina del sorteo es un sistema caótico: pequeñas variaciones del aire, la temperatura o el giro de las bolas hacen el resultado VERDADERAMENTE aleatorio. Nuestras pruebas estadísticas de los {count} sorteos desde el {from} lo confirman: no hay patrones aprovechables. Si los hubiera, los casinos y operadores ya los habrían corregido.</translation>
    </message>
    <message id="transp_truth_impossible_plain">
        <source>The draw machine is a chaotic system: tiny variations in air, temperature, ball rotation make the result TRULY random. Every combination has the same probability in every draw, whatever the history.</source>
        <translation>La máquina del sorteo es un sistema caótico: pequeñas variaciones del aire, la temperatura o el giro de las bolas hacen el resultado VERDADERAMENTE aleatorio. Cada combinación tiene la misma probabilidad en cada sorteo, sea cual sea el historial.</translation>
    </message>
    <message id="transparency_disclaimer_same_chance">
        <source>No engine raises the chance of winning: every key has the same. The engines avoid much-played combinations, which only matters for how a prize is shared.</source>
        <translation>Ningún motor aumenta la probabilidad de ganar: todas las claves tienen la misma. Los motores evitan combinaciones muy jugadas, lo que solo importa para cómo se reparte un premio.</translation>
    </message>
    <message id="transparency_fair_same_chance">
        <source>The lottery is statistically random: no key is more likely to be drawn than another, whoever makes it.</source>
        <translation>La lotería es estadísticamente aleatoria: ninguna clave tiene más probabilidad de salir que otra, la haga quien la haga.</translation>
    </message>
    <message id="transparency_review_needed">
        <source>Some tests suggest possible patterns. May warrant additional analysis.</source>
        <translation>Algunas pruebas sugieren posibles patrones. Puede convenir un análisis adicional.</translation>
    </message>
    <message id="transparency_tests_explained">
        <source>Each test checks if the draw is truly random. Green result = test passed.</source>
        <translation>Cada prueba comprueba si el sorteo es realmente aleatorio. Resultado verde = prueba superada.</translation>
    </message>
    <message id="transparency_what_is_test">
        <source>What is this test?</source>
        <translation>¿Qué es esta prueba?</translation>
    </message>
    <message id="transparency_what_is_comparison">
        <source>How does the comparison work?</source>
        <translation>¿Cómo funciona la comparación?</translation>
    </message>
    <message id="transparency_truth_tab">
        <source>The Truth</source>
        <translation>La verdad</translation>
    </message>
    <message id="transparency_truth_title">
        <source>The Scientific Truth</source>
        <translation>La verdad científica</translation>
    </message>
    <message id="transparency_truth_subtitle">
        <source>What no other lottery app tells you</source>
        <translation>Lo que otras aplicaciones de lotería no cuentan</translation>
    </message>
    <message id="transparency_truth_math_title">
        <source>The Math Is Clear</source>
        <translation>Las matemáticas son claras</translation>
    </message>
    <message id="transparency_truth_math">
        <source>EuroMillions has 139,838,160 possible combinations. Each combination has EXACTLY the same probability of winning: 1 in 139 million. This is an immutable mathematical fact, not an opinion. No algorithm, AI, or "secret system" can change these probabilities.</source>
        <translation>EuroMillones tiene 139.838.160 combinaciones posibles. Cada una tiene EXACTAMENTE la misma probabilidad de ganar: 1 entre 139 millones. Es un hecho matemático inmutable, no una opinión. Ningún algoritmo, IA ni "sistema secreto" puede cambiar estas probabilidades.</translation>
    </message>
    <message id="transparency_truth_impossible_title">
        <source>Why Nobody Can Predict</source>
        <translation>Por qué nadie puede predecir</translation>
    </message>
    <message id="transparency_truth_scam_title">
        <source>Beware of Fraudulent Apps</source>
        <translation>Cuidado con las aplicaciones fraudulentas</translation>
    </message>
    <message id="transparency_truth_scam">
        <source>If any app promises to "predict winning numbers" or "increase your chances of winning", it is LYING. Ask yourself: if it worked, why sell it for €5 instead of winning millions? These apps exploit confirmation bias - they only show "hits" and hide thousands of failures.</source>
        <translation>Si una aplicación promete "predecir los números ganadores" o "aumentar tus probabilidades de ganar", MIENTE. Pregúntate: si funcionara, ¿por qué venderla por 5 € en lugar de ganar millones? Estas aplicaciones explotan el sesgo de confirmación: solo muestran los "aciertos" y ocultan miles de fallos.</translation>
    </message>
    <message id="transparency_truth_approach_title">
        <source>What We Do (Honestly)</source>
        <translation>Lo que hacemos (honestamente)</translation>
    </message>
    <message id="transparency_truth_approach">
        <source>We don't promise miracles. Our AI analyzes WHICH combinations are popular and helps you AVOID THEM. Why? Because if you win with popular numbers, you share the prize with more people. The probability of winning is the same, but the potential prize is bigger.</source>
        <translation>No prometemos milagros. Nuestros motores detectan QUÉ combinaciones son populares y ayudan a EVITARLAS. ¿Por qué? Porque si ganas con números populares, repartes el premio con más gente. La probabilidad de ganar es la misma, pero el premio posible es mayor.</translation>
    </message>
    <message id="transparency_truth_conclusion">
        <source>We are the only app that tells you the truth: you cannot beat mathematics. But you can be smart about HOW you choose your numbers.</source>
        <translation>Te decimos la verdad: las matemáticas no se pueden vencer. Pero puedes elegir con cabeza CÓMO juegas tus números.</translation>
    </message>
    <message id="transparency_test_numbers">
        <source>All Numbers Come Out Equally</source>
        <translation>Todos los números salen por igual</translation>
    </message>
    <message id="transparency_test_stars">
        <source>All Stars Come Out Equally</source>
        <translation>Todas las estrellas salen por igual</translation>
    </message>
    <message id="transparency_test_sequences">
        <source>Draws Are Independent</source>
        <translation>Los sorteos son independientes</translation>
    </message>
    <message id="transparency_test_time">
        <source>No Time Patterns</source>
        <translation>Sin patrones en el tiempo</translation>
    </message>
    <message id="transparency_test_sequences_ok">
        <source>Verified: the result of one draw doesn't affect the next. They are independent.</source>
        <translation>Verificado: el resultado de un sorteo no afecta al siguiente. Son independientes.</translation>
    </message>
    <message id="transparency_test_time_ok">
        <source>Verified: there are no cycles or predictable patterns over time.</source>
        <translation>Verificado: no hay ciclos ni patrones predecibles a lo largo del tiempo.</translation>
    </message>
    <message id="transparency_test_passed">
        <source>Test passed ✓</source>
        <translation>Prueba superada ✓</translation>
    </message>
    <message id="transparency_test_review">
        <source>This test needs more analysis.</source>
        <translation>Esta prueba necesita un análisis más detallado.</translation>
    </message>
</context>
</TS>
