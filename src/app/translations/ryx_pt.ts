<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>ryx::ProgramStart</name>
    <message>
        <source>Kelvane is already running with this library but does not respond. Close it or wait until it responds, then start Kelvane again.</source>
        <translation>O Kelvane já está em execução com esta biblioteca, mas não responde. Feche-o ou aguarde até que responda e inicie o Kelvane novamente.</translation>
    </message>
</context>
</TS>
