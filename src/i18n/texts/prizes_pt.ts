<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en">
<context>
    <name>prizes</name>
    <message id="prizes_note">
        <source>Amounts per winner, before tax, rounded as the operator publishes them.</source>
        <translation>Valores por vencedor antes de impostos, arredondados como publicados pelo operador.</translation>
    </message>
    <message id="prizes_unknown">
        <source>amount not yet known</source>
        <translation>valor ainda não conhecido</translation>
    </message>
    <message id="prizes_keys_one">
        <source>1 prize: {list}</source>
        <translation>1 prémio: {list}</translation>
    </message>
    <message id="prizes_keys_many">
        <source>{count} prizes: {list}</source>
        <translation>{count} prémios: {list}</translation>
    </message>
    <message id="prizes_tier_short">
        <source>tier {tier}</source>
        <translation>{tier}.º</translation>
    </message>
    <message id="prizes_total">
        <source>Total won: {amount}, over the {draws} draws with published prizes</source>
        <translation>Total ganho: {amount}, nos {draws} sorteios com prémios publicados</translation>
    </message>
    <message id="prizes_cost">
        <source>Playing it in all {draws} draws would have cost {cost} at today's price ({price} per simple key)</source>
        <translation>Jogá-la em todos os {draws} sorteios teria custado {cost} ao preço de hoje ({price} por aposta simples)</translation>
    </message>
    <message id="prizes_missing">
        <source>{count} wins without a known amount are not in the total</source>
        <translation>{count} prémios sem valor conhecido não entram no total</translation>
    </message>
    <message id="prizes_title">
        <source>Prizes of the {date} draw</source>
        <translation>Prémios do sorteio de {date}</translation>
    </message>
    <message id="prizes_show">
        <source>Show prizes</source>
        <translation>Ver prémios</translation>
    </message>
    <message id="prizes_hide">
        <source>Hide prizes</source>
        <translation>Esconder prémios</translation>
    </message>
    <message id="prizes_col_tier">
        <source>Tier</source>
        <translation>Prémio</translation>
    </message>
    <message id="prizes_col_match">
        <source>Match</source>
        <translation>Acertos</translation>
    </message>
    <message id="prizes_col_winners">
        <source>Winners</source>
        <translation>Vencedores</translation>
    </message>
    <message id="prizes_col_amount">
        <source>Amount</source>
        <translation>Valor</translation>
    </message>
    <message id="prizes_not_published">
        <source>The prizes of this draw have not been published yet.</source>
        <translation>Os prémios deste sorteio ainda não foram publicados.</translation>
    </message>
    <message id="prizes_winners_unknown">
        <source>not yet known</source>
        <translation>ainda não conhecido</translation>
    </message>
    <message id="prizes_nobody">
        <source>nobody: passed to other tiers</source>
        <translation>ninguém: passou a outros prémios</translation>
    </message>
    <message id="prizes_outcome_won">
        <source>Jackpot won ({winners} × {amount}).</source>
        <translation>Jackpot ganho ({winners} × {amount}).</translation>
    </message>
    <message id="prizes_outcome_rolled_over">
        <source>Nobody matched 5+2: the jackpot rolled over to the next draw.</source>
        <translation>Ninguém acertou 5+2: o jackpot acumulou para o sorteio seguinte.</translation>
    </message>
    <message id="prizes_outcome_capped">
        <source>Nobody matched 5+2 and the jackpot was at its cap: the excess was paid to tier 2 (5+1).</source>
        <translation>Ninguém acertou 5+2 e o jackpot estava no limite: o excedente foi pago ao 2.º prémio (5+1).</translation>
    </message>
    <message id="prizes_outcome_rolled_down">
        <source>Nobody matched 5+2 after the last rollover allowed: the jackpot was shared out to tier 2 (5+1).</source>
        <translation>Ninguém acertou 5+2 depois da última acumulação permitida: o jackpot foi repartido pelo 2.º prémio (5+1).</translation>
    </message>
    <message id="prizes_kept">
        <source>Kept on this computer (draw of {date})</source>
        <translation>Guardado neste computador (sorteio de {date})</translation>
    </message>
    <message id="prizes_next_jackpot">
        <source>Jackpot announced for {date}: {amount}</source>
        <translation>Jackpot anunciado para {date}: {amount}</translation>
    </message>
    <message id="prizes_card_won">
        <source>Jackpot won: {winners} × {amount}</source>
        <translation>Jackpot ganho: {winners} × {amount}</translation>
    </message>
    <message id="prizes_card_rolled_over">
        <source>Jackpot rolled over</source>
        <translation>Jackpot acumulou</translation>
    </message>
    <message id="prizes_card_capped">
        <source>Jackpot at its cap: excess paid to 5+1</source>
        <translation>Jackpot no limite: excedente pago ao 5+1</translation>
    </message>
    <message id="prizes_card_rolled_down">
        <source>Jackpot shared out to 5+1</source>
        <translation>Jackpot repartido pelo 5+1</translation>
    </message>
    <message id="prizes_card_not_published">
        <source>Prizes not published yet</source>
        <translation>Prémios ainda não publicados</translation>
    </message>
    <message id="prizes_card_open">
        <source>Enter or double-click on a draw: its prize table.</source>
        <translation>Enter ou duplo clique num sorteio: a sua tabela de prémios.</translation>
    </message>
    <message id="prizes_tier_unpaid">
        <source>no published amount: nobody won this tier in the draw</source>
        <translation>sem valor publicado: ninguém ganhou este prémio no sorteio</translation>
    </message>
</context>
</TS>
