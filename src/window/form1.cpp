// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/form1.h"
#include "window/control_names.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <algorithm>
#include <limits>

#include "language/school_notation.h"
#include "settings/settings_store.h"
#include "window/caption_button.h"
#include "window/form1_controls.h"
#include "window/keep_on_screen.h"
#include "window/program_end.h"
#include "window/scaled_indicators.h"
#include "window/up_down_control.h"
#include "window/window_background.h"
#include "window/window_font.h"
#include "window/window_role.h"
#include "window/window_scale.h"

namespace tallimo {

namespace {

// The window's place on the screen, 2670, 2475 twips; window managers may place it elsewhere.
const QPoint kScreenPlace(TwipsToPixels(2670), TwipsToPixels(2475));

QWidget* CreateControl(const ControlSpec& spec, QWidget* parent) {
    const QString caption = TranslatedCaption(spec);
    switch (spec.kind) {
        case ControlKind::Button: {
            auto* button = new CaptionButton(caption, parent);
            button->setDefault(spec.defaultButton);
            return button;
        }
        case ControlKind::Label: {
            auto* label = new QLabel(caption, parent);
            label->setAutoFillBackground(false);
            label->setAlignment(spec.alignment);
            label->setTextFormat(Qt::PlainText);
            if (spec.textColor != 0) {
                QPalette palette = label->palette();
                palette.setColor(QPalette::WindowText, QColor::fromRgb(spec.textColor));
                label->setPalette(palette);
            }
            return label;
        }
        case ControlKind::TextBox:
            return new QLineEdit(caption, parent);
        case ControlKind::DropDownList: {
            auto* list = new QComboBox(parent);
            list->setEditable(false);
            return list;
        }
        case ControlKind::CheckBox: {
            auto* box = new QCheckBox(caption, parent);
            box->setChecked(spec.checked);
            return box;
        }
        case ControlKind::UpDown:
            return new UpDownControl(parent);
    }
    return nullptr;
}

QFont FontFor(const ControlFont& wanted) {
    return WindowFont(wanted.pointSize, wanted.bold);
}

const QString kScaleKey = QStringLiteral("Window/Scale");

// The room a window has on its screen, all of it where the screen is not known.
QSize RoomOn(const QScreen* screen) {
    return screen != nullptr
               ? screen->availableGeometry().size()
               : QSize(std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
}

// The scale the window had when the program last ran, as large as the screen allows.
int RememberedScale(const QScreen* screen) {
    const int remembered = TheSettingsStore().readInt(kScaleKey, kStandardScale,
                                                      kScaleSteps.front(), kScaleSteps.back());
    if (!IsScaleStep(remembered)) {
        return kStandardScale;
    }
    const int fits =
        LargestStepThatFits([](int step) { return Form1ClientSize(step); }, RoomOn(screen));
    return std::min(remembered, fits);
}

// Ctrl++ (and Ctrl+=, where "+" needs Shift), Ctrl+- and Ctrl+0, anywhere in the window.
void AddScaleKeys(Form1& form) {
    const auto add = [&form](const QKeySequence& keys, auto step) {
        auto* shortcut = new QShortcut(keys, &form);
        QObject::connect(shortcut, &QShortcut::activated, &form,
                         [&form, step] { form.scaleTo(step(WindowScalePercent())); });
    };
    add(QKeySequence(Qt::CTRL | Qt::Key_Plus), NextScaleStep);
    add(QKeySequence(Qt::CTRL | Qt::Key_Equal), NextScaleStep);
    add(QKeySequence(Qt::CTRL | Qt::Key_Minus), PreviousScaleStep);
    add(QKeySequence(Qt::CTRL | Qt::Key_0), [](int) { return kStandardScale; });
}

}  // namespace

Form1::Form1(MonotonicClock& buildClock, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      background_(QStringLiteral(":/background.png")),
      timer1_(buildClock) {
    AnnounceMainWindowAsWindow();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QCoreApplication::translate("Form1", "Tallimo"));
    setWindowIcon(QIcon(QStringLiteral(":/icon.png")));
    // The standard size is the smallest; larger, the contents grow by whole steps.
    SetWindowScalePercent(RememberedScale(screen()));
    setMinimumSize(Form1ClientSize(kStandardScale));
    resize(Form1ClientSize());
    move(kScreenPlace);
    KeepOnScreen(*this);
    AddScaleKeys(*this);
    // Only the welcome screen shows at start-up; building the other screens' controls as well
    // would cost start-up time and memory for controls nobody may ever see.
    ensureGroup(ControlGroup::Welcome);
}

bool Form1::isGroupBuilt(ControlGroup group) const {
    return built_.at(static_cast<std::size_t>(group));
}

bool Form1::ensureGroup(ControlGroup group) {
    if (isGroupBuilt(group)) {
        return false;
    }
    built_.at(static_cast<std::size_t>(group)) = true;
    createControls(group);
    if (group == ControlGroup::Drill) {
        fillChoiceLists();
    }
    orderTabs();
    emit groupBuilt(group);
    return true;
}

void Form1::createControls(ControlGroup group) {
    for (const ControlSpec& spec : Form1Controls()) {
        if (spec.group != group) {
            continue;
        }
        QWidget* widget = CreateControl(spec, this);
        widget->setObjectName(spec.name);
        widget->setGeometry(Form1Place(spec.twips));
        widget->setFont(FontFor(spec.font));
        if (spec.kind == ControlKind::CheckBox) {
            ScaleIndicator(*widget);
        }
        widget->setVisible(spec.visibleAtStart);
    }
    if (group == ControlGroup::Drill) {
        // Screen readers name buttons and labels by their captions; these have none of their own.
        //: What a screen reader calls the list of operations (addition, subtraction, ...).
        control<QComboBox>(kOperationList)
            ->setAccessibleName(QCoreApplication::translate("Form1", "Operation"));
        //: What a screen reader calls the list Easy, Medium, Difficult.
        control<QComboBox>(kDifficultyList)
            ->setAccessibleName(QCoreApplication::translate("Form1", "Difficulty"));
        //: What a screen reader calls the list Yes, No: four answers to click, or a typed one.
        control<QComboBox>(kAnswerStyleList)
            ->setAccessibleName(QCoreApplication::translate("Form1", "Multiple choice"));
        //: What a screen reader calls the box the pupil types the answer into.
        control<QLineEdit>(kTypedAnswerBox)
            ->setAccessibleName(QCoreApplication::translate("Form1", "Answer"));
    }
    if (group == ControlGroup::Worksheet) {
        // The plan's columns are headed with the signs of the drill's questions.
        const std::pair<const char*, std::uint8_t> headings[] = {{"Label8(3)", kAddition},
                                                                 {"Label8(4)", kSubtraction},
                                                                 {"Label8(5)", kDivision},
                                                                 {"Label8(6)", kMultiplication}};
        for (const auto& [name, operation] : headings) {
            control<QLabel>(QLatin1String(name))->setText(SchoolSign(operation));
        }
    }
}

void Form1::orderTabs() {
    // Controls built later would otherwise follow Exit; the table's order is the tab order.
    QWidget* previous = nullptr;
    for (const ControlSpec& spec : Form1Controls()) {
        if (!isGroupBuilt(spec.group)) {
            continue;
        }
        QWidget* widget = control<QWidget>(spec.name);
        if (widget->focusPolicy() == Qt::NoFocus) {
            continue;  // Qt leaves these out of any reordering
        }
        if (previous != nullptr) {
            setTabOrder(previous, widget);
        }
        previous = widget;
    }
}

void Form1::fillChoiceLists() {
    // The list shows the operation chosen, right of "Choose what you wish to exercise:".
    static const char* const kOperations[] = {
        //: Operation to practise, shown in a list 46 pixels wide (about 8 letters): the word
        //: children read the sign with ("plus") is shorter than the operation's name.
        QT_TRANSLATE_NOOP("Form1", "Addition"),
        //: Operation to practise (the English word is misspelt on purpose); 46 pixels.
        QT_TRANSLATE_NOOP("Form1", "Substraction"),
        //: Operation to practise; 46 pixels.
        QT_TRANSLATE_NOOP("Form1", "Division"),
        //: Operation to practise; 46 pixels.
        QT_TRANSLATE_NOOP("Form1", "Multiplication")};
    // The levels are the plan's row headings too (form1_controls.cpp).
    static const char* const kLevels[] = {"Easy", "Medium", "Difficult"};
    static const char* const kAnswerStyles[] = {
        //: Answer to "Multiplechoice? :": four answers to click.
        QT_TRANSLATE_NOOP("Form1", "Yes"),
        //: Answer to "Multiplechoice? :": the pupil types the answer.
        QT_TRANSLATE_NOOP("Form1", "No")};
    const auto fill = [](QComboBox* list, const auto& items) {
        for (const char* item : items) {
            list->addItem(QCoreApplication::translate("Form1", item));
        }
    };
    auto* operations = control<QComboBox>(kOperationList);
    fill(operations, kOperations);
    auto* difficulties = control<QComboBox>(kDifficultyList);
    fill(difficulties, kLevels);
    auto* styles = control<QComboBox>(kAnswerStyleList);
    fill(styles, kAnswerStyles);
    operations->setCurrentIndex(0);
    difficulties->setCurrentIndex(1);
    styles->setCurrentIndex(0);
}

void Form1::setControlsVisible(const QStringList& names, bool visible) {
    for (const QString& name : names) {
        if (QWidget* widget = control<QWidget>(name)) {
            widget->setVisible(visible && !withheld_.contains(name));
        }
    }
}

void Form1::withholdControls(const QStringList& names) {
    withheld_ << names;
    setControlsVisible(names, false);
}

void Form1::hideWorksheetControls() {
    QStringList names{
        kGenerateTestButton, kWorksheetSettingsButton, kPreviewButton, kPlanTotalLabel,
        kQuestionsLabel,     kSaveTextFileBox,         kPrintTestBox,  kAnswerKeyBox};
    for (int i = 0; i <= 6; ++i) {
        names << QStringLiteral("Label8(%1)").arg(i);
    }
    for (int i = 0; i < 12; ++i) {
        names << PlanCellName(i) << PlanArrowsName(i);
    }
    setControlsVisible(names, false);
}

void Form1::hideDrillControls() {
    setControlsVisible({kOperationCaption, kDifficultyCaption, kAnswerStyleCaption, kOperationList,
                        kDifficultyList, kAnswerStyleList, kStartButton, kDrillSettingsButton,
                        kQuestionLabel, kChoiceButton1, kChoiceButton2, kChoiceButton3,
                        kChoiceButton4, kTypedAnswerOkButton, kTypedAnswerBox, kTallyLabel},
                       false);
}

void Form1::hideWelcomeLabels() {
    setControlsVisible({kWelcomeLabel, kProgramNameLabel}, false);
}

int Form1::scalePercent() const {
    return WindowScalePercent();
}

void Form1::scaleTo(int percent) {
    if (!IsScaleStep(percent) || percent == WindowScalePercent()) {
        return;
    }
    // A maximized or full-screen window keeps its size, and the contents sit at its top left;
    // any other grows or shrinks with them. Larger than its room, the window could not be seen
    // whole.
    const bool keepsSize = windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    const QSize room = keepsSize ? size() : RoomOn(screen());
    if (percent > WindowScalePercent() &&
        LargestStepThatFits([](int step) { return Form1ClientSize(step); }, room) < percent) {
        return;
    }
    applyScale(percent);
    if (!keepsSize) {
        resize(Form1ClientSize());
        KeepOnScreen(*this);
    }
}

void Form1::applyScale(int percent) {
    SetWindowScalePercent(percent);
    placeControls();
    update();
    TheSettingsStore().write(kScaleKey, percent);
}

void Form1::placeControls() {
    for (const ControlSpec& spec : Form1Controls()) {
        if (!isGroupBuilt(spec.group)) {
            continue;
        }
        QWidget* widget = control<QWidget>(spec.name);
        widget->setGeometry(Form1Place(spec.twips));
        widget->setFont(FontFor(spec.font));
        if (spec.kind == ControlKind::CheckBox) {
            ScaleIndicator(*widget);
        }
    }
    // Whichever screen the scale changed on, the drill's texts are fitted at the new scale, so
    // the problem on screen and every later one keep the window's size.
    fitDrillTexts();
}

QFont Form1::ownFont(const QString& name) const {
    for (const ControlSpec& spec : Form1Controls()) {
        if (spec.name == name) {
            return FontFor(spec.font);
        }
    }
    return font();
}

void Form1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The contents take the largest step the new size holds; the background fills the rest.
    const int fits =
        LargestStepThatFits([](int step) { return Form1ClientSize(step); }, event->size());
    if (fits != WindowScalePercent()) {
        applyScale(fits);
    }
}

void Form1::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintWindowBackground(painter, rect(), background_);
}

void Form1::closeEvent(QCloseEvent* event) {
    // The close box ends the program just as "Exit" does, even with other windows open.
    if (!IsProgramEnding()) {
        emit closing();
    }
    event->accept();
    EndProgram();
}

}  // namespace tallimo
