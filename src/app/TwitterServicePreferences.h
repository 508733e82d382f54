#pragma once

#include "twitter/TwitterServiceSettings.h"

namespace twitter
{
class TwitterClientSecretWriter;
}

namespace xTV200_preferences
{
class PreferencesData;

/** The Twitter service settings as the user keeps them: everything but the
    consumer secret in the preferences (a missing or unusable value gives the
    default of twitter::TwitterServiceSettings), the consumer secret in its
    own owner-only file in the preferences folder, never in the preferences
    file, since that one is readable by others and gets copied around.
*/
class TwitterServicePreferences final
{
public:
    TwitterServicePreferences() = delete;

    static constexpr const char* consumerSecretFileName = "TwitterConsumerSecret.txt";

    /** The settings from preferences and the secret file in folder. */
    static twitter::TwitterServiceSettings read (const PreferencesData& preferences,
                                                 const juce::File& folder);

    /** Stores settings: the secret through writer, the rest in preferences
        (in memory; the preferences are saved as usual). False, with nothing
        changed, when the secret file cannot be written. */
    static bool store (PreferencesData& preferences, const juce::File& folder,
                       const twitter::TwitterServiceSettings& settings,
                       twitter::TwitterClientSecretWriter& writer);
};
} // namespace xTV200_preferences
