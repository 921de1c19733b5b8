/*
 * Holds the fixed word data behind the sounds-like rules: the misheard forms of each lyric word,
 * and the words that cannot support a correction. Entries are compared with the output of
 * foldWord, so they must be lower case, without accents and with straight apostrophes.
 */
#include "detection/lyrics/SoundsLikeTable.h"

using namespace Qt::StringLiterals;

namespace ryx {

const SoundsLikeTable& soundsLikeTable()
{
    // Built on the first call; C++ makes that initialisation thread-safe, which matters because
    // corrector builds call this from a worker.
    static const SoundsLikeTable table = {
        {u"yeshua"_s, {u"is you"_s, u"issue"_s, u"yes you"_s, u"yeshu"_s, u"yeshwa"_s, u"yashua"_s, u"yahshua"_s,
                       u"a shoe"_s, u"ye shua"_s, u"yes hua"_s}},
        {u"yahweh"_s, {u"yah way"_s, u"ya way"_s, u"yahwe"_s, u"yaweh"_s, u"yawe"_s, u"jahweh"_s, u"yah weh"_s}},
        {u"elohim"_s, {u"elo him"_s, u"hello him"_s, u"allow him"_s, u"elohem"_s, u"eloheem"_s, u"elo heem"_s}},
        {u"adonai"_s, {u"adonay"_s, u"adoni"_s, u"adon i"_s, u"add on i"_s, u"adonis"_s}},
        {u"shaddai"_s, {u"shadai"_s, u"shaddei"_s, u"shadow i"_s, u"shad i"_s, u"sha dai"_s, u"shaday"_s}},
        {u"jireh"_s, {u"jira"_s, u"jirah"_s, u"jaira"_s, u"yireh"_s, u"jire"_s, u"jaire"_s}},
        {u"nissi"_s, {u"nisi"_s, u"nissy"_s, u"nicey"_s, u"nissie"_s}},
        {u"rapha"_s, {u"rafa"_s, u"rapa"_s, u"rafah"_s}},
        {u"hosanna"_s, {u"hosana"_s, u"ho sanna"_s, u"osanna"_s, u"hosannah"_s, u"who's anna"_s}},
        {u"maranatha"_s, {u"maranata"_s, u"marana tha"_s, u"mara natha"_s, u"marana ta"_s}},
        {u"ebenezer"_s, {u"ebeneezer"_s, u"eben ezer"_s, u"ebenezar"_s}},
        {u"emmanuel"_s, {u"immanuel"_s, u"emanuel"_s, u"imanuel"_s}},
        {u"golgotha"_s, {u"golgatha"_s, u"gol gotha"_s}},
    };
    return table;
}

const QSet<QString>& soundsLikeStopWords()
{
    // These are taken out of the neighbours only, not out of the heard forms, so "hello him" can
    // still match although "him" is listed here.
    static const QSet<QString> words = {
        u"a"_s,  u"an"_s,  u"the"_s, u"and"_s,  u"or"_s, u"of"_s, u"to"_s,  u"in"_s, u"on"_s, u"is"_s,
        u"are"_s, u"be"_s, u"you"_s, u"your"_s, u"i"_s,  u"me"_s, u"my"_s,  u"we"_s, u"us"_s, u"our"_s,
        u"he"_s, u"him"_s, u"his"_s, u"it"_s,   u"oh"_s, u"o"_s,  u"so"_s,  u"for"_s,
    };
    return words;
}

} // namespace ryx
