#pragma once
// The texts of storyline articles: the variant group ("[a|b|c]", one
// alternative per story), the token expansion over the story's actors, the
// mail message an article becomes and the replies a question offers.

#include <cstdint>
#include <vector>

#include "platform/kelm_string.h"

class STORYLINE;
class STORYLINE_ARTICLE;
class STORYLINE_ENGINE;

// One answer a question offers: the article it sends and its reply text.
struct STORYLINE_REPLY_OPTION {
    int32_t article_id = 0;
    KELM_STRING reply;
};

// A random alternative 0..n of the article's first complete variant group
// (subject first, then text); -1 when it has none.
int32_t pick_text_variant(const STORYLINE_ARTICLE* article);
// Replaces the text's first variant group, brackets included, by its
// alternative of the index (the first when the index is past the last).
void select_text_variant(KELM_STRING* text, int32_t index);
// Fills the engine's current message from the article: texts with the
// variant chosen and tokens expanded, effects, and the people it is about.
// Nothing happens unless the storyline's data sources are in place.
void prepare_article_texts(const STORYLINE_ARTICLE* article, STORYLINE_ENGINE* engine, STORYLINE* storyline,
                           int32_t variant);
// The question's successors that carry a reply text, in article order;
// empty unless the storyline exists and the article is a question.
void list_reply_options(const char* storyline_id, int32_t article_id, const STORYLINE_ENGINE* engine,
                        std::vector<STORYLINE_REPLY_OPTION>* options);
