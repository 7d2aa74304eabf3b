// The entry point every harness in this folder defines. libFuzzer calls it
// with mutated inputs (`make fuzz`); ReplayMain.cpp calls it with the files
// of a corpus, so the ordinary test run keeps every seed and every input that
// once crashed as a test. A harness aborts (via Check) when a property fails.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fuzz {

inline void Check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "fuzz property failed: %s\n", what);
    std::abort();
}

}  // namespace fuzz
