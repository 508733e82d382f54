#include "twitter/TwitterUser.h"

namespace twitter
{
TwitterUser::TwitterUser (const juce::String& userIdToUse, const juce::String& nameToUse,
                          const juce::String& screenNameToUse, const juce::String& profileImageUrlToUse)
    : userId (userIdToUse)
    , name (nameToUse)
    , screenName (screenNameToUse)
    , profileImageUrl (profileImageUrlToUse)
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
