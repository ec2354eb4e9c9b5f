// SPDX-License-Identifier: GPL-3.0-or-later
#include "robustness/random_input_run.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QWheelEvent>
#include <iostream>

#include "window/form1.h"
#include "worksheet/folder_list.h"

namespace tallimo::testing {

namespace {

using namespace std::chrono_literals;

constexpr auto kLongestEvent = 1s;
constexpr std::size_t kRecentEvents = 40;

// Texts a user might type into a count, an answer or a file name. None holds a slash, so a file
// name never leaves the folder the dialog has open.
const char* const kTexts[] = {"2",
                              " 3 ",
                              "-5",
                              "2.5",
                              "3.5",
                              ".5",
                              "0",
                              "12",
                              "abc",
                              "1 apples",
                              "4 2",
                              "-0",
                              "54.0",
                              "  ",
                              "",
                              "1e3",
                              "0.1",
                              "0.2",
                              "2.3",
                              "+7",
                              "--2",
                              "3,5",
                              "99999999999999999999999",
                              "..",
                              ".",
                              "sums.txt",
                              " mathtest.txt ",
                              "sheet 2.txt",
                              "x",
                              "caf\xe9.txt",
                              "mathtest.txt",
                              "sheets",
                              "-1",
                              "7",
                              "0x10",
                              "1.5e2",
                              "8 ",
                              "\xbd"};

struct KeyPress {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};

const KeyPress kKeys[] = {
    {Qt::Key_0, {}, "0"},
    {Qt::Key_1, {}, "1"},
    {Qt::Key_2, {}, "2"},
    {Qt::Key_3, {}, "3"},
    {Qt::Key_4, {}, "4"},
    {Qt::Key_5, {}, "5"},
    {Qt::Key_9, {}, "9"},
    {Qt::Key_Minus, {}, "-"},
    {Qt::Key_Period, {}, "."},
    {Qt::Key_Space, {}, "Space"},
    {Qt::Key_A, {}, "a"},
    {Qt::Key_X, {}, "x"},
    {Qt::Key_Return, {}, "Return"},
    {Qt::Key_Enter, Qt::KeypadModifier, "Enter"},
    {Qt::Key_Escape, {}, "Escape"},
    {Qt::Key_Tab, {}, "Tab"},
    {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
    {Qt::Key_Up, {}, "Up"},
    {Qt::Key_Down, {}, "Down"},
    {Qt::Key_Left, {}, "Left"},
    {Qt::Key_Right, {}, "Right"},
    {Qt::Key_Home, {}, "Home"},
    {Qt::Key_End, {}, "End"},
    {Qt::Key_PageUp, {}, "PageUp"},
    {Qt::Key_PageDown, {}, "PageDown"},
    {Qt::Key_Backspace, {}, "Backspace"},
    {Qt::Key_Delete, {}, "Delete"},
    {Qt::Key_F4, {}, "F4"},
    {Qt::Key_Down, Qt::AltModifier, "Alt+Down"},
    {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
    {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
    {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
    {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
};

// The keys queued for the main window: none of them types into a count, so a queued burst
// cannot turn the plan into thousands of problems.
const KeyPress kQueuedKeys[] = {
    {Qt::Key_Return, {}, "Return"}, {Qt::Key_Escape, {}, "Escape"}, {Qt::Key_Space, {}, "Space"},
    {Qt::Key_Tab, {}, "Tab"},       {Qt::Key_Up, {}, "Up"},         {Qt::Key_Down, {}, "Down"},
};

// The window system gives no input to the windows behind a modal dialog (the Settings dialog);
// QTest hands its events to a widget past that, so a queued event that lands while one is open is
// dropped, as it would be. Delivered, a click on "Generate test" would open the save dialog and
// disable the main window, and with it the modal dialog that no key could then close.
bool BlockedByModalDialog() {
    return QApplication::activeModalWidget() != nullptr;
}

// QTest warns about every event a widget leaves alone (a click on a label, a key a button
// ignores): here that is ordinary, and thousands of such lines would hide anything else.
QtMessageHandler previousHandler = nullptr;

void QuietAboutIgnoredInput(QtMsgType type, const QMessageLogContext& context,
                            const QString& text) {
    if (text.contains(QLatin1String("not accepted by receiving widget")) ||
        text.startsWith(QLatin1String("This plugin does not support"))) {
        return;  // the offscreen platform neither raises windows nor grabs the keyboard
    }
    previousHandler(type, context, text);
}

}  // namespace

std::uint64_t RandomInputSeed(std::uint64_t fallback) {
    const QByteArray text = qgetenv("TALLIMO_RANDOM_INPUT_SEED");
    bool ok = false;
    const qulonglong seed = text.toULongLong(&ok);
    return ok ? seed : fallback;
}

void RunRandomInput(std::uint64_t seed, long events) {
    SCOPED_TRACE("seed " + std::to_string(seed) +
                 " (TALLIMO_RANDOM_INPUT_SEED=" + std::to_string(seed) + " repeats this run)");
    RandomInputRun run(seed);
    for (long i = 0; i < events; ++i) {
        const std::string fault = run.step();
        ASSERT_EQ(fault, "") << "at event #" << i + 1 << ", after these events:\n"
                             << run.recentEvents();
    }
    const RandomInputCoverage& seen = run.coverage();
    std::cout << seen.events << " events (" << seen.queuedEvents
              << " of them queued): " << seen.setUpScreens << " set-up screens, "
              << seen.multipleChoiceProblems << " multiple-choice and " << seen.typedProblems
              << " typed problems checked, " << seen.wrongAnswerMessages << " wrong answers, "
              << seen.worksheetScreens << " worksheet screens, " << seen.saveDialogs
              << " with the save dialog open, " << seen.worksheetsSaved << " worksheets saved, "
              << seen.printJobs << " print jobs, " << seen.guardStalls
              << " build guard stalls; the longest event took " << seen.longestEvent.count()
              << " ms (" << seen.longestEventWas << ")" << std::endl;
    // A run that never got past the welcome screen would prove nothing.
    EXPECT_GT(seen.setUpScreens, 0);
    EXPECT_GT(seen.multipleChoiceProblems, 0);
    EXPECT_GT(seen.typedProblems, 0);
    EXPECT_GT(seen.wrongAnswerMessages, 0);
    EXPECT_GT(seen.worksheetScreens, 0);
    EXPECT_GT(seen.saveDialogs, 0);
    EXPECT_GT(seen.worksheetsSaved, 0);
    EXPECT_GT(seen.printJobs, 0);
    EXPECT_GT(seen.guardStalls, 0);
}

double RandomInputRun::SeededChance::NextUnit() {
    return std::generate_canonical<double, 53>(engine_);
}

std::chrono::steady_clock::time_point RandomInputRun::StallingClock::Now() {
    std::uniform_int_distribution<int> percent(0, 99);
    if (percent(engine_) < 2) {
        now_ += 600ms;
        ++stalls_;
    } else {
        now_ += std::chrono::milliseconds(percent(engine_) % 20);
    }
    return now_;
}

RandomInputRun::RandomInputRun(std::uint64_t seed)
    : engine_(seed),
      pdf_(elsewhere_.filePath(QStringLiteral("printed.pdf"))),
      chance_(seed ^ 0x9e3779b97f4a7c15ULL),
      buildClock_(seed + 1, coverage_.guardStalls),
      recordMessages_([this](const QString& text) { checkMessage(text); }) {
    previousHandler = qInstallMessageHandler(QuietAboutIgnoredInput);
    // Folders to wander through, and one where the default name is taken by a folder, so a save
    // there fails.
    QDir home(home_.path());
    home.mkpath(QStringLiteral("sheets/inner"));
    home.mkpath(QStringLiteral("two words"));
    home.mkpath(QStringLiteral("taken/mathtest.txt"));
    QDir(elsewhere_.path()).mkpath(QStringLiteral("help"));
    QFile page(elsewhere_.filePath(QStringLiteral("help/tallimo.html")));
    page.open(QIODevice::WriteOnly);
    page.write("<html></html>");
    page.close();

    ProgramSeams seams;
    seams.buildClock = &buildClock_;
    seams.helpViewer = &helpViewer_;
    seams.speech = &speech_;
    seams.helpFolders = {elsewhere_.filePath(QStringLiteral("help"))};
    // A PDF file, and every fifth job no printer at all, as on a system without a default one.
    seams.printers = [this]() -> std::unique_ptr<QPrinter> {
        if (++coverage_.printJobs % 5 == 0) {
            return nullptr;
        }
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf_);
        return printer;
    };
    program_ = std::make_unique<Program>(seams);
    program_->show();
    QApplication::setActiveWindow(mainWindow());
    QObject::connect(&settingsCloser_, &QTimer::timeout, [this] { closeSettingsDialog(); });
    settingsCloser_.start(10);
}

void RandomInputRun::closeSettingsDialog() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("SettingsDialog") && widget->isVisible()) {
            const bool ok = chance(50);
            log(std::string("close the Settings dialog with ") + (ok ? "Enter" : "Escape"));
            QTest::keyClick(keyTarget(widget), ok ? Qt::Key_Return : Qt::Key_Escape);
            return;
        }
        // The preview is Qt's own dialog, only looked at: Escape closes it.
        if (widget->objectName() == QLatin1String("PreviewDialog") && widget->isVisible()) {
            log("close the preview with Escape");
            QTest::keyClick(keyTarget(widget), Qt::Key_Escape);
            return;
        }
    }
}

RandomInputRun::~RandomInputRun() {
    program_.reset();
    flushEvents();
    qInstallMessageHandler(previousHandler);
}

// ---- Helpers ----

QWidget* RandomInputRun::mainWindow() const {
    return &program_->form1();
}

QWidget* RandomInputRun::visibleDialog() const {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("Dialog") && widget->isVisible()) {
            return widget;
        }
    }
    return nullptr;
}

QWidget* RandomInputRun::currentWindow() {
    QWidget* dialog = visibleDialog();
    // Now and then the user clicks or types into the disabled main window behind the dialog.
    return dialog != nullptr && chance(85) ? dialog : mainWindow();
}

bool RandomInputRun::shows(const char* name) const {
    const auto* widget = program_->form1().control<QWidget>(QLatin1String(name));
    return widget != nullptr && widget->isVisible();
}

int RandomInputRun::below(int bound) {
    return std::uniform_int_distribution<int>(0, bound - 1)(engine_);
}

bool RandomInputRun::chance(int percent) {
    return below(100) < percent;
}

QPoint RandomInputRun::pointIn(const QWidget* widget) {
    return {below(std::max(1, widget->width())), below(std::max(1, widget->height()))};
}

std::string RandomInputRun::describe(const QWidget* widget) {
    if (widget == nullptr) {
        return "nothing";
    }
    std::string name = widget->objectName().toStdString();
    if (name.empty()) {
        name = widget->metaObject()->className();
        if (const QWidget* parent = widget->parentWidget()) {
            name += " in " + describe(parent);
        }
    }
    return name;
}

void RandomInputRun::log(std::string event) {
    recent_.push_back("#" + std::to_string(coverage_.events) + " " + std::move(event));
    if (recent_.size() > kRecentEvents) {
        recent_.pop_front();
    }
}

std::string RandomInputRun::recentEvents() const {
    std::string text;
    for (const std::string& event : recent_) {
        text += event + "\n";
    }
    return text;
}

void RandomInputRun::activate(QWidget* window) {
    // A click into a window, or typing after the user has looked at it, makes it the active one.
    if (QApplication::activePopupWidget() == nullptr && QApplication::activeWindow() != window) {
        QApplication::setActiveWindow(window);
    }
}

QList<QWidget*> RandomInputRun::controlsOf(QWidget* window) const {
    QList<QWidget*> controls;
    // Exit ends the program at once; that is tested on its own.
    const auto* exit = program_->form1().control<QWidget>(QStringLiteral("Command11"));
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->window() != window) {
            continue;
        }
        if (widget == exit || (exit != nullptr && exit->isAncestorOf(widget))) {
            continue;
        }
        if (qobject_cast<QAbstractButton*>(widget) || qobject_cast<QComboBox*>(widget) ||
            qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractSlider*>(widget) ||
            qobject_cast<QAbstractItemView*>(widget)) {
            controls << widget;
        }
    }
    return controls;
}

QWidget* RandomInputRun::chooseControl(QWidget* window) {
    const QList<QWidget*> controls = controlsOf(window);
    // The top row switches screens from anywhere; chosen as often as any other control it would
    // leave a screen of four buttons after a few events, and a screen of forty never.
    QList<QWidget*> topRow;
    QList<QWidget*> screen;
    const QStringList topRowNames{"Command1", "Command2", "Command4"};
    for (QWidget* control : controls) {
        if (topRowNames.contains(control->objectName())) {
            topRow << control;
        } else {
            screen << control;
        }
    }
    const QList<QWidget*>& from =
        screen.isEmpty() || (!topRow.isEmpty() && chance(15)) ? topRow : screen;
    if (from.isEmpty()) {
        return nullptr;
    }
    QWidget* control = from[below(from.size())];
    if (auto* view = qobject_cast<QAbstractItemView*>(control)) {
        control = view->viewport();
    }
    return control;
}

QWidget* RandomInputRun::keyTarget(QWidget* window) const {
    QWidget* focus = window->focusWidget();
    // Space on a focused Exit would end the program: keys then go to the window itself.
    const auto* exit = program_->form1().control<QWidget>(QStringLiteral("Command11"));
    return focus != nullptr && focus->isVisible() && focus != exit ? focus : window;
}

std::optional<RandomInputRun::Plan> RandomInputRun::plan() const {
    if (!program_->form1().isGroupBuilt(ControlGroup::Worksheet)) {
        return std::nullopt;
    }
    Plan cells;
    for (int i = 0; i < kPlanCells; ++i) {
        cells[i] = program_->form1()
                       .control<QLineEdit>(QStringLiteral("Text2(%1)").arg(i))
                       ->text()
                       .toStdString();
    }
    return cells;
}

void RandomInputRun::notePlanForSaving() {
    // While the save dialog is open the main window is disabled: the plan it saves is this one.
    if (visibleDialog() != nullptr && !mainWindow()->isEnabled()) {
        planForSaving_ = plan();
    }
}

void RandomInputRun::flushEvents() {
    // What the event loop does between two user events: posted events, then deferred deletes.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// ---- The events ----

std::string RandomInputRun::step() {
    ++coverage_.events;
    messageFault_.clear();
    savesReported_.clear();
    keepDialogInHome();
    notePlanForSaving();
    const auto began = std::chrono::steady_clock::now();
    if (!keepPlanSmall()) {
        act();
    }
    flushEvents();
    const auto took = std::chrono::steady_clock::now() - began;
    if (took > coverage_.longestEvent) {
        coverage_.longestEvent = std::chrono::duration_cast<std::chrono::milliseconds>(took);
        coverage_.longestEventWas = recent_.empty() ? std::string() : recent_.back();
    }
    if (took > kLongestEvent) {
        return "the event took " +
               std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()) +
               " ms to handle";
    }
    if (!messageFault_.empty()) {
        return messageFault_;
    }
    return check();
}

void RandomInputRun::act() {
    if (QWidget* popup = QApplication::activePopupWidget()) {
        actOnPopup(popup);
        return;
    }
    QWidget* window = currentWindow();
    const int roll = below(100);
    if (window == visibleDialog() && chance(3)) {
        // A window manager may offer a close box the dialog does not ask for.
        log("close the save dialog from the window manager");
        window->close();
    } else if (roll < 36) {
        clickControl(window);
    } else if (roll < 40) {
        pickFromList(window);
    } else if (roll < 45) {
        clickAnywhere(window);
    } else if (roll < 68) {
        pressKey(window);
    } else if (roll < 78) {
        typeText(window);
    } else if (roll < 81) {
        turnWheel(window);
    } else if (roll < 86) {
        openFolderListItem(window);
    } else {
        queueThenClick();
    }
}

void RandomInputRun::actOnPopup(QWidget* popup) {
    const int roll = below(100);
    auto* list = popup->findChild<QAbstractItemView*>();
    if (roll < 40 && list != nullptr && list->model()->rowCount() > 0) {
        const QModelIndex row = list->model()->index(below(list->model()->rowCount()), 0);
        list->scrollTo(row);
        log("click item " + std::to_string(row.row()) + " of the open list");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(row).center());
    } else if (roll < 85) {
        const KeyPress& key = kKeys[below(std::size(kKeys))];
        QWidget* target = keyTarget(popup);
        log(std::string("key ") + key.name + " to the open list");
        QTest::keyClick(target, key.key, key.modifiers);
    } else {
        log("click outside the open list");
        popup->close();
    }
}

void RandomInputRun::click(QWidget* widget, QPoint at, bool twice) {
    activate(widget->window());
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    if (twice) {
        QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
        QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
    }
}

void RandomInputRun::clickControl(QWidget* window) {
    QWidget* control = chooseControl(window);
    if (control == nullptr) {
        clickAnywhere(window);
        return;
    }
    const QPoint at = pointIn(control);
    log("click " + describe(control));
    click(control, at);
}

void RandomInputRun::pickFromList(QWidget* window) {
    QList<QComboBox*> lists;
    for (QWidget* control : controlsOf(window)) {
        if (auto* list = qobject_cast<QComboBox*>(control)) {
            lists << list;
        }
    }
    if (lists.isEmpty()) {
        clickControl(window);
        return;
    }
    // Open the list, move through it with the arrow keys and take the item with Return: what
    // a user does who knows which item they want.
    QComboBox* list = lists[below(lists.size())];
    const int moves = below(4);
    const bool down = chance(60);
    log("pick from " + describe(list) + ": " + std::to_string(moves) + (down ? " down" : " up"));
    click(list, pointIn(list));
    QWidget* popup = QApplication::activePopupWidget();
    if (popup == nullptr) {
        return;
    }
    for (int i = 0; i < moves; ++i) {
        QTest::keyClick(keyTarget(popup), down ? Qt::Key_Down : Qt::Key_Up);
    }
    QTest::keyClick(keyTarget(popup), Qt::Key_Return);
}

void RandomInputRun::clickAnywhere(QWidget* window) {
    const QPoint at = pointIn(window);
    QWidget* target = window->childAt(at);
    if (target == nullptr) {
        target = window;
    }
    const auto* exit = program_->form1().control<QWidget>(QStringLiteral("Command11"));
    if (target == exit || (exit != nullptr && exit->isAncestorOf(target))) {
        target = window;  // the window's own background, beside Exit
    }
    log("click at (" + std::to_string(at.x()) + "," + std::to_string(at.y()) +
        "): " + describe(target));
    click(target, target == window ? at : target->mapFrom(window, at));
}

void RandomInputRun::pressKey(QWidget* window) {
    const KeyPress& key = kKeys[below(std::size(kKeys))];
    activate(window);
    QWidget* target = keyTarget(window);
    log(std::string("key ") + key.name + " to " + describe(target));
    QTest::keyClick(target, key.key, key.modifiers);
}

void RandomInputRun::typeText(QWidget* window) {
    const char* text = kTexts[below(std::size(kTexts))];
    QWidget* target = nullptr;
    QList<QLineEdit*> boxes;
    for (QWidget* control : controlsOf(window)) {
        if (auto* box = qobject_cast<QLineEdit*>(control)) {
            boxes << box;
        }
    }
    const bool intoABox = !boxes.isEmpty() && chance(60);
    if (intoABox) {
        target = boxes[below(boxes.size())];
        click(target, pointIn(target));
        if (chance(50)) {
            QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        }
    } else {
        activate(window);
        target = keyTarget(window);
    }
    log(std::string("type \"") + text + "\" into " + describe(target));
    for (const QChar character : QString::fromLatin1(text)) {
        if (!target->isVisible()) {
            break;  // a key took the box away (Space on OK, say); the user looks before typing on
        }
        if (character.unicode() < 0x80) {
            QTest::keyClick(target, character.toLatin1());
        } else {
            // A key beyond ASCII, as a keyboard layout with accents sends it.
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key(character.toUpper().unicode()),
                                QString(character), Qt::NoModifier);
        }
    }
}

void RandomInputRun::turnWheel(QWidget* window) {
    const QList<QWidget*> controls = controlsOf(window);
    if (controls.isEmpty()) {
        return;
    }
    QWidget* target = controls[below(controls.size())];
    const QPoint at = pointIn(target);
    const int delta = chance(50) ? 120 : -120;
    log("wheel " + std::to_string(delta) + " on " + describe(target));
    QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
}

void RandomInputRun::openFolderListItem(QWidget* window) {
    auto* list = window->findChild<QTreeWidget*>();
    if (list == nullptr || !list->isVisible()) {
        clickControl(window);
        return;
    }
    QList<QTreeWidgetItem*> items;
    for (QTreeWidgetItemIterator it(list); *it != nullptr; ++it) {
        items << *it;
    }
    if (items.isEmpty()) {
        return;
    }
    QTreeWidgetItem* item = items[below(items.size())];
    list->scrollToItem(item);
    log("double-click folder \"" + item->text(0).toStdString() + "\"");
    click(list->viewport(), list->visualItemRect(item).center(), true);
}

void RandomInputRun::queueThenClick() {
    const int count = 1 + below(4);
    for (int i = 0; i < count; ++i) {
        queueOne();
    }
    coverage_.queuedEvents += count;
    QWidget* control = chooseControl(mainWindow());
    if (control == nullptr) {
        return;
    }
    log("then click " + describe(control));
    click(control, pointIn(control));
}

void RandomInputRun::queueOne() {
    const int roll = below(100);
    Form1& form = program_->form1();
    if (roll < 15) {
        // The save dialog's OK or Cancel, if it is open by then. Its folder and name were set
        // before this event, inside the home folder; nothing queued changes them.
        const bool ok = chance(50);
        log(std::string("queue: click ") + (ok ? "OK" : "Cancel") + " of the save dialog");
        QMetaObject::invokeMethod(
            &form,
            [this, ok] {
                QWidget* dialog = visibleDialog();
                if (dialog == nullptr || BlockedByModalDialog()) {
                    return;
                }
                auto* button = dialog->findChild<QPushButton*>(ok ? QStringLiteral("OKButton")
                                                                  : QStringLiteral("CancelButton"));
                if (button != nullptr && button->isVisible()) {
                    notePlanForSaving();
                    QTest::mouseClick(button, Qt::LeftButton);
                }
            },
            Qt::QueuedConnection);
        return;
    }
    if (roll < 30) {
        const KeyPress& key = kQueuedKeys[below(std::size(kQueuedKeys))];
        log(std::string("queue: key ") + key.name + " to the main window");
        QMetaObject::invokeMethod(
            &form,
            [this, key] {
                if (BlockedByModalDialog()) {
                    return;
                }
                QWidget* window = mainWindow();
                QTest::keyClick(keyTarget(window), key.key, key.modifiers);
            },
            Qt::QueuedConnection);
        return;
    }
    // Mostly the buttons that switch screens, which is where a build in progress is tested.
    QWidget* target = nullptr;
    if (roll < 65) {
        const char* const topRow[] = {"Command1", "Command2", "Command4"};
        target = form.control<QWidget>(QLatin1String(topRow[below(3)]));
    } else {
        target = chooseControl(mainWindow());
        if (target == nullptr) {
            return;
        }
    }
    const QPoint at = pointIn(target);
    log("queue: click " + describe(target));
    QPointer<QWidget> guarded(target);
    QMetaObject::invokeMethod(
        &form,
        [guarded, at] {
            // A control hidden by then cannot be clicked.
            if (guarded != nullptr && guarded->isVisible() && !BlockedByModalDialog()) {
                QTest::mouseClick(guarded.data(), Qt::LeftButton, {}, at);
            }
        },
        Qt::QueuedConnection);
}

// ---- Keeping the run inside its bounds ----

bool RandomInputRun::keepPlanSmall() {
    const std::optional<Plan> cells = plan();
    if (!cells) {
        return false;
    }
    const std::array<int, kPlanCells> counts = PlanCounts(*cells);
    for (int i = 0; i < kPlanCells; ++i) {
        if (counts[i] <= kMostPerCell) {
            continue;
        }
        auto* cell = program_->form1().control<QLineEdit>(QStringLiteral("Text2(%1)").arg(i));
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
        }
        if (QWidget* dialog = visibleDialog(); dialog != nullptr && !cell->isEnabled()) {
            log("the plan is too long: Cancel the save dialog");
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("CancelButton")),
                              Qt::LeftButton);
            return true;
        }
        if (!cell->isVisible() || !cell->isEnabled()) {
            return false;  // "Create a test" starts the plan afresh before it can be used
        }
        const QString count = QString::number(below(kMostPerCell + 1));
        log("the plan is too long: type " + count.toStdString() + " into " + describe(cell));
        click(cell, pointIn(cell));
        QTest::keyClick(cell, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(cell, count);
        return true;
    }
    return false;
}

void RandomInputRun::keepDialogInHome() {
    QWidget* dialog = visibleDialog();
    if (dialog == nullptr) {
        return;
    }
    auto* folders = dialog->findChild<FolderList*>(QStringLiteral("Dir1"));
    const QString folder = folders->path();
    if (folder != home_.path() && !folder.startsWith(home_.path() + QLatin1Char('/'))) {
        log("back to the home folder from " + folder.toStdString());
        folders->open(home_.path());
    }
}

}  // namespace tallimo::testing
