<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en">
<context>
    <name>history</name>
    <message id="history_source_all">
        <source>📋 All</source>
        <translation>📋 Todos</translation>
    </message>
    <message id="history_source_cloud">
        <source>☁️ AI Server</source>
        <translation>☁️ Servidor IA</translation>
    </message>
    <message id="history_source_local">
        <source>💻 Local AI</source>
        <translation>💻 IA Local</translation>
    </message>
    <message id="history_period_week">
        <source>Last 8 days</source>
        <translation>Últimos 8 dias</translation>
    </message>
    <message id="history_period_month">
        <source>Last 31 days</source>
        <translation>Últimos 31 dias</translation>
    </message>
    <message id="history_with_prize">
        <source>With a prize</source>
        <translation>Com prémio</translation>
    </message>
    <message id="history_export_view">
        <source>Export view</source>
        <translation>Exportar vista</translation>
    </message>
    <message id="history_export_view_tip">
        <source>Exports the listed keys with each key's own draw, what it matched there and its prize</source>
        <translation>Exporta as chaves listadas com o sorteio de cada uma, o que acertou nele e o prémio</translation>
    </message>
    <message id="history_exported_to">
        <source>Exported to: {path}</source>
        <translation>Exportado para: {path}</translation>
    </message>
    <message id="history_export_failed">
        <source>The CSV file could not be exported.</source>
        <translation>Não foi possível exportar o ficheiro CSV.</translation>
    </message>
    <message id="history_archive">
        <source>Archive</source>
        <translation>Arquivo</translation>
    </message>
    <message id="history_archive_title">
        <source>Draw Archive</source>
        <translation>Arquivo de Sorteios</translation>
    </message>
    <message id="history_archive_year">
        <source>Year:</source>
        <translation>Ano:</translation>
    </message>
    <message id="history_archive_count">
        <source>{count} draws</source>
        <translation>{count} sorteios</translation>
    </message>
    <message id="history_archive_count_one">
        <source>{count} draw</source>
        <translation>{count} sorteio</translation>
    </message>
    <message id="history_archive_none">
        <source>No draws in {year}</source>
        <translation>Sem sorteios em {year}</translation>
    </message>
    <message id="history_archive_unavailable">
        <source>The draws of {year} could not be fetched.</source>
        <translation>Não foi possível obter os sorteios de {year}.</translation>
    </message>
    <message id="history_archive_offline">
        <source>Offline: the draws of {year} kept on this computer.</source>
        <translation>Sem ligação: sorteios de {year} guardados neste computador.</translation>
    </message>
    <message id="history_retry">
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message id="history_back">
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message id="history_draw_title">
        <source>Draw {draw}</source>
        <translation>Sorteio {draw}</translation>
    </message>
    <message id="history_jackpot">
        <source>Jackpot: €{amount}</source>
        <translation>Jackpot: €{amount}</translation>
    </message>
    <message id="history_archive_machine">
        <source>Machine ID: {machine}</source>
        <translation>ID Máquina: {machine}</translation>
    </message>
    <message id="history_archive_ball_set">
        <source>Ball set ID: {set}</source>
        <translation>ID Set Bolas: {set}</translation>
    </message>
    <message id="history_result_not_known">
        <source>Result not known yet</source>
        <translation>Resultado ainda não conhecido</translation>
    </message>
    <message id="history_versus_latest">
        <source>Latest draw</source>
        <translation>Último sorteio</translation>
    </message>
    <message id="history_own_draw">
        <source>In this key's draw</source>
        <translation>No sorteio da chave</translation>
    </message>
    <message id="history_own_nothing">
        <source>nothing matched</source>
        <translation>nenhum certo</translation>
    </message>
    <message id="history_no_prize">
        <source>no prize</source>
        <translation>sem prémio</translation>
    </message>
    <message id="history_tier">
        <source>Tier {tier} ({numbers}+{stars})</source>
        <translation>{tier}.º prémio ({numbers}+{stars})</translation>
    </message>
    <message id="history_summary">
        <source>Keys: {keys} · Drawn: {drawn} · With a prize: {prize}</source>
        <translation>Chaves: {keys} · Já sorteadas: {drawn} · Com prémio: {prize}</translation>
    </message>
    <message id="history_summary_best">
        <source>Best: {tier}</source>
        <translation>Melhor: {tier}</translation>
    </message>
    <message id="history_filter_empty">
        <source>No key matches these filters.</source>
        <translation>Nenhuma chave com estes filtros.</translation>
    </message>
    <message id="history_load_error">
        <source>The saved keys could not be read.</source>
        <translation>Não foi possível ler as chaves guardadas.</translation>
    </message>
    <message id="history_source_icon_cloud">
        <source>Key from the server's engines</source>
        <translation>Chave dos motores do servidor</translation>
    </message>
    <message id="history_source_icon_local">
        <source>Key made on this computer</source>
        <translation>Chave gerada neste computador</translation>
    </message>
</context>
</TS>
