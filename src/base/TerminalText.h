#pragma once

#include <juce_core/juce_core.h>

#include <string>

/** Text from outside (a tweet, a name, a service's message) made safe to
    write to a terminal as one line.

    A terminal obeys the control characters it is sent: escape sequences can
    retitle its window, move the cursor over earlier output or, in some
    terminals, do worse. Every control character (U+0000 to U+001F, U+007F
    and U+0080 to U+009F) therefore becomes U+FFFD, except that a tab, a line
    feed or a carriage return becomes a space, keeping the text on one line.
*/
struct TerminalText final
{
    static std::string toLine (const juce::String& text);
};
