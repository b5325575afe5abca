<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>HelpText</name>
    <message>
        <source>Unable to open file &quot;%1&quot;: it is not a regular file</source>
        <translation>Nie można otworzyć pliku „%1”: to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>Unable to open file &quot;%1&quot;: %2</source>
        <translation>Nie można otworzyć pliku „%1”: %2</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; is too large to show: %2 bytes, at most %3 bytes</source>
        <translation>Plik pomocy „%1” jest za duży, aby go pokazać: %2 bajtów, najwyżej %3 bajtów</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; is too large to show: more than %2 bytes</source>
        <translation>Plik pomocy „%1” jest za duży, aby go pokazać: ponad %2 bajtów</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; is not UTF-8 text (line %2)</source>
        <translation>Plik pomocy „%1” nie jest tekstem UTF-8 (wiersz %2)</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>Initial number of all species must be &gt;= 1 for proper graphical simulation</source>
        <translation>Początkowa liczebność każdego gatunku musi wynosić co najmniej 1, aby symulacja graficzna działała poprawnie</translation>
    </message>
    <message>
        <source>To many animals for proper graphical simulation</source>
        <translation>Za dużo zwierząt, aby symulacja graficzna działała poprawnie</translation>
    </message>
    <message>
        <source>3-species predator-prey model.</source>
        <translation>Model drapieżnik–ofiara z 3 gatunkami.</translation>
    </message>
    <message>
        <source>3-species predator-prey model (lowest-level species only).</source>
        <translation>Model drapieżnik–ofiara z 3 gatunkami (tylko gatunek dolnego poziomu).</translation>
    </message>
    <message>
        <source>3-species predator-prey model (mid-level species only).</source>
        <translation>Model drapieżnik–ofiara z 3 gatunkami (tylko gatunek środkowego poziomu).</translation>
    </message>
    <message>
        <source>3-species predator-prey model (top-level species only).</source>
        <translation>Model drapieżnik–ofiara z 3 gatunkami (tylko gatunek górnego poziomu).</translation>
    </message>
    <message>
        <source>3-species predator-prey model (no lowest-level species).</source>
        <translation>Model drapieżnik–ofiara z 3 gatunkami (bez gatunku dolnego poziomu).</translation>
    </message>
    <message>
        <source>3-species predator-prey model (no mid-level species).</source>
        <translation>Model drapieżnik–ofiara z 3 gatunkami (bez gatunku środkowego poziomu).</translation>
    </message>
    <message>
        <source>3-species predator-prey model (no top-level species).</source>
        <translation>Model drapieżnik–ofiara z 3 gatunkami (bez gatunku górnego poziomu).</translation>
    </message>
    <message>
        <source>Lotka-Volterra values:</source>
        <translation>Wartości Lotki-Volterry:</translation>
    </message>
    <message>
        <source>Population curves over %1 years.</source>
        <translation>Krzywe liczebności; czas trwania w latach: %1.</translation>
    </message>
    <message>
        <source>species %1 is absent.</source>
        <translation>brak gatunku %1.</translation>
    </message>
    <message>
        <source>%1 (species %2) from %3 to %4.</source>
        <translation>%1 (gatunek %2) od %3 do %4.</translation>
    </message>
    <message>
        <source>lowest-level species</source>
        <translation>gatunek dolnego poziomu</translation>
    </message>
    <message>
        <source>mid-level species</source>
        <translation>gatunek środkowego poziomu</translation>
    </message>
    <message>
        <source>top-level species</source>
        <translation>gatunek górnego poziomu</translation>
    </message>
    <message>
        <source>Species 1 initial population must be greater than 0</source>
        <translation>Początkowa liczebność gatunku 1 musi być większa od 0</translation>
    </message>
    <message>
        <source>Species 2 initial population must be greater than 0</source>
        <translation>Początkowa liczebność gatunku 2 musi być większa od 0</translation>
    </message>
    <message>
        <source>Species 3 initial population must be greater than 0</source>
        <translation>Początkowa liczebność gatunku 3 musi być większa od 0</translation>
    </message>
    <message>
        <source>At least one species population must be greater than 0</source>
        <translation>Liczebność co najmniej jednego gatunku musi być większa od 0</translation>
    </message>
    <message>
        <source>Species 1 natural growth rate must be greater than 0</source>
        <translation>Współczynnik przyrostu naturalnego gatunku 1 musi być większy od 0</translation>
    </message>
    <message>
        <source>Species 1 predation death rate must be greater than 0</source>
        <translation>Współczynnik śmiertelności z drapieżnictwa gatunku 1 musi być większy od 0</translation>
    </message>
    <message>
        <source>Species 2 natural death rate must be greater than 0</source>
        <translation>Współczynnik śmiertelności naturalnej gatunku 2 musi być większy od 0</translation>
    </message>
    <message>
        <source>Species 2 predation growth rate must be greater than 0</source>
        <translation>Współczynnik przyrostu z drapieżnictwa gatunku 2 musi być większy od 0</translation>
    </message>
    <message>
        <source>Species 2 predation death rate must be greater than 0</source>
        <translation>Współczynnik śmiertelności z drapieżnictwa gatunku 2 musi być większy od 0</translation>
    </message>
    <message>
        <source>Species 3 natural death rate must be greater than 0</source>
        <translation>Współczynnik śmiertelności naturalnej gatunku 3 musi być większy od 0</translation>
    </message>
    <message>
        <source>Species 3 predation growth rate must be greater than 0</source>
        <translation>Współczynnik przyrostu z drapieżnictwa gatunku 3 musi być większy od 0</translation>
    </message>
    <message>
        <source>Time period must be greater than or equal to %1 years</source>
        <translation>Czas trwania musi wynosić co najmniej %1 lat</translation>
    </message>
    <message>
        <source>Time period must be less than or equal to %1 years</source>
        <translation>Czas trwania może wynosić najwyżej %1 lat</translation>
    </message>
    <message>
        <source>Single species model</source>
        <translation>Model z jednym gatunkiem</translation>
    </message>
    <message>
        <source>Parameters A, B, C, D, E, G set to 0!</source>
        <translation>Parametry A, B, C, D, E, G ustawione na 0!</translation>
    </message>
    <message>
        <source>Parameters A, B, D, E, F, G set to 0!</source>
        <translation>Parametry A, B, D, E, F, G ustawione na 0!</translation>
    </message>
    <message>
        <source>Parameters B, C, D, E, F, G set to 0!</source>
        <translation>Parametry B, C, D, E, F, G ustawione na 0!</translation>
    </message>
    <message>
        <source>Two species model</source>
        <translation>Model z dwoma gatunkami</translation>
    </message>
    <message>
        <source>Parameters A, B, D set to 0!</source>
        <translation>Parametry A, B, D ustawione na 0!</translation>
    </message>
    <message>
        <source>Parameters B, C, D, E, G set to 0!</source>
        <translation>Parametry B, C, D, E, G ustawione na 0!</translation>
    </message>
    <message>
        <source>Parameters E, F, G set to 0!</source>
        <translation>Parametry E, F, G ustawione na 0!</translation>
    </message>
    <message>
        <source>The top predator can coexist: a·g = b·f</source>
        <translation>Drapieżnik szczytowy może współistnieć: a·g = b·f</translation>
    </message>
    <message>
        <source>The top predator dies out: a·g &lt; b·f</source>
        <translation>Drapieżnik szczytowy wymiera: a·g &lt; b·f</translation>
    </message>
    <message>
        <source>No balance: the swings grow wider and wider (a·g &gt; b·f)</source>
        <translation>Brak równowagi: wahania są coraz większe (a·g &gt; b·f)</translation>
    </message>
    <message>
        <source>Prey and predator cycle around the equilibrium N* = c/d, P* = a/b</source>
        <translation>Ofiara i drapieżnik krążą wokół stanu równowagi N* = c/d, P* = a/b</translation>
    </message>
    <message>
        <source>Without the mid-level species the prey grows and the top predator starves</source>
        <translation>Bez gatunku środkowego poziomu ofiara rośnie, a drapieżnik szczytowy głoduje</translation>
    </message>
    <message>
        <source>Without predators the prey grows without limit</source>
        <translation>Bez drapieżników ofiara rośnie bez ograniczeń</translation>
    </message>
    <message>
        <source>Without prey the mid-level species dies out, and the top predator with it</source>
        <translation>Bez ofiary gatunek środkowego poziomu wymiera, a wraz z nim drapieżnik szczytowy</translation>
    </message>
    <message>
        <source>Without prey the mid-level species dies out</source>
        <translation>Bez ofiary gatunek środkowego poziomu wymiera</translation>
    </message>
    <message>
        <source>Without its prey the top predator dies out</source>
        <translation>Bez swojej ofiary drapieżnik szczytowy wymiera</translation>
    </message>
    <message>
        <source>run %1: </source>
        <translation>przebieg %1: </translation>
    </message>
    <message>
        <source>same inputs</source>
        <translation>te same dane</translation>
    </message>
    <message>
        <source>%1 = %2 (now %3)</source>
        <translation>%1 = %2 (teraz %3)</translation>
    </message>
    <message>
        <source>; one cycle takes %1 years; the run shows %2 full cycles</source>
        <translation>; jeden cykl trwa %1 roku; pełne cykle w przebiegu: %2</translation>
    </message>
    <message>
        <source>t = %1 years</source>
        <translation>t = %1 roku</translation>
    </message>
    <message>
        <source>mouse</source>
        <translation>mysz</translation>
    </message>
    <message>
        <source>worm</source>
        <translation>dżdżownica</translation>
    </message>
    <message>
        <source>snake</source>
        <translation>wąż</translation>
    </message>
    <message>
        <source>robin</source>
        <translation>rudzik</translation>
    </message>
    <message>
        <source>owl</source>
        <translation>sowa</translation>
    </message>
    <message>
        <source>falcon</source>
        <translation>sokół</translation>
    </message>
    <message>
        <source>The simulation time interval must be from %1 to %2 seconds per year.</source>
        <translation>Czas symulacji musi wynosić od %1 do %2 sekund na rok.</translation>
    </message>
    <message>
        <source>The range of %1 must have finite ends.</source>
        <translation>Zakres %1 musi mieć skończone krańce.</translation>
    </message>
    <message>
        <source>&quot;From&quot; must be smaller than &quot;To&quot;.</source>
        <translation>„Od” musi być mniejsze niż „Do”.</translation>
    </message>
    <message>
        <source>The number of values must be between %1 and %2.</source>
        <translation>Liczba wartości musi wynosić od %1 do %2.</translation>
    </message>
    <message>
        <source>The values of %1 must not be negative.</source>
        <translation>Wartości %1 nie mogą być ujemne.</translation>
    </message>
    <message>
        <source>Logarithmic steps need a range above 0.</source>
        <translation>Kroki logarytmiczne wymagają zakresu powyżej 0.</translation>
    </message>
    <message>
        <source>The species of %1 takes no part in the run; give it an initial population first.</source>
        <translation>Gatunek parametru %1 nie bierze udziału w przebiegu; najpierw nadaj mu początkową liczebność.</translation>
    </message>
    <message>
        <source>An initial population swept must stay above 0.</source>
        <translation>Przeglądana liczebność początkowa musi pozostać powyżej 0.</translation>
    </message>
    <message>
        <source>The change of the rates must be more than 0 and less than 100 %.</source>
        <translation>Zmiana współczynników musi być większa od 0 i mniejsza niż 100 %.</translation>
    </message>
    <message>
        <source>Computing %1 runs...</source>
        <translation>Obliczanie przebiegów (%1)...</translation>
    </message>
    <message>
        <source>%1 runs of %2 from %3 to %4 over %5 years. Click a value to use it.</source>
        <translation>Przebiegi: %1, parametr %2 od %3 do %4, czas trwania w latach: %5. Kliknij wartość, aby jej użyć.</translation>
    </message>
    <message>
        <source>Each of the seven rates %1 % lower and higher, over %2 years.</source>
        <translation>Każdy z siedmiu współczynników o %1 % mniejszy i większy, czas trwania w latach: %2.</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Rok</translation>
    </message>
    <message>
        <source>%1 (animals)</source>
        <translation>%1 (zwierzęta)</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Wartości</translation>
    </message>
    <message>
        <source>± %</source>
        <translation>± %</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: &quot;%2&quot; is not a valid number.</source>
        <translation>„%1”: „%2” nie jest poprawną liczbą.</translation>
    </message>
    <message>
        <source>%1 of them grew beyond %2 animals, more than any habitat holds.</source>
        <translation>Przebiegi, w których liczebność przekroczyła %2 zwierząt, więcej niż pomieści jakiekolwiek siedlisko: %1.</translation>
    </message>
    <message>
        <source>Too many animals for exact chance runs: at the start&apos;s rates a run would need about %1 events, more than %2. Make the populations or the period smaller.</source>
        <translation>Za dużo zwierząt na dokładne przebiegi losowe: przy współczynnikach z początku przebieg wymagałby około %1 zdarzeń, więcej niż %2. Zmniejsz liczebności lub czas trwania.</translation>
    </message>
    <message>
        <source>Too many animals for exact chance runs: at the start&apos;s rates a run would need more than %1 events. Make the populations or the period smaller.</source>
        <translation>Za dużo zwierząt na dokładne przebiegi losowe: przy współczynnikach z początku przebieg wymagałby ponad %1 zdarzeń. Zmniejsz liczebności lub czas trwania.</translation>
    </message>
    <message>
        <source>Too many animals for exact chance runs: a run needed more than %1 events. Make the populations or the period smaller.</source>
        <translation>Za dużo zwierząt na dokładne przebiegi losowe: przebieg wymagał ponad %1 zdarzeń. Zmniejsz liczebności lub czas trwania.</translation>
    </message>
    <message>
        <source>species %1</source>
        <translation>gatunek %1</translation>
    </message>
    <message>
        <source>%1: never died out</source>
        <translation>%1: bez wymarć</translation>
    </message>
    <message>
        <source>%1: died out in %2 % of runs, after %3 years on average</source>
        <translation>%1: wymarcie w %2 % przebiegów, średnio po %3 roku</translation>
    </message>
    <message>
        <source>A fit needs observations at two times at least; the file has one row.</source>
        <translation>Dopasowanie wymaga obserwacji z co najmniej dwóch chwil; plik ma jeden wiersz.</translation>
    </message>
    <message>
        <source>All the observed counts are 0 or missing: there is nothing to fit.</source>
        <translation>Wszystkie obserwowane liczebności wynoszą 0 lub ich brak: nie ma czego dopasować.</translation>
    </message>
    <message>
        <source>The observations have counts of %1, but species %2 takes no part in the run: give it an initial population above 0.</source>
        <translation>Obserwacje zawierają liczebności gatunku %1, ale gatunek %2 nie bierze udziału w przebiegu: nadaj mu początkową liczebność większą od 0.</translation>
    </message>
    <message>
        <source>The count of %1 at %2 is 0, which has no logarithm: fit the counts themselves, or leave that cell empty.</source>
        <translation>Liczebność gatunku %1 w chwili %2 wynosi 0, a 0 nie ma logarytmu: dopasuj same liczebności albo zostaw tę komórkę pustą.</translation>
    </message>
    <message>
        <source>The fit starts from the main window&apos;s values, and %1 is 0 there: give it a value above 0, or leave it out of the fit.</source>
        <translation>Dopasowanie zaczyna się od wartości z okna głównego, a %1 wynosi tam 0: nadaj tej wielkości wartość większą od 0 albo pomiń ją w dopasowaniu.</translation>
    </message>
    <message>
        <source>Choose at least one input to fit.</source>
        <translation>Wybierz co najmniej jedną wielkość do dopasowania.</translation>
    </message>
    <message>
        <source>%1 inputs cannot be fitted to %2 counts: choose fewer inputs.</source>
        <translation>Nie można dopasować %1 wielkości do %2 liczebności: wybierz mniej wielkości.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: the value &quot;%3&quot; of &quot;%4&quot; in [%5] is not a whole number.</source>
        <translation>„%1”, wiersz %2: wartość „%3” klucza „%4” w [%5] nie jest liczbą całkowitą.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: the value &quot;%3&quot; of &quot;%4&quot; in [%5] is not a number.</source>
        <translation>„%1”, wiersz %2: wartość „%3” klucza „%4” w [%5] nie jest liczbą.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: the text is UTF-16; save the lesson as UTF-8 text.</source>
        <translation>„%1”, wiersz %2: tekst jest w UTF-16; zapisz lekcję jako tekst UTF-8.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: the text is not UTF-8 but in another encoding (Latin-1, perhaps); save the lesson as UTF-8 text.</source>
        <translation>„%1”, wiersz %2: tekst nie jest w UTF-8, lecz w innym kodowaniu (może Latin-1); zapisz lekcję jako tekst UTF-8.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: the file holds binary data, not the text of a lesson.</source>
        <translation>„%1”, wiersz %2: plik zawiera dane binarne, a nie tekst lekcji.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: &quot;%3&quot; is not a line of a sample file, which holds [sections], key=value lines and ; comments.</source>
        <translation>„%1”, wiersz %2: „%3” nie jest wierszem pliku przykładów, który zawiera [sekcje], wiersze klucz=wartość i komentarze po ;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: [%3] is not one of [Sample1] to [Sample10]: a lesson holds at most ten samples.</source>
        <translation>„%1”, wiersz %2: [%3] nie należy do [Sample1]–[Sample10]: lekcja zawiera najwyżej dziesięć przykładów.</translation>
    </message>
    <message>
        <source>Sample %1</source>
        <translation>Przykład %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no sample: a lesson has sections [Sample1] to [Sample10].</source>
        <translation>„%1” nie zawiera żadnego przykładu: lekcja ma sekcje od [Sample1] do [Sample10].</translation>
    </message>
    <message>
        <source>The lesson file &quot;%1&quot; cannot be read: %2.</source>
        <translation>Nie można odczytać pliku lekcji „%1”: %2.</translation>
    </message>
    <message>
        <source>The lesson file &quot;%1&quot; does not exist (any more).</source>
        <translation>Plik lekcji „%1” nie istnieje (albo już nie istnieje).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a lesson file.</source>
        <translation>„%1” to folder, a nie plik lekcji.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file that can be read whole, so not a lesson file.</source>
        <translation>„%1” nie jest plikiem, który można odczytać w całości, więc nie jest plikiem lekcji.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large for a lesson file: %2 KB, where a lesson takes at most %3 KB.</source>
        <translation>„%1” jest za duży na plik lekcji: %2 KB, a lekcja może mieć najwyżej %3 KB.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid number</source>
        <translation>„%1” nie jest poprawną liczbą</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid whole number</source>
        <translation>„%1” nie jest poprawną liczbą całkowitą</translation>
    </message>
    <message>
        <source>Line %1, column %2: a second column for &quot;%3&quot;.</source>
        <translation>Wiersz %1, kolumna %2: druga kolumna dla „%3”.</translation>
    </message>
    <message>
        <source>The file holds no header row and no observations.</source>
        <translation>Plik nie zawiera wiersza nagłówka ani obserwacji.</translation>
    </message>
    <message>
        <source>Line %1: the header names no column of counts after the column of times.</source>
        <translation>Wiersz %1: nagłówek nie wymienia żadnej kolumny liczebności po kolumnie czasu.</translation>
    </message>
    <message>
        <source>Line %1, column %2: more than three columns of counts; there are three species.</source>
        <translation>Wiersz %1, kolumna %2: więcej niż trzy kolumny liczebności; gatunki są trzy.</translation>
    </message>
    <message>
        <source>Line %1: the header is not followed by any row of observations.</source>
        <translation>Wiersz %1: po nagłówku nie ma żadnego wiersza obserwacji.</translation>
    </message>
    <message>
        <source>Line %1: the first row holds numbers; a header row naming the columns comes first.</source>
        <translation>Wiersz %1: pierwszy wiersz zawiera liczby; najpierw musi być wiersz nagłówka z nazwami kolumn.</translation>
    </message>
    <message>
        <source>Line %1, column %2: more cells than the header has (%3).</source>
        <translation>Wiersz %1, kolumna %2: więcej komórek niż w nagłówku (%3).</translation>
    </message>
    <message>
        <source>Line %1, column %2: the time is missing.</source>
        <translation>Wiersz %1, kolumna %2: brak czasu.</translation>
    </message>
    <message>
        <source>Line %1, column %2: &quot;%3&quot; is not a number.</source>
        <translation>Wiersz %1, kolumna %2: „%3” nie jest liczbą.</translation>
    </message>
    <message>
        <source>Line %1, column %2: the times must increase, but %3 follows %4.</source>
        <translation>Wiersz %1, kolumna %2: czasy muszą rosnąć, a %3 następuje po %4.</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3 is more than %4 years after the first time, %5.</source>
        <translation>Wiersz %1, kolumna %2: %3 to więcej niż %4 lat po pierwszym czasie, %5.</translation>
    </message>
    <message>
        <source>Line %1, column %2: a count cannot be negative (%3).</source>
        <translation>Wiersz %1, kolumna %2: liczebność nie może być ujemna (%3).</translation>
    </message>
    <message>
        <source>The initial populations are beyond what the program can compute: %1 overflows in the run&apos;s first step. Choose smaller initial populations.</source>
        <translation>Początkowe liczebności przekraczają to, co program potrafi obliczyć: %1 wychodzi poza zakres w pierwszym kroku przebiegu. Wybierz mniejsze liczebności początkowe.</translation>
    </message>
    <message>
        <source>The population of %1 grows beyond what the program can compute after %2 years. Choose a shorter time period or smaller rates.</source>
        <translation>Liczebność gatunku %1 przekracza w roku %2 to, co program potrafi obliczyć. Wybierz krótszy czas trwania lub mniejsze współczynniki.</translation>
    </message>
    <message>
        <source>The populations grow beyond what the program can compute. Choose a shorter time period or smaller rates.</source>
        <translation>Liczebności przekraczają to, co program potrafi obliczyć. Wybierz krótszy czas trwania lub mniejsze współczynniki.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: [%3] gives no value of &quot;%4&quot;; every sample of a lesson gives n0, p0, q0, a to g and time.</source>
        <translation>„%1”, wiersz %2: [%3] nie podaje wartości „%4”; każdy przykład lekcji podaje n0, p0, q0, od a do g oraz time.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: [%3] is not one of [Sample1] to [Sample10]: samples are numbered from 1, without leading zeros.</source>
        <translation>„%1”, wiersz %2: [%3] nie należy do [Sample1]–[Sample10]: przykłady numeruje się od 1, bez zer na początku.</translation>
    </message>
    <message>
        <source>Line %1: the text is UTF-16; save the observations as UTF-8 text.</source>
        <translation>Wiersz %1: tekst jest w UTF-16; zapisz obserwacje jako tekst UTF-8.</translation>
    </message>
    <message>
        <source>Line %1: the file holds binary data, not observations.</source>
        <translation>Wiersz %1: plik zawiera dane binarne, a nie obserwacje.</translation>
    </message>
    <message>
        <source>The file holds times but no count: every cell of its columns of counts is empty.</source>
        <translation>Plik zawiera czasy, ale żadnej liczebności: każda komórka jego kolumn liczebności jest pusta.</translation>
    </message>
    <message>
        <source>; one cycle takes %1 years (measured over the one full cycle the run shows)</source>
        <translation>; jeden cykl trwa %1 roku (zmierzone na jedynym pełnym cyklu przebiegu)</translation>
    </message>
    <message>
        <source>; one cycle takes %1 years (measured on the model&apos;s orbit continued beyond the %2 years shown)</source>
        <translation>; jeden cykl trwa %1 roku (zmierzone na orbicie modelu przedłużonej poza pokazany czas, w latach: %2)</translation>
    </message>
    <message>
        <source>Population curves from year %1 to year %2 of %3.</source>
        <translation>Krzywe liczebności od roku %1 do roku %2 (czas trwania w latach: %3).</translation>
    </message>
    <message>
        <source>%1 takes no part.</source>
        <translation>%1 nie bierze udziału.</translation>
    </message>
    <message>
        <source>%1: from %2, lowest %3 in year %4, highest %5 in year %6.</source>
        <translation>%1: od %2, najmniej %3 w roku %4, najwięcej %5 w roku %6.</translation>
    </message>
    <message>
        <source>%1 dies out in year %2.</source>
        <translation>%1 wymiera w roku %2.</translation>
    </message>
    <message>
        <source>The run shows no cycle that repeats.</source>
        <translation>Przebieg nie pokazuje powtarzającego się cyklu.</translation>
    </message>
    <message>
        <source>The habitat in year %1 of %2.</source>
        <translation>Siedlisko w roku %1 (czas trwania w latach: %2).</translation>
    </message>
    <message>
        <source>%1: %2 animals, shown by %3 pictures.</source>
        <translation>%1: liczba zwierząt %2, liczba obrazków %3.</translation>
    </message>
    <message>
        <source>Phase plane of %1 across and %2 up: the orbit runs from %3 to %4 %1 and from %5 to %6 %2.</source>
        <translation>Płaszczyzna fazowa: %1 w poziomie, %2 w pionie; orbita sięga od %3 do %4 (%1) i od %5 do %6 (%2).</translation>
    </message>
    <message>
        <source>It goes around the equilibrium (%1).</source>
        <translation>Okrąża stan równowagi (%1).</translation>
    </message>
    <message>
        <source>The equilibrium (%1) lies outside it.</source>
        <translation>Stan równowagi (%1) leży poza nią.</translation>
    </message>
    <message>
        <source>Sweep of %1 from %2 to %3 in %4 runs.</source>
        <translation>Przegląd parametru %1 od %2 do %3, liczba przebiegów: %4.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1–%2</translation>
    </message>
    <message>
        <source>%1 survives at every value.</source>
        <translation>%1 przeżywa przy każdej wartości.</translation>
    </message>
    <message>
        <source>%1 dies out at every value.</source>
        <translation>%1 wymiera przy każdej wartości.</translation>
    </message>
    <message>
        <source>%1 dies out at %2 = %3.</source>
        <translation>%1 wymiera przy %2 = %3.</translation>
    </message>
    <message>
        <source>%1 chance runs over %2 years: %3.</source>
        <translation>Przebiegi losowe (%1), czas trwania w latach: %2 – %3.</translation>
    </message>
    <message>
        <source>Fitted values: %1. The misfit was %2 before the fit and is %3 after it.</source>
        <translation>Dopasowane wartości: %1. Niedopasowanie wynosiło %2 przed dopasowaniem i wynosi %3 po nim.</translation>
    </message>
    <message>
        <source>Phase plane of %1 across and %2 up, zoomed to %3 to %4 %1 and %5 to %6 %2.</source>
        <translation>Płaszczyzna fazowa: %1 w poziomie, %2 w pionie, powiększona do zakresu od %3 do %4 (%1) i od %5 do %6 (%2).</translation>
    </message>
    <message>
        <source>The orbit there runs from %1 to %2 %3 and from %4 to %5 %6.</source>
        <translation>Orbita sięga tam od %1 do %2 (%3) i od %4 do %5 (%6).</translation>
    </message>
    <message>
        <source>No part of the orbit lies there.</source>
        <translation>Żadna część orbity nie leży w tym zakresie.</translation>
    </message>
    <message>
        <source>Years %1 to %2 shown.</source>
        <translation>Pokazane lata: od %1 do %2.</translation>
    </message>
    <message>
        <source>%1: died out by year %2 in %3 % of runs.</source>
        <translation>%1: wymarcie do roku %2 w %3 % przebiegów.</translation>
    </message>
</context>
<context>
    <name>PictureCommands</name>
    <message>
        <source>Copy picture</source>
        <translation>Kopiuj obraz</translation>
    </message>
    <message>
        <source>Save picture as PNG...</source>
        <translation>Zapisz obraz jako PNG...</translation>
    </message>
    <message>
        <source>Save picture as SVG...</source>
        <translation>Zapisz obraz jako SVG...</translation>
    </message>
    <message>
        <source>Save picture as PDF...</source>
        <translation>Zapisz obraz jako PDF...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drukuj...</translation>
    </message>
    <message>
        <source>Export data as CSV...</source>
        <translation>Eksportuj dane jako CSV...</translation>
    </message>
    <message>
        <source>Phase plane...</source>
        <translation>Płaszczyzna fazowa...</translation>
    </message>
    <message>
        <source>Keep for comparison</source>
        <translation>Zachowaj do porównania</translation>
    </message>
    <message>
        <source>Clear comparison</source>
        <translation>Wyczyść porównanie</translation>
    </message>
    <message>
        <source>Sweep a parameter...</source>
        <translation>Przegląd parametru...</translation>
    </message>
    <message>
        <source>Explore with sliders...</source>
        <translation>Badanie suwakami...</translation>
    </message>
    <message>
        <source>File not saved</source>
        <translation>Plik nie został zapisany</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2.
Nothing has been saved.</source>
        <translation>Nie można zapisać pliku „%1”: %2.
Nic nie zostało zapisane.</translation>
    </message>
    <message>
        <source>Save picture as PNG</source>
        <translation>Zapisz obraz jako PNG</translation>
    </message>
    <message>
        <source>Save picture as SVG</source>
        <translation>Zapisz obraz jako SVG</translation>
    </message>
    <message>
        <source>Save picture as PDF</source>
        <translation>Zapisz obraz jako PDF</translation>
    </message>
    <message>
        <source>Export data as CSV</source>
        <translation>Eksportuj dane jako CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
    <message>
        <source>Not printed</source>
        <translation>Nie wydrukowano</translation>
    </message>
    <message>
        <source>Printing to &quot;%1&quot; could not begin.
Nothing has been printed.</source>
        <translation>Nie można rozpocząć drukowania na „%1”.
Nic nie zostało wydrukowane.</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Obrazy PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG pictures (*.svg)</source>
        <translation>Obrazy SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Dokumenty PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export every run as CSV...</source>
        <translation>Eksportuj każdy przebieg jako CSV...</translation>
    </message>
    <message>
        <source>Chance...</source>
        <translation>Przebiegi losowe...</translation>
    </message>
    <message>
        <source>Accuracy of the run...</source>
        <translation>Dokładność przebiegu...</translation>
    </message>
    <message>
        <source>Open observations...</source>
        <translation>Otwórz obserwacje...</translation>
    </message>
    <message>
        <source>Close observations</source>
        <translation>Zamknij obserwacje</translation>
    </message>
    <message>
        <source>Fit to observations...</source>
        <translation>Dopasuj do obserwacji...</translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>Przywróć powiększenie</translation>
    </message>
    <message>
        <source>Files with title and rates</source>
        <translation>Pliki z tytułem i współczynnikami</translation>
    </message>
    <message>
        <source>Table of the run</source>
        <translation>Tabela przebiegu</translation>
    </message>
    <message>
        <source>Describe...</source>
        <translation>Opisz...</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Odsłuchaj</translation>
    </message>
    <message>
        <source>Stop listening</source>
        <translation>Zakończ odsłuch</translation>
    </message>
</context>
<context>
    <name>Plot</name>
    <message>
        <source>start of the run</source>
        <translation>początek przebiegu</translation>
    </message>
    <message>
        <source>equilibrium</source>
        <translation>stan równowagi</translation>
    </message>
    <message>
        <source>[Years]</source>
        <translation>[Lata]</translation>
    </message>
    <message>
        <source>%1 (logarithmic)</source>
        <translation>%1 (logarytmicznie)</translation>
    </message>
    <message>
        <source>population (logarithmic)</source>
        <translation>liczebność (logarytmicznie)</translation>
    </message>
    <message>
        <source>population</source>
        <translation>liczebność</translation>
    </message>
    <message>
        <source>%1 survives →</source>
        <translation>%1 przeżywa →</translation>
    </message>
    <message>
        <source>← %1 survives</source>
        <translation>← %1 przeżywa</translation>
    </message>
    <message>
        <source>Change of the mean population when a rate is %1 % lower (light) or higher (full)</source>
        <translation>Zmiana średniej liczebności, gdy współczynnik jest o %1 % mniejszy (jasne) lub większy (pełne)</translation>
    </message>
    <message>
        <source>%1 (mean %2)</source>
        <translation>%1 (średnio %2)</translation>
    </message>
    <message>
        <source>run %1</source>
        <translation>przebieg %1</translation>
    </message>
    <message>
        <source>Euler&apos;s method, %1 steps a year</source>
        <translation>Metoda Eulera, kroki na rok: %1</translation>
    </message>
    <message>
        <source>accurate solution (Dormand–Prince, tolerance %1)</source>
        <translation>rozwiązanie dokładne (Dormand–Prince, tolerancja %1)</translation>
    </message>
    <message>
        <source>Difference from the accurate solution, in per cent of each species&apos; largest population</source>
        <translation>Różnica względem rozwiązania dokładnego, w procentach największej liczebności gatunku</translation>
    </message>
    <message>
        <source>died out by year</source>
        <translation>wymarcie do roku</translation>
    </message>
    <message>
        <source>years since %1</source>
        <translation>lata od %1</translation>
    </message>
    <message>
        <source>observed</source>
        <translation>zaobserwowane</translation>
    </message>
    <message>
        <source>observed (%1)</source>
        <translation>zaobserwowane (%1)</translation>
    </message>
    <message>
        <source>time 0 is %1 in the observations</source>
        <translation>czas 0 to %1 w obserwacjach</translation>
    </message>
</context>
<context>
    <name>TZrvApplication</name>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
</context>
<context>
    <name>TfZRV</name>
    <message>
        <source>Biology simulation: 3-species predator–prey model</source>
        <translation>Symulacja biologiczna: model drapieżnik–ofiara z 3 gatunkami</translation>
    </message>
    <message>
        <source>Species1:</source>
        <translation>Gatunek 1:</translation>
    </message>
    <message>
        <source>Species2:</source>
        <translation>Gatunek 2:</translation>
    </message>
    <message>
        <source>Species3:</source>
        <translation>Gatunek 3:</translation>
    </message>
    <message>
        <source>Species (low-mid-top)</source>
        <translation>Gatunki (dół-środek-góra)</translation>
    </message>
    <message>
        <source>Name species 1</source>
        <translation>Nazwa gatunku 1</translation>
    </message>
    <message>
        <source>Initial populationsize species 1</source>
        <translation>Początkowa liczebność populacji gatunku 1</translation>
    </message>
    <message>
        <source>Name species 2</source>
        <translation>Nazwa gatunku 2</translation>
    </message>
    <message>
        <source>Initial populationsize species 2</source>
        <translation>Początkowa liczebność populacji gatunku 2</translation>
    </message>
    <message>
        <source>Name species 3</source>
        <translation>Nazwa gatunku 3</translation>
    </message>
    <message>
        <source>Initial populationsize species 3</source>
        <translation>Początkowa liczebność populacji gatunku 3</translation>
    </message>
    <message>
        <source>Lotka-Volterra parameters</source>
        <translation>Parametry Lotki-Volterry</translation>
    </message>
    <message>
        <source>Sp. 1 natural growth rate (a)</source>
        <translation>Gat. 1 przyrost naturalny (a)</translation>
    </message>
    <message>
        <source>Natural growth rate of prey in the absence of predation</source>
        <translation>Współczynnik przyrostu naturalnego ofiary bez drapieżnictwa</translation>
    </message>
    <message>
        <source>per year</source>
        <translation>na rok</translation>
    </message>
    <message>
        <source>Sp. 1 predation death rate (b)</source>
        <translation>Gat. 1 śmiertelność drap. (b)</translation>
    </message>
    <message>
        <source>Death rate per encounter of prey due to predation</source>
        <translation>Współczynnik śmiertelności ofiary na jedno spotkanie, z powodu drapieżnictwa</translation>
    </message>
    <message>
        <source>Sp. 2 natural death rate (c)</source>
        <translation>Gat. 2 śmiertelność nat. (c)</translation>
    </message>
    <message>
        <source>Natural death rate of predator in the absence of food (prey)</source>
        <translation>Współczynnik śmiertelności naturalnej drapieżnika bez pożywienia (ofiary)</translation>
    </message>
    <message>
        <source>Sp. 2 predation growth rate (d)</source>
        <translation>Gat. 2 przyrost z drap. (d)</translation>
    </message>
    <message>
        <source>Predator growth rate per 1 prey eaten</source>
        <translation>Współczynnik przyrostu drapieżnika na 1 zjedzoną ofiarę</translation>
    </message>
    <message>
        <source>Sp. 2 predation death rate (e)</source>
        <translation>Gat. 2 śmiertelność drap. (e)</translation>
    </message>
    <message>
        <source>Sp. 3 natural death rate (f)</source>
        <translation>Gat. 3 śmiertelność nat. (f)</translation>
    </message>
    <message>
        <source>Sp. 3 predation growth rate (g)</source>
        <translation>Gat. 3 przyrost z drap. (g)</translation>
    </message>
    <message>
        <source>Time period:</source>
        <translation>Czas trwania:</translation>
    </message>
    <message>
        <source>Simulation duration (time period to consider)</source>
        <translation>Czas trwania symulacji (rozważany przedział czasu)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Wykres</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Ustawienia</translation>
    </message>
    <message>
        <source>&amp;Analysis</source>
        <translation>&amp;Analiza</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nowy</translation>
    </message>
    <message>
        <source>&amp;Samples ...</source>
        <translation>&amp;Przykłady ...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>Simulation &amp;time interval ...</source>
        <translation>&amp;Czas symulacji jednego roku ...</translation>
    </message>
    <message>
        <source>Use &amp;alternate pictures</source>
        <translation>Użyj &amp;innych obrazków</translation>
    </message>
    <message>
        <source>Do not display &amp;warnings</source>
        <translation>Nie pokazuj &amp;ostrzeżeń</translation>
    </message>
    <message>
        <source>&amp;Explore with sliders...</source>
        <translation>Badanie &amp;suwakami...</translation>
    </message>
    <message>
        <source>The (&amp;2-species) Lotka-Volterra model</source>
        <translation>Model Lotki-Volterry (&amp;2 gatunki)</translation>
    </message>
    <message>
        <source>&amp;3-species Lotka-Volterra extension</source>
        <translation>Rozszerzenie na &amp;3 gatunki</translation>
    </message>
    <message>
        <source>Application &amp;help</source>
        <translation>&amp;Pomoc programu</translation>
    </message>
    <message>
        <source>&amp;Sweep a parameter...</source>
        <translation>&amp;Przegląd parametru...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Język</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Rok</translation>
    </message>
    <message>
        <source>Population of species 1</source>
        <translation>Liczebność gatunku 1</translation>
    </message>
    <message>
        <source>Change of species 1</source>
        <translation>Zmiana gatunku 1</translation>
    </message>
    <message>
        <source>Population of species 2</source>
        <translation>Liczebność gatunku 2</translation>
    </message>
    <message>
        <source>Change of species 2</source>
        <translation>Zmiana gatunku 2</translation>
    </message>
    <message>
        <source>Population of species 3</source>
        <translation>Liczebność gatunku 3</translation>
    </message>
    <message>
        <source>Change of species 3</source>
        <translation>Zmiana gatunku 3</translation>
    </message>
    <message>
        <source>Species 1 name</source>
        <translation>Nazwa gatunku 1</translation>
    </message>
    <message>
        <source>Species 1 initial population</source>
        <translation>Początkowa liczebność gatunku 1</translation>
    </message>
    <message>
        <source>Species 2 name</source>
        <translation>Nazwa gatunku 2</translation>
    </message>
    <message>
        <source>Species 2 initial population</source>
        <translation>Początkowa liczebność gatunku 2</translation>
    </message>
    <message>
        <source>Species 3 name</source>
        <translation>Nazwa gatunku 3</translation>
    </message>
    <message>
        <source>Species 3 initial population</source>
        <translation>Początkowa liczebność gatunku 3</translation>
    </message>
    <message>
        <source>Rate a, species 1 natural growth rate</source>
        <translation>Współczynnik a, przyrost naturalny gatunku 1</translation>
    </message>
    <message>
        <source>Rate b, species 1 predation death rate</source>
        <translation>Współczynnik b, śmiertelność gatunku 1 z drapieżnictwa</translation>
    </message>
    <message>
        <source>Rate c, species 2 natural death rate</source>
        <translation>Współczynnik c, śmiertelność naturalna gatunku 2</translation>
    </message>
    <message>
        <source>Rate d, species 2 predation growth rate</source>
        <translation>Współczynnik d, przyrost gatunku 2 z drapieżnictwa</translation>
    </message>
    <message>
        <source>Rate e, species 2 predation death rate</source>
        <translation>Współczynnik e, śmiertelność gatunku 2 z drapieżnictwa</translation>
    </message>
    <message>
        <source>Rate f, species 3 natural death rate</source>
        <translation>Współczynnik f, śmiertelność naturalna gatunku 3</translation>
    </message>
    <message>
        <source>Rate g, species 3 predation growth rate</source>
        <translation>Współczynnik g, przyrost gatunku 3 z drapieżnictwa</translation>
    </message>
    <message>
        <source>Time period in years</source>
        <translation>Czas trwania w latach</translation>
    </message>
    <message>
        <source>Habitat</source>
        <translation>Siedlisko</translation>
    </message>
    <message>
        <source>The animals of the year shown</source>
        <translation>Zwierzęta pokazanego roku</translation>
    </message>
    <message>
        <source>Invalid parameters</source>
        <translation>Nieprawidłowe parametry</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>About &quot;Zorvane&quot;</source>
        <translation>O programie „Zorvane”</translation>
    </message>
    <message>
        <source>Graphics problem</source>
        <translation>Problem z grafiką</translation>
    </message>
    <message>
        <source>Simulation time interval</source>
        <translation>Czas symulacji jednego roku</translation>
    </message>
    <message>
        <source>Simulation time in sec for 1 year real time</source>
        <translation>Czas rzeczywisty w sekundach na 1 symulowany rok</translation>
    </message>
    <message>
        <source>&amp;Open lesson file...</source>
        <translation>&amp;Otwórz plik lekcji...</translation>
    </message>
    <message>
        <source>Save &amp;inputs as...</source>
        <translation>Zapisz &amp;dane jako...</translation>
    </message>
    <message>
        <source>&amp;Chance...</source>
        <translation>Przebiegi &amp;losowe...</translation>
    </message>
    <message>
        <source>Zorvane lessons (*.%1)</source>
        <translation>Lekcje Zorvane (*.%1)</translation>
    </message>
    <message>
        <source>File not saved</source>
        <translation>Plik nie został zapisany</translation>
    </message>
    <message>
        <source>%1: %2.
Nothing has been saved.</source>
        <translation>%1: %2.
Nic nie zostało zapisane.</translation>
    </message>
    <message>
        <source>Save inputs as</source>
        <translation>Zapisz dane jako</translation>
    </message>
    <message>
        <source>Caption of the lesson, shown in the sample chooser:</source>
        <translation>Tytuł lekcji, pokazywany w wyborze przykładów:</translation>
    </message>
    <message>
        <source>Comment, shown under the caption in the sample chooser:</source>
        <translation>Komentarz, pokazywany pod tytułem w wyborze przykładów:</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2.
Nothing has been saved.</source>
        <translation>Nie można zapisać pliku „%1”: %2.
Nic nie zostało zapisane.</translation>
    </message>
    <message>
        <source>Open lesson file</source>
        <translation>Otwórz plik lekcji</translation>
    </message>
    <message>
        <source>;;Sample files (*.ini);;All files (*)</source>
        <translation>;;Pliki przykładów (*.ini);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Lesson not opened</source>
        <translation>Nie otwarto lekcji</translation>
    </message>
    <message>
        <source>
The inputs are unchanged.</source>
        <translation>
Dane wejściowe pozostają bez zmian.</translation>
    </message>
    <message>
        <source>&amp;Accuracy of the run...</source>
        <translation>&amp;Dokładność przebiegu...</translation>
    </message>
    <message>
        <source>&amp;Open observations...</source>
        <translation>Otwórz o&amp;bserwacje...</translation>
    </message>
    <message>
        <source>C&amp;lose observations</source>
        <translation>&amp;Zamknij obserwacje</translation>
    </message>
    <message>
        <source>&amp;Fit to observations...</source>
        <translation>Dop&amp;asuj do obserwacji...</translation>
    </message>
    <message>
        <source>&amp;Table of the run...</source>
        <translation>&amp;Tabela przebiegu...</translation>
    </message>
    <message>
        <source>Their fields and the names of the species left out are left empty.</source>
        <translation>Ich pola i nazwy pominiętych gatunków pozostają puste.</translation>
    </message>
    <message>
        <source>Close the lesson&apos;s note</source>
        <translation>Zamknij notatkę lekcji</translation>
    </message>
    <message>
        <source>The lesson&apos;s caption and comment</source>
        <translation>Tytuł i komentarz lekcji</translation>
    </message>
    <message>
        <source>Describe...</source>
        <translation>Opisz...</translation>
    </message>
    <message>
        <source>Run started: %1 years.</source>
        <translation>Przebieg rozpoczęty, czas trwania w latach: %1.</translation>
    </message>
    <message>
        <source>Run resumed in year %1.</source>
        <translation>Przebieg wznowiony w roku %1.</translation>
    </message>
    <message>
        <source>Run paused in year %1: %2.</source>
        <translation>Przebieg wstrzymany w roku %1: %2.</translation>
    </message>
    <message>
        <source>Run ended after %1 years: %2.</source>
        <translation>Przebieg zakończony po roku %1: %2.</translation>
    </message>
    <message>
        <source>Run stopped in year %1.</source>
        <translation>Przebieg zatrzymany w roku %1.</translation>
    </message>
    <message>
        <source>%1 died out in year %2.</source>
        <translation>%1: wymarcie w roku %2.</translation>
    </message>
    <message>
        <source>Year %1: %2.</source>
        <translation>Rok %1: %2.</translation>
    </message>
    <message>
        <source>Lines and &amp;marks for each species</source>
        <translation>Linie i &amp;znaczniki każdego gatunku</translation>
    </message>
    <message>
        <source>&amp;High contrast</source>
        <translation>&amp;Wysoki kontrast</translation>
    </message>
    <message>
        <source>Text si&amp;ze</source>
        <translation>Rozmiar &amp;tekstu</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Rozmiar tekstu</translation>
    </message>
    <message>
        <source>Zorvane keeps the text size of %1.</source>
        <translation>Zorvane zachowuje rozmiar tekstu %1.</translation>
    </message>
    <message>
        <source>The text size of %1 takes effect when Zorvane starts next time.</source>
        <translation>Rozmiar tekstu %1 zacznie obowiązywać przy następnym uruchomieniu programu Zorvane.</translation>
    </message>
    <message>
        <source>Listen to the &amp;run</source>
        <translation>&amp;Odsłuchaj przebieg</translation>
    </message>
    <message>
        <source>Stop listening to the &amp;run</source>
        <translation>Zakończ &amp;odsłuch przebiegu</translation>
    </message>
</context>
<context>
    <name>TAccuracyWindow</name>
    <message>
        <source>The program&apos;s own: %1 steps a year</source>
        <translation>Krok programu (kroki na rok: %1)</translation>
    </message>
    <message>
        <source>%1 times coarser: %2 steps a year</source>
        <translation>Krok %1 razy dłuższy (kroki na rok: %2)</translation>
    </message>
    <message>
        <source>Computing Euler&apos;s run over %1 years...</source>
        <translation>Obliczanie przebiegu metodą Eulera, czas trwania w latach: %1...</translation>
    </message>
    <message>
        <source>Computing the accurate solution and Euler&apos;s run over %1 years...</source>
        <translation>Obliczanie rozwiązania dokładnego i przebiegu metodą Eulera, czas trwania w latach: %1...</translation>
    </message>
    <message>
        <source>Euler&apos;s method at %1 steps a year beside the accurate solution, over %2 years.</source>
        <translation>Metoda Eulera, kroki na rok: %1, obok rozwiązania dokładnego; czas trwania w latach: %2.</translation>
    </message>
    <message>
        <source>The populations grow beyond what the program can compute after year %1; the comparison ends there.</source>
        <translation>Liczebności przekraczają to, co program potrafi obliczyć, po roku %1; porównanie kończy się tam.</translation>
    </message>
    <message>
        <source>At this step Euler&apos;s method leaves the range of the computer&apos;s numbers at year %1.</source>
        <translation>Przy tym kroku metoda Eulera wychodzi poza zakres liczb komputera w roku %1.</translation>
    </message>
    <message>
        <source>out of range</source>
        <translation>poza zakresem</translation>
    </message>
    <message>
        <source>Accuracy of the run</source>
        <translation>Dokładność przebiegu</translation>
    </message>
    <message>
        <source>Euler&apos;s step</source>
        <translation>Krok Eulera</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Progress of the computation</source>
        <translation>Postęp obliczeń</translation>
    </message>
    <message>
        <source>Euler&apos;s error grows in proportion to its step: a step ten times as long gives about ten times the difference (a method of the first order).</source>
        <translation>Błąd metody Eulera rośnie proporcjonalnie do kroku: dziesięć razy dłuższy krok daje mniej więcej dziesięć razy większą różnicę (metoda pierwszego rzędu).</translation>
    </message>
    <message>
        <source>Picture of the run beside the accurate solution</source>
        <translation>Obraz przebiegu obok rozwiązania dokładnego</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>Gatunek</translation>
    </message>
    <message>
        <source>Largest difference</source>
        <translation>Największa różnica</translation>
    </message>
    <message>
        <source>In per cent of its maximum</source>
        <translation>W procentach maksimum</translation>
    </message>
    <message>
        <source>At year</source>
        <translation>W roku</translation>
    </message>
    <message>
        <source>Largest difference of each species</source>
        <translation>Największa różnica każdego gatunku</translation>
    </message>
    <message>
        <source>Euler&apos;s &amp;step</source>
        <translation>&amp;Krok Eulera</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Anulowano.</translation>
    </message>
</context>
<context>
    <name>TChanceWindow</name>
    <message>
        <source>Invalid chance runs</source>
        <translation>Nieprawidłowe przebiegi losowe</translation>
    </message>
    <message>
        <source>Choose how many runs and a seed, then press Run.</source>
        <translation>Wybierz liczbę przebiegów i ziarno, a następnie naciśnij Oblicz.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid number.</source>
        <translation>„%1” nie jest poprawną liczbą.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number: the number of runs must be a whole number between 1 and %2.</source>
        <translation>„%1” nie jest liczbą całkowitą: liczba przebiegów musi być liczbą całkowitą od 1 do %2.</translation>
    </message>
    <message>
        <source>The number of runs must be between 1 and %1.</source>
        <translation>Liczba przebiegów musi wynosić od 1 do %1.</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to %1.</source>
        <translation>Ziarno musi być liczbą całkowitą od 0 do %1.</translation>
    </message>
    <message>
        <source>Computing %1 chance runs...</source>
        <translation>Obliczanie przebiegów losowych (%1)...</translation>
    </message>
    <message>
        <source>%1 chance runs of seed %2 over %3 years, every event exact: %4 events in all. A prey whose predators have died out grows on by chance alone.</source>
        <translation>Przebiegi losowe: %1, ziarno %2, czas trwania w latach: %3, każde zdarzenie dokładnie; zdarzenia łącznie: %4. Ofiara, której drapieżniki wymarły, rośnie dalej wyłącznie losowo.</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Przebiegi losowe</translation>
    </message>
    <message>
        <source>Number of runs</source>
        <translation>Liczba przebiegów</translation>
    </message>
    <message>
        <source>From 1 to 10000</source>
        <translation>Od 1 do 10000</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Ziarno</translation>
    </message>
    <message>
        <source>The same seed gives the same runs; another seed other runs</source>
        <translation>To samo ziarno daje te same przebiegi; inne ziarno – inne przebiegi</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Oblicz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Progress of the chance runs</source>
        <translation>Postęp przebiegów losowych</translation>
    </message>
    <message>
        <source>Picture of the chance runs</source>
        <translation>Obraz przebiegów losowych</translation>
    </message>
    <message>
        <source>Above, every chance run faintly and the run of the equations in full colour; below, the fraction of runs in which each species had died out by each year.</source>
        <translation>U góry każdy przebieg losowy blado i przebieg równań w pełnym kolorze; u dołu odsetek przebiegów, w których każdy gatunek wymarł do danego roku.</translation>
    </message>
    <message>
        <source>Extinctions</source>
        <translation>Wymarcia</translation>
    </message>
    <message>
        <source>Run to show in the habitat</source>
        <translation>Przebieg do pokazania w siedlisku</translation>
    </message>
    <message>
        <source>R&amp;uns</source>
        <translation>&amp;Przebiegi</translation>
    </message>
    <message>
        <source>&amp;Seed</source>
        <translation>&amp;Ziarno</translation>
    </message>
    <message>
        <source>Run &amp;number</source>
        <translation>&amp;Numer przebiegu</translation>
    </message>
    <message>
        <source>Show run %1 in the habitat</source>
        <translation>Pokaż przebieg %1 w siedlisku</translation>
    </message>
    <message>
        <source>%1 chance runs of seed %2 and the run of the equations</source>
        <translation>Przebiegi losowe (%1) z ziarnem %2 i przebieg równań</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Anulowano.</translation>
    </message>
    <message>
        <source>The main window&apos;s inputs have changed since these runs: Run computes runs of the inputs as they are now.</source>
        <translation>Dane wejściowe okna głównego zmieniły się od tych przebiegów: Oblicz liczy przebiegi dla obecnych danych.</translation>
    </message>
</context>
<context>
    <name>TExploreWindow</name>
    <message>
        <source>Explore with sliders</source>
        <translation>Badanie suwakami</translation>
    </message>
    <message>
        <source>What the equations predict</source>
        <translation>Co przewidują równania</translation>
    </message>
    <message>
        <source>Graph of the explored run</source>
        <translation>Wykres badanego przebiegu</translation>
    </message>
    <message>
        <source>From 0 to ten times the value at opening</source>
        <translation>Od 0 do dziesięciokrotności wartości przy otwarciu</translation>
    </message>
    <message>
        <source>From a tenth to ten times the value at opening</source>
        <translation>Od jednej dziesiątej do dziesięciokrotności wartości przy otwarciu</translation>
    </message>
    <message>
        <source>Value of %1</source>
        <translation>Wartość %1</translation>
    </message>
    <message>
        <source>&amp;Time period</source>
        <translation>Czas &amp;trwania</translation>
    </message>
    <message>
        <source>Time period in years</source>
        <translation>Czas trwania w latach</translation>
    </message>
    <message>
        <source>Use these values</source>
        <translation>Użyj tych wartości</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Returns the sliders to the values at opening</source>
        <translation>Przywraca suwaki do wartości przy otwarciu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>The populations grow beyond what the program can compute.</source>
        <translation>Liczebności przekraczają to, co program potrafi obliczyć.</translation>
    </message>
    <message>
        <source>%1 of species %2%3</source>
        <translation>%1 gatunku %2%3</translation>
    </message>
    <message>
        <source>Writes the values shown beside the sliders into the main window&apos;s inputs</source>
        <translation>Wpisuje wartości pokazane obok suwaków do pól okna głównego</translation>
    </message>
</context>
<context>
    <name>TFitWindow</name>
    <message>
        <source>%1 as %2</source>
        <translation>%1 jako %2</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Anulowano</translation>
    </message>
    <message>
        <source>Writes the fitted values, as the table shows them, into the main window&apos;s inputs</source>
        <translation>Wpisuje dopasowane wartości, tak jak pokazuje je tabela, do pól okna głównego</translation>
    </message>
    <message>
        <source>not determined</source>
        <translation>nieokreślony</translation>
    </message>
    <message>
        <source>Fitted run and observations</source>
        <translation>Dopasowany przebieg i obserwacje</translation>
    </message>
    <message>
        <source>Fit to observations</source>
        <translation>Dopasowanie do obserwacji</translation>
    </message>
    <message>
        <source>Inputs to fit</source>
        <translation>Wielkości do dopasowania</translation>
    </message>
    <message>
        <source>Fit %1</source>
        <translation>Dopasuj %1</translation>
    </message>
    <message>
        <source>Misfit</source>
        <translation>Niedopasowanie</translation>
    </message>
    <message>
        <source>Squared differences of the logarithms of the counts</source>
        <translation>Kwadraty różnic logarytmów liczebności</translation>
    </message>
    <message>
        <source>Squared differences of the counts</source>
        <translation>Kwadraty różnic liczebności</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Oblicz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Use these values</source>
        <translation>Użyj tych wartości</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Progress of the fit</source>
        <translation>Postęp dopasowania</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Wielkość</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Początkowa</translation>
    </message>
    <message>
        <source>Fitted</source>
        <translation>Dopasowana</translation>
    </message>
    <message>
        <source>Standard error</source>
        <translation>Błąd stand.</translation>
    </message>
    <message>
        <source>Fitted values</source>
        <translation>Dopasowane wartości</translation>
    </message>
    <message>
        <source>What the fit shows</source>
        <translation>Co pokazuje dopasowanie</translation>
    </message>
    <message>
        <source>The fitted run with the observations</source>
        <translation>Dopasowany przebieg z obserwacjami</translation>
    </message>
    <message>
        <source>The residuals over time</source>
        <translation>Reszty w czasie</translation>
    </message>
    <message>
        <source>No observations are open.</source>
        <translation>Nie otwarto żadnych obserwacji.</translation>
    </message>
    <message>
        <source>%1: %2 rows from %3 to %4, counts of %5</source>
        <translation>%1: wiersze: %2, od %3 do %4, liczebności: %5</translation>
    </message>
    <message>
        <source>Open observations first: the graph window&apos;s context menu or Analysis &gt; &quot;Open observations...&quot;.</source>
        <translation>Najpierw otwórz obserwacje: menu kontekstowe okna wykresu lub Analiza &gt; „Otwórz obserwacje...”.</translation>
    </message>
    <message>
        <source>%1 is poorly determined: its standard error is larger than its value.</source>
        <translation>%1 jest słabo wyznaczony: jego błąd standardowy jest większy niż jego wartość.</translation>
    </message>
    <message>
        <source>squared differences of the logarithms</source>
        <translation>kwadraty różnic logarytmów</translation>
    </message>
    <message>
        <source>squared differences of the counts</source>
        <translation>kwadraty różnic liczebności</translation>
    </message>
    <message>
        <source>Misfit (%1, %2 counts): %3 before, %4 after.</source>
        <translation>Niedopasowanie (%1, liczebności: %2): %3 przed, %4 po.</translation>
    </message>
    <message>
        <source>The fit did not converge: the values are the best it found.</source>
        <translation>Dopasowanie nie osiągnęło zbieżności: wartości są najlepszymi, jakie znalazło.</translation>
    </message>
    <message>
        <source>%1 starting points tried, %2 local fits, %3 runs of the model.</source>
        <translation>Wypróbowane punkty startowe: %1, dopasowania lokalne: %2, przebiegi modelu: %3.</translation>
    </message>
    <message>
        <source>Residuals: ln(model) - ln(count)</source>
        <translation>Reszty: ln(model) - ln(liczebność)</translation>
    </message>
    <message>
        <source>Residuals: model - count</source>
        <translation>Reszty: model - liczebność</translation>
    </message>
    <message>
        <source>The main window&apos;s inputs have changed since this fit: &quot;Use these values&quot; writes all the fit&apos;s inputs back, and Run fits the inputs as they are now.</source>
        <translation>Dane wejściowe okna głównego zmieniły się od tego dopasowania: „Użyj tych wartości” wpisuje z powrotem wszystkie wielkości dopasowania, a „Oblicz” dopasowuje dane w ich obecnej postaci.</translation>
    </message>
</context>
<context>
    <name>TfZRVG</name>
    <message>
        <source>Biology simulation: 3-species predator–prey model</source>
        <translation>Symulacja biologiczna: model drapieżnik–ofiara z 3 gatunkami</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Graph of the run</source>
        <translation>Wykres przebiegu</translation>
    </message>
    <message>
        <source>Values under the cursor</source>
        <translation>Wartości pod kursorem</translation>
    </message>
    <message>
        <source>Kept %1.</source>
        <translation>Zachowany %1.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file of observations.</source>
        <translation>%1 to folder, a nie plik obserwacji.</translation>
    </message>
    <message>
        <source>%1 is not a file that can be read whole, so not a file of observations.</source>
        <translation>%1 nie jest plikiem, który można odczytać w całości, więc nie jest plikiem obserwacji.</translation>
    </message>
    <message>
        <source>%1 is too large for a file of observations: it holds more than %2 MB.</source>
        <translation>%1 jest za duży na plik obserwacji: zawiera ponad %2 MB.</translation>
    </message>
    <message>
        <source>Open observations</source>
        <translation>Otwórz obserwacje</translation>
    </message>
    <message>
        <source>Observations (*.csv *.txt);;All files (*)</source>
        <translation>Obserwacje (*.csv *.txt);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Observations</source>
        <translation>Obserwacje</translation>
    </message>
    <message>
        <source>Cannot read %1.</source>
        <translation>Nie można odczytać %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The lesson names no observations, so those of %1 have been closed.</source>
        <translation>Lekcja nie wymienia żadnych obserwacji, więc obserwacje z %1 zostały zamknięte.</translation>
    </message>
</context>
<context>
    <name>TfZRVH</name>
    <message>
        <source>3-species predator–prey model</source>
        <translation>Model drapieżnik–ofiara z 3 gatunkami</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>TPhaseWindow</name>
    <message>
        <source>Phase plane: 3-species predator–prey model</source>
        <translation>Płaszczyzna fazowa: model drapieżnik–ofiara z 3 gatunkami</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Phase plane of the run</source>
        <translation>Płaszczyzna fazowa przebiegu</translation>
    </message>
    <message>
        <source>Values under the cursor</source>
        <translation>Wartości pod kursorem</translation>
    </message>
    <message>
        <source>In the exact equations g·ln N + b·ln Q changes at the rate a·g − b·f = %1 per year.</source>
        <translation>W dokładnych równaniach g·ln N + b·ln Q zmienia się w tempie a·g − b·f = %1 na rok.</translation>
    </message>
    <message>
        <source>A species has died out, so the quantity V = d·N − c·ln N + b·P − a·ln P is not defined at the end of the run.</source>
        <translation>Jeden z gatunków wymarł, więc wielkość V = d·N − c·ln N + b·P − a·ln P nie jest określona na końcu przebiegu.</translation>
    </message>
    <message>
        <source>The Euler method has moved the orbit: V = d·N − c·ln N + b·P − a·ln P changed by %1% from the first sample to the last.</source>
        <translation>Metoda Eulera przesunęła orbitę: V = d·N − c·ln N + b·P − a·ln P zmieniła się o %1 % od pierwszej do ostatniej próbki.</translation>
    </message>
    <message>
        <source>Comparing the run with an accurate solution...</source>
        <translation>Porównywanie przebiegu z rozwiązaniem dokładnym...</translation>
    </message>
    <message>
        <source>Beside an accurate solution the run differs by at most %1 % of a species&apos; largest population (%2, at year %3), as far as the accurate solution stays within the computer&apos;s numbers.</source>
        <translation>W porównaniu z rozwiązaniem dokładnym przebieg różni się najwyżej o %1 % największej liczebności gatunku (%2, w roku %3), o ile rozwiązanie dokładne mieści się w zakresie liczb komputera.</translation>
    </message>
    <message>
        <source>Beside an accurate solution the run differs by at most %1 % of a species&apos; largest population (%2, at year %3).</source>
        <translation>W porównaniu z rozwiązaniem dokładnym przebieg różni się najwyżej o %1 % największej liczebności gatunku (%2, w roku %3).</translation>
    </message>
</context>
<context>
    <name>TfZRVS</name>
    <message>
        <source>3-species predator-prey samples</source>
        <translation>Przykłady do modelu drapieżnik–ofiara z 3 gatunkami</translation>
    </message>
    <message>
        <source>Please, select one of the application included samples:</source>
        <translation>Wybierz jeden z dołączonych przykładów:</translation>
    </message>
    <message>
        <source> Lowest-level species only</source>
        <translation> Tylko poziom dolny</translation>
    </message>
    <message>
        <source> Mid-level species only</source>
        <translation> Tylko poziom środkowy</translation>
    </message>
    <message>
        <source> No low-level species</source>
        <translation> Bez poziomu dolnego</translation>
    </message>
    <message>
        <source> No mid-level species</source>
        <translation> Bez poziomu środkowego</translation>
    </message>
    <message>
        <source> No top-level species (periodic oscillation)</source>
        <translation> Bez poziomu górnego (wahania okresowe)</translation>
    </message>
    <message>
        <source> No top-level species (extinction)</source>
        <translation> Bez poziomu górnego (wymarcie)</translation>
    </message>
    <message>
        <source> All 3 species (periodic oscillation, ex. 1)</source>
        <translation> Trzy gatunki (wahania okresowe, przykład 1)</translation>
    </message>
    <message>
        <source> All 3 species (periodic oscillation, ex. 2)</source>
        <translation> Trzy gatunki (wahania okresowe, przykład 2)</translation>
    </message>
    <message>
        <source> All 3 species (top-level species extinction)</source>
        <translation> Trzy gatunki (wymiera drapieżnik szczytowy)</translation>
    </message>
    <message>
        <source> All 3 species (non-monotonical fluctuations)</source>
        <translation> Trzy gatunki (wahania niemonotoniczne)</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Please, select one of the samples of this lesson:</source>
        <translation>Wybierz jeden z przykładów tej lekcji:</translation>
    </message>
</context>
<context>
    <name>TSweepWindow</name>
    <message>
        <source>Choose an input and a range, then press Run.</source>
        <translation>Wybierz wielkość i zakres, a następnie naciśnij Oblicz.</translation>
    </message>
    <message>
        <source>Invalid sweep</source>
        <translation>Nieprawidłowy przegląd</translation>
    </message>
    <message>
        <source>Not computed.</source>
        <translation>Nie obliczono.</translation>
    </message>
    <message>
        <source>Sweep not computed</source>
        <translation>Przegląd nie został obliczony</translation>
    </message>
    <message>
        <source>The system refused to start the threads of the runs.</source>
        <translation>System odmówił uruchomienia wątków przebiegów.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Anulowano.</translation>
    </message>
    <message>
        <source>Sweep a parameter</source>
        <translation>Przegląd parametru</translation>
    </message>
    <message>
        <source>Input to sweep</source>
        <translation>Przeglądana wielkość</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>The first value of the sweep</source>
        <translation>Pierwsza wartość przeglądu</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>The last value of the sweep</source>
        <translation>Ostatnia wartość przeglądu</translation>
    </message>
    <message>
        <source>Number of values</source>
        <translation>Liczba wartości</translation>
    </message>
    <message>
        <source>From 2 to 1000</source>
        <translation>Od 2 do 1000</translation>
    </message>
    <message>
        <source>Change of the rates in percent</source>
        <translation>Zmiana współczynników w procentach</translation>
    </message>
    <message>
        <source>Sensitivity runs each rate this many percent lower and higher</source>
        <translation>Wrażliwość: każdy współczynnik o tyle procent mniejszy i większy</translation>
    </message>
    <message>
        <source>Linear steps</source>
        <translation>Kroki liniowe</translation>
    </message>
    <message>
        <source>Logarithmic steps</source>
        <translation>Kroki logarytmiczne</translation>
    </message>
    <message>
        <source>Lo&amp;garithmic populations</source>
        <translation>Liczebności lo&amp;garytmicznie</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Wrażliwość</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Oblicz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Progress of the sweep</source>
        <translation>Postęp przeglądu</translation>
    </message>
    <message>
        <source>Picture of the sweep</source>
        <translation>Obraz przeglądu</translation>
    </message>
    <message>
        <source>Click a value to put it into the main window.</source>
        <translation>Kliknij wartość, aby wpisać ją do okna głównego.</translation>
    </message>
    <message>
        <source>&amp;Input</source>
        <translation>&amp;Wielkość</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>O&amp;d</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>D&amp;o</translation>
    </message>
    <message>
        <source>&amp;Values</source>
        <translation>W&amp;artości</translation>
    </message>
    <message>
        <source>The main window&apos;s inputs have changed since this sweep: a click writes no value; Run sweeps the inputs as they are now.</source>
        <translation>Dane wejściowe okna głównego zmieniły się od tego przeglądu: kliknięcie nie wpisuje żadnej wartości; „Oblicz” liczy przegląd dla obecnych danych.</translation>
    </message>
</context>
<context>
    <name>TTableWindow</name>
    <message>
        <source>Table of the run</source>
        <translation>Tabela przebiegu</translation>
    </message>
    <message>
        <source>Populations year by year</source>
        <translation>Liczebności rok po roku</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>Copies the selected cells as tab-separated text (Ctrl+C)</source>
        <translation>Kopiuje zaznaczone komórki jako tekst rozdzielony tabulatorami (Ctrl+C)</translation>
    </message>
    <message>
        <source>&amp;Export as CSV...</source>
        <translation>&amp;Eksportuj jako CSV...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Table of the run: %1</source>
        <translation>Tabela przebiegu: %1</translation>
    </message>
</context>
<context>
    <name>TRunPlayer</name>
    <message>
        <source>No sound device: the run cannot be heard on this computer.</source>
        <translation>Brak urządzenia dźwiękowego: na tym komputerze nie można odsłuchać przebiegu.</translation>
    </message>
    <message>
        <source>The sound device could not be opened: the run cannot be heard.</source>
        <translation>Nie można otworzyć urządzenia dźwiękowego: nie można odsłuchać przebiegu.</translation>
    </message>
    <message>
        <source>Listening: each species&apos; pitch follows its population, the whole run in %1 seconds.</source>
        <translation>Odsłuch: wysokość dźwięku każdego gatunku podąża za jego liczebnością, cały przebieg w ciągu %1 s.</translation>
    </message>
    <message>
        <source>This build of Zorvane plays no sound: it was built without Qt Multimedia.</source>
        <translation>Ta wersja programu Zorvane nie odtwarza dźwięku: zbudowano ją bez Qt Multimedia.</translation>
    </message>
</context>
<context>
    <name>Web</name>
    <message>
        <source>Copy link to this lesson</source>
        <translation>Kopiuj link do tej lekcji</translation>
    </message>
    <message>
        <source>The link opens this lesson (it is also on the clipboard):</source>
        <translation>Link otwiera tę lekcję (jest też w schowku):</translation>
    </message>
</context>
</TS>
