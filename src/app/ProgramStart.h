#pragma once

namespace ryx {

// The whole life of the program process: either a short hand-off of the launch's files to
// the instance already running for this user and library, or a full start, the event loop
// and the orderly end. Returns the process exit code.
int runProgram(int& argc, char** argv);

} // namespace ryx
