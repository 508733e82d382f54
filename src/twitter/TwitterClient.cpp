#include "twitter/TwitterClient.h"

#include "twitter/TwitterConnection.h"

namespace twitter
{
TwitterClient::TwitterClient() = default;

TwitterClient::~TwitterClient()
{
    cancelPendingUpdate();
}

TwitterConnection& TwitterClient::getConnection()
{
    if (connection == nullptr)
        connection = std::make_unique<TwitterConnection> (TwitterServiceSettings());

    return *connection;
}

void TwitterClient::initialize (const juce::File& folder, TwitterClientSecretWriter& writer)
{
    dataFolder = folder;
    tokenFiles = std::make_unique<TwitterClientTokenFiles> (folder, writer);
    loadAccessToken();
    triggerAsyncUpdate();
}

bool TwitterClient::hasAccessToken() const
{
    const juce::ScopedLock guard (tokenLock);
    return accessTokenKey.isNotEmpty() && accessTokenSecret.isNotEmpty();
}

bool TwitterClient::setAccessToken (const juce::String& key, const juce::String& secret)
{
    if (tokenFiles == nullptr || ! tokenFiles->write (key, secret))
    {
        storeInMemory ({}, {});
        return false;
    }

    storeInMemory (key, secret);
    triggerAsyncUpdate();
    return true;
}

void TwitterClient::clearAccessToken()
{
    storeInMemory ({}, {});

    if (tokenFiles != nullptr)
        tokenFiles->remove();

    triggerAsyncUpdate();
}

bool TwitterClient::loadAccessToken()
{
    juce::String key, secret;
    const auto loaded = tokenFiles != nullptr && tokenFiles->read (key, secret);
    storeInMemory (key, secret);
    return loaded;
}

juce::String TwitterClient::getAccessTokenKey() const
{
    const juce::ScopedLock guard (tokenLock);
    return accessTokenKey;
}

juce::String TwitterClient::getAccessTokenSecret() const
{
    const juce::ScopedLock guard (tokenLock);
    return accessTokenSecret;
}

void TwitterClient::storeInMemory (const juce::String& key, const juce::String& secret)
{
    {
        const juce::ScopedLock guard (tokenLock);
        accessTokenKey = key;
        accessTokenSecret = secret;
    }

    ++accessTokenGeneration;
}

void TwitterClient::handleAsyncUpdate()
{
    const auto hasToken = hasAccessToken();
    callObservers ([hasToken] (TwitterClientListener& listener) { listener.accessTokenChanged (hasToken); });
}
} // namespace twitter
