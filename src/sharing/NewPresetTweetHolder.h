#pragma once

#include "base/ListenerHolder.h"
#include "base/Singleton.h"
#include "file/RefusedFileKeeper.h"
#include "sharing/NewPresetTweetHolderObserver.h"

#include <juce_events/juce_events.h>

#include <array>
#include <map>

namespace xTV200_twitter
{
/** Per preset program, how many tweets about it arrived since the user last
    looked at its tweets. Kept in the file "NewTweetList.xml" of the Twitter
    sub-folder of the preferences folder; observers hear of every change
    through one asynchronous update. Message thread only.

    The file is outside data: a missing, damaged or foreign file gives no
    counts (and is moved aside before a save replaces it), values outside
    the program slots are ignored, and counts are kept within 0 and
    maximumCount.

    The one instance (getInstance()) holds the counts of the user's data
    folder and saves them when it is deleted at shutdown.
*/
class NewPresetTweetHolder final : public Singleton<NewPresetTweetHolder>,
                                   public ListenerHolder<NewPresetTweetHolderObserver>,
                                   private juce::AsyncUpdater,
                                   private juce::DeletedAtShutdown
{
public:
    static constexpr int numProgramSlots = 300;
    static constexpr const char* rootName = "new_tweet_list";
    static constexpr const char* fileName = "NewTweetList.xml";

    /** Far above the 300 items of each of a few hundred presets. */
    static constexpr juce::int64 maximumFileSize = 16 * 1024 * 1024;

    /** The highest count kept: far above the tweets any program gathers
        between two looks, and far from the end of int, so that counting on
        cannot overflow. Counts read are kept within 0 and this. */
    static constexpr int maximumCount = 1000000;

    /** One count per program slot. */
    using NewTweetList = std::array<int, numProgramSlots>;

    /** The counts of the user's data folder. */
    NewPresetTweetHolder();

    /** Loads the counts of listFile when it reads, and saves them there when
        deleted; with a default File the counts stay in memory only. */
    explicit NewPresetTweetHolder (const juce::File& listFile);

    ~NewPresetTweetHolder() override;

    /** The counts file's place in the preferences folder; creates the Twitter
        sub-folder when it is missing. */
    static juce::File getListFile (const juce::File& preferencesFolder);

    /** Adds one to a program's count, up to maximumCount; an empty prefix or
        an index outside 0-299 is ignored. Observers hear of it asynchronously unless
        notification is dontSendNotification: a caller counting many tweets
        notifies once when it is done (notifyObservers()). True when counted. */
    bool increment (const juce::String& prefix, int programIndex,
                    juce::NotificationType notification = juce::sendNotificationAsync);

    /** 0 for an unknown prefix or an index outside 0-299. */
    int getCount (const juce::String& prefix, int programIndex) const;

    /** Sets a known program's count to 0. */
    void resetCount (const juce::String& prefix, int programIndex);

    /** Removes every count; the caller notifies (notifyObservers()). */
    void clear()
    {
        lists.clear();
        forgetLastList();
    }

    /** Calls every observer asynchronously, once however often it is asked. */
    void notifyObservers() { triggerAsyncUpdate(); }

    /** Replaces the counts by those of a file when it reads; no notification.
        A file that is there but does not read is moved aside by the first
        save to it (see file::RefusedFileKeeper). */
    void load (const juce::File& file);

    /** Replaces the counts by those of a document's text (see load()). */
    void loadText (const juce::String& text);

    bool save (const juce::File& file) const;

    /** The counts as the file holds them: one "preset" element per prefix
        with any count above 0, one "item" per program slot. A prefix left
        out reads back as all 0. */
    std::unique_ptr<juce::XmlElement> createListElement() const;

private:
    /** False, the counts unchanged, for an element of another kind. */
    bool readList (const juce::XmlElement& root);
    void handleAsyncUpdate() override;

    void forgetLastList() noexcept
    {
        lastList = nullptr;
        lastPrefix = {};
    }

    juce::File ownFile;
    std::map<juce::String, NewTweetList> lists;

    // Changed by a save, which leaves the counts as they are.
    mutable file::RefusedFileKeeper refusedFile;

    // The list of the prefix last counted, found without looking it up again.
    juce::String lastPrefix;
    NewTweetList* lastList = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NewPresetTweetHolder)
};
} // namespace xTV200_twitter
