// SPDX-License-Identifier: GPL-3.0-or-later
// Where the save dialog writes: the opened folder, one separator, and the typed name without the
// blanks around it.
#pragma once

#include <QString>

namespace tallimo {

QString WorksheetFilePath(const QString& folder, const QString& typedName);

}  // namespace tallimo
