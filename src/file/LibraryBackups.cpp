/*
 * Keeps timestamped copies of a library in one folder and trims them to a fixed count. keep()
 * creates the folder if needed, builds a name from the UTC time and the kind with makeFileName(),
 * moves the time on one millisecond at a time while that name is taken, writes the library through
 * LibraryFileWriter and then calls prune(). list() takes back only the names that parse() accepts
 * and sorts them newest first. prune() deletes everything past the first maximumCount entries of
 * that list.
 */
#include "file/LibraryBackups.h"

#include "base/LocalizedText.h"
#include "base/UserDataFolder.h"
#include "file/LibraryFileWriter.h"

#include <algorithm>
#include <ctime>

namespace xTV200_file
{
namespace
{
constexpr const char* prefix = "backup-";
constexpr const char* extension = ".tvlib";

/** Exactly count decimal digits from start, or -1. */
int readDigits (const juce::String& text, int start, int count)
{
    if (start + count > text.length())
        return -1;

    int value = 0;
    for (int index = start; index < start + count; ++index)
    {
        const auto character = text[index];
        // Any non-digit gives -1, a sign included, so "12a4" fails instead of reading part of it;
        // at most four digits are ever asked for, so value cannot overflow.
        if (character < '0' || character > '9')
            return -1;
        value = value * 10 + (character - '0');
    }
    return value;
}

juce::Result failure (const juce::File& file)
{
    return juce::Result::fail (getLocalizedText ("BackupFailedMessage") + "\n" + file.getFullPathName());
}
} // namespace

// A count below 1 becomes 1, so prune() leaves at least one copy in place.
LibraryBackups::LibraryBackups (juce::File backupFolder, int count)
    : folder (std::move (backupFolder))
    , maximumCount (std::max (1, count))
{
}

juce::File LibraryBackups::getDefaultFolder()
{
    return getUserDataFolder().getChildFile ("Backups");
}

juce::String LibraryBackups::getKindName (Kind kind)
{
    return kind == Kind::beforeReceive ? "receive" : "write";
}

juce::String LibraryBackups::makeFileName (juce::Time time, Kind kind)
{
    // UTC, so that the names sort by time across clock changes.
    const auto seconds = (std::time_t) (time.toMilliseconds() / 1000);
    std::tm fields {};
    // time_t holds whole seconds, so the milliseconds are added separately at the end of the name.
    gmtime_r (&seconds, &fields);
    char stamp[32] = {};
    std::strftime (stamp, sizeof (stamp), "%Y%m%d-%H%M%S", &fields);
    // The milliseconds are padded to three digits, so 7 becomes "007"; with every field fixed in
    // width, text order matches time order.
    return prefix + juce::String (stamp) + "-" + juce::String (time.getMilliseconds()).paddedLeft ('0', 3) + "-"
           + getKindName (kind) + extension;
}

bool LibraryBackups::parse (const juce::String& name, Entry& entry)
{
    // backup-YYYYMMDD-HHMMSS-mmm-KIND.tvlib
    const juce::String head (prefix);
    if (! name.startsWith (head) || ! name.endsWith (extension))
        return false;

    // Strips the 7 characters of "backup-" and the 6 of ".tvlib", leaving
    // "YYYYMMDD-HHMMSS-mmm-KIND".
    const auto body = name.substring (head.length(), name.length() - juce::String (extension).length());
    // A length of at least 20 keeps indices 8, 15 and 19, the three dashes, in range; an empty
    // kind then fails the next check.
    if (body.length() < 20 || body[8] != '-' || body[15] != '-' || body[19] != '-')
        return false;

    const auto kindName = body.substring (20);
    if (kindName != "receive" && kindName != "write")
        return false;

    const int year = readDigits (body, 0, 4), month = readDigits (body, 4, 2), day = readDigits (body, 6, 2);
    const int hours = readDigits (body, 9, 2), minutes = readDigits (body, 11, 2), seconds = readDigits (body, 13, 2);
    const int millis = readDigits (body, 16, 3);
    // readDigits() returns -1 for a bad field, so a single minimum test catches every one of them.
    if (std::min ({ year, month, day, hours, minutes, seconds, millis }) < 0 || month < 1 || month > 12 || day < 1
        || day > 31 || hours > 23 || minutes > 59 || seconds > 59)
        return false;

    // juce::Time counts months from 0, and false reads the fields as UTC, which matches
    // makeFileName().
    entry.time = juce::Time (year, month - 1, day, hours, minutes, seconds, millis, false);
    entry.kind = kindName == "receive" ? Kind::beforeReceive : Kind::beforeWrite;
    return true;
}

juce::Result LibraryBackups::keep (const xTV200_data::LibraryData& library, Kind kind, juce::Time time) const
{
    if (! folder.isDirectory() && ! folder.createDirectory().wasOk())
        return failure (folder);

    // Two copies in the same millisecond get distinct names, later ones later.
    auto file = folder.getChildFile (makeFileName (time, kind));
    while (file.exists())
    {
        time += juce::RelativeTime::milliseconds (1);
        file = folder.getChildFile (makeFileName (time, kind));
    }

    // Both a nonzero writer code and a file missing after the write count as failure, and in
    // either case prune() is skipped.
    if (LibraryFileWriter (library).write (file) != 0 || ! file.existsAsFile())
        return failure (file);

    prune();
    return juce::Result::ok();
}

std::vector<LibraryBackups::Entry> LibraryBackups::list() const
{
    std::vector<Entry> entries;
    // The wildcard only narrows the search; parse() still rejects any name not of the exact
    // pattern.
    for (const auto& file : folder.findChildFiles (juce::File::findFiles, false, "*.tvlib"))
    {
        Entry entry { file, {}, Kind::beforeReceive };
        if (parse (file.getFileName(), entry))
            entries.push_back (entry);
    }

    // The names sort by time; the name also breaks ties of equal times.
    std::sort (entries.begin(), entries.end(), [] (const Entry& a, const Entry& b) {
        // Descending name order puts the newest first. A receive copy and a write copy with the
        // same time are ordered by their kind text.
        return a.file.getFileName() > b.file.getFileName();
    });
    return entries;
}

void LibraryBackups::prune() const
{
    const auto entries = list();
    // Starting at maximumCount spares the newest copies. A failed deleteFile() is ignored and that
    // file simply stays.
    for (size_t index = (size_t) maximumCount; index < entries.size(); ++index)
        entries[index].file.deleteFile();
}
} // namespace xTV200_file
