<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en">
<context>
    <name>millionaire</name>
    <message id="millionaire_country">
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message id="millionaire_country_auto">
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message id="millionaire_country_pt">
        <source>Portugal</source>
        <translation>Portugal</translation>
    </message>
    <message id="millionaire_country_es">
        <source>Spain</source>
        <translation>Espanha</translation>
    </message>
    <message id="millionaire_country_fr">
        <source>France</source>
        <translation>França</translation>
    </message>
    <message id="millionaire_country_uk">
        <source>United Kingdom</source>
        <translation>Reino Unido</translation>
    </message>
    <message id="millionaire_country_chosen">
        <source>Results for {country} (your choice)</source>
        <translation>Resultados de {country} (escolhido por si)</translation>
    </message>
    <message id="millionaire_country_detected">
        <source>Results for {country} (detected country)</source>
        <translation>Resultados de {country} (país detetado)</translation>
    </message>
    <message id="millionaire_country_language">
        <source>Results for {country} (from the app's language)</source>
        <translation>Resultados de {country} (pela língua da aplicação)</translation>
    </message>
    <message id="millionaire_refresh">
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message id="millionaire_clear">
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message id="millionaire_search_invalid">
        <source>A code has only letters, digits and spaces (up to 40 characters).</source>
        <translation>Um código só tem letras, algarismos e espaços (até 40 caracteres).</translation>
    </message>
    <message id="millionaire_search_unreachable">
        <source>The service could not be reached. Check your connection and try again.</source>
        <translation>Não foi possível contactar o serviço. Verifique a ligação e tente de novo.</translation>
    </message>
    <message id="millionaire_search_rejected">
        <source>The service refused the code {code}.</source>
        <translation>O serviço recusou o código {code}.</translation>
    </message>
    <message id="millionaire_search_service_error">
        <source>The service answered with an error ({status}). Try again later.</source>
        <translation>O serviço respondeu com um erro ({status}). Tente mais tarde.</translation>
    </message>
    <message id="millionaire_search_malformed">
        <source>The service's answer could not be read. Try again later.</source>
        <translation>A resposta do serviço não pôde ser lida. Tente mais tarde.</translation>
    </message>
    <message id="millionaire_not_found">
        <source>The code {code} is not among the recorded results.</source>
        <translation>O código {code} não consta dos resultados registados.</translation>
    </message>
    <message id="millionaire_found_one">
        <source>Winning code in the draw of {date}.</source>
        <translation>Código premiado no sorteio de {date}.</translation>
    </message>
    <message id="millionaire_found_many">
        <source>Code found in {count} draws.</source>
        <translation>Código encontrado em {count} sorteios.</translation>
    </message>
</context>
</TS>
