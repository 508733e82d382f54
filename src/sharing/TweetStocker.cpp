#include "sharing/TweetStocker.h"

#include "base/BoundedXmlReader.h"
#include "base/UserDataFolder.h"
#include "file/AtomicFileReplacer.h"
#include "file/FileResultCodes.h"
#include "sharing/HashtagListVerdicts.h"
#include "sharing/PresetTweetRelationHolder.h"
#include "sharing/TweetAnalyzer.h"
#include "sharing/TweetIdOrder.h"
#include "sharing/TweetLogReader.h"
#include "sharing/TweetLogWriter.h"
#include "sharing/TwitterDataFolder.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <numeric>
#include <set>

namespace xTV200_twitter
{
TweetStocker::TweetStocker()
    : TweetStocker (getLogFile (getUserDataFolder()))
{
    savesWhenDeleted = true;
}

TweetStocker::TweetStocker (const juce::File& logFile, int maximumLogSize)
    : file (logFile)
    , maxLogSize (std::max (1, maximumLogSize))
{
    load();
}

TweetStocker::~TweetStocker()
{
    if (savesWhenDeleted)
        save();
}

juce::File TweetStocker::getLogFile (const juce::File& preferencesFolder)
{
    return getTwitterDataFolder (preferencesFolder).getChildFile (fileName);
}

void TweetStocker::load()
{
    // The whole document is read before any of it reaches the log.
    juce::MemoryBlock bytes;
    std::optional<std::vector<twitter::Tweet>> read;

    if (BoundedXmlReader::readBytes (file, maximumFileSize, bytes))
        read = readDocument (bytes.getData(), bytes.getSize());

    refusedFile.noteLoad (file, read.has_value());

    if (read.has_value())
        tweets = std::move (*read);

    analyses.reserve (tweets.size());

    for (const auto& tweet : tweets)
        analyses.push_back (analyse (tweet));

    // A log this program wrote is in order; another file's order stays until sortAndTrim().
    sortedCount =
        static_cast<size_t> (std::is_sorted_until (tweets.begin(), tweets.end(),
                                                   [] (const twitter::Tweet& a, const twitter::Tweet& b) {
                                                       return TweetIdOrder::isBefore (a.getId(), b.getId());
                                                   }) -
                             tweets.begin());
}

std::vector<twitter::Tweet> TweetStocker::readBytes (const void* data, size_t numBytes)
{
    return readDocument (data, numBytes).value_or (std::vector<twitter::Tweet>());
}

std::optional<std::vector<twitter::Tweet>> TweetStocker::readDocument (const void* data, size_t numBytes)
{
    // The streaming reader takes the log as it is written; the element tree
    // reads whatever else a file may hold, as before. No tweets from the
    // streaming reader may also be a document of another kind, which the
    // tree tells apart.
    if (auto read = TweetLogReader::read (data, numBytes); read.has_value() && ! read->empty())
        return keepStorableOnce (std::move (*read));

    const auto root =
        BoundedXmlReader::parse (juce::String::createStringFromData (data, static_cast<int> (numBytes)));

    if (root == nullptr || root->getTagName() != rootName)
        return std::nullopt;

    return readLog (*root);
}

std::vector<twitter::Tweet> TweetStocker::readLog (const juce::XmlElement& root)
{
    std::vector<twitter::Tweet> read;

    if (root.getTagName() != rootName)
        return read;

    for (const auto* child : root.getChildIterator())
    {
        twitter::Tweet tweet;

        if (tweet.fromXml (*child))
            read.push_back (std::move (tweet));
    }

    return keepStorableOnce (std::move (read));
}

std::vector<twitter::Tweet> TweetStocker::keepStorableOnce (std::vector<twitter::Tweet> read)
{
    std::set<juce::String> ids;

    read.erase (std::remove_if (read.begin(), read.end(),
                                [&ids] (const twitter::Tweet& tweet) {
                                    return ! isStorableId (tweet.getId()) ||
                                           ! ids.insert (tweet.getId()).second;
                                }),
                read.end());
    return read;
}

std::vector<twitter::Tweet> TweetStocker::parseLog (const juce::String& text)
{
    const auto* utf8 = text.toRawUTF8();
    return readBytes (utf8, std::strlen (utf8));
}

std::unique_ptr<juce::XmlElement> TweetStocker::createLogElement (const std::vector<twitter::Tweet>& tweets)
{
    auto root = std::make_unique<juce::XmlElement> (rootName);

    // Built from the end: appending a child walks the whole list of children
    // before it, which over a thousand tweets took a tenth of a save.
    for (auto tweet = tweets.rbegin(); tweet != tweets.rend(); ++tweet)
        root->prependChildElement (tweet->toXml().release());

    return root;
}

bool TweetStocker::isStorableId (const juce::String& id)
{
    // The readers take text of whitespace alone as empty, by this same test.
    if (! id.containsNonWhitespaceChars())
        return false;

    // Of ASCII only the control characters are barred. From the first byte of
    // another character on, the characters are decoded: the ASCII before it
    // were whole characters, so they decode from there as from the start.
    for (const auto* byte = id.toRawUTF8(); *byte != 0; ++byte)
    {
        const auto c = static_cast<unsigned char> (*byte);

        if (c < 0x20)
            return false;

        if (c >= 0x80)
            return isStorableText (juce::CharPointer_UTF8 (byte));
    }

    return true;
}

bool TweetStocker::isStorableText (juce::CharPointer_UTF8 text)
{
    while (! text.isEmpty())
    {
        const auto c = text.getAndAdvance();

        if (c < 0x20 || (c > 0xd7ff && c < 0xe000) || c == 0xfffe || c == 0xffff || c > 0x10ffff)
            return false;
    }

    return true;
}

bool TweetStocker::add (twitter::Tweet tweet)
{
    const auto& id = tweet.getId();

    if (! isStorableId (id) || find (id) >= 0)
        return false;

    settle();

    // A tweet above the whole of a log in order keeps it in order.
    if (sortedCount == tweets.size() &&
        (tweets.empty() || TweetIdOrder::isBefore (tweets.back().getId(), id)))
        ++sortedCount;

    analyses.push_back (analyse (tweet));
    tweets.push_back (std::move (tweet));
    return true;
}

juce::Range<int> TweetStocker::addPage (std::vector<twitter::Tweet> newestFirst)
{
    bool ascending = true;
    const auto isNew = selectNew (newestFirst, ascending);

    // Most pages are taken whole: they move into the log straight from the page.
    if (std::find (isNew.begin(), isNew.end(), false) == isNew.end())
        return insertPage (std::make_move_iterator (newestFirst.rbegin()),
                           std::make_move_iterator (newestFirst.rend()), ascending);

    replaceCompletedPosts (newestFirst, isNew);
    std::vector<twitter::Tweet> added;
    added.reserve (newestFirst.size());

    for (auto index = newestFirst.size(); index-- > 0;)
        if (isNew[index])
            added.push_back (std::move (newestFirst[index]));

    return insertPage (std::make_move_iterator (added.begin()), std::make_move_iterator (added.end()),
                       ascending);
}

void TweetStocker::replaceCompletedPosts (std::vector<twitter::Tweet>& newestFirst,
                                          const std::vector<bool>& isNew)
{
    for (size_t index = 0; index < newestFirst.size(); ++index)
    {
        auto& found = newestFirst[index];

        if (isNew[index] || found.getFromUser().getProfileImageUrl().isEmpty())
            continue;

        const auto position = find (found.getId());

        if (position < 0 ||
            tweetAt (static_cast<size_t> (position)).getFromUser().getProfileImageUrl().isNotEmpty())
            continue;

        // The same id keeps the same place: the order stays as it was.
        settle();
        analyses[static_cast<size_t> (position)] = analyse (found);
        tweets[static_cast<size_t> (position)] = std::move (found);
    }
}

std::vector<bool> TweetStocker::selectNew (const std::vector<twitter::Tweet>& newestFirst,
                                           bool& ascending) const
{
    // First the ids the log could keep, and whether they ascend oldest first.
    std::vector<bool> isNew (newestFirst.size(), false);
    const juce::String* lowest = nullptr;
    const juce::String* highest = nullptr;
    ascending = true;

    for (auto index = newestFirst.size(); index-- > 0;)
    {
        const auto& id = newestFirst[index].getId();

        if (! isStorableId (id))
            continue;

        if (highest != nullptr && ! TweetIdOrder::isBefore (*highest, id))
            ascending = false;

        lowest = lowest != nullptr ? lowest : &id;
        highest = &id;
        isNew[index] = true;
    }

    // Ascending ids are each there once; all below or above a log in order,
    // as a search's pages mostly are, they are none of its ids.
    const auto count = static_cast<size_t> (getCount());

    if (ascending &&
        (highest == nullptr || count == 0 ||
         (sortedCount == count && (TweetIdOrder::isBefore (*highest, tweetAt (0).getId()) ||
                                   TweetIdOrder::isBefore (tweetAt (count - 1).getId(), *lowest)))))
        return isNew;

    selectNotLogged (newestFirst, isNew, ascending);
    return isNew;
}

void TweetStocker::selectNotLogged (const std::vector<twitter::Tweet>& newestFirst, std::vector<bool>& isNew,
                                    bool& ascending) const
{
    std::vector<const juce::String*> taken;
    taken.reserve (newestFirst.size());
    ascending = true;

    for (auto index = newestFirst.size(); index-- > 0;)
    {
        const auto& id = newestFirst[index].getId();

        if (! isNew[index] || find (id) >= 0)
        {
            isNew[index] = false;
            continue;
        }

        // While the ids taken ascend, one above the last is none of them.
        if (ascending && ! taken.empty() && ! TweetIdOrder::isBefore (*taken.back(), id))
            ascending = false;

        if (! ascending &&
            std::any_of (taken.begin(), taken.end(),
                         [&id] (const juce::String* other) { return TweetIdOrder::isSame (*other, id); }))
        {
            isNew[index] = false;
            continue;
        }

        taken.push_back (&id);
    }
}

template <typename TweetIterator>
juce::Range<int> TweetStocker::insertPage (TweetIterator first, TweetIterator last, bool ascending)
{
    const auto numAdded = static_cast<size_t> (std::distance (first, last));

    if (numAdded == 0)
        return {getCount(), getCount()};

    std::vector<TweetAnalyzer> read;
    read.reserve (numAdded);
    HashtagListVerdicts verdicts;

    for (auto tweet = first; tweet != last; ++tweet)
        read.push_back (analyse (*tweet.base(), &verdicts));

    // A search's older pages each lie below the whole log.
    if (ascending && getCount() > 0 && sortedCount == static_cast<size_t> (getCount()) &&
        TweetIdOrder::isBefore ((*(last - 1).base()).getId(), tweetAt (0).getId()))
    {
        putBelow (first, last, read);
        return {0, static_cast<int> (numAdded)};
    }

    settle();

    reserveFor (tweets, analyses, numAdded);

    const auto gap = ascending ? findGap ((*first.base()).getId(), (*(last - 1).base()).getId()) : -1;
    const auto position = gap >= 0 ? gap : getCount();

    // Only a log wholly in order has a gap, and it stays so.
    if (gap >= 0)
        sortedCount += numAdded;

    tweets.insert (tweets.begin() + position, first, last);
    analyses.insert (analyses.begin() + position, std::make_move_iterator (read.begin()),
                     std::make_move_iterator (read.end()));
    return {position, position + static_cast<int> (numAdded)};
}

template <typename TweetIterator>
void TweetStocker::putBelow (TweetIterator first, TweetIterator last, std::vector<TweetAnalyzer>& read)
{
    reserveFor (below, belowAnalyses, static_cast<size_t> (std::distance (first, last)));

    // Newest first, as below holds the log in reverse.
    for (auto tweet = last; tweet != first;)
        below.push_back (*--tweet);

    belowAnalyses.insert (belowAnalyses.end(), std::make_move_iterator (read.rbegin()),
                          std::make_move_iterator (read.rend()));
    sortedCount += read.size();
}

void TweetStocker::reserveFor (std::vector<twitter::Tweet>& tweetsTo, std::vector<TweetAnalyzer>& analysesTo,
                               size_t numAdded) const
{
    // Grown for as many tweets again, up to the size the log is trimmed to.
    const auto needed = tweetsTo.size() + numAdded;

    if (tweetsTo.capacity() < needed)
    {
        const auto capacity = std::max (needed, std::min (static_cast<size_t> (maxLogSize), needed * 2));
        tweetsTo.reserve (capacity);
        analysesTo.reserve (capacity);
    }
}

void TweetStocker::settle()
{
    if (below.empty())
        return;

    tweets.insert (tweets.begin(), std::make_move_iterator (below.rbegin()),
                   std::make_move_iterator (below.rend()));
    analyses.insert (analyses.begin(), std::make_move_iterator (belowAnalyses.rbegin()),
                     std::make_move_iterator (belowAnalyses.rend()));
    below.clear();
    belowAnalyses.clear();
}

const twitter::Tweet& TweetStocker::tweetAt (size_t index) const noexcept
{
    return index < below.size() ? below[below.size() - 1 - index] : tweets[index - below.size()];
}

const TweetAnalyzer& TweetStocker::analysisAt (size_t index) const noexcept
{
    return index < belowAnalyses.size() ? belowAnalyses[belowAnalyses.size() - 1 - index]
                                        : analyses[index - belowAnalyses.size()];
}

int TweetStocker::findGap (const juce::String& lowest, const juce::String& highest) const
{
    if (sortedCount != tweets.size())
        return -1;

    // A search's pages mostly lie below or above the whole log.
    if (tweets.empty() || TweetIdOrder::isBefore (highest, tweets.front().getId()))
        return 0;

    if (TweetIdOrder::isBefore (tweets.back().getId(), lowest))
        return getCount();

    const auto above = std::upper_bound (tweets.begin(), tweets.end(), lowest,
                                         [] (const juce::String& id, const twitter::Tweet& tweet)
                                         { return TweetIdOrder::isBefore (id, tweet.getId()); });

    if (above != tweets.end() && ! TweetIdOrder::isBefore (highest, above->getId()))
        return -1;

    return static_cast<int> (above - tweets.begin());
}

TweetAnalyzer TweetStocker::analyse (const twitter::Tweet& tweet, HashtagListVerdicts* verdicts)
{
    const auto& hashtags = tweet.getHashtags();
    TweetAnalyzer analysis (tweet, recentPrefix,
                            verdicts != nullptr ? verdicts->carriesLibrarianHashtag (hashtags)
                                                : TweetAnalyzer::hasLibrarianHashtag (hashtags));

    if (analysis.isRecognised())
        recentPrefix = analysis.getPresetPrefix();

    return analysis;
}

const TweetAnalyzer& TweetStocker::getAnalysis (int index) const
{
    static const TweetAnalyzer none{twitter::Tweet()};

    if (! juce::isPositiveAndBelow (index, getCount()))
        return none;

    return analysisAt (static_cast<size_t> (index));
}

void TweetStocker::sortAndTrim()
{
    if (sortedCount != static_cast<size_t> (getCount()))
        order();

    if (getCount() < maxLogSize)
        return;

    settle();

    const auto numTrimmed = static_cast<std::ptrdiff_t> (tweets.size()) - maxLogSize;
    tweets.erase (tweets.begin(), tweets.begin() + numTrimmed);
    analyses.erase (analyses.begin(), analyses.begin() + numTrimmed);
    sortedCount = tweets.size();
    save();
}

void TweetStocker::order()
{
    // Ids are logged once each, so there is one order of them, whichever way
    // it is reached. The tweets and their analyses move together, by the order
    // of their positions: the sorted start stays, the rest is sorted and merged.
    settle();
    std::vector<size_t> positions (tweets.size());
    std::iota (positions.begin(), positions.end(), size_t{0});
    const auto isBefore = [this] (size_t a, size_t b)
    { return TweetIdOrder::isBefore (tweets[a].getId(), tweets[b].getId()); };
    const auto sortedEnd = positions.begin() + static_cast<std::ptrdiff_t> (sortedCount);
    std::sort (sortedEnd, positions.end(), isBefore);
    std::inplace_merge (positions.begin(), sortedEnd, positions.end(), isBefore);

    std::vector<twitter::Tweet> orderedTweets;
    std::vector<TweetAnalyzer> orderedAnalyses;
    orderedTweets.reserve (tweets.capacity());
    orderedAnalyses.reserve (tweets.capacity());

    for (const auto position : positions)
    {
        orderedTweets.push_back (std::move (tweets[position]));
        orderedAnalyses.push_back (std::move (analyses[position]));
    }

    tweets = std::move (orderedTweets);
    analyses = std::move (orderedAnalyses);
    sortedCount = tweets.size();
}

void TweetStocker::rebuildRelations (PresetTweetRelationHolder& relations) const
{
    relations.clear();
    int position = 0;

    for (auto analysis = belowAnalyses.rbegin(); analysis != belowAnalyses.rend(); ++analysis, ++position)
        if (analysis->isRecognised())
            relations.add (analysis->getProgramIndex(), analysis->getPresetPrefix(), position);

    for (const auto& analysis : analyses)
    {
        if (analysis.isRecognised())
            relations.add (analysis.getProgramIndex(), analysis.getPresetPrefix(), position);

        ++position;
    }
}

bool TweetStocker::remove (const juce::String& id)
{
    const auto position = find (id);

    if (position < 0)
        return false;

    settle();
    tweets.erase (tweets.begin() + position);
    analyses.erase (analyses.begin() + position);

    if (static_cast<size_t> (position) < sortedCount)
        --sortedCount;

    save();
    return true;
}

int TweetStocker::find (const juce::String& id) const
{
    // An id outside the range of the ordered tweets takes two comparisons.
    if (sortedCount > 0 && ! TweetIdOrder::isBefore (id, tweetAt (0).getId()) &&
        ! TweetIdOrder::isBefore (tweetAt (sortedCount - 1).getId(), id))
    {
        size_t low = 0, high = sortedCount;

        while (low < high)
        {
            const auto middle = low + (high - low) / 2;

            if (TweetIdOrder::isBefore (tweetAt (middle).getId(), id))
                low = middle + 1;
            else
                high = middle;
        }

        if (low < sortedCount && TweetIdOrder::isSame (tweetAt (low).getId(), id))
            return static_cast<int> (low);
    }

    for (auto index = sortedCount; index < static_cast<size_t> (getCount()); ++index)
        if (TweetIdOrder::isSame (tweetAt (index).getId(), id))
            return static_cast<int> (index);

    return -1;
}

twitter::Tweet TweetStocker::getTweet (int index) const
{
    if (index < 0 || index >= getCount())
        return {};

    return tweetAt (static_cast<size_t> (index));
}

void TweetStocker::clear()
{
    below.clear();
    belowAnalyses.clear();
    tweets.clear();
    analyses.clear();
    sortedCount = 0;
}

bool TweetStocker::save() const
{
    juce::MemoryOutputStream bytes (static_cast<size_t> (getCount()) * 1024 + 256);

    if (below.empty())
    {
        TweetLogWriter::write (tweets, bytes);
    }
    else
    {
        // Saving does not change the log, so the whole is written from a copy.
        std::vector<twitter::Tweet> whole (below.rbegin(), below.rend());
        whole.insert (whole.end(), tweets.begin(), tweets.end());
        TweetLogWriter::write (whole, bytes);
    }

    // The folder may have been removed while the program ran.
    if (file.getParentDirectory().createDirectory().failed() || ! refusedFile.makeWayForSave (file))
        return false;

    return file::AtomicFileReplacer::write (file, bytes.getData(), bytes.getDataSize()) ==
           file::WriteResult::noError;
}
} // namespace xTV200_twitter
