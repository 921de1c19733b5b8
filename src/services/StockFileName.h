#pragma once

#include <QString>

namespace ryx {

// The name a stock download is saved under inside the stock folder: the URL's decoded
// last path segment cut to letters, digits, ".", "-" and "_", without leading dots and at
// most 120 characters; when nothing is left, "pixabay-" and the URL's qHash (seed 0) in
// lower-case hex. Never empty, never "." or "..", never holds a separator.
QString stockFileName(const QString& url);

} // namespace ryx
