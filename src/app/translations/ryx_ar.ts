<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>ryx::ProgramStart</name>
    <message>
        <source>Kelvane is already running with this library but does not respond. Close it or wait until it responds, then start Kelvane again.</source>
        <translation>يعمل Kelvane بالفعل مع هذه المكتبة لكنه لا يستجيب. أغلقه أو انتظر حتى يستجيب، ثم شغّل Kelvane مرة أخرى.</translation>
    </message>
</context>
</TS>
