#include "twitter/TwitterResultText.h"

#include "base/LocalizedText.h"

#include <array>

namespace twitter
{
namespace
{
// In code order: the key at position N is the text of code N.
constexpr std::array<const char*, 22> resultKeys{
    "TwitterResultNoError",
    "TwitterResultErrorInternal",
    "TwitterResultTimeout",
    "TwitterResultNetworkError",
    "TwitterResultErrorPinIsEmpty",
    "TwitterResultErrorNoAccessToken",
    "TwitterResultErrorAccountIsNotAuthorized",
    "TwitterResultFailedToOpenTokenFile",
    "TwitterResultFailedToWriteTokenFile",
    "TwitterResultErrorGetRequestToken",
    "TwitterResultErrorGetAccessToken",
    "TwitterResultErrorFailedToVerifyAccount",
    "TwitterResultErrorEmptyAccountInformation",
    "TwitterResultErrorTweetIsEmpty",
    "TwitterResultErrorFailedToPostTweet",
    "TwitterResultErrorSearchWordIsEmpty",
    "TwitterResultErrorFailedToSearch",
    "TwitterResultErrorFailedToAnalyzeSearchResult",
    "TwitterResultErrorFailedToRetweet",
    "TwitterResultErrorFailedToDeleteTweet",
    "TwitterResultErrorFailedToGetConfiguration",
    "TwitterResultErrorUserIdIsEmpty",
};
} // namespace

const char* getResultTextKey (int code) noexcept
{
    if (code < 0 || code >= static_cast<int> (resultKeys.size()))
        return nullptr;

    return resultKeys[static_cast<size_t> (code)];
}

juce::String getResultText (int code)
{
    const auto* key = getResultTextKey (code);
    return key != nullptr ? getLocalizedText (key) : juce::String();
}
} // namespace twitter
