<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Quintara</name>
    <message id="app_title">
        <source>Quintara Pro</source>
        <translation>Quintara Pro</translation>
    </message>
    <message id="app_subtitle">
        <source>AI-Powered Euromillions Key Generator</source>
        <translation>Generateur de Cles Euromillions par IA</translation>
    </message>
    <message id="nav_home">
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message id="nav_generate">
        <source>Generate Keys w/ AI</source>
        <translation>Générer Clés avec IA</translation>
    </message>
    <message id="nav_results">
        <source>Generated Keys</source>
        <translation>Clés Générées</translation>
    </message>
    <message id="nav_analysis">
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message id="nav_my_keys">
        <source>Personal Keys</source>
        <translation>Clés Personnelles</translation>
    </message>
    <message id="nav_ai_lab">
        <source>AI Lab</source>
        <translation>Labo IA</translation>
    </message>
    <message id="nav_account">
        <source>My Account</source>
        <translation>Mon Compte</translation>
    </message>
    <message id="nav_settings">
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message id="nav_m1lhao">
        <source>Millionaire Maker</source>
        <translation>My Million</translation>
    </message>
    <message id="nav_history">
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message id="nav_stats">
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message id="nav_transparency">
        <source>Transparency</source>
        <translation>Transparence</translation>
    </message>
    <message id="my_keys_title">
        <source>Personal Keys</source>
        <translation>Clés Personnelles</translation>
    </message>
    <message id="my_keys_empty_title">
        <source>No favorite keys</source>
        <translation>Aucune clé favorite</translation>
    </message>
    <message id="my_keys_empty_subtitle">
        <source>Add your lucky keys to save them and track results.</source>
        <translation>Ajoutez vos clés porte-bonheur pour les enregistrer et suivre les résultats.</translation>
    </message>
    <message id="my_keys_add">
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message id="my_keys_add_title">
        <source>New Favorite Key</source>
        <translation>Nouvelle Clé Favorite</translation>
    </message>
    <message id="my_keys_name_label">
        <source>Name (optional)</source>
        <translation>Nom (facultatif)</translation>
    </message>
    <message id="my_keys_name_hint">
        <source>E.g.: Birthday</source>
        <translation>Ex. : Anniversaire</translation>
    </message>
    <message id="my_keys_select_numbers">
        <source>Numbers</source>
        <translation>Numéros</translation>
    </message>
    <message id="my_keys_select_stars">
        <source>Stars</source>
        <translation>Étoiles</translation>
    </message>
    <message id="my_keys_delete_title">
        <source>Delete key?</source>
        <translation>Supprimer la clé ?</translation>
    </message>
    <message id="my_keys_edit_name">
        <source>Edit name</source>
        <translation>Modifier le nom</translation>
    </message>
    <message id="my_keys_added">
        <source>Key added!</source>
        <translation>Clé ajoutée !</translation>
    </message>
    <message id="my_keys_deleted">
        <source>Key deleted</source>
        <translation>Clé supprimée</translation>
    </message>
    <message id="my_keys_save">
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="my_keys_saved">
        <source>Key saved to favorites! ⭐</source>
        <translation>Clé ajoutée aux favoris ! ⭐</translation>
    </message>
    <message id="my_keys_already_saved">
        <source>This key is already saved!</source>
        <translation>Cette clé est déjà enregistrée !</translation>
    </message>
    <message id="m1lhao_title">
        <source>Millionaire Maker</source>
        <translation>My Million</translation>
    </message>
    <message id="m1lhao_latest">
        <source>Latest Result</source>
        <translation>Dernier Résultat</translation>
    </message>
    <message id="m1lhao_draw">
        <source>Draw</source>
        <translation>Tirage</translation>
    </message>
    <message id="m1lhao_search_title">
        <source>Check Code</source>
        <translation>Vérifier un Code</translation>
    </message>
    <message id="m1lhao_search_hint">
        <source>E.g.: ABC 12345</source>
        <translation>Ex. : ABC 12345</translation>
    </message>
    <message id="m1lhao_history">
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message id="m1lhao_no_results">
        <source>No results available</source>
        <translation>Aucun résultat disponible</translation>
    </message>
    <message id="m1lhao_results">
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message id="m1lhao_codes_detected">
        <source>Codes detected</source>
        <translation>Codes détectés</translation>
    </message>
    <message id="m1lhao_codes_found_select">
        <source>Several codes were found. Select the ones you want to check:</source>
        <translation>Plusieurs codes ont été trouvés. Sélectionnez ceux à vérifier :</translation>
    </message>
    <message id="m1lhao_verify_all">
        <source>Check all</source>
        <translation>Tout vérifier</translation>
    </message>
    <message id="m1lhao_ocr_mobile_only">
        <source>OCR only available on mobile devices</source>
        <translation>OCR disponible uniquement sur les appareils mobiles</translation>
    </message>
    <message id="m1lhao_scan_ticket">
        <source>Scan Ticket</source>
        <translation>Scanner le Ticket</translation>
    </message>
    <message id="m1lhao_scan_instructions">
        <source>Point the camera at your ticket to read the code automatically.</source>
        <translation>Pointez l'appareil photo vers votre ticket pour lire le code automatiquement.</translation>
    </message>
    <message id="m1lhao_scan_tip_full">
        <source>Fit the whole ticket in the frame</source>
        <translation>Cadrez le ticket en entier</translation>
    </message>
    <message id="m1lhao_scan_tip_light">
        <source>Use good lighting</source>
        <translation>Utilisez un bon éclairage</translation>
    </message>
    <message id="m1lhao_scan_tip_readable">
        <source>Make sure the code is readable</source>
        <translation>Assurez-vous que le code est lisible</translation>
    </message>
    <message id="m1lhao_open_camera">
        <source>Open Camera</source>
        <translation>Ouvrir l'Appareil Photo</translation>
    </message>
    <message id="m1lhao_no_code_found">
        <source>No code found. Try again with better lighting.</source>
        <translation>Aucun code trouvé. Réessayez avec un meilleur éclairage.</translation>
    </message>
    <message id="m1lhao_future_draw">
        <source>Future draw</source>
        <translation>Tirage à venir</translation>
    </message>
    <message id="m1lhao_draw_date">
        <source>Draw date</source>
        <translation>Date du tirage</translation>
    </message>
    <message id="m1lhao_check_later">
        <source>This draw has not taken place yet. Check again after the draw.</source>
        <translation>Ce tirage n'a pas encore eu lieu. Revenez vérifier après le tirage.</translation>
    </message>
    <message id="m1lhao_pending_draw">
        <source>Pending draw</source>
        <translation>Tirage en attente</translation>
    </message>
    <message id="m1lhao_scan_full_ticket">
        <source>Scan the whole ticket to detect all codes</source>
        <translation>Scannez le ticket en entier pour détecter tous les codes</translation>
    </message>
    <message id="history_waiting_draw">
        <source>Waiting for draw</source>
        <translation>En attente du tirage</translation>
    </message>
    <message id="history_no_matches">
        <source>No numbers or stars matched</source>
        <translation>Aucun numéro ni étoile trouvé</translation>
    </message>
    <message id="history_number_singular">
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
    <message id="history_numbers_plural">
        <source>Numbers</source>
        <translation>Numéros</translation>
    </message>
    <message id="history_star_singular">
        <source>Star</source>
        <translation>Étoile</translation>
    </message>
    <message id="history_stars_plural">
        <source>Stars</source>
        <translation>Étoiles</translation>
    </message>
    <message id="history_correct">
        <source>correct</source>
        <translation>corrects</translation>
    </message>
    <message id="history_draw_number">
        <source>Draw No.</source>
        <translation>N° Tirage</translation>
    </message>
    <message id="history_machine_id">
        <source>Machine ID</source>
        <translation>ID Machine</translation>
    </message>
    <message id="history_ball_set">
        <source>Ball Set</source>
        <translation>Jeu de Boules</translation>
    </message>
    <message id="xai_tap_hint">
        <source>Tap a number to see why the AI chose it</source>
        <translation>Touchez un numéro pour voir pourquoi l'IA l'a choisi</translation>
    </message>
    <message id="xai_why_chosen">
        <source>Why this was chosen</source>
        <translation>Pourquoi ce choix</translation>
    </message>
    <message id="xai_confidence">
        <source>Confidence</source>
        <translation>Confiance</translation>
    </message>
    <message id="xai_frequency">
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message id="xai_gap">
        <source>Last seen</source>
        <translation>Dernière sortie</translation>
    </message>
    <message id="xai_draws_ago">
        <source>draws ago</source>
        <translation>tirages</translation>
    </message>
    <message id="xai_times">
        <source>times</source>
        <translation>fois</translation>
    </message>
    <message id="xai_hot">
        <source>Hot - appears frequently</source>
        <translation>Chaud - sort fréquemment</translation>
    </message>
    <message id="xai_cold">
        <source>Cold - hasn't appeared recently</source>
        <translation>Froid - n'est pas sorti récemment</translation>
    </message>
    <message id="xai_due">
        <source>Likely to appear soon</source>
        <translation>Susceptible de sortir bientôt</translation>
    </message>
    <message id="dash_title">
        <source>Lottery Key Display</source>
        <translation>Clé du Jour</translation>
    </message>
    <message id="dash_prediction">
        <source>AI Prediction</source>
        <translation>Prédiction IA</translation>
    </message>
    <message id="dash_generate">
        <source>Generate New Key</source>
        <translation>Générer une Nouvelle Clé</translation>
    </message>
    <message id="dash_accuracy">
        <source>Accuracy</source>
        <translation>Précision</translation>
    </message>
    <message id="dash_numbers_matched">
        <source>numbers matched</source>
        <translation>numéros trouvés</translation>
    </message>
    <message id="dash_countdown">
        <source>Next Draw Countdown</source>
        <translation>Compte à Rebours</translation>
    </message>
    <message id="dash_next_draw">
        <source>Next Draw:</source>
        <translation>Prochain Tirage :</translation>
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
        <translation>SEC</translation>
    </message>
    <message id="dash_your_accuracy">
        <source>Your Accuracy</source>
        <translation>Votre Précision</translation>
    </message>
    <message id="dash_last_key">
        <source>Last Key</source>
        <translation>Dernière Clé</translation>
    </message>
    <message id="dash_no_keys_yet">
        <source>You haven't generated any keys yet</source>
        <translation>Vous n'avez pas encore généré de clés</translation>
    </message>
    <message id="dash_waiting_draw">
        <source>Waiting for draw</source>
        <translation>En attente du tirage</translation>
    </message>
    <message id="dash_last_draw">
        <source>Last Draw</source>
        <translation>Dernier Tirage</translation>
    </message>
    <message id="dash_loading">
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message id="dash_target_draw">
        <source>Target draw</source>
        <translation>Tirage visé</translation>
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
        <translation>Jeu</translation>
    </message>
    <message id="day_fri">
        <source>Fri</source>
        <translation>Ven</translation>
    </message>
    <message id="day_sat">
        <source>Sat</source>
        <translation>Sam</translation>
    </message>
    <message id="day_sun">
        <source>Sun</source>
        <translation>Dim</translation>
    </message>
    <message id="month_jan">
        <source>Jan</source>
        <translation>Janv</translation>
    </message>
    <message id="month_feb">
        <source>Feb</source>
        <translation>Févr</translation>
    </message>
    <message id="month_mar">
        <source>Mar</source>
        <translation>Mars</translation>
    </message>
    <message id="month_apr">
        <source>Apr</source>
        <translation>Avr</translation>
    </message>
    <message id="month_may">
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message id="month_jun">
        <source>Jun</source>
        <translation>Juin</translation>
    </message>
    <message id="month_jul">
        <source>Jul</source>
        <translation>Juil</translation>
    </message>
    <message id="month_aug">
        <source>Aug</source>
        <translation>Août</translation>
    </message>
    <message id="month_sep">
        <source>Sep</source>
        <translation>Sept</translation>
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
        <translation>Déc</translation>
    </message>
    <message id="gen_title">
        <source>Generate AI Keys</source>
        <translation>Générer des Clés IA</translation>
    </message>
    <message id="gen_subtitle">
        <source>AI Engine for optimized combinations</source>
        <translation>Moteur IA pour des combinaisons optimisées</translation>
    </message>
    <message id="gen_simple">
        <source>Simple</source>
        <translation>Simple</translation>
    </message>
    <message id="gen_multipla">
        <source>Multiple</source>
        <translation>Multiple</translation>
    </message>
    <message id="gen_enterprise">
        <source>Enterprise</source>
        <translation>Entreprise</translation>
    </message>
    <message id="gen_simple_title">
        <source>Simple Bet (5+2)</source>
        <translation>Grille Simple (5+2)</translation>
    </message>
    <message id="gen_simple_desc">
        <source>Generate 5 numbers + 2 stars optimized by AI</source>
        <translation>Génère 5 numéros + 2 étoiles optimisés par l'IA</translation>
    </message>
    <message id="gen_button">
        <source>Generate</source>
        <translation>Générer</translation>
    </message>
    <message id="gen_multipla_title">
        <source>Multiple Bet</source>
        <translation>Grille Multiple</translation>
    </message>
    <message id="gen_multipla_desc">
        <source>Choose more numbers and/or stars</source>
        <translation>Choisissez plus de numéros et/ou d'étoiles</translation>
    </message>
    <message id="gen_via_cloud">
        <source>Generated via Cloud AI</source>
        <translation>Généré via Serveur IA</translation>
    </message>
    <message id="enterprise_title">
        <source>Enterprise API</source>
        <translation>API Entreprise</translation>
    </message>
    <message id="enterprise_desc">
        <source>B2B solution for casinos and betting houses</source>
        <translation>Solution B2B pour casinos et sociétés de paris</translation>
    </message>
    <message id="enterprise_api">
        <source>Unlimited API access</source>
        <translation>Accès API illimité</translation>
    </message>
    <message id="enterprise_batch">
        <source>Batch generation</source>
        <translation>Génération par lots</translation>
    </message>
    <message id="enterprise_support">
        <source>Dedicated 24/7 support</source>
        <translation>Support dédié 24h/24, 7j/7</translation>
    </message>
    <message id="engine_ai_cloud">
        <source>Cloud AI</source>
        <translation>Serveur IA</translation>
    </message>
    <message id="engine_local">
        <source>Local AI</source>
        <translation>IA Locale</translation>
    </message>
    <message id="engine_comparison">
        <source>Engine Comparison</source>
        <translation>Comparaison des Moteurs</translation>
    </message>
    <message id="engine_comparison_desc">
        <source>Log-loss measures prediction accuracy (lower = better). Diversity measures the variety of combinations generated (higher = less chance of sharing prizes). Our engines optimize both!</source>
        <translation>Le log-loss mesure la précision des prédictions (plus bas = mieux). La diversité mesure la variété des combinaisons générées (plus haut = moins de risque de partager les gains). Nos moteurs optimisent les deux !</translation>
    </message>
    <message id="hist_title">
        <source>Key History</source>
        <translation>Historique des Clés</translation>
    </message>
    <message id="hist_export">
        <source>Export CSV</source>
        <translation>Exporter CSV</translation>
    </message>
    <message id="hist_all">
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message id="hist_today">
        <source>Today</source>
        <translation>Aujourd'hui</translation>
    </message>
    <message id="hist_week">
        <source>This Week</source>
        <translation>Cette Semaine</translation>
    </message>
    <message id="hist_month">
        <source>This Month</source>
        <translation>Ce Mois-ci</translation>
    </message>
    <message id="hist_matched">
        <source>Matched</source>
        <translation>Trouvés</translation>
    </message>
    <message id="hist_empty">
        <source>No keys generated yet</source>
        <translation>Aucune clé générée pour l'instant</translation>
    </message>
    <message id="hist_draw_number">
        <source>Draw #</source>
        <translation>Tirage n°</translation>
    </message>
    <message id="hist_no_data">
        <source>No data for this period</source>
        <translation>Aucune donnée pour cette période</translation>
    </message>
    <message id="stats_title">
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message id="stats_subtitle">
        <source>EuroMillions draw analysis</source>
        <translation>Analyse des tirages EuroMillions</translation>
    </message>
    <message id="stats_total">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="stats_avg">
        <source>Avg Match</source>
        <translation>Moy. Bons Numéros</translation>
    </message>
    <message id="stats_best">
        <source>Best</source>
        <translation>Meilleur</translation>
    </message>
    <message id="stats_performance">
        <source>Performance</source>
        <translation>Performance</translation>
    </message>
    <message id="stats_accuracy">
        <source>Accuracy</source>
        <translation>Précision</translation>
    </message>
    <message id="stats_pattern">
        <source>Pattern</source>
        <translation>Motif</translation>
    </message>
    <message id="stats_trend">
        <source>Trend</source>
        <translation>Tendance</translation>
    </message>
    <message id="stats_analysis">
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message id="stats_hot">
        <source>Hot Numbers</source>
        <translation>Numéros Chauds</translation>
    </message>
    <message id="stats_star_analysis">
        <source>Star Analysis</source>
        <translation>Analyse des Étoiles</translation>
    </message>
    <message id="stats_hot_stars">
        <source>Hot Stars</source>
        <translation>Étoiles Chaudes</translation>
    </message>
    <message id="stats_cold_stars">
        <source>Cold Stars</source>
        <translation>Étoiles Froides</translation>
    </message>
    <message id="stats_frequencies">
        <source>Frequencies</source>
        <translation>Fréquences</translation>
    </message>
    <message id="stats_pairs">
        <source>Pairs</source>
        <translation>Paires</translation>
    </message>
    <message id="stats_gaps">
        <source>Gaps</source>
        <translation>Écarts</translation>
    </message>
    <message id="stats_all_time">
        <source>Since 2016</source>
        <translation>Depuis 2016</translation>
    </message>
    <message id="stats_1year">
        <source>Last year</source>
        <translation>Dernière année</translation>
    </message>
    <message id="stats_6months">
        <source>Last 6 months</source>
        <translation>6 derniers mois</translation>
    </message>
    <message id="stats_30days">
        <source>Last 30 days</source>
        <translation>30 derniers jours</translation>
    </message>
    <message id="stats_no_data">
        <source>No data available</source>
        <translation>Aucune donnée disponible</translation>
    </message>
    <message id="stats_draws_analyzed">
        <source>draws analyzed</source>
        <translation>tirages analysés</translation>
    </message>
    <message id="stats_most_drawn">
        <source>Most drawn</source>
        <translation>Les plus tirés</translation>
    </message>
    <message id="stats_least_drawn">
        <source>Least drawn</source>
        <translation>Les moins tirés</translation>
    </message>
    <message id="stats_stars">
        <source>Stars</source>
        <translation>Étoiles</translation>
    </message>
    <message id="stats_frequency_table">
        <source>Frequency Table</source>
        <translation>Tableau des Fréquences</translation>
    </message>
    <message id="stats_count">
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message id="stats_gap">
        <source>Gap</source>
        <translation>Écart</translation>
    </message>
    <message id="stats_consecutive_pairs">
        <source>Consecutive Pairs</source>
        <translation>Paires Consécutives</translation>
    </message>
    <message id="stats_common_pairs">
        <source>Common Pairs</source>
        <translation>Paires Fréquentes</translation>
    </message>
    <message id="stats_triplets">
        <source>Consecutive Triplets</source>
        <translation>Triplets Consécutifs</translation>
    </message>
    <message id="stats_star_pairs">
        <source>Star Pairs</source>
        <translation>Paires d'Étoiles</translation>
    </message>
    <message id="stats_overdue_numbers">
        <source>Overdue Numbers</source>
        <translation>Numéros en Retard</translation>
    </message>
    <message id="stats_overdue_stars">
        <source>Overdue Stars</source>
        <translation>Étoiles en Retard</translation>
    </message>
    <message id="stats_draws">
        <source>draws</source>
        <translation>tirages</translation>
    </message>
    <message id="stats_last_seen">
        <source>Last seen</source>
        <translation>Dernière sortie</translation>
    </message>
    <message id="stats_very_overdue">
        <source>Very Overdue</source>
        <translation>Très en Retard</translation>
    </message>
    <message id="stats_due">
        <source>Due</source>
        <translation>Attendu</translation>
    </message>
    <message id="stats_sum_distribution">
        <source>Sum of 5 Numbers</source>
        <translation>Somme des 5 Numéros</translation>
    </message>
    <message id="stats_odd_even">
        <source>Odd and Even</source>
        <translation>Pairs et Impairs</translation>
    </message>
    <message id="stats_bell_curve">
        <source>Distribution Curve</source>
        <translation>Courbe de Distribution</translation>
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
        <translation>La somme idéale se situe entre 110 et 170</translation>
    </message>
    <message id="stats_temperature">
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message id="stats_temp_title">
        <source>What does Hot/Cold mean?</source>
        <translation>Que signifie Chaud/Froid ?</translation>
    </message>
    <message id="stats_hot_desc">
        <source>Hot: drawn in the last 3 draws</source>
        <translation>Chaud : sorti lors des 3 derniers tirages</translation>
    </message>
    <message id="stats_normal_desc">
        <source>Normal: drawn 4-9 draws ago</source>
        <translation>Normal : sorti il y a 4 à 9 tirages</translation>
    </message>
    <message id="stats_cold_desc">
        <source>Cold: not drawn for 10+ draws</source>
        <translation>Froid : pas sorti depuis 10+ tirages</translation>
    </message>
    <message id="stats_cold_numbers">
        <source>Cold Numbers</source>
        <translation>Numéros Froids</translation>
    </message>
    <message id="stats_not_drawn_for">
        <source>Not drawn for</source>
        <translation>Pas sorti depuis</translation>
    </message>
    <message id="stats_very_cold">
        <source>Very Cold</source>
        <translation>Très Froid</translation>
    </message>
    <message id="stats_cold">
        <source>Cold</source>
        <translation>Froid</translation>
    </message>
    <message id="stats_warming">
        <source>Warming Up</source>
        <translation>Se Réchauffe</translation>
    </message>
    <message id="stats_gap_explanation">
        <source>Gap = how many draws since the number last appeared</source>
        <translation>Gap = nombre de tirages depuis la dernière sortie du numéro</translation>
    </message>
    <message id="stats_count_explanation">
        <source>Count = how many times the number was drawn</source>
        <translation>Nombre = combien de fois le numéro est sorti</translation>
    </message>
    <message id="stats_format_explanation">
        <source>E.g.: 181x gap:28 = drawn 181 times, last seen 28 draws ago</source>
        <translation>Ex. : 181x gap:28 = sorti 181 fois, pas sorti depuis 28 tirages</translation>
    </message>
    <message id="stats_most_drawn_desc">
        <source>Numbers that were drawn most frequently</source>
        <translation>Les numéros tirés le plus souvent</translation>
    </message>
    <message id="stats_least_drawn_desc">
        <source>Numbers that were drawn least frequently</source>
        <translation>Les numéros tirés le moins souvent</translation>
    </message>
    <message id="stats_most_stars_desc">
        <source>Stars that were drawn most frequently</source>
        <translation>Les étoiles tirées le plus souvent</translation>
    </message>
    <message id="stats_least_stars_desc">
        <source>Stars that were drawn least frequently</source>
        <translation>Les étoiles tirées le moins souvent</translation>
    </message>
    <message id="stats_pairs_explanation">
        <source>Analysis of numbers that frequently appear together</source>
        <translation>Analyse des numéros qui sortent souvent ensemble</translation>
    </message>
    <message id="stats_consecutive_pairs_desc">
        <source>Sequential numbers that appear together (e.g.: 12-13)</source>
        <translation>Numéros qui se suivent et sortent ensemble (ex. : 12-13)</translation>
    </message>
    <message id="stats_common_pairs_desc">
        <source>Any two numbers that frequently appear together</source>
        <translation>Deux numéros quelconques qui sortent souvent ensemble</translation>
    </message>
    <message id="stats_triplets_desc">
        <source>Three consecutive numbers that appear together (e.g.: 5-6-7)</source>
        <translation>Trois numéros consécutifs qui sortent ensemble (ex. : 5-6-7)</translation>
    </message>
    <message id="stats_star_pairs_desc">
        <source>The two stars that most frequently appear together</source>
        <translation>Les deux étoiles qui sortent le plus souvent ensemble</translation>
    </message>
    <message id="stats_analysis_tab">
        <source>Number Analysis</source>
        <translation>Analyse des Numéros</translation>
    </message>
    <message id="stats_analysis_explanation">
        <source>Analysis of drawn number distribution</source>
        <translation>Analyse de la répartition des numéros tirés</translation>
    </message>
    <message id="stats_sum_desc">
        <source>Sum: The sum of 5 numbers typically ranges between 110-170</source>
        <translation>Somme : la somme des 5 numéros se situe généralement entre 110 et 170</translation>
    </message>
    <message id="stats_odd_even_desc">
        <source>Odd/Even: Distribution between odd and even numbers</source>
        <translation>Pair/Impair : répartition entre numéros pairs et impairs</translation>
    </message>
    <message id="stats_bell_curve_desc">
        <source>Curve: How numbers are distributed across value ranges</source>
        <translation>Courbe : comment les numéros se répartissent par tranches de valeurs</translation>
    </message>
    <message id="block_window_title">
        <source>Block Window</source>
        <translation>Fenêtre de Blocage</translation>
    </message>
    <message id="block_window_msg">
        <source>Cannot generate keys between 7PM and 11:59PM on draw days.</source>
        <translation>Impossible de générer des clés entre 19h et 23h59 les jours de tirage (mardi et vendredi).</translation>
    </message>
    <message id="wt_skip">
        <source>Skip</source>
        <translation>Passer</translation>
    </message>
    <message id="wt_next">
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message id="wt_start">
        <source>Start</source>
        <translation>Commencer</translation>
    </message>
    <message id="wt_welcome_title">
        <source>Welcome to Quintara!</source>
        <translation>Bienvenue sur Quintara !</translation>
    </message>
    <message id="wt_welcome_msg">
        <source>Want a quick tour of the app?</source>
        <translation>Voulez-vous faire une visite rapide de l'application ?</translation>
    </message>
    <message id="wt_yes_show">
        <source>Yes, show me!</source>
        <translation>Oui, montrez-moi !</translation>
    </message>
    <message id="wt_no_skip">
        <source>No, thanks</source>
        <translation>Non, merci</translation>
    </message>
    <message id="wt_step1_title">
        <source>Smart Generation</source>
        <translation>Génération Intelligente</translation>
    </message>
    <message id="wt_step1_desc">
        <source>Quintara uses advanced AI to analyze thousands of draws.</source>
        <translation>Quintara utilise une IA avancée pour analyser des milliers de tirages.</translation>
    </message>
    <message id="wt_step2_title">
        <source>Cloud AI Engine</source>
        <translation>Serveur IA</translation>
    </message>
    <message id="wt_step2_desc">
        <source>Our Cloud AI processes complex patterns in real time.</source>
        <translation>Notre Serveur IA traite des schémas complexes en temps réel.</translation>
    </message>
    <message id="wt_step3_title">
        <source>Complete History</source>
        <translation>Historique Complet</translation>
    </message>
    <message id="wt_step3_desc">
        <source>All your keys are saved.</source>
        <translation>Toutes vos clés sont enregistrées.</translation>
    </message>
    <message id="wt_step4_title">
        <source>Detailed Statistics</source>
        <translation>Statistiques Détaillées</translation>
    </message>
    <message id="wt_step4_desc">
        <source>Analyze frequencies, common pairs, number temperature.</source>
        <translation>Analysez les fréquences, les paires fréquentes et la température des numéros.</translation>
    </message>
    <message id="pro_first_name">
        <source>First Name</source>
        <translation>Prénom</translation>
    </message>
    <message id="pro_last_name">
        <source>Last Name</source>
        <translation>Nom</translation>
    </message>
    <message id="pro_phone_number">
        <source>Mobile number</source>
        <translation>Numéro de portable</translation>
    </message>
    <message id="pro_my_data">
        <source>My Details</source>
        <translation>Mes Données</translation>
    </message>
    <message id="pro_edit">
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message id="pro_data_saved">
        <source>Details saved successfully</source>
        <translation>Données enregistrées avec succès</translation>
    </message>
    <message id="set_title">
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message id="set_general">
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message id="set_language">
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message id="set_notifications">
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message id="set_dark_mode">
        <source>Dark Mode</source>
        <translation>Mode Sombre</translation>
    </message>
    <message id="set_about">
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message id="set_version">
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message id="set_changelog">
        <source>Version History</source>
        <translation>Historique des Versions</translation>
    </message>
    <message id="set_support">
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message id="set_support_section">
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message id="set_news_section">
        <source>What's New</source>
        <translation>Nouveautés</translation>
    </message>
    <message id="set_links_section">
        <source>Links</source>
        <translation>Liens</translation>
    </message>
    <message id="set_security_section">
        <source>Security</source>
        <translation>Sécurité</translation>
    </message>
    <message id="set_biometric_login">
        <source>Fingerprint Login</source>
        <translation>Connexion par Empreinte Digitale</translation>
    </message>
    <message id="notifications_enabled">
        <source>Notifications enabled</source>
        <translation>Notifications activées</translation>
    </message>
    <message id="notifications_disabled">
        <source>Notifications disabled</source>
        <translation>Notifications désactivées</translation>
    </message>
    <message id="notifications_permission_denied">
        <source>Notification permission denied. Enable it in your system settings.</source>
        <translation>Autorisation des notifications refusée. Activez-la dans les paramètres du système.</translation>
    </message>
    <message id="changelog_title">
        <source>Changelog</source>
        <translation>Nouveautés</translation>
    </message>
    <message id="changelog_subtitle">
        <source>View version history</source>
        <translation>Voir l'historique des versions</translation>
    </message>
    <message id="changelog_latest">
        <source>CURRENT</source>
        <translation>ACTUELLE</translation>
    </message>
    <message id="cl_240_1">
        <source>New &quot;Latest Draw&quot; card in Dashboard with numbers and stars</source>
        <translation>Nouvelle carte &quot;Dernier Tirage&quot; sur le tableau de bord avec numéros et étoiles</translation>
    </message>
    <message id="cl_240_2">
        <source>Machine ID and Ball Set ID shown for each draw</source>
        <translation>ID de la machine et du jeu de boules pour chaque tirage</translation>
    </message>
    <message id="cl_240_3">
        <source>Wider sidebar for long text</source>
        <translation>Barre latérale plus large pour les textes longs</translation>
    </message>
    <message id="cl_230_1">
        <source>My Keys - save favorite keys ⭐</source>
        <translation>Mes Clés - enregistrez vos clés favorites ⭐</translation>
    </message>
    <message id="cl_230_2">
        <source>Favorite keys compared with the last draw</source>
        <translation>Clés favorites comparées au dernier tirage</translation>
    </message>
    <message id="cl_230_3">
        <source>Name, rename and delete favorite keys</source>
        <translation>Nommer, renommer et supprimer les clés favorites</translation>
    </message>
    <message id="cl_230_4">
        <source>Save generated key button directly</source>
        <translation>Bouton pour enregistrer directement une clé générée</translation>
    </message>
    <message id="cl_224_1">
        <source>Biometric prompt after login/register</source>
        <translation>Proposition de biométrie après connexion/inscription</translation>
    </message>
    <message id="cl_224_2">
        <source>Credentials stored securely for biometric login</source>
        <translation>Identifiants stockés de façon sécurisée pour la connexion biométrique</translation>
    </message>
    <message id="cl_224_3">
        <source>Onboarding flow fixes</source>
        <translation>Corrections du parcours d'accueil</translation>
    </message>
    <message id="cl_223_1">
        <source>Biometric toggle in Settings (Security)</source>
        <translation>Interrupteur biométrie dans les Paramètres (Sécurité)</translation>
    </message>
    <message id="cl_223_2">
        <source>Sign-in with a 6-digit code sent by email</source>
        <translation>Connexion avec un code à 6 chiffres envoyé par e-mail</translation>
    </message>
    <message id="cl_223_3">
        <source>Guided tutorial available in Settings</source>
        <translation>Tutoriel guidé disponible dans les Paramètres</translation>
    </message>
    <message id="cl_223_4">
        <source>Onboarding flow improvements</source>
        <translation>Améliorations du parcours d'accueil</translation>
    </message>
    <message id="cl_222_1">
        <source>Google Sign-In (Android and iOS)</source>
        <translation>Connexion avec Google (Android et iOS)</translation>
    </message>
    <message id="cl_222_2">
        <source>Registration with first name, last name and phone</source>
        <translation>Inscription avec prénom, nom et numéro de portable</translation>
    </message>
    <message id="cl_222_3">
        <source>Clearer error messages at sign-in</source>
        <translation>Messages d'erreur plus clairs à la connexion</translation>
    </message>
    <message id="cl_222_4">
        <source>Login screen improvements</source>
        <translation>Améliorations de l'écran de connexion</translation>
    </message>
    <message id="cl_221_1">
        <source>Draw date translated to all languages</source>
        <translation>Date du tirage traduite dans toutes les langues</translation>
    </message>
    <message id="cl_221_2">
        <source>Revised French, German, Italian and Spanish translations</source>
        <translation>Traductions française, allemande, italienne et espagnole révisées</translation>
    </message>
    <message id="cl_221_3">
        <source>Fixed next draw calculation</source>
        <translation>Correction du calcul du prochain tirage</translation>
    </message>
    <message id="cl_221_4">
        <source>Fixed duplicate walkthrough</source>
        <translation>Correction du tutoriel affiché en double</translation>
    </message>
    <message id="cl_220_1">
        <source>Transparency Dashboard with scientific metrics</source>
        <translation>Tableau de bord Transparence avec métriques scientifiques</translation>
    </message>
    <message id="cl_220_2">
        <source>Randomness tests (Chi-squared, Runs test, Autocorrelation)</source>
        <translation>Tests d'aléatoire (Khi-deux, Runs test, Autocorrélation)</translation>
    </message>
    <message id="cl_220_3">
        <source>Scientific comparison of the engines against a random baseline</source>
        <translation>Comparaison scientifique des moteurs avec une référence aléatoire</translation>
    </message>
    <message id="cl_220_4">
        <source>New &quot;The Truth&quot; section about probabilities</source>
        <translation>Nouvelle section &quot;La Vérité&quot; sur les probabilités</translation>
    </message>
    <message id="cl_220_5">
        <source>AI Lab with the metrics of each engine</source>
        <translation>Labo IA avec les métriques de chaque moteur</translation>
    </message>
    <message id="cl_220_6">
        <source>Battle Mode: engine predictions vs real result</source>
        <translation>Mode Bataille : prédictions des moteurs vs résultat réel</translation>
    </message>
    <message id="cl_220_7">
        <source>Replaced &quot;Cloud&quot; with &quot;AI Server&quot;</source>
        <translation>Remplacement de &quot;Cloud&quot; par &quot;Serveur IA&quot;</translation>
    </message>
    <message id="cl_210_1">
        <source>AI Server with multiple algorithms</source>
        <translation>Serveur IA avec plusieurs algorithmes</translation>
    </message>
    <message id="cl_210_4">
        <source>Advanced statistics with Temperature</source>
        <translation>Statistiques avancées avec Température</translation>
    </message>
    <message id="cl_210_5">
        <source>Redesigned dashboard with real accuracy</source>
        <translation>Tableau de bord repensé avec précision réelle</translation>
    </message>
    <message id="cl_150_1">
        <source>Frequency and Pairs statistics</source>
        <translation>Statistiques de Fréquence et de Paires</translation>
    </message>
    <message id="cl_150_2">
        <source>Number sum and odd/even distribution</source>
        <translation>Somme des numéros et répartition pair/impair</translation>
    </message>
    <message id="cl_150_3">
        <source>Period filters (30 days, 6 months, 1 year)</source>
        <translation>Filtres par période (30 jours, 6 mois, 1 an)</translation>
    </message>
    <message id="cl_120_1">
        <source>Multi-language support (6 languages)</source>
        <translation>Support multilingue (6 langues)</translation>
    </message>
    <message id="cl_120_2">
        <source>Multiple bets with up to 11 numbers and 12 stars</source>
        <translation>Grilles multiples jusqu'à 11 numéros et 12 étoiles</translation>
    </message>
    <message id="cl_120_3">
        <source>Local key history</source>
        <translation>Historique local des clés</translation>
    </message>
    <message id="cl_100_1">
        <source>Initial release</source>
        <translation>Version initiale</translation>
    </message>
    <message id="cl_100_2">
        <source>EuroMillions key generation (5 numbers + 2 stars)</source>
        <translation>Génération de clés EuroMillions (5 numéros + 2 étoiles)</translation>
    </message>
    <message id="cl_100_3">
        <source>Draw countdown</source>
        <translation>Compte à rebours avant le tirage</translation>
    </message>
    <message id="cl_259_1">
        <source>IMPROVED: History shows target draw date for each key</source>
        <translation>AMÉLIORÉ : l'historique affiche la date du tirage visé pour chaque clé</translation>
    </message>
    <message id="cl_257_1">
        <source>NEW: Automatic sync of all keys</source>
        <translation>NOUVEAU : synchronisation automatique de toutes les clés</translation>
    </message>
    <message id="cl_257_2">
        <source>IMPROVED: Better performance and stability</source>
        <translation>AMÉLIORÉ : meilleures performances et stabilité</translation>
    </message>
    <message id="cl_256_1">
        <source>FIXED: Push notifications now register correctly</source>
        <translation>CORRIGÉ : les notifications push s'enregistrent désormais correctement</translation>
    </message>
    <message id="cl_255_1">
        <source>NEW: M1lhão detects future draws and shows the date</source>
        <translation>NOUVEAU : My Million détecte les tirages futurs et indique la date</translation>
    </message>
    <message id="cl_255_2">
        <source>IMPROVED: Notification toggle works with real permissions</source>
        <translation>AMÉLIORÉ : le bouton des notifications tient compte des autorisations réelles</translation>
    </message>
    <message id="cl_254_1">
        <source>NEW: M1lhão automatically detects your country via IP</source>
        <translation>NOUVEAU : My Million détecte automatiquement votre pays via IP</translation>
    </message>
    <message id="cl_254_2">
        <source>NEW: M1lhão results for Spain, the UK and France</source>
        <translation>NOUVEAU : résultats pour l'Espagne, le Royaume-Uni et la France</translation>
    </message>
    <message id="cl_254_3">
        <source>IMPROVED: M1lhão scrapers for ES, UK, FR</source>
        <translation>AMÉLIORÉ : collecte des résultats pour ES, UK, FR</translation>
    </message>
    <message id="cl_252_1">
        <source>NEW: Fingerprint login support (biometrics)</source>
        <translation>NOUVEAU : connexion par empreinte digitale (biométrie)</translation>
    </message>
    <message id="cl_252_2">
        <source>IMPROVED: Session kept when the app restarts</source>
        <translation>AMÉLIORÉ : session conservée au redémarrage de l'application</translation>
    </message>
    <message id="cl_252_3">
        <source>FIXED: Key history bug</source>
        <translation>CORRIGÉ : bug dans l'historique des clés</translation>
    </message>
    <message id="cl_251_1">
        <source>NEW: Redesigned dashboard with statistics</source>
        <translation>NOUVEAU : tableau de bord repensé avec statistiques</translation>
    </message>
    <message id="cl_251_2">
        <source>IMPROVED: History filter by source (AI Server / Local AI)</source>
        <translation>AMÉLIORÉ : filtre de l'historique par source (Serveur IA / IA Locale)</translation>
    </message>
    <message id="cl_251_3">
        <source>FIXED: Missing translations</source>
        <translation>CORRIGÉ : traductions manquantes</translation>
    </message>
    <message id="cl_250_1">
        <source>NEW: Push notifications for draws</source>
        <translation>NOUVEAU : notifications push pour les tirages</translation>
    </message>
    <message id="cl_250_2">
        <source>IMPROVED: Complete statistics screen</source>
        <translation>AMÉLIORÉ : écran de statistiques complet</translation>
    </message>
    <message id="cl_242_1">
        <source>NEW: M1lhão OCR verification with camera</source>
        <translation>NOUVEAU : vérification My Million par OCR avec l'appareil photo</translation>
    </message>
    <message id="cl_242_2">
        <source>IMPROVED: Reading several codes on the same ticket</source>
        <translation>AMÉLIORÉ : lecture de plusieurs codes sur le même ticket</translation>
    </message>
    <message id="cl_242_3">
        <source>FIXED: Tablet layout</source>
        <translation>CORRIGÉ : mise en page sur tablettes</translation>
    </message>
    <message id="support_contact_title">
        <source>Contact Support</source>
        <translation>Contacter le Support</translation>
    </message>
    <message id="support_contact_subtitle">
        <source>Send an email to the team</source>
        <translation>Envoyer un e-mail à l'équipe</translation>
    </message>
    <message id="support_topic">
        <source>Topic</source>
        <translation>Thème</translation>
    </message>
    <message id="support_topic_general">
        <source>General Question</source>
        <translation>Question Générale</translation>
    </message>
    <message id="support_topic_technical">
        <source>Technical Problem</source>
        <translation>Problème Technique</translation>
    </message>
    <message id="support_topic_suggestion">
        <source>Improvement Suggestion</source>
        <translation>Suggestion d'Amélioration</translation>
    </message>
    <message id="support_subject">
        <source>Subject</source>
        <translation>Objet</translation>
    </message>
    <message id="support_subject_hint">
        <source>Brief description</source>
        <translation>Brève description</translation>
    </message>
    <message id="support_message">
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message id="support_message_hint">
        <source>Describe your request...</source>
        <translation>Décrivez votre demande en détail...</translation>
    </message>
    <message id="support_send">
        <source>Send Email</source>
        <translation>Envoyer l'E-mail</translation>
    </message>
    <message id="support_chat_title">
        <source>Support Chat</source>
        <translation>Chat d'Assistance</translation>
    </message>
    <message id="support_coming_soon">
        <source>Coming Soon</source>
        <translation>Bientôt Disponible</translation>
    </message>
    <message id="bug_report_title">
        <source>Report Bug</source>
        <translation>Signaler un Bug</translation>
    </message>
    <message id="bug_report_subtitle">
        <source>Help us improve</source>
        <translation>Aidez-nous à nous améliorer</translation>
    </message>
    <message id="bug_report_desc">
        <source>Describe the problem you found</source>
        <translation>Décrivez le problème rencontré</translation>
    </message>
    <message id="bug_category">
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message id="bug_category_crash">
        <source>App Crash</source>
        <translation>Plantage de l'App</translation>
    </message>
    <message id="bug_category_generation">
        <source>Key Generation</source>
        <translation>Génération de Clés</translation>
    </message>
    <message id="bug_category_sync">
        <source>Sync / Data</source>
        <translation>Synchronisation / Données</translation>
    </message>
    <message id="bug_category_ui">
        <source>Interface / Visual</source>
        <translation>Interface / Visuel</translation>
    </message>
    <message id="bug_category_other">
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message id="bug_description">
        <source>Bug Description</source>
        <translation>Description du Bug</translation>
    </message>
    <message id="bug_description_hint">
        <source>What happened?</source>
        <translation>Que s'est-il passé ? Quelles étapes avez-vous suivies ?</translation>
    </message>
    <message id="bug_send">
        <source>Send Report</source>
        <translation>Envoyer le Rapport</translation>
    </message>
    <message id="faq_title">
        <source>FAQ</source>
        <translation>Questions Fréquentes</translation>
    </message>
    <message id="faq_subtitle">
        <source>Answers to common questions</source>
        <translation>Réponses aux questions courantes</translation>
    </message>
    <message id="faq_q1">
        <source>How does the AI accuracy work?</source>
        <translation>Comment fonctionne la précision de l'IA ?</translation>
    </message>
    <message id="faq_a1">
        <source>The AI analyzes thousands of historical draws to identify statistical patterns.</source>
        <translation>L'IA analyse des milliers de tirages historiques pour identifier des tendances statistiques.</translation>
    </message>
    <message id="faq_q3">
        <source>What is the block window?</source>
        <translation>Qu'est-ce que la fenêtre de blocage ?</translation>
    </message>
    <message id="faq_a3">
        <source>Key generation is blocked on draw days between 7PM-11:59PM.</source>
        <translation>Les jours de tirage, la génération de clés est bloquée entre 19h et 23h59.</translation>
    </message>
    <message id="faq_q4">
        <source>How do I view my key history?</source>
        <translation>Comment consulter l'historique des clés ?</translation>
    </message>
    <message id="faq_a4">
        <source>In the side menu, click History.</source>
        <translation>Dans le menu latéral, cliquez sur Clés Générées. Vous pouvez filtrer par période et exporter en CSV.</translation>
    </message>
    <message id="walkthrough_title">
        <source>Guided Tutorial</source>
        <translation>Tutoriel Guidé</translation>
    </message>
    <message id="walkthrough_subtitle">
        <source>Learn how to use the app</source>
        <translation>Apprenez à utiliser l'application</translation>
    </message>
    <message id="walkthrough_coming">
        <source>Guided tutorial coming soon</source>
        <translation>Tutoriel guidé bientôt disponible</translation>
    </message>
    <message id="auth_login">
        <source>Sign In</source>
        <translation>Se Connecter</translation>
    </message>
    <message id="auth_register">
        <source>Register</source>
        <translation>S'inscrire</translation>
    </message>
    <message id="auth_email">
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message id="auth_password">
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message id="auth_confirm_password">
        <source>Confirm Password</source>
        <translation>Confirmer le mot de passe</translation>
    </message>
    <message id="auth_first_name">
        <source>First Name</source>
        <translation>Prénom</translation>
    </message>
    <message id="auth_last_name">
        <source>Last Name</source>
        <translation>Nom</translation>
    </message>
    <message id="auth_phone">
        <source>Mobile</source>
        <translation>Portable</translation>
    </message>
    <message id="auth_fill_all_fields">
        <source>Please fill all required fields</source>
        <translation>Veuillez remplir tous les champs obligatoires</translation>
    </message>
    <message id="auth_passwords_dont_match">
        <source>Passwords do not match</source>
        <translation>Les mots de passe ne correspondent pas</translation>
    </message>
    <message id="auth_password_too_short">
        <source>Password must be at least 6 characters</source>
        <translation>Le mot de passe doit contenir au moins 6 caractères</translation>
    </message>
    <message id="auth_logout">
        <source>Sign Out</source>
        <translation>Se Déconnecter</translation>
    </message>
    <message id="auth_logout_confirm">
        <source>Are you sure you want to sign out?</source>
        <translation>Voulez-vous vraiment vous déconnecter ?</translation>
    </message>
    <message id="auth_welcome_back">
        <source>Welcome back!</source>
        <translation>Bon retour !</translation>
    </message>
    <message id="auth_account">
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message id="auth_logout_subtitle">
        <source>End the session and return to sign-in</source>
        <translation>Terminer la session et revenir à la connexion</translation>
    </message>
    <message id="auth_or">
        <source>or</source>
        <translation>ou</translation>
    </message>
    <message id="auth_magic_link">
        <source>Sign in with email link</source>
        <translation>Se connecter avec un lien par e-mail</translation>
    </message>
    <message id="auth_enter_email_first">
        <source>First enter your email</source>
        <translation>Saisissez d'abord votre e-mail</translation>
    </message>
    <message id="auth_check_email">
        <source>Check your email</source>
        <translation>Vérifiez votre e-mail</translation>
    </message>
    <message id="auth_magic_link_sent">
        <source>We sent a sign-in code to your email</source>
        <translation>Nous avons envoyé un code de connexion à votre e-mail</translation>
    </message>
    <message id="ai_lab_tap_hint">
        <source>Tap an engine to see details</source>
        <translation>Touchez un moteur pour voir les détails</translation>
    </message>
    <message id="ai_lab_engines">
        <source>AI Engines</source>
        <translation>Moteurs d'IA</translation>
    </message>
    <message id="ai_lab_draws_analyzed">
        <source>draws analyzed</source>
        <translation>tirages analysés</translation>
    </message>
    <message id="ai_lab_type_mlp">
        <source>Neural Network that learns basic frequency patterns and combinations</source>
        <translation>Réseau de neurones qui apprend les schémas de base des fréquences et des combinaisons</translation>
    </message>
    <message id="ai_lab_type_lstm">
        <source>Advanced Neural Network that memorizes sequences and detects temporal patterns</source>
        <translation>Réseau de neurones avancé qui mémorise les séquences et détecte les schémas temporels</translation>
    </message>
    <message id="ai_lab_type_ensemble">
        <source>System that combines multiple AI models for more accurate predictions</source>
        <translation>Système qui combine plusieurs modèles d'IA pour des prédictions plus précises</translation>
    </message>
    <message id="ai_lab_type">
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message id="ai_lab_framework">
        <source>Framework</source>
        <translation>Technologie</translation>
    </message>
    <message id="ai_lab_features">
        <source>Features</source>
        <translation>Caractéristiques</translation>
    </message>
    <message id="ai_lab_engine_auto">
        <source>Automatically selects the best engine</source>
        <translation>Choisit automatiquement le meilleur moteur</translation>
    </message>
    <message id="ai_lab_engine_lstm">
        <source>Sequence neural network focused on exclusive combinations</source>
        <translation>Réseau de neurones séquentiel axé sur les combinaisons exclusives</translation>
    </message>
    <message id="ai_lab_engine_mlp">
        <source>Neural network based on the historical frequency of the numbers</source>
        <translation>Réseau de neurones basé sur la fréquence historique des numéros</translation>
    </message>
    <message id="ai_lab_engine_ensemble">
        <source>Combines several models to detect cycles in the draws</source>
        <translation>Combine plusieurs modèles pour détecter des cycles dans les tirages</translation>
    </message>
    <message id="ai_lab_engine_local">
        <source>Random generator on your device, no server connection</source>
        <translation>Générateur aléatoire sur votre appareil, sans connexion au serveur</translation>
    </message>
    <message id="ai_lab_metric_hit_rate">
        <source>Hit Rate</source>
        <translation>Taux de Réussite</translation>
    </message>
    <message id="ai_lab_metric_hit_rate_desc">
        <source>Percentage of correctly predicted numbers compared to actual draw results</source>
        <translation>Pourcentage de numéros correctement prédits par rapport aux résultats réels des tirages</translation>
    </message>
    <message id="ai_lab_metric_vs_random">
        <source>AI vs Random</source>
        <translation>IA vs Aléatoire</translation>
    </message>
    <message id="ai_lab_metric_vs_random_desc">
        <source>How many more hits the AI gets compared to picking numbers randomly (like a machine does)</source>
        <translation>Combien de réussites en plus l'IA obtient par rapport à un choix de numéros au hasard (comme le fait la machine)</translation>
    </message>
    <message id="ai_lab_metric_consistency">
        <source>Consistency</source>
        <translation>Constance</translation>
    </message>
    <message id="ai_lab_metric_consistency_desc">
        <source>Engine stability over time. Higher values mean more predictable outputs and less variation</source>
        <translation>Stabilité du moteur dans le temps. Des valeurs plus élevées signifient des prédictions plus prévisibles et moins de variation</translation>
    </message>
    <message id="ai_lab_real_data_title">
        <source>REAL DATA</source>
        <translation>DONNÉES RÉELLES</translation>
    </message>
    <message id="ai_lab_real_data_desc">
        <source>The metrics shown are based on REAL data from {count} historical predictions verified against the official EuroMillions results since 2004.</source>
        <translation>Les métriques affichées reposent sur des données RÉELLES issues de {count} prédictions historiques vérifiées par rapport aux résultats officiels d'EuroMillions depuis 2004.</translation>
    </message>
    <message id="ai_lab_real_data_disclaimer">
        <source>These values reflect the actual performance of the AI engines, without any adjustment or embellishment.</source>
        <translation>Ces valeurs reflètent la performance réelle des moteurs d'IA, sans aucun ajustement ni embellissement.</translation>
    </message>
    <message id="transparency_title">
        <source>Transparency</source>
        <translation>Transparence</translation>
    </message>
    <message id="transparency_subtitle">
        <source>Honest scientific metrics about our AI</source>
        <translation>Des métriques scientifiques honnêtes sur notre IA</translation>
    </message>
    <message id="transparency_disclaimer">
        <source>AI helps choose more exclusive combinations to maximize your potential winnings. Each draw is a new opportunity!</source>
        <translation>L'IA aide à choisir des combinaisons plus exclusives pour maximiser vos gains potentiels. Chaque tirage est une nouvelle opportunité !</translation>
    </message>
    <message id="lottery_is_fair">
        <source>The Lottery is Fair</source>
        <translation>La Loterie est Équitable</translation>
    </message>
    <message id="lottery_needs_review">
        <source>Needs Review</source>
        <translation>Analyse Requise</translation>
    </message>
    <message id="generated_keys">
        <source>Generated Keys</source>
        <translation>Clés Générées</translation>
    </message>
    <message id="numbers">
        <source>Numbers</source>
        <translation>Numéros</translation>
    </message>
    <message id="stars">
        <source>Stars</source>
        <translation>Étoiles</translation>
    </message>
    <message id="combinations">
        <source>Combinations</source>
        <translation>Combinaisons</translation>
    </message>
    <message id="key_count">
        <source>Keys</source>
        <translation>Clés</translation>
    </message>
    <message id="key">
        <source>key</source>
        <translation>clé</translation>
    </message>
    <message id="total">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="keys">
        <source>keys</source>
        <translation>clés</translation>
    </message>
    <message id="draw_results">
        <source>Draw Results</source>
        <translation>Résultats des Tirages</translation>
    </message>
    <message id="draw_number">
        <source>Draw Number</source>
        <translation>Numéro du Tirage</translation>
    </message>
    <message id="no_draws">
        <source>No draws available</source>
        <translation>Aucun tirage disponible</translation>
    </message>
    <message id="no_comparison_data">
        <source>Comparison data not available</source>
        <translation>Données de comparaison non disponibles</translation>
    </message>
    <message id="coming_soon">
        <source>COMING SOON</source>
        <translation>BIENTÔT</translation>
    </message>
    <message id="contact_us">
        <source>Contact Us</source>
        <translation>Contactez-nous</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="link_website">
        <source>Official Website</source>
        <translation>Site Officiel</translation>
    </message>
    <message id="status_engine">
        <source>Engine</source>
        <translation>Moteur</translation>
    </message>
    <message id="loading">
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message id="error">
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message id="success">
        <source>Success</source>
        <translation>Succès</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="confirm">
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message id="first_name">
        <source>First Name</source>
        <translation>Prénom</translation>
    </message>
    <message id="last_name">
        <source>Last Name</source>
        <translation>Nom</translation>
    </message>
    <message id="email">
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message id="phone">
        <source>Phone</source>
        <translation>Téléphone</translation>
    </message>
    <message id="randomness_test">
        <source>Randomness Test</source>
        <translation>Test d'Aléatoire</translation>
    </message>
    <message id="scientific_comparison">
        <source>Scientific Comparison</source>
        <translation>Comparaison Scientifique</translation>
    </message>
    <message id="comparison_data_building">
        <source>Data is being collected. Come back later.</source>
        <translation>Les données sont en cours de collecte. Revenez plus tard.</translation>
    </message>
    <message id="statistical_tests">
        <source>Statistical Tests</source>
        <translation>Tests Statistiques</translation>
    </message>
    <message id="draws_analyzed">
        <source>draws analyzed</source>
        <translation>tirages analysés</translation>
    </message>
</context>
</TS>
