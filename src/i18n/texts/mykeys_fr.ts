<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>mykeys</name>
    <message id="edit">
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message id="mykeys_draw_line">
        <source>Draw #{number} • {date}</source>
        <translation>Tirage n° {number} • {date}</translation>
    </message>
    <message id="mykeys_tier">
        <source>Prize tier {tier}</source>
        <translation>{tier}e rang</translation>
    </message>
    <message id="mykeys_unreadable_one">
        <source>1 stored key could not be read and is not shown; it stays stored as it was.</source>
        <translation>1 clé enregistrée n'a pas pu être lue et n'est pas affichée ; elle reste enregistrée telle quelle.</translation>
    </message>
    <message id="mykeys_unreadable_many">
        <source>{count} stored keys could not be read and are not shown; they stay stored as they were.</source>
        <translation>{count} clés enregistrées n'ont pas pu être lues et ne sont pas affichées ; elles restent enregistrées telles quelles.</translation>
    </message>
    <message id="mykeys_load_failed">
        <source>The personal keys could not be read.</source>
        <translation>Les clés personnelles n'ont pas pu être lues.</translation>
    </message>
    <message id="mykeys_change_failed">
        <source>The change could not be saved.</source>
        <translation>La modification n'a pas pu être enregistrée.</translation>
    </message>
    <message id="mykeys_check_title">
        <source>Has it ever won?</source>
        <translation>A-t-elle déjà gagné ?</translation>
    </message>
    <message id="mykeys_check_won">
        <source>Yes: a prize in {wins} of {draws} draws checked</source>
        <translation>Oui : un gain dans {wins} des {draws} tirages vérifiés</translation>
    </message>
    <message id="mykeys_check_never">
        <source>Not yet: no prize in {draws} draws checked</source>
        <translation>Pas encore : aucun gain sur {draws} tirages vérifiés</translation>
    </message>
    <message id="mykeys_check_best">
        <source>Best result: {tier} ({match})</source>
        <translation>Meilleur résultat : {tier} ({match})</translation>
    </message>
    <message id="mykeys_check_no_history">
        <source>The draw history is not on this device yet; the check appears once it has been fetched.</source>
        <translation>L'historique des tirages n'est pas encore sur cet appareil ; la vérification apparaîtra une fois qu'il aura été obtenu.</translation>
    </message>
    <message id="mykeys_check_syncing">
        <source>Fetching the draw history…</source>
        <translation>Récupération de l'historique des tirages…</translation>
    </message>
    <message id="mykeys_check_show">
        <source>Show details</source>
        <translation>Voir les détails</translation>
    </message>
    <message id="mykeys_check_hide">
        <source>Hide details</source>
        <translation>Masquer les détails</translation>
    </message>
    <message id="mykeys_check_by_tier">
        <source>Prizes by tier, draws from {from} to {to}</source>
        <translation>Gains par rang, tirages du {from} au {to}</translation>
    </message>
    <message id="mykeys_check_col_tier">
        <source>Tier</source>
        <translation>Rang</translation>
    </message>
    <message id="mykeys_check_col_count">
        <source>Wins</source>
        <translation>Gains</translation>
    </message>
    <message id="mykeys_check_col_odds">
        <source>Odds today</source>
        <translation>Probabilité aujourd'hui</translation>
    </message>
    <message id="mykeys_check_odds">
        <source>1 in {odds}</source>
        <translation>1 sur {odds}</translation>
    </message>
    <message id="mykeys_check_wins_title">
        <source>Prize-winning draws, newest first</source>
        <translation>Tirages gagnants, du plus récent</translation>
    </message>
    <message id="mykeys_check_more">
        <source>Show {count} more</source>
        <translation>Afficher {count} de plus</translation>
    </message>
    <message id="mykeys_check_draw">
        <source>Draw {number}</source>
        <translation>Tirage {number}</translation>
    </message>
    <message id="mykeys_check_single_keys">
        <source>{count} single keys won</source>
        <translation>{count} clés simples gagnantes</translation>
    </message>
    <message id="mykeys_check_tiers_note">
        <source>Tiers are those of the pay table in force since {since} (13 tiers) and label every draw; earlier tables ranked some matches differently. 2+0 has paid a prize only since {pair_since}. Odds are those of today's game: 5 of 50 numbers and 2 of {stars} stars.</source>
        <translation>Les rangs sont ceux du tableau en vigueur depuis le {since} (13 rangs) et s'appliquent à tous les tirages ; les tableaux antérieurs classaient certaines combinaisons autrement. 2+0 ne rapporte un gain que depuis le {pair_since}. Les probabilités sont celles du jeu actuel : 5 numéros sur 50 et 2 étoiles sur {stars}.</translation>
    </message>
    <message id="mykeys_check_multiple_note">
        <source>Multiple bet: it counts as its {keys} single keys, and prizes are counted per single key.</source>
        <translation>Pari multiple : il compte comme ses {keys} clés simples, et les gains sont comptés par clé simple.</translation>
    </message>
</context>
</TS>
