/*
 * Turns a page of HTML text into a tree of HTML_ELEMENT_NODE objects headed by document, styling
 * the nodes as they are made. parse loads the page, or a generated substitute when the file cannot
 * be opened, and tokenize walks the buffer once, calling start_tag, end_tag and add_text for what
 * it meets. These share open_elements, the stack of elements still open: a new node finds its
 * parent there, text goes to its top, and an end tag takes its element off. The tree belongs to
 * the parser until take_document hands it over or reset deletes it.
 */
#include "ui/html/html_parser.h"

#include <strings.h>

#include <cstdlib>
#include <cstring>

#include "model/database/database.h"
#include "platform/clamp16.h"
#include "platform/colour.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "reports/error_pages.h"
#include "ui/help/help_engine.h"
#include "ui/html/html_layout.h"
#include "ui/html/html_style.h"
#include "ui/html/html_view.h"

// Name of the generated page that stood in for a file that could not be opened. It is written only
// on that path of parse, so a page that opens normally leaves the earlier value in place.
std::string html_substitute_page;

namespace {

struct TAG_NAME {
    const char* name;
    int32_t type;
};
// Several names may share a type: ol is stored as ul, so either end tag closes either list. The
// headings must stay a run from 19 to 24, because close_element lists those numbers and start_node
// subtracts HTML_TYPE_H1 to index its size table.
const TAG_NAME tag_names[] = {
    {"html", HTML_TYPE_DOCUMENT}, {"head", HTML_TYPE_HEAD},     {"meta", HTML_TYPE_META},
    {"style", HTML_TYPE_STYLE},   {"title", HTML_TYPE_TITLE},   {"body", HTML_TYPE_BODY},
    {"table", HTML_TYPE_TABLE},   {"tr", HTML_TYPE_TR},         {"td", HTML_TYPE_TD},
    {"th", HTML_TYPE_TH},         {"a", HTML_TYPE_A},           {"img", HTML_TYPE_IMG},
    {"span", HTML_TYPE_SPAN},     {"b", HTML_TYPE_B},           {"i", HTML_TYPE_I},
    {"u", HTML_TYPE_U},           {"div", HTML_TYPE_DIV},       {"p", HTML_TYPE_P},
    {"h1", 19},                   {"h2", 20},                   {"h3", 21},
    {"h4", 22},                   {"h5", 23},                   {"h6", 24},
    {"br", HTML_TYPE_BR},         {"hr", HTML_TYPE_HR},         {"link", HTML_TYPE_LINK},
    {"select", HTML_TYPE_SELECT}, {"option", HTML_TYPE_OPTION}, {"script", HTML_TYPE_SCRIPT},
    {"form", HTML_TYPE_FORM},     {"ul", HTML_TYPE_UL},         {"ol", HTML_TYPE_UL},
    {"li", HTML_TYPE_LI},         {"thead", HTML_TYPE_THEAD},   {"tbody", HTML_TYPE_TBODY},
    {"tfoot", HTML_TYPE_TFOOT},   {"!doctype", HTML_TYPE_DOCTYPE},
};

// Tags that make no node and never reach the stack, so their content belongs to whatever encloses
// them. A tr inside tbody therefore still finds the table as its parent.
bool ignored_start(int32_t type)
{
    switch (type) {
    case HTML_TYPE_META: case HTML_TYPE_HR: case HTML_TYPE_FORM: case HTML_TYPE_THEAD: case HTML_TYPE_TBODY:
    case HTML_TYPE_TFOOT: case HTML_TYPE_DOCTYPE:
        return true;
    default:
        return false;
    }
}

// br becomes a newline and link is never pushed on the stack, so an end tag for either would find
// nothing to close and raise an error box.
bool ignored_end(int32_t type)
{
    return type == HTML_TYPE_BR || type == HTML_TYPE_LINK || ignored_start(type);
}

// The parents a new element of the type may hang under; null for a type
// that makes no node.
const std::vector<int32_t>* accepted_parents(int32_t type)
{
    static const std::vector<int32_t> document = {HTML_TYPE_DOCUMENT};
    static const std::vector<int32_t> head = {HTML_TYPE_HEAD};
    static const std::vector<int32_t> block = {HTML_TYPE_BODY, HTML_TYPE_TD,  HTML_TYPE_TH, HTML_TYPE_SPAN,
                                               HTML_TYPE_DIV,  HTML_TYPE_IGNORE, HTML_TYPE_P};
    static const std::vector<int32_t> table = {HTML_TYPE_TABLE};
    static const std::vector<int32_t> row = {HTML_TYPE_TR};
    static const std::vector<int32_t> inline_parents = {HTML_TYPE_BODY, HTML_TYPE_TD,     HTML_TYPE_TH, HTML_TYPE_DIV,
                                                        HTML_TYPE_IGNORE, HTML_TYPE_P, HTML_TYPE_LI};
    static const std::vector<int32_t> paragraph = {HTML_TYPE_BODY,   HTML_TYPE_TD, HTML_TYPE_TH, HTML_TYPE_DIV,
                                                   HTML_TYPE_IGNORE, HTML_TYPE_LI};
    static const std::vector<int32_t> image = {HTML_TYPE_BODY, HTML_TYPE_TD,  HTML_TYPE_TH,     HTML_TYPE_A,
                                               HTML_TYPE_SPAN, HTML_TYPE_DIV, HTML_TYPE_IGNORE, HTML_TYPE_P};
    static const std::vector<int32_t> list = {HTML_TYPE_BODY, HTML_TYPE_TD,     HTML_TYPE_TH,
                                              HTML_TYPE_DIV,  HTML_TYPE_IGNORE, HTML_TYPE_P};
    static const std::vector<int32_t> list_item = {HTML_TYPE_UL};
    static const std::vector<int32_t> select = {HTML_TYPE_SELECT};
    static const std::vector<int32_t> line_break = {HTML_TYPE_BODY, HTML_TYPE_TD,  HTML_TYPE_TH,     HTML_TYPE_A,
                                                    HTML_TYPE_SPAN, HTML_TYPE_DIV, HTML_TYPE_IGNORE, HTML_TYPE_P,
                                                    HTML_TYPE_LI};
    if (html_is_heading(type))
        return &inline_parents;
    switch (type) {
    case HTML_TYPE_HEAD: case HTML_TYPE_BODY: return &document;
    case HTML_TYPE_STYLE: case HTML_TYPE_TITLE: case HTML_TYPE_SCRIPT: case HTML_TYPE_LINK: return &head;
    case HTML_TYPE_TABLE: case HTML_TYPE_DIV: case HTML_TYPE_IGNORE: case HTML_TYPE_SELECT: return &block;
    case HTML_TYPE_TR: return &table;
    case HTML_TYPE_TD: case HTML_TYPE_TH: return &row;
    case HTML_TYPE_A: case HTML_TYPE_SPAN: return &inline_parents;
    case HTML_TYPE_P: return &paragraph;
    case HTML_TYPE_IMG: return &image;
    case HTML_TYPE_UL: return &list;
    case HTML_TYPE_LI: return &list_item;
    case HTML_TYPE_OPTION: return &select;
    case HTML_TYPE_BR: return &line_break;
    default: return nullptr;
    }
}

// These types hang under head only. start_node uses this to decide whether head or body must exist
// before the node is made.
bool under_head(int32_t type)
{
    return type == HTML_TYPE_STYLE || type == HTML_TYPE_TITLE || type == HTML_TYPE_SCRIPT || type == HTML_TYPE_LINK;
}

// The box text for an element that found no parent.
const char* no_parent_text(int32_t type)
{
    if (html_is_heading(type))
        return "No valid parent node found for p/h!";
    switch (type) {
    case HTML_TYPE_TABLE: return "No valid parent node found for table!";
    case HTML_TYPE_TR: return "No valid parent node found for tr!";
    case HTML_TYPE_TD: case HTML_TYPE_TH: return "No valid parent node found for td/th!";
    case HTML_TYPE_A: return "No valid parent node found for a!";
    case HTML_TYPE_IMG: return "No valid parent node found for img!";
    case HTML_TYPE_SPAN: return "No valid parent node found for span!";
    case HTML_TYPE_LI: return "No valid parent node found for li!";
    case HTML_TYPE_UL: return "No valid parent node found for ul!";
    case HTML_TYPE_SELECT: return "No valid parent node found for select!";
    case HTML_TYPE_OPTION: return "No valid parent node found for option!";
    default: return "No valid parent node found for p/h!";
    }
}

// Attributes come as name, value, name, value, and count is the number of pointers, not of pairs.
// The first match wins here, while apply_attributes goes through the whole list, so there a later
// duplicate overrides an earlier one.
const char* attribute(const char** attributes, int32_t count, const char* name)
{
    for (int32_t i = 0; i + 1 < count; i += 2)
        if (strcasecmp(attributes[i], name) == 0)
            return attributes[i + 1];
    return nullptr;
}

// Strips spaces only, and turns null or all-space text into an empty string. For "  a b " the
// first kept index is 2 and the last is 4, so 4 - 2 + 1 = 3 characters remain: "a b".
std::string trimmed(const char* text)
{
    std::string s = text != nullptr ? text : "";
    const size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::string();
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// Text directly inside a block goes into a span of its own, so that it
// flows in order with the block's other children instead of being
// merged into the block's own text ahead of them.
bool is_text_container(int32_t type)
{
    return type == HTML_TYPE_BODY || type == HTML_TYPE_TD || type == HTML_TYPE_TH || type == HTML_TYPE_P ||
           type == HTML_TYPE_LI || type == HTML_TYPE_DIV || type == HTML_TYPE_IGNORE || html_is_heading(type);
}

// Types whose own text may grow. Body, td, th and li are text containers but are missing here, so
// a whitespace-only run directly inside them is dropped instead of being stored.
bool takes_appended_text(int32_t type)
{
    switch (type) {
    case HTML_TYPE_STYLE: case HTML_TYPE_TITLE: case HTML_TYPE_A: case HTML_TYPE_SPAN: case HTML_TYPE_DIV:
    case HTML_TYPE_IGNORE: case HTML_TYPE_P: case HTML_TYPE_OPTION: case HTML_TYPE_SCRIPT: case HTML_TYPE_FORM:
        return true;
    default:
        return html_is_heading(type);
    }
}

}  // namespace

// Compares without regard to case and returns -1 for null or an unknown name. Callers test for a
// negative value before using the type.
int32_t html_tag_type(const char* name)
{
    if (name == nullptr)
        return -1;
    for (const TAG_NAME& tag : tag_names)
        if (strcasecmp(tag.name, name) == 0)
            return tag.type;
    return -1;
}

HTML_PARSER::HTML_PARSER(HTML_VIEW* owner) : view(owner) { reset(); }

HTML_PARSER::~HTML_PARSER() { reset(); }

// document must be null or an owned tree on entry, also when the constructor calls this. head,
// style and body point into that same tree, so they are cleared with it and not deleted on their
// own.
void HTML_PARSER::reset()
{
    report_errors = true;
    in_comment = in_marked_section = ignore_block = in_script = false;
    quote = 0;
    font_style = 0;
    implicit_span_open = false;
    delete document;
    document = head = style = body = nullptr;
    open_elements.clear();
    error_count = 0;
    element_count = 0;
}

void HTML_PARSER::read_css_file(const std::string& href)
{
    if (view != nullptr)
        ::read_css_file(href, *view);
}

// Shared rules go to the global html_shared_rules, others to the view's own list. Without a view
// nothing is parsed, not even shared rules.
void HTML_PARSER::parse_css_text(const char* text, bool shared, const FOLDER& base)
{
    if (view != nullptr)
        ::parse_css_text(text, shared ? &html_shared_rules : &view->rules, base, *view);
}

void HTML_PARSER::apply_styles(HTML_ELEMENT_NODE* node)
{
    if (view != nullptr)
        ::apply_styles(node, open_elements, *view);
}

// Ownership passes to the caller, and a later reset no longer deletes the tree. The stack is
// emptied because its pointers lead into a tree the parser no longer owns.
HTML_ELEMENT_NODE* HTML_PARSER::take_document()
{
    HTML_ELEMENT_NODE* taken = document;
    document = nullptr;
    open_elements.clear();
    return taken;
}

// Each error is counted and logged, whatever the user chose. Cancel in the box only stops further
// boxes, until parse or reset turns them on again.
void HTML_PARSER::parse_error(const char* title, const std::string& text, const char* second)
{
    ++error_count;
    add_to_log_file("HTML_PARSER::parse", (text + (second ? std::string(" ") + second : std::string())).c_str());
    if (!report_errors)
        return;
    if (msgbox(title, text.c_str(), MESSAGE_BOX_BUTTONS_OK_CANCEL, second) == MESSAGE_BOX_ANSWER_CANCEL)
        report_errors = false;
}

bool HTML_PARSER::is_list_item_open() const
{
    for (const HTML_ELEMENT_NODE* node : open_elements)
        if (node->type == HTML_TYPE_LI)
            return true;
    return false;
}

// Searches from the innermost open element outwards and steps over those that cannot hold the
// type. In <tr><td>a<td>b the second td passes the first, still open td and lands under tr, so the
// two become siblings. Null means no open element fits.
HTML_ELEMENT_NODE* HTML_PARSER::find_parent_node(int32_t type)
{
    const std::vector<int32_t>* accepted = accepted_parents(type);
    for (size_t i = open_elements.size(); i-- > 0;) {
        if (accepted == nullptr) {
            add_to_log_file("HTML_PARSER::find_parent_node", "invalid parameter!");
            continue;
        }
        for (int32_t parent_type : *accepted)
            if (open_elements[i]->type == parent_type)
                return open_elements[i];
    }
    return nullptr;
}

// Ends the span that add_text opened by itself for loose text. Nothing is pushed above that span
// while the flag is set, because start_tag comes through here before it makes a node, so the
// innermost open span is the right one to close.
void HTML_PARSER::close_implicit_span()
{
    if (!implicit_span_open)
        return;
    implicit_span_open = false;
    if (in_comment || ignore_block)
        return;
    if (!close_element(HTML_TYPE_SPAN))
        parse_error("Parse Error", "HTML_PARSER::end_tag - no open tag found for the tag which is to be closed",
                    "span");
}

// Takes the innermost matching element off the stack and does the work that needs its complete
// content. Elements opened inside it stay on the stack. Returns false if no open element matches,
// and leaves the report to the caller.
bool HTML_PARSER::close_element(int32_t type)
{
    size_t found = open_elements.size();
    for (size_t i = open_elements.size(); i-- > 0;) {
        const int32_t t = open_elements[i]->type;
        // A div whose class made it HTML_TYPE_IGNORE is still ended by an ordinary div end tag.
        if (t == type || (type == HTML_TYPE_DIV && t == HTML_TYPE_IGNORE)) {
            found = i;
            break;
        }
    }
    if (found == open_elements.size())
        return false;
    HTML_ELEMENT_NODE* node = open_elements[found];
    // The pointer leaves the stack before the node may be deleted below; otherwise later parent
    // searches would read freed memory.
    open_elements.erase(open_elements.begin() + std::ptrdiff_t(found));
    switch (node->type) {
    case HTML_TYPE_TITLE:
        node->trim_text();
        if (view != nullptr)
            view->page_title = node->text;
        break;
    case HTML_TYPE_A:
        node->trim_text();
        break;
    case HTML_TYPE_SPAN: case HTML_TYPE_DIV: case HTML_TYPE_IGNORE: case HTML_TYPE_P:
    case 19: case 20: case 21: case 22: case 23: case 24:
        node->trim_text();
        // An element left with neither text nor children is removed from the tree. It must be
        // detached before the delete, so that the parent keeps no pointer to it.
        if (node->text.empty() && node->children.empty() && node->parent != nullptr) {
            node->parent->detach_child(node);
            delete node;
            return true;
        }
        break;
    default:
        break;
    }
    // The style text is complete only at the end tag, so the rules are read here. Nodes are styled
    // as they are created, so the rules have to be in place before body elements start.
    if (node->type == HTML_TYPE_STYLE)
        parse_css_text(node->text.c_str(), false, folder);
    if (html_is_heading(node->type))
        font_style = 0;
    if (node->is_cell() && node->colspan >= 2)
        add_colspan_fillers(node);
    return true;
}

// A cell with colspan 3 gets two fillers after it, for i = 1 and 2, so the row holds one node for
// each column spanned. span_owner leads from a filler back to the real cell. Fillers are neither
// put on the stack nor added to element_count.
void HTML_PARSER::add_colspan_fillers(HTML_ELEMENT_NODE* cell)
{
    if (cell->parent == nullptr)
        return;
    for (int32_t i = 1; i < cell->colspan; ++i) {
        auto* filler = new HTML_ELEMENT_NODE(cell->type, cell->folder);
        filler->span_owner = cell;
        filler->assign_parent(cell->parent);
    }
}

// Zero means no font tag or heading is in force, and the font that the style rules gave the node
// stays.
void HTML_PARSER::apply_font_style(HTML_ELEMENT_NODE* node)
{
    if (font_style == 0 || node->style == nullptr)
        return;
    node->style->font_style = font_style;
    node->style->font = html_fonts.of_style(font_style);
}

// Sorts out the tags that need no node and passes the rest to start_node. b, u and i only set
// font_style, which later nodes and text spans pick up. One value is held at a time, so a newer
// font tag replaces the older.
void HTML_PARSER::start_tag(const char* name, const char** attributes, int16_t count)
{
    if (ignore_block)
        return;
    const int32_t type = html_tag_type(name);
    if (type >= 0 && ignored_start(type))
        return;
    if (type == HTML_TYPE_BR) {
        add_text(false, "\n");
        return;
    }
    if (type < 0) {
        parse_error("Parse Error", std::string("HTML_PARSER::start_tag - unknown tag_type found: ") + name);
        return;
    }
    // The end tag of a list item is optional, so a new item or list ends the open one. Its text
    // span has to go first, while it is still on top of the stack. In <ul><li>a<ul> the inner list
    // thus goes under the block around the outer list, not into the item.
    if ((type == HTML_TYPE_UL || type == HTML_TYPE_LI) && is_list_item_open() && !in_comment && !ignore_block) {
        close_implicit_span();
        close_element(HTML_TYPE_LI);
    }
    // Text already read must keep its own parent and font, so its span ends before this tag
    // changes either.
    close_implicit_span();
    if (type == HTML_TYPE_B || type == HTML_TYPE_U) {
        font_style = HTML_FONT_BOLD;
        return;
    }
    if (type == HTML_TYPE_I) {
        font_style = HTML_FONT_ITALIC;
        return;
    }
    if (type == HTML_TYPE_DOCUMENT) {
        // A second html tag would orphan the first tree.
        if (document != nullptr)
            return;
        document = new HTML_ELEMENT_NODE(HTML_TYPE_DOCUMENT, view ? &view->folder : &folder);
        open_elements.push_back(document);
        return;
    }
    if (document == nullptr) {
        add_to_log_file("HTML_PARSER::start_tag", "document not set!");
        return;
    }
    start_node(type, attributes, count);
}

// Values are applied from weakest to strongest: style rules, heading defaults, attributes, then
// the inline style. With a rule width of 100, width="200" and an inline width of 50, node->width
// goes from 100 to 200 to 50.
void HTML_PARSER::start_node(int32_t type, const char** attributes, int32_t count)
{
    if (int32_t(open_elements.size()) >= HTML_MAX_DEPTH) {
        parse_error("Parse Error", "HTML_PARSER::start_tag - elements nested too deep", html_type_name(type));
        return;
    }
    // The limit also covers the spans made by add_text. Holding the count one past the limit keeps
    // it from growing on a huge page and keeps the message from repeating.
    if (element_count >= HTML_MAX_ELEMENTS) {
        // Reported once; the count then stays one past the limit.
        if (element_count++ == HTML_MAX_ELEMENTS)
            parse_error("Parse Error", "HTML_PARSER::start_tag - too many elements on the page", html_type_name(type));
        element_count = HTML_MAX_ELEMENTS + 1;
        return;
    }
    if (under_head(type) && head == nullptr) {
        add_to_log_file("HTML_PARSER::start_tag", "head not set!");
        return;
    }
    if (!under_head(type) && type != HTML_TYPE_HEAD && type != HTML_TYPE_BODY && body == nullptr) {
        add_to_log_file("HTML_PARSER::start_tag", "body not set!");
        return;
    }
    const char* class_text = attribute(attributes, count, "class");
    // The type changes before the parent search, so the parents accepted for HTML_TYPE_IGNORE
    // apply, and a heading marked this way skips the heading font below.
    if ((type == HTML_TYPE_DIV || type == HTML_TYPE_P || html_is_heading(type)) && class_text != nullptr &&
        strncasecmp(class_text, "i_", 2) == 0)
        type = HTML_TYPE_IGNORE;
    HTML_ELEMENT_NODE* parent = find_parent_node(type);
    if (parent == nullptr) {
        if (type == HTML_TYPE_HEAD || type == HTML_TYPE_BODY || under_head(type)) {
            std::string upper = html_type_name(type);
            for (char& c : upper)
                c = char(toupper(c));
            add_to_log_file("HTML_PARSER::start_tag", ("no valid parent node found for " + upper + "!").c_str());
        } else {
            parse_error("HTML_PARSER::start_tag", no_parent_text(type));
        }
        return;
    }
    auto* node = new HTML_ELEMENT_NODE(type, view ? &view->folder : &folder);
    ++element_count;
    node->assign_parent(parent);
    // img and link hold no content. Left on the stack, an img would be the top element and
    // add_text would drop the text that follows it.
    if (type != HTML_TYPE_IMG && type != HTML_TYPE_LINK)
        open_elements.push_back(node);
    if (type == HTML_TYPE_HEAD)
        head = node;
    if (type == HTML_TYPE_STYLE)
        style = node;
    if (type == HTML_TYPE_BODY) {
        body = node;
        // Body starts at the view's content width, which a width from the steps below may replace.
        node->width = view ? view->content_width : 0;
        node->width_set = true;
    }
    if (type == HTML_TYPE_LI)
        node->link = view != nullptr && view->help ? "../templates/images/dot1.png" : "../images/dot1.png";

    if (type == HTML_TYPE_BODY)
        delete make_text_label(node, "");
    node->node_class = trimmed(class_text);
    if (node->style != nullptr && !node->node_class.empty())
        node->style->selector_class = node->node_class;
    // The class is stored before this call and the node is already in its parent and, unless it is
    // img or link, on the stack that is passed along.
    apply_styles(node);
    if (node->style != nullptr) {
        if (node->style->width > 0) {
            node->width = node->style->width;
            node->width_set = true;
        }
        if (node->style->height > 0) {
            node->height = node->style->height;
            node->height_set = true;
        }
    }
    if (type == HTML_TYPE_TR) {
        // The match is on any part of the class text, and hsx is tested first, so a class
        // containing both gives HTML_ROW_HSX.
        if (node->node_class.find("hsx") != std::string::npos)
            node->row_kind = HTML_ROW_HSX;
        else if (node->node_class.find("hsi") != std::string::npos)
            node->row_kind = HTML_ROW_HSI;
    }
    if (html_is_heading(type)) {
        static const int16_t sizes[6] = {20, 18, 16, 14, 12, 12};
        font_style = HTML_FONT_BOLD;
        // Sizes run from h1 to h6: h3 is type 21, two past h1, and takes index 2, which is 16.
        node->style->font_x_size = node->style->font_y_size = sizes[type - HTML_TYPE_H1];
        node->style->font_size_unset = false;
    }
    apply_attributes(node, attributes, count);
    if (const char* inline_style = attribute(attributes, count, "style");
        inline_style != nullptr && node->style != nullptr && view != nullptr) {
        const int16_t width_before = node->style->width, height_before = node->style->height;
        // -1 marks both sizes as not given, so a positive value afterwards must come from the
        // inline style. If none appears, the earlier size is put back.
        node->style->width = node->style->height = -1;
        set_style_declarations(node->style, inline_style, view->folder, *view);
        if (node->style->width > 0) {
            node->width = node->style->width;
            node->width_set = true;
        } else {
            node->style->width = width_before;
        }
        if (node->style->height > 0) {
            node->height = node->style->height;
            node->height_set = true;
        } else {
            node->style->height = height_before;
        }
    }
    // The file name comes from the href attribute, so the style sheet can be read only after
    // apply_attributes has run.
    if (type == HTML_TYPE_LINK)
        read_css_file(node->link);
    apply_font_style(node);
}

// Attributes that need only the node are tested first, and those that write to its style come
// after the null check on s. Unknown names are ignored.
void HTML_PARSER::apply_attributes(HTML_ELEMENT_NODE* node, const char** attributes, int32_t count)
{
    HTML_STYLE* s = node->style;
    for (int32_t i = 0; i + 1 < count; i += 2) {
        const char* name = attributes[i];
        const char* value = attributes[i + 1] != nullptr ? attributes[i + 1] : "";
        // strtol stops at the first character that is no digit, so "50%" gives 50, and the percent
        // sign is looked for separately. Text without a leading number gives 0, which leaves the
        // width as it was.
        const long number = strtol(value, nullptr, 10);
        if (strcasecmp(name, "width") == 0) {
            if (number > 0) {
                if (strchr(value, '%') != nullptr) {
                    node->width_percent = clamp16(number);
                } else {
                    node->width = clamp16(number);
                    node->width_set = true;
                }
            }
        } else if (strcasecmp(name, "height") == 0) {
            node->height = clamp16(number);
            node->height_set = true;
        } else if (strcasecmp(name, "href") == 0) {
            if (node->type == HTML_TYPE_A || node->type == HTML_TYPE_LINK)
                node->link = value;
        } else if (strcasecmp(name, "onchange") == 0) {
            if (node->type == HTML_TYPE_SELECT)
                node->link = value;
        } else if (strcasecmp(name, "value") == 0) {
            if (node->type == HTML_TYPE_OPTION)
                node->link = value;
        } else if (strcasecmp(name, "selected") == 0) {
            if (node->type == HTML_TYPE_OPTION)
                node->selected = true;
        } else if (strcasecmp(name, "id") == 0 || strcasecmp(name, "name") == 0) {
            node->name = value;
        } else if (strcasecmp(name, "title") == 0) {
            node->title = value;
        } else if (strcasecmp(name, "src") == 0) {
            if (node->type == HTML_TYPE_IMG)
                node->link = value;
        } else if (strcasecmp(name, "colspan") == 0) {
            // Kept between 1 and HTML_MAX_TABLE_COLUMNS, so "0" counts as 1 and a huge value
            // cannot make add_colspan_fillers create an unbounded number of cells.
            node->colspan = int16_t(number < 1 ? 1 : number > HTML_MAX_TABLE_COLUMNS ? HTML_MAX_TABLE_COLUMNS : number);
        } else if (s == nullptr) {
            continue;
        } else if (strcasecmp(name, "align") == 0) {
            const int32_t a = strcasecmp(value, "left") == 0     ? HTML_ALIGN_LEFT
                              : strcasecmp(value, "right") == 0  ? HTML_ALIGN_RIGHT
                              : strcasecmp(value, "center") == 0 ? HTML_ALIGN_CENTER
                                                                 : 0;
            // Zero stands for a word that was not recognised, and then the alignment from the
            // style rules stays.
            if (a != 0) {
                s->text_align = a;
                s->text_align_unset = false;
            }
        } else if (strcasecmp(name, "valign") == 0) {
            const int32_t a = strcasecmp(value, "top") == 0      ? HTML_VALIGN_TOP
                              : strcasecmp(value, "middle") == 0 ? HTML_VALIGN_MIDDLE
                              : strcasecmp(value, "bottom") == 0 ? HTML_VALIGN_BOTTOM
                                                                 : 0;
            if (a != 0) {
                s->vertical_align = a;
                s->vertical_align_unset = false;
            }
        } else if (strcasecmp(name, "background") == 0) {
            if (view != nullptr)
                set_background_image(value, s, view->folder, *view);
        } else if (strcasecmp(name, "bgcolor") == 0) {
            uint32_t colour = s->background_colour;
            parse_color(value, &colour);
            // The top byte is forced to FF whatever the text gave: 0x00336699 becomes 0xFF336699.
            s->background_colour = colour | 0xFF000000u;
        } else if (strcasecmp(name, "cellpadding") == 0) {
            s->cell_padding = clamp16(number);
            for (int16_t& p : s->padding)
                p = clamp16(number);
        } else if (strcasecmp(name, "cellspacing") == 0) {
            for (int16_t& m : s->margin)
                m = clamp16(number);
        }
    }
}

void HTML_PARSER::end_tag(const char* name)
{
    const int32_t type = html_tag_type(name);
    if (type < 0) {
        if (!in_comment && !ignore_block)
            parse_error("Parse Error", std::string("HTML_PARSER::end_tag - unknown tag_type found: ") + name);
        return;
    }
    end_tag(type);
}

void HTML_PARSER::end_tag(int32_t type)
{
    if (in_comment || ignore_block || ignored_end(type))
        return;
    // The newline must come before the implicit span is closed, so that it joins the last text of
    // the block instead of starting another span.
    if (type == HTML_TYPE_DIV || type == HTML_TYPE_P || html_is_heading(type))
        add_text(false, "\n");
    close_implicit_span();
    if (type == HTML_TYPE_B || type == HTML_TYPE_I || type == HTML_TYPE_U) {
        font_style = 0;
        return;
    }
    // A last item without its own end tag is closed along with the list.
    if (type == HTML_TYPE_UL && is_list_item_open())
        close_element(HTML_TYPE_LI);
    if (!close_element(type))
        parse_error("Parse Error", "HTML_PARSER::end_tag - no open tag found for the tag which is to be closed",
                    html_type_name(type));
}

// Loose text in a block gets its own span, and further text is appended to that span until a tag
// closes it. In <p>one<b>two</b> the p gets the spans "one" and "two", and the second takes the
// bold font set by the b tag.
void HTML_PARSER::add_text(bool whitespace_only, const char* text)
{
    if (in_comment || ignore_block || open_elements.empty() || text == nullptr)
        return;
    HTML_ELEMENT_NODE* top = open_elements.back();
    if (!whitespace_only && is_text_container(top->type)) {
        // At either limit the text is dropped without a message; only start_node reports limits.
        if (int32_t(open_elements.size()) >= HTML_MAX_DEPTH || element_count >= HTML_MAX_ELEMENTS)
            return;
        ++element_count;
        auto* span = new HTML_ELEMENT_NODE(HTML_TYPE_SPAN, top->folder);
        span->assign_parent(top);
        open_elements.push_back(span);
        implicit_span_open = true;
        // The text is copied because the buffer belongs to parse_file and is gone after the parse.
        // A long first piece is cut at HTML_MAX_NODE_TEXT, while a later piece that would pass the
        // limit is left out whole.
        span->text.assign(text, strnlen(text, HTML_MAX_NODE_TEXT));
        apply_styles(span);
        apply_font_style(span);
        return;
    }
    if (!takes_appended_text(top->type))
        return;
    // A run of whitespace, however long, adds a single space.
    const size_t length = whitespace_only ? 1 : strlen(text);
    if (top->text.size() + length > HTML_MAX_NODE_TEXT)
        return;
    if (whitespace_only)
        top->text.push_back(' ');
    else
        top->text.append(text, length);
}

// Works in place in one pass and writes zero bytes over delimiters, so names and values are passed
// as pointers into buf. buf must be writable and have room for one byte beyond len. The pointers
// in pairs serve only for the current tag.
void HTML_PARSER::tokenize(char* buf, int64_t len)
{
    int64_t text_start = -1, tag_start = -1, name_start = -1, value_start = -1;
    bool whitespace_only = true, in_tag_name = false, pair_dropped = false;
    int32_t pair_count = 0;
    const char* pairs[2 * HTML_MAX_ATTRIBUTE_PAIRS];
    // Ends the current text run by overwriting the character at the given position. Callers keep
    // that character in c or have already matched it, and look only at what follows.
    const auto flush_text = [&](int64_t at) {
        if (text_start < 0)
            return;
        buf[at] = 0;
        add_text(whitespace_only, buf + text_start);
        text_start = -1;
        whitespace_only = true;
    };
    const auto end_of_tag = [&]() {
        tag_start = -1;
        in_tag_name = false;
        quote = 0;
        pair_count = 0;
        name_start = value_start = -1;
        pair_dropped = false;
    };
    for (int64_t j = 0; j < len; ++j) {
        char c = buf[j];
        if (in_comment) {
            // A comment ends only at a > directly after two hyphens; tags and quotes inside it are
            // not looked at.
            if (c == '>' && j >= 2 && buf[j - 1] == '-' && buf[j - 2] == '-')
                in_comment = false;
            continue;
        }
        if (in_script) {
            if (c == '>' && j >= 8 && strncasecmp(buf + j - 8, "</script", 8) == 0)
                in_script = false;
            continue;
        }
        // The end mark of a section opened with <!--x. The content between the marks is parsed as
        // normal page text, and only the marks are skipped. Parsing goes on with the character
        // after the mark.
        if (in_marked_section && j + 3 < len && strncmp(buf + j, "x-->", 4) == 0) {
            in_marked_section = false;
            flush_text(j);
            if (j + 4 >= len)
                break;
            j += 4;
            c = buf[j];
        }
        if (c == '<') {
            flush_text(j);
            if (j + 3 < len && strncmp(buf + j + 1, "!--", 3) == 0) {
                in_comment = true;
                quote = 0;
                // The mark is 13 characters long and starts after <!--, so START or END is looked
                // for at j + 17. ignore_block outlasts this comment: start_tag, end_tag and
                // add_text do nothing until the END comment clears it.
                if (j + 16 < len && strncmp(buf + j + 4, " DUVA IGNORE ", 13) == 0) {
                    if (j + 21 < len && strncmp(buf + j + 17, "START", 5) == 0)
                        ignore_block = true;
                    else if (j + 19 < len && strncmp(buf + j + 17, "END", 3) == 0)
                        ignore_block = false;
                } else if (j + 4 < len && buf[j + 4] == 'x') {
                    in_comment = false;
                    in_marked_section = true;
                    j += 4;
                }
            } else if (j + 7 < len && strncasecmp(buf + j + 1, "script", 6) == 0 && buf[j + 7] == ' ') {
                in_script = true;
            } else {
                end_of_tag();
                tag_start = j;
                in_tag_name = true;
            }
            continue;
        }
        // A > ends the tag even inside a quoted value. The value read so far is then stored, so an
        // unclosed quote cannot swallow the rest of the page.
        if (c == '>' && tag_start >= 0) {
            buf[j] = 0;
            if (quote != 0 && value_start >= 0 && pair_count > 0 && !pair_dropped)
                pairs[2 * pair_count - 1] = buf + value_start + 1;
            if (buf[tag_start + 1] == '/')
                end_tag(buf + tag_start + 2);
            else
                start_tag(buf + tag_start + 1, pairs, int16_t(2 * pair_count));
            end_of_tag();
            continue;
        }
        if (tag_start < 0) {
            // Neither character starts a run of text, but one inside a run already begun stays in
            // the buffer and so in the text.
            if (c == '>' || c == '=')
                continue;
            if (text_start < 0)
                text_start = j;
            if (c == '\t' || c == '\n' || c == '\f' || c == '\r')
                buf[j] = ' ';
            else if (c != ' ')
                whitespace_only = false;
            continue;
        }
        if (c == ' ') {
            // The first space ends the tag name. Spaces inside a quoted value are left alone, so a
            // class may list several names.
            if (name_start < 0 && quote == 0) {
                buf[j] = 0;
                in_tag_name = false;
            }
            continue;
        }
        if (c == '=' && name_start >= 0 && quote == 0) {
            buf[j] = 0;
            // For <td width="50%"> the name goes to pairs[0] and pairs[1] starts as an empty
            // string, which keeps the pointer valid if no quoted value follows. The closing quote
            // then stores "50%" at 2 * 1 - 1 = 1, and start_tag gets a count of 2.
            if (pair_count < HTML_MAX_ATTRIBUTE_PAIRS) {
                pairs[2 * pair_count] = buf + name_start;
                pairs[2 * pair_count + 1] = "";
                ++pair_count;
                pair_dropped = false;
            } else {
                // Past the limit the attribute is left out, and the flag keeps its value from
                // overwriting that of the last stored pair.
                pair_dropped = true;
            }
            name_start = -1;
            continue;
        }
        if (c == '=')
            continue;
        if (quote != 0) {
            // Only the kind of quote that opened the value closes it, so an apostrophe may stand
            // inside double quotes.
            if ((quote == 2 && c == '"') || (quote == 1 && c == '\'')) {
                buf[j] = 0;
                if (!pair_dropped)
                    pairs[2 * pair_count - 1] = buf + value_start + 1;
                value_start = -1;
                quote = 0;
            }
            continue;
        }
        // At least one pair must exist, or storing the value would write before the start of
        // pairs.
        if ((c == '"' || c == '\'') && pair_count >= 1) {
            value_start = j;
            quote = c == '"' ? 2 : 1;
            continue;
        }
        // A name becomes a pair only when its = arrives, so the slash in <br /> is dropped.
        if (!in_tag_name && name_start < 0 && value_start < 0)
            name_start = j;
    }
    // Text after the last tag has no < to flush it. The zero goes into the extra byte beyond len.
    if (text_start >= 0) {
        buf[len] = 0;
        add_text(whitespace_only, buf + text_start);
    }
}

// opened tells the caller whether a false result means a missing file or one that was found but
// refused for its size. In the second case the error box has already been shown here.
bool HTML_PARSER::parse_file(const FOLDER& page_folder, const std::string& file_name, bool* opened)
{
    *opened = false;
    FILE* file = page_folder.open_file("rb", file_name.c_str());
    if (file == nullptr)
        return false;
    *opened = true;
    fseek(file, 0, SEEK_END);
    const long size = ftell(file);
    fseek(file, 0, SEEK_SET);
    if (size < 0 || size > HTML_MAX_PAGE_BYTES) {
        fclose(file);
        error_msgbox("HTML_PARSER::parse - cannot create file buffer");
        return false;
    }
    // The extra byte holds the final zero and is the one tokenize may write to at buf[len].
    std::vector<char> buffer(size_t(size) + 1, 0);
    const size_t got = fread(buffer.data(), 1, size_t(size), file);
    fclose(file);
    buffer[got] = 0;
    // A byte-order mark (and any other leading byte above 127) is skipped.
    size_t start = 0;
    while (start < got && static_cast<unsigned char>(buffer[start]) >= 128)
        ++start;
    tokenize(buffer.data() + start, int64_t(got - start));
    // The tree points into no buffer: every text was copied into its node.
    open_elements.clear();
    return true;
}

// reset is not called here, so it must come between two pages parsed by one parser; with the old
// document still set, a second html tag is ignored. Returns true for a substitute page as well, so
// true does not mean that the requested file was read.
bool HTML_PARSER::parse(const FOLDER& page_folder, const std::string& file_name)
{
    // apply_font_style takes fonts from html_fonts while the tree is being built, so they are
    // resolved before any tag is read.
    resolve_html_fonts();
    folder = page_folder;
    if (view != nullptr)
        view->folder = page_folder;
    report_errors = true;
    bool opened = false;
    if (parse_file(page_folder, file_name, &opened))
        return true;
    // Only a file that could not be opened is replaced by a substitute page.
    if (opened)
        return false;
    const std::string message = "HTML_PARSER::parse - cannot open source file " + file_name;
    if (current_database == nullptr) {
        error_msgbox(message.c_str());
        return false;
    }
    // A help page is known by its view or by lying in the help engine's folder. Its substitute
    // goes to the help temp folder, that of other pages to news/html/temp under the league folder.
    const bool help = (view != nullptr && view->help) ||
                      (help_engine != nullptr && page_folder.is_same(&help_engine->help_folder));
    FOLDER temp;
    bool ready;
    if (help) {
        ready = temp.set_path("$MYCUSTDATA/help/temp", true);
    } else {
        ready = current_database->league_folder != nullptr;
        if (ready) {
            temp = *current_database->league_folder;
            // Each step enters a folder below the one before, so the order matters, and the first
            // failure leaves ready false.
            ready = temp.enter_sub_folder("news", true) && temp.enter_sub_folder("html", true) &&
                    temp.enter_sub_folder("temp", true);
        }
    }
    html_substitute_page =
        ready ? make_file_not_found_page(&temp, help, page_folder.path, file_name.c_str()).c_str() : "";
    if (html_substitute_page.empty()) {
        error_msgbox(message.c_str());
        return false;
    }
    // Both folders move to the temp folder before the second parse, because nodes and style text
    // take their base folder from them.
    folder = temp;
    if (view != nullptr)
        view->folder = temp;
    parse_file(temp, html_substitute_page, &opened);
    return true;
}
