#include "tolmvesk/PortsCommand.h"

#include "tolmvesk/ExitStatus.h"
#include "tolmvesk/MidiCommandContext.h"

namespace tolmvesk
{
namespace
{
void listPorts (std::ostream& out, const char* heading, midi::MidiService& service, bool isInput)
{
    out << heading << ":\n";
    const auto names = isInput ? service.getInputPortNames() : service.getOutputPortNames();

    if (names.isEmpty())
        out << "  (none)\n";

    // Asked of the service, which knows another librarian's ports for what they are.
    for (int i = 0; i < names.size(); ++i)
        out << "  " << names[i] << (service.isSynthesizerPort (isInput, i) ? "  [synthesizer]" : "") << '\n';
}
} // namespace

int runPortsCommand (const juce::StringArray& commandArguments, std::ostream& out, std::ostream& err)
{
    auto arguments = commandArguments;
    MidiCommandContext context (arguments);
    const auto problem =
        context.getOptions().getOperands().isEmpty() ? juce::String() : "ports takes no file or number";

    if (const auto status = context.connect (err, problem, false))
        return *status;

    auto service = context.getConnection().getService();
    out << "MIDI ports of the " << service->getServiceName() << '\n';
    listPorts (out, "Inputs", *service, true);
    listPorts (out, "Outputs", *service, false);
    return ExitStatus::success;
}
} // namespace tolmvesk
