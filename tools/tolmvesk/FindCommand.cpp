#include "tolmvesk/FindCommand.h"

#include "base/JsonWriter.h"
#include "data/ProgramCategory.h"
#include "data/ProgramSearch.h"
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
xTV200_data::ProgramSearch takeSearch (OptionReader& options)
{
    xTV200_data::ProgramSearch search;
    search.text = options.takeValue ("--text").value_or (juce::String());
    search.name = options.takeValue ("--name").value_or (juce::String());
    search.category = options.takeValue ("--category").value_or (juce::String());
    search.programmer = options.takeValue ("--programmer").value_or (juce::String());
    search.comment = options.takeValue ("--comment").value_or (juce::String());
    return search;
}

juce::var makeMatchObject (const juce::File& file, int index, const xTV200_data::ProgramData& program)
{
    auto object = std::make_unique<juce::DynamicObject>();
    object->setProperty ("file", file.getFullPathName());
    object->setProperty ("index", index);
    object->setProperty ("number", index + 1);
    object->setProperty ("name", program.getName());
    object->setProperty ("category", xTV200_data::getProgramCategory (program));
    object->setProperty ("programmer", program.getInformation().programmer);
    object->setProperty ("comment", program.getInformation().comment);
    return object.release();
}
} // namespace

int runFindCommand (const juce::StringArray& arguments, std::ostream& out, std::ostream& err)
{
    auto remaining = arguments;
    OptionReader options (remaining);
    const auto json = options.takeFlag ("--json");
    const auto search = takeSearch (options);
    options.rejectUnknownOptions();
    const auto files = options.getOperands();

    if (options.getError().isEmpty() && files.isEmpty())
        options.fail ("find takes one or more files");

    if (options.getError().isNotEmpty())
        return reportWrongCommandLine (err, options.getError());

    juce::Array<juce::var> matches;

    for (const auto& argument : files)
    {
        LoadedFile loaded;

        if (const auto status = loadArgumentFile (argument, loaded, err); status != ExitStatus::success)
            return status;

        const auto file = getArgumentFile (argument);

        for (int index = 0; index < loaded.getNumPrograms(); ++index)
        {
            const auto& program = loaded.getProgram (index);

            if (! search.matches (program))
                continue;

            if (json)
                matches.add (makeMatchObject (file, index, program));
            else
                out << file.getFullPathName() << '\t' << formatProgramNumber (index) << '\t' << program.getName()
                    << '\t' << xTV200_data::getProgramCategory (program) << '\n';
        }
    }

    if (json)
    {
        auto document = std::make_unique<juce::DynamicObject>();
        document->setProperty ("matches", matches);
        out << JsonWriter::toString (juce::var (document.release())) << '\n';
    }

    return ExitStatus::success;
}
} // namespace tolmvesk
