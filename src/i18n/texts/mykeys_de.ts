<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>mykeys</name>
    <message id="edit">
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message id="mykeys_draw_line">
        <source>Draw #{number} • {date}</source>
        <translation>Ziehung Nr. {number} • {date}</translation>
    </message>
    <message id="mykeys_tier">
        <source>Prize tier {tier}</source>
        <translation>Gewinnrang {tier}</translation>
    </message>
    <message id="mykeys_unreadable_one">
        <source>1 stored key could not be read and is not shown; it stays stored as it was.</source>
        <translation>1 gespeicherter Schlüssel konnte nicht gelesen werden und wird nicht angezeigt; er bleibt unverändert gespeichert.</translation>
    </message>
    <message id="mykeys_unreadable_many">
        <source>{count} stored keys could not be read and are not shown; they stay stored as they were.</source>
        <translation>{count} gespeicherte Schlüssel konnten nicht gelesen werden und werden nicht angezeigt; sie bleiben unverändert gespeichert.</translation>
    </message>
    <message id="mykeys_load_failed">
        <source>The personal keys could not be read.</source>
        <translation>Die persönlichen Schlüssel konnten nicht gelesen werden.</translation>
    </message>
    <message id="mykeys_change_failed">
        <source>The change could not be saved.</source>
        <translation>Die Änderung konnte nicht gespeichert werden.</translation>
    </message>
    <message id="mykeys_check_title">
        <source>Has it ever won?</source>
        <translation>Schon einmal gewonnen?</translation>
    </message>
    <message id="mykeys_check_won">
        <source>Yes: a prize in {wins} of {draws} draws checked</source>
        <translation>Ja: ein Gewinn in {wins} von {draws} geprüften Ziehungen</translation>
    </message>
    <message id="mykeys_check_never">
        <source>Not yet: no prize in {draws} draws checked</source>
        <translation>Noch nicht: kein Gewinn in {draws} geprüften Ziehungen</translation>
    </message>
    <message id="mykeys_check_best">
        <source>Best result: {tier} ({match})</source>
        <translation>Bestes Ergebnis: {tier} ({match})</translation>
    </message>
    <message id="mykeys_check_no_history">
        <source>The draw history is not on this device yet; the check appears once it has been fetched.</source>
        <translation>Der Ziehungsverlauf ist noch nicht auf diesem Gerät; die Prüfung erscheint, sobald er abgerufen wurde.</translation>
    </message>
    <message id="mykeys_check_syncing">
        <source>Fetching the draw history…</source>
        <translation>Ziehungsverlauf wird abgerufen…</translation>
    </message>
    <message id="mykeys_check_show">
        <source>Show details</source>
        <translation>Details anzeigen</translation>
    </message>
    <message id="mykeys_check_hide">
        <source>Hide details</source>
        <translation>Details ausblenden</translation>
    </message>
    <message id="mykeys_check_by_tier">
        <source>Prizes by tier, draws from {from} to {to}</source>
        <translation>Gewinne nach Rang, Ziehungen vom {from} bis {to}</translation>
    </message>
    <message id="mykeys_check_col_tier">
        <source>Tier</source>
        <translation>Rang</translation>
    </message>
    <message id="mykeys_check_col_count">
        <source>Wins</source>
        <translation>Gewinne</translation>
    </message>
    <message id="mykeys_check_col_odds">
        <source>Odds today</source>
        <translation>Chance heute</translation>
    </message>
    <message id="mykeys_check_odds">
        <source>1 in {odds}</source>
        <translation>1 zu {odds}</translation>
    </message>
    <message id="mykeys_check_wins_title">
        <source>Prize-winning draws, newest first</source>
        <translation>Gewinnziehungen, neueste zuerst</translation>
    </message>
    <message id="mykeys_check_more">
        <source>Show {count} more</source>
        <translation>{count} weitere anzeigen</translation>
    </message>
    <message id="mykeys_check_draw">
        <source>Draw {number}</source>
        <translation>Ziehung {number}</translation>
    </message>
    <message id="mykeys_check_single_keys">
        <source>{count} single keys won</source>
        <translation>{count} Einzelschlüssel gewonnen</translation>
    </message>
    <message id="mykeys_check_tiers_note">
        <source>Tiers are those of the pay table in force since {since} (13 tiers) and label every draw; earlier tables ranked some matches differently. 2+0 has paid a prize only since {pair_since}. Odds are those of today's game: 5 of 50 numbers and 2 of {stars} stars.</source>
        <translation>Die Ränge sind die der seit {since} geltenden Tabelle (13 Ränge) und bezeichnen jede Ziehung; frühere Tabellen ordneten manche Treffer anders. 2+0 bringt erst seit {pair_since} einen Gewinn. Die Chancen sind die des heutigen Spiels: 5 aus 50 Zahlen und 2 aus {stars} Sternen.</translation>
    </message>
    <message id="mykeys_check_multiple_note">
        <source>Multiple bet: it counts as its {keys} single keys, and prizes are counted per single key.</source>
        <translation>Mehrfachtipp: er zählt als seine {keys} Einzelschlüssel, und Gewinne werden je Einzelschlüssel gezählt.</translation>
    </message>
</context>
</TS>
