#include "data/CurrentPresetProgram.h"
#include "data/DataCenter.h"
#include "support/FreshSingletons.h"

using xTV200_data::CurrentPresetProgram;
using xTV200_data::CurrentProgramData;
using xTV200_data::DataCenter;

namespace
{
class CurrentPresetProgramTest : public test::FreshSingletons
{
protected:
    void SetUp() override
    {
        FreshSingletons::SetUp();
        addPreset ("ABC", 7, 0x41);
        addPreset ("XYZ", 299, 0x42);
    }

    static void addPreset (const char* prefix, int programIndex, juce::uint8 firstByte)
    {
        xTV200_data::PresetData preset;
        preset.getInformation().prefix = prefix;
        preset.getProgram (programIndex).setByte (0, firstByte);
        DataCenter::getInstance()->getPresets().append (preset);
    }

    static void setLibraryProgram (int slot, juce::uint8 firstByte)
    {
        DataCenter::getInstance()->getLibrary().getProgram (slot).setByte (0, firstByte);
    }
};
} // namespace

TEST_F (CurrentPresetProgramTest, NamesThePresetProgramTheCurrentProgramIs)
{
    struct Case
    {
        const char* what;
        std::function<void (CurrentProgramData&)> makeCurrent;
        bool found;
        int presetIndex, programIndex;
        const char* prefix;
    };

    const Case cases[]{
        {"a chosen preset program", [] (auto& c) { c.selectPresetProgram (1, 299); }, true, 1, 299, "XYZ"},
        {"a chosen preset program, even the initial one", [] (auto& c) { c.selectPresetProgram (0, 3); },
         true, 0, 3, "ABC"},
        {"a preset index out of range", [] (auto& c) { c.selectPresetProgram (2, 0); }, false, -1, -1, ""},
        {"a library program equal to a preset program",
         [] (auto& c)
         {
             setLibraryProgram (5, 0x41);
             c.selectLibraryPrograms ({5});
         },
         true, 0, 7, "ABC"},
        {"a library program of no preset",
         [] (auto& c)
         {
             setLibraryProgram (5, 0x43);
             c.selectLibraryPrograms ({5});
         },
         false, -1, -1, ""},
        {"the initial program in the library", [] (auto& c) { c.selectLibraryPrograms ({6}); }, false, -1, -1,
         ""},
        {"no current program",
         [] (auto& c)
         {
             setLibraryProgram (5, 0x42);
             c.selectLibraryPrograms ({5, 6});
         },
         false, -1, -1, ""},
    };

    for (const auto& c : cases)
    {
        auto& current = *CurrentProgramData::getInstance();
        c.makeCurrent (current);
        const auto result = CurrentPresetProgram::find (current, DataCenter::getInstance()->getPresets());

        EXPECT_EQ (result.found, c.found) << c.what;
        EXPECT_EQ (result.presetIndex, c.presetIndex) << c.what;
        EXPECT_EQ (result.programIndex, c.programIndex) << c.what;
        EXPECT_EQ (result.prefix, c.prefix) << c.what;
    }
}
