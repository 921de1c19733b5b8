#pragma once

#include <QByteArray>

// FFmpeg logs URLs and path parts of the streams it opens; a stream key must never reach a
// log. These route FFmpeg's log through a filter that masks every registered key and
// everything after the host of any RTMP URL (a key may sit in the path or the query).
namespace ryx {

// Installs the filtering log callback once per process.
void installStreamLogMask();
// The secret part of an RTMP URL: all after the host and its separator (empty when none).
QByteArray streamKeyOf(const QByteArray& url);
// Registered keys are masked until removed (each registration counts).
void addStreamSecret(const QByteArray& key);
void removeStreamSecret(const QByteArray& key);
// One log line with every registered key and every RTMP URL's tail masked.
QByteArray maskStreamSecrets(const QByteArray& line);

} // namespace ryx
