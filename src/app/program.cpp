// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program.h"
#include "window/control_names.h"

#include <QPushButton>
#include <QTimer>

#include "app/help_command.h"
#include "app/no_pupils_yet.h"
#include "app/own_levels_notice.h"
#include "app/progress_window.h"
#include "app/settings_command.h"
#include "drill/drill_mode.h"
#include "settings/level_settings.h"
#include "settings/settings_store.h"
#include "window/control_acts.h"
#include "window/program_end.h"
#include "worksheet/composer.h"
#include "worksheet/generate_test.h"
#include "worksheet/plan_screen.h"
#include "worksheet/preview_command.h"

namespace tallimo {

// steadyClock_, localCalendar_ and processViewer_ are declared before seams_, so the pointers put
// into seams_ below stay valid for as long as seams_ does.
Program::Program(ProgramSeams seams) : seams_(std::move(seams)) {
    ResetProgramEnd();
    if (seams_.buildClock == nullptr) {
        seams_.buildClock = &steadyClock_;
    }
    if (seams_.helpViewer == nullptr) {
        seams_.helpViewer = &processViewer_;
    }
    if (seams_.helpFolders.isEmpty()) {
        seams_.helpFolders = DefaultHelpFolders();
    }
    // qtSpeech_ is declared before useSpeech_, so it is destroyed after the ScopedSpeech that uses
    // it.
    useSpeech_ =
        std::make_unique<ScopedSpeech>(seams_.speech != nullptr ? *seams_.speech : qtSpeech_);
    if (seams_.calendar == nullptr) {
        seams_.calendar = &localCalendar_;
    }
    // Nothing is opened here: the record's file is looked at when "Exercise" or the Pupils tab
    // first needs it (or, on a school's server, once the window shows: see show()).
    pupilRecord_ = std::make_unique<PupilRecordHolder>(seams_.pupilRecordPath);
    SettingsStore& settings = TheSettingsStore();
    // form1_ is built before every object given it, and is declared before them, so it is
    // destroyed after them.
    form1_ = std::make_unique<Form1>(*seams_.buildClock);
    drillMode_ = std::make_unique<DrillMode>(*form1_, settings);
    // Needs drillMode_ and pupilRecord_, which both exist by now.
    applyDrillOptions();
    drillMode_->setPupilRecord(*pupilRecord_, *seams_.calendar);
    // The printer default must be in seams_ before GenerateTest receives it.
    if (!seams_.printers) {
        seams_.printers = DefaultSystemPrinter;
    }
    planScreen_ = std::make_unique<PlanScreen>(*form1_, settings);
    planScreen_->setPupils(*pupilRecord_, *seams_.calendar);
    generateTest_ =
        std::make_unique<GenerateTest>(*form1_, *planScreen_, settings, seams_.printers);
    previewCommand_ = std::make_unique<PreviewCommand>(*form1_, *generateTest_);
    settingsCommand_ = new SettingsCommand(*form1_, settings);
    settingsCommand_->setPupils(
        PupilsServices{pupilRecord_.get(), [this](QWidget* parent) { openProgress(parent, {}); }});
    ownLevelsNotice_ = new OwnLevelsNotice(*form1_);
    // Runs only once ownLevelsNotice_ exists, since it calls setOwnLevels on it.
    applyLevels();
    // After the Settings dialog saves, the levels and drill options are read again from the store;
    // form1_ as context drops this connection when the form is destroyed.
    QObject::connect(settingsCommand_, &SettingsCommand::settingsChanged, form1_.get(), [this] {
        applyLevels();
        applyDrillOptions();
    });
    // Each time the dialog closes, the drill and, further down, the plan screen follow the class
    // list, whether or not anything changed.
    QObject::connect(settingsCommand_, &SettingsCommand::dialogClosed, drillMode_.get(),
                     &DrillMode::followClassList);
    QObject::connect(drillMode_.get(), &DrillMode::progressAsked, form1_.get(),
                     [this](const QString& pupilId, int operation) {
                         // The operation index from the signal is narrowed to a byte.
                         openProgress(form1_.get(), pupilId.toStdString(),
                                      static_cast<std::uint8_t>(operation));
                     });
    QObject::connect(settingsCommand_, &SettingsCommand::dialogClosed, planScreen_.get(),
                     &PlanScreen::followClassList);
    connectHelpAndExit();
}

Program::~Program() {
    // The composer's state outlives the program's windows; the next program reads its own.
    TheComposerState().levels.reset();
}

void Program::applyLevels() {
    // The drill and the composer state hold the same shared book, so both use one set of levels
    // until the next call.
    const std::shared_ptr<LevelBook> levels = MakeLevelBook(ReadLevelTexts(TheSettingsStore()));
    drillMode_->setLevels(levels);
    TheComposerState().levels = levels;
    ownLevelsNotice_->setOwnLevels(levels->AnyOwn());
}

void Program::openProgress(QWidget* parent, const std::string& onlyPupilId,
                           std::optional<std::uint8_t> operation) {
    NoPupilsYet noPupils;
    // existing() is null while no record file has been opened or made; the window then reads the
    // empty NoPupilsYet record.
    PupilRecord* record = pupilRecord_->existing();
    OpenProgressWindow(parent, record != nullptr ? *record : noPupils, onlyPupilId,
                       seams_.calendar->Today(), operation);
}

void Program::applyDrillOptions() {
    const DrillOptions options = DrillOptions::Read(TheSettingsStore());
    drillMode_->setOptions(options);
    pupilRecord_->setQuickEnough(options.quickEnough);
}

void Program::show() {
    form1_->show();
    // Once the window is up: answers an earlier run could not send to the school's server go now.
    QTimer::singleShot(0, form1_.get(), [this] { pupilRecord_->sendWhatAnEarlierRunLeft(); });
}

void Program::connectHelpAndExit() {
    // The viewer and folders are read from seams_ at each click.
    OnClick(form1_->control<QPushButton>(kHelpButton), form1_.get(),
            [this] { OpenHelp(form1_.get(), *seams_.helpViewer, seams_.helpFolders); });
    OnClick(form1_->control<QPushButton>(kExitButton), form1_.get(), [] { EndProgram(); });
}

}  // namespace tallimo
