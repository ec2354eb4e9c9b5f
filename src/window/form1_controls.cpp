// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/form1_controls.h"
#include "window/control_names.h"

#include <QColor>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QtGlobal>
#include <algorithm>
#include <array>

#include "window/window_scale.h"

namespace tallimo {

namespace {

constexpr int kOuterWidthTwips = 5610;
constexpr int kOuterHeightTwips = 3555;
constexpr int kBottomMarginTwips = 60;

constexpr ControlFont kNormal{};
constexpr ControlFont kHeading{18, true};
constexpr ControlFont kChoice{12, true};
constexpr ControlFont kSmallBold{8.25, true};
constexpr ControlFont kTimesBold{9.75, true};
constexpr ControlFont kTotal{13.5, true};

constexpr ControlGroup kWelcome = ControlGroup::Welcome;
constexpr ControlGroup kDrill = ControlGroup::Drill;
constexpr ControlGroup kWorksheet = ControlGroup::Worksheet;

constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignTop;
const QRgb kQuestionGrey = qRgb(64, 64, 64);

// Plan grid: cell i sits in row i / 4 and column i % 4; its spin control at the cell's right.
constexpr std::array<int, 4> kCellLefts{1080, 1680, 2400, 3120};
constexpr std::array<int, 4> kSpinLefts{1440, 2040, 2760, 3480};
constexpr std::array<int, 3> kRowTops{1680, 2160, 2760};

ControlSpec Button(ControlGroup group, const QString& name, const char* caption, QRect place,
                   bool visible, ControlFont font = kNormal) {
    ControlSpec spec{name, group, ControlKind::Button, caption, place, font};
    spec.visibleAtStart = visible;
    return spec;
}

ControlSpec Label(ControlGroup group, const QString& name, const char* caption, QRect place,
                  ControlFont font = kNormal) {
    return ControlSpec{name, group, ControlKind::Label, caption, place, font};
}

ControlSpec Kind(ControlGroup group, const QString& name, ControlKind kind, const char* caption,
                 QRect place) {
    return ControlSpec{name, group, kind, caption, place, kNormal};
}

std::vector<ControlSpec> BuildTable() {
    std::vector<ControlSpec> table;
    //: Button that starts a drill (practice, one problem at a time); one line of 63 pixels.
    table.push_back(Button(kWelcome, kExerciseButton, QT_TRANSLATE_NOOP("Form1", "Exercise"),
                           {120, 240, 975, 375}, true));
    //: Button that opens the worksheet plan ("test" means a worksheet of problems to print or
    //: save); one line of 71 pixels.
    table.push_back(Button(kWelcome, kCreateTestButton, QT_TRANSLATE_NOOP("Form1", "Create a test"),
                           {1440, 240, 1095, 375}, true));
    //: Button that opens the help page; one line of 71 pixels.
    table.push_back(Button(kWelcome, kHelpButton, QT_TRANSLATE_NOOP("Form1", "Help"),
                           {4320, 240, 1095, 375}, true));

    //: Large heading of the start screen, on the line above the program's name "Tallimo";
    //: 169 pixels in large bold letters (about 11 letters).
    ControlSpec welcome = Label(kWelcome, kWelcomeLabel, QT_TRANSLATE_NOOP("Form1", "Welcome To"),
                                {1560, 1080, 2535, 735}, kHeading);
    welcome.visibleAtStart = true;
    welcome.alignment = kCentred;
    table.push_back(welcome);
    //: The program's name: the window's title and the start screen's large heading.
    ControlSpec name = Label(kWelcome, kProgramNameLabel, QT_TRANSLATE_NOOP("Form1", "Tallimo"),
                             {960, 1680, 3975, 735}, kHeading);
    name.visibleAtStart = true;
    name.alignment = kCentred;
    table.push_back(name);

    // Drill set-up.
    //: Stands left of the list of operations (addition, subtraction, ...); must end before the
    //: list, 184 pixels (about 32 letters).
    table.push_back(Label(kDrill, kOperationCaption,
                          QT_TRANSLATE_NOOP("Form1", "Choose what you wish to exercise:"),
                          {120, 1200, 4935, 255}));
    table.push_back(
        Kind(kDrill, kOperationList, ControlKind::DropDownList, "", {2880, 1200, 1095, 315}));
    //: Stands left of the list Easy, Medium, Difficult; must end before it, 120 pixels.
    table.push_back(Label(kDrill, kDifficultyCaption,
                          QT_TRANSLATE_NOOP("Form1", "Choose the difficulty:"),
                          {1080, 1680, 4935, 255}));
    table.push_back(
        Kind(kDrill, kDifficultyList, ControlKind::DropDownList, "", {2880, 1680, 1095, 315}));
    //: Stands left of the list Yes, No: Yes shows four answers to click, No lets the pupil type
    //: the answer. Must end before the list, 104 pixels (about 18 letters).
    table.push_back(Label(kDrill, kAnswerStyleCaption,
                          QT_TRANSLATE_NOOP("Form1", "Multiplechoice? :"),
                          {1320, 2280, 4935, 255}));
    table.push_back(
        Kind(kDrill, kAnswerStyleList, ControlKind::DropDownList, "", {2880, 2160, 1095, 315}));
    //: Button that starts the drill chosen in the three lists; one line of 71 pixels.
    table.push_back(Button(kDrill, kStartButton, QT_TRANSLATE_NOOP("Form1", "Start"),
                           {2880, 2760, 1095, 375}, false));
    // In the top row's free space, between "Create a test" and "Help".
    //: Button that opens the Settings dialog (levels, worksheet page, drill); one line of 89
    //: pixels.
    table.push_back(Button(kDrill, kDrillSettingsButton, QT_TRANSLATE_NOOP("Form1", "Settings"),
                           {2760, 240, 1335, 375}, false));

    // Left of "Start", below the answer style's caption, while a pupil practises
    // (drill/drill_mode.h).
    //: Button of the drill set-up while a pupil chosen in "Who is practising?" practises: opens
    //: that pupil's progress. One line of 113 pixels.
    table.push_back(Button(kDrill, kMyProgressButton, QT_TRANSLATE_NOOP("Form1", "My progress"),
                           {1080, 2760, 1695, 375}, false));
    // The pupil's name, "Practising: Ana", in the bottom row right of "Exit", free on the set-up
    // and the problem screens alike; a name too long for it is cut short with an ellipsis.
    ControlSpec practising = Label(kDrill, kPractisingLabel, "", {1200, 3360, 4215, 255});
    practising.alignment = Qt::AlignRight | Qt::AlignTop;
    table.push_back(practising);

    // Below "Help" in free space, while a level differs from the standard
    // (app/own_levels_notice.h).
    //: Stands on the drill set-up screen and the worksheet plan when the teacher has changed the
    //: levels in the Settings dialog; one line of 105 pixels (about 18 letters).
    table.push_back(Label(kDrill, kDrillOwnLevelsNotice,
                          QT_TRANSLATE_NOOP("Form1", "Your own levels"), {3840, 780, 1575, 255}));

    // Drill problem.
    ControlSpec question = Label(kDrill, kQuestionLabel, "", {2160, 1320, 2895, 375}, kHeading);
    question.textColor = kQuestionGrey;
    table.push_back(question);
    table.push_back(Button(kDrill, kChoiceButton1, "", {960, 2160, 735, 615}, false, kChoice));
    table.push_back(Button(kDrill, kChoiceButton2, "", {2040, 2160, 735, 615}, false, kChoice));
    table.push_back(Button(kDrill, kChoiceButton3, "", {3120, 2160, 735, 615}, false, kChoice));
    table.push_back(Button(kDrill, kChoiceButton4, "", {4200, 2160, 735, 615}, false, kChoice));
    // The tally, shown when the drill counts the answers: the row under the top buttons, free
    // on the problem screen.
    table.push_back(Label(kDrill, kTallyLabel, "", {120, 840, 4935, 375}, kChoice));
    table.push_back(
        Kind(kDrill, kTypedAnswerBox, ControlKind::TextBox, "", {2040, 2880, 1215, 285}));
    //: Button beside the typed answer that checks it; only 23 pixels wide, keep it to two letters.
    table.push_back(Button(kDrill, kTypedAnswerOkButton, QT_TRANSLATE_NOOP("Form1", "OK"),
                           {3360, 2880, 375, 375}, false));

    // Worksheet plan.
    //: Check box: the worksheet ("test") is written to a file through the save dialog; 189
    //: pixels (about 34 letters).
    table.push_back(Kind(kWorksheet, kSaveTextFileBox, ControlKind::CheckBox,
                         QT_TRANSLATE_NOOP("Form1", "Save test in a text file"),
                         {360, 840, 3135, 255}));
    //: Check box: the worksheet ("test") goes to the printer; 189 pixels.
    ControlSpec print = Kind(kWorksheet, kPrintTestBox, ControlKind::CheckBox,
                             QT_TRANSLATE_NOOP("Form1", "Print the test"), {360, 1080, 3135, 255});
    print.checked = true;
    table.push_back(print);
    // Beside "Print the test", in the room its caption leaves; it follows it in the tab order.
    //: Check box of the worksheet screen: each worksheet comes with its answers; 85 pixels.
    table.push_back(Kind(kWorksheet, kAnswerKeyBox, ControlKind::CheckBox,
                         QT_TRANSLATE_NOOP("Form1", "Answer key"), {3840, 1080, 1575, 255}));
    // The levels head the plan's rows and are the drill's choices (Form1::fillChoiceLists).
    //: Level of the problems: a choice in the drill and the heading of a row of the worksheet
    //: plan. At most 46 pixels (about 8 letters).
    table.push_back(
        Label(kWorksheet, "Label8(0)", QT_TRANSLATE_NOOP("Form1", "Easy"), {360, 1560, 855, 255}));
    //: Level of the problems, between Easy and Difficult; at most 46 pixels.
    table.push_back(Label(kWorksheet, "Label8(1)", QT_TRANSLATE_NOOP("Form1", "Medium"),
                          {360, 2160, 855, 255}));
    //: Level of the problems, the hardest; at most 46 pixels.
    table.push_back(Label(kWorksheet, "Label8(2)", QT_TRANSLATE_NOOP("Form1", "Difficult"),
                          {360, 2760, 855, 255}));
    // The operation signs head the columns as the drill writes them (Form1 sets them from the
    // catalogs when the plan is built).
    table.push_back(Label(kWorksheet, "Label8(3)", "+", {1200, 1320, 255, 255}, kChoice));
    table.push_back(Label(kWorksheet, "Label8(4)", "-", {1920, 1320, 255, 255}, kChoice));
    // "x" heads column 2 and "/" column 3, the columns the composer reads as those operations.
    table.push_back(Label(kWorksheet, "Label8(5)", "/", {3480, 1320, 255, 255}, kSmallBold));
    table.push_back(Label(kWorksheet, "Label8(6)", "x", {2640, 1320, 255, 255}, kTimesBold));
    for (int i = 0; i < 12; ++i) {
        const int row = i / 4;
        const int column = i % 4;
        table.push_back(Kind(kWorksheet, PlanCellName(i), ControlKind::TextBox, "",
                             {kCellLefts[column], kRowTops[row], 375, 285}));
        table.push_back(Kind(kWorksheet, PlanArrowsName(i), ControlKind::UpDown, "",
                             {kSpinLefts[column], kRowTops[row], 150, 255}));
    }
    table.push_back(Label(kWorksheet, kPlanTotalLabel, "", {4440, 1560, 855, 375}, kTotal));
    //: Stands under the total number of problems in the worksheet plan ("24 questions"),
    //: whatever the number; 78 pixels.
    table.push_back(Label(kWorksheet, kQuestionsLabel, QT_TRANSLATE_NOOP("Form1", "questions"),
                          {4440, 1920, 1215, 255}));
    //: Button that saves and/or prints the worksheet; two lines of 63 pixels at most.
    ControlSpec generate =
        Button(kWorksheet, kGenerateTestButton, QT_TRANSLATE_NOOP("Form1", "Generate test"),
               {4440, 2280, 975, 495}, false);
    generate.defaultButton = true;
    table.push_back(generate);
    // Under "Generate test", in the free space above "Exit"'s row.
    //: Button of the worksheet screen that shows the worksheet's pages as they would print; one
    //: line of 63 pixels.
    table.push_back(Button(kWorksheet, kPreviewButton, QT_TRANSLATE_NOOP("Form1", "Preview"),
                           {4440, 2880, 975, 375}, false));
    // In the bottom row right of "Exit", free on the plan screen; shown only while there are
    // pupils (worksheet/plan_screen.h). Reached after "Preview", before "Settings".
    //: Check box of the worksheet screen, shown once pupils are added: "Generate test" makes one
    //: worksheet for each pupil, with their own problems and name. One line of 281 pixels.
    table.push_back(Kind(kWorksheet, kSheetForEachPupilBox, ControlKind::CheckBox,
                         QT_TRANSLATE_NOOP("Form1", "A sheet for each pupil"),
                         {1200, 3360, 4215, 255}));
    // The plan screen's way to the Settings dialog, where the drill set-up has its own.
    table.push_back(Button(kWorksheet, kWorksheetSettingsButton,
                           QT_TRANSLATE_NOOP("Form1", "Settings"), {2760, 240, 1335, 375}, false));

    // The plan screen's note that the levels are the teacher's own, where the drill set-up has its.
    table.push_back(Label(kWorksheet, kWorksheetOwnLevelsNotice,
                          QT_TRANSLATE_NOOP("Form1", "Your own levels"), {3840, 780, 1575, 255}));

    //: Button that ends the program; one line of 63 pixels.
    table.push_back(Button(kWelcome, kExitButton, QT_TRANSLATE_NOOP("Form1", "Exit"),
                           {0, 3360, 975, 255}, true));
    return table;
}

}  // namespace

int TwipsToPixels(int twips, int scalePercent) {
    // Rounded to the nearest pixel; at 100 % that is (twips + 7) / 15 exactly.
    const int unit = kTwipsPerPixel * 100;
    return (twips * scalePercent + unit / 2) / unit;
}

int TwipsToPixels(int twips) {
    return TwipsToPixels(twips, WindowScalePercent());
}

QRect TwipsToPixels(const QRect& twips) {
    return QRect(TwipsToPixels(twips.x()), TwipsToPixels(twips.y()), TwipsToPixels(twips.width()),
                 TwipsToPixels(twips.height()));
}

QString TranslatedCaption(const ControlSpec& spec) {
    return spec.caption.isEmpty()
               ? QString()
               : QCoreApplication::translate("Form1", spec.caption.toUtf8().constData());
}

QRect PlaceInWindow(const QRect& twips, int windowWidthTwips) {
    const QRect place = TwipsToPixels(twips);
    if (!QGuiApplication::isRightToLeft()) {
        return place;
    }
    return {TwipsToPixels(windowWidthTwips) - place.x() - place.width(), place.y(), place.width(),
            place.height()};
}

QRect Form1Place(const QRect& twips) {
    return PlaceInWindow(twips, kOuterWidthTwips);
}

const std::vector<ControlSpec>& Form1Controls() {
    static const std::vector<ControlSpec> table = BuildTable();
    return table;
}

QSize Form1ClientSize() {
    return Form1ClientSize(WindowScalePercent());
}

QSize Form1ClientSize(int scalePercent) {
    int lowest = kOuterHeightTwips;
    for (const ControlSpec& spec : Form1Controls()) {
        lowest = std::max(lowest, spec.twips.y() + spec.twips.height() + kBottomMarginTwips);
    }
    return {TwipsToPixels(kOuterWidthTwips, scalePercent), TwipsToPixels(lowest, scalePercent)};
}

}  // namespace tallimo
