#pragma once
// Test code: pages parsed from text, the parse-error boxes answered and
// recorded, and a tree written out short to compare.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/message_boxes.h"
#include "ui/html/html_parser.h"
#include "ui/html/html_records.h"
#include "ui/html/html_view.h"

namespace html_test {

struct BOX {
    std::string title, text, second;
};
inline std::vector<BOX>& boxes()
{
    static std::vector<BOX> shown;
    return shown;
}
// The answer every box gets (0 OK, 1 Cancel).
inline int& box_answer()
{
    static int answer = 0;
    return answer;
}
inline int record_box(const char* title, const char* text, int, const char* second, const char*, int)
{
    boxes().push_back({title ? title : "", text ? text : "", second ? second : ""});
    return box_answer();
}

// Boxes recorded for the test; the shared sheet emptied before and after.
class HTML_TEST : public ::testing::Test {
protected:
    void SetUp() override
    {
        boxes().clear();
        box_answer() = 0;
        set_game_message_box_handler(record_box);
        clear_html_shared_rules();
        root = std::filesystem::temp_directory_path() /
               ("html_" + std::to_string(getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "html" / "pages");
        view.root.set_path_if_exists((root / "html").c_str());
        view.folder.set_path_if_exists((root / "html" / "pages").c_str());
    }
    void TearDown() override
    {
        set_game_message_box_handler(nullptr);
        clear_html_shared_rules();
        std::filesystem::remove_all(root);
    }
    void write(const std::filesystem::path& relative, const std::string& bytes) const
    {
        std::filesystem::create_directories((root / relative).parent_path());
        std::ofstream(root / relative, std::ios::binary) << bytes;
    }
    // Parses the text as a page of the view's folder.
    HTML_PARSER& parse(const std::string& html)
    {
        parser.reset();
        std::vector<char> bytes(html.begin(), html.end());
        bytes.push_back(0);
        parser.tokenize(bytes.data(), int64_t(html.size()));
        return parser;
    }
    HTML_VIEW view;
    HTML_PARSER parser{&view};
    std::filesystem::path root;
};

// type, ":text" when there is text, "(children)" when there are children.
inline std::string dump(const HTML_ELEMENT_NODE* node)
{
    if (node == nullptr)
        return "null";
    std::string out = html_type_name(node->type);
    if (!node->text.empty())
        out += ":" + node->text;
    if (!node->children.empty()) {
        out += "(";
        for (size_t i = 0; i < node->children.size(); ++i)
            out += (i ? "," : "") + dump(node->children[i]);
        out += ")";
    }
    return out;
}

// The first node of the type in document order.
inline HTML_ELEMENT_NODE* find(HTML_ELEMENT_NODE* node, int32_t type, int skip = 0)
{
    if (node == nullptr)
        return nullptr;
    std::vector<HTML_ELEMENT_NODE*> todo{node};
    while (!todo.empty()) {
        HTML_ELEMENT_NODE* n = todo.front();
        todo.erase(todo.begin());
        if (n->type == type && skip-- == 0)
            return n;
        todo.insert(todo.begin(), n->children.begin(), n->children.end());
    }
    return nullptr;
}

inline std::string page(const std::string& body, const std::string& head = "")
{
    return "<html><head>" + head + "</head><body>" + body + "</body></html>";
}

}  // namespace html_test
