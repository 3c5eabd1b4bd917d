<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>transparency</name>
    <message id="transp_load_error">
        <source>Error loading data</source>
        <translation>Error loading data</translation>
    </message>
    <message id="transp_retry">
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
    <message id="transp_draws_analyzed">
        <source>{count} draws analysed, {from} to {to}</source>
        <translation>{count} draws analysed, {from} to {to}</translation>
    </message>
    <message id="transp_randomness_explanation">
        <source>We analysed the {count} draws from {from} to {to} with recognised statistical tests (chi-squared, runs test, autocorrelation). If EuroMillions were manipulated or biased, these tests would find significant statistical patterns.</source>
        <translation>We analysed the {count} draws from {from} to {to} with recognised statistical tests (chi-squared, runs test, autocorrelation). If EuroMillions were manipulated or biased, these tests would find significant statistical patterns.</translation>
    </message>
    <message id="transp_randomness_explanation_plain">
        <source>The published draws are analysed with recognised statistical tests (chi-squared, runs test, autocorrelation). If EuroMillions were manipulated or biased, these tests would find significant statistical patterns.</source>
        <translation>The published draws are analysed with recognised statistical tests (chi-squared, runs test, autocorrelation). If EuroMillions were manipulated or biased, these tests would find significant statistical patterns.</translation>
    </message>
    <message id="transp_number_frequency_ok">
        <source>Verified: the counts of numbers 1–50 differ only as much as chance makes them differ. None comes out detectably more than the others.</source>
        <translation>Verified: the counts of numbers 1–50 differ only as much as chance makes them differ. None comes out detectably more than the others.</translation>
    </message>
    <message id="transp_star_frequency_ok">
        <source>Verified: in each star period (1–9, 1–11, 1–12) the counts differ only as much as chance makes them differ. No favourites.</source>
        <translation>Verified: in each star period (1–9, 1–11, 1–12) the counts differ only as much as chance makes them differ. No favourites.</translation>
    </message>
    <message id="transp_pvalue_title">
        <source>Each test: p-value against its level α</source>
        <translation>Each test: p-value against its level α</translation>
    </message>
    <message id="transp_pvalue_note">
        <source>Logarithmic scale. A p-value left of the α mark would be a result chance rarely gives.</source>
        <translation>Logarithmic scale. A p-value left of the α mark would be a result chance rarely gives.</translation>
    </message>
    <message id="transp_above_alpha">
        <source>above α</source>
        <translation>above α</translation>
    </message>
    <message id="transp_below_alpha">
        <source>below α</source>
        <translation>below α</translation>
    </message>
    <message id="transp_comparison_explanation">
        <source>For each of the {count} draws from {from} to {to}, each engine made a key using only the draws before that date. We then counted its matches against the real result and compared them with what random keys would match in the same draws.</source>
        <translation>For each of the {count} draws from {from} to {to}, each engine made a key using only the draws before that date. We then counted its matches against the real result and compared them with what random keys would match in the same draws.</translation>
    </message>
    <message id="transp_comparison_explanation_plain">
        <source>For each scored draw, each engine made a key using only the earlier draws. We then counted its matches against the real result and compared them with what random keys would match in the same draws.</source>
        <translation>For each scored draw, each engine made a key using only the earlier draws. We then counted its matches against the real result and compared them with what random keys would match in the same draws.</translation>
    </message>
    <message id="transp_comparison_help">
        <source>Grade: how strong the evidence of matching more than chance is — A (p &lt; 0.001), B (p &lt; 0.01), C (p &lt; 0.05); D: more matches than chance expects, but within what chance gives; F: no more than chance. Hits: the share of predicted balls that were drawn, beside that of random keys. p: the probability that random keys do at least as well. Diversity: how evenly the engine uses the 50 numbers (100% = all equally).</source>
        <translation>Grade: how strong the evidence of matching more than chance is — A (p &lt; 0.001), B (p &lt; 0.01), C (p &lt; 0.05); D: more matches than chance expects, but within what chance gives; F: no more than chance. Hits: the share of predicted balls that were drawn, beside that of random keys. p: the probability that random keys do at least as well. Diversity: how evenly the engine uses the 50 numbers (100% = all equally).</translation>
    </message>
    <message id="transp_hit_rate_vs_chance">
        <source>Hits {rate} · at random {chance}</source>
        <translation>Hits {rate} · at random {chance}</translation>
    </message>
    <message id="transp_diversity">
        <source>Diversity: {value}%</source>
        <translation>Diversity: {value}%</translation>
    </message>
    <message id="transp_conclusion_title">
        <source>The service's conclusion</source>
        <translation>The service's conclusion</translation>
    </message>
    <message id="transp_none_beats_chance">
        <source>No engine matches more than chance.</source>
        <translation>No engine matches more than chance.</translation>
    </message>
    <message id="transp_some_beat_chance">
        <source>Some engines are above chance (p &lt; 0.05); with several engines compared, such a result may still be luck.</source>
        <translation>Some engines are above chance (p &lt; 0.05); with several engines compared, such a result may still be luck.</translation>
    </message>
    <message id="transp_truth_impossible">
        <source>The draw machine is a chaotic system: tiny variations in air, temperature, ball rotation make the result TRULY random. Our statistical tests on the {count} draws since {from} confirm: there are no exploitable patterns. If there were, casinos and operators would have fixed it.</source>
        <translation>The draw machine is a chaotic system: tiny variations in air, temperature, ball rotation make the result TRULY random. Our statistical tests on the {count} draws since {from} confirm: there are no exploitable patterns. If there were, casinos and operators would have fixed it.</translation>
    </message>
    <message id="transp_truth_impossible_plain">
        <source>The draw machine is a chaotic system: tiny variations in air, temperature, ball rotation make the result TRULY random. Every combination has the same probability in every draw, whatever the history.</source>
        <translation>The draw machine is a chaotic system: tiny variations in air, temperature, ball rotation make the result TRULY random. Every combination has the same probability in every draw, whatever the history.</translation>
    </message>
    <message id="transparency_disclaimer_same_chance">
        <source>No engine raises the chance of winning: every key has the same. The engines avoid much-played combinations, which only matters for how a prize is shared.</source>
        <translation>No engine raises the chance of winning: every key has the same. The engines avoid much-played combinations, which only matters for how a prize is shared.</translation>
    </message>
    <message id="transparency_fair_same_chance">
        <source>The lottery is statistically random: no key is more likely to be drawn than another, whoever makes it.</source>
        <translation>The lottery is statistically random: no key is more likely to be drawn than another, whoever makes it.</translation>
    </message>
    <message id="transparency_review_needed">
        <source>Some tests suggest possible patterns. May warrant additional analysis.</source>
        <translation>Some tests suggest possible patterns. May warrant additional analysis.</translation>
    </message>
    <message id="transparency_tests_explained">
        <source>Each test checks if the draw is truly random. Green result = test passed.</source>
        <translation>Each test checks if the draw is truly random. Green result = test passed.</translation>
    </message>
    <message id="transparency_what_is_test">
        <source>What is this test?</source>
        <translation>What is this test?</translation>
    </message>
    <message id="transparency_what_is_comparison">
        <source>How does the comparison work?</source>
        <translation>How does the comparison work?</translation>
    </message>
    <message id="transparency_truth_tab">
        <source>The Truth</source>
        <translation>The Truth</translation>
    </message>
    <message id="transparency_truth_title">
        <source>The Scientific Truth</source>
        <translation>The Scientific Truth</translation>
    </message>
    <message id="transparency_truth_subtitle">
        <source>What no other lottery app tells you</source>
        <translation>What no other lottery app tells you</translation>
    </message>
    <message id="transparency_truth_math_title">
        <source>The Math Is Clear</source>
        <translation>The Math Is Clear</translation>
    </message>
    <message id="transparency_truth_math">
        <source>EuroMillions has 139,838,160 possible combinations. Each combination has EXACTLY the same probability of winning: 1 in 139 million. This is an immutable mathematical fact, not an opinion. No algorithm, AI, or "secret system" can change these probabilities.</source>
        <translation>EuroMillions has 139,838,160 possible combinations. Each combination has EXACTLY the same probability of winning: 1 in 139 million. This is an immutable mathematical fact, not an opinion. No algorithm, AI, or "secret system" can change these probabilities.</translation>
    </message>
    <message id="transparency_truth_impossible_title">
        <source>Why Nobody Can Predict</source>
        <translation>Why Nobody Can Predict</translation>
    </message>
    <message id="transparency_truth_scam_title">
        <source>Beware of Fraudulent Apps</source>
        <translation>Beware of Fraudulent Apps</translation>
    </message>
    <message id="transparency_truth_scam">
        <source>If any app promises to "predict winning numbers" or "increase your chances of winning", it is LYING. Ask yourself: if it worked, why sell it for €5 instead of winning millions? These apps exploit confirmation bias - they only show "hits" and hide thousands of failures.</source>
        <translation>If any app promises to "predict winning numbers" or "increase your chances of winning", it is LYING. Ask yourself: if it worked, why sell it for €5 instead of winning millions? These apps exploit confirmation bias - they only show "hits" and hide thousands of failures.</translation>
    </message>
    <message id="transparency_truth_approach_title">
        <source>What We Do (Honestly)</source>
        <translation>What We Do (Honestly)</translation>
    </message>
    <message id="transparency_truth_approach">
        <source>We don't promise miracles. Our AI analyzes WHICH combinations are popular and helps you AVOID THEM. Why? Because if you win with popular numbers, you share the prize with more people. The probability of winning is the same, but the potential prize is bigger.</source>
        <translation>We don't promise miracles. Our AI analyzes WHICH combinations are popular and helps you AVOID THEM. Why? Because if you win with popular numbers, you share the prize with more people. The probability of winning is the same, but the potential prize is bigger.</translation>
    </message>
    <message id="transparency_truth_conclusion">
        <source>We are the only app that tells you the truth: you cannot beat mathematics. But you can be smart about HOW you choose your numbers.</source>
        <translation>We are the only app that tells you the truth: you cannot beat mathematics. But you can be smart about HOW you choose your numbers.</translation>
    </message>
    <message id="transparency_test_numbers">
        <source>All Numbers Come Out Equally</source>
        <translation>All Numbers Come Out Equally</translation>
    </message>
    <message id="transparency_test_stars">
        <source>All Stars Come Out Equally</source>
        <translation>All Stars Come Out Equally</translation>
    </message>
    <message id="transparency_test_sequences">
        <source>Draws Are Independent</source>
        <translation>Draws Are Independent</translation>
    </message>
    <message id="transparency_test_time">
        <source>No Time Patterns</source>
        <translation>No Time Patterns</translation>
    </message>
    <message id="transparency_test_sequences_ok">
        <source>Verified: the result of one draw doesn't affect the next. They are independent.</source>
        <translation>Verified: the result of one draw doesn't affect the next. They are independent.</translation>
    </message>
    <message id="transparency_test_time_ok">
        <source>Verified: there are no cycles or predictable patterns over time.</source>
        <translation>Verified: there are no cycles or predictable patterns over time.</translation>
    </message>
    <message id="transparency_test_passed">
        <source>Test passed ✓</source>
        <translation>Test passed ✓</translation>
    </message>
    <message id="transparency_test_review">
        <source>This test needs more analysis.</source>
        <translation>This test needs more analysis.</translation>
    </message>
</context>
</TS>
