#include "platform/startup_arguments.h"

#include <strings.h>

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/app_settings.h"
#include "platform/build_stamp.h"
#include "platform/debug_stream.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "platform/ptrarray.h"
#include "platform/sys/message_box.h"
#include "platform/sys/system_information.h"
#include "platform/sys/window.h"
#include "platform/text_file.h"

namespace {

constexpr const char* ARGUMENT_FILE = "kelm_args.txt";
constexpr int ARGUMENT_LINE_SIZE = 1024;

PTRARRAY* file_lines = nullptr;  // owned KELM_STRINGs
char** merged = nullptr;

void delete_line(void* item)
{
    delete static_cast<KELM_STRING*>(item);
}

// Every line of the options goes through the console, formatted first into
// a buffer of 1024 bytes.
void console_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void console_printf(const char* format, ...)
{
    char line[1024];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    write_to_console(line);
}

[[noreturn]] void end_program()
{
    close_main_window();
    fatal_application_exit(nullptr);
}

const char* yes_no(bool flag)
{
    return flag ? "Yes" : "No";
}

const char* enabled_disabled(bool flag)
{
    return flag ? "Enabled" : "Disabled";
}

void print_usage(const char* program)
{
    console_printf("usage: %s [--kelm | --kelm-listdebug | --kelm-showdebug=x | --kelm-varsz | --kelm-varsz-continue "
                   "| --kelm-info | --kelm-info-continue ]\n\n",
                   program);
    static const char* const lines[] = {
        "  --kelm                  - show usage and exit\n",
        "  --kelm-listdebug        - list debug channels\n",
        "  --kelm-showdebug=x      - show debug channel x (where x is channel number or \"all\")\n",
        "  --kelm-varsz            - show default var sizes and exit\n",
        "  --kelm-varsz-continue   - show default var sizes and continue\n",
        "  --kelm-info             - show system info and exit\n",
        "  --kelm-info-continue    - show system info and continue\n",
        "  --kelm-version          - show version info and exit\n",
        "  --kelm-version-continue - show version info and continue\n",
        "\n",
        "NOTE: Command line args can be specified one per line in the file kelm_args.txt located next to the "
        "application file.\n\n",
    };
    for (const char* line : lines)
        console_printf("%s", line);
}

void list_debug_channels()
{
    console_printf("ID   Name\n--------------------\n\n");
    int count = get_debug_stream_count();
    for (int n = 0; n < count; ++n)
        if (DEBUG_STREAM* channel = get_debug_stream(n))
            console_printf("%2d   %s\n", n, channel->name);
    console_printf("\n");
}

// False for an unknown channel number, after the error text.
bool show_debug_channels(const char* selection)
{
    if (strcasecmp(selection, "all") == 0) {
        int count = get_debug_stream_count();
        console_printf("Enabling all %d debug channels\n", count);
        for (int n = 0; n < count; ++n)
            if (DEBUG_STREAM* channel = get_debug_stream(n))
                channel->flags |= DEBUG_WRITE_TO_CONSOLE;
        return true;
    }
    // A selection that is no number selects no channel.
    short number = -1;
    std::sscanf(selection, "%hd", &number);
    console_printf("Enabling debug channel %d\n", number);
    DEBUG_STREAM* channel = number >= 0 && number < get_debug_stream_count() ? get_debug_stream(number) : nullptr;
    if (channel == nullptr) {
        console_printf("ERROR: Stream %d was not found\n\n", number);
        return false;
    }
    channel->flags |= DEBUG_WRITE_TO_CONSOLE;
    return true;
}

void print_size(const char* name, size_t bytes)
{
    console_printf("%s = %d bytes (%d bits)\n", name, int(bytes), int(bytes * 8));
}

void print_variable_sizes()
{
    console_printf("Standard Varible Sizes\n--------------------\n\n");
    print_size("INT_S8", sizeof(int8_t));
    print_size("INT_U8", sizeof(uint8_t));
    print_size("INT_S16", sizeof(int16_t));
    print_size("INT_U16", sizeof(uint16_t));
    print_size("INT_S32", sizeof(int32_t));
    print_size("INT_U32", sizeof(uint32_t));
    print_size("INT_S64", sizeof(int64_t));
    print_size("INT_U64", sizeof(uint64_t));
    print_size("FLOAT_32", sizeof(float));
    print_size("FLOAT_64", sizeof(double));
    print_size("PTR_INT_CAST", sizeof(intptr_t));
    print_size("PTR", sizeof(void*));
    print_size("size_t", sizeof(size_t));
    console_printf("\n");
}

void print_application_settings()
{
    const APPLICATION_SETTINGS& s = application_settings;
    static const char* const touch_modes[] = {"Mouse Only", "4 Cursor Keys + Mouse Wheel",
                                              "2 Cursor Keys + Mouse Wheel"};
    const char* touch_mode = s.touch_mode >= 0 && s.touch_mode <= 2 ? touch_modes[s.touch_mode] : "";

    console_printf("App:                     %s\n", s.application_name ? s.application_name : "");
    console_printf("Build:                   %s %s\n", BUILD_DATE, BUILD_TIME);
    console_printf("Exit Msg:                %s\n", enabled_disabled(s.exit_message));
    console_printf("Linux Icon:              %s\n", s.linux_icon ? "Custom" : "Default");
    console_printf("PSP Splash Time:         %d\n", int(s.psp_splash_time));
    console_printf("PSP Splash Imgs:         %s\n", s.psp_splash_images ? "Present" : "Absent");
    console_printf("PSP flash_leds:          %s\n", yes_no(s.psp_flash_leds));
    console_printf("GP2X Joystick:           %d\n", int(s.gp2x_joystick));
    console_printf("GP2X Mouse Rate:         %d\n", int(s.gp2x_mouse_rate));
    console_printf("GP2X Display Type:       %d\n", int(s.gp2x_display_type));
    console_printf("Windows IconID:          %d\n", int(s.windows_icon_id));
    console_printf("NDS Console:             %s\n", yes_no(s.nds_console));
    console_printf("NDS Memory Chk:          %s\n", enabled_disabled(s.nds_memory_check));
    console_printf("NDS Rotated:             %s\n", yes_no(s.nds_rotated));
    console_printf("MacOS Show About:        %s\n", yes_no(s.macos_show_about));
    console_printf("MacOS Show Preferences:  %s\n", yes_no(s.macos_show_preferences));
    console_printf("Touch Mode:              %s\n", touch_mode);
    console_printf("Touch Decision Delay:    %d\n", int(s.touch_decision_delay));
    console_printf("Touch Drag Delay:        %d\n", int(s.touch_drag_delay));
    console_printf("Touch Mouse Wheel Step:  %d\n", int(s.touch_mouse_wheel_step));
    console_printf("Touch Gesture Area Set:  %s\n", yes_no(s.touch_gesture_area_set));
    console_printf("\n");
}

void print_system_information()
{
    SYSTEM_INFORMATION info;
    collect_system_info(&info);
    const char* byte_order = info.byte_order == 0   ? "Least significant byte first"
                             : info.byte_order == 1 ? "Most significant byte first"
                                                    : "Unknown byte order";

    console_printf("Computer Name:           %s\n", info.computer_name);
    console_printf("OS:                      %s\n", get_platform_name(info.platform));
    console_printf("OS Version:              %s\n", get_os_version_name(info.os_version));
    console_printf("OS Build:                %s\n", info.os_build ? info.os_build : "");
    console_printf("Desktop Icons:           %s\n", yes_no(info.desktop_icons));
    console_printf("Desktop Menu:            %s\n", yes_no(info.desktop_menu));
    console_printf("CPUs:                    %d\n", int(info.cpu_count));
    console_printf("CPU Type:                %s\n", get_cpu_type_name(info.cpu_type));
    for (int32_t n = 0; info.cpu_speeds != nullptr && n < info.cpu_count; ++n)
        console_printf("CPU %d Speed:             %d\n", int(n), int(info.cpu_speeds[n]));
    console_printf("Byte Order:              %s\n", byte_order);
    console_printf("Phy Mem:                 %dMb\n", int(info.physical_mb));
    console_printf("Virt Mem:                %dMb\n", int(info.virtual_mb));
    console_printf("Free Phy Mem:            %dMb\n", int(info.free_physical_mb));
    console_printf("Free Virt Mem:           %dMb\n", int(info.free_virtual_mb));
    console_printf("System Folders:          %s\n", yes_no(info.system_folders));
    console_printf("Disks:                   %d\n", int(info.disk_count));
    for (int n = 0; info.disk_free_mb != nullptr && n < info.disk_count; ++n) {
        const char* root = get_drive_root(n);
        console_printf("Disk %d Free:           %dMb (%s)\n", n, int(info.disk_free_mb[n]), root ? root : "");
    }
    console_printf("Fullscreen:              %s\n", yes_no(info.fullscreen));
    console_printf("Windowed:                %s\n", yes_no(info.windowed));
    console_printf("Optional Window Borders: %s\n", yes_no(info.optional_borders));
    console_printf("Window Positioning       %s\n", yes_no(info.window_positioning));
    console_printf("Hostame:                %s\n", info.host_name);
    console_printf("IP:                     %s\n", info.ip_address);
    console_printf("Hardware Keyboard:      %s\n", yes_no(info.hardware_keyboard));
    console_printf("Mouse:                  %s\n", yes_no(info.mouse));
    console_printf("Mouse Buttons:          %d\n", int(info.mouse_buttons));
    console_printf("Joystick:               %s\n", yes_no(info.joystick));
    console_printf("Joystick1:              %s\n", info.joystick1_connected ? "Connected" : "Disconnected");
    console_printf("Multiple Windows:       %s\n", yes_no(info.multiple_windows));
    console_printf("Speaking Text:          %s\n", yes_no(info.speaking_text));
    console_printf("Disable Logout:         %s\n", yes_no(info.disable_logout));
    console_printf("\n");
}

void print_information()
{
    console_printf("Running a %dbit application\n\n", int(application_settings.bit_width));
    print_application_settings();
    print_system_information();
}

void print_version()
{
    const APPLICATION_SETTINGS& s = application_settings;
    console_printf("%s (%d bit) %s %s\n", s.application_name ? s.application_name : "", int(s.bit_width), BUILD_DATE,
                   BUILD_TIME);
    console_printf("\n");
}

// Carries out one "--kelm" option; the program ends inside when the option
// asks for it.
void handle_option(const char* option, const char* program)
{
    static const char SHOW_DEBUG[] = "--kelm-showdebug=";
    if (strcasecmp(option, "--kelm") == 0) {
        print_usage(program);
        end_program();
    }
    if (strcasecmp(option, "--kelm-listdebug") == 0) {
        list_debug_channels();
        end_program();
    }
    if (strncasecmp(option, SHOW_DEBUG, sizeof SHOW_DEBUG - 1) == 0) {
        if (!show_debug_channels(option + sizeof SHOW_DEBUG - 1))
            end_program();
        return;
    }
    struct PRINTING_OPTION {
        const char* name;
        const char* continue_name;
        void (*print)();
    };
    static const PRINTING_OPTION printing_options[] = {
        {"--kelm-varsz", "--kelm-varsz-continue", print_variable_sizes},
        {"--kelm-info", "--kelm-info-continue", print_information},
        {"--kelm-version", "--kelm-version-continue", print_version},
    };
    for (const PRINTING_OPTION& entry : printing_options) {
        bool ends = strcasecmp(option, entry.name) == 0;
        if (ends || strcasecmp(option, entry.continue_name) == 0) {
            entry.print();
            if (ends)
                end_program();
            return;
        }
    }
    console_printf("ERROR: Command line option \"%s\" is not known\n\n", option);
    print_usage(program);
    end_program();
}

void read_argument_file(const FOLDER* folder)
{
    TEXT_FILE* file = open_text_file(folder, ARGUMENT_FILE, TEXT_FILE_READ);
    if (file == nullptr)
        return;
    char line[ARGUMENT_LINE_SIZE];
    while (file->read_line(line, sizeof line)) {
        auto* text = new KELM_STRING(line);
        // A buffer even for an empty line: the application gets char*.
        text->reserve(1);
        if (!file_lines->add(text)) {
            delete text;
            break;
        }
    }
    close_text_file(&file);
}

void free_previous_lists()
{
    std::free(merged);
    merged = nullptr;
    if (file_lines != nullptr)
        file_lines->remove_all();
}

}  // namespace

void process_startup_arguments(int count, char** args, int* out_count, char*** out_args)
{
    process_startup_arguments(count, args, out_count, out_args, nullptr);
}

void process_startup_arguments(int count, char** args, int* out_count, char*** out_args,
                               const FOLDER* program_folder)
{
    if (file_lines == nullptr) {
        file_lines = new PTRARRAY;
        file_lines->delete_callback = delete_line;
    }
    free_previous_lists();
    if (args == nullptr) {
        delete file_lines;
        file_lines = nullptr;
        return;
    }
    if (count < 0)
        count = 0;

    FOLDER app_folder;
    read_argument_file(program_folder != nullptr ? program_folder : &app_folder);

    int32_t line_count = file_lines->count;
    merged = static_cast<char**>(std::calloc(size_t(count) + size_t(line_count) + 1, sizeof(char*)));
    if (merged == nullptr) {
        *out_count = count;
        *out_args = args;
        return;
    }

    const char* program = count > 0 && args[0] != nullptr ? args[0] : "";
    int kept = 0;
    for (int i = 0; i < count + line_count; ++i) {
        char* item = i < count ? args[i] : static_cast<KELM_STRING*>(file_lines->get(i - count))->text;
        if (item == nullptr)
            continue;
        if (strncasecmp(item, "--kelm", 6) == 0)
            handle_option(item, program);
        else
            merged[kept++] = item;
    }
    *out_count = kept;
    *out_args = merged;
}
