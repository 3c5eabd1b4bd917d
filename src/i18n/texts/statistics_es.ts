<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>statistics</name>
    <message id="statistics_period">
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message id="statistics_period_all">
        <source>Whole history</source>
        <translation>Todo el histórico</translation>
    </message>
    <message id="statistics_period_all_since">
        <source>Since {date}</source>
        <translation>Desde el {date}</translation>
    </message>
    <message id="statistics_period_range">
        <source>Choose dates…</source>
        <translation>Elegir fechas…</translation>
    </message>
    <message id="statistics_export">
        <source>Export to CSV</source>
        <translation>Exportar a CSV</translation>
    </message>
    <message id="statistics_exported">
        <source>Statistics exported to {path}</source>
        <translation>Estadísticas exportadas a {path}</translation>
    </message>
    <message id="statistics_export_failed">
        <source>The statistics could not be exported.</source>
        <translation>No se han podido exportar las estadísticas.</translation>
    </message>
    <message id="statistics_today">
        <source>today</source>
        <translation>hoy</translation>
    </message>
    <message id="statistics_tab_frequencies">
        <source>Freq.</source>
        <translation>Frec.</translation>
    </message>
    <message id="statistics_tab_pairs">
        <source>Pairs</source>
        <translation>Pares</translation>
    </message>
    <message id="statistics_tab_gaps">
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message id="statistics_tab_analysis">
        <source>Number analysis</source>
        <translation>Análisis N.</translation>
    </message>
    <message id="statistics_empty_period">
        <source>No draw between {from} and {to}.</source>
        <translation>Ningún sorteo entre el {from} y el {to}.</translation>
    </message>
    <message id="statistics_empty_period_hint">
        <source>Choose a longer period in the filter.</source>
        <translation>Elija un periodo más largo en el filtro.</translation>
    </message>
    <message id="statistics_none_in_category">
        <source>None in this category</source>
        <translation>Ninguno en esta categoría</translation>
    </message>
    <message id="statistics_how_to_read">
        <source>ℹ️ How to read these statistics</source>
        <translation>ℹ️ Cómo leer estas estadísticas</translation>
    </message>
    <message id="statistics_format_example">
        <source>E.g.: {count}x gap:{gap} = {number} was drawn {count} times and not in the last {gap} draws</source>
        <translation>Ej.: {count}x gap:{gap} = el {number} salió {count} veces y no sale desde hace {gap} sorteos</translation>
    </message>
    <message id="statistics_ball_tooltip">
        <source>Drawn {count} times; fair draws would give {expected} on average</source>
        <translation>Salió {count} veces; sorteos justos darían {expected} de media</translation>
    </message>
    <message id="statistics_expected_short">
        <source>exp. {expected}</source>
        <translation>esp. {expected}</translation>
    </message>
    <message id="statistics_stars_ranked_note">
        <source>Stars ranked by draws against what is expected: stars 10 and 11 exist only since {date11} and star 12 since {date12}, so they took part in fewer draws.</source>
        <translation>Estrellas ordenadas por salidas frente a lo esperado: las estrellas 10 y 11 solo existen desde el {date11} y la 12 desde el {date12}, por eso participaron en menos sorteos.</translation>
    </message>
    <message id="statistics_number_chart">
        <source>Draws of each number</source>
        <translation>Salidas de cada número</translation>
    </message>
    <message id="statistics_chart_count">
        <source>Drawn</source>
        <translation>Salidas</translation>
    </message>
    <message id="statistics_chart_expected">
        <source>Expected</source>
        <translation>Esperado</translation>
    </message>
    <message id="statistics_star_eras">
        <source>Stars per era</source>
        <translation>Estrellas por era</translation>
    </message>
    <message id="statistics_star_era_title">
        <source>Stars 1 to {stars}: {draws} draws, {from} to {to}</source>
        <translation>Estrellas 1 a {stars}: {draws} sorteos, del {from} al {to}</translation>
    </message>
    <message id="statistics_timeline">
        <source>Each number over time</source>
        <translation>Cada número a lo largo del tiempo</translation>
    </message>
    <message id="statistics_timeline_hint">
        <source>Choose a number (click, or arrows and Enter) to see its draws and its longest absence.</source>
        <translation>Elija un número (clic, o flechas e Intro) para ver sus salidas y su mayor ausencia.</translation>
    </message>
    <message id="statistics_timeline_line">
        <source>{number} — drawn {count} times · longest absence: {gap} draws</source>
        <translation>{number} — salió {count} veces · mayor ausencia: {gap} sorteos</translation>
    </message>
    <message id="statistics_timeline_detail">
        <source>Number {number}: drawn {count} times in {draws} draws.</source>
        <translation>Número {number}: salió {count} veces en {draws} sorteos.</translation>
    </message>
    <message id="statistics_timeline_gap">
        <source>Longest absence: {gap} draws ({from} to {to}).</source>
        <translation>Mayor ausencia: {gap} sorteos (del {from} al {to}).</translation>
    </message>
    <message id="statistics_timeline_dates">
        <source>Draws, latest first: {dates}</source>
        <translation>Salidas, de la más reciente: {dates}</translation>
    </message>
    <message id="statistics_timeline_none">
        <source>The draw history is not yet kept on this computer; fetching it…</source>
        <translation>El histórico de sorteos aún no está guardado en este equipo; obteniéndolo…</translation>
    </message>
    <message id="statistics_timeline_partial">
        <source>This computer keeps {kept} of the period's {total} draws; completing…</source>
        <translation>Este equipo guarda {kept} de los {total} sorteos del periodo; completando…</translation>
    </message>
    <message id="statistics_normal_numbers">
        <source>🌡️ Normal</source>
        <translation>🌡️ Normales</translation>
    </message>
    <message id="statistics_normal_stars">
        <source>⭐ Normal Stars</source>
        <translation>⭐ Estrellas normales</translation>
    </message>
    <message id="statistics_hot_desc">
        <source>Hot: drawn in the last {draws} draws (gap 0 to {max})</source>
        <translation>Caliente: salió en los últimos {draws} sorteos (retraso 0 a {max})</translation>
    </message>
    <message id="statistics_normal_desc">
        <source>Normal: not drawn for {min} to {max} draws</source>
        <translation>Normal: no sale desde hace {min} a {max} sorteos</translation>
    </message>
    <message id="statistics_cold_desc">
        <source>Cold: not drawn for {min} or more draws</source>
        <translation>Frío: no sale desde hace {min} o más sorteos</translation>
    </message>
    <message id="statistics_star_marks">
        <source>Stars (1 to {stars}): hot with a gap up to {hot}, cold from {cold} — the same rule, scaled to how often each star comes out.</source>
        <translation>Estrellas (1 a {stars}): calientes con retraso hasta {hot}, frías desde {cold} — la misma regla, a la escala de la frecuencia con que sale cada estrella.</translation>
    </message>
    <message id="statistics_marks_past_only">
        <source>The marks describe the past: in the next draw every number and star is equally likely.</source>
        <translation>Las marcas describen el pasado: en el próximo sorteo todos los números y estrellas tienen la misma probabilidad.</translation>
    </message>
    <message id="statistics_sum_desc">
        <source>Sum: the sum of the 5 numbers of each draw; in this period it ranged from {min} to {max}, {avg} on average.</source>
        <translation>Suma: la suma de los 5 números de cada sorteo; en este periodo fue de {min} a {max}, {avg} de media.</translation>
    </message>
    <message id="statistics_avg_sum">
        <source>Average sum</source>
        <translation>Suma media</translation>
    </message>
    <message id="statistics_sum_tip">
        <source>Middle sums come up more often only because more combinations add up to them; every key is equally likely to be drawn.</source>
        <translation>Las sumas del centro salen más a menudo solo porque hay más combinaciones que las dan; cualquier apuesta tiene la misma probabilidad de salir.</translation>
    </message>
    <message id="statistics_draws_count">
        <source>{count} draws</source>
        <translation>{count} sorteos</translation>
    </message>
    <message id="statistics_bell_note">
        <source>Bars: the period's draws by the sum of their 5 numbers. Curve: what fair draws would give.</source>
        <translation>Barras: sorteos del periodo según la suma de sus 5 números. Curva: lo que darían sorteos justos.</translation>
    </message>
    <message id="statistics_chart_draws">
        <source>Draws</source>
        <translation>Sorteos</translation>
    </message>
    <message id="statistics_chart_fair_curve">
        <source>Expected curve</source>
        <translation>Curva esperada</translation>
    </message>
    <message id="statistics_ranges">
        <source>Numbers by range</source>
        <translation>Números por franja</translation>
    </message>
    <message id="statistics_chart_avg_count">
        <source>Average draws</source>
        <translation>Salidas medias</translation>
    </message>
    <message id="statistics_range_title">
        <source>Choose dates</source>
        <translation>Elegir fechas</translation>
    </message>
    <message id="statistics_range_hint">
        <source>Statistics of the draws between two dates, both included.</source>
        <translation>Estadísticas de los sorteos entre dos fechas, ambas incluidas.</translation>
    </message>
    <message id="statistics_range_from">
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message id="statistics_range_to">
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message id="statistics_range_show">
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message id="statistics_range_invalid">
        <source>The start date must be on or before the end date.</source>
        <translation>La fecha inicial debe ser anterior o igual a la final.</translation>
    </message>
    <message id="statistics_odd_even_split">
        <source>{odd} odd, {even} even</source>
        <translation>{odd} impares, {even} pares</translation>
    </message>
    <message id="statistics_hot_numbers">
        <source>Hot Numbers</source>
        <translation>Números Calientes</translation>
    </message>
    <message id="statistics_sum_of_five">
        <source>Sum of 5 Numbers</source>
        <translation>Suma de los 5 Números</translation>
    </message>
    <message id="statistics_distribution_curve">
        <source>Distribution Curve</source>
        <translation>Curva de Distribución</translation>
    </message>
    <message id="statistics_minimum">
        <source>Minimum</source>
        <translation>Mínimo</translation>
    </message>
    <message id="statistics_maximum">
        <source>Maximum</source>
        <translation>Máximo</translation>
    </message>
    <message id="statistics_cold_numbers">
        <source>Cold Numbers</source>
        <translation>Números Fríos</translation>
    </message>
</context>
</TS>
