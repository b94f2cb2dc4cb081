/*
 * Runs a real FTP server for the lifetime of one object. The constructor makes a temporary folder,
 * a certificate and a configuration, starts the server and waits until it takes connections. A
 * step that fails ends the setup without an exception and leaves the port at 0, so a test has to
 * ask running() before it connects. The destructor stops the process first and then deletes the
 * folder, however far the setup got.
 */
#pragma once
// For tests: Debian's vsftpd on 127.0.0.1 with SSL/TLS demanded for the
// login and the data, serving a temporary root to the anonymous user, who
// may write in its folder "pub" (tools/install-deps installs vsftpd). Its
// secure data connections are ones this client's transfer library accepts.
// A free port is taken from the system just before the start. The server
// and its folder go when the object does.

#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

class LOCAL_VSFTPD_SERVER {
public:
    static constexpr const char* PROGRAM = "/usr/sbin/vsftpd";
    static bool installed() { return access(PROGRAM, X_OK) == 0; }

    LOCAL_VSFTPD_SERVER()
    {
        // mkdtemp writes the final name over the X characters, so this must be a writable array.
        // The folder member is set only after it succeeds, which tells the destructor whether
        // there is anything to delete.
        char pattern[] = "/tmp/duva_vsftpd_XXXXXX";
        if (!installed() || !mkdtemp(pattern))
            return;
        folder = pattern;
        root = folder / "root";
        std::filesystem::create_directories(root / "pub");
        // The root must not be writable for the anonymous user; its folder is.
        chmod(root.c_str(), 0755);
        // chmod sets the mode exactly, while a newly created folder loses the bits of the umask:
        // under 022 it would end up as 0755 and not be writable for others.
        chmod((root / "pub").c_str(), 0777);
        if (!make_certificate())
            return;
        const uint16_t chosen = free_port();
        if (chosen == 0)
            return;
        // The temporary stream closes at the end of this statement, so the configuration is
        // complete before the server reads it. background=NO keeps the server in the spawned
        // process, so the stored process id is the one to stop. log_ftp_protocol=YES fills the
        // file that log() returns. vsftpd accepts no spaces around the equals sign.
        std::ofstream(folder / "vsftpd.conf")
            << "listen=YES\nlisten_address=127.0.0.1\nlisten_port=" << chosen
            << "\nbackground=NO\nrun_as_launching_user=YES\nseccomp_sandbox=NO\n"
               "anonymous_enable=YES\nlocal_enable=NO\nno_anon_password=YES\nanon_root="
            << root.string()
            << "\nwrite_enable=YES\nanon_upload_enable=YES\nanon_mkdir_write_enable=YES\n"
               "anon_other_write_enable=YES\nanon_umask=022\n"
               "connect_from_port_20=NO\nport_enable=YES\npasv_enable=YES\n"
               "ssl_enable=YES\nallow_anon_ssl=YES\nforce_anon_logins_ssl=YES\nforce_anon_data_ssl=YES\n"
               "ssl_tlsv1=YES\nssl_sslv2=NO\nssl_sslv3=NO\nrequire_ssl_reuse=NO\n"
               "rsa_cert_file="
            << certificate() << "\nrsa_private_key_file=" << (folder / "key.pem").string()
            << "\nsecure_chroot_dir=" << folder.string() << "\nvsftpd_log_file=" << (folder / "vsftpd.log").string()
            << "\nxferlog_enable=YES\nlog_ftp_protocol=YES\n";
        server = spawn({PROGRAM, (folder / "vsftpd.conf").string()}, (folder / "vsftpd.out").string());
        // Up once it takes a connection.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The port is published only after a connection succeeds, so a nonzero port means the
        // server was listening. It tries every 20 ms for up to 10 seconds, and not at all if the
        // start failed.
        while (server > 0 && std::chrono::steady_clock::now() < until) {
            if (answers(chosen)) {
                port = chosen;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    ~LOCAL_VSFTPD_SERVER()
    {
        // The check matters: kill with process id 0 would signal the test's own process group.
        if (server > 0) {
            kill(server, SIGTERM);
            int status = 0;
            // Waits for the end before the folder goes, so the server can no longer write into it,
            // and leaves no zombie behind.
            waitpid(server, &status, 0);
        }
        // With an error code remove_all reports a failed deletion there instead of throwing out of
        // the destructor.
        std::error_code error;
        if (!folder.empty())
            std::filesystem::remove_all(folder, error);
    }
    // A copy would stop the same process and delete the same folder a second time.
    LOCAL_VSFTPD_SERVER(const LOCAL_VSFTPD_SERVER&) = delete;
    LOCAL_VSFTPD_SERVER& operator=(const LOCAL_VSFTPD_SERVER&) = delete;

    bool running() const { return port != 0; }
    // The certificate is self-signed, so a client that verifies the server has to be given this
    // very file as its authority.
    std::string certificate() const { return (folder / "cert.pem").string(); }
    // The server's log of the protocol, commands and answers.
    std::string log() const
    {
        // Opened anew on each call, so it returns what the server has written so far, or an empty
        // string if there is no log yet.
        std::ifstream in(folder / "vsftpd.log");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::string read_file(const std::filesystem::path& relative) const
    {
        // The path must not begin with a slash, because joining an absolute path would replace the
        // root. A missing file reads as empty.
        std::ifstream in(root / relative, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path folder;  // the server's own files
    std::filesystem::path root;    // what the user sees as "/"
    // Stays 0 until the server has answered.
    uint16_t port = 0;

private:
    // Binding to port 0 makes the system choose a port, and getsockname tells which. The probe is
    // closed before returning so that the server can bind the same number. 0 means failure.
    static uint16_t free_port()
    {
        const int probe = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        uint16_t found = 0;
        if (probe >= 0 && bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            found = ntohs(address.sin_port);
        if (probe >= 0)
            close(probe);
        return found;
    }
    // Tests only that a TCP connection is accepted. It neither reads the greeting nor starts TLS.
    static bool answers(uint16_t port)
    {
        const int probe = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(port);
        const bool connected =
            probe >= 0 && connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        if (probe >= 0)
            close(probe);
        return connected;
    }
    // Returns the child's process id, or 0 if it did not start. The caller has to wait for the
    // child.
    static pid_t spawn(const std::vector<std::string>& arguments, const std::string& output)
    {
        std::vector<char*> argv;
        for (const std::string& a : arguments)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // The actions run in order: standard output goes to the file first, then standard error is
        // pointed at the same place. Reversed, errors would go to the test's own output.
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        pid_t child = 0;
        const bool started = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        return started ? child : 0;
    }
    bool make_certificate() const
    {
        // -nodes leaves the key without a passphrase, so nothing prompts for one. The address is
        // also given as a subject alternative name, where TLS clients look when they connect to an
        // IP address.
        const pid_t child = spawn({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2",
                                   "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                                   (folder / "key.pem").string(), "-out", certificate()},
                                  (folder / "openssl.out").string());
        int status = -1;
        // The test for a positive id comes first, since waitpid with 0 would wait for any child in
        // the process group. Success means openssl has exited with 0, so the server is not started
        // before its key and certificate are written.
        return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    pid_t server = 0;
};
