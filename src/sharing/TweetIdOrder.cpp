#include "sharing/TweetIdOrder.h"

namespace xTV200_twitter
{
int TweetIdOrder::compare (const juce::String& a, const juce::String& b) noexcept
{
    const auto* left = a.toRawUTF8();
    const auto* right = b.toRawUTF8();

    // An ASCII byte is a whole character and its own code, so the first
    // difference between ASCII bytes decides as the framework's decoding
    // would (the terminating zero is below every character there too). A
    // byte of a longer sequence, or a broken one, goes to the framework.
    for (;; ++left, ++right)
    {
        const auto l = static_cast<unsigned char> (*left);
        const auto r = static_cast<unsigned char> (*right);

        if ((l | r) >= 0x80)
            return a.compare (b);

        if (l != r)
            return l < r ? -1 : 1;

        if (l == 0)
            return 0;
    }
}
} // namespace xTV200_twitter
