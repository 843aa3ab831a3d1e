<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="sr_Latn_RS">
<context>
    <name>cutsim::web::Page</name>
    <message>
        <source>Početna strana</source>
        <translation>Start page</translation>
    </message>
    <message>
        <source>U redu</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>cutsim::web::Page</name>
    <message>
        <source>Poništi uvećanje</source>
        <translation>Undo zoom</translation>
    </message>
</context>
</TS>
