/*
 * Checks the system description and the two posting addresses against exact text. The description
 * tests fill a record by hand, so numbers and wording are known, and then ask the running machine
 * for its own, where only the labels are compared. The address tests write app.cfg into the folder
 * registered under the path macros and remove it before and after each test, so that one test's
 * settings do not reach the next.
 */
#include "platform/system_information_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/folder.h"
#include "platform/sys/system_information.h"

namespace {

// A record as a given machine would fill it.
void describe(SYSTEM_INFORMATION* info, uint8_t platform, int32_t cpu_type, int32_t cpu_count, int32_t speed)
{
    // The record is reused from case to case. The later check for a missing disk line relies on
    // this call to drop the drive of the first case, since nothing below touches the disk fields.
    info->release();
    info->platform = platform;
    info->os_version = 0x2110;
    info->cpu_type = cpu_type;
    info->cpu_count = cpu_count;
    // The count must be at least 1, because the first speed is written at once. Further processors
    // keep calloc's zero: 4 CPUs get 1500, 0, 0, 0, and the expected line gives 1500.
    info->cpu_speeds = static_cast<int32_t*>(std::calloc(size_t(cpu_count), sizeof(int32_t)));
    info->cpu_speeds[0] = speed;
    info->physical_mb = 16384;
    info->free_physical_mb = 1234567;
    info->virtual_mb = 999;
    info->free_virtual_mb = 1000;
}

// The folders start-up registers, under the test's own user root.
std::filesystem::path register_user_folders()
{
    const char* home = std::getenv("DUVA_HOME");
    std::filesystem::path base = std::string(home && home[0] ? home : "/tmp") + "/system_information_text";
    std::filesystem::create_directories(base);
    FOLDER folder;
    EXPECT_TRUE(folder.set_path_if_exists(base.c_str()));
    add_path_macro("$MYPREFDATA", &folder);
    add_path_macro("$MYCUSTDATA", &folder);
    return base;
}

std::string line_of(const std::string& text, const char* start)
{
    // The start is looked for anywhere, not only where a line begins. On a last line without a
    // newline the inner find gives npos, and substr cuts the huge count to what is left.
    size_t from = text.find(start);
    if (from == std::string::npos)
        return "";
    return text.substr(from, text.find('\n', from) - from);
}

TEST(SystemInformationText, DescribesTheRecord)
{
    register_user_folders();
    SYSTEM_INFORMATION info;
    describe(&info, SYSTEM_PLATFORM_WINDOWS, SYSTEM_CPU_INTEL, 1, 2400);
    info.disk_count = 1;
    info.disk_free_mb = static_cast<int32_t*>(std::calloc(1, sizeof(int32_t)));
    info.disk_free_mb[0] = 123456;
    EXPECT_STREQ(get_system_info_text(&info).c_str(),
                 "Operating System: Windows 7\n"
                 "CPU: Intel or AMD, 2400 MHz\n"
                 "Free disk space: 123,456 MB\n"
                 "Physical memory: 16,384 MB\n"
                 "Free physical memory: 1,234,567 MB\n"
                 "Virtual memory: 999 MB\n"
                 "Free virtual memory: 1,000 MB\n");

    // The label appears for PowerPC but not for ARM or AMD, the number of processors only when
    // above 1, and the speed even when it is 0.
    const struct {
        int32_t type;
        int32_t count;
        int32_t speed;
        const char* line;
    } processors[] = {
        {SYSTEM_CPU_POWERPC, 2, 1800, "CPU: PPC, 2 CPUs, 1800 MHz"},
        {SYSTEM_CPU_ARM, 4, 1500, "CPU: 4 CPUs, 1500 MHz"},
        {SYSTEM_CPU_AMD, 1, 0, "CPU: 0 MHz"},
    };
    for (const auto& p : processors) {
        describe(&info, SYSTEM_PLATFORM_WINDOWS, p.type, p.count, p.speed);
        EXPECT_EQ(line_of(get_system_info_text(&info).c_str(), "CPU: "), p.line);
    }

    // Without drives there is no disk line; on Linux the kernel's release
    // names the system.
    describe(&info, SYSTEM_PLATFORM_LINUX, SYSTEM_CPU_INTEL, 1, 1000);
    info.os_build = strdup("6.1.0-18-amd64 #1 SMP PREEMPT_DYNAMIC");
    std::string text = get_system_info_text(&info).c_str();
    EXPECT_EQ(line_of(text, "Operating"), "Operating System: Linux 6.1.0-18-amd64");
    EXPECT_EQ(text.find("Free disk space"), std::string::npos);
    EXPECT_STREQ(get_system_info_text(nullptr).c_str(), "");
}

TEST(SystemInformationText, DescribesThisMachine)
{
    register_user_folders();
    std::string text = get_system_info_text().c_str();
    // rfind with position 0 can match only at the very start, which makes it a prefix test.
    EXPECT_EQ(text.rfind("Operating System: Linux ", 0), 0u) << text;
    EXPECT_NE(text.find("\nCPU: "), std::string::npos) << text;
    EXPECT_NE(text.find("\nFree disk space: "), std::string::npos) << text;
    EXPECT_NE(text.find("\nFree virtual memory: "), std::string::npos) << text;
}

class NewsPostAddress : public ::testing::Test {
protected:
    void SetUp() override
    {
        prefs = register_user_folders();
        std::filesystem::remove(prefs / "app.cfg");
    }

    void TearDown() override { std::filesystem::remove(prefs / "app.cfg"); }

    void set_addresses(const char* first, const char* second)
    {
        // A key stands on its own line, its value on the next after a tab. Another setting comes
        // first, so the lookup has to get past it. The temporary stream closes at the end of the
        // statement, so the file is complete before a builder reads it.
        std::ofstream(prefs / "app.cfg") << "voice_rate\n\t2\nnews_post_address\n\t" << first
                                          << "\nshort_news_post_address\n\t" << second << "\n";
    }

    std::filesystem::path prefs;
};

TEST_F(NewsPostAddress, BuildsBothAddresses)
{
    // One base without a final slash and one with a path and a slash: both must give exactly one
    // slash before the page name.
    set_addresses("https://post.example.org", "https://short.example.org/x/");
    NEWS_POST_MESSAGE message;
    message.subject = "Home run & win!";
    message.body = "Line\nTwo \xE9t\xE9 100%";  // the program's 8-bit text
    NEWS_POST_WORLD world;
    world.picture_address = "http://x.org/a.png";
    world.link = "";
    world.caption = "My League";

    KELM_STRING out("old");
    EXPECT_TRUE(build_news_post_address(&out, &world, &message));
    EXPECT_STREQ(out.c_str(),
                 "https://post.example.org/zidodovirave2.raz?subject=Home%20run%20%26%20win%21"
                 "&news=Line%0ATwo%20%C3%A9t%C3%A9%20100%25"
                 "&picture=http%3A%2F%2Fx.org%2Fa.png&caption=My%20League");  // "-._~" stay as they are

    // A world with nothing to add leaves the body last.
    NEWS_POST_WORLD empty_world;
    EXPECT_TRUE(build_news_post_address(&out, &empty_world, &message));
    std::string address = out.c_str();
    EXPECT_EQ(address.substr(address.size() - 9), "%20100%25");

    EXPECT_TRUE(build_short_news_post_address(&out, &message));
    EXPECT_STREQ(out.c_str(),
                 "https://short.example.org/x/postduvanews.php?subject=%23duva14%20Home%20run%20%26%20win%21");

    EXPECT_TRUE(build_news_post_address(&out, &world, nullptr));
    EXPECT_STREQ(out.c_str(), "");
    // The text is already empty here, so it is filled again to show that the second builder clears
    // it too.
    out.set("old");
    EXPECT_TRUE(build_short_news_post_address(&out, nullptr));
    EXPECT_STREQ(out.c_str(), "");
}

// The posting service reads UTF-8: every character of the program's text,
// 8-bit ones and those of escape runs, goes as its UTF-8 bytes, each byte
// in its percent form; only ASCII letters, digits and "-._~" stay as they
// are.
TEST_F(NewsPostAddress, ValuesArePercentEncodedUtf8)
{
    // A character from 0x80 to 0xFF becomes two bytes, 0xC0 plus its top two bits and 0x80 plus
    // the low six: 0xA4 gives C2 A4, 0xD7 gives C3 97. The escape run holds a hexadecimal
    // character code between two 0x01 bytes; 20AC needs three bytes, E2 82 AC.
    const struct {
        const char* subject;
        const char* encoded;
    } cases[] = {
        {"\xE9", "%C3%A9"},                          // e acute
        {"Jos\xE9 M\xFCller", "Jos%C3%A9%20M%C3%BCller"},
        {"\xA4\xD7\xDF\xF7\xFF", "%C2%A4%C3%97%C3%9F%C3%B7%C3%BF"},
        {"\x01,20AC\x01 5", "%E2%82%AC%205"},        // an escaped euro sign
        {"a\tb\rc~", "a%09b%0Dc~"},
        {"x-y.z_w", "x-y.z_w"},
        {"Az09", "Az09"},
    };
    for (const auto& c : cases) {
        NEWS_POST_MESSAGE message;
        message.subject = c.subject;
        KELM_STRING out;
        build_short_news_post_address(&out, &message);
        std::string address = out.c_str();
        const std::string prefix = "postduvanews.php?subject=%23duva14%20";
        const size_t at = address.find(prefix);
        // Ends the test when the prefix is missing, as a position computed from npos would wrap
        // round.
        ASSERT_NE(at, std::string::npos) << address;
        EXPECT_EQ(address.substr(at + prefix.size()), c.encoded) << c.subject;
    }
}

TEST_F(NewsPostAddress, UnsetHostsFallBackToPlaceholders)
{
    NEWS_POST_MESSAGE message;
    message.subject = "Trade";
    message.body = "";
    KELM_STRING out;
    // A null world is allowed and adds no parts, while the empty body still gives its news part
    // with no value.
    build_news_post_address(&out, nullptr, &message);
    EXPECT_STREQ(out.c_str(), "https://news-post.duvanelle.invalid/zidodovirave2.raz?subject=Trade&news=");
    build_short_news_post_address(&out, &message);
    EXPECT_STREQ(out.c_str(), "https://news-post.duvanelle.invalid/postduvanews.php?subject=%23duva14%20Trade");
}

}  // namespace
