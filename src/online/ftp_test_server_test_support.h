/*
 * Runs a real FTP server in a child process and hands tests its port, its command log and its
 * files. The constructor does the work in a fixed order: temporary folder, root, script, optional
 * certificate, child process, then a wait for the port file. That file is the handshake, since the
 * script writes it once its socket is bound. Later questions about commands and uploaded files are
 * answered from disk, without talking to the child. The destructor stops the child before it
 * removes the folder both sides share.
 */
#pragma once
// For tests: an FTP server on 127.0.0.1 (a port the system picks), run by
// /usr/bin/python3 with pyftpdlib, serving a temporary root for one user.
// It can demand TLS with a certificate made for the test (the certificate is
// its own CA file), answer slowly, keep folders read-only, and it writes
// every command it receives into a log the test can read. The server and
// its folder go when the object does.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

// The values travel to the script as command line arguments when the server is constructed, so
// changing them afterwards has no effect on a running server.
struct LOCAL_FTP_OPTIONS {
    std::string user = "gm";
    std::string password = "s3cret pass";
    // The script then demands TLS on the control and on the data connection, so a plain session
    // cannot log in.
    bool tls = false;
    // The script sleeps after it has logged the command, so a command still being held back
    // already shows in commands().
    double slow_seconds = 0;                 // a pause before each command
    // Each name is created below the root and then limited to entering, listing and reading. The
    // limit is recursive: with "locked" listed, "/locked/inner" cannot be made either.
    std::vector<std::string> read_only;      // folders below the root
    // Above 0: the server drops the session (data and control connection)
    // once an upload has brought this many bytes, as a server that goes
    // away half way through a transfer.
    int64_t cut_uploads_after = 0;

    static LOCAL_FTP_OPTIONS secure()
    {
        LOCAL_FTP_OPTIONS options;
        options.tls = true;
        return options;
    }
};

class LOCAL_FTP_SERVER {
public:
    // An early return leaves port at 0, so a test has to check running() before it uses the
    // server. The destructor copes with every stage reached here.
    explicit LOCAL_FTP_SERVER(LOCAL_FTP_OPTIONS given = {}) : options(std::move(given))
    {
        char pattern[] = "/tmp/duva_ftp_XXXXXX";
        if (!mkdtemp(pattern))
            return;
        // Set only once mkdtemp has made the folder; an empty path tells the destructor that there
        // is nothing to remove.
        folder = pattern;
        root = folder / "root";
        std::filesystem::create_directories(root);
        for (const std::string& name : options.read_only)
            std::filesystem::create_directories(root / name);
        // The unnamed stream is closed at the end of this statement, so the script is complete on
        // disk before python reads it.
        std::ofstream(folder / "server.py") << script;
        if (options.tls && !make_certificate())
            return;
        // The list goes to the child without a shell, so the space in the default password needs
        // no quoting.
        std::vector<std::string> arguments = {"/usr/bin/python3", (folder / "server.py").string(),
                                              "--root", root.string(), "--user", options.user,
                                              "--password", options.password,
                                              "--portfile", (folder / "port").string(),
                                              "--log", (folder / "commands.log").string(),
                                              "--slow", std::to_string(options.slow_seconds),
                                              "--cut", std::to_string(options.cut_uploads_after)};
        if (options.tls) {
            arguments.insert(arguments.end(), {"--cert", certificate(), "--key", (folder / "key.pem").string()});
        }
        for (const std::string& name : options.read_only)
            arguments.insert(arguments.end(), {"--readonly", name});
        server = spawn(arguments, (folder / "server.out").string());
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        // A failed spawn gives 0 and skips the wait. Otherwise the port file is looked for every
        // 20 ms, for at most 15 seconds.
        while (server > 0 && std::chrono::steady_clock::now() < until) {
            std::ifstream in(folder / "port");
            // The script writes a ".tmp" file and renames it, so this reads either no file or a
            // whole number, never the first digits of one.
            if (in >> port)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    ~LOCAL_FTP_SERVER()
    {
        if (server > 0) {
            kill(server, SIGTERM);
            int status = 0;
            // Waiting for the child reaps it and makes sure that it no longer writes into the
            // folder removed next.
            waitpid(server, &status, 0);
        }
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code error;
        if (!folder.empty())
            std::filesystem::remove_all(folder, error);
    }
    // A copy would stop the same process and remove the same folder a second time.
    LOCAL_FTP_SERVER(const LOCAL_FTP_SERVER&) = delete;
    LOCAL_FTP_SERVER& operator=(const LOCAL_FTP_SERVER&) = delete;

    bool running() const { return port != 0; }
    std::string certificate() const { return (folder / "cert.pem").string(); }
    // The commands received so far, one a line as the client sent them.
    std::vector<std::string> commands() const
    {
        std::vector<std::string> lines;
        // The log first appears with the first command; until then the stream fails to open and
        // the list is empty.
        std::ifstream in(folder / "commands.log");
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    // Counts exact matches of the whole line, argument included: "MKD league" does not count "MKD
    // /league".
    int32_t count_commands(const std::string& line) const
    {
        int32_t n = 0;
        for (const std::string& command : commands())
            n += command == line;
        return n;
    }
    // A missing file gives "", the same as an empty one, so check existence separately where that
    // matters.
    std::string read_file(const std::filesystem::path& relative) const
    {
        std::ifstream in(root / relative, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    LOCAL_FTP_OPTIONS options;
    std::filesystem::path folder;  // the server's own files
    std::filesystem::path root;    // what the user sees as "/"
    uint16_t port = 0;

private:
    // Starts a program with both output streams going to one file, and returns its process id or 0
    // when it could not be started. The caller has to wait for the child.
    static pid_t spawn(const std::vector<std::string>& arguments, const std::string& output)
    {
        std::vector<char*> argv;
        for (const std::string& a : arguments)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // Error output is made a copy of stream 1 after that was redirected; in the other order it
        // would still go to the test's own output.
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        pid_t child = 0;
        const bool started = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        return started ? child : 0;
    }
    bool make_certificate() const
    {
        // The address stands in the subject alternative name because clients check an IP address
        // against that entry.
        const pid_t child = spawn({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2",
                                   "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                                   (folder / "key.pem").string(), "-out", certificate()},
                                  (folder / "openssl.out").string());
        int status = -1;
        return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    // With "--cut" above 0, the data handler closes both connections once the received bytes reach
    // the limit. handle_read_event is assigned again because the base class binds that name to its
    // own handle_read, which would bypass the override.
    static constexpr const char* script = R"PY(
import argparse, os, time
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

p = argparse.ArgumentParser()
for name in ("--root", "--user", "--password", "--portfile", "--log"):
    p.add_argument(name)
p.add_argument("--cert", default="")
p.add_argument("--key", default="")
p.add_argument("--slow", type=float, default=0.0)
p.add_argument("--readonly", action="append", default=[])
p.add_argument("--cut", type=int, default=0)
a = p.parse_args()

authorizer = DummyAuthorizer()
authorizer.add_user(a.user, a.password, a.root, perm="elradfmwMT")
for folder in a.readonly:
    authorizer.override_perm(a.user, os.path.join(a.root, folder), "elr", recursive=True)

base = FTPHandler
if a.cert:
    from pyftpdlib.handlers import TLS_FTPHandler
    base = TLS_FTPHandler

class Handler(base):
    def pre_process_command(self, line, cmd, arg):
        with open(a.log, "a") as log:
            log.write(line + "\n")
        if a.slow:
            time.sleep(a.slow)
        return super().pre_process_command(line, cmd, arg)

if a.cut:
    class CuttingDTP(Handler.dtp_handler):
        def handle_read(self):
            super().handle_read()
            if self.receive and self.tot_bytes_received >= a.cut and not self._closed:
                control = self.cmd_channel
                self.close()
                control.close()
        handle_read_event = handle_read
    Handler.dtp_handler = CuttingDTP

Handler.authorizer = authorizer
# A refused login answers at once: the tests need no brute-force brake.
Handler.auth_failed_timeout = 0.05
if a.cert:
    Handler.certfile = a.cert
    Handler.keyfile = a.key
    Handler.tls_control_required = True
    Handler.tls_data_required = True

server = FTPServer(("127.0.0.1", 0), Handler)
with open(a.portfile + ".tmp", "w") as f:
    f.write(str(server.socket.getsockname()[1]))
os.rename(a.portfile + ".tmp", a.portfile)
server.serve_forever(timeout=0.1)
)PY";

    // 0 means no child. The check for it in the destructor matters, since kill with process id 0
    // signals the caller's whole process group.
    pid_t server = 0;
};
