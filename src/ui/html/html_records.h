#pragma once
// The records the in-game HTML view shares: the element types, the style
// record of a node or of a style rule, the column table of an HTML table,
// and the element node of the page tree. The parser (html_parser.h) builds
// the tree, the style code (html_style.h) fills the style records and the
// layout (html_layout.h) sizes, places and turns the nodes into widgets.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/folder.h"

class HTML_IMAGE;
class HTML_LINK;
class HTML_LIST_BOX;
class WM_SCREEN_OBJECT;

// Element types in their fixed order; html_type_name gives each its name.
enum : int32_t {
    HTML_TYPE_DOCUMENT = 0,
    HTML_TYPE_HEAD = 1,
    HTML_TYPE_META = 2,
    HTML_TYPE_STYLE = 3,
    HTML_TYPE_TITLE = 4,
    HTML_TYPE_BODY = 5,
    HTML_TYPE_TABLE = 6,
    HTML_TYPE_TR = 7,
    HTML_TYPE_TD = 8,
    HTML_TYPE_TH = 9,
    HTML_TYPE_A = 10,
    HTML_TYPE_IMG = 11,
    HTML_TYPE_SPAN = 12,
    HTML_TYPE_B = 13,
    HTML_TYPE_I = 14,
    HTML_TYPE_U = 15,
    HTML_TYPE_DIV = 16,
    HTML_TYPE_IGNORE = 17,
    HTML_TYPE_P = 18,
    HTML_TYPE_H1 = 19,
    HTML_TYPE_H6 = 24,
    HTML_TYPE_BR = 25,
    HTML_TYPE_HR = 26,
    HTML_TYPE_LINK = 27,
    HTML_TYPE_SELECT = 28,
    HTML_TYPE_OPTION = 29,
    HTML_TYPE_SCRIPT = 30,
    HTML_TYPE_FORM = 31,
    HTML_TYPE_UL = 32,
    HTML_TYPE_LI = 33,
    HTML_TYPE_THEAD = 34,
    HTML_TYPE_TBODY = 35,
    HTML_TYPE_TFOOT = 36,
    HTML_TYPE_DOCTYPE = 37,
    HTML_TYPE_COUNT = 38,
};

// The name of a type ("UNKNOWN" for any other code).
const char* html_type_name(int32_t type);
// The same into a text, as error messages take it.
void element_type_name(std::string* target, int32_t type);
inline bool html_is_heading(int32_t type) { return type >= HTML_TYPE_H1 && type <= HTML_TYPE_H6; }

// A colour holding this counts as not set everywhere in the view.
constexpr uint32_t HTML_UNSET_COLOUR = 0x02020202u;
constexpr uint32_t HTML_DEFAULT_BORDER_COLOUR = 0xFFECE9D8u;
constexpr uint8_t HTML_BORDER_STYLE_UNSET = 255;

// Font styles of a record and of the parser's inline state.
enum : int32_t { HTML_FONT_UNSET = 0, HTML_FONT_REGULAR = 1, HTML_FONT_BOLD = 2, HTML_FONT_ITALIC = 3 };
// Text alignments and vertical alignments.
enum : int32_t {
    HTML_ALIGN_NONE = 0,
    HTML_ALIGN_LEFT = 1,
    HTML_ALIGN_RIGHT = 2,
    HTML_ALIGN_CENTER = 3,
    HTML_VALIGN_TOP = 4,
    HTML_VALIGN_BOTTOM = 5,
    HTML_VALIGN_MIDDLE = 6,
};
// Sides, in the order the records hold them.
enum : int32_t { HTML_TOP = 0, HTML_BOTTOM = 1, HTML_LEFT = 2, HTML_RIGHT = 3 };

// The view's three fonts; the style records name them by their font style.
struct HTML_FONTS {
    uint8_t regular = 255;
    uint8_t bold = 255;
    uint8_t italic = 255;
    uint8_t of_style(int32_t font_style) const
    {
        return font_style == HTML_FONT_BOLD ? bold : font_style == HTML_FONT_ITALIC ? italic : regular;
    }
};
// The fonts of the view: the skin's "regular", "bold" and "italic", else
// the faces the default skin ships (italic falls back to the regular one).
extern HTML_FONTS html_fonts;
void resolve_html_fonts();

class HTML_STYLE {
public:
    // The initial values; list items indent by 12, cells align to the middle.
    explicit HTML_STYLE(int32_t element_type = -1);

    bool text_align_unset = true;
    bool vertical_align_unset = true;
    int16_t width = -1;
    int16_t height = -1;
    int16_t padding[4] = {-1, -1, -1, -1};  // top, bottom, left, right
    int16_t margin[4] = {-1, -1, -1, -1};
    int16_t cell_padding = -1;
    int16_t list_indent = 0;
    uint8_t border_solid[4] = {255, 255, 255, 255};
    uint32_t border_colour[4] = {HTML_DEFAULT_BORDER_COLOUR, HTML_DEFAULT_BORDER_COLOUR,
                                 HTML_DEFAULT_BORDER_COLOUR, HTML_DEFAULT_BORDER_COLOUR};
    int16_t border_width[4] = {-1, -1, -1, -1};
    bool border_colours_default = true;
    bool panel = false;
    int32_t font_style = HTML_FONT_UNSET;
    int16_t font_x_size = 14;
    int16_t font_y_size = 14;
    bool font_size_unset = true;
    int32_t text_align = HTML_ALIGN_NONE;
    int32_t vertical_align = HTML_ALIGN_NONE;
    // The path of the background image's folder; a text, since a folder
    // record resolves its path when made and every node has a style.
    std::string background_folder;
    bool has_background_image = false;
    bool repeat_x = true;
    bool repeat_y = true;
    uint8_t font;
    uint32_t colour = HTML_UNSET_COLOUR;
    uint32_t background_colour = HTML_UNSET_COLOUR;
    uint32_t hover_colour = 0;
    int16_t header_kind = 0;
    bool shadow = false;
    std::string background_image;
    std::string selector_tag;
    std::string selector_class;
    std::string pseudo_class;
    std::string context_class;
};

// The column table of one table node.
class HTML_TABLE {
public:
    explicit HTML_TABLE(int16_t cell_padding);
    // Grows the arrays to the count (at least the 50 columns held from the
    // start), keeping the widths already set; new columns are 1 wide, not
    // fixed. False for a count beyond the table limit.
    bool resize(int32_t new_count);
    // Raises the column's width to the width (a spanning cell: the first of
    // its columns); an index outside the columns shows an error box.
    void set_min_column_width(int32_t column, int32_t width, int32_t colspan);
    // Spreads the shortfall of the spanned columns over their unfixed ones.
    void increase_column_width(int32_t start, int32_t width, int32_t colspan);
    // The width of the columns spanned; a width of 0 or less counts as 0.
    int32_t get_column_width(int32_t start, int32_t colspan) const;

    int16_t cell_padding;
    std::vector<int16_t> column_widths;
    std::vector<uint8_t> fixed;
    std::vector<int16_t> fixed_widths;
    int16_t column_count = 0;
};

// The widest table the view lays out; more columns are parse errors.
constexpr int32_t HTML_MAX_TABLE_COLUMNS = 1000;
constexpr int32_t HTML_TABLE_INITIAL_COLUMNS = 50;

class HTML_ELEMENT_NODE {
public:
    // With a style record unless the type takes none.
    HTML_ELEMENT_NODE(int32_t type, const FOLDER* folder);
    ~HTML_ELEMENT_NODE();
    HTML_ELEMENT_NODE(const HTML_ELEMENT_NODE&) = delete;
    HTML_ELEMENT_NODE& operator=(const HTML_ELEMENT_NODE&) = delete;

    // Appends the node to the parent's children; false without a parent.
    bool assign_parent(HTML_ELEMENT_NODE* new_parent);
    // Removes the child from the children without deleting it.
    void detach_child(HTML_ELEMENT_NODE* child);
    // Decodes the entities and folds the blanks of the text.
    void trim_text();
    bool is_cell() const { return type == HTML_TYPE_TD || type == HTML_TYPE_TH; }
    bool has_text() const { return !text.empty(); }

    HTML_ELEMENT_NODE* parent = nullptr;
    std::vector<HTML_ELEMENT_NODE*> children;  // owned
    int32_t type;
    bool width_set = false, height_set = false;
    int16_t offset_x = 0, offset_y = 0;
    int16_t x = 0, y = 0;
    HTML_TABLE* table = nullptr;
    int16_t row = 0, column = 0;
    int16_t colspan = 1;
    HTML_ELEMENT_NODE* span_owner = nullptr;
    bool selected = false;
    HTML_TABLE* own_table = nullptr;           // owned
    std::vector<WM_SCREEN_OBJECT*> labels;     // owned until attached
    std::vector<HTML_LINK*> links;             // owned until attached
    HTML_LIST_BOX* list_box = nullptr;         // owned until attached
    HTML_IMAGE* image = nullptr;               // owned until attached
    HTML_STYLE* style = nullptr;               // owned
    const FOLDER* folder;
    int16_t width = 0, height = 0;
    int16_t content_height = 0;
    int16_t max_width = -1;
    int16_t width_percent = -1;
    int16_t original_row = -1;
    float sort_key = 0;
    uint8_t row_kind = 0;
    int16_t cursor_x = -1, cursor_y = -1;
    std::string text, title, link, name;
    std::string node_class;  // the first class attribute, trimmed
    int16_t space_width = 0;
    int16_t line_height = 0;
    int16_t text_height = 0;
    int16_t free_width = -1;
    bool has_nbsp = false;
    // The widgets went to the page container, which deletes them.
    bool widgets_attached = false;
};

// Row kinds.
enum : uint8_t { HTML_ROW_ORDINARY = 0, HTML_ROW_HEADER = 1, HTML_ROW_HSX = 2, HTML_ROW_HSI = 3 };
