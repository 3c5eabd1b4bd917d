<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en">
<context>
    <name>home</name>
    <message id="home_draw_not_updated">
        <source>Not yet updated: no connection to the server</source>
        <translation>Ainda não atualizado: sem ligação ao servidor</translation>
    </message>
    <message id="home_draw_unavailable">
        <source>Last draw unavailable: no connection to the server.</source>
        <translation>Último sorteio indisponível: sem ligação ao servidor.</translation>
    </message>
    <message id="home_retry">
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message id="home_win_prizes">
        <source>{count} prizes: {tiers}</source>
        <translation>{count} prémios: {tiers}</translation>
    </message>
    <message id="home_win_title">
        <source>You have prizes in the draw of {date}</source>
        <translation>Tem prémios no sorteio de {date}</translation>
    </message>
    <message id="home_win_personal">
        <source>Personal key</source>
        <translation>Chave pessoal</translation>
    </message>
    <message id="home_win_more">
        <source>And {count} more keys with prizes.</source>
        <translation>E mais {count} chaves com prémio.</translation>
    </message>
    <message id="home_win_open">
        <source>See the keys</source>
        <translation>Ver as chaves</translation>
    </message>
    <message id="home_personal_title">
        <source>Your personal keys in the latest draw</source>
        <translation>As suas chaves pessoais no último sorteio</translation>
    </message>
    <message id="home_personal_none">
        <source>You have no personal keys yet. Save a key to see it compared with each draw here.</source>
        <translation>Ainda não tem chaves pessoais. Guarde uma chave para a ver aqui comparada com cada sorteio.</translation>
    </message>
    <message id="home_personal_more">
        <source>And {count} more on the personal keys page.</source>
        <translation>E mais {count} na página Minhas Chaves.</translation>
    </message>
    <message id="home_key_pill_random">
        <source>Random key</source>
        <translation>Chave ao acaso</translation>
    </message>
</context>
</TS>
