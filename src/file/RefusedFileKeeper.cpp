#include "file/RefusedFileKeeper.h"

#include <iostream>

namespace file
{
namespace
{
/** The file itself, where the store's file is a link to it: the save replaces
    the file the link points to, so that is the one to keep. */
juce::File resolveLinks (const juce::File& file)
{
    return file.isSymbolicLink() ? file.getLinkedTarget() : file;
}

/** Moves the file to its aside name and says so; false, said too, when it
    stays where it is. */
bool moveAside (const juce::File& unread)
{
    const auto aside = RefusedFileKeeper::getAsideFile (unread);

    if (! unread.moveFileTo (aside))
    {
        std::cerr << "Could not read " << unread.getFullPathName() << " nor move it to "
                  << aside.getFileName() << ": it is not replaced." << std::endl;
        return false;
    }

    std::cerr << "Could not read " << unread.getFullPathName() << ": kept it as " << aside.getFileName()
              << " beside it; a new one takes its place." << std::endl;
    return true;
}
} // namespace

void RefusedFileKeeper::noteLoad (const juce::File& file, bool read)
{
    // A missing or empty file holds nothing to lose.
    const auto holdsSomething = file.existsAsFile() && file.getSize() > 0;
    refused = ! read && holdsSomething ? file : juce::File();
}

bool RefusedFileKeeper::makeWayForSave (const juce::File& file)
{
    if (refused == juce::File() || file != refused)
        return true;

    // One the user has removed since is not there to keep.
    if (const auto unread = resolveLinks (file); unread.existsAsFile() && ! moveAside (unread))
        return false;

    refused = juce::File();
    return true;
}

juce::File RefusedFileKeeper::getAsideFile (const juce::File& file)
{
    return file.getSiblingFile (file.getFileName() + asideSuffix);
}
} // namespace file
