// libFuzzer target: any reply of the service's API 2 must be judged, and any
// tweets read from it kept in the promised shape and stored readably.
// How to build and run it: see README.md beside this file.

#include "fuzz/TwitterReplyChecks.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    if (const auto fault = fuzz::checkTwitterV2Reply (data, size); fault.isNotEmpty())
    {
        std::fprintf (stderr, "%s\n", fault.toRawUTF8());
        std::abort();
    }

    return 0;
}
