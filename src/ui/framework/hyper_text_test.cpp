// Tagged text: how running text with inline link tags splits into words,
// separators and tags.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/staff/human_manager.h"
#include "ui/framework/hyper_text.h"

namespace {

// The words in one line: "|" between words, a tagged word followed by
// "{kind#value}", a line feed separator as "\n".
std::string words_of(const TAGGED_TEXT& parsed)
{
    // Separators are words too and print as themselves, so "a b" gives "a| |b" with the blank
    // between two bars.
    std::string out;
    for (int32_t i = 0; i < parsed.word_count(); ++i) {
        const TAGGED_TEXT_WORD* word = parsed.word_at(i);
        if (i > 0)
            out += "|";
        out += word->text;
        if (word->tag)
            out += std::string("{") + word->tag->kind + "#" + word->tag->value + "}";
    }
    return out;
}

struct PARSE_CASE {
    const char* why;
    const char* text;
    // The expected result, in the notation of words_of.
    const char* words;
};

// A word carries a tag only if it ends within that tag's linked stretch. A comma, a full stop or
// "'s" after the link lengthens the stretch, so "Mr Smith's" stays linked, while a bracket or a
// letter ends the word outside it and the link is lost. Text before the link does no harm:
// "x<A:team#1>" gives one linked word "xA".
const PARSE_CASE parse_cases[] = {
    {"a link with trailing comma and plain words around it", "Signed <John Doe:player#1234>, a pitcher.",
     "Signed| |John Doe,{player#1234}| |a| |pitcher."},
    {"a link alone", "<Text:team#12>", "Text{team#12}"},
    {"a possessive stays in the linked word", "<Mr Smith:coach#7>'s", "Mr Smith's{coach#7}"},
    {"a bracket runs the word past the link", "<Mr Smith:coach#7>)", "Mr Smith)"},
    {"the value may hold ':' and '#'", "<Go:weburl#a:b#c>", "Go{weburl#a:b#c}"},
    {"a broken tag ends the text", "see <broken", "see| "},
    {"a tag without its '>' ends the text", "ab <A:team#1 and more", "ab| "},
    {"a tag without its '#' ends the text", "ab<A:team>", "ab"},
    {"two blanks keep two separators", "a  b", "a| | |b"},
    {"tab and carriage return are dropped, a line feed kept", "x\ty\r\nz", "x|y|\n|z"},
    {"an empty text", "", ""},
    {"only blanks", "  ", " | "},
    {"a full stop extends the stretch to the next blank", "<A:team#1>. next", "A.{team#1}| |next"},
    {"a blank inside the visible text does not split", "<A B:team#1> c", "A B{team#1}| |c"},
    {"text before the link joins the linked word", "x<A:team#1> y", "xA{team#1}| |y"},
    {"text run on past the link loses the link", "x<A:team#1>y", "xAy"},
    {"two links", "<A:team#1> <B:player#2>", "A{team#1}| |B{player#2}"},
    {"a tab inside the visible text splits it", "<A\tB:team#1>", "A{team#1}|B{team#1}"},
    {"an empty visible text shows nothing", "ok <:team#1> go", "ok| | |go"},
    {"a tag inside a visible text is read in turn", "<a<b:c#d>:team#1>", "ab{team#1}"},
    {"a style kind is a tag like any other", "<85:value_high#>", "85{value_high#}"},
};

TEST(TaggedText, SplitsWordsSeparatorsAndTags)
{
    for (const PARSE_CASE& c : parse_cases) {
        // A new object for each case, so that no result depends on the one before.
        TAGGED_TEXT parsed;
        parsed.set_text(c.text);
        EXPECT_EQ(words_of(parsed), c.words) << c.why;
        EXPECT_STREQ(parsed.text, c.text) << c.why << ": the text is kept unchanged";
    }
}

TEST(TaggedText, KeepsTagsInOrderWithTheirFields)
{
    TAGGED_TEXT parsed;
    parsed.set_text("Signed <John Doe:player#1234>, see <Go:weburl#http://x.org/a#b> now");
    // Stops the test when the count is wrong, since the lines below follow the tag pointers.
    ASSERT_EQ(parsed.tag_count(), 2);
    EXPECT_STREQ(parsed.tag_at(0)->visible, "John Doe");
    EXPECT_STREQ(parsed.tag_at(0)->kind, "player");
    EXPECT_STREQ(parsed.tag_at(0)->value, "1234");
    EXPECT_STREQ(parsed.tag_at(1)->visible, "Go");
    EXPECT_STREQ(parsed.tag_at(1)->kind, "weburl");
    EXPECT_STREQ(parsed.tag_at(1)->value, "http://x.org/a#b");
    // Compares pointers, as a word refers to the record in the tags array and not to a copy. The
    // words are "Signed", " ", "John Doe,", " ", "see", " ", "Go", " ", "now", which puts the
    // links at 2 and 6.
    EXPECT_EQ(parsed.word_at(2)->tag, parsed.tag_at(0));
    EXPECT_EQ(parsed.word_at(6)->tag, parsed.tag_at(1));
}

// Over-long words and fields are cut at 255 characters with nothing lost
// from the words.
TEST(TaggedText, LongWordsSplitAndLongFieldsAreCut)
{
    struct {
        int32_t length;
        // The lengths lie around the limit: 255 still fits one word, 256 leaves a word of 1, and
        // 510 fills exactly two with no empty word after them.
        std::vector<int32_t> words;
    } const runs[] = {{255, {255}}, {256, {255, 1}}, {300, {255, 45}}, {510, {255, 255}}, {600, {255, 255, 90}}};
    for (const auto& run : runs) {
        TAGGED_TEXT parsed;
        std::string text;
        // The run holds no blank, so only the length limit can split it, and the changing letters
        // show a piece that is lost or out of order.
        for (int32_t i = 0; i < run.length; ++i)
            text += char('a' + i % 26);
        parsed.set_text((text + " z").c_str());
        // The 2 added are the blank and the "z". A run of 300 gives 255 + 45, so 4 words in all.
        ASSERT_EQ(parsed.word_count(), int32_t(run.words.size()) + 2) << run.length;
        std::string joined;
        for (std::size_t i = 0; i < run.words.size(); ++i) {
            EXPECT_EQ(int32_t(std::strlen(parsed.word_at(int32_t(i))->text)), run.words[i]) << run.length;
            joined += parsed.word_at(int32_t(i))->text;
        }
        EXPECT_EQ(joined, text);
        EXPECT_STREQ(parsed.word_at(parsed.word_count() - 1)->text, "z");
    }

    const std::string long_field(300, 'v');
    TAGGED_TEXT parsed;
    parsed.set_text(("<" + long_field + ":" + long_field + "#" + long_field + "> x").c_str());
    ASSERT_EQ(parsed.tag_count(), 1);
    EXPECT_EQ(std::strlen(parsed.tag_at(0)->visible), 255u);
    EXPECT_EQ(std::strlen(parsed.tag_at(0)->kind), 255u);
    EXPECT_EQ(std::strlen(parsed.tag_at(0)->value), 255u);
    // Unlike a plain run, a visible text that is too long does not go on in a second word: the 45
    // characters past the limit are dropped, and the blank follows at once.
    EXPECT_EQ(words_of(parsed), std::string(255, 'v') + "{" + std::string(255, 'v') + "#" + std::string(255, 'v') +
                                    "}| |x");
}

TEST(TaggedText, EachTextReplacesTheLast)
{
    TAGGED_TEXT parsed;
    parsed.set_text("<A:team#1> b c");
    // Null has to clear the words and tags of the text before, just as "" would.
    parsed.set_text(nullptr);
    EXPECT_EQ(parsed.word_count(), 0);
    EXPECT_EQ(parsed.tag_count(), 0);
    EXPECT_STREQ(parsed.text, "");
    parsed.set_text("<B:coach#2>");
    // The argument is the object's own stored text, so set_text must not give up the old text
    // before it has finished with the new one.
    parsed.set_text(parsed.text);  // its own text again
    EXPECT_EQ(words_of(parsed), "B{coach#2}");
    EXPECT_EQ(parsed.tag_count(), 1);
}

}  // namespace

namespace {

TEST(HyperTextKinds, LinkKindsIgnoreCaseStyleKindsDoNot)
{
    // No row has both an action and a style, so a kind is either a link or a colour. "Value_High"
    // is neither, because its case is wrong for a style and no link has that name. "manager" is
    // missing here since its action depends on the current manager.
    struct {
        const char* kind;
        // Written as numbers and not by constant, so a changed action code shows up here.
        int32_t action;
        // The position in the list of style kinds. HYPER_TEXT_BASE uses it as an index into its
        // own style names, so the two lists must keep the same order.
        int32_t style;
    } const cases[] = {
        {"team", -1004, -1},   {"TEAM", -1004, -1},        {"Team", -1004, -1},
        {"player", -1005, -1}, {"coach", -1010, -1},       {"link", -1007, -1},
        {"page", -1028, -1},   {"help", -1026, -1},        {"WebUrl", -1029, -1},
        {"teams", 0, -1},      {"", 0, -1},                {"value_very_high", 0, 0},
        {"value_high", 0, 1},  {"value_medium", 0, 2},     {"value_low", 0, 3},
        {"value_very_low", 0, 4}, {"value_bold", 0, 5},    {"Value_High", 0, -1},
        {"VALUE_BOLD", 0, -1},
    };
    for (const auto& c : cases) {
        // The id of 1 has no effect, as only the manager kind looks at it.
        EXPECT_EQ(hyper_text_link_action(c.kind, 1), c.action) << c.kind;
        EXPECT_EQ(hyper_text_style_kind(c.kind), c.style) << c.kind;
    }
    EXPECT_EQ(hyper_text_link_action(nullptr, 1), 0);
    EXPECT_EQ(hyper_text_style_kind(nullptr), -1);
}

// The manager's own id opens his home page; anyone else's binds to the code
// nothing acts on, and so does every id while no game is open.
TEST(HyperTextKinds, ManagerLinkDependsOnTheCurrentManager)
{
    // The current database is a global that other tests share, so it is kept here and put back at
    // the end. The checks between are EXPECT, which carry on after a failure and so still reach
    // that last line.
    DATABASE* const kept = current_database;
    current_database = nullptr;
    EXPECT_EQ(hyper_text_link_action("manager", 7), -1016);
    {
        DATABASE database("Test League");
        HUMAN_MANAGER manager;
        manager.id = 7;
        current_database = &database;
        EXPECT_EQ(hyper_text_link_action("manager", 7), -1016) << "no active manager";
        database.active_human_manager = &manager;
        // The capital letter checks that case is ignored for this kind too; the next line changes
        // only the id, and the answer turns to the other code.
        EXPECT_EQ(hyper_text_link_action("Manager", 7), -1015);
        EXPECT_EQ(hyper_text_link_action("manager", 8), -1016);
        // The manager is declared after the database and so ends first; clearing the pointer keeps
        // the database from holding a manager that is gone.
        database.active_human_manager = nullptr;
    }
    current_database = kept;
}

TEST(HyperTextKinds, ValuesReadAsNumbers)
{
    // Reading stops at the first character that is no digit, so "12abc" gives 12 and "abc" gives
    // 0. A number outside 32 bits gives 0 and is neither wrapped nor cut to the limit: 2147483647
    // is kept, 2147483648 is not. A result of 0 therefore does not tell a real zero from a bad
    // value.
    struct {
        const char* value;
        int32_t number;
    } const cases[] = {{"12", 12},         {"-3", -3},          {"12abc", 12}, {"abc", 0},
                       {"", 0},            {"2147483647", INT32_MAX}, {"2147483648", 0}, {"-99999999999", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(hyper_text_number(c.value), c.number) << c.value;
    EXPECT_EQ(hyper_text_number(nullptr), 0);
}

}  // namespace
