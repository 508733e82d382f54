#include "twitter/TwitterResultText.h"
#include "base/CTRVResource.h"
#include "base/LocalizedText.h"
#include "twitter/TwitterResultCode.h"

#include <gtest/gtest.h>

namespace
{
using application::DisplayLanguage;

struct ResultTextCase
{
    int code;
    const char* key;
    const char* english;
};

const ResultTextCase resultTexts[] = {
    {twitter::TwitterResultNoError, "TwitterResultNoError", "Succeeded."},
    {twitter::TwitterResultErrorInternal, "TwitterResultErrorInternal", "Internal Error..."},
    {twitter::TwitterResultTimeout, "TwitterResultTimeout", "Timeout."},
    {twitter::TwitterResultNetworkError, "TwitterResultNetworkError", "A network problem occurred."},
    {twitter::TwitterResultErrorPinIsEmpty, "TwitterResultErrorPinIsEmpty", "Please check the PIN code."},
    {twitter::TwitterResultErrorNoAccessToken, "TwitterResultErrorNoAccessToken",
     "This Twitter account is not authorized."},
    {twitter::TwitterResultErrorAccountIsNotAuthorized, "TwitterResultErrorAccountIsNotAuthorized",
     "This Twitter account is not authorized."},
    {twitter::TwitterResultFailedToOpenTokenFile, "TwitterResultFailedToOpenTokenFile",
     "Failed to load Twitter authorization information."},
    {twitter::TwitterResultFailedToWriteTokenFile, "TwitterResultFailedToWriteTokenFile",
     "Failed to save Twitter authorization information."},
    {twitter::TwitterResultErrorGetRequestToken, "TwitterResultErrorGetRequestToken",
     "Failed to authorize Twitter account."},
    {twitter::TwitterResultErrorGetAccessToken, "TwitterResultErrorGetAccessToken",
     "Failed to authorize Twitter account."},
    {twitter::TwitterResultErrorFailedToVerifyAccount, "TwitterResultErrorFailedToVerifyAccount",
     "Failed to verify Twitter account."},
    {twitter::TwitterResultErrorEmptyAccountInformation, "TwitterResultErrorEmptyAccountInformation",
     "No account information"},
    {twitter::TwitterResultErrorTweetIsEmpty, "TwitterResultErrorTweetIsEmpty",
     "Empty tweets cannot be sent."},
    {twitter::TwitterResultErrorFailedToPostTweet, "TwitterResultErrorFailedToPostTweet", "Failed to tweet."},
    {twitter::TwitterResultErrorSearchWordIsEmpty, "TwitterResultErrorSearchWordIsEmpty", "No search word."},
    {twitter::TwitterResultErrorFailedToSearch, "TwitterResultErrorFailedToSearch",
     "Failed to search tweet."},
    {twitter::TwitterResultErrorFailedToAnalyzeSearchResult, "TwitterResultErrorFailedToAnalyzeSearchResult",
     "Failed to analyze the search result."},
    {twitter::TwitterResultErrorFailedToRetweet, "TwitterResultErrorFailedToRetweet", "Failed to retweet."},
    {twitter::TwitterResultErrorFailedToDeleteTweet, "TwitterResultErrorFailedToDeleteTweet",
     "Failed to delete the tweet."},
    {twitter::TwitterResultErrorFailedToGetConfiguration, "TwitterResultErrorFailedToGetConfiguration",
     "Failed to get twitter configuration."},
    {twitter::TwitterResultErrorUserIdIsEmpty, "TwitterResultErrorUserIdIsEmpty", "No user ID information."},
};

TEST (TwitterResultText, EveryCodeHasItsKeyAndTextInBothLanguages)
{
    ASSERT_EQ (std::size (resultTexts), 22u);

    const CTRVResource english (CTRVResource::getEmbeddedTable (DisplayLanguage::english));
    const CTRVResource japanese (CTRVResource::getEmbeddedTable (DisplayLanguage::japanese));

    for (const auto& expected : resultTexts)
    {
        SCOPED_TRACE (expected.code);
        ASSERT_STREQ (twitter::getResultTextKey (expected.code), expected.key);
        EXPECT_EQ (english.getText (expected.key), expected.english);

        const auto japaneseText = japanese.getText (expected.key);
        EXPECT_TRUE (japaneseText.isNotEmpty());
        EXPECT_NE (japaneseText, expected.english);
    }
}

TEST (TwitterResultText, ComesFromTheTableOfTheDisplayLanguage)
{
    for (const auto& expected : resultTexts)
    {
        SCOPED_TRACE (expected.code);
        const auto text = twitter::getResultText (expected.code);
        EXPECT_TRUE (text.isNotEmpty());
        EXPECT_EQ (text, getLocalizedText (expected.key));
    }
}

TEST (TwitterResultText, NumbersThatAreNoCodeHaveNoText)
{
    for (const int code : {-1, 22, 1000})
    {
        EXPECT_EQ (twitter::getResultTextKey (code), nullptr);
        EXPECT_TRUE (twitter::getResultText (code).isEmpty());
    }
}
} // namespace
