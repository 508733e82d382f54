#include "ui/PostMovieTweetComponent.h"

#include "app/PreferenceKeys.h"
#include "app/PreferencesData.h"
#include "base/LocalizedText.h"
#include "sharing/NewPresetTweetHolder.h"
#include "sharing/PostedTweetCompleter.h"
#include "sharing/PresetTweetRelationHolder.h"
#include "sharing/TweetSearchRecorder.h"
#include "sharing/TweetStocker.h"
#include "twitter/TwitterClient.h"
#include "twitter/TwitterResultText.h"
#include "twitter/TwitterTaskProcessor.h"
#include "ui/FontLibrary.h"
#include "ui/ModalDialogRunner.h"
#include "ui/state/TweetListRefresher.h"

namespace xTV200_ui
{
namespace
{
/** The fixed parts and the description: text the user reads but does not edit. */
void setUpReadOnly (juce::TextEditor& editor, const juce::String& text)
{
    editor.setMultiLine (true);
    editor.setReadOnly (true);
    editor.setCaretVisible (false);
    editor.setText (text, false);
}
} // namespace

PostMovieTweetComponent::PostMovieTweetComponent (int presetIndex, int programIndex)
    : generator (presetIndex, programIndex)
    , fixedLength (generator.getFixedLength())
    , task (twitter::TwitterClient::getInstance()->getConnection())
{
    setName ("PostTweetComponent");
    setUpChildren();
    task.addChangeListener (this);
    updateCounter();
    setSize (500, 245);
}

PostMovieTweetComponent::~PostMovieTweetComponent()
{
    // A post under way still uses the task.
    twitter::TwitterTaskProcessor::getInstance()->removeTask (task);
    task.removeChangeListener (this);
    tweetEditor.removeListener (this);
}

void PostMovieTweetComponent::setUpChildren()
{
    group.setText ({});

    const auto fixedFont = FontLibrary::getInstance()->getFont ("TweetPrefixSuffix");
    setUpReadOnly (prefixEditor, generator.getPrefix());
    setUpReadOnly (suffixEditor, generator.getSuffix());
    prefixEditor.applyFontToAllText (fixedFont);
    suffixEditor.applyFontToAllText (fixedFont);
    setUpReadOnly (description, getLocalizedText ("MovieTweetDialogDescription"));

    tweetEditor.setMultiLine (true);
    tweetEditor.setReturnKeyStartsNewLine (true);
    tweetEditor.setCaretVisible (true);
    tweetEditor.setInputFilter (&inputFilter, false);
    tweetEditor.addListener (this);

    counter.setFont (juce::Font ("Arial", 15.0f, juce::Font::plain));
    counter.setJustificationType (juce::Justification::centredRight);

    okButton.setButtonText (getLocalizedText ("CommonOK"));
    cancelButton.setButtonText (getLocalizedText ("CommonCancel"));
    okButton.addListener (this);
    cancelButton.addListener (this);

    for (auto* child : std::initializer_list<juce::Component*>{&group, &prefixEditor, &tweetEditor, &suffixEditor,
                                                               &description, &counter, &okButton, &cancelButton})
        addAndMakeVisible (child);
}

void PostMovieTweetComponent::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::white);
}

void PostMovieTweetComponent::resized()
{
    group.setBounds (16, 56, 472, 136);
    prefixEditor.setBounds (32, 72, 440, 24);
    tweetEditor.setBounds (32, 96, 440, 56);
    suffixEditor.setBounds (32, 152, 440, 32);
    description.setBounds (16, 16, 464, 40);
    counter.setBounds (208, 208, 80, 16);
    okButton.setBounds (304, 205, 86, 24);
    cancelButton.setBounds (400, 205, 86, 24);
}

void PostMovieTweetComponent::parentHierarchyChanged()
{
    // The window is put together before it shows and takes the focus itself
    // when its modal loop starts; the field asks for it once that has happened.
    juce::MessageManager::callAsync ([safeThis = juce::Component::SafePointer<PostMovieTweetComponent> (this)] {
        if (safeThis != nullptr && safeThis->isShowing())
            safeThis->tweetEditor.grabKeyboardFocus();
    });
}

void PostMovieTweetComponent::textEditorTextChanged (juce::TextEditor&)
{
    updateCounter();
}

void PostMovieTweetComponent::updateCounter()
{
    counter.setText (juce::String (generator.getCharactersLeft (tweetEditor.getText())),
                     juce::dontSendNotification);
}

void PostMovieTweetComponent::buttonClicked (juce::Button* button)
{
    if (button == &okButton)
        post();
    else if (button == &cancelButton)
        ui::ModalDialogRunner::finish (*this, 0);
}

void PostMovieTweetComponent::post()
{
    const auto body = tweetEditor.getText();

    if (body.isEmpty() || posting)
        return;

    if (generator.isRefused (body))
    {
        description.setText (getLocalizedText ("TwitterErrorTweetLength"), false);
        return;
    }

    posting = true;
    setButtonsEnabled (false);
    task.tweetText = generator.compose (body);
    twitter::TwitterTaskProcessor::getInstance()->addTask (task);
}

void PostMovieTweetComponent::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == &task && posting)
        postFinished();
}

void PostMovieTweetComponent::postFinished()
{
    posting = false;

    if (task.result != 0)
    {
        description.setText (twitter::getResultText (task.result) + "\n(" + juce::String (task.errorCode) + ") "
                                 + task.errorMessage,
                             false);
        setButtonsEnabled (true);
        return;
    }

    // The service's reply may not read as a tweet; the post succeeded all the same.
    if (task.postedTweet.getId().isNotEmpty())
        logPostedTweet();

    ui::ModalDialogRunner::finish (*this, 1);
}

void PostMovieTweetComponent::logPostedTweet()
{
    using namespace xTV200_preferences;
    const auto* preferences = PreferencesData::getInstance();
    const xTV200_twitter::PostedTweetCompleter completer (preferences->getString (PreferenceKeys::TwitterUserID),
                                                          preferences->getString (PreferenceKeys::TwitterUserName));

    xTV200_twitter::TweetSearchRecorder (*xTV200_twitter::TweetStocker::getInstance(),
                                         *xTV200_twitter::NewPresetTweetHolder::getInstance(),
                                         *xTV200_twitter::PresetTweetRelationHolder::getInstance())
        .recordPosted (completer.complete (task.postedTweet, juce::Time::getCurrentTime()));

    // The Twitter page lists it at once, without a search.
    TweetListRefresher::getInstance()->refresh();
}

void PostMovieTweetComponent::setButtonsEnabled (bool enabled)
{
    okButton.setEnabled (enabled);
    cancelButton.setEnabled (enabled);
}
} // namespace xTV200_ui
