/*
 * Turns a parsed element tree into placed widgets in a fixed run of passes, started by
 * lay_out_page. The layout pass walks the tree with a cursor in each container, makes the widgets
 * with offsets relative to the parent, and lets sizes grow upward through grow. Tables may lay
 * their rows out up to three times to find column widths, saving and restoring node state in
 * between. Later passes align, turn offsets into page positions, add backgrounds and borders, and
 * hand the widgets to the container. The passes share layout_view, which is set during layout_body
 * alone, the one text style html_text_style, and the picture caches.
 */
#include "ui/html/html_layout.h"

#include <strings.h>

#include <cstring>
#include <memory>
#include <unordered_map>

#include "model/database/database.h"
#include "platform/clamp16.h"
#include "platform/image.h"
#include "platform/image_file.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "ui/app/app_framework.h"
#include "ui/app/person_picture_images.h"
#include "ui/html/html_style.h"
#include "ui/html/html_view.h"
#include "ui/html/html_widgets.h"
#include "ui/wm/script.h"

namespace {

// The view being laid out; one layout runs at a time.
HTML_VIEW* layout_view = nullptr;

// An unset padding is negative and counts as 0, as does a node without a style, so callers can add
// paddings up without checking either.
int32_t padding(const HTML_ELEMENT_NODE* n, int32_t side)
{
    return n->style != nullptr && n->style->padding[side] > 0 ? n->style->padding[side] : 0;
}
int32_t margin_bottom(const HTML_ELEMENT_NODE* n)
{
    // Of the four margins this layout reads the bottom one alone; it is added below a node when
    // its parent's size and next line are worked out.
    return n->style != nullptr && n->style->margin[HTML_BOTTOM] > 0 ? n->style->margin[HTML_BOTTOM] : 0;
}
int32_t line_start(const HTML_ELEMENT_NODE* n)
{
    // The x at which a line of the node's content begins. A list item adds its indent after the
    // padding, which leaves room for the bullet that layout_list_item puts at the padding.
    return padding(n, HTML_LEFT) + (n->type == HTML_TYPE_LI && n->style ? n->style->list_indent : 0);
}
bool at_line_start(const HTML_ELEMENT_NODE* n) { return n->cursor_x == line_start(n); }

void set_unset_box(HTML_ELEMENT_NODE* n, int16_t pad, int16_t margin)
{
    // Fills in just the sides still negative, so a 0 given by the page stays 0: with a pad of 2,
    // sides of -1, 0, 5 and -1 become 2, 0, 5 and 2. Calling it again on a second layout changes
    // nothing, since no side is negative any more.
    if (n->style == nullptr)
        return;
    for (int32_t s = 0; s < 4; ++s) {
        if (n->style->padding[s] < 0)
            n->style->padding[s] = pad;
        if (n->style->margin[s] < 0)
            n->style->margin[s] = margin;
    }
}

void new_line(HTML_ELEMENT_NODE* c)
{
    c->cursor_x = clamp16(line_start(c));
    c->cursor_y = clamp16(c->cursor_y + c->line_height);
    c->line_height = c->text_height;
}

// Sizes grow upward: every ancestor without a fixed size that is smaller
// than what the child needs takes the need; a cell raises its column and
// ends the walk, a row ends it too (rows take their height from the table).
void grow(HTML_ELEMENT_NODE* p, int32_t right, int32_t bottom)
{
    // right and bottom are edges measured inside p, before p's own right and bottom padding. A
    // container of fixed width keeps it, even when its content reaches further.
    while (p != nullptr && p->type != HTML_TYPE_TR) {
        const int32_t need_w = right + padding(p, HTML_RIGHT);
        const int32_t need_h = bottom + padding(p, HTML_BOTTOM);
        if (!p->width_set && p->width < need_w)
            p->width = clamp16(need_w);
        if (!p->height_set && p->height < need_h)
            p->height = clamp16(need_h);
        if (p->is_cell()) {
            if (p->table != nullptr)
                p->table->set_min_column_width(p->column, p->width, p->colspan);
            return;
        }
        // Changes to the coordinates of the next parent up. What goes on is this node's own box,
        // so content running over a fixed width does not widen the ancestors: a box at offset 10
        // with a fixed width of 100 reports 110, whatever stands inside it.
        right = p->offset_x + p->width;
        bottom = p->offset_y + p->height + margin_bottom(p);
        p = p->parent;
    }
}

// Puts the widget at a place relative to the node's parent's content.
void place_widget(WM_SCREEN_OBJECT* widget, int32_t x, int32_t y)
{
    widget->x = clamp16(x);
    widget->y = clamp16(y);
}

void inherit_metrics(HTML_ELEMENT_NODE* n)
{
    // Works out the room for the node's content from its parent and copies text metrics the node
    // lacks. It has to run before the node is laid out; layout_node does it first, and layout_rows
    // does it for rows and cells. A max_width of 0 or less means no limit.
    const HTML_ELEMENT_NODE* p = n->parent;
    if (p == nullptr)
        return;
    int32_t mw = p->max_width;
    // The body's max_width already has the paddings taken off in layout_body, so taking them off
    // here would count them twice. For other parents, a max_width of 300 with paddings of 5 and 5
    // gives 290, and a fixed width of 200 narrows that to 190.
    if (p->type != HTML_TYPE_BODY) {
        // A room narrower than the paddings leaves a pixel, not no limit:
        // the content then wraps at every blank.
        const int32_t pads = padding(p, HTML_LEFT) + padding(p, HTML_RIGHT);
        if (mw > 0)
            mw = std::max(mw - pads, 1);
        if (p->width_set) {
            const int32_t limit = std::max(p->width - pads, 1);
            mw = mw <= 0 ? limit : std::min(mw, limit);
        }
    }
    // A spanning cell's own width may stand for its first column alone, so the cut made above is
    // dropped and its max_width is handed on whole. Where a limit is given, layout_cell has taken
    // the paddings off already.
    if (p->span_owner == nullptr && p->is_cell() && p->colspan > 1)
        mw = p->max_width;
    n->max_width = clamp16(mw);
    if (n->space_width == 0)
        n->space_width = p->space_width;
    if (n->line_height == 0)
        n->line_height = p->line_height;
    if (n->text_height == 0)
        n->text_height = p->text_height;
    // The header kind travels down through the styles: a link or span inside a sortable heading
    // cell takes the cell's kind here, and layout_node then makes it a sort link.
    if (n->style != nullptr && p->style != nullptr && n->style->header_kind == 0)
        n->style->header_kind = p->style->header_kind;
}

void put_style(const HTML_ELEMENT_NODE* n)
{
    // A node without a style leaves html_text_style as the last node set it.
    if (n->style != nullptr)
        style_to_style_set(&html_text_style, n->style);
}

void prepare_text_style()
{
    // The flag keeps the reset to the first call. Label and link makers call this each time, in
    // the middle of a layout too, and the shared style set must keep its values between them.
    static bool prepared = false;
    if (prepared)
        return;
    prepared = true;
    html_text_style.reset();
    html_text_style.visible = 1;
    html_text_style.shading_type = 0;
    html_text_style.shading_flags = 0;
    html_text_style.ssf_flags = SSF_LEFT_JUSTIFY_TEXT;
    html_text_style.border_left_gap = html_text_style.border_right_gap = 0;
    html_text_style.border_bottom_gap = 0;
}

void layout_node(HTML_ELEMENT_NODE* n);

void layout_children(HTML_ELEMENT_NODE* n)
{
    for (HTML_ELEMENT_NODE* child : n->children)
        layout_node(child);
}

int32_t header_kind_of(const HTML_ELEMENT_NODE* n) { return n->style != nullptr ? n->style->header_kind : 0; }

HTML_ELEMENT_NODE* enclosing_row(HTML_ELEMENT_NODE* n)
{
    for (HTML_ELEMENT_NODE* p = n->parent; p != nullptr; p = p->parent)
        if (p->type == HTML_TYPE_TR)
            return p;
    return nullptr;
}

// Sets what a click on an ordinary link does.
void set_link_action(HTML_LINK* link, const HTML_ELEMENT_NODE* n)
{
    // The action comes from the address itself: html_link_action fills in the command and the id,
    // and the target is kept for the view's callback.
    link->target = html_link_target(n->link);
    html_link_action(n->link, &link->data_command, &link->data_id);
    if (link->data_command == HTML_LINK_PLAYER || link->data_command == HTML_LINK_COACH) {
        const bool player = link->data_command == HTML_LINK_PLAYER;
        link->click_handler = &APP_FRAMEWORK::global_handle_callback;
        link->click_code = player ? HTML_PLAYER_MENU_CODE : HTML_COACH_MENU_CODE;
        link->click_argument = link->data_id;
        // Runs after place_piece has set the page's own title as the tool tip, so the menu hint is
        // given just where the page has no title to lose.
        if (n->title.empty())
            link->set_tool_tip(player ? "Right-click to open player action-menu" : "Right-click to open coach action-menu");
    }
}

void set_sort_action(HTML_LINK* link, HTML_ELEMENT_NODE* n)
{
    // The link sorts, whatever address it carries; owner leads from the widget back to its node in
    // the heading. An address naming a player also gets the player menu below.
    link->data_command = HTML_LINK_SORT;
    link->sort_kind = int16_t(header_kind_of(n));
    link->target = n->link;
    link->owner = n;
    // Looks at the file name alone, cut after the last slash of either kind, so a folder with
    // "player_" in its name gives no id. An address ending in "players/player_12.html" leaves
    // "player_12.html" and the id 12.
    const size_t slash = n->link.find_last_of("/\\");
    const std::string file = slash == std::string::npos ? n->link : n->link.substr(slash + 1);
    if (const int32_t id = find_number_after(file.c_str(), "player_"); id > 0) {
        link->data_id = id;
        link->click_handler = &APP_FRAMEWORK::global_handle_callback;
        link->click_code = HTML_PLAYER_MENU_CODE;
        link->click_argument = id;
    }
}

// The kind decides where a widget is kept and what a click does: labels go into the node's labels,
// both link kinds into its links, and they differ in the action they are given.
enum PIECE_KIND { PIECE_LABEL, PIECE_LINK, PIECE_SORT_LINK };

// One fitting piece of a text run at the parent's cursor.
void place_piece(HTML_ELEMENT_NODE* n, const std::string& piece, PIECE_KIND kind)
{
    // Makes the widget, moves the parent's cursor past it and grows the parents. It does not check
    // the room: flow_text has cut the piece beforehand. Widget positions are relative to the
    // parent's content until attach_widget makes them page positions.
    HTML_ELEMENT_NODE* p = n->parent;
    const int32_t pl = padding(n, HTML_LEFT), pr = padding(n, HTML_RIGHT);
    const int32_t pt = padding(n, HTML_TOP), pb = padding(n, HTML_BOTTOM);
    WM_SCREEN_OBJECT* widget;
    if (kind == PIECE_LABEL) {
        widget = make_text_label(n, piece.c_str());
        n->labels.push_back(widget);
    } else {
        HTML_LINK* link = make_link(n, piece.c_str());
        link->event_callback = layout_view->callback;
        link->user_data = n;
        link->callback_code = HTML_CALLBACK_LINK;
        // The text of a sort header may sit in a child of the titled node, so a sort link without
        // a title takes its parent's. Ordinary links and labels do not look upward.
        const std::string& tip = !n->title.empty() || kind != PIECE_SORT_LINK || n->parent == nullptr
                                     ? n->title : n->parent->title;
        if (!tip.empty())
            link->set_tool_tip(tip.c_str());
        if (kind == PIECE_SORT_LINK)
            set_sort_action(link, n);
        else
            set_link_action(link, n);
        n->links.push_back(link);
        widget = link;
    }
    // The node's paddings go around each piece it is cut into. With the cursor at 40, paddings of
    // 2 and 3 and a widget 50 wide, the widget stands at 42 and the cursor moves on to 95.
    const int32_t x = p->cursor_x + pl, y = p->cursor_y + pt;
    place_widget(widget, x, y);
    n->width = clamp16(std::max<int32_t>(n->width, x + widget->width + pr - n->offset_x));
    // Takes the highest piece and not the sum of the lines. Wrapped lines are counted in the
    // parent, whose cursor_y moves down with each of them.
    n->height = clamp16(std::max<int32_t>(n->height, std::max<int32_t>(widget->height + pt + pb, p->line_height)));
    // Raised before grow is called, because the line's bottom edge passed to it is read from
    // line_height.
    if (p->line_height < widget->height + pt + pb)
        p->line_height = clamp16(widget->height + pt + pb);
    p->cursor_x = clamp16(p->cursor_x + widget->width + pl + pr);
    grow(p, p->cursor_x, p->cursor_y + p->line_height);
}

int32_t measure(const std::string& text)
{
    // Measures with html_text_style as it stands, so the node's style must have been put first;
    // layout_text_node does that before it calls flow_text.
    int32_t w = 0;
    html_text_style.measure_text(text.c_str(), &w, nullptr);
    return w;
}

// The text flows in the parent's lines, cut at blanks to the room left.
void flow_text(HTML_ELEMENT_NODE* n, PIECE_KIND kind)
{
    HTML_ELEMENT_NODE* p = n->parent;
    std::string text = n->text;
    // Bytes of value 160 become plain blanks before anything is measured, so a line may be cut at
    // them too.
    for (char& c : text)
        if (static_cast<unsigned char>(c) == 160)
            c = ' ';
    // A blank at the start of a line is dropped, but one in the middle stays: it separates this
    // text from the word the previous node left on the line.
    if (at_line_start(p) && !text.empty() && text[0] == ' ')
        text.erase(0, 1);
    const int32_t max_width = n->max_width;
    size_t at = 0;
    bool first = true;
    // Each round takes the text up to the next line break. "a\nb" gives "a" and then "b"; "a\n"
    // gives "a" and then an empty piece that places nothing, since at equals the size by then and
    // the loop ends at the test below.
    while (at <= text.size()) {
        size_t end = text.find('\n', at);
        const bool has_break = end != std::string::npos;
        if (!has_break)
            end = text.size();
        std::string piece = text.substr(at, end - at);
        at = end + 1;
        // After a break the piece stands at the start of a line, so its leading blanks go. The
        // first piece keeps them, because it may follow other text.
        if (!first) {
            const size_t lead = piece.find_first_not_of(' ');
            piece.erase(0, lead == std::string::npos ? piece.size() : lead);
        }
        first = false;
        while (!piece.empty()) {
            const int32_t start = line_start(p);
            // The line is already full, perhaps from an earlier node, so the text starts on the
            // next one. Without this the room below could be 0 or negative.
            if (max_width > 0 && p->cursor_x >= start + max_width)
                new_line(p);
            const int32_t room = max_width > 0 ? start + max_width - p->cursor_x : INT32_MAX;
            size_t take = piece.size();
            if (measure(piece) > room) {
                // The longest part before a blank that fits the room: a
                // part ends at the last blank of a run between two words.
                // Walked from the front, so a narrow room costs a measure
                // per word, not one per word left on every line.
                take = 0;
                // Takes "one two three" with room for "one two": the first blank is at 3, "one"
                // fits and take is 3; the next is at 7, "one two" fits and take is 7; no blank
                // follows, so 7 stands. The search starts behind leading blanks, so these do not
                // count as a place to cut.
                size_t blank = piece.find(' ', piece.find_first_not_of(' '));
                while (blank != std::string::npos) {
                    const size_t next_word = piece.find_first_not_of(' ', blank);
                    // Stops at blanks with no word after them and at the first part that is too
                    // wide. take keeps the last part that did fit.
                    if (next_word == std::string::npos || measure(piece.substr(0, next_word - 1)) > room)
                        break;
                    take = next_word - 1;
                    blank = piece.find(' ', next_word);
                }
                if (take == 0) {
                    // Nothing fits behind what is on this line, so the same piece is tried again
                    // with the room of a fresh line. There the cursor is at the start and this
                    // branch is not taken again, which ends the retrying.
                    if (p->cursor_x > start) {
                        new_line(p);
                        continue;
                    }
                    // A word longer than the line stays whole on its own line.
                    const size_t first = piece.find_first_not_of(' ');
                    // A piece of blanks alone gives take 0 here: an empty piece is placed and the
                    // blanks are dropped right after, so the loop still comes to an end.
                    const size_t blank = piece.find(' ', first == std::string::npos ? 0 : first);
                    take = blank == std::string::npos ? piece.size() : blank;
                }
            }
            place_piece(n, piece.substr(0, take), kind);
            piece.erase(0, take);
            const size_t lead = piece.find_first_not_of(' ');
            piece.erase(0, lead == std::string::npos ? piece.size() : lead);
            // A cut fills the line: the rest, its blank dropped, could
            // squeeze into the room the blank left and read glued on.
            if (!piece.empty())
                new_line(p);
        }
        if (!has_break)
            break;
        // The break ends the line: the container reaches down to where the
        // next line starts, which makes it taller only for an empty line.
        new_line(p);
        grow(p, p->cursor_x, p->cursor_y);
    }
}

void layout_text_node(HTML_ELEMENT_NODE* n, PIECE_KIND kind)
{
    // Lays the node's text out in the parent's lines, not in a box of its own, and records where
    // it began. The node's own cursor is set behind its paddings for children that layout_block
    // may lay out next.
    set_unset_box(n, 0, 0);
    HTML_ELEMENT_NODE* p = n->parent;
    n->offset_x = p->cursor_x;
    n->offset_y = p->cursor_y;
    n->cursor_x = clamp16(padding(n, HTML_LEFT));
    n->cursor_y = clamp16(padding(n, HTML_TOP));
    put_style(n);
    // A link no hover rule reached (hover colour 0 or unset) is drawn blue.
    const uint32_t hover = html_text_style.mouse_over_text_colour;
    const bool no_hover = hover == 0 || hover == HTML_UNSET_COLOUR;
    if (kind == PIECE_LINK && no_hover) {
        // Written into the node's style and not just the shared set, because make_link puts the
        // node's style again for each piece and would bring the old colours back.
        n->style->hover_colour = n->style->colour = 0xFF0000FFu;
        put_style(n);
    }
    if (kind == PIECE_SORT_LINK && no_hover && html_default_link_hover_colour != HTML_UNSET_COLOUR)
        html_text_style.mouse_over_text_colour = html_default_link_hover_colour;
    const size_t before = n->links.size();
    if (!n->text.empty())
        flow_text(n, kind);
    // The row counts as a heading row when a sort link was really made in it. An empty text makes
    // none and leaves the row as it was.
    if (kind == PIECE_SORT_LINK && n->links.size() > before)
        if (HTML_ELEMENT_NODE* row = enclosing_row(n))
            row->row_kind = HTML_ROW_HEADER;
}

void layout_block(HTML_ELEMENT_NODE* n)
{
    HTML_ELEMENT_NODE* p = n->parent;
    // A block that starts beside inline content (a picture) shares its
    // line; the block's end ends that line below the tallest thing on it.
    const bool beside = !at_line_start(p);
    // Read before the text moves the parent's cursor. With a line at y 100 holding a picture 60
    // high, this is 160, and the block's end puts the cursor there or lower.
    const int32_t shared_line_bottom = p->cursor_y + p->line_height;
    // The block's own text flows in the parent's lines, while its children are laid out inside the
    // block, with the cursor layout_text_node has just set.
    layout_text_node(n, header_kind_of(n) != 0 ? PIECE_SORT_LINK : PIECE_LABEL);
    n->line_height = n->text_height;
    layout_children(n);
    p->cursor_x = clamp16(line_start(p));
    p->line_height = p->text_height;
    // The children moved the block's cursor and not the parent's, so the parent is brought below
    // the block here. Without children, the text itself has moved the parent's cursor as far as it
    // goes.
    if (!n->children.empty())
        p->cursor_y = clamp16(std::max<int32_t>(p->cursor_y, n->offset_y + n->height + margin_bottom(n)));
    if (beside)
        p->cursor_y = clamp16(std::max<int32_t>(p->cursor_y, shared_line_bottom));
    grow(p, n->offset_x + n->width, n->offset_y + n->height + margin_bottom(n));
}

void finish_inline(HTML_ELEMENT_NODE* n, WM_SCREEN_OBJECT* widget, int32_t w, int32_t h)
{
    // Puts a finished box at the parent's cursor, on the current line. Unlike text it does not
    // wrap: a box wider than the room left runs on, and grow widens the parents that have no fixed
    // width.
    HTML_ELEMENT_NODE* p = n->parent;
    const int32_t pl = padding(n, HTML_LEFT), pt = padding(n, HTML_TOP);
    n->offset_x = p->cursor_x;
    n->offset_y = p->cursor_y;
    if (widget != nullptr)
        place_widget(widget, p->cursor_x + pl, p->cursor_y + pt);
    n->width = clamp16(w + pl + padding(n, HTML_RIGHT));
    n->height = clamp16(h + pt + padding(n, HTML_BOTTOM));
    p->cursor_x = clamp16(p->cursor_x + n->width);
    if (p->line_height < n->height + margin_bottom(n))
        p->line_height = clamp16(n->height + margin_bottom(n));
    grow(p, p->cursor_x, p->cursor_y + p->line_height);
}

// A picture by its src; the view's person pictures are drawn by the game.
bool picture_of(const std::string& src, IMAGE* picture)
{
    // Resolves the name from the folder of the view being laid out, so it may be called during
    // layout_body alone. A path that does not resolve gives false and no picture.
    FOLDER folder;
    std::string name;
    if (!html_resolve_path(*layout_view, layout_view->folder, src, false, &folder, &name))
        return false;
    return load_html_picture(folder, name, picture);
}

void layout_img(HTML_ELEMENT_NODE* n)
{
    set_unset_box(n, 0, 0);
    const std::string& src = n->link;
    // A source ending in "pixel.gif" is a spacer: the file is not opened, and a label without text
    // or background takes up the width and height the node asks for.
    if (src.size() >= 9 && src.compare(src.size() - 9, 9, "pixel.gif") == 0) {
        auto* spacer = new WM_SCRIPT(&html_text_style, 0, 0, clamp16(n->width - 1), clamp16(n->height - 1), "");
        spacer->draw_background = false;
        spacer->width = n->width;
        spacer->height = n->height;
        n->labels.push_back(spacer);
        finish_inline(n, spacer, n->width, n->height);
        return;
    }
    IMAGE picture;
    // A picture that cannot be read takes no room: the size becomes 0 and the parent's cursor
    // stays, so the line goes on as if the node were not there.
    if (!picture_of(src, &picture) || picture.width <= 0 || picture.height <= 0) {
        n->width = n->height = 0;
        return;
    }
    int32_t w = picture.width, h = picture.height;
    if (n->width_set && n->height_set && n->width > 0 && n->height > 0) {
        w = n->width;
        h = n->height;
    } else if (n->width_set && n->width > 0) {
        // With one side given, the other keeps the proportions. A picture of 200 by 100 asked for
        // at width 50 gets the height 100 * 50 / 200 = 25. The height is worked out first, while w
        // still holds the picture's own width.
        h = int32_t(int64_t(h) * n->width / w);
        w = n->width;
    } else if (n->height_set && n->height > 0) {
        w = int32_t(int64_t(w) * n->height / h);
        h = n->height;
    }
    // The division may round a side down to 0: a picture of 1000 by 4 at width 100 gets the height
    // 0. Such a picture, or one with a side above 4096, makes no widget and leaves the cursor
    // alone.
    if (w < 1 || h < 1 || w > 4096 || h > 4096)
        return;
    if (w != picture.width || h != picture.height)
        picture.scale_to(w, h);
    auto* image = new HTML_IMAGE(clamp16(w), clamp16(h));
    image->picture.copy_image(&picture);
    image->width = clamp16(w);
    image->height = clamp16(h);
    // The text of a picture node is the address to follow; fold_linked_images puts it there when
    // the picture stood alone inside a link.
    if (!n->text.empty()) {
        image->link_target = n->text;
        image->event_callback = layout_view->callback;
        image->user_data = n;
        image->callback_code = HTML_CALLBACK_IMAGE;
        image->click_flags = WM_IMAGE_FIRE_ON_RELEASE;
        image->hand_cursor = 1;
    }
    delete n->image;
    n->image = image;
    finish_inline(n, image, w, h);
}

void layout_select(HTML_ELEMENT_NODE* n)
{
    set_unset_box(n, 0, 0);
    // A box without a usable size gets 100 by 20.
    const int16_t w = n->width >= 1 ? n->width : 100;
    const int16_t h = n->height >= 1 ? n->height : 20;
    auto* box = new HTML_LIST_BOX(n, w, h, layout_view->list_callback);
    box->on_change = n->link;
    int32_t selected = -1;
    for (HTML_ELEMENT_NODE* option : n->children) {
        if (option->type != HTML_TYPE_OPTION)
            continue;
        // This changes the option's text in the tree, which is why NODE_STATE keeps the text of
        // options and restores it before another layout.
        option->trim_text();
        // An option without a value or without a text is left out of the box. A value that does
        // not start with a number is read as 0 by strtol.
        if (option->link.empty() || option->text.empty())
            continue;
        const int32_t value = int32_t(strtol(option->link.c_str(), nullptr, 10));
        box->add_item(option->text.c_str(), false, value);
        if (option->selected)
            selected = box->item_count - 1;
    }
    if (selected >= 0)
        box->select_index(selected, true);
    box->width = w;
    box->height = h;
    delete n->list_box;
    n->list_box = box;
    finish_inline(n, box, w, h);
}

void layout_list(HTML_ELEMENT_NODE* n)
{
    HTML_ELEMENT_NODE* p = n->parent;
    set_unset_box(n, 0, 0);
    // A list starts on a line of its own, so content already on the line ends it first.
    if (!at_line_start(p))
        new_line(p);
    n->offset_x = p->cursor_x;
    n->offset_y = p->cursor_y;
    n->cursor_x = clamp16(line_start(n));
    n->cursor_y = clamp16(padding(n, HTML_TOP));
    n->line_height = n->text_height;
    layout_children(n);
    p->cursor_x = clamp16(p->cursor_x + n->width);
    // The whole list counts as one tall line of the parent, which lets new_line below step past
    // it. With the parent at y 50, a list 80 high and a margin of 10, the line is 90 high and the
    // next one starts at 140.
    p->line_height = clamp16(std::max<int32_t>(p->line_height, n->height + margin_bottom(n)));
    grow(p, n->offset_x + n->width, n->offset_y + n->height + margin_bottom(n));
    new_line(p);
}

void layout_list_item(HTML_ELEMENT_NODE* n)
{
    // The item stands at the list's cursor and lays its children out in its own box. As with the
    // list itself, its height becomes the height of the list's line, so the next item starts below
    // it.
    HTML_ELEMENT_NODE* list = n->parent;
    set_unset_box(n, 0, 0);
    n->offset_x = list->cursor_x;
    n->offset_y = list->cursor_y;
    n->cursor_x = clamp16(line_start(n));
    n->cursor_y = clamp16(padding(n, HTML_TOP));
    n->line_height = n->text_height;
    IMAGE bullet;
    if (!n->link.empty() && picture_of(n->link, &bullet) && bullet.width > 0) {
        auto* image = new HTML_IMAGE(clamp16(bullet.width), clamp16(bullet.height));
        image->picture.copy_image(&bullet);
        image->width = clamp16(bullet.width);
        image->height = clamp16(bullet.height);
        // The bullet stands at the item's padding, left of the indented content, and is centred on
        // the first line of text: text 14 high and a bullet 8 high put it 3 pixels down. One
        // taller than the text starts at the top. It does not move any cursor.
        place_widget(image, list->cursor_x + padding(n, HTML_LEFT),
                     list->cursor_y + std::max(0, (n->text_height - bullet.height) / 2));
        delete n->image;
        n->image = image;
    }
    layout_children(n);
    list->line_height = clamp16(std::max<int32_t>(list->line_height, n->height + margin_bottom(n)));
    list->cursor_x = clamp16(list->cursor_x + n->width);
    grow(list, n->offset_x + n->width, n->offset_y + n->height + margin_bottom(n));
    new_line(list);
}

// A limit above 0 is the widest the cell may be drawn: its text wraps
// inside it rather than running over the next column.
void layout_cell(HTML_ELEMENT_NODE* cell, HTML_ELEMENT_NODE* row, HTML_TABLE* table, int32_t limit)
{
    // Paddings the page left unset take the table's cell padding, so this has to come before the
    // limit is worked out from them.
    set_unset_box(cell, table->cell_padding, 0);
    if (limit > 0) {
        // A spanning cell hands its own max_width on whole, so it loses its
        // paddings here; every content keeps at least a pixel to wrap in.
        const int32_t pads = padding(cell, HTML_LEFT) + padding(cell, HTML_RIGHT);
        const bool spanning = cell->span_owner == nullptr && cell->colspan > 1;
        // With a limit of 100 and paddings of 2 and 2, a plain cell gets 100 and inherit_metrics
        // takes off the 4 later; a spanning cell gets 96, which is handed on as it is. The content
        // has 96 pixels to wrap in either way.
        const int32_t mw = std::max<int32_t>(spanning ? limit - pads : limit, spanning ? 1 : pads + 1);
        if (cell->max_width < 0 || cell->max_width > mw)
            cell->max_width = clamp16(mw);
    }
    cell->cursor_x = clamp16(padding(cell, HTML_LEFT));
    cell->cursor_y = clamp16(padding(cell, HTML_TOP));
    cell->line_height = cell->text_height;
    const size_t c = size_t(cell->column);
    // The first cell to give a width fixes the column, and cells further down without a width take
    // it over. Setting width_set on these makes their content wrap at that width. Both changes are
    // undone by restore_layout_state before the rows are laid out again.
    if (cell->width_set && cell->width > 0) {
        table->set_min_column_width(cell->column, cell->width, cell->colspan);
        table->fixed[c] = 1;
        table->fixed_widths[c] = cell->width;
    } else if (table->fixed[c]) {
        cell->width = table->fixed_widths[c];
        cell->width_set = true;
    }
    // Makes even an empty cell as large as its paddings and reports that to the column: paddings
    // of 2 on each side give a cell of 4 by 4.
    grow(cell, padding(cell, HTML_LEFT), padding(cell, HTML_TOP));
    layout_children(cell);
    // The last line may not have been counted yet, so the cell is made to reach down to its end. A
    // cell without children keeps just its paddings.
    if (cell->height < cell->cursor_y + cell->line_height + padding(cell, HTML_BOTTOM) && !cell->children.empty())
        grow(cell, cell->cursor_x, cell->cursor_y + cell->line_height);
    if (cell->width_set) {
        // A cell of a given width keeps it, but its column is as wide as
        // what cannot wrap inside it (a long word, a picture).
        int32_t right = 0;
        for (const HTML_ELEMENT_NODE* child : cell->children)
            right = std::max<int32_t>(right, child->offset_x + child->width);
        table->set_min_column_width(cell->column, right + padding(cell, HTML_RIGHT), cell->colspan);
    }
    // The tallest cell so far decides the row; layout_rows takes this as the row's height once its
    // cells are done.
    row->line_height = clamp16(std::max<int32_t>(row->line_height, cell->height));
    row->cursor_x = clamp16(row->cursor_x + table->get_column_width(cell->column, 1));
}

// What laying out a table's rows changes on the nodes below it, kept so the
// rows can be laid out again at narrower columns.
struct NODE_STATE {
    // Styles are not kept: the paddings, header kinds and link colours that a layout writes into
    // them come out the same the next time.
    HTML_ELEMENT_NODE* node;
    bool width_set, height_set;
    int16_t width, height, offset_x, offset_y, cursor_x, cursor_y, max_width;
    int16_t line_height, text_height, space_width, content_height, row, column;
    HTML_TABLE* table;
    uint8_t row_kind;
    std::string option_text;  // an option's text is decoded when laid out
};

void save_layout_state(HTML_ELEMENT_NODE* n, std::vector<NODE_STATE>* saved)
{
    // Walks the whole tree below the table, nested tables included, but leaves out the table node
    // itself. Its size is not touched by the rows, because grow ends at their cells.
    for (HTML_ELEMENT_NODE* child : n->children) {
        saved->push_back({child, child->width_set, child->height_set, child->width, child->height, child->offset_x,
                          child->offset_y, child->cursor_x, child->cursor_y, child->max_width, child->line_height,
                          child->text_height, child->space_width, child->content_height, child->row, child->column,
                          child->table, child->row_kind,
                          child->type == HTML_TYPE_OPTION ? child->text : std::string()});
        save_layout_state(child, saved);
    }
}

// Puts the saved state back and drops the widgets the layout made.
void restore_layout_state(const std::vector<NODE_STATE>& saved)
{
    // May be used just as long as the nodes still own their widgets, that is before attach_widgets
    // has given them to a container. The lists are emptied and the pointers cleared, so the next
    // layout starts without any widget.
    for (const NODE_STATE& s : saved) {
        HTML_ELEMENT_NODE* n = s.node;
        n->width_set = s.width_set;
        n->height_set = s.height_set;
        n->width = s.width;
        n->height = s.height;
        n->offset_x = s.offset_x;
        n->offset_y = s.offset_y;
        n->cursor_x = s.cursor_x;
        n->cursor_y = s.cursor_y;
        n->max_width = s.max_width;
        n->line_height = s.line_height;
        n->text_height = s.text_height;
        n->space_width = s.space_width;
        n->content_height = s.content_height;
        n->row = s.row;
        n->column = s.column;
        n->table = s.table;
        n->row_kind = s.row_kind;
        if (n->type == HTML_TYPE_OPTION)
            n->text = s.option_text;
        for (WM_SCREEN_OBJECT* label : n->labels)
            delete label;
        n->labels.clear();
        for (HTML_LINK* link : n->links)
            delete link;
        n->links.clear();
        delete n->image;
        n->image = nullptr;
        delete n->list_box;
        n->list_box = nullptr;
    }
}

// Lays out the rows into a new column table of the node; limits, when
// given, are the widths the columns may take. False for too many columns.
bool layout_rows(HTML_ELEMENT_NODE* t, const std::vector<int16_t>* limits)
{
    // The old column table goes, so a pointer to it taken before this call is dead afterwards;
    // callers read t->own_table again.
    delete t->own_table;
    auto* table = new HTML_TABLE(t->style->cell_padding);
    t->own_table = table;
    int16_t row_index = 0;
    bool fits = true;
    for (HTML_ELEMENT_NODE* row : t->children) {
        if (row->type != HTML_TYPE_TR)
            continue;
        inherit_metrics(row);
        // In a table of fixed width the rows may use that width, even where the room passed down
        // by the parents is another.
        if (t->width_set)
            row->max_width = t->width;
        set_unset_box(row, 0, 0);
        row->cursor_x = 0;
        row->cursor_y = 0;
        row->line_height = 0;
        row->row = row_index;
        int32_t column = 0;
        for (HTML_ELEMENT_NODE* cell : row->children) {
            if (!cell->is_cell())
                continue;
            // When the table takes no more columns, the rest of this row is skipped and the next
            // rows go on. Skipped cells do not get this table, and layout_table and the other
            // passes over columns tell them apart by that.
            if (!table->resize(column + 1)) {
                fits = false;
                break;
            }
            cell->table = table;
            cell->row = row_index;
            cell->column = int16_t(column++);
            // A cell standing in for part of a spanning cell takes up a column number but has no
            // content of its own to lay out.
            if (cell->span_owner != nullptr)
                continue;
            inherit_metrics(cell);
            int32_t limit = 0;
            // A spanning cell may use the widths of the columns it covers together: limits of 50,
            // 60 and 70 give a cell at column 1 spanning two a limit of 130. A colspan of 0 counts
            // as one column.
            if (limits != nullptr)
                for (int32_t c = cell->column; c < cell->column + std::max<int32_t>(cell->colspan, 1) &&
                                               c < int32_t(limits->size());
                     ++c)
                    limit += (*limits)[size_t(c)];
            layout_cell(cell, row, table, limit);
        }
        row->height = row->line_height;
        ++row_index;
    }
    return fits;
}

std::vector<int16_t> column_widths_of(const HTML_TABLE* table)
{
    // Copies just the columns in use. The copy outlives the table, which the next layout_rows
    // deletes.
    return std::vector<int16_t>(table->column_widths.begin(), table->column_widths.begin() + table->column_count);
}

// Cells spanning columns widen the columns they span to their own width.
void spread_spanning_cells(HTML_ELEMENT_NODE* t, HTML_TABLE* table)
{
    // Runs after the rows are done, when the single columns have their widths. The span is cut to
    // the columns there are: a colspan of 5 at column 2 of a table with 4 columns widens 2.
    for (HTML_ELEMENT_NODE* row : t->children)
        for (HTML_ELEMENT_NODE* cell : row->children)
            if (cell->is_cell() && cell->span_owner == nullptr && cell->colspan > 1 && cell->table == table)
                table->increase_column_width(cell->column, cell->width, std::min<int32_t>(
                    cell->colspan, table->column_count - cell->column));
}

// The narrowest widths of a table's columns do not depend on where the
// table stands, so a nested table finds them once per layout, however
// often the tables around it lay it out again.
std::unordered_map<const HTML_ELEMENT_NODE*, std::vector<int16_t>> least_widths_found;

// The narrowest each column can be drawn without cutting its content: the
// rows laid out with no room, so every text breaks at each blank and what
// cannot break (a word, a picture, a nested table at its own narrowest)
// sets the width. Leaves the rows laid out that way.
std::vector<int16_t> least_column_widths(HTML_ELEMENT_NODE* t, const std::vector<NODE_STATE>& fresh)
{
    restore_layout_state(fresh);
    // A limit of one pixel for each column makes layout_cell leave hardly any room, so text breaks
    // at each blank. The number of columns is read before layout_rows replaces the table.
    const std::vector<int16_t> no_room(size_t(t->own_table->column_count), 1);
    layout_rows(t, &no_room);
    spread_spanning_cells(t, t->own_table);
    std::vector<int16_t> least = column_widths_of(t->own_table);
    least_widths_found[t] = least;
    return least;
}

// What one column asks of the table's width.
struct COLUMN_NEED {
    // column_needs keeps least at or below most, and makes the two equal for a fixed column.
    // share_table_width relies on that to stay at or above the least.
    int32_t least = 1;    // its content uncut
    int32_t most = 1;     // its content as wide as it goes in the table's room
    int32_t percent = 0;  // of the table's width, asked by a cell
    bool fixed = false;   // a cell gave a width in pixels: it takes no more
};

// The percentage a column's cells ask for (the largest of them).
void read_percentages(HTML_ELEMENT_NODE* t, const HTML_TABLE* table, std::vector<COLUMN_NEED>* needs)
{
    for (HTML_ELEMENT_NODE* row : t->children)
        for (HTML_ELEMENT_NODE* cell : row->children) {
            // A percentage on a spanning cell is not taken up, since it does not belong to one
            // column. Of 30 and 40 percent in the same column 40 stands, and more than 100 counts
            // as 100.
            if (!cell->is_cell() || cell->table != table || cell->span_owner != nullptr || cell->colspan > 1 ||
                cell->width_percent <= 0 || cell->column >= int32_t(needs->size()))
                continue;
            COLUMN_NEED& need = (*needs)[size_t(cell->column)];
            need.percent = std::max<int32_t>(need.percent, std::min<int32_t>(cell->width_percent, 100));
        }
}

int32_t least_sum(const std::vector<COLUMN_NEED>& needs)
{
    int32_t sum = 0;
    for (const COLUMN_NEED& need : needs)
        sum += need.least;
    return sum;
}

// The room a table may fill: the page, or less where it stands in a column.
int32_t table_room(const HTML_ELEMENT_NODE* t)
{
    const int32_t room = layout_view->page_width;
    return t->max_width > 0 && t->max_width < room ? t->max_width : room;
}

// The width the table's columns share, before it is held to their least:
// a width in pixels, a percentage of the room, or else as wide as the
// content goes, percentages of columns included, within the room.
int32_t wanted_table_width(const HTML_ELEMENT_NODE* t, const std::vector<COLUMN_NEED>& needs)
{
    // A width in pixels comes before a percentage, and either before what the columns ask for.
    if (t->width_set)
        return t->width;
    if (t->width_percent > 0) {
        // Half of a max_width of 400 gives 200. Where nothing limits the table, the parent's
        // present width is the base.
        const int32_t base = t->max_width > 0 ? t->max_width : t->parent->width;
        return int32_t(int64_t(base) * t->width_percent / 100);
    }
    int64_t sum = 0, for_percent = 0, others = 0;
    int32_t percent = 0;
    for (const COLUMN_NEED& need : needs) {
        sum += need.most;
        if (need.percent > 0) {
            for_percent = std::max<int64_t>(for_percent, int64_t(need.most) * 100 / need.percent);
            percent += need.percent;
        } else {
            others += need.most;
        }
    }
    // The table has to be wide enough for each percentage to hold its column. A column going to
    // 100 at 25 percent asks for a table of 400; another going to 60 shares the other 75 percent
    // and asks for 80. The sum is 160, so 400 stands, or the room if that is less.
    int64_t most = std::max(sum, for_percent);
    // At 100 percent or more nothing is left over for the other columns, and the division would
    // have no positive divisor, so they are not counted in.
    if (percent > 0 && percent < 100)
        most = std::max<int64_t>(most, others * 100 / (100 - percent));
    return int32_t(std::min<int64_t>(most, table_room(t)));
}

// Moves the columns from their from-widths toward their to-widths by the
// amount, each in proportion to the way it has to go; the last column that
// moves takes what the division leaves.
void move_toward(const std::vector<size_t>& columns, const std::vector<int32_t>& from,
                 const std::vector<int32_t>& to, int64_t amount, std::vector<int32_t>* widths)
{
    // From 10 and 20 toward 40 and 30 by 20: the ways are 30 and 10, so the first moves 30 * 20 /
    // 40 = 15 and the last takes the other 5, giving 25 and 25. The amount must lie between 0 and
    // the sum of the ways, or a column would end outside its two widths.
    int64_t span = 0;
    size_t last = SIZE_MAX;
    for (size_t c : columns)
        if (to[c] > from[c]) {
            span += to[c] - from[c];
            last = c;
        }
    int64_t given = 0;
    for (size_t c : columns) {
        (*widths)[c] = from[c];
        // A column with nowhere to go keeps its from-width, which was set above. The test on span
        // also keeps the division from meeting a 0.
        if (span <= 0 || to[c] <= from[c])
            continue;
        const int64_t step = c == last ? amount - given : (to[c] - from[c]) * amount / span;
        (*widths)[c] = int32_t(from[c] + step);
        given += step;
    }
}

// Width beyond what the columns ask for, shared alike, the last taking
// the remainder.
void share_alike(const std::vector<size_t>& columns, int32_t extra, std::vector<int32_t>* widths)
{
    // An extra of 10 over three columns gives 3, 3 and 4, so the widths add up exactly.
    if (columns.empty() || extra <= 0)
        return;
    const int32_t open = int32_t(columns.size());
    for (size_t c : columns)
        (*widths)[c] += extra / open + (c == columns.back() ? extra % open : 0);
}

// The columns' widths at the table width, never one below its least: the
// columns with a percentage first, the others share what is left from
// their least toward their most, and width beyond every most is shared
// alike. Where the others cannot get their least, the percentages give way.
std::vector<int32_t> share_table_width(const std::vector<COLUMN_NEED>& needs, int32_t width)
{
    const size_t n = needs.size();
    std::vector<int32_t> widths(n), least(n), most(n), asked(n);
    std::vector<size_t> by_percent, others;
    int32_t fixed = 0, percent_least = 0, percent_asked = 0, others_least = 0, others_most = 0;
    for (size_t c = 0; c < n; ++c) {
        least[c] = needs[c].least;
        // The ways from least to most must not be negative for move_toward, so most is raised to
        // least where it is smaller.
        most[c] = std::max(needs[c].most, needs[c].least);
        asked[c] = std::max<int32_t>(least[c], int32_t(int64_t(width) * needs[c].percent / 100));
        if (needs[c].fixed) {
            widths[c] = least[c];
            fixed += least[c];
        } else if (needs[c].percent > 0) {
            by_percent.push_back(c);
            percent_least += least[c];
            percent_asked += asked[c];
        } else {
            others.push_back(c);
            others_least += least[c];
            others_most += most[c];
        }
    }
    // Take a width of 300, a column fixed at 60, one asking for 50 percent and one between 50 and
    // 100. The percentage gets 150, left is 90, and the last column grows from 50 to 90; together
    // they fill the 300.
    const int32_t left = width - fixed - percent_asked;
    if (left < others_least) {
        // At a width of 200, a column of 80 percent with a least of 50 asks for 160, but its
        // neighbour needs 60. The amount is 200 - 60 - 50 = 90, so it gets 140. The amount is not
        // negative because table_width_for keeps the width at or above the sum of the leasts.
        move_toward(by_percent, least, asked, width - fixed - others_least - percent_least, &widths);
        for (size_t c : others)
            widths[c] = least[c];
        return widths;
    }
    for (size_t c : by_percent)
        widths[c] = asked[c];
    if (left <= others_most) {
        move_toward(others, least, most, left - others_least, &widths);
        return widths;
    }
    for (size_t c : others)
        widths[c] = most[c];
    // The columns without a percentage take the extra, or the percentage columns if there are no
    // others. When each column is fixed both lists are empty, and the extra stays unshared.
    share_alike(others.empty() ? by_percent : others, left - others_most, &widths);
    return widths;
}

// What the columns ask for: their most from the rows as laid out first
// (in the room the table has), their least found when the table may have
// to be drawn narrower than its content goes.
std::vector<COLUMN_NEED> column_needs(HTML_ELEMENT_NODE* t, const std::vector<int16_t>& most,
                                      const std::vector<int16_t>* least)
{
    const HTML_TABLE* table = t->own_table;
    std::vector<COLUMN_NEED> needs(most.size());
    for (size_t c = 0; c < needs.size(); ++c) {
        COLUMN_NEED& need = needs[c];
        need.most = most[c];
        // Without known least widths a column cannot shrink: its least is its most. This is the
        // case while the rows stand as first laid out.
        need.least = least != nullptr && c < least->size() ? (*least)[c] : most[c];
        need.fixed = table->fixed[c] != 0;
        need.most = std::max(need.least, need.most);
        // A column of a pixel width is as wide as that, or as its content
        // where that cannot be cut to it, and no wider.
        if (need.fixed)
            need.least = need.most;
    }
    read_percentages(t, table, &needs);
    return needs;
}

int32_t table_width_for(const HTML_ELEMENT_NODE* t, const std::vector<COLUMN_NEED>& needs)
{
    // Being at least the sum of the leasts is what share_table_width builds on: a table asked to
    // be 200 wide whose columns need 260 is shared out at 260.
    return std::max(wanted_table_width(t, needs), least_sum(needs));
}

// Lays out the rows, then gives the columns their widths: as wide as their
// content goes where the table has room, else between their least and
// their most, never below the least, so no cell is drawn over the next.
// A table whose columns cannot fit its room at their least is wider than
// the room. The rows are laid out again at the widths the columns get when
// a column is narrower than its content first went.
void size_table_columns(HTML_ELEMENT_NODE* t)
{
    std::vector<NODE_STATE> fresh;
    // Has to be saved before the first layout, since each later one starts again from this state.
    save_layout_state(t, &fresh);
    // The first layout gives the columns no limits, so text wraps just where the table's room ends
    // and the widths found are the most the columns ask for.
    const bool fits = layout_rows(t, nullptr);
    if (!fits)
        error_msgbox("HTML_TABLE::resize - too many columns in a table");
    spread_spanning_cells(t, t->own_table);
    const std::vector<int16_t> most = column_widths_of(t->own_table);
    std::vector<COLUMN_NEED> needs = column_needs(t, most, nullptr);
    bool laid_out_at_most = true;
    if (fits) {
        bool percentages = false;
        for (const COLUMN_NEED& need : needs)
            percentages = percentages || need.percent > 0;
        int32_t most_sum = 0;
        for (const COLUMN_NEED& need : needs)
            most_sum += need.most;
        // The least widths cost another layout of the rows, so they are looked for just when a
        // column may have to be narrower than its most: percentages are asked for, or the table is
        // to be narrower than its content goes.
        if (percentages || wanted_table_width(t, needs) < most_sum) {
            const auto found = least_widths_found.find(t);
            std::vector<int16_t> least;
            if (found != least_widths_found.end()) {
                least = found->second;
            } else {
                least = least_column_widths(t, fresh);
                // The rows now stand in their narrowest form and have to be laid out again,
                // whatever widths the columns get. With widths found earlier they still stand at
                // their most.
                laid_out_at_most = false;
            }
            needs = column_needs(t, most, &least);
        }
    }
    const std::vector<int32_t> widths = share_table_width(needs, table_width_for(t, needs));
    bool narrower = !laid_out_at_most;
    for (size_t c = 0; c < widths.size(); ++c)
        narrower = narrower || widths[c] < needs[c].most;
    std::vector<int16_t> limits(widths.size());
    for (size_t c = 0; c < widths.size(); ++c)
        limits[c] = clamp16(std::max(widths[c], 1));
    // With too many columns the limits do not cover the cells that were left out, so the first
    // layout is kept as it is.
    if (fits && narrower) {
        restore_layout_state(fresh);
        layout_rows(t, &limits);
    }
    // Read after the last layout_rows, which may have replaced the table.
    HTML_TABLE* table = t->own_table;
    for (size_t c = 0; c < limits.size() && c < size_t(table->column_count); ++c)
        table->column_widths[c] = std::max(table->column_widths[c], limits[c]);
    spread_spanning_cells(t, table);
}

void layout_table(HTML_ELEMENT_NODE* t)
{
    HTML_ELEMENT_NODE* p = t->parent;
    // Settled before size_table_columns, which hands the value to the column table and through it
    // to cells with unset paddings.
    if (t->style->cell_padding < 0)
        t->style->cell_padding = 2;
    set_unset_box(t, 0, 0);
    if (!at_line_start(p))
        new_line(p);
    t->offset_x = p->cursor_x;
    t->offset_y = p->cursor_y;
    t->cursor_x = clamp16(padding(t, HTML_LEFT));
    t->cursor_y = clamp16(padding(t, HTML_TOP));
    size_table_columns(t);

    HTML_TABLE* table = t->own_table;
    const int32_t sum = table->get_column_width(0, table->column_count);
    // A table given 200 pixels whose columns came to 260 is 260 wide. One given more than its
    // columns need keeps its width.
    if (t->width < sum)
        t->width = clamp16(sum);
    int32_t running = 0;
    for (HTML_ELEMENT_NODE* row : t->children) {
        if (row->type != HTML_TYPE_TR)
            continue;
        row->width = t->width;
        row->offset_x = 0;
        row->offset_y = clamp16(running);
        int32_t x = 0;
        for (HTML_ELEMENT_NODE* cell : row->children) {
            // Cells beyond the last column the table would take are passed over: they have no
            // column to read a width from.
            if (!cell->is_cell() || cell->table != table)
                continue;
            const int32_t w = table->get_column_width(cell->column, 1);
            cell->width = clamp16(w);
            cell->offset_x = clamp16(x);
            // Kept before the cell is stretched to the height of its row. align_in_parent takes
            // the difference of the two as the spare room for vertical alignment.
            cell->content_height = cell->height;
            cell->height = row->height;
            cell->offset_y = 0;
            // A spanning cell gets the width of its first column here, and the cells standing in
            // for the rest get theirs. spanned_width adds them up again where the full width is
            // needed.
            x += w;
        }
        running += row->height;
    }
    if (t->height < running)
        t->height = clamp16(running);
    grow(p, t->offset_x + t->width, t->offset_y + t->height + margin_bottom(t));
    // As with lists, the table becomes one tall line of its parent, and new_line steps below it.
    p->line_height = clamp16(std::max<int32_t>(p->line_height, t->height + margin_bottom(t)));
    new_line(p);
}

void layout_node(HTML_ELEMENT_NODE* n)
{
    // The room and the text metrics must be known before any of the layouts below reads them. Rows
    // and cells do not come through here; layout_rows handles them.
    inherit_metrics(n);
    switch (n->type) {
    case HTML_TYPE_TABLE: layout_table(n); break;
    case HTML_TYPE_A: layout_text_node(n, header_kind_of(n) != 0 ? PIECE_SORT_LINK : PIECE_LINK); break;
    case HTML_TYPE_IMG: layout_img(n); break;
    case HTML_TYPE_SPAN: layout_text_node(n, header_kind_of(n) != 0 ? PIECE_SORT_LINK : PIECE_LABEL); break;
    case HTML_TYPE_DIV: case HTML_TYPE_IGNORE: case HTML_TYPE_P: layout_block(n); break;
    case HTML_TYPE_SELECT: layout_select(n); break;
    case HTML_TYPE_UL: layout_list(n); break;
    case HTML_TYPE_LI: layout_list_item(n); break;
    default:
        // Kinds that are neither listed nor headings are passed over together with what is below
        // them, and take no room.
        if (html_is_heading(n->type))
            layout_block(n);
        break;
    }
}

// ---- Alignment and positions -----------------------------------------------

int32_t available_width(const HTML_ELEMENT_NODE* p)
{
    // For a cell over several columns the room is that of the columns together. This holds after
    // layout_table has given the cells their widths.
    if (p->is_cell()) {
        const int32_t w = spanned_width(p);
        return w > 0 ? w : p->width;
    }
    return p->width;
}

void shift_node(HTML_ELEMENT_NODE* n, int32_t dx, int32_t dy)
{
    if (dx == 0 && dy == 0)
        return;
    // The widgets' places are relative to the node's parent, just like the offset, so both move by
    // the same distance. The children need no change: position_nodes works theirs out from this
    // node's new place.
    n->offset_x = clamp16(n->offset_x + dx);
    n->offset_y = clamp16(n->offset_y + dy);
    for (WM_SCREEN_OBJECT* label : n->labels)
        place_widget(label, label->x + dx, label->y + dy);
    for (HTML_LINK* link : n->links)
        place_widget(link, link->x + dx, link->y + dy);
    if (n->image != nullptr)
        place_widget(n->image, n->image->x + dx, n->image->y + dy);
    if (n->list_box != nullptr)
        place_widget(n->list_box, n->list_box->x + dx, n->list_box->y + dy);
}

// The smallest room right of a cell's children, less its right padding.
int32_t cell_free_width(HTML_ELEMENT_NODE* cell)
{
    // Worked out once per cell, before its first child moves. Aligned children share this one
    // distance and keep the gaps between them. In a cell 100 wide with right padding 5 and
    // children ending at 40 and 70, it is 30 - 5 = 25, and centring moves both by 12.
    if (cell->free_width >= 0)
        return cell->free_width;
    const int32_t avail = available_width(cell);
    int32_t free = avail;
    for (const HTML_ELEMENT_NODE* child : cell->children)
        free = std::min<int32_t>(free, avail - (child->offset_x + child->width));
    free -= padding(cell, HTML_RIGHT);
    cell->free_width = clamp16(free < 0 ? 0 : free);
    return cell->free_width;
}

void align_in_parent(HTML_ELEMENT_NODE* n)
{
    HTML_ELEMENT_NODE* p = n->parent;
    // Rows and cells stay where the table put them; their alignment has been handed to their
    // content by propagate_alignment.
    if (p == nullptr || n->style == nullptr || n->type == HTML_TYPE_TR || n->is_cell())
        return;
    const int32_t room = available_width(p) - padding(p, HTML_RIGHT) - (n->offset_x + n->width);
    int32_t dx = 0;
    if (n->style->text_align == HTML_ALIGN_CENTER) {
        // A single child is centred in the room right of itself, several in a cell move together
        // by the cell's free width.
        const int32_t free = p->is_cell() && p->children.size() > 1 ? cell_free_width(p) : room;
        dx = free / 2;
    } else if (n->style->text_align == HTML_ALIGN_RIGHT) {
        dx = p->is_cell() ? std::min(room, cell_free_width(p)) : room;
    }
    // Content wider than its container stays at the left edge instead of moving out of it.
    if (dx < 0)
        dx = 0;
    int32_t dy = 0;
    // Vertical alignment places content inside its cell.
    if (p->is_cell()) {
        // In a cell stretched to 60 whose content is 20 high, 40 are spare: the middle moves the
        // content down by 20, the bottom by 40.
        const int32_t spare = p->height - p->content_height;
        if (n->style->vertical_align == HTML_VALIGN_MIDDLE)
            dy = spare / 2;
        else if (n->style->vertical_align == HTML_VALIGN_BOTTOM)
            dy = spare;
        if (dy < 0)
            dy = 0;
    }
    shift_node(n, dx, dy);
}

// ---- Widgets of backgrounds, borders and shadows ----------------------------

struct PAGE_PICTURES {
    // The indexes are fixed: the name tables below, the parts in draw_panel and the numbers used
    // in shadow_borders all count in this order, so a change to one needs the others changed too.
    IMAGE panel[9];   // tl, tm, tr, l, m, r, bl, bm, br
    IMAGE shadow[5];  // right, bottom, corner, end_left, end_top
};
PAGE_PICTURES* page_pictures = nullptr;
const char* const panel_names[9] = {"panel1_tl.png", "panel1_tm.png", "panel1_tr.png",
                                    "panel1_l.png",  "panel1_m.png",  "panel1_r.png",
                                    "panel1_bl.png", "panel1_bm.png", "panel1_br.png"};
const char* const shadow_names[5] = {"shadow_right.png", "shadow_bottom.png", "shadow_corner.png",
                                     "shadow_end_left.png", "shadow_end_top.png"};

WM_SCRIPT* colour_label(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t colour)
{
    // The text is empty, so the label serves as a plain rectangle of the colour. Backgrounds and
    // borders are both made of these.
    auto* label = new WM_SCRIPT("", 0, 0, clamp16(w - 1), clamp16(h - 1), html_fonts.regular, 14, 14, 0, colour, true,
                                0);
    label->frame_style = 0;
    label->shading_flags = 0;
    label->width = clamp16(w);
    label->height = clamp16(h);
    label->x = clamp16(x);
    label->y = clamp16(y);
    return label;
}

HTML_IMAGE* picture_widget(const IMAGE* source, int32_t x, int32_t y, int32_t w, int32_t h)
{
    auto* image = new HTML_IMAGE(clamp16(w), clamp16(h));
    // Without a usable source or size the widget is still made, with no picture in it, so a
    // missing frame piece does not stop the page from being built. The source is copied before it
    // is scaled and keeps its size for the next use.
    if (source != nullptr && source->width > 0 && source->height > 0 && w > 0 && h > 0) {
        image->picture.copy_image(source);
        if (source->width != w || source->height != h)
            image->picture.scale(w, h, false);
    }
    image->width = clamp16(w);
    image->height = clamp16(h);
    image->x = clamp16(x);
    image->y = clamp16(y);
    return image;
}

void add_to_container(WM_SCREEN_OBJECT* container, WM_SCREEN_OBJECT* widget)
{
    // Takes the widget over in either case. Without a container it is gone after the call, so
    // callers set its fields first and do not touch it afterwards.
    if (container != nullptr)
        container->add_child(widget, false);
    else
        delete widget;
}

// The process-wide cache of background pictures, each file decoded once.
struct BACKGROUND_PICTURE {
    std::string path;
    // Held through a pointer, so the picture stays at its address when the vector grows and
    // addresses handed out earlier remain good.
    std::unique_ptr<IMAGE> picture;
};
std::vector<BACKGROUND_PICTURE>& background_cache()
{
    static std::vector<BACKGROUND_PICTURE> cache;
    return cache;
}

const IMAGE* background_picture(const std::string& folder_path, const std::string& name)
{
    // The result belongs to the cache and lives until clear_hint_list. A file that could not be
    // loaded, or is neither jpg nor png, is kept as an empty picture, so it is not tried again for
    // each node that names it.
    const std::string path = folder_path + "/" + name;
    for (const BACKGROUND_PICTURE& entry : background_cache())
        if (entry.path == path)
            return entry.picture.get();
    auto picture = std::make_unique<IMAGE>();
    const size_t dot = name.rfind('.');
    const std::string ext = dot == std::string::npos ? "" : name.substr(dot + 1);
    FOLDER folder;
    if ((strcasecmp(ext.c_str(), "jpg") == 0 || strcasecmp(ext.c_str(), "png") == 0) &&
        folder.set_path_if_exists(folder_path.c_str()))
        load_image(picture.get(), &folder, name.c_str(), -1, -1);
    background_cache().push_back({path, std::move(picture)});
    return background_cache().back().picture.get();
}

void tile_background(HTML_ELEMENT_NODE* n, WM_SCREEN_OBJECT* container)
{
    const HTML_STYLE* s = n->style;
    const IMAGE* tile = background_picture(s->background_folder, s->background_image);
    // An empty tile would also leave the loops below with a step of 0 and no end.
    if (tile == nullptr || tile->width <= 0 || tile->height <= 0)
        return;
    const int32_t w = n->is_cell() ? spanned_width(n) : n->width;
    const int32_t h = n->height;
    for (int32_t ty = 0; ty < h; ty += tile->height) {
        for (int32_t tx = 0; tx < w; tx += tile->width) {
            // The last tile of a row or column is cut to what is left. A tile 64 wide over 150
            // pixels gives tiles at 0, 64 and 128, the last one 22 wide; the picture is copied
            // whole and clipped to that.
            const int32_t tw = std::min<int32_t>(tile->width, w - tx), th = std::min<int32_t>(tile->height, h - ty);
            auto* image = new HTML_IMAGE(clamp16(tw), clamp16(th));
            image->picture.copy_image(tile);
            image->clip_to_rectangle = 1;
            image->width = clamp16(tw);
            image->height = clamp16(th);
            // Uses the node's place on the page, so position_nodes must have run.
            image->move_to(clamp16(n->x + tx), clamp16(n->y + ty));
            image->place.attached = true;
            add_to_container(container, image);
            if (!s->repeat_x)
                break;
        }
        if (!s->repeat_y)
            break;
    }
}

void draw_panel(HTML_ELEMENT_NODE* n, WM_SCREEN_OBJECT* container)
{
    const IMAGE* pieces = page_pictures != nullptr ? page_pictures->panel : nullptr;
    const auto piece = [&](int32_t i) { return pieces != nullptr ? &pieces[i] : nullptr; };
    const auto size_of = [&](int32_t i, bool w) {
        const IMAGE* p = piece(i);
        return p != nullptr ? (w ? p->width : p->height) : 0;
    };
    // The left width and top height come from piece 0, the right width from 2 and the bottom
    // height from 6. A table 200 wide with corners of 10 and 12 leaves 178 for the stretched
    // middle. Without loaded pictures the corners are 0, and the middle alone covers the table.
    const int32_t cw = size_of(0, true), ch = size_of(0, false);
    const int32_t rw = size_of(2, true), bh = size_of(6, false);
    const int32_t w = n->width, h = n->height;
    const int32_t x0 = n->x, y0 = n->y;
    const int32_t mid_w = std::max(0, w - cw - rw), mid_h = std::max(0, h - ch - bh);
    const struct {
        int32_t i, x, y, w, h;
    } parts[9] = {{0, 0, 0, cw, ch},         {1, cw, 0, mid_w, ch},         {2, w - rw, 0, rw, ch},
                  {3, 0, ch, cw, mid_h},     {4, cw, ch, mid_w, mid_h},     {5, w - rw, ch, rw, mid_h},
                  {6, 0, h - bh, cw, bh},    {7, cw, h - bh, mid_w, bh},    {8, w - rw, h - bh, rw, bh}};
    for (const auto& part : parts) {
        if (part.w <= 0 || part.h <= 0)
            continue;
        HTML_IMAGE* image = picture_widget(piece(part.i), x0 + part.x, y0 + part.y, part.w, part.h);
        image->place.attached = true;
        add_to_container(container, image);
    }
}

bool solid(const HTML_STYLE* s, int32_t side) { return s->border_solid[side] == 1 && s->border_width[side] > 0; }

void shadow_borders(HTML_ELEMENT_NODE* n, HTML_VIEW* view, WM_SCREEN_OBJECT* container)
{
    const HTML_STYLE* s = n->style;
    const IMAGE* pics = page_pictures != nullptr ? page_pictures->shadow : nullptr;
    const auto pic = [&](int32_t i) { return pics != nullptr ? &pics[i] : nullptr; };
    const int32_t lw = solid(s, HTML_LEFT) ? s->border_width[HTML_LEFT] : 0;
    const int32_t tw = solid(s, HTML_TOP) ? s->border_width[HTML_TOP] : 0;
    if (solid(s, HTML_RIGHT)) {
        const int32_t bw = s->border_width[HTML_RIGHT];
        // The end piece keeps its own height and the strip is stretched over the rest. With a top
        // border of 1, a height of 100 and an end piece of 8, the end starts at y - 1 and the
        // strip runs 93 pixels from y + 7 to y + 100.
        const int32_t top_h = pic(4) != nullptr && pic(4)->height > 0 ? pic(4)->height : 0;
        add_to_container(container, picture_widget(pic(4), n->x + n->width, n->y - tw, bw, top_h));
        add_to_container(container, picture_widget(pic(0), n->x + n->width, n->y - tw + top_h, bw,
                                                   n->height + tw - top_h));
        view->border_images += 2;
    }
    if (solid(s, HTML_BOTTOM)) {
        const int32_t bh = s->border_width[HTML_BOTTOM];
        const int32_t rw = solid(s, HTML_RIGHT) ? s->border_width[HTML_RIGHT] : 0;
        const int32_t left_w = pic(3) != nullptr && pic(3)->width > 0 ? pic(3)->width : 0;
        add_to_container(container, picture_widget(pic(3), n->x - lw, n->y + n->height, left_w, bh));
        // The strip starts after the left end piece and stops at the table's right edge; the
        // corner piece then fills the square under the right shadow.
        add_to_container(container, picture_widget(pic(1), n->x - lw + left_w, n->y + n->height,
                                                   n->width + lw + rw - left_w - rw, bh));
        view->border_images += 2;
        if (rw > 0) {
            add_to_container(container, picture_widget(pic(2), n->x + n->width, n->y + n->height, rw, bh));
            ++view->border_images;
        }
    }
}

void border_labels(HTML_ELEMENT_NODE* n, HTML_VIEW* view, WM_SCREEN_OBJECT* container, bool only_top_left)
{
    const HTML_STYLE* s = n->style;
    const int32_t w = n->is_cell() ? spanned_width(n) : n->width;
    // Borders lie outside the node's box. The top and bottom ones run over the corners and the
    // side ones just along the box, so no corner is painted twice: a box 100 wide with borders of
    // 1 gets a top line of 102.
    const int32_t lw = s->border_width[HTML_LEFT] > 0 ? s->border_width[HTML_LEFT] : 0;
    const int32_t rw = s->border_width[HTML_RIGHT] > 0 ? s->border_width[HTML_RIGHT] : 0;
    const auto add = [&](int32_t x, int32_t y, int32_t bw, int32_t bh, uint32_t colour) {
        if (bw <= 0 || bh <= 0)
            return;
        WM_SCRIPT* label = colour_label(x, y, bw, bh, colour);
        add_to_container(container, label);
        ++view->border_labels;
    };
    if (solid(s, HTML_TOP))
        add(n->x - lw, n->y - s->border_width[HTML_TOP], w + lw + rw, s->border_width[HTML_TOP],
            s->border_colour[HTML_TOP]);
    if (solid(s, HTML_LEFT))
        add(n->x - lw, n->y, lw, n->height, s->border_colour[HTML_LEFT]);
    // For a table with a shadow, shadow_borders draws the right and bottom sides from pictures.
    if (only_top_left)
        return;
    if (solid(s, HTML_BOTTOM))
        add(n->x - lw, n->y + n->height, w + lw + rw, s->border_width[HTML_BOTTOM], s->border_colour[HTML_BOTTOM]);
    if (solid(s, HTML_RIGHT))
        add(n->x + w, n->y, rw, n->height, s->border_colour[HTML_RIGHT]);
}

void attach_widget(WM_SCREEN_OBJECT* widget, const HTML_ELEMENT_NODE* n, WM_SCREEN_OBJECT* container)
{
    // Adds the parent's page position to a relative place, so it must run once for each widget and
    // after position_nodes. A second call would move the widget again.
    const int32_t base_x = n->parent != nullptr ? n->parent->x : 0;
    const int32_t base_y = n->parent != nullptr ? n->parent->y : 0;
    widget->move_to(clamp16(base_x + widget->x), clamp16(base_y + widget->y));
    add_to_container(container, widget);
}

}  // namespace

// ---- Public passes ------------------------------------------------------------

WM_SCREEN_OBJECT* make_text_label(HTML_ELEMENT_NODE* node, const char* text)
{
    prepare_text_style();
    put_style(node);
    const int16_t font_size = node->style != nullptr ? node->style->font_y_size : 14;
    // The gap above the text is a quarter of the font height, rounded down: 14 gives 3 and 16
    // gives 4.
    html_text_style.border_top_gap = int16_t(font_size / 4);
    auto* label = new FIXED_SIZE_WM_SCRIPT(text != nullptr ? text : "", &html_text_style);
    label->draw_background = false;
    label->ink_overhang = 2;
    if (node->style != nullptr) {
        // Making a label is also how a node learns its metrics: a blank is measured in its style,
        // and the heights found are stored on the node. The children then inherit them.
        int32_t w = 0, h = 0;
        html_text_style.measure_text(" ", &w, &h);
        node->space_width = clamp16(w - 1);
        node->text_height = node->line_height = clamp16(h);
    }
    return label;
}

HTML_LINK* make_link(HTML_ELEMENT_NODE* node, const char* text)
{
    // Works as make_text_label does but measures nothing, so a link node keeps the text height it
    // inherited.
    prepare_text_style();
    put_style(node);
    const int16_t font_size = node->style != nullptr ? node->style->font_y_size : 14;
    html_text_style.border_top_gap = int16_t(font_size / 4);
    auto* link = new HTML_LINK(&html_text_style, text != nullptr ? text : "");
    // As a word of text: a first "J" or a last "f" may draw past the box.
    link->ink_overhang = 2;
    return link;
}

int32_t spanned_width(const HTML_ELEMENT_NODE* node)
{
    if (node->parent == nullptr || node->colspan <= 1)
        return node->width;
    // Adds the columns of the cells that stand in for the span: a cell of 50 with one such sibling
    // of 60 is 110 wide. A node with a colspan of 1 or less is just its own width.
    int32_t w = node->width;
    for (const HTML_ELEMENT_NODE* sibling : node->parent->children)
        if (sibling->span_owner == node)
            w += sibling->width;
    return w;
}

void fold_linked_images(HTML_ELEMENT_NODE* node)
{
    // Goes through the children first. A link's layout places its text and not its children, so a
    // picture standing alone in a link is turned into a picture node that carries the address.
    for (HTML_ELEMENT_NODE* child : node->children)
        fold_linked_images(child);
    if (node->type != HTML_TYPE_A || node->children.size() != 1)
        return;
    HTML_ELEMENT_NODE* img = node->children[0];
    if (img->type != HTML_TYPE_IMG || !img->children.empty())
        return;
    node->type = HTML_TYPE_IMG;
    // The address has to be moved into text before link is overwritten with the picture's source.
    // layout_img reads the two in these roles.
    node->text = node->link;
    node->link = img->link;
    node->width = img->width;
    node->width_percent = img->width_percent;
    node->height = img->height;
    node->width_set = img->width_set;
    node->height_set = img->height_set;
    if (node->style != nullptr && img->style != nullptr) {
        node->style->text_align = img->style->text_align;
        node->style->text_align_unset = img->style->text_align_unset;
    }
    // The list is emptied before the picture node is deleted, so the link is not left pointing at
    // it.
    node->children.clear();
    delete img;
}

void layout_body(HTML_ELEMENT_NODE* body, HTML_VIEW* view)
{
    if (body == nullptr || view == nullptr)
        return;
    prepare_text_style();
    layout_view = view;
    put_style(body);
    body->offset_x = body->offset_y = 0;
    // A body whose page gave no paddings gets 5 on each side; a content width of 380 then leaves
    // 370 for the page.
    set_unset_box(body, 5, 0);
    const int32_t pads = padding(body, HTML_LEFT) + padding(body, HTML_RIGHT);
    body->cursor_x = clamp16(padding(body, HTML_LEFT));
    body->cursor_y = clamp16(padding(body, HTML_TOP));
    body->width = clamp16(view->content_width - pads);
    body->width_set = true;
    view->page_width = body->width;
    body->max_width = body->width;
    // The body is where inherited metrics start. An empty label is made for the measuring it does
    // on the way and deleted at once.
    if (body->text_height == 0)
        delete make_text_label(body, "");
    body->line_height = body->text_height;
    // The widths are kept by node address, and a later page may have a node at the same address,
    // so the map is emptied before and after.
    least_widths_found.clear();
    layout_children(body);
    least_widths_found.clear();
    layout_view = nullptr;
}

void propagate_alignment(HTML_ELEMENT_NODE* node, int32_t text_align, int32_t vertical_align)
{
    HTML_STYLE* s = node->style;
    if (s != nullptr) {
        // Fills in just what the page left open; 0 stands for no alignment to hand down.
        if (text_align != 0 && s->text_align_unset) {
            s->text_align = text_align;
            s->text_align_unset = false;
        }
        if (vertical_align != 0 && s->vertical_align_unset) {
            s->vertical_align = vertical_align;
            s->vertical_align_unset = false;
        }
    }
    int32_t down_text = 0, down_vertical = 0;
    if (s != nullptr && (node->type == HTML_TYPE_TR || node->is_cell())) {
        // A row or cell does not move itself but hands its alignment to its content. The inline
        // and block kinds below pass on what came from above. Other kinds, tables among them, pass
        // on none, so a centred cell does not centre the text in the cells of a table inside it.
        down_text = s->text_align;
        down_vertical = s->vertical_align;
        s->text_align = s->vertical_align = 0;
    } else if (s != nullptr &&
               (node->type == HTML_TYPE_A || node->type == HTML_TYPE_SPAN || node->type == HTML_TYPE_DIV ||
                node->type == HTML_TYPE_IGNORE || node->type == HTML_TYPE_P || html_is_heading(node->type))) {
        down_text = text_align;
        down_vertical = vertical_align;
    }
    for (HTML_ELEMENT_NODE* child : node->children)
        propagate_alignment(child, down_text, down_vertical);
}

void position_nodes(HTML_ELEMENT_NODE* node)
{
    // Alignment changes the offset, so it comes before the position is worked out. The node's
    // position must be final before the children, which add theirs to it.
    align_in_parent(node);
    node->x = clamp16((node->parent != nullptr ? node->parent->x : 0) + node->offset_x);
    node->y = clamp16((node->parent != nullptr ? node->parent->y : 0) + node->offset_y);
    for (HTML_ELEMENT_NODE* child : node->children)
        position_nodes(child);
}

bool paints_background(const HTML_ELEMENT_NODE* node)
{
    // A cell that stands in for part of a span paints nothing, since the box of the spanning cell
    // already covers its columns.
    return (node->type == HTML_TYPE_TABLE || node->type == HTML_TYPE_TR || node->is_cell()) &&
           node->span_owner == nullptr && node->style != nullptr &&
           node->style->background_colour != HTML_UNSET_COLOUR;
}

void add_panel_script(HTML_ELEMENT_NODE* node, HTML_VIEW* view)
{
    // A box takes the colour its parent's box already paints under it from
    // there; a parent that paints no box (a div) leaves it to its children.
    const HTML_ELEMENT_NODE* parent = node->parent;
    if (paints_background(node) &&
        (parent == nullptr || !paints_background(parent) ||
         parent->style->background_colour != node->style->background_colour)) {
        if (!node->labels.empty())
            error_msgbox("HTML_ELEMENT_NODE::add_panel_script - node should not have any scripts");
        const int32_t w = node->is_cell() ? spanned_width(node) : node->width;
        // Placed relative to the parent, as every widget of a node is.
        WM_SCRIPT* label = colour_label(node->offset_x, node->offset_y, w, node->height,
                                        node->style->background_colour);
        // Placed first in the list, so it is attached ahead of the node's other labels.
        // attach_widgets later turns its relative place into a page position, as for any label.
        node->labels.insert(node->labels.begin(), label);
        ++view->background_labels;
    }
    for (HTML_ELEMENT_NODE* child : node->children)
        add_panel_script(child, view);
}

void add_border_script(HTML_ELEMENT_NODE* node, HTML_VIEW* view, WM_SCREEN_OBJECT* container)
{
    if (node->style != nullptr && node->span_owner == nullptr) {
        if (node->type == HTML_TYPE_TABLE) {
            // A panel table gets its frame from draw_panel and no borders here. One with a shadow
            // gets the top and left as coloured lines and the other two sides as pictures.
            if (!node->style->panel) {
                border_labels(node, view, container, node->style->shadow);
                if (node->style->shadow)
                    shadow_borders(node, view, container);
            }
        } else {
            border_labels(node, view, container, false);
        }
    }
    for (HTML_ELEMENT_NODE* child : node->children)
        add_border_script(child, view, container);
}

void attach_widgets(HTML_ELEMENT_NODE* node, HTML_VIEW* view, WM_SCREEN_OBJECT* container)
{
    // Background tiles and panels are added before the node's own widgets, and the node's widgets
    // before those of its children.
    if (node->style != nullptr && node->style->has_background_image)
        tile_background(node, container);
    if (node->style != nullptr && node->style->panel && node->type == HTML_TYPE_TABLE)
        draw_panel(node, container);
    // Without a container the nodes go on owning their widgets, which stay at their relative
    // places.
    if (node->type != HTML_TYPE_BODY && container != nullptr) {
        // From here the container owns them; the node only points at them.
        node->widgets_attached = true;
        for (WM_SCREEN_OBJECT* label : node->labels)
            attach_widget(label, node, container);
        for (HTML_LINK* link : node->links) {
            // Both places are recorded around the move, because attach_widget overwrites x and y
            // with the page position.
            link->place.relative_x = link->x;
            link->place.relative_y = link->y;
            attach_widget(link, node, container);
            link->place.absolute_x = link->x;
            link->place.absolute_y = link->y;
            link->place.attached = true;
        }
        if (node->image != nullptr) {
            attach_widget(node->image, node, container);
            node->image->place.attached = true;
        }
        if (node->list_box != nullptr) {
            attach_widget(node->list_box, node, container);
            node->list_box->place.attached = true;
        }
    }
    for (HTML_ELEMENT_NODE* child : node->children)
        attach_widgets(child, view, container);
}

void lay_out_page(HTML_ELEMENT_NODE* body, HTML_VIEW* view, WM_SCREEN_OBJECT* container)
{
    if (body == nullptr || view == nullptr)
        return;
    // The frame and shadow pieces come from the loaded game's report images.
    if (current_database != nullptr)
        ensure_html_page_pictures(current_database->images_folder);
    // The order matters. Folding changes the tree and must precede the layout; alignment needs the
    // final sizes, and positions need the alignment. Borders and tiles read page positions, and
    // attaching comes last because it gives the widgets away and makes their places absolute.
    fold_linked_images(body);
    layout_body(body, view);
    propagate_alignment(body, 0, 0);
    position_nodes(body);
    add_panel_script(body, view);
    add_border_script(body, view, container);
    attach_widgets(body, view, container);
}

HTML_ELEMENT_NODE* cell_at_column(HTML_ELEMENT_NODE* row, int32_t column)
{
    if (row == nullptr)
        return nullptr;
    // Looks at the row's own cells and one level below a cell or row. A cell standing in for part
    // of a span has a column number too and can be the one returned.
    for (HTML_ELEMENT_NODE* child : row->children) {
        if (child->is_cell() && child->column == column)
            return child;
        if (child->type == HTML_TYPE_TR || child->is_cell())
            for (HTML_ELEMENT_NODE* inner : child->children)
                if (inner->is_cell() && inner->column == column)
                    return inner;
    }
    return nullptr;
}

int32_t get_row_height(const HTML_ELEMENT_NODE* node)
{
    // Gives the tallest single line below the node with its node's paddings, not the sum of lines:
    // children needing 14 and 30 give 30.
    int32_t best = padding(node, HTML_TOP) + padding(node, HTML_BOTTOM) + node->line_height;
    for (const HTML_ELEMENT_NODE* child : node->children)
        best = std::max(best, get_row_height(child));
    return best;
}

void move_widgets_down(HTML_ELEMENT_NODE* node, int32_t distance)
{
    // Meant for attached widgets, whose y is a page position, so the whole subtree moves by one
    // distance; a negative one moves it up. The nodes' own y and offsets are not changed here.
    const auto move = [distance](WM_SCREEN_OBJECT* widget) {
        if (widget != nullptr)
            widget->move_to(widget->x, clamp16(widget->y + distance));
    };
    for (WM_SCREEN_OBJECT* label : node->labels)
        move(label);
    for (HTML_LINK* link : node->links)
        move(link);
    move(node->image);
    move(node->list_box);
    for (HTML_ELEMENT_NODE* child : node->children)
        move_widgets_down(child, distance);
}

bool load_html_page_pictures(const FOLDER* images_folder)
{
    free_html_page_pictures();
    // The set exists from here on even if the folder is null or files are missing; its pictures
    // are then empty. ensure_html_page_pictures therefore does not try again for each page.
    page_pictures = new PAGE_PICTURES();
    if (images_folder == nullptr)
        return false;
    bool all = true;
    for (int32_t i = 0; i < 9; ++i)
        all = load_image(&page_pictures->panel[i], images_folder, panel_names[i], -1, -1) && all;
    for (int32_t i = 0; i < 5; ++i)
        all = load_image(&page_pictures->shadow[i], images_folder, shadow_names[i], -1, -1) && all;
    return all;
}

void reload_html_page_pictures(const FOLDER* images_folder)
{
    // Nothing held yet: the first page shown reads them, from this game's
    // folder, so a load that shows no page reads no picture.
    if (page_pictures == nullptr || images_folder == nullptr)
        return;
    // Read into a spare picture first: a file that is missing or cannot be
    // read leaves the picture held before.
    auto reload = [images_folder](IMAGE* held, const char* name) {
        if (!images_folder->file_exists(name))
            return;
        IMAGE read;
        // Copied into the picture already held, so a pointer given out by html_page_picture stays
        // good through a reload.
        if (load_image(&read, images_folder, name, -1, -1) && read.width > 0 && read.height > 0)
            held->copy_image(&read);
    };
    for (int32_t i = 0; i < 9; ++i)
        reload(&page_pictures->panel[i], panel_names[i]);
    for (int32_t i = 0; i < 5; ++i)
        reload(&page_pictures->shadow[i], shadow_names[i]);
}

const IMAGE* html_page_picture(const char* file_name)
{
    // The pointer belongs to the set and is dead after the set is loaded anew or freed. Names must
    // match in case too, and a picture that failed to load is returned empty and not as null.
    if (page_pictures == nullptr || file_name == nullptr)
        return nullptr;
    for (int32_t i = 0; i < 9; ++i)
        if (std::strcmp(panel_names[i], file_name) == 0)
            return &page_pictures->panel[i];
    for (int32_t i = 0; i < 5; ++i)
        if (std::strcmp(shadow_names[i], file_name) == 0)
            return &page_pictures->shadow[i];
    return nullptr;
}

void ensure_html_page_pictures(const FOLDER* images_folder)
{
    if (page_pictures == nullptr && images_folder != nullptr)
        load_html_page_pictures(images_folder);
}

void free_html_page_pictures()
{
    delete page_pictures;
    page_pictures = nullptr;
}

// Addresses given out by background_picture are dead after this. The next page reads its
// backgrounds again, which also gives files that were missing another try.
void clear_hint_list() { background_cache().clear(); }

bool load_html_picture(const FOLDER& folder, const std::string& file_name, IMAGE* picture)
{
    const size_t dot = file_name.rfind('.');
    const std::string ext = dot == std::string::npos ? "" : file_name.substr(dot + 1);
    if (strcasecmp(ext.c_str(), "png") == 0) {
        // A png such as "player_12.png" is a person's picture and is loaded by its name, without
        // looking in the folder. "player_0.png" has no id of 1 or more and is read from the folder
        // like other files.
        for (const char* prefix : {"player_", "coach_", "manager_"})
            if (file_name.rfind(prefix, 0) == 0 && find_number_after(file_name.c_str(), prefix) >= 1)
                return load_picture_by_file_name(0, file_name.c_str(), picture, 0);
        return folder.file_exists(file_name.c_str()) && load_image(picture, &folder, file_name.c_str(), -1, -1);
    }
    // The extension is compared without regard to case. Anything other than png and jpg gives
    // false, and the caller then treats the picture as missing.
    if (strcasecmp(ext.c_str(), "jpg") == 0)
        return folder.file_exists(file_name.c_str()) &&
               load_jpeg_image_file(picture, -1, -1, false, &folder, file_name.c_str());
    return false;
}
