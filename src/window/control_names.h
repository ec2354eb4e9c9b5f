// SPDX-License-Identifier: GPL-3.0-or-later
// What each control of the main window is, by the object name it keeps: code reaches a control
// through these names (kGenerateTestButton, not "Command10"), so a click can be followed without
// the control table at hand.
#pragma once

#include <QString>

namespace tallimo {

// The welcome screen's top row and Exit.
inline const QString kExerciseButton = QStringLiteral("Command1");
inline const QString kCreateTestButton = QStringLiteral("Command2");
inline const QString kHelpButton = QStringLiteral("Command4");
inline const QString kExitButton = QStringLiteral("Command11");
inline const QString kWelcomeLabel = QStringLiteral("Label1");
inline const QString kProgramNameLabel = QStringLiteral("Label2");

// The drill's set-up.
inline const QString kOperationCaption = QStringLiteral("Label3");
inline const QString kOperationList = QStringLiteral("Combo1");
inline const QString kDifficultyCaption = QStringLiteral("Label4");
inline const QString kDifficultyList = QStringLiteral("Combo2");
inline const QString kAnswerStyleCaption = QStringLiteral("Label5");
inline const QString kAnswerStyleList = QStringLiteral("Combo3");
inline const QString kStartButton = QStringLiteral("startbutton");
inline const QString kDrillSettingsButton = QStringLiteral("Command12");
inline const QString kDrillOwnLevelsNotice = QStringLiteral("Label11");
// While a pupil chosen in "Who is practising?" practises: their name, on the set-up and problem
// screens, and the way to their progress on the set-up screen.
inline const QString kPractisingLabel = QStringLiteral("Label14");
inline const QString kMyProgressButton = QStringLiteral("myProgressButton");

// The drill's problem.
inline const QString kQuestionLabel = QStringLiteral("Label6");
inline const QString kChoiceButton1 = QStringLiteral("Command5");
inline const QString kChoiceButton2 = QStringLiteral("Command6");
inline const QString kChoiceButton3 = QStringLiteral("Command7");
inline const QString kChoiceButton4 = QStringLiteral("Command8");
inline const QString kTallyLabel = QStringLiteral("Label13");
inline const QString kTypedAnswerBox = QStringLiteral("Text1");
inline const QString kTypedAnswerOkButton = QStringLiteral("Command9");

// The worksheet plan.
inline const QString kSaveTextFileBox = QStringLiteral("Check1");
inline const QString kPrintTestBox = QStringLiteral("Check2");
inline const QString kAnswerKeyBox = QStringLiteral("Check3");
inline const QString kPlanTotalLabel = QStringLiteral("Label9");
inline const QString kQuestionsLabel = QStringLiteral("Label10");
inline const QString kGenerateTestButton = QStringLiteral("Command10");
inline const QString kPreviewButton = QStringLiteral("Command14");
inline const QString kWorksheetSettingsButton = QStringLiteral("Command13");
inline const QString kWorksheetOwnLevelsNotice = QStringLiteral("Label12");
// Only while there are pupils: a worksheet for each of them.
inline const QString kSheetForEachPupilBox = QStringLiteral("Check4");

// The plan's twelve cells and their arrows, 0 to 11 along the rows.
inline QString PlanCellName(int index) {
    return QStringLiteral("Text2(%1)").arg(index);
}
inline QString PlanArrowsName(int index) {
    return QStringLiteral("UpDown1(%1)").arg(index);
}

}  // namespace tallimo
