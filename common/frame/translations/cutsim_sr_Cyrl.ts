<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr_Cyrl_RS" sourcelanguage="sr_Latn_RS">
<context>
    <name>cutsim::Lab</name>
    <message>
        <source>%1: nivo nije među dozvoljenim vrednostima</source>
        <translation>%1: ниво није међу дозвољеним вредностима</translation>
    </message>
    <message>
        <source>%1: nivo je van opsega</source>
        <translation>%1: ниво је ван опсега</translation>
    </message>
    <message>
        <source>%1: donji nivo mora biti manji od gornjeg</source>
        <translation>%1: доњи ниво мора бити мањи од горњег</translation>
    </message>
    <message>
        <source>%1: faktor je zadat dvaput</source>
        <translation>%1: фактор је задат двапут</translation>
    </message>
    <message>
        <source>plan ima od 1 do 4 faktora</source>
        <translation>план има од 1 до 4 фактора</translation>
    </message>
    <message>
        <source>broj ponavljanja u centru je od 0 do 20</source>
        <translation>број понављања у центру је од 0 до 20</translation>
    </message>
    <message>
        <source>premalo izmerenih opita za regresiju</source>
        <translation>премало измерених опита за регресију</translation>
    </message>
    <message>
        <source>faktori se u izmerenim opitima ne menjaju nezavisno</source>
        <translation>фактори се у измереним опитима не мењају независно</translation>
    </message>
</context>
<context>
    <name>cutsim::Platform</name>
    <message>
        <source>Axis Maximum Value must be &gt;= Minimum</source>
        <translatorcomment>English text in the Latin interface; translated, not transliterated</translatorcomment>
        <translation>Максимална вредност осе мора бити &gt;= минималне</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translatorcomment>English text in the Latin interface; translated, not transliterated</translatorcomment>
        <translation>Слика није исправна</translation>
    </message>
    <message>
        <source>Bitmap image is not valid: %1</source>
        <translatorcomment>English text in the Latin interface; translated, not transliterated</translatorcomment>
        <translation>Слика није исправна: %1</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translatorcomment>English text in the Latin interface; translated, not transliterated</translatorcomment>
        <translation>Датотека %1 не може да се отвори</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translatorcomment>English text in the Latin interface; translated, not transliterated</translatorcomment>
        <translation>&apos;%1&apos; није исправан цео број</translation>
    </message>
</context>
<context>
    <name>cutsim::Units</name>
    <message>
        <source>mm/o</source>
        <translation>mm/o</translation>
    </message>
    <message>
        <source>o/min</source>
        <translation>o/min</translation>
    </message>
</context>
<context>
    <name>cutsim::desktop::FormMessages</name>
    <message>
        <source>Warning</source>
        <translatorcomment>English caption in the Latin interface; translated</translatorcomment>
        <translation>Упозорење</translation>
    </message>
    <message>
        <source>Error</source>
        <translatorcomment>English caption in the Latin interface; translated</translatorcomment>
        <translation>Грешка</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translatorcomment>English text in the Latin interface; translated</translatorcomment>
        <translation>Непозната грешка</translation>
    </message>
</context>
<context>
    <name>cutsim::desktop::HelpPageWindow</name>
    <message>
        <source>Stranica pomoći nije mogla da se sastavi: %1</source>
        <translation>Страница помоћи није могла да се састави: %1</translation>
    </message>
    <message>
        <source>Uputstvo za vežbu</source>
        <translation>Упутство за вежбу</translation>
    </message>
</context>
<context>
    <name>cutsim::desktop::MainFrame</name>
    <message>
        <source>PNG slika, veličina oscilograma (*.png)</source>
        <translatorcomment>file pattern stays Latin</translatorcomment>
        <translation>PNG слика, величина осцилограма (*.png)</translation>
    </message>
    <message>
        <source>PNG slika, 2× za štampu (*.png)</source>
        <translatorcomment>file pattern stays Latin</translatorcomment>
        <translation>PNG слика, 2× за штампу (*.png)</translation>
    </message>
    <message>
        <source>PDF dokument (*.pdf)</source>
        <translatorcomment>file pattern stays Latin</translatorcomment>
        <translation>PDF документ (*.pdf)</translation>
    </message>
    <message>
        <source>fascikla ne postoji</source>
        <translation>фасцикла не постоји</translation>
    </message>
    <message>
        <source>putanja ne vodi u fasciklu</source>
        <translation>путања не води у фасциклу</translation>
    </message>
    <message>
        <source>pod tim imenom već postoji fascikla</source>
        <translation>под тим именом већ постоји фасцикла</translation>
    </message>
    <message>
        <source>nemate dozvolu za upis na to mesto</source>
        <translation>немате дозволу за упис на то место</translation>
    </message>
    <message>
        <source>na disku nema dovoljno mesta</source>
        <translation>на диску нема довољно места</translation>
    </message>
    <message>
        <source>datoteka ne može da se otvori za upis</source>
        <translation>датотека не може да се отвори за упис</translation>
    </message>
    <message>
        <source>upis nije uspeo (disk je pun ili nedostupan)</source>
        <translation>упис није успео (диск је пун или недоступан)</translation>
    </message>
    <message>
        <source>Datoteka „%1“ nije sačuvana: %2.
Ništa nije izgubljeno; izaberite drugo mesto ili oslobodite prostor pa pokušajte ponovo.</source>
        <translation>Датотека „%1“ није сачувана: %2.
Ништа није изгубљено; изаберите друго место или ослободите простор па покушајте поново.</translation>
    </message>
    <message>
        <source>&amp;Datoteka</source>
        <translation>&amp;Датотека</translation>
    </message>
    <message>
        <source>Sačuvaj &amp;oscilogram kao sliku…</source>
        <translation>Сачувај &amp;осцилограм као слику…</translation>
    </message>
    <message>
        <source>Sačuvaj sliku &amp;procesa…</source>
        <translation>Сачувај слику &amp;процеса…</translation>
    </message>
    <message>
        <source>&amp;Izvezi tok procesa (CSV)…</source>
        <translation>&amp;Извези ток процеса (CSV)…</translation>
    </message>
    <message>
        <source>I&amp;zlaz</source>
        <translation>И&amp;злаз</translation>
    </message>
    <message>
        <source>&amp;Simulacija</source>
        <translation>&amp;Симулација</translation>
    </message>
    <message>
        <source>&amp;Proces</source>
        <translation>&amp;Процес</translation>
    </message>
    <message>
        <source>P&amp;auza</source>
        <translation>П&amp;ауза</translation>
    </message>
    <message>
        <source>Po&amp;lazno stanje</source>
        <translation>По&amp;лазно стање</translation>
    </message>
    <message>
        <source>&amp;Zadrži kao referencu</source>
        <translation>&amp;Задржи као референцу</translation>
    </message>
    <message>
        <source>&amp;Ukloni referencu</source>
        <translation>&amp;Уклони референцу</translation>
    </message>
    <message>
        <source>Plan &amp;eksperimenta…</source>
        <translation>План &amp;експеримента…</translation>
    </message>
    <message>
        <source>&amp;Jezik</source>
        <translation>&amp;Језик</translation>
    </message>
    <message>
        <source>&amp;Pomoć</source>
        <translation>&amp;Помоћ</translation>
    </message>
    <message>
        <source>&amp;Uputstvo</source>
        <translation>&amp;Упутство</translation>
    </message>
    <message>
        <source>&amp;O programu</source>
        <translation>&amp;О програму</translation>
    </message>
    <message>
        <source>Jezik „%1“ nije mogao da se učita; tekstovi ostaju na srpskom, latinicom.</source>
        <translation>Језик „%1“ није могао да се учита; текстови остају на српском, латиницом.</translation>
    </message>
    <message>
        <source>Nema toka procesa koji bi se zadržao: pokrenite proces pa ga zadržite kao referencu.</source>
        <translation>Нема тока процеса који би се задржао: покрените процес па га задржите као референцу.</translation>
    </message>
    <message>
        <source>Referenca: %1</source>
        <translation>Референца: %1</translation>
    </message>
    <message>
        <source>Sačuvaj oscilogram kao sliku</source>
        <translation>Сачувај осцилограм као слику</translation>
    </message>
    <message>
        <source>Sačuvaj sliku procesa</source>
        <translation>Сачувај слику процеса</translation>
    </message>
    <message>
        <source>PNG slika (*.png)</source>
        <translatorcomment>file pattern stays Latin</translatorcomment>
        <translation>PNG слика (*.png)</translation>
    </message>
    <message>
        <source>Izvezi tok procesa</source>
        <translation>Извези ток процеса</translation>
    </message>
    <message>
        <source>CSV tabela (*.csv)</source>
        <translatorcomment>file pattern stays Latin</translatorcomment>
        <translation>CSV табела (*.csv)</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Verzija %2&lt;/p&gt;&lt;p&gt;%3&lt;/p&gt;&lt;p&gt;Licenca: GPL-3.0-or-later&lt;/p&gt;</source>
        <translatorcomment>markup and licence name stay Latin</translatorcomment>
        <translation>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Верзија %2&lt;/p&gt;&lt;p&gt;%3&lt;/p&gt;&lt;p&gt;Лиценца: GPL-3.0-or-later&lt;/p&gt;</translation>
    </message>
    <message>
        <source>O programu</source>
        <translation>О програму</translation>
    </message>
    <message>
        <source>Datoteka „%1“ nije sačuvana: %2.
Ništa nije izgubljeno; izaberite drugo mesto pa pokušajte ponovo.</source>
        <translation>Датотека „%1“ није сачувана: %2.
Ништа није изгубљено; изаберите друго место па покушајте поново.</translation>
    </message>
    <message>
        <source>Uputstvo za &amp;vežbu</source>
        <translation>Упутство за &amp;вежбу</translation>
    </message>
</context>
<context>
    <name>cutsim::desktop::MainWindowRow</name>
    <message>
        <source>Opit %1</source>
        <translation>Опит %1</translation>
    </message>
    <message>
        <source>Opit %1 izmeren: %2</source>
        <translation>Опит %1 измерен: %2</translation>
    </message>
</context>
<context>
    <name>cutsim::desktop::PlanPlot</name>
    <message>
        <source>Gra&amp;fik:</source>
        <translation>Гра&amp;фик:</translation>
    </message>
    <message>
        <source>%1 izmereno prema regresiji</source>
        <translation>%1 измерено према регресији</translation>
    </message>
    <message>
        <source>%1 prema %2</source>
        <translation>%1 према %2</translation>
    </message>
    <message>
        <source>%1 regresija, %2</source>
        <translation>%1 регресија, %2</translation>
    </message>
    <message>
        <source>%1 izmereno, %2</source>
        <translation>%1 измерено, %2</translation>
    </message>
    <message>
        <source>regresija</source>
        <translation>регресија</translation>
    </message>
    <message>
        <source>izmereno</source>
        <translation>измерено</translation>
    </message>
    <message>
        <source>Još nema izmerenih opita</source>
        <translation>Још нема измерених опита</translation>
    </message>
    <message>
        <source>Nema regresije za ovaj prikaz</source>
        <translation>Нема регресије за овај приказ</translation>
    </message>
</context>
<context>
    <name>cutsim::desktop::PlanWindow</name>
    <message>
        <source>Plan eksperimenta — %1</source>
        <translation>План експеримента — %1</translation>
    </message>
    <message>
        <source>Polazni režim</source>
        <translation>Полазни режим</translation>
    </message>
    <message>
        <source>Preuzmi iz &amp;glavnog prozora</source>
        <translation>Преузми из &amp;главног прозора</translation>
    </message>
    <message>
        <source>Materijali, vrsta obrade i vrednosti koje se ne menjaju u planu</source>
        <translation>Материјали, врста обраде и вредности које се не мењају у плану</translation>
    </message>
    <message>
        <source>Faktori (1 do 4)</source>
        <translation>Фактори (1 до 4)</translation>
    </message>
    <message>
        <source>Faktor</source>
        <translation>Фактор</translation>
    </message>
    <message>
        <source>Donji nivo</source>
        <translation>Доњи ниво</translation>
    </message>
    <message>
        <source>Gornji nivo</source>
        <translation>Горњи ниво</translation>
    </message>
    <message>
        <source>Centar</source>
        <translation>Центар</translation>
    </message>
    <message>
        <source>Ponavljanja u &amp;centru:</source>
        <translation>Понављања у &amp;центру:</translation>
    </message>
    <message>
        <source>Rasipanje merenja</source>
        <translation>Расипање мерења</translation>
    </message>
    <message>
        <source>&amp;Simulirano rasipanje očitavanja</source>
        <translation>&amp;Симулирано расипање очитавања</translation>
    </message>
    <message>
        <source>S&amp;eme:</source>
        <translation>С&amp;еме:</translation>
    </message>
    <message>
        <source>Isto seme daje ista očitavanja na svakom računaru</source>
        <translation>Исто семе даје иста очитавања на сваком рачунару</translation>
    </message>
    <message>
        <source>&amp;Novo seme</source>
        <translation>&amp;Ново семе</translation>
    </message>
    <message>
        <source>&amp;Izvedi plan</source>
        <translation>&amp;Изведи план</translation>
    </message>
    <message>
        <source>Izvodi sve opite odjednom, bez prikaza</source>
        <translation>Изводи све опите одједном, без приказа</translation>
    </message>
    <message>
        <source>&amp;Postavi režim</source>
        <translation>&amp;Постави режим</translation>
    </message>
    <message>
        <source>Postavlja režim izabranog opita u glavni prozor; očitavanje se beleži kada opit dostigne merno mesto</source>
        <translation>Поставља режим изабраног опита у главни прозор; очитавање се бележи када опит достигне мерно место</translation>
    </message>
    <message>
        <source>Sačuvaj &amp;tabelu (CSV)…</source>
        <translation>Сачувај &amp;табелу (CSV)…</translation>
    </message>
    <message>
        <source>Sačuvaj g&amp;rafik (PNG/PDF)…</source>
        <translation>Сачувај г&amp;рафик (PNG/PDF)…</translation>
    </message>
    <message>
        <source>&amp;Zatvori</source>
        <translation>&amp;Затвори</translation>
    </message>
    <message>
        <source>Regresija</source>
        <translation>Регресија</translation>
    </message>
    <message>
        <source>&amp;Odziv:</source>
        <translation>&amp;Одзив:</translation>
    </message>
    <message>
        <source>&amp;uporedi sa modelom</source>
        <translation>&amp;упореди са моделом</translation>
    </message>
    <message>
        <source>Koeficijent</source>
        <translation>Коефицијент</translation>
    </message>
    <message>
        <source>Vrednost</source>
        <translation>Вредност</translation>
    </message>
    <message>
        <source>Std. greška</source>
        <translation>Стд. грешка</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модел</translation>
    </message>
    <message>
        <source>Std. greška konstante je greška njenog logaritma ln C; eksp. je eksponent faktora</source>
        <translatorcomment>ln C is mathematics and stays Latin</translatorcomment>
        <translation>Стд. грешка константе је грешка њеног логаритма ln C; експ. је експонент фактора</translation>
    </message>
    <message>
        <source>Izaberite opit u tabeli plana.</source>
        <translation>Изаберите опит у табели плана.</translation>
    </message>
    <message>
        <source>Režim opita %1 je postavljen u glavnom prozoru. Pokrenite „Proces“; očitavanje se beleži kada opit dostigne merno mesto.</source>
        <translation>Режим опита %1 је постављен у главном прозору. Покрените „Процес“; очитавање се бележи када опит достигне мерно место.</translation>
    </message>
    <message>
        <source>Opit %1 je izmeren.</source>
        <translation>Опит %1 је измерен.</translation>
    </message>
    <message>
        <source>Opit %1 nije izmeren: %2</source>
        <translation>Опит %1 није измерен: %2</translation>
    </message>
    <message>
        <source>Opit</source>
        <translation>Опит</translation>
    </message>
    <message>
        <source>Vrsta</source>
        <translation>Врста</translation>
    </message>
    <message>
        <source>%1 regresija, %2</source>
        <translation>%1 регресија, %2</translation>
    </message>
    <message>
        <source>ostatak ln %1</source>
        <translatorcomment>ln is mathematics and stays Latin</translatorcomment>
        <translation>остатак ln %1</translation>
    </message>
    <message>
        <source>Napomena</source>
        <translation>Напомена</translation>
    </message>
    <message>
        <source>centar</source>
        <translation>центар</translation>
    </message>
    <message>
        <source>faktorski</source>
        <translation>факторски</translation>
    </message>
    <message>
        <source>nije izmeren: %1</source>
        <translation>није измерен: %1</translation>
    </message>
    <message>
        <source>postavljen u glavnom prozoru, čeka merno mesto</source>
        <translation>постављен у главном прозору, чека мерно место</translation>
    </message>
    <message>
        <source>Plan još nije izveden.</source>
        <translation>План још није изведен.</translation>
    </message>
    <message>
        <source>Relativna std. greška konstante (std. greška ln C)</source>
        <translatorcomment>ln C is mathematics and stays Latin</translatorcomment>
        <translation>Релативна стд. грешка константе (стд. грешка ln C)</translation>
    </message>
    <message>
        <source>eksp. %1</source>
        <translation>експ. %1</translation>
    </message>
    <message>
        <source>nije član zakona</source>
        <translation>није члан закона</translation>
    </message>
    <message>
        <source>R² nije određen (sva očitavanja jednaka)</source>
        <translation>R² није одређен (сва очитавања једнака)</translation>
    </message>
    <message>
        <source> · opita u regresiji: %1 · stepeni slobode: %2</source>
        <translation> · опита у регресији: %1 · степени слободе: %2</translation>
    </message>
    <message>
        <source> · bez std. grešaka (nema više opita nego koeficijenata)</source>
        <translation> · без стд. грешака (нема више опита него коефицијената)</translation>
    </message>
    <message>
        <source>Sačuvaj tabelu plana</source>
        <translation>Сачувај табелу плана</translation>
    </message>
    <message>
        <source>CSV tabela (*.csv);;Sve datoteke (*)</source>
        <translatorcomment>file pattern stays Latin</translatorcomment>
        <translation>CSV табела (*.csv);;Све датотеке (*)</translation>
    </message>
    <message>
        <source>Sačuvaj grafik</source>
        <translation>Сачувај график</translation>
    </message>
    <message>
        <source>Slika PNG (*.png);;Dokument PDF (*.pdf)</source>
        <translatorcomment>file pattern stays Latin</translatorcomment>
        <translation>Слика PNG (*.png);;Документ PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Tabela je sačuvana u „%1“.</source>
        <translation>Табела је сачувана у „%1“.</translation>
    </message>
    <message>
        <source>Grafik nije sačuvan: slika grafika nije mogla da se napravi.</source>
        <translation>График није сачуван: слика графика није могла да се направи.</translation>
    </message>
    <message>
        <source>Grafik je sačuvan u „%1“.</source>
        <translation>График је сачуван у „%1“.</translation>
    </message>
    <message>
        <source>Čuvanje nije uspelo</source>
        <translation>Чување није успело</translation>
    </message>
    <message>
        <source>Režim u glavnom prozoru se razlikuje od polaznog režima plana. Preuzimanje odbacuje očitavanja.</source>
        <translation>Режим у главном прозору се разликује од полазног режима плана. Преузимање одбацује очитавања.</translation>
    </message>
    <message>
        <source>Preuzeti režim glavnog prozora kao polazni režim plana?</source>
        <translation>Преузети режим главног прозора као полазни режим плана?</translation>
    </message>
    <message>
        <source>Plan se pravi iznova, a njegova očitavanja se odbacuju.</source>
        <translation>План се прави изнова, а његова очитавања се одбацују.</translation>
    </message>
    <message>
        <source>Očitavanja nisu sačuvana.</source>
        <translation>Очитавања нису сачувана.</translation>
    </message>
    <message>
        <source>&amp;Preuzmi</source>
        <translation>&amp;Преузми</translation>
    </message>
    <message>
        <source>&amp;Otkaži</source>
        <translation>&amp;Откажи</translation>
    </message>
    <message>
        <source>Očitavanja plana eksperimenta nisu sačuvana.</source>
        <translation>Очитавања плана експеримента нису сачувана.</translation>
    </message>
    <message>
        <source>Sačuvati tabelu plana pre izlaska?</source>
        <translation>Сачувати табелу плана пре изласка?</translation>
    </message>
    <message>
        <source>&amp;Sačuvaj tabelu…</source>
        <translation>&amp;Сачувај табелу…</translation>
    </message>
    <message>
        <source>&amp;Odbaci</source>
        <translation>&amp;Одбаци</translation>
    </message>
    <message>
        <source>Ot&amp;kaži</source>
        <translation>От&amp;кажи</translation>
    </message>
    <message>
        <source>Opit %1: %2</source>
        <translation>Опит %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>Plan: 2^%1 + %2 = %n opita. „Izvedi plan“ izvodi sve opite; „Postavi režim“ izvodi izabrani opit u glavnom prozoru.</source>
        <translatorcomment>Plural forms: one, few, many.</translatorcomment>
        <translation>
            <numerusform>План: 2^%1 + %2 = %n опит. „Изведи план“ изводи све опите; „Постави режим“ изводи изабрани опит у главном прозору.</numerusform>
            <numerusform>План: 2^%1 + %2 = %n опита. „Изведи план“ изводи све опите; „Постави режим“ изводи изабрани опит у главном прозору.</numerusform>
            <numerusform>План: 2^%1 + %2 = %n опита. „Изведи план“ изводи све опите; „Постави режим“ изводи изабрани опит у главном прозору.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Izvedeno je svih %n opita.</source>
        <translatorcomment>Plural forms: one, few, many.</translatorcomment>
        <translation>
            <numerusform>Изведен је %n опит.</numerusform>
            <numerusform>Изведена су сва %n опита.</numerusform>
            <numerusform>Изведено је свих %n опита.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message numerus="yes">
        <source>Izvedeno je %n opita</source>
        <translatorcomment>Plural forms: one, few, many.</translatorcomment>
        <translation>
            <numerusform>Изведен је %n опит</numerusform>
            <numerusform>Изведена су %n опита</numerusform>
            <numerusform>Изведено је %n опита</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n nije izmereno (razlog u napomeni) i ne ulazi u regresiju.</source>
        <translatorcomment>Plural forms: one, few, many.</translatorcomment>
        <translation>
            <numerusform>%n није измерен (разлог у напомени) и не улази у регресију.</numerusform>
            <numerusform>%n нису измерена (разлози у напоменама) и не улазе у регресију.</numerusform>
            <numerusform>%n није измерено (разлози у напоменама) и не улази у регресију.</numerusform>
        </translation>
    </message>
    <message>
        <source>Otvori plan…</source>
        <translation>Отвори план…</translation>
    </message>
    <message>
        <source>Sačuvaj plan…</source>
        <translation>Сачувај план…</translation>
    </message>
    <message>
        <source>Sačuvaj plan</source>
        <translation>Сачувај план</translation>
    </message>
    <message>
        <source>Datoteka plana (*.txt);;Sve datoteke (*)</source>
        <translation>Датотека плана (*.txt);;Све датотеке (*)</translation>
    </message>
    <message>
        <source>Plan je sačuvan u „%1“.</source>
        <translation>План је сачуван у „%1“.</translation>
    </message>
    <message>
        <source>Sačuvati tabelu plana pre otvaranja drugog plana?</source>
        <translation>Сачувати табелу плана пре отварања другог плана?</translation>
    </message>
    <message>
        <source>Otvori plan</source>
        <translation>Отвори план</translation>
    </message>
    <message>
        <source>Plan iz „%1“ nije otvoren: %2</source>
        <translation>План из „%1“ није отворен: %2</translation>
    </message>
    <message>
        <source>Otvaranje nije uspelo</source>
        <translation>Отварање није успело</translation>
    </message>
    <message>
        <source>datoteka ne može da se pročita.</source>
        <translation>датотека не може да се прочита.</translation>
    </message>
    <message>
        <source>Plan je otvoren iz „%1“.</source>
        <translation>План је отворен из „%1“.</translation>
    </message>
    <message>
        <source>Učitava materijale, režim, faktore, nivoe, ponavljanja i rasipanje iz datoteke plana (%1)</source>
        <translation>Учитава материјале, режим, факторе, нивое, понављања и расипање из датотеке плана (%1)</translation>
    </message>
    <message>
        <source>Čuva plan kao datoteku plana, koju čita i program za izvođenje bez prozora (%1)</source>
        <translation>Чува план као датотеку плана, коју чита и програм за извођење без прозора (%1)</translation>
    </message>
    <message>
        <source>datoteka je prevelika za plan.</source>
        <translation>датотека је превелика за план.</translation>
    </message>
    <message>
        <source>Izveštaj o vežbi…</source>
        <translation>Извештај о вежби…</translation>
    </message>
    <message>
        <source>Čuva izveštaj o vežbi kao dokument PDF: zaglavlje, režim, plan, očitavanja, regresiju i grafike (%1)</source>
        <translation>Чува извештај о вежби као документ PDF: заглавље, режим, план, очитавања, регресију и графике (%1)</translation>
    </message>
    <message>
        <source>Izveštaj o laboratorijskoj vežbi</source>
        <translation>Извештај о лабораторијској вежби</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Студент</translation>
    </message>
    <message>
        <source>Ime i prezime</source>
        <translation>Име и презиме</translation>
    </message>
    <message>
        <source>Broj indeksa</source>
        <translation>Број индекса</translation>
    </message>
    <message>
        <source>Grupa</source>
        <translation>Група</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Датум</translation>
    </message>
    <message>
        <source>Program, materijali i polazni režim</source>
        <translation>Програм, материјали и полазни режим</translation>
    </message>
    <message>
        <source>Plan eksperimenta i očitavanja</source>
        <translation>План експеримента и очитавања</translation>
    </message>
    <message>
        <source>%1: donji nivo %2, gornji nivo %3</source>
        <translation>%1: доњи ниво %2, горњи ниво %3</translation>
    </message>
    <message>
        <source>Ponavljanja u centru: %1</source>
        <translation>Понављања у центру: %1</translation>
    </message>
    <message>
        <source>Simulirano rasipanje očitavanja: σ = %1 %, seme %2</source>
        <translation>Симулирано расипање очитавања: σ = %1 %, семе %2</translation>
    </message>
    <message>
        <source>Bez simuliranog rasipanja očitavanja</source>
        <translation>Без симулираног расипања очитавања</translation>
    </message>
    <message>
        <source>nije izveden</source>
        <translation>није изведен</translation>
    </message>
    <message>
        <source>Opit %1 nije u regresiji: %2</source>
        <translation>Опит %1 није у регресији: %2</translation>
    </message>
    <message>
        <source>Nijedan opit nije izostavljen iz regresije.</source>
        <translation>Ниједан опит није изостављен из регресије.</translation>
    </message>
    <message>
        <source>Grafik plana</source>
        <translation>График плана</translation>
    </message>
    <message>
        <source>Oscilogram opita</source>
        <translation>Осцилограм опита</translation>
    </message>
    <message>
        <source>Sačuvaj izveštaj o vežbi</source>
        <translation>Сачувај извештај о вежби</translation>
    </message>
    <message>
        <source>Dokument PDF (*.pdf);;Sve datoteke (*)</source>
        <translatorcomment>file pattern stays Latin</translatorcomment>
        <translation>Документ PDF (*.pdf);;Све датотеке (*)</translation>
    </message>
    <message>
        <source>Izveštaj nije sačuvan: stranice izveštaja nisu mogle da se naprave.</source>
        <translation>Извештај није сачуван: странице извештаја нису могле да се направе.</translation>
    </message>
    <message>
        <source>Izveštaj je sačuvan u „%1“.</source>
        <translation>Извештај је сачуван у „%1“.</translation>
    </message>
</context>
<context>
    <name>cutsim::desktop::ReportDialog</name>
    <message>
        <source>Izveštaj o vežbi</source>
        <translation>Извештај о вежби</translation>
    </message>
    <message>
        <source>oba opita, kao na grafiku</source>
        <translation>оба опита, као на графику</translation>
    </message>
    <message>
        <source>trenutni opit</source>
        <translation>тренутни опит</translation>
    </message>
    <message>
        <source>referentni opit</source>
        <translation>референтни опит</translation>
    </message>
    <message>
        <source>bez oscilograma</source>
        <translation>без осцилограма</translation>
    </message>
    <message>
        <source>&amp;Ime i prezime:</source>
        <translation>&amp;Име и презиме:</translation>
    </message>
    <message>
        <source>Broj &amp;indeksa:</source>
        <translation>Број &amp;индекса:</translation>
    </message>
    <message>
        <source>&amp;Grupa:</source>
        <translation>&amp;Група:</translation>
    </message>
    <message>
        <source>&amp;Datum:</source>
        <translation>&amp;Датум:</translation>
    </message>
    <message>
        <source>Osci&amp;logram:</source>
        <translation>Осци&amp;лограм:</translation>
    </message>
    <message>
        <source>&amp;U redu</source>
        <translation>&amp;У реду</translation>
    </message>
    <message>
        <source>&amp;Otkaži</source>
        <translation>&amp;Откажи</translation>
    </message>
</context>
<context>
    <name>cutsim::desktop::SimulatorForm</name>
    <message>
        <source>Proces</source>
        <translation>Процес</translation>
    </message>
    <message>
        <source>Pauza</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Polazno stanje</source>
        <translation>Полазно стање</translation>
    </message>
    <message>
        <source>Exit</source>
        <translatorcomment>The button is written in English in the Latin texts; in Cyrillic it gets its Serbian word.</translatorcomment>
        <translation>Излаз</translation>
    </message>
    <message>
        <source>Help</source>
        <translatorcomment>The button is written in English in the Latin texts; in Cyrillic it gets its Serbian word.</translatorcomment>
        <translation>Помоћ</translation>
    </message>
    <message>
        <source>Oscilograf</source>
        <translation>Осцилограф</translation>
    </message>
    <message>
        <source>Vreme, s</source>
        <translation>Време, s</translation>
    </message>
    <message>
        <source>Materijal alata</source>
        <translation>Материјал алата</translation>
    </message>
    <message>
        <source>Materijal obratka</source>
        <translation>Материјал обратка</translation>
    </message>
</context>
</TS>
