/*
 * Checks that the text copies an article hands out are independent of it: changing and then
 * destroying the article leaves them intact, and an empty article still yields an empty text
 * instead of null.
 */
#include "model/text/storyline_article.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(StorylineArticle, CopiesAreTheCallersAndOutliveTheArticle)
{
    std::unique_ptr<KELM_STRING> subject, body;
    {
        STORYLINE_ARTICLE article;
        article.subject.set("Trade demand");
        article.text.set("He wants out.");
        subject.reset(article.get_subject_copy());
        body.reset(article.get_text_copy());
        article.subject.set("changed");
    }
    EXPECT_STREQ(subject->c_str(), "Trade demand");
    EXPECT_STREQ(body->c_str(), "He wants out.");
    STORYLINE_ARTICLE empty;
    std::unique_ptr<KELM_STRING> none(empty.get_text_copy());
    EXPECT_STREQ(none->c_str(), "");
}

}  // namespace
