<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>ryx::ProgramStart</name>
    <message>
        <source>Kelvane is already running with this library but does not respond. Close it or wait until it responds, then start Kelvane again.</source>
        <translation>Kelvane이 이미 이 라이브러리로 실행 중이지만 응답하지 않습니다. 종료하거나 응답할 때까지 기다린 다음 Kelvane을 다시 시작하십시오.</translation>
    </message>
</context>
</TS>
