// The licences dialog driven with real keys: find-as-you-type, stepping through matches,
// the find bar's keys and colours, and closing; and the notices it shows held against what
// the build links and the npm tree it embeds.
#include "dialogs/OpenSourceLicensesDialog.h"

#include "common/DialogDriver.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringDecoder>
#include <QTest>
#include <QTextBlock>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// Compared whole against the dialog's text in missingNoticesSayWhy, so a change to the dialog's
// wording has to be made here too.
const QString kMissing =
    u"The licence notices are missing from this copy of Kelvane — reinstall it to restore them."_s;
// Looked for as a substring of the field's style sheet. The normal sheet does not contain it, so
// finding it is enough to tell a miss.
const QString kRed = u"#ef4444"_s;

// A shown, active dialog over a small text of its own, so matches sit at known places.
struct Shown {
    explicit Shown(const QString& text = {})
    {
        // The default argument is a null string, which leaves the dialog's own notices in place.
        // An empty string that is not null would replace them with nothing.
        if (!text.isNull())
            dialog.textView()->setPlainText(text);
        dialog.show();
        // The key tests depend on focus, and pressFind asks the application for its focus widget,
        // so the window has to be active before any key is sent.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
    }
    QPlainTextEdit* view() const { return dialog.textView(); }
    QLineEdit* field() const { return dialog.findField(); }
    int selectionStart() const { return view()->textCursor().selectionStart(); }
    QString selected() const { return view()->textCursor().selectedText(); }
    // The keys go to whatever holds the focus, so the first press lands in the text view and a
    // later one can land in the find field. Both routes must open or refresh the bar.
    void pressFind() { QTest::keySequence(QApplication::focusWidget(), QKeySequence(QKeySequence::Find)); }

    OpenSourceLicensesDialog dialog;
};

// A file that cannot be opened and an empty file both give an empty array, so callers check the
// result before comparing with it.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The notices' top-level sections: heading → the text up to the next heading.
struct Notices {
    // Kept in file order, which the hash below does not do; the check on the last section needs
    // that order.
    QStringList headings;
    QHash<QString, QString> sections;
    // Problems are collected as text instead of failing at once, so one run can report several.
    QStringList faults;
};

// Splits the text into lines and looks for a heading as three lines: heavy rule, title, heavy
// rule. The lines after it, light rules included, are gathered under that title until the next
// heading. Text before the first heading belongs to no section.
Notices parseNotices(const QString& text)
{
    const QString heavy(72, QChar(0x2550));
    const QString light(72, QChar(0x2500));
    Notices notices;
    const QStringList lines = text.split(u'\n');
    // The size is tested first, so the two indexed reads cannot run past a text of a single line.
    if (lines.size() < 2 || !lines[0].contains(u"includes the software and content listed below"_s)
        || !lines[1].contains(u"used under the licence shown"_s))
        notices.faults.append(u"the notices do not open with the two lines about what is listed"_s);
    QString current;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        // A rule is a line made wholly of one of the two characters. The test for an empty line is
        // needed because there the count, 0, equals the size, 0.
        const bool rule = !line.isEmpty()
            && (line.count(QChar(0x2550)) == line.size() || line.count(QChar(0x2500)) == line.size());
        if (rule && line != heavy && line != light)
            notices.faults.append(u"line %1 is a rule of %2 characters, not 72"_s.arg(i + 1).arg(line.size()));
        // With the upper rule at index 10, the title is at 11 and the lower rule at 12. Adding 2
        // and then the loop's own step resumes at 13, so the lower rule is not taken for the start
        // of another heading.
        if (line == heavy && i + 2 < lines.size() && lines[i + 2] == heavy) {
            current = lines[i + 1];
            notices.headings.append(current);
            i += 2;
            continue;
        }
        if (!current.isEmpty())
            notices.sections[current] += line + u'\n';
    }
    // With no headings the index is -1, for which value() gives an empty string, so a text without
    // sections is reported as a fault and nothing is read out of range.
    if (notices.headings.value(notices.headings.size() - 1) != u"Shared licence texts"_s)
        notices.faults.append(u"the last section is not \"Shared licence texts\""_s);
    return notices;
}

} // namespace

class LicensesTest : public QObject {
    Q_OBJECT

private slots:
    // What the notices name is exactly what the targets link, what the npm tree brings and
    // the few listed by hand; each in its section, npm packages with their pinned version
    // and licence.
    void noticesNameWhatShips()
    {
        const QByteArray bytes = readFile(u":/licenses/OpenSourceLicenses.txt"_s);
        QVERIFY(!bytes.isEmpty());
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8(bytes);
        // The decoder's error flag is set while the string above is being made, so it has to be
        // read after that line. It catches bytes that are not valid UTF-8.
        QVERIFY(!utf8.hasError());
        // The text must come back from the editor unchanged. Carriage returns in the file would
        // fail here, because the editor turns them into plain line breaks.
        QCOMPARE(OpenSourceLicensesDialog().textView()->toPlainText(), text);
        const Notices notices = parseNotices(text);
        QStringList faults = notices.faults;

        QStringList linked, system;
        // Starts with the shared texts because no single entry in the list claims them; the loop
        // over the headings at the end would otherwise report that section as left over.
        QSet<QString> claimed{u"Shared licence texts"_s};
        QStringList listedLibraries;
        QHash<QString, QString> npm;
        // One entry a line: a kind, a space, then fields parted by bars. An unreadable list splits
        // into one empty entry, which is why more than one is required below.
        const QStringList entries = QString::fromUtf8(readFile(QStringLiteral(KELVANE_SHIPPED_LIST))).split(u'\n');
        QVERIFY(entries.size() > 1);
        // Looks up a section's body and marks its heading as claimed. An absent heading adds a
        // fault and gives an empty body, so a caller that searches the body for a name then adds a
        // second fault.
        auto section = [&](const QString& heading) {
            if (!notices.sections.contains(heading))
                faults.append(u"no section \"%1\""_s.arg(heading));
            claimed.insert(heading);
            return notices.sections.value(heading);
        };
        for (const QString& entry : entries) {
            const QString kind = entry.section(u' ', 0, 0);
            // Takes everything after the first space, so headings that contain spaces stay whole.
            const QString rest = entry.section(u' ', 1);
            const QStringList fields = rest.split(u'|');
            if (kind == u"linked"_s) {
                linked.append(rest);
            } else if (kind == u"system"_s) {
                system.append(rest);
            } else if (kind == u"library"_s) {
                // The fields are the name as linked, the heading of its section, and the wording
                // that section must contain.
                QCOMPARE(fields.size(), 3);
                listedLibraries.append(fields[0]);
                if (!section(fields[1]).contains(fields[2]))
                    faults.append(u"section \"%1\" does not name %2"_s.arg(fields[1], fields[2]));
            } else if (kind == u"npm"_s) {
                // The fields are the package name and the heading of its section; several packages
                // may share one heading.
                QCOMPARE(fields.size(), 2);
                npm.insert(fields[0], fields[1]);
            } else if (kind == u"other"_s) {
                section(rest);
            }
        }
        // Guards against a list without linked entries, for which the next loop would find nothing
        // to object to.
        QVERIFY(linked.contains(u"Qt6::Widgets"_s));
        // Checked in both directions: here a linked item needs a library or system entry, and in
        // the next loop a library entry needs something that links it.
        for (const QString& item : linked) {
            if (!listedLibraries.contains(item) && !system.contains(item))
                faults.append(u"%1 is linked but has no entry in the shipped libraries"_s.arg(item));
        }
        for (const QString& item : listedLibraries) {
            if (!linked.contains(item))
                faults.append(u"%1 is listed as shipped but no target links it"_s.arg(item));
        }

        const QJsonObject pins =
            QJsonDocument::fromJson(readFile(QStringLiteral(KELVANE_THIRD_PARTY "/package.json")))
                .object()
                .value(u"dependencies"_s)
                .toObject();
        const QJsonObject locked =
            QJsonDocument::fromJson(readFile(QStringLiteral(KELVANE_THIRD_PARTY "/package-lock.json")))
                .object()
                .value(u"packages"_s)
                .toObject();
        // Unreadable or malformed JSON gives empty objects, which would leave the comparisons
        // below with nothing to compare.
        QVERIFY(!pins.isEmpty() && !locked.isEmpty());
        // The keys of a hash come in no fixed order, so both lists are sorted before they are
        // compared.
        QStringList pinned = pins.keys(), listedNpm = npm.keys();
        pinned.sort();
        listedNpm.sort();
        QCOMPARE(listedNpm, pinned);
        for (const QString& name : pinned) {
            // The lock file keys packages by install path, so the prefix picks the copy at the top
            // of the tree.
            const QJsonObject package = locked.value(u"node_modules/"_s + name).toObject();
            const QString version = package.value(u"version"_s).toString();
            const QString licence = package.value(u"license"_s).toString();
            // Plain string equality, so the dependency must be pinned exactly: a range such as
            // "^1.2.3" does not equal the locked "1.2.3".
            QCOMPARE(version, pins.value(name).toString());
            const QString body = section(npm.value(name));
            if (!body.contains(name + u' ' + version))
                faults.append(u"section \"%1\" does not name %2 %3"_s.arg(npm.value(name), name, version));
            // The empty case is tested by itself because every text contains the empty string, so
            // a package without a licence would otherwise pass.
            if (licence.isEmpty() || !body.contains(licence, Qt::CaseInsensitive))
                faults.append(u"section \"%1\" does not name the licence %2"_s.arg(npm.value(name), licence));
        }

        // The reverse of the lookups above: a section that no entry claimed is left from something
        // no longer listed.
        for (const QString& heading : notices.headings) {
            if (!claimed.contains(heading))
                faults.append(u"section \"%1\" names nothing the build ships"_s.arg(heading));
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; "_s)));
    }

    void typingSelectsAndWrapsToAMatchAbove()
    {
        Shown shown(u"grace and mercy\nfaith\nhope and love"_s);
        QTest::keyClick(shown.view(), Qt::Key_End, Qt::ControlModifier);
        // Proves that the cursor left the start, here for position 35. From position 0 the match
        // would lie ahead and no wrap would be needed.
        const int end = shown.view()->textCursor().position();
        QVERIFY(end > 0);
        shown.pressFind();
        QVERIFY(shown.field()->hasFocus());
        // Typed in capitals to show that case is ignored. "grace and " is 10 characters long, so
        // the match starts at 10.
        QTest::keyClicks(shown.field(), u"MER"_s);
        QCOMPARE(shown.selected(), u"mer"_s);
        QCOMPARE(shown.selectionStart(), 10);
        // The match under the cursor stays while it still matches.
        QTest::keyClicks(shown.field(), u"cy"_s);
        QCOMPARE(shown.selected(), u"mercy"_s);
        QCOMPARE(shown.selectionStart(), 10);
        QCOMPARE(shown.field()->styleSheet().contains(kRed), false);
    }

    void aMissTurnsTheFieldRedUntilCleared()
    {
        Shown shown(u"grace and mercy"_s);
        shown.pressFind();
        QTest::keyClicks(shown.field(), u"grz"_s);
        // "gr" matched and the "z" did not, so a miss also drops the selection made by the letters
        // before it.
        QCOMPARE(shown.selected(), QString());
        QVERIFY(shown.field()->styleSheet().contains(u"color:#ef4444;border:1px solid #ef4444"_s));
        // Backspace to a matching text is no longer a miss.
        QTest::keyClick(shown.field(), Qt::Key_Backspace);
        QCOMPARE(shown.selected(), u"gr"_s);
        QVERIFY(!shown.field()->styleSheet().contains(kRed));
        QTest::keyClicks(shown.field(), u"zz"_s);
        QVERIFY(shown.field()->styleSheet().contains(kRed));
        // Selecting the whole text and deleting it goes from a miss straight to an empty field,
        // with no matching text in between to clear the red.
        QTest::keyClick(shown.field(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(shown.field(), Qt::Key_Backspace);
        QCOMPARE(shown.field()->text(), QString());
        QCOMPARE(shown.field()->styleSheet(),
                 u"QLineEdit{background:#080808;color:white;border:1px solid #2a2a2a;border-radius:6px;padding:3px 6px;}"_s);
        QVERIFY(!shown.dialog.search(QString()));
    }

    void stepKeysWalkTheMatches_data()
    {
        QTest::addColumn<QKeySequence>("next");
        QTest::addColumn<QKeySequence>("previous");
        QTest::newRow("Return") << QKeySequence(Qt::Key_Return) << QKeySequence(Qt::ShiftModifier | Qt::Key_Return);
        // Qt has separate key codes for Return and the keypad's Enter, and the latter carries the
        // keypad modifier, so both are tried.
        QTest::newRow("Enter") << QKeySequence(Qt::KeypadModifier | Qt::Key_Enter)
                               << QKeySequence(Qt::ShiftModifier | Qt::KeypadModifier | Qt::Key_Enter);
        // Takes the platform's first binding. A platform without one gives an empty sequence,
        // which the test's first check rejects.
        QTest::newRow("find next and previous")
            << QKeySequence::keyBindings(QKeySequence::FindNext).value(0)
            << QKeySequence::keyBindings(QKeySequence::FindPrevious).value(0);
    }
    void stepKeysWalkTheMatches()
    {
        QFETCH(QKeySequence, next);
        QFETCH(QKeySequence, previous);
        QVERIFY(!next.isEmpty() && !previous.isEmpty());
        Shown shown(u"one two One three one"_s);
        // Return in a dialog can also trigger its default button, so the spy makes sure that
        // stepping never accepts the dialog.
        QSignalSpy accepted(&shown.dialog, &QDialog::accepted);
        shown.pressFind();
        QTest::keyClicks(shown.field(), u"one"_s);
        QCOMPARE(shown.selectionStart(), 0);
        QList<int> starts;
        for (int i = 0; i < 3; ++i) {
            QTest::keySequence(shown.field(), next);
            starts.append(shown.selectionStart());
        }
        // The matches start at 0, 8 and 18, case ignored. Three steps forward from 0 give 8, 18
        // and, wrapping at the end, 0.
        QCOMPARE(starts, (QList<int>{8, 18, 0}));
        starts.clear();
        for (int i = 0; i < 3; ++i) {
            QTest::keySequence(shown.field(), previous);
            starts.append(shown.selectionStart());
        }
        // Going back from 0 wraps to the last match first, then returns through 8 to 0.
        QCOMPARE(starts, (QList<int>{18, 8, 0}));
        QCOMPARE(shown.selected(), u"one"_s);
        QVERIFY(shown.dialog.isVisible());
        QCOMPARE(accepted.count(), 0);
    }

    void escapeHidesTheBarAndKeepsItsText()
    {
        Shown shown(u"grace and mercy"_s);
        QVERIFY(shown.dialog.findBar()->isHidden());
        shown.pressFind();
        QTest::keyClicks(shown.field(), u"hymn"_s);
        QVERIFY(shown.field()->styleSheet().contains(kRed));
        // A dialog closes on Escape by default, so the open bar has to take the key first; the
        // checks below see the bar gone and the dialog still there.
        QTest::keyClick(shown.field(), Qt::Key_Escape);
        QVERIFY(shown.dialog.isVisible());
        QVERIFY(shown.dialog.findBar()->isHidden());
        QVERIFY(shown.view()->hasFocus());
        QCOMPARE(shown.field()->text(), u"hymn"_s);
        QVERIFY(shown.field()->styleSheet().contains(kRed));
        // Opened again, the bar keeps its text, selected, and starts from the normal colour.
        shown.pressFind();
        QVERIFY(shown.dialog.findBar()->isVisible());
        QCOMPARE(shown.field()->selectedText(), u"hymn"_s);
        QVERIFY(!shown.field()->styleSheet().contains(kRed));
    }

    void theFindKeyAgainSelectsTheText()
    {
        Shown shown(u"grace and mercy"_s);
        shown.pressFind();
        QTest::keyClicks(shown.field(), u"and"_s);
        // End leaves the field without a selection, so the one seen later must come from the
        // second press of the find key.
        QTest::keyClick(shown.field(), Qt::Key_End);
        QCOMPARE(shown.field()->selectedText(), QString());
        shown.pressFind();
        QVERIFY(shown.field()->hasFocus());
        QCOMPARE(shown.field()->selectedText(), u"and"_s);
        // Opening an open bar searches nothing: the match stays.
        QCOMPARE(shown.selected(), u"and"_s);
    }

    void returnInTheTextViewAccepts_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("accepts");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
        QTest::newRow("Shift+Return") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << false;
        QTest::newRow("Ctrl+Return") << int(Qt::Key_Return) << int(Qt::ControlModifier) << false;
    }
    void returnInTheTextViewAccepts()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, accepts);
        // No text is passed, so the view holds the real notices, which the last check compares
        // again to show that the key inserted no line break.
        Shown shown;
        QVERIFY(shown.view()->hasFocus());
        QSignalSpy accepted(&shown.dialog, &QDialog::accepted);
        QTest::keyClick(shown.view(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(accepted.count(), accepts ? 1 : 0);
        QCOMPARE(shown.dialog.isVisible(), !accepts);
        QCOMPARE(shown.view()->toPlainText(), QString::fromUtf8(readFile(u":/licenses/OpenSourceLicenses.txt"_s)));
    }

    // Without the notices compiled in, the dialog says so and still opens and closes.
    void missingNoticesSayWhy()
    {
        // Declared before the resource is unregistered, so the notices come back however this
        // function ends, even when a failed check returns early. Other tests in this class read
        // them.
        struct Restore {
            ~Restore() { Q_INIT_RESOURCE(licenses); }
        } restore;
        Q_CLEANUP_RESOURCE(licenses);
        QVERIFY(!QFile::exists(u":/licenses/OpenSourceLicenses.txt"_s));

        test::DialogDriver driver;
        bool driven = false;
        // Handed over before exec(), which blocks until the dialog closes: the Return sent in this
        // callback is what ends it.
        driver.drive<OpenSourceLicensesDialog>([&](OpenSourceLicensesDialog* dialog) {
            QCOMPARE(dialog->textView()->toPlainText(), kMissing);
            QCOMPARE(dialog->textView()->document()->blockCount(), 1);
            QTest::keyClick(dialog->textView(), Qt::Key_Return);
            // Set last, because a failed comparison returns from the lambda alone; the flag then
            // stays false and the check after exec() notices.
            driven = true;
        });
        OpenSourceLicensesDialog dialog;
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QVERIFY(driven);
        QCOMPARE(driver.seen(), QStringList{u"Open Source Licenses"_s});
    }
};

QTEST_MAIN(LicensesTest)
#include "tst_licenses.moc"
