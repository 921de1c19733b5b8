#include "panels/CueKindIcon.h"

#include <array>

using namespace Qt::StringLiterals;

namespace ryx {

QString cueKindIconName(int kind)
{
    static constexpr std::array<QStringView, 11> names = {
        u"music.note",             // song
        u"book.closed",            // scripture
        u"play.rectangle",         // media
        u"megaphone",              // announcement
        u"text.justify",           // sermon
        u"rectangle",              // custom
        u"rectangle.on.rectangle", // presentation
        u"text.below.photo",       // lower third
        u"hands.sparkles",         // prayer
        u"dollarsign.circle",      // offering
        u"timer",                  // timer
    };
    // Unsigned, so a negative kind falls outside the table with the too-large ones.
    const auto index = static_cast<unsigned>(kind);
    if (index >= names.size())
        return u"rectangle"_s;
    return names[index].toString();
}

} // namespace ryx
