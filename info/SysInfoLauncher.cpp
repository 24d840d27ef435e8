/*
 * Picks the registry for the platform and connects the run time's file test, program start and
 * notice to the std::string callbacks that StartSysInfo takes. Strings are converted in both
 * directions through the local 8-bit encoding.
 */
#include "SysInfoLauncher.h"

#include "Notice.h"
#include "Platform.h"
#include "start_sysinfo.h"

#include <QFileInfo>
#include <QString>

#ifdef _WIN32
#include "windows_registry.h"
#else
#include "empty_registry.h"
#endif

namespace {

QString text(const std::string &bytes) {
    return QString::fromLocal8Bit(QByteArray::fromStdString(bytes));
}

} // namespace

Registry &SystemRegistry() {
#ifdef _WIN32
    // A function-local static is built on the first call, and every later call returns that same
    // instance.
    static WindowsRegistry registry;
#else
    static EmptyRegistry registry;
#endif
    return registry;
}

void StartSysInfoFromAbout() {
    const SysInfoHost host{
        .fileExists =
            [](const std::string &path) {
                // The answer is the bare file name when the file exists and an empty string when
                // it does not.
                return FileExists(text(path))
                           ? QFileInfo(text(path)).fileName().toLocal8Bit().toStdString()
                           : std::string();
            },
        .startProgram = [](const std::string &program) { StartProgram(text(program)); },
        .showNotice = [](const std::string &notice) { ShowNotice(text(notice)); },
    };
    StartSysInfo(SystemRegistry(), host);
}
