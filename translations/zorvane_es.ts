<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>HelpText</name>
    <message>
        <source>Unable to open file &quot;%1&quot;: it is not a regular file</source>
        <translation>No se puede abrir el archivo «%1»: no es un archivo normal</translation>
    </message>
    <message>
        <source>Unable to open file &quot;%1&quot;: %2</source>
        <translation>No se puede abrir el archivo «%1»: %2</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; is too large to show: %2 bytes, at most %3 bytes</source>
        <translation>El archivo de ayuda «%1» es demasiado grande para mostrarlo: %2 bytes, como máximo %3 bytes</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; is too large to show: more than %2 bytes</source>
        <translation>El archivo de ayuda «%1» es demasiado grande para mostrarlo: más de %2 bytes</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; is not UTF-8 text (line %2)</source>
        <translation>El archivo de ayuda «%1» no es texto UTF-8 (línea %2)</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>Initial number of all species must be &gt;= 1 for proper graphical simulation</source>
        <translation>¡Para la simulación gráfica, el número inicial de cada especie debe ser &gt;= 1</translation>
    </message>
    <message>
        <source>To many animals for proper graphical simulation</source>
        <translation>¡Demasiados animales para la simulación gráfica</translation>
    </message>
    <message>
        <source>3-species predator-prey model.</source>
        <translation>Modelo depredador-presa de 3 especies.</translation>
    </message>
    <message>
        <source>3-species predator-prey model (lowest-level species only).</source>
        <translation>Modelo depredador-presa de 3 especies (solo la especie inferior).</translation>
    </message>
    <message>
        <source>3-species predator-prey model (mid-level species only).</source>
        <translation>Modelo depredador-presa de 3 especies (solo la especie intermedia).</translation>
    </message>
    <message>
        <source>3-species predator-prey model (top-level species only).</source>
        <translation>Modelo depredador-presa de 3 especies (solo la especie superior).</translation>
    </message>
    <message>
        <source>3-species predator-prey model (no lowest-level species).</source>
        <translation>Modelo depredador-presa de 3 especies (sin la especie inferior).</translation>
    </message>
    <message>
        <source>3-species predator-prey model (no mid-level species).</source>
        <translation>Modelo depredador-presa de 3 especies (sin la especie intermedia).</translation>
    </message>
    <message>
        <source>3-species predator-prey model (no top-level species).</source>
        <translation>Modelo depredador-presa de 3 especies (sin la especie superior).</translation>
    </message>
    <message>
        <source>Lotka-Volterra values:</source>
        <translation>Valores de Lotka-Volterra:</translation>
    </message>
    <message>
        <source>Population curves over %1 years.</source>
        <translation>Curvas de población a lo largo de %1 años.</translation>
    </message>
    <message>
        <source>species %1 is absent.</source>
        <translation>la especie %1 no está presente.</translation>
    </message>
    <message>
        <source>%1 (species %2) from %3 to %4.</source>
        <translation>%1 (especie %2) de %3 a %4.</translation>
    </message>
    <message>
        <source>lowest-level species</source>
        <translation>especie inferior</translation>
    </message>
    <message>
        <source>mid-level species</source>
        <translation>especie intermedia</translation>
    </message>
    <message>
        <source>top-level species</source>
        <translation>especie superior</translation>
    </message>
    <message>
        <source>Species 1 initial population must be greater than 0</source>
        <translation>La población inicial de la especie 1 debe ser mayor que 0</translation>
    </message>
    <message>
        <source>Species 2 initial population must be greater than 0</source>
        <translation>La población inicial de la especie 2 debe ser mayor que 0</translation>
    </message>
    <message>
        <source>Species 3 initial population must be greater than 0</source>
        <translation>La población inicial de la especie 3 debe ser mayor que 0</translation>
    </message>
    <message>
        <source>At least one species population must be greater than 0</source>
        <translation>Al menos una población debe ser mayor que 0</translation>
    </message>
    <message>
        <source>Species 1 natural growth rate must be greater than 0</source>
        <translation>La tasa de crecimiento natural de la especie 1 debe ser mayor que 0</translation>
    </message>
    <message>
        <source>Species 1 predation death rate must be greater than 0</source>
        <translation>La tasa de mortalidad por depredación de la especie 1 debe ser mayor que 0</translation>
    </message>
    <message>
        <source>Species 2 natural death rate must be greater than 0</source>
        <translation>La tasa de mortalidad natural de la especie 2 debe ser mayor que 0</translation>
    </message>
    <message>
        <source>Species 2 predation growth rate must be greater than 0</source>
        <translation>La tasa de crecimiento por depredación de la especie 2 debe ser mayor que 0</translation>
    </message>
    <message>
        <source>Species 2 predation death rate must be greater than 0</source>
        <translation>La tasa de mortalidad por depredación de la especie 2 debe ser mayor que 0</translation>
    </message>
    <message>
        <source>Species 3 natural death rate must be greater than 0</source>
        <translation>La tasa de mortalidad natural de la especie 3 debe ser mayor que 0</translation>
    </message>
    <message>
        <source>Species 3 predation growth rate must be greater than 0</source>
        <translation>La tasa de crecimiento por depredación de la especie 3 debe ser mayor que 0</translation>
    </message>
    <message>
        <source>Time period must be greater than or equal to %1 years</source>
        <translation>El periodo debe ser de al menos %1 años</translation>
    </message>
    <message>
        <source>Time period must be less than or equal to %1 years</source>
        <translation>El periodo debe ser de como máximo %1 años</translation>
    </message>
    <message>
        <source>Single species model</source>
        <translation>Modelo de una especie</translation>
    </message>
    <message>
        <source>Parameters A, B, C, D, E, G set to 0!</source>
        <translation>¡Parámetros A, B, C, D, E, G puestos a 0!</translation>
    </message>
    <message>
        <source>Parameters A, B, D, E, F, G set to 0!</source>
        <translation>¡Parámetros A, B, D, E, F, G puestos a 0!</translation>
    </message>
    <message>
        <source>Parameters B, C, D, E, F, G set to 0!</source>
        <translation>¡Parámetros B, C, D, E, F, G puestos a 0!</translation>
    </message>
    <message>
        <source>Two species model</source>
        <translation>Modelo de dos especies</translation>
    </message>
    <message>
        <source>Parameters A, B, D set to 0!</source>
        <translation>¡Parámetros A, B, D puestos a 0!</translation>
    </message>
    <message>
        <source>Parameters B, C, D, E, G set to 0!</source>
        <translation>¡Parámetros B, C, D, E, G puestos a 0!</translation>
    </message>
    <message>
        <source>Parameters E, F, G set to 0!</source>
        <translation>¡Parámetros E, F, G puestos a 0!</translation>
    </message>
    <message>
        <source>The top predator can coexist: a·g = b·f</source>
        <translation>El superdepredador puede coexistir: a·g = b·f</translation>
    </message>
    <message>
        <source>The top predator dies out: a·g &lt; b·f</source>
        <translation>El superdepredador se extingue: a·g &lt; b·f</translation>
    </message>
    <message>
        <source>No balance: the swings grow wider and wider (a·g &gt; b·f)</source>
        <translation>Sin equilibrio: las oscilaciones son cada vez mayores (a·g &gt; b·f)</translation>
    </message>
    <message>
        <source>Prey and predator cycle around the equilibrium N* = c/d, P* = a/b</source>
        <translation>Presa y depredador oscilan en torno al equilibrio N* = c/d, P* = a/b</translation>
    </message>
    <message>
        <source>Without the mid-level species the prey grows and the top predator starves</source>
        <translation>Sin la especie intermedia, la presa crece y el superdepredador muere de hambre</translation>
    </message>
    <message>
        <source>Without predators the prey grows without limit</source>
        <translation>Sin depredadores, la presa crece sin límite</translation>
    </message>
    <message>
        <source>Without prey the mid-level species dies out, and the top predator with it</source>
        <translation>Sin presas, la especie intermedia se extingue, y con ella el superdepredador</translation>
    </message>
    <message>
        <source>Without prey the mid-level species dies out</source>
        <translation>Sin presas, la especie intermedia se extingue</translation>
    </message>
    <message>
        <source>Without its prey the top predator dies out</source>
        <translation>Sin sus presas, el superdepredador se extingue</translation>
    </message>
    <message>
        <source>run %1: </source>
        <translation>simulación %1: </translation>
    </message>
    <message>
        <source>same inputs</source>
        <translation>mismos datos</translation>
    </message>
    <message>
        <source>%1 = %2 (now %3)</source>
        <translation>%1 = %2 (ahora %3)</translation>
    </message>
    <message>
        <source>; one cycle takes %1 years; the run shows %2 full cycles</source>
        <translation>; un ciclo dura %1 años; la simulación muestra %2 ciclos completos</translation>
    </message>
    <message>
        <source>t = %1 years</source>
        <translation>t = %1 años</translation>
    </message>
    <message>
        <source>mouse</source>
        <translation>ratón</translation>
    </message>
    <message>
        <source>worm</source>
        <translation>gusano</translation>
    </message>
    <message>
        <source>snake</source>
        <translation>serpiente</translation>
    </message>
    <message>
        <source>robin</source>
        <translation>petirrojo</translation>
    </message>
    <message>
        <source>owl</source>
        <translation>búho</translation>
    </message>
    <message>
        <source>falcon</source>
        <translation>halcón</translation>
    </message>
    <message>
        <source>The simulation time interval must be from %1 to %2 seconds per year.</source>
        <translation>El tiempo de simulación debe estar entre %1 y %2 segundos por año.</translation>
    </message>
    <message>
        <source>The range of %1 must have finite ends.</source>
        <translation>El intervalo de %1 debe tener extremos finitos.</translation>
    </message>
    <message>
        <source>&quot;From&quot; must be smaller than &quot;To&quot;.</source>
        <translation>«Desde» debe ser menor que «Hasta».</translation>
    </message>
    <message>
        <source>The number of values must be between %1 and %2.</source>
        <translation>El número de valores debe estar entre %1 y %2.</translation>
    </message>
    <message>
        <source>The values of %1 must not be negative.</source>
        <translation>Los valores de %1 no pueden ser negativos.</translation>
    </message>
    <message>
        <source>Logarithmic steps need a range above 0.</source>
        <translation>Los pasos logarítmicos necesitan un intervalo por encima de 0.</translation>
    </message>
    <message>
        <source>The species of %1 takes no part in the run; give it an initial population first.</source>
        <translation>La especie de %1 no participa en la simulación; dale primero una población inicial.</translation>
    </message>
    <message>
        <source>An initial population swept must stay above 0.</source>
        <translation>Una población inicial recorrida debe seguir por encima de 0.</translation>
    </message>
    <message>
        <source>The change of the rates must be more than 0 and less than 100 %.</source>
        <translation>El cambio de las tasas debe ser mayor que 0 y menor que el 100 %.</translation>
    </message>
    <message>
        <source>Computing %1 runs...</source>
        <translation>Calculando %1 simulaciones...</translation>
    </message>
    <message>
        <source>%1 runs of %2 from %3 to %4 over %5 years. Click a value to use it.</source>
        <translation>%1 simulaciones de %2 de %3 a %4 durante %5 años. Haz clic en un valor para usarlo.</translation>
    </message>
    <message>
        <source>Each of the seven rates %1 % lower and higher, over %2 years.</source>
        <translation>Cada una de las siete tasas un %1 % menor y mayor, durante %2 años.</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>%1 (animals)</source>
        <translation>%1 (animales)</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valores</translation>
    </message>
    <message>
        <source>± %</source>
        <translation>± %</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: &quot;%2&quot; is not a valid number.</source>
        <translation>«%1»: «%2» no es un número válido.</translation>
    </message>
    <message>
        <source>%1 of them grew beyond %2 animals, more than any habitat holds.</source>
        <translation>%1 de ellas superaron los %2 animales, más de los que caben en cualquier hábitat.</translation>
    </message>
    <message>
        <source>Too many animals for exact chance runs: at the start&apos;s rates a run would need about %1 events, more than %2. Make the populations or the period smaller.</source>
        <translation>Demasiados animales para simulaciones aleatorias exactas: con las tasas del inicio una simulación necesitaría unos %1 sucesos, más de %2. Reduce las poblaciones o el periodo.</translation>
    </message>
    <message>
        <source>Too many animals for exact chance runs: at the start&apos;s rates a run would need more than %1 events. Make the populations or the period smaller.</source>
        <translation>Demasiados animales para simulaciones aleatorias exactas: con las tasas del inicio una simulación necesitaría más de %1 sucesos. Reduce las poblaciones o el periodo.</translation>
    </message>
    <message>
        <source>Too many animals for exact chance runs: a run needed more than %1 events. Make the populations or the period smaller.</source>
        <translation>Demasiados animales para simulaciones aleatorias exactas: una simulación necesitó más de %1 sucesos. Reduce las poblaciones o el periodo.</translation>
    </message>
    <message>
        <source>species %1</source>
        <translation>especie %1</translation>
    </message>
    <message>
        <source>%1: never died out</source>
        <translation>%1: nunca se extinguió</translation>
    </message>
    <message>
        <source>%1: died out in %2 % of runs, after %3 years on average</source>
        <translation>%1: se extinguió en el %2 % de las simulaciones, tras %3 años de media</translation>
    </message>
    <message>
        <source>A fit needs observations at two times at least; the file has one row.</source>
        <translation>Un ajuste necesita observaciones en dos momentos como mínimo; el archivo tiene una sola fila.</translation>
    </message>
    <message>
        <source>All the observed counts are 0 or missing: there is nothing to fit.</source>
        <translation>Todos los recuentos observados son 0 o faltan: no hay nada que ajustar.</translation>
    </message>
    <message>
        <source>The observations have counts of %1, but species %2 takes no part in the run: give it an initial population above 0.</source>
        <translation>Las observaciones tienen recuentos de %1, pero la especie %2 no participa en la simulación: dale una población inicial mayor que 0.</translation>
    </message>
    <message>
        <source>The count of %1 at %2 is 0, which has no logarithm: fit the counts themselves, or leave that cell empty.</source>
        <translation>El recuento de %1 en %2 es 0, que no tiene logaritmo: ajusta los propios recuentos o deja esa celda vacía.</translation>
    </message>
    <message>
        <source>The fit starts from the main window&apos;s values, and %1 is 0 there: give it a value above 0, or leave it out of the fit.</source>
        <translation>El ajuste parte de los valores de la ventana principal, y allí %1 vale 0: dale un valor mayor que 0 o déjalo fuera del ajuste.</translation>
    </message>
    <message>
        <source>Choose at least one input to fit.</source>
        <translation>Elige al menos un dato que ajustar.</translation>
    </message>
    <message>
        <source>%1 inputs cannot be fitted to %2 counts: choose fewer inputs.</source>
        <translation>No se pueden ajustar %1 datos a %2 recuentos: elige menos datos.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: the value &quot;%3&quot; of &quot;%4&quot; in [%5] is not a whole number.</source>
        <translation>«%1», línea %2: el valor «%3» de «%4» en [%5] no es un número entero.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: the value &quot;%3&quot; of &quot;%4&quot; in [%5] is not a number.</source>
        <translation>«%1», línea %2: el valor «%3» de «%4» en [%5] no es un número.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: the text is UTF-16; save the lesson as UTF-8 text.</source>
        <translation>«%1», línea %2: el texto está en UTF-16; guarda la lección como texto UTF-8.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: the text is not UTF-8 but in another encoding (Latin-1, perhaps); save the lesson as UTF-8 text.</source>
        <translation>«%1», línea %2: el texto no está en UTF-8 sino en otra codificación (quizá Latin-1); guarda la lección como texto UTF-8.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: the file holds binary data, not the text of a lesson.</source>
        <translation>«%1», línea %2: el archivo contiene datos binarios, no el texto de una lección.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: &quot;%3&quot; is not a line of a sample file, which holds [sections], key=value lines and ; comments.</source>
        <translation>«%1», línea %2: «%3» no es una línea de un archivo de ejemplos, que contiene [secciones], líneas clave=valor y comentarios con ;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: [%3] is not one of [Sample1] to [Sample10]: a lesson holds at most ten samples.</source>
        <translation>«%1», línea %2: [%3] no es ninguna de [Sample1] a [Sample10]: una lección contiene como máximo diez ejemplos.</translation>
    </message>
    <message>
        <source>Sample %1</source>
        <translation>Ejemplo %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no sample: a lesson has sections [Sample1] to [Sample10].</source>
        <translation>«%1» no contiene ningún ejemplo: una lección tiene secciones [Sample1] a [Sample10].</translation>
    </message>
    <message>
        <source>The lesson file &quot;%1&quot; cannot be read: %2.</source>
        <translation>No se puede leer la lección «%1»: %2.</translation>
    </message>
    <message>
        <source>The lesson file &quot;%1&quot; does not exist (any more).</source>
        <translation>La lección «%1» no existe (o ya no existe).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a lesson file.</source>
        <translation>«%1» es una carpeta, no una lección.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file that can be read whole, so not a lesson file.</source>
        <translation>«%1» no es un archivo que se pueda leer entero, así que no es una lección.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large for a lesson file: %2 KB, where a lesson takes at most %3 KB.</source>
        <translation>«%1» es demasiado grande para una lección: %2 KB, cuando una lección ocupa como máximo %3 KB.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid number</source>
        <translation>«%1» no es un número válido</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid whole number</source>
        <translation>«%1» no es un número entero válido</translation>
    </message>
    <message>
        <source>Line %1, column %2: a second column for &quot;%3&quot;.</source>
        <translation>Línea %1, columna %2: una segunda columna para «%3».</translation>
    </message>
    <message>
        <source>The file holds no header row and no observations.</source>
        <translation>El archivo no contiene fila de encabezado ni observaciones.</translation>
    </message>
    <message>
        <source>Line %1: the header names no column of counts after the column of times.</source>
        <translation>Línea %1: el encabezado no nombra ninguna columna de recuentos tras la columna de los tiempos.</translation>
    </message>
    <message>
        <source>Line %1, column %2: more than three columns of counts; there are three species.</source>
        <translation>Línea %1, columna %2: más de tres columnas de recuentos; hay tres especies.</translation>
    </message>
    <message>
        <source>Line %1: the header is not followed by any row of observations.</source>
        <translation>Línea %1: al encabezado no le sigue ninguna fila de observaciones.</translation>
    </message>
    <message>
        <source>Line %1: the first row holds numbers; a header row naming the columns comes first.</source>
        <translation>Línea %1: la primera fila contiene números; primero va una fila de encabezado que nombra las columnas.</translation>
    </message>
    <message>
        <source>Line %1, column %2: more cells than the header has (%3).</source>
        <translation>Línea %1, columna %2: más celdas de las que tiene el encabezado (%3).</translation>
    </message>
    <message>
        <source>Line %1, column %2: the time is missing.</source>
        <translation>Línea %1, columna %2: falta el tiempo.</translation>
    </message>
    <message>
        <source>Line %1, column %2: &quot;%3&quot; is not a number.</source>
        <translation>Línea %1, columna %2: «%3» no es un número.</translation>
    </message>
    <message>
        <source>Line %1, column %2: the times must increase, but %3 follows %4.</source>
        <translation>Línea %1, columna %2: los tiempos deben aumentar, pero %3 sigue a %4.</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3 is more than %4 years after the first time, %5.</source>
        <translation>Línea %1, columna %2: %3 está más de %4 años después del primer tiempo, %5.</translation>
    </message>
    <message>
        <source>Line %1, column %2: a count cannot be negative (%3).</source>
        <translation>Línea %1, columna %2: un recuento no puede ser negativo (%3).</translation>
    </message>
    <message>
        <source>The initial populations are beyond what the program can compute: %1 overflows in the run&apos;s first step. Choose smaller initial populations.</source>
        <translation>Las poblaciones iniciales están más allá de lo que el programa puede calcular: %1 se desborda ya en el primer paso. Elige poblaciones iniciales más pequeñas.</translation>
    </message>
    <message>
        <source>The population of %1 grows beyond what the program can compute after %2 years. Choose a shorter time period or smaller rates.</source>
        <translation>%1: la población crece más allá de lo que el programa puede calcular al cabo de %2 años. Elige un periodo más corto o tasas más pequeñas.</translation>
    </message>
    <message>
        <source>The populations grow beyond what the program can compute. Choose a shorter time period or smaller rates.</source>
        <translation>Las poblaciones crecen más allá de lo que el programa puede calcular. Elige un periodo más corto o tasas más pequeñas.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: [%3] gives no value of &quot;%4&quot;; every sample of a lesson gives n0, p0, q0, a to g and time.</source>
        <translation>«%1», línea %2: [%3] no da ningún valor de «%4»; cada ejemplo de una lección da n0, p0, q0, a hasta g y time.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: [%3] is not one of [Sample1] to [Sample10]: samples are numbered from 1, without leading zeros.</source>
        <translation>«%1», línea %2: [%3] no es ninguna de [Sample1] a [Sample10]: los ejemplos se numeran desde 1, sin ceros a la izquierda.</translation>
    </message>
    <message>
        <source>Line %1: the text is UTF-16; save the observations as UTF-8 text.</source>
        <translation>Línea %1: el texto está en UTF-16; guarda las observaciones como texto UTF-8.</translation>
    </message>
    <message>
        <source>Line %1: the file holds binary data, not observations.</source>
        <translation>Línea %1: el archivo contiene datos binarios, no observaciones.</translation>
    </message>
    <message>
        <source>The file holds times but no count: every cell of its columns of counts is empty.</source>
        <translation>El archivo contiene tiempos pero ningún recuento: todas las celdas de sus columnas de recuentos están vacías.</translation>
    </message>
    <message>
        <source>; one cycle takes %1 years (measured over the one full cycle the run shows)</source>
        <translation>; un ciclo dura %1 años (medido sobre el único ciclo completo que muestra la simulación)</translation>
    </message>
    <message>
        <source>; one cycle takes %1 years (measured on the model&apos;s orbit continued beyond the %2 years shown)</source>
        <translation>; un ciclo dura %1 años (medido sobre la órbita del modelo prolongada más allá de los %2 años mostrados)</translation>
    </message>
    <message>
        <source>Population curves from year %1 to year %2 of %3.</source>
        <translation>Curvas de población del año %1 al año %2 de %3.</translation>
    </message>
    <message>
        <source>%1 takes no part.</source>
        <translation>%1 no participa.</translation>
    </message>
    <message>
        <source>%1: from %2, lowest %3 in year %4, highest %5 in year %6.</source>
        <translation>%1: desde %2, mínimo %3 en el año %4, máximo %5 en el año %6.</translation>
    </message>
    <message>
        <source>%1 dies out in year %2.</source>
        <translation>%1 se extingue en el año %2.</translation>
    </message>
    <message>
        <source>The run shows no cycle that repeats.</source>
        <translation>La simulación no muestra ningún ciclo que se repita.</translation>
    </message>
    <message>
        <source>The habitat in year %1 of %2.</source>
        <translation>El hábitat en el año %1 de %2.</translation>
    </message>
    <message>
        <source>%1: %2 animals, shown by %3 pictures.</source>
        <translation>%1: %2 animales, mostrados con %3 imágenes.</translation>
    </message>
    <message>
        <source>Phase plane of %1 across and %2 up: the orbit runs from %3 to %4 %1 and from %5 to %6 %2.</source>
        <translation>Plano de fase con %1 en horizontal y %2 en vertical: la órbita va de %3 a %4 %1 y de %5 a %6 %2.</translation>
    </message>
    <message>
        <source>It goes around the equilibrium (%1).</source>
        <translation>Gira alrededor del equilibrio (%1).</translation>
    </message>
    <message>
        <source>The equilibrium (%1) lies outside it.</source>
        <translation>El equilibrio (%1) queda fuera de ella.</translation>
    </message>
    <message>
        <source>Sweep of %1 from %2 to %3 in %4 runs.</source>
        <translation>Recorrido de %1 de %2 a %3 en %4 simulaciones.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>%1 survives at every value.</source>
        <translation>%1 sobrevive con cada valor.</translation>
    </message>
    <message>
        <source>%1 dies out at every value.</source>
        <translation>%1 se extingue con cada valor.</translation>
    </message>
    <message>
        <source>%1 dies out at %2 = %3.</source>
        <translation>%1 se extingue con %2 = %3.</translation>
    </message>
    <message>
        <source>%1 chance runs over %2 years: %3.</source>
        <translation>%1 simulaciones al azar a lo largo de %2 años: %3.</translation>
    </message>
    <message>
        <source>Fitted values: %1. The misfit was %2 before the fit and is %3 after it.</source>
        <translation>Valores ajustados: %1. El desajuste era %2 antes del ajuste y es %3 después.</translation>
    </message>
    <message>
        <source>Phase plane of %1 across and %2 up, zoomed to %3 to %4 %1 and %5 to %6 %2.</source>
        <translation>Plano de fase con %1 en horizontal y %2 en vertical, ampliado a %3 a %4 %1 y %5 a %6 %2.</translation>
    </message>
    <message>
        <source>The orbit there runs from %1 to %2 %3 and from %4 to %5 %6.</source>
        <translation>Ahí la órbita va de %1 a %2 %3 y de %4 a %5 %6.</translation>
    </message>
    <message>
        <source>No part of the orbit lies there.</source>
        <translation>Ahí no hay ninguna parte de la órbita.</translation>
    </message>
    <message>
        <source>Years %1 to %2 shown.</source>
        <translation>Se muestran los años %1 a %2.</translation>
    </message>
    <message>
        <source>%1: died out by year %2 in %3 % of runs.</source>
        <translation>%1: extinción hasta el año %2 en el %3 % de las simulaciones.</translation>
    </message>
</context>
<context>
    <name>PictureCommands</name>
    <message>
        <source>Copy picture</source>
        <translation>Copiar la imagen</translation>
    </message>
    <message>
        <source>Save picture as PNG...</source>
        <translation>Guardar la imagen como PNG...</translation>
    </message>
    <message>
        <source>Save picture as SVG...</source>
        <translation>Guardar la imagen como SVG...</translation>
    </message>
    <message>
        <source>Save picture as PDF...</source>
        <translation>Guardar la imagen como PDF...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>Export data as CSV...</source>
        <translation>Exportar los datos como CSV...</translation>
    </message>
    <message>
        <source>Phase plane...</source>
        <translation>Plano de fase...</translation>
    </message>
    <message>
        <source>Keep for comparison</source>
        <translation>Conservar para comparar</translation>
    </message>
    <message>
        <source>Clear comparison</source>
        <translation>Borrar la comparación</translation>
    </message>
    <message>
        <source>Sweep a parameter...</source>
        <translation>Recorrer un parámetro...</translation>
    </message>
    <message>
        <source>Explore with sliders...</source>
        <translation>Explorar con deslizadores...</translation>
    </message>
    <message>
        <source>File not saved</source>
        <translation>Archivo no guardado</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2.
Nothing has been saved.</source>
        <translation>No se pudo escribir el archivo «%1»: %2.
No se ha guardado nada.</translation>
    </message>
    <message>
        <source>Save picture as PNG</source>
        <translation>Guardar la imagen como PNG</translation>
    </message>
    <message>
        <source>Save picture as SVG</source>
        <translation>Guardar la imagen como SVG</translation>
    </message>
    <message>
        <source>Save picture as PDF</source>
        <translation>Guardar la imagen como PDF</translation>
    </message>
    <message>
        <source>Export data as CSV</source>
        <translation>Exportar los datos como CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Not printed</source>
        <translation>No impreso</translation>
    </message>
    <message>
        <source>Printing to &quot;%1&quot; could not begin.
Nothing has been printed.</source>
        <translation>No se pudo empezar a imprimir en «%1».
No se ha impreso nada.</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG pictures (*.svg)</source>
        <translation>Imágenes SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export every run as CSV...</source>
        <translation>Exportar cada simulación como CSV...</translation>
    </message>
    <message>
        <source>Chance...</source>
        <translation>Azar...</translation>
    </message>
    <message>
        <source>Accuracy of the run...</source>
        <translation>Precisión de la simulación...</translation>
    </message>
    <message>
        <source>Open observations...</source>
        <translation>Abrir observaciones...</translation>
    </message>
    <message>
        <source>Close observations</source>
        <translation>Cerrar las observaciones</translation>
    </message>
    <message>
        <source>Fit to observations...</source>
        <translation>Ajustar a las observaciones...</translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>Restablecer el zoom</translation>
    </message>
    <message>
        <source>Files with title and rates</source>
        <translation>Archivos con título y tasas</translation>
    </message>
    <message>
        <source>Table of the run</source>
        <translation>Tabla de la simulación</translation>
    </message>
    <message>
        <source>Describe...</source>
        <translation>Describir...</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Escuchar</translation>
    </message>
    <message>
        <source>Stop listening</source>
        <translation>Dejar de escuchar</translation>
    </message>
</context>
<context>
    <name>Plot</name>
    <message>
        <source>start of the run</source>
        <translation>inicio de la simulación</translation>
    </message>
    <message>
        <source>equilibrium</source>
        <translation>equilibrio</translation>
    </message>
    <message>
        <source>[Years]</source>
        <translation>[Años]</translation>
    </message>
    <message>
        <source>%1 (logarithmic)</source>
        <translation>%1 (logarítmica)</translation>
    </message>
    <message>
        <source>population (logarithmic)</source>
        <translation>población (logarítmica)</translation>
    </message>
    <message>
        <source>population</source>
        <translation>población</translation>
    </message>
    <message>
        <source>%1 survives →</source>
        <translation>%1 sobrevive →</translation>
    </message>
    <message>
        <source>← %1 survives</source>
        <translation>← %1 sobrevive</translation>
    </message>
    <message>
        <source>Change of the mean population when a rate is %1 % lower (light) or higher (full)</source>
        <translation>Cambio de la población media cuando una tasa es un %1 % menor (claro) o mayor (lleno)</translation>
    </message>
    <message>
        <source>%1 (mean %2)</source>
        <translation>%1 (media %2)</translation>
    </message>
    <message>
        <source>run %1</source>
        <translation>simulación %1</translation>
    </message>
    <message>
        <source>Euler&apos;s method, %1 steps a year</source>
        <translation>Método de Euler, %1 pasos por año</translation>
    </message>
    <message>
        <source>accurate solution (Dormand–Prince, tolerance %1)</source>
        <translation>solución precisa (Dormand–Prince, tolerancia %1)</translation>
    </message>
    <message>
        <source>Difference from the accurate solution, in per cent of each species&apos; largest population</source>
        <translation>Diferencia con la solución precisa, en porcentaje de la mayor población de cada especie</translation>
    </message>
    <message>
        <source>died out by year</source>
        <translation>extinguidas hasta el año</translation>
    </message>
    <message>
        <source>years since %1</source>
        <translation>años desde %1</translation>
    </message>
    <message>
        <source>observed</source>
        <translation>observado</translation>
    </message>
    <message>
        <source>observed (%1)</source>
        <translation>observado (%1)</translation>
    </message>
    <message>
        <source>time 0 is %1 in the observations</source>
        <translation>el tiempo 0 es %1 en las observaciones</translation>
    </message>
</context>
<context>
    <name>TZrvApplication</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>TfZRV</name>
    <message>
        <source>Biology simulation: 3-species predator–prey model</source>
        <translation>Simulación biológica: modelo depredador–presa de 3 especies</translation>
    </message>
    <message>
        <source>Species1:</source>
        <translation>Especie 1:</translation>
    </message>
    <message>
        <source>Species2:</source>
        <translation>Especie 2:</translation>
    </message>
    <message>
        <source>Species3:</source>
        <translation>Especie 3:</translation>
    </message>
    <message>
        <source>Species (low-mid-top)</source>
        <translation>Especies (baja-media-alta)</translation>
    </message>
    <message>
        <source>Name species 1</source>
        <translation>Nombre de la especie 1</translation>
    </message>
    <message>
        <source>Initial populationsize species 1</source>
        <translation>Tamaño inicial de la población de la especie 1</translation>
    </message>
    <message>
        <source>Name species 2</source>
        <translation>Nombre de la especie 2</translation>
    </message>
    <message>
        <source>Initial populationsize species 2</source>
        <translation>Tamaño inicial de la población de la especie 2</translation>
    </message>
    <message>
        <source>Name species 3</source>
        <translation>Nombre de la especie 3</translation>
    </message>
    <message>
        <source>Initial populationsize species 3</source>
        <translation>Tamaño inicial de la población de la especie 3</translation>
    </message>
    <message>
        <source>Lotka-Volterra parameters</source>
        <translation>Parámetros de Lotka-Volterra</translation>
    </message>
    <message>
        <source>Sp. 1 natural growth rate (a)</source>
        <translation>Esp. 1 crecimiento natural (a)</translation>
    </message>
    <message>
        <source>Natural growth rate of prey in the absence of predation</source>
        <translation>Tasa de crecimiento natural de la presa sin depredación</translation>
    </message>
    <message>
        <source>per year</source>
        <translation>por año</translation>
    </message>
    <message>
        <source>Sp. 1 predation death rate (b)</source>
        <translation>Esp. 1 mortalidad depred. (b)</translation>
    </message>
    <message>
        <source>Death rate per encounter of prey due to predation</source>
        <translation>Tasa de mortalidad de la presa por encuentro, debida a la depredación</translation>
    </message>
    <message>
        <source>Sp. 2 natural death rate (c)</source>
        <translation>Esp. 2 mortalidad natural (c)</translation>
    </message>
    <message>
        <source>Natural death rate of predator in the absence of food (prey)</source>
        <translation>Tasa de mortalidad natural del depredador sin alimento (presas)</translation>
    </message>
    <message>
        <source>Sp. 2 predation growth rate (d)</source>
        <translation>Esp. 2 natalidad depred. (d)</translation>
    </message>
    <message>
        <source>Predator growth rate per 1 prey eaten</source>
        <translation>Tasa de crecimiento del depredador por presa comida</translation>
    </message>
    <message>
        <source>Sp. 2 predation death rate (e)</source>
        <translation>Esp. 2 mortalidad depred. (e)</translation>
    </message>
    <message>
        <source>Sp. 3 natural death rate (f)</source>
        <translation>Esp. 3 mortalidad natural (f)</translation>
    </message>
    <message>
        <source>Sp. 3 predation growth rate (g)</source>
        <translation>Esp. 3 natalidad depred. (g)</translation>
    </message>
    <message>
        <source>Time period:</source>
        <translation>Periodo:</translation>
    </message>
    <message>
        <source>Simulation duration (time period to consider)</source>
        <translation>Duración de la simulación (periodo estudiado)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Gráfica</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Analysis</source>
        <translation>A&amp;nálisis</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Samples ...</source>
        <translation>&amp;Ejemplos ...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Simulation &amp;time interval ...</source>
        <translation>&amp;Tiempo de simulación por año ...</translation>
    </message>
    <message>
        <source>Use &amp;alternate pictures</source>
        <translation>Usar las imágenes &amp;alternativas</translation>
    </message>
    <message>
        <source>Do not display &amp;warnings</source>
        <translation>No mostrar los a&amp;visos</translation>
    </message>
    <message>
        <source>&amp;Explore with sliders...</source>
        <translation>&amp;Explorar con deslizadores...</translation>
    </message>
    <message>
        <source>The (&amp;2-species) Lotka-Volterra model</source>
        <translation>El modelo de Lotka-Volterra (&amp;2 especies)</translation>
    </message>
    <message>
        <source>&amp;3-species Lotka-Volterra extension</source>
        <translation>Ampliación a &amp;3 especies</translation>
    </message>
    <message>
        <source>Application &amp;help</source>
        <translation>Ayuda del &amp;programa</translation>
    </message>
    <message>
        <source>&amp;Sweep a parameter...</source>
        <translation>&amp;Recorrer un parámetro...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>A&amp;cerca de</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Population of species 1</source>
        <translation>Población de la especie 1</translation>
    </message>
    <message>
        <source>Change of species 1</source>
        <translation>Cambio de la especie 1</translation>
    </message>
    <message>
        <source>Population of species 2</source>
        <translation>Población de la especie 2</translation>
    </message>
    <message>
        <source>Change of species 2</source>
        <translation>Cambio de la especie 2</translation>
    </message>
    <message>
        <source>Population of species 3</source>
        <translation>Población de la especie 3</translation>
    </message>
    <message>
        <source>Change of species 3</source>
        <translation>Cambio de la especie 3</translation>
    </message>
    <message>
        <source>Species 1 name</source>
        <translation>Nombre de la especie 1</translation>
    </message>
    <message>
        <source>Species 1 initial population</source>
        <translation>Población inicial de la especie 1</translation>
    </message>
    <message>
        <source>Species 2 name</source>
        <translation>Nombre de la especie 2</translation>
    </message>
    <message>
        <source>Species 2 initial population</source>
        <translation>Población inicial de la especie 2</translation>
    </message>
    <message>
        <source>Species 3 name</source>
        <translation>Nombre de la especie 3</translation>
    </message>
    <message>
        <source>Species 3 initial population</source>
        <translation>Población inicial de la especie 3</translation>
    </message>
    <message>
        <source>Rate a, species 1 natural growth rate</source>
        <translation>Tasa a, tasa de crecimiento natural de la especie 1</translation>
    </message>
    <message>
        <source>Rate b, species 1 predation death rate</source>
        <translation>Tasa b, tasa de mortalidad por depredación de la especie 1</translation>
    </message>
    <message>
        <source>Rate c, species 2 natural death rate</source>
        <translation>Tasa c, tasa de mortalidad natural de la especie 2</translation>
    </message>
    <message>
        <source>Rate d, species 2 predation growth rate</source>
        <translation>Tasa d, tasa de crecimiento por depredación de la especie 2</translation>
    </message>
    <message>
        <source>Rate e, species 2 predation death rate</source>
        <translation>Tasa e, tasa de mortalidad por depredación de la especie 2</translation>
    </message>
    <message>
        <source>Rate f, species 3 natural death rate</source>
        <translation>Tasa f, tasa de mortalidad natural de la especie 3</translation>
    </message>
    <message>
        <source>Rate g, species 3 predation growth rate</source>
        <translation>Tasa g, tasa de crecimiento por depredación de la especie 3</translation>
    </message>
    <message>
        <source>Time period in years</source>
        <translation>Periodo en años</translation>
    </message>
    <message>
        <source>Habitat</source>
        <translation>Hábitat</translation>
    </message>
    <message>
        <source>The animals of the year shown</source>
        <translation>Los animales del año mostrado</translation>
    </message>
    <message>
        <source>Invalid parameters</source>
        <translation>Parámetros no válidos</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>About &quot;Zorvane&quot;</source>
        <translation>Acerca de «Zorvane»</translation>
    </message>
    <message>
        <source>Graphics problem</source>
        <translation>Problema gráfico</translation>
    </message>
    <message>
        <source>Simulation time interval</source>
        <translation>Tiempo de simulación por año</translation>
    </message>
    <message>
        <source>Simulation time in sec for 1 year real time</source>
        <translation>Tiempo real en segundos para 1 año simulado</translation>
    </message>
    <message>
        <source>&amp;Open lesson file...</source>
        <translation>Abrir &amp;lección...</translation>
    </message>
    <message>
        <source>Save &amp;inputs as...</source>
        <translation>&amp;Guardar los datos como...</translation>
    </message>
    <message>
        <source>&amp;Chance...</source>
        <translation>A&amp;zar...</translation>
    </message>
    <message>
        <source>Zorvane lessons (*.%1)</source>
        <translation>Lecciones de Zorvane (*.%1)</translation>
    </message>
    <message>
        <source>File not saved</source>
        <translation>Archivo no guardado</translation>
    </message>
    <message>
        <source>%1: %2.
Nothing has been saved.</source>
        <translation>%1: %2.
No se ha guardado nada.</translation>
    </message>
    <message>
        <source>Save inputs as</source>
        <translation>Guardar los datos como</translation>
    </message>
    <message>
        <source>Caption of the lesson, shown in the sample chooser:</source>
        <translation>Título de la lección, que se muestra al elegir ejemplos:</translation>
    </message>
    <message>
        <source>Comment, shown under the caption in the sample chooser:</source>
        <translation>Comentario, que se muestra bajo el título al elegir ejemplos:</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2.
Nothing has been saved.</source>
        <translation>No se pudo escribir el archivo «%1»: %2.
No se ha guardado nada.</translation>
    </message>
    <message>
        <source>Open lesson file</source>
        <translation>Abrir una lección</translation>
    </message>
    <message>
        <source>;;Sample files (*.ini);;All files (*)</source>
        <translation>;;Archivos de ejemplos (*.ini);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Lesson not opened</source>
        <translation>Lección no abierta</translation>
    </message>
    <message>
        <source>
The inputs are unchanged.</source>
        <translation>
Los datos no cambian.</translation>
    </message>
    <message>
        <source>&amp;Accuracy of the run...</source>
        <translation>&amp;Precisión de la simulación...</translation>
    </message>
    <message>
        <source>&amp;Open observations...</source>
        <translation>Abrir &amp;observaciones...</translation>
    </message>
    <message>
        <source>C&amp;lose observations</source>
        <translation>Cerrar &amp;las observaciones</translation>
    </message>
    <message>
        <source>&amp;Fit to observations...</source>
        <translation>A&amp;justar a las observaciones...</translation>
    </message>
    <message>
        <source>&amp;Table of the run...</source>
        <translation>&amp;Tabla de la simulación...</translation>
    </message>
    <message>
        <source>Their fields and the names of the species left out are left empty.</source>
        <translation>Sus campos y los nombres de las especies quitadas quedan vacíos.</translation>
    </message>
    <message>
        <source>Close the lesson&apos;s note</source>
        <translation>Cerrar la nota de la lección</translation>
    </message>
    <message>
        <source>The lesson&apos;s caption and comment</source>
        <translation>Título y comentario de la lección</translation>
    </message>
    <message>
        <source>Describe...</source>
        <translation>Describir...</translation>
    </message>
    <message>
        <source>Run started: %1 years.</source>
        <translation>Simulación iniciada: %1 años.</translation>
    </message>
    <message>
        <source>Run resumed in year %1.</source>
        <translation>Simulación reanudada en el año %1.</translation>
    </message>
    <message>
        <source>Run paused in year %1: %2.</source>
        <translation>Simulación en pausa en el año %1: %2.</translation>
    </message>
    <message>
        <source>Run ended after %1 years: %2.</source>
        <translation>Simulación terminada tras %1 años: %2.</translation>
    </message>
    <message>
        <source>Run stopped in year %1.</source>
        <translation>Simulación detenida en el año %1.</translation>
    </message>
    <message>
        <source>%1 died out in year %2.</source>
        <translation>%1 se extinguió en el año %2.</translation>
    </message>
    <message>
        <source>Year %1: %2.</source>
        <translation>Año %1: %2.</translation>
    </message>
    <message>
        <source>Lines and &amp;marks for each species</source>
        <translation>Líneas y &amp;marcas para cada especie</translation>
    </message>
    <message>
        <source>&amp;High contrast</source>
        <translation>Alto &amp;contraste</translation>
    </message>
    <message>
        <source>Text si&amp;ze</source>
        <translation>Tamaño del te&amp;xto</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Tamaño del texto</translation>
    </message>
    <message>
        <source>Zorvane keeps the text size of %1.</source>
        <translation>Zorvane mantiene el tamaño del texto de %1.</translation>
    </message>
    <message>
        <source>The text size of %1 takes effect when Zorvane starts next time.</source>
        <translation>El tamaño del texto de %1 se aplicará la próxima vez que se inicie Zorvane.</translation>
    </message>
    <message>
        <source>Listen to the &amp;run</source>
        <translation>Esc&amp;uchar la simulación</translation>
    </message>
    <message>
        <source>Stop listening to the &amp;run</source>
        <translation>Dejar de esc&amp;uchar</translation>
    </message>
</context>
<context>
    <name>TAccuracyWindow</name>
    <message>
        <source>The program&apos;s own: %1 steps a year</source>
        <translation>El del programa: %1 pasos por año</translation>
    </message>
    <message>
        <source>%1 times coarser: %2 steps a year</source>
        <translation>%1 veces más largo: %2 pasos por año</translation>
    </message>
    <message>
        <source>Computing Euler&apos;s run over %1 years...</source>
        <translation>Calculando la simulación de Euler durante %1 años...</translation>
    </message>
    <message>
        <source>Computing the accurate solution and Euler&apos;s run over %1 years...</source>
        <translation>Calculando la solución precisa y la simulación de Euler durante %1 años...</translation>
    </message>
    <message>
        <source>Euler&apos;s method at %1 steps a year beside the accurate solution, over %2 years.</source>
        <translation>El método de Euler con %1 pasos por año junto a la solución precisa, durante %2 años.</translation>
    </message>
    <message>
        <source>The populations grow beyond what the program can compute after year %1; the comparison ends there.</source>
        <translation>Las poblaciones crecen más allá de lo que el programa puede calcular después del año %1; la comparación termina ahí.</translation>
    </message>
    <message>
        <source>At this step Euler&apos;s method leaves the range of the computer&apos;s numbers at year %1.</source>
        <translation>Con este paso, el método de Euler sale del rango de números del ordenador en el año %1.</translation>
    </message>
    <message>
        <source>out of range</source>
        <translation>fuera de rango</translation>
    </message>
    <message>
        <source>Accuracy of the run</source>
        <translation>Precisión de la simulación</translation>
    </message>
    <message>
        <source>Euler&apos;s step</source>
        <translation>Paso de Euler</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Progress of the computation</source>
        <translation>Avance del cálculo</translation>
    </message>
    <message>
        <source>Euler&apos;s error grows in proportion to its step: a step ten times as long gives about ten times the difference (a method of the first order).</source>
        <translation>El error del método de Euler crece en proporción a su paso: un paso diez veces más largo da unas diez veces la diferencia (un método de primer orden).</translation>
    </message>
    <message>
        <source>Picture of the run beside the accurate solution</source>
        <translation>Imagen de la simulación junto a la solución precisa</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Largest difference</source>
        <translation>Mayor diferencia</translation>
    </message>
    <message>
        <source>In per cent of its maximum</source>
        <translation>En porcentaje de su máximo</translation>
    </message>
    <message>
        <source>At year</source>
        <translation>En el año</translation>
    </message>
    <message>
        <source>Largest difference of each species</source>
        <translation>Mayor diferencia de cada especie</translation>
    </message>
    <message>
        <source>Euler&apos;s &amp;step</source>
        <translation>&amp;Paso de Euler</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
</context>
<context>
    <name>TChanceWindow</name>
    <message>
        <source>Invalid chance runs</source>
        <translation>Simulaciones aleatorias no válidas</translation>
    </message>
    <message>
        <source>Choose how many runs and a seed, then press Run.</source>
        <translation>Elige cuántas simulaciones y una semilla y pulsa «Calcular».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid number.</source>
        <translation>«%1» no es un número válido.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number: the number of runs must be a whole number between 1 and %2.</source>
        <translation>«%1» no es un número entero: el número de simulaciones debe ser un entero entre 1 y %2.</translation>
    </message>
    <message>
        <source>The number of runs must be between 1 and %1.</source>
        <translation>El número de simulaciones debe estar entre 1 y %1.</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to %1.</source>
        <translation>La semilla debe ser un número entero de 0 a %1.</translation>
    </message>
    <message>
        <source>Computing %1 chance runs...</source>
        <translation>Calculando %1 simulaciones aleatorias...</translation>
    </message>
    <message>
        <source>%1 chance runs of seed %2 over %3 years, every event exact: %4 events in all. A prey whose predators have died out grows on by chance alone.</source>
        <translation>%1 simulaciones aleatorias de semilla %2 durante %3 años, cada suceso exacto: %4 sucesos en total. Una presa cuyos depredadores se han extinguido sigue creciendo solo por azar.</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Azar</translation>
    </message>
    <message>
        <source>Number of runs</source>
        <translation>Número de simulaciones</translation>
    </message>
    <message>
        <source>From 1 to 10000</source>
        <translation>De 1 a 10000</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Semilla</translation>
    </message>
    <message>
        <source>The same seed gives the same runs; another seed other runs</source>
        <translation>La misma semilla da las mismas simulaciones; otra semilla, otras</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Progress of the chance runs</source>
        <translation>Avance de las simulaciones aleatorias</translation>
    </message>
    <message>
        <source>Picture of the chance runs</source>
        <translation>Imagen de las simulaciones aleatorias</translation>
    </message>
    <message>
        <source>Above, every chance run faintly and the run of the equations in full colour; below, the fraction of runs in which each species had died out by each year.</source>
        <translation>Arriba, cada simulación aleatoria en tono pálido y la simulación de las ecuaciones a todo color; abajo, la fracción de simulaciones en que cada especie se había extinguido en cada año.</translation>
    </message>
    <message>
        <source>Extinctions</source>
        <translation>Extinciones</translation>
    </message>
    <message>
        <source>Run to show in the habitat</source>
        <translation>Simulación que se muestra en el hábitat</translation>
    </message>
    <message>
        <source>R&amp;uns</source>
        <translation>Sim&amp;ulaciones</translation>
    </message>
    <message>
        <source>&amp;Seed</source>
        <translation>&amp;Semilla</translation>
    </message>
    <message>
        <source>Run &amp;number</source>
        <translation>Simulación &amp;número</translation>
    </message>
    <message>
        <source>Show run %1 in the habitat</source>
        <translation>Mostrar la simulación %1 en el hábitat</translation>
    </message>
    <message>
        <source>%1 chance runs of seed %2 and the run of the equations</source>
        <translation>%1 simulaciones aleatorias de semilla %2 y la simulación de las ecuaciones</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>The main window&apos;s inputs have changed since these runs: Run computes runs of the inputs as they are now.</source>
        <translation>Los datos de la ventana principal han cambiado desde estas simulaciones: «Calcular» calcula simulaciones de los datos tal como están ahora.</translation>
    </message>
</context>
<context>
    <name>TExploreWindow</name>
    <message>
        <source>Explore with sliders</source>
        <translation>Explorar con deslizadores</translation>
    </message>
    <message>
        <source>What the equations predict</source>
        <translation>Lo que predicen las ecuaciones</translation>
    </message>
    <message>
        <source>Graph of the explored run</source>
        <translation>Gráfica de la simulación explorada</translation>
    </message>
    <message>
        <source>From 0 to ten times the value at opening</source>
        <translation>De 0 a diez veces el valor al abrir</translation>
    </message>
    <message>
        <source>From a tenth to ten times the value at opening</source>
        <translation>De una décima parte a diez veces el valor al abrir</translation>
    </message>
    <message>
        <source>Value of %1</source>
        <translation>Valor de %1</translation>
    </message>
    <message>
        <source>&amp;Time period</source>
        <translation>&amp;Periodo</translation>
    </message>
    <message>
        <source>Time period in years</source>
        <translation>Periodo en años</translation>
    </message>
    <message>
        <source>Use these values</source>
        <translation>Usar estos valores</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Returns the sliders to the values at opening</source>
        <translation>Devuelve los deslizadores a los valores al abrir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The populations grow beyond what the program can compute.</source>
        <translation>Las poblaciones crecen más allá de lo que el programa puede calcular.</translation>
    </message>
    <message>
        <source>%1 of species %2%3</source>
        <translation>%1 de la especie %2%3</translation>
    </message>
    <message>
        <source>Writes the values shown beside the sliders into the main window&apos;s inputs</source>
        <translation>Escribe los valores mostrados junto a los deslizadores en los campos de la ventana principal</translation>
    </message>
</context>
<context>
    <name>TFitWindow</name>
    <message>
        <source>%1 as %2</source>
        <translation>%1 como %2</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Writes the fitted values, as the table shows them, into the main window&apos;s inputs</source>
        <translation>Escribe los valores ajustados, tal como los muestra la tabla, en los campos de la ventana principal</translation>
    </message>
    <message>
        <source>not determined</source>
        <translation>no determinado</translation>
    </message>
    <message>
        <source>Fitted run and observations</source>
        <translation>Simulación ajustada y observaciones</translation>
    </message>
    <message>
        <source>Fit to observations</source>
        <translation>Ajustar a las observaciones</translation>
    </message>
    <message>
        <source>Inputs to fit</source>
        <translation>Datos que ajustar</translation>
    </message>
    <message>
        <source>Fit %1</source>
        <translation>Ajustar %1</translation>
    </message>
    <message>
        <source>Misfit</source>
        <translation>Desajuste</translation>
    </message>
    <message>
        <source>Squared differences of the logarithms of the counts</source>
        <translation>Diferencias al cuadrado de los logaritmos de los recuentos</translation>
    </message>
    <message>
        <source>Squared differences of the counts</source>
        <translation>Diferencias al cuadrado de los recuentos</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Calcular</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Use these values</source>
        <translation>Usar estos valores</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Progress of the fit</source>
        <translation>Avance del ajuste</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Fitted</source>
        <translation>Ajustado</translation>
    </message>
    <message>
        <source>Standard error</source>
        <translation>Error estándar</translation>
    </message>
    <message>
        <source>Fitted values</source>
        <translation>Valores ajustados</translation>
    </message>
    <message>
        <source>What the fit shows</source>
        <translation>Lo que muestra el ajuste</translation>
    </message>
    <message>
        <source>The fitted run with the observations</source>
        <translation>La simulación ajustada con las observaciones</translation>
    </message>
    <message>
        <source>The residuals over time</source>
        <translation>Los residuos a lo largo del tiempo</translation>
    </message>
    <message>
        <source>No observations are open.</source>
        <translation>No hay observaciones abiertas.</translation>
    </message>
    <message>
        <source>%1: %2 rows from %3 to %4, counts of %5</source>
        <translation>%1: %2 filas de %3 a %4, recuentos de %5</translation>
    </message>
    <message>
        <source>Open observations first: the graph window&apos;s context menu or Analysis &gt; &quot;Open observations...&quot;.</source>
        <translation>Abre primero unas observaciones: el menú contextual de la ventana de la gráfica o Análisis &gt; «Abrir observaciones...».</translation>
    </message>
    <message>
        <source>%1 is poorly determined: its standard error is larger than its value.</source>
        <translation>%1 está mal determinado: su error estándar es mayor que su valor.</translation>
    </message>
    <message>
        <source>squared differences of the logarithms</source>
        <translation>diferencias al cuadrado de los logaritmos</translation>
    </message>
    <message>
        <source>squared differences of the counts</source>
        <translation>diferencias al cuadrado de los recuentos</translation>
    </message>
    <message>
        <source>Misfit (%1, %2 counts): %3 before, %4 after.</source>
        <translation>Desajuste (%1, %2 recuentos): %3 antes, %4 después.</translation>
    </message>
    <message>
        <source>The fit did not converge: the values are the best it found.</source>
        <translation>El ajuste no ha convergido: los valores son los mejores que ha encontrado.</translation>
    </message>
    <message>
        <source>%1 starting points tried, %2 local fits, %3 runs of the model.</source>
        <translation>%1 puntos de partida probados, %2 ajustes locales, %3 simulaciones del modelo.</translation>
    </message>
    <message>
        <source>Residuals: ln(model) - ln(count)</source>
        <translation>Residuos: ln(modelo) - ln(recuento)</translation>
    </message>
    <message>
        <source>Residuals: model - count</source>
        <translation>Residuos: modelo - recuento</translation>
    </message>
    <message>
        <source>The main window&apos;s inputs have changed since this fit: &quot;Use these values&quot; writes all the fit&apos;s inputs back, and Run fits the inputs as they are now.</source>
        <translation>Los datos de la ventana principal han cambiado desde este ajuste: «Usar estos valores» vuelve a escribir todos los datos del ajuste, y «Calcular» ajusta los datos tal como están ahora.</translation>
    </message>
</context>
<context>
    <name>TfZRVG</name>
    <message>
        <source>Biology simulation: 3-species predator–prey model</source>
        <translation>Simulación biológica: modelo depredador–presa de 3 especies</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Graph of the run</source>
        <translation>Gráfica de la simulación</translation>
    </message>
    <message>
        <source>Values under the cursor</source>
        <translation>Valores bajo el cursor</translation>
    </message>
    <message>
        <source>Kept %1.</source>
        <translation>Conservada: %1.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file of observations.</source>
        <translation>%1 es una carpeta, no un archivo de observaciones.</translation>
    </message>
    <message>
        <source>%1 is not a file that can be read whole, so not a file of observations.</source>
        <translation>%1 no es un archivo que pueda leerse entero, así que no es un archivo de observaciones.</translation>
    </message>
    <message>
        <source>%1 is too large for a file of observations: it holds more than %2 MB.</source>
        <translation>%1 es demasiado grande para un archivo de observaciones: contiene más de %2 MB.</translation>
    </message>
    <message>
        <source>Open observations</source>
        <translation>Abrir observaciones</translation>
    </message>
    <message>
        <source>Observations (*.csv *.txt);;All files (*)</source>
        <translation>Observaciones (*.csv *.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Observations</source>
        <translation>Observaciones</translation>
    </message>
    <message>
        <source>Cannot read %1.</source>
        <translation>No se puede leer %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The lesson names no observations, so those of %1 have been closed.</source>
        <translation>La lección no nombra ninguna observación, así que se han cerrado las de %1.</translation>
    </message>
</context>
<context>
    <name>TfZRVH</name>
    <message>
        <source>3-species predator–prey model</source>
        <translation>Modelo depredador–presa de 3 especies</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TPhaseWindow</name>
    <message>
        <source>Phase plane: 3-species predator–prey model</source>
        <translation>Plano de fase: modelo depredador–presa de 3 especies</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Phase plane of the run</source>
        <translation>Plano de fase de la simulación</translation>
    </message>
    <message>
        <source>Values under the cursor</source>
        <translation>Valores bajo el cursor</translation>
    </message>
    <message>
        <source>In the exact equations g·ln N + b·ln Q changes at the rate a·g − b·f = %1 per year.</source>
        <translation>En las ecuaciones exactas, g·ln N + b·ln Q cambia a la tasa a·g − b·f = %1 por año.</translation>
    </message>
    <message>
        <source>A species has died out, so the quantity V = d·N − c·ln N + b·P − a·ln P is not defined at the end of the run.</source>
        <translation>Una especie se ha extinguido, así que la magnitud V = d·N − c·ln N + b·P − a·ln P no está definida al final de la simulación.</translation>
    </message>
    <message>
        <source>The Euler method has moved the orbit: V = d·N − c·ln N + b·P − a·ln P changed by %1% from the first sample to the last.</source>
        <translation>El método de Euler ha desplazado la órbita: V = d·N − c·ln N + b·P − a·ln P ha cambiado un %1 % del primer punto al último.</translation>
    </message>
    <message>
        <source>Comparing the run with an accurate solution...</source>
        <translation>Comparando la simulación con una solución precisa...</translation>
    </message>
    <message>
        <source>Beside an accurate solution the run differs by at most %1 % of a species&apos; largest population (%2, at year %3), as far as the accurate solution stays within the computer&apos;s numbers.</source>
        <translation>Junto a una solución precisa, la simulación difiere como máximo en un %1 % de la mayor población de una especie (%2, en el año %3), mientras la solución precisa se mantiene dentro de los números del ordenador.</translation>
    </message>
    <message>
        <source>Beside an accurate solution the run differs by at most %1 % of a species&apos; largest population (%2, at year %3).</source>
        <translation>Junto a una solución precisa, la simulación difiere como máximo en un %1 % de la mayor población de una especie (%2, en el año %3).</translation>
    </message>
</context>
<context>
    <name>TfZRVS</name>
    <message>
        <source>3-species predator-prey samples</source>
        <translation>Ejemplos del modelo depredador-presa de 3 especies</translation>
    </message>
    <message>
        <source>Please, select one of the application included samples:</source>
        <translation>Elige uno de los ejemplos incluidos en el programa:</translation>
    </message>
    <message>
        <source> Lowest-level species only</source>
        <translation> Solo la especie inferior</translation>
    </message>
    <message>
        <source> Mid-level species only</source>
        <translation> Solo la especie intermedia</translation>
    </message>
    <message>
        <source> No low-level species</source>
        <translation> Sin la especie inferior</translation>
    </message>
    <message>
        <source> No mid-level species</source>
        <translation> Sin la especie intermedia</translation>
    </message>
    <message>
        <source> No top-level species (periodic oscillation)</source>
        <translation> Sin la especie superior (oscilación periódica)</translation>
    </message>
    <message>
        <source> No top-level species (extinction)</source>
        <translation> Sin la especie superior (extinción)</translation>
    </message>
    <message>
        <source> All 3 species (periodic oscillation, ex. 1)</source>
        <translation> Las 3 especies (oscilación periódica, ej. 1)</translation>
    </message>
    <message>
        <source> All 3 species (periodic oscillation, ex. 2)</source>
        <translation> Las 3 especies (oscilación periódica, ej. 2)</translation>
    </message>
    <message>
        <source> All 3 species (top-level species extinction)</source>
        <translation> Las 3 especies (extinción de la especie superior)</translation>
    </message>
    <message>
        <source> All 3 species (non-monotonical fluctuations)</source>
        <translation> Las 3 especies (fluctuaciones no monótonas)</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Please, select one of the samples of this lesson:</source>
        <translation>Elige uno de los ejemplos de esta lección:</translation>
    </message>
</context>
<context>
    <name>TSweepWindow</name>
    <message>
        <source>Choose an input and a range, then press Run.</source>
        <translation>Elige un dato y un intervalo y pulsa «Calcular».</translation>
    </message>
    <message>
        <source>Invalid sweep</source>
        <translation>Recorrido no válido</translation>
    </message>
    <message>
        <source>Not computed.</source>
        <translation>No calculado.</translation>
    </message>
    <message>
        <source>Sweep not computed</source>
        <translation>Recorrido no calculado</translation>
    </message>
    <message>
        <source>The system refused to start the threads of the runs.</source>
        <translation>El sistema se negó a iniciar los hilos de las simulaciones.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>Sweep a parameter</source>
        <translation>Recorrer un parámetro</translation>
    </message>
    <message>
        <source>Input to sweep</source>
        <translation>Dato que se recorre</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>The first value of the sweep</source>
        <translation>El primer valor del recorrido</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>The last value of the sweep</source>
        <translation>El último valor del recorrido</translation>
    </message>
    <message>
        <source>Number of values</source>
        <translation>Número de valores</translation>
    </message>
    <message>
        <source>From 2 to 1000</source>
        <translation>De 2 a 1000</translation>
    </message>
    <message>
        <source>Change of the rates in percent</source>
        <translation>Cambio de las tasas en porcentaje</translation>
    </message>
    <message>
        <source>Sensitivity runs each rate this many percent lower and higher</source>
        <translation>La sensibilidad calcula cada tasa este porcentaje más baja y más alta</translation>
    </message>
    <message>
        <source>Linear steps</source>
        <translation>Pasos lineales</translation>
    </message>
    <message>
        <source>Logarithmic steps</source>
        <translation>Pasos logarítmicos</translation>
    </message>
    <message>
        <source>Lo&amp;garithmic populations</source>
        <translation>Poblaciones lo&amp;garítmicas</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensibilidad</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Progress of the sweep</source>
        <translation>Avance del recorrido</translation>
    </message>
    <message>
        <source>Picture of the sweep</source>
        <translation>Imagen del recorrido</translation>
    </message>
    <message>
        <source>Click a value to put it into the main window.</source>
        <translation>Haz clic en un valor para llevarlo a la ventana principal.</translation>
    </message>
    <message>
        <source>&amp;Input</source>
        <translation>&amp;Dato</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>D&amp;esde</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>&amp;Hasta</translation>
    </message>
    <message>
        <source>&amp;Values</source>
        <translation>&amp;Valores</translation>
    </message>
    <message>
        <source>The main window&apos;s inputs have changed since this sweep: a click writes no value; Run sweeps the inputs as they are now.</source>
        <translation>Los datos de la ventana principal han cambiado desde este recorrido: un clic no escribe ningún valor; «Calcular» recorre los datos tal como están ahora.</translation>
    </message>
</context>
<context>
    <name>TTableWindow</name>
    <message>
        <source>Table of the run</source>
        <translation>Tabla de la simulación</translation>
    </message>
    <message>
        <source>Populations year by year</source>
        <translation>Poblaciones año por año</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copies the selected cells as tab-separated text (Ctrl+C)</source>
        <translation>Copia las celdas seleccionadas como texto separado por tabuladores (Control+C)</translation>
    </message>
    <message>
        <source>&amp;Export as CSV...</source>
        <translation>&amp;Exportar como CSV...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Table of the run: %1</source>
        <translation>Tabla de la simulación: %1</translation>
    </message>
</context>
<context>
    <name>TRunPlayer</name>
    <message>
        <source>No sound device: the run cannot be heard on this computer.</source>
        <translation>No hay dispositivo de sonido: la simulación no se puede escuchar en este ordenador.</translation>
    </message>
    <message>
        <source>The sound device could not be opened: the run cannot be heard.</source>
        <translation>No se pudo abrir el dispositivo de sonido: la simulación no se puede escuchar.</translation>
    </message>
    <message>
        <source>Listening: each species&apos; pitch follows its population, the whole run in %1 seconds.</source>
        <translation>Escuchando: el tono de cada especie sigue su población, toda la simulación en %1 segundos.</translation>
    </message>
    <message>
        <source>This build of Zorvane plays no sound: it was built without Qt Multimedia.</source>
        <translation>Esta compilación de Zorvane no reproduce sonido: se compiló sin Qt Multimedia.</translation>
    </message>
</context>
<context>
    <name>Web</name>
    <message>
        <source>Copy link to this lesson</source>
        <translation>Copiar el enlace a esta lección</translation>
    </message>
    <message>
        <source>The link opens this lesson (it is also on the clipboard):</source>
        <translation>El enlace abre esta lección (también está en el portapapeles):</translation>
    </message>
</context>
</TS>
