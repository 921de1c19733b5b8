#pragma once

namespace ryx {

// A transcriber's activity since its statistics were last taken. A consumer reports the
// record only when rounds is not zero.
struct TranscriberStats {
    double rtf = 0.0;     // seconds of audio decoded per second of decoding time
    int drops = 0;        // decode rounds that skipped audio which had piled up
    int emptyRounds = 0;  // final results with an empty transcript
    int reconnects = 0;   // stream disconnections
    int rounds = 0;       // activity count of the period

    bool operator==(const TranscriberStats&) const = default;
};

} // namespace ryx
