#pragma once

#include "twitter/TwitterAccountState.h"

namespace xTV200_application
{
/** The librarian's sharing account as the menu and the program list see it:
    authorized while the Twitter client holds an access token, named by the
    "TwitterUserName" preference, and disconnected by forgetting it all
    (TwitterAccountForgetter). Message thread only.
*/
class LibrarianTwitterAccount final : public twitter::TwitterAccountState
{
public:
    LibrarianTwitterAccount() = default;

    bool isAuthorized() const override;
    juce::String getUserName() const override;
    void disconnect() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LibrarianTwitterAccount)
};
} // namespace xTV200_application
