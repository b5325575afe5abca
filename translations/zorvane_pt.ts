<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>HelpText</name>
    <message>
        <source>Unable to open file &quot;%1&quot;: it is not a regular file</source>
        <translation>Não é possível abrir o ficheiro «%1»: não é um ficheiro normal</translation>
    </message>
    <message>
        <source>Unable to open file &quot;%1&quot;: %2</source>
        <translation>Não é possível abrir o ficheiro «%1»: %2</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; is too large to show: %2 bytes, at most %3 bytes</source>
        <translation>O ficheiro de ajuda «%1» é demasiado grande para ser mostrado: %2 bytes, no máximo %3 bytes</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; is too large to show: more than %2 bytes</source>
        <translation>O ficheiro de ajuda «%1» é demasiado grande para ser mostrado: mais de %2 bytes</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; is not UTF-8 text (line %2)</source>
        <translation>O ficheiro de ajuda «%1» não é texto UTF-8 (linha %2)</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>Initial number of all species must be &gt;= 1 for proper graphical simulation</source>
        <translation>Para a simulação gráfica, o número inicial de cada espécie tem de ser &gt;= 1</translation>
    </message>
    <message>
        <source>To many animals for proper graphical simulation</source>
        <translation>Demasiados animais para a simulação gráfica</translation>
    </message>
    <message>
        <source>3-species predator-prey model.</source>
        <translation>Modelo predador-presa de 3 espécies.</translation>
    </message>
    <message>
        <source>3-species predator-prey model (lowest-level species only).</source>
        <translation>Modelo predador-presa de 3 espécies (só a espécie inferior).</translation>
    </message>
    <message>
        <source>3-species predator-prey model (mid-level species only).</source>
        <translation>Modelo predador-presa de 3 espécies (só a espécie intermédia).</translation>
    </message>
    <message>
        <source>3-species predator-prey model (top-level species only).</source>
        <translation>Modelo predador-presa de 3 espécies (só a espécie superior).</translation>
    </message>
    <message>
        <source>3-species predator-prey model (no lowest-level species).</source>
        <translation>Modelo predador-presa de 3 espécies (sem a espécie inferior).</translation>
    </message>
    <message>
        <source>3-species predator-prey model (no mid-level species).</source>
        <translation>Modelo predador-presa de 3 espécies (sem a espécie intermédia).</translation>
    </message>
    <message>
        <source>3-species predator-prey model (no top-level species).</source>
        <translation>Modelo predador-presa de 3 espécies (sem a espécie superior).</translation>
    </message>
    <message>
        <source>Lotka-Volterra values:</source>
        <translation>Valores de Lotka-Volterra:</translation>
    </message>
    <message>
        <source>Population curves over %1 years.</source>
        <translation>Curvas das populações ao longo de %1 anos.</translation>
    </message>
    <message>
        <source>species %1 is absent.</source>
        <translation>a espécie %1 está ausente.</translation>
    </message>
    <message>
        <source>%1 (species %2) from %3 to %4.</source>
        <translation>%1 (espécie %2) de %3 a %4.</translation>
    </message>
    <message>
        <source>lowest-level species</source>
        <translation>espécie inferior</translation>
    </message>
    <message>
        <source>mid-level species</source>
        <translation>espécie intermédia</translation>
    </message>
    <message>
        <source>top-level species</source>
        <translation>espécie superior</translation>
    </message>
    <message>
        <source>Species 1 initial population must be greater than 0</source>
        <translation>A população inicial da espécie 1 tem de ser maior do que 0</translation>
    </message>
    <message>
        <source>Species 2 initial population must be greater than 0</source>
        <translation>A população inicial da espécie 2 tem de ser maior do que 0</translation>
    </message>
    <message>
        <source>Species 3 initial population must be greater than 0</source>
        <translation>A população inicial da espécie 3 tem de ser maior do que 0</translation>
    </message>
    <message>
        <source>At least one species population must be greater than 0</source>
        <translation>Pelo menos uma população tem de ser maior do que 0</translation>
    </message>
    <message>
        <source>Species 1 natural growth rate must be greater than 0</source>
        <translation>A taxa de crescimento natural da espécie 1 tem de ser maior do que 0</translation>
    </message>
    <message>
        <source>Species 1 predation death rate must be greater than 0</source>
        <translation>A taxa de mortalidade por predação da espécie 1 tem de ser maior do que 0</translation>
    </message>
    <message>
        <source>Species 2 natural death rate must be greater than 0</source>
        <translation>A taxa de mortalidade natural da espécie 2 tem de ser maior do que 0</translation>
    </message>
    <message>
        <source>Species 2 predation growth rate must be greater than 0</source>
        <translation>A taxa de crescimento por predação da espécie 2 tem de ser maior do que 0</translation>
    </message>
    <message>
        <source>Species 2 predation death rate must be greater than 0</source>
        <translation>A taxa de mortalidade por predação da espécie 2 tem de ser maior do que 0</translation>
    </message>
    <message>
        <source>Species 3 natural death rate must be greater than 0</source>
        <translation>A taxa de mortalidade natural da espécie 3 tem de ser maior do que 0</translation>
    </message>
    <message>
        <source>Species 3 predation growth rate must be greater than 0</source>
        <translation>A taxa de crescimento por predação da espécie 3 tem de ser maior do que 0</translation>
    </message>
    <message>
        <source>Time period must be greater than or equal to %1 years</source>
        <translation>O período tem de ser de pelo menos %1 anos</translation>
    </message>
    <message>
        <source>Time period must be less than or equal to %1 years</source>
        <translation>O período tem de ser no máximo de %1 anos</translation>
    </message>
    <message>
        <source>Single species model</source>
        <translation>Modelo de uma espécie</translation>
    </message>
    <message>
        <source>Parameters A, B, C, D, E, G set to 0!</source>
        <translation>Parâmetros A, B, C, D, E, G postos a 0!</translation>
    </message>
    <message>
        <source>Parameters A, B, D, E, F, G set to 0!</source>
        <translation>Parâmetros A, B, D, E, F, G postos a 0!</translation>
    </message>
    <message>
        <source>Parameters B, C, D, E, F, G set to 0!</source>
        <translation>Parâmetros B, C, D, E, F, G postos a 0!</translation>
    </message>
    <message>
        <source>Two species model</source>
        <translation>Modelo de duas espécies</translation>
    </message>
    <message>
        <source>Parameters A, B, D set to 0!</source>
        <translation>Parâmetros A, B, D postos a 0!</translation>
    </message>
    <message>
        <source>Parameters B, C, D, E, G set to 0!</source>
        <translation>Parâmetros B, C, D, E, G postos a 0!</translation>
    </message>
    <message>
        <source>Parameters E, F, G set to 0!</source>
        <translation>Parâmetros E, F, G postos a 0!</translation>
    </message>
    <message>
        <source>The top predator can coexist: a·g = b·f</source>
        <translation>O superpredador pode coexistir: a·g = b·f</translation>
    </message>
    <message>
        <source>The top predator dies out: a·g &lt; b·f</source>
        <translation>O superpredador extingue-se: a·g &lt; b·f</translation>
    </message>
    <message>
        <source>No balance: the swings grow wider and wider (a·g &gt; b·f)</source>
        <translation>Sem equilíbrio: as oscilações são cada vez maiores (a·g &gt; b·f)</translation>
    </message>
    <message>
        <source>Prey and predator cycle around the equilibrium N* = c/d, P* = a/b</source>
        <translation>Presa e predador oscilam em torno do equilíbrio N* = c/d, P* = a/b</translation>
    </message>
    <message>
        <source>Without the mid-level species the prey grows and the top predator starves</source>
        <translation>Sem a espécie intermédia, a presa cresce e o superpredador morre de fome</translation>
    </message>
    <message>
        <source>Without predators the prey grows without limit</source>
        <translation>Sem predadores, a presa cresce sem limite</translation>
    </message>
    <message>
        <source>Without prey the mid-level species dies out, and the top predator with it</source>
        <translation>Sem presas, a espécie intermédia extingue-se, e com ela o superpredador</translation>
    </message>
    <message>
        <source>Without prey the mid-level species dies out</source>
        <translation>Sem presas, a espécie intermédia extingue-se</translation>
    </message>
    <message>
        <source>Without its prey the top predator dies out</source>
        <translation>Sem as suas presas, o superpredador extingue-se</translation>
    </message>
    <message>
        <source>run %1: </source>
        <translation>simulação %1: </translation>
    </message>
    <message>
        <source>same inputs</source>
        <translation>mesmos dados</translation>
    </message>
    <message>
        <source>%1 = %2 (now %3)</source>
        <translation>%1 = %2 (agora %3)</translation>
    </message>
    <message>
        <source>; one cycle takes %1 years; the run shows %2 full cycles</source>
        <translation>; um ciclo dura %1 anos; a simulação mostra %2 ciclos completos</translation>
    </message>
    <message>
        <source>t = %1 years</source>
        <translation>t = %1 anos</translation>
    </message>
    <message>
        <source>mouse</source>
        <translation>rato</translation>
    </message>
    <message>
        <source>worm</source>
        <translation>minhoca</translation>
    </message>
    <message>
        <source>snake</source>
        <translation>cobra</translation>
    </message>
    <message>
        <source>robin</source>
        <translation>pisco</translation>
    </message>
    <message>
        <source>owl</source>
        <translation>coruja</translation>
    </message>
    <message>
        <source>falcon</source>
        <translation>falcão</translation>
    </message>
    <message>
        <source>The simulation time interval must be from %1 to %2 seconds per year.</source>
        <translation>O tempo de simulação tem de estar entre %1 e %2 segundos por ano.</translation>
    </message>
    <message>
        <source>The range of %1 must have finite ends.</source>
        <translation>O intervalo de %1 tem de ter extremos finitos.</translation>
    </message>
    <message>
        <source>&quot;From&quot; must be smaller than &quot;To&quot;.</source>
        <translation>«De» tem de ser menor do que «Até».</translation>
    </message>
    <message>
        <source>The number of values must be between %1 and %2.</source>
        <translation>O número de valores tem de estar entre %1 e %2.</translation>
    </message>
    <message>
        <source>The values of %1 must not be negative.</source>
        <translation>Os valores de %1 não podem ser negativos.</translation>
    </message>
    <message>
        <source>Logarithmic steps need a range above 0.</source>
        <translation>Os passos logarítmicos precisam de um intervalo acima de 0.</translation>
    </message>
    <message>
        <source>The species of %1 takes no part in the run; give it an initial population first.</source>
        <translation>A espécie de %1 não participa na simulação; dá-lhe primeiro uma população inicial.</translation>
    </message>
    <message>
        <source>An initial population swept must stay above 0.</source>
        <translation>Uma população inicial varrida tem de ficar acima de 0.</translation>
    </message>
    <message>
        <source>The change of the rates must be more than 0 and less than 100 %.</source>
        <translation>A variação das taxas tem de ser maior do que 0 e menor do que 100 %.</translation>
    </message>
    <message>
        <source>Computing %1 runs...</source>
        <translation>A calcular %1 simulações...</translation>
    </message>
    <message>
        <source>%1 runs of %2 from %3 to %4 over %5 years. Click a value to use it.</source>
        <translation>%1 simulações de %2 de %3 a %4 ao longo de %5 anos. Clica num valor para o usar.</translation>
    </message>
    <message>
        <source>Each of the seven rates %1 % lower and higher, over %2 years.</source>
        <translation>Cada uma das sete taxas %1 % mais baixa e mais alta, ao longo de %2 anos.</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>%1 (animals)</source>
        <translation>%1 (animais)</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Até</translation>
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
        <translation>«%1»: «%2» não é um número válido.</translation>
    </message>
    <message>
        <source>%1 of them grew beyond %2 animals, more than any habitat holds.</source>
        <translation>%1 delas ultrapassaram %2 animais, mais do que qualquer habitat comporta.</translation>
    </message>
    <message>
        <source>Too many animals for exact chance runs: at the start&apos;s rates a run would need about %1 events, more than %2. Make the populations or the period smaller.</source>
        <translation>Demasiados animais para simulações aleatórias exatas: com as taxas do início uma simulação precisaria de cerca de %1 acontecimentos, mais de %2. Reduz as populações ou o período.</translation>
    </message>
    <message>
        <source>Too many animals for exact chance runs: at the start&apos;s rates a run would need more than %1 events. Make the populations or the period smaller.</source>
        <translation>Demasiados animais para simulações aleatórias exatas: com as taxas do início uma simulação precisaria de mais de %1 acontecimentos. Reduz as populações ou o período.</translation>
    </message>
    <message>
        <source>Too many animals for exact chance runs: a run needed more than %1 events. Make the populations or the period smaller.</source>
        <translation>Demasiados animais para simulações aleatórias exatas: uma simulação precisou de mais de %1 acontecimentos. Reduz as populações ou o período.</translation>
    </message>
    <message>
        <source>species %1</source>
        <translation>espécie %1</translation>
    </message>
    <message>
        <source>%1: never died out</source>
        <translation>%1: nunca se extinguiu</translation>
    </message>
    <message>
        <source>%1: died out in %2 % of runs, after %3 years on average</source>
        <translation>%1: extinguiu-se em %2 % das simulações, ao fim de %3 anos em média</translation>
    </message>
    <message>
        <source>A fit needs observations at two times at least; the file has one row.</source>
        <translation>Um ajuste precisa de observações em pelo menos dois momentos; o ficheiro tem uma só linha.</translation>
    </message>
    <message>
        <source>All the observed counts are 0 or missing: there is nothing to fit.</source>
        <translation>Todas as contagens observadas são 0 ou faltam: não há nada para ajustar.</translation>
    </message>
    <message>
        <source>The observations have counts of %1, but species %2 takes no part in the run: give it an initial population above 0.</source>
        <translation>As observações têm contagens de %1, mas a espécie %2 não participa na simulação: dá-lhe uma população inicial maior do que 0.</translation>
    </message>
    <message>
        <source>The count of %1 at %2 is 0, which has no logarithm: fit the counts themselves, or leave that cell empty.</source>
        <translation>A contagem de %1 em %2 é 0, que não tem logaritmo: ajusta as próprias contagens ou deixa essa célula vazia.</translation>
    </message>
    <message>
        <source>The fit starts from the main window&apos;s values, and %1 is 0 there: give it a value above 0, or leave it out of the fit.</source>
        <translation>O ajuste parte dos valores da janela principal, e aí %1 vale 0: dá-lhe um valor maior do que 0 ou deixa-o fora do ajuste.</translation>
    </message>
    <message>
        <source>Choose at least one input to fit.</source>
        <translation>Escolhe pelo menos um dado para ajustar.</translation>
    </message>
    <message>
        <source>%1 inputs cannot be fitted to %2 counts: choose fewer inputs.</source>
        <translation>Não é possível ajustar %1 dados a %2 contagens: escolhe menos dados.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: the value &quot;%3&quot; of &quot;%4&quot; in [%5] is not a whole number.</source>
        <translation>«%1», linha %2: o valor «%3» de «%4» em [%5] não é um número inteiro.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: the value &quot;%3&quot; of &quot;%4&quot; in [%5] is not a number.</source>
        <translation>«%1», linha %2: o valor «%3» de «%4» em [%5] não é um número.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: the text is UTF-16; save the lesson as UTF-8 text.</source>
        <translation>«%1», linha %2: o texto está em UTF-16; guarda a lição como texto UTF-8.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: the text is not UTF-8 but in another encoding (Latin-1, perhaps); save the lesson as UTF-8 text.</source>
        <translation>«%1», linha %2: o texto não está em UTF-8 mas noutra codificação (talvez Latin-1); guarda a lição como texto UTF-8.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: the file holds binary data, not the text of a lesson.</source>
        <translation>«%1», linha %2: o ficheiro contém dados binários, não o texto de uma lição.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: &quot;%3&quot; is not a line of a sample file, which holds [sections], key=value lines and ; comments.</source>
        <translation>«%1», linha %2: «%3» não é uma linha de um ficheiro de exemplos, que contém [secções], linhas chave=valor e comentários com ;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: [%3] is not one of [Sample1] to [Sample10]: a lesson holds at most ten samples.</source>
        <translation>«%1», linha %2: [%3] não é nenhuma de [Sample1] a [Sample10]: uma lição contém no máximo dez exemplos.</translation>
    </message>
    <message>
        <source>Sample %1</source>
        <translation>Exemplo %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no sample: a lesson has sections [Sample1] to [Sample10].</source>
        <translation>«%1» não contém nenhum exemplo: uma lição tem secções [Sample1] a [Sample10].</translation>
    </message>
    <message>
        <source>The lesson file &quot;%1&quot; cannot be read: %2.</source>
        <translation>Não é possível ler a lição «%1»: %2.</translation>
    </message>
    <message>
        <source>The lesson file &quot;%1&quot; does not exist (any more).</source>
        <translation>A lição «%1» não existe (ou já não existe).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a lesson file.</source>
        <translation>«%1» é uma pasta, não uma lição.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file that can be read whole, so not a lesson file.</source>
        <translation>«%1» não é um ficheiro que se possa ler por inteiro, por isso não é uma lição.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large for a lesson file: %2 KB, where a lesson takes at most %3 KB.</source>
        <translation>«%1» é demasiado grande para uma lição: %2 KB, quando uma lição ocupa no máximo %3 KB.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid number</source>
        <translation>«%1» não é um número válido</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid whole number</source>
        <translation>«%1» não é um número inteiro válido</translation>
    </message>
    <message>
        <source>Line %1, column %2: a second column for &quot;%3&quot;.</source>
        <translation>Linha %1, coluna %2: uma segunda coluna para «%3».</translation>
    </message>
    <message>
        <source>The file holds no header row and no observations.</source>
        <translation>O ficheiro não contém linha de cabeçalho nem observações.</translation>
    </message>
    <message>
        <source>Line %1: the header names no column of counts after the column of times.</source>
        <translation>Linha %1: o cabeçalho não indica nenhuma coluna de contagens depois da coluna dos tempos.</translation>
    </message>
    <message>
        <source>Line %1, column %2: more than three columns of counts; there are three species.</source>
        <translation>Linha %1, coluna %2: mais de três colunas de contagens; há três espécies.</translation>
    </message>
    <message>
        <source>Line %1: the header is not followed by any row of observations.</source>
        <translation>Linha %1: o cabeçalho não é seguido de nenhuma linha de observações.</translation>
    </message>
    <message>
        <source>Line %1: the first row holds numbers; a header row naming the columns comes first.</source>
        <translation>Linha %1: a primeira linha contém números; primeiro vem uma linha de cabeçalho que dá nome às colunas.</translation>
    </message>
    <message>
        <source>Line %1, column %2: more cells than the header has (%3).</source>
        <translation>Linha %1, coluna %2: mais células do que as do cabeçalho (%3).</translation>
    </message>
    <message>
        <source>Line %1, column %2: the time is missing.</source>
        <translation>Linha %1, coluna %2: falta o tempo.</translation>
    </message>
    <message>
        <source>Line %1, column %2: &quot;%3&quot; is not a number.</source>
        <translation>Linha %1, coluna %2: «%3» não é um número.</translation>
    </message>
    <message>
        <source>Line %1, column %2: the times must increase, but %3 follows %4.</source>
        <translation>Linha %1, coluna %2: os tempos têm de aumentar, mas %3 vem depois de %4.</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3 is more than %4 years after the first time, %5.</source>
        <translation>Linha %1, coluna %2: %3 fica mais de %4 anos depois do primeiro tempo, %5.</translation>
    </message>
    <message>
        <source>Line %1, column %2: a count cannot be negative (%3).</source>
        <translation>Linha %1, coluna %2: uma contagem não pode ser negativa (%3).</translation>
    </message>
    <message>
        <source>The initial populations are beyond what the program can compute: %1 overflows in the run&apos;s first step. Choose smaller initial populations.</source>
        <translation>As populações iniciais estão para além do que o programa consegue calcular: %1 transborda logo no primeiro passo. Escolhe populações iniciais mais pequenas.</translation>
    </message>
    <message>
        <source>The population of %1 grows beyond what the program can compute after %2 years. Choose a shorter time period or smaller rates.</source>
        <translation>%1: a população cresce para além do que o programa consegue calcular ao fim de %2 anos. Escolhe um período mais curto ou taxas mais pequenas.</translation>
    </message>
    <message>
        <source>The populations grow beyond what the program can compute. Choose a shorter time period or smaller rates.</source>
        <translation>As populações crescem para além do que o programa consegue calcular. Escolhe um período mais curto ou taxas mais pequenas.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: [%3] gives no value of &quot;%4&quot;; every sample of a lesson gives n0, p0, q0, a to g and time.</source>
        <translation>«%1», linha %2: [%3] não dá nenhum valor de «%4»; cada exemplo de uma lição dá n0, p0, q0, a até g e time.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: [%3] is not one of [Sample1] to [Sample10]: samples are numbered from 1, without leading zeros.</source>
        <translation>«%1», linha %2: [%3] não é nenhuma de [Sample1] a [Sample10]: os exemplos são numerados a partir de 1, sem zeros à esquerda.</translation>
    </message>
    <message>
        <source>Line %1: the text is UTF-16; save the observations as UTF-8 text.</source>
        <translation>Linha %1: o texto está em UTF-16; guarda as observações como texto UTF-8.</translation>
    </message>
    <message>
        <source>Line %1: the file holds binary data, not observations.</source>
        <translation>Linha %1: o ficheiro contém dados binários, não observações.</translation>
    </message>
    <message>
        <source>The file holds times but no count: every cell of its columns of counts is empty.</source>
        <translation>O ficheiro contém tempos mas nenhuma contagem: todas as células das suas colunas de contagens estão vazias.</translation>
    </message>
    <message>
        <source>; one cycle takes %1 years (measured over the one full cycle the run shows)</source>
        <translation>; um ciclo dura %1 anos (medido no único ciclo completo que a simulação mostra)</translation>
    </message>
    <message>
        <source>; one cycle takes %1 years (measured on the model&apos;s orbit continued beyond the %2 years shown)</source>
        <translation>; um ciclo dura %1 anos (medido na órbita do modelo prolongada para além dos %2 anos mostrados)</translation>
    </message>
    <message>
        <source>Population curves from year %1 to year %2 of %3.</source>
        <translation>Curvas das populações do ano %1 ao ano %2 de %3.</translation>
    </message>
    <message>
        <source>%1 takes no part.</source>
        <translation>%1 não participa.</translation>
    </message>
    <message>
        <source>%1: from %2, lowest %3 in year %4, highest %5 in year %6.</source>
        <translation>%1: a partir de %2, mínimo %3 no ano %4, máximo %5 no ano %6.</translation>
    </message>
    <message>
        <source>%1 dies out in year %2.</source>
        <translation>%1 extingue-se no ano %2.</translation>
    </message>
    <message>
        <source>The run shows no cycle that repeats.</source>
        <translation>A simulação não mostra nenhum ciclo que se repita.</translation>
    </message>
    <message>
        <source>The habitat in year %1 of %2.</source>
        <translation>O habitat no ano %1 de %2.</translation>
    </message>
    <message>
        <source>%1: %2 animals, shown by %3 pictures.</source>
        <translation>%1: %2 animais, mostrados por %3 imagens.</translation>
    </message>
    <message>
        <source>Phase plane of %1 across and %2 up: the orbit runs from %3 to %4 %1 and from %5 to %6 %2.</source>
        <translation>Plano de fase com %1 na horizontal e %2 na vertical: a órbita vai de %3 a %4 %1 e de %5 a %6 %2.</translation>
    </message>
    <message>
        <source>It goes around the equilibrium (%1).</source>
        <translation>Gira à volta do equilíbrio (%1).</translation>
    </message>
    <message>
        <source>The equilibrium (%1) lies outside it.</source>
        <translation>O equilíbrio (%1) fica fora dela.</translation>
    </message>
    <message>
        <source>Sweep of %1 from %2 to %3 in %4 runs.</source>
        <translation>Varrimento de %1 de %2 a %3 em %4 simulações.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>%1 survives at every value.</source>
        <translation>%1 sobrevive com cada valor.</translation>
    </message>
    <message>
        <source>%1 dies out at every value.</source>
        <translation>%1 extingue-se com cada valor.</translation>
    </message>
    <message>
        <source>%1 dies out at %2 = %3.</source>
        <translation>%1 extingue-se com %2 = %3.</translation>
    </message>
    <message>
        <source>%1 chance runs over %2 years: %3.</source>
        <translation>%1 simulações ao acaso ao longo de %2 anos: %3.</translation>
    </message>
    <message>
        <source>Fitted values: %1. The misfit was %2 before the fit and is %3 after it.</source>
        <translation>Valores ajustados: %1. O desajuste era %2 antes do ajuste e é %3 depois.</translation>
    </message>
    <message>
        <source>Phase plane of %1 across and %2 up, zoomed to %3 to %4 %1 and %5 to %6 %2.</source>
        <translation>Plano de fase com %1 na horizontal e %2 na vertical, ampliado para %3 a %4 %1 e %5 a %6 %2.</translation>
    </message>
    <message>
        <source>The orbit there runs from %1 to %2 %3 and from %4 to %5 %6.</source>
        <translation>Aí a órbita vai de %1 a %2 %3 e de %4 a %5 %6.</translation>
    </message>
    <message>
        <source>No part of the orbit lies there.</source>
        <translation>Aí não há nenhuma parte da órbita.</translation>
    </message>
    <message>
        <source>Years %1 to %2 shown.</source>
        <translation>Mostrados os anos %1 a %2.</translation>
    </message>
    <message>
        <source>%1: died out by year %2 in %3 % of runs.</source>
        <translation>%1: extinção até ao ano %2 em %3 % das simulações.</translation>
    </message>
</context>
<context>
    <name>PictureCommands</name>
    <message>
        <source>Copy picture</source>
        <translation>Copiar a imagem</translation>
    </message>
    <message>
        <source>Save picture as PNG...</source>
        <translation>Guardar a imagem como PNG...</translation>
    </message>
    <message>
        <source>Save picture as SVG...</source>
        <translation>Guardar a imagem como SVG...</translation>
    </message>
    <message>
        <source>Save picture as PDF...</source>
        <translation>Guardar a imagem como PDF...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>Export data as CSV...</source>
        <translation>Exportar os dados como CSV...</translation>
    </message>
    <message>
        <source>Phase plane...</source>
        <translation>Plano de fase...</translation>
    </message>
    <message>
        <source>Keep for comparison</source>
        <translation>Manter para comparar</translation>
    </message>
    <message>
        <source>Clear comparison</source>
        <translation>Limpar a comparação</translation>
    </message>
    <message>
        <source>Sweep a parameter...</source>
        <translation>Varrer um parâmetro...</translation>
    </message>
    <message>
        <source>Explore with sliders...</source>
        <translation>Explorar com cursores...</translation>
    </message>
    <message>
        <source>File not saved</source>
        <translation>Ficheiro não guardado</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2.
Nothing has been saved.</source>
        <translation>Não foi possível escrever o ficheiro «%1»: %2.
Nada foi guardado.</translation>
    </message>
    <message>
        <source>Save picture as PNG</source>
        <translation>Guardar a imagem como PNG</translation>
    </message>
    <message>
        <source>Save picture as SVG</source>
        <translation>Guardar a imagem como SVG</translation>
    </message>
    <message>
        <source>Save picture as PDF</source>
        <translation>Guardar a imagem como PDF</translation>
    </message>
    <message>
        <source>Export data as CSV</source>
        <translation>Exportar os dados como CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Ficheiros CSV (*.csv)</translation>
    </message>
    <message>
        <source>Not printed</source>
        <translation>Não impresso</translation>
    </message>
    <message>
        <source>Printing to &quot;%1&quot; could not begin.
Nothing has been printed.</source>
        <translation>Não foi possível começar a imprimir em «%1».
Nada foi impresso.</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imagens PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG pictures (*.svg)</source>
        <translation>Imagens SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export every run as CSV...</source>
        <translation>Exportar cada simulação como CSV...</translation>
    </message>
    <message>
        <source>Chance...</source>
        <translation>Acaso...</translation>
    </message>
    <message>
        <source>Accuracy of the run...</source>
        <translation>Precisão da simulação...</translation>
    </message>
    <message>
        <source>Open observations...</source>
        <translation>Abrir observações...</translation>
    </message>
    <message>
        <source>Close observations</source>
        <translation>Fechar as observações</translation>
    </message>
    <message>
        <source>Fit to observations...</source>
        <translation>Ajustar às observações...</translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>Repor o zoom</translation>
    </message>
    <message>
        <source>Files with title and rates</source>
        <translation>Ficheiros com título e taxas</translation>
    </message>
    <message>
        <source>Table of the run</source>
        <translation>Tabela da simulação</translation>
    </message>
    <message>
        <source>Describe...</source>
        <translation>Descrever...</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Ouvir</translation>
    </message>
    <message>
        <source>Stop listening</source>
        <translation>Parar de ouvir</translation>
    </message>
</context>
<context>
    <name>Plot</name>
    <message>
        <source>start of the run</source>
        <translation>início da simulação</translation>
    </message>
    <message>
        <source>equilibrium</source>
        <translation>equilíbrio</translation>
    </message>
    <message>
        <source>[Years]</source>
        <translation>[Anos]</translation>
    </message>
    <message>
        <source>%1 (logarithmic)</source>
        <translation>%1 (logarítmica)</translation>
    </message>
    <message>
        <source>population (logarithmic)</source>
        <translation>população (logarítmica)</translation>
    </message>
    <message>
        <source>population</source>
        <translation>população</translation>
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
        <translation>Variação da população média quando uma taxa é %1 % mais baixa (claro) ou mais alta (cheio)</translation>
    </message>
    <message>
        <source>%1 (mean %2)</source>
        <translation>%1 (média %2)</translation>
    </message>
    <message>
        <source>run %1</source>
        <translation>simulação %1</translation>
    </message>
    <message>
        <source>Euler&apos;s method, %1 steps a year</source>
        <translation>Método de Euler, %1 passos por ano</translation>
    </message>
    <message>
        <source>accurate solution (Dormand–Prince, tolerance %1)</source>
        <translation>solução precisa (Dormand–Prince, tolerância %1)</translation>
    </message>
    <message>
        <source>Difference from the accurate solution, in per cent of each species&apos; largest population</source>
        <translation>Diferença da solução precisa, em percentagem da maior população de cada espécie</translation>
    </message>
    <message>
        <source>died out by year</source>
        <translation>extintas até ao ano</translation>
    </message>
    <message>
        <source>years since %1</source>
        <translation>anos desde %1</translation>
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
        <translation>o tempo 0 é %1 nas observações</translation>
    </message>
</context>
<context>
    <name>TZrvApplication</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
</context>
<context>
    <name>TfZRV</name>
    <message>
        <source>Biology simulation: 3-species predator–prey model</source>
        <translation>Simulação de biologia: modelo predador–presa de 3 espécies</translation>
    </message>
    <message>
        <source>Species1:</source>
        <translation>Espécie 1:</translation>
    </message>
    <message>
        <source>Species2:</source>
        <translation>Espécie 2:</translation>
    </message>
    <message>
        <source>Species3:</source>
        <translation>Espécie 3:</translation>
    </message>
    <message>
        <source>Species (low-mid-top)</source>
        <translation>Espécies (baixo-meio-topo)</translation>
    </message>
    <message>
        <source>Name species 1</source>
        <translation>Nome da espécie 1</translation>
    </message>
    <message>
        <source>Initial populationsize species 1</source>
        <translation>Tamanho inicial da população da espécie 1</translation>
    </message>
    <message>
        <source>Name species 2</source>
        <translation>Nome da espécie 2</translation>
    </message>
    <message>
        <source>Initial populationsize species 2</source>
        <translation>Tamanho inicial da população da espécie 2</translation>
    </message>
    <message>
        <source>Name species 3</source>
        <translation>Nome da espécie 3</translation>
    </message>
    <message>
        <source>Initial populationsize species 3</source>
        <translation>Tamanho inicial da população da espécie 3</translation>
    </message>
    <message>
        <source>Lotka-Volterra parameters</source>
        <translation>Parâmetros de Lotka-Volterra</translation>
    </message>
    <message>
        <source>Sp. 1 natural growth rate (a)</source>
        <translation>Esp. 1 crescimento natural (a)</translation>
    </message>
    <message>
        <source>Natural growth rate of prey in the absence of predation</source>
        <translation>Taxa de crescimento natural da presa sem predação</translation>
    </message>
    <message>
        <source>per year</source>
        <translation>por ano</translation>
    </message>
    <message>
        <source>Sp. 1 predation death rate (b)</source>
        <translation>Esp. 1 morte por predação (b)</translation>
    </message>
    <message>
        <source>Death rate per encounter of prey due to predation</source>
        <translation>Taxa de mortalidade da presa por encontro, devida à predação</translation>
    </message>
    <message>
        <source>Sp. 2 natural death rate (c)</source>
        <translation>Esp. 2 mortalidade natural (c)</translation>
    </message>
    <message>
        <source>Natural death rate of predator in the absence of food (prey)</source>
        <translation>Taxa de mortalidade natural do predador sem alimento (presas)</translation>
    </message>
    <message>
        <source>Sp. 2 predation growth rate (d)</source>
        <translation>Esp. 2 natalidade predação (d)</translation>
    </message>
    <message>
        <source>Predator growth rate per 1 prey eaten</source>
        <translation>Taxa de crescimento do predador por presa comida</translation>
    </message>
    <message>
        <source>Sp. 2 predation death rate (e)</source>
        <translation>Esp. 2 morte por predação (e)</translation>
    </message>
    <message>
        <source>Sp. 3 natural death rate (f)</source>
        <translation>Esp. 3 mortalidade natural (f)</translation>
    </message>
    <message>
        <source>Sp. 3 predation growth rate (g)</source>
        <translation>Esp. 3 natalidade predação (g)</translation>
    </message>
    <message>
        <source>Time period:</source>
        <translation>Período:</translation>
    </message>
    <message>
        <source>Simulation duration (time period to consider)</source>
        <translation>Duração da simulação (período estudado)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Ficheiro</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Definições</translation>
    </message>
    <message>
        <source>&amp;Analysis</source>
        <translation>A&amp;nálise</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>&amp;Samples ...</source>
        <translation>&amp;Exemplos ...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>Simulation &amp;time interval ...</source>
        <translation>&amp;Tempo de simulação por ano ...</translation>
    </message>
    <message>
        <source>Use &amp;alternate pictures</source>
        <translation>Usar as imagens &amp;alternativas</translation>
    </message>
    <message>
        <source>Do not display &amp;warnings</source>
        <translation>Não mostrar os a&amp;visos</translation>
    </message>
    <message>
        <source>&amp;Explore with sliders...</source>
        <translation>&amp;Explorar com cursores...</translation>
    </message>
    <message>
        <source>The (&amp;2-species) Lotka-Volterra model</source>
        <translation>O modelo de Lotka-Volterra (&amp;2 espécies)</translation>
    </message>
    <message>
        <source>&amp;3-species Lotka-Volterra extension</source>
        <translation>Extensão a &amp;3 espécies</translation>
    </message>
    <message>
        <source>Application &amp;help</source>
        <translation>Ajuda do &amp;programa</translation>
    </message>
    <message>
        <source>&amp;Sweep a parameter...</source>
        <translation>&amp;Varrer um parâmetro...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>So&amp;bre</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Population of species 1</source>
        <translation>População da espécie 1</translation>
    </message>
    <message>
        <source>Change of species 1</source>
        <translation>Variação da espécie 1</translation>
    </message>
    <message>
        <source>Population of species 2</source>
        <translation>População da espécie 2</translation>
    </message>
    <message>
        <source>Change of species 2</source>
        <translation>Variação da espécie 2</translation>
    </message>
    <message>
        <source>Population of species 3</source>
        <translation>População da espécie 3</translation>
    </message>
    <message>
        <source>Change of species 3</source>
        <translation>Variação da espécie 3</translation>
    </message>
    <message>
        <source>Species 1 name</source>
        <translation>Nome da espécie 1</translation>
    </message>
    <message>
        <source>Species 1 initial population</source>
        <translation>População inicial da espécie 1</translation>
    </message>
    <message>
        <source>Species 2 name</source>
        <translation>Nome da espécie 2</translation>
    </message>
    <message>
        <source>Species 2 initial population</source>
        <translation>População inicial da espécie 2</translation>
    </message>
    <message>
        <source>Species 3 name</source>
        <translation>Nome da espécie 3</translation>
    </message>
    <message>
        <source>Species 3 initial population</source>
        <translation>População inicial da espécie 3</translation>
    </message>
    <message>
        <source>Rate a, species 1 natural growth rate</source>
        <translation>Taxa a, taxa de crescimento natural da espécie 1</translation>
    </message>
    <message>
        <source>Rate b, species 1 predation death rate</source>
        <translation>Taxa b, taxa de mortalidade por predação da espécie 1</translation>
    </message>
    <message>
        <source>Rate c, species 2 natural death rate</source>
        <translation>Taxa c, taxa de mortalidade natural da espécie 2</translation>
    </message>
    <message>
        <source>Rate d, species 2 predation growth rate</source>
        <translation>Taxa d, taxa de crescimento por predação da espécie 2</translation>
    </message>
    <message>
        <source>Rate e, species 2 predation death rate</source>
        <translation>Taxa e, taxa de mortalidade por predação da espécie 2</translation>
    </message>
    <message>
        <source>Rate f, species 3 natural death rate</source>
        <translation>Taxa f, taxa de mortalidade natural da espécie 3</translation>
    </message>
    <message>
        <source>Rate g, species 3 predation growth rate</source>
        <translation>Taxa g, taxa de crescimento por predação da espécie 3</translation>
    </message>
    <message>
        <source>Time period in years</source>
        <translation>Período em anos</translation>
    </message>
    <message>
        <source>Habitat</source>
        <translation>Habitat</translation>
    </message>
    <message>
        <source>The animals of the year shown</source>
        <translation>Os animais do ano mostrado</translation>
    </message>
    <message>
        <source>Invalid parameters</source>
        <translation>Parâmetros inválidos</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>About &quot;Zorvane&quot;</source>
        <translation>Sobre o «Zorvane»</translation>
    </message>
    <message>
        <source>Graphics problem</source>
        <translation>Problema gráfico</translation>
    </message>
    <message>
        <source>Simulation time interval</source>
        <translation>Tempo de simulação por ano</translation>
    </message>
    <message>
        <source>Simulation time in sec for 1 year real time</source>
        <translation>Tempo real em segundos para 1 ano simulado</translation>
    </message>
    <message>
        <source>&amp;Open lesson file...</source>
        <translation>Abrir &amp;lição...</translation>
    </message>
    <message>
        <source>Save &amp;inputs as...</source>
        <translation>&amp;Guardar os dados como...</translation>
    </message>
    <message>
        <source>&amp;Chance...</source>
        <translation>A&amp;caso...</translation>
    </message>
    <message>
        <source>Zorvane lessons (*.%1)</source>
        <translation>Lições do Zorvane (*.%1)</translation>
    </message>
    <message>
        <source>File not saved</source>
        <translation>Ficheiro não guardado</translation>
    </message>
    <message>
        <source>%1: %2.
Nothing has been saved.</source>
        <translation>%1: %2.
Nada foi guardado.</translation>
    </message>
    <message>
        <source>Save inputs as</source>
        <translation>Guardar os dados como</translation>
    </message>
    <message>
        <source>Caption of the lesson, shown in the sample chooser:</source>
        <translation>Título da lição, mostrado na escolha de exemplos:</translation>
    </message>
    <message>
        <source>Comment, shown under the caption in the sample chooser:</source>
        <translation>Comentário, mostrado sob o título na escolha de exemplos:</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2.
Nothing has been saved.</source>
        <translation>Não foi possível escrever o ficheiro «%1»: %2.
Nada foi guardado.</translation>
    </message>
    <message>
        <source>Open lesson file</source>
        <translation>Abrir uma lição</translation>
    </message>
    <message>
        <source>;;Sample files (*.ini);;All files (*)</source>
        <translation>;;Ficheiros de exemplos (*.ini);;Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>Lesson not opened</source>
        <translation>Lição não aberta</translation>
    </message>
    <message>
        <source>
The inputs are unchanged.</source>
        <translation>
Os dados ficam como estavam.</translation>
    </message>
    <message>
        <source>&amp;Accuracy of the run...</source>
        <translation>Precisão da &amp;simulação...</translation>
    </message>
    <message>
        <source>&amp;Open observations...</source>
        <translation>Abrir &amp;observações...</translation>
    </message>
    <message>
        <source>C&amp;lose observations</source>
        <translation>&amp;Fechar as observações</translation>
    </message>
    <message>
        <source>&amp;Fit to observations...</source>
        <translation>A&amp;justar às observações...</translation>
    </message>
    <message>
        <source>&amp;Table of the run...</source>
        <translation>&amp;Tabela da simulação...</translation>
    </message>
    <message>
        <source>Their fields and the names of the species left out are left empty.</source>
        <translation>Os seus campos e os nomes das espécies retiradas ficam vazios.</translation>
    </message>
    <message>
        <source>Close the lesson&apos;s note</source>
        <translation>Fechar a nota da lição</translation>
    </message>
    <message>
        <source>The lesson&apos;s caption and comment</source>
        <translation>Título e comentário da lição</translation>
    </message>
    <message>
        <source>Describe...</source>
        <translation>Descrever...</translation>
    </message>
    <message>
        <source>Run started: %1 years.</source>
        <translation>Simulação iniciada: %1 anos.</translation>
    </message>
    <message>
        <source>Run resumed in year %1.</source>
        <translation>Simulação retomada no ano %1.</translation>
    </message>
    <message>
        <source>Run paused in year %1: %2.</source>
        <translation>Simulação em pausa no ano %1: %2.</translation>
    </message>
    <message>
        <source>Run ended after %1 years: %2.</source>
        <translation>Simulação terminada ao fim de %1 anos: %2.</translation>
    </message>
    <message>
        <source>Run stopped in year %1.</source>
        <translation>Simulação parada no ano %1.</translation>
    </message>
    <message>
        <source>%1 died out in year %2.</source>
        <translation>%1 extinguiu-se no ano %2.</translation>
    </message>
    <message>
        <source>Year %1: %2.</source>
        <translation>Ano %1: %2.</translation>
    </message>
    <message>
        <source>Lines and &amp;marks for each species</source>
        <translation>Linhas e &amp;marcas para cada espécie</translation>
    </message>
    <message>
        <source>&amp;High contrast</source>
        <translation>Alto &amp;contraste</translation>
    </message>
    <message>
        <source>Text si&amp;ze</source>
        <translation>Tamanho do te&amp;xto</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Tamanho do texto</translation>
    </message>
    <message>
        <source>Zorvane keeps the text size of %1.</source>
        <translation>O Zorvane mantém o tamanho do texto de %1.</translation>
    </message>
    <message>
        <source>The text size of %1 takes effect when Zorvane starts next time.</source>
        <translation>O tamanho do texto de %1 aplica-se no próximo arranque do Zorvane.</translation>
    </message>
    <message>
        <source>Listen to the &amp;run</source>
        <translation>O&amp;uvir a simulação</translation>
    </message>
    <message>
        <source>Stop listening to the &amp;run</source>
        <translation>Parar de o&amp;uvir</translation>
    </message>
</context>
<context>
    <name>TAccuracyWindow</name>
    <message>
        <source>The program&apos;s own: %1 steps a year</source>
        <translation>O do programa: %1 passos por ano</translation>
    </message>
    <message>
        <source>%1 times coarser: %2 steps a year</source>
        <translation>%1 vezes mais longo: %2 passos por ano</translation>
    </message>
    <message>
        <source>Computing Euler&apos;s run over %1 years...</source>
        <translation>A calcular a simulação de Euler ao longo de %1 anos...</translation>
    </message>
    <message>
        <source>Computing the accurate solution and Euler&apos;s run over %1 years...</source>
        <translation>A calcular a solução precisa e a simulação de Euler ao longo de %1 anos...</translation>
    </message>
    <message>
        <source>Euler&apos;s method at %1 steps a year beside the accurate solution, over %2 years.</source>
        <translation>O método de Euler com %1 passos por ano ao lado da solução precisa, ao longo de %2 anos.</translation>
    </message>
    <message>
        <source>The populations grow beyond what the program can compute after year %1; the comparison ends there.</source>
        <translation>As populações crescem para além do que o programa consegue calcular depois do ano %1; a comparação termina aí.</translation>
    </message>
    <message>
        <source>At this step Euler&apos;s method leaves the range of the computer&apos;s numbers at year %1.</source>
        <translation>Com este passo, o método de Euler sai da gama de números do computador no ano %1.</translation>
    </message>
    <message>
        <source>out of range</source>
        <translation>fora da gama</translation>
    </message>
    <message>
        <source>Accuracy of the run</source>
        <translation>Precisão da simulação</translation>
    </message>
    <message>
        <source>Euler&apos;s step</source>
        <translation>Passo de Euler</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Progress of the computation</source>
        <translation>Progresso do cálculo</translation>
    </message>
    <message>
        <source>Euler&apos;s error grows in proportion to its step: a step ten times as long gives about ten times the difference (a method of the first order).</source>
        <translation>O erro do método de Euler cresce em proporção ao passo: um passo dez vezes mais longo dá cerca de dez vezes a diferença (um método de primeira ordem).</translation>
    </message>
    <message>
        <source>Picture of the run beside the accurate solution</source>
        <translation>Imagem da simulação ao lado da solução precisa</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>Espécie</translation>
    </message>
    <message>
        <source>Largest difference</source>
        <translation>Maior diferença</translation>
    </message>
    <message>
        <source>In per cent of its maximum</source>
        <translation>Em percentagem do seu máximo</translation>
    </message>
    <message>
        <source>At year</source>
        <translation>No ano</translation>
    </message>
    <message>
        <source>Largest difference of each species</source>
        <translation>Maior diferença de cada espécie</translation>
    </message>
    <message>
        <source>Euler&apos;s &amp;step</source>
        <translation>&amp;Passo de Euler</translation>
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
        <translation>Simulações aleatórias inválidas</translation>
    </message>
    <message>
        <source>Choose how many runs and a seed, then press Run.</source>
        <translation>Escolhe quantas simulações e uma semente e carrega em «Calcular».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid number.</source>
        <translation>«%1» não é um número válido.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number: the number of runs must be a whole number between 1 and %2.</source>
        <translation>«%1» não é um número inteiro: o número de simulações tem de ser um inteiro entre 1 e %2.</translation>
    </message>
    <message>
        <source>The number of runs must be between 1 and %1.</source>
        <translation>O número de simulações tem de estar entre 1 e %1.</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to %1.</source>
        <translation>A semente tem de ser um número inteiro de 0 a %1.</translation>
    </message>
    <message>
        <source>Computing %1 chance runs...</source>
        <translation>A calcular %1 simulações aleatórias...</translation>
    </message>
    <message>
        <source>%1 chance runs of seed %2 over %3 years, every event exact: %4 events in all. A prey whose predators have died out grows on by chance alone.</source>
        <translation>%1 simulações aleatórias de semente %2 ao longo de %3 anos, cada acontecimento exato: %4 acontecimentos ao todo. Uma presa cujos predadores se extinguiram continua a crescer só por acaso.</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Acaso</translation>
    </message>
    <message>
        <source>Number of runs</source>
        <translation>Número de simulações</translation>
    </message>
    <message>
        <source>From 1 to 10000</source>
        <translation>De 1 a 10000</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Semente</translation>
    </message>
    <message>
        <source>The same seed gives the same runs; another seed other runs</source>
        <translation>A mesma semente dá as mesmas simulações; outra semente, outras</translation>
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
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Progress of the chance runs</source>
        <translation>Progresso das simulações aleatórias</translation>
    </message>
    <message>
        <source>Picture of the chance runs</source>
        <translation>Imagem das simulações aleatórias</translation>
    </message>
    <message>
        <source>Above, every chance run faintly and the run of the equations in full colour; below, the fraction of runs in which each species had died out by each year.</source>
        <translation>Em cima, cada simulação aleatória em tom claro e a simulação das equações a cores; em baixo, a fração de simulações em que cada espécie se tinha extinguido em cada ano.</translation>
    </message>
    <message>
        <source>Extinctions</source>
        <translation>Extinções</translation>
    </message>
    <message>
        <source>Run to show in the habitat</source>
        <translation>Simulação a mostrar no habitat</translation>
    </message>
    <message>
        <source>R&amp;uns</source>
        <translation>Sim&amp;ulações</translation>
    </message>
    <message>
        <source>&amp;Seed</source>
        <translation>&amp;Semente</translation>
    </message>
    <message>
        <source>Run &amp;number</source>
        <translation>Simulação &amp;número</translation>
    </message>
    <message>
        <source>Show run %1 in the habitat</source>
        <translation>Mostrar a simulação %1 no habitat</translation>
    </message>
    <message>
        <source>%1 chance runs of seed %2 and the run of the equations</source>
        <translation>%1 simulações aleatórias de semente %2 e a simulação das equações</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>The main window&apos;s inputs have changed since these runs: Run computes runs of the inputs as they are now.</source>
        <translation>Os dados da janela principal mudaram desde estas simulações: «Calcular» calcula simulações dos dados tal como estão agora.</translation>
    </message>
</context>
<context>
    <name>TExploreWindow</name>
    <message>
        <source>Explore with sliders</source>
        <translation>Explorar com cursores</translation>
    </message>
    <message>
        <source>What the equations predict</source>
        <translation>O que as equações preveem</translation>
    </message>
    <message>
        <source>Graph of the explored run</source>
        <translation>Gráfico da simulação explorada</translation>
    </message>
    <message>
        <source>From 0 to ten times the value at opening</source>
        <translation>De 0 a dez vezes o valor ao abrir</translation>
    </message>
    <message>
        <source>From a tenth to ten times the value at opening</source>
        <translation>De um décimo a dez vezes o valor ao abrir</translation>
    </message>
    <message>
        <source>Value of %1</source>
        <translation>Valor de %1</translation>
    </message>
    <message>
        <source>&amp;Time period</source>
        <translation>&amp;Período</translation>
    </message>
    <message>
        <source>Time period in years</source>
        <translation>Período em anos</translation>
    </message>
    <message>
        <source>Use these values</source>
        <translation>Usar estes valores</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Repor</translation>
    </message>
    <message>
        <source>Returns the sliders to the values at opening</source>
        <translation>Repõe os cursores nos valores ao abrir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>The populations grow beyond what the program can compute.</source>
        <translation>As populações crescem para além do que o programa consegue calcular.</translation>
    </message>
    <message>
        <source>%1 of species %2%3</source>
        <translation>%1 da espécie %2%3</translation>
    </message>
    <message>
        <source>Writes the values shown beside the sliders into the main window&apos;s inputs</source>
        <translation>Escreve os valores mostrados junto aos cursores nos campos da janela principal</translation>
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
        <translation>Escreve os valores ajustados, tal como a tabela os mostra, nos campos da janela principal</translation>
    </message>
    <message>
        <source>not determined</source>
        <translation>não determinado</translation>
    </message>
    <message>
        <source>Fitted run and observations</source>
        <translation>Simulação ajustada e observações</translation>
    </message>
    <message>
        <source>Fit to observations</source>
        <translation>Ajustar às observações</translation>
    </message>
    <message>
        <source>Inputs to fit</source>
        <translation>Dados a ajustar</translation>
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
        <translation>Diferenças ao quadrado dos logaritmos das contagens</translation>
    </message>
    <message>
        <source>Squared differences of the counts</source>
        <translation>Diferenças ao quadrado das contagens</translation>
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
        <translation>Usar estes valores</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Progress of the fit</source>
        <translation>Progresso do ajuste</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Dado</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Fitted</source>
        <translation>Ajustado</translation>
    </message>
    <message>
        <source>Standard error</source>
        <translation>Erro-padrão</translation>
    </message>
    <message>
        <source>Fitted values</source>
        <translation>Valores ajustados</translation>
    </message>
    <message>
        <source>What the fit shows</source>
        <translation>O que o ajuste mostra</translation>
    </message>
    <message>
        <source>The fitted run with the observations</source>
        <translation>A simulação ajustada com as observações</translation>
    </message>
    <message>
        <source>The residuals over time</source>
        <translation>Os resíduos ao longo do tempo</translation>
    </message>
    <message>
        <source>No observations are open.</source>
        <translation>Não há observações abertas.</translation>
    </message>
    <message>
        <source>%1: %2 rows from %3 to %4, counts of %5</source>
        <translation>%1: %2 linhas de %3 a %4, contagens de %5</translation>
    </message>
    <message>
        <source>Open observations first: the graph window&apos;s context menu or Analysis &gt; &quot;Open observations...&quot;.</source>
        <translation>Abre primeiro umas observações: o menu de contexto da janela do gráfico ou Análise &gt; «Abrir observações...».</translation>
    </message>
    <message>
        <source>%1 is poorly determined: its standard error is larger than its value.</source>
        <translation>%1 está mal determinado: o seu erro-padrão é maior do que o seu valor.</translation>
    </message>
    <message>
        <source>squared differences of the logarithms</source>
        <translation>diferenças ao quadrado dos logaritmos</translation>
    </message>
    <message>
        <source>squared differences of the counts</source>
        <translation>diferenças ao quadrado das contagens</translation>
    </message>
    <message>
        <source>Misfit (%1, %2 counts): %3 before, %4 after.</source>
        <translation>Desajuste (%1, %2 contagens): %3 antes, %4 depois.</translation>
    </message>
    <message>
        <source>The fit did not converge: the values are the best it found.</source>
        <translation>O ajuste não convergiu: os valores são os melhores que encontrou.</translation>
    </message>
    <message>
        <source>%1 starting points tried, %2 local fits, %3 runs of the model.</source>
        <translation>%1 pontos de partida experimentados, %2 ajustes locais, %3 simulações do modelo.</translation>
    </message>
    <message>
        <source>Residuals: ln(model) - ln(count)</source>
        <translation>Resíduos: ln(modelo) - ln(contagem)</translation>
    </message>
    <message>
        <source>Residuals: model - count</source>
        <translation>Resíduos: modelo - contagem</translation>
    </message>
    <message>
        <source>The main window&apos;s inputs have changed since this fit: &quot;Use these values&quot; writes all the fit&apos;s inputs back, and Run fits the inputs as they are now.</source>
        <translation>Os dados da janela principal mudaram desde este ajuste: «Usar estes valores» volta a escrever todos os dados do ajuste, e «Calcular» ajusta os dados tal como estão agora.</translation>
    </message>
</context>
<context>
    <name>TfZRVG</name>
    <message>
        <source>Biology simulation: 3-species predator–prey model</source>
        <translation>Simulação de biologia: modelo predador–presa de 3 espécies</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Graph of the run</source>
        <translation>Gráfico da simulação</translation>
    </message>
    <message>
        <source>Values under the cursor</source>
        <translation>Valores sob o cursor</translation>
    </message>
    <message>
        <source>Kept %1.</source>
        <translation>Mantida: %1.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file of observations.</source>
        <translation>%1 é uma pasta, não um ficheiro de observações.</translation>
    </message>
    <message>
        <source>%1 is not a file that can be read whole, so not a file of observations.</source>
        <translation>%1 não é um ficheiro que possa ser lido inteiro, portanto não é um ficheiro de observações.</translation>
    </message>
    <message>
        <source>%1 is too large for a file of observations: it holds more than %2 MB.</source>
        <translation>%1 é demasiado grande para um ficheiro de observações: contém mais de %2 MB.</translation>
    </message>
    <message>
        <source>Open observations</source>
        <translation>Abrir observações</translation>
    </message>
    <message>
        <source>Observations (*.csv *.txt);;All files (*)</source>
        <translation>Observações (*.csv *.txt);;Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>Observations</source>
        <translation>Observações</translation>
    </message>
    <message>
        <source>Cannot read %1.</source>
        <translation>Não é possível ler %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The lesson names no observations, so those of %1 have been closed.</source>
        <translation>A lição não indica observações, por isso as de %1 foram fechadas.</translation>
    </message>
</context>
<context>
    <name>TfZRVH</name>
    <message>
        <source>3-species predator–prey model</source>
        <translation>Modelo predador–presa de 3 espécies</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>TPhaseWindow</name>
    <message>
        <source>Phase plane: 3-species predator–prey model</source>
        <translation>Plano de fase: modelo predador–presa de 3 espécies</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Phase plane of the run</source>
        <translation>Plano de fase da simulação</translation>
    </message>
    <message>
        <source>Values under the cursor</source>
        <translation>Valores sob o cursor</translation>
    </message>
    <message>
        <source>In the exact equations g·ln N + b·ln Q changes at the rate a·g − b·f = %1 per year.</source>
        <translation>Nas equações exatas, g·ln N + b·ln Q varia à taxa a·g − b·f = %1 por ano.</translation>
    </message>
    <message>
        <source>A species has died out, so the quantity V = d·N − c·ln N + b·P − a·ln P is not defined at the end of the run.</source>
        <translation>Uma espécie extinguiu-se, por isso a grandeza V = d·N − c·ln N + b·P − a·ln P não está definida no fim da simulação.</translation>
    </message>
    <message>
        <source>The Euler method has moved the orbit: V = d·N − c·ln N + b·P − a·ln P changed by %1% from the first sample to the last.</source>
        <translation>O método de Euler deslocou a órbita: V = d·N − c·ln N + b·P − a·ln P variou %1 % do primeiro ponto ao último.</translation>
    </message>
    <message>
        <source>Comparing the run with an accurate solution...</source>
        <translation>A comparar a simulação com uma solução precisa...</translation>
    </message>
    <message>
        <source>Beside an accurate solution the run differs by at most %1 % of a species&apos; largest population (%2, at year %3), as far as the accurate solution stays within the computer&apos;s numbers.</source>
        <translation>Ao lado de uma solução precisa, a simulação difere no máximo %1 % da maior população de uma espécie (%2, no ano %3), enquanto a solução precisa se mantém dentro dos números do computador.</translation>
    </message>
    <message>
        <source>Beside an accurate solution the run differs by at most %1 % of a species&apos; largest population (%2, at year %3).</source>
        <translation>Ao lado de uma solução precisa, a simulação difere no máximo %1 % da maior população de uma espécie (%2, no ano %3).</translation>
    </message>
</context>
<context>
    <name>TfZRVS</name>
    <message>
        <source>3-species predator-prey samples</source>
        <translation>Exemplos do modelo predador-presa de 3 espécies</translation>
    </message>
    <message>
        <source>Please, select one of the application included samples:</source>
        <translation>Escolhe um dos exemplos incluídos no programa:</translation>
    </message>
    <message>
        <source> Lowest-level species only</source>
        <translation> Só a espécie inferior</translation>
    </message>
    <message>
        <source> Mid-level species only</source>
        <translation> Só a espécie intermédia</translation>
    </message>
    <message>
        <source> No low-level species</source>
        <translation> Sem a espécie inferior</translation>
    </message>
    <message>
        <source> No mid-level species</source>
        <translation> Sem a espécie intermédia</translation>
    </message>
    <message>
        <source> No top-level species (periodic oscillation)</source>
        <translation> Sem a espécie superior (oscilação periódica)</translation>
    </message>
    <message>
        <source> No top-level species (extinction)</source>
        <translation> Sem a espécie superior (extinção)</translation>
    </message>
    <message>
        <source> All 3 species (periodic oscillation, ex. 1)</source>
        <translation> As 3 espécies (oscilação periódica, ex. 1)</translation>
    </message>
    <message>
        <source> All 3 species (periodic oscillation, ex. 2)</source>
        <translation> As 3 espécies (oscilação periódica, ex. 2)</translation>
    </message>
    <message>
        <source> All 3 species (top-level species extinction)</source>
        <translation> As 3 espécies (extinção da espécie superior)</translation>
    </message>
    <message>
        <source> All 3 species (non-monotonical fluctuations)</source>
        <translation> As 3 espécies (flutuações não monótonas)</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Escolher</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Please, select one of the samples of this lesson:</source>
        <translation>Escolhe um dos exemplos desta lição:</translation>
    </message>
</context>
<context>
    <name>TSweepWindow</name>
    <message>
        <source>Choose an input and a range, then press Run.</source>
        <translation>Escolhe um dado e um intervalo e carrega em «Calcular».</translation>
    </message>
    <message>
        <source>Invalid sweep</source>
        <translation>Varrimento inválido</translation>
    </message>
    <message>
        <source>Not computed.</source>
        <translation>Não calculado.</translation>
    </message>
    <message>
        <source>Sweep not computed</source>
        <translation>Varrimento não calculado</translation>
    </message>
    <message>
        <source>The system refused to start the threads of the runs.</source>
        <translation>O sistema recusou-se a iniciar as threads das simulações.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>Sweep a parameter</source>
        <translation>Varrer um parâmetro</translation>
    </message>
    <message>
        <source>Input to sweep</source>
        <translation>Dado a varrer</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>The first value of the sweep</source>
        <translation>O primeiro valor do varrimento</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Até</translation>
    </message>
    <message>
        <source>The last value of the sweep</source>
        <translation>O último valor do varrimento</translation>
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
        <translation>Variação das taxas em percentagem</translation>
    </message>
    <message>
        <source>Sensitivity runs each rate this many percent lower and higher</source>
        <translation>A sensibilidade calcula cada taxa esta percentagem mais baixa e mais alta</translation>
    </message>
    <message>
        <source>Linear steps</source>
        <translation>Passos lineares</translation>
    </message>
    <message>
        <source>Logarithmic steps</source>
        <translation>Passos logarítmicos</translation>
    </message>
    <message>
        <source>Lo&amp;garithmic populations</source>
        <translation>Populações lo&amp;garítmicas</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensibilidade</translation>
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
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Progress of the sweep</source>
        <translation>Progresso do varrimento</translation>
    </message>
    <message>
        <source>Picture of the sweep</source>
        <translation>Imagem do varrimento</translation>
    </message>
    <message>
        <source>Click a value to put it into the main window.</source>
        <translation>Clica num valor para o passar para a janela principal.</translation>
    </message>
    <message>
        <source>&amp;Input</source>
        <translation>&amp;Dado</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>D&amp;e</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>&amp;Até</translation>
    </message>
    <message>
        <source>&amp;Values</source>
        <translation>&amp;Valores</translation>
    </message>
    <message>
        <source>The main window&apos;s inputs have changed since this sweep: a click writes no value; Run sweeps the inputs as they are now.</source>
        <translation>Os dados da janela principal mudaram desde este varrimento: um clique não escreve nenhum valor; «Calcular» varre os dados tal como estão agora.</translation>
    </message>
</context>
<context>
    <name>TTableWindow</name>
    <message>
        <source>Table of the run</source>
        <translation>Tabela da simulação</translation>
    </message>
    <message>
        <source>Populations year by year</source>
        <translation>Populações ano a ano</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copies the selected cells as tab-separated text (Ctrl+C)</source>
        <translation>Copia as células selecionadas como texto separado por tabulações (Ctrl+C)</translation>
    </message>
    <message>
        <source>&amp;Export as CSV...</source>
        <translation>&amp;Exportar como CSV...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Table of the run: %1</source>
        <translation>Tabela da simulação: %1</translation>
    </message>
</context>
<context>
    <name>TRunPlayer</name>
    <message>
        <source>No sound device: the run cannot be heard on this computer.</source>
        <translation>Não há dispositivo de som: a simulação não pode ser ouvida neste computador.</translation>
    </message>
    <message>
        <source>The sound device could not be opened: the run cannot be heard.</source>
        <translation>Não foi possível abrir o dispositivo de som: a simulação não pode ser ouvida.</translation>
    </message>
    <message>
        <source>Listening: each species&apos; pitch follows its population, the whole run in %1 seconds.</source>
        <translation>A ouvir: a altura do som de cada espécie segue a sua população, toda a simulação em %1 segundos.</translation>
    </message>
    <message>
        <source>This build of Zorvane plays no sound: it was built without Qt Multimedia.</source>
        <translation>Esta versão do Zorvane não reproduz som: foi compilada sem o Qt Multimedia.</translation>
    </message>
</context>
<context>
    <name>Web</name>
    <message>
        <source>Copy link to this lesson</source>
        <translation>Copiar a ligação para esta lição</translation>
    </message>
    <message>
        <source>The link opens this lesson (it is also on the clipboard):</source>
        <translation>A ligação abre esta lição (também está na área de transferência):</translation>
    </message>
</context>
</TS>
