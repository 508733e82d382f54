#include "tolmvesk/TwitterTweetsCommand.h"

#include "app/PreferencesData.h"
#include "app/VirtualTwitterSession.h"
#include "base/JsonWriter.h"
#include "base/TerminalText.h"
#include "sharing/TweetAnalyzer.h"
#include "tolmvesk/ExitStatus.h"
#include "tolmvesk/OptionReader.h"
#include "tolmvesk/ProgramNumber.h"
#include "tolmvesk/TwitterPresets.h"
#include "tolmvesk/TwitterStores.h"
#include "tolmvesk/Usage.h"

#include <limits>

namespace tolmvesk
{
namespace
{
using xTV200_twitter::PresetTweetRelationHolder;

bool isLoggedPrefix (const xTV200_twitter::TweetStocker& log, const juce::String& prefix)
{
    for (int index = 0; index < log.getCount(); ++index)
        if (const xTV200_twitter::TweetAnalyzer reference (log.getTweet (index));
            reference.isRecognised() && reference.getPresetPrefix() == prefix)
            return true;

    return false;
}

juce::var toArray (const juce::StringArray& texts)
{
    juce::Array<juce::var> values;

    for (const auto& text : texts)
        values.add (text);

    return values;
}

juce::var toJson (const twitter::Tweet& tweet)
{
    const auto& author = tweet.getFromUser();
    auto user = std::make_unique<juce::DynamicObject>();
    user->setProperty ("id", author.getUserId());
    user->setProperty ("name", author.getName());
    user->setProperty ("screen_name", author.getScreenName());
    user->setProperty ("profile_image_url", author.getProfileImageUrl());

    auto object = std::make_unique<juce::DynamicObject>();
    object->setProperty ("id", tweet.getId());
    object->setProperty ("text", tweet.getText());
    object->setProperty ("date", tweet.getDate());
    object->setProperty ("user", juce::var (user.release()));
    object->setProperty ("hashtags", toArray (tweet.getHashtags()));
    object->setProperty ("urls", toArray (tweet.getUrls()));
    object->setProperty ("short_urls", toArray (tweet.getShortUrls()));
    return juce::var (object.release());
}

void printJson (const std::vector<twitter::Tweet>& tweets, int newCount, std::ostream& out)
{
    juce::Array<juce::var> list;

    for (const auto& tweet : tweets)
        list.add (toJson (tweet));

    auto document = std::make_unique<juce::DynamicObject>();
    document->setProperty ("new_count", newCount);
    document->setProperty ("tweets", list);
    out << JsonWriter::toString (juce::var (document.release())) << '\n';
}

/** A heading, then each tweet: its id, date and author on one line, its
    text indented below, line by line. */
void printText (const juce::String& reference, const std::vector<twitter::Tweet>& tweets, int newCount,
                std::ostream& out)
{
    out << reference << ": " << tweets.size() << (tweets.size() == 1 ? " tweet, " : " tweets, ") << newCount
        << " new\n";

    for (const auto& tweet : tweets)
    {
        const auto& author = tweet.getFromUser();
        out << TerminalText::toLine (tweet.getId()) << "  " << TerminalText::toLine (tweet.getDate()) << "  @"
            << TerminalText::toLine (author.getScreenName()) << " ("
            << TerminalText::toLine (author.getName()) << ")\n";

        for (const auto& line : juce::StringArray::fromLines (tweet.getText()))
            out << "    " << TerminalText::toLine (line) << '\n';
    }
}
} // namespace

int runTwitterTweetsCommand (const juce::StringArray& commandArguments, std::ostream& out, std::ostream& err)
{
    auto arguments = commandArguments;
    OptionReader options (arguments);
    const auto json = options.takeFlag ("--json");
    const auto isVirtual = options.takeFlag (application::VirtualTwitterSession::optionName);
    const auto operands = options.finish (2, "twitter tweets takes a preset prefix and a program number");
    const auto programIndex = parseProgramNumber (operands[1], PresetTweetRelationHolder::numProgramSlots);

    if (options.getError().isEmpty() && ! programIndex.has_value())
        options.fail ("the program number is 1 to 300, not " + operands[1].quoted());

    if (options.getError().isNotEmpty())
        return reportWrongCommandLine (err, options.getError());

    const auto preferencesFolder = xTV200_preferences::PreferencesData::getPreferencesFolder();
    const auto dataFolder =
        isVirtual ? application::VirtualTwitterSession::getDataFolder (preferencesFolder) : preferencesFolder;
    const auto& prefix = operands[0];
    // Read only: the log is never trimmed or saved here.
    TwitterStores stores (dataFolder, std::numeric_limits<int>::max());

    if (! isLoggedPrefix (stores.getLog(), prefix) && TwitterPresets().findPrefix (prefix) < 0)
        return reportWrongCommandLine (err, "no installed preset or logged tweet has the prefix " +
                                                prefix.quoted());

    const auto tweets = stores.getRecorder().getProgramTweets (prefix, *programIndex);
    const auto newCount = stores.getCounts().getCount (prefix, *programIndex);

    if (json)
        printJson (tweets, newCount, out);
    else
        printText (prefix + ":" + formatProgramNumber (*programIndex), tweets, newCount, out);

    out.flush();
    return ExitStatus::success;
}
} // namespace tolmvesk
