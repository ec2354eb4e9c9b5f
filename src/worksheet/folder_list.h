// SPDX-License-Identifier: GPL-3.0-or-later
// Dir1 of the save dialog: the opened folder's ancestors from the root down, then its subfolders.
// Double-clicking a folder (or Enter on it) opens it; the folder that counts is the opened one,
// not one that is merely highlighted.
#pragma once

#include <QString>
#include <QTreeWidget>

namespace tallimo {

class FolderList final : public QTreeWidget {
    Q_OBJECT
  public:
    explicit FolderList(QWidget* parent = nullptr);

    // The opened folder; empty until one was opened.
    QString path() const { return path_; }

    // Opens the folder and lists it. False, with the list left as it was, when the folder does
    // not exist or cannot be read.
    bool open(const QString& folder);

  signals:
    // A folder chosen in the list could not be opened.
    void openFailed(const QString& folder);

  protected:
    // Enter opens the highlighted folder, as a double-click does, and goes no further: in the
    // save dialog it must not also save.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void list(const QString& folder, const QStringList& subfolders);

    QString path_;
};

}  // namespace tallimo
