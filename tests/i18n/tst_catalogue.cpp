// Checks the translation sources in src/i18n/translations: which message ids each language carries, in which
// order, and the exact wording of the texts that the pages rely on.

#include <QFile>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QXmlStreamReader>

#include <iterator>

#ifndef QUINTARA_TS_DIR
#error "QUINTARA_TS_DIR must name the folder of the .ts files"
#endif

namespace {

// Every message id, in catalogue order.
const char* const kCatalogueKeys[] = {
    // application
    "app_title",
    "app_subtitle",
    // navigation
    "nav_home",
    "nav_generate",
    "nav_results",
    "nav_analysis",
    "nav_my_keys",
    "nav_ai_lab",
    "nav_account",
    "nav_settings",
    "nav_m1lhao",
    "nav_history",
    "nav_stats",
    "nav_transparency",
    // personal keys
    "my_keys_title",
    "my_keys_empty_title",
    "my_keys_empty_subtitle",
    "my_keys_add",
    "my_keys_add_title",
    "my_keys_name_label",
    "my_keys_name_hint",
    "my_keys_select_numbers",
    "my_keys_select_stars",
    "my_keys_delete_title",
    "my_keys_edit_name",
    "my_keys_added",
    "my_keys_deleted",
    "my_keys_save",
    "my_keys_saved",
    "my_keys_already_saved",
    // M1lhão game
    "m1lhao_title",
    "m1lhao_latest",
    "m1lhao_draw",
    "m1lhao_search_title",
    "m1lhao_search_hint",
    "m1lhao_history",
    "m1lhao_no_results",
    "m1lhao_results",
    "m1lhao_codes_detected",
    "m1lhao_codes_found_select",
    "m1lhao_verify_all",
    "m1lhao_ocr_mobile_only",
    "m1lhao_scan_ticket",
    "m1lhao_scan_instructions",
    "m1lhao_scan_tip_full",
    "m1lhao_scan_tip_light",
    "m1lhao_scan_tip_readable",
    "m1lhao_open_camera",
    "m1lhao_no_code_found",
    "m1lhao_future_draw",
    "m1lhao_draw_date",
    "m1lhao_check_later",
    "m1lhao_pending_draw",
    "m1lhao_scan_full_ticket",
    // history entries
    "history_waiting_draw",
    "history_no_matches",
    "history_number_singular",
    "history_numbers_plural",
    "history_star_singular",
    "history_stars_plural",
    "history_correct",
    "history_draw_number",
    "history_machine_id",
    "history_ball_set",
    // number explanations
    "xai_tap_hint",
    "xai_why_chosen",
    "xai_confidence",
    "xai_frequency",
    "xai_gap",
    "xai_draws_ago",
    "xai_times",
    "xai_hot",
    "xai_cold",
    "xai_due",
    // home page
    "dash_title",
    "dash_prediction",
    "dash_generate",
    "dash_accuracy",
    "dash_numbers_matched",
    "dash_countdown",
    "dash_next_draw",
    "dash_hrs",
    "dash_mins",
    "dash_secs",
    "dash_your_accuracy",
    "dash_last_key",
    "dash_no_keys_yet",
    "dash_waiting_draw",
    "dash_last_draw",
    "dash_loading",
    "dash_target_draw",
    // weekday abbreviations
    "day_mon",
    "day_tue",
    "day_wed",
    "day_thu",
    "day_fri",
    "day_sat",
    "day_sun",
    // month abbreviations
    "month_jan",
    "month_feb",
    "month_mar",
    "month_apr",
    "month_may",
    "month_jun",
    "month_jul",
    "month_aug",
    "month_sep",
    "month_oct",
    "month_nov",
    "month_dec",
    // generate page
    "gen_title",
    "gen_subtitle",
    "gen_simple",
    "gen_multipla",
    "gen_enterprise",
    "gen_simple_title",
    "gen_simple_desc",
    "gen_button",
    "gen_multipla_title",
    "gen_multipla_desc",
    "gen_via_cloud",
    // enterprise
    "enterprise_title",
    "enterprise_desc",
    "enterprise_api",
    "enterprise_batch",
    "enterprise_support",
    // engine
    "engine_ai_cloud",
    "engine_local",
    "engine_comparison",
    "engine_comparison_desc",
    // history page
    "hist_title",
    "hist_export",
    "hist_all",
    "hist_today",
    "hist_week",
    "hist_month",
    "hist_matched",
    "hist_empty",
    "hist_draw_number",
    "hist_no_data",
    // statistics
    "stats_title",
    "stats_subtitle",
    "stats_total",
    "stats_avg",
    "stats_best",
    "stats_performance",
    "stats_accuracy",
    "stats_pattern",
    "stats_trend",
    "stats_analysis",
    "stats_hot",
    "stats_star_analysis",
    "stats_hot_stars",
    "stats_cold_stars",
    "stats_frequencies",
    "stats_pairs",
    "stats_gaps",
    "stats_all_time",
    "stats_1year",
    "stats_6months",
    "stats_30days",
    "stats_no_data",
    "stats_draws_analyzed",
    "stats_most_drawn",
    "stats_least_drawn",
    "stats_stars",
    "stats_frequency_table",
    "stats_count",
    "stats_gap",
    "stats_consecutive_pairs",
    "stats_common_pairs",
    "stats_triplets",
    "stats_star_pairs",
    "stats_overdue_numbers",
    "stats_overdue_stars",
    "stats_draws",
    "stats_last_seen",
    "stats_very_overdue",
    "stats_due",
    "stats_sum_distribution",
    "stats_odd_even",
    "stats_bell_curve",
    "stats_min",
    "stats_max",
    "stats_sum_tip",
    "stats_temperature",
    "stats_temp_title",
    "stats_hot_desc",
    "stats_normal_desc",
    "stats_cold_desc",
    "stats_cold_numbers",
    "stats_not_drawn_for",
    "stats_very_cold",
    "stats_cold",
    "stats_warming",
    "stats_gap_explanation",
    "stats_count_explanation",
    "stats_format_explanation",
    "stats_most_drawn_desc",
    "stats_least_drawn_desc",
    "stats_most_stars_desc",
    "stats_least_stars_desc",
    "stats_pairs_explanation",
    "stats_consecutive_pairs_desc",
    "stats_common_pairs_desc",
    "stats_triplets_desc",
    "stats_star_pairs_desc",
    "stats_analysis_tab",
    "stats_analysis_explanation",
    "stats_sum_desc",
    "stats_odd_even_desc",
    "stats_bell_curve_desc",
    // block window
    "block_window_title",
    "block_window_msg",
    "block_window_reason",
    // guided tour
    "wt_available_in_settings",
    "wt_skip",
    "wt_next",
    "wt_start",
    "wt_welcome_title",
    "wt_welcome_msg",
    "wt_yes_show",
    "wt_no_skip",
    "wt_step1_title",
    "wt_step1_desc",
    "wt_step2_title",
    "wt_step2_desc",
    "wt_step3_title",
    "wt_step3_desc",
    "wt_step4_title",
    "wt_step4_desc",
    // profile data
    "pro_first_name",
    "pro_last_name",
    "pro_phone_number",
    "pro_my_data",
    "pro_edit",
    "pro_data_saved",
    // settings
    "set_title",
    "set_general",
    "set_language",
    "set_notifications",
    "set_dark_mode",
    "set_about",
    "set_version",
    "set_changelog",
    "set_support",
    "set_support_section",
    "set_news_section",
    "set_links_section",
    "set_show_onboarding",
    "set_security_section",
    "set_biometric_login",
    // notifications
    "notifications_enabled",
    "notifications_disabled",
    "notifications_permission_denied",
    // changelog
    "changelog_title",
    "changelog_subtitle",
    "changelog_latest",
    // change log lines
    "cl_240_1",
    "cl_240_2",
    "cl_240_3",
    "cl_230_1",
    "cl_230_2",
    "cl_230_3",
    "cl_230_4",
    "cl_224_1",
    "cl_224_2",
    "cl_224_3",
    "cl_223_1",
    "cl_223_2",
    "cl_223_3",
    "cl_223_4",
    "cl_222_1",
    "cl_222_2",
    "cl_222_3",
    "cl_222_4",
    "cl_221_1",
    "cl_221_2",
    "cl_221_3",
    "cl_221_4",
    "cl_220_1",
    "cl_220_2",
    "cl_220_3",
    "cl_220_4",
    "cl_220_5",
    "cl_220_6",
    "cl_220_7",
    "cl_210_1",
    "cl_210_4",
    "cl_210_5",
    "cl_150_1",
    "cl_150_2",
    "cl_150_3",
    "cl_120_1",
    "cl_120_2",
    "cl_120_3",
    "cl_100_1",
    "cl_100_2",
    "cl_100_3",
    "cl_259_1",
    "cl_257_1",
    "cl_257_2",
    "cl_256_1",
    "cl_255_1",
    "cl_255_2",
    "cl_254_1",
    "cl_254_2",
    "cl_254_3",
    "cl_252_1",
    "cl_252_2",
    "cl_252_3",
    "cl_251_1",
    "cl_251_2",
    "cl_251_3",
    "cl_250_1",
    "cl_250_2",
    "cl_242_1",
    "cl_242_2",
    "cl_242_3",
    // support contact
    "support_contact_title",
    "support_contact_subtitle",
    "support_topic",
    "support_topic_general",
    "support_topic_technical",
    "support_topic_suggestion",
    "support_subject",
    "support_subject_hint",
    "support_message",
    "support_message_hint",
    "support_send",
    "support_chat_title",
    "support_coming_soon",
    // bug report
    "bug_report_title",
    "bug_report_subtitle",
    "bug_report_desc",
    "bug_category",
    "bug_category_crash",
    "bug_category_generation",
    "bug_category_sync",
    "bug_category_ui",
    "bug_category_other",
    "bug_description",
    "bug_description_hint",
    "bug_send",
    // frequently asked questions
    "faq_title",
    "faq_subtitle",
    "faq_q1",
    "faq_a1",
    "faq_q3",
    "faq_a3",
    "faq_q4",
    "faq_a4",
    // walkthrough
    "walkthrough_title",
    "walkthrough_subtitle",
    "walkthrough_coming",
    // sign-in
    "auth_login",
    "auth_register",
    "auth_email",
    "auth_password",
    "auth_confirm_password",
    "auth_first_name",
    "auth_last_name",
    "auth_phone",
    "auth_fill_all_fields",
    "auth_passwords_dont_match",
    "auth_password_too_short",
    "auth_logout",
    "auth_logout_confirm",
    "auth_welcome_back",
    "auth_account",
    "auth_logout_subtitle",
    "auth_or",
    "auth_magic_link",
    "auth_enter_email_first",
    "auth_check_email",
    "auth_magic_link_sent",
    // onboarding
    "onboard_title_1",
    "onboard_desc_1",
    "onboard_title_2",
    "onboard_desc_2",
    "onboard_title_3",
    "onboard_desc_3",
    "onboard_next",
    "onboard_start",
    "onboard_dont_show",
    // AI lab
    "ai_lab_tap_hint",
    "ai_lab_engines",
    "ai_lab_draws_analyzed",
    "ai_lab_type_mlp",
    "ai_lab_type_lstm",
    "ai_lab_type_ensemble",
    "ai_lab_type",
    "ai_lab_framework",
    "ai_lab_features",
    "ai_lab_engine_auto",
    "ai_lab_engine_lstm",
    "ai_lab_engine_mlp",
    "ai_lab_engine_ensemble",
    "ai_lab_engine_local",
    "ai_lab_metric_hit_rate",
    "ai_lab_metric_hit_rate_desc",
    "ai_lab_metric_vs_random",
    "ai_lab_metric_vs_random_desc",
    "ai_lab_metric_consistency",
    "ai_lab_metric_consistency_desc",
    "ai_lab_real_data_title",
    "ai_lab_real_data_desc",
    "ai_lab_real_data_disclaimer",
    // transparency
    "transparency_title",
    "transparency_subtitle",
    "transparency_disclaimer",
    // lottery
    "lottery_is_fair",
    "lottery_needs_review",
    "lottery_recommendation_fair",
    "lottery_recommendation_review",
    // transparency texts
    "truth_title",
    "truth_subtitle",
    "truth_math_title",
    "truth_math_content",
    "truth_impossible_title",
    "truth_impossible_content",
    "truth_scam_title",
    "truth_scam_content",
    "truth_our_approach_title",
    "truth_our_approach_content",
    "truth_conclusion",
    // randomness tests
    "test_number_frequency",
    "test_star_frequency",
    "test_sequences",
    "test_autocorrelation",
    "test_number_frequency_ok",
    "test_star_frequency_ok",
    "test_sequences_ok",
    "test_autocorrelation_ok",
    "test_needs_review",
    "test_passed_generic",
    // other
    "generated_keys",
    "numbers",
    "stars",
    "combinations",
    "key_count",
    "key",
    "total",
    "keys",
    "draw_results",
    "draw_number",
    "no_draws",
    "no_comparison_data",
    "coming_soon",
    "contact_us",
    "ok",
    "link_website",
    "status_engine",
    "loading",
    "error",
    "success",
    "cancel",
    "confirm",
    "save",
    "delete",
    "close",
    "first_name",
    "last_name",
    "last_updated",
    "email",
    "phone",
    "randomness_test",
    "randomness_test_explanation",
    "scientific_comparison",
    "comparison_data_building",
    "comparison_explanation",
    "statistical_tests",
    "statistical_tests_desc",
    "draws_analyzed",
    "what_is_randomness_test",
    "what_is_comparison",
    "prediction_count",
    "the_truth",
};

// Ids that only Portuguese and English carry; French, German, Italian and Spanish fall back to English for them.
const char* const kPortugueseEnglishOnly[] = {
    "block_window_reason",
    "wt_available_in_settings",
    "onboard_title_1",
    "onboard_desc_1",
    "onboard_title_2",
    "onboard_desc_2",
    "onboard_title_3",
    "onboard_desc_3",
    "onboard_next",
    "onboard_start",
    "onboard_dont_show",
    "set_show_onboarding",
    "statistical_tests_desc",
    "lottery_recommendation_fair",
    "lottery_recommendation_review",
    "what_is_randomness_test",
    "randomness_test_explanation",
    "what_is_comparison",
    "comparison_explanation",
    "prediction_count",
    "last_updated",
    "the_truth",
    "truth_title",
    "truth_subtitle",
    "truth_math_title",
    "truth_math_content",
    "truth_impossible_title",
    "truth_impossible_content",
    "truth_scam_title",
    "truth_scam_content",
    "truth_our_approach_title",
    "truth_our_approach_content",
    "truth_conclusion",
    "test_number_frequency",
    "test_star_frequency",
    "test_sequences",
    "test_autocorrelation",
    "test_number_frequency_ok",
    "test_star_frequency_ok",
    "test_sequences_ok",
    "test_autocorrelation_ok",
    "test_needs_review",
    "test_passed_generic",
};

// The one Portuguese gap: the page shows the English text instead.
const char* const kPortugueseMissing = "no_comparison_data";

// The one text with a placeholder, filled in by the AI lab page.
const char* const kPlaceholderKey = "ai_lab_real_data_desc";

// Ties a language's short code to the language name its translation file must declare. The two are
// separate because they can differ: Portuguese is looked up as "pt" throughout these tests, while
// its file has to say "pt_PT". For the other five entries both strings are the same.
struct LanguageFile {
    // Serves three purposes, so one change moves them together: it completes the file name (pt
    // gives quintara_pt.ts), it is the key under which the parsed file is stored in m_files, and
    // it is the tag of the rows made by addLanguageRows().
    const char* code;
    // Compared with the language attribute of the TS root element in initTestCase(). The match is
    // exact and case-sensitive, so "pt" or "pt-PT" in the Portuguese file would fail against
    // "pt_PT".
    const char* tsLanguage;
};

// Drives both the loading in initTestCase() and the rows of the per-language tests. A further
// entry is therefore picked up there without more work, but keysPerLanguage_data() lists its
// languages by hand and needs its own row with a count. expectedKeys() would treat a new code like
// French, that is, without the ids in kPortugueseEnglishOnly.
const LanguageFile kLanguages[] = {
    {"pt", "pt_PT"}, {"en", "en"}, {"fr", "fr"}, {"de", "de"}, {"it", "it"}, {"es", "es"},
};

// One expected translation, addressed by language and message id. Each entry of kFixedTexts
// becomes one data row of fixedTexts(), so a wrong wording is reported on its own and doesn't hide
// the others. The id has to be one the language carries: an entry for French "truth_title", say,
// would fail as missing.
struct FixedText {
    // A short code as in LanguageFile::code, not the longer name from the file; "pt_PT" here would
    // find no entry in m_files and the row would fail.
    const char* language;
    // Message id, matched exactly against the id attribute that readTsFile() stored.
    const char* key;
    // Held as UTF-16 because the texts go beyond Latin-1: the star in "my_keys_saved" and the euro
    // sign in "truth_scam_content" have no Latin-1 code. It must end with a null character, as
    // string literals do, since fixedTexts_data() converts it without passing a length.
    const char16_t* text;
};

// Texts that must read exactly as written here.
const FixedText kFixedTexts[] = {
    // application
    {"pt", "app_title", u"Quintara Pro"},
    {"en", "app_title", u"Quintara Pro"},
    {"fr", "app_title", u"Quintara Pro"},
    {"de", "app_title", u"Quintara Pro"},
    {"it", "app_title", u"Quintara Pro"},
    {"es", "app_title", u"Quintara Pro"},
    {"pt", "app_subtitle", u"Gerador IA de Chaves Euromilhoes"},
    {"en", "app_subtitle", u"AI-Powered Euromillions Key Generator"},
    {"fr", "app_subtitle", u"Generateur de Cles Euromillions par IA"},
    {"de", "app_subtitle", u"KI-gestutzter Euromillionen Schlusselgenerator"},
    {"it", "app_subtitle", u"Generatore di Chiavi Euromillioni con IA"},
    {"es", "app_subtitle", u"Generador de Claves Euromillones con IA"},
    // navigation
    {"pt", "nav_home", u"Início"},
    {"en", "nav_home", u"Home"},
    {"fr", "nav_home", u"Accueil"},
    {"de", "nav_home", u"Startseite"},
    {"it", "nav_home", u"Home"},
    {"es", "nav_home", u"Inicio"},
    {"pt", "nav_generate", u"Gerar Chaves c/ IA"},
    {"en", "nav_generate", u"Generate Keys w/ AI"},
    {"fr", "nav_generate", u"Générer Clés avec IA"},
    {"de", "nav_generate", u"Schlüssel mit KI Generieren"},
    {"it", "nav_generate", u"Genera Chiavi con IA"},
    {"es", "nav_generate", u"Generar Claves con IA"},
    {"pt", "nav_results", u"Chaves Geradas"},
    {"en", "nav_results", u"Generated Keys"},
    {"fr", "nav_results", u"Clés Générées"},
    {"de", "nav_results", u"Generierte Schlüssel"},
    {"it", "nav_results", u"Chiavi Generate"},
    {"es", "nav_results", u"Claves Generadas"},
    {"pt", "nav_analysis", u"Estatísticas"},
    {"en", "nav_analysis", u"Statistics"},
    {"fr", "nav_analysis", u"Statistiques"},
    {"de", "nav_analysis", u"Statistiken"},
    {"it", "nav_analysis", u"Statistiche"},
    {"es", "nav_analysis", u"Estadísticas"},
    {"pt", "nav_my_keys", u"Chaves Pessoais"},
    {"en", "nav_my_keys", u"Personal Keys"},
    {"fr", "nav_my_keys", u"Clés Personnelles"},
    {"de", "nav_my_keys", u"Persönliche Schlüssel"},
    {"it", "nav_my_keys", u"Chiavi Personali"},
    {"es", "nav_my_keys", u"Claves Personales"},
    {"pt", "nav_ai_lab", u"Laboratório IA"},
    {"en", "nav_ai_lab", u"AI Lab"},
    {"fr", "nav_ai_lab", u"Labo IA"},
    {"de", "nav_ai_lab", u"KI Labor"},
    {"it", "nav_ai_lab", u"Laboratorio IA"},
    {"es", "nav_ai_lab", u"Laboratorio IA"},
    {"pt", "nav_account", u"Minha Conta"},
    {"en", "nav_account", u"My Account"},
    {"fr", "nav_account", u"Mon Compte"},
    {"de", "nav_account", u"Mein Konto"},
    {"it", "nav_account", u"Il Mio Account"},
    {"es", "nav_account", u"Mi Cuenta"},
    {"pt", "nav_settings", u"Definições"},
    {"en", "nav_settings", u"Settings"},
    {"fr", "nav_settings", u"Paramètres"},
    {"de", "nav_settings", u"Einstellungen"},
    {"it", "nav_settings", u"Impostazioni"},
    {"es", "nav_settings", u"Configuración"},
    {"pt", "nav_m1lhao", u"M1lhão"},
    {"en", "nav_m1lhao", u"Millionaire Maker"},
    {"fr", "nav_m1lhao", u"My Million"},
    {"de", "nav_m1lhao", u"Millionärs-Code"},
    {"it", "nav_m1lhao", u"Codice Milionario"},
    {"es", "nav_m1lhao", u"El Millón"},
    {"pt", "nav_transparency", u"Transparência"},
    {"en", "nav_transparency", u"Transparency"},
    {"fr", "nav_transparency", u"Transparence"},
    {"de", "nav_transparency", u"Transparenz"},
    {"it", "nav_transparency", u"Trasparenza"},
    {"es", "nav_transparency", u"Transparencia"},
    // personal keys
    {"pt", "my_keys_title", u"Chaves Pessoais"},
    {"en", "my_keys_title", u"Personal Keys"},
    {"pt", "my_keys_empty_title", u"Sem chaves favoritas"},
    {"en", "my_keys_empty_title", u"No favorite keys"},
    {"pt", "my_keys_empty_subtitle", u"Adiciona as tuas chaves da sorte para guardá-las e acompanhar os resultados."},
    {"en", "my_keys_empty_subtitle", u"Add your lucky keys to save them and track results."},
    {"pt", "my_keys_add", u"Adicionar"},
    {"en", "my_keys_add", u"Add"},
    {"pt", "my_keys_add_title", u"Nova Chave Favorita"},
    {"en", "my_keys_add_title", u"New Favorite Key"},
    {"pt", "my_keys_name_label", u"Nome (opcional)"},
    {"en", "my_keys_name_label", u"Name (optional)"},
    {"pt", "my_keys_name_hint", u"Ex: Aniversário da Maria"},
    {"en", "my_keys_name_hint", u"E.g.: Birthday"},
    {"pt", "my_keys_select_numbers", u"Números"},
    {"en", "my_keys_select_numbers", u"Numbers"},
    {"pt", "my_keys_select_stars", u"Estrelas"},
    {"en", "my_keys_select_stars", u"Stars"},
    {"pt", "my_keys_delete_title", u"Eliminar chave?"},
    {"en", "my_keys_delete_title", u"Delete key?"},
    {"pt", "my_keys_edit_name", u"Editar nome"},
    {"en", "my_keys_edit_name", u"Edit name"},
    {"pt", "my_keys_added", u"Chave adicionada!"},
    {"en", "my_keys_added", u"Key added!"},
    {"pt", "my_keys_deleted", u"Chave eliminada"},
    {"en", "my_keys_deleted", u"Key deleted"},
    {"pt", "my_keys_save", u"Guardar"},
    {"en", "my_keys_save", u"Save"},
    {"pt", "my_keys_saved", u"Chave guardada nos favoritos! ⭐"},
    {"en", "my_keys_saved", u"Key saved to favorites! ⭐"},
    {"pt", "my_keys_already_saved", u"Esta chave já está guardada!"},
    {"en", "my_keys_already_saved", u"This key is already saved!"},
    // M1lhão game
    {"pt", "m1lhao_title", u"M1lhão"},
    {"en", "m1lhao_title", u"Millionaire Maker"},
    {"pt", "m1lhao_latest", u"Último Resultado"},
    {"en", "m1lhao_latest", u"Latest Result"},
    {"pt", "m1lhao_draw", u"Sorteio"},
    {"en", "m1lhao_draw", u"Draw"},
    {"pt", "m1lhao_search_title", u"Verificar Código"},
    {"en", "m1lhao_search_title", u"Check Code"},
    {"pt", "m1lhao_search_hint", u"Ex: ABC 12345"},
    {"en", "m1lhao_search_hint", u"E.g.: ABC 12345"},
    {"pt", "m1lhao_history", u"Histórico"},
    {"en", "m1lhao_history", u"History"},
    {"pt", "m1lhao_no_results", u"Sem resultados disponíveis"},
    {"en", "m1lhao_no_results", u"No results available"},
    {"pt", "m1lhao_ocr_mobile_only", u"OCR só disponível em dispositivos móveis"},
    {"en", "m1lhao_ocr_mobile_only", u"OCR only available on mobile devices"},
    // history entries
    {"pt", "history_waiting_draw", u"A aguardar sorteio"},
    {"en", "history_waiting_draw", u"Waiting for draw"},
    {"pt", "history_no_matches", u"Sem números ou estrelas certos"},
    {"en", "history_no_matches", u"No numbers or stars matched"},
    {"pt", "history_number_singular", u"Número"},
    {"en", "history_number_singular", u"Number"},
    {"pt", "history_numbers_plural", u"Números"},
    {"en", "history_numbers_plural", u"Numbers"},
    {"pt", "history_star_singular", u"Estrela"},
    {"en", "history_star_singular", u"Star"},
    {"pt", "history_stars_plural", u"Estrelas"},
    {"en", "history_stars_plural", u"Stars"},
    {"pt", "history_correct", u"certos"},
    {"en", "history_correct", u"correct"},
    {"pt", "history_draw_number", u"N. Sorteio"},
    {"en", "history_draw_number", u"Draw No."},
    {"pt", "history_machine_id", u"ID Máquina"},
    {"en", "history_machine_id", u"Machine ID"},
    {"pt", "history_ball_set", u"ID Bolas"},
    {"en", "history_ball_set", u"Ball Set"},
    // number explanations
    {"pt", "xai_tap_hint", u"Toca num número para ver porque a IA o escolheu"},
    {"en", "xai_tap_hint", u"Tap a number to see why the AI chose it"},
    {"pt", "xai_why_chosen", u"Porque foi escolhido"},
    {"en", "xai_why_chosen", u"Why this was chosen"},
    {"pt", "xai_confidence", u"Confiança"},
    {"en", "xai_confidence", u"Confidence"},
    {"pt", "xai_frequency", u"Frequência"},
    {"en", "xai_frequency", u"Frequency"},
    {"pt", "xai_gap", u"Último há"},
    {"en", "xai_gap", u"Last seen"},
    {"pt", "xai_draws_ago", u"sorteios"},
    {"en", "xai_draws_ago", u"draws ago"},
    {"pt", "xai_times", u"vezes"},
    {"en", "xai_times", u"times"},
    {"pt", "xai_hot", u"Quente - sai frequentemente"},
    {"en", "xai_hot", u"Hot - appears frequently"},
    {"pt", "xai_cold", u"Frio - não sai há muito"},
    {"en", "xai_cold", u"Cold - hasn't appeared recently"},
    {"pt", "xai_due", u"Tendência a sair em breve"},
    {"en", "xai_due", u"Likely to appear soon"},
    // home page
    {"pt", "dash_title", u"Chave do Dia"},
    {"en", "dash_title", u"Lottery Key Display"},
    {"pt", "dash_generate", u"Gerar Nova Chave"},
    {"en", "dash_generate", u"Generate New Key"},
    {"pt", "dash_countdown", u"Próximo Sorteio"},
    {"en", "dash_countdown", u"Next Draw Countdown"},
    {"pt", "dash_next_draw", u"Próximo Sorteio:"},
    {"en", "dash_next_draw", u"Next Draw:"},
    {"pt", "dash_hrs", u"HRS"},
    {"en", "dash_hrs", u"HRS"},
    {"pt", "dash_mins", u"MINS"},
    {"en", "dash_mins", u"MINS"},
    {"pt", "dash_secs", u"SECS"},
    {"en", "dash_secs", u"SECS"},
    {"pt", "dash_last_draw", u"Último Sorteio"},
    {"en", "dash_last_draw", u"Last Draw"},
    {"pt", "dash_loading", u"A carregar..."},
    {"en", "dash_loading", u"Loading..."},
    // weekday abbreviations
    {"pt", "day_mon", u"Seg"},
    {"en", "day_mon", u"Mon"},
    {"pt", "day_tue", u"Ter"},
    {"en", "day_tue", u"Tue"},
    {"pt", "day_wed", u"Qua"},
    {"en", "day_wed", u"Wed"},
    {"pt", "day_thu", u"Qui"},
    {"en", "day_thu", u"Thu"},
    {"pt", "day_fri", u"Sex"},
    {"en", "day_fri", u"Fri"},
    {"pt", "day_sat", u"Sáb"},
    {"en", "day_sat", u"Sat"},
    {"pt", "day_sun", u"Dom"},
    {"en", "day_sun", u"Sun"},
    // month abbreviations
    {"pt", "month_jan", u"Jan"},
    {"en", "month_jan", u"Jan"},
    {"pt", "month_feb", u"Fev"},
    {"en", "month_feb", u"Feb"},
    {"pt", "month_mar", u"Mar"},
    {"en", "month_mar", u"Mar"},
    {"pt", "month_apr", u"Abr"},
    {"en", "month_apr", u"Apr"},
    {"pt", "month_may", u"Mai"},
    {"en", "month_may", u"May"},
    {"pt", "month_jun", u"Jun"},
    {"en", "month_jun", u"Jun"},
    {"pt", "month_jul", u"Jul"},
    {"en", "month_jul", u"Jul"},
    {"pt", "month_aug", u"Ago"},
    {"en", "month_aug", u"Aug"},
    {"pt", "month_sep", u"Set"},
    {"en", "month_sep", u"Sep"},
    {"pt", "month_oct", u"Out"},
    {"en", "month_oct", u"Oct"},
    {"pt", "month_nov", u"Nov"},
    {"en", "month_nov", u"Nov"},
    {"pt", "month_dec", u"Dez"},
    {"en", "month_dec", u"Dec"},
    // generate page
    {"pt", "gen_title", u"Gerar Chaves IA"},
    {"en", "gen_title", u"Generate AI Keys"},
    {"pt", "gen_subtitle", u"Motor IA para combinações optimizadas"},
    {"en", "gen_subtitle", u"AI Engine for optimized combinations"},
    {"pt", "gen_simple", u"Simples"},
    {"en", "gen_simple", u"Simple"},
    {"pt", "gen_multipla", u"Múltipla"},
    {"en", "gen_multipla", u"Multiple"},
    {"pt", "gen_enterprise", u"Empresarial"},
    {"en", "gen_enterprise", u"Enterprise"},
    {"pt", "gen_simple_title", u"Aposta Simples (5+2)"},
    {"en", "gen_simple_title", u"Simple Bet (5+2)"},
    {"pt", "gen_simple_desc", u"Gera 5 números + 2 estrelas optimizados por IA"},
    {"en", "gen_simple_desc", u"Generate 5 numbers + 2 stars optimized by AI"},
    {"pt", "gen_button", u"Gerar"},
    {"en", "gen_button", u"Generate"},
    {"pt", "gen_multipla_title", u"Aposta Múltipla"},
    {"en", "gen_multipla_title", u"Multiple Bet"},
    {"pt", "gen_multipla_desc", u"Escolhe mais números e/ou estrelas"},
    {"en", "gen_multipla_desc", u"Choose more numbers and/or stars"},
    {"pt", "gen_via_cloud", u"Gerado via Servidor IA"},
    {"en", "gen_via_cloud", u"Generated via Cloud AI"},
    // enterprise
    {"pt", "enterprise_title", u"API Empresarial"},
    {"en", "enterprise_title", u"Enterprise API"},
    {"pt", "enterprise_desc", u"Solucao B2B para casinos e casas de apostas"},
    {"en", "enterprise_desc", u"B2B solution for casinos and betting houses"},
    {"pt", "enterprise_api", u"Acesso API ilimitado"},
    {"en", "enterprise_api", u"Unlimited API access"},
    {"pt", "enterprise_batch", u"Geracao em lote"},
    {"en", "enterprise_batch", u"Batch generation"},
    {"pt", "enterprise_support", u"Suporte dedicado 24/7"},
    {"en", "enterprise_support", u"Dedicated 24/7 support"},
    // engine
    {"pt", "engine_comparison", u"Comparação de Motores"},
    {"en", "engine_comparison", u"Engine Comparison"},
    {"pt", "engine_comparison_desc",
     u"Log-loss mede a precisão das previsões (menor = melhor). Diversidade mede a variedade de combinações geradas "
     u"(maior = menos probabilidade de dividir prémios). Os nossos motores otimizam ambas!"},
    {"en", "engine_comparison_desc",
     u"Log-loss measures prediction accuracy (lower = better). Diversity measures the variety of combinations "
     u"generated (higher = less chance of sharing prizes). Our engines optimize both!"},
    // history page
    {"pt", "hist_title", u"Histórico de Chaves"},
    {"en", "hist_title", u"Key History"},
    {"pt", "hist_export", u"Exportar CSV"},
    {"en", "hist_export", u"Export CSV"},
    {"pt", "hist_all", u"Todas"},
    {"en", "hist_all", u"All"},
    {"pt", "hist_today", u"Hoje"},
    {"en", "hist_today", u"Today"},
    {"pt", "hist_week", u"Esta Semana"},
    {"en", "hist_week", u"This Week"},
    {"pt", "hist_month", u"Este Mês"},
    {"en", "hist_month", u"This Month"},
    {"pt", "hist_empty", u"Ainda sem chaves geradas"},
    {"en", "hist_empty", u"No keys generated yet"},
    // statistics
    {"pt", "stats_title", u"Estatísticas"},
    {"en", "stats_title", u"Statistics"},
    {"pt", "stats_avg", u"Media Acertos"},
    {"en", "stats_avg", u"Avg Match"},
    {"pt", "stats_hot", u"Numeros Quentes"},
    {"en", "stats_hot", u"Hot Numbers"},
    {"pt", "stats_hot_stars", u"Estrelas Quentes"},
    {"en", "stats_hot_stars", u"Hot Stars"},
    {"pt", "stats_cold_stars", u"Estrelas Frias"},
    {"en", "stats_cold_stars", u"Cold Stars"},
    {"pt", "stats_all_time", u"Desde 2016"},
    {"en", "stats_all_time", u"Since 2016"},
    {"pt", "stats_1year", u"Ultimo ano"},
    {"en", "stats_1year", u"Last year"},
    {"pt", "stats_6months", u"Ultimos 6 meses"},
    {"en", "stats_6months", u"Last 6 months"},
    {"pt", "stats_30days", u"Ultimos 30 dias"},
    {"en", "stats_30days", u"Last 30 days"},
    {"pt", "stats_no_data", u"Sem dados disponiveis"},
    {"en", "stats_no_data", u"No data available"},
    {"pt", "stats_draws_analyzed", u"sorteios analisados"},
    {"en", "stats_draws_analyzed", u"draws analyzed"},
    {"pt", "stats_most_drawn", u"Mais sorteados"},
    {"en", "stats_most_drawn", u"Most drawn"},
    {"pt", "stats_least_drawn", u"Menos sorteados"},
    {"en", "stats_least_drawn", u"Least drawn"},
    {"pt", "stats_stars", u"Estrelas"},
    {"en", "stats_stars", u"Stars"},
    {"pt", "stats_frequency_table", u"Tabela de Frequencias"},
    {"en", "stats_frequency_table", u"Frequency Table"},
    {"pt", "stats_count", u"Contagem"},
    {"en", "stats_count", u"Count"},
    {"pt", "stats_gap", u"Atraso"},
    {"en", "stats_gap", u"Gap"},
    {"pt", "stats_consecutive_pairs", u"Pares Consecutivos"},
    {"en", "stats_consecutive_pairs", u"Consecutive Pairs"},
    {"pt", "stats_common_pairs", u"Pares Comuns"},
    {"en", "stats_common_pairs", u"Common Pairs"},
    {"pt", "stats_triplets", u"Tripletos Consecutivos"},
    {"en", "stats_triplets", u"Consecutive Triplets"},
    {"pt", "stats_star_pairs", u"Pares de Estrelas"},
    {"en", "stats_star_pairs", u"Star Pairs"},
    {"pt", "stats_draws", u"sorteios"},
    {"en", "stats_draws", u"draws"},
    {"pt", "stats_last_seen", u"Visto ha"},
    {"en", "stats_last_seen", u"Last seen"},
    {"pt", "stats_sum_distribution", u"Soma dos 5 Numeros"},
    {"en", "stats_sum_distribution", u"Sum of 5 Numbers"},
    {"pt", "stats_odd_even", u"Pares e Impares"},
    {"en", "stats_odd_even", u"Odd and Even"},
    {"pt", "stats_bell_curve", u"Curva de Distribuicao"},
    {"en", "stats_bell_curve", u"Distribution Curve"},
    {"pt", "stats_min", u"Minimo"},
    {"en", "stats_min", u"Minimum"},
    {"pt", "stats_max", u"Maximo"},
    {"en", "stats_max", u"Maximum"},
    {"pt", "stats_sum_tip", u"A soma ideal esta entre 110-170"},
    {"en", "stats_sum_tip", u"Ideal sum is between 110-170"},
    {"pt", "stats_temp_title", u"O que significa Quente/Frio?"},
    {"en", "stats_temp_title", u"What does Hot/Cold mean?"},
    {"pt", "stats_hot_desc", u"Quente: saiu nos ultimos 3 sorteios"},
    {"en", "stats_hot_desc", u"Hot: drawn in the last 3 draws"},
    {"pt", "stats_normal_desc", u"Normal: saiu ha 4-9 sorteios"},
    {"en", "stats_normal_desc", u"Normal: drawn 4-9 draws ago"},
    {"pt", "stats_cold_desc", u"Frio: nao sai ha 10+ sorteios"},
    {"en", "stats_cold_desc", u"Cold: not drawn for 10+ draws"},
    {"pt", "stats_cold_numbers", u"Numeros Frios"},
    {"en", "stats_cold_numbers", u"Cold Numbers"},
    {"pt", "stats_not_drawn_for", u"Nao sai ha"},
    {"en", "stats_not_drawn_for", u"Not drawn for"},
    {"pt", "stats_very_cold", u"Muito Frio"},
    {"en", "stats_very_cold", u"Very Cold"},
    {"pt", "stats_cold", u"Frio"},
    {"en", "stats_cold", u"Cold"},
    {"pt", "stats_gap_explanation", u"Gap = há quantos sorteios o número não sai"},
    {"en", "stats_gap_explanation", u"Gap = how many draws since the number last appeared"},
    {"pt", "stats_count_explanation", u"Contagem = quantas vezes o número já saiu"},
    {"en", "stats_count_explanation", u"Count = how many times the number was drawn"},
    {"pt", "stats_format_explanation", u"Ex: 181x gap:28 = saiu 181 vezes, há 28 sorteios que não sai"},
    {"en", "stats_format_explanation", u"E.g.: 181x gap:28 = drawn 181 times, last seen 28 draws ago"},
    {"pt", "stats_most_drawn_desc", u"Os números que mais vezes foram sorteados"},
    {"en", "stats_most_drawn_desc", u"Numbers that were drawn most frequently"},
    {"pt", "stats_least_drawn_desc", u"Os números que menos vezes foram sorteados"},
    {"en", "stats_least_drawn_desc", u"Numbers that were drawn least frequently"},
    {"pt", "stats_pairs_explanation", u"Análise de números que saem juntos frequentemente"},
    {"en", "stats_pairs_explanation", u"Analysis of numbers that frequently appear together"},
    {"pt", "stats_consecutive_pairs_desc", u"Números seguidos que saem juntos (ex: 12-13)"},
    {"en", "stats_consecutive_pairs_desc", u"Sequential numbers that appear together (e.g.: 12-13)"},
    {"pt", "stats_common_pairs_desc", u"Quaisquer dois números que saem frequentemente juntos"},
    {"en", "stats_common_pairs_desc", u"Any two numbers that frequently appear together"},
    {"pt", "stats_triplets_desc", u"Três números consecutivos que saem juntos (ex: 5-6-7)"},
    {"en", "stats_triplets_desc", u"Three consecutive numbers that appear together (e.g.: 5-6-7)"},
    {"pt", "stats_star_pairs_desc", u"As duas estrelas que mais saem juntas"},
    {"en", "stats_star_pairs_desc", u"The two stars that most frequently appear together"},
    {"pt", "stats_analysis_explanation", u"Análise da distribuição dos números sorteados"},
    {"en", "stats_analysis_explanation", u"Analysis of drawn number distribution"},
    {"pt", "stats_sum_desc", u"Soma: A soma dos 5 números varia tipicamente entre 110-170"},
    {"en", "stats_sum_desc", u"Sum: The sum of 5 numbers typically ranges between 110-170"},
    {"pt", "stats_odd_even_desc", u"Par/Ímpar: Distribuição entre números pares e ímpares"},
    {"en", "stats_odd_even_desc", u"Odd/Even: Distribution between odd and even numbers"},
    {"pt", "stats_bell_curve_desc", u"Curva: Como os números se distribuem por faixas de valor"},
    {"en", "stats_bell_curve_desc", u"Curve: How numbers are distributed across value ranges"},
    // block window
    {"pt", "block_window_title", u"Janela de Bloqueio"},
    {"en", "block_window_title", u"Block Window"},
    {"pt", "block_window_msg",
     u"Nao e possivel gerar chaves entre as 19h e 23h59 nos dias de sorteio (Terca e Sexta)."},
    {"en", "block_window_msg", u"Cannot generate keys between 7PM and 11:59PM on draw days."},
    {"pt", "block_window_reason",
     u"A IA aguarda o resultado oficial do sorteio para aprender com os dados mais recentes e fornecer previsões mais "
     u"precisas. A geração será reativada automaticamente após o sorteio."},
    {"en", "block_window_reason",
     u"The AI waits for the official draw result to learn from the latest data and provide more accurate predictions. "
     u"Generation will resume automatically after the draw."},
    // guided tour
    {"pt", "wt_available_in_settings", u"Podes ver o tutorial a qualquer momento em Definições > Tutorial Guiado"},
    {"en", "wt_available_in_settings", u"You can view the tutorial anytime in Settings > Guided Tutorial"},
    {"pt", "wt_skip", u"Saltar"},
    {"en", "wt_skip", u"Skip"},
    {"pt", "wt_next", u"Seguinte"},
    {"en", "wt_next", u"Next"},
    {"pt", "wt_start", u"Começar"},
    {"en", "wt_start", u"Start"},
    {"pt", "wt_welcome_title", u"Bem-vindo ao Quintara!"},
    {"en", "wt_welcome_title", u"Welcome to Quintara!"},
    {"pt", "wt_welcome_msg", u"Queres fazer um tour rápido pela aplicação?"},
    {"en", "wt_welcome_msg", u"Want a quick tour of the app?"},
    {"pt", "wt_yes_show", u"Sim, mostra-me!"},
    {"en", "wt_yes_show", u"Yes, show me!"},
    {"pt", "wt_no_skip", u"Não, obrigado"},
    {"en", "wt_no_skip", u"No, thanks"},
    {"pt", "wt_step1_title", u"Geração Inteligente"},
    {"en", "wt_step1_title", u"Smart Generation"},
    {"pt", "wt_step1_desc", u"O Quintara usa IA avançada para analisar milhares de sorteios."},
    {"en", "wt_step1_desc", u"Quintara uses advanced AI to analyze thousands of draws."},
    {"pt", "wt_step2_title", u"Servidor IA"},
    {"en", "wt_step2_title", u"Cloud AI Engine"},
    {"pt", "wt_step2_desc", u"O nosso Servidor IA processa padrões complexos em tempo real."},
    {"en", "wt_step2_desc", u"Our Cloud AI processes complex patterns in real time."},
    {"pt", "wt_step3_title", u"Histórico Completo"},
    {"en", "wt_step3_title", u"Complete History"},
    {"pt", "wt_step3_desc", u"Todas as tuas chaves ficam guardadas."},
    {"en", "wt_step3_desc", u"All your keys are saved."},
    {"pt", "wt_step4_title", u"Estatísticas Detalhadas"},
    {"en", "wt_step4_title", u"Detailed Statistics"},
    {"pt", "wt_step4_desc", u"Analisa frequências, pares comuns, temperatura dos números."},
    {"en", "wt_step4_desc", u"Analyze frequencies, common pairs, number temperature."},
    // profile data
    {"pt", "pro_first_name", u"Primeiro Nome"},
    {"pt", "pro_last_name", u"Último Nome"},
    {"pt", "pro_phone_number", u"Número de telemóvel"},
    {"pt", "pro_my_data", u"Os Meus Dados"},
    {"pt", "pro_edit", u"Editar"},
    {"pt", "pro_data_saved", u"Dados guardados com sucesso"},
    // settings
    {"pt", "set_title", u"Configurações"},
    {"pt", "set_general", u"Geral"},
    {"pt", "set_language", u"Idioma"},
    {"pt", "set_notifications", u"Notificações"},
    {"pt", "set_dark_mode", u"Modo Escuro"},
    {"pt", "set_version", u"Versão"},
    {"pt", "set_support_section", u"Suporte"},
    {"pt", "set_news_section", u"Novidades"},
    {"pt", "set_links_section", u"Links"},
    {"pt", "set_security_section", u"Segurança"},
    {"pt", "set_biometric_login", u"Login com Impressão Digital"},
    // changelog
    {"pt", "changelog_title", u"Novidades"},
    {"en", "changelog_title", u"Changelog"},
    {"pt", "changelog_subtitle", u"Ver histórico de versões"},
    {"pt", "changelog_latest", u"ACTUAL"},
    {"en", "changelog_latest", u"CURRENT"},
    // change log lines
    {"pt", "cl_240_1", u"Novo card \"Último Sorteio\" no Dashboard com números e estrelas"},
    {"en", "cl_240_1", u"New \"Latest Draw\" card in Dashboard with numbers and stars"},
    {"pt", "cl_240_3", u"Sidebar mais larga para texto longo"},
    {"en", "cl_240_3", u"Wider sidebar for long text"},
    {"pt", "cl_230_1", u"As Minhas Chaves - guarda chaves favoritas ⭐"},
    {"en", "cl_230_1", u"My Keys - save favorite keys ⭐"},
    {"pt", "cl_230_4", u"Botão guardar chave gerada diretamente"},
    {"en", "cl_230_4", u"Save generated key button directly"},
    {"pt", "cl_224_1", u"Pergunta biometria após login/registo"},
    {"en", "cl_224_1", u"Biometric prompt after login/register"},
    {"pt", "cl_224_3", u"Correcções no fluxo de onboarding"},
    {"en", "cl_224_3", u"Onboarding flow fixes"},
    {"pt", "cl_223_1", u"Toggle biometria nas Definições (Segurança)"},
    {"en", "cl_223_1", u"Biometric toggle in Settings (Security)"},
    {"pt", "cl_223_4", u"Melhorias de fluxo de onboarding"},
    {"en", "cl_223_4", u"Onboarding flow improvements"},
    {"pt", "cl_222_1", u"Login com Google (Android e iOS)"},
    {"en", "cl_222_1", u"Google Sign-In (Android and iOS)"},
    {"pt", "cl_222_4", u"Melhorias no ecrã de login"},
    {"en", "cl_222_4", u"Login screen improvements"},
    {"pt", "cl_221_1", u"Data do sorteio traduzida para todos os idiomas"},
    {"en", "cl_221_1", u"Draw date translated to all languages"},
    {"pt", "cl_221_4", u"Corrigido walkthrough duplicado"},
    {"en", "cl_221_4", u"Fixed duplicate walkthrough"},
    {"pt", "cl_220_1", u"Dashboard de Transparência com métricas científicas"},
    {"en", "cl_220_1", u"Transparency Dashboard with scientific metrics"},
    {"pt", "cl_220_7", u"Substituição de \"Cloud\" por \"Servidor IA\""},
    {"en", "cl_220_7", u"Replaced \"Cloud\" with \"AI Server\""},
    {"pt", "cl_210_1", u"Servidor IA com múltiplos algoritmos"},
    {"en", "cl_210_1", u"AI Server with multiple algorithms"},
    {"pt", "cl_210_4", u"Estatísticas avançadas com Temperatura"},
    {"en", "cl_210_4", u"Advanced statistics with Temperature"},
    {"pt", "cl_210_5", u"Dashboard redesenhado com precisão real"},
    {"en", "cl_210_5", u"Redesigned dashboard with real accuracy"},
    {"pt", "cl_150_1", u"Estatísticas de Frequência e Pares"},
    {"en", "cl_150_1", u"Frequency and Pairs statistics"},
    {"pt", "cl_150_3", u"Filtros por período (30 dias, 6 meses, 1 ano)"},
    {"en", "cl_150_3", u"Period filters (30 days, 6 months, 1 year)"},
    {"pt", "cl_120_1", u"Suporte multi-idioma (6 línguas)"},
    {"en", "cl_120_1", u"Multi-language support (6 languages)"},
    {"pt", "cl_120_3", u"Histórico de chaves local"},
    {"en", "cl_120_3", u"Local key history"},
    {"pt", "cl_100_1", u"Lançamento inicial"},
    {"en", "cl_100_1", u"Initial release"},
    {"pt", "cl_100_3", u"Contagem regressiva para sorteio"},
    {"en", "cl_100_3", u"Draw countdown"},
    {"pt", "cl_259_1", u"MELHORADO: Histórico mostra data do sorteio alvo para cada chave"},
    {"en", "cl_259_1", u"IMPROVED: History shows target draw date for each key"},
    {"pt", "cl_257_1", u"NOVO: Sincronização automática de todas as chaves"},
    {"en", "cl_257_1", u"NEW: Automatic sync of all keys"},
    {"pt", "cl_257_2", u"MELHORADO: Melhor desempenho e estabilidade"},
    {"en", "cl_257_2", u"IMPROVED: Better performance and stability"},
    {"pt", "cl_256_1", u"CORRIGIDO: Notificações push agora registam corretamente"},
    {"en", "cl_256_1", u"FIXED: Push notifications now register correctly"},
    {"pt", "cl_255_1", u"NOVO: M1lhão detecta sorteios futuros e informa a data"},
    {"en", "cl_255_1", u"NEW: M1lhão detects future draws and shows the date"},
    {"pt", "cl_255_2", u"MELHORADO: Toggle de notificações funciona com permissões reais"},
    {"en", "cl_255_2", u"IMPROVED: Notification toggle works with real permissions"},
    {"pt", "cl_254_1", u"NOVO: M1lhão detecta automaticamente o país via IP"},
    {"en", "cl_254_1", u"NEW: M1lhão automatically detects your country via IP"},
    {"pt", "cl_254_3", u"MELHORADO: Scrapers M1lhão para ES, UK, FR com ScraperAPI"},
    {"en", "cl_254_3", u"IMPROVED: M1lhão scrapers for ES, UK, FR"},
    {"pt", "cl_252_1", u"NOVO: Suporte para impressão digital (biometria)"},
    {"en", "cl_252_1", u"NEW: Fingerprint login support (biometrics)"},
    {"pt", "cl_252_3", u"CORRIGIDO: Bug no histórico de chaves"},
    {"en", "cl_252_3", u"FIXED: Key history bug"},
    {"pt", "cl_251_1", u"NOVO: Dashboard redesenhado com estatísticas"},
    {"en", "cl_251_1", u"NEW: Redesigned dashboard with statistics"},
    {"pt", "cl_251_3", u"CORRIGIDO: Traduções em falta"},
    {"en", "cl_251_3", u"FIXED: Missing translations"},
    {"pt", "cl_250_1", u"NOVO: Push notifications para sorteios"},
    {"en", "cl_250_1", u"NEW: Push notifications for draws"},
    {"pt", "cl_250_2", u"MELHORADO: Ecrã de estatísticas completo"},
    {"en", "cl_250_2", u"IMPROVED: Complete statistics screen"},
    {"pt", "cl_242_1", u"NOVO: Verificação M1lhão com OCR de câmara"},
    {"en", "cl_242_1", u"NEW: M1lhão OCR verification with camera"},
    {"pt", "cl_242_3", u"CORRIGIDO: Layout em tablets"},
    {"en", "cl_242_3", u"FIXED: Tablet layout"},
    // support contact
    {"pt", "support_contact_title", u"Contactar Suporte"},
    {"en", "support_contact_title", u"Contact Support"},
    {"pt", "support_contact_subtitle", u"Enviar email à equipa"},
    {"pt", "support_topic", u"Tema"},
    {"en", "support_topic", u"Topic"},
    {"pt", "support_topic_general", u"Questão Geral"},
    {"en", "support_topic_general", u"General Question"},
    {"pt", "support_topic_technical", u"Problema Técnico"},
    {"en", "support_topic_technical", u"Technical Problem"},
    {"pt", "support_topic_suggestion", u"Sugestão de Melhoria"},
    {"en", "support_topic_suggestion", u"Improvement Suggestion"},
    {"pt", "support_subject", u"Assunto"},
    {"en", "support_subject", u"Subject"},
    {"pt", "support_subject_hint", u"Breve descrição do tema"},
    {"en", "support_subject_hint", u"Brief description"},
    {"pt", "support_message", u"Mensagem"},
    {"en", "support_message", u"Message"},
    {"pt", "support_message_hint", u"Descreve o teu pedido em detalhe..."},
    {"en", "support_message_hint", u"Describe your request..."},
    {"pt", "support_send", u"Enviar Email"},
    {"en", "support_send", u"Send Email"},
    {"pt", "support_chat_title", u"Chat de Suporte"},
    {"pt", "support_coming_soon", u"Em Breve"},
    // bug report
    {"pt", "bug_report_title", u"Reportar Bug"},
    {"en", "bug_report_title", u"Report Bug"},
    {"pt", "bug_report_subtitle", u"Ajuda-nos a melhorar"},
    {"pt", "bug_report_desc", u"Descreve o problema que encontraste"},
    {"en", "bug_report_desc", u"Describe the problem you found"},
    {"pt", "bug_category", u"Categoria"},
    {"en", "bug_category", u"Category"},
    {"pt", "bug_category_crash", u"Erro da App / Encerramento"},
    {"en", "bug_category_crash", u"App Crash"},
    {"pt", "bug_category_generation", u"Geração de Chaves"},
    {"en", "bug_category_generation", u"Key Generation"},
    {"pt", "bug_category_sync", u"Sincronização / Dados"},
    {"en", "bug_category_sync", u"Sync / Data"},
    {"pt", "bug_category_ui", u"Interface / Visual"},
    {"en", "bug_category_ui", u"Interface / Visual"},
    {"pt", "bug_category_other", u"Outro"},
    {"en", "bug_category_other", u"Other"},
    {"pt", "bug_description", u"Descrição do Bug"},
    {"en", "bug_description", u"Bug Description"},
    {"pt", "bug_description_hint", u"O que aconteceu? Que passos seguiste?"},
    {"en", "bug_description_hint", u"What happened?"},
    {"pt", "bug_send", u"Enviar Relatório"},
    {"en", "bug_send", u"Send Report"},
    // frequently asked questions
    {"pt", "faq_title", u"Perguntas Frequentes"},
    {"en", "faq_title", u"FAQ"},
    {"pt", "faq_subtitle", u"Respostas às dúvidas comuns"},
    {"pt", "faq_q1", u"Como funciona a precisão da IA?"},
    {"pt", "faq_a1", u"A IA analisa milhares de sorteios históricos para identificar padrões estatísticos."},
    {"en", "faq_a1", u"The AI analyzes thousands of historical draws to identify statistical patterns."},
    {"pt", "faq_q3", u"O que é a janela de bloqueio?"},
    {"pt", "faq_a3", u"Entre as 19h e 23h59 nos dias de sorteio a geração de chaves é bloqueada."},
    {"en", "faq_a3", u"Key generation is blocked on draw days between 7PM-11:59PM."},
    {"pt", "faq_q4", u"Como ver o histórico de chaves?"},
    {"pt", "faq_a4", u"No menu lateral, clica em Histórico. Podes filtrar por período e exportar para CSV."},
    {"en", "faq_a4", u"In the side menu, click History."},
    // walkthrough
    {"pt", "walkthrough_title", u"Tutorial Guiado"},
    {"pt", "walkthrough_subtitle", u"Aprende a usar a app"},
    // sign-in
    {"pt", "auth_login", u"Entrar"},
    {"pt", "auth_register", u"Registar"},
    {"pt", "auth_email", u"Email"},
    {"pt", "auth_password", u"Password"},
    {"pt", "auth_confirm_password", u"Confirmar Password"},
    {"pt", "auth_first_name", u"Nome"},
    {"pt", "auth_last_name", u"Apelido"},
    {"pt", "auth_phone", u"Telemovel"},
    {"pt", "auth_fill_all_fields", u"Preenche todos os campos obrigatorios"},
    {"en", "auth_fill_all_fields", u"Please fill all required fields"},
    {"pt", "auth_passwords_dont_match", u"As passwords nao coincidem"},
    {"en", "auth_passwords_dont_match", u"Passwords do not match"},
    {"pt", "auth_password_too_short", u"A password deve ter pelo menos 6 caracteres"},
    {"en", "auth_password_too_short", u"Password must be at least 6 characters"},
    {"pt", "auth_logout", u"Sair"},
    {"pt", "auth_logout_confirm", u"Tens a certeza que queres sair?"},
    {"pt", "auth_account", u"Conta"},
    {"pt", "auth_logout_subtitle", u"Terminar sessao e voltar ao login"},
    {"pt", "auth_or", u"ou"},
    {"pt", "auth_magic_link", u"Entrar com link por email"},
    {"pt", "auth_enter_email_first", u"Primeiro insere o teu email"},
    {"en", "auth_enter_email_first", u"First enter your email"},
    {"pt", "auth_check_email", u"Verifica o teu email"},
    // onboarding
    {"pt", "onboard_title_1", u"Bem-vindo ao Quintara!"},
    {"en", "onboard_title_1", u"Welcome to Quintara!"},
    {"pt", "onboard_desc_1",
     u"Analisamos mais de 2000 sorteios históricos do Euromilhões para identificar padrões estatísticos."},
    {"en", "onboard_desc_1", u"We analyze over 2000 historical Euromillions draws to identify statistical patterns."},
    {"pt", "onboard_title_2", u"Importante Saber"},
    {"en", "onboard_title_2", u"Important Note"},
    {"pt", "onboard_desc_2", u"O Euromilhões é aleatório. O Quintara NÃO garante prémios. Jogue com responsabilidade."},
    {"en", "onboard_desc_2", u"Lottery is random. Quintara does NOT guarantee prizes. Play responsibly."},
    {"pt", "onboard_title_3", u"Pronto para Começar!"},
    {"en", "onboard_title_3", u"Ready to Start!"},
    {"pt", "onboard_next", u"Seguinte"},
    {"en", "onboard_next", u"Next"},
    {"pt", "onboard_start", u"Começar"},
    {"en", "onboard_start", u"Start"},
    // AI lab
    {"pt", "ai_lab_tap_hint", u"Toca num motor para ver detalhes"},
    {"en", "ai_lab_tap_hint", u"Tap an engine to see details"},
    {"pt", "ai_lab_type_mlp", u"Rede Neural que aprende padrões básicos de frequências e combinações"},
    {"en", "ai_lab_type_mlp", u"Neural Network that learns basic frequency patterns and combinations"},
    {"pt", "ai_lab_type_lstm", u"Rede Neural avançada que memoriza sequências e detecta padrões temporais"},
    {"en", "ai_lab_type_lstm", u"Advanced Neural Network that memorizes sequences and detects temporal patterns"},
    {"pt", "ai_lab_type_ensemble", u"Sistema que combina vários modelos IA para previsões mais precisas"},
    {"en", "ai_lab_type_ensemble", u"System that combines multiple AI models for more accurate predictions"},
    {"pt", "ai_lab_type", u"Tipo"},
    {"en", "ai_lab_type", u"Type"},
    {"pt", "ai_lab_framework", u"Tecnologia"},
    {"en", "ai_lab_framework", u"Framework"},
    {"pt", "ai_lab_features", u"Características"},
    {"en", "ai_lab_features", u"Features"},
    {"pt", "ai_lab_engine_auto", u"Escolhe automaticamente o melhor motor"},
    {"en", "ai_lab_engine_auto", u"Automatically selects the best engine"},
    {"pt", "ai_lab_metric_hit_rate", u"Taxa de Acertos"},
    {"en", "ai_lab_metric_hit_rate", u"Hit Rate"},
    {"pt", "ai_lab_metric_hit_rate_desc",
     u"Percentagem de números correctamente previstos comparados com os resultados reais dos sorteios"},
    {"en", "ai_lab_metric_hit_rate_desc", u"Percentage of correctly predicted numbers compared to actual draw results"},
    {"pt", "ai_lab_metric_vs_random", u"IA vs Aleatório"},
    {"en", "ai_lab_metric_vs_random", u"AI vs Random"},
    {"pt", "ai_lab_metric_vs_random_desc",
     u"Quantos mais acertos a IA tem em comparação com escolher números ao acaso (como a máquina faz)"},
    {"en", "ai_lab_metric_vs_random_desc",
     u"How many more hits the AI gets compared to picking numbers randomly (like a machine does)"},
    {"pt", "ai_lab_metric_consistency", u"Consistência"},
    {"en", "ai_lab_metric_consistency", u"Consistency"},
    {"pt", "ai_lab_metric_consistency_desc",
     u"Estabilidade do motor ao longo do tempo. Valores mais altos significam previsões mais previsíveis e menos "
     u"variação"},
    {"en", "ai_lab_metric_consistency_desc",
     u"Engine stability over time. Higher values mean more predictable outputs and less variation"},
    {"pt", "ai_lab_real_data_title", u"DADOS REAIS"},
    {"en", "ai_lab_real_data_title", u"REAL DATA"},
    {"pt", "ai_lab_real_data_desc",
     u"As métricas apresentadas são baseadas em dados REAIS de {count} previsões históricas verificadas contra os "
     u"resultados oficiais do Euromilhões desde 2004."},
    {"en", "ai_lab_real_data_desc",
     u"The metrics shown are based on REAL data from {count} historical predictions verified against the official "
     u"EuroMillions results since 2004."},
    {"pt", "ai_lab_real_data_disclaimer",
     u"Estes valores refletem o desempenho real dos motores de IA, sem qualquer ajuste ou embelezamento."},
    {"en", "ai_lab_real_data_disclaimer",
     u"These values reflect the actual performance of the AI engines, without any adjustment or embellishment."},
    // transparency
    {"pt", "transparency_title", u"Transparência"},
    {"en", "transparency_title", u"Transparency"},
    {"pt", "transparency_subtitle", u"Métricas científicas honestas sobre a nossa IA"},
    {"en", "transparency_subtitle", u"Honest scientific metrics about our AI"},
    {"pt", "transparency_disclaimer",
     u"A IA ajuda a escolher combinações mais exclusivas para maximizar os teus ganhos potenciais. Cada sorteio é uma "
     u"nova oportunidade!"},
    {"en", "transparency_disclaimer",
     u"AI helps choose more exclusive combinations to maximize your potential winnings. Each draw is a new "
     u"opportunity!"},
    // lottery
    {"pt", "lottery_is_fair", u"O Euromilhões é Justo"},
    {"en", "lottery_is_fair", u"The Lottery is Fair"},
    {"pt", "lottery_needs_review", u"Requer Análise"},
    {"en", "lottery_needs_review", u"Needs Review"},
    {"pt", "lottery_recommendation_fair",
     u"O Euromilhões é estatisticamente aleatório. A nossa IA ajuda-te a escolher combinações mais inteligentes e "
     u"exclusivas, aumentando as tuas hipóteses de não dividir prémios."},
    {"en", "lottery_recommendation_fair",
     u"The lottery is statistically random. Our AI helps you choose smarter, more exclusive combinations, increasing "
     u"your chances of not having to share prizes."},
    {"pt", "lottery_recommendation_review", u"Foram detetadas anomalias estatísticas que requerem análise adicional."},
    {"en", "lottery_recommendation_review", u"Some tests suggest possible patterns. May warrant additional analysis."},
    // transparency texts
    {"pt", "truth_title", u"A Verdade Científica"},
    {"en", "truth_title", u"The Scientific Truth"},
    {"pt", "truth_subtitle", u"O que nenhuma outra app de Euromilhões te diz"},
    {"en", "truth_subtitle", u"What no other lottery app tells you"},
    {"pt", "truth_math_title", u"A Matemática É Clara"},
    {"en", "truth_math_title", u"The Math Is Clear"},
    {"pt", "truth_math_content",
     u"O Euromilhões tem 139.838.160 combinações possíveis. Cada combinação tem EXATAMENTE a mesma probabilidade de "
     u"sair: 1 em 139 milhões. Isto é um facto matemático imutável, não uma opinião. Nenhum algoritmo, IA, ou "
     u"\"sistema secreto\" pode alterar estas probabilidades."},
    {"en", "truth_math_content",
     u"EuroMillions has 139,838,160 possible combinations. Each combination has EXACTLY the same probability of "
     u"winning: 1 in 139 million. This is an immutable mathematical fact, not an opinion. No algorithm, AI, or "
     u"\"secret system\" can change these probabilities."},
    {"pt", "truth_impossible_title", u"Porque Ninguém Pode Prever"},
    {"en", "truth_impossible_title", u"Why Nobody Can Predict"},
    {"pt", "truth_impossible_content",
     u"A máquina de extração é um sistema caótico: pequenas variações no ar, temperatura, rotação das bolas, tornam o "
     u"resultado VERDADEIRAMENTE aleatório. Os nossos testes estatísticos a 2000+ sorteios desde 2004 confirmam: não "
     u"existem padrões exploráveis. Se existissem, os casinos e operadores já teriam corrigido."},
    {"en", "truth_impossible_content",
     u"The draw machine is a chaotic system: tiny variations in air, temperature, ball rotation make the result TRULY "
     u"random. Our statistical tests on 2000+ draws since 2004 confirm: there are no exploitable patterns. If there "
     u"were, casinos and operators would have fixed it."},
    {"pt", "truth_scam_title", u"Cuidado Com Apps Fraudulentas"},
    {"en", "truth_scam_title", u"Beware of Fraudulent Apps"},
    {"pt", "truth_scam_content",
     u"Se alguma app promete \"prever números vencedores\" ou \"aumentar probabilidades de ganhar\", está a MENTIR. "
     u"Pergunte-se: se funcionasse, porque vendem a €5 em vez de ganharem milhões? Estas apps exploram viés de "
     u"confirmação - só mostram \"acertos\" e escondem milhares de falhas."},
    {"en", "truth_scam_content",
     u"If any app promises to \"predict winning numbers\" or \"increase your chances of winning\", it is LYING. Ask "
     u"yourself: if it worked, why sell it for €5 instead of winning millions? These apps exploit confirmation bias - "
     u"they only show \"hits\" and hide thousands of failures."},
    {"pt", "truth_our_approach_title", u"O Que Nós Fazemos (Honestamente)"},
    {"en", "truth_our_approach_title", u"What We Do (Honestly)"},
    {"pt", "truth_our_approach_content",
     u"Não prometemos milagres. A nossa IA analisa QUAIS combinações são populares e ajuda-te a EVITÁ-LAS. Porquê? "
     u"Porque se ganhares com números populares, divides o prémio com mais pessoas. A probabilidade de ganhar é a "
     u"mesma, mas o prémio potencial é maior."},
    {"en", "truth_our_approach_content",
     u"We don't promise miracles. Our AI analyzes WHICH combinations are popular and helps you AVOID THEM. Why? "
     u"Because if you win with popular numbers, you share the prize with more people. The probability of winning is "
     u"the same, but the potential prize is bigger."},
    {"pt", "truth_conclusion",
     u"Somos a única app que te diz a verdade: não podes vencer a matemática. Mas podes ser inteligente sobre COMO "
     u"escolhes os teus números."},
    {"en", "truth_conclusion",
     u"We are the only app that tells you the truth: you cannot beat mathematics. But you can be smart about HOW you "
     u"choose your numbers."},
    // randomness tests
    {"pt", "test_number_frequency", u"Todos os Números Saem Igual"},
    {"en", "test_number_frequency", u"All Numbers Come Out Equally"},
    {"pt", "test_star_frequency", u"Todas as Estrelas Saem Igual"},
    {"en", "test_star_frequency", u"All Stars Come Out Equally"},
    {"pt", "test_sequences", u"Os Sorteios São Independentes"},
    {"en", "test_sequences", u"Draws Are Independent"},
    {"pt", "test_autocorrelation", u"Não Há Padrões no Tempo"},
    {"en", "test_autocorrelation", u"No Time Patterns"},
    {"pt", "test_number_frequency_ok",
     u"Verificámos: cada número (1-50) sai com a mesma frequência. Nenhum é \"quente\" ou \"frio\"."},
    {"en", "test_number_frequency_ok",
     u"Verified: each number (1-50) comes out with the same frequency. None is \"hot\" or \"cold\"."},
    {"pt", "test_star_frequency_ok", u"Verificámos: cada estrela (1-12) sai com a mesma frequência. Não há favoritas."},
    {"en", "test_star_frequency_ok", u"Verified: each star (1-12) comes out with the same frequency. No favorites."},
    {"pt", "test_sequences_ok", u"Verificámos: o resultado de um sorteio não afeta os seguintes. São independentes."},
    {"en", "test_sequences_ok", u"Verified: the result of one draw doesn't affect the next. They are independent."},
    {"pt", "test_autocorrelation_ok", u"Verificámos: não existem ciclos ou padrões previsíveis ao longo do tempo."},
    {"en", "test_autocorrelation_ok", u"Verified: there are no cycles or predictable patterns over time."},
    {"pt", "test_needs_review", u"Este teste precisa de mais análise."},
    {"en", "test_needs_review", u"This test needs more analysis."},
    {"pt", "test_passed_generic", u"Teste passou ✓"},
    {"en", "test_passed_generic", u"Test passed ✓"},
    // other
    {"pt", "generated_keys", u"Chaves Geradas"},
    {"en", "generated_keys", u"Generated Keys"},
    {"pt", "numbers", u"Números"},
    {"en", "numbers", u"Numbers"},
    {"pt", "stars", u"Estrelas"},
    {"en", "stars", u"Stars"},
    {"pt", "combinations", u"Combinações"},
    {"en", "combinations", u"Combinations"},
    {"pt", "key_count", u"Chaves"},
    {"en", "key_count", u"Keys"},
    {"pt", "key", u"chave"},
    {"en", "key", u"key"},
    {"pt", "keys", u"chaves"},
    {"en", "keys", u"keys"},
    {"en", "no_comparison_data", u"Comparison data not available"},
    {"pt", "coming_soon", u"EM BREVE"},
    {"en", "coming_soon", u"COMING SOON"},
    {"pt", "contact_us", u"Contacte-nos"},
    {"en", "contact_us", u"Contact Us"},
    {"pt", "ok", u"OK"},
    {"en", "ok", u"OK"},
    {"pt", "link_website", u"Website Oficial"},
    {"pt", "loading", u"A carregar..."},
    {"en", "loading", u"Loading..."},
    {"pt", "error", u"Erro"},
    {"en", "error", u"Error"},
    {"pt", "success", u"Sucesso"},
    {"en", "success", u"Success"},
    {"pt", "cancel", u"Cancelar"},
    {"en", "cancel", u"Cancel"},
    {"pt", "confirm", u"Confirmar"},
    {"en", "confirm", u"Confirm"},
    {"pt", "save", u"Guardar"},
    {"en", "save", u"Save"},
    {"pt", "delete", u"Apagar"},
    {"en", "delete", u"Delete"},
    {"pt", "close", u"Fechar"},
    {"en", "close", u"Close"},
    {"pt", "email", u"Email"},
    {"pt", "randomness_test", u"Teste Aleatoriedade"},
    {"en", "randomness_test", u"Randomness Test"},
    {"pt", "randomness_test_explanation",
     u"Analisamos mais de 2000 sorteios desde 2004 usando testes estatísticos reconhecidos (Chi-quadrado, Runs test, "
     u"Autocorrelação). Se o Euromilhões fosse manipulado ou enviesado, estes testes detectariam padrões estatísticos "
     u"significativos."},
    {"en", "randomness_test_explanation",
     u"We analyze over 2000 draws since 2004 using recognized statistical tests (Chi-squared, Runs test, "
     u"Autocorrelation). If the lottery were manipulated or biased, these tests would detect significant statistical "
     u"patterns."},
    {"pt", "scientific_comparison", u"Comparação Científica"},
    {"en", "scientific_comparison", u"Scientific Comparison"},
    {"pt", "comparison_data_building", u"Os dados estão a ser recolhidos. Volta mais tarde."},
    {"en", "comparison_data_building", u"Data is being collected. Come back later."},
    {"pt", "comparison_explanation",
     u"Para cada sorteio histórico, simulamos o que cada motor de IA teria previsto usando apenas dados disponíveis "
     u"ATÉ aquela data. Depois comparamos com o resultado real. Isto garante uma avaliação honesta e científica."},
    {"en", "comparison_explanation",
     u"For each historical draw, we simulate what each AI engine would have predicted using only data available UP TO "
     u"that date. Then we compare with the actual result. This ensures an honest scientific evaluation."},
    {"pt", "statistical_tests", u"Testes Estatísticos"},
    {"en", "statistical_tests", u"Statistical Tests"},
    {"pt", "statistical_tests_desc",
     u"Cada teste verifica se o sorteio é verdadeiramente aleatório. Resultado verde = teste aprovado."},
    {"en", "statistical_tests_desc", u"Each test checks if the draw is truly random. Green result = test passed."},
    {"pt", "draws_analyzed", u"sorteios analisados"},
    {"en", "draws_analyzed", u"draws analyzed"},
    {"pt", "what_is_randomness_test", u"O que é este teste?"},
    {"en", "what_is_randomness_test", u"What is this test?"},
    {"pt", "what_is_comparison", u"Como funciona a comparação?"},
    {"en", "what_is_comparison", u"How does the comparison work?"},
    {"pt", "the_truth", u"A Verdade"},
    {"en", "the_truth", u"The Truth"},
};

// One message element of a translation file, reduced to the parts the tests look at. The strings
// start out empty, and an element or attribute that the file leaves out stays empty, so the tests
// can treat "absent" and "empty" alike.
struct Message {
    // The id attribute. It is what the tests use to match a message across languages, so the
    // English text can change without breaking the link. Uniqueness isn't enforced while reading;
    // keysPerLanguage() checks it afterwards.
    QString id;
    // The source text with XML entities already decoded. In this catalogue it must equal the
    // English translation of the same id, which sourceIsTheEnglishText() checks.
    QString source;
    // The translated text with XML entities already decoded and surrounding white space kept, so
    // that everyMessageIsFinished() can notice stray blanks at either end.
    QString translation;
    // The type attribute of the translation element. Qt's translation tools leave it out for a
    // finished text and write a word such as "unfinished" or "vanished" otherwise, so an empty
    // string is the good state here.
    QString translationType;
};

// The parsed content of one translation file, filled by readTsFile() and then kept in
// TestCatalogue::m_files. A default-constructed object means "nothing read": it has no messages
// and no error, and file() uses such an object for an unknown language.
struct TsFile {
    // The language attribute of the TS element, empty if the attribute isn't there. This is the
    // file's own claim, which initTestCase() compares with LanguageFile::tsLanguage; the file name
    // plays no part in it.
    QString language;
    // The sourcelanguage attribute of the TS element. It has to be "en" in each file, Portuguese
    // included, because the source texts are the English ones.
    QString sourceLanguage;
    // Names of the contexts in file order. A list rather than a single string, so that a second
    // context shows up as a second item and fails the comparison in initTestCase() instead of
    // overwriting the first.
    QStringList contexts;
    // Messages in file order, duplicates included. The order matters: ids() passes it on and the
    // key tests compare it with the catalogue, so sorting or using a hash here would lose what
    // those tests check.
    QList<Message> messages;
    // Empty after a successful read, otherwise a text fit for the test log. When it is set, the
    // other members may hold whatever was read before the failure, so it has to be looked at
    // before they are used.
    QString error;

    // Collects the ids in file order and keeps repeated ones. Callers rely on both: comparing this
    // list with catalogueKeys() or expectedKeys() checks order as well as content, and comparing
    // its length with that of a set made from it reveals duplicates.
    QStringList ids() const
    {
        QStringList result;
        for (const Message& m : messages)
            result << m.id;
        return result;
    }
    // Searches from the front and returns the first message with this id, or null if there is
    // none, so callers test the pointer before using it. The pointer refers into the messages list
    // and stays valid as long as that list isn't changed or destroyed. A linear search is enough
    // here: looking up each of the 478 English ids once, in order, takes 478 * 479 / 2 = 114,481
    // comparisons.
    const Message* find(const QString& id) const
    {
        for (const Message& m : messages) {
            if (m.id == id)
                return &m;
        }
        // Absence is a normal answer, not an error: the calling tests turn it into a failure that
        // names the id.
        return nullptr;
    }
};

// Reads one translation file in a single forward pass over its XML tokens. The tags of interest
// change ts or the message being built, and other tokens are passed over. Failures don't throw or
// stop the test here; they are written to ts.error, and the caller has to check that before it
// trusts the rest. Whether the content is right, such as duplicate ids or empty texts, is left to
// the test functions.
TsFile readTsFile(const QString& path)
{
    TsFile ts;
    QFile file(path);
    // A file that can't be opened is reported by its full path, which shows at once whether
    // QUINTARA_TS_DIR or the language code is at fault. Returning here also keeps the XML reader
    // from being given a closed device.
    if (!file.open(QIODevice::ReadOnly)) {
        ts.error = QStringLiteral("cannot open %1").arg(path);
        return ts;
    }
    QXmlStreamReader xml(&file);
    // The message under construction. It lives outside the loop because its parts arrive as
    // separate tokens: the id with the opening message tag, the source and the translation in
    // later rounds.
    Message current;
    // True between the opening and the closing message tag. It lets the reader tell a tag that
    // belongs to a message from one with the same name elsewhere in the file.
    bool inMessage = false;
    // The loop also ends on broken XML, because atEnd() turns true once the reader has met an
    // error. That is why the reason for leaving is checked after the loop.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            // The name is a view of the reader's current token, not a copy. It is compared before
            // anything below reads on, and each branch that reads further doesn't use it again;
            // keep it that way when adding a branch.
            const auto name = xml.name();
            if (name == u"TS") {
                // Attributes can be asked for only while the reader stands on the opening tag. An
                // attribute that isn't there yields an empty string, which then fails the
                // comparison in initTestCase().
                ts.language = xml.attributes().value(QLatin1String("language")).toString();
                ts.sourceLanguage = xml.attributes().value(QLatin1String("sourcelanguage")).toString();
            } else if (name == u"name" && !inMessage) {
                // Outside a message a name element gives the name of a context. The inMessage
                // condition keeps a name element inside a message from being counted as another
                // context. readElementText() leaves the reader on the closing tag, so the next
                // round carries on after it.
                ts.contexts << xml.readElementText();
            } else if (name == u"message") {
                // Start from an empty message. Without the reset, a message with no source or
                // translation element would keep the text of the one before it, and a gap in the
                // file would look like a filled entry.
                current = Message{};
                current.id = xml.attributes().value(QLatin1String("id")).toString();
                // Set after the id has been taken, so that the source and translation tags that
                // follow are accepted into this message.
                inMessage = true;
            } else if (name == u"source" && inMessage) {
                // readElementText() joins the character data and decodes entities, so "&quot;" in
                // the file becomes a plain quotation mark. By default it raises a reader error
                // when it meets a child element, so markup inside the text ends the loop and is
                // reported through ts.error.
                current.source = xml.readElementText();
            } else if (name == u"translation" && inMessage) {
                // The attribute has to be read before the text. readElementText() moves on to the
                // closing tag, where the attributes of the opening tag are no longer available,
                // and the type would then come out empty, as if the translation were finished.
                current.translationType = xml.attributes().value(QLatin1String("type")).toString();
                // Plain text is expected here too. A plural message, whose translation holds
                // numerusform children, would raise a reader error, so this function reads
                // catalogues without plural forms.
                current.translation = xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == u"message") {
            // The message is stored at its closing tag, when its parts have been seen, whatever
            // their order. It is stored even if the id or a text is empty, so that the tests see
            // the gap instead of a shorter list.
            ts.messages << current;
            // Cleared so that a later context name is accepted again and a stray source or
            // translation tag between messages is ignored.
            inMessage = false;
        }
    }
    // Covers malformed or cut-off XML as well as unexpected child elements inside a text. The line
    // number is where the reader stood when it stopped, so the cause is on that line or shortly
    // before it.
    if (xml.hasError())
        ts.error = QStringLiteral("%1: line %2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
    // Messages read before an XML error are returned along with the error. They are a partial
    // list, and initTestCase() stops before storing it.
    return ts;
}

// Turns the id table into Qt strings without sorting or removing duplicates, so the result can be
// compared directly with TsFile::ids(), and initTestCase() can look for duplicates in the table
// itself. The list is built anew for each call.
QStringList catalogueKeys()
{
    QStringList keys;
    for (const char* key : kCatalogueKeys)
        keys << QString::fromLatin1(key);
    return keys;
}

// Works out which ids a language should carry by taking the catalogue and leaving out the known
// gaps. English has none, so it gets 478 ids. Portuguese lacks one and gets 477. Any other code,
// including one not in kLanguages, lacks the 43 ids of kPortugueseEnglishOnly and gets 478 - 43 =
// 435.
QStringList expectedKeys(const QString& language)
{
    // The ids to leave out. It stays empty for English, which makes the filter below pass the
    // whole catalogue. A set fits because the filter asks about membership once per catalogue id.
    QSet<QString> absent;
    // Portuguese is handled first because its gap is of another kind: it has the 43 ids that the
    // four other translations lack, but is without "no_comparison_data", which those four do
    // carry.
    if (language == u"pt") {
        absent << QString::fromLatin1(kPortugueseMissing);
    } else if (language != u"en") {
        // Reached for French, German, Italian and Spanish. They share one list of gaps, so
        // translating one of these ids for a single language means giving that language a case of
        // its own here and a new count in keysPerLanguage_data().
        for (const char* key : kPortugueseEnglishOnly)
            absent << QString::fromLatin1(key);
    }
    QStringList keys;
    // Walk the catalogue and drop what is absent, not the other way round: this keeps catalogue
    // order in the result, and the comparison in keysPerLanguage() depends on that order.
    for (const QString& key : catalogueKeys()) {
        if (!absent.contains(key))
            keys << key;
    }
    return keys;
}

} // namespace

// Loads the six translation files once and then checks them from several sides: ids and their
// order, finished state, source texts, placeholders, markup and fixed wordings. Qt Test runs the
// private slots, starting with initTestCase(), and pairs a slot with the one of the same name
// ending in _data, which supplies its rows. The loaded files are shared by the tests and only read
// after initTestCase(), so the order of the tests doesn't matter.
class TestCatalogue : public QObject {
    Q_OBJECT

private:
    // Parsed files by short language code. Filled in initTestCase() and not changed afterwards;
    // this matters because file() hands out references into the hash, which a later insertion
    // could invalidate.
    QHash<QString, TsFile> m_files;

    // Looks up a parsed file by short code. It returns a reference, so no copy is made and
    // pointers from find() stay usable after the call. For an unknown code it returns an empty
    // TsFile rather than failing, so a loop over its messages does nothing; a test that must
    // notice this needs a check of its own, such as a count or a found flag.
    const TsFile& file(const QString& language) const
    {
        // Static because the function returns a reference: an ordinary local object would be gone
        // by the time the caller used it. It is const and shared by all calls.
        static const TsFile missing;
        // constFind() leaves the hash untouched on a miss, whereas operator[] on a changeable hash
        // would add an empty entry for the unknown code.
        const auto it = m_files.constFind(language);
        return it == m_files.cend() ? missing : *it;
    }

    // Shared by the _data slots that need one row per language. It is a plain private method and
    // not a slot, because Qt Test would otherwise run it as a test of its own.
    void addLanguageRows()
    {
        // The column name and type are the contract with QFETCH(QString, language) in the tests.
        // They are matched by text at run time, so renaming one side alone still compiles and
        // fails when the test runs.
        QTest::addColumn<QString>("language");
        // The code is used both as row tag and as value. The tag appears in the log, for example
        // as textsArePlain(de), and lets a single language be run from the command line.
        for (const LanguageFile& lang : kLanguages)
            QTest::newRow(lang.code) << QString::fromLatin1(lang.code);
    }

private slots:
    // Runs once before the other tests. It first checks the tables against each other, then loads
    // the files and checks their headers. A failed check leaves this function at once, and Qt Test
    // then skips the remaining test functions, so those can rely on six complete files in m_files.
    void initTestCase()
    {
        // The fixed lists above must themselves be a consistent statement of the catalogue.
        const QStringList keys = catalogueKeys();
        // A fixed total guards against an id being lost from the table by accident. Adding an id
        // is meant to touch several places: for one that all languages carry, this and the next
        // line become 479, and the counts in keysPerLanguage_data() become 478 for pt, 479 for en
        // and 436 for the other four.
        QCOMPARE(keys.size(), qsizetype(478));
        // A set drops repeated ids, so its size equals the list's only if the ids are distinct.
        // With one id written twice the line above would still see 478 entries, but the set would
        // have 477.
        QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), qsizetype(478));
        // Counts the gaps separately, since 478 - 43 = 435 is the basis of four of the counts in
        // keysPerLanguage_data(). A new id that only Portuguese and English carry raises this to
        // 44 and leaves 435 as it is.
        QCOMPARE(std::size(kPortugueseEnglishOnly), std::size_t(43));
        // A misspelt id in this list would not remove anything in expectedKeys(), and the fault
        // would then show up as a puzzling difference in four languages. Checking here names the
        // id directly. The size check above doesn't cover this, as it counts entries without
        // looking at them.
        for (const char* key : kPortugueseEnglishOnly)
            QVERIFY2(keys.contains(QString::fromLatin1(key)), key);

        // Files are handled in table order, and the first one with a problem ends the test run.
        // Problems in later files show only after that one is put right.
        for (const LanguageFile& lang : kLanguages) {
            // The folder comes from the build as a compile-time string and is read as UTF-8, so it
            // may contain non-ASCII characters. With the code "fr" the path ends in
            // /quintara_fr.ts.
            const QString path = QString::fromUtf8(QUINTARA_TS_DIR) +
                                 QStringLiteral("/quintara_%1.ts").arg(QString::fromLatin1(lang.code));
            TsFile ts = readTsFile(path);
            // Has to come before the header checks: a file that couldn't be opened has empty
            // attributes as well, and the comparison of languages would then hide the real reason.
            QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
            // Catches a file whose content was copied from another language, for example a
            // quintara_it.ts that still declares "es". The name alone wouldn't reveal this.
            QCOMPARE(ts.language, QString::fromLatin1(lang.tsLanguage));
            QCOMPARE(ts.sourceLanguage, QStringLiteral("en"));
            // Demands exactly one context with this name. A file without a context gives an empty
            // list and one with a second context gives two items; both differ from the expected
            // list of one.
            QCOMPARE(ts.contexts, QStringList{QStringLiteral("Quintara")});
            // Stored under the short code, which is what the tests pass to file(). This is reached
            // only when the checks above have passed, so a partly read file is never kept.
            m_files.insert(QString::fromLatin1(lang.code), ts);
        }
    }

    // Pins the English file to the table directly, without going through expectedKeys(). English
    // is the yardstick for the others, both as the fallback language and as the origin of their
    // source texts, so it may have no gap. As lists are compared, two swapped ids fail just as a
    // lost one does.
    void englishHasEveryKeyInCatalogueOrder() { QCOMPARE(file(QStringLiteral("en")).ids(), catalogueKeys()); }

    // The counts are written out as numbers instead of being taken from expectedKeys(). A mistake
    // in that function, or in the tables it uses, then can't change both sides of the check at
    // once.
    void keysPerLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("count");
        // One less than English, for the id in kPortugueseMissing: 478 - 1 = 477.
        QTest::newRow("pt") << QStringLiteral("pt") << 477;
        QTest::newRow("en") << QStringLiteral("en") << 478;
        // The same count for the next three rows: 478 ids less the 43 that only Portuguese and
        // English carry gives 435.
        QTest::newRow("fr") << QStringLiteral("fr") << 435;
        QTest::newRow("de") << QStringLiteral("de") << 435;
        QTest::newRow("it") << QStringLiteral("it") << 435;
        QTest::newRow("es") << QStringLiteral("es") << 435;
    }
    // Checks one language's ids in three steps, from the simplest finding to the most detailed: no
    // repeats, the right number, then the exact list. The last comparison would fail in the first
    // two cases as well, but the earlier ones say more plainly what kind of mistake it is.
    void keysPerLanguage()
    {
        QFETCH(QString, language);
        QFETCH(int, count);
        const QStringList ids = file(language).ids();
        // If one id were lost and another repeated, a French file would still have 435 entries and
        // pass the count below. Here the set would have 434 and the list 435, which exposes it.
        QCOMPARE(QSet<QString>(ids.begin(), ids.end()).size(), ids.size()); // no id twice
        // The cast gives both sides the same integer type for the comparison, since the column is
        // an int while list sizes are qsizetype.
        QCOMPARE(ids.size(), qsizetype(count));
        // Same ids as expected and in catalogue order.
        QCOMPARE(ids, expectedKeys(language));
    }

    // One row per language, so an open translation in one file is reported without stopping the
    // check of the others.
    void everyMessageIsFinished_data() { addLanguageRows(); }
    // Makes sure each message in the file can be shown as it is: it has text, it isn't marked as
    // open or outdated, and it carries no blanks at the ends. Ids that a language leaves out on
    // purpose aren't in its file and so don't come up here. The first failing message ends the
    // row.
    void everyMessageIsFinished()
    {
        QFETCH(QString, language);
        for (const Message& m : file(language).messages) {
            // Trimming first makes a text of nothing but spaces or line breaks count as empty. A
            // message with no translation element at all fails here too, because readTsFile()
            // leaves its text empty.
            QVERIFY2(!m.translation.trimmed().isEmpty(), qPrintable(m.id));
            // Any type counts as a failure, not just "unfinished", so entries kept only as
            // vanished or obsolete have to be removed from the files. The log reads, for example,
            // "nav_home is unfinished".
            QVERIFY2(m.translationType.isEmpty(), qPrintable(m.id + QStringLiteral(" is ") + m.translationType));
            // Blanks at either end are easy to bring in when an XML file is reformatted and hard
            // to see on a page. "Save " with a trailing space fails, while spaces between words
            // are left alone.
            QVERIFY2(m.translation == m.translation.trimmed(), qPrintable(m.id));
        }
    }

    // English gets a row as well; there the test checks that a message's source and translation
    // agree within the same file.
    void sourceIsTheEnglishText_data() { addLanguageRows(); }
    // Compares each message's source with the English translation of the same id. When an English
    // text is reworded, the source in each file that carries the id has to follow, and a file left
    // behind fails here. That makes it a reminder to look at the translation again, though the
    // test itself can't tell whether the translation still fits.
    void sourceIsTheEnglishText()
    {
        QFETCH(QString, language);
        // A reference into m_files, which no longer changes at this point, so it holds for the
        // whole loop. For the "en" row it is the same object as the one being looped over, which
        // does no harm as both are only read.
        const TsFile& english = file(QStringLiteral("en"));
        for (const Message& m : file(language).messages) {
            // Looked up by id and not by position, because the files have gaps and the same index
            // can mean different messages in two languages.
            const Message* en = english.find(m.id);
            // An id that English lacks has no text to fall back on or to compare with. The check
            // also has to precede the next line, which follows the pointer.
            QVERIFY2(en, qPrintable(m.id));
            // An exact comparison, so differences in case, punctuation or accents count too.
            QCOMPARE(m.source, en->translation);
        }
    }

    // One row per language. The message with the placeholder isn't among the known gaps of any
    // language, so each row is expected to find it.
    void onlyRealDataDescriptionHasPlaceholder_data() { addLanguageRows(); }
    // Guards the one text that is completed at run time. The page can fill in the number only if
    // the marker survives translation unchanged, so a translated marker such as "{nombre}" must
    // fail. In any other message a brace would be shown to the user as it stands, so none is
    // allowed there.
    void onlyRealDataDescriptionHasPlaceholder()
    {
        QFETCH(QString, language);
        bool seen = false;
        for (const Message& m : file(language).messages) {
            // Both texts are checked under the same rule, so a marker that was dropped from the
            // source or from the translation is noticed on either side.
            for (const QString& text : {m.translation, m.source}) {
                if (m.id == QLatin1String(kPlaceholderKey)) {
                    // Exactly one marker, spelt this way. None would leave the number out of the
                    // sentence, and two would mean a text that was pasted or merged twice.
                    QCOMPARE(text.count(QStringLiteral("{count}")), qsizetype(1));
                    // Together with the next line this rules out further braces beside the valid
                    // marker. "{count} of {total}" passes the check above but has two opening
                    // braces and fails here.
                    QCOMPARE(text.count(QLatin1Char('{')), qsizetype(1));
                    QCOMPARE(text.count(QLatin1Char('}')), qsizetype(1));
                } else {
                    // Single braces are looked for, not complete pairs, so a half-deleted marker
                    // such as "count}" is caught too.
                    QVERIFY2(!text.contains(QLatin1Char('{')) && !text.contains(QLatin1Char('}')), qPrintable(m.id));
                }
            }
            // Remembers that the message was met at all. The checks above run only for messages
            // that exist, so without this flag a file that lacks the id would pass the loop.
            seen = seen || m.id == QLatin1String(kPlaceholderKey);
        }
        // Also fails for a language with no messages, where the loop body never runs.
        QVERIFY(seen);
    }

    // One row per language, so that markup in one translation doesn't stop the check of the
    // others.
    void textsArePlain_data() { addLanguageRows(); }
    // Requires translations to be single lines of text without markup or leftover XML escapes. It
    // looks at the decoded text, so what counts is what the user would see and not how the file
    // spells it. The sources need no check of their own: sourceIsTheEnglishText() ties them to the
    // English translations, which are checked here.
    void textsArePlain()
    {
        QFETCH(QString, language);
        for (const Message& m : file(language).messages) {
            // Finds tags written as "&lt;b&gt;" in the file, which the reader turns into "<b>". A
            // real child element doesn't get this far, since it makes readTsFile() report an
            // error.
            QVERIFY2(!m.translation.contains(QLatin1Char('<')), qPrintable(m.id));
            // A long text wrapped inside its translation element would carry the line break into
            // the page. Breaks at the very ends fail everyMessageIsFinished() as well; this check
            // also covers those in the middle.
            QVERIFY2(!m.translation.contains(QLatin1Char('\n')), qPrintable(m.id));
            // A correctly escaped ampersand has become "&" by now. Finding "&amp;" in the decoded
            // text means it was escaped twice, as "&amp;amp;" in the file, and would be shown to
            // the user in that form.
            QVERIFY2(!m.translation.contains(QLatin1String("&amp;")), qPrintable(m.id));
        }
    }

    // Makes one row out of each table entry. The columns are plain strings, so the test body needs
    // neither the table nor its types.
    void fixedTexts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        for (const FixedText& row : kFixedTexts) {
            // The tag joins language and id, for example "pt/nav_home", because the id alone would
            // occur up to six times. Codes and ids are ASCII, for which Latin-1 conversion is
            // exact, while the text needs the UTF-16 conversion to keep its accents and symbols.
            QTest::addRow("%s/%s", row.language, row.key)
                << QString::fromLatin1(row.language) << QString::fromLatin1(row.key) << QString::fromUtf16(row.text);
        }
    }
    // Checks a single wording. Texts not listed in kFixedTexts are covered by the general tests
    // only, and for French, German, Italian and Spanish the table holds just application and
    // navigation texts. Rewording a listed text therefore means changing the table along with the
    // translation file, and for an English text also the source in the files that carry the id.
    void fixedTexts()
    {
        QFETCH(QString, language);
        QFETCH(QString, key);
        QFETCH(QString, text);
        // The result is null both for an id that the file lacks and for an unknown language code,
        // because file() answers the latter with an empty TsFile.
        const Message* m = file(language).find(key);
        // Stops the row before the pointer is used below. The message repeats language and id, as
        // in "fr/nav_home is missing", so the log line can be understood without its row tag.
        QVERIFY2(m, qPrintable(language + QLatin1Char('/') + key + QStringLiteral(" is missing")));
        // An exact comparison without trimming or normalising. Some expected texts are written
        // without accents, such as "Gerador IA de Chaves Euromilhoes", and adding the accents in
        // the translation file alone would fail here.
        QCOMPARE(m->translation, text);
    }
};

// Supplies main() with a QCoreApplication and no window system, which is enough because the tests
// only read files and compare strings. The include after it brings in the meta-object code for the
// class; it is needed because a class with Q_OBJECT is defined in this source file and not in a
// header, and it has to come after the class definition.
QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
