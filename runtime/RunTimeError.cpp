/*
 * The three parts are kept for the notice; what() carries only the operation and the path.
 */
#include "runtime/RunTimeError.h"

namespace Vb {

RunTimeError::RunTimeError(QString operation, QString path, QString reason)
    : std::runtime_error((operation + QStringLiteral(": ") + path).toStdString()),
      operation_(std::move(operation)), path_(std::move(path)), reason_(std::move(reason)) {}

QString RunTimeError::notice() const {
    // An empty path or reason is left out, so the notice can be just the operation.
    QString text = operation_;
    if (!path_.isEmpty())
        text += QStringLiteral("\n\nFile: ") + path_;
    if (!reason_.isEmpty())
        text += QStringLiteral("\nReason: ") + reason_;
    return text;
}

} // namespace Vb
