#pragma once
// The two picture resamplers.
//
// C2PassScale is the smooth path of IMAGE::scale: a two-pass (rows, then
// columns) scaler over 32-bit pixels with double weights. Its accumulators are
// bytes truncated after every tap, which makes smoothed pictures a shade
// darker than an exact filter; that look is kept on purpose.
//
// FILTERED_RESAMPLER is a separable resampler of one float channel with a
// table of named filters. The face pictures and the team colour dialog run
// four of them (red, green, blue in linear light, and alpha).

#include <cstdint>

class IMAGE;
struct RESAMPLER_FILTER;

// ---- Two-pass scaler ---------------------------------------------------------

class CGenericFilter {
public:
    explicit CGenericFilter(double width) : width(width) {}
    virtual ~CGenericFilter() = default;
    virtual double filter(double x) const = 0;

    double width;  // support on either side of the centre
};

class CBilinearFilter : public CGenericFilter {
public:
    CBilinearFilter() : CGenericFilter(1.0) {}
    // width - |x| inside the support, else 0.
    double filter(double x) const override;
};

// Receives the progress in per cent (0-100); false aborts the scaling.
using SCALE_PROGRESS_CALLBACK = bool (*)(int percent);

template <class FILTER>
class C2PassScale {
public:
    explicit C2PassScale(SCALE_PROGRESS_CALLBACK progress = nullptr) : progress(progress) {}
    virtual ~C2PassScale() = default;

    // Fills the target from the source and returns the target; null when the
    // progress callback aborted or working memory could not be had. Sizes
    // below 1 leave the target untouched.
    uint32_t* scale(const uint32_t* source, int32_t source_width, int32_t source_height,
                    int32_t source_stride, uint32_t* target, int32_t target_width,
                    int32_t target_stride, int32_t target_height);

    SCALE_PROGRESS_CALLBACK progress;
    bool aborted = false;
};

extern template class C2PassScale<CBilinearFilter>;

// The smooth scaling of IMAGE::scale: fills a target buffer of target width
// by target height from a source buffer with the bilinear two-pass scaler.
// Strides are in pixels. False when working memory could not be had.
bool scale_pixels_bilinear(const uint32_t* source, int32_t source_width, int32_t source_height,
                           int32_t source_stride, uint32_t* target, int32_t target_width,
                           int32_t target_height, int32_t target_stride);

// ---- Filtered resampler ------------------------------------------------------

struct RESAMPLER_TAP {
    float weight;
    uint16_t source;  // source column or row
};

// The taps of one target column or row.
struct RESAMPLER_CONTRIBUTOR {
    uint16_t n;
    RESAMPLER_TAP* taps;
};

// The contributors of one axis: one entry per target index, the taps of all
// of them in one block.
struct RESAMPLER_CONTRIBUTOR_LIST {
    int32_t count;
    RESAMPLER_CONTRIBUTOR* entries;
    RESAMPLER_TAP* taps;
};

constexpr int32_t RESAMPLER_SCAN_BUFFER_SLOTS = 16384;
// Source indices are stored in 16 bits.
constexpr int32_t max_resampler_side = 65535;

class FILTERED_RESAMPLER {
public:
    enum STATUS : int32_t {
        STATUS_OK = 0,
        STATUS_OUT_OF_MEMORY = 1,
        STATUS_BAD_FILTER_NAME = 2,
        STATUS_SCAN_BUFFER_FULL = 3,
    };

    // A null filter name means "lanczos4". Output is clamped to [sample low,
    // sample high] when high is above low. Contributor lists passed in are
    // shared (used, not freed); the others are built. Sides must be 1 to
    // max_resampler_side, else the status is STATUS_OUT_OF_MEMORY.
    FILTERED_RESAMPLER(int32_t source_width, int32_t source_height, int32_t target_width,
                       int32_t target_height, float sample_low = 0.0f, float sample_high = 0.0f,
                       const char* filter_name = nullptr,
                       RESAMPLER_CONTRIBUTOR_LIST* contributors_x = nullptr,
                       RESAMPLER_CONTRIBUTOR_LIST* contributors_y = nullptr,
                       float filter_scale_x = 1.0f, float filter_scale_y = 1.0f,
                       float source_offset_x = 0.0f, float source_offset_y = 0.0f);
    ~FILTERED_RESAMPLER();
    FILTERED_RESAMPLER(const FILTERED_RESAMPLER&) = delete;
    FILTERED_RESAMPLER& operator=(const FILTERED_RESAMPLER&) = delete;

    // One source row of source-width values. False when every row was given
    // already, or with the status set when the row cannot be kept.
    bool put_line(const float* row);
    // The next target row of target-width values, valid until the next call;
    // null while a source row it needs is missing or when all rows are out.
    const float* get_line();

    int32_t get_status() const { return status; }
    RESAMPLER_CONTRIBUTOR_LIST* get_contributors_x() const { return contributors_x; }
    RESAMPLER_CONTRIBUTOR_LIST* get_contributors_y() const { return contributors_y; }
    bool x_pass_delayed() const { return delay_x; }

private:
    struct SCAN_SLOT {
        int32_t source_row;  // -1: free
        float* row;          // kept for reuse when the slot is freed
    };

    void resample_x(float* target, const float* source) const;

    int32_t source_width = 0, source_height = 0, target_width = 0, target_height = 0;
    float sample_low, sample_high;
    const RESAMPLER_FILTER* filter = nullptr;
    RESAMPLER_CONTRIBUTOR_LIST* contributors_x = nullptr;
    RESAMPLER_CONTRIBUTOR_LIST* contributors_y = nullptr;
    bool shared_x = false, shared_y = false;
    int32_t intermediate_width = 0;
    bool delay_x = false;
    int32_t* rows_needed = nullptr;  // per source row: target rows still to use it
    uint8_t* row_present = nullptr;  // per source row
    int32_t* row_slot = nullptr;     // per source row: its scan-buffer slot
    SCAN_SLOT* scan_buffer = nullptr;
    int32_t current_source_row = 0, current_target_row = 0;
    int32_t status = STATUS_OK;
    float* target_scanline = nullptr;
    float* temporary_scanline = nullptr;
};

// Builds the contributors of one axis; null when memory cannot be had, the
// filter name is unknown or a target index gets no tap.
RESAMPLER_CONTRIBUTOR_LIST* make_resampler_contributors(const char* filter_name, int32_t source_size,
                                                        int32_t target_size, float filter_scale,
                                                        float source_offset);
void free_resampler_contributors(RESAMPLER_CONTRIBUTOR_LIST* list);

// The value of a named filter at t (the filters' own evaluation, for tests
// and callers that want a kernel); 0 for an unknown name.
float resampler_filter_value(const char* filter_name, float t);
// The support in source pixels of a named filter; 0 for an unknown name.
float resampler_filter_support(const char* filter_name);

// ---- Picture forms -------------------------------------------------------------

// Sizes the target to width by height and fills it from the source with the
// "mitchell" filter in linear light. Source pixels outside the source's clip
// count as transparent black; only pixels inside the target's clip are
// written. False after printing "Out of memory!" when a row cannot be kept,
// or when the source is empty and the target is not.
bool resample_image_mitchell(const IMAGE* source, IMAGE* target, int32_t width, int32_t height);

// A rendered face picture: width * height pixels of four bytes red, green,
// blue, alpha. The record owns its pixels (malloc'd, freed by the destructor).
struct FACE_PICTURE_DATA {
    FACE_PICTURE_DATA() = default;
    ~FACE_PICTURE_DATA();
    FACE_PICTURE_DATA(const FACE_PICTURE_DATA&) = delete;
    FACE_PICTURE_DATA& operator=(const FACE_PICTURE_DATA&) = delete;

    int32_t width = 0;
    int32_t height = 0;
    uint8_t* pixels = nullptr;
};

// The face generator registers where its current picture is read from.
using FACE_PICTURE_SOURCE = const FACE_PICTURE_DATA* (*)();
void register_face_picture_source(FACE_PICTURE_SOURCE source);

// Resizes the target's pixels when its size differs from width by height and
// fills them from the face generator's current picture with the "blackman"
// filter. False when no picture is registered or it is empty, or after
// printing "Out of memory!" when a row cannot be kept.
bool resample_face_image(FACE_PICTURE_DATA* target, int32_t width, int32_t height);
// The same from a given picture.
bool resample_face_picture(const FACE_PICTURE_DATA* source, FACE_PICTURE_DATA* target,
                           int32_t width, int32_t height);
