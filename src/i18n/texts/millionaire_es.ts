<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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
        <translation>España</translation>
    </message>
    <message id="millionaire_country_fr">
        <source>France</source>
        <translation>Francia</translation>
    </message>
    <message id="millionaire_country_uk">
        <source>United Kingdom</source>
        <translation>Reino Unido</translation>
    </message>
    <message id="millionaire_country_chosen">
        <source>Results for {country} (your choice)</source>
        <translation>Resultados de {country} (elegido por usted)</translation>
    </message>
    <message id="millionaire_country_detected">
        <source>Results for {country} (detected country)</source>
        <translation>Resultados de {country} (país detectado)</translation>
    </message>
    <message id="millionaire_country_language">
        <source>Results for {country} (from the app's language)</source>
        <translation>Resultados de {country} (según el idioma de la aplicación)</translation>
    </message>
    <message id="millionaire_refresh">
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message id="millionaire_clear">
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message id="millionaire_search_invalid">
        <source>A code has only letters, digits and spaces (up to 40 characters).</source>
        <translation>Un código solo tiene letras, dígitos y espacios (hasta 40 caracteres).</translation>
    </message>
    <message id="millionaire_search_unreachable">
        <source>The service could not be reached. Check your connection and try again.</source>
        <translation>No se ha podido contactar con el servicio. Compruebe la conexión e inténtelo de nuevo.</translation>
    </message>
    <message id="millionaire_search_rejected">
        <source>The service refused the code {code}.</source>
        <translation>El servicio ha rechazado el código {code}.</translation>
    </message>
    <message id="millionaire_search_service_error">
        <source>The service answered with an error ({status}). Try again later.</source>
        <translation>El servicio respondió con un error ({status}). Inténtelo más tarde.</translation>
    </message>
    <message id="millionaire_search_malformed">
        <source>The service's answer could not be read. Try again later.</source>
        <translation>No se ha podido leer la respuesta del servicio. Inténtelo más tarde.</translation>
    </message>
    <message id="millionaire_not_found">
        <source>The code {code} is not among the recorded results.</source>
        <translation>El código {code} no figura en los resultados registrados.</translation>
    </message>
    <message id="millionaire_found_one">
        <source>Winning code in the draw of {date}.</source>
        <translation>Código premiado en el sorteo del {date}.</translation>
    </message>
    <message id="millionaire_found_many">
        <source>Code found in {count} draws.</source>
        <translation>Código encontrado en {count} sorteos.</translation>
    </message>
</context>
</TS>
