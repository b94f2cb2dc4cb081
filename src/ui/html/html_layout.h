#pragma once
// The layout of a parsed page: one top-down flow with a cursor per
// container, tables sized from their cells' widths, sizes that grow upward
// to fit their content, then alignment, absolute positions, background and
// border labels, and finally every widget handed to the page container.
// A page is laid out once, at the view's content width.

#include <cstdint>
#include <string>

#include "ui/html/html_records.h"

struct HTML_VIEW;
class HTML_LINK;
class IMAGE;
class WM_SCREEN_OBJECT;

// The passes in the order the view runs them after a parse.
void fold_linked_images(HTML_ELEMENT_NODE* node);
void layout_body(HTML_ELEMENT_NODE* body, HTML_VIEW* view);
void propagate_alignment(HTML_ELEMENT_NODE* node, int32_t text_align, int32_t vertical_align);
void position_nodes(HTML_ELEMENT_NODE* node);
void add_panel_script(HTML_ELEMENT_NODE* node, HTML_VIEW* view);
void add_border_script(HTML_ELEMENT_NODE* node, HTML_VIEW* view, WM_SCREEN_OBJECT* container);
void attach_widgets(HTML_ELEMENT_NODE* node, HTML_VIEW* view, WM_SCREEN_OBJECT* container);
// All of them over a parsed body; the container takes every widget.
void lay_out_page(HTML_ELEMENT_NODE* body, HTML_VIEW* view, WM_SCREEN_OBJECT* container);

// A text label of the node's style; a node with a style also gets the
// width of a blank (minus one) and the height of a line of its font.
WM_SCREEN_OBJECT* make_text_label(HTML_ELEMENT_NODE* node, const char* text);
HTML_LINK* make_link(HTML_ELEMENT_NODE* node, const char* text);

// The width a spanning cell is drawn with: its column and its fillers'.
int32_t spanned_width(const HTML_ELEMENT_NODE* node);
// The first cell of the row at the column (one level into nested rows).
HTML_ELEMENT_NODE* cell_at_column(HTML_ELEMENT_NODE* row, int32_t column);
int32_t get_row_height(const HTML_ELEMENT_NODE* node);
void move_widgets_down(HTML_ELEMENT_NODE* node, int32_t distance);

// The pictures of panel frames and shadows, read from the report images
// folder when a game is set up; missing ones draw as empty pictures.
bool load_html_page_pictures(const FOLDER* images_folder);
void free_html_page_pictures();
// The same once: nothing when the pictures are held already or without a
// folder.
void ensure_html_page_pictures(const FOLDER* images_folder);
// Every opened game reads its own pictures again; a file the folder lacks
// keeps the picture held before.
void reload_html_page_pictures(const FOLDER* images_folder);
// The held picture of one of the fourteen files ("panel1_m.png", ...); null
// for another name or before any was read.
const IMAGE* html_page_picture(const char* file_name);
// Empties the background picture cache of the view.
void clear_hint_list();
// Reads the picture (jpg or png by the extension) of a folder; the person
// pictures "player_N.png", "coach_N.png", "manager_N.png" are drawn by the
// game. False when there is none.
bool load_html_picture(const FOLDER& folder, const std::string& file_name, IMAGE* picture);
