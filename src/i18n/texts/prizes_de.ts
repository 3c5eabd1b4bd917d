<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>prizes</name>
    <message id="prizes_note">
        <source>Amounts per winner, before tax, rounded as the operator publishes them.</source>
        <translation>Beträge je Gewinner vor Steuern, gerundet wie vom Betreiber veröffentlicht.</translation>
    </message>
    <message id="prizes_unknown">
        <source>amount not yet known</source>
        <translation>Betrag noch nicht bekannt</translation>
    </message>
    <message id="prizes_keys_one">
        <source>1 prize: {list}</source>
        <translation>1 Gewinn: {list}</translation>
    </message>
    <message id="prizes_keys_many">
        <source>{count} prizes: {list}</source>
        <translation>{count} Gewinne: {list}</translation>
    </message>
    <message id="prizes_tier_short">
        <source>tier {tier}</source>
        <translation>Rang {tier}</translation>
    </message>
    <message id="prizes_total">
        <source>Total won: {amount}, over the {draws} draws with published prizes</source>
        <translation>Insgesamt gewonnen: {amount}, in den {draws} Ziehungen mit veröffentlichten Gewinnen</translation>
    </message>
    <message id="prizes_cost">
        <source>Playing it in all {draws} draws would have cost {cost} at today's price ({price} per simple key)</source>
        <translation>Sie in allen {draws} Ziehungen zu spielen hätte zum heutigen Preis {cost} gekostet ({price} je einfachem Tipp)</translation>
    </message>
    <message id="prizes_missing">
        <source>{count} wins without a known amount are not in the total</source>
        <translation>{count} Gewinne ohne bekannten Betrag sind nicht mitgezählt</translation>
    </message>
    <message id="prizes_title">
        <source>Prizes of the {date} draw</source>
        <translation>Gewinne der Ziehung vom {date}</translation>
    </message>
    <message id="prizes_show">
        <source>Show prizes</source>
        <translation>Gewinne zeigen</translation>
    </message>
    <message id="prizes_hide">
        <source>Hide prizes</source>
        <translation>Gewinne ausblenden</translation>
    </message>
    <message id="prizes_col_tier">
        <source>Tier</source>
        <translation>Rang</translation>
    </message>
    <message id="prizes_col_match">
        <source>Match</source>
        <translation>Treffer</translation>
    </message>
    <message id="prizes_col_winners">
        <source>Winners</source>
        <translation>Gewinner</translation>
    </message>
    <message id="prizes_col_amount">
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message id="prizes_not_published">
        <source>The prizes of this draw have not been published yet.</source>
        <translation>Die Gewinne dieser Ziehung sind noch nicht veröffentlicht.</translation>
    </message>
    <message id="prizes_winners_unknown">
        <source>not yet known</source>
        <translation>noch nicht bekannt</translation>
    </message>
    <message id="prizes_nobody">
        <source>nobody: passed to other tiers</source>
        <translation>niemand: an andere Ränge weitergegeben</translation>
    </message>
    <message id="prizes_outcome_won">
        <source>Jackpot won ({winners} × {amount}).</source>
        <translation>Jackpot geknackt ({winners} × {amount}).</translation>
    </message>
    <message id="prizes_outcome_rolled_over">
        <source>Nobody matched 5+2: the jackpot rolled over to the next draw.</source>
        <translation>Niemand hatte 5+2: der Jackpot ging in die nächste Ziehung.</translation>
    </message>
    <message id="prizes_outcome_capped">
        <source>Nobody matched 5+2 and the jackpot was at its cap: the excess was paid to tier 2 (5+1).</source>
        <translation>Niemand hatte 5+2 und der Jackpot war an seiner Obergrenze: der Überschuss ging an Rang 2 (5+1).</translation>
    </message>
    <message id="prizes_outcome_rolled_down">
        <source>Nobody matched 5+2 after the last rollover allowed: the jackpot was shared out to tier 2 (5+1).</source>
        <translation>Niemand hatte 5+2 nach der letzten erlaubten Übertragung: der Jackpot wurde auf Rang 2 (5+1) verteilt.</translation>
    </message>
    <message id="prizes_kept">
        <source>Kept on this computer (draw of {date})</source>
        <translation>Auf diesem Computer gespeichert (Ziehung vom {date})</translation>
    </message>
    <message id="prizes_next_jackpot">
        <source>Jackpot announced for {date}: {amount}</source>
        <translation>Angekündigter Jackpot für {date}: {amount}</translation>
    </message>
    <message id="prizes_card_won">
        <source>Jackpot won: {winners} × {amount}</source>
        <translation>Jackpot geknackt: {winners} × {amount}</translation>
    </message>
    <message id="prizes_card_rolled_over">
        <source>Jackpot rolled over</source>
        <translation>Jackpot nicht geknackt</translation>
    </message>
    <message id="prizes_card_capped">
        <source>Jackpot at its cap: excess paid to 5+1</source>
        <translation>Jackpot an der Obergrenze: Überschuss an 5+1</translation>
    </message>
    <message id="prizes_card_rolled_down">
        <source>Jackpot shared out to 5+1</source>
        <translation>Jackpot auf 5+1 verteilt</translation>
    </message>
    <message id="prizes_card_not_published">
        <source>Prizes not published yet</source>
        <translation>Gewinne noch nicht veröffentlicht</translation>
    </message>
    <message id="prizes_card_open">
        <source>Enter or double-click on a draw: its prize table.</source>
        <translation>Eingabe oder Doppelklick auf eine Ziehung: ihre Gewinntabelle.</translation>
    </message>
    <message id="prizes_tier_unpaid">
        <source>no published amount: nobody won this tier in the draw</source>
        <translation>kein veröffentlichter Betrag: niemand hat diesen Rang in der Ziehung gewonnen</translation>
    </message>
</context>
</TS>
