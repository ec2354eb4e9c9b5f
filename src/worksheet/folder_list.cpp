// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/folder_list.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStyle>

namespace tallimo {

namespace {

// Each item keeps its folder's absolute path under this role; the text shown is only the folder's
// own name, or the root in native separators.
constexpr int kPathRole = Qt::UserRole;

QTreeWidgetItem* FolderItem(const QString& text, const QString& path, const QIcon& icon) {
    auto* item = new QTreeWidgetItem(QStringList{text});
    item->setData(0, kPathRole, path);
    item->setIcon(0, icon);
    return item;
}

}  // namespace

FolderList::FolderList(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    setIndentation(8);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Activating the folder already opened does nothing; one that fails to open leaves the list as
    // it was and is reported through openFailed.
    connect(this, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        const QString folder = item->data(0, kPathRole).toString();
        if (folder != path_ && !open(folder)) {
            emit openFailed(folder);
        }
    });
}

// The base class turns Enter on the current item into itemActivated, which opens it, and may leave
// the event ignored; accepting it keeps Enter from going past the list.
void FolderList::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QTreeWidget::keyPressEvent(event);
    if (enter && currentItem() != nullptr) {
        event->accept();
    }
}

bool FolderList::open(const QString& folder) {
    const QFileInfo info(folder);
    if (folder.isEmpty() || !info.isDir() || !info.isReadable() || !info.isExecutable()) {
        return false;
    }
    // Cleaned and made absolute, so that splitting on '/' yields every ancestor: a relative
    // "x/../maths" read from /data becomes "/data/maths".
    const QString cleaned = QDir::cleanPath(info.absoluteFilePath());
    const QStringList subfolders =
        QDir(cleaned).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    path_ = cleaned;
    list(cleaned, subfolders);
    return true;
}

void FolderList::list(const QString& folder, const QStringList& subfolders) {
    clear();
    const QIcon openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);

    // One item per ancestor, each the child of the one above it, down to the opened folder.
    QString ancestorPath = QDir::rootPath();
    QTreeWidgetItem* opened =
        FolderItem(QDir::toNativeSeparators(ancestorPath), ancestorPath, openIcon);
    addTopLevelItem(opened);
    // For "/data/maths" the chain is the root, then "data" with path "/data", then "maths", under
    // which the subfolders hang with the closed icon.
    for (const QString& name : folder.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        ancestorPath = QDir(ancestorPath).filePath(name);
        auto* child = FolderItem(name, ancestorPath, openIcon);
        opened->addChild(child);
        opened = child;
    }
    const QDir dir(folder);
    for (const QString& name : subfolders) {
        opened->addChild(FolderItem(name, dir.filePath(name), closedIcon));
    }
    // Items cannot be expanded by hand, so every item is expanded here; the opened folder is made
    // current and scrolled to the top.
    expandAll();
    setCurrentItem(opened);
    scrollToItem(opened, QAbstractItemView::PositionAtTop);
}

}  // namespace tallimo
