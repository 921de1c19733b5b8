<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
    <context>
        <name>AudioTransportBar</name>
        <message>
            <source>Pause</source>
            <translation>إيقاف مؤقت</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>إيقاف</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>تشغيل</translation>
        </message>
    </context>
    <context>
        <name>DialogChrome</name>
        <message>
            <source>Not implemented yet.</source>
            <translation>هذه الميزة غير متوفرة بعد.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>إغلاق</translation>
        </message>
    </context>
    <context>
        <name>MediaFileImporter</name>
        <message>
            <source>couldn't be added to the media library</source>
            <translation>تعذّرت إضافته إلى مكتبة الوسائط</translation>
        </message>
    </context>
    <context>
        <name>PasswordReveal</name>
        <message>
            <source>Show password</source>
            <translation>إظهار كلمة المرور</translation>
        </message>
        <message>
            <source>Hide password</source>
            <translation>إخفاء كلمة المرور</translation>
        </message>
    </context>
    <context>
        <name>ProPresenterAdapter</name>
        <message>
            <source>no lyrics in it</source>
            <translation>لا توجد فيه كلمات</translation>
        </message>
        <message>
            <source>no songs found</source>
            <translation>لم يُعثر على ترانيم</translation>
        </message>
        <message>
            <source>service “%1”</source>
            <translation>الخدمة «%1»</translation>
        </message>
        <message>
            <source>“%1” in the Library</source>
            <translation>«%1» في المكتبة</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Hex colour</source>
            <translation>لون بالنظام الست عشري</translation>
        </message>
    </context>
    <context>
        <name>RyxFileImporter</name>
        <message>
            <source>“%1” in the Library</source>
            <translation>«%1» في المكتبة</translation>
        </message>
        <message>
            <source>“%1” in the running order</source>
            <translation>«%1» في ترتيب الخدمة</translation>
        </message>
    </context>
    <context>
        <name>ShellWindow</name>
        <message>
            <source>STG</source>
            <translation>مسرح</translation>
        </message>
        <message>
            <source>MUL</source>
            <translation>متعدد</translation>
        </message>
        <message>
            <source>CNF</source>
            <translation>تلقين</translation>
        </message>
        <message>
            <source>AUD</source>
            <translation>حضور</translation>
        </message>
        <message>
            <source>WINDOW</source>
            <translation>نافذة</translation>
        </message>
    </context>
    <context>
        <name>SongFileImport</name>
        <message>
            <source>Imported ProPresenter Song</source>
            <translation>ترنيمة مستوردة من ProPresenter</translation>
        </message>
        <message>
            <source>No lyric text found — every slide in this document is empty (a media-only or blank-template presentation).</source>
            <translation>لا يوجد نص كلمات — كل الشرائح في هذا المستند فارغة (عرض وسائط فقط أو قالب فارغ).</translation>
        </message>
        <message>
            <source>Couldn't read %1.</source>
            <translation>تعذّرت قراءة %1.</translation>
        </message>
        <message>
            <source>Couldn't parse as ChordPro / text</source>
            <translation>تعذّرت قراءته كملف ChordPro أو نص</translation>
        </message>
        <message>
            <source>Imported %1 from SongSelect.</source>
            <translation>تم استيراد %1 من SongSelect.</translation>
        </message>
        <message>
            <source>Imported as song</source>
            <translation>تم الاستيراد كترنيمة</translation>
        </message>
        <message>
            <source>No lyrics in it</source>
            <translation>لا توجد فيه كلمات</translation>
        </message>
        <message>
            <source>Imported %1 slides (native)</source>
            <translation>تم استيراد %1 شريحة (كما هي)</translation>
        </message>
        <message>
            <source>Imported as ProPresenter cue</source>
            <translation>تم الاستيراد كإشارة ProPresenter</translation>
        </message>
        <message>
            <source>No lyric text in this presentation</source>
            <translation>لا يوجد نص كلمات في هذا العرض</translation>
        </message>
        <message>
            <source>Imported “%1”</source>
            <translation>تم استيراد «%1»</translation>
        </message>
        <message>
            <source>Imported as ProPresenter 6 cue</source>
            <translation>تم الاستيراد كإشارة ProPresenter 6</translation>
        </message>
        <message>
            <source>LibreOffice not installed (get it free from https://www.libreoffice.org/download/)</source>
            <translation>برنامج LibreOffice غير مثبّت (احصل عليه مجانًا من https://www.libreoffice.org/download/)</translation>
        </message>
        <message>
            <source>LibreOffice conversion failed</source>
            <translation>فشل التحويل عبر LibreOffice</translation>
        </message>
        <message>
            <source>Imported 1 page as “%1”</source>
            <translation>تم استيراد صفحة واحدة باسم «%1»</translation>
        </message>
        <message>
            <source>Imported %1 pages as “%2”</source>
            <translation>تم استيراد %1 صفحة باسم «%2»</translation>
        </message>
        <message>
            <source>Not a ProPresenter 7 document — Kelvane can't read what is inside this file.</source>
            <translation>هذا ليس مستند ProPresenter 7 — لا يستطيع Kelvane قراءة محتوى هذا الملف.</translation>
        </message>
    </context>
    <context>
        <name>ryx</name>
        <message>
            <source>General</source>
            <translation>عام</translation>
        </message>
        <message>
            <source>Sermon</source>
            <translation>العظة</translation>
        </message>
        <message>
            <source>Conference</source>
            <translation>مؤتمر</translation>
        </message>
        <message>
            <source>Stream</source>
            <translation>بث</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>مخصص</translation>
        </message>
        <message>
            <source>Delete “%1” from %2?</source>
            <translation>حذف «%1» من %2؟</translation>
        </message>
        <message>
            <source>Delete %1 items from %2?</source>
            <translation>حذف %1 عنصر من %2؟</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>حذف</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>Kelvane could not identify this file's audio format.</source>
            <translation>لم يتمكن Kelvane من التعرّف على صيغة الصوت في هذا الملف.</translation>
        </message>
        <message>
            <source>This file's audio is in a format this build does not handle.</source>
            <translation>صوت هذا الملف بصيغة لا يدعمها هذا الإصدار.</translation>
        </message>
        <message>
            <source>Export song usage (CSV)…</source>
            <translation>تصدير استخدام الترانيم (CSV)…</translation>
        </message>
        <message>
            <source>Song usage</source>
            <translation>استخدام الترانيم</translation>
        </message>
        <message>
            <source>The song usage report could not be saved to %1.</source>
            <translation>تعذّر حفظ تقرير استخدام الترانيم في %1.</translation>
        </message>
        <message>
            <source>No song usage recorded yet.</source>
            <translation>لم يُسجَّل أي استخدام للترانيم بعد.</translation>
        </message>
        <message>
            <source>Couldn't create a staging folder</source>
            <translation>تعذّر إنشاء مجلد مؤقت</translation>
        </message>
        <message>
            <source>Imported “%1” to the running order</source>
            <translation>تم استيراد «%1» إلى ترتيب الخدمة</translation>
        </message>
        <message>
            <source>Imported “%1” to the Library</source>
            <translation>تم استيراد «%1» إلى المكتبة</translation>
        </message>
        <message>
            <source>“%1” has no songs Kelvane could read</source>
            <translation>لا يحتوي «%1» على ترانيم يستطيع Kelvane قراءتها</translation>
        </message>
        <message>
            <source>Imported service “%1” · %2</source>
            <translation>تم استيراد الخدمة «%1» · %2</translation>
        </message>
        <message>
            <source>Imported theme “%1”</source>
            <translation>تم استيراد السمة «%1»</translation>
        </message>
        <message>
            <source>Imported %1 · %2 · %3 from %4</source>
            <translation>تم استيراد %1 · %2 · %3 من %4</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>مباشر</translation>
        </message>
        <message>
            <source>next slide</source>
            <translation>الشريحة التالية</translation>
        </message>
        <message>
            <source>previous slide</source>
            <translation>الشريحة السابقة</translation>
        </message>
        <message>
            <source>black screen</source>
            <translation>شاشة سوداء</translation>
        </message>
        <message>
            <source>clear black</source>
            <translation>إلغاء الشاشة السوداء</translation>
        </message>
        <message>
            <source>clear all</source>
            <translation>مسح الكل</translation>
        </message>
        <message>
            <source>go live</source>
            <translation>عرض مباشر</translation>
        </message>
        <message>
            <source>start detection</source>
            <translation>بدء الاكتشاف</translation>
        </message>
        <message>
            <source>stop detection</source>
            <translation>إيقاف الاكتشاف</translation>
        </message>
        <message>
            <source>next verse</source>
            <translation>الآية التالية</translation>
        </message>
        <message>
            <source>previous verse</source>
            <translation>الآية السابقة</translation>
        </message>
        <message>
            <source>jump to %1</source>
            <translation>الانتقال إلى %1</translation>
        </message>
        <message>
            <source>show %1</source>
            <translation>عرض %1</translation>
        </message>
        <message>
            <source>start timer (%1s)</source>
            <translation>بدء المؤقت (%1 ث)</translation>
        </message>
        <message>
            <source>stop timer</source>
            <translation>إيقاف المؤقت</translation>
        </message>
        <message>
            <source>go to %1</source>
            <translation>الذهاب إلى %1</translation>
        </message>
        <message>
            <source>clear audience</source>
            <translation>مسح شاشة الحضور</translation>
        </message>
        <message>
            <source>clear stage</source>
            <translation>مسح شاشة المسرح</translation>
        </message>
    </context>
    <context>
        <name>ryx::AccountClient</name>
        <message>
            <source>Wrong email or password.</source>
            <translation>البريد الإلكتروني أو كلمة المرور غير صحيحة.</translation>
        </message>
        <message>
            <source>Confirm your email first — check your inbox, then sign in.</source>
            <translation>أكّد بريدك الإلكتروني أولًا — راجع صندوق الوارد ثم سجّل الدخول.</translation>
        </message>
        <message>
            <source>Couldn't reach the account server. Check the internet connection.</source>
            <translation>تعذّر الوصول إلى خادم الحساب. تحقّق من الاتصال بالإنترنت.</translation>
        </message>
        <message>
            <source>This build has no account configuration, so it can't sign in.</source>
            <translation>هذا الإصدار لا يتضمن إعدادات الحساب، لذا لا يمكنه تسجيل الدخول.</translation>
        </message>
        <message>
            <source>Enter your email and password.</source>
            <translation>أدخل بريدك الإلكتروني وكلمة المرور.</translation>
        </message>
    </context>
    <context>
        <name>ryx::AccountSignInDialog</name>
        <message>
            <source>This build carries no account configuration.</source>
            <translation>هذا الإصدار لا يتضمن إعدادات الحساب.</translation>
        </message>
        <message>
            <source>Sign in</source>
            <translation>تسجيل الدخول</translation>
        </message>
        <message>
            <source>EMAIL</source>
            <translation>البريد الإلكتروني</translation>
        </message>
        <message>
            <source>PASSWORD</source>
            <translation>كلمة المرور</translation>
        </message>
        <message>
            <source>Your Kelvane account password</source>
            <translation>كلمة مرور حسابك في Kelvane</translation>
        </message>
        <message>
            <source>Create account →</source>
            <translation>إنشاء حساب ←</translation>
        </message>
        <message>
            <source>Need help?</source>
            <translation>تحتاج مساعدة؟</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>إغلاق</translation>
        </message>
        <message>
            <source>Signing in…</source>
            <translation>جارٍ تسجيل الدخول…</translation>
        </message>
    </context>
    <context>
        <name>ryx::AddCueDialog</name>
        <message>
            <source>Edit Cue</source>
            <translation>تعديل الإشارة</translation>
        </message>
        <message>
            <source>Add Cue</source>
            <translation>إضافة إشارة</translation>
        </message>
        <message>
            <source>Edits this cue's title, kind, and slides in place.</source>
            <translation>يعدّل عنوان هذه الإشارة ونوعها وشرائحها في مكانها.</translation>
        </message>
        <message>
            <source>Creates a new cue at the end of the service order.</source>
            <translation>ينشئ إشارة جديدة في نهاية ترتيب الخدمة.</translation>
        </message>
        <message>
            <source>TITLE</source>
            <translation>العنوان</translation>
        </message>
        <message>
            <source>Untitled</source>
            <translation>بلا عنوان</translation>
        </message>
        <message>
            <source>KIND</source>
            <translation>النوع</translation>
        </message>
        <message>
            <source>Announcement</source>
            <translation>إعلان</translation>
        </message>
        <message>
            <source>Song</source>
            <translation>ترنيمة</translation>
        </message>
        <message>
            <source>Scripture</source>
            <translation>الكتاب المقدس</translation>
        </message>
        <message>
            <source>Sermon</source>
            <translation>العظة</translation>
        </message>
        <message>
            <source>Prayer</source>
            <translation>صلاة</translation>
        </message>
        <message>
            <source>Offering</source>
            <translation>التقدمة</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>فيديو</translation>
        </message>
        <message>
            <source>Timer</source>
            <translation>مؤقت</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>مخصص</translation>
        </message>
        <message>
            <source>CONTENT TYPE</source>
            <translation>نوع المحتوى</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>نص</translation>
        </message>
        <message>
            <source>SLIDES (OPTIONAL)</source>
            <translation>الشرائح (اختياري)</translation>
        </message>
        <message>
            <source>One slide per blank-line-separated block. Lines within a block become slide lines. Leave empty to use the title as a single slide.</source>
            <translation>كل كتلة تفصلها سطر فارغ تصبح شريحة. أسطر الكتلة تصبح أسطر الشريحة. اتركه فارغًا لاستخدام العنوان كشريحة واحدة.</translation>
        </message>
        <message>
            <source>John 3:16</source>
            <translation>يوحنا 3:16</translation>
        </message>
        <message>
            <source>KJV</source>
            <translation>KJV</translation>
        </message>
        <message>
            <source>REFERENCE</source>
            <translation>الشاهد</translation>
        </message>
        <message>
            <source>TRANSLATION</source>
            <translation>الترجمة</translation>
        </message>
        <message>
            <source>VERSES</source>
            <translation>الآيات</translation>
        </message>
        <message>
            <source>One verse per line (or blank-line-separated for multiple slides).</source>
            <translation>آية في كل سطر (أو افصل بسطر فارغ لعدة شرائح).</translation>
        </message>
        <message>
            <source>Auto-advance after</source>
            <translation>تقدّم تلقائي بعد</translation>
        </message>
        <message>
            <source> s</source>
            <translation> ث</translation>
        </message>
        <message>
            <source>VIDEO SWITCHER</source>
            <translation>مبدّل الفيديو</translation>
        </message>
        <message>
            <source>Cut the ATEM to input</source>
            <translation>تحويل ATEM إلى المدخل</translation>
        </message>
        <message>
            <source>Fires when this cue goes live — the same moment its audio does.</source>
            <translation>يعمل عندما تصبح هذه الإشارة مباشرة — في لحظة تشغيل صوتها نفسها.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>Save Cue</source>
            <translation>حفظ الإشارة</translation>
        </message>
        <message>
            <source>This cue</source>
            <translation>هذه الإشارة</translation>
        </message>
    </context>
    <context>
        <name>ryx::ArrangementEditorDialog</name>
        <message>
            <source>Scripture</source>
            <translation>الكتاب المقدس</translation>
        </message>
        <message>
            <source>▶ Video</source>
            <translation>▶ فيديو</translation>
        </message>
        <message>
            <source>🖼 Image</source>
            <translation>🖼 صورة</translation>
        </message>
        <message>
            <source>(empty)</source>
            <translation>(فارغ)</translation>
        </message>
        <message>
            <source>SLIDE %1</source>
            <translation>الشريحة %1</translation>
        </message>
        <message>
            <source>Arrangements</source>
            <translation>ترتيب الأقسام</translation>
        </message>
        <message>
            <source>ARRANGEMENTS</source>
            <translation>ترتيب الأقسام</translation>
        </message>
        <message>
            <source>SAVED ARRANGEMENTS</source>
            <translation>الترتيبات المحفوظة</translation>
        </message>
        <message>
            <source>SECTIONS  (TAP TO ADD)</source>
            <translation>الأقسام  (انقر للإضافة)</translation>
        </message>
        <message>
            <source>ORDER  (%1)</source>
            <translation>الترتيب  (%1)</translation>
        </message>
        <message>
            <source>Arrangement name (e.g. Short Version)</source>
            <translation>اسم الترتيب (مثل: نسخة قصيرة)</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>مسح</translation>
        </message>
        <message>
            <source>Save Arrangement</source>
            <translation>حفظ الترتيب</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>إغلاق</translation>
        </message>
        <message>
            <source>Tap sections on the left to build the order. Repeats are allowed.</source>
            <translation>انقر الأقسام على اليمين لبناء الترتيب. يُسمح بالتكرار.</translation>
        </message>
        <message>
            <source>(missing)</source>
            <translation>(مفقود)</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>تحديث</translation>
        </message>
        <message>
            <source>This song was changed elsewhere while Arrangements was open. The sections and the order below follow that change.</source>
            <translation>تغيّرت هذه الترنيمة في مكان آخر أثناء فتح ترتيب الأقسام. الأقسام والترتيب أدناه يتبعان ذلك التغيير.</translation>
        </message>
        <message numerus="yes">
            <source>This song was changed elsewhere while Arrangements was open. The sections and the order below follow that change; %n entries of sections that are gone were taken out.</source>
            <translation>
                <numerusform>تغيّرت هذه الترنيمة في مكان آخر أثناء فتح ترتيب الأقسام. الأقسام والترتيب أدناه يتبعان ذلك التغيير؛ لم تُحذف أي إدخالات (%n).</numerusform>
                <numerusform>تغيّرت هذه الترنيمة في مكان آخر أثناء فتح ترتيب الأقسام. الأقسام والترتيب أدناه يتبعان ذلك التغيير؛ حُذف إدخال واحد (%n) لقسم لم يعد موجودًا.</numerusform>
                <numerusform>تغيّرت هذه الترنيمة في مكان آخر أثناء فتح ترتيب الأقسام. الأقسام والترتيب أدناه يتبعان ذلك التغيير؛ حُذف إدخالان (%n) لأقسام لم تعد موجودة.</numerusform>
                <numerusform>تغيّرت هذه الترنيمة في مكان آخر أثناء فتح ترتيب الأقسام. الأقسام والترتيب أدناه يتبعان ذلك التغيير؛ حُذفت %n إدخالات لأقسام لم تعد موجودة.</numerusform>
                <numerusform>تغيّرت هذه الترنيمة في مكان آخر أثناء فتح ترتيب الأقسام. الأقسام والترتيب أدناه يتبعان ذلك التغيير؛ حُذف %n إدخالًا لأقسام لم تعد موجودة.</numerusform>
                <numerusform>تغيّرت هذه الترنيمة في مكان آخر أثناء فتح ترتيب الأقسام. الأقسام والترتيب أدناه يتبعان ذلك التغيير؛ حُذف %n إدخال لأقسام لم تعد موجودة.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ryx::BackgroundAdjustmentsDialog</name>
        <message>
            <source>Background Inspector</source>
            <translation>فاحص الخلفية</translation>
        </message>
        <message>
            <source>BACKGROUND INSPECTOR</source>
            <translation>فاحص الخلفية</translation>
        </message>
        <message>
            <source>Fit</source>
            <translation>ملاءمة</translation>
        </message>
        <message>
            <source>Stretch</source>
            <translation>مطّ</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>ملء</translation>
        </message>
        <message>
            <source>Blurfill</source>
            <translation>ملء مع تمويه</translation>
        </message>
        <message>
            <source>Tile</source>
            <translation>تكرار</translation>
        </message>
        <message>
            <source>Fit governs how the source pixels map onto the canvas.</source>
            <translation>تحدد الملاءمة كيف تُوزَّع صورة المصدر على مساحة العرض.</translation>
        </message>
        <message>
            <source>Transform</source>
            <translation>تحويل</translation>
        </message>
        <message>
            <source>Look</source>
            <translation>المظهر</translation>
        </message>
        <message>
            <source>Color overlay</source>
            <translation>طبقة لونية</translation>
        </message>
        <message>
            <source>Hex</source>
            <translation>ست عشري</translation>
        </message>
    </context>
    <context>
        <name>ryx::BibleWorkspace</name>
        <message>
            <source>Keyboard: ← → next verse · ↑ ↓ one row · Alt+↑ Alt+↓ chapter</source>
            <translation>لوحة المفاتيح: ← → الآية التالية · ↑ ↓ صف واحد · Alt+↑ Alt+↓ أصحاح</translation>
        </message>
        <message>
            <source>John 3:1-36</source>
            <translation>يوحنا 3:1-36</translation>
        </message>
        <message>
            <source>Search reference or keywords…</source>
            <translation>ابحث عن شاهد أو كلمات…</translation>
        </message>
        <message>
            <source>Compare</source>
            <translation>مقارنة</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>خيارات</translation>
        </message>
        <message>
            <source>Verse:</source>
            <translation>الآية:</translation>
        </message>
        <message>
            <source>Reference:</source>
            <translation>الشاهد:</translation>
        </message>
        <message>
            <source>Grid columns</source>
            <translation>أعمدة الشبكة</translation>
        </message>
        <message>
            <source>%1 columns</source>
            <translation>%1 أعمدة</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>معاينة</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>عرض</translation>
        </message>
        <message>
            <source>Recent:</source>
            <translation>الأخيرة:</translation>
        </message>
        <message>
            <source>Verses the preacher seems to be paraphrasing. Show pushes one live.</source>
            <translation>آيات يبدو أن الواعظ يعيد صياغتها. «عرض» يجعل إحداها مباشرة.</translation>
        </message>
        <message>
            <source>CLEAR</source>
            <translation>مسح</translation>
        </message>
        <message>
            <source>Dismiss all suggestions</source>
            <translation>تجاهل كل الاقتراحات</translation>
        </message>
        <message>
            <source>Ctrl-click adds a verse, Shift-click adds a run of verses. Double-click a selected verse to show them all.</source>
            <translation>Ctrl+نقر يضيف آية، وShift+نقر يضيف سلسلة آيات. انقر نقرًا مزدوجًا على آية محددة لعرضها كلها.</translation>
        </message>
        <message>
            <source>Add to plan</source>
            <translation>إضافة إلى الخطة</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>مسح</translation>
        </message>
        <message>
            <source>Compare translations</source>
            <translation>مقارنة الترجمات</translation>
        </message>
        <message>
            <source>Clear comparison</source>
            <translation>إلغاء المقارنة</translation>
        </message>
        <message>
            <source>Not in this translation</source>
            <translation>غير موجود في هذه الترجمة</translation>
        </message>
        <message>
            <source>Loading…</source>
            <translation>جارٍ التحميل…</translation>
        </message>
        <message>
            <source>Detected: %1 %2:%3</source>
            <translation>تم الاكتشاف: %1 %2:%3</translation>
        </message>
        <message>
            <source>SUGGESTED VERSES (%1)</source>
            <translation>آيات مقترحة (%1)</translation>
        </message>
        <message>
            <source>No matches</source>
            <translation>لا توجد نتائج</translation>
        </message>
        <message>
            <source>Take Passage Live</source>
            <translation>عرض النص مباشرة</translation>
        </message>
        <message>
            <source>Add Passage to Plan</source>
            <translation>إضافة النص إلى الخطة</translation>
        </message>
        <message>
            <source>Preview (select)</source>
            <translation>معاينة (التحديد)</translation>
        </message>
        <message>
            <source>Study %1 %2:%3…</source>
            <translation>دراسة %1 %2:%3…</translation>
        </message>
        <message>
            <source>Click to preview · double-click to go live</source>
            <translation>انقر للمعاينة · انقر مرتين للعرض المباشر</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>مباشر</translation>
        </message>
        <message>
            <source>%1 verses selected</source>
            <translation>تم تحديد %1 آيات</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>مثبّتة</translation>
        </message>
        <message>
            <source>Online (licensed)</source>
            <translation>عبر الإنترنت (مرخّصة)</translation>
        </message>
        <message>
            <source>Download translations…</source>
            <translation>تنزيل الترجمات…</translation>
        </message>
        <message>
            <source>Show verse numbers</source>
            <translation>إظهار أرقام الآيات</translation>
        </message>
        <message>
            <source>Show reference</source>
            <translation>إظهار الشاهد</translation>
        </message>
        <message>
            <source>Show translation</source>
            <translation>إظهار الترجمة</translation>
        </message>
        <message>
            <source>Break on new verse</source>
            <translation>فصل عند كل آية جديدة</translation>
        </message>
        <message>
            <source>Split long verses</source>
            <translation>تقسيم الآيات الطويلة</translation>
        </message>
        <message>
            <source>Slide length</source>
            <translation>طول الشريحة</translation>
        </message>
        <message>
            <source>Short</source>
            <translation>قصير</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>متوسط</translation>
        </message>
        <message>
            <source>Long</source>
            <translation>طويل</translation>
        </message>
        <message>
            <source>Reference placement</source>
            <translation>موضع الشاهد</translation>
        </message>
        <message>
            <source>Passage — each slide</source>
            <translation>النص — في كل شريحة</translation>
        </message>
        <message>
            <source>Passage — last slide</source>
            <translation>النص — في آخر شريحة</translation>
        </message>
        <message>
            <source>No reference</source>
            <translation>بلا شاهد</translation>
        </message>
        <message>
            <source>Numbers</source>
            <translation>الأرقام</translation>
        </message>
        <message>
            <source>No numbers</source>
            <translation>بلا أرقام</translation>
        </message>
        <message>
            <source>Shown</source>
            <translation>ظاهر</translation>
        </message>
        <message>
            <source>Hidden</source>
            <translation>مخفي</translation>
        </message>
        <message>
            <source>Chapter %1</source>
            <translation>الأصحاح %1</translation>
        </message>
        <message>
            <source>Verse %1</source>
            <translation>الآية %1</translation>
        </message>
        <message>
            <source>Verses %1–%2</source>
            <translation>الآيات %1–%2</translation>
        </message>
        <message>
            <source>%1   —   %2 VERSES</source>
            <translation>%1   —   %2 آيات</translation>
        </message>
        <message>
            <source>%1   —   VERSES %2–%3</source>
            <translation>%1   —   الآيات %2–%3</translation>
        </message>
        <message>
            <source>Old Testament</source>
            <translation>العهد القديم</translation>
        </message>
        <message>
            <source>New Testament</source>
            <translation>العهد الجديد</translation>
        </message>
        <message>
            <source>All verses</source>
            <translation>كل الآيات</translation>
        </message>
        <message numerus="yes">
            <source>%n result(s)</source>
            <translation>
                <numerusform>لا نتائج (%n)</numerusform>
                <numerusform>نتيجة واحدة (%n)</numerusform>
                <numerusform>نتيجتان (%n)</numerusform>
                <numerusform>%n نتائج</numerusform>
                <numerusform>%n نتيجة</numerusform>
                <numerusform>%n نتيجة</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ryx::CheatSheetDialog</name>
        <message>
            <source>Keyboard Shortcuts</source>
            <translation>اختصارات لوحة المفاتيح</translation>
        </message>
        <message>
            <source>All bindings active when the operator panel is focused.</source>
            <translation>كل الاختصارات تعمل عندما تكون لوحة المشغّل نشطة.</translation>
        </message>
    </context>
    <context>
        <name>ryx::CommandPalette</name>
        <message>
            <source>Search cues, library, looks, scenes…</source>
            <translation>ابحث في الإشارات والمكتبة والمظاهر والمشاهد…</translation>
        </message>
        <message>
            <source>navigate</source>
            <translation>تنقّل</translation>
        </message>
        <message>
            <source>select</source>
            <translation>اختيار</translation>
        </message>
        <message>
            <source>dismiss</source>
            <translation>إغلاق</translation>
        </message>
        <message>
            <source>Stage</source>
            <translation>المسرح</translation>
        </message>
        <message>
            <source>Song</source>
            <translation>ترنيمة</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>تعديل</translation>
        </message>
        <message>
            <source>Bible</source>
            <translation>الكتاب المقدس</translation>
        </message>
        <message>
            <source>Looks</source>
            <translation>المظاهر</translation>
        </message>
        <message>
            <source>Cue Plan</source>
            <translation>خطة الإشارات</translation>
        </message>
        <message>
            <source>WORKSPACE</source>
            <translation>مساحة العمل</translation>
        </message>
        <message>
            <source>LAYOUT</source>
            <translation>التخطيط</translation>
        </message>
        <message>
            <source>No matches</source>
            <translation>لا توجد نتائج</translation>
        </message>
        <message>
            <source>1 result</source>
            <translation>نتيجة واحدة</translation>
        </message>
        <message>
            <source>%1 results</source>
            <translation>%1 نتائج</translation>
        </message>
    </context>
    <context>
        <name>ryx::CreateSongDialog</name>
        <message>
            <source>Edit Song</source>
            <translation>تعديل الترنيمة</translation>
        </message>
        <message>
            <source>New Song</source>
            <translation>ترنيمة جديدة</translation>
        </message>
        <message>
            <source>NEW SONG</source>
            <translation>ترنيمة جديدة</translation>
        </message>
        <message>
            <source>Saved to Library</source>
            <translation>حُفظت في المكتبة</translation>
        </message>
        <message>
            <source>Song title</source>
            <translation>عنوان الترنيمة</translation>
        </message>
        <message>
            <source>Artist / author (optional)</source>
            <translation>المؤدي / المؤلف (اختياري)</translation>
        </message>
        <message>
            <source>Lyrics — blank line between sections; "Chorus" / "Verse 2" lines are detected.</source>
            <translation>الكلمات — سطر فارغ بين الأقسام؛ تُكتشف أسطر مثل «القرار» و«المقطع 2».</translation>
        </message>
        <message>
            <source>SECTIONS (%1)</source>
            <translation>الأقسام (%1)</translation>
        </message>
        <message>
            <source>Also add to current service</source>
            <translation>أضفها أيضًا إلى الخدمة الحالية</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>Save Song</source>
            <translation>حفظ الترنيمة</translation>
        </message>
        <message>
            <source>Add Song</source>
            <translation>إضافة الترنيمة</translation>
        </message>
        <message>
            <source>Section %1</source>
            <translation>القسم %1</translation>
        </message>
        <message>
            <source>Type lyrics to preview sections.</source>
            <translation>اكتب الكلمات لمعاينة الأقسام.</translation>
        </message>
        <message>
            <source>This song is no longer in the library, so it was not saved.</source>
            <translation>هذه الترنيمة لم تعد في المكتبة، لذا لم تُحفظ.</translation>
        </message>
        <message>
            <source>untitled</source>
            <translation>بلا عنوان</translation>
        </message>
        <message>
            <source>the title</source>
            <translation>العنوان</translation>
        </message>
        <message>
            <source>the artist</source>
            <translation>المؤدي</translation>
        </message>
        <message>
            <source>the order of the sections</source>
            <translation>ترتيب الأقسام</translation>
        </message>
        <message>
            <source>This song was changed elsewhere while it was open here, so it was not saved. The form now shows that change with your edits. Check it and save again.</source>
            <translation>تغيّرت هذه الترنيمة في مكان آخر أثناء فتحها هنا، لذا لم تُحفظ. يعرض النموذج الآن ذلك التغيير مع تعديلاتك. راجعه واحفظ مرة أخرى.</translation>
        </message>
        <message>
            <source>This song was changed elsewhere while it was open here, so it was not saved. The form now shows that change with your other edits; your edit of %1 gave way to it. Check it and save again.</source>
            <translation>تغيّرت هذه الترنيمة في مكان آخر أثناء فتحها هنا، لذا لم تُحفظ. يعرض النموذج الآن ذلك التغيير مع تعديلاتك الأخرى؛ وقد حلّ محل تعديلك لـ %1. راجعه واحفظ مرة أخرى.</translation>
        </message>
    </context>
    <context>
        <name>ryx::CuePlanSidebar</name>
        <message>
            <source>Fire Lower Third</source>
            <translation>عرض الشريط السفلي</translation>
        </message>
        <message>
            <source>Edit Lower Third…</source>
            <translation>تعديل الشريط السفلي…</translation>
        </message>
        <message>
            <source>Go Live</source>
            <translation>عرض مباشر</translation>
        </message>
        <message>
            <source>Edit Cue…</source>
            <translation>تعديل الإشارة…</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>تكرار</translation>
        </message>
        <message>
            <source>Edit Note…</source>
            <translation>تعديل الملاحظة…</translation>
        </message>
        <message>
            <source>Add Note…</source>
            <translation>إضافة ملاحظة…</translation>
        </message>
        <message>
            <source>Clear Note</source>
            <translation>مسح الملاحظة</translation>
        </message>
        <message>
            <source>Arrangement</source>
            <translation>ترتيب الأقسام</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>الافتراضي</translation>
        </message>
        <message>
            <source>New Arrangement…</source>
            <translation>ترتيب أقسام جديد…</translation>
        </message>
        <message>
            <source>Manage Arrangements…</source>
            <translation>إدارة ترتيبات الأقسام…</translation>
        </message>
        <message>
            <source>Edit Learned Timing…</source>
            <translation>تعديل التوقيت المُتعلَّم…</translation>
        </message>
        <message>
            <source>Learn Timing…</source>
            <translation>تعلّم التوقيت…</translation>
        </message>
        <message>
            <source>Forget Learned Timing</source>
            <translation>نسيان التوقيت المُتعلَّم</translation>
        </message>
        <message>
            <source>Assign to Plan</source>
            <translation>إسناد إلى خطة</translation>
        </message>
        <message>
            <source>Unassigned</source>
            <translation>غير مُسنَدة</translation>
        </message>
        <message>
            <source>Move Up</source>
            <translation>نقل لأعلى</translation>
        </message>
        <message>
            <source>Move Down</source>
            <translation>نقل لأسفل</translation>
        </message>
        <message>
            <source>Delete Cue</source>
            <translation>حذف الإشارة</translation>
        </message>
        <message>
            <source>Rename Plan…</source>
            <translation>إعادة تسمية الخطة…</translation>
        </message>
        <message>
            <source>Rename Plan</source>
            <translation>إعادة تسمية الخطة</translation>
        </message>
        <message>
            <source>Plan name</source>
            <translation>اسم الخطة</translation>
        </message>
        <message>
            <source>Delete Plan</source>
            <translation>حذف الخطة</translation>
        </message>
        <message>
            <source>New Service Plan</source>
            <translation>خطة خدمة جديدة</translation>
        </message>
        <message>
            <source>Service Plan</source>
            <translation>خطة الخدمة</translation>
        </message>
        <message>
            <source>Operator Note</source>
            <translation>ملاحظة للمشغّل</translation>
        </message>
        <message>
            <source>Note for "%1"</source>
            <translation>ملاحظة لـ «%1»</translation>
        </message>
        <message>
            <source>the service</source>
            <translation>الخدمة</translation>
        </message>
        <message>
            <source>NEW SERVICE PLAN</source>
            <translation>خطة خدمة جديدة</translation>
        </message>
        <message>
            <source>All Cues</source>
            <translation>كل الإشارات</translation>
        </message>
        <message>
            <source>%1 SELECTED</source>
            <translation>%1 محددة</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>حذف</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>مسح</translation>
        </message>
        <message>
            <source>  (drag cues here to add to this plan)</source>
            <translation>  (اسحب الإشارات إلى هنا لإضافتها إلى هذه الخطة)</translation>
        </message>
        <message>
            <source>Blank</source>
            <translation>فارغة</translation>
        </message>
        <message>
            <source>(empty)</source>
            <translation>(فارغ)</translation>
        </message>
        <message>
            <source>No slides</source>
            <translation>لا توجد شرائح</translation>
        </message>
        <message>
            <source>Add Cue</source>
            <translation>إضافة إشارة</translation>
        </message>
        <message>
            <source>New Cue…</source>
            <translation>إشارة جديدة…</translation>
        </message>
        <message>
            <source>New Cue</source>
            <translation>إشارة جديدة</translation>
        </message>
        <message>
            <source>New Lower Third…</source>
            <translation>شريط سفلي جديد…</translation>
        </message>
        <message>
            <source>Add Lower Third</source>
            <translation>إضافة شريط سفلي</translation>
        </message>
        <message>
            <source>(untitled)</source>
            <translation>(بلا عنوان)</translation>
        </message>
        <message>
            <source>LIBRARY</source>
            <translation>المكتبة</translation>
        </message>
        <message>
            <source>New song (Ctrl+N)</source>
            <translation>ترنيمة جديدة (Ctrl+N)</translation>
        </message>
        <message>
            <source>Search title or lyrics...</source>
            <translation>ابحث في العنوان أو الكلمات...</translation>
        </message>
        <message>
            <source>CUE</source>
            <translation>الإشارة</translation>
        </message>
    </context>
    <context>
        <name>ryx::CuePlanWorkspace</name>
        <message>
            <source>Nothing live yet</source>
            <translation>لا شيء مباشر بعد</translation>
        </message>
        <message>
            <source>Click a cue in the sidebar to go live, drop one in from the Library workspace, or use "Add Cue" at the bottom of the rail to create one.</source>
            <translation>انقر إشارة في الشريط الجانبي لعرضها مباشرة، أو اسحب واحدة من مساحة المكتبة، أو استخدم «إضافة إشارة» أسفل الشريط لإنشاء واحدة.</translation>
        </message>
        <message>
            <source>PVW</source>
            <translation>معاينة</translation>
        </message>
        <message>
            <source>PGM</source>
            <translation>البرنامج</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>مباشر</translation>
        </message>
        <message>
            <source>Start Media Playlist</source>
            <translation>تشغيل قائمة الوسائط</translation>
        </message>
        <message>
            <source>None</source>
            <translation>لا شيء</translation>
        </message>
        <message>
            <source>Schedule…</source>
            <translation>جدولة…</translation>
        </message>
        <message>
            <source>Schedule an automatic On Air start</source>
            <translation>جدولة بدء تلقائي على الهواء</translation>
        </message>
        <message>
            <source>Auto-start in %1</source>
            <translation>بدء تلقائي خلال %1</translation>
        </message>
        <message>
            <source>Cancel scheduled auto-start</source>
            <translation>إلغاء البدء التلقائي المجدول</translation>
        </message>
        <message>
            <source>Schedule On Air</source>
            <translation>جدولة البث على الهواء</translation>
        </message>
        <message>
            <source>SCHEDULE AUTO-START</source>
            <translation>جدولة البدء التلقائي</translation>
        </message>
        <message>
            <source>Start at</source>
            <translation>البدء في</translation>
        </message>
        <message>
            <source>Current order</source>
            <translation>الترتيب الحالي</translation>
        </message>
        <message>
            <source>Plan</source>
            <translation>الخطة</translation>
        </message>
        <message>
            <source>Kelvane will take this order of service On Air automatically at the chosen time.</source>
            <translation>سيبدأ Kelvane ترتيب الخدمة هذا على الهواء تلقائيًا في الوقت المحدد.</translation>
        </message>
        <message>
            <source>Set Auto-start</source>
            <translation>تعيين البدء التلقائي</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>GO ON AIR</source>
            <translation>على الهواء</translation>
        </message>
        <message>
            <source>Take the order of service live from the top</source>
            <translation>عرض ترتيب الخدمة مباشرة من البداية</translation>
        </message>
        <message>
            <source>HOLD</source>
            <translation>تثبيت</translation>
        </message>
        <message>
            <source>Hold / resume — suspends auto-advance</source>
            <translation>تثبيت / استئناف — يوقف التقدّم التلقائي</translation>
        </message>
        <message>
            <source>END SERVICE</source>
            <translation>إنهاء الخدمة</translation>
        </message>
        <message>
            <source>Clear the live output, back to pre-service</source>
            <translation>مسح الشاشة المباشرة والعودة إلى ما قبل الخدمة</translation>
        </message>
        <message>
            <source>RUN SHEET</source>
            <translation>جدول التشغيل</translation>
        </message>
        <message>
            <source>NEXT UP</source>
            <translation>التالي</translation>
        </message>
        <message>
            <source>End of plan</source>
            <translation>نهاية الخطة</translation>
        </message>
        <message>
            <source>RESUME</source>
            <translation>استئناف</translation>
        </message>
    </context>
    <context>
        <name>ryx::CueRowWidget</name>
        <message>
            <source>LIVE</source>
            <translation>مباشر</translation>
        </message>
        <message>
            <source>Delete this cue</source>
            <translation>حذف هذه الإشارة</translation>
        </message>
        <message>
            <source>Hide the slides</source>
            <translation>إخفاء الشرائح</translation>
        </message>
        <message>
            <source>Show the slides</source>
            <translation>إظهار الشرائح</translation>
        </message>
    </context>
    <context>
        <name>ryx::CueSection</name>
        <message>
            <source>CUE</source>
            <translation>الإشارة</translation>
        </message>
        <message>
            <source>Select a song cue to edit lyric presentation.</source>
            <translation>اختر إشارة ترنيمة لتعديل طريقة عرض كلماتها.</translation>
        </message>
        <message>
            <source>LYRICS</source>
            <translation>الكلمات</translation>
        </message>
        <message>
            <source>Slide cuts</source>
            <translation>قطع بين الشرائح</translation>
        </message>
        <message>
            <source>Scrolling</source>
            <translation>تمرير</translation>
        </message>
        <message>
            <source>SPEED</source>
            <translation>السرعة</translation>
        </message>
        <message>
            <source>Lines per second. At 0 the lyrics follow the singing.</source>
            <translation>أسطر في الثانية. عند 0 تتبع الكلمات الغناء.</translation>
        </message>
    </context>
    <context>
        <name>ryx::DetectionController</name>
        <message>
            <source>Song Bank</source>
            <translation>بنك الترانيم</translation>
        </message>
        <message>
            <source>Bible</source>
            <translation>الكتاب المقدس</translation>
        </message>
    </context>
    <context>
        <name>ryx::DetectionFollowControl</name>
        <message>
            <source>FOLLOW</source>
            <translation>متابعة</translation>
        </message>
        <message>
            <source>Follow — detection takes songs and verses live and follows the slides.</source>
            <translation>متابعة — يعرض الاكتشاف الترانيم والآيات مباشرة ويتابع الشرائح.</translation>
        </message>
        <message>
            <source>SUGGEST</source>
            <translation>اقتراح</translation>
        </message>
        <message>
            <source>Suggest — detection keeps listening and offers what it heard; it never changes the screens.</source>
            <translation>اقتراح — يواصل الاكتشاف الاستماع ويعرض ما سمعه؛ ولا يغيّر الشاشات أبدًا.</translation>
        </message>
        <message>
            <source>HOLD</source>
            <translation>تثبيت</translation>
        </message>
        <message>
            <source>Hold — detection keeps listening but never changes the screens. Ctrl+Shift+H toggles Hold.</source>
            <translation>تثبيت — يواصل الاكتشاف الاستماع لكنه لا يغيّر الشاشات أبدًا. Ctrl+Shift+H يبدّل التثبيت.</translation>
        </message>
    </context>
    <context>
        <name>ryx::DetectionMicBanner</name>
        <message>
            <source>Detection microphone lost — listening stopped</source>
            <translation>انقطع ميكروفون الاكتشاف — توقف الاستماع</translation>
        </message>
    </context>
    <context>
        <name>ryx::DetectionModelSection</name>
        <message>
            <source>Choose a detection model</source>
            <translation>اختر نموذج الاكتشاف</translation>
        </message>
        <message>
            <source>Whisper GGML model (*.bin)</source>
            <translation>نموذج Whisper GGML (*.bin)</translation>
        </message>
        <message>
            <source>Detection model</source>
            <translation>نموذج الاكتشاف</translation>
        </message>
        <message>
            <source>Automatic (recommended)</source>
            <translation>تلقائي (موصى به)</translation>
        </message>
        <message>
            <source>Kelvane picks: Large v3 Turbo where this PC keeps up, Base otherwise</source>
            <translation>يختار Kelvane: ‏Large v3 Turbo إن كان هذا الحاسوب يواكبه، وإلا Base</translation>
        </message>
        <message>
            <source>99 languages · most accurate, best for songs · needs a fast PC</source>
            <translation>99 لغة · الأدق، والأفضل للترانيم · يحتاج حاسوبًا سريعًا</translation>
        </message>
        <message>
            <source>99 languages · fast on any PC</source>
            <translation>99 لغة · سريع على أي حاسوب</translation>
        </message>
        <message>
            <source>Choose file…</source>
            <translation>اختيار ملف…</translation>
        </message>
        <message>
            <source>No detection model found. Reinstall Kelvane, or choose a model file.</source>
            <translation>لم يُعثر على نموذج اكتشاف. أعد تثبيت Kelvane أو اختر ملف نموذج.</translation>
        </message>
        <message>
            <source>On-device transcription needs a model.</source>
            <translation>التفريغ النصي على الجهاز يحتاج إلى نموذج.</translation>
        </message>
        <message>
            <source>Using an included model.</source>
            <translation>يُستخدم نموذج مرفق.</translation>
        </message>
        <message>
            <source>This model is English-only — switch to Base — Multilingual (or download a larger multilingual model) for the language you chose.</source>
            <translation>هذا النموذج للإنجليزية فقط — انتقل إلى Base — Multilingual (أو نزّل نموذجًا متعدد اللغات أكبر) للّغة التي اخترتها.</translation>
        </message>
        <message>
            <source>This language needs Large v3 Turbo, which is missing from this installation. Reinstall Kelvane to get it back.</source>
            <translation>هذه اللغة تحتاج إلى Large v3 Turbo، وهو غير موجود في هذا التثبيت. أعد تثبيت Kelvane لاستعادته.</translation>
        </message>
        <message>
            <source>Large v3 Turbo is used for this language, whatever the PC: Base cannot transcribe it usefully, and a slow transcript beats a wrong one.</source>
            <translation>يُستخدم Large v3 Turbo لهذه اللغة أيًّا كان الحاسوب: Base لا يستطيع تفريغها بشكل مفيد، والنص البطيء أفضل من الخاطئ.</translation>
        </message>
        <message>
            <source>This PC fell behind with Large v3 Turbo during a service, so Kelvane moved it to the faster model. You can still choose Turbo above.</source>
            <translation>تأخر هذا الحاسوب مع Large v3 Turbo أثناء خدمة، فنقله Kelvane إلى النموذج الأسرع. ما زال بإمكانك اختيار Turbo أعلاه.</translation>
        </message>
        <message>
            <source>Kelvane uses Large v3 Turbo on this PC: on recorded choirs it found the right song far more often than Base, and it is the most accurate model for every language. If it falls behind during a service, Kelvane switches to Base by itself.</source>
            <translation>يستخدم Kelvane ‏Large v3 Turbo على هذا الحاسوب: مع تسجيلات الجوقات وجد الترنيمة الصحيحة أكثر بكثير من Base، وهو أدق نموذج لكل اللغات. إن تأخر أثناء الخدمة ينتقل Kelvane إلى Base تلقائيًا.</translation>
        </message>
        <message>
            <source>Kelvane uses Base on this PC: Large v3 Turbo needs at least %1 GB of memory and %2 processor threads to keep up with a live service. You can still choose Turbo above.</source>
            <translation>يستخدم Kelvane ‏Base على هذا الحاسوب: يحتاج Large v3 Turbo إلى %1 غيغابايت من الذاكرة و%2 من مسارات المعالج على الأقل ليواكب خدمة مباشرة. ما زال بإمكانك اختيار Turbo أعلاه.</translation>
        </message>
        <message>
            <source>The speech model does not know %1, so it listens for the language by itself.</source>
            <translation>نموذج الكلام لا يعرف %1، لذا يتعرّف على اللغة بنفسه.</translation>
        </message>
    </context>
    <context>
        <name>ryx::DetectionSettingsDialog</name>
        <message>
            <source>Generic Whisper vocabulary.</source>
            <translation>مفردات Whisper العامة.</translation>
        </message>
        <message>
            <source>Detection Settings</source>
            <translation>إعدادات الاكتشاف</translation>
        </message>
        <message>
            <source>Pick the speech-recognition backend and how it should listen for songs and scripture.</source>
            <translation>اختر محرك التعرّف على الكلام وطريقة استماعه للترانيم والكتاب المقدس.</translation>
        </message>
        <message>
            <source>Backend</source>
            <translation>المحرك</translation>
        </message>
        <message>
            <source>Deepgram Cloud</source>
            <translation>Deepgram Cloud</translation>
        </message>
        <message>
            <source>System default</source>
            <translation>افتراضي النظام</translation>
        </message>
        <message>
            <source>Pick the microphone, audio interface, or loopback (e.g. BlackHole) Kelvane should listen to. Changing this restarts detection on the new input.</source>
            <translation>اختر الميكروفون أو واجهة الصوت أو المدخل الداخلي (مثل BlackHole) الذي يستمع إليه Kelvane. تغيير ذلك يعيد تشغيل الاكتشاف على المدخل الجديد.</translation>
        </message>
        <message>
            <source>Audio Input</source>
            <translation>مدخل الصوت</translation>
        </message>
        <message>
            <source>English (default)</source>
            <translation>الإنجليزية (افتراضي)</translation>
        </message>
        <message>
            <source>Auto (multilingual)</source>
            <translation>تلقائي (متعدد اللغات)</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>اللغة</translation>
        </message>
        <message>
            <source>Identify songs by sound</source>
            <translation>التعرّف على الترانيم من صوتها</translation>
        </message>
        <message>
            <source>When a recording in the bank is playing, Kelvane takes that song live and — if it has learned timing — follows it.</source>
            <translation>عندما يُشغَّل تسجيل موجود في البنك، يعرض Kelvane تلك الترنيمة مباشرة — ويتابعها إن كان قد تعلّم توقيتها.</translation>
        </message>
        <message>
            <source>Song Bank — Acoustic ID</source>
            <translation>بنك الترانيم — التعرّف الصوتي</translation>
        </message>
        <message>
            <source>Operator Voice Commands</source>
            <translation>أوامر المشغّل الصوتية</translation>
        </message>
        <message>
            <source>Show command toast</source>
            <translation>إظهار تنبيه الأمر</translation>
        </message>
        <message>
            <source>Flashes recognised commands at the bottom of the dashboard so you can confirm what was heard. Turn off once you're confident.</source>
            <translation>يُظهر الأوامر المعروفة لحظيًا أسفل لوحة التحكم لتتأكد مما سُمع. أوقفه عندما تطمئن.</translation>
        </message>
        <message>
            <source>Toggle the operator mic via the toolbar's microphone-circle icon. Vocab supported: next / previous / blank / clear / take / live / next verse / show John 3 16 / start timer five minutes / etc.</source>
            <translation>شغّل ميكروفون المشغّل أو أوقفه بأيقونة الميكروفون في شريط الأدوات. الأوامر المفهومة: التالي / السابق / إخفاء / مسح / اعرض / مباشر / الآية التالية / اعرض يوحنا 3 16 / ابدأ المؤقت خمس دقائق / إلخ.</translation>
        </message>
        <message>
            <source>Spoken Verse Navigation</source>
            <translation>التنقّل بين الآيات بالصوت</translation>
        </message>
        <message>
            <source>Let the preacher move the reading</source>
            <translation>السماح للواعظ بتحريك القراءة</translation>
        </message>
        <message>
            <source>While a reading is live, "next verse" or "go back a verse" moves it. Quoting the passage — "the verse says…" — does not.</source>
            <translation>أثناء عرض قراءة مباشرة، تنقلها عبارة «الآية التالية» أو «ارجع آية». أما اقتباس النص — «تقول الآية…» — فلا.</translation>
        </message>
        <message>
            <source>Only while scripture is already on screen, only within that passage, and at most one move every few seconds. The operator can always override.</source>
            <translation>فقط عندما يكون نص من الكتاب المقدس على الشاشة، وضمن ذلك النص فقط، وبحد أقصى نقلة واحدة كل بضع ثوانٍ. يستطيع المشغّل دائمًا التجاوز.</translation>
        </message>
        <message>
            <source>Online Song ID</source>
            <translation>التعرّف على الترانيم عبر الإنترنت</translation>
        </message>
        <message>
            <source>Look up unknown songs online</source>
            <translation>البحث عن الترانيم غير المعروفة عبر الإنترنت</translation>
        </message>
        <message>
            <source>When a song isn't in your plan or Library, ask an online provider to name it from the lyrics being sung. Sends a short transcript off your machine.</source>
            <translation>عندما لا تكون الترنيمة في خطتك أو مكتبتك، اطلب من خدمة عبر الإنترنت تسميتها من الكلمات المُرنَّمة. يُرسَل نص قصير خارج جهازك.</translation>
        </message>
        <message>
            <source>Names the song only — never its lyrics. A song already in your Library is added to your plan; anything else is pointed to SongSelect, where you import it under your CCLI licence. Nothing is taken live on its own.</source>
            <translation>يذكر اسم الترنيمة فقط — وليس كلماتها أبدًا. الترنيمة الموجودة في مكتبتك تُضاف إلى خطتك؛ وما عداها يُحال إلى SongSelect حيث تستوردها بترخيص CCLI الخاص بك. لا يُعرض شيء مباشرة من تلقاء نفسه.</translation>
        </message>
        <message>
            <source>Spoken Scripture</source>
            <translation>الكتاب المقدس المنطوق</translation>
        </message>
        <message>
            <source>Send a heard verse straight to Program</source>
            <translation>إرسال الآية المسموعة مباشرة إلى البرنامج</translation>
        </message>
        <message>
            <source>A reference already in your running order always jumps to that cue — you put it there, so it is meant to be shown. This adds the step further: a verse with NO cue is built and sent live on the spot. Off by default, because most operators want to see it before the congregation does.</source>
            <translation>الشاهد الموجود في ترتيب الخدمة ينتقل دائمًا إلى إشارته — فقد وضعتها هناك لتُعرض. هذا الخيار يذهب أبعد: الآية التي ليست لها إشارة تُنشأ وتُعرض مباشرة فورًا. مطفأ افتراضيًا، لأن معظم المشغّلين يريدون رؤيتها قبل أن يراها الحضور.</translation>
        </message>
        <message>
            <source>Detection Diagnostics</source>
            <translation>تشخيص الاكتشاف</translation>
        </message>
        <message>
            <source>Log detection trace</source>
            <translation>تسجيل تفاصيل الاكتشاف</translation>
        </message>
        <message>
            <source>Reveal</source>
            <translation>إظهار</translation>
        </message>
        <message>
            <source>Voice-activity detection</source>
            <translation>اكتشاف نشاط الصوت</translation>
        </message>
        <message>
            <source>A song match below this is ignored. Raise it if the wrong song is picked; lower it if real songs aren't detected.</source>
            <translation>يُتجاهَل تطابق الترنيمة الأقل من هذا. ارفعه إن اختيرت ترنيمة خاطئة؛ واخفضه إن لم تُكتشف ترانيم حقيقية.</translation>
        </message>
        <message>
            <source>Open Source Licenses</source>
            <translation>تراخيص المصادر المفتوحة</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>تم</translation>
        </message>
        <message>
            <source>Whisper recognises the spoken language as it listens. Slightly slower but useful for bilingual services.</source>
            <translation>يتعرّف Whisper على اللغة المنطوقة أثناء الاستماع. أبطأ قليلًا لكنه مفيد في الخدمات ثنائية اللغة.</translation>
        </message>
        <message>
            <source>Writes everything Kelvane hears, and the references it found, to a log file to help improve accuracy. Turn it off afterwards — the file keeps growing.</source>
            <translation>يكتب كل ما يسمعه Kelvane والشواهد التي وجدها في ملف سجل للمساعدة على تحسين الدقة. أوقفه بعد ذلك — فالملف يكبر باستمرار.</translation>
        </message>
        <message>
            <source>ADVANCED — LISTENING LEVELS</source>
            <translation>متقدّم — مستويات الاستماع</translation>
        </message>
        <message>
            <source>Skip silence to spare the computer and avoid words nobody said.</source>
            <translation>تخطّي الصمت لتخفيف العبء عن الحاسوب وتجنّب كلمات لم يقلها أحد.</translation>
        </message>
        <message>
            <source>The defaults suit most rooms: change these only if quiet voices are missed or Kelvane hears words in music that has none.</source>
            <translation>القيم الافتراضية تناسب معظم القاعات: غيّرها فقط إذا فاتت الأصوات الخافتة أو سمع Kelvane كلمات في موسيقى بلا كلمات.</translation>
        </message>
    </context>
    <context>
        <name>ryx::DetectionSuggestionBanner</name>
        <message>
            <source>DETECTION SUGGESTS</source>
            <translation>الاكتشاف يقترح</translation>
        </message>
        <message>
            <source>TAKE LIVE</source>
            <translation>عرض مباشر</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>تجاهل</translation>
        </message>
    </context>
    <context>
        <name>ryx::DocumentError</name>
        <message>
            <source>“%1” isn't a Kelvane file.</source>
            <translation>«%1» ليس ملف Kelvane.</translation>
        </message>
        <message>
            <source>This file was made by a newer Kelvane (format %1). Update Kelvane to open it.</source>
            <translation>أُنشئ هذا الملف بإصدار أحدث من Kelvane (الصيغة %1). حدّث Kelvane لفتحه.</translation>
        </message>
        <message>
            <source>Couldn't read or write the package: %1</source>
            <translation>تعذّرت قراءة الحزمة أو كتابتها: %1</translation>
        </message>
    </context>
    <context>
        <name>ryx::DocumentWrite</name>
        <message>
            <source>Couldn't write %1</source>
            <translation>تعذّرت كتابة %1</translation>
        </message>
    </context>
    <context>
        <name>ryx::EditWorkspace</name>
        <message>
            <source>Clear</source>
            <translation>مسح</translation>
        </message>
        <message>
            <source>EDIT</source>
            <translation>تعديل</translation>
        </message>
        <message>
            <source>Add Cue</source>
            <translation>إضافة إشارة</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>مباشر</translation>
        </message>
        <message>
            <source>Edit Cue…</source>
            <translation>تعديل الإشارة…</translation>
        </message>
        <message>
            <source>Label Color</source>
            <translation>لون التسمية</translation>
        </message>
        <message>
            <source>Pick a cue to edit</source>
            <translation>اختر إشارة لتعديلها</translation>
        </message>
        <message>
            <source>Edit is the authoring surface. Click any cue on the left to inspect or rewrite its slides; the live cursor is never disturbed.</source>
            <translation>مساحة التعديل هي مكان الكتابة. انقر أي إشارة على اليمين لفحص شرائحها أو إعادة كتابتها؛ ولا يتأثر العرض المباشر أبدًا.</translation>
        </message>
        <message>
            <source>SKIP</source>
            <translation>تخطي</translation>
        </message>
        <message>
            <source>TOO LONG</source>
            <translation>طويل جدًا</translation>
        </message>
        <message>
            <source>Too long for a lower third. Right-click → Split in Two.</source>
            <translation>طويل جدًا على شريط سفلي. انقر بالزر الأيمن ← «تقسيم إلى اثنين».</translation>
        </message>
        <message>
            <source>Reflow…</source>
            <translation>إعادة توزيع…</translation>
        </message>
        <message>
            <source>In-place lyric editor with per-section slides.</source>
            <translation>محرر كلمات في مكانه بشرائح لكل قسم.</translation>
        </message>
        <message>
            <source>Slide Grid…</source>
            <translation>شبكة الشرائح…</translation>
        </message>
        <message>
            <source>Full slide-grid view — click a slide to take it live.</source>
            <translation>عرض شبكة الشرائح كاملة — انقر شريحة لعرضها مباشرة.</translation>
        </message>
        <message>
            <source>Edit this cue's title, kind, and slides.</source>
            <translation>تعديل عنوان هذه الإشارة ونوعها وشرائحها.</translation>
        </message>
        <message>
            <source>Edit Slide</source>
            <translation>تعديل الشريحة</translation>
        </message>
        <message>
            <source>This slide was removed while you were editing it, so your edit was not saved.</source>
            <translation>حُذفت هذه الشريحة أثناء تعديلك لها، لذا لم يُحفظ تعديلك.</translation>
        </message>
        <message>
            <source>This slide was changed elsewhere while you were editing it.</source>
            <translation>تغيّرت هذه الشريحة في مكان آخر أثناء تعديلك لها.</translation>
        </message>
        <message>
            <source>Save your version over that change, or keep the other change?</source>
            <translation>هل تحفظ نسختك فوق ذلك التغيير، أم تُبقي على التغيير الآخر؟</translation>
        </message>
        <message>
            <source>Save My Version</source>
            <translation>حفظ نسختي</translation>
        </message>
        <message>
            <source>Keep the Other Change</source>
            <translation>الإبقاء على التغيير الآخر</translation>
        </message>
        <message>
            <source>Edit Slide…</source>
            <translation>تعديل الشريحة…</translation>
        </message>
        <message>
            <source>Split in Two</source>
            <translation>تقسيم إلى اثنين</translation>
        </message>
        <message>
            <source>Enable (show live)</source>
            <translation>تفعيل (تُعرض مباشرة)</translation>
        </message>
        <message>
            <source>Disable (skip live)</source>
            <translation>تعطيل (تُتخطى مباشرة)</translation>
        </message>
        <message>
            <source>Apply Theme (this cue)</source>
            <translation>تطبيق سمة (هذه الإشارة)</translation>
        </message>
        <message>
            <source>Transition (this cue)</source>
            <translation>الانتقال (هذه الإشارة)</translation>
        </message>
        <message>
            <source>Background Media…</source>
            <translation>وسائط الخلفية…</translation>
        </message>
        <message>
            <source>Choose background media</source>
            <translation>اختر وسائط الخلفية</translation>
        </message>
        <message>
            <source>Scaling</source>
            <translation>التحجيم</translation>
        </message>
        <message>
            <source>Clear Background</source>
            <translation>مسح الخلفية</translation>
        </message>
    </context>
    <context>
        <name>ryx::ExperimentalFeaturesDialog</name>
        <message>
            <source>Experimental Features</source>
            <translation>ميزات تجريبية</translation>
        </message>
    </context>
    <context>
        <name>ryx::ExportText</name>
        <message>
            <source>a licensed translation</source>
            <translation>ترجمة مرخّصة</translation>
        </message>
        <message>
            <source>[The text of %1 is licensed and was not exported. Open this document in Kelvane to display it.]</source>
            <translation>[نص %1 مرخّص ولم يُصدَّر. افتح هذا المستند في Kelvane لعرضه.]</translation>
        </message>
    </context>
    <context>
        <name>ryx::ExtrasDownloadDialog</name>
        <message>
            <source>Extras Download Manager</source>
            <translation>مدير تنزيل الإضافات</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>حذف</translation>
        </message>
        <message>
            <source>Download</source>
            <translation>تنزيل</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>فشل</translation>
        </message>
        <message>
            <source>Downloaded</source>
            <translation>تم التنزيل</translation>
        </message>
        <message>
            <source>Not downloaded</source>
            <translation>غير منزَّل</translation>
        </message>
    </context>
    <context>
        <name>ryx::ExtrasManager</name>
        <message>
            <source>Cannot write to %1</source>
            <translation>تعذّرت الكتابة في %1</translation>
        </message>
        <message>
            <source>No readable Bible translation in this package.</source>
            <translation>لا توجد ترجمة كتاب مقدس قابلة للقراءة في هذه الحزمة.</translation>
        </message>
    </context>
    <context>
        <name>ryx::FeedChecker</name>
        <message>
            <source>The update server answered with an error (HTTP %1).</source>
            <translation>أجاب خادم التحديثات بخطأ (HTTP %1).</translation>
        </message>
        <message>
            <source>The update server could not be reached.</source>
            <translation>تعذّر الوصول إلى خادم التحديثات.</translation>
        </message>
        <message>
            <source>The update feed arrived incomplete.</source>
            <translation>وصلت قائمة التحديثات ناقصة.</translation>
        </message>
        <message>
            <source>The update server did not answer in time.</source>
            <translation>لم يُجب خادم التحديثات في الوقت المناسب.</translation>
        </message>
        <message>
            <source>The update feed is too large (over 1 MiB).</source>
            <translation>قائمة التحديثات كبيرة جدًا (أكثر من 1 ميغابايت).</translation>
        </message>
        <message>
            <source>The update feed moved to an address that is not secure.</source>
            <translation>انتقلت قائمة التحديثات إلى عنوان غير آمن.</translation>
        </message>
        <message>
            <source>The update feed could not be read.</source>
            <translation>تعذّرت قراءة قائمة التحديثات.</translation>
        </message>
        <message>
            <source>The update address does not lead to an update feed.</source>
            <translation>عنوان التحديث لا يؤدي إلى قائمة تحديثات.</translation>
        </message>
        <message>
            <source>The update feed offers no version this program can use.</source>
            <translation>قائمة التحديثات لا تقدّم إصدارًا يمكن لهذا البرنامج استخدامه.</translation>
        </message>
        <message>
            <source>Software Update</source>
            <translation>تحديث البرنامج</translation>
        </message>
        <message>
            <source>Could not check for updates.</source>
            <translation>تعذّر التحقق من التحديثات.</translation>
        </message>
        <message>
            <source>%1 %2 is up to date.</source>
            <translation>%1 %2 هو الأحدث.</translation>
        </message>
        <message>
            <source>%1 %2 is available; you have %3.</source>
            <translation>%1 %2 متوفر؛ لديك %3.</translation>
        </message>
        <message>
            <source>Release notes: %1</source>
            <translation>ملاحظات الإصدار: %1</translation>
        </message>
        <message>
            <source>Release Notes</source>
            <translation>ملاحظات الإصدار</translation>
        </message>
    </context>
    <context>
        <name>ryx::HotPlugBanner</name>
        <message>
            <source>DISPLAY LOST</source>
            <translation>انقطعت الشاشة</translation>
        </message>
        <message>
            <source>REASSIGN</source>
            <translation>إعادة التعيين</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>تجاهل</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>شاشة</translation>
        </message>
        <message>
            <source> (+%1 more)</source>
            <translation> (+%1 أخرى)</translation>
        </message>
        <message>
            <source>%1%2 disconnected — Ctrl+Shift+, to reassign</source>
            <translation>انقطع %1%2 — Ctrl+Shift+, لإعادة التعيين</translation>
        </message>
    </context>
    <context>
        <name>ryx::ImportWizardDialog</name>
        <message>
            <source>Import Wizard</source>
            <translation>معالج الاستيراد</translation>
        </message>
        <message>
            <source>IMPORT WIZARD</source>
            <translation>معالج الاستيراد</translation>
        </message>
        <message>
            <source>SOURCE</source>
            <translation>المصدر</translation>
        </message>
        <message>
            <source>PREVIEW</source>
            <translation>معاينة</translation>
        </message>
        <message>
            <source>IMPORT</source>
            <translation>استيراد</translation>
        </message>
        <message>
            <source>SUMMARY</source>
            <translation>الملخص</translation>
        </message>
        <message>
            <source>Drop files here, or use “Add files…”</source>
            <translation>أفلت الملفات هنا، أو استخدم «إضافة ملفات…»</translation>
        </message>
        <message>
            <source>Add files…</source>
            <translation>إضافة ملفات…</translation>
        </message>
        <message>
            <source>Add ProPresenter folder…</source>
            <translation>إضافة مجلد ProPresenter…</translation>
        </message>
        <message>
            <source>Take every presentation under a folder, including a whole ProPresenter library, in one pass.</source>
            <translation>خذ كل العروض داخل مجلد، بما فيها مكتبة ProPresenter كاملة، دفعة واحدة.</translation>
        </message>
        <message>
            <source>Detected items — click Import to proceed.</source>
            <translation>العناصر المكتشفة — انقر «استيراد» للمتابعة.</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>رجوع</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>إغلاق</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>التالي</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>استيراد</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>تم</translation>
        </message>
        <message>
            <source>1 file queued</source>
            <translation>ملف واحد في الانتظار</translation>
        </message>
        <message>
            <source>%1 files queued</source>
            <translation>%1 ملفات في الانتظار</translation>
        </message>
        <message>
            <source>Nothing found</source>
            <translation>لم يُعثر على شيء</translation>
        </message>
        <message>
            <source>No ProPresenter presentations under
%1

Presentations are .pro or .pro7 files. If this is a ProPresenter home folder, they live under Libraries.</source>
            <translation>لا توجد عروض ProPresenter داخل
%1

العروض هي ملفات ‎.pro أو ‎.pro7. إن كان هذا مجلد ProPresenter الرئيسي، فهي داخل Libraries.</translation>
        </message>
        <message>
            <source>Folder added</source>
            <translation>أُضيف المجلد</translation>
        </message>
        <message>
            <source>Found %1 presentation(s); %2 were already on the list.</source>
            <translation>عُثر على %1 عرض؛ %2 منها كانت في القائمة مسبقًا.</translation>
        </message>
        <message>
            <source>Add files to import</source>
            <translation>إضافة ملفات للاستيراد</translation>
        </message>
        <message>
            <source>Choose a ProPresenter folder</source>
            <translation>اختر مجلد ProPresenter</translation>
        </message>
    </context>
    <context>
        <name>ryx::KelvaneEngine</name>
        <message>
            <source>Lower Third — Static</source>
            <translation>شريط سفلي — ثابت</translation>
        </message>
        <message>
            <source>Lower Third — Animated</source>
            <translation>شريط سفلي — متحرك</translation>
        </message>
    </context>
    <context>
        <name>ryx::LanesSection</name>
        <message>
            <source>LANES</source>
            <translation>المسارات</translation>
        </message>
        <message>
            <source>Audience Visual</source>
            <translation>مرئيات الحضور</translation>
        </message>
        <message>
            <source>Stage Confidence</source>
            <translation>شاشة التلقين للمسرح</translation>
        </message>
        <message>
            <source>Stream Graphic</source>
            <translation>رسومات البث</translation>
        </message>
        <message>
            <source>Utility</source>
            <translation>أدوات</translation>
        </message>
        <message>
            <source>Audio / Translation</source>
            <translation>الصوت / الترجمة</translation>
        </message>
    </context>
    <context>
        <name>ryx::LaunchPromptPill</name>
        <message>
            <source>Waiting for a quiet moment so it doesn't interrupt a live service. Click to open it now.</source>
            <translation>ينتظر لحظة هادئة حتى لا يقاطع خدمة مباشرة. انقر لفتحه الآن.</translation>
        </message>
        <message>
            <source>TOUR</source>
            <translation>جولة</translation>
        </message>
        <message>
            <source>WHAT'S NEW</source>
            <translation>ما الجديد</translation>
        </message>
        <message>
            <source>PRIVACY CHOICE</source>
            <translation>خيار الخصوصية</translation>
        </message>
    </context>
    <context>
        <name>ryx::LearnTimingDialog</name>
        <message>
            <source>Learn Timing</source>
            <translation>تعلّم التوقيت</translation>
        </message>
        <message>
            <source>LEARN TIMING</source>
            <translation>تعلّم التوقيت</translation>
        </message>
        <message>
            <source>Undo (Ctrl+Z)</source>
            <translation>تراجع (Ctrl+Z)</translation>
        </message>
        <message>
            <source>Redo (Ctrl+Shift+Z)</source>
            <translation>إعادة (Ctrl+Shift+Z)</translation>
        </message>
        <message>
            <source>%1 / %2 slides</source>
            <translation>%1 / %2 شرائح</translation>
        </message>
        <message>
            <source>%1 px/s</source>
            <translation>%1 بكسل/ث</translation>
        </message>
        <message>
            <source>Mark Slide %1</source>
            <translation>تعليم الشريحة %1</translation>
        </message>
        <message>
            <source>NEXT</source>
            <translation>التالي</translation>
        </message>
        <message>
            <source>playhead %1</source>
            <translation>موضع التشغيل %1</translation>
        </message>
        <message>
            <source>start detection (acoustic ID on) and play the recording</source>
            <translation>ابدأ الاكتشاف (مع التعرّف الصوتي) وشغّل التسجيل</translation>
        </message>
        <message>
            <source>This song was changed elsewhere while Learn Timing was open. Each mark stays with its slide.</source>
            <translation>تغيّرت هذه الترنيمة في مكان آخر أثناء فتح «تعلّم التوقيت». تبقى كل علامة مع شريحتها.</translation>
        </message>
        <message numerus="yes">
            <source>This song was changed elsewhere while Learn Timing was open. Each mark stays with its slide; the marks of %n slide(s) that are gone were removed.</source>
            <translation>
                <numerusform>تغيّرت هذه الترنيمة في مكان آخر أثناء فتح «تعلّم التوقيت». تبقى كل علامة مع شريحتها؛ ولم تُحذف أي علامات (%n).</numerusform>
                <numerusform>تغيّرت هذه الترنيمة في مكان آخر أثناء فتح «تعلّم التوقيت». تبقى كل علامة مع شريحتها؛ وحُذفت علامة شريحة واحدة لم تعد موجودة (%n).</numerusform>
                <numerusform>تغيّرت هذه الترنيمة في مكان آخر أثناء فتح «تعلّم التوقيت». تبقى كل علامة مع شريحتها؛ وحُذفت علامات شريحتين لم تعودا موجودتين (%n).</numerusform>
                <numerusform>تغيّرت هذه الترنيمة في مكان آخر أثناء فتح «تعلّم التوقيت». تبقى كل علامة مع شريحتها؛ وحُذفت علامات %n شرائح لم تعد موجودة.</numerusform>
                <numerusform>تغيّرت هذه الترنيمة في مكان آخر أثناء فتح «تعلّم التوقيت». تبقى كل علامة مع شريحتها؛ وحُذفت علامات %n شريحة لم تعد موجودة.</numerusform>
                <numerusform>تغيّرت هذه الترنيمة في مكان آخر أثناء فتح «تعلّم التوقيت». تبقى كل علامة مع شريحتها؛ وحُذفت علامات %n شريحة لم تعد موجودة.</numerusform>
            </translation>
        </message>
        <message>
            <source>All placed</source>
            <translation>وُضعت كلها</translation>
        </message>
    </context>
    <context>
        <name>ryx::LearnedTranscriptionsDialog</name>
        <message>
            <source>Learned Transcriptions</source>
            <translation>التفريغات المُتعلَّمة</translation>
        </message>
        <message>
            <source>CAPTURE A CORRECTION</source>
            <translation>سجّل تصحيحًا</translation>
        </message>
        <message>
            <source>Pick a cue…</source>
            <translation>اختر إشارة…</translation>
        </message>
        <message>
            <source>What Whisper heard, verbatim…</source>
            <translation>ما سمعه Whisper حرفيًا…</translation>
        </message>
        <message>
            <source>Confidence: 80%</source>
            <translation>الثقة: 80%</translation>
        </message>
        <message>
            <source>Clear All</source>
            <translation>مسح الكل</translation>
        </message>
        <message>
            <source>Learning from your corrections is not available yet; Kelvane already learns from your song lyrics.</source>
            <translation>التعلّم من تصحيحاتك غير متاح بعد؛ يتعلّم Kelvane بالفعل من كلمات ترانيمك.</translation>
        </message>
        <message>
            <source>No corrections yet. Capture one above to help Kelvane recognise songs better.</source>
            <translation>لا توجد تصحيحات بعد. سجّل واحدًا أعلاه لتساعد Kelvane على التعرّف على الترانيم بشكل أفضل.</translation>
        </message>
    </context>
    <context>
        <name>ryx::LibraryClaim</name>
        <message>
            <source>Kelvane cannot write to its data folder (%1), so it cannot open the library. Make sure the folder is not read-only, then start Kelvane again.</source>
            <translation>لا يستطيع Kelvane الكتابة في مجلد بياناته (%1)، لذا لا يمكنه فتح المكتبة. تأكد أن المجلد ليس للقراءة فقط، ثم شغّل Kelvane مجددًا.</translation>
        </message>
        <message>
            <source>The disk that holds Kelvane's data folder (%1) is full, so Kelvane cannot open the library. Free some space, then start Kelvane again.</source>
            <translation>القرص الذي يحمل مجلد بيانات Kelvane ‏(%1) ممتلئ، لذا لا يستطيع Kelvane فتح المكتبة. حرّر بعض المساحة، ثم شغّل Kelvane مجددًا.</translation>
        </message>
        <message>
            <source>Kelvane cannot write to its data folder (%1), so it cannot open the library. Check the folder and the disk, then start Kelvane again.</source>
            <translation>لا يستطيع Kelvane الكتابة في مجلد بياناته (%1)، لذا لا يمكنه فتح المكتبة. افحص المجلد والقرص، ثم شغّل Kelvane مجددًا.</translation>
        </message>
    </context>
    <context>
        <name>ryx::LibrarySafetyBanner</name>
        <message>
            <source>RESTORE BACKUP</source>
            <translation>استعادة النسخة الاحتياطية</translation>
        </message>
        <message>
            <source>SHOW FILE</source>
            <translation>إظهار الملف</translation>
        </message>
        <message>
            <source>SHOW BACKUPS</source>
            <translation>إظهار النسخ الاحتياطية</translation>
        </message>
        <message>
            <source>START FRESH</source>
            <translation>البدء من جديد</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>تجاهل</translation>
        </message>
        <message>
            <source>LIBRARY SET ASIDE — SAVING PAUSED</source>
            <translation>نُحّيت المكتبة جانبًا — الحفظ متوقف</translation>
        </message>
        <message>
            <source>Your library could not be opened (%1). It was moved aside, not deleted. Restore the latest backup, or start fresh to resume saving.</source>
            <translation>تعذّر فتح مكتبتك (%1). نُقلت جانبًا ولم تُحذف. استعد أحدث نسخة احتياطية، أو ابدأ من جديد لاستئناف الحفظ.</translation>
        </message>
        <message>
            <source>RESTORED — RESTART TO LOAD</source>
            <translation>تمت الاستعادة — أعد التشغيل للتحميل</translation>
        </message>
        <message>
            <source>The latest backup is back in place. Restart Kelvane when you are ready to load it; saving stays paused until then so nothing on screen overwrites it.</source>
            <translation>عادت أحدث نسخة احتياطية إلى مكانها. أعد تشغيل Kelvane عندما تكون مستعدًا لتحميلها؛ يبقى الحفظ متوقفًا حتى ذلك الحين كي لا يكتب فوقها شيء مما على الشاشة.</translation>
        </message>
        <message>
            <source>LIBRARY RESTORED FROM A BACKUP</source>
            <translation>استُعيدت المكتبة من نسخة احتياطية</translation>
        </message>
        <message>
            <source>Kelvane closed while it was putting a backup back; the backup is now in place and saving goes on as usual. The library it replaced was moved aside, not deleted.</source>
            <translation>أُغلق Kelvane أثناء إرجاع نسخة احتياطية؛ النسخة الآن في مكانها والحفظ يعمل كالمعتاد. المكتبة التي استُبدلت نُقلت جانبًا ولم تُحذف.</translation>
        </message>
        <message>
            <source>CHANGES ARE NOT BEING SAVED</source>
            <translation>التغييرات لا تُحفظ</translation>
        </message>
        <message>
            <source>No readable backup was found. Use Show Backups to pick a file by hand.</source>
            <translation>لم يُعثر على نسخة احتياطية قابلة للقراءة. استخدم «إظهار النسخ الاحتياطية» لاختيار ملف يدويًا.</translation>
        </message>
    </context>
    <context>
        <name>ryx::LibrarySongDelegate</name>
        <message>
            <source>Add to Cue Plan</source>
            <translation>إضافة إلى خطة الإشارات</translation>
        </message>
    </context>
    <context>
        <name>ryx::LibrarySongList</name>
        <message>
            <source>No songs in the library yet.</source>
            <translation>لا توجد ترانيم في المكتبة بعد.</translation>
        </message>
        <message>
            <source>No matches.</source>
            <translation>لا توجد نتائج.</translation>
        </message>
        <message>
            <source>Preview Song</source>
            <translation>معاينة الترنيمة</translation>
        </message>
        <message>
            <source>Close preview</source>
            <translation>إغلاق المعاينة</translation>
        </message>
        <message>
            <source>Add to Cue Plan</source>
            <translation>إضافة إلى خطة الإشارات</translation>
        </message>
        <message>
            <source>Edit Song…</source>
            <translation>تعديل الترنيمة…</translation>
        </message>
        <message>
            <source>Learn Timing…</source>
            <translation>تعلّم التوقيت…</translation>
        </message>
        <message>
            <source>Add this song to the cue plan first: timing is learned on its cue.</source>
            <translation>أضف هذه الترنيمة إلى خطة الإشارات أولًا: يُتعلَّم التوقيت على إشارتها.</translation>
        </message>
        <message>
            <source>Remove from Library</source>
            <translation>إزالة من المكتبة</translation>
        </message>
        <message>
            <source>Remove %1 songs from Library</source>
            <translation>إزالة %1 ترانيم من المكتبة</translation>
        </message>
        <message>
            <source>Remove "%1" from the library? Cues already in the plan keep their words.</source>
            <translation>إزالة «%1» من المكتبة؟ تحتفظ الإشارات الموجودة في الخطة بكلماتها.</translation>
        </message>
        <message>
            <source>Remove %1 songs from the library? Cues already in the plan keep their words.</source>
            <translation>إزالة %1 ترانيم من المكتبة؟ تحتفظ الإشارات الموجودة في الخطة بكلماتها.</translation>
        </message>
        <message>
            <source>the Library</source>
            <translation>المكتبة</translation>
        </message>
    </context>
    <context>
        <name>ryx::LiveOutputWindow</name>
        <message>
            <source>Kelvane Output</source>
            <translation>مخرج Kelvane</translation>
        </message>
    </context>
    <context>
        <name>ryx::LookEditorDialog</name>
        <message>
            <source>Look Editor</source>
            <translation>محرر المظاهر</translation>
        </message>
        <message>
            <source>LOOKS</source>
            <translation>المظاهر</translation>
        </message>
        <message>
            <source>New Look</source>
            <translation>مظهر جديد</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>إغلاق</translation>
        </message>
        <message>
            <source>Edit Look</source>
            <translation>تعديل المظهر</translation>
        </message>
        <message>
            <source>ON SCREEN NOW</source>
            <translation>على الشاشة الآن</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>حذف</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>حفظ</translation>
        </message>
        <message>
            <source>Make Live</source>
            <translation>جعله مباشرًا</translation>
        </message>
        <message>
            <source>Each screen can have its own theme and visible layers under this Look.</source>
            <translation>يمكن لكل شاشة أن تكون لها سمتها وطبقاتها الظاهرة ضمن هذا المظهر.</translation>
        </message>
        <message>
            <source>IDENTITY</source>
            <translation>الهوية</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>الاسم</translation>
        </message>
        <message>
            <source>Look name</source>
            <translation>اسم المظهر</translation>
        </message>
        <message>
            <source>ALL SCREENS</source>
            <translation>كل الشاشات</translation>
        </message>
        <message>
            <source>Theme</source>
            <translation>السمة</translation>
        </message>
        <message>
            <source>(per-screen)</source>
            <translation>(لكل شاشة)</translation>
        </message>
        <message>
            <source>PER-SCREEN SETTINGS</source>
            <translation>إعدادات كل شاشة</translation>
        </message>
        <message>
            <source>The look you were editing was deleted in another window.</source>
            <translation>حُذف المظهر الذي كنت تعدّله في نافذة أخرى.</translation>
        </message>
        <message>
            <source>This look</source>
            <translation>هذا المظهر</translation>
        </message>
        <message>
            <source>Every screen follows its own setting below.</source>
            <translation>كل شاشة تتبع إعدادها الخاص أدناه.</translation>
        </message>
        <message>
            <source>Every screen uses this theme, whatever the cue says. A screen with its own theme below still wins.</source>
            <translation>كل الشاشات تستخدم هذه السمة، أيًّا كانت الإشارة. والشاشة التي لها سمتها الخاصة أدناه تبقى لها الأولوية.</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>مباشر</translation>
        </message>
        <message>
            <source>(No screens defined in this presentation)</source>
            <translation>(لا توجد شاشات معرّفة في هذا العرض)</translation>
        </message>
        <message>
            <source>(no override)</source>
            <translation>(بلا تجاوز)</translation>
        </message>
        <message>
            <source>Override</source>
            <translation>تجاوز</translation>
        </message>
        <message>
            <source>Layers</source>
            <translation>الطبقات</translation>
        </message>
        <message>
            <source>LAYER</source>
            <translation>الطبقة</translation>
        </message>
        <message>
            <source>OPACITY</source>
            <translation>العتامة</translation>
        </message>
        <message>
            <source>BLEND</source>
            <translation>المزج</translation>
        </message>
        <message>
            <source>TRANSITION</source>
            <translation>الانتقال</translation>
        </message>
        <message>
            <source>Delete Look</source>
            <translation>حذف المظهر</translation>
        </message>
        <message>
            <source>Delete “%1”? This cannot be undone.</source>
            <translation>حذف «%1»؟ لا يمكن التراجع عن ذلك.</translation>
        </message>
    </context>
    <context>
        <name>ryx::LooksWorkspace</name>
        <message>
            <source>LIVE</source>
            <translation>مباشر</translation>
        </message>
        <message>
            <source>THEMES</source>
            <translation>السمات</translation>
        </message>
        <message>
            <source>Edit Themes</source>
            <translation>تعديل السمات</translation>
        </message>
        <message>
            <source>LOOKS</source>
            <translation>المظاهر</translation>
        </message>
        <message>
            <source>Edit Looks</source>
            <translation>تعديل المظاهر</translation>
        </message>
        <message>
            <source>Make Active</source>
            <translation>تفعيل</translation>
        </message>
        <message>
            <source>Delete theme</source>
            <translation>حذف السمة</translation>
        </message>
        <message>
            <source>Delete %1 themes</source>
            <translation>حذف %1 سمات</translation>
        </message>
        <message>
            <source>Delete this theme? This cannot be undone.</source>
            <translation>حذف هذه السمة؟ لا يمكن التراجع عن ذلك.</translation>
        </message>
        <message>
            <source>Delete %1 themes? This cannot be undone.</source>
            <translation>حذف %1 سمات؟ لا يمكن التراجع عن ذلك.</translation>
        </message>
        <message>
            <source>Delete themes</source>
            <translation>حذف السمات</translation>
        </message>
    </context>
    <context>
        <name>ryx::LowerThirdForm</name>
        <message>
            <source>Title Preview</source>
            <translation>معاينة العنوان</translation>
        </message>
        <message>
            <source>Lower Third</source>
            <translation>شريط سفلي</translation>
        </message>
        <message>
            <source>LOWER THIRD</source>
            <translation>شريط سفلي</translation>
        </message>
        <message>
            <source>TITLE</source>
            <translation>العنوان</translation>
        </message>
        <message>
            <source>e.g. Ruth Abernathy</source>
            <translation>مثال: مريم يوسف</translation>
        </message>
        <message>
            <source>SUBTITLE (optional)</source>
            <translation>العنوان الفرعي (اختياري)</translation>
        </message>
        <message>
            <source>e.g. Senior Pastor, Harbour Street Fellowship</source>
            <translation>مثال: القس الراعي، كنيسة شارع الميناء</translation>
        </message>
        <message>
            <source>Theme default (%1)</source>
            <translation>افتراضي السمة (%1)</translation>
        </message>
        <message>
            <source>DESIGN</source>
            <translation>التصميم</translation>
        </message>
        <message>
            <source>Hide automatically</source>
            <translation>إخفاء تلقائي</translation>
        </message>
        <message>
            <source> s</source>
            <translation> ث</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>يسار</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>وسط</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>يمين</translation>
        </message>
        <message>
            <source>ALIGNMENT</source>
            <translation>المحاذاة</translation>
        </message>
        <message>
            <source>BOTTOM MARGIN</source>
            <translation>الهامش السفلي</translation>
        </message>
        <message>
            <source>BACKGROUND OPACITY</source>
            <translation>عتامة الخلفية</translation>
        </message>
        <message>
            <source>TITLE SIZE</source>
            <translation>حجم العنوان</translation>
        </message>
        <message>
            <source>SUBTITLE SIZE</source>
            <translation>حجم العنوان الفرعي</translation>
        </message>
        <message>
            <source>ACCENT</source>
            <translation>لون التمييز</translation>
        </message>
        <message>
            <source>TEXT COLOR</source>
            <translation>لون النص</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>حفظ</translation>
        </message>
        <message>
            <source>Accent Color</source>
            <translation>لون التمييز</translation>
        </message>
        <message>
            <source>Text Color</source>
            <translation>لون النص</translation>
        </message>
    </context>
    <context>
        <name>ryx::LowerThirdsDialog</name>
        <message>
            <source>Lower Thirds</source>
            <translation>الأشرطة السفلية</translation>
        </message>
        <message>
            <source>LOWER THIRDS</source>
            <translation>الأشرطة السفلية</translation>
        </message>
        <message>
            <source>New lower third</source>
            <translation>شريط سفلي جديد</translation>
        </message>
        <message>
            <source>No lower thirds yet</source>
            <translation>لا توجد أشرطة سفلية بعد</translation>
        </message>
        <message>
            <source>Tap + to create one — e.g. speaker name and role.</source>
            <translation>انقر + لإنشاء واحد — مثل اسم المتحدث ودوره.</translation>
        </message>
        <message>
            <source>Create Lower Third</source>
            <translation>إنشاء شريط سفلي</translation>
        </message>
        <message>
            <source>(untitled)</source>
            <translation>(بلا عنوان)</translation>
        </message>
        <message>
            <source>hides after %1 s</source>
            <translation>يختفي بعد %1 ث</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>تعديل</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>حذف</translation>
        </message>
        <message>
            <source>HIDE</source>
            <translation>إخفاء</translation>
        </message>
        <message>
            <source>FIRE</source>
            <translation>عرض</translation>
        </message>
        <message>
            <source>This lower third was deleted in another window. Save to keep it.</source>
            <translation>حُذف هذا الشريط السفلي في نافذة أخرى. احفظ للإبقاء عليه.</translation>
        </message>
        <message>
            <source>This lower third</source>
            <translation>هذا الشريط السفلي</translation>
        </message>
    </context>
    <context>
        <name>ryx::MacrosSection</name>
        <message>
            <source>MACROS</source>
            <translation>وحدات الماكرو</translation>
        </message>
        <message>
            <source>Save current state</source>
            <translation>حفظ الحالة الحالية</translation>
        </message>
        <message>
            <source>Capture cursor + look + blank + lane state as a new scene group</source>
            <translation>التقط موضع العرض والمظهر والإخفاء وحالة المسارات كمجموعة مشهد جديدة</translation>
        </message>
        <message>
            <source>Scene name</source>
            <translation>اسم المشهد</translation>
        </message>
        <message>
            <source>No scene groups defined. Use “Save current state” to capture the live cursor, look, blank, and lane state into a new scene group.</source>
            <translation>لا توجد مجموعات مشاهد بعد. استخدم «حفظ الحالة الحالية» لالتقاط موضع العرض المباشر والمظهر والإخفاء وحالة المسارات في مجموعة مشهد جديدة.</translation>
        </message>
        <message numerus="yes">
            <source>Trigger %n action(s)</source>
            <translation>
                <numerusform>تنفيذ الإجراءات (%n)</numerusform>
                <numerusform>تنفيذ إجراء واحد (%n)</numerusform>
                <numerusform>تنفيذ إجراءين (%n)</numerusform>
                <numerusform>تنفيذ %n إجراءات</numerusform>
                <numerusform>تنفيذ %n إجراءً</numerusform>
                <numerusform>تنفيذ %n إجراء</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ryx::MediaTray</name>
        <message>
            <source>All</source>
            <translation>الكل</translation>
        </message>
        <message>
            <source>Favorites</source>
            <translation>المفضلة</translation>
        </message>
        <message>
            <source>Recents</source>
            <translation>الأخيرة</translation>
        </message>
        <message>
            <source>Photo</source>
            <translation>صور</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>فيديو</translation>
        </message>
        <message>
            <source>Motion</source>
            <translation>متحركة</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>صوت</translation>
        </message>
        <message>
            <source>Slides</source>
            <translation>شرائح</translation>
        </message>
        <message>
            <source>Collapse / expand the media tray</source>
            <translation>طيّ / فتح درج الوسائط</translation>
        </message>
        <message>
            <source>MEDIA</source>
            <translation>الوسائط</translation>
        </message>
        <message>
            <source>Search media…</source>
            <translation>ابحث في الوسائط…</translation>
        </message>
        <message>
            <source>Show favorites only</source>
            <translation>إظهار المفضلة فقط</translation>
        </message>
        <message>
            <source>ADD FILES</source>
            <translation>إضافة ملفات</translation>
        </message>
        <message>
            <source>Thumbnail size</source>
            <translation>حجم الصور المصغرة</translation>
        </message>
        <message>
            <source>%1 total</source>
            <translation>%1 إجمالًا</translation>
        </message>
        <message>
            <source>PLAYLISTS</source>
            <translation>قوائم التشغيل</translation>
        </message>
        <message>
            <source>New playlist, folder or smart playlist</source>
            <translation>قائمة تشغيل أو مجلد أو قائمة ذكية جديدة</translation>
        </message>
        <message>
            <source>Add media to the library</source>
            <translation>إضافة وسائط إلى المكتبة</translation>
        </message>
        <message>
            <source>New Playlist</source>
            <translation>قائمة تشغيل جديدة</translation>
        </message>
        <message>
            <source>New Playlist Folder</source>
            <translation>مجلد قوائم تشغيل جديد</translation>
        </message>
        <message>
            <source>New Smart Playlist…</source>
            <translation>قائمة تشغيل ذكية جديدة…</translation>
        </message>
        <message>
            <source>Untitled Folder</source>
            <translation>مجلد بلا عنوان</translation>
        </message>
        <message>
            <source>Playlist</source>
            <translation>قائمة تشغيل</translation>
        </message>
        <message>
            <source>New Smart Playlist</source>
            <translation>قائمة تشغيل ذكية جديدة</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>الاسم</translation>
        </message>
        <message>
            <source>%1 pg</source>
            <translation>%1 ص</translation>
        </message>
        <message>
            <source>MISSING</source>
            <translation>مفقود</translation>
        </message>
        <message>
            <source>Media file not found: %1</source>
            <translation>لم يُعثر على ملف الوسائط: %1</translation>
        </message>
        <message>
            <source>On screen now</source>
            <translation>على الشاشة الآن</translation>
        </message>
        <message>
            <source>Playing as the background</source>
            <translation>يُعرض كخلفية</translation>
        </message>
        <message>
            <source>Playing — click again to stop</source>
            <translation>يُعرض — انقر مرة أخرى للإيقاف</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>مباشر</translation>
        </message>
        <message>
            <source>BG</source>
            <translation>خلفية</translation>
        </message>
        <message>
            <source>PLAYING</source>
            <translation>يُعرض</translation>
        </message>
        <message>
            <source>Drop files here, or click Add Files.</source>
            <translation>أفلت الملفات هنا، أو انقر «إضافة ملفات».</translation>
        </message>
        <message>
            <source>“%1” is empty</source>
            <translation>«%1» فارغة</translation>
        </message>
        <message>
            <source>Folders hold playlists, not media</source>
            <translation>المجلدات تحوي قوائم تشغيل، لا وسائط</translation>
        </message>
        <message>
            <source>Select a playlist inside it, or right-click to add one.</source>
            <translation>اختر قائمة تشغيل بداخله، أو انقر بالزر الأيمن لإضافة واحدة.</translation>
        </message>
        <message>
            <source>This smart playlist's folder can't be found</source>
            <translation>تعذّر العثور على مجلد هذه القائمة الذكية</translation>
        </message>
        <message>
            <source>This folder has no media in it</source>
            <translation>لا توجد وسائط في هذا المجلد</translation>
        </message>
        <message>
            <source>Right-click the playlist to choose a folder.</source>
            <translation>انقر القائمة بالزر الأيمن لاختيار مجلد.</translation>
        </message>
        <message>
            <source>You can't add files to a smart playlist</source>
            <translation>لا يمكنك إضافة ملفات إلى قائمة تشغيل ذكية</translation>
        </message>
        <message>
            <source>A smart playlist shows whatever is in its folder. Put the files in that folder, or choose another playlist.</source>
            <translation>القائمة الذكية تعرض كل ما في مجلدها. ضع الملفات في ذلك المجلد، أو اختر قائمة أخرى.</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>موافق</translation>
        </message>
        <message>
            <source>Open Folder</source>
            <translation>فتح المجلد</translation>
        </message>
        <message>
            <source>Unfavorite</source>
            <translation>إزالة من المفضلة</translation>
        </message>
        <message>
            <source>Favorite</source>
            <translation>إضافة إلى المفضلة</translation>
        </message>
        <message>
            <source>Reveal in Explorer</source>
            <translation>إظهار في المستكشف</translation>
        </message>
        <message>
            <source>Scaling</source>
            <translation>التحجيم</translation>
        </message>
        <message>
            <source>Scale to Fit</source>
            <translation>تحجيم للملاءمة</translation>
        </message>
        <message>
            <source>Scale to Fill</source>
            <translation>تحجيم للملء</translation>
        </message>
        <message>
            <source>Stretch to Fill</source>
            <translation>مطّ للملء</translation>
        </message>
        <message>
            <source>Scale + Blur</source>
            <translation>تحجيم + تمويه</translation>
        </message>
        <message>
            <source>Loop</source>
            <translation>تكرار</translation>
        </message>
        <message>
            <source>Play once</source>
            <translation>تشغيل مرة واحدة</translation>
        </message>
        <message>
            <source>Default (loop)</source>
            <translation>الافتراضي (تكرار)</translation>
        </message>
        <message>
            <source>Default (play once)</source>
            <translation>الافتراضي (مرة واحدة)</translation>
        </message>
        <message>
            <source>Color Tag</source>
            <translation>وسم لوني</translation>
        </message>
        <message>
            <source>None</source>
            <translation>لا شيء</translation>
        </message>
        <message>
            <source>Red</source>
            <translation>أحمر</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>أصفر</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>أخضر</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>أزرق</translation>
        </message>
        <message>
            <source>Purple</source>
            <translation>بنفسجي</translation>
        </message>
        <message>
            <source>Add to Playlist</source>
            <translation>إضافة إلى قائمة تشغيل</translation>
        </message>
        <message>
            <source>(no playlists)</source>
            <translation>(لا توجد قوائم تشغيل)</translation>
        </message>
        <message>
            <source>New Playlist…</source>
            <translation>قائمة تشغيل جديدة…</translation>
        </message>
        <message>
            <source>Remove from Playlist</source>
            <translation>إزالة من قائمة التشغيل</translation>
        </message>
        <message>
            <source>Layer</source>
            <translation>الطبقة</translation>
        </message>
        <message>
            <source>Background</source>
            <translation>الخلفية</translation>
        </message>
        <message>
            <source>Foreground</source>
            <translation>المقدمة</translation>
        </message>
        <message>
            <source>Send to Background</source>
            <translation>إرسال إلى الخلفية</translation>
        </message>
        <message>
            <source>Send Live</source>
            <translation>عرض مباشر</translation>
        </message>
        <message>
            <source>Clear Background</source>
            <translation>مسح الخلفية</translation>
        </message>
        <message>
            <source>When Video Ends</source>
            <translation>عند انتهاء الفيديو</translation>
        </message>
        <message>
            <source>Hold Last Frame</source>
            <translation>تثبيت آخر إطار</translation>
        </message>
        <message>
            <source>Black After Last Frame</source>
            <translation>أسود بعد آخر إطار</translation>
        </message>
        <message>
            <source>Clear After Last Frame</source>
            <translation>مسح بعد آخر إطار</translation>
        </message>
        <message>
            <source>Fade to Black</source>
            <translation>تلاشٍ إلى الأسود</translation>
        </message>
        <message>
            <source>Fade to Clear</source>
            <translation>تلاشٍ إلى الشفاف</translation>
        </message>
        <message>
            <source>Remove from library</source>
            <translation>إزالة من المكتبة</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>إعادة تسمية</translation>
        </message>
        <message>
            <source>Smart Playlist Behavior</source>
            <translation>سلوك القائمة الذكية</translation>
        </message>
        <message>
            <source>Open File Location</source>
            <translation>فتح موقع الملف</translation>
        </message>
        <message>
            <source>Change Folder…</source>
            <translation>تغيير المجلد…</translation>
        </message>
        <message>
            <source>Change Folder</source>
            <translation>تغيير المجلد</translation>
        </message>
        <message>
            <source>Play Through</source>
            <translation>التشغيل المتتابع</translation>
        </message>
        <message>
            <source>Off — wait for me</source>
            <translation>متوقف — انتظرني</translation>
        </message>
        <message>
            <source>In Order</source>
            <translation>بالترتيب</translation>
        </message>
        <message>
            <source>Shuffle</source>
            <translation>عشوائي</translation>
        </message>
        <message>
            <source>Start Again After the Last</source>
            <translation>البدء من جديد بعد الأخير</translation>
        </message>
        <message>
            <source>Show Each Picture For</source>
            <translation>عرض كل صورة لمدة</translation>
        </message>
        <message>
            <source>%1 seconds</source>
            <translation>%1 ثانية</translation>
        </message>
        <message>
            <source>Start Playing</source>
            <translation>بدء التشغيل</translation>
        </message>
        <message>
            <source>Stop Playing</source>
            <translation>إيقاف التشغيل</translation>
        </message>
        <message>
            <source>Move to</source>
            <translation>نقل إلى</translation>
        </message>
        <message>
            <source>Top Level</source>
            <translation>المستوى الأعلى</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>حذف</translation>
        </message>
        <message>
            <source>the media bin</source>
            <translation>حاوية الوسائط</translation>
        </message>
        <message>
            <source>Delete “%1” and everything in it?</source>
            <translation>حذف «%1» وكل ما بداخله؟</translation>
        </message>
        <message>
            <source>%1 playlists and folders inside it will be deleted too. The media stays in the library.</source>
            <translation>ستُحذف أيضًا %1 قوائم تشغيل ومجلدات بداخله. تبقى الوسائط في المكتبة.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>Locate Missing File</source>
            <translation>تحديد موقع الملف المفقود</translation>
        </message>
        <message>
            <source>All files (*)</source>
            <translation>كل الملفات (*)</translation>
        </message>
        <message>
            <source>Reconnected %1 files</source>
            <translation>أُعيد ربط %1 ملفات</translation>
        </message>
        <message>
            <source>Other missing files were also found in %1.</source>
            <translation>عُثر أيضًا على ملفات مفقودة أخرى في %1.</translation>
        </message>
        <message>
            <source>No folder chosen</source>
            <translation>لم يُختر مجلد</translation>
        </message>
        <message>
            <source>Plays through on its own</source>
            <translation>يُشغَّل متتابعًا من تلقاء نفسه</translation>
        </message>
        <message>
            <source>No Photos yet</source>
            <translation>لا توجد صور بعد</translation>
        </message>
        <message>
            <source>No Videos yet</source>
            <translation>لا توجد مقاطع فيديو بعد</translation>
        </message>
        <message>
            <source>No Motions yet</source>
            <translation>لا توجد خلفيات متحركة بعد</translation>
        </message>
        <message>
            <source>No Audio yet</source>
            <translation>لا توجد ملفات صوت بعد</translation>
        </message>
        <message>
            <source>No Slides yet</source>
            <translation>لا توجد شرائح بعد</translation>
        </message>
    </context>
    <context>
        <name>ryx::MessagesSection</name>
        <message>
            <source>MESSAGES</source>
            <translation>الرسائل</translation>
        </message>
        <message>
            <source>CLEAR</source>
            <translation>مسح</translation>
        </message>
        <message>
            <source>ROUTE</source>
            <translation>الوجهة</translation>
        </message>
        <message>
            <source>ALL</source>
            <translation>الكل</translation>
        </message>
        <message>
            <source>STG</source>
            <translation>مسرح</translation>
        </message>
        <message>
            <source>AUD</source>
            <translation>حضور</translation>
        </message>
        <message>
            <source>Broadcast to every output (audience + stage)</source>
            <translation>إرسال إلى كل الشاشات (الحضور + المسرح)</translation>
        </message>
        <message>
            <source>Stage display only — operator → speaker channel</source>
            <translation>شاشة المسرح فقط — من المشغّل إلى المتحدث</translation>
        </message>
        <message>
            <source>Audience only — ticker/announcement on the projector</source>
            <translation>الحضور فقط — شريط إعلانات على جهاز العرض</translation>
        </message>
        <message>
            <source>Type a quick screen message…</source>
            <translation>اكتب رسالة سريعة للشاشة…</translation>
        </message>
        <message>
            <source>SHOW</source>
            <translation>عرض</translation>
        </message>
        <message>
            <source>Save current message as a preset</source>
            <translation>حفظ الرسالة الحالية كقالب جاهز</translation>
        </message>
        <message>
            <source>Preset name</source>
            <translation>اسم القالب</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>حفظ</translation>
        </message>
        <message>
            <source>Quick Screen is live</source>
            <translation>الشاشة السريعة معروضة مباشرة</translation>
        </message>
        <message>
            <source>PRESETS</source>
            <translation>القوالب الجاهزة</translation>
        </message>
        <message>
            <source>Delete preset</source>
            <translation>حذف القالب</translation>
        </message>
        <message>
            <source>RECENT</source>
            <translation>الأخيرة</translation>
        </message>
        <message>
            <source>CLEAR ALL</source>
            <translation>مسح الكل</translation>
        </message>
    </context>
    <context>
        <name>ryx::NDIInstallDialog</name>
        <message>
            <source>NDI SDK NOT INSTALLED</source>
            <translation>NDI غير مثبّت</translation>
        </message>
        <message>
            <source>One-time setup</source>
            <translation>إعداد لمرة واحدة</translation>
        </message>
        <message>
            <source>Kelvane ships without the NDI runtime so the binary stays small. Run the bundled fetch script once and the broadcast pipeline lights up:</source>
            <translation>يأتي Kelvane بدون مكوّن NDI ليبقى صغير الحجم. شغّل أداة التنزيل المرفقة مرة واحدة فيعمل إرسال NDI:</translation>
        </message>
        <message>
            <source>1.  Open the script folder (button below).</source>
            <translation>1.  افتح مجلد الأداة (الزر أدناه).</translation>
        </message>
        <message>
            <source>2.  Run the fetch-ndi script and follow the prompts.</source>
            <translation>2.  شغّل أداة fetch-ndi واتبع التعليمات.</translation>
        </message>
        <message>
            <source>3.  Quit + relaunch Kelvane — the NDI badge turns from gray to teal once the SDK is detected.</source>
            <translation>3.  أغلق Kelvane ثم افتحه مجددًا — تتحول شارة NDI من الرمادي إلى الأخضر المزرق عند اكتشافه.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>إغلاق</translation>
        </message>
    </context>
    <context>
        <name>ryx::OnboardingDialog</name>
        <message>
            <source>Welcome to Kelvane</source>
            <translation>مرحبًا بك في Kelvane</translation>
        </message>
        <message>
            <source>Kelvane runs your service — songs, scripture, and sermon — on the audience and stage screens, and can FOLLOW along on its own by listening. This quick tour covers the dashboard's main areas. You can reopen it any time from Help → Welcome Tour.</source>
            <translation>يدير Kelvane خدمتك — الترانيم والكتاب المقدس والعظة — على شاشات الحضور والمسرح، ويمكنه المتابعة بنفسه عبر الاستماع. تغطي هذه الجولة السريعة الأقسام الرئيسية للوحة التحكم. يمكنك إعادة فتحها في أي وقت من مساعدة ← جولة الترحيب.</translation>
        </message>
        <message>
            <source>Press Ctrl+K any time to open the command palette.</source>
            <translation>اضغط Ctrl+K في أي وقت لفتح لوحة الأوامر.</translation>
        </message>
        <message>
            <source>Library &amp; service plan</source>
            <translation>المكتبة &amp; خطة الخدمة</translation>
        </message>
        <message>
            <source>The left rail is your LIBRARY of songs and scripture. Drag an item — or click the + — to add it to the CUE PLAN (your run sheet, top to bottom). Make a new song with paste-the-lyrics (File → New Song…); Kelvane auto-splits it into Verse / Chorus / Bridge.</source>
            <translation>الشريط الجانبي هو مكتبتك من الترانيم والكتاب المقدس. اسحب عنصرًا — أو انقر + — لإضافته إلى خطة الإشارات (جدول تشغيلك من الأعلى إلى الأسفل). أنشئ ترنيمة جديدة بلصق كلماتها (ملف ← ترنيمة جديدة…)؛ يقسّمها Kelvane تلقائيًا إلى مقطع / قرار / جسر.</translation>
        </message>
        <message>
            <source>Right-click a library song to edit it, or bring in ChordPro, ProPresenter and CCLI files with File → Import → File….</source>
            <translation>انقر ترنيمة في المكتبة بالزر الأيمن لتعديلها، أو أحضر ملفات ChordPro وProPresenter وCCLI عبر ملف ← استيراد ← ملف….</translation>
        </message>
        <message>
            <source>Going live</source>
            <translation>العرض المباشر</translation>
        </message>
        <message>
            <source>Single-click a cue or a slide tile to take it LIVE to the audience instantly. The big PROGRAM monitor on the right shows exactly what the congregation sees. Use CLEAR / BLACK to cut a screen, and AUD / STG to enable each output.</source>
            <translation>انقر مرة واحدة على إشارة أو شريحة لعرضها مباشرة للحضور فورًا. تُظهر شاشة البرنامج الكبيرة على اليسار ما يراه الحضور بالضبط. استخدم «مسح» / «أسود» لقطع شاشة، و«حضور» / «مسرح» لتفعيل كل مخرج.</translation>
        </message>
        <message>
            <source>The program monitor, NDI feed and recording all mirror the audience theme — what you see is what they get.</source>
            <translation>شاشة البرنامج وتغذية NDI والتسجيل كلها تطابق سمة الحضور — ما تراه هو ما يرونه.</translation>
        </message>
        <message>
            <source>AI auto-follow</source>
            <translation>المتابعة التلقائية الذكية</translation>
        </message>
        <message>
            <source>Press START to start detection. Kelvane transcribes the mic and follows along: it matches sung LYRICS to your songs and advances slides, and detects Bible references the moment they're spoken. Pick the engine (Whisper on-device or Deepgram) in Detection → Detection Settings….</source>
            <translation>اضغط «بدء» لبدء الاكتشاف. يفرّغ Kelvane صوت الميكروفون ويتابع: يطابق الكلمات المُرنَّمة مع ترانيمك ويقدّم الشرائح، ويكتشف شواهد الكتاب المقدس لحظة نطقها. اختر المحرك (Whisper على الجهاز أو Deepgram) من الاكتشاف ← إعدادات الاكتشاف….</translation>
        </message>
        <message>
            <source>Auto mode handles both songs and scripture; switch to SONG or BIBLE to focus one.</source>
            <translation>الوضع التلقائي يتعامل مع الترانيم والكتاب المقدس معًا؛ اختر «ترنيمة» أو «الكتاب المقدس» للتركيز على أحدهما.</translation>
        </message>
        <message>
            <source>Acoustic song ID + tap-to-learn</source>
            <translation>التعرّف الصوتي على الترانيم + تعلّم التوقيت بالنقر</translation>
        </message>
        <message>
            <source>In Detection → Detection Settings… → Song Bank, add your own recordings so Kelvane recognizes a song by sound (great for original and studio tracks). To make slides follow one precisely, right-click the song → Learn Timing…, play the recording, and tap once at each slide — it then follows itself on playback.</source>
            <translation>في الاكتشاف ← إعدادات الاكتشاف… ← بنك الترانيم، أضف تسجيلاتك ليتعرّف Kelvane على الترنيمة من صوتها (رائع للأعمال الأصلية وتسجيلات الاستوديو). لتتبع الشرائح تسجيلًا بدقة، انقر الترنيمة بالزر الأيمن ← تعلّم التوقيت…، وشغّل التسجيل، وانقر مرة عند كل شريحة — ثم يتابعها بنفسه عند التشغيل.</translation>
        </message>
        <message>
            <source>Live band singing? Lyric-following handles that automatically — no timing needed.</source>
            <translation>فرقة ترنّم مباشرة؟ متابعة الكلمات تتولى ذلك تلقائيًا — دون حاجة إلى توقيت.</translation>
        </message>
        <message>
            <source>Scripture</source>
            <translation>الكتاب المقدس</translation>
        </message>
        <message>
            <source>Say a reference ("John 3:16") and it displays; say "verse 10, verse 11" and it advances within the chapter. The BIBLE tab has search, passages and multiple translations.</source>
            <translation>قل شاهدًا («يوحنا 3:16») فيُعرض؛ وقل «الآية 10، الآية 11» فيتقدّم داخل الأصحاح. في تبويب «الكتاب المقدس» بحث ونصوص وترجمات متعددة.</translation>
        </message>
        <message>
            <source>Detection → Detection Settings… → Spoken Scripture sends a heard verse straight to the output.</source>
            <translation>الاكتشاف ← إعدادات الاكتشاف… ← الكتاب المقدس المنطوق يرسل الآية المسموعة مباشرة إلى الشاشة.</translation>
        </message>
        <message>
            <source>Themes &amp; looks</source>
            <translation>السمات &amp; المظاهر</translation>
        </message>
        <message>
            <source>Style the audience output in Output → Themes… and the LOOKS tab — fonts, colors, backgrounds, alignment — per content type (lyrics vs scripture). A cue can carry its own theme.</source>
            <translation>نسّق شاشة الحضور من الإخراج ← السمات… وتبويب «المظاهر» — الخطوط والألوان والخلفيات والمحاذاة — لكل نوع محتوى (كلمات أو كتاب مقدس). ويمكن أن تحمل الإشارة سمتها الخاصة.</translation>
        </message>
        <message>
            <source>Looks let you switch a whole visual scene (theme + layers) with one click.</source>
            <translation>تتيح لك المظاهر تبديل مشهد مرئي كامل (سمة + طبقات) بنقرة واحدة.</translation>
        </message>
        <message>
            <source>Record &amp; AI sermon notes</source>
            <translation>التسجيل &amp; ملاحظات العظة الذكية</translation>
        </message>
        <message>
            <source>REC captures the sermon. Afterwards, Editors → Past Recordings… can export the transcript (TXT/SRT) and generate AI SERMON NOTES — theme, key scriptures, main points and summary — saved as a text file.</source>
            <translation>زر «تسجيل» يسجّل العظة. بعدها يمكن من المحررات ← التسجيلات السابقة… تصدير النص (TXT/SRT) وإنشاء ملاحظات العظة الذكية — الموضوع والشواهد الرئيسية والنقاط الأساسية والملخص — وحفظها كملف نصي.</translation>
        </message>
        <message>
            <source>The transcript is captured whenever detection is running during a recording.</source>
            <translation>يُسجَّل النص كلما كان الاكتشاف يعمل أثناء التسجيل.</translation>
        </message>
        <message>
            <source>Outputs, NDI &amp; streaming</source>
            <translation>المخارج وNDI &amp; البث</translation>
        </message>
        <message>
            <source>In Output → Screen Setup…, map physical displays to outputs (audience / stage). Kelvane can send the program as NDI to OBS/vMix, record or stream it via RTMP, and take camera / DeckLink SDI / NDI as a video input. Download optional models and Bible packs from File → Extras Download….</source>
            <translation>في الإخراج ← إعداد الشاشات…، اربط الشاشات الفعلية بالمخارج (الحضور / المسرح). يستطيع Kelvane إرسال البرنامج عبر NDI إلى OBS/vMix، وتسجيله أو بثه عبر RTMP، واستقبال الكاميرا / DeckLink SDI / NDI كمدخل فيديو. نزّل النماذج الاختيارية وحزم الكتاب المقدس من ملف ← تنزيل الإضافات….</translation>
        </message>
        <message>
            <source>No second monitor? Disable an output and Kelvane previews it internally so you can rehearse.</source>
            <translation>لا توجد شاشة ثانية؟ عطّل مخرجًا وسيعاينه Kelvane داخليًا لتتمكن من التدريب.</translation>
        </message>
        <message>
            <source>Skip</source>
            <translation>تخطي</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>رجوع</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>التالي</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>تم</translation>
        </message>
    </context>
    <context>
        <name>ryx::OpenSourceLicensesDialog</name>
        <message>
            <source>Open Source Licenses</source>
            <translation>تراخيص المصادر المفتوحة</translation>
        </message>
        <message>
            <source>Kelvane includes the following third-party software.</source>
            <translation>يتضمن Kelvane البرامج التالية من جهات خارجية.</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>تم</translation>
        </message>
    </context>
    <context>
        <name>ryx::OperatorMicSession</name>
        <message>
            <source>Microphone permission was denied. Allow Kelvane in Windows Settings ▸ Privacy &amp; security ▸ Microphone.</source>
            <translation>رُفض إذن الميكروفون. اسمح لـ Kelvane في إعدادات Windows ▸ الخصوصية &amp; الأمان ▸ الميكروفون.</translation>
        </message>
        <message>
            <source>Microphone permission was denied. Allow Kelvane in System Settings ▸ Privacy &amp; Security ▸ Microphone.</source>
            <translation>رُفض إذن الميكروفون. اسمح لـ Kelvane في إعدادات النظام ▸ الخصوصية &amp; الأمن ▸ الميكروفون.</translation>
        </message>
        <message>
            <source>The microphone could not be opened. Check that one is connected and chosen as the input in your sound settings.</source>
            <translation>تعذّر فتح الميكروفون. تأكد من توصيل ميكروفون واختياره كمدخل في إعدادات الصوت.</translation>
        </message>
    </context>
    <context>
        <name>ryx::OperatorVoiceController</name>
        <message>
            <source>Heard:</source>
            <translation>سُمع:</translation>
        </message>
        <message>
            <source>Voice commands can't run here: on-device speech recognition isn't installed.</source>
            <translation>لا يمكن تشغيل الأوامر الصوتية هنا: التعرّف على الكلام على الجهاز غير مثبّت.</translation>
        </message>
        <message>
            <source>Voice commands need a Whisper model. Choose one in Detection Settings.</source>
            <translation>الأوامر الصوتية تحتاج إلى نموذج Whisper. اختر واحدًا في إعدادات الاكتشاف.</translation>
        </message>
        <message>
            <source>The voice-command model could not be loaded.</source>
            <translation>تعذّر تحميل نموذج الأوامر الصوتية.</translation>
        </message>
    </context>
    <context>
        <name>ryx::OutputControls</name>
        <message>
            <source>OUTPUT</source>
            <translation>الإخراج</translation>
        </message>
        <message>
            <source>CLEAR</source>
            <translation>مسح</translation>
        </message>
        <message>
            <source>Stop showing any content — clears slide, media, blanks, and quick screen.</source>
            <translation>إيقاف عرض أي محتوى — يمسح الشريحة والوسائط والإخفاء والشاشة السريعة.</translation>
        </message>
        <message>
            <source>BLACK</source>
            <translation>أسود</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>مباشر</translation>
        </message>
        <message>
            <source>TAKE</source>
            <translation>عرض</translation>
        </message>
        <message>
            <source>Advance to next slide (→)</source>
            <translation>التقدم إلى الشريحة التالية (→)</translation>
        </message>
        <message>
            <source>CLEAR TARGETS</source>
            <translation>أهداف المسح</translation>
        </message>
        <message>
            <source>LAYERS</source>
            <translation>الطبقات</translation>
        </message>
        <message>
            <source>TXT</source>
            <translation>نص</translation>
        </message>
        <message>
            <source>Hide the slide text on the target output(s). Click again to restore.</source>
            <translation>إخفاء نص الشريحة على المخرج (المخارج) المستهدف. انقر مرة أخرى للاستعادة.</translation>
        </message>
        <message>
            <source>MEDIA</source>
            <translation>وسائط</translation>
        </message>
        <message>
            <source>Clear the media/video layer on the target output(s). Click again to restore.</source>
            <translation>مسح طبقة الوسائط/الفيديو على المخرج (المخارج) المستهدف. انقر مرة أخرى للاستعادة.</translation>
        </message>
        <message>
            <source>L3</source>
            <translation>شريط</translation>
        </message>
        <message>
            <source>Hide the lower third. Click again to bring it back.</source>
            <translation>إخفاء الشريط السفلي. انقر مرة أخرى لإعادته.</translation>
        </message>
        <message>
            <source>ALL CLR</source>
            <translation>مسح الكل</translation>
        </message>
        <message>
            <source>Clear everything on the output, and release any layer already cleared.</source>
            <translation>مسح كل شيء على المخرج، وإرجاع أي طبقة مُسحت سابقًا.</translation>
        </message>
        <message>
            <source>OUTPUTS</source>
            <translation>المخارج</translation>
        </message>
        <message>
            <source>SHOW</source>
            <translation>عرض</translation>
        </message>
        <message>
            <source>ON</source>
            <translation>تشغيل</translation>
        </message>
        <message>
            <source>OFF</source>
            <translation>إيقاف</translation>
        </message>
    </context>
    <context>
        <name>ryx::OutputPanel</name>
        <message>
            <source>TIMERS</source>
            <translation>المؤقتات</translation>
        </message>
        <message>
            <source>MESSAGES</source>
            <translation>الرسائل</translation>
        </message>
        <message>
            <source>MACROS</source>
            <translation>وحدات الماكرو</translation>
        </message>
        <message>
            <source>LANES</source>
            <translation>المسارات</translation>
        </message>
        <message>
            <source>ZONES</source>
            <translation>المناطق</translation>
        </message>
        <message>
            <source>CUE</source>
            <translation>الإشارة</translation>
        </message>
        <message>
            <source>0 zones</source>
            <translation>0 مناطق</translation>
        </message>
        <message>
            <source>No zones yet. Open Output → Venues… (%1), Initialize a room model, Add Zone, then Switch to this venue.</source>
            <translation>لا توجد مناطق بعد. افتح الإخراج ← الأماكن… (%1)، وهيّئ نموذج القاعة، وأضف منطقة، ثم انتقل إلى هذا المكان.</translation>
        </message>
        <message>
            <source>Expand right panel</source>
            <translation>توسيع اللوحة الجانبية</translation>
        </message>
        <message>
            <source>Collapse right panel</source>
            <translation>طيّ اللوحة الجانبية</translation>
        </message>
    </context>
    <context>
        <name>ryx::PastRecordingsDialog</name>
        <message>
            <source>Past Recordings</source>
            <translation>التسجيلات السابقة</translation>
        </message>
        <message>
            <source>PAST RECORDINGS</source>
            <translation>التسجيلات السابقة</translation>
        </message>
        <message>
            <source>0 recordings</source>
            <translation>0 تسجيلات</translation>
        </message>
        <message>
            <source>No recordings yet.</source>
            <translation>لا توجد تسجيلات بعد.</translation>
        </message>
        <message>
            <source>Hit the REC button in the toolbar to start one.</source>
            <translation>اضغط زر «تسجيل» في شريط الأدوات لبدء واحد.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>إغلاق</translation>
        </message>
    </context>
    <context>
        <name>ryx::PixabayBrowserDialog</name>
        <message>
            <source>Stock Media</source>
            <translation>وسائط جاهزة</translation>
        </message>
        <message>
            <source>STOCK MEDIA · PIXABAY</source>
            <translation>وسائط جاهزة · PIXABAY</translation>
        </message>
        <message>
            <source>Images</source>
            <translation>صور</translation>
        </message>
        <message>
            <source>Videos</source>
            <translation>فيديوهات</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>بحث</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>إغلاق</translation>
        </message>
        <message>
            <source>Pixabay: %1</source>
            <translation>Pixabay: %1</translation>
        </message>
        <message>
            <source>Search or pick a category.</source>
            <translation>ابحث أو اختر فئة.</translation>
        </message>
        <message>
            <source>Stock media needs a Pixabay API key, and none is set up on this computer.</source>
            <translation>الوسائط الجاهزة تحتاج إلى مفتاح Pixabay، ولا يوجد مفتاح مُعدّ على هذا الحاسوب.</translation>
        </message>
        <message>
            <source>Searching…</source>
            <translation>جارٍ البحث…</translation>
        </message>
        <message>
            <source>No results.</source>
            <translation>لا توجد نتائج.</translation>
        </message>
        <message>
            <source>%1 results — click to add to the media library.</source>
            <translation>%1 نتيجة — انقر للإضافة إلى مكتبة الوسائط.</translation>
        </message>
        <message>
            <source>Downloading…</source>
            <translation>جارٍ التنزيل…</translation>
        </message>
        <message>
            <source>Added to media library: %1</source>
            <translation>أُضيف إلى مكتبة الوسائط: %1</translation>
        </message>
    </context>
    <context>
        <name>ryx::PlanningCenterDialog</name>
        <message>
            <source>Import from Planning Center</source>
            <translation>استيراد من Planning Center</translation>
        </message>
        <message>
            <source>Importing from Planning Center is not available yet.</source>
            <translation>الاستيراد من Planning Center غير متوفر بعد.</translation>
        </message>
        <message>
            <source>Pull a plan's order of service in as cues. Read-only — nothing is written back to Planning Center.</source>
            <translation>اجلب ترتيب الخدمة من خطة كإشارات. للقراءة فقط — لا يُكتب شيء إلى Planning Center.</translation>
        </message>
        <message>
            <source>Importing service plans from Planning Center is not available yet.</source>
            <translation>استيراد خطط الخدمة من Planning Center غير متوفر بعد.</translation>
        </message>
        <message>
            <source>Sign in with Planning Center in your browser, then return to Kelvane. Nothing is stored but a revocable access token.</source>
            <translation>سجّل الدخول إلى Planning Center في متصفحك، ثم عد إلى Kelvane. لا يُحفظ سوى رمز وصول يمكن إلغاؤه.</translation>
        </message>
        <message>
            <source>USE A PERSONAL ACCESS TOKEN INSTEAD</source>
            <translation>استخدم رمز وصول شخصيًا بدلًا من ذلك</translation>
        </message>
        <message>
            <source>App ID</source>
            <translation>معرّف التطبيق</translation>
        </message>
        <message>
            <source>Secret</source>
            <translation>الرمز السري</translation>
        </message>
        <message>
            <source>Use Token</source>
            <translation>استخدام الرمز</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>إغلاق</translation>
        </message>
    </context>
    <context>
        <name>ryx::PreachingManagerDialog</name>
        <message>
            <source>Preaching Manager</source>
            <translation>مدير الوعظ</translation>
        </message>
        <message>
            <source>OUTLINE</source>
            <translation>المخطط</translation>
        </message>
        <message>
            <source>AI ASSIST</source>
            <translation>مساعدة ذكية</translation>
        </message>
        <message>
            <source>Outline, scripture references, key points. Saved to the presentation file.</source>
            <translation>المخطط وشواهد الكتاب المقدس والنقاط الرئيسية. يُحفظ في ملف العرض.</translation>
        </message>
        <message>
            <source>Anthropic-assisted outline expansion. Sends only what you type below; nothing else.</source>
            <translation>توسيع المخطط بمساعدة Anthropic. لا يُرسَل إلا ما تكتبه أدناه؛ ولا شيء غيره.</translation>
        </message>
        <message>
            <source>SCRIPTURE / TEXT</source>
            <translation>الكتاب المقدس / النص</translation>
        </message>
        <message>
            <source>e.g. Hebrews 11:1-3</source>
            <translation>مثال: عبرانيين 11:1-3</translation>
        </message>
        <message>
            <source>ANGLE / THEME</source>
            <translation>الزاوية / الموضوع</translation>
        </message>
        <message>
            <source>e.g. faith as confidence</source>
            <translation>مثال: الإيمان ثقة</translation>
        </message>
    </context>
    <context>
        <name>ryx::PreferencesDialog</name>
        <message>
            <source>Account</source>
            <translation>الحساب</translation>
        </message>
        <message>
            <source>Not signed in</source>
            <translation>لم تسجّل الدخول</translation>
        </message>
        <message>
            <source>Sign In</source>
            <translation>تسجيل الدخول</translation>
        </message>
        <message>
            <source>This Device</source>
            <translation>هذا الجهاز</translation>
        </message>
        <message>
            <source>Actions</source>
            <translation>إجراءات</translation>
        </message>
        <message>
            <source>Sign Out</source>
            <translation>تسجيل الخروج</translation>
        </message>
        <message>
            <source>Delete Account</source>
            <translation>حذف الحساب</translation>
        </message>
        <message>
            <source>Deleting your account removes your profile and data from Kelvane's servers, in line with GDPR.</source>
            <translation>حذف حسابك يزيل ملفك الشخصي وبياناتك من خوادم Kelvane، وفقًا للائحة GDPR.</translation>
        </message>
        <message>
            <source>Sign out of %1?</source>
            <translation>تسجيل الخروج من %1؟</translation>
        </message>
        <message>
            <source>your account</source>
            <translation>حسابك</translation>
        </message>
        <message>
            <source>Online Bibles and other account features stop on this computer until you sign in again.</source>
            <translation>تتوقف الأناجيل عبر الإنترنت وميزات الحساب الأخرى على هذا الحاسوب حتى تسجّل الدخول مجددًا.</translation>
        </message>
        <message>
            <source>Permanently delete your Kelvane account?</source>
            <translation>حذف حساب Kelvane نهائيًا؟</translation>
        </message>
        <message>
            <source>This permanently erases your Kelvane account and all associated data across every device.</source>
            <translation>يمحو هذا حساب Kelvane وكل البيانات المرتبطة به نهائيًا على كل الأجهزة.</translation>
        </message>
        <message>
            <source>This cannot be undone.</source>
            <translation>لا يمكن التراجع عن ذلك.</translation>
        </message>
        <message>
            <source>Delete My Account</source>
            <translation>حذف حسابي</translation>
        </message>
        <message>
            <source>Deleting…</source>
            <translation>جارٍ الحذف…</translation>
        </message>
        <message>
            <source>Couldn't delete your account. Check your connection and try again.</source>
            <translation>تعذّر حذف حسابك. تحقّق من الاتصال وحاول مجددًا.</translation>
        </message>
        <message>
            <source>✓ Connected</source>
            <translation>✓ متصل</translation>
        </message>
        <message>
            <source>✗ No response</source>
            <translation>✗ لا استجابة</translation>
        </message>
        <message>
            <source>Connecting…</source>
            <translation>جارٍ الاتصال…</translation>
        </message>
        <message>
            <source>ATEM Switcher</source>
            <translation>مبدّل ATEM</translation>
        </message>
        <message>
            <source>Blackmagic ATEM control via UDP. Wire macros / inputs to cues for one-click broadcast cuing.</source>
            <translation>التحكم في Blackmagic ATEM عبر الشبكة. اربط الماكرو والمداخل بالإشارات للتبديل بنقرة واحدة.</translation>
        </message>
        <message>
            <source>Enable ATEM</source>
            <translation>تفعيل ATEM</translation>
        </message>
        <message>
            <source>With this on, Edit Cue gains a VIDEO SWITCHER row: give a cue an input number and the ATEM cuts to it the moment that cue goes live. Macro triggering is not offered — its command has never been confirmed against real hardware, and a cue that fires a blank during a service is worse than one that does nothing.</source>
            <translation>عند التفعيل، يظهر في «تعديل الإشارة» صف «مبدّل الفيديو»: أعطِ الإشارة رقم مدخل فيتحوّل ATEM إليه لحظة عرض الإشارة مباشرة. تشغيل الماكرو غير متاح — لم يُتحقق من أمره على جهاز حقيقي، والإشارة التي تُظهر شاشة فارغة أثناء الخدمة أسوأ من إشارة لا تفعل شيئًا.</translation>
        </message>
        <message>
            <source>Host</source>
            <translation>المضيف</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>المنفذ</translation>
        </message>
        <message>
            <source>Test connection</source>
            <translation>اختبار الاتصال</translation>
        </message>
        <message>
            <source>Open Detection Settings…</source>
            <translation>فتح إعدادات الاكتشاف…</translation>
        </message>
        <message>
            <source>default</source>
            <translation>افتراضي</translation>
        </message>
        <message>
            <source>%1 ch · %2 Hz</source>
            <translation>%1 قناة · %2 هرتز</translation>
        </message>
        <message>
            <source>ACTIVE</source>
            <translation>نشط</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>الصوت</translation>
        </message>
        <message>
            <source>Detailed audio configuration lives in Detection → Detection Settings…</source>
            <translation>إعدادات الصوت التفصيلية في الاكتشاف ← إعدادات الاكتشاف…</translation>
        </message>
        <message>
            <source>Transcription input device</source>
            <translation>جهاز إدخال التفريغ النصي</translation>
        </message>
        <message>
            <source>Re-scan audio devices</source>
            <translation>إعادة البحث عن أجهزة الصوت</translation>
        </message>
        <message>
            <source>Pick the mic or interface Kelvane should listen to during transcription. Default (system input) is starred.</source>
            <translation>اختر الميكروفون أو الواجهة التي يستمع إليها Kelvane أثناء التفريغ النصي. الجهاز الافتراضي (مدخل النظام) عليه نجمة.</translation>
        </message>
        <message>
            <source>No audio input devices found.</source>
            <translation>لم يُعثر على أجهزة إدخال صوت.</translation>
        </message>
        <message>
            <source>Detection</source>
            <translation>الاكتشاف</translation>
        </message>
        <message>
            <source>Preferences</source>
            <translation>التفضيلات</translation>
        </message>
        <message>
            <source>PREFERENCES</source>
            <translation>التفضيلات</translation>
        </message>
        <message>
            <source>General</source>
            <translation>عام</translation>
        </message>
        <message>
            <source>Bible</source>
            <translation>الكتاب المقدس</translation>
        </message>
        <message>
            <source>ATEM</source>
            <translation>ATEM</translation>
        </message>
        <message>
            <source>Hotkeys</source>
            <translation>مفاتيح الاختصار</translation>
        </message>
        <message>
            <source>ADVANCED</source>
            <translation>متقدم</translation>
        </message>
        <message>
            <source>Network</source>
            <translation>الشبكة</translation>
        </message>
        <message>
            <source>NDI</source>
            <translation>NDI</translation>
        </message>
        <message>
            <source>Updates</source>
            <translation>التحديثات</translation>
        </message>
        <message>
            <source>Show advanced</source>
            <translation>إظهار الخيارات المتقدمة</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>إغلاق</translation>
        </message>
        <message>
            <source>System default</source>
            <translation>افتراضي النظام</translation>
        </message>
        <message>
            <source>Send anonymous usage metrics</source>
            <translation>إرسال إحصاءات استخدام مجهولة الهوية</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>اللغة</translation>
        </message>
        <message>
            <source>Takes effect when Kelvane restarts. This is separate from the speech language in Detection Settings.</source>
            <translation>يسري عند إعادة تشغيل Kelvane. هذا منفصل عن لغة الكلام في إعدادات الاكتشاف.</translation>
        </message>
        <message>
            <source>Auto-start detection on launch</source>
            <translation>بدء الاكتشاف تلقائيًا عند التشغيل</translation>
        </message>
        <message>
            <source>Sending heard scripture straight to the output is Detection → Detection Settings → Scripture to Program.</source>
            <translation>إرسال الكتاب المقدس المسموع مباشرة إلى الشاشة موجود في الاكتشاف ← إعدادات الاكتشاف ← الكتاب المقدس المنطوق.</translation>
        </message>
        <message>
            <source>Manage media automatically</source>
            <translation>إدارة الوسائط تلقائيًا</translation>
        </message>
        <message>
            <source>Copies imported media into the app so shows don't break when the original file is moved, deleted, or on a drive that has been unplugged. Off = reference the original file paths.</source>
            <translation>ينسخ الوسائط المستوردة إلى البرنامج كي لا يتعطل العرض إذا نُقل الملف الأصلي أو حُذف أو كان على قرص فُصل. عند الإيقاف = يُشار إلى مسارات الملفات الأصلية.</translation>
        </message>
        <message>
            <source>CCLI license number</source>
            <translation>رقم ترخيص CCLI</translation>
        </message>
        <message>
            <source>e.g. 1234567</source>
            <translation>مثال: 1234567</translation>
        </message>
        <message>
            <source>Printed small in the corner of projected lyric slides, which the CCLI licence requires. Leave empty to show nothing. Songs also carry their own CCLI number, which is a separate field on the song.</source>
            <translation>يُطبع صغيرًا في زاوية شرائح الكلمات المعروضة، كما يشترط ترخيص CCLI. اتركه فارغًا لعدم إظهار شيء. تحمل الترانيم أيضًا رقم CCLI الخاص بها، وهو حقل منفصل في الترنيمة.</translation>
        </message>
        <message>
            <source>Export song usage (CSV)…</source>
            <translation>تصدير استخدام الترانيم (CSV)…</translation>
        </message>
        <message>
            <source>Every song that went live, by date, with its CCLI song number — for your CCLI usage report.</source>
            <translation>كل ترنيمة عُرضت مباشرة، حسب التاريخ، مع رقم CCLI الخاص بها — لتقرير الاستخدام المقدَّم إلى CCLI.</translation>
        </message>
        <message>
            <source>Active translation:  KJV</source>
            <translation>الترجمة النشطة:  KJV</translation>
        </message>
        <message>
            <source>Available translations:</source>
            <translation>الترجمات المتاحة:</translation>
        </message>
        <message>
            <source>Custom translation files cannot be sideloaded. Redistributing most translations is a licensing matter, so Kelvane ships public-domain Bibles and offers licensed ones through Download translations.</source>
            <translation>لا يمكن إضافة ملفات ترجمة مخصصة يدويًا. إعادة توزيع معظم الترجمات مسألة ترخيص، لذا يأتي Kelvane بأناجيل من الملك العام ويقدّم المرخّصة عبر «تنزيل الترجمات».</translation>
        </message>
        <message>
            <source>Download translations…</source>
            <translation>تنزيل الترجمات…</translation>
        </message>
        <message>
            <source>Shortcuts are listed beside their entries in the menu bar.</source>
            <translation>الاختصارات مذكورة بجانب عناصرها في شريط القوائم.</translation>
        </message>
        <message>
            <source>Read from the menu bar, so this list is whatever the app actually binds.</source>
            <translation>مأخوذة من شريط القوائم، فهذه القائمة هي ما يستخدمه البرنامج فعلًا.</translation>
        </message>
        <message>
            <source>No shortcuts are bound.</source>
            <translation>لا توجد اختصارات مُعيَّنة.</translation>
        </message>
        <message>
            <source>Send the audience output as an NDI stream over the local network.</source>
            <translation>إرسال شاشة الحضور كبث NDI عبر الشبكة المحلية.</translation>
        </message>
        <message>
            <source>NDI runtime ready</source>
            <translation>مكوّن NDI جاهز</translation>
        </message>
        <message>
            <source>NDI SDK NOT INSTALLED</source>
            <translation>NDI غير مثبّت</translation>
        </message>
        <message>
            <source>Kelvane sends through the NDI runtime that the free NDI Tools install. Download NDI Tools for %1 from the NDI web site, run the installer, then quit and relaunch Kelvane. The NDI badge in the top bar lights up once the runtime is found.</source>
            <translation>يرسل Kelvane عبر مكوّن NDI الذي تثبّته أدوات NDI Tools المجانية. نزّل NDI Tools لـ %1 من موقع NDI، وشغّل المثبّت، ثم أغلق Kelvane وافتحه مجددًا. تضيء شارة NDI في الشريط العلوي عند العثور على المكوّن.</translation>
        </message>
        <message>
            <source>Install NDI runtime…</source>
            <translation>تثبيت مكوّن NDI…</translation>
        </message>
        <message>
            <source>Local interfaces (for remote operator tablets)</source>
            <translation>الواجهات المحلية (لأجهزة المشغّل اللوحية عن بُعد)</translation>
        </message>
        <message>
            <source>A remote-operator app can reach the dashboard at one of these addresses.</source>
            <translation>يمكن لتطبيق التحكم عن بُعد الوصول إلى لوحة التحكم عبر أحد هذه العناوين.</translation>
        </message>
        <message>
            <source>Current version:  %1</source>
            <translation>الإصدار الحالي:  %1</translation>
        </message>
        <message>
            <source>Check for Updates…</source>
            <translation>التحقق من التحديثات…</translation>
        </message>
        <message>
            <source>How Kelvane listens and recognises songs is set in Detection Settings.</source>
            <translation>طريقة استماع Kelvane وتعرّفه على الترانيم تُضبط في إعدادات الاكتشاف.</translation>
        </message>
    </context>
    <context>
        <name>ryx::ProgramStart</name>
        <message>
            <source>Kelvane is already running with this library but does not respond. Close it or wait until it responds, then start Kelvane again.</source>
            <translation>يعمل Kelvane بالفعل مع هذه المكتبة لكنه لا يستجيب. أغلقه أو انتظر حتى يستجيب، ثم شغّل Kelvane مرة أخرى.</translation>
        </message>
    </context>
    <context>
        <name>ryx::ProgramTile</name>
        <message>
            <source>(empty)</source>
            <translation>(فارغ)</translation>
        </message>
        <message>
            <source>PROGRAM</source>
            <translation>البرنامج</translation>
        </message>
        <message>
            <source>IDLE</source>
            <translation>خامل</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>مباشر</translation>
        </message>
    </context>
    <context>
        <name>ryx::PropOverlayEditorDialog</name>
        <message>
            <source>Logo / Watermark</source>
            <translation>الشعار / العلامة المائية</translation>
        </message>
        <message>
            <source>LOGO / WATERMARK</source>
            <translation>الشعار / العلامة المائية</translation>
        </message>
        <message>
            <source>Show on output</source>
            <translation>إظهار على المخرج</translation>
        </message>
        <message>
            <source>No image selected</source>
            <translation>لم تُختر صورة</translation>
        </message>
        <message>
            <source>Choose Image…</source>
            <translation>اختيار صورة…</translation>
        </message>
        <message>
            <source>Position</source>
            <translation>الموضع</translation>
        </message>
        <message>
            <source>Top Left</source>
            <translation>أعلى اليسار</translation>
        </message>
        <message>
            <source>Top Right</source>
            <translation>أعلى اليمين</translation>
        </message>
        <message>
            <source>Bottom Left</source>
            <translation>أسفل اليسار</translation>
        </message>
        <message>
            <source>Bottom Right</source>
            <translation>أسفل اليمين</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>الوسط</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>الحجم</translation>
        </message>
        <message>
            <source>Opacity</source>
            <translation>العتامة</translation>
        </message>
        <message>
            <source>Margin</source>
            <translation>الهامش</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>تم</translation>
        </message>
        <message>
            <source>Choose Logo Image</source>
            <translation>اختر صورة الشعار</translation>
        </message>
        <message>
            <source>Images (*.png *.jpg *.jpeg *.gif *.bmp)</source>
            <translation>الصور (*.png *.jpg *.jpeg *.gif *.bmp)</translation>
        </message>
    </context>
    <context>
        <name>ryx::QuickScreensDialog</name>
        <message>
            <source>Quick Screen</source>
            <translation>شاشة سريعة</translation>
        </message>
        <message>
            <source>QUICK SCREEN</source>
            <translation>شاشة سريعة</translation>
        </message>
        <message>
            <source>Text to push</source>
            <translation>النص المراد عرضه</translation>
        </message>
        <message>
            <source>Route</source>
            <translation>الوجهة</translation>
        </message>
        <message>
            <source>Audience</source>
            <translation>الحضور</translation>
        </message>
        <message>
            <source>Stage</source>
            <translation>المسرح</translation>
        </message>
        <message>
            <source>All</source>
            <translation>الكل</translation>
        </message>
        <message>
            <source>RECENT</source>
            <translation>الأخيرة</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>مسح</translation>
        </message>
        <message>
            <source>Type a message above to start a recent shelf.</source>
            <translation>اكتب رسالة أعلاه لبدء قائمة الرسائل الأخيرة.</translation>
        </message>
        <message>
            <source>Clear screen</source>
            <translation>مسح الشاشة</translation>
        </message>
        <message>
            <source>Push to %1</source>
            <translation>عرض على %1</translation>
        </message>
    </context>
    <context>
        <name>ryx::ReadingPlansDialog</name>
        <message>
            <source>Reading Plans</source>
            <translation>خطط القراءة</translation>
        </message>
        <message>
            <source>READING PLANS</source>
            <translation>خطط القراءة</translation>
        </message>
        <message>
            <source>Bible in a Year</source>
            <translation>الكتاب المقدس في سنة</translation>
        </message>
        <message>
            <source>Genesis &amp; Matthew</source>
            <translation>التكوين &amp; متى</translation>
        </message>
        <message>
            <source>Psalms &amp; Proverbs (30-day)</source>
            <translation>المزامير &amp; الأمثال (30 يومًا)</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>إغلاق</translation>
        </message>
        <message>
            <source>TODAY · DAY %1</source>
            <translation>اليوم · اليوم %1</translation>
        </message>
        <message>
            <source>Add cue</source>
            <translation>إضافة إشارة</translation>
        </message>
        <message>
            <source>Not in this translation</source>
            <translation>غير موجود في هذه الترجمة</translation>
        </message>
        <message>
            <source>Added ✓</source>
            <translation>أُضيف ✓</translation>
        </message>
    </context>
    <context>
        <name>ryx::ReferenceScannerDialog</name>
        <message>
            <source>Reference Scanner</source>
            <translation>ماسح الشواهد</translation>
        </message>
        <message>
            <source>REFERENCE SCANNER</source>
            <translation>ماسح الشواهد</translation>
        </message>
        <message>
            <source>Pick a bulletin image, or skip straight to pasting its text.</source>
            <translation>اختر صورة للنشرة، أو انتقل مباشرة إلى لصق نصها.</translation>
        </message>
        <message>
            <source>RECOGNIZED TEXT</source>
            <translation>النص المُتعرَّف عليه</translation>
        </message>
        <message>
            <source>Paste or type the bulletin text — references are detected as you edit. (OCR auto-fills this once a scanner backend is installed.)</source>
            <translation>الصق نص النشرة أو اكتبه — تُكتشف الشواهد أثناء التعديل. (يُملأ هذا تلقائيًا عند تثبيت أداة التعرّف على النصوص.)</translation>
        </message>
        <message>
            <source>Images (*.png *.jpg *.jpeg *.tiff *.bmp)</source>
            <translation>الصور (*.png *.jpg *.jpeg *.tiff *.bmp)</translation>
        </message>
        <message>
            <source>Added ✓</source>
            <translation>أُضيف ✓</translation>
        </message>
        <message numerus="yes">
            <source>%n REF(S) DETECTED</source>
            <translation>
                <numerusform>لم يُكتشف أي شاهد (%n)</numerusform>
                <numerusform>اكتُشف شاهد واحد (%n)</numerusform>
                <numerusform>اكتُشف شاهدان (%n)</numerusform>
                <numerusform>اكتُشفت %n شواهد</numerusform>
                <numerusform>اكتُشف %n شاهدًا</numerusform>
                <numerusform>اكتُشف %n شاهد</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ryx::ReflowEditorDialog</name>
        <message>
            <source>Reflow</source>
            <translation>إعادة التوزيع</translation>
        </message>
        <message>
            <source>REFLOW</source>
            <translation>إعادة التوزيع</translation>
        </message>
        <message>
            <source>(no live cue)</source>
            <translation>(لا توجد إشارة مباشرة)</translation>
        </message>
        <message>
            <source>Add section</source>
            <translation>إضافة قسم</translation>
        </message>
        <message>
            <source>Edits save as you type</source>
            <translation>تُحفظ التعديلات أثناء الكتابة</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>تم</translation>
        </message>
        <message>
            <source>Section label</source>
            <translation>اسم القسم</translation>
        </message>
        <message>
            <source>Delete this section</source>
            <translation>حذف هذا القسم</translation>
        </message>
        <message>
            <source>untitled</source>
            <translation>بلا عنوان</translation>
        </message>
        <message>
            <source>This song was changed elsewhere while Reflow was open. The sections below now show that change, with your edits kept.</source>
            <translation>تغيّرت هذه الترنيمة في مكان آخر أثناء فتح «إعادة التوزيع». تعرض الأقسام أدناه الآن ذلك التغيير، مع الإبقاء على تعديلاتك.</translation>
        </message>
        <message>
            <source>This song was changed elsewhere while Reflow was open. The sections below now show that change; your edit of %1 gave way to it.</source>
            <translation>تغيّرت هذه الترنيمة في مكان آخر أثناء فتح «إعادة التوزيع». تعرض الأقسام أدناه الآن ذلك التغيير؛ وقد حلّ محل تعديلك لـ %1.</translation>
        </message>
    </context>
    <context>
        <name>ryx::RemoteAccessStore</name>
        <message>
            <source>This phone isn’t allowed yet — approve it on the computer.</source>
            <translation>هذا الهاتف غير مسموح له بعد — وافق عليه من الحاسوب.</translation>
        </message>
    </context>
    <context>
        <name>ryx::RemoteApprovalBanner</name>
        <message>
            <source>PHONE REMOTE</source>
            <translation>التحكم بالهاتف</translation>
        </message>
        <message>
            <source>Allow ‘%1’ to control Kelvane?</source>
            <translation>السماح لـ ‘%1’ بالتحكم في Kelvane؟</translation>
        </message>
        <message>
            <source>Until you answer, it can’t see or change anything.</source>
            <translation>حتى تجيب، لا يستطيع رؤية أي شيء أو تغييره.</translation>
        </message>
        <message>
            <source>Deny</source>
            <translation>رفض</translation>
        </message>
        <message>
            <source>Allow</source>
            <translation>سماح</translation>
        </message>
    </context>
    <context>
        <name>ryx::RemotePhonesPanel</name>
        <message>
            <source>Phone remote</source>
            <translation>التحكم بالهاتف</translation>
        </message>
        <message>
            <source>Let phones connect (Kelvane Remote)</source>
            <translation>السماح للهواتف بالاتصال (Kelvane Remote)</translation>
        </message>
        <message>
            <source>Off closes every phone’s connection.</source>
            <translation>الإيقاف يغلق اتصال كل الهواتف.</translation>
        </message>
        <message>
            <source>Approve new phones automatically</source>
            <translation>الموافقة على الهواتف الجديدة تلقائيًا</translation>
        </message>
        <message>
            <source>Any phone on this network could then control Kelvane.</source>
            <translation>عندها يستطيع أي هاتف على هذه الشبكة التحكم في Kelvane.</translation>
        </message>
        <message>
            <source>A phone is recognised by the key this computer gave it — if it loses the key, it asks again.</source>
            <translation>يُعرف الهاتف بالمفتاح الذي أعطاه إياه هذا الحاسوب — إن فقد المفتاح يطلب الإذن مجددًا.</translation>
        </message>
        <message>
            <source>Approved phones</source>
            <translation>الهواتف المعتمدة</translation>
        </message>
        <message>
            <source>No phones approved yet.</source>
            <translation>لم تُعتمد أي هواتف بعد.</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>إزالة</translation>
        </message>
        <message>
            <source>Turned away this session</source>
            <translation>مرفوضة في هذه الجلسة</translation>
        </message>
        <message>
            <source>Allow</source>
            <translation>سماح</translation>
        </message>
    </context>
    <context>
        <name>ryx::RyxDocumentIO</name>
        <message>
            <source>Current Service</source>
            <translation>الخدمة الحالية</translation>
        </message>
        <message>
            <source>The running order at backup time</source>
            <translation>ترتيب الخدمة وقت النسخ الاحتياطي</translation>
        </message>
        <message>
            <source>Backed up %1 · %2 · %3 to Documents › Kelvane</source>
            <translation>نُسخ احتياطيًا %1 · %2 · %3 إلى المستندات › Kelvane</translation>
        </message>
        <message>
            <source> — %1 couldn't be written</source>
            <translation> — تعذّرت كتابة %1</translation>
        </message>
        <message numerus="yes">
            <source>%n song(s)</source>
            <translation>
                <numerusform>لا ترانيم (%n)</numerusform>
                <numerusform>ترنيمة واحدة (%n)</numerusform>
                <numerusform>ترنيمتان (%n)</numerusform>
                <numerusform>%n ترانيم</numerusform>
                <numerusform>%n ترنيمة</numerusform>
                <numerusform>%n ترنيمة</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n theme(s)</source>
            <translation>
                <numerusform>لا سمات (%n)</numerusform>
                <numerusform>سمة واحدة (%n)</numerusform>
                <numerusform>سمتان (%n)</numerusform>
                <numerusform>%n سمات</numerusform>
                <numerusform>%n سمة</numerusform>
                <numerusform>%n سمة</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n service(s)</source>
            <translation>
                <numerusform>لا خدمات (%n)</numerusform>
                <numerusform>خدمة واحدة (%n)</numerusform>
                <numerusform>خدمتان (%n)</numerusform>
                <numerusform>%n خدمات</numerusform>
                <numerusform>%n خدمة</numerusform>
                <numerusform>%n خدمة</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source> — %n media file(s) couldn't be restored</source>
            <translation>
                <numerusform> — تعذّرت استعادة ملفات الوسائط (%n)</numerusform>
                <numerusform> — تعذّرت استعادة ملف وسائط واحد (%n)</numerusform>
                <numerusform> — تعذّرت استعادة ملفَي وسائط (%n)</numerusform>
                <numerusform> — تعذّرت استعادة %n ملفات وسائط</numerusform>
                <numerusform> — تعذّرت استعادة %n ملف وسائط</numerusform>
                <numerusform> — تعذّرت استعادة %n ملف وسائط</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ryx::RyxPackage</name>
        <message>
            <source>couldn't create a temporary folder</source>
            <translation>تعذّر إنشاء مجلد مؤقت</translation>
        </message>
    </context>
    <context>
        <name>ryx::ScreenSetupDialog</name>
        <message>
            <source>  ADVANCED — RENDERER · NDI</source>
            <translation>  متقدم — العرض · NDI</translation>
        </message>
        <message>
            <source>RENDERER</source>
            <translation>العرض</translation>
        </message>
        <message>
            <source>Draw without the graphics card</source>
            <translation>الرسم بدون بطاقة الرسوميات</translation>
        </message>
        <message>
            <source>Slower, and it fixes an output that is black, torn or flickering on a machine whose graphics driver cannot be trusted. Takes effect when Kelvane restarts.</source>
            <translation>أبطأ، لكنه يصلح المخرج الذي يظهر أسود أو ممزقًا أو يومض على جهاز لا يمكن الوثوق بتعريف رسومياته. يسري عند إعادة تشغيل Kelvane.</translation>
        </message>
        <message>
            <source>NDI</source>
            <translation>NDI</translation>
        </message>
        <message>
            <source>NDI SDK not installed. Run the NDI install step, then relaunch Kelvane.</source>
            <translation>NDI غير مثبّت. نفّذ خطوة تثبيت NDI، ثم أعد تشغيل Kelvane.</translation>
        </message>
        <message>
            <source>Any screen can be an NDI feed: select it on the left, click its destination box, and choose NDI. It is sent under that screen's name, stage screens included.</source>
            <translation>يمكن لأي شاشة أن تكون تغذية NDI: اخترها على اليمين، وانقر مربع وجهتها، واختر NDI. تُرسل باسم تلك الشاشة، بما فيها شاشات المسرح.</translation>
        </message>
        <message>
            <source>Overlay source with transparency</source>
            <translation>مصدر طبقة علوية بشفافية</translation>
        </message>
        <message>
            <source>Lower thirds and logo only, on a transparent background, for vMix, OBS, ATEM or TriCaster. Appears as "%1".</source>
            <translation>الأشرطة السفلية والشعار فقط، على خلفية شفافة، لـ vMix أو OBS أو ATEM أو TriCaster. يظهر باسم «%1».</translation>
        </message>
        <message>
            <source>OUTPUT ROUTING</source>
            <translation>توجيه المخارج</translation>
        </message>
        <message>
            <source>Congregation speakers — media and video audio.</source>
            <translation>سماعات الحضور — صوت الوسائط والفيديو.</translation>
        </message>
        <message>
            <source>Stage wedge / IEM feed. The same cue, its own device.</source>
            <translation>سماعات المسرح / سماعات الأذن. الإشارة نفسها، بجهازها الخاص.</translation>
        </message>
        <message>
            <source>Spatial Audio</source>
            <translation>الصوت المجسّم</translation>
        </message>
        <message>
            <source>HRTF-rendered positioning, through the binaural device.</source>
            <translation>تحديد مواضع الصوت ثلاثي الأبعاد، عبر جهاز السماعات.</translation>
        </message>
        <message>
            <source>Operator headphones — spatial preview.</source>
            <translation>سماعات المشغّل — معاينة مجسّمة.</translation>
        </message>
        <message>
            <source>Spatial audio plays only on the computer's default sound output, so these headphones stay silent. To hear it, make them the default output in the system's sound settings.</source>
            <translation>الصوت المجسّم يُشغَّل فقط على مخرج الصوت الافتراضي للحاسوب، لذا تبقى هذه السماعات صامتة. لسماعه، اجعلها المخرج الافتراضي في إعدادات الصوت بالنظام.</translation>
        </message>
        <message>
            <source>TRANSLATIONS</source>
            <translation>الترجمات الفورية</translation>
        </message>
        <message>
            <source>Routing only — no interpreter feed is captured yet, on either platform.</source>
            <translation>التوجيه فقط — لا تُلتقط تغذية المترجم بعد، على أي نظام.</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>إيقاف</translation>
        </message>
        <message>
            <source>System default</source>
            <translation>افتراضي النظام</translation>
        </message>
        <message>
            <source>Assigned device not connected</source>
            <translation>الجهاز المعيَّن غير متصل</translation>
        </message>
        <message>
            <source>No device</source>
            <translation>لا يوجد جهاز</translation>
        </message>
        <message>
            <source>Where this voice sits around the listener.</source>
            <translation>موضع هذا الصوت حول المستمع.</translation>
        </message>
        <message>
            <source>Language code (es, fr, yo…)</source>
            <translation>رمز اللغة (es، fr، yo…)</translation>
        </message>
        <message>
            <source>Add language</source>
            <translation>إضافة لغة</translation>
        </message>
        <message>
            <source>Use a short language code, such as es, fr or yo.</source>
            <translation>استخدم رمز لغة قصيرًا، مثل es أو fr أو yo.</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>مباشر</translation>
        </message>
        <message>
            <source>SDI</source>
            <translation>SDI</translation>
        </message>
        <message>
            <source>UNASSIGNED</source>
            <translation>غير معيَّن</translation>
        </message>
        <message>
            <source>Rename…</source>
            <translation>إعادة تسمية…</translation>
        </message>
        <message>
            <source>New screen — its own layers and theme</source>
            <translation>شاشة جديدة — بطبقاتها وسمتها الخاصة</translation>
        </message>
        <message>
            <source>Another output — same content, second destination</source>
            <translation>مخرج آخر — المحتوى نفسه، وجهة ثانية</translation>
        </message>
        <message>
            <source>Removed “%1”</source>
            <translation>أُزيل «%1»</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>إعادة الضبط</translation>
        </message>
        <message>
            <source>COLOR ADJUSTMENTS</source>
            <translation>ضبط الألوان</translation>
        </message>
        <message>
            <source>Reset brightness, saturation, and contrast to identity.</source>
            <translation>إعادة السطوع والتشبع والتباين إلى قيمها الأصلية.</translation>
        </message>
        <message>
            <source>Corner-pin keystone correction</source>
            <translation>تصحيح التشوه بالزوايا</translation>
        </message>
        <message>
            <source>Drag the four corner handles to keystone-correct the projected image. Hold %1 while dragging for fine adjustment.</source>
            <translation>اسحب مقابض الزوايا الأربع لتصحيح تشوه الصورة المعروضة. اضغط %1 أثناء السحب للضبط الدقيق.</translation>
        </message>
        <message>
            <source>Click to choose where this screen goes</source>
            <translation>انقر لاختيار وجهة هذه الشاشة</translation>
        </message>
        <message>
            <source>Stage</source>
            <translation>المسرح</translation>
        </message>
        <message>
            <source>Audience</source>
            <translation>الحضور</translation>
        </message>
        <message>
            <source>SPLIT SLICE</source>
            <translation>شريحة التقسيم</translation>
        </message>
        <message>
            <source>%1 slices — this display is slice 1 of %1. Order follows the screen list.</source>
            <translation>%1 أجزاء — هذه الشاشة هي الجزء 1 من %1. الترتيب يتبع قائمة الشاشات.</translation>
        </message>
        <message>
            <source>Axis</source>
            <translation>المحور</translation>
        </message>
        <message>
            <source>HORIZONTAL</source>
            <translation>أفقي</translation>
        </message>
        <message>
            <source>VERTICAL</source>
            <translation>عمودي</translation>
        </message>
        <message>
            <source>Screen Color</source>
            <translation>لون الشاشة</translation>
        </message>
        <message>
            <source>Not in use — nothing opens</source>
            <translation>غير مستخدمة — لا يُفتح شيء</translation>
        </message>
        <message>
            <source>Windowed — a window on this PC</source>
            <translation>في نافذة — نافذة على هذا الحاسوب</translation>
        </message>
        <message>
            <source>NDI — send over the network</source>
            <translation>NDI — إرسال عبر الشبكة</translation>
        </message>
        <message>
            <source>TRANSPARENCY</source>
            <translation>الشفافية</translation>
        </message>
        <message>
            <source>An ordinary feed draws on black, which a switcher cannot key. Sent with transparency, whatever this screen's Look does not draw comes through clear, so the switcher lays it over camera.</source>
            <translation>التغذية العادية تُرسم على الأسود، ولا يستطيع المبدّل فصلها. مع الإرسال بشفافية، كل ما لا يرسمه مظهر هذه الشاشة يمر شفافًا، فيضعه المبدّل فوق الكاميرا.</translation>
        </message>
        <message>
            <source>Off — draw on black</source>
            <translation>إيقاف — الرسم على الأسود</translation>
        </message>
        <message>
            <source>Straight</source>
            <translation>مباشرة</translation>
        </message>
        <message>
            <source>Premultiplied</source>
            <translation>مضروبة مسبقًا</translation>
        </message>
        <message>
            <source>Most NDI receivers expect Straight. Choose Premultiplied only if yours asks for it — soft edges will key too dark otherwise.</source>
            <translation>معظم مستقبلات NDI تتوقع «مباشرة». اختر «مضروبة مسبقًا» فقط إن طلبها جهازك — وإلا ستظهر الحواف الناعمة داكنة جدًا.</translation>
        </message>
        <message>
            <source>Stage Layout</source>
            <translation>تخطيط المسرح</translation>
        </message>
        <message>
            <source>Follow the live layout</source>
            <translation>اتباع التخطيط المباشر</translation>
        </message>
        <message>
            <source>Leave this following the live layout unless this screen needs its own.</source>
            <translation>اترك هذا يتبع التخطيط المباشر ما لم تحتج هذه الشاشة إلى تخطيطها الخاص.</translation>
        </message>
        <message>
            <source>Hardware</source>
            <translation>العتاد</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>اللون</translation>
        </message>
        <message>
            <source>Corner Pin</source>
            <translation>تصحيح الزوايا</translation>
        </message>
        <message>
            <source>Layers</source>
            <translation>الطبقات</translation>
        </message>
        <message>
            <source>Stage Theme</source>
            <translation>سمة المسرح</translation>
        </message>
        <message>
            <source>STAGE THEME</source>
            <translation>سمة المسرح</translation>
        </message>
        <message>
            <source>Override the theme for this stage output. Useful when the speaker confidence monitor needs larger text, simplified layout, or a different colour scheme than the audience.</source>
            <translation>تجاوز السمة لمخرج المسرح هذا. مفيد عندما تحتاج شاشة التلقين للمتحدث إلى نص أكبر، أو تخطيط أبسط، أو ألوان مختلفة عن الحضور.</translation>
        </message>
        <message>
            <source>DISPLAY MODE</source>
            <translation>وضع العرض</translation>
        </message>
        <message>
            <source>Recommended for multi-display rigs.</source>
            <translation>موصى به للأنظمة متعددة الشاشات.</translation>
        </message>
        <message>
            <source>Remove this output</source>
            <translation>إزالة هذا المخرج</translation>
        </message>
        <message>
            <source>Screen Setup</source>
            <translation>إعداد الشاشات</translation>
        </message>
        <message>
            <source>Assign each output to a physical display, or leave unassigned to run windowed.</source>
            <translation>عيّن كل مخرج لشاشة فعلية، أو اتركه غير معيَّن ليعمل في نافذة.</translation>
        </message>
        <message>
            <source>Identify: Screens</source>
            <translation>تعريف: الشاشات</translation>
        </message>
        <message>
            <source>Flash a number on each connected display.</source>
            <translation>إظهار رقم على كل شاشة متصلة لحظيًا.</translation>
        </message>
        <message>
            <source>Identify: Outputs</source>
            <translation>تعريف: المخارج</translation>
        </message>
        <message>
            <source>Flash each assigned output's role on its display.</source>
            <translation>إظهار دور كل مخرج معيَّن على شاشته لحظيًا.</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>تم</translation>
        </message>
        <message>
            <source>No %1 screens.</source>
            <translation>لا توجد شاشات %1.</translation>
        </message>
        <message>
            <source>DIAGNOSTICS</source>
            <translation>التشخيص</translation>
        </message>
        <message>
            <source>Test Patterns…</source>
            <translation>أنماط الاختبار…</translation>
        </message>
        <message>
            <source>Flashes a test pattern on the selected output's assigned display.</source>
            <translation>يُظهر نمط اختبار على الشاشة المعيَّنة للمخرج المحدد.</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>تراجع</translation>
        </message>
        <message>
            <source>Mirror %1</source>
            <translation>نسخة مطابقة من %1</translation>
        </message>
        <message>
            <source>%1  ·  not connected</source>
            <translation>%1  ·  غير متصل</translation>
        </message>
        <message>
            <source>Remove this mirror</source>
            <translation>إزالة هذه النسخة المطابقة</translation>
        </message>
        <message>
            <source>No other display is connected.</source>
            <translation>لا توجد شاشة أخرى متصلة.</translation>
        </message>
        <message>
            <source>LAYER VISIBILITY</source>
            <translation>ظهور الطبقات</translation>
        </message>
        <message>
            <source>Hide compositor layers on this output without touching the rest of the video tree. Stage display use case: hide media + bible so the operator sees clean lyrics over a black backdrop while the audience screen renders the full scene.</source>
            <translation>إخفاء طبقات على هذا المخرج دون المساس بالباقي. مثال لشاشة المسرح: أخفِ الوسائط والكتاب المقدس ليرى المتحدث كلمات نظيفة على خلفية سوداء، بينما تعرض شاشة الحضور المشهد كاملًا.</translation>
        </message>
        <message>
            <source>Mirror program as backdrop</source>
            <translation>عرض البرنامج كخلفية</translation>
        </message>
        <message>
            <source>When on, the audience output's slide renders behind the stage layout so musicians can see what's live without turning around.</source>
            <translation>عند التفعيل، تُعرض شريحة شاشة الحضور خلف تخطيط المسرح ليرى العازفون ما هو مباشر دون الالتفات.</translation>
        </message>
        <message>
            <source>This screen is no longer configured.</source>
            <translation>هذه الشاشة لم تعد مُعدّة.</translation>
        </message>
        <message>
            <source>%1 — not connected</source>
            <translation>%1 — غير متصل</translation>
        </message>
        <message>
            <source>LED WALL</source>
            <translation>جدار LED</translation>
        </message>
        <message>
            <source>Slice %1 of %2, tiled in screen-list order. Change the order by removing and re-adding screens.</source>
            <translation>الجزء %1 من %2، مرتبة حسب قائمة الشاشات. غيّر الترتيب بإزالة الشاشات وإعادة إضافتها.</translation>
        </message>
        <message>
            <source>Every connected display is already assigned to this role.</source>
            <translation>كل الشاشات المتصلة معيَّنة لهذا الدور بالفعل.</translation>
        </message>
        <message>
            <source>DISABLED</source>
            <translation>معطَّل</translation>
        </message>
        <message>
            <source>ASSIGNED</source>
            <translation>معيَّن</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>شاشة</translation>
        </message>
        <message>
            <source>Windowed</source>
            <translation>في نافذة</translation>
        </message>
        <message>
            <source>Add to the stage role: a new screen with its own content, or another destination for the screen you already have.</source>
            <translation>إضافة إلى دور المسرح: شاشة جديدة بمحتواها الخاص، أو وجهة أخرى للشاشة الموجودة لديك.</translation>
        </message>
        <message>
            <source>Add to the audience role: a new screen with its own content, or another destination for the screen you already have.</source>
            <translation>إضافة إلى دور الحضور: شاشة جديدة بمحتواها الخاص، أو وجهة أخرى للشاشة الموجودة لديك.</translation>
        </message>
        <message>
            <source>Turn every stage output on or off</source>
            <translation>تشغيل كل مخارج المسرح أو إيقافها</translation>
        </message>
        <message>
            <source>Turn every audience output on or off</source>
            <translation>تشغيل كل مخارج الحضور أو إيقافها</translation>
        </message>
        <message>
            <source>Turned every stage output on</source>
            <translation>شُغّلت كل مخارج المسرح</translation>
        </message>
        <message>
            <source>Turned every audience output on</source>
            <translation>شُغّلت كل مخارج الحضور</translation>
        </message>
        <message>
            <source>Turned every stage output off</source>
            <translation>أُوقفت كل مخارج المسرح</translation>
        </message>
        <message>
            <source>Turned every audience output off</source>
            <translation>أُوقفت كل مخارج الحضور</translation>
        </message>
        <message>
            <source>Stage %1</source>
            <translation>المسرح %1</translation>
        </message>
        <message>
            <source>Audience %1</source>
            <translation>الحضور %1</translation>
        </message>
        <message>
            <source>Drives a separate stage display. Same content as the primary.</source>
            <translation>يشغّل شاشة مسرح منفصلة. المحتوى نفسه كالشاشة الرئيسية.</translation>
        </message>
        <message>
            <source>Drives a separate audience display. Same content as the primary.</source>
            <translation>يشغّل شاشة حضور منفصلة. المحتوى نفسه كالشاشة الرئيسية.</translation>
        </message>
        <message>
            <source>Turn every stage output off</source>
            <translation>إيقاف كل مخارج المسرح</translation>
        </message>
        <message>
            <source>Turn every stage output on</source>
            <translation>تشغيل كل مخارج المسرح</translation>
        </message>
        <message>
            <source>Turn every audience output off</source>
            <translation>إيقاف كل مخارج الحضور</translation>
        </message>
        <message>
            <source>Turn every audience output on</source>
            <translation>تشغيل كل مخارج الحضور</translation>
        </message>
        <message>
            <source>Add another stage screen — mirrors the role's primary content on a second display.</source>
            <translation>إضافة شاشة مسرح أخرى — تكرر المحتوى الرئيسي للدور على شاشة ثانية.</translation>
        </message>
        <message>
            <source>Add another audience screen — mirrors the role's primary content on a second display.</source>
            <translation>إضافة شاشة حضور أخرى — تكرر المحتوى الرئيسي للدور على شاشة ثانية.</translation>
        </message>
        <message>
            <source>Pick a second stage display.</source>
            <translation>اختر شاشة مسرح ثانية.</translation>
        </message>
        <message>
            <source>Pick a second audience display.</source>
            <translation>اختر شاشة حضور ثانية.</translation>
        </message>
    </context>
    <context>
        <name>ryx::ScriptureStudyDialog</name>
        <message>
            <source>Scripture Study</source>
            <translation>دراسة الكتاب المقدس</translation>
        </message>
        <message>
            <source>Cross-references: openbible.info (Treasury of Scripture Knowledge), CC-BY.</source>
            <translation>الشواهد المرجعية: openbible.info (Treasury of Scripture Knowledge)، CC-BY.</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>رجوع</translation>
        </message>
        <message>
            <source>STUDY</source>
            <translation>دراسة</translation>
        </message>
        <message>
            <source>Compare</source>
            <translation>مقارنة</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>عرض</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>إغلاق</translation>
        </message>
        <message>
            <source>TRANSLATIONS</source>
            <translation>الترجمات</translation>
        </message>
        <message>
            <source>ONLINE</source>
            <translation>عبر الإنترنت</translation>
        </message>
        <message>
            <source>CROSS-REFERENCES  (%1)</source>
            <translation>الشواهد المرجعية  (%1)</translation>
        </message>
        <message>
            <source>Display %1 live</source>
            <translation>عرض %1 مباشرة</translation>
        </message>
        <message>
            <source>Not in this translation</source>
            <translation>غير موجود في هذه الترجمة</translation>
        </message>
        <message>
            <source>Loading…</source>
            <translation>جارٍ التحميل…</translation>
        </message>
    </context>
    <context>
        <name>ryx::SetlistSuggesterDialog</name>
        <message>
            <source>Suggest Setlist</source>
            <translation>اقتراح قائمة ترانيم</translation>
        </message>
        <message>
            <source>BRIEF</source>
            <translation>الموجز</translation>
        </message>
        <message>
            <source>From recent transcript</source>
            <translation>من النص الأخير</translation>
        </message>
        <message>
            <source>SUGGESTIONS</source>
            <translation>الاقتراحات</translation>
        </message>
        <message>
            <source>No suggestions yet — type a brief and tap Suggest.</source>
            <translation>لا توجد اقتراحات بعد — اكتب موجزًا وانقر «اقتراح».</translation>
        </message>
        <message>
            <source>Sermon scripture, theme or keywords. Kelvane compares them with the tags, titles and lyrics in your library.</source>
            <translation>نص العظة أو موضوعها أو كلمات مفتاحية. يقارنها Kelvane بالوسوم والعناوين وكلمات الترانيم في مكتبتك.</translation>
        </message>
    </context>
    <context>
        <name>ryx::ShellWindow</name>
        <message>
            <source>Heard scripture: %1</source>
            <translation>نص مسموع من الكتاب المقدس: %1</translation>
        </message>
        <message>
            <source>Detection: FOLLOW — it will change the screens again</source>
            <translation>الاكتشاف: متابعة — سيغيّر الشاشات مجددًا</translation>
        </message>
        <message>
            <source>Detection: SUGGEST — it will only offer what it hears</source>
            <translation>الاكتشاف: اقتراح — سيعرض ما يسمعه فقط</translation>
        </message>
        <message>
            <source>Detection: HOLD — still listening, screens are yours</source>
            <translation>الاكتشاف: تثبيت — ما زال يستمع، والشاشات بيدك</translation>
        </message>
        <message>
            <source>Detection microphone back — listening again</source>
            <translation>عاد ميكروفون الاكتشاف — الاستماع مستمر</translation>
        </message>
        <message>
            <source>%1 is in your Library — added to the plan, not taken live.</source>
            <translation>%1 موجودة في مكتبتك — أُضيفت إلى الخطة ولم تُعرض مباشرة.</translation>
        </message>
        <message>
            <source>Sounds like %1. It isn't in your Library — import it from SongSelect under your CCLI licence.</source>
            <translation>تبدو مثل %1. ليست في مكتبتك — استوردها من SongSelect بترخيص CCLI الخاص بك.</translation>
        </message>
        <message>
            <source>This PC fell behind with Large v3 Turbo, so Kelvane switched to the faster model.</source>
            <translation>تأخر هذا الحاسوب مع Large v3 Turbo، فانتقل Kelvane إلى النموذج الأسرع.</translation>
        </message>
        <message>
            <source>%1 is not in this translation.</source>
            <translation>%1 غير موجود في هذه الترجمة.</translation>
        </message>
        <message>
            <source>%1 is live.</source>
            <translation>%1 مباشر الآن.</translation>
        </message>
        <message>
            <source>No speech model is set. Choose one in Detection Settings to start listening.</source>
            <translation>لم يُحدَّد نموذج كلام. اختر واحدًا في إعدادات الاكتشاف لبدء الاستماع.</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;ملف</translation>
        </message>
        <message>
            <source>New Service</source>
            <translation>خدمة جديدة</translation>
        </message>
        <message>
            <source>New Cue…</source>
            <translation>إشارة جديدة…</translation>
        </message>
        <message>
            <source>New Song…</source>
            <translation>ترنيمة جديدة…</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>استيراد</translation>
        </message>
        <message>
            <source>File…</source>
            <translation>ملف…</translation>
        </message>
        <message>
            <source>Planning Center…</source>
            <translation>Planning Center…</translation>
        </message>
        <message>
            <source>Public-Domain Hymns</source>
            <translation>ترانيم من الملك العام</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>تصدير</translation>
        </message>
        <message>
            <source>Presentation…</source>
            <translation>عرض تقديمي…</translation>
        </message>
        <message>
            <source>Current Service as Kelvane Playlist…</source>
            <translation>الخدمة الحالية كقائمة تشغيل Kelvane…</translation>
        </message>
        <message>
            <source>Back Up Library to Documents</source>
            <translation>نسخ المكتبة احتياطيًا إلى المستندات</translation>
        </message>
        <message>
            <source>Show Kelvane Folder</source>
            <translation>إظهار مجلد Kelvane</translation>
        </message>
        <message>
            <source>Extras Download…</source>
            <translation>تنزيل الإضافات…</translation>
        </message>
        <message>
            <source>Preferences…</source>
            <translation>التفضيلات…</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>خروج</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;تحرير</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>تراجع</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>إعادة</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>قص</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>نسخ</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>لصق</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>تحديد الكل</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>&amp;عرض</translation>
        </message>
        <message>
            <source>Command Palette</source>
            <translation>لوحة الأوامر</translation>
        </message>
        <message>
            <source>Quick Screen…</source>
            <translation>شاشة سريعة…</translation>
        </message>
        <message>
            <source>&amp;Output</source>
            <translation>الإ&amp;خراج</translation>
        </message>
        <message>
            <source>Screen Setup…</source>
            <translation>إعداد الشاشات…</translation>
        </message>
        <message>
            <source>Venues…</source>
            <translation>الأماكن…</translation>
        </message>
        <message>
            <source>Translation Overlay…</source>
            <translation>طبقة الترجمة الفورية…</translation>
        </message>
        <message>
            <source>Suggest Setlist…</source>
            <translation>اقتراح قائمة ترانيم…</translation>
        </message>
        <message>
            <source>Stock Media…</source>
            <translation>وسائط جاهزة…</translation>
        </message>
        <message>
            <source>Preaching Manager…</source>
            <translation>مدير الوعظ…</translation>
        </message>
        <message>
            <source>Reading Plans…</source>
            <translation>خطط القراءة…</translation>
        </message>
        <message>
            <source>Reference Scanner…</source>
            <translation>ماسح الشواهد…</translation>
        </message>
        <message>
            <source>Themes…</source>
            <translation>السمات…</translation>
        </message>
        <message>
            <source>Stage Layout…</source>
            <translation>تخطيط المسرح…</translation>
        </message>
        <message>
            <source>Next Slide</source>
            <translation>الشريحة التالية</translation>
        </message>
        <message>
            <source>Previous Slide</source>
            <translation>الشريحة السابقة</translation>
        </message>
        <message>
            <source>Toggle Blank</source>
            <translation>تبديل الإخفاء</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>مسح</translation>
        </message>
        <message>
            <source>Stream…</source>
            <translation>البث…</translation>
        </message>
        <message>
            <source>&amp;Workspace</source>
            <translation>مساحة ال&amp;عمل</translation>
        </message>
        <message>
            <source>Stage</source>
            <translation>المسرح</translation>
        </message>
        <message>
            <source>Song</source>
            <translation>ترنيمة</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>تعديل</translation>
        </message>
        <message>
            <source>Bible</source>
            <translation>الكتاب المقدس</translation>
        </message>
        <message>
            <source>Looks</source>
            <translation>المظاهر</translation>
        </message>
        <message>
            <source>Cue Plan</source>
            <translation>خطة الإشارات</translation>
        </message>
        <message>
            <source>Toggle Media Tray</source>
            <translation>إظهار/إخفاء درج الوسائط</translation>
        </message>
        <message>
            <source>Toggle Audience Screen</source>
            <translation>تشغيل/إيقاف شاشة الحضور</translation>
        </message>
        <message>
            <source>Toggle Stage Screen</source>
            <translation>تشغيل/إيقاف شاشة المسرح</translation>
        </message>
        <message>
            <source>Start / Stop Remote Server</source>
            <translation>بدء / إيقاف خادم التحكم عن بُعد</translation>
        </message>
        <message>
            <source>Logo / Watermark…</source>
            <translation>الشعار / العلامة المائية…</translation>
        </message>
        <message>
            <source>Go On Air</source>
            <translation>البدء على الهواء</translation>
        </message>
        <message>
            <source>Hold / Resume Service</source>
            <translation>تثبيت / استئناف الخدمة</translation>
        </message>
        <message>
            <source>End Service</source>
            <translation>إنهاء الخدمة</translation>
        </message>
        <message>
            <source>&amp;Detection</source>
            <translation>الا&amp;كتشاف</translation>
        </message>
        <message>
            <source>Toggle Listening</source>
            <translation>تشغيل/إيقاف الاستماع</translation>
        </message>
        <message>
            <source>Hold Detection</source>
            <translation>تثبيت الاكتشاف</translation>
        </message>
        <message>
            <source>Detection Follows Live</source>
            <translation>الاكتشاف يتابع مباشرة</translation>
        </message>
        <message>
            <source>Detection Suggests Only</source>
            <translation>الاكتشاف يقترح فقط</translation>
        </message>
        <message>
            <source>Detection Settings…</source>
            <translation>إعدادات الاكتشاف…</translation>
        </message>
        <message>
            <source>Learned Transcriptions…</source>
            <translation>التفريغات المُتعلَّمة…</translation>
        </message>
        <message>
            <source>Auto (songs + scripture)</source>
            <translation>تلقائي (ترانيم + الكتاب المقدس)</translation>
        </message>
        <message>
            <source>AUTO</source>
            <translation>تلقائي</translation>
        </message>
        <message>
            <source>Songs Only</source>
            <translation>الترانيم فقط</translation>
        </message>
        <message>
            <source>SONG</source>
            <translation>ترنيمة</translation>
        </message>
        <message>
            <source>Bible Only</source>
            <translation>الكتاب المقدس فقط</translation>
        </message>
        <message>
            <source>BIBLE</source>
            <translation>الكتاب المقدس</translation>
        </message>
        <message>
            <source>Share anonymous usage data</source>
            <translation>مشاركة بيانات استخدام مجهولة الهوية</translation>
        </message>
        <message>
            <source>…including song titles</source>
            <translation>…بما في ذلك عناوين الترانيم</translation>
        </message>
        <message>
            <source>Ed&amp;itors</source>
            <translation>الم&amp;حررات</translation>
        </message>
        <message>
            <source>Look Editor</source>
            <translation>محرر المظاهر</translation>
        </message>
        <message>
            <source>Reflow</source>
            <translation>إعادة التوزيع</translation>
        </message>
        <message>
            <source>Arrangements</source>
            <translation>ترتيب الأقسام</translation>
        </message>
        <message>
            <source>Add a song cue first to build an arrangement.</source>
            <translation>أضف إشارة ترنيمة أولًا لبناء ترتيب أقسام.</translation>
        </message>
        <message>
            <source>Lower Thirds</source>
            <translation>الأشرطة السفلية</translation>
        </message>
        <message>
            <source>Background Inspector</source>
            <translation>فاحص الخلفية</translation>
        </message>
        <message>
            <source>Scripture Study</source>
            <translation>دراسة الكتاب المقدس</translation>
        </message>
        <message>
            <source>Past Recordings…</source>
            <translation>التسجيلات السابقة…</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>م&amp;ساعدة</translation>
        </message>
        <message>
            <source>Keyboard Shortcuts</source>
            <translation>اختصارات لوحة المفاتيح</translation>
        </message>
        <message>
            <source>Reveal Whisper Model Folder</source>
            <translation>إظهار مجلد نماذج Whisper</translation>
        </message>
        <message>
            <source>Check for Updates…</source>
            <translation>التحقق من التحديثات…</translation>
        </message>
        <message>
            <source>Sign In…</source>
            <translation>تسجيل الدخول…</translation>
        </message>
        <message>
            <source>What's New</source>
            <translation>ما الجديد</translation>
        </message>
        <message>
            <source>Welcome Tour</source>
            <translation>جولة الترحيب</translation>
        </message>
        <message>
            <source>Slides and output</source>
            <translation>الشرائح والإخراج</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>فتح</translation>
        </message>
        <message>
            <source>Library backed up</source>
            <translation>نُسخت المكتبة احتياطيًا</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>موافق</translation>
        </message>
        <message>
            <source>Show in Explorer</source>
            <translation>إظهار في المستكشف</translation>
        </message>
        <message>
            <source>Output closed</source>
            <translation>أُغلق المخرج</translation>
        </message>
        <message>
            <source>Output on external display</source>
            <translation>المخرج على شاشة خارجية</translation>
        </message>
        <message>
            <source>Stage display closed</source>
            <translation>أُغلقت شاشة المسرح</translation>
        </message>
        <message>
            <source>Stage display shown</source>
            <translation>ظهرت شاشة المسرح</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>مباشر</translation>
        </message>
        <message>
            <source>STREAM</source>
            <translation>بث</translation>
        </message>
        <message>
            <source>Your Library already has every hymn in the pack.</source>
            <translation>مكتبتك تحتوي بالفعل على كل ترانيم الحزمة.</translation>
        </message>
        <message>
            <source>Added %1 public-domain hymns to your Library.</source>
            <translation>أُضيفت %1 ترانيم من الملك العام إلى مكتبتك.</translation>
        </message>
        <message>
            <source>Streaming live</source>
            <translation>البث المباشر جارٍ</translation>
        </message>
        <message>
            <source>Stream stopped</source>
            <translation>توقف البث</translation>
        </message>
        <message>
            <source>Media error — </source>
            <translation>خطأ في الوسائط — </translation>
        </message>
        <message>
            <source>Audio — %1: %2</source>
            <translation>الصوت — %1: %2</translation>
        </message>
        <message>
            <source>Couldn’t play “%1” — the audio file is missing or can’t be read.</source>
            <translation>تعذّر تشغيل «%1» — ملف الصوت مفقود أو لا يمكن قراءته.</translation>
        </message>
        <message>
            <source>The front-of-house audio device isn’t connected — sound is playing on this PC’s default output.</source>
            <translation>جهاز صوت القاعة غير متصل — يُشغَّل الصوت على المخرج الافتراضي لهذا الحاسوب.</translation>
        </message>
        <message>
            <source>Remote stopped</source>
            <translation>توقف التحكم عن بُعد</translation>
        </message>
        <message>
            <source>Remote: %1</source>
            <translation>التحكم عن بُعد: %1</translation>
        </message>
        <message>
            <source>Remote: failed to bind :7001</source>
            <translation>التحكم عن بُعد: تعذّر فتح المنفذ 7001</translation>
        </message>
        <message>
            <source>Remote: %1  ·  %2 device(s)</source>
            <translation>التحكم عن بُعد: %1  ·  %2 جهاز</translation>
        </message>
        <message>
            <source>New service started.</source>
            <translation>بدأت خدمة جديدة.</translation>
        </message>
        <message>
            <source>The running order is empty — add songs before exporting it.</source>
            <translation>ترتيب الخدمة فارغ — أضف ترانيم قبل تصديره.</translation>
        </message>
        <message>
            <source>Service</source>
            <translation>الخدمة</translation>
        </message>
        <message>
            <source>Export Service</source>
            <translation>تصدير الخدمة</translation>
        </message>
        <message>
            <source>Kelvane Playlist (*.ryxPlaylist)</source>
            <translation>قائمة تشغيل Kelvane (*.ryxPlaylist)</translation>
        </message>
        <message>
            <source>Exported from Kelvane</source>
            <translation>مُصدَّر من Kelvane</translation>
        </message>
        <message>
            <source>Exported the service to %1</source>
            <translation>صُدّرت الخدمة إلى %1</translation>
        </message>
        <message>
            <source>Couldn't export the service: %1</source>
            <translation>تعذّر تصدير الخدمة: %1</translation>
        </message>
        <message>
            <source>Export Presentation</source>
            <translation>تصدير العرض التقديمي</translation>
        </message>
        <message>
            <source>Exported %1 cue(s) to %2</source>
            <translation>صُدّرت %1 إشارة إلى %2</translation>
        </message>
        <message>
            <source>Export failed: could not write %1</source>
            <translation>فشل التصدير: تعذّرت كتابة %1</translation>
        </message>
        <message>
            <source>%1 is not available in this build.</source>
            <translation>%1 غير متوفر في هذا الإصدار.</translation>
        </message>
        <message>
            <source>NO VENUE</source>
            <translation>لا مكان</translation>
        </message>
        <message>
            <source>Pick a venue</source>
            <translation>اختر مكانًا</translation>
        </message>
        <message>
            <source>NDI SDK not installed. Click to see install instructions.</source>
            <translation>NDI غير مثبّت. انقر لرؤية تعليمات التثبيت.</translation>
        </message>
        <message>
            <source>%1 of %2 NDI screens are sending.</source>
            <translation>%1 من %2 شاشات NDI ترسل.</translation>
        </message>
        <message>
            <source>NDI ready — set a screen's destination to NDI in Screen Setup.</source>
            <translation>NDI جاهز — اجعل وجهة شاشة NDI في إعداد الشاشات.</translation>
        </message>
        <message numerus="yes">
            <source>%n screen(s) on the network.</source>
            <translation>
                <numerusform>لا توجد شاشات على الشبكة (%n).</numerusform>
                <numerusform>شاشة واحدة على الشبكة (%n).</numerusform>
                <numerusform>شاشتان على الشبكة (%n).</numerusform>
                <numerusform>%n شاشات على الشبكة.</numerusform>
                <numerusform>%n شاشة على الشبكة.</numerusform>
                <numerusform>%n شاشة على الشبكة.</numerusform>
            </translation>
        </message>
        <message>
            <source>Connecting to the ATEM switcher…</source>
            <translation>جارٍ الاتصال بمبدّل ATEM…</translation>
        </message>
        <message>
            <source>The ATEM switcher is connected.</source>
            <translation>مبدّل ATEM متصل.</translation>
        </message>
        <message>
            <source>The ATEM switcher is not answering. Trying again every %1 seconds.</source>
            <translation>مبدّل ATEM لا يستجيب. تُعاد المحاولة كل %1 ثانية.</translation>
        </message>
        <message>
            <source>live</source>
            <translation>مباشر</translation>
        </message>
        <message>
            <source>blanked</source>
            <translation>مُخفى</translation>
        </message>
        <message>
            <source>disabled</source>
            <translation>معطَّل</translation>
        </message>
        <message>
            <source>no display</source>
            <translation>لا توجد شاشة</translation>
        </message>
        <message>
            <source>IDLE</source>
            <translation>خامل</translation>
        </message>
        <message>
            <source>Toggle song/scripture detection</source>
            <translation>تشغيل/إيقاف اكتشاف الترانيم والكتاب المقدس</translation>
        </message>
        <message>
            <source>MIC LOST</source>
            <translation>انقطع الميكروفون</translation>
        </message>
        <message>
            <source>LISTENING</source>
            <translation>يستمع</translation>
        </message>
        <message>
            <source>OP MIC</source>
            <translation>ميكروفون المشغّل</translation>
        </message>
        <message>
            <source>MIC DENIED</source>
            <translation>الميكروفون مرفوض</translation>
        </message>
        <message>
            <source>Operator mic — voice commands. Click to start.</source>
            <translation>ميكروفون المشغّل — أوامر صوتية. انقر للبدء.</translation>
        </message>
        <message>
            <source>Operator mic starting…</source>
            <translation>جارٍ تشغيل ميكروفون المشغّل…</translation>
        </message>
        <message>
            <source>Operator mic active — say 'next', 'blank', 'show John 3:16'. Click to stop.</source>
            <translation>ميكروفون المشغّل نشط — قل «التالي» أو «إخفاء» أو «اعرض يوحنا 3:16». انقر للإيقاف.</translation>
        </message>
        <message>
            <source>REC</source>
            <translation>تسجيل</translation>
        </message>
        <message>
            <source>START</source>
            <translation>بدء</translation>
        </message>
        <message>
            <source>Preparing speech model…</source>
            <translation>جارٍ تجهيز نموذج الكلام…</translation>
        </message>
        <message>
            <source>Kelvane is loading its speech model so detection is ready when you start listening.</source>
            <translation>يحمّل Kelvane نموذج الكلام ليكون الاكتشاف جاهزًا عندما تبدأ الاستماع.</translation>
        </message>
        <message>
            <source>STAGE</source>
            <translation>المسرح</translation>
        </message>
        <message>
            <source>EDIT</source>
            <translation>تعديل</translation>
        </message>
        <message>
            <source>LOOKS</source>
            <translation>المظاهر</translation>
        </message>
        <message>
            <source>CUE PLAN</source>
            <translation>خطة الإشارات</translation>
        </message>
        <message>
            <source>EDITORS</source>
            <translation>المحررات</translation>
        </message>
        <message>
            <source>STOP</source>
            <translation>إيقاف</translation>
        </message>
        <message>
            <source>SCENE</source>
            <translation>مشهد</translation>
        </message>
        <message>
            <source>ADD</source>
            <translation>إضافة</translation>
        </message>
        <message>
            <source>Capture the current output state (cue, look, blank, lanes) as a scene.</source>
            <translation>التقط حالة المخرج الحالية (الإشارة، المظهر، الإخفاء، المسارات) كمشهد.</translation>
        </message>
        <message>
            <source>Inbox — %1</source>
            <translation>صندوق الوارد — %1</translation>
        </message>
        <message numerus="yes">
            <source>Clear the running order and start a new service?

%n cue(s) will be removed. Songs in your library are not affected.</source>
            <translation>
                <numerusform>مسح ترتيب الخدمة وبدء خدمة جديدة؟

لن تُزال أي إشارات (%n). لا تتأثر الترانيم في مكتبتك.</numerusform>
                <numerusform>مسح ترتيب الخدمة وبدء خدمة جديدة؟

ستُزال إشارة واحدة (%n). لا تتأثر الترانيم في مكتبتك.</numerusform>
                <numerusform>مسح ترتيب الخدمة وبدء خدمة جديدة؟

ستُزال إشارتان (%n). لا تتأثر الترانيم في مكتبتك.</numerusform>
                <numerusform>مسح ترتيب الخدمة وبدء خدمة جديدة؟

ستُزال %n إشارات. لا تتأثر الترانيم في مكتبتك.</numerusform>
                <numerusform>مسح ترتيب الخدمة وبدء خدمة جديدة؟

ستُزال %n إشارة. لا تتأثر الترانيم في مكتبتك.</numerusform>
                <numerusform>مسح ترتيب الخدمة وبدء خدمة جديدة؟

ستُزال %n إشارة. لا تتأثر الترانيم في مكتبتك.</numerusform>
            </translation>
        </message>
        <message>
            <source>How sure Kelvane is of the lyrics it hears — green when sure enough to move on by itself.</source>
            <translation>مدى ثقة Kelvane بالكلمات التي يسمعها — يصبح أخضر عندما تكفي الثقة للانتقال من تلقاء نفسه.</translation>
        </message>
        <message numerus="yes">
            <source>%n action(s) — click to trigger</source>
            <translation>
                <numerusform>لا إجراءات (%n) — انقر للتنفيذ</numerusform>
                <numerusform>إجراء واحد (%n) — انقر للتنفيذ</numerusform>
                <numerusform>إجراءان (%n) — انقر للتنفيذ</numerusform>
                <numerusform>%n إجراءات — انقر للتنفيذ</numerusform>
                <numerusform>%n إجراءً — انقر للتنفيذ</numerusform>
                <numerusform>%n إجراء — انقر للتنفيذ</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ryx::SignInPromptOverlay</name>
        <message>
            <source>Sign in to your Kelvane account</source>
            <translation>سجّل الدخول إلى حساب Kelvane</translation>
        </message>
        <message>
            <source>Unlock licensed Bibles, cloud sync, and priority support.</source>
            <translation>افتح الأناجيل المرخّصة والمزامنة السحابية والدعم ذا الأولوية.</translation>
        </message>
        <message>
            <source>SIGN IN</source>
            <translation>تسجيل الدخول</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>تجاهل</translation>
        </message>
    </context>
    <context>
        <name>ryx::SlideEditDialog</name>
        <message>
            <source>Edit Slide</source>
            <translation>تعديل الشريحة</translation>
        </message>
        <message>
            <source>Only text slides are editable from this dialog.</source>
            <translation>يمكن تعديل الشرائح النصية فقط من هذه النافذة.</translation>
        </message>
        <message>
            <source>Section label (optional)</source>
            <translation>اسم القسم (اختياري)</translation>
        </message>
        <message>
            <source>e.g. Verse 1</source>
            <translation>مثال: المقطع 1</translation>
        </message>
        <message>
            <source>Lines</source>
            <translation>الأسطر</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>حفظ</translation>
        </message>
    </context>
    <context>
        <name>ryx::SlideGridDialog</name>
        <message>
            <source>Slide Grid</source>
            <translation>شبكة الشرائح</translation>
        </message>
        <message>
            <source>Click a slide to take it live.</source>
            <translation>انقر شريحة لعرضها مباشرة.</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>تم</translation>
        </message>
        <message>
            <source>These slides were changed elsewhere while the grid was open. The grid now shows them as they are.</source>
            <translation>تغيّرت هذه الشرائح في مكان آخر أثناء فتح الشبكة. تعرضها الشبكة الآن كما هي.</translation>
        </message>
        <message>
            <source>This cue was removed from the cue plan while the grid was open.</source>
            <translation>أُزيلت هذه الإشارة من خطة الإشارات أثناء فتح الشبكة.</translation>
        </message>
        <message numerus="yes">
            <source>%n slide(s)</source>
            <translation>
                <numerusform>لا شرائح (%n)</numerusform>
                <numerusform>شريحة واحدة (%n)</numerusform>
                <numerusform>شريحتان (%n)</numerusform>
                <numerusform>%n شرائح</numerusform>
                <numerusform>%n شريحة</numerusform>
                <numerusform>%n شريحة</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ryx::SongBankCard</name>
        <message>
            <source>Fingerprint your OWN recordings so Kelvane recognises a song by sound — ideal when you play an original or studio track. The audio never leaves this computer; only a compact fingerprint is stored, not the recording itself.</source>
            <translation>أنشئ بصمة لتسجيلاتك أنت ليتعرّف Kelvane على الترنيمة من صوتها — مثالي عند تشغيل عمل أصلي أو تسجيل استوديو. لا يغادر الصوت هذا الحاسوب أبدًا؛ تُحفظ بصمة صغيرة فقط، لا التسجيل نفسه.</translation>
        </message>
        <message>
            <source>Add recordings…</source>
            <translation>إضافة تسجيلات…</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>إزالة</translation>
        </message>
        <message>
            <source>Reveal folder</source>
            <translation>إظهار المجلد</translation>
        </message>
        <message>
            <source>Recordings are heard as soon as they are added. Acoustic ID runs only while the bank holds recordings: it matches those exact recordings, never a choir singing live. Nothing is uploaded; this is your own audio, fingerprinted on this machine.</source>
            <translation>تُسمع التسجيلات فور إضافتها. يعمل التعرّف الصوتي فقط عندما يحتوي البنك على تسجيلات: يطابق تلك التسجيلات بعينها، ولا يطابق أبدًا جوقة ترنّم مباشرة. لا يُرفع شيء؛ هذا صوتك أنت، تُنشأ بصمته على هذا الجهاز.</translation>
        </message>
        <message>
            <source>Some recordings could not be read</source>
            <translation>تعذّرت قراءة بعض التسجيلات</translation>
        </message>
        <message>
            <source>Song Bank not saved</source>
            <translation>لم يُحفظ بنك الترانيم</translation>
        </message>
        <message>
            <source>The Song Bank could not be saved. The recordings you added or removed will not be kept.</source>
            <translation>تعذّر حفظ بنك الترانيم. لن تُحفظ التسجيلات التي أضفتها أو أزلتها.</translation>
        </message>
    </context>
    <context>
        <name>ryx::SongDocument</name>
        <message>
            <source>Untitled</source>
            <translation>بلا عنوان</translation>
        </message>
    </context>
    <context>
        <name>ryx::SongSuggestionBanner</name>
        <message>
            <source>SONG HEARD</source>
            <translation>سُمعت ترنيمة</translation>
        </message>
        <message>
            <source>Find on SongSelect</source>
            <translation>البحث في SongSelect</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>تجاهل</translation>
        </message>
    </context>
    <context>
        <name>ryx::SongWorkspace</name>
        <message>
            <source>First slide</source>
            <translation>الشريحة الأولى</translation>
        </message>
        <message>
            <source>Last slide</source>
            <translation>الشريحة الأخيرة</translation>
        </message>
        <message>
            <source>First and last</source>
            <translation>الأولى والأخيرة</translation>
        </message>
        <message>
            <source>Every slide</source>
            <translation>كل شريحة</translation>
        </message>
        <message>
            <source>None</source>
            <translation>لا شيء</translation>
        </message>
    </context>
    <context>
        <name>ryx::SplashOverlay</name>
        <message>
            <source>the room speaks. the slides follow.</source>
            <translation>القاعة تتكلم، والشرائح تتبع.</translation>
        </message>
        <message>
            <source>Starting…</source>
            <translation>جارٍ البدء…</translation>
        </message>
        <message>
            <source>Version %1</source>
            <translation>الإصدار %1</translation>
        </message>
    </context>
    <context>
        <name>ryx::StageDisplayLayoutEditor</name>
        <message>
            <source>Stage Editor</source>
            <translation>محرر المسرح</translation>
        </message>
        <message>
            <source>STAGE EDITOR</source>
            <translation>محرر المسرح</translation>
        </message>
        <message>
            <source>+ Text</source>
            <translation>+ نص</translation>
        </message>
        <message>
            <source>+ Live</source>
            <translation>+ مباشر</translation>
        </message>
        <message>
            <source>+ Shape</source>
            <translation>+ شكل</translation>
        </message>
        <message>
            <source>+ Image</source>
            <translation>+ صورة</translation>
        </message>
        <message>
            <source>+ Video</source>
            <translation>+ فيديو</translation>
        </message>
        <message>
            <source>Make Live</source>
            <translation>جعله مباشرًا</translation>
        </message>
        <message>
            <source>Push this layout to the stage display.</source>
            <translation>إرسال هذا التخطيط إلى شاشة المسرح.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>إغلاق</translation>
        </message>
        <message>
            <source>PRESETS</source>
            <translation>القوالب الجاهزة</translation>
        </message>
        <message>
            <source>Pick a preset to start, drag slots to reposition, then Make Live.</source>
            <translation>اختر قالبًا للبدء، واسحب الخانات لتغيير مواضعها، ثم «جعله مباشرًا».</translation>
        </message>
        <message>
            <source>SAVED LAYOUTS</source>
            <translation>التخطيطات المحفوظة</translation>
        </message>
        <message>
            <source>Save current…</source>
            <translation>حفظ الحالي…</translation>
        </message>
        <message>
            <source>INSPECTOR</source>
            <translation>الخصائص</translation>
        </message>
        <message>
            <source>Choose video</source>
            <translation>اختر فيديو</translation>
        </message>
        <message>
            <source>Choose image</source>
            <translation>اختر صورة</translation>
        </message>
        <message>
            <source>Choose %1</source>
            <translation>اختر %1</translation>
        </message>
        <message>
            <source>Save Stage Layout</source>
            <translation>حفظ تخطيط المسرح</translation>
        </message>
        <message>
            <source>Layout name</source>
            <translation>اسم التخطيط</translation>
        </message>
        <message>
            <source>Untitled</source>
            <translation>بلا عنوان</translation>
        </message>
        <message>
            <source>Delete Layout</source>
            <translation>حذف التخطيط</translation>
        </message>
        <message>
            <source>Live ✓</source>
            <translation>مباشر ✓</translation>
        </message>
        <message>
            <source>This layout</source>
            <translation>هذا التخطيط</translation>
        </message>
        <message>
            <source>Select a slot to edit</source>
            <translation>اختر خانة لتعديلها</translation>
        </message>
        <message>
            <source>LIVE TEXT</source>
            <translation>نص مباشر</translation>
        </message>
        <message>
            <source>TEXT</source>
            <translation>النص</translation>
        </message>
        <message>
            <source>OBJECT</source>
            <translation>الكائن</translation>
        </message>
        <message>
            <source>Fill Color</source>
            <translation>لون التعبئة</translation>
        </message>
        <message>
            <source>FILL</source>
            <translation>التعبئة</translation>
        </message>
        <message>
            <source>SOURCE</source>
            <translation>المصدر</translation>
        </message>
        <message>
            <source>Choose file…</source>
            <translation>اختيار ملف…</translation>
        </message>
        <message>
            <source>SIZE</source>
            <translation>الحجم</translation>
        </message>
        <message>
            <source>Text Color</source>
            <translation>لون النص</translation>
        </message>
        <message>
            <source>COLOR</source>
            <translation>اللون</translation>
        </message>
        <message>
            <source>Bold</source>
            <translation>عريض</translation>
        </message>
        <message>
            <source>ALIGN</source>
            <translation>المحاذاة</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>يسار</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>وسط</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>يمين</translation>
        </message>
        <message>
            <source>Text down keeps long verses inside the box instead of cutting them off.</source>
            <translation>«تصغير النص» يُبقي الآيات الطويلة داخل المربع بدل قطعها.</translation>
        </message>
        <message>
            <source>None</source>
            <translation>لا شيء</translation>
        </message>
        <message>
            <source>Text up or down</source>
            <translation>تكبير أو تصغير النص</translation>
        </message>
        <message>
            <source>Text up</source>
            <translation>تكبير النص</translation>
        </message>
        <message>
            <source>Text down</source>
            <translation>تصغير النص</translation>
        </message>
        <message>
            <source>Scaling</source>
            <translation>التحجيم</translation>
        </message>
        <message>
            <source>Min</source>
            <translation>أدنى</translation>
        </message>
        <message>
            <source>Max</source>
            <translation>أقصى</translation>
        </message>
        <message>
            <source>OPACITY</source>
            <translation>العتامة</translation>
        </message>
        <message>
            <source>FRAME (1920×1080)</source>
            <translation>الإطار (1920×1080)</translation>
        </message>
        <message>
            <source>Delete slot</source>
            <translation>حذف الخانة</translation>
        </message>
    </context>
    <context>
        <name>ryx::StageDisplayWindow</name>
        <message>
            <source>Image</source>
            <translation>صورة</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>فيديو</translation>
        </message>
        <message>
            <source>Kelvane Stage Display</source>
            <translation>شاشة المسرح في Kelvane</translation>
        </message>
        <message>
            <source>Slide %1 of %2</source>
            <translation>الشريحة %1 من %2</translation>
        </message>
        <message>
            <source>Cue %1 of %2</source>
            <translation>الإشارة %1 من %2</translation>
        </message>
    </context>
    <context>
        <name>ryx::StageEditorDialog</name>
        <message>
            <source>Stage Editor</source>
            <translation>محرر المسرح</translation>
        </message>
        <message>
            <source>Undo (Ctrl+Z)</source>
            <translation>تراجع (Ctrl+Z)</translation>
        </message>
        <message>
            <source>Redo (Ctrl+Shift+Z)</source>
            <translation>إعادة (Ctrl+Shift+Z)</translation>
        </message>
        <message>
            <source>Make Live</source>
            <translation>جعله مباشرًا</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>إغلاق</translation>
        </message>
        <message>
            <source>LAYOUTS</source>
            <translation>التخطيطات</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>الافتراضي</translation>
        </message>
        <message>
            <source>OBJECTS</source>
            <translation>الكائنات</translation>
        </message>
        <message>
            <source>Current Slide</source>
            <translation>الشريحة الحالية</translation>
        </message>
        <message>
            <source>Next Cue</source>
            <translation>الإشارة التالية</translation>
        </message>
        <message>
            <source>Cue Title</source>
            <translation>عنوان الإشارة</translation>
        </message>
        <message>
            <source>Clock</source>
            <translation>الساعة</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>نص</translation>
        </message>
        <message>
            <source>Shape</source>
            <translation>شكل</translation>
        </message>
        <message>
            <source>INSPECTOR</source>
            <translation>الخصائص</translation>
        </message>
        <message>
            <source>Select an object to edit, or add one from the sidebar.</source>
            <translation>اختر كائنًا لتعديله، أو أضف واحدًا من الشريط الجانبي.</translation>
        </message>
        <message>
            <source>TEXT</source>
            <translation>النص</translation>
        </message>
        <message>
            <source>SIZE</source>
            <translation>الحجم</translation>
        </message>
        <message>
            <source>COLOR</source>
            <translation>اللون</translation>
        </message>
        <message>
            <source>Object Color</source>
            <translation>لون الكائن</translation>
        </message>
        <message>
            <source>POSITION</source>
            <translation>الموضع</translation>
        </message>
        <message>
            <source>Delete object</source>
            <translation>حذف الكائن</translation>
        </message>
        <message>
            <source>Live ✓</source>
            <translation>مباشر ✓</translation>
        </message>
        <message>
            <source>This stage screen</source>
            <translation>شاشة المسرح هذه</translation>
        </message>
    </context>
    <context>
        <name>ryx::StageWorkspace</name>
        <message>
            <source>No cue live</source>
            <translation>لا توجد إشارة مباشرة</translation>
        </message>
        <message>
            <source>Pick a cue from the sidebar, or sing — auto-detection will jump here.</source>
            <translation>اختر إشارة من الشريط الجانبي، أو رنّم — سينتقل الاكتشاف التلقائي إلى هنا.</translation>
        </message>
        <message>
            <source>NEXT</source>
            <translation>التالي</translation>
        </message>
    </context>
    <context>
        <name>ryx::StreamPanelDialog</name>
        <message>
            <source>Stream</source>
            <translation>البث</translation>
        </message>
        <message>
            <source>STREAM</source>
            <translation>البث</translation>
        </message>
        <message>
            <source>Live · %1 frames</source>
            <translation>مباشر · %1 إطار</translation>
        </message>
        <message>
            <source>Stream shows</source>
            <translation>البث يعرض</translation>
        </message>
        <message>
            <source>Lyrics and verses go out as lower thirds.</source>
            <translation>تُرسل الكلمات والآيات كأشرطة سفلية.</translation>
        </message>
        <message>
            <source>Lyrics and verses go out full screen. Turn on lower thirds in a theme and give this screen that theme to stream the broadcast look.</source>
            <translation>تُرسل الكلمات والآيات بملء الشاشة. فعّل الأشرطة السفلية في سمة وأعطِ هذه الشاشة تلك السمة لبث مظهر البث التلفزيوني.</translation>
        </message>
        <message>
            <source>Video Input</source>
            <translation>مدخل الفيديو</translation>
        </message>
        <message>
            <source>Show camera as program layer</source>
            <translation>إظهار الكاميرا كطبقة البرنامج</translation>
        </message>
        <message>
            <source>None (slide only)</source>
            <translation>لا شيء (الشريحة فقط)</translation>
        </message>
        <message>
            <source>Camera off</source>
            <translation>الكاميرا متوقفة</translation>
        </message>
        <message>
            <source>Slide only — no camera selected</source>
            <translation>الشريحة فقط — لم تُختر كاميرا</translation>
        </message>
        <message>
            <source>Audio Input</source>
            <translation>مدخل الصوت</translation>
        </message>
        <message>
            <source>None (no audio)</source>
            <translation>لا شيء (بلا صوت)</translation>
        </message>
        <message>
            <source>Mic, audio interface, mixer, or loopback (e.g. BlackHole) encoded as AAC alongside the video. None streams picture only — most platforms reject a video-only ingest.</source>
            <translation>ميكروفون أو واجهة صوت أو خلاط أو مدخل داخلي (مثل BlackHole) يُرمَّز بصيغة AAC مع الفيديو. «لا شيء» يبث الصورة فقط — ومعظم المنصات ترفض البث بلا صوت.</translation>
        </message>
        <message>
            <source>RTMP Destination</source>
            <translation>وجهة RTMP</translation>
        </message>
        <message>
            <source>SERVER URL</source>
            <translation>عنوان الخادم</translation>
        </message>
        <message>
            <source>STREAM KEY</source>
            <translation>مفتاح البث</translation>
        </message>
        <message>
            <source>stream key</source>
            <translation>مفتاح البث</translation>
        </message>
        <message>
            <source>RESOLUTION</source>
            <translation>الدقة</translation>
        </message>
        <message>
            <source>BITRATE</source>
            <translation>معدل البت</translation>
        </message>
        <message>
            <source>%1 kbps</source>
            <translation>%1 كيلوبت/ث</translation>
        </message>
        <message>
            <source>Idle</source>
            <translation>خامل</translation>
        </message>
        <message>
            <source>The stream key was taken out of this address and put in the Stream Key field below.</source>
            <translation>أُخذ مفتاح البث من هذا العنوان ووُضع في حقل «مفتاح البث» أدناه.</translation>
        </message>
        <message>
            <source>Stop Stream</source>
            <translation>إيقاف البث</translation>
        </message>
        <message>
            <source>Go Live</source>
            <translation>بدء البث</translation>
        </message>
        <message>
            <source>Live</source>
            <translation>مباشر</translation>
        </message>
        <message>
            <source>Couldn't keep the stream key in the system keychain; it is used until Kelvane closes.</source>
            <translation>تعذّر حفظ مفتاح البث في سلسلة مفاتيح النظام؛ سيُستخدم حتى يُغلق Kelvane.</translation>
        </message>
    </context>
    <context>
        <name>ryx::TelemetryConsentDialog</name>
        <message>
            <source>Help improve detection</source>
            <translation>ساعدنا في تحسين الاكتشاف</translation>
        </message>
        <message>
            <source>Kelvane can send anonymous usage data so we can see how well auto-follow actually works — whether it lands on the right slide, how fast it reacts, and how it copes on hardware like yours. It's the only way we can tell on-device Whisper apart from cloud detection in real services.</source>
            <translation>يستطيع Kelvane إرسال بيانات استخدام مجهولة الهوية لنرى مدى نجاح المتابعة التلقائية فعلًا — هل تصل إلى الشريحة الصحيحة، وما سرعة استجابتها، وكيف تعمل على أجهزة مثل جهازك. إنها الطريقة الوحيدة لنميّز بين Whisper على الجهاز والاكتشاف السحابي في خدمات حقيقية.</translation>
        </message>
        <message>
            <source>Never sent: audio, transcripts, lyrics, slide text, your files, or anything about your church or members.</source>
            <translation>لا يُرسَل أبدًا: الصوت، والنصوص المفرَّغة، والكلمات، ونص الشرائح، وملفاتك، وأي شيء عن كنيستك أو أعضائها.</translation>
        </message>
        <message>
            <source>Sent: which engine ran, how often detection was right, app and system version, and error codes.</source>
            <translation>يُرسَل: المحرك المستخدَم، وعدد مرات صواب الاكتشاف، وإصدار البرنامج والنظام، ورموز الأخطاء.</translation>
        </message>
        <message>
            <source>Also include song titles</source>
            <translation>تضمين عناوين الترانيم أيضًا</translation>
        </message>
        <message>
            <source>Optional. Helps us learn which songs detection struggles with.</source>
            <translation>اختياري. يساعدنا على معرفة الترانيم التي يصعب على الاكتشاف التعرّف عليها.</translation>
        </message>
        <message>
            <source>You can change this any time in the Detection menu.</source>
            <translation>يمكنك تغيير هذا في أي وقت من قائمة الاكتشاف.</translation>
        </message>
        <message>
            <source>No thanks</source>
            <translation>لا، شكرًا</translation>
        </message>
        <message>
            <source>Share anonymous data</source>
            <translation>مشاركة بيانات مجهولة الهوية</translation>
        </message>
    </context>
    <context>
        <name>ryx::ThemeEditorDialog</name>
        <message>
            <source>Nothing is painted behind the objects — for lower thirds and key/fill.</source>
            <translation>لا يُرسم شيء خلف الكائنات — للأشرطة السفلية والمفتاح/التعبئة.</translation>
        </message>
        <message>
            <source>Choose…</source>
            <translation>اختيار…</translation>
        </message>
        <message>
            <source>Select an object to edit it, or add one below.</source>
            <translation>اختر كائنًا لتعديله، أو أضف واحدًا أدناه.</translation>
        </message>
        <message>
            <source>LYRICS &amp; SCRIPTURE</source>
            <translation>الكلمات &amp; الكتاب المقدس</translation>
        </message>
        <message>
            <source>ALIGN</source>
            <translation>المحاذاة</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>يسار</translation>
        </message>
        <message>
            <source>Centre</source>
            <translation>وسط</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>يمين</translation>
        </message>
        <message>
            <source>MARGIN</source>
            <translation>الهامش</translation>
        </message>
        <message>
            <source>PANEL</source>
            <translation>اللوحة</translation>
        </message>
        <message>
            <source>ACCENT</source>
            <translation>التمييز</translation>
        </message>
        <message>
            <source>Accent colour</source>
            <translation>لون التمييز</translation>
        </message>
        <message>
            <source>TEXT</source>
            <translation>النص</translation>
        </message>
        <message>
            <source>Text colour</source>
            <translation>لون النص</translation>
        </message>
        <message>
            <source>Shared by every lyric, Bible and Compare design in this theme.</source>
            <translation>مشترك بين كل تصاميم الكلمات والكتاب المقدس والمقارنة في هذه السمة.</translation>
        </message>
        <message>
            <source>LOWER THIRD</source>
            <translation>شريط سفلي</translation>
        </message>
        <message>
            <source>Place by this theme's alignment and margin</source>
            <translation>الوضع حسب محاذاة هذه السمة وهامشها</translation>
        </message>
        <message>
            <source>Place by each lower third's alignment and margin</source>
            <translation>الوضع حسب محاذاة كل شريط سفلي وهامشه</translation>
        </message>
        <message>
            <source>On: the design moves to the left, centre or right and sits at the margin each lower third asks for. Off: it stays exactly where it is drawn here.</source>
            <translation>عند التفعيل: ينتقل التصميم إلى اليسار أو الوسط أو اليمين ويستقر عند الهامش الذي يطلبه كل شريط سفلي. عند الإيقاف: يبقى تمامًا حيث رُسم هنا.</translation>
        </message>
        <message>
            <source>Choose background image</source>
            <translation>اختر صورة الخلفية</translation>
        </message>
        <message>
            <source>Images (*.png *.jpg *.jpeg *.bmp *.webp)</source>
            <translation>الصور (*.png *.jpg *.jpeg *.bmp *.webp)</translation>
        </message>
        <message>
            <source>Accent</source>
            <translation>التمييز</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>النص</translation>
        </message>
        <message>
            <source>Text (dim)</source>
            <translation>النص (باهت)</translation>
        </message>
        <message>
            <source>Panel</source>
            <translation>اللوحة</translation>
        </message>
        <message>
            <source>Fixed colour</source>
            <translation>لون ثابت</translation>
        </message>
        <message>
            <source>FOLLOW</source>
            <translation>متابعة</translation>
        </message>
        <message>
            <source>Follow each lower third's own colours, or fix one here</source>
            <translation>اتبع ألوان كل شريط سفلي، أو ثبّت لونًا هنا</translation>
        </message>
        <message>
            <source>Theme Editor</source>
            <translation>محرر السمات</translation>
        </message>
        <message>
            <source>Toggle rulers</source>
            <translation>إظهار/إخفاء المساطر</translation>
        </message>
        <message>
            <source>Toggle centre + thirds guides</source>
            <translation>إظهار/إخفاء أدلة الوسط والأثلاث</translation>
        </message>
        <message>
            <source>Play the in, hold and out animation on a loop</source>
            <translation>تشغيل حركة الدخول والثبات والخروج بشكل متكرر</translation>
        </message>
        <message>
            <source>Undo (Ctrl+Z)</source>
            <translation>تراجع (Ctrl+Z)</translation>
        </message>
        <message>
            <source>Redo (Ctrl+Shift+Z)</source>
            <translation>إعادة (Ctrl+Shift+Z)</translation>
        </message>
        <message>
            <source>Make Active</source>
            <translation>تفعيل</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>حفظ</translation>
        </message>
        <message>
            <source>Save these changes without changing which theme is live.</source>
            <translation>احفظ هذه التغييرات دون تغيير السمة المباشرة.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>إغلاق</translation>
        </message>
        <message>
            <source>OBJECTS</source>
            <translation>الكائنات</translation>
        </message>
        <message>
            <source>Reset this theme's layout to the built-in default</source>
            <translation>أعد تخطيط هذه السمة إلى الافتراضي المدمج</translation>
        </message>
        <message>
            <source>Z-ORDER</source>
            <translation>ترتيب الطبقات</translation>
        </message>
        <message>
            <source>ADD OBJECT</source>
            <translation>إضافة كائن</translation>
        </message>
        <message>
            <source>Aa  Text</source>
            <translation>Aa  نص</translation>
        </message>
        <message>
            <source>Shape</source>
            <translation>شكل</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>صورة</translation>
        </message>
        <message>
            <source>Active</source>
            <translation>نشطة</translation>
        </message>
        <message>
            <source>This theme is already driving the audience output.</source>
            <translation>هذه السمة تعمل بالفعل على شاشة الحضور.</translation>
        </message>
        <message>
            <source>Push this theme to the live audience output.</source>
            <translation>أرسل هذه السمة إلى شاشة الحضور المباشرة.</translation>
        </message>
        <message>
            <source>1 object</source>
            <translation>كائن واحد</translation>
        </message>
        <message>
            <source>%1 objects</source>
            <translation>%1 كائنات</translation>
        </message>
        <message>
            <source>This theme</source>
            <translation>هذه السمة</translation>
        </message>
        <message>
            <source>New theme</source>
            <translation>سمة جديدة</translation>
        </message>
        <message>
            <source>THEMES</source>
            <translation>السمات</translation>
        </message>
        <message>
            <source>New lower third theme</source>
            <translation>سمة شريط سفلي جديدة</translation>
        </message>
        <message>
            <source>LOWER THIRD THEMES</source>
            <translation>سمات الأشرطة السفلية</translation>
        </message>
        <message>
            <source>Add slide template</source>
            <translation>إضافة قالب شريحة</translation>
        </message>
        <message>
            <source>SLIDES</source>
            <translation>الشرائح</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>حذف</translation>
        </message>
        <message>
            <source>Theme removed</source>
            <translation>أُزيلت السمة</translation>
        </message>
        <message>
            <source>The theme you were editing was deleted from the main window. Showing the active theme instead — your unsaved changes to the deleted theme were not saved.</source>
            <translation>حُذفت السمة التي كنت تعدّلها من النافذة الرئيسية. تُعرض السمة النشطة بدلًا منها — لم تُحفظ تغييراتك على السمة المحذوفة.</translation>
        </message>
        <message>
            <source>New Theme %1</source>
            <translation>سمة جديدة %1</translation>
        </message>
        <message>
            <source>New Lower Third Theme</source>
            <translation>سمة شريط سفلي جديدة</translation>
        </message>
        <message>
            <source>Delete this theme? This cannot be undone.</source>
            <translation>حذف هذه السمة؟ لا يمكن التراجع عن ذلك.</translation>
        </message>
        <message>
            <source>Delete %1 themes? This cannot be undone.</source>
            <translation>حذف %1 سمات؟ لا يمكن التراجع عن ذلك.</translation>
        </message>
        <message>
            <source>Delete themes</source>
            <translation>حذف السمات</translation>
        </message>
        <message>
            <source>MOTION</source>
            <translation>الحركة</translation>
        </message>
        <message>
            <source>None</source>
            <translation>لا شيء</translation>
        </message>
        <message>
            <source>Designed (keep)</source>
            <translation>كما صُمّم (إبقاء)</translation>
        </message>
        <message>
            <source>IN</source>
            <translation>دخول</translation>
        </message>
        <message>
            <source>OUT</source>
            <translation>خروج</translation>
        </message>
        <message>
            <source>DURATION</source>
            <translation>المدة</translation>
        </message>
        <message>
            <source>DELAY</source>
            <translation>التأخير</translation>
        </message>
        <message>
            <source>Linear</source>
            <translation>خطي</translation>
        </message>
        <message>
            <source>Ease in</source>
            <translation>تسارع تدريجي</translation>
        </message>
        <message>
            <source>Ease out</source>
            <translation>تباطؤ تدريجي</translation>
        </message>
        <message>
            <source>Ease in and out</source>
            <translation>تسارع ثم تباطؤ</translation>
        </message>
        <message>
            <source>Smooth stop</source>
            <translation>توقف ناعم</translation>
        </message>
        <message>
            <source>Overshoot</source>
            <translation>تجاوز ثم ارتداد</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>مخصص</translation>
        </message>
        <message>
            <source>EASING</source>
            <translation>التسارع</translation>
        </message>
        <message>
            <source>Whole</source>
            <translation>كامل</translation>
        </message>
        <message>
            <source>Letters</source>
            <translation>الحروف</translation>
        </message>
        <message>
            <source>Words</source>
            <translation>الكلمات</translation>
        </message>
        <message>
            <source>STYLE</source>
            <translation>النمط</translation>
        </message>
        <message>
            <source>Fade</source>
            <translation>تلاشٍ</translation>
        </message>
        <message>
            <source>Rise</source>
            <translation>صعود</translation>
        </message>
        <message>
            <source>Drop</source>
            <translation>هبوط</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>تحجيم</translation>
        </message>
        <message>
            <source>Blur</source>
            <translation>تمويه</translation>
        </message>
        <message>
            <source>STAGGER</source>
            <translation>التتابع</translation>
        </message>
        <message>
            <source>SCALE</source>
            <translation>التحجيم</translation>
        </message>
        <message>
            <source>This object</source>
            <translation>هذا الكائن</translation>
        </message>
        <message>
            <source>Whole graphic</source>
            <translation>الرسم كاملًا</translation>
        </message>
        <message>
            <source>ON NEXT</source>
            <translation>عند التالي</translation>
        </message>
        <message>
            <source>Any</source>
            <translation>أي</translation>
        </message>
        <message>
            <source>Longer words shrink to fit this many lines before they spill over</source>
            <translation>الكلمات الأطول تصغر لتتسع في هذا العدد من الأسطر قبل أن تفيض</translation>
        </message>
        <message>
            <source>MAX LINES</source>
            <translation>أقصى عدد أسطر</translation>
        </message>
        <message>
            <source>Press Play to watch the whole lower third.</source>
            <translation>اضغط «تشغيل» لمشاهدة الشريط السفلي كاملًا.</translation>
        </message>
        <message>
            <source>No objects yet</source>
            <translation>لا توجد كائنات بعد</translation>
        </message>
        <message>
            <source>Double-click to rename</source>
            <translation>انقر مرتين لإعادة التسمية</translation>
        </message>
        <message>
            <source>Bring forward</source>
            <translation>تقديم للأمام</translation>
        </message>
        <message>
            <source>Send backward</source>
            <translation>إرجاع للخلف</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>إخفاء</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>إظهار</translation>
        </message>
        <message>
            <source>Rename object</source>
            <translation>إعادة تسمية الكائن</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>الاسم</translation>
        </message>
        <message>
            <source>No image chosen</source>
            <translation>لم تُختر صورة</translation>
        </message>
        <message>
            <source>IMAGE</source>
            <translation>الصورة</translation>
        </message>
        <message>
            <source>Choose image…</source>
            <translation>اختيار صورة…</translation>
        </message>
        <message>
            <source>Choose image</source>
            <translation>اختر صورة</translation>
        </message>
        <message>
            <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</source>
            <translation>الصور (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</translation>
        </message>
        <message>
            <source>OPACITY</source>
            <translation>العتامة</translation>
        </message>
        <message>
            <source>Front</source>
            <translation>الأمام</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>الخلف</translation>
        </message>
        <message>
            <source>POSITION</source>
            <translation>الموضع</translation>
        </message>
        <message>
            <source>Align left</source>
            <translation>محاذاة لليسار</translation>
        </message>
        <message>
            <source>Centre horizontally</source>
            <translation>توسيط أفقي</translation>
        </message>
        <message>
            <source>Align right</source>
            <translation>محاذاة لليمين</translation>
        </message>
        <message>
            <source>Align top</source>
            <translation>محاذاة للأعلى</translation>
        </message>
        <message>
            <source>Centre vertically</source>
            <translation>توسيط عمودي</translation>
        </message>
        <message>
            <source>Align bottom</source>
            <translation>محاذاة للأسفل</translation>
        </message>
        <message>
            <source>X</source>
            <translation>س</translation>
        </message>
        <message>
            <source>Y</source>
            <translation>ص</translation>
        </message>
        <message>
            <source>W</source>
            <translation>ع</translation>
        </message>
        <message>
            <source>H</source>
            <translation>ط</translation>
        </message>
        <message>
            <source>ROTATE</source>
            <translation>التدوير</translation>
        </message>
        <message>
            <source>BUILD (ENTRANCE)</source>
            <translation>الظهور (الدخول)</translation>
        </message>
        <message>
            <source>Fade in</source>
            <translation>تلاشٍ للداخل</translation>
        </message>
        <message>
            <source>Slide up</source>
            <translation>انزلاق لأعلى</translation>
        </message>
        <message>
            <source>Slide down</source>
            <translation>انزلاق لأسفل</translation>
        </message>
        <message>
            <source>Slide left</source>
            <translation>انزلاق لليسار</translation>
        </message>
        <message>
            <source>Slide right</source>
            <translation>انزلاق لليمين</translation>
        </message>
        <message>
            <source>Scale in</source>
            <translation>تكبير للداخل</translation>
        </message>
        <message>
            <source>Delete object</source>
            <translation>حذف الكائن</translation>
        </message>
        <message>
            <source>SHAPE</source>
            <translation>الشكل</translation>
        </message>
        <message>
            <source>FILL</source>
            <translation>التعبئة</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>تعبئة</translation>
        </message>
        <message>
            <source>KIND</source>
            <translation>النوع</translation>
        </message>
        <message>
            <source>Rect</source>
            <translation>مستطيل</translation>
        </message>
        <message>
            <source>Round</source>
            <translation>مستدير</translation>
        </message>
        <message>
            <source>Pill</source>
            <translation>كبسولة</translation>
        </message>
        <message>
            <source>Oval</source>
            <translation>بيضاوي</translation>
        </message>
        <message>
            <source>Size to text</source>
            <translation>ملاءمة للنص</translation>
        </message>
        <message>
            <source>Grow and shrink with the text, so a long name never overflows its bar</source>
            <translation>يكبر ويصغر مع النص، فلا يفيض الاسم الطويل عن شريطه أبدًا</translation>
        </message>
        <message>
            <source>SIDES</source>
            <translation>الجانبان</translation>
        </message>
        <message>
            <source>TOP/BOT</source>
            <translation>أعلى/أسفل</translation>
        </message>
        <message>
            <source>STRIP</source>
            <translation>الشريط</translation>
        </message>
        <message>
            <source>Top</source>
            <translation>أعلى</translation>
        </message>
        <message>
            <source>Bottom</source>
            <translation>أسفل</translation>
        </message>
        <message>
            <source>THICK</source>
            <translation>السُّمك</translation>
        </message>
        <message>
            <source>Lyrics</source>
            <translation>الكلمات</translation>
        </message>
        <message>
            <source>Bible</source>
            <translation>الكتاب المقدس</translation>
        </message>
        <message>
            <source>Static</source>
            <translation>ثابت</translation>
        </message>
        <message>
            <source>Animated</source>
            <translation>متحرك</translation>
        </message>
        <message>
            <source>Compare %1 Translations</source>
            <translation>مقارنة %1 ترجمات</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>العنوان</translation>
        </message>
        <message>
            <source>Blank</source>
            <translation>فارغة</translation>
        </message>
        <message>
            <source>Compare 2 Translations</source>
            <translation>مقارنة ترجمتين</translation>
        </message>
        <message>
            <source>Compare 3 Translations</source>
            <translation>مقارنة 3 ترجمات</translation>
        </message>
        <message>
            <source>Compare 4 Translations</source>
            <translation>مقارنة 4 ترجمات</translation>
        </message>
        <message>
            <source>Lower Third</source>
            <translation>شريط سفلي</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>إعادة تسمية</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>تكرار</translation>
        </message>
        <message>
            <source>Use for %1</source>
            <translation>استخدام لـ %1</translation>
        </message>
        <message>
            <source>Reset layout</source>
            <translation>إعادة ضبط التخطيط</translation>
        </message>
        <message>
            <source>Replace the objects in the “%1” template with the built-in layout?

This cannot be undone with Close — use Undo if you change your mind.</source>
            <translation>استبدال الكائنات في قالب «%1» بالتخطيط المدمج؟

لا يمكن التراجع عن ذلك بالإغلاق — استخدم «تراجع» إن غيّرت رأيك.</translation>
        </message>
        <message>
            <source>Horizontal alignment</source>
            <translation>المحاذاة الأفقية</translation>
        </message>
        <message>
            <source>Vertical alignment</source>
            <translation>المحاذاة العمودية</translation>
        </message>
        <message>
            <source>Stroke</source>
            <translation>الحد</translation>
        </message>
        <message>
            <source>Shadow</source>
            <translation>الظل</translation>
        </message>
        <message>
            <source>Opacity</source>
            <translation>العتامة</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>الزاوية</translation>
        </message>
        <message>
            <source>Offset</source>
            <translation>الإزاحة</translation>
        </message>
        <message>
            <source>Compare %1 — verse</source>
            <translation>مقارنة %1 — الآية</translation>
        </message>
        <message>
            <source>Compare %1 — translation</source>
            <translation>مقارنة %1 — الترجمة</translation>
        </message>
        <message>
            <source>Section label</source>
            <translation>اسم القسم</translation>
        </message>
        <message>
            <source>Verse text</source>
            <translation>نص الآية</translation>
        </message>
        <message>
            <source>Reference</source>
            <translation>الشاهد</translation>
        </message>
        <message>
            <source>Translation</source>
            <translation>الترجمة</translation>
        </message>
        <message>
            <source>Reference and translation</source>
            <translation>الشاهد والترجمة</translation>
        </message>
        <message>
            <source>Subtitle</source>
            <translation>العنوان الفرعي</translation>
        </message>
        <message>
            <source>Custom text…</source>
            <translation>نص مخصص…</translation>
        </message>
        <message>
            <source>Text up or down</source>
            <translation>تكبير أو تصغير النص</translation>
        </message>
        <message>
            <source>Text up</source>
            <translation>تكبير النص</translation>
        </message>
        <message>
            <source>Text down</source>
            <translation>تصغير النص</translation>
        </message>
        <message>
            <source>Fills the box: as large as fits, bigger or smaller than the font size.</source>
            <translation>يملأ المربع: بأكبر حجم يتسع، أكبر أو أصغر من حجم الخط.</translation>
        </message>
        <message>
            <source>Never smaller than the font size; grows into empty space.</source>
            <translation>لا يصغر أبدًا عن حجم الخط؛ ويكبر ليملأ المساحة الفارغة.</translation>
        </message>
        <message>
            <source>Never larger than the font size; shrinks only when the text would overflow.</source>
            <translation>لا يكبر أبدًا عن حجم الخط؛ ويصغر فقط عندما يفيض النص.</translation>
        </message>
        <message>
            <source>Always the font size above. Long text runs past the box.</source>
            <translation>دائمًا بحجم الخط أعلاه. النص الطويل يتجاوز المربع.</translation>
        </message>
        <message>
            <source>CONTENT</source>
            <translation>المحتوى</translation>
        </message>
        <message>
            <source>Fixed text</source>
            <translation>نص ثابت</translation>
        </message>
        <message>
            <source>Import a font file (.ttf / .otf / .ttc)</source>
            <translation>استيراد ملف خط (.ttf / .otf / .ttc)</translation>
        </message>
        <message>
            <source>Bold</source>
            <translation>عريض</translation>
        </message>
        <message>
            <source>Italic</source>
            <translation>مائل</translation>
        </message>
        <message>
            <source>Underline</source>
            <translation>تسطير</translation>
        </message>
        <message>
            <source>Strikethrough</source>
            <translation>يتوسطه خط</translation>
        </message>
        <message>
            <source>Starting size — Scaling adjusts it to the box</source>
            <translation>الحجم الابتدائي — «التحجيم» يضبطه على المربع</translation>
        </message>
        <message>
            <source>Font size</source>
            <translation>حجم الخط</translation>
        </message>
        <message>
            <source>All Caps</source>
            <translation>أحرف كبيرة</translation>
        </message>
        <message>
            <source>Capitalization</source>
            <translation>حالة الأحرف</translation>
        </message>
        <message>
            <source>Text Color</source>
            <translation>لون النص</translation>
        </message>
        <message>
            <source>Scaling</source>
            <translation>التحجيم</translation>
        </message>
        <message>
            <source>Min</source>
            <translation>أدنى</translation>
        </message>
        <message>
            <source>Max</source>
            <translation>أقصى</translation>
        </message>
        <message>
            <source>Size limits</source>
            <translation>حدود الحجم</translation>
        </message>
        <message>
            <source>One word per line</source>
            <translation>كلمة واحدة في كل سطر</translation>
        </message>
        <message>
            <source>One character per line</source>
            <translation>حرف واحد في كل سطر</translation>
        </message>
        <message>
            <source>Remove line returns</source>
            <translation>إزالة فواصل الأسطر</translation>
        </message>
        <message>
            <source>Replace line returns</source>
            <translation>استبدال فواصل الأسطر</translation>
        </message>
        <message>
            <source>Line Transform</source>
            <translation>تحويل الأسطر</translation>
        </message>
        <message>
            <source>Replace with</source>
            <translation>استبدال بـ</translation>
        </message>
        <message>
            <source>Import Fonts</source>
            <translation>استيراد خطوط</translation>
        </message>
        <message>
            <source>Fonts (*.ttf *.otf *.ttc *.otc)</source>
            <translation>الخطوط (*.ttf *.otf *.ttc *.otc)</translation>
        </message>
    </context>
    <context>
        <name>ryx::TimersSection</name>
        <message>
            <source>TIMERS</source>
            <translation>المؤقتات</translation>
        </message>
        <message>
            <source>SPEAKER TIMER</source>
            <translation>مؤقت المتحدث</translation>
        </message>
        <message>
            <source>Stop Timer</source>
            <translation>إيقاف المؤقت</translation>
        </message>
        <message>
            <source>START SPEAKER TIMER</source>
            <translation>بدء مؤقت المتحدث</translation>
        </message>
        <message>
            <source>DURATION</source>
            <translation>المدة</translation>
        </message>
        <message>
            <source>m</source>
            <translation>د</translation>
        </message>
        <message>
            <source>s</source>
            <translation>ث</translation>
        </message>
        <message>
            <source>ROUTE</source>
            <translation>الوجهة</translation>
        </message>
        <message>
            <source>Optional label (e.g. Sermon)</source>
            <translation>عنوان اختياري (مثل: العظة)</translation>
        </message>
        <message>
            <source>START</source>
            <translation>بدء</translation>
        </message>
        <message>
            <source>TIMER DISPLAY</source>
            <translation>عرض المؤقت</translation>
        </message>
        <message>
            <source>SIZE</source>
            <translation>الحجم</translation>
        </message>
        <message>
            <source>TIME-UP</source>
            <translation>انتهاء الوقت</translation>
        </message>
        <message>
            <source>TIME UP</source>
            <translation>انتهى الوقت</translation>
        </message>
        <message>
            <source>ROUTE %1</source>
            <translation>الوجهة %1</translation>
        </message>
        <message>
            <source>CURRENT CUE — manual advance only</source>
            <translation>الإشارة الحالية — تقدّم يدوي فقط</translation>
        </message>
        <message>
            <source>No cue live</source>
            <translation>لا توجد إشارة مباشرة</translation>
        </message>
        <message>
            <source>CURRENT CUE — AUTO-ADVANCING IN</source>
            <translation>الإشارة الحالية — تتقدّم تلقائيًا خلال</translation>
        </message>
        <message>
            <source>No cues with auto-advance set. Add one in the cue editor (per-cue "Auto Advance" seconds).</source>
            <translation>لا توجد إشارات بتقدّم تلقائي. أضف واحدة في محرر الإشارة (ثوانٍ «التقدّم التلقائي» لكل إشارة).</translation>
        </message>
        <message>
            <source>AUTO-ADVANCE CUES</source>
            <translation>إشارات بتقدّم تلقائي</translation>
        </message>
    </context>
    <context>
        <name>ryx::TranscriptSection</name>
        <message>
            <source>Sermon outline, scripture references, key points…</source>
            <translation>مخطط العظة، شواهد الكتاب المقدس، النقاط الرئيسية…</translation>
        </message>
        <message>
            <source>Operator scratchpad — pre-service reminders, cue tweaks, audio notes…</source>
            <translation>مسودة المشغّل — تذكيرات ما قبل الخدمة، تعديلات الإشارات، ملاحظات الصوت…</translation>
        </message>
        <message>
            <source>TRANSCRIPT</source>
            <translation>النص المفرَّغ</translation>
        </message>
        <message>
            <source>SERMON</source>
            <translation>العظة</translation>
        </message>
        <message>
            <source>NOTES</source>
            <translation>ملاحظات</translation>
        </message>
        <message>
            <source>RE-ID</source>
            <translation>إعادة التعرّف</translation>
        </message>
        <message>
            <source>TRANSCRIPT IDLE</source>
            <translation>التفريغ متوقف</translation>
        </message>
        <message>
            <source>Start detection to see live transcription</source>
            <translation>ابدأ الاكتشاف لرؤية التفريغ المباشر</translation>
        </message>
        <message>
            <source>TRANSCRIPT LIVE</source>
            <translation>التفريغ مباشر</translation>
        </message>
        <message>
            <source>Listening…</source>
            <translation>جارٍ الاستماع…</translation>
        </message>
    </context>
    <context>
        <name>ryx::TranslationOverlayDialog</name>
        <message>
            <source>English</source>
            <translation>الإنجليزية</translation>
        </message>
        <message>
            <source>Spanish</source>
            <translation>الإسبانية</translation>
        </message>
        <message>
            <source>French</source>
            <translation>الفرنسية</translation>
        </message>
        <message>
            <source>German</source>
            <translation>الألمانية</translation>
        </message>
        <message>
            <source>Portuguese</source>
            <translation>البرتغالية</translation>
        </message>
        <message>
            <source>Korean</source>
            <translation>الكورية</translation>
        </message>
        <message>
            <source>Chinese</source>
            <translation>الصينية</translation>
        </message>
        <message>
            <source>Arabic</source>
            <translation>العربية</translation>
        </message>
        <message>
            <source>Translation Overlay</source>
            <translation>طبقة الترجمة الفورية</translation>
        </message>
        <message>
            <source>TRANSLATION OVERLAY</source>
            <translation>طبقة الترجمة الفورية</translation>
        </message>
        <message>
            <source>TEXT</source>
            <translation>النص</translation>
        </message>
        <message>
            <source>LANGUAGE</source>
            <translation>اللغة</translation>
        </message>
        <message>
            <source>POSITION</source>
            <translation>الموضع</translation>
        </message>
        <message>
            <source>STYLE</source>
            <translation>النمط</translation>
        </message>
        <message>
            <source>PREVIEW</source>
            <translation>معاينة</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>مسح</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
    </context>
    <context>
        <name>ryx::TransportKeys</name>
        <message>
            <source>Next slide, or next verse of a scripture cue</source>
            <translation>الشريحة التالية، أو الآية التالية في إشارة الكتاب المقدس</translation>
        </message>
        <message>
            <source>Previous slide, or previous verse of a scripture cue</source>
            <translation>الشريحة السابقة، أو الآية السابقة في إشارة الكتاب المقدس</translation>
        </message>
        <message>
            <source>Slide row below</source>
            <translation>صف الشرائح التالي</translation>
        </message>
        <message>
            <source>Slide row above</source>
            <translation>صف الشرائح السابق</translation>
        </message>
        <message>
            <source>Blank or show the output</source>
            <translation>إخفاء المخرج أو إظهاره</translation>
        </message>
        <message>
            <source>Play or pause a live video</source>
            <translation>تشغيل الفيديو المباشر أو إيقافه مؤقتًا</translation>
        </message>
        <message>
            <source>Delete the selection</source>
            <translation>حذف المحدد</translation>
        </message>
    </context>
    <context>
        <name>ryx::VenuesDialog</name>
        <message>
            <source>Venues</source>
            <translation>الأماكن</translation>
        </message>
        <message>
            <source>VENUES</source>
            <translation>الأماكن</translation>
        </message>
        <message>
            <source>New venue name…</source>
            <translation>اسم مكان جديد…</translation>
        </message>
        <message>
            <source>Create venue from current screen + output config</source>
            <translation>إنشاء مكان من إعداد الشاشات والمخارج الحالي</translation>
        </message>
        <message>
            <source>Pick a venue</source>
            <translation>اختر مكانًا</translation>
        </message>
        <message>
            <source>Or type a name on the left to capture the current screen + output configuration as a new venue profile.</source>
            <translation>أو اكتب اسمًا على اليمين لحفظ إعداد الشاشات والمخارج الحالي كملف مكان جديد.</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>إعادة تسمية</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>حذف</translation>
        </message>
        <message>
            <source>Switch to this venue</source>
            <translation>الانتقال إلى هذا المكان</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>إغلاق</translation>
        </message>
        <message>
            <source>%1 profiles</source>
            <translation>%1 ملفات تعريف</translation>
        </message>
        <message>
            <source>No venues yet.
Use the field above to capture
the current setup.</source>
            <translation>لا توجد أماكن بعد.
استخدم الحقل أعلاه لحفظ
الإعداد الحالي.</translation>
        </message>
        <message>
            <source>Rename venue</source>
            <translation>إعادة تسمية المكان</translation>
        </message>
        <message>
            <source>Venue name</source>
            <translation>اسم المكان</translation>
        </message>
        <message>
            <source>There is already a venue called “%1”.</source>
            <translation>يوجد بالفعل مكان باسم «%1».</translation>
        </message>
    </context>
    <context>
        <name>ryx::VideoTransportRow</name>
        <message>
            <source>Play / pause (Space)</source>
            <translation>تشغيل / إيقاف مؤقت (Space)</translation>
        </message>
        <message>
            <source>Drag to scrub the live video</source>
            <translation>اسحب للتنقل في الفيديو المباشر</translation>
        </message>
        <message>
            <source>Output volume — click to set. This shows the volume, not the signal level.</source>
            <translation>مستوى صوت المخرج — انقر للضبط. هذا يُظهر مستوى الصوت، لا مستوى الإشارة.</translation>
        </message>
        <message>
            <source>Loop this video</source>
            <translation>تكرار هذا الفيديو</translation>
        </message>
        <message>
            <source>Mute / unmute</source>
            <translation>كتم / إلغاء الكتم</translation>
        </message>
    </context>
    <context>
        <name>ryx::WhatsNewDialog</name>
        <message>
            <source>What's New</source>
            <translation>ما الجديد</translation>
        </message>
        <message>
            <source>Version %1</source>
            <translation>الإصدار %1</translation>
        </message>
        <message>
            <source>Got it</source>
            <translation>فهمت</translation>
        </message>
    </context>
</TS>
