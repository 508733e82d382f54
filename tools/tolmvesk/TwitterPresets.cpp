#include "tolmvesk/TwitterPresets.h"

#include "data/DataCenter.h"
#include "file/PresetFileManager.h"
#include "file/PresetFileReader.h"
#include "tolmvesk/ExitStatus.h"
#include "tolmvesk/FileKind.h"
#include "tolmvesk/LoadedFile.h"
#include "tolmvesk/ResultMessage.h"
#include "tolmvesk/Usage.h"

#include "TolmVESKResources.h"

namespace tolmvesk
{
TwitterPresets::TwitterPresets()
{
    readInstalled();

    if (presets.getNumPresets() == 0)
        readFactoryBundle();
}

void TwitterPresets::readInstalled()
{
    // The manager reads into the data centre's list, which the tool has to itself.
    xTV200_file::PresetFileManager manager;

    if (manager.getNumInstalledPresets() == 0)
        return;

    manager.loadInstalledPresets();
    const auto& installed = xTV200_data::DataCenter::getInstance()->getPresets();

    for (int index = 0; index < installed.getNumPresets(); ++index)
        presets.append (installed.getPreset (index));
}

void TwitterPresets::readFactoryBundle()
{
    // The reader takes files; a temporary one of a unique name, deleted when this returns.
    const juce::TemporaryFile temporary (".tvpreset");

    if (! temporary.getFile().replaceWithData (TolmVESKResources::Factory_tvpreset,
                                               static_cast<size_t> (TolmVESKResources::Factory_tvpresetSize)))
        return;

    xTV200_data::PresetData factory;

    if (xTV200_file::PresetFileReader (factory).read (temporary.getFile()) == 0)
        presets.append (factory);
}

int TwitterPresets::findPrefix (const juce::String& prefix) const
{
    for (int index = 0; index < presets.getNumPresets(); ++index)
        if (presets.getPreset (index).getInformation().prefix == prefix)
            return index;

    return -1;
}

int TwitterPresets::choose (const juce::String& operand, std::ostream& err)
{
    const juce::File file (juce::File::getCurrentWorkingDirectory().getChildFile (operand));

    if (getFileKind (file) == FileKind::preset)
    {
        LoadedFile loaded;

        if (const auto code = loaded.load (file, FileKind::preset); code != 0)
            return reportReadError (err, code, file);

        presets.clear();
        presets.append (*loaded.getPreset());
        return ExitStatus::success;
    }

    const auto index = findPrefix (operand);

    if (index < 0)
        return reportWrongCommandLine (err, "no preset file or installed preset has the prefix " +
                                                operand.quoted());

    const auto chosen = presets.getPreset (index);
    presets.clear();
    presets.append (chosen);
    return ExitStatus::success;
}
} // namespace tolmvesk
