#pragma once
// For the tests against a live MariaDB server (test code only):
// tools/mariadb-test-server starts a private server and hands its socket,
// databases and login to the tests through the environment. Without them a
// test skips, except in CI, where it fails.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "model/exchange/db_dump_engine.h"
#include "model/exchange/mysql_database.h"

extern char** environ;

class MARIADB_TEST_LOGIN {
protected:
    static const char* environment(const char* name)
    {
        const char* value = std::getenv(name);
        return value && *value ? value : nullptr;
    }
    // False when the server's environment is incomplete.
    bool read_environment()
    {
        socket = environment("DUVA_MARIADB_SOCKET");
        database_name = environment("DUVA_MARIADB_DATABASE");
        copy_database_name = environment("DUVA_MARIADB_COPY_DATABASE");
        user = environment("DUVA_MARIADB_USER");
        password = environment("DUVA_MARIADB_PASSWORD");
        return socket && database_name && user && password;
    }
    static bool in_ci()
    {
        const char* ci = environment("CI");
        return ci && std::string(ci) == "true";
    }

    void connect(DB_DUMP_ENGINE* engine) const
    {
        engine->read_statement_switches();
        engine->mysql_host.set(socket);
        engine->mysql_database.set(database_name);
        engine->mysql_user.set(user);
        engine->mysql_password.set(password);
    }
    // The query's answer, cells joined by "|" and rows by ";".
    std::string query(const std::string& text)
    {
        MYSQL_RESULT result;
        EXPECT_TRUE(admin.run_mysql_query(text.c_str(), &result)) << text;
        std::string answer;
        for (int32_t r = 0; r < result.row_count; r++) {
            for (int32_t c = 0; c < result.column_count; c++)
                answer += std::string(c ? "|" : "") + result.cell(r, c);
            answer += ";";
        }
        return answer;
    }
    std::string checksum(const char* table) { return query(std::string("CHECKSUM TABLE `") + table + "`"); }
    // Feeds a file to the mariadb client, the password in its environment;
    // into the test database unless another is named.
    int load_with_client(const std::string& path, const char* into = nullptr) const
    {
        std::vector<std::string> env_texts;
        for (char** e = environ; *e; e++)
            env_texts.push_back(*e);
        env_texts.push_back(std::string("MYSQL_PWD=") + password);
        std::vector<char*> env;
        for (std::string& text : env_texts)
            env.push_back(text.data());
        env.push_back(nullptr);
        std::string socket_arg = std::string("--socket=") + socket;
        std::string user_arg = std::string("--user=") + user;
        std::string database_arg = into ? into : database_name;
        std::vector<char*> args = {const_cast<char*>("mariadb"), const_cast<char*>("--no-defaults"),
                                   socket_arg.data(), user_arg.data(),
                                   const_cast<char*>("--default-character-set=utf8mb4"), database_arg.data(),
                                   nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, path.c_str(), O_RDONLY, 0);
        pid_t child = 0;
        const int spawned = posix_spawnp(&child, "mariadb", &actions, nullptr, args.data(), env.data());
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0)
            return -1;
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    const char* socket = nullptr;
    const char* database_name = nullptr;
    const char* copy_database_name = nullptr;
    const char* user = nullptr;
    const char* password = nullptr;
    MYSQL_DATABASE admin;
};

// In a fixture's SetUp: skips without the test server, fails in CI.
#define SKIP_WITHOUT_MARIADB_TEST_SERVER()                                                                  \
    do {                                                                                                    \
        if (!read_environment()) {                                                                          \
            if (in_ci())                                                                                    \
                FAIL() << "CI runs the live database tests: tools/mariadb-test-server gives them a server"; \
            GTEST_SKIP() << "no test server (run through tools/mariadb-test-server)";                       \
        }                                                                                                   \
    } while (false)
