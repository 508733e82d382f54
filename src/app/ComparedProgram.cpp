#include "app/ComparedProgram.h"

#include "base/LocalizedText.h"
#include "data/CurrentProgramData.h"
#include "data/DataCenter.h"
#include "data/LibraryData.h"

namespace xTV200_application
{
namespace
{
using xTV200_data::CurrentProgramData;

juce::String toNumber (int index)
{
    return juce::String (index + 1).paddedLeft ('0', 3);
}

juce::String describeCurrentProgram()
{
    const auto& current = *CurrentProgramData::getInstance();
    const auto name = current.getProgram().getName().trimEnd();

    switch (current.getMode())
    {
    case CurrentProgramData::libraryProgram:
        return getLocalizedText ("CompareSourceLibrary") + " " + toNumber (current.getProgramIndex()) + " " +
               name;

    case CurrentProgramData::presetProgram:
    {
        const auto& presets = xTV200_data::DataCenter::getInstance()->getPresets();
        const auto& prefix = presets.getPreset (current.getPresetIndex()).getInformation().prefix;
        return "[" + prefix + ":" + toNumber (current.getProgramIndex()) + "] " + name;
    }

    default:
        return getLocalizedText ("CompareNoCurrentProgram");
    }
}
} // namespace

ComparedProgram::ComparedProgram (Source sourceToUse, int index,
                                  std::shared_ptr<const xTV200_file::ProgramSourceFile> fileToUse)
    : source (sourceToUse)
    , programIndex (index)
    , file (std::move (fileToUse))
{
}

ComparedProgram ComparedProgram::libraryProgram (int index)
{
    return ComparedProgram (Source::library, 0, nullptr).withProgramIndex (index);
}

ComparedProgram ComparedProgram::currentProgram()
{
    return {Source::current, 0, nullptr};
}

ComparedProgram ComparedProgram::fileProgram (std::shared_ptr<const xTV200_file::ProgramSourceFile> fileToUse,
                                              int index)
{
    jassert (fileToUse != nullptr && fileToUse->getNumPrograms() > 0);
    return ComparedProgram (Source::file, 0, std::move (fileToUse)).withProgramIndex (index);
}

ComparedProgram ComparedProgram::withProgramIndex (int index) const
{
    auto copy = *this;
    copy.programIndex = juce::jlimit (0, juce::jmax (0, getNumPrograms() - 1), index);
    return copy;
}

int ComparedProgram::getNumPrograms() const noexcept
{
    switch (source)
    {
    case Source::library:
        return xTV200_data::LibraryData::numPrograms;
    case Source::file:
        return file != nullptr ? file->getNumPrograms() : 0;
    case Source::current:
        break;
    }

    return 0;
}

bool ComparedProgram::hasProgram() const
{
    return source != Source::current ||
           CurrentProgramData::getInstance()->getMode() != CurrentProgramData::noProgram;
}

const xTV200_data::ProgramData& ComparedProgram::getProgram() const
{
    if (source == Source::current)
        return CurrentProgramData::getInstance()->getProgram();

    return getProgramOfSource (programIndex);
}

const xTV200_data::ProgramData& ComparedProgram::getProgramOfSource (int index) const
{
    if (source == Source::file && file != nullptr)
        return file->getProgram (index);

    return xTV200_data::DataCenter::getInstance()->getLibrary().getProgram (index);
}

juce::String ComparedProgram::getSourceName() const
{
    switch (source)
    {
    case Source::library:
        return getLocalizedText ("CompareSourceLibrary");
    case Source::current:
        return getLocalizedText ("CompareSourceCurrent");
    case Source::file:
        return file != nullptr ? file->getFile().getFileName() : juce::String();
    }

    return {};
}

juce::String ComparedProgram::getNumberedName (int index) const
{
    if (index < 0 || index >= getNumPrograms())
        return {};

    return toNumber (index) + " " + getProgramOfSource (index).getName().trimEnd();
}

juce::String ComparedProgram::describeProgram() const
{
    return source == Source::current ? describeCurrentProgram() : getNumberedName (programIndex);
}
} // namespace xTV200_application
