<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>history</name>
    <message id="history_source_all">
        <source>📋 All</source>
        <translation>📋 Todas</translation>
    </message>
    <message id="history_source_cloud">
        <source>☁️ AI Server</source>
        <translation>☁️ Servidor IA</translation>
    </message>
    <message id="history_source_local">
        <source>💻 Local AI</source>
        <translation>💻 IA local</translation>
    </message>
    <message id="history_period_week">
        <source>Last 8 days</source>
        <translation>Últimos 8 días</translation>
    </message>
    <message id="history_period_month">
        <source>Last 31 days</source>
        <translation>Últimos 31 días</translation>
    </message>
    <message id="history_with_prize">
        <source>With a prize</source>
        <translation>Con premio</translation>
    </message>
    <message id="history_export_view">
        <source>Export view</source>
        <translation>Exportar vista</translation>
    </message>
    <message id="history_export_view_tip">
        <source>Exports the listed keys with each key's own draw, what it matched there and its prize</source>
        <translation>Exporta las claves mostradas con el sorteo de cada una, sus aciertos en él y su premio</translation>
    </message>
    <message id="history_exported_to">
        <source>Exported to: {path}</source>
        <translation>Exportado a: {path}</translation>
    </message>
    <message id="history_export_failed">
        <source>The CSV file could not be exported.</source>
        <translation>No se pudo exportar el archivo CSV.</translation>
    </message>
    <message id="history_archive">
        <source>Archive</source>
        <translation>Archivo</translation>
    </message>
    <message id="history_archive_title">
        <source>Draw Archive</source>
        <translation>Archivo de sorteos</translation>
    </message>
    <message id="history_archive_year">
        <source>Year:</source>
        <translation>Año:</translation>
    </message>
    <message id="history_archive_count">
        <source>{count} draws</source>
        <translation>{count} sorteos</translation>
    </message>
    <message id="history_archive_count_one">
        <source>{count} draw</source>
        <translation>{count} sorteo</translation>
    </message>
    <message id="history_archive_none">
        <source>No draws in {year}</source>
        <translation>Sin sorteos en {year}</translation>
    </message>
    <message id="history_archive_unavailable">
        <source>The draws of {year} could not be fetched.</source>
        <translation>No se pudieron obtener los sorteos de {year}.</translation>
    </message>
    <message id="history_archive_offline">
        <source>Offline: the draws of {year} kept on this computer.</source>
        <translation>Sin conexión: sorteos de {year} guardados en este equipo.</translation>
    </message>
    <message id="history_retry">
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message id="history_back">
        <source>Back</source>
        <translation>Volver</translation>
    </message>
    <message id="history_draw_title">
        <source>Draw {draw}</source>
        <translation>Sorteo {draw}</translation>
    </message>
    <message id="history_jackpot">
        <source>Jackpot: €{amount}</source>
        <translation>Bote: {amount} €</translation>
    </message>
    <message id="history_archive_machine">
        <source>Machine ID: {machine}</source>
        <translation>ID máquina: {machine}</translation>
    </message>
    <message id="history_archive_ball_set">
        <source>Ball set ID: {set}</source>
        <translation>ID juego de bolas: {set}</translation>
    </message>
    <message id="history_result_not_known">
        <source>Result not known yet</source>
        <translation>Resultado aún no conocido</translation>
    </message>
    <message id="history_versus_latest">
        <source>Latest draw</source>
        <translation>Último sorteo</translation>
    </message>
    <message id="history_own_draw">
        <source>In this key's draw</source>
        <translation>En el sorteo de la clave</translation>
    </message>
    <message id="history_own_nothing">
        <source>nothing matched</source>
        <translation>ningún acierto</translation>
    </message>
    <message id="history_no_prize">
        <source>no prize</source>
        <translation>sin premio</translation>
    </message>
    <message id="history_tier">
        <source>Tier {tier} ({numbers}+{stars})</source>
        <translation>{tier}.ª categoría ({numbers}+{stars})</translation>
    </message>
    <message id="history_summary">
        <source>Keys: {keys} · Drawn: {drawn} · With a prize: {prize}</source>
        <translation>Claves: {keys} · Ya sorteadas: {drawn} · Con premio: {prize}</translation>
    </message>
    <message id="history_summary_best">
        <source>Best: {tier}</source>
        <translation>Mejor: {tier}</translation>
    </message>
    <message id="history_filter_empty">
        <source>No key matches these filters.</source>
        <translation>Ninguna clave coincide con estos filtros.</translation>
    </message>
    <message id="history_load_error">
        <source>The saved keys could not be read.</source>
        <translation>No se pudieron leer las claves guardadas.</translation>
    </message>
    <message id="history_source_icon_cloud">
        <source>Key from the server's engines</source>
        <translation>Clave de los motores del servidor</translation>
    </message>
    <message id="history_source_icon_local">
        <source>Key made on this computer</source>
        <translation>Clave generada en este equipo</translation>
    </message>
</context>
</TS>
