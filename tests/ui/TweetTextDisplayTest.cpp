#include "support/gui/InkPixels.h"
#include "TwitterPageFixture.h"
#include "ui/DefaultLookAndFeel.h"
#include "ui/FontLibrary.h"
#include "ui/TweetItemComponent.h"

#include <gtest/gtest.h>

namespace
{
using test::TwitterPageFixture;

/** The tweet texts shown in the system face of a Japanese desktop, whose g,
    y and p reach below the descent it declares. */
class TweetTextDisplayTest : public TwitterPageFixture
{
protected:
    static constexpr const char* japaneseFace = "IPAPGothic";

    void SetUp() override
    {
        TwitterPageFixture::SetUp();
        ASSERT_TRUE (juce::Font::findAllTypefaceNames().contains (japaneseFace))
            << "scripts/install-deps.sh installs it";
        juce::LookAndFeel::setDefaultLookAndFeel (&lookAndFeel);
        juce::Typeface::clearTypefaceCache();
        lookAndFeel.setDefaultSansSerifTypefaceName (japaneseFace);
        xTV200_ui::NamedFonts::addNamedFonts();
    }

    void TearDown() override
    {
        contents.reset();
        juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
        juce::Typeface::clearTypefaceCache();
        TwitterPageFixture::TearDown();
    }

    struct Text
    {
        const char* name;
        juce::String text;
        int lines;
    };

    /** One and two lines at the list's width, Latin and Japanese, each with
        descenders on its last line. */
    static std::vector<Text> getTexts()
    {
        return {
            {"Latin, one line", "Gently gripping, deep [FAC:005] gyp", 1},
            {"Latin, two lines", juce::String::repeatedString ("grumpy yoga pig ", 6) + "[FAC:005] gyp", 2},
            {"Japanese, one line",
             juce::CharPointer_UTF8 ("\xe3\x82\x84\xe3\x81\x95\xe3\x81\x97\xe3\x81\x84 pad [FAC:005] gyp"),
             1},
            {"Japanese, two lines",
             juce::String::repeatedString (
                 juce::CharPointer_UTF8 ("\xe6\x9f\x94\xe3\x82\x89\xe3\x81\x8b\xe3\x81\x8f"
                                         "\xe5\xba\x83\xe3\x81\x8c\xe3\x82\x8b\xe9\x9f\xb3"),
                 6) +
                 "[FAC:005]gyp",
             2},
        };
    }

    static twitter::Tweet makeTextTweet (int serial, const juce::String& text)
    {
        auto tweet = makeTweet (serial, 5);
        tweet.setText (text);
        return tweet;
    }

    static xTV200_ui::TweetTextDisplayComponent* getTextOf (xTV200_ui::TweetItemComponent& row)
    {
        return dynamic_cast<xTV200_ui::TweetTextDisplayComponent*> (row.getChildComponent (4));
    }

    xTV200_ui::DefaultLookAndFeel lookAndFeel;
};

// The text's glyphs drawn freely, with nothing to clip them, put every
// pixel of ink inside the text display and the display inside its row; and
// the row, drawn as the list draws it, shows that ink. At the usual height
// the face overshoots by a pixel or two; at a large one by several.
TEST_F (TweetTextDisplayTest, EveryPixelOfTheTextsInkLiesInsideItsRow)
{
    const auto texts = getTexts();
    std::vector<twitter::Tweet> tweets;

    for (size_t i = 0; i < texts.size(); ++i)
        tweets.push_back (makeTextTweet (static_cast<int> (i) + 1, texts[i].text));

    writeLog (tweets);
    auto& fonts = *FontLibrary::getInstance();
    ASSERT_EQ (fonts.getFont ("TweetText").getTypefacePtr()->getName(), japaneseFace);

    for (const auto fontHeight : {fonts.getFont ("TweetText").getHeight(), 72.0f})
    {
        fonts.setFontHeight ("TweetText", fontHeight);
        makeContents();
        ASSERT_EQ (contents->getListedTweets().size(), static_cast<int> (texts.size()));

        for (size_t i = 0; i < texts.size(); ++i)
        {
            // Newest first: the last text is the first row.
            const auto& t = texts[texts.size() - 1 - i];
            const auto name = t.name + juce::String (" at ") + juce::String (fontHeight);
            auto* row = contents->getRowComponent (static_cast<int> (i));
            ASSERT_NE (row, nullptr) << name;
            auto* text = getTextOf (*row);
            ASSERT_NE (text, nullptr) << name;
            ASSERT_TRUE (row->getLocalBounds().contains (text->getBounds())) << name;

            if (fontHeight < 20.0f)
            {
                EXPECT_EQ (text->getLayout().getNumLines(), t.lines) << name;
            }

            constexpr int margin = 40;
            juce::Image free (juce::Image::ARGB, row->getWidth() + 2 * margin, row->getHeight() + 2 * margin,
                              true);
            {
                juce::Graphics g (free);
                g.setOrigin (text->getPosition() + juce::Point<int> (margin, margin));
                text->getLayout().draw (g);
            }

            const auto shown = row->createComponentSnapshot (row->getLocalBounds());
            const auto inside = text->getBounds().translated (margin, margin);
            const auto ink = test::compareShownInk (free, shown, inside, margin);
            ASSERT_GT (ink.numInk, 0) << name;

            EXPECT_EQ (ink.outside, 0) << name << ": lowest ink at y " << ink.lowest - margin
                                       << " in a display " << text->getBounds().toString();
            EXPECT_EQ (ink.missing, 0) << name << ": pixels of ink the row does not show";
        }
    }
}

// The list sizes each row from a measurement without a row; a row showing
// the tweet lays it out to that same height, at every width.
TEST_F (TweetTextDisplayTest, AMeasuredRowIsAsTallAsTheRowShowingTheTweet)
{
    auto texts = getTexts();
    texts.push_back ({"lines of their own", "one\ntwo\r\nthree\n\n[FAC:005] gyp", 5});
    texts.push_back ({"a word wider than the row", juce::String::repeatedString ("gyp", 120), 0});
    texts.push_back ({"nothing but a link", "https://t.co/abc", 1});

    for (const auto width : {300, 550, 900})
        for (size_t i = 0; i < texts.size(); ++i)
        {
            auto tweet = makeTextTweet (static_cast<int> (i) + 1, texts[i].text);

            if (texts[i].text.contains ("https://t.co/abc"))
                tweet.addUrl ("https://one.example/a", "https://t.co/abc");

            const auto measured = xTV200_ui::TweetItemComponent::measureHeight (tweet, width);

            xTV200_ui::TweetItemComponent row ({"http://web.example", ownUserId, nullptr, nullptr});
            row.setSize (width, 72);
            row.setTweet (tweet);
            auto* text = getTextOf (row);
            ASSERT_NE (text, nullptr);

            EXPECT_EQ (row.getHeight(), measured) << texts[i].name << " at " << width;
            EXPECT_EQ (text->getHeight(), text->getLayout().getHeight() + 3)
                << texts[i].name << " at " << width;
            EXPECT_GE (text->getLayout().getHeight(),
                       static_cast<int> (std::ceil (text->getLayout().getInkBounds().getBottom())))
                << texts[i].name << " at " << width;
        }
}

// Japanese runs without blanks: it breaks between characters to stay inside
// the display, and a word wider than the display breaks where it reaches the
// edge.
TEST_F (TweetTextDisplayTest, TextWithoutBlanksWrapsInsideTheDisplay)
{
    for (const auto& t : {getTexts()[3], Text{"a long word", juce::String::repeatedString ("gyp", 60), 0}})
    {
        xTV200_ui::TweetTextDisplayComponent text;
        text.setSize (300, 40);
        text.setTweet (makeTextTweet (1, t.text));

        const auto& layout = text.getLayout();
        EXPECT_GT (layout.getNumLines(), 1) << t.name;

        for (int i = 0; i < t.text.length(); ++i)
            EXPECT_LE (layout.getCharacterBounds (i).getRight(),
                       300.0f - xTV200_ui::TweetTextLayout::leftInset)
                << t.name << ": character " << i;
    }
}
} // namespace
