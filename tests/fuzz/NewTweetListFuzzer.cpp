// libFuzzer target: any file in the place of the new-tweet counts must be read
// without harm, and what it reads must be written and read back the same.
// How to build and run it: see README.md beside this file.

#include "fuzz/TweetLogChecks.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    if (const auto fault = fuzz::checkNewTweetList (data, size); fault.isNotEmpty())
    {
        std::fprintf (stderr, "%s\n", fault.toRawUTF8());
        std::abort();
    }

    return 0;
}
