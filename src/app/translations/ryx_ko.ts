<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
    <context>
        <name>AudioTransportBar</name>
        <message>
            <source>Pause</source>
            <translation>일시정지</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>정지</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>재생</translation>
        </message>
    </context>
    <context>
        <name>DialogChrome</name>
        <message>
            <source>Not implemented yet.</source>
            <translation>아직 준비되지 않았습니다.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>닫기</translation>
        </message>
    </context>
    <context>
        <name>MediaFileImporter</name>
        <message>
            <source>couldn't be added to the media library</source>
            <translation>미디어 라이브러리에 추가하지 못했습니다</translation>
        </message>
    </context>
    <context>
        <name>PasswordReveal</name>
        <message>
            <source>Show password</source>
            <translation>비밀번호 보기</translation>
        </message>
        <message>
            <source>Hide password</source>
            <translation>비밀번호 숨기기</translation>
        </message>
    </context>
    <context>
        <name>ProPresenterAdapter</name>
        <message>
            <source>no lyrics in it</source>
            <translation>가사가 없습니다</translation>
        </message>
        <message>
            <source>no songs found</source>
            <translation>찬양을 찾지 못했습니다</translation>
        </message>
        <message>
            <source>service “%1”</source>
            <translation>예배 “%1”</translation>
        </message>
        <message>
            <source>“%1” in the Library</source>
            <translation>라이브러리의 “%1”</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Hex colour</source>
            <translation>색상(Hex)</translation>
        </message>
    </context>
    <context>
        <name>RyxFileImporter</name>
        <message>
            <source>“%1” in the Library</source>
            <translation>라이브러리의 “%1”</translation>
        </message>
        <message>
            <source>“%1” in the running order</source>
            <translation>진행 순서의 “%1”</translation>
        </message>
    </context>
    <context>
        <name>ShellWindow</name>
        <message>
            <source>STG</source>
            <translation>무대</translation>
        </message>
        <message>
            <source>MUL</source>
            <translation>멀티</translation>
        </message>
        <message>
            <source>CNF</source>
            <translation>프롬프터</translation>
        </message>
        <message>
            <source>AUD</source>
            <translation>청중</translation>
        </message>
        <message>
            <source>WINDOW</source>
            <translation>창</translation>
        </message>
    </context>
    <context>
        <name>SongFileImport</name>
        <message>
            <source>Imported ProPresenter Song</source>
            <translation>ProPresenter에서 가져온 찬양</translation>
        </message>
        <message>
            <source>No lyric text found — every slide in this document is empty (a media-only or blank-template presentation).</source>
            <translation>가사가 없습니다. 이 문서의 슬라이드가 모두 비어 있습니다(미디어만 있거나 빈 템플릿).</translation>
        </message>
        <message>
            <source>Couldn't read %1.</source>
            <translation>%1을(를) 읽지 못했습니다.</translation>
        </message>
        <message>
            <source>Couldn't parse as ChordPro / text</source>
            <translation>ChordPro나 텍스트로 읽지 못했습니다</translation>
        </message>
        <message>
            <source>Imported %1 from SongSelect.</source>
            <translation>SongSelect에서 %1을(를) 가져왔습니다.</translation>
        </message>
        <message>
            <source>Imported as song</source>
            <translation>찬양으로 가져옴</translation>
        </message>
        <message>
            <source>No lyrics in it</source>
            <translation>가사가 없습니다</translation>
        </message>
        <message>
            <source>Imported %1 slides (native)</source>
            <translation>슬라이드 %1장을 그대로 가져옴</translation>
        </message>
        <message>
            <source>Imported as ProPresenter cue</source>
            <translation>ProPresenter 큐로 가져옴</translation>
        </message>
        <message>
            <source>No lyric text in this presentation</source>
            <translation>이 프레젠테이션에는 텍스트가 없습니다</translation>
        </message>
        <message>
            <source>Imported “%1”</source>
            <translation>“%1” 가져옴</translation>
        </message>
        <message>
            <source>Imported as ProPresenter 6 cue</source>
            <translation>ProPresenter 6 큐로 가져옴</translation>
        </message>
        <message>
            <source>LibreOffice not installed (get it free from https://www.libreoffice.org/download/)</source>
            <translation>LibreOffice가 설치되어 있지 않습니다(무료 다운로드: https://www.libreoffice.org/download/)</translation>
        </message>
        <message>
            <source>LibreOffice conversion failed</source>
            <translation>LibreOffice 변환에 실패했습니다</translation>
        </message>
        <message>
            <source>Imported 1 page as “%1”</source>
            <translation>1페이지를 “%1”(으)로 가져옴</translation>
        </message>
        <message>
            <source>Imported %1 pages as “%2”</source>
            <translation>%1페이지를 “%2”(으)로 가져옴</translation>
        </message>
        <message>
            <source>Not a ProPresenter 7 document — Kelvane can't read what is inside this file.</source>
            <translation>ProPresenter 7 문서가 아닙니다. Kelvane이 이 파일의 내용을 읽을 수 없습니다.</translation>
        </message>
    </context>
    <context>
        <name>ryx</name>
        <message>
            <source>General</source>
            <translation>일반</translation>
        </message>
        <message>
            <source>Sermon</source>
            <translation>설교</translation>
        </message>
        <message>
            <source>Conference</source>
            <translation>컨퍼런스</translation>
        </message>
        <message>
            <source>Stream</source>
            <translation>방송</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>사용자 지정</translation>
        </message>
        <message>
            <source>Delete “%1” from %2?</source>
            <translation>%2에서 “%1”을(를) 삭제할까요?</translation>
        </message>
        <message>
            <source>Delete %1 items from %2?</source>
            <translation>%2에서 항목 %1개를 삭제할까요?</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>삭제</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
        <message>
            <source>Kelvane could not identify this file's audio format.</source>
            <translation>Kelvane이 이 파일의 오디오 형식을 알아내지 못했습니다.</translation>
        </message>
        <message>
            <source>This file's audio is in a format this build does not handle.</source>
            <translation>이 파일의 오디오 형식은 이 버전에서 지원하지 않습니다.</translation>
        </message>
        <message>
            <source>Export song usage (CSV)…</source>
            <translation>찬양 사용 기록 내보내기(CSV)…</translation>
        </message>
        <message>
            <source>Song usage</source>
            <translation>찬양 사용 기록</translation>
        </message>
        <message>
            <source>The song usage report could not be saved to %1.</source>
            <translation>찬양 사용 기록을 %1에 저장하지 못했습니다.</translation>
        </message>
        <message>
            <source>No song usage recorded yet.</source>
            <translation>아직 기록된 찬양 사용 내역이 없습니다.</translation>
        </message>
        <message>
            <source>Couldn't create a staging folder</source>
            <translation>임시 폴더를 만들지 못했습니다</translation>
        </message>
        <message>
            <source>Imported “%1” to the running order</source>
            <translation>“%1”을(를) 진행 순서로 가져왔습니다</translation>
        </message>
        <message>
            <source>Imported “%1” to the Library</source>
            <translation>“%1”을(를) 라이브러리로 가져왔습니다</translation>
        </message>
        <message>
            <source>“%1” has no songs Kelvane could read</source>
            <translation>“%1”에는 Kelvane이 읽을 수 있는 찬양이 없습니다</translation>
        </message>
        <message>
            <source>Imported service “%1” · %2</source>
            <translation>예배 “%1” 가져옴 · %2</translation>
        </message>
        <message>
            <source>Imported theme “%1”</source>
            <translation>테마 “%1” 가져옴</translation>
        </message>
        <message>
            <source>Imported %1 · %2 · %3 from %4</source>
            <translation>%4에서 %1 · %2 · %3 가져옴</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>송출</translation>
        </message>
        <message>
            <source>next slide</source>
            <translation>다음 슬라이드</translation>
        </message>
        <message>
            <source>previous slide</source>
            <translation>이전 슬라이드</translation>
        </message>
        <message>
            <source>black screen</source>
            <translation>검은 화면</translation>
        </message>
        <message>
            <source>clear black</source>
            <translation>검은 화면 해제</translation>
        </message>
        <message>
            <source>clear all</source>
            <translation>모두 지우기</translation>
        </message>
        <message>
            <source>go live</source>
            <translation>송출</translation>
        </message>
        <message>
            <source>start detection</source>
            <translation>인식 시작</translation>
        </message>
        <message>
            <source>stop detection</source>
            <translation>인식 중지</translation>
        </message>
        <message>
            <source>next verse</source>
            <translation>다음 절</translation>
        </message>
        <message>
            <source>previous verse</source>
            <translation>이전 절</translation>
        </message>
        <message>
            <source>jump to %1</source>
            <translation>%1(으)로 이동</translation>
        </message>
        <message>
            <source>show %1</source>
            <translation>%1 표시</translation>
        </message>
        <message>
            <source>start timer (%1s)</source>
            <translation>타이머 시작(%1초)</translation>
        </message>
        <message>
            <source>stop timer</source>
            <translation>타이머 정지</translation>
        </message>
        <message>
            <source>go to %1</source>
            <translation>%1(으)로 이동</translation>
        </message>
        <message>
            <source>clear audience</source>
            <translation>청중 화면 지우기</translation>
        </message>
        <message>
            <source>clear stage</source>
            <translation>무대 화면 지우기</translation>
        </message>
    </context>
    <context>
        <name>ryx::AccountClient</name>
        <message>
            <source>Wrong email or password.</source>
            <translation>이메일 또는 비밀번호가 올바르지 않습니다.</translation>
        </message>
        <message>
            <source>Confirm your email first — check your inbox, then sign in.</source>
            <translation>먼저 이메일 인증을 하세요. 받은편지함을 확인한 뒤 로그인하세요.</translation>
        </message>
        <message>
            <source>Couldn't reach the account server. Check the internet connection.</source>
            <translation>계정 서버에 연결하지 못했습니다. 인터넷 연결을 확인하세요.</translation>
        </message>
        <message>
            <source>This build has no account configuration, so it can't sign in.</source>
            <translation>이 버전에는 계정 설정이 없어 로그인할 수 없습니다.</translation>
        </message>
        <message>
            <source>Enter your email and password.</source>
            <translation>이메일과 비밀번호를 입력하세요.</translation>
        </message>
    </context>
    <context>
        <name>ryx::AccountSignInDialog</name>
        <message>
            <source>This build carries no account configuration.</source>
            <translation>이 버전에는 계정 설정이 없습니다.</translation>
        </message>
        <message>
            <source>Sign in</source>
            <translation>로그인</translation>
        </message>
        <message>
            <source>EMAIL</source>
            <translation>이메일</translation>
        </message>
        <message>
            <source>PASSWORD</source>
            <translation>비밀번호</translation>
        </message>
        <message>
            <source>Your Kelvane account password</source>
            <translation>Kelvane 계정 비밀번호</translation>
        </message>
        <message>
            <source>Create account →</source>
            <translation>계정 만들기 →</translation>
        </message>
        <message>
            <source>Need help?</source>
            <translation>도움이 필요하신가요?</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>닫기</translation>
        </message>
        <message>
            <source>Signing in…</source>
            <translation>로그인 중…</translation>
        </message>
    </context>
    <context>
        <name>ryx::AddCueDialog</name>
        <message>
            <source>Edit Cue</source>
            <translation>큐 편집</translation>
        </message>
        <message>
            <source>Add Cue</source>
            <translation>큐 추가</translation>
        </message>
        <message>
            <source>Edits this cue's title, kind, and slides in place.</source>
            <translation>이 큐의 제목, 종류, 슬라이드를 바로 편집합니다.</translation>
        </message>
        <message>
            <source>Creates a new cue at the end of the service order.</source>
            <translation>진행 순서 맨 끝에 새 큐를 만듭니다.</translation>
        </message>
        <message>
            <source>TITLE</source>
            <translation>제목</translation>
        </message>
        <message>
            <source>Untitled</source>
            <translation>제목 없음</translation>
        </message>
        <message>
            <source>KIND</source>
            <translation>종류</translation>
        </message>
        <message>
            <source>Announcement</source>
            <translation>광고</translation>
        </message>
        <message>
            <source>Song</source>
            <translation>찬양</translation>
        </message>
        <message>
            <source>Scripture</source>
            <translation>성경</translation>
        </message>
        <message>
            <source>Sermon</source>
            <translation>설교</translation>
        </message>
        <message>
            <source>Prayer</source>
            <translation>기도</translation>
        </message>
        <message>
            <source>Offering</source>
            <translation>헌금</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>영상</translation>
        </message>
        <message>
            <source>Timer</source>
            <translation>타이머</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>사용자 지정</translation>
        </message>
        <message>
            <source>CONTENT TYPE</source>
            <translation>콘텐츠 종류</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>텍스트</translation>
        </message>
        <message>
            <source>SLIDES (OPTIONAL)</source>
            <translation>슬라이드(선택)</translation>
        </message>
        <message>
            <source>One slide per blank-line-separated block. Lines within a block become slide lines. Leave empty to use the title as a single slide.</source>
            <translation>빈 줄로 나눈 덩어리 하나가 슬라이드 한 장이 됩니다. 덩어리 안의 줄은 슬라이드의 줄이 됩니다. 비워 두면 제목이 슬라이드 한 장으로 쓰입니다.</translation>
        </message>
        <message>
            <source>John 3:16</source>
            <translation>요한복음 3:16</translation>
        </message>
        <message>
            <source>KJV</source>
            <translation>개역개정</translation>
        </message>
        <message>
            <source>REFERENCE</source>
            <translation>구절</translation>
        </message>
        <message>
            <source>TRANSLATION</source>
            <translation>역본</translation>
        </message>
        <message>
            <source>VERSES</source>
            <translation>절</translation>
        </message>
        <message>
            <source>One verse per line (or blank-line-separated for multiple slides).</source>
            <translation>한 줄에 한 절씩(빈 줄로 나누면 여러 슬라이드).</translation>
        </message>
        <message>
            <source>Auto-advance after</source>
            <translation>자동 진행:</translation>
        </message>
        <message>
            <source> s</source>
            <translation>초</translation>
        </message>
        <message>
            <source>VIDEO SWITCHER</source>
            <translation>비디오 스위처</translation>
        </message>
        <message>
            <source>Cut the ATEM to input</source>
            <translation>ATEM을 이 입력으로 전환</translation>
        </message>
        <message>
            <source>Fires when this cue goes live — the same moment its audio does.</source>
            <translation>이 큐가 송출될 때, 오디오와 같은 순간에 실행됩니다.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
        <message>
            <source>Save Cue</source>
            <translation>큐 저장</translation>
        </message>
        <message>
            <source>This cue</source>
            <translation>이 큐</translation>
        </message>
    </context>
    <context>
        <name>ryx::ArrangementEditorDialog</name>
        <message>
            <source>Scripture</source>
            <translation>성경</translation>
        </message>
        <message>
            <source>▶ Video</source>
            <translation>▶ 영상</translation>
        </message>
        <message>
            <source>🖼 Image</source>
            <translation>🖼 이미지</translation>
        </message>
        <message>
            <source>(empty)</source>
            <translation>(비어 있음)</translation>
        </message>
        <message>
            <source>SLIDE %1</source>
            <translation>슬라이드 %1</translation>
        </message>
        <message>
            <source>Arrangements</source>
            <translation>송폼</translation>
        </message>
        <message>
            <source>ARRANGEMENTS</source>
            <translation>송폼</translation>
        </message>
        <message>
            <source>SAVED ARRANGEMENTS</source>
            <translation>저장된 송폼</translation>
        </message>
        <message>
            <source>SECTIONS  (TAP TO ADD)</source>
            <translation>파트 (눌러서 추가)</translation>
        </message>
        <message>
            <source>ORDER  (%1)</source>
            <translation>순서 (%1)</translation>
        </message>
        <message>
            <source>Arrangement name (e.g. Short Version)</source>
            <translation>송폼 이름(예: 짧은 버전)</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>지우기</translation>
        </message>
        <message>
            <source>Save Arrangement</source>
            <translation>송폼 저장</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>닫기</translation>
        </message>
        <message>
            <source>Tap sections on the left to build the order. Repeats are allowed.</source>
            <translation>왼쪽의 파트를 눌러 순서를 만드세요. 반복해도 됩니다.</translation>
        </message>
        <message>
            <source>(missing)</source>
            <translation>(없음)</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>업데이트</translation>
        </message>
        <message>
            <source>This song was changed elsewhere while Arrangements was open. The sections and the order below follow that change.</source>
            <translation>송폼을 여는 동안 다른 곳에서 이 찬양이 바뀌었습니다. 아래 파트와 순서에 그 변경이 반영되었습니다.</translation>
        </message>
        <message numerus="yes">
            <source>This song was changed elsewhere while Arrangements was open. The sections and the order below follow that change; %n entries of sections that are gone were taken out.</source>
            <translation>
                <numerusform>송폼을 여는 동안 다른 곳에서 이 찬양이 바뀌었습니다. 아래 파트와 순서에 그 변경이 반영되었고, 없어진 파트 %n개는 순서에서 뺐습니다.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ryx::BackgroundAdjustmentsDialog</name>
        <message>
            <source>Background Inspector</source>
            <translation>배경 설정</translation>
        </message>
        <message>
            <source>BACKGROUND INSPECTOR</source>
            <translation>배경 설정</translation>
        </message>
        <message>
            <source>Fit</source>
            <translation>맞춤</translation>
        </message>
        <message>
            <source>Stretch</source>
            <translation>늘이기</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>채우기</translation>
        </message>
        <message>
            <source>Blurfill</source>
            <translation>흐림 채우기</translation>
        </message>
        <message>
            <source>Tile</source>
            <translation>바둑판</translation>
        </message>
        <message>
            <source>Fit governs how the source pixels map onto the canvas.</source>
            <translation>맞춤 방식은 원본 이미지가 화면에 놓이는 방법을 정합니다.</translation>
        </message>
        <message>
            <source>Transform</source>
            <translation>변형</translation>
        </message>
        <message>
            <source>Look</source>
            <translation>보정</translation>
        </message>
        <message>
            <source>Color overlay</source>
            <translation>색상 오버레이</translation>
        </message>
        <message>
            <source>Hex</source>
            <translation>Hex</translation>
        </message>
    </context>
    <context>
        <name>ryx::BibleWorkspace</name>
        <message>
            <source>Keyboard: ← → next verse · ↑ ↓ one row · Alt+↑ Alt+↓ chapter</source>
            <translation>키보드: ← → 다음 절 · ↑ ↓ 한 줄 · Alt+↑ Alt+↓ 장</translation>
        </message>
        <message>
            <source>John 3:1-36</source>
            <translation>요한복음 3:1-36</translation>
        </message>
        <message>
            <source>Search reference or keywords…</source>
            <translation>구절이나 단어로 검색…</translation>
        </message>
        <message>
            <source>Compare</source>
            <translation>비교</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>옵션</translation>
        </message>
        <message>
            <source>Verse:</source>
            <translation>절:</translation>
        </message>
        <message>
            <source>Reference:</source>
            <translation>구절:</translation>
        </message>
        <message>
            <source>Grid columns</source>
            <translation>격자 열</translation>
        </message>
        <message>
            <source>%1 columns</source>
            <translation>%1열</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>미리보기</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>표시</translation>
        </message>
        <message>
            <source>Recent:</source>
            <translation>최근:</translation>
        </message>
        <message>
            <source>Verses the preacher seems to be paraphrasing. Show pushes one live.</source>
            <translation>설교자가 풀어 말하는 것으로 보이는 절입니다. ‘표시’를 누르면 하나를 송출합니다.</translation>
        </message>
        <message>
            <source>CLEAR</source>
            <translation>지우기</translation>
        </message>
        <message>
            <source>Dismiss all suggestions</source>
            <translation>제안 모두 닫기</translation>
        </message>
        <message>
            <source>Ctrl-click adds a verse, Shift-click adds a run of verses. Double-click a selected verse to show them all.</source>
            <translation>Ctrl+클릭은 절 하나, Shift+클릭은 연속된 절을 추가합니다. 선택한 절을 더블클릭하면 모두 표시합니다.</translation>
        </message>
        <message>
            <source>Add to plan</source>
            <translation>순서에 추가</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>지우기</translation>
        </message>
        <message>
            <source>Compare translations</source>
            <translation>역본 비교</translation>
        </message>
        <message>
            <source>Clear comparison</source>
            <translation>비교 지우기</translation>
        </message>
        <message>
            <source>Not in this translation</source>
            <translation>이 역본에 없음</translation>
        </message>
        <message>
            <source>Loading…</source>
            <translation>불러오는 중…</translation>
        </message>
        <message>
            <source>Detected: %1 %2:%3</source>
            <translation>인식됨: %1 %2:%3</translation>
        </message>
        <message>
            <source>SUGGESTED VERSES (%1)</source>
            <translation>제안된 절 (%1)</translation>
        </message>
        <message>
            <source>No matches</source>
            <translation>결과 없음</translation>
        </message>
        <message>
            <source>Take Passage Live</source>
            <translation>본문 송출</translation>
        </message>
        <message>
            <source>Add Passage to Plan</source>
            <translation>본문을 순서에 추가</translation>
        </message>
        <message>
            <source>Preview (select)</source>
            <translation>미리보기(선택)</translation>
        </message>
        <message>
            <source>Study %1 %2:%3…</source>
            <translation>%1 %2:%3 살펴보기…</translation>
        </message>
        <message>
            <source>Click to preview · double-click to go live</source>
            <translation>클릭하면 미리보기 · 더블클릭하면 송출</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>송출</translation>
        </message>
        <message>
            <source>%1 verses selected</source>
            <translation>%1절 선택됨</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>설치됨</translation>
        </message>
        <message>
            <source>Online (licensed)</source>
            <translation>온라인(라이선스)</translation>
        </message>
        <message>
            <source>Download translations…</source>
            <translation>역본 내려받기…</translation>
        </message>
        <message>
            <source>Show verse numbers</source>
            <translation>절 번호 표시</translation>
        </message>
        <message>
            <source>Show reference</source>
            <translation>구절 표시</translation>
        </message>
        <message>
            <source>Show translation</source>
            <translation>역본 표시</translation>
        </message>
        <message>
            <source>Break on new verse</source>
            <translation>새 절마다 나누기</translation>
        </message>
        <message>
            <source>Split long verses</source>
            <translation>긴 절 나누기</translation>
        </message>
        <message>
            <source>Slide length</source>
            <translation>슬라이드 길이</translation>
        </message>
        <message>
            <source>Short</source>
            <translation>짧게</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>보통</translation>
        </message>
        <message>
            <source>Long</source>
            <translation>길게</translation>
        </message>
        <message>
            <source>Reference placement</source>
            <translation>구절 위치</translation>
        </message>
        <message>
            <source>Passage — each slide</source>
            <translation>본문 — 슬라이드마다</translation>
        </message>
        <message>
            <source>Passage — last slide</source>
            <translation>본문 — 마지막 슬라이드</translation>
        </message>
        <message>
            <source>No reference</source>
            <translation>구절 없음</translation>
        </message>
        <message>
            <source>Numbers</source>
            <translation>번호</translation>
        </message>
        <message>
            <source>No numbers</source>
            <translation>번호 없음</translation>
        </message>
        <message>
            <source>Shown</source>
            <translation>표시</translation>
        </message>
        <message>
            <source>Hidden</source>
            <translation>숨김</translation>
        </message>
        <message>
            <source>Chapter %1</source>
            <translation>%1장</translation>
        </message>
        <message>
            <source>Verse %1</source>
            <translation>%1절</translation>
        </message>
        <message>
            <source>Verses %1–%2</source>
            <translation>%1–%2절</translation>
        </message>
        <message>
            <source>%1   —   %2 VERSES</source>
            <translation>%1   —   %2절</translation>
        </message>
        <message>
            <source>%1   —   VERSES %2–%3</source>
            <translation>%1   —   %2–%3절</translation>
        </message>
        <message>
            <source>Old Testament</source>
            <translation>구약</translation>
        </message>
        <message>
            <source>New Testament</source>
            <translation>신약</translation>
        </message>
        <message>
            <source>All verses</source>
            <translation>모든 절</translation>
        </message>
        <message numerus="yes">
            <source>%n result(s)</source>
            <translation>
                <numerusform>결과 %n개</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ryx::CheatSheetDialog</name>
        <message>
            <source>Keyboard Shortcuts</source>
            <translation>단축키</translation>
        </message>
        <message>
            <source>All bindings active when the operator panel is focused.</source>
            <translation>운영자 패널에 초점이 있을 때 모든 단축키가 작동합니다.</translation>
        </message>
    </context>
    <context>
        <name>ryx::CommandPalette</name>
        <message>
            <source>Search cues, library, looks, scenes…</source>
            <translation>큐, 라이브러리, 스타일, 장면 검색…</translation>
        </message>
        <message>
            <source>navigate</source>
            <translation>이동</translation>
        </message>
        <message>
            <source>select</source>
            <translation>선택</translation>
        </message>
        <message>
            <source>dismiss</source>
            <translation>닫기</translation>
        </message>
        <message>
            <source>Stage</source>
            <translation>무대</translation>
        </message>
        <message>
            <source>Song</source>
            <translation>찬양</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>편집</translation>
        </message>
        <message>
            <source>Bible</source>
            <translation>성경</translation>
        </message>
        <message>
            <source>Looks</source>
            <translation>스타일</translation>
        </message>
        <message>
            <source>Cue Plan</source>
            <translation>진행 순서</translation>
        </message>
        <message>
            <source>WORKSPACE</source>
            <translation>작업 공간</translation>
        </message>
        <message>
            <source>LAYOUT</source>
            <translation>레이아웃</translation>
        </message>
        <message>
            <source>No matches</source>
            <translation>결과 없음</translation>
        </message>
        <message>
            <source>1 result</source>
            <translation>결과 1개</translation>
        </message>
        <message>
            <source>%1 results</source>
            <translation>결과 %1개</translation>
        </message>
    </context>
    <context>
        <name>ryx::CreateSongDialog</name>
        <message>
            <source>Edit Song</source>
            <translation>찬양 편집</translation>
        </message>
        <message>
            <source>New Song</source>
            <translation>새 찬양</translation>
        </message>
        <message>
            <source>NEW SONG</source>
            <translation>새 찬양</translation>
        </message>
        <message>
            <source>Saved to Library</source>
            <translation>라이브러리에 저장됨</translation>
        </message>
        <message>
            <source>Song title</source>
            <translation>찬양 제목</translation>
        </message>
        <message>
            <source>Artist / author (optional)</source>
            <translation>아티스트 / 작사·작곡(선택)</translation>
        </message>
        <message>
            <source>Lyrics — blank line between sections; "Chorus" / "Verse 2" lines are detected.</source>
            <translation>가사 — 파트 사이에 빈 줄을 넣으세요. ‘후렴’ / ‘2절’ 같은 줄은 자동으로 알아봅니다.</translation>
        </message>
        <message>
            <source>SECTIONS (%1)</source>
            <translation>파트 (%1)</translation>
        </message>
        <message>
            <source>Also add to current service</source>
            <translation>현재 예배에도 추가</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
        <message>
            <source>Save Song</source>
            <translation>찬양 저장</translation>
        </message>
        <message>
            <source>Add Song</source>
            <translation>찬양 추가</translation>
        </message>
        <message>
            <source>Section %1</source>
            <translation>파트 %1</translation>
        </message>
        <message>
            <source>Type lyrics to preview sections.</source>
            <translation>가사를 입력하면 파트를 미리 볼 수 있습니다.</translation>
        </message>
        <message>
            <source>This song is no longer in the library, so it was not saved.</source>
            <translation>이 찬양은 더 이상 라이브러리에 없어 저장하지 않았습니다.</translation>
        </message>
        <message>
            <source>untitled</source>
            <translation>제목 없음</translation>
        </message>
        <message>
            <source>the title</source>
            <translation>제목</translation>
        </message>
        <message>
            <source>the artist</source>
            <translation>아티스트</translation>
        </message>
        <message>
            <source>the order of the sections</source>
            <translation>파트 순서</translation>
        </message>
        <message>
            <source>This song was changed elsewhere while it was open here, so it was not saved. The form now shows that change with your edits. Check it and save again.</source>
            <translation>여기서 여는 동안 다른 곳에서 이 찬양이 바뀌어 저장하지 않았습니다. 이제 양식에 그 변경과 내 편집 내용이 함께 보입니다. 확인하고 다시 저장하세요.</translation>
        </message>
        <message>
            <source>This song was changed elsewhere while it was open here, so it was not saved. The form now shows that change with your other edits; your edit of %1 gave way to it. Check it and save again.</source>
            <translation>여기서 여는 동안 다른 곳에서 이 찬양이 바뀌어 저장하지 않았습니다. 이제 양식에 그 변경과 나머지 편집 내용이 함께 보이며, %1 편집은 그 변경으로 바뀌었습니다. 확인하고 다시 저장하세요.</translation>
        </message>
    </context>
    <context>
        <name>ryx::CuePlanSidebar</name>
        <message>
            <source>Fire Lower Third</source>
            <translation>하단 자막 송출</translation>
        </message>
        <message>
            <source>Edit Lower Third…</source>
            <translation>하단 자막 편집…</translation>
        </message>
        <message>
            <source>Go Live</source>
            <translation>송출</translation>
        </message>
        <message>
            <source>Edit Cue…</source>
            <translation>큐 편집…</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>복제</translation>
        </message>
        <message>
            <source>Edit Note…</source>
            <translation>메모 편집…</translation>
        </message>
        <message>
            <source>Add Note…</source>
            <translation>메모 추가…</translation>
        </message>
        <message>
            <source>Clear Note</source>
            <translation>메모 지우기</translation>
        </message>
        <message>
            <source>Arrangement</source>
            <translation>송폼</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>기본</translation>
        </message>
        <message>
            <source>New Arrangement…</source>
            <translation>새 송폼…</translation>
        </message>
        <message>
            <source>Manage Arrangements…</source>
            <translation>송폼 관리…</translation>
        </message>
        <message>
            <source>Edit Learned Timing…</source>
            <translation>익힌 타이밍 편집…</translation>
        </message>
        <message>
            <source>Learn Timing…</source>
            <translation>타이밍 익히기…</translation>
        </message>
        <message>
            <source>Forget Learned Timing</source>
            <translation>익힌 타이밍 지우기</translation>
        </message>
        <message>
            <source>Assign to Plan</source>
            <translation>순서에 넣기</translation>
        </message>
        <message>
            <source>Unassigned</source>
            <translation>미지정</translation>
        </message>
        <message>
            <source>Move Up</source>
            <translation>위로</translation>
        </message>
        <message>
            <source>Move Down</source>
            <translation>아래로</translation>
        </message>
        <message>
            <source>Delete Cue</source>
            <translation>큐 삭제</translation>
        </message>
        <message>
            <source>Rename Plan…</source>
            <translation>순서 이름 바꾸기…</translation>
        </message>
        <message>
            <source>Rename Plan</source>
            <translation>순서 이름 바꾸기</translation>
        </message>
        <message>
            <source>Plan name</source>
            <translation>순서 이름</translation>
        </message>
        <message>
            <source>Delete Plan</source>
            <translation>순서 삭제</translation>
        </message>
        <message>
            <source>New Service Plan</source>
            <translation>새 예배 순서</translation>
        </message>
        <message>
            <source>Service Plan</source>
            <translation>예배 순서</translation>
        </message>
        <message>
            <source>Operator Note</source>
            <translation>운영자 메모</translation>
        </message>
        <message>
            <source>Note for "%1"</source>
            <translation>“%1” 메모</translation>
        </message>
        <message>
            <source>the service</source>
            <translation>예배</translation>
        </message>
        <message>
            <source>NEW SERVICE PLAN</source>
            <translation>새 예배 순서</translation>
        </message>
        <message>
            <source>All Cues</source>
            <translation>모든 큐</translation>
        </message>
        <message>
            <source>%1 SELECTED</source>
            <translation>%1개 선택됨</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>삭제</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>지우기</translation>
        </message>
        <message>
            <source>  (drag cues here to add to this plan)</source>
            <translation>  (큐를 여기로 끌어 이 순서에 추가)</translation>
        </message>
        <message>
            <source>Blank</source>
            <translation>빈 화면</translation>
        </message>
        <message>
            <source>(empty)</source>
            <translation>(비어 있음)</translation>
        </message>
        <message>
            <source>No slides</source>
            <translation>슬라이드 없음</translation>
        </message>
        <message>
            <source>Add Cue</source>
            <translation>큐 추가</translation>
        </message>
        <message>
            <source>New Cue…</source>
            <translation>새 큐…</translation>
        </message>
        <message>
            <source>New Cue</source>
            <translation>새 큐</translation>
        </message>
        <message>
            <source>New Lower Third…</source>
            <translation>새 하단 자막…</translation>
        </message>
        <message>
            <source>Add Lower Third</source>
            <translation>하단 자막 추가</translation>
        </message>
        <message>
            <source>(untitled)</source>
            <translation>(제목 없음)</translation>
        </message>
        <message>
            <source>LIBRARY</source>
            <translation>라이브러리</translation>
        </message>
        <message>
            <source>New song (Ctrl+N)</source>
            <translation>새 찬양 (Ctrl+N)</translation>
        </message>
        <message>
            <source>Search title or lyrics...</source>
            <translation>제목이나 가사로 검색...</translation>
        </message>
        <message>
            <source>CUE</source>
            <translation>큐</translation>
        </message>
    </context>
    <context>
        <name>ryx::CuePlanWorkspace</name>
        <message>
            <source>Nothing live yet</source>
            <translation>아직 송출 중인 것이 없습니다</translation>
        </message>
        <message>
            <source>Click a cue in the sidebar to go live, drop one in from the Library workspace, or use "Add Cue" at the bottom of the rail to create one.</source>
            <translation>사이드바에서 큐를 클릭해 송출하거나, 라이브러리에서 끌어오거나, 아래쪽의 ‘큐 추가’로 새 큐를 만드세요.</translation>
        </message>
        <message>
            <source>PVW</source>
            <translation>미리보기</translation>
        </message>
        <message>
            <source>PGM</source>
            <translation>송출</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>송출</translation>
        </message>
        <message>
            <source>Start Media Playlist</source>
            <translation>미디어 재생목록 시작</translation>
        </message>
        <message>
            <source>None</source>
            <translation>없음</translation>
        </message>
        <message>
            <source>Schedule…</source>
            <translation>예약…</translation>
        </message>
        <message>
            <source>Schedule an automatic On Air start</source>
            <translation>자동 송출 시작 예약</translation>
        </message>
        <message>
            <source>Auto-start in %1</source>
            <translation>%1 후 자동 시작</translation>
        </message>
        <message>
            <source>Cancel scheduled auto-start</source>
            <translation>예약된 자동 시작 취소</translation>
        </message>
        <message>
            <source>Schedule On Air</source>
            <translation>송출 예약</translation>
        </message>
        <message>
            <source>SCHEDULE AUTO-START</source>
            <translation>자동 시작 예약</translation>
        </message>
        <message>
            <source>Start at</source>
            <translation>시작 시각</translation>
        </message>
        <message>
            <source>Current order</source>
            <translation>현재 순서</translation>
        </message>
        <message>
            <source>Plan</source>
            <translation>순서</translation>
        </message>
        <message>
            <source>Kelvane will take this order of service On Air automatically at the chosen time.</source>
            <translation>Kelvane이 정한 시각에 이 예배 순서를 자동으로 송출합니다.</translation>
        </message>
        <message>
            <source>Set Auto-start</source>
            <translation>자동 시작 설정</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
        <message>
            <source>GO ON AIR</source>
            <translation>송출 시작</translation>
        </message>
        <message>
            <source>Take the order of service live from the top</source>
            <translation>예배 순서를 처음부터 송출</translation>
        </message>
        <message>
            <source>HOLD</source>
            <translation>보류</translation>
        </message>
        <message>
            <source>Hold / resume — suspends auto-advance</source>
            <translation>보류 / 재개 — 자동 진행을 멈춥니다</translation>
        </message>
        <message>
            <source>END SERVICE</source>
            <translation>예배 종료</translation>
        </message>
        <message>
            <source>Clear the live output, back to pre-service</source>
            <translation>송출 화면을 지우고 예배 전 상태로</translation>
        </message>
        <message>
            <source>RUN SHEET</source>
            <translation>진행표</translation>
        </message>
        <message>
            <source>NEXT UP</source>
            <translation>다음 순서</translation>
        </message>
        <message>
            <source>End of plan</source>
            <translation>순서 끝</translation>
        </message>
        <message>
            <source>RESUME</source>
            <translation>재개</translation>
        </message>
    </context>
    <context>
        <name>ryx::CueRowWidget</name>
        <message>
            <source>LIVE</source>
            <translation>송출</translation>
        </message>
        <message>
            <source>Delete this cue</source>
            <translation>이 큐 삭제</translation>
        </message>
        <message>
            <source>Hide the slides</source>
            <translation>슬라이드 숨기기</translation>
        </message>
        <message>
            <source>Show the slides</source>
            <translation>슬라이드 보기</translation>
        </message>
    </context>
    <context>
        <name>ryx::CueSection</name>
        <message>
            <source>CUE</source>
            <translation>큐</translation>
        </message>
        <message>
            <source>Select a song cue to edit lyric presentation.</source>
            <translation>찬양 큐를 선택하면 가사 표시 방식을 편집할 수 있습니다.</translation>
        </message>
        <message>
            <source>LYRICS</source>
            <translation>가사</translation>
        </message>
        <message>
            <source>Slide cuts</source>
            <translation>슬라이드 전환</translation>
        </message>
        <message>
            <source>Scrolling</source>
            <translation>스크롤</translation>
        </message>
        <message>
            <source>SPEED</source>
            <translation>속도</translation>
        </message>
        <message>
            <source>Lines per second. At 0 the lyrics follow the singing.</source>
            <translation>초당 줄 수. 0이면 가사가 노래를 따라갑니다.</translation>
        </message>
    </context>
    <context>
        <name>ryx::DetectionController</name>
        <message>
            <source>Song Bank</source>
            <translation>찬양 뱅크</translation>
        </message>
        <message>
            <source>Bible</source>
            <translation>성경</translation>
        </message>
    </context>
    <context>
        <name>ryx::DetectionFollowControl</name>
        <message>
            <source>FOLLOW</source>
            <translation>따라가기</translation>
        </message>
        <message>
            <source>Follow — detection takes songs and verses live and follows the slides.</source>
            <translation>따라가기 — 인식한 찬양과 절을 바로 송출하고 슬라이드를 따라 넘깁니다.</translation>
        </message>
        <message>
            <source>SUGGEST</source>
            <translation>제안</translation>
        </message>
        <message>
            <source>Suggest — detection keeps listening and offers what it heard; it never changes the screens.</source>
            <translation>제안 — 계속 들으면서 들은 것을 제안만 하고, 화면은 절대 바꾸지 않습니다.</translation>
        </message>
        <message>
            <source>HOLD</source>
            <translation>고정</translation>
        </message>
        <message>
            <source>Hold — detection keeps listening but never changes the screens. Ctrl+Shift+H toggles Hold.</source>
            <translation>고정 — 계속 듣지만 화면은 절대 바꾸지 않습니다. Ctrl+Shift+H로 고정을 켜고 끕니다.</translation>
        </message>
    </context>
    <context>
        <name>ryx::DetectionMicBanner</name>
        <message>
            <source>Detection microphone lost — listening stopped</source>
            <translation>인식용 마이크 연결이 끊겨 듣기를 멈췄습니다</translation>
        </message>
    </context>
    <context>
        <name>ryx::DetectionModelSection</name>
        <message>
            <source>Choose a detection model</source>
            <translation>인식 모델 선택</translation>
        </message>
        <message>
            <source>Whisper GGML model (*.bin)</source>
            <translation>Whisper GGML 모델 (*.bin)</translation>
        </message>
        <message>
            <source>Detection model</source>
            <translation>인식 모델</translation>
        </message>
        <message>
            <source>Automatic (recommended)</source>
            <translation>자동(권장)</translation>
        </message>
        <message>
            <source>Kelvane picks: Large v3 Turbo where this PC keeps up, Base otherwise</source>
            <translation>Kelvane이 고릅니다: PC 성능이 충분하면 Large v3 Turbo, 아니면 Base</translation>
        </message>
        <message>
            <source>99 languages · most accurate, best for songs · needs a fast PC</source>
            <translation>99개 언어 · 가장 정확하고 찬양에 가장 좋음 · 빠른 PC 필요</translation>
        </message>
        <message>
            <source>99 languages · fast on any PC</source>
            <translation>99개 언어 · 어떤 PC에서도 빠름</translation>
        </message>
        <message>
            <source>Choose file…</source>
            <translation>파일 선택…</translation>
        </message>
        <message>
            <source>No detection model found. Reinstall Kelvane, or choose a model file.</source>
            <translation>인식 모델이 없습니다. Kelvane을 다시 설치하거나 모델 파일을 선택하세요.</translation>
        </message>
        <message>
            <source>On-device transcription needs a model.</source>
            <translation>이 PC에서 음성을 인식하려면 모델이 필요합니다.</translation>
        </message>
        <message>
            <source>Using an included model.</source>
            <translation>기본 포함 모델을 사용합니다.</translation>
        </message>
        <message>
            <source>This model is English-only — switch to Base — Multilingual (or download a larger multilingual model) for the language you chose.</source>
            <translation>이 모델은 영어 전용입니다. 고른 언어를 쓰려면 Base — Multilingual로 바꾸거나 더 큰 다국어 모델을 내려받으세요.</translation>
        </message>
        <message>
            <source>This language needs Large v3 Turbo, which is missing from this installation. Reinstall Kelvane to get it back.</source>
            <translation>이 언어에는 Large v3 Turbo가 필요한데 설치되어 있지 않습니다. Kelvane을 다시 설치하면 복구됩니다.</translation>
        </message>
        <message>
            <source>Large v3 Turbo is used for this language, whatever the PC: Base cannot transcribe it usefully, and a slow transcript beats a wrong one.</source>
            <translation>이 언어에는 PC와 관계없이 Large v3 Turbo를 씁니다. Base로는 제대로 받아 적지 못하고, 느린 것이 틀린 것보다 낫기 때문입니다.</translation>
        </message>
        <message>
            <source>This PC fell behind with Large v3 Turbo during a service, so Kelvane moved it to the faster model. You can still choose Turbo above.</source>
            <translation>예배 중에 이 PC가 Large v3 Turbo를 따라가지 못해 Kelvane이 더 빠른 모델로 바꿨습니다. 위에서 Turbo를 다시 고를 수 있습니다.</translation>
        </message>
        <message>
            <source>Kelvane uses Large v3 Turbo on this PC: on recorded choirs it found the right song far more often than Base, and it is the most accurate model for every language. If it falls behind during a service, Kelvane switches to Base by itself.</source>
            <translation>이 PC에서는 Large v3 Turbo를 씁니다. 성가대 녹음에서 Base보다 훨씬 자주 맞는 찬양을 찾았고, 모든 언어에서 가장 정확합니다. 예배 중에 따라가지 못하면 Kelvane이 알아서 Base로 바꿉니다.</translation>
        </message>
        <message>
            <source>Kelvane uses Base on this PC: Large v3 Turbo needs at least %1 GB of memory and %2 processor threads to keep up with a live service. You can still choose Turbo above.</source>
            <translation>이 PC에서는 Base를 씁니다. 실시간 예배에서 Large v3 Turbo를 쓰려면 메모리 %1GB, 프로세서 스레드 %2개 이상이 필요합니다. 그래도 위에서 Turbo를 고를 수 있습니다.</translation>
        </message>
        <message>
            <source>The speech model does not know %1, so it listens for the language by itself.</source>
            <translation>음성 모델이 %1을(를) 모르므로 언어를 스스로 알아냅니다.</translation>
        </message>
    </context>
    <context>
        <name>ryx::DetectionSettingsDialog</name>
        <message>
            <source>Generic Whisper vocabulary.</source>
            <translation>Whisper 기본 어휘.</translation>
        </message>
        <message>
            <source>Detection Settings</source>
            <translation>인식 설정</translation>
        </message>
        <message>
            <source>Pick the speech-recognition backend and how it should listen for songs and scripture.</source>
            <translation>음성 인식 엔진과 찬양·성경을 듣는 방식을 고르세요.</translation>
        </message>
        <message>
            <source>Backend</source>
            <translation>엔진</translation>
        </message>
        <message>
            <source>Deepgram Cloud</source>
            <translation>Deepgram Cloud</translation>
        </message>
        <message>
            <source>System default</source>
            <translation>시스템 기본값</translation>
        </message>
        <message>
            <source>Pick the microphone, audio interface, or loopback (e.g. BlackHole) Kelvane should listen to. Changing this restarts detection on the new input.</source>
            <translation>Kelvane이 들을 마이크, 오디오 인터페이스, 루프백(예: BlackHole)을 고르세요. 바꾸면 새 입력으로 인식을 다시 시작합니다.</translation>
        </message>
        <message>
            <source>Audio Input</source>
            <translation>오디오 입력</translation>
        </message>
        <message>
            <source>English (default)</source>
            <translation>영어(기본)</translation>
        </message>
        <message>
            <source>Auto (multilingual)</source>
            <translation>자동(다국어)</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>언어</translation>
        </message>
        <message>
            <source>Identify songs by sound</source>
            <translation>소리로 찬양 알아보기</translation>
        </message>
        <message>
            <source>When a recording in the bank is playing, Kelvane takes that song live and — if it has learned timing — follows it.</source>
            <translation>뱅크에 있는 녹음이 재생되면 Kelvane이 그 찬양을 송출하고, 익힌 타이밍이 있으면 따라갑니다.</translation>
        </message>
        <message>
            <source>Song Bank — Acoustic ID</source>
            <translation>찬양 뱅크 — 소리 인식</translation>
        </message>
        <message>
            <source>Operator Voice Commands</source>
            <translation>운영자 음성 명령</translation>
        </message>
        <message>
            <source>Show command toast</source>
            <translation>명령 알림 표시</translation>
        </message>
        <message>
            <source>Flashes recognised commands at the bottom of the dashboard so you can confirm what was heard. Turn off once you're confident.</source>
            <translation>인식한 명령을 대시보드 아래에 잠깐 보여 주어 무엇을 들었는지 확인할 수 있습니다. 익숙해지면 끄세요.</translation>
        </message>
        <message>
            <source>Toggle the operator mic via the toolbar's microphone-circle icon. Vocab supported: next / previous / blank / clear / take / live / next verse / show John 3 16 / start timer five minutes / etc.</source>
            <translation>운영자 마이크는 도구 모음의 원 안 마이크 아이콘으로 켜고 끕니다. 알아듣는 말: 다음 / 이전 / 빈 화면 / 지우기 / 가져오기 / 송출 / 다음 절 / 요한복음 3장 16절 보여 줘 / 타이머 5분 시작 등.</translation>
        </message>
        <message>
            <source>Spoken Verse Navigation</source>
            <translation>말로 절 이동</translation>
        </message>
        <message>
            <source>Let the preacher move the reading</source>
            <translation>설교자가 본문을 넘기게 하기</translation>
        </message>
        <message>
            <source>While a reading is live, "next verse" or "go back a verse" moves it. Quoting the passage — "the verse says…" — does not.</source>
            <translation>본문이 송출 중일 때 “다음 절”이나 “한 절 앞으로” 같은 말로 넘깁니다. “이 절은 이렇게 말합니다…”처럼 본문을 인용할 때는 넘기지 않습니다.</translation>
        </message>
        <message>
            <source>Only while scripture is already on screen, only within that passage, and at most one move every few seconds. The operator can always override.</source>
            <translation>성경이 이미 화면에 있을 때만, 그 본문 안에서만, 몇 초에 한 번까지만 움직입니다. 운영자는 언제든 직접 바꿀 수 있습니다.</translation>
        </message>
        <message>
            <source>Online Song ID</source>
            <translation>온라인 찬양 인식</translation>
        </message>
        <message>
            <source>Look up unknown songs online</source>
            <translation>모르는 찬양을 온라인에서 찾기</translation>
        </message>
        <message>
            <source>When a song isn't in your plan or Library, ask an online provider to name it from the lyrics being sung. Sends a short transcript off your machine.</source>
            <translation>찬양이 순서나 라이브러리에 없으면 부르는 가사로 온라인 서비스에 제목을 물어봅니다. 짧은 받아쓰기 내용이 이 PC 밖으로 전송됩니다.</translation>
        </message>
        <message>
            <source>Names the song only — never its lyrics. A song already in your Library is added to your plan; anything else is pointed to SongSelect, where you import it under your CCLI licence. Nothing is taken live on its own.</source>
            <translation>제목만 알려 주고 가사는 가져오지 않습니다. 라이브러리에 있는 찬양은 순서에 추가되고, 없는 찬양은 CCLI 라이선스로 가져올 수 있는 SongSelect로 안내합니다. 저절로 송출되는 것은 없습니다.</translation>
        </message>
        <message>
            <source>Spoken Scripture</source>
            <translation>말씀 듣고 찾기</translation>
        </message>
        <message>
            <source>Send a heard verse straight to Program</source>
            <translation>들은 절을 바로 송출하기</translation>
        </message>
        <message>
            <source>A reference already in your running order always jumps to that cue — you put it there, so it is meant to be shown. This adds the step further: a verse with NO cue is built and sent live on the spot. Off by default, because most operators want to see it before the congregation does.</source>
            <translation>진행 순서에 이미 있는 구절은 언제나 그 큐로 이동합니다. 직접 넣은 것이니 보여 줄 내용이기 때문입니다. 이 설정은 한 걸음 더 나아가, 큐가 없는 절도 그 자리에서 만들어 바로 송출합니다. 대부분의 운영자는 회중보다 먼저 확인하고 싶어 하므로 기본값은 꺼짐입니다.</translation>
        </message>
        <message>
            <source>Detection Diagnostics</source>
            <translation>인식 진단</translation>
        </message>
        <message>
            <source>Log detection trace</source>
            <translation>인식 기록 남기기</translation>
        </message>
        <message>
            <source>Reveal</source>
            <translation>위치 열기</translation>
        </message>
        <message>
            <source>Voice-activity detection</source>
            <translation>음성 감지</translation>
        </message>
        <message>
            <source>A song match below this is ignored. Raise it if the wrong song is picked; lower it if real songs aren't detected.</source>
            <translation>이 값보다 낮은 찬양 일치는 무시합니다. 엉뚱한 찬양이 잡히면 높이고, 실제 찬양을 못 알아보면 낮추세요.</translation>
        </message>
        <message>
            <source>Open Source Licenses</source>
            <translation>오픈 소스 라이선스</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>완료</translation>
        </message>
        <message>
            <source>Whisper recognises the spoken language as it listens. Slightly slower but useful for bilingual services.</source>
            <translation>Whisper가 듣는 동안 말하는 언어를 알아냅니다. 조금 느리지만 이중 언어 예배에 유용합니다.</translation>
        </message>
        <message>
            <source>Writes everything Kelvane hears, and the references it found, to a log file to help improve accuracy. Turn it off afterwards — the file keeps growing.</source>
            <translation>정확도를 높이는 데 쓰도록 Kelvane이 들은 모든 내용과 찾은 구절을 로그 파일에 기록합니다. 다 쓰면 끄세요 — 파일이 계속 커집니다.</translation>
        </message>
        <message>
            <source>ADVANCED — LISTENING LEVELS</source>
            <translation>고급 — 듣기 수준</translation>
        </message>
        <message>
            <source>Skip silence to spare the computer and avoid words nobody said.</source>
            <translation>조용한 구간을 건너뛰어 컴퓨터 부담을 줄이고 아무도 하지 않은 말을 듣지 않게 합니다.</translation>
        </message>
        <message>
            <source>The defaults suit most rooms: change these only if quiet voices are missed or Kelvane hears words in music that has none.</source>
            <translation>기본값은 대부분의 공간에 맞습니다. 작은 목소리를 놓치거나 가사 없는 음악에서 Kelvane이 말을 들을 때만 바꾸세요.</translation>
        </message>
    </context>
    <context>
        <name>ryx::DetectionSuggestionBanner</name>
        <message>
            <source>DETECTION SUGGESTS</source>
            <translation>인식 제안</translation>
        </message>
        <message>
            <source>TAKE LIVE</source>
            <translation>송출</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>닫기</translation>
        </message>
    </context>
    <context>
        <name>ryx::DocumentError</name>
        <message>
            <source>“%1” isn't a Kelvane file.</source>
            <translation>“%1”은(는) Kelvane 파일이 아닙니다.</translation>
        </message>
        <message>
            <source>This file was made by a newer Kelvane (format %1). Update Kelvane to open it.</source>
            <translation>이 파일은 더 새로운 Kelvane(형식 %1)으로 만들었습니다. 열려면 Kelvane을 업데이트하세요.</translation>
        </message>
        <message>
            <source>Couldn't read or write the package: %1</source>
            <translation>패키지를 읽거나 쓰지 못했습니다: %1</translation>
        </message>
    </context>
    <context>
        <name>ryx::DocumentWrite</name>
        <message>
            <source>Couldn't write %1</source>
            <translation>%1을(를) 쓰지 못했습니다</translation>
        </message>
    </context>
    <context>
        <name>ryx::EditWorkspace</name>
        <message>
            <source>Clear</source>
            <translation>지우기</translation>
        </message>
        <message>
            <source>EDIT</source>
            <translation>편집</translation>
        </message>
        <message>
            <source>Add Cue</source>
            <translation>큐 추가</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>송출</translation>
        </message>
        <message>
            <source>Edit Cue…</source>
            <translation>큐 편집…</translation>
        </message>
        <message>
            <source>Label Color</source>
            <translation>라벨 색상</translation>
        </message>
        <message>
            <source>Pick a cue to edit</source>
            <translation>편집할 큐를 고르세요</translation>
        </message>
        <message>
            <source>Edit is the authoring surface. Click any cue on the left to inspect or rewrite its slides; the live cursor is never disturbed.</source>
            <translation>이곳에서 내용을 만듭니다. 왼쪽의 큐를 클릭해 슬라이드를 살펴보거나 고치세요. 송출 위치는 바뀌지 않습니다.</translation>
        </message>
        <message>
            <source>SKIP</source>
            <translation>건너뜀</translation>
        </message>
        <message>
            <source>TOO LONG</source>
            <translation>너무 김</translation>
        </message>
        <message>
            <source>Too long for a lower third. Right-click → Split in Two.</source>
            <translation>하단 자막으로는 너무 깁니다. 오른쪽 클릭 → ‘둘로 나누기’.</translation>
        </message>
        <message>
            <source>Reflow…</source>
            <translation>다시 나누기…</translation>
        </message>
        <message>
            <source>In-place lyric editor with per-section slides.</source>
            <translation>파트별 슬라이드로 가사를 바로 편집합니다.</translation>
        </message>
        <message>
            <source>Slide Grid…</source>
            <translation>슬라이드 격자…</translation>
        </message>
        <message>
            <source>Full slide-grid view — click a slide to take it live.</source>
            <translation>슬라이드 전체 격자 보기 — 슬라이드를 클릭하면 송출합니다.</translation>
        </message>
        <message>
            <source>Edit this cue's title, kind, and slides.</source>
            <translation>이 큐의 제목, 종류, 슬라이드를 편집합니다.</translation>
        </message>
        <message>
            <source>Edit Slide</source>
            <translation>슬라이드 편집</translation>
        </message>
        <message>
            <source>This slide was removed while you were editing it, so your edit was not saved.</source>
            <translation>편집하는 동안 이 슬라이드가 삭제되어 편집 내용을 저장하지 않았습니다.</translation>
        </message>
        <message>
            <source>This slide was changed elsewhere while you were editing it.</source>
            <translation>편집하는 동안 다른 곳에서 이 슬라이드가 바뀌었습니다.</translation>
        </message>
        <message>
            <source>Save your version over that change, or keep the other change?</source>
            <translation>그 변경 위에 내 버전을 저장할까요, 아니면 다른 변경을 유지할까요?</translation>
        </message>
        <message>
            <source>Save My Version</source>
            <translation>내 버전 저장</translation>
        </message>
        <message>
            <source>Keep the Other Change</source>
            <translation>다른 변경 유지</translation>
        </message>
        <message>
            <source>Edit Slide…</source>
            <translation>슬라이드 편집…</translation>
        </message>
        <message>
            <source>Split in Two</source>
            <translation>둘로 나누기</translation>
        </message>
        <message>
            <source>Enable (show live)</source>
            <translation>사용(송출)</translation>
        </message>
        <message>
            <source>Disable (skip live)</source>
            <translation>사용 안 함(건너뛰기)</translation>
        </message>
        <message>
            <source>Apply Theme (this cue)</source>
            <translation>테마 적용(이 큐)</translation>
        </message>
        <message>
            <source>Transition (this cue)</source>
            <translation>전환 효과(이 큐)</translation>
        </message>
        <message>
            <source>Background Media…</source>
            <translation>배경 미디어…</translation>
        </message>
        <message>
            <source>Choose background media</source>
            <translation>배경 미디어 선택</translation>
        </message>
        <message>
            <source>Scaling</source>
            <translation>크기 조정</translation>
        </message>
        <message>
            <source>Clear Background</source>
            <translation>배경 지우기</translation>
        </message>
    </context>
    <context>
        <name>ryx::ExperimentalFeaturesDialog</name>
        <message>
            <source>Experimental Features</source>
            <translation>실험 기능</translation>
        </message>
    </context>
    <context>
        <name>ryx::ExportText</name>
        <message>
            <source>a licensed translation</source>
            <translation>라이선스가 있는 역본</translation>
        </message>
        <message>
            <source>[The text of %1 is licensed and was not exported. Open this document in Kelvane to display it.]</source>
            <translation>[%1 본문은 라이선스 때문에 내보내지 않았습니다. 표시하려면 이 문서를 Kelvane에서 여세요.]</translation>
        </message>
    </context>
    <context>
        <name>ryx::ExtrasDownloadDialog</name>
        <message>
            <source>Extras Download Manager</source>
            <translation>추가 자료 다운로드</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>삭제</translation>
        </message>
        <message>
            <source>Download</source>
            <translation>다운로드</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>실패</translation>
        </message>
        <message>
            <source>Downloaded</source>
            <translation>다운로드됨</translation>
        </message>
        <message>
            <source>Not downloaded</source>
            <translation>다운로드 안 됨</translation>
        </message>
    </context>
    <context>
        <name>ryx::ExtrasManager</name>
        <message>
            <source>Cannot write to %1</source>
            <translation>%1에 쓸 수 없습니다</translation>
        </message>
        <message>
            <source>No readable Bible translation in this package.</source>
            <translation>이 패키지에는 읽을 수 있는 성경 역본이 없습니다.</translation>
        </message>
    </context>
    <context>
        <name>ryx::FeedChecker</name>
        <message>
            <source>The update server answered with an error (HTTP %1).</source>
            <translation>업데이트 서버가 오류로 응답했습니다(HTTP %1).</translation>
        </message>
        <message>
            <source>The update server could not be reached.</source>
            <translation>업데이트 서버에 연결할 수 없습니다.</translation>
        </message>
        <message>
            <source>The update feed arrived incomplete.</source>
            <translation>업데이트 정보가 다 도착하지 않았습니다.</translation>
        </message>
        <message>
            <source>The update server did not answer in time.</source>
            <translation>업데이트 서버가 제때 응답하지 않았습니다.</translation>
        </message>
        <message>
            <source>The update feed is too large (over 1 MiB).</source>
            <translation>업데이트 정보가 너무 큽니다(1MiB 초과).</translation>
        </message>
        <message>
            <source>The update feed moved to an address that is not secure.</source>
            <translation>업데이트 정보가 안전하지 않은 주소로 옮겨졌습니다.</translation>
        </message>
        <message>
            <source>The update feed could not be read.</source>
            <translation>업데이트 정보를 읽지 못했습니다.</translation>
        </message>
        <message>
            <source>The update address does not lead to an update feed.</source>
            <translation>업데이트 주소에 업데이트 정보가 없습니다.</translation>
        </message>
        <message>
            <source>The update feed offers no version this program can use.</source>
            <translation>이 프로그램에 맞는 업데이트 버전이 없습니다.</translation>
        </message>
        <message>
            <source>Software Update</source>
            <translation>소프트웨어 업데이트</translation>
        </message>
        <message>
            <source>Could not check for updates.</source>
            <translation>업데이트를 확인하지 못했습니다.</translation>
        </message>
        <message>
            <source>%1 %2 is up to date.</source>
            <translation>%1 %2은(는) 최신 버전입니다.</translation>
        </message>
        <message>
            <source>%1 %2 is available; you have %3.</source>
            <translation>%1 %2을(를) 받을 수 있습니다. 현재 버전은 %3입니다.</translation>
        </message>
        <message>
            <source>Release notes: %1</source>
            <translation>릴리스 노트: %1</translation>
        </message>
        <message>
            <source>Release Notes</source>
            <translation>릴리스 노트</translation>
        </message>
    </context>
    <context>
        <name>ryx::HotPlugBanner</name>
        <message>
            <source>DISPLAY LOST</source>
            <translation>디스플레이 끊김</translation>
        </message>
        <message>
            <source>REASSIGN</source>
            <translation>다시 지정</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>닫기</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>디스플레이</translation>
        </message>
        <message>
            <source> (+%1 more)</source>
            <translation> (외 %1개)</translation>
        </message>
        <message>
            <source>%1%2 disconnected — Ctrl+Shift+, to reassign</source>
            <translation>%1%2 연결 끊김 — Ctrl+Shift+,로 다시 지정</translation>
        </message>
    </context>
    <context>
        <name>ryx::ImportWizardDialog</name>
        <message>
            <source>Import Wizard</source>
            <translation>가져오기 마법사</translation>
        </message>
        <message>
            <source>IMPORT WIZARD</source>
            <translation>가져오기 마법사</translation>
        </message>
        <message>
            <source>SOURCE</source>
            <translation>원본</translation>
        </message>
        <message>
            <source>PREVIEW</source>
            <translation>미리보기</translation>
        </message>
        <message>
            <source>IMPORT</source>
            <translation>가져오기</translation>
        </message>
        <message>
            <source>SUMMARY</source>
            <translation>요약</translation>
        </message>
        <message>
            <source>Drop files here, or use “Add files…”</source>
            <translation>파일을 여기에 끌어 놓거나 ‘파일 추가…’를 누르세요</translation>
        </message>
        <message>
            <source>Add files…</source>
            <translation>파일 추가…</translation>
        </message>
        <message>
            <source>Add ProPresenter folder…</source>
            <translation>ProPresenter 폴더 추가…</translation>
        </message>
        <message>
            <source>Take every presentation under a folder, including a whole ProPresenter library, in one pass.</source>
            <translation>폴더 안의 모든 프레젠테이션을 ProPresenter 라이브러리 전체까지 한 번에 가져옵니다.</translation>
        </message>
        <message>
            <source>Detected items — click Import to proceed.</source>
            <translation>찾은 항목 — 계속하려면 ‘가져오기’를 누르세요.</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>뒤로</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>닫기</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>다음</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>가져오기</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>완료</translation>
        </message>
        <message>
            <source>1 file queued</source>
            <translation>파일 1개 대기 중</translation>
        </message>
        <message>
            <source>%1 files queued</source>
            <translation>파일 %1개 대기 중</translation>
        </message>
        <message>
            <source>Nothing found</source>
            <translation>찾은 항목 없음</translation>
        </message>
        <message>
            <source>No ProPresenter presentations under
%1

Presentations are .pro or .pro7 files. If this is a ProPresenter home folder, they live under Libraries.</source>
            <translation>다음 위치에 ProPresenter 프레젠테이션이 없습니다.
%1

프레젠테이션은 .pro 또는 .pro7 파일입니다. ProPresenter 홈 폴더라면 Libraries 안에 있습니다.</translation>
        </message>
        <message>
            <source>Folder added</source>
            <translation>폴더 추가됨</translation>
        </message>
        <message>
            <source>Found %1 presentation(s); %2 were already on the list.</source>
            <translation>프레젠테이션 %1개를 찾았고, 그중 %2개는 이미 목록에 있었습니다.</translation>
        </message>
        <message>
            <source>Add files to import</source>
            <translation>가져올 파일 추가</translation>
        </message>
        <message>
            <source>Choose a ProPresenter folder</source>
            <translation>ProPresenter 폴더 선택</translation>
        </message>
    </context>
    <context>
        <name>ryx::KelvaneEngine</name>
        <message>
            <source>Lower Third — Static</source>
            <translation>하단 자막 — 정지</translation>
        </message>
        <message>
            <source>Lower Third — Animated</source>
            <translation>하단 자막 — 애니메이션</translation>
        </message>
    </context>
    <context>
        <name>ryx::LanesSection</name>
        <message>
            <source>LANES</source>
            <translation>레인</translation>
        </message>
        <message>
            <source>Audience Visual</source>
            <translation>청중 화면</translation>
        </message>
        <message>
            <source>Stage Confidence</source>
            <translation>무대 프롬프터</translation>
        </message>
        <message>
            <source>Stream Graphic</source>
            <translation>방송 그래픽</translation>
        </message>
        <message>
            <source>Utility</source>
            <translation>보조</translation>
        </message>
        <message>
            <source>Audio / Translation</source>
            <translation>오디오 / 통역</translation>
        </message>
    </context>
    <context>
        <name>ryx::LaunchPromptPill</name>
        <message>
            <source>Waiting for a quiet moment so it doesn't interrupt a live service. Click to open it now.</source>
            <translation>예배 진행을 방해하지 않도록 조용한 때를 기다리고 있습니다. 지금 열려면 클릭하세요.</translation>
        </message>
        <message>
            <source>TOUR</source>
            <translation>둘러보기</translation>
        </message>
        <message>
            <source>WHAT'S NEW</source>
            <translation>새 기능</translation>
        </message>
        <message>
            <source>PRIVACY CHOICE</source>
            <translation>개인정보 선택</translation>
        </message>
    </context>
    <context>
        <name>ryx::LearnTimingDialog</name>
        <message>
            <source>Learn Timing</source>
            <translation>타이밍 익히기</translation>
        </message>
        <message>
            <source>LEARN TIMING</source>
            <translation>타이밍 익히기</translation>
        </message>
        <message>
            <source>Undo (Ctrl+Z)</source>
            <translation>실행 취소 (Ctrl+Z)</translation>
        </message>
        <message>
            <source>Redo (Ctrl+Shift+Z)</source>
            <translation>다시 실행 (Ctrl+Shift+Z)</translation>
        </message>
        <message>
            <source>%1 / %2 slides</source>
            <translation>%1 / %2 슬라이드</translation>
        </message>
        <message>
            <source>%1 px/s</source>
            <translation>%1픽셀/초</translation>
        </message>
        <message>
            <source>Mark Slide %1</source>
            <translation>슬라이드 %1 표시</translation>
        </message>
        <message>
            <source>NEXT</source>
            <translation>다음</translation>
        </message>
        <message>
            <source>playhead %1</source>
            <translation>재생 위치 %1</translation>
        </message>
        <message>
            <source>start detection (acoustic ID on) and play the recording</source>
            <translation>인식을 켜고(소리 인식 사용) 녹음을 재생하세요</translation>
        </message>
        <message>
            <source>This song was changed elsewhere while Learn Timing was open. Each mark stays with its slide.</source>
            <translation>타이밍 익히기를 여는 동안 다른 곳에서 이 찬양이 바뀌었습니다. 표시는 각자 슬라이드에 그대로 남았습니다.</translation>
        </message>
        <message numerus="yes">
            <source>This song was changed elsewhere while Learn Timing was open. Each mark stays with its slide; the marks of %n slide(s) that are gone were removed.</source>
            <translation>
                <numerusform>타이밍 익히기를 여는 동안 다른 곳에서 이 찬양이 바뀌었습니다. 표시는 각자 슬라이드에 그대로 남았고, 없어진 슬라이드 %n장의 표시는 지웠습니다.</numerusform>
            </translation>
        </message>
        <message>
            <source>All placed</source>
            <translation>모두 배치됨</translation>
        </message>
    </context>
    <context>
        <name>ryx::LearnedTranscriptionsDialog</name>
        <message>
            <source>Learned Transcriptions</source>
            <translation>익힌 받아쓰기</translation>
        </message>
        <message>
            <source>CAPTURE A CORRECTION</source>
            <translation>수정 내용 기록</translation>
        </message>
        <message>
            <source>Pick a cue…</source>
            <translation>큐 선택…</translation>
        </message>
        <message>
            <source>What Whisper heard, verbatim…</source>
            <translation>Whisper가 들은 그대로…</translation>
        </message>
        <message>
            <source>Confidence: 80%</source>
            <translation>신뢰도: 80%</translation>
        </message>
        <message>
            <source>Clear All</source>
            <translation>모두 지우기</translation>
        </message>
        <message>
            <source>Learning from your corrections is not available yet; Kelvane already learns from your song lyrics.</source>
            <translation>수정 내용으로 배우는 기능은 아직 없습니다. Kelvane은 이미 찬양 가사로 배우고 있습니다.</translation>
        </message>
        <message>
            <source>No corrections yet. Capture one above to help Kelvane recognise songs better.</source>
            <translation>아직 수정 내용이 없습니다. 위에서 하나를 기록하면 Kelvane이 찬양을 더 잘 알아봅니다.</translation>
        </message>
    </context>
    <context>
        <name>ryx::LibraryClaim</name>
        <message>
            <source>Kelvane cannot write to its data folder (%1), so it cannot open the library. Make sure the folder is not read-only, then start Kelvane again.</source>
            <translation>Kelvane이 데이터 폴더(%1)에 쓸 수 없어 라이브러리를 열 수 없습니다. 폴더가 읽기 전용이 아닌지 확인하고 Kelvane을 다시 시작하세요.</translation>
        </message>
        <message>
            <source>The disk that holds Kelvane's data folder (%1) is full, so Kelvane cannot open the library. Free some space, then start Kelvane again.</source>
            <translation>Kelvane 데이터 폴더(%1)가 있는 디스크가 가득 차서 라이브러리를 열 수 없습니다. 공간을 비운 뒤 Kelvane을 다시 시작하세요.</translation>
        </message>
        <message>
            <source>Kelvane cannot write to its data folder (%1), so it cannot open the library. Check the folder and the disk, then start Kelvane again.</source>
            <translation>Kelvane이 데이터 폴더(%1)에 쓸 수 없어 라이브러리를 열 수 없습니다. 폴더와 디스크를 확인하고 Kelvane을 다시 시작하세요.</translation>
        </message>
    </context>
    <context>
        <name>ryx::LibrarySafetyBanner</name>
        <message>
            <source>RESTORE BACKUP</source>
            <translation>백업 복원</translation>
        </message>
        <message>
            <source>SHOW FILE</source>
            <translation>파일 보기</translation>
        </message>
        <message>
            <source>SHOW BACKUPS</source>
            <translation>백업 보기</translation>
        </message>
        <message>
            <source>START FRESH</source>
            <translation>새로 시작</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>닫기</translation>
        </message>
        <message>
            <source>LIBRARY SET ASIDE — SAVING PAUSED</source>
            <translation>라이브러리 보관됨 — 저장 멈춤</translation>
        </message>
        <message>
            <source>Your library could not be opened (%1). It was moved aside, not deleted. Restore the latest backup, or start fresh to resume saving.</source>
            <translation>라이브러리를 열지 못했습니다(%1). 삭제하지 않고 따로 옮겨 두었습니다. 최근 백업을 복원하거나 새로 시작해야 다시 저장됩니다.</translation>
        </message>
        <message>
            <source>RESTORED — RESTART TO LOAD</source>
            <translation>복원됨 — 다시 시작 필요</translation>
        </message>
        <message>
            <source>The latest backup is back in place. Restart Kelvane when you are ready to load it; saving stays paused until then so nothing on screen overwrites it.</source>
            <translation>최근 백업을 되돌려 놓았습니다. 준비되면 Kelvane을 다시 시작해 불러오세요. 그때까지는 화면의 내용이 백업을 덮어쓰지 않도록 저장을 멈춥니다.</translation>
        </message>
        <message>
            <source>LIBRARY RESTORED FROM A BACKUP</source>
            <translation>백업에서 라이브러리 복원됨</translation>
        </message>
        <message>
            <source>Kelvane closed while it was putting a backup back; the backup is now in place and saving goes on as usual. The library it replaced was moved aside, not deleted.</source>
            <translation>백업을 되돌리는 중에 Kelvane이 닫혔습니다. 이제 백업이 제자리에 있고 저장은 평소대로 이어집니다. 바뀐 원래 라이브러리는 삭제하지 않고 따로 옮겨 두었습니다.</translation>
        </message>
        <message>
            <source>CHANGES ARE NOT BEING SAVED</source>
            <translation>변경 내용이 저장되지 않음</translation>
        </message>
        <message>
            <source>No readable backup was found. Use Show Backups to pick a file by hand.</source>
            <translation>읽을 수 있는 백업이 없습니다. ‘백업 보기’로 파일을 직접 고르세요.</translation>
        </message>
    </context>
    <context>
        <name>ryx::LibrarySongDelegate</name>
        <message>
            <source>Add to Cue Plan</source>
            <translation>진행 순서에 추가</translation>
        </message>
    </context>
    <context>
        <name>ryx::LibrarySongList</name>
        <message>
            <source>No songs in the library yet.</source>
            <translation>라이브러리에 아직 찬양이 없습니다.</translation>
        </message>
        <message>
            <source>No matches.</source>
            <translation>결과가 없습니다.</translation>
        </message>
        <message>
            <source>Preview Song</source>
            <translation>찬양 미리보기</translation>
        </message>
        <message>
            <source>Close preview</source>
            <translation>미리보기 닫기</translation>
        </message>
        <message>
            <source>Add to Cue Plan</source>
            <translation>진행 순서에 추가</translation>
        </message>
        <message>
            <source>Edit Song…</source>
            <translation>찬양 편집…</translation>
        </message>
        <message>
            <source>Learn Timing…</source>
            <translation>타이밍 익히기…</translation>
        </message>
        <message>
            <source>Add this song to the cue plan first: timing is learned on its cue.</source>
            <translation>먼저 이 찬양을 진행 순서에 넣으세요. 타이밍은 그 큐에서 익힙니다.</translation>
        </message>
        <message>
            <source>Remove from Library</source>
            <translation>라이브러리에서 제거</translation>
        </message>
        <message>
            <source>Remove %1 songs from Library</source>
            <translation>찬양 %1곡을 라이브러리에서 제거</translation>
        </message>
        <message>
            <source>Remove "%1" from the library? Cues already in the plan keep their words.</source>
            <translation>“%1”을(를) 라이브러리에서 제거할까요? 이미 순서에 있는 큐의 가사는 그대로 남습니다.</translation>
        </message>
        <message>
            <source>Remove %1 songs from the library? Cues already in the plan keep their words.</source>
            <translation>찬양 %1곡을 라이브러리에서 제거할까요? 이미 순서에 있는 큐의 가사는 그대로 남습니다.</translation>
        </message>
        <message>
            <source>the Library</source>
            <translation>라이브러리</translation>
        </message>
    </context>
    <context>
        <name>ryx::LiveOutputWindow</name>
        <message>
            <source>Kelvane Output</source>
            <translation>Kelvane 출력</translation>
        </message>
    </context>
    <context>
        <name>ryx::LookEditorDialog</name>
        <message>
            <source>Look Editor</source>
            <translation>스타일 편집기</translation>
        </message>
        <message>
            <source>LOOKS</source>
            <translation>스타일</translation>
        </message>
        <message>
            <source>New Look</source>
            <translation>새 스타일</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>닫기</translation>
        </message>
        <message>
            <source>Edit Look</source>
            <translation>스타일 편집</translation>
        </message>
        <message>
            <source>ON SCREEN NOW</source>
            <translation>지금 화면에</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>삭제</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>저장</translation>
        </message>
        <message>
            <source>Make Live</source>
            <translation>송출</translation>
        </message>
        <message>
            <source>Each screen can have its own theme and visible layers under this Look.</source>
            <translation>이 스타일 안에서 화면마다 테마와 표시할 레이어를 따로 정할 수 있습니다.</translation>
        </message>
        <message>
            <source>IDENTITY</source>
            <translation>기본 정보</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>이름</translation>
        </message>
        <message>
            <source>Look name</source>
            <translation>스타일 이름</translation>
        </message>
        <message>
            <source>ALL SCREENS</source>
            <translation>모든 화면</translation>
        </message>
        <message>
            <source>Theme</source>
            <translation>테마</translation>
        </message>
        <message>
            <source>(per-screen)</source>
            <translation>(화면별)</translation>
        </message>
        <message>
            <source>PER-SCREEN SETTINGS</source>
            <translation>화면별 설정</translation>
        </message>
        <message>
            <source>The look you were editing was deleted in another window.</source>
            <translation>편집하던 스타일이 다른 창에서 삭제되었습니다.</translation>
        </message>
        <message>
            <source>This look</source>
            <translation>이 스타일</translation>
        </message>
        <message>
            <source>Every screen follows its own setting below.</source>
            <translation>화면마다 아래의 자체 설정을 따릅니다.</translation>
        </message>
        <message>
            <source>Every screen uses this theme, whatever the cue says. A screen with its own theme below still wins.</source>
            <translation>큐 설정과 관계없이 모든 화면이 이 테마를 씁니다. 아래에서 자체 테마를 정한 화면은 그 테마가 우선합니다.</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>송출</translation>
        </message>
        <message>
            <source>(No screens defined in this presentation)</source>
            <translation>(이 프레젠테이션에 정의된 화면 없음)</translation>
        </message>
        <message>
            <source>(no override)</source>
            <translation>(재정의 없음)</translation>
        </message>
        <message>
            <source>Override</source>
            <translation>재정의</translation>
        </message>
        <message>
            <source>Layers</source>
            <translation>레이어</translation>
        </message>
        <message>
            <source>LAYER</source>
            <translation>레이어</translation>
        </message>
        <message>
            <source>OPACITY</source>
            <translation>불투명도</translation>
        </message>
        <message>
            <source>BLEND</source>
            <translation>혼합</translation>
        </message>
        <message>
            <source>TRANSITION</source>
            <translation>전환</translation>
        </message>
        <message>
            <source>Delete Look</source>
            <translation>스타일 삭제</translation>
        </message>
        <message>
            <source>Delete “%1”? This cannot be undone.</source>
            <translation>“%1”을(를) 삭제할까요? 되돌릴 수 없습니다.</translation>
        </message>
    </context>
    <context>
        <name>ryx::LooksWorkspace</name>
        <message>
            <source>LIVE</source>
            <translation>송출</translation>
        </message>
        <message>
            <source>THEMES</source>
            <translation>테마</translation>
        </message>
        <message>
            <source>Edit Themes</source>
            <translation>테마 편집</translation>
        </message>
        <message>
            <source>LOOKS</source>
            <translation>스타일</translation>
        </message>
        <message>
            <source>Edit Looks</source>
            <translation>스타일 편집</translation>
        </message>
        <message>
            <source>Make Active</source>
            <translation>사용하기</translation>
        </message>
        <message>
            <source>Delete theme</source>
            <translation>테마 삭제</translation>
        </message>
        <message>
            <source>Delete %1 themes</source>
            <translation>테마 %1개 삭제</translation>
        </message>
        <message>
            <source>Delete this theme? This cannot be undone.</source>
            <translation>이 테마를 삭제할까요? 되돌릴 수 없습니다.</translation>
        </message>
        <message>
            <source>Delete %1 themes? This cannot be undone.</source>
            <translation>테마 %1개를 삭제할까요? 되돌릴 수 없습니다.</translation>
        </message>
        <message>
            <source>Delete themes</source>
            <translation>테마 삭제</translation>
        </message>
    </context>
    <context>
        <name>ryx::LowerThirdForm</name>
        <message>
            <source>Title Preview</source>
            <translation>자막 미리보기</translation>
        </message>
        <message>
            <source>Lower Third</source>
            <translation>하단 자막</translation>
        </message>
        <message>
            <source>LOWER THIRD</source>
            <translation>하단 자막</translation>
        </message>
        <message>
            <source>TITLE</source>
            <translation>제목</translation>
        </message>
        <message>
            <source>e.g. Ruth Abernathy</source>
            <translation>예: 김은혜</translation>
        </message>
        <message>
            <source>SUBTITLE (optional)</source>
            <translation>부제목(선택)</translation>
        </message>
        <message>
            <source>e.g. Senior Pastor, Harbour Street Fellowship</source>
            <translation>예: 담임목사, 은혜교회</translation>
        </message>
        <message>
            <source>Theme default (%1)</source>
            <translation>테마 기본값 (%1)</translation>
        </message>
        <message>
            <source>DESIGN</source>
            <translation>디자인</translation>
        </message>
        <message>
            <source>Hide automatically</source>
            <translation>자동으로 숨기기</translation>
        </message>
        <message>
            <source> s</source>
            <translation>초</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>왼쪽</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>가운데</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>오른쪽</translation>
        </message>
        <message>
            <source>ALIGNMENT</source>
            <translation>정렬</translation>
        </message>
        <message>
            <source>BOTTOM MARGIN</source>
            <translation>아래 여백</translation>
        </message>
        <message>
            <source>BACKGROUND OPACITY</source>
            <translation>배경 불투명도</translation>
        </message>
        <message>
            <source>TITLE SIZE</source>
            <translation>제목 크기</translation>
        </message>
        <message>
            <source>SUBTITLE SIZE</source>
            <translation>부제목 크기</translation>
        </message>
        <message>
            <source>ACCENT</source>
            <translation>강조색</translation>
        </message>
        <message>
            <source>TEXT COLOR</source>
            <translation>글자 색</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>저장</translation>
        </message>
        <message>
            <source>Accent Color</source>
            <translation>강조색</translation>
        </message>
        <message>
            <source>Text Color</source>
            <translation>글자 색</translation>
        </message>
    </context>
    <context>
        <name>ryx::LowerThirdsDialog</name>
        <message>
            <source>Lower Thirds</source>
            <translation>하단 자막</translation>
        </message>
        <message>
            <source>LOWER THIRDS</source>
            <translation>하단 자막</translation>
        </message>
        <message>
            <source>New lower third</source>
            <translation>새 하단 자막</translation>
        </message>
        <message>
            <source>No lower thirds yet</source>
            <translation>아직 하단 자막이 없습니다</translation>
        </message>
        <message>
            <source>Tap + to create one — e.g. speaker name and role.</source>
            <translation>+를 눌러 만드세요. 예: 설교자 이름과 직분.</translation>
        </message>
        <message>
            <source>Create Lower Third</source>
            <translation>하단 자막 만들기</translation>
        </message>
        <message>
            <source>(untitled)</source>
            <translation>(제목 없음)</translation>
        </message>
        <message>
            <source>hides after %1 s</source>
            <translation>%1초 후 숨김</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>편집</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>삭제</translation>
        </message>
        <message>
            <source>HIDE</source>
            <translation>숨기기</translation>
        </message>
        <message>
            <source>FIRE</source>
            <translation>송출</translation>
        </message>
        <message>
            <source>This lower third was deleted in another window. Save to keep it.</source>
            <translation>이 하단 자막이 다른 창에서 삭제되었습니다. 남기려면 저장하세요.</translation>
        </message>
        <message>
            <source>This lower third</source>
            <translation>이 하단 자막</translation>
        </message>
    </context>
    <context>
        <name>ryx::MacrosSection</name>
        <message>
            <source>MACROS</source>
            <translation>매크로</translation>
        </message>
        <message>
            <source>Save current state</source>
            <translation>현재 상태 저장</translation>
        </message>
        <message>
            <source>Capture cursor + look + blank + lane state as a new scene group</source>
            <translation>현재 위치, 스타일, 빈 화면, 레인 상태를 새 장면 그룹으로 저장</translation>
        </message>
        <message>
            <source>Scene name</source>
            <translation>장면 이름</translation>
        </message>
        <message>
            <source>No scene groups defined. Use “Save current state” to capture the live cursor, look, blank, and lane state into a new scene group.</source>
            <translation>장면 그룹이 없습니다. ‘현재 상태 저장’을 눌러 지금의 송출 위치, 스타일, 빈 화면, 레인 상태를 새 장면 그룹으로 저장하세요.</translation>
        </message>
        <message numerus="yes">
            <source>Trigger %n action(s)</source>
            <translation>
                <numerusform>동작 %n개 실행</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ryx::MediaTray</name>
        <message>
            <source>All</source>
            <translation>전체</translation>
        </message>
        <message>
            <source>Favorites</source>
            <translation>즐겨찾기</translation>
        </message>
        <message>
            <source>Recents</source>
            <translation>최근</translation>
        </message>
        <message>
            <source>Photo</source>
            <translation>사진</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>영상</translation>
        </message>
        <message>
            <source>Motion</source>
            <translation>모션</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>오디오</translation>
        </message>
        <message>
            <source>Slides</source>
            <translation>슬라이드</translation>
        </message>
        <message>
            <source>Collapse / expand the media tray</source>
            <translation>미디어 트레이 접기 / 펼치기</translation>
        </message>
        <message>
            <source>MEDIA</source>
            <translation>미디어</translation>
        </message>
        <message>
            <source>Search media…</source>
            <translation>미디어 검색…</translation>
        </message>
        <message>
            <source>Show favorites only</source>
            <translation>즐겨찾기만 보기</translation>
        </message>
        <message>
            <source>ADD FILES</source>
            <translation>파일 추가</translation>
        </message>
        <message>
            <source>Thumbnail size</source>
            <translation>썸네일 크기</translation>
        </message>
        <message>
            <source>%1 total</source>
            <translation>총 %1개</translation>
        </message>
        <message>
            <source>PLAYLISTS</source>
            <translation>재생목록</translation>
        </message>
        <message>
            <source>New playlist, folder or smart playlist</source>
            <translation>새 재생목록, 폴더 또는 스마트 재생목록</translation>
        </message>
        <message>
            <source>Add media to the library</source>
            <translation>라이브러리에 미디어 추가</translation>
        </message>
        <message>
            <source>New Playlist</source>
            <translation>새 재생목록</translation>
        </message>
        <message>
            <source>New Playlist Folder</source>
            <translation>새 재생목록 폴더</translation>
        </message>
        <message>
            <source>New Smart Playlist…</source>
            <translation>새 스마트 재생목록…</translation>
        </message>
        <message>
            <source>Untitled Folder</source>
            <translation>제목 없는 폴더</translation>
        </message>
        <message>
            <source>Playlist</source>
            <translation>재생목록</translation>
        </message>
        <message>
            <source>New Smart Playlist</source>
            <translation>새 스마트 재생목록</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>이름</translation>
        </message>
        <message>
            <source>%1 pg</source>
            <translation>%1쪽</translation>
        </message>
        <message>
            <source>MISSING</source>
            <translation>파일 없음</translation>
        </message>
        <message>
            <source>Media file not found: %1</source>
            <translation>미디어 파일을 찾을 수 없습니다: %1</translation>
        </message>
        <message>
            <source>On screen now</source>
            <translation>지금 화면에</translation>
        </message>
        <message>
            <source>Playing as the background</source>
            <translation>배경으로 재생 중</translation>
        </message>
        <message>
            <source>Playing — click again to stop</source>
            <translation>재생 중 — 다시 클릭하면 정지</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>송출</translation>
        </message>
        <message>
            <source>BG</source>
            <translation>배경</translation>
        </message>
        <message>
            <source>PLAYING</source>
            <translation>재생 중</translation>
        </message>
        <message>
            <source>Drop files here, or click Add Files.</source>
            <translation>파일을 여기에 끌어 놓거나 ‘파일 추가’를 누르세요.</translation>
        </message>
        <message>
            <source>“%1” is empty</source>
            <translation>“%1”이(가) 비어 있습니다</translation>
        </message>
        <message>
            <source>Folders hold playlists, not media</source>
            <translation>폴더에는 미디어가 아니라 재생목록이 들어갑니다</translation>
        </message>
        <message>
            <source>Select a playlist inside it, or right-click to add one.</source>
            <translation>안에 있는 재생목록을 고르거나, 오른쪽 클릭으로 하나 추가하세요.</translation>
        </message>
        <message>
            <source>This smart playlist's folder can't be found</source>
            <translation>이 스마트 재생목록의 폴더를 찾을 수 없습니다</translation>
        </message>
        <message>
            <source>This folder has no media in it</source>
            <translation>이 폴더에는 미디어가 없습니다</translation>
        </message>
        <message>
            <source>Right-click the playlist to choose a folder.</source>
            <translation>재생목록을 오른쪽 클릭해 폴더를 고르세요.</translation>
        </message>
        <message>
            <source>You can't add files to a smart playlist</source>
            <translation>스마트 재생목록에는 파일을 추가할 수 없습니다</translation>
        </message>
        <message>
            <source>A smart playlist shows whatever is in its folder. Put the files in that folder, or choose another playlist.</source>
            <translation>스마트 재생목록은 폴더에 있는 것을 그대로 보여 줍니다. 파일을 그 폴더에 넣거나 다른 재생목록을 고르세요.</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>확인</translation>
        </message>
        <message>
            <source>Open Folder</source>
            <translation>폴더 열기</translation>
        </message>
        <message>
            <source>Unfavorite</source>
            <translation>즐겨찾기 해제</translation>
        </message>
        <message>
            <source>Favorite</source>
            <translation>즐겨찾기</translation>
        </message>
        <message>
            <source>Reveal in Explorer</source>
            <translation>탐색기에서 보기</translation>
        </message>
        <message>
            <source>Scaling</source>
            <translation>크기 조정</translation>
        </message>
        <message>
            <source>Scale to Fit</source>
            <translation>맞춤</translation>
        </message>
        <message>
            <source>Scale to Fill</source>
            <translation>채우기</translation>
        </message>
        <message>
            <source>Stretch to Fill</source>
            <translation>늘려 채우기</translation>
        </message>
        <message>
            <source>Scale + Blur</source>
            <translation>맞춤 + 흐림</translation>
        </message>
        <message>
            <source>Loop</source>
            <translation>반복</translation>
        </message>
        <message>
            <source>Play once</source>
            <translation>한 번 재생</translation>
        </message>
        <message>
            <source>Default (loop)</source>
            <translation>기본값(반복)</translation>
        </message>
        <message>
            <source>Default (play once)</source>
            <translation>기본값(한 번 재생)</translation>
        </message>
        <message>
            <source>Color Tag</source>
            <translation>색상 태그</translation>
        </message>
        <message>
            <source>None</source>
            <translation>없음</translation>
        </message>
        <message>
            <source>Red</source>
            <translation>빨강</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>노랑</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>초록</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>파랑</translation>
        </message>
        <message>
            <source>Purple</source>
            <translation>보라</translation>
        </message>
        <message>
            <source>Add to Playlist</source>
            <translation>재생목록에 추가</translation>
        </message>
        <message>
            <source>(no playlists)</source>
            <translation>(재생목록 없음)</translation>
        </message>
        <message>
            <source>New Playlist…</source>
            <translation>새 재생목록…</translation>
        </message>
        <message>
            <source>Remove from Playlist</source>
            <translation>재생목록에서 제거</translation>
        </message>
        <message>
            <source>Layer</source>
            <translation>레이어</translation>
        </message>
        <message>
            <source>Background</source>
            <translation>배경</translation>
        </message>
        <message>
            <source>Foreground</source>
            <translation>전경</translation>
        </message>
        <message>
            <source>Send to Background</source>
            <translation>배경으로 보내기</translation>
        </message>
        <message>
            <source>Send Live</source>
            <translation>송출</translation>
        </message>
        <message>
            <source>Clear Background</source>
            <translation>배경 지우기</translation>
        </message>
        <message>
            <source>When Video Ends</source>
            <translation>영상이 끝나면</translation>
        </message>
        <message>
            <source>Hold Last Frame</source>
            <translation>마지막 프레임 유지</translation>
        </message>
        <message>
            <source>Black After Last Frame</source>
            <translation>마지막 프레임 후 검은 화면</translation>
        </message>
        <message>
            <source>Clear After Last Frame</source>
            <translation>마지막 프레임 후 지우기</translation>
        </message>
        <message>
            <source>Fade to Black</source>
            <translation>검은 화면으로 페이드</translation>
        </message>
        <message>
            <source>Fade to Clear</source>
            <translation>투명하게 페이드</translation>
        </message>
        <message>
            <source>Remove from library</source>
            <translation>라이브러리에서 제거</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>이름 바꾸기</translation>
        </message>
        <message>
            <source>Smart Playlist Behavior</source>
            <translation>스마트 재생목록 동작</translation>
        </message>
        <message>
            <source>Open File Location</source>
            <translation>파일 위치 열기</translation>
        </message>
        <message>
            <source>Change Folder…</source>
            <translation>폴더 변경…</translation>
        </message>
        <message>
            <source>Change Folder</source>
            <translation>폴더 변경</translation>
        </message>
        <message>
            <source>Play Through</source>
            <translation>연속 재생</translation>
        </message>
        <message>
            <source>Off — wait for me</source>
            <translation>끔 — 내가 넘길 때까지 대기</translation>
        </message>
        <message>
            <source>In Order</source>
            <translation>순서대로</translation>
        </message>
        <message>
            <source>Shuffle</source>
            <translation>무작위</translation>
        </message>
        <message>
            <source>Start Again After the Last</source>
            <translation>마지막 다음 처음부터 다시</translation>
        </message>
        <message>
            <source>Show Each Picture For</source>
            <translation>사진 하나당 표시 시간</translation>
        </message>
        <message>
            <source>%1 seconds</source>
            <translation>%1초</translation>
        </message>
        <message>
            <source>Start Playing</source>
            <translation>재생 시작</translation>
        </message>
        <message>
            <source>Stop Playing</source>
            <translation>재생 정지</translation>
        </message>
        <message>
            <source>Move to</source>
            <translation>이동:</translation>
        </message>
        <message>
            <source>Top Level</source>
            <translation>최상위</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>삭제</translation>
        </message>
        <message>
            <source>the media bin</source>
            <translation>미디어 보관함</translation>
        </message>
        <message>
            <source>Delete “%1” and everything in it?</source>
            <translation>“%1”과(와) 그 안의 모든 것을 삭제할까요?</translation>
        </message>
        <message>
            <source>%1 playlists and folders inside it will be deleted too. The media stays in the library.</source>
            <translation>안에 있는 재생목록과 폴더 %1개도 함께 삭제됩니다. 미디어는 라이브러리에 남습니다.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
        <message>
            <source>Locate Missing File</source>
            <translation>없는 파일 찾기</translation>
        </message>
        <message>
            <source>All files (*)</source>
            <translation>모든 파일 (*)</translation>
        </message>
        <message>
            <source>Reconnected %1 files</source>
            <translation>파일 %1개를 다시 연결했습니다</translation>
        </message>
        <message>
            <source>Other missing files were also found in %1.</source>
            <translation>%1에서 다른 없는 파일도 찾았습니다.</translation>
        </message>
        <message>
            <source>No folder chosen</source>
            <translation>폴더를 선택하지 않았습니다</translation>
        </message>
        <message>
            <source>Plays through on its own</source>
            <translation>저절로 끝까지 재생</translation>
        </message>
        <message>
            <source>No Photos yet</source>
            <translation>아직 사진 없음</translation>
        </message>
        <message>
            <source>No Videos yet</source>
            <translation>아직 영상 없음</translation>
        </message>
        <message>
            <source>No Motions yet</source>
            <translation>아직 모션 없음</translation>
        </message>
        <message>
            <source>No Audio yet</source>
            <translation>아직 오디오 없음</translation>
        </message>
        <message>
            <source>No Slides yet</source>
            <translation>아직 슬라이드 없음</translation>
        </message>
    </context>
    <context>
        <name>ryx::MessagesSection</name>
        <message>
            <source>MESSAGES</source>
            <translation>메시지</translation>
        </message>
        <message>
            <source>CLEAR</source>
            <translation>지우기</translation>
        </message>
        <message>
            <source>ROUTE</source>
            <translation>대상</translation>
        </message>
        <message>
            <source>ALL</source>
            <translation>전체</translation>
        </message>
        <message>
            <source>STG</source>
            <translation>무대</translation>
        </message>
        <message>
            <source>AUD</source>
            <translation>청중</translation>
        </message>
        <message>
            <source>Broadcast to every output (audience + stage)</source>
            <translation>모든 화면으로 보내기(청중 + 무대)</translation>
        </message>
        <message>
            <source>Stage display only — operator → speaker channel</source>
            <translation>무대 화면만 — 운영자가 설교자에게 보내는 메시지</translation>
        </message>
        <message>
            <source>Audience only — ticker/announcement on the projector</source>
            <translation>청중 화면만 — 프로젝터에 띄우는 자막·광고</translation>
        </message>
        <message>
            <source>Type a quick screen message…</source>
            <translation>짧은 화면 메시지를 입력하세요…</translation>
        </message>
        <message>
            <source>SHOW</source>
            <translation>표시</translation>
        </message>
        <message>
            <source>Save current message as a preset</source>
            <translation>현재 메시지를 프리셋으로 저장</translation>
        </message>
        <message>
            <source>Preset name</source>
            <translation>프리셋 이름</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>저장</translation>
        </message>
        <message>
            <source>Quick Screen is live</source>
            <translation>빠른 메시지 송출 중</translation>
        </message>
        <message>
            <source>PRESETS</source>
            <translation>프리셋</translation>
        </message>
        <message>
            <source>Delete preset</source>
            <translation>프리셋 삭제</translation>
        </message>
        <message>
            <source>RECENT</source>
            <translation>최근</translation>
        </message>
        <message>
            <source>CLEAR ALL</source>
            <translation>모두 지우기</translation>
        </message>
    </context>
    <context>
        <name>ryx::NDIInstallDialog</name>
        <message>
            <source>NDI SDK NOT INSTALLED</source>
            <translation>NDI가 설치되지 않음</translation>
        </message>
        <message>
            <source>One-time setup</source>
            <translation>한 번만 설정</translation>
        </message>
        <message>
            <source>Kelvane ships without the NDI runtime so the binary stays small. Run the bundled fetch script once and the broadcast pipeline lights up:</source>
            <translation>Kelvane은 설치 크기를 줄이려고 NDI 없이 제공됩니다. 함께 들어 있는 내려받기 스크립트를 한 번 실행하면 NDI 송출을 쓸 수 있습니다.</translation>
        </message>
        <message>
            <source>1.  Open the script folder (button below).</source>
            <translation>1.  스크립트 폴더를 엽니다(아래 버튼).</translation>
        </message>
        <message>
            <source>2.  Run the fetch-ndi script and follow the prompts.</source>
            <translation>2.  fetch-ndi 스크립트를 실행하고 안내를 따릅니다.</translation>
        </message>
        <message>
            <source>3.  Quit + relaunch Kelvane — the NDI badge turns from gray to teal once the SDK is detected.</source>
            <translation>3.  Kelvane을 종료하고 다시 실행합니다. NDI를 찾으면 NDI 표시가 회색에서 청록색으로 바뀝니다.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>닫기</translation>
        </message>
    </context>
    <context>
        <name>ryx::OnboardingDialog</name>
        <message>
            <source>Welcome to Kelvane</source>
            <translation>Kelvane에 오신 것을 환영합니다</translation>
        </message>
        <message>
            <source>Kelvane runs your service — songs, scripture, and sermon — on the audience and stage screens, and can FOLLOW along on its own by listening. This quick tour covers the dashboard's main areas. You can reopen it any time from Help → Welcome Tour.</source>
            <translation>Kelvane은 찬양, 성경, 설교 등 예배 전체를 청중 화면과 무대 화면에 띄우고, 들으면서 스스로 따라가기도 합니다. 이 짧은 둘러보기에서 대시보드의 주요 부분을 소개합니다. 언제든 도움말 → 둘러보기에서 다시 열 수 있습니다.</translation>
        </message>
        <message>
            <source>Press Ctrl+K any time to open the command palette.</source>
            <translation>언제든 Ctrl+K를 누르면 명령 팔레트가 열립니다.</translation>
        </message>
        <message>
            <source>Library &amp; service plan</source>
            <translation>라이브러리 &amp; 예배 순서</translation>
        </message>
        <message>
            <source>The left rail is your LIBRARY of songs and scripture. Drag an item — or click the + — to add it to the CUE PLAN (your run sheet, top to bottom). Make a new song with paste-the-lyrics (File → New Song…); Kelvane auto-splits it into Verse / Chorus / Bridge.</source>
            <translation>왼쪽은 찬양과 성경이 있는 라이브러리입니다. 항목을 끌어 오거나 +를 눌러 진행 순서(위에서 아래로 진행)에 넣으세요. 가사를 붙여 넣어 새 찬양을 만들면(파일 → 새 찬양…) Kelvane이 절 / 후렴 / 브리지로 자동으로 나눕니다.</translation>
        </message>
        <message>
            <source>Right-click a library song to edit it, or bring in ChordPro, ProPresenter and CCLI files with File → Import → File….</source>
            <translation>라이브러리의 찬양을 오른쪽 클릭해 편집하거나, 파일 → 가져오기 → 파일…로 ChordPro, ProPresenter, CCLI 파일을 가져오세요.</translation>
        </message>
        <message>
            <source>Going live</source>
            <translation>송출하기</translation>
        </message>
        <message>
            <source>Single-click a cue or a slide tile to take it LIVE to the audience instantly. The big PROGRAM monitor on the right shows exactly what the congregation sees. Use CLEAR / BLACK to cut a screen, and AUD / STG to enable each output.</source>
            <translation>큐나 슬라이드를 한 번 클릭하면 바로 청중 화면에 송출됩니다. 오른쪽의 큰 송출 모니터에는 회중이 보는 화면이 그대로 나옵니다. 지우기 / 검은 화면으로 화면을 끄고, 청중 / 무대로 각 출력을 켭니다.</translation>
        </message>
        <message>
            <source>The program monitor, NDI feed and recording all mirror the audience theme — what you see is what they get.</source>
            <translation>송출 모니터, NDI 피드, 녹화 모두 청중 화면 테마를 그대로 따릅니다. 보이는 그대로 나갑니다.</translation>
        </message>
        <message>
            <source>AI auto-follow</source>
            <translation>AI 자동 따라가기</translation>
        </message>
        <message>
            <source>Press START to start detection. Kelvane transcribes the mic and follows along: it matches sung LYRICS to your songs and advances slides, and detects Bible references the moment they're spoken. Pick the engine (Whisper on-device or Deepgram) in Detection → Detection Settings….</source>
            <translation>시작을 누르면 인식이 시작됩니다. Kelvane이 마이크 소리를 받아 적으며 따라갑니다. 부르는 가사를 찬양과 맞춰 슬라이드를 넘기고, 성경 구절은 말하는 순간 알아봅니다. 엔진(PC의 Whisper 또는 Deepgram)은 인식 → 인식 설정…에서 고르세요.</translation>
        </message>
        <message>
            <source>Auto mode handles both songs and scripture; switch to SONG or BIBLE to focus one.</source>
            <translation>자동 모드는 찬양과 성경을 모두 다룹니다. 하나에 집중하려면 찬양 또는 성경으로 바꾸세요.</translation>
        </message>
        <message>
            <source>Acoustic song ID + tap-to-learn</source>
            <translation>소리로 찬양 인식 + 탭으로 익히기</translation>
        </message>
        <message>
            <source>In Detection → Detection Settings… → Song Bank, add your own recordings so Kelvane recognizes a song by sound (great for original and studio tracks). To make slides follow one precisely, right-click the song → Learn Timing…, play the recording, and tap once at each slide — it then follows itself on playback.</source>
            <translation>인식 → 인식 설정… → 찬양 뱅크에 직접 가진 녹음을 넣으면 Kelvane이 소리로 찬양을 알아봅니다(자작곡이나 음원에 좋습니다). 슬라이드를 정확히 맞추려면 찬양을 오른쪽 클릭 → 타이밍 익히기…를 고르고, 녹음을 재생하며 슬라이드마다 한 번씩 누르세요. 그다음부터는 재생할 때 저절로 따라갑니다.</translation>
        </message>
        <message>
            <source>Live band singing? Lyric-following handles that automatically — no timing needed.</source>
            <translation>밴드가 라이브로 부르나요? 가사 따라가기가 알아서 처리하므로 타이밍이 필요 없습니다.</translation>
        </message>
        <message>
            <source>Scripture</source>
            <translation>성경</translation>
        </message>
        <message>
            <source>Say a reference ("John 3:16") and it displays; say "verse 10, verse 11" and it advances within the chapter. The BIBLE tab has search, passages and multiple translations.</source>
            <translation>구절을 말하면(“요한복음 3장 16절”) 화면에 나오고, “10절, 11절”이라고 하면 그 장 안에서 넘어갑니다. 성경 탭에서 검색, 본문, 여러 역본을 쓸 수 있습니다.</translation>
        </message>
        <message>
            <source>Detection → Detection Settings… → Spoken Scripture sends a heard verse straight to the output.</source>
            <translation>인식 → 인식 설정… → 말씀 듣고 찾기를 켜면 들은 절을 바로 출력으로 보냅니다.</translation>
        </message>
        <message>
            <source>Themes &amp; looks</source>
            <translation>테마 &amp; 스타일</translation>
        </message>
        <message>
            <source>Style the audience output in Output → Themes… and the LOOKS tab — fonts, colors, backgrounds, alignment — per content type (lyrics vs scripture). A cue can carry its own theme.</source>
            <translation>출력 → 테마…와 스타일 탭에서 청중 화면의 글꼴, 색, 배경, 정렬을 콘텐츠 종류(가사 / 성경)별로 꾸미세요. 큐마다 자체 테마를 둘 수도 있습니다.</translation>
        </message>
        <message>
            <source>Looks let you switch a whole visual scene (theme + layers) with one click.</source>
            <translation>스타일을 쓰면 화면 구성 전체(테마 + 레이어)를 한 번에 바꿀 수 있습니다.</translation>
        </message>
        <message>
            <source>Record &amp; AI sermon notes</source>
            <translation>녹음 &amp; AI 설교 노트</translation>
        </message>
        <message>
            <source>REC captures the sermon. Afterwards, Editors → Past Recordings… can export the transcript (TXT/SRT) and generate AI SERMON NOTES — theme, key scriptures, main points and summary — saved as a text file.</source>
            <translation>녹음 버튼으로 설교를 녹음합니다. 끝난 뒤 편집기 → 지난 녹음…에서 받아쓰기를 TXT/SRT로 내보내고, 주제·핵심 성경 구절·요점·요약이 담긴 AI 설교 노트를 텍스트 파일로 만들 수 있습니다.</translation>
        </message>
        <message>
            <source>The transcript is captured whenever detection is running during a recording.</source>
            <translation>녹음하는 동안 인식이 켜져 있으면 받아쓰기도 함께 저장됩니다.</translation>
        </message>
        <message>
            <source>Outputs, NDI &amp; streaming</source>
            <translation>출력, NDI &amp; 방송</translation>
        </message>
        <message>
            <source>In Output → Screen Setup…, map physical displays to outputs (audience / stage). Kelvane can send the program as NDI to OBS/vMix, record or stream it via RTMP, and take camera / DeckLink SDI / NDI as a video input. Download optional models and Bible packs from File → Extras Download….</source>
            <translation>출력 → 화면 설정…에서 실제 디스플레이를 출력(청중 / 무대)에 연결하세요. Kelvane은 송출 화면을 NDI로 OBS/vMix에 보내고, RTMP로 녹화하거나 방송하며, 카메라 / DeckLink SDI / NDI를 영상 입력으로 받을 수 있습니다. 추가 모델과 성경 팩은 파일 → 추가 자료 다운로드…에서 받으세요.</translation>
        </message>
        <message>
            <source>No second monitor? Disable an output and Kelvane previews it internally so you can rehearse.</source>
            <translation>모니터가 하나뿐인가요? 출력을 끄면 Kelvane이 창 안에서 미리 보여 주어 연습할 수 있습니다.</translation>
        </message>
        <message>
            <source>Skip</source>
            <translation>건너뛰기</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>뒤로</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>다음</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>완료</translation>
        </message>
    </context>
    <context>
        <name>ryx::OpenSourceLicensesDialog</name>
        <message>
            <source>Open Source Licenses</source>
            <translation>오픈 소스 라이선스</translation>
        </message>
        <message>
            <source>Kelvane includes the following third-party software.</source>
            <translation>Kelvane에는 다음 외부 소프트웨어가 들어 있습니다.</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>완료</translation>
        </message>
    </context>
    <context>
        <name>ryx::OperatorMicSession</name>
        <message>
            <source>Microphone permission was denied. Allow Kelvane in Windows Settings ▸ Privacy &amp; security ▸ Microphone.</source>
            <translation>마이크 권한이 거부되었습니다. Windows 설정 ▸ 개인 정보 &amp; 보안 ▸ 마이크에서 Kelvane을 허용하세요.</translation>
        </message>
        <message>
            <source>Microphone permission was denied. Allow Kelvane in System Settings ▸ Privacy &amp; Security ▸ Microphone.</source>
            <translation>마이크 권한이 거부되었습니다. 시스템 설정 ▸ 개인정보 보호 &amp; 보안 ▸ 마이크에서 Kelvane을 허용하세요.</translation>
        </message>
        <message>
            <source>The microphone could not be opened. Check that one is connected and chosen as the input in your sound settings.</source>
            <translation>마이크를 열지 못했습니다. 마이크가 연결되어 있고 소리 설정에서 입력으로 선택되어 있는지 확인하세요.</translation>
        </message>
    </context>
    <context>
        <name>ryx::OperatorVoiceController</name>
        <message>
            <source>Heard:</source>
            <translation>들은 말:</translation>
        </message>
        <message>
            <source>Voice commands can't run here: on-device speech recognition isn't installed.</source>
            <translation>이 PC에는 음성 인식이 설치되어 있지 않아 음성 명령을 쓸 수 없습니다.</translation>
        </message>
        <message>
            <source>Voice commands need a Whisper model. Choose one in Detection Settings.</source>
            <translation>음성 명령에는 Whisper 모델이 필요합니다. 인식 설정에서 고르세요.</translation>
        </message>
        <message>
            <source>The voice-command model could not be loaded.</source>
            <translation>음성 명령 모델을 불러오지 못했습니다.</translation>
        </message>
    </context>
    <context>
        <name>ryx::OutputControls</name>
        <message>
            <source>OUTPUT</source>
            <translation>출력</translation>
        </message>
        <message>
            <source>CLEAR</source>
            <translation>지우기</translation>
        </message>
        <message>
            <source>Stop showing any content — clears slide, media, blanks, and quick screen.</source>
            <translation>모든 내용을 내립니다. 슬라이드, 미디어, 빈 화면, 빠른 메시지를 지웁니다.</translation>
        </message>
        <message>
            <source>BLACK</source>
            <translation>검은 화면</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>송출</translation>
        </message>
        <message>
            <source>TAKE</source>
            <translation>가져오기</translation>
        </message>
        <message>
            <source>Advance to next slide (→)</source>
            <translation>다음 슬라이드로 (→)</translation>
        </message>
        <message>
            <source>CLEAR TARGETS</source>
            <translation>대상 지우기</translation>
        </message>
        <message>
            <source>LAYERS</source>
            <translation>레이어</translation>
        </message>
        <message>
            <source>TXT</source>
            <translation>글자</translation>
        </message>
        <message>
            <source>Hide the slide text on the target output(s). Click again to restore.</source>
            <translation>선택한 출력에서 슬라이드 글자를 숨깁니다. 다시 클릭하면 돌아옵니다.</translation>
        </message>
        <message>
            <source>MEDIA</source>
            <translation>미디어</translation>
        </message>
        <message>
            <source>Clear the media/video layer on the target output(s). Click again to restore.</source>
            <translation>선택한 출력에서 미디어/영상 레이어를 지웁니다. 다시 클릭하면 돌아옵니다.</translation>
        </message>
        <message>
            <source>L3</source>
            <translation>자막</translation>
        </message>
        <message>
            <source>Hide the lower third. Click again to bring it back.</source>
            <translation>하단 자막을 숨깁니다. 다시 클릭하면 돌아옵니다.</translation>
        </message>
        <message>
            <source>ALL CLR</source>
            <translation>모두 지움</translation>
        </message>
        <message>
            <source>Clear everything on the output, and release any layer already cleared.</source>
            <translation>출력의 모든 것을 지우고, 이미 지운 레이어도 해제합니다.</translation>
        </message>
        <message>
            <source>OUTPUTS</source>
            <translation>출력</translation>
        </message>
        <message>
            <source>SHOW</source>
            <translation>표시</translation>
        </message>
        <message>
            <source>ON</source>
            <translation>켬</translation>
        </message>
        <message>
            <source>OFF</source>
            <translation>끔</translation>
        </message>
    </context>
    <context>
        <name>ryx::OutputPanel</name>
        <message>
            <source>TIMERS</source>
            <translation>타이머</translation>
        </message>
        <message>
            <source>MESSAGES</source>
            <translation>메시지</translation>
        </message>
        <message>
            <source>MACROS</source>
            <translation>매크로</translation>
        </message>
        <message>
            <source>LANES</source>
            <translation>레인</translation>
        </message>
        <message>
            <source>ZONES</source>
            <translation>구역</translation>
        </message>
        <message>
            <source>CUE</source>
            <translation>큐</translation>
        </message>
        <message>
            <source>0 zones</source>
            <translation>구역 0개</translation>
        </message>
        <message>
            <source>No zones yet. Open Output → Venues… (%1), Initialize a room model, Add Zone, then Switch to this venue.</source>
            <translation>아직 구역이 없습니다. 출력 → 장소…(%1)를 열고 공간 모델을 만든 뒤 구역을 추가하고 이 장소로 전환하세요.</translation>
        </message>
        <message>
            <source>Expand right panel</source>
            <translation>오른쪽 패널 펼치기</translation>
        </message>
        <message>
            <source>Collapse right panel</source>
            <translation>오른쪽 패널 접기</translation>
        </message>
    </context>
    <context>
        <name>ryx::PastRecordingsDialog</name>
        <message>
            <source>Past Recordings</source>
            <translation>지난 녹음</translation>
        </message>
        <message>
            <source>PAST RECORDINGS</source>
            <translation>지난 녹음</translation>
        </message>
        <message>
            <source>0 recordings</source>
            <translation>녹음 0개</translation>
        </message>
        <message>
            <source>No recordings yet.</source>
            <translation>아직 녹음이 없습니다.</translation>
        </message>
        <message>
            <source>Hit the REC button in the toolbar to start one.</source>
            <translation>도구 모음의 녹음 버튼을 눌러 시작하세요.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>닫기</translation>
        </message>
    </context>
    <context>
        <name>ryx::PixabayBrowserDialog</name>
        <message>
            <source>Stock Media</source>
            <translation>무료 미디어</translation>
        </message>
        <message>
            <source>STOCK MEDIA · PIXABAY</source>
            <translation>무료 미디어 · PIXABAY</translation>
        </message>
        <message>
            <source>Images</source>
            <translation>이미지</translation>
        </message>
        <message>
            <source>Videos</source>
            <translation>영상</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>검색</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>닫기</translation>
        </message>
        <message>
            <source>Pixabay: %1</source>
            <translation>Pixabay: %1</translation>
        </message>
        <message>
            <source>Search or pick a category.</source>
            <translation>검색하거나 분류를 고르세요.</translation>
        </message>
        <message>
            <source>Stock media needs a Pixabay API key, and none is set up on this computer.</source>
            <translation>무료 미디어를 쓰려면 Pixabay 키가 필요한데 이 PC에는 설정되어 있지 않습니다.</translation>
        </message>
        <message>
            <source>Searching…</source>
            <translation>검색 중…</translation>
        </message>
        <message>
            <source>No results.</source>
            <translation>결과가 없습니다.</translation>
        </message>
        <message>
            <source>%1 results — click to add to the media library.</source>
            <translation>결과 %1개 — 클릭하면 미디어 라이브러리에 추가합니다.</translation>
        </message>
        <message>
            <source>Downloading…</source>
            <translation>내려받는 중…</translation>
        </message>
        <message>
            <source>Added to media library: %1</source>
            <translation>미디어 라이브러리에 추가됨: %1</translation>
        </message>
    </context>
    <context>
        <name>ryx::PlanningCenterDialog</name>
        <message>
            <source>Import from Planning Center</source>
            <translation>Planning Center에서 가져오기</translation>
        </message>
        <message>
            <source>Importing from Planning Center is not available yet.</source>
            <translation>Planning Center에서 가져오기는 아직 지원하지 않습니다.</translation>
        </message>
        <message>
            <source>Pull a plan's order of service in as cues. Read-only — nothing is written back to Planning Center.</source>
            <translation>계획의 예배 순서를 큐로 가져옵니다. 읽기만 하며 Planning Center에는 아무것도 쓰지 않습니다.</translation>
        </message>
        <message>
            <source>Importing service plans from Planning Center is not available yet.</source>
            <translation>Planning Center 예배 계획 가져오기는 아직 지원하지 않습니다.</translation>
        </message>
        <message>
            <source>Sign in with Planning Center in your browser, then return to Kelvane. Nothing is stored but a revocable access token.</source>
            <translation>브라우저에서 Planning Center에 로그인한 뒤 Kelvane으로 돌아오세요. 취소할 수 있는 접근 토큰만 저장됩니다.</translation>
        </message>
        <message>
            <source>USE A PERSONAL ACCESS TOKEN INSTEAD</source>
            <translation>개인 접근 토큰 사용</translation>
        </message>
        <message>
            <source>App ID</source>
            <translation>앱 ID</translation>
        </message>
        <message>
            <source>Secret</source>
            <translation>비밀 키</translation>
        </message>
        <message>
            <source>Use Token</source>
            <translation>토큰 사용</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>닫기</translation>
        </message>
    </context>
    <context>
        <name>ryx::PreachingManagerDialog</name>
        <message>
            <source>Preaching Manager</source>
            <translation>설교 도우미</translation>
        </message>
        <message>
            <source>OUTLINE</source>
            <translation>개요</translation>
        </message>
        <message>
            <source>AI ASSIST</source>
            <translation>AI 도움</translation>
        </message>
        <message>
            <source>Outline, scripture references, key points. Saved to the presentation file.</source>
            <translation>개요, 성경 구절, 요점. 프레젠테이션 파일에 저장됩니다.</translation>
        </message>
        <message>
            <source>Anthropic-assisted outline expansion. Sends only what you type below; nothing else.</source>
            <translation>Anthropic의 도움으로 개요를 넓힙니다. 아래에 입력한 내용만 보내고, 그 밖에는 아무것도 보내지 않습니다.</translation>
        </message>
        <message>
            <source>SCRIPTURE / TEXT</source>
            <translation>성경 / 본문</translation>
        </message>
        <message>
            <source>e.g. Hebrews 11:1-3</source>
            <translation>예: 히브리서 11:1-3</translation>
        </message>
        <message>
            <source>ANGLE / THEME</source>
            <translation>관점 / 주제</translation>
        </message>
        <message>
            <source>e.g. faith as confidence</source>
            <translation>예: 확신으로서의 믿음</translation>
        </message>
    </context>
    <context>
        <name>ryx::PreferencesDialog</name>
        <message>
            <source>Account</source>
            <translation>계정</translation>
        </message>
        <message>
            <source>Not signed in</source>
            <translation>로그인하지 않음</translation>
        </message>
        <message>
            <source>Sign In</source>
            <translation>로그인</translation>
        </message>
        <message>
            <source>This Device</source>
            <translation>이 기기</translation>
        </message>
        <message>
            <source>Actions</source>
            <translation>작업</translation>
        </message>
        <message>
            <source>Sign Out</source>
            <translation>로그아웃</translation>
        </message>
        <message>
            <source>Delete Account</source>
            <translation>계정 삭제</translation>
        </message>
        <message>
            <source>Deleting your account removes your profile and data from Kelvane's servers, in line with GDPR.</source>
            <translation>계정을 삭제하면 GDPR에 따라 Kelvane 서버에서 프로필과 데이터가 지워집니다.</translation>
        </message>
        <message>
            <source>Sign out of %1?</source>
            <translation>%1에서 로그아웃할까요?</translation>
        </message>
        <message>
            <source>your account</source>
            <translation>내 계정</translation>
        </message>
        <message>
            <source>Online Bibles and other account features stop on this computer until you sign in again.</source>
            <translation>다시 로그인할 때까지 이 PC에서 온라인 성경과 다른 계정 기능이 멈춥니다.</translation>
        </message>
        <message>
            <source>Permanently delete your Kelvane account?</source>
            <translation>Kelvane 계정을 영구 삭제할까요?</translation>
        </message>
        <message>
            <source>This permanently erases your Kelvane account and all associated data across every device.</source>
            <translation>Kelvane 계정과 관련된 모든 데이터가 모든 기기에서 영구히 지워집니다.</translation>
        </message>
        <message>
            <source>This cannot be undone.</source>
            <translation>되돌릴 수 없습니다.</translation>
        </message>
        <message>
            <source>Delete My Account</source>
            <translation>내 계정 삭제</translation>
        </message>
        <message>
            <source>Deleting…</source>
            <translation>삭제 중…</translation>
        </message>
        <message>
            <source>Couldn't delete your account. Check your connection and try again.</source>
            <translation>계정을 삭제하지 못했습니다. 연결을 확인하고 다시 시도하세요.</translation>
        </message>
        <message>
            <source>✓ Connected</source>
            <translation>✓ 연결됨</translation>
        </message>
        <message>
            <source>✗ No response</source>
            <translation>✗ 응답 없음</translation>
        </message>
        <message>
            <source>Connecting…</source>
            <translation>연결 중…</translation>
        </message>
        <message>
            <source>ATEM Switcher</source>
            <translation>ATEM 스위처</translation>
        </message>
        <message>
            <source>Blackmagic ATEM control via UDP. Wire macros / inputs to cues for one-click broadcast cuing.</source>
            <translation>UDP로 Blackmagic ATEM을 제어합니다. 큐에 매크로 / 입력을 연결하면 한 번의 클릭으로 방송을 전환합니다.</translation>
        </message>
        <message>
            <source>Enable ATEM</source>
            <translation>ATEM 사용</translation>
        </message>
        <message>
            <source>With this on, Edit Cue gains a VIDEO SWITCHER row: give a cue an input number and the ATEM cuts to it the moment that cue goes live. Macro triggering is not offered — its command has never been confirmed against real hardware, and a cue that fires a blank during a service is worse than one that does nothing.</source>
            <translation>이 설정을 켜면 큐 편집에 비디오 스위처 줄이 생깁니다. 큐에 입력 번호를 주면 그 큐가 송출되는 순간 ATEM이 그 입력으로 전환합니다. 매크로 실행은 제공하지 않습니다. 실제 장비에서 확인된 적이 없는 명령이고, 예배 중에 빈 화면을 띄우는 큐는 아무것도 하지 않는 큐보다 나쁘기 때문입니다.</translation>
        </message>
        <message>
            <source>Host</source>
            <translation>호스트</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>포트</translation>
        </message>
        <message>
            <source>Test connection</source>
            <translation>연결 테스트</translation>
        </message>
        <message>
            <source>Open Detection Settings…</source>
            <translation>인식 설정 열기…</translation>
        </message>
        <message>
            <source>default</source>
            <translation>기본값</translation>
        </message>
        <message>
            <source>%1 ch · %2 Hz</source>
            <translation>%1채널 · %2Hz</translation>
        </message>
        <message>
            <source>ACTIVE</source>
            <translation>사용 중</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>오디오</translation>
        </message>
        <message>
            <source>Detailed audio configuration lives in Detection → Detection Settings…</source>
            <translation>자세한 오디오 설정은 인식 → 인식 설정…에 있습니다</translation>
        </message>
        <message>
            <source>Transcription input device</source>
            <translation>받아쓰기 입력 장치</translation>
        </message>
        <message>
            <source>Re-scan audio devices</source>
            <translation>오디오 장치 다시 찾기</translation>
        </message>
        <message>
            <source>Pick the mic or interface Kelvane should listen to during transcription. Default (system input) is starred.</source>
            <translation>받아쓰기할 때 Kelvane이 들을 마이크나 인터페이스를 고르세요. 기본값(시스템 입력)에는 별표가 있습니다.</translation>
        </message>
        <message>
            <source>No audio input devices found.</source>
            <translation>오디오 입력 장치를 찾지 못했습니다.</translation>
        </message>
        <message>
            <source>Detection</source>
            <translation>인식</translation>
        </message>
        <message>
            <source>Preferences</source>
            <translation>환경설정</translation>
        </message>
        <message>
            <source>PREFERENCES</source>
            <translation>환경설정</translation>
        </message>
        <message>
            <source>General</source>
            <translation>일반</translation>
        </message>
        <message>
            <source>Bible</source>
            <translation>성경</translation>
        </message>
        <message>
            <source>ATEM</source>
            <translation>ATEM</translation>
        </message>
        <message>
            <source>Hotkeys</source>
            <translation>단축키</translation>
        </message>
        <message>
            <source>ADVANCED</source>
            <translation>고급</translation>
        </message>
        <message>
            <source>Network</source>
            <translation>네트워크</translation>
        </message>
        <message>
            <source>NDI</source>
            <translation>NDI</translation>
        </message>
        <message>
            <source>Updates</source>
            <translation>업데이트</translation>
        </message>
        <message>
            <source>Show advanced</source>
            <translation>고급 항목 보기</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>닫기</translation>
        </message>
        <message>
            <source>System default</source>
            <translation>시스템 기본값</translation>
        </message>
        <message>
            <source>Send anonymous usage metrics</source>
            <translation>익명 사용 통계 보내기</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>언어</translation>
        </message>
        <message>
            <source>Takes effect when Kelvane restarts. This is separate from the speech language in Detection Settings.</source>
            <translation>Kelvane을 다시 시작하면 적용됩니다. 인식 설정의 음성 언어와는 따로입니다.</translation>
        </message>
        <message>
            <source>Auto-start detection on launch</source>
            <translation>시작할 때 인식 자동 시작</translation>
        </message>
        <message>
            <source>Sending heard scripture straight to the output is Detection → Detection Settings → Scripture to Program.</source>
            <translation>들은 성경을 바로 출력으로 보내는 설정은 인식 → 인식 설정 → 말씀 듣고 찾기에 있습니다.</translation>
        </message>
        <message>
            <source>Manage media automatically</source>
            <translation>미디어 자동 관리</translation>
        </message>
        <message>
            <source>Copies imported media into the app so shows don't break when the original file is moved, deleted, or on a drive that has been unplugged. Off = reference the original file paths.</source>
            <translation>가져온 미디어를 프로그램 안으로 복사해, 원본 파일을 옮기거나 지우거나 드라이브를 뽑아도 문제가 없게 합니다. 끄면 원본 파일 위치를 그대로 씁니다.</translation>
        </message>
        <message>
            <source>CCLI license number</source>
            <translation>CCLI 라이선스 번호</translation>
        </message>
        <message>
            <source>e.g. 1234567</source>
            <translation>예: 1234567</translation>
        </message>
        <message>
            <source>Printed small in the corner of projected lyric slides, which the CCLI licence requires. Leave empty to show nothing. Songs also carry their own CCLI number, which is a separate field on the song.</source>
            <translation>CCLI 라이선스 규정에 따라 가사 슬라이드 구석에 작게 표시됩니다. 비워 두면 아무것도 표시하지 않습니다. 찬양마다 따로 CCLI 곡 번호가 있으며, 이는 찬양의 별도 항목입니다.</translation>
        </message>
        <message>
            <source>Export song usage (CSV)…</source>
            <translation>찬양 사용 기록 내보내기(CSV)…</translation>
        </message>
        <message>
            <source>Every song that went live, by date, with its CCLI song number — for your CCLI usage report.</source>
            <translation>송출된 모든 찬양을 날짜별로 CCLI 곡 번호와 함께 보여 줍니다. CCLI 사용 보고용입니다.</translation>
        </message>
        <message>
            <source>Active translation:  KJV</source>
            <translation>현재 역본:  KJV</translation>
        </message>
        <message>
            <source>Available translations:</source>
            <translation>사용 가능한 역본:</translation>
        </message>
        <message>
            <source>Custom translation files cannot be sideloaded. Redistributing most translations is a licensing matter, so Kelvane ships public-domain Bibles and offers licensed ones through Download translations.</source>
            <translation>직접 가진 역본 파일은 넣을 수 없습니다. 대부분의 역본은 배포에 라이선스가 필요해서, Kelvane은 저작권이 없는 성경을 기본으로 넣고 라이선스가 있는 역본은 ‘역본 내려받기’로 제공합니다.</translation>
        </message>
        <message>
            <source>Download translations…</source>
            <translation>역본 내려받기…</translation>
        </message>
        <message>
            <source>Shortcuts are listed beside their entries in the menu bar.</source>
            <translation>단축키는 메뉴 막대의 각 항목 옆에 있습니다.</translation>
        </message>
        <message>
            <source>Read from the menu bar, so this list is whatever the app actually binds.</source>
            <translation>메뉴 막대에서 읽어 오므로, 실제로 지정된 단축키가 그대로 보입니다.</translation>
        </message>
        <message>
            <source>No shortcuts are bound.</source>
            <translation>지정된 단축키가 없습니다.</translation>
        </message>
        <message>
            <source>Send the audience output as an NDI stream over the local network.</source>
            <translation>청중 화면을 로컬 네트워크로 NDI 스트림 송출합니다.</translation>
        </message>
        <message>
            <source>NDI runtime ready</source>
            <translation>NDI 준비됨</translation>
        </message>
        <message>
            <source>NDI SDK NOT INSTALLED</source>
            <translation>NDI가 설치되지 않음</translation>
        </message>
        <message>
            <source>Kelvane sends through the NDI runtime that the free NDI Tools install. Download NDI Tools for %1 from the NDI web site, run the installer, then quit and relaunch Kelvane. The NDI badge in the top bar lights up once the runtime is found.</source>
            <translation>Kelvane은 무료 NDI Tools와 함께 설치되는 NDI로 송출합니다. NDI 웹사이트에서 %1용 NDI Tools를 내려받아 설치한 뒤 Kelvane을 종료하고 다시 실행하세요. NDI를 찾으면 위쪽 막대의 NDI 표시에 불이 들어옵니다.</translation>
        </message>
        <message>
            <source>Install NDI runtime…</source>
            <translation>NDI 설치…</translation>
        </message>
        <message>
            <source>Local interfaces (for remote operator tablets)</source>
            <translation>로컬 주소(원격 운영자 태블릿용)</translation>
        </message>
        <message>
            <source>A remote-operator app can reach the dashboard at one of these addresses.</source>
            <translation>원격 운영자 앱은 이 주소 중 하나로 대시보드에 접속할 수 있습니다.</translation>
        </message>
        <message>
            <source>Current version:  %1</source>
            <translation>현재 버전:  %1</translation>
        </message>
        <message>
            <source>Check for Updates…</source>
            <translation>업데이트 확인…</translation>
        </message>
        <message>
            <source>How Kelvane listens and recognises songs is set in Detection Settings.</source>
            <translation>Kelvane이 듣고 찬양을 알아보는 방식은 감지 설정에서 정합니다.</translation>
        </message>
    </context>
    <context>
        <name>ryx::ProgramStart</name>
        <message>
            <source>Kelvane is already running with this library but does not respond. Close it or wait until it responds, then start Kelvane again.</source>
            <translation>Kelvane이 이미 이 라이브러리로 실행 중이지만 응답하지 않습니다. 종료하거나 응답할 때까지 기다린 다음 Kelvane을 다시 시작하세요.</translation>
        </message>
    </context>
    <context>
        <name>ryx::ProgramTile</name>
        <message>
            <source>(empty)</source>
            <translation>(비어 있음)</translation>
        </message>
        <message>
            <source>PROGRAM</source>
            <translation>송출</translation>
        </message>
        <message>
            <source>IDLE</source>
            <translation>대기</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>송출</translation>
        </message>
    </context>
    <context>
        <name>ryx::PropOverlayEditorDialog</name>
        <message>
            <source>Logo / Watermark</source>
            <translation>로고 / 워터마크</translation>
        </message>
        <message>
            <source>LOGO / WATERMARK</source>
            <translation>로고 / 워터마크</translation>
        </message>
        <message>
            <source>Show on output</source>
            <translation>출력에 표시</translation>
        </message>
        <message>
            <source>No image selected</source>
            <translation>선택한 이미지 없음</translation>
        </message>
        <message>
            <source>Choose Image…</source>
            <translation>이미지 선택…</translation>
        </message>
        <message>
            <source>Position</source>
            <translation>위치</translation>
        </message>
        <message>
            <source>Top Left</source>
            <translation>왼쪽 위</translation>
        </message>
        <message>
            <source>Top Right</source>
            <translation>오른쪽 위</translation>
        </message>
        <message>
            <source>Bottom Left</source>
            <translation>왼쪽 아래</translation>
        </message>
        <message>
            <source>Bottom Right</source>
            <translation>오른쪽 아래</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>가운데</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>크기</translation>
        </message>
        <message>
            <source>Opacity</source>
            <translation>불투명도</translation>
        </message>
        <message>
            <source>Margin</source>
            <translation>여백</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>완료</translation>
        </message>
        <message>
            <source>Choose Logo Image</source>
            <translation>로고 이미지 선택</translation>
        </message>
        <message>
            <source>Images (*.png *.jpg *.jpeg *.gif *.bmp)</source>
            <translation>이미지 (*.png *.jpg *.jpeg *.gif *.bmp)</translation>
        </message>
    </context>
    <context>
        <name>ryx::QuickScreensDialog</name>
        <message>
            <source>Quick Screen</source>
            <translation>빠른 메시지</translation>
        </message>
        <message>
            <source>QUICK SCREEN</source>
            <translation>빠른 메시지</translation>
        </message>
        <message>
            <source>Text to push</source>
            <translation>띄울 문구</translation>
        </message>
        <message>
            <source>Route</source>
            <translation>대상</translation>
        </message>
        <message>
            <source>Audience</source>
            <translation>청중</translation>
        </message>
        <message>
            <source>Stage</source>
            <translation>무대</translation>
        </message>
        <message>
            <source>All</source>
            <translation>전체</translation>
        </message>
        <message>
            <source>RECENT</source>
            <translation>최근</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>지우기</translation>
        </message>
        <message>
            <source>Type a message above to start a recent shelf.</source>
            <translation>위에 메시지를 입력하면 최근 목록이 생깁니다.</translation>
        </message>
        <message>
            <source>Clear screen</source>
            <translation>화면 지우기</translation>
        </message>
        <message>
            <source>Push to %1</source>
            <translation>%1에 띄우기</translation>
        </message>
    </context>
    <context>
        <name>ryx::ReadingPlansDialog</name>
        <message>
            <source>Reading Plans</source>
            <translation>성경 읽기표</translation>
        </message>
        <message>
            <source>READING PLANS</source>
            <translation>성경 읽기표</translation>
        </message>
        <message>
            <source>Bible in a Year</source>
            <translation>1년 1독</translation>
        </message>
        <message>
            <source>Genesis &amp; Matthew</source>
            <translation>창세기 &amp; 마태복음</translation>
        </message>
        <message>
            <source>Psalms &amp; Proverbs (30-day)</source>
            <translation>시편 &amp; 잠언(30일)</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>닫기</translation>
        </message>
        <message>
            <source>TODAY · DAY %1</source>
            <translation>오늘 · %1일째</translation>
        </message>
        <message>
            <source>Add cue</source>
            <translation>큐 추가</translation>
        </message>
        <message>
            <source>Not in this translation</source>
            <translation>이 역본에 없음</translation>
        </message>
        <message>
            <source>Added ✓</source>
            <translation>추가됨 ✓</translation>
        </message>
    </context>
    <context>
        <name>ryx::ReferenceScannerDialog</name>
        <message>
            <source>Reference Scanner</source>
            <translation>구절 찾기</translation>
        </message>
        <message>
            <source>REFERENCE SCANNER</source>
            <translation>구절 찾기</translation>
        </message>
        <message>
            <source>Pick a bulletin image, or skip straight to pasting its text.</source>
            <translation>주보 이미지를 고르거나, 바로 주보 글을 붙여 넣으세요.</translation>
        </message>
        <message>
            <source>RECOGNIZED TEXT</source>
            <translation>인식한 글</translation>
        </message>
        <message>
            <source>Paste or type the bulletin text — references are detected as you edit. (OCR auto-fills this once a scanner backend is installed.)</source>
            <translation>주보 글을 붙여 넣거나 입력하세요. 편집하는 동안 구절을 찾아냅니다. (문자 인식 기능이 설치되면 자동으로 채워집니다.)</translation>
        </message>
        <message>
            <source>Images (*.png *.jpg *.jpeg *.tiff *.bmp)</source>
            <translation>이미지 (*.png *.jpg *.jpeg *.tiff *.bmp)</translation>
        </message>
        <message>
            <source>Added ✓</source>
            <translation>추가됨 ✓</translation>
        </message>
        <message numerus="yes">
            <source>%n REF(S) DETECTED</source>
            <translation>
                <numerusform>찾은 구절 %n개</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ryx::ReflowEditorDialog</name>
        <message>
            <source>Reflow</source>
            <translation>다시 나누기</translation>
        </message>
        <message>
            <source>REFLOW</source>
            <translation>다시 나누기</translation>
        </message>
        <message>
            <source>(no live cue)</source>
            <translation>(송출 중인 큐 없음)</translation>
        </message>
        <message>
            <source>Add section</source>
            <translation>파트 추가</translation>
        </message>
        <message>
            <source>Edits save as you type</source>
            <translation>입력하는 대로 저장됩니다</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>완료</translation>
        </message>
        <message>
            <source>Section label</source>
            <translation>파트 이름</translation>
        </message>
        <message>
            <source>Delete this section</source>
            <translation>이 파트 삭제</translation>
        </message>
        <message>
            <source>untitled</source>
            <translation>제목 없음</translation>
        </message>
        <message>
            <source>This song was changed elsewhere while Reflow was open. The sections below now show that change, with your edits kept.</source>
            <translation>다시 나누기를 여는 동안 다른 곳에서 이 찬양이 바뀌었습니다. 아래 파트에 그 변경이 반영되었고, 내 편집 내용도 남아 있습니다.</translation>
        </message>
        <message>
            <source>This song was changed elsewhere while Reflow was open. The sections below now show that change; your edit of %1 gave way to it.</source>
            <translation>다시 나누기를 여는 동안 다른 곳에서 이 찬양이 바뀌었습니다. 아래 파트에 그 변경이 반영되었고, %1 편집은 그 변경으로 바뀌었습니다.</translation>
        </message>
    </context>
    <context>
        <name>ryx::RemoteAccessStore</name>
        <message>
            <source>This phone isn’t allowed yet — approve it on the computer.</source>
            <translation>이 휴대폰은 아직 허용되지 않았습니다. 컴퓨터에서 승인하세요.</translation>
        </message>
    </context>
    <context>
        <name>ryx::RemoteApprovalBanner</name>
        <message>
            <source>PHONE REMOTE</source>
            <translation>휴대폰 리모컨</translation>
        </message>
        <message>
            <source>Allow ‘%1’ to control Kelvane?</source>
            <translation>‘%1’이(가) Kelvane을 제어하도록 허용할까요?</translation>
        </message>
        <message>
            <source>Until you answer, it can’t see or change anything.</source>
            <translation>답하기 전까지는 아무것도 보거나 바꿀 수 없습니다.</translation>
        </message>
        <message>
            <source>Deny</source>
            <translation>거부</translation>
        </message>
        <message>
            <source>Allow</source>
            <translation>허용</translation>
        </message>
    </context>
    <context>
        <name>ryx::RemotePhonesPanel</name>
        <message>
            <source>Phone remote</source>
            <translation>휴대폰 리모컨</translation>
        </message>
        <message>
            <source>Let phones connect (Kelvane Remote)</source>
            <translation>휴대폰 연결 허용 (Kelvane Remote)</translation>
        </message>
        <message>
            <source>Off closes every phone’s connection.</source>
            <translation>끄면 모든 휴대폰 연결이 끊깁니다.</translation>
        </message>
        <message>
            <source>Approve new phones automatically</source>
            <translation>새 휴대폰 자동 승인</translation>
        </message>
        <message>
            <source>Any phone on this network could then control Kelvane.</source>
            <translation>그러면 이 네트워크의 어떤 휴대폰이든 Kelvane을 제어할 수 있습니다.</translation>
        </message>
        <message>
            <source>A phone is recognised by the key this computer gave it — if it loses the key, it asks again.</source>
            <translation>휴대폰은 이 컴퓨터가 준 키로 알아봅니다. 키를 잃으면 다시 요청합니다.</translation>
        </message>
        <message>
            <source>Approved phones</source>
            <translation>승인된 휴대폰</translation>
        </message>
        <message>
            <source>No phones approved yet.</source>
            <translation>아직 승인된 휴대폰이 없습니다.</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>제거</translation>
        </message>
        <message>
            <source>Turned away this session</source>
            <translation>이번에 거부함</translation>
        </message>
        <message>
            <source>Allow</source>
            <translation>허용</translation>
        </message>
    </context>
    <context>
        <name>ryx::RyxDocumentIO</name>
        <message>
            <source>Current Service</source>
            <translation>현재 예배</translation>
        </message>
        <message>
            <source>The running order at backup time</source>
            <translation>백업 당시의 진행 순서</translation>
        </message>
        <message>
            <source>Backed up %1 · %2 · %3 to Documents › Kelvane</source>
            <translation>%1 · %2 · %3을(를) 문서 › Kelvane에 백업했습니다</translation>
        </message>
        <message>
            <source> — %1 couldn't be written</source>
            <translation> — %1을(를) 쓰지 못했습니다</translation>
        </message>
        <message numerus="yes">
            <source>%n song(s)</source>
            <translation>
                <numerusform>찬양 %n곡</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n theme(s)</source>
            <translation>
                <numerusform>테마 %n개</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n service(s)</source>
            <translation>
                <numerusform>예배 %n개</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source> — %n media file(s) couldn't be restored</source>
            <translation>
                <numerusform> — 미디어 파일 %n개를 복원하지 못했습니다</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ryx::RyxPackage</name>
        <message>
            <source>couldn't create a temporary folder</source>
            <translation>임시 폴더를 만들지 못했습니다</translation>
        </message>
    </context>
    <context>
        <name>ryx::ScreenSetupDialog</name>
        <message>
            <source>  ADVANCED — RENDERER · NDI</source>
            <translation>  고급 — 렌더링 · NDI</translation>
        </message>
        <message>
            <source>RENDERER</source>
            <translation>렌더링</translation>
        </message>
        <message>
            <source>Draw without the graphics card</source>
            <translation>그래픽 카드 없이 그리기</translation>
        </message>
        <message>
            <source>Slower, and it fixes an output that is black, torn or flickering on a machine whose graphics driver cannot be trusted. Takes effect when Kelvane restarts.</source>
            <translation>느리지만, 그래픽 드라이버가 불안정한 PC에서 출력이 검게 나오거나 찢어지거나 깜박이는 문제를 고칩니다. Kelvane을 다시 시작하면 적용됩니다.</translation>
        </message>
        <message>
            <source>NDI</source>
            <translation>NDI</translation>
        </message>
        <message>
            <source>NDI SDK not installed. Run the NDI install step, then relaunch Kelvane.</source>
            <translation>NDI가 설치되지 않았습니다. NDI 설치 단계를 마친 뒤 Kelvane을 다시 실행하세요.</translation>
        </message>
        <message>
            <source>Any screen can be an NDI feed: select it on the left, click its destination box, and choose NDI. It is sent under that screen's name, stage screens included.</source>
            <translation>어떤 화면이든 NDI 피드가 될 수 있습니다. 왼쪽에서 화면을 고르고 대상 상자를 클릭한 뒤 NDI를 고르세요. 무대 화면을 포함해 화면 이름으로 송출됩니다.</translation>
        </message>
        <message>
            <source>Overlay source with transparency</source>
            <translation>투명 배경 오버레이 소스</translation>
        </message>
        <message>
            <source>Lower thirds and logo only, on a transparent background, for vMix, OBS, ATEM or TriCaster. Appears as "%1".</source>
            <translation>하단 자막과 로고만 투명 배경에 담아 vMix, OBS, ATEM, TriCaster로 보냅니다. “%1”(으)로 보입니다.</translation>
        </message>
        <message>
            <source>OUTPUT ROUTING</source>
            <translation>출력 연결</translation>
        </message>
        <message>
            <source>Congregation speakers — media and video audio.</source>
            <translation>회중 스피커 — 미디어와 영상 소리.</translation>
        </message>
        <message>
            <source>Stage wedge / IEM feed. The same cue, its own device.</source>
            <translation>무대 모니터 / 인이어 피드. 같은 큐, 별도 장치.</translation>
        </message>
        <message>
            <source>Spatial Audio</source>
            <translation>공간 음향</translation>
        </message>
        <message>
            <source>HRTF-rendered positioning, through the binaural device.</source>
            <translation>바이노럴 장치로 HRTF 기반 위치를 만듭니다.</translation>
        </message>
        <message>
            <source>Operator headphones — spatial preview.</source>
            <translation>운영자 헤드폰 — 공간 음향 미리듣기.</translation>
        </message>
        <message>
            <source>Spatial audio plays only on the computer's default sound output, so these headphones stay silent. To hear it, make them the default output in the system's sound settings.</source>
            <translation>공간 음향은 컴퓨터의 기본 소리 출력으로만 나오므로 이 헤드폰에서는 들리지 않습니다. 들으려면 시스템 소리 설정에서 이 헤드폰을 기본 출력으로 지정하세요.</translation>
        </message>
        <message>
            <source>TRANSLATIONS</source>
            <translation>통역</translation>
        </message>
        <message>
            <source>Routing only — no interpreter feed is captured yet, on either platform.</source>
            <translation>연결 설정만 됩니다. 아직 어느 운영체제에서도 통역 소리를 받지 않습니다.</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>끔</translation>
        </message>
        <message>
            <source>System default</source>
            <translation>시스템 기본값</translation>
        </message>
        <message>
            <source>Assigned device not connected</source>
            <translation>지정한 장치가 연결되지 않음</translation>
        </message>
        <message>
            <source>No device</source>
            <translation>장치 없음</translation>
        </message>
        <message>
            <source>Where this voice sits around the listener.</source>
            <translation>이 목소리가 듣는 사람 주위 어디에 놓일지 정합니다.</translation>
        </message>
        <message>
            <source>Language code (es, fr, yo…)</source>
            <translation>언어 코드 (es, fr, yo…)</translation>
        </message>
        <message>
            <source>Add language</source>
            <translation>언어 추가</translation>
        </message>
        <message>
            <source>Use a short language code, such as es, fr or yo.</source>
            <translation>es, fr, yo처럼 짧은 언어 코드를 쓰세요.</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>송출</translation>
        </message>
        <message>
            <source>SDI</source>
            <translation>SDI</translation>
        </message>
        <message>
            <source>UNASSIGNED</source>
            <translation>미지정</translation>
        </message>
        <message>
            <source>Rename…</source>
            <translation>이름 바꾸기…</translation>
        </message>
        <message>
            <source>New screen — its own layers and theme</source>
            <translation>새 화면 — 자체 레이어와 테마</translation>
        </message>
        <message>
            <source>Another output — same content, second destination</source>
            <translation>다른 출력 — 같은 내용, 두 번째 대상</translation>
        </message>
        <message>
            <source>Removed “%1”</source>
            <translation>“%1” 제거됨</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>초기화</translation>
        </message>
        <message>
            <source>COLOR ADJUSTMENTS</source>
            <translation>색 보정</translation>
        </message>
        <message>
            <source>Reset brightness, saturation, and contrast to identity.</source>
            <translation>밝기, 채도, 대비를 원래대로 되돌립니다.</translation>
        </message>
        <message>
            <source>Corner-pin keystone correction</source>
            <translation>모서리 키스톤 보정</translation>
        </message>
        <message>
            <source>Drag the four corner handles to keystone-correct the projected image. Hold %1 while dragging for fine adjustment.</source>
            <translation>네 모서리 핸들을 끌어 투사 화면의 키스톤을 바로잡으세요. 끄는 동안 %1을(를) 누르고 있으면 세밀하게 조정됩니다.</translation>
        </message>
        <message>
            <source>Click to choose where this screen goes</source>
            <translation>클릭해서 이 화면이 나갈 곳을 고르세요</translation>
        </message>
        <message>
            <source>Stage</source>
            <translation>무대</translation>
        </message>
        <message>
            <source>Audience</source>
            <translation>청중</translation>
        </message>
        <message>
            <source>SPLIT SLICE</source>
            <translation>분할 조각</translation>
        </message>
        <message>
            <source>%1 slices — this display is slice 1 of %1. Order follows the screen list.</source>
            <translation>%1조각 — 이 디스플레이는 %1조각 중 1번입니다. 순서는 화면 목록을 따릅니다.</translation>
        </message>
        <message>
            <source>Axis</source>
            <translation>방향</translation>
        </message>
        <message>
            <source>HORIZONTAL</source>
            <translation>가로</translation>
        </message>
        <message>
            <source>VERTICAL</source>
            <translation>세로</translation>
        </message>
        <message>
            <source>Screen Color</source>
            <translation>화면 색</translation>
        </message>
        <message>
            <source>Not in use — nothing opens</source>
            <translation>사용 안 함 — 아무것도 열지 않음</translation>
        </message>
        <message>
            <source>Windowed — a window on this PC</source>
            <translation>창 — 이 PC의 창</translation>
        </message>
        <message>
            <source>NDI — send over the network</source>
            <translation>NDI — 네트워크로 송출</translation>
        </message>
        <message>
            <source>TRANSPARENCY</source>
            <translation>투명도</translation>
        </message>
        <message>
            <source>An ordinary feed draws on black, which a switcher cannot key. Sent with transparency, whatever this screen's Look does not draw comes through clear, so the switcher lays it over camera.</source>
            <translation>일반 피드는 검은 배경에 그려서 스위처가 키를 딸 수 없습니다. 투명도를 켜고 보내면 이 화면의 스타일이 그리지 않는 부분은 투명하게 나가, 스위처가 카메라 위에 얹을 수 있습니다.</translation>
        </message>
        <message>
            <source>Off — draw on black</source>
            <translation>끔 — 검은 배경에 그리기</translation>
        </message>
        <message>
            <source>Straight</source>
            <translation>스트레이트</translation>
        </message>
        <message>
            <source>Premultiplied</source>
            <translation>프리멀티플라이드</translation>
        </message>
        <message>
            <source>Most NDI receivers expect Straight. Choose Premultiplied only if yours asks for it — soft edges will key too dark otherwise.</source>
            <translation>대부분의 NDI 수신기는 스트레이트를 기대합니다. 수신기가 요구할 때만 프리멀티플라이드를 고르세요. 그렇지 않으면 부드러운 가장자리가 너무 어둡게 키잉됩니다.</translation>
        </message>
        <message>
            <source>Stage Layout</source>
            <translation>무대 레이아웃</translation>
        </message>
        <message>
            <source>Follow the live layout</source>
            <translation>송출 레이아웃 따르기</translation>
        </message>
        <message>
            <source>Leave this following the live layout unless this screen needs its own.</source>
            <translation>이 화면에 별도 레이아웃이 필요하지 않다면 송출 레이아웃을 따르게 두세요.</translation>
        </message>
        <message>
            <source>Hardware</source>
            <translation>하드웨어</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>색</translation>
        </message>
        <message>
            <source>Corner Pin</source>
            <translation>모서리</translation>
        </message>
        <message>
            <source>Layers</source>
            <translation>레이어</translation>
        </message>
        <message>
            <source>Stage Theme</source>
            <translation>무대 테마</translation>
        </message>
        <message>
            <source>STAGE THEME</source>
            <translation>무대 테마</translation>
        </message>
        <message>
            <source>Override the theme for this stage output. Useful when the speaker confidence monitor needs larger text, simplified layout, or a different colour scheme than the audience.</source>
            <translation>이 무대 출력의 테마를 바꿉니다. 설교자용 프롬프터에 청중 화면보다 큰 글자, 단순한 레이아웃, 다른 색이 필요할 때 좋습니다.</translation>
        </message>
        <message>
            <source>DISPLAY MODE</source>
            <translation>디스플레이 모드</translation>
        </message>
        <message>
            <source>Recommended for multi-display rigs.</source>
            <translation>여러 디스플레이를 쓸 때 권장합니다.</translation>
        </message>
        <message>
            <source>Remove this output</source>
            <translation>이 출력 제거</translation>
        </message>
        <message>
            <source>Screen Setup</source>
            <translation>화면 설정</translation>
        </message>
        <message>
            <source>Assign each output to a physical display, or leave unassigned to run windowed.</source>
            <translation>각 출력을 실제 디스플레이에 지정하거나, 지정하지 않고 창으로 띄우세요.</translation>
        </message>
        <message>
            <source>Identify: Screens</source>
            <translation>화면 확인</translation>
        </message>
        <message>
            <source>Flash a number on each connected display.</source>
            <translation>연결된 디스플레이마다 번호를 잠깐 띄웁니다.</translation>
        </message>
        <message>
            <source>Identify: Outputs</source>
            <translation>출력 확인</translation>
        </message>
        <message>
            <source>Flash each assigned output's role on its display.</source>
            <translation>지정된 출력마다 자기 디스플레이에 역할을 잠깐 띄웁니다.</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>완료</translation>
        </message>
        <message>
            <source>No %1 screens.</source>
            <translation>%1 화면이 없습니다.</translation>
        </message>
        <message>
            <source>DIAGNOSTICS</source>
            <translation>진단</translation>
        </message>
        <message>
            <source>Test Patterns…</source>
            <translation>테스트 패턴…</translation>
        </message>
        <message>
            <source>Flashes a test pattern on the selected output's assigned display.</source>
            <translation>선택한 출력의 디스플레이에 테스트 패턴을 띄웁니다.</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>실행 취소</translation>
        </message>
        <message>
            <source>Mirror %1</source>
            <translation>%1 미러</translation>
        </message>
        <message>
            <source>%1  ·  not connected</source>
            <translation>%1  ·  연결 안 됨</translation>
        </message>
        <message>
            <source>Remove this mirror</source>
            <translation>이 미러 제거</translation>
        </message>
        <message>
            <source>No other display is connected.</source>
            <translation>연결된 다른 디스플레이가 없습니다.</translation>
        </message>
        <message>
            <source>LAYER VISIBILITY</source>
            <translation>레이어 표시</translation>
        </message>
        <message>
            <source>Hide compositor layers on this output without touching the rest of the video tree. Stage display use case: hide media + bible so the operator sees clean lyrics over a black backdrop while the audience screen renders the full scene.</source>
            <translation>이 출력에서만 레이어를 숨기고 나머지는 그대로 둡니다. 무대 화면 예: 미디어와 성경을 숨겨 무대에서는 검은 배경 위 가사만 깔끔하게 보고, 청중 화면에는 전체 장면이 나오게 합니다.</translation>
        </message>
        <message>
            <source>Mirror program as backdrop</source>
            <translation>송출 화면을 배경으로</translation>
        </message>
        <message>
            <source>When on, the audience output's slide renders behind the stage layout so musicians can see what's live without turning around.</source>
            <translation>켜면 청중 화면의 슬라이드가 무대 레이아웃 뒤에 나와, 연주자들이 돌아보지 않고도 송출 화면을 볼 수 있습니다.</translation>
        </message>
        <message>
            <source>This screen is no longer configured.</source>
            <translation>이 화면은 더 이상 설정되어 있지 않습니다.</translation>
        </message>
        <message>
            <source>%1 — not connected</source>
            <translation>%1 — 연결 안 됨</translation>
        </message>
        <message>
            <source>LED WALL</source>
            <translation>LED 월</translation>
        </message>
        <message>
            <source>Slice %1 of %2, tiled in screen-list order. Change the order by removing and re-adding screens.</source>
            <translation>%2조각 중 %1번, 화면 목록 순서대로 배치됩니다. 순서를 바꾸려면 화면을 제거했다가 다시 추가하세요.</translation>
        </message>
        <message>
            <source>Every connected display is already assigned to this role.</source>
            <translation>연결된 모든 디스플레이가 이미 이 역할에 지정되어 있습니다.</translation>
        </message>
        <message>
            <source>DISABLED</source>
            <translation>사용 안 함</translation>
        </message>
        <message>
            <source>ASSIGNED</source>
            <translation>지정됨</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>디스플레이</translation>
        </message>
        <message>
            <source>Windowed</source>
            <translation>창</translation>
        </message>
        <message>
            <source>Add to the stage role: a new screen with its own content, or another destination for the screen you already have.</source>
            <translation>무대 역할에 추가: 자체 내용을 가진 새 화면, 또는 기존 화면의 또 다른 출력 대상.</translation>
        </message>
        <message>
            <source>Add to the audience role: a new screen with its own content, or another destination for the screen you already have.</source>
            <translation>청중 역할에 추가: 자체 내용을 가진 새 화면, 또는 기존 화면의 또 다른 출력 대상.</translation>
        </message>
        <message>
            <source>Turn every stage output on or off</source>
            <translation>무대 출력 모두 켜기 / 끄기</translation>
        </message>
        <message>
            <source>Turn every audience output on or off</source>
            <translation>청중 출력 모두 켜기 / 끄기</translation>
        </message>
        <message>
            <source>Turned every stage output on</source>
            <translation>무대 출력을 모두 켰습니다</translation>
        </message>
        <message>
            <source>Turned every audience output on</source>
            <translation>청중 출력을 모두 켰습니다</translation>
        </message>
        <message>
            <source>Turned every stage output off</source>
            <translation>무대 출력을 모두 껐습니다</translation>
        </message>
        <message>
            <source>Turned every audience output off</source>
            <translation>청중 출력을 모두 껐습니다</translation>
        </message>
        <message>
            <source>Stage %1</source>
            <translation>무대 %1</translation>
        </message>
        <message>
            <source>Audience %1</source>
            <translation>청중 %1</translation>
        </message>
        <message>
            <source>Drives a separate stage display. Same content as the primary.</source>
            <translation>별도의 무대 디스플레이로 내보냅니다. 주 화면과 같은 내용입니다.</translation>
        </message>
        <message>
            <source>Drives a separate audience display. Same content as the primary.</source>
            <translation>별도의 청중 디스플레이로 내보냅니다. 주 화면과 같은 내용입니다.</translation>
        </message>
        <message>
            <source>Turn every stage output off</source>
            <translation>무대 출력 모두 끄기</translation>
        </message>
        <message>
            <source>Turn every stage output on</source>
            <translation>무대 출력 모두 켜기</translation>
        </message>
        <message>
            <source>Turn every audience output off</source>
            <translation>청중 출력 모두 끄기</translation>
        </message>
        <message>
            <source>Turn every audience output on</source>
            <translation>청중 출력 모두 켜기</translation>
        </message>
        <message>
            <source>Add another stage screen — mirrors the role's primary content on a second display.</source>
            <translation>무대 화면 추가 — 이 역할의 주 내용을 두 번째 디스플레이에 똑같이 띄웁니다.</translation>
        </message>
        <message>
            <source>Add another audience screen — mirrors the role's primary content on a second display.</source>
            <translation>청중 화면 추가 — 이 역할의 주 내용을 두 번째 디스플레이에 똑같이 띄웁니다.</translation>
        </message>
        <message>
            <source>Pick a second stage display.</source>
            <translation>두 번째 무대 디스플레이를 고르세요.</translation>
        </message>
        <message>
            <source>Pick a second audience display.</source>
            <translation>두 번째 청중 디스플레이를 고르세요.</translation>
        </message>
    </context>
    <context>
        <name>ryx::ScriptureStudyDialog</name>
        <message>
            <source>Scripture Study</source>
            <translation>성경 연구</translation>
        </message>
        <message>
            <source>Cross-references: openbible.info (Treasury of Scripture Knowledge), CC-BY.</source>
            <translation>관주: openbible.info (Treasury of Scripture Knowledge), CC-BY.</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>뒤로</translation>
        </message>
        <message>
            <source>STUDY</source>
            <translation>연구</translation>
        </message>
        <message>
            <source>Compare</source>
            <translation>비교</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>표시</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>닫기</translation>
        </message>
        <message>
            <source>TRANSLATIONS</source>
            <translation>역본</translation>
        </message>
        <message>
            <source>ONLINE</source>
            <translation>온라인</translation>
        </message>
        <message>
            <source>CROSS-REFERENCES  (%1)</source>
            <translation>관주  (%1)</translation>
        </message>
        <message>
            <source>Display %1 live</source>
            <translation>%1 송출</translation>
        </message>
        <message>
            <source>Not in this translation</source>
            <translation>이 역본에 없음</translation>
        </message>
        <message>
            <source>Loading…</source>
            <translation>불러오는 중…</translation>
        </message>
    </context>
    <context>
        <name>ryx::SetlistSuggesterDialog</name>
        <message>
            <source>Suggest Setlist</source>
            <translation>찬양 추천</translation>
        </message>
        <message>
            <source>BRIEF</source>
            <translation>요청</translation>
        </message>
        <message>
            <source>From recent transcript</source>
            <translation>최근 받아쓰기에서</translation>
        </message>
        <message>
            <source>SUGGESTIONS</source>
            <translation>추천</translation>
        </message>
        <message>
            <source>No suggestions yet — type a brief and tap Suggest.</source>
            <translation>아직 추천이 없습니다. 요청을 입력하고 ‘추천’을 누르세요.</translation>
        </message>
        <message>
            <source>Sermon scripture, theme or keywords. Kelvane compares them with the tags, titles and lyrics in your library.</source>
            <translation>설교 본문, 주제 또는 키워드. Kelvane이 라이브러리의 태그, 제목, 가사와 비교합니다.</translation>
        </message>
    </context>
    <context>
        <name>ryx::ShellWindow</name>
        <message>
            <source>Heard scripture: %1</source>
            <translation>들은 성경: %1</translation>
        </message>
        <message>
            <source>Detection: FOLLOW — it will change the screens again</source>
            <translation>인식: 따라가기 — 다시 화면을 바꿉니다</translation>
        </message>
        <message>
            <source>Detection: SUGGEST — it will only offer what it hears</source>
            <translation>인식: 제안 — 들은 것을 제안만 합니다</translation>
        </message>
        <message>
            <source>Detection: HOLD — still listening, screens are yours</source>
            <translation>인식: 고정 — 계속 듣지만 화면은 직접 조작합니다</translation>
        </message>
        <message>
            <source>Detection microphone back — listening again</source>
            <translation>인식용 마이크가 다시 연결되어 다시 듣습니다</translation>
        </message>
        <message>
            <source>%1 is in your Library — added to the plan, not taken live.</source>
            <translation>%1은(는) 라이브러리에 있어 순서에 추가했고, 송출하지는 않았습니다.</translation>
        </message>
        <message>
            <source>Sounds like %1. It isn't in your Library — import it from SongSelect under your CCLI licence.</source>
            <translation>%1인 것 같습니다. 라이브러리에 없으니 CCLI 라이선스로 SongSelect에서 가져오세요.</translation>
        </message>
        <message>
            <source>This PC fell behind with Large v3 Turbo, so Kelvane switched to the faster model.</source>
            <translation>이 PC가 Large v3 Turbo를 따라가지 못해 Kelvane이 더 빠른 모델로 바꿨습니다.</translation>
        </message>
        <message>
            <source>%1 is not in this translation.</source>
            <translation>%1은(는) 이 역본에 없습니다.</translation>
        </message>
        <message>
            <source>%1 is live.</source>
            <translation>%1 송출 중.</translation>
        </message>
        <message>
            <source>No speech model is set. Choose one in Detection Settings to start listening.</source>
            <translation>음성 모델이 지정되지 않았습니다. 듣기를 시작하려면 인식 설정에서 고르세요.</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>파일(&amp;F)</translation>
        </message>
        <message>
            <source>New Service</source>
            <translation>새 예배</translation>
        </message>
        <message>
            <source>New Cue…</source>
            <translation>새 큐…</translation>
        </message>
        <message>
            <source>New Song…</source>
            <translation>새 찬양…</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>가져오기</translation>
        </message>
        <message>
            <source>File…</source>
            <translation>파일…</translation>
        </message>
        <message>
            <source>Planning Center…</source>
            <translation>Planning Center…</translation>
        </message>
        <message>
            <source>Public-Domain Hymns</source>
            <translation>저작권 없는 찬송가</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>내보내기</translation>
        </message>
        <message>
            <source>Presentation…</source>
            <translation>프레젠테이션…</translation>
        </message>
        <message>
            <source>Current Service as Kelvane Playlist…</source>
            <translation>현재 예배를 Kelvane 재생목록으로…</translation>
        </message>
        <message>
            <source>Back Up Library to Documents</source>
            <translation>라이브러리를 문서 폴더에 백업</translation>
        </message>
        <message>
            <source>Show Kelvane Folder</source>
            <translation>Kelvane 폴더 보기</translation>
        </message>
        <message>
            <source>Extras Download…</source>
            <translation>추가 자료 다운로드…</translation>
        </message>
        <message>
            <source>Preferences…</source>
            <translation>환경설정…</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>종료</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>편집(&amp;E)</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>실행 취소</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>다시 실행</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>잘라내기</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>복사</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>붙여넣기</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>모두 선택</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>보기(&amp;V)</translation>
        </message>
        <message>
            <source>Command Palette</source>
            <translation>명령 팔레트</translation>
        </message>
        <message>
            <source>Quick Screen…</source>
            <translation>빠른 메시지…</translation>
        </message>
        <message>
            <source>&amp;Output</source>
            <translation>출력(&amp;O)</translation>
        </message>
        <message>
            <source>Screen Setup…</source>
            <translation>화면 설정…</translation>
        </message>
        <message>
            <source>Venues…</source>
            <translation>장소…</translation>
        </message>
        <message>
            <source>Translation Overlay…</source>
            <translation>통역 자막…</translation>
        </message>
        <message>
            <source>Suggest Setlist…</source>
            <translation>찬양 추천…</translation>
        </message>
        <message>
            <source>Stock Media…</source>
            <translation>무료 미디어…</translation>
        </message>
        <message>
            <source>Preaching Manager…</source>
            <translation>설교 도우미…</translation>
        </message>
        <message>
            <source>Reading Plans…</source>
            <translation>성경 읽기표…</translation>
        </message>
        <message>
            <source>Reference Scanner…</source>
            <translation>구절 찾기…</translation>
        </message>
        <message>
            <source>Themes…</source>
            <translation>테마…</translation>
        </message>
        <message>
            <source>Stage Layout…</source>
            <translation>무대 레이아웃…</translation>
        </message>
        <message>
            <source>Next Slide</source>
            <translation>다음 슬라이드</translation>
        </message>
        <message>
            <source>Previous Slide</source>
            <translation>이전 슬라이드</translation>
        </message>
        <message>
            <source>Toggle Blank</source>
            <translation>빈 화면 켜기/끄기</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>지우기</translation>
        </message>
        <message>
            <source>Stream…</source>
            <translation>방송…</translation>
        </message>
        <message>
            <source>&amp;Workspace</source>
            <translation>작업 공간(&amp;W)</translation>
        </message>
        <message>
            <source>Stage</source>
            <translation>무대</translation>
        </message>
        <message>
            <source>Song</source>
            <translation>찬양</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>편집</translation>
        </message>
        <message>
            <source>Bible</source>
            <translation>성경</translation>
        </message>
        <message>
            <source>Looks</source>
            <translation>스타일</translation>
        </message>
        <message>
            <source>Cue Plan</source>
            <translation>진행 순서</translation>
        </message>
        <message>
            <source>Toggle Media Tray</source>
            <translation>미디어 트레이 켜기/끄기</translation>
        </message>
        <message>
            <source>Toggle Audience Screen</source>
            <translation>청중 화면 켜기/끄기</translation>
        </message>
        <message>
            <source>Toggle Stage Screen</source>
            <translation>무대 화면 켜기/끄기</translation>
        </message>
        <message>
            <source>Start / Stop Remote Server</source>
            <translation>리모컨 서버 시작 / 중지</translation>
        </message>
        <message>
            <source>Logo / Watermark…</source>
            <translation>로고 / 워터마크…</translation>
        </message>
        <message>
            <source>Go On Air</source>
            <translation>송출 시작</translation>
        </message>
        <message>
            <source>Hold / Resume Service</source>
            <translation>예배 보류 / 재개</translation>
        </message>
        <message>
            <source>End Service</source>
            <translation>예배 종료</translation>
        </message>
        <message>
            <source>&amp;Detection</source>
            <translation>인식(&amp;D)</translation>
        </message>
        <message>
            <source>Toggle Listening</source>
            <translation>듣기 켜기/끄기</translation>
        </message>
        <message>
            <source>Hold Detection</source>
            <translation>인식 고정</translation>
        </message>
        <message>
            <source>Detection Follows Live</source>
            <translation>인식이 송출 따라가기</translation>
        </message>
        <message>
            <source>Detection Suggests Only</source>
            <translation>인식은 제안만</translation>
        </message>
        <message>
            <source>Detection Settings…</source>
            <translation>인식 설정…</translation>
        </message>
        <message>
            <source>Learned Transcriptions…</source>
            <translation>익힌 받아쓰기…</translation>
        </message>
        <message>
            <source>Auto (songs + scripture)</source>
            <translation>자동 (찬양 + 성경)</translation>
        </message>
        <message>
            <source>AUTO</source>
            <translation>자동</translation>
        </message>
        <message>
            <source>Songs Only</source>
            <translation>찬양만</translation>
        </message>
        <message>
            <source>SONG</source>
            <translation>찬양</translation>
        </message>
        <message>
            <source>Bible Only</source>
            <translation>성경만</translation>
        </message>
        <message>
            <source>BIBLE</source>
            <translation>성경</translation>
        </message>
        <message>
            <source>Share anonymous usage data</source>
            <translation>익명 사용 데이터 공유</translation>
        </message>
        <message>
            <source>…including song titles</source>
            <translation>…찬양 제목 포함</translation>
        </message>
        <message>
            <source>Ed&amp;itors</source>
            <translation>편집기(&amp;I)</translation>
        </message>
        <message>
            <source>Look Editor</source>
            <translation>스타일 편집기</translation>
        </message>
        <message>
            <source>Reflow</source>
            <translation>다시 나누기</translation>
        </message>
        <message>
            <source>Arrangements</source>
            <translation>송폼</translation>
        </message>
        <message>
            <source>Add a song cue first to build an arrangement.</source>
            <translation>송폼을 만들려면 먼저 찬양 큐를 추가하세요.</translation>
        </message>
        <message>
            <source>Lower Thirds</source>
            <translation>하단 자막</translation>
        </message>
        <message>
            <source>Background Inspector</source>
            <translation>배경 설정</translation>
        </message>
        <message>
            <source>Scripture Study</source>
            <translation>성경 연구</translation>
        </message>
        <message>
            <source>Past Recordings…</source>
            <translation>지난 녹음…</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>도움말(&amp;H)</translation>
        </message>
        <message>
            <source>Keyboard Shortcuts</source>
            <translation>단축키</translation>
        </message>
        <message>
            <source>Reveal Whisper Model Folder</source>
            <translation>Whisper 모델 폴더 보기</translation>
        </message>
        <message>
            <source>Check for Updates…</source>
            <translation>업데이트 확인…</translation>
        </message>
        <message>
            <source>Sign In…</source>
            <translation>로그인…</translation>
        </message>
        <message>
            <source>What's New</source>
            <translation>새 기능</translation>
        </message>
        <message>
            <source>Welcome Tour</source>
            <translation>둘러보기</translation>
        </message>
        <message>
            <source>Slides and output</source>
            <translation>슬라이드와 출력</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>열기</translation>
        </message>
        <message>
            <source>Library backed up</source>
            <translation>라이브러리 백업 완료</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>확인</translation>
        </message>
        <message>
            <source>Show in Explorer</source>
            <translation>탐색기에서 보기</translation>
        </message>
        <message>
            <source>Output closed</source>
            <translation>출력 닫힘</translation>
        </message>
        <message>
            <source>Output on external display</source>
            <translation>외부 디스플레이로 출력</translation>
        </message>
        <message>
            <source>Stage display closed</source>
            <translation>무대 화면 닫힘</translation>
        </message>
        <message>
            <source>Stage display shown</source>
            <translation>무대 화면 표시</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>송출</translation>
        </message>
        <message>
            <source>STREAM</source>
            <translation>방송</translation>
        </message>
        <message>
            <source>Your Library already has every hymn in the pack.</source>
            <translation>라이브러리에 이 묶음의 찬송가가 이미 모두 있습니다.</translation>
        </message>
        <message>
            <source>Added %1 public-domain hymns to your Library.</source>
            <translation>저작권 없는 찬송가 %1곡을 라이브러리에 추가했습니다.</translation>
        </message>
        <message>
            <source>Streaming live</source>
            <translation>방송 중</translation>
        </message>
        <message>
            <source>Stream stopped</source>
            <translation>방송 중지됨</translation>
        </message>
        <message>
            <source>Media error — </source>
            <translation>미디어 오류 — </translation>
        </message>
        <message>
            <source>Audio — %1: %2</source>
            <translation>오디오 — %1: %2</translation>
        </message>
        <message>
            <source>Couldn’t play “%1” — the audio file is missing or can’t be read.</source>
            <translation>“%1”을(를) 재생하지 못했습니다. 오디오 파일이 없거나 읽을 수 없습니다.</translation>
        </message>
        <message>
            <source>The front-of-house audio device isn’t connected — sound is playing on this PC’s default output.</source>
            <translation>메인 음향 장치가 연결되지 않아 이 PC의 기본 출력으로 소리가 나오고 있습니다.</translation>
        </message>
        <message>
            <source>Remote stopped</source>
            <translation>리모컨 중지됨</translation>
        </message>
        <message>
            <source>Remote: %1</source>
            <translation>리모컨: %1</translation>
        </message>
        <message>
            <source>Remote: failed to bind :7001</source>
            <translation>리모컨: 7001 포트를 열지 못했습니다</translation>
        </message>
        <message>
            <source>Remote: %1  ·  %2 device(s)</source>
            <translation>리모컨: %1  ·  기기 %2대</translation>
        </message>
        <message>
            <source>New service started.</source>
            <translation>새 예배를 시작했습니다.</translation>
        </message>
        <message>
            <source>The running order is empty — add songs before exporting it.</source>
            <translation>진행 순서가 비어 있습니다. 내보내기 전에 찬양을 추가하세요.</translation>
        </message>
        <message>
            <source>Service</source>
            <translation>예배</translation>
        </message>
        <message>
            <source>Export Service</source>
            <translation>예배 내보내기</translation>
        </message>
        <message>
            <source>Kelvane Playlist (*.ryxPlaylist)</source>
            <translation>Kelvane 재생목록 (*.ryxPlaylist)</translation>
        </message>
        <message>
            <source>Exported from Kelvane</source>
            <translation>Kelvane에서 내보냄</translation>
        </message>
        <message>
            <source>Exported the service to %1</source>
            <translation>예배를 %1(으)로 내보냈습니다</translation>
        </message>
        <message>
            <source>Couldn't export the service: %1</source>
            <translation>예배를 내보내지 못했습니다: %1</translation>
        </message>
        <message>
            <source>Export Presentation</source>
            <translation>프레젠테이션 내보내기</translation>
        </message>
        <message>
            <source>Exported %1 cue(s) to %2</source>
            <translation>큐 %1개를 %2(으)로 내보냈습니다</translation>
        </message>
        <message>
            <source>Export failed: could not write %1</source>
            <translation>내보내기 실패: %1을(를) 쓰지 못했습니다</translation>
        </message>
        <message>
            <source>%1 is not available in this build.</source>
            <translation>%1은(는) 이 버전에서 쓸 수 없습니다.</translation>
        </message>
        <message>
            <source>NO VENUE</source>
            <translation>장소 없음</translation>
        </message>
        <message>
            <source>Pick a venue</source>
            <translation>장소 선택</translation>
        </message>
        <message>
            <source>NDI SDK not installed. Click to see install instructions.</source>
            <translation>NDI가 설치되지 않았습니다. 클릭하면 설치 방법을 봅니다.</translation>
        </message>
        <message>
            <source>%1 of %2 NDI screens are sending.</source>
            <translation>NDI 화면 %2개 중 %1개가 송출 중입니다.</translation>
        </message>
        <message>
            <source>NDI ready — set a screen's destination to NDI in Screen Setup.</source>
            <translation>NDI 준비됨 — 화면 설정에서 화면의 대상을 NDI로 지정하세요.</translation>
        </message>
        <message numerus="yes">
            <source>%n screen(s) on the network.</source>
            <translation>
                <numerusform>네트워크에 화면 %n개가 있습니다.</numerusform>
            </translation>
        </message>
        <message>
            <source>Connecting to the ATEM switcher…</source>
            <translation>ATEM 스위처에 연결 중…</translation>
        </message>
        <message>
            <source>The ATEM switcher is connected.</source>
            <translation>ATEM 스위처가 연결되었습니다.</translation>
        </message>
        <message>
            <source>The ATEM switcher is not answering. Trying again every %1 seconds.</source>
            <translation>ATEM 스위처가 응답하지 않습니다. %1초마다 다시 시도합니다.</translation>
        </message>
        <message>
            <source>live</source>
            <translation>송출 중</translation>
        </message>
        <message>
            <source>blanked</source>
            <translation>빈 화면</translation>
        </message>
        <message>
            <source>disabled</source>
            <translation>사용 안 함</translation>
        </message>
        <message>
            <source>no display</source>
            <translation>디스플레이 없음</translation>
        </message>
        <message>
            <source>IDLE</source>
            <translation>대기</translation>
        </message>
        <message>
            <source>Toggle song/scripture detection</source>
            <translation>찬양/성경 인식 켜기/끄기</translation>
        </message>
        <message>
            <source>MIC LOST</source>
            <translation>마이크 끊김</translation>
        </message>
        <message>
            <source>LISTENING</source>
            <translation>듣는 중</translation>
        </message>
        <message>
            <source>OP MIC</source>
            <translation>운영자 마이크</translation>
        </message>
        <message>
            <source>MIC DENIED</source>
            <translation>마이크 거부됨</translation>
        </message>
        <message>
            <source>Operator mic — voice commands. Click to start.</source>
            <translation>운영자 마이크 — 음성 명령. 클릭하면 시작합니다.</translation>
        </message>
        <message>
            <source>Operator mic starting…</source>
            <translation>운영자 마이크 시작 중…</translation>
        </message>
        <message>
            <source>Operator mic active — say 'next', 'blank', 'show John 3:16'. Click to stop.</source>
            <translation>운영자 마이크 켜짐 — “다음”, “빈 화면”, “요한복음 3장 16절 보여 줘”라고 말하세요. 클릭하면 멈춥니다.</translation>
        </message>
        <message>
            <source>REC</source>
            <translation>녹음</translation>
        </message>
        <message>
            <source>START</source>
            <translation>시작</translation>
        </message>
        <message>
            <source>Preparing speech model…</source>
            <translation>음성 모델 준비 중…</translation>
        </message>
        <message>
            <source>Kelvane is loading its speech model so detection is ready when you start listening.</source>
            <translation>듣기를 시작할 때 바로 인식할 수 있도록 Kelvane이 음성 모델을 불러오고 있습니다.</translation>
        </message>
        <message>
            <source>STAGE</source>
            <translation>무대</translation>
        </message>
        <message>
            <source>EDIT</source>
            <translation>편집</translation>
        </message>
        <message>
            <source>LOOKS</source>
            <translation>스타일</translation>
        </message>
        <message>
            <source>CUE PLAN</source>
            <translation>진행 순서</translation>
        </message>
        <message>
            <source>EDITORS</source>
            <translation>편집기</translation>
        </message>
        <message>
            <source>STOP</source>
            <translation>정지</translation>
        </message>
        <message>
            <source>SCENE</source>
            <translation>장면</translation>
        </message>
        <message>
            <source>ADD</source>
            <translation>추가</translation>
        </message>
        <message>
            <source>Capture the current output state (cue, look, blank, lanes) as a scene.</source>
            <translation>현재 출력 상태(큐, 스타일, 빈 화면, 레인)를 장면으로 저장합니다.</translation>
        </message>
        <message>
            <source>Inbox — %1</source>
            <translation>받은 편지함 — %1</translation>
        </message>
        <message numerus="yes">
            <source>Clear the running order and start a new service?

%n cue(s) will be removed. Songs in your library are not affected.</source>
            <translation>
                <numerusform>진행 순서를 비우고 새 예배를 시작할까요?

큐 %n개가 제거됩니다. 라이브러리의 찬양은 그대로입니다.</numerusform>
            </translation>
        </message>
        <message>
            <source>How sure Kelvane is of the lyrics it hears — green when sure enough to move on by itself.</source>
            <translation>Kelvane이 들은 가사를 얼마나 확신하는지 — 스스로 넘어갈 만큼 확실하면 초록색입니다.</translation>
        </message>
        <message numerus="yes">
            <source>%n action(s) — click to trigger</source>
            <translation>
                <numerusform>동작 %n개 — 클릭하면 실행</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ryx::SignInPromptOverlay</name>
        <message>
            <source>Sign in to your Kelvane account</source>
            <translation>Kelvane 계정에 로그인</translation>
        </message>
        <message>
            <source>Unlock licensed Bibles, cloud sync, and priority support.</source>
            <translation>라이선스 성경, 클라우드 동기화, 우선 지원을 이용하세요.</translation>
        </message>
        <message>
            <source>SIGN IN</source>
            <translation>로그인</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>닫기</translation>
        </message>
    </context>
    <context>
        <name>ryx::SlideEditDialog</name>
        <message>
            <source>Edit Slide</source>
            <translation>슬라이드 편집</translation>
        </message>
        <message>
            <source>Only text slides are editable from this dialog.</source>
            <translation>이 창에서는 텍스트 슬라이드만 편집할 수 있습니다.</translation>
        </message>
        <message>
            <source>Section label (optional)</source>
            <translation>파트 이름(선택)</translation>
        </message>
        <message>
            <source>e.g. Verse 1</source>
            <translation>예: 1절</translation>
        </message>
        <message>
            <source>Lines</source>
            <translation>줄</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>저장</translation>
        </message>
    </context>
    <context>
        <name>ryx::SlideGridDialog</name>
        <message>
            <source>Slide Grid</source>
            <translation>슬라이드 격자</translation>
        </message>
        <message>
            <source>Click a slide to take it live.</source>
            <translation>슬라이드를 클릭하면 송출합니다.</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>완료</translation>
        </message>
        <message>
            <source>These slides were changed elsewhere while the grid was open. The grid now shows them as they are.</source>
            <translation>격자를 여는 동안 다른 곳에서 이 슬라이드가 바뀌었습니다. 이제 격자에 현재 상태가 보입니다.</translation>
        </message>
        <message>
            <source>This cue was removed from the cue plan while the grid was open.</source>
            <translation>격자를 여는 동안 이 큐가 진행 순서에서 제거되었습니다.</translation>
        </message>
        <message numerus="yes">
            <source>%n slide(s)</source>
            <translation>
                <numerusform>슬라이드 %n장</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ryx::SongBankCard</name>
        <message>
            <source>Fingerprint your OWN recordings so Kelvane recognises a song by sound — ideal when you play an original or studio track. The audio never leaves this computer; only a compact fingerprint is stored, not the recording itself.</source>
            <translation>직접 가진 녹음의 지문을 만들어 두면 Kelvane이 소리로 찬양을 알아봅니다. 자작곡이나 음원을 틀 때 좋습니다. 소리는 이 PC 밖으로 나가지 않고, 녹음이 아닌 작은 지문만 저장됩니다.</translation>
        </message>
        <message>
            <source>Add recordings…</source>
            <translation>녹음 추가…</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>제거</translation>
        </message>
        <message>
            <source>Reveal folder</source>
            <translation>폴더 보기</translation>
        </message>
        <message>
            <source>Recordings are heard as soon as they are added. Acoustic ID runs only while the bank holds recordings: it matches those exact recordings, never a choir singing live. Nothing is uploaded; this is your own audio, fingerprinted on this machine.</source>
            <translation>녹음은 추가하자마자 인식에 쓰입니다. 소리 인식은 뱅크에 녹음이 있을 때만 작동하며, 바로 그 녹음만 알아보고 성가대의 라이브 노래는 알아보지 않습니다. 아무것도 업로드하지 않고, 이 PC에서 내 소리로 지문을 만듭니다.</translation>
        </message>
        <message>
            <source>Some recordings could not be read</source>
            <translation>일부 녹음을 읽지 못했습니다</translation>
        </message>
        <message>
            <source>Song Bank not saved</source>
            <translation>찬양 뱅크가 저장되지 않음</translation>
        </message>
        <message>
            <source>The Song Bank could not be saved. The recordings you added or removed will not be kept.</source>
            <translation>찬양 뱅크를 저장하지 못했습니다. 추가하거나 제거한 녹음은 남지 않습니다.</translation>
        </message>
    </context>
    <context>
        <name>ryx::SongDocument</name>
        <message>
            <source>Untitled</source>
            <translation>제목 없음</translation>
        </message>
    </context>
    <context>
        <name>ryx::SongSuggestionBanner</name>
        <message>
            <source>SONG HEARD</source>
            <translation>들린 찬양</translation>
        </message>
        <message>
            <source>Find on SongSelect</source>
            <translation>SongSelect에서 찾기</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>닫기</translation>
        </message>
    </context>
    <context>
        <name>ryx::SongWorkspace</name>
        <message>
            <source>First slide</source>
            <translation>첫 슬라이드</translation>
        </message>
        <message>
            <source>Last slide</source>
            <translation>마지막 슬라이드</translation>
        </message>
        <message>
            <source>First and last</source>
            <translation>처음과 마지막</translation>
        </message>
        <message>
            <source>Every slide</source>
            <translation>모든 슬라이드</translation>
        </message>
        <message>
            <source>None</source>
            <translation>없음</translation>
        </message>
    </context>
    <context>
        <name>ryx::SplashOverlay</name>
        <message>
            <source>the room speaks. the slides follow.</source>
            <translation>말씀이 흐르면, 슬라이드가 따라갑니다.</translation>
        </message>
        <message>
            <source>Starting…</source>
            <translation>시작 중…</translation>
        </message>
        <message>
            <source>Version %1</source>
            <translation>버전 %1</translation>
        </message>
    </context>
    <context>
        <name>ryx::StageDisplayLayoutEditor</name>
        <message>
            <source>Stage Editor</source>
            <translation>무대 편집기</translation>
        </message>
        <message>
            <source>STAGE EDITOR</source>
            <translation>무대 편집기</translation>
        </message>
        <message>
            <source>+ Text</source>
            <translation>+ 텍스트</translation>
        </message>
        <message>
            <source>+ Live</source>
            <translation>+ 송출</translation>
        </message>
        <message>
            <source>+ Shape</source>
            <translation>+ 도형</translation>
        </message>
        <message>
            <source>+ Image</source>
            <translation>+ 이미지</translation>
        </message>
        <message>
            <source>+ Video</source>
            <translation>+ 영상</translation>
        </message>
        <message>
            <source>Make Live</source>
            <translation>송출</translation>
        </message>
        <message>
            <source>Push this layout to the stage display.</source>
            <translation>이 레이아웃을 무대 화면으로 보냅니다.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>닫기</translation>
        </message>
        <message>
            <source>PRESETS</source>
            <translation>프리셋</translation>
        </message>
        <message>
            <source>Pick a preset to start, drag slots to reposition, then Make Live.</source>
            <translation>프리셋을 골라 시작하고, 칸을 끌어 옮긴 뒤 ‘송출’을 누르세요.</translation>
        </message>
        <message>
            <source>SAVED LAYOUTS</source>
            <translation>저장된 레이아웃</translation>
        </message>
        <message>
            <source>Save current…</source>
            <translation>현재 레이아웃 저장…</translation>
        </message>
        <message>
            <source>INSPECTOR</source>
            <translation>속성</translation>
        </message>
        <message>
            <source>Choose video</source>
            <translation>영상 선택</translation>
        </message>
        <message>
            <source>Choose image</source>
            <translation>이미지 선택</translation>
        </message>
        <message>
            <source>Choose %1</source>
            <translation>%1 선택</translation>
        </message>
        <message>
            <source>Save Stage Layout</source>
            <translation>무대 레이아웃 저장</translation>
        </message>
        <message>
            <source>Layout name</source>
            <translation>레이아웃 이름</translation>
        </message>
        <message>
            <source>Untitled</source>
            <translation>제목 없음</translation>
        </message>
        <message>
            <source>Delete Layout</source>
            <translation>레이아웃 삭제</translation>
        </message>
        <message>
            <source>Live ✓</source>
            <translation>송출 중 ✓</translation>
        </message>
        <message>
            <source>This layout</source>
            <translation>이 레이아웃</translation>
        </message>
        <message>
            <source>Select a slot to edit</source>
            <translation>편집할 칸을 고르세요</translation>
        </message>
        <message>
            <source>LIVE TEXT</source>
            <translation>송출 텍스트</translation>
        </message>
        <message>
            <source>TEXT</source>
            <translation>텍스트</translation>
        </message>
        <message>
            <source>OBJECT</source>
            <translation>개체</translation>
        </message>
        <message>
            <source>Fill Color</source>
            <translation>채우기 색</translation>
        </message>
        <message>
            <source>FILL</source>
            <translation>채우기</translation>
        </message>
        <message>
            <source>SOURCE</source>
            <translation>원본</translation>
        </message>
        <message>
            <source>Choose file…</source>
            <translation>파일 선택…</translation>
        </message>
        <message>
            <source>SIZE</source>
            <translation>크기</translation>
        </message>
        <message>
            <source>Text Color</source>
            <translation>글자 색</translation>
        </message>
        <message>
            <source>COLOR</source>
            <translation>색</translation>
        </message>
        <message>
            <source>Bold</source>
            <translation>굵게</translation>
        </message>
        <message>
            <source>ALIGN</source>
            <translation>정렬</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>왼쪽</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>가운데</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>오른쪽</translation>
        </message>
        <message>
            <source>Text down keeps long verses inside the box instead of cutting them off.</source>
            <translation>글자 줄이기를 쓰면 긴 절이 잘리지 않고 상자 안에 들어갑니다.</translation>
        </message>
        <message>
            <source>None</source>
            <translation>없음</translation>
        </message>
        <message>
            <source>Text up or down</source>
            <translation>글자 키우기 또는 줄이기</translation>
        </message>
        <message>
            <source>Text up</source>
            <translation>글자 키우기</translation>
        </message>
        <message>
            <source>Text down</source>
            <translation>글자 줄이기</translation>
        </message>
        <message>
            <source>Scaling</source>
            <translation>크기 조정</translation>
        </message>
        <message>
            <source>Min</source>
            <translation>최소</translation>
        </message>
        <message>
            <source>Max</source>
            <translation>최대</translation>
        </message>
        <message>
            <source>OPACITY</source>
            <translation>불투명도</translation>
        </message>
        <message>
            <source>FRAME (1920×1080)</source>
            <translation>프레임 (1920×1080)</translation>
        </message>
        <message>
            <source>Delete slot</source>
            <translation>칸 삭제</translation>
        </message>
    </context>
    <context>
        <name>ryx::StageDisplayWindow</name>
        <message>
            <source>Image</source>
            <translation>이미지</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>영상</translation>
        </message>
        <message>
            <source>Kelvane Stage Display</source>
            <translation>Kelvane 무대 화면</translation>
        </message>
        <message>
            <source>Slide %1 of %2</source>
            <translation>슬라이드 %1 / %2</translation>
        </message>
        <message>
            <source>Cue %1 of %2</source>
            <translation>큐 %1 / %2</translation>
        </message>
    </context>
    <context>
        <name>ryx::StageEditorDialog</name>
        <message>
            <source>Stage Editor</source>
            <translation>무대 편집기</translation>
        </message>
        <message>
            <source>Undo (Ctrl+Z)</source>
            <translation>실행 취소 (Ctrl+Z)</translation>
        </message>
        <message>
            <source>Redo (Ctrl+Shift+Z)</source>
            <translation>다시 실행 (Ctrl+Shift+Z)</translation>
        </message>
        <message>
            <source>Make Live</source>
            <translation>송출</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>닫기</translation>
        </message>
        <message>
            <source>LAYOUTS</source>
            <translation>레이아웃</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>기본</translation>
        </message>
        <message>
            <source>OBJECTS</source>
            <translation>개체</translation>
        </message>
        <message>
            <source>Current Slide</source>
            <translation>현재 슬라이드</translation>
        </message>
        <message>
            <source>Next Cue</source>
            <translation>다음 큐</translation>
        </message>
        <message>
            <source>Cue Title</source>
            <translation>큐 제목</translation>
        </message>
        <message>
            <source>Clock</source>
            <translation>시계</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>텍스트</translation>
        </message>
        <message>
            <source>Shape</source>
            <translation>도형</translation>
        </message>
        <message>
            <source>INSPECTOR</source>
            <translation>속성</translation>
        </message>
        <message>
            <source>Select an object to edit, or add one from the sidebar.</source>
            <translation>편집할 개체를 고르거나 사이드바에서 추가하세요.</translation>
        </message>
        <message>
            <source>TEXT</source>
            <translation>텍스트</translation>
        </message>
        <message>
            <source>SIZE</source>
            <translation>크기</translation>
        </message>
        <message>
            <source>COLOR</source>
            <translation>색</translation>
        </message>
        <message>
            <source>Object Color</source>
            <translation>개체 색</translation>
        </message>
        <message>
            <source>POSITION</source>
            <translation>위치</translation>
        </message>
        <message>
            <source>Delete object</source>
            <translation>개체 삭제</translation>
        </message>
        <message>
            <source>Live ✓</source>
            <translation>송출 중 ✓</translation>
        </message>
        <message>
            <source>This stage screen</source>
            <translation>이 무대 화면</translation>
        </message>
    </context>
    <context>
        <name>ryx::StageWorkspace</name>
        <message>
            <source>No cue live</source>
            <translation>송출 중인 큐 없음</translation>
        </message>
        <message>
            <source>Pick a cue from the sidebar, or sing — auto-detection will jump here.</source>
            <translation>사이드바에서 큐를 고르거나 찬양을 시작하세요. 자동 인식이 여기로 이동합니다.</translation>
        </message>
        <message>
            <source>NEXT</source>
            <translation>다음</translation>
        </message>
    </context>
    <context>
        <name>ryx::StreamPanelDialog</name>
        <message>
            <source>Stream</source>
            <translation>방송</translation>
        </message>
        <message>
            <source>STREAM</source>
            <translation>방송</translation>
        </message>
        <message>
            <source>Live · %1 frames</source>
            <translation>송출 중 · %1프레임</translation>
        </message>
        <message>
            <source>Stream shows</source>
            <translation>방송 내용</translation>
        </message>
        <message>
            <source>Lyrics and verses go out as lower thirds.</source>
            <translation>가사와 성경 절이 하단 자막으로 나갑니다.</translation>
        </message>
        <message>
            <source>Lyrics and verses go out full screen. Turn on lower thirds in a theme and give this screen that theme to stream the broadcast look.</source>
            <translation>가사와 성경 절이 전체 화면으로 나갑니다. 방송용 화면으로 내보내려면 테마에서 하단 자막을 켜고 이 화면에 그 테마를 지정하세요.</translation>
        </message>
        <message>
            <source>Video Input</source>
            <translation>영상 입력</translation>
        </message>
        <message>
            <source>Show camera as program layer</source>
            <translation>카메라를 송출 레이어로 표시</translation>
        </message>
        <message>
            <source>None (slide only)</source>
            <translation>없음(슬라이드만)</translation>
        </message>
        <message>
            <source>Camera off</source>
            <translation>카메라 꺼짐</translation>
        </message>
        <message>
            <source>Slide only — no camera selected</source>
            <translation>슬라이드만 — 카메라를 선택하지 않음</translation>
        </message>
        <message>
            <source>Audio Input</source>
            <translation>오디오 입력</translation>
        </message>
        <message>
            <source>None (no audio)</source>
            <translation>없음(소리 없음)</translation>
        </message>
        <message>
            <source>Mic, audio interface, mixer, or loopback (e.g. BlackHole) encoded as AAC alongside the video. None streams picture only — most platforms reject a video-only ingest.</source>
            <translation>마이크, 오디오 인터페이스, 믹서, 루프백(예: BlackHole) 소리를 영상과 함께 AAC로 인코딩합니다. ‘없음’은 화면만 보내는데, 대부분의 플랫폼은 소리 없는 영상을 받지 않습니다.</translation>
        </message>
        <message>
            <source>RTMP Destination</source>
            <translation>RTMP 대상</translation>
        </message>
        <message>
            <source>SERVER URL</source>
            <translation>서버 URL</translation>
        </message>
        <message>
            <source>STREAM KEY</source>
            <translation>스트림 키</translation>
        </message>
        <message>
            <source>stream key</source>
            <translation>스트림 키</translation>
        </message>
        <message>
            <source>RESOLUTION</source>
            <translation>해상도</translation>
        </message>
        <message>
            <source>BITRATE</source>
            <translation>비트레이트</translation>
        </message>
        <message>
            <source>%1 kbps</source>
            <translation>%1kbps</translation>
        </message>
        <message>
            <source>Idle</source>
            <translation>대기</translation>
        </message>
        <message>
            <source>The stream key was taken out of this address and put in the Stream Key field below.</source>
            <translation>이 주소에서 스트림 키를 빼내 아래 스트림 키 칸에 넣었습니다.</translation>
        </message>
        <message>
            <source>Stop Stream</source>
            <translation>방송 중지</translation>
        </message>
        <message>
            <source>Go Live</source>
            <translation>송출</translation>
        </message>
        <message>
            <source>Live</source>
            <translation>송출 중</translation>
        </message>
        <message>
            <source>Couldn't keep the stream key in the system keychain; it is used until Kelvane closes.</source>
            <translation>스트림 키를 시스템 키체인에 보관하지 못했습니다. Kelvane을 닫을 때까지만 사용합니다.</translation>
        </message>
    </context>
    <context>
        <name>ryx::TelemetryConsentDialog</name>
        <message>
            <source>Help improve detection</source>
            <translation>인식 개선에 참여하기</translation>
        </message>
        <message>
            <source>Kelvane can send anonymous usage data so we can see how well auto-follow actually works — whether it lands on the right slide, how fast it reacts, and how it copes on hardware like yours. It's the only way we can tell on-device Whisper apart from cloud detection in real services.</source>
            <translation>Kelvane은 자동 따라가기가 실제로 얼마나 잘 되는지, 즉 맞는 슬라이드로 가는지, 얼마나 빨리 반응하는지, 이런 PC에서 어떻게 동작하는지 알 수 있도록 익명 사용 데이터를 보낼 수 있습니다. 실제 예배에서 PC의 Whisper와 클라우드 인식을 비교할 방법은 이것뿐입니다.</translation>
        </message>
        <message>
            <source>Never sent: audio, transcripts, lyrics, slide text, your files, or anything about your church or members.</source>
            <translation>보내지 않는 것: 소리, 받아쓰기, 가사, 슬라이드 글, 내 파일, 교회나 성도에 관한 어떤 정보도.</translation>
        </message>
        <message>
            <source>Sent: which engine ran, how often detection was right, app and system version, and error codes.</source>
            <translation>보내는 것: 사용한 엔진, 인식이 맞은 빈도, 앱과 시스템 버전, 오류 코드.</translation>
        </message>
        <message>
            <source>Also include song titles</source>
            <translation>찬양 제목도 포함</translation>
        </message>
        <message>
            <source>Optional. Helps us learn which songs detection struggles with.</source>
            <translation>선택 사항. 인식이 어려워하는 찬양을 알아내는 데 도움이 됩니다.</translation>
        </message>
        <message>
            <source>You can change this any time in the Detection menu.</source>
            <translation>언제든 인식 메뉴에서 바꿀 수 있습니다.</translation>
        </message>
        <message>
            <source>No thanks</source>
            <translation>괜찮습니다</translation>
        </message>
        <message>
            <source>Share anonymous data</source>
            <translation>익명 데이터 공유</translation>
        </message>
    </context>
    <context>
        <name>ryx::ThemeEditorDialog</name>
        <message>
            <source>Nothing is painted behind the objects — for lower thirds and key/fill.</source>
            <translation>개체 뒤에 아무것도 그리지 않습니다. 하단 자막과 key/fill용입니다.</translation>
        </message>
        <message>
            <source>Choose…</source>
            <translation>선택…</translation>
        </message>
        <message>
            <source>Select an object to edit it, or add one below.</source>
            <translation>편집할 개체를 고르거나 아래에서 추가하세요.</translation>
        </message>
        <message>
            <source>LYRICS &amp; SCRIPTURE</source>
            <translation>가사 &amp; 성경</translation>
        </message>
        <message>
            <source>ALIGN</source>
            <translation>정렬</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>왼쪽</translation>
        </message>
        <message>
            <source>Centre</source>
            <translation>가운데</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>오른쪽</translation>
        </message>
        <message>
            <source>MARGIN</source>
            <translation>여백</translation>
        </message>
        <message>
            <source>PANEL</source>
            <translation>패널</translation>
        </message>
        <message>
            <source>ACCENT</source>
            <translation>강조색</translation>
        </message>
        <message>
            <source>Accent colour</source>
            <translation>강조색</translation>
        </message>
        <message>
            <source>TEXT</source>
            <translation>텍스트</translation>
        </message>
        <message>
            <source>Text colour</source>
            <translation>글자 색</translation>
        </message>
        <message>
            <source>Shared by every lyric, Bible and Compare design in this theme.</source>
            <translation>이 테마의 모든 가사, 성경, 비교 디자인이 함께 씁니다.</translation>
        </message>
        <message>
            <source>LOWER THIRD</source>
            <translation>하단 자막</translation>
        </message>
        <message>
            <source>Place by this theme's alignment and margin</source>
            <translation>이 테마의 정렬과 여백에 맞춰 배치</translation>
        </message>
        <message>
            <source>Place by each lower third's alignment and margin</source>
            <translation>하단 자막마다의 정렬과 여백에 맞춰 배치</translation>
        </message>
        <message>
            <source>On: the design moves to the left, centre or right and sits at the margin each lower third asks for. Off: it stays exactly where it is drawn here.</source>
            <translation>켬: 디자인이 하단 자막마다 정한 대로 왼쪽, 가운데, 오른쪽으로 옮겨져 그 여백에 놓입니다. 끔: 여기 그린 자리에 그대로 있습니다.</translation>
        </message>
        <message>
            <source>Choose background image</source>
            <translation>배경 이미지 선택</translation>
        </message>
        <message>
            <source>Images (*.png *.jpg *.jpeg *.bmp *.webp)</source>
            <translation>이미지 (*.png *.jpg *.jpeg *.bmp *.webp)</translation>
        </message>
        <message>
            <source>Accent</source>
            <translation>강조색</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>텍스트</translation>
        </message>
        <message>
            <source>Text (dim)</source>
            <translation>글자(흐리게)</translation>
        </message>
        <message>
            <source>Panel</source>
            <translation>패널</translation>
        </message>
        <message>
            <source>Fixed colour</source>
            <translation>고정 색</translation>
        </message>
        <message>
            <source>FOLLOW</source>
            <translation>색 기준</translation>
        </message>
        <message>
            <source>Follow each lower third's own colours, or fix one here</source>
            <translation>하단 자막마다의 색을 따르거나, 여기서 하나로 고정</translation>
        </message>
        <message>
            <source>Theme Editor</source>
            <translation>테마 편집기</translation>
        </message>
        <message>
            <source>Toggle rulers</source>
            <translation>눈금자 켜기/끄기</translation>
        </message>
        <message>
            <source>Toggle centre + thirds guides</source>
            <translation>가운데·3분할 안내선 켜기/끄기</translation>
        </message>
        <message>
            <source>Play the in, hold and out animation on a loop</source>
            <translation>들어오기, 머무르기, 나가기 애니메이션 반복 재생</translation>
        </message>
        <message>
            <source>Undo (Ctrl+Z)</source>
            <translation>실행 취소 (Ctrl+Z)</translation>
        </message>
        <message>
            <source>Redo (Ctrl+Shift+Z)</source>
            <translation>다시 실행 (Ctrl+Shift+Z)</translation>
        </message>
        <message>
            <source>Make Active</source>
            <translation>사용하기</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>저장</translation>
        </message>
        <message>
            <source>Save these changes without changing which theme is live.</source>
            <translation>송출 중인 테마는 바꾸지 않고 이 변경 내용을 저장합니다.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>닫기</translation>
        </message>
        <message>
            <source>OBJECTS</source>
            <translation>개체</translation>
        </message>
        <message>
            <source>Reset this theme's layout to the built-in default</source>
            <translation>이 테마의 배치를 기본 배치로 되돌리기</translation>
        </message>
        <message>
            <source>Z-ORDER</source>
            <translation>쌓기 순서</translation>
        </message>
        <message>
            <source>ADD OBJECT</source>
            <translation>개체 추가</translation>
        </message>
        <message>
            <source>Aa  Text</source>
            <translation>Aa  텍스트</translation>
        </message>
        <message>
            <source>Shape</source>
            <translation>도형</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>이미지</translation>
        </message>
        <message>
            <source>Active</source>
            <translation>사용 중</translation>
        </message>
        <message>
            <source>This theme is already driving the audience output.</source>
            <translation>이 테마는 이미 청중 화면에 쓰이고 있습니다.</translation>
        </message>
        <message>
            <source>Push this theme to the live audience output.</source>
            <translation>이 테마를 송출 중인 청중 화면에 적용합니다.</translation>
        </message>
        <message>
            <source>1 object</source>
            <translation>개체 1개</translation>
        </message>
        <message>
            <source>%1 objects</source>
            <translation>개체 %1개</translation>
        </message>
        <message>
            <source>This theme</source>
            <translation>이 테마</translation>
        </message>
        <message>
            <source>New theme</source>
            <translation>새 테마</translation>
        </message>
        <message>
            <source>THEMES</source>
            <translation>테마</translation>
        </message>
        <message>
            <source>New lower third theme</source>
            <translation>새 하단 자막 테마</translation>
        </message>
        <message>
            <source>LOWER THIRD THEMES</source>
            <translation>하단 자막 테마</translation>
        </message>
        <message>
            <source>Add slide template</source>
            <translation>슬라이드 템플릿 추가</translation>
        </message>
        <message>
            <source>SLIDES</source>
            <translation>슬라이드</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>삭제</translation>
        </message>
        <message>
            <source>Theme removed</source>
            <translation>테마 제거됨</translation>
        </message>
        <message>
            <source>The theme you were editing was deleted from the main window. Showing the active theme instead — your unsaved changes to the deleted theme were not saved.</source>
            <translation>편집하던 테마가 기본 창에서 삭제되었습니다. 대신 사용 중인 테마를 보여 줍니다. 삭제된 테마에서 저장하지 않은 변경 내용은 남지 않았습니다.</translation>
        </message>
        <message>
            <source>New Theme %1</source>
            <translation>새 테마 %1</translation>
        </message>
        <message>
            <source>New Lower Third Theme</source>
            <translation>새 하단 자막 테마</translation>
        </message>
        <message>
            <source>Delete this theme? This cannot be undone.</source>
            <translation>이 테마를 삭제할까요? 되돌릴 수 없습니다.</translation>
        </message>
        <message>
            <source>Delete %1 themes? This cannot be undone.</source>
            <translation>테마 %1개를 삭제할까요? 되돌릴 수 없습니다.</translation>
        </message>
        <message>
            <source>Delete themes</source>
            <translation>테마 삭제</translation>
        </message>
        <message>
            <source>MOTION</source>
            <translation>모션</translation>
        </message>
        <message>
            <source>None</source>
            <translation>없음</translation>
        </message>
        <message>
            <source>Designed (keep)</source>
            <translation>디자인대로(유지)</translation>
        </message>
        <message>
            <source>IN</source>
            <translation>들어오기</translation>
        </message>
        <message>
            <source>OUT</source>
            <translation>나가기</translation>
        </message>
        <message>
            <source>DURATION</source>
            <translation>시간</translation>
        </message>
        <message>
            <source>DELAY</source>
            <translation>지연</translation>
        </message>
        <message>
            <source>Linear</source>
            <translation>일정하게</translation>
        </message>
        <message>
            <source>Ease in</source>
            <translation>천천히 시작</translation>
        </message>
        <message>
            <source>Ease out</source>
            <translation>천천히 끝</translation>
        </message>
        <message>
            <source>Ease in and out</source>
            <translation>천천히 시작하고 끝</translation>
        </message>
        <message>
            <source>Smooth stop</source>
            <translation>부드럽게 멈춤</translation>
        </message>
        <message>
            <source>Overshoot</source>
            <translation>튕김</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>사용자 지정</translation>
        </message>
        <message>
            <source>EASING</source>
            <translation>가속</translation>
        </message>
        <message>
            <source>Whole</source>
            <translation>전체</translation>
        </message>
        <message>
            <source>Letters</source>
            <translation>글자별</translation>
        </message>
        <message>
            <source>Words</source>
            <translation>단어별</translation>
        </message>
        <message>
            <source>STYLE</source>
            <translation>방식</translation>
        </message>
        <message>
            <source>Fade</source>
            <translation>페이드</translation>
        </message>
        <message>
            <source>Rise</source>
            <translation>올라오기</translation>
        </message>
        <message>
            <source>Drop</source>
            <translation>내려오기</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>크기</translation>
        </message>
        <message>
            <source>Blur</source>
            <translation>흐림</translation>
        </message>
        <message>
            <source>STAGGER</source>
            <translation>시차</translation>
        </message>
        <message>
            <source>SCALE</source>
            <translation>크기</translation>
        </message>
        <message>
            <source>This object</source>
            <translation>이 개체</translation>
        </message>
        <message>
            <source>Whole graphic</source>
            <translation>그래픽 전체</translation>
        </message>
        <message>
            <source>ON NEXT</source>
            <translation>다음 때</translation>
        </message>
        <message>
            <source>Any</source>
            <translation>모두</translation>
        </message>
        <message>
            <source>Longer words shrink to fit this many lines before they spill over</source>
            <translation>긴 단어는 넘치기 전에 이 줄 수에 맞도록 줄어듭니다</translation>
        </message>
        <message>
            <source>MAX LINES</source>
            <translation>최대 줄 수</translation>
        </message>
        <message>
            <source>Press Play to watch the whole lower third.</source>
            <translation>재생을 누르면 하단 자막 전체를 볼 수 있습니다.</translation>
        </message>
        <message>
            <source>No objects yet</source>
            <translation>아직 개체가 없습니다</translation>
        </message>
        <message>
            <source>Double-click to rename</source>
            <translation>더블클릭하면 이름 바꾸기</translation>
        </message>
        <message>
            <source>Bring forward</source>
            <translation>앞으로 가져오기</translation>
        </message>
        <message>
            <source>Send backward</source>
            <translation>뒤로 보내기</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>숨기기</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>표시</translation>
        </message>
        <message>
            <source>Rename object</source>
            <translation>개체 이름 바꾸기</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>이름</translation>
        </message>
        <message>
            <source>No image chosen</source>
            <translation>선택한 이미지 없음</translation>
        </message>
        <message>
            <source>IMAGE</source>
            <translation>이미지</translation>
        </message>
        <message>
            <source>Choose image…</source>
            <translation>이미지 선택…</translation>
        </message>
        <message>
            <source>Choose image</source>
            <translation>이미지 선택</translation>
        </message>
        <message>
            <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</source>
            <translation>이미지 (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</translation>
        </message>
        <message>
            <source>OPACITY</source>
            <translation>불투명도</translation>
        </message>
        <message>
            <source>Front</source>
            <translation>앞</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>뒤</translation>
        </message>
        <message>
            <source>POSITION</source>
            <translation>위치</translation>
        </message>
        <message>
            <source>Align left</source>
            <translation>왼쪽 맞춤</translation>
        </message>
        <message>
            <source>Centre horizontally</source>
            <translation>가로 가운데</translation>
        </message>
        <message>
            <source>Align right</source>
            <translation>오른쪽 맞춤</translation>
        </message>
        <message>
            <source>Align top</source>
            <translation>위쪽 맞춤</translation>
        </message>
        <message>
            <source>Centre vertically</source>
            <translation>세로 가운데</translation>
        </message>
        <message>
            <source>Align bottom</source>
            <translation>아래쪽 맞춤</translation>
        </message>
        <message>
            <source>X</source>
            <translation>X</translation>
        </message>
        <message>
            <source>Y</source>
            <translation>Y</translation>
        </message>
        <message>
            <source>W</source>
            <translation>폭</translation>
        </message>
        <message>
            <source>H</source>
            <translation>높이</translation>
        </message>
        <message>
            <source>ROTATE</source>
            <translation>회전</translation>
        </message>
        <message>
            <source>BUILD (ENTRANCE)</source>
            <translation>등장 효과</translation>
        </message>
        <message>
            <source>Fade in</source>
            <translation>페이드 인</translation>
        </message>
        <message>
            <source>Slide up</source>
            <translation>위로 밀기</translation>
        </message>
        <message>
            <source>Slide down</source>
            <translation>아래로 밀기</translation>
        </message>
        <message>
            <source>Slide left</source>
            <translation>왼쪽으로 밀기</translation>
        </message>
        <message>
            <source>Slide right</source>
            <translation>오른쪽으로 밀기</translation>
        </message>
        <message>
            <source>Scale in</source>
            <translation>확대 등장</translation>
        </message>
        <message>
            <source>Delete object</source>
            <translation>개체 삭제</translation>
        </message>
        <message>
            <source>SHAPE</source>
            <translation>도형</translation>
        </message>
        <message>
            <source>FILL</source>
            <translation>채우기</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>채우기</translation>
        </message>
        <message>
            <source>KIND</source>
            <translation>종류</translation>
        </message>
        <message>
            <source>Rect</source>
            <translation>사각형</translation>
        </message>
        <message>
            <source>Round</source>
            <translation>둥근 사각형</translation>
        </message>
        <message>
            <source>Pill</source>
            <translation>알약형</translation>
        </message>
        <message>
            <source>Oval</source>
            <translation>타원</translation>
        </message>
        <message>
            <source>Size to text</source>
            <translation>글자에 맞춤</translation>
        </message>
        <message>
            <source>Grow and shrink with the text, so a long name never overflows its bar</source>
            <translation>글자에 맞춰 늘고 줄어, 긴 이름도 막대 밖으로 넘치지 않습니다</translation>
        </message>
        <message>
            <source>SIDES</source>
            <translation>좌우</translation>
        </message>
        <message>
            <source>TOP/BOT</source>
            <translation>위/아래</translation>
        </message>
        <message>
            <source>STRIP</source>
            <translation>띠</translation>
        </message>
        <message>
            <source>Top</source>
            <translation>위</translation>
        </message>
        <message>
            <source>Bottom</source>
            <translation>아래</translation>
        </message>
        <message>
            <source>THICK</source>
            <translation>두께</translation>
        </message>
        <message>
            <source>Lyrics</source>
            <translation>가사</translation>
        </message>
        <message>
            <source>Bible</source>
            <translation>성경</translation>
        </message>
        <message>
            <source>Static</source>
            <translation>정지</translation>
        </message>
        <message>
            <source>Animated</source>
            <translation>애니메이션</translation>
        </message>
        <message>
            <source>Compare %1 Translations</source>
            <translation>역본 %1개 비교</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>제목</translation>
        </message>
        <message>
            <source>Blank</source>
            <translation>빈 템플릿</translation>
        </message>
        <message>
            <source>Compare 2 Translations</source>
            <translation>역본 2개 비교</translation>
        </message>
        <message>
            <source>Compare 3 Translations</source>
            <translation>역본 3개 비교</translation>
        </message>
        <message>
            <source>Compare 4 Translations</source>
            <translation>역본 4개 비교</translation>
        </message>
        <message>
            <source>Lower Third</source>
            <translation>하단 자막</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>이름 바꾸기</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>복제</translation>
        </message>
        <message>
            <source>Use for %1</source>
            <translation>%1에 사용</translation>
        </message>
        <message>
            <source>Reset layout</source>
            <translation>배치 초기화</translation>
        </message>
        <message>
            <source>Replace the objects in the “%1” template with the built-in layout?

This cannot be undone with Close — use Undo if you change your mind.</source>
            <translation>“%1” 템플릿의 개체를 기본 배치로 바꿀까요?

닫기로는 되돌릴 수 없습니다. 마음이 바뀌면 실행 취소를 쓰세요.</translation>
        </message>
        <message>
            <source>Horizontal alignment</source>
            <translation>가로 정렬</translation>
        </message>
        <message>
            <source>Vertical alignment</source>
            <translation>세로 정렬</translation>
        </message>
        <message>
            <source>Stroke</source>
            <translation>외곽선</translation>
        </message>
        <message>
            <source>Shadow</source>
            <translation>그림자</translation>
        </message>
        <message>
            <source>Opacity</source>
            <translation>불투명도</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>각도</translation>
        </message>
        <message>
            <source>Offset</source>
            <translation>거리</translation>
        </message>
        <message>
            <source>Compare %1 — verse</source>
            <translation>%1 비교 — 절</translation>
        </message>
        <message>
            <source>Compare %1 — translation</source>
            <translation>%1 비교 — 역본</translation>
        </message>
        <message>
            <source>Section label</source>
            <translation>파트 이름</translation>
        </message>
        <message>
            <source>Verse text</source>
            <translation>절 본문</translation>
        </message>
        <message>
            <source>Reference</source>
            <translation>구절</translation>
        </message>
        <message>
            <source>Translation</source>
            <translation>역본</translation>
        </message>
        <message>
            <source>Reference and translation</source>
            <translation>구절과 역본</translation>
        </message>
        <message>
            <source>Subtitle</source>
            <translation>부제목</translation>
        </message>
        <message>
            <source>Custom text…</source>
            <translation>직접 입력…</translation>
        </message>
        <message>
            <source>Text up or down</source>
            <translation>글자 키우기 또는 줄이기</translation>
        </message>
        <message>
            <source>Text up</source>
            <translation>글자 키우기</translation>
        </message>
        <message>
            <source>Text down</source>
            <translation>글자 줄이기</translation>
        </message>
        <message>
            <source>Fills the box: as large as fits, bigger or smaller than the font size.</source>
            <translation>상자를 채웁니다. 들어가는 만큼 크게, 글꼴 크기보다 커지거나 작아질 수 있습니다.</translation>
        </message>
        <message>
            <source>Never smaller than the font size; grows into empty space.</source>
            <translation>글꼴 크기보다 작아지지 않고, 빈 공간만큼 커집니다.</translation>
        </message>
        <message>
            <source>Never larger than the font size; shrinks only when the text would overflow.</source>
            <translation>글꼴 크기보다 커지지 않고, 글이 넘칠 때만 줄어듭니다.</translation>
        </message>
        <message>
            <source>Always the font size above. Long text runs past the box.</source>
            <translation>항상 위의 글꼴 크기입니다. 긴 글은 상자 밖으로 넘칩니다.</translation>
        </message>
        <message>
            <source>CONTENT</source>
            <translation>내용</translation>
        </message>
        <message>
            <source>Fixed text</source>
            <translation>고정 텍스트</translation>
        </message>
        <message>
            <source>Import a font file (.ttf / .otf / .ttc)</source>
            <translation>글꼴 파일 가져오기 (.ttf / .otf / .ttc)</translation>
        </message>
        <message>
            <source>Bold</source>
            <translation>굵게</translation>
        </message>
        <message>
            <source>Italic</source>
            <translation>기울임</translation>
        </message>
        <message>
            <source>Underline</source>
            <translation>밑줄</translation>
        </message>
        <message>
            <source>Strikethrough</source>
            <translation>취소선</translation>
        </message>
        <message>
            <source>Starting size — Scaling adjusts it to the box</source>
            <translation>시작 크기 — 크기 조정이 상자에 맞춰 바꿉니다</translation>
        </message>
        <message>
            <source>Font size</source>
            <translation>글꼴 크기</translation>
        </message>
        <message>
            <source>All Caps</source>
            <translation>모두 대문자</translation>
        </message>
        <message>
            <source>Capitalization</source>
            <translation>대소문자</translation>
        </message>
        <message>
            <source>Text Color</source>
            <translation>글자 색</translation>
        </message>
        <message>
            <source>Scaling</source>
            <translation>크기 조정</translation>
        </message>
        <message>
            <source>Min</source>
            <translation>최소</translation>
        </message>
        <message>
            <source>Max</source>
            <translation>최대</translation>
        </message>
        <message>
            <source>Size limits</source>
            <translation>크기 한도</translation>
        </message>
        <message>
            <source>One word per line</source>
            <translation>한 줄에 한 단어</translation>
        </message>
        <message>
            <source>One character per line</source>
            <translation>한 줄에 한 글자</translation>
        </message>
        <message>
            <source>Remove line returns</source>
            <translation>줄바꿈 없애기</translation>
        </message>
        <message>
            <source>Replace line returns</source>
            <translation>줄바꿈 바꾸기</translation>
        </message>
        <message>
            <source>Line Transform</source>
            <translation>줄 변환</translation>
        </message>
        <message>
            <source>Replace with</source>
            <translation>바꿀 문자</translation>
        </message>
        <message>
            <source>Import Fonts</source>
            <translation>글꼴 가져오기</translation>
        </message>
        <message>
            <source>Fonts (*.ttf *.otf *.ttc *.otc)</source>
            <translation>글꼴 (*.ttf *.otf *.ttc *.otc)</translation>
        </message>
    </context>
    <context>
        <name>ryx::TimersSection</name>
        <message>
            <source>TIMERS</source>
            <translation>타이머</translation>
        </message>
        <message>
            <source>SPEAKER TIMER</source>
            <translation>설교자 타이머</translation>
        </message>
        <message>
            <source>Stop Timer</source>
            <translation>타이머 정지</translation>
        </message>
        <message>
            <source>START SPEAKER TIMER</source>
            <translation>설교자 타이머 시작</translation>
        </message>
        <message>
            <source>DURATION</source>
            <translation>시간</translation>
        </message>
        <message>
            <source>m</source>
            <translation>분</translation>
        </message>
        <message>
            <source>s</source>
            <translation>초</translation>
        </message>
        <message>
            <source>ROUTE</source>
            <translation>대상</translation>
        </message>
        <message>
            <source>Optional label (e.g. Sermon)</source>
            <translation>이름표(선택, 예: 설교)</translation>
        </message>
        <message>
            <source>START</source>
            <translation>시작</translation>
        </message>
        <message>
            <source>TIMER DISPLAY</source>
            <translation>타이머 표시</translation>
        </message>
        <message>
            <source>SIZE</source>
            <translation>크기</translation>
        </message>
        <message>
            <source>TIME-UP</source>
            <translation>시간 종료</translation>
        </message>
        <message>
            <source>TIME UP</source>
            <translation>시간 종료</translation>
        </message>
        <message>
            <source>ROUTE %1</source>
            <translation>대상 %1</translation>
        </message>
        <message>
            <source>CURRENT CUE — manual advance only</source>
            <translation>현재 큐 — 수동 진행만</translation>
        </message>
        <message>
            <source>No cue live</source>
            <translation>송출 중인 큐 없음</translation>
        </message>
        <message>
            <source>CURRENT CUE — AUTO-ADVANCING IN</source>
            <translation>현재 큐 — 자동 진행까지</translation>
        </message>
        <message>
            <source>No cues with auto-advance set. Add one in the cue editor (per-cue "Auto Advance" seconds).</source>
            <translation>자동 진행이 설정된 큐가 없습니다. 큐 편집기에서 큐마다 ‘자동 진행’ 초를 지정하세요.</translation>
        </message>
        <message>
            <source>AUTO-ADVANCE CUES</source>
            <translation>자동 진행 큐</translation>
        </message>
    </context>
    <context>
        <name>ryx::TranscriptSection</name>
        <message>
            <source>Sermon outline, scripture references, key points…</source>
            <translation>설교 개요, 성경 구절, 요점…</translation>
        </message>
        <message>
            <source>Operator scratchpad — pre-service reminders, cue tweaks, audio notes…</source>
            <translation>운영자 메모장 — 예배 전 확인 사항, 큐 수정, 음향 메모…</translation>
        </message>
        <message>
            <source>TRANSCRIPT</source>
            <translation>받아쓰기</translation>
        </message>
        <message>
            <source>SERMON</source>
            <translation>설교</translation>
        </message>
        <message>
            <source>NOTES</source>
            <translation>메모</translation>
        </message>
        <message>
            <source>RE-ID</source>
            <translation>다시 인식</translation>
        </message>
        <message>
            <source>TRANSCRIPT IDLE</source>
            <translation>받아쓰기 대기</translation>
        </message>
        <message>
            <source>Start detection to see live transcription</source>
            <translation>인식을 시작하면 실시간 받아쓰기가 보입니다</translation>
        </message>
        <message>
            <source>TRANSCRIPT LIVE</source>
            <translation>받아쓰기 중</translation>
        </message>
        <message>
            <source>Listening…</source>
            <translation>듣는 중…</translation>
        </message>
    </context>
    <context>
        <name>ryx::TranslationOverlayDialog</name>
        <message>
            <source>English</source>
            <translation>영어</translation>
        </message>
        <message>
            <source>Spanish</source>
            <translation>스페인어</translation>
        </message>
        <message>
            <source>French</source>
            <translation>프랑스어</translation>
        </message>
        <message>
            <source>German</source>
            <translation>독일어</translation>
        </message>
        <message>
            <source>Portuguese</source>
            <translation>포르투갈어</translation>
        </message>
        <message>
            <source>Korean</source>
            <translation>한국어</translation>
        </message>
        <message>
            <source>Chinese</source>
            <translation>중국어</translation>
        </message>
        <message>
            <source>Arabic</source>
            <translation>아랍어</translation>
        </message>
        <message>
            <source>Translation Overlay</source>
            <translation>통역 자막</translation>
        </message>
        <message>
            <source>TRANSLATION OVERLAY</source>
            <translation>통역 자막</translation>
        </message>
        <message>
            <source>TEXT</source>
            <translation>텍스트</translation>
        </message>
        <message>
            <source>LANGUAGE</source>
            <translation>언어</translation>
        </message>
        <message>
            <source>POSITION</source>
            <translation>위치</translation>
        </message>
        <message>
            <source>STYLE</source>
            <translation>모양</translation>
        </message>
        <message>
            <source>PREVIEW</source>
            <translation>미리보기</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>지우기</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
    </context>
    <context>
        <name>ryx::TransportKeys</name>
        <message>
            <source>Next slide, or next verse of a scripture cue</source>
            <translation>다음 슬라이드, 성경 큐에서는 다음 절</translation>
        </message>
        <message>
            <source>Previous slide, or previous verse of a scripture cue</source>
            <translation>이전 슬라이드, 성경 큐에서는 이전 절</translation>
        </message>
        <message>
            <source>Slide row below</source>
            <translation>아래 슬라이드 줄</translation>
        </message>
        <message>
            <source>Slide row above</source>
            <translation>위 슬라이드 줄</translation>
        </message>
        <message>
            <source>Blank or show the output</source>
            <translation>출력 숨기기 또는 보이기</translation>
        </message>
        <message>
            <source>Play or pause a live video</source>
            <translation>송출 중인 영상 재생 / 일시정지</translation>
        </message>
        <message>
            <source>Delete the selection</source>
            <translation>선택 항목 삭제</translation>
        </message>
    </context>
    <context>
        <name>ryx::VenuesDialog</name>
        <message>
            <source>Venues</source>
            <translation>장소</translation>
        </message>
        <message>
            <source>VENUES</source>
            <translation>장소</translation>
        </message>
        <message>
            <source>New venue name…</source>
            <translation>새 장소 이름…</translation>
        </message>
        <message>
            <source>Create venue from current screen + output config</source>
            <translation>현재 화면과 출력 설정으로 장소 만들기</translation>
        </message>
        <message>
            <source>Pick a venue</source>
            <translation>장소 선택</translation>
        </message>
        <message>
            <source>Or type a name on the left to capture the current screen + output configuration as a new venue profile.</source>
            <translation>또는 왼쪽에 이름을 입력해 현재 화면과 출력 설정을 새 장소로 저장하세요.</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>이름 바꾸기</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>삭제</translation>
        </message>
        <message>
            <source>Switch to this venue</source>
            <translation>이 장소로 전환</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>닫기</translation>
        </message>
        <message>
            <source>%1 profiles</source>
            <translation>프로필 %1개</translation>
        </message>
        <message>
            <source>No venues yet.
Use the field above to capture
the current setup.</source>
            <translation>아직 장소가 없습니다.
위 칸을 써서 현재 설정을
저장하세요.</translation>
        </message>
        <message>
            <source>Rename venue</source>
            <translation>장소 이름 바꾸기</translation>
        </message>
        <message>
            <source>Venue name</source>
            <translation>장소 이름</translation>
        </message>
        <message>
            <source>There is already a venue called “%1”.</source>
            <translation>“%1” 장소가 이미 있습니다.</translation>
        </message>
    </context>
    <context>
        <name>ryx::VideoTransportRow</name>
        <message>
            <source>Play / pause (Space)</source>
            <translation>재생 / 일시정지 (Space)</translation>
        </message>
        <message>
            <source>Drag to scrub the live video</source>
            <translation>끌어서 송출 중인 영상 위치 이동</translation>
        </message>
        <message>
            <source>Output volume — click to set. This shows the volume, not the signal level.</source>
            <translation>출력 음량 — 클릭해서 정하세요. 신호 세기가 아니라 음량을 보여 줍니다.</translation>
        </message>
        <message>
            <source>Loop this video</source>
            <translation>이 영상 반복</translation>
        </message>
        <message>
            <source>Mute / unmute</source>
            <translation>음소거 / 해제</translation>
        </message>
    </context>
    <context>
        <name>ryx::WhatsNewDialog</name>
        <message>
            <source>What's New</source>
            <translation>새 기능</translation>
        </message>
        <message>
            <source>Version %1</source>
            <translation>버전 %1</translation>
        </message>
        <message>
            <source>Got it</source>
            <translation>확인</translation>
        </message>
    </context>
</TS>
