// SPDX-License-Identifier: GPL-3.0-or-later
// A fixture for tests that write worksheets into a folder of their own: an empty temporary folder,
// the composer's state as at start-up, and a yield that only counts.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include "support/scripted_random.h"
#include "worksheet/composer.h"

namespace tallimo::testing {

class WorksheetFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        TheComposerState() = ComposerState{};
    }
    QString PathOf(const QString& name) const { return folder.filePath(name); }
    // Everything in the folder, hidden files (a temporary file left behind) included.
    QStringList FolderEntries() const {
        return QDir(folder.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir folder;
    CountingYield yield;
};

}  // namespace tallimo::testing
