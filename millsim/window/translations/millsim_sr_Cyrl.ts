<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr_Cyrl_RS" sourcelanguage="sr_Latn_RS">
<context>
    <name>millsim::MainWindow</name>
    <message>
        <source>Čeono glodanje: ukupna i srednja sila rezanja zuba i dubina rezanja prema glodalu, režimu rezanja i materijalu obratka.</source>
        <translation>Чеоно глодање: укупна и средња сила резања зуба и дубина резања према глодалу, режиму резања и материјалу обратка.</translation>
    </message>
</context>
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
    <message>
        <source>Režim u glavnom prozoru je izmenjen posle „Postavi režim“</source>
        <translation>Режим у главном прозору је измењен после „Постави режим“</translation>
    </message>
    <message>
        <source>Proces nije pokrenut: %1</source>
        <translation>Процес није покренут: %1</translation>
    </message>
    <message>
        <source>Kraj hoda pre punog zahvata</source>
        <translation>Крај хода пре пуног захвата</translation>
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
        <source>dodatak za obradu</source>
        <translation>додатак за обраду</translation>
    </message>
    <message>
        <source>pomak po zubu</source>
        <translation>помак по зубу</translation>
    </message>
    <message>
        <source>brzina rezanja</source>
        <translation>брзина резања</translation>
    </message>
    <message>
        <source>širina obratka</source>
        <translation>ширина обратка</translation>
    </message>
    <message>
        <source>prečnik glodala</source>
        <translation>пречник глодала</translation>
    </message>
    <message>
        <source>srednja sila</source>
        <translation>средња сила</translation>
    </message>
    <message>
        <source>najveća sila</source>
        <translation>највећа сила</translation>
    </message>
    <message>
        <source>brzina pomoćnog kretanja %1 mm/min je van opsega 50..600 mm/min</source>
        <translation>брзина помоћног кретања %1 mm/min је ван опсега 50..600 mm/min</translation>
    </message>
    <message>
        <source>dodatak je veći od %1 mm, koliko dozvoljava glodalo D = %2 mm</source>
        <translation>додатак је већи од %1 mm, колико дозвољава глодало D = %2 mm</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Програм</translation>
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
        <source>glodanje</source>
        <translation>глодање</translation>
    </message>
    <message>
        <source>glodanje %1</source>
        <translation>глодање %1</translation>
    </message>
    <message>
        <source>z u rezu = %1</source>
        <translatorcomment>z is the symbol of the number of teeth and stays Latin.</translatorcomment>
        <translation>z у резу = %1</translation>
    </message>
    <message>
        <source>n = %1 o/min</source>
        <translatorcomment>n is the symbol of the spindle speed and stays Latin, like the unit.</translatorcomment>
        <translation>n = %1 o/min</translation>
    </message>
    <message>
        <source>hod %1/%2 px</source>
        <translation>ход %1/%2 px</translation>
    </message>
    <message>
        <source>F_sr = %1 N</source>
        <translatorcomment>The symbol stays in Latin letters, as on the chart.</translatorcomment>
        <translation>F_sr = %1 N</translation>
    </message>
    <message>
        <source>F_sr</source>
        <translatorcomment>The symbol stays in Latin letters, as on the chart.</translatorcomment>
        <translation>F_sr</translation>
    </message>
</context>
<context>
    <name>millsim::TForm1</name>
    <message>
        <source>Odredjivanje otpora rezanja pri ceonom glodanju</source>
        <translation>Одређивање отпора резања при цеоном глодању</translation>
    </message>
    <message>
        <source>POLAZNI PODACI</source>
        <translatorcomment>Written in capitals, which the transliteration leaves as a code.</translatorcomment>
        <translation>ПОЛАЗНИ ПОДАЦИ</translation>
    </message>
    <message>
        <source>Prečnik glodana, mm</source>
        <translation>Пречник глодала, mm</translation>
    </message>
    <message>
        <source>Broj  zuba</source>
        <translatorcomment>One space between the words.</translatorcomment>
        <translation>Број зуба</translation>
    </message>
    <message>
        <source>Brzina, m/min</source>
        <translation>Брзина, m/min</translation>
    </message>
    <message>
        <source>Brizina pomoćnog</source>
        <translation>Брзина помоћног</translation>
    </message>
    <message>
        <source>kretanja, mm/min</source>
        <translation>кретања, mm/min</translation>
    </message>
    <message>
        <source>Dodatak za obradu, mm</source>
        <translatorcomment>Shortened to end before the allowance box.</translatorcomment>
        <translation>Додатак, mm</translation>
    </message>
    <message>
        <source>Širina obratka, mm</source>
        <translation>Ширина обратка, mm</translation>
    </message>
    <message>
        <source>F max, N</source>
        <translation>F max, N</translation>
    </message>
    <message>
        <source>Dubina, mm</source>
        <translation>Дубина, mm</translation>
    </message>
    <message>
        <source>Karakteristike alata</source>
        <translation>Карактеристике алата</translation>
    </message>
    <message>
        <source>Režim rezanja</source>
        <translation>Режим резања</translation>
    </message>
    <message>
        <source>Sila F1, N</source>
        <translation>Сила F1, N</translation>
    </message>
    <message>
        <source>Dubina rezanja, mm</source>
        <translation>Дубина резања, mm</translation>
    </message>
</context>
<context>
    <name>millsim::TForm2</name>
    <message>
        <source>Instrukcije</source>
        <translation>Инструкције</translation>
    </message>
</context>
</TS>
