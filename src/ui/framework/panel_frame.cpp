/*
 * Builds a panel from skin-styled pieces: a row of main tabs, a title strip with the selected
 * tab's sub tabs, a bottom strip, and a centre holding the content manager. The constructor does
 * the layout in a fixed order, because later pieces take their place from the measured size of
 * earlier ones. A tab is identified by its id and second id together; a click on it or on its menu
 * item stores that pair and calls the owner, and no button is restyled here. The tab table stays
 * the caller's, is written to, and must outlive the frame.
 */
#include "ui/framework/panel_frame.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <new>

#include "platform/clamp16.h"
#include "platform/image.h"
#include "platform/sys/input.h"
#include "platform/text_draw.h"
#include "ui/wm/button.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/skin_records.h"
#include "ui/wm/style_set.h"
#include "ui/wm/wm_manager.h"

namespace {

// A piece whose size its style gives (a label sized to its empty text).
constexpr int32_t SIZE_FROM_STYLE = -1;

// Copies at most source_limit bytes of the source (a caption need not be
// terminated), upper-cased, cut to the destination.
void copy_upper(char* destination, size_t size, const char* source, size_t source_limit = size_t(-1))
{
    // One byte is kept for the terminator, so size must be at least 1. The limit is tested before
    // the byte is read, which lets a caption fill its whole array without a terminator. The cast
    // matters because toupper is undefined for negative char values.
    size_t length = 0;
    if (source != nullptr) {
        for (; length + 1 < size && length < source_limit && source[length] != '\0'; ++length)
            destination[length] = char(std::toupper(static_cast<unsigned char>(source[length])));
    }
    destination[length] = '\0';
}

// Appends the upper-cased text, cut to the destination.
void append_upper(char* destination, size_t size, const char* source, size_t source_limit = size_t(-1))
{
    const size_t used = std::strlen(destination);
    // A full destination is left as it is.
    if (used + 1 < size)
        copy_upper(destination + used, size - used, source, source_limit);
}

bool same_pair(const PANEL_TAB& tab, int32_t id, int32_t second_id) { return tab.id == id && tab.second_id == second_id; }

// ---- The tab menu ----------------------------------------------------------------

// A persistent floating menu: it leaves the popup list when it closes and
// waits, built, to be opened again.
WM_FLOATING_MENU* make_tab_menu(const std::vector<PANEL_TAB_MENU_ITEM>& items, WM_LYT_APP_INFO* skin,
                                PANEL_FRAME* frame)
{
    auto style = [skin](const char* name) { return get_style_set(nullptr, name, skin, nullptr); };
    auto* menu = new (std::nothrow)
        WM_FLOATING_MENU(style("FLOATING_MENU_TITLE"), nullptr, 0, 0, style("FLOATING_MENU_POPUP"),
                         style("FLOATING_MENU_ITEM"), style("FLOATING_MENU_ITEM_ALTERNATE"), false, true,
                         style("FLOATING_MENU_SEPARATOR"), nullptr, nullptr, nullptr);
    if (menu == nullptr)
        return nullptr;
    for (const PANEL_TAB_MENU_ITEM& item : items) {
        // Menu items use the same handler and user data as the tab buttons, so choosing one acts
        // like clicking its tab. The second id travels in click_code, where tab_clicked() looks
        // for it.
        WM_BUTTON* button = menu->add_item(PANEL_FRAME::tab_clicked, frame, item.code, item.separator_before, item.text);
        if (button == nullptr)
            continue;
        button->click_code = item.click_code;
        if (!item.enabled)
            button->set_enabled(false);
    }
    return menu;
}

}  // namespace

void hide_open_tool_tips()
{
    WM_OBJECT_LIST::WALK walk(wm_state.popups, true);
    while (WM_SCREEN_OBJECT* popup = walk.next()) {
        // The kind is checked before each cast. A popup counts as a tool tip only when it is a
        // script attached to a button whose tool_tip points back at it; other popups stay open.
        if (!popup->has_kind(WM_KIND_SCRIPT))
            continue;
        WM_SCREEN_OBJECT* owner = static_cast<WM_SCRIPT*>(popup)->attached_object;
        if (owner == nullptr || !owner->has_kind(WM_KIND_BUTTON) ||
            static_cast<WM_BUTTON*>(owner)->tool_tip != popup)
            continue;
        popup->hide(false, false);
        wm_remove_popup(nullptr, popup, false);
    }
}

void set_panel_tab(PANEL_TAB* tab, const char* caption, uint8_t sub_tab, int32_t id)
{
    // A null tab is ignored, a null caption becomes an empty one and a long caption is cut. The
    // second id and the mark are reset, so a caller who needs them sets them after this call.
    if (tab == nullptr)
        return;
    std::snprintf(tab->caption, sizeof tab->caption, "%s", caption != nullptr ? caption : "");
    tab->sub_tab = sub_tab;
    tab->id = id;
    tab->second_id = -1;
    tab->mark = 0;
}

std::vector<PANEL_TAB_MENU_ITEM> list_tab_menu_items(const PANEL_TAB* tabs, int32_t tab_count)
{
    std::vector<PANEL_TAB_MENU_ITEM> items;
    if (tabs == nullptr || tab_count <= 0)
        return items;
    // Lists the places a user can go to. A main tab with sub tabs gets no item of its own but
    // lends its name to theirs: A, B with B1 and B2, then C gives "A", "B - B1", "B - B2" and "C".
    int32_t main = -1;
    for (int32_t i = 0; i < tab_count; ++i) {
        const PANEL_TAB& tab = tabs[i];
        // Looking one entry ahead is enough because sub tabs directly follow their main tab in the
        // table.
        const bool has_subs = i + 1 < tab_count && tabs[i + 1].sub_tab != 0;
        if (tab.sub_tab == 0) {
            main = i;
            if (has_subs)
                continue;
        }
        PANEL_TAB_MENU_ITEM item{};
        item.text[0] = '\0';
        // A sub tab that comes before any main tab is listed under its own caption alone.
        if (tab.sub_tab != 0 && main >= 0) {
            copy_upper(item.text, sizeof item.text, tabs[main].caption, PANEL_TAB_CAPTION_SIZE);
            append_upper(item.text, sizeof item.text, " - ");
        }
        append_upper(item.text, sizeof item.text, tab.caption, PANEL_TAB_CAPTION_SIZE);
        item.code = tab.id;
        // For a main tab at index 1, the sub tab at 2 gets no separator and the one at 3 does.
        item.click_code = tab.second_id;
        // The first sub tab follows its main tab directly.
        item.separator_before = tab.sub_tab != 0 && main >= 0 && i > main + 1;
        item.enabled = tab.id >= 0;
        items.push_back(item);
    }
    return items;
}

// ---- Construction ----------------------------------------------------------------

PANEL_FRAME::PANEL_FRAME(WM_LYT_APP_INFO* skin_records, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                         const char* header, PANEL_TAB* tab_table, int32_t count, int32_t selected,
                         uint8_t frame_options, const char* prefix, WM_EVENT_CALLBACK callback, void* data)
    : WM_SCREEN_OBJECT(true, callback, data, 0), skin(skin_records)
{
    kind |= WM_KIND_PANEL_FRAME;
    // 1. The rectangle, options, prefix and header.
    x = x1;
    y = y1;
    // Both corners are inclusive: x from 10 to 109 is 100 wide. Swapped corners give 0 rather than
    // a negative size.
    width = clamp16(std::max<int32_t>(int32_t(x2) - x1 + 1, 0));
    height = clamp16(std::max<int32_t>(int32_t(y2) - y1 + 1, 0));
    options = frame_options;
    std::snprintf(style_prefix, sizeof style_prefix, "%s", prefix != nullptr ? prefix : "");
    copy_upper(header_text, sizeof header_text, header);
    if (tab_table != nullptr && count > 0) {
        tabs = tab_table;
        tab_count = count;
    }
    selected_id = selected;

    // 2. Background and the two ends of the top row.
    background = new WM_SCRIPT(style("PANEL_FRAME_BACKGROUND"), x, y, clamp16(x + width - 1),
                               clamp16(y + height - 1), "");
    // The base class is named because this class's own add_child() passes children on to the
    // content manager; the frame's own pieces have to hang from the frame itself.
    WM_SCREEN_OBJECT::add_child(background, false);
    const int32_t left_gap = background->left_gap, right_gap = background->right_gap;
    const int32_t top_gap = background->top_gap, bottom_gap = background->bottom_gap;
    const bool any_tab = tab_count >= 1;
    top_left = add_piece(any_tab ? "PANEL_FRAME_TOP_FIRST" : "PANEL_FRAME_TOP_NO_TABS_FIRST", left_gap, top_gap,
                         SIZE_FROM_STYLE, SIZE_FROM_STYLE, "");
    top_right = add_piece(any_tab ? "PANEL_FRAME_TOP_LAST" : "PANEL_FRAME_TOP_NO_TABS_LAST", 0, top_gap,
                          SIZE_FROM_STYLE, SIZE_FROM_STYLE, "");
    // The right end can only be placed once its style has given it a width, so it is made at the
    // left and then moved.
    top_right->move_to(clamp16(x + width - right_gap - top_right->width), top_right->y);

    // 3. The tab row, or 4. the top row without one.
    int32_t selected_main = -1;
    int32_t tab_height = 0;
    // A single tab gets no row; its caption can serve as the title below instead.
    const bool tab_row = tab_count > 1;
    if (tab_row) {
        // Normalising comes first, so that a main tab without a pair of its own already stands for
        // its first sub tab when the selection is looked up.
        normalise_tabs();
        selected_main = find_selected_main_tab();
        build_main_tabs(selected_main, left_gap, top_gap, right_gap, &tab_height);
    } else {
        add_piece("PANEL_FRAME_TOP_NO_TABS_MID", left_gap + top_left->width, top_gap,
                  width - left_gap - right_gap - top_left->width - top_right->width, SIZE_FROM_STYLE, "");
    }

    // 5. The title strip over the top row; the sub tabs lie under its text.
    const bool with_subs = selected_main >= 0 && sub_tab_count(selected_main) > 0;
    const char* title_shown = header_text;
    // The caption replaces the title only when there is one tab and no header text. It may fill
    // its array without a terminator, hence the copy with one added.
    if (!with_subs && header_text[0] == '\0' && tab_count == 1)
        title_shown = tabs[0].caption;
    char caption_copy[PANEL_TAB_CAPTION_SIZE + 1];
    if (title_shown != header_text) {
        std::memcpy(caption_copy, title_shown, PANEL_TAB_CAPTION_SIZE);
        caption_copy[PANEL_TAB_CAPTION_SIZE] = '\0';
        title_shown = caption_copy;
    }
    // Without a tab row tab_height is 0 and the strip starts at the top gap.
    const int32_t strip_top = top_gap + tab_height;
    title_label = new WM_SCRIPT(style(with_subs ? "PANEL_FRAME_TITLE_SUBS" : "PANEL_FRAME_TITLE"),
                                clamp16(x + left_gap), clamp16(y + strip_top), clamp16(x + width - right_gap - 1),
                                clamp16(y + strip_top + top_left->height - 1), title_shown);
    if (with_subs)
        build_sub_tabs(selected_main, strip_top, title_label);
    // The title is made before the sub tabs, which take their position from it, but joins the
    // background after them, so it comes later among the children.
    background->add_child(title_label, false);

    // 6. Bottom strip and centre, 7. the content container.
    build_bottom_strip(left_gap, right_gap, bottom_gap);
    // The centre fills what is left between the title strip and the bottom strip, so both have to
    // exist before it.
    build_centre(left_gap, right_gap, bottom_gap, strip_top + top_left->height);

    // 8. The tab menu.
    if (any_tab)
        build_tab_menu();
}

PANEL_FRAME::~PANEL_FRAME()
{
    // The menu is not a child of the frame, so nothing else here would release it. It leaves the
    // popup list before it is destroyed.
    if (tab_menu != nullptr) {
        if (tab_menu->is_in_popup_list())
            wm_remove_popup(this, tab_menu, true);
        // A tab chosen from the menu may rebuild the page, this frame with it,
        // while the menu's own step still runs.
        wm_destroy(tab_menu);
        tab_menu = nullptr;
    }
}

const WM_STYLE_SET* PANEL_FRAME::style(const char* name) const
{
    // A prefixed record overrides the plain one, and the lookup falls back name by name, so a
    // prefix may restyle just a few pieces.
    if (style_prefix[0] != '\0' && skin != nullptr) {
        char key[2 * PANEL_FRAME_TEXT_SIZE + 2];
        std::snprintf(key, sizeof key, "%s_%s", style_prefix, name);
        if (const WM_STYLE_SET* found = skin->find_style_set(key))
            return found;
    }
    return get_style_set(nullptr, name, skin, nullptr);
}

uint32_t PANEL_FRAME::content_ground_colour() const
{
    // The top byte is forced to FF whatever the style's colour holds there.
    return centre ? centre->background_colour | 0xFF000000u : 0xFFFFFFFFu;
}

int32_t PANEL_FRAME::constant(const char* name) const { return get_skin_constant(name, skin, nullptr); }

WM_SCRIPT* PANEL_FRAME::add_piece(const char* style_name, int32_t piece_x, int32_t piece_y, int32_t piece_width,
                                  int32_t piece_height, const char* text)
{
    // piece_x and piece_y count from the frame's corner. The piece starts with an empty rectangle
    // so that its style supplies a size, which is then kept or replaced for width and height
    // separately.
    const int16_t left = clamp16(x + piece_x), top = clamp16(y + piece_y);
    auto* piece = new WM_SCRIPT(style(style_name), left, top, clamp16(left - 1), clamp16(top - 1), text);
    const int16_t w = piece_width == SIZE_FROM_STYLE ? piece->width : clamp16(std::max(piece_width, 0));
    const int16_t h = piece_height == SIZE_FROM_STYLE ? piece->height : clamp16(std::max(piece_height, 0));
    piece->resize(w, h, false);
    background->add_child(piece, false);
    return piece;
}

int32_t PANEL_FRAME::sub_tab_count(int32_t main_index) const
{
    int32_t count = 0;
    // Counts the unbroken run after the main tab: in A, B, B1, B2, C it gives 0 for A and 2 for B.
    while (main_index + 1 + count < tab_count && tabs[main_index + 1 + count].sub_tab != 0)
        ++count;
    return count;
}

// A main tab stands for one of its sub tabs: without a pair of its own among
// them it takes its first sub tab's, so clicking it opens that sub tab.
void PANEL_FRAME::normalise_tabs()
{
    for (int32_t i = 0; i < tab_count; ++i) {
        const int32_t subs = tabs[i].sub_tab == 0 ? sub_tab_count(i) : 0;
        if (subs == 0)
            continue;
        bool found = false;
        // A main tab that already carries the pair of one of its sub tabs keeps it, even if that
        // is not the first. This is how a choice stored by select() survives into the next frame
        // built from the same table.
        for (int32_t j = i + 1; j <= i + subs && !found; ++j)
            found = same_pair(tabs[j], tabs[i].id, tabs[i].second_id);
        if (!found) {
            // This writes into the caller's table: with sub tabs (5, 1) and (5, 2), a main tab
            // matching neither becomes (5, 1).
            tabs[i].id = tabs[i + 1].id;
            tabs[i].second_id = tabs[i + 1].second_id;
        }
    }
}

// The main tab naming the selection; else the main tab of the sub tab that
// names it, so that a sub tab other than the one its main tab stands for
// keeps its row (a frame that does not remember sub tabs would lose it).
int32_t PANEL_FRAME::find_selected_main_tab() const
{
    // A negative id means that nothing is selected; no main tab is then highlighted and no sub
    // tabs are shown.
    if (selected_id < 0)
        return -1;
    // Main tabs are searched first. If B stands for (5, 1) and the selection is (5, 2), this pass
    // finds nothing and the next one reaches B through its sub tab.
    for (int32_t i = 0; i < tab_count; ++i) {
        if (tabs[i].sub_tab == 0 && same_pair(tabs[i], selected_id, selected_second_id))
            return i;
    }
    int32_t main = -1;
    for (int32_t i = 0; i < tab_count; ++i) {
        if (tabs[i].sub_tab == 0)
            main = i;
        else if (main >= 0 && same_pair(tabs[i], selected_id, selected_second_id))
            return main;
    }
    return -1;
}

WM_BUTTON* PANEL_FRAME::add_tab_button(int32_t index, const char* style_name, int32_t button_x, int32_t button_y,
                                       bool selected)
{
    const PANEL_TAB& tab = tabs[index];
    char caption[PANEL_TAB_CAPTION_SIZE + 1];
    copy_upper(caption, sizeof caption, tab.caption, PANEL_TAB_CAPTION_SIZE);
    const int16_t left = clamp16(x + button_x), top = clamp16(y + button_y);
    auto* button = new WM_BUTTON(style(style_name), left, top, clamp16(left - 1), clamp16(top - 1), caption, nullptr,
                                 tab_clicked, this, tab.id, WM_BUTTON_EVENT_CLICK);
    // tab_clicked() gets the id as its callback code and the second id from here; both are needed
    // to tell apart tabs that share an id.
    button->click_code = tab.second_id;
    button->click_handler = open_tab_menu;
    button->click_mode = 1;
    if (tab.mark)
        button->set_user_value(1);
    // A negative id disables the tab unless it is the selected one, which keeps its normal look.
    if (tab.id < 0 && !selected)
        button->set_enabled(false);
    background->add_child(button, false);
    // The background holds the button as a child; this list keeps the tab buttons at hand in the
    // order they were made.
    tab_buttons.push_back(button);
    return button;
}

// Tabs at their own width that would run past the frame's top-right piece
// give up some of their side gaps, each the same, so that every caption
// shows whole: the pixels each tab gives (0 when the row fits).
template <class STYLE_NAME>
int32_t PANEL_FRAME::main_tab_squeeze(const STYLE_NAME& style_name_of, int32_t row_x, int32_t right_gap,
                                      int32_t x_gap)
{
    int32_t row_end = row_x, mains = 0;
    for (int32_t i = 0; i < tab_count; ++i) {
        if (tabs[i].sub_tab != 0)
            continue;
        char name[64];
        style_name_of(i, name, sizeof name);
        char caption[PANEL_TAB_CAPTION_SIZE + 1];
        copy_upper(caption, sizeof caption, tabs[i].caption, PANEL_TAB_CAPTION_SIZE);
        // A throwaway button with the style and caption of the real one gives its natural width
        // before anything is added to the frame.
        const WM_BUTTON probe(style(name), 0, 0, -1, -1, caption, nullptr, nullptr, nullptr, 0, 0);
        row_end += probe.width + x_gap;
        ++mains;
    }
    const int32_t room_end = width - right_gap - top_right->width;
    // The division rounds up, so the row is sure to fit if each tab can give its share: 10 pixels
    // too many over 4 tabs is 3 each, 12 in all.
    return mains > 0 && row_end > room_end ? (row_end - room_end + mains - 1) / mains : 0;
}

void PANEL_FRAME::squeeze_tab(WM_BUTTON* button, int32_t squeeze)
{
    // A tab keeps a few pixels on each side of its caption.
    constexpr int32_t KEPT_GAP = 3;
    // A button whose gap on either side is already under the minimum is left alone.
    if (squeeze <= 0 || !button || button->left_gap < KEPT_GAP || button->right_gap < KEPT_GAP)
        return;
    // With gaps of 8 and 8 and a squeeze of 20, only 10 can be given, which leaves 3 and 3. An odd
    // amount takes the extra pixel from the right: 5 is split into 2 and 3.
    const int32_t give = std::min(squeeze, button->left_gap + button->right_gap - 2 * KEPT_GAP);
    if (give <= 0)
        return;
    // The gaps and the width shrink by the same total, so the room for the caption itself does not
    // change.
    button->left_gap = int16_t(button->left_gap - give / 2);
    button->right_gap = int16_t(button->right_gap - (give - give / 2));
    button->resize(clamp16(button->width - give), button->height, false);
}

void PANEL_FRAME::build_main_tabs(int32_t selected_main, int32_t left_gap, int32_t top_gap, int32_t right_gap,
                                  int32_t* tab_height)
{
    const int32_t start_x = constant("PANEL_FRAME_MAIN_TAB_START_X");
    const int32_t x_gap = constant("PANEL_FRAME_MAIN_TAB_X_GAP");
    // The first and last main tabs have styles of their own, so they must be known before any tab
    // is measured or built.
    int32_t first_main = -1, last_main = -1;
    for (int32_t i = 0; i < tab_count; ++i) {
        if (tabs[i].sub_tab == 0) {
            first_main = first_main < 0 ? i : first_main;
            last_main = i;
        }
    }
    const int32_t row_left = left_gap + top_left->width;
    // A filler never reaches left of the top-left piece.
    auto add_filler = [&](const char* name, int32_t filler_x, int32_t filler_y, int32_t filler_width) {
        // Clipping keeps the filler's right edge in place: with row_left 10, a filler at 2 that is
        // 30 wide becomes one at 10 that is 22 wide.
        if (filler_x < row_left) {
            filler_width -= row_left - filler_x;
            filler_x = row_left;
        }
        last_filler = add_piece(name, filler_x, filler_y, filler_width, SIZE_FROM_STYLE, "");
    };

    auto style_name_of = [&](int32_t i, char* name, std::size_t size) {
        // A lone main tab is both first and last and takes the FIRST style. The measuring pass and
        // the building pass share this function, so both see the same widths.
        std::snprintf(name, size, "PANEL_FRAME_TAB_%s%s", i == first_main ? "FIRST" : i == last_main ? "LAST" : "MID",
                      i == selected_main ? "_SELECTED" : "");
    };
    const int32_t squeeze = main_tab_squeeze(style_name_of, left_gap + start_x, right_gap, x_gap);

    int32_t tab_x = left_gap + start_x;
    int32_t h = 0;
    for (int32_t i = 0; i < tab_count; ++i) {
        if (tabs[i].sub_tab != 0)
            continue;
        const bool selected = i == selected_main;
        char name[64];
        style_name_of(i, name, sizeof name);
        WM_BUTTON* button = add_tab_button(i, name, tab_x, top_gap, selected);
        squeeze_tab(button, squeeze);
        // The row's height is known only from a finished button. The first main tab is always
        // built first, so the end pieces drop below the row before any filler uses h.
        if (i == first_main) {
            h = button->height;
            top_left->move_to(top_left->x, clamp16(top_left->y + h));
            top_right->move_to(top_right->x, clamp16(top_right->y + h));
            if (top_left->width < start_x)
                add_filler("PANEL_FRAME_TOP_MID", left_gap + top_left->width, top_gap + h, start_x - top_left->width);
        }
        // Sets the start of title_text; build_sub_tabs() later appends the selected sub tab to it.
        if (selected)
            copy_upper(title_text, sizeof title_text, tabs[i].caption, PANEL_TAB_CAPTION_SIZE);
        // Each tab has its own filler underneath, covering the gap after it too, so the line below
        // the selected tab can look different from the rest.
        add_filler(selected ? "PANEL_FRAME_TOP_MID_SELECTED" : "PANEL_FRAME_TOP_MID", tab_x, top_gap + h,
                   button->width + x_gap);
        tab_x += button->width + x_gap;
    }
    // Closes the line from the end of the last tab to the top-right piece.
    add_filler("PANEL_FRAME_TOP_MID", tab_x, top_gap + h, width - right_gap - tab_x - top_right->width);
    *tab_height = h;
}

void PANEL_FRAME::build_sub_tabs(int32_t selected_main, int32_t strip_top, const WM_SCRIPT* title)
{
    const int32_t start_x = constant("PANEL_FRAME_SUB_TAB_START_X");
    const int32_t x_gap = constant("PANEL_FRAME_SUB_TAB_X_GAP");
    const int32_t first = selected_main + 1, last = selected_main + sub_tab_count(selected_main);
    // The title's x is a screen position, while add_tab_button() adds the frame's x itself, so it
    // is taken off here.
    int32_t tab_x = (title->x - x) + start_x;  // the title starts at the left gap
    for (int32_t i = first; i <= last; ++i) {
        const bool selected = same_pair(tabs[i], selected_id, selected_second_id);
        char name[64];
        std::snprintf(name, sizeof name, "PANEL_FRAME_SUB_%s%s", i == first ? "FIRST" : i == last ? "LAST" : "MID",
                      selected ? "_SELECTED" : "");
        // The y of 0 is provisional: centring needs the button's height, which its style supplies.
        WM_BUTTON* button = add_tab_button(i, name, tab_x, 0, selected);
        // Centred between the strip's gaps; the halving truncates.
        const int32_t room = top_left->height - title->top_gap - title->bottom_gap - button->height;
        // In a strip 30 high with gaps of 4 and 4, a button of 17 leaves 5 spare pixels and sits 2
        // below the top gap.
        button->move_to(button->x, clamp16(y + strip_top + title->top_gap + room / 2));
        if (selected) {
            // Turns title_text into "MAIN - SUB"; the main part was put there when the main tabs
            // were built.
            append_upper(title_text, sizeof title_text, " - ");
            append_upper(title_text, sizeof title_text, tabs[i].caption, PANEL_TAB_CAPTION_SIZE);
        }
        tab_x += button->width + x_gap;
        // Keeps the natural width and gaps, which fit_sub_tabs() starts from again each time. The
        // x is stored relative to the frame, so it holds after the frame has moved.
        sub_tab_shapes.push_back({button, int16_t(button->x - x), button->width, button->left_gap, button->right_gap});
    }
}

// Sub tabs that would run under the header objects of their strip give up
// side gaps, each the same, down to a few pixels a side, then the gaps
// between them down to one pixel: every caption shows whole and clear of
// the headers while the gaps allow.
void PANEL_FRAME::fit_sub_tabs(int32_t room_end)
{
    if (sub_tab_shapes.empty())
        return;
    const int32_t x_gap = constant("PANEL_FRAME_SUB_TAB_X_GAP");
    const SUB_TAB_SHAPE& last = sub_tab_shapes.back();
    const int32_t count = int32_t(sub_tab_shapes.size());
    // The overrun is measured from the stored natural shapes, not from the present widths.
    // Repeated calls, one for each header object added, therefore do not pile one squeeze on
    // another.
    const int32_t over = x + last.x + last.width - room_end;
    const int32_t squeeze = over > 0 ? (over + count - 1) / count : 0;
    int32_t given = 0;
    for (const SUB_TAB_SHAPE& shape : sub_tab_shapes) {
        WM_BUTTON* button = shape.button;
        // The natural gaps and width go back first, because squeeze_tab() subtracts from whatever
        // the button has now.
        button->left_gap = shape.left_gap;
        button->right_gap = shape.right_gap;
        button->resize(shape.width, button->height, false);
        squeeze_tab(button, squeeze);
        // Counts what was really given, which can be less than asked when a tab reaches its
        // minimum gaps.
        given += shape.width - button->width;
    }
    // What the side gaps could not give comes from the gaps between the tabs.
    int32_t step = x_gap;
    // With 30 too many, 20 given, 4 tabs and a gap of 8, the missing 10 is spread over 3 gaps and
    // rounded up to 4, leaving a step of 4. A single tab has no gaps between tabs and would divide
    // by zero.
    if (over > given && count > 1)
        step = std::max<int32_t>(1, x_gap - (over - given + count - 2) / (count - 1));
    // The first tab keeps its place; the others close up towards it.
    int32_t tab_x = x + sub_tab_shapes.front().x;
    for (const SUB_TAB_SHAPE& shape : sub_tab_shapes) {
        shape.button->move_to(clamp16(tab_x), shape.button->y);
        tab_x += shape.button->width + step;
    }
}

void PANEL_FRAME::build_bottom_strip(int32_t left_gap, int32_t right_gap, int32_t bottom_gap)
{
    const bool holder = (options & PANEL_FRAME_HOLDER) != 0;
    bottom_left = add_piece(holder ? "PANEL_FRAME_BOTTOM_FIRST_HOLDER" : "PANEL_FRAME_BOTTOM_FIRST", left_gap, 0,
                            SIZE_FROM_STYLE, SIZE_FROM_STYLE, "");
    // The pieces of the strip line up along their bottom edges, so each is moved once its style
    // has given its height.
    bottom_left->move_to(bottom_left->x, clamp16(y + height - bottom_gap - bottom_left->height));
    bottom_right = add_piece(holder ? "PANEL_FRAME_BOTTOM_LAST_HOLDER" : "PANEL_FRAME_BOTTOM_LAST", 0, 0,
                             SIZE_FROM_STYLE, SIZE_FROM_STYLE, "");
    bottom_right->move_to(clamp16(x + width - right_gap - bottom_right->width),
                          clamp16(y + height - bottom_gap - bottom_right->height));
    // The middle takes the width that the two ends leave, so they have to be made before it.
    bottom_middle = add_piece(holder ? "PANEL_FRAME_BOTTOM_MID_HOLDER" : "PANEL_FRAME_BOTTOM_MID",
                              left_gap + bottom_left->width, 0,
                              width - left_gap - right_gap - bottom_left->width - bottom_right->width,
                              SIZE_FROM_STYLE, "");
    bottom_middle->move_to(bottom_middle->x, clamp16(y + height - bottom_gap - bottom_middle->height));
}

void PANEL_FRAME::build_centre(int32_t left_gap, int32_t right_gap, int32_t bottom_gap, int32_t strip_bottom)
{
    static const char* const names[4] = {"PANEL_FRAME_CENTRE", "PANEL_FRAME_CENTRE_SMALL_BORDER",
                                         "PANEL_FRAME_CENTRE_HOLDER", "PANEL_FRAME_CENTRE_HOLDER_SMALL_BORDER"};
    // The two options form an index: holder adds 2 and small border adds 1, so both together pick
    // the last name.
    const int32_t look = ((options & PANEL_FRAME_HOLDER) ? 2 : 0) + ((options & PANEL_FRAME_SMALL_BORDER) ? 1 : 0);
    // The last row of the centre, counted from the frame's top: height 200, gap 5 and a strip of
    // 20 give 174, so from a strip_bottom of 40 the centre is 135 high.
    const int32_t centre_bottom = height - bottom_gap - bottom_left->height - 1;
    centre = add_piece(names[look], left_gap, strip_bottom, width - left_gap - right_gap,
                       centre_bottom - strip_bottom + 1, "");

    // A manager of width or height 0 would take the screen's: the content
    // keeps at least one pixel even in a frame too small for its pieces.
    content = new WM_MANAGER;
    content->move_to(clamp16(centre->x + centre->left_gap), clamp16(centre->y + centre->top_gap));
    content->resize(clamp16(std::max(centre->width - centre->left_gap - centre->right_gap, 1)),
                    clamp16(std::max(centre->height - centre->top_gap - centre->bottom_gap, 1)), false);
    WM_SCREEN_OBJECT::add_child(content, false);
}

void PANEL_FRAME::build_tab_menu() { tab_menu = make_tab_menu(list_tab_menu_items(tabs, tab_count), skin, this); }

// ---- Operations ------------------------------------------------------------------

void PANEL_FRAME::resize(int16_t, int16_t, bool) {}

void PANEL_FRAME::add_child(WM_SCREEN_OBJECT* child, bool relative)
{
    // Children given to the frame land in the content manager, and remove_child() looks for them
    // there too. The frame's own pieces cannot be reached this way.
    if (content != nullptr)
        content->add_child(child, relative);
}

void PANEL_FRAME::remove_child(WM_SCREEN_OBJECT* child, bool destroy, bool relative)
{
    if (content != nullptr)
        content->remove_child(child, destroy, relative);
}

int16_t PANEL_FRAME::get_content_width() { return content != nullptr ? content->width : 0; }
int16_t PANEL_FRAME::get_content_height() { return content != nullptr ? content->height : 0; }

WM_BUTTON* PANEL_FRAME::get_tab_menu_item(int32_t index) const
{
    return tab_menu != nullptr ? tab_menu->get_item(index) : nullptr;
}

void PANEL_FRAME::set_header_text(const char* text)
{
    // Only the strip's text changes; title_text, the tabs and the layout stay as they were built.
    copy_upper(header_text, sizeof header_text, text);
    if (title_label != nullptr)
        title_label->set_text(header_text, false);
}

void PANEL_FRAME::add_header_object(WM_SCREEN_OBJECT* object)
{
    if (object == nullptr || title_label == nullptr)
        return;
    title_label->add_child(object, false);
    // The list keeps a plain pointer and each later addition arranges all objects again, so an
    // object must not be destroyed while more are being added.
    header_objects.push_back(object);
    arrange_header_objects();
}

void PANEL_FRAME::arrange_header_objects()
{
    if (title_label == nullptr)
        return;
    const WM_SCRIPT* label = title_label;
    // Objects are set from right to left, the first one rightmost. If the label ends at 500,
    // widths of 60 and 40 land at 432 and 388, and the sub tabs are left the room up to 384.
    int32_t right = label->x + label->width - 8;  // one past the next object's right edge
    for (WM_SCREEN_OBJECT* object : header_objects) {
        const int32_t room = label->height - label->top_gap - label->bottom_gap - object->height;
        const int32_t object_x = right - object->width;
        object->move_to(clamp16(object_x), clamp16(label->y + label->top_gap + room / 2));
        object->show(true);
        right = object_x - 4;
    }
    // Without header objects the sub tabs keep their natural shape.
    if (!header_objects.empty())
        fit_sub_tabs(right);
}

void PANEL_FRAME::add_toolbar_button(WM_SCREEN_OBJECT* object)
{
    // Only a holder frame has a toolbar; on other frames the object is not attached and stays with
    // the caller.
    if (object == nullptr || !(options & PANEL_FRAME_HOLDER) || bottom_right == nullptr)
        return;
    // The earlier objects are hidden while the row is laid out again; arrange_toolbar() shows each
    // one at its new place.
    for (WM_SCREEN_OBJECT* shown_object : toolbar_objects)
        shown_object->hide(false, true);
    if (object->has_kind(WM_KIND_BUTTON)) {
        auto* button = static_cast<WM_BUTTON*>(object);
        char caption[PANEL_FRAME_TEXT_SIZE + 1];
        // The caption is upper-cased in a local buffer, so set_text() is not handed the button's
        // own text. The width is then measured from the new caption, because capitals can be
        // wider.
        copy_upper(caption, sizeof caption, button->get_text());
        button->set_text(caption, false);
        const int32_t caption_width =
            text_width(&screen_image, button->get_text(), button->font_id == 255 ? -1 : button->font_id,
                       button->font_x_size, button->font_y_size);
        button->resize(clamp16(caption_width + 16), button->height, false);
    }
    bottom_right->add_child(object, false);
    toolbar_objects.push_back(object);
    arrange_toolbar();
}

void PANEL_FRAME::arrange_toolbar()
{
    if (bottom_right == nullptr || bottom_middle == nullptr)
        return;
    // Adds a margin of 2 at each end and 4 between objects: widths of 50 and 30 need 2 + 54 + 32 =
    // 88.
    int32_t needed = 2;
    for (size_t i = 0; i < toolbar_objects.size(); ++i)
        needed += toolbar_objects[i]->width + (i + 1 < toolbar_objects.size() ? 4 : 2);
    // The holder grows leftwards into the middle piece, never past it.
    const int32_t growth = std::min<int32_t>(std::max<int32_t>(needed - bottom_right->width, 0), bottom_middle->width);
    if (growth > 0) {
        // The middle loses as much on its right as the holder gains on its left, so the two still
        // meet and the strip's right end stays put.
        bottom_middle->resize(clamp16(bottom_middle->width - growth), bottom_middle->height, false);
        bottom_right->move_to(clamp16(bottom_right->x - growth), bottom_right->y);
        bottom_right->resize(clamp16(bottom_right->width + growth), bottom_right->height, false);
    }
    int32_t object_x = bottom_right->x + 2;
    for (WM_SCREEN_OBJECT* object : toolbar_objects) {
        object->move_to(clamp16(object_x), clamp16(bottom_right->y + (bottom_right->height - object->height) / 2));
        object->show(true);
        object_x += object->width + 4;
    }
}

// ---- Tab clicks ------------------------------------------------------------------

void PANEL_FRAME::select(int32_t id, int32_t second_id)
{
    selected_id = id;
    selected_second_id = second_id;
    if (!(options & PANEL_FRAME_REMEMBER_SUB_TAB))
        return;
    int32_t main = -1;
    for (int32_t i = 0; i < tab_count; ++i) {
        if (tabs[i].sub_tab == 0) {
            main = i;
        } else if (main >= 0 && same_pair(tabs[i], id, second_id)) {
            // The main tab now stands for the chosen sub tab. As the table is the caller's, a
            // frame built from it later opens that sub tab again when the main tab is clicked.
            tabs[main].id = id;
            tabs[main].second_id = second_id;
        }
    }
}

int32_t PANEL_FRAME::tab_clicked(WM_SCREEN_OBJECT* button, void* frame_data, int32_t id)
{
    auto* frame = static_cast<PANEL_FRAME*>(frame_data);
    if (button == nullptr || frame == nullptr)
        return 0;
    const int32_t second_id = button->click_code;
    // A click on the tab already selected does nothing and the owner is not called. Both ids must
    // match, since sub tabs may share the first.
    if (id == frame->selected_id && second_id == frame->selected_second_id)
        return 0;
    // The new pair is stored before the callback, so the owner can read it from the frame.
    frame->select(id, second_id);
    // Tool tips are closed while the buttons they belong to still exist; the callback may destroy
    // them along with the frame.
    hide_open_tool_tips();
    if (frame->event_callback == nullptr)
        return 0;
    // The page usually rebuilds here: nothing of the frame is touched after.
    return frame->event_callback(frame, frame->user_data, frame->callback_code);
}

int32_t PANEL_FRAME::open_tab_menu(WM_SCREEN_OBJECT* button, int32_t, intptr_t)
{
    // The button's user data is the frame, as set in add_tab_button().
    auto* frame = button != nullptr ? static_cast<PANEL_FRAME*>(button->user_data) : nullptr;
    if (frame == nullptr || frame->tab_menu == nullptr)
        return 0;
    WM_FLOATING_MENU* menu = frame->tab_menu;
    // A menu that is still open is taken off the list first, so it is not added twice and can
    // reopen at the mouse.
    if (menu->is_in_popup_list())
        wm_remove_popup(frame, menu, false);
    menu->move_to(mouse_x, mouse_y);
    wm_add_popup(menu, frame, false);
    menu->reset();
    menu->show(true);
    return 0;
}
