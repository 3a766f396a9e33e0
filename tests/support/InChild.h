#pragma once

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace zmap::test_support {

// Runs body in a forked child and returns the texts it returned, for what a test may not do
// in its own process: drop privileges, enter a mount namespace. A child that dies returns one
// text saying so.
inline std::vector<std::string> InChild(const std::function<std::vector<std::string>()>& body) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        return {std::string("pipe: ") + std::strerror(errno)};
    }
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        return {std::string("fork: ") + std::strerror(errno)};
    }
    if (child == 0) {
        ::close(pipeEnds[0]);
        std::string joined;
        for (const std::string& text : body()) {
            joined += text;
            joined.push_back('\0');
        }
        for (std::size_t at = 0; at < joined.size();) {
            const ssize_t written = ::write(pipeEnds[1], joined.data() + at, joined.size() - at);
            if (written <= 0) {
                break;
            }
            at += static_cast<std::size_t>(written);
        }
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    std::string joined;
    char chunk[4096];
    for (ssize_t got; (got = ::read(pipeEnds[0], chunk, sizeof chunk)) > 0;) {
        joined.append(chunk, static_cast<std::size_t>(got));
    }
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return {"the child process died"};
    }
    std::vector<std::string> texts;
    for (std::size_t start = 0, end; (end = joined.find('\0', start)) != std::string::npos;
         start = end + 1) {
        texts.push_back(joined.substr(start, end - start));
    }
    return texts;
}

// Mounts a fresh tmpfs of the given size at folder, in a mount namespace of this process's own
// (as root, or as the root of a new user namespace), so nobody else sees it and it goes away
// with the process. Returns why not when the system does not allow it; empty on success. Only
// for a child of InChild.
inline std::string MountSmallFileSystem(const std::string& folder, const std::string& size) {
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (::unshare(CLONE_NEWNS) != 0) {
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
            return std::string("no mount namespace: ") + std::strerror(errno);
        }
        std::ofstream("/proc/self/setgroups") << "deny";
        std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
        std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
    }
    // Otherwise the mount could travel back to the namespace the tests run in.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        return std::string("cannot make the mounts private: ") + std::strerror(errno);
    }
    const std::string options = "size=" + size;
    if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0) {
        return std::string("cannot mount a tmpfs: ") + std::strerror(errno);
    }
    return {};
}

}  // namespace zmap::test_support
