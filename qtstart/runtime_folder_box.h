// The folder a program runs from (maps, settings, replays), found as both programs find
// it; when there is none, a message box says why.
#pragma once

#include <optional>

#include <QCoreApplication>
#include <QMessageBox>
#include <QString>

#include "mapfile/runtime_folder.h"
#include "qtstart/wrapped_text.h"

namespace youlong {

// installedData: the program's installed data folder (its YOULONG_INSTALLED_DATA).
inline std::optional<RuntimeFolder> openRuntimeFolder(const QString& title, const char* installedData) {
    RuntimeFolder folder =
        findRuntimeFolder(runtimeSourcesOf(QCoreApplication::applicationDirPath().toStdString(), installedData));
    if (!folder.error.empty()) {
        QMessageBox box(QMessageBox::Critical, title, QString(), QMessageBox::Ok);
        setWrappedText(box, QString::fromStdString(folder.error));
        box.exec();
        return std::nullopt;
    }
    if (!folder.notice.empty()) QMessageBox::information(nullptr, title, QString::fromStdString(folder.notice));
    return folder;
}

}  // namespace youlong
