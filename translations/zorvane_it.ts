<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>HelpText</name>
    <message>
        <source>Unable to open file &quot;%1&quot;: it is not a regular file</source>
        <translation>Impossibile aprire il file «%1»: non è un file normale</translation>
    </message>
    <message>
        <source>Unable to open file &quot;%1&quot;: %2</source>
        <translation>Impossibile aprire il file «%1»: %2</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; is too large to show: %2 bytes, at most %3 bytes</source>
        <translation>Il file della guida «%1» è troppo grande per essere mostrato: %2 byte, al massimo %3 byte</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; is too large to show: more than %2 bytes</source>
        <translation>Il file della guida «%1» è troppo grande per essere mostrato: più di %2 byte</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; is not UTF-8 text (line %2)</source>
        <translation>Il file della guida «%1» non è testo UTF-8 (riga %2)</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>Initial number of all species must be &gt;= 1 for proper graphical simulation</source>
        <translation>Per la simulazione grafica la popolazione iniziale di ogni specie deve essere &gt;= 1</translation>
    </message>
    <message>
        <source>To many animals for proper graphical simulation</source>
        <translation>Troppi animali per una simulazione grafica corretta</translation>
    </message>
    <message>
        <source>3-species predator-prey model.</source>
        <translation>Modello preda-predatore a 3 specie.</translation>
    </message>
    <message>
        <source>3-species predator-prey model (lowest-level species only).</source>
        <translation>Modello preda-predatore a 3 specie (solo la specie inferiore).</translation>
    </message>
    <message>
        <source>3-species predator-prey model (mid-level species only).</source>
        <translation>Modello preda-predatore a 3 specie (solo la specie intermedia).</translation>
    </message>
    <message>
        <source>3-species predator-prey model (top-level species only).</source>
        <translation>Modello preda-predatore a 3 specie (solo la specie superiore).</translation>
    </message>
    <message>
        <source>3-species predator-prey model (no lowest-level species).</source>
        <translation>Modello preda-predatore a 3 specie (senza la specie inferiore).</translation>
    </message>
    <message>
        <source>3-species predator-prey model (no mid-level species).</source>
        <translation>Modello preda-predatore a 3 specie (senza la specie intermedia).</translation>
    </message>
    <message>
        <source>3-species predator-prey model (no top-level species).</source>
        <translation>Modello preda-predatore a 3 specie (senza la specie superiore).</translation>
    </message>
    <message>
        <source>Lotka-Volterra values:</source>
        <translation>Valori di Lotka-Volterra:</translation>
    </message>
    <message>
        <source>Population curves over %1 years.</source>
        <translation>Curve delle popolazioni in %1 anni.</translation>
    </message>
    <message>
        <source>species %1 is absent.</source>
        <translation>la specie %1 è assente.</translation>
    </message>
    <message>
        <source>%1 (species %2) from %3 to %4.</source>
        <translation>%1 (specie %2) da %3 a %4.</translation>
    </message>
    <message>
        <source>lowest-level species</source>
        <translation>specie inferiore</translation>
    </message>
    <message>
        <source>mid-level species</source>
        <translation>specie intermedia</translation>
    </message>
    <message>
        <source>top-level species</source>
        <translation>specie superiore</translation>
    </message>
    <message>
        <source>Species 1 initial population must be greater than 0</source>
        <translation>La popolazione iniziale della specie 1 deve essere maggiore di 0</translation>
    </message>
    <message>
        <source>Species 2 initial population must be greater than 0</source>
        <translation>La popolazione iniziale della specie 2 deve essere maggiore di 0</translation>
    </message>
    <message>
        <source>Species 3 initial population must be greater than 0</source>
        <translation>La popolazione iniziale della specie 3 deve essere maggiore di 0</translation>
    </message>
    <message>
        <source>At least one species population must be greater than 0</source>
        <translation>La popolazione di almeno una specie deve essere maggiore di 0</translation>
    </message>
    <message>
        <source>Species 1 natural growth rate must be greater than 0</source>
        <translation>Il tasso di crescita naturale della specie 1 deve essere maggiore di 0</translation>
    </message>
    <message>
        <source>Species 1 predation death rate must be greater than 0</source>
        <translation>Il tasso di mortalità per predazione della specie 1 deve essere maggiore di 0</translation>
    </message>
    <message>
        <source>Species 2 natural death rate must be greater than 0</source>
        <translation>Il tasso di mortalità naturale della specie 2 deve essere maggiore di 0</translation>
    </message>
    <message>
        <source>Species 2 predation growth rate must be greater than 0</source>
        <translation>Il tasso di crescita per predazione della specie 2 deve essere maggiore di 0</translation>
    </message>
    <message>
        <source>Species 2 predation death rate must be greater than 0</source>
        <translation>Il tasso di mortalità per predazione della specie 2 deve essere maggiore di 0</translation>
    </message>
    <message>
        <source>Species 3 natural death rate must be greater than 0</source>
        <translation>Il tasso di mortalità naturale della specie 3 deve essere maggiore di 0</translation>
    </message>
    <message>
        <source>Species 3 predation growth rate must be greater than 0</source>
        <translation>Il tasso di crescita per predazione della specie 3 deve essere maggiore di 0</translation>
    </message>
    <message>
        <source>Time period must be greater than or equal to %1 years</source>
        <translation>La durata deve essere maggiore o uguale a %1 anni</translation>
    </message>
    <message>
        <source>Time period must be less than or equal to %1 years</source>
        <translation>La durata deve essere minore o uguale a %1 anni</translation>
    </message>
    <message>
        <source>Single species model</source>
        <translation>Modello a una specie</translation>
    </message>
    <message>
        <source>Parameters A, B, C, D, E, G set to 0!</source>
        <translation>Parametri A, B, C, D, E, G posti a 0!</translation>
    </message>
    <message>
        <source>Parameters A, B, D, E, F, G set to 0!</source>
        <translation>Parametri A, B, D, E, F, G posti a 0!</translation>
    </message>
    <message>
        <source>Parameters B, C, D, E, F, G set to 0!</source>
        <translation>Parametri B, C, D, E, F, G posti a 0!</translation>
    </message>
    <message>
        <source>Two species model</source>
        <translation>Modello a due specie</translation>
    </message>
    <message>
        <source>Parameters A, B, D set to 0!</source>
        <translation>Parametri A, B, D posti a 0!</translation>
    </message>
    <message>
        <source>Parameters B, C, D, E, G set to 0!</source>
        <translation>Parametri B, C, D, E, G posti a 0!</translation>
    </message>
    <message>
        <source>Parameters E, F, G set to 0!</source>
        <translation>Parametri E, F, G posti a 0!</translation>
    </message>
    <message>
        <source>The top predator can coexist: a·g = b·f</source>
        <translation>Il superpredatore può coesistere: a·g = b·f</translation>
    </message>
    <message>
        <source>The top predator dies out: a·g &lt; b·f</source>
        <translation>Il superpredatore si estingue: a·g &lt; b·f</translation>
    </message>
    <message>
        <source>No balance: the swings grow wider and wider (a·g &gt; b·f)</source>
        <translation>Nessun equilibrio: le oscillazioni diventano sempre più ampie (a·g &gt; b·f)</translation>
    </message>
    <message>
        <source>Prey and predator cycle around the equilibrium N* = c/d, P* = a/b</source>
        <translation>Preda e predatore oscillano attorno all&apos;equilibrio N* = c/d, P* = a/b</translation>
    </message>
    <message>
        <source>Without the mid-level species the prey grows and the top predator starves</source>
        <translation>Senza la specie intermedia la preda cresce e il superpredatore muore di fame</translation>
    </message>
    <message>
        <source>Without predators the prey grows without limit</source>
        <translation>Senza predatori la preda cresce senza limiti</translation>
    </message>
    <message>
        <source>Without prey the mid-level species dies out, and the top predator with it</source>
        <translation>Senza prede la specie intermedia si estingue, e con essa il superpredatore</translation>
    </message>
    <message>
        <source>Without prey the mid-level species dies out</source>
        <translation>Senza prede la specie intermedia si estingue</translation>
    </message>
    <message>
        <source>Without its prey the top predator dies out</source>
        <translation>Senza la sua preda il superpredatore si estingue</translation>
    </message>
    <message>
        <source>run %1: </source>
        <translation>simulazione %1: </translation>
    </message>
    <message>
        <source>same inputs</source>
        <translation>stessi dati</translation>
    </message>
    <message>
        <source>%1 = %2 (now %3)</source>
        <translation>%1 = %2 (ora %3)</translation>
    </message>
    <message>
        <source>; one cycle takes %1 years; the run shows %2 full cycles</source>
        <translation>; un ciclo dura %1 anni; la simulazione mostra %2 cicli completi</translation>
    </message>
    <message>
        <source>t = %1 years</source>
        <translation>t = %1 anni</translation>
    </message>
    <message>
        <source>mouse</source>
        <translation>topo</translation>
    </message>
    <message>
        <source>worm</source>
        <translation>lombrico</translation>
    </message>
    <message>
        <source>snake</source>
        <translation>serpente</translation>
    </message>
    <message>
        <source>robin</source>
        <translation>pettirosso</translation>
    </message>
    <message>
        <source>owl</source>
        <translation>gufo</translation>
    </message>
    <message>
        <source>falcon</source>
        <translation>falco</translation>
    </message>
    <message>
        <source>The simulation time interval must be from %1 to %2 seconds per year.</source>
        <translation>La durata di un anno simulato deve essere da %1 a %2 secondi.</translation>
    </message>
    <message>
        <source>The range of %1 must have finite ends.</source>
        <translation>L&apos;intervallo di %1 deve avere estremi finiti.</translation>
    </message>
    <message>
        <source>&quot;From&quot; must be smaller than &quot;To&quot;.</source>
        <translation>«Da» deve essere minore di «A».</translation>
    </message>
    <message>
        <source>The number of values must be between %1 and %2.</source>
        <translation>Il numero di valori deve essere compreso tra %1 e %2.</translation>
    </message>
    <message>
        <source>The values of %1 must not be negative.</source>
        <translation>I valori di %1 non devono essere negativi.</translation>
    </message>
    <message>
        <source>Logarithmic steps need a range above 0.</source>
        <translation>I passi logaritmici richiedono un intervallo sopra 0.</translation>
    </message>
    <message>
        <source>The species of %1 takes no part in the run; give it an initial population first.</source>
        <translation>La specie di %1 non partecipa alla simulazione; assegnale prima una popolazione iniziale.</translation>
    </message>
    <message>
        <source>An initial population swept must stay above 0.</source>
        <translation>Una popolazione iniziale che fai variare deve restare sopra 0.</translation>
    </message>
    <message>
        <source>The change of the rates must be more than 0 and less than 100 %.</source>
        <translation>La variazione dei tassi deve essere maggiore di 0 e minore di 100 %.</translation>
    </message>
    <message>
        <source>Computing %1 runs...</source>
        <translation>Calcolo di %1 simulazioni...</translation>
    </message>
    <message>
        <source>%1 runs of %2 from %3 to %4 over %5 years. Click a value to use it.</source>
        <translation>%1 simulazioni di %2 da %3 a %4 in %5 anni. Fai clic su un valore per usarlo.</translation>
    </message>
    <message>
        <source>Each of the seven rates %1 % lower and higher, over %2 years.</source>
        <translation>Ciascuno dei sette tassi abbassato e alzato del %1 %, in %2 anni.</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Anno</translation>
    </message>
    <message>
        <source>%1 (animals)</source>
        <translation>%1 (animali)</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valori</translation>
    </message>
    <message>
        <source>± %</source>
        <translation>± %</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: &quot;%2&quot; is not a valid number.</source>
        <translation>«%1»: «%2» non è un numero valido.</translation>
    </message>
    <message>
        <source>%1 of them grew beyond %2 animals, more than any habitat holds.</source>
        <translation>%1 di esse sono cresciute oltre %2 animali, più di quanti ne possa ospitare un habitat.</translation>
    </message>
    <message>
        <source>Too many animals for exact chance runs: at the start&apos;s rates a run would need about %1 events, more than %2. Make the populations or the period smaller.</source>
        <translation>Troppi animali per simulazioni casuali esatte: con i tassi dell&apos;inizio una simulazione richiederebbe circa %1 eventi, più di %2. Riduci le popolazioni o la durata.</translation>
    </message>
    <message>
        <source>Too many animals for exact chance runs: at the start&apos;s rates a run would need more than %1 events. Make the populations or the period smaller.</source>
        <translation>Troppi animali per simulazioni casuali esatte: con i tassi dell&apos;inizio una simulazione richiederebbe più di %1 eventi. Riduci le popolazioni o la durata.</translation>
    </message>
    <message>
        <source>Too many animals for exact chance runs: a run needed more than %1 events. Make the populations or the period smaller.</source>
        <translation>Troppi animali per simulazioni casuali esatte: una simulazione ha richiesto più di %1 eventi. Riduci le popolazioni o la durata.</translation>
    </message>
    <message>
        <source>species %1</source>
        <translation>specie %1</translation>
    </message>
    <message>
        <source>%1: never died out</source>
        <translation>%1: mai estinta</translation>
    </message>
    <message>
        <source>%1: died out in %2 % of runs, after %3 years on average</source>
        <translation>%1: estinta nel %2 % delle simulazioni, in media dopo %3 anni</translation>
    </message>
    <message>
        <source>A fit needs observations at two times at least; the file has one row.</source>
        <translation>Un adattamento richiede osservazioni in almeno due tempi diversi; il file ha una sola riga.</translation>
    </message>
    <message>
        <source>All the observed counts are 0 or missing: there is nothing to fit.</source>
        <translation>Tutti i conteggi osservati sono 0 o mancanti: non c&apos;è nulla da adattare.</translation>
    </message>
    <message>
        <source>The observations have counts of %1, but species %2 takes no part in the run: give it an initial population above 0.</source>
        <translation>Le osservazioni contengono conteggi di %1, ma la specie %2 non partecipa alla simulazione: assegnale una popolazione iniziale sopra 0.</translation>
    </message>
    <message>
        <source>The count of %1 at %2 is 0, which has no logarithm: fit the counts themselves, or leave that cell empty.</source>
        <translation>Il conteggio di %1 al tempo %2 è 0, che non ha logaritmo: adatta i conteggi stessi, oppure lascia vuota quella cella.</translation>
    </message>
    <message>
        <source>The fit starts from the main window&apos;s values, and %1 is 0 there: give it a value above 0, or leave it out of the fit.</source>
        <translation>L&apos;adattamento parte dai valori della finestra principale, e lì %1 è 0: dagli un valore sopra 0, oppure escludilo dall&apos;adattamento.</translation>
    </message>
    <message>
        <source>Choose at least one input to fit.</source>
        <translation>Scegli almeno un dato da adattare.</translation>
    </message>
    <message>
        <source>%1 inputs cannot be fitted to %2 counts: choose fewer inputs.</source>
        <translation>Non si possono adattare %1 dati a %2 conteggi: scegli meno dati.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: the value &quot;%3&quot; of &quot;%4&quot; in [%5] is not a whole number.</source>
        <translation>«%1», riga %2: il valore «%3» di «%4» in [%5] non è un numero intero.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: the value &quot;%3&quot; of &quot;%4&quot; in [%5] is not a number.</source>
        <translation>«%1», riga %2: il valore «%3» di «%4» in [%5] non è un numero.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: the text is UTF-16; save the lesson as UTF-8 text.</source>
        <translation>«%1», riga %2: il testo è in UTF-16; salva la lezione come testo UTF-8.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: the text is not UTF-8 but in another encoding (Latin-1, perhaps); save the lesson as UTF-8 text.</source>
        <translation>«%1», riga %2: il testo non è in UTF-8 ma in un&apos;altra codifica (forse Latin-1); salva la lezione come testo UTF-8.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: the file holds binary data, not the text of a lesson.</source>
        <translation>«%1», riga %2: il file contiene dati binari, non il testo di una lezione.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: &quot;%3&quot; is not a line of a sample file, which holds [sections], key=value lines and ; comments.</source>
        <translation>«%1», riga %2: «%3» non è una riga di un file di esempi, che contiene [sezioni], righe chiave=valore e commenti con ;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: [%3] is not one of [Sample1] to [Sample10]: a lesson holds at most ten samples.</source>
        <translation>«%1», riga %2: [%3] non è tra [Sample1] e [Sample10]: una lezione contiene al massimo dieci esempi.</translation>
    </message>
    <message>
        <source>Sample %1</source>
        <translation>Esempio %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no sample: a lesson has sections [Sample1] to [Sample10].</source>
        <translation>«%1» non contiene alcun esempio: una lezione ha le sezioni da [Sample1] a [Sample10].</translation>
    </message>
    <message>
        <source>The lesson file &quot;%1&quot; cannot be read: %2.</source>
        <translation>Impossibile leggere il file della lezione «%1»: %2.</translation>
    </message>
    <message>
        <source>The lesson file &quot;%1&quot; does not exist (any more).</source>
        <translation>Il file della lezione «%1» non esiste (più).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a lesson file.</source>
        <translation>«%1» è una cartella, non un file di lezione.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file that can be read whole, so not a lesson file.</source>
        <translation>«%1» non è un file che si possa leggere per intero, quindi non è un file di lezione.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large for a lesson file: %2 KB, where a lesson takes at most %3 KB.</source>
        <translation>«%1» è troppo grande per un file di lezione: %2 KB, mentre una lezione occupa al massimo %3 KB.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid number</source>
        <translation>«%1» non è un numero valido</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid whole number</source>
        <translation>«%1» non è un numero intero valido</translation>
    </message>
    <message>
        <source>Line %1, column %2: a second column for &quot;%3&quot;.</source>
        <translation>Riga %1, colonna %2: una seconda colonna per «%3».</translation>
    </message>
    <message>
        <source>The file holds no header row and no observations.</source>
        <translation>Il file non contiene né una riga di intestazione né osservazioni.</translation>
    </message>
    <message>
        <source>Line %1: the header names no column of counts after the column of times.</source>
        <translation>Riga %1: l&apos;intestazione non indica alcuna colonna di conteggi dopo la colonna dei tempi.</translation>
    </message>
    <message>
        <source>Line %1, column %2: more than three columns of counts; there are three species.</source>
        <translation>Riga %1, colonna %2: più di tre colonne di conteggi; le specie sono tre.</translation>
    </message>
    <message>
        <source>Line %1: the header is not followed by any row of observations.</source>
        <translation>Riga %1: l&apos;intestazione non è seguita da alcuna riga di osservazioni.</translation>
    </message>
    <message>
        <source>Line %1: the first row holds numbers; a header row naming the columns comes first.</source>
        <translation>Riga %1: la prima riga contiene numeri; prima deve venire una riga di intestazione con i nomi delle colonne.</translation>
    </message>
    <message>
        <source>Line %1, column %2: more cells than the header has (%3).</source>
        <translation>Riga %1, colonna %2: più celle di quante ne abbia l&apos;intestazione (%3).</translation>
    </message>
    <message>
        <source>Line %1, column %2: the time is missing.</source>
        <translation>Riga %1, colonna %2: manca il tempo.</translation>
    </message>
    <message>
        <source>Line %1, column %2: &quot;%3&quot; is not a number.</source>
        <translation>Riga %1, colonna %2: «%3» non è un numero.</translation>
    </message>
    <message>
        <source>Line %1, column %2: the times must increase, but %3 follows %4.</source>
        <translation>Riga %1, colonna %2: i tempi devono crescere, ma %3 segue %4.</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3 is more than %4 years after the first time, %5.</source>
        <translation>Riga %1, colonna %2: %3 è più di %4 anni dopo il primo tempo, %5.</translation>
    </message>
    <message>
        <source>Line %1, column %2: a count cannot be negative (%3).</source>
        <translation>Riga %1, colonna %2: un conteggio non può essere negativo (%3).</translation>
    </message>
    <message>
        <source>The initial populations are beyond what the program can compute: %1 overflows in the run&apos;s first step. Choose smaller initial populations.</source>
        <translation>Le popolazioni iniziali vanno oltre ciò che il programma può calcolare: %1 esce dai numeri del computer al primo passo della simulazione. Scegli popolazioni iniziali più piccole.</translation>
    </message>
    <message>
        <source>The population of %1 grows beyond what the program can compute after %2 years. Choose a shorter time period or smaller rates.</source>
        <translation>La popolazione di %1 cresce oltre ciò che il programma può calcolare dopo %2 anni. Scegli una durata più breve o tassi più piccoli.</translation>
    </message>
    <message>
        <source>The populations grow beyond what the program can compute. Choose a shorter time period or smaller rates.</source>
        <translation>Le popolazioni crescono oltre ciò che il programma può calcolare. Scegli una durata più breve o tassi più piccoli.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: [%3] gives no value of &quot;%4&quot;; every sample of a lesson gives n0, p0, q0, a to g and time.</source>
        <translation>«%1», riga %2: [%3] non dà alcun valore di «%4»; ogni esempio di una lezione dà n0, p0, q0, i tassi da a fino a g e time.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: [%3] is not one of [Sample1] to [Sample10]: samples are numbered from 1, without leading zeros.</source>
        <translation>«%1», riga %2: [%3] non è tra [Sample1] e [Sample10]: gli esempi sono numerati da 1, senza zeri iniziali.</translation>
    </message>
    <message>
        <source>Line %1: the text is UTF-16; save the observations as UTF-8 text.</source>
        <translation>Riga %1: il testo è in UTF-16; salva le osservazioni come testo UTF-8.</translation>
    </message>
    <message>
        <source>Line %1: the file holds binary data, not observations.</source>
        <translation>Riga %1: il file contiene dati binari, non osservazioni.</translation>
    </message>
    <message>
        <source>The file holds times but no count: every cell of its columns of counts is empty.</source>
        <translation>Il file contiene tempi ma nessun conteggio: tutte le celle delle sue colonne di conteggi sono vuote.</translation>
    </message>
    <message>
        <source>; one cycle takes %1 years (measured over the one full cycle the run shows)</source>
        <translation>; un ciclo dura %1 anni (misurato sull&apos;unico ciclo completo che la simulazione mostra)</translation>
    </message>
    <message>
        <source>; one cycle takes %1 years (measured on the model&apos;s orbit continued beyond the %2 years shown)</source>
        <translation>; un ciclo dura %1 anni (misurato sull&apos;orbita del modello proseguita oltre i %2 anni mostrati)</translation>
    </message>
    <message>
        <source>Population curves from year %1 to year %2 of %3.</source>
        <translation>Curve delle popolazioni dall&apos;anno %1 all&apos;anno %2 di %3.</translation>
    </message>
    <message>
        <source>%1 takes no part.</source>
        <translation>%1 non partecipa.</translation>
    </message>
    <message>
        <source>%1: from %2, lowest %3 in year %4, highest %5 in year %6.</source>
        <translation>%1: parte da %2, minimo %3 nell&apos;anno %4, massimo %5 nell&apos;anno %6.</translation>
    </message>
    <message>
        <source>%1 dies out in year %2.</source>
        <translation>%1 si estingue nell&apos;anno %2.</translation>
    </message>
    <message>
        <source>The run shows no cycle that repeats.</source>
        <translation>La simulazione non mostra alcun ciclo che si ripeta.</translation>
    </message>
    <message>
        <source>The habitat in year %1 of %2.</source>
        <translation>L&apos;habitat nell&apos;anno %1 di %2.</translation>
    </message>
    <message>
        <source>%1: %2 animals, shown by %3 pictures.</source>
        <translation>%1: %2 animali, mostrati da %3 immagini.</translation>
    </message>
    <message>
        <source>Phase plane of %1 across and %2 up: the orbit runs from %3 to %4 %1 and from %5 to %6 %2.</source>
        <translation>Piano delle fasi con %1 in orizzontale e %2 in verticale: l&apos;orbita va da %3 a %4 %1 e da %5 a %6 %2.</translation>
    </message>
    <message>
        <source>It goes around the equilibrium (%1).</source>
        <translation>Gira attorno all&apos;equilibrio (%1).</translation>
    </message>
    <message>
        <source>The equilibrium (%1) lies outside it.</source>
        <translation>L&apos;equilibrio (%1) resta fuori dall&apos;orbita.</translation>
    </message>
    <message>
        <source>Sweep of %1 from %2 to %3 in %4 runs.</source>
        <translation>Scansione di %1 da %2 a %3 in %4 simulazioni.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>da %1 a %2</translation>
    </message>
    <message>
        <source>%1 survives at every value.</source>
        <translation>%1 sopravvive con ogni valore.</translation>
    </message>
    <message>
        <source>%1 dies out at every value.</source>
        <translation>%1 si estingue con ogni valore.</translation>
    </message>
    <message>
        <source>%1 dies out at %2 = %3.</source>
        <translation>%1 si estingue con %2 = %3.</translation>
    </message>
    <message>
        <source>%1 chance runs over %2 years: %3.</source>
        <translation>%1 simulazioni casuali su %2 anni: %3.</translation>
    </message>
    <message>
        <source>Fitted values: %1. The misfit was %2 before the fit and is %3 after it.</source>
        <translation>Valori adattati: %1. La discrepanza era %2 prima dell&apos;adattamento ed è %3 dopo.</translation>
    </message>
    <message>
        <source>Phase plane of %1 across and %2 up, zoomed to %3 to %4 %1 and %5 to %6 %2.</source>
        <translation>Piano delle fasi con %1 in orizzontale e %2 in verticale, ingrandito da %3 a %4 %1 e da %5 a %6 %2.</translation>
    </message>
    <message>
        <source>The orbit there runs from %1 to %2 %3 and from %4 to %5 %6.</source>
        <translation>Lì l&apos;orbita va da %1 a %2 %3 e da %4 a %5 %6.</translation>
    </message>
    <message>
        <source>No part of the orbit lies there.</source>
        <translation>Nessuna parte dell&apos;orbita cade lì.</translation>
    </message>
    <message>
        <source>Years %1 to %2 shown.</source>
        <translation>Anni mostrati: da %1 a %2.</translation>
    </message>
    <message>
        <source>%1: died out by year %2 in %3 % of runs.</source>
        <translation>%1: estinzione entro l&apos;anno %2 nel %3 % delle simulazioni.</translation>
    </message>
</context>
<context>
    <name>PictureCommands</name>
    <message>
        <source>Copy picture</source>
        <translation>Copia immagine</translation>
    </message>
    <message>
        <source>Save picture as PNG...</source>
        <translation>Salva immagine come PNG...</translation>
    </message>
    <message>
        <source>Save picture as SVG...</source>
        <translation>Salva immagine come SVG...</translation>
    </message>
    <message>
        <source>Save picture as PDF...</source>
        <translation>Salva immagine come PDF...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Stampa...</translation>
    </message>
    <message>
        <source>Export data as CSV...</source>
        <translation>Esporta dati come CSV...</translation>
    </message>
    <message>
        <source>Phase plane...</source>
        <translation>Piano delle fasi...</translation>
    </message>
    <message>
        <source>Keep for comparison</source>
        <translation>Conserva per il confronto</translation>
    </message>
    <message>
        <source>Clear comparison</source>
        <translation>Cancella il confronto</translation>
    </message>
    <message>
        <source>Sweep a parameter...</source>
        <translation>Scansione di un parametro...</translation>
    </message>
    <message>
        <source>Explore with sliders...</source>
        <translation>Esplora con i cursori...</translation>
    </message>
    <message>
        <source>File not saved</source>
        <translation>File non salvato</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2.
Nothing has been saved.</source>
        <translation>Impossibile scrivere il file «%1»: %2.
Non è stato salvato nulla.</translation>
    </message>
    <message>
        <source>Save picture as PNG</source>
        <translation>Salva immagine come PNG</translation>
    </message>
    <message>
        <source>Save picture as SVG</source>
        <translation>Salva immagine come SVG</translation>
    </message>
    <message>
        <source>Save picture as PDF</source>
        <translation>Salva immagine come PDF</translation>
    </message>
    <message>
        <source>Export data as CSV</source>
        <translation>Esporta dati come CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>Not printed</source>
        <translation>Non stampato</translation>
    </message>
    <message>
        <source>Printing to &quot;%1&quot; could not begin.
Nothing has been printed.</source>
        <translation>Impossibile avviare la stampa su «%1».
Non è stato stampato nulla.</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Immagini PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG pictures (*.svg)</source>
        <translation>Immagini SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documenti PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export every run as CSV...</source>
        <translation>Esporta ogni simulazione come CSV...</translation>
    </message>
    <message>
        <source>Chance...</source>
        <translation>Simulazioni casuali...</translation>
    </message>
    <message>
        <source>Accuracy of the run...</source>
        <translation>Precisione della simulazione...</translation>
    </message>
    <message>
        <source>Open observations...</source>
        <translation>Apri osservazioni...</translation>
    </message>
    <message>
        <source>Close observations</source>
        <translation>Chiudi osservazioni</translation>
    </message>
    <message>
        <source>Fit to observations...</source>
        <translation>Adattamento alle osservazioni...</translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>Ripristina zoom</translation>
    </message>
    <message>
        <source>Files with title and rates</source>
        <translation>File con titolo e tassi</translation>
    </message>
    <message>
        <source>Table of the run</source>
        <translation>Tabella della simulazione</translation>
    </message>
    <message>
        <source>Describe...</source>
        <translation>Descrivi...</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Ascolta</translation>
    </message>
    <message>
        <source>Stop listening</source>
        <translation>Smetti di ascoltare</translation>
    </message>
</context>
<context>
    <name>Plot</name>
    <message>
        <source>start of the run</source>
        <translation>inizio della simulazione</translation>
    </message>
    <message>
        <source>equilibrium</source>
        <translation>equilibrio</translation>
    </message>
    <message>
        <source>[Years]</source>
        <translation>[Anni]</translation>
    </message>
    <message>
        <source>%1 (logarithmic)</source>
        <translation>%1 (scala logaritmica)</translation>
    </message>
    <message>
        <source>population (logarithmic)</source>
        <translation>popolazione (scala logaritmica)</translation>
    </message>
    <message>
        <source>population</source>
        <translation>popolazione</translation>
    </message>
    <message>
        <source>%1 survives →</source>
        <translation>%1 sopravvive →</translation>
    </message>
    <message>
        <source>← %1 survives</source>
        <translation>← %1 sopravvive</translation>
    </message>
    <message>
        <source>Change of the mean population when a rate is %1 % lower (light) or higher (full)</source>
        <translation>Variazione della popolazione media quando un tasso è più basso (chiaro) o più alto (pieno) del %1 %</translation>
    </message>
    <message>
        <source>%1 (mean %2)</source>
        <translation>%1 (media %2)</translation>
    </message>
    <message>
        <source>run %1</source>
        <translation>simulazione %1</translation>
    </message>
    <message>
        <source>Euler&apos;s method, %1 steps a year</source>
        <translation>Metodo di Eulero, %1 passi all&apos;anno</translation>
    </message>
    <message>
        <source>accurate solution (Dormand–Prince, tolerance %1)</source>
        <translation>soluzione accurata (Dormand–Prince, tolleranza %1)</translation>
    </message>
    <message>
        <source>Difference from the accurate solution, in per cent of each species&apos; largest population</source>
        <translation>Differenza dalla soluzione accurata, in percentuale della popolazione massima di ciascuna specie</translation>
    </message>
    <message>
        <source>died out by year</source>
        <translation>estinta entro l&apos;anno</translation>
    </message>
    <message>
        <source>years since %1</source>
        <translation>anni dal %1</translation>
    </message>
    <message>
        <source>observed</source>
        <translation>osservato</translation>
    </message>
    <message>
        <source>observed (%1)</source>
        <translation>osservato (%1)</translation>
    </message>
    <message>
        <source>time 0 is %1 in the observations</source>
        <translation>il tempo 0 è il %1 nelle osservazioni</translation>
    </message>
</context>
<context>
    <name>TZrvApplication</name>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
</context>
<context>
    <name>TfZRV</name>
    <message>
        <source>Biology simulation: 3-species predator–prey model</source>
        <translation>Simulazione di biologia: modello preda–predatore a 3 specie</translation>
    </message>
    <message>
        <source>Species1:</source>
        <translation>Specie1:</translation>
    </message>
    <message>
        <source>Species2:</source>
        <translation>Specie2:</translation>
    </message>
    <message>
        <source>Species3:</source>
        <translation>Specie3:</translation>
    </message>
    <message>
        <source>Species (low-mid-top)</source>
        <translation>Specie (bassa-media-alta)</translation>
    </message>
    <message>
        <source>Name species 1</source>
        <translation>Nome della specie 1</translation>
    </message>
    <message>
        <source>Initial populationsize species 1</source>
        <translation>Popolazione iniziale della specie 1</translation>
    </message>
    <message>
        <source>Name species 2</source>
        <translation>Nome della specie 2</translation>
    </message>
    <message>
        <source>Initial populationsize species 2</source>
        <translation>Popolazione iniziale della specie 2</translation>
    </message>
    <message>
        <source>Name species 3</source>
        <translation>Nome della specie 3</translation>
    </message>
    <message>
        <source>Initial populationsize species 3</source>
        <translation>Popolazione iniziale della specie 3</translation>
    </message>
    <message>
        <source>Lotka-Volterra parameters</source>
        <translation>Parametri di Lotka-Volterra</translation>
    </message>
    <message>
        <source>Sp. 1 natural growth rate (a)</source>
        <translation>Sp. 1 crescita naturale (a)</translation>
    </message>
    <message>
        <source>Natural growth rate of prey in the absence of predation</source>
        <translation>Tasso di crescita naturale della preda in assenza di predazione</translation>
    </message>
    <message>
        <source>per year</source>
        <translation>all&apos;anno</translation>
    </message>
    <message>
        <source>Sp. 1 predation death rate (b)</source>
        <translation>Sp. 1 morte per predazione (b)</translation>
    </message>
    <message>
        <source>Death rate per encounter of prey due to predation</source>
        <translation>Tasso di mortalità della preda per incontro, dovuto alla predazione</translation>
    </message>
    <message>
        <source>Sp. 2 natural death rate (c)</source>
        <translation>Sp. 2 morte naturale (c)</translation>
    </message>
    <message>
        <source>Natural death rate of predator in the absence of food (prey)</source>
        <translation>Tasso di mortalità naturale del predatore in assenza di cibo (prede)</translation>
    </message>
    <message>
        <source>Sp. 2 predation growth rate (d)</source>
        <translation>Sp. 2 crescita per predazione (d)</translation>
    </message>
    <message>
        <source>Predator growth rate per 1 prey eaten</source>
        <translation>Tasso di crescita del predatore per ogni preda mangiata</translation>
    </message>
    <message>
        <source>Sp. 2 predation death rate (e)</source>
        <translation>Sp. 2 morte per predazione (e)</translation>
    </message>
    <message>
        <source>Sp. 3 natural death rate (f)</source>
        <translation>Sp. 3 morte naturale (f)</translation>
    </message>
    <message>
        <source>Sp. 3 predation growth rate (g)</source>
        <translation>Sp. 3 crescita per predazione (g)</translation>
    </message>
    <message>
        <source>Time period:</source>
        <translation>Durata:</translation>
    </message>
    <message>
        <source>Simulation duration (time period to consider)</source>
        <translation>Durata della simulazione (periodo da considerare)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafico</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Impostazioni</translation>
    </message>
    <message>
        <source>&amp;Analysis</source>
        <translation>&amp;Analisi</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;uto</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>&amp;Samples ...</source>
        <translation>&amp;Esempi ...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;sci</translation>
    </message>
    <message>
        <source>Simulation &amp;time interval ...</source>
        <translation>&amp;Durata di un anno simulato ...</translation>
    </message>
    <message>
        <source>Use &amp;alternate pictures</source>
        <translation>Usa &amp;immagini alternative</translation>
    </message>
    <message>
        <source>Do not display &amp;warnings</source>
        <translation>&amp;Non mostrare gli avvisi</translation>
    </message>
    <message>
        <source>&amp;Explore with sliders...</source>
        <translation>&amp;Esplora con i cursori...</translation>
    </message>
    <message>
        <source>The (&amp;2-species) Lotka-Volterra model</source>
        <translation>Il modello di Lotka-Volterra (&amp;2 specie)</translation>
    </message>
    <message>
        <source>&amp;3-species Lotka-Volterra extension</source>
        <translation>Estensione di Lotka-Volterra a &amp;3 specie</translation>
    </message>
    <message>
        <source>Application &amp;help</source>
        <translation>&amp;Guida del programma</translation>
    </message>
    <message>
        <source>&amp;Sweep a parameter...</source>
        <translation>&amp;Scansione di un parametro...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Anno</translation>
    </message>
    <message>
        <source>Population of species 1</source>
        <translation>Popolazione della specie 1</translation>
    </message>
    <message>
        <source>Change of species 1</source>
        <translation>Variazione della specie 1</translation>
    </message>
    <message>
        <source>Population of species 2</source>
        <translation>Popolazione della specie 2</translation>
    </message>
    <message>
        <source>Change of species 2</source>
        <translation>Variazione della specie 2</translation>
    </message>
    <message>
        <source>Population of species 3</source>
        <translation>Popolazione della specie 3</translation>
    </message>
    <message>
        <source>Change of species 3</source>
        <translation>Variazione della specie 3</translation>
    </message>
    <message>
        <source>Species 1 name</source>
        <translation>Nome della specie 1</translation>
    </message>
    <message>
        <source>Species 1 initial population</source>
        <translation>Popolazione iniziale della specie 1</translation>
    </message>
    <message>
        <source>Species 2 name</source>
        <translation>Nome della specie 2</translation>
    </message>
    <message>
        <source>Species 2 initial population</source>
        <translation>Popolazione iniziale della specie 2</translation>
    </message>
    <message>
        <source>Species 3 name</source>
        <translation>Nome della specie 3</translation>
    </message>
    <message>
        <source>Species 3 initial population</source>
        <translation>Popolazione iniziale della specie 3</translation>
    </message>
    <message>
        <source>Rate a, species 1 natural growth rate</source>
        <translation>Tasso a, crescita naturale della specie 1</translation>
    </message>
    <message>
        <source>Rate b, species 1 predation death rate</source>
        <translation>Tasso b, morte per predazione della specie 1</translation>
    </message>
    <message>
        <source>Rate c, species 2 natural death rate</source>
        <translation>Tasso c, morte naturale della specie 2</translation>
    </message>
    <message>
        <source>Rate d, species 2 predation growth rate</source>
        <translation>Tasso d, crescita per predazione della specie 2</translation>
    </message>
    <message>
        <source>Rate e, species 2 predation death rate</source>
        <translation>Tasso e, morte per predazione della specie 2</translation>
    </message>
    <message>
        <source>Rate f, species 3 natural death rate</source>
        <translation>Tasso f, morte naturale della specie 3</translation>
    </message>
    <message>
        <source>Rate g, species 3 predation growth rate</source>
        <translation>Tasso g, crescita per predazione della specie 3</translation>
    </message>
    <message>
        <source>Time period in years</source>
        <translation>Durata in anni</translation>
    </message>
    <message>
        <source>Habitat</source>
        <translation>Habitat</translation>
    </message>
    <message>
        <source>The animals of the year shown</source>
        <translation>Gli animali dell&apos;anno mostrato</translation>
    </message>
    <message>
        <source>Invalid parameters</source>
        <translation>Parametri non validi</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>About &quot;Zorvane&quot;</source>
        <translation>Informazioni su «Zorvane»</translation>
    </message>
    <message>
        <source>Graphics problem</source>
        <translation>Problema grafico</translation>
    </message>
    <message>
        <source>Simulation time interval</source>
        <translation>Durata di un anno simulato</translation>
    </message>
    <message>
        <source>Simulation time in sec for 1 year real time</source>
        <translation>Tempo reale in secondi per 1 anno simulato</translation>
    </message>
    <message>
        <source>&amp;Open lesson file...</source>
        <translation>&amp;Apri lezione...</translation>
    </message>
    <message>
        <source>Save &amp;inputs as...</source>
        <translation>Salva i &amp;dati inseriti come...</translation>
    </message>
    <message>
        <source>&amp;Chance...</source>
        <translation>Simulazioni &amp;casuali...</translation>
    </message>
    <message>
        <source>Zorvane lessons (*.%1)</source>
        <translation>Lezioni di Zorvane (*.%1)</translation>
    </message>
    <message>
        <source>File not saved</source>
        <translation>File non salvato</translation>
    </message>
    <message>
        <source>%1: %2.
Nothing has been saved.</source>
        <translation>%1: %2.
Non è stato salvato nulla.</translation>
    </message>
    <message>
        <source>Save inputs as</source>
        <translation>Salva i dati inseriti come</translation>
    </message>
    <message>
        <source>Caption of the lesson, shown in the sample chooser:</source>
        <translation>Titolo della lezione, mostrato nella scelta degli esempi:</translation>
    </message>
    <message>
        <source>Comment, shown under the caption in the sample chooser:</source>
        <translation>Commento, mostrato sotto il titolo nella scelta degli esempi:</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2.
Nothing has been saved.</source>
        <translation>Impossibile scrivere il file «%1»: %2.
Non è stato salvato nulla.</translation>
    </message>
    <message>
        <source>Open lesson file</source>
        <translation>Apri lezione</translation>
    </message>
    <message>
        <source>;;Sample files (*.ini);;All files (*)</source>
        <translation>;;File di esempi (*.ini);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Lesson not opened</source>
        <translation>Lezione non aperta</translation>
    </message>
    <message>
        <source>
The inputs are unchanged.</source>
        <translation>
I dati inseriti restano invariati.</translation>
    </message>
    <message>
        <source>&amp;Accuracy of the run...</source>
        <translation>&amp;Precisione della simulazione...</translation>
    </message>
    <message>
        <source>&amp;Open observations...</source>
        <translation>&amp;Apri osservazioni...</translation>
    </message>
    <message>
        <source>C&amp;lose observations</source>
        <translation>C&amp;hiudi osservazioni</translation>
    </message>
    <message>
        <source>&amp;Fit to observations...</source>
        <translation>A&amp;dattamento alle osservazioni...</translation>
    </message>
    <message>
        <source>&amp;Table of the run...</source>
        <translation>&amp;Tabella della simulazione...</translation>
    </message>
    <message>
        <source>Their fields and the names of the species left out are left empty.</source>
        <translation>I loro campi e i nomi delle specie escluse restano vuoti.</translation>
    </message>
    <message>
        <source>Close the lesson&apos;s note</source>
        <translation>Chiudi la nota della lezione</translation>
    </message>
    <message>
        <source>The lesson&apos;s caption and comment</source>
        <translation>Titolo e commento della lezione</translation>
    </message>
    <message>
        <source>Describe...</source>
        <translation>Descrivi...</translation>
    </message>
    <message>
        <source>Run started: %1 years.</source>
        <translation>Simulazione avviata: %1 anni.</translation>
    </message>
    <message>
        <source>Run resumed in year %1.</source>
        <translation>Simulazione ripresa nell&apos;anno %1.</translation>
    </message>
    <message>
        <source>Run paused in year %1: %2.</source>
        <translation>Simulazione in pausa nell&apos;anno %1: %2.</translation>
    </message>
    <message>
        <source>Run ended after %1 years: %2.</source>
        <translation>Simulazione finita dopo %1 anni: %2.</translation>
    </message>
    <message>
        <source>Run stopped in year %1.</source>
        <translation>Simulazione fermata nell&apos;anno %1.</translation>
    </message>
    <message>
        <source>%1 died out in year %2.</source>
        <translation>%1 si estingue nell&apos;anno %2.</translation>
    </message>
    <message>
        <source>Year %1: %2.</source>
        <translation>Anno %1: %2.</translation>
    </message>
    <message>
        <source>Lines and &amp;marks for each species</source>
        <translation>Linee e &amp;segni per ogni specie</translation>
    </message>
    <message>
        <source>&amp;High contrast</source>
        <translation>&amp;Alto contrasto</translation>
    </message>
    <message>
        <source>Text si&amp;ze</source>
        <translation>Dimensione del &amp;testo</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Dimensione del testo</translation>
    </message>
    <message>
        <source>Zorvane keeps the text size of %1.</source>
        <translation>Zorvane mantiene la dimensione del testo del %1.</translation>
    </message>
    <message>
        <source>The text size of %1 takes effect when Zorvane starts next time.</source>
        <translation>La dimensione del testo del %1 avrà effetto al prossimo avvio di Zorvane.</translation>
    </message>
    <message>
        <source>Listen to the &amp;run</source>
        <translation>Asc&amp;olta la simulazione</translation>
    </message>
    <message>
        <source>Stop listening to the &amp;run</source>
        <translation>Smetti di asc&amp;oltare la simulazione</translation>
    </message>
</context>
<context>
    <name>TAccuracyWindow</name>
    <message>
        <source>The program&apos;s own: %1 steps a year</source>
        <translation>Il passo del programma: %1 passi all&apos;anno</translation>
    </message>
    <message>
        <source>%1 times coarser: %2 steps a year</source>
        <translation>Passo %1 volte più lungo: %2 passi all&apos;anno</translation>
    </message>
    <message>
        <source>Computing Euler&apos;s run over %1 years...</source>
        <translation>Calcolo della simulazione di Eulero su %1 anni...</translation>
    </message>
    <message>
        <source>Computing the accurate solution and Euler&apos;s run over %1 years...</source>
        <translation>Calcolo della soluzione accurata e della simulazione di Eulero su %1 anni...</translation>
    </message>
    <message>
        <source>Euler&apos;s method at %1 steps a year beside the accurate solution, over %2 years.</source>
        <translation>Metodo di Eulero a %1 passi all&apos;anno accanto alla soluzione accurata, su %2 anni.</translation>
    </message>
    <message>
        <source>The populations grow beyond what the program can compute after year %1; the comparison ends there.</source>
        <translation>Le popolazioni crescono oltre ciò che il programma può calcolare dopo l&apos;anno %1; il confronto finisce lì.</translation>
    </message>
    <message>
        <source>At this step Euler&apos;s method leaves the range of the computer&apos;s numbers at year %1.</source>
        <translation>Con questo passo il metodo di Eulero esce dai numeri del computer all&apos;anno %1.</translation>
    </message>
    <message>
        <source>out of range</source>
        <translation>fuori dai limiti</translation>
    </message>
    <message>
        <source>Accuracy of the run</source>
        <translation>Precisione della simulazione</translation>
    </message>
    <message>
        <source>Euler&apos;s step</source>
        <translation>Passo di Eulero</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Progress of the computation</source>
        <translation>Avanzamento del calcolo</translation>
    </message>
    <message>
        <source>Euler&apos;s error grows in proportion to its step: a step ten times as long gives about ten times the difference (a method of the first order).</source>
        <translation>L&apos;errore di Eulero cresce in proporzione al passo: un passo dieci volte più lungo dà una differenza circa dieci volte più grande (un metodo del primo ordine).</translation>
    </message>
    <message>
        <source>Picture of the run beside the accurate solution</source>
        <translation>Immagine della simulazione accanto alla soluzione accurata</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>Specie</translation>
    </message>
    <message>
        <source>Largest difference</source>
        <translation>Differenza massima</translation>
    </message>
    <message>
        <source>In per cent of its maximum</source>
        <translation>In percentuale del suo massimo</translation>
    </message>
    <message>
        <source>At year</source>
        <translation>All&apos;anno</translation>
    </message>
    <message>
        <source>Largest difference of each species</source>
        <translation>Differenza massima di ciascuna specie</translation>
    </message>
    <message>
        <source>Euler&apos;s &amp;step</source>
        <translation>&amp;Passo di Eulero</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annullato.</translation>
    </message>
</context>
<context>
    <name>TChanceWindow</name>
    <message>
        <source>Invalid chance runs</source>
        <translation>Simulazioni casuali non valide</translation>
    </message>
    <message>
        <source>Choose how many runs and a seed, then press Run.</source>
        <translation>Scegli quante simulazioni e un seme, poi premi Esegui.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid number.</source>
        <translation>«%1» non è un numero valido.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number: the number of runs must be a whole number between 1 and %2.</source>
        <translation>«%1» non è un numero intero: il numero di simulazioni deve essere un numero intero tra 1 e %2.</translation>
    </message>
    <message>
        <source>The number of runs must be between 1 and %1.</source>
        <translation>Il numero di simulazioni deve essere tra 1 e %1.</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to %1.</source>
        <translation>Il seme deve essere un numero intero da 0 a %1.</translation>
    </message>
    <message>
        <source>Computing %1 chance runs...</source>
        <translation>Calcolo di %1 simulazioni casuali...</translation>
    </message>
    <message>
        <source>%1 chance runs of seed %2 over %3 years, every event exact: %4 events in all. A prey whose predators have died out grows on by chance alone.</source>
        <translation>%1 simulazioni casuali del seme %2 in %3 anni, ogni evento esatto: %4 eventi in tutto. Una preda i cui predatori si sono estinti continua a crescere per il solo caso.</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Simulazioni casuali</translation>
    </message>
    <message>
        <source>Number of runs</source>
        <translation>Numero di simulazioni</translation>
    </message>
    <message>
        <source>From 1 to 10000</source>
        <translation>Da 1 a 10000</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Seme</translation>
    </message>
    <message>
        <source>The same seed gives the same runs; another seed other runs</source>
        <translation>Lo stesso seme dà le stesse simulazioni; un altro seme, altre simulazioni</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Esegui</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Progress of the chance runs</source>
        <translation>Avanzamento delle simulazioni casuali</translation>
    </message>
    <message>
        <source>Picture of the chance runs</source>
        <translation>Immagine delle simulazioni casuali</translation>
    </message>
    <message>
        <source>Above, every chance run faintly and the run of the equations in full colour; below, the fraction of runs in which each species had died out by each year.</source>
        <translation>Sopra, ogni simulazione casuale in tinta tenue e la simulazione delle equazioni a colori pieni; sotto, la frazione di simulazioni in cui ciascuna specie si era estinta entro ciascun anno.</translation>
    </message>
    <message>
        <source>Extinctions</source>
        <translation>Estinzioni</translation>
    </message>
    <message>
        <source>Run to show in the habitat</source>
        <translation>Simulazione da mostrare nell&apos;habitat</translation>
    </message>
    <message>
        <source>R&amp;uns</source>
        <translation>Si&amp;mulazioni</translation>
    </message>
    <message>
        <source>&amp;Seed</source>
        <translation>&amp;Seme</translation>
    </message>
    <message>
        <source>Run &amp;number</source>
        <translation>Simulazione &amp;numero</translation>
    </message>
    <message>
        <source>Show run %1 in the habitat</source>
        <translation>Mostra la simulazione %1 nell&apos;habitat</translation>
    </message>
    <message>
        <source>%1 chance runs of seed %2 and the run of the equations</source>
        <translation>%1 simulazioni casuali del seme %2 e la simulazione delle equazioni</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annullato.</translation>
    </message>
    <message>
        <source>The main window&apos;s inputs have changed since these runs: Run computes runs of the inputs as they are now.</source>
        <translation>I dati della finestra principale sono cambiati dopo queste simulazioni: Esegui calcola le simulazioni con i dati attuali.</translation>
    </message>
</context>
<context>
    <name>TExploreWindow</name>
    <message>
        <source>Explore with sliders</source>
        <translation>Esplora con i cursori</translation>
    </message>
    <message>
        <source>What the equations predict</source>
        <translation>Cosa prevedono le equazioni</translation>
    </message>
    <message>
        <source>Graph of the explored run</source>
        <translation>Grafico della simulazione esplorata</translation>
    </message>
    <message>
        <source>From 0 to ten times the value at opening</source>
        <translation>Da 0 a dieci volte il valore all&apos;apertura</translation>
    </message>
    <message>
        <source>From a tenth to ten times the value at opening</source>
        <translation>Da un decimo a dieci volte il valore all&apos;apertura</translation>
    </message>
    <message>
        <source>Value of %1</source>
        <translation>Valore di %1</translation>
    </message>
    <message>
        <source>&amp;Time period</source>
        <translation>D&amp;urata</translation>
    </message>
    <message>
        <source>Time period in years</source>
        <translation>Durata in anni</translation>
    </message>
    <message>
        <source>Use these values</source>
        <translation>Usa questi valori</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Returns the sliders to the values at opening</source>
        <translation>Riporta i cursori ai valori all&apos;apertura</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>The populations grow beyond what the program can compute.</source>
        <translation>Le popolazioni crescono oltre ciò che il programma può calcolare.</translation>
    </message>
    <message>
        <source>%1 of species %2%3</source>
        <translation>%1 della specie %2%3</translation>
    </message>
    <message>
        <source>Writes the values shown beside the sliders into the main window&apos;s inputs</source>
        <translation>Scrive i valori mostrati accanto ai cursori nei dati della finestra principale</translation>
    </message>
</context>
<context>
    <name>TFitWindow</name>
    <message>
        <source>%1 as %2</source>
        <translation>%1 come %2</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annullato</translation>
    </message>
    <message>
        <source>Writes the fitted values, as the table shows them, into the main window&apos;s inputs</source>
        <translation>Scrive i valori adattati, come li mostra la tabella, nei dati della finestra principale</translation>
    </message>
    <message>
        <source>not determined</source>
        <translation>non determinato</translation>
    </message>
    <message>
        <source>Fitted run and observations</source>
        <translation>Simulazione adattata e osservazioni</translation>
    </message>
    <message>
        <source>Fit to observations</source>
        <translation>Adattamento alle osservazioni</translation>
    </message>
    <message>
        <source>Inputs to fit</source>
        <translation>Dati da adattare</translation>
    </message>
    <message>
        <source>Fit %1</source>
        <translation>Adatta %1</translation>
    </message>
    <message>
        <source>Misfit</source>
        <translation>Discrepanza</translation>
    </message>
    <message>
        <source>Squared differences of the logarithms of the counts</source>
        <translation>Quadrati delle differenze dei logaritmi dei conteggi</translation>
    </message>
    <message>
        <source>Squared differences of the counts</source>
        <translation>Quadrati delle differenze dei conteggi</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Esegui</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Use these values</source>
        <translation>Usa questi valori</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Progress of the fit</source>
        <translation>Avanzamento dell&apos;adattamento</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Fitted</source>
        <translation>Adattato</translation>
    </message>
    <message>
        <source>Standard error</source>
        <translation>Err. standard</translation>
    </message>
    <message>
        <source>Fitted values</source>
        <translation>Valori adattati</translation>
    </message>
    <message>
        <source>What the fit shows</source>
        <translation>Cosa mostra l&apos;adattamento</translation>
    </message>
    <message>
        <source>The fitted run with the observations</source>
        <translation>La simulazione adattata con le osservazioni</translation>
    </message>
    <message>
        <source>The residuals over time</source>
        <translation>I residui nel tempo</translation>
    </message>
    <message>
        <source>No observations are open.</source>
        <translation>Nessuna osservazione è aperta.</translation>
    </message>
    <message>
        <source>%1: %2 rows from %3 to %4, counts of %5</source>
        <translation>%1: %2 righe da %3 a %4, conteggi di %5</translation>
    </message>
    <message>
        <source>Open observations first: the graph window&apos;s context menu or Analysis &gt; &quot;Open observations...&quot;.</source>
        <translation>Apri prima le osservazioni: dal menu contestuale della finestra del grafico o da Analisi &gt; «Apri osservazioni...».</translation>
    </message>
    <message>
        <source>%1 is poorly determined: its standard error is larger than its value.</source>
        <translation>%1 è determinato male: il suo errore standard è più grande del suo valore.</translation>
    </message>
    <message>
        <source>squared differences of the logarithms</source>
        <translation>quadrati delle differenze dei logaritmi</translation>
    </message>
    <message>
        <source>squared differences of the counts</source>
        <translation>quadrati delle differenze dei conteggi</translation>
    </message>
    <message>
        <source>Misfit (%1, %2 counts): %3 before, %4 after.</source>
        <translation>Discrepanza (%1, %2 conteggi): %3 prima, %4 dopo.</translation>
    </message>
    <message>
        <source>The fit did not converge: the values are the best it found.</source>
        <translation>L&apos;adattamento non è arrivato a convergenza: i valori sono i migliori che ha trovato.</translation>
    </message>
    <message>
        <source>%1 starting points tried, %2 local fits, %3 runs of the model.</source>
        <translation>%1 punti di partenza provati, %2 adattamenti locali, %3 simulazioni del modello.</translation>
    </message>
    <message>
        <source>Residuals: ln(model) - ln(count)</source>
        <translation>Residui: ln(modello) - ln(conteggio)</translation>
    </message>
    <message>
        <source>Residuals: model - count</source>
        <translation>Residui: modello - conteggio</translation>
    </message>
    <message>
        <source>The main window&apos;s inputs have changed since this fit: &quot;Use these values&quot; writes all the fit&apos;s inputs back, and Run fits the inputs as they are now.</source>
        <translation>I dati della finestra principale sono cambiati dopo questo adattamento: «Usa questi valori» riscrive tutti i dati dell&apos;adattamento, ed Esegui adatta i dati come sono ora.</translation>
    </message>
</context>
<context>
    <name>TfZRVG</name>
    <message>
        <source>Biology simulation: 3-species predator–prey model</source>
        <translation>Simulazione di biologia: modello preda–predatore a 3 specie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Graph of the run</source>
        <translation>Grafico della simulazione</translation>
    </message>
    <message>
        <source>Values under the cursor</source>
        <translation>Valori sotto il puntatore</translation>
    </message>
    <message>
        <source>Kept %1.</source>
        <translation>Conservata la %1.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file of observations.</source>
        <translation>%1 è una cartella, non un file di osservazioni.</translation>
    </message>
    <message>
        <source>%1 is not a file that can be read whole, so not a file of observations.</source>
        <translation>%1 non è un file che si possa leggere per intero, quindi non è un file di osservazioni.</translation>
    </message>
    <message>
        <source>%1 is too large for a file of observations: it holds more than %2 MB.</source>
        <translation>%1 è troppo grande per un file di osservazioni: contiene più di %2 MB.</translation>
    </message>
    <message>
        <source>Open observations</source>
        <translation>Apri osservazioni</translation>
    </message>
    <message>
        <source>Observations (*.csv *.txt);;All files (*)</source>
        <translation>Osservazioni (*.csv *.txt);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Observations</source>
        <translation>Osservazioni</translation>
    </message>
    <message>
        <source>Cannot read %1.</source>
        <translation>Impossibile leggere %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The lesson names no observations, so those of %1 have been closed.</source>
        <translation>La lezione non indica osservazioni, quindi quelle di %1 sono state chiuse.</translation>
    </message>
</context>
<context>
    <name>TfZRVH</name>
    <message>
        <source>3-species predator–prey model</source>
        <translation>Modello preda–predatore a 3 specie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>TPhaseWindow</name>
    <message>
        <source>Phase plane: 3-species predator–prey model</source>
        <translation>Piano delle fasi: modello preda–predatore a 3 specie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Phase plane of the run</source>
        <translation>Piano delle fasi della simulazione</translation>
    </message>
    <message>
        <source>Values under the cursor</source>
        <translation>Valori sotto il puntatore</translation>
    </message>
    <message>
        <source>In the exact equations g·ln N + b·ln Q changes at the rate a·g − b·f = %1 per year.</source>
        <translation>Nelle equazioni esatte g·ln N + b·ln Q varia al tasso a·g − b·f = %1 all&apos;anno.</translation>
    </message>
    <message>
        <source>A species has died out, so the quantity V = d·N − c·ln N + b·P − a·ln P is not defined at the end of the run.</source>
        <translation>Una specie si è estinta, quindi la grandezza V = d·N − c·ln N + b·P − a·ln P non è definita alla fine della simulazione.</translation>
    </message>
    <message>
        <source>The Euler method has moved the orbit: V = d·N − c·ln N + b·P − a·ln P changed by %1% from the first sample to the last.</source>
        <translation>Il metodo di Eulero ha spostato l&apos;orbita: V = d·N − c·ln N + b·P − a·ln P è cambiata del %1% dal primo all&apos;ultimo campione.</translation>
    </message>
    <message>
        <source>Comparing the run with an accurate solution...</source>
        <translation>Confronto della simulazione con una soluzione accurata...</translation>
    </message>
    <message>
        <source>Beside an accurate solution the run differs by at most %1 % of a species&apos; largest population (%2, at year %3), as far as the accurate solution stays within the computer&apos;s numbers.</source>
        <translation>Rispetto a una soluzione accurata la simulazione differisce al massimo del %1 % della popolazione massima di una specie (%2, all&apos;anno %3), finché la soluzione accurata resta entro i numeri del computer.</translation>
    </message>
    <message>
        <source>Beside an accurate solution the run differs by at most %1 % of a species&apos; largest population (%2, at year %3).</source>
        <translation>Rispetto a una soluzione accurata la simulazione differisce al massimo del %1 % della popolazione massima di una specie (%2, all&apos;anno %3).</translation>
    </message>
</context>
<context>
    <name>TfZRVS</name>
    <message>
        <source>3-species predator-prey samples</source>
        <translation>Esempi del modello preda-predatore a 3 specie</translation>
    </message>
    <message>
        <source>Please, select one of the application included samples:</source>
        <translation>Scegli uno degli esempi inclusi nel programma:</translation>
    </message>
    <message>
        <source> Lowest-level species only</source>
        <translation> Solo la specie inferiore</translation>
    </message>
    <message>
        <source> Mid-level species only</source>
        <translation> Solo la specie intermedia</translation>
    </message>
    <message>
        <source> No low-level species</source>
        <translation> Senza specie inferiore</translation>
    </message>
    <message>
        <source> No mid-level species</source>
        <translation> Senza specie intermedia</translation>
    </message>
    <message>
        <source> No top-level species (periodic oscillation)</source>
        <translation> Senza specie superiore (oscillazione periodica)</translation>
    </message>
    <message>
        <source> No top-level species (extinction)</source>
        <translation> Senza specie superiore (estinzione)</translation>
    </message>
    <message>
        <source> All 3 species (periodic oscillation, ex. 1)</source>
        <translation> Le 3 specie (oscillazione periodica, es. 1)</translation>
    </message>
    <message>
        <source> All 3 species (periodic oscillation, ex. 2)</source>
        <translation> Le 3 specie (oscillazione periodica, es. 2)</translation>
    </message>
    <message>
        <source> All 3 species (top-level species extinction)</source>
        <translation> Le 3 specie (la specie superiore si estingue)</translation>
    </message>
    <message>
        <source> All 3 species (non-monotonical fluctuations)</source>
        <translation> Le 3 specie (fluttuazioni non monotone)</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Please, select one of the samples of this lesson:</source>
        <translation>Scegli uno degli esempi di questa lezione:</translation>
    </message>
</context>
<context>
    <name>TSweepWindow</name>
    <message>
        <source>Choose an input and a range, then press Run.</source>
        <translation>Scegli un dato e un intervallo, poi premi Esegui.</translation>
    </message>
    <message>
        <source>Invalid sweep</source>
        <translation>Scansione non valida</translation>
    </message>
    <message>
        <source>Not computed.</source>
        <translation>Non calcolato.</translation>
    </message>
    <message>
        <source>Sweep not computed</source>
        <translation>Scansione non calcolata</translation>
    </message>
    <message>
        <source>The system refused to start the threads of the runs.</source>
        <translation>Il sistema ha rifiutato di avviare i thread delle simulazioni.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annullato.</translation>
    </message>
    <message>
        <source>Sweep a parameter</source>
        <translation>Scansione di un parametro</translation>
    </message>
    <message>
        <source>Input to sweep</source>
        <translation>Dato da far variare</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>The first value of the sweep</source>
        <translation>Il primo valore della scansione</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>The last value of the sweep</source>
        <translation>L&apos;ultimo valore della scansione</translation>
    </message>
    <message>
        <source>Number of values</source>
        <translation>Numero di valori</translation>
    </message>
    <message>
        <source>From 2 to 1000</source>
        <translation>Da 2 a 1000</translation>
    </message>
    <message>
        <source>Change of the rates in percent</source>
        <translation>Variazione dei tassi in percentuale</translation>
    </message>
    <message>
        <source>Sensitivity runs each rate this many percent lower and higher</source>
        <translation>La sensibilità rifà la simulazione con ogni tasso abbassato e alzato di questa percentuale</translation>
    </message>
    <message>
        <source>Linear steps</source>
        <translation>Passi lineari</translation>
    </message>
    <message>
        <source>Logarithmic steps</source>
        <translation>Passi logaritmici</translation>
    </message>
    <message>
        <source>Lo&amp;garithmic populations</source>
        <translation>Popolazioni lo&amp;garitmiche</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensibilità</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Esegui</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Progress of the sweep</source>
        <translation>Avanzamento della scansione</translation>
    </message>
    <message>
        <source>Picture of the sweep</source>
        <translation>Immagine della scansione</translation>
    </message>
    <message>
        <source>Click a value to put it into the main window.</source>
        <translation>Fai clic su un valore per inserirlo nella finestra principale.</translation>
    </message>
    <message>
        <source>&amp;Input</source>
        <translation>Da&amp;to</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>&amp;Da</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>&amp;A</translation>
    </message>
    <message>
        <source>&amp;Values</source>
        <translation>&amp;Valori</translation>
    </message>
    <message>
        <source>The main window&apos;s inputs have changed since this sweep: a click writes no value; Run sweeps the inputs as they are now.</source>
        <translation>I dati della finestra principale sono cambiati dopo questa scansione: un clic non scrive alcun valore; Esegui rifà la scansione con i dati come sono ora.</translation>
    </message>
</context>
<context>
    <name>TTableWindow</name>
    <message>
        <source>Table of the run</source>
        <translation>Tabella della simulazione</translation>
    </message>
    <message>
        <source>Populations year by year</source>
        <translation>Popolazioni anno per anno</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Copies the selected cells as tab-separated text (Ctrl+C)</source>
        <translation>Copia le celle selezionate come testo separato da tabulazioni (Ctrl+C)</translation>
    </message>
    <message>
        <source>&amp;Export as CSV...</source>
        <translation>&amp;Esporta come CSV...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Table of the run: %1</source>
        <translation>Tabella della simulazione: %1</translation>
    </message>
</context>
<context>
    <name>TRunPlayer</name>
    <message>
        <source>No sound device: the run cannot be heard on this computer.</source>
        <translation>Nessun dispositivo audio: su questo computer la simulazione non si può ascoltare.</translation>
    </message>
    <message>
        <source>The sound device could not be opened: the run cannot be heard.</source>
        <translation>Impossibile aprire il dispositivo audio: la simulazione non si può ascoltare.</translation>
    </message>
    <message>
        <source>Listening: each species&apos; pitch follows its population, the whole run in %1 seconds.</source>
        <translation>In ascolto: l&apos;altezza del suono di ogni specie segue la sua popolazione, l&apos;intera simulazione in %1 secondi.</translation>
    </message>
    <message>
        <source>This build of Zorvane plays no sound: it was built without Qt Multimedia.</source>
        <translation>Questa versione di Zorvane non riproduce suoni: è stata compilata senza Qt Multimedia.</translation>
    </message>
</context>
<context>
    <name>Web</name>
    <message>
        <source>Copy link to this lesson</source>
        <translation>Copia il link a questa lezione</translation>
    </message>
    <message>
        <source>The link opens this lesson (it is also on the clipboard):</source>
        <translation>Il link apre questa lezione (è anche negli appunti):</translation>
    </message>
</context>
</TS>
