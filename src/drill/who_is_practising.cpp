// SPDX-License-Identifier: GPL-3.0-or-later
#include "drill/who_is_practising.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <cmath>

#include "window/form1_controls.h"
#include "window/window_background.h"
#include "window/window_font.h"

namespace tallimo {

namespace {

// A pupil's button is as large as the drill's answer buttons are tall, and wide enough for a
// long first name; the buttons of a large class fill rows of up to four.
constexpr int kButtonWidthTwips = 2100;
constexpr int kButtonHeightTwips = 615;
constexpr double kButtonPoints = 12;
constexpr double kHeadingPoints = 18;
constexpr int kMostColumns = 4;

QPushButton* LargeButton(const QString& name, QWidget* parent) {
    // A name is shown as typed: an "&" is no keyboard mark here.
    QString caption = name;
    caption.replace(QLatin1Char('&'), QLatin1String("&&"));
    auto* button = new QPushButton(caption, parent);
    button->setAccessibleName(name);
    button->setFont(WindowFont(kButtonPoints, true));
    button->setMinimumSize(TwipsToPixels(kButtonWidthTwips), TwipsToPixels(kButtonHeightTwips));
    button->setAutoDefault(true);
    return button;
}

}  // namespace

WhoIsPractising::WhoIsPractising(const std::vector<Pupil>& pupils, const QString& problem,
                                 const QImage& background, QWidget* parent)
    : QDialog(parent), pupils_(pupils), background_(background) {
    setObjectName(QStringLiteral("WhoIsPractising"));
    //: Title of the window that opens with "Exercise" when the teacher has added pupils, and
    //: the question in large letters above the pupils' names in it.
    const QString question = QCoreApplication::translate("WhoIsPractising", "Who is practising?");
    setWindowTitle(question);
    setFont(WindowFont(8.25));
    auto* layout = new QVBoxLayout(this);
    // The question inside the window too, large and first: a window manager draws the title bar
    // small, and a kiosk session none; a screen reader reads it before the names.
    auto* heading = new QLabel(question, this);
    heading->setObjectName(QStringLiteral("whoIsPractisingHeading"));
    heading->setAccessibleName(question);
    heading->setAlignment(Qt::AlignHCenter);
    heading->setFont(WindowFont(kHeadingPoints, true));
    layout->addWidget(heading);
    if (!problem.isEmpty()) {
        auto* line = new QLabel(problem, this);
        line->setObjectName(QStringLiteral("recordProblem"));
        line->setWordWrap(true);
        line->setFont(WindowFont(kButtonPoints * 0.75, true));
        layout->addWidget(line);
    }

    auto* grid = new QWidget;
    auto* cells = new QGridLayout(grid);
    const int count = static_cast<int>(pupils_.size()) + 1;
    const int columns = std::clamp(
        static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count)))), 1, kMostColumns);
    for (std::size_t i = 0; i < pupils_.size(); ++i) {
        QPushButton* button = LargeButton(QString::fromStdString(pupils_[i].name), grid);
        connect(button, &QPushButton::clicked, this, [this, i] { choose(pupils_[i]); });
        buttons_.push_back(button);
    }
    //: The last button of "Who is practising?": a child not on the list practises, and nothing
    //: is recorded.
    QPushButton* someoneElse =
        LargeButton(QCoreApplication::translate("WhoIsPractising", "Someone else"), grid);
    someoneElse->setObjectName(QStringLiteral("someoneElseButton"));
    connect(someoneElse, &QPushButton::clicked, this, [this] { choose(std::nullopt); });
    buttons_.push_back(someoneElse);
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        const int index = static_cast<int>(i);
        cells->addWidget(buttons_[i], index / columns, index % columns);
    }

    auto* scroll = new QScrollArea(this);
    scroll->setWidget(grid);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The window's texture shows between the buttons.
    scroll->viewport()->setAutoFillBackground(false);
    grid->setAutoFillBackground(false);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // As large as the buttons need, up to most of the screen; beyond that the list scrolls.
    const QSize wanted = grid->sizeHint();
    QSize room(1024, 768);
    if (const QScreen* screen =
            parent != nullptr ? parent->screen() : QApplication::primaryScreen()) {
        room = screen->availableSize() * 0.8;
    }
    // The question keeps its whole height above the names; the names scroll sooner.
    const int roomForNames = room.height() - heading->sizeHint().height();
    scroll->setMinimumSize(std::min(wanted.width(), room.width()),
                           std::max(0, std::min(wanted.height(), roomForNames)));
    layout->addWidget(scroll);
    buttons_.front()->setFocus();
}

void WhoIsPractising::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintWindowBackground(painter, rect(), background_);
}

void WhoIsPractising::choose(std::optional<Pupil> pupil) {
    chosen_ = std::move(pupil);
    accept();
}

void WhoIsPractising::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    if (!text.isEmpty() && text.at(0).isPrint() && !text.at(0).isSpace() &&
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0) {
        typeAhead(text);
        return;
    }
    QDialog::keyPressEvent(event);
}

void WhoIsPractising::typeAhead(const QString& text) {
    // Letters typed in quick succession spell a name's beginning, as in a list or a file manager.
    if (!sinceTyped_.isValid() || sinceTyped_.elapsed() > QApplication::keyboardInputInterval()) {
        typed_.clear();
    }
    sinceTyped_.start();
    typed_ += text;
    for (const QString& wanted : {typed_, text}) {
        for (QPushButton* button : buttons_) {
            if (button->accessibleName().startsWith(wanted, Qt::CaseInsensitive)) {
                button->setFocus(Qt::ShortcutFocusReason);
                if (auto* scroll = findChild<QScrollArea*>()) {
                    scroll->ensureWidgetVisible(button);
                }
                if (wanted != typed_) {
                    typed_ = wanted;
                }
                return;
            }
        }
    }
}

}  // namespace tallimo
