// The filtered resampler: the table of named filters, the contributor lists
// of one axis, and the row-by-row resampler of one channel.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/resampler.h"

// ==== Filter table ============================================================

struct RESAMPLER_FILTER {
    const char* name;
    // Half-width outside which the filter counts as 0, in source pixels when enlarging at filter
    // scale 1. build_contributors gathers only pixels within about this reach, so a table value
    // narrower than its function would cut off real weights.
    float support;
    float (*value)(double t);
};

namespace {

constexpr double pi = 3.14159265358979323846;

// Results of the windowed filters this small are noise and are made 0.
float clean(double value)
{
    return std::fabs(value) < 0.0000125 ? 0.0f : float(value);
}

double sinc(double x)
{
    const double y = pi * x;
    // Near zero sin(y) / y turns into 0 / 0, so the start of its Taylor series is used instead,
    // which gives exactly 1 at x = 0.
    if (std::fabs(y) < 0.01)
        return 1.0 + y * y * (y * y / 120.0 - 1.0 / 6.0);
    return std::sin(y) / y;
}

double blackman_window(double x)
{
    // The coefficients add up to about 1 at x = 0. At x = 1 about 0.007 is left, so the window
    // does not fall quite to zero at the edge.
    return 0.4265907108783722 + 0.49656063318252563 * std::cos(pi * x) +
           0.07684867084026337 * std::cos(2.0 * pi * x);
}

// Mitchell and Netravali's cubic family.
double cubic(double t, double b, double c)
{
    // b = 0, c = 0.5 gives 1 at t = 0 and 0 at t = 1, so source pixels are reproduced at their own
    // positions. b = c = 1/3 gives only 8/9 at t = 0 and blurs slightly.
    t = std::fabs(t);
    if (t < 1.0)
        return ((12.0 - 9.0 * b - 6.0 * c) * t * t * t + (-18.0 + 12.0 * b + 6.0 * c) * t * t +
                (6.0 - 2.0 * b)) / 6.0;
    if (t < 2.0)
        return ((-b - 6.0 * c) * t * t * t + (6.0 * b + 30.0 * c) * t * t +
                (-12.0 * b - 48.0 * c) * t + (8.0 * b + 24.0 * c)) / 6.0;
    return 0.0;
}

double quadratic(double t, double r)
{
    // The two pieces meet at t = 0.5 and the second reaches 0 at 1.5. With r = 1, both give 0.5 at
    // t = 0.5.
    t = std::fabs(t);
    if (t <= 0.5)
        return -2.0 * r * t * t + 0.5 * (r + 1.0);
    if (t < 1.5)
        return r * t * t + (-2.0 * r - 0.5) * t + 0.75 * (r + 1.0);
    return 0.0;
}

// The lobe count is a template argument so that each instance is a plain function whose address
// fits the filter table. The support given there has to equal LOBES.
template <int LOBES>
float lanczos(double t)
{
    t = std::fabs(t);
    return t < LOBES ? clean(sinc(t) * sinc(t / LOBES)) : 0.0f;
}

// Zero-order modified Bessel function of the first kind.
double bessel_i0(double x)
{
    const double half = x / 2.0;
    double sum = 1.0;
    double term = 1.0;
    // Term k is (half^k / k!) squared, built from the previous term by one multiplication, so no
    // factorial is ever formed. The loop ends once a term no longer matters at double precision.
    for (int k = 1;; ++k) {
        const double ratio = half / k;
        term *= ratio * ratio;
        sum += term;
        if (term <= 1e-16 * sum)
            return sum;
    }
}

// The interval is half open so that a point midway between two pixels takes just one of them: for
// centre 1.5, pixel 1 gives t = 0.5 and weight 0, pixel 2 gives t = -0.5 and weight 1.
float box(double t) { return t >= -0.5 && t < 0.5 ? 1.0f : 0.0f; }

float tent(double t)
{
    t = std::fabs(t);
    return t < 1.0 ? float(1.0 - t) : 0.0f;
}

float bell(double t)
{
    t = std::fabs(t);
    if (t < 0.5)
        return float(0.75 - t * t);
    if (t < 1.5)
        return float(0.5 * (t - 1.5) * (t - 1.5));
    return 0.0f;
}

// At whole distances the values are 2/3, 1/6 and 0, so this filter smooths even when the size does
// not change.
float b_spline(double t)
{
    t = std::fabs(t);
    if (t < 1.0)
        return float(t * t * t / 2.0 - t * t + 2.0 / 3.0);
    if (t < 2.0)
        return float((2.0 - t) * (2.0 - t) * (2.0 - t) / 6.0);
    return 0.0f;
}

float mitchell(double t) { return float(cubic(t, 1.0 / 3.0, 1.0 / 3.0)); }
float catmull_rom(double t) { return float(cubic(t, 0.0, 0.5)); }

float blackman(double t)
{
    t = std::fabs(t);
    return t < 3.0 ? clean(sinc(t) * blackman_window(t / 3.0)) : 0.0f;
}

float kaiser(double t)
{
    // The window's shape for 40 dB of attenuation.
    static const double alpha = float(std::exp(0.4 * std::log(0.58417 * (40.0 - 20.96))) +
                                      0.07886 * (40.0 - 20.96));
    // Computed once, on the first call, and only after alpha, which it depends on.
    static const double i0_alpha = bessel_i0(alpha);
    t = std::fabs(t);
    // Returning here keeps u below 1, so the square root below never gets a negative argument.
    if (t >= 3.0)
        return 0.0f;
    const double u = t / 3.0;
    return clean(sinc(t) * bessel_i0(alpha * std::sqrt(1.0 - u * u)) / i0_alpha);
}

float gaussian(double t)
{
    t = std::fabs(t);
    // The values need not add up to 1 over the pixels, because build_contributors divides by their
    // total.
    return t < 1.25 ? clean(std::exp(-2.0 * t * t) * std::sqrt(2.0 / pi) * blackman_window(t / 1.25))
                    : 0.0f;
}

float quadratic_interpolation(double t) { return float(quadratic(t, 1.0)); }
float quadratic_approximation(double t) { return float(quadratic(t, 0.5)); }
float quadratic_mix(double t) { return float(quadratic(t, 0.8)); }

constexpr RESAMPLER_FILTER filters[] = {
    {"box", 0.5f, box},
    {"tent", 1.0f, tent},
    {"bell", 1.5f, bell},
    {"b-spline", 2.0f, b_spline},
    {"mitchell", 2.0f, mitchell},
    {"lanczos3", 3.0f, lanczos<3>},
    {"blackman", 3.0f, blackman},
    {"lanczos4", 4.0f, lanczos<4>},
    {"lanczos6", 6.0f, lanczos<6>},
    {"lanczos12", 12.0f, lanczos<12>},
    {"kaiser", 3.0f, kaiser},
    {"gaussian", 1.25f, gaussian},
    {"catmullrom", 2.0f, catmull_rom},
    {"quadratic_interp", 1.5f, quadratic_interpolation},
    {"quadratic_approx", 1.5f, quadratic_approximation},
    {"quadratic_mix", 1.5f, quadratic_mix},
};

// The match is exact, including case, and name must not be null. The result points into the static
// table, so it stays valid and is never freed.
const RESAMPLER_FILTER* find_filter(const char* name)
{
    for (const RESAMPLER_FILTER& filter : filters)
        if (std::strcmp(filter.name, name) == 0)
            return &filter;
    return nullptr;
}

// Upper limit on the taps reserved for one axis. A larger request is refused before anything is
// allocated.
constexpr int64_t max_resampler_taps = int64_t(1) << 26;

RESAMPLER_CONTRIBUTOR_LIST* build_contributors(const RESAMPLER_FILTER* filter, int32_t source_size,
                                               int32_t target_size, float filter_scale,
                                               float source_offset)
{
    // Written as !(filter_scale > 0.0f) so that a NaN is refused together with zero and negative
    // scales.
    if (source_size < 1 || source_size > max_resampler_side || target_size < 1 ||
        target_size > max_resampler_side || !(filter_scale > 0.0f) || !std::isfinite(filter_scale) ||
        !std::isfinite(source_offset))
        return nullptr;

    const double scale = double(target_size) / source_size;
    double half_width;
    double evaluation_scale;
    // When shrinking, the filter is stretched over more source pixels so that all of them
    // contribute. For 8 to 4 pixels with tent, scale is 0.5, half_width 2 and evaluation_scale
    // 0.5, so a pixel at distance 1 is weighted tent(0.5) = 0.5.
    if (scale < 1.0) {
        half_width = filter_scale * filter->support / scale;
        evaluation_scale = scale / filter_scale;
    } else {
        half_width = filter_scale * filter->support;
        evaluation_scale = 1.0 / filter_scale;
    }
    // Rounding left down and right up adds less than one pixel on each side, and both ends are
    // included, hence the 3 extra. This bounds the writes to values and the taps per target pixel.
    const int64_t window = int64_t(std::ceil(2.0 * half_width)) + 3;
    if (window * target_size > max_resampler_taps)
        return nullptr;

    // Zeroed memory leaves entries and taps null until they are allocated, so
    // free_resampler_contributors can also release a half-built list.
    auto* list = static_cast<RESAMPLER_CONTRIBUTOR_LIST*>(std::calloc(1, sizeof(RESAMPLER_CONTRIBUTOR_LIST)));
    double* values = static_cast<double*>(std::malloc(sizeof(double) * size_t(window)));
    if (list != nullptr) {
        list->count = target_size;
        list->entries = static_cast<RESAMPLER_CONTRIBUTOR*>(
            std::calloc(size_t(target_size), sizeof(RESAMPLER_CONTRIBUTOR)));
        list->taps = static_cast<RESAMPLER_TAP*>(
            std::malloc(sizeof(RESAMPLER_TAP) * size_t(window * target_size)));
    }
    if (list == nullptr || values == nullptr || list->entries == nullptr || list->taps == nullptr) {
        std::free(values);
        free_resampler_contributors(list);
        return nullptr;
    }

    RESAMPLER_TAP* next = list->taps;
    for (int32_t i = 0; i < target_size; ++i) {
        // Maps the middle of target pixel i to source coordinates in which pixel k has its middle
        // at k. For 8 to 4 pixels, i = 0 gives 0.5 / 0.5 - 0.5 = 0.5, midway between source pixels
        // 0 and 1.
        const double centre = source_offset + (i + 0.5) / scale - 0.5;
        const int64_t left = int64_t(std::floor(centre - half_width));
        const int64_t right = int64_t(std::ceil(centre + half_width));
        double total = 0.0;
        for (int64_t k = left; k <= right; ++k) {
            values[k - left] = filter->value(evaluation_scale * (centre - double(k)));
            total += values[k - left];
        }

        int32_t kept = 0;
        int32_t largest = 0;
        float sum = 0.0f;
        // In the 8 to 4 tent case, i = 0 covers k = -2 to 3 with values 0, 0.25, 0.75, 0.75, 0.25,
        // 0 and total 2. Four taps remain, weighted 0.125, 0.375, 0.375 and 0.125.
        if (total != 0.0) {
            for (int64_t k = left; k <= right; ++k) {
                const float weight = float(values[k - left] / total);
                if (weight == 0.0f)
                    continue;
                next[kept].weight = weight;
                // Positions beyond the edge repeat the edge pixel, so one source may occur in
                // several taps of an entry. In the example k = -1 becomes a second tap on pixel 0.
                // Code that counts uses of a source must count taps, not distinct pixels.
                next[kept].source = uint16_t(std::clamp<int64_t>(k, 0, source_size - 1));
                // The weight has to be stored before this test: for the first tap, largest is
                // still 0 and the tap is compared with itself.
                if (weight > next[largest].weight)
                    largest = kept;
                sum += weight;
                ++kept;
            }
        }
        // An entry without taps would leave get_line with nothing to write into its row, and n
        // holds only 16 bits. Either case rejects the whole list.
        if (kept == 0 || kept > UINT16_MAX) {
            std::free(values);
            free_resampler_contributors(list);
            return nullptr;
        }
        // Float rounding can leave the sum slightly off 1, which would shift the brightness of
        // flat areas. The largest weight takes the difference because it is changed least in
        // proportion.
        if (sum != 1.0f)
            next[largest].weight += 1.0f - sum;
        list->entries[i].n = uint16_t(kept);
        list->entries[i].taps = next;
        // Entries are packed one after another in the single taps block, so they advance by the
        // taps kept, not by window.
        next += kept;
    }
    std::free(values);
    return list;
}

}  // namespace

// A null name selects lanczos4. The caller owns the result and releases it with
// free_resampler_contributors, also after lending it to a FILTERED_RESAMPLER. Null is returned for
// an unknown name, a refused size, scale or offset, too many taps, or failed memory.
RESAMPLER_CONTRIBUTOR_LIST* make_resampler_contributors(const char* filter_name, int32_t source_size,
                                                        int32_t target_size, float filter_scale,
                                                        float source_offset)
{
    const RESAMPLER_FILTER* filter = find_filter(filter_name != nullptr ? filter_name : "lanczos4");
    if (filter == nullptr)
        return nullptr;
    return build_contributors(filter, source_size, target_size, filter_scale, source_offset);
}

void free_resampler_contributors(RESAMPLER_CONTRIBUTOR_LIST* list)
{
    if (list == nullptr)
        return;
    // The taps pointers inside the entries point into the one taps block, so they are not freed
    // one by one.
    std::free(list->entries);
    std::free(list->taps);
    std::free(list);
}

float resampler_filter_value(const char* filter_name, float t)
{
    const RESAMPLER_FILTER* filter = find_filter(filter_name);
    return filter != nullptr ? filter->value(t) : 0.0f;
}

// Every filter in the table has a positive support, so 0 here means the name is unknown. A 0 from
// resampler_filter_value does not tell that.
float resampler_filter_support(const char* filter_name)
{
    const RESAMPLER_FILTER* filter = find_filter(filter_name);
    return filter != nullptr ? filter->support : 0.0f;
}

// ==== Filtered resampler ======================================================

FILTERED_RESAMPLER::FILTERED_RESAMPLER(int32_t source_width_, int32_t source_height_,
                                       int32_t target_width_, int32_t target_height_,
                                       float sample_low_, float sample_high_,
                                       const char* filter_name,
                                       RESAMPLER_CONTRIBUTOR_LIST* shared_contributors_x,
                                       RESAMPLER_CONTRIBUTOR_LIST* shared_contributors_y,
                                       float filter_scale_x, float filter_scale_y,
                                       float source_offset_x, float source_offset_y)
    : sample_low(sample_low_), sample_high(sample_high_)
{
    // Construction reports failure through status instead of throwing. Once status is not
    // STATUS_OK, put_line and get_line refuse to work, so callers should check it first.
    filter = find_filter(filter_name != nullptr ? filter_name : "lanczos4");
    if (filter == nullptr) {
        status = STATUS_BAD_FILTER_NAME;
        return;
    }
    if (source_width_ < 1 || source_width_ > max_resampler_side || source_height_ < 1 ||
        source_height_ > max_resampler_side || target_width_ < 1 ||
        target_width_ > max_resampler_side || target_height_ < 1 ||
        target_height_ > max_resampler_side) {
        status = STATUS_OUT_OF_MEMORY;
        return;
    }
    source_width = source_width_;
    source_height = source_height_;
    target_width = target_width_;
    target_height = target_height_;

    // A shared list is only borrowed: it must outlive this object, and the destructor leaves it
    // alone. The filter scale and source offset of that axis are then not used.
    if (shared_contributors_x != nullptr) {
        contributors_x = shared_contributors_x;
        shared_x = true;
    } else {
        contributors_x = build_contributors(filter, source_width, target_width, filter_scale_x,
                                            source_offset_x);
    }
    if (shared_contributors_y != nullptr) {
        contributors_y = shared_contributors_y;
        shared_y = true;
    } else {
        contributors_y = build_contributors(filter, source_height, target_height, filter_scale_y,
                                            source_offset_y);
    }
    // A shared list made for other sizes would index outside the rows.
    if (contributors_x == nullptr || contributors_y == nullptr ||
        contributors_x->count != target_width || contributors_y->count != target_height) {
        // This status covers more than failed allocation: refused sizes, scales or offsets and
        // shared lists that do not fit end here too.
        status = STATUS_OUT_OF_MEMORY;
        return;
    }

    rows_needed = static_cast<int32_t*>(std::calloc(size_t(source_height), sizeof(int32_t)));
    row_present = static_cast<uint8_t*>(std::calloc(size_t(source_height), 1));
    row_slot = static_cast<int32_t*>(std::malloc(sizeof(int32_t) * size_t(source_height)));
    scan_buffer = static_cast<SCAN_SLOT*>(std::malloc(sizeof(SCAN_SLOT) * RESAMPLER_SCAN_BUFFER_SLOTS));
    if (rows_needed == nullptr || row_present == nullptr || row_slot == nullptr ||
        scan_buffer == nullptr) {
        status = STATUS_OUT_OF_MEMORY;
        return;
    }
    for (int32_t i = 0; i < RESAMPLER_SCAN_BUFFER_SLOTS; ++i)
        scan_buffer[i] = {-1, nullptr};
    std::fill(row_slot, row_slot + source_height, -1);

    int64_t taps_x = 0;
    int64_t taps_y = 0;
    for (int32_t i = 0; i < target_width; ++i) {
        // The count check above covers only the target size. A shared list built for a wider
        // source is caught here by its source indices, before resample_x could read past a row.
        const RESAMPLER_CONTRIBUTOR& entry = contributors_x->entries[i];
        for (int32_t k = 0; k < entry.n; ++k)
            if (entry.taps[k].source >= source_width) {
                status = STATUS_OUT_OF_MEMORY;
                return;
            }
        taps_x += entry.n;
    }
    for (int32_t i = 0; i < target_height; ++i) {
        const RESAMPLER_CONTRIBUTOR& entry = contributors_y->entries[i];
        for (int32_t k = 0; k < entry.n; ++k) {
            if (entry.taps[k].source >= source_height) {
                status = STATUS_OUT_OF_MEMORY;
                return;
            }
            // Counts taps, not target rows: an edge row that one entry uses twice adds 2. get_line
            // takes off one per tap in the same way, so the count reaches 0 exactly at the last
            // use.
            ++rows_needed[entry.taps[k].source];
        }
        taps_y += entry.n;
    }

    // The y pass costs 4/3 of the x pass per tap.
    const int64_t cost_yx = (4 * taps_y * source_width) / 3 + taps_x * target_height;
    // With a 100x100 source, a 200x100 target and 4 taps per target pixel on both axes, taps_x is
    // 800 and taps_y 400. cost_yx is 53333 + 80000 = 133333 and cost_xy 80000 + 106666 = 186666,
    // so the x pass is delayed.
    const int64_t cost_xy = taps_x * source_height + (4 * taps_y * target_width) / 3;
    // On equal cost the order with the narrower buffered rows wins.
    delay_x = cost_yx < cost_xy || (cost_yx == cost_xy && source_width < target_width);
    // Width of every buffered row: unresampled rows when the x pass is delayed, otherwise rows
    // already at target width.
    intermediate_width = delay_x ? source_width : target_width;

    target_scanline = static_cast<float*>(std::malloc(sizeof(float) * size_t(target_width)));
    temporary_scanline = static_cast<float*>(std::malloc(sizeof(float) * size_t(intermediate_width)));
    if (target_scanline == nullptr || temporary_scanline == nullptr)
        status = STATUS_OUT_OF_MEMORY;
}

FILTERED_RESAMPLER::~FILTERED_RESAMPLER()
{
    if (scan_buffer != nullptr)
        for (int32_t i = 0; i < RESAMPLER_SCAN_BUFFER_SLOTS; ++i)
            std::free(scan_buffer[i].row);
    std::free(scan_buffer);
    std::free(rows_needed);
    std::free(row_present);
    std::free(row_slot);
    std::free(target_scanline);
    std::free(temporary_scanline);
    if (!shared_x)
        free_resampler_contributors(contributors_x);
    if (!shared_y)
        free_resampler_contributors(contributors_y);
}

// source and target must not overlap, since target is written while source is still being read.
void FILTERED_RESAMPLER::resample_x(float* target, const float* source) const
{
    for (int32_t i = 0; i < target_width; ++i) {
        const RESAMPLER_CONTRIBUTOR& entry = contributors_x->entries[i];
        float sum = 0.0f;
        for (int32_t k = 0; k < entry.n; ++k)
            sum += entry.taps[k].weight * source[entry.taps[k].source];
        target[i] = sum;
    }
}

// Takes the source rows one at a time from the top. Callers should fetch lines with get_line until
// it returns null before putting the next row, as that is what frees slots. False with status
// still STATUS_OK means all source rows were already given.
bool FILTERED_RESAMPLER::put_line(const float* row)
{
    if (status != STATUS_OK || current_source_row >= source_height)
        return false;
    // No target row uses this one, so it is counted but takes no slot.
    if (rows_needed[current_source_row] == 0) {
        ++current_source_row;
        return true;
    }

    int32_t slot = 0;
    while (slot < RESAMPLER_SCAN_BUFFER_SLOTS && scan_buffer[slot].source_row != -1)
        ++slot;
    if (slot == RESAMPLER_SCAN_BUFFER_SLOTS) {
        // The failure is lasting: the status stays set and later calls to either method are
        // refused.
        status = STATUS_SCAN_BUFFER_FULL;
        return false;
    }
    SCAN_SLOT& entry = scan_buffer[slot];
    // All slots hold rows of the same width, so memory left by an earlier row fits any later one.
    if (entry.row == nullptr) {
        entry.row = static_cast<float*>(std::malloc(sizeof(float) * size_t(intermediate_width)));
        if (entry.row == nullptr) {
            status = STATUS_OUT_OF_MEMORY;
            return false;
        }
    }
    // Either way the slot gets its own data, so the caller may reuse row after the call. Without
    // the delay, the x pass runs here once per source row, however many target rows use it.
    if (delay_x)
        std::memcpy(entry.row, row, sizeof(float) * size_t(source_width));
    else
        resample_x(entry.row, row);
    // The slot is marked as taken only after its memory was obtained, so a failed call leaves it
    // free.
    entry.source_row = current_source_row;
    row_present[current_source_row] = 1;
    row_slot[current_source_row] = slot;
    ++current_source_row;
    return true;
}

// Null means an error, that all target rows were delivered, or that more source rows are needed;
// status and the number of lines fetched tell which. The returned row belongs to this object and
// is overwritten by the next successful call.
const float* FILTERED_RESAMPLER::get_line()
{
    if (status != STATUS_OK || current_target_row >= target_height)
        return nullptr;
    const RESAMPLER_CONTRIBUTOR& entry = contributors_y->entries[current_target_row];
    // Nothing has been changed up to here, so a call that comes too early can simply be repeated
    // after the next put_line.
    for (int32_t k = 0; k < entry.n; ++k)
        if (!row_present[entry.taps[k].source])
            return nullptr;

    float* sum = delay_x ? temporary_scanline : target_scanline;
    for (int32_t k = 0; k < entry.n; ++k) {
        const float weight = entry.taps[k].weight;
        const float* row = scan_buffer[row_slot[entry.taps[k].source]].row;
        // The first tap assigns instead of adding, which spares clearing the buffer.
        if (k == 0)
            for (int32_t i = 0; i < intermediate_width; ++i)
                sum[i] = weight * row[i];
        else
            for (int32_t i = 0; i < intermediate_width; ++i)
                sum[i] += weight * row[i];
    }
    // Rows no later target row needs leave the buffer; their memory stays
    // with the slot for the next row.
    for (int32_t k = 0; k < entry.n; ++k) {
        const uint16_t source = entry.taps[k].source;
        // This runs after the sums because a released slot may be refilled by the next put_line.
        // row_slot is reset last, as it is still needed to find the slot.
        if (--rows_needed[source] == 0) {
            row_present[source] = 0;
            scan_buffer[row_slot[source]].source_row = -1;
            row_slot[source] = -1;
        }
    }

    if (delay_x)
        resample_x(target_scanline, temporary_scanline);
    // Filters with negative lobes can overshoot the range of the source. Equal or reversed limits
    // turn clamping off, which also keeps std::clamp from getting a low bound above the high one.
    if (sample_high > sample_low)
        for (int32_t i = 0; i < target_width; ++i)
            target_scanline[i] = std::clamp(target_scanline[i], sample_low, sample_high);
    ++current_target_row;
    return target_scanline;
}

