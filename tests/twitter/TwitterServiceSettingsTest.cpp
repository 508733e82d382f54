#include "twitter/TwitterServiceSettings.h"

#include <gtest/gtest.h>

namespace
{
using twitter::TwitterDialect;
using twitter::TwitterServiceSettings;

TEST (TwitterServiceSettings, DefaultsToTodaysServiceWithoutKeys)
{
    const TwitterServiceSettings settings;

    EXPECT_EQ (settings.apiBaseUrl, "https://api.x.com");
    EXPECT_EQ (settings.webBaseUrl, "https://x.com");
    EXPECT_EQ (settings.dialect, TwitterDialect::v2);
    EXPECT_TRUE (settings.caFile.isEmpty());
    EXPECT_FALSE (settings.hasConsumerKeys());
}

TEST (TwitterServiceSettings, NeedsBothConsumerKeys)
{
    TwitterServiceSettings settings;
    settings.consumerKey = "key";
    EXPECT_FALSE (settings.hasConsumerKeys());

    settings.consumerSecret = "secret";
    EXPECT_TRUE (settings.hasConsumerKeys());

    settings.consumerKey.clear();
    EXPECT_FALSE (settings.hasConsumerKeys());
}

TEST (TwitterServiceSettings, DialectNamesReadBackAndOthersAreRefused)
{
    for (const auto dialect : {TwitterDialect::v2, TwitterDialect::v1_1})
    {
        auto read = dialect == TwitterDialect::v2 ? TwitterDialect::v1_1 : TwitterDialect::v2;
        ASSERT_TRUE (TwitterServiceSettings::parseDialectName (
            TwitterServiceSettings::getDialectName (dialect), read));
        EXPECT_EQ (read, dialect);
    }

    for (const auto* name : {"", "V2", "v1", "1.1", "v2 ", "v3"})
    {
        auto read = TwitterDialect::v1_1;
        EXPECT_FALSE (TwitterServiceSettings::parseDialectName (name, read)) << name;
        EXPECT_EQ (read, TwitterDialect::v1_1);
    }
}
} // namespace
