#pragma once
// Facts about the computer the program runs on: operating system, processors,
// memory, disks, host name and address, device capabilities. Printed by the
// "--kelm-info" option and used by the application's information texts.

#include <cstdint>

// Platform codes.
enum : uint8_t {
    SYSTEM_PLATFORM_WINDOWS = 33,
    SYSTEM_PLATFORM_LINUX = 34,
};

// Processor codes.
enum : int32_t {
    SYSTEM_CPU_UNKNOWN = 0,
    SYSTEM_CPU_AMD = 1,
    SYSTEM_CPU_INTEL = 2,
    SYSTEM_CPU_POWERPC = 3,
    SYSTEM_CPU_ARM = 4,
    SYSTEM_CPU_ARMV7 = 5,
};

class SYSTEM_INFORMATION {
public:
    SYSTEM_INFORMATION() = default;
    ~SYSTEM_INFORMATION();
    SYSTEM_INFORMATION(const SYSTEM_INFORMATION&) = delete;
    SYSTEM_INFORMATION& operator=(const SYSTEM_INFORMATION&) = delete;

    // Frees the processor and disk arrays.
    void release();

    uint8_t platform = 0;
    int32_t os_version = 0;
    char* os_build = nullptr;  // owned; the kernel's release and version
    bool desktop_icons = false;
    bool desktop_menu = false;
    char computer_name[256] = {};
    int32_t cpu_count = 0;
    int32_t cpu_type = SYSTEM_CPU_UNKNOWN;
    int32_t* cpu_speeds = nullptr;  // MHz per processor, 0 when unknown
    uint8_t byte_order = 0;         // 0 least significant byte first, 1 most
    int32_t physical_mb = 0;
    int32_t virtual_mb = 0;
    int32_t free_physical_mb = 0;
    int32_t free_virtual_mb = 0;
    bool system_folders = false;
    int16_t disk_count = 0;
    int32_t* disk_free_mb = nullptr;  // per drive root, available to the user
    bool fullscreen = false;
    bool windowed = false;
    bool optional_borders = false;
    bool window_positioning = false;
    char host_name[100] = {};
    char ip_address[20] = {};
    bool hardware_keyboard = false;
    bool mouse = false;
    int16_t mouse_buttons = 0;
    bool joystick = false;
    bool joystick1_connected = false;
    bool multiple_windows = false;
    bool speaking_text = false;
    bool disable_logout = false;
};

// Fills the record; items that cannot be read stay 0 or empty.
void collect_system_info(SYSTEM_INFORMATION* info);

const char* get_platform_name(uint8_t platform);
const char* get_os_version_name(int32_t os_version);
const char* get_cpu_type_name(int32_t cpu_type);
