#include "data/CurrentProgramData.h"
#include "sharing/TwitterBrowserUrlModel.h"
#include "support/FreshSingletons.h"
#include "support/MessageLoop.h"

#include <vector>

namespace
{
using xTV200_twitter::TwitterBrowserUrlModel;

class RecordingUrlListener final : public xTV200_twitter::TwitterBrowserUrlModelListener
{
public:
    void urlChanged (const juce::String& url) override { urls.push_back (url); }
    std::vector<juce::String> urls;
};

class TwitterBrowserUrlModelTest : public test::FreshSingletons
{
protected:
    void SetUp() override
    {
        FreshSingletons::SetUp();
        TwitterBrowserUrlModel::getInstance()->addObserver (&listener);
    }

    void TearDown() override
    {
        TwitterBrowserUrlModel::getInstance()->removeObserver (&listener);
        FreshSingletons::TearDown();
    }

    RecordingUrlListener listener;
};

TEST_F (TwitterBrowserUrlModelTest, ObserversHearTheLatestUrlOnce)
{
    auto& model = *TwitterBrowserUrlModel::getInstance();
    model.setUrl ("https://example.com/1");
    model.setUrl ("https://example.com/2");
    EXPECT_TRUE (listener.urls.empty());

    test::deliverPendingMessages();
    EXPECT_EQ (listener.urls, std::vector<juce::String>{"https://example.com/2"});
    EXPECT_EQ (model.getUrl(), "https://example.com/2");
}

// Another program's tweets have nothing to do with the page shown: the
// browser goes away with the selection.
TEST_F (TwitterBrowserUrlModelTest, AnotherProgramEmptiesTheUrl)
{
    auto& model = *TwitterBrowserUrlModel::getInstance();
    model.setUrl ("https://example.com/1");
    test::deliverPendingMessages();

    xTV200_data::CurrentProgramData::getInstance()->selectPresetProgram (0, 4);
    test::deliverPendingMessages();

    EXPECT_EQ (model.getUrl(), "");
    EXPECT_EQ (listener.urls, (std::vector<juce::String>{"https://example.com/1", ""}));
}

TEST_F (TwitterBrowserUrlModelTest, AnotherProgramWithoutAPageTellsNobody)
{
    xTV200_data::CurrentProgramData::getInstance()->selectPresetProgram (0, 4);
    test::deliverPendingMessages();

    EXPECT_TRUE (listener.urls.empty());
}
} // namespace
