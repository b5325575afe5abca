<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>HelpText</name>
    <message>
        <source>Unable to open file &quot;%1&quot;: it is not a regular file</source>
        <translation>تعذّر فتح الملف &quot;%1&quot;: ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>Unable to open file &quot;%1&quot;: %2</source>
        <translation>تعذّر فتح الملف &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; is too large to show: %2 bytes, at most %3 bytes</source>
        <translation>ملف المساعدة &quot;%1&quot; أكبر من أن يُعرض: %2 بايت، والحد الأقصى %3 بايت</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; is too large to show: more than %2 bytes</source>
        <translation>ملف المساعدة &quot;%1&quot; أكبر من أن يُعرض: أكثر من %2 بايت</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; is not UTF-8 text (line %2)</source>
        <translation>ملف المساعدة &quot;%1&quot; ليس نصًا بترميز UTF-8 (السطر %2)</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>Initial number of all species must be &gt;= 1 for proper graphical simulation</source>
        <translation>يجب أن يكون التعداد الابتدائي لكل الأنواع 1 أو أكثر لمحاكاة رسومية سليمة</translation>
    </message>
    <message>
        <source>To many animals for proper graphical simulation</source>
        <translation>عدد الحيوانات كبير جدًا لمحاكاة رسومية سليمة</translation>
    </message>
    <message>
        <source>Too many animals for exact chance runs: at the start&apos;s rates a run would need about %1 events, more than %2. Make the populations or the period smaller.</source>
        <translation>عدد الحيوانات كبير جدًا للتشغيلات العشوائية الدقيقة: بمعدلات البداية يحتاج التشغيل إلى نحو %1 حدث، أي أكثر من %2. صغّر التعدادات أو المدة الزمنية.</translation>
    </message>
    <message>
        <source>Too many animals for exact chance runs: at the start&apos;s rates a run would need more than %1 events. Make the populations or the period smaller.</source>
        <translation>عدد الحيوانات كبير جدًا للتشغيلات العشوائية الدقيقة: بمعدلات البداية يحتاج التشغيل إلى أكثر من %1 حدث. صغّر التعدادات أو المدة الزمنية.</translation>
    </message>
    <message>
        <source>Too many animals for exact chance runs: a run needed more than %1 events. Make the populations or the period smaller.</source>
        <translation>عدد الحيوانات كبير جدًا للتشغيلات العشوائية الدقيقة: احتاج أحد التشغيلات إلى أكثر من %1 حدث. صغّر التعدادات أو المدة الزمنية.</translation>
    </message>
    <message>
        <source>species %1</source>
        <translation>النوع %1</translation>
    </message>
    <message>
        <source>%1: never died out</source>
        <translation>‏⁨%1⁩: لم ينقرض قط</translation>
    </message>
    <message>
        <source>%1: died out in %2 % of runs, after %3 years on average</source>
        <translation>‏⁨%1⁩: انقرض في ⁨%2⁩ % من التشغيلات، بعد ⁨%3⁩ سنة في المتوسط</translation>
    </message>
    <message>
        <source>A fit needs observations at two times at least; the file has one row.</source>
        <translation>يحتاج التوفيق إلى مشاهدات في زمنين على الأقل؛ والملف فيه صف واحد.</translation>
    </message>
    <message>
        <source>All the observed counts are 0 or missing: there is nothing to fit.</source>
        <translation>كل الأعداد المشاهدة 0 أو مفقودة: لا يوجد ما يُوفَّق.</translation>
    </message>
    <message>
        <source>The observations have counts of %1, but species %2 takes no part in the run: give it an initial population above 0.</source>
        <translation>في المشاهدات أعداد لـ %1، لكن النوع %2 لا يشارك في التشغيل: أعطه تعدادًا ابتدائيًا أكبر من 0.</translation>
    </message>
    <message>
        <source>The count of %1 at %2 is 0, which has no logarithm: fit the counts themselves, or leave that cell empty.</source>
        <translation>عدد %1 عند %2 يساوي 0، وليس له لوغاريتم: وفّق الأعداد نفسها، أو اترك تلك الخلية فارغة.</translation>
    </message>
    <message>
        <source>The fit starts from the main window&apos;s values, and %1 is 0 there: give it a value above 0, or leave it out of the fit.</source>
        <translation>يبدأ التوفيق من قيم النافذة الرئيسية، و%1 يساوي 0 هناك: أعطه قيمة أكبر من 0، أو أخرجه من التوفيق.</translation>
    </message>
    <message>
        <source>Choose at least one input to fit.</source>
        <translation>اختر مُدخلًا واحدًا على الأقل للتوفيق.</translation>
    </message>
    <message>
        <source>%1 inputs cannot be fitted to %2 counts: choose fewer inputs.</source>
        <translation>لا يمكن توفيق %1 مُدخلات مع %2 عددًا: اختر مُدخلات أقل.</translation>
    </message>
    <message>
        <source>3-species predator-prey model.</source>
        <translation>نموذج المفترس والفريسة لثلاثة أنواع.</translation>
    </message>
    <message>
        <source>3-species predator-prey model (lowest-level species only).</source>
        <translation>نموذج المفترس والفريسة لثلاثة أنواع (النوع الأدنى وحده).</translation>
    </message>
    <message>
        <source>3-species predator-prey model (mid-level species only).</source>
        <translation>نموذج المفترس والفريسة لثلاثة أنواع (النوع الأوسط وحده).</translation>
    </message>
    <message>
        <source>3-species predator-prey model (top-level species only).</source>
        <translation>نموذج المفترس والفريسة لثلاثة أنواع (النوع الأعلى وحده).</translation>
    </message>
    <message>
        <source>3-species predator-prey model (no lowest-level species).</source>
        <translation>نموذج المفترس والفريسة لثلاثة أنواع (بلا النوع الأدنى).</translation>
    </message>
    <message>
        <source>3-species predator-prey model (no mid-level species).</source>
        <translation>نموذج المفترس والفريسة لثلاثة أنواع (بلا النوع الأوسط).</translation>
    </message>
    <message>
        <source>3-species predator-prey model (no top-level species).</source>
        <translation>نموذج المفترس والفريسة لثلاثة أنواع (بلا النوع الأعلى).</translation>
    </message>
    <message>
        <source>Lotka-Volterra values:</source>
        <translation>قيم لوتكا-فولتيرا:</translation>
    </message>
    <message>
        <source>Population curves over %1 years.</source>
        <translation>منحنيات التعداد على مدى %1 سنة.</translation>
    </message>
    <message>
        <source>species %1 is absent.</source>
        <translation>النوع %1 غائب.</translation>
    </message>
    <message>
        <source>%1 (species %2) from %3 to %4.</source>
        <translation>‏⁨%1⁩ (النوع ⁨%2⁩) من ⁨%3⁩ إلى ⁨%4⁩.</translation>
    </message>
    <message>
        <source>The initial populations are beyond what the program can compute: %1 overflows in the run&apos;s first step. Choose smaller initial populations.</source>
        <translation>التعدادات الابتدائية تتجاوز ما يستطيع البرنامج حسابه: %1 يفيض في الخطوة الأولى للتشغيل. اختر تعدادات ابتدائية أصغر.</translation>
    </message>
    <message>
        <source>The population of %1 grows beyond what the program can compute after %2 years. Choose a shorter time period or smaller rates.</source>
        <translation>تعداد %1 يتجاوز ما يستطيع البرنامج حسابه بعد %2 سنة. اختر مدة زمنية أقصر أو معدلات أصغر.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: the value &quot;%3&quot; of &quot;%4&quot; in [%5] is not a whole number.</source>
        <translation>&quot;%1&quot;، السطر %2: القيمة &quot;%3&quot; للمفتاح &quot;%4&quot; في [%5] ليست عددًا صحيحًا.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: the value &quot;%3&quot; of &quot;%4&quot; in [%5] is not a number.</source>
        <translation>&quot;%1&quot;، السطر %2: القيمة &quot;%3&quot; للمفتاح &quot;%4&quot; في [%5] ليست عددًا.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: [%3] gives no value of &quot;%4&quot;; every sample of a lesson gives n0, p0, q0, a to g and time.</source>
        <translation>&quot;%1&quot;، السطر %2: لا يعطي [%3] قيمة للمفتاح &quot;%4&quot;؛ كل مثال في الدرس يعطي n0 وp0 وq0 ومن a إلى g وtime.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: the text is UTF-16; save the lesson as UTF-8 text.</source>
        <translation>&quot;%1&quot;، السطر %2: النص بترميز UTF-16؛ احفظ الدرس نصًا بترميز UTF-8.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: the text is not UTF-8 but in another encoding (Latin-1, perhaps); save the lesson as UTF-8 text.</source>
        <translation>&quot;%1&quot;، السطر %2: النص ليس بترميز UTF-8 بل بترميز آخر (ربما Latin-1)؛ احفظ الدرس نصًا بترميز UTF-8.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: the file holds binary data, not the text of a lesson.</source>
        <translation>&quot;%1&quot;، السطر %2: في الملف بيانات ثنائية، لا نص درس.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: &quot;%3&quot; is not a line of a sample file, which holds [sections], key=value lines and ; comments.</source>
        <translation>&quot;%1&quot;، السطر %2: &quot;%3&quot; ليس سطرًا من ملف أمثلة، وفيه [أقسام] وأسطر key=value وتعليقات تبدأ بـ ;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: [%3] is not one of [Sample1] to [Sample10]: a lesson holds at most ten samples.</source>
        <translation>&quot;%1&quot;، السطر %2: [%3] ليس من [Sample1] إلى [Sample10]: في الدرس عشرة أمثلة على الأكثر.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: [%3] is not one of [Sample1] to [Sample10]: samples are numbered from 1, without leading zeros.</source>
        <translation>&quot;%1&quot;، السطر %2: [%3] ليس من [Sample1] إلى [Sample10]: تُرقَّم الأمثلة بدءًا من 1، بلا أصفار في البداية.</translation>
    </message>
    <message>
        <source>Sample %1</source>
        <translation>المثال %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no sample: a lesson has sections [Sample1] to [Sample10].</source>
        <translation>لا يحوي &quot;%1&quot; أي مثال: في الدرس أقسام من [Sample1] إلى [Sample10].</translation>
    </message>
    <message>
        <source>The lesson file &quot;%1&quot; cannot be read: %2.</source>
        <translation>تعذّرت قراءة ملف الدرس &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>The lesson file &quot;%1&quot; does not exist (any more).</source>
        <translation>ملف الدرس &quot;%1&quot; غير موجود (أو لم يعد موجودًا).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a lesson file.</source>
        <translation>&quot;%1&quot; مجلد، لا ملف درس.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file that can be read whole, so not a lesson file.</source>
        <translation>&quot;%1&quot; ليس ملفًا يمكن قراءته كاملًا، فليس ملف درس.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large for a lesson file: %2 KB, where a lesson takes at most %3 KB.</source>
        <translation>&quot;%1&quot; أكبر من أن يكون ملف درس: %2 ك.بايت، والدرس لا يتجاوز %3 ك.بايت.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid number</source>
        <translation>&quot;%1&quot; ليس عددًا صالحًا</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid whole number</source>
        <translation>&quot;%1&quot; ليس عددًا صحيحًا صالحًا</translation>
    </message>
    <message>
        <source>Line %1, column %2: a second column for &quot;%3&quot;.</source>
        <translation>السطر %1، العمود %2: عمود ثانٍ لـ &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Line %1: the text is UTF-16; save the observations as UTF-8 text.</source>
        <translation>السطر %1: النص بترميز UTF-16؛ احفظ المشاهدات نصًا بترميز UTF-8.</translation>
    </message>
    <message>
        <source>Line %1: the file holds binary data, not observations.</source>
        <translation>السطر %1: في الملف بيانات ثنائية، لا مشاهدات.</translation>
    </message>
    <message>
        <source>The file holds no header row and no observations.</source>
        <translation>ليس في الملف صف عناوين ولا مشاهدات.</translation>
    </message>
    <message>
        <source>Line %1: the header names no column of counts after the column of times.</source>
        <translation>السطر %1: لا يسمّي صف العناوين أي عمود أعداد بعد عمود الأزمنة.</translation>
    </message>
    <message>
        <source>Line %1, column %2: more than three columns of counts; there are three species.</source>
        <translation>السطر %1، العمود %2: أكثر من ثلاثة أعمدة أعداد؛ والأنواع ثلاثة.</translation>
    </message>
    <message>
        <source>Line %1: the header is not followed by any row of observations.</source>
        <translation>السطر %1: لا يلي صفَّ العناوين أيُّ صف مشاهدات.</translation>
    </message>
    <message>
        <source>Line %1: the first row holds numbers; a header row naming the columns comes first.</source>
        <translation>السطر %1: في الصف الأول أعداد؛ يأتي أولًا صف عناوين يسمّي الأعمدة.</translation>
    </message>
    <message>
        <source>Line %1, column %2: more cells than the header has (%3).</source>
        <translation>السطر %1، العمود %2: خلايا أكثر مما في صف العناوين (%3).</translation>
    </message>
    <message>
        <source>Line %1, column %2: the time is missing.</source>
        <translation>السطر %1، العمود %2: الزمن مفقود.</translation>
    </message>
    <message>
        <source>Line %1, column %2: &quot;%3&quot; is not a number.</source>
        <translation>السطر %1، العمود %2: &quot;%3&quot; ليس عددًا.</translation>
    </message>
    <message>
        <source>Line %1, column %2: the times must increase, but %3 follows %4.</source>
        <translation>السطر %1، العمود %2: يجب أن تتزايد الأزمنة، لكن %3 يأتي بعد %4.</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3 is more than %4 years after the first time, %5.</source>
        <translation>السطر %1، العمود %2: %3 يزيد بأكثر من %4 سنة على الزمن الأول، %5.</translation>
    </message>
    <message>
        <source>Line %1, column %2: a count cannot be negative (%3).</source>
        <translation>السطر %1، العمود %2: لا يمكن أن يكون العدد سالبًا (%3).</translation>
    </message>
    <message>
        <source>The file holds times but no count: every cell of its columns of counts is empty.</source>
        <translation>في الملف أزمنة بلا أي عدد: كل خلايا أعمدة الأعداد فارغة.</translation>
    </message>
    <message>
        <source>lowest-level species</source>
        <translation>النوع الأدنى</translation>
    </message>
    <message>
        <source>mid-level species</source>
        <translation>النوع الأوسط</translation>
    </message>
    <message>
        <source>top-level species</source>
        <translation>النوع الأعلى</translation>
    </message>
    <message>
        <source>Species 1 initial population must be greater than 0</source>
        <translation>يجب أن يكون التعداد الابتدائي للنوع 1 أكبر من 0</translation>
    </message>
    <message>
        <source>Species 2 initial population must be greater than 0</source>
        <translation>يجب أن يكون التعداد الابتدائي للنوع 2 أكبر من 0</translation>
    </message>
    <message>
        <source>Species 3 initial population must be greater than 0</source>
        <translation>يجب أن يكون التعداد الابتدائي للنوع 3 أكبر من 0</translation>
    </message>
    <message>
        <source>At least one species population must be greater than 0</source>
        <translation>يجب أن يكون تعداد نوع واحد على الأقل أكبر من 0</translation>
    </message>
    <message>
        <source>Species 1 natural growth rate must be greater than 0</source>
        <translation>يجب أن يكون معدل النمو الطبيعي للنوع 1 أكبر من 0</translation>
    </message>
    <message>
        <source>Species 1 predation death rate must be greater than 0</source>
        <translation>يجب أن يكون معدل الموت بالافتراس للنوع 1 أكبر من 0</translation>
    </message>
    <message>
        <source>Species 2 natural death rate must be greater than 0</source>
        <translation>يجب أن يكون معدل الموت الطبيعي للنوع 2 أكبر من 0</translation>
    </message>
    <message>
        <source>Species 2 predation growth rate must be greater than 0</source>
        <translation>يجب أن يكون معدل النمو بالافتراس للنوع 2 أكبر من 0</translation>
    </message>
    <message>
        <source>Species 2 predation death rate must be greater than 0</source>
        <translation>يجب أن يكون معدل الموت بالافتراس للنوع 2 أكبر من 0</translation>
    </message>
    <message>
        <source>Species 3 natural death rate must be greater than 0</source>
        <translation>يجب أن يكون معدل الموت الطبيعي للنوع 3 أكبر من 0</translation>
    </message>
    <message>
        <source>Species 3 predation growth rate must be greater than 0</source>
        <translation>يجب أن يكون معدل النمو بالافتراس للنوع 3 أكبر من 0</translation>
    </message>
    <message>
        <source>Time period must be greater than or equal to %1 years</source>
        <translation>يجب أن تكون المدة الزمنية %1 سنوات أو أكثر</translation>
    </message>
    <message>
        <source>Time period must be less than or equal to %1 years</source>
        <translation>يجب أن تكون المدة الزمنية %1 سنة أو أقل</translation>
    </message>
    <message>
        <source>Single species model</source>
        <translation>نموذج نوع واحد</translation>
    </message>
    <message>
        <source>Parameters A, B, C, D, E, G set to 0!</source>
        <translation>المعاملات A وB وC وD وE وG جُعلت 0!</translation>
    </message>
    <message>
        <source>Parameters A, B, D, E, F, G set to 0!</source>
        <translation>المعاملات A وB وD وE وF وG جُعلت 0!</translation>
    </message>
    <message>
        <source>Parameters B, C, D, E, F, G set to 0!</source>
        <translation>المعاملات B وC وD وE وF وG جُعلت 0!</translation>
    </message>
    <message>
        <source>Two species model</source>
        <translation>نموذج نوعين</translation>
    </message>
    <message>
        <source>Parameters A, B, D set to 0!</source>
        <translation>المعاملات A وB وD جُعلت 0!</translation>
    </message>
    <message>
        <source>Parameters B, C, D, E, G set to 0!</source>
        <translation>المعاملات B وC وD وE وG جُعلت 0!</translation>
    </message>
    <message>
        <source>Parameters E, F, G set to 0!</source>
        <translation>المعاملات E وF وG جُعلت 0!</translation>
    </message>
    <message>
        <source>The top predator can coexist: a·g = b·f</source>
        <translation>يمكن للمفترس الأعلى أن يتعايش: a·g = b·f</translation>
    </message>
    <message>
        <source>The top predator dies out: a·g &lt; b·f</source>
        <translation>المفترس الأعلى ينقرض: a·g &lt; b·f</translation>
    </message>
    <message>
        <source>No balance: the swings grow wider and wider (a·g &gt; b·f)</source>
        <translation>لا توازن: تتسع التذبذبات أكثر فأكثر (a·g &gt; b·f)</translation>
    </message>
    <message>
        <source>Prey and predator cycle around the equilibrium N* = c/d, P* = a/b</source>
        <translation>الفريسة والمفترس يدوران حول التوازن N* = c/d، P* = a/b</translation>
    </message>
    <message>
        <source>Without the mid-level species the prey grows and the top predator starves</source>
        <translation>بلا النوع الأوسط تنمو الفريسة ويجوع المفترس الأعلى</translation>
    </message>
    <message>
        <source>Without predators the prey grows without limit</source>
        <translation>بلا مفترسات تنمو الفريسة بلا حدود</translation>
    </message>
    <message>
        <source>Without prey the mid-level species dies out, and the top predator with it</source>
        <translation>بلا فريسة ينقرض النوع الأوسط، وينقرض معه المفترس الأعلى</translation>
    </message>
    <message>
        <source>Without prey the mid-level species dies out</source>
        <translation>بلا فريسة ينقرض النوع الأوسط</translation>
    </message>
    <message>
        <source>Without its prey the top predator dies out</source>
        <translation>بلا فريسته ينقرض المفترس الأعلى</translation>
    </message>
    <message>
        <source>The populations grow beyond what the program can compute. Choose a shorter time period or smaller rates.</source>
        <translation>تتجاوز التعدادات ما يستطيع البرنامج حسابه. اختر مدة زمنية أقصر أو معدلات أصغر.</translation>
    </message>
    <message>
        <source>run %1: </source>
        <translation>التشغيل %1: </translation>
    </message>
    <message>
        <source>same inputs</source>
        <translation>المدخلات نفسها</translation>
    </message>
    <message>
        <source>%1 = %2 (now %3)</source>
        <translation>‏%1 = %2 (الآن %3)</translation>
    </message>
    <message>
        <source>; one cycle takes %1 years (measured on the model&apos;s orbit continued beyond the %2 years shown)</source>
        <translation>؛ تستغرق الدورة الواحدة %1 سنة (مقيسة على مدار النموذج ممدودًا بعد السنوات %2 المعروضة)</translation>
    </message>
    <message>
        <source>; one cycle takes %1 years (measured over the one full cycle the run shows)</source>
        <translation>؛ تستغرق الدورة الواحدة %1 سنة (مقيسة على الدورة الكاملة الوحيدة في التشغيل)</translation>
    </message>
    <message>
        <source>; one cycle takes %1 years; the run shows %2 full cycles</source>
        <translation>؛ تستغرق الدورة الواحدة %1 سنة؛ في التشغيل %2 دورات كاملة</translation>
    </message>
    <message>
        <source>t = %1 years</source>
        <translation>t = %1 سنة</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>السنة</translation>
    </message>
    <message>
        <source>%1 (animals)</source>
        <translation>%1 (حيوانات)</translation>
    </message>
    <message>
        <source>The change of the rates must be more than 0 and less than 100 %.</source>
        <translation>يجب أن يكون تغيّر المعدلات أكبر من 0 وأقل من 100 %.</translation>
    </message>
    <message>
        <source>mouse</source>
        <translation>فأر</translation>
    </message>
    <message>
        <source>worm</source>
        <translation>دودة</translation>
    </message>
    <message>
        <source>snake</source>
        <translation>ثعبان</translation>
    </message>
    <message>
        <source>robin</source>
        <translation>أبو الحناء</translation>
    </message>
    <message>
        <source>owl</source>
        <translation>بومة</translation>
    </message>
    <message>
        <source>falcon</source>
        <translation>صقر</translation>
    </message>
    <message>
        <source>The simulation time interval must be from %1 to %2 seconds per year.</source>
        <translation>يجب أن يكون الفاصل الزمني للمحاكاة من %1 إلى %2 ثانية لكل سنة.</translation>
    </message>
    <message>
        <source>The range of %1 must have finite ends.</source>
        <translation>يجب أن يكون لمدى %1 طرفان منتهيان.</translation>
    </message>
    <message>
        <source>&quot;From&quot; must be smaller than &quot;To&quot;.</source>
        <translation>يجب أن تكون &quot;من&quot; أصغر من &quot;إلى&quot;.</translation>
    </message>
    <message>
        <source>The number of values must be between %1 and %2.</source>
        <translation>يجب أن يكون عدد القيم بين %1 و%2.</translation>
    </message>
    <message>
        <source>The values of %1 must not be negative.</source>
        <translation>يجب ألا تكون قيم %1 سالبة.</translation>
    </message>
    <message>
        <source>Logarithmic steps need a range above 0.</source>
        <translation>الخطوات اللوغاريتمية تحتاج إلى مدى أكبر من 0.</translation>
    </message>
    <message>
        <source>The species of %1 takes no part in the run; give it an initial population first.</source>
        <translation>نوع %1 لا يشارك في التشغيل؛ أعطه تعدادًا ابتدائيًا أولًا.</translation>
    </message>
    <message>
        <source>An initial population swept must stay above 0.</source>
        <translation>يجب أن يبقى التعداد الابتدائي الممسوح أكبر من 0.</translation>
    </message>
    <message>
        <source>From</source>
        <translation>من</translation>
    </message>
    <message>
        <source>To</source>
        <translation>إلى</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>القيم</translation>
    </message>
    <message>
        <source>± %</source>
        <translation>± %</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: &quot;%2&quot; is not a valid number.</source>
        <translation>&quot;%1&quot;: &quot;%2&quot; ليس عددًا صالحًا.</translation>
    </message>
    <message>
        <source>Computing %1 runs...</source>
        <translation>جارٍ حساب %1 تشغيل...</translation>
    </message>
    <message>
        <source>%1 runs of %2 from %3 to %4 over %5 years. Click a value to use it.</source>
        <translation>‏%1 تشغيل لـ %2 من %3 إلى %4 على مدى %5 سنة. انقر قيمة لاستخدامها.</translation>
    </message>
    <message>
        <source>%1 of them grew beyond %2 animals, more than any habitat holds.</source>
        <translation>‏%1 منها نما فوق %2 حيوان، أكثر مما يتسع له أي موطن.</translation>
    </message>
    <message>
        <source>Each of the seven rates %1 % lower and higher, over %2 years.</source>
        <translation>كل من المعدلات السبعة أقل وأعلى بنسبة %1 %، على مدى %2 سنة.</translation>
    </message>
</context>
<context>
    <name>PictureCommands</name>
    <message>
        <source>Export every run as CSV...</source>
        <translation>تصدير كل التشغيلات بصيغة CSV...</translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>إعادة ضبط التكبير</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>نسخ الصورة</translation>
    </message>
    <message>
        <source>Save picture as PNG...</source>
        <translation>حفظ الصورة بصيغة PNG...</translation>
    </message>
    <message>
        <source>Save picture as SVG...</source>
        <translation>حفظ الصورة بصيغة SVG...</translation>
    </message>
    <message>
        <source>Save picture as PDF...</source>
        <translation>حفظ الصورة بصيغة PDF...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>طباعة...</translation>
    </message>
    <message>
        <source>Export data as CSV...</source>
        <translation>تصدير البيانات بصيغة CSV...</translation>
    </message>
    <message>
        <source>Files with title and rates</source>
        <translation>ملفات بالعنوان والمعدلات</translation>
    </message>
    <message>
        <source>File not saved</source>
        <translation>لم يُحفظ الملف</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2.
Nothing has been saved.</source>
        <translation>تعذّرت كتابة الملف &quot;%1&quot;: %2.
لم يُحفظ شيء.</translation>
    </message>
    <message>
        <source>Save picture as PNG</source>
        <translation>حفظ الصورة بصيغة PNG</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>صور PNG (*.png)</translation>
    </message>
    <message>
        <source>Save picture as SVG</source>
        <translation>حفظ الصورة بصيغة SVG</translation>
    </message>
    <message>
        <source>SVG pictures (*.svg)</source>
        <translation>صور SVG (*.svg)</translation>
    </message>
    <message>
        <source>Save picture as PDF</source>
        <translation>حفظ الصورة بصيغة PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>مستندات PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export data as CSV</source>
        <translation>تصدير البيانات بصيغة CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>ملفات CSV (*.csv)</translation>
    </message>
    <message>
        <source>Not printed</source>
        <translation>لم تتم الطباعة</translation>
    </message>
    <message>
        <source>Printing to &quot;%1&quot; could not begin.
Nothing has been printed.</source>
        <translation>تعذّر بدء الطباعة على &quot;%1&quot;.
لم يُطبع شيء.</translation>
    </message>
    <message>
        <source>Phase plane...</source>
        <translation>المستوى الطوري...</translation>
    </message>
    <message>
        <source>Keep for comparison</source>
        <translation>الاحتفاظ للمقارنة</translation>
    </message>
    <message>
        <source>Clear comparison</source>
        <translation>محو المقارنة</translation>
    </message>
    <message>
        <source>Sweep a parameter...</source>
        <translation>مسح معامل...</translation>
    </message>
    <message>
        <source>Explore with sliders...</source>
        <translation>استكشاف بالمنزلقات...</translation>
    </message>
    <message>
        <source>Table of the run</source>
        <translation>جدول التشغيل</translation>
    </message>
    <message>
        <source>Chance...</source>
        <translation>الصدفة...</translation>
    </message>
    <message>
        <source>Accuracy of the run...</source>
        <translation>دقة التشغيل...</translation>
    </message>
    <message>
        <source>Open observations...</source>
        <translation>فتح المشاهدات...</translation>
    </message>
    <message>
        <source>Close observations</source>
        <translation>إغلاق المشاهدات</translation>
    </message>
    <message>
        <source>Fit to observations...</source>
        <translation>التوفيق مع المشاهدات...</translation>
    </message>
</context>
<context>
    <name>Plot</name>
    <message>
        <source>Euler&apos;s method, %1 steps a year</source>
        <translation>طريقة أويلر، %1 خطوة في السنة</translation>
    </message>
    <message>
        <source>accurate solution (Dormand–Prince, tolerance %1)</source>
        <translation>الحل الدقيق (دورماند–برنس، التفاوت المسموح %1)</translation>
    </message>
    <message>
        <source>Difference from the accurate solution, in per cent of each species&apos; largest population</source>
        <translation>الفرق عن الحل الدقيق، بالنسبة المئوية من أكبر تعداد لكل نوع</translation>
    </message>
    <message>
        <source>[Years]</source>
        <translation>[سنة]</translation>
    </message>
    <message>
        <source>died out by year</source>
        <translation>انقرض حتى السنة</translation>
    </message>
    <message>
        <source>time 0 is %1 in the observations</source>
        <translation>الزمن 0 هو %1 في المشاهدات</translation>
    </message>
    <message>
        <source>years since %1</source>
        <translation>سنوات منذ %1</translation>
    </message>
    <message>
        <source>observed</source>
        <translation>مُشاهَد</translation>
    </message>
    <message>
        <source>observed (%1)</source>
        <translation>مُشاهَد (%1)</translation>
    </message>
    <message>
        <source>start of the run</source>
        <translation>بداية التشغيل</translation>
    </message>
    <message>
        <source>equilibrium</source>
        <translation>التوازن</translation>
    </message>
    <message>
        <source>run %1</source>
        <translation>التشغيل %1</translation>
    </message>
    <message>
        <source>%1 (logarithmic)</source>
        <translation>‏%1 (لوغاريتمي)</translation>
    </message>
    <message>
        <source>population (logarithmic)</source>
        <translation>التعداد (لوغاريتمي)</translation>
    </message>
    <message>
        <source>population</source>
        <translation>التعداد</translation>
    </message>
    <message>
        <source>%1 survives →</source>
        <translation>‏→ يبقى %1</translation>
    </message>
    <message>
        <source>← %1 survives</source>
        <translation>يبقى %1 ←</translation>
    </message>
    <message>
        <source>Change of the mean population when a rate is %1 % lower (light) or higher (full)</source>
        <translation>تغيّر متوسط التعداد حين يكون المعدل أقل (فاتح) أو أعلى (داكن) بنسبة %1 %</translation>
    </message>
    <message>
        <source>%1 (mean %2)</source>
        <translation>‏%1 (المتوسط %2)</translation>
    </message>
</context>
<context>
    <name>TAccuracyWindow</name>
    <message>
        <source>The program&apos;s own: %1 steps a year</source>
        <translation>خطوة البرنامج نفسه: %1 خطوة في السنة</translation>
    </message>
    <message>
        <source>%1 times coarser: %2 steps a year</source>
        <translation>أخشن بـ %1 مرة: %2 خطوة في السنة</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>أُلغي.</translation>
    </message>
    <message>
        <source>Computing Euler&apos;s run over %1 years...</source>
        <translation>جارٍ حساب تشغيل أويلر على مدى %1 سنة...</translation>
    </message>
    <message>
        <source>Computing the accurate solution and Euler&apos;s run over %1 years...</source>
        <translation>جارٍ حساب الحل الدقيق وتشغيل أويلر على مدى %1 سنة...</translation>
    </message>
    <message>
        <source>Euler&apos;s method at %1 steps a year beside the accurate solution, over %2 years.</source>
        <translation>طريقة أويلر بـ %1 خطوة في السنة بجانب الحل الدقيق، على مدى %2 سنة.</translation>
    </message>
    <message>
        <source>The populations grow beyond what the program can compute after year %1; the comparison ends there.</source>
        <translation>تتجاوز التعدادات ما يستطيع البرنامج حسابه بعد السنة %1؛ وتنتهي المقارنة هناك.</translation>
    </message>
    <message>
        <source>At this step Euler&apos;s method leaves the range of the computer&apos;s numbers at year %1.</source>
        <translation>بهذه الخطوة تخرج طريقة أويلر عن مدى أعداد الحاسوب في السنة %1.</translation>
    </message>
    <message>
        <source>out of range</source>
        <translation>خارج المدى</translation>
    </message>
    <message>
        <source>Accuracy of the run</source>
        <translation>دقة التشغيل</translation>
    </message>
    <message>
        <source>Euler&apos;s step</source>
        <translation>خطوة أويلر</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>أغلق</translation>
    </message>
    <message>
        <source>Progress of the computation</source>
        <translation>تقدّم الحساب</translation>
    </message>
    <message>
        <source>Euler&apos;s error grows in proportion to its step: a step ten times as long gives about ten times the difference (a method of the first order).</source>
        <translation>يكبر خطأ أويلر بتناسب مع خطوته: خطوة أطول بعشر مرات تعطي فرقًا أكبر بنحو عشر مرات (طريقة من الرتبة الأولى).</translation>
    </message>
    <message>
        <source>Picture of the run beside the accurate solution</source>
        <translation>صورة التشغيل بجانب الحل الدقيق</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Largest difference</source>
        <translation>أكبر فرق</translation>
    </message>
    <message>
        <source>In per cent of its maximum</source>
        <translation>بالنسبة المئوية من قيمته القصوى</translation>
    </message>
    <message>
        <source>At year</source>
        <translation>في السنة</translation>
    </message>
    <message>
        <source>Largest difference of each species</source>
        <translation>أكبر فرق لكل نوع</translation>
    </message>
    <message>
        <source>Euler&apos;s &amp;step</source>
        <translation>&amp;خطوة أويلر</translation>
    </message>
</context>
<context>
    <name>TChanceWindow</name>
    <message>
        <source>Invalid chance runs</source>
        <translation>تشغيلات عشوائية غير صالحة</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>أُلغي.</translation>
    </message>
    <message>
        <source>Choose how many runs and a seed, then press Run.</source>
        <translation>اختر عدد التشغيلات وبذرة، ثم اضغط «شغّل».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number: the number of runs must be a whole number between 1 and %2.</source>
        <translation>&quot;%1&quot; ليس عددًا صحيحًا: يجب أن يكون عدد التشغيلات عددًا صحيحًا بين 1 و%2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid number.</source>
        <translation>&quot;%1&quot; ليس عددًا صالحًا.</translation>
    </message>
    <message>
        <source>The number of runs must be between 1 and %1.</source>
        <translation>يجب أن يكون عدد التشغيلات بين 1 و%1.</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to %1.</source>
        <translation>يجب أن تكون البذرة عددًا صحيحًا من 0 إلى %1.</translation>
    </message>
    <message>
        <source>Computing %1 chance runs...</source>
        <translation>جارٍ حساب %1 تشغيل عشوائي...</translation>
    </message>
    <message>
        <source>The main window&apos;s inputs have changed since these runs: Run computes runs of the inputs as they are now.</source>
        <translation>تغيّرت مدخلات النافذة الرئيسية منذ هذه التشغيلات: «شغّل» يحسب تشغيلات للمدخلات كما هي الآن.</translation>
    </message>
    <message>
        <source>%1 chance runs of seed %2 over %3 years, every event exact: %4 events in all. A prey whose predators have died out grows on by chance alone.</source>
        <translation>‏%1 تشغيل عشوائي بالبذرة %2 على مدى %3 سنة، كل حدث فيها دقيق: %4 حدث في المجموع. الفريسة التي انقرضت مفترساتها تستمر في النمو بالصدفة وحدها.</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>الصدفة</translation>
    </message>
    <message>
        <source>Number of runs</source>
        <translation>عدد التشغيلات</translation>
    </message>
    <message>
        <source>From 1 to 10000</source>
        <translation>من 1 إلى 10000</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>البذرة</translation>
    </message>
    <message>
        <source>The same seed gives the same runs; another seed other runs</source>
        <translation>البذرة نفسها تعطي التشغيلات نفسها؛ وبذرة أخرى تشغيلات أخرى</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>شغّل</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>أغلق</translation>
    </message>
    <message>
        <source>Progress of the chance runs</source>
        <translation>تقدّم التشغيلات العشوائية</translation>
    </message>
    <message>
        <source>Picture of the chance runs</source>
        <translation>صورة التشغيلات العشوائية</translation>
    </message>
    <message>
        <source>Above, every chance run faintly and the run of the equations in full colour; below, the fraction of runs in which each species had died out by each year.</source>
        <translation>في الأعلى كل تشغيل عشوائي بلون خافت وتشغيل المعادلات بلون كامل؛ وفي الأسفل نسبة التشغيلات التي انقرض فيها كل نوع حتى كل سنة.</translation>
    </message>
    <message>
        <source>Extinctions</source>
        <translation>حالات الانقراض</translation>
    </message>
    <message>
        <source>Run to show in the habitat</source>
        <translation>التشغيل الذي يُعرض في الموطن</translation>
    </message>
    <message>
        <source>R&amp;uns</source>
        <translation>ال&amp;تشغيلات</translation>
    </message>
    <message>
        <source>&amp;Seed</source>
        <translation>ال&amp;بذرة</translation>
    </message>
    <message>
        <source>Run &amp;number</source>
        <translation>&amp;رقم التشغيل</translation>
    </message>
    <message>
        <source>Show run %1 in the habitat</source>
        <translation>اعرض التشغيل %1 في الموطن</translation>
    </message>
    <message>
        <source>%1 chance runs of seed %2 and the run of the equations</source>
        <translation>‏%1 تشغيل عشوائي بالبذرة %2 وتشغيل المعادلات</translation>
    </message>
</context>
<context>
    <name>TExploreWindow</name>
    <message>
        <source>%1 of species %2%3</source>
        <translation>‏%1 للنوع %2%3</translation>
    </message>
    <message>
        <source>Explore with sliders</source>
        <translation>الاستكشاف بالمنزلقات</translation>
    </message>
    <message>
        <source>What the equations predict</source>
        <translation>ما تتنبأ به المعادلات</translation>
    </message>
    <message>
        <source>Graph of the explored run</source>
        <translation>الرسم البياني للتشغيل المستكشَف</translation>
    </message>
    <message>
        <source>From 0 to ten times the value at opening</source>
        <translation>من 0 إلى عشرة أضعاف القيمة عند الفتح</translation>
    </message>
    <message>
        <source>From a tenth to ten times the value at opening</source>
        <translation>من عُشر القيمة عند الفتح إلى عشرة أضعافها</translation>
    </message>
    <message>
        <source>Value of %1</source>
        <translation>قيمة %1</translation>
    </message>
    <message>
        <source>&amp;Time period</source>
        <translation>&amp;المدة الزمنية</translation>
    </message>
    <message>
        <source>Time period in years</source>
        <translation>المدة الزمنية بالسنوات</translation>
    </message>
    <message>
        <source>Use these values</source>
        <translation>استخدم هذه القيم</translation>
    </message>
    <message>
        <source>Writes the values shown beside the sliders into the main window&apos;s inputs</source>
        <translation>يكتب القيم المعروضة بجانب المنزلقات في مدخلات النافذة الرئيسية</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>أعد الضبط</translation>
    </message>
    <message>
        <source>Returns the sliders to the values at opening</source>
        <translation>يعيد المنزلقات إلى القيم عند الفتح</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>أغلق</translation>
    </message>
    <message>
        <source>The populations grow beyond what the program can compute.</source>
        <translation>تتجاوز التعدادات ما يستطيع البرنامج حسابه.</translation>
    </message>
</context>
<context>
    <name>TFitWindow</name>
    <message>
        <source>not determined</source>
        <translation>غير محدَّد</translation>
    </message>
    <message>
        <source>Fitted run and observations</source>
        <translation>التشغيل الموفَّق والمشاهدات</translation>
    </message>
    <message>
        <source>Fit to observations</source>
        <translation>التوفيق مع المشاهدات</translation>
    </message>
    <message>
        <source>Inputs to fit</source>
        <translation>المدخلات المراد توفيقها</translation>
    </message>
    <message>
        <source>Fit %1</source>
        <translation>وفّق %1</translation>
    </message>
    <message>
        <source>Misfit</source>
        <translation>عدم المطابقة</translation>
    </message>
    <message>
        <source>Squared differences of the logarithms of the counts</source>
        <translation>مربعات فروق لوغاريتمات الأعداد</translation>
    </message>
    <message>
        <source>Squared differences of the counts</source>
        <translation>مربعات فروق الأعداد</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;شغّل</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
    <message>
        <source>Use these values</source>
        <translation>استخدم هذه القيم</translation>
    </message>
    <message>
        <source>Writes the fitted values, as the table shows them, into the main window&apos;s inputs</source>
        <translation>يكتب القيم الموفَّقة، كما يعرضها الجدول، في مدخلات النافذة الرئيسية</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>أغلق</translation>
    </message>
    <message>
        <source>Progress of the fit</source>
        <translation>تقدّم التوفيق</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>المُدخل</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>البداية</translation>
    </message>
    <message>
        <source>Fitted</source>
        <translation>الموفَّقة</translation>
    </message>
    <message>
        <source>Standard error</source>
        <translation>الخطأ المعياري</translation>
    </message>
    <message>
        <source>Fitted values</source>
        <translation>القيم الموفَّقة</translation>
    </message>
    <message>
        <source>What the fit shows</source>
        <translation>ما يبيّنه التوفيق</translation>
    </message>
    <message>
        <source>The fitted run with the observations</source>
        <translation>التشغيل الموفَّق مع المشاهدات</translation>
    </message>
    <message>
        <source>The residuals over time</source>
        <translation>البواقي عبر الزمن</translation>
    </message>
    <message>
        <source>No observations are open.</source>
        <translation>لا توجد مشاهدات مفتوحة.</translation>
    </message>
    <message>
        <source>%1 as %2</source>
        <translation>‏⁨%1⁩ بوصفه ⁨%2⁩</translation>
    </message>
    <message>
        <source>%1: %2 rows from %3 to %4, counts of %5</source>
        <translation>‏⁨%1⁩: ⁨%2⁩ صفًا من ⁨%3⁩ إلى ⁨%4⁩، أعداد ⁨%5⁩</translation>
    </message>
    <message>
        <source>Open observations first: the graph window&apos;s context menu or Analysis &gt; &quot;Open observations...&quot;.</source>
        <translation>افتح المشاهدات أولًا: من القائمة السياقية لنافذة الرسم البياني أو من تحليل &gt; «فتح المشاهدات...».</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>أُلغي</translation>
    </message>
    <message>
        <source>%1 is poorly determined: its standard error is larger than its value.</source>
        <translation>‏%1 محدَّد تحديدًا ضعيفًا: خطؤه المعياري أكبر من قيمته.</translation>
    </message>
    <message>
        <source>squared differences of the logarithms</source>
        <translation>مربعات فروق اللوغاريتمات</translation>
    </message>
    <message>
        <source>squared differences of the counts</source>
        <translation>مربعات فروق الأعداد</translation>
    </message>
    <message>
        <source>Misfit (%1, %2 counts): %3 before, %4 after.</source>
        <translation>عدم المطابقة (%1، %2 عددًا): %3 قبل، %4 بعد.</translation>
    </message>
    <message>
        <source>The fit did not converge: the values are the best it found.</source>
        <translation>لم يتقارب التوفيق: القيم هي أفضل ما وجده.</translation>
    </message>
    <message>
        <source>%1 starting points tried, %2 local fits, %3 runs of the model.</source>
        <translation>جُرّبت %1 نقطة بداية، و%2 توفيقًا محليًا، و%3 تشغيلًا للنموذج.</translation>
    </message>
    <message>
        <source>Residuals: ln(model) - ln(count)</source>
        <translation>البواقي: ln(النموذج) - ln(العدد)</translation>
    </message>
    <message>
        <source>Residuals: model - count</source>
        <translation>البواقي: النموذج - العدد</translation>
    </message>
</context>
<context>
    <name>TPhaseWindow</name>
    <message>
        <source>Phase plane: 3-species predator–prey model</source>
        <translation>المستوى الطوري: نموذج المفترس والفريسة لثلاثة أنواع</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>أغلق</translation>
    </message>
    <message>
        <source>Phase plane of the run</source>
        <translation>المستوى الطوري للتشغيل</translation>
    </message>
    <message>
        <source>Values under the cursor</source>
        <translation>القيم تحت المؤشر</translation>
    </message>
    <message>
        <source>In the exact equations g·ln N + b·ln Q changes at the rate a·g − b·f = %1 per year.</source>
        <translation>في المعادلات الدقيقة يتغير g·ln N + b·ln Q بالمعدل a·g − b·f = %1 في السنة.</translation>
    </message>
    <message>
        <source>A species has died out, so the quantity V = d·N − c·ln N + b·P − a·ln P is not defined at the end of the run.</source>
        <translation>انقرض أحد الأنواع، فالمقدار V = d·N − c·ln N + b·P − a·ln P غير معرَّف في نهاية التشغيل.</translation>
    </message>
    <message>
        <source>The Euler method has moved the orbit: V = d·N − c·ln N + b·P − a·ln P changed by %1% from the first sample to the last.</source>
        <translation>حرّكت طريقة أويلر المدار: تغيّر V = d·N − c·ln N + b·P − a·ln P بنسبة %1% من العينة الأولى إلى الأخيرة.</translation>
    </message>
    <message>
        <source>Comparing the run with an accurate solution...</source>
        <translation>جارٍ مقارنة التشغيل بحل دقيق...</translation>
    </message>
    <message>
        <source>Beside an accurate solution the run differs by at most %1 % of a species&apos; largest population (%2, at year %3), as far as the accurate solution stays within the computer&apos;s numbers.</source>
        <translation>بجانب حل دقيق يختلف التشغيل بما لا يزيد على %1 % من أكبر تعداد لنوع (%2، في السنة %3)، ما دام الحل الدقيق ضمن أعداد الحاسوب.</translation>
    </message>
    <message>
        <source>Beside an accurate solution the run differs by at most %1 % of a species&apos; largest population (%2, at year %3).</source>
        <translation>بجانب حل دقيق يختلف التشغيل بما لا يزيد على %1 % من أكبر تعداد لنوع (%2، في السنة %3).</translation>
    </message>
</context>
<context>
    <name>TSweepWindow</name>
    <message>
        <source>Cancelled.</source>
        <translation>أُلغي.</translation>
    </message>
    <message>
        <source>Choose an input and a range, then press Run.</source>
        <translation>اختر مُدخلًا ومدى، ثم اضغط «شغّل».</translation>
    </message>
    <message>
        <source>Invalid sweep</source>
        <translation>مسح غير صالح</translation>
    </message>
    <message>
        <source>Not computed.</source>
        <translation>لم يُحسب.</translation>
    </message>
    <message>
        <source>Sweep not computed</source>
        <translation>لم يُحسب المسح</translation>
    </message>
    <message>
        <source>The system refused to start the threads of the runs.</source>
        <translation>رفض النظام بدء خيوط التشغيلات.</translation>
    </message>
    <message>
        <source>Sweep a parameter</source>
        <translation>مسح معامل</translation>
    </message>
    <message>
        <source>Input to sweep</source>
        <translation>المُدخل الممسوح</translation>
    </message>
    <message>
        <source>From</source>
        <translation>من</translation>
    </message>
    <message>
        <source>The first value of the sweep</source>
        <translation>القيمة الأولى للمسح</translation>
    </message>
    <message>
        <source>To</source>
        <translation>إلى</translation>
    </message>
    <message>
        <source>The last value of the sweep</source>
        <translation>القيمة الأخيرة للمسح</translation>
    </message>
    <message>
        <source>Number of values</source>
        <translation>عدد القيم</translation>
    </message>
    <message>
        <source>From 2 to 1000</source>
        <translation>من 2 إلى 1000</translation>
    </message>
    <message>
        <source>Change of the rates in percent</source>
        <translation>تغيّر المعدلات بالنسبة المئوية</translation>
    </message>
    <message>
        <source>Sensitivity runs each rate this many percent lower and higher</source>
        <translation>تحليل الحساسية يشغّل كل معدل أقل وأعلى بهذه النسبة المئوية</translation>
    </message>
    <message>
        <source>Linear steps</source>
        <translation>خطوات خطية</translation>
    </message>
    <message>
        <source>Logarithmic steps</source>
        <translation>خطوات لوغاريتمية</translation>
    </message>
    <message>
        <source>Lo&amp;garithmic populations</source>
        <translation>تعدادات &amp;لوغاريتمية</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>الحساسية</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>شغّل</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>أغلق</translation>
    </message>
    <message>
        <source>Progress of the sweep</source>
        <translation>تقدّم المسح</translation>
    </message>
    <message>
        <source>Picture of the sweep</source>
        <translation>صورة المسح</translation>
    </message>
    <message>
        <source>Click a value to put it into the main window.</source>
        <translation>انقر قيمة لتضعها في النافذة الرئيسية.</translation>
    </message>
    <message>
        <source>&amp;Input</source>
        <translation>&amp;المُدخل</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>&amp;من</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>&amp;إلى</translation>
    </message>
    <message>
        <source>&amp;Values</source>
        <translation>ال&amp;قيم</translation>
    </message>
</context>
<context>
    <name>TTableWindow</name>
    <message>
        <source>Table of the run</source>
        <translation>جدول التشغيل</translation>
    </message>
    <message>
        <source>Populations year by year</source>
        <translation>التعدادات سنة بعد سنة</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>ا&amp;نسخ</translation>
    </message>
    <message>
        <source>Copies the selected cells as tab-separated text (Ctrl+C)</source>
        <translation>ينسخ الخلايا المحدَّدة نصًا مفصولًا بجدولة (Ctrl+C)</translation>
    </message>
    <message>
        <source>&amp;Export as CSV...</source>
        <translation>&amp;صدّر بصيغة CSV...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>أغلق</translation>
    </message>
    <message>
        <source>Table of the run: %1</source>
        <translation>جدول التشغيل: %1</translation>
    </message>
</context>
<context>
    <name>TZrvApplication</name>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
</context>
<context>
    <name>TfZRV</name>
    <message>
        <source>Biology simulation: 3-species predator–prey model</source>
        <translation>محاكاة أحيائية: نموذج المفترس والفريسة لثلاثة أنواع</translation>
    </message>
    <message>
        <source>Species1:</source>
        <translation>النوع 1:</translation>
    </message>
    <message>
        <source>Species2:</source>
        <translation>النوع 2:</translation>
    </message>
    <message>
        <source>Species3:</source>
        <translation>النوع 3:</translation>
    </message>
    <message>
        <source>Species (low-mid-top)</source>
        <translation>الأنواع (أدنى-أوسط-أعلى)</translation>
    </message>
    <message>
        <source>Name species 1</source>
        <translation>اسم النوع 1</translation>
    </message>
    <message>
        <source>Initial populationsize species 1</source>
        <translation>التعداد الابتدائي للنوع 1</translation>
    </message>
    <message>
        <source>Name species 2</source>
        <translation>اسم النوع 2</translation>
    </message>
    <message>
        <source>Initial populationsize species 2</source>
        <translation>التعداد الابتدائي للنوع 2</translation>
    </message>
    <message>
        <source>Name species 3</source>
        <translation>اسم النوع 3</translation>
    </message>
    <message>
        <source>Initial populationsize species 3</source>
        <translation>التعداد الابتدائي للنوع 3</translation>
    </message>
    <message>
        <source>Lotka-Volterra parameters</source>
        <translation>معاملات لوتكا-فولتيرا</translation>
    </message>
    <message>
        <source>Sp. 1 natural growth rate (a)</source>
        <translation>معدل النمو الطبيعي للنوع 1 (a)</translation>
    </message>
    <message>
        <source>Natural growth rate of prey in the absence of predation</source>
        <translation>معدل النمو الطبيعي للفريسة في غياب الافتراس</translation>
    </message>
    <message>
        <source>per year</source>
        <translation>في السنة</translation>
    </message>
    <message>
        <source>Sp. 1 predation death rate (b)</source>
        <translation>معدل الموت بالافتراس للنوع 1 (b)</translation>
    </message>
    <message>
        <source>Death rate per encounter of prey due to predation</source>
        <translation>معدل موت الفريسة بالافتراس لكل لقاء</translation>
    </message>
    <message>
        <source>Sp. 2 natural death rate (c)</source>
        <translation>معدل الموت الطبيعي للنوع 2 (c)</translation>
    </message>
    <message>
        <source>Natural death rate of predator in the absence of food (prey)</source>
        <translation>معدل الموت الطبيعي للمفترس في غياب الغذاء (الفريسة)</translation>
    </message>
    <message>
        <source>Sp. 2 predation growth rate (d)</source>
        <translation>معدل النمو بالافتراس للنوع 2 (d)</translation>
    </message>
    <message>
        <source>Predator growth rate per 1 prey eaten</source>
        <translation>معدل نمو المفترس لكل فريسة واحدة يأكلها</translation>
    </message>
    <message>
        <source>Sp. 2 predation death rate (e)</source>
        <translation>معدل الموت بالافتراس للنوع 2 (e)</translation>
    </message>
    <message>
        <source>Sp. 3 natural death rate (f)</source>
        <translation>معدل الموت الطبيعي للنوع 3 (f)</translation>
    </message>
    <message>
        <source>Sp. 3 predation growth rate (g)</source>
        <translation>معدل النمو بالافتراس للنوع 3 (g)</translation>
    </message>
    <message>
        <source>Time period:</source>
        <translation>المدة الزمنية:</translation>
    </message>
    <message>
        <source>Simulation duration (time period to consider)</source>
        <translation>مدة المحاكاة (المدة الزمنية المدروسة)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>ابدأ</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>رسم بياني</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>أوقف مؤقتًا</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>إ&amp;عدادات</translation>
    </message>
    <message>
        <source>&amp;Analysis</source>
        <translation>&amp;تحليل</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>م&amp;ساعدة</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;جديد</translation>
    </message>
    <message>
        <source>&amp;Samples ...</source>
        <translation>أ&amp;مثلة ...</translation>
    </message>
    <message>
        <source>&amp;Open lesson file...</source>
        <translation>&amp;فتح ملف درس...</translation>
    </message>
    <message>
        <source>Save &amp;inputs as...</source>
        <translation>حفظ الم&amp;دخلات باسم...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>Simulation &amp;time interval ...</source>
        <translation>الفاصل ال&amp;زمني للمحاكاة ...</translation>
    </message>
    <message>
        <source>Use &amp;alternate pictures</source>
        <translation>استخدام &amp;صور بديلة</translation>
    </message>
    <message>
        <source>Do not display &amp;warnings</source>
        <translation>عدم عرض الت&amp;حذيرات</translation>
    </message>
    <message>
        <source>&amp;Explore with sliders...</source>
        <translation>ا&amp;ستكشاف بالمنزلقات...</translation>
    </message>
    <message>
        <source>&amp;Table of the run...</source>
        <translation>&amp;جدول التشغيل...</translation>
    </message>
    <message>
        <source>&amp;Accuracy of the run...</source>
        <translation>&amp;دقة التشغيل...</translation>
    </message>
    <message>
        <source>The (&amp;2-species) Lotka-Volterra model</source>
        <translation>نموذج لوتكا-فولتيرا (ل&amp;نوعين)</translation>
    </message>
    <message>
        <source>&amp;3-species Lotka-Volterra extension</source>
        <translation>توسيع لوتكا-فولتيرا إلى &amp;3 أنواع</translation>
    </message>
    <message>
        <source>Application &amp;help</source>
        <translation>&amp;مساعدة البرنامج</translation>
    </message>
    <message>
        <source>&amp;Chance...</source>
        <translation>ال&amp;صدفة...</translation>
    </message>
    <message>
        <source>&amp;Sweep a parameter...</source>
        <translation>&amp;مسح معامل...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;حول</translation>
    </message>
    <message>
        <source>Close the lesson&apos;s note</source>
        <translation>أغلق ملاحظة الدرس</translation>
    </message>
    <message>
        <source>The lesson&apos;s caption and comment</source>
        <translation>عنوان الدرس وتعليقه</translation>
    </message>
    <message>
        <source>&amp;Open observations...</source>
        <translation>&amp;فتح المشاهدات...</translation>
    </message>
    <message>
        <source>C&amp;lose observations</source>
        <translation>إ&amp;غلاق المشاهدات</translation>
    </message>
    <message>
        <source>&amp;Fit to observations...</source>
        <translation>ال&amp;توفيق مع المشاهدات...</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>الل&amp;غة</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>السنة</translation>
    </message>
    <message>
        <source>Population of species 1</source>
        <translation>تعداد النوع 1</translation>
    </message>
    <message>
        <source>Change of species 1</source>
        <translation>تغيّر النوع 1</translation>
    </message>
    <message>
        <source>Population of species 2</source>
        <translation>تعداد النوع 2</translation>
    </message>
    <message>
        <source>Change of species 2</source>
        <translation>تغيّر النوع 2</translation>
    </message>
    <message>
        <source>Population of species 3</source>
        <translation>تعداد النوع 3</translation>
    </message>
    <message>
        <source>Change of species 3</source>
        <translation>تغيّر النوع 3</translation>
    </message>
    <message>
        <source>Species 1 name</source>
        <translation>اسم النوع 1</translation>
    </message>
    <message>
        <source>Species 1 initial population</source>
        <translation>التعداد الابتدائي للنوع 1</translation>
    </message>
    <message>
        <source>Species 2 name</source>
        <translation>اسم النوع 2</translation>
    </message>
    <message>
        <source>Species 2 initial population</source>
        <translation>التعداد الابتدائي للنوع 2</translation>
    </message>
    <message>
        <source>Species 3 name</source>
        <translation>اسم النوع 3</translation>
    </message>
    <message>
        <source>Species 3 initial population</source>
        <translation>التعداد الابتدائي للنوع 3</translation>
    </message>
    <message>
        <source>Rate a, species 1 natural growth rate</source>
        <translation>المعدل a، معدل النمو الطبيعي للنوع 1</translation>
    </message>
    <message>
        <source>Rate b, species 1 predation death rate</source>
        <translation>المعدل b، معدل الموت بالافتراس للنوع 1</translation>
    </message>
    <message>
        <source>Rate c, species 2 natural death rate</source>
        <translation>المعدل c، معدل الموت الطبيعي للنوع 2</translation>
    </message>
    <message>
        <source>Rate d, species 2 predation growth rate</source>
        <translation>المعدل d، معدل النمو بالافتراس للنوع 2</translation>
    </message>
    <message>
        <source>Rate e, species 2 predation death rate</source>
        <translation>المعدل e، معدل الموت بالافتراس للنوع 2</translation>
    </message>
    <message>
        <source>Rate f, species 3 natural death rate</source>
        <translation>المعدل f، معدل الموت الطبيعي للنوع 3</translation>
    </message>
    <message>
        <source>Rate g, species 3 predation growth rate</source>
        <translation>المعدل g، معدل النمو بالافتراس للنوع 3</translation>
    </message>
    <message>
        <source>Time period in years</source>
        <translation>المدة الزمنية بالسنوات</translation>
    </message>
    <message>
        <source>Habitat</source>
        <translation>الموطن</translation>
    </message>
    <message>
        <source>The animals of the year shown</source>
        <translation>حيوانات السنة المعروضة</translation>
    </message>
    <message>
        <source>Invalid parameters</source>
        <translation>معاملات غير صالحة</translation>
    </message>
    <message>
        <source>Their fields and the names of the species left out are left empty.</source>
        <translation>تُترك حقولها وأسماء الأنواع المستبعدة فارغة.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>أوقف</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>تابع</translation>
    </message>
    <message>
        <source>About &quot;Zorvane&quot;</source>
        <translation>حول «Zorvane»</translation>
    </message>
    <message>
        <source>Zorvane lessons (*.%1)</source>
        <translation>دروس Zorvane (*.%1)</translation>
    </message>
    <message>
        <source>File not saved</source>
        <translation>لم يُحفظ الملف</translation>
    </message>
    <message>
        <source>%1: %2.
Nothing has been saved.</source>
        <translation>‏⁨%1⁩: ⁨%2⁩.
لم يُحفظ شيء.</translation>
    </message>
    <message>
        <source>Save inputs as</source>
        <translation>حفظ المدخلات باسم</translation>
    </message>
    <message>
        <source>Caption of the lesson, shown in the sample chooser:</source>
        <translation>عنوان الدرس، ويظهر في نافذة اختيار الأمثلة:</translation>
    </message>
    <message>
        <source>Comment, shown under the caption in the sample chooser:</source>
        <translation>التعليق، ويظهر تحت العنوان في نافذة اختيار الأمثلة:</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2.
Nothing has been saved.</source>
        <translation>تعذّرت كتابة الملف &quot;%1&quot;: %2.
لم يُحفظ شيء.</translation>
    </message>
    <message>
        <source>Open lesson file</source>
        <translation>فتح ملف درس</translation>
    </message>
    <message>
        <source>;;Sample files (*.ini);;All files (*)</source>
        <translation>;;ملفات الأمثلة (*.ini);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>Lesson not opened</source>
        <translation>لم يُفتح الدرس</translation>
    </message>
    <message>
        <source>
The inputs are unchanged.</source>
        <translation>
المدخلات لم تتغير.</translation>
    </message>
    <message>
        <source>Graphics problem</source>
        <translation>مشكلة في الرسوم</translation>
    </message>
    <message>
        <source>Simulation time interval</source>
        <translation>الفاصل الزمني للمحاكاة</translation>
    </message>
    <message>
        <source>Simulation time in sec for 1 year real time</source>
        <translation>الزمن الحقيقي بالثواني لكل سنة محاكاة</translation>
    </message>
</context>
<context>
    <name>TfZRVG</name>
    <message>
        <source>Biology simulation: 3-species predator–prey model</source>
        <translation>محاكاة أحيائية: نموذج المفترس والفريسة لثلاثة أنواع</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>أغلق</translation>
    </message>
    <message>
        <source>Graph of the run</source>
        <translation>الرسم البياني للتشغيل</translation>
    </message>
    <message>
        <source>Values under the cursor</source>
        <translation>القيم تحت المؤشر</translation>
    </message>
    <message>
        <source>Kept %1.</source>
        <translation>احتُفظ بـ %1.</translation>
    </message>
    <message>
        <source>Open observations</source>
        <translation>فتح المشاهدات</translation>
    </message>
    <message>
        <source>Observations (*.csv *.txt);;All files (*)</source>
        <translation>المشاهدات (*.csv *.txt);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>Observations</source>
        <translation>المشاهدات</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file of observations.</source>
        <translation>‏⁨%1⁩ مجلد، لا ملف مشاهدات.</translation>
    </message>
    <message>
        <source>%1 is not a file that can be read whole, so not a file of observations.</source>
        <translation>‏⁨%1⁩ ليس ملفًا يمكن قراءته كاملًا، فليس ملف مشاهدات.</translation>
    </message>
    <message>
        <source>%1 is too large for a file of observations: it holds more than %2 MB.</source>
        <translation>‏⁨%1⁩ أكبر من أن يكون ملف مشاهدات: فيه أكثر من ⁨%2⁩ م.بايت.</translation>
    </message>
    <message>
        <source>Cannot read %1.</source>
        <translation>تعذّرت قراءة %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The lesson names no observations, so those of %1 have been closed.</source>
        <translation>لا يسمّي الدرس أي مشاهدات، فأُغلقت مشاهدات %1.</translation>
    </message>
</context>
<context>
    <name>TfZRVH</name>
    <message>
        <source>3-species predator–prey model</source>
        <translation>نموذج المفترس والفريسة لثلاثة أنواع</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>أغلق</translation>
    </message>
</context>
<context>
    <name>TfZRVS</name>
    <message>
        <source>3-species predator-prey samples</source>
        <translation>أمثلة المفترس والفريسة لثلاثة أنواع</translation>
    </message>
    <message>
        <source>Please, select one of the application included samples:</source>
        <translation>من فضلك، اختر أحد الأمثلة المرفقة بالبرنامج:</translation>
    </message>
    <message>
        <source> Lowest-level species only</source>
        <translation> النوع الأدنى وحده</translation>
    </message>
    <message>
        <source> Mid-level species only</source>
        <translation> النوع الأوسط وحده</translation>
    </message>
    <message>
        <source> No low-level species</source>
        <translation> بلا النوع الأدنى</translation>
    </message>
    <message>
        <source> No mid-level species</source>
        <translation> بلا النوع الأوسط</translation>
    </message>
    <message>
        <source> No top-level species (periodic oscillation)</source>
        <translation> بلا النوع الأعلى (تذبذب دوري)</translation>
    </message>
    <message>
        <source> No top-level species (extinction)</source>
        <translation> بلا النوع الأعلى (انقراض)</translation>
    </message>
    <message>
        <source> All 3 species (periodic oscillation, ex. 1)</source>
        <translation> الأنواع الثلاثة (تذبذب دوري، مثال 1)</translation>
    </message>
    <message>
        <source> All 3 species (periodic oscillation, ex. 2)</source>
        <translation> الأنواع الثلاثة (تذبذب دوري، مثال 2)</translation>
    </message>
    <message>
        <source> All 3 species (top-level species extinction)</source>
        <translation> الأنواع الثلاثة (انقراض النوع الأعلى)</translation>
    </message>
    <message>
        <source> All 3 species (non-monotonical fluctuations)</source>
        <translation> الأنواع الثلاثة (تقلبات غير رتيبة)</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>اختر</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
    <message>
        <source>Please, select one of the samples of this lesson:</source>
        <translation>من فضلك، اختر أحد أمثلة هذا الدرس:</translation>
    </message>
</context>
<context>
    <name>Web</name>
    <message>
        <source>Copy link to this lesson</source>
        <translation>نسخ رابط هذا الدرس</translation>
    </message>
    <message>
        <source>The link opens this lesson (it is also on the clipboard):</source>
        <translation>الرابط يفتح هذا الدرس (وهو أيضًا في الحافظة):</translation>
    </message>
</context>
</TS>
