// SPDX-License-Identifier: GPL-3.0-or-later
// The pupils' record is a school's data about children: its folder is the user's alone (0700)
// and its file too (0600). SQLite gives its -wal and -shm files the database file's mode, so a
// file made private before SQLite first opens it keeps all three private.
#pragma once

#include <QString>

namespace tallimo {

// Makes the file's folder (0700 where it is made here) and an empty file (0600) where there is
// none. Never touches a file that is there already. False when either cannot be made.
bool MakePrivateFileIfMissing(const QString& path);

// Narrows a folder of the user's that others may look into (0755, made so by an earlier version
// or another program) to 0700, as a folder made here is. A symbolic link, or a folder of another
// user, is left alone. False when the folder is there and stays open to others.
bool NarrowFolderToOwner(const QString& folder);

}  // namespace tallimo
