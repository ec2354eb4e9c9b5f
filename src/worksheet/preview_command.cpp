// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/preview_command.h"
#include "window/control_names.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <memory>
#include <vector>

#include "window/control_acts.h"
#include "window/form1.h"
#include "worksheet/generate_test.h"
#include "worksheet/printed_worksheet.h"
#include "worksheet/recorded_worksheet.h"
#include "worksheet/worksheet_page_painter.h"

namespace tallimo {

namespace {

// One worksheet as it was composed for the preview; no name for the worksheet for anyone.
struct RecordedSheet {
    QString pupilName;
    RecordingSink lines;
};

void DrawRecordedSheets(WorksheetPagePainter& pages, const std::vector<RecordedSheet>& sheets,
                        bool answerKey) {
    const auto replay = [](const RecordingSink& lines) {
        return [&lines](WorksheetSink& sink) { return Replay(lines.entries(), sink); };
    };
    if (sheets.size() == 1 && sheets.front().pupilName.isEmpty()) {
        DrawWorksheetPages(pages, replay(sheets.front().lines), answerKey);
        return;
    }
    std::vector<NamedComposer> named;
    for (const RecordedSheet& sheet : sheets) {
        named.push_back({sheet.pupilName, replay(sheet.lines)});
    }
    DrawPupilWorksheets(pages, named, answerKey);
}

}  // namespace

PreviewCommand::PreviewCommand(Form1& form, GenerateTest& generate)
    : form_(form), generate_(generate) {
    const auto connectPreview = [this] {
        OnClick(form_.control<QPushButton>(kPreviewButton), this, [this] { Command14_Click(); });
    };
    connect(&form, &Form1::groupBuilt, this, [connectPreview](ControlGroup group) {
        if (group == ControlGroup::Worksheet) {
            connectPreview();
        }
    });
    if (form.isGroupBuilt(ControlGroup::Worksheet)) {
        connectPreview();
    }
}

PreviewCommand::~PreviewCommand() {
    delete dialog_.data();
}

void PreviewCommand::Command14_Click() {
    WorksheetContext& context = generate_.context();
    if (dialog_ != nullptr || context.lock.Held()) {
        return;
    }
    // The problems are drawn once: every page the preview draws, and the print made from it,
    // shows the same ones. With a sheet for each pupil, each pupil's sheet is recorded under
    // their name and shown as it would print; otherwise the one worksheet has no name.
    auto recorded = std::make_shared<std::vector<RecordedSheet>>();
    {
        CompositionLock::Hold composing(context.lock);
        if (!composing.Acquired()) {
            return;
        }
        try {
            const std::vector<PupilSheet> pupils = context.pupilSheets();
            if (pupils.empty()) {
                recorded->emplace_back();
                generate_.composePrintable(recorded->back().lines);
            } else {
                for (const NamedComposer& sheet : generate_.pupilComposers(pupils)) {
                    recorded->push_back({sheet.pupilName, {}});
                    sheet.compose(recorded->back().lines);
                }
            }
        } catch (const BuildCancelled&) {
            return;  // the program is ending
        }
    }
    const bool forPupils = !recorded->front().pupilName.isEmpty();
    const WorksheetPage page = forPupils ? PupilSheetsPage(context.page()) : context.page();
    const bool answerKey = context.answerKey();
    const QPixmap heading = context.printedHeading();

    // The system's default printer; where there is none, Qt makes it a PDF file.
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setDocName(QCoreApplication::translate("Worksheet", "Math Test"));
    if (const auto paper = ChosenPaper(page)) {
        printer_->setPageSize(QPageSize(*paper));
    }
    auto* dialog = new QPrintPreviewDialog(printer_.get(), &form_);
    dialog->setObjectName(QStringLiteral("PreviewDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    //: Title of the window that shows the worksheet's pages as they would print.
    dialog->setWindowTitle(QCoreApplication::translate("PreviewCommand", "Preview"));
    connect(dialog, &QPrintPreviewDialog::paintRequested, dialog,
            [recorded, page, answerKey, heading](QPrinter* printer) {
                WorksheetPagePainter pages(printer, page);
                pages.begin(heading);
                DrawRecordedSheets(pages, *recorded, answerKey);
                pages.end();
            });
    dialog_ = dialog;
    dialog->open();
}

}  // namespace tallimo
