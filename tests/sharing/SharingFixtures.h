#pragma once

#include "twitter/Tweet.h"

#include <juce_core/juce_core.h>

#include <vector>

namespace test
{
/** A tweet as a search brings it: the hashtag, an id of the service's form
    (19 digits, so that text order is time order) and the given text. */
inline twitter::Tweet makeSharedTweet (juce::int64 serial, const juce::String& text,
                                       const juce::String& hashtag = "TolmVeskLibrarian")
{
    twitter::Tweet tweet;
    tweet.setId (juce::String (1600000000000000000LL + serial));
    tweet.setText (text);
    tweet.setDate ("2026-12-13T09:00:00.000Z");
    tweet.setFromUser ({"42", "Ann", "ann_synth", "https://img.example.com/a.png"});

    if (hashtag.isNotEmpty())
        tweet.addHashtag (hashtag);

    return tweet;
}

/** A search page, newest first as the service lists it, of the serials
    first..last, each about program (serial % 300) + 1 of the factory bundle. */
inline std::vector<twitter::Tweet> makeFactoryPage (juce::int64 first, juce::int64 last)
{
    std::vector<twitter::Tweet> page;

    for (auto serial = last; serial >= first; --serial)
        page.push_back (
            makeSharedTweet (serial, "Nice [FAC:" + juce::String (serial % 300 + 1).paddedLeft ('0', 3) +
                                         "] #TolmVeskLibrarian"));

    return page;
}
} // namespace test
