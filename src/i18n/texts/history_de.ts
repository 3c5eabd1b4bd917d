<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>history</name>
    <message id="history_source_all">
        <source>📋 All</source>
        <translation>📋 Alle</translation>
    </message>
    <message id="history_source_cloud">
        <source>☁️ AI Server</source>
        <translation>☁️ KI-Server</translation>
    </message>
    <message id="history_source_local">
        <source>💻 Local AI</source>
        <translation>💻 Lokale KI</translation>
    </message>
    <message id="history_period_week">
        <source>Last 8 days</source>
        <translation>Letzte 8 Tage</translation>
    </message>
    <message id="history_period_month">
        <source>Last 31 days</source>
        <translation>Letzte 31 Tage</translation>
    </message>
    <message id="history_with_prize">
        <source>With a prize</source>
        <translation>Mit Gewinn</translation>
    </message>
    <message id="history_export_view">
        <source>Export view</source>
        <translation>Ansicht exportieren</translation>
    </message>
    <message id="history_export_view_tip">
        <source>Exports the listed keys with each key's own draw, what it matched there and its prize</source>
        <translation>Exportiert die angezeigten Tipps mit ihrer eigenen Ziehung, den Treffern darin und dem Gewinnrang</translation>
    </message>
    <message id="history_exported_to">
        <source>Exported to: {path}</source>
        <translation>Exportiert nach: {path}</translation>
    </message>
    <message id="history_export_failed">
        <source>The CSV file could not be exported.</source>
        <translation>Die CSV-Datei konnte nicht exportiert werden.</translation>
    </message>
    <message id="history_archive">
        <source>Archive</source>
        <translation>Archiv</translation>
    </message>
    <message id="history_archive_title">
        <source>Draw Archive</source>
        <translation>Ziehungsarchiv</translation>
    </message>
    <message id="history_archive_year">
        <source>Year:</source>
        <translation>Jahr:</translation>
    </message>
    <message id="history_archive_count">
        <source>{count} draws</source>
        <translation>{count} Ziehungen</translation>
    </message>
    <message id="history_archive_count_one">
        <source>{count} draw</source>
        <translation>{count} Ziehung</translation>
    </message>
    <message id="history_archive_none">
        <source>No draws in {year}</source>
        <translation>Keine Ziehungen im Jahr {year}</translation>
    </message>
    <message id="history_archive_unavailable">
        <source>The draws of {year} could not be fetched.</source>
        <translation>Die Ziehungen von {year} konnten nicht abgerufen werden.</translation>
    </message>
    <message id="history_archive_offline">
        <source>Offline: the draws of {year} kept on this computer.</source>
        <translation>Offline: die auf diesem Computer gespeicherten Ziehungen von {year}.</translation>
    </message>
    <message id="history_retry">
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message id="history_back">
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message id="history_draw_title">
        <source>Draw {draw}</source>
        <translation>Ziehung {draw}</translation>
    </message>
    <message id="history_jackpot">
        <source>Jackpot: €{amount}</source>
        <translation>Jackpot: {amount} €</translation>
    </message>
    <message id="history_archive_machine">
        <source>Machine ID: {machine}</source>
        <translation>Maschine: {machine}</translation>
    </message>
    <message id="history_archive_ball_set">
        <source>Ball set ID: {set}</source>
        <translation>Kugelsatz: {set}</translation>
    </message>
    <message id="history_result_not_known">
        <source>Result not known yet</source>
        <translation>Ergebnis noch nicht bekannt</translation>
    </message>
    <message id="history_versus_latest">
        <source>Latest draw</source>
        <translation>Letzte Ziehung</translation>
    </message>
    <message id="history_own_draw">
        <source>In this key's draw</source>
        <translation>In der Ziehung des Tipps</translation>
    </message>
    <message id="history_own_nothing">
        <source>nothing matched</source>
        <translation>kein Treffer</translation>
    </message>
    <message id="history_no_prize">
        <source>no prize</source>
        <translation>kein Gewinn</translation>
    </message>
    <message id="history_tier">
        <source>Tier {tier} ({numbers}+{stars})</source>
        <translation>Gewinnrang {tier} ({numbers}+{stars})</translation>
    </message>
    <message id="history_summary">
        <source>Keys: {keys} · Drawn: {drawn} · With a prize: {prize}</source>
        <translation>Tipps: {keys} · Gezogen: {drawn} · Mit Gewinn: {prize}</translation>
    </message>
    <message id="history_summary_best">
        <source>Best: {tier}</source>
        <translation>Bester: {tier}</translation>
    </message>
    <message id="history_filter_empty">
        <source>No key matches these filters.</source>
        <translation>Kein Tipp passt zu diesen Filtern.</translation>
    </message>
    <message id="history_load_error">
        <source>The saved keys could not be read.</source>
        <translation>Die gespeicherten Tipps konnten nicht gelesen werden.</translation>
    </message>
    <message id="history_source_icon_cloud">
        <source>Key from the server's engines</source>
        <translation>Tipp von den Server-Engines</translation>
    </message>
    <message id="history_source_icon_local">
        <source>Key made on this computer</source>
        <translation>Auf diesem Computer erzeugter Tipp</translation>
    </message>
</context>
</TS>
