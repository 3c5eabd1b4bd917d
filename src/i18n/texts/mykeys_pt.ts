<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en">
<context>
    <name>mykeys</name>
    <message id="edit">
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message id="mykeys_draw_line">
        <source>Draw #{number} • {date}</source>
        <translation>Sorteio #{number} • {date}</translation>
    </message>
    <message id="mykeys_tier">
        <source>Prize tier {tier}</source>
        <translation>{tier}.º prémio</translation>
    </message>
    <message id="mykeys_unreadable_one">
        <source>1 stored key could not be read and is not shown; it stays stored as it was.</source>
        <translation>1 chave guardada não pôde ser lida e não é mostrada; continua guardada tal como estava.</translation>
    </message>
    <message id="mykeys_unreadable_many">
        <source>{count} stored keys could not be read and are not shown; they stay stored as they were.</source>
        <translation>{count} chaves guardadas não puderam ser lidas e não são mostradas; continuam guardadas tal como estavam.</translation>
    </message>
    <message id="mykeys_load_failed">
        <source>The personal keys could not be read.</source>
        <translation>Não foi possível ler as chaves pessoais.</translation>
    </message>
    <message id="mykeys_change_failed">
        <source>The change could not be saved.</source>
        <translation>Não foi possível guardar a alteração.</translation>
    </message>
    <message id="mykeys_check_title">
        <source>Has it ever won?</source>
        <translation>Já ganhou?</translation>
    </message>
    <message id="mykeys_check_won">
        <source>Yes: a prize in {wins} of {draws} draws checked</source>
        <translation>Sim: prémio em {wins} de {draws} sorteios verificados</translation>
    </message>
    <message id="mykeys_check_never">
        <source>Not yet: no prize in {draws} draws checked</source>
        <translation>Ainda não: nenhum prémio em {draws} sorteios verificados</translation>
    </message>
    <message id="mykeys_check_best">
        <source>Best result: {tier} ({match})</source>
        <translation>Melhor resultado: {tier} ({match})</translation>
    </message>
    <message id="mykeys_check_no_history">
        <source>The draw history is not on this device yet; the check appears once it has been fetched.</source>
        <translation>O histórico de sorteios ainda não está neste dispositivo; a verificação aparece quando for obtido.</translation>
    </message>
    <message id="mykeys_check_syncing">
        <source>Fetching the draw history…</source>
        <translation>A obter o histórico de sorteios…</translation>
    </message>
    <message id="mykeys_check_show">
        <source>Show details</source>
        <translation>Ver detalhes</translation>
    </message>
    <message id="mykeys_check_hide">
        <source>Hide details</source>
        <translation>Ocultar detalhes</translation>
    </message>
    <message id="mykeys_check_by_tier">
        <source>Prizes by tier, draws from {from} to {to}</source>
        <translation>Prémios por escalão, sorteios de {from} a {to}</translation>
    </message>
    <message id="mykeys_check_col_tier">
        <source>Tier</source>
        <translation>Escalão</translation>
    </message>
    <message id="mykeys_check_col_count">
        <source>Wins</source>
        <translation>Prémios</translation>
    </message>
    <message id="mykeys_check_col_odds">
        <source>Odds today</source>
        <translation>Probabilidade hoje</translation>
    </message>
    <message id="mykeys_check_odds">
        <source>1 in {odds}</source>
        <translation>1 em {odds}</translation>
    </message>
    <message id="mykeys_check_wins_title">
        <source>Prize-winning draws, newest first</source>
        <translation>Sorteios com prémio, do mais recente</translation>
    </message>
    <message id="mykeys_check_more">
        <source>Show {count} more</source>
        <translation>Mostrar mais {count}</translation>
    </message>
    <message id="mykeys_check_draw">
        <source>Draw {number}</source>
        <translation>Sorteio {number}</translation>
    </message>
    <message id="mykeys_check_single_keys">
        <source>{count} single keys won</source>
        <translation>{count} chaves simples premiadas</translation>
    </message>
    <message id="mykeys_check_tiers_note">
        <source>Tiers are those of the pay table in force since {since} (13 tiers) and label every draw; earlier tables ranked some matches differently. 2+0 has paid a prize only since {pair_since}. Odds are those of today's game: 5 of 50 numbers and 2 of {stars} stars.</source>
        <translation>Os escalões são os da tabela em vigor desde {since} (13 escalões) e rotulam todos os sorteios; as tabelas anteriores ordenavam algumas combinações de outra forma. 2+0 só dá prémio desde {pair_since}. As probabilidades são as do jogo atual: 5 de 50 números e 2 de {stars} estrelas.</translation>
    </message>
    <message id="mykeys_check_multiple_note">
        <source>Multiple bet: it counts as its {keys} single keys, and prizes are counted per single key.</source>
        <translation>Aposta múltipla: conta como as suas {keys} chaves simples, e os prémios contam-se por chave simples.</translation>
    </message>
</context>
</TS>
