// SPDX-License-Identifier: GPL-3.0-or-later
// The Settings dialog with a page of the test's own: OK stores every page's values once all can be
// kept, Cancel and Escape store nothing, and Enter is OK unless a focused button takes it. Through
// the real window, the Settings buttons open it and only OK says the settings changed. In every
// language its check boxes read differently, so a teacher can tell them apart.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <map>
#include <string>
#include <vector>

#include "app/program.h"
#include "app/settings_command.h"
#include "app/settings_dialog.h"
#include "app/settings_page.h"
#include "language/ui_catalogs.h"
#include "language/ui_language.h"
#include "settings/settings_store.h"
#include "window/message_box.h"

namespace tallimo {
namespace {

// The one key the test page reads and writes. Each case removes it first, so Stored() returning
// "(none)" means the dialog wrote nothing.
const QString kKey = QStringLiteral("Test/Value");

// One text box, which may not be left empty, and a button of the page's own.
class TestPage final : public SettingsPage {
  public:
    // The layout, the box and the button are all given the page as parent, so Qt frees them with
    // the page.
    TestPage() {
        auto* layout = new QVBoxLayout(this);
        box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("Box"));
        other = new QPushButton(QStringLiteral("Other"), this);
        other->setObjectName(QStringLiteral("Other"));
        layout->addWidget(box);
        layout->addWidget(other);
        // Counts clicks on the page's own button, so a case can show that Enter went to this
        // button and not to OK.
        QObject::connect(other, &QPushButton::clicked, this, [this] { ++otherClicks; });
    }
    QString title() const override { return QStringLiteral("Test"); }
    // With the key removed, load yields "start". Each case checks for that text after show()
    // before changing it.
    void load(const SettingsStore& store) override {
        box->setText(store.readString(kKey, QStringLiteral("start")));
    }
    // Returns null when the value can be kept. Otherwise it fills the message and returns the
    // control to focus; the refused-OK test shows the dialog putting up that message and focusing
    // the box.
    QWidget* invalidControl(QString* message) const override {
        if (!box->text().isEmpty()) {
            return nullptr;
        }
        *message = QStringLiteral("Write something.");
        return box;
    }
    // Writes the box's text exactly as typed, so Stored() sees "changed" or "now" verbatim.
    void store(SettingsStore& store) const override { store.write(kKey, box->text()); }

    QLineEdit* box;
    QPushButton* other;
    int otherClicks = 0;
};

// Uses the shared settings store. messages collects every text sent to the message handler, so a
// case can check that nothing was shown.
class SettingsDialogTest : public ::testing::Test {
  protected:
    std::string Stored() { return store.readString(kKey, QStringLiteral("(none)")).toStdString(); }

    SettingsStore& store = TheSettingsStore();
    QStringList messages;
    ScopedMessageHandler recordMessages{[this](const QString& text) { messages << text; }};
};

TEST_F(SettingsDialogTest, OkKeepsTheChangesCancelAndEscapeDropThemEnterIsOkUnlessAButtonTakesIt) {
    struct Case {
        const char* how;
        const char* focused;  // the control Enter or Escape goes to; null: a click on it
        const char* clicked;
        Qt::Key key;
        bool stillOpen;
        const char* stored;
        int otherClicks;
    };
    // stored is what Stored() must return afterwards, and "changed" also means the dialog closed
    // as Accepted. For example, Enter on the page's button clicks it once, leaves the dialog open
    // and stores nothing.
    const Case cases[] = {
        {"OK clicked", nullptr, "OK", Qt::Key_unknown, false, "changed", 0},
        {"Cancel clicked", nullptr, "Cancel", Qt::Key_unknown, false, "(none)", 0},
        {"Escape in the box", "Box", nullptr, Qt::Key_Escape, false, "(none)", 0},
        {"Enter in the box", "Box", nullptr, Qt::Key_Return, false, "changed", 0},
        {"keypad Enter in the box", "Box", nullptr, Qt::Key_Enter, false, "changed", 0},
        {"Enter on the page's button", "Other", nullptr, Qt::Key_Return, true, "(none)", 1},
        {"Enter on Cancel", "Cancel", nullptr, Qt::Key_Return, false, "(none)", 0},
        {"Escape on the page's button", "Other", nullptr, Qt::Key_Escape, false, "(none)", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Starts each case from an empty key, so load shows "start" and an unsaved change leaves
        // "(none)".
        store.remove(kKey);
        auto* page = new TestPage;
        SettingsDialog dialog(store, {page}, nullptr);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        // Key clicks reach the dialog only once its window is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        EXPECT_EQ(dialog.windowTitle().toStdString(), "Settings");
        EXPECT_EQ(dialog.tabs()->tabText(0).toStdString(), "Test");
        EXPECT_EQ(page->box->text().toStdString(), "start");
        page->box->setText(QStringLiteral("changed"));

        if (c.clicked != nullptr) {
            for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
                // Ampersands are removed before comparing, so a caption with a mnemonic such as
                // "&OK" still matches "OK".
                if (button->text().remove('&') == QLatin1String(c.clicked)) {
                    button->click();
                }
            }
        } else {
            QWidget* target = dialog.findChild<QWidget*>(QLatin1String(c.focused));
            if (target == nullptr) {  // the dialog's own buttons are known by their captions
                for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
                    if (button->text().remove('&') == QLatin1String(c.focused)) {
                        target = button;
                    }
                }
            }
            ASSERT_NE(target, nullptr);
            target->setFocus(Qt::TabFocusReason);
            // Checks that focus really moved, since a key sent elsewhere would let the case pass
            // without testing its control.
            ASSERT_EQ(QApplication::focusWidget(), target);
            QTest::keyClick(target, c.key);
        }
        EXPECT_EQ(dialog.isVisible(), c.stillOpen);
        if (!c.stillOpen) {
            // result() is only checked when the dialog closed; a stored "changed" must pair with
            // Accepted, anything else with Rejected.
            EXPECT_EQ(dialog.result(),
                      std::string(c.stored) == "changed" ? QDialog::Accepted : QDialog::Rejected);
        }
        EXPECT_EQ(Stored(), c.stored);
        EXPECT_EQ(page->otherClicks, c.otherClicks);
        // None of these cases may bring up a message.
        EXPECT_TRUE(messages.isEmpty());
    }
}

// Calls accept() with the box empty. The dialog must refuse, show the page's message, move focus
// to the box and store nothing; once text is typed, Enter in the box accepts.
TEST_F(SettingsDialogTest, OkWithAValueThatCannotBeKeptStaysOpenOnThatControl) {
    auto* page = new TestPage;
    SettingsDialog dialog(store, {page}, nullptr);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    page->box->clear();
    // Focus starts on the other button, so finding it on the box afterwards shows the dialog moved
    // it.
    page->other->setFocus();
    dialog.accept();
    EXPECT_EQ(messages, QStringList{QStringLiteral("Write something.")});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), page->box);
    EXPECT_EQ(Stored(), "(none)");
    QTest::keyClicks(page->box, QStringLiteral("now"));
    QTest::keyClick(page->box, Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(Stored(), "now");
}

// The real buttons: the dialog opens over the main window and waits; Escape says nothing
// changed, Enter (OK) that the settings changed.
TEST_F(SettingsDialogTest, TheSettingsButtonsOpenTheDialogAndOnlyOkSaysTheSettingsChanged) {
    Program program;
    program.show();
    QApplication::setActiveWindow(&program.form1());
    // The spy counts across every case, so changes is a running total: 0, 1, 1, 2 as only the
    // Return cases add one.
    QSignalSpy changed(&program.settingsCommand(), &SettingsCommand::settingsChanged);
    struct Case {
        const char* screen;
        const char* button;
        Qt::Key key;
        int changes;
    };
    const Case cases[] = {{"Command1", "Command12", Qt::Key_Escape, 0},
                          {"Command1", "Command12", Qt::Key_Return, 1},
                          {"Command2", "Command13", Qt::Key_Escape, 1},
                          {"Command2", "Command13", Qt::Key_Return, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        program.form1().control<QPushButton>(QLatin1String(c.screen))->click();
        auto* button = program.form1().control<QPushButton>(QLatin1String(c.button));
        ASSERT_TRUE(button->isVisible());
        bool seen = false;
        // The button's click opens the modal dialog and waits in its event loop. This zero-delay
        // timer fires inside that loop, checks the dialog and sends the key that closes it.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<SettingsDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            // seen is set only if the dialog is modal and its parent is the main window.
            seen = dialog->isModal() && dialog->parentWidget() == &program.form1();
            // The key goes to the dialog's focused control, or to the dialog itself when nothing
            // inside has focus.
            QTest::keyClick(dialog->focusWidget() != nullptr ? dialog->focusWidget() : dialog,
                            c.key);
        });
        button->click();
        EXPECT_TRUE(seen);
        EXPECT_EQ(changed.count(), c.changes);
        // Once click() returns, no modal dialog may remain.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

TEST(SettingsDialogTexts, InEveryLanguageNoTwoCheckBoxesReadTheSame) {
    QStringList languages = TranslatedLanguages();
    languages.prepend(QStringLiteral("en"));
    for (const QString& language : languages) {
        SCOPED_TRACE(language.toStdString());
        SetUiLanguage(language);
        const UiCatalogs catalogs;
        SettingsDialog dialog(TheSettingsStore(), nullptr);
        // Counts the check boxes per caption; any count above one means two boxes read alike.
        std::map<QString, int> boxesReading;
        for (const QCheckBox* box : dialog.findChildren<QCheckBox*>()) {
            ++boxesReading[box->text()];
        }
        for (const auto& [text, boxes] : boxesReading) {
            EXPECT_EQ(boxes, 1) << boxes << " boxes read \"" << text.toStdString() << "\"";
        }
        // Requiring at least three captions keeps the test from passing when no boxes are found.
        EXPECT_GE(boxesReading.size(), 3u);
    }
    // Puts English back so later tests start in the default language.
    SetUiLanguage(QStringLiteral("en"));
}

// On a school machine whose settings are locked, or whose school file cannot be read (a folder in
// its place holds for root too), neither screen shows a Settings button.
TEST_F(SettingsDialogTest, ALockedSchoolFileHidesTheSettingsButtons) {
    const QString school =
        qEnvironmentVariable("XDG_CONFIG_DIRS") + QStringLiteral("/Tallimo/Tallimo.conf");
    // Three spellings of a lock, then null for a folder standing where the file should be. The
    // folder case comes last, since QFile::remove takes away only files.
    const char* const locks[] = {"[General]\nLocked=true\n", "[General]\nLocked=1\n",
                                 "[General]\nLocked=true # set by IT\n", nullptr};
    for (const char* lock : locks) {
        SCOPED_TRACE(lock != nullptr ? lock : "a folder in place of the file");
        QFile::remove(school);
        if (lock == nullptr) {
            ASSERT_TRUE(QDir().mkpath(school));
        } else {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(school).path()));
            QFile file(school);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(lock);
        }
        // Makes the store read the school file afresh for this case.
        ResetSettingsStore();
        // Unlocked, open() below would show the dialog and wait for it.
        ASSERT_TRUE(TheSettingsStore().isLocked());
        Program program;
        program.show();
        Form1& form = program.form1();
        // A button not built yet shows nowhere either.
        const auto shown = [&form](const char* name) {
            const QWidget* button = form.control<QWidget>(QLatin1String(name));
            return button != nullptr && button->isVisible();
        };
        // Each screen is visited twice, so hiding also holds when a screen is shown again.
        for (const char* screen : {"Command1", "Command2", "Command1", "Command2"}) {
            form.control<QPushButton>(QLatin1String(screen))->click();
            EXPECT_FALSE(shown("Command12")) << screen;
            EXPECT_FALSE(shown("Command13")) << screen;
        }
        // Command10 is visible, which shows the plan screen is up and the Settings button there is
        // hidden, not merely off screen.
        EXPECT_TRUE(form.control<QPushButton>(QStringLiteral("Command10"))->isVisible());
        // When locked, open() returns false without showing the dialog, so the test does not wait.
        EXPECT_FALSE(program.settingsCommand().open());
    }
}

}  // namespace
}  // namespace tallimo
