<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr_Cyrl_RS" sourcelanguage="sr_Latn_RS">
<context>
    <name>drillsim::MainWindow</name>
    <message>
        <source>Bušenje i proširivanje otvora: aksijalni otpor i moment bušenja prema režimu rezanja, alatu i materijalu obratka.</source>
        <translation>Бушење и проширивање отвора: аксијални отпор и момент бушења према режиму резања, алату и материјалу обратка.</translation>
    </message>
</context>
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
    <message>
        <source>Režim u glavnom prozoru je izmenjen posle „Postavi režim“</source>
        <translation>Режим у главном прозору је измењен после „Постави режим“</translation>
    </message>
    <message>
        <source>Proces nije pokrenut: %1</source>
        <translation>Процес није покренут: %1</translation>
    </message>
    <message>
        <source>Burgija se lomi pre mernog mesta: %1</source>
        <translation>Бургија се ломи пре мерног места: %1</translation>
    </message>
    <message>
        <source>Kraj hoda pre mernog mesta</source>
        <translation>Крај хода пре мерног места</translation>
    </message>
    <message>
        <source>Predbušeni otvor ne ostavlja dubinu rezanja</source>
        <translation>Предбушени отвор не оставља дубину резања</translation>
    </message>
    <message>
        <source>Merno mesto nije dostignuto</source>
        <translation>Мерно место није достигнуто</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>prečnik burgije</source>
        <translation>пречник бургије</translation>
    </message>
    <message>
        <source>korak</source>
        <translation>корак</translation>
    </message>
    <message>
        <source>brzina rezanja</source>
        <translation>брзина резања</translation>
    </message>
    <message>
        <source>dubina rezanja</source>
        <translation>дубина резања</translation>
    </message>
    <message>
        <source>aksijalna sila</source>
        <translation>аксијална сила</translation>
    </message>
    <message>
        <source>obrtni moment</source>
        <translation>обртни момент</translation>
    </message>
    <message>
        <source>mm/o</source>
        <translation>mm/o</translation>
    </message>
    <message>
        <source>s, mm/o</source>
        <translatorcomment>s is the symbol of the feed and stays Latin.</translatorcomment>
        <translation>s, mm/o</translation>
    </message>
    <message>
        <source>t: dubina rezanja se menja samo pri proširivanju</source>
        <translatorcomment>t is the symbol of the depth of cut and stays Latin.</translatorcomment>
        <translation>t: дубина резања се мења само при проширивању</translation>
    </message>
    <message>
        <source>predbušeni otvor d0 = %1 mm je van opsega 0..30 mm</source>
        <translation>предбушени отвор d0 = %1 mm је ван опсега 0..30 mm</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Програм</translation>
    </message>
    <message>
        <source>Obrada</source>
        <translation>Обрада</translation>
    </message>
    <message>
        <source>Materijal alata</source>
        <translation>Материјал алата</translation>
    </message>
    <message>
        <source>Materijal obratka</source>
        <translation>Материјал обратка</translation>
    </message>
    <message>
        <source>bušenje</source>
        <translation>бушење</translation>
    </message>
    <message>
        <source>proširivanje</source>
        <translation>проширивање</translation>
    </message>
    <message>
        <source>bušenje %1</source>
        <translation>бушење %1</translation>
    </message>
    <message>
        <source>proširivanje %1</source>
        <translation>проширивање %1</translation>
    </message>
    <message>
        <source>n = %1 o/min</source>
        <translatorcomment>n is the symbol of the spindle speed and stays Latin, like the unit.</translatorcomment>
        <translation>n = %1 o/min</translation>
    </message>
    <message>
        <source>σ = %1 % loma</source>
        <translation>σ = %1 % лома</translation>
    </message>
</context>
<context>
    <name>drillsim::TForm1</name>
    <message>
        <source>Odredjivanje otpora rezanja pri busenju i prosirivanju</source>
        <translation>Одређивање отпора резања при бушењу и проширивању</translation>
    </message>
    <message>
        <source>POLAZNI PODACI</source>
        <translatorcomment>Written in capitals, which the transliteration leaves as a code.</translatorcomment>
        <translation>ПОЛАЗНИ ПОДАЦИ</translation>
    </message>
    <message>
        <source>Prečnik burgije, mm</source>
        <translatorcomment>Shortened to end before the diameter box.</translatorcomment>
        <translation>Ø бургије, mm</translation>
    </message>
    <message>
        <source>Bušenje</source>
        <translation>Бушење</translation>
    </message>
    <message>
        <source>Proširivanje</source>
        <translation>Проширивање</translation>
    </message>
    <message>
        <source>Prečnik otvora</source>
        <translation>Пречник отвора</translation>
    </message>
    <message>
        <source>obratka, mm</source>
        <translation>обратка, mm</translation>
    </message>
    <message>
        <source>Brzina rezanja, m/min</source>
        <translation>Брзина резања, m/min</translation>
    </message>
    <message>
        <source>Korak, mm/o</source>
        <translation>Корак, mm/o</translation>
    </message>
    <message>
        <source>Dubina otvora, mm</source>
        <translation>Дубина отвора, mm</translation>
    </message>
    <message>
        <source>Maksimalna</source>
        <translatorcomment>Shortened (the same meaning) to stay inside the panel of the axis boxes.</translatorcomment>
        <translation>Највећа</translation>
    </message>
    <message>
        <source>sila, kN</source>
        <translation>сила, kN</translation>
    </message>
    <message>
        <source>Maksimalni</source>
        <translatorcomment>Shortened (the same meaning) to stay inside the panel of the axis boxes.</translatorcomment>
        <translation>Највећи</translation>
    </message>
    <message>
        <source>moment, Nm</source>
        <translatorcomment>The torque unit written N·m, as in the status bar.</translatorcomment>
        <translation>момент, N·m</translation>
    </message>
    <message>
        <source>Režim rezanja</source>
        <translation>Режим резања</translation>
    </message>
    <message>
        <source>Aksijalni otpor, N</source>
        <translation>Аксијални отпор, N</translation>
    </message>
    <message>
        <source>Monent bušenja, Nm</source>
        <translatorcomment>The torque unit written N·m, as in the status bar.</translatorcomment>
        <translation>Момент бушења, N·m</translation>
    </message>
</context>
<context>
    <name>drillsim::TForm2</name>
    <message>
        <source>Instrukcije</source>
        <translation>Инструкције</translation>
    </message>
</context>
</TS>
