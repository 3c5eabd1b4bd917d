<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>statistics</name>
    <message id="statistics_period">
        <source>Period</source>
        <translation>Period</translation>
    </message>
    <message id="statistics_period_all">
        <source>Whole history</source>
        <translation>Whole history</translation>
    </message>
    <message id="statistics_period_all_since">
        <source>Since {date}</source>
        <translation>Since {date}</translation>
    </message>
    <message id="statistics_period_range">
        <source>Choose dates…</source>
        <translation>Choose dates…</translation>
    </message>
    <message id="statistics_export">
        <source>Export to CSV</source>
        <translation>Export to CSV</translation>
    </message>
    <message id="statistics_exported">
        <source>Statistics exported to {path}</source>
        <translation>Statistics exported to {path}</translation>
    </message>
    <message id="statistics_export_failed">
        <source>The statistics could not be exported.</source>
        <translation>The statistics could not be exported.</translation>
    </message>
    <message id="statistics_today">
        <source>today</source>
        <translation>today</translation>
    </message>
    <message id="statistics_tab_frequencies">
        <source>Freq.</source>
        <translation>Freq.</translation>
    </message>
    <message id="statistics_tab_pairs">
        <source>Pairs</source>
        <translation>Pairs</translation>
    </message>
    <message id="statistics_tab_gaps">
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message id="statistics_tab_analysis">
        <source>Analysis</source>
        <translation>Analysis</translation>
    </message>
    <message id="statistics_empty_period">
        <source>No draw between {from} and {to}.</source>
        <translation>No draw between {from} and {to}.</translation>
    </message>
    <message id="statistics_empty_period_hint">
        <source>Choose a longer period in the filter.</source>
        <translation>Choose a longer period in the filter.</translation>
    </message>
    <message id="statistics_none_in_category">
        <source>None in this category</source>
        <translation>None in this category</translation>
    </message>
    <message id="statistics_how_to_read">
        <source>ℹ️ How to read these statistics</source>
        <translation>ℹ️ How to read these statistics</translation>
    </message>
    <message id="statistics_format_example">
        <source>E.g.: {count}x gap:{gap} = {number} was drawn {count} times and not in the last {gap} draws</source>
        <translation>E.g.: {count}x gap:{gap} = {number} was drawn {count} times and not in the last {gap} draws</translation>
    </message>
    <message id="statistics_ball_tooltip">
        <source>Drawn {count} times; fair draws would give {expected} on average</source>
        <translation>Drawn {count} times; fair draws would give {expected} on average</translation>
    </message>
    <message id="statistics_expected_short">
        <source>exp. {expected}</source>
        <translation>exp. {expected}</translation>
    </message>
    <message id="statistics_stars_ranked_note">
        <source>Stars ranked by draws against what is expected: stars 10 and 11 exist only since {date11} and star 12 since {date12}, so they took part in fewer draws.</source>
        <translation>Stars ranked by draws against what is expected: stars 10 and 11 exist only since {date11} and star 12 since {date12}, so they took part in fewer draws.</translation>
    </message>
    <message id="statistics_number_chart">
        <source>Draws of each number</source>
        <translation>Draws of each number</translation>
    </message>
    <message id="statistics_chart_count">
        <source>Drawn</source>
        <translation>Drawn</translation>
    </message>
    <message id="statistics_chart_expected">
        <source>Expected</source>
        <translation>Expected</translation>
    </message>
    <message id="statistics_star_eras">
        <source>Stars per era</source>
        <translation>Stars per era</translation>
    </message>
    <message id="statistics_star_era_title">
        <source>Stars 1 to {stars}: {draws} draws, {from} to {to}</source>
        <translation>Stars 1 to {stars}: {draws} draws, {from} to {to}</translation>
    </message>
    <message id="statistics_timeline">
        <source>Each number over time</source>
        <translation>Each number over time</translation>
    </message>
    <message id="statistics_timeline_hint">
        <source>Choose a number (click, or arrows and Enter) to see its draws and its longest absence.</source>
        <translation>Choose a number (click, or arrows and Enter) to see its draws and its longest absence.</translation>
    </message>
    <message id="statistics_timeline_line">
        <source>{number} — drawn {count} times · longest absence: {gap} draws</source>
        <translation>{number} — drawn {count} times · longest absence: {gap} draws</translation>
    </message>
    <message id="statistics_timeline_detail">
        <source>Number {number}: drawn {count} times in {draws} draws.</source>
        <translation>Number {number}: drawn {count} times in {draws} draws.</translation>
    </message>
    <message id="statistics_timeline_gap">
        <source>Longest absence: {gap} draws ({from} to {to}).</source>
        <translation>Longest absence: {gap} draws ({from} to {to}).</translation>
    </message>
    <message id="statistics_timeline_dates">
        <source>Draws, latest first: {dates}</source>
        <translation>Draws, latest first: {dates}</translation>
    </message>
    <message id="statistics_timeline_none">
        <source>The draw history is not yet kept on this computer; fetching it…</source>
        <translation>The draw history is not yet kept on this computer; fetching it…</translation>
    </message>
    <message id="statistics_timeline_partial">
        <source>This computer keeps {kept} of the period's {total} draws; completing…</source>
        <translation>This computer keeps {kept} of the period's {total} draws; completing…</translation>
    </message>
    <message id="statistics_normal_numbers">
        <source>🌡️ Normal</source>
        <translation>🌡️ Normal</translation>
    </message>
    <message id="statistics_normal_stars">
        <source>⭐ Normal Stars</source>
        <translation>⭐ Normal Stars</translation>
    </message>
    <message id="statistics_hot_desc">
        <source>Hot: drawn in the last {draws} draws (gap 0 to {max})</source>
        <translation>Hot: drawn in the last {draws} draws (gap 0 to {max})</translation>
    </message>
    <message id="statistics_normal_desc">
        <source>Normal: not drawn for {min} to {max} draws</source>
        <translation>Normal: not drawn for {min} to {max} draws</translation>
    </message>
    <message id="statistics_cold_desc">
        <source>Cold: not drawn for {min} or more draws</source>
        <translation>Cold: not drawn for {min} or more draws</translation>
    </message>
    <message id="statistics_star_marks">
        <source>Stars (1 to {stars}): hot with a gap up to {hot}, cold from {cold} — the same rule, scaled to how often each star comes out.</source>
        <translation>Stars (1 to {stars}): hot with a gap up to {hot}, cold from {cold} — the same rule, scaled to how often each star comes out.</translation>
    </message>
    <message id="statistics_marks_past_only">
        <source>The marks describe the past: in the next draw every number and star is equally likely.</source>
        <translation>The marks describe the past: in the next draw every number and star is equally likely.</translation>
    </message>
    <message id="statistics_sum_desc">
        <source>Sum: the sum of the 5 numbers of each draw; in this period it ranged from {min} to {max}, {avg} on average.</source>
        <translation>Sum: the sum of the 5 numbers of each draw; in this period it ranged from {min} to {max}, {avg} on average.</translation>
    </message>
    <message id="statistics_avg_sum">
        <source>Average sum</source>
        <translation>Average sum</translation>
    </message>
    <message id="statistics_sum_tip">
        <source>Middle sums come up more often only because more combinations add up to them; every key is equally likely to be drawn.</source>
        <translation>Middle sums come up more often only because more combinations add up to them; every key is equally likely to be drawn.</translation>
    </message>
    <message id="statistics_draws_count">
        <source>{count} draws</source>
        <translation>{count} draws</translation>
    </message>
    <message id="statistics_bell_note">
        <source>Bars: the period's draws by the sum of their 5 numbers. Curve: what fair draws would give.</source>
        <translation>Bars: the period's draws by the sum of their 5 numbers. Curve: what fair draws would give.</translation>
    </message>
    <message id="statistics_chart_draws">
        <source>Draws</source>
        <translation>Draws</translation>
    </message>
    <message id="statistics_chart_fair_curve">
        <source>Expected curve</source>
        <translation>Expected curve</translation>
    </message>
    <message id="statistics_ranges">
        <source>Numbers by range</source>
        <translation>Numbers by range</translation>
    </message>
    <message id="statistics_chart_avg_count">
        <source>Average draws</source>
        <translation>Average draws</translation>
    </message>
    <message id="statistics_range_title">
        <source>Choose dates</source>
        <translation>Choose dates</translation>
    </message>
    <message id="statistics_range_hint">
        <source>Statistics of the draws between two dates, both included.</source>
        <translation>Statistics of the draws between two dates, both included.</translation>
    </message>
    <message id="statistics_range_from">
        <source>From</source>
        <translation>From</translation>
    </message>
    <message id="statistics_range_to">
        <source>To</source>
        <translation>To</translation>
    </message>
    <message id="statistics_range_show">
        <source>Show</source>
        <translation>Show</translation>
    </message>
    <message id="statistics_range_invalid">
        <source>The start date must be on or before the end date.</source>
        <translation>The start date must be on or before the end date.</translation>
    </message>
    <message id="statistics_odd_even_split">
        <source>{odd} odd, {even} even</source>
        <translation>{odd} odd, {even} even</translation>
    </message>
    <message id="statistics_hot_numbers">
        <source>Hot Numbers</source>
        <translation>Hot Numbers</translation>
    </message>
    <message id="statistics_sum_of_five">
        <source>Sum of 5 Numbers</source>
        <translation>Sum of 5 Numbers</translation>
    </message>
    <message id="statistics_distribution_curve">
        <source>Distribution Curve</source>
        <translation>Distribution Curve</translation>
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
        <translation>Cold Numbers</translation>
    </message>
</context>
</TS>
