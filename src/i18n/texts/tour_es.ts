<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>tour</name>
    <message id="tour_welcome_desc">
        <source>We make EuroMillions keys, keep yours and show the statistics of the official draws.</source>
        <translation>Generamos claves del EuroMillones, guardamos las tuyas y mostramos las estadísticas de los sorteos oficiales.</translation>
    </message>
    <message id="tour_welcome_desc_count">
        <source>We make EuroMillions keys, keep yours and show the statistics of the {count} official draws kept on this computer.</source>
        <translation>Generamos claves del EuroMillones, guardamos las tuyas y mostramos las estadísticas de los {count} sorteos oficiales guardados en este ordenador.</translation>
    </message>
    <message id="tour_generation_desc">
        <source>Quintara makes keys at random on this computer or with the server's statistical engines. No method makes a key more likely: every combination has the same chance.</source>
        <translation>Quintara genera claves al azar en este ordenador o con los motores estadísticos del servidor. Ningún método hace una clave más probable: todas las combinaciones tienen la misma probabilidad.</translation>
    </message>
    <message id="tour_engines_desc">
        <source>The server's engines pick numbers by how often or how long ago each ball came out, or avoid the most played combinations so that a prize is shared less. The AI Lab shows how each compares with chance.</source>
        <translation>Los motores del servidor eligen números según la frecuencia o el retraso de cada bola, o evitan las combinaciones más jugadas para que un premio se reparta menos. El Laboratorio IA muestra cómo se compara cada uno con el azar.</translation>
    </message>
    <message id="tour_example">
        <source>Example</source>
        <translation>Ejemplo</translation>
    </message>
    <message id="tour_caption_key">
        <source>Example Key</source>
        <translation>Ejemplo de clave</translation>
    </message>
    <message id="tour_generate_pill">
        <source>Generate Key</source>
        <translation>Generar clave</translation>
    </message>
    <message id="tour_caption_engines">
        <source>Available Algorithms</source>
        <translation>Algoritmos disponibles</translation>
    </message>
    <message id="tour_engine_ensemble">
        <source>Ensemble</source>
        <translation>Conjunto</translation>
    </message>
    <message id="tour_engine_crowd">
        <source>Anti-Crowding</source>
        <translation>Anti-multitud</translation>
    </message>
    <message id="tour_engine_frequency">
        <source>Historical Frequency</source>
        <translation>Frecuencia histórica</translation>
    </message>
    <message id="tour_engine_gap">
        <source>Gap</source>
        <translation>Retraso</translation>
    </message>
    <message id="tour_caption_history">
        <source>Key History</source>
        <translation>Historial de claves</translation>
    </message>
    <message id="tour_caption_stats">
        <source>Most Drawn Numbers</source>
        <translation>Números más sorteados</translation>
    </message>
    <message id="tour_stats_real">
        <source>In the {count} draws kept on this computer.</source>
        <translation>En los {count} sorteos guardados en este ordenador.</translation>
    </message>
    <message id="tour_stats_example_note">
        <source>Made-up figures, only to show the screen.</source>
        <translation>Cifras ficticias, solo para mostrar la pantalla.</translation>
    </message>
    <message id="tour_hot">
        <source>Hot</source>
        <translation>Caliente</translation>
    </message>
    <message id="tour_cold">
        <source>Cold</source>
        <translation>Frío</translation>
    </message>
    <message id="tour_back">
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message id="tour_onboard_note_title">
        <source>Important Note</source>
        <translation>Nota importante</translation>
    </message>
    <message id="tour_onboard_note">
        <source>Lottery is random. Quintara does NOT guarantee prizes. Play responsibly.</source>
        <translation>La lotería es aleatoria. Quintara NO garantiza premios. Juega con responsabilidad.</translation>
    </message>
    <message id="tour_onboard_ready_title">
        <source>Ready to Start!</source>
        <translation>¡Listo para empezar!</translation>
    </message>
    <message id="tour_onboard_ready">
        <source>Generate keys, save your favorites and follow the results of every draw.</source>
        <translation>Crea claves, guarda tus favoritas y sigue los resultados de cada sorteo.</translation>
    </message>
    <message id="tour_onboard_welcome_title">
        <source>Welcome to Quintara!</source>
        <translation>¡Bienvenido a Quintara!</translation>
    </message>
    <message id="tour_onboard_next">
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message id="tour_onboard_start">
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message id="tour_available_in_settings">
        <source>You can view the tutorial anytime in {settings} &gt; {tour}</source>
        <translation>Puedes ver el tutorial cuando quieras en {settings} &gt; {tour}</translation>
    </message>
</context>
</TS>
