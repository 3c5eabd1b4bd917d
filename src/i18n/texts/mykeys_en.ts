<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>mykeys</name>
    <message id="edit">
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message id="mykeys_draw_line">
        <source>Draw #{number} • {date}</source>
        <translation>Draw #{number} • {date}</translation>
    </message>
    <message id="mykeys_tier">
        <source>Prize tier {tier}</source>
        <translation>Prize tier {tier}</translation>
    </message>
    <message id="mykeys_unreadable_one">
        <source>1 stored key could not be read and is not shown; it stays stored as it was.</source>
        <translation>1 stored key could not be read and is not shown; it stays stored as it was.</translation>
    </message>
    <message id="mykeys_unreadable_many">
        <source>{count} stored keys could not be read and are not shown; they stay stored as they were.</source>
        <translation>{count} stored keys could not be read and are not shown; they stay stored as they were.</translation>
    </message>
    <message id="mykeys_load_failed">
        <source>The personal keys could not be read.</source>
        <translation>The personal keys could not be read.</translation>
    </message>
    <message id="mykeys_change_failed">
        <source>The change could not be saved.</source>
        <translation>The change could not be saved.</translation>
    </message>
    <message id="mykeys_check_title">
        <source>Has it ever won?</source>
        <translation>Has it ever won?</translation>
    </message>
    <message id="mykeys_check_won">
        <source>Yes: a prize in {wins} of {draws} draws checked</source>
        <translation>Yes: a prize in {wins} of {draws} draws checked</translation>
    </message>
    <message id="mykeys_check_never">
        <source>Not yet: no prize in {draws} draws checked</source>
        <translation>Not yet: no prize in {draws} draws checked</translation>
    </message>
    <message id="mykeys_check_best">
        <source>Best result: {tier} ({match})</source>
        <translation>Best result: {tier} ({match})</translation>
    </message>
    <message id="mykeys_check_no_history">
        <source>The draw history is not on this device yet; the check appears once it has been fetched.</source>
        <translation>The draw history is not on this device yet; the check appears once it has been fetched.</translation>
    </message>
    <message id="mykeys_check_syncing">
        <source>Fetching the draw history…</source>
        <translation>Fetching the draw history…</translation>
    </message>
    <message id="mykeys_check_show">
        <source>Show details</source>
        <translation>Show details</translation>
    </message>
    <message id="mykeys_check_hide">
        <source>Hide details</source>
        <translation>Hide details</translation>
    </message>
    <message id="mykeys_check_by_tier">
        <source>Prizes by tier, draws from {from} to {to}</source>
        <translation>Prizes by tier, draws from {from} to {to}</translation>
    </message>
    <message id="mykeys_check_col_tier">
        <source>Tier</source>
        <translation>Tier</translation>
    </message>
    <message id="mykeys_check_col_count">
        <source>Wins</source>
        <translation>Wins</translation>
    </message>
    <message id="mykeys_check_col_odds">
        <source>Odds today</source>
        <translation>Odds today</translation>
    </message>
    <message id="mykeys_check_odds">
        <source>1 in {odds}</source>
        <translation>1 in {odds}</translation>
    </message>
    <message id="mykeys_check_wins_title">
        <source>Prize-winning draws, newest first</source>
        <translation>Prize-winning draws, newest first</translation>
    </message>
    <message id="mykeys_check_more">
        <source>Show {count} more</source>
        <translation>Show {count} more</translation>
    </message>
    <message id="mykeys_check_draw">
        <source>Draw {number}</source>
        <translation>Draw {number}</translation>
    </message>
    <message id="mykeys_check_single_keys">
        <source>{count} single keys won</source>
        <translation>{count} single keys won</translation>
    </message>
    <message id="mykeys_check_tiers_note">
        <source>Tiers are those of the pay table in force since {since} (13 tiers) and label every draw; earlier tables ranked some matches differently. 2+0 has paid a prize only since {pair_since}. Odds are those of today's game: 5 of 50 numbers and 2 of {stars} stars.</source>
        <translation>Tiers are those of the pay table in force since {since} (13 tiers) and label every draw; earlier tables ranked some matches differently. 2+0 has paid a prize only since {pair_since}. Odds are those of today's game: 5 of 50 numbers and 2 of {stars} stars.</translation>
    </message>
    <message id="mykeys_check_multiple_note">
        <source>Multiple bet: it counts as its {keys} single keys, and prizes are counted per single key.</source>
        <translation>Multiple bet: it counts as its {keys} single keys, and prizes are counted per single key.</translation>
    </message>
</context>
</TS>
