// Linked into every test of the ThreadSanitizer build. Tests start processes through
// QProcess, whose child execs at once; ThreadSanitizer would otherwise end the test at the
// first thread started after that fork.
extern "C" const char* __tsan_default_options()
{
    return "die_after_fork=0";
}
