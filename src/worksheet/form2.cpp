// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/form2.h"

#include <QFile>
#include <QLabel>

#include "language/ui_language.h"
#include "window/form1_controls.h"

namespace tallimo {

namespace {

// The printed heading in the language in use; English, and a language without a heading of its
// own, get the "Math Test" picture.
QString HeadingPicturePath(const QString& language) {
    const QString translated = QStringLiteral(":/headings/heading_%1.png").arg(language);
    return QFile::exists(translated) ? translated : QStringLiteral(":/heading.png");
}

}  // namespace

Form2::Form2(QWidget* parent) : QWidget(parent, Qt::Window), picture1_(new QLabel(this)) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Form2"));
    setFixedSize(TwipsToPixels(4680), TwipsToPixels(3210));
    picture1_->setObjectName(QStringLiteral("Picture1"));
    picture1_->setGeometry(TwipsToPixels(QRect(360, 480, 1455, 1215)));
    picture1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture1_->setPixmap(QPixmap(HeadingPicturePath(UiLanguage())));
}

QPixmap Form2::heading() const {
    return picture1_->pixmap();
}

}  // namespace tallimo
