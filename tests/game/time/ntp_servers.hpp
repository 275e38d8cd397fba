#pragma once
// Time servers on loopback for the internet time tests: chronyd (a real NTP server, started with
// a configuration of its own and stopped again) and a scripted responder that answers each
// request with whatever the test wants to see.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/udp_socket.hpp"

namespace game::time_test {

inline constexpr engine::Ipv4Address LOOPBACK{0x7F000001};

// A free UDP port on 127.0.0.1 (closed again: the caller binds it next).
inline uint16_t FreePort() {
    engine::UdpSocket s;
    if (!s.Open() || !s.Bind(LOOPBACK, 0)) return 0;
    return s.localPort();
}

// Answers every request on its port with reply(request), or with nothing when that is empty.
class ScriptedResponder {
public:
    using Reply = std::function<std::vector<uint8_t>(const std::vector<uint8_t>& request)>;

    ScriptedResponder(Reply reply, engine::Ipv4Address address = LOOPBACK, uint16_t port = 0)
        : reply_(std::move(reply)) {
        ok_ = socket_.Open() && socket_.SetTimeouts(50, 50) && socket_.Bind(address, port);
        if (ok_) thread_ = std::thread([this] { Serve(); });
    }
    ~ScriptedResponder() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
    }
    bool ok() const { return ok_; }
    uint16_t port() const { return socket_.localPort(); }
    int requests() const { return requests_; }
    std::vector<uint8_t> lastRequest() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return lastRequest_;
    }

private:
    void Serve() {
        uint8_t buffer[512];
        while (!stop_) {
            const long n = socket_.ReceiveFrom(buffer, sizeof buffer);
            if (n < 0) continue;
            std::vector<uint8_t> request(buffer, buffer + n);
            {
                std::lock_guard<std::mutex> lock(mutex_);
                lastRequest_ = request;
            }
            ++requests_;
            const std::vector<uint8_t> answer = reply_(request);
            if (!answer.empty()) socket_.ReplyToLastSender(answer.data(), answer.size());
        }
    }

    Reply reply_;
    engine::UdpSocket socket_;
    bool ok_ = false;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    mutable std::mutex mutex_;
    std::vector<uint8_t> lastRequest_;
    std::thread thread_;
};

// chronyd serving its local clock at stratum 10 on 127.0.0.1:port, kept off the system clock.
class Chronyd {
public:
    explicit Chronyd(const std::filesystem::path& dir) : dir_(dir) {
        port_ = FreePort();
        const std::filesystem::path conf = dir / "chrony.conf";
        std::ofstream(conf) << "local stratum 10\n"
                            << "bindaddress 127.0.0.1\n"
                            << "allow 127.0.0.1\n"
                            << "port " << port_ << "\n"
                            << "cmdport 0\n"
                            << "pidfile " << (dir / "chronyd.pid").string() << "\n"
                            << "driftfile " << (dir / "chronyd.drift").string() << "\n";
        std::vector<std::string> args = {"chronyd", "-n", "-x", "-f", conf.string()};
        // As root it would switch to its own user; as anyone else it refuses to start unless told
        // not to check (-U), which it may: -x keeps it off the system clock.
        if (::geteuid() == 0)
            args.insert(args.end(), {"-u", "root"});
        else
            args.push_back("-U");
        pid_ = ::fork();
        if (pid_ == 0) {
            const int log = ::open((dir / "chronyd.log").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (log >= 0) {
                ::dup2(log, 1);
                ::dup2(log, 2);
            }
            std::vector<char*> argv;
            for (std::string& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execvp(FindChronyd().c_str(), argv.data());
            ::_exit(127);
        }
    }
    ~Chronyd() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
    // Started, and answering a client request within `seconds` (a loaded machine, or one running
    // the sanitizers, may take far longer than the usual few milliseconds to start it).
    bool started(double seconds = 20) const {
        if (pid_ <= 0 || port_ == 0) return false;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < deadline) {
            engine::UdpSocket s;
            uint8_t request[48] = {0x1B};
            uint8_t reply[64];
            if (s.Open() && s.SetTimeouts(100, 100) && s.Connect(LOOPBACK, port_) &&
                s.Send(request, sizeof request) && s.Receive(reply, sizeof reply) >= 48)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }
    uint16_t port() const { return port_; }
    std::string log() const {
        std::ifstream in(dir_ / "chronyd.log");
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static std::string FindChronyd() {
        for (const char* p : {"/usr/sbin/chronyd", "/sbin/chronyd", "/usr/bin/chronyd"})
            if (std::filesystem::exists(p)) return p;
        return {};
    }

private:
    std::filesystem::path dir_;
    uint16_t port_ = 0;
    pid_t pid_ = -1;
};

}  // namespace game::time_test
