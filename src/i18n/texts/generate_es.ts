<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>generate</name>
    <message id="estimated_cost">
        <source>Estimated cost</source>
        <translation>Coste estimado</translation>
    </message>
    <message id="generate_retry">
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message id="generate_failed">
        <source>The key could not be generated. Check the connection and try again.</source>
        <translation>No se ha podido generar la clave. Compruebe la conexión e inténtelo de nuevo.</translation>
    </message>
    <message id="generate_failed_all">
        <source>None of the {asked} keys was generated. Check the connection and try again.</source>
        <translation>No se ha generado ninguna de las {asked} claves. Compruebe la conexión e inténtelo de nuevo.</translation>
    </message>
    <message id="generate_partial">
        <source>{got} of {asked} keys generated. The others failed; you can try again.</source>
        <translation>{got} de {asked} claves generadas. Las demás han fallado; puede volver a intentarlo.</translation>
    </message>
    <message id="generate_cancelled">
        <source>Generation cancelled: {got} of {asked} keys generated.</source>
        <translation>Generación cancelada: {got} de {asked} claves generadas.</translation>
    </message>
    <message id="generate_progress">
        <source>Generating {done}/{total}</source>
        <translation>Generando {done}/{total}</translation>
    </message>
    <message id="generate_not_kept">
        <source>The key was generated but could not be stored on this device.</source>
        <translation>La clave se ha generado, pero no se ha podido guardar en este dispositivo.</translation>
    </message>
    <message id="generate_save_failed">
        <source>The personal key could not be saved.</source>
        <translation>No se ha podido guardar la clave personal.</translation>
    </message>
    <message id="generate_engine_title">
        <source>Choose the AI Engine</source>
        <translation>Elija el motor de IA</translation>
    </message>
    <message id="generate_engine_count">
        <source>Quintara has {count} AI engines</source>
        <translation>Quintara tiene {count} motores de IA</translation>
    </message>
    <message id="generate_engine_count_one">
        <source>Quintara has 1 AI engine</source>
        <translation>Quintara tiene 1 motor de IA</translation>
    </message>
    <message id="generate_engine_count_unknown">
        <source>Choose the engine that makes your keys</source>
        <translation>Elija el motor que genera sus claves</translation>
    </message>
    <message id="generate_engine_info">
        <source>You can change this preference at any time in the "Quintara AI Lab" menu.</source>
        <translation>Puede cambiar esta preferencia en cualquier momento en el menú «Quintara AI Lab».</translation>
    </message>
    <message id="generate_engine_auto">
        <source>AUTOMATIC</source>
        <translation>AUTOMÁTICO</translation>
    </message>
    <message id="generate_engine_recommended">
        <source>Rec.</source>
        <translation>Rec.</translation>
    </message>
    <message id="generate_engine_auto_line">
        <source>The service uses the engine with the best measured hit rate</source>
        <translation>El servicio usa el motor con la mejor tasa de acierto medida</translation>
    </message>
    <message id="generate_engine_offline">
        <source>Offline: these are the engines of the last list, without hit rates.</source>
        <translation>Sin conexión: estos son los motores de la última lista, sin tasas de acierto.</translation>
    </message>
    <message id="generate_engine_offline_none">
        <source>Offline: for now only the automatic choice is available.</source>
        <translation>Sin conexión: por ahora solo está disponible la elección automática.</translation>
    </message>
    <message id="generate_engine_confirm">
        <source>Confirm and Generate</source>
        <translation>Confirmar y generar</translation>
    </message>
    <message id="generate_engine_best">
        <source>Best measured hit rate</source>
        <translation>Mejor tasa de acierto medida</translation>
    </message>
    <message id="generate_xai_unavailable">
        <source>The explanation of this key could not be fetched.</source>
        <translation>No se ha podido obtener la explicación de esta clave.</translation>
    </message>
    <message id="generate_xai_ball_missing">
        <source>The service did not explain this ball.</source>
        <translation>El servicio no ha explicado esta bola.</translation>
    </message>
    <message id="generate_xai_hot">
        <source>Hot - drawn in the last {draws} draws</source>
        <translation>Caliente - salió en los últimos {draws} sorteos</translation>
    </message>
    <message id="generate_xai_normal">
        <source>Normal - last drawn {gap} draws ago</source>
        <translation>Normal - salió hace {gap} sorteos</translation>
    </message>
    <message id="generate_xai_very_cold">
        <source>Very cold - not drawn for {gap} draws</source>
        <translation>Muy frío - no sale desde hace {gap} sorteos</translation>
    </message>
    <message id="generate_xai_note_number">
        <source>On average a number is drawn once every {every} draws. Every draw is independent of the ones before.</source>
        <translation>De media, un número sale una vez cada {every} sorteos. Cada sorteo es independiente de los anteriores.</translation>
    </message>
    <message id="generate_xai_note_star">
        <source>On average a star is drawn once every {every} draws. Every draw is independent of the ones before.</source>
        <translation>De media, una estrella sale una vez cada {every} sorteos. Cada sorteo es independiente de los anteriores.</translation>
    </message>
    <message id="generate_xai_one_draw_ago">
        <source>1 draw ago</source>
        <translation>1 sorteo</translation>
    </message>
    <message id="generate_cost_per_key">
        <source>{price} per key</source>
        <translation>{price} por clave</translation>
    </message>
    <message id="generate_simple_desc_engine">
        <source>Makes 5 numbers + 2 stars with the chosen engine; every key has the same chance</source>
        <translation>Genera 5 números + 2 estrellas con el motor elegido; todas las claves tienen la misma probabilidad</translation>
    </message>
    <message id="generate_subtitle_engines">
        <source>The server's statistical engines: they make keys, they do not raise the chance of winning</source>
        <translation>Los motores estadísticos del servidor: crean claves, no aumentan la probabilidad de ganar</translation>
    </message>
    <message id="generate_block_window_why">
        <source>On draw days no keys are made from 19:00 UTC until midnight, while the draw takes place and its result comes in. Generation resumes automatically after the draw.</source>
        <translation>Los días de sorteo no se crean claves de las 19:00 UTC a medianoche, mientras se celebra el sorteo y llega el resultado. La generación se reanuda automáticamente después del sorteo.</translation>
    </message>
    <message id="generate_engine_preference">
        <source>Engine's preference: {percent}%</source>
        <translation>Preferencia del motor: {percent} %</translation>
    </message>
    <message id="generate_exclusivity_caption">
        <source>Anti-Crowding</source>
        <translation>Anti-multitud</translation>
    </message>
</context>
</TS>
