/*
 * Turns style sheet text into rule records and combines them into the final style of each node.
 * parse_css_text splits a sheet into selectors, makes a record for each and fills it through
 * set_style_declarations. apply_styles then copies what the parent passes on and lays the matching
 * rules over it in list order, so a parent must be linked and styled before its children. Values
 * such as -1, 255 and HTML_UNSET_COLOUR mean not set and keep a rule from overwriting what it does
 * not mention. The shared rules and the default link hover colour are global and outlast a single
 * call.
 */
#include "ui/html/html_style.h"

#include <strings.h>

#include <cstdlib>
#include <cstring>

#include "platform/colour.h"
#include "platform/log_file.h"
#include "ui/wm/style_set.h"

namespace {

std::string trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r\n\f");
    if (first == std::string::npos)
        return std::string();
    const size_t last = text.find_last_not_of(" \t\r\n\f");
    return text.substr(first, last - first + 1);
}

bool same(const std::string& a, const char* b) { return strcasecmp(a.c_str(), b) == 0; }

// The leading decimal integer; units and what follows are ignored.
int32_t leading_int(const std::string& value)
{
    // Text without a number gives 0. Most callers drop that by testing for more than 0, but for
    // padding and margin 0 counts as set, since there -1 is the unset value.
    long n = strtol(value.c_str(), nullptr, 10);
    // Held to the 16-bit range because the results go into int16_t fields: 70000 becomes 32767
    // instead of wrapping.
    if (n > INT16_MAX)
        n = INT16_MAX;
    if (n < INT16_MIN)
        n = INT16_MIN;
    return int32_t(n);
}

std::vector<std::string> words_of(const std::string& value)
{
    std::vector<std::string> words;
    size_t at = 0;
    while (at < value.size()) {
        const size_t start = value.find_first_not_of(' ', at);
        if (start == std::string::npos)
            break;
        const size_t end = value.find(' ', start);
        // With no further blank, end is npos and the length is far too large; substr cuts it to
        // the rest of the text.
        words.push_back(value.substr(start, end - start));
        at = end == std::string::npos ? value.size() : end;
    }
    return words;
}

// One to four values in the order top, right, bottom, left onto the
// record's top, bottom, left, right slots; any other count changes nothing.
template <typename T, typename F>
bool set_four(T* sides, const std::string& value, F convert)
{
    const std::vector<std::string> w = words_of(value);
    if (w.empty() || w.size() > 4)
        return false;
    const std::string& top = w[0];
    // Missing values are borrowed from the ones given: "1 2 3" sets top 1, right 2, bottom 3 and
    // left 2, and a single value goes to all four sides.
    const std::string& right = w.size() > 1 ? w[1] : w[0];
    const std::string& bottom = w.size() > 2 ? w[2] : w[0];
    const std::string& left = w.size() > 3 ? w[3] : right;
    sides[HTML_TOP] = convert(top);
    sides[HTML_RIGHT] = convert(right);
    sides[HTML_BOTTOM] = convert(bottom);
    sides[HTML_LEFT] = convert(left);
    return true;
}

uint32_t opaque_colour(const std::string& value)
{
    uint32_t colour = HTML_UNSET_COLOUR;
    parse_color(value.c_str(), &colour);
    // Forcing the top byte to FF also keeps a given colour from being equal to HTML_UNSET_COLOUR,
    // whose top byte is 02.
    return colour | 0xFF000000u;
}

uint32_t plain_colour(const std::string& value)
{
    uint32_t colour = HTML_DEFAULT_BORDER_COLOUR;
    parse_color(value.c_str(), &colour);
    return colour;
}

int32_t side_of(const std::string& name, const char* prefix)
{
    // In the order of HTML_TOP to HTML_RIGHT, because the position found is used directly as the
    // index into the records: "padding-left" gives 2.
    static const char* const sides[4] = {"top", "bottom", "left", "right"};
    const size_t n = strlen(prefix);
    if (strncasecmp(name.c_str(), prefix, n) != 0)
        return -1;
    for (int32_t s = 0; s < 4; ++s)
        if (strcasecmp(name.c_str() + n, sides[s]) == 0)
            return s;
    return -1;
}

// border-top and the others: "solid", a '#' colour or a width, in any order.
void set_border_words(HTML_STYLE* style, int32_t side, const std::string& value)
{
    // "1px solid #cccccc" sets width 1, the solid mark and the colour for the side. A word that
    // fits none of these, such as "dashed", reads as 0 and is passed over.
    for (const std::string& word : words_of(value)) {
        if (same(word, "solid")) {
            style->border_solid[side] = 1;
        } else if (word[0] == '#') {
            style->border_colour[side] = plain_colour(word);
            style->border_colours_default = false;
        } else if (int32_t n = leading_int(word); n > 0) {
            style->border_width[side] = int16_t(n);
            // A width clears this flag too, so copy_rule then copies the four colours along with
            // it, even those still at their default.
            style->border_colours_default = false;
        }
    }
}

void set_font_style(HTML_STYLE* style, int32_t font_style)
{
    // The style and the font id are set together so that they cannot disagree. There is one slot
    // for both bold and italic, so the later declaration replaces the earlier.
    style->font_style = font_style;
    style->font = html_fonts.of_style(font_style);
}

void set_declaration(HTML_STYLE* style, const std::string& name, const std::string& value, const FOLDER& base,
                     const HTML_VIEW& view)
{
    // Used to leave percentages out of width and height, where "50%" would otherwise be stored as
    // 50 pixels.
    const bool percent = value.find('%') != std::string::npos;
    const int32_t n = leading_int(value);
    const auto to_int16 = [](const std::string& v) { return int16_t(leading_int(v)); };
    const auto to_solid = [](const std::string& v) { return uint8_t(same(v, "solid") ? 1 : 0); };
    int32_t side;
    if (same(name, "color")) {
        style->colour = opaque_colour(value);
    } else if (same(name, "background-color")) {
        style->background_colour = opaque_colour(value);
    } else if (same(name, "text-align")) {
        // The numbers are HTML_ALIGN_LEFT, HTML_ALIGN_RIGHT and HTML_ALIGN_CENTER. An unknown word
        // changes neither the alignment nor its flag, so an inherited value stays in force.
        const int32_t a = same(value, "left") ? 1 : same(value, "right") ? 2 : same(value, "center") ? 3 : 0;
        if (a != 0) {
            style->text_align = a;
            style->text_align_unset = false;
        }
    } else if (same(name, "vertical-align")) {
        const int32_t a = same(value, "top")      ? HTML_VALIGN_TOP
                          : same(value, "bottom") ? HTML_VALIGN_BOTTOM
                          : same(value, "middle") ? HTML_VALIGN_MIDDLE
                                                  : 0;
        if (a != 0) {
            style->vertical_align = a;
            style->vertical_align_unset = false;
        }
    } else if (same(name, "font-weight")) {
        // Every weight but "bold" becomes regular, which counts as set and so replaces an
        // inherited bold.
        set_font_style(style, same(value, "bold") ? HTML_FONT_BOLD : HTML_FONT_REGULAR);
    } else if (same(name, "font-style")) {
        if (same(value, "italic"))
            set_font_style(style, HTML_FONT_ITALIC);
    } else if (same(name, "font-size")) {
        // A size of 12 is stored as 12 * 11 / 10, which is 13. Zero, negative and unreadable sizes
        // leave the inherited one.
        if (n > 0) {
            // Page sizes are a tenth larger on screen, truncated.
            style->font_x_size = style->font_y_size = int16_t(n * 11 / 10);
            style->font_size_unset = false;
        }
    } else if (same(name, "width")) {
        if (n > 0 && !percent)
            style->width = int16_t(n);
    } else if (same(name, "height")) {
        if (n > 0 && !percent)
            style->height = int16_t(n);
    } else if (same(name, "background-image")) {
        set_background_image(value.c_str(), style, base, view);
    } else if (same(name, "background-repeat")) {
        if (same(value, "repeat-x")) {
            style->repeat_x = true;
            style->repeat_y = false;
        } else if (same(value, "repeat-y")) {
            style->repeat_x = false;
            style->repeat_y = true;
        } else if (same(value, "no-repeat")) {
            style->repeat_x = style->repeat_y = false;
        }
    } else if ((side = side_of(name, "padding-")) >= 0) {
        style->padding[side] = int16_t(n);
    } else if ((side = side_of(name, "margin-")) >= 0) {
        style->margin[side] = int16_t(n);
    } else if (same(name, "padding")) {
        set_four(style->padding, value, to_int16);
    } else if (same(name, "margin")) {
        set_four(style->margin, value, to_int16);
    } else if (same(name, "border-width")) {
        // set_four returns false when it finds no value or more than four; the record and the flag
        // then stay as they were.
        if (set_four(style->border_width, value, to_int16))
            style->border_colours_default = false;
    } else if (same(name, "border-color")) {
        const uint32_t c = plain_colour(value);
        for (uint32_t& colour : style->border_colour)
            colour = c;
        style->border_colours_default = false;
    } else if (same(name, "border-style")) {
        if (set_four(style->border_solid, value, to_solid))
            style->border_colours_default = false;
    } else if (same(name, "border")) {
        for (int32_t s = 0; s < 4; ++s)
            set_border_words(style, s, value);
    } else if (name.size() > 7 && strncasecmp(name.c_str(), "border-", 7) == 0) {
        // Splits what follows the prefix at its first dash: "border-left-width" gives the side
        // "left" and the part "width", while "border-left" has no dash and is handled as a list of
        // words.
        const std::string rest = name.substr(7);
        const size_t dash = rest.find('-');
        const int32_t s = side_of("border-" + rest.substr(0, dash), "border-");
        // Names with no side in them, such as "border-collapse", end here.
        if (s < 0)
            return;
        if (dash == std::string::npos) {
            set_border_words(style, s, value);
        } else if (same(rest.substr(dash + 1), "width")) {
            style->border_width[s] = int16_t(n);
            style->border_colours_default = false;
        } else if (same(rest.substr(dash + 1), "color")) {
            style->border_colour[s] = plain_colour(value);
            style->border_colours_default = false;
        } else if (same(rest.substr(dash + 1), "style")) {
            // Any word but "solid" stores 0, which differs from the unset 255, so "none" can
            // switch off a border that an earlier rule made solid.
            style->border_solid[s] = to_solid(value);
            style->border_colours_default = false;
        }
    }
}

bool begins_with(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

bool contains_icase(const std::string& text, const char* find)
{
    return strcasestr(text.c_str(), find) != nullptr;
}

void copy_rule(HTML_STYLE* node, const HTML_STYLE* rule, bool parent_is_table)
{
    // Fields with an unset value are copied only when the rule gives them, so that a rule for the
    // colour alone leaves the node's font and borders as they were.
    if (rule->font_style != HTML_FONT_UNSET) {
        node->font_style = rule->font_style;
        node->font = rule->font;
    }
    if (rule->colour != HTML_UNSET_COLOUR)
        node->colour = rule->colour;
    if (rule->background_colour != HTML_UNSET_COLOUR)
        node->background_colour = rule->background_colour;
    // From here to the panel flag there is no test for unset, so the last rule copied decides
    // these fields by itself.
    node->hover_colour = rule->hover_colour;
    node->background_folder = rule->background_folder;
    node->background_image = rule->background_image;
    node->has_background_image = rule->has_background_image;
    node->repeat_x = rule->repeat_x;
    node->repeat_y = rule->repeat_y;
    node->shadow = rule->shadow;
    node->panel = rule->panel;
    // Children of a table, such as its rows, take no alignment from a rule, just as
    // inherit_from_parent passes none from a table to them.
    if (!parent_is_table) {
        if (!rule->text_align_unset) {
            node->text_align = rule->text_align;
            node->text_align_unset = false;
        }
        if (!rule->vertical_align_unset) {
            node->vertical_align = rule->vertical_align;
            node->vertical_align_unset = false;
        }
    }
    // The four colours go over together, as one flag covers them all.
    if (!rule->border_colours_default) {
        for (int32_t s = 0; s < 4; ++s)
            node->border_colour[s] = rule->border_colour[s];
        node->border_colours_default = false;
    }
    for (int32_t s = 0; s < 4; ++s) {
        if (rule->border_solid[s] != HTML_BORDER_STYLE_UNSET)
            node->border_solid[s] = rule->border_solid[s];
        // 0 is a real width, for example to remove a border, so the test is against negative
        // values and not against 0.
        if (rule->border_width[s] >= 0)
            node->border_width[s] = rule->border_width[s];
        if (rule->padding[s] >= 0)
            node->padding[s] = rule->padding[s];
        if (rule->margin[s] >= 0)
            node->margin[s] = rule->margin[s];
    }
    if (rule->cell_padding >= 0)
        node->cell_padding = rule->cell_padding;
    // The first kind found stays. Inheritance runs before the rules, so a kind taken from the
    // parent wins over one from a rule.
    if (node->header_kind == 0)
        node->header_kind = rule->header_kind;
    node->font = rule->font_style != HTML_FONT_UNSET ? rule->font : node->font;
    if (!rule->font_size_unset) {
        node->font_x_size = rule->font_x_size;
        node->font_y_size = rule->font_y_size;
        node->font_size_unset = false;
    }
}

void inherit_from_parent(HTML_ELEMENT_NODE* node)
{
    const HTML_ELEMENT_NODE* parent = node->parent;
    // A parent of a type without a style, such as a form, passes nothing on, and the ancestors
    // above it are not searched.
    if (parent == nullptr || parent->style == nullptr)
        return;
    const HTML_STYLE* from = parent->style;
    HTML_STYLE* to = node->style;
    if (from->font_style != HTML_FONT_UNSET) {
        to->font_style = from->font_style;
        to->font = from->font;
    }
    // The background colour is handed down only from table to row and from row to cell. Other
    // nodes start without one unless a rule names it.
    const bool row_of_table = parent->type == HTML_TYPE_TABLE && node->type == HTML_TYPE_TR;
    const bool cell_of_row = parent->type == HTML_TYPE_TR && node->is_cell();
    if (row_of_table || cell_of_row)
        to->background_colour = from->background_colour;
    if (from->colour != HTML_UNSET_COLOUR)
        to->colour = from->colour;
    // The alignment of a table stays with the table and does not reach its rows.
    if (parent->type != HTML_TYPE_TABLE) {
        if (!from->text_align_unset) {
            to->text_align = from->text_align;
            to->text_align_unset = false;
        }
        if (!from->vertical_align_unset) {
            // Replaces the middle alignment a cell starts with, but only if the row's alignment
            // was set explicitly.
            to->vertical_align = from->vertical_align;
            to->vertical_align_unset = false;
        }
    }
    // Padding goes from a row to its cells only; an unset side of the row leaves the cell's own
    // value.
    if (cell_of_row)
        for (int32_t s = 0; s < 4; ++s)
            if (from->padding[s] >= 0)
                to->padding[s] = from->padding[s];
    if (to->header_kind == 0)
        to->header_kind = from->header_kind;
    to->font = from->font;
    if (!from->font_size_unset) {
        to->font_x_size = from->font_x_size;
        to->font_y_size = from->font_y_size;
        to->font_size_unset = false;
    }
}

bool rule_matches(const HTML_STYLE* rule, const char* tag, const HTML_ELEMENT_NODE* node,
                  const std::vector<HTML_ELEMENT_NODE*>& open_elements)
{
    const bool has_tag = !rule->selector_tag.empty();
    const bool has_class = !rule->selector_class.empty();
    // A rule such as ".list td" needs the tag to match and the class on any open element or on the
    // node itself. With a class on its last part as well, it matches nothing here.
    if (!rule->context_class.empty()) {
        if (has_class || strcasecmp(rule->selector_tag.c_str(), tag) != 0)
            return false;
        for (const HTML_ELEMENT_NODE* open : open_elements)
            if (class_matches(rule->context_class, open->node_class))
                return true;
        return class_matches(rule->context_class, node->node_class);
    }
    if (has_tag && strcasecmp(rule->selector_tag.c_str(), tag) != 0)
        return false;
    if (has_class)
        return class_matches(rule->selector_class, node->node_class);
    // With neither tag nor class, as in a bare ":hover", the rule matches no node.
    return has_tag;
}

// Rows, not cells, draw the horizontal borders: a cell's top and bottom
// borders move onto its row.
void move_cell_borders_to_row(HTML_ELEMENT_NODE* cell)
{
    HTML_ELEMENT_NODE* row = cell->parent;
    if (!cell->is_cell() || row == nullptr || row->type != HTML_TYPE_TR || row->style == nullptr)
        return;
    HTML_STYLE* c = cell->style;
    bool set = false;
    // One set side is enough to move both, so the last cell with such a border decides the top and
    // bottom of the whole row.
    for (int32_t s : {HTML_TOP, HTML_BOTTOM})
        set = set || c->border_solid[s] != HTML_BORDER_STYLE_UNSET || c->border_width[s] >= 0;
    if (!set)
        return;
    for (int32_t s : {HTML_TOP, HTML_BOTTOM}) {
        row->style->border_solid[s] = c->border_solid[s];
        row->style->border_colour[s] = c->border_colour[s];
        row->style->border_width[s] = c->border_width[s];
        // Put back to unset so that the cell does not keep the border as well, and so that the
        // next call for this cell does not move it again.
        c->border_solid[s] = HTML_BORDER_STYLE_UNSET;
        c->border_colour[s] = HTML_DEFAULT_BORDER_COLOUR;
        c->border_width[s] = -1;
    }
    row->style->border_colours_default = false;
}

void apply_rule(HTML_ELEMENT_NODE* node, const HTML_STYLE* rule)
{
    const bool parent_is_table = node->parent != nullptr && node->parent->type == HTML_TYPE_TABLE;
    // Rules with a pseudo-class act on links only: "link" is copied like a plain rule, "hover"
    // gives just its colour, and any other is ignored.
    if (rule->pseudo_class.empty()) {
        copy_rule(node->style, rule, parent_is_table);
    } else if (node->type == HTML_TYPE_A) {
        if (same(rule->pseudo_class, "link")) {
            copy_rule(node->style, rule, parent_is_table);
        } else if (same(rule->pseudo_class, "hover")) {
            node->style->hover_colour = rule->colour;
            // The first hover rule without a class that gives a colour sets the default for links;
            // later ones leave it alone.
            if (html_default_link_hover_colour == HTML_UNSET_COLOUR && rule->selector_class.empty())
                html_default_link_hover_colour = rule->colour;
        }
    }
    // Done after each rule, because the copy may just have put new borders on the cell.
    move_cell_borders_to_row(node);
}

}  // namespace

void set_background_image(const char* value, HTML_STYLE* target, const FOLDER& base, const HTML_VIEW& view)
{
    std::string text = trimmed(value != nullptr ? value : "");
    // An empty or null value takes the image away.
    if (text.empty()) {
        target->has_background_image = false;
        target->background_image.clear();
        return;
    }
    // Strips the wrapper so that only the path is left: "url(back.png)" becomes "back.png".
    for (size_t at; (at = text.find("url(")) != std::string::npos;)
        text.erase(at, 4);
    for (size_t at; (at = text.find(')')) != std::string::npos;)
        text.erase(at, 1);
    FOLDER folder;
    std::string name;
    if (html_resolve_path(view, base, trimmed(text), false, &folder, &name)) {
        // The folder is kept as path text. When the path does not resolve, the old text stays in
        // place, so has_background_image has to be tested before it is used.
        target->background_folder = folder.path;
        target->background_image = name;
        target->has_background_image = true;
    } else {
        target->background_image.clear();
        target->has_background_image = false;
    }
}

void set_style_declarations(HTML_STYLE* target, const char* declarations, const FOLDER& base,
                            const HTML_VIEW& view)
{
    if (target == nullptr || declarations == nullptr)
        return;
    const std::string text = declarations;
    size_t at = 0;
    // The position ends up one past the length after the last piece, which ends the loop; an empty
    // piece, as after a closing semicolon, has no colon and is skipped.
    while (at <= text.size()) {
        size_t end = text.find(';', at);
        if (end == std::string::npos)
            end = text.size();
        const std::string piece = text.substr(at, end - at);
        at = end + 1;
        // The first colon splits name from value, so a value may contain colons of its own.
        const size_t colon = piece.find(':');
        if (colon == std::string::npos)
            continue;
        set_declaration(target, trimmed(piece.substr(0, colon)), trimmed(piece.substr(colon + 1)), base, view);
    }
}

bool class_matches(const std::string& rule_class, const std::string& node_class)
{
    // An empty class matches nothing. Without this, strcasestr would find an empty rule class in
    // any text.
    if (rule_class.empty() || node_class.empty())
        return false;
    if (strcasecmp(rule_class.c_str(), node_class.c_str()) == 0)
        return true;
    // Only the first occurrence counts: "subtotal total" is no "total".
    const char* at = strcasestr(node_class.c_str(), rule_class.c_str());
    if (at == nullptr)
        return false;
    // The match must be a whole word: "main" is found in "main wide", but "tot" is not found in
    // "total".
    const bool blank_before = at == node_class.c_str() || at[-1] == ' ';
    const char after = at[rule_class.size()];
    return blank_before && (after == ' ' || after == 0) && !(at == node_class.c_str() && after == 0);
}

void parse_css_text(const char* text, HTML_STYLE_RULES* target, const FOLDER& base, const HTML_VIEW& view)
{
    if (text == nullptr || target == nullptr)
        return;
    const std::string sheet = text;
    size_t at = 0;
    while (at < sheet.size()) {
        // A rule ends at the next closing brace, or at the end of the text if the last one is
        // missing. Comments are not recognised here, so they must be blanked out beforehand, as
        // read_css_file does.
        size_t end = sheet.find('}', at);
        if (end == std::string::npos)
            end = sheet.size();
        const std::string rule_text = sheet.substr(at, end - at);
        at = end + 1;
        const size_t brace = rule_text.find('{');
        if (brace == std::string::npos)
            continue;
        const std::string declarations = trimmed(rule_text.substr(brace + 1));
        const std::string selectors = trimmed(rule_text.substr(0, brace));
        size_t s_at = 0;
        // Selectors separated by commas each get a record of their own with the same declarations:
        // "td, th" makes two.
        while (s_at <= selectors.size()) {
            size_t comma = selectors.find(',', s_at);
            if (comma == std::string::npos)
                comma = selectors.size();
            std::string selector = trimmed(selectors.substr(s_at, comma - s_at));
            s_at = comma + 1;
            std::string context, pseudo, tag, cls;
            // The part before the first blank is the context, the rest the selector proper. The
            // search starts at the second character.
            const size_t blank = selector.find(' ', 1);
            if (!selector.empty() && blank != std::string::npos) {
                context = trimmed(selector.substr(0, blank));
                selector = trimmed(selector.substr(blank + 1));
            }
            // The pseudo-class is cut off before the class, or "a.x:hover" would give the class
            // "x:hover" instead of tag "a", class "x" and pseudo-class "hover".
            if (const size_t colon = selector.find(':'); colon != std::string::npos) {
                pseudo = trimmed(selector.substr(colon + 1));
                selector = selector.substr(0, colon);
            }
            if (const size_t dot = selector.find('.'); dot != std::string::npos) {
                cls = trimmed(selector.substr(dot + 1));
                tag = trimmed(selector.substr(0, dot));
            } else {
                tag = trimmed(selector);
            }
            // Empty pieces, such as the one after a trailing comma, make no rule.
            if (tag.empty() && cls.empty() && pseudo.empty())
                continue;
            HTML_STYLE* rule = target->add_rule();
            rule->selector_tag = tag;
            rule->selector_class = cls;
            rule->pseudo_class = pseudo;
            const bool table = same(tag, "table");
            if (table && contains_icase(cls, "shadow"))
                rule->shadow = true;
            if (table && cls.empty()) {
                set_style_declarations(rule, declarations.c_str(), base, view);
            } else if (table && same(cls, "panel1")) {
                // For this class only the panel mark is kept; the declarations in the sheet are
                // not read.
                rule->panel = true;
            } else {
                static const char* const header_kinds[] = {"hsn", "hsc", "hsd", "hsu", "hsf", "hsp"};
                for (int32_t k = 0; k < 6; ++k)
                    if (begins_with(cls, header_kinds[k]))
                        rule->header_kind = int16_t(k + 1);
                // Classes that begin with "ext_" get a record but none of their declarations.
                if (!begins_with(cls, "ext_"))
                    set_style_declarations(rule, declarations.c_str(), base, view);
            }
            // Report pages keep the view's own background.
            if (same(tag, "body") && (same(cls, "report") || same(cls, "rootreport") || same(cls, "manual"))) {
                // Has to come after the declarations are read, since it undoes what they have just
                // set.
                rule->has_background_image = false;
                rule->background_image.clear();
                rule->background_colour = HTML_UNSET_COLOUR;
            } else if (table && same(cls, "main")) {
                rule->background_colour = HTML_UNSET_COLOUR;
            }
            // Only a class is kept as context. With "table td" the first part is dropped, and the
            // rule applies to every td.
            if (!context.empty() && context[0] == '.')
                rule->context_class = trimmed(context.substr(1));
        }
    }
}

void read_css_file(const std::string& href, const HTML_VIEW& view)
{
    // The shared rules are loaded once: while they hold any rule, further sheets are ignored until
    // they are cleared.
    if (!html_shared_rules.empty() || href.empty())
        return;
    std::string text = href;
    // Backslashes are turned first, because the test below looks for a forward slash.
    for (char& c : text)
        if (c == '\\')
            c = '/';
    // Only a sheet named from a folder above or by a path macro is read.
    if (text.rfind('/') == std::string::npos || !(begins_with(text, "..") || text[0] == '$'))
        return;
    FOLDER folder;
    std::string name;
    if (!html_resolve_path(view, view.folder, text, true, &folder, &name) || !folder.file_exists(name.c_str()))
        return;
    FILE* file = folder.open_file("rb", name.c_str());
    if (file == nullptr) {
        add_to_log_file("HTML_PARSER::read_css_file", ("cannot open css file " + name).c_str());
        return;
    }
    std::string sheet;
    char buffer[8192];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, file)) > 0;) {
        // Sheets over 4 MiB are given up as a whole. The limit is tested before the block is
        // added, and the file has to be closed on this way out as well.
        if (sheet.size() + n > (size_t(4) << 20)) {
            add_to_log_file("HTML_PARSER::read_css_file", "cannot create file buffer");
            fclose(file);
            return;
        }
        sheet.append(buffer, n);
    }
    fclose(file);
    for (size_t open; (open = sheet.find("/*")) != std::string::npos;) {
        size_t close = sheet.find("*/", open + 2);
        close = close == std::string::npos ? sheet.size() : close + 2;
        sheet.replace(open, close - open, close - open, ' ');
    }
    // The sheet's own folder is passed as the base, so image paths in it are resolved from there
    // and not from the page.
    parse_css_text(sheet.c_str(), &html_shared_rules, folder, view);
}

void apply_styles(HTML_ELEMENT_NODE* node, const std::vector<HTML_ELEMENT_NODE*>& open_elements,
                  const HTML_VIEW& view)
{
    if (node == nullptr || node->style == nullptr)
        return;
    switch (node->type) {
    // These two have a style record but keep its starting values; nothing is inherited and no rule
    // applies.
    case HTML_TYPE_LINK: case HTML_TYPE_OPTION:
        return;
    default:
        break;
    }
    // The ignore type has no tag of its own, so rules written for div apply to it.
    const char* tag = node->type == HTML_TYPE_IGNORE ? "div" : html_type_name(node->type);
    // Comes before the rules so that a rule can replace an inherited value.
    inherit_from_parent(node);
    // The view's rules go first, so where both lists set a colour the shared sheet has the last
    // word. Order alone decides; a class selector has no precedence over a plain tag.
    for (const HTML_STYLE_RULES* list : {static_cast<const HTML_STYLE_RULES*>(&view.rules), static_cast<const HTML_STYLE_RULES*>(&html_shared_rules)})
        for (const HTML_STYLE* rule : list->rules)
            if (rule_matches(rule, tag, node, open_elements))
                apply_rule(node, rule);
}

void style_to_style_set(WM_STYLE_SET* target, const HTML_STYLE* style)
{
    // A page that gives no colour draws black text on no background.
    target->fg_colour = style->colour == HTML_UNSET_COLOUR ? 0xFF000000u : style->colour;
    // The unset marker must not reach the widget, which would take it for a real colour, so it is
    // replaced by 0 here.
    target->bg_colour = style->background_colour == HTML_UNSET_COLOUR ? 0 : style->background_colour;
    target->mouse_over_text_colour = style->hover_colour;
    target->font_id = style->font;
    target->font_x_sz = style->font_x_size;
    target->font_y_sz = style->font_y_size;
}
