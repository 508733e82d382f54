// The programs of a file picked to compare one of them: the reader is chosen
// by the extension, whatever its letter case, and a failed read holds nothing.

#include "file/ProgramSourceFile.h"
#include "data/LibraryData.h"
#include "file/FileResultCodes.h"
#include "file/LibraryFileWriter.h"
#include "file/ProgramFileWriter.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace
{
using xTV200_file::ProgramSourceFile;
namespace ReadResult = file::ReadResult;

xTV200_data::ProgramData makeProgram (juce::uint8 firstLetter)
{
    xTV200_data::ProgramData program;
    program.setByte (0, firstLetter);
    return program;
}

TEST (ProgramSourceFileTest, ReadsByTheExtensionWhateverItsCase)
{
    test::TemporaryFolder folder;
    xTV200_data::LibraryData library;
    library.getProgram (299) = makeProgram ('Z');
    const auto program = makeProgram ('Q');

    struct Case
    {
        const char* name;
        bool isLibrary;
        int numPrograms;
        int lastIndex;
        char firstLetterOfLast;
    };

    const Case cases[]{
        {"Lib.tvlib", true, 300, 299, 'Z'},
        {"LIB.TVLIB", true, 300, 299, 'Z'},
        {"One.tvprog", false, 1, 0, 'Q'},
        {"ONE.TvProg", false, 1, 0, 'Q'},
    };

    for (const auto& c : cases)
    {
        const auto file = folder.getChildFile (c.name);
        ASSERT_EQ (c.isLibrary ? xTV200_file::LibraryFileWriter (library).write (file)
                               : xTV200_file::ProgramFileWriter (program).write (file),
                   0);
        ASSERT_TRUE (ProgramSourceFile::canRead (file)) << c.name;

        ProgramSourceFile source;
        ASSERT_EQ (source.read (file), ReadResult::noError) << c.name;
        EXPECT_EQ (source.getFile(), file);
        EXPECT_EQ (source.getNumPrograms(), c.numPrograms) << c.name;
        EXPECT_EQ (source.getProgram (c.lastIndex).getBytes()[0], c.firstLetterOfLast) << c.name;
    }
}

TEST (ProgramSourceFileTest, AFailedReadHoldsNothing)
{
    test::TemporaryFolder folder;
    const auto library = folder.getChildFile ("Good.tvlib");
    ASSERT_EQ (xTV200_file::LibraryFileWriter (xTV200_data::LibraryData()).write (library), 0);

    const auto text = folder.getChildFile ("Notes.txt");
    ASSERT_TRUE (library.copyFileTo (text));
    const auto broken = folder.getChildFile ("Broken.tvpreset");
    ASSERT_TRUE (broken.replaceWithText ("no archive"));

    ProgramSourceFile source;
    ASSERT_EQ (source.read (library), ReadResult::noError);

    EXPECT_FALSE (ProgramSourceFile::canRead (text));
    EXPECT_EQ (source.read (text), ReadResult::invalidType)
        << "a library under another extension is not read";
    EXPECT_EQ (source.getNumPrograms(), 0);
    EXPECT_EQ (source.getFile(), juce::File());

    ASSERT_EQ (source.read (library), ReadResult::noError);
    EXPECT_NE (source.read (broken), ReadResult::noError);
    EXPECT_EQ (source.getNumPrograms(), 0);
    EXPECT_EQ (source.read (folder.getChildFile ("Missing.tvprog")), ReadResult::openFile);
}
} // namespace
