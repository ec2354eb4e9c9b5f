// SPDX-License-Identifier: GPL-3.0-or-later
// "Preview" (Command14) on the worksheet screen: the worksheet as it would print now (the plan,
// the "Answer key" box, the page settings and, where asked for, a sheet for each pupil), composed
// once and shown in Qt's print preview, whose pages can be zoomed and leafed through. Its print
// button prints exactly the problems shown, through the system's print dialog. It opens with no
// printer set up too.
#pragma once

#include <QObject>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <memory>

namespace tallimo {

class Form1;
class GenerateTest;

class PreviewCommand final : public QObject {
    Q_OBJECT
  public:
    PreviewCommand(Form1& form, GenerateTest& generate);
    ~PreviewCommand() override;

    // Composes the worksheet and opens the preview over the main window, without waiting for it
    // to close. Nothing happens while a worksheet is being composed or a preview is open.
    void Command14_Click();

    // The preview while it is open; null otherwise.
    QPrintPreviewDialog* dialog() const { return dialog_.data(); }

  private:
    Form1& form_;
    GenerateTest& generate_;
    std::unique_ptr<QPrinter> printer_;
    QPointer<QPrintPreviewDialog> dialog_;
};

}  // namespace tallimo
