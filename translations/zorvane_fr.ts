<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>HelpText</name>
    <message>
        <source>Unable to open file &quot;%1&quot;: it is not a regular file</source>
        <translation>Impossible d&apos;ouvrir le fichier « %1 » : ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Unable to open file &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier « %1 » : %2</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; is too large to show: %2 bytes, at most %3 bytes</source>
        <translation>Le fichier d&apos;aide « %1 » est trop grand pour être affiché : %2 octets, au plus %3 octets</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; is too large to show: more than %2 bytes</source>
        <translation>Le fichier d&apos;aide « %1 » est trop grand pour être affiché : plus de %2 octets</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; is not UTF-8 text (line %2)</source>
        <translation>Le fichier d&apos;aide « %1 » n&apos;est pas du texte UTF-8 (ligne %2)</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>Initial number of all species must be &gt;= 1 for proper graphical simulation</source>
        <translation>Pour la simulation en images, l&apos;effectif initial de chaque espèce doit être &gt;= 1</translation>
    </message>
    <message>
        <source>To many animals for proper graphical simulation</source>
        <translation>Trop d&apos;animaux pour la simulation en images</translation>
    </message>
    <message>
        <source>3-species predator-prey model.</source>
        <translation>Modèle proies-prédateurs à 3 espèces.</translation>
    </message>
    <message>
        <source>3-species predator-prey model (lowest-level species only).</source>
        <translation>Modèle proies-prédateurs à 3 espèces (espèce du bas seule).</translation>
    </message>
    <message>
        <source>3-species predator-prey model (mid-level species only).</source>
        <translation>Modèle proies-prédateurs à 3 espèces (espèce du milieu seule).</translation>
    </message>
    <message>
        <source>3-species predator-prey model (top-level species only).</source>
        <translation>Modèle proies-prédateurs à 3 espèces (espèce du haut seule).</translation>
    </message>
    <message>
        <source>3-species predator-prey model (no lowest-level species).</source>
        <translation>Modèle proies-prédateurs à 3 espèces (sans l&apos;espèce du bas).</translation>
    </message>
    <message>
        <source>3-species predator-prey model (no mid-level species).</source>
        <translation>Modèle proies-prédateurs à 3 espèces (sans l&apos;espèce du milieu).</translation>
    </message>
    <message>
        <source>3-species predator-prey model (no top-level species).</source>
        <translation>Modèle proies-prédateurs à 3 espèces (sans l&apos;espèce du haut).</translation>
    </message>
    <message>
        <source>Lotka-Volterra values:</source>
        <translation>Valeurs de Lotka-Volterra :</translation>
    </message>
    <message>
        <source>Population curves over %1 years.</source>
        <translation>Courbes des populations sur %1 ans.</translation>
    </message>
    <message>
        <source>species %1 is absent.</source>
        <translation>l&apos;espèce %1 est absente.</translation>
    </message>
    <message>
        <source>%1 (species %2) from %3 to %4.</source>
        <translation>%1 (espèce %2) de %3 à %4.</translation>
    </message>
    <message>
        <source>lowest-level species</source>
        <translation>espèce du bas</translation>
    </message>
    <message>
        <source>mid-level species</source>
        <translation>espèce du milieu</translation>
    </message>
    <message>
        <source>top-level species</source>
        <translation>espèce du haut</translation>
    </message>
    <message>
        <source>Species 1 initial population must be greater than 0</source>
        <translation>La population initiale de l&apos;espèce 1 doit être supérieure à 0</translation>
    </message>
    <message>
        <source>Species 2 initial population must be greater than 0</source>
        <translation>La population initiale de l&apos;espèce 2 doit être supérieure à 0</translation>
    </message>
    <message>
        <source>Species 3 initial population must be greater than 0</source>
        <translation>La population initiale de l&apos;espèce 3 doit être supérieure à 0</translation>
    </message>
    <message>
        <source>At least one species population must be greater than 0</source>
        <translation>Au moins une population doit être supérieure à 0</translation>
    </message>
    <message>
        <source>Species 1 natural growth rate must be greater than 0</source>
        <translation>Le taux de croissance naturelle de l&apos;espèce 1 doit être supérieur à 0</translation>
    </message>
    <message>
        <source>Species 1 predation death rate must be greater than 0</source>
        <translation>Le taux de mortalité par prédation de l&apos;espèce 1 doit être supérieur à 0</translation>
    </message>
    <message>
        <source>Species 2 natural death rate must be greater than 0</source>
        <translation>Le taux de mortalité naturelle de l&apos;espèce 2 doit être supérieur à 0</translation>
    </message>
    <message>
        <source>Species 2 predation growth rate must be greater than 0</source>
        <translation>Le taux de croissance par prédation de l&apos;espèce 2 doit être supérieur à 0</translation>
    </message>
    <message>
        <source>Species 2 predation death rate must be greater than 0</source>
        <translation>Le taux de mortalité par prédation de l&apos;espèce 2 doit être supérieur à 0</translation>
    </message>
    <message>
        <source>Species 3 natural death rate must be greater than 0</source>
        <translation>Le taux de mortalité naturelle de l&apos;espèce 3 doit être supérieur à 0</translation>
    </message>
    <message>
        <source>Species 3 predation growth rate must be greater than 0</source>
        <translation>Le taux de croissance par prédation de l&apos;espèce 3 doit être supérieur à 0</translation>
    </message>
    <message>
        <source>Time period must be greater than or equal to %1 years</source>
        <translation>La durée doit être d&apos;au moins %1 ans</translation>
    </message>
    <message>
        <source>Time period must be less than or equal to %1 years</source>
        <translation>La durée doit être d&apos;au plus %1 ans</translation>
    </message>
    <message>
        <source>Single species model</source>
        <translation>Modèle à une espèce</translation>
    </message>
    <message>
        <source>Parameters A, B, C, D, E, G set to 0!</source>
        <translation>Paramètres A, B, C, D, E, G mis à 0 !</translation>
    </message>
    <message>
        <source>Parameters A, B, D, E, F, G set to 0!</source>
        <translation>Paramètres A, B, D, E, F, G mis à 0 !</translation>
    </message>
    <message>
        <source>Parameters B, C, D, E, F, G set to 0!</source>
        <translation>Paramètres B, C, D, E, F, G mis à 0 !</translation>
    </message>
    <message>
        <source>Two species model</source>
        <translation>Modèle à deux espèces</translation>
    </message>
    <message>
        <source>Parameters A, B, D set to 0!</source>
        <translation>Paramètres A, B, D mis à 0 !</translation>
    </message>
    <message>
        <source>Parameters B, C, D, E, G set to 0!</source>
        <translation>Paramètres B, C, D, E, G mis à 0 !</translation>
    </message>
    <message>
        <source>Parameters E, F, G set to 0!</source>
        <translation>Paramètres E, F, G mis à 0 !</translation>
    </message>
    <message>
        <source>The top predator can coexist: a·g = b·f</source>
        <translation>Le superprédateur peut coexister : a·g = b·f</translation>
    </message>
    <message>
        <source>The top predator dies out: a·g &lt; b·f</source>
        <translation>Le superprédateur disparaît : a·g &lt; b·f</translation>
    </message>
    <message>
        <source>No balance: the swings grow wider and wider (a·g &gt; b·f)</source>
        <translation>Pas d&apos;équilibre : les oscillations s&apos;amplifient sans cesse (a·g &gt; b·f)</translation>
    </message>
    <message>
        <source>Prey and predator cycle around the equilibrium N* = c/d, P* = a/b</source>
        <translation>Proie et prédateur tournent autour de l&apos;équilibre N* = c/d, P* = a/b</translation>
    </message>
    <message>
        <source>Without the mid-level species the prey grows and the top predator starves</source>
        <translation>Sans l&apos;espèce du milieu, la proie croît et le superprédateur meurt de faim</translation>
    </message>
    <message>
        <source>Without predators the prey grows without limit</source>
        <translation>Sans prédateurs, la proie croît sans limite</translation>
    </message>
    <message>
        <source>Without prey the mid-level species dies out, and the top predator with it</source>
        <translation>Sans proies, l&apos;espèce du milieu disparaît, et le superprédateur avec elle</translation>
    </message>
    <message>
        <source>Without prey the mid-level species dies out</source>
        <translation>Sans proies, l&apos;espèce du milieu disparaît</translation>
    </message>
    <message>
        <source>Without its prey the top predator dies out</source>
        <translation>Sans ses proies, le superprédateur disparaît</translation>
    </message>
    <message>
        <source>run %1: </source>
        <translation>simulation %1 : </translation>
    </message>
    <message>
        <source>same inputs</source>
        <translation>mêmes entrées</translation>
    </message>
    <message>
        <source>%1 = %2 (now %3)</source>
        <translation>%1 = %2 (maintenant %3)</translation>
    </message>
    <message>
        <source>; one cycle takes %1 years; the run shows %2 full cycles</source>
        <translation> ; un cycle dure %1 ans ; la simulation montre %2 cycles complets</translation>
    </message>
    <message>
        <source>t = %1 years</source>
        <translation>t = %1 ans</translation>
    </message>
    <message>
        <source>mouse</source>
        <translation>souris</translation>
    </message>
    <message>
        <source>worm</source>
        <translation>ver</translation>
    </message>
    <message>
        <source>snake</source>
        <translation>serpent</translation>
    </message>
    <message>
        <source>robin</source>
        <translation>rouge-gorge</translation>
    </message>
    <message>
        <source>owl</source>
        <translation>hibou</translation>
    </message>
    <message>
        <source>falcon</source>
        <translation>faucon</translation>
    </message>
    <message>
        <source>The simulation time interval must be from %1 to %2 seconds per year.</source>
        <translation>La durée de simulation doit être comprise entre %1 et %2 secondes par an.</translation>
    </message>
    <message>
        <source>The range of %1 must have finite ends.</source>
        <translation>L&apos;intervalle de %1 doit avoir des bornes finies.</translation>
    </message>
    <message>
        <source>&quot;From&quot; must be smaller than &quot;To&quot;.</source>
        <translation>« De » doit être inférieur à « À ».</translation>
    </message>
    <message>
        <source>The number of values must be between %1 and %2.</source>
        <translation>Le nombre de valeurs doit être compris entre %1 et %2.</translation>
    </message>
    <message>
        <source>The values of %1 must not be negative.</source>
        <translation>Les valeurs de %1 ne doivent pas être négatives.</translation>
    </message>
    <message>
        <source>Logarithmic steps need a range above 0.</source>
        <translation>Des pas logarithmiques demandent un intervalle au-dessus de 0.</translation>
    </message>
    <message>
        <source>The species of %1 takes no part in the run; give it an initial population first.</source>
        <translation>L&apos;espèce de %1 ne participe pas à la simulation ; donne-lui d&apos;abord une population initiale.</translation>
    </message>
    <message>
        <source>An initial population swept must stay above 0.</source>
        <translation>Une population initiale balayée doit rester au-dessus de 0.</translation>
    </message>
    <message>
        <source>The change of the rates must be more than 0 and less than 100 %.</source>
        <translation>La variation des taux doit être supérieure à 0 et inférieure à 100 %.</translation>
    </message>
    <message>
        <source>Computing %1 runs...</source>
        <translation>Calcul de %1 simulations...</translation>
    </message>
    <message>
        <source>%1 runs of %2 from %3 to %4 over %5 years. Click a value to use it.</source>
        <translation>%1 simulations de %2 de %3 à %4 sur %5 ans. Clique sur une valeur pour l&apos;utiliser.</translation>
    </message>
    <message>
        <source>Each of the seven rates %1 % lower and higher, over %2 years.</source>
        <translation>Chacun des sept taux %1 % plus bas et plus haut, sur %2 ans.</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>%1 (animals)</source>
        <translation>%1 (animaux)</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>À</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valeurs</translation>
    </message>
    <message>
        <source>± %</source>
        <translation>± %</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: &quot;%2&quot; is not a valid number.</source>
        <translation>« %1 » : « %2 » n&apos;est pas un nombre valable.</translation>
    </message>
    <message>
        <source>%1 of them grew beyond %2 animals, more than any habitat holds.</source>
        <translation>%1 d&apos;entre elles ont dépassé %2 animaux, plus qu&apos;aucun habitat n&apos;en contient.</translation>
    </message>
    <message>
        <source>Too many animals for exact chance runs: at the start&apos;s rates a run would need about %1 events, more than %2. Make the populations or the period smaller.</source>
        <translation>Trop d&apos;animaux pour des simulations aléatoires exactes : aux taux du départ, une simulation demanderait environ %1 événements, plus de %2. Réduis les populations ou la durée.</translation>
    </message>
    <message>
        <source>Too many animals for exact chance runs: at the start&apos;s rates a run would need more than %1 events. Make the populations or the period smaller.</source>
        <translation>Trop d&apos;animaux pour des simulations aléatoires exactes : aux taux du départ, une simulation demanderait plus de %1 événements. Réduis les populations ou la durée.</translation>
    </message>
    <message>
        <source>Too many animals for exact chance runs: a run needed more than %1 events. Make the populations or the period smaller.</source>
        <translation>Trop d&apos;animaux pour des simulations aléatoires exactes : une simulation a demandé plus de %1 événements. Réduis les populations ou la durée.</translation>
    </message>
    <message>
        <source>species %1</source>
        <translation>espèce %1</translation>
    </message>
    <message>
        <source>%1: never died out</source>
        <translation>%1 : aucune extinction</translation>
    </message>
    <message>
        <source>%1: died out in %2 % of runs, after %3 years on average</source>
        <translation>%1 : extinction dans %2 % des simulations, après %3 ans en moyenne</translation>
    </message>
    <message>
        <source>A fit needs observations at two times at least; the file has one row.</source>
        <translation>Un ajustement demande des observations à deux instants au moins ; le fichier n&apos;a qu&apos;une ligne.</translation>
    </message>
    <message>
        <source>All the observed counts are 0 or missing: there is nothing to fit.</source>
        <translation>Tous les effectifs observés sont 0 ou manquants : il n&apos;y a rien à ajuster.</translation>
    </message>
    <message>
        <source>The observations have counts of %1, but species %2 takes no part in the run: give it an initial population above 0.</source>
        <translation>Les observations ont des effectifs de %1, mais l&apos;espèce %2 ne prend pas part à la simulation : donne-lui une population initiale supérieure à 0.</translation>
    </message>
    <message>
        <source>The count of %1 at %2 is 0, which has no logarithm: fit the counts themselves, or leave that cell empty.</source>
        <translation>L&apos;effectif de %1 à %2 est 0, qui n&apos;a pas de logarithme : ajuste les effectifs eux-mêmes, ou laisse cette cellule vide.</translation>
    </message>
    <message>
        <source>The fit starts from the main window&apos;s values, and %1 is 0 there: give it a value above 0, or leave it out of the fit.</source>
        <translation>L&apos;ajustement part des valeurs de la fenêtre principale, et %1 y vaut 0 : donne-lui une valeur supérieure à 0, ou laisse-le hors de l&apos;ajustement.</translation>
    </message>
    <message>
        <source>Choose at least one input to fit.</source>
        <translation>Choisis au moins une entrée à ajuster.</translation>
    </message>
    <message>
        <source>%1 inputs cannot be fitted to %2 counts: choose fewer inputs.</source>
        <translation>%1 entrées ne peuvent pas être ajustées à %2 effectifs : choisis moins d&apos;entrées.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: the value &quot;%3&quot; of &quot;%4&quot; in [%5] is not a whole number.</source>
        <translation>« %1 », ligne %2 : la valeur « %3 » de « %4 » dans [%5] n&apos;est pas un nombre entier.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: the value &quot;%3&quot; of &quot;%4&quot; in [%5] is not a number.</source>
        <translation>« %1 », ligne %2 : la valeur « %3 » de « %4 » dans [%5] n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: the text is UTF-16; save the lesson as UTF-8 text.</source>
        <translation>« %1 », ligne %2 : le texte est en UTF-16 ; enregistre la leçon en texte UTF-8.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: the text is not UTF-8 but in another encoding (Latin-1, perhaps); save the lesson as UTF-8 text.</source>
        <translation>« %1 », ligne %2 : le texte n&apos;est pas en UTF-8 mais dans un autre codage (Latin-1, peut-être) ; enregistre la leçon en texte UTF-8.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: the file holds binary data, not the text of a lesson.</source>
        <translation>« %1 », ligne %2 : le fichier contient des données binaires, pas le texte d&apos;une leçon.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: &quot;%3&quot; is not a line of a sample file, which holds [sections], key=value lines and ; comments.</source>
        <translation>« %1 », ligne %2 : « %3 » n&apos;est pas une ligne de fichier d&apos;exemples, qui contient des [sections], des lignes clé=valeur et des commentaires ;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: [%3] is not one of [Sample1] to [Sample10]: a lesson holds at most ten samples.</source>
        <translation>« %1 », ligne %2 : [%3] n&apos;est pas l&apos;une de [Sample1] à [Sample10] : une leçon contient au plus dix exemples.</translation>
    </message>
    <message>
        <source>Sample %1</source>
        <translation>Exemple %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no sample: a lesson has sections [Sample1] to [Sample10].</source>
        <translation>« %1 » ne contient aucun exemple : une leçon a des sections [Sample1] à [Sample10].</translation>
    </message>
    <message>
        <source>The lesson file &quot;%1&quot; cannot be read: %2.</source>
        <translation>La leçon « %1 » ne peut pas être lue : %2.</translation>
    </message>
    <message>
        <source>The lesson file &quot;%1&quot; does not exist (any more).</source>
        <translation>La leçon « %1 » n&apos;existe pas (ou plus).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a lesson file.</source>
        <translation>« %1 » est un dossier, pas une leçon.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file that can be read whole, so not a lesson file.</source>
        <translation>« %1 » n&apos;est pas un fichier qui se lit en entier, donc pas une leçon.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large for a lesson file: %2 KB, where a lesson takes at most %3 KB.</source>
        <translation>« %1 » est trop grand pour une leçon : %2 Ko, alors qu&apos;une leçon fait au plus %3 Ko.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid number</source>
        <translation>« %1 » n&apos;est pas un nombre valable</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid whole number</source>
        <translation>« %1 » n&apos;est pas un nombre entier valable</translation>
    </message>
    <message>
        <source>Line %1, column %2: a second column for &quot;%3&quot;.</source>
        <translation>Ligne %1, colonne %2 : une deuxième colonne pour « %3 ».</translation>
    </message>
    <message>
        <source>The file holds no header row and no observations.</source>
        <translation>Le fichier ne contient ni ligne d&apos;en-tête ni observations.</translation>
    </message>
    <message>
        <source>Line %1: the header names no column of counts after the column of times.</source>
        <translation>Ligne %1 : l&apos;en-tête ne nomme aucune colonne d&apos;effectifs après la colonne des temps.</translation>
    </message>
    <message>
        <source>Line %1, column %2: more than three columns of counts; there are three species.</source>
        <translation>Ligne %1, colonne %2 : plus de trois colonnes d&apos;effectifs ; il y a trois espèces.</translation>
    </message>
    <message>
        <source>Line %1: the header is not followed by any row of observations.</source>
        <translation>Ligne %1 : l&apos;en-tête n&apos;est suivi d&apos;aucune ligne d&apos;observations.</translation>
    </message>
    <message>
        <source>Line %1: the first row holds numbers; a header row naming the columns comes first.</source>
        <translation>Ligne %1 : la première ligne contient des nombres ; une ligne d&apos;en-tête nommant les colonnes vient d&apos;abord.</translation>
    </message>
    <message>
        <source>Line %1, column %2: more cells than the header has (%3).</source>
        <translation>Ligne %1, colonne %2 : plus de cellules que l&apos;en-tête n&apos;en a (%3).</translation>
    </message>
    <message>
        <source>Line %1, column %2: the time is missing.</source>
        <translation>Ligne %1, colonne %2 : le temps manque.</translation>
    </message>
    <message>
        <source>Line %1, column %2: &quot;%3&quot; is not a number.</source>
        <translation>Ligne %1, colonne %2 : « %3 » n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>Line %1, column %2: the times must increase, but %3 follows %4.</source>
        <translation>Ligne %1, colonne %2 : les temps doivent croître, mais %3 suit %4.</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3 is more than %4 years after the first time, %5.</source>
        <translation>Ligne %1, colonne %2 : %3 est plus de %4 ans après le premier temps, %5.</translation>
    </message>
    <message>
        <source>Line %1, column %2: a count cannot be negative (%3).</source>
        <translation>Ligne %1, colonne %2 : un effectif ne peut pas être négatif (%3).</translation>
    </message>
    <message>
        <source>The initial populations are beyond what the program can compute: %1 overflows in the run&apos;s first step. Choose smaller initial populations.</source>
        <translation>Les populations initiales dépassent ce que le programme peut calculer : %1 déborde dès le premier pas. Choisis des populations initiales plus petites.</translation>
    </message>
    <message>
        <source>The population of %1 grows beyond what the program can compute after %2 years. Choose a shorter time period or smaller rates.</source>
        <translation>%1 : la population dépasse ce que le programme peut calculer après %2 ans. Choisis une durée plus courte ou des taux plus petits.</translation>
    </message>
    <message>
        <source>The populations grow beyond what the program can compute. Choose a shorter time period or smaller rates.</source>
        <translation>Les populations dépassent ce que le programme peut calculer. Choisis une durée plus courte ou des taux plus petits.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: [%3] gives no value of &quot;%4&quot;; every sample of a lesson gives n0, p0, q0, a to g and time.</source>
        <translation>« %1 », ligne %2 : [%3] ne donne pas de valeur de « %4 » ; chaque exemple d&apos;une leçon donne n0, p0, q0, a à g et time.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: [%3] is not one of [Sample1] to [Sample10]: samples are numbered from 1, without leading zeros.</source>
        <translation>« %1 », ligne %2 : [%3] n&apos;est pas l&apos;une de [Sample1] à [Sample10] : les exemples sont numérotés à partir de 1, sans zéro en tête.</translation>
    </message>
    <message>
        <source>Line %1: the text is UTF-16; save the observations as UTF-8 text.</source>
        <translation>Ligne %1 : le texte est en UTF-16 ; enregistre les observations en texte UTF-8.</translation>
    </message>
    <message>
        <source>Line %1: the file holds binary data, not observations.</source>
        <translation>Ligne %1 : le fichier contient des données binaires, pas des observations.</translation>
    </message>
    <message>
        <source>The file holds times but no count: every cell of its columns of counts is empty.</source>
        <translation>Le fichier contient des temps mais aucun effectif : toutes les cellules de ses colonnes d&apos;effectifs sont vides.</translation>
    </message>
    <message>
        <source>; one cycle takes %1 years (measured over the one full cycle the run shows)</source>
        <translation> ; un cycle dure %1 ans (mesuré sur le seul cycle complet que montre la simulation)</translation>
    </message>
    <message>
        <source>; one cycle takes %1 years (measured on the model&apos;s orbit continued beyond the %2 years shown)</source>
        <translation> ; un cycle dure %1 ans (mesuré sur l&apos;orbite du modèle prolongée au-delà des %2 ans montrés)</translation>
    </message>
    <message>
        <source>Population curves from year %1 to year %2 of %3.</source>
        <translation>Courbes des populations de l&apos;année %1 à l&apos;année %2 sur %3.</translation>
    </message>
    <message>
        <source>%1 takes no part.</source>
        <translation>%1 ne participe pas.</translation>
    </message>
    <message>
        <source>%1: from %2, lowest %3 in year %4, highest %5 in year %6.</source>
        <translation>%1 : à partir de %2, au plus bas %3 l&apos;année %4, au plus haut %5 l&apos;année %6.</translation>
    </message>
    <message>
        <source>%1 dies out in year %2.</source>
        <translation>%1 : extinction l&apos;année %2.</translation>
    </message>
    <message>
        <source>The run shows no cycle that repeats.</source>
        <translation>La simulation ne montre aucun cycle qui se répète.</translation>
    </message>
    <message>
        <source>The habitat in year %1 of %2.</source>
        <translation>L&apos;habitat l&apos;année %1 sur %2.</translation>
    </message>
    <message>
        <source>%1: %2 animals, shown by %3 pictures.</source>
        <translation>%1 : %2 animaux, représentés par %3 images.</translation>
    </message>
    <message>
        <source>Phase plane of %1 across and %2 up: the orbit runs from %3 to %4 %1 and from %5 to %6 %2.</source>
        <translation>Plan de phase, %1 en abscisse et %2 en ordonnée : l&apos;orbite va de %3 à %4 %1 et de %5 à %6 %2.</translation>
    </message>
    <message>
        <source>It goes around the equilibrium (%1).</source>
        <translation>Elle tourne autour de l&apos;équilibre (%1).</translation>
    </message>
    <message>
        <source>The equilibrium (%1) lies outside it.</source>
        <translation>L&apos;équilibre (%1) se trouve en dehors d&apos;elle.</translation>
    </message>
    <message>
        <source>Sweep of %1 from %2 to %3 in %4 runs.</source>
        <translation>Balayage de %1 de %2 à %3 en %4 simulations.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>%1 survives at every value.</source>
        <translation>%1 survit à chaque valeur.</translation>
    </message>
    <message>
        <source>%1 dies out at every value.</source>
        <translation>%1 : extinction à chaque valeur.</translation>
    </message>
    <message>
        <source>%1 dies out at %2 = %3.</source>
        <translation>%1 : extinction pour %2 = %3.</translation>
    </message>
    <message>
        <source>%1 chance runs over %2 years: %3.</source>
        <translation>%1 simulations au hasard sur %2 ans : %3.</translation>
    </message>
    <message>
        <source>Fitted values: %1. The misfit was %2 before the fit and is %3 after it.</source>
        <translation>Valeurs ajustées : %1. L&apos;écart était de %2 avant l&apos;ajustement et il est de %3 après.</translation>
    </message>
    <message>
        <source>Phase plane of %1 across and %2 up, zoomed to %3 to %4 %1 and %5 to %6 %2.</source>
        <translation>Plan de phase, %1 en abscisse et %2 en ordonnée, zoomé sur %3 à %4 %1 et %5 à %6 %2.</translation>
    </message>
    <message>
        <source>The orbit there runs from %1 to %2 %3 and from %4 to %5 %6.</source>
        <translation>L&apos;orbite y va de %1 à %2 %3 et de %4 à %5 %6.</translation>
    </message>
    <message>
        <source>No part of the orbit lies there.</source>
        <translation>Aucune partie de l&apos;orbite ne s&apos;y trouve.</translation>
    </message>
    <message>
        <source>Years %1 to %2 shown.</source>
        <translation>Années %1 à %2 affichées.</translation>
    </message>
    <message>
        <source>%1: died out by year %2 in %3 % of runs.</source>
        <translation>%1 : extinction d&apos;ici l&apos;année %2 dans %3 % des simulations.</translation>
    </message>
</context>
<context>
    <name>PictureCommands</name>
    <message>
        <source>Copy picture</source>
        <translation>Copier l&apos;image</translation>
    </message>
    <message>
        <source>Save picture as PNG...</source>
        <translation>Enregistrer l&apos;image en PNG...</translation>
    </message>
    <message>
        <source>Save picture as SVG...</source>
        <translation>Enregistrer l&apos;image en SVG...</translation>
    </message>
    <message>
        <source>Save picture as PDF...</source>
        <translation>Enregistrer l&apos;image en PDF...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <source>Export data as CSV...</source>
        <translation>Exporter les données en CSV...</translation>
    </message>
    <message>
        <source>Phase plane...</source>
        <translation>Plan de phase...</translation>
    </message>
    <message>
        <source>Keep for comparison</source>
        <translation>Garder pour comparer</translation>
    </message>
    <message>
        <source>Clear comparison</source>
        <translation>Effacer la comparaison</translation>
    </message>
    <message>
        <source>Sweep a parameter...</source>
        <translation>Balayer un paramètre...</translation>
    </message>
    <message>
        <source>Explore with sliders...</source>
        <translation>Explorer avec des curseurs...</translation>
    </message>
    <message>
        <source>File not saved</source>
        <translation>Fichier non enregistré</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2.
Nothing has been saved.</source>
        <translation>Le fichier « %1 » n&apos;a pas pu être écrit : %2.
Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>Save picture as PNG</source>
        <translation>Enregistrer l&apos;image en PNG</translation>
    </message>
    <message>
        <source>Save picture as SVG</source>
        <translation>Enregistrer l&apos;image en SVG</translation>
    </message>
    <message>
        <source>Save picture as PDF</source>
        <translation>Enregistrer l&apos;image en PDF</translation>
    </message>
    <message>
        <source>Export data as CSV</source>
        <translation>Exporter les données en CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Not printed</source>
        <translation>Non imprimé</translation>
    </message>
    <message>
        <source>Printing to &quot;%1&quot; could not begin.
Nothing has been printed.</source>
        <translation>L&apos;impression sur « %1 » n&apos;a pas pu commencer.
Rien n&apos;a été imprimé.</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG pictures (*.svg)</source>
        <translation>Images SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documents PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export every run as CSV...</source>
        <translation>Exporter chaque simulation en CSV...</translation>
    </message>
    <message>
        <source>Chance...</source>
        <translation>Hasard...</translation>
    </message>
    <message>
        <source>Accuracy of the run...</source>
        <translation>Précision de la simulation...</translation>
    </message>
    <message>
        <source>Open observations...</source>
        <translation>Ouvrir des observations...</translation>
    </message>
    <message>
        <source>Close observations</source>
        <translation>Fermer les observations</translation>
    </message>
    <message>
        <source>Fit to observations...</source>
        <translation>Ajuster aux observations...</translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>Réinitialiser le zoom</translation>
    </message>
    <message>
        <source>Files with title and rates</source>
        <translation>Fichiers avec titre et taux</translation>
    </message>
    <message>
        <source>Table of the run</source>
        <translation>Tableau de la simulation</translation>
    </message>
    <message>
        <source>Describe...</source>
        <translation>Décrire...</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <source>Stop listening</source>
        <translation>Arrêter l&apos;écoute</translation>
    </message>
</context>
<context>
    <name>Plot</name>
    <message>
        <source>start of the run</source>
        <translation>début de la simulation</translation>
    </message>
    <message>
        <source>equilibrium</source>
        <translation>équilibre</translation>
    </message>
    <message>
        <source>[Years]</source>
        <translation>[Années]</translation>
    </message>
    <message>
        <source>%1 (logarithmic)</source>
        <translation>%1 (logarithmique)</translation>
    </message>
    <message>
        <source>population (logarithmic)</source>
        <translation>population (logarithmique)</translation>
    </message>
    <message>
        <source>population</source>
        <translation>population</translation>
    </message>
    <message>
        <source>%1 survives →</source>
        <translation>%1 survit →</translation>
    </message>
    <message>
        <source>← %1 survives</source>
        <translation>← %1 survit</translation>
    </message>
    <message>
        <source>Change of the mean population when a rate is %1 % lower (light) or higher (full)</source>
        <translation>Variation de la population moyenne quand un taux est de %1 % plus bas (clair) ou plus haut (plein)</translation>
    </message>
    <message>
        <source>%1 (mean %2)</source>
        <translation>%1 (moyenne %2)</translation>
    </message>
    <message>
        <source>run %1</source>
        <translation>simulation %1</translation>
    </message>
    <message>
        <source>Euler&apos;s method, %1 steps a year</source>
        <translation>Méthode d&apos;Euler, %1 pas par an</translation>
    </message>
    <message>
        <source>accurate solution (Dormand–Prince, tolerance %1)</source>
        <translation>solution précise (Dormand–Prince, tolérance %1)</translation>
    </message>
    <message>
        <source>Difference from the accurate solution, in per cent of each species&apos; largest population</source>
        <translation>Écart à la solution précise, en pour cent de la plus grande population de chaque espèce</translation>
    </message>
    <message>
        <source>died out by year</source>
        <translation>extinctions jusqu&apos;à l&apos;année</translation>
    </message>
    <message>
        <source>years since %1</source>
        <translation>années depuis %1</translation>
    </message>
    <message>
        <source>observed</source>
        <translation>observé</translation>
    </message>
    <message>
        <source>observed (%1)</source>
        <translation>observé (%1)</translation>
    </message>
    <message>
        <source>time 0 is %1 in the observations</source>
        <translation>le temps 0 est %1 dans les observations</translation>
    </message>
</context>
<context>
    <name>TZrvApplication</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>TfZRV</name>
    <message>
        <source>Biology simulation: 3-species predator–prey model</source>
        <translation>Simulation en biologie : modèle proies–prédateurs à 3 espèces</translation>
    </message>
    <message>
        <source>Species1:</source>
        <translation>Espèce 1 :</translation>
    </message>
    <message>
        <source>Species2:</source>
        <translation>Espèce 2 :</translation>
    </message>
    <message>
        <source>Species3:</source>
        <translation>Espèce 3 :</translation>
    </message>
    <message>
        <source>Species (low-mid-top)</source>
        <translation>Espèces (bas-milieu-haut)</translation>
    </message>
    <message>
        <source>Name species 1</source>
        <translation>Nom de l&apos;espèce 1</translation>
    </message>
    <message>
        <source>Initial populationsize species 1</source>
        <translation>Effectif initial de l&apos;espèce 1</translation>
    </message>
    <message>
        <source>Name species 2</source>
        <translation>Nom de l&apos;espèce 2</translation>
    </message>
    <message>
        <source>Initial populationsize species 2</source>
        <translation>Effectif initial de l&apos;espèce 2</translation>
    </message>
    <message>
        <source>Name species 3</source>
        <translation>Nom de l&apos;espèce 3</translation>
    </message>
    <message>
        <source>Initial populationsize species 3</source>
        <translation>Effectif initial de l&apos;espèce 3</translation>
    </message>
    <message>
        <source>Lotka-Volterra parameters</source>
        <translation>Paramètres de Lotka-Volterra</translation>
    </message>
    <message>
        <source>Sp. 1 natural growth rate (a)</source>
        <translation>Esp. 1 croissance naturelle (a)</translation>
    </message>
    <message>
        <source>Natural growth rate of prey in the absence of predation</source>
        <translation>Taux de croissance naturelle de la proie en l&apos;absence de prédation</translation>
    </message>
    <message>
        <source>per year</source>
        <translation>par an</translation>
    </message>
    <message>
        <source>Sp. 1 predation death rate (b)</source>
        <translation>Esp. 1 mortalité prédation (b)</translation>
    </message>
    <message>
        <source>Death rate per encounter of prey due to predation</source>
        <translation>Taux de mortalité de la proie par rencontre, dû à la prédation</translation>
    </message>
    <message>
        <source>Sp. 2 natural death rate (c)</source>
        <translation>Esp. 2 mortalité naturelle (c)</translation>
    </message>
    <message>
        <source>Natural death rate of predator in the absence of food (prey)</source>
        <translation>Taux de mortalité naturelle du prédateur sans nourriture (proies)</translation>
    </message>
    <message>
        <source>Sp. 2 predation growth rate (d)</source>
        <translation>Esp. 2 natalité prédation (d)</translation>
    </message>
    <message>
        <source>Predator growth rate per 1 prey eaten</source>
        <translation>Taux de croissance du prédateur par proie mangée</translation>
    </message>
    <message>
        <source>Sp. 2 predation death rate (e)</source>
        <translation>Esp. 2 mortalité prédation (e)</translation>
    </message>
    <message>
        <source>Sp. 3 natural death rate (f)</source>
        <translation>Esp. 3 mortalité naturelle (f)</translation>
    </message>
    <message>
        <source>Sp. 3 predation growth rate (g)</source>
        <translation>Esp. 3 natalité prédation (g)</translation>
    </message>
    <message>
        <source>Time period:</source>
        <translation>Durée :</translation>
    </message>
    <message>
        <source>Simulation duration (time period to consider)</source>
        <translation>Durée de la simulation (période étudiée)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Courbes</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Réglages</translation>
    </message>
    <message>
        <source>&amp;Analysis</source>
        <translation>A&amp;nalyse</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Samples ...</source>
        <translation>&amp;Exemples ...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Simulation &amp;time interval ...</source>
        <translation>&amp;Durée d&apos;une année simulée ...</translation>
    </message>
    <message>
        <source>Use &amp;alternate pictures</source>
        <translation>Utiliser les &amp;autres images</translation>
    </message>
    <message>
        <source>Do not display &amp;warnings</source>
        <translation>Ne pas afficher les a&amp;vertissements</translation>
    </message>
    <message>
        <source>&amp;Explore with sliders...</source>
        <translation>&amp;Explorer avec des curseurs...</translation>
    </message>
    <message>
        <source>The (&amp;2-species) Lotka-Volterra model</source>
        <translation>Le modèle de Lotka-Volterra (&amp;2 espèces)</translation>
    </message>
    <message>
        <source>&amp;3-species Lotka-Volterra extension</source>
        <translation>Extension à &amp;3 espèces</translation>
    </message>
    <message>
        <source>Application &amp;help</source>
        <translation>&amp;Aide du programme</translation>
    </message>
    <message>
        <source>&amp;Sweep a parameter...</source>
        <translation>&amp;Balayer un paramètre...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Population of species 1</source>
        <translation>Population de l&apos;espèce 1</translation>
    </message>
    <message>
        <source>Change of species 1</source>
        <translation>Variation de l&apos;espèce 1</translation>
    </message>
    <message>
        <source>Population of species 2</source>
        <translation>Population de l&apos;espèce 2</translation>
    </message>
    <message>
        <source>Change of species 2</source>
        <translation>Variation de l&apos;espèce 2</translation>
    </message>
    <message>
        <source>Population of species 3</source>
        <translation>Population de l&apos;espèce 3</translation>
    </message>
    <message>
        <source>Change of species 3</source>
        <translation>Variation de l&apos;espèce 3</translation>
    </message>
    <message>
        <source>Species 1 name</source>
        <translation>Nom de l&apos;espèce 1</translation>
    </message>
    <message>
        <source>Species 1 initial population</source>
        <translation>Population initiale de l&apos;espèce 1</translation>
    </message>
    <message>
        <source>Species 2 name</source>
        <translation>Nom de l&apos;espèce 2</translation>
    </message>
    <message>
        <source>Species 2 initial population</source>
        <translation>Population initiale de l&apos;espèce 2</translation>
    </message>
    <message>
        <source>Species 3 name</source>
        <translation>Nom de l&apos;espèce 3</translation>
    </message>
    <message>
        <source>Species 3 initial population</source>
        <translation>Population initiale de l&apos;espèce 3</translation>
    </message>
    <message>
        <source>Rate a, species 1 natural growth rate</source>
        <translation>Taux a, taux de croissance naturelle de l&apos;espèce 1</translation>
    </message>
    <message>
        <source>Rate b, species 1 predation death rate</source>
        <translation>Taux b, taux de mortalité par prédation de l&apos;espèce 1</translation>
    </message>
    <message>
        <source>Rate c, species 2 natural death rate</source>
        <translation>Taux c, taux de mortalité naturelle de l&apos;espèce 2</translation>
    </message>
    <message>
        <source>Rate d, species 2 predation growth rate</source>
        <translation>Taux d, taux de croissance par prédation de l&apos;espèce 2</translation>
    </message>
    <message>
        <source>Rate e, species 2 predation death rate</source>
        <translation>Taux e, taux de mortalité par prédation de l&apos;espèce 2</translation>
    </message>
    <message>
        <source>Rate f, species 3 natural death rate</source>
        <translation>Taux f, taux de mortalité naturelle de l&apos;espèce 3</translation>
    </message>
    <message>
        <source>Rate g, species 3 predation growth rate</source>
        <translation>Taux g, taux de croissance par prédation de l&apos;espèce 3</translation>
    </message>
    <message>
        <source>Time period in years</source>
        <translation>Durée en années</translation>
    </message>
    <message>
        <source>Habitat</source>
        <translation>Habitat</translation>
    </message>
    <message>
        <source>The animals of the year shown</source>
        <translation>Les animaux de l&apos;année affichée</translation>
    </message>
    <message>
        <source>Invalid parameters</source>
        <translation>Paramètres non valables</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>About &quot;Zorvane&quot;</source>
        <translation>À propos de « Zorvane »</translation>
    </message>
    <message>
        <source>Graphics problem</source>
        <translation>Problème d&apos;affichage</translation>
    </message>
    <message>
        <source>Simulation time interval</source>
        <translation>Durée d&apos;une année simulée</translation>
    </message>
    <message>
        <source>Simulation time in sec for 1 year real time</source>
        <translation>Temps réel en secondes pour 1 année simulée</translation>
    </message>
    <message>
        <source>&amp;Open lesson file...</source>
        <translation>&amp;Ouvrir une leçon...</translation>
    </message>
    <message>
        <source>Save &amp;inputs as...</source>
        <translation>Enregistrer les entrées &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Chance...</source>
        <translation>&amp;Hasard...</translation>
    </message>
    <message>
        <source>Zorvane lessons (*.%1)</source>
        <translation>Leçons Zorvane (*.%1)</translation>
    </message>
    <message>
        <source>File not saved</source>
        <translation>Fichier non enregistré</translation>
    </message>
    <message>
        <source>%1: %2.
Nothing has been saved.</source>
        <translation>%1 : %2.
Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>Save inputs as</source>
        <translation>Enregistrer les entrées sous</translation>
    </message>
    <message>
        <source>Caption of the lesson, shown in the sample chooser:</source>
        <translation>Titre de la leçon, affiché dans le choix des exemples :</translation>
    </message>
    <message>
        <source>Comment, shown under the caption in the sample chooser:</source>
        <translation>Commentaire, affiché sous le titre dans le choix des exemples :</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2.
Nothing has been saved.</source>
        <translation>Le fichier « %1 » n&apos;a pas pu être écrit : %2.
Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>Open lesson file</source>
        <translation>Ouvrir une leçon</translation>
    </message>
    <message>
        <source>;;Sample files (*.ini);;All files (*)</source>
        <translation>;;Fichiers d&apos;exemples (*.ini);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Lesson not opened</source>
        <translation>Leçon non ouverte</translation>
    </message>
    <message>
        <source>
The inputs are unchanged.</source>
        <translation>
Les entrées restent inchangées.</translation>
    </message>
    <message>
        <source>&amp;Accuracy of the run...</source>
        <translation>&amp;Précision de la simulation...</translation>
    </message>
    <message>
        <source>&amp;Open observations...</source>
        <translation>&amp;Ouvrir des observations...</translation>
    </message>
    <message>
        <source>C&amp;lose observations</source>
        <translation>Fermer &amp;les observations</translation>
    </message>
    <message>
        <source>&amp;Fit to observations...</source>
        <translation>A&amp;juster aux observations...</translation>
    </message>
    <message>
        <source>&amp;Table of the run...</source>
        <translation>&amp;Tableau de la simulation...</translation>
    </message>
    <message>
        <source>Their fields and the names of the species left out are left empty.</source>
        <translation>Leurs champs et les noms des espèces retirées restent vides.</translation>
    </message>
    <message>
        <source>Close the lesson&apos;s note</source>
        <translation>Fermer la note de la leçon</translation>
    </message>
    <message>
        <source>The lesson&apos;s caption and comment</source>
        <translation>Titre et commentaire de la leçon</translation>
    </message>
    <message>
        <source>Describe...</source>
        <translation>Décrire...</translation>
    </message>
    <message>
        <source>Run started: %1 years.</source>
        <translation>Simulation démarrée : %1 ans.</translation>
    </message>
    <message>
        <source>Run resumed in year %1.</source>
        <translation>Simulation reprise à l&apos;année %1.</translation>
    </message>
    <message>
        <source>Run paused in year %1: %2.</source>
        <translation>Simulation en pause à l&apos;année %1 : %2.</translation>
    </message>
    <message>
        <source>Run ended after %1 years: %2.</source>
        <translation>Simulation terminée après %1 ans : %2.</translation>
    </message>
    <message>
        <source>Run stopped in year %1.</source>
        <translation>Simulation arrêtée à l&apos;année %1.</translation>
    </message>
    <message>
        <source>%1 died out in year %2.</source>
        <translation>%1 : extinction l&apos;année %2.</translation>
    </message>
    <message>
        <source>Year %1: %2.</source>
        <translation>Année %1 : %2.</translation>
    </message>
    <message>
        <source>Lines and &amp;marks for each species</source>
        <translation>Lignes et &amp;marques pour chaque espèce</translation>
    </message>
    <message>
        <source>&amp;High contrast</source>
        <translation>&amp;Contraste élevé</translation>
    </message>
    <message>
        <source>Text si&amp;ze</source>
        <translation>&amp;Taille du texte</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Taille du texte</translation>
    </message>
    <message>
        <source>Zorvane keeps the text size of %1.</source>
        <translation>Zorvane garde la taille du texte de %1.</translation>
    </message>
    <message>
        <source>The text size of %1 takes effect when Zorvane starts next time.</source>
        <translation>La taille du texte de %1 s&apos;appliquera au prochain démarrage de Zorvane.</translation>
    </message>
    <message>
        <source>Listen to the &amp;run</source>
        <translation>É&amp;couter la simulation</translation>
    </message>
    <message>
        <source>Stop listening to the &amp;run</source>
        <translation>Arrêter l&apos;é&amp;coute</translation>
    </message>
</context>
<context>
    <name>TAccuracyWindow</name>
    <message>
        <source>The program&apos;s own: %1 steps a year</source>
        <translation>Celui du programme : %1 pas par an</translation>
    </message>
    <message>
        <source>%1 times coarser: %2 steps a year</source>
        <translation>%1 fois plus grossier : %2 pas par an</translation>
    </message>
    <message>
        <source>Computing Euler&apos;s run over %1 years...</source>
        <translation>Calcul de la simulation d&apos;Euler sur %1 ans...</translation>
    </message>
    <message>
        <source>Computing the accurate solution and Euler&apos;s run over %1 years...</source>
        <translation>Calcul de la solution précise et de la simulation d&apos;Euler sur %1 ans...</translation>
    </message>
    <message>
        <source>Euler&apos;s method at %1 steps a year beside the accurate solution, over %2 years.</source>
        <translation>La méthode d&apos;Euler à %1 pas par an à côté de la solution précise, sur %2 ans.</translation>
    </message>
    <message>
        <source>The populations grow beyond what the program can compute after year %1; the comparison ends there.</source>
        <translation>Les populations dépassent ce que le programme peut calculer après l&apos;année %1 ; la comparaison s&apos;arrête là.</translation>
    </message>
    <message>
        <source>At this step Euler&apos;s method leaves the range of the computer&apos;s numbers at year %1.</source>
        <translation>À ce pas, la méthode d&apos;Euler sort du domaine des nombres de l&apos;ordinateur à l&apos;année %1.</translation>
    </message>
    <message>
        <source>out of range</source>
        <translation>hors du domaine</translation>
    </message>
    <message>
        <source>Accuracy of the run</source>
        <translation>Précision de la simulation</translation>
    </message>
    <message>
        <source>Euler&apos;s step</source>
        <translation>Pas d&apos;Euler</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Progress of the computation</source>
        <translation>Avancement du calcul</translation>
    </message>
    <message>
        <source>Euler&apos;s error grows in proportion to its step: a step ten times as long gives about ten times the difference (a method of the first order).</source>
        <translation>L&apos;erreur de la méthode d&apos;Euler croît proportionnellement à son pas : un pas dix fois plus long donne environ dix fois l&apos;écart (une méthode du premier ordre).</translation>
    </message>
    <message>
        <source>Picture of the run beside the accurate solution</source>
        <translation>Image de la simulation à côté de la solution précise</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>Espèce</translation>
    </message>
    <message>
        <source>Largest difference</source>
        <translation>Plus grand écart</translation>
    </message>
    <message>
        <source>In per cent of its maximum</source>
        <translation>En pour cent de son maximum</translation>
    </message>
    <message>
        <source>At year</source>
        <translation>À l&apos;année</translation>
    </message>
    <message>
        <source>Largest difference of each species</source>
        <translation>Plus grand écart de chaque espèce</translation>
    </message>
    <message>
        <source>Euler&apos;s &amp;step</source>
        <translation>&amp;Pas d&apos;Euler</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
</context>
<context>
    <name>TChanceWindow</name>
    <message>
        <source>Invalid chance runs</source>
        <translation>Simulations aléatoires non valables</translation>
    </message>
    <message>
        <source>Choose how many runs and a seed, then press Run.</source>
        <translation>Choisis le nombre de simulations et une graine, puis appuie sur « Calculer ».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid number.</source>
        <translation>« %1 » n&apos;est pas un nombre valable.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number: the number of runs must be a whole number between 1 and %2.</source>
        <translation>« %1 » n&apos;est pas un nombre entier : le nombre de simulations doit être un entier compris entre 1 et %2.</translation>
    </message>
    <message>
        <source>The number of runs must be between 1 and %1.</source>
        <translation>Le nombre de simulations doit être compris entre 1 et %1.</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to %1.</source>
        <translation>La graine doit être un nombre entier de 0 à %1.</translation>
    </message>
    <message>
        <source>Computing %1 chance runs...</source>
        <translation>Calcul de %1 simulations aléatoires...</translation>
    </message>
    <message>
        <source>%1 chance runs of seed %2 over %3 years, every event exact: %4 events in all. A prey whose predators have died out grows on by chance alone.</source>
        <translation>%1 simulations aléatoires de graine %2 sur %3 ans, chaque événement exact : %4 événements en tout. Une proie dont les prédateurs ont disparu continue de croître au seul gré du hasard.</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Hasard</translation>
    </message>
    <message>
        <source>Number of runs</source>
        <translation>Nombre de simulations</translation>
    </message>
    <message>
        <source>From 1 to 10000</source>
        <translation>De 1 à 10000</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Graine</translation>
    </message>
    <message>
        <source>The same seed gives the same runs; another seed other runs</source>
        <translation>La même graine donne les mêmes simulations ; une autre graine, d&apos;autres</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Progress of the chance runs</source>
        <translation>Avancement des simulations aléatoires</translation>
    </message>
    <message>
        <source>Picture of the chance runs</source>
        <translation>Image des simulations aléatoires</translation>
    </message>
    <message>
        <source>Above, every chance run faintly and the run of the equations in full colour; below, the fraction of runs in which each species had died out by each year.</source>
        <translation>En haut, chaque simulation aléatoire en pâle et la simulation des équations en couleur ; en bas, la part des simulations où chaque espèce avait disparu à chaque année.</translation>
    </message>
    <message>
        <source>Extinctions</source>
        <translation>Extinctions</translation>
    </message>
    <message>
        <source>Run to show in the habitat</source>
        <translation>Simulation à montrer dans l&apos;habitat</translation>
    </message>
    <message>
        <source>R&amp;uns</source>
        <translation>Sim&amp;ulations</translation>
    </message>
    <message>
        <source>&amp;Seed</source>
        <translation>&amp;Graine</translation>
    </message>
    <message>
        <source>Run &amp;number</source>
        <translation>Simulation &amp;numéro</translation>
    </message>
    <message>
        <source>Show run %1 in the habitat</source>
        <translation>Montrer la simulation %1 dans l&apos;habitat</translation>
    </message>
    <message>
        <source>%1 chance runs of seed %2 and the run of the equations</source>
        <translation>%1 simulations aléatoires de graine %2 et la simulation des équations</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <source>The main window&apos;s inputs have changed since these runs: Run computes runs of the inputs as they are now.</source>
        <translation>Les entrées de la fenêtre principale ont changé depuis ces simulations : « Calculer » calcule des simulations des entrées telles qu&apos;elles sont maintenant.</translation>
    </message>
</context>
<context>
    <name>TExploreWindow</name>
    <message>
        <source>Explore with sliders</source>
        <translation>Explorer avec des curseurs</translation>
    </message>
    <message>
        <source>What the equations predict</source>
        <translation>Ce que prédisent les équations</translation>
    </message>
    <message>
        <source>Graph of the explored run</source>
        <translation>Graphique de la simulation explorée</translation>
    </message>
    <message>
        <source>From 0 to ten times the value at opening</source>
        <translation>De 0 à dix fois la valeur à l&apos;ouverture</translation>
    </message>
    <message>
        <source>From a tenth to ten times the value at opening</source>
        <translation>D&apos;un dixième à dix fois la valeur à l&apos;ouverture</translation>
    </message>
    <message>
        <source>Value of %1</source>
        <translation>Valeur de %1</translation>
    </message>
    <message>
        <source>&amp;Time period</source>
        <translation>D&amp;urée</translation>
    </message>
    <message>
        <source>Time period in years</source>
        <translation>Durée en années</translation>
    </message>
    <message>
        <source>Use these values</source>
        <translation>Utiliser ces valeurs</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Returns the sliders to the values at opening</source>
        <translation>Ramène les curseurs aux valeurs de l&apos;ouverture</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The populations grow beyond what the program can compute.</source>
        <translation>Les populations dépassent ce que le programme peut calculer.</translation>
    </message>
    <message>
        <source>%1 of species %2%3</source>
        <translation>%1 de l&apos;espèce %2%3</translation>
    </message>
    <message>
        <source>Writes the values shown beside the sliders into the main window&apos;s inputs</source>
        <translation>Écrit les valeurs affichées à côté des curseurs dans les champs de la fenêtre principale</translation>
    </message>
</context>
<context>
    <name>TFitWindow</name>
    <message>
        <source>%1 as %2</source>
        <translation>%1 comme %2</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Writes the fitted values, as the table shows them, into the main window&apos;s inputs</source>
        <translation>Écrit les valeurs ajustées, telles que le tableau les montre, dans les champs de la fenêtre principale</translation>
    </message>
    <message>
        <source>not determined</source>
        <translation>non déterminée</translation>
    </message>
    <message>
        <source>Fitted run and observations</source>
        <translation>Simulation ajustée et observations</translation>
    </message>
    <message>
        <source>Fit to observations</source>
        <translation>Ajuster aux observations</translation>
    </message>
    <message>
        <source>Inputs to fit</source>
        <translation>Entrées à ajuster</translation>
    </message>
    <message>
        <source>Fit %1</source>
        <translation>Ajuster %1</translation>
    </message>
    <message>
        <source>Misfit</source>
        <translation>Somme des carrés des écarts</translation>
    </message>
    <message>
        <source>Squared differences of the logarithms of the counts</source>
        <translation>Écarts des logarithmes des effectifs</translation>
    </message>
    <message>
        <source>Squared differences of the counts</source>
        <translation>Écarts des effectifs</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Calculer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Use these values</source>
        <translation>Utiliser ces valeurs</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Progress of the fit</source>
        <translation>Avancement de l&apos;ajustement</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Départ</translation>
    </message>
    <message>
        <source>Fitted</source>
        <translation>Ajustée</translation>
    </message>
    <message>
        <source>Standard error</source>
        <translation>Erreur type</translation>
    </message>
    <message>
        <source>Fitted values</source>
        <translation>Valeurs ajustées</translation>
    </message>
    <message>
        <source>What the fit shows</source>
        <translation>Ce que montre l&apos;ajustement</translation>
    </message>
    <message>
        <source>The fitted run with the observations</source>
        <translation>La simulation ajustée avec les observations</translation>
    </message>
    <message>
        <source>The residuals over time</source>
        <translation>Les résidus au cours du temps</translation>
    </message>
    <message>
        <source>No observations are open.</source>
        <translation>Aucune observation n&apos;est ouverte.</translation>
    </message>
    <message>
        <source>%1: %2 rows from %3 to %4, counts of %5</source>
        <translation>%1 : %2 lignes de %3 à %4, effectifs de %5</translation>
    </message>
    <message>
        <source>Open observations first: the graph window&apos;s context menu or Analysis &gt; &quot;Open observations...&quot;.</source>
        <translation>Ouvre d&apos;abord des observations : menu contextuel de la fenêtre Courbes ou Analyse &gt; « Ouvrir des observations... ».</translation>
    </message>
    <message>
        <source>%1 is poorly determined: its standard error is larger than its value.</source>
        <translation>%1 est mal déterminé : son erreur type est plus grande que sa valeur.</translation>
    </message>
    <message>
        <source>squared differences of the logarithms</source>
        <translation>sur les logarithmes</translation>
    </message>
    <message>
        <source>squared differences of the counts</source>
        <translation>sur les effectifs</translation>
    </message>
    <message>
        <source>Misfit (%1, %2 counts): %3 before, %4 after.</source>
        <translation>Somme des carrés des écarts (%1, %2 effectifs) : %3 avant, %4 après.</translation>
    </message>
    <message>
        <source>The fit did not converge: the values are the best it found.</source>
        <translation>L&apos;ajustement n&apos;a pas convergé : les valeurs sont les meilleures qu&apos;il a trouvées.</translation>
    </message>
    <message>
        <source>%1 starting points tried, %2 local fits, %3 runs of the model.</source>
        <translation>%1 points de départ essayés, %2 ajustements locaux, %3 simulations du modèle.</translation>
    </message>
    <message>
        <source>Residuals: ln(model) - ln(count)</source>
        <translation>Résidus : ln(modèle) - ln(effectif)</translation>
    </message>
    <message>
        <source>Residuals: model - count</source>
        <translation>Résidus : modèle - effectif</translation>
    </message>
    <message>
        <source>The main window&apos;s inputs have changed since this fit: &quot;Use these values&quot; writes all the fit&apos;s inputs back, and Run fits the inputs as they are now.</source>
        <translation>Les entrées de la fenêtre principale ont changé depuis cet ajustement : « Utiliser ces valeurs » réécrit toutes les entrées de l&apos;ajustement, et « Calculer » ajuste les entrées telles qu&apos;elles sont maintenant.</translation>
    </message>
</context>
<context>
    <name>TfZRVG</name>
    <message>
        <source>Biology simulation: 3-species predator–prey model</source>
        <translation>Simulation en biologie : modèle proies–prédateurs à 3 espèces</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Graph of the run</source>
        <translation>Graphique de la simulation</translation>
    </message>
    <message>
        <source>Values under the cursor</source>
        <translation>Valeurs sous le curseur</translation>
    </message>
    <message>
        <source>Kept %1.</source>
        <translation>Gardée : %1.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file of observations.</source>
        <translation>%1 est un dossier, pas un fichier d&apos;observations.</translation>
    </message>
    <message>
        <source>%1 is not a file that can be read whole, so not a file of observations.</source>
        <translation>%1 n&apos;est pas un fichier qui se lit en entier, donc pas un fichier d&apos;observations.</translation>
    </message>
    <message>
        <source>%1 is too large for a file of observations: it holds more than %2 MB.</source>
        <translation>%1 est trop grand pour un fichier d&apos;observations : il contient plus de %2 Mo.</translation>
    </message>
    <message>
        <source>Open observations</source>
        <translation>Ouvrir des observations</translation>
    </message>
    <message>
        <source>Observations (*.csv *.txt);;All files (*)</source>
        <translation>Observations (*.csv *.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Observations</source>
        <translation>Observations</translation>
    </message>
    <message>
        <source>Cannot read %1.</source>
        <translation>Impossible de lire %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>The lesson names no observations, so those of %1 have been closed.</source>
        <translation>La leçon ne nomme aucune observation : celles de %1 ont donc été fermées.</translation>
    </message>
</context>
<context>
    <name>TfZRVH</name>
    <message>
        <source>3-species predator–prey model</source>
        <translation>Modèle proies–prédateurs à 3 espèces</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TPhaseWindow</name>
    <message>
        <source>Phase plane: 3-species predator–prey model</source>
        <translation>Plan de phase : modèle proies–prédateurs à 3 espèces</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Phase plane of the run</source>
        <translation>Plan de phase de la simulation</translation>
    </message>
    <message>
        <source>Values under the cursor</source>
        <translation>Valeurs sous le curseur</translation>
    </message>
    <message>
        <source>In the exact equations g·ln N + b·ln Q changes at the rate a·g − b·f = %1 per year.</source>
        <translation>Dans les équations exactes, g·ln N + b·ln Q varie au taux a·g − b·f = %1 par an.</translation>
    </message>
    <message>
        <source>A species has died out, so the quantity V = d·N − c·ln N + b·P − a·ln P is not defined at the end of the run.</source>
        <translation>Une espèce a disparu : la grandeur V = d·N − c·ln N + b·P − a·ln P n&apos;est donc pas définie à la fin de la simulation.</translation>
    </message>
    <message>
        <source>The Euler method has moved the orbit: V = d·N − c·ln N + b·P − a·ln P changed by %1% from the first sample to the last.</source>
        <translation>La méthode d&apos;Euler a déplacé l&apos;orbite : V = d·N − c·ln N + b·P − a·ln P a varié de %1 % entre le premier et le dernier point.</translation>
    </message>
    <message>
        <source>Comparing the run with an accurate solution...</source>
        <translation>Comparaison de la simulation avec une solution précise...</translation>
    </message>
    <message>
        <source>Beside an accurate solution the run differs by at most %1 % of a species&apos; largest population (%2, at year %3), as far as the accurate solution stays within the computer&apos;s numbers.</source>
        <translation>À côté d&apos;une solution précise, la simulation s&apos;écarte d&apos;au plus %1 % de la plus grande population d&apos;une espèce (%2, à l&apos;année %3), tant que la solution précise reste dans les nombres de l&apos;ordinateur.</translation>
    </message>
    <message>
        <source>Beside an accurate solution the run differs by at most %1 % of a species&apos; largest population (%2, at year %3).</source>
        <translation>À côté d&apos;une solution précise, la simulation s&apos;écarte d&apos;au plus %1 % de la plus grande population d&apos;une espèce (%2, à l&apos;année %3).</translation>
    </message>
</context>
<context>
    <name>TfZRVS</name>
    <message>
        <source>3-species predator-prey samples</source>
        <translation>Exemples du modèle proies-prédateurs à 3 espèces</translation>
    </message>
    <message>
        <source>Please, select one of the application included samples:</source>
        <translation>Choisis l&apos;un des exemples fournis avec le programme :</translation>
    </message>
    <message>
        <source> Lowest-level species only</source>
        <translation> Espèce du bas seule</translation>
    </message>
    <message>
        <source> Mid-level species only</source>
        <translation> Espèce du milieu seule</translation>
    </message>
    <message>
        <source> No low-level species</source>
        <translation> Sans l&apos;espèce du bas</translation>
    </message>
    <message>
        <source> No mid-level species</source>
        <translation> Sans l&apos;espèce du milieu</translation>
    </message>
    <message>
        <source> No top-level species (periodic oscillation)</source>
        <translation> Sans l&apos;espèce du haut (oscillation périodique)</translation>
    </message>
    <message>
        <source> No top-level species (extinction)</source>
        <translation> Sans l&apos;espèce du haut (extinction)</translation>
    </message>
    <message>
        <source> All 3 species (periodic oscillation, ex. 1)</source>
        <translation> Les 3 espèces (oscillation périodique, ex. 1)</translation>
    </message>
    <message>
        <source> All 3 species (periodic oscillation, ex. 2)</source>
        <translation> Les 3 espèces (oscillation périodique, ex. 2)</translation>
    </message>
    <message>
        <source> All 3 species (top-level species extinction)</source>
        <translation> Les 3 espèces (extinction de l&apos;espèce du haut)</translation>
    </message>
    <message>
        <source> All 3 species (non-monotonical fluctuations)</source>
        <translation> Les 3 espèces (fluctuations non monotones)</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Please, select one of the samples of this lesson:</source>
        <translation>Choisis l&apos;un des exemples de cette leçon :</translation>
    </message>
</context>
<context>
    <name>TSweepWindow</name>
    <message>
        <source>Choose an input and a range, then press Run.</source>
        <translation>Choisis une entrée et un intervalle, puis appuie sur « Calculer ».</translation>
    </message>
    <message>
        <source>Invalid sweep</source>
        <translation>Balayage non valable</translation>
    </message>
    <message>
        <source>Not computed.</source>
        <translation>Non calculé.</translation>
    </message>
    <message>
        <source>Sweep not computed</source>
        <translation>Balayage non calculé</translation>
    </message>
    <message>
        <source>The system refused to start the threads of the runs.</source>
        <translation>Le système a refusé de lancer les fils d&apos;exécution des simulations.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <source>Sweep a parameter</source>
        <translation>Balayer un paramètre</translation>
    </message>
    <message>
        <source>Input to sweep</source>
        <translation>Entrée à balayer</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>The first value of the sweep</source>
        <translation>La première valeur du balayage</translation>
    </message>
    <message>
        <source>To</source>
        <translation>À</translation>
    </message>
    <message>
        <source>The last value of the sweep</source>
        <translation>La dernière valeur du balayage</translation>
    </message>
    <message>
        <source>Number of values</source>
        <translation>Nombre de valeurs</translation>
    </message>
    <message>
        <source>From 2 to 1000</source>
        <translation>De 2 à 1000</translation>
    </message>
    <message>
        <source>Change of the rates in percent</source>
        <translation>Variation des taux en pour cent</translation>
    </message>
    <message>
        <source>Sensitivity runs each rate this many percent lower and higher</source>
        <translation>La sensibilité calcule chaque taux de ce pourcentage plus bas et plus haut</translation>
    </message>
    <message>
        <source>Linear steps</source>
        <translation>Pas linéaires</translation>
    </message>
    <message>
        <source>Logarithmic steps</source>
        <translation>Pas logarithmiques</translation>
    </message>
    <message>
        <source>Lo&amp;garithmic populations</source>
        <translation>Populations lo&amp;garithmiques</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensibilité</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Progress of the sweep</source>
        <translation>Avancement du balayage</translation>
    </message>
    <message>
        <source>Picture of the sweep</source>
        <translation>Image du balayage</translation>
    </message>
    <message>
        <source>Click a value to put it into the main window.</source>
        <translation>Clique sur une valeur pour la reporter dans la fenêtre principale.</translation>
    </message>
    <message>
        <source>&amp;Input</source>
        <translation>&amp;Entrée</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>&amp;De</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>&amp;À</translation>
    </message>
    <message>
        <source>&amp;Values</source>
        <translation>&amp;Valeurs</translation>
    </message>
    <message>
        <source>The main window&apos;s inputs have changed since this sweep: a click writes no value; Run sweeps the inputs as they are now.</source>
        <translation>Les entrées de la fenêtre principale ont changé depuis ce balayage : un clic n&apos;écrit aucune valeur ; « Calculer » balaie les entrées telles qu&apos;elles sont maintenant.</translation>
    </message>
</context>
<context>
    <name>TTableWindow</name>
    <message>
        <source>Table of the run</source>
        <translation>Tableau de la simulation</translation>
    </message>
    <message>
        <source>Populations year by year</source>
        <translation>Populations année par année</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copies the selected cells as tab-separated text (Ctrl+C)</source>
        <translation>Copie les cellules sélectionnées en texte séparé par des tabulations (Ctrl+C)</translation>
    </message>
    <message>
        <source>&amp;Export as CSV...</source>
        <translation>&amp;Exporter en CSV...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Table of the run: %1</source>
        <translation>Tableau de la simulation : %1</translation>
    </message>
</context>
<context>
    <name>TRunPlayer</name>
    <message>
        <source>No sound device: the run cannot be heard on this computer.</source>
        <translation>Aucun périphérique audio : la simulation ne peut pas être écoutée sur cet ordinateur.</translation>
    </message>
    <message>
        <source>The sound device could not be opened: the run cannot be heard.</source>
        <translation>Le périphérique audio n&apos;a pas pu être ouvert : la simulation ne peut pas être écoutée.</translation>
    </message>
    <message>
        <source>Listening: each species&apos; pitch follows its population, the whole run in %1 seconds.</source>
        <translation>Écoute : la hauteur du son de chaque espèce suit sa population, toute la simulation en %1 secondes.</translation>
    </message>
    <message>
        <source>This build of Zorvane plays no sound: it was built without Qt Multimedia.</source>
        <translation>Cette version de Zorvane ne joue aucun son : elle a été compilée sans Qt Multimedia.</translation>
    </message>
</context>
<context>
    <name>Web</name>
    <message>
        <source>Copy link to this lesson</source>
        <translation>Copier le lien vers cette leçon</translation>
    </message>
    <message>
        <source>The link opens this lesson (it is also on the clipboard):</source>
        <translation>Le lien ouvre cette leçon (il est aussi dans le presse-papiers) :</translation>
    </message>
</context>
</TS>
