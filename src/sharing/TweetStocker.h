#pragma once

#include "base/Singleton.h"
#include "file/RefusedFileKeeper.h"
#include "sharing/TweetAnalyzer.h"
#include "twitter/Tweet.h"

#include <juce_events/juce_events.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace xTV200_twitter
{
class HashtagListVerdicts;
class PresetTweetRelationHolder;

/** The tweet log: every tweet with the librarian's hashtag that a search
    found or the user posted, in the order of their ids, kept in the file
    "TweetLogs.xml" of the Twitter sub-folder of the preferences folder.

    The file is outside data: a file that is missing, damaged, too large or
    of another kind gives an empty log, and a tweet whose id is already
    logged is not logged twice. Saves replace the file in one step; one that
    was there but not read is moved aside first. Message thread only.

    The one instance (getInstance()) holds the log of the user's data folder
    and saves it when it is deleted at shutdown.
*/
class TweetStocker final : public Singleton<TweetStocker>, private juce::DeletedAtShutdown
{
public:
    static constexpr int defaultMaxLogSize = 1000;
    static constexpr const char* rootName = "TweetLog";
    static constexpr const char* fileName = "TweetLogs.xml";

    /** Far above a log of a few thousand tweets; a larger file is not read. */
    static constexpr juce::int64 maximumFileSize = 16 * 1024 * 1024;

    /** The log of the user's data folder, with the default maximum size;
        start-up sets the size of the preferences (setMaxLogSize()). */
    TweetStocker();

    /** Loads the log from logFile when it exists, and does not save it when
        deleted. A maximum log size below 1 is taken as 1. */
    explicit TweetStocker (const juce::File& logFile, int maxLogSize = defaultMaxLogSize);

    ~TweetStocker() override;

    /** Takes effect at the next sortAndTrim(); below 1 is taken as 1. */
    void setMaxLogSize (int newMaxLogSize) noexcept { maxLogSize = std::max (1, newMaxLogSize); }

    /** The log file's place in the preferences folder; creates the Twitter
        sub-folder when it is missing. */
    static juce::File getLogFile (const juce::File& preferencesFolder);

    /** Appends a tweet whose id is not logged yet; false for one that is,
        and for one whose id the log file could not keep (see isStorableId()). */
    bool add (twitter::Tweet tweet);

    /** Takes a page of a search, newest first as the service lists it: each
        tweet is added as add() would add it, oldest first. Returns the
        positions of the added tweets, which lie together: where the page
        fits whole between two logged tweets (or beside all of them) of a log
        in order, it is placed there and the log stays in order; otherwise
        it is appended for sortAndTrim() to order.

        A tweet the user posted is logged as the post's reply left it,
        without its author's picture (PostedTweetCompleter fills in the
        rest). When a page brings that tweet with a picture, the page's copy
        takes the logged one's place; it is not counted as added. */
    juce::Range<int> addPage (std::vector<twitter::Tweet> newestFirst);

    /** What the tweet at index says of its preset program, read once when it
        was logged (so that relating the log again reads no text anew); an
        unrecognised analysis out of range. */
    const TweetAnalyzer& getAnalysis (int index) const;

    /** True for an id with some character other than whitespace, and none
        that is a control character or other that XML cannot carry: only such
        an id reads back from the file as it was written, so that a tweet
        found again is known again. */
    static bool isStorableId (const juce::String& id);

    /** Orders the log by id and, when it holds the maximum log size or more,
        keeps only that many of the highest ids and saves. */
    void sortAndTrim();

    /** Relates every recognised tweet of the log to its preset program. */
    void rebuildRelations (PresetTweetRelationHolder& relations) const;

    /** Removes the tweet with that id and saves; false when it is not logged. */
    bool remove (const juce::String& id);

    int getCount() const noexcept { return static_cast<int> (below.size() + tweets.size()); }

    /** The tweet at index in log order; an empty tweet out of range. */
    twitter::Tweet getTweet (int index) const;

    /** True when a tweet with that id is logged. */
    bool contains (const juce::String& id) const { return find (id) >= 0; }

    /** Empties the log; the caller saves. */
    void clear();

    /** Writes the whole log; false when it could not be written (the old
        file then stays as it was). A file that was there but not read is
        first moved aside (see file::RefusedFileKeeper). */
    bool save() const;

    /** The log of a document: the tweets of the "TweetLog" element that
        read as tweets, in document order, each id once. Empty for any other
        element. */
    static std::vector<twitter::Tweet> readLog (const juce::XmlElement& root);

    /** The tweets of the text of a log file, as readLog() gives them; empty
        for text that is no XML document. */
    static std::vector<twitter::Tweet> parseLog (const juce::String& text);

    /** The tweets of the bytes of a log file, as readLog() gives them for the
        document they hold; empty for bytes that hold no XML document. */
    static std::vector<twitter::Tweet> readBytes (const void* data, size_t numBytes);

    /** The same, but nothing for bytes that hold no "TweetLog" document. */
    static std::optional<std::vector<twitter::Tweet>> readDocument (const void* data, size_t numBytes);

    /** The log as an element tree; save() writes the same bytes as this tree
        written with the default text format, without building it. */
    static std::unique_ptr<juce::XmlElement> createLogElement (const std::vector<twitter::Tweet>& tweets);

private:
    /** isStorableId() of the characters from text on. */
    static bool isStorableText (juce::CharPointer_UTF8 text);

    static std::vector<twitter::Tweet> keepStorableOnce (std::vector<twitter::Tweet> read);

    void load();

    /** The position of the tweet with that id; -1 when it is not logged. */
    int find (const juce::String& id) const;

    /** Which tweets of a page, oldest first, add() would log: one flag per
        tweet of newestFirst. True in ascending when those ids ascend. */
    std::vector<bool> selectNew (const std::vector<twitter::Tweet>& newestFirst, bool& ascending) const;

    /** selectNew() for ids that may be logged or repeated: clears the flag of
        each such tweet of isNew. */
    void selectNotLogged (const std::vector<twitter::Tweet>& newestFirst, std::vector<bool>& isNew,
                          bool& ascending) const;

    /** Puts the page's copy of each logged tweet that has no author's
        picture (a post completed here) in its place. */
    void replaceCompletedPosts (std::vector<twitter::Tweet>& newestFirst, const std::vector<bool>& isNew);

    /** Where tweets from lowest to highest id fit whole into a log in order;
        -1 when they do not. */
    int findGap (const juce::String& lowest, const juce::String& highest) const;

    template <typename TweetIterator>
    juce::Range<int> insertPage (TweetIterator first, TweetIterator last, bool ascending);

    /** Puts tweets in order and all below the log into below. */
    template <typename TweetIterator>
    void putBelow (TweetIterator first, TweetIterator last, std::vector<TweetAnalyzer>& read);

    /** Makes room in a pair of the log's vectors for numAdded more. */
    void reserveFor (std::vector<twitter::Tweet>& tweetsTo, std::vector<TweetAnalyzer>& analysesTo,
                     size_t numAdded) const;

    /** Moves the tweets of below to the start of tweets. */
    void settle();

    /** The tweet and analysis at a position of the log. */
    const twitter::Tweet& tweetAt (size_t index) const noexcept;
    const TweetAnalyzer& analysisAt (size_t index) const noexcept;

    /** The analysis of a tweet to be logged; its hashtags judged by verdicts, where given. */
    TweetAnalyzer analyse (const twitter::Tweet& tweet, HashtagListVerdicts* verdicts = nullptr);

    /** Orders the tweets after the first sortedCount, which are in order, into them. */
    void order();

    juce::File file;
    int maxLogSize;
    bool savesWhenDeleted = false;

    // Changed by a save, which leaves the log as it is.
    mutable file::RefusedFileKeeper refusedFile;

    // The log is below in reverse, then tweets, and beside each tweet its
    // analysis. A search's older pages, each wholly below the log, are put
    // at the end of below instead of moving the whole log up; only a log
    // wholly in order has them, and whatever else changes the log moves them
    // into tweets first (settle()). The first sortedCount tweets of the log
    // are known to be in id order; every id is logged once.
    std::vector<twitter::Tweet> below;
    std::vector<TweetAnalyzer> belowAnalyses;
    std::vector<twitter::Tweet> tweets;
    std::vector<TweetAnalyzer> analyses;
    size_t sortedCount = 0;

    // The prefix of the tweet last analysed, whose text the next ones of the
    // same prefix share.
    juce::String recentPrefix;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TweetStocker)
};
} // namespace xTV200_twitter
