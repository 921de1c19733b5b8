<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ryx::ProgramStart</name>
    <message>
        <source>Kelvane is already running with this library but does not respond. Close it or wait until it responds, then start Kelvane again.</source>
        <translation>Kelvane 已在使用此资料库运行，但没有响应。请关闭它或等待其响应，然后重新启动 Kelvane。</translation>
    </message>
</context>
</TS>
