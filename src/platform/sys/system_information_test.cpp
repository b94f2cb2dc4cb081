/*
 * Collects the facts of the machine the test runs on and holds them against what the system itself
 * reports, then checks the tables that turn codes into names. Hardware differs between machines,
 * so the first test compares with sysconf, gethostname and get_drive_count or checks relations
 * between fields. The second test needs no machine data and pairs fixed codes with fixed names.
 */
#include "platform/sys/system_information.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>

#include "platform/folder.h"

namespace {

TEST(SystemInformation, CollectsThisMachine)
{
    SYSTEM_INFORMATION info;
    collect_system_info(&info);

    EXPECT_EQ(info.platform, SYSTEM_PLATFORM_LINUX);
    // Asserted rather than expected, because strlen on the next line would read through a null
    // pointer.
    ASSERT_NE(info.os_build, nullptr);
    EXPECT_GT(std::strlen(info.os_build), 0u);
    EXPECT_EQ(info.cpu_count, int32_t(sysconf(_SC_NPROCESSORS_ONLN)));
    ASSERT_NE(info.cpu_speeds, nullptr);
    for (int32_t n = 0; n < info.cpu_count; ++n)
        EXPECT_GE(info.cpu_speeds[n], 0);
#if defined(__x86_64__) || defined(__i386__)
    EXPECT_EQ(info.cpu_type, SYSTEM_CPU_INTEL);
#endif
    EXPECT_EQ(info.byte_order, 0);

    EXPECT_GT(info.physical_mb, 0);
    EXPECT_GT(info.free_physical_mb, 0);
    EXPECT_LE(info.free_physical_mb, info.physical_mb);
    EXPECT_GT(info.virtual_mb, 0);
    EXPECT_GT(info.free_virtual_mb, 0);
    EXPECT_LT(info.free_virtual_mb, info.virtual_mb);

    // get_system_info_text indexes disk_free_mb by a drive number below disk_count, so the count
    // has to agree with the folder code.
    EXPECT_EQ(info.disk_count, get_drive_count());
    ASSERT_NE(info.disk_free_mb, nullptr);
    EXPECT_GE(info.disk_free_mb[0], 0);

    // The computer name is the host name up to its first dot.
    char host[256] = {};
    // The last byte is kept out of the call, so the zero fill still ends a name that gets cut.
    ASSERT_EQ(gethostname(host, sizeof host - 1), 0);
    EXPECT_EQ(std::strncmp(info.host_name, host, sizeof info.host_name - 1), 0);
    // For a host called node7.lab the first 5 characters are compared; the next check rejects a
    // dot left behind them.
    EXPECT_EQ(std::strncmp(info.computer_name, host, std::strcspn(host, ".")), 0);
    EXPECT_EQ(std::strchr(info.computer_name, '.'), nullptr);
    // An empty address is accepted; any other has to parse as four numbers, whose range is not
    // checked.
    if (info.ip_address[0] != '\0') {
        unsigned a, b, c, d;
        EXPECT_EQ(std::sscanf(info.ip_address, "%u.%u.%u.%u", &a, &b, &c, &d), 4) << info.ip_address;
    }

    EXPECT_TRUE(info.desktop_icons && info.desktop_menu && info.system_folders);
    EXPECT_TRUE(info.fullscreen && info.windowed && info.optional_borders && info.window_positioning);
    EXPECT_TRUE(info.hardware_keyboard && info.mouse && info.joystick);
    EXPECT_FALSE(info.multiple_windows || info.speaking_text || info.disable_logout);

    // Collecting again replaces the arrays; releasing clears them.
    collect_system_info(&info);
    EXPECT_NE(info.cpu_speeds, nullptr);
    info.release();
    EXPECT_EQ(info.cpu_speeds, nullptr);
    EXPECT_EQ(info.disk_free_mb, nullptr);
    EXPECT_EQ(info.os_build, nullptr);
}

TEST(SystemInformation, NameTables)
{
    EXPECT_STREQ(get_platform_name(33), "Microsoft Windows");
    EXPECT_STREQ(get_platform_name(SYSTEM_PLATFORM_LINUX), "Linux");
    EXPECT_STREQ(get_platform_name(0), "Unknown OS type");

    EXPECT_STREQ(get_os_version_name(0x2100), "Windows NT3.5");
    EXPECT_STREQ(get_os_version_name(0x2107), "Windows Server2003");
    EXPECT_STREQ(get_os_version_name(0x2110), "Windows 7");
    // Codes without a name have two fallbacks: 0x2999 gives "Unknown Windows", 0x210A "Unknown OS
    // version".
    EXPECT_STREQ(get_os_version_name(0x2999), "Unknown Windows");
    EXPECT_STREQ(get_os_version_name(0x2506), "Unknown OS version");  // 32-bit on 64-bit Windows 7
    EXPECT_STREQ(get_os_version_name(0x210A), "Unknown OS version");

    EXPECT_STREQ(get_cpu_type_name(1), "AMD");
    EXPECT_STREQ(get_cpu_type_name(2), "Intel");
    EXPECT_STREQ(get_cpu_type_name(3), "PowerPC");
    EXPECT_STREQ(get_cpu_type_name(4), "ARM");
    EXPECT_STREQ(get_cpu_type_name(5), "ARMv7");
    EXPECT_STREQ(get_cpu_type_name(0), "Unknown CPU type");
    EXPECT_STREQ(get_cpu_type_name(6), "Unknown CPU type");
}

}  // namespace
