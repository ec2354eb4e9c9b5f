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
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <set>

#include "drill/drill_mode.h"
#include "robustness/random_input_run.h"
#include "support/drill_problem_check.h"
#include "window/form1.h"
#include "window/program_end.h"
#include "worksheet/worksheet_file_path.h"

namespace tallimo::testing {

namespace {

// A PDF file is whole when it begins with its header and ends with its trailer.
std::string CheckPdfFile(const QByteArray& bytes) {
    if (!bytes.startsWith("%PDF-") || !bytes.trimmed().endsWith("%%EOF")) {
        return "the PDF file is not whole";
    }
    return {};
}

// An answers file: "Answers", then each problem line of its worksheet with the right answer,
// every line ended by CR LF.
std::string CheckAnswersFile(const QByteArray& worksheet, const QByteArray& answers) {
    if (!answers.endsWith("\r\n") || answers.count('\n') != answers.count("\r\n")) {
        return "the answers file's lines are not all ended by CR LF";
    }
    QStringList problems = QString::fromLatin1(worksheet).split(QStringLiteral("\r\n"));
    QStringList answered = QString::fromLatin1(answers.chopped(2)).split(QStringLiteral("\r\n"));
    problems.removeFirst();  // "Math Test"
    problems.removeLast();   // after the last CR LF
    if (answered.takeFirst() != QLatin1String("Answers")) {
        return "the answers file does not begin with the line \"Answers\"";
    }
    if (answered.size() != problems.size()) {
        return std::to_string(answered.size()) + " answers for " + std::to_string(problems.size()) +
               " problems";
    }
    static const QRegularExpression shape(QStringLiteral("^(\\d+) ([-+x:]) (\\d+) = (-?\\d+)$"));
    for (qsizetype i = 0; i < answered.size(); ++i) {
        const QRegularExpressionMatch match = shape.match(answered[i]);
        if (!match.hasMatch() || !answered[i].startsWith(problems[i] + QLatin1Char(' '))) {
            return "\"" + answered[i].toStdString() + "\" does not answer \"" +
                   problems[i].toStdString() + "\"";
        }
        const long long first = match.captured(1).toLongLong();
        const long long second = match.captured(3).toLongLong();
        const long long given = match.captured(4).toLongLong();
        const QChar sign = match.captured(2).at(0);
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

const QString kWrongAnswer = QStringLiteral("Wrong, the correct awnser is ");

const char* const kWelcome[] = {"Label1", "Label2"};
const char* const kSetUp[] = {"Label3", "Label4", "Label5",     "Combo1",
                              "Combo2", "Combo3", "startbutton"};
const char* const kChoiceButtons[] = {"Command5", "Command6", "Command7", "Command8"};
const char* const kTypedAnswer[] = {"Text1", "Command9"};

QStringList WorksheetControls() {
    QStringList names{"Command10", "Label9", "Label10", "Check1", "Check2"};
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
        ++savesReported_;
    }
    if (!text.startsWith(kWrongAnswer)) {
        return;
    }
    ++coverage_.wrongAnswerMessages;
    // The message names the answer of the problem on screen.
    ShownProblem problem;
    std::string question;
    const std::string unreadable = readShownProblem(question, problem);
    const QString expected = kWrongAnswer + QString::number(problem.answer) + QLatin1Char('.');
    if (messageFault_.empty() && (!unreadable.empty() || text != expected)) {
        messageFault_ = "\"" + text.toStdString() + "\" shown for the problem \"" + question + "\"";
    }
}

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
    if (!mainWindow()->isEnabled() && visibleDialog() == nullptr) {
        return "the main window is disabled with no save dialog open";
    }
    if (std::string fault = checkScreen(); !fault.empty()) {
        return fault;
    }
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
    if (welcome + setUp + problem + plan != 1) {
        return "not exactly one screen shows (welcome " + std::to_string(welcome) + ", set-up " +
               std::to_string(setUp) + ", problem " + std::to_string(problem) + ", worksheet " +
               std::to_string(plan) + ")";
    }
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

DrillKind RandomInputRun::shownKind() const {
    const Form1& form = program_->form1();
    return {form.control<QComboBox>(QStringLiteral("Combo1"))->currentIndex() + 1,
            form.control<QComboBox>(QStringLiteral("Combo2"))->currentIndex() + 1};
}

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
    // Every file in the home folder was written by the save dialog: each must be a whole,
    // valid worksheet of the plan it was saved from. A failed save leaves none behind.
    std::map<QString, FileStamp> now;
    QDirIterator it(home_.path(), QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat status {};
        if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
            continue;
        }
        now[path] = {status.st_ino, status.st_size,
                     status.st_mtim.tv_sec * 1'000'000'000LL + status.st_mtim.tv_nsec};
    }
    std::set<QString> fresh;
    for (const auto& [path, stamp] : now) {
        const auto before = files_.find(path);
        if (before == files_.end() || !(before->second == stamp)) {
            fresh.insert(path);
        }
    }
    // An answer key comes as a second file beside its worksheet, written with it.
    std::map<QString, QString> answersOf;
    for (const QString& path : fresh) {
        const QString answers = AnswersFilePath(path);
        if (answers != path && fresh.count(answers) != 0) {
            answersOf[answers] = path;
        }
    }
    std::string fault;
    int written = 0;
    for (const QString& path : fresh) {
        const std::string name = QDir(home_.path()).relativeFilePath(path).toStdString();
        if (!planForSaving_) {
            fault = "\"" + name + "\" appeared with no save dialog open";
            break;
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            fault = "\"" + name + "\" cannot be read";
            break;
        }
        const QByteArray bytes = file.readAll();
        std::string problem;
        if (const auto worksheet = answersOf.find(path); worksheet != answersOf.end()) {
            QFile sheet(worksheet->second);
            problem = sheet.open(QIODevice::ReadOnly) ? CheckAnswersFile(sheet.readAll(), bytes)
                                                      : "its worksheet cannot be read";
        } else if (path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
            ++written;
            problem = CheckPdfFile(bytes);
        } else {
            ++written;
            problem = CheckWorksheetFile(bytes.toStdString(), PlanCounts(*planForSaving_));
        }
        if (!problem.empty()) {
            fault = "\"" + name + "\": " + problem;
            break;
        }
        ++coverage_.worksheetsSaved;
    }
    // "File Created!" for each file written, and for no other save.
    if (fault.empty() && written != savesReported_) {
        fault = std::to_string(written) + " worksheet file(s) written, \"File Created!\" shown " +
                std::to_string(savesReported_) + " time(s)";
    }
    files_ = std::move(now);
    if (visibleDialog() == nullptr) {
        planForSaving_.reset();
    }
    return fault;
}

}  // namespace tallimo::testing
