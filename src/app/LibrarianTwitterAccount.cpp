#include "app/LibrarianTwitterAccount.h"

#include "app/PreferenceKeys.h"
#include "app/PreferencesData.h"
#include "app/TwitterAccountForgetter.h"
#include "twitter/TwitterClient.h"

namespace xTV200_application
{
using xTV200_preferences::PreferencesData;

bool LibrarianTwitterAccount::isAuthorized() const
{
    return twitter::TwitterClient::getInstance()->hasAccessToken();
}

juce::String LibrarianTwitterAccount::getUserName() const
{
    if (! isAuthorized())
        return {};

    return PreferencesData::getInstance()->getString (xTV200_preferences::PreferenceKeys::TwitterUserName);
}

void LibrarianTwitterAccount::disconnect()
{
    if (! isAuthorized())
        return;

    // A file that cannot be written leaves it as it was; the account is gone all the same.
    TwitterAccountForgetter::forget (*PreferencesData::getInstance(),
                                     twitter::TwitterClient::getInstance()->getDataFolder());
}
} // namespace xTV200_application
