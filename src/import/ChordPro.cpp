#include "import/ChordPro.h"

#include <QRegularExpression>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

bool isLyricSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c.category() == QChar::Separator_Space;
}

// Chords out: everything from a "[" to the next "]"; a stray "]" goes alone, a "[" never
// closed takes the rest of the line. Runs of spaces and tabs become one space.
QString cleanLyricLine(const QString& line)
{
    QString out;
    out.reserve(line.size());
    bool inChord = false;
    bool inBlank = false;
    for (const QChar c : line) {
        if (inChord) {
            inChord = c != u']';
            continue;
        }
        if (c == u'[') {
            inChord = true;
            continue;
        }
        if (c == u']')
            continue;
        if (c == u' ' || c == u'\t') {
            if (!inBlank)
                out.append(u' ');
            inBlank = true;
            continue;
        }
        inBlank = false;
        out.append(c);
    }
    return trimLyricSpace(out);
}

struct Scan {
    QStringList pending;
    std::optional<QString> label;
    QList<Slide> slides;

    void flushStanza()
    {
        QStringList kept;
        for (const QString& line : std::as_const(pending)) {
            QString clean = cleanLyricLine(line);
            if (!clean.isEmpty())
                kept.append(std::move(clean));
        }
        if (!kept.isEmpty()) {
            Slide slide;
            slide.kind = SlideKind::Text;
            slide.lines = std::move(kept);
            slide.sectionLabel = label.value_or(QString());
            slides.append(std::move(slide));
        }
        pending.clear();
        label.reset();
    }
};

} // namespace

ChordProSong parseChordPro(const QString& text)
{
    static const QRegularExpression lineEnd(u"[\\r\\n\\x{0085}\\x{2028}\\x{2029}]"_s);
    Scan scan;
    std::optional<QString> title;
    const QStringList lines = text.split(lineEnd);
    for (const QString& raw : lines) {
        const QString line = trimLyricSpace(raw);
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const std::optional<ChordProDirective> directive = parseChordProDirective(line);
        if (!directive) {
            scan.pending.append(line);
            continue;
        }
        switch (directive->kind) {
        case ChordProDirective::Kind::Title:
            title = directive->value;
            break;
        case ChordProDirective::Kind::SectionStart:
            scan.flushStanza();
            scan.label = directive->label ? *directive->label : titleCaseWords(directive->value);
            break;
        case ChordProDirective::Kind::SectionEnd:
            scan.flushStanza();
            break;
        case ChordProDirective::Kind::Other:
            break;
        }
    }
    scan.flushStanza();

    ChordProSong song;
    song.title = title.value_or(u"Imported Song"_s);
    song.slides = std::move(scan.slides);
    if (song.slides.isEmpty()) {
        Slide blank;
        blank.kind = SlideKind::Blank;
        song.slides.append(std::move(blank));
    }
    return song;
}

std::optional<ChordProDirective> parseChordProDirective(const QString& line)
{
    if (line.size() < 2 || !line.startsWith(u'{') || !line.endsWith(u'}'))
        return std::nullopt;
    const QString inner = line.mid(1, line.size() - 2).trimmed();
    const qsizetype colon = inner.indexOf(u':');
    const QString name = (colon < 0 ? inner : inner.left(colon)).trimmed().toLower();
    const std::optional<QString> argument =
        colon < 0 ? std::nullopt : std::optional<QString>(inner.mid(colon + 1).trimmed());

    ChordProDirective directive;
    if (name == "title"_L1 || name == "t"_L1) {
        directive.kind = ChordProDirective::Kind::Title;
        directive.value = argument.value_or(QString());
    } else if (name.startsWith("start_of_"_L1) || name.startsWith("sov"_L1) || name.startsWith("soc"_L1)
               || name.startsWith("sob"_L1)) {
        directive.kind = ChordProDirective::Kind::SectionStart;
        if (name.startsWith("start_of_"_L1))
            directive.value = name.mid(9);
        else if (name.startsWith("sov"_L1))
            directive.value = u"verse"_s;
        else if (name.startsWith("soc"_L1))
            directive.value = u"chorus"_s;
        else
            directive.value = u"bridge"_s;
        if (argument && !argument->isEmpty())
            directive.label = *argument;
    } else if (name.startsWith("end_of_"_L1) || name == "eov"_L1 || name == "eoc"_L1 || name == "eob"_L1) {
        directive.kind = ChordProDirective::Kind::SectionEnd;
    } else {
        directive.kind = ChordProDirective::Kind::Other;
    }
    return directive;
}

QString titleCaseWords(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar previous = i > 0 ? text.at(i - 1) : QChar();
        const bool startsWord = i == 0 || !(previous.isLetter() || previous == u'\'');
        out.append(startsWord ? text.at(i).toUpper() : text.at(i).toLower());
    }
    return out;
}

QString trimLyricSpace(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isLyricSpace(text.at(begin)))
        ++begin;
    while (end > begin && isLyricSpace(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

} // namespace ryx
