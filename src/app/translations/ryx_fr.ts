<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ryx::ProgramStart</name>
    <message>
        <source>Kelvane is already running with this library but does not respond. Close it or wait until it responds, then start Kelvane again.</source>
        <translation>Kelvane est déjà ouvert avec cette bibliothèque mais ne répond pas. Fermez-le ou attendez qu’il réponde, puis relancez Kelvane.</translation>
    </message>
</context>
</TS>
