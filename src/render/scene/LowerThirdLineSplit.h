#pragma once

#include <QString>

#include <optional>
#include <utility>

namespace ryx {

// A balanced split of one line into two, for a one-line slide shown as a lower third:
// after sentence punctuation (".;:!?" then ",", "—") followed by whitespace within a
// quarter of the length (at least 8) of the middle, else at the whitespace nearest the
// middle; earlier wins a tie. Both parts trimmed; nothing when either would be empty, the
// text is shorter than two or has no whitespace.
std::optional<std::pair<QString, QString>> splitLowerThirdLine(const QString& text);

} // namespace ryx
