/*
 * Creates and frees the records behind the page tree: styles with their starting values, column
 * tables that grow on demand, and nodes that own their children. The type handed to a node's
 * constructor decides whether it gets a style, so code that walks the tree has to allow for a null
 * one. A style copies the regular font's id when it is made, so resolve_html_fonts has to run
 * before the first node for that id to be real. Nodes are linked through assign_parent, and
 * deleting the root then frees the whole tree.
 */
#include "ui/html/html_records.h"

#include <cstring>

#include "platform/message_boxes.h"
#include "ui/html/html_widgets.h"
#include "ui/wm/skin.h"

namespace {

// Indexed by type code, so the order must stay that of the enum. h2 to h5 have no enumerator of
// their own and take the codes 20 to 23 between HTML_TYPE_H1 and HTML_TYPE_H6.
const char* const type_names[HTML_TYPE_COUNT] = {
    "document", "head",  "meta",  "style", "title",  "body",   "table",  "tr",   "td",    "th",
    "a",        "img",   "span",  "b",     "i",      "u",      "div",    "ignore", "p",   "h1",
    "h2",       "h3",    "h4",    "h5",    "h6",     "br",     "hr",     "link", "select", "option",
    "script",   "form",  "ul",    "li",    "thead",  "tbody",  "tfoot",  "doctype",
};

// Types whose nodes carry no style record.
bool takes_no_style(int32_t type)
{
    switch (type) {
    case HTML_TYPE_DOCUMENT: case HTML_TYPE_HEAD: case HTML_TYPE_STYLE: case HTML_TYPE_TITLE:
    case HTML_TYPE_B: case HTML_TYPE_I: case HTML_TYPE_U: case HTML_TYPE_SCRIPT: case HTML_TYPE_FORM:
        return true;
    default:
        return false;
    }
}

// The longest text the normalisation looks at.
constexpr size_t TRIM_LIMIT = 32767;

// Appends one decoded character, folding blanks: a run of blanks is one,
// a line break after a blank takes the blank's place.
void put_folded(std::string* out, char c)
{
    // Only the last character written is looked at, so a blank after a line break stays: "a \n b"
    // becomes "a", a line break, a blank and "b".
    if (c == ' ' && !out->empty() && out->back() == ' ')
        return;
    if (c == '\n' && !out->empty() && out->back() == ' ') {
        out->back() = '\n';
        return;
    }
    out->push_back(c);
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

HTML_FONTS html_fonts;

void resolve_html_fonts()
{
    const auto find = [](const char* name, const char* fallback) {
        // An id of 255 counts as not found here, which is also the value html_fonts starts with.
        uint8_t id = get_font_id_by_name(name);
        if (id == 255 && fallback != nullptr)
            id = get_font_id_by_name(fallback);
        return id;
    };
    html_fonts.regular = find("regular", "DejaVuSans");
    html_fonts.bold = find("bold", "DejaVuSans-Bold");
    html_fonts.italic = find("italic", nullptr);
    // Needs the regular font to be settled already, so this comes last.
    if (html_fonts.italic == 255)
        html_fonts.italic = html_fonts.regular;
}

const char* html_type_name(int32_t type)
{
    return type >= 0 && type < HTML_TYPE_COUNT ? type_names[type] : "UNKNOWN";
}

void element_type_name(std::string* target, int32_t type)
{
    if (target != nullptr)
        *target = html_type_name(type);
}

HTML_STYLE::HTML_STYLE(int32_t element_type) : font(html_fonts.regular)
{
    if (element_type == HTML_TYPE_LI)
        list_indent = 12;
    // vertical_align_unset stays true, so this is only a default: an alignment set on the row
    // replaces it, and the cell does not hand it on to its own children.
    if (element_type == HTML_TYPE_TD || element_type == HTML_TYPE_TH)
        vertical_align = HTML_VALIGN_MIDDLE;
}

HTML_TABLE::HTML_TABLE(int16_t padding) : cell_padding(padding)
{
    // The three arrays run in parallel and must keep one length. column_count is still 0, so
    // set_min_column_width refuses every index until resize has been called.
    column_widths.assign(HTML_TABLE_INITIAL_COLUMNS, 1);
    fixed.assign(HTML_TABLE_INITIAL_COLUMNS, 0);
    fixed_widths.assign(HTML_TABLE_INITIAL_COLUMNS, 0);
}

bool HTML_TABLE::resize(int32_t new_count)
{
    if (new_count < 0 || new_count > HTML_MAX_TABLE_COLUMNS)
        return false;
    // The arrays may be longer than column_count, as with 50 entries held for 3 columns; the index
    // checks go by the count, not by the array size.
    if (size_t(new_count) > column_widths.size()) {
        column_widths.resize(size_t(new_count), 1);
        fixed.resize(size_t(new_count), 0);
        fixed_widths.resize(size_t(new_count), 0);
    }
    // The count does not shrink: resize(3) on a table of 70 columns returns true and leaves 70.
    if (new_count > column_count)
        column_count = int16_t(new_count);
    return true;
}

void HTML_TABLE::set_min_column_width(int32_t column, int32_t min_width, int32_t colspan)
{
    if (column < 0 || column >= column_count) {
        error_msgbox("HTML_TABLE::set_min_column_width - could not set column width");
        return;
    }
    // A spanning cell is spread over its columns after the rows are read.
    if (colspan > 1)
        return;
    // Widths are held in 16 bits, so a larger wish is cut to INT16_MAX instead of wrapping to a
    // negative width.
    if (min_width > column_widths[size_t(column)])
        column_widths[size_t(column)] = int16_t(min_width > INT16_MAX ? INT16_MAX : min_width);
}

void HTML_TABLE::increase_column_width(int32_t start, int32_t wanted, int32_t colspan)
{
    if (start < 0 || colspan < 1 || start + colspan > column_count) {
        error_msgbox("HTML_TABLE::increase_column_width - could not set column width");
        return;
    }
    const int32_t have = get_column_width(start, colspan);
    if (have >= wanted)
        return;
    // A first pass counts the unfixed columns and finds the last of them. With none open the span
    // simply stays narrower than wanted.
    int32_t open = 0, last = -1;
    for (int32_t c = start; c < start + colspan; ++c)
        if (!fixed[size_t(c)]) {
            ++open;
            last = c;
        }
    if (open == 0)
        return;
    // The division's remainder goes to the last open column so that the sum comes out exact: 11
    // over three open columns adds 3, 3 and 5.
    const int32_t shortfall = wanted - have;
    for (int32_t c = start; c < start + colspan; ++c)
        if (!fixed[size_t(c)])
            column_widths[size_t(c)] = int16_t(column_widths[size_t(c)] + shortfall / open +
                                               (c == last ? shortfall % open : 0));
}

int32_t HTML_TABLE::get_column_width(int32_t start, int32_t colspan) const
{
    int32_t sum = 0;
    // A span that runs past the last column is cut there without an error box, unlike in
    // increase_column_width.
    for (int32_t c = start; c < start + colspan && c < column_count; ++c) {
        if (c < 0)
            continue;
        const int32_t w = column_widths[size_t(c)];
        if (w <= 0) {
            error_msgbox("HTML_TABLE::get_column_width - column ratio should be greater than zero");
            continue;
        }
        sum += w;
    }
    return sum;
}

HTML_ELEMENT_NODE::HTML_ELEMENT_NODE(int32_t element_type, const FOLDER* view_folder)
    : type(element_type), folder(view_folder)
{
    if (!takes_no_style(type))
        style = new HTML_STYLE(type);
}

HTML_ELEMENT_NODE::~HTML_ELEMENT_NODE()
{
    // Each child deletes its own children in turn, so a child that lives on elsewhere must be
    // taken out with detach_child first.
    for (HTML_ELEMENT_NODE* child : children)
        delete child;
    // Once the page container has the widgets it deletes them, and deleting them here too would
    // free them twice. The table and the style stay with the node either way.
    if (!widgets_attached) {
        for (WM_SCREEN_OBJECT* label : labels)
            delete label;
        for (HTML_LINK* piece : links)
            delete piece;
        delete list_box;
        delete image;
    }
    delete own_table;
    delete style;
}

bool HTML_ELEMENT_NODE::assign_parent(HTML_ELEMENT_NODE* new_parent)
{
    if (new_parent == nullptr) {
        error_msgbox("HTML_ELEMENT_NODE::assign_parent - missing parameter");
        return false;
    }
    // A node that already hangs under another parent has to be detached from it first, or both
    // parents would delete it.
    parent = new_parent;
    new_parent->children.push_back(this);
    return true;
}

void HTML_ELEMENT_NODE::detach_child(HTML_ELEMENT_NODE* child)
{
    for (size_t i = 0; i < children.size(); ++i)
        if (children[i] == child) {
            children.erase(children.begin() + std::ptrdiff_t(i));
            child->parent = nullptr;
            return;
        }
}

void HTML_ELEMENT_NODE::trim_text()
{
    // Only the first TRIM_LIMIT characters are decoded and folded; the rest is appended unchanged
    // at the end.
    const size_t n = text.size() < TRIM_LIMIT ? text.size() : TRIM_LIMIT;
    std::string out;
    out.reserve(n);
    const char* s = text.c_str();
    static const struct {
        const char* name;
        char value;
    } named[] = {{"&lt;", '<'}, {"&gt;", '>'}, {"&#39;", '\''}, {"&amp;", '&'}, {"&quot;", '"'},
                 {"&nbsp;", char(160)}};
    for (size_t i = 0; i < n;) {
        if (s[i] != '&') {
            put_folded(&out, s[i++]);
            continue;
        }
        bool decoded = false;
        for (const auto& entity : named) {
            const size_t len = strlen(entity.name);
            if (i + len <= n && strncmp(s + i, entity.name, len) == 0) {
                // Decoded characters are not scanned again, so "&amp;lt;" ends as the text "&lt;"
                // and not as "<". A non-breaking space is no ' ' to put_folded, so runs of it are
                // kept.
                put_folded(&out, entity.value);
                if (entity.value == char(160))
                    has_nbsp = true;
                i += len;
                decoded = true;
                break;
            }
        }
        // Exactly three digits are taken, as in "&#160;", so the two-digit "&#39;" has to come
        // from the table above. The length test comes first and keeps the digit checks inside the
        // part being decoded.
        if (!decoded && i + 6 <= n && s[i + 1] == '#' && is_digit(s[i + 2]) &&
            is_digit(s[i + 3]) && is_digit(s[i + 4]) && s[i + 5] == ';') {
            // The remainder keeps the code within one byte: 300 becomes 44.
            const int value = ((s[i + 2] - '0') * 100 + (s[i + 3] - '0') * 10 + (s[i + 4] - '0')) % 256;
            if (value == 160)
                has_nbsp = true;
            put_folded(&out, char(value));
            i += 6;
            decoded = true;
        }
        if (!decoded)
            ++i;  // an ampersand of no entity is dropped, what follows stays
    }
    out.append(text, n, std::string::npos);
    text.swap(out);
}
