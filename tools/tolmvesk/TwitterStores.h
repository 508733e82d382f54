#pragma once

#include "sharing/NewPresetTweetHolder.h"
#include "sharing/PresetTweetRelationHolder.h"
#include "sharing/TweetSearchRecorder.h"
#include "sharing/TweetStocker.h"

#include <ostream>

namespace tolmvesk
{
/** What a twitter command keeps of the account's tweets: the tweet log and
    the new-tweet counts of a data folder, read when this is made, and the
    program-tweet relation built from the log. Nothing is written but by
    save(): a command that fails part-way leaves the files as they were.
*/
class TwitterStores final
{
public:
    /** maxLogSize: the preference "TwitterMaxLogSize", as the librarian uses it. */
    TwitterStores (const juce::File& dataFolder, int maxLogSize);

    xTV200_twitter::TweetStocker& getLog() noexcept { return log; }
    xTV200_twitter::NewPresetTweetHolder& getCounts() noexcept { return counts; }
    xTV200_twitter::PresetTweetRelationHolder& getRelations() noexcept { return relations; }
    xTV200_twitter::TweetSearchRecorder& getRecorder() noexcept { return recorder; }

    /** Writes the log and the counts; on failure writes the error line to
        err and returns false. */
    bool save (std::ostream& err) const;

private:
    juce::File logFile, countsFile;
    xTV200_twitter::TweetStocker log;
    xTV200_twitter::NewPresetTweetHolder counts;
    xTV200_twitter::PresetTweetRelationHolder relations;
    xTV200_twitter::TweetSearchRecorder recorder;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TwitterStores)
};
} // namespace tolmvesk
