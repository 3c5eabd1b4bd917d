<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en">
<context>
    <name>Quintara</name>
    <message id="app_title">
        <source>Quintara Pro</source>
        <translation>Quintara Pro</translation>
    </message>
    <message id="app_subtitle">
        <source>AI-Powered Euromillions Key Generator</source>
        <translation>Gerador IA de Chaves Euromilhoes</translation>
    </message>
    <message id="nav_home">
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message id="nav_generate">
        <source>Generate Keys w/ AI</source>
        <translation>Gerar Chaves c/ IA</translation>
    </message>
    <message id="nav_results">
        <source>Generated Keys</source>
        <translation>Chaves Geradas</translation>
    </message>
    <message id="nav_analysis">
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message id="nav_my_keys">
        <source>Personal Keys</source>
        <translation>Chaves Pessoais</translation>
    </message>
    <message id="nav_ai_lab">
        <source>AI Lab</source>
        <translation>Laboratório IA</translation>
    </message>
    <message id="nav_account">
        <source>My Account</source>
        <translation>Minha Conta</translation>
    </message>
    <message id="nav_settings">
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message id="nav_m1lhao">
        <source>Millionaire Maker</source>
        <translation>M1lhão</translation>
    </message>
    <message id="nav_history">
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message id="nav_stats">
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message id="nav_transparency">
        <source>Transparency</source>
        <translation>Transparência</translation>
    </message>
    <message id="my_keys_title">
        <source>Personal Keys</source>
        <translation>Chaves Pessoais</translation>
    </message>
    <message id="my_keys_empty_title">
        <source>No favorite keys</source>
        <translation>Sem chaves favoritas</translation>
    </message>
    <message id="my_keys_empty_subtitle">
        <source>Add your lucky keys to save them and track results.</source>
        <translation>Adiciona as tuas chaves da sorte para guardá-las e acompanhar os resultados.</translation>
    </message>
    <message id="my_keys_add">
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message id="my_keys_add_title">
        <source>New Favorite Key</source>
        <translation>Nova Chave Favorita</translation>
    </message>
    <message id="my_keys_name_label">
        <source>Name (optional)</source>
        <translation>Nome (opcional)</translation>
    </message>
    <message id="my_keys_name_hint">
        <source>E.g.: Birthday</source>
        <translation>Ex: Aniversário da Maria</translation>
    </message>
    <message id="my_keys_select_numbers">
        <source>Numbers</source>
        <translation>Números</translation>
    </message>
    <message id="my_keys_select_stars">
        <source>Stars</source>
        <translation>Estrelas</translation>
    </message>
    <message id="my_keys_delete_title">
        <source>Delete key?</source>
        <translation>Eliminar chave?</translation>
    </message>
    <message id="my_keys_edit_name">
        <source>Edit name</source>
        <translation>Editar nome</translation>
    </message>
    <message id="my_keys_added">
        <source>Key added!</source>
        <translation>Chave adicionada!</translation>
    </message>
    <message id="my_keys_deleted">
        <source>Key deleted</source>
        <translation>Chave eliminada</translation>
    </message>
    <message id="my_keys_save">
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message id="my_keys_saved">
        <source>Key saved to favorites! ⭐</source>
        <translation>Chave guardada nos favoritos! ⭐</translation>
    </message>
    <message id="my_keys_already_saved">
        <source>This key is already saved!</source>
        <translation>Esta chave já está guardada!</translation>
    </message>
    <message id="m1lhao_title">
        <source>Millionaire Maker</source>
        <translation>M1lhão</translation>
    </message>
    <message id="m1lhao_latest">
        <source>Latest Result</source>
        <translation>Último Resultado</translation>
    </message>
    <message id="m1lhao_draw">
        <source>Draw</source>
        <translation>Sorteio</translation>
    </message>
    <message id="m1lhao_search_title">
        <source>Check Code</source>
        <translation>Verificar Código</translation>
    </message>
    <message id="m1lhao_search_hint">
        <source>E.g.: ABC 12345</source>
        <translation>Ex: ABC 12345</translation>
    </message>
    <message id="m1lhao_history">
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message id="m1lhao_no_results">
        <source>No results available</source>
        <translation>Sem resultados disponíveis</translation>
    </message>
    <message id="m1lhao_results">
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message id="m1lhao_codes_detected">
        <source>Codes detected</source>
        <translation>Códigos detetados</translation>
    </message>
    <message id="m1lhao_codes_found_select">
        <source>Several codes were found. Select the ones you want to check:</source>
        <translation>Encontrámos vários códigos. Seleciona os que queres verificar:</translation>
    </message>
    <message id="m1lhao_verify_all">
        <source>Check all</source>
        <translation>Verificar todos</translation>
    </message>
    <message id="m1lhao_ocr_mobile_only">
        <source>OCR only available on mobile devices</source>
        <translation>OCR só disponível em dispositivos móveis</translation>
    </message>
    <message id="m1lhao_scan_ticket">
        <source>Scan Ticket</source>
        <translation>Digitalizar Talão</translation>
    </message>
    <message id="m1lhao_scan_instructions">
        <source>Point the camera at your ticket to read the code automatically.</source>
        <translation>Aponta a câmara para o talão para ler o código automaticamente.</translation>
    </message>
    <message id="m1lhao_scan_tip_full">
        <source>Fit the whole ticket in the frame</source>
        <translation>Enquadra o talão completo</translation>
    </message>
    <message id="m1lhao_scan_tip_light">
        <source>Use good lighting</source>
        <translation>Usa boa iluminação</translation>
    </message>
    <message id="m1lhao_scan_tip_readable">
        <source>Make sure the code is readable</source>
        <translation>Garante que o código está legível</translation>
    </message>
    <message id="m1lhao_open_camera">
        <source>Open Camera</source>
        <translation>Abrir Câmara</translation>
    </message>
    <message id="m1lhao_no_code_found">
        <source>No code found. Try again with better lighting.</source>
        <translation>Nenhum código encontrado. Tenta novamente com melhor iluminação.</translation>
    </message>
    <message id="m1lhao_future_draw">
        <source>Future draw</source>
        <translation>Sorteio futuro</translation>
    </message>
    <message id="m1lhao_draw_date">
        <source>Draw date</source>
        <translation>Data do sorteio</translation>
    </message>
    <message id="m1lhao_check_later">
        <source>This draw has not taken place yet. Check again after the draw.</source>
        <translation>Este sorteio ainda não se realizou. Volta a verificar depois do sorteio.</translation>
    </message>
    <message id="m1lhao_pending_draw">
        <source>Pending draw</source>
        <translation>Sorteio pendente</translation>
    </message>
    <message id="m1lhao_scan_full_ticket">
        <source>Scan the whole ticket to detect all codes</source>
        <translation>Digitaliza o talão completo para detetar todos os códigos</translation>
    </message>
    <message id="history_waiting_draw">
        <source>Waiting for draw</source>
        <translation>A aguardar sorteio</translation>
    </message>
    <message id="history_no_matches">
        <source>No numbers or stars matched</source>
        <translation>Sem números ou estrelas certos</translation>
    </message>
    <message id="history_number_singular">
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message id="history_numbers_plural">
        <source>Numbers</source>
        <translation>Números</translation>
    </message>
    <message id="history_star_singular">
        <source>Star</source>
        <translation>Estrela</translation>
    </message>
    <message id="history_stars_plural">
        <source>Stars</source>
        <translation>Estrelas</translation>
    </message>
    <message id="history_correct">
        <source>correct</source>
        <translation>certos</translation>
    </message>
    <message id="history_draw_number">
        <source>Draw No.</source>
        <translation>N. Sorteio</translation>
    </message>
    <message id="history_machine_id">
        <source>Machine ID</source>
        <translation>ID Máquina</translation>
    </message>
    <message id="history_ball_set">
        <source>Ball Set</source>
        <translation>ID Bolas</translation>
    </message>
    <message id="xai_tap_hint">
        <source>Tap a number to see why the AI chose it</source>
        <translation>Toca num número para ver porque a IA o escolheu</translation>
    </message>
    <message id="xai_why_chosen">
        <source>Why this was chosen</source>
        <translation>Porque foi escolhido</translation>
    </message>
    <message id="xai_confidence">
        <source>Confidence</source>
        <translation>Confiança</translation>
    </message>
    <message id="xai_frequency">
        <source>Frequency</source>
        <translation>Frequência</translation>
    </message>
    <message id="xai_gap">
        <source>Last seen</source>
        <translation>Último há</translation>
    </message>
    <message id="xai_draws_ago">
        <source>draws ago</source>
        <translation>sorteios</translation>
    </message>
    <message id="xai_times">
        <source>times</source>
        <translation>vezes</translation>
    </message>
    <message id="xai_hot">
        <source>Hot - appears frequently</source>
        <translation>Quente - sai frequentemente</translation>
    </message>
    <message id="xai_cold">
        <source>Cold - hasn't appeared recently</source>
        <translation>Frio - não sai há muito</translation>
    </message>
    <message id="xai_due">
        <source>Likely to appear soon</source>
        <translation>Tendência a sair em breve</translation>
    </message>
    <message id="dash_title">
        <source>Lottery Key Display</source>
        <translation>Chave do Dia</translation>
    </message>
    <message id="dash_prediction">
        <source>AI Prediction</source>
        <translation>Previsão IA</translation>
    </message>
    <message id="dash_generate">
        <source>Generate New Key</source>
        <translation>Gerar Nova Chave</translation>
    </message>
    <message id="dash_accuracy">
        <source>Accuracy</source>
        <translation>Precisão</translation>
    </message>
    <message id="dash_numbers_matched">
        <source>numbers matched</source>
        <translation>números certos</translation>
    </message>
    <message id="dash_countdown">
        <source>Next Draw Countdown</source>
        <translation>Próximo Sorteio</translation>
    </message>
    <message id="dash_next_draw">
        <source>Next Draw:</source>
        <translation>Próximo Sorteio:</translation>
    </message>
    <message id="dash_hrs">
        <source>HRS</source>
        <translation>HRS</translation>
    </message>
    <message id="dash_mins">
        <source>MINS</source>
        <translation>MINS</translation>
    </message>
    <message id="dash_secs">
        <source>SECS</source>
        <translation>SECS</translation>
    </message>
    <message id="dash_your_accuracy">
        <source>Your Accuracy</source>
        <translation>A Tua Precisão</translation>
    </message>
    <message id="dash_last_key">
        <source>Last Key</source>
        <translation>Última Chave</translation>
    </message>
    <message id="dash_no_keys_yet">
        <source>You haven't generated any keys yet</source>
        <translation>Ainda não geraste chaves</translation>
    </message>
    <message id="dash_waiting_draw">
        <source>Waiting for draw</source>
        <translation>A aguardar sorteio</translation>
    </message>
    <message id="dash_last_draw">
        <source>Last Draw</source>
        <translation>Último Sorteio</translation>
    </message>
    <message id="dash_loading">
        <source>Loading...</source>
        <translation>A carregar...</translation>
    </message>
    <message id="dash_target_draw">
        <source>Target draw</source>
        <translation>Sorteio alvo</translation>
    </message>
    <message id="day_mon">
        <source>Mon</source>
        <translation>Seg</translation>
    </message>
    <message id="day_tue">
        <source>Tue</source>
        <translation>Ter</translation>
    </message>
    <message id="day_wed">
        <source>Wed</source>
        <translation>Qua</translation>
    </message>
    <message id="day_thu">
        <source>Thu</source>
        <translation>Qui</translation>
    </message>
    <message id="day_fri">
        <source>Fri</source>
        <translation>Sex</translation>
    </message>
    <message id="day_sat">
        <source>Sat</source>
        <translation>Sáb</translation>
    </message>
    <message id="day_sun">
        <source>Sun</source>
        <translation>Dom</translation>
    </message>
    <message id="month_jan">
        <source>Jan</source>
        <translation>Jan</translation>
    </message>
    <message id="month_feb">
        <source>Feb</source>
        <translation>Fev</translation>
    </message>
    <message id="month_mar">
        <source>Mar</source>
        <translation>Mar</translation>
    </message>
    <message id="month_apr">
        <source>Apr</source>
        <translation>Abr</translation>
    </message>
    <message id="month_may">
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message id="month_jun">
        <source>Jun</source>
        <translation>Jun</translation>
    </message>
    <message id="month_jul">
        <source>Jul</source>
        <translation>Jul</translation>
    </message>
    <message id="month_aug">
        <source>Aug</source>
        <translation>Ago</translation>
    </message>
    <message id="month_sep">
        <source>Sep</source>
        <translation>Set</translation>
    </message>
    <message id="month_oct">
        <source>Oct</source>
        <translation>Out</translation>
    </message>
    <message id="month_nov">
        <source>Nov</source>
        <translation>Nov</translation>
    </message>
    <message id="month_dec">
        <source>Dec</source>
        <translation>Dez</translation>
    </message>
    <message id="gen_title">
        <source>Generate AI Keys</source>
        <translation>Gerar Chaves IA</translation>
    </message>
    <message id="gen_subtitle">
        <source>AI Engine for optimized combinations</source>
        <translation>Motor IA para combinações optimizadas</translation>
    </message>
    <message id="gen_simple">
        <source>Simple</source>
        <translation>Simples</translation>
    </message>
    <message id="gen_multipla">
        <source>Multiple</source>
        <translation>Múltipla</translation>
    </message>
    <message id="gen_enterprise">
        <source>Enterprise</source>
        <translation>Empresarial</translation>
    </message>
    <message id="gen_simple_title">
        <source>Simple Bet (5+2)</source>
        <translation>Aposta Simples (5+2)</translation>
    </message>
    <message id="gen_simple_desc">
        <source>Generate 5 numbers + 2 stars optimized by AI</source>
        <translation>Gera 5 números + 2 estrelas optimizados por IA</translation>
    </message>
    <message id="gen_button">
        <source>Generate</source>
        <translation>Gerar</translation>
    </message>
    <message id="gen_multipla_title">
        <source>Multiple Bet</source>
        <translation>Aposta Múltipla</translation>
    </message>
    <message id="gen_multipla_desc">
        <source>Choose more numbers and/or stars</source>
        <translation>Escolhe mais números e/ou estrelas</translation>
    </message>
    <message id="gen_via_cloud">
        <source>Generated via Cloud AI</source>
        <translation>Gerado via Servidor IA</translation>
    </message>
    <message id="enterprise_title">
        <source>Enterprise API</source>
        <translation>API Empresarial</translation>
    </message>
    <message id="enterprise_desc">
        <source>B2B solution for casinos and betting houses</source>
        <translation>Solucao B2B para casinos e casas de apostas</translation>
    </message>
    <message id="enterprise_api">
        <source>Unlimited API access</source>
        <translation>Acesso API ilimitado</translation>
    </message>
    <message id="enterprise_batch">
        <source>Batch generation</source>
        <translation>Geracao em lote</translation>
    </message>
    <message id="enterprise_support">
        <source>Dedicated 24/7 support</source>
        <translation>Suporte dedicado 24/7</translation>
    </message>
    <message id="engine_ai_cloud">
        <source>Cloud AI</source>
        <translation>Servidor IA</translation>
    </message>
    <message id="engine_local">
        <source>Local AI</source>
        <translation>IA Local</translation>
    </message>
    <message id="engine_comparison">
        <source>Engine Comparison</source>
        <translation>Comparação de Motores</translation>
    </message>
    <message id="engine_comparison_desc">
        <source>Log-loss measures prediction accuracy (lower = better). Diversity measures the variety of combinations generated (higher = less chance of sharing prizes). Our engines optimize both!</source>
        <translation>Log-loss mede a precisão das previsões (menor = melhor). Diversidade mede a variedade de combinações geradas (maior = menos probabilidade de dividir prémios). Os nossos motores otimizam ambas!</translation>
    </message>
    <message id="hist_title">
        <source>Key History</source>
        <translation>Histórico de Chaves</translation>
    </message>
    <message id="hist_export">
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message id="hist_all">
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message id="hist_today">
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message id="hist_week">
        <source>This Week</source>
        <translation>Esta Semana</translation>
    </message>
    <message id="hist_month">
        <source>This Month</source>
        <translation>Este Mês</translation>
    </message>
    <message id="hist_matched">
        <source>Matched</source>
        <translation>Certos</translation>
    </message>
    <message id="hist_empty">
        <source>No keys generated yet</source>
        <translation>Ainda sem chaves geradas</translation>
    </message>
    <message id="hist_draw_number">
        <source>Draw #</source>
        <translation>Sorteio n.º</translation>
    </message>
    <message id="hist_no_data">
        <source>No data for this period</source>
        <translation>Sem dados para este período</translation>
    </message>
    <message id="stats_title">
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message id="stats_subtitle">
        <source>EuroMillions draw analysis</source>
        <translation>Análise dos sorteios do Euromilhões</translation>
    </message>
    <message id="stats_total">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="stats_avg">
        <source>Avg Match</source>
        <translation>Media Acertos</translation>
    </message>
    <message id="stats_best">
        <source>Best</source>
        <translation>Melhor</translation>
    </message>
    <message id="stats_performance">
        <source>Performance</source>
        <translation>Desempenho</translation>
    </message>
    <message id="stats_accuracy">
        <source>Accuracy</source>
        <translation>Precisão</translation>
    </message>
    <message id="stats_pattern">
        <source>Pattern</source>
        <translation>Padrão</translation>
    </message>
    <message id="stats_trend">
        <source>Trend</source>
        <translation>Tendência</translation>
    </message>
    <message id="stats_analysis">
        <source>Analysis</source>
        <translation>Análise</translation>
    </message>
    <message id="stats_hot">
        <source>Hot Numbers</source>
        <translation>Numeros Quentes</translation>
    </message>
    <message id="stats_star_analysis">
        <source>Star Analysis</source>
        <translation>Análise de Estrelas</translation>
    </message>
    <message id="stats_hot_stars">
        <source>Hot Stars</source>
        <translation>Estrelas Quentes</translation>
    </message>
    <message id="stats_cold_stars">
        <source>Cold Stars</source>
        <translation>Estrelas Frias</translation>
    </message>
    <message id="stats_frequencies">
        <source>Frequencies</source>
        <translation>Frequências</translation>
    </message>
    <message id="stats_pairs">
        <source>Pairs</source>
        <translation>Pares</translation>
    </message>
    <message id="stats_gaps">
        <source>Gaps</source>
        <translation>Atrasos</translation>
    </message>
    <message id="stats_all_time">
        <source>Since 2016</source>
        <translation>Desde 2016</translation>
    </message>
    <message id="stats_1year">
        <source>Last year</source>
        <translation>Ultimo ano</translation>
    </message>
    <message id="stats_6months">
        <source>Last 6 months</source>
        <translation>Ultimos 6 meses</translation>
    </message>
    <message id="stats_30days">
        <source>Last 30 days</source>
        <translation>Ultimos 30 dias</translation>
    </message>
    <message id="stats_no_data">
        <source>No data available</source>
        <translation>Sem dados disponiveis</translation>
    </message>
    <message id="stats_draws_analyzed">
        <source>draws analyzed</source>
        <translation>sorteios analisados</translation>
    </message>
    <message id="stats_most_drawn">
        <source>Most drawn</source>
        <translation>Mais sorteados</translation>
    </message>
    <message id="stats_least_drawn">
        <source>Least drawn</source>
        <translation>Menos sorteados</translation>
    </message>
    <message id="stats_stars">
        <source>Stars</source>
        <translation>Estrelas</translation>
    </message>
    <message id="stats_frequency_table">
        <source>Frequency Table</source>
        <translation>Tabela de Frequencias</translation>
    </message>
    <message id="stats_count">
        <source>Count</source>
        <translation>Contagem</translation>
    </message>
    <message id="stats_gap">
        <source>Gap</source>
        <translation>Atraso</translation>
    </message>
    <message id="stats_consecutive_pairs">
        <source>Consecutive Pairs</source>
        <translation>Pares Consecutivos</translation>
    </message>
    <message id="stats_common_pairs">
        <source>Common Pairs</source>
        <translation>Pares Comuns</translation>
    </message>
    <message id="stats_triplets">
        <source>Consecutive Triplets</source>
        <translation>Tripletos Consecutivos</translation>
    </message>
    <message id="stats_star_pairs">
        <source>Star Pairs</source>
        <translation>Pares de Estrelas</translation>
    </message>
    <message id="stats_overdue_numbers">
        <source>Overdue Numbers</source>
        <translation>Números em Atraso</translation>
    </message>
    <message id="stats_overdue_stars">
        <source>Overdue Stars</source>
        <translation>Estrelas em Atraso</translation>
    </message>
    <message id="stats_draws">
        <source>draws</source>
        <translation>sorteios</translation>
    </message>
    <message id="stats_last_seen">
        <source>Last seen</source>
        <translation>Visto ha</translation>
    </message>
    <message id="stats_very_overdue">
        <source>Very Overdue</source>
        <translation>Muito Atrasado</translation>
    </message>
    <message id="stats_due">
        <source>Due</source>
        <translation>Prestes a Sair</translation>
    </message>
    <message id="stats_sum_distribution">
        <source>Sum of 5 Numbers</source>
        <translation>Soma dos 5 Numeros</translation>
    </message>
    <message id="stats_odd_even">
        <source>Odd and Even</source>
        <translation>Pares e Impares</translation>
    </message>
    <message id="stats_bell_curve">
        <source>Distribution Curve</source>
        <translation>Curva de Distribuicao</translation>
    </message>
    <message id="stats_min">
        <source>Minimum</source>
        <translation>Minimo</translation>
    </message>
    <message id="stats_max">
        <source>Maximum</source>
        <translation>Maximo</translation>
    </message>
    <message id="stats_sum_tip">
        <source>Ideal sum is between 110-170</source>
        <translation>A soma ideal esta entre 110-170</translation>
    </message>
    <message id="stats_temperature">
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message id="stats_temp_title">
        <source>What does Hot/Cold mean?</source>
        <translation>O que significa Quente/Frio?</translation>
    </message>
    <message id="stats_hot_desc">
        <source>Hot: drawn in the last 3 draws</source>
        <translation>Quente: saiu nos ultimos 3 sorteios</translation>
    </message>
    <message id="stats_normal_desc">
        <source>Normal: drawn 4-9 draws ago</source>
        <translation>Normal: saiu ha 4-9 sorteios</translation>
    </message>
    <message id="stats_cold_desc">
        <source>Cold: not drawn for 10+ draws</source>
        <translation>Frio: nao sai ha 10+ sorteios</translation>
    </message>
    <message id="stats_cold_numbers">
        <source>Cold Numbers</source>
        <translation>Numeros Frios</translation>
    </message>
    <message id="stats_not_drawn_for">
        <source>Not drawn for</source>
        <translation>Nao sai ha</translation>
    </message>
    <message id="stats_very_cold">
        <source>Very Cold</source>
        <translation>Muito Frio</translation>
    </message>
    <message id="stats_cold">
        <source>Cold</source>
        <translation>Frio</translation>
    </message>
    <message id="stats_warming">
        <source>Warming Up</source>
        <translation>A Aquecer</translation>
    </message>
    <message id="stats_gap_explanation">
        <source>Gap = how many draws since the number last appeared</source>
        <translation>Gap = há quantos sorteios o número não sai</translation>
    </message>
    <message id="stats_count_explanation">
        <source>Count = how many times the number was drawn</source>
        <translation>Contagem = quantas vezes o número já saiu</translation>
    </message>
    <message id="stats_format_explanation">
        <source>E.g.: 181x gap:28 = drawn 181 times, last seen 28 draws ago</source>
        <translation>Ex: 181x gap:28 = saiu 181 vezes, há 28 sorteios que não sai</translation>
    </message>
    <message id="stats_most_drawn_desc">
        <source>Numbers that were drawn most frequently</source>
        <translation>Os números que mais vezes foram sorteados</translation>
    </message>
    <message id="stats_least_drawn_desc">
        <source>Numbers that were drawn least frequently</source>
        <translation>Os números que menos vezes foram sorteados</translation>
    </message>
    <message id="stats_most_stars_desc">
        <source>Stars that were drawn most frequently</source>
        <translation>As estrelas que mais vezes foram sorteadas</translation>
    </message>
    <message id="stats_least_stars_desc">
        <source>Stars that were drawn least frequently</source>
        <translation>As estrelas que menos vezes foram sorteadas</translation>
    </message>
    <message id="stats_pairs_explanation">
        <source>Analysis of numbers that frequently appear together</source>
        <translation>Análise de números que saem juntos frequentemente</translation>
    </message>
    <message id="stats_consecutive_pairs_desc">
        <source>Sequential numbers that appear together (e.g.: 12-13)</source>
        <translation>Números seguidos que saem juntos (ex: 12-13)</translation>
    </message>
    <message id="stats_common_pairs_desc">
        <source>Any two numbers that frequently appear together</source>
        <translation>Quaisquer dois números que saem frequentemente juntos</translation>
    </message>
    <message id="stats_triplets_desc">
        <source>Three consecutive numbers that appear together (e.g.: 5-6-7)</source>
        <translation>Três números consecutivos que saem juntos (ex: 5-6-7)</translation>
    </message>
    <message id="stats_star_pairs_desc">
        <source>The two stars that most frequently appear together</source>
        <translation>As duas estrelas que mais saem juntas</translation>
    </message>
    <message id="stats_analysis_tab">
        <source>Number Analysis</source>
        <translation>Análise N.</translation>
    </message>
    <message id="stats_analysis_explanation">
        <source>Analysis of drawn number distribution</source>
        <translation>Análise da distribuição dos números sorteados</translation>
    </message>
    <message id="stats_sum_desc">
        <source>Sum: The sum of 5 numbers typically ranges between 110-170</source>
        <translation>Soma: A soma dos 5 números varia tipicamente entre 110-170</translation>
    </message>
    <message id="stats_odd_even_desc">
        <source>Odd/Even: Distribution between odd and even numbers</source>
        <translation>Par/Ímpar: Distribuição entre números pares e ímpares</translation>
    </message>
    <message id="stats_bell_curve_desc">
        <source>Curve: How numbers are distributed across value ranges</source>
        <translation>Curva: Como os números se distribuem por faixas de valor</translation>
    </message>
    <message id="block_window_title">
        <source>Block Window</source>
        <translation>Janela de Bloqueio</translation>
    </message>
    <message id="block_window_msg">
        <source>Cannot generate keys between 7PM and 11:59PM on draw days.</source>
        <translation>Nao e possivel gerar chaves entre as 19h e 23h59 nos dias de sorteio (Terca e Sexta).</translation>
    </message>
    <message id="block_window_reason">
        <source>The AI waits for the official draw result to learn from the latest data and provide more accurate predictions. Generation will resume automatically after the draw.</source>
        <translation>A IA aguarda o resultado oficial do sorteio para aprender com os dados mais recentes e fornecer previsões mais precisas. A geração será reativada automaticamente após o sorteio.</translation>
    </message>
    <message id="wt_available_in_settings">
        <source>You can view the tutorial anytime in Settings &gt; Guided Tutorial</source>
        <translation>Podes ver o tutorial a qualquer momento em Definições &gt; Tutorial Guiado</translation>
    </message>
    <message id="wt_skip">
        <source>Skip</source>
        <translation>Saltar</translation>
    </message>
    <message id="wt_next">
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
    <message id="wt_start">
        <source>Start</source>
        <translation>Começar</translation>
    </message>
    <message id="wt_welcome_title">
        <source>Welcome to Quintara!</source>
        <translation>Bem-vindo ao Quintara!</translation>
    </message>
    <message id="wt_welcome_msg">
        <source>Want a quick tour of the app?</source>
        <translation>Queres fazer um tour rápido pela aplicação?</translation>
    </message>
    <message id="wt_yes_show">
        <source>Yes, show me!</source>
        <translation>Sim, mostra-me!</translation>
    </message>
    <message id="wt_no_skip">
        <source>No, thanks</source>
        <translation>Não, obrigado</translation>
    </message>
    <message id="wt_step1_title">
        <source>Smart Generation</source>
        <translation>Geração Inteligente</translation>
    </message>
    <message id="wt_step1_desc">
        <source>Quintara uses advanced AI to analyze thousands of draws.</source>
        <translation>O Quintara usa IA avançada para analisar milhares de sorteios.</translation>
    </message>
    <message id="wt_step2_title">
        <source>Cloud AI Engine</source>
        <translation>Servidor IA</translation>
    </message>
    <message id="wt_step2_desc">
        <source>Our Cloud AI processes complex patterns in real time.</source>
        <translation>O nosso Servidor IA processa padrões complexos em tempo real.</translation>
    </message>
    <message id="wt_step3_title">
        <source>Complete History</source>
        <translation>Histórico Completo</translation>
    </message>
    <message id="wt_step3_desc">
        <source>All your keys are saved.</source>
        <translation>Todas as tuas chaves ficam guardadas.</translation>
    </message>
    <message id="wt_step4_title">
        <source>Detailed Statistics</source>
        <translation>Estatísticas Detalhadas</translation>
    </message>
    <message id="wt_step4_desc">
        <source>Analyze frequencies, common pairs, number temperature.</source>
        <translation>Analisa frequências, pares comuns, temperatura dos números.</translation>
    </message>
    <message id="pro_first_name">
        <source>First Name</source>
        <translation>Primeiro Nome</translation>
    </message>
    <message id="pro_last_name">
        <source>Last Name</source>
        <translation>Último Nome</translation>
    </message>
    <message id="pro_phone_number">
        <source>Mobile number</source>
        <translation>Número de telemóvel</translation>
    </message>
    <message id="pro_my_data">
        <source>My Details</source>
        <translation>Os Meus Dados</translation>
    </message>
    <message id="pro_edit">
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message id="pro_data_saved">
        <source>Details saved successfully</source>
        <translation>Dados guardados com sucesso</translation>
    </message>
    <message id="set_title">
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message id="set_general">
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message id="set_language">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="set_notifications">
        <source>Notifications</source>
        <translation>Notificações</translation>
    </message>
    <message id="set_dark_mode">
        <source>Dark Mode</source>
        <translation>Modo Escuro</translation>
    </message>
    <message id="set_about">
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message id="set_version">
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message id="set_changelog">
        <source>Version History</source>
        <translation>Histórico de Versões</translation>
    </message>
    <message id="set_support">
        <source>Support</source>
        <translation>Suporte</translation>
    </message>
    <message id="set_support_section">
        <source>Support</source>
        <translation>Suporte</translation>
    </message>
    <message id="set_news_section">
        <source>What's New</source>
        <translation>Novidades</translation>
    </message>
    <message id="set_links_section">
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message id="set_show_onboarding">
        <source>Show introduction again</source>
        <translation>Mostrar introdução novamente</translation>
    </message>
    <message id="set_security_section">
        <source>Security</source>
        <translation>Segurança</translation>
    </message>
    <message id="set_biometric_login">
        <source>Fingerprint Login</source>
        <translation>Login com Impressão Digital</translation>
    </message>
    <message id="notifications_enabled">
        <source>Notifications enabled</source>
        <translation>Notificações ativadas</translation>
    </message>
    <message id="notifications_disabled">
        <source>Notifications disabled</source>
        <translation>Notificações desativadas</translation>
    </message>
    <message id="notifications_permission_denied">
        <source>Notification permission denied. Enable it in your system settings.</source>
        <translation>Permissão de notificações negada. Ativa-a nas definições do sistema.</translation>
    </message>
    <message id="changelog_title">
        <source>Changelog</source>
        <translation>Novidades</translation>
    </message>
    <message id="changelog_subtitle">
        <source>View version history</source>
        <translation>Ver histórico de versões</translation>
    </message>
    <message id="changelog_latest">
        <source>CURRENT</source>
        <translation>ACTUAL</translation>
    </message>
    <message id="cl_240_1">
        <source>New &quot;Latest Draw&quot; card in Dashboard with numbers and stars</source>
        <translation>Novo card &quot;Último Sorteio&quot; no Dashboard com números e estrelas</translation>
    </message>
    <message id="cl_240_2">
        <source>Machine ID and Ball Set ID shown for each draw</source>
        <translation>ID da Máquina e ID das Bolas em cada sorteio</translation>
    </message>
    <message id="cl_240_3">
        <source>Wider sidebar for long text</source>
        <translation>Sidebar mais larga para texto longo</translation>
    </message>
    <message id="cl_230_1">
        <source>My Keys - save favorite keys ⭐</source>
        <translation>As Minhas Chaves - guarda chaves favoritas ⭐</translation>
    </message>
    <message id="cl_230_2">
        <source>Favorite keys compared with the last draw</source>
        <translation>Chaves favoritas comparadas com o último sorteio</translation>
    </message>
    <message id="cl_230_3">
        <source>Name, rename and delete favorite keys</source>
        <translation>Dar nome, renomear e apagar chaves favoritas</translation>
    </message>
    <message id="cl_230_4">
        <source>Save generated key button directly</source>
        <translation>Botão guardar chave gerada diretamente</translation>
    </message>
    <message id="cl_224_1">
        <source>Biometric prompt after login/register</source>
        <translation>Pergunta biometria após login/registo</translation>
    </message>
    <message id="cl_224_2">
        <source>Credentials stored securely for biometric login</source>
        <translation>Credenciais guardadas de forma segura para o login biométrico</translation>
    </message>
    <message id="cl_224_3">
        <source>Onboarding flow fixes</source>
        <translation>Correcções no fluxo de onboarding</translation>
    </message>
    <message id="cl_223_1">
        <source>Biometric toggle in Settings (Security)</source>
        <translation>Toggle biometria nas Definições (Segurança)</translation>
    </message>
    <message id="cl_223_2">
        <source>Sign-in with a 6-digit code sent by email</source>
        <translation>Login com código de 6 dígitos enviado por email</translation>
    </message>
    <message id="cl_223_3">
        <source>Guided tutorial available in Settings</source>
        <translation>Tutorial guiado disponível nas Definições</translation>
    </message>
    <message id="cl_223_4">
        <source>Onboarding flow improvements</source>
        <translation>Melhorias de fluxo de onboarding</translation>
    </message>
    <message id="cl_222_1">
        <source>Google Sign-In (Android and iOS)</source>
        <translation>Login com Google (Android e iOS)</translation>
    </message>
    <message id="cl_222_2">
        <source>Registration with first name, last name and phone</source>
        <translation>Registo com nome, apelido e telemóvel</translation>
    </message>
    <message id="cl_222_3">
        <source>Clearer error messages at sign-in</source>
        <translation>Mensagens de erro mais claras no login</translation>
    </message>
    <message id="cl_222_4">
        <source>Login screen improvements</source>
        <translation>Melhorias no ecrã de login</translation>
    </message>
    <message id="cl_221_1">
        <source>Draw date translated to all languages</source>
        <translation>Data do sorteio traduzida para todos os idiomas</translation>
    </message>
    <message id="cl_221_2">
        <source>Revised French, German, Italian and Spanish translations</source>
        <translation>Traduções revistas em francês, alemão, italiano e espanhol</translation>
    </message>
    <message id="cl_221_3">
        <source>Fixed next draw calculation</source>
        <translation>Corrigido o cálculo do próximo sorteio</translation>
    </message>
    <message id="cl_221_4">
        <source>Fixed duplicate walkthrough</source>
        <translation>Corrigido walkthrough duplicado</translation>
    </message>
    <message id="cl_220_1">
        <source>Transparency Dashboard with scientific metrics</source>
        <translation>Dashboard de Transparência com métricas científicas</translation>
    </message>
    <message id="cl_220_2">
        <source>Randomness tests (Chi-squared, Runs test, Autocorrelation)</source>
        <translation>Testes de aleatoriedade (Qui-quadrado, Runs test, Autocorrelação)</translation>
    </message>
    <message id="cl_220_3">
        <source>Scientific comparison of the engines against a random baseline</source>
        <translation>Comparação científica dos motores com uma referência aleatória</translation>
    </message>
    <message id="cl_220_4">
        <source>New &quot;The Truth&quot; section about probabilities</source>
        <translation>Nova secção &quot;A Verdade&quot; sobre probabilidades</translation>
    </message>
    <message id="cl_220_5">
        <source>AI Lab with the metrics of each engine</source>
        <translation>Laboratório IA com as métricas de cada motor</translation>
    </message>
    <message id="cl_220_6">
        <source>Battle Mode: engine predictions vs real result</source>
        <translation>Modo Batalha: previsões dos motores vs resultado real</translation>
    </message>
    <message id="cl_220_7">
        <source>Replaced &quot;Cloud&quot; with &quot;AI Server&quot;</source>
        <translation>Substituição de &quot;Cloud&quot; por &quot;Servidor IA&quot;</translation>
    </message>
    <message id="cl_210_1">
        <source>AI Server with multiple algorithms</source>
        <translation>Servidor IA com múltiplos algoritmos</translation>
    </message>
    <message id="cl_210_4">
        <source>Advanced statistics with Temperature</source>
        <translation>Estatísticas avançadas com Temperatura</translation>
    </message>
    <message id="cl_210_5">
        <source>Redesigned dashboard with real accuracy</source>
        <translation>Dashboard redesenhado com precisão real</translation>
    </message>
    <message id="cl_150_1">
        <source>Frequency and Pairs statistics</source>
        <translation>Estatísticas de Frequência e Pares</translation>
    </message>
    <message id="cl_150_2">
        <source>Number sum and odd/even distribution</source>
        <translation>Soma dos números e distribuição par/ímpar</translation>
    </message>
    <message id="cl_150_3">
        <source>Period filters (30 days, 6 months, 1 year)</source>
        <translation>Filtros por período (30 dias, 6 meses, 1 ano)</translation>
    </message>
    <message id="cl_120_1">
        <source>Multi-language support (6 languages)</source>
        <translation>Suporte multi-idioma (6 línguas)</translation>
    </message>
    <message id="cl_120_2">
        <source>Multiple bets with up to 11 numbers and 12 stars</source>
        <translation>Apostas múltiplas até 11 números e 12 estrelas</translation>
    </message>
    <message id="cl_120_3">
        <source>Local key history</source>
        <translation>Histórico de chaves local</translation>
    </message>
    <message id="cl_100_1">
        <source>Initial release</source>
        <translation>Lançamento inicial</translation>
    </message>
    <message id="cl_100_2">
        <source>EuroMillions key generation (5 numbers + 2 stars)</source>
        <translation>Geração de chaves Euromilhões (5 números + 2 estrelas)</translation>
    </message>
    <message id="cl_100_3">
        <source>Draw countdown</source>
        <translation>Contagem regressiva para sorteio</translation>
    </message>
    <message id="cl_259_1">
        <source>IMPROVED: History shows target draw date for each key</source>
        <translation>MELHORADO: Histórico mostra data do sorteio alvo para cada chave</translation>
    </message>
    <message id="cl_257_1">
        <source>NEW: Automatic sync of all keys</source>
        <translation>NOVO: Sincronização automática de todas as chaves</translation>
    </message>
    <message id="cl_257_2">
        <source>IMPROVED: Better performance and stability</source>
        <translation>MELHORADO: Melhor desempenho e estabilidade</translation>
    </message>
    <message id="cl_256_1">
        <source>FIXED: Push notifications now register correctly</source>
        <translation>CORRIGIDO: Notificações push agora registam corretamente</translation>
    </message>
    <message id="cl_255_1">
        <source>NEW: M1lhão detects future draws and shows the date</source>
        <translation>NOVO: M1lhão detecta sorteios futuros e informa a data</translation>
    </message>
    <message id="cl_255_2">
        <source>IMPROVED: Notification toggle works with real permissions</source>
        <translation>MELHORADO: Toggle de notificações funciona com permissões reais</translation>
    </message>
    <message id="cl_254_1">
        <source>NEW: M1lhão automatically detects your country via IP</source>
        <translation>NOVO: M1lhão detecta automaticamente o país via IP</translation>
    </message>
    <message id="cl_254_2">
        <source>NEW: M1lhão results for Spain, the UK and France</source>
        <translation>NOVO: Resultados M1lhão de Espanha, Reino Unido e França</translation>
    </message>
    <message id="cl_254_3">
        <source>IMPROVED: M1lhão scrapers for ES, UK, FR</source>
        <translation>MELHORADO: Scrapers M1lhão para ES, UK, FR com ScraperAPI</translation>
    </message>
    <message id="cl_252_1">
        <source>NEW: Fingerprint login support (biometrics)</source>
        <translation>NOVO: Suporte para impressão digital (biometria)</translation>
    </message>
    <message id="cl_252_2">
        <source>IMPROVED: Session kept when the app restarts</source>
        <translation>MELHORADO: Sessão mantida ao reiniciar a app</translation>
    </message>
    <message id="cl_252_3">
        <source>FIXED: Key history bug</source>
        <translation>CORRIGIDO: Bug no histórico de chaves</translation>
    </message>
    <message id="cl_251_1">
        <source>NEW: Redesigned dashboard with statistics</source>
        <translation>NOVO: Dashboard redesenhado com estatísticas</translation>
    </message>
    <message id="cl_251_2">
        <source>IMPROVED: History filter by source (AI Server / Local AI)</source>
        <translation>MELHORADO: Filtro do histórico por origem (Servidor IA / IA Local)</translation>
    </message>
    <message id="cl_251_3">
        <source>FIXED: Missing translations</source>
        <translation>CORRIGIDO: Traduções em falta</translation>
    </message>
    <message id="cl_250_1">
        <source>NEW: Push notifications for draws</source>
        <translation>NOVO: Push notifications para sorteios</translation>
    </message>
    <message id="cl_250_2">
        <source>IMPROVED: Complete statistics screen</source>
        <translation>MELHORADO: Ecrã de estatísticas completo</translation>
    </message>
    <message id="cl_242_1">
        <source>NEW: M1lhão OCR verification with camera</source>
        <translation>NOVO: Verificação M1lhão com OCR de câmara</translation>
    </message>
    <message id="cl_242_2">
        <source>IMPROVED: Reading several codes on the same ticket</source>
        <translation>MELHORADO: Leitura de vários códigos no mesmo talão</translation>
    </message>
    <message id="cl_242_3">
        <source>FIXED: Tablet layout</source>
        <translation>CORRIGIDO: Layout em tablets</translation>
    </message>
    <message id="support_contact_title">
        <source>Contact Support</source>
        <translation>Contactar Suporte</translation>
    </message>
    <message id="support_contact_subtitle">
        <source>Send an email to the team</source>
        <translation>Enviar email à equipa</translation>
    </message>
    <message id="support_topic">
        <source>Topic</source>
        <translation>Tema</translation>
    </message>
    <message id="support_topic_general">
        <source>General Question</source>
        <translation>Questão Geral</translation>
    </message>
    <message id="support_topic_technical">
        <source>Technical Problem</source>
        <translation>Problema Técnico</translation>
    </message>
    <message id="support_topic_suggestion">
        <source>Improvement Suggestion</source>
        <translation>Sugestão de Melhoria</translation>
    </message>
    <message id="support_subject">
        <source>Subject</source>
        <translation>Assunto</translation>
    </message>
    <message id="support_subject_hint">
        <source>Brief description</source>
        <translation>Breve descrição do tema</translation>
    </message>
    <message id="support_message">
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message id="support_message_hint">
        <source>Describe your request...</source>
        <translation>Descreve o teu pedido em detalhe...</translation>
    </message>
    <message id="support_send">
        <source>Send Email</source>
        <translation>Enviar Email</translation>
    </message>
    <message id="support_chat_title">
        <source>Support Chat</source>
        <translation>Chat de Suporte</translation>
    </message>
    <message id="support_coming_soon">
        <source>Coming Soon</source>
        <translation>Em Breve</translation>
    </message>
    <message id="bug_report_title">
        <source>Report Bug</source>
        <translation>Reportar Bug</translation>
    </message>
    <message id="bug_report_subtitle">
        <source>Help us improve</source>
        <translation>Ajuda-nos a melhorar</translation>
    </message>
    <message id="bug_report_desc">
        <source>Describe the problem you found</source>
        <translation>Descreve o problema que encontraste</translation>
    </message>
    <message id="bug_category">
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message id="bug_category_crash">
        <source>App Crash</source>
        <translation>Erro da App / Encerramento</translation>
    </message>
    <message id="bug_category_generation">
        <source>Key Generation</source>
        <translation>Geração de Chaves</translation>
    </message>
    <message id="bug_category_sync">
        <source>Sync / Data</source>
        <translation>Sincronização / Dados</translation>
    </message>
    <message id="bug_category_ui">
        <source>Interface / Visual</source>
        <translation>Interface / Visual</translation>
    </message>
    <message id="bug_category_other">
        <source>Other</source>
        <translation>Outro</translation>
    </message>
    <message id="bug_description">
        <source>Bug Description</source>
        <translation>Descrição do Bug</translation>
    </message>
    <message id="bug_description_hint">
        <source>What happened?</source>
        <translation>O que aconteceu? Que passos seguiste?</translation>
    </message>
    <message id="bug_send">
        <source>Send Report</source>
        <translation>Enviar Relatório</translation>
    </message>
    <message id="faq_title">
        <source>FAQ</source>
        <translation>Perguntas Frequentes</translation>
    </message>
    <message id="faq_subtitle">
        <source>Answers to common questions</source>
        <translation>Respostas às dúvidas comuns</translation>
    </message>
    <message id="faq_q1">
        <source>How does the AI accuracy work?</source>
        <translation>Como funciona a precisão da IA?</translation>
    </message>
    <message id="faq_a1">
        <source>The AI analyzes thousands of historical draws to identify statistical patterns.</source>
        <translation>A IA analisa milhares de sorteios históricos para identificar padrões estatísticos.</translation>
    </message>
    <message id="faq_q3">
        <source>What is the block window?</source>
        <translation>O que é a janela de bloqueio?</translation>
    </message>
    <message id="faq_a3">
        <source>Key generation is blocked on draw days between 7PM-11:59PM.</source>
        <translation>Entre as 19h e 23h59 nos dias de sorteio a geração de chaves é bloqueada.</translation>
    </message>
    <message id="faq_q4">
        <source>How do I view my key history?</source>
        <translation>Como ver o histórico de chaves?</translation>
    </message>
    <message id="faq_a4">
        <source>In the side menu, click History.</source>
        <translation>No menu lateral, clica em Histórico. Podes filtrar por período e exportar para CSV.</translation>
    </message>
    <message id="walkthrough_title">
        <source>Guided Tutorial</source>
        <translation>Tutorial Guiado</translation>
    </message>
    <message id="walkthrough_subtitle">
        <source>Learn how to use the app</source>
        <translation>Aprende a usar a app</translation>
    </message>
    <message id="walkthrough_coming">
        <source>Guided tutorial coming soon</source>
        <translation>Tutorial guiado disponível em breve</translation>
    </message>
    <message id="auth_login">
        <source>Sign In</source>
        <translation>Entrar</translation>
    </message>
    <message id="auth_register">
        <source>Register</source>
        <translation>Registar</translation>
    </message>
    <message id="auth_email">
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message id="auth_password">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="auth_confirm_password">
        <source>Confirm Password</source>
        <translation>Confirmar Password</translation>
    </message>
    <message id="auth_first_name">
        <source>First Name</source>
        <translation>Nome</translation>
    </message>
    <message id="auth_last_name">
        <source>Last Name</source>
        <translation>Apelido</translation>
    </message>
    <message id="auth_phone">
        <source>Mobile</source>
        <translation>Telemovel</translation>
    </message>
    <message id="auth_fill_all_fields">
        <source>Please fill all required fields</source>
        <translation>Preenche todos os campos obrigatorios</translation>
    </message>
    <message id="auth_passwords_dont_match">
        <source>Passwords do not match</source>
        <translation>As passwords nao coincidem</translation>
    </message>
    <message id="auth_password_too_short">
        <source>Password must be at least 6 characters</source>
        <translation>A password deve ter pelo menos 6 caracteres</translation>
    </message>
    <message id="auth_logout">
        <source>Sign Out</source>
        <translation>Sair</translation>
    </message>
    <message id="auth_logout_confirm">
        <source>Are you sure you want to sign out?</source>
        <translation>Tens a certeza que queres sair?</translation>
    </message>
    <message id="auth_welcome_back">
        <source>Welcome back!</source>
        <translation>Bem-vindo de volta!</translation>
    </message>
    <message id="auth_account">
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message id="auth_logout_subtitle">
        <source>End the session and return to sign-in</source>
        <translation>Terminar sessao e voltar ao login</translation>
    </message>
    <message id="auth_or">
        <source>or</source>
        <translation>ou</translation>
    </message>
    <message id="auth_magic_link">
        <source>Sign in with email link</source>
        <translation>Entrar com link por email</translation>
    </message>
    <message id="auth_enter_email_first">
        <source>First enter your email</source>
        <translation>Primeiro insere o teu email</translation>
    </message>
    <message id="auth_check_email">
        <source>Check your email</source>
        <translation>Verifica o teu email</translation>
    </message>
    <message id="auth_magic_link_sent">
        <source>We sent a sign-in code to your email</source>
        <translation>Enviámos um código de acesso para o teu email</translation>
    </message>
    <message id="onboard_title_1">
        <source>Welcome to Quintara!</source>
        <translation>Bem-vindo ao Quintara!</translation>
    </message>
    <message id="onboard_desc_1">
        <source>We analyze over 2000 historical Euromillions draws to identify statistical patterns.</source>
        <translation>Analisamos mais de 2000 sorteios históricos do Euromilhões para identificar padrões estatísticos.</translation>
    </message>
    <message id="onboard_title_2">
        <source>Important Note</source>
        <translation>Importante Saber</translation>
    </message>
    <message id="onboard_desc_2">
        <source>Lottery is random. Quintara does NOT guarantee prizes. Play responsibly.</source>
        <translation>O Euromilhões é aleatório. O Quintara NÃO garante prémios. Jogue com responsabilidade.</translation>
    </message>
    <message id="onboard_title_3">
        <source>Ready to Start!</source>
        <translation>Pronto para Começar!</translation>
    </message>
    <message id="onboard_desc_3">
        <source>Generate keys, save your favorites and follow the results of every draw.</source>
        <translation>Gera chaves, guarda as tuas favoritas e acompanha os resultados de cada sorteio.</translation>
    </message>
    <message id="onboard_next">
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
    <message id="onboard_start">
        <source>Start</source>
        <translation>Começar</translation>
    </message>
    <message id="onboard_dont_show">
        <source>Don't show again</source>
        <translation>Não mostrar novamente</translation>
    </message>
    <message id="ai_lab_tap_hint">
        <source>Tap an engine to see details</source>
        <translation>Toca num motor para ver detalhes</translation>
    </message>
    <message id="ai_lab_engines">
        <source>AI Engines</source>
        <translation>Motores de IA</translation>
    </message>
    <message id="ai_lab_draws_analyzed">
        <source>draws analyzed</source>
        <translation>sorteios analisados</translation>
    </message>
    <message id="ai_lab_type_mlp">
        <source>Neural Network that learns basic frequency patterns and combinations</source>
        <translation>Rede Neural que aprende padrões básicos de frequências e combinações</translation>
    </message>
    <message id="ai_lab_type_lstm">
        <source>Advanced Neural Network that memorizes sequences and detects temporal patterns</source>
        <translation>Rede Neural avançada que memoriza sequências e detecta padrões temporais</translation>
    </message>
    <message id="ai_lab_type_ensemble">
        <source>System that combines multiple AI models for more accurate predictions</source>
        <translation>Sistema que combina vários modelos IA para previsões mais precisas</translation>
    </message>
    <message id="ai_lab_type">
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message id="ai_lab_framework">
        <source>Framework</source>
        <translation>Tecnologia</translation>
    </message>
    <message id="ai_lab_features">
        <source>Features</source>
        <translation>Características</translation>
    </message>
    <message id="ai_lab_engine_auto">
        <source>Automatically selects the best engine</source>
        <translation>Escolhe automaticamente o melhor motor</translation>
    </message>
    <message id="ai_lab_engine_lstm">
        <source>Sequence neural network focused on exclusive combinations</source>
        <translation>Rede neural de sequências focada em combinações exclusivas</translation>
    </message>
    <message id="ai_lab_engine_mlp">
        <source>Neural network based on the historical frequency of the numbers</source>
        <translation>Rede neural baseada na frequência histórica dos números</translation>
    </message>
    <message id="ai_lab_engine_ensemble">
        <source>Combines several models to detect cycles in the draws</source>
        <translation>Combina vários modelos para detetar ciclos nos sorteios</translation>
    </message>
    <message id="ai_lab_engine_local">
        <source>Random generator on your device, no server connection</source>
        <translation>Gerador aleatório no teu dispositivo, sem ligação ao servidor</translation>
    </message>
    <message id="ai_lab_metric_hit_rate">
        <source>Hit Rate</source>
        <translation>Taxa de Acertos</translation>
    </message>
    <message id="ai_lab_metric_hit_rate_desc">
        <source>Percentage of correctly predicted numbers compared to actual draw results</source>
        <translation>Percentagem de números correctamente previstos comparados com os resultados reais dos sorteios</translation>
    </message>
    <message id="ai_lab_metric_vs_random">
        <source>AI vs Random</source>
        <translation>IA vs Aleatório</translation>
    </message>
    <message id="ai_lab_metric_vs_random_desc">
        <source>How many more hits the AI gets compared to picking numbers randomly (like a machine does)</source>
        <translation>Quantos mais acertos a IA tem em comparação com escolher números ao acaso (como a máquina faz)</translation>
    </message>
    <message id="ai_lab_metric_consistency">
        <source>Consistency</source>
        <translation>Consistência</translation>
    </message>
    <message id="ai_lab_metric_consistency_desc">
        <source>Engine stability over time. Higher values mean more predictable outputs and less variation</source>
        <translation>Estabilidade do motor ao longo do tempo. Valores mais altos significam previsões mais previsíveis e menos variação</translation>
    </message>
    <message id="ai_lab_real_data_title">
        <source>REAL DATA</source>
        <translation>DADOS REAIS</translation>
    </message>
    <message id="ai_lab_real_data_desc">
        <source>The metrics shown are based on REAL data from {count} historical predictions verified against the official EuroMillions results since 2004.</source>
        <translation>As métricas apresentadas são baseadas em dados REAIS de {count} previsões históricas verificadas contra os resultados oficiais do Euromilhões desde 2004.</translation>
    </message>
    <message id="ai_lab_real_data_disclaimer">
        <source>These values reflect the actual performance of the AI engines, without any adjustment or embellishment.</source>
        <translation>Estes valores refletem o desempenho real dos motores de IA, sem qualquer ajuste ou embelezamento.</translation>
    </message>
    <message id="transparency_title">
        <source>Transparency</source>
        <translation>Transparência</translation>
    </message>
    <message id="transparency_subtitle">
        <source>Honest scientific metrics about our AI</source>
        <translation>Métricas científicas honestas sobre a nossa IA</translation>
    </message>
    <message id="transparency_disclaimer">
        <source>AI helps choose more exclusive combinations to maximize your potential winnings. Each draw is a new opportunity!</source>
        <translation>A IA ajuda a escolher combinações mais exclusivas para maximizar os teus ganhos potenciais. Cada sorteio é uma nova oportunidade!</translation>
    </message>
    <message id="lottery_is_fair">
        <source>The Lottery is Fair</source>
        <translation>O Euromilhões é Justo</translation>
    </message>
    <message id="lottery_needs_review">
        <source>Needs Review</source>
        <translation>Requer Análise</translation>
    </message>
    <message id="lottery_recommendation_fair">
        <source>The lottery is statistically random. Our AI helps you choose smarter, more exclusive combinations, increasing your chances of not having to share prizes.</source>
        <translation>O Euromilhões é estatisticamente aleatório. A nossa IA ajuda-te a escolher combinações mais inteligentes e exclusivas, aumentando as tuas hipóteses de não dividir prémios.</translation>
    </message>
    <message id="lottery_recommendation_review">
        <source>Some tests suggest possible patterns. May warrant additional analysis.</source>
        <translation>Foram detetadas anomalias estatísticas que requerem análise adicional.</translation>
    </message>
    <message id="truth_title">
        <source>The Scientific Truth</source>
        <translation>A Verdade Científica</translation>
    </message>
    <message id="truth_subtitle">
        <source>What no other lottery app tells you</source>
        <translation>O que nenhuma outra app de Euromilhões te diz</translation>
    </message>
    <message id="truth_math_title">
        <source>The Math Is Clear</source>
        <translation>A Matemática É Clara</translation>
    </message>
    <message id="truth_math_content">
        <source>EuroMillions has 139,838,160 possible combinations. Each combination has EXACTLY the same probability of winning: 1 in 139 million. This is an immutable mathematical fact, not an opinion. No algorithm, AI, or &quot;secret system&quot; can change these probabilities.</source>
        <translation>O Euromilhões tem 139.838.160 combinações possíveis. Cada combinação tem EXATAMENTE a mesma probabilidade de sair: 1 em 139 milhões. Isto é um facto matemático imutável, não uma opinião. Nenhum algoritmo, IA, ou &quot;sistema secreto&quot; pode alterar estas probabilidades.</translation>
    </message>
    <message id="truth_impossible_title">
        <source>Why Nobody Can Predict</source>
        <translation>Porque Ninguém Pode Prever</translation>
    </message>
    <message id="truth_impossible_content">
        <source>The draw machine is a chaotic system: tiny variations in air, temperature, ball rotation make the result TRULY random. Our statistical tests on 2000+ draws since 2004 confirm: there are no exploitable patterns. If there were, casinos and operators would have fixed it.</source>
        <translation>A máquina de extração é um sistema caótico: pequenas variações no ar, temperatura, rotação das bolas, tornam o resultado VERDADEIRAMENTE aleatório. Os nossos testes estatísticos a 2000+ sorteios desde 2004 confirmam: não existem padrões exploráveis. Se existissem, os casinos e operadores já teriam corrigido.</translation>
    </message>
    <message id="truth_scam_title">
        <source>Beware of Fraudulent Apps</source>
        <translation>Cuidado Com Apps Fraudulentas</translation>
    </message>
    <message id="truth_scam_content">
        <source>If any app promises to &quot;predict winning numbers&quot; or &quot;increase your chances of winning&quot;, it is LYING. Ask yourself: if it worked, why sell it for €5 instead of winning millions? These apps exploit confirmation bias - they only show &quot;hits&quot; and hide thousands of failures.</source>
        <translation>Se alguma app promete &quot;prever números vencedores&quot; ou &quot;aumentar probabilidades de ganhar&quot;, está a MENTIR. Pergunte-se: se funcionasse, porque vendem a €5 em vez de ganharem milhões? Estas apps exploram viés de confirmação - só mostram &quot;acertos&quot; e escondem milhares de falhas.</translation>
    </message>
    <message id="truth_our_approach_title">
        <source>What We Do (Honestly)</source>
        <translation>O Que Nós Fazemos (Honestamente)</translation>
    </message>
    <message id="truth_our_approach_content">
        <source>We don't promise miracles. Our AI analyzes WHICH combinations are popular and helps you AVOID THEM. Why? Because if you win with popular numbers, you share the prize with more people. The probability of winning is the same, but the potential prize is bigger.</source>
        <translation>Não prometemos milagres. A nossa IA analisa QUAIS combinações são populares e ajuda-te a EVITÁ-LAS. Porquê? Porque se ganhares com números populares, divides o prémio com mais pessoas. A probabilidade de ganhar é a mesma, mas o prémio potencial é maior.</translation>
    </message>
    <message id="truth_conclusion">
        <source>We are the only app that tells you the truth: you cannot beat mathematics. But you can be smart about HOW you choose your numbers.</source>
        <translation>Somos a única app que te diz a verdade: não podes vencer a matemática. Mas podes ser inteligente sobre COMO escolhes os teus números.</translation>
    </message>
    <message id="test_number_frequency">
        <source>All Numbers Come Out Equally</source>
        <translation>Todos os Números Saem Igual</translation>
    </message>
    <message id="test_star_frequency">
        <source>All Stars Come Out Equally</source>
        <translation>Todas as Estrelas Saem Igual</translation>
    </message>
    <message id="test_sequences">
        <source>Draws Are Independent</source>
        <translation>Os Sorteios São Independentes</translation>
    </message>
    <message id="test_autocorrelation">
        <source>No Time Patterns</source>
        <translation>Não Há Padrões no Tempo</translation>
    </message>
    <message id="test_number_frequency_ok">
        <source>Verified: each number (1-50) comes out with the same frequency. None is &quot;hot&quot; or &quot;cold&quot;.</source>
        <translation>Verificámos: cada número (1-50) sai com a mesma frequência. Nenhum é &quot;quente&quot; ou &quot;frio&quot;.</translation>
    </message>
    <message id="test_star_frequency_ok">
        <source>Verified: each star (1-12) comes out with the same frequency. No favorites.</source>
        <translation>Verificámos: cada estrela (1-12) sai com a mesma frequência. Não há favoritas.</translation>
    </message>
    <message id="test_sequences_ok">
        <source>Verified: the result of one draw doesn't affect the next. They are independent.</source>
        <translation>Verificámos: o resultado de um sorteio não afeta os seguintes. São independentes.</translation>
    </message>
    <message id="test_autocorrelation_ok">
        <source>Verified: there are no cycles or predictable patterns over time.</source>
        <translation>Verificámos: não existem ciclos ou padrões previsíveis ao longo do tempo.</translation>
    </message>
    <message id="test_needs_review">
        <source>This test needs more analysis.</source>
        <translation>Este teste precisa de mais análise.</translation>
    </message>
    <message id="test_passed_generic">
        <source>Test passed ✓</source>
        <translation>Teste passou ✓</translation>
    </message>
    <message id="generated_keys">
        <source>Generated Keys</source>
        <translation>Chaves Geradas</translation>
    </message>
    <message id="numbers">
        <source>Numbers</source>
        <translation>Números</translation>
    </message>
    <message id="stars">
        <source>Stars</source>
        <translation>Estrelas</translation>
    </message>
    <message id="combinations">
        <source>Combinations</source>
        <translation>Combinações</translation>
    </message>
    <message id="key_count">
        <source>Keys</source>
        <translation>Chaves</translation>
    </message>
    <message id="key">
        <source>key</source>
        <translation>chave</translation>
    </message>
    <message id="total">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="keys">
        <source>keys</source>
        <translation>chaves</translation>
    </message>
    <message id="draw_results">
        <source>Draw Results</source>
        <translation>Resultados dos Sorteios</translation>
    </message>
    <message id="draw_number">
        <source>Draw Number</source>
        <translation>Número do Sorteio</translation>
    </message>
    <message id="no_draws">
        <source>No draws available</source>
        <translation>Sem sorteios disponíveis</translation>
    </message>
    <message id="coming_soon">
        <source>COMING SOON</source>
        <translation>EM BREVE</translation>
    </message>
    <message id="contact_us">
        <source>Contact Us</source>
        <translation>Contacte-nos</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="link_website">
        <source>Official Website</source>
        <translation>Website Oficial</translation>
    </message>
    <message id="status_engine">
        <source>Engine</source>
        <translation>Motor</translation>
    </message>
    <message id="loading">
        <source>Loading...</source>
        <translation>A carregar...</translation>
    </message>
    <message id="error">
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message id="success">
        <source>Success</source>
        <translation>Sucesso</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="confirm">
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Apagar</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message id="first_name">
        <source>First Name</source>
        <translation>Nome</translation>
    </message>
    <message id="last_name">
        <source>Last Name</source>
        <translation>Apelido</translation>
    </message>
    <message id="last_updated">
        <source>Last updated</source>
        <translation>Última atualização</translation>
    </message>
    <message id="email">
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message id="phone">
        <source>Phone</source>
        <translation>Telemóvel</translation>
    </message>
    <message id="randomness_test">
        <source>Randomness Test</source>
        <translation>Teste Aleatoriedade</translation>
    </message>
    <message id="randomness_test_explanation">
        <source>We analyze over 2000 draws since 2004 using recognized statistical tests (Chi-squared, Runs test, Autocorrelation). If the lottery were manipulated or biased, these tests would detect significant statistical patterns.</source>
        <translation>Analisamos mais de 2000 sorteios desde 2004 usando testes estatísticos reconhecidos (Chi-quadrado, Runs test, Autocorrelação). Se o Euromilhões fosse manipulado ou enviesado, estes testes detectariam padrões estatísticos significativos.</translation>
    </message>
    <message id="scientific_comparison">
        <source>Scientific Comparison</source>
        <translation>Comparação Científica</translation>
    </message>
    <message id="comparison_data_building">
        <source>Data is being collected. Come back later.</source>
        <translation>Os dados estão a ser recolhidos. Volta mais tarde.</translation>
    </message>
    <message id="comparison_explanation">
        <source>For each historical draw, we simulate what each AI engine would have predicted using only data available UP TO that date. Then we compare with the actual result. This ensures an honest scientific evaluation.</source>
        <translation>Para cada sorteio histórico, simulamos o que cada motor de IA teria previsto usando apenas dados disponíveis ATÉ aquela data. Depois comparamos com o resultado real. Isto garante uma avaliação honesta e científica.</translation>
    </message>
    <message id="statistical_tests">
        <source>Statistical Tests</source>
        <translation>Testes Estatísticos</translation>
    </message>
    <message id="statistical_tests_desc">
        <source>Each test checks if the draw is truly random. Green result = test passed.</source>
        <translation>Cada teste verifica se o sorteio é verdadeiramente aleatório. Resultado verde = teste aprovado.</translation>
    </message>
    <message id="draws_analyzed">
        <source>draws analyzed</source>
        <translation>sorteios analisados</translation>
    </message>
    <message id="what_is_randomness_test">
        <source>What is this test?</source>
        <translation>O que é este teste?</translation>
    </message>
    <message id="what_is_comparison">
        <source>How does the comparison work?</source>
        <translation>Como funciona a comparação?</translation>
    </message>
    <message id="prediction_count">
        <source>Predictions</source>
        <translation>Previsões</translation>
    </message>
    <message id="the_truth">
        <source>The Truth</source>
        <translation>A Verdade</translation>
    </message>
</context>
</TS>
