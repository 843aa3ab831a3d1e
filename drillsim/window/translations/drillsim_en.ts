<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="sr_Latn_RS">
<context>
    <name>drillsim::MainWindow</name>
    <message>
        <source>Bušenje i proširivanje otvora: aksijalni otpor i moment bušenja prema režimu rezanja, alatu i materijalu obratka.</source>
        <translation>Drilling and enlarging of a hole: axial force (thrust) and torque by cutting conditions, tool and workpiece material.</translation>
    </message>
</context>
<context>
    <name>drillsim::Model</name>
    <message>
        <source>Broj obrta vretena prelazi 2000 о/min!</source>
        <translation>Spindle speed exceeds 2000 rpm!</translation>
    </message>
    <message>
        <source>Otvor obraditi prosirivacem!</source>
        <translation>Machine the hole with a core drill!</translation>
    </message>
    <message>
        <source>Modeliranje nije izvodljivo!</source>
        <translation>The process cannot be simulated!</translation>
    </message>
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
        <source>Izabrani materijali ne odgovaraju zadatim varijantama!</source>
        <translation>The chosen materials do not match the given variants!</translation>
    </message>
    <message>
        <source>Nastaje lom burgije!</source>
        <translation>The drill breaks!</translation>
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
        <source>Burgija se lomi pre mernog mesta: %1</source>
        <translation>The drill breaks before the measuring point: %1</translation>
    </message>
    <message>
        <source>Kraj hoda pre mernog mesta</source>
        <translation>End of travel before the measuring point</translation>
    </message>
    <message>
        <source>Predbušeni otvor ne ostavlja dubinu rezanja</source>
        <translation>The pre-drilled hole leaves no depth of cut</translation>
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
        <source>prečnik burgije</source>
        <translation>drill diameter</translation>
    </message>
    <message>
        <source>korak</source>
        <translation>feed</translation>
    </message>
    <message>
        <source>brzina rezanja</source>
        <translation>cutting speed</translation>
    </message>
    <message>
        <source>dubina rezanja</source>
        <translation>depth of cut</translation>
    </message>
    <message>
        <source>aksijalna sila</source>
        <translation>axial force</translation>
    </message>
    <message>
        <source>obrtni moment</source>
        <translation>torque</translation>
    </message>
    <message>
        <source>mm/o</source>
        <translation>mm/rev</translation>
    </message>
    <message>
        <source>s, mm/o</source>
        <translation>s, mm/rev</translation>
    </message>
    <message>
        <source>t: dubina rezanja se menja samo pri proširivanju</source>
        <translation>t: the depth of cut varies in enlarging only</translation>
    </message>
    <message>
        <source>predbušeni otvor d0 = %1 mm je van opsega 0..30 mm</source>
        <translation>pre-drilled hole d0 = %1 mm is outside the range 0..30 mm</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Obrada</source>
        <translation>Operation</translation>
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
        <source>bušenje</source>
        <translation>drilling</translation>
    </message>
    <message>
        <source>proširivanje</source>
        <translation>enlarging</translation>
    </message>
    <message>
        <source>bušenje %1</source>
        <translation>drilling %1</translation>
    </message>
    <message>
        <source>proširivanje %1</source>
        <translation>enlarging %1</translation>
    </message>
    <message>
        <source>n = %1 o/min</source>
        <translation>n = %1 rpm</translation>
    </message>
    <message>
        <source>σ = %1 % loma</source>
        <translation>σ = %1 % of breaking</translation>
    </message>
</context>
<context>
    <name>drillsim::TForm1</name>
    <message>
        <source>Odredjivanje otpora rezanja pri busenju i prosirivanju</source>
        <translation>Cutting forces in drilling and enlarging</translation>
    </message>
    <message>
        <source>POLAZNI PODACI</source>
        <translation>INITIAL DATA</translation>
    </message>
    <message>
        <source>Prečnik burgije, mm</source>
        <translation>Drill diameter, mm</translation>
    </message>
    <message>
        <source>Bušenje</source>
        <translation>Drilling</translation>
    </message>
    <message>
        <source>Proširivanje</source>
        <translation>Enlarging</translation>
    </message>
    <message>
        <source>Prečnik otvora</source>
        <translation>Pre-drilled hole</translation>
    </message>
    <message>
        <source>obratka, mm</source>
        <translation>diameter, mm</translation>
    </message>
    <message>
        <source>Brzina rezanja, m/min</source>
        <translation>Cutting speed, m/min</translation>
    </message>
    <message>
        <source>Korak, mm/o</source>
        <translation>Feed, mm/rev</translation>
    </message>
    <message>
        <source>Dubina otvora, mm</source>
        <translation>Hole depth, mm</translation>
    </message>
    <message>
        <source>Maksimalna</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>sila, kN</source>
        <translation>force, kN</translation>
    </message>
    <message>
        <source>Maksimalni</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>moment, Nm</source>
        <translation>torque, N·m</translation>
    </message>
    <message>
        <source>Režim rezanja</source>
        <translation>Cutting conditions</translation>
    </message>
    <message>
        <source>Aksijalni otpor, N</source>
        <translation>Axial force, N</translation>
    </message>
    <message>
        <source>Monent bušenja, Nm</source>
        <translation>Torque, N·m</translation>
    </message>
</context>
<context>
    <name>drillsim::TForm2</name>
    <message>
        <source>Instrukcije</source>
        <translation>Instructions</translation>
    </message>
</context>
</TS>
