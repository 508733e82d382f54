#include "twitter/TwitterUser.h"

#include <utility>

namespace twitter
{
TwitterUser::TwitterUser (juce::String userIdToUse, juce::String nameToUse, juce::String screenNameToUse,
                          juce::String profileImageUrlToUse)
    : userId (std::move (userIdToUse))
    , name (std::move (nameToUse))
    , screenName (std::move (screenNameToUse))
    , profileImageUrl (std::move (profileImageUrlToUse))
{
}

bool TwitterUser::isEmpty() const noexcept
{
    return userId.isEmpty() && name.isEmpty() && screenName.isEmpty() && profileImageUrl.isEmpty();
}

bool TwitterUser::operator== (const TwitterUser& other) const noexcept
{
    return userId == other.userId && name == other.name && screenName == other.screenName &&
           profileImageUrl == other.profileImageUrl;
}
} // namespace twitter
