#include "tolmvesk/DiffCommand.h"

#include "base/JsonWriter.h"
#include "data/ParameterGroup.h"
#include "data/ParameterMap.h"
#include "data/ProgramComparison.h"
#include "tolmvesk/ArgumentFile.h"
#include "tolmvesk/ExitStatus.h"
#include "tolmvesk/LoadedArgumentFile.h"
#include "tolmvesk/OptionReader.h"
#include "tolmvesk/ProgramNumber.h"
#include "tolmvesk/Usage.h"

namespace tolmvesk
{
namespace
{
using xTV200_data::ParameterComparison;
using xTV200_data::ParameterListEntry;

juce::String getSection (const ParameterListEntry& entry)
{
    const auto* group = xTV200_data::getParameterGroup (entry.id.group);
    return group != nullptr ? group->section : "";
}

juce::var makeSideObject (const ParameterListEntry& entry)
{
    auto object = std::make_unique<juce::DynamicObject>();
    object->setProperty ("value", entry.value);
    object->setProperty ("text", entry.text);
    object->setProperty ("state", xTV200_data::getParameterStateName (entry));
    return object.release();
}

juce::var makeComparisonObject (const ParameterComparison& comparison)
{
    auto object = std::make_unique<juce::DynamicObject>();
    object->setProperty ("group", comparison.first.id.group);
    object->setProperty ("index", comparison.first.id.index);
    object->setProperty ("section", getSection (comparison.first));
    object->setProperty ("name", juce::String (comparison.first.info.name));
    object->setProperty ("differs", comparison.differs());
    object->setProperty ("first", makeSideObject (comparison.first));
    object->setProperty ("second", makeSideObject (comparison.second));
    return object.release();
}

juce::var makeProgramObject (const juce::String& argument, int index, const xTV200_data::ProgramData& program)
{
    auto object = std::make_unique<juce::DynamicObject>();
    object->setProperty ("file", getArgumentFile (argument).getFullPathName());
    object->setProperty ("number", index + 1);
    object->setProperty ("name", program.getName());
    return object.release();
}

void printText (const std::vector<ParameterComparison>& comparisons, std::ostream& out)
{
    out << "Group\tIndex\tSection\tName\tValue 1\tText 1\tValue 2\tText 2\tState\n";

    for (const auto& comparison : comparisons)
        out << comparison.first.id.group << '\t' << comparison.first.id.index << '\t' << getSection (comparison.first)
            << '\t' << comparison.first.info.name << '\t' << comparison.first.value << '\t' << comparison.first.text
            << '\t' << comparison.second.value << '\t' << comparison.second.text << '\t'
            << (comparison.differs() ? "differs" : "same") << '\n';
}

/** Loads the file of arguments[at] and finds the program arguments[at + 1] names. */
int loadProgram (const juce::StringArray& arguments, int at, LoadedFile& loaded, int& index, std::ostream& err)
{
    if (const auto status = loadArgumentFile (arguments[at], loaded, err); status != ExitStatus::success)
        return status;

    const auto number = parseProgramNumber (arguments[at + 1], loaded.getNumPrograms());

    if (! number.has_value())
        return reportWrongCommandLine (err, "the program number of " + arguments[at].quoted() + " must be 1 to " +
                                                juce::String (loaded.getNumPrograms()) + ", not " +
                                                arguments[at + 1].quoted());

    index = *number;
    return ExitStatus::success;
}
} // namespace

int runDiffCommand (const juce::StringArray& commandArguments, std::ostream& out, std::ostream& err)
{
    auto remaining = commandArguments;
    OptionReader options (remaining);
    const auto json = options.takeFlag ("--json");
    const auto all = options.takeFlag ("--all");
    const auto arguments = options.finish (4, "diff takes a file, a program number, a file and a program number");

    if (options.getError().isNotEmpty())
        return reportWrongCommandLine (err, options.getError());

    LoadedFile firstFile, secondFile;
    int firstIndex = 0, secondIndex = 0;

    if (const auto status = loadProgram (arguments, 0, firstFile, firstIndex, err); status != ExitStatus::success)
        return status;

    if (const auto status = loadProgram (arguments, 2, secondFile, secondIndex, err); status != ExitStatus::success)
        return status;

    const auto& first = firstFile.getProgram (firstIndex);
    const auto& second = secondFile.getProgram (secondIndex);
    const auto comparisons = xTV200_data::compareProgramParameters (first, second, ! all);

    if (! json)
    {
        printText (comparisons, out);
        return ExitStatus::success;
    }

    juce::Array<juce::var> parameters;

    for (const auto& comparison : comparisons)
        parameters.add (makeComparisonObject (comparison));

    auto document = std::make_unique<juce::DynamicObject>();
    document->setProperty ("first", makeProgramObject (arguments[0], firstIndex, first));
    document->setProperty ("second", makeProgramObject (arguments[2], secondIndex, second));
    document->setProperty ("parameters", parameters);
    out << JsonWriter::toString (juce::var (document.release())) << '\n';
    return ExitStatus::success;
}
} // namespace tolmvesk
