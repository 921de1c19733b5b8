<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ryx::ProgramStart</name>
    <message>
        <source>Kelvane is already running with this library but does not respond. Close it or wait until it responds, then start Kelvane again.</source>
        <translation>Kelvane ya se está ejecutando con esta biblioteca, pero no responde. Ciérrelo o espere a que responda y vuelva a iniciar Kelvane.</translation>
    </message>
</context>
</TS>
