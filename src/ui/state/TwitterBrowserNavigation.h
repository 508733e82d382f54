#pragma once

#include <juce_core/juce_core.h>

namespace xTV200_ui
{
/** Which pages the Twitter page's browser may load and which addresses its
    URL field shows. The browser shows links from tweets, which anybody can
    write: it never opens the computer's own files, and it runs no script or
    inline document that a page sent it to on its own.
*/
class TwitterBrowserNavigation final
{
public:
    /** False for a local file (file:// or a drive letter such as C:), and
        for a data: or javascript: address unless it is requested, the
        address the librarian itself asked the browser to show. */
    static bool mayLoad (const juce::String& url, const juce::String& requested);

    /** False for the blank page and for scripts, which are no address to
        show the user. */
    static bool isShownInUrlField (const juce::String& url);

private:
    static juce::String getScheme (const juce::String& url);
};
} // namespace xTV200_ui
