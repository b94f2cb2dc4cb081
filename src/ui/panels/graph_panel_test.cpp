#include "ui/panels/graph_panel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/colour.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/skin_names.h"
#include "ui/wm/button.h"
#include "ui/wm/colour_contrast.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/style_set.h"

namespace {

uint32_t colour_of(const char* text)
{
    uint32_t colour = 0;
    parse_color(text, &colour);
    return colour;
}

class GraphPanel : public dialog_test::SKINNED_BENCH {
protected:
    void TearDown() override
    {
        if (panel) {
            wm_areas[WM_AREA_CONTENT]->remove_child(panel, true, false);
            panel = nullptr;
        }
        if (page)
            wm_areas[WM_AREA_CONTENT]->remove_child(page, true, false);
        dialog_test::SKINNED_BENCH::TearDown();
    }
    void add_amount(int64_t amount, const char* label)
    {
        auto item = std::make_unique<GRAPH_ITEM>();
        item->amount = amount;
        item->label.set(label);
        list.add(item.get());
        owned.push_back(std::move(item));
    }
    void add_fraction(double fraction, const char* label)
    {
        add_amount(0, label);
        owned.back()->fraction = fraction;
    }
    // A chart whose plot area is plot_width wide: the frame is 63 wider.
    GRAPH_PANEL* make(int32_t plot_width = 300, bool paired = false, const char* title = "Attendance")
    {
        panel = new GRAPH_PANEL(nullptr, 0, 0, 0, int16_t(plot_width + 62), 219, &list, paired, paired, 0,
                                KELM_STRING(title));
        panel->move_to(100, 120);
        // The white page the finances view lies on.
        if (!page) {
            page = new wm_test::BOX(0, 0, 1024, 768, 0xFFFFFFFFu);
            wm_areas[WM_AREA_CONTENT]->add_child(page, false);
        }
        wm_areas[WM_AREA_CONTENT]->add_child(panel, false);
        return panel;
    }
    WM_SCRIPT* plot() const { return static_cast<WM_SCRIPT*>(panel->background->children.at(1)); }
    // The plot's children of one kind, in the order they were added.
    template <typename T> std::vector<T*> in_plot() const
    {
        std::vector<T*> found;
        for (int32_t i = 0; i < plot()->children.count(); ++i)
            if (auto* piece = dynamic_cast<T*>(plot()->children.at(i)))
                found.push_back(piece);
        return found;
    }
    std::vector<WM_BUTTON*> bars() const { return in_plot<WM_BUTTON>(); }
    // The texts of the axis labels on the frame, from 10 % up to the top.
    std::vector<std::string> axis_labels() const
    {
        std::vector<std::string> texts;
        for (int32_t i = 0; i < panel->background->children.count(); ++i) {
            auto* label = dynamic_cast<WM_SCRIPT*>(panel->background->children.at(i));
            if (label && (label->label_flags & WM_SCRIPT_RIGHT_JUSTIFY) && label->x - panel->background->x == 0)
                texts.push_back(label->get_text());
        }
        return texts;
    }

    PTRARRAY list;
    std::vector<std::unique_ptr<GRAPH_ITEM>> owned;
    GRAPH_PANEL* panel = nullptr;
    wm_test::BOX* page = nullptr;
};

TEST(GraphScale, TopsAndLabels)
{
    struct CASE {
        int64_t largest, top;
    } cases[] = {{0, 0},          {480, 530},           {950, 1200},          {1000, 1250}, {1001, 1501},
                 {2345678, 2845678}, {5000001, 7500001}, {6000000000, 8500000000}, {INT64_MAX, INT64_MAX}};
    for (const CASE& c : cases)
        EXPECT_EQ(graph_scale_maximum(c.largest), c.top) << c.largest;
    const struct {
        int64_t value;
        const char* text;
    } labels[] = {{0, "0"}, {960, "960"}, {1000, "1000"}, {1080, "1k"}, {284567, "284k"}, {1138268, "1.1m"},
                  {2845670, "2.8m"}};
    for (const auto& l : labels)
        EXPECT_EQ(graph_axis_label(l.value), l.text) << l.value;
}

// Amounts: the top a little above the largest, the labels shortened, the
// bars scaled to it with the exact amount as their tip, the last item at the
// left.
TEST_F(GraphPanel, AmountsScaleLabelsAndBars)
{
    add_amount(2345678, "2014");
    add_amount(1000000, "2013");
    make();
    EXPECT_EQ(axis_labels(), (std::vector<std::string>{"284k", "569k", "853k", "1.1m", "1.4m", "1.7m", "2.0m",
                                                       "2.3m", "2.6m", "2.8m"}));
    const std::vector<WM_BUTTON*> b = bars();
    ASSERT_EQ(b.size(), 2u);
    const int32_t PH = plot()->height;
    EXPECT_EQ(b[0]->x - plot()->x, 4);  // 2013 first, at the left
    EXPECT_EQ(b[1]->x - plot()->x, 4 + 46 + 4);
    EXPECT_EQ(b[0]->width, 46);         // 300 / 2 - 4 capped
    EXPECT_EQ(b[1]->height, round_to_int(2345678.0 * PH / 2845678.0) + 1);
    EXPECT_EQ(b[1]->y + b[1]->height - 1, plot()->y + PH - 2);
    ASSERT_NE(b[1]->tool_tip, nullptr);
    EXPECT_STREQ(b[1]->tool_tip->get_text(), "2,345,678");
    EXPECT_EQ(b[0]->background_colour, colour_of("#FF445577"));
    EXPECT_EQ(b[0]->mouse_over_colour, colour_of("#FF7788AA"));

    owned.clear();
    list.remove_all();
    add_amount(950, "a");
    panel->resize(400, 220, true);
    EXPECT_EQ(axis_labels(), (std::vector<std::string>{"120", "240", "360", "480", "600", "720", "840", "960",
                                                       "1k", "1k"}));
}

// Fractions: thousandths written into the items, a black .500 line, green at
// .500 or more and red below, the value above each bar.
TEST_F(GraphPanel, FractionsInGreenAndRed)
{
    add_fraction(0.600, "2014");
    add_fraction(0.450, "2013");
    make(300, false, "Record");
    EXPECT_EQ(owned[0]->amount, 600);
    EXPECT_EQ(owned[1]->amount, 450);
    EXPECT_EQ(axis_labels(), (std::vector<std::string>{".100", ".200", ".300", ".400", ".500", ".600", ".700",
                                                       ".800", ".900", "1.000"}));
    const std::vector<WM_BUTTON*> b = bars();
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0]->background_colour, colour_of("#880000"));  // .450
    EXPECT_EQ(b[1]->background_colour, colour_of("#008800"));  // .600
    EXPECT_EQ(b[1]->mouse_over_colour, colour_of("#449944"));
    EXPECT_STREQ(b[0]->tool_tip->get_text(), ".450");
    // Lines: two axes, then ten grid lines; the fifth is black.
    std::vector<WM_SCRIPT*> lines;
    for (WM_SCRIPT* piece : in_plot<WM_SCRIPT>())
        if (piece->height == 1 && piece->width == plot()->width - 1)
            lines.push_back(piece);
    ASSERT_EQ(lines.size(), 10u);
    const WM_STYLE_SET* black = get_style_set(nullptr, STYLE_BLACK_BACKGROUND, &wm_skin, nullptr);
    for (size_t k = 0; k < lines.size(); ++k)
        EXPECT_EQ(lines[k]->background_colour == black->bg_colour, k == 4) << k;
    std::vector<std::string> values;
    for (WM_SCRIPT* piece : in_plot<WM_SCRIPT>())
        if (piece->get_text()[0])
            values.push_back(piece->get_text());
    EXPECT_EQ(values, (std::vector<std::string>{".450", ".600"}));
    wm_test::WM_TEST_BENCH::frame();
    EXPECT_TRUE(dialog_test::snapshot("graph_panel_record", dialog_test::rect_of(panel->background)));
}

// Bar widths: the plot width shared out, 4 pixels between bars (2 more per
// bar in pairs, which touch), at most 46; no items leaves the frame alone.
TEST_F(GraphPanel, BarWidthsPairsAndEmptyLists)
{
    const struct {
        int32_t items;
        bool paired;
        int32_t width;
    } cases[] = {{10, false, 26}, {20, true, 13}, {3, false, 46}, {0, false, 0}, {400, false, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.items) + (c.paired ? " paired" : ""));
        if (panel)
            wm_areas[WM_AREA_CONTENT]->remove_child(panel, true, false);
        owned.clear();
        list.remove_all();
        for (int32_t i = 0; i < c.items; ++i)
            add_amount(1000 + i, std::to_string(2000 + i).c_str());
        make(300, c.paired, "Revenue & Expenses");
        const std::vector<WM_BUTTON*> b = bars();
        ASSERT_EQ(int32_t(b.size()), c.items);
        if (c.items == 0) {
            EXPECT_EQ(plot()->children.count(), 2);  // the axes
            continue;
        }
        EXPECT_EQ(b[0]->width, c.width);
        if (c.paired) {
            EXPECT_EQ(b[1]->x, b[0]->x + c.width);  // a pair touches
            EXPECT_EQ(b[2]->x, b[1]->x + c.width + 4);
            EXPECT_EQ(b[0]->background_colour, colour_of("#008800"));  // item 19, odd
            EXPECT_EQ(b[1]->background_colour, colour_of("#880000"));
        }
    }
}

// The same size keeps every piece; a new size rebuilds from the same corner.
TEST_F(GraphPanel, ResizeRebuildsOnANewSize)
{
    add_amount(500, "2014");
    make();
    WM_SCRIPT* first = panel->background;
    panel->resize(363, 220, true);
    EXPECT_EQ(panel->background, first);
    panel->resize(463, 260, true);
    EXPECT_NE(panel->background, nullptr);
    EXPECT_EQ(panel->background->width, 463);
    EXPECT_EQ(panel->background->height, 260);
    EXPECT_EQ(panel->background->x, 100);
    EXPECT_EQ(panel->x2, 462);
    EXPECT_EQ(plot()->width, 400);
}

// The title, the axis labels and the items' labels lie on the panel's
// ground, not on the plot: on a dark frame the style's black would vanish.
// Each reads on its ground as small text must (4.5 to 1), through a rebuild
// by a resize too; on the white page the style's own black stays.
TEST_F(GraphPanel, TextsOffThePlotReadOnTheirGround)
{
    add_fraction(0.550, "2014");
    add_fraction(0.450, "2013");
    const uint32_t small_black = skin_style(STYLE_VERDANA_BLACK_SMALL)->fg_colour;
    const uint32_t title_black = skin_style(STYLE_VERDANA_BLACK_BIG_BOLD)->fg_colour;
    const struct {
        const char* what;
        uint32_t ground;
    } grounds[] = {{"white page", 0xFFFFFFFFu}, {"dark frame", 0xFF16263Au}, {"black", 0xFF000000u},
                   {"light blue", 0xFF4FC6DCu}};
    for (const auto& g : grounds) {
        make();
        panel->set_ground_colour(g.ground);
        for (const bool resized : {false, true}) {
            if (resized)
                panel->resize(403, 240, true);
            int32_t texts = 0;
            for (int32_t i = 0; i < panel->background->children.count(); ++i) {
                auto* label = dynamic_cast<WM_SCRIPT*>(panel->background->children.at(i));
                if (!label || label == plot() || !label->get_text() || !label->get_text()[0])
                    continue;
                ++texts;
                EXPECT_GE(wm_contrast_ratio(label->text_colour, g.ground), 4.5)
                    << g.what << (resized ? ", resized: " : ": ") << label->get_text();
                if (g.ground == 0xFFFFFFFFu) {
                    EXPECT_EQ(label->text_colour, i == 0 ? title_black : small_black) << label->get_text();
                }
            }
            // The title, ten axis labels and the two years.
            EXPECT_EQ(texts, 13) << g.what;
        }
        wm_areas[WM_AREA_CONTENT]->remove_child(panel, true, false);
        panel = nullptr;
    }
}

// The finances view's amounts as the screen shows them.
TEST_F(GraphPanel, AmountsPicture)
{
    const int64_t amounts[] = {2345678, 1000000, 1850000, 640000, 0};
    for (int32_t i = 0; i < 5; ++i)
        add_amount(amounts[i], std::to_string(2014 - i).c_str());
    make(300, false, "Attendance");
    wm_test::WM_TEST_BENCH::frame();
    EXPECT_TRUE(dialog_test::snapshot("graph_panel_amounts", dialog_test::rect_of(panel->background)));
}

}  // namespace
