#include "ui/html/browser.h"

#include <strings.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "platform/debug_stream.h"
#include "platform/file_helpers.h"
#include "platform/log_file.h"
#include "platform/startup_settings.h"
#include "reports/error_pages.h"
#include "reports/news_file_pages.h"
#include "ui/help/browser_history.h"
#include "ui/help/help_engine.h"
#include "ui/html/browser_location.h"
#include "ui/html/html_layout.h"
#include "ui/html/html_parser.h"
#include "ui/html/html_records.h"
#include "ui/html/html_style.h"
#include "ui/html/html_widgets.h"
#include "ui/skin_names.h"
#include "ui/tables/cell_comparators.h"
#include "ui/wm/grid.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

// Raw pointers, not owned. The destructor takes its browser out, so an entry does not outlive its
// object.
PTRARRAY live_browsers(8);
FOLDER last_opened_folder;
KELM_STRING last_opened_file;
// Only compared by address, never followed, to tell a second click on the same link from a first
// one.
const HTML_LINK* last_sort_link = nullptr;
bool sort_descending = false;

namespace {

int32_t browser_id_counter = 0;
// The style set the page label is made from; reset by every construction.
WM_STYLE_SET html_page_style;

constexpr const char* LOCAL_FILE_PREFIX = "file://localhost/";
constexpr uint32_t PAGE_HOVER_COLOUR = 0xFFFF0000u;

// A null text matches no prefix.
bool starts_with(const char* text, const char* prefix)
{
    return text != nullptr && std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

// Gaps 0, left-justified text, pictures kept at their size.
void plain_page_style(WM_STYLE_SET* style, uint32_t background, uint32_t text)
{
    // The page style is one object used again by each browser, so fields not set below must not
    // keep the values of the page before.
    style->reset();
    style->visible = 1;
    style->shading_type = 0;
    style->bg_colour = background;
    style->fg_colour = text;
    style->font_id = html_fonts.regular;
    style->font_x_sz = style->font_y_sz = 14;
    style->border_left_gap = style->border_right_gap = style->border_top_gap = style->border_bottom_gap = 0;
    style->cell_left_gap = style->cell_right_gap = style->cell_top_gap = style->cell_bottom_gap = 0;
    style->x_spacing = style->y_spacing = 0;
    style->ssf_flags = SSF_LEFT_JUSTIFY_TEXT | SSF_DONT_RESIZE_IMAGE;
    style->ssef_flags = SSEF_GRID_TYPE_CELLS | SSEF_GRID_ONLY_DRAW_USED_LINES;
}

// The tree a page's own paths may not leave: the league's report tree or
// the help folder when the page lies in one, else the page's folder.
void choose_view_root(HTML_VIEW* view, const FOLDER& folder)
{
    // The page's own folder is the fallback. The help folder is tried before the report tree, and
    // the help flag is cleared first because the view may have held a help page earlier.
    view->root = folder;
    view->help = false;
    if (help_engine != nullptr && html_path_inside(help_engine->help_folder, folder)) {
        view->root = help_engine->help_folder;
        view->help = true;
    } else if (current_database != nullptr && current_database->html_folder != nullptr &&
               html_path_inside(*current_database->html_folder, folder)) {
        view->root = *current_database->html_folder;
    }
}

// An oversized page goes to "toolong_" + its name and a short notice takes
// its place, which links the page for the system's browser. The page is
// moved back when the notice cannot be written, so what is shown is always
// a file that exists.
void set_aside_oversized_page(const FOLDER& folder, const KELM_STRING& file)
{
    // The new name is made by putting a prefix before the whole text, so a name with a folder in
    // it would go wrong: a/b.html would become toolong_a/b.html. Such a page stays where it is.
    const std::string name = file.c_str();
    if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos) {
        add_to_log_file("BROWSER::open", ("an oversized page is shown as it is: " + name).c_str());
        return;
    }
    const std::string moved = "toolong_" + name;
    // A copy left by an earlier visit is deleted first to free the name for the rename.
    if (folder.file_exists(moved.c_str()) && !folder.delete_file(moved.c_str())) {
        add_to_log_file("BROWSER::open", ("cannot replace " + moved).c_str());
        return;
    }
    if (!folder.rename_file(name.c_str(), &folder, moved.c_str())) {
        add_to_log_file("BROWSER::open", ("cannot move the oversized page " + name).c_str());
        return;
    }
    FOLDER_FILE_INFO notice;
    // The notice is written under the page's old name, so the caller goes on to parse the same
    // file name. An empty file counts as a failure, and the partial notice is deleted before the
    // page is moved back.
    if (!make_page_too_big_page(&folder, name.c_str()) || !folder.get_file_info(name.c_str(), &notice) ||
        notice.size == 0) {
        add_to_log_file("BROWSER::open", ("the notice of the oversized page was not written: " + name).c_str());
        if (folder.file_exists(name.c_str()))
            folder.delete_file(name.c_str());
        folder.rename_file(moved.c_str(), &folder, name.c_str());
        return;
    }
    const std::string url = std::string("file://") + folder.get_file_path(moved.c_str());
    open_league_address_in_browser(current_database, url.c_str());
}

// The text a cell sorts by: its own, else the first text inside it (a
// linked name keeps its text in the link).
const char* cell_text(const HTML_ELEMENT_NODE* node)
{
    // Depth first, and never null: a missing cell or one without text gives an empty string, so
    // callers can look at the first character without a check.
    if (node == nullptr)
        return "";
    if (!node->text.empty())
        return node->text.c_str();
    for (const HTML_ELEMENT_NODE* child : node->children)
        if (const char* text = cell_text(child); text[0] != '\0')
            return text;
    return "";
}

// Whether a row has a key its kind can order: the other rows (an empty
// text, a date of another length) come first.
bool has_sort_key(int32_t kind, const char* text)
{
    // Kinds 1 and 4 take any text, even an empty one. Kind 3 needs exactly ten characters, so
    // 1.5.2024 with its eight has no key.
    if (kind == 1 || kind == 4)
        return true;
    if (text == nullptr || text[0] == '\0')
        return false;
    return kind != 3 || std::strlen(text) == 10;
}

void shift_nodes(HTML_ELEMENT_NODE* node, int32_t distance)
{
    // The sum is worked out in 32 bits and held to the range of the 16-bit field; without that a
    // far move on a long page would wrap to the other end.
    node->y = int16_t(std::clamp<int32_t>(node->y + distance, INT16_MIN, INT16_MAX));
    for (HTML_ELEMENT_NODE* child : node->children)
        shift_nodes(child, distance);
}

}  // namespace

bool browser_file_link_allowed(const char* path)
{
    // The last dot counts, so a.html.exe is refused. A slash after that dot means it belongs to a
    // folder, as in /a.b/readme, and the file has no extension. Case is ignored.
    const char* dot = path ? std::strrchr(path, '.') : nullptr;
    if (!dot || std::strchr(dot, '/'))
        return false;
    for (const char* extension : {".html", ".htm", ".txt", ".csv", ".pdf", ".png", ".jpg", ".jpeg", ".gif", ".bmp"})
        if (strcasecmp(dot, extension) == 0)
            return true;
    return false;
}

bool open_browser_document(const char* path)
{
    // Only absolute paths with a listed extension get further; null is caught first, and the log
    // line prints an empty text for it.
    if (path == nullptr || path[0] != '/' || !browser_file_link_allowed(path)) {
        platform_debug_printf(DEBUG_PLATFORM, "Refused to open a local document of a page: %s\n", path ? path : "");
        return false;
    }
    if (help_engine != nullptr) {
        // Help pages lie outside the league's trees, so their folder is checked on its own before
        // the league check gets the path.
        const FOLDER* help[] = {&help_engine->help_folder};
        if (is_allowed_league_address(path, help, 1)) {
            open_url_in_browser(path);
            return true;
        }
    }
    // The report tree and the almanacs; a refusal is logged there.
    return open_league_address_in_browser(current_database, path);
}

BROWSER::BROWSER(int16_t left, int16_t right, int16_t top, int16_t bottom)
    : WM_SCREEN_OBJECT(false, nullptr, nullptr, 0)
{
    // A caller that has chosen an id gets it unchanged and the counter does not move. Otherwise
    // the counter is used, and it returns to 0 after the largest value because signed overflow is
    // undefined.
    if (next_browser_id >= 0) {
        browser_id = next_browser_id;
    } else {
        browser_id = browser_id_counter;
        browser_id_counter = browser_id_counter == std::numeric_limits<int32_t>::max() ? 0 : browser_id_counter + 1;
    }
    left_edge = left;
    right_edge = right;
    top_edge = top;
    bottom_edge = bottom;
    x = left;
    y = top;
    width = int16_t(right - left);
    height = int16_t(bottom - top);
    // The page is laid out 20 pixels narrower than the browser. With edges 0 and 1000 the content
    // is 980 wide, and build_view() ends the grid at 998.
    content_width = int16_t(right - left - 20);
    view_height = int16_t(bottom - top);
    // The requested position serves one browser only; set back to -1, it cannot scroll the next
    // page.
    initial_scroll = next_scroll_position;
    next_scroll_position = -1;
    folder = next_browser_folder;
    file = next_browser_file;
    resolve_html_fonts();
    parser = new (std::nothrow) HTML_PARSER(&view);
    plain_page_style(&html_page_style, HTML_UNSET_COLOUR, HTML_UNSET_COLOUR);
    html_page_style.mouse_over_text_colour = PAGE_HOVER_COLOUR;
    html_page_style.ssef_flags |= SSEF_GRID_NO_SCROLLBAR;
    // Cleared first and filled only when a page was really opened. An address handed to the
    // system's browser makes open() return false, so it leaves both empty.
    last_opened_folder = FOLDER();
    last_opened_file.empty();
    if (file.length() > 0 && open()) {
        last_opened_folder = next_browser_folder;
        last_opened_file = file;
    }
}

BROWSER::~BROWSER()
{
    // Read while the grid still exists, so that coming back to the page can restore the position.
    if (grid)
        store_browser_scroll_position(this, grid->scroll_value());
    clear();
    delete parser;
    parser = nullptr;
    // Runs from the end because removing an entry moves the later ones down; a forward loop would
    // skip the one after it.
    for (int32_t i = live_browsers.count - 1; i >= 0; --i)
        if (live_browsers.get(i) == this)
            live_browsers.remove_at(i);
    // The sort links were this browser's widgets.
    last_sort_link = nullptr;
}

void BROWSER::clear()
{
    page_title.empty();
    view.page_title.clear();
    view.rules.clear();
}

// Without a grid the result is -1, the same value that means no requested position.
int32_t BROWSER::scroll_position() const { return grid ? grid->scroll_value() : -1; }

bool BROWSER::open()
{
    page_title.empty();
    const char* name = file.c_str();
    if (starts_with(name, LOCAL_FILE_PREFIX)) {
        // The path keeps the slash after the host name.
        open_browser_document(name + std::strlen(LOCAL_FILE_PREFIX) - 1);
        return false;
    }
    if (starts_with(name, "http://") || starts_with(name, "https://")) {
        // The address check refuses control characters and option-like text.
        open_league_address_in_browser(current_database, name);
        return false;
    }
    // With caching off, the shared style rules are dropped before each page, so edited templates
    // take effect at once.
    if (!gs_startup_settings.cache_templates)
        clear_browser_cache();
    // The flag is used up here, and the page is swapped before parsing, so that parse_page() reads
    // the notice under the unchanged name.
    if (page_too_big) {
        page_too_big = false;
        set_aside_oversized_page(folder, file);
    }
    if (!parse_page())
        return false;
    build_view();
    return true;
}

bool BROWSER::parse_page()
{
    if (parser == nullptr)
        return false;
    parser->reset();
    // Cleared before the parse, so that a failure leaves no pointers into the tree of the page
    // before. build_view() and layout_page() take a null body as nothing to do.
    document = head = style_node = body = nullptr;
    // The parser was built on this view, so root and width have to be set before it runs.
    choose_view_root(&view, folder);
    view.content_width = content_width;
    if (!parser->parse(folder, file.c_str()))
        return false;
    document = parser->document;
    head = parser->head;
    style_node = parser->style;
    body = parser->body;
    page_title.set(view.page_title.c_str());
    page_title.trim();
    return true;
}

bool BROWSER::layout_page()
{
    if (body == nullptr)
        return true;
    view.content_width = content_width;
    layout_body(body, &view);
    // Keeps the natural height, before the body is stretched to the view. With a view of 600 a
    // body of 400 becomes 599, while one of 599 or more stays and counts as tall.
    page_height = body->height;
    if (body->height < view_height - 1) {
        tall_page = false;
        body->height = int16_t(view_height - 1);
    } else {
        tall_page = true;
    }
    return true;
}

void BROWSER::build_view()
{
    if (body == nullptr)
        return;
    // The passes of the page's layout in their order, with the body
    // stretched to the view between the sizing and the placing.
    if (current_database != nullptr)
        ensure_html_page_pictures(current_database->images_folder);
    fold_linked_images(body);
    layout_page();
    propagate_alignment(body, 0, 0);
    position_nodes(body);
    // The passes below add to these counts, so they start from zero for each page; the trace lines
    // report them.
    view.background_labels = view.border_labels = view.border_images = 0;
    add_panel_script(body, &view);
    if (gs_trace_mode)
        add_to_log_file("Browser", ("add_panel_script added " + std::to_string(view.background_labels) +
                                    " panel scripts").c_str());

    WM_STYLE_SET grid_style;
    plain_page_style(&grid_style, HTML_UNSET_COLOUR, 0xFF000000u);
    const int16_t weights[1] = {1};
    grid = new (std::nothrow) WM_GRID(1, 0, int16_t(content_width + 18), int16_t(view_height - 1), 0, 1, weights,
                                      &grid_style, skin_style(STYLE_HTML_SCROLLBAR), nullptr, this);
    if (grid == nullptr)
        return;
    // From here the grid belongs to the browser's children, so the early returns below need not
    // free it.
    add_child(grid, true);
    if (body->style != nullptr)
        style_to_style_set(&html_page_style, body->style);
    // The height is at least 1 before the subtraction, so an empty body gives a bottom edge of 0
    // and not -1.
    script = new (std::nothrow)
        WM_SCRIPT(&html_page_style, 0, 0, int16_t(content_width + 18), int16_t(std::max<int32_t>(body->height, 1) - 1), "");
    if (script == nullptr)
        return;
    // The grid places its cells; the page keeps the size it was laid out at.
    script->fixed_size = 1;
    add_border_script(body, &view, script);
    attach_widgets(body, &view, script);
    if (gs_trace_mode)
        add_to_log_file("Browser", ("add_border_script added " + std::to_string(view.border_images) +
                                    " images to this page and " + std::to_string(view.border_labels) +
                                    " border scripts").c_str());
    grid->set_row_height(script->height > 0 ? script->height : 0);
    script->move_to(0, 0);
    // A null result means that the grid did not take the script, so it is still ours to delete;
    // the member is cleared with it.
    if (grid->set_cell_object(0, 0, script) == nullptr) {
        delete script;
        script = nullptr;
        return;
    }
    // A tall page gets a blank second row of a sixth of the grid's height, so that its end can be
    // scrolled clear of the bottom edge. A short page fits the view and needs neither the row nor
    // the scroll steps.
    if (tall_page) {
        auto* spacer = new (std::nothrow) WM_SCRIPT(skin_style(STYLE_BLANK), 0, 0, -1, -1, "");
        grid->set_row_height(int16_t(grid->height / 6));
        if (spacer && grid->set_cell_object(0, 1, spacer) == nullptr)
            delete spacer;
        grid->line_step = BROWSER_LINE_STEP;
        grid->page_step = view_height;
    }
    if (initial_scroll >= 0) {
        // Done after the rows are in place, as the maximum depends on them. A stored 900 on a page
        // that now ends at 700 becomes 700.
        grid->scroll.set_int(PARAMETER_VALUE, std::min(initial_scroll, grid->scroll_maximum()));
        if (grid->shown)
            grid->update_scroll_position();
    }
}

BROWSER* find_last_browser()
{
    // Searches from the end of the array and skips null entries; null when no browser is left.
    for (int32_t i = live_browsers.count - 1; i >= 0; --i)
        if (auto* browser = static_cast<BROWSER*>(live_browsers.get(i)))
            return browser;
    return nullptr;
}

void clear_browser_cache() { clear_html_shared_rules(); }

void sort_html_table(HTML_LINK* link)
{
    platform_debug_printf(DEBUG_PLATFORM, "\n-------------------\nStart sorting:\n");
    // The link may sit deep inside its cell, so the search climbs to the nearest cell, then to
    // that cell's table. In nested tables this picks the inner one.
    HTML_ELEMENT_NODE* cell = link ? link->owner : nullptr;
    while (cell != nullptr && !cell->is_cell())
        cell = cell->parent;
    if (cell == nullptr)
        return;
    HTML_ELEMENT_NODE* table = cell->parent;
    while (table != nullptr && table->type != HTML_TYPE_TABLE)
        table = table->parent;
    HTML_ELEMENT_NODE* header_row = cell->parent;
    while (header_row != nullptr && header_row->type != HTML_TYPE_TR)
        header_row = header_row->parent;
    if (table == nullptr || header_row == nullptr)
        return;
    const int32_t kind = link->sort_kind;
    const PTRARRAY_COMPARE compare = get_cell_comparator(kind);
    // A kind without a comparator leaves the table and the sort direction untouched.
    if (compare == nullptr)
        return;

    std::vector<HTML_ELEMENT_NODE*> rows;
    // Only direct children count, so rows of a table nested in a cell stay with that table.
    for (HTML_ELEMENT_NODE* child : table->children)
        if (child->type == HTML_TYPE_TR)
            rows.push_back(child);
    std::vector<HTML_SORT_ROW> keyed;
    std::vector<HTML_ELEMENT_NODE*> fixed;
    int32_t top = std::numeric_limits<int32_t>::max();
    for (size_t i = 0; i < rows.size(); ++i) {
        HTML_ELEMENT_NODE* row = rows[i];
        row->sort_key = 0;
        // The smallest y is where the rows begin; they are stacked again from there after the
        // sort.
        top = std::min<int32_t>(top, row->y);
        if (row->row_kind != HTML_ROW_ORDINARY) {
            // The first sort of the table notes where its fixed rows stand.
            if (row->original_row < 0)
                row->original_row = int16_t(i);
            // Fixed rows take no part in the comparison and return to the index noted at the first
            // sort.
            fixed.push_back(row);
            continue;
        }
        HTML_SORT_ROW key;
        key.row = row;
        key.text = cell_text(cell_at_column(row, cell->column));
        // The number is worked out once per row here, so the many comparisons of the sort need not
        // parse the text again.
        if (kind == 1)
            row->sort_key = key.number = html_cell_sort_number(key.text);
        keyed.push_back(key);
    }
    if (link == last_sort_link)
        sort_descending = !sort_descending;
    last_sort_link = link;
    int32_t flag = sort_descending ? 1 : 0;
    // A strict order for a stable sort: rows the kind cannot order come
    // first (last when descending), equal rows keep their order.
    std::stable_sort(keyed.begin(), keyed.end(), [&](const HTML_SORT_ROW& a, const HTML_SORT_ROW& b) {
        const bool ka = has_sort_key(kind, a.text), kb = has_sort_key(kind, b.text);
        if (ka != kb)
            return sort_descending ? ka : kb;
        if (!ka)
            return false;
        return compare(&a, &b, &flag) < 0;
    });

    std::vector<HTML_ELEMENT_NODE*> order(rows.size(), nullptr);
    // Fixed rows claim their slots first. With a fixed row at 0 and another at 3 in a table of
    // four, the sorted rows fill 1 and 2. A fixed row whose slot is taken or out of range joins
    // the front of the sorted ones, so no row is lost and every slot is filled.
    for (HTML_ELEMENT_NODE* row : fixed)
        if (size_t(row->original_row) < order.size() && order[size_t(row->original_row)] == nullptr)
            order[size_t(row->original_row)] = row;
        else
            keyed.insert(keyed.begin(), HTML_SORT_ROW{nullptr, 0, row});
    size_t next = 0;
    for (HTML_ELEMENT_NODE*& slot : order)
        if (slot == nullptr && next < keyed.size())
            slot = static_cast<HTML_ELEMENT_NODE*>(keyed[next++].row);
    size_t at = 0;
    // The new order is written back into the tree, so the next sort starts from it and rows equal
    // in the new column keep their order from the last one.
    for (HTML_ELEMENT_NODE*& child : table->children)
        if (child->type == HTML_TYPE_TR)
            child = order[at++];
    for (HTML_ELEMENT_NODE* row : order) {
        if (const int32_t distance = top - row->y; distance != 0) {
            // The widgets and the nodes hold separate positions and must move by the same
            // distance, or the next sort would work out wrong moves. Rows of heights 20 and 30
            // starting at 100 land at 100 and 120, and the next at 150.
            move_widgets_down(row, distance);
            shift_nodes(row, distance);
        }
        top += row->height;
    }
}
