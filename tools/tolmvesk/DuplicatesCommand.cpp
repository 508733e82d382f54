#include "tolmvesk/DuplicatesCommand.h"

#include "base/JsonWriter.h"
#include "data/DuplicateFinder.h"
#include "file/PresetFileManager.h"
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
using xTV200_data::DuplicateFinder;

const char* getCopyKind (const DuplicateFinder::Group& group, const DuplicateFinder::Copy& copy)
{
    if (&copy == &group.copies.front())
        return "first";

    return copy.renamed ? "renamed" : "identical";
}

juce::var makeGroupObject (const DuplicateFinder::Group& group)
{
    juce::Array<juce::var> copies;

    for (const auto& copy : group.copies)
    {
        auto object = std::make_unique<juce::DynamicObject>();
        object->setProperty ("file", copy.source);
        object->setProperty ("index", copy.index);
        object->setProperty ("number", copy.index + 1);
        object->setProperty ("name", copy.name);
        object->setProperty ("copy", juce::String (getCopyKind (group, copy)));
        copies.add (object.release());
    }

    auto object = std::make_unique<juce::DynamicObject>();
    object->setProperty ("fingerprint", group.fingerprint);
    object->setProperty ("copies", copies);
    return object.release();
}

/** True when a copy lies outside the installed presets: a sound that only
    they hold twice says nothing about the files the user named. */
bool involvesNamedFiles (const DuplicateFinder::Group& group, const juce::StringArray& installedPaths)
{
    for (const auto& copy : group.copies)
        if (! installedPaths.contains (copy.source))
            return true;

    return false;
}

void printText (const std::vector<DuplicateFinder::Group>& groups, std::ostream& out)
{
    for (std::size_t i = 0; i < groups.size(); ++i)
    {
        const auto& group = groups[i];

        if (i > 0)
            out << '\n';

        out << "Sound " << (i + 1) << ": " << group.fingerprint << " (" << group.copies.size() << " copies)\n";

        for (const auto& copy : group.copies)
            out << copy.source << '\t' << formatProgramNumber (copy.index) << '\t' << copy.name << '\t'
                << getCopyKind (group, copy) << '\n';
    }
}

juce::StringArray getInstalledPresetPaths()
{
    juce::StringArray paths;

    for (const auto& file : xTV200_file::PresetFileManager().getInstalledFiles())
        if (file != juce::File())
            paths.add (file.getFullPathName());

    return paths;
}

int addPrograms (const juce::StringArray& sources, DuplicateFinder& finder, std::ostream& err)
{
    for (const auto& argument : sources)
    {
        LoadedFile loaded;

        if (const auto status = loadArgumentFile (argument, loaded, err); status != ExitStatus::success)
            return status;

        const auto path = getArgumentFile (argument).getFullPathName();

        for (int index = 0; index < loaded.getNumPrograms(); ++index)
            finder.add (path, index, loaded.getProgram (index));
    }

    return ExitStatus::success;
}

void printJson (const std::vector<DuplicateFinder::Group>& groups, std::ostream& out)
{
    juce::Array<juce::var> sounds;

    for (const auto& group : groups)
        sounds.add (makeGroupObject (group));

    auto document = std::make_unique<juce::DynamicObject>();
    document->setProperty ("duplicates", sounds);
    out << JsonWriter::toString (juce::var (document.release())) << '\n';
}
} // namespace

int runDuplicatesCommand (const juce::StringArray& arguments, std::ostream& out, std::ostream& err)
{
    auto remaining = arguments;
    OptionReader options (remaining);
    const auto json = options.takeFlag ("--json");
    const auto installed = options.takeFlag ("--installed");
    options.rejectUnknownOptions();
    const auto files = options.getOperands();

    if (options.getError().isEmpty() && files.isEmpty())
        options.fail ("duplicates takes one or more files");

    if (options.getError().isNotEmpty())
        return reportWrongCommandLine (err, options.getError());

    // The installed copies come first, so that a file's copy of one of them
    // is the one marked renamed or identical, as in the librarian's window.
    const auto installedPaths = installed ? getInstalledPresetPaths() : juce::StringArray();
    auto sources = installedPaths;
    sources.addArray (files);
    DuplicateFinder finder;

    if (const auto status = addPrograms (sources, finder, err); status != ExitStatus::success)
        return status;

    std::vector<DuplicateFinder::Group> groups;

    for (const auto& group : finder.getDuplicates())
        if (involvesNamedFiles (group, installedPaths))
            groups.push_back (group);

    if (json)
        printJson (groups, out);
    else
        printText (groups, out);

    return ExitStatus::success;
}
} // namespace tolmvesk
