/*
 * Keeps installed preset files as copies in one folder, listed by an XML index whose Preset
 * entries each hold a DataID and the copy's File name. The index is loaded once, at construction,
 * and kept in memory. Every change to it is made on a copy, written to disk after the new preset
 * copy, and swapped in only when both writes succeed. Installing first reads the file as a preset
 * to learn its DataID, then either overwrites the listed copy or picks a fresh, unused name.
 * Loading walks the index in order into the data centre's preset library and then notifies the
 * observers.
 */
#include "file/PresetFileManager.h"

#include "base/UserDataFolder.h"
#include "base/BoundedXmlReader.h"
#include "data/CurrentProgramData.h"
#include "data/DataCenter.h"
#include "data/PresetDataChangeBroadcaster.h"
#include "data/xml/XmlDocumentText.h"
#include "file/AtomicFileReplacer.h"
#include "file/FileResultCodes.h"
#include "file/PresetFileReader.h"

#include "TolmVESKResources.h"

namespace xTV200_file
{
namespace
{
using xTV200_data::XmlDocumentText;

// The index's element names (a root, one Preset child per installed copy, each with a DataID and a
// File child) and the extension given to every installed copy.
const juce::String rootName ("TolmVESK_PresetInformation");
const juce::String entryName ("Preset");
const juce::String dataIdName ("DataID");
const juce::String fileName ("File");
const juce::String installedExtension (".itvpreset");

// Limits the stem only, after the trimming in makeSafeFileName; the extension and any " (n)"
// suffix come on top of it.
constexpr int maximumStemLength = 50;

// Gives an empty string when the entry lacks the child, so a missing DataID or File reads the same
// as an empty one.
juce::String getChildText (const juce::XmlElement& entry, const juce::String& childName)
{
    const auto* child = XmlDocumentText::findChild (entry, childName);
    return child != nullptr ? child->getAllSubText() : juce::String();
}

void setChildText (juce::XmlElement& entry, const juce::String& childName, const juce::String& text)
{
    // findChild hands back a const pointer, but the entry passed in is writable, so the cast only
    // restores access the caller already has.
    auto* child = const_cast<juce::XmlElement*> (XmlDocumentText::findChild (entry, childName));

    if (child == nullptr)
        child = entry.createNewChildElement (childName);

    // Clearing first means that setting a child twice leaves only the new text rather than adding
    // a second text element.
    child->deleteAllChildElements();
    child->addTextElement (text);
}

/** True for a plain name of a file directly inside the preset folder. The
    index comes from disk, so a name like "../../x" must not lead a
    replacement out of the folder. */
bool isPlainFileName (const juce::String& name)
{
    // "." and ".." name the folder itself or its parent, so they are refused along with an empty
    // name.
    if (name.isEmpty() || name == "." || name == "..")
        return false;

    // Control characters, both path separators and the drive colon are refused, so getChildFile
    // cannot resolve the name into another folder or drive.
    for (auto character : name)
        if (character < 0x20 || character == '/' || character == '\\' || character == ':')
            return false;

    return true;
}

// Windows treats these names as devices whatever extension follows, so only the part before the
// first dot, with trailing blanks trimmed, is compared, ignoring case: "nul.txt" and "com1" match,
// while "COM10" (five characters) does not.
bool isReservedDeviceName (const juce::String& stem)
{
    static const juce::StringArray deviceNames ({"CON", "PRN", "AUX", "NUL"});

    const auto baseName = stem.upToFirstOccurrenceOf (".", false, false).trimEnd();

    if (deviceNames.contains (baseName, true))
        return true;

    return baseName.length() == 4 &&
           (baseName.startsWithIgnoreCase ("COM") || baseName.startsWithIgnoreCase ("LPT")) &&
           juce::CharacterFunctions::isDigit (baseName[3]);
}

// Counts every child, Preset or not, so the position matches getChildElement on a copy of the same
// parent; gives -1 when child is not among them.
int positionOf (const juce::XmlElement& parent, const juce::XmlElement& child)
{
    int position = 0;

    for (const auto* candidate : parent.getChildIterator())
    {
        if (candidate == &child)
            return position;

        ++position;
    }

    return -1;
}

// The UTF-8 bytes without a terminating null, which is what the index file holds.
juce::MemoryBlock toUtf8 (const juce::String& text)
{
    return {text.toRawUTF8(), text.getNumBytesAsUTF8()};
}
} // namespace

PresetFileManager::PresetFileManager()
    : PresetFileManager (
          getUserDataFolder().getChildFile ("Preset Data"))
{
}

PresetFileManager::PresetFileManager (const juce::File& presetFolderToUse)
    : presetFolder (presetFolderToUse)
{
    // The folder is created by the first installation, which reports when it cannot be.
    index = loadIndex();
}

//==============================================================================
std::unique_ptr<juce::XmlElement> PresetFileManager::loadIndex()
{
    // A missing file is not damage: it gives an empty index, as on a first run, and leaves
    // damagedIndexInPlace false.
    const auto file = getIndexFile();

    if (file.existsAsFile())
    {
        auto document = BoundedXmlReader::readFile (file, maximumIndexSize);

        // A document that parses but has another root element is handled exactly like one that
        // does not parse.
        if (document != nullptr && XmlDocumentText::hasName (*document, rootName))
            return document;

        // What could not be kept aside must not be overwritten by a save.
        damagedIndexInPlace = ! keepDamagedIndex();
    }

    return std::make_unique<juce::XmlElement> (rootName);
}

// getNonexistentChildFile picks a name not yet in the folder, numbering it when needed, so a
// damaged index kept earlier is never replaced; the result says whether the move worked.
bool PresetFileManager::keepDamagedIndex() const
{
    const auto keptCopy =
        presetFolder.getNonexistentChildFile ("PresetFileInformation-damaged", ".xml", false);
    return getIndexFile().moveFileTo (keptCopy);
}

// True only when AtomicFileReplacer reports noError; any other outcome leaves the old index file
// in place.
bool PresetFileManager::saveIndex (const juce::XmlElement& document) const
{
    return file::AtomicFileReplacer::write (getIndexFile(), toUtf8 (XmlDocumentText::write (document))) ==
           file::WriteResult::noError;
}

int PresetFileManager::getNumInstalledPresets() const
{
    int count = 0;

    for (const auto* child : index->getChildIterator())
        if (XmlDocumentText::hasName (*child, entryName))
            ++count;

    return count;
}

// Skips non-Preset children exactly as loadInstalledPresets does, so positions in the two lists
// line up.
juce::Array<juce::File> PresetFileManager::getInstalledFiles() const
{
    juce::Array<juce::File> files;

    for (const auto* child : index->getChildIterator())
        if (XmlDocumentText::hasName (*child, entryName))
            files.add (getInstalledFile (*child));

    return files;
}

// Matches the DataID exactly, case included, and returns the first match, so a later duplicate
// entry is never found; the pointer stays valid only until writeNewCopyAndIndex replaces the
// index.
juce::XmlElement* PresetFileManager::findEntry (const juce::String& dataID) const
{
    for (auto* child : index->getChildIterator())
        if (XmlDocumentText::hasName (*child, entryName) && getChildText (*child, dataIdName) == dataID)
            return child;

    return nullptr;
}

juce::File PresetFileManager::getInstalledFile (const juce::XmlElement& entry) const
{
    // The name comes from disk, so it is checked before being joined to the folder.
    const auto name = getChildText (entry, fileName);

    // An entry without a usable name names no file, which fails to read.
    return isPlainFileName (name) ? presetFolder.getChildFile (name) : juce::File();
}

//==============================================================================
juce::String PresetFileManager::makeSafeFileName (const juce::String& dataID)
{
    juce::String stem;

    // Example: "  ..a/b?.. " becomes "  ..a_b_.. " here and then "a_b_" after trimming.
    for (auto character : dataID)
    {
        // Control characters, DEL and the characters Windows refuses in file names all become "_".
        const bool forbidden =
            character < 0x20 || character == 0x7f || juce::String ("/\\:*?\"<>|").containsChar (character);
        stem += forbidden ? juce::juce_wchar ('_') : character;
    }

    stem = stem.trimCharactersAtStart (". \t").trimCharactersAtEnd (". \t").substring (0, maximumStemLength);
    // Cutting to the limit can expose a dot or blank again (a 49-character stem followed by ". x"
    // ends in "."), so the end is trimmed a second time.
    stem = stem.trimCharactersAtEnd (". \t");

    // Reached for an empty DataID or one made only of dots and blanks.
    if (stem.isEmpty())
        return "Preset";

    // Example: "con.1" becomes "_con.1".
    return isReservedDeviceName (stem) ? "_" + stem : stem;
}

bool PresetFileManager::isNameInUse (const juce::String& name) const
{
    // exists() follows the file system's own case rules, whereas the index check below ignores
    // case, so a name differing only in case from a listed one is also taken.
    if (presetFolder.getChildFile (name).exists())
        return true;

    // An entry whose copy went missing still owns its name.
    for (const auto* child : index->getChildIterator())
        if (XmlDocumentText::hasName (*child, entryName) &&
            getChildText (*child, fileName).equalsIgnoreCase (name))
            return true;

    return false;
}

juce::String PresetFileManager::chooseNewFileName (const juce::String& dataID) const
{
    // Different DataIDs can make the same safe stem ("a/b" and "a_b"); the
    // second one gets a number instead of overwriting the first one's copy.
    const auto stem = makeSafeFileName (dataID);
    auto name = stem + installedExtension;

    // Example: when "Bass.itvpreset" is taken, "Bass (2).itvpreset" is tried, then "Bass
    // (3).itvpreset", until a free name is found.
    for (int number = 2; isNameInUse (name); ++number)
        name = stem + " (" + juce::String (number) + ")" + installedExtension;

    return name;
}

//==============================================================================
bool PresetFileManager::installPresetFile (const juce::File& file)
{
    // Installing rewrites the index, which would destroy the damaged one.
    if (damagedIndexInPlace)
        return false;

    // Parsing both rejects files that are not presets and yields the DataID; returning here writes
    // nothing.
    auto preset = std::make_unique<xTV200_data::PresetData>();

    if (PresetFileReader (*preset).read (file) != file::ReadResult::noError)
        return false;

    juce::MemoryBlock bytes;

    // The file's own bytes are installed, not a re-serialised preset; createDirectory also
    // succeeds when the folder already exists.
    if (! file.loadFileAsData (bytes) || presetFolder.createDirectory().failed())
        return false;

    const auto& dataID = preset->getInformation().dataID;

    // A DataID already listed keeps its entry; only its copy changes.
    if (const auto* entry = findEntry (dataID))
        return replaceInstalledCopy (*entry, bytes);

    return addInstalledCopy (dataID, bytes);
}

bool PresetFileManager::replaceInstalledCopy (const juce::XmlElement& entry, const juce::MemoryBlock& bytes)
{
    const auto installed = getInstalledFile (entry);

    // With a usable listed name only the copy is overwritten; the index file is not rewritten.
    if (installed != juce::File())
        return file::AtomicFileReplacer::write (installed, bytes) == file::WriteResult::noError;

    // The entry names no file inside the folder: the copy gets a name of our
    // own, and the entry is changed to it.
    const auto dataID = getChildText (entry, dataIdName);
    const auto name = chooseNewFileName (dataID);
    // The entry belongs to the current index, so its position there is used to find the same child
    // in the copy, whose child order is unchanged.
    auto updatedIndex = std::make_unique<juce::XmlElement> (*index);
    setChildText (*updatedIndex->getChildElement (positionOf (*index, entry)), fileName, name);

    return writeNewCopyAndIndex (name, bytes, std::move (updatedIndex));
}

bool PresetFileManager::addInstalledCopy (const juce::String& dataID, const juce::MemoryBlock& bytes)
{
    const auto name = chooseNewFileName (dataID);
    // The new entry is appended, so index order stays installation order.
    auto updatedIndex = std::make_unique<juce::XmlElement> (*index);
    auto* entry = updatedIndex->createNewChildElement (entryName);
    setChildText (*entry, dataIdName, dataID);
    setChildText (*entry, fileName, name);

    return writeNewCopyAndIndex (name, bytes, std::move (updatedIndex));
}

bool PresetFileManager::writeNewCopyAndIndex (const juce::String& name, const juce::MemoryBlock& bytes,
                                              std::unique_ptr<juce::XmlElement> updatedIndex)
{
    const auto copy = presetFolder.getChildFile (name);

    // The copy is written before the index, so the index never lists a copy that failed to be
    // written.
    if (file::AtomicFileReplacer::write (copy, bytes) != file::WriteResult::noError)
        return false;

    // A copy the index does not list would only be in the way of a later one.
    if (! saveIndex (*updatedIndex))
    {
        // chooseNewFileName made sure no file of this name existed, so only the copy written just
        // above is deleted.
        copy.deleteFile();
        return false;
    }

    // Only now does the in-memory index change; any earlier failure leaves it as it was.
    index = std::move (updatedIndex);
    return true;
}

bool PresetFileManager::installPresetData (const void* bytes, size_t size)
{
    if (bytes == nullptr || size == 0)
        return false;

    // A unique name, so that two running librarians never share the file;
    // it is deleted when this goes.
    juce::TemporaryFile temporary (".tvpreset");

    // The bytes must be on disk because installPresetFile reads from a file; the temporary file is
    // removed when this function returns.
    if (file::AtomicFileReplacer::write (temporary.getFile(), bytes, size) != file::WriteResult::noError)
        return false;

    return installPresetFile (temporary.getFile());
}

//==============================================================================
int PresetFileManager::loadInstalledPresets()
{
    auto& presets = xTV200_data::DataCenter::getInstance()->getPresets();
    // Cleared up front, so a failure part-way leaves only the presets read before it.
    presets.clear();

    // A damaged index still in place lists nothing, and is reported.
    auto code = damagedIndexInPlace ? file::ReadResult::failedToParseXmlDocument : file::ReadResult::noError;
    // One heap object serves as the read target for every listed file in turn.
    auto preset = std::make_unique<xTV200_data::PresetData>();

    for (const auto* child : index->getChildIterator())
    {
        if (! XmlDocumentText::hasName (*child, entryName))
            continue;

        // An entry naming no usable file gives a default File, whose read fails and ends the loop
        // with that code.
        code = PresetFileReader (*preset).read (getInstalledFile (*child));

        if (code != file::ReadResult::noError)
            break;

        presets.append (*preset);
    }

    // The collection changed even when a file failed part-way, so the views
    // must drop presets that are no longer there.
    notifyPresetsReloaded();
    return code;
}

void PresetFileManager::notifyPresetsReloaded() const
{
    // Both notifications are asynchronous, so observers run later on the message thread rather
    // than inside this call.
    data::PresetDataChangeBroadcaster::getInstance()->triggerAsyncUpdate();

    auto* currentProgram = xTV200_data::CurrentProgramData::getInstance();

    if (currentProgram->getMode() == xTV200_data::CurrentProgramData::libraryProgram)
        currentProgram->triggerAsyncUpdate();
}

int PresetFileManager::initialiseAtStartup (const void* factoryPreset, size_t size)
{
    // The bundle is offered only when the index lists no Preset entry. With a damaged index still
    // in place the index is empty and installing fails, but loadInstalledPresets then returns
    // failedToParseXmlDocument, which wins over failedToImportPresetData.
    const bool installFailed = getNumInstalledPresets() == 0 && factoryPreset != nullptr && size > 0 &&
                               ! installPresetData (factoryPreset, size);
    const auto code = loadInstalledPresets();

    return code == file::ReadResult::noError && installFailed ? file::ReadResult::failedToImportPresetData
                                                                : code;
}

int PresetFileManager::initialiseWithFactoryPreset()
{
    // Passes the preset bundle embedded in the program's resources.
    return initialiseAtStartup (TolmVESKResources::Factory_tvpreset,
                                static_cast<size_t> (TolmVESKResources::Factory_tvpresetSize));
}
} // namespace xTV200_file
