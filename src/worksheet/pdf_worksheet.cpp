// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/pdf_worksheet.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QLocale>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPixmap>

#include "worksheet/file_save.h"
#include "worksheet/worksheet_page_painter.h"

namespace tallimo {

namespace {

// The margins the printing facility gives a PDF printer, so a PDF file's page is the printed one.
constexpr double kMarginPoints = 10;

// Passes what is written on to a target device and remembers when the target took less than it
// was given, as a full disk does; nothing more is passed on after that. The PDF writer itself
// does not look at what its writes return.
class WriteCheckedDevice final : public QIODevice {
  public:
    explicit WriteCheckedDevice(QIODevice& target) : target_(target) {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    bool failed() const { return failed_; }

  protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        if (!failed_ && target_.write(data, size) != size) {
            failed_ = true;
        }
        return failed_ ? -1 : size;
    }

  private:
    QIODevice& target_;
    bool failed_ = false;
};

}  // namespace

QPageSize::PageSizeId PdfPageSizeFor(const QLocale& locale) {
    return locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                   : QPageSize::A4;
}

bool WritePdfWorksheet(QIODevice& device, const QPixmap& heading, const PrintableComposer& compose,
                       bool answerKey, const WorksheetPage& page) {
    WriteCheckedDevice checked(device);
    bool drawn = false;
    {
        QPdfWriter writer(&checked);
        writer.setPageLayout(QPageLayout(
            QPageSize(ChosenPaper(page).value_or(PdfPageSizeFor(QLocale()))), QPageLayout::Portrait,
            QMarginsF(kMarginPoints, kMarginPoints, kMarginPoints, kMarginPoints),
            QPageLayout::Point));
        // A worksheet with a title of its own is named by it in a PDF reader's window and list.
        writer.setTitle(page.title.empty() ? QCoreApplication::translate("Worksheet", "Math Test")
                                           : QString::fromStdString(page.title));
        writer.setCreator(QStringLiteral("Tallimo"));
        WorksheetPagePainter pages(&writer, page);
        if (!pages.begin(heading)) {
            return false;
        }
        drawn = DrawWorksheetPages(pages, compose, answerKey);
        pages.end();  // writes what is left of the document
    }
    return drawn && !checked.failed();
}

SaveResult SavePdfWorksheetFile(const QString& filePath, const QPixmap& heading,
                                const PlanCellText& cells, BuildYield& yield, bool answerKey,
                                const WorksheetPage& page) {
    const auto compose = [&](WorksheetSink& sink) {
        return Compose(TheComposerState(), cells, sink, yield);
    };
    return SaveFile(filePath, [&](QIODevice& device) {
        return WritePdfWorksheet(device, heading, compose, answerKey, page);
    });
}

}  // namespace tallimo
