#include "sharing/NewPresetTweetHolder.h"

#include "base/AtoiRule.h"
#include "base/BoundedXmlReader.h"
#include "base/UserDataFolder.h"
#include "data/xml/XmlDocumentText.h"
#include "file/AtomicFileReplacer.h"
#include "file/FileResultCodes.h"
#include "sharing/TwitterDataFolder.h"

#include <algorithm>

namespace xTV200_twitter
{
namespace
{
bool isProgramSlot (int programIndex) noexcept
{
    return programIndex >= 0 && programIndex < NewPresetTweetHolder::numProgramSlots;
}

/** A count as the file gives it, within 0 and the maximum: a file from
    outside may hold any number, and a count is never below 0. */
int readCount (const juce::XmlElement& item)
{
    return juce::jlimit (0, NewPresetTweetHolder::maximumCount,
                         parseAtoiRule (item.getStringAttribute ("value")));
}

bool isAllZero (const NewPresetTweetHolder::NewTweetList& list) noexcept
{
    return std::all_of (list.begin(), list.end(), [] (int count) { return count == 0; });
}
} // namespace

NewPresetTweetHolder::NewPresetTweetHolder()
    : NewPresetTweetHolder (getListFile (getUserDataFolder()))
{
}

NewPresetTweetHolder::NewPresetTweetHolder (const juce::File& listFile)
    : ownFile (listFile)
{
    if (ownFile != juce::File())
        load (ownFile);
}

NewPresetTweetHolder::~NewPresetTweetHolder()
{
    cancelPendingUpdate();

    if (ownFile != juce::File())
        save (ownFile);
}

juce::File NewPresetTweetHolder::getListFile (const juce::File& preferencesFolder)
{
    return getTwitterDataFolder (preferencesFolder).getChildFile (fileName);
}

bool NewPresetTweetHolder::increment (const juce::String& prefix, int programIndex,
                                      juce::NotificationType notification)
{
    if (prefix.isEmpty() || ! isProgramSlot (programIndex))
        return false;

    // A search counts runs of tweets of one prefix, most often the very same
    // text. A new list starts at zero: operator[] value-initialises the array.
    if (lastList == nullptr ||
        (prefix.getCharPointer() != lastPrefix.getCharPointer() && prefix != lastPrefix))
    {
        lastList = &lists[prefix];
        lastPrefix = prefix;
    }

    auto& count = (*lastList)[static_cast<size_t> (programIndex)];
    count = std::min (count + 1, maximumCount);

    if (notification != juce::dontSendNotification)
        triggerAsyncUpdate();

    return true;
}

int NewPresetTweetHolder::getCount (const juce::String& prefix, int programIndex) const
{
    const auto found = lists.find (prefix);

    if (found == lists.end() || ! isProgramSlot (programIndex))
        return 0;

    return found->second[static_cast<size_t> (programIndex)];
}

void NewPresetTweetHolder::resetCount (const juce::String& prefix, int programIndex)
{
    const auto found = lists.find (prefix);

    if (found == lists.end() || ! isProgramSlot (programIndex))
        return;

    found->second[static_cast<size_t> (programIndex)] = 0;
    triggerAsyncUpdate();
}

void NewPresetTweetHolder::load (const juce::File& file)
{
    const auto root = BoundedXmlReader::readFile (file, maximumFileSize);
    refusedFile.noteLoad (file, root != nullptr && readList (*root));
}

void NewPresetTweetHolder::loadText (const juce::String& text)
{
    if (const auto root = BoundedXmlReader::parse (text))
        readList (*root);
}

bool NewPresetTweetHolder::readList (const juce::XmlElement& root)
{
    if (root.getTagName() != rootName)
        return false;

    // Read whole into a map of its own, so that nothing half-read is kept.
    std::map<juce::String, NewTweetList> read;

    for (const auto* preset : root.getChildWithTagNameIterator ("preset"))
    {
        const auto name = preset->getStringAttribute ("name");

        if (name.isEmpty())
            continue;

        auto& list = read[name];

        for (const auto* item : preset->getChildWithTagNameIterator ("item"))
        {
            const auto slot = item->getIntAttribute ("number", 0);

            if (isProgramSlot (slot))
                list[static_cast<size_t> (slot)] = readCount (*item);
        }
    }

    lists = std::move (read);
    forgetLastList();
    return true;
}

std::unique_ptr<juce::XmlElement> NewPresetTweetHolder::createListElement() const
{
    auto root = std::make_unique<juce::XmlElement> (rootName);

    for (const auto& [prefix, list] : lists)
    {
        // Most presets have no new tweets; leaving them out keeps the file small.
        if (isAllZero (list))
            continue;

        auto* preset = root->createNewChildElement ("preset");
        preset->setAttribute ("name", prefix);

        for (int slot = 0; slot < numProgramSlots; ++slot)
        {
            auto* item = preset->createNewChildElement ("item");
            item->setAttribute ("number", slot);
            item->setAttribute ("value", list[static_cast<size_t> (slot)]);
        }
    }

    return root;
}

bool NewPresetTweetHolder::save (const juce::File& file) const
{
    const auto text = xTV200_data::XmlDocumentText::write (*createListElement());
    const auto bytes = text.toUTF8();

    if (file.getParentDirectory().createDirectory().failed() || ! refusedFile.makeWayForSave (file))
        return false;

    return file::AtomicFileReplacer::write (file, bytes.getAddress(), bytes.sizeInBytes() - 1) ==
           file::WriteResult::noError;
}

void NewPresetTweetHolder::handleAsyncUpdate()
{
    callObservers ([] (NewPresetTweetHolderObserver& observer) { observer.newPresetTweetsChanged(); });
}
} // namespace xTV200_twitter
