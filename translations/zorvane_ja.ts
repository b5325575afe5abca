<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>HelpText</name>
    <message>
        <source>Unable to open file &quot;%1&quot;: it is not a regular file</source>
        <translation>ファイル「%1」を開けません：通常のファイルではありません</translation>
    </message>
    <message>
        <source>Unable to open file &quot;%1&quot;: %2</source>
        <translation>ファイル「%1」を開けません：%2</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; is too large to show: %2 bytes, at most %3 bytes</source>
        <translation>ヘルプファイル「%1」は大きすぎて表示できません：%2 バイト（最大 %3 バイト）</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; is too large to show: more than %2 bytes</source>
        <translation>ヘルプファイル「%1」は大きすぎて表示できません：%2 バイトを超えています</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; is not UTF-8 text (line %2)</source>
        <translation>ヘルプファイル「%1」は UTF-8 のテキストではありません（%2 行目）</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>Initial number of all species must be &gt;= 1 for proper graphical simulation</source>
        <translation>グラフィック表示のシミュレーションには、すべての種の初期個体数が 1 以上である必要があります</translation>
    </message>
    <message>
        <source>To many animals for proper graphical simulation</source>
        <translation>動物が多すぎて、グラフィック表示のシミュレーションができません</translation>
    </message>
    <message>
        <source>3-species predator-prey model.</source>
        <translation>3 種の捕食者–被食者モデル。</translation>
    </message>
    <message>
        <source>3-species predator-prey model (lowest-level species only).</source>
        <translation>3 種の捕食者–被食者モデル（下位の種のみ）。</translation>
    </message>
    <message>
        <source>3-species predator-prey model (mid-level species only).</source>
        <translation>3 種の捕食者–被食者モデル（中位の種のみ）。</translation>
    </message>
    <message>
        <source>3-species predator-prey model (top-level species only).</source>
        <translation>3 種の捕食者–被食者モデル（上位の種のみ）。</translation>
    </message>
    <message>
        <source>3-species predator-prey model (no lowest-level species).</source>
        <translation>3 種の捕食者–被食者モデル（下位の種なし）。</translation>
    </message>
    <message>
        <source>3-species predator-prey model (no mid-level species).</source>
        <translation>3 種の捕食者–被食者モデル（中位の種なし）。</translation>
    </message>
    <message>
        <source>3-species predator-prey model (no top-level species).</source>
        <translation>3 種の捕食者–被食者モデル（上位の種なし）。</translation>
    </message>
    <message>
        <source>Lotka-Volterra values:</source>
        <translation>ロトカ・ヴォルテラのパラメータ：</translation>
    </message>
    <message>
        <source>Population curves over %1 years.</source>
        <translation>%1 年間の個体数の曲線。</translation>
    </message>
    <message>
        <source>species %1 is absent.</source>
        <translation>種 %1 はいません。</translation>
    </message>
    <message>
        <source>%1 (species %2) from %3 to %4.</source>
        <translation>%1（種 %2）は %3 から %4 へ。</translation>
    </message>
    <message>
        <source>lowest-level species</source>
        <translation>下位の種</translation>
    </message>
    <message>
        <source>mid-level species</source>
        <translation>中位の種</translation>
    </message>
    <message>
        <source>top-level species</source>
        <translation>上位の種</translation>
    </message>
    <message>
        <source>Species 1 initial population must be greater than 0</source>
        <translation>種 1 の初期個体数は 0 より大きくなければなりません</translation>
    </message>
    <message>
        <source>Species 2 initial population must be greater than 0</source>
        <translation>種 2 の初期個体数は 0 より大きくなければなりません</translation>
    </message>
    <message>
        <source>Species 3 initial population must be greater than 0</source>
        <translation>種 3 の初期個体数は 0 より大きくなければなりません</translation>
    </message>
    <message>
        <source>At least one species population must be greater than 0</source>
        <translation>少なくとも 1 つの種の個体数が 0 より大きくなければなりません</translation>
    </message>
    <message>
        <source>Species 1 natural growth rate must be greater than 0</source>
        <translation>種 1 の自然増加率は 0 より大きくなければなりません</translation>
    </message>
    <message>
        <source>Species 1 predation death rate must be greater than 0</source>
        <translation>種 1 の被食による死亡率は 0 より大きくなければなりません</translation>
    </message>
    <message>
        <source>Species 2 natural death rate must be greater than 0</source>
        <translation>種 2 の自然死亡率は 0 より大きくなければなりません</translation>
    </message>
    <message>
        <source>Species 2 predation growth rate must be greater than 0</source>
        <translation>種 2 の捕食による増加率は 0 より大きくなければなりません</translation>
    </message>
    <message>
        <source>Species 2 predation death rate must be greater than 0</source>
        <translation>種 2 の被食による死亡率は 0 より大きくなければなりません</translation>
    </message>
    <message>
        <source>Species 3 natural death rate must be greater than 0</source>
        <translation>種 3 の自然死亡率は 0 より大きくなければなりません</translation>
    </message>
    <message>
        <source>Species 3 predation growth rate must be greater than 0</source>
        <translation>種 3 の捕食による増加率は 0 より大きくなければなりません</translation>
    </message>
    <message>
        <source>Time period must be greater than or equal to %1 years</source>
        <translation>期間は %1 年以上でなければなりません</translation>
    </message>
    <message>
        <source>Time period must be less than or equal to %1 years</source>
        <translation>期間は %1 年以下でなければなりません</translation>
    </message>
    <message>
        <source>Single species model</source>
        <translation>1 種のモデル</translation>
    </message>
    <message>
        <source>Parameters A, B, C, D, E, G set to 0!</source>
        <translation>パラメータ A、B、C、D、E、G を 0 にしました！</translation>
    </message>
    <message>
        <source>Parameters A, B, D, E, F, G set to 0!</source>
        <translation>パラメータ A、B、D、E、F、G を 0 にしました！</translation>
    </message>
    <message>
        <source>Parameters B, C, D, E, F, G set to 0!</source>
        <translation>パラメータ B、C、D、E、F、G を 0 にしました！</translation>
    </message>
    <message>
        <source>Two species model</source>
        <translation>2 種のモデル</translation>
    </message>
    <message>
        <source>Parameters A, B, D set to 0!</source>
        <translation>パラメータ A、B、D を 0 にしました！</translation>
    </message>
    <message>
        <source>Parameters B, C, D, E, G set to 0!</source>
        <translation>パラメータ B、C、D、E、G を 0 にしました！</translation>
    </message>
    <message>
        <source>Parameters E, F, G set to 0!</source>
        <translation>パラメータ E、F、G を 0 にしました！</translation>
    </message>
    <message>
        <source>The top predator can coexist: a·g = b·f</source>
        <translation>最上位の捕食者は共存できます：a·g = b·f</translation>
    </message>
    <message>
        <source>The top predator dies out: a·g &lt; b·f</source>
        <translation>最上位の捕食者は絶滅します：a·g &lt; b·f</translation>
    </message>
    <message>
        <source>No balance: the swings grow wider and wider (a·g &gt; b·f)</source>
        <translation>つり合いがありません：振動がどんどん大きくなります（a·g &gt; b·f）</translation>
    </message>
    <message>
        <source>Prey and predator cycle around the equilibrium N* = c/d, P* = a/b</source>
        <translation>被食者と捕食者は平衡点 N* = c/d, P* = a/b のまわりを周期的に変動します</translation>
    </message>
    <message>
        <source>Without the mid-level species the prey grows and the top predator starves</source>
        <translation>中位の種がいないと、被食者は増え続け、最上位の捕食者は飢えて死にます</translation>
    </message>
    <message>
        <source>Without predators the prey grows without limit</source>
        <translation>捕食者がいないと、被食者は限りなく増えます</translation>
    </message>
    <message>
        <source>Without prey the mid-level species dies out, and the top predator with it</source>
        <translation>被食者がいないと、中位の種は絶滅し、最上位の捕食者も絶滅します</translation>
    </message>
    <message>
        <source>Without prey the mid-level species dies out</source>
        <translation>被食者がいないと、中位の種は絶滅します</translation>
    </message>
    <message>
        <source>Without its prey the top predator dies out</source>
        <translation>えさがないと、最上位の捕食者は絶滅します</translation>
    </message>
    <message>
        <source>run %1: </source>
        <translation>実行 %1：</translation>
    </message>
    <message>
        <source>same inputs</source>
        <translation>入力は同じ</translation>
    </message>
    <message>
        <source>%1 = %2 (now %3)</source>
        <translation>%1 = %2（現在 %3）</translation>
    </message>
    <message>
        <source>; one cycle takes %1 years; the run shows %2 full cycles</source>
        <translation>。周期は %1 年で、この実行には完全な周期が %2 回含まれます</translation>
    </message>
    <message>
        <source>t = %1 years</source>
        <translation>t = %1 年</translation>
    </message>
    <message>
        <source>mouse</source>
        <translation>ネズミ</translation>
    </message>
    <message>
        <source>worm</source>
        <translation>ミミズ</translation>
    </message>
    <message>
        <source>snake</source>
        <translation>ヘビ</translation>
    </message>
    <message>
        <source>robin</source>
        <translation>コマドリ</translation>
    </message>
    <message>
        <source>owl</source>
        <translation>フクロウ</translation>
    </message>
    <message>
        <source>falcon</source>
        <translation>ハヤブサ</translation>
    </message>
    <message>
        <source>The simulation time interval must be from %1 to %2 seconds per year.</source>
        <translation>シミュレーションの時間間隔は 1 年あたり %1 ～ %2 秒でなければなりません。</translation>
    </message>
    <message>
        <source>The range of %1 must have finite ends.</source>
        <translation>%1 の範囲の両端は有限の値でなければなりません。</translation>
    </message>
    <message>
        <source>&quot;From&quot; must be smaller than &quot;To&quot;.</source>
        <translation>「開始値」は「終了値」より小さくなければなりません。</translation>
    </message>
    <message>
        <source>The number of values must be between %1 and %2.</source>
        <translation>値の数は %1 ～ %2 でなければなりません。</translation>
    </message>
    <message>
        <source>The values of %1 must not be negative.</source>
        <translation>%1 の値は負にできません。</translation>
    </message>
    <message>
        <source>Logarithmic steps need a range above 0.</source>
        <translation>対数刻みには 0 より大きい範囲が必要です。</translation>
    </message>
    <message>
        <source>The species of %1 takes no part in the run; give it an initial population first.</source>
        <translation>%1 の種はこの実行に加わっていません。先に初期個体数を入力してください。</translation>
    </message>
    <message>
        <source>An initial population swept must stay above 0.</source>
        <translation>掃引する初期個体数は 0 より大きくなければなりません。</translation>
    </message>
    <message>
        <source>The change of the rates must be more than 0 and less than 100 %.</source>
        <translation>増加率・死亡率の変化は 0 より大きく 100 % 未満でなければなりません。</translation>
    </message>
    <message>
        <source>Computing %1 runs...</source>
        <translation>%1 回の実行を計算しています...</translation>
    </message>
    <message>
        <source>%1 runs of %2 from %3 to %4 over %5 years. Click a value to use it.</source>
        <translation>%2 を %3 から %4 まで変えた %1 回の実行（%5 年間）。値をクリックするとその値を使います。</translation>
    </message>
    <message>
        <source>Each of the seven rates %1 % lower and higher, over %2 years.</source>
        <translation>7 つの率をそれぞれ %1 % 下げた場合と上げた場合（%2 年間）。</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>%1 (animals)</source>
        <translation>%1（匹）</translation>
    </message>
    <message>
        <source>From</source>
        <translation>開始値</translation>
    </message>
    <message>
        <source>To</source>
        <translation>終了値</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>値の数</translation>
    </message>
    <message>
        <source>± %</source>
        <translation>± %</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: &quot;%2&quot; is not a valid number.</source>
        <translation>「%1」：「%2」は有効な数値ではありません。</translation>
    </message>
    <message>
        <source>%1 of them grew beyond %2 animals, more than any habitat holds.</source>
        <translation>そのうち %1 回は %2 匹を超えました。どんな生息地にも収まらない数です。</translation>
    </message>
    <message>
        <source>Too many animals for exact chance runs: at the start&apos;s rates a run would need about %1 events, more than %2. Make the populations or the period smaller.</source>
        <translation>動物が多すぎて、正確な確率的実行ができません：開始時の率では 1 回の実行に約 %1 個のイベントが必要で、%2 個を超えます。個体数を減らすか、期間を短くしてください。</translation>
    </message>
    <message>
        <source>Too many animals for exact chance runs: at the start&apos;s rates a run would need more than %1 events. Make the populations or the period smaller.</source>
        <translation>動物が多すぎて、正確な確率的実行ができません：開始時の率では 1 回の実行に %1 個を超えるイベントが必要です。個体数を減らすか、期間を短くしてください。</translation>
    </message>
    <message>
        <source>Too many animals for exact chance runs: a run needed more than %1 events. Make the populations or the period smaller.</source>
        <translation>動物が多すぎて、正確な確率的実行ができません：1 回の実行に %1 個を超えるイベントが必要でした。個体数を減らすか、期間を短くしてください。</translation>
    </message>
    <message>
        <source>species %1</source>
        <translation>種 %1</translation>
    </message>
    <message>
        <source>%1: never died out</source>
        <translation>%1：絶滅しませんでした</translation>
    </message>
    <message>
        <source>%1: died out in %2 % of runs, after %3 years on average</source>
        <translation>%1：%2 % の実行で絶滅、平均 %3 年後</translation>
    </message>
    <message>
        <source>A fit needs observations at two times at least; the file has one row.</source>
        <translation>あてはめには少なくとも 2 つの時点の観測が必要ですが、このファイルには 1 行しかありません。</translation>
    </message>
    <message>
        <source>All the observed counts are 0 or missing: there is nothing to fit.</source>
        <translation>観測された数がすべて 0 か欠けています：あてはめるものがありません。</translation>
    </message>
    <message>
        <source>The observations have counts of %1, but species %2 takes no part in the run: give it an initial population above 0.</source>
        <translation>観測には %1 の数がありますが、種 %2 はこの実行に加わっていません：0 より大きい初期個体数を入力してください。</translation>
    </message>
    <message>
        <source>The count of %1 at %2 is 0, which has no logarithm: fit the counts themselves, or leave that cell empty.</source>
        <translation>%2 における %1 の数は 0 で、対数がとれません：数そのものをあてはめるか、そのセルを空にしてください。</translation>
    </message>
    <message>
        <source>The fit starts from the main window&apos;s values, and %1 is 0 there: give it a value above 0, or leave it out of the fit.</source>
        <translation>あてはめはメインウィンドウの値から始まりますが、そこでは %1 が 0 です：0 より大きい値を入力するか、あてはめから外してください。</translation>
    </message>
    <message>
        <source>Choose at least one input to fit.</source>
        <translation>あてはめる入力を少なくとも 1 つ選んでください。</translation>
    </message>
    <message>
        <source>%1 inputs cannot be fitted to %2 counts: choose fewer inputs.</source>
        <translation>%1 個の入力を %2 個の数にあてはめることはできません：入力を減らしてください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: the value &quot;%3&quot; of &quot;%4&quot; in [%5] is not a whole number.</source>
        <translation>「%1」、%2 行目：[%5] の「%4」の値「%3」は整数ではありません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: the value &quot;%3&quot; of &quot;%4&quot; in [%5] is not a number.</source>
        <translation>「%1」、%2 行目：[%5] の「%4」の値「%3」は数値ではありません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: the text is UTF-16; save the lesson as UTF-8 text.</source>
        <translation>「%1」、%2 行目：テキストが UTF-16 です。教材を UTF-8 のテキストで保存してください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: the text is not UTF-8 but in another encoding (Latin-1, perhaps); save the lesson as UTF-8 text.</source>
        <translation>「%1」、%2 行目：テキストが UTF-8 ではなく別の文字コード（Latin-1 など）です。教材を UTF-8 のテキストで保存してください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: the file holds binary data, not the text of a lesson.</source>
        <translation>「%1」、%2 行目：ファイルには教材のテキストではなく、バイナリデータが入っています。</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: &quot;%3&quot; is not a line of a sample file, which holds [sections], key=value lines and ; comments.</source>
        <translation>「%1」、%2 行目：「%3」はサンプルファイルの行ではありません。サンプルファイルには [セクション]、キー=値 の行、; で始まるコメントだけが入ります。</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: [%3] is not one of [Sample1] to [Sample10]: a lesson holds at most ten samples.</source>
        <translation>「%1」、%2 行目：[%3] は [Sample1] ～ [Sample10] のどれでもありません。1 つの教材に入るサンプルは 10 個までです。</translation>
    </message>
    <message>
        <source>Sample %1</source>
        <translation>サンプル %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no sample: a lesson has sections [Sample1] to [Sample10].</source>
        <translation>「%1」にはサンプルがありません。教材には [Sample1] ～ [Sample10] のセクションが必要です。</translation>
    </message>
    <message>
        <source>The lesson file &quot;%1&quot; cannot be read: %2.</source>
        <translation>教材ファイル「%1」を読み込めません：%2。</translation>
    </message>
    <message>
        <source>The lesson file &quot;%1&quot; does not exist (any more).</source>
        <translation>教材ファイル「%1」は（もう）ありません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a lesson file.</source>
        <translation>「%1」はフォルダーで、教材ファイルではありません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file that can be read whole, so not a lesson file.</source>
        <translation>「%1」は全体を読み込めるファイルではないため、教材ファイルではありません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large for a lesson file: %2 KB, where a lesson takes at most %3 KB.</source>
        <translation>「%1」は教材ファイルとしては大きすぎます：%2 KB ですが、教材は %3 KB までです。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid number</source>
        <translation>「%1」は有効な数値ではありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid whole number</source>
        <translation>「%1」は有効な整数ではありません</translation>
    </message>
    <message>
        <source>Line %1, column %2: a second column for &quot;%3&quot;.</source>
        <translation>%1 行目、%2 列目：「%3」の 2 つ目の列です。</translation>
    </message>
    <message>
        <source>The file holds no header row and no observations.</source>
        <translation>ファイルには見出し行も観測もありません。</translation>
    </message>
    <message>
        <source>Line %1: the header names no column of counts after the column of times.</source>
        <translation>%1 行目：見出しには、時刻の列の後に数の列がありません。</translation>
    </message>
    <message>
        <source>Line %1, column %2: more than three columns of counts; there are three species.</source>
        <translation>%1 行目、%2 列目：数の列が 3 つを超えています。種は 3 つです。</translation>
    </message>
    <message>
        <source>Line %1: the header is not followed by any row of observations.</source>
        <translation>%1 行目：見出しの後に観測の行がありません。</translation>
    </message>
    <message>
        <source>Line %1: the first row holds numbers; a header row naming the columns comes first.</source>
        <translation>%1 行目：最初の行が数値です。先に列の名前を並べた見出し行が必要です。</translation>
    </message>
    <message>
        <source>Line %1, column %2: more cells than the header has (%3).</source>
        <translation>%1 行目、%2 列目：見出し（%3 個）よりセルが多すぎます。</translation>
    </message>
    <message>
        <source>Line %1, column %2: the time is missing.</source>
        <translation>%1 行目、%2 列目：時刻がありません。</translation>
    </message>
    <message>
        <source>Line %1, column %2: &quot;%3&quot; is not a number.</source>
        <translation>%1 行目、%2 列目：「%3」は数値ではありません。</translation>
    </message>
    <message>
        <source>Line %1, column %2: the times must increase, but %3 follows %4.</source>
        <translation>%1 行目、%2 列目：時刻は増えていかなければなりませんが、%4 の後に %3 があります。</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3 is more than %4 years after the first time, %5.</source>
        <translation>%1 行目、%2 列目：%3 は最初の時刻 %5 より %4 年以上後です。</translation>
    </message>
    <message>
        <source>Line %1, column %2: a count cannot be negative (%3).</source>
        <translation>%1 行目、%2 列目：数は負にできません（%3）。</translation>
    </message>
    <message>
        <source>The initial populations are beyond what the program can compute: %1 overflows in the run&apos;s first step. Choose smaller initial populations.</source>
        <translation>初期個体数がプログラムで計算できる範囲を超えています：%1 が実行の最初のステップであふれます。初期個体数を小さくしてください。</translation>
    </message>
    <message>
        <source>The population of %1 grows beyond what the program can compute after %2 years. Choose a shorter time period or smaller rates.</source>
        <translation>%1 の個体数が %2 年後にプログラムで計算できる範囲を超えます。期間を短くするか、率を小さくしてください。</translation>
    </message>
    <message>
        <source>The populations grow beyond what the program can compute. Choose a shorter time period or smaller rates.</source>
        <translation>個体数がプログラムで計算できる範囲を超えます。期間を短くするか、率を小さくしてください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: [%3] gives no value of &quot;%4&quot;; every sample of a lesson gives n0, p0, q0, a to g and time.</source>
        <translation>「%1」、%2 行目：[%3] には「%4」の値がありません。教材の各サンプルには n0、p0、q0、a ～ g、time が必要です。</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: [%3] is not one of [Sample1] to [Sample10]: samples are numbered from 1, without leading zeros.</source>
        <translation>「%1」、%2 行目：[%3] は [Sample1] ～ [Sample10] のどれでもありません。サンプルは 1 から、先頭に 0 を付けずに番号を付けます。</translation>
    </message>
    <message>
        <source>Line %1: the text is UTF-16; save the observations as UTF-8 text.</source>
        <translation>%1 行目：テキストが UTF-16 です。観測を UTF-8 のテキストで保存してください。</translation>
    </message>
    <message>
        <source>Line %1: the file holds binary data, not observations.</source>
        <translation>%1 行目：ファイルには観測ではなく、バイナリデータが入っています。</translation>
    </message>
    <message>
        <source>The file holds times but no count: every cell of its columns of counts is empty.</source>
        <translation>ファイルには時刻はありますが数がありません：数の列のセルがすべて空です。</translation>
    </message>
    <message>
        <source>; one cycle takes %1 years (measured over the one full cycle the run shows)</source>
        <translation>。周期は %1 年です（この実行に含まれる 1 つの完全な周期で測定）</translation>
    </message>
    <message>
        <source>; one cycle takes %1 years (measured on the model&apos;s orbit continued beyond the %2 years shown)</source>
        <translation>。周期は %1 年です（表示された %2 年の先まで続けたモデルの軌道で測定）</translation>
    </message>
    <message>
        <source>Population curves from year %1 to year %2 of %3.</source>
        <translation>%3 年間のうち %1 年目から %2 年目までの個体数の曲線。</translation>
    </message>
    <message>
        <source>%1 takes no part.</source>
        <translation>%1 は加わっていません。</translation>
    </message>
    <message>
        <source>%1: from %2, lowest %3 in year %4, highest %5 in year %6.</source>
        <translation>%1：始めは %2、最少は %4 年の %3、最多は %6 年の %5。</translation>
    </message>
    <message>
        <source>%1 dies out in year %2.</source>
        <translation>%1 は %2 年に絶滅します。</translation>
    </message>
    <message>
        <source>The run shows no cycle that repeats.</source>
        <translation>この実行にはくり返す周期がありません。</translation>
    </message>
    <message>
        <source>The habitat in year %1 of %2.</source>
        <translation>%2 年間のうち %1 年目の生息地。</translation>
    </message>
    <message>
        <source>%1: %2 animals, shown by %3 pictures.</source>
        <translation>%1：%2 匹、%3 枚の絵で表示。</translation>
    </message>
    <message>
        <source>Phase plane of %1 across and %2 up: the orbit runs from %3 to %4 %1 and from %5 to %6 %2.</source>
        <translation>横軸 %1、縦軸 %2 の相平面：軌道は %1 が %3 から %4、%2 が %5 から %6 の範囲を通ります。</translation>
    </message>
    <message>
        <source>It goes around the equilibrium (%1).</source>
        <translation>軌道は平衡点（%1）のまわりを回ります。</translation>
    </message>
    <message>
        <source>The equilibrium (%1) lies outside it.</source>
        <translation>平衡点（%1）は軌道の外にあります。</translation>
    </message>
    <message>
        <source>Sweep of %1 from %2 to %3 in %4 runs.</source>
        <translation>%1 を %2 から %3 まで変えた %4 回の実行の掃引。</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 ～ %2</translation>
    </message>
    <message>
        <source>%1 survives at every value.</source>
        <translation>%1 はどの値でも生き残ります。</translation>
    </message>
    <message>
        <source>%1 dies out at every value.</source>
        <translation>%1 はどの値でも絶滅します。</translation>
    </message>
    <message>
        <source>%1 dies out at %2 = %3.</source>
        <translation>%1 は %2 = %3 で絶滅します。</translation>
    </message>
    <message>
        <source>%1 chance runs over %2 years: %3.</source>
        <translation>%2 年間の %1 回の確率的な実行：%3。</translation>
    </message>
    <message>
        <source>Fitted values: %1. The misfit was %2 before the fit and is %3 after it.</source>
        <translation>あてはめた値：%1。残差平方和はあてはめ前 %2、あてはめ後 %3 です。</translation>
    </message>
    <message>
        <source>Phase plane of %1 across and %2 up, zoomed to %3 to %4 %1 and %5 to %6 %2.</source>
        <translation>横軸 %1、縦軸 %2 の相平面、%1 は %3 ～ %4、%2 は %5 ～ %6 にズーム。</translation>
    </message>
    <message>
        <source>The orbit there runs from %1 to %2 %3 and from %4 to %5 %6.</source>
        <translation>そこでの軌道は、%3 が %1 から %2、%6 が %4 から %5 の範囲を通ります。</translation>
    </message>
    <message>
        <source>No part of the orbit lies there.</source>
        <translation>軌道はそこを通りません。</translation>
    </message>
    <message>
        <source>Years %1 to %2 shown.</source>
        <translation>%1 年目から %2 年目までを表示。</translation>
    </message>
    <message>
        <source>%1: died out by year %2 in %3 % of runs.</source>
        <translation>%1：%2 年までに %3 % の実行で絶滅。</translation>
    </message>
</context>
<context>
    <name>PictureCommands</name>
    <message>
        <source>Copy picture</source>
        <translation>図をコピー</translation>
    </message>
    <message>
        <source>Save picture as PNG...</source>
        <translation>図を PNG で保存...</translation>
    </message>
    <message>
        <source>Save picture as SVG...</source>
        <translation>図を SVG で保存...</translation>
    </message>
    <message>
        <source>Save picture as PDF...</source>
        <translation>図を PDF で保存...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>印刷...</translation>
    </message>
    <message>
        <source>Export data as CSV...</source>
        <translation>データを CSV で書き出す...</translation>
    </message>
    <message>
        <source>Phase plane...</source>
        <translation>相平面...</translation>
    </message>
    <message>
        <source>Keep for comparison</source>
        <translation>比較のために残す</translation>
    </message>
    <message>
        <source>Clear comparison</source>
        <translation>比較を消去</translation>
    </message>
    <message>
        <source>Sweep a parameter...</source>
        <translation>パラメータの掃引...</translation>
    </message>
    <message>
        <source>Explore with sliders...</source>
        <translation>スライダーで探る...</translation>
    </message>
    <message>
        <source>File not saved</source>
        <translation>ファイルは保存されませんでした</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2.
Nothing has been saved.</source>
        <translation>ファイル「%1」に書き込めませんでした：%2。
何も保存されていません。</translation>
    </message>
    <message>
        <source>Save picture as PNG</source>
        <translation>図を PNG で保存</translation>
    </message>
    <message>
        <source>Save picture as SVG</source>
        <translation>図を SVG で保存</translation>
    </message>
    <message>
        <source>Save picture as PDF</source>
        <translation>図を PDF で保存</translation>
    </message>
    <message>
        <source>Export data as CSV</source>
        <translation>データを CSV で書き出す</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV ファイル (*.csv)</translation>
    </message>
    <message>
        <source>Not printed</source>
        <translation>印刷されませんでした</translation>
    </message>
    <message>
        <source>Printing to &quot;%1&quot; could not begin.
Nothing has been printed.</source>
        <translation>「%1」への印刷を開始できませんでした。
何も印刷されていません。</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG 画像 (*.png)</translation>
    </message>
    <message>
        <source>SVG pictures (*.svg)</source>
        <translation>SVG 画像 (*.svg)</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF 文書 (*.pdf)</translation>
    </message>
    <message>
        <source>Export every run as CSV...</source>
        <translation>すべての実行を CSV で書き出す...</translation>
    </message>
    <message>
        <source>Chance...</source>
        <translation>確率シミュレーション...</translation>
    </message>
    <message>
        <source>Accuracy of the run...</source>
        <translation>実行の精度...</translation>
    </message>
    <message>
        <source>Open observations...</source>
        <translation>観測を開く...</translation>
    </message>
    <message>
        <source>Close observations</source>
        <translation>観測を閉じる</translation>
    </message>
    <message>
        <source>Fit to observations...</source>
        <translation>観測へのあてはめ...</translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>ズームを戻す</translation>
    </message>
    <message>
        <source>Files with title and rates</source>
        <translation>ファイルに題名と率を付ける</translation>
    </message>
    <message>
        <source>Table of the run</source>
        <translation>実行の表</translation>
    </message>
    <message>
        <source>Describe...</source>
        <translation>言葉で説明...</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>聴く</translation>
    </message>
    <message>
        <source>Stop listening</source>
        <translation>聴くのをやめる</translation>
    </message>
</context>
<context>
    <name>Plot</name>
    <message>
        <source>start of the run</source>
        <translation>実行の始点</translation>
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
        <translation>%1（対数）</translation>
    </message>
    <message>
        <source>population (logarithmic)</source>
        <translation>個体数（対数）</translation>
    </message>
    <message>
        <source>population</source>
        <translation>個体数</translation>
    </message>
    <message>
        <source>%1 survives →</source>
        <translation>%1 が生き残る →</translation>
    </message>
    <message>
        <source>← %1 survives</source>
        <translation>← %1 が生き残る</translation>
    </message>
    <message>
        <source>Change of the mean population when a rate is %1 % lower (light) or higher (full)</source>
        <translation>率を %1 % 下げた（薄い色）または上げた（濃い色）ときの平均個体数の変化</translation>
    </message>
    <message>
        <source>%1 (mean %2)</source>
        <translation>%1（平均 %2）</translation>
    </message>
    <message>
        <source>run %1</source>
        <translation>実行 %1</translation>
    </message>
    <message>
        <source>Euler&apos;s method, %1 steps a year</source>
        <translation>オイラー法、1 年あたり %1 ステップ</translation>
    </message>
    <message>
        <source>accurate solution (Dormand–Prince, tolerance %1)</source>
        <translation>精密解（ドルマン–プリンス法、許容誤差 %1）</translation>
    </message>
    <message>
        <source>Difference from the accurate solution, in per cent of each species&apos; largest population</source>
        <translation>精密解との差（各種の最大個体数に対する百分率）</translation>
    </message>
    <message>
        <source>died out by year</source>
        <translation>その年までに絶滅</translation>
    </message>
    <message>
        <source>years since %1</source>
        <translation>%1 年からの年数</translation>
    </message>
    <message>
        <source>observed</source>
        <translation>観測</translation>
    </message>
    <message>
        <source>observed (%1)</source>
        <translation>観測（%1）</translation>
    </message>
    <message>
        <source>time 0 is %1 in the observations</source>
        <translation>観測では時刻 0 は %1 です</translation>
    </message>
</context>
<context>
    <name>TZrvApplication</name>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
</context>
<context>
    <name>TfZRV</name>
    <message>
        <source>Biology simulation: 3-species predator–prey model</source>
        <translation>生物シミュレーション：3 種の捕食者–被食者モデル</translation>
    </message>
    <message>
        <source>Species1:</source>
        <translation>種 1：</translation>
    </message>
    <message>
        <source>Species2:</source>
        <translation>種 2：</translation>
    </message>
    <message>
        <source>Species3:</source>
        <translation>種 3：</translation>
    </message>
    <message>
        <source>Species (low-mid-top)</source>
        <translation>種（下位-中位-上位）</translation>
    </message>
    <message>
        <source>Name species 1</source>
        <translation>種 1 の名前</translation>
    </message>
    <message>
        <source>Initial populationsize species 1</source>
        <translation>種 1 の初期個体数</translation>
    </message>
    <message>
        <source>Name species 2</source>
        <translation>種 2 の名前</translation>
    </message>
    <message>
        <source>Initial populationsize species 2</source>
        <translation>種 2 の初期個体数</translation>
    </message>
    <message>
        <source>Name species 3</source>
        <translation>種 3 の名前</translation>
    </message>
    <message>
        <source>Initial populationsize species 3</source>
        <translation>種 3 の初期個体数</translation>
    </message>
    <message>
        <source>Lotka-Volterra parameters</source>
        <translation>ロトカ・ヴォルテラのパラメータ</translation>
    </message>
    <message>
        <source>Sp. 1 natural growth rate (a)</source>
        <translation>種 1 の自然増加率 (a)</translation>
    </message>
    <message>
        <source>Natural growth rate of prey in the absence of predation</source>
        <translation>捕食がないときの被食者の自然増加率</translation>
    </message>
    <message>
        <source>per year</source>
        <translation>1 年あたり</translation>
    </message>
    <message>
        <source>Sp. 1 predation death rate (b)</source>
        <translation>種 1 の被食死亡率 (b)</translation>
    </message>
    <message>
        <source>Death rate per encounter of prey due to predation</source>
        <translation>捕食者と 1 回出会うごとの、捕食による被食者の死亡率</translation>
    </message>
    <message>
        <source>Sp. 2 natural death rate (c)</source>
        <translation>種 2 の自然死亡率 (c)</translation>
    </message>
    <message>
        <source>Natural death rate of predator in the absence of food (prey)</source>
        <translation>えさ（被食者）がないときの捕食者の自然死亡率</translation>
    </message>
    <message>
        <source>Sp. 2 predation growth rate (d)</source>
        <translation>種 2 の捕食増加率 (d)</translation>
    </message>
    <message>
        <source>Predator growth rate per 1 prey eaten</source>
        <translation>被食者を 1 匹食べるごとの捕食者の増加率</translation>
    </message>
    <message>
        <source>Sp. 2 predation death rate (e)</source>
        <translation>種 2 の被食死亡率 (e)</translation>
    </message>
    <message>
        <source>Sp. 3 natural death rate (f)</source>
        <translation>種 3 の自然死亡率 (f)</translation>
    </message>
    <message>
        <source>Sp. 3 predation growth rate (g)</source>
        <translation>種 3 の捕食増加率 (g)</translation>
    </message>
    <message>
        <source>Time period:</source>
        <translation>期間：</translation>
    </message>
    <message>
        <source>Simulation duration (time period to consider)</source>
        <translation>シミュレーションの長さ（考える期間）</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>グラフ</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>設定(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Analysis</source>
        <translation>分析(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新規(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Samples ...</source>
        <translation>サンプル(&amp;S)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Simulation &amp;time interval ...</source>
        <translation>シミュレーションの時間間隔(&amp;T)...</translation>
    </message>
    <message>
        <source>Use &amp;alternate pictures</source>
        <translation>別の絵を使う(&amp;A)</translation>
    </message>
    <message>
        <source>Do not display &amp;warnings</source>
        <translation>警告を表示しない(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Explore with sliders...</source>
        <translation>スライダーで探る(&amp;E)...</translation>
    </message>
    <message>
        <source>The (&amp;2-species) Lotka-Volterra model</source>
        <translation>（2 種の）ロトカ・ヴォルテラモデル(&amp;2)</translation>
    </message>
    <message>
        <source>&amp;3-species Lotka-Volterra extension</source>
        <translation>3 種へのロトカ・ヴォルテラの拡張(&amp;3)</translation>
    </message>
    <message>
        <source>Application &amp;help</source>
        <translation>アプリケーションのヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Sweep a parameter...</source>
        <translation>パラメータの掃引(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>言語(&amp;L)</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Population of species 1</source>
        <translation>種 1 の個体数</translation>
    </message>
    <message>
        <source>Change of species 1</source>
        <translation>種 1 の変化</translation>
    </message>
    <message>
        <source>Population of species 2</source>
        <translation>種 2 の個体数</translation>
    </message>
    <message>
        <source>Change of species 2</source>
        <translation>種 2 の変化</translation>
    </message>
    <message>
        <source>Population of species 3</source>
        <translation>種 3 の個体数</translation>
    </message>
    <message>
        <source>Change of species 3</source>
        <translation>種 3 の変化</translation>
    </message>
    <message>
        <source>Species 1 name</source>
        <translation>種 1 の名前</translation>
    </message>
    <message>
        <source>Species 1 initial population</source>
        <translation>種 1 の初期個体数</translation>
    </message>
    <message>
        <source>Species 2 name</source>
        <translation>種 2 の名前</translation>
    </message>
    <message>
        <source>Species 2 initial population</source>
        <translation>種 2 の初期個体数</translation>
    </message>
    <message>
        <source>Species 3 name</source>
        <translation>種 3 の名前</translation>
    </message>
    <message>
        <source>Species 3 initial population</source>
        <translation>種 3 の初期個体数</translation>
    </message>
    <message>
        <source>Rate a, species 1 natural growth rate</source>
        <translation>率 a、種 1 の自然増加率</translation>
    </message>
    <message>
        <source>Rate b, species 1 predation death rate</source>
        <translation>率 b、種 1 の被食死亡率</translation>
    </message>
    <message>
        <source>Rate c, species 2 natural death rate</source>
        <translation>率 c、種 2 の自然死亡率</translation>
    </message>
    <message>
        <source>Rate d, species 2 predation growth rate</source>
        <translation>率 d、種 2 の捕食増加率</translation>
    </message>
    <message>
        <source>Rate e, species 2 predation death rate</source>
        <translation>率 e、種 2 の被食死亡率</translation>
    </message>
    <message>
        <source>Rate f, species 3 natural death rate</source>
        <translation>率 f、種 3 の自然死亡率</translation>
    </message>
    <message>
        <source>Rate g, species 3 predation growth rate</source>
        <translation>率 g、種 3 の捕食増加率</translation>
    </message>
    <message>
        <source>Time period in years</source>
        <translation>期間（年）</translation>
    </message>
    <message>
        <source>Habitat</source>
        <translation>生息地</translation>
    </message>
    <message>
        <source>The animals of the year shown</source>
        <translation>表示している年の動物</translation>
    </message>
    <message>
        <source>Invalid parameters</source>
        <translation>パラメータが正しくありません</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>About &quot;Zorvane&quot;</source>
        <translation>「Zorvane」について</translation>
    </message>
    <message>
        <source>Graphics problem</source>
        <translation>グラフィックの問題</translation>
    </message>
    <message>
        <source>Simulation time interval</source>
        <translation>シミュレーションの時間間隔</translation>
    </message>
    <message>
        <source>Simulation time in sec for 1 year real time</source>
        <translation>実時間 1 年あたりのシミュレーション時間（秒）</translation>
    </message>
    <message>
        <source>&amp;Open lesson file...</source>
        <translation>教材ファイルを開く(&amp;O)...</translation>
    </message>
    <message>
        <source>Save &amp;inputs as...</source>
        <translation>入力に名前を付けて保存(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Chance...</source>
        <translation>確率シミュレーション(&amp;C)...</translation>
    </message>
    <message>
        <source>Zorvane lessons (*.%1)</source>
        <translation>Zorvane の教材 (*.%1)</translation>
    </message>
    <message>
        <source>File not saved</source>
        <translation>ファイルは保存されませんでした</translation>
    </message>
    <message>
        <source>%1: %2.
Nothing has been saved.</source>
        <translation>%1：%2。
何も保存されていません。</translation>
    </message>
    <message>
        <source>Save inputs as</source>
        <translation>入力に名前を付けて保存</translation>
    </message>
    <message>
        <source>Caption of the lesson, shown in the sample chooser:</source>
        <translation>教材の題名（サンプルの選択画面に表示されます）：</translation>
    </message>
    <message>
        <source>Comment, shown under the caption in the sample chooser:</source>
        <translation>コメント（サンプルの選択画面で題名の下に表示されます）：</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2.
Nothing has been saved.</source>
        <translation>ファイル「%1」に書き込めませんでした：%2。
何も保存されていません。</translation>
    </message>
    <message>
        <source>Open lesson file</source>
        <translation>教材ファイルを開く</translation>
    </message>
    <message>
        <source>;;Sample files (*.ini);;All files (*)</source>
        <translation>;;サンプルファイル (*.ini);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Lesson not opened</source>
        <translation>教材を開けませんでした</translation>
    </message>
    <message>
        <source>
The inputs are unchanged.</source>
        <translation>
入力は変わっていません。</translation>
    </message>
    <message>
        <source>&amp;Accuracy of the run...</source>
        <translation>実行の精度(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Open observations...</source>
        <translation>観測を開く(&amp;O)...</translation>
    </message>
    <message>
        <source>C&amp;lose observations</source>
        <translation>観測を閉じる(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Fit to observations...</source>
        <translation>観測へのあてはめ(&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;Table of the run...</source>
        <translation>実行の表(&amp;T)...</translation>
    </message>
    <message>
        <source>Their fields and the names of the species left out are left empty.</source>
        <translation>それらの率の欄と、除かれた種の名前は空になります。</translation>
    </message>
    <message>
        <source>Close the lesson&apos;s note</source>
        <translation>教材のメモを閉じる</translation>
    </message>
    <message>
        <source>The lesson&apos;s caption and comment</source>
        <translation>教材の題名とコメント</translation>
    </message>
    <message>
        <source>Describe...</source>
        <translation>言葉で説明...</translation>
    </message>
    <message>
        <source>Run started: %1 years.</source>
        <translation>実行を開始しました：%1 年間。</translation>
    </message>
    <message>
        <source>Run resumed in year %1.</source>
        <translation>%1 年目から実行を再開しました。</translation>
    </message>
    <message>
        <source>Run paused in year %1: %2.</source>
        <translation>%1 年目で実行を一時停止しました：%2。</translation>
    </message>
    <message>
        <source>Run ended after %1 years: %2.</source>
        <translation>%1 年後に実行が終わりました：%2。</translation>
    </message>
    <message>
        <source>Run stopped in year %1.</source>
        <translation>%1 年目で実行を停止しました。</translation>
    </message>
    <message>
        <source>%1 died out in year %2.</source>
        <translation>%1 は %2 年目に絶滅しました。</translation>
    </message>
    <message>
        <source>Year %1: %2.</source>
        <translation>%1 年目：%2。</translation>
    </message>
    <message>
        <source>Lines and &amp;marks for each species</source>
        <translation>種ごとに線と印を変える(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;High contrast</source>
        <translation>ハイコントラスト(&amp;H)</translation>
    </message>
    <message>
        <source>Text si&amp;ze</source>
        <translation>文字の大きさ(&amp;Z)</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>文字の大きさ</translation>
    </message>
    <message>
        <source>Zorvane keeps the text size of %1.</source>
        <translation>Zorvane は文字の大きさ %1 のままです。</translation>
    </message>
    <message>
        <source>The text size of %1 takes effect when Zorvane starts next time.</source>
        <translation>文字の大きさ %1 は、次に Zorvane を起動したときから有効になります。</translation>
    </message>
    <message>
        <source>Listen to the &amp;run</source>
        <translation>実行を聴く(&amp;R)</translation>
    </message>
    <message>
        <source>Stop listening to the &amp;run</source>
        <translation>実行を聴くのをやめる(&amp;R)</translation>
    </message>
</context>
<context>
    <name>TAccuracyWindow</name>
    <message>
        <source>The program&apos;s own: %1 steps a year</source>
        <translation>プログラム本来の刻み：1 年あたり %1 ステップ</translation>
    </message>
    <message>
        <source>%1 times coarser: %2 steps a year</source>
        <translation>%1 倍粗い刻み：1 年あたり %2 ステップ</translation>
    </message>
    <message>
        <source>Computing Euler&apos;s run over %1 years...</source>
        <translation>%1 年間のオイラー法の実行を計算しています...</translation>
    </message>
    <message>
        <source>Computing the accurate solution and Euler&apos;s run over %1 years...</source>
        <translation>%1 年間の精密解とオイラー法の実行を計算しています...</translation>
    </message>
    <message>
        <source>Euler&apos;s method at %1 steps a year beside the accurate solution, over %2 years.</source>
        <translation>1 年あたり %1 ステップのオイラー法と精密解の比較（%2 年間）。</translation>
    </message>
    <message>
        <source>The populations grow beyond what the program can compute after year %1; the comparison ends there.</source>
        <translation>%1 年後に個体数がプログラムで計算できる範囲を超えます。比較はそこで終わります。</translation>
    </message>
    <message>
        <source>At this step Euler&apos;s method leaves the range of the computer&apos;s numbers at year %1.</source>
        <translation>この刻み幅では、オイラー法は %1 年にコンピューターの数値の範囲を超えます。</translation>
    </message>
    <message>
        <source>out of range</source>
        <translation>範囲外</translation>
    </message>
    <message>
        <source>Accuracy of the run</source>
        <translation>実行の精度</translation>
    </message>
    <message>
        <source>Euler&apos;s step</source>
        <translation>オイラー法の刻み幅</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Progress of the computation</source>
        <translation>計算の進み具合</translation>
    </message>
    <message>
        <source>Euler&apos;s error grows in proportion to its step: a step ten times as long gives about ten times the difference (a method of the first order).</source>
        <translation>オイラー法の誤差は刻み幅に比例して大きくなります：刻み幅を 10 倍にすると差もほぼ 10 倍になります（1 次の方法）。</translation>
    </message>
    <message>
        <source>Picture of the run beside the accurate solution</source>
        <translation>実行と精密解を並べた図</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>種</translation>
    </message>
    <message>
        <source>Largest difference</source>
        <translation>最大の差</translation>
    </message>
    <message>
        <source>In per cent of its maximum</source>
        <translation>最大値に対する百分率</translation>
    </message>
    <message>
        <source>At year</source>
        <translation>発生した年</translation>
    </message>
    <message>
        <source>Largest difference of each species</source>
        <translation>各種の最大の差</translation>
    </message>
    <message>
        <source>Euler&apos;s &amp;step</source>
        <translation>オイラー法の刻み幅(&amp;S)</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>キャンセルしました。</translation>
    </message>
</context>
<context>
    <name>TChanceWindow</name>
    <message>
        <source>Invalid chance runs</source>
        <translation>確率的な実行が正しくありません</translation>
    </message>
    <message>
        <source>Choose how many runs and a seed, then press Run.</source>
        <translation>実行の回数とシードを選び、「実行」を押してください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid number.</source>
        <translation>「%1」は有効な数値ではありません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number: the number of runs must be a whole number between 1 and %2.</source>
        <translation>「%1」は整数ではありません：実行の回数は 1 ～ %2 の整数でなければなりません。</translation>
    </message>
    <message>
        <source>The number of runs must be between 1 and %1.</source>
        <translation>実行の回数は 1 ～ %1 でなければなりません。</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to %1.</source>
        <translation>シードは 0 ～ %1 の整数でなければなりません。</translation>
    </message>
    <message>
        <source>Computing %1 chance runs...</source>
        <translation>%1 回の確率的な実行を計算しています...</translation>
    </message>
    <message>
        <source>%1 chance runs of seed %2 over %3 years, every event exact: %4 events in all. A prey whose predators have died out grows on by chance alone.</source>
        <translation>シード %2 の %1 回の確率的な実行（%3 年間）、すべてのイベントを正確に計算：イベントは合計 %4 個。捕食者が絶滅した被食者は、偶然だけで増え続けます。</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>確率シミュレーション</translation>
    </message>
    <message>
        <source>Number of runs</source>
        <translation>実行の回数</translation>
    </message>
    <message>
        <source>From 1 to 10000</source>
        <translation>1 ～ 10000</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>シード</translation>
    </message>
    <message>
        <source>The same seed gives the same runs; another seed other runs</source>
        <translation>同じシードからは同じ実行が、別のシードからは別の実行が得られます</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>実行</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Progress of the chance runs</source>
        <translation>確率的な実行の進み具合</translation>
    </message>
    <message>
        <source>Picture of the chance runs</source>
        <translation>確率的な実行の図</translation>
    </message>
    <message>
        <source>Above, every chance run faintly and the run of the equations in full colour; below, the fraction of runs in which each species had died out by each year.</source>
        <translation>上：すべての確率的な実行を薄く、方程式の実行を濃い色で描きます。下：各年までに各種が絶滅した実行の割合です。</translation>
    </message>
    <message>
        <source>Extinctions</source>
        <translation>絶滅</translation>
    </message>
    <message>
        <source>Run to show in the habitat</source>
        <translation>生息地に表示する実行</translation>
    </message>
    <message>
        <source>R&amp;uns</source>
        <translation>実行の回数(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Seed</source>
        <translation>シード(&amp;S)</translation>
    </message>
    <message>
        <source>Run &amp;number</source>
        <translation>実行の番号(&amp;N)</translation>
    </message>
    <message>
        <source>Show run %1 in the habitat</source>
        <translation>実行 %1 を生息地に表示</translation>
    </message>
    <message>
        <source>%1 chance runs of seed %2 and the run of the equations</source>
        <translation>シード %2 の %1 回の確率的な実行と方程式の実行</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>キャンセルしました。</translation>
    </message>
    <message>
        <source>The main window&apos;s inputs have changed since these runs: Run computes runs of the inputs as they are now.</source>
        <translation>これらの実行の後でメインウィンドウの入力が変わりました：「実行」を押すと、現在の入力で計算します。</translation>
    </message>
</context>
<context>
    <name>TExploreWindow</name>
    <message>
        <source>Explore with sliders</source>
        <translation>スライダーで探る</translation>
    </message>
    <message>
        <source>What the equations predict</source>
        <translation>方程式が予測すること</translation>
    </message>
    <message>
        <source>Graph of the explored run</source>
        <translation>探っている実行のグラフ</translation>
    </message>
    <message>
        <source>From 0 to ten times the value at opening</source>
        <translation>0 から、開いたときの値の 10 倍まで</translation>
    </message>
    <message>
        <source>From a tenth to ten times the value at opening</source>
        <translation>開いたときの値の 10 分の 1 から 10 倍まで</translation>
    </message>
    <message>
        <source>Value of %1</source>
        <translation>%1 の値</translation>
    </message>
    <message>
        <source>&amp;Time period</source>
        <translation>期間(&amp;T)</translation>
    </message>
    <message>
        <source>Time period in years</source>
        <translation>期間（年）</translation>
    </message>
    <message>
        <source>Use these values</source>
        <translation>この値を使う</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Returns the sliders to the values at opening</source>
        <translation>スライダーを開いたときの値に戻します</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>The populations grow beyond what the program can compute.</source>
        <translation>個体数がプログラムで計算できる範囲を超えます。</translation>
    </message>
    <message>
        <source>%1 of species %2%3</source>
        <translation>種 %2%3 の %1</translation>
    </message>
    <message>
        <source>Writes the values shown beside the sliders into the main window&apos;s inputs</source>
        <translation>スライダーの横に表示された値をメインウィンドウの入力に書き込みます</translation>
    </message>
</context>
<context>
    <name>TFitWindow</name>
    <message>
        <source>%1 as %2</source>
        <translation>%1（%2 として）</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>キャンセルしました</translation>
    </message>
    <message>
        <source>Writes the fitted values, as the table shows them, into the main window&apos;s inputs</source>
        <translation>あてはめた値を、表に表示されたとおりにメインウィンドウの入力に書き込みます</translation>
    </message>
    <message>
        <source>not determined</source>
        <translation>決定できない</translation>
    </message>
    <message>
        <source>Fitted run and observations</source>
        <translation>あてはめた実行と観測</translation>
    </message>
    <message>
        <source>Fit to observations</source>
        <translation>観測へのあてはめ</translation>
    </message>
    <message>
        <source>Inputs to fit</source>
        <translation>あてはめる入力</translation>
    </message>
    <message>
        <source>Fit %1</source>
        <translation>%1 をあてはめる</translation>
    </message>
    <message>
        <source>Misfit</source>
        <translation>残差平方和</translation>
    </message>
    <message>
        <source>Squared differences of the logarithms of the counts</source>
        <translation>数の対数の差の二乗</translation>
    </message>
    <message>
        <source>Squared differences of the counts</source>
        <translation>数の差の二乗</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>実行(&amp;R)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Use these values</source>
        <translation>この値を使う</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Progress of the fit</source>
        <translation>あてはめの進み具合</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>初期値</translation>
    </message>
    <message>
        <source>Fitted</source>
        <translation>あてはめ値</translation>
    </message>
    <message>
        <source>Standard error</source>
        <translation>標準誤差</translation>
    </message>
    <message>
        <source>Fitted values</source>
        <translation>あてはめた値</translation>
    </message>
    <message>
        <source>What the fit shows</source>
        <translation>あてはめが示すこと</translation>
    </message>
    <message>
        <source>The fitted run with the observations</source>
        <translation>あてはめた実行と観測</translation>
    </message>
    <message>
        <source>The residuals over time</source>
        <translation>残差の時間変化</translation>
    </message>
    <message>
        <source>No observations are open.</source>
        <translation>観測が開かれていません。</translation>
    </message>
    <message>
        <source>%1: %2 rows from %3 to %4, counts of %5</source>
        <translation>%1：%3 から %4 までの %2 行、%5 の数</translation>
    </message>
    <message>
        <source>Open observations first: the graph window&apos;s context menu or Analysis &gt; &quot;Open observations...&quot;.</source>
        <translation>先に観測を開いてください：グラフのウィンドウの右クリックメニューか、分析 &gt; 「観測を開く...」を使います。</translation>
    </message>
    <message>
        <source>%1 is poorly determined: its standard error is larger than its value.</source>
        <translation>%1 はうまく決まっていません：標準誤差が値より大きくなっています。</translation>
    </message>
    <message>
        <source>squared differences of the logarithms</source>
        <translation>数の対数の差の二乗</translation>
    </message>
    <message>
        <source>squared differences of the counts</source>
        <translation>数の差の二乗</translation>
    </message>
    <message>
        <source>Misfit (%1, %2 counts): %3 before, %4 after.</source>
        <translation>残差平方和（%1、%2 個の数）：あてはめ前 %3、あてはめ後 %4。</translation>
    </message>
    <message>
        <source>The fit did not converge: the values are the best it found.</source>
        <translation>あてはめは収束しませんでした：値は見つかった中で最良のものです。</translation>
    </message>
    <message>
        <source>%1 starting points tried, %2 local fits, %3 runs of the model.</source>
        <translation>%1 個の開始点を試し、局所的なあてはめ %2 回、モデルの実行 %3 回。</translation>
    </message>
    <message>
        <source>Residuals: ln(model) - ln(count)</source>
        <translation>残差：ln(モデル) - ln(数)</translation>
    </message>
    <message>
        <source>Residuals: model - count</source>
        <translation>残差：モデル - 数</translation>
    </message>
    <message>
        <source>The main window&apos;s inputs have changed since this fit: &quot;Use these values&quot; writes all the fit&apos;s inputs back, and Run fits the inputs as they are now.</source>
        <translation>このあてはめの後でメインウィンドウの入力が変わりました：「この値を使う」はあてはめのすべての入力を書き戻し、「実行」は現在の入力であてはめます。</translation>
    </message>
</context>
<context>
    <name>TfZRVG</name>
    <message>
        <source>Biology simulation: 3-species predator–prey model</source>
        <translation>生物シミュレーション：3 種の捕食者–被食者モデル</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Graph of the run</source>
        <translation>実行のグラフ</translation>
    </message>
    <message>
        <source>Values under the cursor</source>
        <translation>カーソルの位置の値</translation>
    </message>
    <message>
        <source>Kept %1.</source>
        <translation>%1 を残しています。</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file of observations.</source>
        <translation>%1 はフォルダーで、観測のファイルではありません。</translation>
    </message>
    <message>
        <source>%1 is not a file that can be read whole, so not a file of observations.</source>
        <translation>%1 は全体を読み込めるファイルではないため、観測のファイルではありません。</translation>
    </message>
    <message>
        <source>%1 is too large for a file of observations: it holds more than %2 MB.</source>
        <translation>%1 は観測のファイルとしては大きすぎます：%2 MB を超えています。</translation>
    </message>
    <message>
        <source>Open observations</source>
        <translation>観測を開く</translation>
    </message>
    <message>
        <source>Observations (*.csv *.txt);;All files (*)</source>
        <translation>観測 (*.csv *.txt);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Observations</source>
        <translation>観測</translation>
    </message>
    <message>
        <source>Cannot read %1.</source>
        <translation>%1 を読み込めません。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>The lesson names no observations, so those of %1 have been closed.</source>
        <translation>この教材は観測を指定していないため、%1 の観測を閉じました。</translation>
    </message>
</context>
<context>
    <name>TfZRVH</name>
    <message>
        <source>3-species predator–prey model</source>
        <translation>3 種の捕食者–被食者モデル</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>TPhaseWindow</name>
    <message>
        <source>Phase plane: 3-species predator–prey model</source>
        <translation>相平面：3 種の捕食者–被食者モデル</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Phase plane of the run</source>
        <translation>実行の相平面</translation>
    </message>
    <message>
        <source>Values under the cursor</source>
        <translation>カーソルの位置の値</translation>
    </message>
    <message>
        <source>In the exact equations g·ln N + b·ln Q changes at the rate a·g − b·f = %1 per year.</source>
        <translation>正確な方程式では、g·ln N + b·ln Q は 1 年あたり a·g − b·f = %1 の割合で変化します。</translation>
    </message>
    <message>
        <source>A species has died out, so the quantity V = d·N − c·ln N + b·P − a·ln P is not defined at the end of the run.</source>
        <translation>種が絶滅したので、実行の終わりでは量 V = d·N − c·ln N + b·P − a·ln P は定義されません。</translation>
    </message>
    <message>
        <source>The Euler method has moved the orbit: V = d·N − c·ln N + b·P − a·ln P changed by %1% from the first sample to the last.</source>
        <translation>オイラー法によって軌道がずれました：V = d·N − c·ln N + b·P − a·ln P は最初の点から最後の点までに %1% 変化しました。</translation>
    </message>
    <message>
        <source>Comparing the run with an accurate solution...</source>
        <translation>実行を精密解と比べています...</translation>
    </message>
    <message>
        <source>Beside an accurate solution the run differs by at most %1 % of a species&apos; largest population (%2, at year %3), as far as the accurate solution stays within the computer&apos;s numbers.</source>
        <translation>精密解と比べると、実行の差はある種の最大個体数の最大 %1 % です（%2、%3 年）。ただし精密解がコンピューターの数値の範囲内にある間に限ります。</translation>
    </message>
    <message>
        <source>Beside an accurate solution the run differs by at most %1 % of a species&apos; largest population (%2, at year %3).</source>
        <translation>精密解と比べると、実行の差はある種の最大個体数の最大 %1 % です（%2、%3 年）。</translation>
    </message>
</context>
<context>
    <name>TfZRVS</name>
    <message>
        <source>3-species predator-prey samples</source>
        <translation>3 種の捕食者–被食者のサンプル</translation>
    </message>
    <message>
        <source>Please, select one of the application included samples:</source>
        <translation>プログラムに付属のサンプルを 1 つ選んでください：</translation>
    </message>
    <message>
        <source> Lowest-level species only</source>
        <translation> 下位の種のみ</translation>
    </message>
    <message>
        <source> Mid-level species only</source>
        <translation> 中位の種のみ</translation>
    </message>
    <message>
        <source> No low-level species</source>
        <translation> 下位の種なし</translation>
    </message>
    <message>
        <source> No mid-level species</source>
        <translation> 中位の種なし</translation>
    </message>
    <message>
        <source> No top-level species (periodic oscillation)</source>
        <translation> 上位の種なし（周期的な振動）</translation>
    </message>
    <message>
        <source> No top-level species (extinction)</source>
        <translation> 上位の種なし（絶滅）</translation>
    </message>
    <message>
        <source> All 3 species (periodic oscillation, ex. 1)</source>
        <translation> 3 種すべて（周期的な振動、例 1）</translation>
    </message>
    <message>
        <source> All 3 species (periodic oscillation, ex. 2)</source>
        <translation> 3 種すべて（周期的な振動、例 2）</translation>
    </message>
    <message>
        <source> All 3 species (top-level species extinction)</source>
        <translation> 3 種すべて（上位の種の絶滅）</translation>
    </message>
    <message>
        <source> All 3 species (non-monotonical fluctuations)</source>
        <translation> 3 種すべて（単調でない変動）</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Please, select one of the samples of this lesson:</source>
        <translation>この教材のサンプルを 1 つ選んでください：</translation>
    </message>
</context>
<context>
    <name>TSweepWindow</name>
    <message>
        <source>Choose an input and a range, then press Run.</source>
        <translation>入力と範囲を選び、「実行」を押してください。</translation>
    </message>
    <message>
        <source>Invalid sweep</source>
        <translation>掃引が正しくありません</translation>
    </message>
    <message>
        <source>Not computed.</source>
        <translation>計算されていません。</translation>
    </message>
    <message>
        <source>Sweep not computed</source>
        <translation>掃引は計算されませんでした</translation>
    </message>
    <message>
        <source>The system refused to start the threads of the runs.</source>
        <translation>システムが実行のためのスレッドの開始を拒否しました。</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>キャンセルしました。</translation>
    </message>
    <message>
        <source>Sweep a parameter</source>
        <translation>パラメータの掃引</translation>
    </message>
    <message>
        <source>Input to sweep</source>
        <translation>掃引する入力</translation>
    </message>
    <message>
        <source>From</source>
        <translation>開始値</translation>
    </message>
    <message>
        <source>The first value of the sweep</source>
        <translation>掃引の最初の値</translation>
    </message>
    <message>
        <source>To</source>
        <translation>終了値</translation>
    </message>
    <message>
        <source>The last value of the sweep</source>
        <translation>掃引の最後の値</translation>
    </message>
    <message>
        <source>Number of values</source>
        <translation>値の数</translation>
    </message>
    <message>
        <source>From 2 to 1000</source>
        <translation>2 ～ 1000</translation>
    </message>
    <message>
        <source>Change of the rates in percent</source>
        <translation>率の変化（パーセント）</translation>
    </message>
    <message>
        <source>Sensitivity runs each rate this many percent lower and higher</source>
        <translation>感度分析では各率をこのパーセントだけ下げた場合と上げた場合を計算します</translation>
    </message>
    <message>
        <source>Linear steps</source>
        <translation>線形の刻み</translation>
    </message>
    <message>
        <source>Logarithmic steps</source>
        <translation>対数の刻み</translation>
    </message>
    <message>
        <source>Lo&amp;garithmic populations</source>
        <translation>個体数を対数で表示(&amp;G)</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>感度</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>実行</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Progress of the sweep</source>
        <translation>掃引の進み具合</translation>
    </message>
    <message>
        <source>Picture of the sweep</source>
        <translation>掃引の図</translation>
    </message>
    <message>
        <source>Click a value to put it into the main window.</source>
        <translation>値をクリックすると、その値がメインウィンドウに入ります。</translation>
    </message>
    <message>
        <source>&amp;Input</source>
        <translation>入力(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>開始値(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>終了値(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Values</source>
        <translation>値の数(&amp;V)</translation>
    </message>
    <message>
        <source>The main window&apos;s inputs have changed since this sweep: a click writes no value; Run sweeps the inputs as they are now.</source>
        <translation>この掃引の後でメインウィンドウの入力が変わりました：クリックしても値は書き込まれません。「実行」は現在の入力で掃引します。</translation>
    </message>
</context>
<context>
    <name>TTableWindow</name>
    <message>
        <source>Table of the run</source>
        <translation>実行の表</translation>
    </message>
    <message>
        <source>Populations year by year</source>
        <translation>年ごとの個体数</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>Copies the selected cells as tab-separated text (Ctrl+C)</source>
        <translation>選択したセルをタブ区切りのテキストとしてコピーします (Ctrl+C)</translation>
    </message>
    <message>
        <source>&amp;Export as CSV...</source>
        <translation>CSV で書き出す(&amp;E)...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Table of the run: %1</source>
        <translation>実行の表：%1</translation>
    </message>
</context>
<context>
    <name>TRunPlayer</name>
    <message>
        <source>No sound device: the run cannot be heard on this computer.</source>
        <translation>サウンドデバイスがありません：このコンピューターでは実行を聴けません。</translation>
    </message>
    <message>
        <source>The sound device could not be opened: the run cannot be heard.</source>
        <translation>サウンドデバイスを開けませんでした：実行を聴けません。</translation>
    </message>
    <message>
        <source>Listening: each species&apos; pitch follows its population, the whole run in %1 seconds.</source>
        <translation>再生中：各種の音の高さが個体数に合わせて変わります。実行全体で %1 秒です。</translation>
    </message>
    <message>
        <source>This build of Zorvane plays no sound: it was built without Qt Multimedia.</source>
        <translation>この Zorvane は音を出しません：Qt Multimedia なしでビルドされています。</translation>
    </message>
</context>
<context>
    <name>Web</name>
    <message>
        <source>Copy link to this lesson</source>
        <translation>この教材へのリンクをコピー</translation>
    </message>
    <message>
        <source>The link opens this lesson (it is also on the clipboard):</source>
        <translation>このリンクを開くとこの教材が開きます（クリップボードにもコピーしました）：</translation>
    </message>
</context>
</TS>
