// A program run to its end from a test: its exit status and what it printed.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace youlong::e2e {

// Runs args[0] (a path) with the given environment (the test's own when null), its
// output in `out`, and waits for it. The status is -1 when it did not exit by itself.
inline std::pair<int, std::string> runCommand(const std::vector<std::string>& args, const std::filesystem::path& out,
                                              char** env = nullptr) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    int status = -1;
    if (posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), env ? env : environ) == 0) waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&files);
    std::ifstream in(out);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text};
}

}  // namespace youlong::e2e
