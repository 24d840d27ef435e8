#include "SysInfoLauncher.h"

#include "Notice.h"
#include "Platform.h"

#include <QString>

namespace {

QString text(const std::string &bytes) {
    return QString::fromLocal8Bit(QByteArray::fromStdString(bytes));
}

} // namespace

void StartSysInfoFromAbout() {
    const SysInfoHost host{
        .fileExists = [](const std::string &path) { return FileExists(text(path)); },
        .startProgram = [](const std::string &program) { StartProgram(text(program)); },
        .showNotice = [](const std::string &notice) { ShowNotice(text(notice)); },
    };
    StartSysInfo(SystemRegistry(), host);
}
