<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr_Cyrl_RS" sourcelanguage="sr_Latn_RS">
<context>
    <name>millsim::Model</name>
    <message>
        <source>Izaberite materijal alata i obratka!</source>
        <translation>Изаберите материјал алата и обратка!</translation>
    </message>
    <message>
        <source>Materijal alata nije zadat!</source>
        <translation>Материјал алата није задат!</translation>
    </message>
    <message>
        <source>Materijal obratka nije zadat!</source>
        <translation>Материјал обратка није задат!</translation>
    </message>
    <message>
        <source>Izabrani materijal alata ne odgovara!</source>
        <translation>Изабрани материјал алата не одговара!</translation>
    </message>
</context>
</TS>
