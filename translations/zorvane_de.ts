<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>HelpText</name>
    <message>
        <source>Unable to open file &quot;%1&quot;: it is not a regular file</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden: Sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>Unable to open file &quot;%1&quot;: %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; is too large to show: %2 bytes, at most %3 bytes</source>
        <translation>Die Hilfedatei „%1“ ist zu groß zum Anzeigen: %2 Bytes, höchstens %3 Bytes</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; is too large to show: more than %2 bytes</source>
        <translation>Die Hilfedatei „%1“ ist zu groß zum Anzeigen: mehr als %2 Bytes</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; is not UTF-8 text (line %2)</source>
        <translation>Die Hilfedatei „%1“ ist kein UTF-8-Text (Zeile %2)</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>Initial number of all species must be &gt;= 1 for proper graphical simulation</source>
        <translation>Die Anfangszahl jeder Art muss für die bildliche Simulation &gt;= 1 sein</translation>
    </message>
    <message>
        <source>To many animals for proper graphical simulation</source>
        <translation>Zu viele Tiere für die bildliche Simulation</translation>
    </message>
    <message>
        <source>3-species predator-prey model.</source>
        <translation>Räuber-Beute-Modell mit 3 Arten.</translation>
    </message>
    <message>
        <source>3-species predator-prey model (lowest-level species only).</source>
        <translation>Räuber-Beute-Modell mit 3 Arten (nur unterste Art).</translation>
    </message>
    <message>
        <source>3-species predator-prey model (mid-level species only).</source>
        <translation>Räuber-Beute-Modell mit 3 Arten (nur mittlere Art).</translation>
    </message>
    <message>
        <source>3-species predator-prey model (top-level species only).</source>
        <translation>Räuber-Beute-Modell mit 3 Arten (nur oberste Art).</translation>
    </message>
    <message>
        <source>3-species predator-prey model (no lowest-level species).</source>
        <translation>Räuber-Beute-Modell mit 3 Arten (ohne unterste Art).</translation>
    </message>
    <message>
        <source>3-species predator-prey model (no mid-level species).</source>
        <translation>Räuber-Beute-Modell mit 3 Arten (ohne mittlere Art).</translation>
    </message>
    <message>
        <source>3-species predator-prey model (no top-level species).</source>
        <translation>Räuber-Beute-Modell mit 3 Arten (ohne oberste Art).</translation>
    </message>
    <message>
        <source>Lotka-Volterra values:</source>
        <translation>Lotka-Volterra-Werte:</translation>
    </message>
    <message>
        <source>Population curves over %1 years.</source>
        <translation>Populationskurven über %1 Jahre.</translation>
    </message>
    <message>
        <source>species %1 is absent.</source>
        <translation>Art %1 fehlt.</translation>
    </message>
    <message>
        <source>%1 (species %2) from %3 to %4.</source>
        <translation>%1 (Art %2) von %3 bis %4.</translation>
    </message>
    <message>
        <source>lowest-level species</source>
        <translation>unterste Art</translation>
    </message>
    <message>
        <source>mid-level species</source>
        <translation>mittlere Art</translation>
    </message>
    <message>
        <source>top-level species</source>
        <translation>oberste Art</translation>
    </message>
    <message>
        <source>Species 1 initial population must be greater than 0</source>
        <translation>Die Anfangspopulation von Art 1 muss größer als 0 sein</translation>
    </message>
    <message>
        <source>Species 2 initial population must be greater than 0</source>
        <translation>Die Anfangspopulation von Art 2 muss größer als 0 sein</translation>
    </message>
    <message>
        <source>Species 3 initial population must be greater than 0</source>
        <translation>Die Anfangspopulation von Art 3 muss größer als 0 sein</translation>
    </message>
    <message>
        <source>At least one species population must be greater than 0</source>
        <translation>Mindestens eine Population muss größer als 0 sein</translation>
    </message>
    <message>
        <source>Species 1 natural growth rate must be greater than 0</source>
        <translation>Die natürliche Wachstumsrate von Art 1 muss größer als 0 sein</translation>
    </message>
    <message>
        <source>Species 1 predation death rate must be greater than 0</source>
        <translation>Die Sterberate von Art 1 durch Fressfeinde muss größer als 0 sein</translation>
    </message>
    <message>
        <source>Species 2 natural death rate must be greater than 0</source>
        <translation>Die natürliche Sterberate von Art 2 muss größer als 0 sein</translation>
    </message>
    <message>
        <source>Species 2 predation growth rate must be greater than 0</source>
        <translation>Die Wachstumsrate von Art 2 durch Beute muss größer als 0 sein</translation>
    </message>
    <message>
        <source>Species 2 predation death rate must be greater than 0</source>
        <translation>Die Sterberate von Art 2 durch Fressfeinde muss größer als 0 sein</translation>
    </message>
    <message>
        <source>Species 3 natural death rate must be greater than 0</source>
        <translation>Die natürliche Sterberate von Art 3 muss größer als 0 sein</translation>
    </message>
    <message>
        <source>Species 3 predation growth rate must be greater than 0</source>
        <translation>Die Wachstumsrate von Art 3 durch Beute muss größer als 0 sein</translation>
    </message>
    <message>
        <source>Time period must be greater than or equal to %1 years</source>
        <translation>Der Zeitraum muss mindestens %1 Jahre betragen</translation>
    </message>
    <message>
        <source>Time period must be less than or equal to %1 years</source>
        <translation>Der Zeitraum darf höchstens %1 Jahre betragen</translation>
    </message>
    <message>
        <source>Single species model</source>
        <translation>Modell mit einer Art</translation>
    </message>
    <message>
        <source>Parameters A, B, C, D, E, G set to 0!</source>
        <translation>Parameter A, B, C, D, E, G auf 0 gesetzt!</translation>
    </message>
    <message>
        <source>Parameters A, B, D, E, F, G set to 0!</source>
        <translation>Parameter A, B, D, E, F, G auf 0 gesetzt!</translation>
    </message>
    <message>
        <source>Parameters B, C, D, E, F, G set to 0!</source>
        <translation>Parameter B, C, D, E, F, G auf 0 gesetzt!</translation>
    </message>
    <message>
        <source>Two species model</source>
        <translation>Modell mit zwei Arten</translation>
    </message>
    <message>
        <source>Parameters A, B, D set to 0!</source>
        <translation>Parameter A, B, D auf 0 gesetzt!</translation>
    </message>
    <message>
        <source>Parameters B, C, D, E, G set to 0!</source>
        <translation>Parameter B, C, D, E, G auf 0 gesetzt!</translation>
    </message>
    <message>
        <source>Parameters E, F, G set to 0!</source>
        <translation>Parameter E, F, G auf 0 gesetzt!</translation>
    </message>
    <message>
        <source>The top predator can coexist: a·g = b·f</source>
        <translation>Der Spitzenprädator kann koexistieren: a·g = b·f</translation>
    </message>
    <message>
        <source>The top predator dies out: a·g &lt; b·f</source>
        <translation>Der Spitzenprädator stirbt aus: a·g &lt; b·f</translation>
    </message>
    <message>
        <source>No balance: the swings grow wider and wider (a·g &gt; b·f)</source>
        <translation>Kein Gleichgewicht: Die Schwankungen werden immer größer (a·g &gt; b·f)</translation>
    </message>
    <message>
        <source>Prey and predator cycle around the equilibrium N* = c/d, P* = a/b</source>
        <translation>Beute und Räuber kreisen um das Gleichgewicht N* = c/d, P* = a/b</translation>
    </message>
    <message>
        <source>Without the mid-level species the prey grows and the top predator starves</source>
        <translation>Ohne die mittlere Art wächst die Beute, und der Spitzenprädator verhungert</translation>
    </message>
    <message>
        <source>Without predators the prey grows without limit</source>
        <translation>Ohne Räuber wächst die Beute unbegrenzt</translation>
    </message>
    <message>
        <source>Without prey the mid-level species dies out, and the top predator with it</source>
        <translation>Ohne Beute stirbt die mittlere Art aus und mit ihr der Spitzenprädator</translation>
    </message>
    <message>
        <source>Without prey the mid-level species dies out</source>
        <translation>Ohne Beute stirbt die mittlere Art aus</translation>
    </message>
    <message>
        <source>Without its prey the top predator dies out</source>
        <translation>Ohne seine Beute stirbt der Spitzenprädator aus</translation>
    </message>
    <message>
        <source>run %1: </source>
        <translation>Lauf %1: </translation>
    </message>
    <message>
        <source>same inputs</source>
        <translation>gleiche Eingaben</translation>
    </message>
    <message>
        <source>%1 = %2 (now %3)</source>
        <translation>%1 = %2 (jetzt %3)</translation>
    </message>
    <message>
        <source>; one cycle takes %1 years; the run shows %2 full cycles</source>
        <translation>; ein Zyklus dauert %1 Jahre; der Lauf zeigt %2 volle Zyklen</translation>
    </message>
    <message>
        <source>t = %1 years</source>
        <translation>t = %1 Jahre</translation>
    </message>
    <message>
        <source>mouse</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>worm</source>
        <translation>Wurm</translation>
    </message>
    <message>
        <source>snake</source>
        <translation>Schlange</translation>
    </message>
    <message>
        <source>robin</source>
        <translation>Rotkehlchen</translation>
    </message>
    <message>
        <source>owl</source>
        <translation>Eule</translation>
    </message>
    <message>
        <source>falcon</source>
        <translation>Falke</translation>
    </message>
    <message>
        <source>The simulation time interval must be from %1 to %2 seconds per year.</source>
        <translation>Die Simulationszeit muss zwischen %1 und %2 Sekunden pro Jahr liegen.</translation>
    </message>
    <message>
        <source>The range of %1 must have finite ends.</source>
        <translation>Der Bereich von %1 muss endliche Grenzen haben.</translation>
    </message>
    <message>
        <source>&quot;From&quot; must be smaller than &quot;To&quot;.</source>
        <translation>„Von“ muss kleiner als „Bis“ sein.</translation>
    </message>
    <message>
        <source>The number of values must be between %1 and %2.</source>
        <translation>Die Anzahl der Werte muss zwischen %1 und %2 liegen.</translation>
    </message>
    <message>
        <source>The values of %1 must not be negative.</source>
        <translation>Die Werte von %1 dürfen nicht negativ sein.</translation>
    </message>
    <message>
        <source>Logarithmic steps need a range above 0.</source>
        <translation>Logarithmische Schritte brauchen einen Bereich über 0.</translation>
    </message>
    <message>
        <source>The species of %1 takes no part in the run; give it an initial population first.</source>
        <translation>Die Art von %1 nimmt am Lauf nicht teil; gib ihr zuerst eine Anfangspopulation.</translation>
    </message>
    <message>
        <source>An initial population swept must stay above 0.</source>
        <translation>Eine variierte Anfangspopulation muss über 0 bleiben.</translation>
    </message>
    <message>
        <source>The change of the rates must be more than 0 and less than 100 %.</source>
        <translation>Die Änderung der Raten muss größer als 0 und kleiner als 100 % sein.</translation>
    </message>
    <message>
        <source>Computing %1 runs...</source>
        <translation>%1 Läufe werden berechnet...</translation>
    </message>
    <message>
        <source>%1 runs of %2 from %3 to %4 over %5 years. Click a value to use it.</source>
        <translation>%1 Läufe von %2 von %3 bis %4 über %5 Jahre. Klicke auf einen Wert, um ihn zu übernehmen.</translation>
    </message>
    <message>
        <source>Each of the seven rates %1 % lower and higher, over %2 years.</source>
        <translation>Jede der sieben Raten %1 % niedriger und höher, über %2 Jahre.</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>%1 (animals)</source>
        <translation>%1 (Tiere)</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>± %</source>
        <translation>± %</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: &quot;%2&quot; is not a valid number.</source>
        <translation>„%1“: „%2“ ist keine gültige Zahl.</translation>
    </message>
    <message>
        <source>%1 of them grew beyond %2 animals, more than any habitat holds.</source>
        <translation>%1 davon wuchsen über %2 Tiere hinaus, mehr als ein Lebensraum fasst.</translation>
    </message>
    <message>
        <source>Too many animals for exact chance runs: at the start&apos;s rates a run would need about %1 events, more than %2. Make the populations or the period smaller.</source>
        <translation>Zu viele Tiere für genaue Zufallsläufe: Bei den Raten des Anfangs bräuchte ein Lauf etwa %1 Ereignisse, mehr als %2. Verkleinere die Populationen oder den Zeitraum.</translation>
    </message>
    <message>
        <source>Too many animals for exact chance runs: at the start&apos;s rates a run would need more than %1 events. Make the populations or the period smaller.</source>
        <translation>Zu viele Tiere für genaue Zufallsläufe: Bei den Raten des Anfangs bräuchte ein Lauf mehr als %1 Ereignisse. Verkleinere die Populationen oder den Zeitraum.</translation>
    </message>
    <message>
        <source>Too many animals for exact chance runs: a run needed more than %1 events. Make the populations or the period smaller.</source>
        <translation>Zu viele Tiere für genaue Zufallsläufe: Ein Lauf brauchte mehr als %1 Ereignisse. Verkleinere die Populationen oder den Zeitraum.</translation>
    </message>
    <message>
        <source>species %1</source>
        <translation>Art %1</translation>
    </message>
    <message>
        <source>%1: never died out</source>
        <translation>%1: nie ausgestorben</translation>
    </message>
    <message>
        <source>%1: died out in %2 % of runs, after %3 years on average</source>
        <translation>%1: in %2 % der Läufe ausgestorben, nach durchschnittlich %3 Jahren</translation>
    </message>
    <message>
        <source>A fit needs observations at two times at least; the file has one row.</source>
        <translation>Eine Anpassung braucht Beobachtungen zu mindestens zwei Zeitpunkten; die Datei hat eine Zeile.</translation>
    </message>
    <message>
        <source>All the observed counts are 0 or missing: there is nothing to fit.</source>
        <translation>Alle beobachteten Zählwerte sind 0 oder fehlen: Es gibt nichts anzupassen.</translation>
    </message>
    <message>
        <source>The observations have counts of %1, but species %2 takes no part in the run: give it an initial population above 0.</source>
        <translation>Die Beobachtungen haben Zählwerte von %1, aber Art %2 nimmt am Lauf nicht teil: Gib ihr eine Anfangspopulation über 0.</translation>
    </message>
    <message>
        <source>The count of %1 at %2 is 0, which has no logarithm: fit the counts themselves, or leave that cell empty.</source>
        <translation>Der Zählwert von %1 bei %2 ist 0, und 0 hat keinen Logarithmus: Passe die Zählwerte selbst an oder lass diese Zelle leer.</translation>
    </message>
    <message>
        <source>The fit starts from the main window&apos;s values, and %1 is 0 there: give it a value above 0, or leave it out of the fit.</source>
        <translation>Die Anpassung beginnt mit den Werten des Hauptfensters, und dort ist %1 gleich 0: Gib ihm einen Wert über 0 oder lass es aus der Anpassung heraus.</translation>
    </message>
    <message>
        <source>Choose at least one input to fit.</source>
        <translation>Wähle mindestens eine Eingabe zum Anpassen.</translation>
    </message>
    <message>
        <source>%1 inputs cannot be fitted to %2 counts: choose fewer inputs.</source>
        <translation>%1 Eingaben lassen sich nicht an %2 Zählwerte anpassen: Wähle weniger Eingaben.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: the value &quot;%3&quot; of &quot;%4&quot; in [%5] is not a whole number.</source>
        <translation>„%1“, Zeile %2: Der Wert „%3“ von „%4“ in [%5] ist keine ganze Zahl.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: the value &quot;%3&quot; of &quot;%4&quot; in [%5] is not a number.</source>
        <translation>„%1“, Zeile %2: Der Wert „%3“ von „%4“ in [%5] ist keine Zahl.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: the text is UTF-16; save the lesson as UTF-8 text.</source>
        <translation>„%1“, Zeile %2: Der Text ist UTF-16; speichere die Lektion als UTF-8-Text.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: the text is not UTF-8 but in another encoding (Latin-1, perhaps); save the lesson as UTF-8 text.</source>
        <translation>„%1“, Zeile %2: Der Text ist nicht UTF-8, sondern in einer anderen Kodierung (vielleicht Latin-1); speichere die Lektion als UTF-8-Text.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: the file holds binary data, not the text of a lesson.</source>
        <translation>„%1“, Zeile %2: Die Datei enthält Binärdaten, nicht den Text einer Lektion.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: &quot;%3&quot; is not a line of a sample file, which holds [sections], key=value lines and ; comments.</source>
        <translation>„%1“, Zeile %2: „%3“ ist keine Zeile einer Beispieldatei, die [Abschnitte], Zeilen Schlüssel=Wert und ;-Kommentare enthält.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: [%3] is not one of [Sample1] to [Sample10]: a lesson holds at most ten samples.</source>
        <translation>„%1“, Zeile %2: [%3] ist keiner von [Sample1] bis [Sample10]: Eine Lektion enthält höchstens zehn Beispiele.</translation>
    </message>
    <message>
        <source>Sample %1</source>
        <translation>Beispiel %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no sample: a lesson has sections [Sample1] to [Sample10].</source>
        <translation>„%1“ enthält kein Beispiel: Eine Lektion hat die Abschnitte [Sample1] bis [Sample10].</translation>
    </message>
    <message>
        <source>The lesson file &quot;%1&quot; cannot be read: %2.</source>
        <translation>Die Lektion „%1“ kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The lesson file &quot;%1&quot; does not exist (any more).</source>
        <translation>Die Lektion „%1“ gibt es nicht (mehr).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a lesson file.</source>
        <translation>„%1“ ist ein Ordner, keine Lektion.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file that can be read whole, so not a lesson file.</source>
        <translation>„%1“ ist keine Datei, die sich ganz lesen lässt, also keine Lektion.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large for a lesson file: %2 KB, where a lesson takes at most %3 KB.</source>
        <translation>„%1“ ist zu groß für eine Lektion: %2 KB, wo eine Lektion höchstens %3 KB hat.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid number</source>
        <translation>„%1“ ist keine gültige Zahl</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid whole number</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>Line %1, column %2: a second column for &quot;%3&quot;.</source>
        <translation>Zeile %1, Spalte %2: eine zweite Spalte für „%3“.</translation>
    </message>
    <message>
        <source>The file holds no header row and no observations.</source>
        <translation>Die Datei enthält weder eine Kopfzeile noch Beobachtungen.</translation>
    </message>
    <message>
        <source>Line %1: the header names no column of counts after the column of times.</source>
        <translation>Zeile %1: Die Kopfzeile nennt nach der Spalte der Zeiten keine Spalte mit Zählwerten.</translation>
    </message>
    <message>
        <source>Line %1, column %2: more than three columns of counts; there are three species.</source>
        <translation>Zeile %1, Spalte %2: mehr als drei Spalten mit Zählwerten; es gibt drei Arten.</translation>
    </message>
    <message>
        <source>Line %1: the header is not followed by any row of observations.</source>
        <translation>Zeile %1: Auf die Kopfzeile folgt keine Zeile mit Beobachtungen.</translation>
    </message>
    <message>
        <source>Line %1: the first row holds numbers; a header row naming the columns comes first.</source>
        <translation>Zeile %1: Die erste Zeile enthält Zahlen; zuerst kommt eine Kopfzeile, die die Spalten benennt.</translation>
    </message>
    <message>
        <source>Line %1, column %2: more cells than the header has (%3).</source>
        <translation>Zeile %1, Spalte %2: mehr Zellen, als die Kopfzeile hat (%3).</translation>
    </message>
    <message>
        <source>Line %1, column %2: the time is missing.</source>
        <translation>Zeile %1, Spalte %2: Die Zeit fehlt.</translation>
    </message>
    <message>
        <source>Line %1, column %2: &quot;%3&quot; is not a number.</source>
        <translation>Zeile %1, Spalte %2: „%3“ ist keine Zahl.</translation>
    </message>
    <message>
        <source>Line %1, column %2: the times must increase, but %3 follows %4.</source>
        <translation>Zeile %1, Spalte %2: Die Zeiten müssen zunehmen, aber %3 folgt auf %4.</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3 is more than %4 years after the first time, %5.</source>
        <translation>Zeile %1, Spalte %2: %3 liegt mehr als %4 Jahre nach der ersten Zeit, %5.</translation>
    </message>
    <message>
        <source>Line %1, column %2: a count cannot be negative (%3).</source>
        <translation>Zeile %1, Spalte %2: Ein Zählwert kann nicht negativ sein (%3).</translation>
    </message>
    <message>
        <source>The initial populations are beyond what the program can compute: %1 overflows in the run&apos;s first step. Choose smaller initial populations.</source>
        <translation>Die Anfangspopulationen liegen jenseits dessen, was das Programm berechnen kann: %1 läuft schon im ersten Schritt über. Wähle kleinere Anfangspopulationen.</translation>
    </message>
    <message>
        <source>The population of %1 grows beyond what the program can compute after %2 years. Choose a shorter time period or smaller rates.</source>
        <translation>%1: Die Population wächst nach %2 Jahren über das hinaus, was das Programm berechnen kann. Wähle einen kürzeren Zeitraum oder kleinere Raten.</translation>
    </message>
    <message>
        <source>The populations grow beyond what the program can compute. Choose a shorter time period or smaller rates.</source>
        <translation>Die Populationen wachsen über das hinaus, was das Programm berechnen kann. Wähle einen kürzeren Zeitraum oder kleinere Raten.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: [%3] gives no value of &quot;%4&quot;; every sample of a lesson gives n0, p0, q0, a to g and time.</source>
        <translation>„%1“, Zeile %2: [%3] gibt keinen Wert für „%4“ an; jedes Beispiel einer Lektion gibt n0, p0, q0, a bis g und time an.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: [%3] is not one of [Sample1] to [Sample10]: samples are numbered from 1, without leading zeros.</source>
        <translation>„%1“, Zeile %2: [%3] ist keiner von [Sample1] bis [Sample10]: Die Beispiele werden ab 1 gezählt, ohne führende Nullen.</translation>
    </message>
    <message>
        <source>Line %1: the text is UTF-16; save the observations as UTF-8 text.</source>
        <translation>Zeile %1: Der Text ist UTF-16; speichere die Beobachtungen als UTF-8-Text.</translation>
    </message>
    <message>
        <source>Line %1: the file holds binary data, not observations.</source>
        <translation>Zeile %1: Die Datei enthält Binärdaten, keine Beobachtungen.</translation>
    </message>
    <message>
        <source>The file holds times but no count: every cell of its columns of counts is empty.</source>
        <translation>Die Datei enthält Zeiten, aber keinen Zählwert: Jede Zelle ihrer Spalten mit Zählwerten ist leer.</translation>
    </message>
    <message>
        <source>; one cycle takes %1 years (measured over the one full cycle the run shows)</source>
        <translation>; ein Zyklus dauert %1 Jahre (gemessen über den einen vollen Zyklus, den der Lauf zeigt)</translation>
    </message>
    <message>
        <source>; one cycle takes %1 years (measured on the model&apos;s orbit continued beyond the %2 years shown)</source>
        <translation>; ein Zyklus dauert %1 Jahre (gemessen an der Bahn des Modells, über die gezeigten %2 Jahre hinaus fortgesetzt)</translation>
    </message>
    <message>
        <source>Population curves from year %1 to year %2 of %3.</source>
        <translation>Populationskurven von Jahr %1 bis Jahr %2 von %3.</translation>
    </message>
    <message>
        <source>%1 takes no part.</source>
        <translation>%1 nimmt nicht teil.</translation>
    </message>
    <message>
        <source>%1: from %2, lowest %3 in year %4, highest %5 in year %6.</source>
        <translation>%1: ab %2, am wenigsten %3 im Jahr %4, am meisten %5 im Jahr %6.</translation>
    </message>
    <message>
        <source>%1 dies out in year %2.</source>
        <translation>%1 stirbt im Jahr %2 aus.</translation>
    </message>
    <message>
        <source>The run shows no cycle that repeats.</source>
        <translation>Der Lauf zeigt keinen Zyklus, der sich wiederholt.</translation>
    </message>
    <message>
        <source>The habitat in year %1 of %2.</source>
        <translation>Der Lebensraum im Jahr %1 von %2.</translation>
    </message>
    <message>
        <source>%1: %2 animals, shown by %3 pictures.</source>
        <translation>%1: %2 Tiere, gezeigt von %3 Bildern.</translation>
    </message>
    <message>
        <source>Phase plane of %1 across and %2 up: the orbit runs from %3 to %4 %1 and from %5 to %6 %2.</source>
        <translation>Phasenebene mit %1 nach rechts und %2 nach oben: die Bahn reicht von %3 bis %4 %1 und von %5 bis %6 %2.</translation>
    </message>
    <message>
        <source>It goes around the equilibrium (%1).</source>
        <translation>Sie umläuft das Gleichgewicht (%1).</translation>
    </message>
    <message>
        <source>The equilibrium (%1) lies outside it.</source>
        <translation>Das Gleichgewicht (%1) liegt außerhalb von ihr.</translation>
    </message>
    <message>
        <source>Sweep of %1 from %2 to %3 in %4 runs.</source>
        <translation>Parameterreihe von %1 von %2 bis %3 in %4 Läufen.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>%1 survives at every value.</source>
        <translation>%1 überlebt bei jedem Wert.</translation>
    </message>
    <message>
        <source>%1 dies out at every value.</source>
        <translation>%1 stirbt bei jedem Wert aus.</translation>
    </message>
    <message>
        <source>%1 dies out at %2 = %3.</source>
        <translation>%1 stirbt aus bei %2 = %3.</translation>
    </message>
    <message>
        <source>%1 chance runs over %2 years: %3.</source>
        <translation>%1 Zufallsläufe über %2 Jahre: %3.</translation>
    </message>
    <message>
        <source>Fitted values: %1. The misfit was %2 before the fit and is %3 after it.</source>
        <translation>Angepasste Werte: %1. Die Abweichung war %2 vor der Anpassung und ist %3 danach.</translation>
    </message>
    <message>
        <source>Phase plane of %1 across and %2 up, zoomed to %3 to %4 %1 and %5 to %6 %2.</source>
        <translation>Phasenebene mit %1 nach rechts und %2 nach oben, gezoomt auf %3 bis %4 %1 und %5 bis %6 %2.</translation>
    </message>
    <message>
        <source>The orbit there runs from %1 to %2 %3 and from %4 to %5 %6.</source>
        <translation>Die Bahn reicht dort von %1 bis %2 %3 und von %4 bis %5 %6.</translation>
    </message>
    <message>
        <source>No part of the orbit lies there.</source>
        <translation>Dort liegt kein Teil der Bahn.</translation>
    </message>
    <message>
        <source>Years %1 to %2 shown.</source>
        <translation>Gezeigt sind die Jahre %1 bis %2.</translation>
    </message>
    <message>
        <source>%1: died out by year %2 in %3 % of runs.</source>
        <translation>%1: bis zum Jahr %2 in %3 % der Läufe ausgestorben.</translation>
    </message>
</context>
<context>
    <name>PictureCommands</name>
    <message>
        <source>Copy picture</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Save picture as PNG...</source>
        <translation>Bild als PNG speichern...</translation>
    </message>
    <message>
        <source>Save picture as SVG...</source>
        <translation>Bild als SVG speichern...</translation>
    </message>
    <message>
        <source>Save picture as PDF...</source>
        <translation>Bild als PDF speichern...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Export data as CSV...</source>
        <translation>Daten als CSV exportieren...</translation>
    </message>
    <message>
        <source>Phase plane...</source>
        <translation>Phasenebene...</translation>
    </message>
    <message>
        <source>Keep for comparison</source>
        <translation>Zum Vergleich behalten</translation>
    </message>
    <message>
        <source>Clear comparison</source>
        <translation>Vergleich löschen</translation>
    </message>
    <message>
        <source>Sweep a parameter...</source>
        <translation>Parameter variieren...</translation>
    </message>
    <message>
        <source>Explore with sliders...</source>
        <translation>Mit Schiebereglern erkunden...</translation>
    </message>
    <message>
        <source>File not saved</source>
        <translation>Datei nicht gespeichert</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2.
Nothing has been saved.</source>
        <translation>Die Datei „%1“ konnte nicht geschrieben werden: %2.
Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>Save picture as PNG</source>
        <translation>Bild als PNG speichern</translation>
    </message>
    <message>
        <source>Save picture as SVG</source>
        <translation>Bild als SVG speichern</translation>
    </message>
    <message>
        <source>Save picture as PDF</source>
        <translation>Bild als PDF speichern</translation>
    </message>
    <message>
        <source>Export data as CSV</source>
        <translation>Daten als CSV exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Not printed</source>
        <translation>Nicht gedruckt</translation>
    </message>
    <message>
        <source>Printing to &quot;%1&quot; could not begin.
Nothing has been printed.</source>
        <translation>Der Druck auf „%1“ konnte nicht beginnen.
Es wurde nichts gedruckt.</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>SVG pictures (*.svg)</source>
        <translation>SVG-Bilder (*.svg)</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
    <message>
        <source>Export every run as CSV...</source>
        <translation>Jeden Lauf als CSV exportieren...</translation>
    </message>
    <message>
        <source>Chance...</source>
        <translation>Zufall...</translation>
    </message>
    <message>
        <source>Accuracy of the run...</source>
        <translation>Genauigkeit des Laufs...</translation>
    </message>
    <message>
        <source>Open observations...</source>
        <translation>Beobachtungen öffnen...</translation>
    </message>
    <message>
        <source>Close observations</source>
        <translation>Beobachtungen schließen</translation>
    </message>
    <message>
        <source>Fit to observations...</source>
        <translation>An Beobachtungen anpassen...</translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>Zoom zurücksetzen</translation>
    </message>
    <message>
        <source>Files with title and rates</source>
        <translation>Dateien mit Titel und Raten</translation>
    </message>
    <message>
        <source>Table of the run</source>
        <translation>Tabelle des Laufs</translation>
    </message>
    <message>
        <source>Describe...</source>
        <translation>Beschreiben...</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Anhören</translation>
    </message>
    <message>
        <source>Stop listening</source>
        <translation>Anhören beenden</translation>
    </message>
</context>
<context>
    <name>Plot</name>
    <message>
        <source>start of the run</source>
        <translation>Beginn des Laufs</translation>
    </message>
    <message>
        <source>equilibrium</source>
        <translation>Gleichgewicht</translation>
    </message>
    <message>
        <source>[Years]</source>
        <translation>[Jahre]</translation>
    </message>
    <message>
        <source>%1 (logarithmic)</source>
        <translation>%1 (logarithmisch)</translation>
    </message>
    <message>
        <source>population (logarithmic)</source>
        <translation>Population (logarithmisch)</translation>
    </message>
    <message>
        <source>population</source>
        <translation>Population</translation>
    </message>
    <message>
        <source>%1 survives →</source>
        <translation>%1 überlebt →</translation>
    </message>
    <message>
        <source>← %1 survives</source>
        <translation>← %1 überlebt</translation>
    </message>
    <message>
        <source>Change of the mean population when a rate is %1 % lower (light) or higher (full)</source>
        <translation>Änderung der mittleren Population, wenn eine Rate %1 % niedriger (hell) oder höher (voll) ist</translation>
    </message>
    <message>
        <source>%1 (mean %2)</source>
        <translation>%1 (Mittel %2)</translation>
    </message>
    <message>
        <source>run %1</source>
        <translation>Lauf %1</translation>
    </message>
    <message>
        <source>Euler&apos;s method, %1 steps a year</source>
        <translation>Euler-Verfahren, %1 Schritte pro Jahr</translation>
    </message>
    <message>
        <source>accurate solution (Dormand–Prince, tolerance %1)</source>
        <translation>genaue Lösung (Dormand–Prince, Toleranz %1)</translation>
    </message>
    <message>
        <source>Difference from the accurate solution, in per cent of each species&apos; largest population</source>
        <translation>Unterschied zur genauen Lösung, in Prozent der größten Population jeder Art</translation>
    </message>
    <message>
        <source>died out by year</source>
        <translation>ausgestorben bis zum Jahr</translation>
    </message>
    <message>
        <source>years since %1</source>
        <translation>Jahre seit %1</translation>
    </message>
    <message>
        <source>observed</source>
        <translation>beobachtet</translation>
    </message>
    <message>
        <source>observed (%1)</source>
        <translation>beobachtet (%1)</translation>
    </message>
    <message>
        <source>time 0 is %1 in the observations</source>
        <translation>Zeit 0 ist %1 in den Beobachtungen</translation>
    </message>
</context>
<context>
    <name>TZrvApplication</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>TfZRV</name>
    <message>
        <source>Biology simulation: 3-species predator–prey model</source>
        <translation>Biologie-Simulation: Räuber-Beute-Modell mit 3 Arten</translation>
    </message>
    <message>
        <source>Species1:</source>
        <translation>Art 1:</translation>
    </message>
    <message>
        <source>Species2:</source>
        <translation>Art 2:</translation>
    </message>
    <message>
        <source>Species3:</source>
        <translation>Art 3:</translation>
    </message>
    <message>
        <source>Species (low-mid-top)</source>
        <translation>Arten (unten-Mitte-oben)</translation>
    </message>
    <message>
        <source>Name species 1</source>
        <translation>Name der Art 1</translation>
    </message>
    <message>
        <source>Initial populationsize species 1</source>
        <translation>Anfangsgröße der Population von Art 1</translation>
    </message>
    <message>
        <source>Name species 2</source>
        <translation>Name der Art 2</translation>
    </message>
    <message>
        <source>Initial populationsize species 2</source>
        <translation>Anfangsgröße der Population von Art 2</translation>
    </message>
    <message>
        <source>Name species 3</source>
        <translation>Name der Art 3</translation>
    </message>
    <message>
        <source>Initial populationsize species 3</source>
        <translation>Anfangsgröße der Population von Art 3</translation>
    </message>
    <message>
        <source>Lotka-Volterra parameters</source>
        <translation>Lotka-Volterra-Parameter</translation>
    </message>
    <message>
        <source>Sp. 1 natural growth rate (a)</source>
        <translation>Art 1 Wachstumsrate (a)</translation>
    </message>
    <message>
        <source>Natural growth rate of prey in the absence of predation</source>
        <translation>Natürliche Wachstumsrate der Beute ohne Fressfeinde</translation>
    </message>
    <message>
        <source>per year</source>
        <translation>pro Jahr</translation>
    </message>
    <message>
        <source>Sp. 1 predation death rate (b)</source>
        <translation>Art 1 Sterberate Fraß (b)</translation>
    </message>
    <message>
        <source>Death rate per encounter of prey due to predation</source>
        <translation>Sterberate der Beute je Begegnung durch Fraß</translation>
    </message>
    <message>
        <source>Sp. 2 natural death rate (c)</source>
        <translation>Art 2 Sterberate (c)</translation>
    </message>
    <message>
        <source>Natural death rate of predator in the absence of food (prey)</source>
        <translation>Natürliche Sterberate des Räubers ohne Nahrung (Beute)</translation>
    </message>
    <message>
        <source>Sp. 2 predation growth rate (d)</source>
        <translation>Art 2 Wachstum Fraß (d)</translation>
    </message>
    <message>
        <source>Predator growth rate per 1 prey eaten</source>
        <translation>Wachstumsrate des Räubers je gefressener Beute</translation>
    </message>
    <message>
        <source>Sp. 2 predation death rate (e)</source>
        <translation>Art 2 Sterberate Fraß (e)</translation>
    </message>
    <message>
        <source>Sp. 3 natural death rate (f)</source>
        <translation>Art 3 Sterberate (f)</translation>
    </message>
    <message>
        <source>Sp. 3 predation growth rate (g)</source>
        <translation>Art 3 Wachstum Fraß (g)</translation>
    </message>
    <message>
        <source>Time period:</source>
        <translation>Zeitraum:</translation>
    </message>
    <message>
        <source>Simulation duration (time period to consider)</source>
        <translation>Dauer der Simulation (betrachteter Zeitraum)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Analysis</source>
        <translation>&amp;Analyse</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Samples ...</source>
        <translation>&amp;Beispiele ...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>Simulation &amp;time interval ...</source>
        <translation>Simulations&amp;zeit pro Jahr ...</translation>
    </message>
    <message>
        <source>Use &amp;alternate pictures</source>
        <translation>&amp;Andere Bilder verwenden</translation>
    </message>
    <message>
        <source>Do not display &amp;warnings</source>
        <translation>&amp;Warnungen nicht anzeigen</translation>
    </message>
    <message>
        <source>&amp;Explore with sliders...</source>
        <translation>Mit Schiebe&amp;reglern erkunden...</translation>
    </message>
    <message>
        <source>The (&amp;2-species) Lotka-Volterra model</source>
        <translation>Das Lotka-Volterra-Modell (&amp;2 Arten)</translation>
    </message>
    <message>
        <source>&amp;3-species Lotka-Volterra extension</source>
        <translation>Erweiterung auf &amp;3 Arten</translation>
    </message>
    <message>
        <source>Application &amp;help</source>
        <translation>Programm&amp;hilfe</translation>
    </message>
    <message>
        <source>&amp;Sweep a parameter...</source>
        <translation>&amp;Parameter variieren...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Population of species 1</source>
        <translation>Population von Art 1</translation>
    </message>
    <message>
        <source>Change of species 1</source>
        <translation>Änderung von Art 1</translation>
    </message>
    <message>
        <source>Population of species 2</source>
        <translation>Population von Art 2</translation>
    </message>
    <message>
        <source>Change of species 2</source>
        <translation>Änderung von Art 2</translation>
    </message>
    <message>
        <source>Population of species 3</source>
        <translation>Population von Art 3</translation>
    </message>
    <message>
        <source>Change of species 3</source>
        <translation>Änderung von Art 3</translation>
    </message>
    <message>
        <source>Species 1 name</source>
        <translation>Name von Art 1</translation>
    </message>
    <message>
        <source>Species 1 initial population</source>
        <translation>Anfangspopulation von Art 1</translation>
    </message>
    <message>
        <source>Species 2 name</source>
        <translation>Name von Art 2</translation>
    </message>
    <message>
        <source>Species 2 initial population</source>
        <translation>Anfangspopulation von Art 2</translation>
    </message>
    <message>
        <source>Species 3 name</source>
        <translation>Name von Art 3</translation>
    </message>
    <message>
        <source>Species 3 initial population</source>
        <translation>Anfangspopulation von Art 3</translation>
    </message>
    <message>
        <source>Rate a, species 1 natural growth rate</source>
        <translation>Rate a, natürliche Wachstumsrate von Art 1</translation>
    </message>
    <message>
        <source>Rate b, species 1 predation death rate</source>
        <translation>Rate b, Sterberate von Art 1 durch Fraß</translation>
    </message>
    <message>
        <source>Rate c, species 2 natural death rate</source>
        <translation>Rate c, natürliche Sterberate von Art 2</translation>
    </message>
    <message>
        <source>Rate d, species 2 predation growth rate</source>
        <translation>Rate d, Wachstumsrate von Art 2 durch Fraß</translation>
    </message>
    <message>
        <source>Rate e, species 2 predation death rate</source>
        <translation>Rate e, Sterberate von Art 2 durch Fraß</translation>
    </message>
    <message>
        <source>Rate f, species 3 natural death rate</source>
        <translation>Rate f, natürliche Sterberate von Art 3</translation>
    </message>
    <message>
        <source>Rate g, species 3 predation growth rate</source>
        <translation>Rate g, Wachstumsrate von Art 3 durch Fraß</translation>
    </message>
    <message>
        <source>Time period in years</source>
        <translation>Zeitraum in Jahren</translation>
    </message>
    <message>
        <source>Habitat</source>
        <translation>Lebensraum</translation>
    </message>
    <message>
        <source>The animals of the year shown</source>
        <translation>Die Tiere des gezeigten Jahres</translation>
    </message>
    <message>
        <source>Invalid parameters</source>
        <translation>Ungültige Parameter</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>About &quot;Zorvane&quot;</source>
        <translation>Über „Zorvane“</translation>
    </message>
    <message>
        <source>Graphics problem</source>
        <translation>Problem mit der Darstellung</translation>
    </message>
    <message>
        <source>Simulation time interval</source>
        <translation>Simulationszeit pro Jahr</translation>
    </message>
    <message>
        <source>Simulation time in sec for 1 year real time</source>
        <translation>Echte Zeit in Sekunden für 1 simuliertes Jahr</translation>
    </message>
    <message>
        <source>&amp;Open lesson file...</source>
        <translation>&amp;Lektion öffnen...</translation>
    </message>
    <message>
        <source>Save &amp;inputs as...</source>
        <translation>Eingaben &amp;speichern unter...</translation>
    </message>
    <message>
        <source>&amp;Chance...</source>
        <translation>&amp;Zufall...</translation>
    </message>
    <message>
        <source>Zorvane lessons (*.%1)</source>
        <translation>Zorvane-Lektionen (*.%1)</translation>
    </message>
    <message>
        <source>File not saved</source>
        <translation>Datei nicht gespeichert</translation>
    </message>
    <message>
        <source>%1: %2.
Nothing has been saved.</source>
        <translation>%1: %2.
Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>Save inputs as</source>
        <translation>Eingaben speichern unter</translation>
    </message>
    <message>
        <source>Caption of the lesson, shown in the sample chooser:</source>
        <translation>Titel der Lektion, in der Beispielauswahl gezeigt:</translation>
    </message>
    <message>
        <source>Comment, shown under the caption in the sample chooser:</source>
        <translation>Kommentar, unter dem Titel in der Beispielauswahl gezeigt:</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2.
Nothing has been saved.</source>
        <translation>Die Datei „%1“ konnte nicht geschrieben werden: %2.
Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>Open lesson file</source>
        <translation>Lektion öffnen</translation>
    </message>
    <message>
        <source>;;Sample files (*.ini);;All files (*)</source>
        <translation>;;Beispieldateien (*.ini);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Lesson not opened</source>
        <translation>Lektion nicht geöffnet</translation>
    </message>
    <message>
        <source>
The inputs are unchanged.</source>
        <translation>
Die Eingaben bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>&amp;Accuracy of the run...</source>
        <translation>&amp;Genauigkeit des Laufs...</translation>
    </message>
    <message>
        <source>&amp;Open observations...</source>
        <translation>Beobachtungen ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>C&amp;lose observations</source>
        <translation>Beobachtungen sch&amp;ließen</translation>
    </message>
    <message>
        <source>&amp;Fit to observations...</source>
        <translation>An Beobachtungen &amp;anpassen...</translation>
    </message>
    <message>
        <source>&amp;Table of the run...</source>
        <translation>&amp;Tabelle des Laufs...</translation>
    </message>
    <message>
        <source>Their fields and the names of the species left out are left empty.</source>
        <translation>Ihre Felder und die Namen der weggelassenen Arten bleiben leer.</translation>
    </message>
    <message>
        <source>Close the lesson&apos;s note</source>
        <translation>Hinweis der Lektion schließen</translation>
    </message>
    <message>
        <source>The lesson&apos;s caption and comment</source>
        <translation>Titel und Kommentar der Lektion</translation>
    </message>
    <message>
        <source>Describe...</source>
        <translation>Beschreiben...</translation>
    </message>
    <message>
        <source>Run started: %1 years.</source>
        <translation>Lauf gestartet: %1 Jahre.</translation>
    </message>
    <message>
        <source>Run resumed in year %1.</source>
        <translation>Lauf fortgesetzt im Jahr %1.</translation>
    </message>
    <message>
        <source>Run paused in year %1: %2.</source>
        <translation>Lauf angehalten im Jahr %1: %2.</translation>
    </message>
    <message>
        <source>Run ended after %1 years: %2.</source>
        <translation>Lauf beendet nach %1 Jahren: %2.</translation>
    </message>
    <message>
        <source>Run stopped in year %1.</source>
        <translation>Lauf gestoppt im Jahr %1.</translation>
    </message>
    <message>
        <source>%1 died out in year %2.</source>
        <translation>%1 ist im Jahr %2 ausgestorben.</translation>
    </message>
    <message>
        <source>Year %1: %2.</source>
        <translation>Jahr %1: %2.</translation>
    </message>
    <message>
        <source>Lines and &amp;marks for each species</source>
        <translation>&amp;Linien und Zeichen für jede Art</translation>
    </message>
    <message>
        <source>&amp;High contrast</source>
        <translation>&amp;Hoher Kontrast</translation>
    </message>
    <message>
        <source>Text si&amp;ze</source>
        <translation>Schrift&amp;größe</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Zorvane keeps the text size of %1.</source>
        <translation>Zorvane behält die Schriftgröße von %1 bei.</translation>
    </message>
    <message>
        <source>The text size of %1 takes effect when Zorvane starts next time.</source>
        <translation>Die Schriftgröße von %1 gilt ab dem nächsten Start von Zorvane.</translation>
    </message>
    <message>
        <source>Listen to the &amp;run</source>
        <translation>Den Lauf an&amp;hören</translation>
    </message>
    <message>
        <source>Stop listening to the &amp;run</source>
        <translation>An&amp;hören beenden</translation>
    </message>
</context>
<context>
    <name>TAccuracyWindow</name>
    <message>
        <source>The program&apos;s own: %1 steps a year</source>
        <translation>Schritt des Programms: %1 Schritte pro Jahr</translation>
    </message>
    <message>
        <source>%1 times coarser: %2 steps a year</source>
        <translation>%1-mal gröber: %2 Schritte pro Jahr</translation>
    </message>
    <message>
        <source>Computing Euler&apos;s run over %1 years...</source>
        <translation>Der Euler-Lauf über %1 Jahre wird berechnet...</translation>
    </message>
    <message>
        <source>Computing the accurate solution and Euler&apos;s run over %1 years...</source>
        <translation>Die genaue Lösung und der Euler-Lauf über %1 Jahre werden berechnet...</translation>
    </message>
    <message>
        <source>Euler&apos;s method at %1 steps a year beside the accurate solution, over %2 years.</source>
        <translation>Das Euler-Verfahren mit %1 Schritten pro Jahr neben der genauen Lösung, über %2 Jahre.</translation>
    </message>
    <message>
        <source>The populations grow beyond what the program can compute after year %1; the comparison ends there.</source>
        <translation>Die Populationen wachsen nach dem Jahr %1 über das hinaus, was das Programm berechnen kann; der Vergleich endet dort.</translation>
    </message>
    <message>
        <source>At this step Euler&apos;s method leaves the range of the computer&apos;s numbers at year %1.</source>
        <translation>Bei diesem Schritt verlässt das Euler-Verfahren im Jahr %1 den Zahlenbereich des Computers.</translation>
    </message>
    <message>
        <source>out of range</source>
        <translation>außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>Accuracy of the run</source>
        <translation>Genauigkeit des Laufs</translation>
    </message>
    <message>
        <source>Euler&apos;s step</source>
        <translation>Euler-Schritt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Progress of the computation</source>
        <translation>Fortschritt der Berechnung</translation>
    </message>
    <message>
        <source>Euler&apos;s error grows in proportion to its step: a step ten times as long gives about ten times the difference (a method of the first order).</source>
        <translation>Der Fehler des Euler-Verfahrens wächst proportional zu seinem Schritt: Ein zehnmal so langer Schritt gibt etwa den zehnfachen Unterschied (ein Verfahren erster Ordnung).</translation>
    </message>
    <message>
        <source>Picture of the run beside the accurate solution</source>
        <translation>Bild des Laufs neben der genauen Lösung</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Largest difference</source>
        <translation>Größter Unterschied</translation>
    </message>
    <message>
        <source>In per cent of its maximum</source>
        <translation>In Prozent ihres Höchstwerts</translation>
    </message>
    <message>
        <source>At year</source>
        <translation>Im Jahr</translation>
    </message>
    <message>
        <source>Largest difference of each species</source>
        <translation>Größter Unterschied jeder Art</translation>
    </message>
    <message>
        <source>Euler&apos;s &amp;step</source>
        <translation>Euler-&amp;Schritt</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
</context>
<context>
    <name>TChanceWindow</name>
    <message>
        <source>Invalid chance runs</source>
        <translation>Ungültige Zufallsläufe</translation>
    </message>
    <message>
        <source>Choose how many runs and a seed, then press Run.</source>
        <translation>Wähle die Zahl der Läufe und einen Startwert, dann drücke „Rechnen“.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid number.</source>
        <translation>„%1“ ist keine gültige Zahl.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number: the number of runs must be a whole number between 1 and %2.</source>
        <translation>„%1“ ist keine ganze Zahl: Die Zahl der Läufe muss eine ganze Zahl zwischen 1 und %2 sein.</translation>
    </message>
    <message>
        <source>The number of runs must be between 1 and %1.</source>
        <translation>Die Zahl der Läufe muss zwischen 1 und %1 liegen.</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to %1.</source>
        <translation>Der Startwert muss eine ganze Zahl von 0 bis %1 sein.</translation>
    </message>
    <message>
        <source>Computing %1 chance runs...</source>
        <translation>%1 Zufallsläufe werden berechnet...</translation>
    </message>
    <message>
        <source>%1 chance runs of seed %2 over %3 years, every event exact: %4 events in all. A prey whose predators have died out grows on by chance alone.</source>
        <translation>%1 Zufallsläufe mit Startwert %2 über %3 Jahre, jedes Ereignis genau: insgesamt %4 Ereignisse. Eine Beute, deren Räuber ausgestorben sind, wächst allein durch Zufall weiter.</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Zufall</translation>
    </message>
    <message>
        <source>Number of runs</source>
        <translation>Anzahl der Läufe</translation>
    </message>
    <message>
        <source>From 1 to 10000</source>
        <translation>Von 1 bis 10000</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Startwert</translation>
    </message>
    <message>
        <source>The same seed gives the same runs; another seed other runs</source>
        <translation>Derselbe Startwert gibt dieselben Läufe, ein anderer andere</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Rechnen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Progress of the chance runs</source>
        <translation>Fortschritt der Zufallsläufe</translation>
    </message>
    <message>
        <source>Picture of the chance runs</source>
        <translation>Bild der Zufallsläufe</translation>
    </message>
    <message>
        <source>Above, every chance run faintly and the run of the equations in full colour; below, the fraction of runs in which each species had died out by each year.</source>
        <translation>Oben jeder Zufallslauf blass und der Lauf der Gleichungen in voller Farbe; unten der Anteil der Läufe, in denen jede Art bis zu jedem Jahr ausgestorben war.</translation>
    </message>
    <message>
        <source>Extinctions</source>
        <translation>Aussterben</translation>
    </message>
    <message>
        <source>Run to show in the habitat</source>
        <translation>Lauf, der im Lebensraum gezeigt wird</translation>
    </message>
    <message>
        <source>R&amp;uns</source>
        <translation>L&amp;äufe</translation>
    </message>
    <message>
        <source>&amp;Seed</source>
        <translation>&amp;Startwert</translation>
    </message>
    <message>
        <source>Run &amp;number</source>
        <translation>Lauf &amp;Nummer</translation>
    </message>
    <message>
        <source>Show run %1 in the habitat</source>
        <translation>Lauf %1 im Lebensraum zeigen</translation>
    </message>
    <message>
        <source>%1 chance runs of seed %2 and the run of the equations</source>
        <translation>%1 Zufallsläufe mit Startwert %2 und der Lauf der Gleichungen</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>The main window&apos;s inputs have changed since these runs: Run computes runs of the inputs as they are now.</source>
        <translation>Die Eingaben im Hauptfenster haben sich seit diesen Zufallsläufen geändert: „Rechnen“ berechnet Zufallsläufe der Eingaben, wie sie jetzt sind.</translation>
    </message>
</context>
<context>
    <name>TExploreWindow</name>
    <message>
        <source>Explore with sliders</source>
        <translation>Mit Schiebereglern erkunden</translation>
    </message>
    <message>
        <source>What the equations predict</source>
        <translation>Was die Gleichungen vorhersagen</translation>
    </message>
    <message>
        <source>Graph of the explored run</source>
        <translation>Diagramm des erkundeten Laufs</translation>
    </message>
    <message>
        <source>From 0 to ten times the value at opening</source>
        <translation>Von 0 bis zum Zehnfachen des Werts beim Öffnen</translation>
    </message>
    <message>
        <source>From a tenth to ten times the value at opening</source>
        <translation>Vom Zehntel bis zum Zehnfachen des Werts beim Öffnen</translation>
    </message>
    <message>
        <source>Value of %1</source>
        <translation>Wert von %1</translation>
    </message>
    <message>
        <source>&amp;Time period</source>
        <translation>&amp;Zeitraum</translation>
    </message>
    <message>
        <source>Time period in years</source>
        <translation>Zeitraum in Jahren</translation>
    </message>
    <message>
        <source>Use these values</source>
        <translation>Diese Werte übernehmen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Returns the sliders to the values at opening</source>
        <translation>Setzt die Schieberegler auf die Werte beim Öffnen zurück</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The populations grow beyond what the program can compute.</source>
        <translation>Die Populationen wachsen über das hinaus, was das Programm berechnen kann.</translation>
    </message>
    <message>
        <source>%1 of species %2%3</source>
        <translation>%1 von Art %2%3</translation>
    </message>
    <message>
        <source>Writes the values shown beside the sliders into the main window&apos;s inputs</source>
        <translation>Schreibt die neben den Schiebereglern gezeigten Werte in die Eingabefelder des Hauptfensters</translation>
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
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Writes the fitted values, as the table shows them, into the main window&apos;s inputs</source>
        <translation>Schreibt die angepassten Werte so, wie die Tabelle sie zeigt, in die Eingabefelder des Hauptfensters</translation>
    </message>
    <message>
        <source>not determined</source>
        <translation>nicht bestimmt</translation>
    </message>
    <message>
        <source>Fitted run and observations</source>
        <translation>Angepasster Lauf und Beobachtungen</translation>
    </message>
    <message>
        <source>Fit to observations</source>
        <translation>An Beobachtungen anpassen</translation>
    </message>
    <message>
        <source>Inputs to fit</source>
        <translation>Anzupassende Eingaben</translation>
    </message>
    <message>
        <source>Fit %1</source>
        <translation>%1 anpassen</translation>
    </message>
    <message>
        <source>Misfit</source>
        <translation>Abweichung</translation>
    </message>
    <message>
        <source>Squared differences of the logarithms of the counts</source>
        <translation>Quadrierte Differenzen der Logarithmen der Zählwerte</translation>
    </message>
    <message>
        <source>Squared differences of the counts</source>
        <translation>Quadrierte Differenzen der Zählwerte</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Rechnen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Use these values</source>
        <translation>Diese Werte übernehmen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Progress of the fit</source>
        <translation>Fortschritt der Anpassung</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>Fitted</source>
        <translation>Angepasst</translation>
    </message>
    <message>
        <source>Standard error</source>
        <translation>Standardfehler</translation>
    </message>
    <message>
        <source>Fitted values</source>
        <translation>Angepasste Werte</translation>
    </message>
    <message>
        <source>What the fit shows</source>
        <translation>Was die Anpassung zeigt</translation>
    </message>
    <message>
        <source>The fitted run with the observations</source>
        <translation>Der angepasste Lauf mit den Beobachtungen</translation>
    </message>
    <message>
        <source>The residuals over time</source>
        <translation>Die Residuen im Lauf der Zeit</translation>
    </message>
    <message>
        <source>No observations are open.</source>
        <translation>Es sind keine Beobachtungen geöffnet.</translation>
    </message>
    <message>
        <source>%1: %2 rows from %3 to %4, counts of %5</source>
        <translation>%1: %2 Zeilen von %3 bis %4, Zählwerte von %5</translation>
    </message>
    <message>
        <source>Open observations first: the graph window&apos;s context menu or Analysis &gt; &quot;Open observations...&quot;.</source>
        <translation>Öffne zuerst Beobachtungen: im Kontextmenü des Grafikfensters oder mit Analyse &gt; „Beobachtungen öffnen...“.</translation>
    </message>
    <message>
        <source>%1 is poorly determined: its standard error is larger than its value.</source>
        <translation>%1 ist schlecht bestimmt: Sein Standardfehler ist größer als sein Wert.</translation>
    </message>
    <message>
        <source>squared differences of the logarithms</source>
        <translation>quadrierte Differenzen der Logarithmen</translation>
    </message>
    <message>
        <source>squared differences of the counts</source>
        <translation>quadrierte Differenzen der Zählwerte</translation>
    </message>
    <message>
        <source>Misfit (%1, %2 counts): %3 before, %4 after.</source>
        <translation>Abweichung (%1, %2 Zählwerte): %3 vorher, %4 nachher.</translation>
    </message>
    <message>
        <source>The fit did not converge: the values are the best it found.</source>
        <translation>Die Anpassung ist nicht konvergiert: Die Werte sind die besten, die sie gefunden hat.</translation>
    </message>
    <message>
        <source>%1 starting points tried, %2 local fits, %3 runs of the model.</source>
        <translation>%1 Startpunkte versucht, %2 lokale Anpassungen, %3 Läufe des Modells.</translation>
    </message>
    <message>
        <source>Residuals: ln(model) - ln(count)</source>
        <translation>Residuen: ln(Modell) - ln(Zählwert)</translation>
    </message>
    <message>
        <source>Residuals: model - count</source>
        <translation>Residuen: Modell - Zählwert</translation>
    </message>
    <message>
        <source>The main window&apos;s inputs have changed since this fit: &quot;Use these values&quot; writes all the fit&apos;s inputs back, and Run fits the inputs as they are now.</source>
        <translation>Die Eingaben im Hauptfenster haben sich seit dieser Anpassung geändert: „Diese Werte übernehmen“ schreibt alle Eingaben der Anpassung zurück, und „Rechnen“ passt die Eingaben an, wie sie jetzt sind.</translation>
    </message>
</context>
<context>
    <name>TfZRVG</name>
    <message>
        <source>Biology simulation: 3-species predator–prey model</source>
        <translation>Biologie-Simulation: Räuber-Beute-Modell mit 3 Arten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Graph of the run</source>
        <translation>Diagramm des Laufs</translation>
    </message>
    <message>
        <source>Values under the cursor</source>
        <translation>Werte unter dem Mauszeiger</translation>
    </message>
    <message>
        <source>Kept %1.</source>
        <translation>Behalten: %1.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file of observations.</source>
        <translation>%1 ist ein Ordner, keine Datei mit Beobachtungen.</translation>
    </message>
    <message>
        <source>%1 is not a file that can be read whole, so not a file of observations.</source>
        <translation>%1 ist keine Datei, die sich ganz lesen lässt, also keine Datei mit Beobachtungen.</translation>
    </message>
    <message>
        <source>%1 is too large for a file of observations: it holds more than %2 MB.</source>
        <translation>%1 ist zu groß für eine Datei mit Beobachtungen: Sie enthält mehr als %2 MB.</translation>
    </message>
    <message>
        <source>Open observations</source>
        <translation>Beobachtungen öffnen</translation>
    </message>
    <message>
        <source>Observations (*.csv *.txt);;All files (*)</source>
        <translation>Beobachtungen (*.csv *.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Observations</source>
        <translation>Beobachtungen</translation>
    </message>
    <message>
        <source>Cannot read %1.</source>
        <translation>%1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The lesson names no observations, so those of %1 have been closed.</source>
        <translation>Die Lektion nennt keine Beobachtungen, daher wurden die aus %1 geschlossen.</translation>
    </message>
</context>
<context>
    <name>TfZRVH</name>
    <message>
        <source>3-species predator–prey model</source>
        <translation>Räuber-Beute-Modell mit 3 Arten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TPhaseWindow</name>
    <message>
        <source>Phase plane: 3-species predator–prey model</source>
        <translation>Phasenebene: Räuber-Beute-Modell mit 3 Arten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Phase plane of the run</source>
        <translation>Phasenebene des Laufs</translation>
    </message>
    <message>
        <source>Values under the cursor</source>
        <translation>Werte unter dem Mauszeiger</translation>
    </message>
    <message>
        <source>In the exact equations g·ln N + b·ln Q changes at the rate a·g − b·f = %1 per year.</source>
        <translation>In den exakten Gleichungen ändert sich g·ln N + b·ln Q mit der Rate a·g − b·f = %1 pro Jahr.</translation>
    </message>
    <message>
        <source>A species has died out, so the quantity V = d·N − c·ln N + b·P − a·ln P is not defined at the end of the run.</source>
        <translation>Eine Art ist ausgestorben, daher ist die Größe V = d·N − c·ln N + b·P − a·ln P am Ende des Laufs nicht definiert.</translation>
    </message>
    <message>
        <source>The Euler method has moved the orbit: V = d·N − c·ln N + b·P − a·ln P changed by %1% from the first sample to the last.</source>
        <translation>Das Euler-Verfahren hat die Bahn verschoben: V = d·N − c·ln N + b·P − a·ln P hat sich vom ersten bis zum letzten Wert um %1 % geändert.</translation>
    </message>
    <message>
        <source>Comparing the run with an accurate solution...</source>
        <translation>Der Lauf wird mit einer genauen Lösung verglichen...</translation>
    </message>
    <message>
        <source>Beside an accurate solution the run differs by at most %1 % of a species&apos; largest population (%2, at year %3), as far as the accurate solution stays within the computer&apos;s numbers.</source>
        <translation>Neben einer genauen Lösung weicht der Lauf um höchstens %1 % der größten Population einer Art ab (%2, im Jahr %3), soweit die genaue Lösung im Zahlenbereich des Computers bleibt.</translation>
    </message>
    <message>
        <source>Beside an accurate solution the run differs by at most %1 % of a species&apos; largest population (%2, at year %3).</source>
        <translation>Neben einer genauen Lösung weicht der Lauf um höchstens %1 % der größten Population einer Art ab (%2, im Jahr %3).</translation>
    </message>
</context>
<context>
    <name>TfZRVS</name>
    <message>
        <source>3-species predator-prey samples</source>
        <translation>Beispiele zum Räuber-Beute-Modell mit 3 Arten</translation>
    </message>
    <message>
        <source>Please, select one of the application included samples:</source>
        <translation>Bitte wähle eines der mitgelieferten Beispiele:</translation>
    </message>
    <message>
        <source> Lowest-level species only</source>
        <translation> Nur die unterste Art</translation>
    </message>
    <message>
        <source> Mid-level species only</source>
        <translation> Nur die mittlere Art</translation>
    </message>
    <message>
        <source> No low-level species</source>
        <translation> Ohne unterste Art</translation>
    </message>
    <message>
        <source> No mid-level species</source>
        <translation> Ohne mittlere Art</translation>
    </message>
    <message>
        <source> No top-level species (periodic oscillation)</source>
        <translation> Ohne oberste Art (periodische Schwingung)</translation>
    </message>
    <message>
        <source> No top-level species (extinction)</source>
        <translation> Ohne oberste Art (Aussterben)</translation>
    </message>
    <message>
        <source> All 3 species (periodic oscillation, ex. 1)</source>
        <translation> Alle 3 Arten (periodische Schwingung, Bsp. 1)</translation>
    </message>
    <message>
        <source> All 3 species (periodic oscillation, ex. 2)</source>
        <translation> Alle 3 Arten (periodische Schwingung, Bsp. 2)</translation>
    </message>
    <message>
        <source> All 3 species (top-level species extinction)</source>
        <translation> Alle 3 Arten (oberste Art stirbt aus)</translation>
    </message>
    <message>
        <source> All 3 species (non-monotonical fluctuations)</source>
        <translation> Alle 3 Arten (nicht monotone Schwankungen)</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Please, select one of the samples of this lesson:</source>
        <translation>Bitte wähle eines der Beispiele dieser Lektion:</translation>
    </message>
</context>
<context>
    <name>TSweepWindow</name>
    <message>
        <source>Choose an input and a range, then press Run.</source>
        <translation>Wähle eine Eingabe und einen Bereich, dann drücke „Rechnen“.</translation>
    </message>
    <message>
        <source>Invalid sweep</source>
        <translation>Ungültige Parameterreihe</translation>
    </message>
    <message>
        <source>Not computed.</source>
        <translation>Nicht berechnet.</translation>
    </message>
    <message>
        <source>Sweep not computed</source>
        <translation>Parameterreihe nicht berechnet</translation>
    </message>
    <message>
        <source>The system refused to start the threads of the runs.</source>
        <translation>Das System hat die Threads der Läufe nicht gestartet.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>Sweep a parameter</source>
        <translation>Parameter variieren</translation>
    </message>
    <message>
        <source>Input to sweep</source>
        <translation>Zu variierende Eingabe</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>The first value of the sweep</source>
        <translation>Der erste Wert der Parameterreihe</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>The last value of the sweep</source>
        <translation>Der letzte Wert der Parameterreihe</translation>
    </message>
    <message>
        <source>Number of values</source>
        <translation>Anzahl der Werte</translation>
    </message>
    <message>
        <source>From 2 to 1000</source>
        <translation>Von 2 bis 1000</translation>
    </message>
    <message>
        <source>Change of the rates in percent</source>
        <translation>Änderung der Raten in Prozent</translation>
    </message>
    <message>
        <source>Sensitivity runs each rate this many percent lower and higher</source>
        <translation>Die Empfindlichkeit rechnet jede Rate um so viel Prozent niedriger und höher</translation>
    </message>
    <message>
        <source>Linear steps</source>
        <translation>Lineare Schritte</translation>
    </message>
    <message>
        <source>Logarithmic steps</source>
        <translation>Logarithmische Schritte</translation>
    </message>
    <message>
        <source>Lo&amp;garithmic populations</source>
        <translation>Lo&amp;garithmische Populationen</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Empfindlichkeit</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Rechnen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Progress of the sweep</source>
        <translation>Fortschritt der Parameterreihe</translation>
    </message>
    <message>
        <source>Picture of the sweep</source>
        <translation>Bild der Parameterreihe</translation>
    </message>
    <message>
        <source>Click a value to put it into the main window.</source>
        <translation>Klicke auf einen Wert, um ihn ins Hauptfenster zu übernehmen.</translation>
    </message>
    <message>
        <source>&amp;Input</source>
        <translation>&amp;Eingabe</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>&amp;Von</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>&amp;Bis</translation>
    </message>
    <message>
        <source>&amp;Values</source>
        <translation>&amp;Werte</translation>
    </message>
    <message>
        <source>The main window&apos;s inputs have changed since this sweep: a click writes no value; Run sweeps the inputs as they are now.</source>
        <translation>Die Eingaben im Hauptfenster haben sich seit dieser Variation geändert: Ein Klick schreibt keinen Wert; „Rechnen“ variiert die Eingaben, wie sie jetzt sind.</translation>
    </message>
</context>
<context>
    <name>TTableWindow</name>
    <message>
        <source>Table of the run</source>
        <translation>Tabelle des Laufs</translation>
    </message>
    <message>
        <source>Populations year by year</source>
        <translation>Populationen Jahr für Jahr</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copies the selected cells as tab-separated text (Ctrl+C)</source>
        <translation>Kopiert die gewählten Zellen als durch Tabulatoren getrennten Text (Strg+C)</translation>
    </message>
    <message>
        <source>&amp;Export as CSV...</source>
        <translation>Als CSV &amp;exportieren...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Table of the run: %1</source>
        <translation>Tabelle des Laufs: %1</translation>
    </message>
</context>
<context>
    <name>TRunPlayer</name>
    <message>
        <source>No sound device: the run cannot be heard on this computer.</source>
        <translation>Kein Tonausgabegerät: Der Lauf kann auf diesem Computer nicht angehört werden.</translation>
    </message>
    <message>
        <source>The sound device could not be opened: the run cannot be heard.</source>
        <translation>Das Tonausgabegerät ließ sich nicht öffnen: Der Lauf kann nicht angehört werden.</translation>
    </message>
    <message>
        <source>Listening: each species&apos; pitch follows its population, the whole run in %1 seconds.</source>
        <translation>Anhören: Die Tonhöhe jeder Art folgt ihrer Population, der ganze Lauf in %1 Sekunden.</translation>
    </message>
    <message>
        <source>This build of Zorvane plays no sound: it was built without Qt Multimedia.</source>
        <translation>Diese Ausgabe von Zorvane spielt keinen Ton: Sie wurde ohne Qt Multimedia gebaut.</translation>
    </message>
</context>
<context>
    <name>Web</name>
    <message>
        <source>Copy link to this lesson</source>
        <translation>Link zu dieser Lektion kopieren</translation>
    </message>
    <message>
        <source>The link opens this lesson (it is also on the clipboard):</source>
        <translation>Der Link öffnet diese Lektion (er ist auch in der Zwischenablage):</translation>
    </message>
</context>
</TS>
