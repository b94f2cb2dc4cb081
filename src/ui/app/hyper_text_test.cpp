// Tagged text: how running text with inline link tags splits into words,
// separators and tags.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/staff/human_manager.h"
#include "platform/folder.h"
#include "platform/font.h"
#include "platform/sys/message_box.h"
#include "ui/app/app_framework.h"
#include "ui/app/app_settings.h"
#include "ui/app/link_dispatcher.h"
#include "ui/framework/hyper_text.h"
#include "ui/framework/scrolling_hyper_text.h"
#include "ui/wm/grid.h"
#include "ui/wm/screen_check.h"
#include "ui/wm/scrollbar.h"
#include "ui/skin_names.h"
#include "ui/wm/button.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/skin_test_support.h"
#include "ui/wm/style_set.h"
#include "ui/wm/wm_test_bench.h"
#include "ui/wm/floating_menu.h"

namespace {

// The words in one line: "|" between words, a tagged word followed by
// "{kind#value}", a line feed separator as "\n".
std::string words_of(const TAGGED_TEXT& parsed)
{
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
    const char* words;
};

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
    ASSERT_EQ(parsed.tag_count(), 2);
    EXPECT_STREQ(parsed.tag_at(0)->visible, "John Doe");
    EXPECT_STREQ(parsed.tag_at(0)->kind, "player");
    EXPECT_STREQ(parsed.tag_at(0)->value, "1234");
    EXPECT_STREQ(parsed.tag_at(1)->visible, "Go");
    EXPECT_STREQ(parsed.tag_at(1)->kind, "weburl");
    EXPECT_STREQ(parsed.tag_at(1)->value, "http://x.org/a#b");
    EXPECT_EQ(parsed.word_at(2)->tag, parsed.tag_at(0));
    EXPECT_EQ(parsed.word_at(6)->tag, parsed.tag_at(1));
}

// Over-long words and fields are cut at 255 characters with nothing lost
// from the words.
TEST(TaggedText, LongWordsSplitAndLongFieldsAreCut)
{
    struct {
        int32_t length;
        std::vector<int32_t> words;
    } const runs[] = {{255, {255}}, {256, {255, 1}}, {300, {255, 45}}, {510, {255, 255}}, {600, {255, 255, 90}}};
    for (const auto& run : runs) {
        TAGGED_TEXT parsed;
        std::string text;
        for (int32_t i = 0; i < run.length; ++i)
            text += char('a' + i % 26);
        parsed.set_text((text + " z").c_str());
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
    EXPECT_EQ(words_of(parsed), std::string(255, 'v') + "{" + std::string(255, 'v') + "#" + std::string(255, 'v') +
                                    "}| |x");
}

TEST(TaggedText, EachTextReplacesTheLast)
{
    TAGGED_TEXT parsed;
    parsed.set_text("<A:team#1> b c");
    parsed.set_text(nullptr);
    EXPECT_EQ(parsed.word_count(), 0);
    EXPECT_EQ(parsed.tag_count(), 0);
    EXPECT_STREQ(parsed.text, "");
    parsed.set_text("<B:coach#2>");
    parsed.set_text(parsed.text);  // its own text again
    EXPECT_EQ(words_of(parsed), "B{coach#2}");
    EXPECT_EQ(parsed.tag_count(), 1);
}

}  // namespace

namespace {

TEST(HyperTextKinds, LinkKindsIgnoreCaseStyleKindsDoNot)
{
    struct {
        const char* kind;
        int32_t action;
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
        EXPECT_EQ(hyper_text_link_action("Manager", 7), -1015);
        EXPECT_EQ(hyper_text_link_action("manager", 8), -1016);
        database.active_human_manager = nullptr;
    }
    current_database = kept;
}

TEST(HyperTextKinds, ValuesReadAsNumbers)
{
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

// ---- On the screen ----------------------------------------------------------

namespace {

namespace fs = std::filesystem;
using wm_test::WM_TEST_BENCH;

// The default skin the build makes, loaded from a copy in a scratch folder,
// on the window manager's test bench.
class HyperText : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = make_scratch_user_folders("hyper_text");
        ASSERT_FALSE(root.empty());
        start_font_system();
        ASSERT_TRUE(copy_installed_skins());
        ASSERT_TRUE(load_skin(SKIN_DUVA_DEFAULT, 0, true, nullptr, 0));
        app_last_global_callback = {};
        // The areas have no size on the bench; the monitor passes over
        // whatever lies outside the current one.
        wm_current_screen_area()->resize(WM_TEST_BENCH::width, WM_TEST_BENCH::height, false);
    }
    void TearDown() override
    {
        shutdown_font_system();
        fs::remove_all(root);
        app_last_global_callback = {};
    }

    // A hyper text in the content area; the area owns it.
    static HYPER_TEXT* place(const char* prefix, int16_t left, int16_t top, int16_t right, int16_t bottom,
                             const char* text)
    {
        auto* hyper = new HYPER_TEXT(prefix, left, top, right, bottom);
        wm_current_screen_area()->add_child(hyper, false);
        hyper->set_text(text);
        return hyper;
    }
    static int32_t line_height(const char* prefix)
    {
        WM_SCRIPT measure(get_style_set(prefix, "HYPER_TEXT_SCRIPT", &wm_skin, nullptr), 0, 0, -1, -1, " ");
        return measure.height;
    }
    // Each placed word as "text@x,y" relative to the background's inner
    // corner, "[...]" around a button's caption.
    static std::vector<std::string> placed(const HYPER_TEXT* hyper)
    {
        std::vector<std::string> out;
        const WM_SCRIPT* back = hyper->background;
        for (int32_t i = 0; i < back->children.count(); ++i) {
            WM_SCREEN_OBJECT* object = back->children.at(i);
            const bool is_button = object->has_kind(WM_KIND_BUTTON);
            const std::string text = is_button ? std::string("[") + static_cast<WM_BUTTON*>(object)->get_text() + "]"
                                               : static_cast<WM_SCRIPT*>(object)->get_text();
            out.push_back(text + "@" + std::to_string(object->x - back->x - back->left_gap) + "," +
                          std::to_string(object->y - back->y - back->top_gap));
        }
        return out;
    }
    static WM_SCREEN_OBJECT* child(const HYPER_TEXT* hyper, int32_t index)
    {
        return hyper->background->children.at(index);
    }
    static void click(WM_SCREEN_OBJECT* object, Uint8 which)
    {
        WM_TEST_BENCH::move_mouse(object->x + object->width / 2, object->y + object->height / 2);
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::button(which, true);
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::button(which, false);
        WM_TEST_BENCH::frame();
    }

    WM_TEST_BENCH bench;
    SKIN_STATE_GUARD guard;
    fs::path root;
};

// Words go one after the other on the line, each as wide as its text; the
// link alone is a button.
TEST_F(HyperText, LaysOutWordsSideBySideWithTheLinkAsAButton)
{
    HYPER_TEXT* hyper = place("BLACK", 10, 20, 409, 119, "Signed <John Doe:player#1234>, a pitcher.");
    ASSERT_EQ(hyper->background->children.count(), 7);
    int32_t x = 0;
    for (int32_t i = 0; i < 7; ++i) {
        WM_SCREEN_OBJECT* word = child(hyper, i);
        EXPECT_EQ(word->has_kind(WM_KIND_BUTTON), i == 2) << i;
        EXPECT_EQ(word->x - hyper->background->x - hyper->background->left_gap, x) << i;
        EXPECT_EQ(word->y, hyper->background->y + hyper->background->top_gap) << i;
        x += word->width;
    }
    EXPECT_STREQ(static_cast<WM_BUTTON*>(child(hyper, 2))->get_text(), "John Doe,");
    const WM_SCRIPT* back = hyper->background;
    EXPECT_EQ(hyper->content_height, back->top_gap + line_height("BLACK") + back->bottom_gap);
    EXPECT_EQ(back->x, 10);
    EXPECT_EQ(back->y, 20);
    EXPECT_EQ(back->width, 400);
    EXPECT_EQ(back->height, 100);
}

// Clicks on links reach the global handler with the link's action code and
// value; the player and coach links answer the right button too.
TEST_F(HyperText, LinksCallTheGlobalHandlerWithTheirCodeAndValue)
{
    struct {
        const char* text;
        int32_t code;
        intptr_t argument;  // for number codes
        const char* value;  // for text codes
        int32_t right_code; // 0: the right button does nothing
    } const cases[] = {
        {"<Text:team#12>", -1004, 12, "", 0},
        {"<Text:TEAM#4>", -1004, 4, "", 0},
        {"<Joe:player#1234>", -1005, 1234, "", -1006},
        {"<Mr Smith:coach#7>'s", -1010, 7, "", -1011},
        {"<Boss:manager#3>", -1016, 3, "", 0},
        {"<Go:weburl#a:b#c>", -1029, 0, "a:b#c", 0},
        {"<Help:help#20000004>", -1026, 0, "20000004", 0},
        {"<There:link#page 5 1>", -1007, 0, "page 5 1", 0},
        {"<Menu:page#12>", -1028, 12, "", 0},
        {"<Odd:team#x12>", -1004, 0, "", 0},
    };
    for (const auto& c : cases) {
        app_last_global_callback = {};
        HYPER_TEXT* hyper = place("BLACK", 10, 20, 409, 119, c.text);
        ASSERT_EQ(hyper->background->children.count(), 1) << c.text;
        WM_SCREEN_OBJECT* link = child(hyper, 0);
        ASSERT_TRUE(link->has_kind(WM_KIND_BUTTON)) << c.text;
        click(link, SDL_BUTTON_LEFT);
        EXPECT_EQ(app_last_global_callback.count, 1) << c.text;
        EXPECT_EQ(app_last_global_callback.sender, link) << c.text;
        EXPECT_EQ(app_last_global_callback.code, c.code) << c.text;
        if (c.value[0] != '\0')
            EXPECT_STREQ(app_last_global_callback.text, c.value) << c.text;
        else
            EXPECT_EQ(app_last_global_callback.argument, c.argument) << c.text;

        app_last_global_callback = {};
        click(link, SDL_BUTTON_RIGHT);
        // The screen object's default click mode answers both press and
        // release of the right button.
        EXPECT_EQ(app_last_global_callback.count > 0, c.right_code != 0) << c.text;
        if (c.right_code) {
            EXPECT_EQ(app_last_global_callback.code, c.right_code) << c.text;
            EXPECT_EQ(app_last_global_callback.argument, c.argument) << c.text;
        }
        // The person's menu the right button opened is closed unchosen.
        while (auto* menu = dynamic_cast<WM_FLOATING_MENU*>(wm_state.popups.last()))
            wm_remove_popup(nullptr, menu, true);
        wm_current_screen_area()->remove_child(hyper, true, false);
    }
}

// What becomes a label, a rating-coloured label, a bound or an unbound
// button, and what is not shown at all.
TEST_F(HyperText, ShowsPlainWordsRatingsAndLinks)
{
    struct {
        const char* text;
        std::vector<std::string> words;
        const char* style;  // the style of the first word; null: a button
        bool bound;         // for a button
    } const cases[] = {
        {"see <broken", {"see@0,0", " @" }, "HYPER_TEXT_SCRIPT", false},
        {"<Mr Smith:coach#7>)", {"Mr Smith)@0,0"}, "HYPER_TEXT_SCRIPT", false},
        {"<85:value_very_high#>", {"85@0,0"}, "HYPER_TEXT_SCRIPT_VERY_HIGH_VALUE", false},
        {"<70:value_high#>", {"70@0,0"}, "HYPER_TEXT_SCRIPT_HIGH_VALUE", false},
        {"<50:value_medium#>", {"50@0,0"}, "HYPER_TEXT_SCRIPT_MEDIUM_VALUE", false},
        {"<35:value_low#>", {"35@0,0"}, "HYPER_TEXT_SCRIPT_LOW_VALUE", false},
        {"<20:value_very_low#>", {"20@0,0"}, "HYPER_TEXT_SCRIPT_VERY_LOW_VALUE", false},
        {"<Ace:value_bold#>", {"Ace@0,0"}, "HYPER_TEXT_SCRIPT_BOLD", false},
        {"<70:Value_High#>", {"[70]@0,0"}, nullptr, false},
        {"<x:unknown#1>", {"[x]@0,0"}, nullptr, false},
        {"<Text:TEAM#1>", {"[Text]@0,0"}, nullptr, true},
    };
    for (const auto& c : cases) {
        HYPER_TEXT* hyper = place("BLACK", 10, 20, 409, 119, c.text);
        std::vector<std::string> words = placed(hyper);
        // The blank's place depends on the font; its text is what counts.
        for (std::string& word : words)
            if (word.rfind(" @", 0) == 0)
                word = " @";
        EXPECT_EQ(words, c.words) << c.text;
        if (words.empty())
            continue;
        WM_SCREEN_OBJECT* first = child(hyper, 0);
        if (c.style) {
            ASSERT_FALSE(first->has_kind(WM_KIND_BUTTON)) << c.text;
            EXPECT_EQ(static_cast<WM_SCRIPT*>(first)->text_colour,
                      get_style_set("BLACK", c.style, &wm_skin, nullptr)->fg_colour)
                << c.text;
        } else {
            EXPECT_EQ(first->event_callback != nullptr, c.bound) << c.text;
            app_last_global_callback = {};
            click(first, SDL_BUTTON_LEFT);
            EXPECT_EQ(app_last_global_callback.count, c.bound ? 1 : 0) << c.text;
        }
        wm_current_screen_area()->remove_child(hyper, true, false);
    }
}

// A wrapping background starts a new line for a word that does not fit and
// for a line feed, and drops only the first blank at a line's start.
TEST_F(HyperText, WrapsLongTextAndDropsOneBlankAtALineStart)
{
    HYPER_TEXT* probe = place("BLACK", 0, 100, 999, 199, "aaaa  b");
    ASSERT_EQ(probe->background->children.count(), 4);
    const int32_t word = child(probe, 0)->width, blank = child(probe, 1)->width;
    const WM_SCRIPT* back = probe->background;
    const int32_t gaps = back->left_gap + back->right_gap, left = back->left_gap;
    const int32_t line = line_height("BLACK");

    // Just room for "aaaa": the first blank opens the next line and goes.
    HYPER_TEXT* hyper = place("BLACK", 0, 300, int16_t(left + gaps + word - 1), 399, "aaaa  b");
    EXPECT_EQ(placed(hyper), (std::vector<std::string>{"aaaa@0,0", " @0," + std::to_string(line),
                                                       "b@" + std::to_string(blank) + "," + std::to_string(line)}));
    EXPECT_EQ(hyper->content_height, back->top_gap + 2 * line + back->bottom_gap);

    HYPER_TEXT* lines = place("BLACK", 0, 500, 999, 599, "a\nb\n\nc");
    EXPECT_EQ(placed(lines), (std::vector<std::string>{"a@0,0", "b@0," + std::to_string(line),
                                                       "c@0," + std::to_string(3 * line)}));

    // 300 letters without a blank: two words wider than the line, each on
    // a line of its own, the first on the first line, no empty line between.
    HYPER_TEXT* run = place("BLACK", 0, 0, 399, 99, (std::string(300, 'x') + " y").c_str());
    ASSERT_EQ(run->background->children.count(), 4);
    EXPECT_EQ(std::strlen(static_cast<WM_SCRIPT*>(child(run, 0))->get_text()), 255u);
    EXPECT_EQ(std::strlen(static_cast<WM_SCRIPT*>(child(run, 1))->get_text()), 45u);
    EXPECT_EQ(placed(run)[0].substr(255), "@0,0") << "the first line";
    EXPECT_EQ(child(run, 1)->y, child(run, 0)->y + line);
    EXPECT_EQ(placed(run)[3], "y@" + std::to_string(child(run, 1)->width + child(run, 2)->width) + "," +
                                  std::to_string(line))
        << "after the second word on its line";
    EXPECT_EQ(run->content_height, back->top_gap + 2 * line + back->bottom_gap);
}

// A word is as wide as its advance, and the ink of a last "f" or "y" reaches
// past it: the word draws it into the blank after it rather than cut it. The
// same word as a label of its own, sized the same way, loses it.
TEST_F(HyperText, WordsEndingInAnOverhangingLetterShowWhole)
{
    place("BLACK", 0, 100, 399, 199, "half of the staff if any, of course");
    WM_TEST_BENCH::frame();
    std::vector<WM_SCREEN_RECORD> records = wm_check_screen();
    EXPECT_TRUE(records.empty()) << records.front().line();

    auto* alone = new WM_SCRIPT(get_style_set("BLACK", "HYPER_TEXT_SCRIPT", &wm_skin, nullptr), 0, 300, -1, -1, "of");
    wm_current_screen_area()->add_child(alone, false);
    WM_TEST_BENCH::frame();
    records = wm_check_screen();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].kind, WM_RECORD_CUT);
    EXPECT_EQ(records[0].text, "of");
}

// Without a wrapping background a line feed does nothing and the one line
// is centred in the height.
TEST_F(HyperText, WithoutWrappingOneLineIsCentred)
{
    // No style of this prefix exists: every one is the skin's default set,
    // which does not wrap.
    HYPER_TEXT* hyper = place("NO_SUCH", 0, 0, 99, 79, "a\nbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb c");
    ASSERT_FALSE(get_style_set("NO_SUCH", "HYPER_TEXT_BACKGROUND", &wm_skin, nullptr)->ssf_flags & SSF_WRAP_TEXT);
    const WM_SCRIPT* back = hyper->background;
    const int32_t line = line_height("NO_SUCH");
    const int32_t y = back->top_gap + (back->height - back->bottom_gap - back->top_gap - line) / 2;
    ASSERT_EQ(back->children.count(), 4);
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(child(hyper, i)->y - back->y, y) << i;
    EXPECT_GT(child(hyper, 3)->x + child(hyper, 3)->width, back->x + back->width) << "placed past the edge";
    EXPECT_EQ(hyper->content_height, y + line + back->bottom_gap);
}

TEST_F(HyperText, EmptyTextResizeAndContentHeight)
{
    const int32_t line = line_height("BLACK");
    for (const char* text : {static_cast<const char*>(nullptr), ""}) {
        HYPER_TEXT* hyper = place("BLACK", 0, 0, 199, 99, text);
        EXPECT_EQ(hyper->background->children.count(), 0);
        EXPECT_EQ(hyper->content_height, hyper->background->top_gap + line + hyper->background->bottom_gap);
        wm_current_screen_area()->remove_child(hyper, true, false);
    }

    // Sized by its text: height 0 given, the content height read back.
    const char* text = "one two three four five six seven eight nine ten eleven twelve";
    HYPER_TEXT* hyper = place("BLACK", 0, 0, 599, -1, text);
    const int32_t wide = hyper->content_height;
    WM_SCREEN_OBJECT* first = child(hyper, 0);
    hyper->resize(hyper->width, hyper->height, false);
    EXPECT_EQ(child(hyper, 0), first) << "the same size lays nothing out again";
    hyper->resize(80, 0, false);
    EXPECT_EQ(hyper->background->width, 80);
    EXPECT_GT(hyper->content_height, wide + line) << "narrower, the text takes more lines";
    for (int32_t i = 0; i < hyper->background->children.count(); ++i)
        EXPECT_LE(child(hyper, i)->x + child(hyper, i)->width, hyper->x + 80) << i;
}

// A binding without its tag says so in the system's error box and leaves
// the button as it was; one without a button does nothing.
TEST_F(HyperText, BindingWithoutATagIsReported)
{
    static std::vector<std::string> shown;
    shown.clear();
    set_message_box_answer_provider([](const char*, const char* text) {
        shown.emplace_back(text);
        return int(MESSAGE_BOX_ANSWER_OK);
    });
    HYPER_TEXT* hyper = place("BLACK", 0, 0, 199, 99, "<Text:team#12>");
    auto* button = static_cast<WM_BUTTON*>(child(hyper, 0));
    button->event_callback = nullptr;
    hyper->set_button_callback_info(button, nullptr);
    TAGGED_TEXT_TAG tag{"Text", "team", "12"};
    hyper->set_button_callback_info(nullptr, &tag);
    set_message_box_answer_provider(nullptr);
    EXPECT_EQ(shown, (std::vector<std::string>{"HYPER_TEXT::set_button_callback_info - invalid info1"}));
    EXPECT_EQ(button->event_callback, nullptr);
}

// Every prefix the pages pass has its own styles in the default skin, and
// every background wraps.
TEST_F(HyperText, TheDefaultSkinHasEveryPrefixsStyles)
{
    const char* names[] = {"HYPER_TEXT_BACKGROUND", "HYPER_TEXT_SCRIPT", "HYPER_TEXT_BUTTON",
                           "HYPER_TEXT_SCRIPT_VERY_HIGH_VALUE", "HYPER_TEXT_SCRIPT_HIGH_VALUE",
                           "HYPER_TEXT_SCRIPT_MEDIUM_VALUE", "HYPER_TEXT_SCRIPT_LOW_VALUE",
                           "HYPER_TEXT_SCRIPT_VERY_LOW_VALUE", "HYPER_TEXT_SCRIPT_BOLD"};
    for (const char* prefix : {"", "BLACK", "WIZARD", "SCORE", "SCORE_HIGHLIGHT", "GRID", "BOX_STATS", "PANEL",
                               "MANAGER_HOME_PI"}) {
        for (const char* name : names) {
            const std::string full = prefix[0] ? std::string(prefix) + "_" + name : std::string(name);
            EXPECT_STREQ(get_style_set(prefix, name, &wm_skin, nullptr)->name, full.c_str());
        }
        EXPECT_TRUE(get_style_set(prefix, "HYPER_TEXT_BACKGROUND", &wm_skin, nullptr)->ssf_flags & SSF_WRAP_TEXT)
            << prefix;
    }
}

// The gallery entry: drawn inside its rectangle only, clicked in the middle,
// then Tab, Enter and Escape, counting what reached the global handler.
TEST_F(HyperText, GalleryEntry)
{
    wm_invalidate_all(nullptr);
    bench.frame();
    std::vector<uint32_t> before(std::size_t(WM_TEST_BENCH::width) * WM_TEST_BENCH::height);
    for (int32_t y = 0; y < WM_TEST_BENCH::height; ++y)
        for (int32_t x = 0; x < WM_TEST_BENCH::width; ++x)
            before[std::size_t(y) * WM_TEST_BENCH::width + std::size_t(x)] = WM_TEST_BENCH::pixel(x, y);

    HYPER_TEXT* hyper = place("", 100, 120, 419, 219,
                              "<Jose Ortega:player#12> signed with the <Harbor City Seals:team#3> for "
                              "<3 years:value_bold#>. Power <85:value_very_high#>, contact <70:value_high#>, "
                              "speed <50:value_medium#>, arm <35:value_low#>, range <20:value_very_low#>.\n"
                              "Read more at <the league site:weburl#https://example.org/a#b>.");
    wm_invalidate_all(nullptr);
    bench.frame();
    EXPECT_TRUE(bench.snapshot("gallery_hyper_text_default"));
    int32_t outside = 0;
    for (int32_t y = 0; y < WM_TEST_BENCH::height; ++y)
        for (int32_t x = 0; x < WM_TEST_BENCH::width; ++x) {
            const bool inside = x >= hyper->x && x < hyper->x + hyper->width && y >= hyper->y &&
                                y < hyper->y + hyper->height;
            outside += !inside && WM_TEST_BENCH::pixel(x, y) != before[std::size_t(y) * WM_TEST_BENCH::width +
                                                                        std::size_t(x)];
        }
    EXPECT_EQ(outside, 0);

    // The middle of the text is a plain word: nothing reaches the handler.
    WM_TEST_BENCH::move_mouse(hyper->x + hyper->width / 2, hyper->y + hyper->content_height / 2);
    bench.frame();
    WM_TEST_BENCH::button(SDL_BUTTON_LEFT, true);
    bench.frame();
    WM_TEST_BENCH::button(SDL_BUTTON_LEFT, false);
    bench.frame();
    for (SDL_Keycode key : {SDLK_TAB, SDLK_RETURN, SDLK_ESCAPE}) {
        WM_TEST_BENCH::press(key);
        bench.frame();
    }
    EXPECT_EQ(app_last_global_callback.count, 0);
    // The first word is the player link.
    click(child(hyper, 0), SDL_BUTTON_LEFT);
    EXPECT_EQ(app_last_global_callback.count, 1);
    EXPECT_EQ(app_last_global_callback.code, -1005);
}

// A text longer than its box scrolls in it: every line is drawn in turn
// and the scroll bar with it, none under the bar; a short text stands where
// it was asked to.
TEST_F(HyperText, ALongTextScrollsInItsBoxWithItsBar)
{
    auto* box = new WM_SCRIPT(skin_style(STYLE_BOX_STATS), 100, 100, 499, 299, "");
    wm_current_screen_area()->add_child(box, false);
    std::string text;
    for (int32_t line = 1; line <= 40; ++line)
        text += "Line " + std::to_string(line) + " of the report\n";
    auto* body = new HYPER_TEXT("BLACK", 0, 0, 391, 171);
    body->set_text(text.c_str());
    const HYPER_TEXT_ROOM room{.left = 4, .top = 24, .fit_height = box->height - 28,
                               .scroller = WM_RECT::from_corners(4, 24, box->width - 5, box->height - 5),
                               .page_step = box->height - 28};
    WM_GRID* grid = place_hyper_text(box, body, room);
    ASSERT_NE(grid, nullptr);
    wm_invalidate_all(nullptr);
    bench.frame();
    ASSERT_TRUE(grid->shown);
    ASSERT_NE(grid->scroll_bar, nullptr);
    EXPECT_TRUE(grid->scroll_bar->shown);
    EXPECT_EQ(grid->scroll_position(), 0) << "the text starts at its top";
    const int32_t bar_left = grid->scroll_bar->x;
    EXPECT_GT(WM_TEST_BENCH::luminance_contrast(bar_left, grid->y, grid->x + grid->width - 1, grid->y + grid->height - 1),
              40)
        << "the bar is drawn";
    const auto word_rect = [&](int32_t index) { return child(body, index); };
    const int32_t words = body->background->children.count();
    ASSERT_GE(words, 40 * 4);
    // The first line is drawn in the grid; the last lies below it, yet
    // inside the text's row: nothing is cut off the end.
    const WM_SCREEN_OBJECT* first = word_rect(0);
    const WM_SCREEN_OBJECT* last = word_rect(words - 1);
    EXPECT_GE(first->y, grid->y);
    EXPECT_GT(WM_TEST_BENCH::luminance_contrast(grid->x, grid->y, bar_left - 1, grid->y + 30), 100)
        << "the first lines are drawn";
    EXPECT_GT(last->y, grid->y + grid->height);
    EXPECT_LE(last->y + last->height, body->y + body->height);
    for (int32_t i = 0; i < words; ++i)
        EXPECT_LT(word_rect(i)->x + word_rect(i)->width, bar_left) << "under the bar: " << i;

    // At the bottom the last line is shown within the grid.
    grid->set_scroll_position(grid->scroll_maximum());
    wm_invalidate_all(nullptr);
    bench.frame();
    EXPECT_GE(last->y, grid->y);
    EXPECT_LE(last->y + last->height, grid->y + grid->height);
    EXPECT_LT(first->y, grid->y);

    // A short text stands at its place, without a grid.
    auto* note = new HYPER_TEXT("BLACK", 0, 0, 391, 171);
    note->set_text("Two lines\nonly.");
    EXPECT_EQ(place_hyper_text(box, note, room), nullptr);
    EXPECT_EQ(note->x, box->x + 4);
    EXPECT_EQ(note->y, box->y + 24);
    EXPECT_EQ(box->children.at(box->children.count() - 1), note);
    wm_current_screen_area()->remove_child(box, true, false);
}

}  // namespace

namespace {

std::vector<std::string> opened_web_addresses;

void record_web_address(const char* address)
{
    opened_web_addresses.emplace_back(address ? address : "");
}

// Links bind by kind in any case and by the target's leading digits; a link
// to a manager who is not the user's does nothing; a kind no link knows is
// reported once and leaves an inert button.
TEST_F(HyperText, LinkKindsTargetsAndUnknownKinds)
{
    static std::vector<std::string> shown;
    shown.clear();
    set_message_box_answer_provider([](const char*, const char* text) {
        shown.emplace_back(text);
        return int(MESSAGE_BOX_ANSWER_OK);
    });
    struct {
        const char* text;
        int32_t code;       // 0: the button stays inert
        intptr_t argument;
    } const cases[] = {
        {"<A:TEAM#7>", -1004, 7},     {"<A:Team#7>", -1004, 7},    {"<A:team#7>", -1004, 7},
        {"<A:player#00012>", -1005, 12}, {"<A:player#12abc>", -1005, 12}, {"<A:player#x>", -1005, 0},
        {"<A:player#99999999999>", -1005, 0},  // beyond 32 bits: no id
        {"<A:manager#2>", -1016, 2},  // not the user's manager: the handler does nothing
        {"<A:foo#3>", 0, 0},
    };
    for (const auto& c : cases) {
        HYPER_TEXT* hyper = place("BLACK", 10, 20, 409, 119, c.text);
        ASSERT_EQ(hyper->background->children.count(), 1) << c.text;
        WM_SCREEN_OBJECT* link = child(hyper, 0);
        EXPECT_EQ(link->event_callback != nullptr, c.code != 0) << c.text;
        if (c.code != 0) {
            EXPECT_EQ(int32_t(reinterpret_cast<intptr_t>(link->user_data)), c.code) << c.text;
            EXPECT_EQ(link->callback_code, c.argument) << c.text;
        }
        wm_current_screen_area()->remove_child(hyper, true, false);
    }
    set_message_box_answer_provider(nullptr);
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "HYPER_TEXT::set_hyper_text_button_callback_info - invalid link info1: foo"}));

    TAGGED_TEXT_TAG tag{"Text", "team", "12"};
    shown.clear();
    set_message_box_answer_provider([](const char*, const char* text) {
        shown.emplace_back(text);
        return int(MESSAGE_BOX_ANSWER_OK);
    });
    HYPER_TEXT::set_hyper_text_button_callback_info(nullptr, nullptr);
    HYPER_TEXT::set_hyper_text_button_callback_info(&tag, nullptr);
    set_message_box_answer_provider(nullptr);
    EXPECT_EQ(shown, (std::vector<std::string>{"HYPER_TEXT::set_button_callback_info - invalid info2"}));
}

// A web link reaches the system's browser only for an http or https address
// without blanks or control characters, as one argument, never through a
// shell.
TEST_F(HyperText, WebLinksOpenOnlyWebAddresses)
{
    void (*saved)(const char*) = outside_address_opener;
    outside_address_opener = &record_web_address;
    opened_web_addresses.clear();
    struct {
        const char* text;
        bool opened;
    } const cases[] = {
        {"<Go:weburl#https://example.org/a?b=1>", true},
        {"<Go:weburl#HTTP://example.org/>", true},
        {"<Go:weburl#javascript:alert(1)>", false},
        {"<Go:weburl#file:///etc/passwd>", false},
        {"<Go:weburl#-x https://example.org>", false},
        {"<Go:weburl#https://example.org/\x7f>", false},
        {"<Go:weburl#>", false},
    };
    for (const auto& c : cases) {
        opened_web_addresses.clear();
        HYPER_TEXT* hyper = place("BLACK", 10, 20, 409, 119, c.text);
        ASSERT_GE(hyper->background->children.count(), 1) << c.text;
        click(child(hyper, 0), SDL_BUTTON_LEFT);
        EXPECT_EQ(opened_web_addresses.size(), c.opened ? 1u : 0u) << c.text;
        wm_current_screen_area()->remove_child(hyper, true, false);
    }
    outside_address_opener = saved;
}

}  // namespace
