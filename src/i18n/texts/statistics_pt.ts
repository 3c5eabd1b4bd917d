<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en">
<context>
    <name>statistics</name>
    <message id="statistics_period">
        <source>Period</source>
        <translation>Período</translation>
    </message>
    <message id="statistics_period_all">
        <source>Whole history</source>
        <translation>Todo o histórico</translation>
    </message>
    <message id="statistics_period_all_since">
        <source>Since {date}</source>
        <translation>Desde {date}</translation>
    </message>
    <message id="statistics_period_range">
        <source>Choose dates…</source>
        <translation>Escolher datas…</translation>
    </message>
    <message id="statistics_export">
        <source>Export to CSV</source>
        <translation>Exportar para CSV</translation>
    </message>
    <message id="statistics_exported">
        <source>Statistics exported to {path}</source>
        <translation>Estatísticas exportadas para {path}</translation>
    </message>
    <message id="statistics_export_failed">
        <source>The statistics could not be exported.</source>
        <translation>Não foi possível exportar as estatísticas.</translation>
    </message>
    <message id="statistics_today">
        <source>today</source>
        <translation>hoje</translation>
    </message>
    <message id="statistics_tab_frequencies">
        <source>Freq.</source>
        <translation>Freq.</translation>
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
        <translation>Análise N.</translation>
    </message>
    <message id="statistics_empty_period">
        <source>No draw between {from} and {to}.</source>
        <translation>Nenhum sorteio entre {from} e {to}.</translation>
    </message>
    <message id="statistics_empty_period_hint">
        <source>Choose a longer period in the filter.</source>
        <translation>Escolha um período mais longo no filtro.</translation>
    </message>
    <message id="statistics_none_in_category">
        <source>None in this category</source>
        <translation>Nenhum nesta categoria</translation>
    </message>
    <message id="statistics_how_to_read">
        <source>ℹ️ How to read these statistics</source>
        <translation>ℹ️ Como ler estas estatísticas</translation>
    </message>
    <message id="statistics_format_example">
        <source>E.g.: {count}x gap:{gap} = {number} was drawn {count} times and not in the last {gap} draws</source>
        <translation>Ex: {count}x gap:{gap} = o {number} saiu {count} vezes e não sai há {gap} sorteios</translation>
    </message>
    <message id="statistics_ball_tooltip">
        <source>Drawn {count} times; fair draws would give {expected} on average</source>
        <translation>Saiu {count} vezes; sorteios justos dariam {expected} em média</translation>
    </message>
    <message id="statistics_expected_short">
        <source>exp. {expected}</source>
        <translation>esp. {expected}</translation>
    </message>
    <message id="statistics_stars_ranked_note">
        <source>Stars ranked by draws against what is expected: stars 10 and 11 exist only since {date11} and star 12 since {date12}, so they took part in fewer draws.</source>
        <translation>Estrelas ordenadas pelas saídas face ao esperado: as estrelas 10 e 11 só existem desde {date11} e a 12 desde {date12}, por isso entram em menos sorteios.</translation>
    </message>
    <message id="statistics_number_chart">
        <source>Draws of each number</source>
        <translation>Saídas de cada número</translation>
    </message>
    <message id="statistics_chart_count">
        <source>Drawn</source>
        <translation>Saídas</translation>
    </message>
    <message id="statistics_chart_expected">
        <source>Expected</source>
        <translation>Esperado</translation>
    </message>
    <message id="statistics_star_eras">
        <source>Stars per era</source>
        <translation>Estrelas por era</translation>
    </message>
    <message id="statistics_star_era_title">
        <source>Stars 1 to {stars}: {draws} draws, {from} to {to}</source>
        <translation>Estrelas 1 a {stars}: {draws} sorteios, de {from} a {to}</translation>
    </message>
    <message id="statistics_timeline">
        <source>Each number over time</source>
        <translation>Cada número ao longo do tempo</translation>
    </message>
    <message id="statistics_timeline_hint">
        <source>Choose a number (click, or arrows and Enter) to see its draws and its longest absence.</source>
        <translation>Escolha um número (clique, ou setas e Enter) para ver as suas saídas e o maior intervalo sem sair.</translation>
    </message>
    <message id="statistics_timeline_line">
        <source>{number} — drawn {count} times · longest absence: {gap} draws</source>
        <translation>{number} — saiu {count} vezes · maior intervalo sem sair: {gap} sorteios</translation>
    </message>
    <message id="statistics_timeline_detail">
        <source>Number {number}: drawn {count} times in {draws} draws.</source>
        <translation>Número {number}: saiu {count} vezes em {draws} sorteios.</translation>
    </message>
    <message id="statistics_timeline_gap">
        <source>Longest absence: {gap} draws ({from} to {to}).</source>
        <translation>Maior intervalo sem sair: {gap} sorteios (de {from} a {to}).</translation>
    </message>
    <message id="statistics_timeline_dates">
        <source>Draws, latest first: {dates}</source>
        <translation>Saídas, da mais recente: {dates}</translation>
    </message>
    <message id="statistics_timeline_none">
        <source>The draw history is not yet kept on this computer; fetching it…</source>
        <translation>O histórico de sorteios ainda não está guardado neste computador; a obter…</translation>
    </message>
    <message id="statistics_timeline_partial">
        <source>This computer keeps {kept} of the period's {total} draws; completing…</source>
        <translation>Este computador guarda {kept} dos {total} sorteios do período; a completar…</translation>
    </message>
    <message id="statistics_normal_numbers">
        <source>🌡️ Normal</source>
        <translation>🌡️ Normal</translation>
    </message>
    <message id="statistics_normal_stars">
        <source>⭐ Normal Stars</source>
        <translation>⭐ Estrelas Normais</translation>
    </message>
    <message id="statistics_hot_desc">
        <source>Hot: drawn in the last {draws} draws (gap 0 to {max})</source>
        <translation>Quente: saiu nos últimos {draws} sorteios (atraso 0 a {max})</translation>
    </message>
    <message id="statistics_normal_desc">
        <source>Normal: not drawn for {min} to {max} draws</source>
        <translation>Normal: não sai há {min} a {max} sorteios</translation>
    </message>
    <message id="statistics_cold_desc">
        <source>Cold: not drawn for {min} or more draws</source>
        <translation>Frio: não sai há {min} ou mais sorteios</translation>
    </message>
    <message id="statistics_star_marks">
        <source>Stars (1 to {stars}): hot with a gap up to {hot}, cold from {cold} — the same rule, scaled to how often each star comes out.</source>
        <translation>Estrelas (1 a {stars}): quentes com atraso até {hot}, frias a partir de {cold} — a mesma regra, à medida da frequência com que cada estrela sai.</translation>
    </message>
    <message id="statistics_marks_past_only">
        <source>The marks describe the past: in the next draw every number and star is equally likely.</source>
        <translation>As marcas descrevem o passado: no próximo sorteio todos os números e estrelas têm a mesma probabilidade.</translation>
    </message>
    <message id="statistics_sum_desc">
        <source>Sum: the sum of the 5 numbers of each draw; in this period it ranged from {min} to {max}, {avg} on average.</source>
        <translation>Soma: a soma dos 5 números de cada sorteio; neste período foi de {min} a {max}, {avg} em média.</translation>
    </message>
    <message id="statistics_avg_sum">
        <source>Average sum</source>
        <translation>Média da soma</translation>
    </message>
    <message id="statistics_sum_tip">
        <source>Middle sums come up more often only because more combinations add up to them; every key is equally likely to be drawn.</source>
        <translation>As somas do meio saem mais vezes só porque há mais combinações com essas somas; qualquer chave tem a mesma probabilidade de sair.</translation>
    </message>
    <message id="statistics_draws_count">
        <source>{count} draws</source>
        <translation>{count} sorteios</translation>
    </message>
    <message id="statistics_bell_note">
        <source>Bars: the period's draws by the sum of their 5 numbers. Curve: what fair draws would give.</source>
        <translation>Barras: sorteios do período por soma dos 5 números. Curva: o que sorteios justos dariam.</translation>
    </message>
    <message id="statistics_chart_draws">
        <source>Draws</source>
        <translation>Sorteios</translation>
    </message>
    <message id="statistics_chart_fair_curve">
        <source>Expected curve</source>
        <translation>Curva esperada</translation>
    </message>
    <message id="statistics_ranges">
        <source>Numbers by range</source>
        <translation>Números por faixa</translation>
    </message>
    <message id="statistics_chart_avg_count">
        <source>Average draws</source>
        <translation>Média de saídas</translation>
    </message>
    <message id="statistics_range_title">
        <source>Choose dates</source>
        <translation>Escolher datas</translation>
    </message>
    <message id="statistics_range_hint">
        <source>Statistics of the draws between two dates, both included.</source>
        <translation>Estatísticas dos sorteios entre duas datas, ambas incluídas.</translation>
    </message>
    <message id="statistics_range_from">
        <source>From</source>
        <translation>De</translation>
    </message>
    <message id="statistics_range_to">
        <source>To</source>
        <translation>Até</translation>
    </message>
    <message id="statistics_range_show">
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message id="statistics_range_invalid">
        <source>The start date must be on or before the end date.</source>
        <translation>A data inicial tem de ser anterior ou igual à final.</translation>
    </message>
    <message id="statistics_odd_even_split">
        <source>{odd} odd, {even} even</source>
        <translation>{odd} ímpares, {even} pares</translation>
    </message>
    <message id="statistics_hot_numbers">
        <source>Hot Numbers</source>
        <translation>Números Quentes</translation>
    </message>
    <message id="statistics_sum_of_five">
        <source>Sum of 5 Numbers</source>
        <translation>Soma dos 5 Números</translation>
    </message>
    <message id="statistics_distribution_curve">
        <source>Distribution Curve</source>
        <translation>Curva de Distribuição</translation>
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
        <translation>Números Frios</translation>
    </message>
</context>
</TS>
