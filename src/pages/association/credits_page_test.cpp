// The credits page on the content bench: its link, the help it opens, the
// lines the page must carry, and the logo that starts the browser on the
// project's address with the address as one argument.

#include "pages/association/credits_page.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/file_helpers.h"
#include "ui/framework/content_page_test_support.h"
#include "platform/sys/input.h"
#include "ui/help/help_page.h"
#include "ui/framework/page_link.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/upper_area_page.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/wm_test_bench.h"

namespace {

namespace fs = std::filesystem;
using wm_test::WM_TEST_BENCH;

// Registers the page for each test and undoes it afterwards, together with the browser path, which
// is global and would otherwise leak into the next test. The static helpers read an opened page
// through the children of its frame's content.
class CreditsPage : public content_page_test::CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        register_credits_page();
        saved_browser = my_browser_exe.c_str();
    }
    void TearDown() override
    {
        my_browser_exe.set(saved_browser.c_str());
        register_page_class(CREDITS_PAGE_ID, nullptr);
        register_page_constructor(CREDITS_PAGE_ID, nullptr);
        CONTENT_PAGE_BENCH::TearDown();
    }
    // Returns the same page so that a test can build, show and keep it in one statement. The tests
    // look at the frame and its widgets only after these two frames have run.
    CREDITS_PAGE* open(CREDITS_PAGE* page)
    {
        show(page);
        for (int32_t i = 0; i < 2; ++i)
            WM_TEST_BENCH::frame();
        return page;
    }
    // For pages that are built but not shown: the link test empties the pending slot after each
    // one, before it makes the next, and does not touch the page again.
    static void drop_pending() { wm_clear_page_slot(true, &wm_areas[WM_AREA_CONTENT]->pending_slot()); }
    // Every text of the page's grids, a cell a line.
    static std::string page_text(const CREDITS_PAGE& page)
    {
        std::string text;
        // The cast checks nothing and needs a frame; a null content is caught by the loop
        // condition and gives an empty text.
        WM_SCREEN_OBJECT* content = reinterpret_cast<WM_SCREEN_OBJECT*>(page.frame->content);
        for (int32_t i = 0; content && i < content->children.count(); ++i)
            if (auto* grid = dynamic_cast<WM_GRID*>(content->children.at(i)))
                for (const std::string& row : rows_of(grid))
                    text += row + "\n";
        return text;
    }
    // Gives the first image among the direct children, so the logo has to stay the first one
    // there. Null when the content holds no image.
    static WM_IMAGE* logo_of(const CREDITS_PAGE& page)
    {
        WM_SCREEN_OBJECT* content = reinterpret_cast<WM_SCREEN_OBJECT*>(page.frame->content);
        for (int32_t i = 0; content && i < content->children.count(); ++i)
            if (auto* image = dynamic_cast<WM_IMAGE*>(content->children.at(i)))
                return image;
        return nullptr;
    }

    std::string saved_browser;
};

TEST_F(CreditsPage, LinkKeepsTheUserIdAndADamagedLinkStillMakesThePage)
{
    auto& page = *new CREDITS_PAGE();
    page.user_id = 7;
    PAGE_LINK link;
    ASSERT_TRUE(page.write_to_page_link(&link));
    drop_pending();
    // Back to the start, so that the constructor reads the id that was just written.
    link.seek(0, false);
    EXPECT_EQ((*new CREDITS_PAGE(&link)).user_id, 7);
    drop_pending();

    // A link with nothing in it makes the read of the user id fail. One message box must report
    // that, and the page must still get its frame and its lines.
    PAGE_LINK empty;
    CREDITS_PAGE* damaged = open(new CREDITS_PAGE(&empty));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, "CREDITS_PAGE::CREDITS_PAGE - unable to read user id from page link");
    ASSERT_NE(damaged->frame, nullptr);
    EXPECT_NE(page_text(*damaged).find("Lead Developers"), std::string::npos);
}

TEST_F(CreditsPage, ShowsTheFixedLinesAndTheLibrariesWeLink)
{
    CREDITS_PAGE* page = open(new CREDITS_PAGE());
    EXPECT_EQ(std::string(page->frame->get_header_text()), "DUVA 14 CREDITS");  // the frame shows it in capitals
    EXPECT_EQ(std::string(upper_area_page->get_main_title()), "Credits");
    // The lines are looked up as parts of one joined text, so neither their order nor their row
    // matters; a missing one is named in the failure message.
    const std::string text = page_text(*page);
    for (const char* line :
         {"Lead Developers", "Artwork & Design", "Manual, In-Game Help", "Additional Coding",
          "Platform abstraction uses:", "FreeType font engine (Freeware)", "IJG Jpeg image engine (Freeware)",
          "Zlib compression library (Freeware)", "libpng Png image engine (Freeware)", "expat XML parser (Freeware)",
          "Services Beyond the Call of Duty", "Special Thanks", "Roster Set", "...plus many more from the Beta Team!",
          "Beta Testing, Text Team & Tech Support", "...and many more!", "SDL2", "libcurl", "OpenSSL",
          "MariaDB Connector/C", "espeak-ng", "liblzma", "OpenGL"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("credits_page", 0, 160, 1023, 719));
}

TEST_F(CreditsPage, HelpKeyOpensPageFortyViewOne)
{
    CREDITS_PAGE* page = open(new CREDITS_PAGE());
    last_help_page_request = {};
    // The key is a global that monitor() reads. It goes back to -1 at the end, or the next page
    // monitored would see F1 again.
    last_key = VK_F1;
    EXPECT_EQ(page->monitor(), 0);
    EXPECT_EQ(last_help_page_request.count, 1);
    EXPECT_EQ(last_help_page_request.mode, 2);
    EXPECT_EQ(last_help_page_request.topic, CREDITS_PAGE_ID);
    EXPECT_EQ(last_help_page_request.value, 1);
    last_key = -1;
    last_help_page_request = {};
}

TEST_F(CreditsPage, LogoClickStartsTheBrowserOnTheProjectAddress)
{
    // The process id in the folder name keeps two runs at the same time from sharing an output
    // file.
    const fs::path folder = fs::temp_directory_path() / ("credits_browser_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path output = folder / "argv.txt";
    // The space in the name is deliberate test data: a start that split its command at spaces
    // would not find this script.
    const fs::path script = folder / "fake browser";
    // The script writes each argument on its own line and then "end", so an address cut in two
    // would give two lines before the end mark. The temporary stream closes the file within this
    // statement, before the script is run.
    std::ofstream(script) << "#!/bin/sh\n{ for a in \"$@\"; do printf '%s\\n' \"$a\"; done; printf 'end\\n'; } >> '"
                          << output.string() << "'\n";
    fs::permissions(script, fs::perms::owner_all);
    my_browser_exe.set(script.c_str());

    CREDITS_PAGE* page = open(new CREDITS_PAGE());
    EXPECT_EQ(page->handle_page(nullptr, 2, 0), WM_RESULT_NONE);  // no other code opens anything
    WM_IMAGE* logo = logo_of(*page);
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(page->handle_page(logo, CREDITS_CODE_LOGO, 0), WM_RESULT_NONE);
    std::string seen;
    // The script runs as its own process, so the file is polled, 500 times 10 ms or about five
    // seconds at most. While the file does not exist the read yields an empty text and the loop
    // goes on.
    for (int i = 0; i < 500 && seen.find("end\n") == std::string::npos; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(output);
        std::stringstream all;
        all << in.rdbuf();
        seen = all.str();
    }
    EXPECT_EQ(seen, std::string(DUVANELLE_PROJECT_ADDRESS) + "\nend\n");
    fs::remove_all(folder);
}

}  // namespace
