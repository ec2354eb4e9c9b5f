// SPDX-License-Identifier: GPL-3.0-or-later
// Every screen in every language: the welcome screen, the drill's set-up and problems (counted),
// "Who is practising?" and a pupil's drill, the plan, the save dialog (for a text file and a PDF
// file), the Settings dialog's tabs and every message the walk brings up. Each visible control's
// text must fit its box and run into nothing; in German, every text that is a word must be German.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <map>
#include <memory>
#include <string>

#include "app/help_viewer.h"
#include "app/program.h"
#include "app/settings_dialog.h"
#include "app/settings_page.h"
#include "drill/drill_mode.h"
#include "drill/who_is_practising.h"
#include "language/ui_catalogs.h"
#include "language/ui_language.h"
#include "settings/settings_store.h"
#include "support/recording_speech.h"
#include "support/temporary_home.h"
#include "support/text_fit.h"
#include "window/form1_controls.h"
#include "window/message_box.h"
#include "window/window_scale.h"
#include "worksheet/dialog.h"
#include "worksheet/folder_list.h"
#include "worksheet/generate_test.h"

namespace tallimo {
namespace {

using testing::TextFit;

class ViewerThatNeverStarts final : public HelpViewerStarter {
  public:
    bool StartDetached(const QString&, const QStringList&) override { return false; }
};

// The save dialog's drives and folders are the user's, not the program's texts.
const QStringList kDialogUserContent{QStringLiteral("Drive1"), QStringLiteral("Dir1")};

// The Settings dialog's Levels tab, box by box, and the messages of an OK it refuses; then a
// level of the teacher's, so the screens that follow show "Your own levels".
void WalkLevelsTab(TextFit& fit, SettingsDialog& dialog) {
    fit.measure(QStringLiteral("settings"), dialog);
    SettingsPage* levels = dialog.pages().at(0);
    fit.measure(QStringLiteral("levels tab"), *levels);
    const QList<QGroupBox*> boxes = levels->findChildren<QGroupBox*>();
    EXPECT_EQ(boxes.size(), 4);
    for (int i = 0; i < boxes.size(); ++i) {
        fit.measure(QStringLiteral("levels tab box %1").arg(i + 1), *boxes[i]);
    }
    const QList<QLineEdit*> numbers = levels->findChildren<QLineEdit*>();
    ASSERT_EQ(numbers.size(), 24);
    numbers[0]->setText(QStringLiteral("2-5, x"));
    dialog.accept();  // no list of numbers
    numbers[0]->setText(QStringLiteral("7"));
    numbers[1]->setText(QStringLiteral("1-9"));
    const QList<QCheckBox*> rules = levels->findChildren<QCheckBox*>();
    for (QCheckBox* rule : rules) {
        rule->setChecked(true);
    }
    numbers[1]->setText(QStringLiteral("3-9"));
    dialog.accept();  // 7 and 3-9 always carry
    numbers[1]->setText(QStringLiteral("0-2"));
    dialog.accept();
    EXPECT_FALSE(dialog.isVisible());
}

// Walks the program in the language given, measuring each screen and each message it shows, with
// the window made large enough for the scale given.
TextFit WalkEveryScreen(const QString& language, int scale = kStandardScale) {
    TextFit fit;
    SetUiLanguage(language);
    const UiCatalogs catalogs;
    EXPECT_EQ(catalogs.translated(), language != QLatin1String("en")) << language.toStdString();

    QStringList messages;
    const ScopedMessageHandler recorder([&](const QString& text) { messages << text; });
    testing::TemporaryHome home;
    // Each language's walk starts with a new user's settings of its own: it sets a level, and no
    // later walk or test may find it.
    const QTemporaryDir config;
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    ResetSettingsStore();
    ViewerThatNeverStarts viewer;
    ProgramSeams seams;
    seams.helpViewer = &viewer;
    seams.helpFolders = {home.filePath(QStringLiteral("no help here"))};
    seams.printers = [] { return std::unique_ptr<QPrinter>(); };  // no printer set up
    // Reading aloud is not available: the Drill tab shows its box disabled.
    testing::RecordingSpeech speech(QStringLiteral("-"));
    seams.speech = &speech;
    const QTemporaryDir data;
    seams.pupilRecordPath = data.filePath(QStringLiteral("pupils.sqlite"));
    Program program(seams);
    program.show();
    Form1& form = program.form1();
    // The drill counts the answers: the tally on the problem screen, the summary on leaving.
    DrillOptions counting;
    counting.countAnswers = true;
    counting.bringBackMissed = true;
    program.drillMode().setOptions(counting);
    if (scale != kStandardScale) {
        form.resize(Form1ClientSize(scale));
        EXPECT_TRUE(QTest::qWaitFor([&] { return form.scalePercent() == scale; }, 2000)) << scale;
    }
    const auto click = [&](const char* name) {
        form.control<QPushButton>(QLatin1String(name))->click();
    };
    fit.measure(QStringLiteral("welcome"), form);

    click("Command1");
    fit.measure(QStringLiteral("drill set-up"), form);
    bool settingsShown = false;
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<SettingsDialog*>(QApplication::activeModalWidget())) {
            settingsShown = true;
            WalkLevelsTab(fit, *dialog);
            if (dialog->isVisible()) {
                dialog->reject();  // what the walk left open
            }
        }
    });
    click("Command12");
    EXPECT_TRUE(settingsShown);
    fit.measure(QStringLiteral("drill set-up, own levels"), form);
    click("startbutton");  // Addition, Medium, multiple choice
    fit.measure(QStringLiteral("drill problem"), form);
    const DrillState& state = form.drillState();
    for (int slot = 1; slot <= 4; ++slot) {
        if (QString::number(state.choices[slot]) !=
            QString::fromStdString(state.expectedAnswerText)) {
            click(QStringLiteral("Command%1").arg(slot + 4).toLatin1().constData());
            break;  // the wrong-answer message
        }
    }
    fit.measure(QStringLiteral("drill tally"), form);
    click("Command1");  // the summary, with the problem to practise again
    form.control<QComboBox>(QStringLiteral("Combo3"))->setCurrentIndex(1);
    click("startbutton");
    form.control<QLineEdit>(QStringLiteral("Text1"))->setText(QStringLiteral("123456"));
    fit.measure(QStringLiteral("drill typed answer"), form);

    // A pupil practises: "Who is practising?", then their name on the set-up and problem screens.
    program.pupilRecord().create().AddPupil({"walk-pupil", "Ana", {}});
    click("Command1");
    WhoIsPractising* chooser = program.drillMode().whoIsPractising();
    EXPECT_NE(chooser, nullptr);
    if (chooser != nullptr) {
        fit.measure(QStringLiteral("who is practising"), *chooser);
        chooser->buttons().front()->click();
    }
    fit.measure(QStringLiteral("drill set-up, pupil"), form);
    click("startbutton");
    fit.measure(QStringLiteral("drill problem, pupil"), form);

    click("Command2");
    fit.measure(QStringLiteral("plan"), form);
    auto* save = form.control<QCheckBox>(QStringLiteral("Check1"));
    auto* print = form.control<QCheckBox>(QStringLiteral("Check2"));
    save->setChecked(false);
    print->setChecked(false);
    click("Command10");  // neither option
    print->setChecked(true);
    click("Command10");  // printing, with no printer
    print->setChecked(false);
    save->setChecked(true);
    click("Command10");
    Dialog* dialog = program.generateTest().dialog();
    EXPECT_NE(dialog, nullptr);
    if (dialog != nullptr) {
        fit.measure(QStringLiteral("save dialog"), *dialog, kDialogUserContent);
        auto* type = dialog->findChild<QComboBox*>(QStringLiteral("Combo1"));
        type->setCurrentIndex(1);
        dialog->Combo1_Click();  // a PDF file, asked for in its own words
        fit.measure(QStringLiteral("save dialog, PDF file"), *dialog, kDialogUserContent);
        type->setCurrentIndex(0);
        dialog->Combo1_Click();
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("Text1"));
        name->setText(QStringLiteral("no such folder/sheet.txt"));
        dialog->OKButton_Click();  // the file cannot be created
        // Created, in a folder that is then taken away, so the dialog does not open there again.
        QDir(home.path()).mkdir(QStringLiteral("sheets"));
        dialog->findChild<FolderList*>(QStringLiteral("Dir1"))
            ->open(home.filePath(QStringLiteral("sheets")));
        name->setText(QStringLiteral("sheet.txt"));
        dialog->OKButton_Click();
        QDir(home.filePath(QStringLiteral("sheets"))).removeRecursively();
    }
    // A home that is not there: the dialog cannot open its folder.
    const QByteArray savedHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home.filePath(QStringLiteral("gone"))));
    click("Command10");
    qputenv("HOME", savedHome);
    if (Dialog* again = program.generateTest().dialog()) {
        again->CancelButton_Click();
    }
    click("Command4");  // Help, whose viewer does not start
    // A save that could not put the earlier file back says so; a walk on a sound disk never gets
    // there.
    messages << QCoreApplication::translate(
        "Dialog", "Could not create the file. The earlier file could not be restored.");
    {
        SettingsDialog settings(TheSettingsStore(), PupilsServices{&program.pupilRecord(), {}},
                                &form);
        settings.show();
        for (int tab = 0; tab < settings.tabs()->count(); ++tab) {
            settings.tabs()->setCurrentIndex(tab);
            fit.measure(QStringLiteral("settings, tab %1").arg(tab + 1), settings);
        }
    }
    qputenv("XDG_CONFIG_HOME", savedConfig);
    ResetSettingsStore();

    EXPECT_GE(messages.size(), 9) << language.toStdString() << ": "
                                  << messages.join(" | ").toStdString();
    for (int i = 0; i < messages.size(); ++i) {
        const std::unique_ptr<QMessageBox> box = MakeMessageBox(&form, messages[i]);
        box->show();
        fit.measure(QStringLiteral("message %1").arg(i + 1), *box);
    }
    return fit;
}

bool HasLetters(const QString& text) {
    for (const QChar c : text) {
        if (c.isLetter()) {
            return true;
        }
    }
    return false;
}

class TextsFit : public ::testing::Test {
  protected:
    void TearDown() override {
        SetUiLanguage(QStringLiteral("en"));
        TheSettingsStore().remove(QStringLiteral("Window/Scale"));
        SetWindowScalePercent(kStandardScale);
    }
};

// The English window keeps its layout as it was made, and two operations were always wider than
// their list: the closed list shows "Substracti" and "Multiplica". Every other text fits.
const QStringList kEnglishAsItWasMade{
    QStringLiteral("drill set-up: Combo1: \"Substraction\" "),
    QStringLiteral("drill set-up: Combo1: \"Multiplication\" "),
    QStringLiteral("drill set-up, own levels: Combo1: \"Substraction\" "),
    QStringLiteral("drill set-up, own levels: Combo1: \"Multiplication\" "),
    QStringLiteral("drill set-up, pupil: Combo1: \"Substraction\" "),
    QStringLiteral("drill set-up, pupil: Combo1: \"Multiplication\" ")};

QStringList UnexpectedFaults(const QString& language, const TextFit& fit);

bool MadeSo(const QString& language, const QString& fault) {
    if (language != QLatin1String("en")) {
        return false;
    }
    for (const QString& known : kEnglishAsItWasMade) {
        if (fault.startsWith(known)) {
            return true;
        }
    }
    return false;
}

QStringList UnexpectedFaults(const QString& language, const TextFit& fit) {
    QStringList faults;
    for (const QString& fault : fit.faults()) {
        if (!MadeSo(language, fault)) {
            faults << fault;
        }
    }
    return faults;
}

QStringList EveryLanguage() {
    QStringList languages{QStringLiteral("en")};
    languages << TranslatedLanguages();
    return languages;
}

TEST_F(TextsFit, EveryTextFitsItsControlOnEveryScreenInEveryLanguage) {
    for (const QString& language : EveryLanguage()) {
        const TextFit fit = WalkEveryScreen(language);
        const QStringList faults = UnexpectedFaults(language, fit);
        EXPECT_TRUE(faults.isEmpty())
            << language.toStdString() << ": " << faults.first().toStdString() << "\n("
            << faults.size() << " in all)\n"
            << faults.join(QLatin1Char('\n')).toStdString();
    }
}

// Larger, the fonts grow with the places: every text still fits, in every language.
class TextsFitLarger : public TextsFit, public ::testing::WithParamInterface<int> {};

TEST_P(TextsFitLarger, EveryTextFitsAtThisScale) {
    const int scale = GetParam();
    for (const QString& language : EveryLanguage()) {
        const TextFit fit = WalkEveryScreen(language, scale);
        const QStringList faults = UnexpectedFaults(language, fit);
        EXPECT_TRUE(faults.isEmpty())
            << scale << " %, " << language.toStdString() << ": " << faults.first().toStdString()
            << "\n(" << faults.size() << " in all)\n"
            << faults.join(QLatin1Char('\n')).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLargerStep, TextsFitLarger,
                         ::testing::Values(125, 150, 200, 250, 300));

TEST_F(TextsFit, InGermanEveryWordOnEveryScreenIsGerman) {
    const TextFit english = WalkEveryScreen(QStringLiteral("en"));
    const TextFit german = WalkEveryScreen(QStringLiteral("de"));
    std::map<QString, QString> englishAt;
    for (const testing::ShownText& shown : english.shown()) {
        englishAt[shown.place] = shown.text;
    }
    // The same in German: the program's name, OK, Start, the file names it suggests, the sign
    // "x", the paper A4, the sizes of print and the pupil's name.
    const QStringList sameInGerman{
        QStringLiteral("Tallimo"),      QStringLiteral("OK"),           QStringLiteral("Start"),
        QStringLiteral("mathtest.txt"), QStringLiteral("mathtest.pdf"), QStringLiteral("x"),
        QStringLiteral("A4"),           QStringLiteral("12 pt"),        QStringLiteral("14 pt"),
        QStringLiteral("18 pt"),        QStringLiteral("24 pt"),        QStringLiteral("Ana")};
    int compared = 0;
    for (const testing::ShownText& shown : german.shown()) {
        const auto found = englishAt.find(shown.place);
        ASSERT_NE(found, englishAt.end()) << "only in German: " << shown.place.toStdString();
        if (!HasLetters(found->second) || sameInGerman.contains(found->second)) {
            continue;
        }
        ++compared;
        EXPECT_NE(shown.text, found->second) << shown.place.toStdString() << " is still English";
    }
    EXPECT_EQ(german.shown().size(), english.shown().size());
    EXPECT_GT(compared, 40);
}

}  // namespace
}  // namespace tallimo
