#pragma once
// HTML_PARSER reads one page of the game's own report or help pages into a
// tree of element nodes with computed styles. It is not a general web
// parser: it has its own character-level tokenizer over the page read in
// one piece, a fixed tag and attribute set, and it repairs only the
// nesting errors the generated pages are known to have (text outside a
// span, list items left open, cells spanning columns).
//
// Parse errors show a box with OK and Cancel; Cancel silences the rest of
// the page. A hostile page gets parse errors, never a crash: nesting,
// attribute pairs, text, table columns and the page itself are bounded.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/folder.h"
#include "ui/html/html_records.h"

struct HTML_VIEW;

// The deepest nesting of open elements the parser keeps.
constexpr int32_t HTML_MAX_DEPTH = 256;
// The attribute pairs a tag may carry; more are ignored.
constexpr int32_t HTML_MAX_ATTRIBUTE_PAIRS = 50;
// The most text one node collects; more is dropped.
constexpr size_t HTML_MAX_NODE_TEXT = 65536;
// The most elements one page makes; more are dropped.
constexpr int32_t HTML_MAX_ELEMENTS = 400000;
// The largest page read.
constexpr int64_t HTML_MAX_PAGE_BYTES = 16 << 20;

class HTML_PARSER {
public:
    explicit HTML_PARSER(HTML_VIEW* view);
    ~HTML_PARSER();
    HTML_PARSER(const HTML_PARSER&) = delete;
    HTML_PARSER& operator=(const HTML_PARSER&) = delete;

    // Back to the empty state; deletes a tree still held.
    void reset();
    // Parses the file of the folder; a missing page is replaced by the
    // not-found page when a game is loaded.
    bool parse(const FOLDER& folder, const std::string& file_name);
    // Runs the tokenizer over the bytes (a page read whole; zero bytes are
    // written into it, one byte after length must exist).
    void tokenize(char* buffer, int64_t length);

    void start_tag(const char* name, const char** attributes, int16_t count);
    void end_tag(const char* name);
    void end_tag(int32_t type);
    void add_text(bool whitespace_only, const char* text);
    HTML_ELEMENT_NODE* find_parent_node(int32_t type);
    bool is_list_item_open() const;
    // The style entry points (html_style.h) with the parser's view, folder
    // and open elements.
    void read_css_file(const std::string& href);
    void parse_css_text(const char* text, bool shared, const FOLDER& base);
    void apply_styles(HTML_ELEMENT_NODE* node);
    // The document taken over by the caller (the view owns it from then on).
    HTML_ELEMENT_NODE* take_document();

    HTML_VIEW* view;
    HTML_ELEMENT_NODE* document = nullptr;
    HTML_ELEMENT_NODE* head = nullptr;
    HTML_ELEMENT_NODE* style = nullptr;
    HTML_ELEMENT_NODE* body = nullptr;
    std::vector<HTML_ELEMENT_NODE*> open_elements;
    bool implicit_span_open = false;
    bool in_comment = false;
    bool in_marked_section = false;
    bool ignore_block = false;
    bool in_script = false;
    int32_t font_style = 0;
    bool report_errors = true;
    int32_t quote = 0;
    FOLDER folder;
    // Parse errors met on the page, shown or not.
    int32_t error_count = 0;
    // Elements made for the page.
    int32_t element_count = 0;

private:
    void parse_error(const char* title, const std::string& text, const char* second = nullptr);
    void close_implicit_span();
    // Removes the innermost open node of the type from the stack and does
    // its closing work; false when none is open.
    bool close_element(int32_t type);
    void start_node(int32_t type, const char** attributes, int32_t count);
    void apply_attributes(HTML_ELEMENT_NODE* node, const char** attributes, int32_t count);
    void apply_font_style(HTML_ELEMENT_NODE* node);
    void add_colspan_fillers(HTML_ELEMENT_NODE* cell);
    bool parse_file(const FOLDER& page_folder, const std::string& file_name, bool* opened);
};

// The type a tag name stands for (any case), -1 for an unknown name.
int32_t html_tag_type(const char* name);
// The name of the last substitute page written (process-wide).
extern std::string html_substitute_page;
