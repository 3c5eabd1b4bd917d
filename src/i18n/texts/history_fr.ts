<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>history</name>
    <message id="history_source_all">
        <source>📋 All</source>
        <translation>📋 Toutes</translation>
    </message>
    <message id="history_source_cloud">
        <source>☁️ AI Server</source>
        <translation>☁️ Serveur IA</translation>
    </message>
    <message id="history_source_local">
        <source>💻 Local AI</source>
        <translation>💻 IA locale</translation>
    </message>
    <message id="history_period_week">
        <source>Last 8 days</source>
        <translation>8 derniers jours</translation>
    </message>
    <message id="history_period_month">
        <source>Last 31 days</source>
        <translation>31 derniers jours</translation>
    </message>
    <message id="history_with_prize">
        <source>With a prize</source>
        <translation>Avec un gain</translation>
    </message>
    <message id="history_export_view">
        <source>Export view</source>
        <translation>Exporter la vue</translation>
    </message>
    <message id="history_export_view_tip">
        <source>Exports the listed keys with each key's own draw, what it matched there and its prize</source>
        <translation>Exporte les clés affichées avec le tirage de chacune, ce qu'elle y a trouvé et son gain</translation>
    </message>
    <message id="history_exported_to">
        <source>Exported to: {path}</source>
        <translation>Exporté vers : {path}</translation>
    </message>
    <message id="history_export_failed">
        <source>The CSV file could not be exported.</source>
        <translation>Le fichier CSV n'a pas pu être exporté.</translation>
    </message>
    <message id="history_archive">
        <source>Archive</source>
        <translation>Archives</translation>
    </message>
    <message id="history_archive_title">
        <source>Draw Archive</source>
        <translation>Archives des tirages</translation>
    </message>
    <message id="history_archive_year">
        <source>Year:</source>
        <translation>Année :</translation>
    </message>
    <message id="history_archive_count">
        <source>{count} draws</source>
        <translation>{count} tirages</translation>
    </message>
    <message id="history_archive_count_one">
        <source>{count} draw</source>
        <translation>{count} tirage</translation>
    </message>
    <message id="history_archive_none">
        <source>No draws in {year}</source>
        <translation>Aucun tirage en {year}</translation>
    </message>
    <message id="history_archive_unavailable">
        <source>The draws of {year} could not be fetched.</source>
        <translation>Les tirages de {year} n'ont pas pu être obtenus.</translation>
    </message>
    <message id="history_archive_offline">
        <source>Offline: the draws of {year} kept on this computer.</source>
        <translation>Hors ligne : les tirages de {year} conservés sur cet ordinateur.</translation>
    </message>
    <message id="history_retry">
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message id="history_back">
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message id="history_draw_title">
        <source>Draw {draw}</source>
        <translation>Tirage {draw}</translation>
    </message>
    <message id="history_jackpot">
        <source>Jackpot: €{amount}</source>
        <translation>Jackpot : {amount} €</translation>
    </message>
    <message id="history_archive_machine">
        <source>Machine ID: {machine}</source>
        <translation>Machine : {machine}</translation>
    </message>
    <message id="history_archive_ball_set">
        <source>Ball set ID: {set}</source>
        <translation>Jeu de boules : {set}</translation>
    </message>
    <message id="history_result_not_known">
        <source>Result not known yet</source>
        <translation>Résultat pas encore connu</translation>
    </message>
    <message id="history_versus_latest">
        <source>Latest draw</source>
        <translation>Dernier tirage</translation>
    </message>
    <message id="history_own_draw">
        <source>In this key's draw</source>
        <translation>Au tirage de la clé</translation>
    </message>
    <message id="history_own_nothing">
        <source>nothing matched</source>
        <translation>aucun bon numéro</translation>
    </message>
    <message id="history_no_prize">
        <source>no prize</source>
        <translation>pas de gain</translation>
    </message>
    <message id="history_tier">
        <source>Tier {tier} ({numbers}+{stars})</source>
        <translation>Rang {tier} ({numbers}+{stars})</translation>
    </message>
    <message id="history_summary">
        <source>Keys: {keys} · Drawn: {drawn} · With a prize: {prize}</source>
        <translation>Clés : {keys} · Déjà tirées : {drawn} · Avec gain : {prize}</translation>
    </message>
    <message id="history_summary_best">
        <source>Best: {tier}</source>
        <translation>Meilleur : {tier}</translation>
    </message>
    <message id="history_filter_empty">
        <source>No key matches these filters.</source>
        <translation>Aucune clé ne correspond à ces filtres.</translation>
    </message>
    <message id="history_load_error">
        <source>The saved keys could not be read.</source>
        <translation>Les clés enregistrées n'ont pas pu être lues.</translation>
    </message>
    <message id="history_source_icon_cloud">
        <source>Key from the server's engines</source>
        <translation>Clé des moteurs du serveur</translation>
    </message>
    <message id="history_source_icon_local">
        <source>Key made on this computer</source>
        <translation>Clé générée sur cet ordinateur</translation>
    </message>
</context>
</TS>
