// SPDX-License-Identifier: GPL-3.0-or-later
// Fails a widget test that leaves something behind for the tests after it in the same process:
// a top-level window not deleted, a modal window still open, an exit of the event loop no
// exec() took up, a changed window scale, language,
// catalog, default locale, application font or environment variable, or a random source, seed
// clock or speech of its own still installed. What it finds is named, and the windows are
// deleted, so the next test starts clean and the fault shows where it was made.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFont>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QWindow>

namespace tallimo::testing {

class LeftoverCheck : public ::testing::EmptyTestEventListener {
  public:
    void OnTestStart(const ::testing::TestInfo&) override;
    void OnTestEnd(const ::testing::TestInfo&) override;

    // What a test may not change, as it stood; public for the check's own test.
    struct GlobalState {
        int scalePercent = 0;
        QString uiLanguage;
        QStringList translatedProbes;
        QString defaultLocale;
        QFont applicationFont;
        QMap<QString, QString> environment;
        const void* randomSource = nullptr;
        const void* seedClock = nullptr;
        const void* speech = nullptr;
    };
    static GlobalState CurrentGlobalState();
    // One line for each difference between `before` and `after`.
    static QStringList Changes(const GlobalState& before, const GlobalState& after);
    // The top-level widgets alive now that `before` did not hold, once the deletions already asked
    // for have run.
    static QList<QWidget*> NewTopLevelWidgets(const QList<QPointer<QWidget>>& before);

  private:
    GlobalState before_;
    QList<QPointer<QWidget>> topLevelsBefore_;
    QList<QPointer<QWindow>> windowsBefore_;
};

}  // namespace tallimo::testing
