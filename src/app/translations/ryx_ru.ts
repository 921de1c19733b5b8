<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>ryx::ProgramStart</name>
    <message>
        <source>Kelvane is already running with this library but does not respond. Close it or wait until it responds, then start Kelvane again.</source>
        <translation>Kelvane уже запущен с этой библиотекой, но не отвечает. Закройте его или дождитесь ответа, затем снова запустите Kelvane.</translation>
    </message>
</context>
</TS>
