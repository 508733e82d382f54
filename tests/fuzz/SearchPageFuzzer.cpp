// libFuzzer target: the readers that take a full search page straight from its
// bytes, in both dialects, must read every reply they accept as the older
// reading through a value tree does.
// How to build and run it: see README.md beside this file.

#include "fuzz/SearchPageChecks.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    if (const auto fault = fuzz::checkSearchPage (data, size); fault.isNotEmpty())
    {
        std::fprintf (stderr, "%s\n", fault.toRawUTF8());
        std::abort();
    }

    return 0;
}
