// The new-tweet counts per preset program: counted, cleared, told to the
// observers once per round of changes, and kept in their file.

#include "sharing/NewPresetTweetHolder.h"
#include "sharing/PresetNewTweetCounter.h"
#include "support/MessageLoop.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace
{
using xTV200_twitter::NewPresetTweetHolder;

class CountingObserver final : public xTV200_twitter::NewPresetTweetHolderObserver
{
public:
    void newPresetTweetsChanged() override { ++calls; }
    int calls = 0;
};

TEST (NewPresetTweetHolder, CountsPerProgramAndIgnoresWhatNamesNoSlot)
{
    NewPresetTweetHolder counts{juce::File()};

    counts.increment ("FAC", 0);
    counts.increment ("FAC", 0);
    counts.increment ("FAC", 299);
    counts.increment ("NEW", 5);
    counts.increment ("", 5);
    counts.increment ("FAC", 300);
    counts.increment ("FAC", -1);

    EXPECT_EQ (counts.getCount ("FAC", 0), 2);
    EXPECT_EQ (counts.getCount ("FAC", 299), 1);
    EXPECT_EQ (counts.getCount ("NEW", 5), 1);
    EXPECT_EQ (counts.getCount ("fac", 0), 0);
    EXPECT_EQ (counts.getCount ("FAC", 300), 0);
    EXPECT_EQ (counts.getCount ("FAC", -1), 0);
    EXPECT_EQ (counts.getCount ("", 5), 0);

    counts.resetCount ("FAC", 0);
    counts.resetCount ("NONE", 0);
    EXPECT_EQ (counts.getCount ("FAC", 0), 0);
    EXPECT_EQ (counts.getCount ("FAC", 299), 1);

    counts.clear();
    EXPECT_EQ (counts.getCount ("FAC", 299), 0);
    EXPECT_EQ (counts.getCount ("NEW", 5), 0);
}

TEST (NewPresetTweetHolder, TellsItsObserversOnceAfterARoundOfChanges)
{
    NewPresetTweetHolder counts{juce::File()};
    CountingObserver observer;
    counts.addObserver (&observer);

    counts.increment ("FAC", 1);
    counts.increment ("FAC", 2);
    EXPECT_EQ (observer.calls, 0);
    ASSERT_TRUE (test::runMessageLoopUntil ([&] { return observer.calls > 0; }));
    ASSERT_TRUE (test::deliverPendingMessages());
    EXPECT_EQ (observer.calls, 1);

    // Changes that name no slot, or reset what is not known, tell nobody.
    counts.increment ("", 1);
    counts.resetCount ("NONE", 1);
    ASSERT_TRUE (test::deliverPendingMessages());
    EXPECT_EQ (observer.calls, 1);

    counts.resetCount ("FAC", 1);
    ASSERT_TRUE (test::runMessageLoopUntil ([&] { return observer.calls == 2; }));

    counts.removeObserver (&observer);
}

TEST (NewPresetTweetHolder, ReadsBackEverySlotItWrote)
{
    test::TemporaryFolder folder;
    const auto file = NewPresetTweetHolder::getListFile (folder.get());
    EXPECT_EQ (file, folder.getChildFile ("Twitter/NewTweetList.xml"));

    NewPresetTweetHolder counts{juce::File()};
    counts.increment ("FAC", 0);
    counts.increment ("FAC", 0);
    counts.increment ("FAC", 299);
    counts.increment ("USR", 17);
    counts.increment ("OLD", 5);
    counts.resetCount ("OLD", 5);
    ASSERT_TRUE (counts.save (file));

    NewPresetTweetHolder reread{juce::File()};
    reread.load (file);

    for (const auto* prefix : {"FAC", "USR", "OLD"})
        for (int slot = 0; slot < NewPresetTweetHolder::numProgramSlots; ++slot)
            ASSERT_EQ (reread.getCount (prefix, slot), counts.getCount (prefix, slot))
                << prefix << " " << slot;

    // A preset whose counts are all 0 is left out of the file.
    const auto root = reread.createListElement();
    ASSERT_EQ (root->getNumChildElements(), 2);
    EXPECT_EQ (root->getChildElement (0)->getNumChildElements(), 300);
    EXPECT_EQ (root->getChildByAttribute ("name", "OLD"), nullptr);
    EXPECT_FALSE (file.loadFileAsString().contains ("OLD"));
}

// A count cannot pass the maximum, so that counting on never overflows.
TEST (NewPresetTweetHolder, StopsCountingAtTheMaximum)
{
    NewPresetTweetHolder counts{juce::File()};
    counts.loadText ("<new_tweet_list><preset name=\"FAC\"><item number=\"1\" value=\"" +
                     juce::String (NewPresetTweetHolder::maximumCount - 1) +
                     "\"/></preset></new_tweet_list>");

    EXPECT_TRUE (counts.increment ("FAC", 1));
    EXPECT_EQ (counts.getCount ("FAC", 1), NewPresetTweetHolder::maximumCount);
    EXPECT_TRUE (counts.increment ("FAC", 1));
    EXPECT_EQ (counts.getCount ("FAC", 1), NewPresetTweetHolder::maximumCount);
}

struct ListCase
{
    const char* name;
    const char* text;
    const char* prefix;
    int slot;
    int expected;
};

class NewTweetListFile : public ::testing::TestWithParam<ListCase>
{
};

TEST_P (NewTweetListFile, ReadsWhatItCanAndIgnoresTheRest)
{
    const auto& c = GetParam();
    NewPresetTweetHolder counts{juce::File()};
    counts.increment ("OLD", 3);

    counts.loadText (c.text);

    EXPECT_EQ (counts.getCount (c.prefix, c.slot), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P (
    Texts, NewTweetListFile,
    ::testing::Values (
        ListCase{
            "slot",
            R"(<new_tweet_list><preset name="FAC"><item number="7" value="4"/></preset></new_tweet_list>)",
            "FAC", 7, 4},
        ListCase{"number missing is slot 0",
                 R"(<new_tweet_list><preset name="FAC"><item value="4"/></preset></new_tweet_list>)", "FAC",
                 0, 4},
        ListCase{"value missing is 0",
                 R"(<new_tweet_list><preset name="FAC"><item number="7"/></preset></new_tweet_list>)", "FAC",
                 7, 0},
        ListCase{
            "negative value is 0",
            R"(<new_tweet_list><preset name="FAC"><item number="7" value="-4"/></preset></new_tweet_list>)",
            "FAC", 7, 0},
        ListCase{
            "value far above the maximum is the maximum",
            R"(<new_tweet_list><preset name="FAC"><item number="7" value="2000000000"/></preset></new_tweet_list>)",
            "FAC", 7, NewPresetTweetHolder::maximumCount},
        ListCase{
            "value past int is the maximum",
            R"(<new_tweet_list><preset name="FAC"><item number="7" value="99999999999"/></preset></new_tweet_list>)",
            "FAC", 7, NewPresetTweetHolder::maximumCount},
        ListCase{
            "value past int below 0 is 0",
            R"(<new_tweet_list><preset name="FAC"><item number="7" value="-99999999999"/></preset></new_tweet_list>)",
            "FAC", 7, 0},
        ListCase{
            "slot past the last",
            R"(<new_tweet_list><preset name="FAC"><item number="300" value="4"/></preset></new_tweet_list>)",
            "FAC", 299, 0},
        ListCase{
            "negative slot",
            R"(<new_tweet_list><preset name="FAC"><item number="-1" value="4"/></preset></new_tweet_list>)",
            "FAC", 0, 0},
        ListCase{"no name",
                 R"(<new_tweet_list><preset><item number="1" value="4"/></preset></new_tweet_list>)", "", 1,
                 0},
        ListCase{"a read file replaces the counts", R"(<new_tweet_list/>)", "OLD", 3, 0},
        ListCase{"other root keeps the counts",
                 R"(<other><preset name="FAC"><item number="1" value="4"/></preset></other>)", "OLD", 3, 1},
        ListCase{"cut short keeps the counts",
                 R"(<new_tweet_list><preset name="FAC"><item number="1" value="4"/></preset>)", "FAC", 1, 0},
        ListCase{"not XML keeps the counts", "\x01garbage", "OLD", 3, 1}),
    [] (const auto& testInfo)
    { return juce::String (testInfo.param.name).replaceCharacter (' ', '_').toStdString(); });
} // namespace

namespace
{
TEST (PresetNewTweetCounter, NamesPresetsByTheirIndexAmongTheInstalledOnes)
{
    xTV200_data::PresetLibrary presets;
    xTV200_data::PresetData preset;
    preset.getInformation().prefix = "FAC";
    presets.append (xTV200_data::PresetData());
    presets.append (preset);

    NewPresetTweetHolder counts{juce::File()};
    counts.increment ("FAC", 12);
    counts.increment ("FAC", 12);
    const xTV200_twitter::PresetNewTweetCounter counter (presets, counts);

    EXPECT_EQ (counter.getNewTweetCount (1, 12), 2);
    EXPECT_EQ (counter.getNewTweetCount (1, 13), 0);
    EXPECT_EQ (counter.getNewTweetCount (0, 12), 0);
    EXPECT_EQ (counter.getNewTweetCount (2, 12), 0);
    EXPECT_EQ (counter.getNewTweetCount (-1, 12), 0);
}
} // namespace

namespace
{
TEST (NewPresetTweetHolder, KeepsItsFileFromCreationToDeletion)
{
    test::TemporaryFolder folder;
    const auto file = NewPresetTweetHolder::getListFile (folder.get());

    {
        NewPresetTweetHolder counts (file);
        counts.increment ("FAC", 0);
        EXPECT_FALSE (file.existsAsFile());
    }

    NewPresetTweetHolder reread (file);
    EXPECT_EQ (reread.getCount ("FAC", 0), 1);
}
} // namespace

namespace
{
// The list last counted into is remembered; whatever replaces the lists must
// not leave a count going to one that is gone.
TEST (NewPresetTweetHolder, CountsIntoTheListsOfNowAfterClearingOrLoading)
{
    NewPresetTweetHolder counts{juce::File()};
    counts.increment ("FAC", 1);
    counts.clear();
    counts.increment ("FAC", 1);
    EXPECT_EQ (counts.getCount ("FAC", 1), 1);

    counts.loadText ("<new_tweet_list><preset name=\"FAC\"><item number=\"1\" value=\"5\"/></preset></new_tweet_list>");
    counts.increment ("FAC", 1);
    EXPECT_EQ (counts.getCount ("FAC", 1), 6);

    // Equal prefixes of other texts count together; other prefixes apart.
    const juce::String fac ("FAC"), facAgain (juce::String ("FA") + "C");
    counts.increment (fac, 2);
    counts.increment (facAgain, 2);
    counts.increment ("USR", 2);
    EXPECT_EQ (counts.getCount ("FAC", 2), 2);
    EXPECT_EQ (counts.getCount ("USR", 2), 1);
}
} // namespace
