<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>HelpText</name>
    <message>
        <source>Unable to open file &quot;%1&quot;: it is not a regular file</source>
        <translation>Kan bestand “%1” niet openen: het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>Unable to open file &quot;%1&quot;: %2</source>
        <translation>Kan bestand “%1” niet openen: %2</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; is too large to show: %2 bytes, at most %3 bytes</source>
        <translation>Het helpbestand “%1” is te groot om te tonen: %2 bytes, hoogstens %3 bytes</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; is too large to show: more than %2 bytes</source>
        <translation>Het helpbestand “%1” is te groot om te tonen: meer dan %2 bytes</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; is not UTF-8 text (line %2)</source>
        <translation>Het helpbestand “%1” is geen UTF-8-tekst (regel %2)</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>Initial number of all species must be &gt;= 1 for proper graphical simulation</source>
        <translation>Voor de simulatie met afbeeldingen moet de beginpopulatie van elke soort &gt;= 1 zijn</translation>
    </message>
    <message>
        <source>To many animals for proper graphical simulation</source>
        <translation>Te veel dieren voor de simulatie met afbeeldingen</translation>
    </message>
    <message>
        <source>3-species predator-prey model.</source>
        <translation>Prooi-predatormodel met 3 soorten.</translation>
    </message>
    <message>
        <source>3-species predator-prey model (lowest-level species only).</source>
        <translation>Prooi-predatormodel met 3 soorten (alleen de onderste soort).</translation>
    </message>
    <message>
        <source>3-species predator-prey model (mid-level species only).</source>
        <translation>Prooi-predatormodel met 3 soorten (alleen de middelste soort).</translation>
    </message>
    <message>
        <source>3-species predator-prey model (top-level species only).</source>
        <translation>Prooi-predatormodel met 3 soorten (alleen de bovenste soort).</translation>
    </message>
    <message>
        <source>3-species predator-prey model (no lowest-level species).</source>
        <translation>Prooi-predatormodel met 3 soorten (zonder de onderste soort).</translation>
    </message>
    <message>
        <source>3-species predator-prey model (no mid-level species).</source>
        <translation>Prooi-predatormodel met 3 soorten (zonder de middelste soort).</translation>
    </message>
    <message>
        <source>3-species predator-prey model (no top-level species).</source>
        <translation>Prooi-predatormodel met 3 soorten (zonder de bovenste soort).</translation>
    </message>
    <message>
        <source>Lotka-Volterra values:</source>
        <translation>Lotka-Volterra-waarden:</translation>
    </message>
    <message>
        <source>Population curves over %1 years.</source>
        <translation>Populatiecurven over %1 jaar.</translation>
    </message>
    <message>
        <source>species %1 is absent.</source>
        <translation>soort %1 ontbreekt.</translation>
    </message>
    <message>
        <source>%1 (species %2) from %3 to %4.</source>
        <translation>%1 (soort %2) van %3 tot %4.</translation>
    </message>
    <message>
        <source>lowest-level species</source>
        <translation>onderste soort</translation>
    </message>
    <message>
        <source>mid-level species</source>
        <translation>middelste soort</translation>
    </message>
    <message>
        <source>top-level species</source>
        <translation>bovenste soort</translation>
    </message>
    <message>
        <source>Species 1 initial population must be greater than 0</source>
        <translation>De beginpopulatie van soort 1 moet groter zijn dan 0</translation>
    </message>
    <message>
        <source>Species 2 initial population must be greater than 0</source>
        <translation>De beginpopulatie van soort 2 moet groter zijn dan 0</translation>
    </message>
    <message>
        <source>Species 3 initial population must be greater than 0</source>
        <translation>De beginpopulatie van soort 3 moet groter zijn dan 0</translation>
    </message>
    <message>
        <source>At least one species population must be greater than 0</source>
        <translation>De populatie van minstens één soort moet groter zijn dan 0</translation>
    </message>
    <message>
        <source>Species 1 natural growth rate must be greater than 0</source>
        <translation>De natuurlijke groeisnelheid van soort 1 moet groter zijn dan 0</translation>
    </message>
    <message>
        <source>Species 1 predation death rate must be greater than 0</source>
        <translation>De sterftesnelheid door predatie van soort 1 moet groter zijn dan 0</translation>
    </message>
    <message>
        <source>Species 2 natural death rate must be greater than 0</source>
        <translation>De natuurlijke sterftesnelheid van soort 2 moet groter zijn dan 0</translation>
    </message>
    <message>
        <source>Species 2 predation growth rate must be greater than 0</source>
        <translation>De groeisnelheid door predatie van soort 2 moet groter zijn dan 0</translation>
    </message>
    <message>
        <source>Species 2 predation death rate must be greater than 0</source>
        <translation>De sterftesnelheid door predatie van soort 2 moet groter zijn dan 0</translation>
    </message>
    <message>
        <source>Species 3 natural death rate must be greater than 0</source>
        <translation>De natuurlijke sterftesnelheid van soort 3 moet groter zijn dan 0</translation>
    </message>
    <message>
        <source>Species 3 predation growth rate must be greater than 0</source>
        <translation>De groeisnelheid door predatie van soort 3 moet groter zijn dan 0</translation>
    </message>
    <message>
        <source>Time period must be greater than or equal to %1 years</source>
        <translation>De periode moet groter zijn dan of gelijk zijn aan %1 jaar</translation>
    </message>
    <message>
        <source>Time period must be less than or equal to %1 years</source>
        <translation>De periode moet kleiner zijn dan of gelijk zijn aan %1 jaar</translation>
    </message>
    <message>
        <source>Single species model</source>
        <translation>Model met één soort</translation>
    </message>
    <message>
        <source>Parameters A, B, C, D, E, G set to 0!</source>
        <translation>Parameters A, B, C, D, E, G op 0 gezet!</translation>
    </message>
    <message>
        <source>Parameters A, B, D, E, F, G set to 0!</source>
        <translation>Parameters A, B, D, E, F, G op 0 gezet!</translation>
    </message>
    <message>
        <source>Parameters B, C, D, E, F, G set to 0!</source>
        <translation>Parameters B, C, D, E, F, G op 0 gezet!</translation>
    </message>
    <message>
        <source>Two species model</source>
        <translation>Model met twee soorten</translation>
    </message>
    <message>
        <source>Parameters A, B, D set to 0!</source>
        <translation>Parameters A, B, D op 0 gezet!</translation>
    </message>
    <message>
        <source>Parameters B, C, D, E, G set to 0!</source>
        <translation>Parameters B, C, D, E, G op 0 gezet!</translation>
    </message>
    <message>
        <source>Parameters E, F, G set to 0!</source>
        <translation>Parameters E, F, G op 0 gezet!</translation>
    </message>
    <message>
        <source>The top predator can coexist: a·g = b·f</source>
        <translation>De toppredator kan blijven bestaan: a·g = b·f</translation>
    </message>
    <message>
        <source>The top predator dies out: a·g &lt; b·f</source>
        <translation>De toppredator sterft uit: a·g &lt; b·f</translation>
    </message>
    <message>
        <source>No balance: the swings grow wider and wider (a·g &gt; b·f)</source>
        <translation>Geen evenwicht: de schommelingen worden steeds groter (a·g &gt; b·f)</translation>
    </message>
    <message>
        <source>Prey and predator cycle around the equilibrium N* = c/d, P* = a/b</source>
        <translation>Prooi en predator schommelen rond het evenwicht N* = c/d, P* = a/b</translation>
    </message>
    <message>
        <source>Without the mid-level species the prey grows and the top predator starves</source>
        <translation>Zonder de middelste soort groeit de prooi en verhongert de toppredator</translation>
    </message>
    <message>
        <source>Without predators the prey grows without limit</source>
        <translation>Zonder predatoren groeit de prooi onbegrensd</translation>
    </message>
    <message>
        <source>Without prey the mid-level species dies out, and the top predator with it</source>
        <translation>Zonder prooi sterft de middelste soort uit, en de toppredator met haar</translation>
    </message>
    <message>
        <source>Without prey the mid-level species dies out</source>
        <translation>Zonder prooi sterft de middelste soort uit</translation>
    </message>
    <message>
        <source>Without its prey the top predator dies out</source>
        <translation>Zonder zijn prooi sterft de toppredator uit</translation>
    </message>
    <message>
        <source>run %1: </source>
        <translation>simulatie %1: </translation>
    </message>
    <message>
        <source>same inputs</source>
        <translation>dezelfde invoer</translation>
    </message>
    <message>
        <source>%1 = %2 (now %3)</source>
        <translation>%1 = %2 (nu %3)</translation>
    </message>
    <message>
        <source>; one cycle takes %1 years; the run shows %2 full cycles</source>
        <translation>; één cyclus duurt %1 jaar; de simulatie toont %2 volledige cycli</translation>
    </message>
    <message>
        <source>t = %1 years</source>
        <translation>t = %1 jaar</translation>
    </message>
    <message>
        <source>mouse</source>
        <translation>muis</translation>
    </message>
    <message>
        <source>worm</source>
        <translation>worm</translation>
    </message>
    <message>
        <source>snake</source>
        <translation>slang</translation>
    </message>
    <message>
        <source>robin</source>
        <translation>roodborstje</translation>
    </message>
    <message>
        <source>owl</source>
        <translation>uil</translation>
    </message>
    <message>
        <source>falcon</source>
        <translation>valk</translation>
    </message>
    <message>
        <source>The simulation time interval must be from %1 to %2 seconds per year.</source>
        <translation>De duur van een gesimuleerd jaar moet tussen %1 en %2 seconden liggen.</translation>
    </message>
    <message>
        <source>The range of %1 must have finite ends.</source>
        <translation>Het bereik van %1 moet eindige grenzen hebben.</translation>
    </message>
    <message>
        <source>&quot;From&quot; must be smaller than &quot;To&quot;.</source>
        <translation>“Van” moet kleiner zijn dan “Tot”.</translation>
    </message>
    <message>
        <source>The number of values must be between %1 and %2.</source>
        <translation>Het aantal waarden moet tussen %1 en %2 liggen.</translation>
    </message>
    <message>
        <source>The values of %1 must not be negative.</source>
        <translation>De waarden van %1 mogen niet negatief zijn.</translation>
    </message>
    <message>
        <source>Logarithmic steps need a range above 0.</source>
        <translation>Logaritmische stappen vragen een bereik boven 0.</translation>
    </message>
    <message>
        <source>The species of %1 takes no part in the run; give it an initial population first.</source>
        <translation>De soort van %1 doet niet mee aan de simulatie; geef haar eerst een beginpopulatie.</translation>
    </message>
    <message>
        <source>An initial population swept must stay above 0.</source>
        <translation>Een beginpopulatie die je varieert, moet boven 0 blijven.</translation>
    </message>
    <message>
        <source>The change of the rates must be more than 0 and less than 100 %.</source>
        <translation>De verandering van de snelheden moet groter zijn dan 0 en kleiner dan 100 %.</translation>
    </message>
    <message>
        <source>Computing %1 runs...</source>
        <translation>%1 simulaties worden berekend...</translation>
    </message>
    <message>
        <source>%1 runs of %2 from %3 to %4 over %5 years. Click a value to use it.</source>
        <translation>%1 simulaties van %2 van %3 tot %4 over %5 jaar. Klik op een waarde om haar te gebruiken.</translation>
    </message>
    <message>
        <source>Each of the seven rates %1 % lower and higher, over %2 years.</source>
        <translation>Elk van de zeven snelheden %1 % lager en hoger, over %2 jaar.</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jaar</translation>
    </message>
    <message>
        <source>%1 (animals)</source>
        <translation>%1 (dieren)</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Van</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Tot</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Waarden</translation>
    </message>
    <message>
        <source>± %</source>
        <translation>± %</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: &quot;%2&quot; is not a valid number.</source>
        <translation>“%1”: “%2” is geen geldig getal.</translation>
    </message>
    <message>
        <source>%1 of them grew beyond %2 animals, more than any habitat holds.</source>
        <translation>%1 ervan groeiden uit boven %2 dieren, meer dan een leefgebied kan bevatten.</translation>
    </message>
    <message>
        <source>Too many animals for exact chance runs: at the start&apos;s rates a run would need about %1 events, more than %2. Make the populations or the period smaller.</source>
        <translation>Te veel dieren voor exacte toevalssimulaties: met de snelheden van het begin zou een simulatie ongeveer %1 gebeurtenissen nodig hebben, meer dan %2. Maak de populaties of de periode kleiner.</translation>
    </message>
    <message>
        <source>Too many animals for exact chance runs: at the start&apos;s rates a run would need more than %1 events. Make the populations or the period smaller.</source>
        <translation>Te veel dieren voor exacte toevalssimulaties: met de snelheden van het begin zou een simulatie meer dan %1 gebeurtenissen nodig hebben. Maak de populaties of de periode kleiner.</translation>
    </message>
    <message>
        <source>Too many animals for exact chance runs: a run needed more than %1 events. Make the populations or the period smaller.</source>
        <translation>Te veel dieren voor exacte toevalssimulaties: een simulatie had meer dan %1 gebeurtenissen nodig. Maak de populaties of de periode kleiner.</translation>
    </message>
    <message>
        <source>species %1</source>
        <translation>soort %1</translation>
    </message>
    <message>
        <source>%1: never died out</source>
        <translation>%1: nooit uitgestorven</translation>
    </message>
    <message>
        <source>%1: died out in %2 % of runs, after %3 years on average</source>
        <translation>%1: uitgestorven in %2 % van de simulaties, na gemiddeld %3 jaar</translation>
    </message>
    <message>
        <source>A fit needs observations at two times at least; the file has one row.</source>
        <translation>Een aanpassing heeft waarnemingen op minstens twee tijdstippen nodig; het bestand heeft één rij.</translation>
    </message>
    <message>
        <source>All the observed counts are 0 or missing: there is nothing to fit.</source>
        <translation>Alle waargenomen tellingen zijn 0 of ontbreken: er valt niets aan te passen.</translation>
    </message>
    <message>
        <source>The observations have counts of %1, but species %2 takes no part in the run: give it an initial population above 0.</source>
        <translation>De waarnemingen hebben tellingen van %1, maar soort %2 doet niet mee aan de simulatie: geef haar een beginpopulatie boven 0.</translation>
    </message>
    <message>
        <source>The count of %1 at %2 is 0, which has no logarithm: fit the counts themselves, or leave that cell empty.</source>
        <translation>De telling van %1 op tijdstip %2 is 0, en 0 heeft geen logaritme: pas de tellingen zelf aan, of laat die cel leeg.</translation>
    </message>
    <message>
        <source>The fit starts from the main window&apos;s values, and %1 is 0 there: give it a value above 0, or leave it out of the fit.</source>
        <translation>De aanpassing begint bij de waarden van het hoofdvenster, en daar is %1 gelijk aan 0: geef het een waarde boven 0, of laat het buiten de aanpassing.</translation>
    </message>
    <message>
        <source>Choose at least one input to fit.</source>
        <translation>Kies minstens één invoerwaarde om aan te passen.</translation>
    </message>
    <message>
        <source>%1 inputs cannot be fitted to %2 counts: choose fewer inputs.</source>
        <translation>%1 invoerwaarden kunnen niet aan %2 tellingen worden aangepast: kies minder invoerwaarden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: the value &quot;%3&quot; of &quot;%4&quot; in [%5] is not a whole number.</source>
        <translation>“%1”, regel %2: de waarde “%3” van “%4” in [%5] is geen geheel getal.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: the value &quot;%3&quot; of &quot;%4&quot; in [%5] is not a number.</source>
        <translation>“%1”, regel %2: de waarde “%3” van “%4” in [%5] is geen getal.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: the text is UTF-16; save the lesson as UTF-8 text.</source>
        <translation>“%1”, regel %2: de tekst is UTF-16; sla de les op als UTF-8-tekst.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: the text is not UTF-8 but in another encoding (Latin-1, perhaps); save the lesson as UTF-8 text.</source>
        <translation>“%1”, regel %2: de tekst is geen UTF-8 maar een andere codering (misschien Latin-1); sla de les op als UTF-8-tekst.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: the file holds binary data, not the text of a lesson.</source>
        <translation>“%1”, regel %2: het bestand bevat binaire gegevens, niet de tekst van een les.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: &quot;%3&quot; is not a line of a sample file, which holds [sections], key=value lines and ; comments.</source>
        <translation>“%1”, regel %2: “%3” is geen regel van een voorbeeldbestand, dat [secties], regels sleutel=waarde en ;-commentaar bevat.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: [%3] is not one of [Sample1] to [Sample10]: a lesson holds at most ten samples.</source>
        <translation>“%1”, regel %2: [%3] is niet een van [Sample1] tot en met [Sample10]: een les bevat hoogstens tien voorbeelden.</translation>
    </message>
    <message>
        <source>Sample %1</source>
        <translation>Voorbeeld %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no sample: a lesson has sections [Sample1] to [Sample10].</source>
        <translation>“%1” bevat geen voorbeeld: een les heeft de secties [Sample1] tot en met [Sample10].</translation>
    </message>
    <message>
        <source>The lesson file &quot;%1&quot; cannot be read: %2.</source>
        <translation>Het lesbestand “%1” kan niet worden gelezen: %2.</translation>
    </message>
    <message>
        <source>The lesson file &quot;%1&quot; does not exist (any more).</source>
        <translation>Het lesbestand “%1” bestaat niet (meer).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a lesson file.</source>
        <translation>“%1” is een map, geen lesbestand.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file that can be read whole, so not a lesson file.</source>
        <translation>“%1” is geen bestand dat in zijn geheel kan worden gelezen, dus geen lesbestand.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large for a lesson file: %2 KB, where a lesson takes at most %3 KB.</source>
        <translation>“%1” is te groot voor een lesbestand: %2 KB, terwijl een les hoogstens %3 KB is.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid number</source>
        <translation>“%1” is geen geldig getal</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid whole number</source>
        <translation>“%1” is geen geldig geheel getal</translation>
    </message>
    <message>
        <source>Line %1, column %2: a second column for &quot;%3&quot;.</source>
        <translation>Regel %1, kolom %2: een tweede kolom voor “%3”.</translation>
    </message>
    <message>
        <source>The file holds no header row and no observations.</source>
        <translation>Het bestand bevat geen kopregel en geen waarnemingen.</translation>
    </message>
    <message>
        <source>Line %1: the header names no column of counts after the column of times.</source>
        <translation>Regel %1: de kopregel noemt na de kolom met tijden geen kolom met tellingen.</translation>
    </message>
    <message>
        <source>Line %1, column %2: more than three columns of counts; there are three species.</source>
        <translation>Regel %1, kolom %2: meer dan drie kolommen met tellingen; er zijn drie soorten.</translation>
    </message>
    <message>
        <source>Line %1: the header is not followed by any row of observations.</source>
        <translation>Regel %1: na de kopregel volgt geen enkele rij met waarnemingen.</translation>
    </message>
    <message>
        <source>Line %1: the first row holds numbers; a header row naming the columns comes first.</source>
        <translation>Regel %1: de eerste rij bevat getallen; eerst moet een kopregel komen die de kolommen benoemt.</translation>
    </message>
    <message>
        <source>Line %1, column %2: more cells than the header has (%3).</source>
        <translation>Regel %1, kolom %2: meer cellen dan de kopregel heeft (%3).</translation>
    </message>
    <message>
        <source>Line %1, column %2: the time is missing.</source>
        <translation>Regel %1, kolom %2: de tijd ontbreekt.</translation>
    </message>
    <message>
        <source>Line %1, column %2: &quot;%3&quot; is not a number.</source>
        <translation>Regel %1, kolom %2: “%3” is geen getal.</translation>
    </message>
    <message>
        <source>Line %1, column %2: the times must increase, but %3 follows %4.</source>
        <translation>Regel %1, kolom %2: de tijden moeten toenemen, maar %3 volgt op %4.</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3 is more than %4 years after the first time, %5.</source>
        <translation>Regel %1, kolom %2: %3 ligt meer dan %4 jaar na de eerste tijd, %5.</translation>
    </message>
    <message>
        <source>Line %1, column %2: a count cannot be negative (%3).</source>
        <translation>Regel %1, kolom %2: een telling kan niet negatief zijn (%3).</translation>
    </message>
    <message>
        <source>The initial populations are beyond what the program can compute: %1 overflows in the run&apos;s first step. Choose smaller initial populations.</source>
        <translation>De beginpopulaties gaan verder dan het programma kan rekenen: %1 loopt al in de eerste stap van de simulatie over. Kies kleinere beginpopulaties.</translation>
    </message>
    <message>
        <source>The population of %1 grows beyond what the program can compute after %2 years. Choose a shorter time period or smaller rates.</source>
        <translation>De populatie van %1 groeit na %2 jaar verder dan het programma kan rekenen. Kies een kortere periode of kleinere snelheden.</translation>
    </message>
    <message>
        <source>The populations grow beyond what the program can compute. Choose a shorter time period or smaller rates.</source>
        <translation>De populaties groeien verder dan het programma kan rekenen. Kies een kortere periode of kleinere snelheden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: [%3] gives no value of &quot;%4&quot;; every sample of a lesson gives n0, p0, q0, a to g and time.</source>
        <translation>“%1”, regel %2: [%3] geeft geen waarde voor “%4”; elk voorbeeld van een les geeft n0, p0, q0, a tot en met g en time.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: [%3] is not one of [Sample1] to [Sample10]: samples are numbered from 1, without leading zeros.</source>
        <translation>“%1”, regel %2: [%3] is niet een van [Sample1] tot en met [Sample10]: voorbeelden worden genummerd vanaf 1, zonder voorloopnullen.</translation>
    </message>
    <message>
        <source>Line %1: the text is UTF-16; save the observations as UTF-8 text.</source>
        <translation>Regel %1: de tekst is UTF-16; sla de waarnemingen op als UTF-8-tekst.</translation>
    </message>
    <message>
        <source>Line %1: the file holds binary data, not observations.</source>
        <translation>Regel %1: het bestand bevat binaire gegevens, geen waarnemingen.</translation>
    </message>
    <message>
        <source>The file holds times but no count: every cell of its columns of counts is empty.</source>
        <translation>Het bestand bevat tijden maar geen telling: elke cel van de kolommen met tellingen is leeg.</translation>
    </message>
    <message>
        <source>; one cycle takes %1 years (measured over the one full cycle the run shows)</source>
        <translation>; één cyclus duurt %1 jaar (gemeten over de ene volledige cyclus die de simulatie toont)</translation>
    </message>
    <message>
        <source>; one cycle takes %1 years (measured on the model&apos;s orbit continued beyond the %2 years shown)</source>
        <translation>; één cyclus duurt %1 jaar (gemeten op de baan van het model, voortgezet na de %2 getoonde jaren)</translation>
    </message>
    <message>
        <source>Population curves from year %1 to year %2 of %3.</source>
        <translation>Populatiecurven van jaar %1 tot jaar %2 van %3.</translation>
    </message>
    <message>
        <source>%1 takes no part.</source>
        <translation>%1 doet niet mee.</translation>
    </message>
    <message>
        <source>%1: from %2, lowest %3 in year %4, highest %5 in year %6.</source>
        <translation>%1: begint bij %2, laagst %3 in jaar %4, hoogst %5 in jaar %6.</translation>
    </message>
    <message>
        <source>%1 dies out in year %2.</source>
        <translation>%1 sterft uit in jaar %2.</translation>
    </message>
    <message>
        <source>The run shows no cycle that repeats.</source>
        <translation>De simulatie toont geen cyclus die zich herhaalt.</translation>
    </message>
    <message>
        <source>The habitat in year %1 of %2.</source>
        <translation>Het leefgebied in jaar %1 van %2.</translation>
    </message>
    <message>
        <source>%1: %2 animals, shown by %3 pictures.</source>
        <translation>%1: %2 dieren, getoond met %3 afbeeldingen.</translation>
    </message>
    <message>
        <source>Phase plane of %1 across and %2 up: the orbit runs from %3 to %4 %1 and from %5 to %6 %2.</source>
        <translation>Fasevlak met %1 horizontaal en %2 verticaal: de baan loopt van %3 tot %4 %1 en van %5 tot %6 %2.</translation>
    </message>
    <message>
        <source>It goes around the equilibrium (%1).</source>
        <translation>Ze loopt rond het evenwicht (%1).</translation>
    </message>
    <message>
        <source>The equilibrium (%1) lies outside it.</source>
        <translation>Het evenwicht (%1) ligt erbuiten.</translation>
    </message>
    <message>
        <source>Sweep of %1 from %2 to %3 in %4 runs.</source>
        <translation>Reeks van %1 van %2 tot %3 in %4 simulaties.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 tot %2</translation>
    </message>
    <message>
        <source>%1 survives at every value.</source>
        <translation>%1 overleeft bij elke waarde.</translation>
    </message>
    <message>
        <source>%1 dies out at every value.</source>
        <translation>%1 sterft uit bij elke waarde.</translation>
    </message>
    <message>
        <source>%1 dies out at %2 = %3.</source>
        <translation>%1 sterft uit bij %2 = %3.</translation>
    </message>
    <message>
        <source>%1 chance runs over %2 years: %3.</source>
        <translation>%1 toevalssimulaties over %2 jaar: %3.</translation>
    </message>
    <message>
        <source>Fitted values: %1. The misfit was %2 before the fit and is %3 after it.</source>
        <translation>Aangepaste waarden: %1. De afwijking was %2 vóór de aanpassing en is %3 erna.</translation>
    </message>
    <message>
        <source>Phase plane of %1 across and %2 up, zoomed to %3 to %4 %1 and %5 to %6 %2.</source>
        <translation>Fasevlak met %1 horizontaal en %2 verticaal, ingezoomd op %3 tot %4 %1 en %5 tot %6 %2.</translation>
    </message>
    <message>
        <source>The orbit there runs from %1 to %2 %3 and from %4 to %5 %6.</source>
        <translation>De baan loopt daar van %1 tot %2 %3 en van %4 tot %5 %6.</translation>
    </message>
    <message>
        <source>No part of the orbit lies there.</source>
        <translation>Daar ligt geen deel van de baan.</translation>
    </message>
    <message>
        <source>Years %1 to %2 shown.</source>
        <translation>Getoonde jaren: %1 tot %2.</translation>
    </message>
    <message>
        <source>%1: died out by year %2 in %3 % of runs.</source>
        <translation>%1: uitgestorven tot jaar %2 in %3 % van de simulaties.</translation>
    </message>
</context>
<context>
    <name>PictureCommands</name>
    <message>
        <source>Copy picture</source>
        <translation>Afbeelding kopiëren</translation>
    </message>
    <message>
        <source>Save picture as PNG...</source>
        <translation>Afbeelding opslaan als PNG...</translation>
    </message>
    <message>
        <source>Save picture as SVG...</source>
        <translation>Afbeelding opslaan als SVG...</translation>
    </message>
    <message>
        <source>Save picture as PDF...</source>
        <translation>Afbeelding opslaan als PDF...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Afdrukken...</translation>
    </message>
    <message>
        <source>Export data as CSV...</source>
        <translation>Gegevens exporteren als CSV...</translation>
    </message>
    <message>
        <source>Phase plane...</source>
        <translation>Fasevlak...</translation>
    </message>
    <message>
        <source>Keep for comparison</source>
        <translation>Bewaren voor vergelijking</translation>
    </message>
    <message>
        <source>Clear comparison</source>
        <translation>Vergelijking wissen</translation>
    </message>
    <message>
        <source>Sweep a parameter...</source>
        <translation>Een parameter variëren...</translation>
    </message>
    <message>
        <source>Explore with sliders...</source>
        <translation>Verkennen met schuifregelaars...</translation>
    </message>
    <message>
        <source>File not saved</source>
        <translation>Bestand niet opgeslagen</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2.
Nothing has been saved.</source>
        <translation>Het bestand “%1” kon niet worden geschreven: %2.
Er is niets opgeslagen.</translation>
    </message>
    <message>
        <source>Save picture as PNG</source>
        <translation>Afbeelding opslaan als PNG</translation>
    </message>
    <message>
        <source>Save picture as SVG</source>
        <translation>Afbeelding opslaan als SVG</translation>
    </message>
    <message>
        <source>Save picture as PDF</source>
        <translation>Afbeelding opslaan als PDF</translation>
    </message>
    <message>
        <source>Export data as CSV</source>
        <translation>Gegevens exporteren als CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-bestanden (*.csv)</translation>
    </message>
    <message>
        <source>Not printed</source>
        <translation>Niet afgedrukt</translation>
    </message>
    <message>
        <source>Printing to &quot;%1&quot; could not begin.
Nothing has been printed.</source>
        <translation>Afdrukken naar “%1” kon niet beginnen.
Er is niets afgedrukt.</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-afbeeldingen (*.png)</translation>
    </message>
    <message>
        <source>SVG pictures (*.svg)</source>
        <translation>SVG-afbeeldingen (*.svg)</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-documenten (*.pdf)</translation>
    </message>
    <message>
        <source>Export every run as CSV...</source>
        <translation>Elke simulatie exporteren als CSV...</translation>
    </message>
    <message>
        <source>Chance...</source>
        <translation>Toevalssimulaties...</translation>
    </message>
    <message>
        <source>Accuracy of the run...</source>
        <translation>Nauwkeurigheid van de simulatie...</translation>
    </message>
    <message>
        <source>Open observations...</source>
        <translation>Waarnemingen openen...</translation>
    </message>
    <message>
        <source>Close observations</source>
        <translation>Waarnemingen sluiten</translation>
    </message>
    <message>
        <source>Fit to observations...</source>
        <translation>Aanpassen aan waarnemingen...</translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>Zoom herstellen</translation>
    </message>
    <message>
        <source>Files with title and rates</source>
        <translation>Bestanden met titel en snelheden</translation>
    </message>
    <message>
        <source>Table of the run</source>
        <translation>Tabel van de simulatie</translation>
    </message>
    <message>
        <source>Describe...</source>
        <translation>Beschrijven...</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Beluisteren</translation>
    </message>
    <message>
        <source>Stop listening</source>
        <translation>Stoppen met luisteren</translation>
    </message>
</context>
<context>
    <name>Plot</name>
    <message>
        <source>start of the run</source>
        <translation>begin van de simulatie</translation>
    </message>
    <message>
        <source>equilibrium</source>
        <translation>evenwicht</translation>
    </message>
    <message>
        <source>[Years]</source>
        <translation>[Jaren]</translation>
    </message>
    <message>
        <source>%1 (logarithmic)</source>
        <translation>%1 (logaritmisch)</translation>
    </message>
    <message>
        <source>population (logarithmic)</source>
        <translation>populatie (logaritmisch)</translation>
    </message>
    <message>
        <source>population</source>
        <translation>populatie</translation>
    </message>
    <message>
        <source>%1 survives →</source>
        <translation>%1 overleeft →</translation>
    </message>
    <message>
        <source>← %1 survives</source>
        <translation>← %1 overleeft</translation>
    </message>
    <message>
        <source>Change of the mean population when a rate is %1 % lower (light) or higher (full)</source>
        <translation>Verandering van de gemiddelde populatie als een snelheid %1 % lager (licht) of hoger (vol) is</translation>
    </message>
    <message>
        <source>%1 (mean %2)</source>
        <translation>%1 (gemiddeld %2)</translation>
    </message>
    <message>
        <source>run %1</source>
        <translation>simulatie %1</translation>
    </message>
    <message>
        <source>Euler&apos;s method, %1 steps a year</source>
        <translation>Methode van Euler, %1 stappen per jaar</translation>
    </message>
    <message>
        <source>accurate solution (Dormand–Prince, tolerance %1)</source>
        <translation>nauwkeurige oplossing (Dormand–Prince, tolerantie %1)</translation>
    </message>
    <message>
        <source>Difference from the accurate solution, in per cent of each species&apos; largest population</source>
        <translation>Verschil met de nauwkeurige oplossing, in procenten van de grootste populatie van elke soort</translation>
    </message>
    <message>
        <source>died out by year</source>
        <translation>uitgestorven tot jaar</translation>
    </message>
    <message>
        <source>years since %1</source>
        <translation>jaren sinds %1</translation>
    </message>
    <message>
        <source>observed</source>
        <translation>waargenomen</translation>
    </message>
    <message>
        <source>observed (%1)</source>
        <translation>waargenomen (%1)</translation>
    </message>
    <message>
        <source>time 0 is %1 in the observations</source>
        <translation>tijd 0 is %1 in de waarnemingen</translation>
    </message>
</context>
<context>
    <name>TZrvApplication</name>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
</context>
<context>
    <name>TfZRV</name>
    <message>
        <source>Biology simulation: 3-species predator–prey model</source>
        <translation>Biologiesimulatie: prooi-predatormodel met 3 soorten</translation>
    </message>
    <message>
        <source>Species1:</source>
        <translation>Soort1:</translation>
    </message>
    <message>
        <source>Species2:</source>
        <translation>Soort2:</translation>
    </message>
    <message>
        <source>Species3:</source>
        <translation>Soort3:</translation>
    </message>
    <message>
        <source>Species (low-mid-top)</source>
        <translation>Soorten (onder-midden-boven)</translation>
    </message>
    <message>
        <source>Name species 1</source>
        <translation>Naam van soort 1</translation>
    </message>
    <message>
        <source>Initial populationsize species 1</source>
        <translation>Beginpopulatie van soort 1</translation>
    </message>
    <message>
        <source>Name species 2</source>
        <translation>Naam van soort 2</translation>
    </message>
    <message>
        <source>Initial populationsize species 2</source>
        <translation>Beginpopulatie van soort 2</translation>
    </message>
    <message>
        <source>Name species 3</source>
        <translation>Naam van soort 3</translation>
    </message>
    <message>
        <source>Initial populationsize species 3</source>
        <translation>Beginpopulatie van soort 3</translation>
    </message>
    <message>
        <source>Lotka-Volterra parameters</source>
        <translation>Lotka-Volterra-parameters</translation>
    </message>
    <message>
        <source>Sp. 1 natural growth rate (a)</source>
        <translation>Soort 1 natuurlijke groei (a)</translation>
    </message>
    <message>
        <source>Natural growth rate of prey in the absence of predation</source>
        <translation>Natuurlijke groeisnelheid van de prooi zonder predatie</translation>
    </message>
    <message>
        <source>per year</source>
        <translation>per jaar</translation>
    </message>
    <message>
        <source>Sp. 1 predation death rate (b)</source>
        <translation>Soort 1 sterfte door predatie (b)</translation>
    </message>
    <message>
        <source>Death rate per encounter of prey due to predation</source>
        <translation>Sterftesnelheid van de prooi per ontmoeting, door predatie</translation>
    </message>
    <message>
        <source>Sp. 2 natural death rate (c)</source>
        <translation>Soort 2 natuurlijke sterfte (c)</translation>
    </message>
    <message>
        <source>Natural death rate of predator in the absence of food (prey)</source>
        <translation>Natuurlijke sterftesnelheid van de predator zonder voedsel (prooi)</translation>
    </message>
    <message>
        <source>Sp. 2 predation growth rate (d)</source>
        <translation>Soort 2 groei door predatie (d)</translation>
    </message>
    <message>
        <source>Predator growth rate per 1 prey eaten</source>
        <translation>Groeisnelheid van de predator per opgegeten prooi</translation>
    </message>
    <message>
        <source>Sp. 2 predation death rate (e)</source>
        <translation>Soort 2 sterfte door predatie (e)</translation>
    </message>
    <message>
        <source>Sp. 3 natural death rate (f)</source>
        <translation>Soort 3 natuurlijke sterfte (f)</translation>
    </message>
    <message>
        <source>Sp. 3 predation growth rate (g)</source>
        <translation>Soort 3 groei door predatie (g)</translation>
    </message>
    <message>
        <source>Time period:</source>
        <translation>Periode:</translation>
    </message>
    <message>
        <source>Simulation duration (time period to consider)</source>
        <translation>Duur van de simulatie (de periode die je bekijkt)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafiek</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Instellingen</translation>
    </message>
    <message>
        <source>&amp;Analysis</source>
        <translation>&amp;Analyse</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <source>&amp;Samples ...</source>
        <translation>&amp;Voorbeelden ...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Simulation &amp;time interval ...</source>
        <translation>&amp;Duur van een gesimuleerd jaar ...</translation>
    </message>
    <message>
        <source>Use &amp;alternate pictures</source>
        <translation>&amp;Andere afbeeldingen gebruiken</translation>
    </message>
    <message>
        <source>Do not display &amp;warnings</source>
        <translation>&amp;Waarschuwingen niet tonen</translation>
    </message>
    <message>
        <source>&amp;Explore with sliders...</source>
        <translation>&amp;Verkennen met schuifregelaars...</translation>
    </message>
    <message>
        <source>The (&amp;2-species) Lotka-Volterra model</source>
        <translation>Het Lotka-Volterra-model (&amp;2 soorten)</translation>
    </message>
    <message>
        <source>&amp;3-species Lotka-Volterra extension</source>
        <translation>Lotka-Volterra-uitbreiding tot &amp;3 soorten</translation>
    </message>
    <message>
        <source>Application &amp;help</source>
        <translation>&amp;Help bij het programma</translation>
    </message>
    <message>
        <source>&amp;Sweep a parameter...</source>
        <translation>Een &amp;parameter variëren...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Taal</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jaar</translation>
    </message>
    <message>
        <source>Population of species 1</source>
        <translation>Populatie van soort 1</translation>
    </message>
    <message>
        <source>Change of species 1</source>
        <translation>Verandering van soort 1</translation>
    </message>
    <message>
        <source>Population of species 2</source>
        <translation>Populatie van soort 2</translation>
    </message>
    <message>
        <source>Change of species 2</source>
        <translation>Verandering van soort 2</translation>
    </message>
    <message>
        <source>Population of species 3</source>
        <translation>Populatie van soort 3</translation>
    </message>
    <message>
        <source>Change of species 3</source>
        <translation>Verandering van soort 3</translation>
    </message>
    <message>
        <source>Species 1 name</source>
        <translation>Naam van soort 1</translation>
    </message>
    <message>
        <source>Species 1 initial population</source>
        <translation>Beginpopulatie van soort 1</translation>
    </message>
    <message>
        <source>Species 2 name</source>
        <translation>Naam van soort 2</translation>
    </message>
    <message>
        <source>Species 2 initial population</source>
        <translation>Beginpopulatie van soort 2</translation>
    </message>
    <message>
        <source>Species 3 name</source>
        <translation>Naam van soort 3</translation>
    </message>
    <message>
        <source>Species 3 initial population</source>
        <translation>Beginpopulatie van soort 3</translation>
    </message>
    <message>
        <source>Rate a, species 1 natural growth rate</source>
        <translation>Snelheid a, natuurlijke groeisnelheid van soort 1</translation>
    </message>
    <message>
        <source>Rate b, species 1 predation death rate</source>
        <translation>Snelheid b, sterftesnelheid door predatie van soort 1</translation>
    </message>
    <message>
        <source>Rate c, species 2 natural death rate</source>
        <translation>Snelheid c, natuurlijke sterftesnelheid van soort 2</translation>
    </message>
    <message>
        <source>Rate d, species 2 predation growth rate</source>
        <translation>Snelheid d, groeisnelheid door predatie van soort 2</translation>
    </message>
    <message>
        <source>Rate e, species 2 predation death rate</source>
        <translation>Snelheid e, sterftesnelheid door predatie van soort 2</translation>
    </message>
    <message>
        <source>Rate f, species 3 natural death rate</source>
        <translation>Snelheid f, natuurlijke sterftesnelheid van soort 3</translation>
    </message>
    <message>
        <source>Rate g, species 3 predation growth rate</source>
        <translation>Snelheid g, groeisnelheid door predatie van soort 3</translation>
    </message>
    <message>
        <source>Time period in years</source>
        <translation>Periode in jaren</translation>
    </message>
    <message>
        <source>Habitat</source>
        <translation>Leefgebied</translation>
    </message>
    <message>
        <source>The animals of the year shown</source>
        <translation>De dieren van het getoonde jaar</translation>
    </message>
    <message>
        <source>Invalid parameters</source>
        <translation>Ongeldige parameters</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Verder</translation>
    </message>
    <message>
        <source>About &quot;Zorvane&quot;</source>
        <translation>Over “Zorvane”</translation>
    </message>
    <message>
        <source>Graphics problem</source>
        <translation>Probleem met de afbeeldingen</translation>
    </message>
    <message>
        <source>Simulation time interval</source>
        <translation>Duur van een gesimuleerd jaar</translation>
    </message>
    <message>
        <source>Simulation time in sec for 1 year real time</source>
        <translation>Echte tijd in seconden voor 1 gesimuleerd jaar</translation>
    </message>
    <message>
        <source>&amp;Open lesson file...</source>
        <translation>Les &amp;openen...</translation>
    </message>
    <message>
        <source>Save &amp;inputs as...</source>
        <translation>Invoer op&amp;slaan als...</translation>
    </message>
    <message>
        <source>&amp;Chance...</source>
        <translation>Toevals&amp;simulaties...</translation>
    </message>
    <message>
        <source>Zorvane lessons (*.%1)</source>
        <translation>Zorvane-lessen (*.%1)</translation>
    </message>
    <message>
        <source>File not saved</source>
        <translation>Bestand niet opgeslagen</translation>
    </message>
    <message>
        <source>%1: %2.
Nothing has been saved.</source>
        <translation>%1: %2.
Er is niets opgeslagen.</translation>
    </message>
    <message>
        <source>Save inputs as</source>
        <translation>Invoer opslaan als</translation>
    </message>
    <message>
        <source>Caption of the lesson, shown in the sample chooser:</source>
        <translation>Titel van de les, getoond in de keuze van voorbeelden:</translation>
    </message>
    <message>
        <source>Comment, shown under the caption in the sample chooser:</source>
        <translation>Toelichting, getoond onder de titel in de keuze van voorbeelden:</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2.
Nothing has been saved.</source>
        <translation>Het bestand “%1” kon niet worden geschreven: %2.
Er is niets opgeslagen.</translation>
    </message>
    <message>
        <source>Open lesson file</source>
        <translation>Les openen</translation>
    </message>
    <message>
        <source>;;Sample files (*.ini);;All files (*)</source>
        <translation>;;Voorbeeldbestanden (*.ini);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Lesson not opened</source>
        <translation>Les niet geopend</translation>
    </message>
    <message>
        <source>
The inputs are unchanged.</source>
        <translation>
De invoer is niet veranderd.</translation>
    </message>
    <message>
        <source>&amp;Accuracy of the run...</source>
        <translation>&amp;Nauwkeurigheid van de simulatie...</translation>
    </message>
    <message>
        <source>&amp;Open observations...</source>
        <translation>&amp;Waarnemingen openen...</translation>
    </message>
    <message>
        <source>C&amp;lose observations</source>
        <translation>Waarnemingen s&amp;luiten</translation>
    </message>
    <message>
        <source>&amp;Fit to observations...</source>
        <translation>&amp;Aanpassen aan waarnemingen...</translation>
    </message>
    <message>
        <source>&amp;Table of the run...</source>
        <translation>&amp;Tabel van de simulatie...</translation>
    </message>
    <message>
        <source>Their fields and the names of the species left out are left empty.</source>
        <translation>Hun velden en de namen van de weggelaten soorten blijven leeg.</translation>
    </message>
    <message>
        <source>Close the lesson&apos;s note</source>
        <translation>Sluit de notitie van de les</translation>
    </message>
    <message>
        <source>The lesson&apos;s caption and comment</source>
        <translation>Titel en toelichting van de les</translation>
    </message>
    <message>
        <source>Describe...</source>
        <translation>Beschrijven...</translation>
    </message>
    <message>
        <source>Run started: %1 years.</source>
        <translation>Simulatie gestart: %1 jaar.</translation>
    </message>
    <message>
        <source>Run resumed in year %1.</source>
        <translation>Simulatie hervat in jaar %1.</translation>
    </message>
    <message>
        <source>Run paused in year %1: %2.</source>
        <translation>Simulatie gepauzeerd in jaar %1: %2.</translation>
    </message>
    <message>
        <source>Run ended after %1 years: %2.</source>
        <translation>Simulatie afgelopen na %1 jaar: %2.</translation>
    </message>
    <message>
        <source>Run stopped in year %1.</source>
        <translation>Simulatie gestopt in jaar %1.</translation>
    </message>
    <message>
        <source>%1 died out in year %2.</source>
        <translation>%1 is uitgestorven in jaar %2.</translation>
    </message>
    <message>
        <source>Year %1: %2.</source>
        <translation>Jaar %1: %2.</translation>
    </message>
    <message>
        <source>Lines and &amp;marks for each species</source>
        <translation>Lijnen en &amp;markeringen per soort</translation>
    </message>
    <message>
        <source>&amp;High contrast</source>
        <translation>&amp;Hoog contrast</translation>
    </message>
    <message>
        <source>Text si&amp;ze</source>
        <translation>Tekst&amp;grootte</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Tekstgrootte</translation>
    </message>
    <message>
        <source>Zorvane keeps the text size of %1.</source>
        <translation>Zorvane houdt de tekstgrootte van %1 aan.</translation>
    </message>
    <message>
        <source>The text size of %1 takes effect when Zorvane starts next time.</source>
        <translation>De tekstgrootte van %1 geldt vanaf de volgende keer dat Zorvane start.</translation>
    </message>
    <message>
        <source>Listen to the &amp;run</source>
        <translation>Simulatie &amp;beluisteren</translation>
    </message>
    <message>
        <source>Stop listening to the &amp;run</source>
        <translation>&amp;Beluisteren stoppen</translation>
    </message>
</context>
<context>
    <name>TAccuracyWindow</name>
    <message>
        <source>The program&apos;s own: %1 steps a year</source>
        <translation>Die van het programma: %1 stappen per jaar</translation>
    </message>
    <message>
        <source>%1 times coarser: %2 steps a year</source>
        <translation>%1 keer grover: %2 stappen per jaar</translation>
    </message>
    <message>
        <source>Computing Euler&apos;s run over %1 years...</source>
        <translation>De simulatie van Euler over %1 jaar wordt berekend...</translation>
    </message>
    <message>
        <source>Computing the accurate solution and Euler&apos;s run over %1 years...</source>
        <translation>De nauwkeurige oplossing en de simulatie van Euler over %1 jaar worden berekend...</translation>
    </message>
    <message>
        <source>Euler&apos;s method at %1 steps a year beside the accurate solution, over %2 years.</source>
        <translation>De methode van Euler met %1 stappen per jaar naast de nauwkeurige oplossing, over %2 jaar.</translation>
    </message>
    <message>
        <source>The populations grow beyond what the program can compute after year %1; the comparison ends there.</source>
        <translation>Na jaar %1 groeien de populaties verder dan het programma kan rekenen; daar eindigt de vergelijking.</translation>
    </message>
    <message>
        <source>At this step Euler&apos;s method leaves the range of the computer&apos;s numbers at year %1.</source>
        <translation>Met deze stap verlaat de methode van Euler in jaar %1 het bereik van de getallen van de computer.</translation>
    </message>
    <message>
        <source>out of range</source>
        <translation>buiten bereik</translation>
    </message>
    <message>
        <source>Accuracy of the run</source>
        <translation>Nauwkeurigheid van de simulatie</translation>
    </message>
    <message>
        <source>Euler&apos;s step</source>
        <translation>Stap van Euler</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Progress of the computation</source>
        <translation>Voortgang van de berekening</translation>
    </message>
    <message>
        <source>Euler&apos;s error grows in proportion to its step: a step ten times as long gives about ten times the difference (a method of the first order).</source>
        <translation>De fout van Euler groeit evenredig met zijn stap: een tien keer zo lange stap geeft ongeveer tien keer het verschil (een methode van de eerste orde).</translation>
    </message>
    <message>
        <source>Picture of the run beside the accurate solution</source>
        <translation>Afbeelding van de simulatie naast de nauwkeurige oplossing</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>Soort</translation>
    </message>
    <message>
        <source>Largest difference</source>
        <translation>Grootste verschil</translation>
    </message>
    <message>
        <source>In per cent of its maximum</source>
        <translation>In procenten van het maximum</translation>
    </message>
    <message>
        <source>At year</source>
        <translation>In jaar</translation>
    </message>
    <message>
        <source>Largest difference of each species</source>
        <translation>Grootste verschil van elke soort</translation>
    </message>
    <message>
        <source>Euler&apos;s &amp;step</source>
        <translation>&amp;Stap van Euler</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Geannuleerd.</translation>
    </message>
</context>
<context>
    <name>TChanceWindow</name>
    <message>
        <source>Invalid chance runs</source>
        <translation>Ongeldige toevalssimulaties</translation>
    </message>
    <message>
        <source>Choose how many runs and a seed, then press Run.</source>
        <translation>Kies hoeveel simulaties en een startgetal, en druk dan op Uitvoeren.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid number.</source>
        <translation>“%1” is geen geldig getal.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number: the number of runs must be a whole number between 1 and %2.</source>
        <translation>“%1” is geen geheel getal: het aantal simulaties moet een geheel getal tussen 1 en %2 zijn.</translation>
    </message>
    <message>
        <source>The number of runs must be between 1 and %1.</source>
        <translation>Het aantal simulaties moet tussen 1 en %1 liggen.</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to %1.</source>
        <translation>Het startgetal moet een geheel getal van 0 tot %1 zijn.</translation>
    </message>
    <message>
        <source>Computing %1 chance runs...</source>
        <translation>%1 toevalssimulaties worden berekend...</translation>
    </message>
    <message>
        <source>%1 chance runs of seed %2 over %3 years, every event exact: %4 events in all. A prey whose predators have died out grows on by chance alone.</source>
        <translation>%1 toevalssimulaties met startgetal %2 over %3 jaar, elke gebeurtenis exact: %4 gebeurtenissen in totaal. Een prooi waarvan de predatoren zijn uitgestorven, groeit alleen nog door toeval verder.</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Toeval</translation>
    </message>
    <message>
        <source>Number of runs</source>
        <translation>Aantal simulaties</translation>
    </message>
    <message>
        <source>From 1 to 10000</source>
        <translation>Van 1 tot 10000</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Startgetal</translation>
    </message>
    <message>
        <source>The same seed gives the same runs; another seed other runs</source>
        <translation>Hetzelfde startgetal geeft dezelfde simulaties; een ander startgetal andere simulaties</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Uitvoeren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Progress of the chance runs</source>
        <translation>Voortgang van de toevalssimulaties</translation>
    </message>
    <message>
        <source>Picture of the chance runs</source>
        <translation>Afbeelding van de toevalssimulaties</translation>
    </message>
    <message>
        <source>Above, every chance run faintly and the run of the equations in full colour; below, the fraction of runs in which each species had died out by each year.</source>
        <translation>Boven: elke toevalssimulatie vaag en de simulatie van de vergelijkingen in volle kleur; onder: de fractie van de simulaties waarin elke soort in elk jaar al was uitgestorven.</translation>
    </message>
    <message>
        <source>Extinctions</source>
        <translation>Uitsterven</translation>
    </message>
    <message>
        <source>Run to show in the habitat</source>
        <translation>Simulatie om in het leefgebied te tonen</translation>
    </message>
    <message>
        <source>R&amp;uns</source>
        <translation>&amp;Simulaties</translation>
    </message>
    <message>
        <source>&amp;Seed</source>
        <translation>Start&amp;getal</translation>
    </message>
    <message>
        <source>Run &amp;number</source>
        <translation>Simulatie&amp;nummer</translation>
    </message>
    <message>
        <source>Show run %1 in the habitat</source>
        <translation>Simulatie %1 in het leefgebied tonen</translation>
    </message>
    <message>
        <source>%1 chance runs of seed %2 and the run of the equations</source>
        <translation>%1 toevalssimulaties met startgetal %2 en de simulatie van de vergelijkingen</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Geannuleerd.</translation>
    </message>
    <message>
        <source>The main window&apos;s inputs have changed since these runs: Run computes runs of the inputs as they are now.</source>
        <translation>De invoer van het hoofdvenster is veranderd sinds deze simulaties: Uitvoeren berekent simulaties met de invoer zoals die nu is.</translation>
    </message>
</context>
<context>
    <name>TExploreWindow</name>
    <message>
        <source>Explore with sliders</source>
        <translation>Verkennen met schuifregelaars</translation>
    </message>
    <message>
        <source>What the equations predict</source>
        <translation>Wat de vergelijkingen voorspellen</translation>
    </message>
    <message>
        <source>Graph of the explored run</source>
        <translation>Grafiek van de verkende simulatie</translation>
    </message>
    <message>
        <source>From 0 to ten times the value at opening</source>
        <translation>Van 0 tot tien keer de waarde bij het openen</translation>
    </message>
    <message>
        <source>From a tenth to ten times the value at opening</source>
        <translation>Van een tiende tot tien keer de waarde bij het openen</translation>
    </message>
    <message>
        <source>Value of %1</source>
        <translation>Waarde van %1</translation>
    </message>
    <message>
        <source>&amp;Time period</source>
        <translation>&amp;Periode</translation>
    </message>
    <message>
        <source>Time period in years</source>
        <translation>Periode in jaren</translation>
    </message>
    <message>
        <source>Use these values</source>
        <translation>Deze waarden gebruiken</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Returns the sliders to the values at opening</source>
        <translation>Zet de schuifregelaars terug op de waarden bij het openen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>The populations grow beyond what the program can compute.</source>
        <translation>De populaties groeien verder dan het programma kan rekenen.</translation>
    </message>
    <message>
        <source>%1 of species %2%3</source>
        <translation>%1 van soort %2%3</translation>
    </message>
    <message>
        <source>Writes the values shown beside the sliders into the main window&apos;s inputs</source>
        <translation>Schrijft de waarden naast de schuifregelaars in de invoer van het hoofdvenster</translation>
    </message>
</context>
<context>
    <name>TFitWindow</name>
    <message>
        <source>%1 as %2</source>
        <translation>%1 als %2</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Geannuleerd</translation>
    </message>
    <message>
        <source>Writes the fitted values, as the table shows them, into the main window&apos;s inputs</source>
        <translation>Schrijft de aangepaste waarden, zoals de tabel ze toont, in de invoer van het hoofdvenster</translation>
    </message>
    <message>
        <source>not determined</source>
        <translation>niet bepaald</translation>
    </message>
    <message>
        <source>Fitted run and observations</source>
        <translation>Aangepaste simulatie en waarnemingen</translation>
    </message>
    <message>
        <source>Fit to observations</source>
        <translation>Aanpassen aan waarnemingen</translation>
    </message>
    <message>
        <source>Inputs to fit</source>
        <translation>Aan te passen invoer</translation>
    </message>
    <message>
        <source>Fit %1</source>
        <translation>%1 aanpassen</translation>
    </message>
    <message>
        <source>Misfit</source>
        <translation>Afwijking</translation>
    </message>
    <message>
        <source>Squared differences of the logarithms of the counts</source>
        <translation>Kwadraten van de verschillen van de logaritmen van de tellingen</translation>
    </message>
    <message>
        <source>Squared differences of the counts</source>
        <translation>Kwadraten van de verschillen van de tellingen</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Uitvoeren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Use these values</source>
        <translation>Deze waarden gebruiken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Progress of the fit</source>
        <translation>Voortgang van de aanpassing</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Invoer</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Begin</translation>
    </message>
    <message>
        <source>Fitted</source>
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>Standard error</source>
        <translation>Standaardfout</translation>
    </message>
    <message>
        <source>Fitted values</source>
        <translation>Aangepaste waarden</translation>
    </message>
    <message>
        <source>What the fit shows</source>
        <translation>Wat de aanpassing laat zien</translation>
    </message>
    <message>
        <source>The fitted run with the observations</source>
        <translation>De aangepaste simulatie met de waarnemingen</translation>
    </message>
    <message>
        <source>The residuals over time</source>
        <translation>De residuen in de tijd</translation>
    </message>
    <message>
        <source>No observations are open.</source>
        <translation>Er zijn geen waarnemingen geopend.</translation>
    </message>
    <message>
        <source>%1: %2 rows from %3 to %4, counts of %5</source>
        <translation>%1: %2 rijen van %3 tot %4, tellingen van %5</translation>
    </message>
    <message>
        <source>Open observations first: the graph window&apos;s context menu or Analysis &gt; &quot;Open observations...&quot;.</source>
        <translation>Open eerst waarnemingen: met het snelmenu van het grafiekvenster of met Analyse &gt; “Waarnemingen openen...”.</translation>
    </message>
    <message>
        <source>%1 is poorly determined: its standard error is larger than its value.</source>
        <translation>%1 is slecht bepaald: de standaardfout is groter dan de waarde.</translation>
    </message>
    <message>
        <source>squared differences of the logarithms</source>
        <translation>kwadraten van de verschillen van de logaritmen</translation>
    </message>
    <message>
        <source>squared differences of the counts</source>
        <translation>kwadraten van de verschillen van de tellingen</translation>
    </message>
    <message>
        <source>Misfit (%1, %2 counts): %3 before, %4 after.</source>
        <translation>Afwijking (%1, %2 tellingen): %3 vooraf, %4 achteraf.</translation>
    </message>
    <message>
        <source>The fit did not converge: the values are the best it found.</source>
        <translation>De aanpassing is niet geconvergeerd: de waarden zijn de beste die ze vond.</translation>
    </message>
    <message>
        <source>%1 starting points tried, %2 local fits, %3 runs of the model.</source>
        <translation>%1 beginpunten geprobeerd, %2 lokale aanpassingen, %3 simulaties van het model.</translation>
    </message>
    <message>
        <source>Residuals: ln(model) - ln(count)</source>
        <translation>Residuen: ln(model) - ln(telling)</translation>
    </message>
    <message>
        <source>Residuals: model - count</source>
        <translation>Residuen: model - telling</translation>
    </message>
    <message>
        <source>The main window&apos;s inputs have changed since this fit: &quot;Use these values&quot; writes all the fit&apos;s inputs back, and Run fits the inputs as they are now.</source>
        <translation>De invoer van het hoofdvenster is veranderd sinds deze aanpassing: “Deze waarden gebruiken” schrijft alle invoer van de aanpassing terug, en Uitvoeren past de invoer aan zoals die nu is.</translation>
    </message>
</context>
<context>
    <name>TfZRVG</name>
    <message>
        <source>Biology simulation: 3-species predator–prey model</source>
        <translation>Biologiesimulatie: prooi-predatormodel met 3 soorten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Graph of the run</source>
        <translation>Grafiek van de simulatie</translation>
    </message>
    <message>
        <source>Values under the cursor</source>
        <translation>Waarden onder de muisaanwijzer</translation>
    </message>
    <message>
        <source>Kept %1.</source>
        <translation>Bewaard: %1.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file of observations.</source>
        <translation>%1 is een map, geen bestand met waarnemingen.</translation>
    </message>
    <message>
        <source>%1 is not a file that can be read whole, so not a file of observations.</source>
        <translation>%1 is geen bestand dat in zijn geheel kan worden gelezen, dus geen bestand met waarnemingen.</translation>
    </message>
    <message>
        <source>%1 is too large for a file of observations: it holds more than %2 MB.</source>
        <translation>%1 is te groot voor een bestand met waarnemingen: het bevat meer dan %2 MB.</translation>
    </message>
    <message>
        <source>Open observations</source>
        <translation>Waarnemingen openen</translation>
    </message>
    <message>
        <source>Observations (*.csv *.txt);;All files (*)</source>
        <translation>Waarnemingen (*.csv *.txt);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Observations</source>
        <translation>Waarnemingen</translation>
    </message>
    <message>
        <source>Cannot read %1.</source>
        <translation>Kan %1 niet lezen.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The lesson names no observations, so those of %1 have been closed.</source>
        <translation>De les noemt geen waarnemingen, dus die van %1 zijn gesloten.</translation>
    </message>
</context>
<context>
    <name>TfZRVH</name>
    <message>
        <source>3-species predator–prey model</source>
        <translation>Prooi-predatormodel met 3 soorten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>TPhaseWindow</name>
    <message>
        <source>Phase plane: 3-species predator–prey model</source>
        <translation>Fasevlak: prooi-predatormodel met 3 soorten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Phase plane of the run</source>
        <translation>Fasevlak van de simulatie</translation>
    </message>
    <message>
        <source>Values under the cursor</source>
        <translation>Waarden onder de muisaanwijzer</translation>
    </message>
    <message>
        <source>In the exact equations g·ln N + b·ln Q changes at the rate a·g − b·f = %1 per year.</source>
        <translation>In de exacte vergelijkingen verandert g·ln N + b·ln Q met de snelheid a·g − b·f = %1 per jaar.</translation>
    </message>
    <message>
        <source>A species has died out, so the quantity V = d·N − c·ln N + b·P − a·ln P is not defined at the end of the run.</source>
        <translation>Een soort is uitgestorven, dus de grootheid V = d·N − c·ln N + b·P − a·ln P is aan het eind van de simulatie niet gedefinieerd.</translation>
    </message>
    <message>
        <source>The Euler method has moved the orbit: V = d·N − c·ln N + b·P − a·ln P changed by %1% from the first sample to the last.</source>
        <translation>De methode van Euler heeft de baan verschoven: V = d·N − c·ln N + b·P − a·ln P veranderde met %1% van het eerste tot het laatste meetpunt.</translation>
    </message>
    <message>
        <source>Comparing the run with an accurate solution...</source>
        <translation>De simulatie wordt vergeleken met een nauwkeurige oplossing...</translation>
    </message>
    <message>
        <source>Beside an accurate solution the run differs by at most %1 % of a species&apos; largest population (%2, at year %3), as far as the accurate solution stays within the computer&apos;s numbers.</source>
        <translation>Naast een nauwkeurige oplossing wijkt de simulatie hoogstens %1 % af van de grootste populatie van een soort (%2, in jaar %3), zolang de nauwkeurige oplossing binnen de getallen van de computer blijft.</translation>
    </message>
    <message>
        <source>Beside an accurate solution the run differs by at most %1 % of a species&apos; largest population (%2, at year %3).</source>
        <translation>Naast een nauwkeurige oplossing wijkt de simulatie hoogstens %1 % af van de grootste populatie van een soort (%2, in jaar %3).</translation>
    </message>
</context>
<context>
    <name>TfZRVS</name>
    <message>
        <source>3-species predator-prey samples</source>
        <translation>Voorbeelden van het prooi-predatormodel met 3 soorten</translation>
    </message>
    <message>
        <source>Please, select one of the application included samples:</source>
        <translation>Kies een van de meegeleverde voorbeelden:</translation>
    </message>
    <message>
        <source> Lowest-level species only</source>
        <translation> Alleen de onderste soort</translation>
    </message>
    <message>
        <source> Mid-level species only</source>
        <translation> Alleen de middelste soort</translation>
    </message>
    <message>
        <source> No low-level species</source>
        <translation> Geen onderste soort</translation>
    </message>
    <message>
        <source> No mid-level species</source>
        <translation> Geen middelste soort</translation>
    </message>
    <message>
        <source> No top-level species (periodic oscillation)</source>
        <translation> Geen bovenste soort (periodieke schommeling)</translation>
    </message>
    <message>
        <source> No top-level species (extinction)</source>
        <translation> Geen bovenste soort (uitsterven)</translation>
    </message>
    <message>
        <source> All 3 species (periodic oscillation, ex. 1)</source>
        <translation> Alle 3 soorten (periodieke schommeling, vb. 1)</translation>
    </message>
    <message>
        <source> All 3 species (periodic oscillation, ex. 2)</source>
        <translation> Alle 3 soorten (periodieke schommeling, vb. 2)</translation>
    </message>
    <message>
        <source> All 3 species (top-level species extinction)</source>
        <translation> Alle 3 soorten (bovenste soort sterft uit)</translation>
    </message>
    <message>
        <source> All 3 species (non-monotonical fluctuations)</source>
        <translation> Alle 3 soorten (niet-monotone schommelingen)</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Kiezen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Please, select one of the samples of this lesson:</source>
        <translation>Kies een van de voorbeelden van deze les:</translation>
    </message>
</context>
<context>
    <name>TSweepWindow</name>
    <message>
        <source>Choose an input and a range, then press Run.</source>
        <translation>Kies een invoerwaarde en een bereik, en druk dan op Uitvoeren.</translation>
    </message>
    <message>
        <source>Invalid sweep</source>
        <translation>Ongeldige reeks</translation>
    </message>
    <message>
        <source>Not computed.</source>
        <translation>Niet berekend.</translation>
    </message>
    <message>
        <source>Sweep not computed</source>
        <translation>Reeks niet berekend</translation>
    </message>
    <message>
        <source>The system refused to start the threads of the runs.</source>
        <translation>Het systeem weigerde de threads van de simulaties te starten.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Geannuleerd.</translation>
    </message>
    <message>
        <source>Sweep a parameter</source>
        <translation>Een parameter variëren</translation>
    </message>
    <message>
        <source>Input to sweep</source>
        <translation>Te variëren invoer</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Van</translation>
    </message>
    <message>
        <source>The first value of the sweep</source>
        <translation>De eerste waarde van de reeks</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Tot</translation>
    </message>
    <message>
        <source>The last value of the sweep</source>
        <translation>De laatste waarde van de reeks</translation>
    </message>
    <message>
        <source>Number of values</source>
        <translation>Aantal waarden</translation>
    </message>
    <message>
        <source>From 2 to 1000</source>
        <translation>Van 2 tot 1000</translation>
    </message>
    <message>
        <source>Change of the rates in percent</source>
        <translation>Verandering van de snelheden in procenten</translation>
    </message>
    <message>
        <source>Sensitivity runs each rate this many percent lower and higher</source>
        <translation>Gevoeligheid rekent met elke snelheid zoveel procent lager en hoger</translation>
    </message>
    <message>
        <source>Linear steps</source>
        <translation>Lineaire stappen</translation>
    </message>
    <message>
        <source>Logarithmic steps</source>
        <translation>Logaritmische stappen</translation>
    </message>
    <message>
        <source>Lo&amp;garithmic populations</source>
        <translation>&amp;Logaritmische populaties</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Gevoeligheid</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Uitvoeren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Progress of the sweep</source>
        <translation>Voortgang van de reeks</translation>
    </message>
    <message>
        <source>Picture of the sweep</source>
        <translation>Afbeelding van de reeks</translation>
    </message>
    <message>
        <source>Click a value to put it into the main window.</source>
        <translation>Klik op een waarde om haar in het hoofdvenster te zetten.</translation>
    </message>
    <message>
        <source>&amp;Input</source>
        <translation>&amp;Invoer</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>&amp;Van</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>&amp;Tot</translation>
    </message>
    <message>
        <source>&amp;Values</source>
        <translation>&amp;Waarden</translation>
    </message>
    <message>
        <source>The main window&apos;s inputs have changed since this sweep: a click writes no value; Run sweeps the inputs as they are now.</source>
        <translation>De invoer van het hoofdvenster is veranderd sinds deze reeks: een klik schrijft geen waarde; Uitvoeren berekent de reeks met de invoer zoals die nu is.</translation>
    </message>
</context>
<context>
    <name>TTableWindow</name>
    <message>
        <source>Table of the run</source>
        <translation>Tabel van de simulatie</translation>
    </message>
    <message>
        <source>Populations year by year</source>
        <translation>Populaties jaar na jaar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>Copies the selected cells as tab-separated text (Ctrl+C)</source>
        <translation>Kopieert de geselecteerde cellen als tekst met tabs ertussen (Ctrl+C)</translation>
    </message>
    <message>
        <source>&amp;Export as CSV...</source>
        <translation>&amp;Exporteren als CSV...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Table of the run: %1</source>
        <translation>Tabel van de simulatie: %1</translation>
    </message>
</context>
<context>
    <name>TRunPlayer</name>
    <message>
        <source>No sound device: the run cannot be heard on this computer.</source>
        <translation>Geen geluidsapparaat: de simulatie is op deze computer niet te horen.</translation>
    </message>
    <message>
        <source>The sound device could not be opened: the run cannot be heard.</source>
        <translation>Het geluidsapparaat kon niet worden geopend: de simulatie is niet te horen.</translation>
    </message>
    <message>
        <source>Listening: each species&apos; pitch follows its population, the whole run in %1 seconds.</source>
        <translation>Luisteren: de toonhoogte van elke soort volgt haar populatie, de hele simulatie in %1 seconden.</translation>
    </message>
    <message>
        <source>This build of Zorvane plays no sound: it was built without Qt Multimedia.</source>
        <translation>Deze versie van Zorvane speelt geen geluid af: ze is gebouwd zonder Qt Multimedia.</translation>
    </message>
</context>
<context>
    <name>Web</name>
    <message>
        <source>Copy link to this lesson</source>
        <translation>Link naar deze les kopiëren</translation>
    </message>
    <message>
        <source>The link opens this lesson (it is also on the clipboard):</source>
        <translation>De link opent deze les (hij staat ook op het klembord):</translation>
    </message>
</context>
</TS>
