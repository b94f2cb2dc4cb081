#pragma once
// The least templates engine the report pages need yet: a template is a
// text file of the templates folder whose "[%TOKEN]" placeholders take the
// values set for them (a token without a value becomes empty), and a page
// is written through a target file that reports whether it all reached
// the disk.

#include <cstdio>
#include <map>
#include <string>

class FOLDER;

class TEMPLATES_ENGINE {
public:
    TEMPLATES_ENGINE() = default;
    ~TEMPLATES_ENGINE();
    TEMPLATES_ENGINE(const TEMPLATES_ENGINE&) = delete;
    TEMPLATES_ENGINE& operator=(const TEMPLATES_ENGINE&) = delete;

    // Reads the file of the templates folder; false when it cannot be read.
    bool load(const char* file_name);
    void set_token(const char* token, const char* value);
    void clear_token_values();
    // The template with every placeholder replaced.
    std::string rebuild() const;

    // The page file; false when it cannot be opened. write appends the
    // filled template; close_target_file is false when any write failed.
    bool open_target_file(const FOLDER* folder, const char* name);
    bool write_target(const std::string& text);
    bool close_target_file();

    // Where templates are read from: "$MYCUSTDATA/templates" unless set.
    static void set_templates_folder(const char* path);

private:
    std::string text;
    std::map<std::string, std::string> values;
    FILE* target = nullptr;
    bool target_failed = false;
};

void delete_templates_engine(TEMPLATES_ENGINE* engine);
