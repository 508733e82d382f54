#pragma once

#include <juce_core/juce_core.h>

namespace twitter
{
/** One Twitter account as a tweet names it: its id, display name, screen
    name (without "@") and the address of its profile picture. A value type;
    an empty user has four empty texts.
*/
class TwitterUser
{
public:
    TwitterUser() = default;
    // By value, so that a reader can move what it has read in.
    TwitterUser (juce::String userId, juce::String name, juce::String screenName,
                 juce::String profileImageUrl);
    virtual ~TwitterUser() = default;

    TwitterUser (const TwitterUser&) = default;
    TwitterUser& operator= (const TwitterUser&) = default;
    TwitterUser (TwitterUser&&) noexcept = default;
    TwitterUser& operator= (TwitterUser&&) noexcept = default;

    const juce::String& getUserId() const noexcept { return userId; }
    const juce::String& getName() const noexcept { return name; }
    const juce::String& getScreenName() const noexcept { return screenName; }
    const juce::String& getProfileImageUrl() const noexcept { return profileImageUrl; }

    void setUserId (const juce::String& newUserId) { userId = newUserId; }
    void setName (const juce::String& newName) { name = newName; }
    void setScreenName (const juce::String& newScreenName) { screenName = newScreenName; }
    void setProfileImageUrl (const juce::String& newUrl) { profileImageUrl = newUrl; }

    bool isEmpty() const noexcept;

    bool operator== (const TwitterUser& other) const noexcept;
    bool operator!= (const TwitterUser& other) const noexcept { return ! operator== (other); }

private:
    // The older dialect's page reader reads each field straight into its place.
    friend class TwitterSearchPageReader;

    juce::String userId, name, screenName, profileImageUrl;
};
} // namespace twitter
