// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/laid_out_sheet.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cmath>
#include <optional>

#include "language/school_notation.h"
#include "worksheet/answer_key.h"
#include "worksheet/print_font.h"
#include "worksheet/stacked_sum.h"

namespace tallimo {

namespace {

// A real printer cuts off what lies closer to the paper's edge.
constexpr double kMinMarginMillimetres = 12;
constexpr double kMillimetresPerInch = 25.4;
// A picture's own size is its size at the 96 dots an inch of the screen it was drawn for.
constexpr double kPictureDotsPerInch = 96;
// The title and the answers' heading stand out from the problems by half again their size.
constexpr double kHeadingScale = 1.5;
constexpr int kSmallestNameLinePoints = 6;

// One problem's cell: its number, and its line or its sum in columns, with the answer's.
struct CellText {
    QString number;  // "7." or empty
    QString line;
    QString answerLine;
    std::optional<StackedSum> stacked;
};

// The fonts and measures of one device and page.
class SheetStyle {
  public:
    SheetStyle(QPagedPaintDevice& device, const WorksheetPage& page)
        : device_(device),
          page_(page),
          print_(PrintFont(page.fontPoints)),
          heading_(PrintFont(page.fontPoints * kHeadingScale, true)),
          metrics_(print_, &device),
          digits_(SchoolNotation().digits) {}

    const QFont& print() const { return print_; }
    const QFont& heading() const { return heading_; }
    const QFontMetrics& metrics() const { return metrics_; }
    int lineStep() const { return metrics_.lineSpacing(); }
    int width(const QString& text) const { return metrics_.horizontalAdvance(text); }
    int gutter() const { return lineStep(); }

    // The name line's print: the problems', made smaller until the line fits across the frame.
    QFont nameLineFont(const QString& text, int frameWidth) const {
        double points = page_.fontPoints;
        QFont font = print_;
        while (points > kSmallestNameLinePoints &&
               QFontMetrics(font, &device_).horizontalAdvance(text) > frameWidth) {
            points -= 1;
            font.setPointSizeF(points);
        }
        return font;
    }

    int numberWidth(int count) const {
        if (!page_.numbered) {
            return 0;
        }
        return width(QString::number(count) + QLatin1Char('.')) + width(QStringLiteral("  "));
    }

    int stackedBodyWidth(const StackedSum& sum) const {
        // The digits of the print have one width, so places line up under each other.
        const int digits = std::max(
            {width(QString::fromStdString(WithDigits(std::string(sum.places, '0'), digits_))),
             width(QString::fromStdString(sum.first)), width(QString::fromStdString(sum.second)),
             width(QString::fromStdString(sum.answer))});
        return width(QString::fromStdString(sum.sign) + QLatin1Char(' ')) + digits;
    }

    int cellHeight(const CellText& cell) const {
        const int room = (page_.room - 1) * lineStep();
        return cell.stacked ? 3 * lineStep() + lineStep() / 2 + room : lineStep() + room;
    }

  private:
    QPagedPaintDevice& device_;
    const WorksheetPage& page_;
    QFont print_;
    QFont heading_;
    QFontMetrics metrics_;
    DigitSet digits_;
};

int MinMarginPixels(int dotsPerInch) {
    return static_cast<int>(std::ceil(kMinMarginMillimetres / kMillimetresPerInch * dotsPerInch));
}

// The area inside margins of at least 12 mm, in the painter's coordinates (which start at the
// corner of the printable area).
QRect FrameOf(QPagedPaintDevice& device) {
    const QPageLayout layout = device.pageLayout();
    const int dpiX = device.logicalDpiX();
    const int dpiY = device.logicalDpiY();
    const QRect full = layout.fullRectPixels(dpiX);
    const QRect printable = layout.paintRectPixels(dpiX);
    const int minX = MinMarginPixels(dpiX);
    const int minY = MinMarginPixels(dpiY);
    const int left = std::max(0, minX - (printable.left() - full.left()));
    const int top = std::max(0, minY - (printable.top() - full.top()));
    const int right = std::max(0, minX - (full.right() - printable.right()));
    const int bottom = std::max(0, minY - (full.bottom() - printable.bottom()));
    return QRect(left, top, std::max(1, device.width() - left - right),
                 std::max(1, device.height() - top - bottom));
}

QString NameLineText(int problems) {
    //: The line under the heading of a worksheet where the pupil writes a name and the date, and
    //: the teacher the score; %1 is the number of problems. Keep the blanks (underscores) about
    //: as long; the line is made smaller until it fits across the page.
    return QCoreApplication::translate(
               "Worksheet", "Name: ________________   Date: __________   Score: ____ / %1")
        .arg(SchoolNumber(problems));
}

}  // namespace

QString PupilNameLineText(const QString& pupilName, int problems) {
    //: The name line of a worksheet made for one pupil: %1 is the pupil's name, %2 the number
    //: of problems. Keep the blanks (underscores) about as long as in the line without a name.
    return QCoreApplication::translate("Worksheet",
                                       "Name: %1   Date: __________   Score: ____ / %2")
        .arg(pupilName, SchoolNumber(problems));  // in one pass: a name may hold "%2"
}

namespace {

QString AnswersHeadingText() {
    return QCoreApplication::translate("Worksheet", "Answers");
}

// The composer's lines in the school's digits and direction; a sum in columns in its digits, each
// number standing alone.
std::vector<CellText> CellTexts(const WorksheetPage& page, const std::vector<SheetEntry>& entries) {
    const ProblemNotation notation = SchoolNotation();
    const auto written = [&notation](const std::string& line) {
        return QString::fromStdString(WrittenLine(line, notation));
    };
    std::vector<CellText> cells;
    cells.reserve(entries.size());
    int number = 0;
    for (const SheetEntry& entry : entries) {
        CellText cell;
        cell.line = entry.problem ? written(entry.line) : QString::fromStdString(entry.line);
        cell.answerLine = cell.line;
        if (entry.problem) {
            if (page.numbered) {
                cell.number =
                    QString::fromStdString(notation.numberText(std::to_string(++number))) +
                    QLatin1Char('.');
            }
            cell.answerLine = written(AnswerLine(*entry.problem, true));
            if (page.stacked) {
                cell.stacked = StackedFormOf(*entry.problem, entry.line);
                if (cell.stacked) {
                    for (std::string* part :
                         {&cell.stacked->first, &cell.stacked->second, &cell.stacked->answer}) {
                        *part = WithDigits(*part, notation.digits);
                    }
                }
            }
        }
        cells.push_back(std::move(cell));
    }
    return cells;
}

int ProblemCount(const std::vector<SheetEntry>& entries) {
    return static_cast<int>(std::count_if(entries.begin(), entries.end(),
                                          [](const SheetEntry& entry) { return entry.problem; }));
}

QSize PictureSize(const QPixmap& picture, const QPaintDevice& device) {
    return {
        static_cast<int>(std::lround(picture.width() * device.logicalDpiX() / kPictureDotsPerInch)),
        static_cast<int>(
            std::lround(picture.height() * device.logicalDpiY() / kPictureDotsPerInch))};
}

constexpr int kHeadingFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

// A heading as it is drawn: its print, how its lines break, and the room its lines take, as wide
// as the widest of them.
struct HeadingText {
    QFont font;
    int flags = kHeadingFlags;
    QRect place;
};

// Lines break between words. Where a word is longer than the line, the print is made smaller, down
// to the problems' size, until every word fits; a word too long even then breaks where the line
// ends, so nothing runs past the margin.
HeadingText FitHeading(const SheetStyle& style, QPagedPaintDevice& device, const QRect& frame,
                       const QString& text) {
    HeadingText heading{style.heading(), kHeadingFlags, {}};
    const QRect room(0, 0, frame.width(), 1 << 24);
    const double smallest = style.print().pointSizeF();
    QRect bounds = QFontMetrics(heading.font, &device).boundingRect(room, heading.flags, text);
    while (bounds.width() > frame.width() && heading.font.pointSizeF() - 1 >= smallest) {
        heading.font.setPointSizeF(heading.font.pointSizeF() - 1);
        bounds = QFontMetrics(heading.font, &device).boundingRect(room, heading.flags, text);
    }
    if (bounds.width() > frame.width()) {
        heading.flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWrapAnywhere;
        bounds = QFontMetrics(heading.font, &device).boundingRect(room, heading.flags, text);
    }
    heading.place = QRect(frame.topLeft(), bounds.size());
    return heading;
}

struct Measured {
    LaidOutSheet sheet;
    HeadingText title;
    HeadingText answersHeading;
    std::vector<CellText> cells;
    int numberWidth = 0;
    QFont nameLineFont;
    QString nameLine;
};

Measured Measure(QPagedPaintDevice& device, const WorksheetPage& page, const SheetStyle& style,
                 const QPixmap& heading, const std::vector<SheetEntry>& entries, bool answerKey,
                 const QString& pupilName) {
    Measured measured;
    LaidOutSheet& sheet = measured.sheet;
    sheet.frame = FrameOf(device);
    const QRect& frame = sheet.frame;
    const QString title = QString::fromStdString(page.title);
    if (title.isEmpty()) {
        sheet.heading = QRect(frame.topLeft(), PictureSize(heading, device));
    } else {
        measured.title = FitHeading(style, device, frame, title);
        sheet.heading = measured.title.place;
    }
    int top = sheet.heading.height() + style.lineStep();
    if (page.nameLine || !pupilName.isEmpty()) {
        measured.nameLine = pupilName.isEmpty()
                                ? NameLineText(ProblemCount(entries))
                                : PupilNameLineText(pupilName, ProblemCount(entries));
        measured.nameLineFont = style.nameLineFont(measured.nameLine, frame.width());
        const QFontMetrics nameMetrics(measured.nameLineFont, &device);
        sheet.nameLine =
            QRect(frame.left(), frame.top() + top,
                  std::min(frame.width(), nameMetrics.horizontalAdvance(measured.nameLine)),
                  nameMetrics.lineSpacing());
        top += sheet.nameLine.height() + style.lineStep();
    }

    measured.cells = CellTexts(page, entries);
    measured.numberWidth = style.numberWidth(ProblemCount(entries));
    std::vector<CellSize> problems;
    std::vector<CellSize> answers;
    int widest = 0;
    for (const CellText& cell : measured.cells) {
        const int height = style.cellHeight(cell);
        const int body =
            cell.stacked ? style.stackedBodyWidth(*cell.stacked) : style.width(cell.line);
        const int answerBody = cell.stacked ? body : style.width(cell.answerLine);
        problems.push_back({measured.numberWidth + body, height});
        answers.push_back({measured.numberWidth + answerBody, height});
        widest = std::max(widest, problems.back().width);
        if (answerKey) {
            widest = std::max(widest, answers.back().width);
        }
    }
    const int columns = FittingColumns(page.columns, frame.width(), style.gutter(), widest);
    sheet.problems =
        LayOutSheet({frame.width(), frame.height(), top, style.gutter()}, columns, problems);
    sheet.problemSizes = problems;
    if (answerKey) {
        sheet.answerSizes = answers;
        measured.answersHeading = FitHeading(style, device, frame, AnswersHeadingText());
        sheet.answersHeading = measured.answersHeading.place;
        sheet.answers =
            LayOutSheet({frame.width(), frame.height(),
                         sheet.answersHeading.height() + style.lineStep(), style.gutter()},
                        columns, answers);
    }
    return measured;
}

// The side of the page a line starts from: the left, or on a right-to-left page the right, where
// everything a left-to-right page has at x stands as far in from the frame's right edge.
class PageSide {
  public:
    PageSide(const QRect& frame, bool rightToLeft)
        : edges_(2 * frame.left() + frame.width()), rightToLeft_(rightToLeft) {}

    bool rightToLeft() const { return rightToLeft_; }
    // Where a piece of the given width that a left-to-right page starts at x starts.
    int x(int x, int width) const { return rightToLeft_ ? edges_ - x - width : x; }
    QRect place(const QRect& leftToRight) const {
        return {x(leftToRight.left(), leftToRight.width()), leftToRight.top(), leftToRight.width(),
                leftToRight.height()};
    }

  private:
    int edges_;
    bool rightToLeft_;
};

void DrawCell(QPainter& painter, const SheetStyle& style, const CellText& cell, int numberWidth,
              QPoint corner, bool answer, const PageSide& side) {
    const int ascent = style.metrics().ascent();
    const int step = style.lineStep();
    if (!cell.number.isEmpty()) {
        const int right = corner.x() + numberWidth - style.width(QStringLiteral("  "));
        const int width = style.width(cell.number);
        painter.drawText(side.x(right - width, width), corner.y() + ascent, cell.number);
    }
    if (!cell.stacked) {
        const QString& line = answer ? cell.answerLine : cell.line;
        if (!line.isEmpty()) {
            painter.drawText(side.x(corner.x() + numberWidth, style.width(line)),
                             corner.y() + ascent, line);
        }
        return;
    }
    // Right-aligned by place value: the digits of one width stand in columns, on a right-to-left
    // page too, where only the sum's place is mirrored.
    const StackedSum& sum = *cell.stacked;
    const int left = side.x(corner.x() + numberWidth, style.stackedBodyWidth(sum));
    const int right = left + style.stackedBodyWidth(sum);
    const auto drawRight = [&](const std::string& text, int baseline) {
        const QString shown = QString::fromStdString(text);
        painter.drawText(right - style.width(shown), baseline, shown);
    };
    drawRight(sum.first, corner.y() + ascent);
    painter.drawText(left, corner.y() + step + ascent, QString::fromStdString(sum.sign));
    drawRight(sum.second, corner.y() + step + ascent);
    const int ruleTop = corner.y() + 2 * step + step / 10;
    const int thickness = std::max(1, step / 16);
    painter.fillRect(QRect(left, ruleTop, right - left, thickness), Qt::black);
    if (answer) {
        drawRight(sum.answer, corner.y() + 2 * step + step / 4 + ascent);
    }
}

bool DrawCells(QPainter& painter, QPagedPaintDevice& device, const SheetStyle& style,
               const Measured& measured, const SheetLayout& layout, bool answers,
               const PageSide& side) {
    const QRect& frame = measured.sheet.frame;
    int page = 0;
    for (std::size_t i = 0; i < layout.cells.size(); ++i) {
        const CellPlace& place = layout.cells[i];
        while (page < place.page) {
            if (!device.newPage()) {
                return false;
            }
            ++page;
        }
        DrawCell(painter, style, measured.cells[i], measured.numberWidth,
                 frame.topLeft() + QPoint(place.x, place.y), answers, side);
    }
    return true;
}

// Drawn across the whole frame, as the heading was measured, so its lines break where they did.
// On a right-to-left page the painter's direction sets it from the right edge of the frame.
void DrawHeadingText(QPainter& painter, const SheetStyle& style, const QRect& frame,
                     const HeadingText& heading, const QString& text) {
    painter.setFont(heading.font);
    painter.drawText(QRect(heading.place.topLeft(), QSize(frame.width(), heading.place.height())),
                     heading.flags, text);
    painter.setFont(style.print());
}

}  // namespace

LaidOutSheet LayOutSheetOn(QPagedPaintDevice& device, const WorksheetPage& page,
                           const QPixmap& heading, const std::vector<SheetEntry>& entries,
                           bool answerKey, const QString& pupilName) {
    const SheetStyle style(device, page);
    return Measure(device, page, style, heading, entries, answerKey, pupilName).sheet;
}

bool DrawLaidOutSheet(QPainter& painter, QPagedPaintDevice& device, const WorksheetPage& page,
                      const QPixmap& heading, const std::vector<SheetEntry>& entries,
                      bool answerKey, const QString& pupilName) {
    const SheetStyle style(device, page);
    const Measured measured = Measure(device, page, style, heading, entries, answerKey, pupilName);
    const LaidOutSheet& sheet = measured.sheet;
    // A right-to-left language reads the page from its right edge: title, name line, numbers
    // and columns. A paint device's painter does not take the window's direction by itself.
    const PageSide side(sheet.frame, QGuiApplication::isRightToLeft());
    if (side.rightToLeft()) {
        painter.setLayoutDirection(Qt::RightToLeft);
    }
    painter.setFont(style.print());
    if (page.title.empty()) {
        if (!heading.isNull()) {
            painter.drawPixmap(side.place(sheet.heading), heading);
        }
    } else {
        DrawHeadingText(painter, style, sheet.frame, measured.title,
                        QString::fromStdString(page.title));
    }
    if (!measured.nameLine.isEmpty()) {
        painter.setFont(measured.nameLineFont);
        const QRect nameLine = side.place(sheet.nameLine);
        painter.drawText(nameLine.left(),
                         nameLine.top() + QFontMetrics(measured.nameLineFont, &device).ascent(),
                         measured.nameLine);
        painter.setFont(style.print());
    }
    if (!DrawCells(painter, device, style, measured, sheet.problems, false, side)) {
        return false;
    }
    if (!answerKey) {
        return true;
    }
    if (!device.newPage()) {
        return false;
    }
    DrawHeadingText(painter, style, sheet.frame, measured.answersHeading, AnswersHeadingText());
    return DrawCells(painter, device, style, measured, sheet.answers, true, side);
}

}  // namespace tallimo
