#include "tolmvesk/LoadedArgumentFile.h"

#include "file/FileResultCodes.h"
#include "tolmvesk/ArgumentFile.h"
#include "tolmvesk/ExitStatus.h"
#include "tolmvesk/ResultMessage.h"
#include "tolmvesk/Usage.h"

namespace tolmvesk
{
int loadArgumentFile (const juce::String& argument, LoadedFile& loaded, std::ostream& err)
{
    const auto file = getArgumentFile (argument);
    const auto kind = getFileKind (file);

    if (kind == FileKind::unknown)
        return reportWrongCommandLine (err, "cannot tell the kind of " + argument.quoted() + " from its extension");

    if (const auto code = loaded.load (file, kind); code != file::ReadResult::noError)
        return reportReadError (err, code, file);

    return ExitStatus::success;
}
} // namespace tolmvesk
