#pragma once

#include <juce_core/juce_core.h>

namespace xTV200_preferences
{
class PreferencesData;
}

namespace xTV200_application
{
/** Forgets the connected Twitter account everywhere this installation keeps
    it: the access token and its files, the account in the preferences
    ("TwitterUserName", "TwitterUserID", "TwitterEnable"), the program-tweet
    relation, the tweet log and the new-tweet counts (both files stay, empty).

    The librarian's disconnect and the tool's logout both come here. Where
    the log, the counts or the relation are live objects of the process, those
    are emptied (and the counts' observers told); otherwise the files in the
    preferences folder are. Message thread only.
*/
class TwitterAccountForgetter final
{
public:
    enum class Failure
    {
        none,
        tweetLog,       ///< the tweet log could not be saved
        newTweetCounts, ///< the new-tweet counts could not be saved
        preferences     ///< the preferences could not be saved
    };

    struct Outcome
    {
        Failure failure = Failure::none;
        /** The file that could not be written, when one could not. */
        juce::File file;

        bool succeeded() const noexcept { return failure == Failure::none; }
    };

    TwitterAccountForgetter() = delete;

    /** Stops at the first file that cannot be written; the token is gone by then. */
    static Outcome forget (xTV200_preferences::PreferencesData& preferences, const juce::File& preferencesFolder);

private:
    static bool emptyTweetLog (const juce::File& logFile);
    static bool emptyNewTweetCounts (const juce::File& countsFile);
};
} // namespace xTV200_application
