#include "support/FreshSingletons.h"
#include "ui/AboutComponent.h"
#include "ui/DialogTestRun.h"

#include <TolmVESKPictures.h>
#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
using AboutComponentTest = test::FreshSingletons;

juce::Label* labelAt (juce::Component& content, juce::Rectangle<int> bounds)
{
    for (auto* child : content.getChildren())
        if (auto* label = dynamic_cast<juce::Label*> (child); label != nullptr && label->getBounds() == bounds)
            return label;
    return nullptr;
}

void clickAt (juce::Component& content, juce::Point<int> position)
{
    auto* target = content.getComponentAt (position);
    ASSERT_NE (target, nullptr);
    const auto local = target->getLocalPoint (&content, position).toFloat();
    const auto now = juce::Time::getCurrentTime();
    const juce::MouseEvent event (juce::Desktop::getInstance().getMainMouseSource(), local,
                                  juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier), 1.0f, 0.0f, 0.0f, 0.0f,
                                  0.0f, target, target, now, local, now, 1, false);
    target->mouseDown (event);
}

TEST_F (AboutComponentTest, ShowsTheVersionAndANoticeAlongTheBottom)
{
    ui::AboutComponent content;
    EXPECT_EQ (content.getBounds(), juce::Rectangle<int> (0, 0, 600, 400));

    auto* version = labelAt (content, { 344, 368, 246, 24 });
    ASSERT_NE (version, nullptr);
    EXPECT_EQ (version->getText(), juce::String ("version: ") + TOLMVESK_PROJECT_VERSION);
    EXPECT_TRUE (version->getJustificationType().testFlags (juce::Justification::right));

    auto* notice = labelAt (content, { 16, 368, 280, 24 });
    ASSERT_NE (notice, nullptr);
    EXPECT_FALSE (notice->getText().isEmpty());
    EXPECT_LE (notice->getFont().getStringWidth (notice->getText()), 280 - 10) << "one line that fits";
}

/** The mean difference per colour channel between the component's picture
    and the decoded product picture scaled to the same size, over the area
    above the labels. */
double meanDifferenceFromThePicture (const juce::Image& shown)
{
    const auto decoded = juce::ImageFileFormat::loadFrom (TolmVESKPictures::AboutPicture_png,
                                                          TolmVESKPictures::AboutPicture_pngSize);
    const auto expected = decoded.rescaled (shown.getWidth(), shown.getHeight(), juce::Graphics::highResamplingQuality);
    const juce::Rectangle<int> area (0, 0, shown.getWidth(), 360);

    double total = 0.0;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
        {
            const auto a = shown.getPixelAt (x, y);
            const auto b = expected.getPixelAt (x, y);
            total += std::abs (a.getRed() - b.getRed()) + std::abs (a.getGreen() - b.getGreen())
                     + std::abs (a.getBlue() - b.getBlue());
        }
    return total / (3.0 * area.getWidth() * area.getHeight());
}

TEST_F (AboutComponentTest, PaintsTheProductPictureOverTheWholeBox)
{
    ui::AboutComponent content;
    const auto shown = content.createComponentSnapshot (content.getLocalBounds());
    ASSERT_EQ (shown.getBounds(), juce::Rectangle<int> (0, 0, 600, 400));

    // Resampling differs only at the edges of the drawing; a missing, shifted
    // or differently scaled picture differs almost everywhere.
    EXPECT_LT (meanDifferenceFromThePicture (shown), 2.0);

    // The comparison does see a box without its picture.
    juce::Image blank (juce::Image::RGB, 600, 400, true);
    blank.clear (blank.getBounds(), juce::Colours::white);
    EXPECT_GT (meanDifferenceFromThePicture (blank), 2.0);
}

TEST_F (AboutComponentTest, AClickAnywhereClosesItWithZero)
{
    for (const auto point : { juce::Point<int> (300, 150), juce::Point<int> (400, 380), juce::Point<int> (20, 380) })
    {
        ui::AboutComponent content;
        const int result = test::runDialogAndThen (content, [point] (juce::Component& shown) { clickAt (shown, point); });
        EXPECT_EQ (result, 0) << "click at " << point.toString();
    }
}
} // namespace
