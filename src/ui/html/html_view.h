#pragma once
// What the HTML parser and the layout read from the view that shows the
// page: the page folder, the tree the page's paths may not leave (the
// report tree or the help folder), the content width, the title slot, the
// view's own style rules and the callbacks its widgets answer to. The
// browser view holds one; tests and the benchmark make their own.
//
// Beside it lives the process-wide state of the HTML view: the rules of the
// one linked style sheet, the default link hover colour and the text style
// set every node's style is copied into before it is measured.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/folder.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_object.h"
#include "ui/wm/style_set.h"

class HTML_STYLE;

// A list of style rules; owns them.
class HTML_STYLE_RULES {
public:
    HTML_STYLE_RULES() = default;
    ~HTML_STYLE_RULES();
    HTML_STYLE_RULES(const HTML_STYLE_RULES&) = delete;
    HTML_STYLE_RULES& operator=(const HTML_STYLE_RULES&) = delete;

    // A new rule with the initial values, appended.
    HTML_STYLE* add_rule();
    void clear();
    bool empty() const { return rules.empty(); }

    std::vector<HTML_STYLE*> rules;
};

// The rules of the linked style sheet, shared by every view.
extern HTML_STYLE_RULES html_shared_rules;
// The hover colour of links that no rule gives one; the first hover rule
// for links without class sets it.
extern uint32_t html_default_link_hover_colour;
// The style set every text label and link of the view is built from.
extern WM_STYLE_SET html_text_style;
// Empties the shared rules (the sheet is read again by the next page that
// links one) and forgets the default hover colour.
void clear_html_shared_rules();

struct HTML_VIEW {
    FOLDER folder;        // the folder of the page shown
    FOLDER root;          // nothing the page names may lie outside it
    bool help = false;    // the page lies in the help folder
    int16_t content_width = 600;
    int16_t page_width = 0;
    std::string page_title;
    HTML_STYLE_RULES rules;  // the page's style elements, in the order read
    // The browser panel's callbacks; null where no panel shows the page.
    WM_EVENT_CALLBACK callback = nullptr;
    WM_LIST_BOX_CALLBACK list_callback = nullptr;
    // The widgets of the layout; logged by the view.
    int32_t background_labels = 0;
    int32_t border_labels = 0;
    int32_t border_images = 0;
};

// True when the path lies in the root folder or below it.
bool html_path_inside(const FOLDER& root, const FOLDER& folder);
// Resolves a relative path ('/' or '\' separated, ".." going up; with
// macros a leading path macro) against the base into its folder and file
// name. False for an absolute path, a folder that cannot be entered, and
// anything that lands outside the view's root.
bool html_resolve_path(const HTML_VIEW& view, const FOLDER& base, const std::string& path, bool macros,
                       FOLDER* folder, std::string* file_name);
