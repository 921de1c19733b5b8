#pragma once

#include <memory>

// Backends sit behind small interfaces; the code that uses them asks these factories and
// never names an implementation. Each returns a new object without a parent; none fails.
namespace ryx {

class StreamOutput;
class Transcriber;
class VideoInput;

// The backend chosen by the setting "detection/backend".
std::unique_ptr<Transcriber> makeTranscriber();
// The second, song-listening recogniser, with default options.
std::unique_ptr<Transcriber> makeSongEarTranscriber();
// The operator's voice-command recogniser.
std::unique_ptr<Transcriber> makeOperatorTranscriber();

// A closed RTMP output without audio, 30 frames per second until opened.
std::unique_ptr<StreamOutput> makeStreamOutput();
std::unique_ptr<VideoInput> makeNdiVideoInput();
std::unique_ptr<VideoInput> makeCameraVideoInput();

} // namespace ryx
