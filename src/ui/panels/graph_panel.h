#pragma once
// GRAPH_PANEL: a titled bar chart of a few dozen items, one bar per item
// with its label under it, drawn from the last item (left) to the first
// (right). Amounts are scaled from 0 to a top a little above the largest
// with "k"/"m" axis labels; any fraction above 0 shows fractions instead
// (0 to 1.000, the .500 line black, bars green at .500 or more, red below);
// pair mode groups the items two by two into touching red and green bars.
// Every bar tells its exact value as a tool tip. The chart is built whole
// from the caller's items at construction and at every resize to a new size.
// The title and the labels around the plot lie on whatever the panel lies
// on: they take dark or light text as that ground needs (white by default).

#include <cstdint>
#include <string>

#include "platform/kelm_string.h"
#include "ui/wm/screen_object.h"

class PTRARRAY;
class WM_SCRIPT;

struct GRAPH_ITEM {
    double fraction = 0;  // above 0 puts the chart into fraction mode
    int64_t amount = 0;   // overwritten in fraction mode with the thousandths
    KELM_STRING label;
};

class GRAPH_PANEL : public WM_SCREEN_OBJECT {
public:
    // The rectangle is inclusive and relative to the panel; the item list
    // (of GRAPH_ITEM*) stays the caller's and must outlive every resize.
    GRAPH_PANEL(WM_EVENT_CALLBACK event_callback, int32_t callback_code, int16_t x1, int16_t y1, int16_t x2,
                int16_t y2, PTRARRAY* items, uint8_t option_flag, uint8_t paired, uint8_t user_value,
                KELM_STRING title);
    ~GRAPH_PANEL() override;

    // A new size rebuilds the chart with the top-left corner kept.
    void resize(int16_t new_width, int16_t new_height, bool with_children) override;
    // Deletes every child and builds the chart again from the items.
    bool draw_bars();
    // The colour the panel lies on; a new one rebuilds the chart so that
    // its texts off the plot stand out from it.
    void set_ground_colour(uint32_t ground);

    PTRARRAY* items;
    int16_t x1, y1, x2, y2;
    uint8_t option_flag;
    uint8_t paired;
    KELM_STRING title;
    WM_SCRIPT* background = nullptr;
    uint32_t ground_colour = 0xFFFFFFFFu;
};

// The top of an amount scale: the amount plus five of its size's units
// (0 stays 0); 2,345,678 gives 2,845,678.
int64_t graph_scale_maximum(int64_t x);
// The axis label of a value: "2.8m", "284k" or the number itself.
std::string graph_axis_label(int64_t value);
