#include "workspaces/edit/CueKindIcon.h"

#include <array>

using namespace Qt::StringLiterals;

namespace ryx {

QString cueKindIcon(int kind)
{
    static const std::array<QString, 11> names = {
        u"music.note"_s,             // song
        u"book.closed"_s,            // scripture
        u"play.rectangle"_s,         // media
        u"megaphone"_s,              // announcement
        u"text.bubble"_s,            // sermon
        u"rectangle.dashed"_s,       // custom
        u"rectangle.on.rectangle"_s, // presentation
        u"text.below.photo"_s,       // lower third
        u"hands.sparkles"_s,         // prayer
        u"dollarsign.circle"_s,      // offering
        u"timer"_s,                  // timer
    };
    // Unsigned, so a negative kind falls outside the table with the too-large ones.
    const auto index = static_cast<unsigned>(kind);
    if (index >= names.size())
        return u"rectangle.dashed"_s;
    return names[index];
}

} // namespace ryx
