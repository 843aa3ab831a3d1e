<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="sr_Latn_RS">
<context>
    <name>millsim::Model</name>
    <message>
        <source>Izaberite materijal alata i obratka!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Materijal alata nije zadat!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Materijal obratka nije zadat!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Izabrani materijal alata ne odgovara!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
