<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr_Latn">
<context>
    <name>cutsim::desktop::PlanWindow</name>
    <message numerus="yes">
        <source>Plan: 2^%1 + %2 = %n opita. „Izvedi plan“ izvodi sve opite; „Postavi režim“ izvodi izabrani opit u glavnom prozoru.</source>
        <translation>
            <numerusform>Plan: 2^%1 + %2 = %n opit. „Izvedi plan“ izvodi sve opite; „Postavi režim“ izvodi izabrani opit u glavnom prozoru.</numerusform>
            <numerusform>Plan: 2^%1 + %2 = %n opita. „Izvedi plan“ izvodi sve opite; „Postavi režim“ izvodi izabrani opit u glavnom prozoru.</numerusform>
            <numerusform>Plan: 2^%1 + %2 = %n opita. „Izvedi plan“ izvodi sve opite; „Postavi režim“ izvodi izabrani opit u glavnom prozoru.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Izvedeno je svih %n opita.</source>
        <translation>
            <numerusform>Izveden je %n opit.</numerusform>
            <numerusform>Izvedena su sva %n opita.</numerusform>
            <numerusform>Izvedeno je svih %n opita.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Izvedeno je %n opita</source>
        <translation>
            <numerusform>Izveden je %n opit</numerusform>
            <numerusform>Izvedena su %n opita</numerusform>
            <numerusform>Izvedeno je %n opita</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n nije izmereno (razlog u napomeni) i ne ulazi u regresiju.</source>
        <translation>
            <numerusform>%n nije izmeren (razlog u napomeni) i ne ulazi u regresiju.</numerusform>
            <numerusform>%n nisu izmerena (razlozi u napomenama) i ne ulaze u regresiju.</numerusform>
            <numerusform>%n nije izmereno (razlozi u napomenama) i ne ulazi u regresiju.</numerusform>
        </translation>
    </message>
</context>
</TS>
