<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>statistics</name>
    <message id="statistics_period">
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message id="statistics_period_all">
        <source>Whole history</source>
        <translation>Tutto lo storico</translation>
    </message>
    <message id="statistics_period_all_since">
        <source>Since {date}</source>
        <translation>Dal {date}</translation>
    </message>
    <message id="statistics_period_range">
        <source>Choose dates…</source>
        <translation>Scegli le date…</translation>
    </message>
    <message id="statistics_export">
        <source>Export to CSV</source>
        <translation>Esporta in CSV</translation>
    </message>
    <message id="statistics_exported">
        <source>Statistics exported to {path}</source>
        <translation>Statistiche esportate in {path}</translation>
    </message>
    <message id="statistics_export_failed">
        <source>The statistics could not be exported.</source>
        <translation>Impossibile esportare le statistiche.</translation>
    </message>
    <message id="statistics_today">
        <source>today</source>
        <translation>oggi</translation>
    </message>
    <message id="statistics_tab_frequencies">
        <source>Freq.</source>
        <translation>Freq.</translation>
    </message>
    <message id="statistics_tab_pairs">
        <source>Pairs</source>
        <translation>Coppie</translation>
    </message>
    <message id="statistics_tab_gaps">
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message id="statistics_tab_analysis">
        <source>Number analysis</source>
        <translation>Analisi N.</translation>
    </message>
    <message id="statistics_empty_period">
        <source>No draw between {from} and {to}.</source>
        <translation>Nessuna estrazione tra il {from} e il {to}.</translation>
    </message>
    <message id="statistics_empty_period_hint">
        <source>Choose a longer period in the filter.</source>
        <translation>Scegli un periodo più lungo nel filtro.</translation>
    </message>
    <message id="statistics_none_in_category">
        <source>None in this category</source>
        <translation>Nessuno in questa categoria</translation>
    </message>
    <message id="statistics_how_to_read">
        <source>ℹ️ How to read these statistics</source>
        <translation>ℹ️ Come leggere queste statistiche</translation>
    </message>
    <message id="statistics_format_example">
        <source>E.g.: {count}x gap:{gap} = {number} was drawn {count} times and not in the last {gap} draws</source>
        <translation>Es.: {count}x gap:{gap} = il {number} è uscito {count} volte e non esce da {gap} estrazioni</translation>
    </message>
    <message id="statistics_ball_tooltip">
        <source>Drawn {count} times; fair draws would give {expected} on average</source>
        <translation>Uscito {count} volte; estrazioni eque darebbero {expected} in media</translation>
    </message>
    <message id="statistics_expected_short">
        <source>exp. {expected}</source>
        <translation>att. {expected}</translation>
    </message>
    <message id="statistics_stars_ranked_note">
        <source>Stars ranked by draws against what is expected: stars 10 and 11 exist only since {date11} and star 12 since {date12}, so they took part in fewer draws.</source>
        <translation>Stelle ordinate per uscite rispetto all'atteso: le stelle 10 e 11 esistono solo dal {date11} e la 12 dal {date12}, quindi hanno partecipato a meno estrazioni.</translation>
    </message>
    <message id="statistics_number_chart">
        <source>Draws of each number</source>
        <translation>Uscite di ogni numero</translation>
    </message>
    <message id="statistics_chart_count">
        <source>Drawn</source>
        <translation>Uscite</translation>
    </message>
    <message id="statistics_chart_expected">
        <source>Expected</source>
        <translation>Atteso</translation>
    </message>
    <message id="statistics_star_eras">
        <source>Stars per era</source>
        <translation>Stelle per era</translation>
    </message>
    <message id="statistics_star_era_title">
        <source>Stars 1 to {stars}: {draws} draws, {from} to {to}</source>
        <translation>Stelle da 1 a {stars}: {draws} estrazioni, dal {from} al {to}</translation>
    </message>
    <message id="statistics_timeline">
        <source>Each number over time</source>
        <translation>Ogni numero nel tempo</translation>
    </message>
    <message id="statistics_timeline_hint">
        <source>Choose a number (click, or arrows and Enter) to see its draws and its longest absence.</source>
        <translation>Scegli un numero (clic, o frecce e Invio) per vedere le sue uscite e la sua assenza più lunga.</translation>
    </message>
    <message id="statistics_timeline_line">
        <source>{number} — drawn {count} times · longest absence: {gap} draws</source>
        <translation>{number} — uscito {count} volte · assenza più lunga: {gap} estrazioni</translation>
    </message>
    <message id="statistics_timeline_detail">
        <source>Number {number}: drawn {count} times in {draws} draws.</source>
        <translation>Numero {number}: uscito {count} volte in {draws} estrazioni.</translation>
    </message>
    <message id="statistics_timeline_gap">
        <source>Longest absence: {gap} draws ({from} to {to}).</source>
        <translation>Assenza più lunga: {gap} estrazioni (dal {from} al {to}).</translation>
    </message>
    <message id="statistics_timeline_dates">
        <source>Draws, latest first: {dates}</source>
        <translation>Uscite, dalla più recente: {dates}</translation>
    </message>
    <message id="statistics_timeline_none">
        <source>The draw history is not yet kept on this computer; fetching it…</source>
        <translation>Lo storico delle estrazioni non è ancora salvato su questo computer; recupero in corso…</translation>
    </message>
    <message id="statistics_timeline_partial">
        <source>This computer keeps {kept} of the period's {total} draws; completing…</source>
        <translation>Questo computer conserva {kept} delle {total} estrazioni del periodo; completamento in corso…</translation>
    </message>
    <message id="statistics_normal_numbers">
        <source>🌡️ Normal</source>
        <translation>🌡️ Normali</translation>
    </message>
    <message id="statistics_normal_stars">
        <source>⭐ Normal Stars</source>
        <translation>⭐ Stelle normali</translation>
    </message>
    <message id="statistics_hot_desc">
        <source>Hot: drawn in the last {draws} draws (gap 0 to {max})</source>
        <translation>Caldo: uscito nelle ultime {draws} estrazioni (ritardo da 0 a {max})</translation>
    </message>
    <message id="statistics_normal_desc">
        <source>Normal: not drawn for {min} to {max} draws</source>
        <translation>Normale: non esce da {min} a {max} estrazioni</translation>
    </message>
    <message id="statistics_cold_desc">
        <source>Cold: not drawn for {min} or more draws</source>
        <translation>Freddo: non esce da {min} o più estrazioni</translation>
    </message>
    <message id="statistics_star_marks">
        <source>Stars (1 to {stars}): hot with a gap up to {hot}, cold from {cold} — the same rule, scaled to how often each star comes out.</source>
        <translation>Stelle (da 1 a {stars}): calde con ritardo fino a {hot}, fredde da {cold} — la stessa regola, in proporzione a quanto spesso esce ogni stella.</translation>
    </message>
    <message id="statistics_marks_past_only">
        <source>The marks describe the past: in the next draw every number and star is equally likely.</source>
        <translation>I segni descrivono il passato: nella prossima estrazione tutti i numeri e le stelle hanno la stessa probabilità.</translation>
    </message>
    <message id="statistics_sum_desc">
        <source>Sum: the sum of the 5 numbers of each draw; in this period it ranged from {min} to {max}, {avg} on average.</source>
        <translation>Somma: la somma dei 5 numeri di ogni estrazione; in questo periodo da {min} a {max}, {avg} in media.</translation>
    </message>
    <message id="statistics_avg_sum">
        <source>Average sum</source>
        <translation>Somma media</translation>
    </message>
    <message id="statistics_sum_tip">
        <source>Middle sums come up more often only because more combinations add up to them; every key is equally likely to be drawn.</source>
        <translation>Le somme centrali escono più spesso solo perché più combinazioni le danno; ogni combinazione ha la stessa probabilità di uscire.</translation>
    </message>
    <message id="statistics_draws_count">
        <source>{count} draws</source>
        <translation>{count} estrazioni</translation>
    </message>
    <message id="statistics_bell_note">
        <source>Bars: the period's draws by the sum of their 5 numbers. Curve: what fair draws would give.</source>
        <translation>Barre: estrazioni del periodo per somma dei 5 numeri. Curva: ciò che darebbero estrazioni eque.</translation>
    </message>
    <message id="statistics_chart_draws">
        <source>Draws</source>
        <translation>Estrazioni</translation>
    </message>
    <message id="statistics_chart_fair_curve">
        <source>Expected curve</source>
        <translation>Curva attesa</translation>
    </message>
    <message id="statistics_ranges">
        <source>Numbers by range</source>
        <translation>Numeri per fascia</translation>
    </message>
    <message id="statistics_chart_avg_count">
        <source>Average draws</source>
        <translation>Uscite medie</translation>
    </message>
    <message id="statistics_range_title">
        <source>Choose dates</source>
        <translation>Scegli le date</translation>
    </message>
    <message id="statistics_range_hint">
        <source>Statistics of the draws between two dates, both included.</source>
        <translation>Statistiche delle estrazioni tra due date, entrambe incluse.</translation>
    </message>
    <message id="statistics_range_from">
        <source>From</source>
        <translation>Dal</translation>
    </message>
    <message id="statistics_range_to">
        <source>To</source>
        <translation>Al</translation>
    </message>
    <message id="statistics_range_show">
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message id="statistics_range_invalid">
        <source>The start date must be on or before the end date.</source>
        <translation>La data iniziale deve precedere o coincidere con quella finale.</translation>
    </message>
    <message id="statistics_odd_even_split">
        <source>{odd} odd, {even} even</source>
        <translation>{odd} dispari, {even} pari</translation>
    </message>
    <message id="statistics_hot_numbers">
        <source>Hot Numbers</source>
        <translation>Numeri Caldi</translation>
    </message>
    <message id="statistics_sum_of_five">
        <source>Sum of 5 Numbers</source>
        <translation>Somma dei 5 Numeri</translation>
    </message>
    <message id="statistics_distribution_curve">
        <source>Distribution Curve</source>
        <translation>Curva di Distribuzione</translation>
    </message>
    <message id="statistics_minimum">
        <source>Minimum</source>
        <translation>Minimo</translation>
    </message>
    <message id="statistics_maximum">
        <source>Maximum</source>
        <translation>Massimo</translation>
    </message>
    <message id="statistics_cold_numbers">
        <source>Cold Numbers</source>
        <translation>Numeri Freddi</translation>
    </message>
</context>
</TS>
