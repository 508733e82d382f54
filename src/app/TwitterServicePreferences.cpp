#include "app/TwitterServicePreferences.h"

#include "app/PreferenceKeys.h"
#include "app/PreferencesData.h"
#include "twitter/TwitterClientSecretFile.h"
#include "twitter/TwitterClientSecretWriter.h"

namespace xTV200_preferences
{
namespace
{
juce::String readOr (const PreferencesData& preferences, const char* key, const juce::String& fallback)
{
    const auto value = preferences.getString (key).trim();
    return value.isNotEmpty() ? value : fallback;
}
} // namespace

twitter::TwitterServiceSettings TwitterServicePreferences::read (const PreferencesData& preferences,
                                                                 const juce::File& folder)
{
    using namespace PreferenceKeys;

    twitter::TwitterServiceSettings settings;
    settings.apiBaseUrl = readOr (preferences, TwitterApiBaseUrl, settings.apiBaseUrl);
    settings.webBaseUrl = readOr (preferences, TwitterWebBaseUrl, settings.webBaseUrl);
    settings.consumerKey = preferences.getString (TwitterConsumerKey).trim();
    settings.caFile = preferences.getString (TwitterCaFile).trim();
    twitter::TwitterServiceSettings::parseDialectName (preferences.getString (TwitterDialect).trim(),
                                                       settings.dialect);

    juce::String secret, stamp;

    if (twitter::TwitterClientSecretFile::read (folder.getChildFile (consumerSecretFileName), secret, stamp))
        settings.consumerSecret = secret;

    return settings;
}

bool TwitterServicePreferences::store (PreferencesData& preferences, const juce::File& folder,
                                       const twitter::TwitterServiceSettings& settings,
                                       twitter::TwitterClientSecretWriter& writer)
{
    using namespace PreferenceKeys;

    const auto secretFile = folder.getChildFile (consumerSecretFileName);

    if (! writer.writeSecretFile (secretFile,
                                  twitter::TwitterClientSecretFile::encode (settings.consumerSecret)))
        return false;

    preferences.setString (TwitterApiBaseUrl, settings.apiBaseUrl);
    preferences.setString (TwitterDialect,
                           twitter::TwitterServiceSettings::getDialectName (settings.dialect));
    preferences.setString (TwitterWebBaseUrl, settings.webBaseUrl);
    preferences.setString (TwitterConsumerKey, settings.consumerKey);
    preferences.setString (TwitterCaFile, settings.caFile);
    return true;
}
} // namespace xTV200_preferences
