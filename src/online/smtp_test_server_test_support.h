#pragma once
// For tests: a mail server on 127.0.0.1 (a port the system picks), run by
// /usr/bin/python3 with aiosmtpd. It offers STARTTLS with a certificate made
// for the test (the certificate is its own CA file), refuses every command
// but EHLO, NOOP and QUIT before it, demands a login for one user once the
// connection is encrypted, and writes each mail it takes to a file of its
// own. Without TLS it offers the login in the clear instead, as a careless
// server would. It records the commands that matter (AUTH with its outcome,
// MAIL) without the login's secret. The server and its folder go when the
// object does; every wait is bounded.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

class LOCAL_SMTP_SERVER {
public:
    // Whether this machine can run the server at all (python3-aiosmtpd).
    static bool available()
    {
        const pid_t child = spawn({"/usr/bin/python3", "-c", "import aiosmtpd.smtp"}, "/dev/null");
        return child > 0 && exited_well(child, std::chrono::seconds(15));
    }

    explicit LOCAL_SMTP_SERVER(bool tls = true, std::string user = "gm", std::string password = "Tr0ub4dor&3x")
        : user(std::move(user)), password(std::move(password))
    {
        char pattern[] = "/tmp/duva_smtp_XXXXXX";
        if (!mkdtemp(pattern))
            return;
        folder = pattern;
        mail_folder = folder / "mail";
        std::filesystem::create_directories(mail_folder);
        std::ofstream(folder / "server.py") << script;
        if (tls && !make_certificate())
            return;
        std::vector<std::string> arguments = {"/usr/bin/python3", (folder / "server.py").string(),
                                              "--mail", mail_folder.string(), "--user", this->user,
                                              "--password", this->password,
                                              "--portfile", (folder / "port").string(),
                                              "--log", (folder / "commands.log").string()};
        if (tls)
            arguments.insert(arguments.end(), {"--cert", certificate(), "--key", (folder / "key.pem").string()});
        server = spawn(arguments, (folder / "server.out").string());
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        int status = 0;
        while (server > 0 && std::chrono::steady_clock::now() < until) {
            std::ifstream in(folder / "port");
            if (in >> port)
                break;
            if (waitpid(server, &status, WNOHANG) == server) {
                server = 0;  // it died: its output says why
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    ~LOCAL_SMTP_SERVER()
    {
        if (server > 0) {
            kill(server, SIGTERM);
            if (!exited_well(server, std::chrono::seconds(5)) && waitpid(server, nullptr, WNOHANG) == 0) {
                kill(server, SIGKILL);
                waitpid(server, nullptr, 0);
            }
        }
        std::error_code error;
        if (!folder.empty())
            std::filesystem::remove_all(folder, error);
    }
    LOCAL_SMTP_SERVER(const LOCAL_SMTP_SERVER&) = delete;
    LOCAL_SMTP_SERVER& operator=(const LOCAL_SMTP_SERVER&) = delete;

    bool running() const { return port != 0; }
    std::string certificate() const { return (folder / "cert.pem").string(); }
    // Why it did not start.
    std::string output() const { return read(folder / "server.out"); }
    // The mails taken, in the order they came, each as the client sent it.
    std::vector<std::string> mails() const
    {
        std::vector<std::filesystem::path> files;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(mail_folder, error))
            files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        std::vector<std::string> texts;
        for (const auto& file : files)
            texts.push_back(read(file));
        return texts;
    }
    // "AUTH <mechanism> <user> ok|denied", "MAIL <address>", one a line.
    std::vector<std::string> commands() const
    {
        std::vector<std::string> lines;
        std::ifstream in(folder / "commands.log");
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    std::string user, password;
    std::filesystem::path folder;       // the server's own files
    std::filesystem::path mail_folder;  // one file per mail taken
    uint16_t port = 0;

private:
    static std::string read(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static pid_t spawn(const std::vector<std::string>& arguments, const std::string& output)
    {
        std::vector<char*> argv;
        for (const std::string& a : arguments)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        pid_t child = 0;
        const bool started = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        return started ? child : 0;
    }
    // Waits at most the given time for the child; true when it ended with 0.
    static bool exited_well(pid_t child, std::chrono::seconds limit)
    {
        const auto until = std::chrono::steady_clock::now() + limit;
        int status = 0;
        while (std::chrono::steady_clock::now() < until) {
            const pid_t done = waitpid(child, &status, WNOHANG);
            if (done == child)
                return WIFEXITED(status) && WEXITSTATUS(status) == 0;
            if (done < 0)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }
    bool make_certificate() const
    {
        const pid_t child = spawn({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2",
                                   "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                                   (folder / "key.pem").string(), "-out", certificate()},
                                  (folder / "openssl.out").string());
        return child > 0 && exited_well(child, std::chrono::seconds(30));
    }

    static constexpr const char* script = R"PY(
import argparse, asyncio, os, ssl
from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword

p = argparse.ArgumentParser()
for name in ("--mail", "--user", "--password", "--portfile", "--log"):
    p.add_argument(name)
p.add_argument("--cert", default="")
p.add_argument("--key", default="")
a = p.parse_args()

def record(line):
    with open(a.log, "a") as log:
        log.write(line + "\n")

def authenticate(server, session, envelope, mechanism, data):
    if not isinstance(data, LoginPassword):
        record("AUTH %s ? denied" % mechanism)
        return AuthResult(success=False, handled=False)
    good = data.login == a.user.encode() and data.password == a.password.encode()
    record("AUTH %s %s %s" % (mechanism, data.login.decode(errors="replace"), "ok" if good else "denied"))
    return AuthResult(success=good, handled=False)

class Handler:
    count = 0
    async def handle_MAIL(self, server, session, envelope, address, options):
        record("MAIL " + address)
        envelope.mail_from = address
        envelope.mail_options.extend(options)
        return "250 OK"
    async def handle_DATA(self, server, session, envelope):
        Handler.count += 1
        name = os.path.join(a.mail, "%04d.eml" % Handler.count)
        with open(name + ".tmp", "wb") as f:
            f.write(envelope.original_content or envelope.content)
        os.rename(name + ".tmp", name)
        return "250 Message accepted"

context = None
if a.cert:
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(a.cert, a.key)

def factory():
    return SMTP(Handler(), hostname="mail.test", tls_context=context,
                require_starttls=context is not None, auth_required=True,
                auth_require_tls=context is not None, authenticator=authenticate)

async def main():
    loop = asyncio.get_running_loop()
    server = await loop.create_server(factory, "127.0.0.1", 0)
    with open(a.portfile + ".tmp", "w") as f:
        f.write(str(server.sockets[0].getsockname()[1]))
    os.rename(a.portfile + ".tmp", a.portfile)
    async with server:
        await server.serve_forever()

asyncio.run(main())
)PY";

    pid_t server = 0;
};
