<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>mykeys</name>
    <message id="edit">
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message id="mykeys_draw_line">
        <source>Draw #{number} • {date}</source>
        <translation>Sorteo n.º {number} • {date}</translation>
    </message>
    <message id="mykeys_tier">
        <source>Prize tier {tier}</source>
        <translation>{tier}.ª categoría</translation>
    </message>
    <message id="mykeys_unreadable_one">
        <source>1 stored key could not be read and is not shown; it stays stored as it was.</source>
        <translation>1 clave guardada no se ha podido leer y no se muestra; sigue guardada tal como estaba.</translation>
    </message>
    <message id="mykeys_unreadable_many">
        <source>{count} stored keys could not be read and are not shown; they stay stored as they were.</source>
        <translation>{count} claves guardadas no se han podido leer y no se muestran; siguen guardadas tal como estaban.</translation>
    </message>
    <message id="mykeys_load_failed">
        <source>The personal keys could not be read.</source>
        <translation>No se han podido leer las claves personales.</translation>
    </message>
    <message id="mykeys_change_failed">
        <source>The change could not be saved.</source>
        <translation>No se ha podido guardar el cambio.</translation>
    </message>
    <message id="mykeys_check_title">
        <source>Has it ever won?</source>
        <translation>¿Ya ha ganado?</translation>
    </message>
    <message id="mykeys_check_won">
        <source>Yes: a prize in {wins} of {draws} draws checked</source>
        <translation>Sí: premio en {wins} de {draws} sorteos comprobados</translation>
    </message>
    <message id="mykeys_check_never">
        <source>Not yet: no prize in {draws} draws checked</source>
        <translation>Todavía no: ningún premio en {draws} sorteos comprobados</translation>
    </message>
    <message id="mykeys_check_best">
        <source>Best result: {tier} ({match})</source>
        <translation>Mejor resultado: {tier} ({match})</translation>
    </message>
    <message id="mykeys_check_no_history">
        <source>The draw history is not on this device yet; the check appears once it has been fetched.</source>
        <translation>El historial de sorteos aún no está en este dispositivo; la comprobación aparecerá cuando se obtenga.</translation>
    </message>
    <message id="mykeys_check_syncing">
        <source>Fetching the draw history…</source>
        <translation>Obteniendo el historial de sorteos…</translation>
    </message>
    <message id="mykeys_check_show">
        <source>Show details</source>
        <translation>Ver detalles</translation>
    </message>
    <message id="mykeys_check_hide">
        <source>Hide details</source>
        <translation>Ocultar detalles</translation>
    </message>
    <message id="mykeys_check_by_tier">
        <source>Prizes by tier, draws from {from} to {to}</source>
        <translation>Premios por categoría, sorteos del {from} al {to}</translation>
    </message>
    <message id="mykeys_check_col_tier">
        <source>Tier</source>
        <translation>Categoría</translation>
    </message>
    <message id="mykeys_check_col_count">
        <source>Wins</source>
        <translation>Premios</translation>
    </message>
    <message id="mykeys_check_col_odds">
        <source>Odds today</source>
        <translation>Probabilidad hoy</translation>
    </message>
    <message id="mykeys_check_odds">
        <source>1 in {odds}</source>
        <translation>1 entre {odds}</translation>
    </message>
    <message id="mykeys_check_wins_title">
        <source>Prize-winning draws, newest first</source>
        <translation>Sorteos con premio, del más reciente</translation>
    </message>
    <message id="mykeys_check_more">
        <source>Show {count} more</source>
        <translation>Mostrar {count} más</translation>
    </message>
    <message id="mykeys_check_draw">
        <source>Draw {number}</source>
        <translation>Sorteo {number}</translation>
    </message>
    <message id="mykeys_check_single_keys">
        <source>{count} single keys won</source>
        <translation>{count} claves simples premiadas</translation>
    </message>
    <message id="mykeys_check_tiers_note">
        <source>Tiers are those of the pay table in force since {since} (13 tiers) and label every draw; earlier tables ranked some matches differently. 2+0 has paid a prize only since {pair_since}. Odds are those of today's game: 5 of 50 numbers and 2 of {stars} stars.</source>
        <translation>Las categorías son las de la tabla vigente desde el {since} (13 categorías) y se aplican a todos los sorteos; las tablas anteriores ordenaban algunas combinaciones de otra forma. El 2+0 solo tiene premio desde el {pair_since}. Las probabilidades son las del juego actual: 5 de 50 números y 2 de {stars} estrellas.</translation>
    </message>
    <message id="mykeys_check_multiple_note">
        <source>Multiple bet: it counts as its {keys} single keys, and prizes are counted per single key.</source>
        <translation>Apuesta múltiple: cuenta como sus {keys} claves simples, y los premios se cuentan por clave simple.</translation>
    </message>
</context>
</TS>
