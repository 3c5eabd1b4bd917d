<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>prizes</name>
    <message id="prizes_note">
        <source>Amounts per winner, before tax, rounded as the operator publishes them.</source>
        <translation>Amounts per winner, before tax, rounded as the operator publishes them.</translation>
    </message>
    <message id="prizes_unknown">
        <source>amount not yet known</source>
        <translation>amount not yet known</translation>
    </message>
    <message id="prizes_keys_one">
        <source>1 prize: {list}</source>
        <translation>1 prize: {list}</translation>
    </message>
    <message id="prizes_keys_many">
        <source>{count} prizes: {list}</source>
        <translation>{count} prizes: {list}</translation>
    </message>
    <message id="prizes_tier_short">
        <source>tier {tier}</source>
        <translation>tier {tier}</translation>
    </message>
    <message id="prizes_total">
        <source>Total won: {amount}, over the {draws} draws with published prizes</source>
        <translation>Total won: {amount}, over the {draws} draws with published prizes</translation>
    </message>
    <message id="prizes_cost">
        <source>Playing it in all {draws} draws would have cost {cost} at today's price ({price} per simple key)</source>
        <translation>Playing it in all {draws} draws would have cost {cost} at today's price ({price} per simple key)</translation>
    </message>
    <message id="prizes_missing">
        <source>{count} wins without a known amount are not in the total</source>
        <translation>{count} wins without a known amount are not in the total</translation>
    </message>
    <message id="prizes_title">
        <source>Prizes of the {date} draw</source>
        <translation>Prizes of the {date} draw</translation>
    </message>
    <message id="prizes_show">
        <source>Show prizes</source>
        <translation>Show prizes</translation>
    </message>
    <message id="prizes_hide">
        <source>Hide prizes</source>
        <translation>Hide prizes</translation>
    </message>
    <message id="prizes_col_tier">
        <source>Tier</source>
        <translation>Tier</translation>
    </message>
    <message id="prizes_col_match">
        <source>Match</source>
        <translation>Match</translation>
    </message>
    <message id="prizes_col_winners">
        <source>Winners</source>
        <translation>Winners</translation>
    </message>
    <message id="prizes_col_amount">
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message id="prizes_not_published">
        <source>The prizes of this draw have not been published yet.</source>
        <translation>The prizes of this draw have not been published yet.</translation>
    </message>
    <message id="prizes_winners_unknown">
        <source>not yet known</source>
        <translation>not yet known</translation>
    </message>
    <message id="prizes_nobody">
        <source>nobody: passed to other tiers</source>
        <translation>nobody: passed to other tiers</translation>
    </message>
    <message id="prizes_outcome_won">
        <source>Jackpot won ({winners} × {amount}).</source>
        <translation>Jackpot won ({winners} × {amount}).</translation>
    </message>
    <message id="prizes_outcome_rolled_over">
        <source>Nobody matched 5+2: the jackpot rolled over to the next draw.</source>
        <translation>Nobody matched 5+2: the jackpot rolled over to the next draw.</translation>
    </message>
    <message id="prizes_outcome_capped">
        <source>Nobody matched 5+2 and the jackpot was at its cap: the excess was paid to tier 2 (5+1).</source>
        <translation>Nobody matched 5+2 and the jackpot was at its cap: the excess was paid to tier 2 (5+1).</translation>
    </message>
    <message id="prizes_outcome_rolled_down">
        <source>Nobody matched 5+2 after the last rollover allowed: the jackpot was shared out to tier 2 (5+1).</source>
        <translation>Nobody matched 5+2 after the last rollover allowed: the jackpot was shared out to tier 2 (5+1).</translation>
    </message>
    <message id="prizes_kept">
        <source>Kept on this computer (draw of {date})</source>
        <translation>Kept on this computer (draw of {date})</translation>
    </message>
    <message id="prizes_next_jackpot">
        <source>Jackpot announced for {date}: {amount}</source>
        <translation>Jackpot announced for {date}: {amount}</translation>
    </message>
    <message id="prizes_card_won">
        <source>Jackpot won: {winners} × {amount}</source>
        <translation>Jackpot won: {winners} × {amount}</translation>
    </message>
    <message id="prizes_card_rolled_over">
        <source>Jackpot rolled over</source>
        <translation>Jackpot rolled over</translation>
    </message>
    <message id="prizes_card_capped">
        <source>Jackpot at its cap: excess paid to 5+1</source>
        <translation>Jackpot at its cap: excess paid to 5+1</translation>
    </message>
    <message id="prizes_card_rolled_down">
        <source>Jackpot shared out to 5+1</source>
        <translation>Jackpot shared out to 5+1</translation>
    </message>
    <message id="prizes_card_not_published">
        <source>Prizes not published yet</source>
        <translation>Prizes not published yet</translation>
    </message>
    <message id="prizes_card_open">
        <source>Enter or double-click on a draw: its prize table.</source>
        <translation>Enter or double-click on a draw: its prize table.</translation>
    </message>
    <message id="prizes_tier_unpaid">
        <source>no published amount: nobody won this tier in the draw</source>
        <translation>no published amount: nobody won this tier in the draw</translation>
    </message>
</context>
</TS>
