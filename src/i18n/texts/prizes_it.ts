<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>prizes</name>
    <message id="prizes_note">
        <source>Amounts per winner, before tax, rounded as the operator publishes them.</source>
        <translation>Importi per vincitore al lordo delle imposte, arrotondati come pubblicati dall'operatore.</translation>
    </message>
    <message id="prizes_unknown">
        <source>amount not yet known</source>
        <translation>importo non ancora noto</translation>
    </message>
    <message id="prizes_keys_one">
        <source>1 prize: {list}</source>
        <translation>1 premio: {list}</translation>
    </message>
    <message id="prizes_keys_many">
        <source>{count} prizes: {list}</source>
        <translation>{count} premi: {list}</translation>
    </message>
    <message id="prizes_tier_short">
        <source>tier {tier}</source>
        <translation>categoria {tier}</translation>
    </message>
    <message id="prizes_total">
        <source>Total won: {amount}, over the {draws} draws with published prizes</source>
        <translation>Totale vinto: {amount}, nelle {draws} estrazioni con premi pubblicati</translation>
    </message>
    <message id="prizes_cost">
        <source>Playing it in all {draws} draws would have cost {cost} at today's price ({price} per simple key)</source>
        <translation>Giocarla in tutte le {draws} estrazioni sarebbe costato {cost} al prezzo di oggi ({price} per combinazione semplice)</translation>
    </message>
    <message id="prizes_missing">
        <source>{count} wins without a known amount are not in the total</source>
        <translation>{count} vincite senza importo noto non sono nel totale</translation>
    </message>
    <message id="prizes_title">
        <source>Prizes of the {date} draw</source>
        <translation>Premi dell'estrazione del {date}</translation>
    </message>
    <message id="prizes_show">
        <source>Show prizes</source>
        <translation>Mostra premi</translation>
    </message>
    <message id="prizes_hide">
        <source>Hide prizes</source>
        <translation>Nascondi premi</translation>
    </message>
    <message id="prizes_col_tier">
        <source>Tier</source>
        <translation>Categoria</translation>
    </message>
    <message id="prizes_col_match">
        <source>Match</source>
        <translation>Numeri</translation>
    </message>
    <message id="prizes_col_winners">
        <source>Winners</source>
        <translation>Vincitori</translation>
    </message>
    <message id="prizes_col_amount">
        <source>Amount</source>
        <translation>Importo</translation>
    </message>
    <message id="prizes_not_published">
        <source>The prizes of this draw have not been published yet.</source>
        <translation>I premi di questa estrazione non sono ancora stati pubblicati.</translation>
    </message>
    <message id="prizes_winners_unknown">
        <source>not yet known</source>
        <translation>non ancora noto</translation>
    </message>
    <message id="prizes_nobody">
        <source>nobody: passed to other tiers</source>
        <translation>nessuno: passato ad altre categorie</translation>
    </message>
    <message id="prizes_outcome_won">
        <source>Jackpot won ({winners} × {amount}).</source>
        <translation>Jackpot vinto ({winners} × {amount}).</translation>
    </message>
    <message id="prizes_outcome_rolled_over">
        <source>Nobody matched 5+2: the jackpot rolled over to the next draw.</source>
        <translation>Nessuno ha fatto 5+2: il jackpot passa all'estrazione successiva.</translation>
    </message>
    <message id="prizes_outcome_capped">
        <source>Nobody matched 5+2 and the jackpot was at its cap: the excess was paid to tier 2 (5+1).</source>
        <translation>Nessuno ha fatto 5+2 e il jackpot era al tetto: l'eccedenza è andata alla categoria 2 (5+1).</translation>
    </message>
    <message id="prizes_outcome_rolled_down">
        <source>Nobody matched 5+2 after the last rollover allowed: the jackpot was shared out to tier 2 (5+1).</source>
        <translation>Nessuno ha fatto 5+2 dopo l'ultimo riporto ammesso: il jackpot è stato ripartito sulla categoria 2 (5+1).</translation>
    </message>
    <message id="prizes_kept">
        <source>Kept on this computer (draw of {date})</source>
        <translation>Conservato su questo computer (estrazione del {date})</translation>
    </message>
    <message id="prizes_next_jackpot">
        <source>Jackpot announced for {date}: {amount}</source>
        <translation>Jackpot annunciato per il {date}: {amount}</translation>
    </message>
    <message id="prizes_card_won">
        <source>Jackpot won: {winners} × {amount}</source>
        <translation>Jackpot vinto: {winners} × {amount}</translation>
    </message>
    <message id="prizes_card_rolled_over">
        <source>Jackpot rolled over</source>
        <translation>Jackpot non vinto</translation>
    </message>
    <message id="prizes_card_capped">
        <source>Jackpot at its cap: excess paid to 5+1</source>
        <translation>Jackpot al tetto: eccedenza al 5+1</translation>
    </message>
    <message id="prizes_card_rolled_down">
        <source>Jackpot shared out to 5+1</source>
        <translation>Jackpot ripartito sul 5+1</translation>
    </message>
    <message id="prizes_card_not_published">
        <source>Prizes not published yet</source>
        <translation>Premi non ancora pubblicati</translation>
    </message>
    <message id="prizes_card_open">
        <source>Enter or double-click on a draw: its prize table.</source>
        <translation>Invio o doppio clic su un'estrazione: la sua tabella dei premi.</translation>
    </message>
    <message id="prizes_tier_unpaid">
        <source>no published amount: nobody won this tier in the draw</source>
        <translation>nessun importo pubblicato: nessuno ha vinto questa categoria nell'estrazione</translation>
    </message>
</context>
</TS>
