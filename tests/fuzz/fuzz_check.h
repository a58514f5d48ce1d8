// A fuzzer stops at the first broken promise, in optimized builds too: the
// trap is what libFuzzer reports as a crash and keeps as a reproducer.
#pragma once

inline void Require(bool promise)
{
    if (!promise)
        __builtin_trap();
}
