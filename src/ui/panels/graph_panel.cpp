/*
 * Turns a caller's item list into a tree of screen objects. Construction, a new size and a new
 * ground colour all end in draw_bars, which throws the old tree away and builds another, so no
 * piece is ever adjusted in place. The background holds the plot and the texts around it; the plot
 * holds the axes, grid lines, bars and the values above them. Items are scanned once for the mode
 * and the scale before a second pass draws them, and bar colours travel through a shared style set
 * that is rewritten between bars.
 */
#include "ui/panels/graph_panel.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

#include "platform/clamp16.h"
#include "platform/colour.h"
#include "platform/message_boxes.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"
#include "ui/app/starting_pages.h"
#include "ui/skin_names.h"
#include "ui/wm/button.h"
#include "ui/wm/colour_contrast.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/style_set.h"

namespace {

constexpr int32_t PLOT_LEFT = 60;
constexpr int32_t PLOT_TOP = 36;
constexpr int32_t WIDEST_BAR = 46;
// What small text needs to be read on its ground.
constexpr double TEXT_CONTRAST = 4.5;

// A label sized to its text, its text centred.
WM_SCRIPT* add_text(const WM_STYLE_SET* style, const char* text)
{
    auto* label = new (std::nothrow) WM_SCRIPT(style, 0, 0, -1, -1, text);
    if (label)
        label->label_flags &= ~uint32_t(WM_SCRIPT_LEFT_JUSTIFY | WM_SCRIPT_RIGHT_JUSTIFY);
    return label;
}

// Left and top count from the parent's corner. They are taken wide and clamped, so a centring sum
// cannot wrap in 16 bits. A null child is skipped, which lets callers pass the result of add_text
// unchecked.
void place(WM_SCREEN_OBJECT* parent, WM_SCREEN_OBJECT* child, int64_t left, int64_t top)
{
    if (!child)
        return;
    child->move_to(clamp16(left), clamp16(top));
    parent->add_child(child, true);
}

// A text off the plot lies on the panel's ground: the style's dark text
// would vanish on a dark frame.
void read_on(WM_SCRIPT* label, uint32_t ground)
{
    if (label)
        label->text_colour = wm_readable_text_colour(label->text_colour, ground, TEXT_CONTRAST);
}

void add_line(WM_SCREEN_OBJECT* parent, WM_SCRIPT* line)
{
    if (line)
        parent->add_child(line, true);
}

// The bar colours go into the skin's own set; a skin without it leaves the
// shared fallback set untouched.
void set_bar_colours(WM_STYLE_SET* style, const char* colour, const char* over_colour)
{
    if (!style->name || std::strcmp(style->name, STYLE_BAR_BUTTON) != 0)
        return;
    // The colours are written into the shared set itself and stay there after the chart is done,
    // until the next call overwrites them.
    parse_color(colour, &style->bg_colour);
    parse_color(over_colour, &style->mouse_over_colour);
}

// An empty slot comes back as null, so callers test the result.
const GRAPH_ITEM* item_at(const PTRARRAY* items, int32_t index)
{
    return static_cast<const GRAPH_ITEM*>(items->get(index));
}

}  // namespace

int64_t graph_scale_maximum(int64_t x)
{
    if (x == 0)
        return 0;
    // The first match wins, so the rows must run from the largest threshold down. The test is
    // strictly greater: 1000 still takes unit 50 and gives 1250, while 1001 takes unit 100 and
    // gives 1501.
    static const int64_t thresholds[][2] = {
        {5000000000, 500000000}, {1000000000, 100000000}, {500000000, 50000000}, {100000000, 10000000},
        {50000000, 5000000},     {10000000, 1000000},     {5000000, 500000},     {1000000, 100000},
        {500000, 50000},         {100000, 10000},         {50000, 5000},         {10000, 1000},
        {5000, 500},             {1000, 100},             {500, 50},
    };
    // Stays in force for amounts up to 500: 480 gives 530.
    int64_t unit = 10;
    for (const auto& threshold : thresholds)
        if (x > threshold[0]) {
            unit = threshold[1];
            break;
        }
    // x + 5 units exactly, kept clear of the top of the type.
    return x > INT64_MAX - 5 * unit ? INT64_MAX : x + 5 * unit;
}

// Both limits are exclusive, so 1000 stays "1000". Thousands are cut, not rounded, and
// neighbouring labels can read the same: 1080 and 1200 both give "1k".
std::string graph_axis_label(int64_t value)
{
    if (value > 1000000)
        return decimal_to_text(1, double(value) / 1000000.0) + "m";
    if (value > 1000)
        return std::to_string(value / 1000) + "k";
    return std::to_string(value);
}

GRAPH_PANEL::GRAPH_PANEL(WM_EVENT_CALLBACK event_callback, int32_t callback_code, int16_t x1, int16_t y1,
                         int16_t x2, int16_t y2, PTRARRAY* items, uint8_t option_flag, uint8_t paired,
                         uint8_t user_value, KELM_STRING title)
    : WM_SCREEN_OBJECT(true, event_callback, nullptr, callback_code), items(items), x1(x1), y1(y1), x2(x2),
      y2(y2), option_flag(option_flag), paired(paired), title(title)
{
    // Set in the body because the member belongs to the base class, and through this because the
    // parameter has the same name.
    this->user_value = user_value;
    if (!draw_bars())
        error_msgbox("GRAPH_PANEL::GRAPH_PANEL - unable to create objects");
}

GRAPH_PANEL::~GRAPH_PANEL() = default;

void GRAPH_PANEL::resize(int16_t new_width, int16_t new_height, bool)
{
    // Corners are inclusive, hence the + 1: x1 = 0 and x2 = 362 make a width of 363. Returning
    // here also keeps the existing children, and pointers to them, alive.
    if (new_width == x2 - x1 + 1 && new_height == y2 - y1 + 1)
        return;
    x2 = clamp16(int32_t(x1) + new_width - 1);
    y2 = clamp16(int32_t(y1) + new_height - 1);
    draw_bars();
}

void GRAPH_PANEL::set_ground_colour(uint32_t ground)
{
    if (ground == ground_colour)
        return;
    ground_colour = ground;
    draw_bars();
}

// Pointers to the background or any other piece must not be kept across a call, since each call
// replaces them.
bool GRAPH_PANEL::draw_bars()
{
    while (!children.empty())
        remove_child(children.last(), true, true);
    background = new (std::nothrow) WM_SCRIPT(skin_style(STYLE_BLANK), x1, y1, x2, y2, "");
    if (!background)
        return true;
    add_child(background, true);
    // "BLANK" draws nothing and is hidden by itself; shown, its children are.
    background->show(false);
    const int32_t BW = background->width, BH = background->height;

    const WM_STYLE_SET* small = skin_style(STYLE_VERDANA_BLACK_SMALL);
    WM_SCRIPT* heading = add_text(skin_style(STYLE_VERDANA_BLACK_BIG_BOLD), title.c_str());
    read_on(heading, ground_colour);
    if (heading)
        place(background, heading, BW / 2 - heading->width / 2, 4);

    // Also inclusive corners: a background of 363 by 220 gives a plot from 60 to 359 and from 36
    // to 200, so 300 by 165. The margins hold the axis labels, the title and the item labels.
    auto* plot = new (std::nothrow) WM_SCRIPT(skin_style(STYLE_WHITE_TRANSPARENT_BACKGROUND), PLOT_LEFT,
                                              PLOT_TOP, clamp16(BW - 4), clamp16(BH - 20), "");
    if (!plot)
        return true;
    background->add_child(plot, true);
    const int32_t PW = plot->width, PH = plot->height;
    // These helpers take left, top, width and height, unlike WM_SCRIPT, which takes two corners.
    add_line(plot, create_black_background(0, 0, 1, clamp16(PH)));
    add_line(plot, create_black_background(0, clamp16(PH - 1), clamp16(PW), 1));
    // A chart too small for a plot area, or without items (the width per bar
    // would divide by nothing), keeps its frame only.
    const int32_t count = items ? items->count : 0;
    if (x2 == x1 || y2 == y1 || PW <= 1 || PH <= 2 || count <= 0)
        return true;

    // Plain amounts keep these colours. They must be set each time because an earlier chart may
    // have left red or green in the set.
    WM_STYLE_SET* bar_style = skin_style(STYLE_BAR_BUTTON);
    set_bar_colours(bar_style, "#FF445577", "#FF7788AA");

    int64_t top = 0;
    bool fractions = false;
    for (int32_t i = 0; i < count; ++i) {
        auto* item = static_cast<GRAPH_ITEM*>(items->get(i));
        if (!item)
            continue;
        // Writes into the caller's item, so 0.450 leaves an amount of 450 behind. From here on
        // both modes scale by amount.
        if (item->fraction > 0) {
            item->amount = round_to_int(item->fraction * 1000.0);
            fractions = true;
        }
        top = std::max(top, item->amount);
    }
    top = fractions ? 1000 : graph_scale_maximum(top);
    // Whole division drops the remainder: a top of 2,845,678 gives steps of 284,567, and the tenth
    // label stands for 2,845,670.
    const int64_t step = top / 10;

    for (int32_t k = 1; k <= 10; ++k) {
        // Rows count downwards, so k = 10 lands on row 0; with PH = 165, k = 2 lands on row 132.
        const int32_t y = round_to_int(PH - k * PH / 10.0);
        add_line(plot, fractions && k == 5 ? create_black_background(1, int16_t(y), int16_t(PW - 1), 1)
                                           : create_light_grey_background(1, int16_t(y), int16_t(PW - 1), 1));
        const std::string text = fractions ? decimal_to_text(3, k / 10.0) : graph_axis_label(step * k);
        // The right edge at 56 stops short of the plot at 60. Since y is a plot row and the plot
        // starts at 36, y + 30 puts the label's top 6 pixels above its line.
        auto* label = new (std::nothrow)
            WM_SCRIPT(small, 0, clamp16(y + 30), 56, clamp16(y + 29), text.c_str());
        if (label) {
            read_on(label, ground_colour);
            label->label_flags = (label->label_flags & ~uint32_t(WM_SCRIPT_LEFT_JUSTIFY)) | WM_SCRIPT_RIGHT_JUSTIFY;
            background->add_child(label, true);
        }
    }

    // In pairs only every second bar is followed by a gap, so each bar gives up 2 pixels instead
    // of 4. With 20 paired bars on 300 pixels, 15 - 4 + 2 = 13, and a pair with its gap takes 30.
    int32_t w = PW / count - 4 + (paired ? 2 : 0);
    w = std::clamp(w, 1, WIDEST_BAR);
    int32_t x = 4;
    // The last row above the horizontal axis. The size check above guarantees at least 1 here,
    // which keeps the clamp bounds below in order.
    const int32_t b = PH - 2;
    // When no amount is above 0 the top is 0, and a zero scale avoids the division.
    const double scale = top > 0 ? double(PH) / double(top) : 0.0;
    for (int32_t i = count - 1; i >= 0; --i) {
        const GRAPH_ITEM* item = item_at(items, i);
        // Parity follows the item's index, not its place on screen. Going backwards through an
        // even count, the odd item is the left bar of its pair.
        const bool odd = i % 2 != 0;
        if (item) {
            // A fraction above 1 (or a negative amount) keeps its bar inside the plot.
            const int32_t h = std::clamp(round_to_int(double(item->amount) * scale), 0, b);
            // Must run before the bar is created, as the bar takes its colours from the set at
            // that moment. Pair colours win over fraction colours.
            if (paired)
                set_bar_colours(bar_style, odd ? "#008800" : "#880000", odd ? "#449944" : "#994444");
            else if (fractions)
                set_bar_colours(bar_style, item->fraction < 0.5 ? "#880000" : "#008800",
                                item->fraction < 0.5 ? "#994444" : "#449944");
            const std::string tip = fractions ? decimal_to_text(3, item->fraction)
                                              : std::string(int_to_text_with_commas(
                                                    int32_t(uint32_t(uint64_t(item->amount)))));
            // Both rows are inclusive, so the bar is h + 1 pixels high and an amount of 0 still
            // shows as a single row.
            auto* bar = new (std::nothrow) WM_BUTTON(bar_style, int16_t(x), int16_t(b - h), int16_t(x + w - 1),
                                                     int16_t(b), "", tip.c_str(), nullptr, nullptr, 0, 0);
            if (bar)
                plot->add_child(bar, true);
            // A pair shares one label, taken from its odd item and shifted by w / 2 towards the
            // middle of both bars. PLOT_LEFT turns the plot's x into the background's.
            if (!paired || odd) {
                WM_SCRIPT* label = add_text(small, item->label.c_str());
                read_on(label, ground_colour);
                const int32_t label_width = label ? label->width : 0;
                if (label)
                    place(background, label, w / 2 - label_width / 2 + x + PLOT_LEFT + (paired ? w / 2 : 0),
                          BH - 18);
                // This text lies on the plot, so it keeps the style's colour and does not go
                // through read_on.
                if (fractions) {
                    const std::string value = decimal_to_text(3, item->fraction);
                    place(plot, add_text(small, value.c_str()), x + w / 2 - label_width / 2, b - h - 16);
                }
            }
        }
        // Advances for a null item too, which leaves its place empty and keeps the later bars in
        // position.
        x += w;
        if (!paired || !odd)
            x += 4;
    }
    return true;
}
