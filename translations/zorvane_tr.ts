<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>HelpText</name>
    <message>
        <source>Unable to open file &quot;%1&quot;: it is not a regular file</source>
        <translation>“%1” dosyası açılamıyor: normal bir dosya değil</translation>
    </message>
    <message>
        <source>Unable to open file &quot;%1&quot;: %2</source>
        <translation>“%1” dosyası açılamıyor: %2</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; is too large to show: %2 bytes, at most %3 bytes</source>
        <translation>“%1” yardım dosyası gösterilemeyecek kadar büyük: %2 bayt, en çok %3 bayt</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; is too large to show: more than %2 bytes</source>
        <translation>“%1” yardım dosyası gösterilemeyecek kadar büyük: %2 bayttan fazla</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; is not UTF-8 text (line %2)</source>
        <translation>“%1” yardım dosyası UTF-8 metin değil (satır %2)</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>Initial number of all species must be &gt;= 1 for proper graphical simulation</source>
        <translation>Düzgün bir grafik simülasyon için tüm türlerin başlangıç sayısı &gt;= 1 olmalıdır</translation>
    </message>
    <message>
        <source>To many animals for proper graphical simulation</source>
        <translation>Düzgün bir grafik simülasyon için hayvan sayısı çok fazla</translation>
    </message>
    <message>
        <source>3-species predator-prey model.</source>
        <translation>3 türlü av-avcı modeli.</translation>
    </message>
    <message>
        <source>3-species predator-prey model (lowest-level species only).</source>
        <translation>3 türlü av-avcı modeli (yalnızca alt düzey türü).</translation>
    </message>
    <message>
        <source>3-species predator-prey model (mid-level species only).</source>
        <translation>3 türlü av-avcı modeli (yalnızca orta düzey türü).</translation>
    </message>
    <message>
        <source>3-species predator-prey model (top-level species only).</source>
        <translation>3 türlü av-avcı modeli (yalnızca üst düzey türü).</translation>
    </message>
    <message>
        <source>3-species predator-prey model (no lowest-level species).</source>
        <translation>3 türlü av-avcı modeli (alt düzey türü yok).</translation>
    </message>
    <message>
        <source>3-species predator-prey model (no mid-level species).</source>
        <translation>3 türlü av-avcı modeli (orta düzey türü yok).</translation>
    </message>
    <message>
        <source>3-species predator-prey model (no top-level species).</source>
        <translation>3 türlü av-avcı modeli (üst düzey türü yok).</translation>
    </message>
    <message>
        <source>Lotka-Volterra values:</source>
        <translation>Lotka-Volterra değerleri:</translation>
    </message>
    <message>
        <source>Population curves over %1 years.</source>
        <translation>%1 yıl boyunca popülasyon eğrileri.</translation>
    </message>
    <message>
        <source>species %1 is absent.</source>
        <translation>%1. tür yok.</translation>
    </message>
    <message>
        <source>%1 (species %2) from %3 to %4.</source>
        <translation>%1 (%2. tür) %3 ile %4 arasında.</translation>
    </message>
    <message>
        <source>lowest-level species</source>
        <translation>alt düzey türü</translation>
    </message>
    <message>
        <source>mid-level species</source>
        <translation>orta düzey türü</translation>
    </message>
    <message>
        <source>top-level species</source>
        <translation>üst düzey türü</translation>
    </message>
    <message>
        <source>Species 1 initial population must be greater than 0</source>
        <translation>1. türün başlangıç popülasyonu 0’dan büyük olmalıdır</translation>
    </message>
    <message>
        <source>Species 2 initial population must be greater than 0</source>
        <translation>2. türün başlangıç popülasyonu 0’dan büyük olmalıdır</translation>
    </message>
    <message>
        <source>Species 3 initial population must be greater than 0</source>
        <translation>3. türün başlangıç popülasyonu 0’dan büyük olmalıdır</translation>
    </message>
    <message>
        <source>At least one species population must be greater than 0</source>
        <translation>En az bir türün popülasyonu 0’dan büyük olmalıdır</translation>
    </message>
    <message>
        <source>Species 1 natural growth rate must be greater than 0</source>
        <translation>1. türün doğal büyüme oranı 0’dan büyük olmalıdır</translation>
    </message>
    <message>
        <source>Species 1 predation death rate must be greater than 0</source>
        <translation>1. türün avlanma ölüm oranı 0’dan büyük olmalıdır</translation>
    </message>
    <message>
        <source>Species 2 natural death rate must be greater than 0</source>
        <translation>2. türün doğal ölüm oranı 0’dan büyük olmalıdır</translation>
    </message>
    <message>
        <source>Species 2 predation growth rate must be greater than 0</source>
        <translation>2. türün avlanma büyüme oranı 0’dan büyük olmalıdır</translation>
    </message>
    <message>
        <source>Species 2 predation death rate must be greater than 0</source>
        <translation>2. türün avlanma ölüm oranı 0’dan büyük olmalıdır</translation>
    </message>
    <message>
        <source>Species 3 natural death rate must be greater than 0</source>
        <translation>3. türün doğal ölüm oranı 0’dan büyük olmalıdır</translation>
    </message>
    <message>
        <source>Species 3 predation growth rate must be greater than 0</source>
        <translation>3. türün avlanma büyüme oranı 0’dan büyük olmalıdır</translation>
    </message>
    <message>
        <source>Time period must be greater than or equal to %1 years</source>
        <translation>Süre en az %1 yıl olmalıdır</translation>
    </message>
    <message>
        <source>Time period must be less than or equal to %1 years</source>
        <translation>Süre en çok %1 yıl olmalıdır</translation>
    </message>
    <message>
        <source>Single species model</source>
        <translation>Tek türlü model</translation>
    </message>
    <message>
        <source>Parameters A, B, C, D, E, G set to 0!</source>
        <translation>A, B, C, D, E, G parametreleri 0 yapıldı!</translation>
    </message>
    <message>
        <source>Parameters A, B, D, E, F, G set to 0!</source>
        <translation>A, B, D, E, F, G parametreleri 0 yapıldı!</translation>
    </message>
    <message>
        <source>Parameters B, C, D, E, F, G set to 0!</source>
        <translation>B, C, D, E, F, G parametreleri 0 yapıldı!</translation>
    </message>
    <message>
        <source>Two species model</source>
        <translation>İki türlü model</translation>
    </message>
    <message>
        <source>Parameters A, B, D set to 0!</source>
        <translation>A, B, D parametreleri 0 yapıldı!</translation>
    </message>
    <message>
        <source>Parameters B, C, D, E, G set to 0!</source>
        <translation>B, C, D, E, G parametreleri 0 yapıldı!</translation>
    </message>
    <message>
        <source>Parameters E, F, G set to 0!</source>
        <translation>E, F, G parametreleri 0 yapıldı!</translation>
    </message>
    <message>
        <source>The top predator can coexist: a·g = b·f</source>
        <translation>Tepe avcısı birlikte yaşayabilir: a·g = b·f</translation>
    </message>
    <message>
        <source>The top predator dies out: a·g &lt; b·f</source>
        <translation>Tepe avcısının nesli tükenir: a·g &lt; b·f</translation>
    </message>
    <message>
        <source>No balance: the swings grow wider and wider (a·g &gt; b·f)</source>
        <translation>Denge yok: salınımlar gittikçe büyür (a·g &gt; b·f)</translation>
    </message>
    <message>
        <source>Prey and predator cycle around the equilibrium N* = c/d, P* = a/b</source>
        <translation>Av ve avcı N* = c/d, P* = a/b denge noktası çevresinde döngü yapar</translation>
    </message>
    <message>
        <source>Without the mid-level species the prey grows and the top predator starves</source>
        <translation>Orta düzey türü olmadan av çoğalır, tepe avcısı aç kalır</translation>
    </message>
    <message>
        <source>Without predators the prey grows without limit</source>
        <translation>Avcılar olmadan av sınırsız çoğalır</translation>
    </message>
    <message>
        <source>Without prey the mid-level species dies out, and the top predator with it</source>
        <translation>Av olmadan orta düzey türünün nesli tükenir, onunla birlikte tepe avcısının da</translation>
    </message>
    <message>
        <source>Without prey the mid-level species dies out</source>
        <translation>Av olmadan orta düzey türünün nesli tükenir</translation>
    </message>
    <message>
        <source>Without its prey the top predator dies out</source>
        <translation>Avı olmadan tepe avcısının nesli tükenir</translation>
    </message>
    <message>
        <source>run %1: </source>
        <translation>çalıştırma %1: </translation>
    </message>
    <message>
        <source>same inputs</source>
        <translation>aynı girdiler</translation>
    </message>
    <message>
        <source>%1 = %2 (now %3)</source>
        <translation>%1 = %2 (şimdi %3)</translation>
    </message>
    <message>
        <source>; one cycle takes %1 years; the run shows %2 full cycles</source>
        <translation>; bir döngü %1 yıl sürer; çalıştırma %2 tam döngü gösterir</translation>
    </message>
    <message>
        <source>t = %1 years</source>
        <translation>t = %1 yıl</translation>
    </message>
    <message>
        <source>mouse</source>
        <translation>fare</translation>
    </message>
    <message>
        <source>worm</source>
        <translation>solucan</translation>
    </message>
    <message>
        <source>snake</source>
        <translation>yılan</translation>
    </message>
    <message>
        <source>robin</source>
        <translation>kızılgerdan</translation>
    </message>
    <message>
        <source>owl</source>
        <translation>baykuş</translation>
    </message>
    <message>
        <source>falcon</source>
        <translation>şahin</translation>
    </message>
    <message>
        <source>The simulation time interval must be from %1 to %2 seconds per year.</source>
        <translation>Simüle edilen bir yılın süresi %1 ile %2 saniye arasında olmalıdır.</translation>
    </message>
    <message>
        <source>The range of %1 must have finite ends.</source>
        <translation>%1 aralığının sonlu uçları olmalıdır.</translation>
    </message>
    <message>
        <source>&quot;From&quot; must be smaller than &quot;To&quot;.</source>
        <translation>“İlk”, “Son” değerinden küçük olmalıdır.</translation>
    </message>
    <message>
        <source>The number of values must be between %1 and %2.</source>
        <translation>Değer sayısı %1 ile %2 arasında olmalıdır.</translation>
    </message>
    <message>
        <source>The values of %1 must not be negative.</source>
        <translation>%1 değerleri negatif olamaz.</translation>
    </message>
    <message>
        <source>Logarithmic steps need a range above 0.</source>
        <translation>Logaritmik adımlar 0’ın üzerinde bir aralık gerektirir.</translation>
    </message>
    <message>
        <source>The species of %1 takes no part in the run; give it an initial population first.</source>
        <translation>%1 parametresinin türü çalıştırmada yer almıyor; önce ona bir başlangıç popülasyonu verin.</translation>
    </message>
    <message>
        <source>An initial population swept must stay above 0.</source>
        <translation>Taranan başlangıç popülasyonu 0’ın üzerinde kalmalıdır.</translation>
    </message>
    <message>
        <source>The change of the rates must be more than 0 and less than 100 %.</source>
        <translation>Oranların değişimi 0’dan büyük ve yüzde 100’den küçük olmalıdır.</translation>
    </message>
    <message>
        <source>Computing %1 runs...</source>
        <translation>%1 çalıştırma hesaplanıyor...</translation>
    </message>
    <message>
        <source>%1 runs of %2 from %3 to %4 over %5 years. Click a value to use it.</source>
        <translation>%2 için %3 ile %4 arasında %1 çalıştırma, %5 yıl boyunca. Kullanmak için bir değere tıklayın.</translation>
    </message>
    <message>
        <source>Each of the seven rates %1 % lower and higher, over %2 years.</source>
        <translation>Yedi oranın her biri %%1 düşük ve yüksek, %2 yıl boyunca.</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Yıl</translation>
    </message>
    <message>
        <source>%1 (animals)</source>
        <translation>%1 (hayvan)</translation>
    </message>
    <message>
        <source>From</source>
        <translation>İlk</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Değerler</translation>
    </message>
    <message>
        <source>± %</source>
        <translation>± %</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: &quot;%2&quot; is not a valid number.</source>
        <translation>“%1”: “%2” geçerli bir sayı değil.</translation>
    </message>
    <message>
        <source>%1 of them grew beyond %2 animals, more than any habitat holds.</source>
        <translation>Bunların %1 tanesi, herhangi bir yaşam alanının alabileceğinden fazla olan %2 hayvanın ötesine büyüdü.</translation>
    </message>
    <message>
        <source>Too many animals for exact chance runs: at the start&apos;s rates a run would need about %1 events, more than %2. Make the populations or the period smaller.</source>
        <translation>Kesin rastgele çalıştırmalar için hayvan sayısı çok fazla: başlangıçtaki oranlarla bir çalıştırma yaklaşık %1 olay, yani %2 olaydan fazlasını gerektirirdi. Popülasyonları veya süreyi küçültün.</translation>
    </message>
    <message>
        <source>Too many animals for exact chance runs: at the start&apos;s rates a run would need more than %1 events. Make the populations or the period smaller.</source>
        <translation>Kesin rastgele çalıştırmalar için hayvan sayısı çok fazla: başlangıçtaki oranlarla bir çalıştırma %1 olaydan fazlasını gerektirirdi. Popülasyonları veya süreyi küçültün.</translation>
    </message>
    <message>
        <source>Too many animals for exact chance runs: a run needed more than %1 events. Make the populations or the period smaller.</source>
        <translation>Kesin rastgele çalıştırmalar için hayvan sayısı çok fazla: bir çalıştırma %1 olaydan fazlasını gerektirdi. Popülasyonları veya süreyi küçültün.</translation>
    </message>
    <message>
        <source>species %1</source>
        <translation>%1. tür</translation>
    </message>
    <message>
        <source>%1: never died out</source>
        <translation>%1: nesli hiç tükenmedi</translation>
    </message>
    <message>
        <source>%1: died out in %2 % of runs, after %3 years on average</source>
        <translation>%1: çalıştırmaların %%2 kadarında, ortalama %3 yıl sonra nesli tükendi</translation>
    </message>
    <message>
        <source>A fit needs observations at two times at least; the file has one row.</source>
        <translation>Bir uydurma en az iki zamanda gözlem gerektirir; dosyada tek satır var.</translation>
    </message>
    <message>
        <source>All the observed counts are 0 or missing: there is nothing to fit.</source>
        <translation>Gözlenen sayımların hepsi 0 ya da eksik: uydurulacak bir şey yok.</translation>
    </message>
    <message>
        <source>The observations have counts of %1, but species %2 takes no part in the run: give it an initial population above 0.</source>
        <translation>Gözlemlerde %1 sayımları var, ancak %2. tür çalıştırmada yer almıyor: ona 0’ın üzerinde bir başlangıç popülasyonu verin.</translation>
    </message>
    <message>
        <source>The count of %1 at %2 is 0, which has no logarithm: fit the counts themselves, or leave that cell empty.</source>
        <translation>%1 sayımı %2 zamanında 0, 0’ın logaritması yoktur: sayımların kendisini uydurun ya da o hücreyi boş bırakın.</translation>
    </message>
    <message>
        <source>The fit starts from the main window&apos;s values, and %1 is 0 there: give it a value above 0, or leave it out of the fit.</source>
        <translation>Uydurma ana pencerenin değerleriyle başlar ve orada %1 değeri 0: ona 0’ın üzerinde bir değer verin ya da onu uydurmanın dışında bırakın.</translation>
    </message>
    <message>
        <source>Choose at least one input to fit.</source>
        <translation>Uydurmak için en az bir girdi seçin.</translation>
    </message>
    <message>
        <source>%1 inputs cannot be fitted to %2 counts: choose fewer inputs.</source>
        <translation>%1 girdi %2 sayıma uydurulamaz: daha az girdi seçin.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: the value &quot;%3&quot; of &quot;%4&quot; in [%5] is not a whole number.</source>
        <translation>“%1”, satır %2: [%5] içindeki “%4” anahtarının “%3” değeri bir tam sayı değil.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: the value &quot;%3&quot; of &quot;%4&quot; in [%5] is not a number.</source>
        <translation>“%1”, satır %2: [%5] içindeki “%4” anahtarının “%3” değeri bir sayı değil.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: the text is UTF-16; save the lesson as UTF-8 text.</source>
        <translation>“%1”, satır %2: metin UTF-16; dersi UTF-8 metin olarak kaydedin.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: the text is not UTF-8 but in another encoding (Latin-1, perhaps); save the lesson as UTF-8 text.</source>
        <translation>“%1”, satır %2: metin UTF-8 değil, başka bir kodlamada (belki Latin-1); dersi UTF-8 metin olarak kaydedin.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: the file holds binary data, not the text of a lesson.</source>
        <translation>“%1”, satır %2: dosya bir dersin metnini değil, ikili veri içeriyor.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: &quot;%3&quot; is not a line of a sample file, which holds [sections], key=value lines and ; comments.</source>
        <translation>“%1”, satır %2: “%3” bir örnek dosyasının satırı değil; örnek dosyası [bölümler], anahtar=değer satırları ve ; yorumları içerir.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: [%3] is not one of [Sample1] to [Sample10]: a lesson holds at most ten samples.</source>
        <translation>“%1”, satır %2: [%3], [Sample1] ile [Sample10] arasındakilerden biri değil: bir ders en çok on örnek içerir.</translation>
    </message>
    <message>
        <source>Sample %1</source>
        <translation>Örnek %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no sample: a lesson has sections [Sample1] to [Sample10].</source>
        <translation>“%1” hiç örnek içermiyor: bir dersin [Sample1] ile [Sample10] arasında bölümleri olur.</translation>
    </message>
    <message>
        <source>The lesson file &quot;%1&quot; cannot be read: %2.</source>
        <translation>“%1” ders dosyası okunamıyor: %2.</translation>
    </message>
    <message>
        <source>The lesson file &quot;%1&quot; does not exist (any more).</source>
        <translation>“%1” ders dosyası (artık) yok.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a lesson file.</source>
        <translation>“%1” bir klasör, ders dosyası değil.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file that can be read whole, so not a lesson file.</source>
        <translation>“%1” tümüyle okunabilen bir dosya değil, bu yüzden ders dosyası değil.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large for a lesson file: %2 KB, where a lesson takes at most %3 KB.</source>
        <translation>“%1” bir ders dosyası için çok büyük: %2 KB, oysa bir ders en çok %3 KB olabilir.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid number</source>
        <translation>“%1” geçerli bir sayı değil</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid whole number</source>
        <translation>“%1” geçerli bir tam sayı değil</translation>
    </message>
    <message>
        <source>Line %1, column %2: a second column for &quot;%3&quot;.</source>
        <translation>Satır %1, sütun %2: “%3” için ikinci bir sütun.</translation>
    </message>
    <message>
        <source>The file holds no header row and no observations.</source>
        <translation>Dosyada başlık satırı ve gözlem yok.</translation>
    </message>
    <message>
        <source>Line %1: the header names no column of counts after the column of times.</source>
        <translation>Satır %1: başlık, zaman sütunundan sonra hiçbir sayım sütunu adlandırmıyor.</translation>
    </message>
    <message>
        <source>Line %1, column %2: more than three columns of counts; there are three species.</source>
        <translation>Satır %1, sütun %2: üçten fazla sayım sütunu; oysa üç tür var.</translation>
    </message>
    <message>
        <source>Line %1: the header is not followed by any row of observations.</source>
        <translation>Satır %1: başlığın ardından hiç gözlem satırı gelmiyor.</translation>
    </message>
    <message>
        <source>Line %1: the first row holds numbers; a header row naming the columns comes first.</source>
        <translation>Satır %1: ilk satır sayılar içeriyor; önce sütunları adlandıran bir başlık satırı gelmelidir.</translation>
    </message>
    <message>
        <source>Line %1, column %2: more cells than the header has (%3).</source>
        <translation>Satır %1, sütun %2: başlıktakinden (%3) fazla hücre.</translation>
    </message>
    <message>
        <source>Line %1, column %2: the time is missing.</source>
        <translation>Satır %1, sütun %2: zaman eksik.</translation>
    </message>
    <message>
        <source>Line %1, column %2: &quot;%3&quot; is not a number.</source>
        <translation>Satır %1, sütun %2: “%3” bir sayı değil.</translation>
    </message>
    <message>
        <source>Line %1, column %2: the times must increase, but %3 follows %4.</source>
        <translation>Satır %1, sütun %2: zamanlar artmalıdır, ancak %3, %4 değerinden sonra geliyor.</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3 is more than %4 years after the first time, %5.</source>
        <translation>Satır %1, sütun %2: %3, ilk zaman olan %5 değerinden %4 yıldan fazla sonra.</translation>
    </message>
    <message>
        <source>Line %1, column %2: a count cannot be negative (%3).</source>
        <translation>Satır %1, sütun %2: bir sayım negatif olamaz (%3).</translation>
    </message>
    <message>
        <source>The initial populations are beyond what the program can compute: %1 overflows in the run&apos;s first step. Choose smaller initial populations.</source>
        <translation>Başlangıç popülasyonları programın hesaplayabileceğinin ötesinde: %1 çalıştırmanın ilk adımında taşıyor. Daha küçük başlangıç popülasyonları seçin.</translation>
    </message>
    <message>
        <source>The population of %1 grows beyond what the program can compute after %2 years. Choose a shorter time period or smaller rates.</source>
        <translation>%1 popülasyonu %2 yıl sonra programın hesaplayabileceğinin ötesine büyüyor. Daha kısa bir süre ya da daha küçük oranlar seçin.</translation>
    </message>
    <message>
        <source>The populations grow beyond what the program can compute. Choose a shorter time period or smaller rates.</source>
        <translation>Popülasyonlar programın hesaplayabileceğinin ötesine büyüyor. Daha kısa bir süre ya da daha küçük oranlar seçin.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: [%3] gives no value of &quot;%4&quot;; every sample of a lesson gives n0, p0, q0, a to g and time.</source>
        <translation>“%1”, satır %2: [%3] “%4” için değer vermiyor; bir dersin her örneği n0, p0, q0, a’dan g’ye kadar oranları ve time değerini verir.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: [%3] is not one of [Sample1] to [Sample10]: samples are numbered from 1, without leading zeros.</source>
        <translation>“%1”, satır %2: [%3], [Sample1] ile [Sample10] arasındakilerden biri değil: örnekler başında sıfır olmadan 1’den başlayarak numaralanır.</translation>
    </message>
    <message>
        <source>Line %1: the text is UTF-16; save the observations as UTF-8 text.</source>
        <translation>Satır %1: metin UTF-16; gözlemleri UTF-8 metin olarak kaydedin.</translation>
    </message>
    <message>
        <source>Line %1: the file holds binary data, not observations.</source>
        <translation>Satır %1: dosya gözlem değil, ikili veri içeriyor.</translation>
    </message>
    <message>
        <source>The file holds times but no count: every cell of its columns of counts is empty.</source>
        <translation>Dosyada zamanlar var ama hiç sayım yok: sayım sütunlarının her hücresi boş.</translation>
    </message>
    <message>
        <source>; one cycle takes %1 years (measured over the one full cycle the run shows)</source>
        <translation>; bir döngü %1 yıl sürer (çalıştırmanın gösterdiği tek tam döngü üzerinden ölçüldü)</translation>
    </message>
    <message>
        <source>; one cycle takes %1 years (measured on the model&apos;s orbit continued beyond the %2 years shown)</source>
        <translation>; bir döngü %1 yıl sürer (modelin yörüngesi gösterilen %2 yılın ötesine sürdürülerek ölçüldü)</translation>
    </message>
    <message>
        <source>Population curves from year %1 to year %2 of %3.</source>
        <translation>Popülasyon eğrileri: %1 ile %2 yılları arası, süre %3 yıl.</translation>
    </message>
    <message>
        <source>%1 takes no part.</source>
        <translation>%1 yer almıyor.</translation>
    </message>
    <message>
        <source>%1: from %2, lowest %3 in year %4, highest %5 in year %6.</source>
        <translation>%1: başta %2, en düşük %3 (yıl %4), en yüksek %5 (yıl %6).</translation>
    </message>
    <message>
        <source>%1 dies out in year %2.</source>
        <translation>%1: nesli tükenir (yıl %2).</translation>
    </message>
    <message>
        <source>The run shows no cycle that repeats.</source>
        <translation>Çalıştırma, kendini tekrarlayan bir döngü göstermiyor.</translation>
    </message>
    <message>
        <source>The habitat in year %1 of %2.</source>
        <translation>Yaşam alanı: yıl %1 / %2.</translation>
    </message>
    <message>
        <source>%1: %2 animals, shown by %3 pictures.</source>
        <translation>%1: %2 hayvan, %3 resimle gösteriliyor.</translation>
    </message>
    <message>
        <source>Phase plane of %1 across and %2 up: the orbit runs from %3 to %4 %1 and from %5 to %6 %2.</source>
        <translation>Faz düzlemi, yatayda %1, dikeyde %2: yörünge %1 için %3 ile %4, %2 için %5 ile %6 arasında.</translation>
    </message>
    <message>
        <source>It goes around the equilibrium (%1).</source>
        <translation>Yörünge dengenin (%1) çevresinde döner.</translation>
    </message>
    <message>
        <source>The equilibrium (%1) lies outside it.</source>
        <translation>Denge (%1) yörüngenin dışında kalır.</translation>
    </message>
    <message>
        <source>Sweep of %1 from %2 to %3 in %4 runs.</source>
        <translation>%1 taraması, %2 ile %3 arası, %4 çalıştırma.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1–%2</translation>
    </message>
    <message>
        <source>%1 survives at every value.</source>
        <translation>%1 her değerde yaşar.</translation>
    </message>
    <message>
        <source>%1 dies out at every value.</source>
        <translation>%1: nesli her değerde tükenir.</translation>
    </message>
    <message>
        <source>%1 dies out at %2 = %3.</source>
        <translation>%1: nesli %2 = %3 için tükenir.</translation>
    </message>
    <message>
        <source>%1 chance runs over %2 years: %3.</source>
        <translation>%2 yıl boyunca %1 rastgele çalıştırma: %3.</translation>
    </message>
    <message>
        <source>Fitted values: %1. The misfit was %2 before the fit and is %3 after it.</source>
        <translation>Uydurulan değerler: %1. Uyumsuzluk uydurmadan önce %2 idi, sonra %3.</translation>
    </message>
    <message>
        <source>Phase plane of %1 across and %2 up, zoomed to %3 to %4 %1 and %5 to %6 %2.</source>
        <translation>Faz düzlemi, yatayda %1, dikeyde %2; %1 için %3 ile %4, %2 için %5 ile %6 arasına yakınlaştırıldı.</translation>
    </message>
    <message>
        <source>The orbit there runs from %1 to %2 %3 and from %4 to %5 %6.</source>
        <translation>Yörünge orada %3 için %1 ile %2, %6 için %4 ile %5 arasında.</translation>
    </message>
    <message>
        <source>No part of the orbit lies there.</source>
        <translation>Yörüngenin hiçbir parçası orada değil.</translation>
    </message>
    <message>
        <source>Years %1 to %2 shown.</source>
        <translation>Gösterilen yıllar: %1 ile %2 arası.</translation>
    </message>
    <message>
        <source>%1: died out by year %2 in %3 % of runs.</source>
        <translation>%1: çalıştırmaların %%3 kadarında nesli %2. yıla kadar tükendi.</translation>
    </message>
</context>
<context>
    <name>PictureCommands</name>
    <message>
        <source>Copy picture</source>
        <translation>Resmi kopyala</translation>
    </message>
    <message>
        <source>Save picture as PNG...</source>
        <translation>Resmi PNG olarak kaydet...</translation>
    </message>
    <message>
        <source>Save picture as SVG...</source>
        <translation>Resmi SVG olarak kaydet...</translation>
    </message>
    <message>
        <source>Save picture as PDF...</source>
        <translation>Resmi PDF olarak kaydet...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Yazdır...</translation>
    </message>
    <message>
        <source>Export data as CSV...</source>
        <translation>Verileri CSV olarak dışa aktar...</translation>
    </message>
    <message>
        <source>Phase plane...</source>
        <translation>Faz düzlemi...</translation>
    </message>
    <message>
        <source>Keep for comparison</source>
        <translation>Karşılaştırma için sakla</translation>
    </message>
    <message>
        <source>Clear comparison</source>
        <translation>Karşılaştırmayı temizle</translation>
    </message>
    <message>
        <source>Sweep a parameter...</source>
        <translation>Parametre taraması...</translation>
    </message>
    <message>
        <source>Explore with sliders...</source>
        <translation>Kaydırıcılarla keşfet...</translation>
    </message>
    <message>
        <source>File not saved</source>
        <translation>Dosya kaydedilmedi</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2.
Nothing has been saved.</source>
        <translation>“%1” dosyası yazılamadı: %2.
Hiçbir şey kaydedilmedi.</translation>
    </message>
    <message>
        <source>Save picture as PNG</source>
        <translation>Resmi PNG olarak kaydet</translation>
    </message>
    <message>
        <source>Save picture as SVG</source>
        <translation>Resmi SVG olarak kaydet</translation>
    </message>
    <message>
        <source>Save picture as PDF</source>
        <translation>Resmi PDF olarak kaydet</translation>
    </message>
    <message>
        <source>Export data as CSV</source>
        <translation>Verileri CSV olarak dışa aktar</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV dosyaları (*.csv)</translation>
    </message>
    <message>
        <source>Not printed</source>
        <translation>Yazdırılmadı</translation>
    </message>
    <message>
        <source>Printing to &quot;%1&quot; could not begin.
Nothing has been printed.</source>
        <translation>“%1” üzerine yazdırma başlatılamadı.
Hiçbir şey yazdırılmadı.</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG resimleri (*.png)</translation>
    </message>
    <message>
        <source>SVG pictures (*.svg)</source>
        <translation>SVG resimleri (*.svg)</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF belgeleri (*.pdf)</translation>
    </message>
    <message>
        <source>Export every run as CSV...</source>
        <translation>Her çalıştırmayı CSV olarak dışa aktar...</translation>
    </message>
    <message>
        <source>Chance...</source>
        <translation>Rastgele çalıştırmalar...</translation>
    </message>
    <message>
        <source>Accuracy of the run...</source>
        <translation>Çalıştırmanın doğruluğu...</translation>
    </message>
    <message>
        <source>Open observations...</source>
        <translation>Gözlemleri aç...</translation>
    </message>
    <message>
        <source>Close observations</source>
        <translation>Gözlemleri kapat</translation>
    </message>
    <message>
        <source>Fit to observations...</source>
        <translation>Gözlemlere uydur...</translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>Yakınlaştırmayı sıfırla</translation>
    </message>
    <message>
        <source>Files with title and rates</source>
        <translation>Başlık ve oranlarla dosyalar</translation>
    </message>
    <message>
        <source>Table of the run</source>
        <translation>Çalıştırma tablosu</translation>
    </message>
    <message>
        <source>Describe...</source>
        <translation>Betimle...</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Dinle</translation>
    </message>
    <message>
        <source>Stop listening</source>
        <translation>Dinlemeyi bitir</translation>
    </message>
</context>
<context>
    <name>Plot</name>
    <message>
        <source>start of the run</source>
        <translation>çalıştırmanın başlangıcı</translation>
    </message>
    <message>
        <source>equilibrium</source>
        <translation>denge</translation>
    </message>
    <message>
        <source>[Years]</source>
        <translation>[Yıl]</translation>
    </message>
    <message>
        <source>%1 (logarithmic)</source>
        <translation>%1 (logaritmik)</translation>
    </message>
    <message>
        <source>population (logarithmic)</source>
        <translation>popülasyon (logaritmik)</translation>
    </message>
    <message>
        <source>population</source>
        <translation>popülasyon</translation>
    </message>
    <message>
        <source>%1 survives →</source>
        <translation>%1 yaşar →</translation>
    </message>
    <message>
        <source>← %1 survives</source>
        <translation>← %1 yaşar</translation>
    </message>
    <message>
        <source>Change of the mean population when a rate is %1 % lower (light) or higher (full)</source>
        <translation>Bir oran %%1 düşük (açık) ya da yüksek (dolu) olduğunda ortalama popülasyonun değişimi</translation>
    </message>
    <message>
        <source>%1 (mean %2)</source>
        <translation>%1 (ortalama %2)</translation>
    </message>
    <message>
        <source>run %1</source>
        <translation>çalıştırma %1</translation>
    </message>
    <message>
        <source>Euler&apos;s method, %1 steps a year</source>
        <translation>Euler yöntemi, yılda %1 adım</translation>
    </message>
    <message>
        <source>accurate solution (Dormand–Prince, tolerance %1)</source>
        <translation>kesin çözüm (Dormand–Prince, tolerans %1)</translation>
    </message>
    <message>
        <source>Difference from the accurate solution, in per cent of each species&apos; largest population</source>
        <translation>Kesin çözümden fark, her türün en büyük popülasyonunun yüzdesi olarak</translation>
    </message>
    <message>
        <source>died out by year</source>
        <translation>yıla kadar tükenen</translation>
    </message>
    <message>
        <source>years since %1</source>
        <translation>%1 yılından beri geçen yıl</translation>
    </message>
    <message>
        <source>observed</source>
        <translation>gözlenen</translation>
    </message>
    <message>
        <source>observed (%1)</source>
        <translation>gözlenen (%1)</translation>
    </message>
    <message>
        <source>time 0 is %1 in the observations</source>
        <translation>zaman 0, gözlemlerde %1 demektir</translation>
    </message>
</context>
<context>
    <name>TZrvApplication</name>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
</context>
<context>
    <name>TfZRV</name>
    <message>
        <source>Biology simulation: 3-species predator–prey model</source>
        <translation>Biyoloji simülasyonu: 3 türlü av-avcı modeli</translation>
    </message>
    <message>
        <source>Species1:</source>
        <translation>1. tür:</translation>
    </message>
    <message>
        <source>Species2:</source>
        <translation>2. tür:</translation>
    </message>
    <message>
        <source>Species3:</source>
        <translation>3. tür:</translation>
    </message>
    <message>
        <source>Species (low-mid-top)</source>
        <translation>Türler (alt-orta-üst)</translation>
    </message>
    <message>
        <source>Name species 1</source>
        <translation>1. türün adı</translation>
    </message>
    <message>
        <source>Initial populationsize species 1</source>
        <translation>1. türün başlangıç popülasyon büyüklüğü</translation>
    </message>
    <message>
        <source>Name species 2</source>
        <translation>2. türün adı</translation>
    </message>
    <message>
        <source>Initial populationsize species 2</source>
        <translation>2. türün başlangıç popülasyon büyüklüğü</translation>
    </message>
    <message>
        <source>Name species 3</source>
        <translation>3. türün adı</translation>
    </message>
    <message>
        <source>Initial populationsize species 3</source>
        <translation>3. türün başlangıç popülasyon büyüklüğü</translation>
    </message>
    <message>
        <source>Lotka-Volterra parameters</source>
        <translation>Lotka-Volterra parametreleri</translation>
    </message>
    <message>
        <source>Sp. 1 natural growth rate (a)</source>
        <translation>1. tür doğal büyüme (a)</translation>
    </message>
    <message>
        <source>Natural growth rate of prey in the absence of predation</source>
        <translation>Avlanma olmadığında avın doğal büyüme oranı</translation>
    </message>
    <message>
        <source>per year</source>
        <translation>yılda</translation>
    </message>
    <message>
        <source>Sp. 1 predation death rate (b)</source>
        <translation>1. tür avlanma ölümü (b)</translation>
    </message>
    <message>
        <source>Death rate per encounter of prey due to predation</source>
        <translation>Avlanma nedeniyle avın karşılaşma başına ölüm oranı</translation>
    </message>
    <message>
        <source>Sp. 2 natural death rate (c)</source>
        <translation>2. tür doğal ölüm (c)</translation>
    </message>
    <message>
        <source>Natural death rate of predator in the absence of food (prey)</source>
        <translation>Besin (av) olmadığında avcının doğal ölüm oranı</translation>
    </message>
    <message>
        <source>Sp. 2 predation growth rate (d)</source>
        <translation>2. tür avlanma büyümesi (d)</translation>
    </message>
    <message>
        <source>Predator growth rate per 1 prey eaten</source>
        <translation>Yenen 1 av başına avcının büyüme oranı</translation>
    </message>
    <message>
        <source>Sp. 2 predation death rate (e)</source>
        <translation>2. tür avlanma ölümü (e)</translation>
    </message>
    <message>
        <source>Sp. 3 natural death rate (f)</source>
        <translation>3. tür doğal ölüm (f)</translation>
    </message>
    <message>
        <source>Sp. 3 predation growth rate (g)</source>
        <translation>3. tür avlanma büyümesi (g)</translation>
    </message>
    <message>
        <source>Time period:</source>
        <translation>Süre:</translation>
    </message>
    <message>
        <source>Simulation duration (time period to consider)</source>
        <translation>Simülasyonun süresi (incelenen zaman aralığı)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Ayarlar</translation>
    </message>
    <message>
        <source>&amp;Analysis</source>
        <translation>A&amp;naliz</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Yeni</translation>
    </message>
    <message>
        <source>&amp;Samples ...</source>
        <translation>Ö&amp;rnekler ...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Çı&amp;kış</translation>
    </message>
    <message>
        <source>Simulation &amp;time interval ...</source>
        <translation>&amp;Simülasyon yılının süresi ...</translation>
    </message>
    <message>
        <source>Use &amp;alternate pictures</source>
        <translation>&amp;Başka resimler kullan</translation>
    </message>
    <message>
        <source>Do not display &amp;warnings</source>
        <translation>&amp;Uyarıları gösterme</translation>
    </message>
    <message>
        <source>&amp;Explore with sliders...</source>
        <translation>&amp;Kaydırıcılarla keşfet...</translation>
    </message>
    <message>
        <source>The (&amp;2-species) Lotka-Volterra model</source>
        <translation>Lotka-Volterra modeli (&amp;2 tür)</translation>
    </message>
    <message>
        <source>&amp;3-species Lotka-Volterra extension</source>
        <translation>&amp;3 türe genişletme</translation>
    </message>
    <message>
        <source>Application &amp;help</source>
        <translation>Program &amp;yardımı</translation>
    </message>
    <message>
        <source>&amp;Sweep a parameter...</source>
        <translation>&amp;Parametre taraması...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Hakkında</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Dil</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Yıl</translation>
    </message>
    <message>
        <source>Population of species 1</source>
        <translation>1. türün popülasyonu</translation>
    </message>
    <message>
        <source>Change of species 1</source>
        <translation>1. türün değişimi</translation>
    </message>
    <message>
        <source>Population of species 2</source>
        <translation>2. türün popülasyonu</translation>
    </message>
    <message>
        <source>Change of species 2</source>
        <translation>2. türün değişimi</translation>
    </message>
    <message>
        <source>Population of species 3</source>
        <translation>3. türün popülasyonu</translation>
    </message>
    <message>
        <source>Change of species 3</source>
        <translation>3. türün değişimi</translation>
    </message>
    <message>
        <source>Species 1 name</source>
        <translation>1. türün adı</translation>
    </message>
    <message>
        <source>Species 1 initial population</source>
        <translation>1. türün başlangıç popülasyonu</translation>
    </message>
    <message>
        <source>Species 2 name</source>
        <translation>2. türün adı</translation>
    </message>
    <message>
        <source>Species 2 initial population</source>
        <translation>2. türün başlangıç popülasyonu</translation>
    </message>
    <message>
        <source>Species 3 name</source>
        <translation>3. türün adı</translation>
    </message>
    <message>
        <source>Species 3 initial population</source>
        <translation>3. türün başlangıç popülasyonu</translation>
    </message>
    <message>
        <source>Rate a, species 1 natural growth rate</source>
        <translation>Oran a, 1. türün doğal büyüme oranı</translation>
    </message>
    <message>
        <source>Rate b, species 1 predation death rate</source>
        <translation>Oran b, 1. türün avlanma ölüm oranı</translation>
    </message>
    <message>
        <source>Rate c, species 2 natural death rate</source>
        <translation>Oran c, 2. türün doğal ölüm oranı</translation>
    </message>
    <message>
        <source>Rate d, species 2 predation growth rate</source>
        <translation>Oran d, 2. türün avlanma büyüme oranı</translation>
    </message>
    <message>
        <source>Rate e, species 2 predation death rate</source>
        <translation>Oran e, 2. türün avlanma ölüm oranı</translation>
    </message>
    <message>
        <source>Rate f, species 3 natural death rate</source>
        <translation>Oran f, 3. türün doğal ölüm oranı</translation>
    </message>
    <message>
        <source>Rate g, species 3 predation growth rate</source>
        <translation>Oran g, 3. türün avlanma büyüme oranı</translation>
    </message>
    <message>
        <source>Time period in years</source>
        <translation>Yıl cinsinden süre</translation>
    </message>
    <message>
        <source>Habitat</source>
        <translation>Yaşam alanı</translation>
    </message>
    <message>
        <source>The animals of the year shown</source>
        <translation>Gösterilen yılın hayvanları</translation>
    </message>
    <message>
        <source>Invalid parameters</source>
        <translation>Geçersiz parametreler</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Sürdür</translation>
    </message>
    <message>
        <source>About &quot;Zorvane&quot;</source>
        <translation>“Zorvane” hakkında</translation>
    </message>
    <message>
        <source>Graphics problem</source>
        <translation>Grafik sorunu</translation>
    </message>
    <message>
        <source>Simulation time interval</source>
        <translation>Simülasyon yılının süresi</translation>
    </message>
    <message>
        <source>Simulation time in sec for 1 year real time</source>
        <translation>1 simüle edilen yıl için saniye cinsinden gerçek süre</translation>
    </message>
    <message>
        <source>&amp;Open lesson file...</source>
        <translation>&amp;Ders dosyası aç...</translation>
    </message>
    <message>
        <source>Save &amp;inputs as...</source>
        <translation>Girdileri &amp;farklı kaydet...</translation>
    </message>
    <message>
        <source>&amp;Chance...</source>
        <translation>&amp;Rastgele çalıştırmalar...</translation>
    </message>
    <message>
        <source>Zorvane lessons (*.%1)</source>
        <translation>Zorvane dersleri (*.%1)</translation>
    </message>
    <message>
        <source>File not saved</source>
        <translation>Dosya kaydedilmedi</translation>
    </message>
    <message>
        <source>%1: %2.
Nothing has been saved.</source>
        <translation>%1: %2.
Hiçbir şey kaydedilmedi.</translation>
    </message>
    <message>
        <source>Save inputs as</source>
        <translation>Girdileri farklı kaydet</translation>
    </message>
    <message>
        <source>Caption of the lesson, shown in the sample chooser:</source>
        <translation>Örnek seçicide gösterilen ders başlığı:</translation>
    </message>
    <message>
        <source>Comment, shown under the caption in the sample chooser:</source>
        <translation>Örnek seçicide başlığın altında gösterilen açıklama:</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2.
Nothing has been saved.</source>
        <translation>“%1” dosyası yazılamadı: %2.
Hiçbir şey kaydedilmedi.</translation>
    </message>
    <message>
        <source>Open lesson file</source>
        <translation>Ders dosyası aç</translation>
    </message>
    <message>
        <source>;;Sample files (*.ini);;All files (*)</source>
        <translation>;;Örnek dosyaları (*.ini);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Lesson not opened</source>
        <translation>Ders açılmadı</translation>
    </message>
    <message>
        <source>
The inputs are unchanged.</source>
        <translation>
Girdiler değişmedi.</translation>
    </message>
    <message>
        <source>&amp;Accuracy of the run...</source>
        <translation>Çalıştırmanın &amp;doğruluğu...</translation>
    </message>
    <message>
        <source>&amp;Open observations...</source>
        <translation>&amp;Gözlemleri aç...</translation>
    </message>
    <message>
        <source>C&amp;lose observations</source>
        <translation>Gözlemleri kap&amp;at</translation>
    </message>
    <message>
        <source>&amp;Fit to observations...</source>
        <translation>Gözlemlere &amp;uydur...</translation>
    </message>
    <message>
        <source>&amp;Table of the run...</source>
        <translation>Çalıştırma &amp;tablosu...</translation>
    </message>
    <message>
        <source>Their fields and the names of the species left out are left empty.</source>
        <translation>Bunların alanları ve dışarıda bırakılan türlerin adları boş bırakılır.</translation>
    </message>
    <message>
        <source>Close the lesson&apos;s note</source>
        <translation>Dersin notunu kapat</translation>
    </message>
    <message>
        <source>The lesson&apos;s caption and comment</source>
        <translation>Dersin başlığı ve açıklaması</translation>
    </message>
    <message>
        <source>Describe...</source>
        <translation>Betimle...</translation>
    </message>
    <message>
        <source>Run started: %1 years.</source>
        <translation>Çalıştırma başladı: %1 yıl.</translation>
    </message>
    <message>
        <source>Run resumed in year %1.</source>
        <translation>Çalıştırma %1. yılda sürdürüldü.</translation>
    </message>
    <message>
        <source>Run paused in year %1: %2.</source>
        <translation>Çalıştırma %1. yılda duraklatıldı: %2.</translation>
    </message>
    <message>
        <source>Run ended after %1 years: %2.</source>
        <translation>Çalıştırma %1 yıl sonra bitti: %2.</translation>
    </message>
    <message>
        <source>Run stopped in year %1.</source>
        <translation>Çalıştırma %1. yılda durduruldu.</translation>
    </message>
    <message>
        <source>%1 died out in year %2.</source>
        <translation>%1: nesli tükendi (yıl %2).</translation>
    </message>
    <message>
        <source>Year %1: %2.</source>
        <translation>Yıl %1: %2.</translation>
    </message>
    <message>
        <source>Lines and &amp;marks for each species</source>
        <translation>Her tür için çizgiler ve işa&amp;retler</translation>
    </message>
    <message>
        <source>&amp;High contrast</source>
        <translation>&amp;Yüksek kontrast</translation>
    </message>
    <message>
        <source>Text si&amp;ze</source>
        <translation>&amp;Metin boyutu</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Metin boyutu</translation>
    </message>
    <message>
        <source>Zorvane keeps the text size of %1.</source>
        <translation>Zorvane %1 metin boyutunu korur.</translation>
    </message>
    <message>
        <source>The text size of %1 takes effect when Zorvane starts next time.</source>
        <translation>%1 metin boyutu, Zorvane bir sonraki başlatılışında geçerli olur.</translation>
    </message>
    <message>
        <source>Listen to the &amp;run</source>
        <translation>Çalıştırmayı din&amp;le</translation>
    </message>
    <message>
        <source>Stop listening to the &amp;run</source>
        <translation>Çalıştırmayı dinle&amp;meyi bitir</translation>
    </message>
</context>
<context>
    <name>TAccuracyWindow</name>
    <message>
        <source>The program&apos;s own: %1 steps a year</source>
        <translation>Programın kendi adımı: yılda %1 adım</translation>
    </message>
    <message>
        <source>%1 times coarser: %2 steps a year</source>
        <translation>%1 kat daha kaba: yılda %2 adım</translation>
    </message>
    <message>
        <source>Computing Euler&apos;s run over %1 years...</source>
        <translation>%1 yıl boyunca Euler çalıştırması hesaplanıyor...</translation>
    </message>
    <message>
        <source>Computing the accurate solution and Euler&apos;s run over %1 years...</source>
        <translation>%1 yıl boyunca kesin çözüm ve Euler çalıştırması hesaplanıyor...</translation>
    </message>
    <message>
        <source>Euler&apos;s method at %1 steps a year beside the accurate solution, over %2 years.</source>
        <translation>Kesin çözümün yanında yılda %1 adımla Euler yöntemi, %2 yıl boyunca.</translation>
    </message>
    <message>
        <source>The populations grow beyond what the program can compute after year %1; the comparison ends there.</source>
        <translation>Popülasyonlar %1. yıldan sonra programın hesaplayabileceğinin ötesine büyüyor; karşılaştırma orada biter.</translation>
    </message>
    <message>
        <source>At this step Euler&apos;s method leaves the range of the computer&apos;s numbers at year %1.</source>
        <translation>Bu adımla Euler yöntemi %1. yılda bilgisayarın sayı aralığının dışına çıkıyor.</translation>
    </message>
    <message>
        <source>out of range</source>
        <translation>aralık dışında</translation>
    </message>
    <message>
        <source>Accuracy of the run</source>
        <translation>Çalıştırmanın doğruluğu</translation>
    </message>
    <message>
        <source>Euler&apos;s step</source>
        <translation>Euler adımı</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Progress of the computation</source>
        <translation>Hesaplamanın ilerlemesi</translation>
    </message>
    <message>
        <source>Euler&apos;s error grows in proportion to its step: a step ten times as long gives about ten times the difference (a method of the first order).</source>
        <translation>Euler yönteminin hatası adımıyla orantılı büyür: on kat uzun bir adım yaklaşık on kat fark verir (birinci mertebeden bir yöntem).</translation>
    </message>
    <message>
        <source>Picture of the run beside the accurate solution</source>
        <translation>Kesin çözümün yanında çalıştırmanın resmi</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Largest difference</source>
        <translation>En büyük fark</translation>
    </message>
    <message>
        <source>In per cent of its maximum</source>
        <translation>Maksimumunun yüzdesi olarak</translation>
    </message>
    <message>
        <source>At year</source>
        <translation>Yıl</translation>
    </message>
    <message>
        <source>Largest difference of each species</source>
        <translation>Her türün en büyük farkı</translation>
    </message>
    <message>
        <source>Euler&apos;s &amp;step</source>
        <translation>Euler &amp;adımı</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>İptal edildi.</translation>
    </message>
</context>
<context>
    <name>TChanceWindow</name>
    <message>
        <source>Invalid chance runs</source>
        <translation>Geçersiz rastgele çalıştırmalar</translation>
    </message>
    <message>
        <source>Choose how many runs and a seed, then press Run.</source>
        <translation>Kaç çalıştırma yapılacağını ve bir tohum seçin, ardından Hesapla’ya basın.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid number.</source>
        <translation>“%1” geçerli bir sayı değil.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number: the number of runs must be a whole number between 1 and %2.</source>
        <translation>“%1” bir tam sayı değil: çalıştırma sayısı 1 ile %2 arasında bir tam sayı olmalıdır.</translation>
    </message>
    <message>
        <source>The number of runs must be between 1 and %1.</source>
        <translation>Çalıştırma sayısı 1 ile %1 arasında olmalıdır.</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to %1.</source>
        <translation>Tohum 0 ile %1 arasında bir tam sayı olmalıdır.</translation>
    </message>
    <message>
        <source>Computing %1 chance runs...</source>
        <translation>%1 rastgele çalıştırma hesaplanıyor...</translation>
    </message>
    <message>
        <source>%1 chance runs of seed %2 over %3 years, every event exact: %4 events in all. A prey whose predators have died out grows on by chance alone.</source>
        <translation>%2 tohumlu %1 rastgele çalıştırma, %3 yıl boyunca, her olay kesin: toplam %4 olay. Avcıları tükenmiş bir av yalnızca rastlantıyla büyümeye devam eder.</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Rastgele çalıştırmalar</translation>
    </message>
    <message>
        <source>Number of runs</source>
        <translation>Çalıştırma sayısı</translation>
    </message>
    <message>
        <source>From 1 to 10000</source>
        <translation>1 ile 10000 arası</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Tohum</translation>
    </message>
    <message>
        <source>The same seed gives the same runs; another seed other runs</source>
        <translation>Aynı tohum aynı çalıştırmaları verir; başka bir tohum başka çalıştırmaları</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Hesapla</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Progress of the chance runs</source>
        <translation>Rastgele çalıştırmaların ilerlemesi</translation>
    </message>
    <message>
        <source>Picture of the chance runs</source>
        <translation>Rastgele çalıştırmaların resmi</translation>
    </message>
    <message>
        <source>Above, every chance run faintly and the run of the equations in full colour; below, the fraction of runs in which each species had died out by each year.</source>
        <translation>Üstte her rastgele çalıştırma soluk, denklemlerin çalıştırması tam renkli; altta her türün nesli her yıla kadar tükenmiş olan çalıştırmaların oranı.</translation>
    </message>
    <message>
        <source>Extinctions</source>
        <translation>Tükenmeler</translation>
    </message>
    <message>
        <source>Run to show in the habitat</source>
        <translation>Yaşam alanında gösterilecek çalıştırma</translation>
    </message>
    <message>
        <source>R&amp;uns</source>
        <translation>Ç&amp;alıştırmalar</translation>
    </message>
    <message>
        <source>&amp;Seed</source>
        <translation>&amp;Tohum</translation>
    </message>
    <message>
        <source>Run &amp;number</source>
        <translation>Çalıştırma &amp;numarası</translation>
    </message>
    <message>
        <source>Show run %1 in the habitat</source>
        <translation>%1. çalıştırmayı yaşam alanında göster</translation>
    </message>
    <message>
        <source>%1 chance runs of seed %2 and the run of the equations</source>
        <translation>%2 tohumlu %1 rastgele çalıştırma ve denklemlerin çalıştırması</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>İptal edildi.</translation>
    </message>
    <message>
        <source>The main window&apos;s inputs have changed since these runs: Run computes runs of the inputs as they are now.</source>
        <translation>Ana pencerenin girdileri bu çalıştırmalardan sonra değişti: Hesapla, girdilerin şimdiki hâliyle çalıştırmaları hesaplar.</translation>
    </message>
</context>
<context>
    <name>TExploreWindow</name>
    <message>
        <source>Explore with sliders</source>
        <translation>Kaydırıcılarla keşfet</translation>
    </message>
    <message>
        <source>What the equations predict</source>
        <translation>Denklemlerin öngördüğü</translation>
    </message>
    <message>
        <source>Graph of the explored run</source>
        <translation>Keşfedilen çalıştırmanın grafiği</translation>
    </message>
    <message>
        <source>From 0 to ten times the value at opening</source>
        <translation>0’dan açılıştaki değerin on katına kadar</translation>
    </message>
    <message>
        <source>From a tenth to ten times the value at opening</source>
        <translation>Açılıştaki değerin onda birinden on katına kadar</translation>
    </message>
    <message>
        <source>Value of %1</source>
        <translation>%1 değeri</translation>
    </message>
    <message>
        <source>&amp;Time period</source>
        <translation>&amp;Süre</translation>
    </message>
    <message>
        <source>Time period in years</source>
        <translation>Yıl cinsinden süre</translation>
    </message>
    <message>
        <source>Use these values</source>
        <translation>Bu değerleri kullan</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Returns the sliders to the values at opening</source>
        <translation>Kaydırıcıları açılıştaki değerlere döndürür</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>The populations grow beyond what the program can compute.</source>
        <translation>Popülasyonlar programın hesaplayabileceğinin ötesine büyüyor.</translation>
    </message>
    <message>
        <source>%1 of species %2%3</source>
        <translation>%2%3. türün %1 değeri</translation>
    </message>
    <message>
        <source>Writes the values shown beside the sliders into the main window&apos;s inputs</source>
        <translation>Kaydırıcıların yanında gösterilen değerleri ana pencerenin girdilerine yazar</translation>
    </message>
</context>
<context>
    <name>TFitWindow</name>
    <message>
        <source>%1 as %2</source>
        <translation>%1, %2 olarak</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>İptal edildi</translation>
    </message>
    <message>
        <source>Writes the fitted values, as the table shows them, into the main window&apos;s inputs</source>
        <translation>Uydurulan değerleri, tablonun gösterdiği gibi, ana pencerenin girdilerine yazar</translation>
    </message>
    <message>
        <source>not determined</source>
        <translation>belirlenemedi</translation>
    </message>
    <message>
        <source>Fitted run and observations</source>
        <translation>Uydurulan çalıştırma ve gözlemler</translation>
    </message>
    <message>
        <source>Fit to observations</source>
        <translation>Gözlemlere uydur</translation>
    </message>
    <message>
        <source>Inputs to fit</source>
        <translation>Uydurulacak girdiler</translation>
    </message>
    <message>
        <source>Fit %1</source>
        <translation>%1 uydur</translation>
    </message>
    <message>
        <source>Misfit</source>
        <translation>Uyumsuzluk</translation>
    </message>
    <message>
        <source>Squared differences of the logarithms of the counts</source>
        <translation>Sayımların logaritmalarının farklarının kareleri</translation>
    </message>
    <message>
        <source>Squared differences of the counts</source>
        <translation>Sayımların farklarının kareleri</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Hesapla</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Use these values</source>
        <translation>Bu değerleri kullan</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Progress of the fit</source>
        <translation>Uydurmanın ilerlemesi</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Girdi</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>Fitted</source>
        <translation>Uydurulan</translation>
    </message>
    <message>
        <source>Standard error</source>
        <translation>Standart hata</translation>
    </message>
    <message>
        <source>Fitted values</source>
        <translation>Uydurulan değerler</translation>
    </message>
    <message>
        <source>What the fit shows</source>
        <translation>Uydurmanın gösterdikleri</translation>
    </message>
    <message>
        <source>The fitted run with the observations</source>
        <translation>Gözlemlerle birlikte uydurulan çalıştırma</translation>
    </message>
    <message>
        <source>The residuals over time</source>
        <translation>Zamana göre artıklar</translation>
    </message>
    <message>
        <source>No observations are open.</source>
        <translation>Açık gözlem yok.</translation>
    </message>
    <message>
        <source>%1: %2 rows from %3 to %4, counts of %5</source>
        <translation>%1: %3 ile %4 arasında %2 satır, %5 sayımları</translation>
    </message>
    <message>
        <source>Open observations first: the graph window&apos;s context menu or Analysis &gt; &quot;Open observations...&quot;.</source>
        <translation>Önce gözlemleri açın: grafik penceresinin bağlam menüsü ya da Analiz &gt; “Gözlemleri aç...”.</translation>
    </message>
    <message>
        <source>%1 is poorly determined: its standard error is larger than its value.</source>
        <translation>%1 zayıf belirlendi: standart hatası değerinden büyük.</translation>
    </message>
    <message>
        <source>squared differences of the logarithms</source>
        <translation>logaritmaların farklarının kareleri</translation>
    </message>
    <message>
        <source>squared differences of the counts</source>
        <translation>sayımların farklarının kareleri</translation>
    </message>
    <message>
        <source>Misfit (%1, %2 counts): %3 before, %4 after.</source>
        <translation>Uyumsuzluk (%1, %2 sayım): önce %3, sonra %4.</translation>
    </message>
    <message>
        <source>The fit did not converge: the values are the best it found.</source>
        <translation>Uydurma yakınsamadı: değerler bulabildiği en iyileri.</translation>
    </message>
    <message>
        <source>%1 starting points tried, %2 local fits, %3 runs of the model.</source>
        <translation>%1 başlangıç noktası denendi, %2 yerel uydurma, modelin %3 çalıştırması.</translation>
    </message>
    <message>
        <source>Residuals: ln(model) - ln(count)</source>
        <translation>Artıklar: ln(model) - ln(sayım)</translation>
    </message>
    <message>
        <source>Residuals: model - count</source>
        <translation>Artıklar: model - sayım</translation>
    </message>
    <message>
        <source>The main window&apos;s inputs have changed since this fit: &quot;Use these values&quot; writes all the fit&apos;s inputs back, and Run fits the inputs as they are now.</source>
        <translation>Ana pencerenin girdileri bu uydurmadan sonra değişti: “Bu değerleri kullan” uydurmanın bütün girdilerini geri yazar, “Hesapla” da girdileri şimdiki hâliyle uydurur.</translation>
    </message>
</context>
<context>
    <name>TfZRVG</name>
    <message>
        <source>Biology simulation: 3-species predator–prey model</source>
        <translation>Biyoloji simülasyonu: 3 türlü av-avcı modeli</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Graph of the run</source>
        <translation>Çalıştırmanın grafiği</translation>
    </message>
    <message>
        <source>Values under the cursor</source>
        <translation>İmlecin altındaki değerler</translation>
    </message>
    <message>
        <source>Kept %1.</source>
        <translation>Saklanan %1.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file of observations.</source>
        <translation>%1 bir klasör, gözlem dosyası değil.</translation>
    </message>
    <message>
        <source>%1 is not a file that can be read whole, so not a file of observations.</source>
        <translation>%1 tümüyle okunabilen bir dosya değil, bu yüzden gözlem dosyası değil.</translation>
    </message>
    <message>
        <source>%1 is too large for a file of observations: it holds more than %2 MB.</source>
        <translation>%1 bir gözlem dosyası için çok büyük: %2 MB’tan fazla içeriyor.</translation>
    </message>
    <message>
        <source>Open observations</source>
        <translation>Gözlemleri aç</translation>
    </message>
    <message>
        <source>Observations (*.csv *.txt);;All files (*)</source>
        <translation>Gözlemler (*.csv *.txt);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Observations</source>
        <translation>Gözlemler</translation>
    </message>
    <message>
        <source>Cannot read %1.</source>
        <translation>%1 okunamıyor.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The lesson names no observations, so those of %1 have been closed.</source>
        <translation>Ders hiçbir gözlem adlandırmıyor, bu yüzden %1 gözlemleri kapatıldı.</translation>
    </message>
</context>
<context>
    <name>TfZRVH</name>
    <message>
        <source>3-species predator–prey model</source>
        <translation>3 türlü av-avcı modeli</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>TPhaseWindow</name>
    <message>
        <source>Phase plane: 3-species predator–prey model</source>
        <translation>Faz düzlemi: 3 türlü av-avcı modeli</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Phase plane of the run</source>
        <translation>Çalıştırmanın faz düzlemi</translation>
    </message>
    <message>
        <source>Values under the cursor</source>
        <translation>İmlecin altındaki değerler</translation>
    </message>
    <message>
        <source>In the exact equations g·ln N + b·ln Q changes at the rate a·g − b·f = %1 per year.</source>
        <translation>Kesin denklemlerde g·ln N + b·ln Q, yılda a·g − b·f = %1 hızıyla değişir.</translation>
    </message>
    <message>
        <source>A species has died out, so the quantity V = d·N − c·ln N + b·P − a·ln P is not defined at the end of the run.</source>
        <translation>Bir türün nesli tükendi, bu yüzden V = d·N − c·ln N + b·P − a·ln P büyüklüğü çalıştırmanın sonunda tanımlı değil.</translation>
    </message>
    <message>
        <source>The Euler method has moved the orbit: V = d·N − c·ln N + b·P − a·ln P changed by %1% from the first sample to the last.</source>
        <translation>Euler yöntemi yörüngeyi kaydırdı: V = d·N − c·ln N + b·P − a·ln P ilk örnekten sonuncuya %%1 değişti.</translation>
    </message>
    <message>
        <source>Comparing the run with an accurate solution...</source>
        <translation>Çalıştırma kesin bir çözümle karşılaştırılıyor...</translation>
    </message>
    <message>
        <source>Beside an accurate solution the run differs by at most %1 % of a species&apos; largest population (%2, at year %3), as far as the accurate solution stays within the computer&apos;s numbers.</source>
        <translation>Kesin bir çözümün yanında çalıştırma, bir türün en büyük popülasyonunun en çok %%1 kadar farklıdır (%2, %3. yılda); kesin çözüm bilgisayarın sayıları içinde kaldığı sürece.</translation>
    </message>
    <message>
        <source>Beside an accurate solution the run differs by at most %1 % of a species&apos; largest population (%2, at year %3).</source>
        <translation>Kesin bir çözümün yanında çalıştırma, bir türün en büyük popülasyonunun en çok %%1 kadar farklıdır (%2, %3. yılda).</translation>
    </message>
</context>
<context>
    <name>TfZRVS</name>
    <message>
        <source>3-species predator-prey samples</source>
        <translation>3 türlü av-avcı modeli örnekleri</translation>
    </message>
    <message>
        <source>Please, select one of the application included samples:</source>
        <translation>Lütfen programla gelen örneklerden birini seçin:</translation>
    </message>
    <message>
        <source> Lowest-level species only</source>
        <translation> Yalnızca alt düzey türü</translation>
    </message>
    <message>
        <source> Mid-level species only</source>
        <translation> Yalnızca orta düzey türü</translation>
    </message>
    <message>
        <source> No low-level species</source>
        <translation> Alt düzey türü yok</translation>
    </message>
    <message>
        <source> No mid-level species</source>
        <translation> Orta düzey türü yok</translation>
    </message>
    <message>
        <source> No top-level species (periodic oscillation)</source>
        <translation> Üst düzey türü yok (periyodik salınım)</translation>
    </message>
    <message>
        <source> No top-level species (extinction)</source>
        <translation> Üst düzey türü yok (tükenme)</translation>
    </message>
    <message>
        <source> All 3 species (periodic oscillation, ex. 1)</source>
        <translation> 3 türün hepsi (periyodik salınım, örn. 1)</translation>
    </message>
    <message>
        <source> All 3 species (periodic oscillation, ex. 2)</source>
        <translation> 3 türün hepsi (periyodik salınım, örn. 2)</translation>
    </message>
    <message>
        <source> All 3 species (top-level species extinction)</source>
        <translation> 3 türün hepsi (üst düzey türünün tükenmesi)</translation>
    </message>
    <message>
        <source> All 3 species (non-monotonical fluctuations)</source>
        <translation> 3 türün hepsi (monoton olmayan dalgalanmalar)</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Please, select one of the samples of this lesson:</source>
        <translation>Lütfen bu dersin örneklerinden birini seçin:</translation>
    </message>
</context>
<context>
    <name>TSweepWindow</name>
    <message>
        <source>Choose an input and a range, then press Run.</source>
        <translation>Bir girdi ve bir aralık seçin, ardından Hesapla’ya basın.</translation>
    </message>
    <message>
        <source>Invalid sweep</source>
        <translation>Geçersiz tarama</translation>
    </message>
    <message>
        <source>Not computed.</source>
        <translation>Hesaplanmadı.</translation>
    </message>
    <message>
        <source>Sweep not computed</source>
        <translation>Tarama hesaplanmadı</translation>
    </message>
    <message>
        <source>The system refused to start the threads of the runs.</source>
        <translation>Sistem çalıştırmaların iş parçacıklarını başlatmayı reddetti.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>İptal edildi.</translation>
    </message>
    <message>
        <source>Sweep a parameter</source>
        <translation>Parametre taraması</translation>
    </message>
    <message>
        <source>Input to sweep</source>
        <translation>Taranacak girdi</translation>
    </message>
    <message>
        <source>From</source>
        <translation>İlk</translation>
    </message>
    <message>
        <source>The first value of the sweep</source>
        <translation>Taramanın ilk değeri</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>The last value of the sweep</source>
        <translation>Taramanın son değeri</translation>
    </message>
    <message>
        <source>Number of values</source>
        <translation>Değer sayısı</translation>
    </message>
    <message>
        <source>From 2 to 1000</source>
        <translation>2 ile 1000 arası</translation>
    </message>
    <message>
        <source>Change of the rates in percent</source>
        <translation>Oranların yüzde değişimi</translation>
    </message>
    <message>
        <source>Sensitivity runs each rate this many percent lower and higher</source>
        <translation>Duyarlılık her oranı bu kadar yüzde düşük ve yüksek çalıştırır</translation>
    </message>
    <message>
        <source>Linear steps</source>
        <translation>Doğrusal adımlar</translation>
    </message>
    <message>
        <source>Logarithmic steps</source>
        <translation>Logaritmik adımlar</translation>
    </message>
    <message>
        <source>Lo&amp;garithmic populations</source>
        <translation>&amp;Logaritmik popülasyonlar</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Duyarlılık</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Hesapla</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Progress of the sweep</source>
        <translation>Taramanın ilerlemesi</translation>
    </message>
    <message>
        <source>Picture of the sweep</source>
        <translation>Taramanın resmi</translation>
    </message>
    <message>
        <source>Click a value to put it into the main window.</source>
        <translation>Ana pencereye koymak için bir değere tıklayın.</translation>
    </message>
    <message>
        <source>&amp;Input</source>
        <translation>&amp;Girdi</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>İl&amp;k</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>&amp;Son</translation>
    </message>
    <message>
        <source>&amp;Values</source>
        <translation>&amp;Değerler</translation>
    </message>
    <message>
        <source>The main window&apos;s inputs have changed since this sweep: a click writes no value; Run sweeps the inputs as they are now.</source>
        <translation>Ana pencerenin girdileri bu taramadan sonra değişti: bir tıklama değer yazmaz; “Hesapla” girdileri şimdiki hâliyle tarar.</translation>
    </message>
</context>
<context>
    <name>TTableWindow</name>
    <message>
        <source>Table of the run</source>
        <translation>Çalıştırma tablosu</translation>
    </message>
    <message>
        <source>Populations year by year</source>
        <translation>Yıl yıl popülasyonlar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopyala</translation>
    </message>
    <message>
        <source>Copies the selected cells as tab-separated text (Ctrl+C)</source>
        <translation>Seçili hücreleri sekmeyle ayrılmış metin olarak kopyalar (Ctrl+C)</translation>
    </message>
    <message>
        <source>&amp;Export as CSV...</source>
        <translation>CSV olarak &amp;dışa aktar...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Table of the run: %1</source>
        <translation>Çalıştırma tablosu: %1</translation>
    </message>
</context>
<context>
    <name>TRunPlayer</name>
    <message>
        <source>No sound device: the run cannot be heard on this computer.</source>
        <translation>Ses aygıtı yok: çalıştırma bu bilgisayarda dinlenemez.</translation>
    </message>
    <message>
        <source>The sound device could not be opened: the run cannot be heard.</source>
        <translation>Ses aygıtı açılamadı: çalıştırma dinlenemez.</translation>
    </message>
    <message>
        <source>Listening: each species&apos; pitch follows its population, the whole run in %1 seconds.</source>
        <translation>Dinleniyor: her türün ses perdesi popülasyonunu izler, bütün çalıştırma %1 saniyede.</translation>
    </message>
    <message>
        <source>This build of Zorvane plays no sound: it was built without Qt Multimedia.</source>
        <translation>Zorvane’nin bu derlemesi ses çalmaz: Qt Multimedia olmadan derlendi.</translation>
    </message>
</context>
<context>
    <name>Web</name>
    <message>
        <source>Copy link to this lesson</source>
        <translation>Bu dersin bağlantısını kopyala</translation>
    </message>
    <message>
        <source>The link opens this lesson (it is also on the clipboard):</source>
        <translation>Bağlantı bu dersi açar (panoya da kopyalandı):</translation>
    </message>
</context>
</TS>
