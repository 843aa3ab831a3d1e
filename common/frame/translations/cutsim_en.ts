<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="sr_Latn_RS">
<context>
    <name>cutsim::Lab</name>
    <message>
        <source>%1: nivo nije među dozvoljenim vrednostima</source>
        <translation>%1: level is not among the allowed values</translation>
    </message>
    <message>
        <source>%1: nivo je van opsega</source>
        <translation>%1: level is out of range</translation>
    </message>
    <message>
        <source>%1: donji nivo mora biti manji od gornjeg</source>
        <translation>%1: the low level must be below the high level</translation>
    </message>
    <message>
        <source>%1: faktor je zadat dvaput</source>
        <translation>%1: factor is given twice</translation>
    </message>
    <message>
        <source>plan ima od 1 do 4 faktora</source>
        <translation>a plan has 1 to 4 factors</translation>
    </message>
    <message>
        <source>broj ponavljanja u centru je od 0 do 20</source>
        <translation>the number of centre runs is 0 to 20</translation>
    </message>
    <message>
        <source>premalo izmerenih opita za regresiju</source>
        <translation>too few measured runs for the regression</translation>
    </message>
    <message>
        <source>faktori se u izmerenim opitima ne menjaju nezavisno</source>
        <translation>the factors do not vary independently in the measured runs</translation>
    </message>
</context>
<context>
    <name>cutsim::Platform</name>
    <message>
        <source>Axis Maximum Value must be &gt;= Minimum</source>
        <translation>Axis Maximum Value must be &gt;= Minimum</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Bitmap image is not valid</translation>
    </message>
    <message>
        <source>Bitmap image is not valid: %1</source>
        <translation>Bitmap image is not valid: %1</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Cannot open file %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
</context>
<context>
    <name>cutsim::Units</name>
    <message>
        <source>mm/o</source>
        <translation>mm/rev</translation>
    </message>
    <message>
        <source>o/min</source>
        <translation>rpm</translation>
    </message>
</context>
<context>
    <name>cutsim::desktop::FormMessages</name>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>cutsim::desktop::HelpPageWindow</name>
    <message>
        <source>Stranica pomoći nije mogla da se sastavi: %1</source>
        <translation>The help page could not be put together: %1</translation>
    </message>
    <message>
        <source>Uputstvo za vežbu</source>
        <translation>Exercise guide</translation>
    </message>
</context>
<context>
    <name>cutsim::desktop::MainFrame</name>
    <message>
        <source>PNG slika, veličina oscilograma (*.png)</source>
        <translation>PNG image, oscillogram size (*.png)</translation>
    </message>
    <message>
        <source>PNG slika, 2× za štampu (*.png)</source>
        <translation>PNG image, 2× for print (*.png)</translation>
    </message>
    <message>
        <source>PDF dokument (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>fascikla ne postoji</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>putanja ne vodi u fasciklu</source>
        <translation>the path does not lead to a folder</translation>
    </message>
    <message>
        <source>pod tim imenom već postoji fascikla</source>
        <translation>a folder of that name exists already</translation>
    </message>
    <message>
        <source>nemate dozvolu za upis na to mesto</source>
        <translation>you may not write to that place</translation>
    </message>
    <message>
        <source>na disku nema dovoljno mesta</source>
        <translation>there is not enough space on the disk</translation>
    </message>
    <message>
        <source>datoteka ne može da se otvori za upis</source>
        <translation>the file cannot be opened for writing</translation>
    </message>
    <message>
        <source>upis nije uspeo (disk je pun ili nedostupan)</source>
        <translation>writing failed (the disk is full or not available)</translation>
    </message>
    <message>
        <source>Datoteka „%1“ nije sačuvana: %2.
Ništa nije izgubljeno; izaberite drugo mesto ili oslobodite prostor pa pokušajte ponovo.</source>
        <translation>The file “%1” was not saved: %2.
Nothing is lost; choose another place or free some space and try again.</translation>
    </message>
    <message>
        <source>&amp;Datoteka</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Sačuvaj &amp;oscilogram kao sliku…</source>
        <translation>Save &amp;oscillogram as picture…</translation>
    </message>
    <message>
        <source>Sačuvaj sliku &amp;procesa…</source>
        <translation>Save &amp;process picture…</translation>
    </message>
    <message>
        <source>&amp;Izvezi tok procesa (CSV)…</source>
        <translation>&amp;Export run (CSV)…</translation>
    </message>
    <message>
        <source>I&amp;zlaz</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Simulacija</source>
        <translation>&amp;Simulation</translation>
    </message>
    <message>
        <source>&amp;Proces</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>P&amp;auza</source>
        <translation>P&amp;ause</translation>
    </message>
    <message>
        <source>Po&amp;lazno stanje</source>
        <translation>Rese&amp;t</translation>
    </message>
    <message>
        <source>&amp;Zadrži kao referencu</source>
        <translation>&amp;Keep as reference</translation>
    </message>
    <message>
        <source>&amp;Ukloni referencu</source>
        <translation>Re&amp;move reference</translation>
    </message>
    <message>
        <source>Plan &amp;eksperimenta…</source>
        <translation>&amp;Experiment plan…</translation>
    </message>
    <message>
        <source>&amp;Jezik</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>&amp;Pomoć</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Uputstvo</source>
        <translation>&amp;Instructions</translation>
    </message>
    <message>
        <source>&amp;O programu</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>Jezik „%1“ nije mogao da se učita; tekstovi ostaju na srpskom, latinicom.</source>
        <translation>The language “%1” could not be loaded; the texts stay in Serbian, Latin script.</translation>
    </message>
    <message>
        <source>Nema toka procesa koji bi se zadržao: pokrenite proces pa ga zadržite kao referencu.</source>
        <translation>There is no run to keep: start the process, then keep it as the reference.</translation>
    </message>
    <message>
        <source>Referenca: %1</source>
        <translation>Reference: %1</translation>
    </message>
    <message>
        <source>Sačuvaj oscilogram kao sliku</source>
        <translation>Save oscillogram as picture</translation>
    </message>
    <message>
        <source>Sačuvaj sliku procesa</source>
        <translation>Save process picture</translation>
    </message>
    <message>
        <source>PNG slika (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Izvezi tok procesa</source>
        <translation>Export run</translation>
    </message>
    <message>
        <source>CSV tabela (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Verzija %2&lt;/p&gt;&lt;p&gt;%3&lt;/p&gt;&lt;p&gt;Licenca: GPL-3.0-or-later&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Version %2&lt;/p&gt;&lt;p&gt;%3&lt;/p&gt;&lt;p&gt;Licence: GPL-3.0-or-later&lt;/p&gt;</translation>
    </message>
    <message>
        <source>O programu</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Datoteka „%1“ nije sačuvana: %2.
Ništa nije izgubljeno; izaberite drugo mesto pa pokušajte ponovo.</source>
        <translation>The file “%1” was not saved: %2.
Nothing is lost; choose another place and try again.</translation>
    </message>
    <message>
        <source>Uputstvo za &amp;vežbu</source>
        <translation>&amp;Exercise guide</translation>
    </message>
</context>
<context>
    <name>cutsim::desktop::MainWindowRow</name>
    <message>
        <source>Opit %1</source>
        <translation>Run %1</translation>
    </message>
    <message>
        <source>Opit %1 izmeren: %2</source>
        <translation>Run %1 measured: %2</translation>
    </message>
</context>
<context>
    <name>cutsim::desktop::PlanPlot</name>
    <message>
        <source>Gra&amp;fik:</source>
        <translation>P&amp;lot:</translation>
    </message>
    <message>
        <source>%1 izmereno prema regresiji</source>
        <translation>%1 measured against fitted</translation>
    </message>
    <message>
        <source>%1 prema %2</source>
        <translation>%1 against %2</translation>
    </message>
    <message>
        <source>%1 regresija, %2</source>
        <translation>%1 fitted, %2</translation>
    </message>
    <message>
        <source>%1 izmereno, %2</source>
        <translation>%1 measured, %2</translation>
    </message>
    <message>
        <source>regresija</source>
        <translation>fitted</translation>
    </message>
    <message>
        <source>izmereno</source>
        <translation>measured</translation>
    </message>
    <message>
        <source>Još nema izmerenih opita</source>
        <translation>No runs measured yet</translation>
    </message>
    <message>
        <source>Nema regresije za ovaj prikaz</source>
        <translation>No regression to show here</translation>
    </message>
</context>
<context>
    <name>cutsim::desktop::PlanWindow</name>
    <message>
        <source>Plan eksperimenta — %1</source>
        <translation>Experiment plan — %1</translation>
    </message>
    <message>
        <source>Polazni režim</source>
        <translation>Base conditions</translation>
    </message>
    <message>
        <source>Preuzmi iz &amp;glavnog prozora</source>
        <translation>Take from the &amp;main window</translation>
    </message>
    <message>
        <source>Materijali, vrsta obrade i vrednosti koje se ne menjaju u planu</source>
        <translation>Materials, kind of machining and the values the plan does not vary</translation>
    </message>
    <message>
        <source>Faktori (1 do 4)</source>
        <translation>Factors (1 to 4)</translation>
    </message>
    <message>
        <source>Faktor</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>Donji nivo</source>
        <translation>Low level</translation>
    </message>
    <message>
        <source>Gornji nivo</source>
        <translation>High level</translation>
    </message>
    <message>
        <source>Centar</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Ponavljanja u &amp;centru:</source>
        <translation>&amp;Centre runs:</translation>
    </message>
    <message>
        <source>Rasipanje merenja</source>
        <translation>Measurement scatter</translation>
    </message>
    <message>
        <source>&amp;Simulirano rasipanje očitavanja</source>
        <translation>&amp;Simulated scatter of the readings</translation>
    </message>
    <message>
        <source>S&amp;eme:</source>
        <translation>S&amp;eed:</translation>
    </message>
    <message>
        <source>Isto seme daje ista očitavanja na svakom računaru</source>
        <translation>The same seed gives the same readings on every computer</translation>
    </message>
    <message>
        <source>&amp;Novo seme</source>
        <translation>&amp;New seed</translation>
    </message>
    <message>
        <source>&amp;Izvedi plan</source>
        <translation>&amp;Run plan</translation>
    </message>
    <message>
        <source>Izvodi sve opite odjednom, bez prikaza</source>
        <translation>Carries out all runs at once, without showing them</translation>
    </message>
    <message>
        <source>&amp;Postavi režim</source>
        <translation>Set con&amp;ditions</translation>
    </message>
    <message>
        <source>Postavlja režim izabranog opita u glavni prozor; očitavanje se beleži kada opit dostigne merno mesto</source>
        <translation>Puts the conditions of the chosen run into the main window; the reading is recorded when the run reaches the measuring point</translation>
    </message>
    <message>
        <source>Sačuvaj &amp;tabelu (CSV)…</source>
        <translation>Save &amp;table (CSV)…</translation>
    </message>
    <message>
        <source>Sačuvaj g&amp;rafik (PNG/PDF)…</source>
        <translation>Save plot (PN&amp;G/PDF)…</translation>
    </message>
    <message>
        <source>&amp;Zatvori</source>
        <translation>Cl&amp;ose</translation>
    </message>
    <message>
        <source>Regresija</source>
        <translation>Regression</translation>
    </message>
    <message>
        <source>&amp;Odziv:</source>
        <translation>Res&amp;ponse:</translation>
    </message>
    <message>
        <source>&amp;uporedi sa modelom</source>
        <translation>comp&amp;are with the model</translation>
    </message>
    <message>
        <source>Koeficijent</source>
        <translation>Coefficient</translation>
    </message>
    <message>
        <source>Vrednost</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Std. greška</source>
        <translation>Std. error</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Std. greška konstante je greška njenog logaritma ln C; eksp. je eksponent faktora</source>
        <translation>The constant&apos;s std. error is that of its logarithm ln C; exp. is the factor&apos;s exponent</translation>
    </message>
    <message>
        <source>Izaberite opit u tabeli plana.</source>
        <translation>Choose a run in the plan table.</translation>
    </message>
    <message>
        <source>Režim opita %1 je postavljen u glavnom prozoru. Pokrenite „Proces“; očitavanje se beleži kada opit dostigne merno mesto.</source>
        <translation>The conditions of run %1 are set in the main window. Press “Start”; the reading is recorded when the run reaches the measuring point.</translation>
    </message>
    <message>
        <source>Opit %1 je izmeren.</source>
        <translation>Run %1 measured.</translation>
    </message>
    <message>
        <source>Opit %1 nije izmeren: %2</source>
        <translation>Run %1 not measured: %2</translation>
    </message>
    <message>
        <source>Opit</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Vrsta</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>%1 regresija, %2</source>
        <translation>%1 fitted, %2</translation>
    </message>
    <message>
        <source>ostatak ln %1</source>
        <translation>residual ln %1</translation>
    </message>
    <message>
        <source>Napomena</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>centar</source>
        <translation>centre</translation>
    </message>
    <message>
        <source>faktorski</source>
        <translation>factorial</translation>
    </message>
    <message>
        <source>nije izmeren: %1</source>
        <translation>not measured: %1</translation>
    </message>
    <message>
        <source>postavljen u glavnom prozoru, čeka merno mesto</source>
        <translation>set in the main window, waiting for the measuring point</translation>
    </message>
    <message>
        <source>Plan još nije izveden.</source>
        <translation>The plan has not run yet.</translation>
    </message>
    <message>
        <source>Relativna std. greška konstante (std. greška ln C)</source>
        <translation>Relative std. error of the constant (std. error of ln C)</translation>
    </message>
    <message>
        <source>eksp. %1</source>
        <translation>exp. %1</translation>
    </message>
    <message>
        <source>nije član zakona</source>
        <translation>not in the law</translation>
    </message>
    <message>
        <source>R² nije određen (sva očitavanja jednaka)</source>
        <translation>R² undefined (all readings equal)</translation>
    </message>
    <message>
        <source> · opita u regresiji: %1 · stepeni slobode: %2</source>
        <translation> · runs in the regression: %1 · degrees of freedom: %2</translation>
    </message>
    <message>
        <source> · bez std. grešaka (nema više opita nego koeficijenata)</source>
        <translation> · no std. errors (no more runs than coefficients)</translation>
    </message>
    <message>
        <source>Sačuvaj tabelu plana</source>
        <translation>Save plan table</translation>
    </message>
    <message>
        <source>CSV tabela (*.csv);;Sve datoteke (*)</source>
        <translation>CSV table (*.csv);;All files (*)</translation>
    </message>
    <message>
        <source>Sačuvaj grafik</source>
        <translation>Save plot</translation>
    </message>
    <message>
        <source>Slika PNG (*.png);;Dokument PDF (*.pdf)</source>
        <translation>PNG image (*.png);;PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Tabela je sačuvana u „%1“.</source>
        <translation>The table is saved in “%1”.</translation>
    </message>
    <message>
        <source>Grafik nije sačuvan: slika grafika nije mogla da se napravi.</source>
        <translation>The plot was not saved: its picture could not be made.</translation>
    </message>
    <message>
        <source>Grafik je sačuvan u „%1“.</source>
        <translation>The plot is saved in “%1”.</translation>
    </message>
    <message>
        <source>Čuvanje nije uspelo</source>
        <translation>Saving failed</translation>
    </message>
    <message>
        <source>Režim u glavnom prozoru se razlikuje od polaznog režima plana. Preuzimanje odbacuje očitavanja.</source>
        <translation>The main window&apos;s regime differs from the plan&apos;s base regime. Taking it over discards the readings.</translation>
    </message>
    <message>
        <source>Preuzeti režim glavnog prozora kao polazni režim plana?</source>
        <translation>Take the main window&apos;s regime as the plan&apos;s base regime?</translation>
    </message>
    <message>
        <source>Plan se pravi iznova, a njegova očitavanja se odbacuju.</source>
        <translation>The plan is made anew, and its readings are discarded.</translation>
    </message>
    <message>
        <source>Očitavanja nisu sačuvana.</source>
        <translation>The readings have not been saved.</translation>
    </message>
    <message>
        <source>&amp;Preuzmi</source>
        <translation>&amp;Take over</translation>
    </message>
    <message>
        <source>&amp;Otkaži</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Očitavanja plana eksperimenta nisu sačuvana.</source>
        <translation>The readings of the experiment plan have not been saved.</translation>
    </message>
    <message>
        <source>Sačuvati tabelu plana pre izlaska?</source>
        <translation>Save the plan table before quitting?</translation>
    </message>
    <message>
        <source>&amp;Sačuvaj tabelu…</source>
        <translation>&amp;Save table…</translation>
    </message>
    <message>
        <source>&amp;Odbaci</source>
        <translation>&amp;Discard</translation>
    </message>
    <message>
        <source>Ot&amp;kaži</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Opit %1: %2</source>
        <translation>Run %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>Plan: 2^%1 + %2 = %n opita. „Izvedi plan“ izvodi sve opite; „Postavi režim“ izvodi izabrani opit u glavnom prozoru.</source>
        <translation>
            <numerusform>Plan: 2^%1 + %2 = %n run. “Run plan” carries out all runs; “Set conditions” carries out the chosen run in the main window.</numerusform>
            <numerusform>Plan: 2^%1 + %2 = %n runs. “Run plan” carries out all runs; “Set conditions” carries out the chosen run in the main window.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Izvedeno je svih %n opita.</source>
        <translation>
            <numerusform>The run is done.</numerusform>
            <numerusform>All %n runs done.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message numerus="yes">
        <source>Izvedeno je %n opita</source>
        <translation>
            <numerusform>%n run done</numerusform>
            <numerusform>%n runs done</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n nije izmereno (razlog u napomeni) i ne ulazi u regresiju.</source>
        <translation>
            <numerusform>%n not measured (the reason is in the note) and left out of the regression.</numerusform>
            <numerusform>%n not measured (the reasons are in the notes) and left out of the regression.</numerusform>
        </translation>
    </message>
    <message>
        <source>Otvori plan…</source>
        <translation>Open plan…</translation>
    </message>
    <message>
        <source>Sačuvaj plan…</source>
        <translation>Save plan…</translation>
    </message>
    <message>
        <source>Sačuvaj plan</source>
        <translation>Save plan</translation>
    </message>
    <message>
        <source>Datoteka plana (*.txt);;Sve datoteke (*)</source>
        <translation>Plan file (*.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Plan je sačuvan u „%1“.</source>
        <translation>The plan is saved in “%1”.</translation>
    </message>
    <message>
        <source>Sačuvati tabelu plana pre otvaranja drugog plana?</source>
        <translation>Save the plan table before opening another plan?</translation>
    </message>
    <message>
        <source>Otvori plan</source>
        <translation>Open plan</translation>
    </message>
    <message>
        <source>Plan iz „%1“ nije otvoren: %2</source>
        <translation>The plan in “%1” was not opened: %2</translation>
    </message>
    <message>
        <source>Otvaranje nije uspelo</source>
        <translation>Opening failed</translation>
    </message>
    <message>
        <source>datoteka ne može da se pročita.</source>
        <translation>the file cannot be read.</translation>
    </message>
    <message>
        <source>Plan je otvoren iz „%1“.</source>
        <translation>The plan was opened from “%1”.</translation>
    </message>
    <message>
        <source>Učitava materijale, režim, faktore, nivoe, ponavljanja i rasipanje iz datoteke plana (%1)</source>
        <translation>Loads the materials, regime, factors, levels, centre runs and scatter from a plan file (%1)</translation>
    </message>
    <message>
        <source>Čuva plan kao datoteku plana, koju čita i program za izvođenje bez prozora (%1)</source>
        <translation>Saves the plan as a plan file, which the batch runner also reads (%1)</translation>
    </message>
    <message>
        <source>datoteka je prevelika za plan.</source>
        <translation>the file is too large for a plan.</translation>
    </message>
    <message>
        <source>Izveštaj o vežbi…</source>
        <translation>Lab report…</translation>
    </message>
    <message>
        <source>Čuva izveštaj o vežbi kao dokument PDF: zaglavlje, režim, plan, očitavanja, regresiju i grafike (%1)</source>
        <translation>Saves the lab report as a PDF document: header, regime, plan, readings, regression and plots (%1)</translation>
    </message>
    <message>
        <source>Izveštaj o laboratorijskoj vežbi</source>
        <translation>Laboratory exercise report</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Student</translation>
    </message>
    <message>
        <source>Ime i prezime</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Broj indeksa</source>
        <translation>Index number</translation>
    </message>
    <message>
        <source>Grupa</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Program, materijali i polazni režim</source>
        <translation>Program, materials and base regime</translation>
    </message>
    <message>
        <source>Plan eksperimenta i očitavanja</source>
        <translation>Experiment plan and readings</translation>
    </message>
    <message>
        <source>%1: donji nivo %2, gornji nivo %3</source>
        <translation>%1: low level %2, high level %3</translation>
    </message>
    <message>
        <source>Ponavljanja u centru: %1</source>
        <translation>Centre runs: %1</translation>
    </message>
    <message>
        <source>Simulirano rasipanje očitavanja: σ = %1 %, seme %2</source>
        <translation>Simulated scatter of the readings: σ = %1 %, seed %2</translation>
    </message>
    <message>
        <source>Bez simuliranog rasipanja očitavanja</source>
        <translation>No simulated scatter of the readings</translation>
    </message>
    <message>
        <source>nije izveden</source>
        <translation>not run</translation>
    </message>
    <message>
        <source>Opit %1 nije u regresiji: %2</source>
        <translation>Run %1 is not in the regression: %2</translation>
    </message>
    <message>
        <source>Nijedan opit nije izostavljen iz regresije.</source>
        <translation>No run was left out of the regression.</translation>
    </message>
    <message>
        <source>Grafik plana</source>
        <translation>Plan plot</translation>
    </message>
    <message>
        <source>Oscilogram opita</source>
        <translation>Oscillogram of the run</translation>
    </message>
    <message>
        <source>Sačuvaj izveštaj o vežbi</source>
        <translation>Save lab report</translation>
    </message>
    <message>
        <source>Dokument PDF (*.pdf);;Sve datoteke (*)</source>
        <translation>PDF document (*.pdf);;All files (*)</translation>
    </message>
    <message>
        <source>Izveštaj nije sačuvan: stranice izveštaja nisu mogle da se naprave.</source>
        <translation>The report was not saved: its pages could not be made.</translation>
    </message>
    <message>
        <source>Izveštaj je sačuvan u „%1“.</source>
        <translation>The report was saved to “%1”.</translation>
    </message>
</context>
<context>
    <name>cutsim::desktop::ReportDialog</name>
    <message>
        <source>Izveštaj o vežbi</source>
        <translation>Lab report</translation>
    </message>
    <message>
        <source>oba opita, kao na grafiku</source>
        <translation>both runs, as on the chart</translation>
    </message>
    <message>
        <source>trenutni opit</source>
        <translation>the current run</translation>
    </message>
    <message>
        <source>referentni opit</source>
        <translation>the reference run</translation>
    </message>
    <message>
        <source>bez oscilograma</source>
        <translation>no oscillogram</translation>
    </message>
    <message>
        <source>&amp;Ime i prezime:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>Broj &amp;indeksa:</source>
        <translation>&amp;Index number:</translation>
    </message>
    <message>
        <source>&amp;Grupa:</source>
        <translation>&amp;Group:</translation>
    </message>
    <message>
        <source>&amp;Datum:</source>
        <translation>&amp;Date:</translation>
    </message>
    <message>
        <source>Osci&amp;logram:</source>
        <translation>Osci&amp;llogram:</translation>
    </message>
    <message>
        <source>&amp;U redu</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Otkaži</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>cutsim::desktop::SimulatorForm</name>
    <message>
        <source>Proces</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Pauza</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Polazno stanje</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Oscilograf</source>
        <translation>Oscilloscope</translation>
    </message>
    <message>
        <source>Vreme, s</source>
        <translation>Time, s</translation>
    </message>
    <message>
        <source>Materijal alata</source>
        <translation>Tool material</translation>
    </message>
    <message>
        <source>Materijal obratka</source>
        <translation>Workpiece material</translation>
    </message>
</context>
</TS>
