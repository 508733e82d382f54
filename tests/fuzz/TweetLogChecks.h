#pragma once

// The checks of the tweet log and new-tweet count readers, shared by their
// libFuzzer targets and by the test that replays the corpora. Each returns an
// empty text when the reader behaved, or a description of the broken promise.

#include "data/xml/XmlDocumentText.h"
#include "sharing/NewPresetTweetHolder.h"
#include "sharing/TweetLogLayoutReader.h"
#include "sharing/TweetLogReader.h"
#include "sharing/TweetStocker.h"

#include <juce_core/juce_core.h>

#include <set>
#include <vector>

namespace fuzz
{
/** A file of the process's own, rewritten for every input: the log is read
    from a file, through the bounded reader's decoding. */
inline const juce::File& getTweetScratchFile()
{
    static const juce::TemporaryFile scratch (".xml");
    return scratch.getFile();
}

inline std::vector<twitter::Tweet> rereadLog (const std::vector<twitter::Tweet>& tweets)
{
    return xTV200_twitter::TweetStocker::parseLog (
        xTV200_data::XmlDocumentText::write (*xTV200_twitter::TweetStocker::createLogElement (tweets)));
}

inline juce::StringArray idsOf (const std::vector<twitter::Tweet>& tweets)
{
    juce::StringArray ids;

    for (const auto& tweet : tweets)
        ids.add (tweet.getId());

    return ids;
}

/** The reader of the log's own layout either gives the bytes up or reads
    them exactly as the streaming parser does. */
inline juce::String checkTweetLogLayout (const void* data, size_t size)
{
    const auto laidOut = xTV200_twitter::TweetLogLayoutReader::read (data, size);

    if (! laidOut.has_value())
        return {};

    const auto parsed = xTV200_twitter::TweetLogReader::readByParser (data, size);

    if (! parsed.has_value())
        return "the layout reader took a log that the parser leaves to the element tree";

    if (*laidOut != *parsed)
        return "the layout reader read " + juce::String (laidOut->size()) + " tweets otherwise than the parser (" +
               juce::String (parsed->size()) + ")";

    return {};
}

/** The layout reader agrees with the parser, every logged tweet has an id of
    its own, the log written again reads back with the same ids, and once
    written it reads back unchanged. */
inline juce::String checkTweetLog (const void* data, size_t size)
{
    if (const auto fault = checkTweetLogLayout (data, size); fault.isNotEmpty())
        return fault;

    const auto& file = getTweetScratchFile();

    if (! file.replaceWithData (data, size) && size > 0)
        return "could not write the scratch file " + file.getFullPathName();

    const xTV200_twitter::TweetStocker log (file);
    std::vector<twitter::Tweet> tweets;
    std::set<juce::String> ids;

    for (int i = 0; i < log.getCount(); ++i)
    {
        tweets.push_back (log.getTweet (i));

        if (tweets.back().getId().isEmpty())
            return "a logged tweet without an id";

        if (! ids.insert (tweets.back().getId()).second || ! log.contains (tweets.back().getId()))
            return "id " + tweets.back().getId() + " logged twice or not indexed";
    }

    const auto written = rereadLog (tweets);

    if (idsOf (written) != idsOf (tweets))
        return "the log written again reads back other tweets";

    if (rereadLog (written) != written)
        return "a written log does not read back unchanged";

    return {};
}

/** The counts read keep to the program slots and read back the same once
    written. */
inline juce::String checkNewTweetList (const void* data, size_t size)
{
    const auto& file = getTweetScratchFile();

    if (! file.replaceWithData (data, size) && size > 0)
        return "could not write the scratch file " + file.getFullPathName();

    xTV200_twitter::NewPresetTweetHolder counts{juce::File()};
    counts.load (file);

    const auto element = counts.createListElement();
    const auto text = xTV200_data::XmlDocumentText::write (*element);

    xTV200_twitter::NewPresetTweetHolder reread{juce::File()};
    reread.loadText (text);

    if (! reread.createListElement()->isEquivalentTo (element.get(), false))
        return "the counts written again read back different";

    for (const auto* preset : element->getChildIterator())
    {
        if (preset->getStringAttribute ("name").isEmpty())
            return "a preset without a name";

        if (preset->getNumChildElements() != xTV200_twitter::NewPresetTweetHolder::numProgramSlots)
            return "a preset without exactly one item per slot";

        bool anyCounted = false;

        for (const auto* item : preset->getChildIterator())
        {
            const auto value = item->getIntAttribute ("value");

            if (value < 0 || value > xTV200_twitter::NewPresetTweetHolder::maximumCount)
                return "a count outside 0 and the maximum";

            anyCounted = anyCounted || value > 0;
        }

        if (! anyCounted)
            return "a preset with no count above 0";
    }

    return {};
}
} // namespace fuzz
