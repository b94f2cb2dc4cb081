/*
 * Fills a SYSTEM_INFORMATION record from uname, sysconf, the /proc and /sys files and statvfs, and
 * turns its codes into names. collect_system_info frees what the record owned, calls uname once
 * and passes the result, or null if it failed, to the collectors for processors and names. Sizes
 * are gathered in bytes and stored as whole megabytes. The name functions stand apart from this
 * and return static strings that the caller must not free.
 */
#include "platform/sys/system_information.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <bit>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/folder.h"
#include "platform/sys/input.h"

namespace {

// Cut to what the target holds.
void copy_text(char* target, size_t size, const char* text)
{
    // The size includes the terminator and must be at least 1: a target of 256 keeps up to 255
    // characters.
    size_t length = std::strlen(text);
    if (length >= size)
        length = size - 1;
    std::memcpy(target, text, length);
    target[length] = '\0';
}

// Rounds down, so 1,572,864 bytes (1.5 MB) give 1, and stops at INT32_MAX instead of wrapping to a
// negative number.
int32_t bytes_to_mb(uint64_t bytes)
{
    uint64_t mb = bytes >> 20;
    return mb > uint64_t(INT32_MAX) ? INT32_MAX : int32_t(mb);
}

// A "Key:   N kB" line of a /proc file, in bytes; 0 when missing.
uint64_t read_proc_kb(const char* file_name, const char* key)
{
    FILE* file = std::fopen(file_name, "r");
    if (file == nullptr)
        return 0;
    uint64_t bytes = 0;
    size_t key_length = std::strlen(key);
    char line[256];
    while (std::fgets(line, sizeof line, file) != nullptr) {
        // The colon must follow the key directly, so a longer name that begins with the same
        // letters does not match.
        if (std::strncmp(line, key, key_length) == 0 && line[key_length] == ':') {
            unsigned long long kb = 0;
            // The kernel's kB are units of 1024 bytes, hence the shift by 10: 2048 kB give
            // 2,097,152 bytes.
            if (std::sscanf(line + key_length + 1, "%llu", &kb) == 1)
                bytes = uint64_t(kb) << 10;
            break;
        }
    }
    std::fclose(file);
    return bytes;
}

// Goes by uname's machine name, which tells the instruction set and not the maker, so every x86
// machine gets SYSTEM_CPU_INTEL. For 32-bit x86 the second character is free, which takes in i386
// to i686.
int32_t cpu_type_of_machine(const char* machine)
{
    if (std::strcmp(machine, "x86_64") == 0 || std::strcmp(machine, "amd64") == 0
        || (std::strlen(machine) == 4 && machine[0] == 'i' && std::strcmp(machine + 2, "86") == 0))
        return SYSTEM_CPU_INTEL;
    if (std::strncmp(machine, "ppc", 3) == 0 || std::strncmp(machine, "powerpc", 7) == 0)
        return SYSTEM_CPU_POWERPC;
    // Must come before the "arm" test, which would also match "armv7l".
    if (std::strncmp(machine, "armv7", 5) == 0)
        return SYSTEM_CPU_ARMV7;
    if (std::strncmp(machine, "arm", 3) == 0 || std::strncmp(machine, "aarch64", 7) == 0)
        return SYSTEM_CPU_ARM;
    return SYSTEM_CPU_UNKNOWN;
}

// The processor's top speed from cpufreq, else the current speed the kernel
// lists for it; 0 when neither is known.
int32_t read_cpu_speed(int32_t cpu)
{
    char file_name[128];
    std::snprintf(file_name, sizeof file_name, "/sys/devices/system/cpu/cpu%d/cpufreq/cpuinfo_max_freq", int(cpu));
    if (FILE* file = std::fopen(file_name, "r")) {
        long long khz = 0;
        bool read = std::fscanf(file, "%lld", &khz) == 1;
        std::fclose(file);
        // cpufreq gives kHz, so 3600000 becomes 3600 MHz. Without a usable value the search goes
        // on in /proc/cpuinfo.
        if (read && khz > 0)
            return int32_t(khz / 1000);
    }

    FILE* file = std::fopen("/proc/cpuinfo", "r");
    if (file == nullptr)
        return 0;
    int32_t speed = 0;
    // Starts at -1 so that the first "cpu MHz" line counts as processor 0; for cpu 2 the third
    // such line is taken.
    int32_t seen = -1;
    char line[512];
    while (std::fgets(line, sizeof line, file) != nullptr) {
        if (std::strncmp(line, "cpu MHz", 7) != 0)
            continue;
        if (++seen != cpu)
            continue;
        const char* colon = std::strchr(line, ':');
        double mhz = 0;
        // The range is checked before the cast because converting a double that does not fit an
        // int32_t is undefined. The fraction is dropped: 2400.5 gives 2400.
        if (colon != nullptr && std::sscanf(colon + 1, "%lf", &mhz) == 1 && mhz > 0 && mhz < INT32_MAX)
            speed = int32_t(mhz);
        break;
    }
    std::fclose(file);
    return speed;
}

void collect_processors(SYSTEM_INFORMATION* info, const utsname* system)
{
    long online = sysconf(_SC_NPROCESSORS_ONLN);
    // sysconf returns -1 on failure, which counts as one processor. The upper bound limits the
    // array and the files opened for it.
    info->cpu_count = online < 1 ? 1 : online > 4096 ? 4096 : int32_t(online);
    info->cpu_type = system != nullptr ? cpu_type_of_machine(system->machine) : SYSTEM_CPU_UNKNOWN;
    // Zeroed, so a speed that cannot be read shows as 0. If the allocation fails, cpu_count is
    // still set, so readers must check the pointer first.
    info->cpu_speeds = static_cast<int32_t*>(std::calloc(size_t(info->cpu_count), sizeof(int32_t)));
    if (info->cpu_speeds != nullptr)
        for (int32_t n = 0; n < info->cpu_count; ++n)
            info->cpu_speeds[n] = read_cpu_speed(n);
}

void collect_memory(SYSTEM_INFORMATION* info)
{
    info->physical_mb = bytes_to_mb(read_proc_kb("/proc/meminfo", "MemTotal"));
    // MemAvailable includes cache the kernel can give back, so it is usually larger than the
    // memory that is plainly free.
    info->free_physical_mb = bytes_to_mb(read_proc_kb("/proc/meminfo", "MemAvailable"));

    // The process's address space: its limit when one is set, else what the
    // kernel gives a user process.
    uint64_t total = sizeof(void*) == 8 ? uint64_t(1) << 47 : uint64_t(3) << 30;
    rlimit limit;
    // A limit can only lower the total. Without one, a 64-bit process gets 134,217,728 MB and a
    // 32-bit one 3072 MB.
    if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < total)
        total = limit.rlim_cur;
    uint64_t used = read_proc_kb("/proc/self/status", "VmSize");
    info->virtual_mb = bytes_to_mb(total);
    // The values are unsigned, so the comparison keeps the difference from wrapping when more is
    // used than the total.
    info->free_virtual_mb = bytes_to_mb(used < total ? total - used : 0);
}

void collect_disks(SYSTEM_INFORMATION* info)
{
    int count = get_drive_count();
    if (count <= 0 || count > INT16_MAX)
        return;
    info->disk_free_mb = static_cast<int32_t*>(std::calloc(size_t(count), sizeof(int32_t)));
    if (info->disk_free_mb == nullptr)
        return;
    info->disk_count = int16_t(count);
    for (int n = 0; n < count; ++n) {
        const char* root = get_drive_root(n);
        struct statvfs status;
        // f_bavail counts the blocks open to ordinary users, in units of f_frsize. Both are
        // widened before the product so it cannot overflow 32 bits. A drive that fails keeps its
        // slot with 0, so indexes still match the drive numbers.
        if (root != nullptr && statvfs(root, &status) == 0)
            info->disk_free_mb[n] = bytes_to_mb(uint64_t(status.f_bavail) * uint64_t(status.f_frsize));
    }
}

// The host name's first IPv4 address as dotted text; empty when unknown.
void read_first_address(const char* host, char* text, size_t size)
{
    // Emptied first, so each early return leaves a valid empty text.
    text[0] = '\0';
    if (host[0] == '\0')
        return;
    addrinfo hints = {};
    // Asking for IPv4 only is what makes the cast to sockaddr_in below valid.
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host, nullptr, &hints, &found) != 0 || found == nullptr)
        return;
    const auto* address = reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    // s_addr is in network byte order, so its bytes lie in memory in the order they are written,
    // whatever the machine's own order.
    const auto* bytes = reinterpret_cast<const uint8_t*>(&address->sin_addr.s_addr);
    std::snprintf(text, size, "%d.%d.%d.%d", bytes[0], bytes[1], bytes[2], bytes[3]);
    // Freed only after the text is written, since address points into this list.
    freeaddrinfo(found);
}

void collect_names(SYSTEM_INFORMATION* info, const utsname* system)
{
    // A fallback that is overwritten below when gethostname succeeds.
    if (system != nullptr)
        copy_text(info->computer_name, sizeof info->computer_name, system->nodename);
    char name[256];
    if (gethostname(name, sizeof name) == 0) {
        // A name that was cut may come back without a terminator.
        name[sizeof name - 1] = '\0';
        // Copied before the dot is cut: "pc7.lan" gives the host name "pc7.lan" and the computer
        // name "pc7".
        copy_text(info->host_name, sizeof info->host_name, name);
        if (char* dot = std::strchr(name, '.'))
            *dot = '\0';
        copy_text(info->computer_name, sizeof info->computer_name, name);
    }
    // Comes last because it looks up the host_name stored above.
    read_first_address(info->host_name, info->ip_address, sizeof info->ip_address);
}

}  // namespace

SYSTEM_INFORMATION::~SYSTEM_INFORMATION()
{
    release();
}

// Also frees os_build. The pointers are set to null so that a second call, such as the
// destructor's, does nothing. The counts keep their values and must not be used to index the
// arrays afterwards.
void SYSTEM_INFORMATION::release()
{
    std::free(cpu_speeds);
    cpu_speeds = nullptr;
    std::free(disk_free_mb);
    disk_free_mb = nullptr;
    std::free(os_build);
    os_build = nullptr;
}

void collect_system_info(SYSTEM_INFORMATION* info)
{
    if (info == nullptr)
        return;
    // Before anything is filled in, as the collectors overwrite the pointers and the old blocks
    // would leak.
    info->release();

    utsname system;
    bool have_system = uname(&system) == 0;

    info->platform = SYSTEM_PLATFORM_LINUX;
    // The version codes name Windows releases only; the kernel's release
    // goes into the build text instead.
    info->os_version = 0;
    if (have_system) {
        // One extra byte for the blank and one for the terminator: "6.1" and "#1" need 3 + 1 + 2 +
        // 1 = 7.
        size_t size = std::strlen(system.release) + 1 + std::strlen(system.version) + 1;
        info->os_build = static_cast<char*>(std::malloc(size));
        if (info->os_build != nullptr)
            std::snprintf(info->os_build, size, "%s %s", system.release, system.version);
    }
    // This flag and the other plain true and false values here are fixed for the platform, not
    // probed.
    info->desktop_icons = true;
    info->desktop_menu = true;

    collect_processors(info, have_system ? &system : nullptr);
    info->byte_order = std::endian::native == std::endian::little ? 0 : std::endian::native == std::endian::big ? 1 : 2;
    collect_memory(info);
    info->system_folders = true;
    collect_disks(info);

    info->fullscreen = true;
    info->windowed = true;
    info->optional_borders = true;
    info->window_positioning = true;
    collect_names(info, have_system ? &system : nullptr);
    info->hardware_keyboard = true;
    info->mouse = true;
    // Must run before mouse_button_count is read on the next line.
    cache_mouse_button_count();
    info->mouse_buttons = mouse_button_count;
    info->joystick = true;
    // F_OK asks only whether the device file exists, not whether it can be opened.
    info->joystick1_connected = access("/dev/input/js0", F_OK) == 0 || access("/dev/input/js1", F_OK) == 0;
    info->multiple_windows = false;
    info->speaking_text = false;
    // The desktop offers no way to hold a logout.
    info->disable_logout = false;
}

// ---------------------------------------------------------------------------

const char* get_platform_name(uint8_t platform)
{
    switch (platform) {
    case SYSTEM_PLATFORM_WINDOWS:
        return "Microsoft Windows";
    case SYSTEM_PLATFORM_LINUX:
        return "Linux";
    default:
        return "Unknown OS type";
    }
}

const char* get_os_version_name(int32_t os_version)
{
    struct VERSION_NAME {
        int32_t code;
        const char* name;
    };
    // Searched rather than indexed because the codes have gaps, as from 0x2109 to 0x2110. Code 0,
    // stored on Linux, is not listed and gives the unknown text.
    static const VERSION_NAME names[] = {
        {0x2100, "Windows NT3.5"},     {0x2101, "Windows NT4"},   {0x2102, "Windows 95"},
        {0x2103, "Windows 98"},        {0x2104, "Windows ME"},    {0x2105, "Windows 2000"},
        {0x2106, "Windows XP"},        {0x2107, "Windows Server2003"}, {0x2108, "Windows Vista"},
        {0x2109, "Windows Server2008"}, {0x2110, "Windows 7"},     {0x2999, "Unknown Windows"},
    };
    for (const VERSION_NAME& entry : names)
        if (entry.code == os_version)
            return entry.name;
    return "Unknown OS version";
}

const char* get_cpu_type_name(int32_t cpu_type)
{
    // Must keep the order of the SYSTEM_CPU_ codes from SYSTEM_CPU_AMD on: code 4 takes names[3],
    // "ARM". SYSTEM_CPU_UNKNOWN is 0 and fails the range check.
    static const char* const names[] = {"AMD", "Intel", "PowerPC", "ARM", "ARMv7"};
    if (cpu_type >= SYSTEM_CPU_AMD && cpu_type <= SYSTEM_CPU_ARMV7)
        return names[cpu_type - SYSTEM_CPU_AMD];
    return "Unknown CPU type";
}
