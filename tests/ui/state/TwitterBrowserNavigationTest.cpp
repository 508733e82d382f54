#include "ui/state/TwitterBrowserNavigation.h"

#include <gtest/gtest.h>

namespace
{
using xTV200_ui::TwitterBrowserNavigation;

TEST (TwitterBrowserNavigationTest, LocalFilesNeverLoadAndScriptsOnlyWhenAsked)
{
    struct Case
    {
        const char* url;
        const char* requested;
        bool mayLoad;
    };
    const Case cases[]{
        {"https://example.com/a", "", true},
        {"http://127.0.0.1:8080/user", "http://127.0.0.1:8080/user", true},
        {"about:blank", "", true},
        {"file:///etc/passwd", "file:///etc/passwd", false},
        {"FILE:///etc/passwd", "", false},
        {"  file:///home", "", false},
        {"C:\\Windows\\win.ini", "", false},
        {"c:/boot.ini", "c:/boot.ini", false},
        {"data:text/html,<script>alert(1)</script>", "https://example.com", false},
        {"data:text/plain,hello", "data:text/plain,hello", true},
        {"javascript:alert(1)", "", false},
        {"JavaScript:alert(1)", "https://example.com", false},
        {"javascript:void(0)", "javascript:void(0)", true},
        {"mailto:ann@example.com", "", true},
    };

    for (const auto& c : cases)
        EXPECT_EQ (TwitterBrowserNavigation::mayLoad (c.url, c.requested), c.mayLoad) << c.url;
}

TEST (TwitterBrowserNavigationTest, TheUrlFieldShowsAddressesOnly)
{
    EXPECT_TRUE (TwitterBrowserNavigation::isShownInUrlField ("https://example.com/a"));
    EXPECT_FALSE (TwitterBrowserNavigation::isShownInUrlField (""));
    EXPECT_FALSE (TwitterBrowserNavigation::isShownInUrlField ("about:blank"));
    EXPECT_FALSE (TwitterBrowserNavigation::isShownInUrlField ("javascript:void(0)"));
}
} // namespace
