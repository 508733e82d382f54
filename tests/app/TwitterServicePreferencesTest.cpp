#include "app/TwitterServicePreferences.h"
#include "app/OwnerOnlyFileWriter.h"
#include "app/PreferenceKeys.h"
#include "app/PreferencesData.h"
#include "support/ScopedUmask.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace
{
using twitter::TwitterDialect;
using twitter::TwitterServiceSettings;
using xTV200_preferences::PreferencesData;
using xTV200_preferences::TwitterServicePreferences;
namespace PreferenceKeys = xTV200_preferences::PreferenceKeys;

class TwitterServicePreferencesTest : public ::testing::Test
{
protected:
    juce::File preferencesFile() const { return folder.getChildFile ("PreferencesData.xml"); }
    juce::File secretFile() const
    {
        return folder.getChildFile (TwitterServicePreferences::consumerSecretFileName);
    }

    static TwitterServiceSettings customSettings()
    {
        TwitterServiceSettings settings;
        settings.apiBaseUrl = "http://127.0.0.1:8080";
        settings.dialect = TwitterDialect::v1_1;
        settings.webBaseUrl = "http://127.0.0.1:8080/web";
        settings.consumerKey = "consumer-key-123";
        settings.consumerSecret = "consumer-secret-that-must-stay-hidden";
        settings.caFile = "/tmp/test-ca.pem";
        return settings;
    }

    test::ScopedUmask noMask{0};
    test::TemporaryFolder folder;
    application::OwnerOnlyFileWriter writer;
};

TEST_F (TwitterServicePreferencesTest, MissingSettingsGiveTheServiceDefaults)
{
    const PreferencesData preferences (preferencesFile());
    const auto settings = TwitterServicePreferences::read (preferences, folder.get());

    EXPECT_EQ (settings.apiBaseUrl, TwitterServiceSettings::defaultApiBaseUrl);
    EXPECT_EQ (settings.webBaseUrl, TwitterServiceSettings::defaultWebBaseUrl);
    EXPECT_EQ (settings.dialect, TwitterDialect::v2);
    EXPECT_TRUE (settings.consumerKey.isEmpty());
    EXPECT_TRUE (settings.consumerSecret.isEmpty());
    EXPECT_TRUE (settings.caFile.isEmpty());
}

TEST_F (TwitterServicePreferencesTest, StoredSettingsReadBackAfterASave)
{
    {
        PreferencesData preferences (preferencesFile());
        ASSERT_TRUE (TwitterServicePreferences::store (preferences, folder.get(), customSettings(), writer));
    }

    const PreferencesData reloaded (preferencesFile());
    const auto settings = TwitterServicePreferences::read (reloaded, folder.get());
    const auto expected = customSettings();

    EXPECT_EQ (settings.apiBaseUrl, expected.apiBaseUrl);
    EXPECT_EQ (settings.dialect, expected.dialect);
    EXPECT_EQ (settings.webBaseUrl, expected.webBaseUrl);
    EXPECT_EQ (settings.consumerKey, expected.consumerKey);
    EXPECT_EQ (settings.consumerSecret, expected.consumerSecret);
    EXPECT_EQ (settings.caFile, expected.caFile);
    EXPECT_EQ (reloaded.getString (PreferenceKeys::TwitterDialect), "v1.1");
}

TEST_F (TwitterServicePreferencesTest, TheConsumerSecretIsOnlyInItsOwnerOnlyFile)
{
    {
        PreferencesData preferences (preferencesFile());
        ASSERT_TRUE (TwitterServicePreferences::store (preferences, folder.get(), customSettings(), writer));
    }

    const auto secret = customSettings().consumerSecret;
    ASSERT_TRUE (preferencesFile().existsAsFile());
    EXPECT_FALSE (preferencesFile().loadFileAsString().contains (secret));
    EXPECT_TRUE (preferencesFile().loadFileAsString().contains ("consumer-key-123"));
    EXPECT_EQ (test::getPermissionBits (secretFile().getFullPathName().toRawUTF8()), 0600);
}

TEST_F (TwitterServicePreferencesTest, UnusableValuesGiveTheDefaults)
{
    PreferencesData preferences (preferencesFile());
    preferences.setString (PreferenceKeys::TwitterDialect, "v3");
    preferences.setString (PreferenceKeys::TwitterApiBaseUrl, "  ");
    const char notUtf8[] = "\xff not text";
    ASSERT_TRUE (secretFile().replaceWithData (notUtf8, sizeof (notUtf8)));

    const auto settings = TwitterServicePreferences::read (preferences, folder.get());

    EXPECT_EQ (settings.dialect, TwitterDialect::v2);
    EXPECT_EQ (settings.apiBaseUrl, TwitterServiceSettings::defaultApiBaseUrl);
    EXPECT_TRUE (settings.consumerSecret.isEmpty());
}

TEST_F (TwitterServicePreferencesTest, ASecretThatCannotBeWrittenChangesNothing)
{
    PreferencesData preferences (preferencesFile());
    ASSERT_TRUE (secretFile().createDirectory()); // a folder cannot be replaced by a file

    EXPECT_FALSE (TwitterServicePreferences::store (preferences, folder.get(), customSettings(), writer));
    EXPECT_TRUE (preferences.getString (PreferenceKeys::TwitterConsumerKey).isEmpty());
}
} // namespace
