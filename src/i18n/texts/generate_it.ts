<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>generate</name>
    <message id="estimated_cost">
        <source>Estimated cost</source>
        <translation>Costo stimato</translation>
    </message>
    <message id="generate_retry">
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message id="generate_failed">
        <source>The key could not be generated. Check the connection and try again.</source>
        <translation>Non è stato possibile generare la chiave. Controlla la connessione e riprova.</translation>
    </message>
    <message id="generate_failed_all">
        <source>None of the {asked} keys was generated. Check the connection and try again.</source>
        <translation>Nessuna delle {asked} chiavi è stata generata. Controlla la connessione e riprova.</translation>
    </message>
    <message id="generate_partial">
        <source>{got} of {asked} keys generated. The others failed; you can try again.</source>
        <translation>{got} chiavi su {asked} generate. Le altre non sono riuscite; puoi riprovare.</translation>
    </message>
    <message id="generate_cancelled">
        <source>Generation cancelled: {got} of {asked} keys generated.</source>
        <translation>Generazione annullata: {got} chiavi su {asked} generate.</translation>
    </message>
    <message id="generate_progress">
        <source>Generating {done}/{total}</source>
        <translation>Generazione {done}/{total}</translation>
    </message>
    <message id="generate_not_kept">
        <source>The key was generated but could not be stored on this device.</source>
        <translation>La chiave è stata generata ma non è stato possibile salvarla su questo dispositivo.</translation>
    </message>
    <message id="generate_save_failed">
        <source>The personal key could not be saved.</source>
        <translation>Non è stato possibile salvare la chiave personale.</translation>
    </message>
    <message id="generate_engine_title">
        <source>Choose the AI Engine</source>
        <translation>Scegli il motore di IA</translation>
    </message>
    <message id="generate_engine_count">
        <source>Quintara has {count} AI engines</source>
        <translation>Quintara ha {count} motori di IA</translation>
    </message>
    <message id="generate_engine_count_one">
        <source>Quintara has 1 AI engine</source>
        <translation>Quintara ha 1 motore di IA</translation>
    </message>
    <message id="generate_engine_count_unknown">
        <source>Choose the engine that makes your keys</source>
        <translation>Scegli il motore che genera le tue chiavi</translation>
    </message>
    <message id="generate_engine_info">
        <source>You can change this preference at any time in the "Quintara AI Lab" menu.</source>
        <translation>Puoi cambiare questa preferenza in qualsiasi momento nel menu "Quintara AI Lab".</translation>
    </message>
    <message id="generate_engine_auto">
        <source>AUTOMATIC</source>
        <translation>AUTOMATICO</translation>
    </message>
    <message id="generate_engine_recommended">
        <source>Rec.</source>
        <translation>Cons.</translation>
    </message>
    <message id="generate_engine_auto_line">
        <source>The service uses the engine with the best measured hit rate</source>
        <translation>Il servizio usa il motore con il miglior tasso di successo misurato</translation>
    </message>
    <message id="generate_engine_offline">
        <source>Offline: these are the engines of the last list, without hit rates.</source>
        <translation>Offline: ecco i motori dell'ultimo elenco, senza tassi di successo.</translation>
    </message>
    <message id="generate_engine_offline_none">
        <source>Offline: for now only the automatic choice is available.</source>
        <translation>Offline: per ora è disponibile solo la scelta automatica.</translation>
    </message>
    <message id="generate_engine_confirm">
        <source>Confirm and Generate</source>
        <translation>Conferma e genera</translation>
    </message>
    <message id="generate_engine_best">
        <source>Best measured hit rate</source>
        <translation>Miglior tasso di successo misurato</translation>
    </message>
    <message id="generate_xai_unavailable">
        <source>The explanation of this key could not be fetched.</source>
        <translation>Non è stato possibile ottenere la spiegazione di questa chiave.</translation>
    </message>
    <message id="generate_xai_ball_missing">
        <source>The service did not explain this ball.</source>
        <translation>Il servizio non ha spiegato questa pallina.</translation>
    </message>
    <message id="generate_xai_hot">
        <source>Hot - drawn in the last {draws} draws</source>
        <translation>Caldo - uscito nelle ultime {draws} estrazioni</translation>
    </message>
    <message id="generate_xai_normal">
        <source>Normal - last drawn {gap} draws ago</source>
        <translation>Normale - uscito {gap} estrazioni fa</translation>
    </message>
    <message id="generate_xai_very_cold">
        <source>Very cold - not drawn for {gap} draws</source>
        <translation>Molto freddo - non esce da {gap} estrazioni</translation>
    </message>
    <message id="generate_xai_note_number">
        <source>On average a number is drawn once every {every} draws. Every draw is independent of the ones before.</source>
        <translation>In media un numero esce una volta ogni {every} estrazioni. Ogni estrazione è indipendente dalle precedenti.</translation>
    </message>
    <message id="generate_xai_note_star">
        <source>On average a star is drawn once every {every} draws. Every draw is independent of the ones before.</source>
        <translation>In media una stella esce una volta ogni {every} estrazioni. Ogni estrazione è indipendente dalle precedenti.</translation>
    </message>
    <message id="generate_xai_one_draw_ago">
        <source>1 draw ago</source>
        <translation>1 estrazione fa</translation>
    </message>
    <message id="generate_cost_per_key">
        <source>{price} per key</source>
        <translation>{price} per chiave</translation>
    </message>
    <message id="generate_simple_desc_engine">
        <source>Makes 5 numbers + 2 stars with the chosen engine; every key has the same chance</source>
        <translation>Crea 5 numeri + 2 stelle con il motore scelto; ogni chiave ha la stessa probabilità</translation>
    </message>
    <message id="generate_subtitle_engines">
        <source>The server's statistical engines: they make keys, they do not raise the chance of winning</source>
        <translation>I motori statistici del server: creano chiavi, non aumentano la probabilità di vincere</translation>
    </message>
    <message id="generate_block_window_why">
        <source>On draw days no keys are made from 19:00 UTC until midnight, while the draw takes place and its result comes in. Generation resumes automatically after the draw.</source>
        <translation>Nei giorni di estrazione non si creano chiavi dalle 19:00 UTC a mezzanotte, mentre si svolge l'estrazione e arriva il risultato. La generazione riprende automaticamente dopo l'estrazione.</translation>
    </message>
    <message id="generate_engine_preference">
        <source>Engine's preference: {percent}%</source>
        <translation>Preferenza del motore: {percent}%</translation>
    </message>
    <message id="generate_exclusivity_caption">
        <source>Anti-Crowding</source>
        <translation>Anti-folla</translation>
    </message>
</context>
</TS>
