/*
 * Checks the lock from two processes: the test takes it, then a forked child tries a name and
 * hands its answer back as an exit status. The fixture points DUVA_HOME at a fresh folder under
 * /tmp, so the lock files stay out of the real user root, and it releases the lock before deleting
 * that folder.
 */
#include "platform/sys/named_mutex.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Another process trying the same mutex: its answer as the exit status.
int acquire_in_child(const char* name)
{
    // An exit status cannot carry -1, so the answers -1, 0 and 1 travel as 9, 10 and 11; -99 means
    // the child did not exit normally.
    pid_t child = fork();
    if (child == 0)
        _exit(acquire_named_mutex(name) + 10);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) - 10 : -99;
}

class NamedMutexTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* old = std::getenv("DUVA_HOME");
        saved_home = old ? old : "";
        had_home = old != nullptr;
        // mkdtemp writes the final name into this array, so it cannot be a string literal.
        char pattern[] = "/tmp/duva_mutex_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        setenv("DUVA_HOME", (root + "/home").c_str(), 1);
    }
    void TearDown() override
    {
        // The lock belongs to the process and would otherwise be found held by the next test.
        release_named_mutex();
        if (had_home)
            setenv("DUVA_HOME", saved_home.c_str(), 1);
        else
            unsetenv("DUVA_HOME");
        std::string command = "rm -rf '" + root + "'";
        EXPECT_EQ(std::system(command.c_str()), 0);
    }
    std::string root, saved_home;
    bool had_home = false;
};

TEST_F(NamedMutexTest, SecondProcessFindsItHeld)
{
    ASSERT_EQ(acquire_named_mutex("DUVA 14 Mutex"), 1);
    EXPECT_EQ(access((root + "/home/DUVA_14_Mutex.lock").c_str(), F_OK), 0)
        << "the user root is created and the blanks become underscores";
    EXPECT_EQ(acquire_named_mutex("DUVA 14 Mutex"), 1) << "this process already holds it";
    EXPECT_EQ(acquire_in_child("DUVA 14 Mutex"), 0);
    EXPECT_EQ(acquire_in_child("Another Mutex"), 1);
    // The child's try does not free the parent's lock.
    EXPECT_EQ(acquire_in_child("DUVA 14 Mutex"), 0);

    release_named_mutex();
    EXPECT_EQ(acquire_in_child("DUVA 14 Mutex"), 1);
}

TEST_F(NamedMutexTest, UnusableRootIsAnError)
{
    std::string file = root + "/plain_file";
    FILE* f = std::fopen(file.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    setenv("DUVA_HOME", file.c_str(), 1);
    EXPECT_EQ(acquire_named_mutex("DUVA 14 Mutex"), -1);
}

}  // namespace
