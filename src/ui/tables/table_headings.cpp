// The heading row and the grid of a table, rebuilt whenever a view or a
// filter is applied or a heading is clicked.

#include <string>
#include <vector>

#include "ui/skin_names.h"
#include "ui/tables/table.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/style_set.h"

namespace {

// The heading's style set: by its place in the row, by kind and by size.
std::string heading_style_name(int32_t grid_column, int32_t grid_columns, bool label, bool sort_key, bool small)
{
    // The parts are joined in a fixed order: place, size, state. A small heading of a sort column
    // at the left of several gives "TABLE_HEADING_FIRST_SMALL_SORTING"; another order would name a
    // different style set.
    std::string name = "TABLE_HEADING_";
    // Asked first, because a single column is both the first and the last.
    if (grid_columns == 1)
        name += "ONLY";
    else if (grid_column == 0)
        name += "FIRST";
    else if (grid_column == grid_columns - 1)
        name += "LAST";
    else
        name += "MIDDLE";
    if (small)
        name += "_SMALL";
    // Not being sortable wins over being a sort key, so a label does not get the sorting look.
    if (label)
        name += "_NON_SORTABLE";
    else if (sort_key)
        name += "_SORTING";
    return name;
}

// The headings are either buttons, for sortable columns, or plain scripts, so the kind decides the
// cast.
void set_heading_text(WM_SCREEN_OBJECT* heading, const char* text)
{
    if (heading->has_kind(WM_KIND_BUTTON))
        static_cast<WM_BUTTON*>(heading)->set_text(text, false);
    else
        static_cast<WM_SCRIPT*>(heading)->set_text(text, false);
}

const char* heading_text(const WM_SCREEN_OBJECT* heading)
{
    if (heading->has_kind(WM_KIND_BUTTON))
        return static_cast<const WM_BUTTON*>(heading)->get_text();
    return static_cast<const WM_SCRIPT*>(heading)->get_text();
}

}  // namespace

void TABLE::build_headings()
{
    const int32_t shown = current_view.shown_count();
    // Returns before the old grid is touched, so that one stays up. It also keeps "i % shown"
    // below from dividing by zero.
    if (shown == 0 || row_height == 0)
        return;
    if (grid != nullptr) {
        container->remove_child(grid, true, false);
        grid = nullptr;
    }
    // The old headings were cells of the grid just removed. Hidden columns are cleared as well,
    // since one of them may have been shown before.
    for (int32_t i = 0; i < current_view.column_count(); ++i) {
        current_view.get_column(i)->heading_button = nullptr;
        current_view.get_column(i)->heading_label = nullptr;
    }
    const int32_t repeat = repeat_count();
    // Repeats put several records side by side. With 4 shown columns and a repeat of 3 there are
    // 12 grid columns, and grid column 5 shows column 5 % 4 = 1 of the second set.
    const int32_t grid_columns = shown * repeat;
    std::vector<int16_t> widths(static_cast<size_t>(grid_columns));
    for (int32_t i = 0; i < grid_columns; ++i)
        widths[size_t(i)] = scale_table_column_width(current_view.get_shown_column(i % shown)->width,
                                                     wm_font_size_modifier);

    // Inside the container's margins, one gap of the table's background
    // below the header line.
    const WM_STYLE_SET* frame = style((flags & TABLE_BLANK_BACKGROUND) ? STYLE_BLANK : STYLE_TABLE_BACKGROUND);
    int32_t top = container->y + frame->border_top_gap;
    if (header_line)
        top = header_line->y + header_line->height + style(STYLE_TABLE_BACKGROUND)->y_spacing;
    // The grid takes its edges as inclusive coordinates, hence the - 1: a container at 40 with
    // height 320 and a gap of 2 ends at 357.
    int32_t bottom = container->y + container->height - 1 - frame->border_bottom_gap;
    if (footer_line)
        bottom = footer_line->y - 1;
    const int32_t left = container->x + frame->border_left_gap;
    const int32_t right = container->x + container->width - 1 - frame->border_right_gap;
    grid = new WM_GRID(int16_t(left), int16_t(top), int16_t(right), int16_t(bottom), row_height,
                       int16_t(grid_columns), widths.data(), style(STYLE_TABLE_GRID), style(STYLE_TABLE_SCROLLBAR),
                       nullptr, this);
    container->add_child(grid, false);

    // Remembers the placed headings by grid column, so that earlier ones can still change their
    // text. An entry stays null where no heading was placed.
    std::vector<WM_SCREEN_OBJECT*> headings(size_t(grid_columns), nullptr);
    std::vector<int16_t> shortened_categories;
    const bool by_category = (flags & TABLE_SHORT_TITLES_BY_CATEGORY) != 0;
    auto category_shortened = [&](int16_t category) {
        for (int16_t c : shortened_categories)
            if (c == category)
                return true;
        return false;
    };
    for (int32_t i = 0; i < grid_columns; ++i) {
        const int32_t c = i % shown;
        TABLE_VIEW_COLUMN* column = current_view.get_shown_column(c);
        const bool label = (column->flags & TABLE_COLUMN_NOT_SORTABLE) != 0;
        const bool has_short = !column->short_title.is_empty();
        const char* text = column->title.c_str();
        // A column without heading text stays blank here even if its category has already gone
        // short.
        if (column->flags & TABLE_COLUMN_NO_HEADING_TEXT)
            text = "";
        else if (by_category && has_short && category_shortened(column->category))
            text = column->short_title.c_str();
        const std::string style_name =
            heading_style_name(i, grid_columns, label, column->sort_priority >= 0, flags & TABLE_SMALL_HEADINGS);
        const WM_STYLE_SET* heading_style = style(style_name.c_str());
        WM_SCREEN_OBJECT* heading = nullptr;
        if (label) {
            auto* made = new WM_SCRIPT(heading_style, 0, 0, -1, -1, text);
            if (column->flags & TABLE_COLUMN_DEFAULT_ALIGNMENT)
                made->label_flags &= ~uint32_t(WM_SCRIPT_LEFT_JUSTIFY | WM_SCRIPT_RIGHT_JUSTIFY);
            // With repeats this pointer is overwritten in each set, so it ends up at the last
            // heading made for the column.
            column->heading_label = made;
            heading = made;
        } else {
            const char* tip = nullptr;
            // Falls back to the full title, which lets the user read it when the heading itself
            // shows the short one.
            if (flags & TABLE_HEADING_TOOLTIPS)
                tip = column->tooltip.is_empty() ? column->title.c_str() : column->tooltip.c_str();
            // The callback gets c, the place among the shown columns, not the grid column i. A
            // click in a repeated set therefore means the same column as a click in the first.
            auto* made = new WM_BUTTON(heading_style, 0, 0, -1, -1, text, tip, &TABLE::handle_callback, this, c,
                                       WM_BUTTON_EVENT_CLICK);
            if (column->flags & TABLE_COLUMN_DEFAULT_ALIGNMENT)
                made->button_flags &= ~uint32_t(WM_BUTTON_LEFT_JUSTIFY | WM_BUTTON_RIGHT_JUSTIFY);
            column->heading_button = made;
            heading = made;
        }
        // Taken before the grid gets the heading, since placing it in a cell may reduce its width.
        // The comparison below needs both values.
        const int16_t natural_width = heading->width;
        if (grid->set_cell_object(i, 0, heading) == nullptr) {
            delete heading;
            continue;
        }
        headings[size_t(i)] = heading;
        const bool narrowed = heading->width < natural_width;
        // Nothing to do if the text fits, if there is no short title, or if the heading already
        // shows it.
        if (!narrowed || !has_short || column->short_title.compare(heading_text(heading)) == 0)
            continue;
        set_heading_text(heading, column->short_title.c_str());
        if (!by_category || category_shortened(column->category))
            continue;
        // The whole category follows: the headings placed so far switch now,
        // the later ones start short.
        shortened_categories.push_back(column->category);
        // Example: columns 0, 2 and 5 share a category and 2 is the first that does not fit.
        // Heading 0 is switched here, and 5 picks its short title when its turn comes. Columns
        // without a short title or without heading text are left as they are.
        for (int32_t k = 0; k < i; ++k) {
            TABLE_VIEW_COLUMN* earlier = current_view.get_shown_column(k % shown);
            if (headings[size_t(k)] != nullptr && earlier->category == column->category &&
                !(earlier->flags & TABLE_COLUMN_NO_HEADING_TEXT) && !earlier->short_title.is_empty())
                set_heading_text(headings[size_t(k)], earlier->short_title.c_str());
        }
    }
}
