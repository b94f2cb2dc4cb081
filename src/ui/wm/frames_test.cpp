/*
 * Draws bevel frames, arrows and framed images into a 40 x 40 memory image and reads single pixels
 * back, so each rule of the toolkit's drawing is pinned to exact colours. A first fixture sets the
 * global frame colours and switches before a test and restores them after it; a second one adds a
 * picture cache filled with plainly coloured pieces. A framed image must be given that cache
 * before it loads, and it draws only from the pieces that load found. Draws bypass the kept
 * rendering except where that rendering is the subject. The expected numbers follow from inclusive
 * rectangles: 0 to 29 is 30 pixels.
 */
#include "ui/wm/frames.h"

#include <gtest/gtest.h>

#include <cstring>

#include <string>
#include <vector>

#include "platform/image.h"
#include "ui/wm/test_pictures_support.h"
#include "ui/wm/style_set.h"

namespace {

// With 100 in each channel the percentages can be read off directly: 70 is 0x46 and 130 is 0x82,
// and neither reaches the cap of 255.
constexpr uint32_t base = 0xFF646464;  // 100 in each channel
constexpr uint32_t dark = 0xFF464646;  // 70 %
constexpr uint32_t light = 0xFF828282;  // 130 %

// The toolkit's frame colours as start-up leaves them (no overrides), put
// back after each test.
class Frames : public ::testing::Test {
protected:
    void SetUp() override
    {
        // TearDown reads these back by index, so the order here and there must stay the same.
        saved = {wm_shadow_override, wm_highlight_override, wm_middle_colour, wm_outline_colour};
        saved_caching = wm_frame_caching;
        wm_shadow_override = wm_highlight_override = 0;
        // Opaque, because a colour with alpha 0 would count as none and its line would be left
        // out.
        wm_middle_colour = 0xFF000000;
        wm_outline_colour = 0xFFFFFF00;
        wm_frame_caching = false;
        // Nearest-neighbour scaling keeps the pieces' colours exact.
        saved_fast = fast_picture_scaling;
        fast_picture_scaling = true;
        // Fully transparent black: a pixel that still reads 0 has not been drawn on, which is how
        // the tests prove that a line or piece is absent.
        image.clear(0, true);
    }
    void TearDown() override
    {
        wm_shadow_override = saved[0];
        wm_highlight_override = saved[1];
        wm_middle_colour = saved[2];
        wm_outline_colour = saved[3];
        wm_frame_caching = saved_caching;
        fast_picture_scaling = saved_fast;
    }
    // The pointer is dereferenced unchecked, so x and y have to lie within the 40 x 40 image.
    uint32_t at(int32_t x, int32_t y) const { return *image.pixel_at(x, y); }

    IMAGE image{40, 40};
    std::vector<uint32_t> saved;
    bool saved_caching = false;
    bool saved_fast = false;
};

TEST(FrameThickness, FollowsTheStyleTable)
{
    // Styles 1 to 9 are all listed, with 0, 10 and -1 as the neighbours that must give no lines.
    const int32_t cases[][2] = {{0, 0}, {1, 2}, {2, 3}, {3, 1}, {4, 1}, {5, 2},
                                {6, 2}, {7, 3}, {8, 3}, {9, 4}, {10, 0}, {-1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(wm_frame_thickness(c[0]), c[1]) << "style " << c[0];
}

TEST_F(Frames, ColoursComeFromTheOwnerTheOverridesOrTheBaseInThatOrder)
{
    uint32_t d = 0, l = 0;
    // With no owner, no overrides and a base colour of 0 there is nothing to derive from, and
    // fixed grey and white come back.
    wm_frame_colours(nullptr, 0, &d, &l);
    EXPECT_EQ(d, 0xFF808080u);
    EXPECT_EQ(l, 0xFFFFFFFFu);

    wm_frame_colours(nullptr, base, &d, &l);
    EXPECT_EQ(d, dark);
    EXPECT_EQ(l, light);

    // Channels are capped and the alpha byte kept.
    wm_frame_colours(nullptr, 0x80C8C814, &d, &l);
    // 200 becomes 140 (0x8C) and 20 becomes 14 (0x0E); on the light side 200 would become 260 and
    // stops at 255, while 20 becomes 26 (0x1A). Alpha stays 0x80 in both.
    EXPECT_EQ(d, 0x808C8C0Eu);
    EXPECT_EQ(l, 0x80FFFF1Au);

    // An override stands before the base colour, unscaled.
    wm_shadow_override = 0xFF010203;
    wm_frame_colours(nullptr, base, &d, &l);
    EXPECT_EQ(d, 0xFF010203u);
    // Only the shadow is overridden, so the highlight is still derived from the base: the two are
    // resolved separately.
    EXPECT_EQ(l, light);

    // The object's own colour stands before both; one without alpha is none.
    WM_FRAME_OWNER owner;
    owner.colour = 0xFF0A0A0A;
    wm_frame_colours(&owner, base, &d, &l);
    // The owner's colour is scaled like a base colour, 10 to 7 and 13, even though the shadow
    // override is still set.
    EXPECT_EQ(d, 0xFF070707u);
    EXPECT_EQ(l, 0xFF0D0D0Du);
    // White with alpha 0 counts as no colour, so the search goes on to the shadow override.
    owner.colour = 0x00FFFFFF;
    wm_frame_colours(&owner, base, &d, &l);
    EXPECT_EQ(d, 0xFF010203u);
}

TEST_F(Frames, StyleSixIsTwoLightLinesTopAndLeftAndTwoDarkBottomAndRight)
{
    // 0x000F is the four side flags together. The rectangle is inclusive, so the outermost lines
    // lie on 2 and 17 and the second ones on 3 and 16.
    wm_draw_frame(&image, 2, 2, 17, 17, 0x000F, base, 6, -1, nullptr);
    for (int32_t k : {2, 3}) {
        EXPECT_EQ(at(10, k), light) << k;
        EXPECT_EQ(at(k, 10), light) << k;
    }
    for (int32_t k : {17, 16}) {
        EXPECT_EQ(at(10, k), dark) << k;
        EXPECT_EQ(at(k, 10), dark) << k;
    }
    EXPECT_EQ(at(10, 4), 0u);
    EXPECT_EQ(at(10, 1), 0u);
    EXPECT_EQ(at(2, 2), light);
    EXPECT_EQ(at(17, 17), dark);

    image.clear(0, true);
    // Adding WM_FRAME_SUNKEN (0x8000) keeps the same lines and exchanges the two colours.
    wm_draw_frame(&image, 2, 2, 17, 17, 0x800F, base, 6, -1, nullptr);
    EXPECT_EQ(at(10, 2), dark);
    EXPECT_EQ(at(3, 10), dark);
    EXPECT_EQ(at(10, 16), light);
    EXPECT_EQ(at(17, 10), light);
}

TEST_F(Frames, EveryStyleDrawsItsLinesRaisedAndSunken)
{
    // A middle colour that differs from dark, light and outline lets a swapped line show up in
    // style 2.
    wm_middle_colour = 0xFF00FF00;
    const uint32_t m = wm_middle_colour, o = wm_outline_colour;
    struct CASE {
        int32_t style;
        bool sunken;
        std::vector<uint32_t> top;     // outermost first, on the top side
        std::vector<uint32_t> bottom;  // outermost first, on the bottom side
    } cases[] = {
        // Style 2's outermost line is dark above and light below whichever
        // way the frame faces.
        {2, false, {dark, m, light}, {light, m, dark}},
        {2, true, {dark, m, dark}, {light, m, light}},
        {3, false, {o}, {o}},
        {3, true, {o}, {o}},
        {4, false, {light}, {dark}},
        {4, true, {dark}, {light}},
        {5, false, {o, light}, {o, dark}},
        {5, true, {o, dark}, {o, light}},
        {6, true, {dark, dark}, {light, light}},
        {7, false, {o, light, light}, {o, dark, dark}},
        {8, false, {light, light, light}, {dark, dark, dark}},
        {8, true, {dark, dark, dark}, {light, light, light}},
        {9, false, {o, light, light, light}, {o, dark, dark, dark}},
        {9, true, {o, dark, dark, dark}, {o, light, light, light}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(::testing::Message() << "style " << c.style << (c.sunken ? " sunken" : " raised"));
        image.clear(0, true);
        // The frame fills the whole image, so line k lies at k on the top and left and at 39 - k
        // on the bottom and right.
        wm_draw_frame(&image, 0, 0, 39, 39, uint16_t(0x000F | (c.sunken ? 0x8000 : 0)), base,
                      c.style, -1, nullptr);
        const int32_t lines = int32_t(c.top.size());
        ASSERT_EQ(wm_frame_thickness(c.style), lines);
        for (int32_t k = 0; k < lines; ++k) {
            EXPECT_EQ(at(20, k), c.top[k]) << "top line " << k;
            EXPECT_EQ(at(k, 20), c.top[k]) << "left line " << k;
            EXPECT_EQ(at(20, 39 - k), c.bottom[k]) << "bottom line " << k;
            EXPECT_EQ(at(39 - k, 20), c.bottom[k]) << "right line " << k;
        }
        // The first pixel inside the innermost line must be untouched, so a style drawing one line
        // too many fails here.
        EXPECT_EQ(at(20, lines), 0u);
        EXPECT_EQ(at(20, 39 - lines), 0u);
    }
    // Other style numbers draw nothing.
    image.clear(0, true);
    for (int32_t style : {0, 10, -3})
        wm_draw_frame(&image, 0, 0, 39, 39, 0x000F, base, style, -1, nullptr);
    EXPECT_EQ(at(20, 0), 0u);
}

TEST_F(Frames, OnlyTheSidesFlaggedAreDrawn)
{
    wm_draw_frame(&image, 2, 2, 17, 17, 0x0001, base, 5, -1, nullptr);
    EXPECT_EQ(at(10, 2), wm_outline_colour);
    EXPECT_EQ(at(10, 3), light);
    // The other three sides were not flagged, so their outermost pixels stay transparent.
    EXPECT_EQ(at(2, 10), 0u);
    EXPECT_EQ(at(10, 17), 0u);
    EXPECT_EQ(at(17, 10), 0u);

    // Style 1 is the owner's frame style, and an owner's 1 counts as 6.
    image.clear(0, true);
    WM_FRAME_OWNER owner;
    owner.frame_style = 4;
    wm_draw_frame(&image, 2, 2, 17, 17, 0x000F, base, 1, -1, &owner);
    EXPECT_EQ(at(10, 2), light);
    EXPECT_EQ(at(10, 3), 0u);
    owner.frame_style = 1;
    // The image is not cleared between the two draws on purpose of the check below: style 4 left
    // row 3 empty, so light there can only come from the two lines of style 6.
    wm_draw_frame(&image, 2, 2, 17, 17, 0x000F, base, 1, -1, &owner);
    EXPECT_EQ(at(10, 3), light);

    // An outline with no colour is skipped, not drawn.
    image.clear(0, true);
    wm_outline_colour = 0;
    wm_draw_frame(&image, 2, 2, 17, 17, 0x000F, base, 5, -1, nullptr);
    EXPECT_EQ(at(10, 2), 0u);
    // The second line keeps its place one pixel in; it does not move out to fill the gap of the
    // missing outline.
    EXPECT_EQ(at(10, 3), light);
}

TEST_F(Frames, RoundedCornersShortenTheSidesAndDrawArcs)
{
    // A 30 x 30 frame takes the default radius 10.
    wm_draw_frame(&image, 0, 0, 29, 29, 0x001F, base, 4, -1, nullptr);
    EXPECT_EQ(at(1, 0), 0u);
    EXPECT_EQ(at(10, 0), light);
    EXPECT_EQ(at(28, 0), light);  // the top-right corner is square
    // The right side owns the square corner pixel it shares with the top.
    EXPECT_EQ(at(29, 0), dark);
    EXPECT_EQ(at(0, 5), 0u);
    EXPECT_EQ(at(0, 10), light);
    // Both straight sides begin at 10, outside this 10 x 10 square, so any light pixel counted
    // here belongs to the arc. A lower bound is enough and does not tie the test to one way of
    // plotting it.
    int arc_pixels = 0;
    for (int32_t y = 0; y < 10; ++y)
        for (int32_t x = 0; x < 10; ++x)
            arc_pixels += at(x, y) == light;
    EXPECT_GE(arc_pixels, 10);
}

TEST_F(Frames, ArrowsPointTheirWay)
{
    // The rectangle is 9 x 9, so margins of -1 become 3 and the triangle is confined to pixels 3
    // to 5 both ways.
    wm_draw_arrow(&image, 0, 0, 8, 8, 0xFFFF0000, 0, -1, -1);
    EXPECT_EQ(at(4, 3), 0xFFFF0000u);  // apex at the top margin
    EXPECT_EQ(at(4, 2), 0u);
    EXPECT_EQ(at(3, 5), 0xFFFF0000u);  // base on the bottom margin
    image.clear(0, true);
    wm_draw_arrow(&image, 0, 0, 8, 8, 0xFFFF0000, 3, -1, -1);
    // Pointing right, the tip is the last column inside the margin, x = 5, at middle height.
    EXPECT_EQ(at(5, 4), 0xFFFF0000u);
    EXPECT_EQ(at(6, 4), 0u);
}

// ---- Framed images ----------------------------------------------------------------

constexpr uint32_t red = 0xFFFF0000, blue = 0xFF0000FF, green = 0xFF00FF00, white = 0xFFFFFFFF;
// Two more shades, distinct from the colours above, so a pixel tells which kind of piece painted
// it.
constexpr uint32_t corner = 0xFF101010, edge = 0xFF202020;

class FramedImages : public Frames {
protected:
    // Adds a full set whose left and right borders are side pixels wide and whose top and bottom
    // borders are 4 high. Each of the five middle pieces has its own colour; the four corners
    // share one.
    void nine(const std::string& base_name, int32_t side)
    {
        for (const char* c : {"_top_left", "_top_right", "_bottom_left", "_bottom_right"})
            pictures.add(base_name + c, side, 4, corner);
        pictures.add(base_name + "_top_mid", 8, 4, green);
        pictures.add(base_name + "_bottom_mid", 8, 4, edge);
        pictures.add(base_name + "_mid_left", side, 8, red);
        pictures.add(base_name + "_mid_right", side, 8, blue);
        pictures.add(base_name + "_mid_mid", 8, 8, white);
    }
    // Counts over the whole image, so a piece painted in a wrong place changes the total even
    // where no single pixel is checked.
    int count(uint32_t colour) const
    {
        int n = 0;
        for (int32_t y = 0; y < image.height; ++y)
            for (int32_t x = 0; x < image.width; ++x)
                n += at(x, y) == colour;
        return n;
    }

    TEST_PICTURES pictures;
    // Declared after the pictures, so it is destroyed before them and can still give its pieces
    // back to their cache.
    WM_FRAMED_IMAGE frame;
};

TEST_F(FramedImages, NinePiecesTooNarrowShrinkInProportionAndLeaveNoCentre)
{
    pictures.folder = "$DATA/images";
    nine("panel", 8);
    frame.cache = pictures.cache;
    ASSERT_TRUE(frame.load("panel", "$DATA/images", 1));
    // The borders want 8 + 8 = 16 pixels but only 10 are there, so each shrinks to 8 * 10 / 16 =
    // 5: red covers 0 to 4 and blue 5 to 9.
    frame.draw(0, 0, 9, 29, false, &image, 0, true);
    EXPECT_EQ(at(4, 10), red);
    EXPECT_EQ(at(5, 10), blue);
    EXPECT_EQ(count(white), 0);
    EXPECT_EQ(count(green), 0);  // no room between the corners
    EXPECT_EQ(at(0, 0), corner);
    EXPECT_EQ(at(9, 29), corner);
    EXPECT_EQ(at(10, 10), 0u);

    // Drawn wide again, the borders are whole: the frame's pieces were not
    // replaced by the shrunk ones.
    image.clear(0, true);
    frame.draw(0, 0, 29, 29, false, &image, 0, true);
    EXPECT_EQ(at(7, 10), red);
    EXPECT_EQ(at(8, 10), white);
    EXPECT_EQ(at(22, 10), blue);
    EXPECT_EQ(at(21, 10), white);
    EXPECT_EQ(at(10, 0), green);
    EXPECT_EQ(at(10, 29), edge);
    // 30 wide less 8 + 8 leaves 14, and 30 high less 4 + 4 leaves 22.
    EXPECT_EQ(count(white), 14 * 22);
    // The pieces came from the folder asked for; the flags reached the
    // cache: the missing overlays left no entries behind.
    EXPECT_EQ(pictures.entry("panel_colay"), nullptr);
    EXPECT_EQ(pictures.held("panel_mid_mid"), 1);
}

TEST_F(FramedImages, UnevenBordersShrinkInProportion)
{
    pictures.add("bar_left", 8, 5, red);
    pictures.add("bar_mid", 2, 5, white);
    pictures.add("bar_right", 4, 5, blue);
    frame.cache = pictures.cache;
    ASSERT_TRUE(frame.load("bar", "", 0));
    // Six pixels for borders of 8 and 4: they shrink to 8 * 6 / 12 = 4 and 4 * 6 / 12 = 2, keeping
    // their ratio of two to one, and the middle gets nothing.
    frame.draw(0, 0, 5, 4, false, &image, 0, true);
    EXPECT_EQ(count(red), 4 * 5);
    EXPECT_EQ(count(blue), 2 * 5);
    EXPECT_EQ(count(white), 0);
}

TEST_F(FramedImages, TheLastTileIsCutToTheRoomLeft)
{
    pictures.add("bar_left", 3, 5, red);
    pictures.add("bar_right", 3, 5, blue);
    IMAGE* mid = pictures.add("bar_mid", 4, 5, white);
    mid->fill_rectangle(0, 0, 0, 4, green, false);  // each tile starts green
    frame.cache = pictures.cache;
    ASSERT_TRUE(frame.load("bar", "", 0));
    // 3 + 10 + 3: the middle holds two whole tiles and two columns of a third.
    frame.draw(0, 0, 15, 4, false, &image, 0, true);
    EXPECT_EQ(at(3, 2), green);
    EXPECT_EQ(at(7, 2), green);
    EXPECT_EQ(at(11, 2), green);
    EXPECT_EQ(at(12, 2), white);
    EXPECT_EQ(at(13, 2), blue);
    // The full count shows that the cut third tile did not run over the right border.
    EXPECT_EQ(count(blue), 3 * 5);
}

TEST_F(FramedImages, TilesOutsideTheClipAreSkippedButKeepTheirPlaces)
{
    pictures.add("bar_left", 3, 5, red);
    pictures.add("bar_right", 3, 5, blue);
    IMAGE* mid = pictures.add("bar_mid", 4, 5, white);
    mid->fill_rectangle(0, 0, 0, 4, green, false);
    frame.cache = pictures.cache;
    ASSERT_TRUE(frame.load("bar", "", 0));
    // Far wider than the image: the tiles still start 3 pixels right of the
    // rectangle's left edge, every 4 pixels.
    frame.draw(-13, 0, 20000, 4, false, &image, 0, true);
    EXPECT_EQ(at(2, 2), green);
    EXPECT_EQ(at(6, 2), green);
    EXPECT_EQ(at(38, 2), green);
    EXPECT_EQ(at(3, 2), white);
    EXPECT_EQ(count(green), 10 * 5);
}

TEST_F(FramedImages, ThreeDownAndSinglePictures)
{
    pictures.add("col_top", 6, 2, red);
    pictures.add("col_mid", 6, 3, white);
    pictures.add("col_bottom", 6, 2, blue);
    frame.cache = pictures.cache;
    ASSERT_TRUE(frame.load("col", "", 0));
    // Rescaled to the width: 12 wide.
    frame.draw(0, 0, 11, 9, false, &image, 0, true);
    EXPECT_EQ(count(red), 12 * 2);
    EXPECT_EQ(count(blue), 12 * 2);
    EXPECT_EQ(count(white), 12 * 6);

    WM_FRAMED_IMAGE single;
    single.cache = pictures.cache;
    pictures.add("logo", 4, 2, green);
    ASSERT_TRUE(single.load("logo", "", 0));
    image.clear(0, true);
    // Without stretch the 4 x 2 picture keeps its size and starts at (10 - 4) / 2 = 3 and (10 - 2)
    // / 2 = 4.
    single.draw(0, 0, 9, 9, false, &image, 0, true);
    EXPECT_EQ(count(green), 8);
    EXPECT_EQ(at(3, 4), green);  // centred
    EXPECT_EQ(at(2, 4), 0u);
    image.clear(0, true);
    single.draw(0, 0, 9, 9, true, &image, 0, true);
    EXPECT_EQ(count(green), 100);
    EXPECT_FALSE(single.load("missing", "", 0));
}

// Two frames stretching one picture to one size take the scaled picture
// from the cache: one scaled entry, made once, and the picture's own entry
// keeps its size; a third size gets an entry of its own.
TEST_F(FramedImages, FramesOfOnePictureAtOneSizeShareOneScaledEntry)
{
    pictures.add("logo", 4, 2, green);
    WM_FRAMED_IMAGE first, second, third;
    for (WM_FRAMED_IMAGE* framed : {&first, &second, &third}) {
        framed->cache = pictures.cache;
        ASSERT_TRUE(framed->load("logo", "", 0));
    }
    // Walks the cache's list and counts entries by size. The node's payload holds the entry's
    // pointer as raw bytes, hence the copy into a pointer variable before it is used.
    auto entries_of_size = [&](int32_t w, int32_t h) {
        int32_t n = 0;
        for (const LLIST_NODE* node = pictures.cache->entries.first; node; node = node->next) {
            void* item;
            std::memcpy(&item, node->payload, sizeof item);
            const auto* entry = static_cast<const IMAGE_CACHE_ENTRY*>(item);
            n += entry->width == w && entry->height == h;
        }
        return n;
    };
    // The frames' own renderings are bypassed here, so a shared scaled picture can only come from
    // the picture cache. The first frame draws again after the second to show that going back adds
    // no entry either.
    first.draw(0, 0, 9, 9, true, &image, 0, true);
    second.draw(0, 0, 9, 9, true, &image, 0, true);
    first.draw(0, 0, 9, 9, true, &image, 0, true);
    EXPECT_EQ(count(green), 100);
    EXPECT_EQ(entries_of_size(10, 10), 1);
    EXPECT_EQ(entries_of_size(4, 2), 1) << "the picture's own entry is not scaled";
    // The frame still points at the unscaled piece, so a later draw at another size scales from
    // the original.
    EXPECT_EQ(first.pieces[WM_FRAMED_MID_MID]->width, 4);
    image.clear(0, true);
    third.draw(0, 0, 5, 5, true, &image, 0, true);
    EXPECT_EQ(count(green), 36);
    EXPECT_EQ(entries_of_size(6, 6), 1);
    EXPECT_EQ(entries_of_size(10, 10), 1);
}

TEST_F(FramedImages, ANineSetMissingAPieceIsIncompleteButKeepsWhatItFound)
{
    nine("panel", 8);
    // Taken away before the load, so the other eight pieces are still there to be found.
    pictures.remove("panel_bottom_right");
    frame.cache = pictures.cache;
    EXPECT_FALSE(frame.load("panel", "", 0));
    // Every overlay and the missing piece were asked for: without flags a
    // miss is remembered by an entry without a picture.
    for (const char* asked : {"panel_colay", "panel_solay", "panel_tolay", "panel_bottom_right"})
        EXPECT_NE(pictures.entry(asked), nullptr) << asked;
    EXPECT_NE(frame.pieces[WM_FRAMED_TOP_LEFT], nullptr);
    EXPECT_NE(frame.pieces[WM_FRAMED_MID_MID], nullptr);
    EXPECT_EQ(frame.pieces[WM_FRAMED_BOTTOM_RIGHT], nullptr);
    // Nothing loads without a cache.
    WM_FRAMED_IMAGE orphan;
    // The pictures exist, but this frame's cache pointer is still null.
    EXPECT_FALSE(orphan.load("panel", "", 0));
}

TEST_F(FramedImages, RendersAreCachedUntilTheSizeChangesOrTheCacheIsDirty)
{
    // A rendering is kept only with this switch on and no_cache false; both are needed for the
    // draws below.
    wm_frame_caching = true;
    nine("panel", 8);
    frame.cache = pictures.cache;
    ASSERT_TRUE(frame.load("panel", "", 0));
    frame.draw(0, 0, 29, 29, false, &image, 0, false);
    EXPECT_EQ(at(15, 15), white);
    // Changes the piece's pixels without telling the frame, so the kept rendering and a fresh one
    // now differ in the centre and the colour tells which was used.
    pictures.picture("panel_mid_mid")->clear(green, true);
    image.clear(0, true);
    frame.draw(0, 0, 29, 29, false, &image, 0, false);
    EXPECT_EQ(at(15, 15), white);  // the kept rendering
    frame.draw(0, 0, 29, 29, false, &image, 0, true);
    EXPECT_EQ(at(15, 15), green);  // drawn without the cache
    image.clear(0, true);
    // Marking the cache dirty is how a caller announces changed pieces; the size is the same as
    // before, so nothing else would force a new rendering.
    frame.cache_dirty = 1;
    pictures.picture("panel_mid_mid")->clear(red, true);
    frame.draw(0, 0, 29, 29, false, &image, 0, false);
    EXPECT_EQ(at(15, 15), red);
    pictures.picture("panel_mid_mid")->clear(blue, true);
    // One pixel wider, 31 instead of 30, which alone makes the kept rendering unfit.
    frame.draw(0, 0, 30, 29, false, &image, 0, false);
    EXPECT_EQ(at(15, 15), blue);
}

TEST_F(FramedImages, TheCentredOverlayIsDrawnCentredAndMovedByTheOffsets)
{
    pictures.add("knob", 10, 10, white);
    pictures.add("knob_colay", 2, 2, red);
    frame.cache = pictures.cache;
    ASSERT_TRUE(frame.load("knob", "", 0));
    frame.overlay_x_offset = 3;
    // Centred, the 2 x 2 overlay would start at (10 - 2) / 2 = 4; the x offset moves it to columns
    // 7 and 8 and leaves rows 4 and 5.
    frame.draw(0, 0, 9, 9, false, &image, 0, true);
    EXPECT_EQ(at(7, 4), red);
    EXPECT_EQ(at(8, 5), red);
    EXPECT_EQ(at(4, 4), white);
    // Draw modes other than 0 and 1 leave the overlays out.
    image.clear(0xFFFFFFFF, true);
    frame.draw(0, 0, 9, 9, false, &image, 3, true);
    EXPECT_EQ(count(red), 0);
}

TEST_F(FramedImages, ShapedAndTiledOverlaysAreCutByTheFramesOwnShape)
{
    // The frame: a 10 x 10 picture whose left half is transparent.
    IMAGE* shape = pictures.add("tab", 10, 10, blue);
    // Columns 0 to 4 become transparent, so an overlay may show only in columns 5 to 9.
    shape->fill_rectangle(0, 0, 4, 9, 0, false);
    pictures.add("tab_solay", 10, 10, red);
    frame.cache = pictures.cache;
    ASSERT_TRUE(frame.load("tab", "", 0));
    // An opaque background makes the check stricter: black left standing at x = 2 shows that
    // neither the overlay nor the transparent half touched it.
    image.clear(0xFF000000, true);
    frame.draw(0, 0, 9, 9, false, &image, 0, true);
    EXPECT_EQ(at(7, 5), red);
    EXPECT_EQ(at(2, 5), 0xFF000000u);
    EXPECT_EQ(at(12, 5), 0xFF000000u);

    WM_FRAMED_IMAGE tiled;
    tiled.cache = pictures.cache;
    pictures.add("tab_tolay", 2, 2, green);
    // Has to come before the load below, so that this frame gets the tiled overlay alone.
    pictures.remove("tab_solay");
    ASSERT_TRUE(tiled.load("tab", "", 0));
    image.clear(0xFF000000, true);
    tiled.draw(0, 0, 9, 9, false, &image, 0, true);
    EXPECT_EQ(at(7, 5), green);
    EXPECT_EQ(at(2, 5), 0xFF000000u);

    // Cached, the same picture comes out.
    wm_frame_caching = true;
    image.clear(0xFF000000, true);
    tiled.draw(0, 0, 9, 9, false, &image, 0, false);
    EXPECT_EQ(at(7, 5), green);
    // The kept rendering must carry the transparent half along, or copying it to the target would
    // cover the black.
    EXPECT_EQ(at(2, 5), 0xFF000000u);
}

TEST_F(FramedImages, HitsFollowThePiecesAlpha)
{
    nine("panel", 8);
    // Cuts a 2 x 2 hole into the very corner of the frame; (2, 2) is the first pixel past it.
    pictures.picture("panel_top_left")->fill_rectangle(0, 0, 1, 1, 0, false);
    frame.cache = pictures.cache;
    ASSERT_TRUE(frame.load("panel", "", 0));
    EXPECT_FALSE(frame.hit_test(0, 0, 30, 30));
    EXPECT_TRUE(frame.hit_test(2, 2, 30, 30));
    EXPECT_TRUE(frame.hit_test(15, 15, 30, 30));
    EXPECT_TRUE(frame.hit_test(29, 29, 30, 30));
    // Width is a count here, not an inclusive edge: x = 29 is the last column and 30 is outside.
    EXPECT_FALSE(frame.hit_test(30, 15, 30, 30));

    WM_FRAMED_IMAGE single;
    single.cache = pictures.cache;
    pictures.add("dot", 2, 2, red);
    ASSERT_TRUE(single.load("dot", "", 0));
    // The 2 x 2 dot is centred as in drawing, so it covers 4 and 5 both ways and the rest of the
    // 10 x 10 rectangle misses.
    EXPECT_TRUE(single.hit_test(4, 4, 10, 10));
    EXPECT_FALSE(single.hit_test(0, 0, 10, 10));
}

TEST_F(FramedImages, CopiesShareThePiecesAndClearingGivesThemBack)
{
    nine("panel", 8);
    frame.cache = pictures.cache;
    ASSERT_TRUE(frame.load("panel", "", 0));
    EXPECT_EQ(pictures.total_held(), 9);
    {
        WM_FRAMED_IMAGE copy;
        // The copy is given no cache by hand; copying alone has to leave it able to give its
        // shares back when it is destroyed at the end of this block.
        copy.copy_from(&frame);
        EXPECT_EQ(pictures.held("panel_mid_mid"), 2);
        EXPECT_TRUE(copy.has_nine_pieces());
    }
    EXPECT_EQ(pictures.held("panel_mid_mid"), 1);
    frame.clear();
    EXPECT_EQ(pictures.total_held(), 0);
}

TEST(StyledText, BoxWidthAddsTheGapsOrTheFrameThickness)
{
    IMAGE screen(8, 8);
    WM_STYLE_SET style;
    EXPECT_EQ(wm_styled_text_width(nullptr, &style, &screen), 0);
    EXPECT_EQ(wm_styled_text_width("", &style, &screen), 0);
    // The width depends on the font, so it is measured once and the box widths are checked
    // relative to it.
    const int32_t text = wm_styled_text_width("ABC", &style, &screen);
    EXPECT_GT(text, 0);
    // Neither gap is set, so each side takes the 2 lines of the default style's frame.
    EXPECT_EQ(wm_styled_text_box_width(&style, "ABC", &screen), 2 + 2 + text);
    style.border_left_gap = 7;
    // A set gap replaces the thickness on its own side only; the right side still adds 2.
    EXPECT_EQ(wm_styled_text_box_width(&style, "ABC", &screen), 7 + 2 + text);
}

}  // namespace
