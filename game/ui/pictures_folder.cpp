// The player's pictures folder as the desktop names it.
#include "game/ui/pictures_folder.h"

#include <QDir>
#include <QProcess>

#include <system_error>

namespace youlong {

namespace fs = std::filesystem;

fs::path picturesFolder() {
    QProcess ask;
    ask.start(QStringLiteral("xdg-user-dir"), {QStringLiteral("PICTURES")});
    // A desktop without the tool, or one that does not answer at once, gets the home folder.
    if (ask.waitForFinished(2000) && ask.exitStatus() == QProcess::NormalExit && ask.exitCode() == 0) {
        fs::path answer = QString::fromLocal8Bit(ask.readAllStandardOutput()).trimmed().toStdString();
        std::error_code ec;
        if (answer.is_absolute() && fs::is_directory(answer, ec)) return answer;
    } else {
        ask.kill();
        ask.waitForFinished(500);
    }
    return QDir::homePath().toStdString();
}

fs::path freePictureName(const fs::path& folder, const std::string& stem) {
    std::error_code ec;
    fs::path name = folder / (stem + ".gif");
    for (int n = 2; fs::symlink_status(name, ec).type() != fs::file_type::not_found && n < 10000; ++n)
        name = folder / (stem + "-" + std::to_string(n) + ".gif");
    return name;
}

}  // namespace youlong
