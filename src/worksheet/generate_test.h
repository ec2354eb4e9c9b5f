// SPDX-License-Identifier: GPL-3.0-or-later
// "Generate test" (Command10, also Enter while it shows): the plan becomes a worksheet file
// through the save dialog, a printed worksheet at once, or both, as the two option boxes say,
// each with its answer key when "Answer key" is checked. Without a printer, a print says so.
// A click while a worksheet is still being composed is ignored.
#pragma once

#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>

#include "window/event_loop_yield.h"
#include "worksheet/printed_worksheet.h"
#include "worksheet/pupil_sheet.h"
#include "worksheet/system_printer.h"
#include "worksheet/worksheet_context.h"

namespace tallimo {

class Dialog;
class Form1;
class Form2;
class PlanScreen;
class SettingsStore;

class GenerateTest final : public QObject {
    Q_OBJECT
  public:
    GenerateTest(Form1& form, const PlanScreen& plan, SettingsStore& settings,
                 PrinterProvider printers = DefaultSystemPrinter);
    ~GenerateTest() override;

    void Command10_Click();

    // Where printed worksheets go from now on.
    void setPrinterProvider(PrinterProvider printers) { printers_ = std::move(printers); }
    // The save dialog while it is loaded, shown or not; null otherwise.
    Dialog* dialog() const;
    // Form2 once a worksheet has been printed or saved as a PDF file; null before.
    Form2* form2() const { return form2_.get(); }

    // What the worksheet windows share, for the preview.
    WorksheetContext& context() { return context_; }
    // Composes the printed problems as printing does (loading the save dialog, hidden, first).
    bool composePrintable(WorksheetSink& sink);
    // What composes each pupil's printed worksheet, as printing does; the sheets must outlive
    // them.
    std::vector<NamedComposer> pupilComposers(const std::vector<PupilSheet>& pupils);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Dialog* loadDialog();
    void printWorksheet();
    // Form2's picture; Form2 is made the first time a page needs it.
    QPixmap printedHeading();
    bool answerKeyWanted() const;

    Form1& form_;
    EventLoopYield yield_;
    WorksheetContext context_;
    PrinterProvider printers_;
    QPointer<Dialog> dialog_;
    QPointer<Dialog> unloaded_;
    std::unique_ptr<Form2> form2_;
};

}  // namespace tallimo
