<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr_Cyrl_RS" sourcelanguage="sr_Latn_RS">
<context>
    <name>drillsim::Model</name>
    <message>
        <source>Broj obrta vretena prelazi 2000 о/min!</source>
        <translation>Број обрта вретена прелази 2000 о/min!</translation>
    </message>
    <message>
        <source>Otvor obraditi prosirivacem!</source>
        <translation>Отвор обрадити проширивачем!</translation>
    </message>
    <message>
        <source>Modeliranje nije izvodljivo!</source>
        <translation>Моделирање није изводљиво!</translation>
    </message>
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
        <source>Izabrani materijali ne odgovaraju zadatim varijantama!</source>
        <translation>Изабрани материјали не одговарају задатим варијантама!</translation>
    </message>
    <message>
        <source>Nastaje lom burgije!</source>
        <translation>Настаје лом бургије!</translation>
    </message>
</context>
</TS>
