/*
 * Checks the contrast ratio at its limits, the choice of replacement text, and the average colour
 * of small pictures built in memory. The last test joins the two halves by feeding a picture's
 * mean colour into the text choice.
 */
#include "ui/wm/colour_contrast.h"

#include "platform/image.h"

#include <gtest/gtest.h>

namespace {

TEST(ColourContrast, TheRatioRunsFromOneForTheSameColourToTwentyOneForBlackOnWhite)
{
    EXPECT_NEAR(wm_contrast_ratio(0xFF000000u, 0xFFFFFFFFu), 21.0, 0.01);
    EXPECT_NEAR(wm_contrast_ratio(0xFFFFFFFFu, 0xFF000000u), 21.0, 0.01) << "either order";
    EXPECT_NEAR(wm_contrast_ratio(0xFF8B1A1Au, 0xFF8B1A1Au), 1.0, 1e-9);
    EXPECT_NEAR(wm_contrast_ratio(0x00777777u, 0xFF777777u), 1.0, 1e-9) << "the alpha byte is not read";
}

TEST(ColourContrast, AClubColourThatDoesNotStandOutGivesWayToLightOrDarkText)
{
    struct CASE {
        uint32_t text, ground, shown;
        const char* why;
    };
    const CASE cases[] = {
        {0xFF0C2C56u, 0xFF7A1F1Fu, 0xFFFFFFFFu, "navy on dark red: white"},
        {0xFFFFE080u, 0xFFE0C060u, 0xFF1B1B1Bu, "pale gold on gold: dark"},
        {0xFFFFFFFFu, 0xFF0C2C56u, 0xFFFFFFFFu, "white on navy stands out: kept"},
        {0xFFC8102Eu, 0xFFFFFFFFu, 0xFFC8102Eu, "red on white stands out: kept"},
        {0xFF000000u, 0xFF000000u, 0xFFFFFFFFu, "unset colours, black on black: white"},
    };
    for (const CASE& c : cases) {
        const uint32_t shown = wm_readable_text_colour(c.text, c.ground);
        EXPECT_EQ(shown, c.shown) << c.why;
        // Holds for kept and replaced colours alike, so a replacement that was still hard to read
        // would fail too.
        EXPECT_GE(wm_contrast_ratio(shown, c.ground), WM_TITLE_CONTRAST) << c.why;
    }
}

TEST(ColourContrast, APictureShowsItsPixelsBlendedOverWhatLiesBeneath)
{
    IMAGE picture(4, 2);
    // Paints the left two columns in one colour and the right two in another. Rows are stepped by
    // the stride, which need not equal the width.
    const auto fill = [&picture](uint32_t left, uint32_t right) {
        for (int32_t y = 0; y < 2; ++y)
            for (int32_t x = 0; x < 4; ++x)
                picture.pixels[size_t(y) * size_t(picture.stride) + size_t(x)] = x < 2 ? left : right;
    };
    fill(0xFF0C2C56u, 0xFF0C2C56u);
    EXPECT_EQ(wm_mean_colour(picture, 0xFFFFFFFFu), 0xFF0C2C56u) << "opaque: nothing beneath shows";
    fill(0xFF000000u, 0xFFFFFFFFu);
    // The mean of 0 and 255 is 127.5, which rounds up to 128, or 0x80.
    EXPECT_EQ(wm_mean_colour(picture, 0xFF123456u), 0xFF808080u) << "black and white halves";
    fill(0x00FFFFFFu, 0x00FFFFFFu);
    EXPECT_EQ(wm_mean_colour(picture, 0xFF101A2Bu), 0xFF101A2Bu) << "transparent: the ground beneath";
    // A bright club colour tinted into a half-transparent picture over a
    // dark page reads dark: white text, not the dark text the colour alone
    // would ask for.
    fill(0x804FC6DCu, 0x804FC6DCu);
    // Red, for example, comes to (128 * 79 + 127 * 16) / 255, about 48, far below the 79 of the
    // bright colour alone.
    const uint32_t seen = wm_mean_colour(picture, 0xFF101A2Bu);
    EXPECT_EQ(wm_readable_text_colour(0xFFFFFFFFu, seen), 0xFFFFFFFFu);
    EXPECT_NE(wm_readable_text_colour(0xFFFFFFFFu, 0xFF4FC6DCu), 0xFFFFFFFFu);
    EXPECT_EQ(wm_mean_colour(IMAGE(), 0xFF101A2Bu), 0xFF101A2Bu) << "no pixels: the ground beneath";
}

}  // namespace
