<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>HelpText</name>
    <message>
        <source>Unable to open file &quot;%1&quot;: it is not a regular file</source>
        <translation>无法打开文件“%1”：它不是普通文件</translation>
    </message>
    <message>
        <source>Unable to open file &quot;%1&quot;: %2</source>
        <translation>无法打开文件“%1”：%2</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; is too large to show: %2 bytes, at most %3 bytes</source>
        <translation>帮助文件“%1”太大，无法显示：%2 字节，最多 %3 字节</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; is too large to show: more than %2 bytes</source>
        <translation>帮助文件“%1”太大，无法显示：超过 %2 字节</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; is not UTF-8 text (line %2)</source>
        <translation>帮助文件“%1”不是 UTF-8 文本（第 %2 行）</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>Initial number of all species must be &gt;= 1 for proper graphical simulation</source>
        <translation>所有物种的初始数量必须 &gt;= 1，才能正常进行图形模拟</translation>
    </message>
    <message>
        <source>To many animals for proper graphical simulation</source>
        <translation>动物太多，无法正常进行图形模拟</translation>
    </message>
    <message>
        <source>3-species predator-prey model.</source>
        <translation>三物种捕食者–猎物模型。</translation>
    </message>
    <message>
        <source>3-species predator-prey model (lowest-level species only).</source>
        <translation>三物种捕食者–猎物模型（仅底层物种）。</translation>
    </message>
    <message>
        <source>3-species predator-prey model (mid-level species only).</source>
        <translation>三物种捕食者–猎物模型（仅中层物种）。</translation>
    </message>
    <message>
        <source>3-species predator-prey model (top-level species only).</source>
        <translation>三物种捕食者–猎物模型（仅顶层物种）。</translation>
    </message>
    <message>
        <source>3-species predator-prey model (no lowest-level species).</source>
        <translation>三物种捕食者–猎物模型（无底层物种）。</translation>
    </message>
    <message>
        <source>3-species predator-prey model (no mid-level species).</source>
        <translation>三物种捕食者–猎物模型（无中层物种）。</translation>
    </message>
    <message>
        <source>3-species predator-prey model (no top-level species).</source>
        <translation>三物种捕食者–猎物模型（无顶层物种）。</translation>
    </message>
    <message>
        <source>Lotka-Volterra values:</source>
        <translation>Lotka-Volterra 参数：</translation>
    </message>
    <message>
        <source>Population curves over %1 years.</source>
        <translation>%1 年内的种群数量曲线。</translation>
    </message>
    <message>
        <source>species %1 is absent.</source>
        <translation>物种 %1 不存在。</translation>
    </message>
    <message>
        <source>%1 (species %2) from %3 to %4.</source>
        <translation>%1（物种 %2）从 %3 到 %4。</translation>
    </message>
    <message>
        <source>lowest-level species</source>
        <translation>底层物种</translation>
    </message>
    <message>
        <source>mid-level species</source>
        <translation>中层物种</translation>
    </message>
    <message>
        <source>top-level species</source>
        <translation>顶层物种</translation>
    </message>
    <message>
        <source>Species 1 initial population must be greater than 0</source>
        <translation>物种 1 的初始种群数量必须大于 0</translation>
    </message>
    <message>
        <source>Species 2 initial population must be greater than 0</source>
        <translation>物种 2 的初始种群数量必须大于 0</translation>
    </message>
    <message>
        <source>Species 3 initial population must be greater than 0</source>
        <translation>物种 3 的初始种群数量必须大于 0</translation>
    </message>
    <message>
        <source>At least one species population must be greater than 0</source>
        <translation>至少一个物种的种群数量必须大于 0</translation>
    </message>
    <message>
        <source>Species 1 natural growth rate must be greater than 0</source>
        <translation>物种 1 的自然增长率必须大于 0</translation>
    </message>
    <message>
        <source>Species 1 predation death rate must be greater than 0</source>
        <translation>物种 1 的被捕食死亡率必须大于 0</translation>
    </message>
    <message>
        <source>Species 2 natural death rate must be greater than 0</source>
        <translation>物种 2 的自然死亡率必须大于 0</translation>
    </message>
    <message>
        <source>Species 2 predation growth rate must be greater than 0</source>
        <translation>物种 2 的捕食增长率必须大于 0</translation>
    </message>
    <message>
        <source>Species 2 predation death rate must be greater than 0</source>
        <translation>物种 2 的被捕食死亡率必须大于 0</translation>
    </message>
    <message>
        <source>Species 3 natural death rate must be greater than 0</source>
        <translation>物种 3 的自然死亡率必须大于 0</translation>
    </message>
    <message>
        <source>Species 3 predation growth rate must be greater than 0</source>
        <translation>物种 3 的捕食增长率必须大于 0</translation>
    </message>
    <message>
        <source>Time period must be greater than or equal to %1 years</source>
        <translation>时间段必须大于或等于 %1 年</translation>
    </message>
    <message>
        <source>Time period must be less than or equal to %1 years</source>
        <translation>时间段必须小于或等于 %1 年</translation>
    </message>
    <message>
        <source>Single species model</source>
        <translation>单物种模型</translation>
    </message>
    <message>
        <source>Parameters A, B, C, D, E, G set to 0!</source>
        <translation>参数 A、B、C、D、E、G 已设为 0！</translation>
    </message>
    <message>
        <source>Parameters A, B, D, E, F, G set to 0!</source>
        <translation>参数 A、B、D、E、F、G 已设为 0！</translation>
    </message>
    <message>
        <source>Parameters B, C, D, E, F, G set to 0!</source>
        <translation>参数 B、C、D、E、F、G 已设为 0！</translation>
    </message>
    <message>
        <source>Two species model</source>
        <translation>双物种模型</translation>
    </message>
    <message>
        <source>Parameters A, B, D set to 0!</source>
        <translation>参数 A、B、D 已设为 0！</translation>
    </message>
    <message>
        <source>Parameters B, C, D, E, G set to 0!</source>
        <translation>参数 B、C、D、E、G 已设为 0！</translation>
    </message>
    <message>
        <source>Parameters E, F, G set to 0!</source>
        <translation>参数 E、F、G 已设为 0！</translation>
    </message>
    <message>
        <source>The top predator can coexist: a·g = b·f</source>
        <translation>顶级捕食者可以共存：a·g = b·f</translation>
    </message>
    <message>
        <source>The top predator dies out: a·g &lt; b·f</source>
        <translation>顶级捕食者灭绝：a·g &lt; b·f</translation>
    </message>
    <message>
        <source>No balance: the swings grow wider and wider (a·g &gt; b·f)</source>
        <translation>没有平衡：波动越来越大（a·g &gt; b·f）</translation>
    </message>
    <message>
        <source>Prey and predator cycle around the equilibrium N* = c/d, P* = a/b</source>
        <translation>猎物和捕食者围绕平衡点 N* = c/d, P* = a/b 循环</translation>
    </message>
    <message>
        <source>Without the mid-level species the prey grows and the top predator starves</source>
        <translation>没有中层物种时，猎物不断增长，顶级捕食者饿死</translation>
    </message>
    <message>
        <source>Without predators the prey grows without limit</source>
        <translation>没有捕食者时，猎物无限增长</translation>
    </message>
    <message>
        <source>Without prey the mid-level species dies out, and the top predator with it</source>
        <translation>没有猎物时，中层物种灭绝，顶级捕食者也随之灭绝</translation>
    </message>
    <message>
        <source>Without prey the mid-level species dies out</source>
        <translation>没有猎物时，中层物种灭绝</translation>
    </message>
    <message>
        <source>Without its prey the top predator dies out</source>
        <translation>失去猎物后，顶级捕食者灭绝</translation>
    </message>
    <message>
        <source>run %1: </source>
        <translation>运行 %1：</translation>
    </message>
    <message>
        <source>same inputs</source>
        <translation>输入相同</translation>
    </message>
    <message>
        <source>%1 = %2 (now %3)</source>
        <translation>%1 = %2（现在 %3）</translation>
    </message>
    <message>
        <source>; one cycle takes %1 years; the run shows %2 full cycles</source>
        <translation>；一个周期为 %1 年；本次运行显示 %2 个完整周期</translation>
    </message>
    <message>
        <source>t = %1 years</source>
        <translation>t = %1 年</translation>
    </message>
    <message>
        <source>mouse</source>
        <translation>老鼠</translation>
    </message>
    <message>
        <source>worm</source>
        <translation>蚯蚓</translation>
    </message>
    <message>
        <source>snake</source>
        <translation>蛇</translation>
    </message>
    <message>
        <source>robin</source>
        <translation>知更鸟</translation>
    </message>
    <message>
        <source>owl</source>
        <translation>猫头鹰</translation>
    </message>
    <message>
        <source>falcon</source>
        <translation>隼</translation>
    </message>
    <message>
        <source>The simulation time interval must be from %1 to %2 seconds per year.</source>
        <translation>模拟时间间隔必须为每年 %1 到 %2 秒。</translation>
    </message>
    <message>
        <source>The range of %1 must have finite ends.</source>
        <translation>%1 的范围两端必须是有限值。</translation>
    </message>
    <message>
        <source>&quot;From&quot; must be smaller than &quot;To&quot;.</source>
        <translation>“起始值”必须小于“终止值”。</translation>
    </message>
    <message>
        <source>The number of values must be between %1 and %2.</source>
        <translation>取值个数必须在 %1 到 %2 之间。</translation>
    </message>
    <message>
        <source>The values of %1 must not be negative.</source>
        <translation>%1 的值不能为负。</translation>
    </message>
    <message>
        <source>Logarithmic steps need a range above 0.</source>
        <translation>对数步长要求范围大于 0。</translation>
    </message>
    <message>
        <source>The species of %1 takes no part in the run; give it an initial population first.</source>
        <translation>%1 所属的物种没有参与运行；请先给它一个初始种群数量。</translation>
    </message>
    <message>
        <source>An initial population swept must stay above 0.</source>
        <translation>被扫描的初始种群数量必须始终大于 0。</translation>
    </message>
    <message>
        <source>The change of the rates must be more than 0 and less than 100 %.</source>
        <translation>速率的变化必须大于 0 且小于 100 %。</translation>
    </message>
    <message>
        <source>Computing %1 runs...</source>
        <translation>正在计算 %1 次运行...</translation>
    </message>
    <message>
        <source>%1 runs of %2 from %3 to %4 over %5 years. Click a value to use it.</source>
        <translation>%2 从 %3 到 %4 的 %1 次运行，历时 %5 年。点击某个值即可使用它。</translation>
    </message>
    <message>
        <source>Each of the seven rates %1 % lower and higher, over %2 years.</source>
        <translation>七个速率各降低和提高 %1 %，历时 %2 年。</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>%1 (animals)</source>
        <translation>%1（只）</translation>
    </message>
    <message>
        <source>From</source>
        <translation>起始值</translation>
    </message>
    <message>
        <source>To</source>
        <translation>终止值</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>取值个数</translation>
    </message>
    <message>
        <source>± %</source>
        <translation>± %</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: &quot;%2&quot; is not a valid number.</source>
        <translation>“%1”：“%2”不是有效的数字。</translation>
    </message>
    <message>
        <source>%1 of them grew beyond %2 animals, more than any habitat holds.</source>
        <translation>其中 %1 个超过了 %2 只动物，比任何栖息地能容纳的都多。</translation>
    </message>
    <message>
        <source>Too many animals for exact chance runs: at the start&apos;s rates a run would need about %1 events, more than %2. Make the populations or the period smaller.</source>
        <translation>动物太多，无法进行精确的随机模拟：按初始时的速率，一次运行大约需要 %1 个事件，超过 %2 个。请减小种群数量或缩短时间段。</translation>
    </message>
    <message>
        <source>Too many animals for exact chance runs: at the start&apos;s rates a run would need more than %1 events. Make the populations or the period smaller.</source>
        <translation>动物太多，无法进行精确的随机模拟：按初始时的速率，一次运行需要超过 %1 个事件。请减小种群数量或缩短时间段。</translation>
    </message>
    <message>
        <source>Too many animals for exact chance runs: a run needed more than %1 events. Make the populations or the period smaller.</source>
        <translation>动物太多，无法进行精确的随机模拟：一次运行需要超过 %1 个事件。请减小种群数量或缩短时间段。</translation>
    </message>
    <message>
        <source>species %1</source>
        <translation>物种 %1</translation>
    </message>
    <message>
        <source>%1: never died out</source>
        <translation>%1：从未灭绝</translation>
    </message>
    <message>
        <source>%1: died out in %2 % of runs, after %3 years on average</source>
        <translation>%1：在 %2 % 的运行中灭绝，平均在 %3 年后</translation>
    </message>
    <message>
        <source>A fit needs observations at two times at least; the file has one row.</source>
        <translation>拟合至少需要两个时间点的观测数据；该文件只有一行。</translation>
    </message>
    <message>
        <source>All the observed counts are 0 or missing: there is nothing to fit.</source>
        <translation>所有观测数量都为 0 或缺失：没有可拟合的数据。</translation>
    </message>
    <message>
        <source>The observations have counts of %1, but species %2 takes no part in the run: give it an initial population above 0.</source>
        <translation>观测数据中有 %1 的数量，但物种 %2 没有参与运行：请给它一个大于 0 的初始种群数量。</translation>
    </message>
    <message>
        <source>The count of %1 at %2 is 0, which has no logarithm: fit the counts themselves, or leave that cell empty.</source>
        <translation>%1 在 %2 时的数量为 0，0 没有对数：请改为拟合数量本身，或将该单元格留空。</translation>
    </message>
    <message>
        <source>The fit starts from the main window&apos;s values, and %1 is 0 there: give it a value above 0, or leave it out of the fit.</source>
        <translation>拟合从主窗口的数值开始，而那里 %1 为 0：请给它一个大于 0 的值，或不拟合它。</translation>
    </message>
    <message>
        <source>Choose at least one input to fit.</source>
        <translation>请至少选择一个要拟合的输入项。</translation>
    </message>
    <message>
        <source>%1 inputs cannot be fitted to %2 counts: choose fewer inputs.</source>
        <translation>%1 个输入项无法拟合 %2 个数量：请少选一些输入项。</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: the value &quot;%3&quot; of &quot;%4&quot; in [%5] is not a whole number.</source>
        <translation>“%1”，第 %2 行：[%5] 中“%4”的值“%3”不是整数。</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: the value &quot;%3&quot; of &quot;%4&quot; in [%5] is not a number.</source>
        <translation>“%1”，第 %2 行：[%5] 中“%4”的值“%3”不是数字。</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: the text is UTF-16; save the lesson as UTF-8 text.</source>
        <translation>“%1”，第 %2 行：文本为 UTF-16 编码；请将课件保存为 UTF-8 文本。</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: the text is not UTF-8 but in another encoding (Latin-1, perhaps); save the lesson as UTF-8 text.</source>
        <translation>“%1”，第 %2 行：文本不是 UTF-8，而是其他编码（可能是 Latin-1）；请将课件保存为 UTF-8 文本。</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: the file holds binary data, not the text of a lesson.</source>
        <translation>“%1”，第 %2 行：文件包含二进制数据，而不是课件文本。</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: &quot;%3&quot; is not a line of a sample file, which holds [sections], key=value lines and ; comments.</source>
        <translation>“%1”，第 %2 行：“%3”不是示例文件中的行；示例文件只包含 [节]、键=值 行和以 ; 开头的注释。</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: [%3] is not one of [Sample1] to [Sample10]: a lesson holds at most ten samples.</source>
        <translation>“%1”，第 %2 行：[%3] 不在 [Sample1] 到 [Sample10] 之间：一个课件最多包含十个示例。</translation>
    </message>
    <message>
        <source>Sample %1</source>
        <translation>示例 %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no sample: a lesson has sections [Sample1] to [Sample10].</source>
        <translation>“%1”不包含示例：课件应包含 [Sample1] 到 [Sample10] 节。</translation>
    </message>
    <message>
        <source>The lesson file &quot;%1&quot; cannot be read: %2.</source>
        <translation>无法读取课件文件“%1”：%2。</translation>
    </message>
    <message>
        <source>The lesson file &quot;%1&quot; does not exist (any more).</source>
        <translation>课件文件“%1”不存在（或已不存在）。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a lesson file.</source>
        <translation>“%1”是文件夹，不是课件文件。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file that can be read whole, so not a lesson file.</source>
        <translation>“%1”不是可以完整读取的文件，因此不是课件文件。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large for a lesson file: %2 KB, where a lesson takes at most %3 KB.</source>
        <translation>“%1”作为课件文件太大：%2 KB，而课件最多 %3 KB。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid number</source>
        <translation>“%1”不是有效的数字</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid whole number</source>
        <translation>“%1”不是有效的整数</translation>
    </message>
    <message>
        <source>Line %1, column %2: a second column for &quot;%3&quot;.</source>
        <translation>第 %1 行，第 %2 列：“%3”的第二个列。</translation>
    </message>
    <message>
        <source>The file holds no header row and no observations.</source>
        <translation>文件既没有表头行，也没有观测数据。</translation>
    </message>
    <message>
        <source>Line %1: the header names no column of counts after the column of times.</source>
        <translation>第 %1 行：表头在时间列之后没有数量列。</translation>
    </message>
    <message>
        <source>Line %1, column %2: more than three columns of counts; there are three species.</source>
        <translation>第 %1 行，第 %2 列：数量列超过三个；只有三个物种。</translation>
    </message>
    <message>
        <source>Line %1: the header is not followed by any row of observations.</source>
        <translation>第 %1 行：表头之后没有任何观测数据行。</translation>
    </message>
    <message>
        <source>Line %1: the first row holds numbers; a header row naming the columns comes first.</source>
        <translation>第 %1 行：第一行是数字；应先有一行给各列命名的表头。</translation>
    </message>
    <message>
        <source>Line %1, column %2: more cells than the header has (%3).</source>
        <translation>第 %1 行，第 %2 列：单元格比表头多（%3 个）。</translation>
    </message>
    <message>
        <source>Line %1, column %2: the time is missing.</source>
        <translation>第 %1 行，第 %2 列：缺少时间。</translation>
    </message>
    <message>
        <source>Line %1, column %2: &quot;%3&quot; is not a number.</source>
        <translation>第 %1 行，第 %2 列：“%3”不是数字。</translation>
    </message>
    <message>
        <source>Line %1, column %2: the times must increase, but %3 follows %4.</source>
        <translation>第 %1 行，第 %2 列：时间必须递增，但 %3 在 %4 之后。</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3 is more than %4 years after the first time, %5.</source>
        <translation>第 %1 行，第 %2 列：%3 比第一个时间 %5 晚了 %4 年以上。</translation>
    </message>
    <message>
        <source>Line %1, column %2: a count cannot be negative (%3).</source>
        <translation>第 %1 行，第 %2 列：数量不能为负（%3）。</translation>
    </message>
    <message>
        <source>The initial populations are beyond what the program can compute: %1 overflows in the run&apos;s first step. Choose smaller initial populations.</source>
        <translation>初始种群数量超出了程序的计算范围：%1 在运行的第一步就溢出了。请选择较小的初始种群数量。</translation>
    </message>
    <message>
        <source>The population of %1 grows beyond what the program can compute after %2 years. Choose a shorter time period or smaller rates.</source>
        <translation>%1 的种群数量在 %2 年后超出了程序的计算范围。请选择较短的时间段或较小的速率。</translation>
    </message>
    <message>
        <source>The populations grow beyond what the program can compute. Choose a shorter time period or smaller rates.</source>
        <translation>种群数量超出了程序的计算范围。请选择较短的时间段或较小的速率。</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: [%3] gives no value of &quot;%4&quot;; every sample of a lesson gives n0, p0, q0, a to g and time.</source>
        <translation>“%1”，第 %2 行：[%3] 没有给出“%4”的值；课件的每个示例都要给出 n0、p0、q0、a 到 g 以及 time。</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: [%3] is not one of [Sample1] to [Sample10]: samples are numbered from 1, without leading zeros.</source>
        <translation>“%1”，第 %2 行：[%3] 不在 [Sample1] 到 [Sample10] 之间：示例从 1 开始编号，前面不加 0。</translation>
    </message>
    <message>
        <source>Line %1: the text is UTF-16; save the observations as UTF-8 text.</source>
        <translation>第 %1 行：文本为 UTF-16 编码；请将观测数据保存为 UTF-8 文本。</translation>
    </message>
    <message>
        <source>Line %1: the file holds binary data, not observations.</source>
        <translation>第 %1 行：文件包含二进制数据，而不是观测数据。</translation>
    </message>
    <message>
        <source>The file holds times but no count: every cell of its columns of counts is empty.</source>
        <translation>文件有时间但没有数量：数量列的每个单元格都是空的。</translation>
    </message>
    <message>
        <source>; one cycle takes %1 years (measured over the one full cycle the run shows)</source>
        <translation>；一个周期为 %1 年（在本次运行显示的一个完整周期上测得）</translation>
    </message>
    <message>
        <source>; one cycle takes %1 years (measured on the model&apos;s orbit continued beyond the %2 years shown)</source>
        <translation>；一个周期为 %1 年（在显示的 %2 年之后继续计算的模型轨道上测得）</translation>
    </message>
    <message>
        <source>Population curves from year %1 to year %2 of %3.</source>
        <translation>%3 年中第 %1 年到第 %2 年的种群数量曲线。</translation>
    </message>
    <message>
        <source>%1 takes no part.</source>
        <translation>%1 不参与。</translation>
    </message>
    <message>
        <source>%1: from %2, lowest %3 in year %4, highest %5 in year %6.</source>
        <translation>%1：起始为 %2，第 %4 年最少，为 %3，第 %6 年最多，为 %5。</translation>
    </message>
    <message>
        <source>%1 dies out in year %2.</source>
        <translation>%1 在第 %2 年灭绝。</translation>
    </message>
    <message>
        <source>The run shows no cycle that repeats.</source>
        <translation>本次运行没有出现重复的周期。</translation>
    </message>
    <message>
        <source>The habitat in year %1 of %2.</source>
        <translation>%2 年中第 %1 年的栖息地。</translation>
    </message>
    <message>
        <source>%1: %2 animals, shown by %3 pictures.</source>
        <translation>%1：%2 只动物，用 %3 张图片表示。</translation>
    </message>
    <message>
        <source>Phase plane of %1 across and %2 up: the orbit runs from %3 to %4 %1 and from %5 to %6 %2.</source>
        <translation>横轴为 %1、纵轴为 %2 的相平面：轨道上 %1 从 %3 到 %4，%2 从 %5 到 %6。</translation>
    </message>
    <message>
        <source>It goes around the equilibrium (%1).</source>
        <translation>轨道环绕平衡点（%1）。</translation>
    </message>
    <message>
        <source>The equilibrium (%1) lies outside it.</source>
        <translation>平衡点（%1）在轨道之外。</translation>
    </message>
    <message>
        <source>Sweep of %1 from %2 to %3 in %4 runs.</source>
        <translation>%1 从 %2 到 %3 的参数扫描，共 %4 次运行。</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 到 %2</translation>
    </message>
    <message>
        <source>%1 survives at every value.</source>
        <translation>%1 在每个值下都存活。</translation>
    </message>
    <message>
        <source>%1 dies out at every value.</source>
        <translation>%1 在每个值下都灭绝。</translation>
    </message>
    <message>
        <source>%1 dies out at %2 = %3.</source>
        <translation>%2 = %3 时 %1 灭绝。</translation>
    </message>
    <message>
        <source>%1 chance runs over %2 years: %3.</source>
        <translation>%2 年内的 %1 次随机运行：%3。</translation>
    </message>
    <message>
        <source>Fitted values: %1. The misfit was %2 before the fit and is %3 after it.</source>
        <translation>拟合值：%1。拟合偏差在拟合前为 %2，拟合后为 %3。</translation>
    </message>
    <message>
        <source>Phase plane of %1 across and %2 up, zoomed to %3 to %4 %1 and %5 to %6 %2.</source>
        <translation>横轴为 %1、纵轴为 %2 的相平面，已缩放到 %1 从 %3 到 %4、%2 从 %5 到 %6。</translation>
    </message>
    <message>
        <source>The orbit there runs from %1 to %2 %3 and from %4 to %5 %6.</source>
        <translation>该处的轨道上 %3 从 %1 到 %2，%6 从 %4 到 %5。</translation>
    </message>
    <message>
        <source>No part of the orbit lies there.</source>
        <translation>轨道没有任何部分在该处。</translation>
    </message>
    <message>
        <source>Years %1 to %2 shown.</source>
        <translation>显示第 %1 年到第 %2 年。</translation>
    </message>
    <message>
        <source>%1: died out by year %2 in %3 % of runs.</source>
        <translation>%1：到第 %2 年为止，在 %3 % 的运行中已灭绝。</translation>
    </message>
</context>
<context>
    <name>PictureCommands</name>
    <message>
        <source>Copy picture</source>
        <translation>复制图片</translation>
    </message>
    <message>
        <source>Save picture as PNG...</source>
        <translation>将图片另存为 PNG...</translation>
    </message>
    <message>
        <source>Save picture as SVG...</source>
        <translation>将图片另存为 SVG...</translation>
    </message>
    <message>
        <source>Save picture as PDF...</source>
        <translation>将图片另存为 PDF...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>打印...</translation>
    </message>
    <message>
        <source>Export data as CSV...</source>
        <translation>将数据导出为 CSV...</translation>
    </message>
    <message>
        <source>Phase plane...</source>
        <translation>相平面...</translation>
    </message>
    <message>
        <source>Keep for comparison</source>
        <translation>保留以便比较</translation>
    </message>
    <message>
        <source>Clear comparison</source>
        <translation>清除比较</translation>
    </message>
    <message>
        <source>Sweep a parameter...</source>
        <translation>参数扫描...</translation>
    </message>
    <message>
        <source>Explore with sliders...</source>
        <translation>用滑块探索...</translation>
    </message>
    <message>
        <source>File not saved</source>
        <translation>文件未保存</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2.
Nothing has been saved.</source>
        <translation>无法写入文件“%1”：%2。
没有保存任何内容。</translation>
    </message>
    <message>
        <source>Save picture as PNG</source>
        <translation>将图片另存为 PNG</translation>
    </message>
    <message>
        <source>Save picture as SVG</source>
        <translation>将图片另存为 SVG</translation>
    </message>
    <message>
        <source>Save picture as PDF</source>
        <translation>将图片另存为 PDF</translation>
    </message>
    <message>
        <source>Export data as CSV</source>
        <translation>将数据导出为 CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>Not printed</source>
        <translation>未打印</translation>
    </message>
    <message>
        <source>Printing to &quot;%1&quot; could not begin.
Nothing has been printed.</source>
        <translation>无法开始打印到“%1”。
没有打印任何内容。</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG 图片 (*.png)</translation>
    </message>
    <message>
        <source>SVG pictures (*.svg)</source>
        <translation>SVG 图片 (*.svg)</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF 文档 (*.pdf)</translation>
    </message>
    <message>
        <source>Export every run as CSV...</source>
        <translation>将每次运行导出为 CSV...</translation>
    </message>
    <message>
        <source>Chance...</source>
        <translation>随机模拟...</translation>
    </message>
    <message>
        <source>Accuracy of the run...</source>
        <translation>运行的精度...</translation>
    </message>
    <message>
        <source>Open observations...</source>
        <translation>打开观测数据...</translation>
    </message>
    <message>
        <source>Close observations</source>
        <translation>关闭观测数据</translation>
    </message>
    <message>
        <source>Fit to observations...</source>
        <translation>拟合观测数据...</translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>重置缩放</translation>
    </message>
    <message>
        <source>Files with title and rates</source>
        <translation>文件带标题和速率</translation>
    </message>
    <message>
        <source>Table of the run</source>
        <translation>运行数据表</translation>
    </message>
    <message>
        <source>Describe...</source>
        <translation>用文字描述...</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>收听</translation>
    </message>
    <message>
        <source>Stop listening</source>
        <translation>停止收听</translation>
    </message>
</context>
<context>
    <name>Plot</name>
    <message>
        <source>start of the run</source>
        <translation>运行起点</translation>
    </message>
    <message>
        <source>equilibrium</source>
        <translation>平衡点</translation>
    </message>
    <message>
        <source>[Years]</source>
        <translation>[年]</translation>
    </message>
    <message>
        <source>%1 (logarithmic)</source>
        <translation>%1（对数）</translation>
    </message>
    <message>
        <source>population (logarithmic)</source>
        <translation>种群数量（对数）</translation>
    </message>
    <message>
        <source>population</source>
        <translation>种群数量</translation>
    </message>
    <message>
        <source>%1 survives →</source>
        <translation>%1 存活 →</translation>
    </message>
    <message>
        <source>← %1 survives</source>
        <translation>← %1 存活</translation>
    </message>
    <message>
        <source>Change of the mean population when a rate is %1 % lower (light) or higher (full)</source>
        <translation>某速率降低（浅色）或提高（深色）%1 % 时平均种群数量的变化</translation>
    </message>
    <message>
        <source>%1 (mean %2)</source>
        <translation>%1（平均 %2）</translation>
    </message>
    <message>
        <source>run %1</source>
        <translation>运行 %1</translation>
    </message>
    <message>
        <source>Euler&apos;s method, %1 steps a year</source>
        <translation>欧拉法，每年 %1 步</translation>
    </message>
    <message>
        <source>accurate solution (Dormand–Prince, tolerance %1)</source>
        <translation>精确解（Dormand–Prince，容差 %1）</translation>
    </message>
    <message>
        <source>Difference from the accurate solution, in per cent of each species&apos; largest population</source>
        <translation>与精确解的差，以各物种最大种群数量的百分比表示</translation>
    </message>
    <message>
        <source>died out by year</source>
        <translation>截至该年已灭绝</translation>
    </message>
    <message>
        <source>years since %1</source>
        <translation>自 %1 年起的年数</translation>
    </message>
    <message>
        <source>observed</source>
        <translation>观测值</translation>
    </message>
    <message>
        <source>observed (%1)</source>
        <translation>观测值（%1）</translation>
    </message>
    <message>
        <source>time 0 is %1 in the observations</source>
        <translation>时间 0 对应观测数据中的 %1</translation>
    </message>
</context>
<context>
    <name>TZrvApplication</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>TfZRV</name>
    <message>
        <source>Biology simulation: 3-species predator–prey model</source>
        <translation>生物模拟：三物种捕食者–猎物模型</translation>
    </message>
    <message>
        <source>Species1:</source>
        <translation>物种1：</translation>
    </message>
    <message>
        <source>Species2:</source>
        <translation>物种2：</translation>
    </message>
    <message>
        <source>Species3:</source>
        <translation>物种3：</translation>
    </message>
    <message>
        <source>Species (low-mid-top)</source>
        <translation>物种（底层-中层-顶层）</translation>
    </message>
    <message>
        <source>Name species 1</source>
        <translation>物种 1 的名称</translation>
    </message>
    <message>
        <source>Initial populationsize species 1</source>
        <translation>物种 1 的初始种群数量</translation>
    </message>
    <message>
        <source>Name species 2</source>
        <translation>物种 2 的名称</translation>
    </message>
    <message>
        <source>Initial populationsize species 2</source>
        <translation>物种 2 的初始种群数量</translation>
    </message>
    <message>
        <source>Name species 3</source>
        <translation>物种 3 的名称</translation>
    </message>
    <message>
        <source>Initial populationsize species 3</source>
        <translation>物种 3 的初始种群数量</translation>
    </message>
    <message>
        <source>Lotka-Volterra parameters</source>
        <translation>Lotka-Volterra 参数</translation>
    </message>
    <message>
        <source>Sp. 1 natural growth rate (a)</source>
        <translation>物种1 自然增长率 (a)</translation>
    </message>
    <message>
        <source>Natural growth rate of prey in the absence of predation</source>
        <translation>没有捕食时猎物的自然增长率</translation>
    </message>
    <message>
        <source>per year</source>
        <translation>每年</translation>
    </message>
    <message>
        <source>Sp. 1 predation death rate (b)</source>
        <translation>物种1 被捕食死亡率 (b)</translation>
    </message>
    <message>
        <source>Death rate per encounter of prey due to predation</source>
        <translation>猎物每次与捕食者相遇因被捕食而死亡的比率</translation>
    </message>
    <message>
        <source>Sp. 2 natural death rate (c)</source>
        <translation>物种2 自然死亡率 (c)</translation>
    </message>
    <message>
        <source>Natural death rate of predator in the absence of food (prey)</source>
        <translation>没有食物（猎物）时捕食者的自然死亡率</translation>
    </message>
    <message>
        <source>Sp. 2 predation growth rate (d)</source>
        <translation>物种2 捕食增长率 (d)</translation>
    </message>
    <message>
        <source>Predator growth rate per 1 prey eaten</source>
        <translation>捕食者每吃掉 1 只猎物的增长率</translation>
    </message>
    <message>
        <source>Sp. 2 predation death rate (e)</source>
        <translation>物种2 被捕食死亡率 (e)</translation>
    </message>
    <message>
        <source>Sp. 3 natural death rate (f)</source>
        <translation>物种3 自然死亡率 (f)</translation>
    </message>
    <message>
        <source>Sp. 3 predation growth rate (g)</source>
        <translation>物种3 捕食增长率 (g)</translation>
    </message>
    <message>
        <source>Time period:</source>
        <translation>时间段：</translation>
    </message>
    <message>
        <source>Simulation duration (time period to consider)</source>
        <translation>模拟时长（要考察的时间段）</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>图表</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>设置(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Analysis</source>
        <translation>分析(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Samples ...</source>
        <translation>示例(&amp;S)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Simulation &amp;time interval ...</source>
        <translation>模拟时间间隔(&amp;T)...</translation>
    </message>
    <message>
        <source>Use &amp;alternate pictures</source>
        <translation>使用另一套图片(&amp;A)</translation>
    </message>
    <message>
        <source>Do not display &amp;warnings</source>
        <translation>不显示警告(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Explore with sliders...</source>
        <translation>用滑块探索(&amp;E)...</translation>
    </message>
    <message>
        <source>The (&amp;2-species) Lotka-Volterra model</source>
        <translation>（双物种）Lotka-Volterra 模型(&amp;2)</translation>
    </message>
    <message>
        <source>&amp;3-species Lotka-Volterra extension</source>
        <translation>三物种 Lotka-Volterra 扩展模型(&amp;3)</translation>
    </message>
    <message>
        <source>Application &amp;help</source>
        <translation>程序帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Sweep a parameter...</source>
        <translation>参数扫描(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Population of species 1</source>
        <translation>物种 1 的种群数量</translation>
    </message>
    <message>
        <source>Change of species 1</source>
        <translation>物种 1 的变化</translation>
    </message>
    <message>
        <source>Population of species 2</source>
        <translation>物种 2 的种群数量</translation>
    </message>
    <message>
        <source>Change of species 2</source>
        <translation>物种 2 的变化</translation>
    </message>
    <message>
        <source>Population of species 3</source>
        <translation>物种 3 的种群数量</translation>
    </message>
    <message>
        <source>Change of species 3</source>
        <translation>物种 3 的变化</translation>
    </message>
    <message>
        <source>Species 1 name</source>
        <translation>物种 1 名称</translation>
    </message>
    <message>
        <source>Species 1 initial population</source>
        <translation>物种 1 初始种群数量</translation>
    </message>
    <message>
        <source>Species 2 name</source>
        <translation>物种 2 名称</translation>
    </message>
    <message>
        <source>Species 2 initial population</source>
        <translation>物种 2 初始种群数量</translation>
    </message>
    <message>
        <source>Species 3 name</source>
        <translation>物种 3 名称</translation>
    </message>
    <message>
        <source>Species 3 initial population</source>
        <translation>物种 3 初始种群数量</translation>
    </message>
    <message>
        <source>Rate a, species 1 natural growth rate</source>
        <translation>速率 a，物种 1 的自然增长率</translation>
    </message>
    <message>
        <source>Rate b, species 1 predation death rate</source>
        <translation>速率 b，物种 1 的被捕食死亡率</translation>
    </message>
    <message>
        <source>Rate c, species 2 natural death rate</source>
        <translation>速率 c，物种 2 的自然死亡率</translation>
    </message>
    <message>
        <source>Rate d, species 2 predation growth rate</source>
        <translation>速率 d，物种 2 的捕食增长率</translation>
    </message>
    <message>
        <source>Rate e, species 2 predation death rate</source>
        <translation>速率 e，物种 2 的被捕食死亡率</translation>
    </message>
    <message>
        <source>Rate f, species 3 natural death rate</source>
        <translation>速率 f，物种 3 的自然死亡率</translation>
    </message>
    <message>
        <source>Rate g, species 3 predation growth rate</source>
        <translation>速率 g，物种 3 的捕食增长率</translation>
    </message>
    <message>
        <source>Time period in years</source>
        <translation>以年为单位的时间段</translation>
    </message>
    <message>
        <source>Habitat</source>
        <translation>栖息地</translation>
    </message>
    <message>
        <source>The animals of the year shown</source>
        <translation>所显示年份的动物</translation>
    </message>
    <message>
        <source>Invalid parameters</source>
        <translation>参数无效</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>About &quot;Zorvane&quot;</source>
        <translation>关于“Zorvane”</translation>
    </message>
    <message>
        <source>Graphics problem</source>
        <translation>图形问题</translation>
    </message>
    <message>
        <source>Simulation time interval</source>
        <translation>模拟时间间隔</translation>
    </message>
    <message>
        <source>Simulation time in sec for 1 year real time</source>
        <translation>现实中 1 年对应的模拟时间（秒）</translation>
    </message>
    <message>
        <source>&amp;Open lesson file...</source>
        <translation>打开课件文件(&amp;O)...</translation>
    </message>
    <message>
        <source>Save &amp;inputs as...</source>
        <translation>将输入另存为(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Chance...</source>
        <translation>随机模拟(&amp;C)...</translation>
    </message>
    <message>
        <source>Zorvane lessons (*.%1)</source>
        <translation>Zorvane 课件 (*.%1)</translation>
    </message>
    <message>
        <source>File not saved</source>
        <translation>文件未保存</translation>
    </message>
    <message>
        <source>%1: %2.
Nothing has been saved.</source>
        <translation>%1：%2。
没有保存任何内容。</translation>
    </message>
    <message>
        <source>Save inputs as</source>
        <translation>将输入另存为</translation>
    </message>
    <message>
        <source>Caption of the lesson, shown in the sample chooser:</source>
        <translation>课件标题，显示在示例选择窗口中：</translation>
    </message>
    <message>
        <source>Comment, shown under the caption in the sample chooser:</source>
        <translation>说明，显示在示例选择窗口中的标题下方：</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2.
Nothing has been saved.</source>
        <translation>无法写入文件“%1”：%2。
没有保存任何内容。</translation>
    </message>
    <message>
        <source>Open lesson file</source>
        <translation>打开课件文件</translation>
    </message>
    <message>
        <source>;;Sample files (*.ini);;All files (*)</source>
        <translation>;;示例文件 (*.ini);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Lesson not opened</source>
        <translation>课件未打开</translation>
    </message>
    <message>
        <source>
The inputs are unchanged.</source>
        <translation>
输入保持不变。</translation>
    </message>
    <message>
        <source>&amp;Accuracy of the run...</source>
        <translation>运行的精度(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Open observations...</source>
        <translation>打开观测数据(&amp;O)...</translation>
    </message>
    <message>
        <source>C&amp;lose observations</source>
        <translation>关闭观测数据(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Fit to observations...</source>
        <translation>拟合观测数据(&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;Table of the run...</source>
        <translation>运行数据表(&amp;T)...</translation>
    </message>
    <message>
        <source>Their fields and the names of the species left out are left empty.</source>
        <translation>这些速率的输入框以及被去掉的物种的名称都留空。</translation>
    </message>
    <message>
        <source>Close the lesson&apos;s note</source>
        <translation>关闭课件说明</translation>
    </message>
    <message>
        <source>The lesson&apos;s caption and comment</source>
        <translation>课件的标题和说明</translation>
    </message>
    <message>
        <source>Describe...</source>
        <translation>用文字描述...</translation>
    </message>
    <message>
        <source>Run started: %1 years.</source>
        <translation>运行开始：%1 年。</translation>
    </message>
    <message>
        <source>Run resumed in year %1.</source>
        <translation>运行在第 %1 年继续。</translation>
    </message>
    <message>
        <source>Run paused in year %1: %2.</source>
        <translation>运行在第 %1 年暂停：%2。</translation>
    </message>
    <message>
        <source>Run ended after %1 years: %2.</source>
        <translation>运行在 %1 年后结束：%2。</translation>
    </message>
    <message>
        <source>Run stopped in year %1.</source>
        <translation>运行在第 %1 年停止。</translation>
    </message>
    <message>
        <source>%1 died out in year %2.</source>
        <translation>%1 在第 %2 年灭绝了。</translation>
    </message>
    <message>
        <source>Year %1: %2.</source>
        <translation>第 %1 年：%2。</translation>
    </message>
    <message>
        <source>Lines and &amp;marks for each species</source>
        <translation>每个物种用各自的线型和标记(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;High contrast</source>
        <translation>高对比度(&amp;H)</translation>
    </message>
    <message>
        <source>Text si&amp;ze</source>
        <translation>文字大小(&amp;Z)</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>文字大小</translation>
    </message>
    <message>
        <source>Zorvane keeps the text size of %1.</source>
        <translation>Zorvane 保持 %1 的文字大小。</translation>
    </message>
    <message>
        <source>The text size of %1 takes effect when Zorvane starts next time.</source>
        <translation>文字大小 %1 将在下次启动 Zorvane 时生效。</translation>
    </message>
    <message>
        <source>Listen to the &amp;run</source>
        <translation>收听运行(&amp;R)</translation>
    </message>
    <message>
        <source>Stop listening to the &amp;run</source>
        <translation>停止收听运行(&amp;R)</translation>
    </message>
</context>
<context>
    <name>TAccuracyWindow</name>
    <message>
        <source>The program&apos;s own: %1 steps a year</source>
        <translation>程序本身的步长：每年 %1 步</translation>
    </message>
    <message>
        <source>%1 times coarser: %2 steps a year</source>
        <translation>粗 %1 倍：每年 %2 步</translation>
    </message>
    <message>
        <source>Computing Euler&apos;s run over %1 years...</source>
        <translation>正在计算 %1 年内的欧拉法运行...</translation>
    </message>
    <message>
        <source>Computing the accurate solution and Euler&apos;s run over %1 years...</source>
        <translation>正在计算 %1 年内的精确解和欧拉法运行...</translation>
    </message>
    <message>
        <source>Euler&apos;s method at %1 steps a year beside the accurate solution, over %2 years.</source>
        <translation>每年 %1 步的欧拉法与精确解对照，历时 %2 年。</translation>
    </message>
    <message>
        <source>The populations grow beyond what the program can compute after year %1; the comparison ends there.</source>
        <translation>种群数量在第 %1 年后超出了程序的计算范围；比较到此为止。</translation>
    </message>
    <message>
        <source>At this step Euler&apos;s method leaves the range of the computer&apos;s numbers at year %1.</source>
        <translation>在这个步长下，欧拉法在第 %1 年超出了计算机的数值范围。</translation>
    </message>
    <message>
        <source>out of range</source>
        <translation>超出范围</translation>
    </message>
    <message>
        <source>Accuracy of the run</source>
        <translation>运行的精度</translation>
    </message>
    <message>
        <source>Euler&apos;s step</source>
        <translation>欧拉步长</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Progress of the computation</source>
        <translation>计算进度</translation>
    </message>
    <message>
        <source>Euler&apos;s error grows in proportion to its step: a step ten times as long gives about ten times the difference (a method of the first order).</source>
        <translation>欧拉法的误差与步长成正比：步长增大到十倍，差也约增大到十倍（一阶方法）。</translation>
    </message>
    <message>
        <source>Picture of the run beside the accurate solution</source>
        <translation>运行与精确解对照的图</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>物种</translation>
    </message>
    <message>
        <source>Largest difference</source>
        <translation>最大差</translation>
    </message>
    <message>
        <source>In per cent of its maximum</source>
        <translation>占其最大值的百分比</translation>
    </message>
    <message>
        <source>At year</source>
        <translation>所在年份</translation>
    </message>
    <message>
        <source>Largest difference of each species</source>
        <translation>各物种的最大差</translation>
    </message>
    <message>
        <source>Euler&apos;s &amp;step</source>
        <translation>欧拉步长(&amp;S)</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>已取消。</translation>
    </message>
</context>
<context>
    <name>TChanceWindow</name>
    <message>
        <source>Invalid chance runs</source>
        <translation>随机模拟无效</translation>
    </message>
    <message>
        <source>Choose how many runs and a seed, then press Run.</source>
        <translation>请选择运行次数和种子，然后点击“运行”。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid number.</source>
        <translation>“%1”不是有效的数字。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number: the number of runs must be a whole number between 1 and %2.</source>
        <translation>“%1”不是整数：运行次数必须是 1 到 %2 之间的整数。</translation>
    </message>
    <message>
        <source>The number of runs must be between 1 and %1.</source>
        <translation>运行次数必须在 1 到 %1 之间。</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to %1.</source>
        <translation>种子必须是 0 到 %1 之间的整数。</translation>
    </message>
    <message>
        <source>Computing %1 chance runs...</source>
        <translation>正在计算 %1 次随机运行...</translation>
    </message>
    <message>
        <source>%1 chance runs of seed %2 over %3 years, every event exact: %4 events in all. A prey whose predators have died out grows on by chance alone.</source>
        <translation>种子 %2 的 %1 次随机运行，历时 %3 年，每个事件都精确模拟：共 %4 个事件。捕食者灭绝后，猎物只凭偶然继续增长。</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>随机模拟</translation>
    </message>
    <message>
        <source>Number of runs</source>
        <translation>运行次数</translation>
    </message>
    <message>
        <source>From 1 to 10000</source>
        <translation>从 1 到 10000</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>种子</translation>
    </message>
    <message>
        <source>The same seed gives the same runs; another seed other runs</source>
        <translation>相同的种子给出相同的运行；换一个种子就是另一些运行</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Progress of the chance runs</source>
        <translation>随机运行的进度</translation>
    </message>
    <message>
        <source>Picture of the chance runs</source>
        <translation>随机运行的图</translation>
    </message>
    <message>
        <source>Above, every chance run faintly and the run of the equations in full colour; below, the fraction of runs in which each species had died out by each year.</source>
        <translation>上图：每次随机运行都用淡色画出，方程的运行用深色画出；下图：到每一年为止，各物种已灭绝的运行所占的比例。</translation>
    </message>
    <message>
        <source>Extinctions</source>
        <translation>灭绝</translation>
    </message>
    <message>
        <source>Run to show in the habitat</source>
        <translation>在栖息地中显示的运行</translation>
    </message>
    <message>
        <source>R&amp;uns</source>
        <translation>运行次数(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Seed</source>
        <translation>种子(&amp;S)</translation>
    </message>
    <message>
        <source>Run &amp;number</source>
        <translation>运行编号(&amp;N)</translation>
    </message>
    <message>
        <source>Show run %1 in the habitat</source>
        <translation>在栖息地中显示运行 %1</translation>
    </message>
    <message>
        <source>%1 chance runs of seed %2 and the run of the equations</source>
        <translation>种子 %2 的 %1 次随机运行和方程的运行</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>已取消。</translation>
    </message>
    <message>
        <source>The main window&apos;s inputs have changed since these runs: Run computes runs of the inputs as they are now.</source>
        <translation>自这些运行以来，主窗口的输入已经改变：“运行”将按现在的输入计算。</translation>
    </message>
</context>
<context>
    <name>TExploreWindow</name>
    <message>
        <source>Explore with sliders</source>
        <translation>用滑块探索</translation>
    </message>
    <message>
        <source>What the equations predict</source>
        <translation>方程的预测</translation>
    </message>
    <message>
        <source>Graph of the explored run</source>
        <translation>所探索运行的图表</translation>
    </message>
    <message>
        <source>From 0 to ten times the value at opening</source>
        <translation>从 0 到打开时数值的十倍</translation>
    </message>
    <message>
        <source>From a tenth to ten times the value at opening</source>
        <translation>从打开时数值的十分之一到十倍</translation>
    </message>
    <message>
        <source>Value of %1</source>
        <translation>%1 的值</translation>
    </message>
    <message>
        <source>&amp;Time period</source>
        <translation>时间段(&amp;T)</translation>
    </message>
    <message>
        <source>Time period in years</source>
        <translation>以年为单位的时间段</translation>
    </message>
    <message>
        <source>Use these values</source>
        <translation>使用这些值</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Returns the sliders to the values at opening</source>
        <translation>将滑块恢复到打开时的数值</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>The populations grow beyond what the program can compute.</source>
        <translation>种群数量超出了程序的计算范围。</translation>
    </message>
    <message>
        <source>%1 of species %2%3</source>
        <translation>物种 %2%3 的 %1</translation>
    </message>
    <message>
        <source>Writes the values shown beside the sliders into the main window&apos;s inputs</source>
        <translation>将滑块旁显示的数值写入主窗口的输入框</translation>
    </message>
</context>
<context>
    <name>TFitWindow</name>
    <message>
        <source>%1 as %2</source>
        <translation>%1（视为 %2）</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Writes the fitted values, as the table shows them, into the main window&apos;s inputs</source>
        <translation>将拟合值按表中显示的样子写入主窗口的输入框</translation>
    </message>
    <message>
        <source>not determined</source>
        <translation>无法确定</translation>
    </message>
    <message>
        <source>Fitted run and observations</source>
        <translation>拟合的运行与观测数据</translation>
    </message>
    <message>
        <source>Fit to observations</source>
        <translation>拟合观测数据</translation>
    </message>
    <message>
        <source>Inputs to fit</source>
        <translation>要拟合的输入项</translation>
    </message>
    <message>
        <source>Fit %1</source>
        <translation>拟合 %1</translation>
    </message>
    <message>
        <source>Misfit</source>
        <translation>拟合偏差</translation>
    </message>
    <message>
        <source>Squared differences of the logarithms of the counts</source>
        <translation>数量对数之差的平方</translation>
    </message>
    <message>
        <source>Squared differences of the counts</source>
        <translation>数量之差的平方</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>运行(&amp;R)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Use these values</source>
        <translation>使用这些值</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Progress of the fit</source>
        <translation>拟合进度</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>输入项</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>初始值</translation>
    </message>
    <message>
        <source>Fitted</source>
        <translation>拟合值</translation>
    </message>
    <message>
        <source>Standard error</source>
        <translation>标准误差</translation>
    </message>
    <message>
        <source>Fitted values</source>
        <translation>拟合值</translation>
    </message>
    <message>
        <source>What the fit shows</source>
        <translation>拟合结果</translation>
    </message>
    <message>
        <source>The fitted run with the observations</source>
        <translation>拟合的运行与观测数据</translation>
    </message>
    <message>
        <source>The residuals over time</source>
        <translation>残差随时间的变化</translation>
    </message>
    <message>
        <source>No observations are open.</source>
        <translation>没有打开任何观测数据。</translation>
    </message>
    <message>
        <source>%1: %2 rows from %3 to %4, counts of %5</source>
        <translation>%1：%2 行，从 %3 到 %4，%5 的数量</translation>
    </message>
    <message>
        <source>Open observations first: the graph window&apos;s context menu or Analysis &gt; &quot;Open observations...&quot;.</source>
        <translation>请先打开观测数据：使用图表窗口的右键菜单，或 分析 &gt; “打开观测数据...”。</translation>
    </message>
    <message>
        <source>%1 is poorly determined: its standard error is larger than its value.</source>
        <translation>%1 没有被很好地确定：它的标准误差大于它的值。</translation>
    </message>
    <message>
        <source>squared differences of the logarithms</source>
        <translation>数量对数之差的平方</translation>
    </message>
    <message>
        <source>squared differences of the counts</source>
        <translation>数量之差的平方</translation>
    </message>
    <message>
        <source>Misfit (%1, %2 counts): %3 before, %4 after.</source>
        <translation>拟合偏差（%1，%2 个数量）：拟合前 %3，拟合后 %4。</translation>
    </message>
    <message>
        <source>The fit did not converge: the values are the best it found.</source>
        <translation>拟合没有收敛：这些值是找到的最佳值。</translation>
    </message>
    <message>
        <source>%1 starting points tried, %2 local fits, %3 runs of the model.</source>
        <translation>尝试了 %1 个起始点，%2 次局部拟合，%3 次模型运行。</translation>
    </message>
    <message>
        <source>Residuals: ln(model) - ln(count)</source>
        <translation>残差：ln(模型) - ln(数量)</translation>
    </message>
    <message>
        <source>Residuals: model - count</source>
        <translation>残差：模型 - 数量</translation>
    </message>
    <message>
        <source>The main window&apos;s inputs have changed since this fit: &quot;Use these values&quot; writes all the fit&apos;s inputs back, and Run fits the inputs as they are now.</source>
        <translation>自这次拟合以来，主窗口的输入已经改变：“使用这些值”会写回拟合的全部输入，“运行”将按现在的输入进行拟合。</translation>
    </message>
</context>
<context>
    <name>TfZRVG</name>
    <message>
        <source>Biology simulation: 3-species predator–prey model</source>
        <translation>生物模拟：三物种捕食者–猎物模型</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Graph of the run</source>
        <translation>运行的图表</translation>
    </message>
    <message>
        <source>Values under the cursor</source>
        <translation>光标处的数值</translation>
    </message>
    <message>
        <source>Kept %1.</source>
        <translation>已保留%1。</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file of observations.</source>
        <translation>%1 是文件夹，不是观测数据文件。</translation>
    </message>
    <message>
        <source>%1 is not a file that can be read whole, so not a file of observations.</source>
        <translation>%1 不是可以完整读取的文件，因此不是观测数据文件。</translation>
    </message>
    <message>
        <source>%1 is too large for a file of observations: it holds more than %2 MB.</source>
        <translation>%1 作为观测数据文件太大：超过 %2 MB。</translation>
    </message>
    <message>
        <source>Open observations</source>
        <translation>打开观测数据</translation>
    </message>
    <message>
        <source>Observations (*.csv *.txt);;All files (*)</source>
        <translation>观测数据 (*.csv *.txt);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Observations</source>
        <translation>观测数据</translation>
    </message>
    <message>
        <source>Cannot read %1.</source>
        <translation>无法读取 %1。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>The lesson names no observations, so those of %1 have been closed.</source>
        <translation>课件没有指定观测数据，因此 %1 的观测数据已关闭。</translation>
    </message>
</context>
<context>
    <name>TfZRVH</name>
    <message>
        <source>3-species predator–prey model</source>
        <translation>三物种捕食者–猎物模型</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>TPhaseWindow</name>
    <message>
        <source>Phase plane: 3-species predator–prey model</source>
        <translation>相平面：三物种捕食者–猎物模型</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Phase plane of the run</source>
        <translation>运行的相平面</translation>
    </message>
    <message>
        <source>Values under the cursor</source>
        <translation>光标处的数值</translation>
    </message>
    <message>
        <source>In the exact equations g·ln N + b·ln Q changes at the rate a·g − b·f = %1 per year.</source>
        <translation>在精确方程中，g·ln N + b·ln Q 以每年 a·g − b·f = %1 的速率变化。</translation>
    </message>
    <message>
        <source>A species has died out, so the quantity V = d·N − c·ln N + b·P − a·ln P is not defined at the end of the run.</source>
        <translation>有物种已灭绝，所以在运行结束时量 V = d·N − c·ln N + b·P − a·ln P 没有定义。</translation>
    </message>
    <message>
        <source>The Euler method has moved the orbit: V = d·N − c·ln N + b·P − a·ln P changed by %1% from the first sample to the last.</source>
        <translation>欧拉法使轨道发生了偏移：从第一个采样点到最后一个，V = d·N − c·ln N + b·P − a·ln P 变化了 %1%。</translation>
    </message>
    <message>
        <source>Comparing the run with an accurate solution...</source>
        <translation>正在将运行与精确解比较...</translation>
    </message>
    <message>
        <source>Beside an accurate solution the run differs by at most %1 % of a species&apos; largest population (%2, at year %3), as far as the accurate solution stays within the computer&apos;s numbers.</source>
        <translation>与精确解相比，运行最多相差某物种最大种群数量的 %1 %（%2，第 %3 年），只要精确解一直在计算机的数值范围内。</translation>
    </message>
    <message>
        <source>Beside an accurate solution the run differs by at most %1 % of a species&apos; largest population (%2, at year %3).</source>
        <translation>与精确解相比，运行最多相差某物种最大种群数量的 %1 %（%2，第 %3 年）。</translation>
    </message>
</context>
<context>
    <name>TfZRVS</name>
    <message>
        <source>3-species predator-prey samples</source>
        <translation>三物种捕食者–猎物示例</translation>
    </message>
    <message>
        <source>Please, select one of the application included samples:</source>
        <translation>请选择程序自带的一个示例：</translation>
    </message>
    <message>
        <source> Lowest-level species only</source>
        <translation> 仅底层物种</translation>
    </message>
    <message>
        <source> Mid-level species only</source>
        <translation> 仅中层物种</translation>
    </message>
    <message>
        <source> No low-level species</source>
        <translation> 无底层物种</translation>
    </message>
    <message>
        <source> No mid-level species</source>
        <translation> 无中层物种</translation>
    </message>
    <message>
        <source> No top-level species (periodic oscillation)</source>
        <translation> 无顶层物种（周期振荡）</translation>
    </message>
    <message>
        <source> No top-level species (extinction)</source>
        <translation> 无顶层物种（灭绝）</translation>
    </message>
    <message>
        <source> All 3 species (periodic oscillation, ex. 1)</source>
        <translation> 全部 3 个物种（周期振荡，例 1）</translation>
    </message>
    <message>
        <source> All 3 species (periodic oscillation, ex. 2)</source>
        <translation> 全部 3 个物种（周期振荡，例 2）</translation>
    </message>
    <message>
        <source> All 3 species (top-level species extinction)</source>
        <translation> 全部 3 个物种（顶层物种灭绝）</translation>
    </message>
    <message>
        <source> All 3 species (non-monotonical fluctuations)</source>
        <translation> 全部 3 个物种（非单调波动）</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please, select one of the samples of this lesson:</source>
        <translation>请选择本课件中的一个示例：</translation>
    </message>
</context>
<context>
    <name>TSweepWindow</name>
    <message>
        <source>Choose an input and a range, then press Run.</source>
        <translation>请选择一个输入项和范围，然后点击“运行”。</translation>
    </message>
    <message>
        <source>Invalid sweep</source>
        <translation>参数扫描无效</translation>
    </message>
    <message>
        <source>Not computed.</source>
        <translation>未计算。</translation>
    </message>
    <message>
        <source>Sweep not computed</source>
        <translation>参数扫描未计算</translation>
    </message>
    <message>
        <source>The system refused to start the threads of the runs.</source>
        <translation>系统拒绝启动运行所需的线程。</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>已取消。</translation>
    </message>
    <message>
        <source>Sweep a parameter</source>
        <translation>参数扫描</translation>
    </message>
    <message>
        <source>Input to sweep</source>
        <translation>要扫描的输入项</translation>
    </message>
    <message>
        <source>From</source>
        <translation>起始值</translation>
    </message>
    <message>
        <source>The first value of the sweep</source>
        <translation>扫描的第一个值</translation>
    </message>
    <message>
        <source>To</source>
        <translation>终止值</translation>
    </message>
    <message>
        <source>The last value of the sweep</source>
        <translation>扫描的最后一个值</translation>
    </message>
    <message>
        <source>Number of values</source>
        <translation>取值个数</translation>
    </message>
    <message>
        <source>From 2 to 1000</source>
        <translation>从 2 到 1000</translation>
    </message>
    <message>
        <source>Change of the rates in percent</source>
        <translation>速率的变化（百分比）</translation>
    </message>
    <message>
        <source>Sensitivity runs each rate this many percent lower and higher</source>
        <translation>敏感性分析将每个速率降低和提高这个百分比</translation>
    </message>
    <message>
        <source>Linear steps</source>
        <translation>线性步长</translation>
    </message>
    <message>
        <source>Logarithmic steps</source>
        <translation>对数步长</translation>
    </message>
    <message>
        <source>Lo&amp;garithmic populations</source>
        <translation>种群数量取对数(&amp;G)</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>敏感性</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Progress of the sweep</source>
        <translation>参数扫描进度</translation>
    </message>
    <message>
        <source>Picture of the sweep</source>
        <translation>参数扫描的图</translation>
    </message>
    <message>
        <source>Click a value to put it into the main window.</source>
        <translation>点击某个值即可将它填入主窗口。</translation>
    </message>
    <message>
        <source>&amp;Input</source>
        <translation>输入项(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>起始值(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>终止值(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Values</source>
        <translation>取值个数(&amp;V)</translation>
    </message>
    <message>
        <source>The main window&apos;s inputs have changed since this sweep: a click writes no value; Run sweeps the inputs as they are now.</source>
        <translation>自这次参数扫描以来，主窗口的输入已经改变：点击不会写入任何值；“运行”将按现在的输入进行扫描。</translation>
    </message>
</context>
<context>
    <name>TTableWindow</name>
    <message>
        <source>Table of the run</source>
        <translation>运行数据表</translation>
    </message>
    <message>
        <source>Populations year by year</source>
        <translation>逐年种群数量</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>Copies the selected cells as tab-separated text (Ctrl+C)</source>
        <translation>将选中的单元格复制为以制表符分隔的文本 (Ctrl+C)</translation>
    </message>
    <message>
        <source>&amp;Export as CSV...</source>
        <translation>导出为 CSV(&amp;E)...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Table of the run: %1</source>
        <translation>运行数据表：%1</translation>
    </message>
</context>
<context>
    <name>TRunPlayer</name>
    <message>
        <source>No sound device: the run cannot be heard on this computer.</source>
        <translation>没有声音设备：在这台电脑上无法收听运行。</translation>
    </message>
    <message>
        <source>The sound device could not be opened: the run cannot be heard.</source>
        <translation>无法打开声音设备：无法收听运行。</translation>
    </message>
    <message>
        <source>Listening: each species&apos; pitch follows its population, the whole run in %1 seconds.</source>
        <translation>正在收听：每个物种的音高随其种群数量变化，整个运行共 %1 秒。</translation>
    </message>
    <message>
        <source>This build of Zorvane plays no sound: it was built without Qt Multimedia.</source>
        <translation>这个版本的 Zorvane 不能播放声音：它在构建时没有使用 Qt Multimedia。</translation>
    </message>
</context>
<context>
    <name>Web</name>
    <message>
        <source>Copy link to this lesson</source>
        <translation>复制此课件的链接</translation>
    </message>
    <message>
        <source>The link opens this lesson (it is also on the clipboard):</source>
        <translation>此链接会打开这个课件（它也已复制到剪贴板）：</translation>
    </message>
</context>
</TS>
