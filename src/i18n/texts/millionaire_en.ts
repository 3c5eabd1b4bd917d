<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>millionaire</name>
    <message id="millionaire_country">
        <source>Country</source>
        <translation>Country</translation>
    </message>
    <message id="millionaire_country_auto">
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message id="millionaire_country_pt">
        <source>Portugal</source>
        <translation>Portugal</translation>
    </message>
    <message id="millionaire_country_es">
        <source>Spain</source>
        <translation>Spain</translation>
    </message>
    <message id="millionaire_country_fr">
        <source>France</source>
        <translation>France</translation>
    </message>
    <message id="millionaire_country_uk">
        <source>United Kingdom</source>
        <translation>United Kingdom</translation>
    </message>
    <message id="millionaire_country_chosen">
        <source>Results for {country} (your choice)</source>
        <translation>Results for {country} (your choice)</translation>
    </message>
    <message id="millionaire_country_detected">
        <source>Results for {country} (detected country)</source>
        <translation>Results for {country} (detected country)</translation>
    </message>
    <message id="millionaire_country_language">
        <source>Results for {country} (from the app's language)</source>
        <translation>Results for {country} (from the app's language)</translation>
    </message>
    <message id="millionaire_refresh">
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message id="millionaire_clear">
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message id="millionaire_search_invalid">
        <source>A code has only letters, digits and spaces (up to 40 characters).</source>
        <translation>A code has only letters, digits and spaces (up to 40 characters).</translation>
    </message>
    <message id="millionaire_search_unreachable">
        <source>The service could not be reached. Check your connection and try again.</source>
        <translation>The service could not be reached. Check your connection and try again.</translation>
    </message>
    <message id="millionaire_search_rejected">
        <source>The service refused the code {code}.</source>
        <translation>The service refused the code {code}.</translation>
    </message>
    <message id="millionaire_search_service_error">
        <source>The service answered with an error ({status}). Try again later.</source>
        <translation>The service answered with an error ({status}). Try again later.</translation>
    </message>
    <message id="millionaire_search_malformed">
        <source>The service's answer could not be read. Try again later.</source>
        <translation>The service's answer could not be read. Try again later.</translation>
    </message>
    <message id="millionaire_not_found">
        <source>The code {code} is not among the recorded results.</source>
        <translation>The code {code} is not among the recorded results.</translation>
    </message>
    <message id="millionaire_found_one">
        <source>Winning code in the draw of {date}.</source>
        <translation>Winning code in the draw of {date}.</translation>
    </message>
    <message id="millionaire_found_many">
        <source>Code found in {count} draws.</source>
        <translation>Code found in {count} draws.</translation>
    </message>
</context>
</TS>
