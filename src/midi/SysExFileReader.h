#pragma once

#include "midi/SysExFileContents.h"

namespace xTV200_midi
{
/** Reads a .syx file: SysEx messages one after the other, F0 to F7, as MIDI
    tools save and send them.

    The input is untrusted. Dumps of the synthesizer (any channel) are taken;
    its other messages, messages for other devices and bytes outside SysEx are
    passed over and counted. A message that does not end with F7 before the
    next status byte or the end of the file, and a dump of the synthesizer of
    the wrong length or for a program number above 299, make the whole file broken at that message's position.
*/
class SysExFileReader final
{
public:
    static constexpr int familyId = 0x0118;

    /** Larger files are refused unread: a whole library is about 110 kB. */
    static constexpr juce::int64 maxFileSize = 8 * 1024 * 1024;

    SysExFileReader() = delete;

    static SysExFileContents read (const void* data, size_t size);
    static SysExFileContents readFile (const juce::File& file);

private:
    /** Takes one whole message; false when it makes the file broken. */
    static bool take (const juce::uint8* message, size_t size, SysExFileContents& contents);
    static bool isForSynthesizer (const juce::uint8* message, size_t size) noexcept;
    static size_t findEnd (const juce::uint8* data, size_t size, size_t start) noexcept;
};
} // namespace xTV200_midi
