#include "model/text/storyline_article.h"

KELM_STRING* STORYLINE_ARTICLE::get_subject_copy() const
{
    return new KELM_STRING(subject);
}

KELM_STRING* STORYLINE_ARTICLE::get_text_copy() const
{
    return new KELM_STRING(text);
}
