<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>prizes</name>
    <message id="prizes_note">
        <source>Amounts per winner, before tax, rounded as the operator publishes them.</source>
        <translation>Importes por ganador antes de impuestos, redondeados como los publica el operador.</translation>
    </message>
    <message id="prizes_unknown">
        <source>amount not yet known</source>
        <translation>importe aún no conocido</translation>
    </message>
    <message id="prizes_keys_one">
        <source>1 prize: {list}</source>
        <translation>1 premio: {list}</translation>
    </message>
    <message id="prizes_keys_many">
        <source>{count} prizes: {list}</source>
        <translation>{count} premios: {list}</translation>
    </message>
    <message id="prizes_tier_short">
        <source>tier {tier}</source>
        <translation>categoría {tier}</translation>
    </message>
    <message id="prizes_total">
        <source>Total won: {amount}, over the {draws} draws with published prizes</source>
        <translation>Total ganado: {amount}, en los {draws} sorteos con premios publicados</translation>
    </message>
    <message id="prizes_cost">
        <source>Playing it in all {draws} draws would have cost {cost} at today's price ({price} per simple key)</source>
        <translation>Jugarla en los {draws} sorteos habría costado {cost} al precio de hoy ({price} por apuesta simple)</translation>
    </message>
    <message id="prizes_missing">
        <source>{count} wins without a known amount are not in the total</source>
        <translation>{count} premios sin importe conocido no entran en el total</translation>
    </message>
    <message id="prizes_title">
        <source>Prizes of the {date} draw</source>
        <translation>Premios del sorteo del {date}</translation>
    </message>
    <message id="prizes_show">
        <source>Show prizes</source>
        <translation>Ver premios</translation>
    </message>
    <message id="prizes_hide">
        <source>Hide prizes</source>
        <translation>Ocultar premios</translation>
    </message>
    <message id="prizes_col_tier">
        <source>Tier</source>
        <translation>Categoría</translation>
    </message>
    <message id="prizes_col_match">
        <source>Match</source>
        <translation>Aciertos</translation>
    </message>
    <message id="prizes_col_winners">
        <source>Winners</source>
        <translation>Acertantes</translation>
    </message>
    <message id="prizes_col_amount">
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message id="prizes_not_published">
        <source>The prizes of this draw have not been published yet.</source>
        <translation>Los premios de este sorteo aún no se han publicado.</translation>
    </message>
    <message id="prizes_winners_unknown">
        <source>not yet known</source>
        <translation>aún no conocido</translation>
    </message>
    <message id="prizes_nobody">
        <source>nobody: passed to other tiers</source>
        <translation>nadie: pasa a otras categorías</translation>
    </message>
    <message id="prizes_outcome_won">
        <source>Jackpot won ({winners} × {amount}).</source>
        <translation>Bote ganado ({winners} × {amount}).</translation>
    </message>
    <message id="prizes_outcome_rolled_over">
        <source>Nobody matched 5+2: the jackpot rolled over to the next draw.</source>
        <translation>Nadie acertó 5+2: el bote pasó al sorteo siguiente.</translation>
    </message>
    <message id="prizes_outcome_capped">
        <source>Nobody matched 5+2 and the jackpot was at its cap: the excess was paid to tier 2 (5+1).</source>
        <translation>Nadie acertó 5+2 y el bote estaba en su tope: el excedente se pagó a la categoría 2 (5+1).</translation>
    </message>
    <message id="prizes_outcome_rolled_down">
        <source>Nobody matched 5+2 after the last rollover allowed: the jackpot was shared out to tier 2 (5+1).</source>
        <translation>Nadie acertó 5+2 tras el último bote permitido: el bote se repartió en la categoría 2 (5+1).</translation>
    </message>
    <message id="prizes_kept">
        <source>Kept on this computer (draw of {date})</source>
        <translation>Guardado en este ordenador (sorteo del {date})</translation>
    </message>
    <message id="prizes_next_jackpot">
        <source>Jackpot announced for {date}: {amount}</source>
        <translation>Bote anunciado para el {date}: {amount}</translation>
    </message>
    <message id="prizes_card_won">
        <source>Jackpot won: {winners} × {amount}</source>
        <translation>Bote ganado: {winners} × {amount}</translation>
    </message>
    <message id="prizes_card_rolled_over">
        <source>Jackpot rolled over</source>
        <translation>Bote acumulado</translation>
    </message>
    <message id="prizes_card_capped">
        <source>Jackpot at its cap: excess paid to 5+1</source>
        <translation>Bote en su tope: excedente pagado al 5+1</translation>
    </message>
    <message id="prizes_card_rolled_down">
        <source>Jackpot shared out to 5+1</source>
        <translation>Bote repartido en el 5+1</translation>
    </message>
    <message id="prizes_card_not_published">
        <source>Prizes not published yet</source>
        <translation>Premios aún no publicados</translation>
    </message>
    <message id="prizes_card_open">
        <source>Enter or double-click on a draw: its prize table.</source>
        <translation>Intro o doble clic en un sorteo: su tabla de premios.</translation>
    </message>
    <message id="prizes_tier_unpaid">
        <source>no published amount: nobody won this tier in the draw</source>
        <translation>sin importe publicado: nadie ganó esta categoría en el sorteo</translation>
    </message>
</context>
</TS>
