#pragma once
// A benchmark's scratch folder in the temporary folder, named for the run.
// The worlds made in it live for the program's life, so nothing else takes
// it away: it goes with all it holds when the program ends.

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

inline std::string scratch_folder(const std::string& name)
{
    struct REMOVED_AT_END {
        std::vector<std::filesystem::path> folders;
        ~REMOVED_AT_END()
        {
            std::error_code ignored;
            for (const std::filesystem::path& folder : folders)
                std::filesystem::remove_all(folder, ignored);
        }
    };
    static REMOVED_AT_END removed;
    std::error_code failed;
    std::filesystem::path temp = std::filesystem::temp_directory_path(failed);
    if (failed)
        temp = "/tmp";
    const std::filesystem::path folder = temp / (name + "_" + std::to_string(getpid()));
    removed.folders.push_back(folder);
    return folder.string();
}
