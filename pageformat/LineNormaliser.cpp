#include "pageformat/LineNormaliser.h"

#include "pageformat/FixedFields.h"

namespace pageformat {

const std::vector<FieldColumns>& recordLayout(int code) {
    static const std::vector<FieldColumns> none;
    static const std::vector<FieldColumns> line{{3, 12}, {13, 22}, {23, 23}, {24, 25}};
    static const std::vector<FieldColumns> polyline{{3, 6}, {7, 8}};
    static const std::vector<FieldColumns> text{{3, 11},  {12, 20}, {21, 22}, {23, 27}, {28, 32}, {33, 38},
                                                {39, 44}, {45, 45}, {46, 46}, {47, 47}, {48, 50}, {51, 80}};
    static const std::vector<FieldColumns> shape{{3, 11}, {12, 20}, {21, 22}, {23, 29}, {30, 36}, {37, 37}};
    static const std::vector<FieldColumns> bitmap{{3, 11}, {12, 20}, {21, 27}, {28, 34}};
    static const std::vector<FieldColumns> shortValue{{3, 4}};
    static const std::vector<FieldColumns> longValue{{3, 12}};
    static const std::vector<FieldColumns> keepTogether{{3, 12}, {13, 22}};
    switch (code) {
    case 1:
    case 14: return line;
    case 2: return polyline;
    case 3:
    case 13: return text;
    case 4:
    case 6: return shape;
    case 5: return bitmap;
    case 7:
    case 8:
    case 11:
    case 12: return shortValue;
    case 9: return longValue;
    case 15: return keepTogether;
    default: return none;
    }
}

std::optional<std::string> LineNormaliser::normalise(std::string_view line) {
    std::size_t comma = line.find(',');
    if (comma == std::string_view::npos) return std::string(line);

    const auto code = readInt(line.substr(0, comma));
    if (!code || *code < 1) return std::nullopt;

    std::string out(kNormalisedColumns, ' ');
    // Right-justified into columns 1-2; a code of three or more digits
    // becomes 99 so that it can never read as a valid code by accident.
    const std::string digits = std::to_string(*code);
    if (digits.size() == 1) {
        out[1] = digits[0];
    } else if (digits.size() == 2) {
        out[0] = digits[0];
        out[1] = digits[1];
    } else {
        out[0] = out[1] = '9';
    }
    if (*code == 10) return out;

    std::string_view rest = line.substr(comma + 1);
    for (const FieldColumns& field : recordLayout(*code)) {
        comma = rest.find(',');
        const std::string_view fieldText = rest.substr(0, comma);
        std::size_t column = static_cast<std::size_t>(field.first - 1);
        for (char c : fieldText) {
            if (c == ' ' || c == '\t') continue;
            if (column > static_cast<std::size_t>(field.last - 1)) break;
            out[column++] = c;
        }
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return out;
}

std::optional<int> recordCode(std::string_view fixedLine) { return readInt(columns(fixedLine, 1, 2)); }

}  // namespace pageformat
