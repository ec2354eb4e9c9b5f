// SPDX-License-Identifier: GPL-3.0-or-later
// The program put together: the main window, the drill mode and the worksheet objects, with the
// real world (clock, help viewer) plugged in. main() and the widget tests each make one.
#pragma once

#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/help_viewer.h"
#include "drill/pupil_practice.h"
#include "generation/build_guard.h"
#include "record/pupil_record_holder.h"
#include "speech/qt_speech.h"
#include "window/form1.h"
#include "worksheet/system_printer.h"

namespace tallimo {

class DrillMode;
class GenerateTest;
class OwnLevelsNotice;
class PlanScreen;
class PreviewCommand;
class SettingsCommand;

// What tests replace; anything left null or empty is the real thing.
struct ProgramSeams {
    MonotonicClock* buildClock = nullptr;
    HelpViewerStarter* helpViewer = nullptr;
    QStringList helpFolders;
    PrinterProvider printers;  // where printed worksheets go; the default printer when empty
    Speech* speech = nullptr;  // what reads problems aloud; Qt's text-to-speech when null
    // The pupils' record file; the standard place ($XDG_DATA_HOME/Tallimo) when empty.
    QString pupilRecordPath;
    Calendar* calendar = nullptr;  // the pupils' days; the machine's local calendar when null
};

class Program {
  public:
    explicit Program(ProgramSeams seams = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    Form1& form1() { return *form1_; }
    DrillMode& drillMode() { return *drillMode_; }
    PlanScreen& planScreen() { return *planScreen_; }
    GenerateTest& generateTest() { return *generateTest_; }
    PreviewCommand& previewCommand() { return *previewCommand_; }
    SettingsCommand& settingsCommand() { return *settingsCommand_; }
    // The pupils' record, opened only when first needed.
    PupilRecordHolder& pupilRecord() { return *pupilRecord_; }
    // Shows the main window with its welcome screen; then sends what an earlier run left in the
    // outbox of a school's server.
    void show();

  private:
    void connectHelpAndExit();
    // The Progress window over the record (empty while there is none), for one pupil (on the
    // operation given) or all (on the operation last looked at).
    void openProgress(QWidget* parent, const std::string& onlyPupilId,
                      std::optional<std::uint8_t> operation = std::nullopt);
    // Reads the levels from the settings store into the drill, the worksheets and the notes.
    void applyLevels();
    // The Drill tab's options, for the drill and for the record's schedule.
    void applyDrillOptions();

    SteadyMonotonicClock steadyClock_;
    LocalCalendar localCalendar_;
    ProcessHelpViewerStarter processViewer_;
    ProgramSeams seams_;
    QtSpeech qtSpeech_;  // loads Qt's engine only when first asked
    std::unique_ptr<ScopedSpeech> useSpeech_;
    std::unique_ptr<PupilRecordHolder> pupilRecord_;
    std::unique_ptr<Form1> form1_;
    std::unique_ptr<DrillMode> drillMode_;
    std::unique_ptr<PlanScreen> planScreen_;
    std::unique_ptr<GenerateTest> generateTest_;
    std::unique_ptr<PreviewCommand> previewCommand_;
    SettingsCommand* settingsCommand_ = nullptr;  // a child of Form1
    OwnLevelsNotice* ownLevelsNotice_ = nullptr;  // a child of Form1
};

}  // namespace tallimo
