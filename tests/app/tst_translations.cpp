// The interface's catalogues as the tree holds them and as the build compiles them: every
// source text has a finished translation with the source's placeholders, tags and at most the
// source's shortcut marker; the compiled catalogues load and translate; Qt's own catalogues
// lie beside them.
#include "render/widgets/UiLanguage.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

// Holds the compiled .qm files. The .ts sources are read from KELVANE_CATALOGUES instead, and
// catalogue() compares the two.
const QString kTranslations = QStringLiteral(KELVANE_APP_DIR "/translations");

struct Message {
    QString context;
    QString source;
    QString comment;          // the disambiguation, when two same sources differ
    // More than one entry marks a plural message for faults(). A language with a single plural
    // form yields one entry and is checked like plain text.
    QStringList translations; // one, or one per plural form
    QString type;             // "unfinished", "vanished", "obsolete" or empty
};

// Reads a .ts file in one forward pass, filling the last message as its child elements arrive. The
// error text is written only on failure, so the caller must pass it in empty. After an XML error,
// the messages read so far are still returned.
QList<Message> readCatalogue(const QString& path, QString* error)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == "name"_L1) {
            // The context's name comes before its messages and holds for all of them until the
            // next name element.
            context = xml.readElementText();
        } else if (xml.name() == "message"_L1) {
            // Appended at the opening tag, so the branches below can fill in last(). Their
            // isEmpty() checks keep last() from being called on an empty list.
            messages.append({context, {}, {}, {}, {}});
        } else if (xml.name() == "source"_L1 && !messages.isEmpty()) {
            messages.last().source = xml.readElementText();
        } else if (xml.name() == "comment"_L1 && !messages.isEmpty()) {
            messages.last().comment = xml.readElementText();
        } else if (xml.name() == "translation"_L1 && !messages.isEmpty()) {
            messages.last().type = xml.attributes().value("type"_L1).toString();
            // With no source there is nothing to compare. The translations stay empty, so faults()
            // reports such a message only if its type is set.
            if (messages.last().source.isEmpty())
                continue;
            // A plural message holds its forms as children; a plain one its text.
            QString text;
            // Runs to the closing translation tag. Text may come in several pieces, hence the
            // appending, and readElementText() consumes each plural form together with its end
            // tag.
            while (!xml.atEnd()) {
                const auto token = xml.readNext();
                if (token == QXmlStreamReader::Characters)
                    text += xml.text();
                else if (token == QXmlStreamReader::StartElement && xml.name() == "numerusform"_L1)
                    messages.last().translations << xml.readElementText();
                else if (token == QXmlStreamReader::EndElement && xml.name() == "translation"_L1)
                    break;
            }
            // With plural forms present, the collected text is just what stood between them and is
            // dropped. An empty translation element still adds one empty string, which faults()
            // then reports.
            if (messages.last().translations.isEmpty())
                messages.last().translations << text;
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

// Sorting makes order irrelevant but keeps repeats: "%1 of %2" and "%2 的 %1" give the same list,
// while using %1 twice instead of once does not.
QStringList sortedMatches(const QString& text, const QRegularExpression& pattern)
{
    QStringList found;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text))
        found << match.captured(0);
    found.sort();
    return found;
}

QStringList placeholders(const QString& text)
{
    // Takes %1 to %99, the plural count %n, and %L with one digit. A bare percent sign, as in
    // "100%", is no match.
    static const QRegularExpression pattern(u"%(\\d{1,2}|n|L\\d)"_s);
    return sortedMatches(text, pattern);
}

QStringList tags(const QString& text)
{
    // Matches only the start of a tag, "<b" or "</b", so opening and closing tags are told apart
    // but attributes are not compared.
    static const QRegularExpression pattern(u"</?[a-zA-Z][a-zA-Z0-9]*"_s);
    return sortedMatches(text, pattern);
}

// Shortcut markers: an ampersand before a character, not a doubled one nor an entity.
int markers(const QString& text)
{
    // In "&&" the first ampersand is refused for what follows it and the second for what precedes
    // it, so "Songs && Hymns" counts 0, as does "A&nbsp;B", while "&File" counts 1.
    static const QRegularExpression pattern(u"(?<!&)&(?![&\\s]|[a-zA-Z]+;|#\\d+;)"_s);
    return int(sortedMatches(text, pattern).size());
}

QStringList faults(const Message& message)
{
    // Both values go into one arg() call, which fills them in together. Chained calls would
    // replace a "%1" or "%2" inside the source text itself.
    const QString what = u"%1 “%2”"_s.arg(message.context, message.source);
    // A message that isn't finished gets this single line; its placeholders and tags are not
    // looked at.
    if (!message.type.isEmpty())
        return {u"%1 is %2"_s.arg(what, message.type)};
    QStringList found;
    for (const QString& translation : message.translations) {
        if (translation.isEmpty()) {
            found << what + u" has an empty translation"_s;
            continue;
        }
        QStringList wanted = placeholders(message.source);
        QStringList given = placeholders(translation);
        // A plural form may leave the count out ("one" form written as a word).
        if (message.translations.size() > 1) {
            // Removed from both sides, so a form passes with or without %n. Other placeholders
            // such as %1 are still required in every form.
            wanted.removeAll(u"%n"_s);
            given.removeAll(u"%n"_s);
        }
        if (given != wanted)
            found << u"%1: placeholders %2 in “%3”"_s.arg(what, given.join(u' '), translation);
        if (tags(translation) != tags(message.source))
            found << u"%1: tags differ in “%2”"_s.arg(what, translation);
        // A translation may move or drop the marker but not add one: "&File" to "Datei" is 1
        // against 0 and passes, "Save" to "&Speechern" is 0 against 1 and fails.
        const int sourceMarkers = markers(message.source);
        if (markers(translation) > sourceMarkers)
            found << u"%1: a shortcut marker the source has not, in “%2”"_s.arg(what, translation);
    }
    return found;
}

} // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    // Installed translators act on the whole application, so English is asked for again after each
    // row, before the next one starts.
    void cleanup() { ryx::installUiLanguage(u"en"_s, kTranslations); }

    void catalogue_data()
    {
        QTest::addColumn<QString>("code");
        // One row per language the program offers, so a language added there is checked without a
        // change here. English is left out, being the language of the source texts.
        for (const ryx::UiLanguage& language : ryx::availableUiLanguages()) {
            if (language.code != u"en"_s)
                QTest::newRow(qPrintable(language.code)) << language.code;
        }
    }

    void catalogue()
    {
        QFETCH(QString, code);
        QString error;
        const QList<Message> messages = readCatalogue(QStringLiteral(KELVANE_CATALOGUES "/ryx_") + code + u".ts"_s, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Guards against a file that parses but holds next to nothing, for which the loops below
        // would find no fault.
        QVERIFY(messages.size() > 1000);

        // The build's compiled catalogue loads and gives the finished translations.
        QTranslator compiled;
        QVERIFY(compiled.load(u"ryx_"_s + code, kTranslations));
        int sampled = 0;
        for (const Message& message : messages) {
            // Only a finished, single, non-empty translation gives one text to compare. The others
            // are left to faults() further down.
            if (!message.type.isEmpty() || message.translations.size() != 1 || message.translations.constFirst().isEmpty())
                continue;
            const QByteArray comment = message.comment.toUtf8();
            // The disambiguation is part of the lookup key: equal sources with different comments
            // each find their own translation, and null stands for none.
            QCOMPARE(compiled.translate(message.context.toUtf8().constData(), message.source.toUtf8().constData(),
                                        message.comment.isEmpty() ? nullptr : comment.constData()),
                     message.translations.constFirst());
            if (++sampled == 20)
                break;
        }

        QStringList found;
        for (const Message& message : messages)
            found << faults(message);
        // first() must not be asked for more than the list holds, hence the smaller number: 3
        // findings print 3, 55 print 40. All are gathered before failing, so one run shows many.
        for (const QString& finding : std::as_const(found).first(std::min<qsizetype>(found.size(), 40)))
            qWarning().noquote() << finding;
        QVERIFY2(found.isEmpty(), qPrintable(u"%1 faults in %2 texts (the first 40 listed above)"_s.arg(found.size())
                                                 .arg(messages.size())));
    }

    // The checks themselves, on texts a translator could get wrong.
    void faultsFound_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("translation");
        QTest::addColumn<bool>("fault");
        QTest::newRow("same placeholders, moved") << u"%1 of %2"_s << u"%2 的 %1"_s << false;
        QTest::newRow("placeholder lost") << u"%1 of %2"_s << u"%1 von"_s << true;
        QTest::newRow("tag kept") << u"<b>Live</b> now"_s << u"<b>Direkt</b> jetzt"_s << false;
        QTest::newRow("tag lost") << u"<b>Live</b> now"_s << u"Direkt jetzt"_s << true;
        QTest::newRow("marker moved") << u"&File"_s << u"&Datei"_s << false;
        QTest::newRow("marker dropped") << u"&File"_s << u"Datei"_s << false;
        QTest::newRow("marker added") << u"Save"_s << u"&Speichern"_s << true;
        QTest::newRow("doubled ampersand") << u"Songs && Hymns"_s << u"Lieder && Hymnen"_s << false;
        QTest::newRow("entity") << u"A&nbsp;B"_s << u"A&nbsp;B"_s << false;
        QTest::newRow("empty") << u"Save"_s << QString() << true;
    }

    void faultsFound()
    {
        QFETCH(QString, source);
        QFETCH(QString, translation);
        QFETCH(bool, fault);
        // One translation and an empty type take the path of a finished plain message, so the
        // easing for plural forms doesn't apply.
        QCOMPARE(!faults({u"ctx"_s, source, {}, {translation}, {}}).isEmpty(), fault);
    }

    // Beside the program's: Qt's own catalogue for each language, which the program installs.
    void qtCataloguesBeside_data() { catalogue_data(); }

    void qtCataloguesBeside()
    {
        QFETCH(QString, code);
        QVERIFY(QFileInfo::exists(kTranslations + u"/ryx_"_s + code + u".qm"_s));
        // Qt names these two files by other codes than the program does. A new language whose code
        // differs from Qt's needs its own case here.
        const QString qtLocale = code == u"zh-Hans"_s ? u"zh_CN"_s : code == u"pt"_s ? u"pt_BR"_s : code;
        QVERIFY(QFileInfo::exists(kTranslations + u"/qtbase_"_s + qtLocale + u".qm"_s));
        ryx::installUiLanguage(code, kTranslations);
        // translate() returns the source text when no translator knows it, so a changed word shows
        // that Qt's catalogue is in use, not just on disk. A language that also writes "Cancel"
        // would fail here.
        QVERIFY(QCoreApplication::translate("QPlatformTheme", "Cancel") != u"Cancel"_s);
    }
};

QTEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
