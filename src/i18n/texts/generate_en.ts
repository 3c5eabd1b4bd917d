<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>generate</name>
    <message id="estimated_cost">
        <source>Estimated cost</source>
        <translation>Estimated cost</translation>
    </message>
    <message id="generate_retry">
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
    <message id="generate_failed">
        <source>The key could not be generated. Check the connection and try again.</source>
        <translation>The key could not be generated. Check the connection and try again.</translation>
    </message>
    <message id="generate_failed_all">
        <source>None of the {asked} keys was generated. Check the connection and try again.</source>
        <translation>None of the {asked} keys was generated. Check the connection and try again.</translation>
    </message>
    <message id="generate_partial">
        <source>{got} of {asked} keys generated. The others failed; you can try again.</source>
        <translation>{got} of {asked} keys generated. The others failed; you can try again.</translation>
    </message>
    <message id="generate_cancelled">
        <source>Generation cancelled: {got} of {asked} keys generated.</source>
        <translation>Generation cancelled: {got} of {asked} keys generated.</translation>
    </message>
    <message id="generate_progress">
        <source>Generating {done}/{total}</source>
        <translation>Generating {done}/{total}</translation>
    </message>
    <message id="generate_not_kept">
        <source>The key was generated but could not be stored on this device.</source>
        <translation>The key was generated but could not be stored on this device.</translation>
    </message>
    <message id="generate_save_failed">
        <source>The personal key could not be saved.</source>
        <translation>The personal key could not be saved.</translation>
    </message>
    <message id="generate_engine_title">
        <source>Choose the AI Engine</source>
        <translation>Choose the AI Engine</translation>
    </message>
    <message id="generate_engine_count">
        <source>Quintara has {count} AI engines</source>
        <translation>Quintara has {count} AI engines</translation>
    </message>
    <message id="generate_engine_count_one">
        <source>Quintara has 1 AI engine</source>
        <translation>Quintara has 1 AI engine</translation>
    </message>
    <message id="generate_engine_count_unknown">
        <source>Choose the engine that makes your keys</source>
        <translation>Choose the engine that makes your keys</translation>
    </message>
    <message id="generate_engine_info">
        <source>You can change this preference at any time in the "Quintara AI Lab" menu.</source>
        <translation>You can change this preference at any time in the "Quintara AI Lab" menu.</translation>
    </message>
    <message id="generate_engine_auto">
        <source>AUTOMATIC</source>
        <translation>AUTOMATIC</translation>
    </message>
    <message id="generate_engine_recommended">
        <source>Rec.</source>
        <translation>Rec.</translation>
    </message>
    <message id="generate_engine_auto_line">
        <source>The service uses the engine with the best measured hit rate</source>
        <translation>The service uses the engine with the best measured hit rate</translation>
    </message>
    <message id="generate_engine_offline">
        <source>Offline: these are the engines of the last list, without hit rates.</source>
        <translation>Offline: these are the engines of the last list, without hit rates.</translation>
    </message>
    <message id="generate_engine_offline_none">
        <source>Offline: for now only the automatic choice is available.</source>
        <translation>Offline: for now only the automatic choice is available.</translation>
    </message>
    <message id="generate_engine_confirm">
        <source>Confirm and Generate</source>
        <translation>Confirm and Generate</translation>
    </message>
    <message id="generate_engine_best">
        <source>Best measured hit rate</source>
        <translation>Best measured hit rate</translation>
    </message>
    <message id="generate_xai_unavailable">
        <source>The explanation of this key could not be fetched.</source>
        <translation>The explanation of this key could not be fetched.</translation>
    </message>
    <message id="generate_xai_ball_missing">
        <source>The service did not explain this ball.</source>
        <translation>The service did not explain this ball.</translation>
    </message>
    <message id="generate_xai_hot">
        <source>Hot - drawn in the last {draws} draws</source>
        <translation>Hot - drawn in the last {draws} draws</translation>
    </message>
    <message id="generate_xai_normal">
        <source>Normal - last drawn {gap} draws ago</source>
        <translation>Normal - last drawn {gap} draws ago</translation>
    </message>
    <message id="generate_xai_very_cold">
        <source>Very cold - not drawn for {gap} draws</source>
        <translation>Very cold - not drawn for {gap} draws</translation>
    </message>
    <message id="generate_xai_note_number">
        <source>On average a number is drawn once every {every} draws. Every draw is independent of the ones before.</source>
        <translation>On average a number is drawn once every {every} draws. Every draw is independent of the ones before.</translation>
    </message>
    <message id="generate_xai_note_star">
        <source>On average a star is drawn once every {every} draws. Every draw is independent of the ones before.</source>
        <translation>On average a star is drawn once every {every} draws. Every draw is independent of the ones before.</translation>
    </message>
    <message id="generate_xai_one_draw_ago">
        <source>1 draw ago</source>
        <translation>1 draw ago</translation>
    </message>
    <message id="generate_cost_per_key">
        <source>{price} per key</source>
        <translation>{price} per key</translation>
    </message>
    <message id="generate_simple_desc_engine">
        <source>Makes 5 numbers + 2 stars with the chosen engine; every key has the same chance</source>
        <translation>Makes 5 numbers + 2 stars with the chosen engine; every key has the same chance</translation>
    </message>
    <message id="generate_subtitle_engines">
        <source>The server's statistical engines: they make keys, they do not raise the chance of winning</source>
        <translation>The server's statistical engines: they make keys, they do not raise the chance of winning</translation>
    </message>
    <message id="generate_block_window_why">
        <source>On draw days no keys are made from 19:00 UTC until midnight, while the draw takes place and its result comes in. Generation resumes automatically after the draw.</source>
        <translation>On draw days no keys are made from 19:00 UTC until midnight, while the draw takes place and its result comes in. Generation resumes automatically after the draw.</translation>
    </message>
    <message id="generate_engine_preference">
        <source>Engine's preference: {percent}%</source>
        <translation>Engine's preference: {percent}%</translation>
    </message>
    <message id="generate_exclusivity_caption">
        <source>Anti-Crowding</source>
        <translation>Anti-Crowding</translation>
    </message>
</context>
</TS>
