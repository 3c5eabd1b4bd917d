<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>statistics</name>
    <message id="statistics_period">
        <source>Period</source>
        <translation>Période</translation>
    </message>
    <message id="statistics_period_all">
        <source>Whole history</source>
        <translation>Tout l'historique</translation>
    </message>
    <message id="statistics_period_all_since">
        <source>Since {date}</source>
        <translation>Depuis le {date}</translation>
    </message>
    <message id="statistics_period_range">
        <source>Choose dates…</source>
        <translation>Choisir les dates…</translation>
    </message>
    <message id="statistics_export">
        <source>Export to CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message id="statistics_exported">
        <source>Statistics exported to {path}</source>
        <translation>Statistiques exportées vers {path}</translation>
    </message>
    <message id="statistics_export_failed">
        <source>The statistics could not be exported.</source>
        <translation>Impossible d'exporter les statistiques.</translation>
    </message>
    <message id="statistics_today">
        <source>today</source>
        <translation>aujourd'hui</translation>
    </message>
    <message id="statistics_tab_frequencies">
        <source>Freq.</source>
        <translation>Fréq.</translation>
    </message>
    <message id="statistics_tab_pairs">
        <source>Pairs</source>
        <translation>Paires</translation>
    </message>
    <message id="statistics_tab_gaps">
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message id="statistics_tab_analysis">
        <source>Number analysis</source>
        <translation>Analyse N.</translation>
    </message>
    <message id="statistics_empty_period">
        <source>No draw between {from} and {to}.</source>
        <translation>Aucun tirage entre le {from} et le {to}.</translation>
    </message>
    <message id="statistics_empty_period_hint">
        <source>Choose a longer period in the filter.</source>
        <translation>Choisissez une période plus longue dans le filtre.</translation>
    </message>
    <message id="statistics_none_in_category">
        <source>None in this category</source>
        <translation>Aucun dans cette catégorie</translation>
    </message>
    <message id="statistics_how_to_read">
        <source>ℹ️ How to read these statistics</source>
        <translation>ℹ️ Comment lire ces statistiques</translation>
    </message>
    <message id="statistics_format_example">
        <source>E.g.: {count}x gap:{gap} = {number} was drawn {count} times and not in the last {gap} draws</source>
        <translation>Ex. : {count}x gap:{gap} = le {number} est sorti {count} fois et n'est pas sorti depuis {gap} tirages</translation>
    </message>
    <message id="statistics_ball_tooltip">
        <source>Drawn {count} times; fair draws would give {expected} on average</source>
        <translation>Sorti {count} fois ; des tirages équitables donneraient {expected} en moyenne</translation>
    </message>
    <message id="statistics_expected_short">
        <source>exp. {expected}</source>
        <translation>att. {expected}</translation>
    </message>
    <message id="statistics_stars_ranked_note">
        <source>Stars ranked by draws against what is expected: stars 10 and 11 exist only since {date11} and star 12 since {date12}, so they took part in fewer draws.</source>
        <translation>Étoiles classées selon leurs sorties rapportées à l'attendu : les étoiles 10 et 11 n'existent que depuis le {date11} et la 12 depuis le {date12}, elles ont donc participé à moins de tirages.</translation>
    </message>
    <message id="statistics_number_chart">
        <source>Draws of each number</source>
        <translation>Sorties de chaque numéro</translation>
    </message>
    <message id="statistics_chart_count">
        <source>Drawn</source>
        <translation>Sorties</translation>
    </message>
    <message id="statistics_chart_expected">
        <source>Expected</source>
        <translation>Attendu</translation>
    </message>
    <message id="statistics_star_eras">
        <source>Stars per era</source>
        <translation>Étoiles par période</translation>
    </message>
    <message id="statistics_star_era_title">
        <source>Stars 1 to {stars}: {draws} draws, {from} to {to}</source>
        <translation>Étoiles 1 à {stars} : {draws} tirages, du {from} au {to}</translation>
    </message>
    <message id="statistics_timeline">
        <source>Each number over time</source>
        <translation>Chaque numéro dans le temps</translation>
    </message>
    <message id="statistics_timeline_hint">
        <source>Choose a number (click, or arrows and Enter) to see its draws and its longest absence.</source>
        <translation>Choisissez un numéro (clic, ou flèches et Entrée) pour voir ses sorties et sa plus longue absence.</translation>
    </message>
    <message id="statistics_timeline_line">
        <source>{number} — drawn {count} times · longest absence: {gap} draws</source>
        <translation>{number} — sorti {count} fois · plus longue absence : {gap} tirages</translation>
    </message>
    <message id="statistics_timeline_detail">
        <source>Number {number}: drawn {count} times in {draws} draws.</source>
        <translation>Numéro {number} : sorti {count} fois en {draws} tirages.</translation>
    </message>
    <message id="statistics_timeline_gap">
        <source>Longest absence: {gap} draws ({from} to {to}).</source>
        <translation>Plus longue absence : {gap} tirages (du {from} au {to}).</translation>
    </message>
    <message id="statistics_timeline_dates">
        <source>Draws, latest first: {dates}</source>
        <translation>Sorties, de la plus récente : {dates}</translation>
    </message>
    <message id="statistics_timeline_none">
        <source>The draw history is not yet kept on this computer; fetching it…</source>
        <translation>L'historique des tirages n'est pas encore conservé sur cet ordinateur ; récupération…</translation>
    </message>
    <message id="statistics_timeline_partial">
        <source>This computer keeps {kept} of the period's {total} draws; completing…</source>
        <translation>Cet ordinateur conserve {kept} des {total} tirages de la période ; complément en cours…</translation>
    </message>
    <message id="statistics_normal_numbers">
        <source>🌡️ Normal</source>
        <translation>🌡️ Normaux</translation>
    </message>
    <message id="statistics_normal_stars">
        <source>⭐ Normal Stars</source>
        <translation>⭐ Étoiles normales</translation>
    </message>
    <message id="statistics_hot_desc">
        <source>Hot: drawn in the last {draws} draws (gap 0 to {max})</source>
        <translation>Chaud : sorti lors des {draws} derniers tirages (écart 0 à {max})</translation>
    </message>
    <message id="statistics_normal_desc">
        <source>Normal: not drawn for {min} to {max} draws</source>
        <translation>Normal : pas sorti depuis {min} à {max} tirages</translation>
    </message>
    <message id="statistics_cold_desc">
        <source>Cold: not drawn for {min} or more draws</source>
        <translation>Froid : pas sorti depuis {min} tirages ou plus</translation>
    </message>
    <message id="statistics_star_marks">
        <source>Stars (1 to {stars}): hot with a gap up to {hot}, cold from {cold} — the same rule, scaled to how often each star comes out.</source>
        <translation>Étoiles (1 à {stars}) : chaudes avec un écart jusqu'à {hot}, froides à partir de {cold} — la même règle, à l'échelle de la fréquence de sortie de chaque étoile.</translation>
    </message>
    <message id="statistics_marks_past_only">
        <source>The marks describe the past: in the next draw every number and star is equally likely.</source>
        <translation>Ces marques décrivent le passé : au prochain tirage, tous les numéros et étoiles ont la même probabilité.</translation>
    </message>
    <message id="statistics_sum_desc">
        <source>Sum: the sum of the 5 numbers of each draw; in this period it ranged from {min} to {max}, {avg} on average.</source>
        <translation>Somme : la somme des 5 numéros de chaque tirage ; sur cette période, de {min} à {max}, {avg} en moyenne.</translation>
    </message>
    <message id="statistics_avg_sum">
        <source>Average sum</source>
        <translation>Somme moyenne</translation>
    </message>
    <message id="statistics_sum_tip">
        <source>Middle sums come up more often only because more combinations add up to them; every key is equally likely to be drawn.</source>
        <translation>Les sommes du milieu sortent plus souvent uniquement parce que davantage de combinaisons y aboutissent ; chaque grille a la même probabilité de sortir.</translation>
    </message>
    <message id="statistics_draws_count">
        <source>{count} draws</source>
        <translation>{count} tirages</translation>
    </message>
    <message id="statistics_bell_note">
        <source>Bars: the period's draws by the sum of their 5 numbers. Curve: what fair draws would give.</source>
        <translation>Barres : tirages de la période selon la somme de leurs 5 numéros. Courbe : ce que donneraient des tirages équitables.</translation>
    </message>
    <message id="statistics_chart_draws">
        <source>Draws</source>
        <translation>Tirages</translation>
    </message>
    <message id="statistics_chart_fair_curve">
        <source>Expected curve</source>
        <translation>Courbe attendue</translation>
    </message>
    <message id="statistics_ranges">
        <source>Numbers by range</source>
        <translation>Numéros par tranche</translation>
    </message>
    <message id="statistics_chart_avg_count">
        <source>Average draws</source>
        <translation>Sorties moyennes</translation>
    </message>
    <message id="statistics_range_title">
        <source>Choose dates</source>
        <translation>Choisir les dates</translation>
    </message>
    <message id="statistics_range_hint">
        <source>Statistics of the draws between two dates, both included.</source>
        <translation>Statistiques des tirages entre deux dates, incluses.</translation>
    </message>
    <message id="statistics_range_from">
        <source>From</source>
        <translation>Du</translation>
    </message>
    <message id="statistics_range_to">
        <source>To</source>
        <translation>Au</translation>
    </message>
    <message id="statistics_range_show">
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message id="statistics_range_invalid">
        <source>The start date must be on or before the end date.</source>
        <translation>La date de début doit précéder ou égaler la date de fin.</translation>
    </message>
    <message id="statistics_odd_even_split">
        <source>{odd} odd, {even} even</source>
        <translation>{odd} impairs, {even} pairs</translation>
    </message>
    <message id="statistics_hot_numbers">
        <source>Hot Numbers</source>
        <translation>Numéros Chauds</translation>
    </message>
    <message id="statistics_sum_of_five">
        <source>Sum of 5 Numbers</source>
        <translation>Somme des 5 Numéros</translation>
    </message>
    <message id="statistics_distribution_curve">
        <source>Distribution Curve</source>
        <translation>Courbe de Distribution</translation>
    </message>
    <message id="statistics_minimum">
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message id="statistics_maximum">
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message id="statistics_cold_numbers">
        <source>Cold Numbers</source>
        <translation>Numéros Froids</translation>
    </message>
</context>
</TS>
