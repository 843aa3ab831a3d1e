<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="sr_Latn_RS">
<context>
    <name>millsim::MainWindow</name>
    <message>
        <source>Čeono glodanje: ukupna i srednja sila rezanja zuba i dubina rezanja prema glodalu, režimu rezanja i materijalu obratka.</source>
        <translation>Face milling: total and mean cutting force of the teeth and depth of cut by face mill, cutting conditions and workpiece material.</translation>
    </message>
</context>
<context>
    <name>millsim::Model</name>
    <message>
        <source>Izaberite materijal alata i obratka!</source>
        <translation>Choose the tool and workpiece materials!</translation>
    </message>
    <message>
        <source>Materijal alata nije zadat!</source>
        <translation>No tool material is chosen!</translation>
    </message>
    <message>
        <source>Materijal obratka nije zadat!</source>
        <translation>No workpiece material is chosen!</translation>
    </message>
    <message>
        <source>Izabrani materijal alata ne odgovara!</source>
        <translation>The chosen tool material does not suit the workpiece!</translation>
    </message>
    <message>
        <source>Režim u glavnom prozoru je izmenjen posle „Postavi režim“</source>
        <translation>The conditions in the main window were changed after “Set conditions”</translation>
    </message>
    <message>
        <source>Proces nije pokrenut: %1</source>
        <translation>Not started: %1</translation>
    </message>
    <message>
        <source>Kraj hoda pre punog zahvata</source>
        <translation>End of travel before full engagement</translation>
    </message>
    <message>
        <source>Merno mesto nije dostignuto</source>
        <translation>Measuring point not reached</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>dodatak za obradu</source>
        <translation>allowance</translation>
    </message>
    <message>
        <source>pomak po zubu</source>
        <translation>feed per tooth</translation>
    </message>
    <message>
        <source>brzina rezanja</source>
        <translation>cutting speed</translation>
    </message>
    <message>
        <source>širina obratka</source>
        <translation>workpiece width</translation>
    </message>
    <message>
        <source>prečnik glodala</source>
        <translation>cutter diameter</translation>
    </message>
    <message>
        <source>srednja sila</source>
        <translation>mean force</translation>
    </message>
    <message>
        <source>najveća sila</source>
        <translation>peak force</translation>
    </message>
    <message>
        <source>brzina pomoćnog kretanja %1 mm/min je van opsega 50..600 mm/min</source>
        <translation>table feed %1 mm/min is outside the range 50..600 mm/min</translation>
    </message>
    <message>
        <source>dodatak je veći od %1 mm, koliko dozvoljava glodalo D = %2 mm</source>
        <translation>the allowance is greater than the %1 mm the face mill D = %2 mm allows</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Materijal alata</source>
        <translation>Tool material</translation>
    </message>
    <message>
        <source>Materijal obratka</source>
        <translation>Workpiece material</translation>
    </message>
    <message>
        <source>glodanje</source>
        <translation>face milling</translation>
    </message>
    <message>
        <source>glodanje %1</source>
        <translation>face milling %1</translation>
    </message>
    <message>
        <source>z u rezu = %1</source>
        <translation>teeth in cut = %1</translation>
    </message>
    <message>
        <source>n = %1 o/min</source>
        <translation>n = %1 rpm</translation>
    </message>
    <message>
        <source>hod %1/%2 px</source>
        <translation>travel %1/%2 px</translation>
    </message>
    <message>
        <source>F_sr = %1 N</source>
        <translation>F_mean = %1 N</translation>
    </message>
    <message>
        <source>F_sr</source>
        <translation>F_mean</translation>
    </message>
</context>
<context>
    <name>millsim::TForm1</name>
    <message>
        <source>Odredjivanje otpora rezanja pri ceonom glodanju</source>
        <translation>Cutting forces in face milling</translation>
    </message>
    <message>
        <source>POLAZNI PODACI</source>
        <translation>INITIAL DATA</translation>
    </message>
    <message>
        <source>Prečnik glodana, mm</source>
        <translation>Cutter diameter, mm</translation>
    </message>
    <message>
        <source>Broj  zuba</source>
        <translation>Number of teeth</translation>
    </message>
    <message>
        <source>Brzina, m/min</source>
        <translation>Speed, m/min</translation>
    </message>
    <message>
        <source>Brizina pomoćnog</source>
        <translation>Table feed</translation>
    </message>
    <message>
        <source>kretanja, mm/min</source>
        <translation>rate, mm/min</translation>
    </message>
    <message>
        <source>Dodatak za obradu, mm</source>
        <translation>Allowance, mm</translation>
    </message>
    <message>
        <source>Širina obratka, mm</source>
        <translation>Workpiece width, mm</translation>
    </message>
    <message>
        <source>F max, N</source>
        <translation>F max, N</translation>
    </message>
    <message>
        <source>Dubina, mm</source>
        <translation>Depth, mm</translation>
    </message>
    <message>
        <source>Karakteristike alata</source>
        <translation>Tool characteristics</translation>
    </message>
    <message>
        <source>Režim rezanja</source>
        <translation>Cutting conditions</translation>
    </message>
    <message>
        <source>Sila F1, N</source>
        <translation>Force F1, N</translation>
    </message>
    <message>
        <source>Dubina rezanja, mm</source>
        <translation>Depth of cut, mm</translation>
    </message>
</context>
<context>
    <name>millsim::TForm2</name>
    <message>
        <source>Instrukcije</source>
        <translation>Instructions</translation>
    </message>
</context>
</TS>
