<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>prizes</name>
    <message id="prizes_note">
        <source>Amounts per winner, before tax, rounded as the operator publishes them.</source>
        <translation>Montants par gagnant, avant impôts, arrondis comme les publie l'opérateur.</translation>
    </message>
    <message id="prizes_unknown">
        <source>amount not yet known</source>
        <translation>montant pas encore connu</translation>
    </message>
    <message id="prizes_keys_one">
        <source>1 prize: {list}</source>
        <translation>1 gain : {list}</translation>
    </message>
    <message id="prizes_keys_many">
        <source>{count} prizes: {list}</source>
        <translation>{count} gains : {list}</translation>
    </message>
    <message id="prizes_tier_short">
        <source>tier {tier}</source>
        <translation>rang {tier}</translation>
    </message>
    <message id="prizes_total">
        <source>Total won: {amount}, over the {draws} draws with published prizes</source>
        <translation>Total gagné : {amount}, sur les {draws} tirages aux gains publiés</translation>
    </message>
    <message id="prizes_cost">
        <source>Playing it in all {draws} draws would have cost {cost} at today's price ({price} per simple key)</source>
        <translation>La jouer aux {draws} tirages aurait coûté {cost} au prix d'aujourd'hui ({price} par grille simple)</translation>
    </message>
    <message id="prizes_missing">
        <source>{count} wins without a known amount are not in the total</source>
        <translation>{count} gains sans montant connu ne sont pas comptés</translation>
    </message>
    <message id="prizes_title">
        <source>Prizes of the {date} draw</source>
        <translation>Gains du tirage du {date}</translation>
    </message>
    <message id="prizes_show">
        <source>Show prizes</source>
        <translation>Voir les gains</translation>
    </message>
    <message id="prizes_hide">
        <source>Hide prizes</source>
        <translation>Masquer les gains</translation>
    </message>
    <message id="prizes_col_tier">
        <source>Tier</source>
        <translation>Rang</translation>
    </message>
    <message id="prizes_col_match">
        <source>Match</source>
        <translation>Bons numéros</translation>
    </message>
    <message id="prizes_col_winners">
        <source>Winners</source>
        <translation>Gagnants</translation>
    </message>
    <message id="prizes_col_amount">
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message id="prizes_not_published">
        <source>The prizes of this draw have not been published yet.</source>
        <translation>Les gains de ce tirage n'ont pas encore été publiés.</translation>
    </message>
    <message id="prizes_winners_unknown">
        <source>not yet known</source>
        <translation>pas encore connu</translation>
    </message>
    <message id="prizes_nobody">
        <source>nobody: passed to other tiers</source>
        <translation>personne : reporté sur d'autres rangs</translation>
    </message>
    <message id="prizes_outcome_won">
        <source>Jackpot won ({winners} × {amount}).</source>
        <translation>Jackpot remporté ({winners} × {amount}).</translation>
    </message>
    <message id="prizes_outcome_rolled_over">
        <source>Nobody matched 5+2: the jackpot rolled over to the next draw.</source>
        <translation>Personne n'a trouvé 5+2 : le jackpot est reporté au tirage suivant.</translation>
    </message>
    <message id="prizes_outcome_capped">
        <source>Nobody matched 5+2 and the jackpot was at its cap: the excess was paid to tier 2 (5+1).</source>
        <translation>Personne n'a trouvé 5+2 et le jackpot était à son plafond : l'excédent a été versé au rang 2 (5+1).</translation>
    </message>
    <message id="prizes_outcome_rolled_down">
        <source>Nobody matched 5+2 after the last rollover allowed: the jackpot was shared out to tier 2 (5+1).</source>
        <translation>Personne n'a trouvé 5+2 après le dernier report permis : le jackpot a été réparti sur le rang 2 (5+1).</translation>
    </message>
    <message id="prizes_kept">
        <source>Kept on this computer (draw of {date})</source>
        <translation>Conservé sur cet ordinateur (tirage du {date})</translation>
    </message>
    <message id="prizes_next_jackpot">
        <source>Jackpot announced for {date}: {amount}</source>
        <translation>Jackpot annoncé pour le {date} : {amount}</translation>
    </message>
    <message id="prizes_card_won">
        <source>Jackpot won: {winners} × {amount}</source>
        <translation>Jackpot remporté : {winners} × {amount}</translation>
    </message>
    <message id="prizes_card_rolled_over">
        <source>Jackpot rolled over</source>
        <translation>Jackpot reporté</translation>
    </message>
    <message id="prizes_card_capped">
        <source>Jackpot at its cap: excess paid to 5+1</source>
        <translation>Jackpot au plafond : excédent versé au 5+1</translation>
    </message>
    <message id="prizes_card_rolled_down">
        <source>Jackpot shared out to 5+1</source>
        <translation>Jackpot réparti sur le 5+1</translation>
    </message>
    <message id="prizes_card_not_published">
        <source>Prizes not published yet</source>
        <translation>Gains pas encore publiés</translation>
    </message>
    <message id="prizes_card_open">
        <source>Enter or double-click on a draw: its prize table.</source>
        <translation>Entrée ou double clic sur un tirage : son tableau des gains.</translation>
    </message>
    <message id="prizes_tier_unpaid">
        <source>no published amount: nobody won this tier in the draw</source>
        <translation>aucun montant publié : personne n'a gagné ce rang au tirage</translation>
    </message>
</context>
</TS>
