#pragma once

namespace twitter
{
/** Told on the message thread when the client gains or loses its access token. */
class TwitterClientListener
{
public:
    virtual void accessTokenChanged (bool hasAccessToken) = 0;
    virtual ~TwitterClientListener() = default;
};
} // namespace twitter
