#include "tolmvesk/VirtualTwitter.h"
#include "twitter/TwitterConnection.h"

#include <gtest/gtest.h>

namespace
{
using twitter::TwitterDialect;

juce::var parse (const twitter::HttpResponse& response)
{
    return juce::JSON::parse (
        juce::String::fromUTF8 (response.body.data(), static_cast<int> (response.body.size())));
}

std::string dialectName (const ::testing::TestParamInfo<TwitterDialect>& parameter)
{
    return parameter.param == TwitterDialect::v2 ? "v2" : "v1_1";
}

class VirtualTwitterTest : public ::testing::TestWithParam<TwitterDialect>
{
};

TEST_P (VirtualTwitterTest, TheSettingsReachTheRunningEmulatorWithAnAuthorizedAccount)
{
    twitter::TwitterServiceSettings given;
    given.dialect = GetParam();
    given.caFile = "/somewhere/else.pem";

    std::string error;
    const auto virtualTwitter = tolmvesk::VirtualTwitter::start (given, error);
    ASSERT_NE (virtualTwitter.emulator, nullptr) << error;

    const auto& settings = virtualTwitter.settings;
    EXPECT_EQ (settings.dialect, GetParam());
    EXPECT_TRUE (settings.caFile.isEmpty());
    EXPECT_TRUE (settings.apiBaseUrl.startsWith ("http://127.0.0.1:")) << settings.apiBaseUrl;
    EXPECT_NE (settings.apiBaseUrl, "http://127.0.0.1:0");

    twitter::TwitterConnection connection (settings);
    connection.setAccessToken (virtualTwitter.accessTokenKey, virtualTwitter.accessTokenSecret);
    connection.setUserId (virtualTwitter.userId);

    const auto account = connection.verifyCredentials();
    ASSERT_EQ (account.status, 200) << account.body << account.errorText;
    const auto user = parse (account);
    const auto screenName = GetParam() == TwitterDialect::v2 ? user["data"]["username"] : user["screen_name"];
    EXPECT_EQ (screenName.toString(), juce::String (virtualTwitter.screenName)) << account.body;

    const auto found = connection.search ("#TolmVeskLibrarian", 20);
    ASSERT_EQ (found.status, 200) << found.body;
    const auto reply = parse (found);
    const auto* tweets = (GetParam() == TwitterDialect::v2 ? reply["data"] : reply["statuses"]).getArray();
    ASSERT_NE (tweets, nullptr) << found.body;
    EXPECT_EQ (tweets->size(), 20);
}

INSTANTIATE_TEST_SUITE_P (BothDialects, VirtualTwitterTest,
                          ::testing::Values (TwitterDialect::v2, TwitterDialect::v1_1), dialectName);
} // namespace
