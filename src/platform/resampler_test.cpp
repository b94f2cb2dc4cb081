/*
 * Drives the two-pass scaler, the named filters, the row-by-row resampler and the picture
 * functions with small inputs whose results can be worked out by hand. Scaler cases hand over
 * whole buffers, while resampler cases feed source rows with put_line and collect target rows with
 * get_line, mostly through run_resampler. Two callbacks are plain function pointers without a
 * context argument, so they share file-level variables with their tests: progress_seen and
 * abort_at for scaling progress, registered_face for the face picture. A test sets these before
 * the call that reads them.
 */
#include "platform/resampler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/image.h"

namespace {

// The shift picks the byte and the cast drops what lies above it: 0xFF4080C0 shifted by 16 is
// 0xFF40, which becomes 0x40. Shift 24 gives alpha.
uint8_t channel(uint32_t pixel, int shift) { return uint8_t(pixel >> shift); }

// ---- Two-pass scaler -------------------------------------------------------------

TEST(TwoPassScale, EnlargingPlacesCentresWithoutHalfPixelOffset)
{
    // Centres 0, 0.5, 1, 1.5: the first target is the first source, the
    // second takes both halves (truncated after each tap), the last the
    // second source.
    const uint32_t source[2] = {0xFF000000u, 0xFFFFFFFFu};
    uint32_t target[4] = {};
    C2PassScale<CBilinearFilter> scaler;
    // The member function takes target width, stride, height, whereas scale_pixels_bilinear takes
    // width, height, stride. Here 4, 4, 1 means one row of four pixels.
    EXPECT_EQ(scaler.scale(source, 2, 1, 2, target, 4, 4, 1), target);
    EXPECT_EQ(target[0], 0xFF000000u);
    // 0 + 127.5 -> 127, then 127 + 127.5 -> 254: the truncation at every tap
    // is part of the look.
    EXPECT_EQ(target[1], 0xFE7F7F7Fu);
    EXPECT_EQ(target[2], 0xFFFFFFFFu);
    // Centre 1.5 reaches source 1 at distance 0.5 and has no source 2. Full white means the lone
    // tap was normalised to weight 1; two half taps of the same pixel would have been truncated to
    // 254.
    EXPECT_EQ(target[3], 0xFFFFFFFFu);
}

TEST(TwoPassScale, SinglePixelEnlargedStaysTheSameColour)
{
    // With centres 0, 1/3 and 2/3 the raw weights of the only source are 1, 2/3 and 1/3. Without
    // normalising, the picture would darken to the right and downwards.
    const uint32_t source[1] = {0xFFFFFFFFu};
    uint32_t target[9] = {};
    EXPECT_TRUE(scale_pixels_bilinear(source, 1, 1, 1, target, 3, 3, 3));
    for (uint32_t pixel : target)
        EXPECT_EQ(pixel, 0xFFFFFFFFu);
}

TEST(TwoPassScale, ShrinkingWidensTheFilterAndHonoursStrides)
{
    // 4 -> 2: the second target's centre is source 2 and its window covers
    // sources 1 to 3 with weights 1/4, 1/2, 1/4. Rows are padded to stride 6
    // in the source and 3 in the target; padding must be neither read nor
    // written.
    const uint32_t pad = 0x12345678u;
    std::vector<uint32_t> source = {0, 60, 120, 180, pad, pad,
                                    0, 60, 120, 180, pad, pad};
    // Alpha is added to picture pixels alone, so the padding keeps its marker value and would
    // disturb the sums if it were read.
    for (uint32_t& pixel : source)
        if (pixel != pad)
            pixel |= 0xFF000000u;
    // Two rows of stride 3: indices 2 and 5 are padding and must still hold the marker afterwards.
    std::vector<uint32_t> target(6, pad);
    EXPECT_TRUE(scale_pixels_bilinear(source.data(), 4, 2, 6, target.data(), 2, 2, 3));
    // Blue 0 + 15 + 60 + 45 = 120 exactly; alpha 63.75 -> 63, 190.5 -> 190,
    // 253.75 -> 253.
    EXPECT_EQ(target[1], 0xFD000078u);
    // Index 4 is row 1, column 1. Both source rows are alike and the height stays 2, so the column
    // pass takes each row at weight 1 and truncates nothing further.
    EXPECT_EQ(target[4], 0xFD000078u);
    EXPECT_EQ(target[2], pad);
    EXPECT_EQ(target[5], pad);
}

// Outlives a single run, so it must be cleared before each scaling whose reports are counted.
std::vector<int> progress_seen;
// The percentage from which record_progress answers false. 1000 lies above any percentage, so it
// means no abort.
int abort_at = 1000;

// Stores the value before comparing it, so the report that triggers the abort is also the last one
// recorded.
bool record_progress(int percent)
{
    progress_seen.push_back(percent);
    return percent < abort_at;
}

TEST(TwoPassScale, ProgressCallbackReportsBothPassesAndCanAbort)
{
    std::vector<uint32_t> source(10 * 10, 0xFF808080u);
    std::vector<uint32_t> target(20 * 20, 0);
    C2PassScale<CBilinearFilter> scaler(record_progress);

    progress_seen.clear();
    abort_at = 1000;
    EXPECT_EQ(scaler.scale(source.data(), 10, 10, 10, target.data(), 20, 20, 20), target.data());
    EXPECT_FALSE(scaler.aborted);
    ASSERT_EQ(progress_seen.size(), 30u);  // one per source row, one per target column
    EXPECT_EQ(progress_seen.front(), 0);
    // Entries 0 to 9 belong to the ten source rows, so entry 10 is the first target column, where
    // the second half of the range begins.
    EXPECT_EQ(progress_seen[10], 50);
    // Progress is reported before the last column counts as done: 50 + 19 * 50 / 20 = 97.5, cut to
    // 97, so 100 is not reached.
    EXPECT_EQ(progress_seen.back(), 97);

    // Aborted in the first pass: the second pass does not run.
    progress_seen.clear();
    abort_at = 20;
    EXPECT_EQ(scaler.scale(source.data(), 10, 10, 10, target.data(), 20, 20, 20), nullptr);
    EXPECT_TRUE(scaler.aborted);
    EXPECT_EQ(progress_seen.back(), 20);
    // The first pass alone would make ten reports. At 5 per cent a row, the abort comes with the
    // fifth: 0, 5, 10, 15, 20.
    EXPECT_LT(progress_seen.size(), 10u);
}

TEST(TwoPassScale, EmptySizesLeaveTheTargetAlone)
{
    const uint32_t source[1] = {0xFFFFFFFFu};
    uint32_t target[1] = {7};
    // An empty size is not a failure: the result is true, since false stands for missing working
    // memory.
    EXPECT_TRUE(scale_pixels_bilinear(source, 0, 1, 1, target, 1, 1, 1));
    EXPECT_TRUE(scale_pixels_bilinear(source, 1, 1, 1, target, 0, 1, 1));
    EXPECT_EQ(target[0], 7u);
}

// ---- Filters ---------------------------------------------------------------------

const char* const filter_names[] = {
    "box", "tent", "bell", "b-spline", "mitchell", "lanczos3", "blackman", "lanczos4",
    "lanczos6", "lanczos12", "kaiser", "gaussian", "catmullrom", "quadratic_interp",
    "quadratic_approx", "quadratic_mix"};

TEST(ResamplerFilters, TableGivesSupportAndValueAtTheCentre)
{
    struct CASE {
        const char* name;
        float support;
        double at_zero;
    };
    // The value at the centre need not be 1. Mitchell with B = 1/3 gives (6 - 2B) / 6 = 0.889 and
    // the gaussian sqrt(2 / pi) = 0.798; contributor weights are normalised later, so the scale of
    // the curve does not change brightness.
    const CASE cases[] = {
        {"box", 0.5f, 1.0},
        {"tent", 1.0f, 1.0},
        {"bell", 1.5f, 0.75},
        {"b-spline", 2.0f, 2.0 / 3.0},
        {"mitchell", 2.0f, (6.0 - 2.0 / 3.0) / 6.0},
        {"lanczos3", 3.0f, 1.0},
        {"blackman", 3.0f, 1.0},
        {"lanczos4", 4.0f, 1.0},
        {"lanczos6", 6.0f, 1.0},
        {"lanczos12", 12.0f, 1.0},
        {"kaiser", 3.0f, 1.0},
        {"gaussian", 1.25f, std::sqrt(2.0 / 3.14159265358979323846)},
        {"catmullrom", 2.0f, 1.0},
        {"quadratic_interp", 1.5f, 1.0},
        {"quadratic_approx", 1.5f, 0.75},
        {"quadratic_mix", 1.5f, 0.9},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        // Exact comparison works because these supports, such as 1.25 and 0.5, have exact float
        // values.
        EXPECT_EQ(resampler_filter_support(c.name), c.support);
        EXPECT_NEAR(resampler_filter_value(c.name, 0.0f), c.at_zero, 1e-6);
        // Nothing outside the support.
        EXPECT_EQ(resampler_filter_value(c.name, c.support + 0.01f), 0.0f);
        EXPECT_EQ(resampler_filter_value(c.name, -c.support - 0.01f), 0.0f);
    }
    EXPECT_EQ(resampler_filter_support("sharp"), 0.0f);
}

TEST(ResamplerFilters, ShapesBetweenTheCentreAndTheEdge)
{
    // Symmetric, except the box, which is closed on the left only.
    for (const char* name : filter_names) {
        SCOPED_TRACE(name);
        if (std::strcmp(name, "box") != 0) {
            // 0.7 lies inside the support of all the filters compared here, the narrowest being
            // the tent with 1.0, so the check does not merely compare two zeros.
            EXPECT_EQ(resampler_filter_value(name, 0.7f), resampler_filter_value(name, -0.7f));
        }
    }
    // Half-open boxes set one unit apart tile without overlap: a point on a shared edge belongs to
    // exactly one of them.
    EXPECT_EQ(resampler_filter_value("box", -0.5f), 1.0f);
    EXPECT_EQ(resampler_filter_value("box", 0.5f), 0.0f);
    EXPECT_NEAR(resampler_filter_value("tent", 0.25f), 0.75, 1e-7);
    // The outer piece of the bell is (|t| - 1.5)^2 / 2, so at 1 it gives 0.25 / 2 = 0.125.
    EXPECT_NEAR(resampler_filter_value("bell", 1.0f), 0.125, 1e-7);
    EXPECT_NEAR(resampler_filter_value("b-spline", 1.0f), 1.0 / 6.0, 1e-7);
    // Interpolating filters vanish at whole distances.
    for (const char* name : {"lanczos3", "lanczos4", "blackman", "kaiser", "catmullrom"}) {
        SCOPED_TRACE(name);
        // A tolerance is needed because the sine of a rounded pi is not exactly zero.
        EXPECT_NEAR(resampler_filter_value(name, 1.0f), 0.0, 1e-6);
        EXPECT_NEAR(resampler_filter_value(name, 2.0f), 0.0, 1e-6);
    }
    // The windowed sinc has its negative lobe between 1 and 2.
    EXPECT_LT(resampler_filter_value("lanczos3", 1.5f), 0.0f);
    // Mitchell at 1: (1/6)(12 - 9B - 6C - 18 + 12B + 6C + 6 - 2B) = B/6.
    EXPECT_NEAR(resampler_filter_value("mitchell", 1.0f), 1.0 / 18.0, 1e-7);
}

TEST(ResamplerFilters, ContributorWeightsOfEveryFilterSumToOne)
{
    // Pairs of source and target size: shrinking, enlarging, equal, and a single pixel on either
    // side. One source pixel is the hardest case for wide filters, as taps up to 12 pixels away
    // must all land on index 0.
    const int sizes[][2] = {{10, 3}, {3, 10}, {7, 7}, {1, 5}, {5, 1}};
    for (const char* name : filter_names) {
        for (const auto& size : sizes) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(size[0]) + "->" +
                         std::to_string(size[1]));
            RESAMPLER_CONTRIBUTOR_LIST* list =
                make_resampler_contributors(name, size[0], size[1], 1.0f, 0.0f);
            // Stops the test here, since the lines below dereference the list.
            ASSERT_NE(list, nullptr);
            ASSERT_EQ(list->count, size[1]);
            for (int i = 0; i < list->count; ++i) {
                const RESAMPLER_CONTRIBUTOR& entry = list->entries[i];
                ASSERT_GT(entry.n, 0);
                float sum = 0.0f;
                for (int k = 0; k < entry.n; ++k) {
                    // Taps of zero weight are left out of the list, so none costs a multiplication
                    // or makes a target row wait for a source it does not use.
                    EXPECT_NE(entry.taps[k].weight, 0.0f);
                    EXPECT_LT(entry.taps[k].source, size[0]);  // edges clamped
                    sum += entry.taps[k].weight;
                }
                EXPECT_NEAR(sum, 1.0f, 1e-6f);
            }
            // A list built by this call belongs to the caller, unlike the lists a resampler builds
            // for itself.
            free_resampler_contributors(list);
        }
    }
    // An unknown filter name gives null here, where the resampler class reports it through its
    // status.
    EXPECT_EQ(make_resampler_contributors("nearest", 4, 4, 1.0f, 0.0f), nullptr);
}

// ---- Filtered resampler ------------------------------------------------------------

// Feeds every row and collects every target row.
std::vector<std::vector<float>> run_resampler(FILTERED_RESAMPLER& resampler,
                                             const std::vector<std::vector<float>>& rows,
                                             int target_width)
{
    std::vector<std::vector<float>> out;
    for (const auto& row : rows) {
        EXPECT_TRUE(resampler.put_line(row.data()));
        // A loop rather than a single call, because one source row can complete several target
        // rows when enlarging. Each line is copied at once, as the pointer is valid only until the
        // next get_line.
        while (const float* line = resampler.get_line())
            out.emplace_back(line, line + target_width);
    }
    return out;
}

TEST(FilteredResampler, UnknownFilterNameReportsStatusTwo)
{
    FILTERED_RESAMPLER resampler(4, 4, 8, 8, 0.0f, 1.0f, "sharpest");
    EXPECT_EQ(resampler.get_status(), FILTERED_RESAMPLER::STATUS_BAD_FILTER_NAME);
    const float row[4] = {};
    // After a failed construction the object can still be called: put_line refuses the row and
    // get_line gives null.
    EXPECT_FALSE(resampler.put_line(row));
    EXPECT_EQ(resampler.get_line(), nullptr);
}

TEST(FilteredResampler, AbsurdSidesFailWithoutWork)
{
    // Zero, negative, and above max_resampler_side (65535), the largest index a tap can store.
    for (const int side : {0, -3, 70000}) {
        FILTERED_RESAMPLER resampler(side, 4, 4, 4);
        EXPECT_EQ(resampler.get_status(), FILTERED_RESAMPLER::STATUS_OUT_OF_MEMORY);
    }
}

TEST(FilteredResampler, BoxAtEqualSizeReturnsEveryRowUnchanged)
{
    // No clamping (high not above low), so values outside 0..1 pass as well.
    std::vector<std::vector<float>> rows;
    for (int y = 0; y < 5; ++y)
        rows.push_back({float(y), -2.5f, 0.125f * y, 7.0f});
    FILTERED_RESAMPLER resampler(4, 5, 4, 5, 0.0f, 0.0f, "box");
    ASSERT_EQ(resampler.get_status(), FILTERED_RESAMPLER::STATUS_OK);
    // At equal size the box covers just the source pixel under its centre, with weight 1, so the
    // rows can be compared exactly.
    EXPECT_EQ(run_resampler(resampler, rows, 4), rows);
    EXPECT_EQ(resampler.get_line(), nullptr);
    EXPECT_FALSE(resampler.put_line(rows[0].data()));  // every row was given
}

TEST(FilteredResampler, TentInterpolatesARampAtPixelCentres)
{
    // Centres of 8 targets over 4 sources: (i + 0.5) / 2 - 0.5. Inside the
    // edges the tent gives the ramp's value there, in both directions.
    std::vector<float> ramp = {0.0f, 1.0f, 2.0f, 3.0f};
    FILTERED_RESAMPLER across(4, 1, 8, 1, 0.0f, 0.0f, "tent");
    const auto out = run_resampler(across, {ramp}, 8);
    ASSERT_EQ(out.size(), 1u);
    // For i = 1 the centre is 0.25, between sources 0 and 1 with weights 0.75 and 0.25, which
    // gives 0.25 on this ramp. The end targets have centres outside the ramp and are checked
    // separately.
    for (int i = 1; i < 7; ++i)
        EXPECT_NEAR(out[0][i], (i + 0.5f) / 2.0f - 0.5f, 1e-6f) << i;
    EXPECT_NEAR(out[0][0], 0.0f, 1e-6f);  // the edge repeats the first source
    EXPECT_NEAR(out[0][7], 3.0f, 1e-6f);

    FILTERED_RESAMPLER down(1, 4, 1, 8, 0.0f, 0.0f, "tent");
    // The same ramp laid out as four rows of one value, so the column pass does the interpolating.
    const auto column = run_resampler(down, {{0.0f}, {1.0f}, {2.0f}, {3.0f}}, 1);
    ASSERT_EQ(column.size(), 8u);
    for (int i = 1; i < 7; ++i)
        EXPECT_NEAR(column[i][0], (i + 0.5f) / 2.0f - 0.5f, 1e-6f) << i;
}

TEST(FilteredResampler, RowsComeOutAsSoonAsTheirSourcesAreIn)
{
    // Halving with the box filter: target row i needs source rows 2i and
    // 2i + 1 and no others.
    FILTERED_RESAMPLER resampler(2, 6, 2, 3, 0.0f, 0.0f, "box");
    const float rows[6][2] = {{0, 0}, {2, 2}, {4, 4}, {6, 6}, {8, 8}, {10, 10}};
    for (int y = 0; y < 6; ++y) {
        ASSERT_TRUE(resampler.put_line(rows[y]));
        const float* line = resampler.get_line();
        if (y % 2 == 0) {
            EXPECT_EQ(line, nullptr) << y;
        } else {
            ASSERT_NE(line, nullptr) << y;
            // The mean of rows y - 1 and y, which hold 2y - 2 and 2y. For y = 3 that is (4 + 6) /
            // 2 = 5.
            EXPECT_FLOAT_EQ(line[0], float(2 * y - 1));
        }
    }
    EXPECT_EQ(resampler.get_line(), nullptr);
}

TEST(FilteredResampler, ClampRangeCutsRinging)
{
    // A hard step makes the windowed sinc overshoot; clamped to 0..1 it
    // cannot.
    std::vector<float> step = {0, 0, 0, 0, 1, 1, 1, 1};
    // Equal low and high switch clamping off, so this run shows the raw overshoot.
    FILTERED_RESAMPLER free_run(8, 1, 24, 1, 0.0f, 0.0f, "lanczos3");
    FILTERED_RESAMPLER clamped(8, 1, 24, 1, 0.0f, 1.0f, "lanczos3");
    const auto loose = run_resampler(free_run, {step}, 24);
    const auto tight = run_resampler(clamped, {step}, 24);
    ASSERT_EQ(loose.size(), 1u);
    ASSERT_EQ(tight.size(), 1u);
    float highest = 0.0f;
    for (float value : loose[0])
        highest = std::max(highest, value);
    // Proves that this step really overshoots; otherwise the bounds checked below would hold
    // without any clamping.
    EXPECT_GT(highest, 1.0f);
    for (int i = 0; i < 24; ++i) {
        EXPECT_GE(tight[0][i], 0.0f);
        EXPECT_LE(tight[0][i], 1.0f);
    }
}

TEST(FilteredResampler, SharedContributorListsGiveTheSameResultInEitherPassOrder)
{
    // A wide, short picture made narrow and tall, and the reverse, exercise
    // both pass orders; a second resampler on the first one's lists must
    // agree with it exactly.
    const int sizes[][4] = {{40, 4, 10, 16}, {4, 40, 16, 10}};
    bool orders_seen[2] = {false, false};
    for (const auto& size : sizes) {
        std::vector<std::vector<float>> rows(size[1], std::vector<float>(size[0]));
        for (int y = 0; y < size[1]; ++y)
            for (int x = 0; x < size[0]; ++x)
                rows[y][x] = float((x * 7 + y * 3) % 11) / 10.0f;
        FILTERED_RESAMPLER first(size[0], size[1], size[2], size[3], 0.0f, 1.0f, "mitchell");
        // The second resampler uses the lists without owning them, so the first must outlive it.
        // Declared later, it is destroyed earlier, which keeps that order.
        FILTERED_RESAMPLER second(size[0], size[1], size[2], size[3], 0.0f, 1.0f, "mitchell",
                                  first.get_contributors_x(), first.get_contributors_y());
        ASSERT_EQ(second.get_status(), FILTERED_RESAMPLER::STATUS_OK);
        orders_seen[first.x_pass_delayed() ? 1 : 0] = true;
        const auto a = run_resampler(first, rows, size[2]);
        const auto b = run_resampler(second, rows, size[2]);
        EXPECT_EQ(a.size(), size_t(size[3]));
        // Exact equality is expected: the same weights are applied to the same rows in the same
        // pass order.
        EXPECT_EQ(a, b);
    }
    // The resampler picks the pass order itself, so this guards against both sizes ending up on
    // the same path.
    EXPECT_TRUE(orders_seen[0]);
    EXPECT_TRUE(orders_seen[1]);
}

TEST(FilteredResampler, SharedListOfOtherSizesIsRefused)
{
    FILTERED_RESAMPLER first(4, 4, 8, 8);
    // The shared x list has 8 entries for a target 6 wide. The mismatch is reported as
    // STATUS_OUT_OF_MEMORY, which therefore does not always mean that an allocation failed.
    FILTERED_RESAMPLER second(4, 4, 6, 8, 0.0f, 1.0f, nullptr, first.get_contributors_x(),
                              first.get_contributors_y());
    EXPECT_EQ(second.get_status(), FILTERED_RESAMPLER::STATUS_OUT_OF_MEMORY);
}

// ---- Picture forms ---------------------------------------------------------------

TEST(ResampleImageMitchell, UniformColourStaysUniform)
{
    IMAGE source(15, 15);
    source.clear(0xFF4080C0u, true);
    IMAGE target;
    ASSERT_TRUE(resample_image_mitchell(&source, &target, 10, 15));
    ASSERT_EQ(target.width, 10);
    ASSERT_EQ(target.height, 15);
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 10; ++x) {
            // Rows are stride pixels apart, which need not equal the width.
            const uint32_t pixel = target.pixels[y * target.stride + x];
            EXPECT_EQ(channel(pixel, 24), 255);
            // The colours go to linear light and back through bytes, so one step of rounding is
            // allowed; opaque alpha must stay exact.
            EXPECT_NEAR(channel(pixel, 16), 0x40, 1);
            EXPECT_NEAR(channel(pixel, 8), 0x80, 1);
            EXPECT_NEAR(channel(pixel, 0), 0xC0, 1);
        }
}

TEST(ResampleImageMitchell, OutsideTheClipCountsAsTransparentBlack)
{
    IMAGE source(8, 8);
    source.clear(0xFFFFFFFFu, true);
    // The corners are inclusive: columns 0 to 3 and rows 0 to 7 stay visible.
    source.set_clip(0, 0, 3, 7);  // right half excluded
    IMAGE target;
    ASSERT_TRUE(resample_image_mitchell(&source, &target, 4, 4));
    for (int y = 0; y < 4; ++y) {
        // Halving stretches the filter's reach to 4 source pixels, so column 0, centred at 0.5,
        // still touches excluded source 4 with a small negative weight. The white taps then sum to
        // slightly over 1 and are cut to 255; in column 3 the same lobe falls below 0 and is cut
        // to 0.
        EXPECT_EQ(target.pixels[y * target.stride + 0], 0xFFFFFFFFu);
        EXPECT_EQ(target.pixels[y * target.stride + 3], 0u);
    }
}

TEST(ResampleImageMitchell, TransparentPixelsStillLendTheirColour)
{
    // Channels are not premultiplied: transparent white beside opaque red
    // pulls the colour of the boundary towards white.
    IMAGE source(8, 1);
    for (int x = 0; x < 8; ++x)
        source.pixels[x] = x < 4 ? 0xFFFF0000u : 0x00FFFFFFu;
    IMAGE target;
    ASSERT_TRUE(resample_image_mitchell(&source, &target, 4, 1));
    // Target 1 is centred at source 2.5, among the red pixels, but its window reaches the white
    // ones from source 4 on.
    const uint32_t edge = target.pixels[1];
    // Red has no green in it, so any green here comes from the fully transparent white pixels.
    EXPECT_GT(channel(edge, 8), 0);
    EXPECT_GT(channel(edge, 24), 0);
    EXPECT_LT(channel(edge, 24), 255);
}

TEST(ResampleImageMitchell, EmptyOrLockedTargets)
{
    IMAGE source(4, 4);
    source.clear(0xFFFFFFFFu, true);
    IMAGE target(3, 3);
    // Nothing has to be filled, so this succeeds, yet the target is still resized.
    EXPECT_TRUE(resample_image_mitchell(&source, &target, 0, 5));
    EXPECT_EQ(target.width, 0);

    IMAGE empty;
    IMAGE other;
    EXPECT_FALSE(resample_image_mitchell(&empty, &other, 4, 4));

    // A locked image keeps its size; its buffer must not be overrun.
    IMAGE locked(2, 2);
    locked.locked = 1;
    // The size cannot become 10 by 10, so the call must fail before writing 100 pixels into a
    // buffer for 4.
    EXPECT_FALSE(resample_image_mitchell(&source, &locked, 10, 10));
    EXPECT_EQ(locked.width, 2);
}

// The registered function takes no arguments, so the picture it returns is chosen through this
// pointer.
FACE_PICTURE_DATA* registered_face = nullptr;
const FACE_PICTURE_DATA* current_face() { return registered_face; }

TEST(ResampleFaceImage, ResizesTheTargetAndReadsTheRegisteredPicture)
{
    FACE_PICTURE_DATA target;
    register_face_picture_source(current_face);
    // A source is registered but returns no picture, which must fail just like having no source at
    // all.
    registered_face = nullptr;
    EXPECT_FALSE(resample_face_image(&target, 6, 6));

    FACE_PICTURE_DATA face;
    face.width = 12;
    face.height = 12;
    // Must come from malloc, because the destructor of FACE_PICTURE_DATA frees the pixels.
    face.pixels = static_cast<uint8_t*>(std::malloc(12 * 12 * 4));
    for (int i = 0; i < 12 * 12; ++i) {
        face.pixels[i * 4 + 0] = 200;  // red
        face.pixels[i * 4 + 1] = 100;
        face.pixels[i * 4 + 2] = 50;
        face.pixels[i * 4 + 3] = 255;  // alpha
    }
    registered_face = &face;
    // The target starts at 0 by 0, so this call also has to allocate its pixels. Unequal sides
    // would reveal swapped axes.
    ASSERT_TRUE(resample_face_image(&target, 6, 9));
    EXPECT_EQ(target.width, 6);
    EXPECT_EQ(target.height, 9);
    for (int i = 0; i < 6 * 9; ++i) {
        EXPECT_NEAR(target.pixels[i * 4 + 0], 200, 1);
        EXPECT_NEAR(target.pixels[i * 4 + 1], 100, 1);
        EXPECT_NEAR(target.pixels[i * 4 + 2], 50, 1);
        EXPECT_EQ(target.pixels[i * 4 + 3], 255);
    }
    // The registration outlives the test while face is a local, so it is withdrawn here.
    // registered_face is still set, which shows that the failure below comes from the missing
    // source.
    register_face_picture_source(nullptr);
    EXPECT_FALSE(resample_face_image(&target, 6, 9));
}

}  // namespace
