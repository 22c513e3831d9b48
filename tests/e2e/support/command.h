// A program run to its end from a test: its exit status and what it printed.
#pragma once

#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace youlong::e2e {

// Runs args[0] (a path) with the given environment (the test's own when null) and waits
// for it. Its output goes to an anonymous file of this call's own (no name another test
// could open or truncate). The status is -1 when it did not exit by itself.
inline std::pair<int, std::string> runCommand(const std::vector<std::string>& args, char** env = nullptr) {
    const int out = memfd_create("command-output", MFD_CLOEXEC);
    if (out < 0) return {-1, ""};
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, out, 1);
    pid_t pid = 0;
    int status = -1;
    if (posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), env ? env : environ) == 0) waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&files);
    std::string text;
    char buffer[4096];
    ssize_t n = 0;
    for (off_t at = 0; (n = pread(out, buffer, sizeof buffer, at)) > 0; at += n)
        text.append(buffer, static_cast<size_t>(n));
    close(out);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text};
}

}  // namespace youlong::e2e
