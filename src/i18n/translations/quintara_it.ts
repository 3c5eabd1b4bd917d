<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Quintara</name>
    <message id="app_title">
        <source>Quintara Pro</source>
        <translation>Quintara Pro</translation>
    </message>
    <message id="app_subtitle">
        <source>AI-Powered Euromillions Key Generator</source>
        <translation>Generatore di Chiavi Euromillioni con IA</translation>
    </message>
    <message id="nav_home">
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message id="nav_generate">
        <source>Generate Keys w/ AI</source>
        <translation>Genera Chiavi con IA</translation>
    </message>
    <message id="nav_results">
        <source>Generated Keys</source>
        <translation>Chiavi Generate</translation>
    </message>
    <message id="nav_analysis">
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message id="nav_my_keys">
        <source>Personal Keys</source>
        <translation>Chiavi Personali</translation>
    </message>
    <message id="nav_ai_lab">
        <source>AI Lab</source>
        <translation>Laboratorio IA</translation>
    </message>
    <message id="nav_account">
        <source>My Account</source>
        <translation>Il Mio Account</translation>
    </message>
    <message id="nav_settings">
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message id="nav_m1lhao">
        <source>Millionaire Maker</source>
        <translation>Codice Milionario</translation>
    </message>
    <message id="nav_history">
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message id="nav_stats">
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message id="nav_transparency">
        <source>Transparency</source>
        <translation>Trasparenza</translation>
    </message>
    <message id="my_keys_title">
        <source>Personal Keys</source>
        <translation>Chiavi Personali</translation>
    </message>
    <message id="my_keys_empty_title">
        <source>No favorite keys</source>
        <translation>Nessuna chiave preferita</translation>
    </message>
    <message id="my_keys_empty_subtitle">
        <source>Add your lucky keys to save them and track results.</source>
        <translation>Aggiungi le tue chiavi fortunate per salvarle e seguire i risultati.</translation>
    </message>
    <message id="my_keys_add">
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message id="my_keys_add_title">
        <source>New Favorite Key</source>
        <translation>Nuova Chiave Preferita</translation>
    </message>
    <message id="my_keys_name_label">
        <source>Name (optional)</source>
        <translation>Nome (facoltativo)</translation>
    </message>
    <message id="my_keys_name_hint">
        <source>E.g.: Birthday</source>
        <translation>Es.: Compleanno</translation>
    </message>
    <message id="my_keys_select_numbers">
        <source>Numbers</source>
        <translation>Numeri</translation>
    </message>
    <message id="my_keys_select_stars">
        <source>Stars</source>
        <translation>Stelle</translation>
    </message>
    <message id="my_keys_delete_title">
        <source>Delete key?</source>
        <translation>Eliminare la chiave?</translation>
    </message>
    <message id="my_keys_edit_name">
        <source>Edit name</source>
        <translation>Modifica nome</translation>
    </message>
    <message id="my_keys_added">
        <source>Key added!</source>
        <translation>Chiave aggiunta!</translation>
    </message>
    <message id="my_keys_deleted">
        <source>Key deleted</source>
        <translation>Chiave eliminata</translation>
    </message>
    <message id="my_keys_save">
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message id="my_keys_saved">
        <source>Key saved to favorites! ⭐</source>
        <translation>Chiave salvata nei preferiti! ⭐</translation>
    </message>
    <message id="my_keys_already_saved">
        <source>This key is already saved!</source>
        <translation>Questa chiave è già salvata!</translation>
    </message>
    <message id="m1lhao_title">
        <source>Millionaire Maker</source>
        <translation>Codice Milionario</translation>
    </message>
    <message id="m1lhao_latest">
        <source>Latest Result</source>
        <translation>Ultimo Risultato</translation>
    </message>
    <message id="m1lhao_draw">
        <source>Draw</source>
        <translation>Estrazione</translation>
    </message>
    <message id="m1lhao_search_title">
        <source>Check Code</source>
        <translation>Verifica Codice</translation>
    </message>
    <message id="m1lhao_search_hint">
        <source>E.g.: ABC 12345</source>
        <translation>Es.: ABC 12345</translation>
    </message>
    <message id="m1lhao_history">
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message id="m1lhao_no_results">
        <source>No results available</source>
        <translation>Nessun risultato disponibile</translation>
    </message>
    <message id="m1lhao_results">
        <source>Results</source>
        <translation>Risultati</translation>
    </message>
    <message id="m1lhao_codes_detected">
        <source>Codes detected</source>
        <translation>Codici rilevati</translation>
    </message>
    <message id="m1lhao_codes_found_select">
        <source>Several codes were found. Select the ones you want to check:</source>
        <translation>Sono stati trovati più codici. Seleziona quelli da verificare:</translation>
    </message>
    <message id="m1lhao_verify_all">
        <source>Check all</source>
        <translation>Verifica tutti</translation>
    </message>
    <message id="m1lhao_ocr_mobile_only">
        <source>OCR only available on mobile devices</source>
        <translation>OCR disponibile solo sui dispositivi mobili</translation>
    </message>
    <message id="m1lhao_scan_ticket">
        <source>Scan Ticket</source>
        <translation>Scansiona Schedina</translation>
    </message>
    <message id="m1lhao_scan_instructions">
        <source>Point the camera at your ticket to read the code automatically.</source>
        <translation>Inquadra la schedina con la fotocamera per leggere il codice automaticamente.</translation>
    </message>
    <message id="m1lhao_scan_tip_full">
        <source>Fit the whole ticket in the frame</source>
        <translation>Inquadra l'intera schedina</translation>
    </message>
    <message id="m1lhao_scan_tip_light">
        <source>Use good lighting</source>
        <translation>Usa una buona illuminazione</translation>
    </message>
    <message id="m1lhao_scan_tip_readable">
        <source>Make sure the code is readable</source>
        <translation>Assicurati che il codice sia leggibile</translation>
    </message>
    <message id="m1lhao_open_camera">
        <source>Open Camera</source>
        <translation>Apri Fotocamera</translation>
    </message>
    <message id="m1lhao_no_code_found">
        <source>No code found. Try again with better lighting.</source>
        <translation>Nessun codice trovato. Riprova con una luce migliore.</translation>
    </message>
    <message id="m1lhao_future_draw">
        <source>Future draw</source>
        <translation>Estrazione futura</translation>
    </message>
    <message id="m1lhao_draw_date">
        <source>Draw date</source>
        <translation>Data dell'estrazione</translation>
    </message>
    <message id="m1lhao_check_later">
        <source>This draw has not taken place yet. Check again after the draw.</source>
        <translation>Questa estrazione non è ancora avvenuta. Ricontrolla dopo l'estrazione.</translation>
    </message>
    <message id="m1lhao_pending_draw">
        <source>Pending draw</source>
        <translation>Estrazione in attesa</translation>
    </message>
    <message id="m1lhao_scan_full_ticket">
        <source>Scan the whole ticket to detect all codes</source>
        <translation>Scansiona l'intera schedina per rilevare tutti i codici</translation>
    </message>
    <message id="history_waiting_draw">
        <source>Waiting for draw</source>
        <translation>In attesa dell'estrazione</translation>
    </message>
    <message id="history_no_matches">
        <source>No numbers or stars matched</source>
        <translation>Nessun numero o stella indovinati</translation>
    </message>
    <message id="history_number_singular">
        <source>Number</source>
        <translation>Numero</translation>
    </message>
    <message id="history_numbers_plural">
        <source>Numbers</source>
        <translation>Numeri</translation>
    </message>
    <message id="history_star_singular">
        <source>Star</source>
        <translation>Stella</translation>
    </message>
    <message id="history_stars_plural">
        <source>Stars</source>
        <translation>Stelle</translation>
    </message>
    <message id="history_correct">
        <source>correct</source>
        <translation>indovinati</translation>
    </message>
    <message id="history_draw_number">
        <source>Draw No.</source>
        <translation>N. Estrazione</translation>
    </message>
    <message id="history_machine_id">
        <source>Machine ID</source>
        <translation>ID Macchina</translation>
    </message>
    <message id="history_ball_set">
        <source>Ball Set</source>
        <translation>Set di Palline</translation>
    </message>
    <message id="xai_tap_hint">
        <source>Tap a number to see why the AI chose it</source>
        <translation>Tocca un numero per vedere perché l'IA lo ha scelto</translation>
    </message>
    <message id="xai_why_chosen">
        <source>Why this was chosen</source>
        <translation>Perché è stato scelto</translation>
    </message>
    <message id="xai_confidence">
        <source>Confidence</source>
        <translation>Fiducia</translation>
    </message>
    <message id="xai_frequency">
        <source>Frequency</source>
        <translation>Frequenza</translation>
    </message>
    <message id="xai_gap">
        <source>Last seen</source>
        <translation>Ultima uscita</translation>
    </message>
    <message id="xai_draws_ago">
        <source>draws ago</source>
        <translation>estrazioni fa</translation>
    </message>
    <message id="xai_times">
        <source>times</source>
        <translation>volte</translation>
    </message>
    <message id="xai_hot">
        <source>Hot - appears frequently</source>
        <translation>Caldo - esce spesso</translation>
    </message>
    <message id="xai_cold">
        <source>Cold - hasn't appeared recently</source>
        <translation>Freddo - non esce da tempo</translation>
    </message>
    <message id="xai_due">
        <source>Likely to appear soon</source>
        <translation>Potrebbe uscire presto</translation>
    </message>
    <message id="dash_title">
        <source>Lottery Key Display</source>
        <translation>Chiave del Giorno</translation>
    </message>
    <message id="dash_prediction">
        <source>AI Prediction</source>
        <translation>Previsione IA</translation>
    </message>
    <message id="dash_generate">
        <source>Generate New Key</source>
        <translation>Genera Nuova Chiave</translation>
    </message>
    <message id="dash_accuracy">
        <source>Accuracy</source>
        <translation>Precisione</translation>
    </message>
    <message id="dash_numbers_matched">
        <source>numbers matched</source>
        <translation>numeri indovinati</translation>
    </message>
    <message id="dash_countdown">
        <source>Next Draw Countdown</source>
        <translation>Conto alla Rovescia</translation>
    </message>
    <message id="dash_next_draw">
        <source>Next Draw:</source>
        <translation>Prossima Estrazione:</translation>
    </message>
    <message id="dash_hrs">
        <source>HRS</source>
        <translation>ORE</translation>
    </message>
    <message id="dash_mins">
        <source>MINS</source>
        <translation>MIN</translation>
    </message>
    <message id="dash_secs">
        <source>SECS</source>
        <translation>SEC</translation>
    </message>
    <message id="dash_your_accuracy">
        <source>Your Accuracy</source>
        <translation>La Tua Precisione</translation>
    </message>
    <message id="dash_last_key">
        <source>Last Key</source>
        <translation>Ultima Chiave</translation>
    </message>
    <message id="dash_no_keys_yet">
        <source>You haven't generated any keys yet</source>
        <translation>Non hai ancora generato chiavi</translation>
    </message>
    <message id="dash_waiting_draw">
        <source>Waiting for draw</source>
        <translation>In attesa dell'estrazione</translation>
    </message>
    <message id="dash_last_draw">
        <source>Last Draw</source>
        <translation>Ultima Estrazione</translation>
    </message>
    <message id="dash_loading">
        <source>Loading...</source>
        <translation>Caricamento...</translation>
    </message>
    <message id="dash_target_draw">
        <source>Target draw</source>
        <translation>Estrazione di riferimento</translation>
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
        <translation>Mer</translation>
    </message>
    <message id="day_thu">
        <source>Thu</source>
        <translation>Gio</translation>
    </message>
    <message id="day_fri">
        <source>Fri</source>
        <translation>Ven</translation>
    </message>
    <message id="day_sat">
        <source>Sat</source>
        <translation>Sab</translation>
    </message>
    <message id="day_sun">
        <source>Sun</source>
        <translation>Dom</translation>
    </message>
    <message id="month_jan">
        <source>Jan</source>
        <translation>Gen</translation>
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
        <translation>Apr</translation>
    </message>
    <message id="month_may">
        <source>May</source>
        <translation>Mag</translation>
    </message>
    <message id="month_jun">
        <source>Jun</source>
        <translation>Giu</translation>
    </message>
    <message id="month_jul">
        <source>Jul</source>
        <translation>Lug</translation>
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
        <translation>Ott</translation>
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
        <translation>Genera Chiavi IA</translation>
    </message>
    <message id="gen_subtitle">
        <source>AI Engine for optimized combinations</source>
        <translation>Motore IA per combinazioni ottimizzate</translation>
    </message>
    <message id="gen_simple">
        <source>Simple</source>
        <translation>Semplice</translation>
    </message>
    <message id="gen_multipla">
        <source>Multiple</source>
        <translation>Multipla</translation>
    </message>
    <message id="gen_enterprise">
        <source>Enterprise</source>
        <translation>Aziende</translation>
    </message>
    <message id="gen_simple_title">
        <source>Simple Bet (5+2)</source>
        <translation>Giocata Semplice (5+2)</translation>
    </message>
    <message id="gen_simple_desc">
        <source>Generate 5 numbers + 2 stars optimized by AI</source>
        <translation>Genera 5 numeri + 2 stelle ottimizzati dall'IA</translation>
    </message>
    <message id="gen_button">
        <source>Generate</source>
        <translation>Genera</translation>
    </message>
    <message id="gen_multipla_title">
        <source>Multiple Bet</source>
        <translation>Giocata Multipla</translation>
    </message>
    <message id="gen_multipla_desc">
        <source>Choose more numbers and/or stars</source>
        <translation>Scegli più numeri e/o stelle</translation>
    </message>
    <message id="gen_via_cloud">
        <source>Generated via Cloud AI</source>
        <translation>Generato tramite Server IA</translation>
    </message>
    <message id="enterprise_title">
        <source>Enterprise API</source>
        <translation>API Aziendale</translation>
    </message>
    <message id="enterprise_desc">
        <source>B2B solution for casinos and betting houses</source>
        <translation>Soluzione B2B per casinò e agenzie di scommesse</translation>
    </message>
    <message id="enterprise_api">
        <source>Unlimited API access</source>
        <translation>Accesso API illimitato</translation>
    </message>
    <message id="enterprise_batch">
        <source>Batch generation</source>
        <translation>Generazione in blocco</translation>
    </message>
    <message id="enterprise_support">
        <source>Dedicated 24/7 support</source>
        <translation>Supporto dedicato 24/7</translation>
    </message>
    <message id="engine_ai_cloud">
        <source>Cloud AI</source>
        <translation>Server IA</translation>
    </message>
    <message id="engine_local">
        <source>Local AI</source>
        <translation>IA Locale</translation>
    </message>
    <message id="engine_comparison">
        <source>Engine Comparison</source>
        <translation>Confronto dei Motori</translation>
    </message>
    <message id="engine_comparison_desc">
        <source>Log-loss measures prediction accuracy (lower = better). Diversity measures the variety of combinations generated (higher = less chance of sharing prizes). Our engines optimize both!</source>
        <translation>Il log-loss misura la precisione delle previsioni (più basso = meglio). La diversità misura la varietà delle combinazioni generate (più alta = meno probabilità di dividere i premi). I nostri motori ottimizzano entrambi!</translation>
    </message>
    <message id="hist_title">
        <source>Key History</source>
        <translation>Cronologia Chiavi</translation>
    </message>
    <message id="hist_export">
        <source>Export CSV</source>
        <translation>Esporta CSV</translation>
    </message>
    <message id="hist_all">
        <source>All</source>
        <translation>Tutte</translation>
    </message>
    <message id="hist_today">
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message id="hist_week">
        <source>This Week</source>
        <translation>Questa Settimana</translation>
    </message>
    <message id="hist_month">
        <source>This Month</source>
        <translation>Questo Mese</translation>
    </message>
    <message id="hist_matched">
        <source>Matched</source>
        <translation>Indovinati</translation>
    </message>
    <message id="hist_empty">
        <source>No keys generated yet</source>
        <translation>Ancora nessuna chiave generata</translation>
    </message>
    <message id="hist_draw_number">
        <source>Draw #</source>
        <translation>Estrazione n.</translation>
    </message>
    <message id="hist_no_data">
        <source>No data for this period</source>
        <translation>Nessun dato per questo periodo</translation>
    </message>
    <message id="stats_title">
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message id="stats_subtitle">
        <source>EuroMillions draw analysis</source>
        <translation>Analisi delle estrazioni dell'EuroMillions</translation>
    </message>
    <message id="stats_total">
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message id="stats_avg">
        <source>Avg Match</source>
        <translation>Media Successi</translation>
    </message>
    <message id="stats_best">
        <source>Best</source>
        <translation>Migliore</translation>
    </message>
    <message id="stats_performance">
        <source>Performance</source>
        <translation>Prestazioni</translation>
    </message>
    <message id="stats_accuracy">
        <source>Accuracy</source>
        <translation>Precisione</translation>
    </message>
    <message id="stats_pattern">
        <source>Pattern</source>
        <translation>Schema</translation>
    </message>
    <message id="stats_trend">
        <source>Trend</source>
        <translation>Tendenza</translation>
    </message>
    <message id="stats_analysis">
        <source>Analysis</source>
        <translation>Analisi</translation>
    </message>
    <message id="stats_hot">
        <source>Hot Numbers</source>
        <translation>Numeri Caldi</translation>
    </message>
    <message id="stats_star_analysis">
        <source>Star Analysis</source>
        <translation>Analisi delle Stelle</translation>
    </message>
    <message id="stats_hot_stars">
        <source>Hot Stars</source>
        <translation>Stelle Calde</translation>
    </message>
    <message id="stats_cold_stars">
        <source>Cold Stars</source>
        <translation>Stelle Fredde</translation>
    </message>
    <message id="stats_frequencies">
        <source>Frequencies</source>
        <translation>Frequenze</translation>
    </message>
    <message id="stats_pairs">
        <source>Pairs</source>
        <translation>Coppie</translation>
    </message>
    <message id="stats_gaps">
        <source>Gaps</source>
        <translation>Ritardi</translation>
    </message>
    <message id="stats_all_time">
        <source>Since 2016</source>
        <translation>Dal 2016</translation>
    </message>
    <message id="stats_1year">
        <source>Last year</source>
        <translation>Ultimo anno</translation>
    </message>
    <message id="stats_6months">
        <source>Last 6 months</source>
        <translation>Ultimi 6 mesi</translation>
    </message>
    <message id="stats_30days">
        <source>Last 30 days</source>
        <translation>Ultimi 30 giorni</translation>
    </message>
    <message id="stats_no_data">
        <source>No data available</source>
        <translation>Nessun dato disponibile</translation>
    </message>
    <message id="stats_draws_analyzed">
        <source>draws analyzed</source>
        <translation>estrazioni analizzate</translation>
    </message>
    <message id="stats_most_drawn">
        <source>Most drawn</source>
        <translation>Più estratti</translation>
    </message>
    <message id="stats_least_drawn">
        <source>Least drawn</source>
        <translation>Meno estratti</translation>
    </message>
    <message id="stats_stars">
        <source>Stars</source>
        <translation>Stelle</translation>
    </message>
    <message id="stats_frequency_table">
        <source>Frequency Table</source>
        <translation>Tabella delle Frequenze</translation>
    </message>
    <message id="stats_count">
        <source>Count</source>
        <translation>Conteggio</translation>
    </message>
    <message id="stats_gap">
        <source>Gap</source>
        <translation>Ritardo</translation>
    </message>
    <message id="stats_consecutive_pairs">
        <source>Consecutive Pairs</source>
        <translation>Coppie Consecutive</translation>
    </message>
    <message id="stats_common_pairs">
        <source>Common Pairs</source>
        <translation>Coppie Frequenti</translation>
    </message>
    <message id="stats_triplets">
        <source>Consecutive Triplets</source>
        <translation>Terzine Consecutive</translation>
    </message>
    <message id="stats_star_pairs">
        <source>Star Pairs</source>
        <translation>Coppie di Stelle</translation>
    </message>
    <message id="stats_overdue_numbers">
        <source>Overdue Numbers</source>
        <translation>Numeri Ritardatari</translation>
    </message>
    <message id="stats_overdue_stars">
        <source>Overdue Stars</source>
        <translation>Stelle Ritardatarie</translation>
    </message>
    <message id="stats_draws">
        <source>draws</source>
        <translation>estrazioni</translation>
    </message>
    <message id="stats_last_seen">
        <source>Last seen</source>
        <translation>Ultima uscita</translation>
    </message>
    <message id="stats_very_overdue">
        <source>Very Overdue</source>
        <translation>Molto in Ritardo</translation>
    </message>
    <message id="stats_due">
        <source>Due</source>
        <translation>In Arrivo</translation>
    </message>
    <message id="stats_sum_distribution">
        <source>Sum of 5 Numbers</source>
        <translation>Somma dei 5 Numeri</translation>
    </message>
    <message id="stats_odd_even">
        <source>Odd and Even</source>
        <translation>Pari e Dispari</translation>
    </message>
    <message id="stats_bell_curve">
        <source>Distribution Curve</source>
        <translation>Curva di Distribuzione</translation>
    </message>
    <message id="stats_min">
        <source>Minimum</source>
        <translation>Minimo</translation>
    </message>
    <message id="stats_max">
        <source>Maximum</source>
        <translation>Massimo</translation>
    </message>
    <message id="stats_sum_tip">
        <source>Ideal sum is between 110-170</source>
        <translation>La somma ideale è tra 110 e 170</translation>
    </message>
    <message id="stats_temperature">
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message id="stats_temp_title">
        <source>What does Hot/Cold mean?</source>
        <translation>Cosa significa Caldo/Freddo?</translation>
    </message>
    <message id="stats_hot_desc">
        <source>Hot: drawn in the last 3 draws</source>
        <translation>Caldo: uscito nelle ultime 3 estrazioni</translation>
    </message>
    <message id="stats_normal_desc">
        <source>Normal: drawn 4-9 draws ago</source>
        <translation>Normale: uscito 4-9 estrazioni fa</translation>
    </message>
    <message id="stats_cold_desc">
        <source>Cold: not drawn for 10+ draws</source>
        <translation>Freddo: non esce da 10+ estrazioni</translation>
    </message>
    <message id="stats_cold_numbers">
        <source>Cold Numbers</source>
        <translation>Numeri Freddi</translation>
    </message>
    <message id="stats_not_drawn_for">
        <source>Not drawn for</source>
        <translation>Non esce da</translation>
    </message>
    <message id="stats_very_cold">
        <source>Very Cold</source>
        <translation>Molto Freddo</translation>
    </message>
    <message id="stats_cold">
        <source>Cold</source>
        <translation>Freddo</translation>
    </message>
    <message id="stats_warming">
        <source>Warming Up</source>
        <translation>In Riscaldamento</translation>
    </message>
    <message id="stats_gap_explanation">
        <source>Gap = how many draws since the number last appeared</source>
        <translation>Gap = da quante estrazioni il numero non esce</translation>
    </message>
    <message id="stats_count_explanation">
        <source>Count = how many times the number was drawn</source>
        <translation>Conteggio = quante volte è uscito il numero</translation>
    </message>
    <message id="stats_format_explanation">
        <source>E.g.: 181x gap:28 = drawn 181 times, last seen 28 draws ago</source>
        <translation>Es.: 181x gap:28 = uscito 181 volte, non esce da 28 estrazioni</translation>
    </message>
    <message id="stats_most_drawn_desc">
        <source>Numbers that were drawn most frequently</source>
        <translation>I numeri estratti più spesso</translation>
    </message>
    <message id="stats_least_drawn_desc">
        <source>Numbers that were drawn least frequently</source>
        <translation>I numeri estratti meno spesso</translation>
    </message>
    <message id="stats_most_stars_desc">
        <source>Stars that were drawn most frequently</source>
        <translation>Le stelle estratte più spesso</translation>
    </message>
    <message id="stats_least_stars_desc">
        <source>Stars that were drawn least frequently</source>
        <translation>Le stelle estratte meno spesso</translation>
    </message>
    <message id="stats_pairs_explanation">
        <source>Analysis of numbers that frequently appear together</source>
        <translation>Analisi dei numeri che escono spesso insieme</translation>
    </message>
    <message id="stats_consecutive_pairs_desc">
        <source>Sequential numbers that appear together (e.g.: 12-13)</source>
        <translation>Numeri consecutivi che escono insieme (es.: 12-13)</translation>
    </message>
    <message id="stats_common_pairs_desc">
        <source>Any two numbers that frequently appear together</source>
        <translation>Due numeri qualsiasi che escono spesso insieme</translation>
    </message>
    <message id="stats_triplets_desc">
        <source>Three consecutive numbers that appear together (e.g.: 5-6-7)</source>
        <translation>Tre numeri consecutivi che escono insieme (es.: 5-6-7)</translation>
    </message>
    <message id="stats_star_pairs_desc">
        <source>The two stars that most frequently appear together</source>
        <translation>Le due stelle che escono più spesso insieme</translation>
    </message>
    <message id="stats_analysis_tab">
        <source>Number Analysis</source>
        <translation>Analisi Numeri</translation>
    </message>
    <message id="stats_analysis_explanation">
        <source>Analysis of drawn number distribution</source>
        <translation>Analisi della distribuzione dei numeri estratti</translation>
    </message>
    <message id="stats_sum_desc">
        <source>Sum: The sum of 5 numbers typically ranges between 110-170</source>
        <translation>Somma: la somma dei 5 numeri varia tipicamente tra 110 e 170</translation>
    </message>
    <message id="stats_odd_even_desc">
        <source>Odd/Even: Distribution between odd and even numbers</source>
        <translation>Pari/Dispari: distribuzione tra numeri pari e dispari</translation>
    </message>
    <message id="stats_bell_curve_desc">
        <source>Curve: How numbers are distributed across value ranges</source>
        <translation>Curva: come si distribuiscono i numeri per fasce di valori</translation>
    </message>
    <message id="block_window_title">
        <source>Block Window</source>
        <translation>Finestra di Blocco</translation>
    </message>
    <message id="block_window_msg">
        <source>Cannot generate keys between 7PM and 11:59PM on draw days.</source>
        <translation>Non è possibile generare chiavi tra le 19:00 e le 23:59 nei giorni di estrazione (martedì e venerdì).</translation>
    </message>
    <message id="wt_skip">
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message id="wt_next">
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message id="wt_start">
        <source>Start</source>
        <translation>Inizia</translation>
    </message>
    <message id="wt_welcome_title">
        <source>Welcome to Quintara!</source>
        <translation>Benvenuto su Quintara!</translation>
    </message>
    <message id="wt_welcome_msg">
        <source>Want a quick tour of the app?</source>
        <translation>Vuoi fare un rapido tour dell'app?</translation>
    </message>
    <message id="wt_yes_show">
        <source>Yes, show me!</source>
        <translation>Sì, mostramelo!</translation>
    </message>
    <message id="wt_no_skip">
        <source>No, thanks</source>
        <translation>No, grazie</translation>
    </message>
    <message id="wt_step1_title">
        <source>Smart Generation</source>
        <translation>Generazione Intelligente</translation>
    </message>
    <message id="wt_step1_desc">
        <source>Quintara uses advanced AI to analyze thousands of draws.</source>
        <translation>Quintara usa un'IA avanzata per analizzare migliaia di estrazioni.</translation>
    </message>
    <message id="wt_step2_title">
        <source>Cloud AI Engine</source>
        <translation>Server IA</translation>
    </message>
    <message id="wt_step2_desc">
        <source>Our Cloud AI processes complex patterns in real time.</source>
        <translation>Il nostro Server IA elabora schemi complessi in tempo reale.</translation>
    </message>
    <message id="wt_step3_title">
        <source>Complete History</source>
        <translation>Cronologia Completa</translation>
    </message>
    <message id="wt_step3_desc">
        <source>All your keys are saved.</source>
        <translation>Tutte le tue chiavi vengono salvate.</translation>
    </message>
    <message id="wt_step4_title">
        <source>Detailed Statistics</source>
        <translation>Statistiche Dettagliate</translation>
    </message>
    <message id="wt_step4_desc">
        <source>Analyze frequencies, common pairs, number temperature.</source>
        <translation>Analizza frequenze, coppie comuni e temperatura dei numeri.</translation>
    </message>
    <message id="pro_first_name">
        <source>First Name</source>
        <translation>Nome</translation>
    </message>
    <message id="pro_last_name">
        <source>Last Name</source>
        <translation>Cognome</translation>
    </message>
    <message id="pro_phone_number">
        <source>Mobile number</source>
        <translation>Numero di cellulare</translation>
    </message>
    <message id="pro_my_data">
        <source>My Details</source>
        <translation>I Miei Dati</translation>
    </message>
    <message id="pro_edit">
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message id="pro_data_saved">
        <source>Details saved successfully</source>
        <translation>Dati salvati con successo</translation>
    </message>
    <message id="set_title">
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message id="set_general">
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message id="set_language">
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message id="set_notifications">
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
    <message id="set_dark_mode">
        <source>Dark Mode</source>
        <translation>Modalità Scura</translation>
    </message>
    <message id="set_about">
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message id="set_version">
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message id="set_changelog">
        <source>Version History</source>
        <translation>Cronologia Versioni</translation>
    </message>
    <message id="set_support">
        <source>Support</source>
        <translation>Assistenza</translation>
    </message>
    <message id="set_support_section">
        <source>Support</source>
        <translation>Assistenza</translation>
    </message>
    <message id="set_news_section">
        <source>What's New</source>
        <translation>Novità</translation>
    </message>
    <message id="set_links_section">
        <source>Links</source>
        <translation>Link</translation>
    </message>
    <message id="set_security_section">
        <source>Security</source>
        <translation>Sicurezza</translation>
    </message>
    <message id="set_biometric_login">
        <source>Fingerprint Login</source>
        <translation>Accesso con Impronta Digitale</translation>
    </message>
    <message id="notifications_enabled">
        <source>Notifications enabled</source>
        <translation>Notifiche attivate</translation>
    </message>
    <message id="notifications_disabled">
        <source>Notifications disabled</source>
        <translation>Notifiche disattivate</translation>
    </message>
    <message id="notifications_permission_denied">
        <source>Notification permission denied. Enable it in your system settings.</source>
        <translation>Permesso per le notifiche negato. Attivalo nelle impostazioni di sistema.</translation>
    </message>
    <message id="changelog_title">
        <source>Changelog</source>
        <translation>Novità</translation>
    </message>
    <message id="changelog_subtitle">
        <source>View version history</source>
        <translation>Vedi la cronologia delle versioni</translation>
    </message>
    <message id="changelog_latest">
        <source>CURRENT</source>
        <translation>ATTUALE</translation>
    </message>
    <message id="cl_240_1">
        <source>New &quot;Latest Draw&quot; card in Dashboard with numbers and stars</source>
        <translation>Nuova scheda &quot;Ultima Estrazione&quot; nella Dashboard con numeri e stelle</translation>
    </message>
    <message id="cl_240_2">
        <source>Machine ID and Ball Set ID shown for each draw</source>
        <translation>ID della macchina e del set di palline per ogni estrazione</translation>
    </message>
    <message id="cl_240_3">
        <source>Wider sidebar for long text</source>
        <translation>Barra laterale più larga per i testi lunghi</translation>
    </message>
    <message id="cl_230_1">
        <source>My Keys - save favorite keys ⭐</source>
        <translation>Le Mie Chiavi - salva le chiavi preferite ⭐</translation>
    </message>
    <message id="cl_230_2">
        <source>Favorite keys compared with the last draw</source>
        <translation>Chiavi preferite confrontate con l'ultima estrazione</translation>
    </message>
    <message id="cl_230_3">
        <source>Name, rename and delete favorite keys</source>
        <translation>Assegna un nome, rinomina ed elimina le chiavi preferite</translation>
    </message>
    <message id="cl_230_4">
        <source>Save generated key button directly</source>
        <translation>Pulsante per salvare direttamente la chiave generata</translation>
    </message>
    <message id="cl_224_1">
        <source>Biometric prompt after login/register</source>
        <translation>Proposta di biometria dopo accesso/registrazione</translation>
    </message>
    <message id="cl_224_2">
        <source>Credentials stored securely for biometric login</source>
        <translation>Credenziali salvate in modo sicuro per l'accesso biometrico</translation>
    </message>
    <message id="cl_224_3">
        <source>Onboarding flow fixes</source>
        <translation>Correzioni nel percorso di benvenuto</translation>
    </message>
    <message id="cl_223_1">
        <source>Biometric toggle in Settings (Security)</source>
        <translation>Interruttore biometria nelle Impostazioni (Sicurezza)</translation>
    </message>
    <message id="cl_223_2">
        <source>Sign-in with a 6-digit code sent by email</source>
        <translation>Accesso con codice di 6 cifre inviato via email</translation>
    </message>
    <message id="cl_223_3">
        <source>Guided tutorial available in Settings</source>
        <translation>Tutorial guidato disponibile nelle Impostazioni</translation>
    </message>
    <message id="cl_223_4">
        <source>Onboarding flow improvements</source>
        <translation>Miglioramenti del percorso di benvenuto</translation>
    </message>
    <message id="cl_222_1">
        <source>Google Sign-In (Android and iOS)</source>
        <translation>Accesso con Google (Android e iOS)</translation>
    </message>
    <message id="cl_222_2">
        <source>Registration with first name, last name and phone</source>
        <translation>Registrazione con nome, cognome e cellulare</translation>
    </message>
    <message id="cl_222_3">
        <source>Clearer error messages at sign-in</source>
        <translation>Messaggi di errore più chiari all'accesso</translation>
    </message>
    <message id="cl_222_4">
        <source>Login screen improvements</source>
        <translation>Miglioramenti alla schermata di accesso</translation>
    </message>
    <message id="cl_221_1">
        <source>Draw date translated to all languages</source>
        <translation>Data dell'estrazione tradotta in tutte le lingue</translation>
    </message>
    <message id="cl_221_2">
        <source>Revised French, German, Italian and Spanish translations</source>
        <translation>Traduzioni francese, tedesca, italiana e spagnola riviste</translation>
    </message>
    <message id="cl_221_3">
        <source>Fixed next draw calculation</source>
        <translation>Corretto il calcolo della prossima estrazione</translation>
    </message>
    <message id="cl_221_4">
        <source>Fixed duplicate walkthrough</source>
        <translation>Corretto il tutorial mostrato due volte</translation>
    </message>
    <message id="cl_220_1">
        <source>Transparency Dashboard with scientific metrics</source>
        <translation>Dashboard di Trasparenza con metriche scientifiche</translation>
    </message>
    <message id="cl_220_2">
        <source>Randomness tests (Chi-squared, Runs test, Autocorrelation)</source>
        <translation>Test di casualità (Chi-quadrato, Runs test, Autocorrelazione)</translation>
    </message>
    <message id="cl_220_3">
        <source>Scientific comparison of the engines against a random baseline</source>
        <translation>Confronto scientifico dei motori con un riferimento casuale</translation>
    </message>
    <message id="cl_220_4">
        <source>New &quot;The Truth&quot; section about probabilities</source>
        <translation>Nuova sezione &quot;La Verità&quot; sulle probabilità</translation>
    </message>
    <message id="cl_220_5">
        <source>AI Lab with the metrics of each engine</source>
        <translation>Laboratorio IA con le metriche di ogni motore</translation>
    </message>
    <message id="cl_220_6">
        <source>Battle Mode: engine predictions vs real result</source>
        <translation>Modalità Battaglia: previsioni dei motori vs risultato reale</translation>
    </message>
    <message id="cl_220_7">
        <source>Replaced &quot;Cloud&quot; with &quot;AI Server&quot;</source>
        <translation>Sostituito &quot;Cloud&quot; con &quot;Server IA&quot;</translation>
    </message>
    <message id="cl_210_1">
        <source>AI Server with multiple algorithms</source>
        <translation>Server IA con più algoritmi</translation>
    </message>
    <message id="cl_210_4">
        <source>Advanced statistics with Temperature</source>
        <translation>Statistiche avanzate con Temperatura</translation>
    </message>
    <message id="cl_210_5">
        <source>Redesigned dashboard with real accuracy</source>
        <translation>Dashboard ridisegnata con precisione reale</translation>
    </message>
    <message id="cl_150_1">
        <source>Frequency and Pairs statistics</source>
        <translation>Statistiche di Frequenza e Coppie</translation>
    </message>
    <message id="cl_150_2">
        <source>Number sum and odd/even distribution</source>
        <translation>Somma dei numeri e distribuzione pari/dispari</translation>
    </message>
    <message id="cl_150_3">
        <source>Period filters (30 days, 6 months, 1 year)</source>
        <translation>Filtri per periodo (30 giorni, 6 mesi, 1 anno)</translation>
    </message>
    <message id="cl_120_1">
        <source>Multi-language support (6 languages)</source>
        <translation>Supporto multilingue (6 lingue)</translation>
    </message>
    <message id="cl_120_2">
        <source>Multiple bets with up to 11 numbers and 12 stars</source>
        <translation>Giocate multiple fino a 11 numeri e 12 stelle</translation>
    </message>
    <message id="cl_120_3">
        <source>Local key history</source>
        <translation>Cronologia locale delle chiavi</translation>
    </message>
    <message id="cl_100_1">
        <source>Initial release</source>
        <translation>Versione iniziale</translation>
    </message>
    <message id="cl_100_2">
        <source>EuroMillions key generation (5 numbers + 2 stars)</source>
        <translation>Generazione di chiavi EuroMillions (5 numeri + 2 stelle)</translation>
    </message>
    <message id="cl_100_3">
        <source>Draw countdown</source>
        <translation>Conto alla rovescia per l'estrazione</translation>
    </message>
    <message id="cl_259_1">
        <source>IMPROVED: History shows target draw date for each key</source>
        <translation>MIGLIORATO: la cronologia mostra la data dell'estrazione di riferimento per ogni chiave</translation>
    </message>
    <message id="cl_257_1">
        <source>NEW: Automatic sync of all keys</source>
        <translation>NUOVO: sincronizzazione automatica di tutte le chiavi</translation>
    </message>
    <message id="cl_257_2">
        <source>IMPROVED: Better performance and stability</source>
        <translation>MIGLIORATO: prestazioni e stabilità migliori</translation>
    </message>
    <message id="cl_256_1">
        <source>FIXED: Push notifications now register correctly</source>
        <translation>CORRETTO: le notifiche push ora si registrano correttamente</translation>
    </message>
    <message id="cl_255_1">
        <source>NEW: M1lhão detects future draws and shows the date</source>
        <translation>NUOVO: Codice Milionario rileva le estrazioni future e indica la data</translation>
    </message>
    <message id="cl_255_2">
        <source>IMPROVED: Notification toggle works with real permissions</source>
        <translation>MIGLIORATO: l'interruttore delle notifiche funziona con i permessi reali</translation>
    </message>
    <message id="cl_254_1">
        <source>NEW: M1lhão automatically detects your country via IP</source>
        <translation>NUOVO: Codice Milionario rileva automaticamente il tuo paese tramite IP</translation>
    </message>
    <message id="cl_254_2">
        <source>NEW: M1lhão results for Spain, the UK and France</source>
        <translation>NUOVO: risultati per Spagna, Regno Unito e Francia</translation>
    </message>
    <message id="cl_254_3">
        <source>IMPROVED: M1lhão scrapers for ES, UK, FR</source>
        <translation>MIGLIORATO: raccolta dei risultati per ES, UK, FR</translation>
    </message>
    <message id="cl_252_1">
        <source>NEW: Fingerprint login support (biometrics)</source>
        <translation>NUOVO: accesso con impronta digitale (biometria)</translation>
    </message>
    <message id="cl_252_2">
        <source>IMPROVED: Session kept when the app restarts</source>
        <translation>MIGLIORATO: sessione mantenuta al riavvio dell'app</translation>
    </message>
    <message id="cl_252_3">
        <source>FIXED: Key history bug</source>
        <translation>CORRETTO: bug nella cronologia delle chiavi</translation>
    </message>
    <message id="cl_251_1">
        <source>NEW: Redesigned dashboard with statistics</source>
        <translation>NUOVO: dashboard ridisegnata con statistiche</translation>
    </message>
    <message id="cl_251_2">
        <source>IMPROVED: History filter by source (AI Server / Local AI)</source>
        <translation>MIGLIORATO: filtro della cronologia per origine (Server IA / IA Locale)</translation>
    </message>
    <message id="cl_251_3">
        <source>FIXED: Missing translations</source>
        <translation>CORRETTO: traduzioni mancanti</translation>
    </message>
    <message id="cl_250_1">
        <source>NEW: Push notifications for draws</source>
        <translation>NUOVO: notifiche push per le estrazioni</translation>
    </message>
    <message id="cl_250_2">
        <source>IMPROVED: Complete statistics screen</source>
        <translation>MIGLIORATO: schermata delle statistiche completa</translation>
    </message>
    <message id="cl_242_1">
        <source>NEW: M1lhão OCR verification with camera</source>
        <translation>NUOVO: verifica del Codice Milionario con OCR della fotocamera</translation>
    </message>
    <message id="cl_242_2">
        <source>IMPROVED: Reading several codes on the same ticket</source>
        <translation>MIGLIORATO: lettura di più codici sulla stessa schedina</translation>
    </message>
    <message id="cl_242_3">
        <source>FIXED: Tablet layout</source>
        <translation>CORRETTO: layout sui tablet</translation>
    </message>
    <message id="support_contact_title">
        <source>Contact Support</source>
        <translation>Contatta l'Assistenza</translation>
    </message>
    <message id="support_contact_subtitle">
        <source>Send an email to the team</source>
        <translation>Invia un'email al team</translation>
    </message>
    <message id="support_topic">
        <source>Topic</source>
        <translation>Argomento</translation>
    </message>
    <message id="support_topic_general">
        <source>General Question</source>
        <translation>Domanda Generale</translation>
    </message>
    <message id="support_topic_technical">
        <source>Technical Problem</source>
        <translation>Problema Tecnico</translation>
    </message>
    <message id="support_topic_suggestion">
        <source>Improvement Suggestion</source>
        <translation>Suggerimento di Miglioramento</translation>
    </message>
    <message id="support_subject">
        <source>Subject</source>
        <translation>Oggetto</translation>
    </message>
    <message id="support_subject_hint">
        <source>Brief description</source>
        <translation>Breve descrizione</translation>
    </message>
    <message id="support_message">
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message id="support_message_hint">
        <source>Describe your request...</source>
        <translation>Descrivi la tua richiesta in dettaglio...</translation>
    </message>
    <message id="support_send">
        <source>Send Email</source>
        <translation>Invia Email</translation>
    </message>
    <message id="support_chat_title">
        <source>Support Chat</source>
        <translation>Chat di Assistenza</translation>
    </message>
    <message id="support_coming_soon">
        <source>Coming Soon</source>
        <translation>Prossimamente</translation>
    </message>
    <message id="bug_report_title">
        <source>Report Bug</source>
        <translation>Segnala un Bug</translation>
    </message>
    <message id="bug_report_subtitle">
        <source>Help us improve</source>
        <translation>Aiutaci a migliorare</translation>
    </message>
    <message id="bug_report_desc">
        <source>Describe the problem you found</source>
        <translation>Descrivi il problema che hai riscontrato</translation>
    </message>
    <message id="bug_category">
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message id="bug_category_crash">
        <source>App Crash</source>
        <translation>Crash dell'App</translation>
    </message>
    <message id="bug_category_generation">
        <source>Key Generation</source>
        <translation>Generazione Chiavi</translation>
    </message>
    <message id="bug_category_sync">
        <source>Sync / Data</source>
        <translation>Sincronizzazione / Dati</translation>
    </message>
    <message id="bug_category_ui">
        <source>Interface / Visual</source>
        <translation>Interfaccia / Grafica</translation>
    </message>
    <message id="bug_category_other">
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message id="bug_description">
        <source>Bug Description</source>
        <translation>Descrizione del Bug</translation>
    </message>
    <message id="bug_description_hint">
        <source>What happened?</source>
        <translation>Cosa è successo? Quali passaggi hai seguito?</translation>
    </message>
    <message id="bug_send">
        <source>Send Report</source>
        <translation>Invia Segnalazione</translation>
    </message>
    <message id="faq_title">
        <source>FAQ</source>
        <translation>Domande Frequenti</translation>
    </message>
    <message id="faq_subtitle">
        <source>Answers to common questions</source>
        <translation>Risposte ai dubbi più comuni</translation>
    </message>
    <message id="faq_q1">
        <source>How does the AI accuracy work?</source>
        <translation>Come funziona la precisione dell'IA?</translation>
    </message>
    <message id="faq_a1">
        <source>The AI analyzes thousands of historical draws to identify statistical patterns.</source>
        <translation>L'IA analizza migliaia di estrazioni storiche per individuare schemi statistici.</translation>
    </message>
    <message id="faq_q3">
        <source>What is the block window?</source>
        <translation>Cos'è la finestra di blocco?</translation>
    </message>
    <message id="faq_a3">
        <source>Key generation is blocked on draw days between 7PM-11:59PM.</source>
        <translation>Nei giorni di estrazione la generazione delle chiavi è bloccata tra le 19:00 e le 23:59.</translation>
    </message>
    <message id="faq_q4">
        <source>How do I view my key history?</source>
        <translation>Come vedo la cronologia delle chiavi?</translation>
    </message>
    <message id="faq_a4">
        <source>In the side menu, click History.</source>
        <translation>Nel menu laterale, clicca su Chiavi Generate. Puoi filtrare per periodo ed esportare in CSV.</translation>
    </message>
    <message id="walkthrough_title">
        <source>Guided Tutorial</source>
        <translation>Tutorial Guidato</translation>
    </message>
    <message id="walkthrough_subtitle">
        <source>Learn how to use the app</source>
        <translation>Impara a usare l'app</translation>
    </message>
    <message id="walkthrough_coming">
        <source>Guided tutorial coming soon</source>
        <translation>Tutorial guidato in arrivo</translation>
    </message>
    <message id="auth_login">
        <source>Sign In</source>
        <translation>Accedi</translation>
    </message>
    <message id="auth_register">
        <source>Register</source>
        <translation>Registrati</translation>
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
        <translation>Conferma Password</translation>
    </message>
    <message id="auth_first_name">
        <source>First Name</source>
        <translation>Nome</translation>
    </message>
    <message id="auth_last_name">
        <source>Last Name</source>
        <translation>Cognome</translation>
    </message>
    <message id="auth_phone">
        <source>Mobile</source>
        <translation>Cellulare</translation>
    </message>
    <message id="auth_fill_all_fields">
        <source>Please fill all required fields</source>
        <translation>Compila tutti i campi obbligatori</translation>
    </message>
    <message id="auth_passwords_dont_match">
        <source>Passwords do not match</source>
        <translation>Le password non coincidono</translation>
    </message>
    <message id="auth_password_too_short">
        <source>Password must be at least 6 characters</source>
        <translation>La password deve contenere almeno 6 caratteri</translation>
    </message>
    <message id="auth_logout">
        <source>Sign Out</source>
        <translation>Esci</translation>
    </message>
    <message id="auth_logout_confirm">
        <source>Are you sure you want to sign out?</source>
        <translation>Sei sicuro di voler uscire?</translation>
    </message>
    <message id="auth_welcome_back">
        <source>Welcome back!</source>
        <translation>Bentornato!</translation>
    </message>
    <message id="auth_account">
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message id="auth_logout_subtitle">
        <source>End the session and return to sign-in</source>
        <translation>Termina la sessione e torna al login</translation>
    </message>
    <message id="auth_or">
        <source>or</source>
        <translation>oppure</translation>
    </message>
    <message id="auth_magic_link">
        <source>Sign in with email link</source>
        <translation>Accedi con link via email</translation>
    </message>
    <message id="auth_enter_email_first">
        <source>First enter your email</source>
        <translation>Inserisci prima la tua email</translation>
    </message>
    <message id="auth_check_email">
        <source>Check your email</source>
        <translation>Controlla la tua email</translation>
    </message>
    <message id="auth_magic_link_sent">
        <source>We sent a sign-in code to your email</source>
        <translation>Ti abbiamo inviato un codice di accesso via email</translation>
    </message>
    <message id="ai_lab_tap_hint">
        <source>Tap an engine to see details</source>
        <translation>Tocca un motore per vedere i dettagli</translation>
    </message>
    <message id="ai_lab_engines">
        <source>AI Engines</source>
        <translation>Motori IA</translation>
    </message>
    <message id="ai_lab_draws_analyzed">
        <source>draws analyzed</source>
        <translation>estrazioni analizzate</translation>
    </message>
    <message id="ai_lab_type_mlp">
        <source>Neural Network that learns basic frequency patterns and combinations</source>
        <translation>Rete neurale che apprende schemi di base di frequenze e combinazioni</translation>
    </message>
    <message id="ai_lab_type_lstm">
        <source>Advanced Neural Network that memorizes sequences and detects temporal patterns</source>
        <translation>Rete neurale avanzata che memorizza sequenze e rileva schemi temporali</translation>
    </message>
    <message id="ai_lab_type_ensemble">
        <source>System that combines multiple AI models for more accurate predictions</source>
        <translation>Sistema che combina più modelli di IA per previsioni più precise</translation>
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
        <translation>Caratteristiche</translation>
    </message>
    <message id="ai_lab_engine_auto">
        <source>Automatically selects the best engine</source>
        <translation>Sceglie automaticamente il motore migliore</translation>
    </message>
    <message id="ai_lab_engine_lstm">
        <source>Sequence neural network focused on exclusive combinations</source>
        <translation>Rete neurale sequenziale focalizzata su combinazioni esclusive</translation>
    </message>
    <message id="ai_lab_engine_mlp">
        <source>Neural network based on the historical frequency of the numbers</source>
        <translation>Rete neurale basata sulla frequenza storica dei numeri</translation>
    </message>
    <message id="ai_lab_engine_ensemble">
        <source>Combines several models to detect cycles in the draws</source>
        <translation>Combina più modelli per individuare cicli nelle estrazioni</translation>
    </message>
    <message id="ai_lab_engine_local">
        <source>Random generator on your device, no server connection</source>
        <translation>Generatore casuale sul tuo dispositivo, senza connessione al server</translation>
    </message>
    <message id="ai_lab_metric_hit_rate">
        <source>Hit Rate</source>
        <translation>Tasso di Successo</translation>
    </message>
    <message id="ai_lab_metric_hit_rate_desc">
        <source>Percentage of correctly predicted numbers compared to actual draw results</source>
        <translation>Percentuale di numeri previsti correttamente rispetto ai risultati reali delle estrazioni</translation>
    </message>
    <message id="ai_lab_metric_vs_random">
        <source>AI vs Random</source>
        <translation>IA vs Casuale</translation>
    </message>
    <message id="ai_lab_metric_vs_random_desc">
        <source>How many more hits the AI gets compared to picking numbers randomly (like a machine does)</source>
        <translation>Quanti successi in più ottiene l'IA rispetto alla scelta casuale dei numeri (come fa la macchina)</translation>
    </message>
    <message id="ai_lab_metric_consistency">
        <source>Consistency</source>
        <translation>Coerenza</translation>
    </message>
    <message id="ai_lab_metric_consistency_desc">
        <source>Engine stability over time. Higher values mean more predictable outputs and less variation</source>
        <translation>Stabilità del motore nel tempo. Valori più alti indicano previsioni più prevedibili e meno variazioni</translation>
    </message>
    <message id="ai_lab_real_data_title">
        <source>REAL DATA</source>
        <translation>DATI REALI</translation>
    </message>
    <message id="ai_lab_real_data_desc">
        <source>The metrics shown are based on REAL data from {count} historical predictions verified against the official EuroMillions results since 2004.</source>
        <translation>Le metriche mostrate si basano su dati REALI di {count} previsioni storiche verificate con i risultati ufficiali dell'EuroMillions dal 2004.</translation>
    </message>
    <message id="ai_lab_real_data_disclaimer">
        <source>These values reflect the actual performance of the AI engines, without any adjustment or embellishment.</source>
        <translation>Questi valori riflettono le prestazioni reali dei motori IA, senza alcun aggiustamento o abbellimento.</translation>
    </message>
    <message id="transparency_title">
        <source>Transparency</source>
        <translation>Trasparenza</translation>
    </message>
    <message id="transparency_subtitle">
        <source>Honest scientific metrics about our AI</source>
        <translation>Metriche scientifiche oneste sulla nostra IA</translation>
    </message>
    <message id="transparency_disclaimer">
        <source>AI helps choose more exclusive combinations to maximize your potential winnings. Each draw is a new opportunity!</source>
        <translation>L'IA aiuta a scegliere combinazioni più esclusive per massimizzare le tue potenziali vincite. Ogni estrazione è una nuova opportunità!</translation>
    </message>
    <message id="lottery_is_fair">
        <source>The Lottery is Fair</source>
        <translation>La Lotteria è Equa</translation>
    </message>
    <message id="lottery_needs_review">
        <source>Needs Review</source>
        <translation>Richiede Analisi</translation>
    </message>
    <message id="generated_keys">
        <source>Generated Keys</source>
        <translation>Chiavi Generate</translation>
    </message>
    <message id="numbers">
        <source>Numbers</source>
        <translation>Numeri</translation>
    </message>
    <message id="stars">
        <source>Stars</source>
        <translation>Stelle</translation>
    </message>
    <message id="combinations">
        <source>Combinations</source>
        <translation>Combinazioni</translation>
    </message>
    <message id="key_count">
        <source>Keys</source>
        <translation>Chiavi</translation>
    </message>
    <message id="key">
        <source>key</source>
        <translation>chiave</translation>
    </message>
    <message id="total">
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message id="keys">
        <source>keys</source>
        <translation>chiavi</translation>
    </message>
    <message id="draw_results">
        <source>Draw Results</source>
        <translation>Risultati delle Estrazioni</translation>
    </message>
    <message id="draw_number">
        <source>Draw Number</source>
        <translation>Numero dell'Estrazione</translation>
    </message>
    <message id="no_draws">
        <source>No draws available</source>
        <translation>Nessuna estrazione disponibile</translation>
    </message>
    <message id="no_comparison_data">
        <source>Comparison data not available</source>
        <translation>Dati di confronto non disponibili</translation>
    </message>
    <message id="coming_soon">
        <source>COMING SOON</source>
        <translation>PROSSIMAMENTE</translation>
    </message>
    <message id="contact_us">
        <source>Contact Us</source>
        <translation>Contattaci</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="link_website">
        <source>Official Website</source>
        <translation>Sito Ufficiale</translation>
    </message>
    <message id="status_engine">
        <source>Engine</source>
        <translation>Motore</translation>
    </message>
    <message id="loading">
        <source>Loading...</source>
        <translation>Caricamento...</translation>
    </message>
    <message id="error">
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message id="success">
        <source>Success</source>
        <translation>Successo</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="confirm">
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message id="first_name">
        <source>First Name</source>
        <translation>Nome</translation>
    </message>
    <message id="last_name">
        <source>Last Name</source>
        <translation>Cognome</translation>
    </message>
    <message id="email">
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message id="phone">
        <source>Phone</source>
        <translation>Telefono</translation>
    </message>
    <message id="randomness_test">
        <source>Randomness Test</source>
        <translation>Test di Casualità</translation>
    </message>
    <message id="scientific_comparison">
        <source>Scientific Comparison</source>
        <translation>Confronto Scientifico</translation>
    </message>
    <message id="comparison_data_building">
        <source>Data is being collected. Come back later.</source>
        <translation>I dati sono in fase di raccolta. Torna più tardi.</translation>
    </message>
    <message id="statistical_tests">
        <source>Statistical Tests</source>
        <translation>Test Statistici</translation>
    </message>
    <message id="draws_analyzed">
        <source>draws analyzed</source>
        <translation>estrazioni analizzate</translation>
    </message>
</context>
</TS>
