<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ryx::ProgramStart</name>
    <message>
        <source>Kelvane is already running with this library but does not respond. Close it or wait until it responds, then start Kelvane again.</source>
        <translation>Kelvane läuft bereits mit dieser Bibliothek, reagiert aber nicht. Schließen Sie es oder warten Sie, bis es reagiert, und starten Sie Kelvane dann erneut.</translation>
    </message>
</context>
</TS>
