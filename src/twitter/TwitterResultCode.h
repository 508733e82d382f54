#pragma once

namespace twitter
{
/** The result of a Twitter task: 0 is success. The values are stored and
    shown, so they never change; each has a text in the strings tables under
    the key named after it.
*/
enum TwitterResultCode
{
    TwitterResultNoError = 0,
    TwitterResultErrorInternal = 1,
    TwitterResultTimeout = 2, // never produced: a time-out is a network problem
    TwitterResultNetworkError = 3,
    TwitterResultErrorPinIsEmpty = 4,
    TwitterResultErrorNoAccessToken = 5,
    TwitterResultErrorAccountIsNotAuthorized = 6,
    TwitterResultFailedToOpenTokenFile = 7,
    TwitterResultFailedToWriteTokenFile = 8,
    TwitterResultErrorGetRequestToken = 9,
    TwitterResultErrorGetAccessToken = 10,
    TwitterResultErrorFailedToVerifyAccount = 11,
    TwitterResultErrorEmptyAccountInformation = 12,
    TwitterResultErrorTweetIsEmpty = 13,
    TwitterResultErrorFailedToPostTweet = 14,
    TwitterResultErrorSearchWordIsEmpty = 15,
    TwitterResultErrorFailedToSearch = 16,
    TwitterResultErrorFailedToAnalyzeSearchResult = 17,
    TwitterResultErrorFailedToRetweet = 18,
    TwitterResultErrorFailedToDeleteTweet = 19,
    TwitterResultErrorFailedToGetConfiguration = 20,
    TwitterResultErrorUserIdIsEmpty = 21
};
} // namespace twitter
