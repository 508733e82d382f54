#include "tolmvesk/ParamsCommand.h"

#include "data/ParameterListing.h"
#include "file/FileResultCodes.h"
#include "tolmvesk/ArgumentFile.h"
#include "tolmvesk/ExitStatus.h"
#include "tolmvesk/LoadedFile.h"
#include "tolmvesk/OptionReader.h"
#include "tolmvesk/ProgramNumber.h"
#include "tolmvesk/ResultMessage.h"
#include "tolmvesk/Usage.h"

namespace tolmvesk
{
namespace
{
void printParameters (const xTV200_data::ProgramData& program, std::ostream& out)
{
    out << xTV200_data::writeParameterListing (
        xTV200_data::listProgramParameters ({program.getBytes(), xTV200_data::ProgramData::numBytes}));
}
} // namespace

int runParamsCommand (const juce::StringArray& commandArguments, std::ostream& out, std::ostream& err)
{
    auto remaining = commandArguments;
    OptionReader options (remaining);
    const auto arguments = options.finish (2, "params takes a file and a program number");

    if (options.getError().isNotEmpty())
        return reportWrongCommandLine (err, options.getError());

    const auto file = getArgumentFile (arguments[0]);
    const auto kind = getFileKind (file);

    if (kind == FileKind::unknown)
        return reportWrongCommandLine (err, "cannot tell the kind of " + arguments[0].quoted() +
                                                " from its extension");

    const auto numPrograms = kind == FileKind::program ? 1 : xTV200_data::LibraryData::numPrograms;
    const auto index = parseProgramNumber (arguments[1], numPrograms);

    if (! index.has_value())
        return reportWrongCommandLine (err, "the program number must be 1 to " + juce::String (numPrograms) +
                                                ", not " + arguments[1].quoted());

    LoadedFile loaded;

    if (const auto code = loaded.load (file, kind); code != file::ReadResult::noError)
        return reportReadError (err, code, file);

    printParameters (loaded.getProgram (*index), out);
    return ExitStatus::success;
}
} // namespace tolmvesk
