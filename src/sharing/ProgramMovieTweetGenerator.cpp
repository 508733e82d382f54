#include "sharing/ProgramMovieTweetGenerator.h"

#include "base/LocalizedText.h"
#include "data/DataCenter.h"
#include "sharing/TweetAnalyzer.h"

namespace xTV200_twitter
{
ProgramMovieTweetGenerator::ProgramMovieTweetGenerator (int presetIndex, int programIndex)
    : ProgramMovieTweetGenerator (xTV200_data::DataCenter::getInstance()->getPresets(), presetIndex,
                                  programIndex)
{
}

ProgramMovieTweetGenerator::ProgramMovieTweetGenerator (const xTV200_data::PresetLibrary& presets,
                                                        int presetIndex, int programIndex)
{
    const auto& preset = presets.getPreset (presetIndex);
    const auto name = preset.getProgram (programIndex).getName().trim();

    prefix = getLocalizedText ("TweetPrefixBeforeProgramName") + "\"" + name + "\"" +
             getLocalizedText ("TweetPrefixAfterProgramName");
    suffix = getLocalizedText ("TweetSuffix") + "[" + preset.getInformation().prefix +
             juce::String::formatted (":%03d]", programIndex + 1) + " #" + TweetAnalyzer::hashtag;
}

bool ProgramMovieTweetGenerator::isRefused (const juce::String& body) const
{
    return body.isEmpty() || body.length() + getFixedLength() >= maximumComposedLength;
}

int ProgramMovieTweetGenerator::getServiceLength (const juce::String& body) const
{
    return countServiceLength (compose (body));
}

int ProgramMovieTweetGenerator::countServiceLength (const juce::String& text)
{
    int length = 0;

    for (auto rest = text.getCharPointer(); ! rest.isEmpty();)
    {
        if (rest.compareIgnoreCaseUpTo (juce::CharPointer_ASCII ("http://"), 7) == 0 ||
            rest.compareIgnoreCaseUpTo (juce::CharPointer_ASCII ("https://"), 8) == 0)
        {
            while (! rest.isEmpty() && ! rest.isWhitespace())
                ++rest;

            length += urlLength;
        }
        else
        {
            ++rest;
            ++length;
        }
    }

    return length;
}
} // namespace xTV200_twitter
