#pragma once

#include "twitter/emulator/EmulatedTweet.h"

namespace twitter
{
/** The tweets the emulated service starts with: the starting users writing
    about the factory bundle's programs, each with the librarian's hashtag
    and a bracketed reference such as [FAC:042]. Made by a seeded generator,
    so the texts, authors and order are the same at every start; only the
    dates move with now (spread over the six months before it). */
class StartingTweets final
{
public:
    static constexpr int count = 760;
    static constexpr const char* hashtag = "TolmVeskLibrarian";
    static constexpr const char* bundlePrefix = "FAC";
    static constexpr int programsPerBundle = 300;

    /** Oldest first, ids rising; shortUrlNumber counts the short URLs used. */
    static std::vector<EmulatedTweet> make (std::time_t now, unsigned& shortUrlNumber);
};
} // namespace twitter
