<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="sr_Latn_RS">
<context>
    <name>drillsim::Model</name>
    <message>
        <source>Broj obrta vretena prelazi 2000 о/min!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otvor obraditi prosirivacem!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modeliranje nije izvodljivo!</source>
        <translation type="unfinished"></translation>
    </message>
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
        <source>Izabrani materijali ne odgovaraju zadatim varijantama!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastaje lom burgije!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
