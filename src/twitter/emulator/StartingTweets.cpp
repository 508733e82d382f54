#include "twitter/emulator/StartingTweets.h"

#include "twitter/emulator/EmulatedTweetStore.h"
#include "twitter/emulator/EmulatedTweetText.h"
#include "twitter/emulator/EmulatedUserTable.h"

#include <cstdio>
#include <random>

namespace twitter
{
namespace
{
const char* const openings[] = {
    "Warm pad for late evenings",
    "Punchy bass, try it with the cutoff down",
    "Bright lead that cuts through any mix",
    "Glassy bell with a long tail",
    "This one is all about the mod wheel",
    "Slow strings, lovely under a vocal",
    "Gritty sync lead for the chorus",
    "Soft pluck, perfect for arpeggios",
    "Deep sub bass, felt more than heard",
    "Airy choir, open the resonance a little",
    "Used this in tonight's set",
    "Still my favourite after all these years",
    "Layered it with a piano and it shines",
    "Detuned brass stab, very retro",
    "Evolving texture, hold a chord and wait",
    "\xe5\xa4\x9c\xe3\x81\xab\xe5\x90\x88\xe3\x81\x86\xe3\x83\x91\xe3\x83\x83\xe3\x83\x89",
};

const char* const endings[] = {
    "",
    " Velocity does a lot here.",
    " Aftertouch opens the filter.",
    " Try it an octave down.",
    " Tweaked the envelope slightly.",
    " Works great with some delay.",
};

const char* const otherHashtags[] = {"synth", "sounddesign", "ambient", "bass", "presets", "modular"};

// The librarian's hashtag as people write it: mostly as it is, sometimes in other cases.
std::string writeHashtag (std::uint32_t choice)
{
    switch (choice % 10)
    {
    case 0:
        return "#tolmvesklibrarian";
    case 1:
        return "#TOLMVESKLIBRARIAN";
    default:
        return std::string ("#") + StartingTweets::hashtag;
    }
}

std::string writeText (std::mt19937& random, int index)
{
    char reference[16];
    std::snprintf (reference, sizeof (reference), "[%s:%03d]", StartingTweets::bundlePrefix,
                   static_cast<int> (random() % StartingTweets::programsPerBundle) + 1);

    std::string text =
        std::string (openings[random() % std::size (openings)]) + endings[random() % std::size (endings)];
    const auto layout = random() % 3;
    text = layout == 0 ? std::string (reference) + " " + text : text + " " + reference;

    if (random() % 4 == 0)
        text += " Demo: https://example.com/demos/" + std::to_string (index);

    text += " " + writeHashtag (static_cast<std::uint32_t> (random()));

    if (random() % 3 == 0)
        text += std::string (" #") + otherHashtags[random() % std::size (otherHashtags)];

    return text;
}

// Mostly the other starting users; the musician now and then.
const EmulatedUser& pickAuthor (std::mt19937& random)
{
    const auto& users = EmulatedUserTable::getUsers();
    const auto choice = random() % 8;
    return users[choice == 0 ? 0 : 1 + choice % (users.size() - 1)];
}
} // namespace

std::vector<EmulatedTweet> StartingTweets::make (std::time_t now, unsigned& shortUrlNumber)
{
    // mt19937's output is the same everywhere (unlike the standard distributions').
    std::mt19937 random (20260601u);
    constexpr std::int64_t spanSeconds = 182 * 24 * 3600;
    constexpr std::int64_t stepSeconds = spanSeconds / count;
    std::vector<EmulatedTweet> tweets;
    tweets.reserve (count);

    for (int i = 0; i < count; ++i)
    {
        const auto& author = pickAuthor (random);
        auto tweet = EmulatedTweetText::makeTweet (writeText (random, i), shortUrlNumber);
        const std::int64_t seconds = static_cast<std::int64_t> (now) - spanSeconds + i * stepSeconds +
                                     static_cast<std::int64_t> (random() % (stepSeconds / 2));
        tweet.userId = author.id;
        tweet.createdAt = static_cast<std::time_t> (seconds);
        tweet.id = EmulatedTweetStore::makeId (seconds * 1000 + random() % 1000, random() % 4096);
        tweets.push_back (std::move (tweet));
    }

    return tweets;
}
} // namespace twitter
