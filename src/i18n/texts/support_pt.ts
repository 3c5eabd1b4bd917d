<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en">
<context>
    <name>support</name>
    <message id="support_enter_subject">
        <source>Please enter the subject</source>
        <translation>Por favor, insira o assunto</translation>
    </message>
    <message id="support_enter_message">
        <source>Please enter the message</source>
        <translation>Por favor, insira a mensagem</translation>
    </message>
    <message id="support_describe_problem">
        <source>Please describe the problem</source>
        <translation>Por favor, descreva o problema</translation>
    </message>
    <message id="support_subject_too_long">
        <source>The subject has {count} characters; the most is {limit}.</source>
        <translation>O assunto tem {count} caracteres; o máximo é {limit}.</translation>
    </message>
    <message id="support_message_too_long">
        <source>The text has {count} characters; the most is {limit}.</source>
        <translation>O texto tem {count} caracteres; o máximo é {limit}.</translation>
    </message>
    <message id="support_block_answer">
        <source>Key generation is blocked on draw days (Tuesday and Friday) from 19:00 to 23:59 UTC. In your local time: {windows}.</source>
        <translation>A geração de chaves é bloqueada nos dias de sorteio (terça e sexta) das 19:00 às 23:59 UTC. Na tua hora local: {windows}.</translation>
    </message>
    <message id="support_block_same_day">
        <source>{day} from {start} to {end}</source>
        <translation>{day} das {start} às {end}</translation>
    </message>
    <message id="support_block_two_days">
        <source>from {day} {start} to {endday} {end}</source>
        <translation>de {day} às {start} a {endday} às {end}</translation>
    </message>
    <message id="support_block_and">
        <source> and </source>
        <translation> e </translation>
    </message>
    <message id="support_faq_how_answer">
        <source>No method can predict EuroMillions: every combination is equally likely. The server's engines are statistical generators that pick numbers by how often or how long ago each ball came out, and the anti-crowding engine avoids the combinations many players choose, so that a prize is shared less. The AI Lab shows how each engine compares with chance.</source>
        <translation>Nenhum método consegue prever o Euromilhões: todas as combinações têm a mesma probabilidade. Os motores do servidor são geradores estatísticos que escolhem números pela frequência ou pelo atraso de cada bola, e o motor anti-multidão evita as combinações que muitos jogadores escolhem, para que um prémio seja menos partilhado. O Laboratório IA mostra como cada motor se compara com o acaso.</translation>
    </message>
    <message id="support_sent_ticket">
        <source>{message} Request no. {ticket}.</source>
        <translation>{message} Pedido n.º {ticket}.</translation>
    </message>
    <message id="support_sending">
        <source>Sending…</source>
        <translation>A enviar…</translation>
    </message>
    <message id="support_result_sent">
        <source>Message sent!</source>
        <translation>Mensagem enviada!</translation>
    </message>
    <message id="support_result_failed">
        <source>Could not send the message. Please try again.</source>
        <translation>Erro ao enviar mensagem. Tente novamente.</translation>
    </message>
    <message id="support_result_offline">
        <source>Connection failed. Check your internet connection.</source>
        <translation>Falha na conexão. Verifique a internet.</translation>
    </message>
    <message id="support_attach_diagnostics">
        <source>Attach the version, the system and the last {count} log lines</source>
        <translation>Anexar a versão, o sistema e as últimas {count} linhas do registo</translation>
    </message>
    <message id="support_show_diagnostics">
        <source>See what is sent</source>
        <translation>Ver o que é enviado</translation>
    </message>
    <message id="support_hide_diagnostics">
        <source>Hide the attachment</source>
        <translation>Esconder o anexo</translation>
    </message>
    <message id="support_diagnostics_note">
        <source>Tokens, passwords and codes are removed before sending.</source>
        <translation>Tokens, passwords e códigos são retirados antes do envio.</translation>
    </message>
    <message id="support_diagnostics_version">
        <source>Version: {version}</source>
        <translation>Versão: {version}</translation>
    </message>
    <message id="support_diagnostics_system">
        <source>System: {system}</source>
        <translation>Sistema: {system}</translation>
    </message>
    <message id="support_diagnostics_log">
        <source>Last {count} log lines:</source>
        <translation>Últimas {count} linhas do registo:</translation>
    </message>
    <message id="support_close">
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message id="support_website_unavailable">
        <source>Website address not configured</source>
        <translation>Endereço do site não configurado</translation>
    </message>
</context>
</TS>
