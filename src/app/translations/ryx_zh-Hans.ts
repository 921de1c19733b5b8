<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
    <context>
        <name>AudioTransportBar</name>
        <message>
            <source>Pause</source>
            <translation>暂停</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>停止</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>播放</translation>
        </message>
    </context>
    <context>
        <name>DialogChrome</name>
        <message>
            <source>Not implemented yet.</source>
            <translation>此功能尚未提供。</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
    </context>
    <context>
        <name>MediaFileImporter</name>
        <message>
            <source>couldn't be added to the media library</source>
            <translation>无法添加到媒体库</translation>
        </message>
    </context>
    <context>
        <name>PasswordReveal</name>
        <message>
            <source>Show password</source>
            <translation>显示密码</translation>
        </message>
        <message>
            <source>Hide password</source>
            <translation>隐藏密码</translation>
        </message>
    </context>
    <context>
        <name>ProPresenterAdapter</name>
        <message>
            <source>no lyrics in it</source>
            <translation>其中没有歌词</translation>
        </message>
        <message>
            <source>no songs found</source>
            <translation>未找到诗歌</translation>
        </message>
        <message>
            <source>service “%1”</source>
            <translation>聚会“%1”</translation>
        </message>
        <message>
            <source>“%1” in the Library</source>
            <translation>资料库中的“%1”</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Hex colour</source>
            <translation>十六进制颜色</translation>
        </message>
    </context>
    <context>
        <name>RyxFileImporter</name>
        <message>
            <source>“%1” in the Library</source>
            <translation>资料库中的“%1”</translation>
        </message>
        <message>
            <source>“%1” in the running order</source>
            <translation>流程单中的“%1”</translation>
        </message>
    </context>
    <context>
        <name>ShellWindow</name>
        <message>
            <source>STG</source>
            <translation>舞台</translation>
        </message>
        <message>
            <source>MUL</source>
            <translation>多屏</translation>
        </message>
        <message>
            <source>CNF</source>
            <translation>提词</translation>
        </message>
        <message>
            <source>AUD</source>
            <translation>会众</translation>
        </message>
        <message>
            <source>WINDOW</source>
            <translation>窗口</translation>
        </message>
    </context>
    <context>
        <name>SongFileImport</name>
        <message>
            <source>Imported ProPresenter Song</source>
            <translation>从 ProPresenter 导入的诗歌</translation>
        </message>
        <message>
            <source>No lyric text found — every slide in this document is empty (a media-only or blank-template presentation).</source>
            <translation>没有找到歌词 — 此文档中的每张幻灯片都是空的（只有媒体或空白模板）。</translation>
        </message>
        <message>
            <source>Couldn't read %1.</source>
            <translation>无法读取 %1。</translation>
        </message>
        <message>
            <source>Couldn't parse as ChordPro / text</source>
            <translation>无法按 ChordPro / 文本读取</translation>
        </message>
        <message>
            <source>Imported %1 from SongSelect.</source>
            <translation>已从 SongSelect 导入 %1。</translation>
        </message>
        <message>
            <source>Imported as song</source>
            <translation>已作为诗歌导入</translation>
        </message>
        <message>
            <source>No lyrics in it</source>
            <translation>其中没有歌词</translation>
        </message>
        <message>
            <source>Imported %1 slides (native)</source>
            <translation>已导入 %1 张幻灯片（原样）</translation>
        </message>
        <message>
            <source>Imported as ProPresenter cue</source>
            <translation>已作为 ProPresenter 提示导入</translation>
        </message>
        <message>
            <source>No lyric text in this presentation</source>
            <translation>此演示文稿中没有歌词</translation>
        </message>
        <message>
            <source>Imported “%1”</source>
            <translation>已导入“%1”</translation>
        </message>
        <message>
            <source>Imported as ProPresenter 6 cue</source>
            <translation>已作为 ProPresenter 6 提示导入</translation>
        </message>
        <message>
            <source>LibreOffice not installed (get it free from https://www.libreoffice.org/download/)</source>
            <translation>未安装 LibreOffice（可从 https://www.libreoffice.org/download/ 免费获取）</translation>
        </message>
        <message>
            <source>LibreOffice conversion failed</source>
            <translation>LibreOffice 转换失败</translation>
        </message>
        <message>
            <source>Imported 1 page as “%1”</source>
            <translation>已将 1 页导入为“%1”</translation>
        </message>
        <message>
            <source>Imported %1 pages as “%2”</source>
            <translation>已将 %1 页导入为“%2”</translation>
        </message>
        <message>
            <source>Not a ProPresenter 7 document — Kelvane can't read what is inside this file.</source>
            <translation>这不是 ProPresenter 7 文档 — Kelvane 无法读取此文件的内容。</translation>
        </message>
    </context>
    <context>
        <name>ryx</name>
        <message>
            <source>General</source>
            <translation>通用</translation>
        </message>
        <message>
            <source>Sermon</source>
            <translation>讲道</translation>
        </message>
        <message>
            <source>Conference</source>
            <translation>会议</translation>
        </message>
        <message>
            <source>Stream</source>
            <translation>直播</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>自定义</translation>
        </message>
        <message>
            <source>Delete “%1” from %2?</source>
            <translation>从 %2 中删除“%1”？</translation>
        </message>
        <message>
            <source>Delete %1 items from %2?</source>
            <translation>从 %2 中删除 %1 项？</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Kelvane could not identify this file's audio format.</source>
            <translation>Kelvane 无法识别此文件的音频格式。</translation>
        </message>
        <message>
            <source>This file's audio is in a format this build does not handle.</source>
            <translation>此版本不支持该文件的音频格式。</translation>
        </message>
        <message>
            <source>Export song usage (CSV)…</source>
            <translation>导出诗歌使用记录（CSV）…</translation>
        </message>
        <message>
            <source>Song usage</source>
            <translation>诗歌使用记录</translation>
        </message>
        <message>
            <source>The song usage report could not be saved to %1.</source>
            <translation>无法将诗歌使用报告保存到 %1。</translation>
        </message>
        <message>
            <source>No song usage recorded yet.</source>
            <translation>还没有诗歌使用记录。</translation>
        </message>
        <message>
            <source>Couldn't create a staging folder</source>
            <translation>无法创建临时文件夹</translation>
        </message>
        <message>
            <source>Imported “%1” to the running order</source>
            <translation>已将“%1”导入流程单</translation>
        </message>
        <message>
            <source>Imported “%1” to the Library</source>
            <translation>已将“%1”导入资料库</translation>
        </message>
        <message>
            <source>“%1” has no songs Kelvane could read</source>
            <translation>“%1”中没有 Kelvane 能读取的诗歌</translation>
        </message>
        <message>
            <source>Imported service “%1” · %2</source>
            <translation>已导入聚会“%1” · %2</translation>
        </message>
        <message>
            <source>Imported theme “%1”</source>
            <translation>已导入主题“%1”</translation>
        </message>
        <message>
            <source>Imported %1 · %2 · %3 from %4</source>
            <translation>已从 %4 导入 %1 · %2 · %3</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>播出中</translation>
        </message>
        <message>
            <source>next slide</source>
            <translation>下一张幻灯片</translation>
        </message>
        <message>
            <source>previous slide</source>
            <translation>上一张幻灯片</translation>
        </message>
        <message>
            <source>black screen</source>
            <translation>黑屏</translation>
        </message>
        <message>
            <source>clear black</source>
            <translation>取消黑屏</translation>
        </message>
        <message>
            <source>clear all</source>
            <translation>全部清除</translation>
        </message>
        <message>
            <source>go live</source>
            <translation>播出</translation>
        </message>
        <message>
            <source>start detection</source>
            <translation>开始识别</translation>
        </message>
        <message>
            <source>stop detection</source>
            <translation>停止识别</translation>
        </message>
        <message>
            <source>next verse</source>
            <translation>下一节</translation>
        </message>
        <message>
            <source>previous verse</source>
            <translation>上一节</translation>
        </message>
        <message>
            <source>jump to %1</source>
            <translation>跳到 %1</translation>
        </message>
        <message>
            <source>show %1</source>
            <translation>显示 %1</translation>
        </message>
        <message>
            <source>start timer (%1s)</source>
            <translation>开始计时（%1 秒）</translation>
        </message>
        <message>
            <source>stop timer</source>
            <translation>停止计时</translation>
        </message>
        <message>
            <source>go to %1</source>
            <translation>转到 %1</translation>
        </message>
        <message>
            <source>clear audience</source>
            <translation>清除会众屏</translation>
        </message>
        <message>
            <source>clear stage</source>
            <translation>清除舞台屏</translation>
        </message>
    </context>
    <context>
        <name>ryx::AccountClient</name>
        <message>
            <source>Wrong email or password.</source>
            <translation>邮箱或密码错误。</translation>
        </message>
        <message>
            <source>Confirm your email first — check your inbox, then sign in.</source>
            <translation>请先确认邮箱 — 查看收件箱后再登录。</translation>
        </message>
        <message>
            <source>Couldn't reach the account server. Check the internet connection.</source>
            <translation>无法连接账户服务器。请检查网络连接。</translation>
        </message>
        <message>
            <source>This build has no account configuration, so it can't sign in.</source>
            <translation>此版本没有账户配置，无法登录。</translation>
        </message>
        <message>
            <source>Enter your email and password.</source>
            <translation>请输入邮箱和密码。</translation>
        </message>
    </context>
    <context>
        <name>ryx::AccountSignInDialog</name>
        <message>
            <source>This build carries no account configuration.</source>
            <translation>此版本没有账户配置。</translation>
        </message>
        <message>
            <source>Sign in</source>
            <translation>登录</translation>
        </message>
        <message>
            <source>EMAIL</source>
            <translation>邮箱</translation>
        </message>
        <message>
            <source>PASSWORD</source>
            <translation>密码</translation>
        </message>
        <message>
            <source>Your Kelvane account password</source>
            <translation>你的 Kelvane 账户密码</translation>
        </message>
        <message>
            <source>Create account →</source>
            <translation>创建账户 →</translation>
        </message>
        <message>
            <source>Need help?</source>
            <translation>需要帮助？</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>Signing in…</source>
            <translation>正在登录…</translation>
        </message>
    </context>
    <context>
        <name>ryx::AddCueDialog</name>
        <message>
            <source>Edit Cue</source>
            <translation>编辑提示</translation>
        </message>
        <message>
            <source>Add Cue</source>
            <translation>添加提示</translation>
        </message>
        <message>
            <source>Edits this cue's title, kind, and slides in place.</source>
            <translation>直接修改此提示的标题、类型和幻灯片。</translation>
        </message>
        <message>
            <source>Creates a new cue at the end of the service order.</source>
            <translation>在流程单末尾新建一个提示。</translation>
        </message>
        <message>
            <source>TITLE</source>
            <translation>标题</translation>
        </message>
        <message>
            <source>Untitled</source>
            <translation>未命名</translation>
        </message>
        <message>
            <source>KIND</source>
            <translation>类型</translation>
        </message>
        <message>
            <source>Announcement</source>
            <translation>通知</translation>
        </message>
        <message>
            <source>Song</source>
            <translation>诗歌</translation>
        </message>
        <message>
            <source>Scripture</source>
            <translation>经文</translation>
        </message>
        <message>
            <source>Sermon</source>
            <translation>讲道</translation>
        </message>
        <message>
            <source>Prayer</source>
            <translation>祷告</translation>
        </message>
        <message>
            <source>Offering</source>
            <translation>奉献</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>视频</translation>
        </message>
        <message>
            <source>Timer</source>
            <translation>计时器</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>自定义</translation>
        </message>
        <message>
            <source>CONTENT TYPE</source>
            <translation>内容类型</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>文本</translation>
        </message>
        <message>
            <source>SLIDES (OPTIONAL)</source>
            <translation>幻灯片（可选）</translation>
        </message>
        <message>
            <source>One slide per blank-line-separated block. Lines within a block become slide lines. Leave empty to use the title as a single slide.</source>
            <translation>用空行分隔的每一块成为一张幻灯片，块内各行成为幻灯片的行。留空则以标题作为唯一的幻灯片。</translation>
        </message>
        <message>
            <source>John 3:16</source>
            <translation>约翰福音 3:16</translation>
        </message>
        <message>
            <source>KJV</source>
            <translation>KJV</translation>
        </message>
        <message>
            <source>REFERENCE</source>
            <translation>经文出处</translation>
        </message>
        <message>
            <source>TRANSLATION</source>
            <translation>译本</translation>
        </message>
        <message>
            <source>VERSES</source>
            <translation>经节</translation>
        </message>
        <message>
            <source>One verse per line (or blank-line-separated for multiple slides).</source>
            <translation>每行一节（或用空行分隔成多张幻灯片）。</translation>
        </message>
        <message>
            <source>Auto-advance after</source>
            <translation>自动前进间隔</translation>
        </message>
        <message>
            <source> s</source>
            <translation> 秒</translation>
        </message>
        <message>
            <source>VIDEO SWITCHER</source>
            <translation>视频切换台</translation>
        </message>
        <message>
            <source>Cut the ATEM to input</source>
            <translation>将 ATEM 切到输入</translation>
        </message>
        <message>
            <source>Fires when this cue goes live — the same moment its audio does.</source>
            <translation>在此提示播出时触发 — 与其音频同时。</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Save Cue</source>
            <translation>保存提示</translation>
        </message>
        <message>
            <source>This cue</source>
            <translation>此提示</translation>
        </message>
    </context>
    <context>
        <name>ryx::ArrangementEditorDialog</name>
        <message>
            <source>Scripture</source>
            <translation>经文</translation>
        </message>
        <message>
            <source>▶ Video</source>
            <translation>▶ 视频</translation>
        </message>
        <message>
            <source>🖼 Image</source>
            <translation>🖼 图片</translation>
        </message>
        <message>
            <source>(empty)</source>
            <translation>（空）</translation>
        </message>
        <message>
            <source>SLIDE %1</source>
            <translation>幻灯片 %1</translation>
        </message>
        <message>
            <source>Arrangements</source>
            <translation>编排</translation>
        </message>
        <message>
            <source>ARRANGEMENTS</source>
            <translation>编排</translation>
        </message>
        <message>
            <source>SAVED ARRANGEMENTS</source>
            <translation>已保存的编排</translation>
        </message>
        <message>
            <source>SECTIONS  (TAP TO ADD)</source>
            <translation>段落（点按添加）</translation>
        </message>
        <message>
            <source>ORDER  (%1)</source>
            <translation>顺序（%1）</translation>
        </message>
        <message>
            <source>Arrangement name (e.g. Short Version)</source>
            <translation>编排名称（如：精简版）</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>清除</translation>
        </message>
        <message>
            <source>Save Arrangement</source>
            <translation>保存编排</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>Tap sections on the left to build the order. Repeats are allowed.</source>
            <translation>点按左侧的段落来组成顺序，可以重复。</translation>
        </message>
        <message>
            <source>(missing)</source>
            <translation>（缺失）</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>更新</translation>
        </message>
        <message>
            <source>This song was changed elsewhere while Arrangements was open. The sections and the order below follow that change.</source>
            <translation>编排窗口打开期间，这首诗歌在别处被修改了。下面的段落和顺序已随之更新。</translation>
        </message>
        <message numerus="yes">
            <source>This song was changed elsewhere while Arrangements was open. The sections and the order below follow that change; %n entries of sections that are gone were taken out.</source>
            <translation>
                <numerusform>编排窗口打开期间，这首诗歌在别处被修改了。下面的段落和顺序已随之更新；已移除 %n 个指向已删除段落的条目。</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ryx::BackgroundAdjustmentsDialog</name>
        <message>
            <source>Background Inspector</source>
            <translation>背景检查器</translation>
        </message>
        <message>
            <source>BACKGROUND INSPECTOR</source>
            <translation>背景检查器</translation>
        </message>
        <message>
            <source>Fit</source>
            <translation>适应</translation>
        </message>
        <message>
            <source>Stretch</source>
            <translation>拉伸</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>填充</translation>
        </message>
        <message>
            <source>Blurfill</source>
            <translation>模糊填充</translation>
        </message>
        <message>
            <source>Tile</source>
            <translation>平铺</translation>
        </message>
        <message>
            <source>Fit governs how the source pixels map onto the canvas.</source>
            <translation>适应方式决定源画面如何铺到画布上。</translation>
        </message>
        <message>
            <source>Transform</source>
            <translation>变换</translation>
        </message>
        <message>
            <source>Look</source>
            <translation>外观</translation>
        </message>
        <message>
            <source>Color overlay</source>
            <translation>颜色叠加</translation>
        </message>
        <message>
            <source>Hex</source>
            <translation>十六进制</translation>
        </message>
    </context>
    <context>
        <name>ryx::BibleWorkspace</name>
        <message>
            <source>Keyboard: ← → next verse · ↑ ↓ one row · Alt+↑ Alt+↓ chapter</source>
            <translation>键盘：← → 切换经节 · ↑ ↓ 移动一行 · Alt+↑ Alt+↓ 切换章</translation>
        </message>
        <message>
            <source>John 3:1-36</source>
            <translation>约翰福音 3:1-36</translation>
        </message>
        <message>
            <source>Search reference or keywords…</source>
            <translation>搜索出处或关键词…</translation>
        </message>
        <message>
            <source>Compare</source>
            <translation>对照</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>选项</translation>
        </message>
        <message>
            <source>Verse:</source>
            <translation>经节：</translation>
        </message>
        <message>
            <source>Reference:</source>
            <translation>出处：</translation>
        </message>
        <message>
            <source>Grid columns</source>
            <translation>网格列数</translation>
        </message>
        <message>
            <source>%1 columns</source>
            <translation>%1 列</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>预览</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>显示</translation>
        </message>
        <message>
            <source>Recent:</source>
            <translation>最近：</translation>
        </message>
        <message>
            <source>Verses the preacher seems to be paraphrasing. Show pushes one live.</source>
            <translation>讲员似乎正在转述的经节。点“显示”即播出其中一节。</translation>
        </message>
        <message>
            <source>CLEAR</source>
            <translation>清除</translation>
        </message>
        <message>
            <source>Dismiss all suggestions</source>
            <translation>忽略所有建议</translation>
        </message>
        <message>
            <source>Ctrl-click adds a verse, Shift-click adds a run of verses. Double-click a selected verse to show them all.</source>
            <translation>Ctrl+单击添加一节，Shift+单击添加连续多节。双击已选经节可全部显示。</translation>
        </message>
        <message>
            <source>Add to plan</source>
            <translation>加入提示单</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>清除</translation>
        </message>
        <message>
            <source>Compare translations</source>
            <translation>对照译本</translation>
        </message>
        <message>
            <source>Clear comparison</source>
            <translation>清除对照</translation>
        </message>
        <message>
            <source>Not in this translation</source>
            <translation>此译本中没有</translation>
        </message>
        <message>
            <source>Loading…</source>
            <translation>正在加载…</translation>
        </message>
        <message>
            <source>Detected: %1 %2:%3</source>
            <translation>识别到：%1 %2:%3</translation>
        </message>
        <message>
            <source>SUGGESTED VERSES (%1)</source>
            <translation>建议的经节（%1）</translation>
        </message>
        <message>
            <source>No matches</source>
            <translation>没有匹配</translation>
        </message>
        <message>
            <source>Take Passage Live</source>
            <translation>播出段落</translation>
        </message>
        <message>
            <source>Add Passage to Plan</source>
            <translation>将段落加入提示单</translation>
        </message>
        <message>
            <source>Preview (select)</source>
            <translation>预览（所选）</translation>
        </message>
        <message>
            <source>Study %1 %2:%3…</source>
            <translation>研读 %1 %2:%3…</translation>
        </message>
        <message>
            <source>Click to preview · double-click to go live</source>
            <translation>单击预览 · 双击播出</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>播出中</translation>
        </message>
        <message>
            <source>%1 verses selected</source>
            <translation>已选 %1 节</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>已安装</translation>
        </message>
        <message>
            <source>Online (licensed)</source>
            <translation>在线（已授权）</translation>
        </message>
        <message>
            <source>Download translations…</source>
            <translation>下载译本…</translation>
        </message>
        <message>
            <source>Show verse numbers</source>
            <translation>显示经节编号</translation>
        </message>
        <message>
            <source>Show reference</source>
            <translation>显示出处</translation>
        </message>
        <message>
            <source>Show translation</source>
            <translation>显示译本</translation>
        </message>
        <message>
            <source>Break on new verse</source>
            <translation>每节另起</translation>
        </message>
        <message>
            <source>Split long verses</source>
            <translation>拆分长经节</translation>
        </message>
        <message>
            <source>Slide length</source>
            <translation>幻灯片长度</translation>
        </message>
        <message>
            <source>Short</source>
            <translation>短</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>中</translation>
        </message>
        <message>
            <source>Long</source>
            <translation>长</translation>
        </message>
        <message>
            <source>Reference placement</source>
            <translation>出处位置</translation>
        </message>
        <message>
            <source>Passage — each slide</source>
            <translation>段落 — 每张幻灯片</translation>
        </message>
        <message>
            <source>Passage — last slide</source>
            <translation>段落 — 最后一张</translation>
        </message>
        <message>
            <source>No reference</source>
            <translation>不显示出处</translation>
        </message>
        <message>
            <source>Numbers</source>
            <translation>编号</translation>
        </message>
        <message>
            <source>No numbers</source>
            <translation>无编号</translation>
        </message>
        <message>
            <source>Shown</source>
            <translation>显示</translation>
        </message>
        <message>
            <source>Hidden</source>
            <translation>隐藏</translation>
        </message>
        <message>
            <source>Chapter %1</source>
            <translation>第 %1 章</translation>
        </message>
        <message>
            <source>Verse %1</source>
            <translation>第 %1 节</translation>
        </message>
        <message>
            <source>Verses %1–%2</source>
            <translation>第 %1–%2 节</translation>
        </message>
        <message>
            <source>%1   —   %2 VERSES</source>
            <translation>%1   —   %2 节</translation>
        </message>
        <message>
            <source>%1   —   VERSES %2–%3</source>
            <translation>%1   —   第 %2–%3 节</translation>
        </message>
        <message>
            <source>Old Testament</source>
            <translation>旧约</translation>
        </message>
        <message>
            <source>New Testament</source>
            <translation>新约</translation>
        </message>
        <message>
            <source>All verses</source>
            <translation>所有经节</translation>
        </message>
        <message numerus="yes">
            <source>%n result(s)</source>
            <translation>
                <numerusform>%n 个结果</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ryx::CheatSheetDialog</name>
        <message>
            <source>Keyboard Shortcuts</source>
            <translation>键盘快捷键</translation>
        </message>
        <message>
            <source>All bindings active when the operator panel is focused.</source>
            <translation>操作面板获得焦点时，所有快捷键都可用。</translation>
        </message>
    </context>
    <context>
        <name>ryx::CommandPalette</name>
        <message>
            <source>Search cues, library, looks, scenes…</source>
            <translation>搜索提示、资料库、外观、场景…</translation>
        </message>
        <message>
            <source>navigate</source>
            <translation>浏览</translation>
        </message>
        <message>
            <source>select</source>
            <translation>选择</translation>
        </message>
        <message>
            <source>dismiss</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>Stage</source>
            <translation>舞台</translation>
        </message>
        <message>
            <source>Song</source>
            <translation>诗歌</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>编辑</translation>
        </message>
        <message>
            <source>Bible</source>
            <translation>圣经</translation>
        </message>
        <message>
            <source>Looks</source>
            <translation>外观</translation>
        </message>
        <message>
            <source>Cue Plan</source>
            <translation>提示单</translation>
        </message>
        <message>
            <source>WORKSPACE</source>
            <translation>工作区</translation>
        </message>
        <message>
            <source>LAYOUT</source>
            <translation>布局</translation>
        </message>
        <message>
            <source>No matches</source>
            <translation>没有匹配</translation>
        </message>
        <message>
            <source>1 result</source>
            <translation>1 个结果</translation>
        </message>
        <message>
            <source>%1 results</source>
            <translation>%1 个结果</translation>
        </message>
    </context>
    <context>
        <name>ryx::CreateSongDialog</name>
        <message>
            <source>Edit Song</source>
            <translation>编辑诗歌</translation>
        </message>
        <message>
            <source>New Song</source>
            <translation>新建诗歌</translation>
        </message>
        <message>
            <source>NEW SONG</source>
            <translation>新建诗歌</translation>
        </message>
        <message>
            <source>Saved to Library</source>
            <translation>已保存到资料库</translation>
        </message>
        <message>
            <source>Song title</source>
            <translation>诗歌标题</translation>
        </message>
        <message>
            <source>Artist / author (optional)</source>
            <translation>歌手 / 作者（可选）</translation>
        </message>
        <message>
            <source>Lyrics — blank line between sections; "Chorus" / "Verse 2" lines are detected.</source>
            <translation>歌词 — 段与段之间空一行；会识别“副歌”“主歌 2”这样的行。</translation>
        </message>
        <message>
            <source>SECTIONS (%1)</source>
            <translation>段落（%1）</translation>
        </message>
        <message>
            <source>Also add to current service</source>
            <translation>同时加入当前聚会</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Save Song</source>
            <translation>保存诗歌</translation>
        </message>
        <message>
            <source>Add Song</source>
            <translation>添加诗歌</translation>
        </message>
        <message>
            <source>Section %1</source>
            <translation>第 %1 段</translation>
        </message>
        <message>
            <source>Type lyrics to preview sections.</source>
            <translation>输入歌词即可预览段落。</translation>
        </message>
        <message>
            <source>This song is no longer in the library, so it was not saved.</source>
            <translation>这首诗歌已不在资料库中，因此没有保存。</translation>
        </message>
        <message>
            <source>untitled</source>
            <translation>未命名</translation>
        </message>
        <message>
            <source>the title</source>
            <translation>标题</translation>
        </message>
        <message>
            <source>the artist</source>
            <translation>歌手</translation>
        </message>
        <message>
            <source>the order of the sections</source>
            <translation>段落顺序</translation>
        </message>
        <message>
            <source>This song was changed elsewhere while it was open here, so it was not saved. The form now shows that change with your edits. Check it and save again.</source>
            <translation>这首诗歌在此处打开期间被别处修改了，因此没有保存。表单现在显示那次修改以及你的编辑。请检查后再次保存。</translation>
        </message>
        <message>
            <source>This song was changed elsewhere while it was open here, so it was not saved. The form now shows that change with your other edits; your edit of %1 gave way to it. Check it and save again.</source>
            <translation>这首诗歌在此处打开期间被别处修改了，因此没有保存。表单现在显示那次修改以及你的其他编辑；你对%1的修改已被其取代。请检查后再次保存。</translation>
        </message>
    </context>
    <context>
        <name>ryx::CuePlanSidebar</name>
        <message>
            <source>Fire Lower Third</source>
            <translation>播出下方字幕</translation>
        </message>
        <message>
            <source>Edit Lower Third…</source>
            <translation>编辑下方字幕…</translation>
        </message>
        <message>
            <source>Go Live</source>
            <translation>播出</translation>
        </message>
        <message>
            <source>Edit Cue…</source>
            <translation>编辑提示…</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>复制</translation>
        </message>
        <message>
            <source>Edit Note…</source>
            <translation>编辑备注…</translation>
        </message>
        <message>
            <source>Add Note…</source>
            <translation>添加备注…</translation>
        </message>
        <message>
            <source>Clear Note</source>
            <translation>清除备注</translation>
        </message>
        <message>
            <source>Arrangement</source>
            <translation>编排</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>默认</translation>
        </message>
        <message>
            <source>New Arrangement…</source>
            <translation>新建编排…</translation>
        </message>
        <message>
            <source>Manage Arrangements…</source>
            <translation>管理编排…</translation>
        </message>
        <message>
            <source>Edit Learned Timing…</source>
            <translation>编辑已学习的时间…</translation>
        </message>
        <message>
            <source>Learn Timing…</source>
            <translation>学习时间…</translation>
        </message>
        <message>
            <source>Forget Learned Timing</source>
            <translation>清除已学习的时间</translation>
        </message>
        <message>
            <source>Assign to Plan</source>
            <translation>分配到提示单</translation>
        </message>
        <message>
            <source>Unassigned</source>
            <translation>未分配</translation>
        </message>
        <message>
            <source>Move Up</source>
            <translation>上移</translation>
        </message>
        <message>
            <source>Move Down</source>
            <translation>下移</translation>
        </message>
        <message>
            <source>Delete Cue</source>
            <translation>删除提示</translation>
        </message>
        <message>
            <source>Rename Plan…</source>
            <translation>重命名提示单…</translation>
        </message>
        <message>
            <source>Rename Plan</source>
            <translation>重命名提示单</translation>
        </message>
        <message>
            <source>Plan name</source>
            <translation>提示单名称</translation>
        </message>
        <message>
            <source>Delete Plan</source>
            <translation>删除提示单</translation>
        </message>
        <message>
            <source>New Service Plan</source>
            <translation>新建聚会提示单</translation>
        </message>
        <message>
            <source>Service Plan</source>
            <translation>聚会提示单</translation>
        </message>
        <message>
            <source>Operator Note</source>
            <translation>操作员备注</translation>
        </message>
        <message>
            <source>Note for "%1"</source>
            <translation>“%1”的备注</translation>
        </message>
        <message>
            <source>the service</source>
            <translation>聚会</translation>
        </message>
        <message>
            <source>NEW SERVICE PLAN</source>
            <translation>新建聚会提示单</translation>
        </message>
        <message>
            <source>All Cues</source>
            <translation>所有提示</translation>
        </message>
        <message>
            <source>%1 SELECTED</source>
            <translation>已选 %1 个</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>清除</translation>
        </message>
        <message>
            <source>  (drag cues here to add to this plan)</source>
            <translation>  （把提示拖到这里加入此提示单）</translation>
        </message>
        <message>
            <source>Blank</source>
            <translation>空白</translation>
        </message>
        <message>
            <source>(empty)</source>
            <translation>（空）</translation>
        </message>
        <message>
            <source>No slides</source>
            <translation>没有幻灯片</translation>
        </message>
        <message>
            <source>Add Cue</source>
            <translation>添加提示</translation>
        </message>
        <message>
            <source>New Cue…</source>
            <translation>新建提示…</translation>
        </message>
        <message>
            <source>New Cue</source>
            <translation>新建提示</translation>
        </message>
        <message>
            <source>New Lower Third…</source>
            <translation>新建下方字幕…</translation>
        </message>
        <message>
            <source>Add Lower Third</source>
            <translation>添加下方字幕</translation>
        </message>
        <message>
            <source>(untitled)</source>
            <translation>（未命名）</translation>
        </message>
        <message>
            <source>LIBRARY</source>
            <translation>资料库</translation>
        </message>
        <message>
            <source>New song (Ctrl+N)</source>
            <translation>新建诗歌（Ctrl+N）</translation>
        </message>
        <message>
            <source>Search title or lyrics...</source>
            <translation>搜索标题或歌词...</translation>
        </message>
        <message>
            <source>CUE</source>
            <translation>提示</translation>
        </message>
    </context>
    <context>
        <name>ryx::CuePlanWorkspace</name>
        <message>
            <source>Nothing live yet</source>
            <translation>尚未播出任何内容</translation>
        </message>
        <message>
            <source>Click a cue in the sidebar to go live, drop one in from the Library workspace, or use "Add Cue" at the bottom of the rail to create one.</source>
            <translation>单击侧栏中的提示即可播出，也可以从资料库工作区拖入一个，或用侧栏底部的“添加提示”新建。</translation>
        </message>
        <message>
            <source>PVW</source>
            <translation>预览</translation>
        </message>
        <message>
            <source>PGM</source>
            <translation>节目</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>播出中</translation>
        </message>
        <message>
            <source>Start Media Playlist</source>
            <translation>开始播放媒体列表</translation>
        </message>
        <message>
            <source>None</source>
            <translation>无</translation>
        </message>
        <message>
            <source>Schedule…</source>
            <translation>定时…</translation>
        </message>
        <message>
            <source>Schedule an automatic On Air start</source>
            <translation>定时自动开始播出</translation>
        </message>
        <message>
            <source>Auto-start in %1</source>
            <translation>%1 后自动开始</translation>
        </message>
        <message>
            <source>Cancel scheduled auto-start</source>
            <translation>取消定时自动开始</translation>
        </message>
        <message>
            <source>Schedule On Air</source>
            <translation>定时播出</translation>
        </message>
        <message>
            <source>SCHEDULE AUTO-START</source>
            <translation>定时自动开始</translation>
        </message>
        <message>
            <source>Start at</source>
            <translation>开始时间</translation>
        </message>
        <message>
            <source>Current order</source>
            <translation>当前顺序</translation>
        </message>
        <message>
            <source>Plan</source>
            <translation>提示单</translation>
        </message>
        <message>
            <source>Kelvane will take this order of service On Air automatically at the chosen time.</source>
            <translation>Kelvane 会在选定时间自动开始播出此流程单。</translation>
        </message>
        <message>
            <source>Set Auto-start</source>
            <translation>设置自动开始</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>GO ON AIR</source>
            <translation>开始播出</translation>
        </message>
        <message>
            <source>Take the order of service live from the top</source>
            <translation>从头开始播出流程单</translation>
        </message>
        <message>
            <source>HOLD</source>
            <translation>保持</translation>
        </message>
        <message>
            <source>Hold / resume — suspends auto-advance</source>
            <translation>保持 / 继续 — 暂停自动前进</translation>
        </message>
        <message>
            <source>END SERVICE</source>
            <translation>结束聚会</translation>
        </message>
        <message>
            <source>Clear the live output, back to pre-service</source>
            <translation>清除播出画面，回到聚会前状态</translation>
        </message>
        <message>
            <source>RUN SHEET</source>
            <translation>流程表</translation>
        </message>
        <message>
            <source>NEXT UP</source>
            <translation>下一项</translation>
        </message>
        <message>
            <source>End of plan</source>
            <translation>提示单结束</translation>
        </message>
        <message>
            <source>RESUME</source>
            <translation>继续</translation>
        </message>
    </context>
    <context>
        <name>ryx::CueRowWidget</name>
        <message>
            <source>LIVE</source>
            <translation>播出中</translation>
        </message>
        <message>
            <source>Delete this cue</source>
            <translation>删除此提示</translation>
        </message>
        <message>
            <source>Hide the slides</source>
            <translation>隐藏幻灯片</translation>
        </message>
        <message>
            <source>Show the slides</source>
            <translation>显示幻灯片</translation>
        </message>
    </context>
    <context>
        <name>ryx::CueSection</name>
        <message>
            <source>CUE</source>
            <translation>提示</translation>
        </message>
        <message>
            <source>Select a song cue to edit lyric presentation.</source>
            <translation>选择一个诗歌提示，编辑歌词的呈现方式。</translation>
        </message>
        <message>
            <source>LYRICS</source>
            <translation>歌词</translation>
        </message>
        <message>
            <source>Slide cuts</source>
            <translation>逐张切换</translation>
        </message>
        <message>
            <source>Scrolling</source>
            <translation>滚动</translation>
        </message>
        <message>
            <source>SPEED</source>
            <translation>速度</translation>
        </message>
        <message>
            <source>Lines per second. At 0 the lyrics follow the singing.</source>
            <translation>每秒行数。设为 0 时歌词跟随演唱。</translation>
        </message>
    </context>
    <context>
        <name>ryx::DetectionController</name>
        <message>
            <source>Song Bank</source>
            <translation>诗歌库</translation>
        </message>
        <message>
            <source>Bible</source>
            <translation>圣经</translation>
        </message>
    </context>
    <context>
        <name>ryx::DetectionFollowControl</name>
        <message>
            <source>FOLLOW</source>
            <translation>跟随</translation>
        </message>
        <message>
            <source>Follow — detection takes songs and verses live and follows the slides.</source>
            <translation>跟随 — 识别到的诗歌和经节直接播出，并跟着切换幻灯片。</translation>
        </message>
        <message>
            <source>SUGGEST</source>
            <translation>建议</translation>
        </message>
        <message>
            <source>Suggest — detection keeps listening and offers what it heard; it never changes the screens.</source>
            <translation>建议 — 识别继续聆听并提示听到的内容，但绝不改变屏幕。</translation>
        </message>
        <message>
            <source>HOLD</source>
            <translation>保持</translation>
        </message>
        <message>
            <source>Hold — detection keeps listening but never changes the screens. Ctrl+Shift+H toggles Hold.</source>
            <translation>保持 — 识别继续聆听，但绝不改变屏幕。Ctrl+Shift+H 切换保持。</translation>
        </message>
    </context>
    <context>
        <name>ryx::DetectionMicBanner</name>
        <message>
            <source>Detection microphone lost — listening stopped</source>
            <translation>识别用麦克风已断开 — 聆听已停止</translation>
        </message>
    </context>
    <context>
        <name>ryx::DetectionModelSection</name>
        <message>
            <source>Choose a detection model</source>
            <translation>选择识别模型</translation>
        </message>
        <message>
            <source>Whisper GGML model (*.bin)</source>
            <translation>Whisper GGML 模型 (*.bin)</translation>
        </message>
        <message>
            <source>Detection model</source>
            <translation>识别模型</translation>
        </message>
        <message>
            <source>Automatic (recommended)</source>
            <translation>自动（推荐）</translation>
        </message>
        <message>
            <source>Kelvane picks: Large v3 Turbo where this PC keeps up, Base otherwise</source>
            <translation>由 Kelvane 选择：这台电脑跟得上时用 Large v3 Turbo，否则用 Base</translation>
        </message>
        <message>
            <source>99 languages · most accurate, best for songs · needs a fast PC</source>
            <translation>99 种语言 · 最准确，最适合诗歌 · 需要较快的电脑</translation>
        </message>
        <message>
            <source>99 languages · fast on any PC</source>
            <translation>99 种语言 · 任何电脑都很快</translation>
        </message>
        <message>
            <source>Choose file…</source>
            <translation>选择文件…</translation>
        </message>
        <message>
            <source>No detection model found. Reinstall Kelvane, or choose a model file.</source>
            <translation>找不到识别模型。请重新安装 Kelvane，或选择一个模型文件。</translation>
        </message>
        <message>
            <source>On-device transcription needs a model.</source>
            <translation>在本机转写语音需要模型。</translation>
        </message>
        <message>
            <source>Using an included model.</source>
            <translation>正在使用自带的模型。</translation>
        </message>
        <message>
            <source>This model is English-only — switch to Base — Multilingual (or download a larger multilingual model) for the language you chose.</source>
            <translation>此模型只支持英语 — 请改用 Base — Multilingual（或下载更大的多语言模型）以支持你选的语言。</translation>
        </message>
        <message>
            <source>This language needs Large v3 Turbo, which is missing from this installation. Reinstall Kelvane to get it back.</source>
            <translation>此语言需要 Large v3 Turbo，但本次安装中没有。请重新安装 Kelvane 以恢复它。</translation>
        </message>
        <message>
            <source>Large v3 Turbo is used for this language, whatever the PC: Base cannot transcribe it usefully, and a slow transcript beats a wrong one.</source>
            <translation>无论电脑快慢，此语言都使用 Large v3 Turbo：Base 无法有效转写它，慢一点的转写总比错误的好。</translation>
        </message>
        <message>
            <source>This PC fell behind with Large v3 Turbo during a service, so Kelvane moved it to the faster model. You can still choose Turbo above.</source>
            <translation>这台电脑在一次聚会中跟不上 Large v3 Turbo，Kelvane 已改用较快的模型。你仍可在上方选择 Turbo。</translation>
        </message>
        <message>
            <source>Kelvane uses Large v3 Turbo on this PC: on recorded choirs it found the right song far more often than Base, and it is the most accurate model for every language. If it falls behind during a service, Kelvane switches to Base by itself.</source>
            <translation>Kelvane 在这台电脑上使用 Large v3 Turbo：对诗班录音，它认出正确诗歌的次数远多于 Base，而且对每种语言都是最准确的模型。如果聚会中跟不上，Kelvane 会自动改用 Base。</translation>
        </message>
        <message>
            <source>Kelvane uses Base on this PC: Large v3 Turbo needs at least %1 GB of memory and %2 processor threads to keep up with a live service. You can still choose Turbo above.</source>
            <translation>Kelvane 在这台电脑上使用 Base：Large v3 Turbo 至少需要 %1 GB 内存和 %2 个处理器线程才能跟上现场聚会。你仍可在上方选择 Turbo。</translation>
        </message>
        <message>
            <source>The speech model does not know %1, so it listens for the language by itself.</source>
            <translation>语音模型不认识%1，因此会自行判断语言。</translation>
        </message>
    </context>
    <context>
        <name>ryx::DetectionSettingsDialog</name>
        <message>
            <source>Generic Whisper vocabulary.</source>
            <translation>Whisper 通用词汇。</translation>
        </message>
        <message>
            <source>Detection Settings</source>
            <translation>识别设置</translation>
        </message>
        <message>
            <source>Pick the speech-recognition backend and how it should listen for songs and scripture.</source>
            <translation>选择语音识别引擎，以及它如何聆听诗歌和经文。</translation>
        </message>
        <message>
            <source>Backend</source>
            <translation>引擎</translation>
        </message>
        <message>
            <source>Deepgram Cloud</source>
            <translation>Deepgram Cloud</translation>
        </message>
        <message>
            <source>System default</source>
            <translation>系统默认</translation>
        </message>
        <message>
            <source>Pick the microphone, audio interface, or loopback (e.g. BlackHole) Kelvane should listen to. Changing this restarts detection on the new input.</source>
            <translation>选择 Kelvane 要聆听的麦克风、音频接口或内录设备（如 BlackHole）。更改后，识别会在新输入上重新开始。</translation>
        </message>
        <message>
            <source>Audio Input</source>
            <translation>音频输入</translation>
        </message>
        <message>
            <source>English (default)</source>
            <translation>英语（默认）</translation>
        </message>
        <message>
            <source>Auto (multilingual)</source>
            <translation>自动（多语言）</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>语言</translation>
        </message>
        <message>
            <source>Identify songs by sound</source>
            <translation>按声音识别诗歌</translation>
        </message>
        <message>
            <source>When a recording in the bank is playing, Kelvane takes that song live and — if it has learned timing — follows it.</source>
            <translation>当诗歌库中的某个录音正在播放时，Kelvane 会播出这首诗歌，如果已学习时间，还会跟着它切换。</translation>
        </message>
        <message>
            <source>Song Bank — Acoustic ID</source>
            <translation>诗歌库 — 声音识别</translation>
        </message>
        <message>
            <source>Operator Voice Commands</source>
            <translation>操作员语音命令</translation>
        </message>
        <message>
            <source>Show command toast</source>
            <translation>显示命令提示</translation>
        </message>
        <message>
            <source>Flashes recognised commands at the bottom of the dashboard so you can confirm what was heard. Turn off once you're confident.</source>
            <translation>在控制台底部短暂显示识别到的命令，方便你确认听到了什么。熟悉后可以关闭。</translation>
        </message>
        <message>
            <source>Toggle the operator mic via the toolbar's microphone-circle icon. Vocab supported: next / previous / blank / clear / take / live / next verse / show John 3 16 / start timer five minutes / etc.</source>
            <translation>用工具栏上的圆形麦克风图标开关操作员麦克风。可用命令：下一张 / 上一张 / 清屏 / 清除 / 切入 / 播出 / 下一节 / 显示约翰福音 3 16 / 开始计时五分钟 等。</translation>
        </message>
        <message>
            <source>Spoken Verse Navigation</source>
            <translation>语音切换经节</translation>
        </message>
        <message>
            <source>Let the preacher move the reading</source>
            <translation>允许讲员带动读经</translation>
        </message>
        <message>
            <source>While a reading is live, "next verse" or "go back a verse" moves it. Quoting the passage — "the verse says…" — does not.</source>
            <translation>读经正在播出时，说“下一节”或“退回一节”会移动经文。引用经文（“这节说…”）则不会。</translation>
        </message>
        <message>
            <source>Only while scripture is already on screen, only within that passage, and at most one move every few seconds. The operator can always override.</source>
            <translation>仅在经文已显示于屏幕时生效，只在该段落内移动，且每隔几秒最多移动一次。操作员随时可以接管。</translation>
        </message>
        <message>
            <source>Online Song ID</source>
            <translation>在线识别诗歌</translation>
        </message>
        <message>
            <source>Look up unknown songs online</source>
            <translation>在线查找未知诗歌</translation>
        </message>
        <message>
            <source>When a song isn't in your plan or Library, ask an online provider to name it from the lyrics being sung. Sends a short transcript off your machine.</source>
            <translation>当诗歌不在你的提示单或资料库中时，请在线服务根据正在唱的歌词说出歌名。会把一小段转写文字发送出本机。</translation>
        </message>
        <message>
            <source>Names the song only — never its lyrics. A song already in your Library is added to your plan; anything else is pointed to SongSelect, where you import it under your CCLI licence. Nothing is taken live on its own.</source>
            <translation>只提供歌名，绝不提供歌词。已在资料库中的诗歌会加入你的提示单；其他的会指向 SongSelect，你可以用自己的 CCLI 许可导入。不会自行播出任何内容。</translation>
        </message>
        <message>
            <source>Spoken Scripture</source>
            <translation>语音经文</translation>
        </message>
        <message>
            <source>Send a heard verse straight to Program</source>
            <translation>把听到的经节直接送到节目</translation>
        </message>
        <message>
            <source>A reference already in your running order always jumps to that cue — you put it there, so it is meant to be shown. This adds the step further: a verse with NO cue is built and sent live on the spot. Off by default, because most operators want to see it before the congregation does.</source>
            <translation>流程单中已有的出处总会跳到对应提示 — 那是你放进去的，本来就要显示。此选项更进一步：没有提示的经节也会当场生成并播出。默认关闭，因为大多数操作员希望在会众看到之前先看一眼。</translation>
        </message>
        <message>
            <source>Detection Diagnostics</source>
            <translation>识别诊断</translation>
        </message>
        <message>
            <source>Log detection trace</source>
            <translation>记录识别过程</translation>
        </message>
        <message>
            <source>Reveal</source>
            <translation>显示位置</translation>
        </message>
        <message>
            <source>Voice-activity detection</source>
            <translation>语音活动检测</translation>
        </message>
        <message>
            <source>A song match below this is ignored. Raise it if the wrong song is picked; lower it if real songs aren't detected.</source>
            <translation>低于此值的诗歌匹配会被忽略。选错诗歌时调高；认不出实际诗歌时调低。</translation>
        </message>
        <message>
            <source>Open Source Licenses</source>
            <translation>开源许可</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>完成</translation>
        </message>
        <message>
            <source>Whisper recognises the spoken language as it listens. Slightly slower but useful for bilingual services.</source>
            <translation>Whisper 会边听边识别所说的语言。稍慢一些，但适合双语聚会。</translation>
        </message>
        <message>
            <source>Writes everything Kelvane hears, and the references it found, to a log file to help improve accuracy. Turn it off afterwards — the file keeps growing.</source>
            <translation>把 Kelvane 听到的所有内容和找到的经文出处写入日志文件，以帮助提高准确度。用完请关闭 — 文件会越来越大。</translation>
        </message>
        <message>
            <source>ADVANCED — LISTENING LEVELS</source>
            <translation>高级 — 收听灵敏度</translation>
        </message>
        <message>
            <source>Skip silence to spare the computer and avoid words nobody said.</source>
            <translation>跳过静音，减轻电脑负担，并避免听出没人说过的话。</translation>
        </message>
        <message>
            <source>The defaults suit most rooms: change these only if quiet voices are missed or Kelvane hears words in music that has none.</source>
            <translation>默认值适合大多数场地：只有在轻声说话被漏掉，或 Kelvane 在没有歌词的音乐里听出文字时才需要调整。</translation>
        </message>
    </context>
    <context>
        <name>ryx::DetectionSuggestionBanner</name>
        <message>
            <source>DETECTION SUGGESTS</source>
            <translation>识别建议</translation>
        </message>
        <message>
            <source>TAKE LIVE</source>
            <translation>播出</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>忽略</translation>
        </message>
    </context>
    <context>
        <name>ryx::DocumentError</name>
        <message>
            <source>“%1” isn't a Kelvane file.</source>
            <translation>“%1”不是 Kelvane 文件。</translation>
        </message>
        <message>
            <source>This file was made by a newer Kelvane (format %1). Update Kelvane to open it.</source>
            <translation>此文件由较新版本的 Kelvane 创建（格式 %1）。请更新 Kelvane 后再打开。</translation>
        </message>
        <message>
            <source>Couldn't read or write the package: %1</source>
            <translation>无法读写文件包：%1</translation>
        </message>
    </context>
    <context>
        <name>ryx::DocumentWrite</name>
        <message>
            <source>Couldn't write %1</source>
            <translation>无法写入 %1</translation>
        </message>
    </context>
    <context>
        <name>ryx::EditWorkspace</name>
        <message>
            <source>Clear</source>
            <translation>清除</translation>
        </message>
        <message>
            <source>EDIT</source>
            <translation>编辑</translation>
        </message>
        <message>
            <source>Add Cue</source>
            <translation>添加提示</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>播出中</translation>
        </message>
        <message>
            <source>Edit Cue…</source>
            <translation>编辑提示…</translation>
        </message>
        <message>
            <source>Label Color</source>
            <translation>标签颜色</translation>
        </message>
        <message>
            <source>Pick a cue to edit</source>
            <translation>选择要编辑的提示</translation>
        </message>
        <message>
            <source>Edit is the authoring surface. Click any cue on the left to inspect or rewrite its slides; the live cursor is never disturbed.</source>
            <translation>编辑区用于编写内容。单击左侧任意提示即可查看或改写其幻灯片，不会影响正在播出的位置。</translation>
        </message>
        <message>
            <source>SKIP</source>
            <translation>跳过</translation>
        </message>
        <message>
            <source>TOO LONG</source>
            <translation>太长</translation>
        </message>
        <message>
            <source>Too long for a lower third. Right-click → Split in Two.</source>
            <translation>作为下方字幕太长了。右键 → “一分为二”。</translation>
        </message>
        <message>
            <source>Reflow…</source>
            <translation>重新分行…</translation>
        </message>
        <message>
            <source>In-place lyric editor with per-section slides.</source>
            <translation>就地编辑歌词，每段生成幻灯片。</translation>
        </message>
        <message>
            <source>Slide Grid…</source>
            <translation>幻灯片网格…</translation>
        </message>
        <message>
            <source>Full slide-grid view — click a slide to take it live.</source>
            <translation>完整幻灯片网格 — 单击幻灯片即可播出。</translation>
        </message>
        <message>
            <source>Edit this cue's title, kind, and slides.</source>
            <translation>编辑此提示的标题、类型和幻灯片。</translation>
        </message>
        <message>
            <source>Edit Slide</source>
            <translation>编辑幻灯片</translation>
        </message>
        <message>
            <source>This slide was removed while you were editing it, so your edit was not saved.</source>
            <translation>你编辑时这张幻灯片被删除了，因此你的修改没有保存。</translation>
        </message>
        <message>
            <source>This slide was changed elsewhere while you were editing it.</source>
            <translation>你编辑时这张幻灯片在别处被修改了。</translation>
        </message>
        <message>
            <source>Save your version over that change, or keep the other change?</source>
            <translation>用你的版本覆盖那次修改，还是保留另一方的修改？</translation>
        </message>
        <message>
            <source>Save My Version</source>
            <translation>保存我的版本</translation>
        </message>
        <message>
            <source>Keep the Other Change</source>
            <translation>保留另一方的修改</translation>
        </message>
        <message>
            <source>Edit Slide…</source>
            <translation>编辑幻灯片…</translation>
        </message>
        <message>
            <source>Split in Two</source>
            <translation>一分为二</translation>
        </message>
        <message>
            <source>Enable (show live)</source>
            <translation>启用（播出时显示）</translation>
        </message>
        <message>
            <source>Disable (skip live)</source>
            <translation>停用（播出时跳过）</translation>
        </message>
        <message>
            <source>Apply Theme (this cue)</source>
            <translation>应用主题（此提示）</translation>
        </message>
        <message>
            <source>Transition (this cue)</source>
            <translation>转场（此提示）</translation>
        </message>
        <message>
            <source>Background Media…</source>
            <translation>背景媒体…</translation>
        </message>
        <message>
            <source>Choose background media</source>
            <translation>选择背景媒体</translation>
        </message>
        <message>
            <source>Scaling</source>
            <translation>缩放</translation>
        </message>
        <message>
            <source>Clear Background</source>
            <translation>清除背景</translation>
        </message>
    </context>
    <context>
        <name>ryx::ExperimentalFeaturesDialog</name>
        <message>
            <source>Experimental Features</source>
            <translation>实验功能</translation>
        </message>
    </context>
    <context>
        <name>ryx::ExportText</name>
        <message>
            <source>a licensed translation</source>
            <translation>受授权保护的译本</translation>
        </message>
        <message>
            <source>[The text of %1 is licensed and was not exported. Open this document in Kelvane to display it.]</source>
            <translation>[%1 的经文受授权保护，未导出。请在 Kelvane 中打开此文档来显示。]</translation>
        </message>
    </context>
    <context>
        <name>ryx::ExtrasDownloadDialog</name>
        <message>
            <source>Extras Download Manager</source>
            <translation>附加内容下载管理</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>Download</source>
            <translation>下载</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>失败</translation>
        </message>
        <message>
            <source>Downloaded</source>
            <translation>已下载</translation>
        </message>
        <message>
            <source>Not downloaded</source>
            <translation>未下载</translation>
        </message>
    </context>
    <context>
        <name>ryx::ExtrasManager</name>
        <message>
            <source>Cannot write to %1</source>
            <translation>无法写入 %1</translation>
        </message>
        <message>
            <source>No readable Bible translation in this package.</source>
            <translation>此包中没有可读取的圣经译本。</translation>
        </message>
    </context>
    <context>
        <name>ryx::FeedChecker</name>
        <message>
            <source>The update server answered with an error (HTTP %1).</source>
            <translation>更新服务器返回错误（HTTP %1）。</translation>
        </message>
        <message>
            <source>The update server could not be reached.</source>
            <translation>无法连接更新服务器。</translation>
        </message>
        <message>
            <source>The update feed arrived incomplete.</source>
            <translation>更新信息不完整。</translation>
        </message>
        <message>
            <source>The update server did not answer in time.</source>
            <translation>更新服务器响应超时。</translation>
        </message>
        <message>
            <source>The update feed is too large (over 1 MiB).</source>
            <translation>更新信息过大（超过 1 MiB）。</translation>
        </message>
        <message>
            <source>The update feed moved to an address that is not secure.</source>
            <translation>更新信息被转到不安全的地址。</translation>
        </message>
        <message>
            <source>The update feed could not be read.</source>
            <translation>无法读取更新信息。</translation>
        </message>
        <message>
            <source>The update address does not lead to an update feed.</source>
            <translation>更新地址没有指向更新信息。</translation>
        </message>
        <message>
            <source>The update feed offers no version this program can use.</source>
            <translation>更新信息中没有本程序可用的版本。</translation>
        </message>
        <message>
            <source>Software Update</source>
            <translation>软件更新</translation>
        </message>
        <message>
            <source>Could not check for updates.</source>
            <translation>无法检查更新。</translation>
        </message>
        <message>
            <source>%1 %2 is up to date.</source>
            <translation>%1 %2 已是最新版本。</translation>
        </message>
        <message>
            <source>%1 %2 is available; you have %3.</source>
            <translation>%1 %2 已推出；你的版本是 %3。</translation>
        </message>
        <message>
            <source>Release notes: %1</source>
            <translation>版本说明：%1</translation>
        </message>
        <message>
            <source>Release Notes</source>
            <translation>版本说明</translation>
        </message>
    </context>
    <context>
        <name>ryx::HotPlugBanner</name>
        <message>
            <source>DISPLAY LOST</source>
            <translation>屏幕断开</translation>
        </message>
        <message>
            <source>REASSIGN</source>
            <translation>重新分配</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>忽略</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>屏幕</translation>
        </message>
        <message>
            <source> (+%1 more)</source>
            <translation> （还有 %1 个）</translation>
        </message>
        <message>
            <source>%1%2 disconnected — Ctrl+Shift+, to reassign</source>
            <translation>%1%2 已断开 — 按 Ctrl+Shift+, 重新分配</translation>
        </message>
    </context>
    <context>
        <name>ryx::ImportWizardDialog</name>
        <message>
            <source>Import Wizard</source>
            <translation>导入向导</translation>
        </message>
        <message>
            <source>IMPORT WIZARD</source>
            <translation>导入向导</translation>
        </message>
        <message>
            <source>SOURCE</source>
            <translation>来源</translation>
        </message>
        <message>
            <source>PREVIEW</source>
            <translation>预览</translation>
        </message>
        <message>
            <source>IMPORT</source>
            <translation>导入</translation>
        </message>
        <message>
            <source>SUMMARY</source>
            <translation>摘要</translation>
        </message>
        <message>
            <source>Drop files here, or use “Add files…”</source>
            <translation>将文件拖到这里，或使用“添加文件…”</translation>
        </message>
        <message>
            <source>Add files…</source>
            <translation>添加文件…</translation>
        </message>
        <message>
            <source>Add ProPresenter folder…</source>
            <translation>添加 ProPresenter 文件夹…</translation>
        </message>
        <message>
            <source>Take every presentation under a folder, including a whole ProPresenter library, in one pass.</source>
            <translation>一次导入文件夹下的所有演示文稿，包括整个 ProPresenter 资料库。</translation>
        </message>
        <message>
            <source>Detected items — click Import to proceed.</source>
            <translation>已找到的项目 — 单击“导入”继续。</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>上一步</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>下一步</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>导入</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>完成</translation>
        </message>
        <message>
            <source>1 file queued</source>
            <translation>已排队 1 个文件</translation>
        </message>
        <message>
            <source>%1 files queued</source>
            <translation>已排队 %1 个文件</translation>
        </message>
        <message>
            <source>Nothing found</source>
            <translation>什么也没找到</translation>
        </message>
        <message>
            <source>No ProPresenter presentations under
%1

Presentations are .pro or .pro7 files. If this is a ProPresenter home folder, they live under Libraries.</source>
            <translation>以下位置没有 ProPresenter 演示文稿：
%1

演示文稿是 .pro 或 .pro7 文件。如果这是 ProPresenter 主文件夹，它们位于 Libraries 下。</translation>
        </message>
        <message>
            <source>Folder added</source>
            <translation>已添加文件夹</translation>
        </message>
        <message>
            <source>Found %1 presentation(s); %2 were already on the list.</source>
            <translation>找到 %1 个演示文稿；其中 %2 个已在列表中。</translation>
        </message>
        <message>
            <source>Add files to import</source>
            <translation>添加要导入的文件</translation>
        </message>
        <message>
            <source>Choose a ProPresenter folder</source>
            <translation>选择 ProPresenter 文件夹</translation>
        </message>
    </context>
    <context>
        <name>ryx::KelvaneEngine</name>
        <message>
            <source>Lower Third — Static</source>
            <translation>下方字幕 — 静态</translation>
        </message>
        <message>
            <source>Lower Third — Animated</source>
            <translation>下方字幕 — 动画</translation>
        </message>
    </context>
    <context>
        <name>ryx::LanesSection</name>
        <message>
            <source>LANES</source>
            <translation>通道</translation>
        </message>
        <message>
            <source>Audience Visual</source>
            <translation>会众画面</translation>
        </message>
        <message>
            <source>Stage Confidence</source>
            <translation>舞台提词</translation>
        </message>
        <message>
            <source>Stream Graphic</source>
            <translation>直播图形</translation>
        </message>
        <message>
            <source>Utility</source>
            <translation>工具</translation>
        </message>
        <message>
            <source>Audio / Translation</source>
            <translation>音频 / 翻译</translation>
        </message>
    </context>
    <context>
        <name>ryx::LaunchPromptPill</name>
        <message>
            <source>Waiting for a quiet moment so it doesn't interrupt a live service. Click to open it now.</source>
            <translation>正在等待空闲时刻，以免打断正在进行的聚会。单击立即打开。</translation>
        </message>
        <message>
            <source>TOUR</source>
            <translation>导览</translation>
        </message>
        <message>
            <source>WHAT'S NEW</source>
            <translation>新功能</translation>
        </message>
        <message>
            <source>PRIVACY CHOICE</source>
            <translation>隐私选择</translation>
        </message>
    </context>
    <context>
        <name>ryx::LearnTimingDialog</name>
        <message>
            <source>Learn Timing</source>
            <translation>学习时间</translation>
        </message>
        <message>
            <source>LEARN TIMING</source>
            <translation>学习时间</translation>
        </message>
        <message>
            <source>Undo (Ctrl+Z)</source>
            <translation>撤销（Ctrl+Z）</translation>
        </message>
        <message>
            <source>Redo (Ctrl+Shift+Z)</source>
            <translation>重做（Ctrl+Shift+Z）</translation>
        </message>
        <message>
            <source>%1 / %2 slides</source>
            <translation>%1 / %2 张幻灯片</translation>
        </message>
        <message>
            <source>%1 px/s</source>
            <translation>%1 像素/秒</translation>
        </message>
        <message>
            <source>Mark Slide %1</source>
            <translation>标记幻灯片 %1</translation>
        </message>
        <message>
            <source>NEXT</source>
            <translation>下一张</translation>
        </message>
        <message>
            <source>playhead %1</source>
            <translation>播放位置 %1</translation>
        </message>
        <message>
            <source>start detection (acoustic ID on) and play the recording</source>
            <translation>开始识别（打开声音识别）并播放录音</translation>
        </message>
        <message>
            <source>This song was changed elsewhere while Learn Timing was open. Each mark stays with its slide.</source>
            <translation>学习时间窗口打开期间，这首诗歌在别处被修改了。每个标记都跟随其幻灯片。</translation>
        </message>
        <message numerus="yes">
            <source>This song was changed elsewhere while Learn Timing was open. Each mark stays with its slide; the marks of %n slide(s) that are gone were removed.</source>
            <translation>
                <numerusform>学习时间窗口打开期间，这首诗歌在别处被修改了。每个标记都跟随其幻灯片；已删除 %n 张已不存在的幻灯片的标记。</numerusform>
            </translation>
        </message>
        <message>
            <source>All placed</source>
            <translation>已全部放置</translation>
        </message>
    </context>
    <context>
        <name>ryx::LearnedTranscriptionsDialog</name>
        <message>
            <source>Learned Transcriptions</source>
            <translation>已学习的转写</translation>
        </message>
        <message>
            <source>CAPTURE A CORRECTION</source>
            <translation>记录一条更正</translation>
        </message>
        <message>
            <source>Pick a cue…</source>
            <translation>选择提示…</translation>
        </message>
        <message>
            <source>What Whisper heard, verbatim…</source>
            <translation>Whisper 听到的原话…</translation>
        </message>
        <message>
            <source>Confidence: 80%</source>
            <translation>置信度：80%</translation>
        </message>
        <message>
            <source>Clear All</source>
            <translation>全部清除</translation>
        </message>
        <message>
            <source>Learning from your corrections is not available yet; Kelvane already learns from your song lyrics.</source>
            <translation>暂不支持从你的更正中学习；Kelvane 已经在从你的诗歌歌词中学习。</translation>
        </message>
        <message>
            <source>No corrections yet. Capture one above to help Kelvane recognise songs better.</source>
            <translation>还没有更正。在上方记录一条，帮助 Kelvane 更好地识别诗歌。</translation>
        </message>
    </context>
    <context>
        <name>ryx::LibraryClaim</name>
        <message>
            <source>Kelvane cannot write to its data folder (%1), so it cannot open the library. Make sure the folder is not read-only, then start Kelvane again.</source>
            <translation>Kelvane 无法写入其数据文件夹（%1），因此无法打开资料库。请确认该文件夹不是只读的，然后重新启动 Kelvane。</translation>
        </message>
        <message>
            <source>The disk that holds Kelvane's data folder (%1) is full, so Kelvane cannot open the library. Free some space, then start Kelvane again.</source>
            <translation>存放 Kelvane 数据文件夹（%1）的磁盘已满，因此 Kelvane 无法打开资料库。请释放一些空间，然后重新启动 Kelvane。</translation>
        </message>
        <message>
            <source>Kelvane cannot write to its data folder (%1), so it cannot open the library. Check the folder and the disk, then start Kelvane again.</source>
            <translation>Kelvane 无法写入其数据文件夹（%1），因此无法打开资料库。请检查该文件夹和磁盘，然后重新启动 Kelvane。</translation>
        </message>
    </context>
    <context>
        <name>ryx::LibrarySafetyBanner</name>
        <message>
            <source>RESTORE BACKUP</source>
            <translation>恢复备份</translation>
        </message>
        <message>
            <source>SHOW FILE</source>
            <translation>显示文件</translation>
        </message>
        <message>
            <source>SHOW BACKUPS</source>
            <translation>显示备份</translation>
        </message>
        <message>
            <source>START FRESH</source>
            <translation>重新开始</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>忽略</translation>
        </message>
        <message>
            <source>LIBRARY SET ASIDE — SAVING PAUSED</source>
            <translation>资料库已移开 — 暂停保存</translation>
        </message>
        <message>
            <source>Your library could not be opened (%1). It was moved aside, not deleted. Restore the latest backup, or start fresh to resume saving.</source>
            <translation>无法打开你的资料库（%1）。它已被移开，没有删除。请恢复最新备份，或重新开始以继续保存。</translation>
        </message>
        <message>
            <source>RESTORED — RESTART TO LOAD</source>
            <translation>已恢复 — 重启后载入</translation>
        </message>
        <message>
            <source>The latest backup is back in place. Restart Kelvane when you are ready to load it; saving stays paused until then so nothing on screen overwrites it.</source>
            <translation>最新备份已放回原处。准备好后请重新启动 Kelvane 来载入；在此之前保存会暂停，以免屏幕上的内容覆盖它。</translation>
        </message>
        <message>
            <source>LIBRARY RESTORED FROM A BACKUP</source>
            <translation>资料库已从备份恢复</translation>
        </message>
        <message>
            <source>Kelvane closed while it was putting a backup back; the backup is now in place and saving goes on as usual. The library it replaced was moved aside, not deleted.</source>
            <translation>Kelvane 在恢复备份时关闭了；备份现已就位，保存照常进行。被替换的资料库已移开，没有删除。</translation>
        </message>
        <message>
            <source>CHANGES ARE NOT BEING SAVED</source>
            <translation>更改未被保存</translation>
        </message>
        <message>
            <source>No readable backup was found. Use Show Backups to pick a file by hand.</source>
            <translation>找不到可读取的备份。请用“显示备份”手动选择文件。</translation>
        </message>
    </context>
    <context>
        <name>ryx::LibrarySongDelegate</name>
        <message>
            <source>Add to Cue Plan</source>
            <translation>加入提示单</translation>
        </message>
    </context>
    <context>
        <name>ryx::LibrarySongList</name>
        <message>
            <source>No songs in the library yet.</source>
            <translation>资料库中还没有诗歌。</translation>
        </message>
        <message>
            <source>No matches.</source>
            <translation>没有匹配。</translation>
        </message>
        <message>
            <source>Preview Song</source>
            <translation>预览诗歌</translation>
        </message>
        <message>
            <source>Close preview</source>
            <translation>关闭预览</translation>
        </message>
        <message>
            <source>Add to Cue Plan</source>
            <translation>加入提示单</translation>
        </message>
        <message>
            <source>Edit Song…</source>
            <translation>编辑诗歌…</translation>
        </message>
        <message>
            <source>Learn Timing…</source>
            <translation>学习时间…</translation>
        </message>
        <message>
            <source>Add this song to the cue plan first: timing is learned on its cue.</source>
            <translation>请先把这首诗歌加入提示单：时间是在它的提示上学习的。</translation>
        </message>
        <message>
            <source>Remove from Library</source>
            <translation>从资料库移除</translation>
        </message>
        <message>
            <source>Remove %1 songs from Library</source>
            <translation>从资料库移除 %1 首诗歌</translation>
        </message>
        <message>
            <source>Remove "%1" from the library? Cues already in the plan keep their words.</source>
            <translation>从资料库移除“%1”？提示单中已有的提示会保留歌词。</translation>
        </message>
        <message>
            <source>Remove %1 songs from the library? Cues already in the plan keep their words.</source>
            <translation>从资料库移除 %1 首诗歌？提示单中已有的提示会保留歌词。</translation>
        </message>
        <message>
            <source>the Library</source>
            <translation>资料库</translation>
        </message>
    </context>
    <context>
        <name>ryx::LiveOutputWindow</name>
        <message>
            <source>Kelvane Output</source>
            <translation>Kelvane 输出</translation>
        </message>
    </context>
    <context>
        <name>ryx::LookEditorDialog</name>
        <message>
            <source>Look Editor</source>
            <translation>外观编辑器</translation>
        </message>
        <message>
            <source>LOOKS</source>
            <translation>外观</translation>
        </message>
        <message>
            <source>New Look</source>
            <translation>新建外观</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>Edit Look</source>
            <translation>编辑外观</translation>
        </message>
        <message>
            <source>ON SCREEN NOW</source>
            <translation>当前屏幕上</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>Make Live</source>
            <translation>设为播出</translation>
        </message>
        <message>
            <source>Each screen can have its own theme and visible layers under this Look.</source>
            <translation>在此外观下，每个屏幕都可以有自己的主题和可见图层。</translation>
        </message>
        <message>
            <source>IDENTITY</source>
            <translation>基本信息</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>名称</translation>
        </message>
        <message>
            <source>Look name</source>
            <translation>外观名称</translation>
        </message>
        <message>
            <source>ALL SCREENS</source>
            <translation>所有屏幕</translation>
        </message>
        <message>
            <source>Theme</source>
            <translation>主题</translation>
        </message>
        <message>
            <source>(per-screen)</source>
            <translation>（按屏幕）</translation>
        </message>
        <message>
            <source>PER-SCREEN SETTINGS</source>
            <translation>各屏幕设置</translation>
        </message>
        <message>
            <source>The look you were editing was deleted in another window.</source>
            <translation>你正在编辑的外观已在另一个窗口中被删除。</translation>
        </message>
        <message>
            <source>This look</source>
            <translation>此外观</translation>
        </message>
        <message>
            <source>Every screen follows its own setting below.</source>
            <translation>每个屏幕按下方各自的设置。</translation>
        </message>
        <message>
            <source>Every screen uses this theme, whatever the cue says. A screen with its own theme below still wins.</source>
            <translation>不论提示如何设置，所有屏幕都用此主题。下方设有自己主题的屏幕仍以自己的为准。</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>播出中</translation>
        </message>
        <message>
            <source>(No screens defined in this presentation)</source>
            <translation>（此演示中没有定义屏幕）</translation>
        </message>
        <message>
            <source>(no override)</source>
            <translation>（不覆盖）</translation>
        </message>
        <message>
            <source>Override</source>
            <translation>覆盖</translation>
        </message>
        <message>
            <source>Layers</source>
            <translation>图层</translation>
        </message>
        <message>
            <source>LAYER</source>
            <translation>图层</translation>
        </message>
        <message>
            <source>OPACITY</source>
            <translation>不透明度</translation>
        </message>
        <message>
            <source>BLEND</source>
            <translation>混合</translation>
        </message>
        <message>
            <source>TRANSITION</source>
            <translation>转场</translation>
        </message>
        <message>
            <source>Delete Look</source>
            <translation>删除外观</translation>
        </message>
        <message>
            <source>Delete “%1”? This cannot be undone.</source>
            <translation>删除“%1”？此操作无法撤销。</translation>
        </message>
    </context>
    <context>
        <name>ryx::LooksWorkspace</name>
        <message>
            <source>LIVE</source>
            <translation>播出中</translation>
        </message>
        <message>
            <source>THEMES</source>
            <translation>主题</translation>
        </message>
        <message>
            <source>Edit Themes</source>
            <translation>编辑主题</translation>
        </message>
        <message>
            <source>LOOKS</source>
            <translation>外观</translation>
        </message>
        <message>
            <source>Edit Looks</source>
            <translation>编辑外观</translation>
        </message>
        <message>
            <source>Make Active</source>
            <translation>设为当前</translation>
        </message>
        <message>
            <source>Delete theme</source>
            <translation>删除主题</translation>
        </message>
        <message>
            <source>Delete %1 themes</source>
            <translation>删除 %1 个主题</translation>
        </message>
        <message>
            <source>Delete this theme? This cannot be undone.</source>
            <translation>删除此主题？此操作无法撤销。</translation>
        </message>
        <message>
            <source>Delete %1 themes? This cannot be undone.</source>
            <translation>删除 %1 个主题？此操作无法撤销。</translation>
        </message>
        <message>
            <source>Delete themes</source>
            <translation>删除主题</translation>
        </message>
    </context>
    <context>
        <name>ryx::LowerThirdForm</name>
        <message>
            <source>Title Preview</source>
            <translation>标题预览</translation>
        </message>
        <message>
            <source>Lower Third</source>
            <translation>下方字幕</translation>
        </message>
        <message>
            <source>LOWER THIRD</source>
            <translation>下方字幕</translation>
        </message>
        <message>
            <source>TITLE</source>
            <translation>标题</translation>
        </message>
        <message>
            <source>e.g. Ruth Abernathy</source>
            <translation>如：王路得</translation>
        </message>
        <message>
            <source>SUBTITLE (optional)</source>
            <translation>副标题（可选）</translation>
        </message>
        <message>
            <source>e.g. Senior Pastor, Harbour Street Fellowship</source>
            <translation>如：主任牧师，港湾街教会</translation>
        </message>
        <message>
            <source>Theme default (%1)</source>
            <translation>主题默认（%1）</translation>
        </message>
        <message>
            <source>DESIGN</source>
            <translation>设计</translation>
        </message>
        <message>
            <source>Hide automatically</source>
            <translation>自动隐藏</translation>
        </message>
        <message>
            <source> s</source>
            <translation> 秒</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>左</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>居中</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>右</translation>
        </message>
        <message>
            <source>ALIGNMENT</source>
            <translation>对齐</translation>
        </message>
        <message>
            <source>BOTTOM MARGIN</source>
            <translation>下边距</translation>
        </message>
        <message>
            <source>BACKGROUND OPACITY</source>
            <translation>背景不透明度</translation>
        </message>
        <message>
            <source>TITLE SIZE</source>
            <translation>标题大小</translation>
        </message>
        <message>
            <source>SUBTITLE SIZE</source>
            <translation>副标题大小</translation>
        </message>
        <message>
            <source>ACCENT</source>
            <translation>强调色</translation>
        </message>
        <message>
            <source>TEXT COLOR</source>
            <translation>文字颜色</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>Accent Color</source>
            <translation>强调色</translation>
        </message>
        <message>
            <source>Text Color</source>
            <translation>文字颜色</translation>
        </message>
    </context>
    <context>
        <name>ryx::LowerThirdsDialog</name>
        <message>
            <source>Lower Thirds</source>
            <translation>下方字幕</translation>
        </message>
        <message>
            <source>LOWER THIRDS</source>
            <translation>下方字幕</translation>
        </message>
        <message>
            <source>New lower third</source>
            <translation>新建下方字幕</translation>
        </message>
        <message>
            <source>No lower thirds yet</source>
            <translation>还没有下方字幕</translation>
        </message>
        <message>
            <source>Tap + to create one — e.g. speaker name and role.</source>
            <translation>点按 + 新建一个，例如讲员姓名和职分。</translation>
        </message>
        <message>
            <source>Create Lower Third</source>
            <translation>创建下方字幕</translation>
        </message>
        <message>
            <source>(untitled)</source>
            <translation>（未命名）</translation>
        </message>
        <message>
            <source>hides after %1 s</source>
            <translation>%1 秒后隐藏</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>编辑</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>HIDE</source>
            <translation>隐藏</translation>
        </message>
        <message>
            <source>FIRE</source>
            <translation>播出</translation>
        </message>
        <message>
            <source>This lower third was deleted in another window. Save to keep it.</source>
            <translation>此下方字幕已在另一个窗口中被删除。保存即可保留。</translation>
        </message>
        <message>
            <source>This lower third</source>
            <translation>此下方字幕</translation>
        </message>
    </context>
    <context>
        <name>ryx::MacrosSection</name>
        <message>
            <source>MACROS</source>
            <translation>宏</translation>
        </message>
        <message>
            <source>Save current state</source>
            <translation>保存当前状态</translation>
        </message>
        <message>
            <source>Capture cursor + look + blank + lane state as a new scene group</source>
            <translation>将当前位置、外观、清屏和通道状态保存为新的场景组</translation>
        </message>
        <message>
            <source>Scene name</source>
            <translation>场景名称</translation>
        </message>
        <message>
            <source>No scene groups defined. Use “Save current state” to capture the live cursor, look, blank, and lane state into a new scene group.</source>
            <translation>还没有场景组。使用“保存当前状态”，把当前播出位置、外观、清屏和通道状态保存为新的场景组。</translation>
        </message>
        <message numerus="yes">
            <source>Trigger %n action(s)</source>
            <translation>
                <numerusform>触发 %n 个动作</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ryx::MediaTray</name>
        <message>
            <source>All</source>
            <translation>全部</translation>
        </message>
        <message>
            <source>Favorites</source>
            <translation>收藏</translation>
        </message>
        <message>
            <source>Recents</source>
            <translation>最近</translation>
        </message>
        <message>
            <source>Photo</source>
            <translation>图片</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>视频</translation>
        </message>
        <message>
            <source>Motion</source>
            <translation>动态</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>音频</translation>
        </message>
        <message>
            <source>Slides</source>
            <translation>幻灯片</translation>
        </message>
        <message>
            <source>Collapse / expand the media tray</source>
            <translation>收起 / 展开媒体栏</translation>
        </message>
        <message>
            <source>MEDIA</source>
            <translation>媒体</translation>
        </message>
        <message>
            <source>Search media…</source>
            <translation>搜索媒体…</translation>
        </message>
        <message>
            <source>Show favorites only</source>
            <translation>只显示收藏</translation>
        </message>
        <message>
            <source>ADD FILES</source>
            <translation>添加文件</translation>
        </message>
        <message>
            <source>Thumbnail size</source>
            <translation>缩略图大小</translation>
        </message>
        <message>
            <source>%1 total</source>
            <translation>共 %1 个</translation>
        </message>
        <message>
            <source>PLAYLISTS</source>
            <translation>播放列表</translation>
        </message>
        <message>
            <source>New playlist, folder or smart playlist</source>
            <translation>新建播放列表、文件夹或智能播放列表</translation>
        </message>
        <message>
            <source>Add media to the library</source>
            <translation>向资料库添加媒体</translation>
        </message>
        <message>
            <source>New Playlist</source>
            <translation>新建播放列表</translation>
        </message>
        <message>
            <source>New Playlist Folder</source>
            <translation>新建播放列表文件夹</translation>
        </message>
        <message>
            <source>New Smart Playlist…</source>
            <translation>新建智能播放列表…</translation>
        </message>
        <message>
            <source>Untitled Folder</source>
            <translation>未命名文件夹</translation>
        </message>
        <message>
            <source>Playlist</source>
            <translation>播放列表</translation>
        </message>
        <message>
            <source>New Smart Playlist</source>
            <translation>新建智能播放列表</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>名称</translation>
        </message>
        <message>
            <source>%1 pg</source>
            <translation>%1 页</translation>
        </message>
        <message>
            <source>MISSING</source>
            <translation>缺失</translation>
        </message>
        <message>
            <source>Media file not found: %1</source>
            <translation>找不到媒体文件：%1</translation>
        </message>
        <message>
            <source>On screen now</source>
            <translation>当前屏幕上</translation>
        </message>
        <message>
            <source>Playing as the background</source>
            <translation>作为背景播放中</translation>
        </message>
        <message>
            <source>Playing — click again to stop</source>
            <translation>播放中 — 再次单击停止</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>播出中</translation>
        </message>
        <message>
            <source>BG</source>
            <translation>背景</translation>
        </message>
        <message>
            <source>PLAYING</source>
            <translation>播放中</translation>
        </message>
        <message>
            <source>Drop files here, or click Add Files.</source>
            <translation>将文件拖到这里，或单击“添加文件”。</translation>
        </message>
        <message>
            <source>“%1” is empty</source>
            <translation>“%1”是空的</translation>
        </message>
        <message>
            <source>Folders hold playlists, not media</source>
            <translation>文件夹里放的是播放列表，不是媒体</translation>
        </message>
        <message>
            <source>Select a playlist inside it, or right-click to add one.</source>
            <translation>选择其中的播放列表，或右键添加一个。</translation>
        </message>
        <message>
            <source>This smart playlist's folder can't be found</source>
            <translation>找不到此智能播放列表的文件夹</translation>
        </message>
        <message>
            <source>This folder has no media in it</source>
            <translation>此文件夹中没有媒体</translation>
        </message>
        <message>
            <source>Right-click the playlist to choose a folder.</source>
            <translation>右键单击播放列表以选择文件夹。</translation>
        </message>
        <message>
            <source>You can't add files to a smart playlist</source>
            <translation>不能向智能播放列表添加文件</translation>
        </message>
        <message>
            <source>A smart playlist shows whatever is in its folder. Put the files in that folder, or choose another playlist.</source>
            <translation>智能播放列表显示其文件夹中的所有内容。请把文件放进那个文件夹，或选择其他播放列表。</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Open Folder</source>
            <translation>打开文件夹</translation>
        </message>
        <message>
            <source>Unfavorite</source>
            <translation>取消收藏</translation>
        </message>
        <message>
            <source>Favorite</source>
            <translation>收藏</translation>
        </message>
        <message>
            <source>Reveal in Explorer</source>
            <translation>在资源管理器中显示</translation>
        </message>
        <message>
            <source>Scaling</source>
            <translation>缩放</translation>
        </message>
        <message>
            <source>Scale to Fit</source>
            <translation>等比适应</translation>
        </message>
        <message>
            <source>Scale to Fill</source>
            <translation>等比填充</translation>
        </message>
        <message>
            <source>Stretch to Fill</source>
            <translation>拉伸填充</translation>
        </message>
        <message>
            <source>Scale + Blur</source>
            <translation>缩放 + 模糊</translation>
        </message>
        <message>
            <source>Loop</source>
            <translation>循环</translation>
        </message>
        <message>
            <source>Play once</source>
            <translation>播放一次</translation>
        </message>
        <message>
            <source>Default (loop)</source>
            <translation>默认（循环）</translation>
        </message>
        <message>
            <source>Default (play once)</source>
            <translation>默认（播放一次）</translation>
        </message>
        <message>
            <source>Color Tag</source>
            <translation>颜色标签</translation>
        </message>
        <message>
            <source>None</source>
            <translation>无</translation>
        </message>
        <message>
            <source>Red</source>
            <translation>红</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>黄</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>绿</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>蓝</translation>
        </message>
        <message>
            <source>Purple</source>
            <translation>紫</translation>
        </message>
        <message>
            <source>Add to Playlist</source>
            <translation>加入播放列表</translation>
        </message>
        <message>
            <source>(no playlists)</source>
            <translation>（没有播放列表）</translation>
        </message>
        <message>
            <source>New Playlist…</source>
            <translation>新建播放列表…</translation>
        </message>
        <message>
            <source>Remove from Playlist</source>
            <translation>从播放列表移除</translation>
        </message>
        <message>
            <source>Layer</source>
            <translation>图层</translation>
        </message>
        <message>
            <source>Background</source>
            <translation>背景</translation>
        </message>
        <message>
            <source>Foreground</source>
            <translation>前景</translation>
        </message>
        <message>
            <source>Send to Background</source>
            <translation>设为背景</translation>
        </message>
        <message>
            <source>Send Live</source>
            <translation>播出</translation>
        </message>
        <message>
            <source>Clear Background</source>
            <translation>清除背景</translation>
        </message>
        <message>
            <source>When Video Ends</source>
            <translation>视频结束时</translation>
        </message>
        <message>
            <source>Hold Last Frame</source>
            <translation>停在最后一帧</translation>
        </message>
        <message>
            <source>Black After Last Frame</source>
            <translation>最后一帧后黑屏</translation>
        </message>
        <message>
            <source>Clear After Last Frame</source>
            <translation>最后一帧后清除</translation>
        </message>
        <message>
            <source>Fade to Black</source>
            <translation>淡出到黑</translation>
        </message>
        <message>
            <source>Fade to Clear</source>
            <translation>淡出清除</translation>
        </message>
        <message>
            <source>Remove from library</source>
            <translation>从资料库移除</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>重命名</translation>
        </message>
        <message>
            <source>Smart Playlist Behavior</source>
            <translation>智能播放列表行为</translation>
        </message>
        <message>
            <source>Open File Location</source>
            <translation>打开文件位置</translation>
        </message>
        <message>
            <source>Change Folder…</source>
            <translation>更改文件夹…</translation>
        </message>
        <message>
            <source>Change Folder</source>
            <translation>更改文件夹</translation>
        </message>
        <message>
            <source>Play Through</source>
            <translation>连续播放</translation>
        </message>
        <message>
            <source>Off — wait for me</source>
            <translation>关闭 — 等我操作</translation>
        </message>
        <message>
            <source>In Order</source>
            <translation>按顺序</translation>
        </message>
        <message>
            <source>Shuffle</source>
            <translation>随机</translation>
        </message>
        <message>
            <source>Start Again After the Last</source>
            <translation>播完后从头开始</translation>
        </message>
        <message>
            <source>Show Each Picture For</source>
            <translation>每张图片显示</translation>
        </message>
        <message>
            <source>%1 seconds</source>
            <translation>%1 秒</translation>
        </message>
        <message>
            <source>Start Playing</source>
            <translation>开始播放</translation>
        </message>
        <message>
            <source>Stop Playing</source>
            <translation>停止播放</translation>
        </message>
        <message>
            <source>Move to</source>
            <translation>移到</translation>
        </message>
        <message>
            <source>Top Level</source>
            <translation>顶层</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>the media bin</source>
            <translation>媒体库</translation>
        </message>
        <message>
            <source>Delete “%1” and everything in it?</source>
            <translation>删除“%1”及其中的全部内容？</translation>
        </message>
        <message>
            <source>%1 playlists and folders inside it will be deleted too. The media stays in the library.</source>
            <translation>其中的 %1 个播放列表和文件夹也会被删除。媒体仍保留在资料库中。</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Locate Missing File</source>
            <translation>查找缺失的文件</translation>
        </message>
        <message>
            <source>All files (*)</source>
            <translation>所有文件 (*)</translation>
        </message>
        <message>
            <source>Reconnected %1 files</source>
            <translation>已重新关联 %1 个文件</translation>
        </message>
        <message>
            <source>Other missing files were also found in %1.</source>
            <translation>在 %1 中还找到了其他缺失的文件。</translation>
        </message>
        <message>
            <source>No folder chosen</source>
            <translation>未选择文件夹</translation>
        </message>
        <message>
            <source>Plays through on its own</source>
            <translation>自动连续播放</translation>
        </message>
        <message>
            <source>No Photos yet</source>
            <translation>还没有图片</translation>
        </message>
        <message>
            <source>No Videos yet</source>
            <translation>还没有视频</translation>
        </message>
        <message>
            <source>No Motions yet</source>
            <translation>还没有动态背景</translation>
        </message>
        <message>
            <source>No Audio yet</source>
            <translation>还没有音频</translation>
        </message>
        <message>
            <source>No Slides yet</source>
            <translation>还没有幻灯片</translation>
        </message>
    </context>
    <context>
        <name>ryx::MessagesSection</name>
        <message>
            <source>MESSAGES</source>
            <translation>消息</translation>
        </message>
        <message>
            <source>CLEAR</source>
            <translation>清除</translation>
        </message>
        <message>
            <source>ROUTE</source>
            <translation>发送到</translation>
        </message>
        <message>
            <source>ALL</source>
            <translation>全部</translation>
        </message>
        <message>
            <source>STG</source>
            <translation>舞台</translation>
        </message>
        <message>
            <source>AUD</source>
            <translation>会众</translation>
        </message>
        <message>
            <source>Broadcast to every output (audience + stage)</source>
            <translation>发送到所有输出（会众屏 + 舞台屏）</translation>
        </message>
        <message>
            <source>Stage display only — operator → speaker channel</source>
            <translation>仅舞台屏 — 操作员给讲员的信息</translation>
        </message>
        <message>
            <source>Audience only — ticker/announcement on the projector</source>
            <translation>仅会众 — 投影上的滚动通知</translation>
        </message>
        <message>
            <source>Type a quick screen message…</source>
            <translation>输入一条快速屏幕消息…</translation>
        </message>
        <message>
            <source>SHOW</source>
            <translation>显示</translation>
        </message>
        <message>
            <source>Save current message as a preset</source>
            <translation>将当前消息存为预设</translation>
        </message>
        <message>
            <source>Preset name</source>
            <translation>预设名称</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>Quick Screen is live</source>
            <translation>快速屏幕正在播出</translation>
        </message>
        <message>
            <source>PRESETS</source>
            <translation>预设</translation>
        </message>
        <message>
            <source>Delete preset</source>
            <translation>删除预设</translation>
        </message>
        <message>
            <source>RECENT</source>
            <translation>最近</translation>
        </message>
        <message>
            <source>CLEAR ALL</source>
            <translation>全部清除</translation>
        </message>
    </context>
    <context>
        <name>ryx::NDIInstallDialog</name>
        <message>
            <source>NDI SDK NOT INSTALLED</source>
            <translation>未安装 NDI</translation>
        </message>
        <message>
            <source>One-time setup</source>
            <translation>一次性设置</translation>
        </message>
        <message>
            <source>Kelvane ships without the NDI runtime so the binary stays small. Run the bundled fetch script once and the broadcast pipeline lights up:</source>
            <translation>为了保持小巧，Kelvane 不自带 NDI 组件。运行一次随附的下载脚本，NDI 输出即可使用：</translation>
        </message>
        <message>
            <source>1.  Open the script folder (button below).</source>
            <translation>1.  打开脚本所在文件夹（下方按钮）。</translation>
        </message>
        <message>
            <source>2.  Run the fetch-ndi script and follow the prompts.</source>
            <translation>2.  运行 fetch-ndi 脚本并按提示操作。</translation>
        </message>
        <message>
            <source>3.  Quit + relaunch Kelvane — the NDI badge turns from gray to teal once the SDK is detected.</source>
            <translation>3.  退出并重新打开 Kelvane — 检测到 NDI 后，NDI 标志会由灰色变为青色。</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
    </context>
    <context>
        <name>ryx::OnboardingDialog</name>
        <message>
            <source>Welcome to Kelvane</source>
            <translation>欢迎使用 Kelvane</translation>
        </message>
        <message>
            <source>Kelvane runs your service — songs, scripture, and sermon — on the audience and stage screens, and can FOLLOW along on its own by listening. This quick tour covers the dashboard's main areas. You can reopen it any time from Help → Welcome Tour.</source>
            <translation>Kelvane 在会众屏和舞台屏上呈现你的聚会 — 诗歌、经文和讲道，还能通过聆听自动跟随。这段简短导览介绍控制台的主要区域。你可以随时从“帮助 → 欢迎导览”再次打开。</translation>
        </message>
        <message>
            <source>Press Ctrl+K any time to open the command palette.</source>
            <translation>随时按 Ctrl+K 打开命令面板。</translation>
        </message>
        <message>
            <source>Library &amp; service plan</source>
            <translation>资料库 &amp; 聚会提示单</translation>
        </message>
        <message>
            <source>The left rail is your LIBRARY of songs and scripture. Drag an item — or click the + — to add it to the CUE PLAN (your run sheet, top to bottom). Make a new song with paste-the-lyrics (File → New Song…); Kelvane auto-splits it into Verse / Chorus / Bridge.</source>
            <translation>左侧栏是你的诗歌和经文资料库。拖动一项或单击 +，即可加入提示单（从上到下的聚会流程）。粘贴歌词即可新建诗歌（文件 → 新建诗歌…）；Kelvane 会自动分成主歌 / 副歌 / 桥段。</translation>
        </message>
        <message>
            <source>Right-click a library song to edit it, or bring in ChordPro, ProPresenter and CCLI files with File → Import → File….</source>
            <translation>右键单击资料库中的诗歌即可编辑，也可以通过“文件 → 导入 → 文件…”导入 ChordPro、ProPresenter 和 CCLI 文件。</translation>
        </message>
        <message>
            <source>Going live</source>
            <translation>播出</translation>
        </message>
        <message>
            <source>Single-click a cue or a slide tile to take it LIVE to the audience instantly. The big PROGRAM monitor on the right shows exactly what the congregation sees. Use CLEAR / BLACK to cut a screen, and AUD / STG to enable each output.</source>
            <translation>单击提示或幻灯片即可立即向会众播出。右侧的大节目监看画面与会众看到的完全一样。用“清除 / 黑屏”切掉某个屏幕，用“会众 / 舞台”开关各个输出。</translation>
        </message>
        <message>
            <source>The program monitor, NDI feed and recording all mirror the audience theme — what you see is what they get.</source>
            <translation>节目监看、NDI 视频源和录制都与会众主题一致 — 你看到的就是他们看到的。</translation>
        </message>
        <message>
            <source>AI auto-follow</source>
            <translation>智能自动跟随</translation>
        </message>
        <message>
            <source>Press START to start detection. Kelvane transcribes the mic and follows along: it matches sung LYRICS to your songs and advances slides, and detects Bible references the moment they're spoken. Pick the engine (Whisper on-device or Deepgram) in Detection → Detection Settings….</source>
            <translation>按“开始”启动识别。Kelvane 会转写麦克风的声音并跟随：把唱出的歌词与你的诗歌对应并切换幻灯片，经文出处一说出就能识别。在“识别 → 识别设置…”中选择引擎（本机 Whisper 或 Deepgram）。</translation>
        </message>
        <message>
            <source>Auto mode handles both songs and scripture; switch to SONG or BIBLE to focus one.</source>
            <translation>自动模式同时处理诗歌和经文；切换到“诗歌”或“圣经”可专注于其中一种。</translation>
        </message>
        <message>
            <source>Acoustic song ID + tap-to-learn</source>
            <translation>声音识别诗歌 + 点按学习时间</translation>
        </message>
        <message>
            <source>In Detection → Detection Settings… → Song Bank, add your own recordings so Kelvane recognizes a song by sound (great for original and studio tracks). To make slides follow one precisely, right-click the song → Learn Timing…, play the recording, and tap once at each slide — it then follows itself on playback.</source>
            <translation>在“识别 → 识别设置… → 诗歌库”中添加你的录音，Kelvane 就能按声音认出诗歌（非常适合原创和录音室曲目）。要让幻灯片精确跟随录音，右键单击诗歌 → 学习时间…，播放录音，在每张幻灯片处点按一次 — 之后播放时会自动跟随。</translation>
        </message>
        <message>
            <source>Live band singing? Lyric-following handles that automatically — no timing needed.</source>
            <translation>现场乐队敬拜？歌词跟随会自动处理 — 无需学习时间。</translation>
        </message>
        <message>
            <source>Scripture</source>
            <translation>经文</translation>
        </message>
        <message>
            <source>Say a reference ("John 3:16") and it displays; say "verse 10, verse 11" and it advances within the chapter. The BIBLE tab has search, passages and multiple translations.</source>
            <translation>说出出处（“约翰福音 3:16”）就会显示；说“第 10 节、第 11 节”就会在本章内前进。“圣经”标签页提供搜索、段落和多个译本。</translation>
        </message>
        <message>
            <source>Detection → Detection Settings… → Spoken Scripture sends a heard verse straight to the output.</source>
            <translation>“识别 → 识别设置… → 语音经文”会把听到的经节直接送到输出。</translation>
        </message>
        <message>
            <source>Themes &amp; looks</source>
            <translation>主题 &amp; 外观</translation>
        </message>
        <message>
            <source>Style the audience output in Output → Themes… and the LOOKS tab — fonts, colors, backgrounds, alignment — per content type (lyrics vs scripture). A cue can carry its own theme.</source>
            <translation>在“输出 → 主题…”和“外观”标签页中设置会众屏的样式 — 字体、颜色、背景、对齐 — 可按内容类型（歌词或经文）分别设置。每个提示也可以有自己的主题。</translation>
        </message>
        <message>
            <source>Looks let you switch a whole visual scene (theme + layers) with one click.</source>
            <translation>外观让你一键切换整个画面场景（主题 + 图层）。</translation>
        </message>
        <message>
            <source>Record &amp; AI sermon notes</source>
            <translation>录制 &amp; 智能讲道笔记</translation>
        </message>
        <message>
            <source>REC captures the sermon. Afterwards, Editors → Past Recordings… can export the transcript (TXT/SRT) and generate AI SERMON NOTES — theme, key scriptures, main points and summary — saved as a text file.</source>
            <translation>“录制”按钮会录下讲道。之后可在“编辑器 → 以往录制…”中导出转写文字（TXT/SRT），并生成智能讲道笔记 — 主题、重点经文、要点和总结 — 保存为文本文件。</translation>
        </message>
        <message>
            <source>The transcript is captured whenever detection is running during a recording.</source>
            <translation>只要录制时识别在运行，就会记录转写文字。</translation>
        </message>
        <message>
            <source>Outputs, NDI &amp; streaming</source>
            <translation>输出、NDI &amp; 直播</translation>
        </message>
        <message>
            <source>In Output → Screen Setup…, map physical displays to outputs (audience / stage). Kelvane can send the program as NDI to OBS/vMix, record or stream it via RTMP, and take camera / DeckLink SDI / NDI as a video input. Download optional models and Bible packs from File → Extras Download….</source>
            <translation>在“输出 → 屏幕设置…”中把实际显示器对应到各输出（会众 / 舞台）。Kelvane 可以通过 NDI 把节目发送到 OBS/vMix，通过 RTMP 录制或直播，并接收摄像机 / DeckLink SDI / NDI 作为视频输入。可在“文件 → 附加内容下载…”中下载可选模型和圣经包。</translation>
        </message>
        <message>
            <source>No second monitor? Disable an output and Kelvane previews it internally so you can rehearse.</source>
            <translation>没有第二台显示器？停用某个输出，Kelvane 会在内部预览它，方便你排练。</translation>
        </message>
        <message>
            <source>Skip</source>
            <translation>跳过</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>上一步</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>下一步</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>完成</translation>
        </message>
    </context>
    <context>
        <name>ryx::OpenSourceLicensesDialog</name>
        <message>
            <source>Open Source Licenses</source>
            <translation>开源许可</translation>
        </message>
        <message>
            <source>Kelvane includes the following third-party software.</source>
            <translation>Kelvane 包含以下第三方软件。</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>完成</translation>
        </message>
    </context>
    <context>
        <name>ryx::OperatorMicSession</name>
        <message>
            <source>Microphone permission was denied. Allow Kelvane in Windows Settings ▸ Privacy &amp; security ▸ Microphone.</source>
            <translation>麦克风权限被拒绝。请在 Windows 设置 ▸ 隐私 &amp; 安全性 ▸ 麦克风中允许 Kelvane。</translation>
        </message>
        <message>
            <source>Microphone permission was denied. Allow Kelvane in System Settings ▸ Privacy &amp; Security ▸ Microphone.</source>
            <translation>麦克风权限被拒绝。请在系统设置 ▸ 隐私 &amp; 安全性 ▸ 麦克风中允许 Kelvane。</translation>
        </message>
        <message>
            <source>The microphone could not be opened. Check that one is connected and chosen as the input in your sound settings.</source>
            <translation>无法打开麦克风。请确认已连接麦克风，并在声音设置中选为输入。</translation>
        </message>
    </context>
    <context>
        <name>ryx::OperatorVoiceController</name>
        <message>
            <source>Heard:</source>
            <translation>听到：</translation>
        </message>
        <message>
            <source>Voice commands can't run here: on-device speech recognition isn't installed.</source>
            <translation>这里无法使用语音命令：未安装本机语音识别。</translation>
        </message>
        <message>
            <source>Voice commands need a Whisper model. Choose one in Detection Settings.</source>
            <translation>语音命令需要 Whisper 模型。请在识别设置中选择一个。</translation>
        </message>
        <message>
            <source>The voice-command model could not be loaded.</source>
            <translation>无法载入语音命令模型。</translation>
        </message>
    </context>
    <context>
        <name>ryx::OutputControls</name>
        <message>
            <source>OUTPUT</source>
            <translation>输出</translation>
        </message>
        <message>
            <source>CLEAR</source>
            <translation>清除</translation>
        </message>
        <message>
            <source>Stop showing any content — clears slide, media, blanks, and quick screen.</source>
            <translation>停止显示任何内容 — 清除幻灯片、媒体、清屏和快速屏幕。</translation>
        </message>
        <message>
            <source>BLACK</source>
            <translation>黑屏</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>播出中</translation>
        </message>
        <message>
            <source>TAKE</source>
            <translation>切入</translation>
        </message>
        <message>
            <source>Advance to next slide (→)</source>
            <translation>前进到下一张幻灯片（→）</translation>
        </message>
        <message>
            <source>CLEAR TARGETS</source>
            <translation>清除目标</translation>
        </message>
        <message>
            <source>LAYERS</source>
            <translation>图层</translation>
        </message>
        <message>
            <source>TXT</source>
            <translation>文字</translation>
        </message>
        <message>
            <source>Hide the slide text on the target output(s). Click again to restore.</source>
            <translation>在目标输出上隐藏幻灯片文字。再次单击恢复。</translation>
        </message>
        <message>
            <source>MEDIA</source>
            <translation>媒体</translation>
        </message>
        <message>
            <source>Clear the media/video layer on the target output(s). Click again to restore.</source>
            <translation>清除目标输出上的媒体/视频图层。再次单击恢复。</translation>
        </message>
        <message>
            <source>L3</source>
            <translation>字幕</translation>
        </message>
        <message>
            <source>Hide the lower third. Click again to bring it back.</source>
            <translation>隐藏下方字幕。再次单击恢复。</translation>
        </message>
        <message>
            <source>ALL CLR</source>
            <translation>全清</translation>
        </message>
        <message>
            <source>Clear everything on the output, and release any layer already cleared.</source>
            <translation>清除输出上的所有内容，并恢复已清除的图层。</translation>
        </message>
        <message>
            <source>OUTPUTS</source>
            <translation>输出</translation>
        </message>
        <message>
            <source>SHOW</source>
            <translation>显示</translation>
        </message>
        <message>
            <source>ON</source>
            <translation>开</translation>
        </message>
        <message>
            <source>OFF</source>
            <translation>关</translation>
        </message>
    </context>
    <context>
        <name>ryx::OutputPanel</name>
        <message>
            <source>TIMERS</source>
            <translation>计时器</translation>
        </message>
        <message>
            <source>MESSAGES</source>
            <translation>消息</translation>
        </message>
        <message>
            <source>MACROS</source>
            <translation>宏</translation>
        </message>
        <message>
            <source>LANES</source>
            <translation>通道</translation>
        </message>
        <message>
            <source>ZONES</source>
            <translation>区域</translation>
        </message>
        <message>
            <source>CUE</source>
            <translation>提示</translation>
        </message>
        <message>
            <source>0 zones</source>
            <translation>0 个区域</translation>
        </message>
        <message>
            <source>No zones yet. Open Output → Venues… (%1), Initialize a room model, Add Zone, then Switch to this venue.</source>
            <translation>还没有区域。打开“输出 → 场地…”（%1），初始化房间模型，添加区域，然后切换到此场地。</translation>
        </message>
        <message>
            <source>Expand right panel</source>
            <translation>展开右侧面板</translation>
        </message>
        <message>
            <source>Collapse right panel</source>
            <translation>收起右侧面板</translation>
        </message>
    </context>
    <context>
        <name>ryx::PastRecordingsDialog</name>
        <message>
            <source>Past Recordings</source>
            <translation>以往录制</translation>
        </message>
        <message>
            <source>PAST RECORDINGS</source>
            <translation>以往录制</translation>
        </message>
        <message>
            <source>0 recordings</source>
            <translation>0 个录制</translation>
        </message>
        <message>
            <source>No recordings yet.</source>
            <translation>还没有录制。</translation>
        </message>
        <message>
            <source>Hit the REC button in the toolbar to start one.</source>
            <translation>按工具栏中的“录制”按钮开始录制。</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
    </context>
    <context>
        <name>ryx::PixabayBrowserDialog</name>
        <message>
            <source>Stock Media</source>
            <translation>素材库</translation>
        </message>
        <message>
            <source>STOCK MEDIA · PIXABAY</source>
            <translation>素材库 · PIXABAY</translation>
        </message>
        <message>
            <source>Images</source>
            <translation>图片</translation>
        </message>
        <message>
            <source>Videos</source>
            <translation>视频</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>搜索</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>Pixabay: %1</source>
            <translation>Pixabay：%1</translation>
        </message>
        <message>
            <source>Search or pick a category.</source>
            <translation>搜索或选择分类。</translation>
        </message>
        <message>
            <source>Stock media needs a Pixabay API key, and none is set up on this computer.</source>
            <translation>素材库需要 Pixabay 密钥，但这台电脑上还没有设置。</translation>
        </message>
        <message>
            <source>Searching…</source>
            <translation>正在搜索…</translation>
        </message>
        <message>
            <source>No results.</source>
            <translation>没有结果。</translation>
        </message>
        <message>
            <source>%1 results — click to add to the media library.</source>
            <translation>%1 个结果 — 单击加入媒体库。</translation>
        </message>
        <message>
            <source>Downloading…</source>
            <translation>正在下载…</translation>
        </message>
        <message>
            <source>Added to media library: %1</source>
            <translation>已加入媒体库：%1</translation>
        </message>
    </context>
    <context>
        <name>ryx::PlanningCenterDialog</name>
        <message>
            <source>Import from Planning Center</source>
            <translation>从 Planning Center 导入</translation>
        </message>
        <message>
            <source>Importing from Planning Center is not available yet.</source>
            <translation>暂时还不能从 Planning Center 导入。</translation>
        </message>
        <message>
            <source>Pull a plan's order of service in as cues. Read-only — nothing is written back to Planning Center.</source>
            <translation>把某个计划的聚会流程作为提示导入。只读 — 不会向 Planning Center 写入任何内容。</translation>
        </message>
        <message>
            <source>Importing service plans from Planning Center is not available yet.</source>
            <translation>暂时还不能从 Planning Center 导入聚会计划。</translation>
        </message>
        <message>
            <source>Sign in with Planning Center in your browser, then return to Kelvane. Nothing is stored but a revocable access token.</source>
            <translation>在浏览器中登录 Planning Center，然后回到 Kelvane。只会保存一个可撤销的访问令牌。</translation>
        </message>
        <message>
            <source>USE A PERSONAL ACCESS TOKEN INSTEAD</source>
            <translation>改用个人访问令牌</translation>
        </message>
        <message>
            <source>App ID</source>
            <translation>应用 ID</translation>
        </message>
        <message>
            <source>Secret</source>
            <translation>密钥</translation>
        </message>
        <message>
            <source>Use Token</source>
            <translation>使用令牌</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
    </context>
    <context>
        <name>ryx::PreachingManagerDialog</name>
        <message>
            <source>Preaching Manager</source>
            <translation>讲道管理</translation>
        </message>
        <message>
            <source>OUTLINE</source>
            <translation>大纲</translation>
        </message>
        <message>
            <source>AI ASSIST</source>
            <translation>智能辅助</translation>
        </message>
        <message>
            <source>Outline, scripture references, key points. Saved to the presentation file.</source>
            <translation>大纲、经文出处、要点。保存在演示文件中。</translation>
        </message>
        <message>
            <source>Anthropic-assisted outline expansion. Sends only what you type below; nothing else.</source>
            <translation>借助 Anthropic 扩展大纲。只发送你在下面输入的内容，别无其他。</translation>
        </message>
        <message>
            <source>SCRIPTURE / TEXT</source>
            <translation>经文 / 文本</translation>
        </message>
        <message>
            <source>e.g. Hebrews 11:1-3</source>
            <translation>如：希伯来书 11:1-3</translation>
        </message>
        <message>
            <source>ANGLE / THEME</source>
            <translation>角度 / 主题</translation>
        </message>
        <message>
            <source>e.g. faith as confidence</source>
            <translation>如：信心就是确据</translation>
        </message>
    </context>
    <context>
        <name>ryx::PreferencesDialog</name>
        <message>
            <source>Account</source>
            <translation>账户</translation>
        </message>
        <message>
            <source>Not signed in</source>
            <translation>未登录</translation>
        </message>
        <message>
            <source>Sign In</source>
            <translation>登录</translation>
        </message>
        <message>
            <source>This Device</source>
            <translation>此设备</translation>
        </message>
        <message>
            <source>Actions</source>
            <translation>操作</translation>
        </message>
        <message>
            <source>Sign Out</source>
            <translation>退出登录</translation>
        </message>
        <message>
            <source>Delete Account</source>
            <translation>删除账户</translation>
        </message>
        <message>
            <source>Deleting your account removes your profile and data from Kelvane's servers, in line with GDPR.</source>
            <translation>删除账户会按照 GDPR 从 Kelvane 的服务器上移除你的个人资料和数据。</translation>
        </message>
        <message>
            <source>Sign out of %1?</source>
            <translation>退出 %1？</translation>
        </message>
        <message>
            <source>your account</source>
            <translation>你的账户</translation>
        </message>
        <message>
            <source>Online Bibles and other account features stop on this computer until you sign in again.</source>
            <translation>在你重新登录之前，这台电脑上的在线圣经和其他账户功能将停止。</translation>
        </message>
        <message>
            <source>Permanently delete your Kelvane account?</source>
            <translation>永久删除你的 Kelvane 账户？</translation>
        </message>
        <message>
            <source>This permanently erases your Kelvane account and all associated data across every device.</source>
            <translation>这会永久删除你的 Kelvane 账户及所有设备上的相关数据。</translation>
        </message>
        <message>
            <source>This cannot be undone.</source>
            <translation>此操作无法撤销。</translation>
        </message>
        <message>
            <source>Delete My Account</source>
            <translation>删除我的账户</translation>
        </message>
        <message>
            <source>Deleting…</source>
            <translation>正在删除…</translation>
        </message>
        <message>
            <source>Couldn't delete your account. Check your connection and try again.</source>
            <translation>无法删除你的账户。请检查网络连接后重试。</translation>
        </message>
        <message>
            <source>✓ Connected</source>
            <translation>✓ 已连接</translation>
        </message>
        <message>
            <source>✗ No response</source>
            <translation>✗ 无响应</translation>
        </message>
        <message>
            <source>Connecting…</source>
            <translation>正在连接…</translation>
        </message>
        <message>
            <source>ATEM Switcher</source>
            <translation>ATEM 切换台</translation>
        </message>
        <message>
            <source>Blackmagic ATEM control via UDP. Wire macros / inputs to cues for one-click broadcast cuing.</source>
            <translation>通过网络控制 Blackmagic ATEM。把宏和输入关联到提示，一键完成切换。</translation>
        </message>
        <message>
            <source>Enable ATEM</source>
            <translation>启用 ATEM</translation>
        </message>
        <message>
            <source>With this on, Edit Cue gains a VIDEO SWITCHER row: give a cue an input number and the ATEM cuts to it the moment that cue goes live. Macro triggering is not offered — its command has never been confirmed against real hardware, and a cue that fires a blank during a service is worse than one that does nothing.</source>
            <translation>开启后，“编辑提示”中会多出“视频切换台”一行：给提示设一个输入编号，提示播出时 ATEM 就切到该输入。不提供触发宏 — 其命令从未在真实设备上验证过，而在聚会中误出空白画面的提示比什么都不做更糟。</translation>
        </message>
        <message>
            <source>Host</source>
            <translation>主机</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>端口</translation>
        </message>
        <message>
            <source>Test connection</source>
            <translation>测试连接</translation>
        </message>
        <message>
            <source>Open Detection Settings…</source>
            <translation>打开识别设置…</translation>
        </message>
        <message>
            <source>default</source>
            <translation>默认</translation>
        </message>
        <message>
            <source>%1 ch · %2 Hz</source>
            <translation>%1 声道 · %2 Hz</translation>
        </message>
        <message>
            <source>ACTIVE</source>
            <translation>使用中</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>音频</translation>
        </message>
        <message>
            <source>Detailed audio configuration lives in Detection → Detection Settings…</source>
            <translation>详细音频设置位于“识别 → 识别设置…”</translation>
        </message>
        <message>
            <source>Transcription input device</source>
            <translation>转写输入设备</translation>
        </message>
        <message>
            <source>Re-scan audio devices</source>
            <translation>重新扫描音频设备</translation>
        </message>
        <message>
            <source>Pick the mic or interface Kelvane should listen to during transcription. Default (system input) is starred.</source>
            <translation>选择 Kelvane 转写时要聆听的麦克风或音频接口。默认设备（系统输入）标有星号。</translation>
        </message>
        <message>
            <source>No audio input devices found.</source>
            <translation>找不到音频输入设备。</translation>
        </message>
        <message>
            <source>Detection</source>
            <translation>识别</translation>
        </message>
        <message>
            <source>Preferences</source>
            <translation>偏好设置</translation>
        </message>
        <message>
            <source>PREFERENCES</source>
            <translation>偏好设置</translation>
        </message>
        <message>
            <source>General</source>
            <translation>通用</translation>
        </message>
        <message>
            <source>Bible</source>
            <translation>圣经</translation>
        </message>
        <message>
            <source>ATEM</source>
            <translation>ATEM</translation>
        </message>
        <message>
            <source>Hotkeys</source>
            <translation>快捷键</translation>
        </message>
        <message>
            <source>ADVANCED</source>
            <translation>高级</translation>
        </message>
        <message>
            <source>Network</source>
            <translation>网络</translation>
        </message>
        <message>
            <source>NDI</source>
            <translation>NDI</translation>
        </message>
        <message>
            <source>Updates</source>
            <translation>更新</translation>
        </message>
        <message>
            <source>Show advanced</source>
            <translation>显示高级选项</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>System default</source>
            <translation>系统默认</translation>
        </message>
        <message>
            <source>Send anonymous usage metrics</source>
            <translation>发送匿名使用统计</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>语言</translation>
        </message>
        <message>
            <source>Takes effect when Kelvane restarts. This is separate from the speech language in Detection Settings.</source>
            <translation>重新启动 Kelvane 后生效。这与识别设置中的语音语言是分开的。</translation>
        </message>
        <message>
            <source>Auto-start detection on launch</source>
            <translation>启动时自动开始识别</translation>
        </message>
        <message>
            <source>Sending heard scripture straight to the output is Detection → Detection Settings → Scripture to Program.</source>
            <translation>把听到的经文直接送到输出的选项位于“识别 → 识别设置 → 语音经文”。</translation>
        </message>
        <message>
            <source>Manage media automatically</source>
            <translation>自动管理媒体</translation>
        </message>
        <message>
            <source>Copies imported media into the app so shows don't break when the original file is moved, deleted, or on a drive that has been unplugged. Off = reference the original file paths.</source>
            <translation>把导入的媒体复制到程序中，这样即使原文件被移动、删除，或所在的磁盘被拔掉，演示也不会出问题。关闭 = 直接引用原文件位置。</translation>
        </message>
        <message>
            <source>CCLI license number</source>
            <translation>CCLI 许可证号</translation>
        </message>
        <message>
            <source>e.g. 1234567</source>
            <translation>如：1234567</translation>
        </message>
        <message>
            <source>Printed small in the corner of projected lyric slides, which the CCLI licence requires. Leave empty to show nothing. Songs also carry their own CCLI number, which is a separate field on the song.</source>
            <translation>按 CCLI 许可要求，以小字印在投影歌词幻灯片的角落。留空则不显示。每首诗歌还有自己的 CCLI 编号，那是诗歌上的另一个栏位。</translation>
        </message>
        <message>
            <source>Export song usage (CSV)…</source>
            <translation>导出诗歌使用记录（CSV）…</translation>
        </message>
        <message>
            <source>Every song that went live, by date, with its CCLI song number — for your CCLI usage report.</source>
            <translation>每首播出过的诗歌，按日期列出，附 CCLI 诗歌编号 — 用于你的 CCLI 使用报告。</translation>
        </message>
        <message>
            <source>Active translation:  KJV</source>
            <translation>当前译本：  KJV</translation>
        </message>
        <message>
            <source>Available translations:</source>
            <translation>可用译本：</translation>
        </message>
        <message>
            <source>Custom translation files cannot be sideloaded. Redistributing most translations is a licensing matter, so Kelvane ships public-domain Bibles and offers licensed ones through Download translations.</source>
            <translation>不能自行加载自定义译本文件。多数译本的再分发涉及授权，因此 Kelvane 自带公版圣经，并通过“下载译本”提供受授权的译本。</translation>
        </message>
        <message>
            <source>Download translations…</source>
            <translation>下载译本…</translation>
        </message>
        <message>
            <source>Shortcuts are listed beside their entries in the menu bar.</source>
            <translation>快捷键列在菜单栏中各项的旁边。</translation>
        </message>
        <message>
            <source>Read from the menu bar, so this list is whatever the app actually binds.</source>
            <translation>此列表读取自菜单栏，与程序实际使用的快捷键一致。</translation>
        </message>
        <message>
            <source>No shortcuts are bound.</source>
            <translation>没有设置任何快捷键。</translation>
        </message>
        <message>
            <source>Send the audience output as an NDI stream over the local network.</source>
            <translation>通过局域网以 NDI 发送会众屏画面。</translation>
        </message>
        <message>
            <source>NDI runtime ready</source>
            <translation>NDI 组件已就绪</translation>
        </message>
        <message>
            <source>NDI SDK NOT INSTALLED</source>
            <translation>未安装 NDI</translation>
        </message>
        <message>
            <source>Kelvane sends through the NDI runtime that the free NDI Tools install. Download NDI Tools for %1 from the NDI web site, run the installer, then quit and relaunch Kelvane. The NDI badge in the top bar lights up once the runtime is found.</source>
            <translation>Kelvane 通过免费的 NDI Tools 所安装的 NDI 组件发送。请从 NDI 网站下载适用于 %1 的 NDI Tools，运行安装程序，然后退出并重新打开 Kelvane。找到组件后，顶栏的 NDI 标志会亮起。</translation>
        </message>
        <message>
            <source>Install NDI runtime…</source>
            <translation>安装 NDI 组件…</translation>
        </message>
        <message>
            <source>Local interfaces (for remote operator tablets)</source>
            <translation>本机网络接口（供远程操作平板使用）</translation>
        </message>
        <message>
            <source>A remote-operator app can reach the dashboard at one of these addresses.</source>
            <translation>远程操作应用可以通过以下任一地址访问控制台。</translation>
        </message>
        <message>
            <source>Current version:  %1</source>
            <translation>当前版本：  %1</translation>
        </message>
        <message>
            <source>Check for Updates…</source>
            <translation>检查更新…</translation>
        </message>
        <message>
            <source>How Kelvane listens and recognises songs is set in Detection Settings.</source>
            <translation>Kelvane 如何收听和识别诗歌，请在“识别设置”中设定。</translation>
        </message>
    </context>
    <context>
        <name>ryx::ProgramStart</name>
        <message>
            <source>Kelvane is already running with this library but does not respond. Close it or wait until it responds, then start Kelvane again.</source>
            <translation>Kelvane 已在使用此资料库运行，但没有响应。请关闭它或等待其响应，然后重新启动 Kelvane。</translation>
        </message>
    </context>
    <context>
        <name>ryx::ProgramTile</name>
        <message>
            <source>(empty)</source>
            <translation>（空）</translation>
        </message>
        <message>
            <source>PROGRAM</source>
            <translation>节目</translation>
        </message>
        <message>
            <source>IDLE</source>
            <translation>空闲</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>播出中</translation>
        </message>
    </context>
    <context>
        <name>ryx::PropOverlayEditorDialog</name>
        <message>
            <source>Logo / Watermark</source>
            <translation>标志 / 水印</translation>
        </message>
        <message>
            <source>LOGO / WATERMARK</source>
            <translation>标志 / 水印</translation>
        </message>
        <message>
            <source>Show on output</source>
            <translation>在输出上显示</translation>
        </message>
        <message>
            <source>No image selected</source>
            <translation>未选择图片</translation>
        </message>
        <message>
            <source>Choose Image…</source>
            <translation>选择图片…</translation>
        </message>
        <message>
            <source>Position</source>
            <translation>位置</translation>
        </message>
        <message>
            <source>Top Left</source>
            <translation>左上</translation>
        </message>
        <message>
            <source>Top Right</source>
            <translation>右上</translation>
        </message>
        <message>
            <source>Bottom Left</source>
            <translation>左下</translation>
        </message>
        <message>
            <source>Bottom Right</source>
            <translation>右下</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>居中</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>大小</translation>
        </message>
        <message>
            <source>Opacity</source>
            <translation>不透明度</translation>
        </message>
        <message>
            <source>Margin</source>
            <translation>边距</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>完成</translation>
        </message>
        <message>
            <source>Choose Logo Image</source>
            <translation>选择标志图片</translation>
        </message>
        <message>
            <source>Images (*.png *.jpg *.jpeg *.gif *.bmp)</source>
            <translation>图片 (*.png *.jpg *.jpeg *.gif *.bmp)</translation>
        </message>
    </context>
    <context>
        <name>ryx::QuickScreensDialog</name>
        <message>
            <source>Quick Screen</source>
            <translation>快速屏幕</translation>
        </message>
        <message>
            <source>QUICK SCREEN</source>
            <translation>快速屏幕</translation>
        </message>
        <message>
            <source>Text to push</source>
            <translation>要推送的文字</translation>
        </message>
        <message>
            <source>Route</source>
            <translation>发送到</translation>
        </message>
        <message>
            <source>Audience</source>
            <translation>会众</translation>
        </message>
        <message>
            <source>Stage</source>
            <translation>舞台</translation>
        </message>
        <message>
            <source>All</source>
            <translation>全部</translation>
        </message>
        <message>
            <source>RECENT</source>
            <translation>最近</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>清除</translation>
        </message>
        <message>
            <source>Type a message above to start a recent shelf.</source>
            <translation>在上方输入一条消息，即可开始“最近”列表。</translation>
        </message>
        <message>
            <source>Clear screen</source>
            <translation>清除屏幕</translation>
        </message>
        <message>
            <source>Push to %1</source>
            <translation>推送到%1</translation>
        </message>
    </context>
    <context>
        <name>ryx::ReadingPlansDialog</name>
        <message>
            <source>Reading Plans</source>
            <translation>读经计划</translation>
        </message>
        <message>
            <source>READING PLANS</source>
            <translation>读经计划</translation>
        </message>
        <message>
            <source>Bible in a Year</source>
            <translation>一年读完圣经</translation>
        </message>
        <message>
            <source>Genesis &amp; Matthew</source>
            <translation>创世记 &amp; 马太福音</translation>
        </message>
        <message>
            <source>Psalms &amp; Proverbs (30-day)</source>
            <translation>诗篇 &amp; 箴言（30 天）</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>TODAY · DAY %1</source>
            <translation>今天 · 第 %1 天</translation>
        </message>
        <message>
            <source>Add cue</source>
            <translation>添加提示</translation>
        </message>
        <message>
            <source>Not in this translation</source>
            <translation>此译本中没有</translation>
        </message>
        <message>
            <source>Added ✓</source>
            <translation>已添加 ✓</translation>
        </message>
    </context>
    <context>
        <name>ryx::ReferenceScannerDialog</name>
        <message>
            <source>Reference Scanner</source>
            <translation>出处扫描</translation>
        </message>
        <message>
            <source>REFERENCE SCANNER</source>
            <translation>出处扫描</translation>
        </message>
        <message>
            <source>Pick a bulletin image, or skip straight to pasting its text.</source>
            <translation>选择一张周报图片，或直接粘贴其文字。</translation>
        </message>
        <message>
            <source>RECOGNIZED TEXT</source>
            <translation>识别出的文字</translation>
        </message>
        <message>
            <source>Paste or type the bulletin text — references are detected as you edit. (OCR auto-fills this once a scanner backend is installed.)</source>
            <translation>粘贴或输入周报文字 — 编辑时会识别其中的出处。（安装文字识别组件后会自动填写。）</translation>
        </message>
        <message>
            <source>Images (*.png *.jpg *.jpeg *.tiff *.bmp)</source>
            <translation>图片 (*.png *.jpg *.jpeg *.tiff *.bmp)</translation>
        </message>
        <message>
            <source>Added ✓</source>
            <translation>已添加 ✓</translation>
        </message>
        <message numerus="yes">
            <source>%n REF(S) DETECTED</source>
            <translation>
                <numerusform>识别到 %n 处出处</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ryx::ReflowEditorDialog</name>
        <message>
            <source>Reflow</source>
            <translation>重新分行</translation>
        </message>
        <message>
            <source>REFLOW</source>
            <translation>重新分行</translation>
        </message>
        <message>
            <source>(no live cue)</source>
            <translation>（没有播出中的提示）</translation>
        </message>
        <message>
            <source>Add section</source>
            <translation>添加段落</translation>
        </message>
        <message>
            <source>Edits save as you type</source>
            <translation>输入时自动保存</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>完成</translation>
        </message>
        <message>
            <source>Section label</source>
            <translation>段落名称</translation>
        </message>
        <message>
            <source>Delete this section</source>
            <translation>删除此段落</translation>
        </message>
        <message>
            <source>untitled</source>
            <translation>未命名</translation>
        </message>
        <message>
            <source>This song was changed elsewhere while Reflow was open. The sections below now show that change, with your edits kept.</source>
            <translation>重新分行窗口打开期间，这首诗歌在别处被修改了。下面的段落现在显示那次修改，并保留了你的编辑。</translation>
        </message>
        <message>
            <source>This song was changed elsewhere while Reflow was open. The sections below now show that change; your edit of %1 gave way to it.</source>
            <translation>重新分行窗口打开期间，这首诗歌在别处被修改了。下面的段落现在显示那次修改；你对%1的修改已被其取代。</translation>
        </message>
    </context>
    <context>
        <name>ryx::RemoteAccessStore</name>
        <message>
            <source>This phone isn’t allowed yet — approve it on the computer.</source>
            <translation>此手机尚未获准 — 请在电脑上批准。</translation>
        </message>
    </context>
    <context>
        <name>ryx::RemoteApprovalBanner</name>
        <message>
            <source>PHONE REMOTE</source>
            <translation>手机遥控</translation>
        </message>
        <message>
            <source>Allow ‘%1’ to control Kelvane?</source>
            <translation>允许“%1”控制 Kelvane？</translation>
        </message>
        <message>
            <source>Until you answer, it can’t see or change anything.</source>
            <translation>在你回答之前，它无法查看或更改任何内容。</translation>
        </message>
        <message>
            <source>Deny</source>
            <translation>拒绝</translation>
        </message>
        <message>
            <source>Allow</source>
            <translation>允许</translation>
        </message>
    </context>
    <context>
        <name>ryx::RemotePhonesPanel</name>
        <message>
            <source>Phone remote</source>
            <translation>手机遥控</translation>
        </message>
        <message>
            <source>Let phones connect (Kelvane Remote)</source>
            <translation>允许手机连接（Kelvane Remote）</translation>
        </message>
        <message>
            <source>Off closes every phone’s connection.</source>
            <translation>关闭后会断开所有手机的连接。</translation>
        </message>
        <message>
            <source>Approve new phones automatically</source>
            <translation>自动批准新手机</translation>
        </message>
        <message>
            <source>Any phone on this network could then control Kelvane.</source>
            <translation>这样，此网络上的任何手机都能控制 Kelvane。</translation>
        </message>
        <message>
            <source>A phone is recognised by the key this computer gave it — if it loses the key, it asks again.</source>
            <translation>手机凭这台电脑给它的密钥来识别 — 如果丢失密钥，会再次请求。</translation>
        </message>
        <message>
            <source>Approved phones</source>
            <translation>已批准的手机</translation>
        </message>
        <message>
            <source>No phones approved yet.</source>
            <translation>还没有批准任何手机。</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>移除</translation>
        </message>
        <message>
            <source>Turned away this session</source>
            <translation>本次已拒绝</translation>
        </message>
        <message>
            <source>Allow</source>
            <translation>允许</translation>
        </message>
    </context>
    <context>
        <name>ryx::RyxDocumentIO</name>
        <message>
            <source>Current Service</source>
            <translation>当前聚会</translation>
        </message>
        <message>
            <source>The running order at backup time</source>
            <translation>备份时的流程单</translation>
        </message>
        <message>
            <source>Backed up %1 · %2 · %3 to Documents › Kelvane</source>
            <translation>已将 %1 · %2 · %3 备份到 文档 › Kelvane</translation>
        </message>
        <message>
            <source> — %1 couldn't be written</source>
            <translation> — 无法写入 %1</translation>
        </message>
        <message numerus="yes">
            <source>%n song(s)</source>
            <translation>
                <numerusform>%n 首诗歌</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n theme(s)</source>
            <translation>
                <numerusform>%n 个主题</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n service(s)</source>
            <translation>
                <numerusform>%n 场聚会</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source> — %n media file(s) couldn't be restored</source>
            <translation>
                <numerusform> — 有 %n 个媒体文件无法恢复</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ryx::RyxPackage</name>
        <message>
            <source>couldn't create a temporary folder</source>
            <translation>无法创建临时文件夹</translation>
        </message>
    </context>
    <context>
        <name>ryx::ScreenSetupDialog</name>
        <message>
            <source>  ADVANCED — RENDERER · NDI</source>
            <translation>  高级 — 渲染 · NDI</translation>
        </message>
        <message>
            <source>RENDERER</source>
            <translation>渲染</translation>
        </message>
        <message>
            <source>Draw without the graphics card</source>
            <translation>不使用显卡绘制</translation>
        </message>
        <message>
            <source>Slower, and it fixes an output that is black, torn or flickering on a machine whose graphics driver cannot be trusted. Takes effect when Kelvane restarts.</source>
            <translation>速度较慢，但能修复显卡驱动不可靠的电脑上输出黑屏、撕裂或闪烁的问题。重新启动 Kelvane 后生效。</translation>
        </message>
        <message>
            <source>NDI</source>
            <translation>NDI</translation>
        </message>
        <message>
            <source>NDI SDK not installed. Run the NDI install step, then relaunch Kelvane.</source>
            <translation>未安装 NDI。请完成 NDI 安装步骤，然后重新打开 Kelvane。</translation>
        </message>
        <message>
            <source>Any screen can be an NDI feed: select it on the left, click its destination box, and choose NDI. It is sent under that screen's name, stage screens included.</source>
            <translation>任何屏幕都可以作为 NDI 视频源：在左侧选中它，单击其目标框，选择 NDI。它会以该屏幕的名称发送，舞台屏也一样。</translation>
        </message>
        <message>
            <source>Overlay source with transparency</source>
            <translation>带透明度的叠加信号源</translation>
        </message>
        <message>
            <source>Lower thirds and logo only, on a transparent background, for vMix, OBS, ATEM or TriCaster. Appears as "%1".</source>
            <translation>只有下方字幕和标志，背景透明，供 vMix、OBS、ATEM 或 TriCaster 使用。显示名称为“%1”。</translation>
        </message>
        <message>
            <source>OUTPUT ROUTING</source>
            <translation>输出路由</translation>
        </message>
        <message>
            <source>Congregation speakers — media and video audio.</source>
            <translation>会众音箱 — 媒体和视频的声音。</translation>
        </message>
        <message>
            <source>Stage wedge / IEM feed. The same cue, its own device.</source>
            <translation>舞台返听 / 入耳监听。同一提示，使用自己的设备。</translation>
        </message>
        <message>
            <source>Spatial Audio</source>
            <translation>空间音频</translation>
        </message>
        <message>
            <source>HRTF-rendered positioning, through the binaural device.</source>
            <translation>通过双耳设备呈现立体方位。</translation>
        </message>
        <message>
            <source>Operator headphones — spatial preview.</source>
            <translation>操作员耳机 — 空间音频预听。</translation>
        </message>
        <message>
            <source>Spatial audio plays only on the computer's default sound output, so these headphones stay silent. To hear it, make them the default output in the system's sound settings.</source>
            <translation>空间音频只在电脑的默认声音输出上播放，所以这副耳机不会有声音。要听到它，请在系统声音设置中把耳机设为默认输出。</translation>
        </message>
        <message>
            <source>TRANSLATIONS</source>
            <translation>同声传译</translation>
        </message>
        <message>
            <source>Routing only — no interpreter feed is captured yet, on either platform.</source>
            <translation>仅路由 — 目前在任何系统上都还不能采集传译音频。</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>关</translation>
        </message>
        <message>
            <source>System default</source>
            <translation>系统默认</translation>
        </message>
        <message>
            <source>Assigned device not connected</source>
            <translation>指定的设备未连接</translation>
        </message>
        <message>
            <source>No device</source>
            <translation>无设备</translation>
        </message>
        <message>
            <source>Where this voice sits around the listener.</source>
            <translation>此声音在听者周围的位置。</translation>
        </message>
        <message>
            <source>Language code (es, fr, yo…)</source>
            <translation>语言代码（es、fr、yo…）</translation>
        </message>
        <message>
            <source>Add language</source>
            <translation>添加语言</translation>
        </message>
        <message>
            <source>Use a short language code, such as es, fr or yo.</source>
            <translation>请使用简短的语言代码，例如 es、fr 或 yo。</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>播出中</translation>
        </message>
        <message>
            <source>SDI</source>
            <translation>SDI</translation>
        </message>
        <message>
            <source>UNASSIGNED</source>
            <translation>未分配</translation>
        </message>
        <message>
            <source>Rename…</source>
            <translation>重命名…</translation>
        </message>
        <message>
            <source>New screen — its own layers and theme</source>
            <translation>新屏幕 — 有自己的图层和主题</translation>
        </message>
        <message>
            <source>Another output — same content, second destination</source>
            <translation>另一个输出 — 相同内容，第二个目标</translation>
        </message>
        <message>
            <source>Removed “%1”</source>
            <translation>已移除“%1”</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>重置</translation>
        </message>
        <message>
            <source>COLOR ADJUSTMENTS</source>
            <translation>颜色调整</translation>
        </message>
        <message>
            <source>Reset brightness, saturation, and contrast to identity.</source>
            <translation>将亮度、饱和度和对比度恢复原样。</translation>
        </message>
        <message>
            <source>Corner-pin keystone correction</source>
            <translation>四角梯形校正</translation>
        </message>
        <message>
            <source>Drag the four corner handles to keystone-correct the projected image. Hold %1 while dragging for fine adjustment.</source>
            <translation>拖动四个角的控制点来校正投影画面的梯形变形。拖动时按住 %1 可微调。</translation>
        </message>
        <message>
            <source>Click to choose where this screen goes</source>
            <translation>单击选择此屏幕的去向</translation>
        </message>
        <message>
            <source>Stage</source>
            <translation>舞台</translation>
        </message>
        <message>
            <source>Audience</source>
            <translation>会众</translation>
        </message>
        <message>
            <source>SPLIT SLICE</source>
            <translation>拼接分片</translation>
        </message>
        <message>
            <source>%1 slices — this display is slice 1 of %1. Order follows the screen list.</source>
            <translation>%1 个分片 — 此显示器是第 1 片（共 %1 片）。顺序按屏幕列表。</translation>
        </message>
        <message>
            <source>Axis</source>
            <translation>方向</translation>
        </message>
        <message>
            <source>HORIZONTAL</source>
            <translation>水平</translation>
        </message>
        <message>
            <source>VERTICAL</source>
            <translation>垂直</translation>
        </message>
        <message>
            <source>Screen Color</source>
            <translation>屏幕颜色</translation>
        </message>
        <message>
            <source>Not in use — nothing opens</source>
            <translation>不使用 — 不打开任何内容</translation>
        </message>
        <message>
            <source>Windowed — a window on this PC</source>
            <translation>窗口 — 在这台电脑上以窗口显示</translation>
        </message>
        <message>
            <source>NDI — send over the network</source>
            <translation>NDI — 通过网络发送</translation>
        </message>
        <message>
            <source>TRANSPARENCY</source>
            <translation>透明度</translation>
        </message>
        <message>
            <source>An ordinary feed draws on black, which a switcher cannot key. Sent with transparency, whatever this screen's Look does not draw comes through clear, so the switcher lays it over camera.</source>
            <translation>普通视频源画在黑底上，切换台无法抠像。带透明度发送时，此屏幕外观没有画到的部分都是透明的，切换台就能把它叠加在摄像机画面上。</translation>
        </message>
        <message>
            <source>Off — draw on black</source>
            <translation>关 — 画在黑底上</translation>
        </message>
        <message>
            <source>Straight</source>
            <translation>直通</translation>
        </message>
        <message>
            <source>Premultiplied</source>
            <translation>预乘</translation>
        </message>
        <message>
            <source>Most NDI receivers expect Straight. Choose Premultiplied only if yours asks for it — soft edges will key too dark otherwise.</source>
            <translation>多数 NDI 接收端默认“直通”。只有在你的设备要求时才选“预乘”，否则柔边抠像会偏暗。</translation>
        </message>
        <message>
            <source>Stage Layout</source>
            <translation>舞台布局</translation>
        </message>
        <message>
            <source>Follow the live layout</source>
            <translation>跟随播出中的布局</translation>
        </message>
        <message>
            <source>Leave this following the live layout unless this screen needs its own.</source>
            <translation>除非此屏幕需要自己的布局，否则请保持跟随播出中的布局。</translation>
        </message>
        <message>
            <source>Hardware</source>
            <translation>硬件</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>颜色</translation>
        </message>
        <message>
            <source>Corner Pin</source>
            <translation>四角校正</translation>
        </message>
        <message>
            <source>Layers</source>
            <translation>图层</translation>
        </message>
        <message>
            <source>Stage Theme</source>
            <translation>舞台主题</translation>
        </message>
        <message>
            <source>STAGE THEME</source>
            <translation>舞台主题</translation>
        </message>
        <message>
            <source>Override the theme for this stage output. Useful when the speaker confidence monitor needs larger text, simplified layout, or a different colour scheme than the audience.</source>
            <translation>为此舞台输出覆盖主题。当讲员提词屏需要更大的字、更简单的布局或与会众屏不同的配色时很有用。</translation>
        </message>
        <message>
            <source>DISPLAY MODE</source>
            <translation>显示模式</translation>
        </message>
        <message>
            <source>Recommended for multi-display rigs.</source>
            <translation>推荐用于多显示器系统。</translation>
        </message>
        <message>
            <source>Remove this output</source>
            <translation>移除此输出</translation>
        </message>
        <message>
            <source>Screen Setup</source>
            <translation>屏幕设置</translation>
        </message>
        <message>
            <source>Assign each output to a physical display, or leave unassigned to run windowed.</source>
            <translation>为每个输出指定一台实际显示器，或不指定，以窗口方式运行。</translation>
        </message>
        <message>
            <source>Identify: Screens</source>
            <translation>识别：屏幕</translation>
        </message>
        <message>
            <source>Flash a number on each connected display.</source>
            <translation>在每台已连接的显示器上短暂显示编号。</translation>
        </message>
        <message>
            <source>Identify: Outputs</source>
            <translation>识别：输出</translation>
        </message>
        <message>
            <source>Flash each assigned output's role on its display.</source>
            <translation>在每个已分配输出的显示器上短暂显示其角色。</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>完成</translation>
        </message>
        <message>
            <source>No %1 screens.</source>
            <translation>没有%1屏幕。</translation>
        </message>
        <message>
            <source>DIAGNOSTICS</source>
            <translation>诊断</translation>
        </message>
        <message>
            <source>Test Patterns…</source>
            <translation>测试图…</translation>
        </message>
        <message>
            <source>Flashes a test pattern on the selected output's assigned display.</source>
            <translation>在所选输出对应的显示器上显示测试图。</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>撤销</translation>
        </message>
        <message>
            <source>Mirror %1</source>
            <translation>镜像 %1</translation>
        </message>
        <message>
            <source>%1  ·  not connected</source>
            <translation>%1  ·  未连接</translation>
        </message>
        <message>
            <source>Remove this mirror</source>
            <translation>移除此镜像</translation>
        </message>
        <message>
            <source>No other display is connected.</source>
            <translation>没有连接其他显示器。</translation>
        </message>
        <message>
            <source>LAYER VISIBILITY</source>
            <translation>图层可见性</translation>
        </message>
        <message>
            <source>Hide compositor layers on this output without touching the rest of the video tree. Stage display use case: hide media + bible so the operator sees clean lyrics over a black backdrop while the audience screen renders the full scene.</source>
            <translation>在此输出上隐藏某些图层，不影响其他部分。舞台屏的用法：隐藏媒体和经文，让台上看到黑底上干净的歌词，而会众屏显示完整画面。</translation>
        </message>
        <message>
            <source>Mirror program as backdrop</source>
            <translation>以节目画面为背景</translation>
        </message>
        <message>
            <source>When on, the audience output's slide renders behind the stage layout so musicians can see what's live without turning around.</source>
            <translation>开启后，会众屏的幻灯片显示在舞台布局后面，乐手不用回头就能看到正在播出的内容。</translation>
        </message>
        <message>
            <source>This screen is no longer configured.</source>
            <translation>此屏幕已不再设置。</translation>
        </message>
        <message>
            <source>%1 — not connected</source>
            <translation>%1 — 未连接</translation>
        </message>
        <message>
            <source>LED WALL</source>
            <translation>LED 屏</translation>
        </message>
        <message>
            <source>Slice %1 of %2, tiled in screen-list order. Change the order by removing and re-adding screens.</source>
            <translation>第 %1 片（共 %2 片），按屏幕列表顺序拼接。要改变顺序，请移除后重新添加屏幕。</translation>
        </message>
        <message>
            <source>Every connected display is already assigned to this role.</source>
            <translation>所有已连接的显示器都已分配给此角色。</translation>
        </message>
        <message>
            <source>DISABLED</source>
            <translation>已停用</translation>
        </message>
        <message>
            <source>ASSIGNED</source>
            <translation>已分配</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>显示器</translation>
        </message>
        <message>
            <source>Windowed</source>
            <translation>窗口</translation>
        </message>
        <message>
            <source>Add to the stage role: a new screen with its own content, or another destination for the screen you already have.</source>
            <translation>添加到“舞台”角色：一个有自己内容的新屏幕，或为已有屏幕再加一个目标。</translation>
        </message>
        <message>
            <source>Add to the audience role: a new screen with its own content, or another destination for the screen you already have.</source>
            <translation>添加到“会众”角色：一个有自己内容的新屏幕，或为已有屏幕再加一个目标。</translation>
        </message>
        <message>
            <source>Turn every stage output on or off</source>
            <translation>打开或关闭所有舞台输出</translation>
        </message>
        <message>
            <source>Turn every audience output on or off</source>
            <translation>打开或关闭所有会众输出</translation>
        </message>
        <message>
            <source>Turned every stage output on</source>
            <translation>已打开所有舞台输出</translation>
        </message>
        <message>
            <source>Turned every audience output on</source>
            <translation>已打开所有会众输出</translation>
        </message>
        <message>
            <source>Turned every stage output off</source>
            <translation>已关闭所有舞台输出</translation>
        </message>
        <message>
            <source>Turned every audience output off</source>
            <translation>已关闭所有会众输出</translation>
        </message>
        <message>
            <source>Stage %1</source>
            <translation>舞台 %1</translation>
        </message>
        <message>
            <source>Audience %1</source>
            <translation>会众 %1</translation>
        </message>
        <message>
            <source>Drives a separate stage display. Same content as the primary.</source>
            <translation>驱动另一台舞台显示器。内容与主屏相同。</translation>
        </message>
        <message>
            <source>Drives a separate audience display. Same content as the primary.</source>
            <translation>驱动另一台会众显示器。内容与主屏相同。</translation>
        </message>
        <message>
            <source>Turn every stage output off</source>
            <translation>关闭所有舞台输出</translation>
        </message>
        <message>
            <source>Turn every stage output on</source>
            <translation>打开所有舞台输出</translation>
        </message>
        <message>
            <source>Turn every audience output off</source>
            <translation>关闭所有会众输出</translation>
        </message>
        <message>
            <source>Turn every audience output on</source>
            <translation>打开所有会众输出</translation>
        </message>
        <message>
            <source>Add another stage screen — mirrors the role's primary content on a second display.</source>
            <translation>再添加一个舞台屏幕 — 在第二台显示器上镜像此角色的主内容。</translation>
        </message>
        <message>
            <source>Add another audience screen — mirrors the role's primary content on a second display.</source>
            <translation>再添加一个会众屏幕 — 在第二台显示器上镜像此角色的主内容。</translation>
        </message>
        <message>
            <source>Pick a second stage display.</source>
            <translation>请选择第二台舞台显示器。</translation>
        </message>
        <message>
            <source>Pick a second audience display.</source>
            <translation>请选择第二台会众显示器。</translation>
        </message>
    </context>
    <context>
        <name>ryx::ScriptureStudyDialog</name>
        <message>
            <source>Scripture Study</source>
            <translation>经文研读</translation>
        </message>
        <message>
            <source>Cross-references: openbible.info (Treasury of Scripture Knowledge), CC-BY.</source>
            <translation>串珠经文：openbible.info（Treasury of Scripture Knowledge），CC-BY。</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>返回</translation>
        </message>
        <message>
            <source>STUDY</source>
            <translation>研读</translation>
        </message>
        <message>
            <source>Compare</source>
            <translation>对照</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>显示</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>TRANSLATIONS</source>
            <translation>译本</translation>
        </message>
        <message>
            <source>ONLINE</source>
            <translation>在线</translation>
        </message>
        <message>
            <source>CROSS-REFERENCES  (%1)</source>
            <translation>串珠经文  （%1）</translation>
        </message>
        <message>
            <source>Display %1 live</source>
            <translation>播出 %1</translation>
        </message>
        <message>
            <source>Not in this translation</source>
            <translation>此译本中没有</translation>
        </message>
        <message>
            <source>Loading…</source>
            <translation>正在加载…</translation>
        </message>
    </context>
    <context>
        <name>ryx::SetlistSuggesterDialog</name>
        <message>
            <source>Suggest Setlist</source>
            <translation>推荐诗歌清单</translation>
        </message>
        <message>
            <source>BRIEF</source>
            <translation>简述</translation>
        </message>
        <message>
            <source>From recent transcript</source>
            <translation>取自最近的转写</translation>
        </message>
        <message>
            <source>SUGGESTIONS</source>
            <translation>推荐</translation>
        </message>
        <message>
            <source>No suggestions yet — type a brief and tap Suggest.</source>
            <translation>还没有推荐 — 输入简述后点按“推荐”。</translation>
        </message>
        <message>
            <source>Sermon scripture, theme or keywords. Kelvane compares them with the tags, titles and lyrics in your library.</source>
            <translation>讲道经文、主题或关键词。Kelvane 会把它们与资料库中的标签、标题和歌词进行比较。</translation>
        </message>
    </context>
    <context>
        <name>ryx::ShellWindow</name>
        <message>
            <source>Heard scripture: %1</source>
            <translation>听到的经文：%1</translation>
        </message>
        <message>
            <source>Detection: FOLLOW — it will change the screens again</source>
            <translation>识别：跟随 — 会再次改变屏幕</translation>
        </message>
        <message>
            <source>Detection: SUGGEST — it will only offer what it hears</source>
            <translation>识别：建议 — 只提示听到的内容</translation>
        </message>
        <message>
            <source>Detection: HOLD — still listening, screens are yours</source>
            <translation>识别：保持 — 仍在聆听，屏幕由你掌控</translation>
        </message>
        <message>
            <source>Detection microphone back — listening again</source>
            <translation>识别用麦克风已恢复 — 重新聆听</translation>
        </message>
        <message>
            <source>%1 is in your Library — added to the plan, not taken live.</source>
            <translation>%1 在你的资料库中 — 已加入提示单，未播出。</translation>
        </message>
        <message>
            <source>Sounds like %1. It isn't in your Library — import it from SongSelect under your CCLI licence.</source>
            <translation>听起来像%1。它不在你的资料库中 — 请用你的 CCLI 许可从 SongSelect 导入。</translation>
        </message>
        <message>
            <source>This PC fell behind with Large v3 Turbo, so Kelvane switched to the faster model.</source>
            <translation>这台电脑跟不上 Large v3 Turbo，Kelvane 已改用较快的模型。</translation>
        </message>
        <message>
            <source>%1 is not in this translation.</source>
            <translation>此译本中没有 %1。</translation>
        </message>
        <message>
            <source>%1 is live.</source>
            <translation>%1 正在播出。</translation>
        </message>
        <message>
            <source>No speech model is set. Choose one in Detection Settings to start listening.</source>
            <translation>尚未设置语音模型。请在识别设置中选择一个来开始聆听。</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>文件(&amp;F)</translation>
        </message>
        <message>
            <source>New Service</source>
            <translation>新建聚会</translation>
        </message>
        <message>
            <source>New Cue…</source>
            <translation>新建提示…</translation>
        </message>
        <message>
            <source>New Song…</source>
            <translation>新建诗歌…</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>导入</translation>
        </message>
        <message>
            <source>File…</source>
            <translation>文件…</translation>
        </message>
        <message>
            <source>Planning Center…</source>
            <translation>Planning Center…</translation>
        </message>
        <message>
            <source>Public-Domain Hymns</source>
            <translation>公版诗歌</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>导出</translation>
        </message>
        <message>
            <source>Presentation…</source>
            <translation>演示文稿…</translation>
        </message>
        <message>
            <source>Current Service as Kelvane Playlist…</source>
            <translation>将当前聚会导出为 Kelvane 播放列表…</translation>
        </message>
        <message>
            <source>Back Up Library to Documents</source>
            <translation>将资料库备份到“文档”</translation>
        </message>
        <message>
            <source>Show Kelvane Folder</source>
            <translation>显示 Kelvane 文件夹</translation>
        </message>
        <message>
            <source>Extras Download…</source>
            <translation>附加内容下载…</translation>
        </message>
        <message>
            <source>Preferences…</source>
            <translation>偏好设置…</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>退出</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>编辑(&amp;E)</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>撤销</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>重做</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>剪切</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>复制</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>粘贴</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>全选</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>视图(&amp;V)</translation>
        </message>
        <message>
            <source>Command Palette</source>
            <translation>命令面板</translation>
        </message>
        <message>
            <source>Quick Screen…</source>
            <translation>快速屏幕…</translation>
        </message>
        <message>
            <source>&amp;Output</source>
            <translation>输出(&amp;O)</translation>
        </message>
        <message>
            <source>Screen Setup…</source>
            <translation>屏幕设置…</translation>
        </message>
        <message>
            <source>Venues…</source>
            <translation>场地…</translation>
        </message>
        <message>
            <source>Translation Overlay…</source>
            <translation>传译字幕叠加…</translation>
        </message>
        <message>
            <source>Suggest Setlist…</source>
            <translation>推荐诗歌清单…</translation>
        </message>
        <message>
            <source>Stock Media…</source>
            <translation>素材库…</translation>
        </message>
        <message>
            <source>Preaching Manager…</source>
            <translation>讲道管理…</translation>
        </message>
        <message>
            <source>Reading Plans…</source>
            <translation>读经计划…</translation>
        </message>
        <message>
            <source>Reference Scanner…</source>
            <translation>出处扫描…</translation>
        </message>
        <message>
            <source>Themes…</source>
            <translation>主题…</translation>
        </message>
        <message>
            <source>Stage Layout…</source>
            <translation>舞台布局…</translation>
        </message>
        <message>
            <source>Next Slide</source>
            <translation>下一张幻灯片</translation>
        </message>
        <message>
            <source>Previous Slide</source>
            <translation>上一张幻灯片</translation>
        </message>
        <message>
            <source>Toggle Blank</source>
            <translation>切换清屏</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>清除</translation>
        </message>
        <message>
            <source>Stream…</source>
            <translation>直播…</translation>
        </message>
        <message>
            <source>&amp;Workspace</source>
            <translation>工作区(&amp;W)</translation>
        </message>
        <message>
            <source>Stage</source>
            <translation>舞台</translation>
        </message>
        <message>
            <source>Song</source>
            <translation>诗歌</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>编辑</translation>
        </message>
        <message>
            <source>Bible</source>
            <translation>圣经</translation>
        </message>
        <message>
            <source>Looks</source>
            <translation>外观</translation>
        </message>
        <message>
            <source>Cue Plan</source>
            <translation>提示单</translation>
        </message>
        <message>
            <source>Toggle Media Tray</source>
            <translation>显示/隐藏媒体栏</translation>
        </message>
        <message>
            <source>Toggle Audience Screen</source>
            <translation>开关会众屏</translation>
        </message>
        <message>
            <source>Toggle Stage Screen</source>
            <translation>开关舞台屏</translation>
        </message>
        <message>
            <source>Start / Stop Remote Server</source>
            <translation>启动 / 停止遥控服务</translation>
        </message>
        <message>
            <source>Logo / Watermark…</source>
            <translation>标志 / 水印…</translation>
        </message>
        <message>
            <source>Go On Air</source>
            <translation>开始播出</translation>
        </message>
        <message>
            <source>Hold / Resume Service</source>
            <translation>保持 / 继续聚会</translation>
        </message>
        <message>
            <source>End Service</source>
            <translation>结束聚会</translation>
        </message>
        <message>
            <source>&amp;Detection</source>
            <translation>识别(&amp;D)</translation>
        </message>
        <message>
            <source>Toggle Listening</source>
            <translation>开关聆听</translation>
        </message>
        <message>
            <source>Hold Detection</source>
            <translation>保持识别</translation>
        </message>
        <message>
            <source>Detection Follows Live</source>
            <translation>识别跟随播出</translation>
        </message>
        <message>
            <source>Detection Suggests Only</source>
            <translation>识别仅建议</translation>
        </message>
        <message>
            <source>Detection Settings…</source>
            <translation>识别设置…</translation>
        </message>
        <message>
            <source>Learned Transcriptions…</source>
            <translation>已学习的转写…</translation>
        </message>
        <message>
            <source>Auto (songs + scripture)</source>
            <translation>自动（诗歌 + 经文）</translation>
        </message>
        <message>
            <source>AUTO</source>
            <translation>自动</translation>
        </message>
        <message>
            <source>Songs Only</source>
            <translation>仅诗歌</translation>
        </message>
        <message>
            <source>SONG</source>
            <translation>诗歌</translation>
        </message>
        <message>
            <source>Bible Only</source>
            <translation>仅圣经</translation>
        </message>
        <message>
            <source>BIBLE</source>
            <translation>圣经</translation>
        </message>
        <message>
            <source>Share anonymous usage data</source>
            <translation>分享匿名使用数据</translation>
        </message>
        <message>
            <source>…including song titles</source>
            <translation>…包括诗歌标题</translation>
        </message>
        <message>
            <source>Ed&amp;itors</source>
            <translation>编辑器(&amp;I)</translation>
        </message>
        <message>
            <source>Look Editor</source>
            <translation>外观编辑器</translation>
        </message>
        <message>
            <source>Reflow</source>
            <translation>重新分行</translation>
        </message>
        <message>
            <source>Arrangements</source>
            <translation>编排</translation>
        </message>
        <message>
            <source>Add a song cue first to build an arrangement.</source>
            <translation>请先添加一个诗歌提示，再来编排。</translation>
        </message>
        <message>
            <source>Lower Thirds</source>
            <translation>下方字幕</translation>
        </message>
        <message>
            <source>Background Inspector</source>
            <translation>背景检查器</translation>
        </message>
        <message>
            <source>Scripture Study</source>
            <translation>经文研读</translation>
        </message>
        <message>
            <source>Past Recordings…</source>
            <translation>以往录制…</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>帮助(&amp;H)</translation>
        </message>
        <message>
            <source>Keyboard Shortcuts</source>
            <translation>键盘快捷键</translation>
        </message>
        <message>
            <source>Reveal Whisper Model Folder</source>
            <translation>显示 Whisper 模型文件夹</translation>
        </message>
        <message>
            <source>Check for Updates…</source>
            <translation>检查更新…</translation>
        </message>
        <message>
            <source>Sign In…</source>
            <translation>登录…</translation>
        </message>
        <message>
            <source>What's New</source>
            <translation>新功能</translation>
        </message>
        <message>
            <source>Welcome Tour</source>
            <translation>欢迎导览</translation>
        </message>
        <message>
            <source>Slides and output</source>
            <translation>幻灯片与输出</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>打开</translation>
        </message>
        <message>
            <source>Library backed up</source>
            <translation>资料库已备份</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Show in Explorer</source>
            <translation>在资源管理器中显示</translation>
        </message>
        <message>
            <source>Output closed</source>
            <translation>输出已关闭</translation>
        </message>
        <message>
            <source>Output on external display</source>
            <translation>输出在外接显示器上</translation>
        </message>
        <message>
            <source>Stage display closed</source>
            <translation>舞台屏已关闭</translation>
        </message>
        <message>
            <source>Stage display shown</source>
            <translation>舞台屏已显示</translation>
        </message>
        <message>
            <source>LIVE</source>
            <translation>播出中</translation>
        </message>
        <message>
            <source>STREAM</source>
            <translation>直播</translation>
        </message>
        <message>
            <source>Your Library already has every hymn in the pack.</source>
            <translation>你的资料库已包含此包中的所有诗歌。</translation>
        </message>
        <message>
            <source>Added %1 public-domain hymns to your Library.</source>
            <translation>已向资料库添加 %1 首公版诗歌。</translation>
        </message>
        <message>
            <source>Streaming live</source>
            <translation>正在直播</translation>
        </message>
        <message>
            <source>Stream stopped</source>
            <translation>直播已停止</translation>
        </message>
        <message>
            <source>Media error — </source>
            <translation>媒体错误 — </translation>
        </message>
        <message>
            <source>Audio — %1: %2</source>
            <translation>音频 — %1：%2</translation>
        </message>
        <message>
            <source>Couldn’t play “%1” — the audio file is missing or can’t be read.</source>
            <translation>无法播放“%1” — 音频文件缺失或无法读取。</translation>
        </message>
        <message>
            <source>The front-of-house audio device isn’t connected — sound is playing on this PC’s default output.</source>
            <translation>会场音频设备未连接 — 声音正在这台电脑的默认输出上播放。</translation>
        </message>
        <message>
            <source>Remote stopped</source>
            <translation>遥控已停止</translation>
        </message>
        <message>
            <source>Remote: %1</source>
            <translation>遥控：%1</translation>
        </message>
        <message>
            <source>Remote: failed to bind :7001</source>
            <translation>遥控：无法打开端口 7001</translation>
        </message>
        <message>
            <source>Remote: %1  ·  %2 device(s)</source>
            <translation>遥控：%1  ·  %2 台设备</translation>
        </message>
        <message>
            <source>New service started.</source>
            <translation>已开始新的聚会。</translation>
        </message>
        <message>
            <source>The running order is empty — add songs before exporting it.</source>
            <translation>流程单是空的 — 请先添加诗歌再导出。</translation>
        </message>
        <message>
            <source>Service</source>
            <translation>聚会</translation>
        </message>
        <message>
            <source>Export Service</source>
            <translation>导出聚会</translation>
        </message>
        <message>
            <source>Kelvane Playlist (*.ryxPlaylist)</source>
            <translation>Kelvane 播放列表 (*.ryxPlaylist)</translation>
        </message>
        <message>
            <source>Exported from Kelvane</source>
            <translation>从 Kelvane 导出</translation>
        </message>
        <message>
            <source>Exported the service to %1</source>
            <translation>已将聚会导出到 %1</translation>
        </message>
        <message>
            <source>Couldn't export the service: %1</source>
            <translation>无法导出聚会：%1</translation>
        </message>
        <message>
            <source>Export Presentation</source>
            <translation>导出演示文稿</translation>
        </message>
        <message>
            <source>Exported %1 cue(s) to %2</source>
            <translation>已将 %1 个提示导出到 %2</translation>
        </message>
        <message>
            <source>Export failed: could not write %1</source>
            <translation>导出失败：无法写入 %1</translation>
        </message>
        <message>
            <source>%1 is not available in this build.</source>
            <translation>此版本没有 %1。</translation>
        </message>
        <message>
            <source>NO VENUE</source>
            <translation>无场地</translation>
        </message>
        <message>
            <source>Pick a venue</source>
            <translation>选择场地</translation>
        </message>
        <message>
            <source>NDI SDK not installed. Click to see install instructions.</source>
            <translation>未安装 NDI。单击查看安装说明。</translation>
        </message>
        <message>
            <source>%1 of %2 NDI screens are sending.</source>
            <translation>%2 个 NDI 屏幕中有 %1 个正在发送。</translation>
        </message>
        <message>
            <source>NDI ready — set a screen's destination to NDI in Screen Setup.</source>
            <translation>NDI 已就绪 — 在屏幕设置中把某个屏幕的目标设为 NDI。</translation>
        </message>
        <message numerus="yes">
            <source>%n screen(s) on the network.</source>
            <translation>
                <numerusform>网络上有 %n 个屏幕。</numerusform>
            </translation>
        </message>
        <message>
            <source>Connecting to the ATEM switcher…</source>
            <translation>正在连接 ATEM 切换台…</translation>
        </message>
        <message>
            <source>The ATEM switcher is connected.</source>
            <translation>ATEM 切换台已连接。</translation>
        </message>
        <message>
            <source>The ATEM switcher is not answering. Trying again every %1 seconds.</source>
            <translation>ATEM 切换台没有响应。每 %1 秒重试一次。</translation>
        </message>
        <message>
            <source>live</source>
            <translation>播出中</translation>
        </message>
        <message>
            <source>blanked</source>
            <translation>已清屏</translation>
        </message>
        <message>
            <source>disabled</source>
            <translation>已停用</translation>
        </message>
        <message>
            <source>no display</source>
            <translation>无显示器</translation>
        </message>
        <message>
            <source>IDLE</source>
            <translation>空闲</translation>
        </message>
        <message>
            <source>Toggle song/scripture detection</source>
            <translation>开关诗歌/经文识别</translation>
        </message>
        <message>
            <source>MIC LOST</source>
            <translation>麦克风断开</translation>
        </message>
        <message>
            <source>LISTENING</source>
            <translation>聆听中</translation>
        </message>
        <message>
            <source>OP MIC</source>
            <translation>操作员麦克风</translation>
        </message>
        <message>
            <source>MIC DENIED</source>
            <translation>麦克风被拒</translation>
        </message>
        <message>
            <source>Operator mic — voice commands. Click to start.</source>
            <translation>操作员麦克风 — 语音命令。单击开始。</translation>
        </message>
        <message>
            <source>Operator mic starting…</source>
            <translation>正在启动操作员麦克风…</translation>
        </message>
        <message>
            <source>Operator mic active — say 'next', 'blank', 'show John 3:16'. Click to stop.</source>
            <translation>操作员麦克风已开启 — 可以说“下一张”“清屏”“显示约翰福音 3:16”。单击停止。</translation>
        </message>
        <message>
            <source>REC</source>
            <translation>录制</translation>
        </message>
        <message>
            <source>START</source>
            <translation>开始</translation>
        </message>
        <message>
            <source>Preparing speech model…</source>
            <translation>正在准备语音模型…</translation>
        </message>
        <message>
            <source>Kelvane is loading its speech model so detection is ready when you start listening.</source>
            <translation>Kelvane 正在载入语音模型，以便你开始聆听时识别已准备就绪。</translation>
        </message>
        <message>
            <source>STAGE</source>
            <translation>舞台</translation>
        </message>
        <message>
            <source>EDIT</source>
            <translation>编辑</translation>
        </message>
        <message>
            <source>LOOKS</source>
            <translation>外观</translation>
        </message>
        <message>
            <source>CUE PLAN</source>
            <translation>提示单</translation>
        </message>
        <message>
            <source>EDITORS</source>
            <translation>编辑器</translation>
        </message>
        <message>
            <source>STOP</source>
            <translation>停止</translation>
        </message>
        <message>
            <source>SCENE</source>
            <translation>场景</translation>
        </message>
        <message>
            <source>ADD</source>
            <translation>添加</translation>
        </message>
        <message>
            <source>Capture the current output state (cue, look, blank, lanes) as a scene.</source>
            <translation>将当前输出状态（提示、外观、清屏、通道）保存为场景。</translation>
        </message>
        <message>
            <source>Inbox — %1</source>
            <translation>收件箱 — %1</translation>
        </message>
        <message numerus="yes">
            <source>Clear the running order and start a new service?

%n cue(s) will be removed. Songs in your library are not affected.</source>
            <translation>
                <numerusform>清空流程单并开始新的聚会？

将移除 %n 个提示。资料库中的诗歌不受影响。</numerusform>
            </translation>
        </message>
        <message>
            <source>How sure Kelvane is of the lyrics it hears — green when sure enough to move on by itself.</source>
            <translation>Kelvane 对听到的歌词有多确定 — 足够确定可以自动前进时变绿。</translation>
        </message>
        <message numerus="yes">
            <source>%n action(s) — click to trigger</source>
            <translation>
                <numerusform>%n 个动作 — 单击触发</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ryx::SignInPromptOverlay</name>
        <message>
            <source>Sign in to your Kelvane account</source>
            <translation>登录你的 Kelvane 账户</translation>
        </message>
        <message>
            <source>Unlock licensed Bibles, cloud sync, and priority support.</source>
            <translation>解锁受授权的圣经译本、云同步和优先支持。</translation>
        </message>
        <message>
            <source>SIGN IN</source>
            <translation>登录</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>忽略</translation>
        </message>
    </context>
    <context>
        <name>ryx::SlideEditDialog</name>
        <message>
            <source>Edit Slide</source>
            <translation>编辑幻灯片</translation>
        </message>
        <message>
            <source>Only text slides are editable from this dialog.</source>
            <translation>此窗口只能编辑文字幻灯片。</translation>
        </message>
        <message>
            <source>Section label (optional)</source>
            <translation>段落名称（可选）</translation>
        </message>
        <message>
            <source>e.g. Verse 1</source>
            <translation>如：主歌 1</translation>
        </message>
        <message>
            <source>Lines</source>
            <translation>行</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
    </context>
    <context>
        <name>ryx::SlideGridDialog</name>
        <message>
            <source>Slide Grid</source>
            <translation>幻灯片网格</translation>
        </message>
        <message>
            <source>Click a slide to take it live.</source>
            <translation>单击幻灯片即可播出。</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>完成</translation>
        </message>
        <message>
            <source>These slides were changed elsewhere while the grid was open. The grid now shows them as they are.</source>
            <translation>网格打开期间，这些幻灯片在别处被修改了。网格现在显示它们的最新状态。</translation>
        </message>
        <message>
            <source>This cue was removed from the cue plan while the grid was open.</source>
            <translation>网格打开期间，此提示已从提示单中移除。</translation>
        </message>
        <message numerus="yes">
            <source>%n slide(s)</source>
            <translation>
                <numerusform>%n 张幻灯片</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ryx::SongBankCard</name>
        <message>
            <source>Fingerprint your OWN recordings so Kelvane recognises a song by sound — ideal when you play an original or studio track. The audio never leaves this computer; only a compact fingerprint is stored, not the recording itself.</source>
            <translation>为你自己的录音生成声纹，Kelvane 就能按声音认出诗歌 — 非常适合播放原创或录音室曲目。音频绝不会离开这台电脑；只保存一个小小的声纹，不保存录音本身。</translation>
        </message>
        <message>
            <source>Add recordings…</source>
            <translation>添加录音…</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>移除</translation>
        </message>
        <message>
            <source>Reveal folder</source>
            <translation>显示文件夹</translation>
        </message>
        <message>
            <source>Recordings are heard as soon as they are added. Acoustic ID runs only while the bank holds recordings: it matches those exact recordings, never a choir singing live. Nothing is uploaded; this is your own audio, fingerprinted on this machine.</source>
            <translation>录音一添加就能被识别。只有诗歌库中有录音时才会进行声音识别：它只匹配这些录音本身，绝不匹配现场诗班的演唱。不会上传任何内容；这是你自己的音频，在本机生成声纹。</translation>
        </message>
        <message>
            <source>Some recordings could not be read</source>
            <translation>部分录音无法读取</translation>
        </message>
        <message>
            <source>Song Bank not saved</source>
            <translation>诗歌库未保存</translation>
        </message>
        <message>
            <source>The Song Bank could not be saved. The recordings you added or removed will not be kept.</source>
            <translation>无法保存诗歌库。你添加或移除的录音将不会保留。</translation>
        </message>
    </context>
    <context>
        <name>ryx::SongDocument</name>
        <message>
            <source>Untitled</source>
            <translation>未命名</translation>
        </message>
    </context>
    <context>
        <name>ryx::SongSuggestionBanner</name>
        <message>
            <source>SONG HEARD</source>
            <translation>听到诗歌</translation>
        </message>
        <message>
            <source>Find on SongSelect</source>
            <translation>在 SongSelect 中查找</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>忽略</translation>
        </message>
    </context>
    <context>
        <name>ryx::SongWorkspace</name>
        <message>
            <source>First slide</source>
            <translation>第一张</translation>
        </message>
        <message>
            <source>Last slide</source>
            <translation>最后一张</translation>
        </message>
        <message>
            <source>First and last</source>
            <translation>第一张和最后一张</translation>
        </message>
        <message>
            <source>Every slide</source>
            <translation>每一张</translation>
        </message>
        <message>
            <source>None</source>
            <translation>无</translation>
        </message>
    </context>
    <context>
        <name>ryx::SplashOverlay</name>
        <message>
            <source>the room speaks. the slides follow.</source>
            <translation>会堂发声，幻灯片跟随。</translation>
        </message>
        <message>
            <source>Starting…</source>
            <translation>正在启动…</translation>
        </message>
        <message>
            <source>Version %1</source>
            <translation>版本 %1</translation>
        </message>
    </context>
    <context>
        <name>ryx::StageDisplayLayoutEditor</name>
        <message>
            <source>Stage Editor</source>
            <translation>舞台编辑器</translation>
        </message>
        <message>
            <source>STAGE EDITOR</source>
            <translation>舞台编辑器</translation>
        </message>
        <message>
            <source>+ Text</source>
            <translation>+ 文字</translation>
        </message>
        <message>
            <source>+ Live</source>
            <translation>+ 播出内容</translation>
        </message>
        <message>
            <source>+ Shape</source>
            <translation>+ 形状</translation>
        </message>
        <message>
            <source>+ Image</source>
            <translation>+ 图片</translation>
        </message>
        <message>
            <source>+ Video</source>
            <translation>+ 视频</translation>
        </message>
        <message>
            <source>Make Live</source>
            <translation>设为播出</translation>
        </message>
        <message>
            <source>Push this layout to the stage display.</source>
            <translation>将此布局推送到舞台屏。</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>PRESETS</source>
            <translation>预设</translation>
        </message>
        <message>
            <source>Pick a preset to start, drag slots to reposition, then Make Live.</source>
            <translation>选一个预设开始，拖动栏位调整位置，然后“设为播出”。</translation>
        </message>
        <message>
            <source>SAVED LAYOUTS</source>
            <translation>已保存的布局</translation>
        </message>
        <message>
            <source>Save current…</source>
            <translation>保存当前…</translation>
        </message>
        <message>
            <source>INSPECTOR</source>
            <translation>属性</translation>
        </message>
        <message>
            <source>Choose video</source>
            <translation>选择视频</translation>
        </message>
        <message>
            <source>Choose image</source>
            <translation>选择图片</translation>
        </message>
        <message>
            <source>Choose %1</source>
            <translation>选择%1</translation>
        </message>
        <message>
            <source>Save Stage Layout</source>
            <translation>保存舞台布局</translation>
        </message>
        <message>
            <source>Layout name</source>
            <translation>布局名称</translation>
        </message>
        <message>
            <source>Untitled</source>
            <translation>未命名</translation>
        </message>
        <message>
            <source>Delete Layout</source>
            <translation>删除布局</translation>
        </message>
        <message>
            <source>Live ✓</source>
            <translation>已播出 ✓</translation>
        </message>
        <message>
            <source>This layout</source>
            <translation>此布局</translation>
        </message>
        <message>
            <source>Select a slot to edit</source>
            <translation>选择要编辑的栏位</translation>
        </message>
        <message>
            <source>LIVE TEXT</source>
            <translation>播出文字</translation>
        </message>
        <message>
            <source>TEXT</source>
            <translation>文字</translation>
        </message>
        <message>
            <source>OBJECT</source>
            <translation>对象</translation>
        </message>
        <message>
            <source>Fill Color</source>
            <translation>填充颜色</translation>
        </message>
        <message>
            <source>FILL</source>
            <translation>填充</translation>
        </message>
        <message>
            <source>SOURCE</source>
            <translation>来源</translation>
        </message>
        <message>
            <source>Choose file…</source>
            <translation>选择文件…</translation>
        </message>
        <message>
            <source>SIZE</source>
            <translation>大小</translation>
        </message>
        <message>
            <source>Text Color</source>
            <translation>文字颜色</translation>
        </message>
        <message>
            <source>COLOR</source>
            <translation>颜色</translation>
        </message>
        <message>
            <source>Bold</source>
            <translation>粗体</translation>
        </message>
        <message>
            <source>ALIGN</source>
            <translation>对齐</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>左</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>居中</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>右</translation>
        </message>
        <message>
            <source>Text down keeps long verses inside the box instead of cutting them off.</source>
            <translation>“缩小文字”可让长经节保持在框内，而不会被截断。</translation>
        </message>
        <message>
            <source>None</source>
            <translation>无</translation>
        </message>
        <message>
            <source>Text up or down</source>
            <translation>放大或缩小文字</translation>
        </message>
        <message>
            <source>Text up</source>
            <translation>放大文字</translation>
        </message>
        <message>
            <source>Text down</source>
            <translation>缩小文字</translation>
        </message>
        <message>
            <source>Scaling</source>
            <translation>缩放</translation>
        </message>
        <message>
            <source>Min</source>
            <translation>最小</translation>
        </message>
        <message>
            <source>Max</source>
            <translation>最大</translation>
        </message>
        <message>
            <source>OPACITY</source>
            <translation>不透明度</translation>
        </message>
        <message>
            <source>FRAME (1920×1080)</source>
            <translation>画面（1920×1080）</translation>
        </message>
        <message>
            <source>Delete slot</source>
            <translation>删除栏位</translation>
        </message>
    </context>
    <context>
        <name>ryx::StageDisplayWindow</name>
        <message>
            <source>Image</source>
            <translation>图片</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>视频</translation>
        </message>
        <message>
            <source>Kelvane Stage Display</source>
            <translation>Kelvane 舞台屏</translation>
        </message>
        <message>
            <source>Slide %1 of %2</source>
            <translation>第 %1 张，共 %2 张</translation>
        </message>
        <message>
            <source>Cue %1 of %2</source>
            <translation>第 %1 个提示，共 %2 个</translation>
        </message>
    </context>
    <context>
        <name>ryx::StageEditorDialog</name>
        <message>
            <source>Stage Editor</source>
            <translation>舞台编辑器</translation>
        </message>
        <message>
            <source>Undo (Ctrl+Z)</source>
            <translation>撤销（Ctrl+Z）</translation>
        </message>
        <message>
            <source>Redo (Ctrl+Shift+Z)</source>
            <translation>重做（Ctrl+Shift+Z）</translation>
        </message>
        <message>
            <source>Make Live</source>
            <translation>设为播出</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>LAYOUTS</source>
            <translation>布局</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>默认</translation>
        </message>
        <message>
            <source>OBJECTS</source>
            <translation>对象</translation>
        </message>
        <message>
            <source>Current Slide</source>
            <translation>当前幻灯片</translation>
        </message>
        <message>
            <source>Next Cue</source>
            <translation>下一个提示</translation>
        </message>
        <message>
            <source>Cue Title</source>
            <translation>提示标题</translation>
        </message>
        <message>
            <source>Clock</source>
            <translation>时钟</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>文字</translation>
        </message>
        <message>
            <source>Shape</source>
            <translation>形状</translation>
        </message>
        <message>
            <source>INSPECTOR</source>
            <translation>属性</translation>
        </message>
        <message>
            <source>Select an object to edit, or add one from the sidebar.</source>
            <translation>选择要编辑的对象，或从侧栏添加一个。</translation>
        </message>
        <message>
            <source>TEXT</source>
            <translation>文字</translation>
        </message>
        <message>
            <source>SIZE</source>
            <translation>大小</translation>
        </message>
        <message>
            <source>COLOR</source>
            <translation>颜色</translation>
        </message>
        <message>
            <source>Object Color</source>
            <translation>对象颜色</translation>
        </message>
        <message>
            <source>POSITION</source>
            <translation>位置</translation>
        </message>
        <message>
            <source>Delete object</source>
            <translation>删除对象</translation>
        </message>
        <message>
            <source>Live ✓</source>
            <translation>已播出 ✓</translation>
        </message>
        <message>
            <source>This stage screen</source>
            <translation>此舞台屏幕</translation>
        </message>
    </context>
    <context>
        <name>ryx::StageWorkspace</name>
        <message>
            <source>No cue live</source>
            <translation>没有播出中的提示</translation>
        </message>
        <message>
            <source>Pick a cue from the sidebar, or sing — auto-detection will jump here.</source>
            <translation>从侧栏选择一个提示，或者开始唱 — 自动识别会跳到这里。</translation>
        </message>
        <message>
            <source>NEXT</source>
            <translation>下一项</translation>
        </message>
    </context>
    <context>
        <name>ryx::StreamPanelDialog</name>
        <message>
            <source>Stream</source>
            <translation>直播</translation>
        </message>
        <message>
            <source>STREAM</source>
            <translation>直播</translation>
        </message>
        <message>
            <source>Live · %1 frames</source>
            <translation>直播中 · %1 帧</translation>
        </message>
        <message>
            <source>Stream shows</source>
            <translation>直播画面内容</translation>
        </message>
        <message>
            <source>Lyrics and verses go out as lower thirds.</source>
            <translation>歌词和经节以下方字幕形式输出。</translation>
        </message>
        <message>
            <source>Lyrics and verses go out full screen. Turn on lower thirds in a theme and give this screen that theme to stream the broadcast look.</source>
            <translation>歌词和经节以全屏形式输出。要推流字幕样式，请在某个主题中开启下方字幕，并把该主题用于此屏幕。</translation>
        </message>
        <message>
            <source>Video Input</source>
            <translation>视频输入</translation>
        </message>
        <message>
            <source>Show camera as program layer</source>
            <translation>将摄像机作为节目图层显示</translation>
        </message>
        <message>
            <source>None (slide only)</source>
            <translation>无（仅幻灯片）</translation>
        </message>
        <message>
            <source>Camera off</source>
            <translation>摄像机已关闭</translation>
        </message>
        <message>
            <source>Slide only — no camera selected</source>
            <translation>仅幻灯片 — 未选择摄像机</translation>
        </message>
        <message>
            <source>Audio Input</source>
            <translation>音频输入</translation>
        </message>
        <message>
            <source>None (no audio)</source>
            <translation>无（无音频）</translation>
        </message>
        <message>
            <source>Mic, audio interface, mixer, or loopback (e.g. BlackHole) encoded as AAC alongside the video. None streams picture only — most platforms reject a video-only ingest.</source>
            <translation>麦克风、音频接口、调音台或内录设备（如 BlackHole），以 AAC 与视频一起编码。选“无”则只推送画面 — 大多数平台会拒收没有声音的视频。</translation>
        </message>
        <message>
            <source>RTMP Destination</source>
            <translation>RTMP 目标</translation>
        </message>
        <message>
            <source>SERVER URL</source>
            <translation>服务器地址</translation>
        </message>
        <message>
            <source>STREAM KEY</source>
            <translation>推流密钥</translation>
        </message>
        <message>
            <source>stream key</source>
            <translation>推流密钥</translation>
        </message>
        <message>
            <source>RESOLUTION</source>
            <translation>分辨率</translation>
        </message>
        <message>
            <source>BITRATE</source>
            <translation>码率</translation>
        </message>
        <message>
            <source>%1 kbps</source>
            <translation>%1 kbps</translation>
        </message>
        <message>
            <source>Idle</source>
            <translation>空闲</translation>
        </message>
        <message>
            <source>The stream key was taken out of this address and put in the Stream Key field below.</source>
            <translation>推流密钥已从此地址中取出，放到下方的“推流密钥”栏中。</translation>
        </message>
        <message>
            <source>Stop Stream</source>
            <translation>停止直播</translation>
        </message>
        <message>
            <source>Go Live</source>
            <translation>开始直播</translation>
        </message>
        <message>
            <source>Live</source>
            <translation>直播中</translation>
        </message>
        <message>
            <source>Couldn't keep the stream key in the system keychain; it is used until Kelvane closes.</source>
            <translation>无法把推流密钥保存到系统钥匙串；在 Kelvane 关闭前会继续使用。</translation>
        </message>
    </context>
    <context>
        <name>ryx::TelemetryConsentDialog</name>
        <message>
            <source>Help improve detection</source>
            <translation>帮助改进识别</translation>
        </message>
        <message>
            <source>Kelvane can send anonymous usage data so we can see how well auto-follow actually works — whether it lands on the right slide, how fast it reacts, and how it copes on hardware like yours. It's the only way we can tell on-device Whisper apart from cloud detection in real services.</source>
            <translation>Kelvane 可以发送匿名使用数据，让我们了解自动跟随的实际效果 — 是否切到正确的幻灯片、反应有多快、在你这样的硬件上表现如何。这是我们在真实聚会中区分本机 Whisper 与云端识别的唯一方法。</translation>
        </message>
        <message>
            <source>Never sent: audio, transcripts, lyrics, slide text, your files, or anything about your church or members.</source>
            <translation>绝不发送：音频、转写文字、歌词、幻灯片文字、你的文件，以及任何关于你的教会或会友的信息。</translation>
        </message>
        <message>
            <source>Sent: which engine ran, how often detection was right, app and system version, and error codes.</source>
            <translation>会发送：使用了哪个引擎、识别正确的频率、程序和系统版本，以及错误代码。</translation>
        </message>
        <message>
            <source>Also include song titles</source>
            <translation>同时包括诗歌标题</translation>
        </message>
        <message>
            <source>Optional. Helps us learn which songs detection struggles with.</source>
            <translation>可选。帮助我们了解识别在哪些诗歌上有困难。</translation>
        </message>
        <message>
            <source>You can change this any time in the Detection menu.</source>
            <translation>你可以随时在“识别”菜单中更改。</translation>
        </message>
        <message>
            <source>No thanks</source>
            <translation>不用了</translation>
        </message>
        <message>
            <source>Share anonymous data</source>
            <translation>分享匿名数据</translation>
        </message>
    </context>
    <context>
        <name>ryx::ThemeEditorDialog</name>
        <message>
            <source>Nothing is painted behind the objects — for lower thirds and key/fill.</source>
            <translation>对象后面不绘制任何内容 — 用于下方字幕和键/填充信号。</translation>
        </message>
        <message>
            <source>Choose…</source>
            <translation>选择…</translation>
        </message>
        <message>
            <source>Select an object to edit it, or add one below.</source>
            <translation>选择要编辑的对象，或在下方添加一个。</translation>
        </message>
        <message>
            <source>LYRICS &amp; SCRIPTURE</source>
            <translation>歌词 &amp; 经文</translation>
        </message>
        <message>
            <source>ALIGN</source>
            <translation>对齐</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>左</translation>
        </message>
        <message>
            <source>Centre</source>
            <translation>居中</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>右</translation>
        </message>
        <message>
            <source>MARGIN</source>
            <translation>边距</translation>
        </message>
        <message>
            <source>PANEL</source>
            <translation>面板</translation>
        </message>
        <message>
            <source>ACCENT</source>
            <translation>强调</translation>
        </message>
        <message>
            <source>Accent colour</source>
            <translation>强调色</translation>
        </message>
        <message>
            <source>TEXT</source>
            <translation>文字</translation>
        </message>
        <message>
            <source>Text colour</source>
            <translation>文字颜色</translation>
        </message>
        <message>
            <source>Shared by every lyric, Bible and Compare design in this theme.</source>
            <translation>此主题中所有歌词、圣经和对照设计共用。</translation>
        </message>
        <message>
            <source>LOWER THIRD</source>
            <translation>下方字幕</translation>
        </message>
        <message>
            <source>Place by this theme's alignment and margin</source>
            <translation>按此主题的对齐和边距放置</translation>
        </message>
        <message>
            <source>Place by each lower third's alignment and margin</source>
            <translation>按每条下方字幕自己的对齐和边距放置</translation>
        </message>
        <message>
            <source>On: the design moves to the left, centre or right and sits at the margin each lower third asks for. Off: it stays exactly where it is drawn here.</source>
            <translation>开启：设计会移到左、中或右，并停在每条下方字幕要求的边距处。关闭：完全保持在这里绘制的位置。</translation>
        </message>
        <message>
            <source>Choose background image</source>
            <translation>选择背景图片</translation>
        </message>
        <message>
            <source>Images (*.png *.jpg *.jpeg *.bmp *.webp)</source>
            <translation>图片 (*.png *.jpg *.jpeg *.bmp *.webp)</translation>
        </message>
        <message>
            <source>Accent</source>
            <translation>强调</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>文字</translation>
        </message>
        <message>
            <source>Text (dim)</source>
            <translation>文字（淡）</translation>
        </message>
        <message>
            <source>Panel</source>
            <translation>面板</translation>
        </message>
        <message>
            <source>Fixed colour</source>
            <translation>固定颜色</translation>
        </message>
        <message>
            <source>FOLLOW</source>
            <translation>跟随</translation>
        </message>
        <message>
            <source>Follow each lower third's own colours, or fix one here</source>
            <translation>跟随每条下方字幕自己的颜色，或在这里固定一种</translation>
        </message>
        <message>
            <source>Theme Editor</source>
            <translation>主题编辑器</translation>
        </message>
        <message>
            <source>Toggle rulers</source>
            <translation>显示/隐藏标尺</translation>
        </message>
        <message>
            <source>Toggle centre + thirds guides</source>
            <translation>显示/隐藏中线和三分线</translation>
        </message>
        <message>
            <source>Play the in, hold and out animation on a loop</source>
            <translation>循环播放进入、停留和退出动画</translation>
        </message>
        <message>
            <source>Undo (Ctrl+Z)</source>
            <translation>撤销（Ctrl+Z）</translation>
        </message>
        <message>
            <source>Redo (Ctrl+Shift+Z)</source>
            <translation>重做（Ctrl+Shift+Z）</translation>
        </message>
        <message>
            <source>Make Active</source>
            <translation>设为当前</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>Save these changes without changing which theme is live.</source>
            <translation>保存这些更改，但不更换正在播出的主题。</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>OBJECTS</source>
            <translation>对象</translation>
        </message>
        <message>
            <source>Reset this theme's layout to the built-in default</source>
            <translation>将此主题的布局恢复为内置默认</translation>
        </message>
        <message>
            <source>Z-ORDER</source>
            <translation>层叠顺序</translation>
        </message>
        <message>
            <source>ADD OBJECT</source>
            <translation>添加对象</translation>
        </message>
        <message>
            <source>Aa  Text</source>
            <translation>Aa  文字</translation>
        </message>
        <message>
            <source>Shape</source>
            <translation>形状</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>图片</translation>
        </message>
        <message>
            <source>Active</source>
            <translation>当前</translation>
        </message>
        <message>
            <source>This theme is already driving the audience output.</source>
            <translation>此主题已用于会众屏。</translation>
        </message>
        <message>
            <source>Push this theme to the live audience output.</source>
            <translation>将此主题推送到正在播出的会众屏。</translation>
        </message>
        <message>
            <source>1 object</source>
            <translation>1 个对象</translation>
        </message>
        <message>
            <source>%1 objects</source>
            <translation>%1 个对象</translation>
        </message>
        <message>
            <source>This theme</source>
            <translation>此主题</translation>
        </message>
        <message>
            <source>New theme</source>
            <translation>新建主题</translation>
        </message>
        <message>
            <source>THEMES</source>
            <translation>主题</translation>
        </message>
        <message>
            <source>New lower third theme</source>
            <translation>新建下方字幕主题</translation>
        </message>
        <message>
            <source>LOWER THIRD THEMES</source>
            <translation>下方字幕主题</translation>
        </message>
        <message>
            <source>Add slide template</source>
            <translation>添加幻灯片模板</translation>
        </message>
        <message>
            <source>SLIDES</source>
            <translation>幻灯片</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>Theme removed</source>
            <translation>主题已移除</translation>
        </message>
        <message>
            <source>The theme you were editing was deleted from the main window. Showing the active theme instead — your unsaved changes to the deleted theme were not saved.</source>
            <translation>你正在编辑的主题已在主窗口中被删除。现在显示当前主题 — 你对已删除主题所做的未保存更改没有保存。</translation>
        </message>
        <message>
            <source>New Theme %1</source>
            <translation>新主题 %1</translation>
        </message>
        <message>
            <source>New Lower Third Theme</source>
            <translation>新建下方字幕主题</translation>
        </message>
        <message>
            <source>Delete this theme? This cannot be undone.</source>
            <translation>删除此主题？此操作无法撤销。</translation>
        </message>
        <message>
            <source>Delete %1 themes? This cannot be undone.</source>
            <translation>删除 %1 个主题？此操作无法撤销。</translation>
        </message>
        <message>
            <source>Delete themes</source>
            <translation>删除主题</translation>
        </message>
        <message>
            <source>MOTION</source>
            <translation>动画</translation>
        </message>
        <message>
            <source>None</source>
            <translation>无</translation>
        </message>
        <message>
            <source>Designed (keep)</source>
            <translation>按设计（保留）</translation>
        </message>
        <message>
            <source>IN</source>
            <translation>进入</translation>
        </message>
        <message>
            <source>OUT</source>
            <translation>退出</translation>
        </message>
        <message>
            <source>DURATION</source>
            <translation>时长</translation>
        </message>
        <message>
            <source>DELAY</source>
            <translation>延迟</translation>
        </message>
        <message>
            <source>Linear</source>
            <translation>线性</translation>
        </message>
        <message>
            <source>Ease in</source>
            <translation>缓入</translation>
        </message>
        <message>
            <source>Ease out</source>
            <translation>缓出</translation>
        </message>
        <message>
            <source>Ease in and out</source>
            <translation>缓入缓出</translation>
        </message>
        <message>
            <source>Smooth stop</source>
            <translation>平滑停止</translation>
        </message>
        <message>
            <source>Overshoot</source>
            <translation>回弹</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>自定义</translation>
        </message>
        <message>
            <source>EASING</source>
            <translation>缓动</translation>
        </message>
        <message>
            <source>Whole</source>
            <translation>整体</translation>
        </message>
        <message>
            <source>Letters</source>
            <translation>逐字母</translation>
        </message>
        <message>
            <source>Words</source>
            <translation>逐词</translation>
        </message>
        <message>
            <source>STYLE</source>
            <translation>样式</translation>
        </message>
        <message>
            <source>Fade</source>
            <translation>淡入淡出</translation>
        </message>
        <message>
            <source>Rise</source>
            <translation>上升</translation>
        </message>
        <message>
            <source>Drop</source>
            <translation>下落</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>缩放</translation>
        </message>
        <message>
            <source>Blur</source>
            <translation>模糊</translation>
        </message>
        <message>
            <source>STAGGER</source>
            <translation>错开</translation>
        </message>
        <message>
            <source>SCALE</source>
            <translation>缩放</translation>
        </message>
        <message>
            <source>This object</source>
            <translation>此对象</translation>
        </message>
        <message>
            <source>Whole graphic</source>
            <translation>整个图形</translation>
        </message>
        <message>
            <source>ON NEXT</source>
            <translation>切到下一张时</translation>
        </message>
        <message>
            <source>Any</source>
            <translation>任意</translation>
        </message>
        <message>
            <source>Longer words shrink to fit this many lines before they spill over</source>
            <translation>较长的文字会先缩小以容纳在这么多行内，再溢出</translation>
        </message>
        <message>
            <source>MAX LINES</source>
            <translation>最多行数</translation>
        </message>
        <message>
            <source>Press Play to watch the whole lower third.</source>
            <translation>按“播放”查看完整的下方字幕。</translation>
        </message>
        <message>
            <source>No objects yet</source>
            <translation>还没有对象</translation>
        </message>
        <message>
            <source>Double-click to rename</source>
            <translation>双击重命名</translation>
        </message>
        <message>
            <source>Bring forward</source>
            <translation>上移一层</translation>
        </message>
        <message>
            <source>Send backward</source>
            <translation>下移一层</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>隐藏</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>显示</translation>
        </message>
        <message>
            <source>Rename object</source>
            <translation>重命名对象</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>名称</translation>
        </message>
        <message>
            <source>No image chosen</source>
            <translation>未选择图片</translation>
        </message>
        <message>
            <source>IMAGE</source>
            <translation>图片</translation>
        </message>
        <message>
            <source>Choose image…</source>
            <translation>选择图片…</translation>
        </message>
        <message>
            <source>Choose image</source>
            <translation>选择图片</translation>
        </message>
        <message>
            <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</source>
            <translation>图片 (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</translation>
        </message>
        <message>
            <source>OPACITY</source>
            <translation>不透明度</translation>
        </message>
        <message>
            <source>Front</source>
            <translation>最前</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>最后</translation>
        </message>
        <message>
            <source>POSITION</source>
            <translation>位置</translation>
        </message>
        <message>
            <source>Align left</source>
            <translation>左对齐</translation>
        </message>
        <message>
            <source>Centre horizontally</source>
            <translation>水平居中</translation>
        </message>
        <message>
            <source>Align right</source>
            <translation>右对齐</translation>
        </message>
        <message>
            <source>Align top</source>
            <translation>顶端对齐</translation>
        </message>
        <message>
            <source>Centre vertically</source>
            <translation>垂直居中</translation>
        </message>
        <message>
            <source>Align bottom</source>
            <translation>底端对齐</translation>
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
            <translation>宽</translation>
        </message>
        <message>
            <source>H</source>
            <translation>高</translation>
        </message>
        <message>
            <source>ROTATE</source>
            <translation>旋转</translation>
        </message>
        <message>
            <source>BUILD (ENTRANCE)</source>
            <translation>出场（进入）</translation>
        </message>
        <message>
            <source>Fade in</source>
            <translation>淡入</translation>
        </message>
        <message>
            <source>Slide up</source>
            <translation>向上滑入</translation>
        </message>
        <message>
            <source>Slide down</source>
            <translation>向下滑入</translation>
        </message>
        <message>
            <source>Slide left</source>
            <translation>向左滑入</translation>
        </message>
        <message>
            <source>Slide right</source>
            <translation>向右滑入</translation>
        </message>
        <message>
            <source>Scale in</source>
            <translation>缩放进入</translation>
        </message>
        <message>
            <source>Delete object</source>
            <translation>删除对象</translation>
        </message>
        <message>
            <source>SHAPE</source>
            <translation>形状</translation>
        </message>
        <message>
            <source>FILL</source>
            <translation>填充</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>填充</translation>
        </message>
        <message>
            <source>KIND</source>
            <translation>类型</translation>
        </message>
        <message>
            <source>Rect</source>
            <translation>矩形</translation>
        </message>
        <message>
            <source>Round</source>
            <translation>圆角</translation>
        </message>
        <message>
            <source>Pill</source>
            <translation>胶囊</translation>
        </message>
        <message>
            <source>Oval</source>
            <translation>椭圆</translation>
        </message>
        <message>
            <source>Size to text</source>
            <translation>适应文字</translation>
        </message>
        <message>
            <source>Grow and shrink with the text, so a long name never overflows its bar</source>
            <translation>随文字伸缩，长名字也不会超出其字幕条</translation>
        </message>
        <message>
            <source>SIDES</source>
            <translation>左右</translation>
        </message>
        <message>
            <source>TOP/BOT</source>
            <translation>上下</translation>
        </message>
        <message>
            <source>STRIP</source>
            <translation>条带</translation>
        </message>
        <message>
            <source>Top</source>
            <translation>上</translation>
        </message>
        <message>
            <source>Bottom</source>
            <translation>下</translation>
        </message>
        <message>
            <source>THICK</source>
            <translation>粗细</translation>
        </message>
        <message>
            <source>Lyrics</source>
            <translation>歌词</translation>
        </message>
        <message>
            <source>Bible</source>
            <translation>圣经</translation>
        </message>
        <message>
            <source>Static</source>
            <translation>静态</translation>
        </message>
        <message>
            <source>Animated</source>
            <translation>动画</translation>
        </message>
        <message>
            <source>Compare %1 Translations</source>
            <translation>对照 %1 个译本</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>标题</translation>
        </message>
        <message>
            <source>Blank</source>
            <translation>空白</translation>
        </message>
        <message>
            <source>Compare 2 Translations</source>
            <translation>对照 2 个译本</translation>
        </message>
        <message>
            <source>Compare 3 Translations</source>
            <translation>对照 3 个译本</translation>
        </message>
        <message>
            <source>Compare 4 Translations</source>
            <translation>对照 4 个译本</translation>
        </message>
        <message>
            <source>Lower Third</source>
            <translation>下方字幕</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>重命名</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>复制</translation>
        </message>
        <message>
            <source>Use for %1</source>
            <translation>用于%1</translation>
        </message>
        <message>
            <source>Reset layout</source>
            <translation>重置布局</translation>
        </message>
        <message>
            <source>Replace the objects in the “%1” template with the built-in layout?

This cannot be undone with Close — use Undo if you change your mind.</source>
            <translation>用内置布局替换“%1”模板中的对象？

关闭窗口无法撤销此操作 — 如果改变主意，请使用“撤销”。</translation>
        </message>
        <message>
            <source>Horizontal alignment</source>
            <translation>水平对齐</translation>
        </message>
        <message>
            <source>Vertical alignment</source>
            <translation>垂直对齐</translation>
        </message>
        <message>
            <source>Stroke</source>
            <translation>描边</translation>
        </message>
        <message>
            <source>Shadow</source>
            <translation>阴影</translation>
        </message>
        <message>
            <source>Opacity</source>
            <translation>不透明度</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>角度</translation>
        </message>
        <message>
            <source>Offset</source>
            <translation>偏移</translation>
        </message>
        <message>
            <source>Compare %1 — verse</source>
            <translation>对照 %1 — 经节</translation>
        </message>
        <message>
            <source>Compare %1 — translation</source>
            <translation>对照 %1 — 译本</translation>
        </message>
        <message>
            <source>Section label</source>
            <translation>段落名称</translation>
        </message>
        <message>
            <source>Verse text</source>
            <translation>经文</translation>
        </message>
        <message>
            <source>Reference</source>
            <translation>出处</translation>
        </message>
        <message>
            <source>Translation</source>
            <translation>译本</translation>
        </message>
        <message>
            <source>Reference and translation</source>
            <translation>出处和译本</translation>
        </message>
        <message>
            <source>Subtitle</source>
            <translation>副标题</translation>
        </message>
        <message>
            <source>Custom text…</source>
            <translation>自定义文字…</translation>
        </message>
        <message>
            <source>Text up or down</source>
            <translation>放大或缩小文字</translation>
        </message>
        <message>
            <source>Text up</source>
            <translation>放大文字</translation>
        </message>
        <message>
            <source>Text down</source>
            <translation>缩小文字</translation>
        </message>
        <message>
            <source>Fills the box: as large as fits, bigger or smaller than the font size.</source>
            <translation>填满文本框：尽可能大，可大于或小于字号。</translation>
        </message>
        <message>
            <source>Never smaller than the font size; grows into empty space.</source>
            <translation>绝不小于字号；会放大填满空白。</translation>
        </message>
        <message>
            <source>Never larger than the font size; shrinks only when the text would overflow.</source>
            <translation>绝不大于字号；只在文字会溢出时缩小。</translation>
        </message>
        <message>
            <source>Always the font size above. Long text runs past the box.</source>
            <translation>始终使用上方的字号。长文字会超出文本框。</translation>
        </message>
        <message>
            <source>CONTENT</source>
            <translation>内容</translation>
        </message>
        <message>
            <source>Fixed text</source>
            <translation>固定文字</translation>
        </message>
        <message>
            <source>Import a font file (.ttf / .otf / .ttc)</source>
            <translation>导入字体文件（.ttf / .otf / .ttc）</translation>
        </message>
        <message>
            <source>Bold</source>
            <translation>粗体</translation>
        </message>
        <message>
            <source>Italic</source>
            <translation>斜体</translation>
        </message>
        <message>
            <source>Underline</source>
            <translation>下划线</translation>
        </message>
        <message>
            <source>Strikethrough</source>
            <translation>删除线</translation>
        </message>
        <message>
            <source>Starting size — Scaling adjusts it to the box</source>
            <translation>起始字号 — “缩放”会根据文本框调整</translation>
        </message>
        <message>
            <source>Font size</source>
            <translation>字号</translation>
        </message>
        <message>
            <source>All Caps</source>
            <translation>全部大写</translation>
        </message>
        <message>
            <source>Capitalization</source>
            <translation>大小写</translation>
        </message>
        <message>
            <source>Text Color</source>
            <translation>文字颜色</translation>
        </message>
        <message>
            <source>Scaling</source>
            <translation>缩放</translation>
        </message>
        <message>
            <source>Min</source>
            <translation>最小</translation>
        </message>
        <message>
            <source>Max</source>
            <translation>最大</translation>
        </message>
        <message>
            <source>Size limits</source>
            <translation>大小限制</translation>
        </message>
        <message>
            <source>One word per line</source>
            <translation>每行一个词</translation>
        </message>
        <message>
            <source>One character per line</source>
            <translation>每行一个字</translation>
        </message>
        <message>
            <source>Remove line returns</source>
            <translation>去掉换行</translation>
        </message>
        <message>
            <source>Replace line returns</source>
            <translation>替换换行</translation>
        </message>
        <message>
            <source>Line Transform</source>
            <translation>行转换</translation>
        </message>
        <message>
            <source>Replace with</source>
            <translation>替换为</translation>
        </message>
        <message>
            <source>Import Fonts</source>
            <translation>导入字体</translation>
        </message>
        <message>
            <source>Fonts (*.ttf *.otf *.ttc *.otc)</source>
            <translation>字体 (*.ttf *.otf *.ttc *.otc)</translation>
        </message>
    </context>
    <context>
        <name>ryx::TimersSection</name>
        <message>
            <source>TIMERS</source>
            <translation>计时器</translation>
        </message>
        <message>
            <source>SPEAKER TIMER</source>
            <translation>讲员计时器</translation>
        </message>
        <message>
            <source>Stop Timer</source>
            <translation>停止计时器</translation>
        </message>
        <message>
            <source>START SPEAKER TIMER</source>
            <translation>开始讲员计时</translation>
        </message>
        <message>
            <source>DURATION</source>
            <translation>时长</translation>
        </message>
        <message>
            <source>m</source>
            <translation>分</translation>
        </message>
        <message>
            <source>s</source>
            <translation>秒</translation>
        </message>
        <message>
            <source>ROUTE</source>
            <translation>发送到</translation>
        </message>
        <message>
            <source>Optional label (e.g. Sermon)</source>
            <translation>可选标签（如：讲道）</translation>
        </message>
        <message>
            <source>START</source>
            <translation>开始</translation>
        </message>
        <message>
            <source>TIMER DISPLAY</source>
            <translation>计时器显示</translation>
        </message>
        <message>
            <source>SIZE</source>
            <translation>大小</translation>
        </message>
        <message>
            <source>TIME-UP</source>
            <translation>时间到</translation>
        </message>
        <message>
            <source>TIME UP</source>
            <translation>时间到</translation>
        </message>
        <message>
            <source>ROUTE %1</source>
            <translation>发送到 %1</translation>
        </message>
        <message>
            <source>CURRENT CUE — manual advance only</source>
            <translation>当前提示 — 仅手动前进</translation>
        </message>
        <message>
            <source>No cue live</source>
            <translation>没有正在播出的提示</translation>
        </message>
        <message>
            <source>CURRENT CUE — AUTO-ADVANCING IN</source>
            <translation>当前提示 — 自动前进倒计时</translation>
        </message>
        <message>
            <source>No cues with auto-advance set. Add one in the cue editor (per-cue "Auto Advance" seconds).</source>
            <translation>没有设置自动前进的提示。请在提示编辑器中为提示设置“自动前进”秒数。</translation>
        </message>
        <message>
            <source>AUTO-ADVANCE CUES</source>
            <translation>自动前进的提示</translation>
        </message>
    </context>
    <context>
        <name>ryx::TranscriptSection</name>
        <message>
            <source>Sermon outline, scripture references, key points…</source>
            <translation>讲道大纲、经文出处、要点…</translation>
        </message>
        <message>
            <source>Operator scratchpad — pre-service reminders, cue tweaks, audio notes…</source>
            <translation>操作员便笺 — 聚会前提醒、提示调整、音频备注…</translation>
        </message>
        <message>
            <source>TRANSCRIPT</source>
            <translation>转写</translation>
        </message>
        <message>
            <source>SERMON</source>
            <translation>讲道</translation>
        </message>
        <message>
            <source>NOTES</source>
            <translation>备注</translation>
        </message>
        <message>
            <source>RE-ID</source>
            <translation>重新识别</translation>
        </message>
        <message>
            <source>TRANSCRIPT IDLE</source>
            <translation>转写空闲</translation>
        </message>
        <message>
            <source>Start detection to see live transcription</source>
            <translation>开始识别即可看到实时转写</translation>
        </message>
        <message>
            <source>TRANSCRIPT LIVE</source>
            <translation>实时转写中</translation>
        </message>
        <message>
            <source>Listening…</source>
            <translation>正在聆听…</translation>
        </message>
    </context>
    <context>
        <name>ryx::TranslationOverlayDialog</name>
        <message>
            <source>English</source>
            <translation>英语</translation>
        </message>
        <message>
            <source>Spanish</source>
            <translation>西班牙语</translation>
        </message>
        <message>
            <source>French</source>
            <translation>法语</translation>
        </message>
        <message>
            <source>German</source>
            <translation>德语</translation>
        </message>
        <message>
            <source>Portuguese</source>
            <translation>葡萄牙语</translation>
        </message>
        <message>
            <source>Korean</source>
            <translation>韩语</translation>
        </message>
        <message>
            <source>Chinese</source>
            <translation>中文</translation>
        </message>
        <message>
            <source>Arabic</source>
            <translation>阿拉伯语</translation>
        </message>
        <message>
            <source>Translation Overlay</source>
            <translation>传译字幕叠加</translation>
        </message>
        <message>
            <source>TRANSLATION OVERLAY</source>
            <translation>传译字幕叠加</translation>
        </message>
        <message>
            <source>TEXT</source>
            <translation>文字</translation>
        </message>
        <message>
            <source>LANGUAGE</source>
            <translation>语言</translation>
        </message>
        <message>
            <source>POSITION</source>
            <translation>位置</translation>
        </message>
        <message>
            <source>STYLE</source>
            <translation>样式</translation>
        </message>
        <message>
            <source>PREVIEW</source>
            <translation>预览</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>清除</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
    </context>
    <context>
        <name>ryx::TransportKeys</name>
        <message>
            <source>Next slide, or next verse of a scripture cue</source>
            <translation>下一张幻灯片，或经文提示的下一节</translation>
        </message>
        <message>
            <source>Previous slide, or previous verse of a scripture cue</source>
            <translation>上一张幻灯片，或经文提示的上一节</translation>
        </message>
        <message>
            <source>Slide row below</source>
            <translation>下一行幻灯片</translation>
        </message>
        <message>
            <source>Slide row above</source>
            <translation>上一行幻灯片</translation>
        </message>
        <message>
            <source>Blank or show the output</source>
            <translation>清屏或显示输出</translation>
        </message>
        <message>
            <source>Play or pause a live video</source>
            <translation>播放或暂停播出中的视频</translation>
        </message>
        <message>
            <source>Delete the selection</source>
            <translation>删除所选内容</translation>
        </message>
    </context>
    <context>
        <name>ryx::VenuesDialog</name>
        <message>
            <source>Venues</source>
            <translation>场地</translation>
        </message>
        <message>
            <source>VENUES</source>
            <translation>场地</translation>
        </message>
        <message>
            <source>New venue name…</source>
            <translation>新场地名称…</translation>
        </message>
        <message>
            <source>Create venue from current screen + output config</source>
            <translation>用当前屏幕和输出设置创建场地</translation>
        </message>
        <message>
            <source>Pick a venue</source>
            <translation>选择场地</translation>
        </message>
        <message>
            <source>Or type a name on the left to capture the current screen + output configuration as a new venue profile.</source>
            <translation>或在左侧输入名称，把当前屏幕和输出设置保存为新的场地配置。</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>重命名</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>Switch to this venue</source>
            <translation>切换到此场地</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>%1 profiles</source>
            <translation>%1 个配置</translation>
        </message>
        <message>
            <source>No venues yet.
Use the field above to capture
the current setup.</source>
            <translation>还没有场地。
使用上方的输入框
保存当前设置。</translation>
        </message>
        <message>
            <source>Rename venue</source>
            <translation>重命名场地</translation>
        </message>
        <message>
            <source>Venue name</source>
            <translation>场地名称</translation>
        </message>
        <message>
            <source>There is already a venue called “%1”.</source>
            <translation>已有名为“%1”的场地。</translation>
        </message>
    </context>
    <context>
        <name>ryx::VideoTransportRow</name>
        <message>
            <source>Play / pause (Space)</source>
            <translation>播放 / 暂停（空格）</translation>
        </message>
        <message>
            <source>Drag to scrub the live video</source>
            <translation>拖动以在播出中的视频里定位</translation>
        </message>
        <message>
            <source>Output volume — click to set. This shows the volume, not the signal level.</source>
            <translation>输出音量 — 单击设置。这里显示的是音量，不是信号电平。</translation>
        </message>
        <message>
            <source>Loop this video</source>
            <translation>循环播放此视频</translation>
        </message>
        <message>
            <source>Mute / unmute</source>
            <translation>静音 / 取消静音</translation>
        </message>
    </context>
    <context>
        <name>ryx::WhatsNewDialog</name>
        <message>
            <source>What's New</source>
            <translation>新功能</translation>
        </message>
        <message>
            <source>Version %1</source>
            <translation>版本 %1</translation>
        </message>
        <message>
            <source>Got it</source>
            <translation>知道了</translation>
        </message>
    </context>
</TS>
