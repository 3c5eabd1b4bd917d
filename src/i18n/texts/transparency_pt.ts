<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en">
<context>
    <name>transparency</name>
    <message id="transp_load_error">
        <source>Error loading data</source>
        <translation>Erro ao carregar dados</translation>
    </message>
    <message id="transp_retry">
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message id="transp_draws_analyzed">
        <source>{count} draws analysed, {from} to {to}</source>
        <translation>{count} sorteios analisados, de {from} a {to}</translation>
    </message>
    <message id="transp_randomness_explanation">
        <source>We analysed the {count} draws from {from} to {to} with recognised statistical tests (chi-squared, runs test, autocorrelation). If EuroMillions were manipulated or biased, these tests would find significant statistical patterns.</source>
        <translation>Analisámos os {count} sorteios de {from} a {to} com testes estatísticos reconhecidos (qui-quadrado, teste de sequências, autocorrelação). Se o Euromilhões fosse manipulado ou enviesado, estes testes encontrariam padrões estatísticos significativos.</translation>
    </message>
    <message id="transp_randomness_explanation_plain">
        <source>The published draws are analysed with recognised statistical tests (chi-squared, runs test, autocorrelation). If EuroMillions were manipulated or biased, these tests would find significant statistical patterns.</source>
        <translation>Os sorteios publicados são analisados com testes estatísticos reconhecidos (qui-quadrado, teste de sequências, autocorrelação). Se o Euromilhões fosse manipulado ou enviesado, estes testes encontrariam padrões estatísticos significativos.</translation>
    </message>
    <message id="transp_number_frequency_ok">
        <source>Verified: the counts of numbers 1–50 differ only as much as chance makes them differ. None comes out detectably more than the others.</source>
        <translation>Verificámos: as contagens dos números 1–50 diferem entre si apenas o que o acaso faz diferir. Nenhum sai mais do que os outros de forma detetável.</translation>
    </message>
    <message id="transp_star_frequency_ok">
        <source>Verified: in each star period (1–9, 1–11, 1–12) the counts differ only as much as chance makes them differ. No favourites.</source>
        <translation>Verificámos: em cada período de estrelas (1–9, 1–11, 1–12), as contagens diferem apenas o que o acaso faz diferir. Não há favoritas.</translation>
    </message>
    <message id="transp_pvalue_title">
        <source>Each test: p-value against its level α</source>
        <translation>Cada teste: p-valor contra o seu nível α</translation>
    </message>
    <message id="transp_pvalue_note">
        <source>Logarithmic scale. A p-value left of the α mark would be a result chance rarely gives.</source>
        <translation>Escala logarítmica. Um p-valor à esquerda da marca α seria um resultado que o acaso raramente dá.</translation>
    </message>
    <message id="transp_above_alpha">
        <source>above α</source>
        <translation>acima de α</translation>
    </message>
    <message id="transp_below_alpha">
        <source>below α</source>
        <translation>abaixo de α</translation>
    </message>
    <message id="transp_comparison_explanation">
        <source>For each of the {count} draws from {from} to {to}, each engine made a key using only the draws before that date. We then counted its matches against the real result and compared them with what random keys would match in the same draws.</source>
        <translation>Para cada um dos {count} sorteios de {from} a {to}, cada motor fez uma chave usando apenas os sorteios anteriores a essa data. Depois contámos os acertos contra o resultado real e comparámos com o que chaves ao acaso acertariam nos mesmos sorteios.</translation>
    </message>
    <message id="transp_comparison_explanation_plain">
        <source>For each scored draw, each engine made a key using only the earlier draws. We then counted its matches against the real result and compared them with what random keys would match in the same draws.</source>
        <translation>Para cada sorteio avaliado, cada motor fez uma chave usando apenas os sorteios anteriores. Depois contámos os acertos contra o resultado real e comparámos com o que chaves ao acaso acertariam nos mesmos sorteios.</translation>
    </message>
    <message id="transp_comparison_help">
        <source>Grade: how strong the evidence of matching more than chance is — A (p &lt; 0.001), B (p &lt; 0.01), C (p &lt; 0.05); D: more matches than chance expects, but within what chance gives; F: no more than chance. Hits: the share of predicted balls that were drawn, beside that of random keys. p: the probability that random keys do at least as well. Diversity: how evenly the engine uses the 50 numbers (100% = all equally).</source>
        <translation>Nota: quão forte é a evidência de acertar mais do que o acaso — A (p &lt; 0,001), B (p &lt; 0,01), C (p &lt; 0,05); D: mais acertos do que o acaso espera, mas dentro do que o acaso dá; F: não mais do que o acaso. Acertos: parte das bolas previstas que saíram, ao lado da de chaves ao acaso. p: probabilidade de chaves ao acaso fazerem pelo menos tão bem. Diversidade: quão por igual o motor usa os 50 números (100% = todos por igual).</translation>
    </message>
    <message id="transp_hit_rate_vs_chance">
        <source>Hits {rate} · at random {chance}</source>
        <translation>Acertos {rate} · ao acaso {chance}</translation>
    </message>
    <message id="transp_diversity">
        <source>Diversity: {value}%</source>
        <translation>Diversidade: {value}%</translation>
    </message>
    <message id="transp_conclusion_title">
        <source>The service's conclusion</source>
        <translation>Conclusão do serviço</translation>
    </message>
    <message id="transp_none_beats_chance">
        <source>No engine matches more than chance.</source>
        <translation>Nenhum motor acerta mais do que o acaso.</translation>
    </message>
    <message id="transp_some_beat_chance">
        <source>Some engines are above chance (p &lt; 0.05); with several engines compared, such a result may still be luck.</source>
        <translation>Há motores acima do acaso (p &lt; 0,05); com vários motores comparados, um resultado assim pode ainda ser sorte.</translation>
    </message>
    <message id="transp_truth_impossible">
        <source>The draw machine is a chaotic system: tiny variations in air, temperature, ball rotation make the result TRULY random. Our statistical tests on the {count} draws since {from} confirm: there are no exploitable patterns. If there were, casinos and operators would have fixed it.</source>
        <translation>A máquina de extração é um sistema caótico: pequenas variações no ar, temperatura, rotação das bolas, tornam o resultado VERDADEIRAMENTE aleatório. Os nossos testes estatísticos aos {count} sorteios desde {from} confirmam: não existem padrões exploráveis. Se existissem, os casinos e operadores já teriam corrigido.</translation>
    </message>
    <message id="transp_truth_impossible_plain">
        <source>The draw machine is a chaotic system: tiny variations in air, temperature, ball rotation make the result TRULY random. Every combination has the same probability in every draw, whatever the history.</source>
        <translation>A máquina de extração é um sistema caótico: pequenas variações no ar, temperatura, rotação das bolas, tornam o resultado VERDADEIRAMENTE aleatório. Cada combinação tem a mesma probabilidade em cada sorteio, seja qual for o histórico.</translation>
    </message>
    <message id="transparency_disclaimer_same_chance">
        <source>No engine raises the chance of winning: every key has the same. The engines avoid much-played combinations, which only matters for how a prize is shared.</source>
        <translation>Nenhum motor aumenta a probabilidade de ganhar: todas as chaves têm a mesma. Os motores evitam combinações muito jogadas, o que só conta para a partilha de um prémio.</translation>
    </message>
    <message id="transparency_fair_same_chance">
        <source>The lottery is statistically random: no key is more likely to be drawn than another, whoever makes it.</source>
        <translation>A lotaria é estatisticamente aleatória: nenhuma chave tem mais probabilidade de sair do que outra, seja quem for que a faça.</translation>
    </message>
    <message id="transparency_review_needed">
        <source>Some tests suggest possible patterns. May warrant additional analysis.</source>
        <translation>Foram detetadas anomalias estatísticas que requerem análise adicional.</translation>
    </message>
    <message id="transparency_tests_explained">
        <source>Each test checks if the draw is truly random. Green result = test passed.</source>
        <translation>Cada teste verifica se o sorteio é verdadeiramente aleatório. Resultado verde = teste aprovado.</translation>
    </message>
    <message id="transparency_what_is_test">
        <source>What is this test?</source>
        <translation>O que é este teste?</translation>
    </message>
    <message id="transparency_what_is_comparison">
        <source>How does the comparison work?</source>
        <translation>Como funciona a comparação?</translation>
    </message>
    <message id="transparency_truth_tab">
        <source>The Truth</source>
        <translation>A Verdade</translation>
    </message>
    <message id="transparency_truth_title">
        <source>The Scientific Truth</source>
        <translation>A Verdade Científica</translation>
    </message>
    <message id="transparency_truth_subtitle">
        <source>What no other lottery app tells you</source>
        <translation>O que nenhuma outra app de Euromilhões te diz</translation>
    </message>
    <message id="transparency_truth_math_title">
        <source>The Math Is Clear</source>
        <translation>A Matemática É Clara</translation>
    </message>
    <message id="transparency_truth_math">
        <source>EuroMillions has 139,838,160 possible combinations. Each combination has EXACTLY the same probability of winning: 1 in 139 million. This is an immutable mathematical fact, not an opinion. No algorithm, AI, or "secret system" can change these probabilities.</source>
        <translation>O Euromilhões tem 139.838.160 combinações possíveis. Cada combinação tem EXATAMENTE a mesma probabilidade de sair: 1 em 139 milhões. Isto é um facto matemático imutável, não uma opinião. Nenhum algoritmo, IA, ou "sistema secreto" pode alterar estas probabilidades.</translation>
    </message>
    <message id="transparency_truth_impossible_title">
        <source>Why Nobody Can Predict</source>
        <translation>Porque Ninguém Pode Prever</translation>
    </message>
    <message id="transparency_truth_scam_title">
        <source>Beware of Fraudulent Apps</source>
        <translation>Cuidado Com Apps Fraudulentas</translation>
    </message>
    <message id="transparency_truth_scam">
        <source>If any app promises to "predict winning numbers" or "increase your chances of winning", it is LYING. Ask yourself: if it worked, why sell it for €5 instead of winning millions? These apps exploit confirmation bias - they only show "hits" and hide thousands of failures.</source>
        <translation>Se alguma app promete "prever números vencedores" ou "aumentar probabilidades de ganhar", está a MENTIR. Pergunte-se: se funcionasse, porque vendem a €5 em vez de ganharem milhões? Estas apps exploram viés de confirmação - só mostram "acertos" e escondem milhares de falhas.</translation>
    </message>
    <message id="transparency_truth_approach_title">
        <source>What We Do (Honestly)</source>
        <translation>O Que Nós Fazemos (Honestamente)</translation>
    </message>
    <message id="transparency_truth_approach">
        <source>We don't promise miracles. Our AI analyzes WHICH combinations are popular and helps you AVOID THEM. Why? Because if you win with popular numbers, you share the prize with more people. The probability of winning is the same, but the potential prize is bigger.</source>
        <translation>Não prometemos milagres. A nossa IA analisa QUAIS combinações são populares e ajuda-te a EVITÁ-LAS. Porquê? Porque se ganhares com números populares, divides o prémio com mais pessoas. A probabilidade de ganhar é a mesma, mas o prémio potencial é maior.</translation>
    </message>
    <message id="transparency_truth_conclusion">
        <source>We are the only app that tells you the truth: you cannot beat mathematics. But you can be smart about HOW you choose your numbers.</source>
        <translation>Somos a única app que te diz a verdade: não podes vencer a matemática. Mas podes ser inteligente sobre COMO escolhes os teus números.</translation>
    </message>
    <message id="transparency_test_numbers">
        <source>All Numbers Come Out Equally</source>
        <translation>Todos os Números Saem Igual</translation>
    </message>
    <message id="transparency_test_stars">
        <source>All Stars Come Out Equally</source>
        <translation>Todas as Estrelas Saem Igual</translation>
    </message>
    <message id="transparency_test_sequences">
        <source>Draws Are Independent</source>
        <translation>Os Sorteios São Independentes</translation>
    </message>
    <message id="transparency_test_time">
        <source>No Time Patterns</source>
        <translation>Não Há Padrões no Tempo</translation>
    </message>
    <message id="transparency_test_sequences_ok">
        <source>Verified: the result of one draw doesn't affect the next. They are independent.</source>
        <translation>Verificámos: o resultado de um sorteio não afeta os seguintes. São independentes.</translation>
    </message>
    <message id="transparency_test_time_ok">
        <source>Verified: there are no cycles or predictable patterns over time.</source>
        <translation>Verificámos: não existem ciclos ou padrões previsíveis ao longo do tempo.</translation>
    </message>
    <message id="transparency_test_passed">
        <source>Test passed ✓</source>
        <translation>Teste passou ✓</translation>
    </message>
    <message id="transparency_test_review">
        <source>This test needs more analysis.</source>
        <translation>Este teste precisa de mais análise.</translation>
    </message>
</context>
</TS>
