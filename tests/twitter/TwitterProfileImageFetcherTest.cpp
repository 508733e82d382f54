#include "twitter/TwitterProfileImageFetcher.h"
#include "support/RefusingPort.h"
#include "twitter/ProfileImageServer.h"
#include "twitter/TwitterProfileImageCache.h"
#include "twitter/TwitterResultCode.h"

#include <gtest/gtest.h>

namespace
{
using twitter::TwitterProfileImageFetcher;

constexpr auto bound = TwitterProfileImageFetcher::maximumImageSize;

// A URL of 127.0.0.1 where nothing listens: the port was bound and let go.
juce::String refusedUrl()
{
    return test::RefusingPort::getShared().getUrl ("/picture/48x48/refused");
}

struct FetchCase final
{
    const char* name;
    juce::String userId;
    juce::String path; // of the test server, or a whole URL
    int expectedResult;
    bool stored;
    size_t storedSize = 0; // checked when not 0
};

class TwitterProfileImageFetcherTest : public ::testing::TestWithParam<FetchCase>
{
protected:
    void SetUp() override { ASSERT_TRUE (server.isRunning()); }

    juce::String urlOf (const juce::String& path) const
    {
        return path.startsWith ("/") ? server.getUrl (path) : path;
    }

    test::ProfileImageServer server;
    twitter::TwitterProfileImageCache cache;
    twitter::HttpTransport transport;
};

TEST_P (TwitterProfileImageFetcherTest, StoresOnlyWholePicturesWithinTheBound)
{
    const auto& fetch = GetParam();

    EXPECT_EQ (TwitterProfileImageFetcher::fetchInto (transport, cache, fetch.userId, urlOf (fetch.path)),
               fetch.expectedResult);
    EXPECT_EQ (cache.contains (fetch.userId), fetch.stored);

    if (fetch.storedSize > 0)
    {
        EXPECT_EQ (cache.getImage (fetch.userId).getSize(), fetch.storedSize);
    }
}

INSTANTIATE_TEST_SUITE_P (
    Pictures, TwitterProfileImageFetcherTest,
    ::testing::Values (
        FetchCase{"SmallPng", "11", "/large/100/a", twitter::TwitterResultNoError, true, 100},
        FetchCase{"PngAtTheBound", "12", "/large/" + juce::String (bound) + "/b",
                  twitter::TwitterResultNoError, true, bound},
        FetchCase{"PngOverTheBound", "13", "/large/" + juce::String (bound + 1) + "/c",
                  twitter::TwitterResultNetworkError, false},
        FetchCase{"WidestPicture", "18", "/picture/2048x1/w", twitter::TwitterResultNoError, true},
        FetchCase{"WiderThanTheBound", "19", "/picture/2049x1/x", twitter::TwitterResultErrorInternal, false},
        FetchCase{"TallerThanTheBound", "20", "/picture/1x2049/y", twitter::TwitterResultErrorInternal,
                  false},
        FetchCase{"NotFound", "14", "/missing/d", twitter::TwitterResultErrorInternal, false},
        FetchCase{"PageInsteadOfPicture", "15", "/text/e", twitter::TwitterResultErrorInternal, false},
        FetchCase{"RefusedConnection", "16", refusedUrl(), twitter::TwitterResultNetworkError, false},
        FetchCase{"NotAWebUrl", "17", "file:///etc/hostname", twitter::TwitterResultErrorInternal, false},
        FetchCase{"EmptyUserId", "", "/large/100/f", twitter::TwitterResultErrorUserIdIsEmpty, false}),
    [] (const auto& testInfo) { return std::string (testInfo.param.name); });

TEST (TwitterProfileImageFetcher, AnEmptyUserIdMakesNoRequest)
{
    test::ProfileImageServer server;
    ASSERT_TRUE (server.isRunning());
    twitter::TwitterProfileImageCache cache;
    twitter::HttpTransport transport;

    TwitterProfileImageFetcher::fetchInto (transport, cache, {}, server.getUrl ("/picture/48x48/nobody"));

    EXPECT_TRUE (server.getRequestedPaths().isEmpty());
}

TEST (TwitterProfileImageCache, KeepsTheFirstPictureOfAnId)
{
    twitter::TwitterProfileImageCache cache;
    cache.addImage ("7", juce::MemoryBlock ("first", 5));
    cache.addImage ("7", juce::MemoryBlock ("second", 6));

    EXPECT_EQ (cache.getImage ("7"), juce::MemoryBlock ("first", 5));
    EXPECT_FALSE (cache.contains ("07")); // ids are compared as text
    EXPECT_EQ (cache.getImage ("07").getSize(), 0u);
}
} // namespace
