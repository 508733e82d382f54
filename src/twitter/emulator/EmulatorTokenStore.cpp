#include "twitter/emulator/EmulatorTokenStore.h"

#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace twitter
{
namespace
{
// Draws each character without bias: bytes at or above the last whole
// multiple of the alphabet's size are drawn again.
std::string randomFrom (const std::string& alphabet, size_t length)
{
    const auto limit = 256 - 256 % alphabet.size();
    std::string text;

    while (text.size() < length)
    {
        std::vector<unsigned char> bytes (length);

        if (RAND_bytes (bytes.data(), static_cast<int> (bytes.size())) != 1)
            throw std::runtime_error ("the random source failed");

        for (const auto byte : bytes)
            if (byte < limit && text.size() < length)
                text += alphabet[byte % alphabet.size()];
    }

    return text;
}
} // namespace

std::string EmulatorTokenStore::makeRandomText (size_t length)
{
    return randomFrom ("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", length);
}

EmulatorTokenStore::Token EmulatorTokenStore::issueRequestToken (const std::string& callback)
{
    Token token{makeRandomText (32), makeRandomText (32)};
    const std::lock_guard<std::mutex> guard (lock);
    requestTokens[token.key] = {token.secret, callback, {}};
    return token;
}

std::optional<std::string> EmulatorTokenStore::authorize (const std::string& requestTokenKey)
{
    const std::lock_guard<std::mutex> guard (lock);
    const auto found = requestTokens.find (requestTokenKey);

    if (found == requestTokens.end())
        return std::nullopt;

    if (found->second.verifier.empty())
        found->second.verifier = randomFrom ("0123456789", 7);

    return found->second.verifier;
}

std::optional<std::string> EmulatorTokenStore::findCallback (const std::string& requestTokenKey) const
{
    const std::lock_guard<std::mutex> guard (lock);
    const auto found = requestTokens.find (requestTokenKey);
    return found != requestTokens.end() ? std::optional (found->second.callback) : std::nullopt;
}

std::optional<EmulatorTokenStore::Token> EmulatorTokenStore::exchange (const std::string& requestTokenKey,
                                                                       const std::string& verifier,
                                                                       const std::string& userId)
{
    const std::lock_guard<std::mutex> guard (lock);
    const auto found = requestTokens.find (requestTokenKey);

    if (found == requestTokens.end() || found->second.verifier.empty() || found->second.verifier != verifier)
        return std::nullopt;

    requestTokens.erase (found);
    Token token{userId + "-" + makeRandomText (40), makeRandomText (45)};
    accessTokens[token.key] = {token.secret, userId};
    return token;
}

std::optional<std::string> EmulatorTokenStore::findRequestTokenSecret (const std::string& key) const
{
    const std::lock_guard<std::mutex> guard (lock);
    const auto found = requestTokens.find (key);
    return found != requestTokens.end() ? std::optional (found->second.secret) : std::nullopt;
}

std::optional<std::string> EmulatorTokenStore::findAccessTokenSecret (const std::string& key) const
{
    const std::lock_guard<std::mutex> guard (lock);
    const auto found = accessTokens.find (key);
    return found != accessTokens.end() ? std::optional (found->second.secret) : std::nullopt;
}

std::string EmulatorTokenStore::findUserOf (const std::string& accessTokenKey) const
{
    const std::lock_guard<std::mutex> guard (lock);
    const auto found = accessTokens.find (accessTokenKey);
    return found != accessTokens.end() ? found->second.userId : std::string();
}
} // namespace twitter
