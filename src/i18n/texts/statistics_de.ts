<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>statistics</name>
    <message id="statistics_period">
        <source>Period</source>
        <translation>Zeitraum</translation>
    </message>
    <message id="statistics_period_all">
        <source>Whole history</source>
        <translation>Gesamter Verlauf</translation>
    </message>
    <message id="statistics_period_all_since">
        <source>Since {date}</source>
        <translation>Seit {date}</translation>
    </message>
    <message id="statistics_period_range">
        <source>Choose dates…</source>
        <translation>Daten wählen…</translation>
    </message>
    <message id="statistics_export">
        <source>Export to CSV</source>
        <translation>Als CSV exportieren</translation>
    </message>
    <message id="statistics_exported">
        <source>Statistics exported to {path}</source>
        <translation>Statistik exportiert nach {path}</translation>
    </message>
    <message id="statistics_export_failed">
        <source>The statistics could not be exported.</source>
        <translation>Die Statistik konnte nicht exportiert werden.</translation>
    </message>
    <message id="statistics_today">
        <source>today</source>
        <translation>heute</translation>
    </message>
    <message id="statistics_tab_frequencies">
        <source>Freq.</source>
        <translation>Häuf.</translation>
    </message>
    <message id="statistics_tab_pairs">
        <source>Pairs</source>
        <translation>Paare</translation>
    </message>
    <message id="statistics_tab_gaps">
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message id="statistics_tab_analysis">
        <source>Number analysis</source>
        <translation>Analyse</translation>
    </message>
    <message id="statistics_empty_period">
        <source>No draw between {from} and {to}.</source>
        <translation>Keine Ziehung zwischen {from} und {to}.</translation>
    </message>
    <message id="statistics_empty_period_hint">
        <source>Choose a longer period in the filter.</source>
        <translation>Wähle im Filter einen längeren Zeitraum.</translation>
    </message>
    <message id="statistics_none_in_category">
        <source>None in this category</source>
        <translation>Keine in dieser Kategorie</translation>
    </message>
    <message id="statistics_how_to_read">
        <source>ℹ️ How to read these statistics</source>
        <translation>ℹ️ So liest du diese Statistik</translation>
    </message>
    <message id="statistics_format_example">
        <source>E.g.: {count}x gap:{gap} = {number} was drawn {count} times and not in the last {gap} draws</source>
        <translation>Bsp.: {count}x gap:{gap} = die {number} wurde {count}-mal gezogen und seit {gap} Ziehungen nicht mehr</translation>
    </message>
    <message id="statistics_ball_tooltip">
        <source>Drawn {count} times; fair draws would give {expected} on average</source>
        <translation>{count}-mal gezogen; faire Ziehungen ergäben im Mittel {expected}</translation>
    </message>
    <message id="statistics_expected_short">
        <source>exp. {expected}</source>
        <translation>erw. {expected}</translation>
    </message>
    <message id="statistics_stars_ranked_note">
        <source>Stars ranked by draws against what is expected: stars 10 and 11 exist only since {date11} and star 12 since {date12}, so they took part in fewer draws.</source>
        <translation>Sterne nach Ziehungen im Verhältnis zum Erwarteten geordnet: Die Sterne 10 und 11 gibt es erst seit {date11}, die 12 seit {date12}; sie nahmen an weniger Ziehungen teil.</translation>
    </message>
    <message id="statistics_number_chart">
        <source>Draws of each number</source>
        <translation>Ziehungen jeder Zahl</translation>
    </message>
    <message id="statistics_chart_count">
        <source>Drawn</source>
        <translation>Gezogen</translation>
    </message>
    <message id="statistics_chart_expected">
        <source>Expected</source>
        <translation>Erwartet</translation>
    </message>
    <message id="statistics_star_eras">
        <source>Stars per era</source>
        <translation>Sterne je Ära</translation>
    </message>
    <message id="statistics_star_era_title">
        <source>Stars 1 to {stars}: {draws} draws, {from} to {to}</source>
        <translation>Sterne 1 bis {stars}: {draws} Ziehungen, {from} bis {to}</translation>
    </message>
    <message id="statistics_timeline">
        <source>Each number over time</source>
        <translation>Jede Zahl im Zeitverlauf</translation>
    </message>
    <message id="statistics_timeline_hint">
        <source>Choose a number (click, or arrows and Enter) to see its draws and its longest absence.</source>
        <translation>Wähle eine Zahl (Klick oder Pfeiltasten und Eingabe), um ihre Ziehungen und ihre längste Pause zu sehen.</translation>
    </message>
    <message id="statistics_timeline_line">
        <source>{number} — drawn {count} times · longest absence: {gap} draws</source>
        <translation>{number} — {count}-mal gezogen · längste Pause: {gap} Ziehungen</translation>
    </message>
    <message id="statistics_timeline_detail">
        <source>Number {number}: drawn {count} times in {draws} draws.</source>
        <translation>Zahl {number}: {count}-mal in {draws} Ziehungen gezogen.</translation>
    </message>
    <message id="statistics_timeline_gap">
        <source>Longest absence: {gap} draws ({from} to {to}).</source>
        <translation>Längste Pause: {gap} Ziehungen ({from} bis {to}).</translation>
    </message>
    <message id="statistics_timeline_dates">
        <source>Draws, latest first: {dates}</source>
        <translation>Ziehungen, neueste zuerst: {dates}</translation>
    </message>
    <message id="statistics_timeline_none">
        <source>The draw history is not yet kept on this computer; fetching it…</source>
        <translation>Der Ziehungsverlauf ist auf diesem Computer noch nicht gespeichert; er wird geladen…</translation>
    </message>
    <message id="statistics_timeline_partial">
        <source>This computer keeps {kept} of the period's {total} draws; completing…</source>
        <translation>Dieser Computer speichert {kept} der {total} Ziehungen des Zeitraums; wird ergänzt…</translation>
    </message>
    <message id="statistics_normal_numbers">
        <source>🌡️ Normal</source>
        <translation>🌡️ Normal</translation>
    </message>
    <message id="statistics_normal_stars">
        <source>⭐ Normal Stars</source>
        <translation>⭐ Normale Sterne</translation>
    </message>
    <message id="statistics_hot_desc">
        <source>Hot: drawn in the last {draws} draws (gap 0 to {max})</source>
        <translation>Heiß: in den letzten {draws} Ziehungen gezogen (Abstand 0 bis {max})</translation>
    </message>
    <message id="statistics_normal_desc">
        <source>Normal: not drawn for {min} to {max} draws</source>
        <translation>Normal: seit {min} bis {max} Ziehungen nicht gezogen</translation>
    </message>
    <message id="statistics_cold_desc">
        <source>Cold: not drawn for {min} or more draws</source>
        <translation>Kalt: seit {min} oder mehr Ziehungen nicht gezogen</translation>
    </message>
    <message id="statistics_star_marks">
        <source>Stars (1 to {stars}): hot with a gap up to {hot}, cold from {cold} — the same rule, scaled to how often each star comes out.</source>
        <translation>Sterne (1 bis {stars}): heiß bei einem Abstand bis {hot}, kalt ab {cold} — dieselbe Regel, angepasst daran, wie oft ein Stern gezogen wird.</translation>
    </message>
    <message id="statistics_marks_past_only">
        <source>The marks describe the past: in the next draw every number and star is equally likely.</source>
        <translation>Die Markierungen beschreiben die Vergangenheit: In der nächsten Ziehung sind alle Zahlen und Sterne gleich wahrscheinlich.</translation>
    </message>
    <message id="statistics_sum_desc">
        <source>Sum: the sum of the 5 numbers of each draw; in this period it ranged from {min} to {max}, {avg} on average.</source>
        <translation>Summe: die Summe der 5 Zahlen jeder Ziehung; in diesem Zeitraum von {min} bis {max}, im Mittel {avg}.</translation>
    </message>
    <message id="statistics_avg_sum">
        <source>Average sum</source>
        <translation>Mittlere Summe</translation>
    </message>
    <message id="statistics_sum_tip">
        <source>Middle sums come up more often only because more combinations add up to them; every key is equally likely to be drawn.</source>
        <translation>Mittlere Summen kommen nur deshalb häufiger vor, weil mehr Kombinationen sie ergeben; jeder Tipp ist gleich wahrscheinlich.</translation>
    </message>
    <message id="statistics_draws_count">
        <source>{count} draws</source>
        <translation>{count} Ziehungen</translation>
    </message>
    <message id="statistics_bell_note">
        <source>Bars: the period's draws by the sum of their 5 numbers. Curve: what fair draws would give.</source>
        <translation>Balken: Ziehungen des Zeitraums nach der Summe ihrer 5 Zahlen. Kurve: was faire Ziehungen ergäben.</translation>
    </message>
    <message id="statistics_chart_draws">
        <source>Draws</source>
        <translation>Ziehungen</translation>
    </message>
    <message id="statistics_chart_fair_curve">
        <source>Expected curve</source>
        <translation>Erwartete Kurve</translation>
    </message>
    <message id="statistics_ranges">
        <source>Numbers by range</source>
        <translation>Zahlen nach Bereich</translation>
    </message>
    <message id="statistics_chart_avg_count">
        <source>Average draws</source>
        <translation>Mittlere Ziehungen</translation>
    </message>
    <message id="statistics_range_title">
        <source>Choose dates</source>
        <translation>Daten wählen</translation>
    </message>
    <message id="statistics_range_hint">
        <source>Statistics of the draws between two dates, both included.</source>
        <translation>Statistik der Ziehungen zwischen zwei Daten, beide eingeschlossen.</translation>
    </message>
    <message id="statistics_range_from">
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message id="statistics_range_to">
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message id="statistics_range_show">
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message id="statistics_range_invalid">
        <source>The start date must be on or before the end date.</source>
        <translation>Das Anfangsdatum darf nicht nach dem Enddatum liegen.</translation>
    </message>
    <message id="statistics_odd_even_split">
        <source>{odd} odd, {even} even</source>
        <translation>{odd} ungerade, {even} gerade</translation>
    </message>
    <message id="statistics_hot_numbers">
        <source>Hot Numbers</source>
        <translation>Heiße Zahlen</translation>
    </message>
    <message id="statistics_sum_of_five">
        <source>Sum of 5 Numbers</source>
        <translation>Summe der 5 Zahlen</translation>
    </message>
    <message id="statistics_distribution_curve">
        <source>Distribution Curve</source>
        <translation>Verteilungskurve</translation>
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
        <translation>Kalte Zahlen</translation>
    </message>
</context>
</TS>
