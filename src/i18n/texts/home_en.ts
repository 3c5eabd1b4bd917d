<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>home</name>
    <message id="home_draw_not_updated">
        <source>Not yet updated: no connection to the server</source>
        <translation>Not yet updated: no connection to the server</translation>
    </message>
    <message id="home_draw_unavailable">
        <source>Last draw unavailable: no connection to the server.</source>
        <translation>Last draw unavailable: no connection to the server.</translation>
    </message>
    <message id="home_retry">
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
    <message id="home_win_prizes">
        <source>{count} prizes: {tiers}</source>
        <translation>{count} prizes: {tiers}</translation>
    </message>
    <message id="home_win_title">
        <source>You have prizes in the draw of {date}</source>
        <translation>You have prizes in the draw of {date}</translation>
    </message>
    <message id="home_win_personal">
        <source>Personal key</source>
        <translation>Personal key</translation>
    </message>
    <message id="home_win_more">
        <source>And {count} more keys with prizes.</source>
        <translation>And {count} more keys with prizes.</translation>
    </message>
    <message id="home_win_open">
        <source>See the keys</source>
        <translation>See the keys</translation>
    </message>
    <message id="home_personal_title">
        <source>Your personal keys in the latest draw</source>
        <translation>Your personal keys in the latest draw</translation>
    </message>
    <message id="home_personal_none">
        <source>You have no personal keys yet. Save a key to see it compared with each draw here.</source>
        <translation>You have no personal keys yet. Save a key to see it compared with each draw here.</translation>
    </message>
    <message id="home_personal_more">
        <source>And {count} more on the personal keys page.</source>
        <translation>And {count} more on the personal keys page.</translation>
    </message>
    <message id="home_key_pill_random">
        <source>Random key</source>
        <translation>Random key</translation>
    </message>
</context>
</TS>
