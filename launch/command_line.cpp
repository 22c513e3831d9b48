// What a program's command line asks for, read from a small table of the options it has.
#include "launch/command_line.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "mapfile/runtime_folder.h"

namespace youlong {

namespace fs = std::filesystem;

// Turns argv into a Launch and answers the lines that need only text. readCommandLine first
// searches the whole line for a command option, so the words around a command are not judged here;
// only without one does a second pass refuse the first unknown word or settle on help, version or
// the window. answerCommandLine then acts on that Launch, and gives an exit code when the program
// is done or nothing when it should go on.
Launch readCommandLine(const ProgramDescription& program, int argc, const char* const* argv) {
    const auto find = [&](std::string_view word) -> const ProgramOption* {
        const auto it = std::find_if(program.options.begin(), program.options.end(),
                                     [&](const ProgramOption& o) { return o.name == word; });
        return it == program.options.end() ? nullptr : &*it;
    };
    for (int i = 1; i < argc; ++i)
        if (const ProgramOption* option = find(argv[i]); option && option->isCommand)
            return {LaunchAction::RunCommand, std::string(option->name), {}};
    Launch launch;
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        const ProgramOption* option = find(word);
        if (!option) {
            // A lone "-" counts as an argument, and the length test also keeps front() off an
            // empty word.
            const bool looksLikeOption = word.size() > 1 && word.front() == '-';
            return {LaunchAction::Refuse,
                    {},
                    (looksLikeOption ? "unknown option '" : "unexpected argument '") + std::string(word) + "'"};
        }
        // Reading goes on after a match, so "--help foo" is still refused. "--version --help" ends
        // as help because help overwrites, and the test below keeps the reverse order the same.
        if (word == "--help") launch.action = LaunchAction::PrintHelp;
        else if (word == "--version" && launch.action != LaunchAction::PrintHelp)
            launch.action = LaunchAction::PrintVersion;
    }
    return launch;
}

std::string usageText(const ProgramDescription& program, const fs::path& runtimeFolder, const fs::path& readme) {
    std::string text = "usage: " + std::string(program.name) + " [OPTION]\n" + std::string(program.summary) + "\n\n";
    for (const ProgramOption& o : program.options) {
        text.append("  ").append(o.name);
        if (!o.arguments.empty()) text.append(" ").append(o.arguments);
        text.append("\n      ").append(o.help).append("\n");
    }
    text += "\nRuntime folder: " +
            (runtimeFolder.empty() ? std::string("(none: HOME is not set)") : runtimeFolder.string());
    text += "\nREADME: " + (readme.empty() ? std::string("(not installed)") : readme.string()) + "\n";
    return text;
}

std::string versionText(const ProgramDescription& program) {
    return std::string(program.name) + " " YOULONG_VERSION "\n";
}

fs::path findReadme(const fs::path& programDir) {
    std::error_code ec;
    // The first regular file wins, so an installed README goes before the source tree's. With ec,
    // a candidate that can't be examined is passed over instead of throwing.
    for (const fs::path& candidate :
         {(programDir / YOULONG_INSTALLED_DOC / "README.md").lexically_normal(),
          (programDir / YOULONG_INSTALLED_DOC / "README.md.gz").lexically_normal(), fs::path(YOULONG_SOURCE_README)})
        if (fs::is_regular_file(candidate, ec)) return candidate;
    return {};
}

fs::path programDirOf(const char* argv0) {
    std::error_code ec;
    // The link names the binary itself even when it was found through PATH, where argv[0] may be a
    // bare name that would resolve against the current folder.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) return exe.parent_path();
    return fs::absolute(fs::path(argv0 ? argv0 : "."), ec).parent_path();
}

std::optional<int> answerCommandLine(const ProgramDescription& program, const Launch& launch,
                                     const fs::path& programDir, const fs::path& installedDataFromProgram) {
    // Built only on demand: help and a refused line look up the runtime folder and the README,
    // while the version and a normal start skip that work here.
    const auto usage = [&] {
        const RuntimeFolder folder = locateRuntimeFolder(runtimeSourcesOf(programDir, installedDataFromProgram));
        return usageText(program, folder.appDir, findReadme(programDir));
    };
    switch (launch.action) {
    case LaunchAction::PrintHelp: std::fputs(usage().c_str(), stdout); return 0;
    case LaunchAction::PrintVersion: std::fputs(versionText(program).c_str(), stdout); return 0;
    case LaunchAction::Refuse:
        std::fprintf(stderr, "%s: %s\n%s", std::string(program.name).c_str(), launch.problem.c_str(), usage().c_str());
        return 2;
    case LaunchAction::OpenWindow:
    case LaunchAction::RunCommand: break;
    }
    return std::nullopt;
}

}  // namespace youlong
