#pragma once

#include <QString>
#include <stdexcept>

namespace Vb {

// A failure that no handler traps. The run time shows an error notice naming
// the operation, the file concerned and the system's reason, then ends the
// program with a non-zero status.
class RunTimeError : public std::runtime_error {
public:
    RunTimeError(QString operation, QString path, QString reason);

    const QString &path() const { return path_; }
    const QString &reason() const { return reason_; }

    // The text of the error notice.
    QString notice() const;

private:
    QString operation_;
    QString path_;
    QString reason_;
};

// Thrown by EndProgram to unwind the running handler; the dispatch point
// catches it and ends the program with status 0.
struct ProgramEnd {};

} // namespace Vb
