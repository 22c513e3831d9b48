// What a program's command line asks for, read from a small table of the options it has.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace youlong {

// One option of a program, as its usage lists it.
struct ProgramOption {
    std::string_view name;       // "--help"
    std::string_view arguments;  // what follows it in the usage, empty for none
    std::string_view help;       // one line
    // A command of its own (a replay check): it reads the rest of the line itself.
    bool isCommand = false;
};

struct ProgramDescription {
    std::string_view name;     // "Youlong"
    std::string_view summary;  // one line under the usage
    std::span<const ProgramOption> options;
};

enum class LaunchAction {
    OpenWindow,    // no option: the program's window
    PrintHelp,     // --help
    PrintVersion,  // --version
    RunCommand,    // an option that is a command of its own
    Refuse,        // something the program does not know
};

struct Launch {
    LaunchAction action = LaunchAction::OpenWindow;
    std::string command;  // RunCommand: the option's name
    std::string problem;  // Refuse: what was wrong, for the first line on stderr
};

// Reads argv[1..argc) against the options. A command option anywhere takes the whole
// line (it checks its own arguments); otherwise --help wins over --version, and any
// other word is refused.
Launch readCommandLine(const ProgramDescription& program, int argc, const char* const* argv);

// The usage --help prints: the options, the runtime folder this run would use and
// where the README is.
std::string usageText(const ProgramDescription& program, const std::filesystem::path& runtimeFolder,
                      const std::filesystem::path& readme);

// "Youlong 1.6".
std::string versionText(const ProgramDescription& program);

// The README of this copy: installed beside the data, or the source tree's for a build
// that runs where it was built. Empty when none is there.
std::filesystem::path findReadme(const std::filesystem::path& programDir);

// The folder the running binary lies in (from /proc/self/exe, else argv[0]).
std::filesystem::path programDirOf(const char* argv0);

// Does what --help, --version or a refused line asks: the usage on stdout (exit 0),
// the version (0), or the problem and the usage on stderr (2). Nothing for a line that
// opens the window or runs a command; the program goes on.
std::optional<int> answerCommandLine(const ProgramDescription& program, const Launch& launch,
                                     const std::filesystem::path& programDir,
                                     const std::filesystem::path& installedDataFromProgram);

}  // namespace youlong
