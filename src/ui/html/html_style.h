#pragma once
// The style sheet subset of the HTML view: rules from the linked style
// sheet and from style elements, inline style attributes, and the order in
// which they make a node's style. There is no specificity: a node takes its
// parent's inheritable values, then every matching rule in turn (the
// view's own rules, then the shared sheet's), then its attributes and its
// inline style.

#include <string>
#include <vector>

#include "ui/html/html_records.h"
#include "ui/html/html_view.h"

class WM_STYLE_SET;

// Reads "name: value; ..." into the record; the base folder resolves
// background images.
void set_style_declarations(HTML_STYLE* target, const char* declarations, const FOLDER& base,
                            const HTML_VIEW& view);
// The value of background-image or of the background attribute; an empty
// value removes the image, one outside the view's tree is dropped.
void set_background_image(const char* value, HTML_STYLE* target, const FOLDER& base, const HTML_VIEW& view);
// A rule's class against a node's class: equal, or the first occurrence
// of the rule's class in the node's class is a whole word.
bool class_matches(const std::string& rule_class, const std::string& node_class);
// Reads style-sheet text into the rules; comments must be gone already.
void parse_css_text(const char* text, HTML_STYLE_RULES* target, const FOLDER& base, const HTML_VIEW& view);
// Reads the linked sheet into the shared rules while they are empty. Its
// folder part must begin with ".." or a path macro and stay in the view's
// tree; a missing sheet is no error.
void read_css_file(const std::string& href, const HTML_VIEW& view);
// Computes the node's style from its parent and the matching rules; the
// stack is the parser's open elements (for context selectors).
void apply_styles(HTML_ELEMENT_NODE* node, const std::vector<HTML_ELEMENT_NODE*>& open_elements,
                  const HTML_VIEW& view);
// Copies the colours, the font and its sizes into the style set.
void style_to_style_set(WM_STYLE_SET* target, const HTML_STYLE* style);
