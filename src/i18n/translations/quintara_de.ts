<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Quintara</name>
    <message id="app_title">
        <source>Quintara Pro</source>
        <translation>Quintara Pro</translation>
    </message>
    <message id="app_subtitle">
        <source>AI-Powered Euromillions Key Generator</source>
        <translation>KI-gestutzter Euromillionen Schlusselgenerator</translation>
    </message>
    <message id="nav_home">
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message id="nav_generate">
        <source>Generate Keys w/ AI</source>
        <translation>Schlüssel mit KI Generieren</translation>
    </message>
    <message id="nav_results">
        <source>Generated Keys</source>
        <translation>Generierte Schlüssel</translation>
    </message>
    <message id="nav_analysis">
        <source>Statistics</source>
        <translation>Statistiken</translation>
    </message>
    <message id="nav_my_keys">
        <source>Personal Keys</source>
        <translation>Persönliche Schlüssel</translation>
    </message>
    <message id="nav_ai_lab">
        <source>AI Lab</source>
        <translation>KI Labor</translation>
    </message>
    <message id="nav_account">
        <source>My Account</source>
        <translation>Mein Konto</translation>
    </message>
    <message id="nav_settings">
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="nav_m1lhao">
        <source>Millionaire Maker</source>
        <translation>Millionärs-Code</translation>
    </message>
    <message id="nav_history">
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message id="nav_stats">
        <source>Statistics</source>
        <translation>Statistiken</translation>
    </message>
    <message id="nav_transparency">
        <source>Transparency</source>
        <translation>Transparenz</translation>
    </message>
    <message id="my_keys_title">
        <source>Personal Keys</source>
        <translation>Persönliche Schlüssel</translation>
    </message>
    <message id="my_keys_empty_title">
        <source>No favorite keys</source>
        <translation>Keine Lieblingsschlüssel</translation>
    </message>
    <message id="my_keys_empty_subtitle">
        <source>Add your lucky keys to save them and track results.</source>
        <translation>Füge deine Glücksschlüssel hinzu, um sie zu speichern und die Ergebnisse zu verfolgen.</translation>
    </message>
    <message id="my_keys_add">
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message id="my_keys_add_title">
        <source>New Favorite Key</source>
        <translation>Neuer Lieblingsschlüssel</translation>
    </message>
    <message id="my_keys_name_label">
        <source>Name (optional)</source>
        <translation>Name (optional)</translation>
    </message>
    <message id="my_keys_name_hint">
        <source>E.g.: Birthday</source>
        <translation>Z. B.: Geburtstag</translation>
    </message>
    <message id="my_keys_select_numbers">
        <source>Numbers</source>
        <translation>Zahlen</translation>
    </message>
    <message id="my_keys_select_stars">
        <source>Stars</source>
        <translation>Sterne</translation>
    </message>
    <message id="my_keys_delete_title">
        <source>Delete key?</source>
        <translation>Schlüssel löschen?</translation>
    </message>
    <message id="my_keys_edit_name">
        <source>Edit name</source>
        <translation>Namen bearbeiten</translation>
    </message>
    <message id="my_keys_added">
        <source>Key added!</source>
        <translation>Schlüssel hinzugefügt!</translation>
    </message>
    <message id="my_keys_deleted">
        <source>Key deleted</source>
        <translation>Schlüssel gelöscht</translation>
    </message>
    <message id="my_keys_save">
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message id="my_keys_saved">
        <source>Key saved to favorites! ⭐</source>
        <translation>Schlüssel in den Favoriten gespeichert! ⭐</translation>
    </message>
    <message id="my_keys_already_saved">
        <source>This key is already saved!</source>
        <translation>Dieser Schlüssel ist bereits gespeichert!</translation>
    </message>
    <message id="m1lhao_title">
        <source>Millionaire Maker</source>
        <translation>Millionärs-Code</translation>
    </message>
    <message id="m1lhao_latest">
        <source>Latest Result</source>
        <translation>Letztes Ergebnis</translation>
    </message>
    <message id="m1lhao_draw">
        <source>Draw</source>
        <translation>Ziehung</translation>
    </message>
    <message id="m1lhao_search_title">
        <source>Check Code</source>
        <translation>Code prüfen</translation>
    </message>
    <message id="m1lhao_search_hint">
        <source>E.g.: ABC 12345</source>
        <translation>Z. B.: ABC 12345</translation>
    </message>
    <message id="m1lhao_history">
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message id="m1lhao_no_results">
        <source>No results available</source>
        <translation>Keine Ergebnisse verfügbar</translation>
    </message>
    <message id="m1lhao_results">
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message id="m1lhao_codes_detected">
        <source>Codes detected</source>
        <translation>Erkannte Codes</translation>
    </message>
    <message id="m1lhao_codes_found_select">
        <source>Several codes were found. Select the ones you want to check:</source>
        <translation>Mehrere Codes gefunden. Wähle die Codes aus, die du prüfen möchtest:</translation>
    </message>
    <message id="m1lhao_verify_all">
        <source>Check all</source>
        <translation>Alle prüfen</translation>
    </message>
    <message id="m1lhao_ocr_mobile_only">
        <source>OCR only available on mobile devices</source>
        <translation>OCR nur auf Mobilgeräten verfügbar</translation>
    </message>
    <message id="m1lhao_scan_ticket">
        <source>Scan Ticket</source>
        <translation>Spielschein scannen</translation>
    </message>
    <message id="m1lhao_scan_instructions">
        <source>Point the camera at your ticket to read the code automatically.</source>
        <translation>Richte die Kamera auf deinen Spielschein, um den Code automatisch zu lesen.</translation>
    </message>
    <message id="m1lhao_scan_tip_full">
        <source>Fit the whole ticket in the frame</source>
        <translation>Den ganzen Spielschein ins Bild nehmen</translation>
    </message>
    <message id="m1lhao_scan_tip_light">
        <source>Use good lighting</source>
        <translation>Für gute Beleuchtung sorgen</translation>
    </message>
    <message id="m1lhao_scan_tip_readable">
        <source>Make sure the code is readable</source>
        <translation>Achte darauf, dass der Code lesbar ist</translation>
    </message>
    <message id="m1lhao_open_camera">
        <source>Open Camera</source>
        <translation>Kamera öffnen</translation>
    </message>
    <message id="m1lhao_no_code_found">
        <source>No code found. Try again with better lighting.</source>
        <translation>Kein Code gefunden. Versuche es mit besserer Beleuchtung erneut.</translation>
    </message>
    <message id="m1lhao_future_draw">
        <source>Future draw</source>
        <translation>Zukünftige Ziehung</translation>
    </message>
    <message id="m1lhao_draw_date">
        <source>Draw date</source>
        <translation>Ziehungsdatum</translation>
    </message>
    <message id="m1lhao_check_later">
        <source>This draw has not taken place yet. Check again after the draw.</source>
        <translation>Diese Ziehung hat noch nicht stattgefunden. Prüfe nach der Ziehung erneut.</translation>
    </message>
    <message id="m1lhao_pending_draw">
        <source>Pending draw</source>
        <translation>Ausstehende Ziehung</translation>
    </message>
    <message id="m1lhao_scan_full_ticket">
        <source>Scan the whole ticket to detect all codes</source>
        <translation>Scanne den ganzen Spielschein, um alle Codes zu erkennen</translation>
    </message>
    <message id="history_waiting_draw">
        <source>Waiting for draw</source>
        <translation>Warten auf Ziehung</translation>
    </message>
    <message id="history_no_matches">
        <source>No numbers or stars matched</source>
        <translation>Keine Zahlen oder Sterne getroffen</translation>
    </message>
    <message id="history_number_singular">
        <source>Number</source>
        <translation>Zahl</translation>
    </message>
    <message id="history_numbers_plural">
        <source>Numbers</source>
        <translation>Zahlen</translation>
    </message>
    <message id="history_star_singular">
        <source>Star</source>
        <translation>Stern</translation>
    </message>
    <message id="history_stars_plural">
        <source>Stars</source>
        <translation>Sterne</translation>
    </message>
    <message id="history_correct">
        <source>correct</source>
        <translation>richtig</translation>
    </message>
    <message id="history_draw_number">
        <source>Draw No.</source>
        <translation>Ziehung Nr.</translation>
    </message>
    <message id="history_machine_id">
        <source>Machine ID</source>
        <translation>Maschinen-ID</translation>
    </message>
    <message id="history_ball_set">
        <source>Ball Set</source>
        <translation>Kugelsatz</translation>
    </message>
    <message id="xai_tap_hint">
        <source>Tap a number to see why the AI chose it</source>
        <translation>Tippe auf eine Zahl, um zu sehen, warum die KI sie gewählt hat</translation>
    </message>
    <message id="xai_why_chosen">
        <source>Why this was chosen</source>
        <translation>Warum diese Wahl</translation>
    </message>
    <message id="xai_confidence">
        <source>Confidence</source>
        <translation>Konfidenz</translation>
    </message>
    <message id="xai_frequency">
        <source>Frequency</source>
        <translation>Häufigkeit</translation>
    </message>
    <message id="xai_gap">
        <source>Last seen</source>
        <translation>Zuletzt gezogen</translation>
    </message>
    <message id="xai_draws_ago">
        <source>draws ago</source>
        <translation>Ziehungen her</translation>
    </message>
    <message id="xai_times">
        <source>times</source>
        <translation>Mal</translation>
    </message>
    <message id="xai_hot">
        <source>Hot - appears frequently</source>
        <translation>Heiß - erscheint häufig</translation>
    </message>
    <message id="xai_cold">
        <source>Cold - hasn't appeared recently</source>
        <translation>Kalt - lange nicht erschienen</translation>
    </message>
    <message id="xai_due">
        <source>Likely to appear soon</source>
        <translation>Könnte bald erscheinen</translation>
    </message>
    <message id="dash_title">
        <source>Lottery Key Display</source>
        <translation>Schlüssel des Tages</translation>
    </message>
    <message id="dash_prediction">
        <source>AI Prediction</source>
        <translation>KI-Vorhersage</translation>
    </message>
    <message id="dash_generate">
        <source>Generate New Key</source>
        <translation>Neuen Schlüssel generieren</translation>
    </message>
    <message id="dash_accuracy">
        <source>Accuracy</source>
        <translation>Genauigkeit</translation>
    </message>
    <message id="dash_numbers_matched">
        <source>numbers matched</source>
        <translation>Zahlen getroffen</translation>
    </message>
    <message id="dash_countdown">
        <source>Next Draw Countdown</source>
        <translation>Countdown zur Ziehung</translation>
    </message>
    <message id="dash_next_draw">
        <source>Next Draw:</source>
        <translation>Nächste Ziehung:</translation>
    </message>
    <message id="dash_hrs">
        <source>HRS</source>
        <translation>STD</translation>
    </message>
    <message id="dash_mins">
        <source>MINS</source>
        <translation>MIN</translation>
    </message>
    <message id="dash_secs">
        <source>SECS</source>
        <translation>SEK</translation>
    </message>
    <message id="dash_your_accuracy">
        <source>Your Accuracy</source>
        <translation>Deine Genauigkeit</translation>
    </message>
    <message id="dash_last_key">
        <source>Last Key</source>
        <translation>Letzter Schlüssel</translation>
    </message>
    <message id="dash_no_keys_yet">
        <source>You haven't generated any keys yet</source>
        <translation>Du hast noch keine Schlüssel generiert</translation>
    </message>
    <message id="dash_waiting_draw">
        <source>Waiting for draw</source>
        <translation>Warten auf Ziehung</translation>
    </message>
    <message id="dash_last_draw">
        <source>Last Draw</source>
        <translation>Letzte Ziehung</translation>
    </message>
    <message id="dash_loading">
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
    <message id="dash_target_draw">
        <source>Target draw</source>
        <translation>Ziel-Ziehung</translation>
    </message>
    <message id="day_mon">
        <source>Mon</source>
        <translation>Mo</translation>
    </message>
    <message id="day_tue">
        <source>Tue</source>
        <translation>Di</translation>
    </message>
    <message id="day_wed">
        <source>Wed</source>
        <translation>Mi</translation>
    </message>
    <message id="day_thu">
        <source>Thu</source>
        <translation>Do</translation>
    </message>
    <message id="day_fri">
        <source>Fri</source>
        <translation>Fr</translation>
    </message>
    <message id="day_sat">
        <source>Sat</source>
        <translation>Sa</translation>
    </message>
    <message id="day_sun">
        <source>Sun</source>
        <translation>So</translation>
    </message>
    <message id="month_jan">
        <source>Jan</source>
        <translation>Jan</translation>
    </message>
    <message id="month_feb">
        <source>Feb</source>
        <translation>Feb</translation>
    </message>
    <message id="month_mar">
        <source>Mar</source>
        <translation>Mär</translation>
    </message>
    <message id="month_apr">
        <source>Apr</source>
        <translation>Apr</translation>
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
        <translation>Aug</translation>
    </message>
    <message id="month_sep">
        <source>Sep</source>
        <translation>Sep</translation>
    </message>
    <message id="month_oct">
        <source>Oct</source>
        <translation>Okt</translation>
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
        <translation>KI-Schlüssel generieren</translation>
    </message>
    <message id="gen_subtitle">
        <source>AI Engine for optimized combinations</source>
        <translation>KI-Engine für optimierte Kombinationen</translation>
    </message>
    <message id="gen_simple">
        <source>Simple</source>
        <translation>Einfach</translation>
    </message>
    <message id="gen_multipla">
        <source>Multiple</source>
        <translation>Mehrfach</translation>
    </message>
    <message id="gen_enterprise">
        <source>Enterprise</source>
        <translation>Unternehmen</translation>
    </message>
    <message id="gen_simple_title">
        <source>Simple Bet (5+2)</source>
        <translation>Einfacher Tipp (5+2)</translation>
    </message>
    <message id="gen_simple_desc">
        <source>Generate 5 numbers + 2 stars optimized by AI</source>
        <translation>Generiert 5 Zahlen + 2 Sterne, von KI optimiert</translation>
    </message>
    <message id="gen_button">
        <source>Generate</source>
        <translation>Generieren</translation>
    </message>
    <message id="gen_multipla_title">
        <source>Multiple Bet</source>
        <translation>Systemtipp</translation>
    </message>
    <message id="gen_multipla_desc">
        <source>Choose more numbers and/or stars</source>
        <translation>Wähle mehr Zahlen und/oder Sterne</translation>
    </message>
    <message id="gen_via_cloud">
        <source>Generated via Cloud AI</source>
        <translation>Generiert über KI-Server</translation>
    </message>
    <message id="enterprise_title">
        <source>Enterprise API</source>
        <translation>Unternehmens-API</translation>
    </message>
    <message id="enterprise_desc">
        <source>B2B solution for casinos and betting houses</source>
        <translation>B2B-Lösung für Casinos und Wettanbieter</translation>
    </message>
    <message id="enterprise_api">
        <source>Unlimited API access</source>
        <translation>Unbegrenzter API-Zugang</translation>
    </message>
    <message id="enterprise_batch">
        <source>Batch generation</source>
        <translation>Stapelgenerierung</translation>
    </message>
    <message id="enterprise_support">
        <source>Dedicated 24/7 support</source>
        <translation>Persönlicher Support rund um die Uhr</translation>
    </message>
    <message id="engine_ai_cloud">
        <source>Cloud AI</source>
        <translation>KI-Server</translation>
    </message>
    <message id="engine_local">
        <source>Local AI</source>
        <translation>Lokale KI</translation>
    </message>
    <message id="engine_comparison">
        <source>Engine Comparison</source>
        <translation>Engine-Vergleich</translation>
    </message>
    <message id="engine_comparison_desc">
        <source>Log-loss measures prediction accuracy (lower = better). Diversity measures the variety of combinations generated (higher = less chance of sharing prizes). Our engines optimize both!</source>
        <translation>Log-Loss misst die Genauigkeit der Vorhersagen (niedriger = besser). Diversität misst die Vielfalt der generierten Kombinationen (höher = geringere Wahrscheinlichkeit, Gewinne zu teilen). Unsere Engines optimieren beides!</translation>
    </message>
    <message id="hist_title">
        <source>Key History</source>
        <translation>Schlüsselverlauf</translation>
    </message>
    <message id="hist_export">
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message id="hist_all">
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message id="hist_today">
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message id="hist_week">
        <source>This Week</source>
        <translation>Diese Woche</translation>
    </message>
    <message id="hist_month">
        <source>This Month</source>
        <translation>Dieser Monat</translation>
    </message>
    <message id="hist_matched">
        <source>Matched</source>
        <translation>Treffer</translation>
    </message>
    <message id="hist_empty">
        <source>No keys generated yet</source>
        <translation>Noch keine Schlüssel generiert</translation>
    </message>
    <message id="hist_draw_number">
        <source>Draw #</source>
        <translation>Ziehung Nr.</translation>
    </message>
    <message id="hist_no_data">
        <source>No data for this period</source>
        <translation>Keine Daten für diesen Zeitraum</translation>
    </message>
    <message id="stats_title">
        <source>Statistics</source>
        <translation>Statistiken</translation>
    </message>
    <message id="stats_subtitle">
        <source>EuroMillions draw analysis</source>
        <translation>Analyse der EuroMillionen-Ziehungen</translation>
    </message>
    <message id="stats_total">
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message id="stats_avg">
        <source>Avg Match</source>
        <translation>Ø Treffer</translation>
    </message>
    <message id="stats_best">
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message id="stats_performance">
        <source>Performance</source>
        <translation>Leistung</translation>
    </message>
    <message id="stats_accuracy">
        <source>Accuracy</source>
        <translation>Genauigkeit</translation>
    </message>
    <message id="stats_pattern">
        <source>Pattern</source>
        <translation>Muster</translation>
    </message>
    <message id="stats_trend">
        <source>Trend</source>
        <translation>Trend</translation>
    </message>
    <message id="stats_analysis">
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message id="stats_hot">
        <source>Hot Numbers</source>
        <translation>Heiße Zahlen</translation>
    </message>
    <message id="stats_star_analysis">
        <source>Star Analysis</source>
        <translation>Sternanalyse</translation>
    </message>
    <message id="stats_hot_stars">
        <source>Hot Stars</source>
        <translation>Heiße Sterne</translation>
    </message>
    <message id="stats_cold_stars">
        <source>Cold Stars</source>
        <translation>Kalte Sterne</translation>
    </message>
    <message id="stats_frequencies">
        <source>Frequencies</source>
        <translation>Häufigkeiten</translation>
    </message>
    <message id="stats_pairs">
        <source>Pairs</source>
        <translation>Paare</translation>
    </message>
    <message id="stats_gaps">
        <source>Gaps</source>
        <translation>Abstände</translation>
    </message>
    <message id="stats_all_time">
        <source>Since 2016</source>
        <translation>Seit 2016</translation>
    </message>
    <message id="stats_1year">
        <source>Last year</source>
        <translation>Letztes Jahr</translation>
    </message>
    <message id="stats_6months">
        <source>Last 6 months</source>
        <translation>Letzte 6 Monate</translation>
    </message>
    <message id="stats_30days">
        <source>Last 30 days</source>
        <translation>Letzte 30 Tage</translation>
    </message>
    <message id="stats_no_data">
        <source>No data available</source>
        <translation>Keine Daten verfügbar</translation>
    </message>
    <message id="stats_draws_analyzed">
        <source>draws analyzed</source>
        <translation>analysierte Ziehungen</translation>
    </message>
    <message id="stats_most_drawn">
        <source>Most drawn</source>
        <translation>Am häufigsten gezogen</translation>
    </message>
    <message id="stats_least_drawn">
        <source>Least drawn</source>
        <translation>Am seltensten gezogen</translation>
    </message>
    <message id="stats_stars">
        <source>Stars</source>
        <translation>Sterne</translation>
    </message>
    <message id="stats_frequency_table">
        <source>Frequency Table</source>
        <translation>Häufigkeitstabelle</translation>
    </message>
    <message id="stats_count">
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message id="stats_gap">
        <source>Gap</source>
        <translation>Abstand</translation>
    </message>
    <message id="stats_consecutive_pairs">
        <source>Consecutive Pairs</source>
        <translation>Aufeinanderfolgende Paare</translation>
    </message>
    <message id="stats_common_pairs">
        <source>Common Pairs</source>
        <translation>Häufige Paare</translation>
    </message>
    <message id="stats_triplets">
        <source>Consecutive Triplets</source>
        <translation>Aufeinanderfolgende Drillinge</translation>
    </message>
    <message id="stats_star_pairs">
        <source>Star Pairs</source>
        <translation>Sternpaare</translation>
    </message>
    <message id="stats_overdue_numbers">
        <source>Overdue Numbers</source>
        <translation>Überfällige Zahlen</translation>
    </message>
    <message id="stats_overdue_stars">
        <source>Overdue Stars</source>
        <translation>Überfällige Sterne</translation>
    </message>
    <message id="stats_draws">
        <source>draws</source>
        <translation>Ziehungen</translation>
    </message>
    <message id="stats_last_seen">
        <source>Last seen</source>
        <translation>Zuletzt gezogen</translation>
    </message>
    <message id="stats_very_overdue">
        <source>Very Overdue</source>
        <translation>Stark überfällig</translation>
    </message>
    <message id="stats_due">
        <source>Due</source>
        <translation>Fällig</translation>
    </message>
    <message id="stats_sum_distribution">
        <source>Sum of 5 Numbers</source>
        <translation>Summe der 5 Zahlen</translation>
    </message>
    <message id="stats_odd_even">
        <source>Odd and Even</source>
        <translation>Gerade und Ungerade</translation>
    </message>
    <message id="stats_bell_curve">
        <source>Distribution Curve</source>
        <translation>Verteilungskurve</translation>
    </message>
    <message id="stats_min">
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message id="stats_max">
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message id="stats_sum_tip">
        <source>Ideal sum is between 110-170</source>
        <translation>Die ideale Summe liegt zwischen 110 und 170</translation>
    </message>
    <message id="stats_temperature">
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message id="stats_temp_title">
        <source>What does Hot/Cold mean?</source>
        <translation>Was bedeutet Heiß/Kalt?</translation>
    </message>
    <message id="stats_hot_desc">
        <source>Hot: drawn in the last 3 draws</source>
        <translation>Heiß: in den letzten 3 Ziehungen gezogen</translation>
    </message>
    <message id="stats_normal_desc">
        <source>Normal: drawn 4-9 draws ago</source>
        <translation>Normal: vor 4-9 Ziehungen gezogen</translation>
    </message>
    <message id="stats_cold_desc">
        <source>Cold: not drawn for 10+ draws</source>
        <translation>Kalt: seit 10+ Ziehungen nicht gezogen</translation>
    </message>
    <message id="stats_cold_numbers">
        <source>Cold Numbers</source>
        <translation>Kalte Zahlen</translation>
    </message>
    <message id="stats_not_drawn_for">
        <source>Not drawn for</source>
        <translation>Nicht gezogen seit</translation>
    </message>
    <message id="stats_very_cold">
        <source>Very Cold</source>
        <translation>Sehr kalt</translation>
    </message>
    <message id="stats_cold">
        <source>Cold</source>
        <translation>Kalt</translation>
    </message>
    <message id="stats_warming">
        <source>Warming Up</source>
        <translation>Wird wärmer</translation>
    </message>
    <message id="stats_gap_explanation">
        <source>Gap = how many draws since the number last appeared</source>
        <translation>Gap = Anzahl der Ziehungen seit dem letzten Erscheinen der Zahl</translation>
    </message>
    <message id="stats_count_explanation">
        <source>Count = how many times the number was drawn</source>
        <translation>Anzahl = wie oft die Zahl gezogen wurde</translation>
    </message>
    <message id="stats_format_explanation">
        <source>E.g.: 181x gap:28 = drawn 181 times, last seen 28 draws ago</source>
        <translation>Z. B.: 181x gap:28 = 181 Mal gezogen, seit 28 Ziehungen nicht mehr</translation>
    </message>
    <message id="stats_most_drawn_desc">
        <source>Numbers that were drawn most frequently</source>
        <translation>Die am häufigsten gezogenen Zahlen</translation>
    </message>
    <message id="stats_least_drawn_desc">
        <source>Numbers that were drawn least frequently</source>
        <translation>Die am seltensten gezogenen Zahlen</translation>
    </message>
    <message id="stats_most_stars_desc">
        <source>Stars that were drawn most frequently</source>
        <translation>Die am häufigsten gezogenen Sterne</translation>
    </message>
    <message id="stats_least_stars_desc">
        <source>Stars that were drawn least frequently</source>
        <translation>Die am seltensten gezogenen Sterne</translation>
    </message>
    <message id="stats_pairs_explanation">
        <source>Analysis of numbers that frequently appear together</source>
        <translation>Analyse von Zahlen, die häufig zusammen gezogen werden</translation>
    </message>
    <message id="stats_consecutive_pairs_desc">
        <source>Sequential numbers that appear together (e.g.: 12-13)</source>
        <translation>Aufeinanderfolgende Zahlen, die zusammen gezogen werden (z. B. 12-13)</translation>
    </message>
    <message id="stats_common_pairs_desc">
        <source>Any two numbers that frequently appear together</source>
        <translation>Zwei beliebige Zahlen, die häufig zusammen gezogen werden</translation>
    </message>
    <message id="stats_triplets_desc">
        <source>Three consecutive numbers that appear together (e.g.: 5-6-7)</source>
        <translation>Drei aufeinanderfolgende Zahlen, die zusammen gezogen werden (z. B. 5-6-7)</translation>
    </message>
    <message id="stats_star_pairs_desc">
        <source>The two stars that most frequently appear together</source>
        <translation>Die zwei Sterne, die am häufigsten zusammen gezogen werden</translation>
    </message>
    <message id="stats_analysis_tab">
        <source>Number Analysis</source>
        <translation>Zahlenanalyse</translation>
    </message>
    <message id="stats_analysis_explanation">
        <source>Analysis of drawn number distribution</source>
        <translation>Analyse der Verteilung der gezogenen Zahlen</translation>
    </message>
    <message id="stats_sum_desc">
        <source>Sum: The sum of 5 numbers typically ranges between 110-170</source>
        <translation>Summe: Die Summe der 5 Zahlen liegt meist zwischen 110 und 170</translation>
    </message>
    <message id="stats_odd_even_desc">
        <source>Odd/Even: Distribution between odd and even numbers</source>
        <translation>Gerade/Ungerade: Verteilung zwischen geraden und ungeraden Zahlen</translation>
    </message>
    <message id="stats_bell_curve_desc">
        <source>Curve: How numbers are distributed across value ranges</source>
        <translation>Kurve: Wie sich die Zahlen auf Wertebereiche verteilen</translation>
    </message>
    <message id="block_window_title">
        <source>Block Window</source>
        <translation>Sperrzeitraum</translation>
    </message>
    <message id="block_window_msg">
        <source>Cannot generate keys between 7PM and 11:59PM on draw days.</source>
        <translation>An Ziehungstagen (Dienstag und Freitag) können zwischen 19:00 und 23:59 Uhr keine Schlüssel generiert werden.</translation>
    </message>
    <message id="wt_skip">
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message id="wt_next">
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message id="wt_start">
        <source>Start</source>
        <translation>Los geht's</translation>
    </message>
    <message id="wt_welcome_title">
        <source>Welcome to Quintara!</source>
        <translation>Willkommen bei Quintara!</translation>
    </message>
    <message id="wt_welcome_msg">
        <source>Want a quick tour of the app?</source>
        <translation>Möchtest du eine kurze Tour durch die App machen?</translation>
    </message>
    <message id="wt_yes_show">
        <source>Yes, show me!</source>
        <translation>Ja, zeig es mir!</translation>
    </message>
    <message id="wt_no_skip">
        <source>No, thanks</source>
        <translation>Nein, danke</translation>
    </message>
    <message id="wt_step1_title">
        <source>Smart Generation</source>
        <translation>Intelligente Generierung</translation>
    </message>
    <message id="wt_step1_desc">
        <source>Quintara uses advanced AI to analyze thousands of draws.</source>
        <translation>Quintara nutzt fortschrittliche KI, um Tausende von Ziehungen zu analysieren.</translation>
    </message>
    <message id="wt_step2_title">
        <source>Cloud AI Engine</source>
        <translation>KI-Server</translation>
    </message>
    <message id="wt_step2_desc">
        <source>Our Cloud AI processes complex patterns in real time.</source>
        <translation>Unser KI-Server verarbeitet komplexe Muster in Echtzeit.</translation>
    </message>
    <message id="wt_step3_title">
        <source>Complete History</source>
        <translation>Vollständiger Verlauf</translation>
    </message>
    <message id="wt_step3_desc">
        <source>All your keys are saved.</source>
        <translation>Alle deine Schlüssel werden gespeichert.</translation>
    </message>
    <message id="wt_step4_title">
        <source>Detailed Statistics</source>
        <translation>Detaillierte Statistiken</translation>
    </message>
    <message id="wt_step4_desc">
        <source>Analyze frequencies, common pairs, number temperature.</source>
        <translation>Analysiere Häufigkeiten, häufige Paare und die Temperatur der Zahlen.</translation>
    </message>
    <message id="pro_first_name">
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message id="pro_last_name">
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message id="pro_phone_number">
        <source>Mobile number</source>
        <translation>Handynummer</translation>
    </message>
    <message id="pro_my_data">
        <source>My Details</source>
        <translation>Meine Daten</translation>
    </message>
    <message id="pro_edit">
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message id="pro_data_saved">
        <source>Details saved successfully</source>
        <translation>Daten erfolgreich gespeichert</translation>
    </message>
    <message id="set_title">
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="set_general">
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message id="set_language">
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message id="set_notifications">
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message id="set_dark_mode">
        <source>Dark Mode</source>
        <translation>Dunkelmodus</translation>
    </message>
    <message id="set_about">
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message id="set_version">
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message id="set_changelog">
        <source>Version History</source>
        <translation>Versionsverlauf</translation>
    </message>
    <message id="set_support">
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message id="set_support_section">
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message id="set_news_section">
        <source>What's New</source>
        <translation>Neuigkeiten</translation>
    </message>
    <message id="set_links_section">
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message id="set_security_section">
        <source>Security</source>
        <translation>Sicherheit</translation>
    </message>
    <message id="set_biometric_login">
        <source>Fingerprint Login</source>
        <translation>Anmeldung per Fingerabdruck</translation>
    </message>
    <message id="notifications_enabled">
        <source>Notifications enabled</source>
        <translation>Benachrichtigungen aktiviert</translation>
    </message>
    <message id="notifications_disabled">
        <source>Notifications disabled</source>
        <translation>Benachrichtigungen deaktiviert</translation>
    </message>
    <message id="notifications_permission_denied">
        <source>Notification permission denied. Enable it in your system settings.</source>
        <translation>Benachrichtigungsberechtigung verweigert. Aktiviere sie in den Systemeinstellungen.</translation>
    </message>
    <message id="changelog_title">
        <source>Changelog</source>
        <translation>Neuigkeiten</translation>
    </message>
    <message id="changelog_subtitle">
        <source>View version history</source>
        <translation>Versionsverlauf anzeigen</translation>
    </message>
    <message id="changelog_latest">
        <source>CURRENT</source>
        <translation>AKTUELL</translation>
    </message>
    <message id="cl_240_1">
        <source>New &quot;Latest Draw&quot; card in Dashboard with numbers and stars</source>
        <translation>Neue Karte &quot;Letzte Ziehung&quot; im Dashboard mit Zahlen und Sternen</translation>
    </message>
    <message id="cl_240_2">
        <source>Machine ID and Ball Set ID shown for each draw</source>
        <translation>Maschinen-ID und Kugelsatz-ID für jede Ziehung</translation>
    </message>
    <message id="cl_240_3">
        <source>Wider sidebar for long text</source>
        <translation>Breitere Seitenleiste für lange Texte</translation>
    </message>
    <message id="cl_230_1">
        <source>My Keys - save favorite keys ⭐</source>
        <translation>Meine Schlüssel - Lieblingsschlüssel speichern ⭐</translation>
    </message>
    <message id="cl_230_2">
        <source>Favorite keys compared with the last draw</source>
        <translation>Lieblingsschlüssel mit der letzten Ziehung verglichen</translation>
    </message>
    <message id="cl_230_3">
        <source>Name, rename and delete favorite keys</source>
        <translation>Lieblingsschlüssel benennen, umbenennen und löschen</translation>
    </message>
    <message id="cl_230_4">
        <source>Save generated key button directly</source>
        <translation>Schaltfläche zum direkten Speichern generierter Schlüssel</translation>
    </message>
    <message id="cl_224_1">
        <source>Biometric prompt after login/register</source>
        <translation>Biometrie-Angebot nach Anmeldung/Registrierung</translation>
    </message>
    <message id="cl_224_2">
        <source>Credentials stored securely for biometric login</source>
        <translation>Zugangsdaten für die biometrische Anmeldung sicher gespeichert</translation>
    </message>
    <message id="cl_224_3">
        <source>Onboarding flow fixes</source>
        <translation>Korrekturen im Onboarding-Ablauf</translation>
    </message>
    <message id="cl_223_1">
        <source>Biometric toggle in Settings (Security)</source>
        <translation>Biometrie-Schalter in den Einstellungen (Sicherheit)</translation>
    </message>
    <message id="cl_223_2">
        <source>Sign-in with a 6-digit code sent by email</source>
        <translation>Anmeldung mit 6-stelligem Code per E-Mail</translation>
    </message>
    <message id="cl_223_3">
        <source>Guided tutorial available in Settings</source>
        <translation>Geführtes Tutorial in den Einstellungen verfügbar</translation>
    </message>
    <message id="cl_223_4">
        <source>Onboarding flow improvements</source>
        <translation>Verbesserungen im Onboarding-Ablauf</translation>
    </message>
    <message id="cl_222_1">
        <source>Google Sign-In (Android and iOS)</source>
        <translation>Anmeldung mit Google (Android und iOS)</translation>
    </message>
    <message id="cl_222_2">
        <source>Registration with first name, last name and phone</source>
        <translation>Registrierung mit Vorname, Nachname und Handynummer</translation>
    </message>
    <message id="cl_222_3">
        <source>Clearer error messages at sign-in</source>
        <translation>Klarere Fehlermeldungen bei der Anmeldung</translation>
    </message>
    <message id="cl_222_4">
        <source>Login screen improvements</source>
        <translation>Verbesserungen am Anmeldebildschirm</translation>
    </message>
    <message id="cl_221_1">
        <source>Draw date translated to all languages</source>
        <translation>Ziehungsdatum in alle Sprachen übersetzt</translation>
    </message>
    <message id="cl_221_2">
        <source>Revised French, German, Italian and Spanish translations</source>
        <translation>Überarbeitete französische, deutsche, italienische und spanische Übersetzungen</translation>
    </message>
    <message id="cl_221_3">
        <source>Fixed next draw calculation</source>
        <translation>Berechnung der nächsten Ziehung korrigiert</translation>
    </message>
    <message id="cl_221_4">
        <source>Fixed duplicate walkthrough</source>
        <translation>Doppelt angezeigtes Tutorial behoben</translation>
    </message>
    <message id="cl_220_1">
        <source>Transparency Dashboard with scientific metrics</source>
        <translation>Transparenz-Dashboard mit wissenschaftlichen Kennzahlen</translation>
    </message>
    <message id="cl_220_2">
        <source>Randomness tests (Chi-squared, Runs test, Autocorrelation)</source>
        <translation>Zufallstests (Chi-Quadrat, Runs-Test, Autokorrelation)</translation>
    </message>
    <message id="cl_220_3">
        <source>Scientific comparison of the engines against a random baseline</source>
        <translation>Wissenschaftlicher Vergleich der Engines mit einer Zufallsreferenz</translation>
    </message>
    <message id="cl_220_4">
        <source>New &quot;The Truth&quot; section about probabilities</source>
        <translation>Neuer Bereich &quot;Die Wahrheit&quot; über Wahrscheinlichkeiten</translation>
    </message>
    <message id="cl_220_5">
        <source>AI Lab with the metrics of each engine</source>
        <translation>KI Labor mit den Kennzahlen jeder Engine</translation>
    </message>
    <message id="cl_220_6">
        <source>Battle Mode: engine predictions vs real result</source>
        <translation>Kampfmodus: Vorhersagen der Engines vs. echtes Ergebnis</translation>
    </message>
    <message id="cl_220_7">
        <source>Replaced &quot;Cloud&quot; with &quot;AI Server&quot;</source>
        <translation>&quot;Cloud&quot; durch &quot;KI-Server&quot; ersetzt</translation>
    </message>
    <message id="cl_210_1">
        <source>AI Server with multiple algorithms</source>
        <translation>KI-Server mit mehreren Algorithmen</translation>
    </message>
    <message id="cl_210_4">
        <source>Advanced statistics with Temperature</source>
        <translation>Erweiterte Statistiken mit Temperatur</translation>
    </message>
    <message id="cl_210_5">
        <source>Redesigned dashboard with real accuracy</source>
        <translation>Überarbeitetes Dashboard mit echter Genauigkeit</translation>
    </message>
    <message id="cl_150_1">
        <source>Frequency and Pairs statistics</source>
        <translation>Statistiken zu Häufigkeiten und Paaren</translation>
    </message>
    <message id="cl_150_2">
        <source>Number sum and odd/even distribution</source>
        <translation>Zahlensumme und Verteilung gerade/ungerade</translation>
    </message>
    <message id="cl_150_3">
        <source>Period filters (30 days, 6 months, 1 year)</source>
        <translation>Zeitraumfilter (30 Tage, 6 Monate, 1 Jahr)</translation>
    </message>
    <message id="cl_120_1">
        <source>Multi-language support (6 languages)</source>
        <translation>Mehrsprachigkeit (6 Sprachen)</translation>
    </message>
    <message id="cl_120_2">
        <source>Multiple bets with up to 11 numbers and 12 stars</source>
        <translation>Systemtipps mit bis zu 11 Zahlen und 12 Sternen</translation>
    </message>
    <message id="cl_120_3">
        <source>Local key history</source>
        <translation>Lokaler Schlüsselverlauf</translation>
    </message>
    <message id="cl_100_1">
        <source>Initial release</source>
        <translation>Erste Veröffentlichung</translation>
    </message>
    <message id="cl_100_2">
        <source>EuroMillions key generation (5 numbers + 2 stars)</source>
        <translation>Generierung von EuroMillionen-Schlüsseln (5 Zahlen + 2 Sterne)</translation>
    </message>
    <message id="cl_100_3">
        <source>Draw countdown</source>
        <translation>Countdown bis zur Ziehung</translation>
    </message>
    <message id="cl_259_1">
        <source>IMPROVED: History shows target draw date for each key</source>
        <translation>VERBESSERT: Verlauf zeigt das Datum der Ziel-Ziehung für jeden Schlüssel</translation>
    </message>
    <message id="cl_257_1">
        <source>NEW: Automatic sync of all keys</source>
        <translation>NEU: Automatische Synchronisierung aller Schlüssel</translation>
    </message>
    <message id="cl_257_2">
        <source>IMPROVED: Better performance and stability</source>
        <translation>VERBESSERT: Bessere Leistung und Stabilität</translation>
    </message>
    <message id="cl_256_1">
        <source>FIXED: Push notifications now register correctly</source>
        <translation>BEHOBEN: Push-Benachrichtigungen werden jetzt korrekt registriert</translation>
    </message>
    <message id="cl_255_1">
        <source>NEW: M1lhão detects future draws and shows the date</source>
        <translation>NEU: Millionärs-Code erkennt zukünftige Ziehungen und zeigt das Datum</translation>
    </message>
    <message id="cl_255_2">
        <source>IMPROVED: Notification toggle works with real permissions</source>
        <translation>VERBESSERT: Benachrichtigungsschalter berücksichtigt die echten Berechtigungen</translation>
    </message>
    <message id="cl_254_1">
        <source>NEW: M1lhão automatically detects your country via IP</source>
        <translation>NEU: Millionärs-Code erkennt dein Land automatisch über die IP</translation>
    </message>
    <message id="cl_254_2">
        <source>NEW: M1lhão results for Spain, the UK and France</source>
        <translation>NEU: Ergebnisse für Spanien, Großbritannien und Frankreich</translation>
    </message>
    <message id="cl_254_3">
        <source>IMPROVED: M1lhão scrapers for ES, UK, FR</source>
        <translation>VERBESSERT: Ergebnisabruf für ES, UK, FR</translation>
    </message>
    <message id="cl_252_1">
        <source>NEW: Fingerprint login support (biometrics)</source>
        <translation>NEU: Anmeldung per Fingerabdruck (Biometrie)</translation>
    </message>
    <message id="cl_252_2">
        <source>IMPROVED: Session kept when the app restarts</source>
        <translation>VERBESSERT: Sitzung bleibt nach dem Neustart der App erhalten</translation>
    </message>
    <message id="cl_252_3">
        <source>FIXED: Key history bug</source>
        <translation>BEHOBEN: Fehler im Schlüsselverlauf</translation>
    </message>
    <message id="cl_251_1">
        <source>NEW: Redesigned dashboard with statistics</source>
        <translation>NEU: Überarbeitetes Dashboard mit Statistiken</translation>
    </message>
    <message id="cl_251_2">
        <source>IMPROVED: History filter by source (AI Server / Local AI)</source>
        <translation>VERBESSERT: Verlaufsfilter nach Quelle (KI-Server / Lokale KI)</translation>
    </message>
    <message id="cl_251_3">
        <source>FIXED: Missing translations</source>
        <translation>BEHOBEN: Fehlende Übersetzungen</translation>
    </message>
    <message id="cl_250_1">
        <source>NEW: Push notifications for draws</source>
        <translation>NEU: Push-Benachrichtigungen für Ziehungen</translation>
    </message>
    <message id="cl_250_2">
        <source>IMPROVED: Complete statistics screen</source>
        <translation>VERBESSERT: Vollständiger Statistikbildschirm</translation>
    </message>
    <message id="cl_242_1">
        <source>NEW: M1lhão OCR verification with camera</source>
        <translation>NEU: Millionärs-Code-Prüfung per OCR mit der Kamera</translation>
    </message>
    <message id="cl_242_2">
        <source>IMPROVED: Reading several codes on the same ticket</source>
        <translation>VERBESSERT: Erkennung mehrerer Codes auf demselben Spielschein</translation>
    </message>
    <message id="cl_242_3">
        <source>FIXED: Tablet layout</source>
        <translation>BEHOBEN: Layout auf Tablets</translation>
    </message>
    <message id="support_contact_title">
        <source>Contact Support</source>
        <translation>Support kontaktieren</translation>
    </message>
    <message id="support_contact_subtitle">
        <source>Send an email to the team</source>
        <translation>E-Mail an das Team senden</translation>
    </message>
    <message id="support_topic">
        <source>Topic</source>
        <translation>Thema</translation>
    </message>
    <message id="support_topic_general">
        <source>General Question</source>
        <translation>Allgemeine Frage</translation>
    </message>
    <message id="support_topic_technical">
        <source>Technical Problem</source>
        <translation>Technisches Problem</translation>
    </message>
    <message id="support_topic_suggestion">
        <source>Improvement Suggestion</source>
        <translation>Verbesserungsvorschlag</translation>
    </message>
    <message id="support_subject">
        <source>Subject</source>
        <translation>Betreff</translation>
    </message>
    <message id="support_subject_hint">
        <source>Brief description</source>
        <translation>Kurze Beschreibung</translation>
    </message>
    <message id="support_message">
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message id="support_message_hint">
        <source>Describe your request...</source>
        <translation>Beschreibe dein Anliegen im Detail...</translation>
    </message>
    <message id="support_send">
        <source>Send Email</source>
        <translation>E-Mail senden</translation>
    </message>
    <message id="support_chat_title">
        <source>Support Chat</source>
        <translation>Support-Chat</translation>
    </message>
    <message id="support_coming_soon">
        <source>Coming Soon</source>
        <translation>Demnächst</translation>
    </message>
    <message id="bug_report_title">
        <source>Report Bug</source>
        <translation>Fehler melden</translation>
    </message>
    <message id="bug_report_subtitle">
        <source>Help us improve</source>
        <translation>Hilf uns, besser zu werden</translation>
    </message>
    <message id="bug_report_desc">
        <source>Describe the problem you found</source>
        <translation>Beschreibe das Problem, auf das du gestoßen bist</translation>
    </message>
    <message id="bug_category">
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message id="bug_category_crash">
        <source>App Crash</source>
        <translation>App-Absturz</translation>
    </message>
    <message id="bug_category_generation">
        <source>Key Generation</source>
        <translation>Schlüsselgenerierung</translation>
    </message>
    <message id="bug_category_sync">
        <source>Sync / Data</source>
        <translation>Synchronisierung / Daten</translation>
    </message>
    <message id="bug_category_ui">
        <source>Interface / Visual</source>
        <translation>Oberfläche / Darstellung</translation>
    </message>
    <message id="bug_category_other">
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message id="bug_description">
        <source>Bug Description</source>
        <translation>Fehlerbeschreibung</translation>
    </message>
    <message id="bug_description_hint">
        <source>What happened?</source>
        <translation>Was ist passiert? Welche Schritte hast du ausgeführt?</translation>
    </message>
    <message id="bug_send">
        <source>Send Report</source>
        <translation>Bericht senden</translation>
    </message>
    <message id="faq_title">
        <source>FAQ</source>
        <translation>Häufige Fragen</translation>
    </message>
    <message id="faq_subtitle">
        <source>Answers to common questions</source>
        <translation>Antworten auf häufige Fragen</translation>
    </message>
    <message id="faq_q1">
        <source>How does the AI accuracy work?</source>
        <translation>Wie funktioniert die Genauigkeit der KI?</translation>
    </message>
    <message id="faq_a1">
        <source>The AI analyzes thousands of historical draws to identify statistical patterns.</source>
        <translation>Die KI analysiert Tausende historischer Ziehungen, um statistische Muster zu erkennen.</translation>
    </message>
    <message id="faq_q3">
        <source>What is the block window?</source>
        <translation>Was ist der Sperrzeitraum?</translation>
    </message>
    <message id="faq_a3">
        <source>Key generation is blocked on draw days between 7PM-11:59PM.</source>
        <translation>An Ziehungstagen ist die Schlüsselgenerierung zwischen 19:00 und 23:59 Uhr gesperrt.</translation>
    </message>
    <message id="faq_q4">
        <source>How do I view my key history?</source>
        <translation>Wie sehe ich den Schlüsselverlauf?</translation>
    </message>
    <message id="faq_a4">
        <source>In the side menu, click History.</source>
        <translation>Klicke im Seitenmenü auf Generierte Schlüssel. Du kannst nach Zeitraum filtern und als CSV exportieren.</translation>
    </message>
    <message id="walkthrough_title">
        <source>Guided Tutorial</source>
        <translation>Geführtes Tutorial</translation>
    </message>
    <message id="walkthrough_subtitle">
        <source>Learn how to use the app</source>
        <translation>Lerne, die App zu nutzen</translation>
    </message>
    <message id="walkthrough_coming">
        <source>Guided tutorial coming soon</source>
        <translation>Geführtes Tutorial folgt in Kürze</translation>
    </message>
    <message id="auth_login">
        <source>Sign In</source>
        <translation>Anmelden</translation>
    </message>
    <message id="auth_register">
        <source>Register</source>
        <translation>Registrieren</translation>
    </message>
    <message id="auth_email">
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message id="auth_password">
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message id="auth_confirm_password">
        <source>Confirm Password</source>
        <translation>Passwort bestätigen</translation>
    </message>
    <message id="auth_first_name">
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message id="auth_last_name">
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message id="auth_phone">
        <source>Mobile</source>
        <translation>Handy</translation>
    </message>
    <message id="auth_fill_all_fields">
        <source>Please fill all required fields</source>
        <translation>Bitte fülle alle Pflichtfelder aus</translation>
    </message>
    <message id="auth_passwords_dont_match">
        <source>Passwords do not match</source>
        <translation>Die Passwörter stimmen nicht überein</translation>
    </message>
    <message id="auth_password_too_short">
        <source>Password must be at least 6 characters</source>
        <translation>Das Passwort muss mindestens 6 Zeichen lang sein</translation>
    </message>
    <message id="auth_logout">
        <source>Sign Out</source>
        <translation>Abmelden</translation>
    </message>
    <message id="auth_logout_confirm">
        <source>Are you sure you want to sign out?</source>
        <translation>Möchtest du dich wirklich abmelden?</translation>
    </message>
    <message id="auth_welcome_back">
        <source>Welcome back!</source>
        <translation>Willkommen zurück!</translation>
    </message>
    <message id="auth_account">
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message id="auth_logout_subtitle">
        <source>End the session and return to sign-in</source>
        <translation>Sitzung beenden und zur Anmeldung zurückkehren</translation>
    </message>
    <message id="auth_or">
        <source>or</source>
        <translation>oder</translation>
    </message>
    <message id="auth_magic_link">
        <source>Sign in with email link</source>
        <translation>Mit E-Mail-Link anmelden</translation>
    </message>
    <message id="auth_enter_email_first">
        <source>First enter your email</source>
        <translation>Gib zuerst deine E-Mail-Adresse ein</translation>
    </message>
    <message id="auth_check_email">
        <source>Check your email</source>
        <translation>Prüfe deine E-Mails</translation>
    </message>
    <message id="auth_magic_link_sent">
        <source>We sent a sign-in code to your email</source>
        <translation>Wir haben dir einen Anmeldecode per E-Mail geschickt</translation>
    </message>
    <message id="ai_lab_tap_hint">
        <source>Tap an engine to see details</source>
        <translation>Tippe auf eine Engine, um Details zu sehen</translation>
    </message>
    <message id="ai_lab_engines">
        <source>AI Engines</source>
        <translation>KI-Engines</translation>
    </message>
    <message id="ai_lab_draws_analyzed">
        <source>draws analyzed</source>
        <translation>analysierte Ziehungen</translation>
    </message>
    <message id="ai_lab_type_mlp">
        <source>Neural Network that learns basic frequency patterns and combinations</source>
        <translation>Neuronales Netz, das grundlegende Häufigkeitsmuster und Kombinationen lernt</translation>
    </message>
    <message id="ai_lab_type_lstm">
        <source>Advanced Neural Network that memorizes sequences and detects temporal patterns</source>
        <translation>Fortgeschrittenes neuronales Netz, das Sequenzen speichert und zeitliche Muster erkennt</translation>
    </message>
    <message id="ai_lab_type_ensemble">
        <source>System that combines multiple AI models for more accurate predictions</source>
        <translation>System, das mehrere KI-Modelle für genauere Vorhersagen kombiniert</translation>
    </message>
    <message id="ai_lab_type">
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message id="ai_lab_framework">
        <source>Framework</source>
        <translation>Technologie</translation>
    </message>
    <message id="ai_lab_features">
        <source>Features</source>
        <translation>Merkmale</translation>
    </message>
    <message id="ai_lab_engine_auto">
        <source>Automatically selects the best engine</source>
        <translation>Wählt automatisch die beste Engine</translation>
    </message>
    <message id="ai_lab_engine_lstm">
        <source>Sequence neural network focused on exclusive combinations</source>
        <translation>Sequenzielles neuronales Netz mit Fokus auf exklusive Kombinationen</translation>
    </message>
    <message id="ai_lab_engine_mlp">
        <source>Neural network based on the historical frequency of the numbers</source>
        <translation>Neuronales Netz auf Basis der historischen Häufigkeit der Zahlen</translation>
    </message>
    <message id="ai_lab_engine_ensemble">
        <source>Combines several models to detect cycles in the draws</source>
        <translation>Kombiniert mehrere Modelle, um Zyklen in den Ziehungen zu erkennen</translation>
    </message>
    <message id="ai_lab_engine_local">
        <source>Random generator on your device, no server connection</source>
        <translation>Zufallsgenerator auf deinem Gerät, ohne Serververbindung</translation>
    </message>
    <message id="ai_lab_metric_hit_rate">
        <source>Hit Rate</source>
        <translation>Trefferquote</translation>
    </message>
    <message id="ai_lab_metric_hit_rate_desc">
        <source>Percentage of correctly predicted numbers compared to actual draw results</source>
        <translation>Anteil der richtig vorhergesagten Zahlen im Vergleich zu den tatsächlichen Ziehungsergebnissen</translation>
    </message>
    <message id="ai_lab_metric_vs_random">
        <source>AI vs Random</source>
        <translation>KI vs Zufall</translation>
    </message>
    <message id="ai_lab_metric_vs_random_desc">
        <source>How many more hits the AI gets compared to picking numbers randomly (like a machine does)</source>
        <translation>Wie viele Treffer die KI mehr erzielt als eine zufällige Zahlenwahl (wie sie die Maschine trifft)</translation>
    </message>
    <message id="ai_lab_metric_consistency">
        <source>Consistency</source>
        <translation>Konsistenz</translation>
    </message>
    <message id="ai_lab_metric_consistency_desc">
        <source>Engine stability over time. Higher values mean more predictable outputs and less variation</source>
        <translation>Stabilität der Engine im Zeitverlauf. Höhere Werte bedeuten vorhersehbarere Ergebnisse und weniger Schwankungen</translation>
    </message>
    <message id="ai_lab_real_data_title">
        <source>REAL DATA</source>
        <translation>ECHTE DATEN</translation>
    </message>
    <message id="ai_lab_real_data_desc">
        <source>The metrics shown are based on REAL data from {count} historical predictions verified against the official EuroMillions results since 2004.</source>
        <translation>Die angezeigten Kennzahlen beruhen auf ECHTEN Daten aus {count} historischen Vorhersagen, die seit 2004 mit den offiziellen EuroMillionen-Ergebnissen abgeglichen wurden.</translation>
    </message>
    <message id="ai_lab_real_data_disclaimer">
        <source>These values reflect the actual performance of the AI engines, without any adjustment or embellishment.</source>
        <translation>Diese Werte spiegeln die tatsächliche Leistung der KI-Engines wider, ohne jede Anpassung oder Beschönigung.</translation>
    </message>
    <message id="transparency_title">
        <source>Transparency</source>
        <translation>Transparenz</translation>
    </message>
    <message id="transparency_subtitle">
        <source>Honest scientific metrics about our AI</source>
        <translation>Ehrliche wissenschaftliche Kennzahlen zu unserer KI</translation>
    </message>
    <message id="transparency_disclaimer">
        <source>AI helps choose more exclusive combinations to maximize your potential winnings. Each draw is a new opportunity!</source>
        <translation>Die KI hilft dir, exklusivere Kombinationen zu wählen, um deine möglichen Gewinne zu maximieren. Jede Ziehung ist eine neue Chance!</translation>
    </message>
    <message id="lottery_is_fair">
        <source>The Lottery is Fair</source>
        <translation>Die Lotterie ist fair</translation>
    </message>
    <message id="lottery_needs_review">
        <source>Needs Review</source>
        <translation>Prüfung erforderlich</translation>
    </message>
    <message id="generated_keys">
        <source>Generated Keys</source>
        <translation>Generierte Schlüssel</translation>
    </message>
    <message id="numbers">
        <source>Numbers</source>
        <translation>Zahlen</translation>
    </message>
    <message id="stars">
        <source>Stars</source>
        <translation>Sterne</translation>
    </message>
    <message id="combinations">
        <source>Combinations</source>
        <translation>Kombinationen</translation>
    </message>
    <message id="key_count">
        <source>Keys</source>
        <translation>Schlüssel</translation>
    </message>
    <message id="key">
        <source>key</source>
        <translation>Schlüssel</translation>
    </message>
    <message id="total">
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message id="keys">
        <source>keys</source>
        <translation>Schlüssel</translation>
    </message>
    <message id="draw_results">
        <source>Draw Results</source>
        <translation>Ziehungsergebnisse</translation>
    </message>
    <message id="draw_number">
        <source>Draw Number</source>
        <translation>Ziehungsnummer</translation>
    </message>
    <message id="no_draws">
        <source>No draws available</source>
        <translation>Keine Ziehungen verfügbar</translation>
    </message>
    <message id="no_comparison_data">
        <source>Comparison data not available</source>
        <translation>Vergleichsdaten nicht verfügbar</translation>
    </message>
    <message id="coming_soon">
        <source>COMING SOON</source>
        <translation>DEMNÄCHST</translation>
    </message>
    <message id="contact_us">
        <source>Contact Us</source>
        <translation>Kontaktiere uns</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="link_website">
        <source>Official Website</source>
        <translation>Offizielle Website</translation>
    </message>
    <message id="status_engine">
        <source>Engine</source>
        <translation>Engine</translation>
    </message>
    <message id="loading">
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
    <message id="error">
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message id="success">
        <source>Success</source>
        <translation>Erfolg</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="confirm">
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message id="first_name">
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message id="last_name">
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message id="email">
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message id="phone">
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message id="randomness_test">
        <source>Randomness Test</source>
        <translation>Zufallstest</translation>
    </message>
    <message id="scientific_comparison">
        <source>Scientific Comparison</source>
        <translation>Wissenschaftlicher Vergleich</translation>
    </message>
    <message id="comparison_data_building">
        <source>Data is being collected. Come back later.</source>
        <translation>Die Daten werden gerade gesammelt. Schau später wieder vorbei.</translation>
    </message>
    <message id="statistical_tests">
        <source>Statistical Tests</source>
        <translation>Statistische Tests</translation>
    </message>
    <message id="draws_analyzed">
        <source>draws analyzed</source>
        <translation>analysierte Ziehungen</translation>
    </message>
</context>
</TS>
