<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>support</name>
    <message id="support_enter_subject">
        <source>Please enter the subject</source>
        <translation>Por favor, introduce el asunto</translation>
    </message>
    <message id="support_enter_message">
        <source>Please enter the message</source>
        <translation>Por favor, introduce el mensaje</translation>
    </message>
    <message id="support_describe_problem">
        <source>Please describe the problem</source>
        <translation>Por favor, describe el problema</translation>
    </message>
    <message id="support_subject_too_long">
        <source>The subject has {count} characters; the most is {limit}.</source>
        <translation>El asunto tiene {count} caracteres; el máximo es {limit}.</translation>
    </message>
    <message id="support_message_too_long">
        <source>The text has {count} characters; the most is {limit}.</source>
        <translation>El texto tiene {count} caracteres; el máximo es {limit}.</translation>
    </message>
    <message id="support_block_answer">
        <source>Key generation is blocked on draw days (Tuesday and Friday) from 19:00 to 23:59 UTC. In your local time: {windows}.</source>
        <translation>La generación de claves se bloquea los días de sorteo (martes y viernes) de 19:00 a 23:59 UTC. En tu hora local: {windows}.</translation>
    </message>
    <message id="support_block_same_day">
        <source>{day} from {start} to {end}</source>
        <translation>{day} de {start} a {end}</translation>
    </message>
    <message id="support_block_two_days">
        <source>from {day} {start} to {endday} {end}</source>
        <translation>del {day} a las {start} al {endday} a las {end}</translation>
    </message>
    <message id="support_block_and">
        <source> and </source>
        <translation> y </translation>
    </message>
    <message id="support_faq_how_answer">
        <source>No method can predict EuroMillions: every combination is equally likely. The server's engines are statistical generators that pick numbers by how often or how long ago each ball came out, and the anti-crowding engine avoids the combinations many players choose, so that a prize is shared less. The AI Lab shows how each engine compares with chance.</source>
        <translation>Ningún método puede predecir el EuroMillones: todas las combinaciones tienen la misma probabilidad. Los motores del servidor son generadores estadísticos que eligen números según la frecuencia o el retraso de cada bola, y el motor anti-multitud evita las combinaciones que eligen muchos jugadores, para que un premio se reparta menos. El Laboratorio IA muestra cómo se compara cada motor con el azar.</translation>
    </message>
    <message id="support_sent_ticket">
        <source>{message} Request no. {ticket}.</source>
        <translation>{message} Solicitud n.º {ticket}.</translation>
    </message>
    <message id="support_sending">
        <source>Sending…</source>
        <translation>Enviando…</translation>
    </message>
    <message id="support_result_sent">
        <source>Message sent!</source>
        <translation>¡Mensaje enviado!</translation>
    </message>
    <message id="support_result_failed">
        <source>Could not send the message. Please try again.</source>
        <translation>Error al enviar el mensaje. Inténtalo de nuevo.</translation>
    </message>
    <message id="support_result_offline">
        <source>Connection failed. Check your internet connection.</source>
        <translation>Fallo de conexión. Comprueba tu conexión a internet.</translation>
    </message>
    <message id="support_attach_diagnostics">
        <source>Attach the version, the system and the last {count} log lines</source>
        <translation>Adjuntar la versión, el sistema y las últimas {count} líneas del registro</translation>
    </message>
    <message id="support_show_diagnostics">
        <source>See what is sent</source>
        <translation>Ver lo que se envía</translation>
    </message>
    <message id="support_hide_diagnostics">
        <source>Hide the attachment</source>
        <translation>Ocultar el adjunto</translation>
    </message>
    <message id="support_diagnostics_note">
        <source>Tokens, passwords and codes are removed before sending.</source>
        <translation>Los tokens, contraseñas y códigos se eliminan antes del envío.</translation>
    </message>
    <message id="support_diagnostics_version">
        <source>Version: {version}</source>
        <translation>Versión: {version}</translation>
    </message>
    <message id="support_diagnostics_system">
        <source>System: {system}</source>
        <translation>Sistema: {system}</translation>
    </message>
    <message id="support_diagnostics_log">
        <source>Last {count} log lines:</source>
        <translation>Últimas {count} líneas del registro:</translation>
    </message>
    <message id="support_close">
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message id="support_website_unavailable">
        <source>Website address not configured</source>
        <translation>Dirección del sitio no configurada</translation>
    </message>
</context>
</TS>
