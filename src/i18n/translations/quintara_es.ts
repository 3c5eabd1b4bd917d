<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Quintara</name>
    <message id="app_title">
        <source>Quintara Pro</source>
        <translation>Quintara Pro</translation>
    </message>
    <message id="app_subtitle">
        <source>AI-Powered Euromillions Key Generator</source>
        <translation>Generador de Claves Euromillones con IA</translation>
    </message>
    <message id="nav_home">
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message id="nav_generate">
        <source>Generate Keys w/ AI</source>
        <translation>Generar Claves con IA</translation>
    </message>
    <message id="nav_results">
        <source>Generated Keys</source>
        <translation>Claves Generadas</translation>
    </message>
    <message id="nav_analysis">
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message id="nav_my_keys">
        <source>Personal Keys</source>
        <translation>Claves Personales</translation>
    </message>
    <message id="nav_ai_lab">
        <source>AI Lab</source>
        <translation>Laboratorio IA</translation>
    </message>
    <message id="nav_account">
        <source>My Account</source>
        <translation>Mi Cuenta</translation>
    </message>
    <message id="nav_settings">
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message id="nav_m1lhao">
        <source>Millionaire Maker</source>
        <translation>El Millón</translation>
    </message>
    <message id="nav_history">
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message id="nav_stats">
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message id="nav_transparency">
        <source>Transparency</source>
        <translation>Transparencia</translation>
    </message>
    <message id="my_keys_title">
        <source>Personal Keys</source>
        <translation>Claves Personales</translation>
    </message>
    <message id="my_keys_empty_title">
        <source>No favorite keys</source>
        <translation>Sin claves favoritas</translation>
    </message>
    <message id="my_keys_empty_subtitle">
        <source>Add your lucky keys to save them and track results.</source>
        <translation>Añade tus claves de la suerte para guardarlas y seguir los resultados.</translation>
    </message>
    <message id="my_keys_add">
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message id="my_keys_add_title">
        <source>New Favorite Key</source>
        <translation>Nueva Clave Favorita</translation>
    </message>
    <message id="my_keys_name_label">
        <source>Name (optional)</source>
        <translation>Nombre (opcional)</translation>
    </message>
    <message id="my_keys_name_hint">
        <source>E.g.: Birthday</source>
        <translation>Ej.: Cumpleaños</translation>
    </message>
    <message id="my_keys_select_numbers">
        <source>Numbers</source>
        <translation>Números</translation>
    </message>
    <message id="my_keys_select_stars">
        <source>Stars</source>
        <translation>Estrellas</translation>
    </message>
    <message id="my_keys_delete_title">
        <source>Delete key?</source>
        <translation>¿Eliminar clave?</translation>
    </message>
    <message id="my_keys_edit_name">
        <source>Edit name</source>
        <translation>Editar nombre</translation>
    </message>
    <message id="my_keys_added">
        <source>Key added!</source>
        <translation>¡Clave añadida!</translation>
    </message>
    <message id="my_keys_deleted">
        <source>Key deleted</source>
        <translation>Clave eliminada</translation>
    </message>
    <message id="my_keys_save">
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message id="my_keys_saved">
        <source>Key saved to favorites! ⭐</source>
        <translation>¡Clave guardada en favoritos! ⭐</translation>
    </message>
    <message id="my_keys_already_saved">
        <source>This key is already saved!</source>
        <translation>¡Esta clave ya está guardada!</translation>
    </message>
    <message id="m1lhao_title">
        <source>Millionaire Maker</source>
        <translation>El Millón</translation>
    </message>
    <message id="m1lhao_latest">
        <source>Latest Result</source>
        <translation>Último Resultado</translation>
    </message>
    <message id="m1lhao_draw">
        <source>Draw</source>
        <translation>Sorteo</translation>
    </message>
    <message id="m1lhao_search_title">
        <source>Check Code</source>
        <translation>Comprobar Código</translation>
    </message>
    <message id="m1lhao_search_hint">
        <source>E.g.: ABC 12345</source>
        <translation>Ej.: ABC 12345</translation>
    </message>
    <message id="m1lhao_history">
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message id="m1lhao_no_results">
        <source>No results available</source>
        <translation>No hay resultados disponibles</translation>
    </message>
    <message id="m1lhao_results">
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message id="m1lhao_codes_detected">
        <source>Codes detected</source>
        <translation>Códigos detectados</translation>
    </message>
    <message id="m1lhao_codes_found_select">
        <source>Several codes were found. Select the ones you want to check:</source>
        <translation>Se han encontrado varios códigos. Selecciona los que quieres comprobar:</translation>
    </message>
    <message id="m1lhao_verify_all">
        <source>Check all</source>
        <translation>Comprobar todos</translation>
    </message>
    <message id="m1lhao_ocr_mobile_only">
        <source>OCR only available on mobile devices</source>
        <translation>OCR solo disponible en dispositivos móviles</translation>
    </message>
    <message id="m1lhao_scan_ticket">
        <source>Scan Ticket</source>
        <translation>Escanear Boleto</translation>
    </message>
    <message id="m1lhao_scan_instructions">
        <source>Point the camera at your ticket to read the code automatically.</source>
        <translation>Apunta la cámara a tu boleto para leer el código automáticamente.</translation>
    </message>
    <message id="m1lhao_scan_tip_full">
        <source>Fit the whole ticket in the frame</source>
        <translation>Encuadra el boleto completo</translation>
    </message>
    <message id="m1lhao_scan_tip_light">
        <source>Use good lighting</source>
        <translation>Usa buena iluminación</translation>
    </message>
    <message id="m1lhao_scan_tip_readable">
        <source>Make sure the code is readable</source>
        <translation>Asegúrate de que el código sea legible</translation>
    </message>
    <message id="m1lhao_open_camera">
        <source>Open Camera</source>
        <translation>Abrir Cámara</translation>
    </message>
    <message id="m1lhao_no_code_found">
        <source>No code found. Try again with better lighting.</source>
        <translation>No se ha encontrado ningún código. Inténtalo de nuevo con mejor iluminación.</translation>
    </message>
    <message id="m1lhao_future_draw">
        <source>Future draw</source>
        <translation>Sorteo futuro</translation>
    </message>
    <message id="m1lhao_draw_date">
        <source>Draw date</source>
        <translation>Fecha del sorteo</translation>
    </message>
    <message id="m1lhao_check_later">
        <source>This draw has not taken place yet. Check again after the draw.</source>
        <translation>Este sorteo aún no se ha celebrado. Vuelve a comprobarlo después del sorteo.</translation>
    </message>
    <message id="m1lhao_pending_draw">
        <source>Pending draw</source>
        <translation>Sorteo pendiente</translation>
    </message>
    <message id="m1lhao_scan_full_ticket">
        <source>Scan the whole ticket to detect all codes</source>
        <translation>Escanea el boleto completo para detectar todos los códigos</translation>
    </message>
    <message id="history_waiting_draw">
        <source>Waiting for draw</source>
        <translation>Esperando el sorteo</translation>
    </message>
    <message id="history_no_matches">
        <source>No numbers or stars matched</source>
        <translation>Ningún número ni estrella acertados</translation>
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
        <translation>Estrella</translation>
    </message>
    <message id="history_stars_plural">
        <source>Stars</source>
        <translation>Estrellas</translation>
    </message>
    <message id="history_correct">
        <source>correct</source>
        <translation>acertados</translation>
    </message>
    <message id="history_draw_number">
        <source>Draw No.</source>
        <translation>N.º Sorteo</translation>
    </message>
    <message id="history_machine_id">
        <source>Machine ID</source>
        <translation>ID Máquina</translation>
    </message>
    <message id="history_ball_set">
        <source>Ball Set</source>
        <translation>Juego de Bolas</translation>
    </message>
    <message id="xai_tap_hint">
        <source>Tap a number to see why the AI chose it</source>
        <translation>Toca un número para ver por qué la IA lo eligió</translation>
    </message>
    <message id="xai_why_chosen">
        <source>Why this was chosen</source>
        <translation>Por qué fue elegido</translation>
    </message>
    <message id="xai_confidence">
        <source>Confidence</source>
        <translation>Confianza</translation>
    </message>
    <message id="xai_frequency">
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message id="xai_gap">
        <source>Last seen</source>
        <translation>Última salida</translation>
    </message>
    <message id="xai_draws_ago">
        <source>draws ago</source>
        <translation>sorteos</translation>
    </message>
    <message id="xai_times">
        <source>times</source>
        <translation>veces</translation>
    </message>
    <message id="xai_hot">
        <source>Hot - appears frequently</source>
        <translation>Caliente - sale con frecuencia</translation>
    </message>
    <message id="xai_cold">
        <source>Cold - hasn't appeared recently</source>
        <translation>Frío - no sale desde hace tiempo</translation>
    </message>
    <message id="xai_due">
        <source>Likely to appear soon</source>
        <translation>Podría salir pronto</translation>
    </message>
    <message id="dash_title">
        <source>Lottery Key Display</source>
        <translation>Clave del Día</translation>
    </message>
    <message id="dash_prediction">
        <source>AI Prediction</source>
        <translation>Predicción IA</translation>
    </message>
    <message id="dash_generate">
        <source>Generate New Key</source>
        <translation>Generar Nueva Clave</translation>
    </message>
    <message id="dash_accuracy">
        <source>Accuracy</source>
        <translation>Precisión</translation>
    </message>
    <message id="dash_numbers_matched">
        <source>numbers matched</source>
        <translation>números acertados</translation>
    </message>
    <message id="dash_countdown">
        <source>Next Draw Countdown</source>
        <translation>Cuenta Atrás</translation>
    </message>
    <message id="dash_next_draw">
        <source>Next Draw:</source>
        <translation>Próximo Sorteo:</translation>
    </message>
    <message id="dash_hrs">
        <source>HRS</source>
        <translation>HRS</translation>
    </message>
    <message id="dash_mins">
        <source>MINS</source>
        <translation>MIN</translation>
    </message>
    <message id="dash_secs">
        <source>SECS</source>
        <translation>SEG</translation>
    </message>
    <message id="dash_your_accuracy">
        <source>Your Accuracy</source>
        <translation>Tu Precisión</translation>
    </message>
    <message id="dash_last_key">
        <source>Last Key</source>
        <translation>Última Clave</translation>
    </message>
    <message id="dash_no_keys_yet">
        <source>You haven't generated any keys yet</source>
        <translation>Aún no has generado claves</translation>
    </message>
    <message id="dash_waiting_draw">
        <source>Waiting for draw</source>
        <translation>Esperando el sorteo</translation>
    </message>
    <message id="dash_last_draw">
        <source>Last Draw</source>
        <translation>Último Sorteo</translation>
    </message>
    <message id="dash_loading">
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message id="dash_target_draw">
        <source>Target draw</source>
        <translation>Sorteo objetivo</translation>
    </message>
    <message id="day_mon">
        <source>Mon</source>
        <translation>Lun</translation>
    </message>
    <message id="day_tue">
        <source>Tue</source>
        <translation>Mar</translation>
    </message>
    <message id="day_wed">
        <source>Wed</source>
        <translation>Mié</translation>
    </message>
    <message id="day_thu">
        <source>Thu</source>
        <translation>Jue</translation>
    </message>
    <message id="day_fri">
        <source>Fri</source>
        <translation>Vie</translation>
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
        <translation>Ene</translation>
    </message>
    <message id="month_feb">
        <source>Feb</source>
        <translation>Feb</translation>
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
        <translation>May</translation>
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
        <translation>Sep</translation>
    </message>
    <message id="month_oct">
        <source>Oct</source>
        <translation>Oct</translation>
    </message>
    <message id="month_nov">
        <source>Nov</source>
        <translation>Nov</translation>
    </message>
    <message id="month_dec">
        <source>Dec</source>
        <translation>Dic</translation>
    </message>
    <message id="gen_title">
        <source>Generate AI Keys</source>
        <translation>Generar Claves IA</translation>
    </message>
    <message id="gen_subtitle">
        <source>AI Engine for optimized combinations</source>
        <translation>Motor IA para combinaciones optimizadas</translation>
    </message>
    <message id="gen_simple">
        <source>Simple</source>
        <translation>Simple</translation>
    </message>
    <message id="gen_multipla">
        <source>Multiple</source>
        <translation>Múltiple</translation>
    </message>
    <message id="gen_enterprise">
        <source>Enterprise</source>
        <translation>Empresas</translation>
    </message>
    <message id="gen_simple_title">
        <source>Simple Bet (5+2)</source>
        <translation>Apuesta Simple (5+2)</translation>
    </message>
    <message id="gen_simple_desc">
        <source>Generate 5 numbers + 2 stars optimized by AI</source>
        <translation>Genera 5 números + 2 estrellas optimizados por IA</translation>
    </message>
    <message id="gen_button">
        <source>Generate</source>
        <translation>Generar</translation>
    </message>
    <message id="gen_multipla_title">
        <source>Multiple Bet</source>
        <translation>Apuesta Múltiple</translation>
    </message>
    <message id="gen_multipla_desc">
        <source>Choose more numbers and/or stars</source>
        <translation>Elige más números y/o estrellas</translation>
    </message>
    <message id="gen_via_cloud">
        <source>Generated via Cloud AI</source>
        <translation>Generado vía Servidor IA</translation>
    </message>
    <message id="enterprise_title">
        <source>Enterprise API</source>
        <translation>API Empresarial</translation>
    </message>
    <message id="enterprise_desc">
        <source>B2B solution for casinos and betting houses</source>
        <translation>Solución B2B para casinos y casas de apuestas</translation>
    </message>
    <message id="enterprise_api">
        <source>Unlimited API access</source>
        <translation>Acceso API ilimitado</translation>
    </message>
    <message id="enterprise_batch">
        <source>Batch generation</source>
        <translation>Generación por lotes</translation>
    </message>
    <message id="enterprise_support">
        <source>Dedicated 24/7 support</source>
        <translation>Soporte dedicado 24/7</translation>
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
        <translation>Comparación de Motores</translation>
    </message>
    <message id="engine_comparison_desc">
        <source>Log-loss measures prediction accuracy (lower = better). Diversity measures the variety of combinations generated (higher = less chance of sharing prizes). Our engines optimize both!</source>
        <translation>El log-loss mide la precisión de las predicciones (menor = mejor). La diversidad mide la variedad de combinaciones generadas (mayor = menos probabilidad de compartir premios). ¡Nuestros motores optimizan ambos!</translation>
    </message>
    <message id="hist_title">
        <source>Key History</source>
        <translation>Historial de Claves</translation>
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
        <translation>Hoy</translation>
    </message>
    <message id="hist_week">
        <source>This Week</source>
        <translation>Esta Semana</translation>
    </message>
    <message id="hist_month">
        <source>This Month</source>
        <translation>Este Mes</translation>
    </message>
    <message id="hist_matched">
        <source>Matched</source>
        <translation>Aciertos</translation>
    </message>
    <message id="hist_empty">
        <source>No keys generated yet</source>
        <translation>Aún no hay claves generadas</translation>
    </message>
    <message id="hist_draw_number">
        <source>Draw #</source>
        <translation>Sorteo n.º</translation>
    </message>
    <message id="hist_no_data">
        <source>No data for this period</source>
        <translation>Sin datos para este período</translation>
    </message>
    <message id="stats_title">
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message id="stats_subtitle">
        <source>EuroMillions draw analysis</source>
        <translation>Análisis de los sorteos del EuroMillones</translation>
    </message>
    <message id="stats_total">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="stats_avg">
        <source>Avg Match</source>
        <translation>Media Aciertos</translation>
    </message>
    <message id="stats_best">
        <source>Best</source>
        <translation>Mejor</translation>
    </message>
    <message id="stats_performance">
        <source>Performance</source>
        <translation>Rendimiento</translation>
    </message>
    <message id="stats_accuracy">
        <source>Accuracy</source>
        <translation>Precisión</translation>
    </message>
    <message id="stats_pattern">
        <source>Pattern</source>
        <translation>Patrón</translation>
    </message>
    <message id="stats_trend">
        <source>Trend</source>
        <translation>Tendencia</translation>
    </message>
    <message id="stats_analysis">
        <source>Analysis</source>
        <translation>Análisis</translation>
    </message>
    <message id="stats_hot">
        <source>Hot Numbers</source>
        <translation>Números Calientes</translation>
    </message>
    <message id="stats_star_analysis">
        <source>Star Analysis</source>
        <translation>Análisis de Estrellas</translation>
    </message>
    <message id="stats_hot_stars">
        <source>Hot Stars</source>
        <translation>Estrellas Calientes</translation>
    </message>
    <message id="stats_cold_stars">
        <source>Cold Stars</source>
        <translation>Estrellas Frías</translation>
    </message>
    <message id="stats_frequencies">
        <source>Frequencies</source>
        <translation>Frecuencias</translation>
    </message>
    <message id="stats_pairs">
        <source>Pairs</source>
        <translation>Pares</translation>
    </message>
    <message id="stats_gaps">
        <source>Gaps</source>
        <translation>Retrasos</translation>
    </message>
    <message id="stats_all_time">
        <source>Since 2016</source>
        <translation>Desde 2016</translation>
    </message>
    <message id="stats_1year">
        <source>Last year</source>
        <translation>Último año</translation>
    </message>
    <message id="stats_6months">
        <source>Last 6 months</source>
        <translation>Últimos 6 meses</translation>
    </message>
    <message id="stats_30days">
        <source>Last 30 days</source>
        <translation>Últimos 30 días</translation>
    </message>
    <message id="stats_no_data">
        <source>No data available</source>
        <translation>No hay datos disponibles</translation>
    </message>
    <message id="stats_draws_analyzed">
        <source>draws analyzed</source>
        <translation>sorteos analizados</translation>
    </message>
    <message id="stats_most_drawn">
        <source>Most drawn</source>
        <translation>Más sorteados</translation>
    </message>
    <message id="stats_least_drawn">
        <source>Least drawn</source>
        <translation>Menos sorteados</translation>
    </message>
    <message id="stats_stars">
        <source>Stars</source>
        <translation>Estrellas</translation>
    </message>
    <message id="stats_frequency_table">
        <source>Frequency Table</source>
        <translation>Tabla de Frecuencias</translation>
    </message>
    <message id="stats_count">
        <source>Count</source>
        <translation>Recuento</translation>
    </message>
    <message id="stats_gap">
        <source>Gap</source>
        <translation>Retraso</translation>
    </message>
    <message id="stats_consecutive_pairs">
        <source>Consecutive Pairs</source>
        <translation>Pares Consecutivos</translation>
    </message>
    <message id="stats_common_pairs">
        <source>Common Pairs</source>
        <translation>Pares Comunes</translation>
    </message>
    <message id="stats_triplets">
        <source>Consecutive Triplets</source>
        <translation>Tríos Consecutivos</translation>
    </message>
    <message id="stats_star_pairs">
        <source>Star Pairs</source>
        <translation>Pares de Estrellas</translation>
    </message>
    <message id="stats_overdue_numbers">
        <source>Overdue Numbers</source>
        <translation>Números Atrasados</translation>
    </message>
    <message id="stats_overdue_stars">
        <source>Overdue Stars</source>
        <translation>Estrellas Atrasadas</translation>
    </message>
    <message id="stats_draws">
        <source>draws</source>
        <translation>sorteos</translation>
    </message>
    <message id="stats_last_seen">
        <source>Last seen</source>
        <translation>Última salida</translation>
    </message>
    <message id="stats_very_overdue">
        <source>Very Overdue</source>
        <translation>Muy Atrasado</translation>
    </message>
    <message id="stats_due">
        <source>Due</source>
        <translation>Por Salir</translation>
    </message>
    <message id="stats_sum_distribution">
        <source>Sum of 5 Numbers</source>
        <translation>Suma de los 5 Números</translation>
    </message>
    <message id="stats_odd_even">
        <source>Odd and Even</source>
        <translation>Pares e Impares</translation>
    </message>
    <message id="stats_bell_curve">
        <source>Distribution Curve</source>
        <translation>Curva de Distribución</translation>
    </message>
    <message id="stats_min">
        <source>Minimum</source>
        <translation>Mínimo</translation>
    </message>
    <message id="stats_max">
        <source>Maximum</source>
        <translation>Máximo</translation>
    </message>
    <message id="stats_sum_tip">
        <source>Ideal sum is between 110-170</source>
        <translation>La suma ideal está entre 110 y 170</translation>
    </message>
    <message id="stats_temperature">
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message id="stats_temp_title">
        <source>What does Hot/Cold mean?</source>
        <translation>¿Qué significa Caliente/Frío?</translation>
    </message>
    <message id="stats_hot_desc">
        <source>Hot: drawn in the last 3 draws</source>
        <translation>Caliente: salió en los últimos 3 sorteos</translation>
    </message>
    <message id="stats_normal_desc">
        <source>Normal: drawn 4-9 draws ago</source>
        <translation>Normal: salió hace 4-9 sorteos</translation>
    </message>
    <message id="stats_cold_desc">
        <source>Cold: not drawn for 10+ draws</source>
        <translation>Frío: no sale desde hace 10+ sorteos</translation>
    </message>
    <message id="stats_cold_numbers">
        <source>Cold Numbers</source>
        <translation>Números Fríos</translation>
    </message>
    <message id="stats_not_drawn_for">
        <source>Not drawn for</source>
        <translation>No sale desde hace</translation>
    </message>
    <message id="stats_very_cold">
        <source>Very Cold</source>
        <translation>Muy Frío</translation>
    </message>
    <message id="stats_cold">
        <source>Cold</source>
        <translation>Frío</translation>
    </message>
    <message id="stats_warming">
        <source>Warming Up</source>
        <translation>Calentándose</translation>
    </message>
    <message id="stats_gap_explanation">
        <source>Gap = how many draws since the number last appeared</source>
        <translation>Gap = cuántos sorteos lleva el número sin salir</translation>
    </message>
    <message id="stats_count_explanation">
        <source>Count = how many times the number was drawn</source>
        <translation>Recuento = cuántas veces ha salido el número</translation>
    </message>
    <message id="stats_format_explanation">
        <source>E.g.: 181x gap:28 = drawn 181 times, last seen 28 draws ago</source>
        <translation>Ej.: 181x gap:28 = salió 181 veces, lleva 28 sorteos sin salir</translation>
    </message>
    <message id="stats_most_drawn_desc">
        <source>Numbers that were drawn most frequently</source>
        <translation>Los números que más veces han salido</translation>
    </message>
    <message id="stats_least_drawn_desc">
        <source>Numbers that were drawn least frequently</source>
        <translation>Los números que menos veces han salido</translation>
    </message>
    <message id="stats_most_stars_desc">
        <source>Stars that were drawn most frequently</source>
        <translation>Las estrellas que más veces han salido</translation>
    </message>
    <message id="stats_least_stars_desc">
        <source>Stars that were drawn least frequently</source>
        <translation>Las estrellas que menos veces han salido</translation>
    </message>
    <message id="stats_pairs_explanation">
        <source>Analysis of numbers that frequently appear together</source>
        <translation>Análisis de números que salen juntos con frecuencia</translation>
    </message>
    <message id="stats_consecutive_pairs_desc">
        <source>Sequential numbers that appear together (e.g.: 12-13)</source>
        <translation>Números seguidos que salen juntos (ej.: 12-13)</translation>
    </message>
    <message id="stats_common_pairs_desc">
        <source>Any two numbers that frequently appear together</source>
        <translation>Dos números cualesquiera que salen juntos con frecuencia</translation>
    </message>
    <message id="stats_triplets_desc">
        <source>Three consecutive numbers that appear together (e.g.: 5-6-7)</source>
        <translation>Tres números consecutivos que salen juntos (ej.: 5-6-7)</translation>
    </message>
    <message id="stats_star_pairs_desc">
        <source>The two stars that most frequently appear together</source>
        <translation>Las dos estrellas que más salen juntas</translation>
    </message>
    <message id="stats_analysis_tab">
        <source>Number Analysis</source>
        <translation>Análisis de Números</translation>
    </message>
    <message id="stats_analysis_explanation">
        <source>Analysis of drawn number distribution</source>
        <translation>Análisis de la distribución de los números sorteados</translation>
    </message>
    <message id="stats_sum_desc">
        <source>Sum: The sum of 5 numbers typically ranges between 110-170</source>
        <translation>Suma: la suma de los 5 números suele estar entre 110 y 170</translation>
    </message>
    <message id="stats_odd_even_desc">
        <source>Odd/Even: Distribution between odd and even numbers</source>
        <translation>Par/Impar: distribución entre números pares e impares</translation>
    </message>
    <message id="stats_bell_curve_desc">
        <source>Curve: How numbers are distributed across value ranges</source>
        <translation>Curva: cómo se distribuyen los números por rangos de valores</translation>
    </message>
    <message id="block_window_title">
        <source>Block Window</source>
        <translation>Ventana de Bloqueo</translation>
    </message>
    <message id="block_window_msg">
        <source>Cannot generate keys between 7PM and 11:59PM on draw days.</source>
        <translation>No es posible generar claves entre las 19:00 y las 23:59 en los días de sorteo (martes y viernes).</translation>
    </message>
    <message id="wt_skip">
        <source>Skip</source>
        <translation>Saltar</translation>
    </message>
    <message id="wt_next">
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message id="wt_start">
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message id="wt_welcome_title">
        <source>Welcome to Quintara!</source>
        <translation>¡Bienvenido a Quintara!</translation>
    </message>
    <message id="wt_welcome_msg">
        <source>Want a quick tour of the app?</source>
        <translation>¿Quieres hacer un recorrido rápido por la aplicación?</translation>
    </message>
    <message id="wt_yes_show">
        <source>Yes, show me!</source>
        <translation>¡Sí, enséñamelo!</translation>
    </message>
    <message id="wt_no_skip">
        <source>No, thanks</source>
        <translation>No, gracias</translation>
    </message>
    <message id="wt_step1_title">
        <source>Smart Generation</source>
        <translation>Generación Inteligente</translation>
    </message>
    <message id="wt_step1_desc">
        <source>Quintara uses advanced AI to analyze thousands of draws.</source>
        <translation>Quintara usa IA avanzada para analizar miles de sorteos.</translation>
    </message>
    <message id="wt_step2_title">
        <source>Cloud AI Engine</source>
        <translation>Servidor IA</translation>
    </message>
    <message id="wt_step2_desc">
        <source>Our Cloud AI processes complex patterns in real time.</source>
        <translation>Nuestro Servidor IA procesa patrones complejos en tiempo real.</translation>
    </message>
    <message id="wt_step3_title">
        <source>Complete History</source>
        <translation>Historial Completo</translation>
    </message>
    <message id="wt_step3_desc">
        <source>All your keys are saved.</source>
        <translation>Todas tus claves quedan guardadas.</translation>
    </message>
    <message id="wt_step4_title">
        <source>Detailed Statistics</source>
        <translation>Estadísticas Detalladas</translation>
    </message>
    <message id="wt_step4_desc">
        <source>Analyze frequencies, common pairs, number temperature.</source>
        <translation>Analiza frecuencias, pares comunes y la temperatura de los números.</translation>
    </message>
    <message id="pro_first_name">
        <source>First Name</source>
        <translation>Nombre</translation>
    </message>
    <message id="pro_last_name">
        <source>Last Name</source>
        <translation>Apellido</translation>
    </message>
    <message id="pro_phone_number">
        <source>Mobile number</source>
        <translation>Número de móvil</translation>
    </message>
    <message id="pro_my_data">
        <source>My Details</source>
        <translation>Mis Datos</translation>
    </message>
    <message id="pro_edit">
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message id="pro_data_saved">
        <source>Details saved successfully</source>
        <translation>Datos guardados correctamente</translation>
    </message>
    <message id="set_title">
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message id="set_general">
        <source>General</source>
        <translation>General</translation>
    </message>
    <message id="set_language">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="set_notifications">
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message id="set_dark_mode">
        <source>Dark Mode</source>
        <translation>Modo Oscuro</translation>
    </message>
    <message id="set_about">
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message id="set_version">
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message id="set_changelog">
        <source>Version History</source>
        <translation>Historial de Versiones</translation>
    </message>
    <message id="set_support">
        <source>Support</source>
        <translation>Soporte</translation>
    </message>
    <message id="set_support_section">
        <source>Support</source>
        <translation>Soporte</translation>
    </message>
    <message id="set_news_section">
        <source>What's New</source>
        <translation>Novedades</translation>
    </message>
    <message id="set_links_section">
        <source>Links</source>
        <translation>Enlaces</translation>
    </message>
    <message id="set_security_section">
        <source>Security</source>
        <translation>Seguridad</translation>
    </message>
    <message id="set_biometric_login">
        <source>Fingerprint Login</source>
        <translation>Inicio de Sesión con Huella Digital</translation>
    </message>
    <message id="notifications_enabled">
        <source>Notifications enabled</source>
        <translation>Notificaciones activadas</translation>
    </message>
    <message id="notifications_disabled">
        <source>Notifications disabled</source>
        <translation>Notificaciones desactivadas</translation>
    </message>
    <message id="notifications_permission_denied">
        <source>Notification permission denied. Enable it in your system settings.</source>
        <translation>Permiso de notificaciones denegado. Actívalo en los ajustes del sistema.</translation>
    </message>
    <message id="changelog_title">
        <source>Changelog</source>
        <translation>Novedades</translation>
    </message>
    <message id="changelog_subtitle">
        <source>View version history</source>
        <translation>Ver historial de versiones</translation>
    </message>
    <message id="changelog_latest">
        <source>CURRENT</source>
        <translation>ACTUAL</translation>
    </message>
    <message id="cl_240_1">
        <source>New &quot;Latest Draw&quot; card in Dashboard with numbers and stars</source>
        <translation>Nueva tarjeta &quot;Último Sorteo&quot; en el Dashboard con números y estrellas</translation>
    </message>
    <message id="cl_240_2">
        <source>Machine ID and Ball Set ID shown for each draw</source>
        <translation>ID de la máquina y del juego de bolas en cada sorteo</translation>
    </message>
    <message id="cl_240_3">
        <source>Wider sidebar for long text</source>
        <translation>Barra lateral más ancha para textos largos</translation>
    </message>
    <message id="cl_230_1">
        <source>My Keys - save favorite keys ⭐</source>
        <translation>Mis Claves - guarda tus claves favoritas ⭐</translation>
    </message>
    <message id="cl_230_2">
        <source>Favorite keys compared with the last draw</source>
        <translation>Claves favoritas comparadas con el último sorteo</translation>
    </message>
    <message id="cl_230_3">
        <source>Name, rename and delete favorite keys</source>
        <translation>Poner nombre, renombrar y eliminar claves favoritas</translation>
    </message>
    <message id="cl_230_4">
        <source>Save generated key button directly</source>
        <translation>Botón para guardar directamente la clave generada</translation>
    </message>
    <message id="cl_224_1">
        <source>Biometric prompt after login/register</source>
        <translation>Propuesta de biometría tras iniciar sesión/registrarse</translation>
    </message>
    <message id="cl_224_2">
        <source>Credentials stored securely for biometric login</source>
        <translation>Credenciales guardadas de forma segura para el inicio de sesión biométrico</translation>
    </message>
    <message id="cl_224_3">
        <source>Onboarding flow fixes</source>
        <translation>Correcciones en el flujo de bienvenida</translation>
    </message>
    <message id="cl_223_1">
        <source>Biometric toggle in Settings (Security)</source>
        <translation>Interruptor de biometría en Configuración (Seguridad)</translation>
    </message>
    <message id="cl_223_2">
        <source>Sign-in with a 6-digit code sent by email</source>
        <translation>Inicio de sesión con código de 6 dígitos enviado por email</translation>
    </message>
    <message id="cl_223_3">
        <source>Guided tutorial available in Settings</source>
        <translation>Tutorial guiado disponible en Configuración</translation>
    </message>
    <message id="cl_223_4">
        <source>Onboarding flow improvements</source>
        <translation>Mejoras en el flujo de bienvenida</translation>
    </message>
    <message id="cl_222_1">
        <source>Google Sign-In (Android and iOS)</source>
        <translation>Inicio de sesión con Google (Android e iOS)</translation>
    </message>
    <message id="cl_222_2">
        <source>Registration with first name, last name and phone</source>
        <translation>Registro con nombre, apellido y móvil</translation>
    </message>
    <message id="cl_222_3">
        <source>Clearer error messages at sign-in</source>
        <translation>Mensajes de error más claros al iniciar sesión</translation>
    </message>
    <message id="cl_222_4">
        <source>Login screen improvements</source>
        <translation>Mejoras en la pantalla de inicio de sesión</translation>
    </message>
    <message id="cl_221_1">
        <source>Draw date translated to all languages</source>
        <translation>Fecha del sorteo traducida a todos los idiomas</translation>
    </message>
    <message id="cl_221_2">
        <source>Revised French, German, Italian and Spanish translations</source>
        <translation>Traducciones al francés, alemán, italiano y español revisadas</translation>
    </message>
    <message id="cl_221_3">
        <source>Fixed next draw calculation</source>
        <translation>Corregido el cálculo del próximo sorteo</translation>
    </message>
    <message id="cl_221_4">
        <source>Fixed duplicate walkthrough</source>
        <translation>Corregido el tutorial duplicado</translation>
    </message>
    <message id="cl_220_1">
        <source>Transparency Dashboard with scientific metrics</source>
        <translation>Panel de Transparencia con métricas científicas</translation>
    </message>
    <message id="cl_220_2">
        <source>Randomness tests (Chi-squared, Runs test, Autocorrelation)</source>
        <translation>Pruebas de aleatoriedad (Chi-cuadrado, Runs test, Autocorrelación)</translation>
    </message>
    <message id="cl_220_3">
        <source>Scientific comparison of the engines against a random baseline</source>
        <translation>Comparación científica de los motores con una referencia aleatoria</translation>
    </message>
    <message id="cl_220_4">
        <source>New &quot;The Truth&quot; section about probabilities</source>
        <translation>Nueva sección &quot;La Verdad&quot; sobre probabilidades</translation>
    </message>
    <message id="cl_220_5">
        <source>AI Lab with the metrics of each engine</source>
        <translation>Laboratorio IA con las métricas de cada motor</translation>
    </message>
    <message id="cl_220_6">
        <source>Battle Mode: engine predictions vs real result</source>
        <translation>Modo Batalla: predicciones de los motores vs resultado real</translation>
    </message>
    <message id="cl_220_7">
        <source>Replaced &quot;Cloud&quot; with &quot;AI Server&quot;</source>
        <translation>Sustitución de &quot;Cloud&quot; por &quot;Servidor IA&quot;</translation>
    </message>
    <message id="cl_210_1">
        <source>AI Server with multiple algorithms</source>
        <translation>Servidor IA con múltiples algoritmos</translation>
    </message>
    <message id="cl_210_4">
        <source>Advanced statistics with Temperature</source>
        <translation>Estadísticas avanzadas con Temperatura</translation>
    </message>
    <message id="cl_210_5">
        <source>Redesigned dashboard with real accuracy</source>
        <translation>Dashboard rediseñado con precisión real</translation>
    </message>
    <message id="cl_150_1">
        <source>Frequency and Pairs statistics</source>
        <translation>Estadísticas de Frecuencia y Pares</translation>
    </message>
    <message id="cl_150_2">
        <source>Number sum and odd/even distribution</source>
        <translation>Suma de los números y distribución par/impar</translation>
    </message>
    <message id="cl_150_3">
        <source>Period filters (30 days, 6 months, 1 year)</source>
        <translation>Filtros por período (30 días, 6 meses, 1 año)</translation>
    </message>
    <message id="cl_120_1">
        <source>Multi-language support (6 languages)</source>
        <translation>Soporte multilingüe (6 idiomas)</translation>
    </message>
    <message id="cl_120_2">
        <source>Multiple bets with up to 11 numbers and 12 stars</source>
        <translation>Apuestas múltiples de hasta 11 números y 12 estrellas</translation>
    </message>
    <message id="cl_120_3">
        <source>Local key history</source>
        <translation>Historial local de claves</translation>
    </message>
    <message id="cl_100_1">
        <source>Initial release</source>
        <translation>Lanzamiento inicial</translation>
    </message>
    <message id="cl_100_2">
        <source>EuroMillions key generation (5 numbers + 2 stars)</source>
        <translation>Generación de claves EuroMillones (5 números + 2 estrellas)</translation>
    </message>
    <message id="cl_100_3">
        <source>Draw countdown</source>
        <translation>Cuenta atrás para el sorteo</translation>
    </message>
    <message id="cl_259_1">
        <source>IMPROVED: History shows target draw date for each key</source>
        <translation>MEJORADO: el historial muestra la fecha del sorteo objetivo de cada clave</translation>
    </message>
    <message id="cl_257_1">
        <source>NEW: Automatic sync of all keys</source>
        <translation>NUEVO: sincronización automática de todas las claves</translation>
    </message>
    <message id="cl_257_2">
        <source>IMPROVED: Better performance and stability</source>
        <translation>MEJORADO: mejor rendimiento y estabilidad</translation>
    </message>
    <message id="cl_256_1">
        <source>FIXED: Push notifications now register correctly</source>
        <translation>CORREGIDO: las notificaciones push ahora se registran correctamente</translation>
    </message>
    <message id="cl_255_1">
        <source>NEW: M1lhão detects future draws and shows the date</source>
        <translation>NUEVO: El Millón detecta sorteos futuros e indica la fecha</translation>
    </message>
    <message id="cl_255_2">
        <source>IMPROVED: Notification toggle works with real permissions</source>
        <translation>MEJORADO: el interruptor de notificaciones funciona con los permisos reales</translation>
    </message>
    <message id="cl_254_1">
        <source>NEW: M1lhão automatically detects your country via IP</source>
        <translation>NUEVO: El Millón detecta automáticamente tu país por IP</translation>
    </message>
    <message id="cl_254_2">
        <source>NEW: M1lhão results for Spain, the UK and France</source>
        <translation>NUEVO: resultados de España, Reino Unido y Francia</translation>
    </message>
    <message id="cl_254_3">
        <source>IMPROVED: M1lhão scrapers for ES, UK, FR</source>
        <translation>MEJORADO: obtención de resultados para ES, UK, FR</translation>
    </message>
    <message id="cl_252_1">
        <source>NEW: Fingerprint login support (biometrics)</source>
        <translation>NUEVO: inicio de sesión con huella digital (biometría)</translation>
    </message>
    <message id="cl_252_2">
        <source>IMPROVED: Session kept when the app restarts</source>
        <translation>MEJORADO: sesión mantenida al reiniciar la app</translation>
    </message>
    <message id="cl_252_3">
        <source>FIXED: Key history bug</source>
        <translation>CORREGIDO: error en el historial de claves</translation>
    </message>
    <message id="cl_251_1">
        <source>NEW: Redesigned dashboard with statistics</source>
        <translation>NUEVO: dashboard rediseñado con estadísticas</translation>
    </message>
    <message id="cl_251_2">
        <source>IMPROVED: History filter by source (AI Server / Local AI)</source>
        <translation>MEJORADO: filtro del historial por origen (Servidor IA / IA Local)</translation>
    </message>
    <message id="cl_251_3">
        <source>FIXED: Missing translations</source>
        <translation>CORREGIDO: traducciones que faltaban</translation>
    </message>
    <message id="cl_250_1">
        <source>NEW: Push notifications for draws</source>
        <translation>NUEVO: notificaciones push para los sorteos</translation>
    </message>
    <message id="cl_250_2">
        <source>IMPROVED: Complete statistics screen</source>
        <translation>MEJORADO: pantalla de estadísticas completa</translation>
    </message>
    <message id="cl_242_1">
        <source>NEW: M1lhão OCR verification with camera</source>
        <translation>NUEVO: comprobación de El Millón con OCR de cámara</translation>
    </message>
    <message id="cl_242_2">
        <source>IMPROVED: Reading several codes on the same ticket</source>
        <translation>MEJORADO: lectura de varios códigos en el mismo boleto</translation>
    </message>
    <message id="cl_242_3">
        <source>FIXED: Tablet layout</source>
        <translation>CORREGIDO: diseño en tabletas</translation>
    </message>
    <message id="support_contact_title">
        <source>Contact Support</source>
        <translation>Contactar con Soporte</translation>
    </message>
    <message id="support_contact_subtitle">
        <source>Send an email to the team</source>
        <translation>Enviar un email al equipo</translation>
    </message>
    <message id="support_topic">
        <source>Topic</source>
        <translation>Tema</translation>
    </message>
    <message id="support_topic_general">
        <source>General Question</source>
        <translation>Pregunta General</translation>
    </message>
    <message id="support_topic_technical">
        <source>Technical Problem</source>
        <translation>Problema Técnico</translation>
    </message>
    <message id="support_topic_suggestion">
        <source>Improvement Suggestion</source>
        <translation>Sugerencia de Mejora</translation>
    </message>
    <message id="support_subject">
        <source>Subject</source>
        <translation>Asunto</translation>
    </message>
    <message id="support_subject_hint">
        <source>Brief description</source>
        <translation>Breve descripción</translation>
    </message>
    <message id="support_message">
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message id="support_message_hint">
        <source>Describe your request...</source>
        <translation>Describe tu solicitud en detalle...</translation>
    </message>
    <message id="support_send">
        <source>Send Email</source>
        <translation>Enviar Email</translation>
    </message>
    <message id="support_chat_title">
        <source>Support Chat</source>
        <translation>Chat de Soporte</translation>
    </message>
    <message id="support_coming_soon">
        <source>Coming Soon</source>
        <translation>Próximamente</translation>
    </message>
    <message id="bug_report_title">
        <source>Report Bug</source>
        <translation>Reportar un Error</translation>
    </message>
    <message id="bug_report_subtitle">
        <source>Help us improve</source>
        <translation>Ayúdanos a mejorar</translation>
    </message>
    <message id="bug_report_desc">
        <source>Describe the problem you found</source>
        <translation>Describe el problema que has encontrado</translation>
    </message>
    <message id="bug_category">
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message id="bug_category_crash">
        <source>App Crash</source>
        <translation>Cierre de la App</translation>
    </message>
    <message id="bug_category_generation">
        <source>Key Generation</source>
        <translation>Generación de Claves</translation>
    </message>
    <message id="bug_category_sync">
        <source>Sync / Data</source>
        <translation>Sincronización / Datos</translation>
    </message>
    <message id="bug_category_ui">
        <source>Interface / Visual</source>
        <translation>Interfaz / Visual</translation>
    </message>
    <message id="bug_category_other">
        <source>Other</source>
        <translation>Otro</translation>
    </message>
    <message id="bug_description">
        <source>Bug Description</source>
        <translation>Descripción del Error</translation>
    </message>
    <message id="bug_description_hint">
        <source>What happened?</source>
        <translation>¿Qué ha pasado? ¿Qué pasos has seguido?</translation>
    </message>
    <message id="bug_send">
        <source>Send Report</source>
        <translation>Enviar Informe</translation>
    </message>
    <message id="faq_title">
        <source>FAQ</source>
        <translation>Preguntas Frecuentes</translation>
    </message>
    <message id="faq_subtitle">
        <source>Answers to common questions</source>
        <translation>Respuestas a las dudas comunes</translation>
    </message>
    <message id="faq_q1">
        <source>How does the AI accuracy work?</source>
        <translation>¿Cómo funciona la precisión de la IA?</translation>
    </message>
    <message id="faq_a1">
        <source>The AI analyzes thousands of historical draws to identify statistical patterns.</source>
        <translation>La IA analiza miles de sorteos históricos para identificar patrones estadísticos.</translation>
    </message>
    <message id="faq_q3">
        <source>What is the block window?</source>
        <translation>¿Qué es la ventana de bloqueo?</translation>
    </message>
    <message id="faq_a3">
        <source>Key generation is blocked on draw days between 7PM-11:59PM.</source>
        <translation>Los días de sorteo, la generación de claves está bloqueada entre las 19:00 y las 23:59.</translation>
    </message>
    <message id="faq_q4">
        <source>How do I view my key history?</source>
        <translation>¿Cómo veo el historial de claves?</translation>
    </message>
    <message id="faq_a4">
        <source>In the side menu, click History.</source>
        <translation>En el menú lateral, haz clic en Claves Generadas. Puedes filtrar por período y exportar a CSV.</translation>
    </message>
    <message id="walkthrough_title">
        <source>Guided Tutorial</source>
        <translation>Tutorial Guiado</translation>
    </message>
    <message id="walkthrough_subtitle">
        <source>Learn how to use the app</source>
        <translation>Aprende a usar la app</translation>
    </message>
    <message id="walkthrough_coming">
        <source>Guided tutorial coming soon</source>
        <translation>Tutorial guiado disponible próximamente</translation>
    </message>
    <message id="auth_login">
        <source>Sign In</source>
        <translation>Iniciar Sesión</translation>
    </message>
    <message id="auth_register">
        <source>Register</source>
        <translation>Registrarse</translation>
    </message>
    <message id="auth_email">
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message id="auth_password">
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message id="auth_confirm_password">
        <source>Confirm Password</source>
        <translation>Confirmar Contraseña</translation>
    </message>
    <message id="auth_first_name">
        <source>First Name</source>
        <translation>Nombre</translation>
    </message>
    <message id="auth_last_name">
        <source>Last Name</source>
        <translation>Apellido</translation>
    </message>
    <message id="auth_phone">
        <source>Mobile</source>
        <translation>Móvil</translation>
    </message>
    <message id="auth_fill_all_fields">
        <source>Please fill all required fields</source>
        <translation>Rellena todos los campos obligatorios</translation>
    </message>
    <message id="auth_passwords_dont_match">
        <source>Passwords do not match</source>
        <translation>Las contraseñas no coinciden</translation>
    </message>
    <message id="auth_password_too_short">
        <source>Password must be at least 6 characters</source>
        <translation>La contraseña debe tener al menos 6 caracteres</translation>
    </message>
    <message id="auth_logout">
        <source>Sign Out</source>
        <translation>Cerrar Sesión</translation>
    </message>
    <message id="auth_logout_confirm">
        <source>Are you sure you want to sign out?</source>
        <translation>¿Seguro que quieres cerrar sesión?</translation>
    </message>
    <message id="auth_welcome_back">
        <source>Welcome back!</source>
        <translation>¡Bienvenido de nuevo!</translation>
    </message>
    <message id="auth_account">
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message id="auth_logout_subtitle">
        <source>End the session and return to sign-in</source>
        <translation>Cerrar la sesión y volver al inicio de sesión</translation>
    </message>
    <message id="auth_or">
        <source>or</source>
        <translation>o</translation>
    </message>
    <message id="auth_magic_link">
        <source>Sign in with email link</source>
        <translation>Entrar con enlace por email</translation>
    </message>
    <message id="auth_enter_email_first">
        <source>First enter your email</source>
        <translation>Primero introduce tu email</translation>
    </message>
    <message id="auth_check_email">
        <source>Check your email</source>
        <translation>Revisa tu email</translation>
    </message>
    <message id="auth_magic_link_sent">
        <source>We sent a sign-in code to your email</source>
        <translation>Te hemos enviado un código de acceso a tu email</translation>
    </message>
    <message id="ai_lab_tap_hint">
        <source>Tap an engine to see details</source>
        <translation>Toca un motor para ver los detalles</translation>
    </message>
    <message id="ai_lab_engines">
        <source>AI Engines</source>
        <translation>Motores de IA</translation>
    </message>
    <message id="ai_lab_draws_analyzed">
        <source>draws analyzed</source>
        <translation>sorteos analizados</translation>
    </message>
    <message id="ai_lab_type_mlp">
        <source>Neural Network that learns basic frequency patterns and combinations</source>
        <translation>Red neuronal que aprende patrones básicos de frecuencias y combinaciones</translation>
    </message>
    <message id="ai_lab_type_lstm">
        <source>Advanced Neural Network that memorizes sequences and detects temporal patterns</source>
        <translation>Red neuronal avanzada que memoriza secuencias y detecta patrones temporales</translation>
    </message>
    <message id="ai_lab_type_ensemble">
        <source>System that combines multiple AI models for more accurate predictions</source>
        <translation>Sistema que combina varios modelos de IA para predicciones más precisas</translation>
    </message>
    <message id="ai_lab_type">
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message id="ai_lab_framework">
        <source>Framework</source>
        <translation>Tecnología</translation>
    </message>
    <message id="ai_lab_features">
        <source>Features</source>
        <translation>Características</translation>
    </message>
    <message id="ai_lab_engine_auto">
        <source>Automatically selects the best engine</source>
        <translation>Elige automáticamente el mejor motor</translation>
    </message>
    <message id="ai_lab_engine_lstm">
        <source>Sequence neural network focused on exclusive combinations</source>
        <translation>Red neuronal secuencial centrada en combinaciones exclusivas</translation>
    </message>
    <message id="ai_lab_engine_mlp">
        <source>Neural network based on the historical frequency of the numbers</source>
        <translation>Red neuronal basada en la frecuencia histórica de los números</translation>
    </message>
    <message id="ai_lab_engine_ensemble">
        <source>Combines several models to detect cycles in the draws</source>
        <translation>Combina varios modelos para detectar ciclos en los sorteos</translation>
    </message>
    <message id="ai_lab_engine_local">
        <source>Random generator on your device, no server connection</source>
        <translation>Generador aleatorio en tu dispositivo, sin conexión al servidor</translation>
    </message>
    <message id="ai_lab_metric_hit_rate">
        <source>Hit Rate</source>
        <translation>Tasa de Aciertos</translation>
    </message>
    <message id="ai_lab_metric_hit_rate_desc">
        <source>Percentage of correctly predicted numbers compared to actual draw results</source>
        <translation>Porcentaje de números correctamente previstos en comparación con los resultados reales de los sorteos</translation>
    </message>
    <message id="ai_lab_metric_vs_random">
        <source>AI vs Random</source>
        <translation>IA vs Aleatorio</translation>
    </message>
    <message id="ai_lab_metric_vs_random_desc">
        <source>How many more hits the AI gets compared to picking numbers randomly (like a machine does)</source>
        <translation>Cuántos aciertos más consigue la IA en comparación con elegir números al azar (como hace la máquina)</translation>
    </message>
    <message id="ai_lab_metric_consistency">
        <source>Consistency</source>
        <translation>Consistencia</translation>
    </message>
    <message id="ai_lab_metric_consistency_desc">
        <source>Engine stability over time. Higher values mean more predictable outputs and less variation</source>
        <translation>Estabilidad del motor a lo largo del tiempo. Valores más altos significan predicciones más previsibles y menos variación</translation>
    </message>
    <message id="ai_lab_real_data_title">
        <source>REAL DATA</source>
        <translation>DATOS REALES</translation>
    </message>
    <message id="ai_lab_real_data_desc">
        <source>The metrics shown are based on REAL data from {count} historical predictions verified against the official EuroMillions results since 2004.</source>
        <translation>Las métricas mostradas se basan en datos REALES de {count} predicciones históricas verificadas con los resultados oficiales del EuroMillones desde 2004.</translation>
    </message>
    <message id="ai_lab_real_data_disclaimer">
        <source>These values reflect the actual performance of the AI engines, without any adjustment or embellishment.</source>
        <translation>Estos valores reflejan el rendimiento real de los motores de IA, sin ningún ajuste ni adorno.</translation>
    </message>
    <message id="transparency_title">
        <source>Transparency</source>
        <translation>Transparencia</translation>
    </message>
    <message id="transparency_subtitle">
        <source>Honest scientific metrics about our AI</source>
        <translation>Métricas científicas honestas sobre nuestra IA</translation>
    </message>
    <message id="transparency_disclaimer">
        <source>AI helps choose more exclusive combinations to maximize your potential winnings. Each draw is a new opportunity!</source>
        <translation>La IA ayuda a elegir combinaciones más exclusivas para maximizar tus posibles ganancias. ¡Cada sorteo es una nueva oportunidad!</translation>
    </message>
    <message id="lottery_is_fair">
        <source>The Lottery is Fair</source>
        <translation>La Lotería es Justa</translation>
    </message>
    <message id="lottery_needs_review">
        <source>Needs Review</source>
        <translation>Requiere Análisis</translation>
    </message>
    <message id="generated_keys">
        <source>Generated Keys</source>
        <translation>Claves Generadas</translation>
    </message>
    <message id="numbers">
        <source>Numbers</source>
        <translation>Números</translation>
    </message>
    <message id="stars">
        <source>Stars</source>
        <translation>Estrellas</translation>
    </message>
    <message id="combinations">
        <source>Combinations</source>
        <translation>Combinaciones</translation>
    </message>
    <message id="key_count">
        <source>Keys</source>
        <translation>Claves</translation>
    </message>
    <message id="key">
        <source>key</source>
        <translation>clave</translation>
    </message>
    <message id="total">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="keys">
        <source>keys</source>
        <translation>claves</translation>
    </message>
    <message id="draw_results">
        <source>Draw Results</source>
        <translation>Resultados de los Sorteos</translation>
    </message>
    <message id="draw_number">
        <source>Draw Number</source>
        <translation>Número del Sorteo</translation>
    </message>
    <message id="no_draws">
        <source>No draws available</source>
        <translation>No hay sorteos disponibles</translation>
    </message>
    <message id="no_comparison_data">
        <source>Comparison data not available</source>
        <translation>Datos de comparación no disponibles</translation>
    </message>
    <message id="coming_soon">
        <source>COMING SOON</source>
        <translation>PRÓXIMAMENTE</translation>
    </message>
    <message id="contact_us">
        <source>Contact Us</source>
        <translation>Contáctanos</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="link_website">
        <source>Official Website</source>
        <translation>Sitio Web Oficial</translation>
    </message>
    <message id="status_engine">
        <source>Engine</source>
        <translation>Motor</translation>
    </message>
    <message id="loading">
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message id="error">
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message id="success">
        <source>Success</source>
        <translation>Éxito</translation>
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
        <translation>Eliminar</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message id="first_name">
        <source>First Name</source>
        <translation>Nombre</translation>
    </message>
    <message id="last_name">
        <source>Last Name</source>
        <translation>Apellido</translation>
    </message>
    <message id="email">
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message id="phone">
        <source>Phone</source>
        <translation>Teléfono</translation>
    </message>
    <message id="randomness_test">
        <source>Randomness Test</source>
        <translation>Prueba de Aleatoriedad</translation>
    </message>
    <message id="scientific_comparison">
        <source>Scientific Comparison</source>
        <translation>Comparación Científica</translation>
    </message>
    <message id="comparison_data_building">
        <source>Data is being collected. Come back later.</source>
        <translation>Los datos se están recopilando. Vuelve más tarde.</translation>
    </message>
    <message id="statistical_tests">
        <source>Statistical Tests</source>
        <translation>Pruebas Estadísticas</translation>
    </message>
    <message id="draws_analyzed">
        <source>draws analyzed</source>
        <translation>sorteos analizados</translation>
    </message>
</context>
</TS>
