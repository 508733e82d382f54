// libFuzzer target: any bytes in the place of a token request's reply must be
// read without harm and keep the reader's promises (TokenReplyChecks.h).
// How to build and run it: see README.md beside this file.

#include "fuzz/TokenReplyChecks.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    if (const auto fault = fuzz::checkTokenReply (data, size); fault.isNotEmpty())
    {
        std::fprintf (stderr, "%s\n", fault.toRawUTF8());
        std::abort();
    }

    return 0;
}
