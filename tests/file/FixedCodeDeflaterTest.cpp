#include "file/FixedCodeDeflater.h"
#include "file/RawDeflater.h"

#include <gtest/gtest.h>
#include <libdeflate.h>

#include <memory>
#include <optional>
#include <random>

namespace
{
using file::FixedCodeDeflater;

juce::MemoryBlock deflated (const juce::MemoryBlock& input)
{
    juce::MemoryOutputStream out;
    EXPECT_TRUE (FixedCodeDeflater::compress (input.getData(), input.getSize(), out));
    return out.getMemoryBlock();
}

/** Inflates as other zip readers do, with a size to spare so that a stream
    giving more bytes than it should is caught. */
std::optional<juce::MemoryBlock> inflated (const juce::MemoryBlock& stream, size_t expectedSize)
{
    const std::unique_ptr<libdeflate_decompressor, decltype (&libdeflate_free_decompressor)> inflater (
        libdeflate_alloc_decompressor(), &libdeflate_free_decompressor);
    juce::MemoryBlock result (expectedSize + 64);
    size_t size = 0;

    if (libdeflate_deflate_decompress (inflater.get(), stream.getData(), stream.getSize(), result.getData(),
                                       result.getSize(), &size) != LIBDEFLATE_SUCCESS)
        return std::nullopt;

    result.setSize (size);
    return result;
}

juce::MemoryBlock textBlock (const juce::String& text)
{
    return {text.toRawUTF8(), text.getNumBytesAsUTF8()};
}

juce::MemoryBlock randomBlock (size_t size, unsigned seed, int lowest, int highest)
{
    std::mt19937 random (seed);
    std::uniform_int_distribution<int> byte (lowest, highest);
    juce::MemoryBlock block (size);

    for (size_t i = 0; i < size; ++i)
        block[i] = static_cast<char> (byte (random));

    return block;
}

std::vector<std::pair<juce::String, juce::MemoryBlock>> inputs()
{
    std::vector<std::pair<juce::String, juce::MemoryBlock>> cases = {
        {"nothing", {}},
        {"one byte", textBlock ("a")},
        {"three bytes", textBlock ("abc")},
        {"a run of 1,024", textBlock (juce::String::repeatedString ("x", 1024))},
        {"a run cut at 258 and at the end",
         textBlock ("ab" + juce::String::repeatedString ("b", 600) + "ab")},
        {"a program document",
         textBlock ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<TolmVESK_ProgramInformation>\r\n"
                    "  <Programmer>Programmer 7</Programmer>\r\n  <Comment>Comment &amp; &#233;</Comment>\r\n"
                    "</TolmVESK_ProgramInformation>\r\n")},
        {"repeats from 1 to 1,023 bytes back", {}},
        {"every byte value", {}},
        {"random text", randomBlock (1024, 1, '\t', 0x7e)},
        {"random bytes (stored)", randomBlock (1024, 2, 0, 255)},
        {"few distinct bytes", randomBlock (1000, 3, 'a', 'c')},
    };

    juce::MemoryOutputStream distances;
    for (int distance = 1; distances.getDataSize() + 2 * static_cast<size_t> (distance) + 3 <= 1024;
         distance += 37)
        for (int copy = 0; copy < 2; ++copy)
            distances << juce::String::repeatedString ("q", distance - 1) << (copy == 0 ? "!" : "?");
    cases[6].second = distances.getMemoryBlock();

    // Twice, so that the second round repeats the first from 256 bytes back.
    for (int round = 0; round < 2; ++round)
        for (int value = 0; value < 256; ++value)
        {
            const auto byte = static_cast<char> (value);
            cases[7].second.append (&byte, 1);
        }

    return cases;
}

TEST (FixedCodeDeflater, GivesStreamsThatInflateToTheirBytes)
{
    for (const auto& [what, input] : inputs())
    {
        for (size_t size : {input.getSize(), input.getSize() / 2, input.getSize() / 3 + 1})
        {
            if (size > input.getSize())
                continue;

            const juce::MemoryBlock part (input.getData(), size);
            const auto stream = deflated (part);
            const auto back = inflated (stream, part.getSize());

            ASSERT_TRUE (back.has_value()) << what << ", " << size << " bytes";
            EXPECT_EQ (*back, part) << what << ", " << size << " bytes";
            EXPECT_LE (stream.getSize(), part.getSize() + 5) << what << ", " << size << " bytes";
        }
    }
}

TEST (FixedCodeDeflater, ShrinksTextAndRepeats)
{
    const auto cases = inputs();
    EXPECT_LT (deflated (cases[3].second).getSize(), 20u);  // the run
    EXPECT_LT (deflated (cases[5].second).getSize(), 150u); // the document of 184 bytes
}

TEST (FixedCodeDeflater, TakesOnlyShortTextAndIsUsedOnlyForIt)
{
    const auto text = textBlock ("Comment\tline\r\n");
    const auto binary = textBlock ("Comment\x01");
    const auto longText = textBlock (juce::String::repeatedString ("t", FixedCodeDeflater::maxInputSize + 1));

    EXPECT_TRUE (FixedCodeDeflater::suits (text.getData(), text.getSize()));
    EXPECT_FALSE (FixedCodeDeflater::suits (binary.getData(), binary.getSize()));
    EXPECT_FALSE (FixedCodeDeflater::suits (longText.getData(), longText.getSize()));

    juce::MemoryOutputStream out;
    EXPECT_FALSE (FixedCodeDeflater::compress (longText.getData(), longText.getSize(), out));

    // The general deflater hands short text over, and keeps the rest.
    file::RawDeflater deflater;
    juce::MemoryOutputStream viaDeflater, viaBinary;
    ASSERT_TRUE (deflater.compress (text.getData(), text.getSize(), 5, viaDeflater));
    EXPECT_EQ (viaDeflater.getMemoryBlock(), deflated (text));

    ASSERT_TRUE (deflater.compress (longText.getData(), longText.getSize(), 5, viaBinary));
    EXPECT_EQ (inflated (viaBinary.getMemoryBlock(), longText.getSize()), longText);
}
} // namespace
