#pragma once

#include <QString>

namespace Vb {

// A modal notice with the text, one OK button, no icon and AppTitle as its
// title. The caller goes on when the user dismisses it.
void ShowNotice(const QString &text);

// The notice for a failure that no handler trapped.
void ShowErrorNotice(const QString &text);

// The real message box behind both, wide enough for its title.
void showMessageBox(bool error, const QString &title, const QString &text);

} // namespace Vb
