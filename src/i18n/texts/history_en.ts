<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>history</name>
    <message id="history_source_all">
        <source>📋 All</source>
        <translation>📋 All</translation>
    </message>
    <message id="history_source_cloud">
        <source>☁️ AI Server</source>
        <translation>☁️ AI Server</translation>
    </message>
    <message id="history_source_local">
        <source>💻 Local AI</source>
        <translation>💻 Local AI</translation>
    </message>
    <message id="history_period_week">
        <source>Last 8 days</source>
        <translation>Last 8 days</translation>
    </message>
    <message id="history_period_month">
        <source>Last 31 days</source>
        <translation>Last 31 days</translation>
    </message>
    <message id="history_with_prize">
        <source>With a prize</source>
        <translation>With a prize</translation>
    </message>
    <message id="history_export_view">
        <source>Export view</source>
        <translation>Export view</translation>
    </message>
    <message id="history_export_view_tip">
        <source>Exports the listed keys with each key's own draw, what it matched there and its prize</source>
        <translation>Exports the listed keys with each key's own draw, what it matched there and its prize</translation>
    </message>
    <message id="history_exported_to">
        <source>Exported to: {path}</source>
        <translation>Exported to: {path}</translation>
    </message>
    <message id="history_export_failed">
        <source>The CSV file could not be exported.</source>
        <translation>The CSV file could not be exported.</translation>
    </message>
    <message id="history_archive">
        <source>Archive</source>
        <translation>Archive</translation>
    </message>
    <message id="history_archive_title">
        <source>Draw Archive</source>
        <translation>Draw Archive</translation>
    </message>
    <message id="history_archive_year">
        <source>Year:</source>
        <translation>Year:</translation>
    </message>
    <message id="history_archive_count">
        <source>{count} draws</source>
        <translation>{count} draws</translation>
    </message>
    <message id="history_archive_count_one">
        <source>{count} draw</source>
        <translation>{count} draw</translation>
    </message>
    <message id="history_archive_none">
        <source>No draws in {year}</source>
        <translation>No draws in {year}</translation>
    </message>
    <message id="history_archive_unavailable">
        <source>The draws of {year} could not be fetched.</source>
        <translation>The draws of {year} could not be fetched.</translation>
    </message>
    <message id="history_archive_offline">
        <source>Offline: the draws of {year} kept on this computer.</source>
        <translation>Offline: the draws of {year} kept on this computer.</translation>
    </message>
    <message id="history_retry">
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
    <message id="history_back">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="history_draw_title">
        <source>Draw {draw}</source>
        <translation>Draw {draw}</translation>
    </message>
    <message id="history_jackpot">
        <source>Jackpot: €{amount}</source>
        <translation>Jackpot: €{amount}</translation>
    </message>
    <message id="history_archive_machine">
        <source>Machine ID: {machine}</source>
        <translation>Machine ID: {machine}</translation>
    </message>
    <message id="history_archive_ball_set">
        <source>Ball set ID: {set}</source>
        <translation>Ball set ID: {set}</translation>
    </message>
    <message id="history_result_not_known">
        <source>Result not known yet</source>
        <translation>Result not known yet</translation>
    </message>
    <message id="history_versus_latest">
        <source>Latest draw</source>
        <translation>Latest draw</translation>
    </message>
    <message id="history_own_draw">
        <source>In this key's draw</source>
        <translation>In this key's draw</translation>
    </message>
    <message id="history_own_nothing">
        <source>nothing matched</source>
        <translation>nothing matched</translation>
    </message>
    <message id="history_no_prize">
        <source>no prize</source>
        <translation>no prize</translation>
    </message>
    <message id="history_tier">
        <source>Tier {tier} ({numbers}+{stars})</source>
        <translation>Tier {tier} ({numbers}+{stars})</translation>
    </message>
    <message id="history_summary">
        <source>Keys: {keys} · Drawn: {drawn} · With a prize: {prize}</source>
        <translation>Keys: {keys} · Drawn: {drawn} · With a prize: {prize}</translation>
    </message>
    <message id="history_summary_best">
        <source>Best: {tier}</source>
        <translation>Best: {tier}</translation>
    </message>
    <message id="history_filter_empty">
        <source>No key matches these filters.</source>
        <translation>No key matches these filters.</translation>
    </message>
    <message id="history_load_error">
        <source>The saved keys could not be read.</source>
        <translation>The saved keys could not be read.</translation>
    </message>
    <message id="history_source_icon_cloud">
        <source>Key from the server's engines</source>
        <translation>Key from the server's engines</translation>
    </message>
    <message id="history_source_icon_local">
        <source>Key made on this computer</source>
        <translation>Key made on this computer</translation>
    </message>
</context>
</TS>
