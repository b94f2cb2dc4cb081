#include "platform/link_markup.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "platform/kelm_string.h"

namespace {

std::string to_html(const char* text)
{
    KELM_STRING converted(text);
    convert_link_marks_to_html(&converted);
    return converted.c_str();
}

std::string to_marks(const char* text)
{
    KELM_STRING converted(text);
    convert_html_links_to_marks(&converted);
    return converted.c_str();
}

std::string plain(const char* text)
{
    KELM_STRING converted(text);
    remove_link_marks(&converted);
    return converted.c_str();
}

TEST(LinkMarkup, MarksAndAnchorsBothWays)
{
    struct CASE {
        const char* mark;
        const char* html;
    } cases[] = {
        {"<John Smith:player#12>", "<a href=\"../players/player_12.html\">John Smith</a>"},
        {"<Boston Reds:team#3>", "<a href=\"../teams/team_3.html\">Boston Reds</a>"},
        {"<Al Coach:coach#7>", "<a href=\"../coaches/coach_7.html\">Al Coach</a>"},
        {"<Trading:help#40>", "<a href=\"../../../../../help/help_40.html\">Trading</a>"},
        {"<A B:player#1>, <C D:player#2>",
         "<a href=\"../players/player_1.html\">A B</a>, <a href=\"../players/player_2.html\">C D</a>"},
    };
    for (const CASE& c : cases) {
        EXPECT_EQ(to_html(c.mark), c.html);
        EXPECT_EQ(to_marks(c.html), c.mark);
    }
}

TEST(LinkMarkup, HtmlSpecialCases)
{
    // Managers have no report page.
    EXPECT_EQ(to_html("GM <Pat Doe:manager#2> said"), "GM Pat Doe said");
    EXPECT_EQ(to_html("one\ntwo(nl)three"), "one<br>two<br>three");
    // An unclosed mark stays; the marks before it and other kinds still convert.
    EXPECT_EQ(to_html("<P:player#1>, <Found:team#5> and <Lost:team#4"),
              "<a href=\"../players/player_1.html\">P</a>, <a href=\"../teams/team_5.html\">Found</a> and "
              "<Lost:team#4");
    // A manager anchor can only come back as a coach mark: they share a page path.
    EXPECT_EQ(to_marks("<a href=\"../coaches/coach_9.html\">X</a>"), "<X:coach#9>");
    // An anchor without its end is left alone.
    EXPECT_EQ(to_marks("<a href=\"../teams/team_1.html\">Open"), "<a href=\"../teams/team_1.html\">Open");
}

// Every tag of converted text is one the conversion makes: an anchor with
// its one href, its end, or a line break.
bool only_own_tags(const std::string& html)
{
    static const std::regex own_tag("a href=\"[^\"<>]*\"|/a|br");
    for (size_t open = html.find('<'); open != std::string::npos; open = html.find('<', open + 1)) {
        size_t close = html.find('>', open);
        if (close == std::string::npos || !std::regex_match(html.substr(open + 1, close - open - 1), own_tag))
            return false;
    }
    return true;
}

// Names come from league files and the pages go up to league websites.
TEST(LinkMarkup, CraftedNamesAndIdsStayText)
{
    struct CASE {
        const char* text;
        const char* html;
    } cases[] = {
        {"<Bob\" onclick=\"x:player#12>", "<a href=\"../players/player_12.html\">Bob&quot; onclick=&quot;x</a>"},
        {"<A&B>:team#3>", "<a href=\"../teams/team_3.html\">A&amp;B&gt;</a>"},
        {"GM <Pat \"P\" & Co:manager#2>", "GM Pat &quot;P&quot; &amp; Co"},
        // Ids the game never writes leave the mark as text.
        {"<Bob\" onclick=\"x:player#1a>", "&lt;Bob&quot; onclick=&quot;x:player#1a&gt;"},
        {"<X:team#\" onclick=\"y>", "&lt;X:team#&quot; onclick=&quot;y&gt;"},
        {"<X:coach#>", "&lt;X:coach#&gt;"},
        {"<X:help#-4>", "&lt;X:help#-4&gt;"},
        {"<X:manager# 7>", "&lt;X:manager# 7&gt;"},
        {"<X:player#12345678901>", "&lt;X:player#12345678901&gt;"},
        // A name that imitates a mark, as the game would write it around a
        // real id: the fake part is text, the real mark still a link.
        {"<Bob\" onclick=\"x:player#a> <z:player#12>",
         "&lt;Bob&quot; onclick=&quot;x:player#a&gt; <a href=\"../players/player_12.html\">z</a>"},
        // A name never holds a kind: the first kind after the '<' ends the
        // mark, and what follows is text.
        {"<Q:team#1>:player#5>", "<a href=\"../teams/team_1.html\">Q</a>:player#5>"},
    };
    for (const CASE& c : cases) {
        std::string html = to_html(c.text);
        EXPECT_EQ(html, c.html) << c.text;
        EXPECT_TRUE(only_own_tags(html)) << html;
    }
}

// A name holding '<' or '>' is one whole link: the mark is read back from
// its end, through the page's escaping of the text around the marks too.
TEST(LinkMarkup, NamesWithAngleBracketsAreOneWholeLink)
{
    struct CASE {
        const char* text;
        const char* html;
    } cases[] = {
        {"<Fintan Q<uill:player#5> signs", "<a href=\"../players/player_5.html\">Fintan Q&lt;uill</a> signs"},
        {"<A>B:team#3>", "<a href=\"../teams/team_3.html\">A&gt;B</a>"},
        {"<Fintan Q<uill:player#5> and <A>B:player#4>",
         "<a href=\"../players/player_5.html\">Fintan Q&lt;uill</a> and <a href=\"../players/player_4.html\">A&gt;B</a>"},
        // Both brackets, in pairs.
        {"<Brindle <North>:team#2> beat <Ash:team#1>",
         "<a href=\"../teams/team_2.html\">Brindle &lt;North&gt;</a> beat <a href=\"../teams/team_1.html\">Ash</a>"},
        {"<<North> Brindle:team#2>", "<a href=\"../teams/team_2.html\">&lt;North&gt; Brindle</a>"},
    };
    for (const CASE& c : cases) {
        EXPECT_EQ(to_html(c.text), c.html) << c.text;
        KELM_STRING escaped(escape_html_keeping_link_marks(c.text, true).c_str());
        convert_link_marks_to_html(&escaped);
        EXPECT_EQ(std::string(escaped.c_str()), c.html) << c.text;
    }
    // A tag before a mark is text, not part of the name: a name holding
    // both brackets holds them in pairs, and a tag's '>' closes nothing of
    // the name.
    struct TAGGED {
        const char* text;
        const char* html;
    } tagged_cases[] = {
        {"<b>x</b> <Jo:player#1>", "&lt;b&gt;x&lt;/b&gt; <a href=\"../players/player_1.html\">Jo</a>"},
        {"<b>x</b> <Brindle <North>:team#2>",
         "&lt;b&gt;x&lt;/b&gt; <a href=\"../teams/team_2.html\">Brindle &lt;North&gt;</a>"},
        {"<i><Brindle <North>:team#2></i>",
         "&lt;i&gt;<a href=\"../teams/team_2.html\">Brindle &lt;North&gt;</a>&lt;/i&gt;"},
    };
    for (const TAGGED& c : tagged_cases) {
        KELM_STRING tagged(escape_html_keeping_link_marks(c.text, true).c_str());
        convert_link_marks_to_html(&tagged);
        EXPECT_STREQ(tagged.c_str(), c.html) << c.text;
    }
}

TEST(LinkMarkup, PlainNames)
{
    EXPECT_EQ(plain("Note: <John Smith:player#12> signed with <Reds:team#3>."),
              "Note: John Smith signed with Reds.");
    EXPECT_EQ(plain("a < b"), "a  b");
    // A name keeps its brackets.
    EXPECT_EQ(plain("<Brindle <North>:team#2> beat <Fintan Q<uill:player#5>."), "Brindle <North> beat Fintan Q<uill.");
    EXPECT_EQ(plain(""), "");
}

TEST(HtmlTextHelpers, SetNamesAndOptions)
{
    EXPECT_STREQ(stats_set_name(0), "Basic");
    EXPECT_STREQ(stats_set_name(3), "Opponent");
    EXPECT_STREQ(stats_set_name(7), "#ERROR - No text found for set!");
    EXPECT_STREQ(stats_set_options_html(1, true),
                 "<option value=\"0\">Basic</option><option value=\"1\" selected=\"1\">Expanded</option>");
    std::string all = stats_set_options_html(9, false);
    EXPECT_NE(all.find("<option value=\"3\">Opponent</option>"), std::string::npos);
    EXPECT_EQ(all.find("selected"), std::string::npos);

    // The splits: 1..32, or 1..74 for batting, named, the chosen one marked.
    const std::string short_splits = split_options_html(2, false);
    const std::string long_splits = split_options_html(74, true);
    auto options = [](const std::string& html) {
        size_t n = 0;
        for (size_t at = html.find("<option"); at != std::string::npos; at = html.find("<option", at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(options(short_splits), 32u);
    EXPECT_EQ(options(long_splits), 74u);
    EXPECT_EQ(short_splits.rfind("<option value=\"1\">Overall</option><option value=\"2\" selected=\"1\">Versus Left</option>", 0), 0u);
    EXPECT_NE(short_splits.find("<option value=\"6\">January</option>"), std::string::npos);
    EXPECT_NE(long_splits.find("<option value=\"74\" selected=\"1\">Batting 9th</option>"), std::string::npos);
    EXPECT_EQ(long_splits.find("value=\"75\""), std::string::npos);
    EXPECT_NE(long_splits.find(">Runner on 1st &amp; 2nd</option>"), std::string::npos) << "text of the page";
}

TEST(HtmlTextHelpers, TextHelpersAndTheirRing)
{
    EXPECT_STREQ(encode_url_blanks("a b c"), "a%20b%20c");
    EXPECT_STREQ(csv_safe_text("say \"hi\", then"), "say 'hi'  then");
    EXPECT_STREQ(escape_html_text(nullptr), "");
    EXPECT_STREQ(escape_html_text("a<b"), "a&lt;b");

    const char* first = encode_url_blanks("1");
    const char* second = encode_url_blanks("2");
    const char* third = encode_url_blanks("3");
    EXPECT_STREQ(first, "1");
    EXPECT_STREQ(second, "2");
    EXPECT_STREQ(third, "3");
    encode_url_blanks("4 4");
    EXPECT_STREQ(first, "4%204");  // the fourth call reuses the first's result
    EXPECT_STREQ(second, "2");
}

}  // namespace
