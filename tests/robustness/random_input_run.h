// SPDX-License-Identifier: GPL-3.0-or-later
// Random input through the real main window: clicks, keys, typed text, wheel turns and
// double-clicks on every screen and in the save dialog (Exit and the close box left out), some
// of them queued so they land while a problem or a worksheet is still being built. After each
// event it checks what a user could see go wrong, a saved file that changes or goes without a
// save that said so included. Everything follows from one seed, so a run
// that finds a fault can be repeated exactly.
#pragma once

#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>

#include "app/help_viewer.h"
#include "app/program.h"
#include "generation/random_source.h"
#include "speech/speech.h"
#include "support/drill_problem_check.h"
#include "support/temporary_home.h"
#include "support/worksheet_lines_check.h"
#include "window/message_box.h"

class QWidget;

namespace tallimo::testing {

// The seed of a run: TALLIMO_RANDOM_INPUT_SEED when it is set, otherwise the given default.
std::uint64_t RandomInputSeed(std::uint64_t fallback);

// The body of the random-input tests: the given number of events from the seed, stopping at the
// first fault with the seed and the events that led to it; then that every screen, the save
// dialog, saved files and printing were reached.
void RunRandomInput(std::uint64_t seed, long events);

// What a run has been through, to show it reached every part of the program.
struct RandomInputCoverage {
    long events = 0;
    long queuedEvents = 0;
    long welcomeScreens = 0;
    long setUpScreens = 0;
    long multipleChoiceProblems = 0;  // checked on screen
    long typedProblems = 0;
    long worksheetScreens = 0;
    long saveDialogs = 0;  // events after which the save dialog showed
    long wrongAnswerMessages = 0;
    long worksheetsSaved = 0;  // files checked after they were written
    long printJobs = 0;
    long guardStalls = 0;  // readings of the build guard's clock that jumped past its time
    std::chrono::milliseconds longestEvent{0};
    std::string longestEventWas;
};

class RandomInputRun {
  public:
    explicit RandomInputRun(std::uint64_t seed);
    ~RandomInputRun();
    RandomInputRun(const RandomInputRun&) = delete;
    RandomInputRun& operator=(const RandomInputRun&) = delete;

    // One random event, then the checks. Empty when all is well, otherwise what went wrong.
    std::string step();

    // The last events, oldest first, one a line: what to look at when a step finds a fault.
    std::string recentEvents() const;
    const RandomInputCoverage& coverage() const { return coverage_; }

  private:
    // The program's chance, seeded: the same seed draws the same problems.
    class SeededChance final : public RandomSource {
      public:
        explicit SeededChance(std::uint64_t seed) : engine_(seed) {}
        double NextUnit() override;
        void Reseed(std::uint32_t mix) override { engine_.discard(mix); }

      private:
        std::mt19937_64 engine_;
    };
    class FixedSeedClock final : public SeedClock {
      public:
        int MonthPlusSeconds() override { return 7; }
    };
    // The build guard's clock: a few milliseconds pass at each reading and now and then more
    // than the guard allows, as on a machine that stalls, so builds are restarted too.
    class StallingClock final : public MonotonicClock {
      public:
        StallingClock(std::uint64_t seed, long& stalls) : engine_(seed), stalls_(stalls) {}
        std::chrono::steady_clock::time_point Now() override;

      private:
        std::mt19937_64 engine_;
        std::chrono::steady_clock::time_point now_{};
        long& stalls_;
    };
    // Help: the viewer starts, except every third time.
    class HelpViewer final : public HelpViewerStarter {
      public:
        bool StartDetached(const QString&, const QStringList&) override { return ++calls_ % 3; }

      private:
        int calls_ = 0;
    };

    using Plan = std::array<std::string, kPlanCells>;
    struct FileStamp {
        unsigned long long inode = 0;
        long long size = 0;
        long long modifiedNs = 0;
        bool operator==(const FileStamp&) const = default;
    };

    // The events.
    void act();
    void actOnPopup(QWidget* popup);
    void clickControl(QWidget* window);
    void pickFromList(QWidget* window);
    void clickAnywhere(QWidget* window);
    void click(QWidget* widget, QPoint at, bool twice = false);
    void pressKey(QWidget* window);
    void typeText(QWidget* window);
    void turnWheel(QWidget* window);
    void openFolderListItem(QWidget* window);
    // The Settings dialog is modal and waits in a loop of its own: closed soon after it opens,
    // with Enter (OK) or Escape. The preview, over the main window, is closed with Escape.
    void closeSettingsDialog();
    // Queues a few clicks and keys on the main window (or OK and Cancel of the save dialog),
    // then clicks a control of the main window: the queued ones land in the yields of whatever
    // that click builds, or just after it.
    void queueThenClick();
    void queueOne();

    // Keeping the run inside its bounds, with ordinary input.
    // A plan cell that has grown past kMostPerCell is typed back to a small count (a worksheet
    // of thousands of problems takes seconds to print, and that is not what this run is about).
    bool keepPlanSmall();
    // The save dialog writes only into the stand-in home folder.
    void keepDialogInHome();

    // The checks.
    std::string check();
    std::string checkScreen();
    std::string checkProblem(bool multipleChoice);
    std::string checkSavedFiles();
    void checkMessage(const QString& text);

    // Helpers.
    // What Start was given: the lists are hidden while a problem shows, so they still say it.
    DrillKind shownKind() const;
    // The question on screen, read into problem; a text when it cannot be read.
    std::string readShownProblem(std::string& question, ShownProblem& problem) const;
    QWidget* mainWindow() const;
    QWidget* visibleDialog() const;
    QWidget* currentWindow();
    QWidget* keyTarget(QWidget* window) const;
    void activate(QWidget* window);
    QList<QWidget*> controlsOf(QWidget* window) const;
    // A control to click: one of the screen's own, now and then one of the top row.
    QWidget* chooseControl(QWidget* window);
    bool shows(const char* name) const;
    std::optional<Plan> plan() const;
    void notePlanForSaving();
    int below(int bound);
    bool chance(int percent);
    QPoint pointIn(const QWidget* widget);
    void log(std::string event);
    static std::string describe(const QWidget* widget);
    void flushEvents();

    static constexpr int kMostPerCell = 30;

    std::mt19937_64 engine_;
    RandomInputCoverage coverage_;
    TemporaryHome home_;
    QTemporaryDir elsewhere_;  // help page, printed PDF: out of the dialog's reach
    QString pdf_;
    SeededChance chance_;
    FixedSeedClock seedClock_;
    ScopedRandomSource useChance_{chance_};
    ScopedSeedClock useSeedClock_{seedClock_};
    StallingClock buildClock_;
    HelpViewer helpViewer_;
    // Reading aloud is heard by nobody here: a real engine would only slow the run down, and a
    // record of every word would grow with the run.
    class SilentSpeech final : public Speech {
      public:
        QString unavailableReason() override { return {}; }
        void say(const QString&) override {}
    };
    SilentSpeech speech_;
    std::string messageFault_;
    std::set<QString> savesReported_;  // the files "File Created!" named in this event
    ScopedMessageHandler recordMessages_;
    std::unique_ptr<Program> program_;
    std::optional<Plan> planForSaving_;
    // Every file seen in the home folder, as it was last seen: a file changes only by a save
    // that says so.
    std::map<QString, FileStamp> files_;
    std::map<QString, QByteArray> contents_;
    std::deque<std::string> recent_;
    QTimer settingsCloser_;
};

}  // namespace tallimo::testing
