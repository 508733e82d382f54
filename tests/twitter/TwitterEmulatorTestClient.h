#pragma once

#include "twitter/emulator/TwitterEmulator.h"
#include "twitter/HttpTransport.h"
#include "twitter/OAuthSigner.h"

#include <juce_core/juce_core.h>

namespace test
{
/** Talks to an emulated Twitter service as the client does: every request
    signed by the project's OAuthSigner and sent over the real libcurl
    transport. */
class TwitterEmulatorTestClient final
{
public:
    TwitterEmulatorTestClient (const twitter::TwitterEmulator& emulator, const std::string& caFile = {});

    /** For a service in another process, known by its base URL and keys. */
    TwitterEmulatorTestClient (std::string baseUrl, const std::string& consumerKey,
                               const std::string& consumerSecret);

    twitter::HttpRequest makeRequest (twitter::HttpMethod method, const std::string& path,
                                      twitter::HttpBodyKind kind = twitter::HttpBodyKind::none,
                                      std::string body = {}) const;

    /** Signs with a fresh nonce and the current time, and sends. */
    twitter::HttpResponse signAndSend (twitter::HttpRequest request,
                                       const twitter::OAuthSigner::Extras& extras = {});

    /** Sends without a signature, as a browser would. */
    twitter::HttpResponse send (const twitter::HttpRequest& request) { return transport.perform (request); }

    /** Runs the PIN flow (request token with "oob", the authorize page's
        button, the PIN page, the access token) and keeps the access token in
        the signer. Records a test failure and returns false when a step fails. */
    bool authorize();

    twitter::OAuthSigner signer;
    twitter::HttpTransport transport;
    std::string userId, screenName;

private:
    std::string getBaseUrl() const { return emulator != nullptr ? emulator->getApiBaseUrl() : baseUrl; }

    const twitter::TwitterEmulator* emulator = nullptr;
    std::string baseUrl;
};

/** The body as a JSON document (void when it is none). */
juce::var parseJson (const twitter::HttpResponse& response);

/** The first group of the pattern's first match in text, or empty. */
std::string findFirst (const std::string& text, const std::string& pattern);

/** Opens the authorize page as a browser would, presses "Authorize app" and
    reads the PIN the next page shows; empty when there is none. */
std::string readPinFromAuthorizePage (const juce::String& authorizeUrl);
} // namespace test
