/*
 * Repaints the screen with an observer on the text drawing, then compares widget rectangles to
 * report texts that were cut or covered. During the repaint observe_text stores the text runs
 * drawn on the screen image under the object being painted and makes the cut records itself.
 * Afterwards check_siblings walks the areas and popups and uses the stored texts to decide whether
 * an overlap hides anything. WM_SLIDE_VIEW and the scroll view bounds tell the observer which cuts
 * are only content moved out of view.
 */
#include "ui/wm/screen_check.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <typeinfo>
#include <utility>

#include "platform/image.h"
#include "platform/text_draw.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/screen_object.h"
#include "ui/wm/script.h"

namespace {

WM_PAGE_NAMER page_namer = nullptr;

// One text drawn during the check's repaint, by the object whose paint drew it.
struct DRAWN_TEXT {
    const WM_SCREEN_OBJECT* painter;
    std::string text;
    WM_CHECK_RECT shown;  // the part of its line inside the clip
};

// Points at the text list of the running check; null outside its repaint, when observe_text
// returns at once.
std::vector<DRAWN_TEXT>* drawn_texts = nullptr;
// The innermost sliding view being drawn; left above right when none.
int32_t slide_view_left = 0, slide_view_right = -1;
std::vector<WM_SCREEN_RECORD>* cut_records = nullptr;

bool empty(const WM_CHECK_RECT& r) { return r.right < r.left || r.bottom < r.top; }

WM_CHECK_RECT intersection(const WM_CHECK_RECT& a, const WM_CHECK_RECT& b)
{
    // Rectangles that do not meet give a reversed result, which empty() recognises: columns 0 to 9
    // and 20 to 29 give left 20, right 9.
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

WM_CHECK_RECT rect_of(const WM_SCREEN_OBJECT* object)
{
    return {object->x, object->y, object->x + object->width - 1, object->y + object->height - 1};
}

std::string rect_text(const WM_CHECK_RECT& r)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "(%d,%d)-(%d,%d)", int(r.left), int(r.top), int(r.right), int(r.bottom));
    return buffer;
}

// The characters a reader sees: colour spans and hex toggles left out, bytes
// outside plain ASCII written as \xNN so a list of records stays plain text.
std::string readable(const char* text, int32_t max_glyphs)
{
    std::string out;
    if (!text)
        return out;
    int32_t glyphs = 0;
    for (const char* p = text; *p && (max_glyphs < 0 || glyphs < max_glyphs); ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        // A span runs to the next byte of the same value and is dropped whole without counting
        // towards max_glyphs; the loop's own step then passes the closing byte. A span never
        // closed drops the rest of the text.
        if (c == 0x02 || c == 0x03) {
            const char* end = std::strchr(p + 1, char(c));
            if (!end)
                break;
            p = end;
            continue;
        }
        if (c < 0x20)
            continue;
        // Quotes and backslashes are escaped too, because a record's key puts the text in quotes.
        // The byte 0xE9 becomes \xE9 and counts as one glyph, though it adds four characters.
        if (c >= 0x7F || c == '"' || c == '\\') {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", unsigned(c));
            out += escaped;
        } else {
            out += char(c);
        }
        ++glyphs;
    }
    return out;
}

std::string class_name(const WM_SCREEN_OBJECT* object)
{
    // The object's dynamic type is asked, so a derived widget is named by its own class. The
    // demangled buffer belongs to the caller and is freed after the copy; if demangling fails the
    // mangled name stands.
    const char* mangled = typeid(*object).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    const std::size_t colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

std::string page_of_area(int32_t area)
{
    if (page_namer)
        return page_namer(area);
    return "area " + std::to_string(area) + " page " + std::to_string(get_area_page_id(area));
}

std::string page_of_layer(int32_t layer)
{
    // Popups carry -2 minus their area as layer: 2 names area 2, -4 names a popup of area 2, and
    // -1 belongs to no area.
    if (layer >= 0)
        return page_of_area(layer);
    if (layer <= -2)
        return page_of_area(-2 - layer) + " popup";
    return "no area";
}

void observe_text(const TEXT_CUT& run)
{
    if (run.image != &screen_image || !drawn_texts)
        return;
    const WM_SCREEN_OBJECT* painter = wm_state.painting;
    const WM_CHECK_RECT line{run.x, run.y, run.x + run.width - 1, run.y + run.height - 1};
    const WM_CHECK_RECT clip{run.clip_x1, run.clip_y1, run.clip_x2, run.clip_y2};
    const std::string text = readable(run.text, run.max_glyphs);
    // Stored before the cut test, because the overlap search needs the texts that were drawn whole
    // as well.
    drawn_texts->push_back({painter, text, intersection(line, clip)});
    if (!run.cut || !cut_records)
        return;
    // A line of scrolling rows that reaches out of their view is scrolled
    // away: the user scrolls to read it.
    if (wm_state.scroll_view_top <= wm_state.scroll_view_bottom &&
        (line.top < wm_state.scroll_view_top || line.bottom > wm_state.scroll_view_bottom))
        return;
    // Likewise a line a sliding view has moved out past its left or right:
    // cut at the view's own edge, not at a narrower box inside it.
    if (slide_view_left <= slide_view_right &&
        ((line.left < slide_view_left && clip.left <= slide_view_left) ||
         (line.right > slide_view_right && clip.right >= slide_view_right)))
        return;
    WM_SCREEN_RECORD record;
    record.kind = WM_RECORD_CUT;
    record.page = painter ? page_of_layer(painter->layer) : "no widget";
    record.widget = painter ? class_name(painter) : "no widget";
    record.text = text;
    record.rect = line;
    record.clip = clip;
    cut_records->push_back(record);
}

// The texts drawn by the object and the objects inside it (children, and a
// grid's cells, which are not its children).
template <class VISIT>
void for_each_part(const WM_SCREEN_OBJECT* object, const VISIT& visit)
{
    visit(object);
    auto& children = const_cast<WM_SCREEN_OBJECT*>(object)->children;
    for (int32_t i = 0; i < children.count(); ++i)
        for_each_part(children.at(i), visit);
    if (const auto* grid = dynamic_cast<const WM_GRID*>(object)) {
        for (int32_t r = 0; r < grid->row_count; ++r) {
            const WM_GRID_ROW* row = grid->rows[r];
            for (int32_t c = 0; row && c < row->cell_count; ++c)
                if (row->cells[c])
                    for_each_part(row->cells[c], visit);
        }
    }
}

// Finds texts by the object that painted them. The entries point into the text list of
// wm_check_screen, so that list must outlive the index and must not grow meanwhile.
struct TEXT_INDEX {
    std::map<const WM_SCREEN_OBJECT*, std::vector<const DRAWN_TEXT*>> by_painter;

    // A text the object or a part of it drew that shows inside the rectangle.
    const DRAWN_TEXT* text_under(const WM_SCREEN_OBJECT* object, const WM_CHECK_RECT& area) const
    {
        const DRAWN_TEXT* found = nullptr;
        for_each_part(object, [&](const WM_SCREEN_OBJECT* part) {
            if (found || !part->shown)
                return;
            auto it = by_painter.find(part);
            if (it == by_painter.end())
                return;
            for (const DRAWN_TEXT* text : it->second)
                if (!empty(text->shown) && !empty(intersection(text->shown, area)) && !text->text.empty()) {
                    found = text;
                    return;
                }
        });
        return found;
    }
    std::string text_of(const WM_SCREEN_OBJECT* object) const
    {
        // Buttons and labels are named by their whole text, even where only a shortened form was
        // drawn; other widgets by the first drawn text found inside their rectangle.
        if (const auto* button = dynamic_cast<const WM_BUTTON*>(object))
            return readable(button->get_text(), -1);
        if (const auto* label = dynamic_cast<const WM_SCRIPT*>(object))
            return readable(label->get_text(), -1);
        const DRAWN_TEXT* text = text_under(object, rect_of(object));
        return text ? text->text : "";
    }
};

bool see_through_label(const WM_SCREEN_OBJECT* object)
{
    const auto* label = dynamic_cast<const WM_SCRIPT*>(object);
    return label && label->see_through();
}

bool takes_part(const WM_SCREEN_OBJECT* object, const WM_CHECK_RECT& screen)
{
    return object->shown && object->width > 0 && object->height > 0 &&
           !empty(intersection(rect_of(object), screen));
}

// Compares each child with the siblings after it, which are drawn later and so lie above it, then
// does the same inside each child. Children on the popup list are left out, since wm_check_screen
// takes popups one by one. Grid cells are not children, so they are not compared with one another,
// but their texts count for the grid.
void check_siblings(const WM_SCREEN_OBJECT* parent, const std::string& page, const TEXT_INDEX& texts,
                    const WM_CHECK_RECT& screen, std::vector<WM_SCREEN_RECORD>* records)
{
    auto& children = const_cast<WM_SCREEN_OBJECT*>(parent)->children;
    const int32_t n = children.count();
    for (int32_t i = 0; i < n; ++i) {
        const WM_SCREEN_OBJECT* lower = children.at(i);
        if (lower->popup_entry || !takes_part(lower, screen))
            continue;
        const WM_CHECK_RECT lower_rect = intersection(rect_of(lower), screen);
        for (int32_t j = i + 1; j < n; ++j) {
            const WM_SCREEN_OBJECT* upper = children.at(j);
            if (upper->popup_entry || !takes_part(upper, screen) || lower->floats || upper->floats)
                continue;
            const WM_CHECK_RECT upper_rect = intersection(rect_of(upper), screen);
            // With the lower widget in columns 0 to 99 and the upper in 50 to 149 the common part
            // is 50 to 99: a text of the lower one in columns 10 to 40 stays readable, one in 10
            // to 60 is partly covered.
            const WM_CHECK_RECT common = intersection(lower_rect, upper_rect);
            if (empty(common))
                continue;
            // Only a text hidden under the upper one is lost to the user: a
            // plain box under another (a backdrop, the pieces of a title
            // bar) shows nothing less, and a label that paints nothing but
            // its text hides nothing where its text is not.
            const DRAWN_TEXT* hidden = texts.text_under(lower, common);
            if (!hidden)
                continue;
            if (see_through_label(upper) && !texts.text_under(upper, intersection(common, hidden->shown)))
                continue;
            WM_SCREEN_RECORD record;
            record.kind = WM_RECORD_OVERLAP;
            record.page = page;
            record.widget = class_name(lower);
            record.text = texts.text_of(lower);
            record.rect = rect_of(lower);
            record.other_widget = class_name(upper);
            record.other_text = texts.text_of(upper);
            record.other_rect = rect_of(upper);
            records->push_back(record);
        }
    }
    for (int32_t i = 0; i < n; ++i) {
        const WM_SCREEN_OBJECT* child = children.at(i);
        if (!child->popup_entry && takes_part(child, screen))
            check_siblings(child, page, texts, screen, records);
    }
}

}  // namespace

std::string WM_SCREEN_RECORD::key() const
{
    if (kind == WM_RECORD_CUT)
        return page + " | cut | " + widget + " \"" + text + "\"";
    return page + " | overlap | " + widget + " \"" + text + "\" under " + other_widget + " \"" + other_text + "\"";
}

std::string WM_SCREEN_RECORD::line() const
{
    if (kind == WM_RECORD_CUT)
        return key() + " at " + rect_text(rect) + " clipped to " + rect_text(clip);
    return key() + " at " + rect_text(rect) + " and " + rect_text(other_rect);
}

void set_screen_check_page_namer(WM_PAGE_NAMER namer) { page_namer = namer; }

std::vector<WM_SCREEN_RECORD> wm_check_screen()
{
    std::vector<WM_SCREEN_RECORD> records;
    std::vector<DRAWN_TEXT> texts;
    drawn_texts = &texts;
    cut_records = &records;
    const TEXT_CUT_OBSERVER outer = text_cut_observer();
    set_text_cut_observer(&observe_text);
    wm_redraw_all();
    set_text_cut_observer(outer);
    drawn_texts = nullptr;
    cut_records = nullptr;

    // Built after the repaint: a text added later could move the list's storage and leave the
    // index with dead pointers.
    TEXT_INDEX index;
    for (const DRAWN_TEXT& text : texts)
        index.by_painter[text.painter].push_back(&text);
    const WM_CHECK_RECT screen{0, 0, screen_image.width - 1, screen_image.height - 1};
    for (int32_t a = 0; a < wm_area_count; ++a) {
        const WM_SCREEN_AREA* area = wm_areas[a];
        if (area && area->shown)
            check_siblings(area, page_of_area(a), index, screen, &records);
    }
    for (int32_t p = 0; p < wm_state.popups.count(); ++p) {
        const WM_SCREEN_OBJECT* popup = wm_state.popups.at(p);
        if (takes_part(popup, screen))
            check_siblings(popup, page_of_layer(popup->layer) + " " + class_name(popup), index, screen, &records);
    }
    return records;
}

// The initialisers save the enclosing view before the body replaces it. The destructor puts it
// back, so views must end in the reverse order of their start, as nested scopes do.
WM_SLIDE_VIEW::WM_SLIDE_VIEW(int32_t left, int32_t right) : outer_left(slide_view_left), outer_right(slide_view_right)
{
    slide_view_left = left;
    slide_view_right = right;
}

WM_SLIDE_VIEW::~WM_SLIDE_VIEW()
{
    slide_view_left = outer_left;
    slide_view_right = outer_right;
}

std::string wm_elided_text(const char* text, int32_t room, int font, int size_x, int size_y, size_t kept_tail)
{
    if (!text)
        return "";
    const IMAGE* image = screen_pointer != nullptr ? screen_pointer : &screen_image;
    if (text_width(image, text, font, size_x, size_y) <= room)
        return text;
    std::string shown = text;
    std::string tail = "...";
    // A tail as long as the text leaves nothing to shorten, so it is ignored. With kept_tail 6,
    // "Northtown (NOR)" gets the tail "... (NOR)" and may end as "Northt... (NOR)".
    if (kept_tail > 0 && kept_tail < shown.size()) {
        std::string kept = "..." + shown.substr(shown.size() - kept_tail);
        if (text_width(image, kept.c_str(), font, size_x, size_y) <= room) {
            shown.resize(shown.size() - kept_tail);
            tail = std::move(kept);
        }
    }
    const int32_t tail_width = text_width(image, tail.c_str(), font, size_x, size_y);
    // With 60 pixels of room and dots 9 wide, bytes go from the end until the rest is at most 51
    // wide. Spaces left at the end go too, so no space stands before the dots. When all bytes are
    // gone the empty text is measured as well, so the tail may be returned alone.
    while (!shown.empty()) {
        shown.pop_back();
        while (!shown.empty() && shown.back() == ' ')
            shown.pop_back();
        if (text_width(image, shown.c_str(), font, size_x, size_y) + tail_width <= room)
            return shown + tail;
    }
    return tail_width <= room ? tail : "";
}

std::vector<std::string> screen_record_keys(const std::vector<WM_SCREEN_RECORD>& records)
{
    // Equal keys are all kept, and the sorted order is what set_difference in the test support
    // needs to compare this list with the known one.
    std::vector<std::string> keys;
    for (const WM_SCREEN_RECORD& record : records)
        keys.push_back(record.key());
    std::sort(keys.begin(), keys.end());
    return keys;
}
