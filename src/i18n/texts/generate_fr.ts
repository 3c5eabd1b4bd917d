<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>generate</name>
    <message id="estimated_cost">
        <source>Estimated cost</source>
        <translation>Coût estimé</translation>
    </message>
    <message id="generate_retry">
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message id="generate_failed">
        <source>The key could not be generated. Check the connection and try again.</source>
        <translation>La clé n'a pas pu être générée. Vérifiez la connexion et réessayez.</translation>
    </message>
    <message id="generate_failed_all">
        <source>None of the {asked} keys was generated. Check the connection and try again.</source>
        <translation>Aucune des {asked} clés n'a été générée. Vérifiez la connexion et réessayez.</translation>
    </message>
    <message id="generate_partial">
        <source>{got} of {asked} keys generated. The others failed; you can try again.</source>
        <translation>{got} clés sur {asked} générées. Les autres ont échoué ; vous pouvez réessayer.</translation>
    </message>
    <message id="generate_cancelled">
        <source>Generation cancelled: {got} of {asked} keys generated.</source>
        <translation>Génération annulée : {got} clés sur {asked} générées.</translation>
    </message>
    <message id="generate_progress">
        <source>Generating {done}/{total}</source>
        <translation>Génération {done}/{total}</translation>
    </message>
    <message id="generate_not_kept">
        <source>The key was generated but could not be stored on this device.</source>
        <translation>La clé a été générée mais n'a pas pu être enregistrée sur cet appareil.</translation>
    </message>
    <message id="generate_save_failed">
        <source>The personal key could not be saved.</source>
        <translation>La clé personnelle n'a pas pu être enregistrée.</translation>
    </message>
    <message id="generate_engine_title">
        <source>Choose the AI Engine</source>
        <translation>Choisissez le moteur d'IA</translation>
    </message>
    <message id="generate_engine_count">
        <source>Quintara has {count} AI engines</source>
        <translation>Quintara dispose de {count} moteurs d'IA</translation>
    </message>
    <message id="generate_engine_count_one">
        <source>Quintara has 1 AI engine</source>
        <translation>Quintara dispose d'1 moteur d'IA</translation>
    </message>
    <message id="generate_engine_count_unknown">
        <source>Choose the engine that makes your keys</source>
        <translation>Choisissez le moteur qui génère vos clés</translation>
    </message>
    <message id="generate_engine_info">
        <source>You can change this preference at any time in the "Quintara AI Lab" menu.</source>
        <translation>Vous pouvez modifier cette préférence à tout moment dans le menu « Quintara AI Lab ».</translation>
    </message>
    <message id="generate_engine_auto">
        <source>AUTOMATIC</source>
        <translation>AUTOMATIQUE</translation>
    </message>
    <message id="generate_engine_recommended">
        <source>Rec.</source>
        <translation>Rec.</translation>
    </message>
    <message id="generate_engine_auto_line">
        <source>The service uses the engine with the best measured hit rate</source>
        <translation>Le service utilise le moteur au meilleur taux de réussite mesuré</translation>
    </message>
    <message id="generate_engine_offline">
        <source>Offline: these are the engines of the last list, without hit rates.</source>
        <translation>Hors ligne : voici les moteurs de la dernière liste, sans taux de réussite.</translation>
    </message>
    <message id="generate_engine_offline_none">
        <source>Offline: for now only the automatic choice is available.</source>
        <translation>Hors ligne : seul le choix automatique est disponible pour l'instant.</translation>
    </message>
    <message id="generate_engine_confirm">
        <source>Confirm and Generate</source>
        <translation>Confirmer et générer</translation>
    </message>
    <message id="generate_engine_best">
        <source>Best measured hit rate</source>
        <translation>Meilleur taux de réussite mesuré</translation>
    </message>
    <message id="generate_xai_unavailable">
        <source>The explanation of this key could not be fetched.</source>
        <translation>L'explication de cette clé n'a pas pu être obtenue.</translation>
    </message>
    <message id="generate_xai_ball_missing">
        <source>The service did not explain this ball.</source>
        <translation>Le service n'a pas expliqué cette boule.</translation>
    </message>
    <message id="generate_xai_hot">
        <source>Hot - drawn in the last {draws} draws</source>
        <translation>Chaud - sorti lors des {draws} derniers tirages</translation>
    </message>
    <message id="generate_xai_normal">
        <source>Normal - last drawn {gap} draws ago</source>
        <translation>Normal - sorti il y a {gap} tirages</translation>
    </message>
    <message id="generate_xai_very_cold">
        <source>Very cold - not drawn for {gap} draws</source>
        <translation>Très froid - pas sorti depuis {gap} tirages</translation>
    </message>
    <message id="generate_xai_note_number">
        <source>On average a number is drawn once every {every} draws. Every draw is independent of the ones before.</source>
        <translation>En moyenne, un numéro sort une fois tous les {every} tirages. Chaque tirage est indépendant des précédents.</translation>
    </message>
    <message id="generate_xai_note_star">
        <source>On average a star is drawn once every {every} draws. Every draw is independent of the ones before.</source>
        <translation>En moyenne, une étoile sort une fois tous les {every} tirages. Chaque tirage est indépendant des précédents.</translation>
    </message>
    <message id="generate_xai_one_draw_ago">
        <source>1 draw ago</source>
        <translation>1 tirage</translation>
    </message>
    <message id="generate_cost_per_key">
        <source>{price} per key</source>
        <translation>{price} par clé</translation>
    </message>
    <message id="generate_simple_desc_engine">
        <source>Makes 5 numbers + 2 stars with the chosen engine; every key has the same chance</source>
        <translation>Crée 5 numéros + 2 étoiles avec le moteur choisi ; chaque clé a la même chance</translation>
    </message>
    <message id="generate_subtitle_engines">
        <source>The server's statistical engines: they make keys, they do not raise the chance of winning</source>
        <translation>Les moteurs statistiques du serveur : ils font des clés, ils n'augmentent pas la chance de gagner</translation>
    </message>
    <message id="generate_block_window_why">
        <source>On draw days no keys are made from 19:00 UTC until midnight, while the draw takes place and its result comes in. Generation resumes automatically after the draw.</source>
        <translation>Les jours de tirage, aucune clé n'est créée de 19:00 UTC à minuit, pendant le tirage et l'arrivée du résultat. La génération reprend automatiquement après le tirage.</translation>
    </message>
    <message id="generate_engine_preference">
        <source>Engine's preference: {percent}%</source>
        <translation>Préférence du moteur : {percent} %</translation>
    </message>
    <message id="generate_exclusivity_caption">
        <source>Anti-Crowding</source>
        <translation>Anti-foule</translation>
    </message>
</context>
</TS>
