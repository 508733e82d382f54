#include "ui/DebugTweetListComponent.h"

#include "base/LocalizedText.h"
#include "data/CurrentPresetProgram.h"
#include "data/DataCenter.h"
#include "sharing/PresetTweetRelationHolder.h"
#include "sharing/TweetSearcher.h"
#include "sharing/TweetSearchRecorder.h"
#include "sharing/TweetStocker.h"
#include "ui/DebugProgramDescription.h"

namespace xTV200_ui
{
namespace
{
juce::String toLogText (const twitter::Tweet& tweet)
{
    // The log file's own layout, without the document's declaration.
    auto format = juce::XmlElement::TextFormat().withoutHeader();
    format.newLineChars = "\n";
    return tweet.toXml()->toString (format);
}

/** The error of the last search, "none" after one that succeeded or
    before any, and "not known" in a process without a searcher. */
juce::String describeLastSearchError()
{
    const auto* searcher = xTV200_twitter::TweetSearcher::getInstanceWithoutCreating();

    if (searcher == nullptr)
        return getLocalizedText ("DebugWindowSearchErrorUnknown");

    if (! searcher->hasError())
        return getLocalizedText ("DebugWindowNoSearchError");

    return juce::String (searcher->getErrorCode()) + ": " + searcher->getErrorMessage();
}
} // namespace

DebugTweetListComponent::DebugTweetListComponent()
    : watcher ([this] { refresh(); })
{
    programLabel.setFont (juce::Font (15.0f, juce::Font::bold));
    addAndMakeVisible (programLabel);

    tweetEditor.setMultiLine (true, false);
    tweetEditor.setReadOnly (true);
    tweetEditor.setScrollbarsShown (true);
    tweetEditor.setCaretVisible (false);
    tweetEditor.setFont (juce::Font (14.0f));
    addAndMakeVisible (tweetEditor);

    addAndMakeVisible (searchErrorLabel);

    // The searcher is made at start-up, before any window; a debug view
    // does not make the Twitter machinery where there is none.
    if (auto* searcher = xTV200_twitter::TweetSearcher::getInstanceWithoutCreating())
        searcher->addObserver (this);

    refresh();
}

DebugTweetListComponent::~DebugTweetListComponent()
{
    if (auto* searcher = xTV200_twitter::TweetSearcher::getInstanceWithoutCreating())
        searcher->removeObserver (this);
}

void DebugTweetListComponent::resized()
{
    auto area = getLocalBounds().reduced (8);
    programLabel.setBounds (area.removeFromTop (24));
    searchErrorLabel.setBounds (area.removeFromBottom (24));
    area.removeFromTop (4);
    area.removeFromBottom (4);
    tweetEditor.setBounds (area);
}

void DebugTweetListComponent::visibilityChanged()
{
    if (isVisible())
        refresh();
}

void DebugTweetListComponent::refresh()
{
    const auto& presets = xTV200_data::DataCenter::getInstance()->getPresets();
    const auto program =
        xTV200_data::CurrentPresetProgram::find (*xTV200_data::CurrentProgramData::getInstance(), presets);
    juce::StringArray texts;

    if (program.found)
    {
        const auto tweets = xTV200_twitter::TweetSearchRecorder::getProgramTweets (
            *xTV200_twitter::TweetStocker::getInstance(),
            *xTV200_twitter::PresetTweetRelationHolder::getInstance(), program.prefix, program.programIndex);

        for (const auto& tweet : tweets)
            texts.add (toLogText (tweet));

        programLabel.setText (getLocalizedText ("DebugWindowPresetProgram") + " " +
                                  describePresetProgram (program.prefix, program.programIndex) + "    " +
                                  getLocalizedText ("DebugWindowLoggedTweets") + ": " +
                                  juce::String (texts.size()),
                              juce::dontSendNotification);
    }
    else
    {
        programLabel.setText (getLocalizedText ("DebugWindowNotAPresetProgram"), juce::dontSendNotification);
    }

    numTweets = texts.size();
    tweetEditor.setText (texts.joinIntoString ("\n"), false);
    searchErrorLabel.setText (getLocalizedText ("DebugWindowLastSearchError") + ": " +
                                  describeLastSearchError(),
                              juce::dontSendNotification);
}
} // namespace xTV200_ui
