// Damaged and hostile pages: every mutation of a few real pages is parsed
// and laid out; none may crash, hang or write outside its buffers (the
// sanitizer build runs the same cases). Bounded: a fixed seed, a fixed count.
#include <gtest/gtest.h>

#include <random>

#include "ui/framework/dialog_test_support.h"
#include "ui/html/html_layout.h"
#include "ui/html/html_test_support.h"
#include "ui/wm/script.h"

namespace {

// The first page packs in the constructs the parser treats specially: a style block, entities, a
// colspan, nested lists, a marked section and an ignore block. The second adds a table within a
// table, an i_ class and a script.
const char* const seed_pages[] = {
    "<html><head><title>T &amp; x</title><style>td.total { color: #112233; border-bottom: solid 1px #000 } "
    ".ctx td { padding: 4px 8px }</style></head><body class=\"report\"><h3>Head</h3><table width=\"100%\" "
    "cellpadding=\"3\"><tr class=\"hsx\"><th><span class=\"hsn\">Name</span></th><th colspan=\"2\">W L</th></tr>"
    "<tr><td class=\"total\"><a href=\"../players/player_12.html#r\">Joe</a></td><td align=\"right\">1</td>"
    "<td>2 <b>3</b></td></tr></table><ul><li>one<li>two<ul><li>three</ul></ul><p>text &#233; &nbsp; end<br />"
    "next</p><select onchange=\"go('TOKEN')\"><option value=\"1\" selected=\"\">A</option></select>"
    "<!--x<div>marked</div>x--><!-- DUVA IGNORE START --><p>gone</p><!-- DUVA IGNORE END -->"
    "<img src=\"../images/pixel.gif\" width=\"1\" height=\"20\"></body></html>",
    "<html><body><table><tr><td><table><tr><td>nested</td></tr></table></td></tr></table>"
    "<div class=\"i_x\"><p>ignored</p></div><script type=\"x\">a<b</script></body></html>",
};

class HtmlParserFuzz : public dialog_test::SKINNED_BENCH {};

TEST_F(HtmlParserFuzz, MutatedPagesNeverCrash)
{
    resolve_html_fonts();
    set_game_message_box_handler(html_test::record_box);
    html_test::box_answer() = 1;  // Cancel: the rest of each page is silent
    const char specials[] = "<>=\"' /&;#!-x\n\t";
    // The seed is fixed, so a failing round comes up again when the same build is run again.
    std::mt19937 random(20261219u);
    HTML_VIEW view;
    view.content_width = 500;
    int32_t parsed = 0;
    for (int round = 0; round < 4000; ++round) {
        std::string page = seed_pages[round % 2];
        const int edits = 1 + int(random() % 12);
        // Erasing can empty the page, and random() % page.size() would then divide by zero, so the
        // loop stops there.
        for (int e = 0; e < edits && !page.empty(); ++e) {
            const size_t at = random() % page.size();
            switch (random() % 5) {
            // sizeof counts the literal's closing zero; the - 1 keeps it out of the choice.
            case 0: page[at] = specials[random() % (sizeof specials - 1)]; break;
            case 1: page.insert(at, 1, specials[random() % (sizeof specials - 1)]); break;
            // erase and substr both stop at the end of the string, so a count running past it is
            // fine.
            case 2: page.erase(at, 1 + random() % 8); break;
            case 3: page.insert(at, page.substr(random() % page.size(), random() % 64)); break;
            // Any byte may land here, zero included, which is why the length is passed to tokenize
            // separately.
            default: page[at] = char(random() % 256); break;
            }
        }
        // 97 is odd, so the cut pages alternate between both seeds: rounds 0, 97, 194 and so on.
        // The + 1 allows every length from zero to the whole page.
        if (round % 97 == 0)
            page.resize(random() % (page.size() + 1));
        HTML_PARSER parser(&view);
        std::vector<char> bytes(page.begin(), page.end());
        // The tokenizer needs one byte after the length it is given, so this zero is added but not
        // counted in the length.
        bytes.push_back(0);
        parser.tokenize(bytes.data(), int64_t(page.size()));
        // Edits can destroy the body tag; such a page is parsed but not laid out.
        if (parser.body != nullptr) {
            WM_SCRIPT container("", 0, 0, 1023, 767, 255, -1, -1, 0, 0, true, 0);
            lay_out_page(parser.body, &view, &container);
            ++parsed;
        }
        // The view outlives the round, so boxes and style rules are emptied here or they would
        // carry over into the next page.
        html_test::boxes().clear();
        view.rules.clear();
        clear_html_shared_rules();
    }
    set_game_message_box_handler(nullptr);
    // Without this floor the test could pass with hardly any page reaching the layout.
    EXPECT_GT(parsed, 400);
}

}  // namespace
