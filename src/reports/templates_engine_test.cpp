/*
 * Checks TEMPLATES_ENGINE from load to output: a test writes a small template, loads it, sets
 * values by placeholder name and compares the text that comes back. Most tests point the engine at
 * a scratch folder, while TemplatesFolders builds league, custom data and help folders to check
 * the lookup itself and the writing of target files. Both fixtures collect error messages in one
 * shared list that SetUp empties, so a test can count the messages of its own loads. Global
 * settings and the current database are changed on the way and put back in TearDown.
 */
#include "reports/templates_engine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "platform/data_file.h"
#include "platform/file_size_limit_test_support.h"
#include "reports/templates_test_support.h"

namespace {

namespace fs = std::filesystem;

class TemplatesEngine : public TEMPLATES_FOLDER_TEST {
protected:
    // Runs one template through a new engine, so no value or switch carries over from an earlier
    // call. The values are set in the order given. A failed load is reported with the template's
    // text but does not stop the test.
    std::string fill(const std::string& bytes, const std::vector<std::pair<const char*, const char*>>& values,
                     bool collapse = false, bool carriage_return = false)
    {
        write("t.tpl", bytes);
        TEMPLATES_ENGINE engine;
        engine.collapse_white_space = collapse;
        engine.carriage_return_to_blank = carriage_return;
        EXPECT_TRUE(engine.load_template_file("t.tpl", TEMPLATE_MODE_REPORT)) << bytes;
        for (const auto& [name, value] : values)
            engine.set_token(name, value);
        // Built from pointer and length, so a zero byte in the output would be compared too
        // instead of ending the text.
        return std::string(engine.get_text(), size_t(engine.get_text_length()));
    }
};

TEST_F(TemplatesEngine, PlaceholdersTakeTheirValues)
{
    struct CASE {
        const char* text;
        std::vector<std::pair<const char*, const char*>> values;
        const char* output;
    };
    // A name runs from the opening to the first closing bracket, or to the end of the file. So
    // "[%A[%B]]" holds the name "A[%B" and a literal "]", which gives "v]", and "a[%b c" holds the
    // unset name "b c", which gives "a". An opening with nothing after it stays as text.
    const CASE cases[] = {
        {"a[%X]b[%x]c", {{"X", "1"}}, "a1b1c"},  // one value, any case
        {"[%team]", {{"TEAM", "Bears"}}, "Bears"},
        {"a[%X]b[%UNSET]c", {{"X", "1"}}, "a1bc"},
        {"ab[%", {{"X", "1"}}, "ab[%"},            // the file's last two bytes
        {"a[%b", {{"b", "V"}}, "aV"},              // never closed: the rest is the name
        {"a[%b c", {}, "a"},
        {"[%A][%B]", {{"A", "1"}, {"B", "2"}}, "12"},
        {"[%A][not]x", {{"A", "1"}}, "1[not]x"},
        {"x[%A]", {{"A", "last"}}, "xlast"},
        {"plain text", {}, "plain text"},
        {"", {}, ""},
        {"a[b%c]d", {}, "a[b%c]d"},
        {"[%A[%B]]", {{"A[%B", "v"}}, "v]"},       // no opening inside a name
    };
    for (const CASE& c : cases)
        EXPECT_EQ(c.output, fill(c.text, c.values)) << c.text;
}

TEST_F(TemplatesEngine, ValuesAreReplacedClearedAndStoredAsGiven)
{
    // The brackets around the placeholder make an empty value visible as "<>".
    write("t.tpl", "<[%V]>");
    TEMPLATES_ENGINE engine;
    ASSERT_TRUE(engine.load_template_file("t.tpl", TEMPLATE_MODE_REPORT));
    engine.set_token("V", "a long first value");
    // The second value is shorter than the first, so leftovers of the long one would show.
    // set_token stores markup unchanged, hence the doubled brackets.
    engine.set_token("V", "<b>");
    EXPECT_STREQ("<<b>>", engine.get_text());
    // set_text_token is the escaping counterpart of set_token: the five characters with a meaning
    // in HTML become entities, and the letters stay as they are.
    engine.set_text_token("V", "A<b>&\"'");
    EXPECT_STREQ("<A&lt;b&gt;&amp;&quot;&#39;>", engine.get_text());
    // Clearing drops the values but keeps the loaded template, so the engine can be filled again
    // without another load.
    engine.clear_token_values();
    EXPECT_STREQ("<>", engine.get_text());
    // A null name or value is refused. A name the template does not use still counts as success,
    // so a caller may offer more values than a template asks for.
    EXPECT_FALSE(engine.set_token(nullptr, "x"));
    EXPECT_FALSE(engine.set_token("V", nullptr));
    EXPECT_TRUE(engine.set_token("NONE", "x"));
}

TEST_F(TemplatesEngine, RowsFindTheirPlaceholdersInAnyOrder)
{
    // A name repeated in another case, a name that begins another, a name
    // holding a zero byte (no C text can ask for it), a byte above 127 (not
    // folded), and literals and values around the 16-byte mark.
    const std::string literal = "|a literal of more than sixteen bytes|";
    // The length 33 covers the first literal including its zero byte; without it the string would
    // end after "[%C".
    write("t.tpl", std::string("<[%A]|[%AB]|[%a]|[%B]|[%C\0D]|[%\xC9]", 33) + literal + "[%LAST]>");
    TEMPLATES_ENGINE engine;
    ASSERT_TRUE(engine.load_template_file("t.tpl", TEMPLATE_MODE_REPORT));
    // Counts places, not distinct names: "[%A]" and "[%a]" are two of the seven although they
    // share a value.
    ASSERT_EQ(engine.get_placeholder_count(), 7);
    // Builds the expected row. The value of A appears twice, and the empty field between b and e
    // belongs to the name with the zero byte, which stays unset.
    const auto row = [&](const std::string& a, const std::string& ab, const std::string& b, const std::string& e,
                         const std::string& last) {
        return "<" + a + "|" + ab + "|" + a + "|" + b + "||" + e + literal + last + ">";
    };
    struct CASE {
        std::vector<std::pair<const char*, const char*>> values;
        std::string output;
    };
    const CASE cases[] = {
        // The file's order, twice: the second row starts over at the top.
        {{{"A", "1"}, {"AB", "22"}, {"B", "333"}, {"\xC9", "e"}, {"LAST", "x"}}, row("1", "22", "333", "e", "x")},
        {{{"A", "4"}, {"AB", "55"}, {"B", "666"}, {"\xC9", "f"}, {"LAST", "y"}}, row("4", "55", "666", "f", "y")},
        // Backwards, with values of 0, 15, 16 and 17 bytes.
        {{{"LAST", "0123456789abcdefg"}, {"\xC9", "0123456789abcdef"}, {"B", ""}, {"ab", "0123456789abcde"},
          {"a", "z"}},
         row("z", "0123456789abcde", "", "0123456789abcdef", "0123456789abcdefg")},
        // Names that begin, extend or resemble the one that comes next.
        {{{"A", "p"}, {"ABC", "no"}, {"A", "q"}, {"aB", "r"}, {"\xE9", "no"}, {"C", "no"}, {"LAS", "no"},
          {"LASTX", "no"}, {"", "no"}},
         row("q", "r", "", "", "")},
        // Skipping names, with values of 4, 7 and 8 bytes.
        {{{"B", "bbbb"}, {"LAST", "l"}, {"AB", "abababab"}, {"LAST", "mmmmmmm"}},
         row("", "abababab", "bbbb", "", "mmmmmmm")},
    };
    for (const CASE& c : cases) {
        // One engine serves all the rows, so whatever it remembers from the last lookup is carried
        // into the next row; only the values are dropped.
        engine.clear_token_values();
        for (const auto& [name, value] : c.values)
            engine.set_token(name, value);
        EXPECT_EQ(c.output, std::string(engine.get_text(), size_t(engine.get_text_length()))) << c.output;
    }
}

TEST_F(TemplatesEngine, NamesMatchIgnoringTheCaseOfAsciiLettersOnly)
{
    // Every byte a name may hold, in names of the lengths read a byte, four
    // and eight bytes at a time: the other case matches for the 52 ASCII
    // letters only.
    const auto other_case = [](unsigned char c) { return char(c ^ 0x20); };
    const auto is_letter = [](unsigned char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; };
    // Starts at 1 because a zero byte would end the C text passed to set_token; the closing
    // bracket is skipped below because it would end the name in the template.
    for (int byte = 1; byte < 256; ++byte) {
        const auto c = static_cast<unsigned char>(byte);
        if (c == ']')
            continue;
        const std::string names[] = {std::string(1, char(c)), "Abcd" + std::string(1, char(c)),
                                     "AbcdEfghIj" + std::string(1, char(c))};
        write("t.tpl", "[%" + names[0] + "]|[%" + names[1] + "]|[%" + names[2] + "]");
        TEMPLATES_ENGINE engine;
        // The tested byte can be a tab or a line break, so collapsing is off to keep it out of the
        // comparison.
        engine.collapse_white_space = false;
        ASSERT_TRUE(engine.load_template_file("t.tpl", TEMPLATE_MODE_REPORT)) << byte;
        for (int i = 0; i < 3; ++i) {
            std::string flipped = names[i];
            flipped.back() = other_case(c);
            // Flips the letters before the last byte as well, so "Abcd" becomes "aBCD". The last
            // byte is left out by its address: it is already flipped, and a second flip would
            // restore it.
            for (char& letter : flipped)
                if (&letter != &flipped.back())
                    letter = other_case(static_cast<unsigned char>(letter));
            // The exact name stores "s" first, then the flipped one tries to overwrite it. "f" in
            // the output means the two names matched, "s" that they did not.
            engine.set_token(names[i].c_str(), "s");
            engine.set_token(flipped.c_str(), "f");
        }
        const std::string expected = is_letter(c) ? "f|f|f" : "s|s|s";
        EXPECT_EQ(expected, engine.get_text()) << byte;
    }
}

TEST_F(TemplatesEngine, SeventyFivePlaceholdersLoadSeventySixFail)
{
    std::string text;
    // Names P0 to P74 make 75 placeholders; P75 in the second file is one more.
    for (int i = 0; i < 75; ++i)
        text += "[%P" + std::to_string(i) + "]";
    write("t75.tpl", text);
    write("t76.tpl", text + "[%P75]");
    TEMPLATES_ENGINE engine;
    EXPECT_TRUE(engine.load_template_file("t75.tpl", TEMPLATE_MODE_REPORT));
    EXPECT_EQ(75, engine.get_placeholder_count());
    // The other 74 placeholders are unset and print nothing, so the output is the value of the
    // last one alone.
    engine.set_token("P74", "last");
    EXPECT_STREQ("last", engine.get_text());
    EXPECT_TRUE(shown_template_errors().empty());

    EXPECT_FALSE(engine.load_template_file("t76.tpl", TEMPLATE_MODE_REPORT));
    EXPECT_EQ((std::vector<std::string>{
                  "TEMPLATES_ENGINE::load_template_file - number of tokens exceeds array size in t76.tpl"}),
              shown_template_errors());
    // The failed load also drops the template loaded before it: P0 was a valid name there, yet the
    // output is empty.
    engine.set_token("P0", "x");
    EXPECT_STREQ("", engine.get_text());
}

TEST_F(TemplatesEngine, WhiteSpaceCollapses)
{
    // A run of white space shrinks to one blank, and disappears between ">" and "<". In "> a" the
    // blank stays because no "<" follows. The last literal is split before "b", which would
    // otherwise be read as another hex digit of the escape.
    const std::pair<const char*, const char*> cases[] = {
        {"<td>\n  x  \n</td>", "<td> x </td>"},
        {"<tr> \n <td>", "<tr><td>"},
        {"> a", "> a"},
        {"a \t\r\n\v\f b", "a b"},
        {"\nA  B", "\nA B"},      // the first byte stays
        {"x   ", "x "},
        {"a\xA0\xA0 \xA0" "b", "a\xA0\xA0 \xA0" "b"},  // bytes of 128 and above are no white space
    };
    for (const auto& [text, collapsed] : cases) {
        EXPECT_EQ(collapsed, fill(text, {}, true)) << text;
        EXPECT_EQ(text, fill(text, {}, false)) << text;
    }
    // The global setting overrules the engine's own switch: with compress_html off the text stays
    // as written even though collapsing is asked for.
    gs_startup_settings.compress_html = false;
    EXPECT_EQ("<tr> \n <td>", fill("<tr> \n <td>", {}, true));
}

TEST_F(TemplatesEngine, CarriageReturnsBecomeBlanks)
{
    // The carriage return is replaced, not removed, so the line feed stays behind a blank. With
    // collapsing on as well, the two together become one blank.
    EXPECT_EQ("a \nb", fill("a\r\nb", {}, false, true));
    EXPECT_EQ("a\r\nb", fill("a\r\nb", {}, false, false));
    EXPECT_EQ("a b", fill("a\r\nb", {}, true, true));
}

TEST_F(TemplatesEngine, DebugCommentsWrapTheOutput)
{
    gs_startup_settings.debug_templates = true;
    EXPECT_EQ("<!-- start of t.tpl -->a1<!-- end of t.tpl -->", fill("a[%X]", {{"X", "1"}}));
    // The comments name the requested file even when it could not be loaded, with nothing between
    // them.
    TEMPLATES_ENGINE never_loaded;
    EXPECT_FALSE(never_loaded.load_template_file("missing.tpl", TEMPLATE_MODE_REPORT));
    EXPECT_STREQ("<!-- start of missing.tpl --><!-- end of missing.tpl -->", never_loaded.get_text());
}

TEST_F(TemplatesEngine, SizedImagePlaceholders)
{
    // Sizes 5 and 50 put their number before the last dot of the file name, so "a_b.c.png" becomes
    // "a_b.c_5.png"; 150 uses the plain name. The 1000 and the unsized placeholder stay empty
    // here.
    write("logos.tpl", "[%team_logo_5]|[%TEAM_LOGO_50]|[%TEAM_LOGO_150]|[%TEAM_LOGO_1000]|[%TEAM_LOGO]");
    write("plain.tpl", "[%TEAM_LOGO]");
    TEMPLATES_ENGINE engine;
    ASSERT_TRUE(engine.load_template_file("logos.tpl", TEMPLATE_MODE_REPORT));
    EXPECT_EQ(150, engine.set_image_tokens("../images/team_logos/", "a_b.c.png", "TEAM_LOGO_"));
    EXPECT_STREQ("../images/team_logos/a_b.c_5.png|../images/team_logos/a_b.c_50.png|"
                 "../images/team_logos/a_b.c.png||",
                 engine.get_text());
    // An empty file name gives pixel.gif in the same folder, without a size suffix.
    EXPECT_EQ(150, engine.set_image_tokens("../images/team_logos/", "", "TEAM_LOGO_"));
    EXPECT_STREQ("../images/team_logos/pixel.gif|../images/team_logos/pixel.gif|"
                 "../images/team_logos/pixel.gif||",
                 engine.get_text());
    engine.clear_token_values();
    // Without a dot in the name the suffix goes at the end.
    EXPECT_EQ(150, engine.set_image_tokens("u/", "nodot", "TEAM_LOGO_"));
    EXPECT_STREQ("u/nodot_5|u/nodot_50|u/nodot||", engine.get_text());
    EXPECT_EQ(0, engine.set_image_tokens(nullptr, "x.png", "TEAM_LOGO_"));
    // A stored name cannot close the attribute it goes into.
    engine.clear_token_values();
    engine.set_image_tokens("u/", "a\"b.png", "TEAM_LOGO_");
    EXPECT_EQ(std::string(engine.get_text()).find('"'), std::string::npos) << engine.get_text();

    // With only the unsized placeholder in the template, the call returns 0 but still fills it
    // with the plain file name.
    ASSERT_TRUE(engine.load_template_file("plain.tpl", TEMPLATE_MODE_REPORT));
    EXPECT_EQ(0, engine.set_image_tokens("../images/team_logos/", "x.png", "TEAM_LOGO_"));
    EXPECT_STREQ("../images/team_logos/x.png", engine.get_text());
}

TEST_F(TemplatesEngine, BadFilesAreLoadErrors)
{
    // One byte over the limit is enough to be refused.
    write("big.tpl", std::string(size_t(TEMPLATE_FILE_SIZE_MAX) + 1, 'x'));
    TEMPLATES_ENGINE engine;
    EXPECT_FALSE(engine.load_template_file("big.tpl", TEMPLATE_MODE_REPORT));
    EXPECT_FALSE(engine.load_template_file(std::string(300, 'n').c_str(), TEMPLATE_MODE_REPORT));
    EXPECT_FALSE(engine.load_template_file("missing.tpl", TEMPLATE_MODE_REPORT));
    EXPECT_FALSE(engine.load_template_file("../t.tpl", TEMPLATE_MODE_REPORT));
    // One message per failed load, in call order: index 0 is the oversized file and index 2 the
    // missing one.
    ASSERT_EQ(4u, shown_template_errors().size());
    EXPECT_EQ("TEMPLATES_ENGINE::load_template_file - template file too long: big.tpl", shown_template_errors()[0]);
    EXPECT_EQ("TEMPLATES_ENGINE::load_template_file - cannot open template file missing.tpl",
              shown_template_errors()[2]);
    EXPECT_FALSE(engine.is_loaded());
    EXPECT_STREQ("", engine.get_text());
}

TEST_F(TemplatesEngine, LongOutputGrowsTheWorkBuffer)
{
    write("t.tpl", "[%A]-[%A]");
    TEMPLATES_ENGINE engine;
    ASSERT_TRUE(engine.load_template_file("t.tpl", TEMPLATE_MODE_REPORT));
    const std::string value(5000, 'v');
    // One value fills both places, so the output is 10001 bytes long.
    engine.set_token("A", value.c_str());
    EXPECT_EQ(value + "-" + value, engine.get_text());
}

// The report templates of mode 0 come from the league's own folder when it
// has one, else from the custom data; the help's from the help folder.
class TemplatesFolders : public ::testing::Test {
protected:
    // Sets no templates folder, so the engine has to find its files by its own lookup. The league
    // folder is created before its path is set, since set_path_if_exists must succeed.
    void SetUp() override
    {
        saved = current_database;
        database = make_current_test_database("Folders.lg");
        base = fs::path(FOLDER("$MYCUSTDATA").path);
        league = base / ("league_" + std::to_string(getpid()));
        fs::create_directories(league);
        database->league_folder = new FOLDER();
        ASSERT_TRUE(database->league_folder->set_path_if_exists(league.c_str()));
        set_game_message_box_handler(collect_template_error);
        shown_template_errors().clear();
    }
    void TearDown() override
    {
        set_game_message_box_handler(nullptr);
        // The global pointer is put back before the delete, so it does not point to a destroyed
        // database.
        current_database = saved;
        delete database;
        fs::remove_all(league);
        // These folders lie outside the league's own one and would outlive the test; an f.tpl left
        // there could make the first load of the lookup test succeed.
        fs::remove_all(base / "templates");
        fs::remove_all(base / "help");
    }
    // Copies the text into a string, so EXPECT_EQ compares characters and not pointers.
    static std::string output(TEMPLATES_ENGINE& engine) { return engine.get_text(); }

    DATABASE* saved = nullptr;
    DATABASE* database = nullptr;
    fs::path base, league;
};

TEST_F(TemplatesFolders, LeagueFolderFirstThenCustomDataThenHelp)
{
    TEMPLATES_ENGINE engine;
    EXPECT_FALSE(engine.load_template_file("f.tpl", TEMPLATE_MODE_REPORT));
    EXPECT_TRUE(fs::is_directory(base / "templates"));  // made for the next time
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // the load reads it.
    std::ofstream(base / "templates" / "f.tpl") << "custom";
    ASSERT_TRUE(engine.load_template_file("f.tpl", TEMPLATE_MODE_REPORT));
    EXPECT_EQ("custom", output(engine));

    fs::create_directories(league / "templates");
    std::ofstream(league / "templates" / "f.tpl") << "league";
    // Both folders now hold an f.tpl, and the different contents show which one was taken.
    ASSERT_TRUE(engine.load_template_file("f.tpl", TEMPLATE_MODE_REPORT));
    EXPECT_EQ("league", output(engine));

    fs::create_directories(base / "help" / "templates");
    std::ofstream(base / "help" / "templates" / "f.tpl") << "help";
    // The league and custom copies still exist, so "help" shows that this mode passes over them.
    ASSERT_TRUE(engine.load_template_file("f.tpl", TEMPLATE_MODE_HELP));
    EXPECT_EQ("help", output(engine));
    EXPECT_EQ((base / "help" / "templates").string(), engine.get_template_folder().path);
}

TEST_F(TemplatesFolders, TargetFilesTruncateAppendAndReportFailure)
{
    fs::create_directories(base / "templates");
    std::ofstream(base / "templates" / "p.tpl") << "P";
    TEMPLATES_ENGINE engine;
    ASSERT_TRUE(engine.load_template_file("p.tpl", TEMPLATE_MODE_REPORT));

    DATA_FILE* temp = engine.open_temp_target_file();
    ASSERT_NE(nullptr, temp);
    EXPECT_TRUE(std::regex_match(engine.get_target_file_name(),
                                 std::regex("[0-9]{4}-[0-9]{2}-[0-9]{2}-[0-9]{2}-[0-9]{2}-[0-9]{2}\\.html")));
    EXPECT_EQ((league / "news" / "html" / "temp").string(), engine.get_target_folder().path);
    // The first write goes through the open file and the second, after the close, through the
    // engine's own target, so the file holds "P" twice.
    EXPECT_TRUE(engine.write_buffer_to_target_file(temp));
    EXPECT_TRUE(TEMPLATES_ENGINE::close_target_file(temp));
    // Without a file the engine's own target is appended to.
    EXPECT_TRUE(engine.write_buffer_to_target_file(nullptr));
    const fs::path written = league / "news" / "html" / "temp" / engine.get_target_file_name();
    std::ifstream in(written);
    EXPECT_EQ("PP", std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));

    const FOLDER folder = engine.get_target_folder();
    // Reopening by name empties the file: one append then leaves "P", not "PPP".
    DATA_FILE* again = TEMPLATES_ENGINE::open_target_file(engine.get_target_file_name(), &folder);
    ASSERT_NE(nullptr, again);
    EXPECT_TRUE(engine.append_buffer_to_file(again));
    EXPECT_TRUE(TEMPLATES_ENGINE::close_target_file(again));
    // A new stream is needed, since the first one has already been read to its end.
    std::ifstream truncated(written);
    EXPECT_EQ("P", std::string(std::istreambuf_iterator<char>(truncated), std::istreambuf_iterator<char>()));

    // A page that cannot be written whole is no success.
    const std::string big(3000, 'b');
    std::ofstream(base / "templates" / "big.tpl") << big;
    ASSERT_TRUE(engine.load_template_file("big.tpl", TEMPLATE_MODE_REPORT));
    // The 3000-byte page cannot fit under a limit of 100 bytes, so the write must return false,
    // which the lambda turns into 0.
    EXPECT_EQ(0, run_with_file_size_limit(100, [&engine] { return engine.write_buffer_to_target_file(nullptr) ? 1 : 0; }));
    EXPECT_EQ(nullptr, TEMPLATES_ENGINE::open_target_file("", &folder));
    EXPECT_TRUE(shown_template_errors().empty());  // logged only
}

}  // namespace
