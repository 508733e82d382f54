#include "base/LocalizedText.h"

#include "base/CTRVResource.h"

juce::String getLocalizedText (const juce::String& key)
{
    // Start-up creates the table on the message thread before any worker
    // starts; from then on it is only read, so every thread may look texts up.
    // A worker must never be the one that creates it.
    auto* messages = juce::MessageManager::getInstanceWithoutCreating();
    jassert (CTRVResource::getInstanceWithoutCreating() != nullptr || messages == nullptr
             || messages->isThisTheMessageThread());
    juce::ignoreUnused (messages);

    return CTRVResource::getInstance()->getText (key);
}
