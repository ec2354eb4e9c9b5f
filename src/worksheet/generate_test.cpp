// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/generate_test.h"
#include "window/control_names.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPrinter>
#include <QPushButton>

#include "settings/settings_store.h"
#include "window/control_acts.h"
#include "window/form1.h"
#include "window/message_box.h"
#include "worksheet/composer.h"
#include "worksheet/dialog.h"
#include "worksheet/form2.h"
#include "worksheet/plan_screen.h"
#include "worksheet/printed_worksheet.h"
#include "worksheet/worksheet_page_settings.h"

namespace tallimo {

GenerateTest::GenerateTest(Form1& form, const PlanScreen& plan, SettingsStore& settings,
                           PrinterProvider printers)
    : form_(form), printers_(std::move(printers)) {
    context_.settings = &settings;
    context_.mainWindow = &form;
    context_.mainWindowBackground = form.backgroundPicture();
    context_.cells = plan.cells();
    context_.answerKey = [this] { return answerKeyWanted(); };
    context_.printedHeading = [this] { return printedHeading(); };
    context_.page = [] { return ReadWorksheetPage(TheSettingsStore()); };
    context_.pupilSheets = [&plan] { return plan.pupilSheets(); };
    context_.yield = &yield_;
    // "Generate test" exists once the worksheet controls are built.
    const auto connectGenerate = [this] {
        OnClick(form_.control<QPushButton>(kGenerateTestButton), this,
                [this] { Command10_Click(); });
    };
    connect(&form, &Form1::groupBuilt, this, [connectGenerate](ControlGroup group) {
        if (group == ControlGroup::Worksheet) {
            connectGenerate();
        }
    });
    if (form.isGroupBuilt(ControlGroup::Worksheet)) {
        connectGenerate();
    }
    // Form1 is no dialog, so its default button does not answer Enter by itself: Enter reaches
    // the window when the control with the focus leaves it alone (a focused push button takes it
    // itself), and "Generate test" takes it while it shows.
    form.installEventFilter(this);
}

GenerateTest::~GenerateTest() {
    delete dialog_.data();
}

Dialog* GenerateTest::dialog() const {
    return dialog_.data();
}

bool GenerateTest::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &form_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        auto* command10 = form_.control<QPushButton>(kGenerateTestButton);
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && command10 != nullptr &&
            command10->isVisible() && command10->isEnabled()) {
            command10->click();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void GenerateTest::Command10_Click() {
    if (context_.lock.Held()) {
        return;  // still composing: a second worksheet would share the composer's state
    }
    // The option boxes, with their start-up states, when called before the plan was ever shown.
    form_.ensureGroup(ControlGroup::Worksheet);
    const bool save = form_.control<QCheckBox>(kSaveTextFileBox)->isChecked();
    const bool print = form_.control<QCheckBox>(kPrintTestBox)->isChecked();
    if (!save && !print) {
        //: Neither "Save test in a text file" nor "Print the test" is checked. (The English is
        //: misspelt on purpose.)
        ShowMessage(&form_, QCoreApplication::translate("GenerateTest",
                                                        "You must atleast select one option"));
        return;
    }
    if (save) {
        form_.setEnabled(false);
        Dialog* dialog = loadDialog();
        dialog->show();
        dialog->activateWindow();
    }
    if (print) {
        printWorksheet();
    }
}

Dialog* GenerateTest::loadDialog() {
    if (dialog_ == nullptr) {
        dialog_ = new Dialog(context_);
        connect(dialog_, &Dialog::unloaded, this, [this] {
            unloaded_ = dialog_;
            dialog_ = nullptr;
            unloaded_->deleteLater();
        });
    }
    return dialog_;
}

QPixmap GenerateTest::printedHeading() {
    if (form2_ == nullptr) {
        form2_ = std::make_unique<Form2>();
    }
    return form2_->heading();
}

bool GenerateTest::answerKeyWanted() const {
    const auto* box = form_.control<QCheckBox>(kAnswerKeyBox);
    return box != nullptr && box->isChecked();
}

bool GenerateTest::composePrintable(WorksheetSink& sink) {
    // The printed problems come from the save dialog's side of the composer, so once the page is
    // begun (font, heading, empty lines) printing loads the dialog, hidden, when it is not
    // loaded, with what a load does to the composer.
    loadDialog();
    return GeneratePrintable(TheComposerState(), context_.cells, sink, yield_);
}

std::vector<NamedComposer> GenerateTest::pupilComposers(const std::vector<PupilSheet>& pupils) {
    loadDialog();  // as for one printed worksheet: what a load does to the composer comes first
    std::vector<NamedComposer> composers;
    for (const PupilSheet& sheet : pupils) {
        composers.push_back(
            {QString::fromStdString(sheet.name), [this, &sheet](WorksheetSink& sink) {
                 ComposerState& state = TheComposerState();
                 return GeneratePrintable(
                     state, context_.cells, sink, yield_,
                     PupilSectionChoice(sheet.facts, sheet.today, state.levels));
             }});
    }
    return composers;
}

void GenerateTest::printWorksheet() {
    const std::unique_ptr<QPrinter> printer = printers_ ? printers_() : nullptr;
    if (printer == nullptr) {
        // Said, not skipped: a print that cannot happen must not pass for one that did. Nothing
        // is composed for it; a save asked for as well goes on in its dialog, which is then the
        // window to answer (the main window is disabled while it is open).
        QWidget* parent = form_.isEnabled() || dialog_ == nullptr ? static_cast<QWidget*>(&form_)
                                                                  : dialog_.data();
        //: Shown after "Generate test" with "Print the test" checked, when the system has no
        //: printer.
        ShowMessage(parent, QCoreApplication::translate(
                                "GenerateTest",
                                "No printer is set up, so the test was not printed. You can "
                                "save it as a PDF file instead."));
        return;
    }
    CompositionLock::Hold composing(context_.lock);
    if (!composing.Acquired()) {
        return;
    }
    const QPixmap heading = printedHeading();
    const std::vector<PupilSheet> pupils = context_.pupilSheets();
    try {
        if (pupils.empty()) {
            PrintWorksheet(
                printer.get(), heading,
                [this](WorksheetSink& sink) { return composePrintable(sink); }, answerKeyWanted(),
                context_.page());
        } else {
            PrintPupilWorksheets(printer.get(), heading, pupilComposers(pupils), answerKeyWanted(),
                                 context_.page());
        }
    } catch (const BuildCancelled&) {
        // The program is ending; the job was thrown away.
    }
}

}  // namespace tallimo
