<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
    <context>
        <name>ryx::ArrangementEditorDialog</name>
        <message numerus="yes">
            <source>This song was changed elsewhere while Arrangements was open. The sections and the order below follow that change; %n entries of sections that are gone were taken out.</source>
            <translation>
                <numerusform>This song was changed elsewhere while Arrangements was open. The sections and the order below follow that change; %n entry of a section that is gone was taken out.</numerusform>
                <numerusform>This song was changed elsewhere while Arrangements was open. The sections and the order below follow that change; %n entries of sections that are gone were taken out.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ryx::BibleWorkspace</name>
        <message numerus="yes">
            <source>%n result(s)</source>
            <translation>
                <numerusform>%n result</numerusform>
                <numerusform>%n results</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ryx::LearnTimingDialog</name>
        <message numerus="yes">
            <source>This song was changed elsewhere while Learn Timing was open. Each mark stays with its slide; the marks of %n slide(s) that are gone were removed.</source>
            <translation>
                <numerusform>This song was changed elsewhere while Learn Timing was open. Each mark stays with its slide; the mark of %n slide that is gone was removed.</numerusform>
                <numerusform>This song was changed elsewhere while Learn Timing was open. Each mark stays with its slide; the marks of %n slides that are gone were removed.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ryx::MacrosSection</name>
        <message numerus="yes">
            <source>Trigger %n action(s)</source>
            <translation>
                <numerusform>Trigger %n action</numerusform>
                <numerusform>Trigger %n actions</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ryx::ReferenceScannerDialog</name>
        <message numerus="yes">
            <source>%n REF(S) DETECTED</source>
            <translation>
                <numerusform>%n REF DETECTED</numerusform>
                <numerusform>%n REFS DETECTED</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ryx::RyxDocumentIO</name>
        <message numerus="yes">
            <source>%n song(s)</source>
            <translation>
                <numerusform>%n song</numerusform>
                <numerusform>%n songs</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n theme(s)</source>
            <translation>
                <numerusform>%n theme</numerusform>
                <numerusform>%n themes</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n service(s)</source>
            <translation>
                <numerusform>%n service</numerusform>
                <numerusform>%n services</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source> — %n media file(s) couldn't be restored</source>
            <translation>
                <numerusform> — %n media file couldn't be restored</numerusform>
                <numerusform> — %n media files couldn't be restored</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ryx::ShellWindow</name>
        <message numerus="yes">
            <source>Clear the running order and start a new service?

%n cue(s) will be removed. Songs in your library are not affected.</source>
            <translation>
                <numerusform>Clear the running order and start a new service?

%n cue will be removed. Songs in your library are not affected.</numerusform>
                <numerusform>Clear the running order and start a new service?

%n cues will be removed. Songs in your library are not affected.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n screen(s) on the network.</source>
            <translation>
                <numerusform>%n screen on the network.</numerusform>
                <numerusform>%n screens on the network.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n action(s) — click to trigger</source>
            <translation>
                <numerusform>%n action — click to trigger</numerusform>
                <numerusform>%n actions — click to trigger</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ryx::SlideGridDialog</name>
        <message numerus="yes">
            <source>%n slide(s)</source>
            <translation>
                <numerusform>%n slide</numerusform>
                <numerusform>%n slides</numerusform>
            </translation>
        </message>
    </context>
</TS>
