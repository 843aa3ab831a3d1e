<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr_Cyrl_RS" sourcelanguage="sr_Latn_RS">
<context>
    <name>cutsim::web::Page</name>
    <message>
        <source>Početna strana</source>
        <translation>Почетна страна</translation>
    </message>
    <message>
        <source>U redu</source>
        <translation>У реду</translation>
    </message>
</context>
<context>
    <name>cutsim::web::Page</name>
    <message>
        <source>Poništi uvećanje</source>
        <translation>Поништи увећање</translation>
    </message>
</context>
</TS>
