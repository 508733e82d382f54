#include "twitter/Tweet.h"

namespace twitter
{
namespace
{
/** Characters element text carries as they are (carriage return is not one:
    XML readers turn it into a line feed). */
bool isCarried (juce::juce_wchar c) noexcept
{
    return c == '\t' || c == '\n' || (c >= 0x20 && c <= 0xd7ff) || (c >= 0xe000 && c <= 0xfffd) ||
           (c >= 0x10000 && c <= 0x10ffff);
}

void addTextElement (juce::XmlElement& parent, const juce::String& name, const juce::String& value)
{
    auto* child = parent.createNewChildElement (name);

    // An empty element is written all the same, as the log's readers expect.
    if (value.isNotEmpty())
        child->addTextElement (Tweet::toXmlCharacters (value));
}

void addUserElement (juce::XmlElement& parent, const juce::String& name, const TwitterUser& user)
{
    auto* element = parent.createNewChildElement (name);
    addTextElement (*element, "user_id", user.getUserId());
    addTextElement (*element, "name", user.getName());
    addTextElement (*element, "screen_name", user.getScreenName());
    addTextElement (*element, "profile_image_url", user.getProfileImageUrl());
}

void addListElement (juce::XmlElement& parent, const juce::String& name, const juce::StringArray& items)
{
    auto* element = parent.createNewChildElement (name);

    for (const auto& item : items)
        addTextElement (*element, "item", item);
}

juce::String childText (const juce::XmlElement& parent, const juce::String& name)
{
    const auto* child = parent.getChildByName (name);
    return child != nullptr ? child->getAllSubText() : juce::String();
}

TwitterUser readUser (const juce::XmlElement& parent, const juce::String& name)
{
    const auto* element = parent.getChildByName (name);

    if (element == nullptr)
        return {};

    return {childText (*element, "user_id"), childText (*element, "name"),
            childText (*element, "screen_name"), childText (*element, "profile_image_url")};
}

juce::StringArray readList (const juce::XmlElement& parent, const juce::String& name)
{
    juce::StringArray items;

    if (const auto* element = parent.getChildByName (name))
        for (const auto* item : element->getChildWithTagNameIterator ("item"))
            items.add (item->getAllSubText());

    return items;
}
} // namespace

juce::String Tweet::toXmlCharacters (const juce::String& text)
{
    bool allCarried = true;

    for (auto p = text.getCharPointer(); ! p.isEmpty() && allCarried;)
        allCarried = isCarried (p.getAndAdvance());

    if (allCarried)
        return text;

    juce::String result;
    result.preallocateBytes (text.getNumBytesAsUTF8() + 8);

    for (auto p = text.getCharPointer(); ! p.isEmpty();)
    {
        auto c = p.getAndAdvance();

        if (c == '\r')
        {
            if (*p == '\n')
                p.getAndAdvance();

            c = '\n';
        }

        result += juce::String::charToString (isCarried (c) ? c : static_cast<juce::juce_wchar> (0xfffd));
    }

    return result;
}

void Tweet::unshareHashtags()
{
    hashtags = *sharedHashtags;
    sharedHashtags.reset();
}

void Tweet::addUrl (juce::String url, juce::String shortUrl)
{
    urls.add (std::move (url));
    shortUrls.add (std::move (shortUrl));
}

void Tweet::clear()
{
    *this = Tweet();
}

std::unique_ptr<juce::XmlElement> Tweet::toXml() const
{
    auto element = std::make_unique<juce::XmlElement> ("tweet");
    addTextElement (*element, "id", id);
    addTextElement (*element, "text", text);
    addTextElement (*element, "source", source);
    addTextElement (*element, "date", date);
    addUserElement (*element, "from_user", fromUser);
    addUserElement (*element, "to_user", toUser);
    addListElement (*element, "hashtags", getHashtags());
    addListElement (*element, "urls", urls);
    addListElement (*element, "short_urls", shortUrls);
    return element;
}

bool Tweet::fromXml (const juce::XmlElement& element)
{
    if (element.getTagName() != "tweet")
        return false;

    clear();
    id = childText (element, "id");

    if (id.isEmpty())
        return false;

    text = childText (element, "text");
    source = childText (element, "source");
    date = childText (element, "date");
    fromUser = readUser (element, "from_user");
    toUser = readUser (element, "to_user");
    hashtags = readList (element, "hashtags");
    urls = readList (element, "urls");
    shortUrls = readList (element, "short_urls");
    return true;
}

bool Tweet::operator== (const Tweet& other) const noexcept
{
    return text == other.text && id == other.id && source == other.source && date == other.date &&
           fromUser == other.fromUser && toUser == other.toUser && getHashtags() == other.getHashtags() &&
           urls == other.urls && shortUrls == other.shortUrls;
}
} // namespace twitter
