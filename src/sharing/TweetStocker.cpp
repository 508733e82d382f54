#include "sharing/TweetStocker.h"

#include "base/BoundedXmlReader.h"
#include "base/UserDataFolder.h"
#include "file/AtomicFileReplacer.h"
#include "file/FileResultCodes.h"
#include "sharing/PresetTweetRelationHolder.h"
#include "sharing/TweetAnalyzer.h"
#include "sharing/TweetLogReader.h"
#include "sharing/TweetLogWriter.h"
#include "sharing/TwitterDataFolder.h"

#include <algorithm>
#include <cstring>
#include <iterator>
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

    if (BoundedXmlReader::readBytes (file, maximumFileSize, bytes))
        tweets = readBytes (bytes.getData(), bytes.getSize());

    rebuildIndex();
}

std::vector<twitter::Tweet> TweetStocker::readBytes (const void* data, size_t numBytes)
{
    // The streaming reader takes the log as it is written; the element tree
    // reads whatever else a file may hold, as before.
    if (auto read = TweetLogReader::read (data, numBytes))
        return keepStorableOnce (std::move (*read));

    if (const auto root =
            BoundedXmlReader::parse (juce::String::createStringFromData (data, static_cast<int> (numBytes))))
        return readLog (*root);

    return {};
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
                                [&ids] (const twitter::Tweet& tweet)
                                { return ! isStorableId (tweet.getId()) || ! ids.insert (tweet.getId()).second; }),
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
    if (id.isEmpty())
        return false;

    for (auto p = id.getCharPointer(); ! p.isEmpty();)
    {
        const auto c = p.getAndAdvance();

        if (c < 0x20 || (c > 0xd7ff && c < 0xe000) || c == 0xfffe || c == 0xffff || c > 0x10ffff)
            return false;
    }

    return true;
}

bool TweetStocker::add (twitter::Tweet tweet)
{
    return addAnalysed (std::move (tweet)) != nullptr;
}

const TweetAnalyzer* TweetStocker::addAnalysed (twitter::Tweet tweet)
{
    const auto& id = tweet.getId();
    const auto found = positions.lower_bound (id);

    if (! isStorableId (id) || (found != positions.end() && found->first == id))
        return nullptr;

    const auto entry = positions.emplace_hint (found, id, IndexEntry{getCount(), TweetAnalyzer (tweet)});
    tweets.push_back (std::move (tweet));
    return &entry->second.analysis;
}

void TweetStocker::sortAndTrim()
{
    // The log stays in order between calls, so only the tweets added since
    // are sorted and merged in (a search adds a page at a time to hundreds);
    // the result is that of a stable sort of the whole.
    const auto added = std::is_sorted_until (tweets.begin(), tweets.end());

    if (added != tweets.end())
    {
        // A page is added oldest first, in order already.
        if (! std::is_sorted (added, tweets.end()))
            std::stable_sort (added, tweets.end());

        // An older page goes below the whole log: moved there without
        // comparing ids (a search's older pages all do).
        if (*(tweets.end() - 1) < tweets.front())
        {
            std::vector<twitter::Tweet> older (std::make_move_iterator (added),
                                               std::make_move_iterator (tweets.end()));
            tweets.erase (added, tweets.end());
            tweets.insert (tweets.begin(), std::make_move_iterator (older.begin()),
                           std::make_move_iterator (older.end()));
        }
        else
        {
            std::inplace_merge (tweets.begin(), added, tweets.end());
        }
    }

    reindexSorted();

    if (getCount() < maxLogSize)
        return;

    tweets.erase (tweets.begin(), tweets.end() - maxLogSize);
    rebuildIndex();
    save();
}

void TweetStocker::rebuildRelations (PresetTweetRelationHolder& relations) const
{
    relations.clear();

    // The index holds each tweet's analysis; laid out in log order, the
    // positions reach the relations in the order they are listed in.
    std::vector<const TweetAnalyzer*> analyses (tweets.size());

    for (const auto& indexed : positions)
        if (juce::isPositiveAndBelow (indexed.second.position, getCount()))
            analyses[static_cast<size_t> (indexed.second.position)] = &indexed.second.analysis;

    for (int position = 0; position < getCount(); ++position)
    {
        const auto* analysis = analyses[static_cast<size_t> (position)];

        if (analysis != nullptr && analysis->isRecognised())
            relations.add (analysis->getProgramIndex(), analysis->getPresetPrefix(), position);
    }
}

bool TweetStocker::remove (const juce::String& id)
{
    const auto found = positions.find (id);

    if (found == positions.end())
        return false;

    tweets.erase (tweets.begin() + found->second.position);
    rebuildIndex();
    save();
    return true;
}

twitter::Tweet TweetStocker::getTweet (int index) const
{
    if (index < 0 || index >= getCount())
        return {};

    return tweets[static_cast<size_t> (index)];
}

void TweetStocker::clear()
{
    tweets.clear();
    positions.clear();
}

bool TweetStocker::save() const
{
    juce::MemoryOutputStream bytes (static_cast<size_t> (getCount()) * 1024 + 256);
    TweetLogWriter::write (tweets, bytes);

    // The folder may have been removed while the program ran.
    if (file.getParentDirectory().createDirectory().failed())
        return false;

    return file::AtomicFileReplacer::write (file, bytes.getData(), bytes.getDataSize()) ==
           file::WriteResult::noError;
}

void TweetStocker::reindexSorted()
{
    // The index orders the ids as the sorted log does: when it holds the same
    // ids, its entries line up with the log's positions one by one.
    if (positions.size() == tweets.size())
    {
        auto entry = positions.begin();
        int position = 0;

        for (; position < getCount() && entry->first == tweets[static_cast<size_t> (position)].getId();
             ++position, ++entry)
            entry->second.position = position;

        if (position == getCount())
            return;
    }

    rebuildIndex();
}

void TweetStocker::rebuildIndex()
{
    // The entries of tweets still logged keep their analysis; only tweets
    // new to the index are read.
    auto previous = std::move (positions);
    positions.clear();

    for (int position = 0; position < getCount(); ++position)
    {
        const auto& tweet = tweets[static_cast<size_t> (position)];

        if (auto node = previous.extract (tweet.getId()))
        {
            node.mapped().position = position;
            positions.insert (std::move (node));
        }
        else if (const auto found = positions.find (tweet.getId()); found != positions.end())
        {
            found->second.position = position;
        }
        else
        {
            positions.emplace (tweet.getId(), IndexEntry{position, TweetAnalyzer (tweet)});
        }
    }
}
} // namespace xTV200_twitter
