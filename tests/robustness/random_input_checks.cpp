// SPDX-License-Identifier: GPL-3.0-or-later
// The checks of a random-input run after each event: the program runs, one whole screen shows,
// its problem is sound, a wrong-answer message names the answer, and every file in the home
// folder is a complete worksheet that "File Created!" announced.
#include <sys/stat.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <optional>
#include <set>

#include "drill/drill_mode.h"
#include "robustness/random_input_run.h"
#include "support/drill_problem_check.h"
#include "window/form1.h"
#include "window/program_end.h"
#include "worksheet/folder_list.h"
#include "worksheet/worksheet_file_path.h"

namespace tallimo::testing {

namespace {

// A PDF file is whole when it begins with its header and ends with its trailer.
std::string CheckPdfFile(const QByteArray& bytes) {
    // Trimming first lets trailing whitespace or line breaks after the trailer pass, so only a
    // missing header or trailer fails.
    if (!bytes.startsWith("%PDF-") || !bytes.trimmed().endsWith("%%EOF")) {
        return "the PDF file is not whole";
    }
    return {};
}

// An answers file: "Answers", then each problem line of its worksheet with the right answer,
// every line ended by CR LF.
std::string CheckAnswersFile(const QByteArray& worksheet, const QByteArray& answers) {
    // A bare LF anywhere makes the count of '\n' exceed the count of "\r\n", and the endsWith test
    // rejects a last line left unterminated.
    if (!answers.endsWith("\r\n") || answers.count('\n') != answers.count("\r\n")) {
        return "the answers file's lines are not all ended by CR LF";
    }
    // The split yields the title line first and an empty piece after the final CR LF, which the
    // next lines drop so each remaining entry is one problem line.
    QStringList problems = QString::fromLatin1(worksheet).split(QStringLiteral("\r\n"));
    // Chopping the final CR LF before splitting keeps a trailing empty piece out of the answer
    // list.
    QStringList answered = QString::fromLatin1(answers.chopped(2)).split(QStringLiteral("\r\n"));
    problems.removeFirst();  // "Math Test"
    problems.removeLast();   // after the last CR LF
    // Taking the header out aligns answered[i] with problems[i] for the loop below.
    if (answered.takeFirst() != QLatin1String("Answers")) {
        return "the answers file does not begin with the line \"Answers\"";
    }
    if (answered.size() != problems.size()) {
        return std::to_string(answered.size()) + " answers for " + std::to_string(problems.size()) +
               " problems";
    }
    // Two unsigned operands, one of the four signs, and an answer that may be negative; the static
    // expression is compiled once for all calls.
    static const QRegularExpression shape(QStringLiteral("^(\\d+) ([-+x:]) (\\d+) = (-?\\d+)$"));
    for (qsizetype i = 0; i < answered.size(); ++i) {
        const QRegularExpressionMatch match = shape.match(answered[i]);
        // The answer line must be its problem line followed by a space and the answer, so a line
        // for another problem, or one with changed operands, fails here.
        if (!match.hasMatch() || !answered[i].startsWith(problems[i] + QLatin1Char(' '))) {
            return "\"" + answered[i].toStdString() + "\" does not answer \"" +
                   problems[i].toStdString() + "\"";
        }
        const long long first = match.captured(1).toLongLong();
        const long long second = match.captured(3).toLongLong();
        const long long given = match.captured(4).toLongLong();
        const QChar sign = match.captured(2).at(0);
        // Division is checked by multiplying back, so "12 : 4 = 3" passes while "13 : 4 = 3" fails
        // instead of matching a truncated quotient; with a zero divisor only a zero dividend
        // passes.
        const bool right = sign == QLatin1Char('+')   ? given == first + second
                           : sign == QLatin1Char('-') ? given == first - second
                           : sign == QLatin1Char('x') ? given == first * second
                                                      : given * second == first;
        if (!right) {
            return "\"" + answered[i].toStdString() + "\" is wrong";
        }
    }
    return {};
}

// The prefix is matched exactly, spelling included, against the message text.
const QString kWrongAnswer = QStringLiteral("Wrong, the correct awnser is ");

// Object names of the controls belonging to each screen, used to check that a screen shows all of
// its own controls and none of any other.
const char* const kWelcome[] = {"Label1", "Label2"};
const char* const kSetUp[] = {"Label3", "Label4", "Label5",     "Combo1",
                              "Combo2", "Combo3", "startbutton"};
const char* const kChoiceButtons[] = {"Command5", "Command6", "Command7", "Command8"};
const char* const kTypedAnswer[] = {"Text1", "Command9"};

// Lists the worksheet screen's controls: six fixed names, Label8(0) to Label8(6), and one Text2
// and one UpDown1 per plan cell.
QStringList WorksheetControls() {
    QStringList names{"Command10", "Label9", "Label10", "Check1", "Check2", "Check3"};
    for (int i = 0; i <= 6; ++i) {
        names << QStringLiteral("Label8(%1)").arg(i);
    }
    for (int i = 0; i < kPlanCells; ++i) {
        names << QStringLiteral("Text2(%1)").arg(i) << QStringLiteral("UpDown1(%1)").arg(i);
    }
    return names;
}

}  // namespace

void RandomInputRun::checkMessage(const QString& text) {
    if (text == QLatin1String("File Created!")) {
        // The dialog is still open while it says so: the name is the one it shows.
        if (QWidget* dialog = visibleDialog()) {
            // The canonical path matches the keys the directory scan in checkSavedFiles uses; if
            // no such file exists it is empty, and that scan then reports the save as not written.
            const QString path =
                WorksheetFilePath(dialog->findChild<FolderList*>(QStringLiteral("Dir1"))->path(),
                                  dialog->findChild<QLineEdit*>(QStringLiteral("Text1"))->text());
            savesReported_.insert(QFileInfo(path).canonicalFilePath());
        }
    }
    if (!text.startsWith(kWrongAnswer)) {
        return;
    }
    ++coverage_.wrongAnswerMessages;
    // The message names the answer of the problem on screen.
    ShownProblem problem;
    std::string question;
    // A non-empty result means the question on screen could not be read, and the problem is then
    // not usable.
    const std::string unreadable = readShownProblem(question, problem);
    // For an answer of 36 the expected text is "Wrong, the correct awnser is 36." with the final
    // full stop.
    const QString expected = kWrongAnswer + QString::number(problem.answer) + QLatin1Char('.');
    // Only the first faulty message is kept, and an unreadable problem counts as a fault even if
    // the text looks right.
    if (messageFault_.empty() && (!unreadable.empty() || text != expected)) {
        messageFault_ = "\"" + text.toStdString() + "\" shown for the problem \"" + question + "\"";
    }
}

// Runs the checks in order and returns the first fault found; an empty string means every check
// passed.
std::string RandomInputRun::check() {
    if (IsProgramEnding()) {
        return "the program ended";
    }
    if (!mainWindow()->isVisible()) {
        return "the main window was closed";
    }
    if (program_->drillMode().isBuilding()) {
        return "a problem is still being built after the event was handled";
    }
    // A disabled main window is accepted only while a save dialog is showing.
    if (!mainWindow()->isEnabled() && visibleDialog() == nullptr) {
        return "the main window is disabled with no save dialog open";
    }
    if (std::string fault = checkScreen(); !fault.empty()) {
        return fault;
    }
    // Save dialogs are counted only after the screen check has passed.
    if (visibleDialog() != nullptr) {
        ++coverage_.saveDialogs;
    }
    return checkSavedFiles();
}

std::string RandomInputRun::checkScreen() {
    const QStringList worksheet = WorksheetControls();
    const bool welcome = shows("Label1");
    const bool setUp = shows("startbutton");
    const bool problem = shows("Label6");
    const bool plan = shows("Command10");
    // The four flags add as integers, so any sum other than 1 means no screen or more than one.
    if (welcome + setUp + problem + plan != 1) {
        return "not exactly one screen shows (welcome " + std::to_string(welcome) + ", set-up " +
               std::to_string(setUp) + ", problem " + std::to_string(problem) + ", worksheet " +
               std::to_string(plan) + ")";
    }
    // Combo3 at index 0 selects the four choice buttons; any other index selects the typed-answer
    // box.
    const bool multipleChoice =
        problem &&
        program_->form1().control<QComboBox>(QStringLiteral("Combo3"))->currentIndex() == 0;
    // Every control of the screen shows, and nothing of another.
    const auto expectShown = [this](const char* name, bool shown) -> std::string {
        return shows(name) == shown
                   ? std::string()
                   : std::string(name) + (shown ? " is hidden" : " shows") + " on this screen; ";
    };
    std::string fault;
    for (const char* name : kWelcome) {
        fault += expectShown(name, welcome);
    }
    for (const char* name : kSetUp) {
        fault += expectShown(name, setUp);
    }
    for (const char* name : kChoiceButtons) {
        fault += expectShown(name, problem && multipleChoice);
    }
    for (const char* name : kTypedAnswer) {
        fault += expectShown(name, problem && !multipleChoice);
    }
    for (const QString& name : worksheet) {
        fault += expectShown(name.toLatin1().constData(), plan);
    }
    if (!fault.empty()) {
        return fault;
    }
    // Screens are counted only when all their controls are as expected; the problem screen is
    // counted inside checkProblem.
    if (welcome) {
        ++coverage_.welcomeScreens;
    } else if (setUp) {
        ++coverage_.setUpScreens;
    } else if (plan) {
        ++coverage_.worksheetScreens;
    } else {
        return checkProblem(multipleChoice);
    }
    return {};
}

std::string RandomInputRun::readShownProblem(std::string& question, ShownProblem& problem) const {
    question = program_->form1().control<QLabel>(QStringLiteral("Label6"))->text().toStdString();
    return ReadQuestion(question, shownKind(), problem);
}

// The zero-based combo indices become the one-based kind; a combo with no selection gives 0.
DrillKind RandomInputRun::shownKind() const {
    const Form1& form = program_->form1();
    return {form.control<QComboBox>(QStringLiteral("Combo1"))->currentIndex() + 1,
            form.control<QComboBox>(QStringLiteral("Combo2"))->currentIndex() + 1};
}

// Checks that the question reads as a problem of the shown kind; under multiple choice, each of
// the four buttons must be enabled and their captions must pass CheckChoices.
std::string RandomInputRun::checkProblem(bool multipleChoice) {
    Form1& form = program_->form1();
    ShownProblem problem;
    std::string question;
    if (std::string fault = readShownProblem(question, problem); !fault.empty()) {
        return fault;
    }
    if (!multipleChoice) {
        ++coverage_.typedProblems;
        return {};
    }
    std::array<std::string, 4> captions;
    for (int i = 0; i < 4; ++i) {
        auto* button = form.control<QPushButton>(QLatin1String(kChoiceButtons[i]));
        if (!button->isEnabled()) {
            return std::string(kChoiceButtons[i]) + " is disabled under the problem \"" + question +
                   "\"";
        }
        captions[i] = button->text().toStdString();
    }
    std::array<long long, 4> choices{};
    if (std::string fault = CheckChoices(captions, shownKind(), problem, choices); !fault.empty()) {
        return fault + " under the problem \"" + question + "\"";
    }
    ++coverage_.multipleChoiceProblems;
    return {};
}

std::string RandomInputRun::checkSavedFiles() {
    // Every file in the home folder was written by a save that said "File Created!" for its name
    // (an answers file: for its worksheet's), and each must be a whole, valid worksheet of the
    // plan it was saved from. A file seen once changes, shrinks or goes away by no other way: a
    // failed save leaves every earlier file as it was.
    std::map<QString, FileStamp> now;
    // Hidden and system files and those in subfolders are all included, so nothing written
    // anywhere under home escapes the check.
    QDirIterator it(home_.path(), QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        // Canonical paths let these keys match savesReported_; entries that cannot be resolved or
        // stat'ed are skipped.
        const QString path = QFileInfo(it.next()).canonicalFilePath();
        struct stat status {};
        if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) != 0) {
            continue;
        }
        // The stamp joins inode, size and modification time in nanoseconds: 5 s and 7 ns give
        // 5000000007.
        now[path] = {status.st_ino, status.st_size,
                     status.st_mtim.tv_sec * 1'000'000'000LL + status.st_mtim.tv_nsec};
    }
    const auto nameOf = [this](const QString& path) {
        return "\"" + QDir(home_.path()).relativeFilePath(path).toStdString() + "\"";
    };
    const auto readAll = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? std::optional<QByteArray>(file.readAll())
                                              : std::nullopt;
    };
    std::string fault;
    // Any file from the last scan that is missing now is a fault, since the code accepts no
    // deletion.
    for (const auto& [path, stamp] : files_) {
        if (now.count(path) == 0) {
            fault = nameOf(path) + " went away";
            break;
        }
    }
    std::set<QString> mayChange;
    // A reported save permits its worksheet and its answers file to change, and the worksheet must
    // be new or restamped.
    for (const QString& path : savesReported_) {
        mayChange.insert(path);
        mayChange.insert(AnswersFilePath(path));
        const auto before = files_.find(path);
        if (fault.empty() &&
            (now.count(path) == 0 || (before != files_.end() && before->second == now.at(path)))) {
            fault = "\"File Created!\" for " + nameOf(path) + ", which was not written";
        }
    }
    std::set<QString> fresh;
    for (const auto& [path, stamp] : now) {
        const auto before = files_.find(path);
        // Only files that are new or whose stamp changed are read; once a fault is set, no more
        // files are read.
        if (fault.empty() && (before == files_.end() || !(before->second == stamp))) {
            const std::optional<QByteArray> bytes = readAll(path);
            if (!bytes) {
                fault = nameOf(path) + " cannot be read";
            } else if (mayChange.count(path) != 0) {
                fresh.insert(path);
            } else if (contents_.count(path) == 0 || contents_.at(path) != *bytes) {
                // Written into and put back byte for byte is no change.
                fault = nameOf(path) + (before == files_.end() ? " appeared" : " changed") +
                        " without \"File Created!\" for its name";
            }
            // Contents are recorded even for a faulty file, so the next scan compares against what
            // is there now; an unreadable file is stored as empty.
            contents_[path] = bytes.value_or(QByteArray());
        }
    }
    // An answer key comes as a second file beside its worksheet, written with it.
    std::map<QString, QString> answersOf;
    // A fresh file counts as an answers file only if its worksheet was also written in this scan,
    // and the inequality keeps a path from pairing with itself.
    for (const QString& path : fresh) {
        const QString answers = AnswersFilePath(path);
        if (answers != path && fresh.count(answers) != 0) {
            answersOf[answers] = path;
        }
    }
    for (const QString& path : fresh) {
        if (!fault.empty()) {
            break;
        }
        // Without a plan captured from an open save dialog, the written content cannot be checked
        // against anything.
        if (!planForSaving_) {
            fault = nameOf(path) + " was written with no save dialog open";
            break;
        }
        const QByteArray& bytes = contents_.at(path);
        std::string problem;
        // An answers file is checked against the stored bytes of the worksheet written beside it.
        if (const auto worksheet = answersOf.find(path); worksheet != answersOf.end()) {
            problem = CheckAnswersFile(contents_.at(worksheet->second), bytes);
        } else if (IsPdfFileName(path)) {
            problem = CheckPdfFile(bytes);
        } else {
            problem = CheckWorksheetFile(bytes.toStdString(), PlanCounts(*planForSaving_));
        }
        if (!problem.empty()) {
            fault = nameOf(path) + ": " + problem;
            break;
        }
        ++coverage_.worksheetsSaved;
    }
    // This scan becomes the baseline that the next call compares against.
    files_ = std::move(now);
    // Once the dialog is gone the plan is dropped, so a file written after that is reported as
    // written with no dialog open.
    if (visibleDialog() == nullptr) {
        planForSaving_.reset();
    }
    return fault;
}

}  // namespace tallimo::testing
