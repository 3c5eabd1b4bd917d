<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Quintara</name>
    <message id="app_title">
        <source>Quintara Pro</source>
        <translation>Quintara Pro</translation>
    </message>
    <message id="app_subtitle">
        <source>AI-Powered Euromillions Key Generator</source>
        <translation>AI-Powered Euromillions Key Generator</translation>
    </message>
    <message id="nav_home">
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message id="nav_generate">
        <source>Generate Keys w/ AI</source>
        <translation>Generate Keys w/ AI</translation>
    </message>
    <message id="nav_results">
        <source>Generated Keys</source>
        <translation>Generated Keys</translation>
    </message>
    <message id="nav_analysis">
        <source>Statistics</source>
        <translation>Statistics</translation>
    </message>
    <message id="nav_my_keys">
        <source>Personal Keys</source>
        <translation>Personal Keys</translation>
    </message>
    <message id="nav_ai_lab">
        <source>AI Lab</source>
        <translation>AI Lab</translation>
    </message>
    <message id="nav_account">
        <source>My Account</source>
        <translation>My Account</translation>
    </message>
    <message id="nav_settings">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="nav_m1lhao">
        <source>Millionaire Maker</source>
        <translation>Millionaire Maker</translation>
    </message>
    <message id="nav_history">
        <source>History</source>
        <translation>History</translation>
    </message>
    <message id="nav_stats">
        <source>Statistics</source>
        <translation>Statistics</translation>
    </message>
    <message id="nav_transparency">
        <source>Transparency</source>
        <translation>Transparency</translation>
    </message>
    <message id="my_keys_title">
        <source>Personal Keys</source>
        <translation>Personal Keys</translation>
    </message>
    <message id="my_keys_empty_title">
        <source>No favorite keys</source>
        <translation>No favorite keys</translation>
    </message>
    <message id="my_keys_empty_subtitle">
        <source>Add your lucky keys to save them and track results.</source>
        <translation>Add your lucky keys to save them and track results.</translation>
    </message>
    <message id="my_keys_add">
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message id="my_keys_add_title">
        <source>New Favorite Key</source>
        <translation>New Favorite Key</translation>
    </message>
    <message id="my_keys_name_label">
        <source>Name (optional)</source>
        <translation>Name (optional)</translation>
    </message>
    <message id="my_keys_name_hint">
        <source>E.g.: Birthday</source>
        <translation>E.g.: Birthday</translation>
    </message>
    <message id="my_keys_select_numbers">
        <source>Numbers</source>
        <translation>Numbers</translation>
    </message>
    <message id="my_keys_select_stars">
        <source>Stars</source>
        <translation>Stars</translation>
    </message>
    <message id="my_keys_delete_title">
        <source>Delete key?</source>
        <translation>Delete key?</translation>
    </message>
    <message id="my_keys_edit_name">
        <source>Edit name</source>
        <translation>Edit name</translation>
    </message>
    <message id="my_keys_added">
        <source>Key added!</source>
        <translation>Key added!</translation>
    </message>
    <message id="my_keys_deleted">
        <source>Key deleted</source>
        <translation>Key deleted</translation>
    </message>
    <message id="my_keys_save">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="my_keys_saved">
        <source>Key saved to favorites! ⭐</source>
        <translation>Key saved to favorites! ⭐</translation>
    </message>
    <message id="my_keys_already_saved">
        <source>This key is already saved!</source>
        <translation>This key is already saved!</translation>
    </message>
    <message id="m1lhao_title">
        <source>Millionaire Maker</source>
        <translation>Millionaire Maker</translation>
    </message>
    <message id="m1lhao_latest">
        <source>Latest Result</source>
        <translation>Latest Result</translation>
    </message>
    <message id="m1lhao_draw">
        <source>Draw</source>
        <translation>Draw</translation>
    </message>
    <message id="m1lhao_search_title">
        <source>Check Code</source>
        <translation>Check Code</translation>
    </message>
    <message id="m1lhao_search_hint">
        <source>E.g.: ABC 12345</source>
        <translation>E.g.: ABC 12345</translation>
    </message>
    <message id="m1lhao_history">
        <source>History</source>
        <translation>History</translation>
    </message>
    <message id="m1lhao_no_results">
        <source>No results available</source>
        <translation>No results available</translation>
    </message>
    <message id="m1lhao_results">
        <source>Results</source>
        <translation>Results</translation>
    </message>
    <message id="m1lhao_codes_detected">
        <source>Codes detected</source>
        <translation>Codes detected</translation>
    </message>
    <message id="m1lhao_codes_found_select">
        <source>Several codes were found. Select the ones you want to check:</source>
        <translation>Several codes were found. Select the ones you want to check:</translation>
    </message>
    <message id="m1lhao_verify_all">
        <source>Check all</source>
        <translation>Check all</translation>
    </message>
    <message id="m1lhao_ocr_mobile_only">
        <source>OCR only available on mobile devices</source>
        <translation>OCR only available on mobile devices</translation>
    </message>
    <message id="m1lhao_scan_ticket">
        <source>Scan Ticket</source>
        <translation>Scan Ticket</translation>
    </message>
    <message id="m1lhao_scan_instructions">
        <source>Point the camera at your ticket to read the code automatically.</source>
        <translation>Point the camera at your ticket to read the code automatically.</translation>
    </message>
    <message id="m1lhao_scan_tip_full">
        <source>Fit the whole ticket in the frame</source>
        <translation>Fit the whole ticket in the frame</translation>
    </message>
    <message id="m1lhao_scan_tip_light">
        <source>Use good lighting</source>
        <translation>Use good lighting</translation>
    </message>
    <message id="m1lhao_scan_tip_readable">
        <source>Make sure the code is readable</source>
        <translation>Make sure the code is readable</translation>
    </message>
    <message id="m1lhao_open_camera">
        <source>Open Camera</source>
        <translation>Open Camera</translation>
    </message>
    <message id="m1lhao_no_code_found">
        <source>No code found. Try again with better lighting.</source>
        <translation>No code found. Try again with better lighting.</translation>
    </message>
    <message id="m1lhao_future_draw">
        <source>Future draw</source>
        <translation>Future draw</translation>
    </message>
    <message id="m1lhao_draw_date">
        <source>Draw date</source>
        <translation>Draw date</translation>
    </message>
    <message id="m1lhao_check_later">
        <source>This draw has not taken place yet. Check again after the draw.</source>
        <translation>This draw has not taken place yet. Check again after the draw.</translation>
    </message>
    <message id="m1lhao_pending_draw">
        <source>Pending draw</source>
        <translation>Pending draw</translation>
    </message>
    <message id="m1lhao_scan_full_ticket">
        <source>Scan the whole ticket to detect all codes</source>
        <translation>Scan the whole ticket to detect all codes</translation>
    </message>
    <message id="history_waiting_draw">
        <source>Waiting for draw</source>
        <translation>Waiting for draw</translation>
    </message>
    <message id="history_no_matches">
        <source>No numbers or stars matched</source>
        <translation>No numbers or stars matched</translation>
    </message>
    <message id="history_number_singular">
        <source>Number</source>
        <translation>Number</translation>
    </message>
    <message id="history_numbers_plural">
        <source>Numbers</source>
        <translation>Numbers</translation>
    </message>
    <message id="history_star_singular">
        <source>Star</source>
        <translation>Star</translation>
    </message>
    <message id="history_stars_plural">
        <source>Stars</source>
        <translation>Stars</translation>
    </message>
    <message id="history_correct">
        <source>correct</source>
        <translation>correct</translation>
    </message>
    <message id="history_draw_number">
        <source>Draw No.</source>
        <translation>Draw No.</translation>
    </message>
    <message id="history_machine_id">
        <source>Machine ID</source>
        <translation>Machine ID</translation>
    </message>
    <message id="history_ball_set">
        <source>Ball Set</source>
        <translation>Ball Set</translation>
    </message>
    <message id="xai_tap_hint">
        <source>Tap a number to see why the AI chose it</source>
        <translation>Tap a number to see why the AI chose it</translation>
    </message>
    <message id="xai_why_chosen">
        <source>Why this was chosen</source>
        <translation>Why this was chosen</translation>
    </message>
    <message id="xai_confidence">
        <source>Confidence</source>
        <translation>Confidence</translation>
    </message>
    <message id="xai_frequency">
        <source>Frequency</source>
        <translation>Frequency</translation>
    </message>
    <message id="xai_gap">
        <source>Last seen</source>
        <translation>Last seen</translation>
    </message>
    <message id="xai_draws_ago">
        <source>draws ago</source>
        <translation>draws ago</translation>
    </message>
    <message id="xai_times">
        <source>times</source>
        <translation>times</translation>
    </message>
    <message id="xai_hot">
        <source>Hot - appears frequently</source>
        <translation>Hot - appears frequently</translation>
    </message>
    <message id="xai_cold">
        <source>Cold - hasn't appeared recently</source>
        <translation>Cold - hasn't appeared recently</translation>
    </message>
    <message id="xai_due">
        <source>Likely to appear soon</source>
        <translation>Likely to appear soon</translation>
    </message>
    <message id="dash_title">
        <source>Lottery Key Display</source>
        <translation>Lottery Key Display</translation>
    </message>
    <message id="dash_prediction">
        <source>AI Prediction</source>
        <translation>AI Prediction</translation>
    </message>
    <message id="dash_generate">
        <source>Generate New Key</source>
        <translation>Generate New Key</translation>
    </message>
    <message id="dash_accuracy">
        <source>Accuracy</source>
        <translation>Accuracy</translation>
    </message>
    <message id="dash_numbers_matched">
        <source>numbers matched</source>
        <translation>numbers matched</translation>
    </message>
    <message id="dash_countdown">
        <source>Next Draw Countdown</source>
        <translation>Next Draw Countdown</translation>
    </message>
    <message id="dash_next_draw">
        <source>Next Draw:</source>
        <translation>Next Draw:</translation>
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
        <translation>Your Accuracy</translation>
    </message>
    <message id="dash_last_key">
        <source>Last Key</source>
        <translation>Last Key</translation>
    </message>
    <message id="dash_no_keys_yet">
        <source>You haven't generated any keys yet</source>
        <translation>You haven't generated any keys yet</translation>
    </message>
    <message id="dash_waiting_draw">
        <source>Waiting for draw</source>
        <translation>Waiting for draw</translation>
    </message>
    <message id="dash_last_draw">
        <source>Last Draw</source>
        <translation>Last Draw</translation>
    </message>
    <message id="dash_loading">
        <source>Loading...</source>
        <translation>Loading...</translation>
    </message>
    <message id="dash_target_draw">
        <source>Target draw</source>
        <translation>Target draw</translation>
    </message>
    <message id="day_mon">
        <source>Mon</source>
        <translation>Mon</translation>
    </message>
    <message id="day_tue">
        <source>Tue</source>
        <translation>Tue</translation>
    </message>
    <message id="day_wed">
        <source>Wed</source>
        <translation>Wed</translation>
    </message>
    <message id="day_thu">
        <source>Thu</source>
        <translation>Thu</translation>
    </message>
    <message id="day_fri">
        <source>Fri</source>
        <translation>Fri</translation>
    </message>
    <message id="day_sat">
        <source>Sat</source>
        <translation>Sat</translation>
    </message>
    <message id="day_sun">
        <source>Sun</source>
        <translation>Sun</translation>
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
        <translation>Mar</translation>
    </message>
    <message id="month_apr">
        <source>Apr</source>
        <translation>Apr</translation>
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
        <translation>Aug</translation>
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
        <translation>Dec</translation>
    </message>
    <message id="gen_title">
        <source>Generate AI Keys</source>
        <translation>Generate AI Keys</translation>
    </message>
    <message id="gen_subtitle">
        <source>AI Engine for optimized combinations</source>
        <translation>AI Engine for optimized combinations</translation>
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
        <translation>Enterprise</translation>
    </message>
    <message id="gen_simple_title">
        <source>Simple Bet (5+2)</source>
        <translation>Simple Bet (5+2)</translation>
    </message>
    <message id="gen_simple_desc">
        <source>Generate 5 numbers + 2 stars optimized by AI</source>
        <translation>Generate 5 numbers + 2 stars optimized by AI</translation>
    </message>
    <message id="gen_button">
        <source>Generate</source>
        <translation>Generate</translation>
    </message>
    <message id="gen_multipla_title">
        <source>Multiple Bet</source>
        <translation>Multiple Bet</translation>
    </message>
    <message id="gen_multipla_desc">
        <source>Choose more numbers and/or stars</source>
        <translation>Choose more numbers and/or stars</translation>
    </message>
    <message id="gen_via_cloud">
        <source>Generated via Cloud AI</source>
        <translation>Generated via Cloud AI</translation>
    </message>
    <message id="enterprise_title">
        <source>Enterprise API</source>
        <translation>Enterprise API</translation>
    </message>
    <message id="enterprise_desc">
        <source>B2B solution for casinos and betting houses</source>
        <translation>B2B solution for casinos and betting houses</translation>
    </message>
    <message id="enterprise_api">
        <source>Unlimited API access</source>
        <translation>Unlimited API access</translation>
    </message>
    <message id="enterprise_batch">
        <source>Batch generation</source>
        <translation>Batch generation</translation>
    </message>
    <message id="enterprise_support">
        <source>Dedicated 24/7 support</source>
        <translation>Dedicated 24/7 support</translation>
    </message>
    <message id="engine_ai_cloud">
        <source>Cloud AI</source>
        <translation>Cloud AI</translation>
    </message>
    <message id="engine_local">
        <source>Local AI</source>
        <translation>Local AI</translation>
    </message>
    <message id="engine_comparison">
        <source>Engine Comparison</source>
        <translation>Engine Comparison</translation>
    </message>
    <message id="engine_comparison_desc">
        <source>Log-loss measures prediction accuracy (lower = better). Diversity measures the variety of combinations generated (higher = less chance of sharing prizes). Our engines optimize both!</source>
        <translation>Log-loss measures prediction accuracy (lower = better). Diversity measures the variety of combinations generated (higher = less chance of sharing prizes). Our engines optimize both!</translation>
    </message>
    <message id="hist_title">
        <source>Key History</source>
        <translation>Key History</translation>
    </message>
    <message id="hist_export">
        <source>Export CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message id="hist_all">
        <source>All</source>
        <translation>All</translation>
    </message>
    <message id="hist_today">
        <source>Today</source>
        <translation>Today</translation>
    </message>
    <message id="hist_week">
        <source>This Week</source>
        <translation>This Week</translation>
    </message>
    <message id="hist_month">
        <source>This Month</source>
        <translation>This Month</translation>
    </message>
    <message id="hist_matched">
        <source>Matched</source>
        <translation>Matched</translation>
    </message>
    <message id="hist_empty">
        <source>No keys generated yet</source>
        <translation>No keys generated yet</translation>
    </message>
    <message id="hist_draw_number">
        <source>Draw #</source>
        <translation>Draw #</translation>
    </message>
    <message id="hist_no_data">
        <source>No data for this period</source>
        <translation>No data for this period</translation>
    </message>
    <message id="stats_title">
        <source>Statistics</source>
        <translation>Statistics</translation>
    </message>
    <message id="stats_subtitle">
        <source>EuroMillions draw analysis</source>
        <translation>EuroMillions draw analysis</translation>
    </message>
    <message id="stats_total">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="stats_avg">
        <source>Avg Match</source>
        <translation>Avg Match</translation>
    </message>
    <message id="stats_best">
        <source>Best</source>
        <translation>Best</translation>
    </message>
    <message id="stats_performance">
        <source>Performance</source>
        <translation>Performance</translation>
    </message>
    <message id="stats_accuracy">
        <source>Accuracy</source>
        <translation>Accuracy</translation>
    </message>
    <message id="stats_pattern">
        <source>Pattern</source>
        <translation>Pattern</translation>
    </message>
    <message id="stats_trend">
        <source>Trend</source>
        <translation>Trend</translation>
    </message>
    <message id="stats_analysis">
        <source>Analysis</source>
        <translation>Analysis</translation>
    </message>
    <message id="stats_hot">
        <source>Hot Numbers</source>
        <translation>Hot Numbers</translation>
    </message>
    <message id="stats_star_analysis">
        <source>Star Analysis</source>
        <translation>Star Analysis</translation>
    </message>
    <message id="stats_hot_stars">
        <source>Hot Stars</source>
        <translation>Hot Stars</translation>
    </message>
    <message id="stats_cold_stars">
        <source>Cold Stars</source>
        <translation>Cold Stars</translation>
    </message>
    <message id="stats_frequencies">
        <source>Frequencies</source>
        <translation>Frequencies</translation>
    </message>
    <message id="stats_pairs">
        <source>Pairs</source>
        <translation>Pairs</translation>
    </message>
    <message id="stats_gaps">
        <source>Gaps</source>
        <translation>Gaps</translation>
    </message>
    <message id="stats_all_time">
        <source>Since 2016</source>
        <translation>Since 2016</translation>
    </message>
    <message id="stats_1year">
        <source>Last year</source>
        <translation>Last year</translation>
    </message>
    <message id="stats_6months">
        <source>Last 6 months</source>
        <translation>Last 6 months</translation>
    </message>
    <message id="stats_30days">
        <source>Last 30 days</source>
        <translation>Last 30 days</translation>
    </message>
    <message id="stats_no_data">
        <source>No data available</source>
        <translation>No data available</translation>
    </message>
    <message id="stats_draws_analyzed">
        <source>draws analyzed</source>
        <translation>draws analyzed</translation>
    </message>
    <message id="stats_most_drawn">
        <source>Most drawn</source>
        <translation>Most drawn</translation>
    </message>
    <message id="stats_least_drawn">
        <source>Least drawn</source>
        <translation>Least drawn</translation>
    </message>
    <message id="stats_stars">
        <source>Stars</source>
        <translation>Stars</translation>
    </message>
    <message id="stats_frequency_table">
        <source>Frequency Table</source>
        <translation>Frequency Table</translation>
    </message>
    <message id="stats_count">
        <source>Count</source>
        <translation>Count</translation>
    </message>
    <message id="stats_gap">
        <source>Gap</source>
        <translation>Gap</translation>
    </message>
    <message id="stats_consecutive_pairs">
        <source>Consecutive Pairs</source>
        <translation>Consecutive Pairs</translation>
    </message>
    <message id="stats_common_pairs">
        <source>Common Pairs</source>
        <translation>Common Pairs</translation>
    </message>
    <message id="stats_triplets">
        <source>Consecutive Triplets</source>
        <translation>Consecutive Triplets</translation>
    </message>
    <message id="stats_star_pairs">
        <source>Star Pairs</source>
        <translation>Star Pairs</translation>
    </message>
    <message id="stats_overdue_numbers">
        <source>Overdue Numbers</source>
        <translation>Overdue Numbers</translation>
    </message>
    <message id="stats_overdue_stars">
        <source>Overdue Stars</source>
        <translation>Overdue Stars</translation>
    </message>
    <message id="stats_draws">
        <source>draws</source>
        <translation>draws</translation>
    </message>
    <message id="stats_last_seen">
        <source>Last seen</source>
        <translation>Last seen</translation>
    </message>
    <message id="stats_very_overdue">
        <source>Very Overdue</source>
        <translation>Very Overdue</translation>
    </message>
    <message id="stats_due">
        <source>Due</source>
        <translation>Due</translation>
    </message>
    <message id="stats_sum_distribution">
        <source>Sum of 5 Numbers</source>
        <translation>Sum of 5 Numbers</translation>
    </message>
    <message id="stats_odd_even">
        <source>Odd and Even</source>
        <translation>Odd and Even</translation>
    </message>
    <message id="stats_bell_curve">
        <source>Distribution Curve</source>
        <translation>Distribution Curve</translation>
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
        <translation>Ideal sum is between 110-170</translation>
    </message>
    <message id="stats_temperature">
        <source>Temperature</source>
        <translation>Temperature</translation>
    </message>
    <message id="stats_temp_title">
        <source>What does Hot/Cold mean?</source>
        <translation>What does Hot/Cold mean?</translation>
    </message>
    <message id="stats_hot_desc">
        <source>Hot: drawn in the last 3 draws</source>
        <translation>Hot: drawn in the last 3 draws</translation>
    </message>
    <message id="stats_normal_desc">
        <source>Normal: drawn 4-9 draws ago</source>
        <translation>Normal: drawn 4-9 draws ago</translation>
    </message>
    <message id="stats_cold_desc">
        <source>Cold: not drawn for 10+ draws</source>
        <translation>Cold: not drawn for 10+ draws</translation>
    </message>
    <message id="stats_cold_numbers">
        <source>Cold Numbers</source>
        <translation>Cold Numbers</translation>
    </message>
    <message id="stats_not_drawn_for">
        <source>Not drawn for</source>
        <translation>Not drawn for</translation>
    </message>
    <message id="stats_very_cold">
        <source>Very Cold</source>
        <translation>Very Cold</translation>
    </message>
    <message id="stats_cold">
        <source>Cold</source>
        <translation>Cold</translation>
    </message>
    <message id="stats_warming">
        <source>Warming Up</source>
        <translation>Warming Up</translation>
    </message>
    <message id="stats_gap_explanation">
        <source>Gap = how many draws since the number last appeared</source>
        <translation>Gap = how many draws since the number last appeared</translation>
    </message>
    <message id="stats_count_explanation">
        <source>Count = how many times the number was drawn</source>
        <translation>Count = how many times the number was drawn</translation>
    </message>
    <message id="stats_format_explanation">
        <source>E.g.: 181x gap:28 = drawn 181 times, last seen 28 draws ago</source>
        <translation>E.g.: 181x gap:28 = drawn 181 times, last seen 28 draws ago</translation>
    </message>
    <message id="stats_most_drawn_desc">
        <source>Numbers that were drawn most frequently</source>
        <translation>Numbers that were drawn most frequently</translation>
    </message>
    <message id="stats_least_drawn_desc">
        <source>Numbers that were drawn least frequently</source>
        <translation>Numbers that were drawn least frequently</translation>
    </message>
    <message id="stats_most_stars_desc">
        <source>Stars that were drawn most frequently</source>
        <translation>Stars that were drawn most frequently</translation>
    </message>
    <message id="stats_least_stars_desc">
        <source>Stars that were drawn least frequently</source>
        <translation>Stars that were drawn least frequently</translation>
    </message>
    <message id="stats_pairs_explanation">
        <source>Analysis of numbers that frequently appear together</source>
        <translation>Analysis of numbers that frequently appear together</translation>
    </message>
    <message id="stats_consecutive_pairs_desc">
        <source>Sequential numbers that appear together (e.g.: 12-13)</source>
        <translation>Sequential numbers that appear together (e.g.: 12-13)</translation>
    </message>
    <message id="stats_common_pairs_desc">
        <source>Any two numbers that frequently appear together</source>
        <translation>Any two numbers that frequently appear together</translation>
    </message>
    <message id="stats_triplets_desc">
        <source>Three consecutive numbers that appear together (e.g.: 5-6-7)</source>
        <translation>Three consecutive numbers that appear together (e.g.: 5-6-7)</translation>
    </message>
    <message id="stats_star_pairs_desc">
        <source>The two stars that most frequently appear together</source>
        <translation>The two stars that most frequently appear together</translation>
    </message>
    <message id="stats_analysis_tab">
        <source>Number Analysis</source>
        <translation>Number Analysis</translation>
    </message>
    <message id="stats_analysis_explanation">
        <source>Analysis of drawn number distribution</source>
        <translation>Analysis of drawn number distribution</translation>
    </message>
    <message id="stats_sum_desc">
        <source>Sum: The sum of 5 numbers typically ranges between 110-170</source>
        <translation>Sum: The sum of 5 numbers typically ranges between 110-170</translation>
    </message>
    <message id="stats_odd_even_desc">
        <source>Odd/Even: Distribution between odd and even numbers</source>
        <translation>Odd/Even: Distribution between odd and even numbers</translation>
    </message>
    <message id="stats_bell_curve_desc">
        <source>Curve: How numbers are distributed across value ranges</source>
        <translation>Curve: How numbers are distributed across value ranges</translation>
    </message>
    <message id="block_window_title">
        <source>Block Window</source>
        <translation>Block Window</translation>
    </message>
    <message id="block_window_msg">
        <source>Cannot generate keys between 7PM and 11:59PM on draw days.</source>
        <translation>Cannot generate keys between 7PM and 11:59PM on draw days.</translation>
    </message>
    <message id="block_window_reason">
        <source>The AI waits for the official draw result to learn from the latest data and provide more accurate predictions. Generation will resume automatically after the draw.</source>
        <translation>The AI waits for the official draw result to learn from the latest data and provide more accurate predictions. Generation will resume automatically after the draw.</translation>
    </message>
    <message id="wt_available_in_settings">
        <source>You can view the tutorial anytime in Settings &gt; Guided Tutorial</source>
        <translation>You can view the tutorial anytime in Settings &gt; Guided Tutorial</translation>
    </message>
    <message id="wt_skip">
        <source>Skip</source>
        <translation>Skip</translation>
    </message>
    <message id="wt_next">
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message id="wt_start">
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message id="wt_welcome_title">
        <source>Welcome to Quintara!</source>
        <translation>Welcome to Quintara!</translation>
    </message>
    <message id="wt_welcome_msg">
        <source>Want a quick tour of the app?</source>
        <translation>Want a quick tour of the app?</translation>
    </message>
    <message id="wt_yes_show">
        <source>Yes, show me!</source>
        <translation>Yes, show me!</translation>
    </message>
    <message id="wt_no_skip">
        <source>No, thanks</source>
        <translation>No, thanks</translation>
    </message>
    <message id="wt_step1_title">
        <source>Smart Generation</source>
        <translation>Smart Generation</translation>
    </message>
    <message id="wt_step1_desc">
        <source>Quintara uses advanced AI to analyze thousands of draws.</source>
        <translation>Quintara uses advanced AI to analyze thousands of draws.</translation>
    </message>
    <message id="wt_step2_title">
        <source>Cloud AI Engine</source>
        <translation>Cloud AI Engine</translation>
    </message>
    <message id="wt_step2_desc">
        <source>Our Cloud AI processes complex patterns in real time.</source>
        <translation>Our Cloud AI processes complex patterns in real time.</translation>
    </message>
    <message id="wt_step3_title">
        <source>Complete History</source>
        <translation>Complete History</translation>
    </message>
    <message id="wt_step3_desc">
        <source>All your keys are saved.</source>
        <translation>All your keys are saved.</translation>
    </message>
    <message id="wt_step4_title">
        <source>Detailed Statistics</source>
        <translation>Detailed Statistics</translation>
    </message>
    <message id="wt_step4_desc">
        <source>Analyze frequencies, common pairs, number temperature.</source>
        <translation>Analyze frequencies, common pairs, number temperature.</translation>
    </message>
    <message id="pro_first_name">
        <source>First Name</source>
        <translation>First Name</translation>
    </message>
    <message id="pro_last_name">
        <source>Last Name</source>
        <translation>Last Name</translation>
    </message>
    <message id="pro_phone_number">
        <source>Mobile number</source>
        <translation>Mobile number</translation>
    </message>
    <message id="pro_my_data">
        <source>My Details</source>
        <translation>My Details</translation>
    </message>
    <message id="pro_edit">
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message id="pro_data_saved">
        <source>Details saved successfully</source>
        <translation>Details saved successfully</translation>
    </message>
    <message id="set_title">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="set_general">
        <source>General</source>
        <translation>General</translation>
    </message>
    <message id="set_language">
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message id="set_notifications">
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message id="set_dark_mode">
        <source>Dark Mode</source>
        <translation>Dark Mode</translation>
    </message>
    <message id="set_about">
        <source>About</source>
        <translation>About</translation>
    </message>
    <message id="set_version">
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message id="set_changelog">
        <source>Version History</source>
        <translation>Version History</translation>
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
        <translation>What's New</translation>
    </message>
    <message id="set_links_section">
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message id="set_show_onboarding">
        <source>Show introduction again</source>
        <translation>Show introduction again</translation>
    </message>
    <message id="set_security_section">
        <source>Security</source>
        <translation>Security</translation>
    </message>
    <message id="set_biometric_login">
        <source>Fingerprint Login</source>
        <translation>Fingerprint Login</translation>
    </message>
    <message id="notifications_enabled">
        <source>Notifications enabled</source>
        <translation>Notifications enabled</translation>
    </message>
    <message id="notifications_disabled">
        <source>Notifications disabled</source>
        <translation>Notifications disabled</translation>
    </message>
    <message id="notifications_permission_denied">
        <source>Notification permission denied. Enable it in your system settings.</source>
        <translation>Notification permission denied. Enable it in your system settings.</translation>
    </message>
    <message id="changelog_title">
        <source>Changelog</source>
        <translation>Changelog</translation>
    </message>
    <message id="changelog_subtitle">
        <source>View version history</source>
        <translation>View version history</translation>
    </message>
    <message id="changelog_latest">
        <source>CURRENT</source>
        <translation>CURRENT</translation>
    </message>
    <message id="cl_240_1">
        <source>New &quot;Latest Draw&quot; card in Dashboard with numbers and stars</source>
        <translation>New &quot;Latest Draw&quot; card in Dashboard with numbers and stars</translation>
    </message>
    <message id="cl_240_2">
        <source>Machine ID and Ball Set ID shown for each draw</source>
        <translation>Machine ID and Ball Set ID shown for each draw</translation>
    </message>
    <message id="cl_240_3">
        <source>Wider sidebar for long text</source>
        <translation>Wider sidebar for long text</translation>
    </message>
    <message id="cl_230_1">
        <source>My Keys - save favorite keys ⭐</source>
        <translation>My Keys - save favorite keys ⭐</translation>
    </message>
    <message id="cl_230_2">
        <source>Favorite keys compared with the last draw</source>
        <translation>Favorite keys compared with the last draw</translation>
    </message>
    <message id="cl_230_3">
        <source>Name, rename and delete favorite keys</source>
        <translation>Name, rename and delete favorite keys</translation>
    </message>
    <message id="cl_230_4">
        <source>Save generated key button directly</source>
        <translation>Save generated key button directly</translation>
    </message>
    <message id="cl_224_1">
        <source>Biometric prompt after login/register</source>
        <translation>Biometric prompt after login/register</translation>
    </message>
    <message id="cl_224_2">
        <source>Credentials stored securely for biometric login</source>
        <translation>Credentials stored securely for biometric login</translation>
    </message>
    <message id="cl_224_3">
        <source>Onboarding flow fixes</source>
        <translation>Onboarding flow fixes</translation>
    </message>
    <message id="cl_223_1">
        <source>Biometric toggle in Settings (Security)</source>
        <translation>Biometric toggle in Settings (Security)</translation>
    </message>
    <message id="cl_223_2">
        <source>Sign-in with a 6-digit code sent by email</source>
        <translation>Sign-in with a 6-digit code sent by email</translation>
    </message>
    <message id="cl_223_3">
        <source>Guided tutorial available in Settings</source>
        <translation>Guided tutorial available in Settings</translation>
    </message>
    <message id="cl_223_4">
        <source>Onboarding flow improvements</source>
        <translation>Onboarding flow improvements</translation>
    </message>
    <message id="cl_222_1">
        <source>Google Sign-In (Android and iOS)</source>
        <translation>Google Sign-In (Android and iOS)</translation>
    </message>
    <message id="cl_222_2">
        <source>Registration with first name, last name and phone</source>
        <translation>Registration with first name, last name and phone</translation>
    </message>
    <message id="cl_222_3">
        <source>Clearer error messages at sign-in</source>
        <translation>Clearer error messages at sign-in</translation>
    </message>
    <message id="cl_222_4">
        <source>Login screen improvements</source>
        <translation>Login screen improvements</translation>
    </message>
    <message id="cl_221_1">
        <source>Draw date translated to all languages</source>
        <translation>Draw date translated to all languages</translation>
    </message>
    <message id="cl_221_2">
        <source>Revised French, German, Italian and Spanish translations</source>
        <translation>Revised French, German, Italian and Spanish translations</translation>
    </message>
    <message id="cl_221_3">
        <source>Fixed next draw calculation</source>
        <translation>Fixed next draw calculation</translation>
    </message>
    <message id="cl_221_4">
        <source>Fixed duplicate walkthrough</source>
        <translation>Fixed duplicate walkthrough</translation>
    </message>
    <message id="cl_220_1">
        <source>Transparency Dashboard with scientific metrics</source>
        <translation>Transparency Dashboard with scientific metrics</translation>
    </message>
    <message id="cl_220_2">
        <source>Randomness tests (Chi-squared, Runs test, Autocorrelation)</source>
        <translation>Randomness tests (Chi-squared, Runs test, Autocorrelation)</translation>
    </message>
    <message id="cl_220_3">
        <source>Scientific comparison of the engines against a random baseline</source>
        <translation>Scientific comparison of the engines against a random baseline</translation>
    </message>
    <message id="cl_220_4">
        <source>New &quot;The Truth&quot; section about probabilities</source>
        <translation>New &quot;The Truth&quot; section about probabilities</translation>
    </message>
    <message id="cl_220_5">
        <source>AI Lab with the metrics of each engine</source>
        <translation>AI Lab with the metrics of each engine</translation>
    </message>
    <message id="cl_220_6">
        <source>Battle Mode: engine predictions vs real result</source>
        <translation>Battle Mode: engine predictions vs real result</translation>
    </message>
    <message id="cl_220_7">
        <source>Replaced &quot;Cloud&quot; with &quot;AI Server&quot;</source>
        <translation>Replaced &quot;Cloud&quot; with &quot;AI Server&quot;</translation>
    </message>
    <message id="cl_210_1">
        <source>AI Server with multiple algorithms</source>
        <translation>AI Server with multiple algorithms</translation>
    </message>
    <message id="cl_210_4">
        <source>Advanced statistics with Temperature</source>
        <translation>Advanced statistics with Temperature</translation>
    </message>
    <message id="cl_210_5">
        <source>Redesigned dashboard with real accuracy</source>
        <translation>Redesigned dashboard with real accuracy</translation>
    </message>
    <message id="cl_150_1">
        <source>Frequency and Pairs statistics</source>
        <translation>Frequency and Pairs statistics</translation>
    </message>
    <message id="cl_150_2">
        <source>Number sum and odd/even distribution</source>
        <translation>Number sum and odd/even distribution</translation>
    </message>
    <message id="cl_150_3">
        <source>Period filters (30 days, 6 months, 1 year)</source>
        <translation>Period filters (30 days, 6 months, 1 year)</translation>
    </message>
    <message id="cl_120_1">
        <source>Multi-language support (6 languages)</source>
        <translation>Multi-language support (6 languages)</translation>
    </message>
    <message id="cl_120_2">
        <source>Multiple bets with up to 11 numbers and 12 stars</source>
        <translation>Multiple bets with up to 11 numbers and 12 stars</translation>
    </message>
    <message id="cl_120_3">
        <source>Local key history</source>
        <translation>Local key history</translation>
    </message>
    <message id="cl_100_1">
        <source>Initial release</source>
        <translation>Initial release</translation>
    </message>
    <message id="cl_100_2">
        <source>EuroMillions key generation (5 numbers + 2 stars)</source>
        <translation>EuroMillions key generation (5 numbers + 2 stars)</translation>
    </message>
    <message id="cl_100_3">
        <source>Draw countdown</source>
        <translation>Draw countdown</translation>
    </message>
    <message id="cl_259_1">
        <source>IMPROVED: History shows target draw date for each key</source>
        <translation>IMPROVED: History shows target draw date for each key</translation>
    </message>
    <message id="cl_257_1">
        <source>NEW: Automatic sync of all keys</source>
        <translation>NEW: Automatic sync of all keys</translation>
    </message>
    <message id="cl_257_2">
        <source>IMPROVED: Better performance and stability</source>
        <translation>IMPROVED: Better performance and stability</translation>
    </message>
    <message id="cl_256_1">
        <source>FIXED: Push notifications now register correctly</source>
        <translation>FIXED: Push notifications now register correctly</translation>
    </message>
    <message id="cl_255_1">
        <source>NEW: M1lhão detects future draws and shows the date</source>
        <translation>NEW: M1lhão detects future draws and shows the date</translation>
    </message>
    <message id="cl_255_2">
        <source>IMPROVED: Notification toggle works with real permissions</source>
        <translation>IMPROVED: Notification toggle works with real permissions</translation>
    </message>
    <message id="cl_254_1">
        <source>NEW: M1lhão automatically detects your country via IP</source>
        <translation>NEW: M1lhão automatically detects your country via IP</translation>
    </message>
    <message id="cl_254_2">
        <source>NEW: M1lhão results for Spain, the UK and France</source>
        <translation>NEW: M1lhão results for Spain, the UK and France</translation>
    </message>
    <message id="cl_254_3">
        <source>IMPROVED: M1lhão scrapers for ES, UK, FR</source>
        <translation>IMPROVED: M1lhão scrapers for ES, UK, FR</translation>
    </message>
    <message id="cl_252_1">
        <source>NEW: Fingerprint login support (biometrics)</source>
        <translation>NEW: Fingerprint login support (biometrics)</translation>
    </message>
    <message id="cl_252_2">
        <source>IMPROVED: Session kept when the app restarts</source>
        <translation>IMPROVED: Session kept when the app restarts</translation>
    </message>
    <message id="cl_252_3">
        <source>FIXED: Key history bug</source>
        <translation>FIXED: Key history bug</translation>
    </message>
    <message id="cl_251_1">
        <source>NEW: Redesigned dashboard with statistics</source>
        <translation>NEW: Redesigned dashboard with statistics</translation>
    </message>
    <message id="cl_251_2">
        <source>IMPROVED: History filter by source (AI Server / Local AI)</source>
        <translation>IMPROVED: History filter by source (AI Server / Local AI)</translation>
    </message>
    <message id="cl_251_3">
        <source>FIXED: Missing translations</source>
        <translation>FIXED: Missing translations</translation>
    </message>
    <message id="cl_250_1">
        <source>NEW: Push notifications for draws</source>
        <translation>NEW: Push notifications for draws</translation>
    </message>
    <message id="cl_250_2">
        <source>IMPROVED: Complete statistics screen</source>
        <translation>IMPROVED: Complete statistics screen</translation>
    </message>
    <message id="cl_242_1">
        <source>NEW: M1lhão OCR verification with camera</source>
        <translation>NEW: M1lhão OCR verification with camera</translation>
    </message>
    <message id="cl_242_2">
        <source>IMPROVED: Reading several codes on the same ticket</source>
        <translation>IMPROVED: Reading several codes on the same ticket</translation>
    </message>
    <message id="cl_242_3">
        <source>FIXED: Tablet layout</source>
        <translation>FIXED: Tablet layout</translation>
    </message>
    <message id="support_contact_title">
        <source>Contact Support</source>
        <translation>Contact Support</translation>
    </message>
    <message id="support_contact_subtitle">
        <source>Send an email to the team</source>
        <translation>Send an email to the team</translation>
    </message>
    <message id="support_topic">
        <source>Topic</source>
        <translation>Topic</translation>
    </message>
    <message id="support_topic_general">
        <source>General Question</source>
        <translation>General Question</translation>
    </message>
    <message id="support_topic_technical">
        <source>Technical Problem</source>
        <translation>Technical Problem</translation>
    </message>
    <message id="support_topic_suggestion">
        <source>Improvement Suggestion</source>
        <translation>Improvement Suggestion</translation>
    </message>
    <message id="support_subject">
        <source>Subject</source>
        <translation>Subject</translation>
    </message>
    <message id="support_subject_hint">
        <source>Brief description</source>
        <translation>Brief description</translation>
    </message>
    <message id="support_message">
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message id="support_message_hint">
        <source>Describe your request...</source>
        <translation>Describe your request...</translation>
    </message>
    <message id="support_send">
        <source>Send Email</source>
        <translation>Send Email</translation>
    </message>
    <message id="support_chat_title">
        <source>Support Chat</source>
        <translation>Support Chat</translation>
    </message>
    <message id="support_coming_soon">
        <source>Coming Soon</source>
        <translation>Coming Soon</translation>
    </message>
    <message id="bug_report_title">
        <source>Report Bug</source>
        <translation>Report Bug</translation>
    </message>
    <message id="bug_report_subtitle">
        <source>Help us improve</source>
        <translation>Help us improve</translation>
    </message>
    <message id="bug_report_desc">
        <source>Describe the problem you found</source>
        <translation>Describe the problem you found</translation>
    </message>
    <message id="bug_category">
        <source>Category</source>
        <translation>Category</translation>
    </message>
    <message id="bug_category_crash">
        <source>App Crash</source>
        <translation>App Crash</translation>
    </message>
    <message id="bug_category_generation">
        <source>Key Generation</source>
        <translation>Key Generation</translation>
    </message>
    <message id="bug_category_sync">
        <source>Sync / Data</source>
        <translation>Sync / Data</translation>
    </message>
    <message id="bug_category_ui">
        <source>Interface / Visual</source>
        <translation>Interface / Visual</translation>
    </message>
    <message id="bug_category_other">
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message id="bug_description">
        <source>Bug Description</source>
        <translation>Bug Description</translation>
    </message>
    <message id="bug_description_hint">
        <source>What happened?</source>
        <translation>What happened?</translation>
    </message>
    <message id="bug_send">
        <source>Send Report</source>
        <translation>Send Report</translation>
    </message>
    <message id="faq_title">
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message id="faq_subtitle">
        <source>Answers to common questions</source>
        <translation>Answers to common questions</translation>
    </message>
    <message id="faq_q1">
        <source>How does the AI accuracy work?</source>
        <translation>How does the AI accuracy work?</translation>
    </message>
    <message id="faq_a1">
        <source>The AI analyzes thousands of historical draws to identify statistical patterns.</source>
        <translation>The AI analyzes thousands of historical draws to identify statistical patterns.</translation>
    </message>
    <message id="faq_q3">
        <source>What is the block window?</source>
        <translation>What is the block window?</translation>
    </message>
    <message id="faq_a3">
        <source>Key generation is blocked on draw days between 7PM-11:59PM.</source>
        <translation>Key generation is blocked on draw days between 7PM-11:59PM.</translation>
    </message>
    <message id="faq_q4">
        <source>How do I view my key history?</source>
        <translation>How do I view my key history?</translation>
    </message>
    <message id="faq_a4">
        <source>In the side menu, click History.</source>
        <translation>In the side menu, click History.</translation>
    </message>
    <message id="walkthrough_title">
        <source>Guided Tutorial</source>
        <translation>Guided Tutorial</translation>
    </message>
    <message id="walkthrough_subtitle">
        <source>Learn how to use the app</source>
        <translation>Learn how to use the app</translation>
    </message>
    <message id="walkthrough_coming">
        <source>Guided tutorial coming soon</source>
        <translation>Guided tutorial coming soon</translation>
    </message>
    <message id="auth_login">
        <source>Sign In</source>
        <translation>Sign In</translation>
    </message>
    <message id="auth_register">
        <source>Register</source>
        <translation>Register</translation>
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
        <translation>Confirm Password</translation>
    </message>
    <message id="auth_first_name">
        <source>First Name</source>
        <translation>First Name</translation>
    </message>
    <message id="auth_last_name">
        <source>Last Name</source>
        <translation>Last Name</translation>
    </message>
    <message id="auth_phone">
        <source>Mobile</source>
        <translation>Mobile</translation>
    </message>
    <message id="auth_fill_all_fields">
        <source>Please fill all required fields</source>
        <translation>Please fill all required fields</translation>
    </message>
    <message id="auth_passwords_dont_match">
        <source>Passwords do not match</source>
        <translation>Passwords do not match</translation>
    </message>
    <message id="auth_password_too_short">
        <source>Password must be at least 6 characters</source>
        <translation>Password must be at least 6 characters</translation>
    </message>
    <message id="auth_logout">
        <source>Sign Out</source>
        <translation>Sign Out</translation>
    </message>
    <message id="auth_logout_confirm">
        <source>Are you sure you want to sign out?</source>
        <translation>Are you sure you want to sign out?</translation>
    </message>
    <message id="auth_welcome_back">
        <source>Welcome back!</source>
        <translation>Welcome back!</translation>
    </message>
    <message id="auth_account">
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message id="auth_logout_subtitle">
        <source>End the session and return to sign-in</source>
        <translation>End the session and return to sign-in</translation>
    </message>
    <message id="auth_or">
        <source>or</source>
        <translation>or</translation>
    </message>
    <message id="auth_magic_link">
        <source>Sign in with email link</source>
        <translation>Sign in with email link</translation>
    </message>
    <message id="auth_enter_email_first">
        <source>First enter your email</source>
        <translation>First enter your email</translation>
    </message>
    <message id="auth_check_email">
        <source>Check your email</source>
        <translation>Check your email</translation>
    </message>
    <message id="auth_magic_link_sent">
        <source>We sent a sign-in code to your email</source>
        <translation>We sent a sign-in code to your email</translation>
    </message>
    <message id="onboard_title_1">
        <source>Welcome to Quintara!</source>
        <translation>Welcome to Quintara!</translation>
    </message>
    <message id="onboard_desc_1">
        <source>We analyze over 2000 historical Euromillions draws to identify statistical patterns.</source>
        <translation>We analyze over 2000 historical Euromillions draws to identify statistical patterns.</translation>
    </message>
    <message id="onboard_title_2">
        <source>Important Note</source>
        <translation>Important Note</translation>
    </message>
    <message id="onboard_desc_2">
        <source>Lottery is random. Quintara does NOT guarantee prizes. Play responsibly.</source>
        <translation>Lottery is random. Quintara does NOT guarantee prizes. Play responsibly.</translation>
    </message>
    <message id="onboard_title_3">
        <source>Ready to Start!</source>
        <translation>Ready to Start!</translation>
    </message>
    <message id="onboard_desc_3">
        <source>Generate keys, save your favorites and follow the results of every draw.</source>
        <translation>Generate keys, save your favorites and follow the results of every draw.</translation>
    </message>
    <message id="onboard_next">
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message id="onboard_start">
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message id="onboard_dont_show">
        <source>Don't show again</source>
        <translation>Don't show again</translation>
    </message>
    <message id="ai_lab_tap_hint">
        <source>Tap an engine to see details</source>
        <translation>Tap an engine to see details</translation>
    </message>
    <message id="ai_lab_engines">
        <source>AI Engines</source>
        <translation>AI Engines</translation>
    </message>
    <message id="ai_lab_draws_analyzed">
        <source>draws analyzed</source>
        <translation>draws analyzed</translation>
    </message>
    <message id="ai_lab_type_mlp">
        <source>Neural Network that learns basic frequency patterns and combinations</source>
        <translation>Neural Network that learns basic frequency patterns and combinations</translation>
    </message>
    <message id="ai_lab_type_lstm">
        <source>Advanced Neural Network that memorizes sequences and detects temporal patterns</source>
        <translation>Advanced Neural Network that memorizes sequences and detects temporal patterns</translation>
    </message>
    <message id="ai_lab_type_ensemble">
        <source>System that combines multiple AI models for more accurate predictions</source>
        <translation>System that combines multiple AI models for more accurate predictions</translation>
    </message>
    <message id="ai_lab_type">
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message id="ai_lab_framework">
        <source>Framework</source>
        <translation>Framework</translation>
    </message>
    <message id="ai_lab_features">
        <source>Features</source>
        <translation>Features</translation>
    </message>
    <message id="ai_lab_engine_auto">
        <source>Automatically selects the best engine</source>
        <translation>Automatically selects the best engine</translation>
    </message>
    <message id="ai_lab_engine_lstm">
        <source>Sequence neural network focused on exclusive combinations</source>
        <translation>Sequence neural network focused on exclusive combinations</translation>
    </message>
    <message id="ai_lab_engine_mlp">
        <source>Neural network based on the historical frequency of the numbers</source>
        <translation>Neural network based on the historical frequency of the numbers</translation>
    </message>
    <message id="ai_lab_engine_ensemble">
        <source>Combines several models to detect cycles in the draws</source>
        <translation>Combines several models to detect cycles in the draws</translation>
    </message>
    <message id="ai_lab_engine_local">
        <source>Random generator on your device, no server connection</source>
        <translation>Random generator on your device, no server connection</translation>
    </message>
    <message id="ai_lab_metric_hit_rate">
        <source>Hit Rate</source>
        <translation>Hit Rate</translation>
    </message>
    <message id="ai_lab_metric_hit_rate_desc">
        <source>Percentage of correctly predicted numbers compared to actual draw results</source>
        <translation>Percentage of correctly predicted numbers compared to actual draw results</translation>
    </message>
    <message id="ai_lab_metric_vs_random">
        <source>AI vs Random</source>
        <translation>AI vs Random</translation>
    </message>
    <message id="ai_lab_metric_vs_random_desc">
        <source>How many more hits the AI gets compared to picking numbers randomly (like a machine does)</source>
        <translation>How many more hits the AI gets compared to picking numbers randomly (like a machine does)</translation>
    </message>
    <message id="ai_lab_metric_consistency">
        <source>Consistency</source>
        <translation>Consistency</translation>
    </message>
    <message id="ai_lab_metric_consistency_desc">
        <source>Engine stability over time. Higher values mean more predictable outputs and less variation</source>
        <translation>Engine stability over time. Higher values mean more predictable outputs and less variation</translation>
    </message>
    <message id="ai_lab_real_data_title">
        <source>REAL DATA</source>
        <translation>REAL DATA</translation>
    </message>
    <message id="ai_lab_real_data_desc">
        <source>The metrics shown are based on REAL data from {count} historical predictions verified against the official EuroMillions results since 2004.</source>
        <translation>The metrics shown are based on REAL data from {count} historical predictions verified against the official EuroMillions results since 2004.</translation>
    </message>
    <message id="ai_lab_real_data_disclaimer">
        <source>These values reflect the actual performance of the AI engines, without any adjustment or embellishment.</source>
        <translation>These values reflect the actual performance of the AI engines, without any adjustment or embellishment.</translation>
    </message>
    <message id="transparency_title">
        <source>Transparency</source>
        <translation>Transparency</translation>
    </message>
    <message id="transparency_subtitle">
        <source>Honest scientific metrics about our AI</source>
        <translation>Honest scientific metrics about our AI</translation>
    </message>
    <message id="transparency_disclaimer">
        <source>AI helps choose more exclusive combinations to maximize your potential winnings. Each draw is a new opportunity!</source>
        <translation>AI helps choose more exclusive combinations to maximize your potential winnings. Each draw is a new opportunity!</translation>
    </message>
    <message id="lottery_is_fair">
        <source>The Lottery is Fair</source>
        <translation>The Lottery is Fair</translation>
    </message>
    <message id="lottery_needs_review">
        <source>Needs Review</source>
        <translation>Needs Review</translation>
    </message>
    <message id="lottery_recommendation_fair">
        <source>The lottery is statistically random. Our AI helps you choose smarter, more exclusive combinations, increasing your chances of not having to share prizes.</source>
        <translation>The lottery is statistically random. Our AI helps you choose smarter, more exclusive combinations, increasing your chances of not having to share prizes.</translation>
    </message>
    <message id="lottery_recommendation_review">
        <source>Some tests suggest possible patterns. May warrant additional analysis.</source>
        <translation>Some tests suggest possible patterns. May warrant additional analysis.</translation>
    </message>
    <message id="truth_title">
        <source>The Scientific Truth</source>
        <translation>The Scientific Truth</translation>
    </message>
    <message id="truth_subtitle">
        <source>What no other lottery app tells you</source>
        <translation>What no other lottery app tells you</translation>
    </message>
    <message id="truth_math_title">
        <source>The Math Is Clear</source>
        <translation>The Math Is Clear</translation>
    </message>
    <message id="truth_math_content">
        <source>EuroMillions has 139,838,160 possible combinations. Each combination has EXACTLY the same probability of winning: 1 in 139 million. This is an immutable mathematical fact, not an opinion. No algorithm, AI, or &quot;secret system&quot; can change these probabilities.</source>
        <translation>EuroMillions has 139,838,160 possible combinations. Each combination has EXACTLY the same probability of winning: 1 in 139 million. This is an immutable mathematical fact, not an opinion. No algorithm, AI, or &quot;secret system&quot; can change these probabilities.</translation>
    </message>
    <message id="truth_impossible_title">
        <source>Why Nobody Can Predict</source>
        <translation>Why Nobody Can Predict</translation>
    </message>
    <message id="truth_impossible_content">
        <source>The draw machine is a chaotic system: tiny variations in air, temperature, ball rotation make the result TRULY random. Our statistical tests on 2000+ draws since 2004 confirm: there are no exploitable patterns. If there were, casinos and operators would have fixed it.</source>
        <translation>The draw machine is a chaotic system: tiny variations in air, temperature, ball rotation make the result TRULY random. Our statistical tests on 2000+ draws since 2004 confirm: there are no exploitable patterns. If there were, casinos and operators would have fixed it.</translation>
    </message>
    <message id="truth_scam_title">
        <source>Beware of Fraudulent Apps</source>
        <translation>Beware of Fraudulent Apps</translation>
    </message>
    <message id="truth_scam_content">
        <source>If any app promises to &quot;predict winning numbers&quot; or &quot;increase your chances of winning&quot;, it is LYING. Ask yourself: if it worked, why sell it for €5 instead of winning millions? These apps exploit confirmation bias - they only show &quot;hits&quot; and hide thousands of failures.</source>
        <translation>If any app promises to &quot;predict winning numbers&quot; or &quot;increase your chances of winning&quot;, it is LYING. Ask yourself: if it worked, why sell it for €5 instead of winning millions? These apps exploit confirmation bias - they only show &quot;hits&quot; and hide thousands of failures.</translation>
    </message>
    <message id="truth_our_approach_title">
        <source>What We Do (Honestly)</source>
        <translation>What We Do (Honestly)</translation>
    </message>
    <message id="truth_our_approach_content">
        <source>We don't promise miracles. Our AI analyzes WHICH combinations are popular and helps you AVOID THEM. Why? Because if you win with popular numbers, you share the prize with more people. The probability of winning is the same, but the potential prize is bigger.</source>
        <translation>We don't promise miracles. Our AI analyzes WHICH combinations are popular and helps you AVOID THEM. Why? Because if you win with popular numbers, you share the prize with more people. The probability of winning is the same, but the potential prize is bigger.</translation>
    </message>
    <message id="truth_conclusion">
        <source>We are the only app that tells you the truth: you cannot beat mathematics. But you can be smart about HOW you choose your numbers.</source>
        <translation>We are the only app that tells you the truth: you cannot beat mathematics. But you can be smart about HOW you choose your numbers.</translation>
    </message>
    <message id="test_number_frequency">
        <source>All Numbers Come Out Equally</source>
        <translation>All Numbers Come Out Equally</translation>
    </message>
    <message id="test_star_frequency">
        <source>All Stars Come Out Equally</source>
        <translation>All Stars Come Out Equally</translation>
    </message>
    <message id="test_sequences">
        <source>Draws Are Independent</source>
        <translation>Draws Are Independent</translation>
    </message>
    <message id="test_autocorrelation">
        <source>No Time Patterns</source>
        <translation>No Time Patterns</translation>
    </message>
    <message id="test_number_frequency_ok">
        <source>Verified: each number (1-50) comes out with the same frequency. None is &quot;hot&quot; or &quot;cold&quot;.</source>
        <translation>Verified: each number (1-50) comes out with the same frequency. None is &quot;hot&quot; or &quot;cold&quot;.</translation>
    </message>
    <message id="test_star_frequency_ok">
        <source>Verified: each star (1-12) comes out with the same frequency. No favorites.</source>
        <translation>Verified: each star (1-12) comes out with the same frequency. No favorites.</translation>
    </message>
    <message id="test_sequences_ok">
        <source>Verified: the result of one draw doesn't affect the next. They are independent.</source>
        <translation>Verified: the result of one draw doesn't affect the next. They are independent.</translation>
    </message>
    <message id="test_autocorrelation_ok">
        <source>Verified: there are no cycles or predictable patterns over time.</source>
        <translation>Verified: there are no cycles or predictable patterns over time.</translation>
    </message>
    <message id="test_needs_review">
        <source>This test needs more analysis.</source>
        <translation>This test needs more analysis.</translation>
    </message>
    <message id="test_passed_generic">
        <source>Test passed ✓</source>
        <translation>Test passed ✓</translation>
    </message>
    <message id="generated_keys">
        <source>Generated Keys</source>
        <translation>Generated Keys</translation>
    </message>
    <message id="numbers">
        <source>Numbers</source>
        <translation>Numbers</translation>
    </message>
    <message id="stars">
        <source>Stars</source>
        <translation>Stars</translation>
    </message>
    <message id="combinations">
        <source>Combinations</source>
        <translation>Combinations</translation>
    </message>
    <message id="key_count">
        <source>Keys</source>
        <translation>Keys</translation>
    </message>
    <message id="key">
        <source>key</source>
        <translation>key</translation>
    </message>
    <message id="total">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="keys">
        <source>keys</source>
        <translation>keys</translation>
    </message>
    <message id="draw_results">
        <source>Draw Results</source>
        <translation>Draw Results</translation>
    </message>
    <message id="draw_number">
        <source>Draw Number</source>
        <translation>Draw Number</translation>
    </message>
    <message id="no_draws">
        <source>No draws available</source>
        <translation>No draws available</translation>
    </message>
    <message id="no_comparison_data">
        <source>Comparison data not available</source>
        <translation>Comparison data not available</translation>
    </message>
    <message id="coming_soon">
        <source>COMING SOON</source>
        <translation>COMING SOON</translation>
    </message>
    <message id="contact_us">
        <source>Contact Us</source>
        <translation>Contact Us</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="link_website">
        <source>Official Website</source>
        <translation>Official Website</translation>
    </message>
    <message id="status_engine">
        <source>Engine</source>
        <translation>Engine</translation>
    </message>
    <message id="loading">
        <source>Loading...</source>
        <translation>Loading...</translation>
    </message>
    <message id="error">
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message id="success">
        <source>Success</source>
        <translation>Success</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="confirm">
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="first_name">
        <source>First Name</source>
        <translation>First Name</translation>
    </message>
    <message id="last_name">
        <source>Last Name</source>
        <translation>Last Name</translation>
    </message>
    <message id="last_updated">
        <source>Last updated</source>
        <translation>Last updated</translation>
    </message>
    <message id="email">
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message id="phone">
        <source>Phone</source>
        <translation>Phone</translation>
    </message>
    <message id="randomness_test">
        <source>Randomness Test</source>
        <translation>Randomness Test</translation>
    </message>
    <message id="randomness_test_explanation">
        <source>We analyze over 2000 draws since 2004 using recognized statistical tests (Chi-squared, Runs test, Autocorrelation). If the lottery were manipulated or biased, these tests would detect significant statistical patterns.</source>
        <translation>We analyze over 2000 draws since 2004 using recognized statistical tests (Chi-squared, Runs test, Autocorrelation). If the lottery were manipulated or biased, these tests would detect significant statistical patterns.</translation>
    </message>
    <message id="scientific_comparison">
        <source>Scientific Comparison</source>
        <translation>Scientific Comparison</translation>
    </message>
    <message id="comparison_data_building">
        <source>Data is being collected. Come back later.</source>
        <translation>Data is being collected. Come back later.</translation>
    </message>
    <message id="comparison_explanation">
        <source>For each historical draw, we simulate what each AI engine would have predicted using only data available UP TO that date. Then we compare with the actual result. This ensures an honest scientific evaluation.</source>
        <translation>For each historical draw, we simulate what each AI engine would have predicted using only data available UP TO that date. Then we compare with the actual result. This ensures an honest scientific evaluation.</translation>
    </message>
    <message id="statistical_tests">
        <source>Statistical Tests</source>
        <translation>Statistical Tests</translation>
    </message>
    <message id="statistical_tests_desc">
        <source>Each test checks if the draw is truly random. Green result = test passed.</source>
        <translation>Each test checks if the draw is truly random. Green result = test passed.</translation>
    </message>
    <message id="draws_analyzed">
        <source>draws analyzed</source>
        <translation>draws analyzed</translation>
    </message>
    <message id="what_is_randomness_test">
        <source>What is this test?</source>
        <translation>What is this test?</translation>
    </message>
    <message id="what_is_comparison">
        <source>How does the comparison work?</source>
        <translation>How does the comparison work?</translation>
    </message>
    <message id="prediction_count">
        <source>Predictions</source>
        <translation>Predictions</translation>
    </message>
    <message id="the_truth">
        <source>The Truth</source>
        <translation>The Truth</translation>
    </message>
</context>
</TS>
