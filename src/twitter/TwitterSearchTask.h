#pragma once

#include "twitter/HttpResponse.h"
#include "twitter/Tweet.h"
#include "twitter/TwitterAccountTask.h"

#include <vector>

namespace twitter
{
/** Asks the service for one page of tweets matching a search word, newest
    first: the newest page, or the page below a given id. */
class TwitterSearchTask final : public TwitterAccountTask
{
public:
    explicit TwitterSearchTask (TwitterConnection& connection);

    bool run() override;

    /** Inputs. maxId: empty for the newest page, else the highest id the page may hold. */
    juce::String searchWord;
    int count = 150;
    juce::String maxId;

    /** Output: the page's tweets in reply order (newest first). On a success
        the error message holds the reply itself. */
    std::vector<Tweet> tweets;

    static constexpr const char* analysisFailureMessage = "Failed to analyze search result.";

private:
    /** Reads a plain full reply straight into the tweets; false leaves it to
        the judgement and the analysis of the reply's value tree. */
    bool readPlainPage (const HttpResponse& response);
    bool readTweets (const juce::String& replyText);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TwitterSearchTask)
};
} // namespace twitter
