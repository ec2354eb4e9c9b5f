// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/column_titles.h"

#include <array>
#include <string>
#include <utility>

namespace tallimo {

namespace {

// The titles in small letters: English first, then German, Spanish, Finnish, French, Italian,
// Dutch, Polish, Brazilian Portuguese and Swedish, then Arabic, Persian, Hebrew, Chinese and
// Japanese (scripts without capitals), as a school office there heads its lists.
constexpr std::array<std::pair<std::string_view, ColumnTitle>, 56> kTitles{{
    {"name", ColumnTitle::kName},
    {"nombre", ColumnTitle::kName},
    {"nimi", ColumnTitle::kName},
    {"nom", ColumnTitle::kName},
    {"nome", ColumnTitle::kName},
    {"naam", ColumnTitle::kName},
    {"imi\xC4\x99 i nazwisko", ColumnTitle::kName},  // "imię i nazwisko"
    {"namn", ColumnTitle::kName},
    {"pupil", ColumnTitle::kPupil},
    {"sch\xC3\xBCler", ColumnTitle::kPupil},    // "schüler"
    {"sch\xC3\xBClerin", ColumnTitle::kPupil},  // "schülerin"
    {"alumno", ColumnTitle::kPupil},
    {"alumna", ColumnTitle::kPupil},
    {"oppilas", ColumnTitle::kPupil},
    {"\xC3\xA9l\xC3\xA8ve", ColumnTitle::kPupil},  // "élève"
    {"alunno", ColumnTitle::kPupil},
    {"alunna", ColumnTitle::kPupil},
    {"leerling", ColumnTitle::kPupil},
    {"ucze\xC5\x84", ColumnTitle::kPupil},  // "uczeń"
    {"uczennica", ColumnTitle::kPupil},
    {"aluno", ColumnTitle::kPupil},
    {"aluna", ColumnTitle::kPupil},
    {"elev", ColumnTitle::kPupil},
    {"class", ColumnTitle::kClass},
    {"klasse", ColumnTitle::kClass},
    {"clase", ColumnTitle::kClass},
    {"curso", ColumnTitle::kClass},
    {"luokka", ColumnTitle::kClass},
    {"classe", ColumnTitle::kClass},
    {"klas", ColumnTitle::kClass},
    {"klasa", ColumnTitle::kClass},
    {"turma", ColumnTitle::kClass},
    {"klass", ColumnTitle::kClass},
    {"الاسم", ColumnTitle::kName},
    {"اسم التلميذ", ColumnTitle::kName},
    {"التلميذ", ColumnTitle::kPupil},
    {"الطالب", ColumnTitle::kPupil},
    {"الصف", ColumnTitle::kClass},
    {"الفصل", ColumnTitle::kClass},
    {"نام", ColumnTitle::kName},
    {"نام و نام خانوادگی", ColumnTitle::kName},
    {"دانش\u200Cآموز", ColumnTitle::kPupil},  // with its zero-width non-joiner
    {"کلاس", ColumnTitle::kClass},
    {"שם", ColumnTitle::kName},
    {"תלמיד", ColumnTitle::kPupil},
    {"תלמידה", ColumnTitle::kPupil},
    {"כיתה", ColumnTitle::kClass},
    {"姓名", ColumnTitle::kName},
    {"学生", ColumnTitle::kPupil},
    {"班级", ColumnTitle::kClass},
    {"氏名", ColumnTitle::kName},
    {"名前", ColumnTitle::kName},
    {"児童", ColumnTitle::kPupil},
    {"生徒", ColumnTitle::kPupil},
    {"クラス", ColumnTitle::kClass},
    {"組", ColumnTitle::kClass},
}};

// The small letter of a capital of the Latin alphabets these languages write (Basic Latin,
// Latin-1 and Latin Extended-A); any other character is left as it is.
char32_t Lower(char32_t c) {
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) {
        return c + 0x20;
    }
    const bool evenIsCapital = (c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177);
    const bool oddIsCapital = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if ((evenIsCapital && c % 2 == 0) || (oddIsCapital && c % 2 == 1)) {
        return c + 1;
    }
    return c;
}

// The title in small letters. Titles are UTF-8 already; a sequence cut short is copied as it is.
std::string Lowered(std::string_view title) {
    std::string lowered;
    for (std::size_t at = 0; at < title.size();) {
        const auto lead = static_cast<unsigned char>(title[at]);
        if (lead < 0x80) {
            lowered.push_back(static_cast<char>(Lower(lead)));
            ++at;
            continue;
        }
        if ((lead & 0xE0) == 0xC0 && at + 1 < title.size()) {
            const char32_t c =
                ((lead & 0x1F) << 6) | (static_cast<unsigned char>(title[at + 1]) & 0x3F);
            const char32_t small = Lower(c);
            lowered.push_back(static_cast<char>(0xC0 | (small >> 6)));
            lowered.push_back(static_cast<char>(0x80 | (small & 0x3F)));
            at += 2;
            continue;
        }
        lowered.push_back(title[at]);
        ++at;
    }
    return lowered;
}

}  // namespace

ColumnTitle ReadColumnTitle(std::string_view title) {
    const std::string lowered = Lowered(title);
    for (const auto& [word, meaning] : kTitles) {
        if (lowered == word) {
            return meaning;
        }
    }
    return ColumnTitle::kOther;
}

}  // namespace tallimo
