<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>history</name>
    <message id="history_source_all">
        <source>📋 All</source>
        <translation>📋 Tutte</translation>
    </message>
    <message id="history_source_cloud">
        <source>☁️ AI Server</source>
        <translation>☁️ Server IA</translation>
    </message>
    <message id="history_source_local">
        <source>💻 Local AI</source>
        <translation>💻 IA locale</translation>
    </message>
    <message id="history_period_week">
        <source>Last 8 days</source>
        <translation>Ultimi 8 giorni</translation>
    </message>
    <message id="history_period_month">
        <source>Last 31 days</source>
        <translation>Ultimi 31 giorni</translation>
    </message>
    <message id="history_with_prize">
        <source>With a prize</source>
        <translation>Con premio</translation>
    </message>
    <message id="history_export_view">
        <source>Export view</source>
        <translation>Esporta vista</translation>
    </message>
    <message id="history_export_view_tip">
        <source>Exports the listed keys with each key's own draw, what it matched there and its prize</source>
        <translation>Esporta le chiavi elencate con l'estrazione di ciascuna, i numeri indovinati e il premio</translation>
    </message>
    <message id="history_exported_to">
        <source>Exported to: {path}</source>
        <translation>Esportato in: {path}</translation>
    </message>
    <message id="history_export_failed">
        <source>The CSV file could not be exported.</source>
        <translation>Non è stato possibile esportare il file CSV.</translation>
    </message>
    <message id="history_archive">
        <source>Archive</source>
        <translation>Archivio</translation>
    </message>
    <message id="history_archive_title">
        <source>Draw Archive</source>
        <translation>Archivio delle estrazioni</translation>
    </message>
    <message id="history_archive_year">
        <source>Year:</source>
        <translation>Anno:</translation>
    </message>
    <message id="history_archive_count">
        <source>{count} draws</source>
        <translation>{count} estrazioni</translation>
    </message>
    <message id="history_archive_count_one">
        <source>{count} draw</source>
        <translation>{count} estrazione</translation>
    </message>
    <message id="history_archive_none">
        <source>No draws in {year}</source>
        <translation>Nessuna estrazione nel {year}</translation>
    </message>
    <message id="history_archive_unavailable">
        <source>The draws of {year} could not be fetched.</source>
        <translation>Non è stato possibile ottenere le estrazioni del {year}.</translation>
    </message>
    <message id="history_archive_offline">
        <source>Offline: the draws of {year} kept on this computer.</source>
        <translation>Offline: le estrazioni del {year} salvate su questo computer.</translation>
    </message>
    <message id="history_retry">
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message id="history_back">
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message id="history_draw_title">
        <source>Draw {draw}</source>
        <translation>Estrazione {draw}</translation>
    </message>
    <message id="history_jackpot">
        <source>Jackpot: €{amount}</source>
        <translation>Jackpot: €{amount}</translation>
    </message>
    <message id="history_archive_machine">
        <source>Machine ID: {machine}</source>
        <translation>ID macchina: {machine}</translation>
    </message>
    <message id="history_archive_ball_set">
        <source>Ball set ID: {set}</source>
        <translation>ID set di palline: {set}</translation>
    </message>
    <message id="history_result_not_known">
        <source>Result not known yet</source>
        <translation>Risultato non ancora noto</translation>
    </message>
    <message id="history_versus_latest">
        <source>Latest draw</source>
        <translation>Ultima estrazione</translation>
    </message>
    <message id="history_own_draw">
        <source>In this key's draw</source>
        <translation>Nell'estrazione della chiave</translation>
    </message>
    <message id="history_own_nothing">
        <source>nothing matched</source>
        <translation>nessun numero indovinato</translation>
    </message>
    <message id="history_no_prize">
        <source>no prize</source>
        <translation>nessun premio</translation>
    </message>
    <message id="history_tier">
        <source>Tier {tier} ({numbers}+{stars})</source>
        <translation>{tier}ª categoria ({numbers}+{stars})</translation>
    </message>
    <message id="history_summary">
        <source>Keys: {keys} · Drawn: {drawn} · With a prize: {prize}</source>
        <translation>Chiavi: {keys} · Già estratte: {drawn} · Con premio: {prize}</translation>
    </message>
    <message id="history_summary_best">
        <source>Best: {tier}</source>
        <translation>Migliore: {tier}</translation>
    </message>
    <message id="history_filter_empty">
        <source>No key matches these filters.</source>
        <translation>Nessuna chiave corrisponde a questi filtri.</translation>
    </message>
    <message id="history_load_error">
        <source>The saved keys could not be read.</source>
        <translation>Non è stato possibile leggere le chiavi salvate.</translation>
    </message>
    <message id="history_source_icon_cloud">
        <source>Key from the server's engines</source>
        <translation>Chiave dei motori del server</translation>
    </message>
    <message id="history_source_icon_local">
        <source>Key made on this computer</source>
        <translation>Chiave generata su questo computer</translation>
    </message>
</context>
</TS>
