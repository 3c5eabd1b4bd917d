<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>mykeys</name>
    <message id="edit">
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message id="mykeys_draw_line">
        <source>Draw #{number} • {date}</source>
        <translation>Estrazione n. {number} • {date}</translation>
    </message>
    <message id="mykeys_tier">
        <source>Prize tier {tier}</source>
        <translation>{tier}ª categoria</translation>
    </message>
    <message id="mykeys_unreadable_one">
        <source>1 stored key could not be read and is not shown; it stays stored as it was.</source>
        <translation>1 chiave salvata non è stata letta e non viene mostrata; resta salvata così com'era.</translation>
    </message>
    <message id="mykeys_unreadable_many">
        <source>{count} stored keys could not be read and are not shown; they stay stored as they were.</source>
        <translation>{count} chiavi salvate non sono state lette e non vengono mostrate; restano salvate così com'erano.</translation>
    </message>
    <message id="mykeys_load_failed">
        <source>The personal keys could not be read.</source>
        <translation>Non è stato possibile leggere le chiavi personali.</translation>
    </message>
    <message id="mykeys_change_failed">
        <source>The change could not be saved.</source>
        <translation>Non è stato possibile salvare la modifica.</translation>
    </message>
    <message id="mykeys_check_title">
        <source>Has it ever won?</source>
        <translation>Ha mai vinto?</translation>
    </message>
    <message id="mykeys_check_won">
        <source>Yes: a prize in {wins} of {draws} draws checked</source>
        <translation>Sì: una vincita in {wins} delle {draws} estrazioni verificate</translation>
    </message>
    <message id="mykeys_check_never">
        <source>Not yet: no prize in {draws} draws checked</source>
        <translation>Non ancora: nessuna vincita in {draws} estrazioni verificate</translation>
    </message>
    <message id="mykeys_check_best">
        <source>Best result: {tier} ({match})</source>
        <translation>Miglior risultato: {tier} ({match})</translation>
    </message>
    <message id="mykeys_check_no_history">
        <source>The draw history is not on this device yet; the check appears once it has been fetched.</source>
        <translation>Lo storico delle estrazioni non è ancora su questo dispositivo; la verifica compare appena viene ottenuto.</translation>
    </message>
    <message id="mykeys_check_syncing">
        <source>Fetching the draw history…</source>
        <translation>Recupero dello storico delle estrazioni…</translation>
    </message>
    <message id="mykeys_check_show">
        <source>Show details</source>
        <translation>Mostra dettagli</translation>
    </message>
    <message id="mykeys_check_hide">
        <source>Hide details</source>
        <translation>Nascondi dettagli</translation>
    </message>
    <message id="mykeys_check_by_tier">
        <source>Prizes by tier, draws from {from} to {to}</source>
        <translation>Vincite per categoria, estrazioni dal {from} al {to}</translation>
    </message>
    <message id="mykeys_check_col_tier">
        <source>Tier</source>
        <translation>Categoria</translation>
    </message>
    <message id="mykeys_check_col_count">
        <source>Wins</source>
        <translation>Vincite</translation>
    </message>
    <message id="mykeys_check_col_odds">
        <source>Odds today</source>
        <translation>Probabilità oggi</translation>
    </message>
    <message id="mykeys_check_odds">
        <source>1 in {odds}</source>
        <translation>1 su {odds}</translation>
    </message>
    <message id="mykeys_check_wins_title">
        <source>Prize-winning draws, newest first</source>
        <translation>Estrazioni vincenti, dalla più recente</translation>
    </message>
    <message id="mykeys_check_more">
        <source>Show {count} more</source>
        <translation>Mostra altre {count}</translation>
    </message>
    <message id="mykeys_check_draw">
        <source>Draw {number}</source>
        <translation>Estrazione {number}</translation>
    </message>
    <message id="mykeys_check_single_keys">
        <source>{count} single keys won</source>
        <translation>{count} chiavi semplici vincenti</translation>
    </message>
    <message id="mykeys_check_tiers_note">
        <source>Tiers are those of the pay table in force since {since} (13 tiers) and label every draw; earlier tables ranked some matches differently. 2+0 has paid a prize only since {pair_since}. Odds are those of today's game: 5 of 50 numbers and 2 of {stars} stars.</source>
        <translation>Le categorie sono quelle della tabella in vigore dal {since} (13 categorie) e valgono per tutte le estrazioni; le tabelle precedenti ordinavano alcune combinazioni in modo diverso. Il 2+0 paga un premio solo dal {pair_since}. Le probabilità sono quelle del gioco attuale: 5 numeri su 50 e 2 stelle su {stars}.</translation>
    </message>
    <message id="mykeys_check_multiple_note">
        <source>Multiple bet: it counts as its {keys} single keys, and prizes are counted per single key.</source>
        <translation>Giocata multipla: vale come le sue {keys} chiavi semplici, e le vincite si contano per chiave semplice.</translation>
    </message>
</context>
</TS>
